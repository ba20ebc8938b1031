// A batch of the store is one round: whatever the number of records, each list it touches is announced
// once (and the library version raised once), every record is in memory afterwards, and the
// repository gets the records in one call or one bundle.
#include "Opstelling.h"
#include "Wachten.h"

#include "Kern/Leerlingen/Leerlingimport.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Expected sizes below derive from this count, but the literals P007, at(7) and "Kind 042" need it
// to be above 42. It must also stay at or below 1000, so that three digits fit each index and text
// order equals number order.
constexpr int aantal = 300;

// Pads n with zeros to three digits, so nummer(u"P"_s, 7) gives "P007". The templates are sorted
// by name, and without the padding "sjabloon 10" would come before "sjabloon 2".
QString nummer(const QString& voorvoegsel, int n) {
    return voorvoegsel + u"%1"_s.arg(n, 3, 10, QChar(u'0'));
}

// A school of `aantal` pupils enrolled in 2025, with one template and one work already stored.
void vulSchool(Administratie& a) {
    a.zetSchooljaar(Schooljaar{2025});
    a.zetAcademies({academieMetGraden()});
    QList<Leerling> leerlingen;
    QList<Inschrijving> inschrijvingen;
    for (int n = 0; n < aantal; ++n) {
        leerlingen.append(leerling(nummer(u"P"_s, n), u"A1"_s, u"Kind"_s, nummer(u"Familie "_s, n)));
        // Enrolment and pupil share the index: I007 belongs to P007.
        Inschrijving i = inschrijving(nummer(u"I"_s, n), nummer(u"P"_s, n));
        i.doelgroep = u"kind"_s;
        // The enrolment batch starts from this year of study: {3, 1} in 2025 is expected to become
        // {3, 2} in 2026.
        i.leerjaar = Leerjaar{3, 1};
        inschrijvingen.append(i);
    }
    a.zetLeerlingen(leerlingen);
    a.zetInschrijvingen(inschrijvingen);
    Jaarplansjabloon sjabloon;
    sjabloon.id = u"S-oud"_s;
    // Differs from the batch's "sjabloon 007" by its capital only, so the template branch also
    // shows that names are matched without regard to case.
    sjabloon.naam = u"Sjabloon 007"_s;
    a.zetJaarplansjablonen({sjabloon});
    Werk werk;
    werk.id = u"W-oud"_s;
    werk.titel = u"Menuet"_s;
    a.zetWerken({werk});
}

} // namespace

