#pragma once

#include <QHashFunctions>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <span>
#include <vector>

// Proposes a lesson hour of one week timetable for every pupil. Pure: the same input and number of
// attempts always give the same result, and nothing outlives a call.
class Roosterplanner {
public:
    struct Uur {
        QString id;
        qint64 maximum = 0; // places

        bool operator==(const Uur&) const = default;
    };

    struct Leerling {
        QString id;
        std::optional<qint64> graad; // none when the study year is not recorded
        QString instrument;
        QMap<QString, bool> mogelijk; // hours the pupil can attend; true for a preferred one
        std::optional<QString> uur;   // where the pupil is now
        bool vast = false;            // kept in `uur`, never moved

        bool heeftVoorkeur() const;

        bool operator==(const Leerling&) const = default;
    };

    // Why a pupil that may be moved got no hour.
    enum class Reden { geenLesmomenten, allesVol, andereGraden };

    struct Resultaat {
        QMap<QString, QString> plaatsing;   // pupil id to hour id, for every placed pupil that is not fixed
        QMap<QString, Reden> nietGeplaatst; // every pupil that is not fixed and got no hour
        qint64 kosten = 0;

        bool operator==(const Resultaat&) const = default;
    };

    // One hour's group weighed by its grades.
    struct Oordeel {
        qint64 aantal = 0;
        qint64 maximum = 0;
        qint64 graadmaximum = 0; // the largest group the grades allow; not capped by `maximum`
        bool eersteGraadGemengd = false;

        bool operator==(const Oordeel&) const = default;
    };

    // `pogingen` below 1 runs one attempt. Pupil ids must be unique.
    static Resultaat plan(const QList<Uur>& uren, const QList<Leerling>& leerlingen, int pogingen);

    static Oordeel oordeel(const QList<std::optional<qint64>>& graden, qint64 maximum);
    // 2 → 4, 3 → 3, 4 and 5 → 2; any other grade, or none, sets no limit.
    static std::optional<qint64> maximumVoorGraad(std::optional<qint64> graad);
    // The instrument as pupils are grouped by it: case and diacritics folded, "-" and "_" blanks,
    // "." removed, trimmed.
    static QString instrumentsleutel(const QString& instrument);

    static QString tekst(Reden reden);
    // The case name.
    static QString ruweWaarde(Reden reden);
    static std::optional<Reden> redenUit(const QString& ruw);

private:
    // The input as positions, prepared once per call.
    struct Opgave {
        // One pupil, prepared.
        struct Gegevens {
            bool vast = false;
            bool heeftGraad = false;
            qint64 graad = 0;   // 0 without one: those pupils share a grade class with grade 0
            int instrument = 0; // index of the instrument key
            bool heeftSleutels = false;
            bool heeftVoorkeur = false;
            std::vector<int> mogelijk;  // hour positions, ascending
            std::vector<char> voorkeur; // beside `mogelijk`
        };
        std::vector<qint64> maximum; // per hour
        std::vector<int> eerste;     // per hour, the position that owns its id
        std::vector<Gegevens> leerlingen;
        std::vector<int> vrij;
        std::vector<int> beginplaats; // -1: no hour
        std::vector<std::vector<int>> beginbezetting;
    };

    static constexpr int geenUur = -1;

    static Opgave maakOpgave(const QList<Uur>& uren, const QList<Leerling>& leerlingen);
    static qint64 uurkosten(const Opgave& opgave, int uur, std::span<const int> groep);
    static qint64 leerlingkosten(const Opgave& opgave, int leerling, int uur);
    static bool past(const Opgave& opgave, std::span<const int> groep, qint64 maximum);

    class Zoektocht;
};

// Inline: the planner asks it for every pupil of every group it weighs.
inline std::optional<qint64> Roosterplanner::maximumVoorGraad(std::optional<qint64> graad) {
    if (!graad)
        return std::nullopt;
    switch (*graad) {
    case 2:
        return 4;
    case 3:
        return 3;
    case 4:
    case 5:
        return 2;
    default:
        return std::nullopt;
    }
}

inline size_t qHash(const Roosterplanner::Uur& uur, size_t seed = 0) {
    return qHashMulti(seed, uur.id, uur.maximum);
}

inline size_t qHash(const Roosterplanner::Leerling& leerling, size_t seed = 0) {
    size_t h = qHashMulti(seed, leerling.id, leerling.graad.has_value(), leerling.graad.value_or(0),
                          leerling.instrument, leerling.uur.value_or(QString()), leerling.vast);
    for (auto it = leerling.mogelijk.cbegin(); it != leerling.mogelijk.cend(); ++it)
        h = qHashMulti(h, it.key(), it.value());
    return h;
}

inline size_t qHash(const Roosterplanner::Oordeel& oordeel, size_t seed = 0) {
    return qHashMulti(seed, oordeel.aantal, oordeel.maximum, oordeel.graadmaximum,
                      oordeel.eersteGraadGemengd);
}
