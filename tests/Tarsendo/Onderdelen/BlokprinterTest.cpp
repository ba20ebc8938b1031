// Blocks printed on A4 and read back with the poppler tools: the page count and size, the footer on
// every page, the sections, where the text stands, and a participant too tall for one page.
#include "Tarsendo/Onderdelen/Blokprinter.h"

#include "../../Kern/Opstelling.h"
#include "../Pdflezer.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Activiteiten/Toonprogramma.h"
#include "Kern/Jaarplannen/Jaarplangegevens.h"
#include "Kern/Jaarplannen/Jaarplansjabloon.h"
#include "Kern/Jaarplannen/Onderwijsdoelen.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds names that come back from the PDF as single words and differ for each participant and
// piece, such as Leerling2 and Stuk2x1. With 22 participants and 3 pieces there are 66 pieces to
// find. The words after each piece name give the searches a space to end on.
Toonmomentafdruk recital(int deelnemers, int stukken) {
    Toonmomentafdruk a;
    a.titel = u"Lenteconcert"_s;
    a.schooljaar = u"2025–2026"_s;
    a.gegevens = u"Toonmoment · Zaterdag 14 maart 2026 · Zaal"_s;
    for (int d = 1; d <= deelnemers; ++d) {
        Programmatekst::Deelnemer deelnemer{u"Leerling%1"_s.arg(d), u"Piano · 19:30 – 19:45"_s, {}};
        for (int s = 1; s <= stukken; ++s)
            deelnemer.stukken.append(u"Stuk%1x%2 van Componist"_s.arg(d).arg(s));
        a.deelnemers.append(deelnemer);
    }
    return a;
}

// The file as the save panel would write it; with PALVARO_AFDRUKMAP set, a copy to look at.
template <typename Blok>
QString bewaar(const QTemporaryDir& map, const QList<Blok>& blokken, const QString& voet) {
    // An empty path stands for a failure, either in making the PDF or in writing it, so the tests
    // check for it before they read the file.
    const std::optional<Pdfbestand> pdf = Blokprinter::pdf(blokken, voet);
    if (!pdf)
        return {};
    // The copy is named after the running test function, so the data rows of one test share one
    // file name.
    if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
        pdf->schrijf(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u'/' +
                     QString::fromLatin1(QTest::currentTestFunction()) + u".pdf"_s);
    const QString pad = map.filePath(u"afdruk.pdf"_s);
    return pdf->schrijf(pad) ? pad : QString();
}

// The page is both the first and the last one asked for, so only its text is returned. Pages count
// from 1, and the final dash sends the text to standard output.
QString bladtekst(const QString& pad, int blad) {
    return poppler(u"pdftotext"_s,
                   {u"-f"_s, QString::number(blad), u"-l"_s, QString::number(blad), pad, u"-"_s});
}

// One printed word with its place: the page counted from 1, the left edge, and the top and bottom
// measured downwards from the top of the page. The fields are filled by position in woorden, so
// their order matters there.
struct Woord {
    QString tekst;
    int blad;
    qreal x, boven, onder;
};

// Every text of a page, words joined by single spaces.
QString bladzin(const QString& pad, int blad) {
    // A phrase that wraps over two lines contains a line break in the raw text; with whitespace
    // reduced to single spaces it can be searched for as typed.
    return bladtekst(pad, blad).simplified();
}

// Sets the three fields the tests vary and leaves the others at their defaults; voorbeeldplan adds
// a period and working methods itself.
Jaarplanpunt jaarplanpunt(const QString& id, const QString& tekst, const QStringList& doelen = {}) {
    Jaarplanpunt p;
    p.id = id;
    p.tekst = tekst;
    p.doelen = doelen;
    return p;
}

