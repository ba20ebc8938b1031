/*
 * Pieces and folders are read from the store at each query, while the model itself holds the
 * filter, the search and what is open: alerts, sheets, share and enlarged view. A change in that
 * state, in the store or in the lesson copy steps ends in `gewijzigd`, after which a view reads
 * everything again. Imports, sharing and storing a recording run as coroutines between `begin()`
 * and `eindig()`, and test guarded pointers after a wait because screen or store may be gone by
 * then. New pieces go to the folder that `gekozenMapId()` gives at that moment. A recording is
 * kept through `bewaarOpname`, also when the recorder stops by itself or the screen is destroyed,
 * and dropped through `weg`.
 */
#include "Tarsendo/Materiaal/EigenmateriaalschermModel.h"

#include "Geluid/Mediaspeler.h"
#include "Geluid/Opnamebalie.h"
#include "Geluid/Opnemer.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Bibliotheek/Deelstukken.h"
#include "Tarsendo/Bijlagen/Bijlagetaken.h"
#include "Tarsendo/Materiaal/Materiaalinhoud.h"
#include "Tarsendo/Materiaal/Materiaalstappen.h"
#include "Tekenen/MaakTekeningPng.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Builds the start of a message: `scan.pdf` with ` is groter dan 25 MB.` gives “scan.pdf” is
// groter dan 25 MB. An empty `rest` gives just the quoted name, as the delete confirmations use
// it.
QString tussenAanhalingstekens(const QString& naam, const QString& rest) {
    return u"\u201C"_s + naam + u"\u201D"_s + rest;
}

// The MIME type that the file's extension names; empty when it names none.
QString soortVan(const QString& pad) {
    // The content is not looked at, so this works before the file is opened. Qt answers an unknown
    // extension with its default type, which is turned into an empty string here; the import then
    // treats the file as one that might still be an image.
    const QMimeType soort = QMimeDatabase().mimeTypeForFile(pad, QMimeDatabase::MatchExtension);
    return soort.isValid() && !soort.isDefault() ? soort.name() : QString();
}

// Spaces and tabs only: a line end in the search stays part of it.
QString zonderSpatiesEnTabs(const QString& tekst) {
    const auto isWit = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype begin = 0;
    qsizetype eind = tekst.size();
    while (begin < eind && isWit(tekst.at(begin)))
        ++begin;
    // The bound on `begin` keeps a text of blanks alone from being trimmed twice: for two spaces
    // `begin` is already 2, `eind` stays 2 and the slice is empty. For space, tab, `ab`, space the
    // result is `sliced(2, 2)`, so `ab`.
    while (eind > begin && isWit(tekst.at(eind - 1)))
        --eind;
    return tekst.sliced(begin, eind - begin);
}

QString eigenOpslag() {
    return Eigenmateriaal::opslagmap.toString();
}

} // namespace

// The stored column width is clamped on reading, so a preference from outside the range cannot
// break the layout: 500 becomes 380, 100 becomes 170, and without a preference it is 210.
EigenmateriaalschermModel::EigenmateriaalschermModel(Administratie& administratie,
                                                     std::unique_ptr<Opnemer> opnemer, Opnamebalie* balie,
                                                     Voorkeuren& voorkeuren, std::unique_ptr<Speler> speler,
                                                     QObject* ouder)
    : Materiaalschermbasismodel(administratie, speler ? std::move(speler) : std::make_unique<Mediaspeler>(),
                                ouder)
    , m_opnemer(std::move(opnemer))
    , m_balie(balie)
    , m_voorkeuren(voorkeuren)
    , m_stappen(new Materiaalstappen(administratie, this))
    , m_mappenbreedte(std::clamp(voorkeuren.getal(breedtesleutel).value_or(standaardbreedte), kleinstebreedte,
                                 grootstebreedte)) {
    // The screen keeps no list of its own, so these signals are what makes it show changes made
    // elsewhere in the store.
    connect(&administratie, &Administratie::materiaalGewijzigd, this, &EigenmateriaalschermModel::gewijzigd);
    connect(&administratie, &Administratie::materiaalmappenGewijzigd, this,
            &EigenmateriaalschermModel::gewijzigd);
    Opnemer* eigen = m_opnemer.get();
    connect(eigen, &Opnemer::neemtOpGewijzigd, this, &EigenmateriaalschermModel::opnemerGewijzigd);
    connect(eigen, &Opnemer::verstrekenGewijzigd, this, &EigenmateriaalschermModel::opnemerGewijzigd);
    // The signal also fires when the flag is cleared again, hence the test: saving happens on the
    // change to true.
    connect(eigen, &Opnemer::vanzelfGestoptGewijzigd, this, [this, eigen] {
        if (eigen->vanzelfGestopt())
            bewaarOpname();
    });
    // An error that is cleared is not passed on, so a notice already on the screen is not wiped by
    // it.
    connect(eigen, &Opnemer::foutGewijzigd, this, [this, eigen] {
        if (eigen->fout())
            zetMelding(eigen->fout());
    });
    if (m_balie)
        connect(&m_balie->opnemer(), &Opnemer::neemtOpGewijzigd, this,
                &EigenmateriaalschermModel::opnemerGewijzigd);
    // The copy into a lesson leaves its notice in the screen's one message.
    connect(m_stappen, &Materiaalstappen::gewijzigd, this, [this] {
        // The notice is copied out before it is cleared at its source. Clearing comes before
        // showing, so that a further signal from the steps does not bring the same notice in a
        // second time.
        if (const std::optional<QString> melding = m_stappen->melding()) {
            m_stappen->wisMelding();
            zetMelding(melding);
        }
        // Emitted without a notice too, because `bezig()` also depends on the steps and has to be
        // read again when they start or finish.
        emit gewijzigd();
    });
}

