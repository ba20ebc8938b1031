// A recital's programme as text and HTML: the details line, the participants' order by name and
// play moment, the lines of their pieces, and the escaping of the record texts in the HTML.
#include "Opstelling.h"

#include "Kern/Activiteiten/Programmatekst.h"

#include <QTest>

#include <algorithm>
#include <cctype>

using namespace Qt::StringLiterals;

namespace {

using Soort = Activiteit::Soort;

// One calendar serves both the expected texts and the code under test, so gegevens() gets its date
// text from the same time zone that Programmatekst::van works in.
const Kalender brussel = belgischeKalender();

// The smallest activity that yields a details line: it has no place, no play moments and no
// participants, and each test adds what it needs. Its id T is the one that programma() puts in the
// programmes, which ties them to this activity.
Activiteit toonmoment(Soort soort = Soort::toonmoment) {
    Activiteit a;
    a.id = u"T"_s;
    a.titel = u"Lenteconcert"_s;
    a.soort = soort;
    a.datum = dagInBrussel(2026, 3, 20, 19);
    a.schooljaar = Schooljaar{2025};
    // A date is set as well, but with this flag the details line reads Datum volgt. The expected
    // strings in the other tests can therefore be fixed texts without a formatted date.
    a.datumVolgt = true;
    return a;
}

// Lasts 900 seconds, so hour 19 and minute 30 give a moment shown as 19:30 – 19:45. The minutes
// are added to the full hour as seconds, here 1800.
Repetitieuur moment(const QString& id, int uur, int minuut, const QStringList& deelnemers) {
    const QDateTime begin = dagInBrussel(2026, 3, 20, uur).addSecs(60 * minuut);
    return Repetitieuur{id, begin, begin.addSecs(900), deelnemers};
}

// The text doubles as the id of the piece, so two pieces in one programme need different texts to
// have different ids.
Programmastuk stuk(const QString& tekst, const std::optional<QString>& werkId = std::nullopt,
                   QList<Programmastuk::Rol> rollen = {}) {
    return Programmastuk{tekst, werkId, std::nullopt, tekst, std::move(rollen)};
}

// The enrolment id passed here has to be one that leerlingen() hands out, such as I1, if the
// participant is to be found with a name and a subject.
Toonprogramma programma(const QString& deelnemer, QList<Programmastuk> stukken = {}) {
    Toonprogramma p = Toonprogramma::nieuw(u"T"_s, deelnemer, Schooljaar{2025});
    p.stukken = std::move(stukken);
    return p;
}

// Pupils by first name only, so that the names shown are easy to read.
void leerlingen(Administratie& a, const QList<std::pair<QString, QString>>& namenEnVakken) {
    // Pupils and enrolments are built side by side and stored only once both lists are complete,
    // so both setters receive the full set.
    QList<Leerling> l;
    QList<Inschrijving> i;
    for (const auto& [naam, vak] : namenEnVakken) {
        // Ids follow the position in the list: the first pair becomes enrolment I1 of pupil PI1,
        // the second I2 of PI2. The size is read before the append, hence the plus one. Tests name
        // participants by these ids, so reordering their pairs changes who sits in which moment.
        const QString id = u"I"_s + QString::number(i.size() + 1);
        l.append(leerling(u"P"_s + id, u"A"_s, naam, QString()));
        i.append(inschrijving(id, u"P"_s + id, 2025, vak));
    }
    a.zetLeerlingen(l);
    a.zetInschrijvingen(i);
}

// The text of an RTF document as a word processor reads it: paragraphs and line breaks as newlines,
// \\uN? as its UTF-16 unit (the one fallback character skipped), the font and colour tables left out.
QString rtfAlsTekst(const QByteArray& rtf) {
    QString uit;
    // A stack with one skip flag per open group, plus the bottom one for text outside the groups.
    // An opening brace copies the flag of its parent, so groups nested in a font table are skipped
    // too; a closing brace brings the parent's flag back. The braces must be properly nested,
    // because last() needs a non-empty list.
    QList<bool> overslaan{false};
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            overslaan.append(overslaan.last());
        } else if (c == '}') {
            overslaan.removeLast();
        } else if (c == '\\') {
            // A backslash as the very last byte gives a null character here, which falls through
            // as a control word without letters and ends the loop.
            const char volgende = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
            // Escaped braces and backslashes have to be caught before the control words. The extra
            // step over the second character keeps an escaped brace from opening or closing a
            // group in the next round.
            if (volgende == '\\' || volgende == '{' || volgende == '}') {
                if (!overslaan.last())
                    uit += QChar::fromLatin1(volgende);
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
                ++j;
            const QByteArray woord = rtf.mid(i + 1, j - i - 1);
            const qsizetype getalBegin = j;
            if (j < rtf.size() && rtf[j] == '-')
                ++j;
            while (j < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[j])))
                ++j;
            const int getal = rtf.mid(getalBegin, j - getalBegin).toInt();
            // One space after a control word only marks its end and is not text. A second space
            // would be kept as a character of the document.
            if (j < rtf.size() && rtf[j] == ' ')
                ++j;
            // The flag is set on the innermost group only, so skipping stops by itself at the
            // brace that closes the table.
            if (woord == "fonttbl" || woord == "colortbl")
                overslaan.last() = true;
            else if (overslaan.last())
                ;
            else if (woord == "par" || woord == "line")
                uit += u'\n';
            else if (woord == "tab")
                uit += u'\t';
            else if (woord == "u") {
                // RTF writes these numbers as signed 16-bit values, so units above 32767 can
                // appear as negatives: -10180 becomes 55356, the first half of the surrogate pair
                // for the piano emoji. Appending both halves one after the other restores the
                // character.
                uit += QChar(char16_t(getal < 0 ? getal + 65536 : getal));
                ++j; // the fallback character
            }
            // The loop adds one itself, so stepping back one makes it continue exactly at j, the
            // first byte not yet read.
            i = j - 1;
        } else if (c != '\n' && c != '\r' && !overslaan.last()) {
            // Bare line ends in the source of an RTF file carry no meaning; only par and line
            // produce a newline in the result.
            uit += QChar::fromLatin1(c);
        }
    }
    return uit;
}

