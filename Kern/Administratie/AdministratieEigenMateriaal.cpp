// Copies of a lesson's files into the teacher's own material, which the yearly wipe of lessons
// leaves alone. The copy is a file of its own: the lesson and its file stay as they are.
#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Padsegment.h"
#include "Kern/Basis/Uuid.h"

#include <QCollator>
#include <QLocale>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString weigering(const QString& naam) {
    return u"\u201C"_s + naam + u"\u201D kan er niet bij: een afbeelding, een pdf of geluid kan wel."_s;
}

} // namespace

// Replaces the piece with the same id where it stands; a new one goes in front, in line with the
// newest-first order of sorteerMateriaal. The list changes first and the store follows in the
// background.
void Administratie::bewaarMateriaalstuk(const Materiaalstuk& stuk) {
    wijzigMateriaal([&](QList<Materiaalstuk>& lijst) {
        const auto plek =
            std::find_if(lijst.begin(), lijst.end(), [&](const Materiaalstuk& m) { return m.id == stuk.id; });
        if (plek != lijst.end())
            *plek = stuk;
        else
            lijst.prepend(stuk);
    });
    opAchtergrond([stuk](Bewaarplaats& b) { return b.bewaarMateriaalstuk(stuk); },
                  u"Materiaal "_s + stuk.weergavenaam());
}

// Checks kind and size, uploads the content, and only then makes the record. A refusal or failure
// sets a load error and gives nullopt.
QCoro::Task<std::optional<Materiaalstuk>>
Administratie::bewaarBestandAlsMateriaal(QByteArray data, QString naam, QString soort,
                                         std::optional<QString> mapId, std::optional<double> duur) {
    if (!Eigenmateriaal::magSoort(soort)) {
        zetLaadfout(weigering(naam));
        co_return std::nullopt;
    }
    // A file of exactly the maximum size is refused as well.
    if (data.size() >= maximaleBijlagegrootte) {
        zetLaadfout(u"De bijlage is groter dan 25 MB en kon niet bewaard worden."_s);
        co_return std::nullopt;
    }
    // The object can be destroyed while the upload waits, so `zelf` is tested before a member is
    // touched again.
    QPointer<Administratie> zelf(this);
    // The attachment supplies the id, extension and time. The piece takes over that id, so record
    // and stored file can be matched later.
    const Les::Bijlage bijlage = nieuweBijlage(naam, soort, duur);
    const QString reden = co_await laadBijlageOp(
        m_bestanden, std::move(data),
        m_bestanden->bijlagepad(Eigenmateriaal::opslagmap.toString(), bijlage.id, bijlage.bestandsextensie()),
        soort);
    if (!zelf)
        co_return std::nullopt;
    // An empty reason means the upload succeeded. Stopping here keeps a record from appearing in
    // the list without content behind it.
    if (!reden.isEmpty()) {
        zetLaadfout(u"De bijlage kon niet bewaard worden: "_s + reden);
        co_return std::nullopt;
    }
    const Materiaalstuk stuk{bijlage.id, naam, soort, std::move(mapId), bijlage.gemaaktOp, duur};
    bewaarMateriaalstuk(stuk);
    co_return stuk;
}

// A recording is a nameless audio/mp4 file and passes the same kind and size checks as other
// files.
QCoro::Task<std::optional<Materiaalstuk>>
Administratie::bewaarOpnameAlsMateriaal(QByteArray data, std::optional<QString> mapId, double duur) {
    co_return co_await bewaarBestandAlsMateriaal(std::move(data), QString(), u"audio/mp4"_s, std::move(mapId),
                                                 duur);
}

// Handles only the record; the drawing's content does not pass through here. `vorig` is the piece
// this drawing replaces, if there was one.
Materiaalstuk Administratie::bewaarTekeningAlsMateriaal(const QString& id, const QString& naam,
                                                        const std::optional<QString>& mapId,
                                                        const std::optional<Materiaalstuk>& vorig) {
    const auto bestaand = std::find_if(materiaal().cbegin(), materiaal().cend(),
                                       [&](const Materiaalstuk& m) { return m.id == id; });
    // The date comes from the record with this id, else from `vorig`, else from the clock. A
    // drawing made on 1 March and saved on 5 March under a new id thus stays dated 1 March. It is
    // read before the removal below, which changes the list `bestaand` points into.
    QDateTime gemaaktOp = m_klok.nu();
    if (bestaand != materiaal().cend())
        gemaaktOp = bestaand->gemaaktOp;
    else if (vorig)
        gemaaktOp = vorig->gemaaktOp;
    // Under an unchanged id the record is simply overwritten; deleting it would also take the
    // files of the drawing being kept.
    if (vorig && vorig->id != id)
        verwijderMateriaalstuk(*vorig);
    // The folder of the earlier piece wins over `mapId`, which counts only when there is no
    // earlier piece or it lay loose.
    const Materiaalstuk stuk{id,
                             naam,
                             Eigenmateriaal::tekeningsoort.toString(),
                             vorig && vorig->mapId ? vorig->mapId : mapId,
                             gemaaktOp,
                             std::nullopt};
    bewaarMateriaalstuk(stuk);
    return stuk;
}

