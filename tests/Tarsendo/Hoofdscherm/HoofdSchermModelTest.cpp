// The main window's decisions, driven without a display against a store on a fake repository.
#include "../../Kern/Opstelling.h"
#include "Wachten.h"

#include "Kern/Administratie/Bestandsoplading.h"
#include "Kern/Administratie/Mailverzending.h"
#include "Kern/Lessen/Dagmail.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Model = HoofdSchermModel;
using Z = Zijbalkkeuze;
using Kolomsoort = HoofdSchermModel::Kolomsoort;

namespace {

// Zone and locale are fixed here instead of taken from the computer, so the days and the Dutch
// texts the tests expect come out the same on any machine. Vaste hands this calendar to its model;
// naWisselKiestNaDeWissel also makes one on UTC to compare.
Kalender brussel() {
    return Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s));
}

// A moment on the Brussels wall clock. QDateTime compares moments, not notations, so a value
// stored in another zone still equals this one if it is the same instant.
QDateTime om(int jaar, int maand, int dag, int uur, int minuut = 0) {
    return QDateTime(QDate(jaar, maand, dag), QTime(uur, minuut), QTimeZone("Europe/Brussels"));
}

// Fills in academy A1 and school year 2025, then overrides length and subject. The start counts
// minutes from midnight: 840 is 14:00, 900 is 15:00 and 960 is 16:00. Without a subject `vak`
// becomes empty, also if the underlying helper had set one.
Lesuur uur(const QString& id, Weekdag dag, qint64 begin, qint64 duur,
           std::optional<QString> vak = std::nullopt) {
    Lesuur u = lesuur(id, u"A1"_s, 2025, dag, begin);
    u.duurMinuten = duur;
    u.vak = std::move(vak);
    return u;
}

// The hours replace whatever the underlying helper filled in; an empty list gives an enrolment
// without a lesson moment. Year 2026 makes an enrolment for the next school year, which the notice
// and the new-pupil tests use.
Inschrijving ingeschreven(const QString& id, const QString& leerlingId, QStringList uren,
                          qint64 jaar = 2025) {
    Inschrijving i = inschrijving(id, leerlingId, jaar);
    i.lesuurIds = std::move(uren);
    return i;
}

// A teacher on Wednesday 15 October 2025: Ann has her lesson at 14:00 (U1), Bert sings in the
// choir at 16:00 (U2), Carl's hour falls on Friday (U4), a duet hour falls on Monday (U3).
struct Vaste {
    // Declared before the model on purpose: members are destroyed in reverse order, so the model
    // goes before the store and the clock it refers to.
    Opstelling o;
    std::unique_ptr<Model> model;

    // The clock goes first, so that everything after it happens at noon on the test day. The lists
    // build on one another by id: pupils name the academy, enrolments name pupils and hours,
    // lessons name enrolments. Change an id in one place and the rows of detail_data no longer
    // match.
    Vaste() {
        o.klok.zet(om(2025, 10, 15, 12));
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A1"_s, u"Kunstacademie"_s)});
        a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s), leerling(u"L2"_s, u"A1"_s, u"Bert"_s, u"Claes"_s),
                         leerling(u"L3"_s, u"A1"_s, u"Carl"_s, u"Dierckx"_s)});
        // In minutes from midnight: U1 runs 14:00–14:50 and U2 16:00–17:00 on Wednesday, U3
        // 15:00–16:00 on Monday, U4 15:00–15:50 on Friday. The subjects Koor and Duo belong to the
        // two group hours; the placeholder for U3 shows its subject as the name of the group.
        a.zetLesuren(
            {uur(u"U1"_s, Weekdag::woensdag, 840, 50), uur(u"U2"_s, Weekdag::woensdag, 960, 60, u"Koor"_s),
             uur(u"U3"_s, Weekdag::maandag, 900, 60, u"Duo"_s), uur(u"U4"_s, Weekdag::vrijdag, 900, 50)});
        // Bert (L2) has two enrolments, I2 in the choir and I4 in the duet. Together with Ann's I1
        // and Carl's I3 this gives an enrolment in each of the four hours.
        a.zetInschrijvingen(
            {ingeschreven(u"I1"_s, u"L1"_s, {u"U1"_s}), ingeschreven(u"I2"_s, u"L2"_s, {u"U2"_s}),
             ingeschreven(u"I3"_s, u"L3"_s, {u"U4"_s}), ingeschreven(u"I4"_s, u"L2"_s, {u"U3"_s})});
        // A lesson id joins the enrolment and the day as yyyymmdd; for a group lesson the place of
        // the enrolment is taken by `groep-` and the id of the hour. These two are the whole stock
        // of stored lessons, and detail() checks that looking at a lesson leaves it at two.
        Les gewoon = les(u"I1_20251013"_s, u"I1"_s);
        Les groep = les(u"groep-U2_20251013"_s, u"groep-U2"_s);
        a.zetLessen({gewoon, groep});
        // Marks the store as loaded without reading anything, so tests can skip start(). With the
        // flag off, a store without academies would show the columns instead of the first-start
        // screen.
        a.zetGeladen(true);
    }
    Administratie& a() { return *o.store; }
    // Replaces the model and destroys the previous one, so a reference from an earlier call must
    // not be used afterwards. Store and clock are shared: what a test set in them before the call
    // also holds for the new model. The default is a window on `vandaag` with its own columns.
    Model& maak(std::optional<Zijbalkkeuze> keuze = Z::vandaag, bool alleenInhoud = false,
                bool zijbalk = false) {
        model = std::make_unique<Model>(a(), Model::Opties{keuze, alleenInhoud, zijbalk}, o.klok, brussel());
        return *model;
    }
};

using Opzet = std::function<void(Vaste&)>;

// A repository whose archive holds one pupil and that counts how often it is asked for it.
class Archiefbewaarplaats : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    // Raised at the start of the request, before an answer exists, so a second request is counted
    // even when its answer changes nothing in the store.
    int gevraagd = 0;
    // The archived pupil L9 occurs nowhere else in the fixture. Finding that id in the store
    // therefore proves that the archive was read and its answer taken over.
    QCoro::Task<QList<Leerling>> haalLeerlingenOpStatus() override {
        ++gevraagd;
        Leerling weg = leerling(u"L9"_s, u"A1"_s, u"Dirk"_s);
        weg.actief = false;
        co_return QList<Leerling>{weg};
    }
};

// Reduces a toolbar item to comparable titles. The lesson-change button is recognised by its form
// and gets a fixed marker, so the expected rows do not depend on the title it carries.
QStringList titels(const QList<Model::Werkbalkknop>& knoppen) {
    QStringList uit;
    for (const Model::Werkbalkknop& k : knoppen)
        uit.append(k.vorm == Model::Werkbalkknop::Vorm::leswijzigingknop ? u"<leswijziging>"_s : k.titel);
    return uit;
}

// Gives a copy of the first button with this title, so the result outlives the temporary list the
// model returned. No match gives nullopt.
std::optional<Model::Werkbalkknop> knopMet(const QList<Model::Werkbalkknop>& knoppen, const QString& titel) {
    for (const Model::Werkbalkknop& k : knoppen)
        if (k.titel == titel)
            return k;
    return std::nullopt;
}

} // namespace

// The macro specialises a template of Qt and must therefore stand outside the anonymous namespace,
// although Opzet itself is declared inside it.
Q_DECLARE_METATYPE(Opzet)
Q_DECLARE_METATYPE(std::optional<Zijbalkkeuze>)
Q_DECLARE_METATYPE(std::optional<Instelling>)

class HoofdSchermModelTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the suffix `_data` to fill the table and then runs the slot
    // without the suffix once per row. The tests build their own Vaste, so no row sees what
    // another left in the store, the clock or the model.
    void opbouwTitelEnKolommen_data();
    void opbouwTitelEnKolommen();
    void alleenInhoudHoudtZichtbaarOnaangeroerd();
    void kiestDeLesVanDitMoment_data();
    void kiestDeLesVanDitMoment();
    void keuzewisselRuimtOp_data();
    void keuzewisselRuimtOp();
    void naWisselKiestNaDeWissel();
    void reactiesOpDagEnKeuze();
    void naarVandaagWisseltEerstVanSchooljaar();
    void naarVandaagKiestNietsZonderBestemming();
    void dagOmTeTonenEnSchooljaarwissel_data();
    void dagOmTeTonenEnSchooljaarwissel();
    void detail_data();
    void detail();
    void hulpknopPerKeuze_data();
    void hulpknopPerKeuze();
    void lessleutelVolgtDeDagInBrussel();
    void buurInDeLeerlingvolgorde_data();
    void buurInDeLeerlingvolgorde();
    void werkbalkPerGroep_data();
    void werkbalkPerGroep();
    void leswijzigingPasMetEenAcademie();
    void werkbalkNaarAantalAcademies_data();
    void werkbalkNaarAantalAcademies();
    void werkbalkteksten();
    void detailbijdrageVanDeFiche();
    void meldingVolgtDeVoorrang();
    void dagmailWordtGevolgd();
    void vensteracties();
    void agendaverzoekWordtEenmaalGenomen();
    void laadfoutEnBewaarfout();
    void hulpbestemming();
    void archiefEenmaalBijGearchiveerd();
    void agendasBijOpenenEnActiefWorden();
    void startacties_data();
    void startacties();
    void vraagNaEenNieuweLeerling();
};

// The title follows the destination, the subtitle is usually the school year; for the recitals the
// title is the wider area and the subtitle names the screen. The column key tells list columns
// apart: lesson moments and week timetable share a title but not a key, while the two-column
// screens keep the key of the pupils.
void HoofdSchermModelTest::opbouwTitelEnKolommen_data() {
    QTest::addColumn<std::optional<Zijbalkkeuze>>("keuze");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("ondertitel");
    QTest::addColumn<Model::Indeling>("indeling");
    QTest::addColumn<QString>("kolomsleutel");
    QTest::newRow("geen") << std::optional<Z>() << u"Vandaag"_s << u"2025–2026"_s
                          << Model::Indeling::drieKolommen << u"vandaag"_s;
    QTest::newRow("toonmomenten") << std::optional<Z>(Z::toonmomenten) << u"Agenda"_s << u"Toonmomenten"_s
                                  << Model::Indeling::tweeKolommen << u"leerlingen"_s;
    QTest::newRow("berichten") << std::optional<Z>(Z::berichten) << u"Berichten"_s << u"2025–2026"_s
                               << Model::Indeling::tweeKolommen << u"leerlingen"_s;
    QTest::newRow("lesmomenten") << std::optional<Z>(Z::lesmomenten) << u"Lesmomenten"_s << u"2025–2026"_s
                                 << Model::Indeling::drieKolommen << u"lesmomenten"_s;
    QTest::newRow("weekrooster") << std::optional<Z>(Z::weekrooster) << u"Lesmomenten"_s << u"2025–2026"_s
                                 << Model::Indeling::drieKolommen << u"weekrooster"_s;
    QTest::newRow("gearchiveerd") << std::optional<Z>(Z::gearchiveerdeLeerlingen) << u"Gearchiveerd"_s
                                  << u"2025–2026"_s << Model::Indeling::drieKolommen << u"leerlingen"_s;
    QTest::newRow("bibliotheek") << std::optional<Z>(Z::bibliotheek) << u"Bibliotheek - Alle werken"_s
                                 << u"2025–2026"_s << Model::Indeling::tweeKolommen << u"leerlingen"_s;
}

