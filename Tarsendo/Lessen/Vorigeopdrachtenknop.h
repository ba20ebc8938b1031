#pragma once

#include <QPointer>
#include <QWidget>

class Alleenkort;
class Ballon;
class Getekendeknop;
class Lesbladmodel;
class QAbstractButton;
class Vorigeopdrachten;

// The button that shows the assignments of the previous lesson with assignments in a popover below
// it, from which they can be taken over. Full: a capsule in the reminder banner; compact: a small
// link beside the assignments field.
class Vorigeopdrachtenknop : public QWidget {
    Q_OBJECT

public:
    Vorigeopdrachtenknop(Lesbladmodel& model, bool kort, QWidget* ouder = nullptr);

    bool kort() const { return m_kort; }
    // What the teacher clicks: the capsule, or the link of the compact form.
    QAbstractButton* knop() const;
    // The popover while it is open.
    Ballon* ballon() const;
    Vorigeopdrachten* inhoud() const;

    static const QString hulp;

private:
    void toon();
    void openBallon();

    Lesbladmodel& m_model;
    bool m_kort;
    Getekendeknop* m_knop;
    Alleenkort* m_alleenkort = nullptr;
    QPointer<Ballon> m_ballon;
    QPointer<Vorigeopdrachten> m_inhoud;
};