// Every word with its box in points, from pdftotext's word boxes.
QList<Woord> woorden(const QString& pad) {
    // This output is HTML, with a page tag before the words of that page. The words keep their
    // HTML escapes, as nothing here decodes them.
    const QString html = poppler(u"pdftotext"_s, {u"-bbox"_s, pad, u"-"_s});
    QList<Woord> uit;
    int blad = 0;
    // Matches either the start of a page or a whole word. A word yields four captures: left, top,
    // bottom and text; its right edge is matched but not kept.
    static const QRegularExpression vorm(
        u"<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]*)</word>"_s);
    for (const QRegularExpressionMatch& m : vorm.globalMatch(html)) {
        // Matches come in document order, so counting page tags gives the words that follow their
        // page number, starting at 1.
        if (m.captured(0).startsWith(u"<page"_s)) {
            ++blad;
            continue;
        }
        uit.append({m.captured(4), blad, m.captured(1).toDouble(), m.captured(2).toDouble(),
                    m.captured(3).toDouble()});
    }
    return uit;
}

// A summary with `notities` notes in each of the four sections (of one to four lines) and `stukken` pieces.
Lessamenvatting afdruksamenvatting(int notities, int stukken) {
    // The fixed period gives the summary's heading known dates. The test below relies on the four
    // sections getting the same numbered notes, so that Notitie1 is found four times.
    Lessamenvatting s;
    s.naam = u"Anna Peeters"_s;
    s.van = QDateTime(QDate(2025, 9, 1), QTime(0, 0), QTimeZone("Europe/Brussels"_ba));
    s.tot = QDateTime(QDate(2026, 3, 14), QTime(0, 0), QTimeZone("Europe/Brussels"_ba));
    s.lessen = notities;
    // The loop goes over pointers, so the notes land in the summary itself and not in copies of
    // its lists. The repeat count (i * 7) % 11 + 1 runs from 1 to 11 without a pattern in the
    // layout: note 1 repeats the phrase 8 times, note 2 4 times and note 3 11 times.
    for (QList<Lessamenvatting::Notitie>* lijst :
         {&s.mailwoordjes, &s.opTeVolgen, &s.nietVergeten, &s.groepsnotities})
        for (int i = 1; i <= notities; ++i)
            lijst->append(
                {s.van, s.tot, i % 3 + 1, std::nullopt,
                 u"Notitie%1 "_s.arg(i) + u"met wat uitleg over de les "_s.repeated((i * 7) % 11 + 1)});
    for (int i = 1; i <= stukken; ++i)
        s.repertoire.append({u"Stuk%1"_s.arg(i), u"Componist"_s, u"In studie"_s, std::nullopt, std::nullopt});
    return s;
}

} // namespace

// The tests share one route: build a record, turn it into blocks and a footer text, write these
// with bewaar and read the file back. They also share one page layout in points: content between
// 42 and 774, the footer from 810. The limits 41.9, 774.1 and 809.9 in the checks leave a tenth of
// a point for rounding. The poppler tools must be present to read anything back.
class BlokprinterTest : public QObject {
    Q_OBJECT

private slots:
    void drieBladen() {
        QTemporaryDir map;
        // The page count of 3 belongs to exactly this amount of content; a change in line heights
        // or spacing can shift it.
        const Toonmomentafdruk afdruk = recital(22, 3);
        const QString pad = bewaar(map, afdruk.blokken(), afdruk.voettekst());
        QVERIFY(!pad.isEmpty());
        const auto [aantal, maat] = paginas(pad);
        QCOMPARE(aantal, 3);
        // A4 in whole points, 595 by 842.
        QCOMPARE(maat, QSizeF(595, 842));
        QString alles;
        for (int blad = 1; blad <= 3; ++blad) {
            const QString tekst = bladtekst(pad, blad);
            QVERIFY2(tekst.contains(u"Pagina %1 van 3"_s.arg(blad)), qPrintable(tekst));
            QVERIFY(tekst.contains(u"Lenteconcert · 2025–2026"_s));
            alles += tekst;
        }
        QVERIFY(alles.contains(u"PROGRAMMA"_s));
        // This recital has no rehearsals, so their heading must be left out altogether.
        QVERIFY(!alles.contains(u"PIANOREPETITIES"_s));
        // The last piece of each participant must appear exactly once, which catches both lost and
        // doubled blocks at a page break. The space after the name ends the number, so a longer
        // one cannot match.
        for (int d = 1; d <= 22; ++d)
            QCOMPARE(alles.count(u"Stuk%1x3 "_s.arg(d)), 1);

        // Content from x 42 and y 42 down to 774 at most; the footer from 810, in the same width.
        for (const Woord& w : woorden(pad)) {
            // The right limit is the page width less the left margin: 595 - 42 = 553. Only the
            // left edge of a word is compared with it.
            QVERIFY2(w.x >= 41.5 && w.x < 553, qPrintable(w.tekst));
            // Words are sorted into footer and content by their top edge alone; a word between the
            // two zones counts as content and fails the next check.
            const bool voet = w.boven >= 809.9;
            QVERIFY2(voet || (w.boven >= 41.9 && w.onder <= 774.1), qPrintable(w.tekst));
            // The footer may hold nothing but its own words, so content that ran down into it
            // would be caught here as well.
            if (voet)
                QVERIFY(QStringList({u"Lenteconcert"_s, u"·"_s, u"2025–2026"_s, u"Pagina"_s, u"van"_s, u"3"_s,
                                     QString::number(w.blad)})
                            .contains(w.tekst));
        }
    }