void HoofdSchermModelTest::opbouwTitelEnKolommen() {
    QFETCH(std::optional<Zijbalkkeuze>, keuze);
    QFETCH(QString, titel);
    QFETCH(QString, ondertitel);
    QFETCH(Model::Indeling, indeling);
    QFETCH(QString, kolomsleutel);
    Vaste v;
    Model& m = v.maak(keuze);
    // The destination was already given in the options and is now set once more; the expected
    // values must hold when it is chosen again too.
    m.zetKeuze(keuze);
    QCOMPARE(m.titel(), titel);
    QCOMPARE(m.ondertitel(), ondertitel);
    QCOMPARE(m.indeling(), indeling);
    QCOMPARE(m.kolomsleutel(), kolomsleutel);

    // Without academies a loaded store shows the first-start screen, a loading one the columns.
    v.a().zetAcademies({});
    QCOMPARE(m.indeling(), Model::Indeling::eersteStart);
    v.a().zetGeladen(false);
    QCOMPARE(m.indeling(), indeling);
}

// In a content-only window the hidden sidebar is derived, not stored. Asking for every column sets
// the flag `zijbalkErbij` and leaves `zichtbaar` on automatic, and choosing automatic hides the
// sidebar again. Writing the choice to `zichtbaar` here would lose that difference.
void HoofdSchermModelTest::alleenInhoudHoudtZichtbaarOnaangeroerd() {
    Vaste v;
    Model& m = v.maak(Z::bibliotheek, true, false);
    QCOMPARE(m.kolomzichtbaarheid(), Model::Kolommen::zonderZijbalk);
    m.zetKolomzichtbaarheid(Model::Kolommen::alle);
    QVERIFY(m.stand().zijbalkErbij);
    QCOMPARE(m.stand().zichtbaar, Model::Kolommen::automatisch);
    QCOMPARE(m.kolomzichtbaarheid(), Model::Kolommen::alle);
    m.zetKolomzichtbaarheid(Model::Kolommen::automatisch);
    QCOMPARE(m.kolomzichtbaarheid(), Model::Kolommen::zonderZijbalk);

    // A tab starts with every column; the teacher's choice is kept.
    Model& tab = v.maak(Z::bibliotheek, false, true);
    // A tab uses the other field: the choice goes into `zichtbaar` itself and `zijbalkErbij` stays
    // off. After the call to maak() the first model is gone, so `m` is not used any more.
    QCOMPARE(tab.kolomzichtbaarheid(), Model::Kolommen::alle);
    tab.zetKolomzichtbaarheid(Model::Kolommen::zonderZijbalk);
    QCOMPARE(tab.stand().zichtbaar, Model::Kolommen::zonderZijbalk);
    QVERIFY(!tab.stand().zijbalkErbij);
}

void HoofdSchermModelTest::kiestDeLesVanDitMoment_data() {
    QTest::addColumn<int>("uurVanDeDag");
    QTest::addColumn<int>("minuut");
    QTest::addColumn<std::optional<QString>>("selectie");
    // 14:00–14:30 and 15:00–15:45: after an end the distance counts one minute more.
    QTest::newRow("14:40 eerste") << 14 << 40 << std::optional<QString>(u"I1"_s);
    // The first lesson ended 20 minutes ago, which counts as 21, and the second starts in 10, so
    // the second wins. At 14:40 it is the other way round: 11 against 20.
    QTest::newRow("14:50 tweede") << 14 << 50 << std::optional<QString>(u"I5"_s);
    // The boundary case: both lessons are 15 minutes away. The extra minute makes it 16 against
    // 15, so the lesson still to come wins instead of the order of the list deciding.
    QTest::newRow("14:45 tweede") << 14 << 45 << std::optional<QString>(u"I5"_s);
    QTest::newRow("tijdens de eerste") << 14 << 10 << std::optional<QString>(u"I1"_s);
}

// start() chooses the lesson nearest to the clock, but just when three things hold: the day view
// is open, it shows today and nothing is selected yet. The first part checks the choice itself,
// the rest takes away one condition at a time.
void HoofdSchermModelTest::kiestDeLesVanDitMoment() {
    QFETCH(int, uurVanDeDag);
    QFETCH(int, minuut);
    QFETCH(std::optional<QString>, selectie);
    Vaste v;
    // Replaces all hours and enrolments of the fixture. The group hour U2 at 16:00 would otherwise
    // be a third candidate and blur the distances the rows are about.
    v.a().zetLesuren({uur(u"U1"_s, Weekdag::woensdag, 840, 30), uur(u"U5"_s, Weekdag::woensdag, 900, 45)});
    v.a().zetInschrijvingen(
        {ingeschreven(u"I1"_s, u"L1"_s, {u"U1"_s}), ingeschreven(u"I5"_s, u"L2"_s, {u"U5"_s})});
    // Set before the model is made and started, so both its day and its choice are judged at the
    // time of the row.
    v.o.klok.zet(om(2025, 10, 15, uurVanDeDag, minuut));
    Model& m = v.maak();
    wacht(m.start());
    QCOMPARE(m.stand().geselecteerdeInschrijving, selectie);

    // A selection already made, another day or another destination: nothing is chosen.
    m.wijzig([](Model::Stand& s) { s.geselecteerdeInschrijving = u"I5"_s; });
    wacht(m.start());
    QCOMPARE(m.stand().geselecteerdeInschrijving, std::optional<QString>(u"I5"_s));
    Model& gisteren = v.maak();
    // Yesterday is put in the state before start() runs; the new model has no selection yet, so
    // the day is the one condition that fails.
    gisteren.wijzig([](Model::Stand& s) { s.datum = om(2025, 10, 14, 12); });
    wacht(gisteren.start());
    QCOMPARE(gisteren.stand().geselecteerdeInschrijving, std::nullopt);
    Model& elders = v.maak(Z::alleLessen);
    wacht(elders.start());
    QCOMPARE(elders.stand().geselecteerdeInschrijving, std::nullopt);
}

// The school year chosen on a pupil record survives within the pupil screens and is dropped
// elsewhere. The preferred view of the lesson moments changes on going to the week timetable; the
// other rows keep the default, `lesmomenten`.
void HoofdSchermModelTest::keuzewisselRuimtOp_data() {
    QTest::addColumn<std::optional<Zijbalkkeuze>>("naar");
    QTest::addColumn<bool>("jaarBlijft");
    QTest::addColumn<Zijbalkkeuze>("weergave");
    QTest::newRow("leerlingentabel") << std::optional<Z>(Z::leerlingentabel) << true << Z::lesmomenten;
    QTest::newRow("gearchiveerd") << std::optional<Z>(Z::gearchiveerdeLeerlingen) << true << Z::lesmomenten;
    QTest::newRow("bibliotheek") << std::optional<Z>(Z::bibliotheek) << false << Z::lesmomenten;
    QTest::newRow("geen") << std::optional<Z>() << false << Z::lesmomenten;
    QTest::newRow("weekrooster") << std::optional<Z>(Z::weekrooster) << false << Z::weekrooster;
    QTest::newRow("alleLessen") << std::optional<Z>(Z::alleLessen) << false << Z::lesmomenten;
}

// Fills every selection at once and then changes the destination. Lesson, missing lesson and
// pupils must be cleared in each row; the row of the day list stays, because another part of the
// model decides on that.
void HoofdSchermModelTest::keuzewisselRuimtOp() {
    QFETCH(std::optional<Zijbalkkeuze>, naar);
    QFETCH(bool, jaarBlijft);
    QFETCH(Zijbalkkeuze, weergave);
    Vaste v;
    Model& m = v.maak(Z::alleLeerlingen);
    m.wijzig([](Model::Stand& s) {
        s.gekozenJaar = Schooljaar{2026};
        s.geselecteerdeLeerlingen = {u"L1"_s};
        // This lesson does not exist in the store; clearing must not depend on whether the
        // selection still points at something.
        s.geselecteerdeLes = u"X"_s;
        s.geselecteerdeOntbrekende = OntbrekendeLes(ingeschreven(u"I1"_s, u"L1"_s, {}), om(2025, 10, 8, 14));
        s.geselecteerdeInschrijving = u"I1"_s;
    });
    m.zetKeuze(naar);
    QCOMPARE(m.stand().gekozenJaar.has_value(), jaarBlijft);
    QCOMPARE(m.stand().lesmomentweergave, weergave);
    QVERIFY(m.stand().geselecteerdeLeerlingen.isEmpty());
    QCOMPARE(m.stand().geselecteerdeLes, std::nullopt);
    QVERIFY(!m.stand().geselecteerdeOntbrekende);
    // Only `vandaag` places the day view again; a change to none leaves it.
    QCOMPARE(m.stand().geselecteerdeInschrijving, std::optional<QString>(u"I1"_s));
}