QCoro::Task<std::optional<QByteArray>> Administratie::haalMateriaalOp(Materiaalstuk stuk) {
    const QString map = Eigenmateriaal::opslagmap.toString();
    if (stuk.isTekening())
        co_return co_await haalTekeningOp(map, stuk.id);
    co_return co_await haalBijlageOp(stuk.alsBijlage(), map);
}

// The parameters are taken by value because a coroutine keeps its own copies across each wait,
// while a reference could outlive the caller's object. The copy arrives loose, in no folder.
QCoro::Task<std::optional<Materiaalstuk>> Administratie::bijlageNaarEigenMateriaal(Les::Bijlage bijlage,
                                                                                   Les les) {
    QPointer<Administratie> zelf(this);
    // Named, not a braced temporary: GCC 12 destroys such a temporary twice inside co_await.
    Lesstuk lesstuk{les.id, les.inschrijvingId, les.datum, Lesstuk::Inhoud::bijlage(bijlage), bijlage.naam};
    const std::optional<QByteArray> data = co_await haalLesstukOp(std::move(lesstuk));
    if (!zelf)
        co_return std::nullopt;
    if (!data) {
        zetLaadfout(u"De bijlage kon niet opgehaald worden."_s);
        co_return std::nullopt;
    }
    co_return co_await bewaarBestandAlsMateriaal(*data, bijlage.naam, bijlage.soort, std::nullopt,
                                                 bijlage.duur);
}

// Takes the same path as an attachment: fetch from the lesson, then save as a new piece with its
// own id.
QCoro::Task<std::optional<Materiaalstuk>> Administratie::opnameNaarEigenMateriaal(Les::Opname opname,
                                                                                  QString lesId) {
    QPointer<Administratie> zelf(this);
    const std::optional<QByteArray> data = co_await haalOpnameOp(lesId, opname.id);
    if (!zelf)
        co_return std::nullopt;
    if (!data) {
        zetLaadfout(u"De opname kon niet opgehaald worden."_s);
        co_return std::nullopt;
    }
    // Kept as an attachment-kind piece, under the extension of its kind.
    co_return co_await bewaarBestandAlsMateriaal(*data, opname.naam, opname.soort, std::nullopt, opname.duur);
}

QCoro::Task<std::optional<Materiaalstuk>> Administratie::tekeningNaarEigenMateriaal(QString tekeningId,
                                                                                    Les les) {
    QPointer<Administratie> zelf(this);
    const std::optional<QByteArray> data = co_await haalTekeningOp(les.id, tekeningId);
    if (!zelf)
        co_return std::nullopt;
    if (!data) {
        zetLaadfout(u"De tekening kon niet opgehaald worden."_s);
        co_return std::nullopt;
    }
    // Whether the sheet is white is asked separately and passed on to bewaarTekening, as the
    // fetched data is handed over without it.
    const bool wit = co_await isWitBlad(les.id, tekeningId);
    if (!zelf)
        co_return std::nullopt;
    const std::optional<QString> nieuw =
        co_await bewaarTekening(*data, Eigenmateriaal::opslagmap.toString(), wit);
    if (!zelf || !nieuw)
        co_return std::nullopt;
    // The piece is dated at the moment of copying. A drawing the lesson has no name for gets an
    // empty name.
    const Materiaalstuk stuk{*nieuw,
                             les.tekeningnaam(tekeningId).value_or(QString()),
                             Eigenmateriaal::tekeningsoort.toString(),
                             std::nullopt,
                             m_klok.nu(),
                             std::nullopt};
    bewaarMateriaalstuk(stuk);
    co_return stuk;
}

