// The texts of a lesson summary and its printout blocks: count sentences, captions, piece lines,
// dates in Brussels whatever the computer's zone, and the blocks of an empty and a full summary.
#include "Kern/Lessen/Samenvattingafdruk.h"

#include "Metatypen.h"

#include "Tijdzone.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Midnight in Brussels of the day: in UTC the evening before.
QDateTime brusselsemiddernacht(int jaar, int maand, int dag) {
    // The offset follows the date: 3 October 2025 falls in summer time, so its midnight is 22:00
    // UTC on 2 October, while 7 November falls in winter time and gives 23:00 UTC on 6 November.
    return QDateTime(QDate(jaar, maand, dag), QTime(0, 0), QTimeZone("Europe/Brussels"_ba));
}

// The first and last dates are fixed on different days, even with the default of one lesson. A
// caption for a single lesson therefore shows whether the last date is really left out.
Lessamenvatting::Notitie samenvattingnotitie(const QString& tekst, qint64 lessen = 1,
                                             std::optional<QString> vak = std::nullopt) {
    return {brusselsemiddernacht(2025, 10, 3), brusselsemiddernacht(2025, 11, 7), lessen, std::move(vak),
            tekst};
}

// Fills in only the name, the period and the lesson count. The lists of notes and pieces stay
// empty, so a test that needs content or cancelled lessons sets those itself.
Lessamenvatting samenvattingvan(qint64 lessen) {
    Lessamenvatting s;
    s.naam = u"Anna Peeters"_s;
    s.van = brusselsemiddernacht(2025, 9, 1);
    s.tot = brusselsemiddernacht(2026, 3, 14);
    s.lessen = lessen;
    return s;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot without that suffix, which then runs once per row.
class SamenvattingafdrukTest : public QObject {
    Q_OBJECT

private slots:
    void lessenzin_data() {
        QTest::addColumn<qint64>("lessen");
        QTest::addColumn<qint64>("nietDoorgegaan");
        QTest::addColumn<QString>("zin");
        // Two counts pick the wording separately: the total decides between "les" and "lessen",
        // and the cancelled count between "doorging" and "doorgingen". Zero takes the plural for
        // the total, but a cancelled count of zero drops the whole clause.
        QTest::newRow("geen") << qint64(0) << qint64(0) << u"0 lessen in deze periode."_s;
        QTest::newRow("een") << qint64(1) << qint64(0) << u"1 les in deze periode."_s;
        QTest::newRow("een die niet doorging")
            << qint64(1) << qint64(1) << u"1 les in deze periode, waarvan 1 niet doorging."_s;
        QTest::newRow("drie van drie")
            << qint64(3) << qint64(3) << u"3 lessen in deze periode, waarvan 3 niet doorgingen."_s;
        QTest::newRow("twaalf") << qint64(12) << qint64(2)
                                << u"12 lessen in deze periode, waarvan 2 niet doorgingen."_s;
    }
    void lessenzin() {
        // The fetched name and type must match the column declared in the _data slot, since the
        // lookup happens by name at run time.
        QFETCH(qint64, lessen);
        QFETCH(qint64, nietDoorgegaan);
        QFETCH(QString, zin);
        Lessamenvatting s = samenvattingvan(lessen);
        s.nietDoorgegaan = nietDoorgegaan;
        QCOMPARE(Samenvattingafdruk::lessenzin(s), zin);
    }

    // West of Brussels a Brussels midnight is still the evening before; the texts keep the Brussels day.
    void tekstenInBrussel() {
        // Declared first so that the comparisons below run under this zone. Midnight in Brussels
        // on 1 September 2025 is 18:00 on 31 August in New York, so formatting in local time would
        // print the wrong day and month.
        const Tijdzone zone("America/New_York");
        QCOMPARE(Samenvattingafdruk::periodetekst(samenvattingvan(4)), u"1 september 2025 – 14 maart 2026"_s);
        QCOMPARE(Samenvattingafdruk::bijschrift(samenvattingnotitie(u"x"_s)), u"3 okt."_s);
        // From two lessons on, the caption gains the last date and the count. The subject, if
        // there is one, comes last.
        QCOMPARE(Samenvattingafdruk::bijschrift(samenvattingnotitie(u"x"_s, 3)),
                 u"3 okt. – 7 nov. · 3 lessen"_s);
        QCOMPARE(Samenvattingafdruk::bijschrift(samenvattingnotitie(u"x"_s, 1, u"Piano"_s)),
                 u"3 okt. · Piano"_s);
        QCOMPARE(Samenvattingafdruk::bijschrift(samenvattingnotitie(u"x"_s, 2, u"Piano"_s)),
                 u"3 okt. – 7 nov. · 2 lessen · Piano"_s);
        // Several lessons on one day still show the range and the count.
        Lessamenvatting::Notitie opEenDag = samenvattingnotitie(u"x"_s, 2);
        // Equal dates with a count of two show that the lesson count, not a difference between the
        // dates, decides whether a range is printed.
        opEenDag.tot = opEenDag.van;
        QCOMPARE(Samenvattingafdruk::bijschrift(opEenDag), u"3 okt. – 3 okt. · 2 lessen"_s);
    }

    void stukregels_data() {
        QTest::addColumn<std::optional<QString>>("componist");
        QTest::addColumn<std::optional<QString>>("vak");
        QTest::addColumn<bool>("afgewerkt");
        QTest::addColumn<std::optional<QString>>("onderschrift");
        QTest::addColumn<QString>("status");
        // A typed empty optional is needed because the stream operator takes the type of its
        // argument: a bare std::nullopt would not match the column type.
        const std::optional<QString> geen;
        QTest::newRow("niets") << geen << geen << false << geen << u"In studie"_s;
        QTest::newRow("componist") << std::optional(u"Bach"_s) << geen << false << std::optional(u"Bach"_s)
                                   << u"In studie"_s;
        QTest::newRow("beide, afgewerkt") << std::optional(u"Bach"_s) << std::optional(u"Piano"_s) << true
                                          << std::optional(u"Bach · Piano"_s) << u"Afgewerkt op 7 nov."_s;
        QTest::newRow("lege componist") << std::optional(u""_s) << geen << false << geen << u"In studie"_s;
    }
    void stukregels() {
        QFETCH(std::optional<QString>, componist);
        QFETCH(std::optional<QString>, vak);
        QFETCH(bool, afgewerkt);
        QFETCH(std::optional<QString>, onderschrift);
        QFETCH(QString, status);
        // The fields are filled by position: title, composer, status text, completion date,
        // subject. The date starts empty and is set below for finished pieces only.
        Lessamenvatting::Stuk stuk{u"Menuet"_s, componist, afgewerkt ? u"Afgewerkt"_s : u"In studie"_s,
                                   std::nullopt, vak};
        if (afgewerkt)
            stuk.afgewerkt = brusselsemiddernacht(2025, 11, 7);
        QCOMPARE(Samenvattingafdruk::onderschrift(stuk), onderschrift);
        // Without a completion date the status text comes back unchanged; with one, the day is
        // added, as in "Afgewerkt op 7 nov."
        QCOMPARE(Samenvattingafdruk::statusregel(stuk), status);
    }

    void leegOpScherm() {
        // Both summaries lack notes and pieces, so only the lesson count selects the message: zero
        // reports no lessons, two lists the headings under which nothing was found.
        QCOMPARE(Samenvattingafdruk::leegOpScherm(samenvattingvan(0)),
                 u"Geen ingevulde lessen in deze periode."_s);
        QCOMPARE(Samenvattingafdruk::leegOpScherm(samenvattingvan(2)),
                 u"In deze periode staat er niets bij \u201CEen woordje voor de mail\u201D, \u201COp te "
                 u"volgen\u201D, "
                 u"\u201CNiet vergeten\u201D, \u201CIn de groepsles\u201D of \u201CRepertoire\u201D."_s);
    }

    void blokken() {
        using A = Samenvattingafdruk;
        const A::Kop kop{u"Anna Peeters"_s,
                         u"Samenvatting van de lessen · 1 september 2025 – 14 maart 2026"_s,
                         u"2 lessen in deze periode."_s};
        // Empty, whatever the lessons: the head and the one note.
        QCOMPARE(A::afdrukblokken(samenvattingvan(2)),
                 (QList<A::Blok>{{kop, false}, {Afdrukgrijs{u"Niets genoteerd in deze periode."_s}, false}}));

        Lessamenvatting s = samenvattingvan(2);
        // Set before the mail notes, yet expected after them: the printout has its own fixed order
        // of headings.
        s.nietVergeten = {samenvattingnotitie(u"Boek meebrengen"_s)};
        s.mailwoordjes = {samenvattingnotitie(u"Goed gewerkt"_s), samenvattingnotitie(u"Thuis oefenen"_s, 2)};
        s.repertoire = {{u"Menuet"_s, u"Bach"_s, u"In studie"_s, std::nullopt, std::nullopt}};
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments. The flag is true for headings only, and a heading's number counts entries,
        // not lessons: the mail notes cover 1 + 2 = 3 lessons but show 2. Headings without entries
        // are absent.
        QCOMPARE(A::afdrukblokken(s),
                 (QList<A::Blok>{
                     {kop, false},
                     {Afdrukkop{u"Een woordje voor de mail"_s, 2, std::nullopt}, true},
                     {A::Notitie{u"Goed gewerkt"_s, u"3 okt."_s}, false},
                     {A::Notitie{u"Thuis oefenen"_s, u"3 okt. – 7 nov. · 2 lessen"_s}, false},
                     {Afdrukkop{u"Niet vergeten"_s, 1, std::nullopt}, true},
                     {A::Notitie{u"Boek meebrengen"_s, u"3 okt."_s}, false},
                     {Afdrukkop{u"Repertoire"_s, 1, std::nullopt}, true},
                     {A::Stuk{u"Menuet"_s, u"Bach"_s, u"In studie"_s}, false},
                 }));
        const QList<A::Sectie> secties = A::secties(s);
        // A failed comparison returns from the test, so the indexing below is reached only with
        // two elements. The repertoire is filled in too but is not among these sections; its
        // heading comes from the block list alone.
        QCOMPARE(secties.size(), 2);
        QCOMPARE(secties[0].symbool, u"envelope"_s);
        QCOMPARE(secties[1].titel, u"Niet vergeten"_s);
        QCOMPARE(secties[1].symbool, u"exclamationmark.bubble"_s);
    }

    void namen_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("voet");
        QTest::addColumn<QString>("bestand");
        QTest::newRow("gewoon") << u"Anna Peeters"_s << u"Samenvatting · Anna Peeters"_s
                                << u"Samenvatting Anna Peeters.pdf"_s;
        QTest::newRow("naamloos") << u"Naamloze leerling"_s << u"Samenvatting · Naamloze leerling"_s
                                  << u"Samenvatting Naamloze leerling.pdf"_s;
        // The footer keeps the name as it is, while the file name gets a hyphen for each slash and
        // a space for the line break in the next row. Dots remain, so "Jan/../Els" becomes
        // "Jan-..-Els".
        QTest::newRow("schuine streep")
            << u"Jan/../Els"_s << u"Samenvatting · Jan/../Els"_s << u"Samenvatting Jan-..-Els.pdf"_s;
        QTest::newRow("stuurteken") << u"An\nna"_s << u"Samenvatting · An\nna"_s
                                    << u"Samenvatting An na.pdf"_s;
    }
    void namen() {
        QFETCH(QString, naam);
        QFETCH(QString, voet);
        QFETCH(QString, bestand);
        // Only the name is set, so neither text may depend on the period or the lesson count.
        Lessamenvatting s;
        s.naam = naam;
        QCOMPARE(Samenvattingafdruk::voettekst(s), voet);
        QCOMPARE(Samenvattingafdruk::bestandsnaam(s), bestand);
    }
};

// Runs the tests with a core application, without a GUI. The moc output is included below because
// the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_GUILESS_MAIN(SamenvattingafdrukTest)
#include "SamenvattingafdrukTest.moc"
