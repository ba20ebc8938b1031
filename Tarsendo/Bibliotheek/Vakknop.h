#pragma once

#include "Kern/Bibliotheek/Partiturenvak.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>

// The ink of a tab's count and title while it has rows.
QColor vakkleur(Partiturenlezen::Vak vak);

// One tab of the review: its count, title and subtitle on a card, filled while it is the tab shown.
class Vakknop : public QAbstractButton {
    Q_OBJECT

public:
    explicit Vakknop(Partiturenlezen::Vak vak, QWidget* ouder = nullptr);

    Partiturenlezen::Vak vak() const { return m_vak; }
    int aantal() const { return m_aantal; }
    bool gekozen() const { return m_gekozen; }
    void zet(int aantal, bool gekozen);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {80, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    static QFont telletters();
    static QFont titelletters();
    static QFont onderletters();

    Partiturenlezen::Vak m_vak;
    int m_aantal = -1;
    bool m_gekozen = false;
};
