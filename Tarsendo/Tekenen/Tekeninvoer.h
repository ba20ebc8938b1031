#pragma once

#include <QPointF>
#include <QWidget>

#include <functional>
#include <optional>

// The transparent surface over the drawing canvas: the left button and a tablet pen as down, move and
// up, in the surface's own points. Pressure comes only from the tablet, also when it is 0. Nothing is
// kept, smoothed or clamped: moves outside the surface are passed on as they are.
class Tekeninvoer : public QWidget {
    Q_OBJECT

public:
    using Punt = std::function<void(QPointF plek, std::optional<double> druk)>;

    explicit Tekeninvoer(QWidget* ouder = nullptr);

    Punt neer;
    Punt sleep;
    std::function<void()> op;

protected:
    void mousePressEvent(QMouseEvent* gebeurtenis) override;
    void mouseMoveEvent(QMouseEvent* gebeurtenis) override;
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;
    void tabletEvent(QTabletEvent* gebeurtenis) override;
};
