#pragma once

#include "Tarsendo/Agenda/ActiviteitkaartModel.h"
#include "Tarsendo/Onderdelen/Ballon.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <chrono>
#include <functional>

class Administratie;
class Pilknop;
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
    bool hasHeightForWidth() const override;
    int heightForWidth(int breedte) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The highlight it had fades out over `duur`, easing out.
    void vervaag(std::chrono::milliseconds duur);
    qreal glans() const { return m_glans; }

protected:
    bool event(QEvent* gebeurtenis) override;
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;
    void mouseDoubleClickEvent(QMouseEvent* gebeurtenis) override;
    void contextMenuEvent(QContextMenuEvent* gebeurtenis) override;

private:
    // Where the text and the pills go at a width, and the height that takes.
    struct Schikking {
        bool eronder = false;
        QRect tekst;
        QRect knoppen;
        int hoogte = 0;
    };
    Schikking schikking(int breedte) const;
    Schikking schikking(int breedte, bool eronder) const;
    void schik();
    void toonHerinnering();

    QPointer<Administratie> m_administratie;
    ActiviteitkaartModel m_model;
    Handel m_handel;
    QList<QPair<Actie, Pilknop*>> m_knoppen;
    QPointer<Ballon> m_ballon;
    bool m_erboven = false;
    bool m_eronder = false;
    qreal m_glans = 0; // what is left of a highlight that fades
    QWidget* m_tegel = nullptr;
    QWidget* m_tekst = nullptr;
    QWidget* m_knoprij = nullptr;
};
