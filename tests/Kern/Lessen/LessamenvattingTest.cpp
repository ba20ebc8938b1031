// The lesson summary of one pupil: which lessons and pieces it takes over a period in Brussels, how
// recurring notes fall together, and when asking for it loads the pupil's older lessons first.
#include "Metatypen.h"
#include "Opstelling.h"
#include "Wachten.h"

#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Lessamenvatting.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Notitie = Lessamenvatting::Notitie;
using Stuk = Lessamenvatting::Stuk;

// Brussels time is explicit, so the tests give the same result in any zone of the computer. The
// default of 17:00 lies well inside a day; rows about a boundary pass their own hour.
QDateTime inOktober(int dag, int uur = 17, int minuut = 0) {
    return QDateTime(QDate(2025, 10, dag), QTime(uur, minuut), QTimeZone("Europe/Brussels"));
}

// Empties the lesson content that les() may have set, so a lesson has some only where a test gives
// it.
Les samenvattingsles(const QString& id, const QString& inschrijvingId, const QDateTime& datum) {
    Les l = les(id, inschrijvingId, 2025);
    l.datum = datum;
    l.lesinhoud.clear();
    return l;
}

// Gives each piece a work id of its own, "eigen-" plus its id, so that no two share a work by
// accident. A lesson can point to a piece by either id: L1 below names R3 by item id, and
// werkInEenLes uses "eigen-R8".
RepertoireItem stuk(const QString& id, const QString& inschrijvingId, qint64 jaar, const QString& titel,
                    RepertoireStatus status = RepertoireStatus::inStudie) {
    RepertoireItem r = repertoireItem(id, inschrijvingId, jaar);
    r.werkId = u"eigen-"_s + id;
    r.titel = titel;
    r.status = status;
    return r;
}

