#pragma once

#include "Kern/Hulp/Stappenplanvoorkeuren.h"
#include "Tarsendo/Hoofdscherm/Startacties.h"

#include <QAbstractButton>
#include <QPointer>

class Administratie;
class Focusring;
class QLabel;
class QProgressBar;
class Stappenplan;
class Voorkeuren;
class Wekker;

// The card "Aan de slag" at the foot of the sidebar: how many of the first steps are done and which
// comes next. A click opens the step plan beside it; it opens by itself for a teacher who has not
// started, never over the lock screen. The teacher's choices are kept under keys of the teacher the
// store had when it was made.
class Stappenplankaart : public QAbstractButton {
    Q_OBJECT

public:
    Stappenplankaart(Administratie& administratie, Startacties acties, Voorkeuren& voorkeuren, Wekker& wekker,
                     QWidget* ouder = nullptr);

    // Whether the card belongs in the sidebar now; the same for the store's teacher straight from the
    // preferences, for the sidebar's tip.
    bool zichtbaar() const;
    static bool zichtbaar(const Administratie& administratie, Voorkeuren& voorkeuren);

    // "3 van 7" and "Volgende: …" / "Alles gedaan".
    QString teltekst() const;
    QString volgendetekst() const;

    void open();
    void sluit();
    bool isOpen() const;
    // It was to open by itself while the program was locked, and does once the lock is lifted.
    bool wachtOpSlot() const { return m_wachtOpSlot; }
    // The popover, once it has opened.
    Stappenplan* plan() const;
    Stappenplanvoorkeuren& voorkeuren() { return m_voorkeuren; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breedte) const override;

signals:
    // The card came or went: the sidebar's tip and room follow.
    void zichtbaarheidGewijzigd();

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void werkBij();
    // By itself, a little after it came in sight.
    void openStraks();

    QPointer<Administratie> m_administratie;
    Startacties m_acties;
    Stappenplanvoorkeuren m_voorkeuren;
    Wekker& m_wekker;
    QLabel* m_tel;
    QProgressBar* m_balk;
    QLabel* m_volgende;
    QPointer<Stappenplan> m_plan;
    Focusring* m_focusring;
    bool m_zichtbaar = false;
    bool m_wachtOpSlot = false;
};
