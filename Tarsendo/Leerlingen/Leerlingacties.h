#pragma once

#include "Tarsendo/Leerlingen/Leerlingvraag.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QObject>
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
    Leerlingacties(Administratie& administratie, QWidget* host, std::function<void()> klaar,
                   std::function<void(const QString&)> melding);
    ~Leerlingacties() override;

    Administratie& administratie() const { return *m_administratie; }
    // The host's actions, also for the context menu that acts on this host's behalf.
    void klaar() const;
    void meld(const QString& tekst) const;

    // Sets the pending action (a dialog or sheet follows) or the pending deletion.
    void vraag(Leerlingvraag vraag);
    void verwijder(Verwijdering verwijdering);

    const std::optional<Leerlingvraag>& openVraag() const { return m_vraag; }
    const std::optional<Verwijdering>& openVerwijdering() const { return m_verwijdering; }

signals:
    void gewijzigd();

private:
    Administratie* m_administratie;
    QWidget* m_host;
    std::function<void()> m_klaar;
    std::function<void(const QString&)> m_melding;
    std::optional<Leerlingvraag> m_vraag;
    std::optional<Verwijdering> m_verwijdering;
};