// Ann Peeters with piano (I1) and violin (I2, in group hour UG); J9 is another pupil's enrolment.
// The period runs from 6 to 19 October 2025.
Lessenbron samenvattingsbron() {
    // Nearly each record here is one case for heleSamenvatting, either a reason to be taken in or
    // a reason to be left out. Adding or changing one shifts the counts in several tests at once.
    Lessenbron bron;
    bron.leerlingen = {leerling(u"P"_s, u"A"_s)};
    Inschrijving viool = inschrijving(u"I2"_s, u"P"_s, 2025, u"Viool"_s);
    // Links the violin enrolment to group hour UG. This is how group lesson G1 belongs to the
    // pupil without containing a note about her.
    viool.lesuurIds = {u"UG"_s};
    bron.inschrijvingen = {inschrijving(u"I1"_s, u"P"_s, 2025, u"Piano"_s), viool,
                           inschrijving(u"J9"_s, u"Q"_s, 2025, u"Piano"_s)};
    // Subjects are stored in lower case; the summary shows them with a capital, as in "Samenspel".
    Lesuur samenspel = lesuur(u"UX"_s, u"A"_s);
    samenspel.vak = u"samenspel"_s;
    Lesuur notenleer = lesuur(u"UG"_s, u"A"_s);
    notenleer.vak = u"notenleer"_s;
    bron.lesuren = {samenspel, notenleer, lesuur(u"UY"_s, u"A"_s)};

    // The two lines to follow up differ only in bullet and spacing, so together they are one note
    // of this one lesson.
    Les eerste = samenvattingsles(u"L1"_s, u"I1"_s, inOktober(6));
    eerste.opTeVolgen = u"- Pols  hoog\nPols hoog"_s;
    eerste.herinnering = u"Boek"_s;
    eerste.mailbericht = u"Goed\ngewerkt"_s;
    eerste.repertoireIds = {u"R3"_s};
    // A cancelled lesson still counts as a lesson, and its notes join those of L1. Being the later
    // one, it also supplies the wording that is shown.
    Les afgelast = samenvattingsles(u"L2"_s, u"I1"_s, inOktober(13));
    afgelast.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::leerlingZiek);
    afgelast.opTeVolgen = u"• pols hoog."_s;
    afgelast.herinnering = u"boek"_s;
    // Late on the last day, to catch an end bound taken at the start of that day. Its mail text
    // equals that of L1 apart from spaces and a line break.
    Les laat = samenvattingsles(u"L3"_s, u"I1"_s, inOktober(19, 23, 30));
    laat.lesinhoud = u"Sonate"_s;
    laat.mailbericht = u" Goed  gewerkt "_s;
    // Exactly midnight after the last day, the first moment outside the period.
    Les volgendeDag = samenvattingsles(u"L4"_s, u"I1"_s, inOktober(20, 0));
    volgendeDag.opTeVolgen = u"Buiten de periode"_s;
    // Falls inside the period but has nothing except a mail text. It is not counted, and its text
    // does not reach the summary either.
    Les alleenMail = samenvattingsles(u"L5"_s, u"I1"_s, inOktober(8));
    alleenMail.mailbericht = u"Alleen een mail"_s;
    Les ander = samenvattingsles(u"L7"_s, u"J9"_s, inOktober(8));
    ander.opTeVolgen = u"Niet van Ann"_s;

    // Has no notes, yet brings in piece R4, because the violin enrolment sits in this hour.
    Les vanHaarUur = samenvattingsles(u"G1"_s, u"groep-UG"_s, inOktober(7));
    vanHaarUur.repertoireIds = {u"R4"_s};
    // Neither enrolment sits in hour UX; the notes alone connect this lesson to the pupil. Those
    // for I1 and I2 are combined, and the one for J9 has to stay out.
    Les metNotitie = samenvattingsles(u"G2"_s, u"groep-UX"_s, inOktober(10));
    metNotitie.notities = {{u"I1"_s, u" Sterk "_s}, {u"I2"_s, u"Ook\nviool"_s}, {u"J9"_s, u"Ander"_s}};
    // The hour exists and the date fits, but the only note is about someone else, so nothing of it
    // may appear.
    Les vanAnderen = samenvattingsles(u"G3"_s, u"groep-UY"_s, inOktober(11));
    vanAnderen.notities = {{u"J9"_s, u"Ander"_s}};
    // Its hour is not among the hours of the source. The note is kept, under the general name
    // "Groepsles" instead of a subject.
    Les zonderUur = samenvattingsles(u"G4"_s, u"groep-weg"_s, inOktober(12));
    zonderUur.notities = {{u"I1"_s, u"Zonder uur"_s}};
    // Deliberately not in order of date, so the expected first and last days only come out right
    // if the dates are compared.
    bron.lessen = {laat,  afgelast,   eerste,     volgendeDag, alleenMail,
                   ander, metNotitie, vanAnderen, zonderUur,   vanHaarUur};

    // The title and composer known for work W1 go before those on the piece: "Oud" becomes "Sonate
    // 10", and the empty composer in the list below removes "Vergeten".
    RepertoireItem sonate10 = stuk(u"R1"_s, u"I1"_s, 2025, u"Oud"_s);
    sonate10.werkId = u"W1"_s;
    sonate10.componist = u"Vergeten"_s;
    // There is no entry for this piece's work, so its own title and composer are used, the
    // composer trimmed. The lower-case title also tests that sorting ignores case.
    RepertoireItem sonate9 = stuk(u"R2"_s, u"I1"_s, 2025, u"sonate 9"_s);
    sonate9.componist = u" Mozart "_s;
    // Finished long before the period and from an earlier school year, but in the result because
    // L1 names it.
    RepertoireItem adagio = stuk(u"R3"_s, u"I1"_s, 2023, u"Adagio"_s, RepertoireStatus::afgewerkt);
    adagio.afgewerkt = QDateTime(QDate(2024, 5, 1), QTime(12, 0), QTimeZone("Europe/Brussels"));
    // From school year 2024, so it is taken in only through group lesson G1.
    RepertoireItem etude = stuk(u"R4"_s, u"I2"_s, 2024, u"Etude"_s);
    // Finished one minute before the period starts, and named by no lesson: left out.
    RepertoireItem voorDeStart = stuk(u"R5"_s, u"I1"_s, 2025, u"Menuet"_s, RepertoireStatus::afgewerkt);
    voorDeStart.afgewerkt = inOktober(5, 23, 59);
    // Finished within the period, so it belongs in the result. With two of five parts done, the
    // status shown is "2 van 5 af" and not "Afgewerkt".
    RepertoireItem rondo = stuk(u"R6"_s, u"I1"_s, 2025, u"Rondo"_s, RepertoireStatus::afgewerkt);
    rondo.afgewerkt = inOktober(15);
    rondo.delen = {u"I"_s, u"II"_s, u"III"_s, u"IV"_s, u"V"_s};
    rondo.afgewerkteDelen = {u"I"_s, u"II"_s};
    // In study in the right school year, but begun at the first moment after the period: left out.
    RepertoireItem teLaat = stuk(u"R7"_s, u"I1"_s, 2025, u"Prelude"_s);
    teLaat.begonnen = inOktober(20, 0);
    // Still in study, but of an earlier year and named by no lesson. It stays out until
    // werkInEenLes lets L1 name its work.
    RepertoireItem vorigJaar = stuk(u"R8"_s, u"I1"_s, 2024, u"Wals"_s);
    RepertoireItem vanAnder = stuk(u"R9"_s, u"J9"_s, 2025, u"Gavotte"_s);
    bron.repertoire = {sonate10, sonate9, adagio, etude, voorDeStart, rondo, teLaat, vorigJaar, vanAnder};
    bron.werktitels = {{u"W1"_s, u"Sonate 10"_s}};
    bron.componisten = {{u"W1"_s, u""_s}};
    return bron;
}

