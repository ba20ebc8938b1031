/*
 * Lays out the repertoire tab and keeps its list of works in step with the sheet's model.
 * invoerVan translates that model into the list's input, once in the constructor and again in
 * werkBij at each change of the sheet; werkBij passes the new input on just when the works, the
 * presence of goals or the chosen work differ.
 */
#include "Tarsendo/Jaarplannen/Jaarplanrepertoire.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Tarsendo/Jaarplannen/JaarplanbladModel.h"
#include "Tarsendo/Jaarplannen/Werkenlijst.h"
#include "Tarsendo/Jaarplannen/WerkenlijstModel.h"
#include "Tarsendo/Repertoire/Repertoireoverzicht.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The callbacks hold the sheet's model by reference and read it when they are called, so that
// model has to outlive the list that keeps this input.
WerkenlijstModel::Invoer invoerVan(JaarplanbladModel& m) {
    WerkenlijstModel::Invoer invoer;
    invoer.werken = m.jaarplanwerken();
    invoer.heeftDoelen = m.heeftDoelen();
    invoer.gekozen = [&m] { return m.gekozenWerk(); };
    invoer.zetGekozen = [&m](std::optional<QString> id) { m.zetGekozenWerk(std::move(id)); };
    // A group returns early, which leaves the callbacks for adding, removing and finding a
    // repertoire item unset: the works of a group are not edited from this list.
    if (m.groep()) {
        invoer.titel = u"Leerplandoelen per werk"_s;
        invoer.symbool = u"target"_s;
        invoer.leegtekst = u"De groep heeft nog geen werken."_s;
        return invoer;
    }
    invoer.titel = u"Repertoire"_s;
    invoer.symbool = u"music.note.list"_s;
    invoer.leegtekst =
        u"Nog geen werken. Kies er een uit de bibliotheek; het komt ook op het repertoire van deze leerling."_s;
    invoer.toevoegen = [&m] { m.kiesWerk(); };
    invoer.verwijder = [&m](const Jaarplanwerk& werk) { m.vraagWerkWeg(werk); };
    invoer.repertoireitem = [&m](const QString& werkId) { return m.repertoireitem(werkId); };
    return invoer;
}

} // namespace

Jaarplanrepertoire::Jaarplanrepertoire(JaarplanbladModel& model, QWidget* ouder)
    : QWidget(ouder), m_model(model) {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(20, 0, 20, 20);
    lagen->setSpacing(14);
    Administratie& a = m_model.administratie();
    if (m_model.groep()) {
        m_overzicht = new Repertoireoverzicht(a, a.voorkeuren(), {}, std::nullopt, true, std::nullopt, {},
                                              false, m_model.groep(), Repertoireoverzicht::Plaats::fiche);
        lagen->addWidget(m_overzicht);
    }
    // Without a source of goals of its own the store falls back on the shared one. The lambda
    // below keeps the bare pointer, so the source must live as long as the works model.
    const Doelenbron* doelen = a.doelenbron() ? a.doelenbron() : &Doelenbron::gedeeld();
    m_werkenmodel = new WerkenlijstModel(
        invoerVan(m_model), [doelen](const QString& id) { return doelen->doelMetId(id); }, this);
    m_werkenlijst = new Werkenlijst(a, *m_werkenmodel);
    lagen->addWidget(m_werkenlijst);
    lagen->addStretch(1);
    // The input holds the chosen work as a function, which can't be compared afterwards; this copy
    // remembers which one the rows last showed.
    m_getoond = m_model.gekozenWerk();
    connect(&m_model, &JaarplanbladModel::gewijzigd, this, &Jaarplanrepertoire::werkBij);
}

void Jaarplanrepertoire::werkBij() {
    WerkenlijstModel::Invoer invoer = invoerVan(m_model);
    const WerkenlijstModel::Invoer& oud = m_werkenmodel->invoer();
    // Only a change the rows show redraws them (a redraw under a click would drop it).
    if (invoer.werken == oud.werken && invoer.heeftDoelen == oud.heeftDoelen &&
        m_getoond == m_model.gekozenWerk())
        return;
    m_getoond = m_model.gekozenWerk();
    // The reference to the old input points into the works model, so it must not be used after
    // this call.
    m_werkenmodel->zetInvoer(std::move(invoer));
}
