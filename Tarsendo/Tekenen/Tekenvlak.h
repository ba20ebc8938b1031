#pragma once

#include <QRectF>
#include <QSizeF>
#include <QWidget>

class Draaiwiel;
class TekenbladModel;
class Tekeninvoer;

// The drawing sheet's area: the sheet centred at its scale on the sheet background, white with a fine
// edge and a faint shadow, the staff lines unless it is a white sheet, the finished strokes and the
// one being drawn. The input surface lies over the sheet and hands its positions on in sheet points;
// a wheel turns over the middle while a drawing loads.
class Tekenvlak : public QWidget {
    Q_OBJECT

public:
    explicit Tekenvlak(TekenbladModel& model, QWidget* ouder = nullptr);

    // Shown points per sheet point, never above 1.
    double schaal() const { return m_schaal; }
    // Where the sheet lies in the area.
    const QRectF& bladvak() const { return m_vak; }
    Tekeninvoer* invoer() const { return m_invoer; }
    Draaiwiel* wiel() const { return m_wiel; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    void werkBij();

    TekenbladModel& m_model;
    Tekeninvoer* m_invoer;
    Draaiwiel* m_wiel;
    QSizeF m_blad;
    double m_schaal = 1;
    QRectF m_vak;
};