// The expected moments must equal those of the lessons exactly: 17:00, except on the 19th, where
// L3 is at 23:30.
Notitie notitie(int van, int tot, qint64 lessen, std::optional<QString> vak, const QString& tekst) {
    const auto moment = [](int dag) { return dag == 19 ? inOktober(19, 23, 30) : inOktober(dag); };
    return {moment(van), moment(tot), lessen, std::move(vak), tekst};
}

// "tekst · 2 · 6–13 · vak" for a table: first and last day, number of lessons and subject.
QStringList beschrijving(const QList<Notitie>& notities) {
    QStringList uit;
    for (const Notitie& n : notities)
        uit.append(
            u"%1 · %2 · %3–%4"_s.arg(n.tekst).arg(n.lessen).arg(n.van.date().day()).arg(n.tot.date().day()) +
            (n.vak ? u" · "_s + *n.vak : QString()));
    return uit;
}

// Kept outside the store and shared with it, so a test can set the outcome beforehand and read the
// counter after the store has been handed to the Administratie.
struct Geschiedenisaanvragen {
    int gelezen = 0;
    bool faalt = false;
    Geschiedenis geschiedenis;
};

// A store that differs from Nepbewaarplaats only in how it delivers the history, so loading can be
// counted and made to fail.
class Samenvattingsbewaarplaats : public Nepbewaarplaats {
public:
    Samenvattingsbewaarplaats(std::shared_ptr<Nepgegevens> g,
                              std::shared_ptr<Geschiedenisaanvragen> aanvragen)
        : Nepbewaarplaats(std::move(g)), x(std::move(aanvragen)) {}

    QCoro::Task<Geschiedenis> haalGeschiedenis(QString) override {
        // The local copy lives in the coroutine's own frame and keeps the record alive as long as
        // the coroutine does, independently of the store object.
        const std::shared_ptr<Geschiedenisaanvragen> a = x;
        // Counted before the possible failure, so failed attempts are included. The last check of
        // opvragen depends on that.
        ++a->gelezen;
        // Thrown inside a coroutine, the exception is kept in the task and reaches the caller when
        // it awaits the result.
        if (a->faalt)
            throw Nepfout("verbinding verbroken");
        co_return a->geschiedenis;
    }

    std::shared_ptr<Geschiedenisaanvragen> x;
};

} // namespace

// Most tests hand a self-made Lessenbron to maak, which needs no store or event loop. Only
// opvragen goes through an Administratie with a store behind it, and then compares its answer with
// what maak gives for the same data.
class LessamenvattingTest : public QObject {
    Q_OBJECT

    const Kalender kalender = belgischeKalender();

private slots:
    // A lesson that names a work, as the sheets write it, brings in the pupil's item of that work,
    // also one of an earlier year.
    void werkInEenLes() {
        Lessenbron bron = samenvattingsbron();
        // Adds the work id, not the item id "R8", to L1. Without this line the piece "Wals" is
        // absent, as the list in heleSamenvatting shows.
        for (Les& les : bron.lessen)
            if (les.id == u"L1"_s)
                les.repertoireIds.append(u"eigen-R8"_s);
        const Lessamenvatting s =
            Lessamenvatting::maak(bron, u"P"_s, inOktober(6, 9), inOktober(19, 8), kalender);
        QVERIFY(std::any_of(s.repertoire.cbegin(), s.repertoire.cend(),
                            [](const Lessamenvatting::Stuk& stuk) { return stuk.titel == u"Wals"_s; }));
    }

