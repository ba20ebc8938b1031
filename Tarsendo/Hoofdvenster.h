#pragma once

#include <QMainWindow>

// The main window of Palvaro.
class Hoofdvenster : public QMainWindow {
    Q_OBJECT

public:
    explicit Hoofdvenster(QWidget* ouder = nullptr);

    static constexpr QSize minimumGrootte{900, 560};
};
