// The activity sheet's rules: title and save button by kind, the start that carries the end along by
// whole days, the whole day, the lesson-free boxes per academy, the reminder, the own agenda, and the
// record it builds for a new activity and for a changed one.
#include "Kern/Opstelling.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Tarsendo/Agenda/ActiviteitenbladModel.h"

#include "Metatypen.h"
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

using M = ActiviteitenbladModel;
using S = Activiteit::Soort;

// Lets the kind travel as a QVariant, which the column "soort" of titelEnKnop_data needs. It
// stands at global scope, ahead of the table that uses it.
Q_DECLARE_METATYPE(Activiteit::Soort)

namespace {

// One calendar for both ways to a record: open hands it to the model, and eigenAgenda passes it to
// bouw directly.
const Kalender brussel = belgischeKalender();

// A moment on the Brussels clock, whatever the time zone of the machine that runs the test. The
// year comes last because nearly every call leaves it at 2025: om(9, 5, 19, 0, 2026) is 5
// September 2026 at 19:00.
QDateTime om(int maand, int dag, int uur, int minuut = 0, int jaar = 2025) {
    return QDateTime(QDate(jaar, maand, dag), QTime(uur, minuut), QTimeZone("Europe/Brussels"));
}
// Midnight in Brussels at the start of a day, the form in which whole days and reminders are
// expected in a saved record.
QDateTime dag(int maand, int dag) {
    return om(maand, dag, 0);
}

// Wednesday 15 October 2025 at noon, school year 2025; academies A1 and A2 unless said otherwise, and
// the own agenda "Koor" of A2 and "Thuis" of no academy.
struct Blad {
    Opstelling o;
    Administratie* a = nullptr;
    QList<Activiteit> bewaard;
    // Declared last and so destroyed first: the model holds the administration and a callback that
    // appends to bewaard, and both must still be there while it lives.
    std::unique_ptr<M> model;

    explicit Blad(int academies = 2) {
        a = &o.maak();
        a->zetSchooljaar(Schooljaar{2025});
        QList<Academie> lijst{academie(u"A1"_s, u"Muziek Noord"_s), academie(u"A2"_s, u"Beeld"_s)};
        // With 1 only A1 remains. The agenda "Koor" below goes on naming A2 even then.
        a->zetAcademies(lijst.mid(0, academies));
        Eigenagenda koor{u"E1"_s, u"Koor"_s, Eigenagenda::Kleur::groen, u"A2"_s};
        Eigenagenda thuis{u"E2"_s, u"Thuis"_s, Eigenagenda::Kleur::blauw, std::nullopt};
        a->zetEigenagendas({koor, thuis});
    }
    // Opens a sheet on the shared administration. A second call destroys the earlier model, so a
    // reference from a former open may no longer be used. For an existing record its own kind
    // counts, not the argument soort, as bestaandeWijzigen checks.
    M& open(std::optional<Activiteit> bestaande = std::nullopt, S soort = S::andere,
            bool voorToonmomenten = false) {
        // The callback stands in for the store: each saved record lands in bewaard. It captures
        // this, so a Blad must stay where it was made.
        model = std::make_unique<M>(
            *a, std::move(bestaande), soort, voorToonmomenten,
            [this](const Activiteit& r) { bewaard.append(r); }, brussel);
        return *model;
    }
    // Saves and hands back a copy of the record the callback received. QVERIFY cannot be used
    // here, as it returns without a value, so a refused save stops the whole program. A sheet
    // saves once, so call this once per open.
    Activiteit bewaar() {
        if (!model->bewaar())
            qFatal("niet bewaard");
        return bewaard.last();
    }
};

// A stored record to open for changing. The school year follows from the date, so the two agree
// from the start.
Activiteit bestaand(S soort, QDateTime datum) {
    Activiteit a;
    a.id = u"X1"_s;
    a.soort = soort;
    a.titel = u"Slotconcert"_s;
    a.datum = datum;
    a.schooljaar = Activiteit::schooljaarVan(datum);
    return a;
}

} // namespace

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row. Each test makes its own Blad, so nothing saved or chosen carries over to the next.
class ActiviteitenbladModelTest : public QObject {
    Q_OBJECT

private slots:
    void nieuwBlad();
    void titelEnKnop_data();
    void titelEnKnop();
    void startdatumNeemtHetEindeMee_data();
    void startdatumNeemtHetEindeMee();
    void heleDag();
    void eindeVoorBegin();
    void lesvrij_data();
    void lesvrij();
    void herinnering_data();
    void herinnering();
    void datumVolgt();
    void eigenAgenda();
    void bestaandeWijzigen_data();
    void bestaandeWijzigen();
    void wegeklikteHerinnering_data();
    void wegeklikteHerinnering();
    void anderSchooljaar();
};

