/*
 * Two pills and their popovers, drawn from a model that reads and writes the host's filter through
 * callbacks. A click on a pill fills its popover and shows it; letting a pill go clears that part
 * of the filter through the model. The handlers here do not redraw after a write: pills and open
 * popovers are refreshed when the host calls vernieuw.
 */
#include "Tarsendo/Repertoire/Repertoirefilterknoppen.h"

#include "Tarsendo/Repertoire/Keuzeballon.h"
#include "Tarsendo/Repertoire/Kleinefilterpil.h"

#include <QHBoxLayout>

namespace {

// Copies field by field in the order of the popover's row; a separator passes through as a row
// with an empty name.
QList<Keuzeballon::Regel> regels(const QList<Repertoirefilterknoppenmodel::Keuze>& keuzes) {
    QList<Keuzeballon::Regel> uit;
    for (const auto& k : keuzes)
        uit.append({k.naam, k.aan, k.sluit, k.kies});
    return uit;
}

} // namespace

Repertoirefilterknoppen::Repertoirefilterknoppen(std::function<Repertoirefilter()> lees,
                                                 std::function<void(const Repertoirefilter&)> schrijf,
                                                 QStringList categorieen, QWidget* ouder)
    : QWidget(ouder)
    , m_model(std::move(lees), std::move(schrijf), std::move(categorieen))
    , m_status(new Kleinefilterpil)
    , m_categorie(new Kleinefilterpil)
    , m_statusballon(new Keuzeballon(this, 200, 360))
    , m_categorieballon(new Keuzeballon(this, 200, 360)) {
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(6);
    rij->addWidget(m_status);
    rij->addWidget(m_categorie);
    connect(m_status, &Kleinefilterpil::geklikt, this, &Repertoirefilterknoppen::openStatus);
    connect(m_categorie, &Kleinefilterpil::geklikt, this, &Repertoirefilterknoppen::openCategorie);
    connect(m_status, &Kleinefilterpil::losgelaten, this, [this] { m_model.laatStatusLos(); });
    connect(m_categorie, &Kleinefilterpil::losgelaten, this, [this] { m_model.laatCategorieLos(); });
    // Sets the texts at once and hides the category pill if the first list of categories is empty.
    toon();
}

void Repertoirefilterknoppen::vernieuw(QStringList categorieen) {
    m_model.zetCategorieen(std::move(categorieen));
    toon();
}

void Repertoirefilterknoppen::toon() {
    m_status->zet(m_model.statustekst(), m_model.statusActief());
    m_categorie->zet(m_model.categorietekst(), m_model.categorieActief());
    m_categorie->setVisible(m_model.heeftCategoriepil());
    // A closed popover is skipped, since opening it fills it anew.
    if (m_statusballon->isVisible())
        m_statusballon->zetRegels(regels(m_model.statuskeuzes()));
    if (m_categorieballon->isVisible()) {
        // With the last category gone the pill is hidden, so its popover closes rather than stay
        // open beside nothing.
        if (m_model.heeftCategoriepil())
            m_categorieballon->zetRegels(regels(m_model.categoriekeuzes()));
        else
            m_categorieballon->close();
    }
}

void Repertoirefilterknoppen::openStatus() {
    m_statusballon->zetRegels(regels(m_model.statuskeuzes()));
    m_statusballon->toonBij(m_status);
}

void Repertoirefilterknoppen::openCategorie() {
    if (!m_model.heeftCategoriepil())
        return;
    m_categorieballon->zetRegels(regels(m_model.categoriekeuzes()));
    m_categorieballon->toonBij(m_categorie);
}
