#pragma once

#include "Kern/Lessen/Les.h"
#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>
#include <QDateTime>
#include <QString>

#include <optional>

// One piece of the teacher's own material: a drawing, a recording, an image or a PDF; stored as
// materiaal/{id}.
struct Materiaalstuk {
    QString id;    // also the base name of its stored file
    QString naam;  // may be empty
    QString soort; // "tekening", or the MIME type of the file
    std::optional<QString> mapId;
    QDateTime gemaaktOp;
    std::optional<double> duur; // seconds, for sounds

    // The trimmed name, else "Voorgespeeld" for a sound, else the kind name.
    QString weergavenaam() const;
    // "Tekening", "Pdf", "Geluid", "Beeld" or "Bestand".
    QString soortnaam() const;
    bool isTekening() const;
    bool isBeeld() const { return soort.startsWith(u"image/"); }
    Les::Bijlage alsBijlage() const { return Les::Bijlage{id, naam, soort, gemaaktOp, duur}; }

    // `mapId` and `duur` only when present.
    QCborMap naarDocument() const;
    // "id", "naam", "soort" and "gemaaktOp" are required. Throws Leesfout.
    static Materiaalstuk lees(const Documentlezer& lezer);

    bool operator==(const Materiaalstuk&) const = default;
};

// The constants of the own material.
namespace Eigenmateriaal {

// Stands in the place of a lesson id in the file paths of own material.
inline constexpr QStringView opslagmap = u"eigen-materiaal";
inline constexpr QStringView tekeningsoort = u"tekening";
// Images, sounds and exactly "application/pdf" (case-sensitive).
bool magSoort(const QString& soort);

} // namespace Eigenmateriaal
