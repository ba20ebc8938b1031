/*
 * Selects the lesson hours for a printed week timetable and makes its title and file name. The
 * selection and the texts rest on the same academy and branch; the file name takes its school year
 * from the store, as the selection does, and passes through `alsBestandsnaam` as a whole.
 */
#include "Kern/Lessen/Afdrukkeuze.h"

#include "Kern/Administratie/Administratie.h"

using namespace Qt::StringLiterals;

QList<Lesuur> Afdrukkeuze::uren(const Administratie& administratie) const {
    QList<Lesuur> uit;
    if (!academie)
        return uit;
    const Schooljaar jaar = administratie.schooljaar();
    for (const Lesuur& lesuur : administratie.lesuren()) {
        // One-off hours are left out because the sheet shows the recurring week.
        if (lesuur.schooljaar != jaar || lesuur.isEenmalig() || lesuur.academieId != *academie)
            continue;
        if (vestiging && lesuur.vestiging != vestiging)
            continue;
        uit.append(lesuur);
    }
    return uit;
}

QString Afdrukkeuze::naamtekst(const Administratie& administratie) const {
    const std::optional<Academie> gekozen = administratie.academieMetId(academie);
    if (!gekozen)
        return {};
    // A branch that the academy does not have is left out of the text, and the academy's name
    // stands alone.
    if (const std::optional<Academie::Vestiging> tak = gekozen->vestigingMetId(vestiging))
        return gekozen->naam + u" · "_s + tak->naam;
    return gekozen->naam;
}

QString Afdrukkeuze::bestandsnaam(const Administratie& administratie) const {
    return alsBestandsnaam(u"Weekrooster "_s + administratie.schooljaar().label() + u' ' +
                           naamtekst(administratie));
}

QString Afdrukkeuze::alsBestandsnaam(QString naam) {
    for (QChar& teken : naam) {
        // Each character is replaced by one other, so the length stays the same: "Piano/Viool"
        // becomes "Piano-Viool", and a line break becomes a space.
        if (teken == u'/' || teken == u'\\')
            teken = u'-';
        else if (teken.category() == QChar::Other_Control || teken == QChar::LineSeparator ||
                 teken == QChar::ParagraphSeparator)
            teken = u' ';
    }
    return naam;
}
