#pragma once

#include "Kern/Materiaal/Materiaalmap.h"
#include "Kern/Materiaal/Materiaalstuk.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class Administratie;
class Opnamebalie;
class Opnemer;
class Voorkeuren;

// The screen of the teacher's own material: the folder filter and search, the folder column's rows
// and folder operations, the empty texts, the file imports, and the screen's own recorder with its
// controls. Qt Core only; `Eigenmateriaalscherm` draws it.
class EigenmateriaalschermModel : public QObject {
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
    static inline const QString opnameMislukt = QStringLiteral("De opname kon niet bewaard worden.");
    static inline const QString inLesUitleg = QStringLiteral("In een les wordt al opgenomen");
    static inline const QString opnameUitleg = QStringLiteral("Neem op wat je voorspeelt, los van een les");
    // Names the shortcut of "Stoppen".
    static inline const QString stopUitleg = QStringLiteral("Stop en bewaar de opname (Ctrl+.)");

    // `opnemer` is the screen's own; `balie` the window's recording desk of lessons, if any.
    EigenmateriaalschermModel(Administratie& administratie, std::unique_ptr<Opnemer> opnemer,
                              Opnamebalie* balie, Voorkeuren& voorkeuren, QObject* ouder = nullptr);
    // Leaving the screen during a recording keeps what was recorded.
    ~EigenmateriaalschermModel() override;

    Administratie* administratie() const;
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
    // The pieces of the chosen folder whose name or kind matches the trimmed search.
    QList<Materiaalstuk> zichtbaar() const;
    // The empty state's text; nothing while pieces are shown.
    std::optional<QString> leegtekst() const;

    QList<Maprij> maprijen() const;

    bool bezig() const { return m_bezig; }
    const std::optional<QString>& melding() const { return m_melding; }
    void wisMelding();
    bool sleeptErover() const { return m_sleeptErover; }
    void zetSleeptErover(bool erover);
    bool kiezen() const { return m_kiezen; }
    void zetKiezen(bool kiezen);

    // The drawing sheet.
    const std::optional<Tekenopdracht>& tekenen() const { return m_tekenen; }
    void teken(std::optional<Materiaalstuk> stuk = std::nullopt);
    void sluitTekenen();
    // The sheet stored a drawing: it becomes a piece in the folder chosen now.
    Materiaalstuk tekeningBewaard(const QString& id, const QString& naam);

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

    // The record control.
    bool neemtOp() const;
    bool lesNeemtOp() const;
    bool kanOpnemen() const { return !m_bezig && !lesNeemtOp(); }
    QString opnameknopuitleg() const;
    QCoro::Task<> neemOp();
    // Stops the recorder and stores what it recorded in the chosen folder. The store's task holds its
    // own copy of the sound, so it finishes even when the screen is gone.
    QCoro::Task<> bewaarOpname();
    // Stops without keeping anything.
    void weg();

signals:
    void gewijzigd();
    void opnemerGewijzigd();

private:
    void zetBezig(bool bezig);
    void zetMelding(std::optional<QString> melding);

    QPointer<Administratie> m_administratie;
    std::unique_ptr<Opnemer> m_opnemer;
    QPointer<Opnamebalie> m_balie;
    Voorkeuren& m_voorkeuren;
    std::optional<QString> m_map;
    QString m_zoek;
    bool m_kiezen = false;
    std::optional<Tekenopdracht> m_tekenen;
    bool m_bezig = false;
    bool m_sleeptErover = false;
    std::optional<QString> m_melding;
    std::optional<Materiaalmap> m_hernoemtMap;
    bool m_nieuweMap = false;
    QString m_nieuwenaam;
    std::optional<QString> m_doelmap;
    double m_mappenbreedte;
};
