#pragma once

#include <QWidget>

// The red dot that says a recording runs, `maat` points wide and high.
class Opnamestip : public QWidget {
public:
    explicit Opnamestip(int maat, QWidget* ouder = nullptr);

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;
};
