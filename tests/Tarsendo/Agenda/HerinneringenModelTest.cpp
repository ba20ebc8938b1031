// The reminders above a day's lessons without a window: which cards, in which order, with which line,
// and what following or dismissing one does.
#include "Tarsendo/Agenda/HerinneringenModel.h"

#include "../../Kern/Opstelling.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Feeds activities with a reminder into a store and checks what HerinneringenModel makes of them
// at a fixed moment. The first test compares the full list of cards, so it covers selection, order
// and text at once. The second follows one card and dismisses another, and looks at the cards from
// inside the callback to pin down the order of the two steps.
Activiteit herinnering(const QString& id, const QDateTime& datum, const QDateTime& vanaf) {
    Activiteit a;
    a.id = id;
    a.titel = id;
    a.datum = datum;
    a.schooljaar = Schooljaar{2025};
    a.herinnerOp = vanaf;
    return a;
}

} // namespace

class HerinneringenModelTest : public QObject {
    Q_OBJECT

private slots:
    // Today is Wednesday 15 October 2025, noon in Brussels.
    void kaarten() {
        Opstelling o;
        Administratie* a = &o.maak();
        const QDateTime vandaag = dagInBrussel(2025, 10, 15, 0);
        Activiteit morgen = herinnering(u"morgen"_s, dagInBrussel(2025, 10, 16, 19), vandaag);
        morgen.plaats = u" Aula \t"_s;
        Activiteit drie = herinnering(u"drie"_s, dagInBrussel(2025, 10, 18, 0), vandaag);
        drie.heleDag = true;
        Activiteit ver = herinnering(u"ver"_s, dagInBrussel(2025, 11, 4, 0), vandaag);
        ver.heleDag = true;
        // Began yesterday and ends tomorrow, so today falls inside it: the card says "Vandaag",
        // with the hour of its start.
        Activiteit meerdaags = herinnering(u"meerdaags"_s, dagInBrussel(2025, 10, 14, 9), vandaag);
        meerdaags.einde = dagInBrussel(2025, 10, 16, 9);
        // Its reminder starts on 16 October at midnight, twelve hours after the clock's noon, so
        // no card is expected.
        Activiteit nogNiet =
            herinnering(u"nogNiet"_s, dagInBrussel(2025, 10, 20), dagInBrussel(2025, 10, 16, 0));
        Activiteit weg = herinnering(u"weg"_s, dagInBrussel(2025, 10, 16), vandaag);
        weg.herinneringWeg = true;
        Activiteit tweede = herinnering(u"tweede"_s, dagInBrussel(2025, 10, 16, 19), vandaag);
        // Deliberately not in date order, while the cards come out by start. "morgen" and "tweede"
        // start at the same moment and appear in the order given here.
        a->zetActiviteiten({ver, morgen, drie, meerdaags, nogNiet, weg, tweede});
        HerinneringenModel model(*a, o.klok, belgischeKalender());
        using Kaart = HerinneringenModel::Kaart;
        // The day is counted from the 15th: the 16th is "Morgen", the 18th "Over 3 dagen", and 4
        // November, twenty days off, gets its weekday and date. Whole-day activities show no hour.
        // The place is trimmed, and without one the separator goes too.
        QCOMPARE(model.kaarten(), (QList<Kaart>{{u"meerdaags"_s, u"meerdaags"_s, u"Vandaag · 09:00"_s},
                                                {u"morgen"_s, u"morgen"_s, u"Morgen · 19:00 · Aula"_s},
                                                {u"tweede"_s, u"tweede"_s, u"Morgen · 19:00"_s},
                                                {u"drie"_s, u"drie"_s, u"Over 3 dagen"_s},
                                                {u"ver"_s, u"ver"_s, u"Dinsdag 4 november"_s}}));
    }

    // Following dismisses before the activities show; the cross only dismisses.
    void volgenEnWegklikken() {
        Opstelling o;
        Administratie* a = &o.maak();
        const QDateTime vandaag = dagInBrussel(2025, 10, 15, 0);
        a->zetActiviteiten({herinnering(u"x"_s, dagInBrussel(2025, 10, 16), vandaag),
                            herinnering(u"y"_s, dagInBrussel(2025, 10, 17), vandaag)});
        HerinneringenModel model(*a, o.klok, belgischeKalender());
        QList<QStringList> gezien;
        std::optional<QString> naar;
        // Asks the model for its cards during the call, so gezien shows what was left at the
        // moment of navigating: "x" is already gone and "y" remains.
        model.zetNaarActiviteiten([&](const std::optional<QString>& id) {
            naar = id;
            gezien.append(ids(model.kaarten()));
        });
        model.volg(u"x"_s);
        QCOMPARE(naar, std::optional(u"x"_s));
        QCOMPARE(gezien, (QList<QStringList>{{u"y"_s}}));
        model.wegklikken(u"y"_s);
        QVERIFY(model.kaarten().isEmpty());
        // Still one entry: dismissing "y" did not call the callback.
        QCOMPARE(gezien.size(), 1);
        // No card has this id; the line checks just that the call returns.
        model.wegklikken(u"onbekend"_s);
    }
};

QTEST_GUILESS_MAIN(HerinneringenModelTest)
#include "HerinneringenModelTest.moc"
