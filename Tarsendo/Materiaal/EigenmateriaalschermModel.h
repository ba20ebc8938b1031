#pragma once

#include "Kern/Administratie/Administratie.h"
#include "Kern/Bibliotheek/Deelstuk.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Materiaal/Materiaalmap.h"
#include "Kern/Materiaal/Materiaalstuk.h"
#include "Tarsendo/Materiaal/Materiaalschermbasismodel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class Materiaalstappen;
class Opnamebalie;
class Opnemer;
class Voorkeuren;

// The screen of the teacher's own material: the folder filter and search, the folder column's rows
// and folder operations, the empty texts, the file imports, the screen's own recorder with its
// controls, and the list of pieces with what each piece's menu does. Qt Core only;
// `Eigenmateriaalscherm` draws it.
class EigenmateriaalschermModel : public Materiaalschermbasismodel {
    Q_OBJECT

public:
    // A request to open the drawing sheet; a fresh id opens a fresh sheet.
    struct Tekenopdracht {
        QString id;
        std::optional<Materiaalstuk> stuk; // absent for a new drawing
        bool operator==(const Tekenopdracht&) const = default;
    };

    // One row of the folder column.
    struct Maprij {
        QString symbool;
        QString titel;
        std::optional<QString> filter; // the value of `map` the row chooses
        bool gekozen = false;
        qsizetype aantal = 0; // shown only above 0
        bool doel = false;    // takes dragged pieces
        bool operator==(const Maprij&) const = default;
    };

    // One entry of a piece's "Naar map": absent `mapId` is "Geen map".
    struct Mapkeuze {
        QString titel;
        std::optional<QString> mapId;
        bool aan = true;
        bool operator==(const Mapkeuze&) const = default;
    };

    static inline const QString breedtesleutel = QStringLiteral("materiaal.mappenbreedte");
    static constexpr double standaardbreedte = 210;
    static constexpr double kleinstebreedte = 170;
    static constexpr double grootstebreedte = 380;

    static inline const QString nietsGevonden = QStringLiteral("Niets gevonden.");
    static inline const QString legeMap =
        QStringLiteral("Deze map is leeg. Sleep iets uit Alles naar de map links.");
    static inline const QString nogNiets =
        QStringLiteral("Nog niets. Teken iets, neem iets op, sleep een scan of een pdf hierheen, of bewaar "
                       "een tekening, opname of bijlage uit een les.");
    static inline const QString geenLessen = QStringLiteral("Vandaag geen lessen");
    static inline const QString delenMislukt =
        QStringLiteral("De tekening kon niet klaargezet worden om te delen.");
    static inline const QString naamvoorbeeld =
        QStringLiteral("Bijvoorbeeld: toonladder van D, vingerzetting");
    static inline const QString opnameMislukt = QStringLiteral("De opname kon niet bewaard worden.");
    static inline const QString inLesUitleg = QStringLiteral("In een les wordt al opgenomen");
    static inline const QString opnameUitleg = QStringLiteral("Neem op wat je voorspeelt, los van een les");
    // Names the shortcut of "Stoppen".
    static inline const QString stopUitleg = QStringLiteral("Stop en bewaar de opname (Ctrl+.)");

    // `opnemer` is the screen's own; `balie` the window's recording desk of lessons, if any; without
    // `speler` the computer's own plays the sounds.
    EigenmateriaalschermModel(Administratie& administratie, std::unique_ptr<Opnemer> opnemer,
                              Opnamebalie* balie, Voorkeuren& voorkeuren,
                              std::unique_ptr<Speler> speler = nullptr, QObject* ouder = nullptr);
    // Leaving the screen during a recording keeps what was recorded.
    ~EigenmateriaalschermModel() override;

    Opnemer& opnemer() const { return *m_opnemer; }
    Voorkeuren& voorkeuren() const { return m_voorkeuren; }

    // The filter: absent "Alles", the empty text "Zonder map", else a folder id.
    const std::optional<QString>& map() const { return m_map; }
    void zetMap(const std::optional<QString>& map);
    // The folder new pieces go into: `map` when it names a folder.
    std::optional<QString> gekozenMapId() const;
    QString titel() const;

    const QString& zoek() const { return m_zoek; }
    void zetZoek(const QString& zoek);
    // The pieces of the chosen folder, in the store's order, whose shown name holds the search with
    // spaces and tabs trimmed.
    QList<Materiaalstuk> zichtbaar() const;
    // Kind · date, and in "Alles" the name of the piece's folder while that folder exists.
    QString ondertitel(const Materiaalstuk& stuk) const;
    // A sound's length, or its position while it plays; nothing for a sound without length or
    // another kind.
    std::optional<QString> duurtekst(const Materiaalstuk& stuk) const;
    bool speelt(const Materiaalstuk& stuk) const;
    // The empty state's text; nothing while pieces are shown.
    std::optional<QString> leegtekst() const;

    QList<Maprij> maprijen() const;

    bool bezig() const override;
    void wisMelding();
    bool sleeptErover() const { return m_sleeptErover; }
    void zetSleeptErover(bool erover);
    bool kiezen() const { return m_kiezen; }
    void zetKiezen(bool kiezen);

    // The drawing sheet.
    const std::optional<Tekenopdracht>& tekenen() const { return m_tekenen; }
    void teken(std::optional<Materiaalstuk> stuk = std::nullopt);
    void sluitTekenen();
    // The sheet opened for `opdracht` stored a drawing: it becomes a piece in the folder chosen now, in
    // the place of the piece the sheet was opened on. The sheet may have closed by then.
    Materiaalstuk tekeningBewaard(const Tekenopdracht& opdracht, const QString& id, const QString& naam);

