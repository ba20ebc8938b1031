#include "Tarsendo/Materiaal/MateriaalkiezerModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Basis/Zoekvorm.h"

using namespace Qt::StringLiterals;

MateriaalkiezerModel::MateriaalkiezerModel(Administratie& administratie, QObject* ouder)
    : QObject(ouder), m_administratie(&administratie) {
    connect(&administratie, &Administratie::materiaalGewijzigd, this, &MateriaalkiezerModel::gewijzigd);
    connect(&administratie, &Administratie::materiaalmappenGewijzigd, this, &MateriaalkiezerModel::gewijzigd);
}

QList<MateriaalkiezerModel::Mapkeuze> MateriaalkiezerModel::mapkeuzes() const {
    QList<Mapkeuze> keuzes{{QString(), u"Alle mappen"_s}};
    if (!m_administratie)
        return keuzes;
    QList<Materiaalmap> mappen = m_administratie->materiaalmappen();
    Sorteren::opNaamsleutel(mappen, [](const Materiaalmap& m) { return m.naam; });
    QSet<QString> bekend;
    for (const Materiaalmap& map : mappen) {
        keuzes.append({map.id, map.naam});
        bekend.insert(map.id);
    }
    // A piece whose folder is gone counts as one without a folder.
    const QList<Materiaalstuk> alles = m_administratie->materiaal();
    if (std::any_of(alles.cbegin(), alles.cend(),
                    [&](const Materiaalstuk& s) { return !s.mapId || !bekend.contains(*s.mapId); }))
        keuzes.append({zonderMap.toString(), u"Zonder map"_s});
    return keuzes;
}

void MateriaalkiezerModel::zetMap(const QString& id) {
    if (id == m_map)
        return;
    m_map = id;
    emit gewijzigd();
}

void MateriaalkiezerModel::zetZoektekst(const QString& tekst) {
    if (tekst == m_zoek)
        return;
    m_zoek = tekst;
    emit gewijzigd();
}

QList<Materiaalstuk> MateriaalkiezerModel::stukken() const {
    if (!m_administratie)
        return {};
    QSet<QString> mapIds;
    for (const Materiaalmap& map : m_administratie->materiaalmappen())
        mapIds.insert(map.id);
    const QString gezocht = zoekvorm(m_zoek);
    QList<Materiaalstuk> uit;
    for (const Materiaalstuk& stuk : m_administratie->materiaal()) {
        const bool zonder = !stuk.mapId || !mapIds.contains(*stuk.mapId);
        if (m_map == zonderMap ? !zonder : (!m_map.isEmpty() && stuk.mapId != m_map))
            continue;
        if (!gezocht.isEmpty() && !zoekvorm(stuk.weergavenaam()).contains(gezocht) &&
            !zoekvorm(stuk.soortnaam()).contains(gezocht))
            continue;
        uit.append(stuk);
    }
    return uit;
}

std::optional<Materiaalstuk> MateriaalkiezerModel::gemarkeerd() const {
    if (m_gemarkeerd.isEmpty())
        return std::nullopt;
    for (const Materiaalstuk& stuk : stukken())
        if (stuk.id == m_gemarkeerd)
            return stuk;
    return std::nullopt;
}

void MateriaalkiezerModel::markeer(const QString& id) {
    if (id == m_gemarkeerd)
        return;
    m_gemarkeerd = id;
    emit gewijzigd();
}

QString MateriaalkiezerModel::leegtekst() const {
    if (!m_administratie || m_administratie->materiaal().isEmpty())
        return u"Je hebt nog geen eigen materiaal."_s;
    return u"Niets gevonden."_s;
}
