/*
 * Combines the official goals with the teacher's adjustments and answers questions about the
 * result. `bouwDoelenstand` makes a complete state from both, and `pasToe` swaps it in under a
 * lock and signals the change. The queries each take a copy of the current state and work on that,
 * so a swap halfway does not affect them. In a state, `perId` also holds the hidden goals, while
 * `alle` holds only the visible ones.
 */
#include "Kern/Jaarplannen/Doelenbron.h"

#include "Kern/Jaarplannen/Onderwijsdoelen.h"

#include <QMutexLocker>

#include <algorithm>

using namespace Qt::StringLiterals;

bool Doelenstand::isVerborgen(const QString& id) const {
    const auto a = aanpassingen.constFind(id);
    return a != aanpassingen.cend() && a->verborgen;
}

// An own goal is recognised first, even if it also has a wording. For an own wording, the flag
// tells whether the official text has changed since: it is set when the text saved with the
// wording differs from the present one. It stays false when no text was saved or the goal is no
// longer official.
Doelherkomst Doelenstand::herkomst(const QString& id,
                                   const QHash<QString, Onderwijsdoel>& officieelPerId) const {
    const auto a = aanpassingen.constFind(id);
    if (a == aanpassingen.cend())
        return Doelherkomst::officieel();
    if (a->eigen)
        return Doelherkomst::eigen();
    if (!a->tekst)
        return Doelherkomst::officieel();
    const auto officieel = officieelPerId.constFind(id);
    return Doelherkomst::aangepast(a->officieel && officieel != officieelPerId.cend() &&
                                   officieel->tekst != *a->officieel);
}

QList<Onderwijsdoel> Doelenstand::doelenMetVerborgen(qint64 graad,
                                                     const std::optional<QString>& richting) const {
    const std::optional<QString> inKracht = genormaliseerdeRichting(richting);
    QList<Onderwijsdoel> doelen;
    // Walks `perId` because `alle` lacks the hidden goals. A goal without a direction fits every
    // request; one with a direction needs an equal one, so without a chosen direction only the
    // general goals remain.
    for (const Onderwijsdoel& doel : perId)
        if (doel.graad == graad && (!doel.richting || (inKracht && doel.richting == inKracht)))
            doelen.append(doel);
    return doelen;
}

qint64 Doelenstand::aantalAanpassingen() const {
    // An adjustment that only holds `officieel` changes nothing for the teacher and is not
    // counted.
    return std::count_if(aanpassingen.cbegin(), aanpassingen.cend(),
                         [](const Doelaanpassing& a) { return a.tekst || a.verborgen || a.eigen; });
}

Doelenstand bouwDoelenstand(const QList<Onderwijsdoel>& officieel,
                            const QList<Doelaanpassing>& aanpassingen) {
    Doelenstand stand;
    for (const Doelaanpassing& aanpassing : aanpassingen)
        stand.aanpassingen.insert(aanpassing.id, aanpassing);
    // Each goal is taken as a copy, so the own wording does not touch the official list.
    for (Onderwijsdoel doel : officieel) {
        const auto a = stand.aanpassingen.constFind(doel.id);
        const bool heeft = a != stand.aanpassingen.cend();
        if (heeft && a->tekst)
            doel.tekst = *a->tekst;
        // Hidden goals go in here as well, so they can still be found by id.
        stand.perId.insert(doel.id, doel);
        if (!(heeft && a->verborgen))
            stand.alle.append(doel);
    }
    QList<std::pair<Onderwijsdoel, bool>> eigen;
    for (const Doelaanpassing& aanpassing : aanpassingen) {
        if (!aanpassing.eigen)
            continue;
        Onderwijsdoel doel = *aanpassing.eigen;
        // The id of the adjustment and the kind "eigen" are imposed, whatever the nested goal
        // says.
        doel.id = aanpassing.id;
        doel.soort = Onderwijsdoel::Soort::eigen;
        eigen.append({doel, aanpassing.verborgen});
    }
    // Own goals are sorted among themselves and follow the official ones, which keep their list
    // order.
    std::stable_sort(eigen.begin(), eigen.end(),
                     [](const auto& a, const auto& b) { return codevolgorde(a.first, b.first); });
    for (const auto& [doel, verborgen] : std::as_const(eigen)) {
        // An id already present wins, so an own goal cannot replace an official one.
        if (stand.perId.contains(doel.id))
            continue;
        stand.perId.insert(doel.id, doel);
        if (!verborgen)
            stand.alle.append(doel);
    }
    return stand;
}