// A new one starts today at 19:00, private, with the one academy or the academy in view.
void ActiviteitenbladModelTest::nieuwBlad() {
    Blad een(1);
    M& m = een.open(std::nullopt, S::toonmoment, true);
    QCOMPARE(m.velden().datum, om(10, 15, 19));
    // Nobody chose an academy here: with a single one the sheet fills it in itself, and further
    // down the field for it stays hidden.
    QCOMPARE(m.velden().academieId, std::optional(u"A1"_s));
    QVERIFY(m.velden().metProgramma);
    QVERIFY(!m.velden().notitieThuis);
    QCOMPARE(m.notitieregel(), std::optional(M::notitieAlleenVoorJou));
    m.zetNotitieThuis(true);
    QVERIFY(!m.notitieregel());
    QCOMPARE(naamOfStreep(m.soortkeuzes(), static_cast<int>(S::andere)), u"Andere"_s);
    QCOMPARE(m.soortkeuzes().size(), 3);
    QCOMPARE(m.soortkeuzes().first().naam, u"Toonmoment"_s);
    QVERIFY(!m.toontAcademie());

    Blad twee;
    // Set before the sheet opens, because a new activity takes over the academy in view as its
    // starting value.
    twee.a->zetGekozenAcademie(u"A2"_s);
    M& n = twee.open();
    QCOMPARE(n.velden().academieId, std::optional(u"A2"_s));
    QVERIFY(!n.velden().metProgramma);
    QVERIFY(n.toontAcademie() && n.toontAgenda() && n.toontProgramma() && !n.toontDatumVolgt());
    QCOMPARE(n.academiekeuzes().first().naam, u"Algemeen"_s);
    // One choice more than the two own agendas.
    QCOMPARE(n.agendakeuzes().size(), 3);
    n.zetTitel(u"Uitstap"_s);
    const Activiteit r = twee.bewaar();
    QCOMPARE(r.id.size(), 36);
    QVERIFY(!r.bron && !r.eigenTitel && !r.toonmomentId && r.uren.isEmpty() && !r.herinneringWeg);
    QVERIFY(!n.bewaar()); // once only
    // The refused second save must not reach the callback either, or the activity would be stored
    // twice.
    QCOMPARE(twee.bewaard.size(), 1);
}

// The column "kan" tells whether the sheet may be saved, and "regel" the hint under the title,
// where an empty optional means no hint at all. Only the kind "andere" needs a title: the row with
// spaces and tabs is refused, while a recital or technical test with a blank title may be saved.
void ActiviteitenbladModelTest::titelEnKnop_data() {
    QTest::addColumn<S>("soort");
    QTest::addColumn<bool>("wijzigen");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("bladtitel");
    QTest::addColumn<bool>("kan");
    QTest::addColumn<std::optional<QString>>("regel");

    const QString vinkAan =
        u"Vink aan voor een klasconcert of voorspeelavond: dan staat deze ook bij Toonmomenten."_s;
    QTest::newRow("andere met enkel spaties en tabs")
        << S::andere << false << u" \t "_s << u"Activiteit toevoegen"_s << false << std::optional(vinkAan);
    QTest::newRow("andere met titel") << S::andere << false << u" Klasconcert "_s << u"Activiteit toevoegen"_s
                                      << true << std::optional(vinkAan);
    QTest::newRow("toonmoment leeg") << S::toonmoment << false << QString() << u"Toonmoment toevoegen"_s
                                     << true
                                     << std::optional(
                                            u"Leeg laten mag: dan heet deze gewoon “Toonmoment”."_s);
    QTest::newRow("technische proef wijzigen")
        << S::technischeProef << true << u"\t"_s << u"Technische proef wijzigen"_s << true
        << std::optional(u"Leeg laten mag: dan heet deze gewoon “Technische proef”."_s);
    QTest::newRow("pianorepetitie") << S::pianorepetitie << true << QString() << u"Pianorepetitie wijzigen"_s
                                    << true << std::optional<QString>();
}