// The order matters. The recording is saved while all members still exist; its storing task runs
// on by itself, since a QCoro task is not cancelled when its handle is dropped. Then recorder and
// player are disconnected, so that nothing they signal while stopping or being destroyed calls
// into a model that is half gone.
EigenmateriaalschermModel::~EigenmateriaalschermModel() {
    // The widget that listens is being torn down already.
    blockSignals(true);
    if (m_opnemer->neemtOp())
        bewaarOpname();
    m_opnemer->disconnect(this);
    m_speler->disconnect(this);
    m_speler->stop();
}

// Absent and empty are different values here: going from "Alles" (absent) to "Zonder map" (empty
// text) is a change and is announced.
void EigenmateriaalschermModel::zetMap(const std::optional<QString>& map) {
    if (map == m_map)
        return;
    m_map = map;
    emit gewijzigd();
}

// Both "Alles" and "Zonder map" become absent, so what is made under either filter is stored
// without a folder. Callers must use this and not `m_map`, whose empty text is a filter value and
// not a folder id.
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
    // Reached when the filter names a folder that the store does not have, or when the store is
    // gone.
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
    const QString gezocht = zonderSpatiesEnTabs(m_zoek);
    // Name and search go through the same `zoekvorm`, so they are compared in one form. It is
    // computed once, outside the loop, since it is the same for each piece.
    const QString vorm = zoekvorm(gezocht);
    QList<Materiaalstuk> uit;
    for (const Materiaalstuk& stuk : m_administratie->materiaalInMap(m_map))
        if (gezocht.isEmpty() || zoekvorm(stuk.weergavenaam()).contains(vorm))
            uit.append(stuk);
    return uit;
}

QString EigenmateriaalschermModel::ondertitel(const Materiaalstuk& stuk) const {
    // Language and calendar are fixed, so the date does not follow the language settings of the
    // computer.
    QStringList delen{stuk.soortnaam(),
                      QLocale(u"nl_BE"_s).toString(belgischeKalender().dag(stuk.gemaaktOp), u"d MMM yyyy"_s)};
    if (!m_map && stuk.mapId && m_administratie)
        for (const Materiaalmap& map : m_administratie->materiaalmappen())
            if (map.id == *stuk.mapId)
                delen.append(map.naam);
    return delen.join(u" \u00B7 "_s);
}

bool EigenmateriaalschermModel::speelt(const Materiaalstuk& stuk) const {
    return m_speler->speelt() == stuk.id;
}

std::optional<QString> EigenmateriaalschermModel::duurtekst(const Materiaalstuk& stuk) const {
    if (!stuk.soort.startsWith(u"audio/"_s) || !stuk.duur)
        return std::nullopt;
    return Les::duurTekst(speelt(stuk) ? m_speler->positie() : *stuk.duur);
}

