#pragma once

#include <QList>
#include <QWidget>

#include <optional>

// The waveform of a recording in a strip 110 high, with two handles around the part to keep: what lies
// outside them is dimmed, bars inside are in the accent colour. The handles stay at least half a second
// apart; dragging the end reports it at once, so a stretch that plays can stop at the new end.
class Golfstrook : public QWidget {
    Q_OBJECT

public:
    explicit Golfstrook(QWidget* ouder = nullptr);

    // Per bar of `golf`'s bins grouped into `aantal` bars: the loudest bin of its group.
    static QList<float> balken(const QList<float>& golf, int aantal);

    // `golf` in 0…1, `lengte` in seconds; begin and end go to the whole recording.
    void zetGolf(QList<float> golf, double lengte);
    double begin() const { return m_begin; }
    double einde() const { return m_einde; }
    double lengte() const { return m_lengte; }
    void zetBereik(double begin, double einde);
    // The play-head, none while nothing plays.
    void zetPositie(std::optional<double> seconden);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void bereikGewijzigd(double begin, double einde);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    enum class Greep { geen, begin, einde };

    double x(double seconden) const;
    double tijd(double x) const;
    QRectF greepvlak(Greep greep) const;
    void sleep(double x);

    QList<float> m_golf;
    double m_lengte = 0;
    double m_begin = 0;
    double m_einde = 0;
    std::optional<double> m_positie;
    Greep m_sleept = Greep::geen;
};