    void heleSamenvatting() {
        const Lessamenvatting s =
            Lessamenvatting::maak(samenvattingsbron(), u"P"_s, inOktober(6, 9), inOktober(19, 8), kalender);
        QCOMPARE(s.naam, u"Ann Peeters"_s);
        // The times of day passed in, 9:00 and 8:00, are dropped: both bounds become the start of
        // their day in Brussels. The last day still counts in full, as the lesson at 23:30 proves.
        QCOMPARE(s.van, inOktober(6, 0));
        QCOMPARE(s.tot, inOktober(19, 0));
        // L1, L2 (cancelled) and L3 late on the last day; not the mail-only lesson, nor the next midnight.
        QCOMPARE(s.lessen, 3);
        QCOMPARE(s.nietDoorgegaan, 1);
        // One instrument in the own lessons: no subject on their notes.
        QCOMPARE(s.mailwoordjes, (QList<Notitie>{notitie(6, 19, 2, {}, u"Goed  gewerkt"_s)}));
        // Three lines in two lessons become one note with count 2, since a repeat within L1 does
        // not add to it. The text is that of the 13th without its bullet; the full stop stays.
        QCOMPARE(s.opTeVolgen, (QList<Notitie>{notitie(6, 13, 2, {}, u"pols hoog."_s)}));
        QCOMPARE(s.nietVergeten, (QList<Notitie>{notitie(6, 13, 2, {}, u"boek"_s)}));
        // The notes for both enrolments in G2 form one entry, piano first, each trimmed and with
        // inner line breaks kept. G1 and G3 give no entry.
        QCOMPARE(s.groepsnotities, (QList<Notitie>{notitie(10, 10, 1, u"Samenspel"_s, u"Sterk\nOok\nviool"_s),
                                                   notitie(12, 12, 1, u"Groepsles"_s, u"Zonder uur"_s)}));
        // In study first, by title with numbers by value; the pieces span piano and violin.
        const QList<Stuk> stukken{{u"Etude"_s, {}, u"In studie"_s, {}, u"Viool"_s},
                                  {u"sonate 9"_s, u"Mozart"_s, u"In studie"_s, {}, u"Piano"_s},
                                  {u"Sonate 10"_s, {}, u"In studie"_s, {}, u"Piano"_s},
                                  {u"Adagio"_s,
                                   {},
                                   u"Afgewerkt"_s,
                                   QDateTime(QDate(2024, 5, 1), QTime(12, 0), QTimeZone("Europe/Brussels")),
                                   u"Piano"_s},
                                  {u"Rondo · I (afgewerkt), II (afgewerkt), III, IV, V"_s,
                                   {},
                                   u"2 van 5 af"_s,
                                   inOktober(15),
                                   u"Piano"_s}};
        // Five of the nine pieces remain. The numbers 9 and 10 sort by value, where plain text
        // order would put "Sonate 10" before "sonate 9".
        QCOMPARE(s.repertoire, stukken);
        QVERIFY(!s.isLeeg());

        // The same days the other way round, at other times of day, give the same summary.
        const Lessamenvatting omgekeerd = Lessamenvatting::maak(
            samenvattingsbron(), u"P"_s, inOktober(19, 23, 59), inOktober(6, 0), kalender);
        // Covers equality in full, and with it the rule that equal values must have equal hashes,
        // which a hash container relies on.
        QCOMPARE(omgekeerd, s);
        QCOMPARE(qHash(omgekeerd), qHash(s));
    }

