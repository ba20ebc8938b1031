#pragma once

#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Lesdag.h"
#include "Kern/Lessen/Lesstuk.h"
#include "Tarsendo/Materiaal/Materiaalschermbasismodel.h"

#include <QMap>
#include <QPointer>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class Administratie;
struct Inschrijving;
class Voorkeuren;

// Everything drawn, attached and recorded in the pupils' own lessons, pupil by pupil, over every school
// year the store holds, and what the teacher does with one item: play, show large, preview, download,
// put a copy on a coming lesson, or keep a copy in the own material. Qt Core only; the screen shows it.
class LeerlingmateriaalschermModel : public Materiaalschermbasismodel {
    Q_OBJECT

public:
    static inline const QString kolombreedteSleutel = QStringLiteral("leerlingmateriaal.kolombreedte");
    static constexpr double standaardKolombreedte = 210;
    static constexpr double kleinsteKolombreedte = 170;
    static constexpr double grootsteKolombreedte = 380;
    // The folder of the private copies, in the cache folder.
    static inline const QString kopiemap = QStringLiteral("Leerlingmateriaal");
    static inline const QString standaardtitel = QStringLiteral("Leerlingmateriaal");
    static inline const QString leeg =
        QStringLiteral("Nog niets. Wat je bij een les tekent, opneemt of toevoegt, vind je hier terug.");
    static inline const QString nietsGevonden = QStringLiteral("Niets gevonden.");
    static inline const QString geenLessen = QStringLiteral("Geen lessen in zicht");
    static inline const QString mislukt = QStringLiteral("Het lukte niet.");
    // At most this many coming lesson days are offered.
    static constexpr qint64 aantalLesdagen = 3;

    // One row of the pupil column.
    struct Leerlingrij {
        Leerling leerling;
        qint64 aantal = 0; // all the pupil's items, whatever the search
        bool gekozen = false;
    };

    // `speler` plays the recordings; without `voorkeuren` the column width lives as long as the model.
    LeerlingmateriaalschermModel(Administratie& administratie, std::unique_ptr<Speler> speler,
                                 Voorkeuren* voorkeuren = nullptr, QObject* ouder = nullptr);
    ~LeerlingmateriaalschermModel() override;

    // Per pupil id the items, newest lesson first; group lessons and unknown enrolments left out.
    QMap<QString, QList<Lesstuk>> stukkenPerLeerling() const;
    // The pupils with items that the store knows, by name.
    QList<Leerlingrij> leerlingen() const;
    // The pupil last clicked; kept while the list falls back to another one.
    const std::optional<QString>& leerlingId() const { return m_leerlingId; }
    void kiesLeerling(const QString& id);
    // The clicked pupil while it has items, else the first of the column.
    std::optional<QString> gekozenLeerling() const;
    // The shown pupil's name, else "Leerlingmateriaal".
    QString titel() const;

    const QString& zoek() const { return m_zoek; }
    void zetZoek(const QString& tekst);
    // The shown pupil's items whose name holds the search text (case and accents folded).
    QList<Lesstuk> zichtbareStukken() const;
    // The empty-state text; nothing while there are rows.
    std::optional<QString> leegtekst() const;

    // The kind, the lesson's date, and the enrolment's instrument when the pupil has several
    // enrolments in the chosen school year, joined by " · ".
    QString ondertitel(const Lesstuk& stuk) const;
    // The playing position of the item that plays, else its stored length; nothing for other items.
    std::optional<QString> duurtekst(const Lesstuk& stuk) const;
    static bool isGeluid(const Lesstuk& stuk);
    static bool isBeeld(const Lesstuk& stuk);
    bool speelt(const Lesstuk& stuk) const;
    // The first entry of the item's menu: "Afspelen", "Pauzeren" or "Openen".
    QString activeertekst(const Lesstuk& stuk) const;

    double kolombreedte() const;
    void zetKolombreedte(double breedte);

    void sluitMelding();
    // The picture shown large.
    const std::optional<Lesstuk>& vergroot() const { return m_vergroot; }
    void sluitVergroot();

    // The row's click: a sound plays (or pauses), a picture is shown large, anything else previewed.
    void activeer(const Lesstuk& stuk);
    QCoro::Task<> speelAf(Lesstuk stuk);
    // A drawing as PNG at twice its size, else the stored file; nothing when it cannot be had.
    QCoro::Task<std::optional<QByteArray>> inhoud(Lesstuk stuk);
    // The data as <cache folder>/Leerlingmateriaal/<item id>/<file name>, private to this user,
    // replacing an earlier copy. Throws Bestandsfout.
    static QString schrijfTijdelijk(const QByteArray& gegevens, const Lesstuk& stuk);
    QCoro::Task<> open(Lesstuk stuk);
    // Writes the item to `pad` (chosen by the teacher) in one step.
    QCoro::Task<> downloaden(Lesstuk stuk, QString pad);
    // The coming lesson days of the item's pupil: at most 3 within 60 days, group hours left out.
    QList<Lesdag> lesdagen(const Lesstuk& stuk) const;
    QString lesdagtitel(const Lesdag& dag) const;
    QCoro::Task<> voegToeAanLes(Lesstuk stuk, Lesdag dag);
    QCoro::Task<> kopieerNaarEigenMateriaal(Lesstuk stuk);
    // The pupil's full name, "Naamloze leerling" when empty; nothing without the pupil.
    std::optional<QString> leerlingnaam(const Inschrijving& inschrijving) const;

    // "“Menuet” staat in je eigen materiaal: in Bibliotheek, bij Eigen materiaal."
    static QString gekopieerd(const Lesstuk& stuk);
    static QString nietGeopend(const Lesstuk& stuk);
    static QString nietBewaard(const Lesstuk& stuk);

    // When the screen goes: nothing keeps playing.
    void stopSpeler();

private:
    QString reden() const;

    QPointer<Voorkeuren> m_voorkeuren;
    std::optional<QString> m_leerlingId;
    QString m_zoek;
    std::optional<Lesstuk> m_vergroot;
    double m_kolombreedte = standaardKolombreedte;
};