// A change of destination clears selections, so a method that changes destination and selects
// something must do the second after the first. The model keeps that second step in `naWissel` and
// carries it out once the clearing is done. The cases below are the routes that depend on this
// order.
void HoofdSchermModelTest::naWisselKiestNaDeWissel() {
    Vaste v;
    // A pupil from the day view: the switch clears the pupils, then the deferred step selects one.
    Model& m = v.maak(Z::vandaag);
    m.naarLeerling(u"L2"_s);
    QCOMPARE(m.stand().keuze, std::optional<Z>(Z::alleLeerlingen));
    QCOMPARE(m.stand().geselecteerdeLeerlingen, QSet<QString>{u"L2"_s});
    // The deferred step must be used up. If it stayed, the next change of destination would select
    // Bert again.
    QVERIFY(!m.stand().naWissel);
    m.naarLeerling(u"L1"_s); // on the pupils itself: at once
    QCOMPARE(m.stand().geselecteerdeLeerlingen, QSet<QString>{u"L1"_s});

    // A lesson from the table opens in the list of all lessons.
    m.zetKeuze(Z::lessentabel);
    // The lesson is selected after the switch to all lessons has cleared `geselecteerdeLes`; in
    // the opposite order the list would open with nothing chosen.
    m.toonLes(u"I1_20251013"_s);
    QCOMPARE(m.stand().keuze, std::optional<Z>(Z::alleLessen));
    QCOMPARE(m.stand().geselecteerdeLes, std::optional<QString>(u"I1_20251013"_s));
    QVERIFY(m.lesOpen());

    // A one-off lesson made elsewhere: the day view ends on its date, not on today.
    m.zetKeuze(Z::lesmomenten);
    // The hour says Friday, while 2 May 2026 is a Saturday. The day shown must therefore come from
    // `eenmaligOp` and not from the weekday.
    Lesuur los = uur(u"U9"_s, Weekdag::vrijdag, 600, 50);
    los.eenmaligOp = om(2026, 5, 2, 0);
    m.losseLesKlaar(los);
    QCOMPARE(m.stand().keuze, std::optional<Z>(Z::vandaag));
    QCOMPARE(m.stand().datum, om(2026, 5, 2, 0));
    // The day itself moved to the date of the lesson, so no separate lesson date is left beside
    // it.
    QCOMPARE(m.stand().lesdatum, std::nullopt);
    {
        // On a computer on UTC the same lesson, stored at midnight in Brussels (22:00 UTC the day
        // before), still shows its own day.
        Model utc(v.a(), Model::Opties{Z::lesmomenten, false, false}, v.o.klok,
                  Kalender(QTimeZone::utc(), QLocale(u"nl_BE"_s)));
        utc.losseLesKlaar(los);
        QCOMPARE(utc.stand().keuze, std::optional<Z>(Z::vandaag));
        // The moment must fall on 2 May in both zones. In UTC that day begins at 02:00 Brussels
        // time, in Brussels it ends at 22:00 UTC, so just the moments between those two satisfy
        // both checks. Midnight in Brussels, as stored, would still give 1 May in UTC.
        QCOMPARE(utc.stand().datum.toTimeZone(QTimeZone::utc()).date(), QDate(2026, 5, 2));
        QCOMPARE(utc.stand().datum.toTimeZone(QTimeZone("Europe/Brussels")).date(), QDate(2026, 5, 2));
    }

    // An enrolment in a group hour opens the group's lesson, after the switch.
    m.zetKeuze(Z::alleLeerlingen);
    // The enrolment is I2, but its hour U2 is a group hour, and the day list shows a group as one
    // row. So the selection becomes `groep-U2`. 22 October 2025 is a Wednesday, the weekday of
    // that hour, and the time given is kept.
    m.naarLesweergave(ingeschreven(u"I2"_s, u"L2"_s, {u"U2"_s}), om(2025, 10, 22, 9));
    QCOMPARE(m.stand().keuze, std::optional<Z>(Z::vandaag));
    QCOMPARE(m.stand().geselecteerdeInschrijving, std::optional<QString>(u"groep-U2"_s));
    QCOMPARE(m.stand().datum, om(2025, 10, 22, 9));

    // Without a date: the next lesson day within eight days, or nothing at all.
    m.naarLesweergave(ingeschreven(u"I3"_s, u"L3"_s, {u"U4"_s}), std::nullopt);
    QCOMPARE(m.stand().geselecteerdeInschrijving, std::optional<QString>(u"I3"_s));
    QCOMPARE(brussel().dag(m.stand().datum), QDate(2025, 10, 17));
    // A copy of the whole state, because the model changes its own. An enrolment without hours has
    // no next lesson day, and the call must then leave day and selection exactly as they were,
    // without a half-finished switch.
    const Model::Stand voor = m.stand();
    m.naarLesweergave(ingeschreven(u"I9"_s, u"L3"_s, {}), std::nullopt);
    QCOMPARE(m.stand().datum, voor.datum);
    QCOMPARE(m.stand().geselecteerdeInschrijving, voor.geselecteerdeInschrijving);
}

// Some fields lose their meaning when another one changes, and the model reacts to that itself,
// also when the change comes through wijzig() and not through one of its own methods. Each case
// first builds up the dependent value and then changes the field it hangs on.
void HoofdSchermModelTest::reactiesOpDagEnKeuze() {
    Vaste v;
    Model& m = v.maak(Z::vandaag);
    // Another day or another row of the day list drops the lesson date chosen in a sheet.
    m.naarDag(om(2025, 10, 22, 10));
    QVERIFY(m.stand().lesdatum);
    m.wijzig([](Model::Stand& s) { s.datum = om(2025, 10, 16, 12); });
    QCOMPARE(m.stand().lesdatum, std::nullopt);
    // The previous change cleared the lesson date, so it is set again before the second trigger,
    // the other row, is tried on its own.
    m.naarDag(om(2025, 10, 22, 10));
    m.wijzig([](Model::Stand& s) { s.geselecteerdeInschrijving = u"I3"_s; });
    QCOMPARE(m.stand().lesdatum, std::nullopt);

    // The pupil record's timetable of another year goes when one pupil becomes two, not the reverse.
    m.zetKeuze(Z::alleLeerlingen);
    m.wijzig([](Model::Stand& s) { s.geselecteerdeLeerlingen = {u"L1"_s}; });
    // Placed in the store after Ann was selected; the timetable must still be there until the
    // number of pupils changes.
    v.a().zetNevenrooster(Roosterjaar{Schooljaar{2026}, {}, {}});
    m.wijzig([](Model::Stand& s) { s.geselecteerdeLeerlingen = {u"L1"_s, u"L2"_s}; });
    QCOMPARE(v.a().nevenrooster(), std::nullopt);
    v.a().zetNevenrooster(Roosterjaar{Schooljaar{2026}, {}, {}});
    // From two pupils back to one the record opens again, and that record is what the timetable of
    // the other year belongs to. So it stays here, whereas it went in the opposite direction
    // above.
    m.wijzig([](Model::Stand& s) { s.geselecteerdeLeerlingen = {u"L2"_s}; });
    QVERIFY(v.a().nevenrooster());
}

// Going to today while the store holds another school year takes two phases: day and year change
// at once, the lesson is chosen after the new year has been read. Choosing earlier would search
// the hours of 2023.
void HoofdSchermModelTest::naarVandaagWisseltEerstVanSchooljaar() {
    Vaste v;
    v.o.klok.zet(om(2026, 3, 18, 14, 10)); // a Wednesday of school year 2025
    v.a().zetSchooljaar(Schooljaar{2023});
    // What the fake repository will answer for the year to be read. 14:10 falls in U1, which runs
    // 14:00–14:50, so after loading there is exactly one lesson to choose.
    v.o.g->lesuren = {uur(u"U1"_s, Weekdag::woensdag, 840, 50)};
    v.o.g->anderJaar[Schooljaar{2025}] = {ingeschreven(u"I1"_s, u"L1"_s, {u"U1"_s})};
    Model& m = v.maak(Z::alleLeerlingen);

    QSignalSpy klaar(&v.a(), &Administratie::geladenGewijzigd);
    m.zetKeuze(Z::vandaag);
    // At once: today, nothing chosen yet.
    QCOMPARE(m.stand().datum, om(2026, 3, 18, 14, 10));
    // March 2026 belongs to school year 2025, which started in autumn 2025. The store is already
    // on that year before its data has arrived.
    QCOMPARE(v.a().schooljaar(), Schooljaar{2025});
    // The reading runs through the event loop; QTRY keeps it turning until the condition holds.
    // The hours are checked as well as the flag, since the flag could still be that of the old
    // year.
    QTRY_VERIFY(v.a().geladen() && !v.a().lesuren().isEmpty());
    // Then the year of today is loaded and the lesson of this moment chosen.
    QTRY_COMPARE(m.stand().geselecteerdeInschrijving, std::optional<QString>(u"I1"_s));
    // Day and school year are both those of the clock now, so there is no reason left for the
    // notice that leads back to today.
    QCOMPARE(m.tijdmeldingsoort(), std::nullopt);
}

// The same switch as in the previous test, but the teacher leaves the day view while the reading
// is under way. The lesson that would be chosen afterwards must then be dropped, as the
// destination it was meant for is gone.
void HoofdSchermModelTest::naarVandaagKiestNietsZonderBestemming() {
    Vaste v;
    v.o.klok.zet(om(2026, 3, 18, 14, 10));
    v.a().zetSchooljaar(Schooljaar{2023});
    v.o.g->lesuren = {uur(u"U1"_s, Weekdag::woensdag, 840, 50)};
    v.o.g->anderJaar[Schooljaar{2025}] = {ingeschreven(u"I1"_s, u"L1"_s, {u"U1"_s})};
    auto [poort, bron] = Asyncstroom<int>::maak();
    // As long as the stream is open the reads hang, which makes the order certain: first the other
    // destination, then the answer. Without the gate the loading might finish before the
    // destination changes.
    v.o.g->poort = poort; // the reads of the new year wait
    Model& m = v.maak(Z::alleLeerlingen);
    m.zetKeuze(Z::vandaag);
    QCOMPARE(m.stand().geselecteerdeInschrijving, std::nullopt);
    // Must come before the gate opens; this is the change the deferred choice has to notice.
    m.zetKeuze(std::nullopt);
    bron.sluit();
    QTRY_VERIFY(v.a().geladen() && !v.a().lesuren().isEmpty());
    // That something does not happen cannot be awaited. These 20 milliseconds give a late choice
    // the chance to appear before it is checked that there is none.
    QTest::qWait(20);
    QCOMPARE(m.stand().geselecteerdeInschrijving, std::nullopt);
}

// Today's day and month are carried over to the school year on screen. Year 2023 runs from autumn
// 2023 to summer 2024, so 15 March becomes 15 March 2024 and 15 October becomes 15 October 2023.
void HoofdSchermModelTest::dagOmTeTonenEnSchooljaarwissel_data() {
    QTest::addColumn<QDateTime>("nu");
    QTest::addColumn<qint64>("jaar");
    QTest::addColumn<QDate>("dag");
    QTest::newRow("maart, jaar 2023") << om(2026, 3, 15, 12) << qint64(2023) << QDate(2024, 3, 15);
    QTest::newRow("oktober, jaar 2023") << om(2025, 10, 15, 12) << qint64(2023) << QDate(2023, 10, 15);
    QTest::newRow("lopend jaar") << om(2025, 10, 15, 12) << qint64(2025) << QDate(2025, 10, 15);
    // February of school year 2021 lies in 2022, which has no 29th. The day cannot be carried
    // over, and today itself is given back unchanged, although it lies outside that school year.
    QTest::newRow("29 februari in een jaar zonder")
        << om(2024, 2, 29, 12) << qint64(2021) << QDate(2024, 2, 29);
}

void HoofdSchermModelTest::dagOmTeTonenEnSchooljaarwissel() {
    QFETCH(QDateTime, nu);
    QFETCH(qint64, jaar);
    QFETCH(QDate, dag);
    Vaste v;
    v.o.klok.zet(nu);
    v.a().zetSchooljaar(Schooljaar{jaar});
    Model& m = v.maak(Z::alleLessen);
    QCOMPARE(brussel().dag(m.dagOmTeTonen()), dag);

    // Today 10 October 2025, the day view on 15 March 2025.
    Vaste w;
    w.o.klok.zet(om(2025, 10, 10, 12));
    Model& n = w.maak(Z::alleLessen);
    // 15 March 2025 belongs to school year 2024. The change to 2024 therefore keeps the day. The
    // change to 2023 puts it outside the year, so it becomes today's day within that year, 10
    // October 2023. Back in 2025 that is outside again, and the result is today, with the time of
    // the clock.
    n.wijzig([](Model::Stand& s) { s.datum = om(2025, 3, 15, 12); });
    w.a().zetSchooljaar(Schooljaar{2024});
    QCOMPARE(n.stand().datum, om(2025, 3, 15, 12));
    w.a().zetSchooljaar(Schooljaar{2023});
    QCOMPARE(brussel().dag(n.stand().datum), QDate(2023, 10, 10));
    w.a().zetSchooljaar(Schooljaar{2025});
    QCOMPARE(n.stand().datum, om(2025, 10, 10, 12));
}