// Leaves out lines of length zero and keeps lines of spaces. Plain text and RTF can then be
// compared on their content, whatever blank lines either uses as spacing.
QStringList nietLegeRegels(const QString& tekst) {
    QStringList uit = tekst.split(u'\n');
    uit.removeAll(QString());
    return uit;
}

// The subject field also carries the play moment, as in Cello · 20:00 – 20:15, so one string per
// participant checks the order and the time shown together. Without a subject or moment the string
// ends in the bar.
QStringList namen(const Programmatekst& tekst) {
    QStringList uit;
    for (const Programmatekst::Deelnemer& d : tekst.deelnemers)
        uit.append(d.naam + u'|' + d.vak);
    return uit;
}

} // namespace

// Qt Test runs each function whose name ends in _data first and then calls its namesake once per
// row. Tests that need a store build their own Opstelling, so nothing carries over from one row or
// test to the next.
class ProgrammatekstTest : public QObject {
    Q_OBJECT

private slots:
    // The kind travels through the table as an int and is cast back in gegevens(). The rows cover
    // the separators as well: a part that is missing must take its dot with it.
    void gegevens_data() {
        QTest::addColumn<int>("soort");
        QTest::addColumn<bool>("datumVolgt");
        QTest::addColumn<QString>("plaats");
        QTest::addColumn<QString>("verwacht"); // {datum} stands for the date text

        QTest::newRow("toonmoment") << int(Soort::toonmoment) << true << u"Zaal"_s
                                    << u"Toonmoment · Datum volgt · Zaal"_s;
        QTest::newRow("technische proef met datum")
            << int(Soort::technischeProef) << false << u"Zaal"_s << u"Technische proef · {datum} · Zaal"_s;
        QTest::newRow("pianorepetitie")
            << int(Soort::pianorepetitie) << true << QString() << u"Pianorepetitie · Datum volgt"_s;
        // This kind contributes no word of its own, so the line has to open with the date instead
        // of a separator.
        QTest::newRow("andere heeft geen soort")
            << int(Soort::andere) << false << u"Aula"_s << u"{datum} · Aula"_s;
        QTest::newRow("andere zonder plaats") << int(Soort::andere) << true << QString() << u"Datum volgt"_s;
        // The place is used as typed. Its own leading space follows the one of the separator,
        // which gives the two spaces before Zaal.
        QTest::newRow("plaats niet bijgesneden")
            << int(Soort::toonmoment) << true << u" Zaal "_s << u"Toonmoment · Datum volgt ·  Zaal "_s;
    }

