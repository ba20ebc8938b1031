/*
 * Collects a recital's programme into plain strings once, then renders those strings as plain
 * text, HTML or RTF. `van` does all the looking up and ordering; the three renderers read only the
 * finished fields, so they agree on content and order. Escaping happens in the renderers, through
 * `veilig` for HTML and `rtfTekst` for RTF, so the stored strings stay unescaped and must not be
 * escaped earlier.
 */
#include "Kern/Activiteiten/Programmatekst.h"

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString scheiding = u" \u00B7 "_s;
const QString grijs = u"<p style=\"margin:0;color:#6e6e73\">"_s;

// In this order, so that an ampersand a later step brings in is not escaped again.
QString veilig(QString tekst) {
    // With the ampersand last, "<" would first become "&lt;" and then "&amp;lt;".
    return tekst.replace(u'&', u"&amp;"_s)
        .replace(u'<', u"&lt;"_s)
        .replace(u'>', u"&gt;"_s)
        .replace(u'"', u"&quot;"_s);
}

// Skips empty parts before joining, so a missing value never leaves a separator at the start, at
// the end or doubled.
QString verbonden(const QStringList& delen, const QString& voeg) {
    QStringList gevuld;
    for (const QString& deel : delen)
        if (!deel.isEmpty())
            gevuld.append(deel);
    return gevuld.join(voeg);
}

QString gegevensVan(const Activiteit& toonmoment, const Kalender& kalender) {
    // The kind `andere` gives no word here; `verbonden` then drops the empty part.
    const QString soort =
        toonmoment.soort == Activiteit::Soort::andere ? QString() : Activiteit::naam(toonmoment.soort);
    return verbonden({soort, toonmoment.datumomschrijving(kalender), toonmoment.plaats}, scheiding);
}

// Stable by the rank of each participant's first moment in time order; equal ranks keep the name order.
void opSpeelmoment(QList<Toonprogramma>& programmas, const QList<Repetitieuur>& uren) {
    if (uren.isEmpty())
        return;
    // Sorted in a copy: the activity's own slots are const here and keep their stored order.
    QList<Repetitieuur> opTijd = uren;
    Sorteren::stabiel(opTijd, [](const Repetitieuur& a, const Repetitieuur& b) { return a.begin < b.begin; });
    // The rank is the index of the first slot that holds the participant; someone in no slot gets
    // the number of slots, which is past every real index and so comes last. With 14:00 holding B
    // and 14:15 holding A and B, B ranks 0, A 1 and an unplaced C 2.
    const auto rang = [&opTijd](const Toonprogramma& programma) {
        const auto uur = std::ranges::find_if(opTijd, [&programma](const Repetitieuur& u) {
            return u.inschrijvingIds.contains(programma.inschrijvingId);
        });
        return std::distance(opTijd.begin(), uur);
    };
    Sorteren::stabiel(programmas,
                      [&rang](const Toonprogramma& a, const Toonprogramma& b) { return rang(a) < rang(b); });
}

// Record text as RTF: the control characters escaped, lines kept, everything past ASCII as \uN? (a
// signed 16-bit unit each, so characters beyond the BMP become their two surrogates).
QByteArray rtfTekst(const QString& tekst) {
    QByteArray uit;
    for (const QChar teken : tekst) {
        const char16_t eenheid = teken.unicode();
        if (eenheid == u'\\' || eenheid == u'{' || eenheid == u'}') {
            uit += '\\';
            uit += char(eenheid);
        } else if (eenheid == u'\n' || eenheid == QChar::LineSeparator ||
                   eenheid == QChar::ParagraphSeparator) {
            // The space ends the control word and is swallowed by the RTF reader. Without it, a
            // following letter would be read as part of the word.
            uit += "\\line ";
        } else if (eenheid == u'\t') {
            uit += "\\tab ";
        } else if (eenheid < 0x20 || eenheid == 0x7f) {
            // Other control characters are dropped. This includes the carriage return, so "\r\n"
            // yields one line break, not two.
            continue;
        } else if (eenheid < 0x80) {
            uit += char(eenheid);
        } else {
            uit += "\\u" + QByteArray::number(qint16(eenheid)) + '?';
        }
    }
    return uit;
}

} // namespace

Programmatekst Programmatekst::van(const Activiteit& toonmoment, const Administratie& administratie,
                                   const Kalender& kalender) {
    Programmatekst uit;
    uit.titel = toonmoment.weergavetitel();
    uit.gegevens = gegevensVan(toonmoment, kalender);
    // The order these arrive in decides ties: `opSpeelmoment` sorts stably, so participants in the
    // same slot, or in none, stay as they came.
    QList<Toonprogramma> programmas = Activiteitgegevens::deelnemersprogrammas(administratie, toonmoment.id);
    opSpeelmoment(programmas, toonmoment.uren);
    const QList<Werk>& werken = administratie.werken();
    for (const Toonprogramma& programma : std::as_const(programmas)) {
        const QString& id = programma.inschrijvingId;
        Deelnemer deelnemer;
        deelnemer.naam = Leerlinggegevens::deelnemernaam(administratie, id);
        const std::optional<Repetitieuur> uur = toonmoment.uurVan({id});
        // Subject and slot time share one field; when either is missing, the other stands alone
        // without a separator.
        deelnemer.vak = verbonden(
            {Activiteitgegevens::deelnemervak(administratie, id), uur ? uur->tijdtekst(kalender) : QString()},
            scheiding);
        for (const Programmastuk& stuk : programma.stukken) {
            // Stays empty for a free piece and also when `werkId` matches no work in the
            // administration; `omschrijving` then falls back on the piece's own text.
            std::optional<Werk> werk;
            if (stuk.werkId)
                if (const auto gevonden = std::ranges::find(werken, *stuk.werkId, &Werk::id);
                    gevonden != werken.end())
                    werk = *gevonden;
            deelnemer.stukken.append(stuk.omschrijving(werk));
        }
        uit.deelnemers.append(std::move(deelnemer));
    }
    return uit;
}