// One data-driven test: each row runs a different batch against a freshly filled store, while the
// spies count what the store announces.
class SchrijfrondeTest : public QObject {
    Q_OBJECT

private slots:
    // The value picks the branch in the test below. "volgend jaar" is never compared: it runs in
    // the final else, so a new row with another text would end up there too unless it gets its own
    // branch.
    void eenAankondigingPerLijst_data() {
        QTest::addColumn<QString>("batch");
        QTest::newRow("leerlingen importeren") << u"leerlingen"_s;
        QTest::newRow("werken inlezen") << u"werken"_s;
        QTest::newRow("sjablonen uit een rekenblad") << u"sjablonen"_s;
        QTest::newRow("inschrijven voor volgend schooljaar") << u"volgend jaar"_s;
    }
    void eenAankondigingPerLijst() {
        QFETCH(QString, batch);
        Opstelling o;
        Administratie& a = o.maak();
        vulSchool(a);
        // Filling the store must not count as part of the batch. The list of bundles is not
        // cleared here, so the later checks for exactly one bundle also require that filling made
        // none.
        o.g->log.clear();
        // The spies are created after vulSchool, because its setters change the same lists and
        // their signals would spoil the counts of one.
        QSignalSpy leerlingen(&a, &Administratie::leerlingenGewijzigd);
        QSignalSpy inschrijvingen(&a, &Administratie::inschrijvingenGewijzigd);
        QSignalSpy werken(&a, &Administratie::werkenGewijzigd);
        QSignalSpy sjablonen(&a, &Administratie::jaarplansjablonenGewijzigd);
        QSignalSpy versie(&a, &Administratie::bibliotheekversieGewijzigd);

        if (batch == u"leerlingen"_s) {
            QList<Leerlingimport::Ingelezen> nieuwe;
            for (int n = 0; n < aantal; ++n) {
                Leerlingimport::Ingelezen rij;
                // New pupils get the prefix N, so none of their ids collides with the stored P000
                // to P299.
                rij.leerling = leerling(nummer(u"N"_s, n), u"A1"_s, u"Nieuw"_s, nummer(u"Kind "_s, n));
                rij.inschrijving = inschrijving(nummer(u"NI"_s, n), nummer(u"N"_s, n));
                nieuwe.append(rij);
            }
            // Updates of stored pupils take their place, new ones come after them.
            Leerlingimport::Bijwerking bijwerking;
            bijwerking.leerling = leerling(u"P007"_s, u"A1"_s, u"Anders"_s, u"Familie 007"_s);
            // The result counts new and updated pupils together: 300 + 1 = 301.
            QCOMPARE(wacht(a.importeerLeerlingen(nieuwe, {bijwerking})), aantal + 1);
            QCOMPARE(leerlingen.count(), 1);
            QCOMPARE(inschrijvingen.count(), 1);
            // The update replaces P007 and adds nothing, so 300 stored and 300 new pupils make
            // 600, not 601.
            QCOMPARE(a.leerlingen().size(), 2 * aantal);
            // P007 was stored at index 7 and must still be there under its new first name: an
            // update does not move the record to the end.
            QCOMPARE(a.leerlingen().at(7).voornaam, u"Anders"_s);
            QCOMPARE(a.leerlingen().last().id, nummer(u"N"_s, aantal - 1));
            // The enrolment was built from two ids only. The name is therefore expected to come
            // from the pupil in the same import, N042.
            QCOMPARE(a.inschrijvingMetId(nummer(u"NI"_s, 42))->leerlingnaam, u"Nieuw Kind 042"_s);
            QCOMPARE(a.inschrijvingen().size(), 2 * aantal);
            // One bulk call; the new subject joins the academy after it.
            QCOMPARE(o.schrijfacties().size(), 2);
            QVERIFY(o.schrijfacties().first().startsWith(u"bewaarLeerlingenEnInschrijvingen "_s));
            QCOMPARE(o.schrijfacties().last(), u"bewaarAcademie A1"_s);
        } else if (batch == u"werken"_s) {
            QList<Werk> nieuw;
            for (int n = 0; n < aantal; ++n) {
                Werk werk;
                // The first record reuses the stored id, so the batch holds one replacement and
                // 299 new works. The library then counts 300 works, and "Menuet" has become "Etude
                // 000".
                werk.id = n == 0 ? u"W-oud"_s : nummer(u"W"_s, n);
                werk.titel = nummer(u"Etude "_s, n);
                nieuw.append(werk);
            }
            wacht(a.bewaarWerken(nieuw));
            QCOMPARE(werken.count(), 1);
            QCOMPARE(versie.count(), 1);
            QCOMPARE(a.werken().size(), aantal);
            QCOMPARE(a.werkMetId(u"W-oud"_s)->titel, u"Etude 000"_s);
            QCOMPARE(a.werkMetId(nummer(u"W"_s, aantal - 1))->titel, nummer(u"Etude "_s, aantal - 1));
            QCOMPARE(o.schrijfacties().size(), 1);
        } else if (batch == u"sjablonen"_s) {
            QList<Jaarplansjabloon> gelezen;
            // Built from 299 down to 0, so the name order checked below cannot simply be the order
            // of the input.
            for (int n = aantal - 1; n >= 0; --n) {
                Jaarplansjabloon sjabloon;
                sjabloon.id = nummer(u"S"_s, n);
                sjabloon.naam = nummer(u"sjabloon "_s, n);
                gelezen.append(sjabloon);
            }
            const auto [nieuw, vervangen] = a.bewaarIngelezenSjablonen(gelezen);
            // Of the 300 templates read, one matches the stored "Sjabloon 007" by name and is
            // counted as replaced, which leaves 299 new ones.
            QCOMPARE(nieuw, aantal - 1);
            QCOMPARE(vervangen, 1);
            QCOMPARE(sjablonen.count(), 1);
            QCOMPARE(a.jaarplansjablonen().size(), aantal);
            // In name order once, the stored one under its own id.
            QCOMPARE(a.jaarplansjablonen().first().naam, u"sjabloon 000"_s);
            // The template read as S007 took the place of the stored one and gave up its own id,
            // so whatever refers to S-oud keeps working.
            QCOMPARE(a.jaarplansjablonen().at(7).id, u"S-oud"_s);
            QCOMPARE(a.jaarplansjablonen().last().naam, nummer(u"sjabloon "_s, aantal - 1));
            QCOMPARE(o.g->bundels.size(), 1);
            QCOMPARE(o.g->bundels.first().size(), aantal);
        } else {
            QStringList ids;
            for (int n = 0; n < aantal; ++n)
                ids.append(nummer(u"P"_s, n));
            ids.append(u"P001"_s); // a pupil named twice goes once
            // The list holds 301 ids, but P001 occurs twice, so 300 enrolments are made. The
            // return value counts enrolments, not ids.
            QCOMPARE(a.schrijfInVoorVolgendJaar(ids), aantal);
            QCOMPARE(inschrijvingen.count(), 1);
            // The enrolments of 2025 stay beside those of 2026: 300 + 300.
            QCOMPARE(a.inschrijvingen().size(), 2 * aantal);
            QCOMPARE(a.inschrijvingen().last().schooljaar, Schooljaar{2026});
            QCOMPARE(a.inschrijvingen().last().leerjaar, (Leerjaar{3, 2}));
            QCOMPARE(o.g->bundels.size(), 1);
            // The bundle holds one record for each new enrolment. The duplicate id must not show
            // up here either.
            QCOMPARE(o.g->bundels.first().size(), aantal);
        }
        // What the batch did not touch is not announced.
        if (batch != u"leerlingen"_s)
            QCOMPARE(leerlingen.count(), 0);
        // Each list is checked in the rows whose batch leaves it alone; its own branch has already
        // checked for exactly one signal.
        if (batch != u"werken"_s)
            QCOMPARE(werken.count(), 0);
        if (batch != u"sjablonen"_s)
            QCOMPARE(sjablonen.count(), 0);
    }
};

// Runs on a core application, so no display is needed. The moc file is included after it because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(SchrijfrondeTest)
#include "SchrijfrondeTest.moc"
