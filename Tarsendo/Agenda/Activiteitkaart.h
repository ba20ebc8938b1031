#pragma once

#include "Tarsendo/Agenda/ActiviteitkaartModel.h"
#include "Tarsendo/Onderdelen/Ballon.h"

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>

class Administratie;
class Pilknop;
class QGridLayout;
class QMenu;

// One activity of the activities list as a card: date tile, title, caption, calendar line, state
// pills and the buttons of its family, a context menu, a double click and the reminder popover.
class Activiteitkaart : public QWidget {
    Q_OBJECT

public:
    using Actie = ActiviteitkaartModel::Actie;
    // The screen's actions; the popover and the lesson-free item are the card's own.
    using Handel = std::function<void(Actie)>;

    Activiteitkaart(Administratie& administratie, ActiviteitkaartModel model, Handel handel,
                    QWidget* ouder = nullptr);

    const ActiviteitkaartModel& model() const { return m_model; }
    // The button of that action, or null.
    Pilknop* knop(Actie actie) const;
    // The context menu as it would open now.
    QMenu* maakMenu(QWidget* ouder);
    void voer(Actie actie);
    Ballon* herinnering() const { return m_ballon; }
    // Whether the pills and buttons stand under the text, for want of room beside it.
    bool knoppenEronder() const { return m_eronder; }
    QSize minimumSizeHint() const override;
    // The highlight it had fades out over `duur`, easing out.
    void vervaag(std::chrono::milliseconds duur);
    qreal glans() const { return m_glans; }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;
    void mouseDoubleClickEvent(QMouseEvent* gebeurtenis) override;
    void contextMenuEvent(QContextMenuEvent* gebeurtenis) override;

private:
    void toonHerinnering();
    void legKnoppen(bool eronder);

    QPointer<Administratie> m_administratie;
    ActiviteitkaartModel m_model;
    Handel m_handel;
    QList<QPair<Actie, Pilknop*>> m_knoppen;
    QPointer<Ballon> m_ballon;
    bool m_erboven = false;
    bool m_eronder = false;
    qreal m_glans = 0; // what is left of a highlight that fades
    QGridLayout* m_rooster = nullptr;
    QWidget* m_knoprij = nullptr;
};
