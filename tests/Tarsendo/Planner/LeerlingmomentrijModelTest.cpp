/*
 * Builds a row model for one enrolment on a small fixed store and checks what its gestures save
 * and which texts it gives. Rij fills that store, and its rij() makes a fresh model on the
 * enrolment as saved, so what a check reads after a gesture has gone through the store. Most tests
 * are data-driven: a slot ending in _data fills a table and the slot of the same name runs once
 * for each row. What the model asks of its screen arrives in two lists that the callbacks fill.
 */
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Planner/LeerlingmomentrijModel.h"
#include "Tarsendo/Planner/Lesurenlading.h"

#include "Metatypen.h"
#include <QTest>

using namespace Qt::StringLiterals;

using Model = LeerlingmomentrijModel;
using Stand = Model::Stand;

// The data columns pass through Qt's meta-type system; teksten_data has a column of this type.
Q_DECLARE_METATYPE(Graadkleur)

namespace {

// `begin` counts minutes from midnight: 840 is 14:00 and 1020 is 17:00.
Lesuur dinsdag(const QString& id, qint64 begin) {
    return lesuur(id, u"A1"_s, 2025, Weekdag::dinsdag, begin);
}

// Tuesday 14:00, 14:50 and 15:40 back to back (U1–U3) and 17:00 (U4), 50 minutes each; pupil P1 (Ann
// Peeters) of A1 with enrolment e1 holding `keuzes`.
struct Rij {
    // Must stay declared before `a`: members are initialised in declaration order, and `a` is
    // bound to what o.maak() returns.
    Opstelling o;
    Administratie& a;
    // Filled by the callbacks that rij() hands out. Those capture `this`, so a Rij may not be
    // moved or end while a model made from it is in use.
    QStringList gewijzigd;
    QList<Lesmomentvraag> nagekeken;

    explicit Rij(QList<Lesmomentkeuze> keuzes = {}) : a(o.maak()) {
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A1"_s)});
        a.zetLeerlingen({leerling(u"P1"_s, u"A1"_s)});
        a.zetLesuren(
            {dinsdag(u"U1"_s, 840), dinsdag(u"U2"_s, 890), dinsdag(u"U3"_s, 940), dinsdag(u"U4"_s, 1020)});
        Inschrijving i = inschrijving(u"e1"_s, u"P1"_s);
        // The choices go in as the test gives them, without refreshing them from the hours, so
        // that a test can start from outdated times.
        i.lesmomenten = std::move(keuzes);
        a.zetInschrijvingen({i});
        a.zetGeladen(true);
    }
    // A row on the enrolment as the store holds it now, as the list builds it anew.
    Model rij() {
        // The first callback belongs to wijzig() and notes the enrolment to edit; the second
        // belongs to kijkNa() and notes the request to look through.
        return Model(
            a, a.inschrijvingMetId(u"e1"_s).value(), [this] { gewijzigd.append(u"e1"_s); },
            [this](const Lesmomentvraag& v) { nagekeken.append(v); }, o.klok);
    }
    // Reads the store and not a model, so it shows what a gesture saved rather than what a row
    // remembers.
    QList<Lesmomentkeuze> opgeslagen() const { return a.inschrijvingMetId(u"e1"_s)->lesmomenten; }
    // One text per block, with a space and a heart behind it when the block is preferred: "di
    // 14:00–16:30 ♥". Each call builds a new row, so it follows the latest save.
    QStringList badges() {
        QStringList uit;
        for (const Model::Blokbadge& b : rij().blokbadges())
            uit.append(b.tekst + (b.stand == Stand::voorkeur ? u" ♥"_s : QString()));
        return uit;
    }
    qsizetype bewaard() const { return o.schrijfacties().size(); }
};

// Puts the heart right behind the id, "U1♥", so that one comparison covers both the order and the
// preference of the choices.
QStringList idsVan(const QList<Lesmomentkeuze>& keuzes) {
    QStringList uit;
    for (const Lesmomentkeuze& k : keuzes)
        uit.append(k.lesuurId + (k.voorkeur ? u"♥"_s : QString()));
    return uit;
}

} // namespace

