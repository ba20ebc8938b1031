// The read-only overviews of a recital: rehearsal cards in the given order with their hours as
// stored, play moments in time order with who has none yet, and a card that takes a click anywhere.
#include "Repetitieopstelling.h"

#include "Tarsendo/Toonmomenten/Repetitieoverzicht.h"
#include "Tarsendo/Toonmomenten/RepetitieoverzichtModel.h"
#include "Tarsendo/Toonmomenten/Speelmomentoverzicht.h"
#include "Tarsendo/Toonmomenten/SpeelmomentoverzichtModel.h"
#include "Tarsendo/Toonmomenten/Uurrij.h"

#include <QLabel>
#include <QTest>

namespace {

// Handed to both maak calls, so the day and hour texts the model cases expect come from one and
// the same calendar.
const Kalender brussel = belgischeKalender();

// The day stays 2 May 14:00 whatever the hours say, and uren is kept in the order given. brusselOm
// takes month, day, hour and optional minutes.
Activiteit repetitie(const QString& id, const QString& plaats, QList<Repetitieuur> uren) {
    Activiteit r;
    r.id = id;
    r.soort = Activiteit::Soort::pianorepetitie;
    r.datum = brusselOm(5, 2, 14);
    r.plaats = plaats;
    r.uren = std::move(uren);
    return r;
}

} // namespace

// The first two cases test the models without a widget, the last two the widgets. Each case builds
// its own sample, so changes to the store do not carry over.
class ToonmomentoverzichtenTest : public QObject {
    Q_OBJECT

private slots:
    void repetitiekaarten() {
        Repetitieopstelling s;
        const QList<Activiteit> repetities{
            repetitie(u"R1"_s, u"Zaal 2"_s,
                      {{u"U2"_s, brusselOm(5, 2, 15), brusselOm(5, 2, 15, 30), {u"E2"_s, u"E1"_s}},
                       {u"U1"_s, brusselOm(5, 2, 14), brusselOm(5, 2, 14, 30), {}}}),
            repetitie(u"R2"_s, QString(), {})};
        // U2 is stored before the earlier U1, so sorting by time would swap the rows. The names
        // follow the ids too: E2, E1 gives Zoë before Ann.
        const RepetitieoverzichtModel m = RepetitieoverzichtModel::maak(*s.a, repetities, brussel);
        QCOMPARE(m.kaarten.size(), 2);
        QCOMPARE(m.kaarten[0].dag, u"zaterdag 2 mei"_s);
        QCOMPARE(m.kaarten[0].plaats, u"Zaal 2"_s);
        // Stored order, not time order.
        QCOMPARE(
            m.kaarten[0].rijen,
            (QList<Uurdeelnemers::Rij>{{u"U2"_s, u"15:00 \u2013 15:30"_s, u"Zoë Claes, Ann Peeters"_s, false},
                                       {u"U1"_s, u"14:00 \u2013 14:30"_s, u"Nog niemand"_s, true}}));
        // A rehearsal without hours still gets its card, while an hour without participants gets a
        // row saying so.
        QVERIFY(m.kaarten[1].rijen.isEmpty());
    }

