// The lesson-hour sheet without a display: what each field change saves or refuses with which
// warning, the pupils offered to drag in with their lines, drops and their sentences, and the
// confirmations of taking a pupil out and deleting the hour.
#include "../Weekrooster/Roosteropstelling.h"

#include "Tarsendo/Lesmomenten/LesmomentficheModel.h"
#include "Tarsendo/Weekrooster/Uurplaatsing.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Start of the refusal sentence. The rows append the begin of the hour in the way, which need not
// be the begin that was tried: trying 12:40 can name 14:00.
const QString inDeWeg = u"Je staat dan al in WI - Geen vestiging om "_s;

// The rooster store, with a one-off hour "los" on Wednesday 8 October 2025 at 10:00, a one-off
// group hour on Friday 10 October 2025 at 10:00 and a one-off hour on Friday 17 October at 14:00.
struct Fiche : Roosteropstelling {
    // Held by pointer because it can be built only after the extra hours are in the store. As a
    // member of the derived struct it is destroyed before the store in the base.
    std::unique_ptr<LesmomentficheModel> model;

    // The calendar can be replaced so that datum() can let the picker work in another time zone
    // than Brussels.
    explicit Fiche(const QString& id, const Kalender& kalender = belgischeKalender()) {
        Lesuur los = uur(u"los"_s, Weekdag::woensdag, 600);
        // A date in eenmaligOp makes an hour one-off. The weekday is stored beside it and has to
        // agree with it: 8 October 2025 is a Wednesday.
        los.eenmaligOp = dagInBrussel(2025, 10, 8, 0);
        Lesuur losgroep = groepsuur(u"losgroep"_s, u"Koor"_s, Weekdag::vrijdag);
        losgroep.beginMinuut = 600;
        losgroep.eenmaligOp = dagInBrussel(2025, 10, 10, 0);
        Lesuur losvrij = uur(u"losvrij"_s, Weekdag::vrijdag, 840);
        losvrij.eenmaligOp = dagInBrussel(2025, 10, 17, 0);
        // zetLesuren replaces the whole list, so the fixture's weekly hours are fetched first and
        // the three one-off hours added to them.
        QList<Lesuur> uren = a.lesuren();
        uren << los << losgroep << losvrij;
        a.zetLesuren(uren);
        model = std::make_unique<LesmomentficheModel>(a, id, &o.voorkeuren, kalender);
    }
    LesmomentficheModel& m() { return *model; }
    // Returns a copy, so a test can keep the old state and compare it later. It dereferences an
    // optional: once the hour is deleted, ask m().uur() instead.
    Lesuur nu() { return *m().uur(); }
    // Tests compare this count before and after a change to see whether something was written; the
    // absolute number has no meaning to them.
    qsizetype schrijfacties() { return o.schrijfacties().size(); }
};

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data. The fixture is
// built inside the slot, so rows cannot influence one another.
class LesmomentficheModelTest : public QObject {
    Q_OBJECT

private slots:
    // The hour "ma" runs on Monday from 840 to 890 minutes, 14:00 to 14:50. A row that changes the
    // day keeps begin 840, because the test then calls zetWeekdag alone and still compares the
    // begin.
    void weekdagEnBegin_data() {
        QTest::addColumn<QString>("uur");
        QTest::addColumn<int>("dag");
        QTest::addColumn<int>("begin");
        QTest::addColumn<QString>("botsing");
        // Friday 14:00 holds just the one-off hour of 17 October. One date does not stop a weekly
        // hour from moving to that weekday.
        QTest::newRow("alleen een losse les op die dag")
            << u"ma"_s << int(Weekdag::vrijdag) << 840 << QString();
        QTest::newRow("dag met een wekelijks uur")
            << u"ma"_s << int(Weekdag::dinsdag) << 840 << inDeWeg + u"14:00. Kies een ander tijdstip."_s;
        QTest::newRow("later begin, vrij") << u"ma"_s << int(Weekdag::maandag) << 900 << QString();
        QTest::newRow("begin op een ander uur")
            << u"ma"_s << int(Weekdag::maandag) << 1000 << inDeWeg + u"16:40. Kies een ander tijdstip."_s;
        // 950 + 50 = 1000, exactly where the next Monday hour begins. Touching is allowed; an
        // overlap needs at least one shared minute.
        QTest::newRow("raakt alleen het volgende uur")
            << u"ma"_s << int(Weekdag::maandag) << 950 << QString();
    }
    void weekdagEnBegin() {
        QFETCH(QString, uur);
        QFETCH(int, dag);
        QFETCH(int, begin);
        QFETCH(QString, botsing);
        Fiche f(uur);
        const Lesuur voor = f.nu();
        // One setter per row: a different day goes through zetWeekdag, the same day through
        // zetBegin.
        if (Weekdag(dag) != voor.weekdag)
            f.m().zetWeekdag(Weekdag(dag));
        else
            f.m().zetBegin(begin);
        QCOMPARE(f.m().botsing().value_or(QString()), botsing);
        const Lesuur na = f.nu();
        if (botsing.isEmpty()) {
            QCOMPARE(na.weekdag, Weekdag(dag));
            QCOMPARE(na.beginMinuut, qint64(begin));
            QCOMPARE(na.duurMinuten, voor.duurMinuten);
        } else {
            // A refusal leaves the whole hour as it was, not just the field that was changed.
            QCOMPARE(na, voor);
        }
    }

