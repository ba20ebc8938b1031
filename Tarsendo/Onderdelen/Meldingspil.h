#pragma once

#include <QImage>
#include <QWidget>

class QHBoxLayout;

// The one look of every floating notice: a row of content on a translucent capsule with a hairline
// rim and a soft green glow. The widget keeps room for the glow around the capsule and keeps its
// ideal size (it neither stretches nor wraps).
class Meldingspil : public QWidget {
    Q_OBJECT

public:
    // Room around the capsule in which the glow fades out.
    static constexpr int gloedruimte = 8;
    // Inner space between the capsule's edge and the content.
    static constexpr int binnenruimteOpzij = 14;
    static constexpr int binnenruimteBovenOnder = 9;

    explicit Meldingspil(int tussenruimte = 10, QWidget* ouder = nullptr);

    // The row the content goes in, vertically centred.
    QHBoxLayout* rij() const { return m_rij; }
    QRectF capsulevak() const;
    // Whether a point lies on the capsule itself (not in the glow around it).
    bool opCapsule(const QPointF& punt) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const QImage& gloed();

    QHBoxLayout* m_rij;
    QImage m_gloed;
    QString m_gloedsleutel;
};