    // One violin lesson in the period is enough to put subjects on the notes. "Pols hoog" and
    // "Boek" now occur for both instruments and stay separate, each with its own count and days.
    void tweeInstrumenten() {
        Lessenbron bron = samenvattingsbron();
        Les viool = samenvattingsles(u"L6"_s, u"I2"_s, inOktober(9));
        viool.opTeVolgen = u"Pols hoog"_s;
        viool.herinnering = u"Boek"_s;
        bron.lessen.append(viool);
        const Lessamenvatting s = Lessamenvatting::maak(bron, u"P"_s, inOktober(6), inOktober(19), kalender);
        QCOMPARE(beschrijving(s.opTeVolgen),
                 (QStringList{u"pols hoog. · 2 · 6–13 · Piano"_s, u"Pols hoog · 1 · 9–9 · Viool"_s}));
        QCOMPARE(beschrijving(s.nietVergeten),
                 (QStringList{u"boek · 2 · 6–13 · Piano"_s, u"Boek · 1 · 9–9 · Viool"_s}));
        // The violin lesson has no mail text, yet this piano note gets its subject too: the
        // lessons as a whole decide, not the separate list.
        QCOMPARE(beschrijving(s.mailwoordjes), (QStringList{u"Goed  gewerkt · 2 · 6–19 · Piano"_s}));
    }

    void periodeInBrussel() {
        // The last day's lesson at 23:30 is in; one on the next midnight is not, in any zone the computer
        // has.
        const Lessamenvatting tot19 =
            Lessamenvatting::maak(samenvattingsbron(), u"P"_s, inOktober(19), inOktober(19), kalender);
        // Only L3 at 23:30 lies on this single day; a period that starts and ends on the same date
        // covers that whole day.
        QCOMPARE(tot19.lessen, 1);
        QCOMPARE(tot19.van, inOktober(19, 0));
        QCOMPARE(tot19.tot, inOktober(19, 0));
        // Midnight in Brussels is 22:00 UTC on the 19th. The day must be taken after conversion to
        // Brussels time, otherwise the period would begin a day early and L3 would count as well.
        const Lessamenvatting op20 = Lessamenvatting::maak(
            samenvattingsbron(), u"P"_s, inOktober(20, 0).toUTC(), inOktober(20, 12), kalender);
        QCOMPARE(op20.lessen, 1);
        QCOMPARE(beschrijving(op20.opTeVolgen).size(), 1);
        // Only pieces chosen on school year and status remain outside the lessons.
        QVERIFY(!op20.repertoire.isEmpty());
        // The group lessons lie between the 7th and the 12th, so none falls on this day.
        QVERIFY(op20.groepsnotities.isEmpty());
    }

