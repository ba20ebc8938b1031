#pragma once

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

class Administratie;
class Draaiwiel;
class QLabel;
class QPainter;

// The thumbnail of a stored drawing: rendered anew each time the card is shown and when its drawing
// changes, in the current appearance, without a cache, on a worker thread. While a render runs the
// card keeps what it showed (the turning wheel at first); a drawing that gives no picture shows the
// wheel, one whose file holds more than a drawing may says so (`teGrootTekst`).
class Tekeningkaart : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal hoekstraal = 8;
    static inline const QString teGrootTekst = QStringLiteral("Deze tekening is te groot om te tonen.");

    // A drawing's picture, null when it gives none; `teGroot` when its file holds more than a drawing
    // may, so that nothing was read.
    struct Voorbeeld {
        QImage beeld;
        bool teGroot = false;
    };

    // `lesId` is the folder of the drawing: a lesson's id, or the own material's folder.
    Tekeningkaart(Administratie& administratie, QString lesId, QString tekeningId, QSize maat,
                  QWidget* ouder = nullptr);

    const QString& tekeningId() const { return m_tekeningId; }
    void zetTekeningId(const QString& tekeningId);
    // Nothing while there is no picture.
    const QImage& beeld() const { return m_beeld; }
    Draaiwiel* draaiwiel() const { return m_draaiwiel; }
    // `teGrootTekst`, shown only for such a drawing.
    QLabel* teGroot() const { return m_teGroot; }

    // What the card shows, for views that draw their own rows: the drawing rendered in the current
    // appearance on a worker thread; and the card with that picture (or none) in `vak`.
    static QCoro::Task<Voorbeeld> voorbeeld(QPointer<Administratie> administratie, QString lesId,
                                            QString tekeningId);
    static void teken(QPainter& schilder, const QRectF& vak, const QImage& beeld);

signals:
    // After each render, whether it gave a picture or not.
    void beeldGewijzigd();

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void paintEvent(QPaintEvent*) override;

private:
    QCoro::Task<> laad();

    QPointer<Administratie> m_administratie;
    QString m_lesId;
    QString m_tekeningId;
    QImage m_beeld;
    Draaiwiel* m_draaiwiel;
    QLabel* m_teGroot;
};