// What the third column shows for a destination and a selection. `opzet` runs once the model
// exists and can change both store and state. The key tells the window whether it is looking at
// the same record or another one; a placeholder has an empty key and a text instead.
void HoofdSchermModelTest::detail_data() {
    QTest::addColumn<std::optional<Zijbalkkeuze>>("keuze");
    QTest::addColumn<Opzet>("opzet");
    QTest::addColumn<Kolomsoort>("soort");
    QTest::addColumn<QString>("sleutel");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("lesOpen");
    const auto niets = [](Vaste&) {};
    // Wraps a change of the state as a step for the table. The changes capture their ids by value,
    // since the step runs long after this function has returned and its local variables are gone.
    const auto kies = [](auto wijziging) {
        return Opzet([wijziging](Vaste& v) { v.model->wijzig(wijziging); });
    };
    const auto lesuren = [&](QSet<QString> ids) {
        return kies([ids](Model::Stand& s) { s.geselecteerdeLesuren = ids; });
    };
    const auto les = [&](QString id) { return kies([id](Model::Stand& s) { s.geselecteerdeLes = id; }); };
    const auto dag = [&](QString id) {
        return kies([id](Model::Stand& s) { s.geselecteerdeInschrijving = id; });
    };
    const auto leerlingen = [&](QSet<QString> ids) {
        return kies([ids](Model::Stand& s) { s.geselecteerdeLeerlingen = ids; });
    };
    const auto ontbrekend = [&](std::optional<OntbrekendeLes> o) {
        return kies([o](Model::Stand& s) { s.geselecteerdeOntbrekende = o; });
    };
    // The text names the day shown, so it leans on the clock of Vaste, which stands on Wednesday
    // 15 October.
    const QString geenLes = u" heeft geen les op woensdag 15 oktober.\nKies een les in de lijst."_s;
    using S = Kolomsoort;
    const auto k = [](Z z) { return std::optional<Z>(z); };

    QTest::newRow("instellingen") << k(Z::instellingen) << Opzet(niets) << S::instellingenpagina
                                  << u"schooljaar"_s << QString() << false;
    QTest::newRow("weekrooster") << k(Z::weekrooster) << Opzet(niets) << S::weekrooster << QString()
                                 << QString() << false;
    QTest::newRow("twee lesmomenten") << k(Z::lesmomenten) << lesuren({u"U1"_s, u"U2"_s})
                                      << S::lesmomentselectie << QString() << QString() << false;
    QTest::newRow("een lesmoment") << k(Z::lesmomenten) << lesuren({u"U1"_s}) << S::lesmomentfiche << u"U1"_s
                                   << QString() << false;
    // U8 is in no list. A selection can outlive the record it names, for instance after a
    // deletion, and the column then falls back to its placeholder.
    QTest::newRow("gewist lesmoment") << k(Z::lesmomenten) << lesuren({u"U8"_s}) << S::placeholder
                                      << QString() << u"Kies een lesmoment om het te bekijken."_s << false;
    QTest::newRow("groepsles in alle lessen")
        << k(Z::alleLessen) << les(u"groep-U2_20251013"_s) << S::groepslesblad << u"groep-U2_20251013"_s
        << QString() << true;
    QTest::newRow("les in alle lessen")
        << k(Z::alleLessen) << les(u"I1_20251013"_s) << S::lesblad << u"I1_20251013"_s << QString() << true;
    // The lesson is still stored, but the hour of its group is gone, so there is nothing to build
    // the group sheet from. lesOpen() is true all the same: it goes by the selection on all
    // lessons, not by what the column manages to show.
    QTest::newRow("groepsles van gewist uur") << k(Z::alleLessen) << Opzet([](Vaste& v) {
        v.a().verwijderLesuur(u"U2"_s);
        v.model->wijzig([](Model::Stand& s) { s.geselecteerdeLes = u"groep-U2_20251013"_s; });
    }) << S::placeholder << QString() << u"Kies een les in de lijst."_s
                                              << true;
    // A missing lesson made from an hour concerns the whole group, one made from an enrolment a
    // single pupil. Neither is stored; the key is the id the lesson would get, here hour U3 on
    // Monday 13 October.
    QTest::newRow("ontbrekende groepsles")
        << k(Z::lesNietIngevuld)
        << ontbrekend(OntbrekendeLes(uur(u"U3"_s, Weekdag::maandag, 900, 60), om(2025, 10, 13, 15)))
        << S::groepslesblad << u"groep-U3_20251013"_s << QString() << true;
    // Friday 10 October is a day of Carl's hour U4 for which no lesson was stored; the key
    // combines his enrolment with that day.
    QTest::newRow("ontbrekende les") << k(Z::lesNietIngevuld)
                                     << ontbrekend(OntbrekendeLes(ingeschreven(u"I3"_s, u"L3"_s, {u"U4"_s}),
                                                                  om(2025, 10, 10, 15)))
                                     << S::lesblad << u"I3_20251010"_s << QString() << true;
    QTest::newRow("geen ontbrekende") << k(Z::lesNietIngevuld) << Opzet(niets) << S::placeholder << QString()
                                      << u"Kies een les in de lijst."_s << false;
    // On the day view the key is made of the hour or the enrolment and the day with dashes, not of
    // a lesson id. It is therefore known before there is a lesson, and changes when the day does.
    QTest::newRow("groep met les vandaag")
        << k(Z::vandaag) << dag(u"groep-U2"_s) << S::groepslesblad << u"U2-2025-10-15"_s << QString() << true;
    // U3 falls on Monday and the day shown is a Wednesday. The group exists, so the text can name
    // it, unlike in the next row, where the hour has been deleted and the general text appears.
    QTest::newRow("groep zonder les vandaag")
        << k(Z::vandaag) << dag(u"groep-U3"_s) << S::placeholder << QString() << u"Duo"_s + geenLes << false;
    QTest::newRow("groep van gewist uur") << k(Z::vandaag) << Opzet([](Vaste& v) {
        v.a().verwijderLesuur(u"U3"_s);
        v.model->wijzig([](Model::Stand& s) { s.geselecteerdeInschrijving = u"groep-U3"_s; });
    }) << S::placeholder << QString() << u"Kies een leerling om de les te bekijken."_s
                                          << false;
    QTest::newRow("les vandaag") << k(Z::vandaag) << dag(u"I1"_s) << S::lesblad << u"I1-2025-10-15"_s
                                 << QString() << true;
    QTest::newRow("geen les vandaag") << k(Z::vandaag) << dag(u"I3"_s) << S::placeholder << QString()
                                      << u"Carl Dierckx"_s + geenLes << false;
    // Keeps the first two pupils, so Carl disappears while his enrolment I3 remains. Without a
    // pupil there is no name, and the text uses a general indication.
    QTest::newRow("leerling gewist") << k(Z::vandaag) << Opzet([](Vaste& v) {
        v.a().zetLeerlingen(v.a().leerlingen().mid(0, 2));
        v.model->wijzig([](Model::Stand& s) { s.geselecteerdeInschrijving = u"I3"_s; });
    }) << S::placeholder << QString() << u"Deze leerling"_s + geenLes
                                     << false;
    // Here the pupil does exist, but both names are empty. That gives another text than a pupil
    // who cannot be found.
    QTest::newRow("naamloze leerling") << k(Z::vandaag) << Opzet([](Vaste& v) {
        v.a().zetLeerlingen({leerling(u"L3"_s, u"A1"_s, {}, {})});
        v.model->wijzig([](Model::Stand& s) { s.geselecteerdeInschrijving = u"I3"_s; });
    }) << S::placeholder << QString() << u"Naamloze leerling"_s + geenLes
                                       << false;
    QTest::newRow("niets gekozen, geen bestemming")
        << std::optional<Z>() << Opzet(niets) << S::placeholder << QString()
        << u"Kies een leerling om de les te bekijken."_s << false;
    QTest::newRow("twee leerlingen") << k(Z::alleLeerlingen) << leerlingen({u"L1"_s, u"L2"_s})
                                     << S::leerlingselectie << QString() << QString() << false;
    QTest::newRow("een leerling") << k(Z::onvolledigeLeerlingen) << leerlingen({u"L1"_s}) << S::leerlingfiche
                                  << u"L1"_s << QString() << false;
    QTest::newRow("gewiste leerling")
        << k(Z::gearchiveerdeLeerlingen) << leerlingen({u"L8"_s}) << S::placeholder << QString()
        << u"Kies een leerling om de fiche te bekijken."_s << false;
}

void HoofdSchermModelTest::detail() {
    QFETCH(std::optional<Zijbalkkeuze>, keuze);
    QFETCH(Opzet, opzet);
    QFETCH(Kolomsoort, soort);
    QFETCH(QString, sleutel);
    QFETCH(QString, tekst);
    QFETCH(bool, lesOpen);
    Vaste v;
    v.maak(keuze);
    v.model->zetKeuze(keuze);
    // Runs after zetKeuze(), because a change of destination clears selections. In the opposite
    // order several rows would lose what they had just chosen.
    opzet(v);
    const Model::Kolom kolom = v.model->detail();
    QCOMPARE(kolom.soort, soort);
    QCOMPARE(kolom.sleutel, sleutel);
    QCOMPARE(kolom.tekst, tekst);
    QCOMPARE(v.model->lesOpen(), lesOpen);
    // A sheet starts from the stored lesson, or a new one that is not stored.
    if (soort == Kolomsoort::lesblad || soort == Kolomsoort::groepslesblad)
        QVERIFY(kolom.les.has_value());
    // A sheet for a day without a lesson gets a new one in memory. The stock stays at the two of
    // Vaste: looking must not store anything.
    QCOMPARE(v.a().lessen().size(), 2);
}

// One row per sidebar destination, made by walking through the values from 0 up to `aantal`. A
// destination added to the enumeration thus gets a row by itself, and expects no button until it
// is put in the set.
void HoofdSchermModelTest::hulpknopPerKeuze_data() {
    QTest::addColumn<std::optional<Zijbalkkeuze>>("keuze");
    QTest::addColumn<bool>("zichtbaar");
    const QSet<Z> met{
        Z::vandaag,        Z::alleLessen,        Z::lessentabel, Z::bibliotheek, Z::bibliotheekFavorieten,
        Z::eigenMateriaal, Z::leerlingmateriaal, Z::instellingen};
    for (int i = 0; i < Zijbalkkeuzes::aantal; ++i) {
        const auto z = Z(i);
        QTest::newRow(qPrintable(Zijbalkkeuzes::ruweWaarde(z))) << std::optional<Z>(z) << met.contains(z);
    }
    QTest::newRow("geen keuze") << std::optional<Z>() << true;
}