void ActiviteitenbladModelTest::titelEnKnop() {
    QFETCH(S, soort);
    QFETCH(bool, wijzigen);
    QFETCH(QString, titel);
    Blad b;
    M& m = b.open(wijzigen ? std::optional(bestaand(soort, om(11, 3, 19))) : std::nullopt, soort);
    m.zetTitel(titel);
    QTEST(m.bladtitel(), "bladtitel");
    QCOMPARE(m.knoptekst(), wijzigen ? u"Bewaar"_s : u"Voeg toe"_s);
    QTEST(m.kanBewaren(), "kan");
    QTEST(m.watregel(), "regel");
    // A piano rehearsal offers neither another kind nor an own agenda.
    QCOMPARE(m.toontSoort(), soort != S::pianorepetitie);
    QCOMPARE(m.toontAgenda(), soort != S::pianorepetitie);
    // A saved title loses the spaces and tabs around it: " Klasconcert " becomes "Klasconcert",
    // and a lone tab becomes an empty title. The other branch calls the model itself, since the
    // helper would end the program on a refusal.
    if (m.kanBewaren())
        QCOMPARE(b.bewaar().titel, Bijsnijden::tekens(titel, u" \t"));
    else
        QVERIFY(!m.bewaar() && b.bewaard.isEmpty());
}

// The end moves by whole calendar days and keeps its clock time. In the winter time row the start
// goes from 24 to 27 October, so the end goes from 24 to 27 October at 21:00; adding 72 hours
// would give 20:00.
void ActiviteitenbladModelTest::startdatumNeemtHetEindeMee_data() {
    QTest::addColumn<std::optional<QDateTime>>("einde");
    QTest::addColumn<QDateTime>("nieuw");
    QTest::addColumn<std::optional<QDateTime>>("verwacht");

    QTest::newRow("drie dagen later")
        << std::optional(om(10, 15, 21)) << om(10, 18, 19) << std::optional(om(10, 18, 21));
    // From 19:00 to 20:30 on the same day is a shift of zero days, so the end stays at 21:00.
    QTest::newRow("alleen de tijd") << std::optional(om(10, 15, 21)) << om(10, 15, 20, 30)
                                    << std::optional(om(10, 15, 21));
    // The clock time stays across the change to winter time (26 October).
    QTest::newRow("over de winteruur")
        << std::optional(om(10, 24, 21)) << om(10, 27, 19) << std::optional(om(10, 27, 21));
    QTest::newRow("geen einde") << std::optional<QDateTime>() << om(10, 20, 19) << std::optional<QDateTime>();
}

void ActiviteitenbladModelTest::startdatumNeemtHetEindeMee() {
    QFETCH(std::optional<QDateTime>, einde);
    QFETCH(QDateTime, nieuw);
    Blad b;
    M& m = b.open();
    // The old start is put on the day of the old end, and before the end is set: with an end
    // already there, this call would move it as well.
    m.zetDatum(einde && einde->date() == QDate(2025, 10, 24) ? om(10, 24, 19) : om(10, 15, 19));
    m.zetEinde(einde);
    m.zetDatum(nieuw);
    QCOMPARE(m.velden().datum, nieuw);
    QTEST(m.velden().einde, "verwacht");
}

