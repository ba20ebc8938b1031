/*
 * Turns the fields of one lesson mail into a subject, a body and a mailto address. The address
 * step first asks whether there is content, then builds subject and body from the fields. No
 * result is kept between calls, so the order of calls is free and a changed field shows in the
 * next result. The free texts are trimmed at each use, not when they are set.
 */
#include "Kern/Lessen/Lesmail.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Ouderportaal/Mailkop.h"
#include "Kern/Ouderportaal/Mailtoadres.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Both the day and the month and weekday names come from the Belgian calendar, so the computer's
// own zone and language do not change the mail.
QString voluit(const QDateTime& moment, const QString& patroon) {
    const Kalender kalender = belgischeKalender();
    return kalender.locale().toString(kalender.dag(moment), patroon);
}

QString spatiesWeg(const QString& tekst) {
    return Bijsnijden::witruimte(tekst);
}

QString witWeg(const QString& tekst) {
    return Bijsnijden::witruimteEnRegeleinden(tekst);
}

} // namespace

QString Lesmail::datumtekst() const {
    return voluit(datum, u"d MMMM"_s);
}

QString Lesmail::onderwerp() const {
    // A blank subject falls back to "Les": without a first name either, the result is "Les van 14
    // oktober".
    const QString eigenVak = spatiesWeg(vak);
    QString uit = eigenVak.isEmpty() ? u"Les"_s : Weergave::metHoofdletter(eigenVak);
    uit += u" van "_s + datumtekst();
    if (const QString naam = spatiesWeg(voornaam); !naam.isEmpty())
        uit += u" \u2014 "_s + naam;
    return Mailkop::onderwerp(uit);
}

QString Lesmail::tekst() const {
    const QString naam = spatiesWeg(voornaam);
    // Parts are added only when they have text, because the join at the end puts a blank line
    // between every two.
    QStringList delen;
    delen.append(naam.isEmpty() ? u"Hallo,"_s : u"Dag "_s + naam + u',');
    if (const QString b = witWeg(bericht); !b.isEmpty())
        delen.append(b);
    if (const QString n = witWeg(notitie); !n.isEmpty())
        delen.append((naam.isEmpty() ? u"Persoonlijk:"_s : u"Over "_s + naam + u" in deze les:"_s) + u'\n' +
                     n);
    // Kept outside the condition because the heading above the links also depends on it: "ook"
    // only makes sense after assignments.
    const QString o = witWeg(opdrachten);
    if (!o.isEmpty())
        delen.append(u"Opdrachten voor volgende week:\n"_s + o);
    if (!links.isEmpty()) {
        // A piece without an address is only named (no page of it is online): nothing goes along then,
        // so the heading does not say so.
        const bool meegestuurd =
            std::any_of(links.cbegin(), links.cend(), [](const Verwijzing& v) { return !v.adres.isEmpty(); });
        QStringList regels{u"Uit de les van "_s + datumtekst() +
                           (o.isEmpty() || !meegestuurd ? u":"_s : u" stuur ik ook mee:"_s)};
        for (const Verwijzing& link : links)
            regels.append(u"\u2022 "_s + link.titel + u" \u2014 "_s + link.omschrijving +
                          (link.adres.isEmpty() ? QString() : u"\n  "_s + link.adres));
        delen.append(regels.join(u'\n'));
        // The expiry sentence speaks of links, so it needs at least one piece with an address as
        // well as a date.
        if (vervaltOp && meegestuurd)
            delen.append(u"Deze links blijven geldig tot en met "_s + voluit(*vervaltOp, u"dddd d MMMM"_s) +
                         u". Daarna werken ze niet meer."_s);
    }
    const QString groet = witWeg(ondertekening);
    delen.append(groet.isEmpty() ? u"Vriendelijke groeten,"_s : u"Vriendelijke groeten,\n"_s + groet);
    if (portaal)
        delen.append(u"PS: Alle lessen, het lesrooster en het repertoire staan ook online: "_s + *portaal +
                     u"\nDaar kun je ook aangeven dat je liever geen lesmails meer krijgt."_s);
    return delen.join(u"\n\n"_s);
}

bool Lesmail::heeftInhoud() const {
    // Trims as `tekst` does, so a field of only spaces adds no part there and does not count here.
    // A piece without an address does count, since the body still names it.
    return !witWeg(opdrachten).isEmpty() || !witWeg(bericht).isEmpty() || !witWeg(notitie).isEmpty() ||
           !links.isEmpty();
}

std::optional<QUrl> Lesmail::mailtoLink(const QStringList& naar, const QStringList& bcc) const {
    // The body cannot serve as this test: it has a greeting and a closing even when all fields are
    // empty.
    if (!heeftInhoud())
        return std::nullopt;
    return Mailtoadres::maak(naar, onderwerp(), tekst(), bcc);
}
