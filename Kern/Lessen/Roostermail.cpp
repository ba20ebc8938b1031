/*
 * Composes the subject and body of the timetable mail from the academy, the year, the teacher's
 * texts and the participants' lines. Optional parts are trimmed first and dropped when nothing
 * remains.
 */
#include "Kern/Lessen/Roostermail.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Ouderportaal/Mailkop.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString Roostermail::onderwerp() const {
    QString uit = u"Lesrooster "_s + schooljaar.label();
    if (const QString naam = Bijsnijden::witruimte(academie); !naam.isEmpty())
        uit += u" \u2014 "_s + naam;
    return Mailkop::onderwerp(uit);
}

QStringList Roostermail::regels() const {
    // Sorts a copy, as the method is const and the order of deelnemers must stay as given.
    QList<Roosterdeelnemer> volgorde = deelnemers;
    Sorteren::opNaamsleutel(volgorde, [](const Roosterdeelnemer& d) { return d.naam; });
    QStringList uit;
    for (const Roosterdeelnemer& deelnemer : std::as_const(volgorde))
        uit.append(deelnemer.regels());
    return uit;
}

bool Roostermail::heeftRegels() const {
    // Agrees with whether regels() is non-empty, but skips the sorting and stops at the first
    // participant with a line.
    return std::any_of(deelnemers.cbegin(), deelnemers.cend(),
                       [](const Roosterdeelnemer& d) { return !d.regels().isEmpty(); });
}

QString Roostermail::tekst() const {
    const QString naam = Bijsnijden::witruimte(academie);
    const QString jaar = schooljaar.label();
    QStringList blokken{u"Hallo,"_s};
    blokken.append(naam.isEmpty() ? u"Het lesrooster voor "_s + jaar + u" is klaar."_s
                                  : u"Het lesrooster van "_s + naam + u" voor "_s + jaar + u" is klaar."_s);
    if (const QString eigen = Bijsnijden::witruimteEnRegeleinden(bericht); !eigen.isEmpty())
        blokken.append(eigen);
    // Without any lines the heading goes too, so the mail never announces an empty timetable.
    if (const QStringList lijnen = regels(); !lijnen.isEmpty())
        blokken.append(u"Het rooster:\n"_s + lijnen.join(u'\n'));
    const QString handtekening = Bijsnijden::witruimteEnRegeleinden(ondertekening);
    blokken.append(handtekening.isEmpty() ? u"Vriendelijke groeten,"_s
                                          : u"Vriendelijke groeten,\n"_s + handtekening);
    // Blocks are joined rather than each ending in a blank line, so a dropped block leaves no
    // double gap.
    return blokken.join(u"\n\n"_s);
}