// Every switch empties the end; a whole day saves the start of the days.
void ActiviteitenbladModelTest::heleDag() {
    Blad b;
    M& m = b.open();
    m.zetTitel(u"Uitstap"_s);
    m.zetEinde(om(10, 15, 21));
    m.zetHeleDag(true);
    QVERIFY(!m.velden().einde);
    QCOMPARE(m.eindlabel(), u"Tot en met"_s);
    // The value a newly added end begins with: the start itself for a whole day, and one hour
    // after it otherwise, so 20:00 for the start of 19:00 checked below.
    QCOMPARE(m.eindeBeginBij(), m.velden().datum);
    // The times drop out only in the record: 15 October 19:00 and 17 October 15:00 are saved as
    // midnight of those days. The fields keep 19:00, which is why the suggested end is 20:00 once
    // the whole day is switched off again.
    m.zetEinde(om(10, 17, 15));
    Activiteit r = b.bewaar();
    QCOMPARE(r.datum, dag(10, 15));
    QCOMPARE(r.einde, std::optional(dag(10, 17)));
    QVERIFY(r.heleDag);
    m.zetHeleDag(false);
    QVERIFY(!m.velden().einde);
    QCOMPARE(m.eindlabel(), u"Tot"_s);
    QCOMPARE(m.eindeBeginBij(), om(10, 15, 20));

    // Opening a whole day from Monday to Friday keeps the Friday, also when saved unchanged.
    Activiteit week = bestaand(S::andere, dag(10, 20));
    week.heleDag = true;
    // The end of a whole day is the last day that counts, not the day after it.
    week.einde = dag(10, 24);
    Blad c;
    M& n = c.open(week);
    // Loading a record is no switch of the whole day, so its end must survive the opening.
    QCOMPARE(n.velden().einde, std::optional(dag(10, 24)));
    QCOMPARE(n.eindlabel(), u"Tot en met"_s);
    QCOMPARE(c.bewaar().einde, std::optional(dag(10, 24)));
}

// Only told, and saved unchanged; not while the date is to follow.
void ActiviteitenbladModelTest::eindeVoorBegin() {
    Blad b;
    M& m = b.open(std::nullopt, S::toonmoment);
    // One hour before the default start of 19:00. The sheet warns, but the warning does not block
    // saving.
    m.zetEinde(om(10, 15, 18));
    QVERIFY(m.eindeVoorBegin());
    QVERIFY(m.kanBewaren());
    QCOMPARE(b.bewaar().einde, std::optional(om(10, 15, 18)));
    m.zetHeleDag(true);
    // 08:00 lies before the start of 19:00, but for whole days only the dates are compared.
    m.zetEinde(om(10, 15, 8)); // the same day
    QVERIFY(!m.eindeVoorBegin());
    m.zetDatumVolgt(true);
    QVERIFY(!m.toontDatum());
}

// An empty list with lesvrij on means every academy; with lesvrij off it means none. So ticking
// both boxes saves an empty list, and unticking both must turn lesvrij off, or the day would
// become free for all.
void ActiviteitenbladModelTest::lesvrij_data() {
    QTest::addColumn<int>("academies");
    QTest::addColumn<QStringList>("aan"); // boxes ticked, in this order ("*": the one box of the day)
    QTest::addColumn<QStringList>("uit"); // then unticked
    QTest::addColumn<std::optional<QString>>("academie"); // then chosen
    QTest::addColumn<bool>("heleDag");
    QTest::addColumn<bool>("lesvrij");
    QTest::addColumn<QStringList>("voor");

    const std::optional<QString> geen;
    QTest::newRow("beide academies") << 2 << QStringList{u"A2"_s, u"A1"_s} << QStringList() << geen << true
                                     << true << QStringList();
    QTest::newRow("een van twee") << 2 << QStringList{u"A2"_s} << QStringList() << geen << true << true
                                  << QStringList{u"A2"_s};
    QTest::newRow("alles weer uit") << 2 << QStringList{u"A1"_s, u"A2"_s} << QStringList{u"A2"_s, u"A1"_s}
                                    << geen << true << false << QStringList();
    // With both ticked the list is empty, so unticking A1 has to write out the rest: A2.
    QTest::newRow("alle aan, een uit") << 2 << QStringList{u"A1"_s, u"A2"_s} << QStringList{u"A1"_s} << geen
                                       << true << true << QStringList{u"A2"_s};
    // Choosing an academy for the activity drops the list per academy, but the day stays
    // lesson-free.
    QTest::newRow("daarna een academie gekozen") << 2 << QStringList{u"A2"_s} << QStringList()
                                                 << std::optional(u"A1"_s) << true << true << QStringList();
    QTest::newRow("een academie") << 1 << QStringList{u"*"_s} << QStringList() << geen << true << true
                                  << QStringList();
    QTest::newRow("geen hele dag meer")
        << 2 << QStringList{u"A2"_s} << QStringList() << geen << false << false << QStringList();
}

