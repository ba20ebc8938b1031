#pragma once

#include "Kern/Academies/Academie.h"
#include "Kern/Basis/Uitvoerbestand.h"
#include "Kern/Leerlingen/Leerling.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class Administratie;

// The sheet "Leerlingen exporteren": the pupils of one academy as the CSV file the pupil import reads back.
class LeerlingenexportModel : public QObject {
    Q_OBJECT

public:
    enum class Selectie { ingeschreven, allemaal };
    using Archiefhaler = std::function<QCoro::Task<QList<Leerling>>()>;

    // `archiefhaler` stands in for the repository's archived pupils in tests.
    explicit LeerlingenexportModel(Administratie& administratie, Archiefhaler archiefhaler = {},
                                   QObject* ouder = nullptr);

    const Administratie& administratie() const { return m_administratie; }
    // On every appearance: the academy in view, else the first, when the current choice is not valid.
    void kiesStandaardAcademie();
    const QString& academieId() const { return m_academieId; }
    void zetAcademieId(const QString& academieId);
    Selectie selectie() const { return m_selectie; }
    void zetSelectie(Selectie selectie);
    // "Ingeschreven voor " + the label of the year in view.
    QString ingeschrevenTekst() const;

    // The academy's pupils in the store's order; with `ingeschreven` only those enrolled in the year in view.
    QList<Leerling> meegaand() const;
    QString telzin() const;
    // "leerlingen-" + the abbreviation in lower case ("export" without academy) + "-" + the short year label.
    QString bestandsnaam() const;

    // Builds the CSV; with `allemaal` the archived pupils are fetched first, so that the file is complete.
    void exporteer();
    bool bezig() const { return m_bezig; }
    const std::optional<Uitvoerbestand>& bestand() const { return m_bestand; }
    void bewaar(const std::optional<QString>& pad);
    // The message of the alert "Dat lukte niet".
    const std::optional<QString>& melding() const { return m_melding; }
    void wisMelding();

    static inline const QString archieffout = QStringLiteral(
        "De gearchiveerde leerlingen konden niet opgehaald worden. Kijk de verbinding na en probeer "
        "opnieuw.");

signals:
    void gewijzigd();
    void bewaard();

private:
    QList<Leerling> meegaandUit(const QList<Leerling>& leerlingen) const;
    QCoro::Task<> haalEnMaak();
    void maak(const QList<Leerling>& leerlingen);

    Administratie& m_administratie;
    Archiefhaler m_archiefhaler;
    QString m_academieId;
    Selectie m_selectie = Selectie::ingeschreven;
    bool m_bezig = false;
    std::optional<Uitvoerbestand> m_bestand;
    std::optional<QString> m_melding;
};