class LeerlingmomentrijModelTest : public QObject {
    Q_OBJECT

private slots:
    void lading_data() {
        QTest::addColumn<QStringList>("teksten");
        QTest::addColumn<QStringList>("ids");
        // A payload is the prefix "lesuren:" with ids parted by commas. The empty piece in "a,,b"
        // is skipped and does not become an empty id.
        QTest::newRow("lege stukken") << QStringList{u"lesuren:a,,b"_s} << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("ander voorvoegsel") << QStringList{u"les:a"_s} << QStringList();
        QTest::newRow("alleen het voorvoegsel") << QStringList{u"lesuren:"_s} << QStringList();
        QTest::newRow("leerling van het voorstel") << QStringList{u"inschrijving:e1"_s} << QStringList();
        // The ids keep the order of the texts, and the second "a" stays in: the parser does not
        // remove duplicates. The receiver does, as the row with U2 twice in ontvang_data shows.
        QTest::newRow("meerdere teksten, in volgorde")
            << QStringList{u"lesuren:a"_s, u"inschrijving:e1"_s, u"lesuren:b,a"_s}
            << QStringList{u"a"_s, u"b"_s, u"a"_s};
    }
    void lading() {
        QFETCH(QStringList, teksten);
        QFETCH(QStringList, ids);
        QCOMPARE(Lesurenlading::ids(teksten), ids);
        // The way back, from ids to text; it does not depend on the data row.
        QCOMPARE(Lesurenlading::tekst({u"U1"_s, u"U2"_s}), u"lesuren:U1,U2"_s);
    }

    // A drop adds, not preferred, every existing hour not chosen yet, the earlier ids of the same drop
    // counting; a drop with nothing to take is refused and stores nothing.
    void ontvang_data() {
        // `voor` and `na` are the chosen ids before and after the drop, in stored order; `genomen`
        // is what ontvang() returns and `bewaard` the number of writes.
        QTest::addColumn<QStringList>("voor");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("genomen");
        QTest::addColumn<QStringList>("na");
        QTest::addColumn<qsizetype>("bewaard");
        QTest::newRow("blok") << QStringList() << u"lesuren:U1,U2,U3"_s << true
                              << QStringList{u"U1"_s, u"U2"_s, u"U3"_s} << qsizetype(1);
        QTest::newRow("lege stukken")
            << QStringList() << u"lesuren:U1,,U4"_s << true << QStringList{u"U1"_s, u"U4"_s} << qsizetype(1);
        QTest::newRow("tweemaal in een lading")
            << QStringList() << u"lesuren:U2,U2"_s << true << QStringList{u"U2"_s} << qsizetype(1);
        // Taken and saved are two things: a known id makes the drop accepted, but with no new
        // choice nothing is written, so true goes with 0 writes.
        QTest::newRow("al gekozen") << QStringList{u"U1"_s} << u"lesuren:U1"_s << true << QStringList{u"U1"_s}
                                    << qsizetype(0);
        // A new choice goes to the end of the list, not to its place in the day: U1, U3 and then
        // U2 give U1, U3, U2.
        QTest::newRow("gat gevuld, achteraan") << QStringList{u"U1"_s, u"U3"_s} << u"lesuren:U2"_s << true
                                               << QStringList{u"U1"_s, u"U3"_s, u"U2"_s} << qsizetype(1);
        // The text does carry an id, so the drop is accepted even though the store has no such
        // hour. The two rows below carry no id at all and are refused.
        QTest::newRow("onbekend uur")
            << QStringList() << u"lesuren:weg"_s << true << QStringList() << qsizetype(0);
        QTest::newRow("andere lading")
            << QStringList() << u"les:U1"_s << false << QStringList() << qsizetype(0);
        QTest::newRow("leeg") << QStringList() << u"lesuren:"_s << false << QStringList() << qsizetype(0);
    }
    void ontvang() {
        QFETCH(QStringList, voor);
        QFETCH(QString, tekst);
        QFETCH(bool, genomen);
        QFETCH(QStringList, na);
        QFETCH(qsizetype, bewaard);
        QList<Lesmomentkeuze> keuzes;
        for (const QString& id : voor)
            keuzes.append(lesmomentkeuze(id));
        Rij r(keuzes);
        // The stored choices carry the hours' times, as a gesture stores them.
        r.a.zetLesmomentkeuzes(r.rij().keuzes(), u"e1"_s);
        // Drops what the set-up logged, so that bewaard() counts the writes of the drop alone.
        r.o.g->log.clear();
        Model rij = r.rij();
        QCOMPARE(rij.ontvang({tekst}), genomen);
        QCOMPARE(idsVan(r.opgeslagen()), na);
        QCOMPARE(r.bewaard(), bewaard);
        // Each saved choice must equal one made now from its hour, without preference; this
        // catches a drop that saves the id but not the day and times.
        for (const Lesmomentkeuze& k : r.opgeslagen())
            QCOMPARE(k, Lesmomentkeuze::vanLesuur(r.a.lesuurMetId(k.lesuurId).value(), false));
    }