void ActiviteitenbladModelTest::lesvrij() {
    QFETCH(int, academies);
    QFETCH(QStringList, aan);
    QFETCH(QStringList, uit);
    QFETCH(std::optional<QString>, academie);
    QFETCH(bool, heleDag);
    Blad b(academies);
    M& m = b.open();
    m.zetTitel(u"Pedagogische studiedag"_s);
    m.zetHeleDag(true);
    QCOMPARE(m.lesvrijPerAcademie(), academies > 1);
    // The "*" stands for the single box shown with one academy, which has no id and goes through
    // zetLesvrij.
    for (const QString& id : aan)
        id == u"*"_s ? m.zetLesvrij(true) : m.zetLesvrijVoor(id, true);
    for (const QString& id : uit)
        m.zetLesvrijVoor(id, false);
    // Each box must agree with the stored pair: on when the day is lesson-free and the list is
    // empty or names that academy.
    if (m.lesvrijPerAcademie()) {
        for (const M::Academievinkje& v : m.academievinkjes())
            QCOMPARE(v.aan, m.velden().lesvrij &&
                                (m.velden().lesvrijVoor.isEmpty() || m.velden().lesvrijVoor.contains(v.id)));
    }
    if (academie)
        m.zetAcademieId(academie);
    // Comes last: turning the whole day off clears the lesson-free state, while setting it on
    // again must leave the boxes as they were.
    m.zetHeleDag(heleDag);
    const Activiteit r = b.bewaar();
    QTEST(r.lesvrij, "lesvrij");
    QTEST(r.lesvrijVoor, "voor");
}

void ActiviteitenbladModelTest::herinnering_data() {
    QTest::addColumn<QDateTime>("datum");
    QTest::addColumn<std::optional<QDateTime>>("gekozen"); // none keeps the default day
    QTest::addColumn<bool>("datumVolgt");
    QTest::addColumn<QDateTime>("standaard");
    QTest::addColumn<std::optional<QDateTime>>("bewaard");

    const std::optional<QDateTime> geen;
    QTest::newRow("over drie dagen: vandaag")
        << om(10, 18, 19) << geen << false << dag(10, 15) << std::optional(dag(10, 15));
    // The default is 18 October, three days after today and a week before the activity.
    QTest::newRow("over tien dagen: drie dagen verder")
        << om(10, 25, 19) << geen << false << dag(10, 18) << std::optional(dag(10, 18));
    // A reminder cannot fall after the activity: 28 October at 12:00 is brought back to 25
    // October, and its time is dropped.
    QTest::newRow("na de dag zelf: de dag zelf") << om(10, 25, 19) << std::optional(om(10, 28, 12)) << false
                                                 << dag(10, 18) << std::optional(dag(10, 25));
    QTest::newRow("datum volgt: geen") << om(10, 25, 19) << geen << true << dag(10, 18) << geen;
}

