#pragma once

#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesuur.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

class Administratie;
class Werkplek;

// The year-plan window of one request the workspace keeps under the window's id: valid only while
// the workspace's active store is that request's store. Without a valid request the window closes.
class JaarplanvensterModel : public QObject {
    Q_OBJECT

public:
    static constexpr QSize kleinste{960, 560};
    static constexpr QSize beginmaat{1240, 860};

    JaarplanvensterModel(Werkplek& werkplek, std::optional<QString> id, QObject* ouder = nullptr);

    const std::optional<QString>& id() const { return m_id; }
    // The request's store while the request counts; none otherwise.
    std::shared_ptr<Administratie> administratie() const;
    bool heeftVraag() const { return administratie() != nullptr; }
    // A group's hour; none for a pupil's plan.
    std::optional<Lesuur> groep() const;
    // The enrolment whose sheet is shown: the one picked while its store knows it, else the request's
    // own; for a group the hour's group enrolment.
    std::optional<Inschrijving> inschrijving() const;
    const std::optional<QString>& getoond() const { return m_getoond; }
    // The picker's action.
    void kies(const QString& inschrijvingId);
    // "Jaarplannen — 2024–2025": the request's school year, whatever is picked.
    QString titel() const;
    // The window went: the workspace forgets its request.
    void gesloten();

signals:
    void gewijzigd();
    // The request is gone or no longer counts.
    void sluit();

private:
    void volgVraag();

    Werkplek& m_werkplek;
    std::optional<QString> m_id;
    std::optional<QString> m_getoond;
    QMetaObject::Connection m_storeverbinding;
};