    void speelmomenten() {
        Repetitieopstelling s;
        Activiteit t = s.concert;
        // B is stored before the earlier A and must come second. B and C both start at 19:30; that
        // C ends sooner does not put it first.
        t.uren = {{u"B"_s, brusselOm(5, 9, 19, 30), brusselOm(5, 9, 20), {u"E2"_s, u"E9"_s}},
                  {u"A"_s, brusselOm(5, 9, 19), brusselOm(5, 9, 19, 30), {}},
                  {u"C"_s, brusselOm(5, 9, 19, 30), brusselOm(5, 9, 19, 45), {u"E2"_s}}};
        SpeelmomentoverzichtModel m = SpeelmomentoverzichtModel::maak(*s.a, t, brussel);
        QCOMPARE(ids(m.rijen), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
        QCOMPARE(m.rijen[0].deelnemers, u"Nog niemand"_s);
        // Placed twice: named in both rows; an id without programme changes nothing below.
        QCOMPARE(m.rijen[1].deelnemers, u"Zoë Claes, ?"_s);
        QCOMPARE(m.nietGeplaatst, u"Nog in geen speelmoment: Ann Peeters, Koor"_s);
        // uren[1] is hour A, still in stored order, although the model shows it as its first row.
        // With E1 and the choir there and E2 in B, everybody is placed, and the result is no text
        // rather than an empty one.
        t.uren[1].inschrijvingIds = {u"E1"_s, u"groep-H1"_s};
        QCOMPARE(SpeelmomentoverzichtModel::maak(*s.a, t, brussel).nietGeplaatst, std::nullopt);
        // The programmes decide who is missing: without any, nobody is, even with hour A empty
        // again.
        s.a->zetToonprogrammas({});
        t.uren[1].inschrijvingIds.clear();
        QCOMPARE(SpeelmomentoverzichtModel::maak(*s.a, t, brussel).nietGeplaatst, std::nullopt);
    }

    void kaartNeemtElkeKlik() {
        Repetitieopstelling s;
        QList<Activiteit> geopend;
        Repetitieoverzicht overzicht(
            *s.a,
            {repetitie(u"R1"_s, u"Zaal 2"_s,
                       {{u"U1"_s, brusselOm(5, 2, 14), brusselOm(5, 2, 15), {u"E1"_s}}}),
             repetitie(u"R2"_s, QString(), {})},
            [&](const Activiteit& r) { geopend.append(r); });
        overzicht.resize(500, 200);
        overzicht.show();
        // The click points below depend on the card's size and the label's position, so the window
        // has to be laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(&overzicht));
        QCOMPARE(overzicht.kaarten().size(), 2);
        QAbstractButton* kaart = overzicht.kaarten()[0];
        // On the empty right half, below the header, and on the hour's text.
        QTest::mouseClick(kaart, Qt::LeftButton, {}, QPoint(kaart->width() - 30, kaart->height() - 6));
        const auto* tekst = kaart->findChild<QLabel*>(u"deelnemers"_s);
        QTest::mouseClick(kaart, Qt::LeftButton, {}, tekst->mapTo(kaart, tekst->rect().center()));
        QCOMPARE(ids(geopend), (QStringList{u"R1"_s, u"R1"_s}));
        QCOMPARE(kaart->toolTip(), u"De repetitie openen en leerlingen inplannen"_s);
        // Without a place the label is left out altogether, not left empty.
        QVERIFY(!overzicht.kaarten()[1]->findChild<QLabel*>(u"plaats"_s));
    }

    void nietGeplaatstVolgtDeWinkel() {
        Repetitieopstelling s;
        Activiteit t = s.concert;
        t.uren = {{u"A"_s, brusselOm(5, 9, 19), brusselOm(5, 9, 19, 30), {u"E1"_s}},
                  {u"B"_s, brusselOm(5, 9, 19, 30), brusselOm(5, 9, 20), {}}};
        Speelmomentoverzicht overzicht(*s.a, t);
        overzicht.resize(500, 200);
        QCOMPARE(overzicht.rijen().size(), 2);
        QCOMPARE(overzicht.nietGeplaatst()->text(), u"Nog in geen speelmoment: Koor, Zoë Claes"_s);
        QCOMPARE(overzicht.nietGeplaatst()->textFormat(), Qt::PlainText);
        // Only E1 keeps a programme and already sits in hour A, so the existing widget must hide
        // its line on the store's change. isHidden fits here: the window is never shown, so
        // isVisible would be false regardless.
        s.a->zetToonprogrammas({programmaVan(u"T"_s, u"E1"_s)});
        QVERIFY(overzicht.nietGeplaatst()->isHidden());
    }
};

// The widget cases need the QApplication this macro creates.
QTEST_MAIN(ToonmomentoverzichtenTest)
#include "ToonmomentoverzichtenTest.moc"