void ActiviteitenbladModelTest::herinnering() {
    QFETCH(QDateTime, datum);
    QFETCH(std::optional<QDateTime>, gekozen);
    QFETCH(bool, datumVolgt);
    Blad b;
    M& m = b.open(std::nullopt, S::toonmoment);
    // The date goes in before the reminder is switched on, because the default day is worked out
    // from it.
    m.zetDatum(datum);
    m.zetHerinnering(true);
    QTEST(*m.velden().herinnerOp, "standaard");
    if (gekozen)
        m.zetHerinnerOp(*gekozen);
    m.zetDatumVolgt(datumVolgt);
    const Activiteit r = b.bewaar();
    QTEST(r.herinnerOp, "bewaard");
    QCOMPARE(r.datumVolgt, datumVolgt);
    m.zetHerinnering(false);
    QVERIFY(!m.velden().herinnerOp);
}

// While the date is to follow nothing of the day counts; unticking the programme ends the date to follow.
void ActiviteitenbladModelTest::datumVolgt() {
    Blad b;
    M& m = b.open(std::nullopt, S::toonmoment);
    // All three are set first, so that the record shows them being left out because the date is to
    // follow.
    m.zetHeleDag(true);
    m.zetLesvrij(true);
    m.zetHerinnering(true);
    m.zetDatumVolgt(true);
    QVERIFY(!m.toontDatum());
    Activiteit r = b.bewaar();
    QVERIFY(r.datumVolgt);
    QVERIFY(!r.lesvrij && r.lesvrijVoor.isEmpty());
    QVERIFY(!r.herinnerOp);
    QCOMPARE(r.datum, dag(10, 15)); // the start is kept all the same

    Blad c;
    M& n = c.open(std::nullopt, S::andere);
    n.zetTitel(u"Voorspeelavond"_s);
    // The programme is what offers the date to follow for this kind, so it has to be ticked first.
    n.zetMetProgramma(true);
    n.zetDatumVolgt(true);
    n.zetMetProgramma(false);
    QVERIFY(!n.toontDatumVolgt() && n.toontDatum());
    r = c.bewaar();
    QVERIFY(!r.datumVolgt && !r.metProgramma);
}

// An agenda of one academy takes that academy; one deleted before saving is saved as none.
void ActiviteitenbladModelTest::eigenAgenda() {
    Blad b;
    M& m = b.open();
    m.zetTitel(u"Repetitie koor"_s);
    m.zetAgendaId(u"E1"_s);
    QCOMPARE(m.velden().academieId, std::optional(u"A2"_s));
    // "Thuis" belongs to no academy, so the A2 taken over from "Koor" stays.
    m.zetAgendaId(u"E2"_s);
    QCOMPARE(m.velden().academieId, std::optional(u"A2"_s));
    QCOMPARE(b.bewaar().agendaId, std::optional(u"E2"_s));
    m.zetAgendaId(u"E1"_s);
    // Keeps only "Thuis", so the sheet still points at E1 while that agenda is gone.
    b.a->zetEigenagendas({b.a->eigenagendas().last()});
    // Builds the record straight from the fields, since this sheet has already saved and would
    // refuse a second time.
    QCOMPARE(bouw(m.velden(), std::nullopt, b.a->eigenagendas(), brussel, u"N"_s).agendaId,
             std::optional<QString>());
}

void ActiviteitenbladModelTest::bestaandeWijzigen_data() {
    QTest::addColumn<std::optional<QString>>("bron");

    QTest::newRow("eigen toonmoment") << std::optional<QString>();
    QTest::newRow("afspraak van een gevolgde agenda") << std::optional(u"AG1"_s);
}