QString Programmatekst::tekst() const {
    // Title and details form one block with a single newline between them; empty details leave no
    // blank line.
    QStringList blokken{verbonden({titel, gegevens}, u"\n"_s)};
    for (const Deelnemer& deelnemer : deelnemers) {
        QStringList regels{deelnemer.vak.isEmpty() ? deelnemer.naam
                                                   : deelnemer.naam + u" \u2014 "_s + deelnemer.vak};
        // Numbers start at 1 and are added here because `stukken` holds none. Without pieces only
        // the name line remains, whereas the HTML and RTF then say "Nog geen programma".
        for (qsizetype i = 0; i < deelnemer.stukken.size(); ++i)
            regels.append(QString::number(i + 1) + u". "_s + deelnemer.stukken[i]);
        blokken.append(regels.join(u'\n'));
    }
    if (deelnemers.isEmpty())
        blokken.append(u"Nog niemand doet mee."_s);
    return blokken.join(u"\n\n"_s);
}

QString Programmatekst::html() const {
    // A generic family: the desktop's own fonts differ from one machine to the next.
    QStringList regels{u"<div style=\"font-family:sans-serif;font-size:11pt\">"_s,
                       u"<h2 style=\"margin:0 0 4pt;font-size:16pt\">"_s + veilig(titel) + u"</h2>"_s};
    if (!gegevens.isEmpty())
        regels.append(grijs + veilig(gegevens) + u"</p>"_s);
    for (const Deelnemer& deelnemer : deelnemers) {
        QString naam = u"<p style=\"margin:12pt 0 2pt\"><b>"_s + veilig(deelnemer.naam) + u"</b>"_s;
        if (!deelnemer.vak.isEmpty())
            naam += u" <span style=\"color:#6e6e73\">\u2014 "_s + veilig(deelnemer.vak) + u"</span>"_s;
        regels.append(naam + u"</p>"_s);
        if (deelnemer.stukken.isEmpty()) {
            regels.append(grijs + u"Nog geen programma</p>"_s);
            continue;
        }
        // The ordered list supplies the numbers, so the items carry only the escaped text.
        QString lijst = u"<ol style=\"margin:0;padding-left:24pt\">"_s;
        for (const QString& stuk : deelnemer.stukken)
            lijst += u"<li>"_s + veilig(stuk) + u"</li>"_s;
        regels.append(lijst + u"</ol>"_s);
    }
    if (deelnemers.isEmpty())
        regels.append(u"<p style=\"margin:12pt 0 0;color:#6e6e73\">Nog niemand doet mee.</p>"_s);
    regels.append(u"</div>"_s);
    return regels.join(u'\n');
}

// Lays out the same lines as `html`, with matching measures: \fs counts half points and \sb, \sa
// and \li count twentieths of a point, so \fs22 is 11pt, \sb240 is 12pt and \li480 is 24pt. Each
// line sits in its own group, so bold and grey end at its closing brace and the next line starts
// from the defaults again.
QByteArray Programmatekst::rtf() const {
    // Colour 1 is the grey of the secondary lines, as in the HTML; sizes in half points.
    QByteArray uit = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"
                     "{\\fonttbl{\\f0\\fswiss\\fcharset0 Helvetica;}}"
                     "{\\colortbl;\\red110\\green110\\blue115;}\n"
                     "\\f0\\fs22\n";
    uit += "{\\pard\\sa80\\b\\fs32 " + rtfTekst(titel) + "\\par}\n";
    if (!gegevens.isEmpty())
        uit += "{\\pard\\cf1 " + rtfTekst(gegevens) + "\\par}\n";
    for (const Deelnemer& deelnemer : deelnemers) {
        uit += "{\\pard\\sb240\\sa40{\\b " + rtfTekst(deelnemer.naam) + "}";
        // Of the two spaces after \cf1 the first only ends the control word; the second is printed
        // between name and dash.
        if (!deelnemer.vak.isEmpty())
            uit += "{\\cf1  \\u8212? " + rtfTekst(deelnemer.vak) + "}";
        uit += "\\par}\n";
        if (deelnemer.stukken.isEmpty())
            uit += "{\\pard\\cf1 Nog geen programma\\par}\n";
        for (qsizetype i = 0; i < deelnemer.stukken.size(); ++i)
            uit += "{\\pard\\li480 " + QByteArray::number(i + 1) + ". " + rtfTekst(deelnemer.stukken[i]) +
                   "\\par}\n";
    }
    if (deelnemers.isEmpty())
        uit += "{\\pard\\sb240\\cf1 Nog niemand doet mee.\\par}\n";
    // Closes the group that the opening {\rtf1 started; without it the document is incomplete.
    return uit + '}';
}