    void secties_data() {
        QTest::addColumn<int>("deelnemers");
        QTest::addColumn<bool>("repetities");
        // Texts that must be on paper and texts that must not; the second list shows that a count
        // or heading was really left out.
        QTest::addColumn<QStringList>("wel");
        QTest::addColumn<QStringList>("niet");

        // With nobody taking part the heading stands without a count, so "PROGRAMMA 0" may not
        // appear.
        QTest::newRow("niemand doet mee")
            << 0 << false << QStringList{u"PROGRAMMA"_s, u"Nog niemand doet mee."_s}
            << QStringList{u"PROGRAMMA 0"_s, u"deelnemer"_s, u"PIANOREPETITIES"_s};
        // The angle brackets and the ampersand must come out as typed, which shows that names are
        // not read as markup. A rehearsal slot with nobody in it has its own text, different from
        // the line for an empty programme.
        QTest::newRow("met repetities")
            << 1 << true
            << QStringList{u"PROGRAMMA 1 deelnemer"_s, u"PIANOREPETITIES"_s, u"Zaterdag 14 maart · zaal"_s,
                           u"Nog niemand"_s, u"<b>Ann</b> & Bo"_s}
            << QStringList{u"Nog niemand doet mee."_s};
    }

    // Section heads in capitals with their count from 1 on; record texts as they were typed.
    void secties() {
        QFETCH(int, deelnemers);
        QFETCH(bool, repetities);
        QFETCH(QStringList, wel);
        QFETCH(QStringList, niet);
        Toonmomentafdruk afdruk = recital(deelnemers, 2);
        if (repetities)
            afdruk.repetities = {
                {u"Zaterdag 14 maart · zaal"_s,
                 {{u"15:00 – 15:20"_s, u"<b>Ann</b> & Bo"_s}, {u"15:20 – 15:40"_s, u"Nog niemand"_s}}}};
        QTemporaryDir map;
        const QString pad = bewaar(map, afdruk.blokken(), afdruk.voettekst());
        QVERIFY(!pad.isEmpty());
        // Without a page range the tool returns the whole document; simplified() joins lines, so a
        // heading and its count can be searched as one phrase.
        const QString tekst = poppler(u"pdftotext"_s, {pad, u"-"_s}).simplified();
        for (const QString& deel : std::as_const(wel))
            QVERIFY2(tekst.contains(deel), qPrintable(deel + u" in "_s + tekst));
        for (const QString& deel : std::as_const(niet))
            QVERIFY2(!tekst.contains(deel), qPrintable(deel));
    }

