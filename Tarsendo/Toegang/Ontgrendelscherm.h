#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class Codeinvoer;
class QAbstractButton;
class QLabel;
class Pilknop;
class Sessie;
class Slot;
class Voorkeuren;

// The lock screen over a window. The keypad form, on one window only, takes the four-digit unlock
// code from the keys or the keyboard; the notice form, on every other window, offers to bring the
// keypad there. Either form takes every click over the window, so nothing behind it is reached.
class Ontgrendelscherm : public QWidget {
    Q_OBJECT
public:
    Ontgrendelscherm(Sessie& sessie, Slot& slot, Voorkeuren& voorkeuren, bool klavier,
                     std::function<void()> klavierHierheen, QWidget* ouder = nullptr);

    bool klavier() const { return m_invoer != nullptr; }
    // Null in the notice form.
    Codeinvoer* invoer() const { return m_invoer; }
    QString fout() const;
    QWidget* stippen() const { return m_stippen; }
    QAbstractButton* wisknop() const { return m_wis; }
    Pilknop* afmeldknop() const { return m_afmelden; }
    Pilknop* hierheenknop() const { return m_hierheen; }

    void meldAfBevestigd();

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void mousePressEvent(QMouseEvent* gebeurtenis) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;
    // Tab never leaves the layer for the widgets it covers.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void bouwKlavier(const QString& naam);
    void bouwMelding();
    void toonInvoer();

    QPointer<Sessie> m_sessie;
    std::function<void()> m_klavierHierheen;
    Codeinvoer* m_invoer = nullptr;
    QWidget* m_stippen = nullptr;
    QLabel* m_fout = nullptr;
    QAbstractButton* m_wis = nullptr;
    Pilknop* m_afmelden = nullptr;
    Pilknop* m_hierheen = nullptr;
    QWidget* m_bevestiging = nullptr;
};
