#pragma once

#include "Tarsendo/Onderdelen/Keuze.h"

#include <QWidget>

class QVariantAnimation;

// A row of choices inside one capsule; the chosen one sits on a soft capsule that slides to the
// newly chosen segment.
class Pilsegmenten : public QWidget {
    Q_OBJECT

public:
    Pilsegmenten(QVariant selectie, QList<Keuze> keuzes, bool volleBreedte = false, QWidget* ouder = nullptr);

    const QVariant& selectie() const { return m_selectie; }
    // The labels, one per segment.
    QStringList namen() const;
    void zetSelectie(const QVariant& selectie);
    // The segment of the selection, or -1 when no segment carries it.
    int gekozenIndex() const;
    QList<QRectF> segmentvakken() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void selectieGekozen(const QVariant& selectie);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    // The row with `rond` around every label.
    QSize breedteVoor(qreal rond) const;

    QVariant m_selectie;
    QList<Keuze> m_keuzes;
    bool m_volleBreedte;
    QRectF m_glijder; // where the highlight is drawn now
    QVariantAnimation* m_animatie;
};

// The favourites switch: a star in a pill, filled yellow while only favourites are shown.
class Sterpil : public QWidget {
    Q_OBJECT

public:
    explicit Sterpil(bool aan, QWidget* ouder = nullptr);

    bool aan() const { return m_aan; }
    void zetAan(bool aan);

    QSize sizeHint() const override { return {34, 22}; }

signals:
    void aanGewijzigd(bool aan);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    bool m_aan;
};
