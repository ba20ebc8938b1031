/*
 * Turns the choices for a lessons export into a period, a count, a sentence and a file name,
 * without keeping state. The period from `periode` limits the count and goes into the file name,
 * and the count decides the wording of `telzin`. An absent year means all years; an absent period
 * means no limit within the choice.
 */
#include "Kern/Lessen/Exportkeuze.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Lessen/Lessenbron.h"

#include <algorithm>

using namespace Qt::StringLiterals;

std::optional<Lessenexport::Periode> Exportkeuze::periode(const std::optional<Schooljaar>& jaar,
                                                          const QDateTime& van, const QDateTime& tot,
                                                          const Kalender& kalender) {
    if (!jaar)
        return std::nullopt;
    // Both days go to their start, so the time of day plays no part in the comparisons.
    const QDateTime a = kalender.beginVanDag(van);
    const QDateTime b = kalender.beginVanDag(tot);
    const QDateTime eerste = jaar->eersteDag();
    const QDateTime laatste = jaar->laatsteDag();
    // With a year running from day 1 to 300, picking 320 and then 250 gives 250 to 300.
    const QDateTime onder = std::max(std::min(a, b), eerste);
    const QDateTime boven = std::min(std::max(a, b), laatste);
    // Two days before the year, say -20 and -5, give 1 and -5 here, which becomes day 1 alone.
    if (onder > boven)
        return Lessenexport::Periode{onder, onder};
    if (onder == eerste && boven == laatste)
        return std::nullopt;
    return Lessenexport::Periode{onder, boven};
}

QString Exportkeuze::telzin(const std::optional<Schooljaar>& jaar, const Schooljaar& inBeeld,
                            const std::optional<Lessenexport::Periode>& periode, qint64 aantal) {
    if (!jaar)
        return u"Alle ingevulde lessen van alle schooljaren. Die worden eerst opgehaald; dat kan even duren."_s;
    // Comes before the count is looked at, since `aantal` says nothing about another year.
    if (*jaar != inBeeld)
        return u"De ingevulde lessen van "_s + jaar->label() + (periode ? u" in deze periode"_s : QString()) +
               u". Die worden eerst opgehaald."_s;
    if (aantal == 1)
        return u"1 les gaat mee."_s;
    if (aantal >= 2)
        return QString::number(aantal) + u" lessen gaan mee."_s;
    if (periode)
        return u"Geen ingevulde lessen in deze periode."_s;
    return u"Geen ingevulde lessen in "_s + inBeeld.label() + u'.';
}

qint64 Exportkeuze::aantal(const Administratie& administratie, const std::optional<QString>& academieId,
                           const std::optional<Lessenexport::Periode>& periode) {
    const Schooljaar inBeeld = administratie.schooljaar();
    const QList<Les> lessen = Lessenexport::lessen(Lessenbron::uitAdministratie(administratie), academieId,
                                                   periode, belgischeKalender());
    // The store can hold lessons of several years and without a period nothing above limits them
    // to one, so the year is filtered here.
    return std::ranges::count_if(lessen, [&inBeeld](const Les& les) { return les.schooljaar == inBeeld; });
}

QString Exportkeuze::bestandsnaam(const Administratie& administratie, const std::optional<Schooljaar>& jaar,
                                  const std::optional<QString>& academieId,
                                  const std::optional<Lessenexport::Periode>& periode) {
    return Lessenexport::bestandsnaam(jaar, administratie.academieMetId(academieId), periode,
                                      belgischeKalender());
}
