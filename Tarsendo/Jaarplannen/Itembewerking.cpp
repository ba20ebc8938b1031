/*
 * Keeps three things in step: the id of the open item, the unsaved copy of its texts and a record
 * of what was last loaded or written. Each setter stores its value before it emits, so a listener
 * reads the new state. Items are changed through the `werkBij` handed in, looked up by id each
 * time.
 */
#include "Tarsendo/Jaarplannen/Itembewerking.h"

#include "Kern/Jaarplannen/Jaarplanregels.h"

#include <QUuid>

using namespace Qt::StringLiterals;

void Itembewerking::zetBewerkt(std::optional<QString> id) {
    if (id == m_bewerkt)
        return;
    m_bewerkt = std::move(id);
    // The record belongs to the item that was open; kept, it could make the next item's copy look
    // already written.
    m_geschreven.reset();
    emit bewerktGewijzigd();
}

void Itembewerking::zetConcept(std::optional<Itemvelden> nieuw) {
    if (nieuw == m_concept)
        return;
    if (!nieuw)
        m_geschreven.reset();
    m_concept = std::move(nieuw);
    emit conceptGewijzigd();
}

void Itembewerking::zetSelecteert(bool selecteert) {
    if (selecteert == m_selecteert)
        return;
    m_selecteert = selecteert;
    emit selecteertGewijzigd();
}

void Itembewerking::zetSelectie(QSet<QString> selectie) {
    if (selectie == m_selectie)
        return;
    m_selectie = std::move(selectie);
    emit selectieGewijzigd();
}

void Itembewerking::laad(const Itemvelden& velden) {
    zetConcept(velden);
    m_geschreven = velden;
}

void Itembewerking::bewerk(const QString& id) {
    // The copy goes before the id changes: a listener to `bewerktGewijzigd` would otherwise get
    // the old texts applied to the new item.
    zetConcept(std::nullopt);
    zetBewerkt(id);
}

void Itembewerking::sluit() {
    zetConcept(std::nullopt);
    zetBewerkt(std::nullopt);
}

void Itembewerking::stopSelecteren() {
    zetSelecteert(false);
    zetSelectie({});
}

std::optional<Jaarplanpunt> Itembewerking::bewerktPunt(const QList<Jaarplanpunt>& punten) const {
    if (!m_bewerkt)
        return std::nullopt;
    for (const Jaarplanpunt& punt : punten) {
        if (punt.id != *m_bewerkt)
            continue;
        Jaarplanpunt kopie = punt;
        if (m_concept)
            m_concept->pasToe(kopie);
        return kopie;
    }
    return std::nullopt;
}

std::optional<Doelwit> Itembewerking::doelwit(const Itembron& bron) const {
    const std::optional<Jaarplanpunt> punt = bewerktPunt(bron.punten);
    if (!punt)
        return std::nullopt;
    const QString id = punt->id;
    // Copied, like the id, because the callback below can be called after `bron` is gone.
    const Itembron::WerkBij werkBij = bron.werkBij;
    return Doelwit{id, Jaarplanregels::weergavetitel(*punt), punt->doelen,
                   punt->tekst + u' ' + punt->werkvormen + u' ' + punt->vrijVeld,
                   [id, werkBij](const QString& doelId) {
                       if (!werkBij)
                           return;
                       werkBij([&](QList<Jaarplanpunt>& punten) {
                           Jaarplanregels::wijzigItem(
                               id, punten, [&](Jaarplanpunt& p) { Jaarplanregels::wisselDoel(p, doelId); });
                       });
                   }};
}

QString Itembewerking::nieuwItem(const Itembron::WerkBij& werkBij) {
    Jaarplanpunt punt;
    punt.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // Appended before it is opened, so that whoever hears of the new id can find its item.
    if (werkBij)
        werkBij([&](QList<Jaarplanpunt>& punten) { punten.append(punt); });
    bewerk(punt.id);
    return punt.id;
}

void Itembewerking::bewaarConcept(const Itembron::WerkBij& werkBij) {
    // With no record yet, a copy counts as different and is written.
    if (!m_bewerkt || !m_concept || m_concept == m_geschreven)
        return;
    bewaar(*m_bewerkt, *m_concept, werkBij);
}

void Itembewerking::bewaar(const QString& id, const Itemvelden& velden, const Itembron::WerkBij& werkBij) {
    if (!werkBij)
        return;
    werkBij([&](QList<Jaarplanpunt>& punten) {
        Jaarplanregels::wijzigItem(id, punten, [&](Jaarplanpunt& punt) { velden.pasToe(punt); });
    });
    // Saving some other item leaves the open item's record alone.
    if (m_bewerkt && id == *m_bewerkt)
        m_geschreven = velden;
}
