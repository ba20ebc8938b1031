#pragma once

#include "Kern/Bibliotheek/Werk.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcorotask.h>

#include <functional>
#include <optional>

class Administratie;

// The read-only card of a colleague's work: its details, parts and files, whether an own copy exists,
// and the take-over. Qt Core only; the take-over runs in the store and outlives the card.
class Werkkaartmodel : public QObject {
    Q_OBJECT

public:
    struct Rij {
        QString label;
        QString waarde;
        bool operator==(const Rij&) const = default;
    };
    struct Deelrij {
        QString titel;
        std::optional<QString> ondertitel;
        bool operator==(const Deelrij&) const = default;
    };

    static const QString ophalen;
    static const QString alInBibliotheek;

    // `sluit` closes the card once a take-over is done; one that made no copy leaves it open with its
    // reason in `weigering`.
    Werkkaartmodel(Administratie& administratie, Werk werk, QString eigenaarId, QString eigenaarnaam,
                   std::function<void()> sluit, QObject* ouder = nullptr);

    const Werk& werk() const { return m_werk; }
    const QString& eigenaarId() const { return m_eigenaarId; }
    // The owner's id for the viewer and the share sheet; nothing when the caller had none.
    std::optional<QString> eigenaar() const {
        return m_eigenaarId.isEmpty() ? std::nullopt : std::optional(m_eigenaarId);
    }
    Administratie* administratie() const;

    // "Uit de bibliotheek van Carla Claes".
    QString ondertitel() const;
    // Composer and "arr. " arranger, joined by " · "; empty without both.
    QString makersregel() const;
    QString slotregel() const;
    std::optional<QString> favorietregel() const;
    // "Graad", "Kastnummer", "Categorie", "Instrumenten", "Trefwoorden": only those with a value.
    QList<Rij> rijen() const;
    // "1. Allegro" with the part's own grade.
    QList<Deelrij> deelrijen() const;

    // "Opname beluisteren" or "Partituur bekijken".
    static QString bekijktekst(const Werk::Bestand& bestand);
    // Only scores of a colleague go along: a recording is never shared.
    static bool isDeelbaar(const Werk::Bestand& bestand);

    // Found by its origin alone, afresh whenever the store's works change.
    std::optional<Werk> overgenomenWerk() const;
    // The long line without a copy.
    QString uitleg() const;
    // "Je hebt dit werk al overgenomen als “Etude”".
    std::optional<QString> exemplaarhulp() const;
    bool bezig() const { return m_bezig; }
    // "Dit werk kon niet overgenomen worden: de collega deelt dit werk niet meer.", after a take-over
    // that made no copy; cleared when the next one starts.
    const std::optional<QString>& weigering() const { return m_weigering; }
    bool kanOvernemen() const { return !m_bezig && !overgenomenWerk(); }
    QCoro::Task<> neemOver();

signals:
    void gewijzigd();

private:
    QPointer<Administratie> m_administratie;
    Werk m_werk;
    QString m_eigenaarId;
    QString m_eigenaarnaam;
    std::function<void()> m_sluit;
    bool m_bezig = false;
    std::optional<QString> m_weigering;
};