// The floating button and the room kept for it, per area; a lesson sheet filling the detail hides both.
void HoofdSchermModelTest::hulpknopPerKeuze() {
    // Button and reserved room must agree: 50 when the button shows, 0 when it does not. Otherwise
    // the button would cover content, or an empty strip would remain.
    QFETCH(std::optional<Zijbalkkeuze>, keuze);
    QFETCH(bool, zichtbaar);
    Vaste v;
    v.maak(keuze);
    v.model->zetKeuze(keuze);
    QCOMPARE(v.model->hulpknopZichtbaar(), zichtbaar);
    QCOMPARE(v.model->ruimteVoorHulpknop(), zichtbaar ? 50 : 0);
    if (keuze == Z::alleLessen) {
        v.model->wijzig([](Model::Stand& s) { s.geselecteerdeLes = u"I1_20251013"_s; });
        QVERIFY(v.model->lesOpen());
        QVERIFY(!v.model->hulpknopZichtbaar());
        QCOMPARE(v.model->ruimteVoorHulpknop(), 0);
    }
}

// The key of the sheet must follow the calendar day of the lesson. A key by UTC would be one day
// behind here and would point at the sheet of the 14th.
void HoofdSchermModelTest::lessleutelVolgtDeDagInBrussel() {
    Vaste v;
    Model& m = v.maak();
    // Half past midnight in Brussels is still the evening before in UTC.
    m.wijzig([](Model::Stand& s) {
        s.datum = om(2025, 10, 15, 0, 30);
        s.geselecteerdeInschrijving = u"I1"_s;
    });
    // In October Brussels is still two hours ahead of UTC, so 00:30 on the 15th is 22:30 UTC on
    // the 14th. Both the key and the id of the new lesson must name the 15th.
    const Model::Kolom kolom = m.detail();
    QCOMPARE(kolom.sleutel, u"I1-2025-10-15"_s);
    QCOMPARE(kolom.les->id, u"I1_20251015"_s);
    // A new lesson carries over the content of the last one and is not stored.
    QCOMPARE(kolom.les->lesinhoud, u"Toonladders"_s);

    // Another day through the sheet: a new key; the same day again: the same key.
    m.naarDag(om(2025, 10, 22, 10));
    QCOMPARE(m.detail().sleutel, u"I1-2025-10-22"_s);
    // The window is still on the 15th at 00:30 and the sheet asks for the 15th at 23:00. The
    // comparison is by day, so no separate lesson date is kept and the key returns to its first
    // value.
    m.naarDag(om(2025, 10, 15, 23));
    QCOMPARE(m.stand().lesdatum, std::nullopt);
    QCOMPARE(m.detail().sleutel, u"I1-2025-10-15"_s);
}

// Previous and next follow the order in which the list shows the pupils. At both ends it stops
// without wrapping round, and a pupil who is not in the list has no neighbours.
void HoofdSchermModelTest::buurInDeLeerlingvolgorde_data() {
    QTest::addColumn<QString>("getoond");
    QTest::addColumn<qint64>("stap");
    QTest::addColumn<std::optional<QString>>("buur");
    QTest::newRow("volgende") << u"L1"_s << qint64(1) << std::optional<QString>(u"L2"_s);
    QTest::newRow("vorige") << u"L3"_s << qint64(-1) << std::optional<QString>(u"L2"_s);
    QTest::newRow("voor de eerste") << u"L1"_s << qint64(-1) << std::optional<QString>();
    QTest::newRow("na de laatste") << u"L3"_s << qint64(1) << std::optional<QString>();
    QTest::newRow("niet in de lijst") << u"L9"_s << qint64(1) << std::optional<QString>();
}

void HoofdSchermModelTest::buurInDeLeerlingvolgorde() {
    QFETCH(QString, getoond);
    QFETCH(qint64, stap);
    QFETCH(std::optional<QString>, buur);
    Vaste v;
    Model& m = v.maak(Z::alleLeerlingen);
    m.wijzig([getoond](Model::Stand& s) {
        s.leerlingvolgorde = {u"L1"_s, u"L2"_s, u"L3"_s};
        s.geselecteerdeLeerlingen = {getoond};
    });
    QCOMPARE(m.buur(stap), buur);
}

// Which titles the two toolbar items hold per destination, with one academy, a loaded store and
// nothing selected. Other amounts of academies change buttons into menus or switch them off;
// werkbalkNaarAantalAcademies covers that.
void HoofdSchermModelTest::werkbalkPerGroep_data() {
    QTest::addColumn<std::optional<Zijbalkkeuze>>("keuze");
    QTest::addColumn<std::optional<Instelling>>("pagina");
    QTest::addColumn<QStringList>("eerste");
    QTest::addColumn<QStringList>("tweede");
    const auto k = [](Z z) { return std::optional<Z>(z); };
    const std::optional<Instelling> geen;
    const QStringList dag{u"Alle lessen mailen"_s, u"<leswijziging>"_s, u"Eenmalige les"_s};
    QTest::newRow("geen bestemming") << std::optional<Z>() << geen << dag << QStringList();
    QTest::newRow("vandaag") << k(Z::vandaag) << geen << dag << QStringList();
    QTest::newRow("alleLessen") << k(Z::alleLessen) << geen << QStringList{u"Eenmalige les"_s}
                                << QStringList{u"Samenvatting…"_s, u"Exporteren…"_s};
    QTest::newRow("lessentabel") << k(Z::lessentabel) << geen << QStringList{u"Eenmalige les"_s}
                                 << QStringList{u"Samenvatting…"_s, u"Exporteren…"_s};
    QTest::newRow("lesNietIngevuld") << k(Z::lesNietIngevuld) << geen << QStringList{u"Eenmalige les"_s}
                                     << QStringList{u"Nieuwe leerling"_s};
    QTest::newRow("leswijzigingen") << k(Z::leswijzigingen) << geen
                                    << QStringList{u"<leswijziging>"_s, u"Eenmalige les"_s} << QStringList();
    QTest::newRow("alleLeerlingen") << k(Z::alleLeerlingen) << geen << QStringList{u"Nieuwe leerling"_s}
                                    << QStringList{u"Meer"_s};
    QTest::newRow("leerlingentabel") << k(Z::leerlingentabel) << geen
                                     << QStringList{u"Bewerken…"_s, u"Nieuwe leerling"_s}
                                     << QStringList{u"Meer"_s};
    QTest::newRow("weekrooster") << k(Z::weekrooster) << geen << QStringList{u"Nieuw lesmoment"_s}
                                 << QStringList{u"Voorlopig lesrooster"_s};
    QTest::newRow("activiteiten") << k(Z::activiteiten) << geen << QStringList{u"Toevoegen"_s}
                                  << QStringList{u"Mailen…"_s, u"Agenda's"_s};
    QTest::newRow("toonmomenten") << k(Z::toonmomenten) << geen << QStringList{u"Toevoegen"_s}
                                  << QStringList{u"Mailen…"_s};
    QTest::newRow("academies") << k(Z::instellingen) << std::optional(Instelling::academies)
                               << QStringList{u"Academie toevoegen"_s}
                               << QStringList{u"Vestiging toevoegen"_s, u"Vakken kiezen"_s};
    QTest::newRow("ouderportaal") << k(Z::instellingen) << std::optional(Instelling::ouderportaal)
                                  << QStringList{u"Toon ouderportaal…"_s} << QStringList{u"Toegang geven"_s};
    QTest::newRow("schooljaar") << k(Z::instellingen) << std::optional(Instelling::schooljaar)
                                << QStringList() << QStringList();
    QTest::newRow("geen pagina") << k(Z::instellingen) << geen << QStringList() << QStringList();
    QTest::newRow("bibliotheek") << k(Z::bibliotheek) << geen << QStringList() << QStringList();
}

void HoofdSchermModelTest::werkbalkPerGroep() {
    QFETCH(std::optional<Zijbalkkeuze>, keuze);
    QFETCH(std::optional<Instelling>, pagina);
    QFETCH(QStringList, eerste);
    QFETCH(QStringList, tweede);
    Vaste v;
    Model& m = v.maak(keuze);
    m.zetKeuze(keuze);
    // Set after the destination, so that the page of the row is the one that counts. The rows
    // outside the settings pass none.
    m.wijzig([pagina](Model::Stand& s) { s.geselecteerdeInstelling = pagina; });
    QCOMPARE(titels(m.eersteWerkbalkitem()), eerste);
    QCOMPARE(titels(m.tweedeWerkbalkitem()), tweede);
    // A plain button must explain itself in its help text; adding an academy is the exception.
    // Menus and the lesson-change button are not held to this rule.
    for (const Model::Werkbalkknop& knop : m.eersteWerkbalkitem() + m.tweedeWerkbalkitem())
        if (knop.vorm == Model::Werkbalkknop::Vorm::knop && knop.titel != u"Academie toevoegen"_s)
            QVERIFY2(!knop.hulp.isEmpty(), qPrintable(knop.titel));
}

// Before the first academy the lesson-change button is there but off, and says why.
void HoofdSchermModelTest::leswijzigingPasMetEenAcademie() {
    Vaste v;
    v.a().zetAcademies({});
    Model& m = v.maak(Z::vandaag);
    // Asks the model anew at each call. A button is a copy of how things stood when it was asked
    // for, so one kept from before would not show that an academy has been added.
    const auto knop = [&m] {
        for (const Model::Werkbalkknop& k : m.eersteWerkbalkitem())
            if (k.vorm == Model::Werkbalkknop::Vorm::leswijzigingknop)
                return std::optional(k);
        return std::optional<Model::Werkbalkknop>();
    };
    QVERIFY(knop());
    QVERIFY(!knop()->ingeschakeld);
    QCOMPARE(knop()->hulp, u"Maak eerst een academie aan."_s);
    v.a().zetAcademies({academie(u"A1"_s, u"Kunstacademie"_s)});
    QVERIFY(knop()->ingeschakeld);
    QCOMPARE(knop()->hulp, QString());
}

// The shown record gives the window its title, subtitle and one item after the second; only that
// record takes them away again.
void HoofdSchermModelTest::detailbijdrageVanDeFiche() {
    // The contribution is tied to the key of the column, here the pupil's id. It counts as long as
    // that key is on screen, which settles the overlap when one record makes way for the next.
    Vaste v;
    Model& m = v.maak(Z::alleLeerlingen);
    m.wijzig([](Model::Stand& s) { s.geselecteerdeLeerlingen = {u"L1"_s}; });
    QCOMPARE(m.detail().sleutel, u"L1"_s);
    const QString titel = m.titel();
    const QString ondertitel = m.ondertitel();
    const QStringList zonder = titels(m.tweedeWerkbalkitem());
    QSignalSpy gewijzigd(&m, &Model::gewijzigd);
    Model::Werkbalkknop knop;
    knop.titel = u"Lesuren en bibliotheek"_s;
    knop.symbool = u"sidebar.right"_s;
    knop.hulp = u"Toon de lesuren en de bibliotheek om ernaar te slepen"_s;
    const Model::Detailbijdrage ann{u"Ann Peeters"_s, u"Piano"_s, knop};
    m.zetDetailbijdrage(u"L1"_s, ann);
    QCOMPARE(gewijzigd.count(), 1);
    QCOMPARE(m.titel(), u"Ann Peeters"_s);
    QCOMPARE(m.ondertitel(), u"Piano"_s);
    QCOMPARE(titels(m.tweedeWerkbalkitem()), zonder + QStringList{u"Lesuren en bibliotheek"_s});
    // An equal contribution must not raise the signal: a record that reports again on each change
    // would otherwise keep the window redrawing.
    m.zetDetailbijdrage(u"L1"_s, ann);
    QCOMPARE(gewijzigd.count(), 1); // nothing new

    // The next pupil's record is built before the old one goes.
    m.wijzig([](Model::Stand& s) { s.geselecteerdeLeerlingen = {u"L2"_s}; });
    QCOMPARE(m.titel(), titel);
    QCOMPARE(titels(m.tweedeWerkbalkitem()), zonder);
    // The new record reports first and the old one withdraws afterwards. The withdrawal carries
    // key L1 and must not touch what was set for L2; a model that simply cleared the contribution
    // would lose Bert's title here.
    m.zetDetailbijdrage(u"L2"_s, Model::Detailbijdrage{u"Bert Claes"_s, {}, std::nullopt});
    m.zetDetailbijdrage(u"L1"_s, std::nullopt);
    QCOMPARE(m.titel(), u"Bert Claes"_s);
    QCOMPARE(titels(m.tweedeWerkbalkitem()), zonder);
    m.zetDetailbijdrage(u"L2"_s, std::nullopt);
    QCOMPARE(m.titel(), titel);
    QCOMPARE(m.ondertitel(), ondertitel);
}

