#pragma once

#include "Tarsendo/Leerlingen/LeerlingactiesModel.h"
#include "Tarsendo/Leerlingen/Leerlingvraag.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class Administratie;
class QWidget;

// What a host of pupil actions applies once: it holds the host's pending action and pending deletion,
// shows the matching confirmation or sheet over the host, carries the answer out in the store and
// hands one short notice to `melding`. The host only sets what is pending.
class Leerlingacties : public QObject {
    Q_OBJECT

public:
    // `melding` and `klaar` act on `ontvanger` (the host by default): once it is gone, a notice of an
    // enrolment that was still running is dropped instead of reaching a dead object.
    Leerlingacties(Administratie& administratie, QWidget* host, std::function<void()> klaar,
                   std::function<void(const QString&)> melding, QObject* ontvanger = nullptr);
    ~Leerlingacties() override;

    Administratie& administratie() const { return m_model->administratie(); }
    LeerlingactiesModel& model() const { return *m_model; }
    // The host's actions, also for the context menu that acts on this host's behalf.
    void klaar() const;
    void meld(const QString& tekst) const;

    // Sets the pending action (a dialog or sheet follows) or the pending deletion.
    void vraag(Leerlingvraag vraag);
    void verwijder(Verwijdering verwijdering);

    const std::optional<Leerlingvraag>& openVraag() const { return m_model->openVraag(); }
    const std::optional<Verwijdering>& openVerwijdering() const { return m_model->openVerwijdering(); }

    // What is shown over the host now, if anything.
    QMessageBox* vraagvenster() const { return m_venster; }
    Verwijderingsvraag* verwijderingsvraag() const { return m_verwijderingsvraag; }
    QDialog* blad() const { return m_blad; }

signals:
    void gewijzigd();

private:
    void toon();
    void sluitGetoond();
    void toonVraagvenster();

    QWidget* m_host;
    LeerlingactiesModel* m_model;
    Verwijderingsvraag* m_verwijderingsvraag;
    QPointer<QMessageBox> m_venster;
    QPointer<QDialog> m_blad;
    // What is on screen, told apart by kind and by the id of what is pending.
    QString m_getoond;
};
