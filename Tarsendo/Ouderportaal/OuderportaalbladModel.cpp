/*
 * Holds the outcome of one address request next to hints read live from the store. laad() starts a
 * coroutine that stores either an address or an error text and then signals; stand() derives the
 * state from those two fields. Store changes go out through the same signal, so a listener has to
 * compare the state to tell them apart.
 */
#include "Tarsendo/Ouderportaal/OuderportaalbladModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/LeesbareFout.h"
#include "Tarsendo/Onderdelen/Verbindingszin.h"

#include <algorithm>

using namespace Qt::StringLiterals;

OuderportaalbladModel::OuderportaalbladModel(Administratie& administratie, QString leerlingId, Vraag vraag,
                                             Acties acties, QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_leerlingId(std::move(leerlingId))
    , m_vraag(std::move(vraag))
    , m_acties(std::move(acties)) {
    connect(&administratie, &Administratie::leerlingenGewijzigd, this, &OuderportaalbladModel::gewijzigd);
    connect(&administratie, &Administratie::ouderportaalPartiturenGewijzigd, this,
            &OuderportaalbladModel::gewijzigd);
}

// A width of 1000 gives 940, 800 gives 740 and is raised to 760, and 1400 gives 1340 and is cut to
// 1200. A height of 500 becomes 520. A missing measure takes the fixed fallback.
QSize OuderportaalbladModel::maat(std::optional<int> breedte, std::optional<int> hoogte) {
    return {breedte ? std::clamp(*breedte - 60, 760, 1200) : 1140,
            hoogte ? std::clamp(*hoogte, 520, 1100) : 1100};
}

QString OuderportaalbladModel::naam() const {
    const std::optional<Leerling> leerling =
        m_administratie ? m_administratie->leerlingMetId(m_leerlingId) : std::nullopt;
    // Empty means the pupil is unknown; a known pupil without a name gets the placeholder text
    // instead.
    if (!leerling)
        return {};
    const QString naam = leerling->volledigeNaam();
    return naam.isEmpty() ? u"Naamloze leerling"_s : naam;
}

std::optional<QString> OuderportaalbladModel::ondertitel() const {
    if (!m_administratie || !m_administratie->leerlingMetId(m_leerlingId))
        return std::nullopt;
    return u"Zo zien "_s + naam() + u" en de ouders het ouderportaal"_s;
}

std::optional<QString> OuderportaalbladModel::inactief() const {
    const std::optional<Leerling> leerling =
        m_administratie ? m_administratie->leerlingMetId(m_leerlingId) : std::nullopt;
    if (!leerling || !leerling->portaaladressen().isEmpty())
        return std::nullopt;
    return u"Het ouderportaal is niet actief voor "_s + naam() +
           u": er staat geen e-mailadres aangevinkt bij “portaal”."_s;
}

bool OuderportaalbladModel::partituren() const {
    return m_administratie && !m_administratie->ouderportaalPartituren();
}

OuderportaalbladModel::Stand OuderportaalbladModel::stand() const {
    if (m_adres)
        return Stand::pagina;
    return m_fout ? Stand::fout : Stand::laden;
}

// The returned task is dropped: a QCoro task starts at once and runs on without being awaited.
// Without a question the state stays `laden`.
void OuderportaalbladModel::laad() {
    if (m_vraag)
        vraagAan(this, m_vraag, m_leerlingId);
}

// Static, with its arguments by value, because the model may be destroyed during the wait; the
// copies live in the coroutine frame.
QCoro::Task<> OuderportaalbladModel::vraagAan(QPointer<OuderportaalbladModel> zelf, Vraag vraag,
                                              QString leerlingId) {
    std::optional<QUrl> adres;
    std::optional<QString> fout;
    try {
        // Calling and awaiting both sit in the try, so an exception from either ends as an error
        // text.
        QCoro::Task<QUrl> taak = vraag(std::move(leerlingId));
        adres = co_await std::move(taak);
    } catch (const LeesbareFout& leesbaar) {
        fout = leesbaar.melding();
    } catch (...) {
        fout = verbindingsfout;
    }
    // The sheet may have closed during the wait, and then the outcome is dropped.
    if (!zelf)
        co_return;
    // Without a cloud account there is no connection to check.
    if (fout == verbindingsfout)
        fout = Verbindingszin::waar(*fout, zelf->m_administratie);
    // Both fields are overwritten together, so a result never leaves the previous one's address or
    // error behind.
    zelf->m_adres = std::move(adres);
    zelf->m_fout = std::move(fout);
    emit zelf->gewijzigd();
}

void OuderportaalbladModel::naarFiche() {
    // The id and callbacks are copied first, so nothing after sluit() reads a member, even if
    // closing destroys this model.
    const QString id = m_leerlingId;
    const Acties acties = m_acties;
    acties.sluit();
    acties.naarLeerling(id);
}

void OuderportaalbladModel::naarPartituren() {
    const Acties acties = m_acties;
    acties.sluit();
    acties.naarInstelling(Instelling::ouderportaal, partiturenkaart);
}
