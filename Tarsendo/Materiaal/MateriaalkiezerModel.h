#pragma once

#include "Kern/Materiaal/Materiaalstuk.h"

#include <QObject>
#include <QPointer>
#include <QSize>

#include <optional>

class Administratie;

// What the material picker shows: the pieces of one folder (or all) whose name holds the search, newest
// first as the store keeps them, and the choice among them. The choice is the highlighted piece while
// it is listed, else the first one listed, so "Voeg toe" always has something to add while the list
// has a row.
class MateriaalkiezerModel : public QObject {
    Q_OBJECT

public:
    static constexpr QStringView geenMateriaal =
        u"Je hebt nog geen eigen materiaal. Je vindt het onder Bibliotheek in de zijbalk.";
    static constexpr QStringView nietsGevonden = u"Niets gevonden.";
    static constexpr QStringView hinttekst = u"Wat je toevoegt, is een kopie voor deze les: een tekening kun "
                                             u"je daar nog aanpassen, het origineel in "
                                             u"Eigen materiaal blijft zoals het is.";
    static constexpr QStringView hintsleutel = u"materiaal.kopie";

    struct Mapkeuze {
        // Nothing: all material; the empty text: the pieces without a folder; else a folder's id.
        std::optional<QString> map;
        QString naam;
        bool operator==(const Mapkeuze&) const = default;
    };

    explicit MateriaalkiezerModel(Administratie& administratie, QObject* ouder = nullptr);

    Administratie* administratie() const;

    // "Alles", "Zonder map", then the folders by name; empty while the store has no folder, and then
    // there is no folder menu at all.
    QList<Mapkeuze> mapkeuzes() const;
    const std::optional<QString>& map() const { return m_map; }
    void zetMap(const std::optional<QString>& map);
    const QString& zoek() const { return m_zoek; }
    void zetZoek(const QString& zoek);

    QList<Materiaalstuk> lijst() const;
    const std::optional<QString>& aangeduid() const { return m_aangeduid; }
    void duidAan(const QString& id);
    std::optional<Materiaalstuk> keuze() const;
    bool kanToevoegen() const { return keuze().has_value(); }
    // Whether the row at `plaats` of `lijst` draws no separator: the first row, the chosen one and the
    // one below it, so the highlight never touches a line.
    bool eerste(int plaats) const;
    // Moves the highlight one piece down (+1) or up (−1), held at both ends; false (the key passes on)
    // when nothing is listed.
    bool verschuif(int stap);

    // Null while something is listed.
    std::optional<QString> leegtekst() const;
    // The kind and the creation day, as the row and the preview show them.
    static QString ondertitel(const Materiaalstuk& stuk);
    // The sheet's size for the room its window leaves (nothing without a window).
    static QSize maat(std::optional<int> beschikbareBreedte, std::optional<int> beschikbareHoogte);

signals:
    void gewijzigd();
    // Only when the teacher moved the highlight: the list follows it, a filter change does not.
    void aangeduidGewijzigd(const QString& id);

private:
    QPointer<Administratie> m_administratie;
    std::optional<QString> m_map;
    QString m_zoek;
    std::optional<QString> m_aangeduid;
};