    // A walk through the gestures: a block dropped shows as one badge; the hour between two chosen ones joins
    // them; a click prefers the whole block, a second click undoes it; a preferred run and a plain
    // one show apart; "Weghalen" removes exactly one block.
    void klikEnWeghalen() {
        Rij r;
        QCOMPARE(r.rij().plaatshouder(), std::optional(u"Sleep hier een lesuur naartoe"_s));
        r.rij().ontvang({u"lesuren:U1,U3"_s});
        // U1 ends at 840 + 50 = 890 and U3 begins at 940, so the two do not touch and give two
        // badges.
        QCOMPARE(r.badges(), (QStringList{u"di 14:00–14:50"_s, u"di 15:40–16:30"_s}));
        r.rij().ontvang({u"lesuren:U2"_s});
        // U2 runs from 890 to 940 and closes the gap: one block from 840 to 990, which is 14:00 to
        // 16:30.
        QCOMPARE(r.badges(), QStringList{u"di 14:00–16:30"_s});
        QCOMPARE(r.rij().plaatshouder(), std::nullopt);

        // The block is taken from a new row before each click, so that it carries the preference
        // as saved by then.
        r.rij().klik(r.rij().blokbadges().first().blok);
        QCOMPARE(r.badges(), QStringList{u"di 14:00–16:30 ♥"_s});
        r.rij().klik(r.rij().blokbadges().first().blok);
        QCOMPARE(r.badges(), QStringList{u"di 14:00–16:30"_s});

        // Preferring U1 alone splits the block at 14:50, although the hours still touch. U4 stands
        // apart by time: U3 ends at 16:30 and U4 begins at 17:00.
        r.rij().zetVoorkeur(true, {u"U1"_s});
        r.rij().ontvang({u"lesuren:U4"_s});
        QCOMPARE(r.badges(), (QStringList{u"di 14:00–14:50 ♥"_s, u"di 14:50–16:30"_s, u"di 17:00–17:50"_s}));
        // The badge at index 1 is the plain run of U2 and U3; its neighbour U1 keeps its place and
        // its heart.
        r.rij().haalWeg(r.rij().blokbadges().at(1).blok.lesuurIds);
        QCOMPARE(idsVan(r.opgeslagen()), (QStringList{u"U1♥"_s, u"U4"_s}));
        // The ids need not form one block: here they come from two.
        r.rij().haalWeg({u"U1"_s, u"U4"_s});
        QVERIFY(r.opgeslagen().isEmpty());
        QCOMPARE(r.rij().plaatshouder(), std::optional(u"Sleep hier een lesuur naartoe"_s));
    }

    // Every gesture stores the choices with their hours' times as they are now; a choice whose hour is
    // gone stays as stored, shows in its block and can be removed.
    void gebarenVerversenTijden() {
        // Saved as Monday 10:00, while the hour itself is on Tuesday at 14:00.
        Lesmomentkeuze oud = lesmomentkeuze(u"U1"_s, true);
        oud.weekdag = Weekdag::maandag;
        oud.beginMinuut = 600;
        // No hour with this id is in the store, so its badge can come from nothing but the saved
        // fields: 540 + 50 = 590 minutes, which gives 09:00–09:50.
        Lesmomentkeuze verdwenen = lesmomentkeuze(u"weg"_s);
        verdwenen.weekdag = Weekdag::woensdag;
        verdwenen.beginMinuut = 540;
        verdwenen.duurMinuten = 50;
        Rij r({oud, verdwenen});
        // The badge of U1 already shows the hour's present time, before a gesture has refreshed
        // the saved one.
        QCOMPARE(r.badges(), (QStringList{u"di 14:00–14:50 ♥"_s, u"wo 09:00–09:50"_s}));
        r.rij().zetVoorkeur(false, {u"U4"_s}); // changes no preference, but stores the times
        // U1 takes over the new times and keeps its preference; the choice without an hour is
        // compared whole and must come back unchanged.
        QCOMPARE(r.opgeslagen(),
                 (QList{Lesmomentkeuze::vanLesuur(r.a.lesuurMetId(u"U1"_s).value(), true), verdwenen}));
        r.rij().haalWeg({u"weg"_s});
        QCOMPARE(idsVan(r.opgeslagen()), QStringList{u"U1♥"_s});
    }