    void gegevens() {
        QFETCH(int, soort);
        QFETCH(bool, datumVolgt);
        QFETCH(QString, plaats);
        QFETCH(QString, verwacht);
        Opstelling o;
        Administratie& a = o.maak();
        Activiteit t = toonmoment(Soort(soort));
        t.datumVolgt = datumVolgt;
        t.plaats = plaats;
        // Taken from the activity instead of being spelled out, so this test covers how the line
        // is put together and does not depend on how a date is written.
        const QString datum = t.datumtekst(brussel);
        // With an empty date text the placeholder rows would expect a line without a date, and a
        // missing date could pass unnoticed.
        QVERIFY(!datum.isEmpty());
        QCOMPARE(Programmatekst::van(t, a, brussel).gegevens, verwacht.replace(u"{datum}"_s, datum));
    }

    // Every kind of line at once, with record texts that the HTML must escape.
    void tekstEnHtml() {
        Opstelling o;
        Administratie& a = o.maak();
        // Ann becomes I1 and Bram I2. Bram has no subject and no moment, so his line must be the
        // bare name, without a dash.
        leerlingen(a, {{u"Ann"_s, u"Piano"_s}, {u"Bram"_s, QString()}});
        Werk sonatine;
        sonatine.id = u"W1"_s;
        sonatine.titel = u"Sonatine"_s;
        sonatine.componist = u"Clementi"_s;
        a.zetWerken({sonatine});
        // The programme of I2 is stored first, yet Ann is expected on top because only she has a
        // play moment. Her second piece refers to a work id that is not in the store, and its line
        // then falls back to the text of the piece alone.
        a.zetToonprogrammas({programma(u"I2"_s),
                             programma(u"I1"_s, {stuk(u"Allegro"_s, u"W1"_s, {Programmastuk::Rol::keuzewerk}),
                                                 stuk(u"Wals <a&b>"_s, u"weg"_s)})});
        Activiteit t = toonmoment();
        // The title already contains an entity. The HTML must escape its ampersand again, giving
        // &amp;amp;, or a reader would see a single ampersand instead of the text as typed.
        t.titel = u"Lente & <Zang> \"live\" &amp;"_s;
        t.plaats = u"Zaal 't Hof"_s;
        t.uren = {moment(u"U1"_s, 19, 30, {u"I1"_s})};

        const Programmatekst tekst = Programmatekst::van(t, a, brussel);
        // Plain text keeps the record texts as they are and numbers the pieces itself. Bram has no
        // line under his name, and the text ends without a line break.
        QCOMPARE(tekst.tekst(), u"Lente & <Zang> \"live\" &amp;\n"
                                u"Toonmoment · Datum volgt · Zaal 't Hof\n\n"
                                u"Ann — Piano · 19:30 – 19:45\n"
                                u"1. Allegro uit Sonatine van Clementi (keuzewerk)\n"
                                u"2. Wals <a&b>\n\n"
                                u"Bram"_s);
        // Here the ordered list does the numbering, so the items carry no numbers. Bram does get a
        // sentence that he has no programme yet, which the plain text omits. The apostrophe in the
        // place stays unescaped.
        QCOMPARE(tekst.html(),
                 u"<div style=\"font-family:sans-serif;font-size:11pt\">\n"
                 u"<h2 style=\"margin:0 0 4pt;font-size:16pt\">Lente &amp; &lt;Zang&gt; &quot;live&quot; "
                 u"&amp;amp;</h2>\n"
                 u"<p style=\"margin:0;color:#6e6e73\">Toonmoment · Datum volgt · Zaal 't Hof</p>\n"
                 u"<p style=\"margin:12pt 0 2pt\"><b>Ann</b> <span style=\"color:#6e6e73\">— Piano · "
                 u"19:30 – 19:45</span></p>\n"
                 u"<ol style=\"margin:0;padding-left:24pt\"><li>Allegro uit Sonatine van Clementi "
                 u"(keuzewerk)</li><li>Wals &lt;a&amp;b&gt;</li></ol>\n"
                 u"<p style=\"margin:12pt 0 2pt\"><b>Bram</b></p>\n"
                 u"<p style=\"margin:0;color:#6e6e73\">Nog geen programma</p>\n"
                 u"</div>"_s);
    }

