#pragma once

#include <QCborValue>
#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

// A grade and a year within it, such as 3.2; grade 5, the specialisation grade, is written S (S.1).
struct Leerjaar {
    qint64 graad = 1;
    qint64 jaar = 1;

    // "S" for 5, otherwise the number.
    static QString graadtekst(qint64 graad);
    // "3.2", "S.1", "4.10".
    QString tekst() const;
    // The text form followed by "V" for an adult pupil.
    QString tekstMetV(bool volwassene) const;
    bool isSpecialisatie() const { return graad == 5; }

    // The study year a text names: white space (not line breaks) trimmed at both ends, split at the
    // points with empty pieces dropped, exactly two pieces, a year of at least 1 and a grade above 0
    // or "S"/"s". Anything else, "3.2V" included, gives nothing.
    static std::optional<Leerjaar> uitTekst(QStringView tekst);

    // Stored as its text form.
    QCborValue naarWaarde() const { return QCborValue(tekst()); }
    // Throws DecodeerFout::ongeldigLeerjaar with the text as read when it names no study year, and
    // Leesfout when the value is not a text.
    static Leerjaar uitWaarde(const QCborValue& waarde);

    auto operator<=>(const Leerjaar&) const = default;
};

inline size_t qHash(const Leerjaar& leerjaar, size_t seed = 0) {
    return qHashMulti(seed, leerjaar.graad, leerjaar.jaar);
}
