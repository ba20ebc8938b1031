#pragma once

#include "Kern/Academies/Academie.h"
#include "Kern/Academies/Schooljaar.h"
#include "Kern/Basis/Uitvoerbestand.h"
#include "Kern/Lessen/Lessenbron.h"
#include "Kern/Lessen/Lessenexport.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <utility>

class Administratie;

// The sheet "Lessen exporteren": a school year (or all), an optional period and an academy; the lessons
// are always fetched before the CSV is handed to the save panel.
class LessenexportbladModel : public QObject {
    Q_OBJECT

public:
    using Haler = std::function<QCoro::Task<Lessenbron>(std::optional<Schooljaar>)>;

    using Jarenvraag = std::function<QCoro::Task<QList<std::pair<Schooljaar, qint64>>>()>;

    static inline const QString ophaalfout =
        QStringLiteral("De lessen konden niet opgehaald worden. Kijk de verbinding na en probeer opnieuw.");

    // `haler` and `jarenvraag` stand in for `Lessenbron::haal` and the store's enrolments per year in tests.
    explicit LessenexportbladModel(Administratie& administratie, Haler haler = {}, Jarenvraag jarenvraag = {},
                                   QObject* ouder = nullptr);

    // On every appearance; only the first asks for the years with enrolments.
    void verschijn();
    // The years with enrolments plus the year in view, newest first; "all years" is none.
    const QList<Schooljaar>& jaren() const { return m_jaren; }
    const std::optional<Schooljaar>& jaar() const { return m_jaar; }
    // Resets both days to the bounds of the chosen year.
    void zetJaar(const std::optional<Schooljaar>& jaar);
    const QDateTime& van() const { return m_van; }
    void zetVan(const QDateTime& van);
    const QDateTime& tot() const { return m_tot; }
    void zetTot(const QDateTime& tot);
    // The period fields only make sense within one year.
    bool toontPeriode() const { return m_jaar.has_value(); }

    QList<Academie> academies() const;
    // "Alle academies" is offered only with two or more academies.
    bool toontAlleAcademies() const { return academies().size() >= 2; }
    // None: all academies.
    const std::optional<QString>& academieId() const { return m_academieId; }
    void zetAcademieId(const std::optional<QString>& academieId);

    std::optional<Lessenexport::Periode> periode() const;
    QString telzin() const;
    // False only for a zero count of the year in view, and while an export runs.
    bool kanExporteren() const;
    bool bezig() const { return m_bezig; }

    // Fetches the lessons and hands the CSV to the save panel; a second call while busy does nothing.
    void exporteer();
    // Closing the sheet during the fetch: its result is dropped and no panel follows.
    void annuleer();
    const std::optional<Uitvoerbestand>& bestand() const { return m_bestand; }
    const QString& bestandsnaam() const { return m_bestandsnaam; }
    // Writes where the save panel chose, nowhere when it was cancelled; a failed write is said.
    void bewaar(const std::optional<QString>& pad);
    // The message of the alert "Dat lukte niet".
    const std::optional<QString>& melding() const { return m_melding; }
    void wisMelding();

signals:
    void gewijzigd();
    // The file was written: the sheet closes.
    void bewaard();

private:
    QCoro::Task<> haalEnMaak();
    QCoro::Task<> vraagJaren();

    Administratie& m_administratie;
    Haler m_haler;
    Jarenvraag m_jarenvraag;
    bool m_verschenen = false;
    QList<Schooljaar> m_jaren;
    std::optional<Schooljaar> m_jaar;
    QDateTime m_van;
    QDateTime m_tot;
    std::optional<QString> m_academieId;
    bool m_bezig = false;
    quint64 m_ronde = 0;
    std::optional<Uitvoerbestand> m_bestand;
    QString m_bestandsnaam;
    std::optional<QString> m_melding;
};