    // A long hour whose overlap lies past its first hour still names the hour in the way.
    void botsingMetDeEigenLengte() {
        Fiche f(u"ma-2"_s);
        Lesuur lang = f.nu();
        lang.beginMinuut = 600;
        lang.duurMinuten = 150;
        lang.weekdag = Weekdag::woensdag;
        // Saved directly in the store, past the sheet's own checks, to get an hour of 150 minutes
        // on Wednesday from 10:00 to 12:30.
        f.a.bewaarLesuur(lang);
        f.m().zetBegin(760); // 12:40–15:10 runs into Wednesday 14:00 after 80 minutes
        QCOMPARE(f.m().botsing().value_or(QString()), inDeWeg + u"14:00. Kies een ander tijdstip."_s);
        // The refused begin was not saved: the hour still starts at 10:00.
        QCOMPARE(f.nu().beginMinuut, 600);
        // Nothing in the way at all: the general sentence.
        QCOMPARE(f.m().botsingstekst(Weekdag::zaterdag, 0),
                 u"Er bestaat al een lesmoment op dit uur. Kies een ander tijdstip."_s);
    }

    void einde_data() {
        QTest::addColumn<int>("einde");
        QTest::addColumn<int>("duur");
        QTest::addColumn<QString>("botsing");
        const QString telang = u"Zo lang loopt het over een ander lesmoment. Kies een vroeger einde."_s;
        // Not a real sentence but a marker: the test replaces it by the warning that stood before
        // the call.
        const QString vooraf = u"eerder"_s;
        // The duration is the new end minus the begin: 990 - 840 = 150. An end of 1000 touches the
        // next hour and is still accepted; 1010 runs ten minutes into it.
        QTest::newRow("later einde") << 990 << 150 << QString();
        QTest::newRow("raakt het volgende uur") << 1000 << 160 << QString();
        QTest::newRow("over het volgende uur") << 1010 << 50 << telang;
        QTest::newRow("gelijk aan het begin: genegeerd") << 840 << 50 << vooraf;
        QTest::newRow("voor het begin: genegeerd") << 800 << 50 << vooraf;
    }
    void einde() {
        QFETCH(int, einde);
        QFETCH(int, duur);
        QFETCH(QString, botsing);
        Fiche f(u"ma"_s);
        // With a warning already standing, the rows can tell three outcomes apart: an accepted end
        // clears it, a refused one replaces it and an ignored one leaves it alone.
        f.m().zetWeekdag(Weekdag::dinsdag); // refused: a warning stands
        QVERIFY(f.m().botsing());
        const QString eerder = *f.m().botsing();
        const qsizetype schrijven = f.schrijfacties();
        f.m().zetEinde(einde);
        QCOMPARE(f.nu().duurMinuten, qint64(duur));
        QCOMPARE(f.m().botsing().value_or(QString()), botsing == u"eerder"_s ? eerder : botsing);
        // 50 is the duration the hour starts with, so in these rows it also means that nothing may
        // be written.
        QCOMPARE(f.schrijfacties() > schrijven, duur != 50);
    }