    // The folder-name alert: "Nieuwe map", or "Naam van de map" while a folder is renamed.
    bool nieuweMap() const { return m_nieuweMap; }
    const std::optional<Materiaalmap>& hernoemtMap() const { return m_hernoemtMap; }
    bool vraagtMapnaam() const { return m_nieuweMap || m_hernoemtMap; }
    QString mapnaamtitel() const;
    const QString& nieuwenaam() const { return m_nieuwenaam; }
    void zetNieuwenaam(const QString& naam);
    void vraagNieuweMap();
    void vraagMapnaam(const Materiaalmap& map);
    // A new folder is made from the name as typed and chosen; a rename keeps the old name when the
    // trimmed name is empty.
    void bewaarMapnaam();
    void annuleerMapnaam();
    // The confirmation of "Map verwijderen…"; removing the chosen folder goes back to "Alles".
    Verwijdering mapVerwijdering(const Materiaalmap& map);

    // The row a drag of pieces is over: "" for "Zonder map", else a folder id.
    const std::optional<QString>& doelmap() const { return m_doelmap; }
    void zetDoelmap(const QString& sleutel);
    // Only clears when no other row took the drag meanwhile.
    void verlaatDoelmap(const QString& sleutel);
    // Every piece whose id is among `ids` goes to that folder (absent: none); unknown ids are ignored.
    void verplaatsNaarMap(const QStringList& ids, const std::optional<QString>& mapId);

    double mappenbreedte() const { return m_mappenbreedte; }
    void zetMappenbreedte(double breedte);

    // One piece per file, in order, into the folder chosen when each is stored; every failure in one
    // message.
    QCoro::Task<> voegBestandenToe(QList<QUrl> urls);

    // The rename alert "Naam", open while `hernoemt` holds a piece; it shares `nieuwenaam`.
    const std::optional<Materiaalstuk>& hernoemt() const { return m_hernoemt; }
    void vraagNaam(const Materiaalstuk& stuk);
    // Saves the trimmed name, also an empty one (the piece then shows its kind name).
    void bewaarNaam();
    void annuleerNaam();

    // The piece menu.
    // "Openen of verder tekenen", "Afspelen" or "Pauzeren", else "Openen".
    QString activeertekst(const Materiaalstuk& stuk) const;
    // "Geen map" and then every folder; the one the piece is in is off.
    QList<Mapkeuze> mapkeuzes(const Materiaalstuk& stuk) const;
    // Today's lesson places at this moment.
    QList<Administratie::Lesplaats> lesplaatsen() const;
    // "08:30  Lotte Peeters".
    static QString lesplaatstitel(const Administratie::Lesplaats& plaats);
    QCoro::Task<> voegToeAanLesVanVandaag(Materiaalstuk stuk, Administratie::Lesplaats plaats);
    // A drawing opens in the drawing sheet, a sound plays or pauses, an image is shown large, any
    // other kind is previewed from a private copy.
    void open(const Materiaalstuk& stuk);
    QCoro::Task<> speelAf(Materiaalstuk stuk);
    QCoro::Task<> bekijk(Materiaalstuk stuk);
    // A drawing as PNG at twice its size, else the stored file; nothing when it cannot be had.
    QCoro::Task<std::optional<QByteArray>> inhoud(Materiaalstuk stuk);
    // Writes the piece to `pad`, chosen by the teacher, in one step.
    QCoro::Task<> downloaden(Materiaalstuk stuk, QString pad);
    // The name the save dialog proposes: the shown name with its kind's extension.
    QString bestandsnaam(const Materiaalstuk& stuk) const;
    // A drawing is first stored as its picture; then `delen` opens the share sheet.
    QCoro::Task<> deel(Materiaalstuk stuk);
    // The confirmation of "Verwijderen…"; a piece that plays stops first. Its files go once the
    // delete was accepted; a refused delete is told in `melding`.
    Verwijdering verwijdering(const Materiaalstuk& stuk);

    const std::optional<Materiaalstuk>& vergroot() const { return m_vergroot; }
    void sluitVergroot();
    const std::optional<Deelstuk>& delen() const { return m_delen; }
    void sluitDelen();

    static QString nietGeopend(const Materiaalstuk& stuk);
    static QString nietBewaard(const Materiaalstuk& stuk);

    // The record control.
    bool neemtOp() const;
    bool lesNeemtOp() const;
    bool kanOpnemen() const { return !bezig() && !lesNeemtOp(); }
    QString opnameknopuitleg() const;
    QCoro::Task<> neemOp();
    // Stops the recorder and stores what it recorded in the chosen folder. The store's task holds its
    // own copy of the sound, so it finishes even when the screen is gone.
    QCoro::Task<> bewaarOpname();
    // Stops without keeping anything.
    void weg();

signals:
    void opnemerGewijzigd();
    // A piece's content was stored anew under the same id (a drawing saved again).
    void inhoudGewijzigd(const QString& id);

private:
    static QCoro::Task<> meldNaVerwijderen(QPointer<EigenmateriaalschermModel> zelf,
                                           QCoro::Task<Bevestiging> verwijderd, QString naam);
    std::unique_ptr<Opnemer> m_opnemer;
    QPointer<Opnamebalie> m_balie;
    Voorkeuren& m_voorkeuren;
    Materiaalstappen* m_stappen;
    std::optional<QString> m_map;
    QString m_zoek;
    bool m_kiezen = false;
    std::optional<Tekenopdracht> m_tekenen;
    std::optional<Materiaalstuk> m_hernoemt;
    std::optional<Materiaalstuk> m_vergroot;
    std::optional<Deelstuk> m_delen;
    bool m_sleeptErover = false;
    std::optional<Materiaalmap> m_hernoemtMap;
    bool m_nieuweMap = false;
    QString m_nieuwenaam;
    std::optional<QString> m_doelmap;
    double m_mappenbreedte;
};
