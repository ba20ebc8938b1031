#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The pupils table's column layout: the columns in the order shown, each with its visibility and
// width, by column id. Kept in the preferences as one JSON text; a text that is no layout of these
// columns reads as nothing, so the table falls back to the default.
class Kolomindeling {
public:
    struct Kolom {
        QString id;
        bool zichtbaar = true;
        int breedte = 0;
        bool operator==(const Kolom&) const = default;
    };

    // Every column visible at its ideal width, in the table's own order.
    static Kolomindeling standaard();
    // Unknown or repeated ids, wrong types or no JSON at all: nothing. Columns the text lacks come
    // last with their defaults; "naam" always shows and no width falls below its column's minimum.
    static std::optional<Kolomindeling> lees(const QString& tekst);
    // Compact UTF-8 JSON: {"kolommen":[{"id":"naam","zichtbaar":true,"breedte":190},…]}.
    QString tekst() const;

    const QList<Kolom>& kolommen() const { return m_kolommen; }
    QStringList volgorde() const;
    bool zichtbaar(const QString& id) const;
    int breedte(const QString& id) const;

    // "naam" cannot be hidden.
    void zetZichtbaar(const QString& id, bool zichtbaar);
    // Never below the column's minimum.
    void zetBreedte(const QString& id, int breedte);
    // Ids missing from `volgorde` keep their place after the given ones; unknown ids are ignored.
    void zetVolgorde(const QStringList& volgorde);

    static int minimum(const QString& id);

    bool operator==(const Kolomindeling&) const = default;

private:
    qsizetype plaats(const QString& id) const;

    QList<Kolom> m_kolommen;
};
