#pragma once

#include <QWidget>

#include <functional>

class Getekendeknop;
class Lesbladmodel;
class QHBoxLayout;
class QLabel;
class Vorigeopdrachtenknop;

// The banner with what the previous lesson asked not to forget, and beside it the assignments of
// the previous lesson with assignments. It can be closed for this lesson only.
class Herinneringsbanner : public QWidget {
    Q_OBJECT

public:
    // What the banner reads and does; a sheet of either kind gives its own.
    struct Bron {
        std::function<bool()> toont;
        // The heading as written; the banner shows it in capitals.
        std::function<QString()> kop;
        std::function<QString()> tekst;
        std::function<void()> verberg;
    };

    // Without the previous-assignments button; the caller calls `toon` whenever the source changed.
    explicit Herinneringsbanner(Bron bron, QWidget* ouder = nullptr);
    explicit Herinneringsbanner(Lesbladmodel& model, QWidget* ouder = nullptr);

    void toon();

    QLabel* kop() const { return m_kop; }
    QLabel* tekst() const { return m_tekst; }
    // The full previous-assignments button (hidden when not offered; none on a group's sheet).
    Vorigeopdrachtenknop* opdrachtenknop() const { return m_opdrachtenknop; }
    Getekendeknop* sluitknop() const { return m_sluit; }

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* gebeurtenis) override;

private:
    Bron m_bron;
    std::function<bool()> m_metOpdrachten;
    QHBoxLayout* m_rij;
    QLabel* m_symbool;
    QLabel* m_kop;
    QLabel* m_tekst;
    Vorigeopdrachtenknop* m_opdrachtenknop = nullptr;
    Getekendeknop* m_sluit;
};
