#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <numbers>
#include <optional>

// Our own drawing data, the content of a drawing's ".tekening" file: strokes of one ink each with an
// sRGB colour, a transform and their points as the pen gave them. The file is a JSON object that names
// itself with the key "palvaroTekening" (the format version); no other program reads it.
struct Pentekening {
    enum class Inkt { pen, potlood, stift, monolijn, vulpen, waterverf, waskrijt };

    // sRGB components, 0 to 1.
    struct Kleur {
        double rood = 0;
        double groen = 0;
        double blauw = 0;
        double alfa = 1;

        bool operator==(const Kleur&) const = default;
    };

    struct Punt {
        QPointF plek;
        QSizeF maat;
        double kracht = 1;
        double dekking = 1;
        double tijd = 0; // seconds since the stroke began
        double azimut = 0;
        double hoogte = std::numbers::pi / 2;

        bool operator==(const Punt&) const = default;
    };

    struct Streek {
        Inkt inkt = Inkt::pen;
        Kleur kleur;
        QTransform transform; // applied to the points' positions
        QList<Punt> punten;

        bool operator==(const Streek&) const = default;
    };

    static inline const QString merk = QStringLiteral("palvaroTekening");
    static constexpr qint64 formaatversie = 1;

    QList<Streek> streken;

    // Nothing when a value is not a finite number.
    std::optional<QByteArray> data() const;
    // Nothing for data that is not a drawing of this format (or of a later version of it), nor for
    // more than a stroke file may hold (`Tekening::grootsteBestand`, `Tekening::meestePunten`), which
    // `teGroot` (when given) tells apart.
    static std::optional<Pentekening> lees(const QByteArray& data, bool* teGroot = nullptr);

    bool operator==(const Pentekening&) const = default;
};