// The order of the tests decides the text. A search that finds nothing wins over an empty folder,
// and `legeMap` requires that the store holds material somewhere, because it tells the teacher to
// drag something from "Alles". With an empty store `nogNiets` remains.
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
    // This row takes no dragged pieces, as "Alles" is not a place to put something. Without
    // folders it is the sole row, since "Zonder map" would then show the same pieces.
    QList<Maprij> rijen{{u"tray.full"_s, u"Alles"_s, std::nullopt, !m_map, a.materiaal().size(), false}};
    if (a.materiaalmappen().isEmpty())
        return rijen;
    // Qt treats a null and an empty string as equal, so this is true for the filter `""`. An
    // absent filter is not equal to it, so "Alles" and "Zonder map" are not both marked as chosen.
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

// There is no test for an unchanged value: the new id makes each request different, so asking
// twice for the same piece opens a fresh sheet the second time.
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

Materiaalstuk EigenmateriaalschermModel::tekeningBewaard(const Tekenopdracht& opdracht, const QString& id,
                                                         const QString& naam) {
    const Materiaalstuk stuk =
        m_administratie->bewaarTekeningAlsMateriaal(id, naam, gekozenMapId(), opdracht.stuk);
    // A drawing saved again can keep its id, so a view that holds pictures by id cannot tell from
    // the list that the content changed. This signal names the one to load again.
    emit inhoudGewijzigd(stuk.id);
    return stuk;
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

// A new folder and a rename exclude each other: each request clears the other's state.
// `bewaarMapnaam` and `mapnaamtitel` look at `m_hernoemtMap` first, so a rename left standing here
// would turn the new folder into a rename.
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

// A rename saves under the existing id, so pieces that refer to the folder stay in it. The alert
// closes in each case, also when the name was empty or no folder was made.
void EigenmateriaalschermModel::bewaarMapnaam() {
    if (m_administratie) {
        if (m_hernoemtMap) {
            const QString naam = Bijsnijden::witruimteEnRegeleinden(m_nieuwenaam);
            if (!naam.isEmpty())
                m_administratie->bewaarMateriaalmap({m_hernoemtMap->id, naam});
        } else if (const std::optional<Materiaalmap> nieuw =
                       m_administratie->maakMateriaalmap(m_nieuwenaam)) {
            // Set directly and not through `zetMap`, because `annuleerMapnaam` below emits once
            // for the new filter and the closed alert together.
            m_map = nieuw->id;
        }
    }
    annuleerMapnaam();
}

// Emits without a test for an open alert; `bewaarMapnaam` relies on that to announce the newly
// chosen folder.
void EigenmateriaalschermModel::annuleerMapnaam() {
    m_nieuweMap = false;
    m_hernoemtMap.reset();
    emit gewijzigd();
}

// The action runs after the teacher confirms, when the screen may be gone. It therefore holds a
// guarded pointer and its own copy of the id instead of a reference to `map`.
Verwijdering EigenmateriaalschermModel::mapVerwijdering(const Materiaalmap& map) {
    QPointer<EigenmateriaalschermModel> zelf(this);
    return Verwijdering::maak(
        u"de map "_s + tussenAanhalingstekens(map.naam, {}),
        [zelf, id = map.id] {
            if (!zelf)
                return;
            // The filter is reset before the folder goes. Otherwise the screen would be filtering
            // on an id without a folder and carry the fallback title "Map".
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

// When a drag moves from row a to row b, b may report the entry before a reports the leave.
// `m_doelmap` is then already b, so the late call for a changes nothing and b stays lit.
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
    // The loop variable is a copy, so that its folder can be changed before saving. Each match is
    // a save of its own: moving three pieces makes three saves.
    for (Materiaalstuk stuk : stukken) {
        if (!ids.contains(stuk.id))
            continue;
        stuk.mapId = mapId;
        m_administratie->bewaarMateriaalstuk(stuk);
    }
}

void EigenmateriaalschermModel::zetMappenbreedte(double breedte) {
    breedte = std::clamp(breedte, kleinstebreedte, grootstebreedte);
    // Written before the comparison, so the preference is corrected even when the screen does not
    // change: a stored 500 was loaded as 380, and setting 380 then replaces the 500 without a
    // signal.
    m_voorkeuren.zet(breedtesleutel, breedte);
    if (breedte == m_mappenbreedte)
        return;
    m_mappenbreedte = breedte;
    emit gewijzigd();
}

// A file that fails adds a line to `fouten` and the loop goes on. With three files of which the
// second cannot be read, the first and third are stored and the message has one line. The list of
// addresses is taken by value because the coroutine outlives the call.
QCoro::Task<> EigenmateriaalschermModel::voegBestandenToe(QList<QUrl> urls) {
    QPointer<EigenmateriaalschermModel> zelf(this);
    begin();
    QStringList fouten;
    for (const QUrl& url : urls) {
        const QFileInfo info(url.toLocalFile());
        const QString bestandsnaam = info.fileName();
        const QString soort = soortVan(info.filePath());
        // A PDF or a sound is stored as it is, so one too large is refused unread; anything else may
        // still be an image that shrinks when re-encoded, though not from any size.
        const bool kanKrimpen = soort != u"application/pdf"_s && !soort.startsWith(u"audio/"_s);
        if (url.isLocalFile() && info.isFile() &&
            info.size() >=
                (kanKrimpen ? Bijlagetaken::grootsteBeeld : qint64(Administratie::maximaleBijlagegrootte))) {
            fouten.append(tussenAanhalingstekens(bestandsnaam, u" is groter dan 25 MB."_s));
            continue;
        }
        QFile bestand(info.filePath());
        if (!url.isLocalFile() || !bestand.open(QIODevice::ReadOnly)) {
            fouten.append(tussenAanhalingstekens(bestandsnaam, u" kon niet gelezen worden."_s));
            continue;
        }
        QByteArray data = bestand.readAll();
        bestand.close();
        // From here the file is closed and its bytes have been handed over, so nothing stays open
        // during the wait. The screen can be destroyed meanwhile, so `zelf` is tested before a
        // member is used again.
        const std::optional<Materiaalinhoud> inhoud = co_await materiaalVanBestand(std::move(data), soort);
        if (!zelf)
            co_return;
        if (!inhoud) {
            fouten.append(tussenAanhalingstekens(bestandsnaam, u" is geen afbeelding, pdf of geluid."_s));
            continue;
        }
        // The second size test, now on what would really be stored. An image let through above
        // because it might shrink can still come out too large.
        if (inhoud->data.size() >= Administratie::maximaleBijlagegrootte) {
            fouten.append(tussenAanhalingstekens(bestandsnaam, u" is groter dan 25 MB."_s));
            continue;
        }
        QPointer<Administratie> administratie = m_administratie;
        // Leaves the loop instead of the function, so that the failures gathered so far are shown
        // and `eindig()` still matches `begin()`.
        if (!administratie)
            break;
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
    eindig();
}

// The text field is shared with the folder alert, so opening this alert replaces whatever was
// typed there.
void EigenmateriaalschermModel::vraagNaam(const Materiaalstuk& stuk) {
    m_nieuwenaam = stuk.naam;
    m_hernoemt = stuk;
    emit gewijzigd();
}

void EigenmateriaalschermModel::bewaarNaam() {
    if (m_hernoemt && m_administratie) {
        // The stored piece: a move elsewhere while the alert was open stays.
        Materiaalstuk stuk = *m_hernoemt;
        for (const Materiaalstuk& opgeslagen : m_administratie->materiaal())
            if (opgeslagen.id == stuk.id)
                stuk = opgeslagen;
        stuk.naam = Bijsnijden::witruimteEnRegeleinden(m_nieuwenaam);
        m_administratie->bewaarMateriaalstuk(stuk);
    }
    annuleerNaam();
}

void EigenmateriaalschermModel::annuleerNaam() {
    if (!m_hernoemt)
        return;
    m_hernoemt.reset();
    emit gewijzigd();
}

QString EigenmateriaalschermModel::activeertekst(const Materiaalstuk& stuk) const {
    if (stuk.isTekening())
        return u"Openen of verder tekenen"_s;
    if (stuk.soort.startsWith(u"audio/"_s))
        return speelt(stuk) ? u"Pauzeren"_s : u"Afspelen"_s;
    return u"Openen"_s;
}

QList<EigenmateriaalschermModel::Mapkeuze>
EigenmateriaalschermModel::mapkeuzes(const Materiaalstuk& stuk) const {
    // An entry is on when choosing it would change something. For a piece in folder b, with
    // folders a and b, "Geen map" and a are on and b is off. A piece without a folder has "Geen
    // map" off and the folders on, as an absent id differs from each of them.
    QList<Mapkeuze> keuzes{{u"Geen map"_s, std::nullopt, stuk.mapId.has_value()}};
    if (m_administratie)
        for (const Materiaalmap& map : m_administratie->materiaalmappen())
            keuzes.append({map.naam, map.id, stuk.mapId != map.id});
    return keuzes;
}

QList<Administratie::Lesplaats> EigenmateriaalschermModel::lesplaatsen() const {
    if (!m_administratie)
        return {};
    // The moment comes from the store's clock, while the calendar is the system's, unlike the
    // Belgian one that dates the pieces in `ondertitel`.
    return m_administratie->lesplaatsen(m_administratie->klok().nu(), Kalender::vanHetSysteem());
}

QString EigenmateriaalschermModel::lesplaatstitel(const Administratie::Lesplaats& plaats) {
    return plaats.tijd + u"  "_s + plaats.naam;
}

QCoro::Task<> EigenmateriaalschermModel::voegToeAanLesVanVandaag(Materiaalstuk stuk,
                                                                 Administratie::Lesplaats plaats) {
    // Nothing is returned about the outcome: a notice arrives through the `gewijzigd` connection
    // made in the constructor.
    co_await m_stappen->voegToeAanLesVanVandaag(std::move(stuk), std::move(plaats));
}

void EigenmateriaalschermModel::open(const Materiaalstuk& stuk) {
    if (stuk.isTekening()) {
        teken(stuk);
    } else if (stuk.soort.startsWith(u"audio/"_s)) {
        // The returned task is dropped on purpose here and for `bekijk`: a QCoro task starts at
        // the call and runs on without being awaited.
        speelAf(stuk);
    } else if (stuk.isBeeld()) {
        m_vergroot = stuk;
        emit gewijzigd();
    } else {
        bekijk(stuk);
    }
}

QCoro::Task<> EigenmateriaalschermModel::speelAf(Materiaalstuk stuk) {
    const QPointer<Administratie> administratie = m_administratie;
    // The player gets a function that fetches the sound, not the bytes. The function holds a
    // guarded store and a copy of the piece and does not touch the model, so it can answer with
    // nothing when the store is gone.
    QCoro::Task<> spelen =
        m_speler->speel(stuk.id, [administratie, stuk]() -> QCoro::Task<std::optional<QByteArray>> {
            if (!administratie)
                co_return std::nullopt;
            co_return co_await administratie->haalMateriaalOp(stuk);
        });
    co_await spelen;
}

// After the first wait no member is used: the store pointer is local and the piece is a copy.
QCoro::Task<std::optional<QByteArray>> EigenmateriaalschermModel::inhoud(Materiaalstuk stuk) {
    QPointer<Administratie> administratie = m_administratie;
    if (!administratie)
        co_return std::nullopt;
    if (stuk.isTekening())
        co_return co_await maakTekeningPng(*administratie, eigenOpslag(), stuk.id, 2.0);
    co_return co_await administratie->haalMateriaalOp(stuk);
}

QCoro::Task<> EigenmateriaalschermModel::bekijk(Materiaalstuk stuk) {
    // The first function fetches the bytes through `inhoud`; the second turns them into a
    // temporary file, using the attachment form of the piece, which is handed on together with
    // that file.
    return toonKopie([this, stuk] { return inhoud(stuk); }, stuk.weergavenaam(),
                     [stuk](const QByteArray& data) {
                         const Les::Bijlage vorm = stuk.alsBijlage();
                         return Bekijken{vorm.tijdelijkBestand(data, stuk.soortnaam()), vorm};
                     });
}

QString EigenmateriaalschermModel::bestandsnaam(const Materiaalstuk& stuk) const {
    if (!m_administratie)
        return stuk.weergavenaam();
    // The same helper that `deel` uses, so the name proposed for saving and the name used for
    // sharing agree.
    return Deelstukken::deelstukVanMateriaal(*m_administratie, stuk).bestandsnaam;
}

QCoro::Task<> EigenmateriaalschermModel::downloaden(Materiaalstuk stuk, QString pad) {
    // Goes through `inhoud`, so a drawing is written as a PNG and other pieces as stored.
    return bewaarInhoud([this, stuk] { return inhoud(stuk); }, stuk.weergavenaam(), std::move(pad));
}

// For a drawing there are two waits, rendering and storing the picture, with a test of `zelf`
// after each. Other kinds skip that block, never wait and do not make the screen busy.
QCoro::Task<> EigenmateriaalschermModel::deel(Materiaalstuk stuk) {
    QPointer<EigenmateriaalschermModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    if (!administratie)
        co_return;
    if (stuk.isTekening()) {
        begin();
        const std::optional<QByteArray> png =
            co_await maakTekeningPng(*administratie, eigenOpslag(), stuk.id, 2.0);
        if (!zelf)
            co_return;
        // The store may have gone during the rendering, so it is tested again; a failed rendering
        // and a missing store both end as absent and give the one message below.
        const std::optional<QString> bewaard =
            png && administratie ? co_await administratie->bewaarTekeningbeeld(*png, eigenOpslag(), stuk.id)
                                 : std::nullopt;
        if (!zelf)
            co_return;
        eindig();
        if (!bewaard || !administratie) {
            zetMelding(delenMislukt);
            co_return;
        }
    }
    // Comes after the picture has been stored, since sharing a drawing depends on it. Setting
    // `m_delen` is what opens the share sheet, so after a failure it stays closed.
    m_delen = Deelstukken::deelstukVanMateriaal(*administratie, stuk);
    emit gewijzigd();
}

Verwijdering EigenmateriaalschermModel::verwijdering(const Materiaalstuk& stuk) {
    QPointer<EigenmateriaalschermModel> zelf(this);
    return Verwijdering::maak(
        tussenAanhalingstekens(stuk.weergavenaam(), {}),
        [zelf, stuk] {
            if (!zelf)
                return;
            // Stopped before the delete, so the player is not still using a piece whose file is
            // about to go. Another piece that plays is left alone.
            if (zelf->speelt(stuk))
                zelf->m_speler->stop();
            if (zelf->m_administratie)
                meldNaVerwijderen(zelf, zelf->m_administratie->verwijderMateriaalstuk(stuk),
                                  stuk.weergavenaam());
        },
        u"verwijderen"_s, u"Verwijder"_s, u"Dit kan niet ongedaan gemaakt worden."_s);
}

// Static, with all arguments by value, so that the coroutine owns what it needs and can wait for
// the answer after the screen has closed. The answer is then dropped, as there is no place to show
// it.
QCoro::Task<> EigenmateriaalschermModel::meldNaVerwijderen(QPointer<EigenmateriaalschermModel> zelf,
                                                           QCoro::Task<Bevestiging> verwijderd,
                                                           QString naam) {
    const Bevestiging antwoord = co_await std::move(verwijderd);
    const std::optional<QString> melding =
        Bestandswissel::melding(u"Het verwijderen van \u201C"_s + naam + u"\u201D"_s, antwoord);
    if (zelf && melding)
        zelf->zetMelding(melding);
}

void EigenmateriaalschermModel::sluitVergroot() {
    if (!m_vergroot)
        return;
    m_vergroot.reset();
    emit gewijzigd();
}

void EigenmateriaalschermModel::sluitDelen() {
    if (!m_delen)
        return;
    m_delen.reset();
    emit gewijzigd();
}

QString EigenmateriaalschermModel::nietGeopend(const Materiaalstuk& stuk) {
    return nietGeopendTekst(stuk.weergavenaam());
}

QString EigenmateriaalschermModel::nietBewaard(const Materiaalstuk& stuk) {
    return nietBewaardTekst(stuk.weergavenaam());
}

bool EigenmateriaalschermModel::neemtOp() const {
    return m_opnemer->neemtOp();
}

bool EigenmateriaalschermModel::lesNeemtOp() const {
    // Without a desk, or once it has been destroyed, the guarded pointer is null and no lesson
    // counts as recording.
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

// Stopping, marking the screen busy and choosing the folder happen at the call; if the recorder
// gives nothing, a finished task is returned and the screen never becomes busy. The lambda
// captures nothing on purpose: captures would vanish with the lambda object at the end of the
// statement, whereas parameters are kept in the coroutine until it ends.
QCoro::Task<> EigenmateriaalschermModel::bewaarOpname() {
    std::optional<Opnemer::Opname> opname = m_opnemer->stop();
    if (!opname)
        return []() -> QCoro::Task<> { co_return; }();
    begin();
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
            // The store's own load error is the more precise reason and goes first; the fixed text
            // is used when there is none.
            const QString reden = administratie ? administratie->laadfout().value_or(QString()) : QString();
            zelf->zetMelding(reden.isEmpty() ? opnameMislukt : reden);
        }
        zelf->eindig();
    }(this, m_administratie, gekozenMapId(), std::move(opname->data), opname->duur);
}

void EigenmateriaalschermModel::weg() {
    // What the stop gives is dropped; the recorder removes its file itself.
    m_opnemer->stop();
}

bool EigenmateriaalschermModel::bezig() const {
    // Busy when either source is. `kanOpnemen` builds on this, so recording cannot be started
    // while an import or a copy into a lesson is running.
    return Materiaalschermbasismodel::bezig() || m_stappen->bezig();
}
