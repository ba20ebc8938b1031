#pragma once

#include "Tarsendo/Onderdelen/Getekendeknop.h"

#include <functional>

class Keuzelijst;

// A toolbar button in a translucent glass look that opens a small menu of actions. An entry added
// with `voegToe` closes the menu first and acts just after, on a later turn of the event loop; one
// added with `voegDirectToe` acts at once and leaves the menu open.
class Glasmenu : public Getekendeknop {
    Q_OBJECT

public:
    Glasmenu(const QString& titel, const QString& symbool, bool alleenSymbool, QWidget* ouder = nullptr);

    // Closes the menu and runs the action once, after the current event.
    void kies(std::function<void()> actie);
    QAction* voegToe(const QString& titel, const QString& symbool, std::function<void()> actie);
    QAction* voegDirectToe(const QString& titel, const QString& symbool, std::function<void()> actie);

    Keuzelijst* menu() const { return m_menu; }
    bool isOpen() const;
    void open();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QAction* maakKeuze(const QString& titel, const QString& symbool);

    bool m_alleenSymbool;
    Keuzelijst* m_menu;
};
