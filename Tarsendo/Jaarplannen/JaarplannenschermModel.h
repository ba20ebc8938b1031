#pragma once

#include "Kern/Leerlingen/Inschrijving.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class Administratie;
class Voorkeuren;

// The year-plans area of the main window: the plan of the enrolment picked last, else of the first
// one on offer, or a short text when the school year has none. Only a pick writes the preference.
class JaarplannenschermModel : public QObject {
    Q_OBJECT

public:
    static inline const QString sleutel = QStringLiteral("jaarplannen.laatste");

    JaarplannenschermModel(Administratie& administratie, Voorkeuren& voorkeuren, QObject* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }
    // The enrolment picked last; empty before the first pick.
    QString laatste() const;
    // The enrolment whose plan is shown; none when nothing is on offer.
    std::optional<Inschrijving> getoond() const;
    // "Nog geen leerling met een vak in 2024–2025."
    QString leegtekst() const;
    // The picker's action.
    void kies(const QString& inschrijvingId);

signals:
    void gewijzigd();

private:
    Administratie& m_administratie;
    Voorkeuren& m_voorkeuren;
};
