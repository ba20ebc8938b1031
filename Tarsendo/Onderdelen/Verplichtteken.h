#pragma once

#include <QLabel>

// The mark of a required field: a bold red "*", read out as "verplicht".
class Verplichtteken : public QLabel {
    Q_OBJECT

public:
    explicit Verplichtteken(QWidget* ouder = nullptr);
};
