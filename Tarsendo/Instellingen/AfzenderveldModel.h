#pragma once

#include "Kern/Academies/Academie.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class Administratie;

// The sender card of one academy: the name and reply address as typed, the line that explains them,
// and when they are saved into the academy.
class AfzenderveldModel : public QObject {
    Q_OBJECT

public:
    struct Uitleg {
        enum class Soort { nietsIngesteld, adres, geenAdres };
        Soort soort;
        QString tekst;
    };

    static inline const QString voorbeeldadres = QStringLiteral("naam@academie.be");

    AfzenderveldModel(Administratie& administratie, Academie academie, QObject* ouder = nullptr);

    // The academy as the page last passed it; what is typed stays.
    void zetAcademie(const Academie& academie);
    const Academie& academie() const { return m_academie; }

    const QString& naam() const { return m_naam; }
    const QString& adres() const { return m_adres; }
    void zetNaam(const QString& naam);
    void zetAdres(const QString& adres);

    // The academy's name, and the teacher's address or an example one.
    QString naamPlaatshouder() const { return m_academie.naam; }
    QString adresPlaatshouder() const;
    // Follows the address as typed, not the stored one.
    Uitleg uitleg() const;

    // On Return and at every move of the focus; saves only a sender that differs from the stored one.
    void bewaar();

    // The sender as it would be stored: none when both texts are blank. Sender name and address go
    // into mail headers, so a line break or other control character never reaches them.
    static std::optional<Academie::Afzender> afzenderVan(const QString& naam, const QString& adres);
    static QString schoon(const QString& tekst);

signals:
    void gewijzigd();

private:
    QPointer<Administratie> m_administratie;
    Academie m_academie;
    QString m_naam;
    QString m_adres;
};
