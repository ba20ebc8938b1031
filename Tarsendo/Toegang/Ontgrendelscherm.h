#pragma once

#include <QPointer>
#include <QWidget>

class Foutblok;
class QLabel;
class QLineEdit;
class Pilknop;
class Sessie;
class Slot;
class Voorkeuren;

// The lock screen over a window: the teacher types the four-digit unlock code; the right one opens
// the lock, the fifth wrong one in a row signs out.
class Ontgrendelscherm : public QWidget {
    Q_OBJECT
public:
    Ontgrendelscherm(Sessie& sessie, Slot& slot, Voorkeuren& voorkeuren, QWidget* ouder = nullptr);

    QLineEdit* codeveld() const { return m_code; }
    QString fout() const;
    Pilknop* afmeldknop() const { return m_afmelden; }

    // Checks the code once four digits are typed.
    void tik(const QString& code);
    void meldAfBevestigd();

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    QPointer<Sessie> m_sessie;
    QPointer<Slot> m_slot;
    Voorkeuren& m_voorkeuren;
    QLineEdit* m_code;
    QLabel* m_fout;
    Pilknop* m_afmelden;
    QWidget* m_bevestiging;
};
