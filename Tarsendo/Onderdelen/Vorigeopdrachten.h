#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Les.h"

#include <QWidget>

#include <functional>

class Bladknop;
class Groeirolvlak;
class QLabel;
class Veldlabel;
class VorigeopdrachtenModel;

// The assignments of an earlier lesson with one button that takes them over into the lesson being
// written; 340 wide, the content of the previous-assignments popover. It closes and changes nothing
// itself.
class Vorigeopdrachten : public QWidget {
    Q_OBJECT

public:
    Vorigeopdrachten(const Les& vorige, bool alOvergenomen, std::function<void()> overnemen,
                     const Kalender& kalender = Kalender::vanHetSysteem(), QWidget* ouder = nullptr);
    ~Vorigeopdrachten() override;

    const VorigeopdrachtenModel& model() const { return *m_model; }
    Veldlabel* label() const { return m_label; }
    QLabel* opdrachten() const { return m_opdrachten; }
    Groeirolvlak* rolvlak() const { return m_rolvlak; }
    Bladknop* knop() const { return m_knop; }

    static constexpr int breedte = 340;
    static constexpr int hoogste = 320;

protected:
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    std::unique_ptr<VorigeopdrachtenModel> m_model;
    Veldlabel* m_label;
    QLabel* m_opdrachten;
    Groeirolvlak* m_rolvlak;
    Bladknop* m_knop;
};
