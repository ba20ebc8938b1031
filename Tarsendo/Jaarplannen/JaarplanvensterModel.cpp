/*
 * Answers what a window should show by looking its request up in the workspace anew for each
 * question, so no stored copy can go stale. Of its own it keeps the id, the picked enrolment and
 * one connection to the store being followed. Store changes and picks both end in gewijzigd, after
 * which listeners ask again.
 */
#include "Tarsendo/Jaarplannen/JaarplanvensterModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Venster/Werkplek.h"

using namespace Qt::StringLiterals;

namespace {

// Shared pointers compare by address, so a different store with the same content doesn't count.
// Without the null test, a request lacking a store would match a workspace that has none active.
std::optional<Werkplek::Jaarplanvraag> geldigeVraag(const Werkplek& werkplek,
                                                    const std::optional<QString>& id) {
    if (!id)
        return std::nullopt;
    std::optional<Werkplek::Jaarplanvraag> vraag = werkplek.jaarplanvraag(*id);
    // Only the very store the open main windows show.
    if (!vraag || !vraag->administratie || vraag->administratie != werkplek.actief())
        return std::nullopt;
    return vraag;
}

} // namespace

JaarplanvensterModel::JaarplanvensterModel(Werkplek& werkplek, std::optional<QString> id, QObject* ouder)
    : QObject(ouder), m_werkplek(werkplek), m_id(std::move(id)) {
    // The new store is followed before listeners hear of the change, and sluit comes last.
    connect(&werkplek, &Werkplek::actiefGewijzigd, this, [this] {
        volgVraag();
        emit gewijzigd();
        if (!heeftVraag())
            emit sluit();
    });
    volgVraag();
}

// Dropping the old connection first prevents double signals when the same store is followed again.
void JaarplanvensterModel::volgVraag() {
    disconnect(m_storeverbinding);
    // A picked enrolment the store drops falls back to the request's own.
    if (const std::shared_ptr<Administratie> a = administratie())
        m_storeverbinding =
            connect(a.get(), &Administratie::inschrijvingenGewijzigd, this, &JaarplanvensterModel::gewijzigd);
}

std::shared_ptr<Administratie> JaarplanvensterModel::administratie() const {
    const std::optional<Werkplek::Jaarplanvraag> vraag = geldigeVraag(m_werkplek, m_id);
    return vraag ? vraag->administratie : nullptr;
}

std::optional<Lesuur> JaarplanvensterModel::groep() const {
    const std::optional<Werkplek::Jaarplanvraag> vraag = geldigeVraag(m_werkplek, m_id);
    return vraag ? vraag->groep : std::nullopt;
}

std::optional<Inschrijving> JaarplanvensterModel::inschrijving() const {
    const std::optional<Werkplek::Jaarplanvraag> vraag = geldigeVraag(m_werkplek, m_id);
    if (!vraag)
        return std::nullopt;
    // A group ignores picks. When the store doesn't know the picked id, m_getoond still stays set,
    // so the pick counts again if that enrolment returns.
    if (!vraag->groep && m_getoond)
        if (std::optional<Inschrijving> gekozen = vraag->administratie->inschrijvingMetId(*m_getoond))
            return gekozen;
    return vraag->inschrijving;
}

// Picking the same id twice emits once. The id isn't checked here, as inschrijving has its own
// fallback.
void JaarplanvensterModel::kies(const QString& inschrijvingId) {
    if (m_getoond == inschrijvingId)
        return;
    m_getoond = inschrijvingId;
    emit gewijzigd();
}

QString JaarplanvensterModel::titel() const {
    const std::optional<Werkplek::Jaarplanvraag> vraag = geldigeVraag(m_werkplek, m_id);
    if (!vraag)
        return u"Jaarplannen"_s;
    return u"Jaarplannen \u2014 "_s + vraag->inschrijving.schooljaar.label();
}

void JaarplanvensterModel::gesloten() {
    if (m_id)
        m_werkplek.vergeetJaarplan(*m_id);
}