    void datum_data() {
        QTest::addColumn<QDateTime>("gekozen");
        QTest::addColumn<QDateTime>("dag");
        QTest::addColumn<int>("weekdag");
        QTest::addColumn<QString>("botsing");
        const QString bezet = u"Die dag staat er al een les op dat uur. Kies een ander moment."_s;
        // The picker works in Honolulu's calendar: its day is the one that counts.
        const auto hawaii = [](int dag, int uur = 0) {
            // Honolulu is twelve hours behind Brussels in October. The picked day has to be read
            // in the picker's calendar and then stored as midnight in Brussels of that same day.
            return QDateTime(QDate(2025, 10, dag), QTime(uur, 0), QTimeZone("Pacific/Honolulu"));
        };
        QTest::newRow("vrije dag") << hawaii(16) << dagInBrussel(2025, 10, 16, 0) << int(Weekdag::donderdag)
                                   << QString();
        // 20:00 on the 16th in Honolulu is already the 17th in Brussels.
        QTest::newRow("laat op de avond")
            << hawaii(16, 20) << dagInBrussel(2025, 10, 16, 0) << int(Weekdag::donderdag) << QString();
        // The group hour "losgroep" stands on 10 October at 10:00, the same time as "los". The
        // date is refused and both date and weekday stay at Wednesday the 8th.
        QTest::newRow("losse les die dag op dat uur")
            << hawaii(10) << dagInBrussel(2025, 10, 8, 0) << int(Weekdag::woensdag) << bezet;
        // Also a Friday, but one-off hours count by date: "losgroep" is a week earlier, and the
        // hour on the 17th itself begins at 14:00, not 10:00.
        QTest::newRow("zelfde weekdag, andere datum")
            << hawaii(17) << dagInBrussel(2025, 10, 17, 0) << int(Weekdag::vrijdag) << QString();
    }
    void datum() {
        QFETCH(QDateTime, gekozen);
        QFETCH(QDateTime, dag);
        QFETCH(int, weekdag);
        QFETCH(QString, botsing);
        Fiche f(u"los"_s, Kalender(QTimeZone("Pacific/Honolulu"), QLocale(u"nl_BE"_s)));
        f.m().zetDatum(gekozen);
        QCOMPARE(f.m().botsing().value_or(QString()), botsing);
        // Date and weekday are checked together, because zetDatum has to keep the two in step.
        QCOMPARE(*f.nu().eenmaligOp, dag);
        QCOMPARE(f.nu().weekdag, Weekdag(weekdag));
    }

    void eenWekelijksUurHoudtEenNieuweDatumTegen() {
        Fiche f(u"los"_s);
        f.m().zetBegin(840); // weekly hours block a begin: Wednesday 14:00 is taken
        QVERIFY(f.m().botsing());
        // Puts the hour at 14:00 through the store, since the sheet has just refused that begin.
        // Only then can a new date collide with the weekly Tuesday hour at the same time.
        Lesuur los = f.nu();
        los.beginMinuut = 840;
        f.a.bewaarLesuur(los);
        f.m().zetDatum(dagInBrussel(2025, 10, 14, 0)); // a Tuesday: the weekly Tuesday 14:00 is there
        QCOMPARE(f.m().botsing().value_or(QString()),
                 u"Die dag staat er al een les op dat uur. Kies een ander moment."_s);
        QCOMPARE(*f.nu().eenmaligOp, dagInBrussel(2025, 10, 8, 0));
    }

