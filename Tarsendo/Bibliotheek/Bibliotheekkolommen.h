#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class Voorkeuren;

// The library table's columns and the teacher's layout of them: per column its visibility
// (automatic follows the column's default), its place and its width. Kept in the preferences as one
// JSON text; a damaged text reads as nothing, so the table falls back to the default.
class Bibliotheekkolommen {
public:
    enum class Zichtbaarheid { automatisch, zichtbaar, verborgen };

    struct Definitie {
        QString titel;
        QString id;
        QString sorteerveld; // the row field it sorts by; empty: not sortable
        int minimum = 0;
        int ideaal = 0; // the menu column's fixed width
        bool standaardVerborgen = false;
    };

    struct Kolom {
        QString id;
        Zichtbaarheid zichtbaarheid = Zichtbaarheid::automatisch;
        std::optional<int> breedte; // absent: the ideal width
        bool operator==(const Kolom&) const = default;
    };

    // An entry of the menu "Kolommen".
    struct Schakelaar {
        QString id;
        QString label;
    };

    static inline const QString voorkeursleutel = QStringLiteral("bibliotheekkolommen3");
    static inline const QString titelId = QStringLiteral("titel");
    static inline const QString meerId = QStringLiteral("meer");
    static constexpr int meerBreedte = 28;

    // The fourteen columns in table order.
    static const QList<Definitie>& definities();
    static const QSet<QString>& standaardVerborgenKolommen();
    // Every column but the title and the menu column, in table order.
    static const QList<Schakelaar>& schakelaars();

    // Every column automatic at its ideal width, in table order.
    static Bibliotheekkolommen standaard();
    // Unknown or repeated ids, wrong types or no JSON at all: nothing. Columns the text lacks come
    // last with their defaults.
    static std::optional<Bibliotheekkolommen> lees(const QString& tekst);
    // {"kolommen":[{"id":"titel","zichtbaarheid":"automatisch","volgorde":0,"breedte":230},…]}, the
    // width only when set.
    QString tekst() const;
    // The stored layout, or the default when there is none or it is damaged.
    static Bibliotheekkolommen uit(const Voorkeuren& voorkeuren);
    void bewaarIn(Voorkeuren& voorkeuren) const;

    const QList<Kolom>& kolommen() const { return m_kolommen; }
    QStringList volgorde() const;
    Zichtbaarheid zichtbaarheid(const QString& id) const;
    // The title and the menu column always show; automatic consults the default list.
    bool zichtbaar(const QString& id) const;
    int breedte(const QString& id) const;

    // What a toggle of "Kolommen" reads and writes: always an explicit visible or hidden. Ids
    // without a toggle are left alone.
    bool schakelaarAan(const QString& id) const { return zichtbaar(id); }
    void zetSchakelaar(const QString& id, bool aan);
    // Never below the column's minimum; the menu column keeps its fixed width.
    void zetBreedte(const QString& id, int breedte);
    // Ids missing from `volgorde` keep their place after the given ones; unknown ids are ignored.
    void zetVolgorde(const QStringList& volgorde);

    static const Definitie* definitie(const QString& id);

    bool operator==(const Bibliotheekkolommen&) const = default;

private:
    qsizetype plaats(const QString& id) const;

    QList<Kolom> m_kolommen;
};