// The last two members are built from `m_officieel`, so the class must declare it before them:
// members are initialised in order of declaration, not in the order written here.
Doelenbron::Doelenbron(QList<Onderwijsdoel> officieel, QObject* ouder)
    : QObject(ouder)
    , m_officieel(std::move(officieel))
    , m_officieelPerId(Onderwijsdoelen::doelenPerId(m_officieel))
    , m_stand(bouwDoelenstand(m_officieel, {})) {}

// Made at the first call and never deleted, so it remains usable while other static objects are
// destroyed at exit.
Doelenbron& Doelenbron::gedeeld() {
    static Doelenbron* bron = new Doelenbron(Onderwijsdoelen::officieleDoelen());
    return *bron;
}

// Returns a copy made under the lock, so the caller can read it without holding the lock.
Doelenstand Doelenbron::stand() const {
    QMutexLocker slot(&m_slot);
    return m_stand;
}

void Doelenbron::zetStand(Doelenstand stand) {
    {
        QMutexLocker slot(&m_slot);
        std::swap(m_stand, stand);
    }
    // The old state leaves outside the lock.
    emit standGewijzigd();
}

// The new state is built in full before the lock is taken, so readers wait only for the swap.
void Doelenbron::pasToe(const QList<Doelaanpassing>& aanpassingen) {
    zetStand(bouwDoelenstand(m_officieel, aanpassingen));
}

QList<Onderwijsdoel> Doelenbron::doelenVoorGraad(qint64 graad, const std::optional<QString>& richting) const {
    std::optional<QString> gekozen;
    // Grade 5 is answered with the goals of grade 4 in the direction "vertolkend", whatever
    // direction was passed, plus the general goals of grade 4.
    if (graad == 5) {
        graad = 4;
        gekozen = u"vertolkend"_s;
    } else {
        gekozen = genormaliseerdeRichting(richting);
    }
    QList<Onderwijsdoel> antwoord;
    const Doelenstand nu = stand();
    for (const Onderwijsdoel& doel : nu.alle)
        if (doel.graad == graad && (!doel.richting || (gekozen && doel.richting == gekozen)))
            antwoord.append(doel);
    return antwoord;
}

// Looks at visible goals only: a direction whose goals are all hidden is not offered.
QStringList Doelenbron::richtingenVoorGraad(qint64 graad) const {
    QStringList richtingen;
    const Doelenstand nu = stand();
    for (const Onderwijsdoel& doel : nu.alle)
        if (doel.graad == graad && doel.richting && !richtingen.contains(*doel.richting))
            richtingen.append(*doel.richting);
    std::sort(richtingen.begin(), richtingen.end());
    return richtingen;
}

// A grade counts as present while at least one of its goals is visible.
QList<qint64> Doelenbron::aanwezigeGraden() const {
    QList<qint64> graden;
    const Doelenstand nu = stand();
    for (const Onderwijsdoel& doel : nu.alle)
        if (!graden.contains(doel.graad))
            graden.append(doel.graad);
    std::sort(graden.begin(), graden.end());
    return graden;
}

std::optional<Onderwijsdoel> Doelenbron::doelMetId(const QString& id) const {
    // The iterator points into this copy, so it has to stay alive until the goal is copied out.
    // Hidden goals are found too.
    const Doelenstand nu = stand();
    const auto gevonden = nu.perId.constFind(id);
    if (gevonden == nu.perId.cend())
        return std::nullopt;
    return *gevonden;
}

Doelherkomst Doelenbron::herkomst(const QString& id) const {
    // Passes the official goals as they were before any own wording. The state's `perId` already
    // has the wording applied and would make the comparison with the saved official text wrong.
    return stand().herkomst(id, m_officieelPerId);
}

bool Doelenbron::heeftEigenFormulering(const QString& id) const {
    // True for an own goal as well as for a reworded one; an unknown id counts as official and
    // gives false.
    return herkomst(id).geval != Doelherkomst::Geval::officieel;
}
