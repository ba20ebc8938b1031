#pragma once

#include "Kern/Materiaal/Materiaalstuk.h"

#include <QObject>
#include <QPointer>

class Administratie;

// What the material picker shows and which piece is marked: the pieces of one folder (or all) whose
// name or kind holds the search text, newest first as the store keeps them.
class MateriaalkiezerModel : public QObject {
    Q_OBJECT

public:
    struct Mapkeuze {
        QString id; // empty: every folder
        QString naam;
        bool operator==(const Mapkeuze&) const = default;
    };

    explicit MateriaalkiezerModel(Administratie& administratie, QObject* ouder = nullptr);

    // "Alle mappen", then the folders in name order, then "Zonder map" while some piece has none.
    QList<Mapkeuze> mapkeuzes() const;
    // The id of `zonderMap` picks the pieces without a folder.
    static constexpr QStringView zonderMap = u"-";
    QString map() const { return m_map; }
    void zetMap(const QString& id);
    QString zoektekst() const { return m_zoek; }
    void zetZoektekst(const QString& tekst);

    QList<Materiaalstuk> stukken() const;
    // The marked piece, only while it is still listed.
    std::optional<Materiaalstuk> gemarkeerd() const;
    void markeer(const QString& id);
    bool kanToevoegen() const { return gemarkeerd().has_value(); }
    // Empty when the teacher has no material at all, else when nothing matches.
    QString leegtekst() const;

signals:
    void gewijzigd();

private:
    QPointer<Administratie> m_administratie;
    QString m_map;
    QString m_zoek;
    QString m_gemarkeerd;
};