    // The sample school with a recital of three participants and a rehearsal, from the store to paper.
    void voorbeeld() {
        Opstelling o;
        // Set before maak() builds the store. The day lies in the school year 2026–2027, the one
        // used for the records below.
        o.klok = VasteKlok{dagInBrussel(2026, 10, 14)};
        Administratie& a = o.maak();
        zetVoorbeeld(a);
        // The sample's enrolments are used by position: the first three take part in the recital,
        // so the sample has to hold at least three.
        const QList<Inschrijving>& ins = Voorbeeld::inschrijvingen();
        Werk sonatine;
        sonatine.id = u"W1"_s;
        sonatine.titel = u"Sonatine in C"_s;
        sonatine.componist = u"M. Clementi"_s;
        a.zetWerken({sonatine});

        Activiteit concert;
        concert.id = u"T"_s;
        concert.soort = Activiteit::Soort::toonmoment;
        concert.titel = u"Lenteconcert"_s;
        concert.plaats = u"Concertzaal Wilgenveld"_s;
        concert.datum = dagInBrussel(2027, 3, 20, 19);
        concert.schooljaar = Schooljaar{2026};
        const QDateTime begin = dagInBrussel(2027, 3, 20, 19);
        // Two slots of 900 seconds, 15 minutes each. The three participants are spread over both
        // and not in the sample's order, so the printed programme has to gather them from all
        // slots.
        concert.uren = {Repetitieuur{u"U1"_s, begin, begin.addSecs(900), {ins[2].id, ins[0].id}},
                        Repetitieuur{u"U2"_s, begin.addSecs(900), begin.addSecs(1800), {ins[1].id}}};
        Activiteit repetitie;
        repetitie.id = u"R"_s;
        repetitie.soort = Activiteit::Soort::pianorepetitie;
        // Ties the rehearsal to the recital with id T; through this link the printout can find it.
        repetitie.toonmomentId = u"T"_s;
        repetitie.titel = u"Pianorepetitie"_s;
        repetitie.plaats = u"Lokaal 4"_s;
        repetitie.datum = dagInBrussel(2027, 3, 13, 14);
        repetitie.schooljaar = Schooljaar{2026};
        const QDateTime r = dagInBrussel(2027, 3, 13, 14);
        // The second slot of 20 minutes is left empty on purpose, to print as "Nog niemand".
        repetitie.uren = {Repetitieuur{u"H1"_s, r, r.addSecs(1200), {ins[0].id, ins[1].id}},
                          Repetitieuur{u"H2"_s, r.addSecs(1200), r.addSecs(2400), {}}};
        a.zetActiviteiten({concert, repetitie});
        QList<Toonprogramma> programmas;
        for (int i = 0; i < 3; ++i) {
            Toonprogramma p = Toonprogramma::nieuw(u"T"_s, ins[i].id, Schooljaar{2026});
            // The first piece refers to a work and gets that work's title and composer when
            // printed: "Allegro uit Sonatine in C van M. Clementi (plichtwerk)". The second has no
            // work and stands on its own title.
            p.stukken = {
                Programmastuk{
                    u"S%1a"_s.arg(i), u"W1"_s, std::nullopt, u"Allegro"_s, {Programmastuk::Rol::plichtwerk}},
                Programmastuk{u"S%1b"_s.arg(i), std::nullopt, std::nullopt, u"Eigen compositie"_s, {}}};
            // The third participant keeps a programme without pieces, which must print as "Nog
            // geen programma" instead of leaving the participant out.
            if (i == 2)
                p.stukken.clear();
            programmas.append(p);
        }
        a.zetToonprogrammas(programmas);

        const Toonmomentafdruk afdruk = Toonmomentafdruk::van(concert, a);
        QCOMPARE(afdruk.deelnemers.size(), 3);
        // The file name joins the title and the school year, which is written out in full from its
        // starting year 2026.
        QCOMPARE(afdruk.bestandsnaam(), u"Lenteconcert 2026–2027.pdf"_s);
        QTemporaryDir map;
        const QString pad = bewaar(map, afdruk.blokken(), afdruk.voettekst());
        QVERIFY(!pad.isEmpty());
        QCOMPARE(paginas(pad).first, 1);
        const QString tekst = poppler(u"pdftotext"_s, {pad, u"-"_s}).simplified();
        for (const QString& deel :
             {u"PROGRAMMA 3 deelnemers"_s, u"Allegro uit Sonatine in C van M. Clementi (plichtwerk)"_s,
              u"Nog geen programma"_s, u"PIANOREPETITIES"_s, u"Zaterdag 13 maart · Lokaal 4"_s,
              u"Nog niemand"_s, u"Lenteconcert · 2026–2027"_s, u"Pagina 1 van 1"_s})
            QVERIFY2(tekst.contains(deel), qPrintable(deel + u" in "_s + tekst));
        for (int i = 0; i < 3; ++i)
            QVERIFY(tekst.contains(Leerlinggegevens::deelnemernaam(a, ins[i].id)));
    }