void HoofdSchermModelTest::werkbalkNaarAantalAcademies_data() {
    QTest::addColumn<int>("aantal");
    QTest::newRow("geen") << 0;
    QTest::newRow("een") << 1;
    QTest::newRow("twee") << 2;
}

// Actions that need an academy have three forms: off without one, a direct button with one, and a
// menu from two on, with a choice per academy.
void HoofdSchermModelTest::werkbalkNaarAantalAcademies() {
    QFETCH(int, aantal);
    Vaste v;
    QList<Academie> academies{academie(u"A1"_s, u"Kunstacademie"_s), academie(u"A2"_s, u"Muziekschool"_s)};
    v.a().zetAcademies(academies.mid(0, aantal));
    Model& m = v.maak(Z::instellingen);
    m.wijzig([](Model::Stand& s) { s.geselecteerdeInstelling = Instelling::ouderportaal; });
    const Model::Werkbalkknop toegang = m.tweedeWerkbalkitem().first();
    if (aantal < 2) {
        QCOMPARE(toegang.vorm, Model::Werkbalkknop::Vorm::knop);
        QCOMPARE(toegang.ingeschakeld, aantal == 1);
        // Called in the row without academies too, where the button is off. The action must then
        // leave the state alone instead of reaching for a first academy that does not exist.
        toegang.actie();
        QCOMPARE(m.stand().portaaltoegangVoor, aantal ? std::optional<QString>(u"A1"_s) : std::nullopt);
    } else {
        QCOMPARE(toegang.vorm, Model::Werkbalkknop::Vorm::menu);
        QCOMPARE(toegang.keuzes.size(), 2);
        QCOMPARE(toegang.keuzes.at(1).titel, u"Muziekschool"_s);
        // The second choice must carry the id of its own academy, A2, and not that of the first or
        // the last one chosen.
        toegang.keuzes.at(1).actie();
        QCOMPARE(m.stand().portaaltoegangVoor, std::optional<QString>(u"A2"_s));
    }
    m.wijzig([](Model::Stand& s) { s.geselecteerdeInstelling = Instelling::academies; });
    const Model::Werkbalkknop vakken = m.tweedeWerkbalkitem().at(1);
    QCOMPARE(vakken.vorm, aantal < 2 ? Model::Werkbalkknop::Vorm::knop : Model::Werkbalkknop::Vorm::menu);
    QCOMPARE(vakken.hulp, u"Vink de vakken aan die je geeft, uit de lijst met alle vakken muziek"_s);

    m.zetKeuze(Z::weekrooster);
    QCOMPARE(m.eersteWerkbalkitem().first().ingeschakeld, aantal > 0);
    m.zetKeuze(Z::vandaag);
    QCOMPARE(knopMet(m.eersteWerkbalkitem(), u"Eenmalige les"_s)->ingeschakeld, aantal > 0);
    m.zetKeuze(Z::alleLeerlingen);
    const Model::Werkbalkknop meer = m.tweedeWerkbalkitem().first();
    for (const Model::Menukeuze& keuze : meer.keuzes)
        QCOMPARE(keuze.ingeschakeld, aantal > 0);
    m.zetKeuze(Z::alleLessen); // never disabled, also without academies
    for (const Model::Werkbalkknop& knop : m.tweedeWerkbalkitem())
        QVERIFY(knop.ingeschakeld);
}

void HoofdSchermModelTest::werkbalkteksten() {
    Vaste v;
    Model& m = v.maak(Z::leerlingentabel);
    const auto bewerken = [&] { return m.eersteWerkbalkitem().first(); };
    QCOMPARE(bewerken().titel, u"Bewerken…"_s);
    QCOMPARE(bewerken().hulp, u"Selecteer eerst leerlingen in de tabel (Ctrl- of Shift-klik, of Ctrl+A)"_s);
    QVERIFY(!bewerken().ingeschakeld);
    // One selected pupil enables the button and changes its help text, but the title shows no
    // number yet; with twelve it does.
    m.wijzig([](Model::Stand& s) { s.tabelselectie = 1; });
    QCOMPARE(bewerken().titel, u"Bewerken…"_s);
    QCOMPARE(bewerken().hulp, u"Vak, leerjaar, doelgroep, richting of optie in één keer zetten"_s);
    m.wijzig([](Model::Stand& s) { s.tabelselectie = 12; });
    QCOMPARE(bewerken().titel, u"12 bewerken…"_s);
    bewerken().actie();
    QVERIFY(m.stand().tabelBewerken);

    // Answered requests to look at.
    m.zetKeuze(Z::lesmomenten);
    QCOMPARE(
        m.tweedeWerkbalkitem().first().hulp,
        u"Een voorlopig lesrooster maken: wanneer je leerlingen kunnen, en een voorstel van de app om ze te verdelen"_s);
    // An answered request counts as long as it has not been taken over. Of the two below, the copy
    // with `overgenomenOp` drops out, hence the (1) in the title. Two open ones then give the
    // plural in the help text.
    Lesmomentvraag vraag;
    vraag.schooljaar = Schooljaar{2025};
    vraag.antwoord = Lesmomentvraag::Antwoord{};
    Lesmomentvraag overgenomen = vraag;
    overgenomen.overgenomenOp = om(2025, 10, 1, 9);
    v.a().zetLesmomentvragen({vraag, overgenomen});
    QCOMPARE(m.tweedeWerkbalkitem().first().titel, u"Voorlopig lesrooster (1)"_s);
    QCOMPARE(m.tweedeWerkbalkitem().first().hulp,
             u"1 antwoord van leerlingen na te kijken — en daarna je leerlingen verdelen"_s);
    v.a().zetLesmomentvragen({vraag, vraag});
    QCOMPARE(m.tweedeWerkbalkitem().first().hulp,
             u"2 antwoorden van leerlingen na te kijken — en daarna je leerlingen verdelen"_s);

    // Mailing activities only in the running school year.
    m.zetKeuze(Z::toonmomenten);
    QVERIFY(m.tweedeWerkbalkitem().first().ingeschakeld);
    // The clock stays in October 2025, so 2024 is a past year. The year is put back afterwards
    // because the rest of the test works with the day of today.
    v.a().zetSchooljaar(Schooljaar{2024});
    QCOMPARE(m.tweedeWerkbalkitem().first().hulp,
             u"Activiteiten mailen kan alleen in het lopende schooljaar"_s);
    QVERIFY(!m.tweedeWerkbalkitem().first().ingeschakeld);
    v.a().zetSchooljaar(Schooljaar{2025});

    // The day's mail: enabled with something to mail, or while a mail is being sent.
    m.zetKeuze(Z::vandaag);
    const auto mailen = [&] { return *knopMet(m.eersteWerkbalkitem(), u"Alle lessen mailen"_s); };
    QVERIFY(!mailen().ingeschakeld);
    QCOMPARE(mailen().hulp, u"Er staat voor deze dag niets meer klaar om te mailen"_s);
    // The day view mails lessons with a message that have not been sent. The lessons of Vaste are
    // not of this day, so the button was off until this lesson of the 15th came with its text.
    Les vandaag = les(u"I1_20251015"_s, u"I1"_s);
    vandaag.datum = om(2025, 10, 15, 0);
    vandaag.mailbericht = u"Goed gewerkt"_s;
    v.a().zetLessen(v.a().lessen() + QList<Les>{vandaag});
    QVERIFY(mailen().ingeschakeld);
    QCOMPARE(mailen().hulp, u"Verstuur in één keer de mails van deze dag die nog niet vertrokken"_s);

    // Reopening the same day keeps a mail with failures; an unfailed one is made anew.
    mailen().actie();
    QVERIFY(m.stand().dagMailen);
    // Keeping the pointer also keeps the object alive. A new daily mail can therefore not get the
    // same address by chance, and the comparison below means something.
    const std::shared_ptr<Dagmail> eerste = m.stand().dagmail;
    m.bladGesloten(Model::Blad::Soort::dagmail);
    m.dagmailTonen();
    QVERIFY(m.stand().dagmail != eerste);
    const std::shared_ptr<Dagmail> tweede = m.stand().dagmail;
    // A mail with failures is kept on reopening, so the teacher finds again what went wrong. The
    // counts say none sent and one failed; on reopening this result is cleared, while the daily
    // mail itself stays the same object.
    tweede->zetFouten({{u"I1_20251015"_s, u"Geen adres"_s}});
    tweede->zetUitslag(Dagmail::Uitslag{0, 1});
    m.dagmailTonen();
    QCOMPARE(m.stand().dagmail, tweede);
    QVERIFY(!tweede->uitslag());
}

// The window hears the daily mail's run start and end, and no longer a daily mail it replaced.
void HoofdSchermModelTest::dagmailWordtGevolgd() {
    Vaste v;
    Model& m = v.maak(Z::vandaag);
    m.dagmailTonen();
    const std::shared_ptr<Dagmail> eerste = m.stand().dagmail;
    QSignalSpy gewijzigd(&m, &Model::gewijzigd);
    eerste->zetBezigMet(u"les"_s);
    QCOMPARE(gewijzigd.size(), 1);
    QCOMPARE(m.werkbalkmelding()->dagmail, eerste);
    eerste->zetBezigMet(std::nullopt);
    eerste->zetUitslag(Dagmail::Uitslag{1, 0, 0});
    // Start, end and result are reported separately: one signal for each of the three changes.
    QCOMPARE(gewijzigd.size(), 3);
    eerste->wisUitslag();
    m.bladGesloten(Model::Blad::Soort::dagmail);
    m.dagmailTonen();
    QVERIFY(m.stand().dagmail != eerste);
    gewijzigd.clear();
    // The replaced daily mail is still alive through `eerste` and could report a result later. The
    // model must have let go of it, otherwise the window would respond to a mail it no longer
    // shows.
    eerste->zetUitslag(Dagmail::Uitslag{2, 0, 0});
    QCOMPARE(gewijzigd.size(), 0);
    m.stand().dagmail->zetBezigMet(u"les"_s);
    QCOMPARE(m.werkbalkmelding()->dagmail, m.stand().dagmail);
    // The identity is the address of the daily mail in hexadecimal. Because the old one still
    // exists, the new one certainly has another, and the window can tell the two notices apart.
    QVERIFY(m.werkbalkmelding()->identiteit != QString::number(quintptr(eerste.get()), 16));
}