    void zonderDeelnemers() {
        Opstelling o;
        Administratie& a = o.maak();
        // The store holds no programmes, so a single sentence replaces the list of participants in
        // both forms.
        const Programmatekst tekst = Programmatekst::van(toonmoment(), a, brussel);
        QCOMPARE(tekst.tekst(), u"Lenteconcert\nToonmoment · Datum volgt\n\nNog niemand doet mee."_s);
        QCOMPARE(tekst.html(), u"<div style=\"font-family:sans-serif;font-size:11pt\">\n"
                               u"<h2 style=\"margin:0 0 4pt;font-size:16pt\">Lenteconcert</h2>\n"
                               u"<p style=\"margin:0;color:#6e6e73\">Toonmoment · Datum volgt</p>\n"
                               u"<p style=\"margin:12pt 0 0;color:#6e6e73\">Nog niemand doet mee.</p>\n"
                               u"</div>"_s);

        // A default value has no details line. Both forms drop that line entirely: the text loses
        // its line break with it and the HTML its paragraph, while the empty heading remains.
        const Programmatekst leeg;
        QCOMPARE(leeg.tekst(), u"\n\nNog niemand doet mee."_s);
        QCOMPARE(leeg.html(), u"<div style=\"font-family:sans-serif;font-size:11pt\">\n"
                              u"<h2 style=\"margin:0 0 4pt;font-size:16pt\"></h2>\n"
                              u"<p style=\"margin:12pt 0 0;color:#6e6e73\">Nog niemand doet mee.</p>\n"
                              u"</div>"_s);
    }

    // Moments stored out of time order: the rank comes from time order, the time shown from the
    // first moment in stored order.
    void volgorde_data() {
        QTest::addColumn<QList<Repetitieuur>>("uren");
        QTest::addColumn<QStringList>("verwacht");

        // Names sort without regard to case, which puts bert between Ann and Cas, and digits count
        // as numbers, so Cas 2 precedes Cas 10. The two Anns keep their stored order, Viool before
        // Cello.
        QTest::newRow("zonder momenten: op naam, gelijke namen in opgeslagen volgorde")
            << QList<Repetitieuur>{}
            << QStringList{u"Ann|Viool"_s, u"Ann|Cello"_s, u"bert|Piano"_s, u"Cas 2|Harp"_s,
                           u"Cas 10|Fluit"_s};
        // Ann Cello sits in both moments: ranked by the early one, shown with the stored first.
        QTest::newRow("op tijd, niet ingedeeld achteraan")
            << QList<Repetitieuur>{moment(u"laat"_s, 20, 0, {u"I4"_s, u"I3"_s, u"I5"_s}),
                                   moment(u"vroeg"_s, 19, 0, {u"I2"_s, u"I5"_s})}
            << QStringList{u"Ann|Cello · 20:00 – 20:15"_s, u"Cas 2|Harp · 19:00 – 19:15"_s,
                           u"Ann|Viool · 20:00 – 20:15"_s, u"bert|Piano · 20:00 – 20:15"_s,
                           u"Cas 10|Fluit"_s};
        // The order of ids inside a moment has no influence: I4 is listed last, yet Ann with Viool
        // comes first. Within one moment the names decide, and after that the stored order. The
        // two without a moment follow, by name as well.
        QTest::newRow("gelijke namen in hetzelfde moment")
            << QList<Repetitieuur>{moment(u"U"_s, 19, 0, {u"I5"_s, u"I1"_s, u"I4"_s})}
            << QStringList{u"Ann|Viool · 19:00 – 19:15"_s, u"Ann|Cello · 19:00 – 19:15"_s,
                           u"Cas 10|Fluit · 19:00 – 19:15"_s, u"bert|Piano"_s, u"Cas 2|Harp"_s};
    }

