#pragma once

#include "Kern/Lessen/Les.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

class Administratie;
class Draaiwiel;
class QPainter;

// A small card with a preview of one stored file, fetched by the card itself: a turning wheel until
// a picture is made of it, which then fills the card in rounded corners. It does not look at the
// file's kind: what cannot be drawn keeps the wheel. Clicks and menus belong to the row holding it.
class Bijlagekaart : public QWidget {
    Q_OBJECT

public:
    // The preview is made at this many times the card's longer side, on every screen.
    static constexpr int voorbeeldfactor = 3;
    static constexpr qreal hoekstraal = 7;

    // `lesId` is the folder of the file: a lesson's id, or the own material's folder.
    Bijlagekaart(Administratie& administratie, QString lesId, Les::Bijlage bijlage, QSize maat,
                 QWidget* ouder = nullptr);

    const Les::Bijlage& bijlage() const { return m_bijlage; }
    // Another file starts over; the same one keeps its picture.
    void zetBijlage(Les::Bijlage bijlage);
    const QImage& beeld() const { return m_beeld; }
    Draaiwiel* draaiwiel() const { return m_draaiwiel; }

    // What the card shows, for views that draw their own rows: the preview of the file for a card of
    // `maat`, null when it cannot be had; and the card with that picture (or none) in `vak`.
    static QCoro::Task<QImage> voorbeeld(QPointer<Administratie> administratie, QString lesId,
                                         Les::Bijlage bijlage, QSize maat);
    static void teken(QPainter& schilder, const QRectF& vak, const QImage& beeld);

signals:
    void beeldGewijzigd();

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void paintEvent(QPaintEvent*) override;

private:
    QCoro::Task<> laad();

    QPointer<Administratie> m_administratie;
    QString m_lesId;
    Les::Bijlage m_bijlage;
    QSize m_maat;
    QImage m_beeld;
    // The file last asked for: a failed fetch is not repeated while the card keeps its file.
    std::optional<QString> m_gevraagd;
    Draaiwiel* m_draaiwiel;
};