    void geenBlokken() {
        QTemporaryDir map;
        // An empty list still has to name its element type, because bewaar takes the kind of block
        // from it. The printer must answer with one page that carries the footer, not with a
        // failure.
        const QString pad = bewaar(map, QList<Toonmomentafdruk::Blok>(), u"Samenvatting · Ann Peeters"_s);
        QVERIFY(!pad.isEmpty());
        QCOMPARE(paginas(pad).first, 1);
        const QString tekst = bladtekst(pad, 1);
        QVERIFY(tekst.contains(u"Samenvatting · Ann Peeters"_s));
        QVERIFY(tekst.contains(u"Pagina 1 van 1"_s));
    }

    // A participant with more pieces than a page holds goes over several pages, cut between its
    // lines: every piece is printed once and nothing runs into the footer.
    void teGrootVoorEenPagina() {
        QTemporaryDir map;
        // Two participants with 80 pieces each, 160 lines in all: a single participant is already
        // taller than a page.
        const Toonmomentafdruk afdruk = recital(2, 80);
        const QString pad = bewaar(map, afdruk.blokken(), afdruk.voettekst());
        QVERIFY(!pad.isEmpty());
        const int aantal = paginas(pad).first;
        QVERIFY2(aantal >= 3, qPrintable(QString::number(aantal)));
        for (int blad = 1; blad <= aantal; ++blad)
            QVERIFY(bladtekst(pad, blad).contains(u"Pagina %1 van %2"_s.arg(blad).arg(aantal)));
        const QList<Woord> alle = woorden(pad);
        // Only the lower edge matters here: a word either belongs to the footer or ends above it.
        for (const Woord& w : alle)
            QVERIFY2(w.boven >= 809.9 || w.onder <= 774.1,
                     qPrintable(w.tekst + u" op "_s + QString::number(w.onder)));
        QString alles;
        for (int blad = 1; blad <= aantal; ++blad)
            alles += bladtekst(pad, blad);
        // The pages are joined first, so a piece printed at the foot of one page and again on the
        // next would be counted twice. The closing space keeps Stuk1x1 from matching Stuk1x10.
        for (int d = 1; d <= 2; ++d)
            for (int s = 1; s <= 80; ++s)
                QVERIFY2(alles.count(u"Stuk%1x%2 "_s.arg(d).arg(s)) == 1,
                         qPrintable(u"%1x%2"_s.arg(d).arg(s)));
        // Each piece fills what is left of its page; a name never stays behind without its first piece.
        const auto naam = std::ranges::find(alle, u"Leerling2"_s, &Woord::tekst);
        const auto eerste = std::ranges::find(alle, u"Stuk2x1"_s, &Woord::tekst);
        // Both words must be found before their pages can be compared; reading through an end
        // iterator would be undefined.
        QVERIFY(naam != alle.end() && eerste != alle.end());
        QCOMPARE(eerste->blad, naam->blad);
        // The tall participant starts on the first page and is not moved as a whole to the next
        // one.
        QCOMPARE(std::ranges::find(alle, u"Stuk1x1"_s, &Woord::tekst)->blad, 1);
    }

    // A template without items or goals on one A4 page.
    void leegSjabloon() {
        Opstelling o;
        Administratie& a = o.maak();
        Jaarplansjabloon s;
        // The tags are part of the name and must appear in both the heading and the footer as
        // plain text.
        s.naam = u"Trompet <b>basis</b>"_s;
        const Jaarplanafdruk afdruk = Jaarplanafdruk::voorSjabloon(a, s);
        QTemporaryDir map;
        const QString pad = bewaar(map, afdruk.blokken(o.doelen), afdruk.voettekst());
        QVERIFY(!pad.isEmpty());
        QCOMPARE(paginas(pad), std::pair(1, QSizeF(595, 842)));
        const QString tekst = bladzin(pad, 1);
        for (const QString& deel :
             {u"Sjabloon"_s, u"Trompet <b>basis</b>"_s, u"DIT JAAR"_s, u"Nog geen items."_s,
              u"Sjabloon · Trompet <b>basis</b> Pagina 1 van 1"_s})
            QVERIFY2(tekst.contains(deel), qPrintable(deel + u" in "_s + tekst));
        // Without goals there is no section for them, and the heading for the items stands without
        // a zero.
        QVERIFY(!tekst.contains(u"LEERPLANDOELEN"_s));
        QVERIFY(!tekst.contains(u"DIT JAAR 0"_s));
    }

