#pragma once

#include <QFrame>

// A rounded card on the card colour around a vertical stack, for the settings sheets.
class Kaartblok : public QFrame {
    Q_OBJECT

public:
    explicit Kaartblok(int tussenruimte = 6, QWidget* ouder = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};