    void volgorde() {
        QFETCH(QList<Repetitieuur>, uren);
        QFETCH(QStringList, verwacht);
        Opstelling o;
        Administratie& a = o.maak();
        // By position these are I1 Cas 10, I2 Cas 2, I3 bert, I4 Ann with Viool and I5 Ann with
        // Cello. In the row with two moments, I5 and I2 therefore lead from 19:00, then I4 and I3
        // from 20:00, and I1 closes without a moment.
        leerlingen(a, {{u"Cas 10"_s, u"Fluit"_s},
                       {u"Cas 2"_s, u"Harp"_s},
                       {u"bert"_s, u"Piano"_s},
                       {u"Ann"_s, u"Viool"_s},
                       {u"Ann"_s, u"Cello"_s}});
        // An empty programme is enough to take part, which is why all five are listed even in the
        // row without moments.
        a.zetToonprogrammas({programma(u"I1"_s), programma(u"I2"_s), programma(u"I3"_s), programma(u"I4"_s),
                             programma(u"I5"_s)});
        Activiteit t = toonmoment();
        t.uren = uren;
        QCOMPARE(namen(Programmatekst::van(t, a, brussel)), verwacht);
    }

    // Word processors read back the lines of the plain text, with every character the record holds.
    void rtf_data() {
        QTest::addColumn<Programmatekst>("programma");
        // Filled by hand, without a store, so that the texts can hold what RTF treats specially:
        // braces, a backslash, a tab, characters outside ASCII and an emoji that takes two UTF-16
        // units. Bram has no subject and no pieces, which brings in the sentence for an empty
        // programme.
        Programmatekst volledig;
        volledig.titel = u"Lente {in} \\ de \"zaal\" — één"_s;
        volledig.gegevens = u"Toonmoment · Datum volgt · Zaal 't Hof"_s;
        volledig.deelnemers = {{u"Zoë"_s, u"Piano · 19:30 – 19:45"_s, {u"Wals 🎹"_s, u"Étude\tin ré"_s}},
                               {u"Bram"_s, QString(), {}}};
        QTest::newRow("volledig") << volledig;
        QTest::newRow("leeg") << Programmatekst{};
    }

    void rtf() {
        QFETCH(Programmatekst, programma);
        const QByteArray rtf = programma.rtf();
        QVERIFY(rtf.startsWith("{\\rtf1"));
        QVERIFY(rtf.endsWith('}'));
        // The cast matters where char is signed: a byte of 0x80 or higher would then be negative
        // and slip through the comparison.
        QVERIFY(std::ranges::all_of(rtf, [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
        QCOMPARE(rtf.count('{'), rtf.count('}')); // no brace of a record text left unescaped
        // The expected lines come from tekst(), so the two forms are held against each other. The
        // missing sentence is inserted right after the heading of each participant without pieces,
        // found by its text with or without a subject.
        QStringList verwacht = nietLegeRegels(programma.tekst());
        // "Nog geen programma" is the one line the plain text leaves out.
        for (const Programmatekst::Deelnemer& d : std::as_const(programma.deelnemers))
            if (d.stukken.isEmpty())
                verwacht.insert(verwacht.indexOf(d.vak.isEmpty() ? d.naam : d.naam + u" — "_s + d.vak) + 1,
                                u"Nog geen programma"_s);
        QCOMPARE(nietLegeRegels(rtfAlsTekst(rtf)), verwacht);
    }

    // Passing nine shows that the numbers are written out without padding, and that the text stops
    // after the last piece. With title and details empty, the text opens with two line breaks.
    void tienStukken() {
        Programmatekst tekst;
        Programmatekst::Deelnemer ann{u"Ann"_s, QString(), {}};
        for (int i = 1; i <= 10; ++i)
            ann.stukken.append(u"S"_s + QString::number(i));
        tekst.deelnemers = {ann};
        QVERIFY(tekst.tekst().startsWith(u"\n\nAnn\n1. S1\n2. S2\n"_s));
        QVERIFY(tekst.tekst().endsWith(u"\n9. S9\n10. S10"_s));
    }
};

QTEST_GUILESS_MAIN(ProgrammatekstTest)
#include "ProgrammatekstTest.moc"
