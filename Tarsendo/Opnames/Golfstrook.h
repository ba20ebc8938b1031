#pragma once

#include <QWidget>

#include <optional>

class InkortbladModel;

// The waveform of the recording the trim sheet shortens, as wide as its zoom makes it and 110 high,
// with two handles around the part to keep: what lies outside them is dimmed, bars inside are in the
// accent colour. It sits in a horizontal scroll area; its rounded box is the visible part. Dragging a
// handle, Ctrl with the wheel and a touchpad pinch go to the model.
class Golfstrook : public QWidget {
    Q_OBJECT

public:
    explicit Golfstrook(InkortbladModel& model, QWidget* ouder = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* gebeurtenis) override;
    void paintEvent(QPaintEvent* gebeurtenis) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    enum class Sleep { geen, begin, einde };

    void sleep(double x);
    void werkBij();

    InkortbladModel& m_model;
    Sleep m_sleept = Sleep::geen;
    double m_knijp = 1;
    std::optional<double> m_knijpanker;
};
