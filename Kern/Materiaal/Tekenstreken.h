#pragma once

#include <QByteArray>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

// A drawing as strokes of points: the portable twin stored beside the drawing file, and the form in
// which the drawing sheet keeps its strokes. Only the twin knows the paper: `papier` "wit" is a white
// sheet, anything else or none staff paper. Positions and widths are in points of the sheet, y down.
struct Tekenstreken {
    struct Punt {
        double x = 0;
        double y = 0;
        double breedte = 0;
        double druk = 1; // 1 when the device gives no pressure
        double dekking = 1;
        double tijd = 0; // seconds since the stroke began

        bool operator==(const Punt&) const = default;
    };

    struct Streek {
        QString gereedschap; // ink name: "pen", "stift", …
        QString kleur;       // "#RRGGBBAA"
        QList<Punt> punten;

        bool operator==(const Streek&) const = default;
    };

    static inline const QString wit = QStringLiteral("wit");

    qint64 versie = 1;
    QList<Streek> streken;
    std::optional<QString> papier;

    Tekenstreken() = default;
    Tekenstreken(qint64 versie, QList<Streek> streken, bool witBlad);

    // Nothing unless `versie` is a whole number, `streken` a list and every stroke and point has all
    // its keys with the right type; unknown keys are skipped, a null `papier` is none. Nothing either
    // for more than a twin may hold (`Tekening::grootsteTweeling`, `Tekening::meestePunten`).
    static std::optional<Tekenstreken> lees(const QByteArray& json);
    // Compact UTF-8 with the keys ascending at every level and `papier` only when set; nothing when a
    // point holds a value that is not a finite number.
    std::optional<QByteArray> json() const;
    // Exactly "wit": case counts.
    bool isWitBlad() const { return papier == wit; }

    bool operator==(const Tekenstreken&) const = default;
};

size_t qHash(const Tekenstreken::Punt& punt, size_t seed = 0) noexcept;
size_t qHash(const Tekenstreken::Streek& streek, size_t seed = 0) noexcept;
size_t qHash(const Tekenstreken& tekening, size_t seed = 0) noexcept;
