#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

class QPainter;

// The busy indicator: a small wheel of spokes that turns while it is shown, optionally with a word
// beside it ("Aanmelden…"), centred in the widget and drawn in the palette's quiet ink.
class Draaiwiel : public QWidget {
    Q_OBJECT

public:
    explicit Draaiwiel(const QString& tekst = {}, QWidget* ouder = nullptr);

    const QString& tekst() const { return m_tekst; }
    void zetTekst(const QString& tekst);
    // Another ink than the quiet one and another size (18 points): white and small on a coloured button.
    void zetInkt(const QColor& inkt);
    void zetDoorsnede(qreal doorsnede);
    // Turns only while shown.
    bool draait() const { return m_klok.isActive(); }
    int stap() const { return m_stap; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr int spaken = 12;
    // The wheel alone around `midden` at step `stap` (0 to 11), for views that draw their own rows.
    static void teken(QPainter& schilder, QPointF midden, qreal doorsnede, int stap, const QColor& inkt);

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* gebeurtenis) override;
    void hideEvent(QHideEvent* gebeurtenis) override;

private:
    QString m_tekst;
    QColor m_inkt;
    qreal m_doorsnede = 18;
    QTimer m_klok;
    int m_stap = 0;
};
