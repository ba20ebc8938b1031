#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class Ontgrendelscherm;
class QWidget;
class Sessie;
class Slot;
class Voorkeuren;

// The lock screen over every window of the application while the lock is closed: one opaque layer
// per titled window and per dialog open on it, the keypad on one of them and a notice on the others.
// While it shows, no key, click, wheel, drag or context menu reaches a widget of the program but a
// layer's own, in whatever window (menu bars, tool windows and popups included), and no shortcut
// fires. Popups, menus and other floating windows close when it comes and when one opens under it.
class Slotscherm : public QObject {
    Q_OBJECT
public:
    static constexpr int pogingen = 10;     // retries while no window qualifies
    static constexpr int wachttijdMs = 200; // between two retries

    explicit Slotscherm(Voorkeuren& voorkeuren, QObject* ouder = nullptr);
    ~Slotscherm() override;

    // Whether a lock screen shows in this program now.
    static bool opSlot();
    // What opens by itself waits for the unlock: `doe` runs at once while no lock screen shows, else
    // on a later turn once the last one goes, and not at all when `context` is gone by then.
    static void naOntgrendeling(QObject* context, std::function<void()> doe);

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
    // Whether the widget is a layer or lies on one.
    static bool vanSlot(const QObject* object);
    // Stops input for any widget but a layer's own; true when it was stopped.
    bool houdTegen(QObject* object, QEvent* gebeurtenis);
    // A widget under a layer took the focus: the layer of its window takes it back.
    void houdFocus(QObject* object);
    bool draagtLaag(const QWidget* venster) const;
    void sluitZwevend(QWidget* venster);
    void afgelopen();

    Voorkeuren& m_voorkeuren;
    bool m_getoond = false;
    bool m_herbouwGepland = false;
    QList<QPointer<Ontgrendelscherm>> m_lagen;
    QPointer<Sessie> m_sessie;
    QPointer<Slot> m_slot;
    QPointer<QWidget> m_laatstActief;
};
