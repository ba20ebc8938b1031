#pragma once

#include <QWidget>

class Getekendeknop;
class Lesbladmodel;
class QLabel;
class Vorigeopdrachtenknop;

// The banner with what the previous lesson asked not to forget, and beside it the assignments of
// the previous lesson with assignments. It can be closed for this lesson only.
class Herinneringsbanner : public QWidget {
    Q_OBJECT

public:
    explicit Herinneringsbanner(Lesbladmodel& model, QWidget* ouder = nullptr);

    QLabel* kop() const { return m_kop; }
    QLabel* tekst() const { return m_tekst; }
    // The full previous-assignments button (hidden when not offered).
    Vorigeopdrachtenknop* opdrachtenknop() const { return m_opdrachtenknop; }
    Getekendeknop* sluitknop() const { return m_sluit; }

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* gebeurtenis) override;

private:
    void toon();

    Lesbladmodel& m_model;
    QLabel* m_symbool;
    QLabel* m_kop;
    QLabel* m_tekst;
    Vorigeopdrachtenknop* m_opdrachtenknop;
    Getekendeknop* m_sluit;
};
