// Branches in the store: creating, saving and removing them with their lesson hours, the hours and
// pupils of a branch, and the removal of a lesson hour from the enrolments that hold it.
#include "Opstelling.h"

#include "Kern/Academies/Academiegegevens.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Vestigingen = QList<Academie::Vestiging>;

// A branch without an address; the name matters only to tests that compare names.
Academie::Vestiging vestiging(const QString& id, const QString& naam = u"Hoofdschool"_s) {
    return {id, naam, std::nullopt};
}

// A weekly hour at a branch, by default on a Monday in 2025. The branch may be empty, for an hour
// that belongs to an academy but to none of its branches.
Lesuur uurIn(const QString& id, const QString& academieId, std::optional<QString> vestigingId,
             qint64 jaar = 2025, Weekdag dag = Weekdag::maandag, qint64 begin = 840) {
    Lesuur u = lesuur(id, academieId, jaar, dag, begin);
    u.vestiging = std::move(vestigingId);
    return u;
}

// An enrolment that holds exactly the given hours, in that order, since the tests compare the list
// as a whole.
Inschrijving ingeschreven(const QString& id, const QString& leerlingId, QStringList uren,
                          qint64 jaar = 2025) {
    Inschrijving i = inschrijving(id, leerlingId, jaar);
    i.lesuurIds = std::move(uren);
    return i;
}

// Academy A with branches V1, V2, V3 and academy B whose one branch is V9; A's hours U1 (V1), U24
// (V1, the year before) and U4 (V2); B's hour U9 (V9). Enrolment I holds U1 and U4, J only U1.
void vulAcademies(Administratie& a) {
    // Enrolment K holds U4 alone, so it must come through the removal of U1 unchanged and unsaved.
    // These setters fill the store without writing anything, which is why the write lists in the
    // tests start with the first real action.
    Academie eerste = academie(u"A"_s);
    eerste.vestigingen = Vestigingen{vestiging(u"V1"_s, u"Noord"_s), vestiging(u"V2"_s, u"Zuid"_s),
                                     vestiging(u"V3"_s, u"Oost"_s)};
    Academie tweede = academie(u"B"_s);
    tweede.vestigingen = Vestigingen{vestiging(u"V9"_s)};
    a.zetAcademies({eerste, tweede});
    a.zetLeerlingen({leerling(u"P"_s, u"A"_s), leerling(u"Q"_s, u"A"_s)});
    a.zetLesuren({uurIn(u"U1"_s, u"A"_s, u"V1"_s), uurIn(u"U24"_s, u"A"_s, u"V1"_s, 2024),
                  uurIn(u"U4"_s, u"A"_s, u"V2"_s), uurIn(u"U9"_s, u"B"_s, u"V9"_s)});
    a.zetInschrijvingen({ingeschreven(u"I"_s, u"P"_s, {u"U1"_s, u"U4"_s}),
                         ingeschreven(u"J"_s, u"Q"_s, {u"U1"_s}), ingeschreven(u"K"_s, u"Q"_s, {u"U4"_s})});
}

// The names in stored order. The academy must exist: the optional is dereferenced without a check,
// so a test may ask this only for an academy it has put in the store.
QStringList namenVan(const std::optional<Academie>& academie) {
    QStringList uit;
    for (const Academie::Vestiging& v : academie->alleVestigingen())
        uit.append(v.naam);
    return uit;
}

} // namespace

class AdministratieVestigingenTest : public QObject {
    Q_OBJECT

private slots:
    void verwijderLesuurHaaltHetUitDeInschrijvingen() {
        Opstelling o;
        Administratie& a = o.maak();
        vulAcademies(a);
        a.verwijderLesuur(u"U1"_s);
        QCOMPARE(ids(a.lesuren()), (QStringList{u"U24"_s, u"U4"_s, u"U9"_s}));
        QCOMPARE(a.inschrijvingMetId(u"I"_s)->lesuurIds, QStringList{u"U4"_s});
        QVERIFY(a.inschrijvingMetId(u"J"_s)->lesuurIds.isEmpty());
        QCOMPARE(a.inschrijvingMetId(u"K"_s)->lesuurIds, QStringList{u"U4"_s});
        // Each changed enrolment is saved, the others not.
        QCOMPARE(o.schrijfacties(), (QStringList{u"bewaarInschrijving I"_s, u"bewaarInschrijving J"_s,
                                                 u"verwijderLesuur U1"_s}));
    }

