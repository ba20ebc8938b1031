#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class Ontgrendelscherm;
class QWidget;
class Sessie;
class Slot;
class Voorkeuren;

// The lock screen over every window of the application while the lock is closed: one opaque layer
// per titled window and per dialog open on it, the keypad on one of them and a notice on the others.
// Nothing behind a layer is reached: it takes the clicks and the focus, and no shortcut fires.
class Slotscherm : public QObject {
    Q_OBJECT
public:
    static constexpr int pogingen = 10;     // retries while no window qualifies
    static constexpr int wachttijdMs = 200; // between two retries

    explicit Slotscherm(Voorkeuren& voorkeuren, QObject* ouder = nullptr);

    // Does nothing while shown.
    void toon(Sessie& sessie, Slot& slot);
    void verberg();
    // Moves the keypad to the window (or the deepest dialog open on it).
    void haalKlavier(QWidget* venster);

    bool getoond() const { return m_getoond; }
    // In the order placed: each window, then the dialogs open on it.
    const QList<QPointer<Ontgrendelscherm>>& lagen() const { return m_lagen; }
    Ontgrendelscherm* klavierlaag() const;

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void bouwLagen(QWidget* voorkeur);
    void ruimLagenOp();
    void herbouwStraks();
    void probeerOpnieuw(int over);

    Voorkeuren& m_voorkeuren;
    bool m_getoond = false;
    bool m_herbouwGepland = false;
    QList<QPointer<Ontgrendelscherm>> m_lagen;
    QPointer<Sessie> m_sessie;
    QPointer<Slot> m_slot;
    QPointer<QWidget> m_laatstActief;
};