    // Name, detail, current hour and the grade's colour.
    void teksten_data() {
        QTest::addColumn<bool>("leerlingBekend");
        QTest::addColumn<QString>("voornaam");
        // An empty value means an enrolment without study year; otherwise the test pairs the grade
        // with year 2, so 3 is shown as "3.2".
        QTest::addColumn<std::optional<qint64>>("graad");
        QTest::addColumn<QString>("instrument");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<Graadkleur>("kleur");
        QTest::newRow("volledig") << true << u"Ann"_s << std::optional<qint64>(3) << u"Piano"_s
                                  << u"Ann Peeters"_s << u"3.2 · Piano"_s << Graadkleur::indigo;
        QTest::newRow("zonder leerjaar") << true << u"Ann"_s << std::optional<qint64>() << u"Piano"_s
                                         << u"Ann Peeters"_s << u"Piano"_s << Graadkleur::secundair;
        // Grade 5 is written with the letter S, so year 2 of it reads "S.2". Without a subject the
        // separating dot goes too.
        QTest::newRow("zonder vak") << true << u"Ann"_s << std::optional<qint64>(5) << QString()
                                    << u"Ann Peeters"_s << u"S.2"_s << Graadkleur::roze;
        QTest::newRow("naamloos") << true << QString() << std::optional<qint64>(1) << u"Piano"_s
                                  << u"Naamloze leerling"_s << u"1.2 · Piano"_s << Graadkleur::grijs;
        // The detail and the colour come from the enrolment, so they stay when the pupil cannot be
        // found; just the name turns into "?".
        QTest::newRow("onbekende leerling") << false << u"Ann"_s << std::optional<qint64>(2) << u"Piano"_s
                                            << u"?"_s << u"2.2 · Piano"_s << Graadkleur::teal;
        // Grade 6 shares the colour of an enrolment without study year, but its number is still
        // shown.
        QTest::newRow("andere graad") << true << u"Ann"_s << std::optional<qint64>(6) << u"Piano"_s
                                      << u"Ann Peeters"_s << u"6.2 · Piano"_s << Graadkleur::secundair;
    }
    void teksten() {
        QFETCH(bool, leerlingBekend);
        QFETCH(QString, voornaam);
        QFETCH(std::optional<qint64>, graad);
        QFETCH(QString, instrument);
        QFETCH(QString, naam);
        QFETCH(QString, detail);
        QFETCH(Graadkleur, kleur);
        Rij r;
        // The enrolment keeps pointing to P1 while the store loses that pupil. For the nameless
        // case the surname is emptied along with the first name, since a surname would still be a
        // name.
        if (!leerlingBekend)
            r.a.zetLeerlingen({});
        else
            r.a.zetLeerlingen(
                {leerling(u"P1"_s, u"A1"_s, voornaam, voornaam.isEmpty() ? QString() : u"Peeters"_s)});
        r.a.wijzigInschrijvingen([&](QList<Inschrijving>& l) {
            l[0].instrument = instrument;
            if (graad)
                l[0].leerjaar = Leerjaar{*graad, 2};
        });
        const Model rij = r.rij();
        QCOMPARE(rij.naam(), naam);
        QCOMPARE(rij.detailtekst(), detail);
        QCOMPARE(rij.graadkleur(), kleur);
    }