    // Lesson content and assignments make a lesson count, but the summary has no place for them.
    // It can therefore report two lessons, one of them cancelled, and still be empty.
    void leegMetLessen() {
        Lessenbron bron;
        bron.inschrijvingen = {inschrijving(u"I1"_s, u"P"_s)};
        Les tekst = samenvattingsles(u"L1"_s, u"I1"_s, inOktober(6));
        tekst.lesinhoud = u"Toonladders"_s;
        tekst.opdrachten = u"Oefenen"_s;
        Les afgelast = samenvattingsles(u"L2"_s, u"I1"_s, inOktober(7));
        afgelast.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::vakantie);
        bron.lessen = {tekst, afgelast};
        const Lessamenvatting s = Lessamenvatting::maak(bron, u"P"_s, inOktober(1), inOktober(31), kalender);
        QCOMPARE(s.lessen, 2);
        QCOMPARE(s.nietDoorgegaan, 1);
        QVERIFY(s.isLeeg());
    }

    void naam_data() {
        QTest::addColumn<bool>("metLeerling");
        QTest::addColumn<QString>("voornaam");
        QTest::addColumn<QList<std::optional<QString>>>("bewaardeNamen");
        QTest::addColumn<QString>("naam");

        using Namen = QList<std::optional<QString>>;
        // The name of the pupil goes before the name stored with an enrolment.
        QTest::newRow("leerling") << true << u"Ann"_s << Namen{u"Oud"_s} << u"Ann Peeters"_s;
        // A pupil who is found but has no name gets this fixed text; the question mark is for a
        // pupil who is not found.
        QTest::newRow("naamloos") << true << u""_s << Namen{} << u"Naamloze leerling"_s;
        // Without a pupil record, the first enrolment of that pupil supplies the name.
        QTest::newRow("eerste inschrijving")
            << false << u""_s << Namen{u"Lies Maes"_s, u"Ander"_s} << u"Lies Maes"_s;
        // An empty stored name is still a stored name and is used as it is.
        QTest::newRow("lege bewaarde naam") << false << u""_s << Namen{u""_s, u"Ander"_s} << u""_s;
        // Only the first enrolment is looked at: when it has no stored name, the second is not
        // tried and the result is "?".
        QTest::newRow("geen bewaarde naam") << false << u""_s << Namen{std::nullopt, u"Ander"_s} << u"?"_s;
        QTest::newRow("niets bekend") << false << u""_s << Namen{} << u"?"_s;
    }
    void naam() {
        QFETCH(bool, metLeerling);
        QFETCH(QString, voornaam);
        QFETCH(QList<std::optional<QString>>, bewaardeNamen);
        QFETCH(QString, naam);
        Lessenbron bron;
        // Another pupil and another enrolment come first in their lists, so taking the first entry
        // without comparing ids would give a wrong name.
        if (metLeerling)
            bron.leerlingen = {leerling(u"X"_s, u"A"_s),
                               leerling(u"P"_s, u"A"_s, voornaam, voornaam.isEmpty() ? u""_s : u"Peeters"_s)};
        bron.inschrijvingen = {inschrijving(u"J"_s, u"X"_s)};
        // The order of the table becomes the order of the enrolments, on which the rows about the
        // first enrolment depend.
        for (qsizetype i = 0; i < bewaardeNamen.size(); ++i) {
            Inschrijving inschrijvingVanP = inschrijving(u"I%1"_s.arg(i), u"P"_s);
            inschrijvingVanP.leerlingnaam = bewaardeNamen.at(i);
            bron.inschrijvingen.append(inschrijvingVanP);
        }
        QCOMPARE(Lessamenvatting::maak(bron, u"P"_s, inOktober(1), inOktober(2), kalender).naam, naam);
    }

    // The first three lists run in parallel: entry i of each describes one lesson, so they must
    // have equal lengths.
    void bundelNotities_data() {
        QTest::addColumn<QList<int>>("dagen");
        QTest::addColumn<QStringList>("teksten");
        QTest::addColumn<QStringList>("vakken"); // "" for none
        QTest::addColumn<bool>("splitsen");
        QTest::addColumn<QStringList>("notities");

        // Comparison ignores a leading bullet, capitals, repeated spaces and closing punctuation.
        // What is shown is the text of the latest lesson.
        QTest::newRow("teken, hoofdletters, spaties, punt")
            << QList<int>{6, 13} << QStringList{u"- Pols  hoog"_s, u"• pols hoog."_s}
            << QStringList{u""_s, u""_s} << true << QStringList{u"pols hoog. · 2 · 6–13"_s};
        QTest::newRow("accenten") << QList<int>{6, 7} << QStringList{u"Crème"_s, u"creme"_s}
                                  << QStringList{u""_s, u""_s} << true << QStringList{u"creme · 2 · 6–7"_s};
        // Punctuation is only ignored at the end. The colon inside makes these two different
        // notes.
        QTest::newRow("dubbelpunt binnenin")
            << QList<int>{6, 7} << QStringList{u"Pols: hoog"_s, u"Pols hoog"_s} << QStringList{u""_s, u""_s}
            << true << QStringList{u"Pols: hoog · 1 · 6–6"_s, u"Pols hoog · 1 · 7–7"_s};
        // Lessons are counted, not occurrences, so the count is 1. Within one lesson the first
        // wording is kept.
        QTest::newRow("tweemaal in een les")
            << QList<int>{6} << QStringList{u"Boek\n* boek"_s} << QStringList{u""_s} << true
            << QStringList{u"Boek · 1 · 6–6"_s};
        // Lines with nothing but punctuation count as the same note: "..." and "!!" on the 6th and
        // ";" on the 7th give two lessons, shown with the latest text.
        QTest::newRow("alleen tekens en leestekens")
            << QList<int>{6, 7} << QStringList{u"- • *\n...\n!!"_s, u";"_s} << QStringList{u""_s, u""_s}
            << true << QStringList{u"; · 2 · 6–7"_s};
        // Six kinds of line end separate seven notes: CR with LF, line separator, vertical tab,
        // next line, form feed and paragraph separator. CR and LF together make one break, and the
        // order within the lesson is kept.
        QTest::newRow("regeleinden") << QList<int>{6}
                                     << QStringList{u"a\r\nb\u2028c\u000Bd\u0085e\u000Cf\u2029g"_s}
                                     << QStringList{u""_s} << true
                                     << QStringList{u"a · 1 · 6–6"_s, u"b · 1 · 6–6"_s, u"c · 1 · 6–6"_s,
                                                    u"d · 1 · 6–6"_s, u"e · 1 · 6–6"_s, u"f · 1 · 6–6"_s,
                                                    u"g · 1 · 6–6"_s};
        // Entries come in any order; a note merges across lessons that are not neighbours.
        QTest::newRow("niet naast elkaar")
            << QList<int>{20, 6, 13} << QStringList{u"X"_s, u"x"_s, u"y"_s}
            << QStringList{u""_s, u""_s, u""_s} << true << QStringList{u"X · 2 · 6–20"_s, u"y · 1 · 13–13"_s};
        QTest::newRow("niet over vakken")
            << QList<int>{6, 7} << QStringList{u"Pols"_s, u"Pols"_s} << QStringList{u"Piano"_s, u"Viool"_s}
            << true << QStringList{u"Pols · 1 · 6–6 · Piano"_s, u"Pols · 1 · 7–7 · Viool"_s};
        // Without splitting, the text is one note, and its inner line break compares as a space.
        // The closing exclamation mark does not count in the comparison but is shown.
        QTest::newRow("zonder splitsen")
            << QList<int>{6, 7} << QStringList{u" Goed\ngewerkt\n"_s, u"goed gewerkt!"_s}
            << QStringList{u""_s, u""_s} << false << QStringList{u"goed gewerkt! · 2 · 6–7"_s};
        // Bullets are only removed when splitting into lines; a mail text keeps its layout.
        QTest::newRow("zonder splitsen, teken blijft")
            << QList<int>{6} << QStringList{u"- een\n- twee"_s} << QStringList{u""_s} << false
            << QStringList{u"- een\n- twee · 1 · 6–6"_s};
    }
    void bundelNotities() {
        QFETCH(QList<int>, dagen);
        QFETCH(QStringList, teksten);
        QFETCH(QStringList, vakken);
        QFETCH(bool, splitsen);
        QFETCH(QStringList, notities);
        QList<Lessamenvatting::Invoer> invoer;
        for (qsizetype i = 0; i < dagen.size(); ++i)
            invoer.append({inOktober(dagen.at(i)),
                           vakken.at(i).isEmpty() ? std::nullopt : std::optional(vakken.at(i)),
                           teksten.at(i)});
        // Compared as a list, so the order of the notes is tested too: by first day, and within a
        // lesson in the order of the lines.
        QCOMPARE(beschrijving(Lessamenvatting::bundelNotities(invoer, splitsen)), notities);
    }

    void zonderOpsommingsteken_data() {
        QTest::addColumn<QString>("regel");
        QTest::addColumn<QString>("zonder");

        // Signs and the blanks between them are removed until something else comes; blanks at the
        // end go as well.
        QTest::newRow("herhaald") << u" \t- - • item "_s << u"item"_s;
        // The signs are hyphen, en dash, em dash, bullet, asterisk and middle dot, here without
        // spaces between them.
        QTest::newRow("alle zes") << u"-\u2013\u2014\u2022*\u00B7 x"_s << u"x"_s;
        // A no-break space in front counts as a blank, so the sign behind it is still found.
        QTest::newRow("harde spatie") << u"\u00A0* b"_s << u"b"_s;
        // Only signs at the beginning go; those inside and at the end belong to the text.
        QTest::newRow("verder en aan het einde") << u"a - b -"_s << u"a - b -"_s;
        QTest::newRow("alleen tekens") << u"- * "_s << u""_s;
    }
    void zonderOpsommingsteken() {
        QFETCH(QString, regel);
        QFETCH(QString, zonder);
        QCOMPARE(Lessamenvatting::zonderOpsommingsteken(regel), zonder);
    }

    // "geladen" is the number of times the history has been read after one request, and "volledig"
    // whether the answer says it is complete.
    void opvragen_data() {
        QTest::addColumn<QDateTime>("van");
        QTest::addColumn<QDateTime>("tot");
        QTest::addColumn<bool>("faalt");
        QTest::addColumn<int>("geladen");
        QTest::addColumn<bool>("volledig");

        const QTimeZone brussel("Europe/Brussels");
        // Both bounds lie in school year 2025, up to the evening of 31 August 2026, so the lessons
        // already present are enough and nothing is read.
        QTest::newRow("jaar in beeld")
            << inOktober(1) << QDateTime(QDate(2026, 8, 31), QTime(23, 0), brussel) << false << 0 << true;
        // The period's bounds decide, in either order.
        QTest::newRow("augustus tot september, omgekeerd")
            << inOktober(1) << QDateTime(QDate(2025, 8, 31), QTime(23, 0), brussel) << false << 1 << true;
        QTest::newRow("vroeger jaar")
            << QDateTime(QDate(2023, 10, 1), QTime(12, 0), brussel)
            << QDateTime(QDate(2023, 11, 1), QTime(12, 0), brussel) << false << 1 << true;
        // The failure does not reach the caller as an exception: there is an answer, marked as
        // incomplete.
        QTest::newRow("laden faalt") << QDateTime(QDate(2023, 10, 1), QTime(12, 0), brussel) << inOktober(31)
                                     << true << 1 << false;
    }
    void opvragen() {
        QFETCH(QDateTime, van);
        QFETCH(QDateTime, tot);
        QFETCH(bool, faalt);
        QFETCH(int, geladen);
        QFETCH(bool, volledig);
        Opstelling o;
        auto x = std::make_shared<Geschiedenisaanvragen>();
        x->faalt = faalt;
        // The history contains one lesson and the enrolment it belongs to. Both are needed, since
        // a lesson is tied to a pupil through the enrolment.
        Les vroeger = samenvattingsles(
            u"H"_s, u"I23"_s, QDateTime(QDate(2023, 10, 10), QTime(17, 0), QTimeZone("Europe/Brussels")));
        vroeger.schooljaar = Schooljaar{2023};
        vroeger.opTeVolgen = u"Van vroeger"_s;
        x->geschiedenis.lessen = {vroeger};
        x->geschiedenis.inschrijvingen = {inschrijving(u"I23"_s, u"P"_s, 2023)};
        const std::unique_ptr<Administratie> a =
            o.maakOp(std::make_shared<Samenvattingsbewaarplaats>(o.g, x));
        // Puts the current year in place directly, without loading it, so the counter only
        // registers reads of the history.
        a->zetSchooljaar(Schooljaar{2025});
        a->zetLeerlingen({leerling(u"P"_s, u"A"_s)});
        a->zetInschrijvingen({inschrijving(u"I1"_s, u"P"_s)});
        Les nu = samenvattingsles(u"L"_s, u"I1"_s, inOktober(6));
        nu.opTeVolgen = u"Van nu"_s;
        a->zetLessen({nu});

        const Lessamenvatting::Antwoord antwoord = wacht(Lessamenvatting::opvragen(u"P"_s, van, tot, *a));
        QCOMPARE(x->gelezen, geladen);
        QCOMPARE(antwoord.volledig, volledig);
        // The load error stays behind in the Administratie, next to the incomplete answer.
        QCOMPARE(a->laadfout().has_value(), faalt);
        // Made from what the store holds then, with the two dates as given.
        QCOMPARE(antwoord.samenvatting,
                 Lessamenvatting::maak(Lessenbron::uitAdministratie(*a), u"P"_s, van, tot, kalender));
        // A successful load adds the old lesson to the current one, giving 2. After a failure, or
        // when nothing had to be loaded, the current lesson stands alone.
        QCOMPARE(a->lessen().size(), geladen && !faalt ? 2 : 1);
        // In the row from August to October 2025 the old lesson is loaded too, but lies outside
        // the period. The condition limits first() to the row where a note from 2023 must exist.
        if (geladen && !faalt && van.date().year() == 2023)
            QCOMPARE(antwoord.samenvatting.opTeVolgen.first().tekst, u"Van vroeger"_s);

        // Loaded once: a second request for the pupil reads nothing again.
        wacht(Lessamenvatting::opvragen(u"P"_s, van, tot, *a));
        // A failed load is not remembered as done: the second request tries again and the counter
        // goes from 1 to 2. After success, or when no load was needed, it stays the same.
        QCOMPARE(x->gelezen, faalt ? 2 * geladen : geladen);
    }
};

// Runs without a graphical environment but with an application object, whose event loop the
// asynchronous parts can use. The moc file is included below because the Q_OBJECT class is defined
// in a source file instead of a header.
QTEST_GUILESS_MAIN(LessamenvattingTest)
#include "LessamenvattingTest.moc"
