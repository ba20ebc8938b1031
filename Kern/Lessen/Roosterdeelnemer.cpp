/*
 * Derives the recipients and texts of one pupil's timetable mail. Lessons without a moment are
 * skipped throughout, so a pupil with none yields no recipients and no lines.
 */
#include "Kern/Lessen/Roosterdeelnemer.h"

#include <algorithm>

using namespace Qt::StringLiterals;

bool Roosterdeelnemer::heeftLesmoment() const {
    return std::any_of(lessen.cbegin(), lessen.cend(), [](const Les& les) { return les.moment.has_value(); });
}

QList<Contactgegeven> Roosterdeelnemer::mailontvangers() const {
    QList<Contactgegeven> uit;
    if (!heeftLesmoment())
        return uit;
    for (const Contactgegeven& contact : adressen)
        if (contact.voorMail)
            uit.append(contact);
    return uit;
}

QString Roosterdeelnemer::momenttekst() const {
    QStringList stukken;
    for (const Les& les : lessen)
        if (les.moment)
            stukken.append(les.vak + u" \u00B7 "_s + *les.moment);
    // With a moment for piano but none for notenleer, only the piano piece appears; the
    // placeholder needs every moment to be absent.
    return stukken.isEmpty() ? u"Nog geen lesmoment"_s : stukken.join(u"   "_s);
}

QStringList Roosterdeelnemer::regels() const {
    QStringList uit;
    for (const Les& les : lessen)
        if (les.moment)
            uit.append(naam + u" \u2014 "_s + les.vak + u" \u2014 "_s + *les.moment);
    return uit;
}