    void vestigingEnLokaalZonderControle() {
        Fiche f(u"ma"_s);
        // Refused on purpose: the warning it leaves must survive all the changes of branch and
        // room below, as these neither check for a collision nor clear the warning.
        f.m().zetWeekdag(Weekdag::dinsdag);
        const std::optional<QString> botsing = f.m().botsing();
        QVERIFY(botsing);
        // Counted after the refusal, so that the three writes expected below are the branch, "L"
        // and "L1".
        const qsizetype schrijven = f.schrijfacties();
        f.m().zetVestiging(u"v9"_s);
        QCOMPARE(f.nu().vestiging, u"v9"_s);
        // The room is written key by key.
        f.m().zetLokaal(u"L"_s);
        f.m().zetLokaal(u"L1"_s);
        QCOMPARE(f.schrijfacties(), schrijven + 3);
        QCOMPARE(f.nu().lokaal, u"L1"_s);
        QCOMPARE(f.m().plaatsregel(), u"L1 · Wilgenveld"_s);
        f.m().zetLokaal({});
        // An emptied room is stored as no value rather than as an empty text, and the line then
        // drops its separator too.
        QCOMPARE(f.nu().lokaal, std::nullopt);
        QCOMPARE(f.m().plaatsregel(), u"Wilgenveld"_s);
        f.m().zetVestiging({});
        QCOMPARE(f.nu().vestiging, std::nullopt);
        QCOMPARE(f.m().botsing(), botsing);
    }

    void vak() {
        Fiche f(u"koor"_s);
        // The individual lesson comes first and carries an empty value; the same empty value
        // passed to zetVak turns a group hour back into an individual one.
        QCOMPARE(f.m().vakkeuzes(),
                 (QList<Keuze>{
                     {u"Individuele les"_s, QString()}, {u"Koor"_s, u"Koor"_s}, {u"Orkest"_s, u"Orkest"_s}}));
        f.m().zetVak(u"Orkest"_s);
        QCOMPARE(f.nu().vak, u"Orkest"_s);
        // Stretched to 90 minutes first, so that the 60 expected afterwards can come from nothing
        // but the change of subject.
        Lesuur lang = f.nu();
        lang.duurMinuten = 90;
        f.a.bewaarLesuur(lang);
        // Back to an individual hour: an hour of 60 minutes.
        f.m().zetVak({});
        QCOMPARE(f.nu().vak, std::nullopt);
        QCOMPARE(f.nu().duurMinuten, 60);
        QCOMPARE(f.m().botsing(), std::nullopt);
        // A subject the academy no longer lists stays offered, last.
        Lesuur dans = f.nu();
        dans.vak = u"Dans"_s;
        f.a.bewaarLesuur(dans);
        QCOMPARE(f.m().vakkeuzes().last(), (Keuze{u"Dans"_s, u"Dans"_s}));
        // The three regular choices plus the unlisted subject of this hour.
        QCOMPARE(f.m().vakkeuzes().size(), 4);
    }

    void vakGeweigerd() {
        Fiche f(u"koor"_s);
        // With G in the choir hour it can no longer become an individual one: G is enrolled for
        // group subjects alone, as the last row of plaats_data also shows.
        QVERIFY(f.m().plaats({u"G"_s}));
        const Lesuur voor = f.nu();
        f.m().zetVak({});
        QVERIFY(!f.m().botsing().value_or(QString()).isEmpty());
        QCOMPARE(f.nu(), voor);
    }

