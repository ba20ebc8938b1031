#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class Getekendeknop;
class QWidget;

// Lets a bar give way when it is short of room, as a toolbar does: its buttons with a symbol show
// only that, and its notes step aside. The choice is made from what the bar needs in full form
// against its width, so a form that fits stays and one that does not never comes back half-way. The
// bar's least width is that of the short form, so the bar never widens its window.
class Krimpbalk : public QObject {
    Q_OBJECT

public:
    // Watches `balk`: its width is the room, its layout what it needs.
    explicit Krimpbalk(QWidget* balk);

    // A button of the bar that shows only its symbol while short of room.
    void voegKnopToe(Getekendeknop* knop);
    // A note of the bar that steps aside while short of room; nobody else hides or shows it.
    void voegWijkerToe(QWidget* wijker);
    // A part of the bar that may take less than it likes, but that keeps its full width before the
    // buttons give way.
    void voegVoorrangToe(QWidget* deel);

    bool kort() const { return m_kort; }

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    // Chooses the form for the present width and sets the bar's least width.
    void herzie();

    QWidget* m_balk;
    QList<QPointer<Getekendeknop>> m_knoppen;
    QList<QPointer<QWidget>> m_wijkers;
    QList<QPointer<QWidget>> m_voorrang;
    bool m_kort = false;
    bool m_herziet = false;
};
