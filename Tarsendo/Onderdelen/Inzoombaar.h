#pragma once

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>

// A frame of fixed size that shows its content whole and, while the pointer rests on it, magnifies
// the spot under the pointer. The content is built once at the magnified size and drawn smaller at
// rest, so magnifying shows real detail; moving the pointer changes only the scale and the offset.
class Inzoombaar : public QWidget {
    Q_OBJECT

public:
    using Inhoud = std::function<QWidget*(QSize)>;

    Inzoombaar(QSize maat, qreal factor, const Inhoud& inhoud, QWidget* ouder = nullptr);
    ~Inzoombaar() override;

    // The scale at rest (1/f) or under the pointer (1).
    static qreal schaal(qreal factor, bool gewezen);
    // The content's offset for the pointer at `punt`: ((f − 1)(W/2 − x), (f − 1)(H/2 − y)), so the
    // spot at the same relative place in the content lies under the pointer.
    static QPointF verschuiving(QSizeF maat, qreal factor, std::optional<QPointF> punt);

    QWidget* inhoud() const { return m_inhoud; }
    const std::optional<QPointF>& punt() const { return m_punt; }
    // 0 at rest, 1 zoomed in; between the two only while entering or leaving.
    qreal voortgang() const { return m_voortgang; }
    const QVariantAnimation& overgang() const { return m_overgang; }
    // Draws the content again, after it changed (a picture that arrived).
    void vernieuw() { update(); }

protected:
    void enterEvent(QEnterEvent* gebeurtenis) override;
    void mouseMoveEvent(QMouseEvent* gebeurtenis) override;
    void leaveEvent(QEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void wijs(QPointF punt);
    void animeer(qreal naar);

    QSize m_maat;
    qreal m_factor;
    QPointer<QWidget> m_inhoud;
    std::optional<QPointF> m_punt;
    // The last point, kept while zooming out so the picture shrinks back from where it was.
    QPointF m_laatste;
    qreal m_voortgang = 0;
    // While the content is drawn here, its own paint events are no change.
    bool m_tekent = false;
    QVariantAnimation m_overgang;
};
