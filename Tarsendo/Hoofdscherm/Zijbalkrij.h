#pragma once

#include "Tarsendo/Hoofdscherm/Zijbalkinhoud.h"

#include <QAbstractButton>

// One clickable row of the sidebar (also of the settings list): a symbol, a title and an optional
// count, on a capsule that shows the chosen row and the row under the pointer.
class Zijbalkrij : public QAbstractButton {
    Q_OBJECT

public:
    explicit Zijbalkrij(Zijbalkinhoud::Rij rij, QWidget* ouder = nullptr);

    const Zijbalkinhoud::Rij& rij() const { return m_rij; }
    // Less room above and below the title, for a sidebar that is short of room.
    void zetDicht(bool dicht);
    bool erboven() const { return m_erboven; }
    // The count as shown: a whole number in the user's locale, empty without a count.
    QString aantaltekst() const;
    // The title as drawn at the present width: whole, or cut off with "…".
    QString getoondeTitel() const;

    // Colours and fonts of the look, for the drawing and for tests.
    QColor achtergrond() const;
    QColor symboolkleur() const;
    QFont titelletters() const;
    QFont aantalletters() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* gebeurtenis) override;
    bool hitButton(const QPoint& punt) const override;

private:
    QRectF badgevak(const QRectF& binnen) const;
    // Where the title stands, between the symbol and the count.
    QRectF titelvak() const;

    Zijbalkinhoud::Rij m_rij;
    bool m_erboven = false;
    bool m_dicht = false;
};
