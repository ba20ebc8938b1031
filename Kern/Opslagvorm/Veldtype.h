#pragma once

#include <QCborValue>
#include <QString>

// What kind of value a characteristic holds. A stored text the application does not know is kept
// as `anders` with that text and written back unchanged.
struct Veldtype {
    enum class Soort { tekst, jaNee, keuze, getal, percentage, datum, datumbereik, namen, anders };

    Soort soort = Soort::tekst;
    QString andersTekst; // only for `anders`

    static Veldtype anders(const QString& tekst) { return Veldtype{Soort::anders, tekst}; }

    // The stored text: "tekst", "jaNee", …, or the carried text of `anders`.
    QString tekst() const;
    // The plain case whose text matches exactly, else `anders` with the text (the empty one too).
    static Veldtype uitTekst(const QString& tekst);

    QCborValue naarWaarde() const { return QCborValue(tekst()); }
    // Throws Leesfout when the value is not a text.
    static Veldtype uitWaarde(const QCborValue& waarde);

    bool operator==(const Veldtype&) const = default;
};