    void kandidaten_data() {
        QTest::addColumn<QString>("uur");
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("melding");
        // lijstmelding() gives its sentence whether or not there are candidates, so rows with
        // pupils expect one as well. The caller decides when to show it.
        const QString individueel = u"Geen leerlingen van Wilgenveld met een instrument dit schooljaar."_s;
        QTest::newRow("individueel uur")
            << u"ma"_s << u""_s << QStringList{u"P"_s, u"M"_s, u"Z"_s} << individueel;
        QTest::newRow("groepsuur") << u"koor"_s << u""_s << QStringList{u"G"_s}
                                   << u"Geen leerlingen van Wilgenveld die Koor volgen."_s;
        QTest::newRow("zoeken op naam, bijgesneden")
            << u"ma"_s << u"  ann "_s << QStringList{u"P"_s} << u"Niemand gevonden."_s;
        // The search ignores case and looks at subjects as well as names.
        QTest::newRow("zoeken op vak")
            << u"ma"_s << u"VIOOL"_s << QStringList{u"M"_s} << u"Niemand gevonden."_s;
        QTest::newRow("naamloze leerling")
            << u"ma"_s << u"naamloze"_s << QStringList{u"Z"_s} << u"Niemand gevonden."_s;
        // Blank input filters nobody out, yet the message already switches to the one for a
        // search. Both sides of that difference are fixed here and in the row for the orchestra
        // below.
        QTest::newRow("alleen spaties")
            << u"ma"_s << u"   "_s << QStringList{u"P"_s, u"M"_s, u"Z"_s} << u"Niemand gevonden."_s;
        QTest::newRow("niemand") << u"orkest"_s << u""_s << QStringList{}
                                 << u"Geen leerlingen van Wilgenveld die Orkest volgen."_s;
        QTest::newRow("niemand, spaties getypt")
            << u"orkest"_s << u"  "_s << QStringList{} << u"Niemand gevonden."_s;
        // The academy cannot be found, so the sentence falls back on "deze academie" instead of a
        // name.
        QTest::newRow("onbekende academie")
            << u"van-X"_s << u""_s << QStringList{}
            << u"Geen leerlingen van deze academie met een instrument dit schooljaar."_s;
    }
    void kandidaten() {
        QFETCH(QString, uur);
        QFETCH(QString, zoek);
        QFETCH(QStringList, ids);
        QFETCH(QString, melding);
        Fiche f(uur);
        f.m().zetZoek(zoek);
        // The global qualifier is needed because the fetched column ids hides the helper function
        // of the same name.
        QCOMPARE(::ids(f.m().kandidaten()), ids);
        QCOMPARE(f.m().lijstmelding(), melding);
    }

    void regels_data() {
        QTest::addColumn<QString>("uur");
        QTest::addColumn<QString>("leerling");
        QTest::addColumn<QString>("vakken");
        QTest::addColumn<QString>("status");
        // The status depends on the sheet that asks: P sits in the Tuesday hour, so "di" reports
        // the pupil as present, while "ma" names that Tuesday hour.
        QTest::newRow("al in dit uur") << u"di"_s << u"P"_s << u"Piano"_s << u"Zit al in dit uur"_s;
        QTest::newRow("met een ander uur") << u"ma"_s << u"P"_s << u"Piano"_s << u"Dinsdag 14:00"_s;
        QTest::newRow("nog geen uur") << u"ma"_s << u"M"_s << u"Piano · Viool"_s << u"Nog geen uur"_s;
        QTest::newRow("zonder vak") << u"ma"_s << u"Z"_s << u""_s << u"Donderdag 14:00"_s;
        QTest::newRow("niet ingeschreven") << u"ma"_s << u"N"_s << u""_s << u"Niet ingeschreven"_s;
    }
    void regels() {
        QFETCH(QString, uur);
        QFETCH(QString, leerling);
        QFETCH(QString, vakken);
        QFETCH(QString, status);
        Fiche f(uur);
        QCOMPARE(f.m().vakkenregel(leerling).value_or(QString()), vakken);
        // A pupil without subjects gives no value at all, never an empty line; the comparison
        // above could not tell these apart.
        QCOMPARE(f.m().vakkenregel(leerling).has_value(), !vakken.isEmpty());
        QCOMPARE(f.m().statusregel(leerling), status);
    }

