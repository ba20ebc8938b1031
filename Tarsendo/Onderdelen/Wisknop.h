#pragma once

#include "Tarsendo/Onderdelen/Getekendeknop.h"

#include <functional>

// The small delete button of list rows: a trash symbol in the secondary colour, its help on hover.
class Wisknop : public Getekendeknop {
    Q_OBJECT
public:
    Wisknop(const QString& hulp, std::function<void()> actie, QWidget* ouder = nullptr);
    QSize sizeHint() const override;

    // The colour the symbol is drawn in now.
    QColor inkt() const;

protected:
    void paintEvent(QPaintEvent*) override;
};
