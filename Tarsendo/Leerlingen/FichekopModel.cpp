/*
 * Turns the record, the store and the clock into the texts and button states of the header, and
 * its clicks into moves of the record. One signal passes on the changes of all connected sources,
 * so a listener reads everything again. Previous and next are the steps -1 and +1 through the same
 * two methods; the lesson button's state, tip and action all rest on lesdoel().
 */
#include "Tarsendo/Leerlingen/FichekopModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Leerlingen/LeerlingficheModel.h"

FichekopModel::FichekopModel(LeerlingficheModel& fiche, Kalender kalender, QObject* ouder)
    : QObject(ouder), m_fiche(fiche), m_kalender(std::move(kalender)) {
    connect(&fiche, &LeerlingficheModel::gewijzigd, this, &FichekopModel::gewijzigd);
    // The neighbours' names and the lesson hours are not the record's own.
    for (auto sein : {&Administratie::leerlingenGewijzigd, &Administratie::lesurenGewijzigd})
        connect(&fiche.administratie(), sein, this, &FichekopModel::gewijzigd);
}

QDateTime FichekopModel::nu() const {
    return m_fiche.klok().nu();
}

QString FichekopModel::naam() const {
    return m_fiche.naam();
}

bool FichekopModel::isNaamloos() const {
    return m_fiche.isNaamloos();
}

QString FichekopModel::samenvatting() const {
    return Leerlinggegevens::leerlingsamenvatting(m_fiche.administratie(), m_fiche.leerling());
}

std::optional<QString> FichekopModel::verjaardag() const {
    const Leerling& l = m_fiche.leerling();
    if (!l.isJarigOp(nu(), m_kalender))
        return std::nullopt;
    return l.verjaardagstekst(nu(), m_kalender, m_fiche.klok());
}

QList<Kenmerk> FichekopModel::kenmerken() const {
    return m_fiche.leerling().kenmerkenOp(nu());
}

std::optional<QString> FichekopModel::buurnaam(const QString& leerlingId) const {
    const std::optional<Leerling> buur = m_fiche.administratie().leerlingMetId(leerlingId);
    if (!buur)
        return std::nullopt;
    const QString naam = buur->volledigeNaam();
    return naam.isEmpty() ? LeerlingficheModel::naamloos : naam;
}

FichekopModel::Buurknop FichekopModel::buurknop(qint64 stap) const {
    // The tip starts as the end-of-list text and is replaced once a neighbour's name is found:
    // step -1 gives "Dit is de eerste in de lijst" without a neighbour and "Naar Jan" with one
    // called Jan.
    Buurknop knop{m_fiche.buur(stap), stap < 0 ? eersteHulp : laatsteHulp};
    if (knop.id)
        if (const std::optional<QString> naam = buurnaam(*knop.id))
            knop.hulp = QStringLiteral("Naar ") + *naam;
    return knop;
}

void FichekopModel::naarBuur(qint64 stap) {
    // The neighbour is looked up at the click, as the list may have changed since the button was
    // drawn.
    if (const std::optional<QString> id = m_fiche.buur(stap))
        m_fiche.naarBuur(*id);
}

bool FichekopModel::toontNaarDeLes() const {
    // The shown year counts here, while lesdoel() passes no year, so the one can have a result
    // without the other.
    return Leerlinggegevens::eersteInschrijvingVanLeerling(m_fiche.administratie(), m_fiche.leerling().id,
                                                           m_fiche.getoondJaar())
        .has_value();
}

std::optional<FichekopModel::Lesdoel> FichekopModel::lesdoel() const {
    const Administratie& a = m_fiche.administratie();
    return Lesdagen::eerstvolgendeLesdag(
        a, Leerlinggegevens::inschrijvingenVanLeerling(a, m_fiche.leerling().id), nu(), m_kalender);
}

QString FichekopModel::lesHulp() const {
    return lesdoel() ? lesdagHulp : geenLesuurHulp;
}

void FichekopModel::naarDeLes() {
    // Worked out again at the click, so it counts from that moment and not from the last refresh.
    if (const std::optional<Lesdoel> doel = lesdoel())
        m_fiche.naarLesweergave(doel->first, doel->second);
}