    void plaats_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<bool>("genomen");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<int>("vragen");
        QTest::addColumn<QStringList>("erin");
        QTest::newRow("geplaatst") << QStringList{u"P"_s} << true << QString() << 0 << QStringList{u"I"_s};
        // M follows both Piano and Viool. The drop counts as taken, but the pupil is not in the
        // hour yet: a question waits in plaatsing().
        QTest::newRow("vraag: genomen zonder plaatsing")
            << QStringList{u"M"_s} << true << QString() << 1 << QStringList{};
        QTest::newRow("geweigerd") << QStringList{u"N"_s} << false
                                   << u"Nora Nys is nog niet ingeschreven voor dit schooljaar."_s << 0
                                   << QStringList{};
        // P is placed and G refused. One success is enough for true, while the sentence about G
        // remains to be read.
        QTest::newRow("de laatste zin blijft")
            << QStringList{u"P"_s, u"G"_s} << true
            << u"Dit is een individuele les, en Gert Goossens is hier alleen ingeschreven voor groepsvakken."_s
            << 0 << QStringList{u"I"_s};
    }
    void plaats() {
        QFETCH(QStringList, ids);
        QFETCH(bool, genomen);
        QFETCH(QString, melding);
        QFETCH(int, vragen);
        QFETCH(QStringList, erin);
        Fiche f(u"ma"_s);
        // An old message must not survive a new drop; the first row expects none at all.
        f.m().zetMelding(u"oud"_s);
        QCOMPARE(f.m().plaats(ids), genomen);
        QCOMPARE(f.m().melding().value_or(QString()), melding);
        QCOMPARE(f.m().plaatsing().vragen().size(), vragen);
        QStringList zitten;
        for (const LesmomentficheModel::Deelnemer& d : f.m().deelnemers())
            zitten.append(d.inschrijving.id);
        // Compares enrolment ids, not pupil ids: dropping pupil P brings in enrolment "I".
        QCOMPARE(zitten, erin);
    }

    void deelnemers() {
        Fiche f(u"do"_s);
        QVERIFY(f.m().plaats({u"P"_s}));
        // An enrolment that points to a pupil the store does not have. It stays among the
        // participants, with "?" for a name, so that it can still be seen.
        Inschrijving weg = inschrijving(u"W"_s, u"weg"_s, 2025, u"Cello"_s);
        weg.lesuurIds = {u"do"_s};
        QList<Inschrijving> alle = f.a.inschrijvingen();
        alle.append(weg);
        f.a.zetInschrijvingen(alle);
        QStringList namen, details;
        for (const LesmomentficheModel::Deelnemer& d : f.m().deelnemers()) {
            namen.append(d.naam);
            details.append(d.detail);
        }
        // By family name, as the store orders them.
        QCOMPARE(namen, (QStringList{u"Naamloze leerling"_s, u"?"_s, u"Ann Peeters"_s}));
        QCOMPARE(details, (QStringList{u""_s, u"Cello"_s, u"Piano"_s}));
    }

    void uithaling() {
        Fiche f(u"di"_s);
        // Only describes the removal; the enrolment keeps its hour until uitvoeren() is called.
        const Verwijdering v = f.m().uithaling(u"I"_s);
        QCOMPARE(v.titel(), u"Ann Peeters uit dinsdag 14:00–14:50 halen?"_s);
        QCOMPARE(v.knop, u"Haal eruit"_s);
        QCOMPARE(v.uitleg, u"Het uur blijft staan, en de leerling blijft ingeschreven voor Piano. "
                           u"Een tweede uur van hetzelfde vak blijft ook."_s);
        v.uitvoeren();
        QVERIFY(f.m().deelnemers().isEmpty());
        // Taking out the last pupil leaves the hour itself in place.
        QVERIFY(f.a.lesuurMetId(u"di"_s));
        // A nameless pupil with a subject without a name; and an enrolment whose pupil is gone.
        Fiche g(u"do"_s);
        QCOMPARE(
            g.m().uithaling(u"Z1"_s).uitleg,
            u"Het uur blijft staan, en de leerling blijft ingeschreven. Een tweede uur van hetzelfde vak "
            u"blijft ook."_s);
        QCOMPARE(g.m().uithaling(u"Z1"_s).wat, u"Naamloze leerling uit donderdag 14:00–14:50"_s);
        // An unknown enrolment id still gives a usable sentence, with "Deze leerling" in place of
        // the name.
        QCOMPARE(g.m().uithaling(u"onbekend"_s).wat, u"Deze leerling uit donderdag 14:00–14:50"_s);
        Fiche l(u"los"_s);
        // Enrolment "I" sits in the Tuesday hour, not in this one: the name is looked up by id
        // alone. For a one-off hour the sentence carries the date.
        QCOMPARE(l.m().uithaling(u"I"_s).wat, u"Ann Peeters uit woensdag 8 oktober 10:00–10:50"_s);
    }

    void verwijdering_data() {
        QTest::addColumn<QString>("uur");
        QTest::addColumn<QString>("titel");
        QTest::newRow("zonder leerlingen") << u"ma"_s << u"Het lesmoment van maandag 14:00 verwijderen?"_s;
        // The number of pupils is mentioned only when there are some.
        QTest::newRow("met een leerling")
            << u"di"_s << u"Het lesmoment van dinsdag 14:00, met 1 leerling erin verwijderen?"_s;
        QTest::newRow("losse les: de weekdag")
            << u"los"_s << u"Het lesmoment van woensdag 10:00 verwijderen?"_s;
    }
    void verwijdering() {
        QFETCH(QString, uur);
        QFETCH(QString, titel);
        Fiche f(uur);
        // Captured by reference, so it has to outlive the call of uitvoeren(), which runs the
        // callback after the deletion.
        bool daarna = false;
        const Verwijdering v = f.m().verwijdering([&] { daarna = true; });
        QCOMPARE(v.titel(), titel);
        QCOMPARE(v.knop, u"Verwijder"_s);
        QCOMPARE(v.uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
        v.uitvoeren();
        QVERIFY(daarna);
        // Asks the model directly, because nu() would dereference an empty optional here.
        QCOMPARE(f.m().uur(), std::nullopt);
    }

    void koppen_data() {
        QTest::addColumn<QString>("uur");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<bool>("jaarplan");
        QTest::newRow("individueel") << u"ma"_s << u"Maandag 14:00–14:50"_s << false;
        // The year plan needs both conditions: a group subject and a weekly hour. "los" and "ma"
        // lack the first, "losgroep" the second.
        QTest::newRow("wekelijks groepsuur") << u"koor"_s << u"Zaterdag 14:00–14:50"_s << true;
        QTest::newRow("losse les") << u"los"_s << u"Woensdag 8 oktober 10:00–10:50"_s << false;
        QTest::newRow("los groepsuur") << u"losgroep"_s << u"Vrijdag 10 oktober 10:00–10:50"_s << false;
    }
    void koppen() {
        QFETCH(QString, uur);
        QFETCH(QString, titel);
        QFETCH(bool, jaarplan);
        Fiche f(uur);
        QCOMPARE(f.m().titel(), titel);
        QCOMPARE(f.m().toevoegtitel(), u"Toevoegen aan "_s + titel);
        QCOMPARE(f.m().toontJaarplan(), jaarplan);
    }

    void sleepbreedte_data() {
        QTest::addColumn<QCborValue>("bewaard");
        QTest::addColumn<double>("breedte");
        // Without a usable number the width is 240; a stored number is held between 200 and 480,
        // so 150 becomes 200 and 900 becomes 480.
        QTest::newRow("nooit gezet") << QCborValue() << 240.0;
        QTest::newRow("bewaard") << QCborValue(310.0) << 310.0;
        QTest::newRow("te smal") << QCborValue(150) << 200.0;
        QTest::newRow("te breed") << QCborValue(900.0) << 480.0;
        QTest::newRow("geen getal") << QCborValue(u"breed"_s) << 240.0;
    }
    void sleepbreedte() {
        QFETCH(QCborValue, bewaard);
        QFETCH(double, breedte);
        Fiche f(u"ma"_s);
        // Stored after the model was built, which shows that the width is read from the
        // preferences when asked for.
        f.o.voorkeuren.zet(LesmomentficheModel::breedtesleutel, bewaard);
        QCOMPARE(f.m().sleepbreedte(), breedte);
        f.m().zetSleepbreedte(333);
        QCOMPARE(f.o.voorkeuren.getal(LesmomentficheModel::breedtesleutel), 333.0);
    }
};

// Starts a QCoreApplication without a GUI: the model under test needs no widgets, so the test also
// runs where there is no display.
QTEST_GUILESS_MAIN(LesmomentficheModelTest)
#include "LesmomentficheModelTest.moc"