// Fetches the piece, uploads a copy into the lesson's folder, and then adds it to the lesson as it
// stands by that time. Returns that lesson with the id of the new content, or nullopt when a step
// fails or the lesson has gone.
QCoro::Task<std::optional<std::pair<Les, QString>>> Administratie::kopieerMateriaalNaarLes(Materiaalstuk stuk,
                                                                                           Les les) {
    QPointer<Administratie> zelf(this);
    const QString map = Eigenmateriaal::opslagmap.toString();
    const QString naam = stuk.weergavenaam();
    const std::optional<QByteArray> data = co_await haalMateriaalOp(stuk);
    if (!zelf)
        co_return std::nullopt;
    if (!data) {
        zetLaadfout(u"\u201C"_s + naam + u"\u201D kon niet opgehaald worden."_s);
        co_return std::nullopt;
    }
    // The lesson id names the folder the copy goes into.
    if (!Padsegment::isVeilig(les.id)) {
        // Refused before the upload, so no file has to be taken back.
        zetLaadfout(naam + u" kon niet bij de les: de les heeft geen bruikbare id"_s);
        co_return std::nullopt;
    }
    // A function rather than a stored iterator: the list of lessons can change during each wait,
    // which would leave an older iterator dangling.
    const auto opgeslagen = [&] {
        return std::find_if(lessen().cbegin(), lessen().cend(), [&](const Les& l) { return l.id == les.id; });
    };
    // A lesson deleted during the upload is not brought back for the copy.
    const bool wasOpgeslagen = opgeslagen() != lessen().cend();
    // Nor is a new lesson made for an enrolment or group hour removed meanwhile.
    const auto plaatsBestaat = [&] {
        // A group lesson carries the id of its hour inside inschrijvingId, so that hour is looked
        // up instead of an enrolment.
        if (const std::optional<QString> uur = Les::groepslesuurIdUit(les.inschrijvingId))
            return lesuurMetId(*uur).has_value();
        return inschrijvingMetId(les.inschrijvingId).has_value();
    };
    const bool hadPlaats = plaatsBestaat();
    const auto lesIsWeg = [&] {
        // A lesson that was stored is gone once it is no longer in the list, even if its enrolment
        // remains. An unsaved one is gone only if its place existed before the upload and has
        // since vanished; a place that was missing from the start does not stop the copy.
        if (wasOpgeslagen ? opgeslagen() != lessen().cend() : !hadPlaats || plaatsBestaat())
            return false;
        zetLaadfout(naam + u" kon niet bij de les: de les bestaat niet meer"_s);
        return true;
    };
    QString nieuwId;
    std::function<void(Les&)> voegBij;
    if (stuk.isTekening()) {
        const bool wit = co_await isWitBlad(map, stuk.id);
        if (!zelf)
            co_return std::nullopt;
        const std::optional<QString> nieuw = co_await bewaarTekening(*data, les.id, wit);
        if (!zelf || !nieuw)
            co_return std::nullopt;
        if (lesIsWeg()) {
            // The content is already uploaded by now, so it is removed again; otherwise it would
            // stay behind with no lesson pointing to it.
            verwijderTekening(les.id, *nieuw);
            co_return std::nullopt;
        }
        nieuwId = *nieuw;
        // Only prepared here and applied further down, once it is known which version of the
        // lesson to add to. It captures copies, so it does not depend on this block's variables.
        voegBij = [nieuwId, naam = stuk.naam](Les& doel) {
            doel.registreerTekening(nieuwId, std::nullopt, naam);
        };
    } else {
        const std::optional<Les::Bijlage> bijlage =
            co_await bewaarBijlage(*data, les.id, stuk.naam, stuk.soort, stuk.duur);
        if (!zelf || !bijlage)
            co_return std::nullopt;
        nieuwId = bijlage->id;
        if (lesIsWeg()) {
            verwijderBijlagebestand(*bijlage, les.id);
            co_return std::nullopt;
        }
        // A lesson stored by now gets it on the version held; a new one is saved with it.
        if (opgeslagen() != lessen().cend()) {
            voegBijlageToe(*bijlage, les.id);
            // Looked up afresh, because voegBijlageToe changes the lesson and the caller should
            // get it with the attachment included.
            co_return std::pair{*opgeslagen(), nieuwId};
        }
        voegBij = [bijlage = *bijlage](Les& doel) { doel.bijlagen.append(bijlage); };
    }
    // The lesson may have changed while the file went up: add to the version held now.
    const auto plek = opgeslagen();
    // Drawings come here, and attachments for a lesson not stored yet. Using the caller's `les`
    // for a stored lesson would undo whatever was edited during the upload.
    Les doel = plek != lessen().cend() ? *plek : les;
    voegBij(doel);
    bewaarLes(doel);
    co_return std::pair{doel, nieuwId};
}