    // The sample school's plan with goals of the goals file: the coverage, rubrics and ticks, works
    // with their symbol, over two pages.
    void voorbeeldplan() {
        Opstelling o;
        // Takes the goals of the goals file in place of the test set. The same source goes to the
        // store and to blokken(), so both resolve the goal ids alike; it is declared first because
        // the store gets a pointer to it.
        Doelenbron bron(Onderwijsdoelen::officieleDoelen());
        Administratie a{
            std::make_shared<Nepbewaarplaats>(o.g), std::nullopt, o.bestanden, &bron, o.klok, o.voorkeuren};
        zetVoorbeeld(a);
        Werk menuet;
        menuet.id = u"W1"_s;
        menuet.titel = u"Menuet in G"_s;
        menuet.componist = u"J.S. Bach"_s;
        a.zetWerken({menuet});
        // A pupil of the second grade: the goals of the file's second grade.
        QList<Inschrijving> lijst = a.inschrijvingen();
        auto ins = std::ranges::find_if(
            lijst, [](const Inschrijving& i) { return i.leerjaar && i.leerjaar->graad == 2; });
        QVERIFY(ins != lijst.end());
        const QList<Onderwijsdoel> doelen = Jaarplangegevens::onderwijsdoelenVoorInschrijving(a, *ins);
        // The plan uses the goals at positions 0, 1 and 2, so fewer than three would read past the
        // end of the list.
        QVERIFY(doelen.size() >= 3);
        Jaarplan& plan = ins->jaarplan;
        for (int i = 1; i <= 9; ++i) {
            // The index i % 2 alternates between two goals: Project 1 gets the goal at position 1,
            // Project 2 the one at position 0. Nine items thus cover two goals, and the work and
            // the attachment add a third.
            Jaarplanpunt p = jaarplanpunt(u"p%1"_s.arg(i), u"Project %1"_s.arg(i), {doelen[i % 2].id});
            p.periode = u"periode %1"_s.arg(i);
            p.werkvormen = u"Samen spelen, luisteren en bespreken met de klas."_s;
            plan.punten.append(p);
        }
        plan.werkdoelen = {{u"W1"_s, {doelen[2].id}}};
        plan.bijlagen = {Les::Bijlage{u"B1"_s, u"Oefenschema"_s, u"application/pdf"_s, {}, std::nullopt}};
        // The attachment shares its goal with the work. The goal therefore counts once in "3 van
        // …", and its line names both places: "in: ♪ Menuet in G · Oefenschema".
        plan.bijlagedoelen = {{u"B1"_s, {doelen[2].id}}};
        plan.notitie = u"Eerst het menuet, dan de toonladders."_s;
        a.zetInschrijvingen(lijst);
        // The plan links goals to the work W1, while this item puts the work in the repertoire of
        // the same enrolment and school year, as the section "REPERTOIRE 1" expects.
        a.zetRepertoire({[&] {
            RepertoireItem r;
            r.id = u"R1"_s;
            r.inschrijvingId = ins->id;
            r.schooljaar = ins->schooljaar;
            r.werkId = u"W1"_s;
            return r;
        }()});

        const Jaarplanafdruk afdruk = Jaarplanafdruk::voorJaarplan(a, *ins);
        QTemporaryDir map;
        const QString pad = bewaar(map, afdruk.blokken(bron), afdruk.voettekst());
        QVERIFY(!pad.isEmpty());
        const int aantal = paginas(pad).first;
        QVERIFY2(aantal >= 2, qPrintable(QString::number(aantal)));
        QString alles;
        for (int blad = 1; blad <= aantal; ++blad) {
            const QString tekst = bladzin(pad, blad);
            QVERIFY(tekst.contains(u"Jaarplan · "_s + afdruk.leerling +
                                   u" · 2026–2027 Pagina %1 van %2"_s.arg(blad).arg(aantal)));
            alles += tekst + u' ';
        }
        // The total comes from telbareDoelen, so the expected text follows the goals file when its
        // number of goals changes; the 3 is fixed by the plan above.
        for (const QString& deel :
             {u"LEERPLANDOELEN"_s,
              u"3 van %1 basiscompetenties komen aan bod"_s.arg(telbareDoelen(doelen).size()),
              u"muziek · 2de graad"_s, u"REPERTOIRE 1"_s, u"Menuet in G — J.S. Bach"_s, u"BIJLAGEN 1"_s,
              u"Oefenschema (PDF)"_s, u"in: ♪ Menuet in G · Oefenschema"_s, u"nog niet behandeld"_s,
              u"NOTITIE"_s})
            QVERIFY2(alles.contains(deel), qPrintable(deel + u" in "_s + alles));
        for (const Woord& w : woorden(pad))
            QVERIFY2(w.boven >= 809.9 || (w.boven >= 41.9 && w.onder <= 774.1), qPrintable(w.tekst));
    }