// First sets every source of a notice at once and then takes them away from the top. After each
// removal the next in rank must appear, so the order of the checks is the order of precedence;
// removing them in another order would prove nothing about it.
void HoofdSchermModelTest::meldingVolgtDeVoorrang() {
    using S = Model::Werkbalkmelding::Soort;
    Vaste v;
    Model& m = v.maak(Z::weekrooster);
    m.zetOpnameBezig(true);
    const auto verzending = [] { return std::make_shared<Mailverzending>(u"Les"_s, 1, std::nullopt); };
    const Administratie::Mailverzendingen verzendingen{verzending(), verzending()};
    v.a().zetMailverzendingen(verzendingen);
    v.a().zetOpladingen(
        {std::make_shared<Bestandsoplading>(u"W1"_s, u"Etude"_s, QStringList{u"etude.pdf"_s})});
    m.dagmailTonen();
    m.stand().dagmail->zetBezigMet(u"Ann"_s);
    v.a().zetKorteMelding(Kortemelding{u"K1"_s, u"Bewaard"_s});
    Ouderbericht bericht;
    bericht.id = u"B1"_s;
    v.a().zetNieuwOuderbericht(bericht);

    // Asks for the notice again at every call, since it is worked out from the state of that
    // moment. It expects that there is one; where none should be, the test looks at the optional
    // itself.
    const auto soort = [&] { return m.werkbalkmelding()->soort; };
    QCOMPARE(soort(), S::opname);
    m.zetOpnameBezig(false);
    QCOMPARE(soort(), S::dagmail);
    m.stand().dagmail->zetBezigMet(std::nullopt);
    QCOMPARE(soort(), S::verzending);
    QCOMPARE(m.werkbalkmelding()->identiteit, verzendingen.last()->id()); // the newest
    v.a().zetMailverzendingen({});
    QCOMPARE(soort(), S::oplading);
    v.a().zetOpladingen({});
    QCOMPARE(soort(), S::korteMelding);
    QCOMPARE(m.werkbalkmelding()->identiteit, u"K1"_s);
    v.a().zetKorteMelding(std::nullopt);
    QCOMPARE(soort(), S::ouderbericht);
    v.a().zetNieuwOuderbericht(std::nullopt);
    // On the lesson moments of this year: the offer of the next year.
    QCOMPARE(soort(), S::volgendJaar);
    QCOMPARE(m.werkbalkmelding()->wat, u"de lesmomenten"_s);

    // Another day on the day view: the time notice, whose button returns to now.
    m.zetKeuze(Z::vandaag);
    QVERIFY(!m.werkbalkmelding());
    m.wijzig([](Model::Stand& s) { s.datum = om(2025, 10, 14, 12); });
    QCOMPARE(soort(), S::tijd);
    m.werkbalkmelding()->actie();
    // The clock of the test stands still, so the day after the action is equal to it to the
    // millisecond.
    QCOMPARE(m.stand().datum, v.o.klok.nu());
    QVERIFY(!m.werkbalkmelding());

    // A lesson of another day chosen on all lessons: the notice brings the window to today.
    m.zetKeuze(Z::alleLessen);
    m.wijzig([](Model::Stand& s) { s.geselecteerdeLes = u"I1_20251013"_s; });
    QCOMPARE(soort(), S::tijd);
    m.werkbalkmelding()->actie();
    QCOMPARE(m.stand().keuze, std::optional<Z>(Z::vandaag));

    // One pupil with an enrolment next year; two pupils give nothing.
    v.a().zetInschrijvingen(v.a().inschrijvingen() +
                            QList<Inschrijving>{ingeschreven(u"I7"_s, u"L1"_s, {}, 2026)});
    m.zetKeuze(Z::alleLeerlingen);
    m.wijzig([](Model::Stand& s) { s.geselecteerdeLeerlingen = {u"L1"_s, u"L2"_s}; });
    QVERIFY(!m.werkbalkmelding());
    m.wijzig([](Model::Stand& s) { s.geselecteerdeLeerlingen = {u"L1"_s}; });
    QCOMPARE(soort(), S::volgendJaar);
    QCOMPARE(m.werkbalkmelding()->wat, u"de fiche"_s);
    m.werkbalkmelding()->actie();
    QCOMPARE(m.stand().gekozenJaar, std::optional<Schooljaar>(Schooljaar{2026}));

    // Another school year on screen outranks the day.
    v.a().zetNevenrooster(Roosterjaar{Schooljaar{2024}, {}, {}});
    QCOMPARE(soort(), S::tijd);
    QCOMPARE(m.werkbalkmelding()->tijd->soort, Model::Tijdmelding::Soort::schooljaar);
}

// A screen that takes the request as soon as the window tells of it acts once per request, also when
// the same request comes twice in a row.
void HoofdSchermModelTest::agendaverzoekWordtEenmaalGenomen() {
    Vaste v;
    Model& m = v.maak(Z::activiteiten);
    QList<Agendaverzoek> genomen;
    connect(&m, &Model::gewijzigd, &m, [&] {
        if (const std::optional<Agendaverzoek> verzoek = m.neemAgendaverzoek())
            genomen.append(*verzoek);
    });
    const Agendaverzoek toonmoment{Agendaverzoek::Soort::nieuw, Activiteit::Soort::toonmoment};
    m.nieuwInAgenda(Z::activiteiten, toonmoment);
    // Equal to the previous request, which has been taken in the meantime. Because the field was
    // emptied, this counts as a new change and is reported again.
    m.nieuwInAgenda(Z::activiteiten, toonmoment);
    m.wijzig([](Model::Stand& s) { s.agendaverzoek = Agendaverzoek{Agendaverzoek::Soort::agendas, {}}; });
    // An unrelated change also raises the signal. By then the field is empty, so the list must
    // still hold three requests.
    m.naarVandaag();
    QCOMPARE(genomen, (QList<Agendaverzoek>{toonmoment, toonmoment, {Agendaverzoek::Soort::agendas, {}}}));
    QVERIFY(!m.stand().agendaverzoek);
    QVERIFY(!m.neemAgendaverzoek());
}

// The menu gets its actions as functions, and an empty function means that the item is not
// available. So the checks test whether a function is there, and only then call it.
void HoofdSchermModelTest::vensteracties() {
    Vaste v;
    v.a().zetAcademies({});
    Model& m = v.maak(Z::bibliotheek);
    Vensteracties a = m.vensteracties();
    QVERIFY(!a.nieuwLesmoment && !a.nieuweLosseLes && !a.importeren && !a.exporteren &&
            !a.activiteitenMailen);
    QVERIFY(a.nieuweLeerling && a.nieuweActiviteit && a.nieuwToonmoment && a.nieuweAcademie &&
            a.instellingen && a.mijnAccount && a.hulp && a.toon);
    QVERIFY(a.dicht.isEmpty()); // no area of the menu is closed

    // Taken from the set asked for earlier; the actions work on the model itself and not on a copy
    // of its state.
    a.nieuweActiviteit();
    QCOMPARE(m.stand().keuze, std::optional<Z>(Z::activiteiten));
    QCOMPARE(m.stand().agendaverzoek->activiteit, Activiteit::Soort::andere);
    m.vensteracties().nieuwToonmoment();
    QCOMPARE(m.stand().keuze, std::optional<Z>(Z::activiteiten));
    QCOMPARE(m.stand().agendaverzoek->activiteit, Activiteit::Soort::toonmoment);

    m.vensteracties().mijnAccount();
    QCOMPARE(m.stand().keuze, std::optional<Z>(Z::instellingen));
    QCOMPARE(m.stand().geselecteerdeInstelling, std::optional(Instelling::mijnAccount));
    QSignalSpy hulp(&m, &Model::hulpGevraagd);
    m.vensteracties().hulp();
    QCOMPARE(hulp.size(), 1);
    // Help is requested through the signal, so that the window decides where it appears; the state
    // must not open a help sheet besides.
    QVERIFY(!m.stand().hulp);

    v.a().zetAcademies({academie(u"A1"_s)});
    // Asked for again, because the earlier set still holds the empty functions from before there
    // was an academy.
    a = m.vensteracties();
    QVERIFY(a.nieuwLesmoment && a.nieuweLosseLes && a.importeren && a.exporteren && a.activiteitenMailen);
    v.a().zetSchooljaar(Schooljaar{2024});
    QVERIFY(!m.vensteracties().activiteitenMailen);
    v.a().zetSchooljaar(Schooljaar{2025});

    // Mailing the day's lessons: only on the day view, with rows or while a send runs.
    QVERIFY(!m.vensteracties().lessenMailen);
    m.vensteracties().toon(Z::vandaag);
    QVERIFY(!m.vensteracties().lessenMailen);
    m.dagmailTonen();
    // There is nothing to mail on this day, so the running send alone makes the item available. It
    // disappears on leaving the day view, although the send goes on.
    m.stand().dagmail->zetBezigMet(u"Ann"_s);
    QVERIFY(m.vensteracties().lessenMailen);
    m.zetKeuze(Z::alleLessen);
    QVERIFY(!m.vensteracties().lessenMailen);
}

// Both kinds of failure come through foutmelding(), but with other words. A failed reading gets an
// opening line of the model, a failed save is passed on as the store put it.
void HoofdSchermModelTest::laadfoutEnBewaarfout() {
    Vaste v;
    v.a().zetGeladen(false);
    v.o.g->lezenFaalt = true;
    Model& m = v.maak();
    wacht(m.start());
    // Also after a failed reading the store counts as loaded, so the window does not keep waiting
    // and can show the message.
    QVERIFY(v.a().geladen());
    QVERIFY(m.foutmelding()->startsWith(u"De gegevens konden niet geladen worden.\n"_s));
    // A failed load concerns all the data: it stays on another screen, until it is read.
    m.zetKeuze(Z::alleLeerlingen);
    QVERIFY(m.foutmelding());
    m.foutmeldingGelezen();
    QVERIFY(!m.foutmelding());

    // A failed save is announced in the store's own words, not as a failed load.
    Vaste w;
    w.o.g->schrijvenFaalt = true;
    Model& n = w.maak(Z::alleLessen);
    wacht(n.maakAcademie(u"Nieuwe school"_s));
    QVERIFY(w.a().laadfout());
    QCOMPARE(n.foutmelding(), w.a().laadfout());
    QVERIFY(n.foutmelding()->startsWith(u"De academie kon niet aangemaakt worden: "_s));
    // After a failure the window stays where it was. Switching to the settings is a result of
    // success, as the second attempt shows, where the new academy is chosen as well.
    QCOMPARE(n.stand().keuze, std::optional<Z>(Z::alleLessen));

    w.o.g->schrijvenFaalt = false;
    wacht(n.maakAcademie(u"Nieuwe school"_s));
    QCOMPARE(n.stand().keuze, std::optional<Z>(Z::instellingen));
    QCOMPARE(n.stand().geselecteerdeInstelling, std::optional(Instelling::academies));
    QCOMPARE(w.a().gekozenAcademie(), std::optional<QString>(w.a().academies().last().id));
}

