// Printing the week timetable: the choice panel opened from the screen's filters, what the pickers
// offer and do, the count, the proposed file name, and the PDF written or refused.
#include "../Pdflezer.h"
#include "Gridopstelling.h"

#include "Tarsendo/Weekrooster/RoosterafdrukModel.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Test tables hold plain QString columns, so an empty cell stands for "no filter" or "no branch"
// and becomes nullopt here, both for what is set and for what is expected.
std::optional<QString> tekst(const QString& t) {
    return t.isEmpty() ? std::nullopt : std::optional(t);
}
// Flattens each choice to name=value, so one list comparison checks names, values and order
// together. An invalid value and an empty string both print as nothing after the "=", which is why
// the selections are also compared as QVariant.
QStringList namen(const QList<Keuze>& keuzes) {
    QStringList uit;
    for (const Keuze& k : keuzes)
        uit.append(k.naam + u'=' + k.waarde.toString());
    return uit;
}
} // namespace

// Each test builds its own store and week screen and puts the model on top of that screen, so
// filters, choices and notices never carry over between tests or table rows.
class RoosterafdrukModelTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this table with the slot of the same name without _data. In the last row a1
    // does belong to the academy that gets picked by default, and still the branch stays empty,
    // because no academy filter was set.
    void openKeuzeVanuitFilters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("vestigingfilter");
        QTest::addColumn<QString>("academie");
        QTest::addColumn<QString>("vestiging");
        QTest::newRow("geen filter: eerste academie") << u""_s << u""_s << u"A"_s << u""_s;
        QTest::newRow("academiefilter") << u"B"_s << u""_s << u"B"_s << u""_s;
        QTest::newRow("academie en vestiging") << u"A"_s << u"a1"_s << u"A"_s << u"a1"_s;
        QTest::newRow("vestiging zonder academie telt niet") << u""_s << u"a1"_s << u"A"_s << u""_s;
    }
    void openKeuzeVanuitFilters() {
        QFETCH(QString, filter);
        QFETCH(QString, vestigingfilter);
        QFETCH(QString, academie);
        QFETCH(QString, vestiging);
        Gridopstelling g;
        RoosterafdrukModel m(g.scherm);
        QVERIFY(m.knopActief());
        g.scherm.zetFilter(tekst(filter));
        g.scherm.zetVestigingfilter(tekst(vestigingfilter));
        // What was chosen last time gives way to the filters at every opening.
        m.kiesAcademie(u"C"_s);
        m.openKeuze();
        QVERIFY(m.afdrukKiezen());
        QCOMPARE(m.afdrukAcademie(), tekst(academie));
        QCOMPARE(m.afdrukVestiging(), tekst(vestiging));
        m.sluitKeuze();
        QVERIFY(!m.afdrukKiezen());
        // Closing only takes the panel away; the chosen academy and branch can still be read
        // afterwards.
        QCOMPARE(m.afdrukAcademie(), tekst(academie));
    }

    void zonderAcademie() {
        Gridopstelling g;
        // Emptied before the model is built, so the disabled button is tested as a starting state
        // and not as a reaction to a change.
        g.a.zetAcademies({});
        RoosterafdrukModel m(g.scherm);
        QVERIFY(!m.knopActief());
        m.openKeuze();
        QCOMPARE(m.afdrukAcademie(), std::nullopt);
        QCOMPARE(m.telling(), RoosterafdrukModel::geenUren);
        QVERIFY(!m.kanMaken());
        QVERIFY(m.academiekeuzes().isEmpty());
        // No academy gives an invalid QVariant, unlike no branch, which gives an empty string
        // because "Alle vestigingen" is an entry of its own.
        QVERIFY(!m.academieselectie().isValid());
    }

    void kiezers() {
        Gridopstelling g;
        RoosterafdrukModel m(g.scherm);
        m.openKeuze();
        // Academies keep the order of the store: by name, Beukendaal would come first.
        QCOMPARE(namen(m.academiekeuzes()),
                 (QStringList{u"Wilgenveld=A"_s, u"Beukendaal=B"_s, u"Cederhof=C"_s}));
        // Branches by name, after "Alle vestigingen".
        QCOMPARE(namen(m.vestigingkeuzes()),
                 (QStringList{u"Alle vestigingen="_s, u"Centrum=a1"_s, u"Noord=a2"_s}));
        QCOMPARE(m.vestigingselectie(), QVariant(QString()));
        m.kiesVestiging(u"a1"_s);
        QCOMPARE(m.afdrukVestiging(), u"a1"_s);
        QCOMPARE(m.vestigingselectie(), QVariant(u"a1"_s));
        // The picker hands back the empty value of "Alle vestigingen", and the model turns that
        // into no branch at all.
        m.kiesVestiging(QString());
        QCOMPARE(m.afdrukVestiging(), std::nullopt);

        // Another academy, even the same one again, starts on all its branches.
        m.kiesVestiging(u"a2"_s);
        m.kiesAcademie(u"A"_s);
        QCOMPARE(m.afdrukVestiging(), std::nullopt);
        m.kiesVestiging(u"a2"_s);
        m.kiesAcademie(u"B"_s);
        QCOMPARE(m.afdrukVestiging(), std::nullopt);
        QCOMPARE(namen(m.vestigingkeuzes()), (QStringList{u"Alle vestigingen="_s, u"Dorp=b1"_s}));
        // An empty academy clears the choice, and the branch list falls back to its one fixed
        // entry.
        m.kiesAcademie(QString());
        QCOMPARE(m.afdrukAcademie(), std::nullopt);
        QCOMPARE(namen(m.vestigingkeuzes()), QStringList{u"Alle vestigingen="_s});
        QVERIFY(!m.kanMaken());
    }

    // The one-off hour of A Centrum and last year's hour are never printed.
    void telling_data() {
        QTest::addColumn<QString>("academie");
        QTest::addColumn<QString>("vestiging");
        QTest::addColumn<QString>("telling");
        QTest::addColumn<QString>("naam");
        // The four are ma0, ma1, di and koor. Centrum alone keeps ma1 and koor, Noord only ma0; di
        // has no branch, so it counts only for the whole academy.
        QTest::newRow("hele academie")
            << u"A"_s << u""_s << u"4 lesuren"_s << u"Weekrooster 2025–2026 Wilgenveld"_s;
        QTest::newRow("een vestiging")
            << u"A"_s << u"a1"_s << u"2 lesuren"_s << u"Weekrooster 2025–2026 Wilgenveld · Centrum"_s;
        QTest::newRow("een lesuur") << u"A"_s << u"a2"_s << u"1 lesuur"_s
                                    << u"Weekrooster 2025–2026 Wilgenveld · Noord"_s;
        QTest::newRow("geen lesuren")
            << u"C"_s << u""_s << RoosterafdrukModel::geenUren << u"Weekrooster 2025–2026 Cederhof"_s;
        // A branch that B does not have matches no hour, and the file name leaves it out instead
        // of failing.
        QTest::newRow("vestiging van een andere academie")
            << u"B"_s << u"a1"_s << RoosterafdrukModel::geenUren << u"Weekrooster 2025–2026 Beukendaal"_s;
        // An id that is not in the store has no name to add, so the proposed name ends in the
        // space after the school year.
        QTest::newRow("verwijderde academie")
            << u"X"_s << u""_s << RoosterafdrukModel::geenUren << u"Weekrooster 2025–2026 "_s;
    }
    void telling() {
        QFETCH(QString, academie);
        QFETCH(QString, vestiging);
        QFETCH(QString, telling);
        QFETCH(QString, naam);
        Gridopstelling g;
        g.scherm.zetFilter(academie);
        g.scherm.zetVestigingfilter(tekst(vestiging));
        RoosterafdrukModel m(g.scherm);
        m.openKeuze();
        QCOMPARE(m.telling(), telling);
        // The PDF can be made exactly when there is at least one hour to print.
        QCOMPARE(m.kanMaken(), telling != RoosterafdrukModel::geenUren);
        QCOMPARE(m.bestandsnaam(), naam);
    }

    // A branch name cannot pick another folder.
    void bestandsnaamBlijftEenNaam() {
        Gridopstelling g;
        // A copy is changed and put back as the only academy. Index 1 is a1, since Noord is stored
        // first.
        Academie a = *g.a.academieMetId(u"A"_s);
        (*a.vestigingen)[1].naam = u"Noord/Zuid\nAnnex"_s;
        g.a.zetAcademies({a});
        RoosterafdrukModel m(g.scherm);
        m.openKeuze();
        m.kiesVestiging(u"a1"_s);
        // The slash becomes a hyphen and the line break a space, so the name stays a single path
        // component.
        QCOMPARE(m.bestandsnaam(), u"Weekrooster 2025–2026 Wilgenveld · Noord-Zuid Annex"_s);
    }

    // "Maak PDF" closes the panel and keeps the PDF until the save panel closes; the file is one
    // page with the academy's hours.
    void maakEnBewaar() {
        Gridopstelling g;
        RoosterafdrukModel m(g.scherm);
        // Set after the model was built: the filters are read when the panel opens, not at
        // construction.
        g.scherm.zetFilter(u"A"_s);
        g.scherm.zetVestigingfilter(u"a1"_s);
        m.openKeuze();
        m.maak();
        QVERIFY(!m.afdrukKiezen());
        QVERIFY(m.afdruk());
        QVERIFY(m.afdruk()->data.startsWith("%PDF"));

        QTemporaryDir map;
        // The proposed name carries no extension, so it is added here.
        const QString pad = map.filePath(m.bestandsnaam() + u".pdf"_s);
        m.bewaar(pad);
        QCOMPARE(m.afdruk(), std::nullopt);
        QCOMPARE(g.scherm.melding(), std::nullopt);
        // 842 by 595 points is A4 on its side.
        QCOMPARE(paginas(pad), std::make_pair(1, QSizeF(842, 595)));
        const QString inhoud = poppler(u"pdftotext"_s, {u"-layout"_s, pad, u"-"_s});
        for (const QString& deel : {u"Weekrooster 2025–2026"_s, u"Wilgenveld · Centrum"_s, u"Maandag"_s,
                                    u"Vrijdag"_s, u"Ann Peeters"_s, u"Koor"_s})
            QVERIFY2(inhoud.contains(deel), qPrintable(deel));
        // Another branch's hour, the hour without branch and the one-off hour stay off the page.
        QVERIFY(!inhoud.contains(u"Gert"_s));
        // Tuesday has only the hour without branch and Thursday only the one-off hour, so a
        // missing day name shows that both the hour and its heading were left out.
        QVERIFY(!inhoud.contains(u"Dinsdag"_s));
        QVERIFY(!inhoud.contains(u"Donderdag"_s));
    }

    // A file that cannot be written is said; a cancelled save panel says nothing. Either way the
    // PDF is let go.
    void bewaarMisluktOfGeannuleerd() {
        Gridopstelling g;
        RoosterafdrukModel m(g.scherm);
        m.openKeuze();
        m.maak();
        QVERIFY(m.afdruk());
        // An empty path stands for a cancelled save panel.
        m.bewaar(QString());
        QCOMPARE(m.afdruk(), std::nullopt);
        QCOMPARE(g.scherm.melding(), std::nullopt);

        QTemporaryDir map;
        // Made again because the cancelled save already let the first PDF go; without this there
        // would be nothing to write.
        m.maak();
        m.bewaar(map.filePath(u"geen/map/rooster.pdf"_s));
        QCOMPARE(m.afdruk(), std::nullopt);
        QCOMPARE(g.scherm.melding(), RoosterafdrukModel::mislukt);
        // The failed save must not have created the missing folder along the way.
        QVERIFY(!QFileInfo::exists(map.filePath(u"geen"_s)));
    }
};

// Supplies main with an application object. The moc include below it is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(RoosterafdrukModelTest)
#include "RoosterafdrukModelTest.moc"
