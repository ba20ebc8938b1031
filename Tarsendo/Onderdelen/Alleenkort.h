#pragma once

#include <QWidget>

class QAbstractButton;
class Getekendeknop;

// Holds a button and, when `kort` is set, shows it as a compact text link instead: the same title
// and symbol in the link colour, caption size, digits of one width. Unset, the button shows exactly
// as it is. The link clicks the button and follows its enabled state and tooltip.
class Alleenkort : public QWidget {
    Q_OBJECT

public:
    Alleenkort(QAbstractButton* knop, bool kort, QWidget* ouder = nullptr);

    bool kort() const { return m_kort; }
    void zetKort(bool kort);

    QAbstractButton* knop() const { return m_knop; }
    // The link shown while `kort` holds.
    QAbstractButton* link() const;
    // Copies the button's title and symbol to the link again, after the owner changed them.
    void volg();

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    QAbstractButton* m_knop;
    Getekendeknop* m_link;
    bool m_kort;
};
