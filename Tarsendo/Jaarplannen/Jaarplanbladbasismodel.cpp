/*
 * Holds the state shared by the year-plan and template sheets and turns each change into a signal
 * on which views read everything again. Plan data is not cached: it comes through the subclass's
 * bron() and bewaardeNotitie() when needed. Setters store a value and emit gewijzigd or
 * presentatieGewijzigd; changing tab also finishes what belonged to the tab left behind. The note
 * is the exception, as it lives in a delayed saver, so maakNotitie must run before any other note
 * call, volg or storeGewijzigd.
 */
#include "Tarsendo/Jaarplannen/Jaarplanbladbasismodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Jaarplannen/Jaarplanregels.h"
#include "Tarsendo/Jaarplannen/Itembewerking.h"

using namespace Qt::StringLiterals;

Jaarplanbladbasismodel::Jaarplanbladbasismodel(Administratie& administratie, Wekker& wekker, QObject* ouder)
    : QObject(ouder), m_administratie(administratie), m_wekker(wekker), m_bewerking(new Itembewerking(this)) {
    // An administration may have no goals source; then there is nothing to listen to, and
    // doelenbron() falls back on the shared one.
    if (Doelenbron* doelen = administratie.doelenbron())
        connect(doelen, &Doelenbron::standGewijzigd, this, &Jaarplanbladbasismodel::gewijzigd);
    // Edit-state changes go out as gewijzigd only, not bronGewijzigd, so typing in an item does
    // not make the items column reload its items.
    for (auto sein : {&Itembewerking::bewerktGewijzigd, &Itembewerking::conceptGewijzigd,
                      &Itembewerking::selecteertGewijzigd, &Itembewerking::selectieGewijzigd})
        connect(m_bewerking, sein, this, &Jaarplanbladbasismodel::gewijzigd);
}

void Jaarplanbladbasismodel::maakNotitie(const QString& begin) {
    // The key never changes: one sheet edits one note.
    m_notitie = bewaarNaRust<QString>(
        begin, [this](const QString& tekst) { bewaarNotitie(tekst); }, 0, 1.0, m_wekker);
    // The new saver knows none of the followed objects, so they are registered again; those
    // destroyed meanwhile have become null and are skipped.
    for (const QPointer<QObject>& object : std::as_const(m_gevolgd))
        if (object)
            m_notitie->volg(object);
}

void Jaarplanbladbasismodel::volg(QObject* object) {
    m_gevolgd.append(object);
    m_notitie->volg(object);
}

void Jaarplanbladbasismodel::storeGewijzigd() {
    const std::optional<QString> bewaard = bewaardeNotitie();
    // The saver is replaced only if the plan still exists, no typed text is waiting and the stored
    // text differs. The sheet's own save therefore comes back as an equal text and changes
    // nothing.
    if (bewaard && !m_notitie->wachtend() && *bewaard != m_notitie->waarde()) {
        maakNotitie(*bewaard);
        emit notitieGewijzigd();
    }
    emit bronGewijzigd();
    emit gewijzigd();
}

const Doelenbron& Jaarplanbladbasismodel::doelenbron() const {
    return m_administratie.doelenbron() ? *m_administratie.doelenbron() : Doelenbron::gedeeld();
}

// Tabs ------------------------------------------------------------------------------------------------

QString Jaarplanbladbasismodel::metAantal(const QString& woord, qsizetype aantal) {
    return aantal == 0 ? woord : woord + u" ("_s + QString::number(aantal) + u')';
}

void Jaarplanbladbasismodel::zetTab(Jaarplantab tab) {
    if (tab == m_tab)
        return;
    // The new tab is set first, because the setters in tabGewijzigd emit gewijzigd themselves and
    // listeners must by then read the new tab. One switch can thus emit more than once.
    m_tab = tab;
    tabGewijzigd(tab);
    emit gewijzigd();
}

void Jaarplanbladbasismodel::tabGewijzigd(Jaarplantab nieuw) {
    if (nieuw != Jaarplantab::items) {
        rondBewerkingAf();
        m_bewerking->stopSelecteren();
    }
    if (nieuw != Jaarplantab::repertoire)
        zetGekozenWerk(std::nullopt);
    if (nieuw != Jaarplantab::bijlagen)
        zetGekozenBijlage(std::nullopt);
}

