/*
 * Merges the official goals and the adjustments into one Doelenstand and filters that state by
 * grade and direction. The constructor starts from the official goals alone; later states come in
 * whole through zetStand, and both queries read the state set last.
 */
#include "Kern/Doelenbron.h"

#include "Kern/Zoekvorm.h"

#include <algorithm>

using namespace Qt::StringLiterals;

Doelenstand bouwDoelenstand(const QList<Onderwijsdoel>& officieel,
                            const QList<Doelaanpassing>& aanpassingen) {
    Doelenstand stand;
    // When two adjustments share an id, the later one replaces the earlier.
    for (const Doelaanpassing& aanpassing : aanpassingen)
        stand.aanpassingen.insert(aanpassing.id, aanpassing);
    for (Onderwijsdoel doel : officieel) {
        const auto gevonden = stand.aanpassingen.constFind(doel.id);
        if (gevonden != stand.aanpassingen.cend() && gevonden->tekst)
            doel.tekst = *gevonden->tekst;
        stand.doelen.append(doel);
    }
    for (const Doelaanpassing& aanpassing : aanpassingen)
        if (aanpassing.eigen)
            stand.doelen.append(*aanpassing.eigen);
    // Filled last so it holds the adjusted texts; on a shared id the goal further down the list
    // wins, so an own goal replaces an official one here.
    for (const Onderwijsdoel& doel : std::as_const(stand.doelen))
        stand.perId.insert(doel.id, doel);
    return stand;
}

// m_stand is built from the member, as the parameter has been moved from by then; this relies on
// m_officieel being declared first.
Doelenbron::Doelenbron(QList<Onderwijsdoel> officieel, QObject* ouder)
    : QObject(ouder), m_officieel(std::move(officieel)), m_stand(bouwDoelenstand(m_officieel, {})) {}

void Doelenbron::zetStand(Doelenstand stand) {
    m_stand = std::move(stand);
    emit standGewijzigd();
}

QList<Onderwijsdoel> Doelenbron::doelenVoorGraad(qint64 graad, const std::optional<QString>& richting) const {
    std::optional<QString> gekozen;
    // Grade 5 overrides the given direction, even one that contains "creer".
    if (graad == 5) {
        graad = 4;
        gekozen = u"vertolkend"_s;
    } else if (richting) {
        const QString vorm = gevouwen(*richting).toLower();
        if (vorm.contains(u"vertolk"_s))
            gekozen = u"vertolkend"_s;
        else if (vorm.contains(u"creer"_s))
            gekozen = u"creerend"_s;
    }
    QList<Onderwijsdoel> antwoord;
    // With nothing chosen, a goal that has a direction never matches.
    for (const Onderwijsdoel& doel : m_stand.doelen)
        if (doel.graad == graad && (!doel.richting || doel.richting == gekozen))
            antwoord.append(doel);
    return antwoord;
}

QStringList Doelenbron::richtingenVanGraad(qint64 graad) const {
    QStringList richtingen;
    for (const Onderwijsdoel& doel : m_stand.doelen)
        if (doel.graad == graad && doel.richting && !richtingen.contains(*doel.richting))
            richtingen.append(*doel.richting);
    std::sort(richtingen.begin(), richtingen.end());
    return richtingen;
}