void HoofdSchermModelTest::hulpbestemming() {
    using H = Hulpbestemming::Soort;
    Vaste v;
    Model& m = v.maak(Z::bibliotheek);
    m.naarHulpbestemming({H::instellingen, Hulpinstelling::academies});
    QCOMPARE(m.stand().keuze, std::optional<Z>(Z::instellingen));
    QCOMPARE(m.stand().geselecteerdeInstelling, std::optional(Instelling::academies));
    QCOMPARE(m.werkbalkgroep(), Model::Werkbalkgroep::academies);
    m.naarHulpbestemming({H::instellingen, Hulpinstelling::mijnAccount});
    QCOMPARE(m.stand().geselecteerdeInstelling, std::optional(Instelling::mijnAccount));
    m.naarHulpbestemming({H::gearchiveerdeLeerlingen});
    QCOMPARE(m.stand().keuze, std::optional<Z>(Z::gearchiveerdeLeerlingen));
    // The flags of the sheets pile up in this test, since nothing closes them. blad() gives one
    // sheet, by a fixed order and not by the latest request: at the end three are asked for, and
    // the sharing sheet comes first.
    m.naarHulpbestemming({H::lesroosterMailen});
    QVERIFY(m.stand().roostermailen);
    QCOMPARE(m.blad()->soort, Model::Blad::Soort::roostermail);
    m.naarHulpbestemming({H::nieuweLes});
    QVERIFY(m.stand().nieuweLosseLes);
    m.naarHulpbestemming({H::delen});
    QCOMPARE(m.blad()->soort, Model::Blad::Soort::delingen); // first in the order of the sheets
}

void HoofdSchermModelTest::archiefEenmaalBijGearchiveerd() {
    Vaste v;
    auto bewaarplaats = std::make_shared<Archiefbewaarplaats>(v.o.g);
    // Before the model is made, so that the reading of start() already goes through the counting
    // repository. It wraps the same fake data as before.
    v.a().zetBewaarplaats(bewaarplaats);
    Model& m = v.maak(Z::alleLeerlingen);
    wacht(m.start());
    QCOMPARE(bewaarplaats->gevraagd, 0);
    m.zetKeuze(Z::gearchiveerdeLeerlingen);
    // The archive is fetched in the background after the switch, so the test waits until the pupil
    // from it has arrived.
    QTRY_VERIFY(v.a().leerlingMetId(u"L9"_s).has_value());
    m.zetKeuze(Z::alleLeerlingen);
    m.zetKeuze(Z::gearchiveerdeLeerlingen);
    // Three occasions to fetch it again: going back to the archive, and starting once more while
    // it is open. The count must stay at one.
    wacht(m.start()); // the window comes on screen again
    QCOMPARE(bewaarplaats->gevraagd, 1);
}

// Opening the activities and becoming active ask for a refresh of the followed calendars; other
// changes, and staying on the activities, do not.
void HoofdSchermModelTest::agendasBijOpenenEnActiefWorden() {
    Vaste v;
    Agenda agenda;
    agenda.id = u"G1"_s;
    v.a().zetAgendas({agenda});
    Model& m = v.maak(Z::bibliotheek);
    QSignalSpy gevraagd(&v.a(), &Administratie::werktAgendasBijGewijzigd);
    // The recitals belong to the same area but do not ask for a refresh; the move from there to
    // the activities does, although it stays within the area.
    m.zetKeuze(Z::toonmomenten);
    QCOMPARE(gevraagd.size(), 0);
    m.zetKeuze(Z::activiteiten);
    QTRY_COMPARE(gevraagd.size(), 2); // running, then done
    // Without an account the refresh is refused: the moment is forgotten, not kept as a success.
    QCOMPARE(v.a().agendasGevraagdOp(), std::nullopt);
    m.wijzig([](Model::Stand& s) { s.uitgelichteActiviteit = u"X"_s; });
    QCOMPARE(gevraagd.size(), 2);
    // Two more signals for a second refresh, so four in all. The change on the activities in
    // between added none.
    m.toepassingActief();
    QTRY_COMPARE(gevraagd.size(), 4);
}

// Each row pairs an action with the trace it must leave in the state. The lambdas are converted to
// A and G explicitly, because the type of the value must match that of the column.
void HoofdSchermModelTest::startacties_data() {
    QTest::addColumn<std::function<void(const Startacties&)>>("actie");
    QTest::addColumn<std::function<bool(const Model::Stand&)>>("gedaan");
    using A = std::function<void(const Startacties&)>;
    using G = std::function<bool(const Model::Stand&)>;
    QTest::newRow("nieuweLeerling") << A([](const Startacties& a) { a.nieuweLeerling(); })
                                    << G([](const Model::Stand& s) { return s.nieuweLeerlingBlad; });
    QTest::newRow("importeren") << A([](const Startacties& a) { a.importeren(); })
                                << G([](const Model::Stand& s) { return s.importeren; });
    QTest::newRow("nieuwLesmoment") << A([](const Startacties& a) { a.nieuwLesmoment(); })
                                    << G([](const Model::Stand& s) { return s.nieuwLesmoment; });
    QTest::newRow("vakkenKiezen") << A([](const Startacties& a) { a.vakkenKiezen(u"A1"_s); })
                                  << G([](const Model::Stand& s) { return s.vakkenKiezenVoor == u"A1"_s; });
    // Two fields must change: the destination, and the preferred view that the lesson moments open
    // with next time.
    QTest::newRow("weekrooster") << A([](const Startacties& a) {
        a.weekrooster();
    }) << G([](const Model::Stand& s) {
        return s.keuze == Z::weekrooster && s.lesmomentweergave == Z::weekrooster;
    });
    QTest::newRow("voorlopigLesrooster") << A([](const Startacties& a) { a.voorlopigLesrooster(); })
                                         << G([](const Model::Stand& s) { return s.voorlopigLesrooster; });
    QTest::newRow("lesmomentenOpvragen") << A([](const Startacties& a) { a.lesmomentenOpvragen(); })
                                         << G([](const Model::Stand& s) { return s.lesmomentenOpvragen; });
    QTest::newRow("academies") << A([](const Startacties& a) {
        a.academies();
    }) << G([](const Model::Stand& s) {
        return s.keuze == Z::instellingen && s.geselecteerdeInstelling == Instelling::academies;
    });
    QTest::newRow("activiteiten") << A([](const Startacties& a) { a.activiteiten(); })
                                  << G([](const Model::Stand& s) { return s.keuze == Z::activiteiten; });
}

void HoofdSchermModelTest::startacties() {
    QFETCH(std::function<void(const Startacties&)>, actie);
    QFETCH(std::function<bool(const Model::Stand&)>, gedaan);
    Vaste v;
    Model& m = v.maak(Z::vandaag);
    const Startacties acties = m.startacties();
    actie(acties);
    QVERIFY(gedaan(m.stand()));
    // An action kept after its window closed does nothing.
    v.model.reset();
    actie(acties);
}

// The question about lesson moments comes after the sheet for a new pupil, never on top of it.
// nieuweLeerlingKlaar() notes the enrolment in `nogTeVragen`, and closing the sheet turns it into
// the question.
void HoofdSchermModelTest::vraagNaEenNieuweLeerling() {
    Vaste v;
    v.a().zetInschrijvingen(v.a().inschrijvingen() +
                            QList<Inschrijving>{ingeschreven(u"I8"_s, u"L2"_s, {}, 2026)});
    // Bert now has three enrolments: I2 and I4 for 2025 and I8 for 2026. The question must concern
    // the last, as its text confirms with 2026–2027.
    Model& m = v.maak(Z::vandaag);
    m.wijzig([](Model::Stand& s) { s.nieuweLeerlingBlad = true; });
    QCOMPARE(m.blad()->soort, Model::Blad::Soort::nieuweLeerling);
    m.nieuweLeerlingKlaar(u"L2"_s);
    QCOMPARE(m.stand().keuze, std::optional<Z>(Z::alleLeerlingen));
    QCOMPARE(m.stand().geselecteerdeLeerlingen, QSet<QString>{u"L2"_s});
    QCOMPARE(m.stand().nogTeVragen, std::optional<QString>(u"I8"_s)); // the newest school year
    m.bladGesloten(Model::Blad::Soort::nieuweLeerling);
    const Model::Blad vraag = *m.blad();
    QCOMPARE(vraag.soort, Model::Blad::Soort::lesmomentvraag);
    QCOMPARE(vraag.titel, u"Wil je de mogelijke lesmomenten van Bert ingeven?"_s);
    QCOMPARE(vraag.bericht,
             u"Duid aan wanneer Bert in 2026–2027 kan komen, en wat de voorkeur heeft. De app stelt "
             u"dan meteen een lesuur voor."_s);
    // Answering yes replaces the question by the chooser and passes the same enrolment on to it.
    m.geefLesmomentenIn();
    QCOMPARE(m.blad()->soort, Model::Blad::Soort::lesmomentkiezer);
    QCOMPARE(m.blad()->item, std::optional<QString>(u"I8"_s));

    // Closed without a new pupil: nothing is asked. An unknown enrolment falls back.
    m.bladGesloten(Model::Blad::Soort::lesmomentkiezer);
    m.wijzig([](Model::Stand& s) { s.nieuweLeerlingBlad = true; });
    // No pupil was reported as made this time, and the earlier note has been used up, so closing
    // leaves no sheet open.
    m.bladGesloten(Model::Blad::Soort::nieuweLeerling);
    QVERIFY(!m.blad());
    // An enrolment that is no longer there gives neither a name nor a school year; both texts then
    // fall back to general wording instead of showing gaps.
    m.wijzig([](Model::Stand& s) { s.vraagLesmomenten = u"weg"_s; });
    QCOMPARE(m.blad()->titel, u"Wil je de mogelijke lesmomenten van deze leerling ingeven?"_s);
    QVERIFY(m.blad()->bericht.contains(u"in dat schooljaar kan komen"_s));

    // The summary opens on the pupil of the lesson chosen on all lessons; the one-off lesson on the day
    // shown.
    m.bladGesloten(Model::Blad::Soort::lesmomentvraag);
    m.zetKeuze(Z::alleLessen);
    // The sheet finds the pupil by way of the lesson: I1_20251013 belongs to enrolment I1, and
    // that one to L1. No pupil is selected, as the change to all lessons has cleared that.
    m.wijzig([](Model::Stand& s) {
        s.geselecteerdeLes = u"I1_20251013"_s;
        s.samenvatting = true;
    });
    QCOMPARE(m.blad()->leerlingId, std::optional<QString>(u"L1"_s));
}

// Starts without a graphical application, so the model and everything it uses must manage without
// widgets. A dependency on them would make this test fail to run.
QTEST_GUILESS_MAIN(HoofdSchermModelTest)
#include "HoofdSchermModelTest.moc"