// Kept: id, own title, recital, followed calendar and hidden state; the hours move to the new day;
// a recital kind always has a programme.
void ActiviteitenbladModelTest::bestaandeWijzigen() {
    QFETCH(std::optional<QString>, bron);
    Activiteit oud = bestaand(S::toonmoment, om(11, 3, 19));
    oud.bron = bron;
    // Hidden and gone are set only in the row with a followed calendar, so the other row checks
    // that they stay off.
    oud.verborgen = bron.has_value();
    oud.verdwenen = bron.has_value();
    oud.eigenTitel = u"Ons slotconcert"_s;
    oud.toonmomentId = u"T0"_s;
    oud.metProgramma = false;
    // A list without lesvrij itself has no meaning, and the saved record must come out without it.
    oud.lesvrijVoor = {u"A1"_s};
    // Stored out of order on purpose: R2 at 18:30 stands before R1 at 18:00. The saved hours are
    // sorted by their start, so R1 comes first below.
    oud.uren = {{u"R2"_s, om(11, 3, 18, 30), om(11, 3, 18, 45), {u"I2"_s}},
                {u"R1"_s, om(11, 3, 18), om(11, 3, 18, 15), {u"I1"_s}}};
    Blad b;
    M& m = b.open(oud, S::andere);
    QCOMPARE(m.velden().soort, S::toonmoment);
    QVERIFY(m.velden().metProgramma);
    // Seven days later, so 3 November 18:00 becomes 10 November 18:00, with the pupils' entries
    // still attached to their own hour.
    m.zetDatum(om(11, 10, 19));
    const Activiteit r = b.bewaar();
    QCOMPARE(r.id, u"X1"_s);
    QCOMPARE(r.eigenTitel, oud.eigenTitel);
    QCOMPARE(r.toonmomentId, oud.toonmomentId);
    QCOMPARE(r.bron, bron);
    QCOMPARE(r.verborgen, bron.has_value());
    QCOMPARE(r.verdwenen, bron.has_value());
    QVERIFY(r.metProgramma);
    QVERIFY(!r.lesvrij && r.lesvrijVoor.isEmpty());
    QCOMPARE(r.uren.size(), 2);
    QCOMPARE(r.uren[0].id, u"R1"_s);
    QCOMPARE(r.uren[0].begin, om(11, 10, 18));
    QCOMPARE(r.uren[1].einde, om(11, 10, 18, 45));
    QCOMPARE(r.uren[1].inschrijvingIds, QStringList{u"I2"_s});
}

// A dismissed reminder stays dismissed as long as its day is the same: 27 October at 15:00 is
// still the 27th. Another day, or no reminder at all, clears the mark, so that a later reminder is
// not silently held back.
void ActiviteitenbladModelTest::wegeklikteHerinnering_data() {
    QTest::addColumn<std::optional<QDateTime>>("nieuw");
    QTest::addColumn<bool>("weg");

    QTest::newRow("zelfde dag") << std::optional(om(10, 27, 15)) << true;
    QTest::newRow("andere dag") << std::optional(dag(10, 28)) << false;
    QTest::newRow("geen herinnering meer") << std::optional<QDateTime>() << false;
}

void ActiviteitenbladModelTest::wegeklikteHerinnering() {
    QFETCH(std::optional<QDateTime>, nieuw);
    Activiteit oud = bestaand(S::andere, om(11, 3, 19));
    oud.herinnerOp = dag(10, 27);
    oud.herinneringWeg = true;
    Blad b;
    M& m = b.open(oud);
    nieuw ? m.zetHerinnerOp(*nieuw) : m.zetHerinnering(false);
    QTEST(b.bewaar().herinneringWeg, "weg");
}

// The record lands in the school year of its start; the sheet says so when that is not the one shown.
void ActiviteitenbladModelTest::anderSchooljaar() {
    Blad b;
    M& m = b.open(std::nullopt, S::toonmoment);
    QVERIFY(!m.schooljaarmelding());
    // Connected after the sheet opened, so it counts only the change of date, which must give one
    // signal and not one per field affected.
    QSignalSpy gewijzigd(&m, &M::gewijzigd);
    m.zetDatum(om(9, 5, 19, 0, 2026));
    QCOMPARE(gewijzigd.size(), 1);
    QVERIFY(m.schooljaarmelding()->startsWith(u"Staat in schooljaar 2026–2027"_s));
    // The administration still shows 2025; the year of the record comes from its own date in
    // September 2026.
    QCOMPARE(b.bewaar().schooljaar, Schooljaar{2026});
}

// These rules need no windows, so the test runs without a display.
QTEST_GUILESS_MAIN(ActiviteitenbladModelTest)
#include "ActiviteitenbladModelTest.moc"