    // Deleting a replacement hour gives back the lessons moved to it; a weekly hour leaves them alone.
    void verwijderLesuurHersteltVerplaatsteLessen_data() {
        QTest::addColumn<bool>("vervanging");
        // The expected result follows from this one flag: true gives the lesson back and saves it,
        // false leaves the lesson cancelled and removes just the hour.
        QTest::newRow("vervangend uur") << true;
        QTest::newRow("wekelijks uur") << false;
    }
    void verwijderLesuurHersteltVerplaatsteLessen() {
        QFETCH(bool, vervanging);
        Opstelling o;
        Administratie& a = o.maak();
        // U7 becomes a replacement hour by getting a date in inPlaatsVan; without that date it is
        // an ordinary weekly one.
        Lesuur uur = lesuur(u"U7"_s, u"A"_s);
        if (vervanging)
            uur.inPlaatsVan = dagInBrussel(2025, 10, 6);
        a.zetLesuren({uur});
        Les verplaatst = les(u"L1"_s, u"I"_s);
        verplaatst.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::lesverplaatsing, std::nullopt,
                                                     dagInBrussel(2025, 10, 8), u"U7"_s);
        // Moved to U8, an hour that is not deleted, so this lesson must stay cancelled in both
        // rows.
        Les elders = les(u"L2"_s, u"I"_s);
        elders.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::lesverplaatsing, std::nullopt,
                                                 dagInBrussel(2025, 10, 9), u"U8"_s);
        a.zetLessen({verplaatst, elders});
        a.verwijderLesuur(u"U7"_s);
        // Given back means that the cancellation is gone altogether, not that it gets another
        // reason.
        QCOMPARE(a.lessen().at(0).afgelast.has_value(), !vervanging);
        QVERIFY(a.lessen().at(1).afgelast.has_value());
        // The lesson is saved before the hour is deleted. In the other order a stop halfway would
        // leave a lesson that points to an hour that no longer exists.
        QCOMPARE(o.schrijfacties(), vervanging ? (QStringList{u"bewaarLes L1"_s, u"verwijderLesuur U7"_s})
                                               : QStringList{u"verwijderLesuur U7"_s});
    }

    void maakVestiging() {
        Opstelling o;
        Administratie& a = o.maak();
        vulAcademies(a);
        // Covers the academy whose list of branches is absent rather than empty; the first branch
        // must create the list.
        Academie zonder = academie(u"C"_s); // no list at all
        a.wijzigAcademies([&](QList<Academie>& lijst) { lijst.append(zonder); });

        const std::optional<Academie::Vestiging> nieuw = a.maakVestiging(u"A"_s, u"Centrum"_s);
        QVERIFY(nieuw);
        // The store makes up the id itself, in the 36 characters of a UUID as text.
        QCOMPARE(nieuw->id.size(), 36);
        QCOMPARE(nieuw->naam, u"Centrum"_s);
        QVERIFY(!nieuw->adres);
        // The returned branch is equal to the stored one, so the caller can go on with it without
        // looking it up.
        QCOMPARE(a.academieMetId(u"A"_s)->alleVestigingen().last(), *nieuw);
        QCOMPARE(namenVan(a.academieMetId(u"A"_s)),
                 (QStringList{u"Noord"_s, u"Zuid"_s, u"Oost"_s, u"Centrum"_s}));
        QVERIFY(a.maakVestiging(u"C"_s, u"Eerste"_s));
        QCOMPARE(namenVan(a.academieMetId(u"C"_s)), QStringList{u"Eerste"_s});
        // An unknown academy gives nothing back and writes nothing: three calls, but two saves in
        // the list below.
        QVERIFY(!a.maakVestiging(u"X"_s, u"Nergens"_s));
        QCOMPARE(o.schrijfacties(), (QStringList{u"bewaarAcademie A"_s, u"bewaarAcademie C"_s}));
    }

    void bewaarVestiging_data() {
        QTest::addColumn<QString>("academieId");
        QTest::addColumn<QString>("vestigingId");
        // The expected names are those of academy A in every row, also when the save names another
        // academy.
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<bool>("bewaard");
        // V2 stands second and keeps that place under its new name; replacing must not change the
        // order the user sees.
        QTest::newRow("vervangt ter plaatse")
            << u"A"_s << u"V2"_s << QStringList{u"Noord"_s, u"Nieuw"_s, u"Oost"_s} << true;
        QTest::newRow("onbekende wordt achteraan toegevoegd")
            << u"A"_s << u"V7"_s << QStringList{u"Noord"_s, u"Zuid"_s, u"Oost"_s, u"Nieuw"_s} << true;
        // X does not exist, so A keeps its names although V2 is one of its own branches: the
        // branch is looked up inside the named academy only.
        QTest::newRow("onbekende academie")
            << u"X"_s << u"V2"_s << QStringList{u"Noord"_s, u"Zuid"_s, u"Oost"_s} << false;
    }
    void bewaarVestiging() {
        QFETCH(QString, academieId);
        QFETCH(QString, vestigingId);
        QFETCH(QStringList, namen);
        QFETCH(bool, bewaard);
        Opstelling o;
        Administratie& a = o.maak();
        vulAcademies(a);
        a.bewaarVestiging({vestigingId, u"Nieuw"_s, u"  Kerkstraat 3 "_s}, academieId);
        // Safe to dereference in every row, since A itself is there whatever id the save was
        // given.
        QCOMPARE(namenVan(a.academieMetId(u"A"_s)), namen);
        QCOMPARE(o.schrijfacties().size(), bewaard ? 1 : 0);
        if (bewaard) // the address as given, untrimmed
            QCOMPARE(a.academieMetId(u"A"_s)->vestigingMetId(vestigingId)->adres,
                     std::optional<QString>(u"  Kerkstraat 3 "_s));
    }

    void verwijderVestigingMetHaarLesuren() {
        Opstelling o;
        Administratie& a = o.maak();
        vulAcademies(a);
        // V1 has U1 in 2025 and U24 in 2024, and both must go. U24 is in no enrolment, so it
        // causes no extra save.
        a.verwijderVestiging(u"V1"_s, u"A"_s);
        QCOMPARE(namenVan(a.academieMetId(u"A"_s)), (QStringList{u"Zuid"_s, u"Oost"_s}));
        // The hours of every year go; the enrolments keep only their other hours.
        QCOMPARE(ids(a.lesuren()), (QStringList{u"U4"_s, u"U9"_s}));
        QCOMPARE(a.inschrijvingMetId(u"I"_s)->lesuurIds, QStringList{u"U4"_s});
        QVERIFY(a.inschrijvingMetId(u"J"_s)->lesuurIds.isEmpty());
        // The order runs from the outside in: first the enrolments let go of the hours, then the
        // hours are deleted, and the academy without the branch is saved last. Stopped halfway, no
        // saved enrolment points to a deleted hour.
        QCOMPARE(o.schrijfacties(),
                 (QStringList{u"bewaarInschrijving I"_s, u"bewaarInschrijving J"_s, u"verwijderLesuur U1"_s,
                              u"verwijderLesuur U24"_s, u"bewaarAcademie A"_s}));

        // A late save of the deleted branch, from a record still open, does not bring it back.
        a.bewaarVestiging(vestiging(u"V1"_s, u"Noord bis"_s), u"A"_s);
        QCOMPARE(namenVan(a.academieMetId(u"A"_s)), (QStringList{u"Zuid"_s, u"Oost"_s}));
        // Still the five writes of the deletion. Saving an unknown branch normally appends it, so
        // the store has to remember which ids were deleted.
        QCOMPARE(o.schrijfacties().size(), 5);
    }

    void verwijderVestigingGeweigerd_data() {
        QTest::addColumn<QString>("academieId");
        QTest::addColumn<QString>("vestigingId");
        // V9 is the only branch of B, and an academy that has branches must keep at least one.
        QTest::newRow("laatste vestiging") << u"B"_s << u"V9"_s;
        QTest::newRow("onbekende academie") << u"X"_s << u"V1"_s;
    }
    void verwijderVestigingGeweigerd() {
        QFETCH(QString, academieId);
        QFETCH(QString, vestigingId);
        Opstelling o;
        Administratie& a = o.maak();
        vulAcademies(a);
        // Copies, not references, so they keep the state from before the call.
        const QList<Academie> academies = a.academies();
        const QList<Lesuur> uren = a.lesuren();
        a.verwijderVestiging(vestigingId, academieId);
        QCOMPARE(a.academies(), academies);
        QCOMPARE(a.lesuren(), uren);
        QVERIFY(o.schrijfacties().isEmpty());
        // A refused deletion leaves the branch free to be saved.
        a.bewaarVestiging(vestiging(u"V9"_s, u"Enige"_s), u"B"_s);
        // This matters most in the row of V9: had the refused deletion marked that id as deleted,
        // this save would be ignored and the old name would remain.
        QCOMPARE(namenVan(a.academieMetId(u"B"_s)), QStringList{u"Enige"_s});
    }

    void lesurenEnLeerlingenVanVestiging() {
        Opstelling o;
        Administratie& a = o.maak();
        // A one-time hour next to the weekly ones. 14 October 2025 is a Tuesday, so its date and
        // its weekday agree. Its participants are enrolment ids, not pupil ids.
        Lesuur eenmalig = uurIn(u"E"_s, u"A"_s, u"V1"_s, 2025, Weekdag::dinsdag, 600);
        eenmalig.eenmaligOp = dagInBrussel(2025, 10, 14, 10);
        eenmalig.deelnemers = {u"K"_s};
        a.zetLesuren({uurIn(u"U1"_s, u"A"_s, u"V1"_s, 2025, Weekdag::woensdag, 900), eenmalig,
                      uurIn(u"U2"_s, u"A"_s, u"V1"_s, 2025, Weekdag::maandag, 960),
                      uurIn(u"U3"_s, u"B"_s, u"V1"_s, 2025, Weekdag::maandag, 840), // another academy
                      uurIn(u"U24"_s, u"A"_s, u"V1"_s, 2024), uurIn(u"Z"_s, u"A"_s, std::nullopt),
                      uurIn(u"W"_s, u"A"_s, u"V2"_s)});
        a.zetInschrijvingen({ingeschreven(u"I"_s, u"P"_s, {u"U1"_s, u"U2"_s}),
                             ingeschreven(u"J"_s, u"P"_s, {u"U3"_s}), // P once more
                             ingeschreven(u"K"_s, u"Q"_s, {u"W"_s}),  // only a participant of E
                             ingeschreven(u"L"_s, u"R"_s, {u"U1"_s}, 2024),
                             ingeschreven(u"M"_s, u"S"_s, {u"E"_s})});
        // Sorted by weekday and then by start: Monday 840, Monday 960, Tuesday 600, Wednesday 900.
        // U3 is in although it belongs to academy B, because the branch id alone decides. U24
        // drops out by its year, Z has no branch and W is at V2.
        QCOMPARE(ids(Academiegegevens::lesurenVanVestiging(a, u"V1"_s)),
                 (QStringList{u"U3"_s, u"U2"_s, u"E"_s, u"U1"_s}));
        QCOMPARE(Academiegegevens::aantalLeerlingenVanVestiging(a, u"V1"_s), 2);
        // An unknown branch is no error; it simply has no hours and no pupils.
        QVERIFY(Academiegegevens::lesurenVanVestiging(a, u"V8"_s).isEmpty());
        QCOMPARE(Academiegegevens::aantalLeerlingenVanVestiging(a, u"V8"_s), 0);
    }
};

QTEST_GUILESS_MAIN(AdministratieVestigingenTest)
#include "AdministratieVestigingenTest.moc"
