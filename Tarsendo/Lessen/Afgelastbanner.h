#pragma once

#include "Kern/Lessen/Les.h"

#include <QList>
#include <QWidget>

#include <functional>

class Lesbladmodel;
class Menuknop;
class Pilknop;
class QLabel;

// The orange banner at the top of a lesson that did not take place: why not, a menu to change the
// reason, and the way back. Shown only while the lesson is cancelled.
class Afgelastbanner : public QWidget {
    Q_OBJECT

public:
    // What the banner reads and does; a sheet of either kind gives its own.
    struct Bron {
        std::function<bool()> afgelast;
        std::function<QString()> omschrijving;
        std::function<void(Les::Afgelasting::Reden)> kiesReden;
        std::function<void()> gingTochDoor;
        // The reasons its menu offers, in order.
        QList<Les::Afgelasting::Reden> redenen;
    };

    // The caller calls `toon` whenever what the source gives may have changed.
    explicit Afgelastbanner(Bron bron, QWidget* ouder = nullptr);
    explicit Afgelastbanner(Lesbladmodel& model, QWidget* ouder = nullptr);

    void toon();

    // The borderless menu titled with the current reason.
    Menuknop* redenmenu() const { return m_menu; }
    Pilknop* tochDoorKnop() const { return m_tochDoor; }

signals:
    // "Andere reden…" in the menu.
    void andereRedenGevraagd();

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* gebeurtenis) override;

private:
    Bron m_bron;
    QLabel* m_symbool;
    Menuknop* m_menu;
    Pilknop* m_tochDoor;
};
