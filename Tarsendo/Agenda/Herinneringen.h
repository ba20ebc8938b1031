#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Klok.h"
#include "Tarsendo/Agenda/HerinneringenModel.h"

#include <QWidget>

class Administratie;
class QVBoxLayout;

// The banner of reminders of coming activities above a day's lessons: a card per reminder due today,
// with a bell, the title and when it is. A click on the card shows the activity; the cross dismisses
// it. Without a reminder it is hidden and takes no room.
class Herinneringen : public QWidget {
    Q_OBJECT

public:
    explicit Herinneringen(Administratie& administratie, const Klok& klok = Klok::systeem(),
                           Kalender kalender = Kalender::vanHetSysteem(), QWidget* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }
    HerinneringenModel& model() const { return *m_model; }

    // What a click on a card leads to: the main window's activities, with that one singled out.
    void zetNaarActiviteiten(HerinneringenModel::NaarActiviteiten naar);

private:
    void werkBij();
    QWidget* kaart(const HerinneringenModel::Kaart& kaart);
    void verdwijn(QWidget* kaart, const QString& id);

    Administratie& m_administratie;
    HerinneringenModel* m_model;
    QVBoxLayout* m_kaarten;
};
