#pragma once

#include "Tarsendo/Ouderportaal/BerichtenModel.h"

#include <QWidget>

class Ouderberichtrij;
class Pilknop;
class QVBoxLayout;
class Verwijderingsvraag;

// "Berichten": what pupils and families wrote through the parent portal, the unread card above the
// read one, with "Alles gelezen" and "Verwijder alle gelezen…". Showing it clears the window's
// new-message notice.
class Berichten : public QWidget {
    Q_OBJECT

public:
    explicit Berichten(Administratie& administratie, QWidget* ouder = nullptr);

    BerichtenModel& model() const { return *m_model; }
    Verwijderingsvraag* vraag() const { return m_vraag; }
    // The rows in the order shown.
    QList<Ouderberichtrij*> rijen() const;

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void vraagWerkBij();
    void werkBij();
    QWidget* kaart(const QString& titel, const QString& symbool, const QList<Ouderbericht>& berichten,
                   Pilknop* knop);

    BerichtenModel* m_model;
    Verwijderingsvraag* m_vraag;
    QVBoxLayout* m_kaarten;
    bool m_gepland = false;
};
