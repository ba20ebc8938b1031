/*
 * Keeps track of whether one template can still be shown, and under what title. Changes of the
 * store's templates and of the workspace's active store both lead to toets, which emits ongeldig
 * at most once and otherwise titelGewijzigd when the title differs. The store is held weakly here,
 * so whoever shows the template must keep it alive.
 */
#include "Tarsendo/Venster/SjabloonvensterModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Venster/Werkplek.h"

using namespace Qt::StringLiterals;

SjabloonvensterModel::SjabloonvensterModel(Werkplek& werkplek, std::optional<QString> id, QObject* ouder)
    : QObject(ouder), m_werkplek(werkplek), m_id(std::move(id)) {
    if (m_id)
        m_administratie = werkplek.sjablonen.value(*m_id);
    if (const std::shared_ptr<Administratie> a = m_administratie.lock())
        connect(a.get(), &Administratie::jaarplansjablonenGewijzigd, this, &SjabloonvensterModel::toets);
    connect(&werkplek, &Werkplek::actiefGewijzigd, this, &SjabloonvensterModel::toets);
    m_titel = titel();
    m_ongeldig = !geldig();
}

SjabloonvensterModel::~SjabloonvensterModel() {
    // A closed window no longer needs its store kept: the workspace lets go of it.
    if (m_id)
        m_werkplek.vergeetSjabloon(*m_id, m_administratie.lock().get());
}

std::shared_ptr<Administratie> SjabloonvensterModel::administratie() const {
    if (!m_id)
        return nullptr;
    std::shared_ptr<Administratie> a = m_administratie.lock();
    // Compares the object, not just the id: another store registered under the same id makes this
    // model invalid.
    if (!a || m_werkplek.sjablonen.value(*m_id) != a || m_werkplek.actief() != a)
        return nullptr;
    const QList<Jaarplansjabloon>& sjablonen = a->jaarplansjablonen();
    const bool heeft = std::any_of(sjablonen.cbegin(), sjablonen.cend(),
                                   [this](const Jaarplansjabloon& s) { return s.id == *m_id; });
    return heeft ? a : nullptr;
}

QString SjabloonvensterModel::titel() const {
    const std::shared_ptr<Administratie> a = administratie();
    if (!a)
        return u"Sjabloon"_s;
    for (const Jaarplansjabloon& s : a->jaarplansjablonen())
        if (s.id == *m_id)
            return u"Sjabloon \u00B7 "_s + s.naam;
    return u"Sjabloon"_s;
}

void SjabloonvensterModel::toets() {
    if (m_ongeldig)
        return;
    if (!geldig()) {
        m_ongeldig = true;
        emit ongeldig();
        return;
    }
    const QString nieuw = titel();
    // The signals that lead here also fire for changes that leave this title alone, so it is
    // compared first.
    if (nieuw != m_titel) {
        m_titel = nieuw;
        emit titelGewijzigd();
    }
}
