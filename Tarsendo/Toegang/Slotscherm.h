#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class Ontgrendelscherm;
class Sessie;
class Slot;
class Voorkeuren;

// The lock screen over every window of the application while the lock is closed: one opaque layer
// per window, which nothing behind it can be reached through.
class Slotscherm : public QObject {
    Q_OBJECT
public:
    explicit Slotscherm(Voorkeuren& voorkeuren, QObject* ouder = nullptr);

    // Does nothing while layers are up.
    void toon(Sessie& sessie, Slot& slot);
    void verberg();

    bool getoond() const { return !m_lagen.isEmpty(); }
    const QList<QPointer<Ontgrendelscherm>>& lagen() const { return m_lagen; }

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    Voorkeuren& m_voorkeuren;
    QList<QPointer<Ontgrendelscherm>> m_lagen;
    QPointer<Sessie> m_sessie;
    QPointer<Slot> m_slot;
};
