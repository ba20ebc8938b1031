#pragma once

#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Voetbalk.h"

#include <functional>

class QLabel;

// The round help button at the end of a bar; hidden while the screen offers no help.
class Balkvraagteken : public Getekendeknop {
    Q_OBJECT

public:
    explicit Balkvraagteken(QWidget* ouder = nullptr);

    // The screen's help action; an empty one hides the button.
    void zetHulp(std::function<void()> hulp);
    bool heeftHulp() const { return bool(m_hulp); }

    QSize sizeHint() const override { return {26, 26}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<void()> m_hulp;
};

// The bottom bar of the main window's columns: the screen's own controls, the note that changes are
// saved by themselves, and the help button.
class Lesmomentbalk : public Voetbalk {
    Q_OBJECT

public:
    explicit Lesmomentbalk(QWidget* links, bool bewaartVanzelf, QWidget* ouder = nullptr);

    // A control after the note, before the help button.
    void voegRechtsToe(QWidget* knop);
    Balkvraagteken* vraagteken() const { return m_vraagteken; }
    QLabel* notitie() const { return m_notitie; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLabel* m_notitie = nullptr;
    Balkvraagteken* m_vraagteken;
};