    // The note goes on over the next page a paragraph at a time; an item with more goals than a page
    // holds goes on between its rows. Nothing runs into the footer.
    void langerDanEenPagina_data() {
        QTest::addColumn<bool>("lang");
        QTest::newRow("lange notitie") << false;
        QTest::newRow("item met veel doelen") << true;
    }

    void langerDanEenPagina() {
        QFETCH(bool, lang);
        Opstelling o;
        Administratie& a = o.maak();
        QList<Onderwijsdoel> officieel;
        Jaarplansjabloon s;
        s.naam = u"Lang"_s;
        QStringList ids;
        // Seventy goals with a code of their own, so each printed row can be found and counted by
        // itself.
        for (int i = 1; i <= 70; ++i) {
            Onderwijsdoel d;
            d.id = u"D%1"_s.arg(i);
            d.graad = 2;
            d.code = u"D2.%1"_s.arg(i);
            d.tekst = u"De leerlingen oefenen onderdeel %1 van het programma."_s.arg(i);
            officieel.append(d);
            ids.append(d.id);
        }
        Doelenbron bron(officieel);
        if (lang) {
            // All seventy goals hang on one item, so the page break has to fall inside that item.
            s.punten = {jaarplanpunt(u"p"_s, u"Alles"_s, ids)};
        } else {
            QStringList alineas;
            for (int i = 1; i <= 60; ++i)
                alineas.append(u"Alinea%1 van de notitie, met wat tekst erbij."_s.arg(i));
            // An empty line between them makes these separate paragraphs, the units at which the
            // note may be split.
            s.notitie = alineas.join(u"\n\n"_s);
        }
        const Jaarplanafdruk afdruk = Jaarplanafdruk::voorSjabloon(a, s);
        QTemporaryDir map;
        const QString pad = bewaar(map, afdruk.blokken(bron), afdruk.voettekst());
        QVERIFY(!pad.isEmpty());
        const int aantal = paginas(pad).first;
        QVERIFY2(aantal >= 2, qPrintable(QString::number(aantal)));
        QString alles;
        for (int blad = 1; blad <= aantal; ++blad)
            alles += bladzin(pad, blad) + u' ';
        // The long block has to begin on the first page, not leave it half empty and start on the
        // next.
        QVERIFY(bladzin(pad, 1).contains(lang ? u"D2.1 "_s : u"Alinea1 "_s));
        const QString laatste = bladzin(pad, aantal);
        // The mark %1 stands twice in the text, and a single arg() fills both places: with 3 pages
        // it reads "Pagina 3 van 3".
        QVERIFY(laatste.contains(u"Pagina %1 van %1"_s.arg(aantal)));
        QVERIFY2(laatste.contains(lang ? u"D2.70 "_s : u"Alinea60 "_s), qPrintable(laatste));
        // Each row or paragraph must be printed exactly once over all pages. The space after the
        // number keeps D2.1 from being counted in D2.10.
        for (int i = 1; i <= (lang ? 70 : 60); ++i)
            QCOMPARE(alles.count((lang ? u"D2.%1 "_s : u"Alinea%1 "_s).arg(i)), 1);
        for (const Woord& w : woorden(pad))
            QVERIFY2(w.boven >= 809.9 || w.onder <= 774.1,
                     qPrintable(w.tekst + u" op "_s + QString::number(w.onder)));
    }

