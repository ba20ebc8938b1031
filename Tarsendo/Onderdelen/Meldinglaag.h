#pragma once

#include <QColor>
#include <QLabel>

// A notice laid over a screen's content, so that nothing under it moves while it shows: plain text
// that wraps and is never cut off, on a card. A click on it says it was read.
class Meldinglaag : public QLabel {
    Q_OBJECT

public:
    explicit Meldinglaag(const QColor& tekstkleur, QWidget* ouder);

    // Centred across `vak`, at most `breedte` wide and as high as its lines; at the top of `vak`
    // (`boven`) or in its middle.
    void plaats(const QRect& vak, int breedte, bool boven);

signals:
    void gelezen();

protected:
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;
};
