#pragma once

#include "Kern/Bibliotheek/Bibliotheekinstellingen.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class Administratie;

// The state of the list editor of one managed library list: the rows as edited, the new name, the
// removal question, and "Bewaar", which hands the list with its renames to the store in one call.
// Nothing reaches the store before that.
class Lijstbeheermodel : public QObject {
    Q_OBJECT

public:
    struct Regel {
        QString id;                       // identity of the row
        std::optional<QString> origineel; // the name when the editor opened; none for a new row
        QString naam;                     // as edited
        bool operator==(const Regel&) const = default;
    };

    static inline const QString leegtekst =
        QStringLiteral("Deze lijst is leeg. Zet er hieronder een naam bij.");

    Lijstbeheermodel(Administratie& administratie, Bibliotheekinstellingen::Lijst welke,
                     QObject* ouder = nullptr);

    Bibliotheekinstellingen::Lijst welke() const { return m_welke; }
    QString titel() const;
    QString hulptekst() const;
    QString plaatshouder() const;
    // The noun with its article in the removal question: "de categorie", "het trefwoord".
    QString lidwoordEnWoord() const;

    // The stored list, then the names only works carry, each a row with a fresh id.
    void laad();
    const QList<Regel>& regels() const { return m_regels; }
    void zetNaam(int index, const QString& naam);

    // The works carrying the row's original name; the count shown ("—" for none) and its help text.
    qint64 aantal(const Regel& regel) const;
    QString aantaltekst(const Regel& regel) const;
    QString aantalhulp(const Regel& regel) const;

    const QString& nieuwe() const { return m_nieuwe; }
    void zetNieuwe(const QString& tekst);
    bool kanToevoegen() const;
    // A duplicate (by search form) empties the field without a row; a blank text changes nothing.
    void voegToe();

    // A new row goes at once; a stored one asks first.
    void haalWeg(int index);
    const std::optional<Verwijdering>& verwijdering() const { return m_verwijdering; }
    void zetVerwijdering(std::optional<Verwijdering> verwijdering);

    // Old name to the trimmed new one, for every stored row whose text changed (capitals count).
    QMap<QString, QString> hernoemingen() const;
    // Every row's name in row order, as typed.
    QStringList namen() const;
    void bewaar();

signals:
    void gewijzigd();
    // After the store took the list: what it was given.
    void bewaard(Bibliotheekinstellingen::Lijst lijst, const QStringList& namen,
                 const QMap<QString, QString>& hernoemingen);

private:
    Administratie& m_administratie;
    Bibliotheekinstellingen::Lijst m_welke;
    QList<Regel> m_regels;
    QString m_nieuwe;
    std::optional<Verwijdering> m_verwijdering;
};
