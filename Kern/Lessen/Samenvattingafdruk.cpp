/*
 * Turns a `Lessamenvatting` into Dutch sentences and into a flat list of print blocks. The small
 * text functions each build one line, and `afdrukblokken` strings them together in page order.
 * `alleSecties` fixes the titles and order of the note sections; `secties` filters it for the
 * printout, while `leegOpScherm` names them all. Nothing is kept between calls, and dates pass
 * through the calendar given by the caller.
 */
#include "Kern/Lessen/Samenvattingafdruk.h"

#include "Kern/Lessen/Afdrukkeuze.h"

using namespace Qt::StringLiterals;

namespace {

const QString streep = u" \u2013 "_s;
const QString punt = u" \u00b7 "_s;

QString langeDatum(const QDateTime& moment, const Kalender& kalender) {
    return kalender.locale().toString(kalender.dag(moment), u"d MMMM yyyy"_s);
}

QString korteDatum(const QDateTime& moment, const Kalender& kalender) {
    return kalender.locale().toString(kalender.dag(moment), u"d MMM"_s);
}

} // namespace

QString Samenvattingafdruk::lessenzin(const Lessamenvatting& samenvatting) {
    // Only exactly 1 takes the singular, so zero reads "0 lessen". With one lesson that did not
    // take place the result is "1 les in deze periode, waarvan 1 niet doorging."
    QString zin = samenvatting.lessen == 1 ? u"1 les"_s : QString::number(samenvatting.lessen) + u" lessen"_s;
    zin += u" in deze periode"_s;
    if (samenvatting.nietDoorgegaan == 1)
        zin += u", waarvan 1 niet doorging"_s;
    else if (samenvatting.nietDoorgegaan != 0)
        zin += u", waarvan "_s + QString::number(samenvatting.nietDoorgegaan) + u" niet doorgingen"_s;
    return zin + u'.';
}

QString Samenvattingafdruk::periodetekst(const Lessamenvatting& samenvatting, const Kalender& kalender) {
    return langeDatum(samenvatting.van, kalender) + streep + langeDatum(samenvatting.tot, kalender);
}

// A section added here appears in the printout and in the empty-state sentence by itself, in the
// place it has in this list.
QList<Samenvattingafdruk::Sectie> Samenvattingafdruk::alleSecties(const Lessamenvatting& samenvatting) {
    return {
        {u"Een woordje voor de mail"_s, u"envelope"_s, samenvatting.mailwoordjes},
        {u"Op te volgen"_s, u"eye"_s, samenvatting.opTeVolgen},
        {u"Niet vergeten"_s, u"exclamationmark.bubble"_s, samenvatting.nietVergeten},
        {u"In de groepsles"_s, u"person.3"_s, samenvatting.groepsnotities},
    };
}

QList<Samenvattingafdruk::Sectie> Samenvattingafdruk::secties(const Lessamenvatting& samenvatting) {
    QList<Sectie> uit;
    for (const Sectie& sectie : alleSecties(samenvatting))
        if (!sectie.notities.isEmpty())
            uit.append(sectie);
    return uit;
}

QString Samenvattingafdruk::bijschrift(const Lessamenvatting::Notitie& notitie, const Kalender& kalender) {
    QString tekst = korteDatum(notitie.van, kalender);
    // A note from a single lesson shows only `van`; `tot` and the count are left out, as they
    // would add nothing.
    if (notitie.lessen != 1)
        tekst += streep + korteDatum(notitie.tot, kalender) + punt + QString::number(notitie.lessen) +
                 u" lessen"_s;
    if (notitie.vak)
        tekst += punt + *notitie.vak;
    return tekst;
}

std::optional<QString> Samenvattingafdruk::onderschrift(const Lessamenvatting::Stuk& stuk) {
    QStringList delen;
    if (stuk.componist)
        delen.append(*stuk.componist);
    if (stuk.vak)
        delen.append(*stuk.vak);
    const QString tekst = delen.join(punt);
    // Tests the joined text and not the list, so a composer that is present but empty, without a
    // subject, also gives no caption.
    if (tekst.isEmpty())
        return std::nullopt;
    return tekst;
}

QString Samenvattingafdruk::statusregel(const Lessamenvatting::Stuk& stuk, const Kalender& kalender) {
    // `afgewerkt` may only be read after this test; without a finishing day the status stands
    // alone.
    if (!stuk.afgewerkt)
        return stuk.status;
    return stuk.status + u" op "_s + korteDatum(*stuk.afgewerkt, kalender);
}

QString Samenvattingafdruk::leegOpScherm(const Lessamenvatting& samenvatting) {
    // Without lessons there is nothing the cards could have held, so the sentence names the
    // lessons and not the cards.
    if (samenvatting.lessen == 0)
        return u"Geen ingevulde lessen in deze periode."_s;
    // The cards that would show, each by its title: none of them is on the screen now.
    QStringList titels;
    // Uses the unfiltered list: the sections without notes are the very ones to name, and
    // `secties` would leave them out.
    for (const Sectie& sectie : alleSecties(samenvatting))
        titels.append(u"\u201C"_s + sectie.titel + u"\u201D"_s);
    // The repertoire is no section, so it is added by hand as the last name, after "of" and not
    // after a comma.
    return u"In deze periode staat er niets bij "_s + titels.join(u", "_s) + u" of \u201C"_s +
           repertoiretitel + u"\u201D."_s;
}

QList<Samenvattingafdruk::Blok> Samenvattingafdruk::afdrukblokken(const Lessamenvatting& samenvatting,
                                                                  const Kalender& kalender) {
    QList<Blok> blokken;
    blokken.append(
        {Kop{samenvatting.naam, u"Samenvatting van de lessen"_s + punt + periodetekst(samenvatting, kalender),
             lessenzin(samenvatting)},
         false});
    // This line does not end the list; the sections and the repertoire below are still tested on
    // their own content.
    if (samenvatting.isLeeg())
        blokken.append({Afdrukgrijs{leegOpAfdruk}, false});
    for (const Sectie& sectie : secties(samenvatting)) {
        // The true is `bijVolgende`: it ties the heading to the block after it, so a heading may
        // only be added when a note follows. `secties` sees to that by dropping empty sections.
        blokken.append({Afdrukkop{sectie.titel, sectie.notities.size(), std::nullopt}, true});
        for (const Lessamenvatting::Notitie& notitie : sectie.notities)
            blokken.append({Notitie{notitie.tekst, bijschrift(notitie, kalender)}, false});
    }
    // The same rule for the repertoire: without pieces the heading would have no block of its own
    // to hold on to.
    if (!samenvatting.repertoire.isEmpty()) {
        blokken.append({Afdrukkop{repertoiretitel, samenvatting.repertoire.size(), std::nullopt}, true});
        for (const Lessamenvatting::Stuk& stuk : samenvatting.repertoire)
            blokken.append({Stuk{stuk.titel, onderschrift(stuk), statusregel(stuk, kalender)}, false});
    }
    return blokken;
}

QString Samenvattingafdruk::voettekst(const Lessamenvatting& samenvatting) {
    return u"Samenvatting"_s + punt + samenvatting.naam;
}

// The extension is added after the cleaning, so `alsBestandsnaam` works on the prefix and the name
// only.
QString Samenvattingafdruk::bestandsnaam(const Lessamenvatting& samenvatting) {
    // The name was typed by someone: it may not leave the folder.
    return Afdrukkeuze::alsBestandsnaam(u"Samenvatting "_s + samenvatting.naam) + u".pdf"_s;
}