    // A lesson summary: the footer on every page, and a section heading never the last line of a page.
    void samenvatting_data() {
        QTest::addColumn<int>("notities");
        QTest::addColumn<int>("stukken");
        QTest::addColumn<bool>("meerdere");
        // An empty summary has to fit on one page; 14 notes in each of four sections and 30 pieces
        // have to need more.
        QTest::newRow("leeg") << 0 << 0 << false;
        QTest::newRow("lang") << 14 << 30 << true;
    }
    void samenvatting() {
        QFETCH(int, notities);
        QFETCH(int, stukken);
        QFETCH(bool, meerdere);
        QTemporaryDir map;
        const Lessamenvatting s = afdruksamenvatting(notities, stukken);
        const QString pad =
            bewaar(map, Samenvattingafdruk::afdrukblokken(s), Samenvattingafdruk::voettekst(s));
        QVERIFY(!pad.isEmpty());
        const auto [aantal, maat] = paginas(pad);
        QCOMPARE(maat, QSizeF(595, 842));
        // Compares two truth values, so the long summary may grow or shrink by a page without
        // failing.
        QCOMPARE(aantal > 1, meerdere);
        QString alles;
        for (int blad = 1; blad <= aantal; ++blad) {
            const QString tekst = bladzin(pad, blad);
            QVERIFY2(tekst.contains(u"Samenvatting · Anna Peeters Pagina %1 van %2"_s.arg(blad).arg(aantal)),
                     qPrintable(tekst));
            alles += tekst + u' ';
        }
        QVERIFY(alles.contains(u"Samenvatting van de lessen · 1 september 2025 – 14 maart 2026"_s));
        // The line for an empty period must be there without notes and absent with them; the
        // comparison checks both directions.
        QCOMPARE(alles.contains(u"Niets genoteerd in deze periode."_s), notities == 0);
        // Four, because afdruksamenvatting puts the same numbered note in each of the four
        // sections.
        for (int i = 1; i <= notities; ++i)
            QCOMPARE(alles.count(u"Notitie%1 "_s.arg(i)), 4);
        for (int i = 1; i <= stukken; ++i)
            QCOMPARE(alles.count(u"Stuk%1 "_s.arg(i)), 1);
        if (meerdere)
            QVERIFY(alles.contains(u"EEN WOORDJE VOOR DE MAIL 14"_s) && alles.contains(u"REPERTOIRE 30"_s));

        // The last line above the footer of each page.
        const QList<Woord> lijst = woorden(pad);
        // One telling word from each section heading, in the capitals in which headings are
        // printed.
        const QStringList koppen{u"WOORDJE"_s, u"VOLGEN"_s, u"VERGETEN"_s, u"GROEPSLES"_s, u"REPERTOIRE"_s};
        for (int blad = 1; blad <= aantal; ++blad) {
            // Holds the largest top edge among the words above the footer, which is the lowest
            // line of content on this page.
            qreal onderste = 0;
            for (const Woord& w : lijst)
                if (w.blad == blad && w.boven < 809.9)
                    onderste = std::max(onderste, w.boven);
            // Words on one line can differ slightly in their top edge, so everything within one
            // point counts as that line. A heading word among them means the heading was parted
            // from its section.
            for (const Woord& w : lijst)
                if (w.blad == blad && std::abs(w.boven - onderste) < 1)
                    QVERIFY2(!koppen.contains(w.tekst),
                             qPrintable(w.tekst + u" onderaan blad "_s + QString::number(blad)));
        }
    }
};

// Also sets up the application object and the event loop for the tests, and runs the slots in the
// order in which they are declared.
QTEST_MAIN(BlokprinterTest)
#include "BlokprinterTest.moc"