// No folder id at all means every piece, not just the loose ones.
QList<Materiaalstuk> Administratie::materiaalInMap(const std::optional<QString>& mapId) const {
    if (!mapId)
        return materiaal();
    // A loose piece lies in the folder with the empty id.
    QList<Materiaalstuk> uit;
    for (const Materiaalstuk& m : materiaal())
        if (m.mapId.value_or(QString()) == *mapId)
            uit.append(m);
    return uit;
}

// Stores the whole piece as passed in, so the caller must hand over its current state or other
// fields go back to older values. Unlike a folder, a piece may end up with an empty name.
void Administratie::herdoopMateriaalstuk(Materiaalstuk stuk, const QString& naam) {
    stuk.naam = naam.trimmed();
    bewaarMateriaalstuk(stuk);
}

void Administratie::verplaatsMateriaalstuk(Materiaalstuk stuk, const std::optional<QString>& mapId) {
    stuk.mapId = mapId;
    bewaarMateriaalstuk(stuk);
}

QCoro::Task<Bevestiging> Administratie::verwijderMateriaalstuk(Materiaalstuk stuk) {
    const QString map = Eigenmateriaal::opslagmap.toString();
    // A drawing and an attachment have different files, so the kind decides which paths are
    // listed. They are handed to wisselBestanden together with the change to the record, so that
    // it can tie the two to each other.
    const QStringList inhoud =
        stuk.isTekening() ? tekeningbestanden(map, stuk.id) : bijlagebestanden(stuk.alsBijlage(), map);
    // A refused delete brings the record back: its content must still be there.
    return wisselBestanden(
        [&] {
            wijzigMateriaal([&](QList<Materiaalstuk>& lijst) {
                lijst.removeIf([&](const Materiaalstuk& m) { return m.id == stuk.id; });
            });
            opAchtergrond([id = stuk.id](Bewaarplaats& b) { return b.verwijderMateriaalstuk(id); },
                          u"Materiaal "_s + stuk.weergavenaam());
        },
        {inhoud, {}, {}});
}

// A name of nothing but spaces makes no folder. The folder is returned at once, without waiting
// for the store.
std::optional<Materiaalmap> Administratie::maakMateriaalmap(const QString& naam) {
    const QString schoon = naam.trimmed();
    if (schoon.isEmpty())
        return std::nullopt;
    const Materiaalmap map{nieuweUuid(), schoon};
    bewaarMateriaalmap(map);
    return map;
}

void Administratie::bewaarMateriaalmap(const Materiaalmap& map) {
    wijzigMateriaalmappen([&](QList<Materiaalmap>& lijst) {
        const auto plek =
            std::find_if(lijst.begin(), lijst.end(), [&](const Materiaalmap& m) { return m.id == map.id; });
        if (plek != lijst.end())
            *plek = map;
        else
            lijst.append(map);
        // Sorted within the same change, since a new or altered name can move the folder to
        // another place.
        sorteerMateriaalmappen(lijst);
    });
    opAchtergrond([map](Bewaarplaats& b) { return b.bewaarMateriaalmap(map); }, u"Map "_s + map.naam);
}

void Administratie::verwijderMateriaalmap(QString mapId) {
    // Its pieces stay, loose; no content is deleted.
    wijzigMateriaalmappen([&](QList<Materiaalmap>& lijst) {
        lijst.removeIf([&](const Materiaalmap& m) { return m.id == mapId; });
    });
    // The pieces are found by their own mapId, so this works although the folder has just left the
    // list. materiaalInMap returns a separate list, which lets each move change the material while
    // the loop runs. Each piece is saved on its own, before the store is asked to delete the
    // folder.
    for (Materiaalstuk stuk : materiaalInMap(mapId))
        verplaatsMateriaalstuk(std::move(stuk), std::nullopt);
    opAchtergrond([mapId](Bewaarplaats& b) { return b.verwijderMateriaalmap(mapId); }, u"Map"_s);
}

// Newest first; pieces with the same time keep their mutual order because the sort is stable.
void Administratie::sorteerMateriaal(QList<Materiaalstuk>& stukken) {
    std::ranges::stable_sort(
        stukken, [](const Materiaalstuk& a, const Materiaalstuk& b) { return a.gemaaktOp > b.gemaaktOp; });
}

// Sorts by Belgian Dutch rules, with digits read as numbers: "Map 2" comes before "Map 10", where
// plain text order would reverse them. Names differing only in capitals count as equal and keep
// the order they had.
void Administratie::sorteerMateriaalmappen(QList<Materiaalmap>& mappen) {
    QCollator collator{QLocale(QLocale::Dutch, QLocale::Belgium)};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::ranges::stable_sort(mappen, [&](const Materiaalmap& a, const Materiaalmap& b) {
        return collator.compare(a.naam, b.naam) < 0;
    });
}
