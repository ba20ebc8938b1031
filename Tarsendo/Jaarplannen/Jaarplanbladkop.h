#pragma once

#include <QWidget>

class JaarplankopModel;
class QLabel;
class Pilknop;
class QProgressBar;
class Stroom;

// The header row of a year-plan sheet: whose plan it is and its line below, then the buttons for
// the templates, last year's plan and the two exports. Short of room the buttons take more rows, each
// whole. Redrawn from its model whenever the sheet changes.
class Jaarplanbladkop : public QWidget {
    Q_OBJECT

public:
    explicit Jaarplanbladkop(JaarplankopModel& model, QWidget* ouder = nullptr);

    QLabel* naam() const { return m_naam; }
    QLabel* ondertitel() const { return m_ondertitel; }
    Pilknop* importeer() const { return m_importeer; }
    // The number of new template goals on the import button; hidden without any.
    QLabel* badge() const { return m_badge; }
    Pilknop* bewaar() const { return m_bewaar; }
    Pilknop* vorigJaar() const { return m_vorigJaar; }
    QProgressBar* zoekt() const { return m_zoekt; }
    Pilknop* alsRekenblad() const { return m_rekenblad; }
    Pilknop* alsPdf() const { return m_pdf; }
    // A control after the buttons, in their rows.
    void voegToe(QWidget* knop);

private:
    void werkBij();

    JaarplankopModel& m_model;
    QLabel* m_naam;
    QLabel* m_ondertitel;
    Pilknop* m_importeer;
    QLabel* m_badge;
    Pilknop* m_bewaar;
    Pilknop* m_vorigJaar;
    QProgressBar* m_zoekt;
    Pilknop* m_rekenblad;
    Pilknop* m_pdf;
    Stroom* m_knoppen;
};