void Jaarplanbladbasismodel::rondBewerkingAf() {
    if (!m_bewerking->bewerkt())
        return;
    // The order matters: the open copy is written in before the editor closes, and empty items are
    // cleared only after that, so an item whose text was still in the editor is not judged by its
    // old content.
    const Itembron bron = this->bron();
    m_bewerking->bewaarConcept(bron.werkBij);
    m_bewerking->sluit();
    bron.werkBij([](QList<Jaarplanpunt>& punten) { Jaarplanregels::ruimLegeItemsOp(std::nullopt, punten); });
}

void Jaarplanbladbasismodel::zetGekozenWerk(std::optional<QString> id) {
    if (id == m_gekozenWerk)
        return;
    m_gekozenWerk = std::move(id);
    emit gewijzigd();
}

void Jaarplanbladbasismodel::zetGekozenBijlage(std::optional<QString> id) {
    if (id == m_gekozenBijlage)
        return;
    m_gekozenBijlage = std::move(id);
    emit gewijzigd();
}

// Note ------------------------------------------------------------------------------------------------

void Jaarplanbladbasismodel::zetNotitie(const QString& notitie) {
    m_notitie->zetWaarde(notitie);
}

// Goals column ----------------------------------------------------------------------------------------

std::optional<Doelwit> Jaarplanbladbasismodel::doelwit() const {
    switch (m_tab) {
    case Jaarplantab::items:
        return m_bewerking->doelwit(bron());
    case Jaarplantab::repertoire:
        return doelwitVanKoppeling(m_gekozenWerk);
    case Jaarplantab::bijlagen:
        return doelwitVanKoppeling(m_gekozenBijlage);
    case Jaarplantab::notitie:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Doelwit> Jaarplanbladbasismodel::doelwitVanKoppeling(const std::optional<QString>& id) const {
    if (!id)
        return std::nullopt;
    const Itembron bron = this->bron();
    // The link is looked up anew by id on each call, so a chosen work or attachment that has since
    // been removed gives no target instead of an outdated one.
    const auto it = std::find_if(bron.extra.cbegin(), bron.extra.cend(),
                                 [&id](const Koppeling& k) { return k.id == *id; });
    if (it == bron.extra.cend())
        return std::nullopt;
    // Link and action are copied out of the local bron, since the returned target's callback runs
    // after that local is gone.
    const Koppeling koppeling = *it;
    const auto wissel = bron.wisselExtra;
    return Doelwit{koppeling.id, koppeling.titel, koppeling.doelen, koppeling.omschrijving,
                   [wissel, koppeling](const QString& doelId) { wissel(doelId, koppeling); }};
}

// Showing, leaving and exports ------------------------------------------------------------------------

void Jaarplanbladbasismodel::verdwijn() {
    rondBewerkingAf();
    m_notitie->bewaarNu();
}

void Jaarplanbladbasismodel::bereidUitvoerVoor() {
    m_bewerking->bewaarConcept(bron().werkBij);
    m_notitie->bewaarNu();
}

// Presentations ---------------------------------------------------------------------------------------

void Jaarplanbladbasismodel::zetWerkKiezen(bool aan) {
    if (aan == m_werkKiezen)
        return;
    m_werkKiezen = aan;
    emit presentatieGewijzigd();
}

// Unlike zetWerkKiezen this emits even when nothing differs, as do the alert and deletion setters
// below; a repeated request is therefore announced again.
void Jaarplanbladbasismodel::zetAfdruk(std::optional<Uitvoerbestand> afdruk, QString naam) {
    m_afdruk = std::move(afdruk);
    m_afdruknaam = std::move(naam);
    emit presentatieGewijzigd();
}

void Jaarplanbladbasismodel::zetMelding(std::optional<QString> melding) {
    m_melding = std::move(melding);
    emit presentatieGewijzigd();
}

void Jaarplanbladbasismodel::zetVerwijdering(std::optional<Verwijdering> verwijdering) {
    m_verwijdering = std::move(verwijdering);
    emit presentatieGewijzigd();
}
