#include "Tarsendo/Materiaal/EigenmateriaalschermModel.h"

#include "Geluid/Opnamebalie.h"
#include "Geluid/Opnemer.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Tarsendo/Materiaal/Materiaalinhoud.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype grootsteInhoud = 25 * 1024 * 1024;

QString tussenAanhalingstekens(const QString& naam, const QString& rest) {
    return u"\u201C"_s + naam + u"\u201D"_s + rest;
}

// The MIME type that the file's extension names; empty when it names none.
QString soortVan(const QString& pad) {
    const QMimeType soort = QMimeDatabase().mimeTypeForFile(pad, QMimeDatabase::MatchExtension);
    return soort.isValid() && !soort.isDefault() ? soort.name() : QString();
}

} // namespace

EigenmateriaalschermModel::EigenmateriaalschermModel(Administratie& administratie,
                                                     std::unique_ptr<Opnemer> opnemer, Opnamebalie* balie,
                                                     Voorkeuren& voorkeuren, QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_opnemer(std::move(opnemer))
    , m_balie(balie)
    , m_voorkeuren(voorkeuren)
    , m_mappenbreedte(std::clamp(voorkeuren.getal(breedtesleutel).value_or(standaardbreedte), kleinstebreedte,
                                 grootstebreedte)) {
    connect(&administratie, &Administratie::materiaalGewijzigd, this, &EigenmateriaalschermModel::gewijzigd);
    connect(&administratie, &Administratie::materiaalmappenGewijzigd, this,
            &EigenmateriaalschermModel::gewijzigd);
    Opnemer* eigen = m_opnemer.get();
    connect(eigen, &Opnemer::neemtOpGewijzigd, this, &EigenmateriaalschermModel::opnemerGewijzigd);
    connect(eigen, &Opnemer::verstrekenGewijzigd, this, &EigenmateriaalschermModel::opnemerGewijzigd);
    connect(eigen, &Opnemer::vanzelfGestoptGewijzigd, this, [this, eigen] {
        if (eigen->vanzelfGestopt())
            bewaarOpname();
    });
    connect(eigen, &Opnemer::foutGewijzigd, this, [this, eigen] {
        if (eigen->fout())
            zetMelding(eigen->fout());
    });
    if (m_balie)
        connect(&m_balie->opnemer(), &Opnemer::neemtOpGewijzigd, this,
                &EigenmateriaalschermModel::opnemerGewijzigd);
}

EigenmateriaalschermModel::~EigenmateriaalschermModel() {
    // The widget that listens is being torn down already.
    blockSignals(true);
    if (m_opnemer->neemtOp())
        bewaarOpname();
    m_opnemer->disconnect(this);
}

Administratie* EigenmateriaalschermModel::administratie() const {
    return m_administratie;
}

void EigenmateriaalschermModel::zetMap(const std::optional<QString>& map) {
    if (map == m_map)
        return;
    m_map = map;
    emit gewijzigd();
}

std::optional<QString> EigenmateriaalschermModel::gekozenMapId() const {
    if (m_map && !m_map->isEmpty())
        return m_map;
    return std::nullopt;
}

QString EigenmateriaalschermModel::titel() const {
    if (!m_map)
        return u"Alles"_s;
    if (m_map->isEmpty())
        return u"Zonder map"_s;
    if (m_administratie)
        for (const Materiaalmap& map : m_administratie->materiaalmappen())
            if (map.id == *m_map)
                return map.naam;
    return u"Map"_s;
}

void EigenmateriaalschermModel::zetZoek(const QString& zoek) {
    if (zoek == m_zoek)
        return;
    m_zoek = zoek;
    emit gewijzigd();
}

QList<Materiaalstuk> EigenmateriaalschermModel::zichtbaar() const {
    if (!m_administratie)
        return {};
    const QString gezocht = zoekvorm(m_zoek);
    QList<Materiaalstuk> uit;
    for (const Materiaalstuk& stuk : m_administratie->materiaalInMap(m_map))
        if (gezocht.isEmpty() || zoekvorm(stuk.weergavenaam()).contains(gezocht) ||
            zoekvorm(stuk.soortnaam()).contains(gezocht))
            uit.append(stuk);
    return uit;
}

std::optional<QString> EigenmateriaalschermModel::leegtekst() const {
    if (!zichtbaar().isEmpty())
        return std::nullopt;
    if (!m_zoek.isEmpty())
        return nietsGevonden;
    if (m_administratie && !m_administratie->materiaal().isEmpty())
        return legeMap;
    return nogNiets;
}

QList<EigenmateriaalschermModel::Maprij> EigenmateriaalschermModel::maprijen() const {
    if (!m_administratie)
        return {};
    const Administratie& a = *m_administratie;
    QList<Maprij> rijen{{u"tray.full"_s, u"Alles"_s, std::nullopt, !m_map, a.materiaal().size(), false}};
    if (a.materiaalmappen().isEmpty())
        return rijen;
    rijen.append({u"tray"_s, u"Zonder map"_s, QString(), m_map == QString(),
                  a.materiaalInMap(QString()).size(), true});
    for (const Materiaalmap& map : a.materiaalmappen())
        rijen.append({u"folder"_s, map.naam, map.id, m_map == map.id, a.materiaalInMap(map.id).size(), true});
    return rijen;
}

void EigenmateriaalschermModel::wisMelding() {
    zetMelding(std::nullopt);
}

void EigenmateriaalschermModel::zetSleeptErover(bool erover) {
    if (erover == m_sleeptErover)
        return;
    m_sleeptErover = erover;
    emit gewijzigd();
}

void EigenmateriaalschermModel::zetKiezen(bool kiezen) {
    if (kiezen == m_kiezen)
        return;
    m_kiezen = kiezen;
    emit gewijzigd();
}

void EigenmateriaalschermModel::teken(std::optional<Materiaalstuk> stuk) {
    m_tekenen = Tekenopdracht{nieuweUuid(), std::move(stuk)};
    emit gewijzigd();
}

void EigenmateriaalschermModel::sluitTekenen() {
    if (!m_tekenen)
        return;
    m_tekenen.reset();
    emit gewijzigd();
}

Materiaalstuk EigenmateriaalschermModel::tekeningBewaard(const QString& id, const QString& naam) {
    const std::optional<Materiaalstuk> vorig = m_tekenen ? m_tekenen->stuk : std::nullopt;
    return m_administratie->bewaarTekeningAlsMateriaal(id, naam, gekozenMapId(), vorig);
}

QString EigenmateriaalschermModel::mapnaamtitel() const {
    return m_hernoemtMap ? u"Naam van de map"_s : u"Nieuwe map"_s;
}

void EigenmateriaalschermModel::zetNieuwenaam(const QString& naam) {
    if (naam == m_nieuwenaam)
        return;
    m_nieuwenaam = naam;
    emit gewijzigd();
}

void EigenmateriaalschermModel::vraagNieuweMap() {
    m_nieuwenaam.clear();
    m_hernoemtMap.reset();
    m_nieuweMap = true;
    emit gewijzigd();
}

void EigenmateriaalschermModel::vraagMapnaam(const Materiaalmap& map) {
    m_nieuwenaam = map.naam;
    m_nieuweMap = false;
    m_hernoemtMap = map;
    emit gewijzigd();
}

void EigenmateriaalschermModel::bewaarMapnaam() {
    if (m_administratie) {
        if (m_hernoemtMap) {
            const QString naam = Bijsnijden::witruimteEnRegeleinden(m_nieuwenaam);
            if (!naam.isEmpty())
                m_administratie->bewaarMateriaalmap({m_hernoemtMap->id, naam});
        } else if (const std::optional<Materiaalmap> nieuw =
                       m_administratie->maakMateriaalmap(m_nieuwenaam)) {
            m_map = nieuw->id;
        }
    }
    annuleerMapnaam();
}

void EigenmateriaalschermModel::annuleerMapnaam() {
    m_nieuweMap = false;
    m_hernoemtMap.reset();
    emit gewijzigd();
}

Verwijdering EigenmateriaalschermModel::mapVerwijdering(const Materiaalmap& map) {
    QPointer<EigenmateriaalschermModel> zelf(this);
    return Verwijdering::maak(
        u"de map "_s + tussenAanhalingstekens(map.naam, {}),
        [zelf, id = map.id] {
            if (!zelf)
                return;
            if (zelf->m_map == id)
                zelf->zetMap(std::nullopt);
            if (zelf->m_administratie)
                zelf->m_administratie->verwijderMateriaalmap(id);
        },
        u"verwijderen"_s, u"Verwijder"_s, u"Wat erin staat, blijft: het komt bij Zonder map."_s);
}

void EigenmateriaalschermModel::zetDoelmap(const QString& sleutel) {
    if (m_doelmap == sleutel)
        return;
    m_doelmap = sleutel;
    emit gewijzigd();
}

void EigenmateriaalschermModel::verlaatDoelmap(const QString& sleutel) {
    if (m_doelmap != sleutel)
        return;
    m_doelmap.reset();
    emit gewijzigd();
}

void EigenmateriaalschermModel::verplaatsNaarMap(const QStringList& ids,
                                                 const std::optional<QString>& mapId) {
    if (!m_administratie)
        return;
    // A copy: each save rewrites the store's list.
    const QList<Materiaalstuk> stukken = m_administratie->materiaal();
    for (Materiaalstuk stuk : stukken) {
        if (!ids.contains(stuk.id))
            continue;
        stuk.mapId = mapId;
        m_administratie->bewaarMateriaalstuk(stuk);
    }
}

void EigenmateriaalschermModel::zetMappenbreedte(double breedte) {
    breedte = std::clamp(breedte, kleinstebreedte, grootstebreedte);
    m_voorkeuren.zet(breedtesleutel, breedte);
    if (breedte == m_mappenbreedte)
        return;
    m_mappenbreedte = breedte;
    emit gewijzigd();
}

QCoro::Task<> EigenmateriaalschermModel::voegBestandenToe(QList<QUrl> urls) {
    QPointer<EigenmateriaalschermModel> zelf(this);
    zetBezig(true);
    QStringList fouten;
    for (const QUrl& url : urls) {
        const QFileInfo info(url.toLocalFile());
        const QString bestandsnaam = info.fileName();
        QFile bestand(info.filePath());
        if (!url.isLocalFile() || !bestand.open(QIODevice::ReadOnly)) {
            fouten.append(tussenAanhalingstekens(bestandsnaam, u" kon niet gelezen worden."_s));
            continue;
        }
        QByteArray data = bestand.readAll();
        bestand.close();
        const std::optional<Materiaalinhoud> inhoud =
            co_await materiaalVanBestand(std::move(data), soortVan(info.filePath()));
        if (!zelf)
            co_return;
        if (!inhoud) {
            fouten.append(tussenAanhalingstekens(bestandsnaam, u" is geen afbeelding, pdf of geluid."_s));
            continue;
        }
        if (inhoud->data.size() >= grootsteInhoud) {
            fouten.append(tussenAanhalingstekens(bestandsnaam, u" is groter dan 25 MB."_s));
            continue;
        }
        QPointer<Administratie> administratie = m_administratie;
        if (!administratie)
            co_return;
        // The folder chosen now: a switch during the import sends the rest there.
        const std::optional<Materiaalstuk> stuk = co_await administratie->bewaarBestandAlsMateriaal(
            inhoud->data, info.completeBaseName(), inhoud->soort, gekozenMapId(), inhoud->duur);
        if (!zelf)
            co_return;
        if (!stuk)
            fouten.append(tussenAanhalingstekens(bestandsnaam, u" kon niet bewaard worden."_s));
    }
    if (!fouten.isEmpty())
        zetMelding(fouten.join(u'\n'));
    zetBezig(false);
}

bool EigenmateriaalschermModel::neemtOp() const {
    return m_opnemer->neemtOp();
}

bool EigenmateriaalschermModel::lesNeemtOp() const {
    return m_balie && m_balie->opnemer().neemtOp();
}

QString EigenmateriaalschermModel::opnameknopuitleg() const {
    if (neemtOp())
        return stopUitleg;
    return lesNeemtOp() ? inLesUitleg : opnameUitleg;
}

QCoro::Task<> EigenmateriaalschermModel::neemOp() {
    // A failed start leaves its reason in `fout`, which the screen shows.
    co_await m_opnemer->neemOp();
}

QCoro::Task<> EigenmateriaalschermModel::bewaarOpname() {
    std::optional<Opnemer::Opname> opname = m_opnemer->stop();
    if (!opname)
        return []() -> QCoro::Task<> { co_return; }();
    zetBezig(true);
    // Only copies and guarded pointers cross the wait: the screen may be gone when the store answers.
    return [](QPointer<EigenmateriaalschermModel> zelf, QPointer<Administratie> administratie,
              std::optional<QString> mapId, QByteArray data, double duur) -> QCoro::Task<> {
        if (!administratie)
            co_return;
        const std::optional<Materiaalstuk> stuk =
            co_await administratie->bewaarOpnameAlsMateriaal(std::move(data), std::move(mapId), duur);
        if (!zelf)
            co_return;
        if (!stuk) {
            const QString reden = administratie ? administratie->laadfout().value_or(QString()) : QString();
            zelf->zetMelding(reden.isEmpty() ? opnameMislukt : reden);
        }
        zelf->zetBezig(false);
    }(this, m_administratie, gekozenMapId(), std::move(opname->data), opname->duur);
}

void EigenmateriaalschermModel::weg() {
    // What the stop gives is dropped; the recorder removes its file itself.
    m_opnemer->stop();
}

void EigenmateriaalschermModel::zetBezig(bool bezig) {
    if (bezig == m_bezig)
        return;
    m_bezig = bezig;
    emit gewijzigd();
}

void EigenmateriaalschermModel::zetMelding(std::optional<QString> melding) {
    if (melding == m_melding)
        return;
    m_melding = std::move(melding);
    emit gewijzigd();
}
