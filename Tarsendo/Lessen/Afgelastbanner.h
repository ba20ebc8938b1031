#pragma once

#include <QWidget>

class Lesbladmodel;
class Menuknop;
class Pilknop;
class QLabel;

// The orange banner at the top of a lesson that did not take place: why not, a menu to change the
// reason, and the way back. Shown only while the lesson is cancelled.
class Afgelastbanner : public QWidget {
    Q_OBJECT

public:
    explicit Afgelastbanner(Lesbladmodel& model, QWidget* ouder = nullptr);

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
    void toon();

    Lesbladmodel& m_model;
    QLabel* m_symbool;
    Menuknop* m_menu;
    Pilknop* m_tochDoor;
};