    // The first weekly individual hour, by weekday and begin; group hours and one-off lessons do not
    // count.
    void huidigLesuur() {
        Rij r;
        // Both Monday hours come before U4 in the week, so either would be the answer if it
        // counted.
        Lesuur groep = lesuur(u"G"_s, u"A1"_s, 2025, Weekdag::maandag, 600);
        groep.vak = u"Koor"_s;
        Lesuur los = lesuur(u"L"_s, u"A1"_s, 2025, Weekdag::maandag, 660);
        los.eenmaligOp = dagInBrussel(2025, 10, 20);
        r.a.wijzigLesuren([&](QList<Lesuur>& l) { l.append({groep, los}); });
        r.a.wijzigInschrijvingen([](QList<Inschrijving>& l) { l[0].lesuurIds = {u"U4"_s, u"G"_s, u"L"_s}; });
        QCOMPARE(r.rij().huidigLesuur(), std::optional(u"lesuur di 17:00"_s));
        // Besides the group hour and the one-off lesson, an id without an hour is passed over;
        // with nothing left there is no current hour.
        r.a.wijzigInschrijvingen([](QList<Inschrijving>& l) { l[0].lesuurIds = {u"G"_s, u"L"_s, u"weg"_s}; });
        QCOMPARE(r.rij().huidigLesuur(), std::nullopt);
    }

    // The request status by the state of the pupil's current request for this enrolment.
    void vraagstatus_data() {
        // A label that vraagstatus() turns into a request: it picks the dates, the answer and the
        // enrolment the request is about.
        QTest::addColumn<QString>("stand");
        QTest::addColumn<QString>("tekst"); // empty: nothing shown
        QTest::addColumn<bool>("knop");
        QTest::newRow("geen vraag") << QString() << QString() << false;
        QTest::newRow("gevraagd") << u"gevraagd"_s << u"gevraagd aan de leerling"_s << false;
        QTest::newRow("ingevuld") << u"ingevuld"_s << u"Nakijken…"_s << true;
        QTest::newRow("vervallen") << u"vervallen"_s << u"geen antwoord van de leerling"_s << false;
        QTest::newRow("overgenomen") << u"overgenomen"_s << QString() << false;
        QTest::newRow("ingetrokken") << u"ingetrokken"_s << QString() << false;
        QTest::newRow("over een ander vak") << u"ander vak"_s << QString() << false;
    }
    void vraagstatus() {
        QFETCH(QString, stand);
        QFETCH(QString, tekst);
        QFETCH(bool, knop);
        Rij r;
        Lesmomentvraag v;
        v.id = u"v1"_s;
        v.leerlingId = u"P1"_s;
        // The pupil stays the same and just the enrolment differs, so a row that matched on the
        // pupil alone would fail here.
        v.inschrijvingIds = {stand == u"ander vak"_s ? u"e2"_s : u"e1"_s};
        v.schooljaar = Schooljaar{2025};
        v.gevraagdOp = dagInBrussel(2025, 10, 1);
        // The row is given o.klok to tell an expired request from an open one; that clock must
        // stand between the two dates for these rows to hold.
        v.vervaltOp = stand == u"vervallen"_s ? dagInBrussel(2025, 10, 14) : dagInBrussel(2025, 10, 30);
        // A request taken over has an answer as well; the date set below must hide it, or the
        // button would show again.
        if (stand == u"ingevuld"_s || stand == u"overgenomen"_s)
            v.antwoord = Lesmomentvraag::Antwoord{};
        if (stand == u"overgenomen"_s)
            v.overgenomenOp = dagInBrussel(2025, 10, 10);
        v.ingetrokken = stand == u"ingetrokken"_s;
        if (!stand.isEmpty())
            r.a.zetLesmomentvragen({v});
        const Model rij = r.rij();
        const std::optional<Model::Vraagstatus> status = rij.vraagstatus();
        QCOMPARE(status ? status->tekst : QString(), tekst);
        QCOMPARE(status && status->soort == Model::Vraagstatus::Soort::nakijken, knop);
        // Called in each state: without an answer waiting to be looked through, it must not reach
        // the callback.
        rij.kijkNa();
        QCOMPARE(r.nagekeken.size(), knop ? 1 : 0);
        if (knop) {
            QCOMPARE(r.nagekeken.first(), v);
            QCOMPARE(status->hulp,
                     std::optional(u"De leerling of de ouders duidden aan wanneer de leerling kan; "
                                   u"kijk het na en neem het over"_s));
        }
        // Editing does not depend on the request, so it reports the enrolment in each state.
        rij.wijzig();
        QCOMPARE(r.gewijzigd, QStringList{u"e1"_s});
    }
};

// Runs with a QCoreApplication alone, so these tests need no display.
QTEST_GUILESS_MAIN(LeerlingmomentrijModelTest)
#include "LeerlingmomentrijModelTest.moc"
