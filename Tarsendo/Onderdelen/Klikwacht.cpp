/*
 * Lays an invisible widget over the parent window for as long as the sheet is visible and turns a
 * press on it into a call of `m_sluit`. An event filter on the sheet shows and hides the layer,
 * and one on the window keeps it the same size.
 */
#include "Tarsendo/Onderdelen/Klikwacht.h"

#include <QEvent>
#include <QMouseEvent>

Klikwacht::Klikwacht(QWidget* blad, std::function<void()> sluit)
    : QWidget(blad && blad->parentWidget() ? blad->parentWidget()->window() : nullptr)
    , m_blad(blad)
    , m_sluit(std::move(sluit)) {
    setObjectName(QStringLiteral("klikwacht"));
    hide();
    if (!blad)
        return;
    // Connected before the check for a parent, so a layer that never shows is also cleaned up.
    connect(blad, &QObject::destroyed, this, &QObject::deleteLater);
    if (!parentWidget())
        return;
    // Draws nothing: the window beneath shows through.
    setAttribute(Qt::WA_NoSystemBackground);
    parentWidget()->installEventFilter(this);
    blad->installEventFilter(this);
    // A sheet that is already visible sends no new show event.
    if (blad->isVisible())
        dek();
}

void Klikwacht::dek() {
    setGeometry(parentWidget()->rect());
    show();
    raise();
}

bool Klikwacht::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (object == m_blad) {
        if (gebeurtenis->type() == QEvent::Show)
            dek();
        else if (gebeurtenis->type() == QEvent::Hide)
            hide();
    } else if (object == parentWidget() && gebeurtenis->type() == QEvent::Resize && isVisible()) {
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(object, gebeurtenis);
}

void Klikwacht::mousePressEvent(QMouseEvent* gebeurtenis) {
    // An accepted press does not travel on to the parent widget.
    gebeurtenis->accept();
    if (m_sluit)
        m_sluit();
}
