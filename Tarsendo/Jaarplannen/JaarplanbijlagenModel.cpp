/*
 * Shows the attachments of one owner through a holder: a snapshot of the attachments and their
 * goals, with the functions that change them. When the store changes, volgStore asks for a new
 * holder and reports a change only if the attachments or goals differ. The choice of attachment
 * stays with the owner and is asked for each time, while goals are looked up in the source at each
 * call of doelenVan.
 */
#include "Tarsendo/Jaarplannen/JaarplanbijlagenModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Jaarplannen/Doelenbron.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// m_houder is made by calling the member m_maakHouder, because the parameter has been moved from.
// That works as long as m_maakHouder is declared before m_houder.
JaarplanbijlagenModel::JaarplanbijlagenModel(Administratie& administratie, Houdermaker maakHouder,
                                             std::optional<Keuze> gekozen, Bijlagebestanden bestanden,
                                             QObject* ouder)
    : Bijlagenmodel(administratie, std::move(bestanden), ouder)
    , m_maakHouder(std::move(maakHouder))
    , m_houder(m_maakHouder())
    , m_gekozen(std::move(gekozen)) {
    // A plan lives in an enrolment or a lesson hour, a template in the template list.
    connect(&administratie, &Administratie::inschrijvingenGewijzigd, this, &JaarplanbijlagenModel::volgStore);
    connect(&administratie, &Administratie::lesurenGewijzigd, this, &JaarplanbijlagenModel::volgStore);
    connect(&administratie, &Administratie::jaarplansjablonenGewijzigd, this,
            &JaarplanbijlagenModel::volgStore);
    // There may be no goals source. When its state changes the holder stays as it is, but the
    // goals it names may now be found, or no longer.
    if (Doelenbron* bron = administratie.doelenbron())
        connect(bron, &Doelenbron::standGewijzigd, this, &JaarplanbijlagenModel::gewijzigd);
}

void JaarplanbijlagenModel::volgStore() {
    Bijlagehouder nieuw = m_maakHouder();
    // Compared before the move below, which overwrites the old holder. The new one is kept even
    // when nothing differs, so that its functions are the latest too.
    const bool anders = nieuw.bijlagen != m_houder.bijlagen || nieuw.doelen != m_houder.doelen;
    m_houder = std::move(nieuw);
    if (anders)
        emit gewijzigd();
}

std::optional<QString> JaarplanbijlagenModel::hint() const {
    if (!m_gekozen || m_houder.bijlagen.isEmpty())
        return std::nullopt;
    return hinttekst;
}

std::optional<QString> JaarplanbijlagenModel::gekozen() const {
    // Two levels: m_gekozen is empty when the owner offers no choice, and waarde() is empty when
    // nothing is chosen at the moment. Callers get the same answer for both; kanKiezen tells them
    // apart.
    return m_gekozen ? m_gekozen->waarde() : std::nullopt;
}

bool JaarplanbijlagenModel::isGekozen(const Les::Bijlage& bijlage) const {
    return m_gekozen && m_gekozen->waarde() == bijlage.id;
}

QString JaarplanbijlagenModel::titeluitleg(const Les::Bijlage& bijlage) const {
    if (!m_gekozen)
        return u"Openen"_s;
    if (isGekozen(bijlage))
        return u"Klik nogmaals om de bijlage los te laten"_s;
    return u"Kies deze bijlage om er doelen aan te koppelen"_s;
}

QList<Onderwijsdoel> JaarplanbijlagenModel::doelenVan(const Les::Bijlage& bijlage) const {
    QList<Onderwijsdoel> uit;
    const Doelenbron* bron = administratie().doelenbron();
    if (!bron)
        return uit;
    // An attachment without linked goals gives an empty list here, and ids the source does not
    // know are skipped.
    for (const QString& id : m_houder.doelen.value(bijlage.id))
        if (std::optional<Onderwijsdoel> doel = bron->doelMetId(id))
            uit.append(*doel);
    std::stable_sort(uit.begin(), uit.end(), codevolgorde);
    return uit;
}

void JaarplanbijlagenModel::klikOpBijlage(const Les::Bijlage& bijlage) {
    if (!m_gekozen) {
        openen(bijlage);
        return;
    }
    // The owner's value is set before the signal, so that whoever answers it by calling gekozen or
    // isGekozen reads the new choice. A click on the chosen attachment sets it to none.
    m_gekozen->zet(isGekozen(bijlage) ? std::nullopt : std::optional<QString>(bijlage.id));
    emit gewijzigd();
}

void JaarplanbijlagenModel::zetNaam(const Les::Bijlage& bijlage, const QString& naam) {
    // Kept aside: the store's answer rebuilds the holder.
    const auto hernoem = m_houder.hernoem;
    hernoem(bijlage, naam);
}

std::function<QCoro::Task<Bevestiging>()>
JaarplanbijlagenModel::verwijderaar(const Les::Bijlage& bijlage) const {
    // Removes nothing yet: the caller gets a function to run later. It holds its own copies of
    // `verwijder` and the attachment, so it does not depend on m_houder, which volgStore may have
    // replaced by then.
    return [verwijder = m_houder.verwijder, bijlage] { return verwijder(bijlage); };
}
