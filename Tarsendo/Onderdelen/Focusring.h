#pragma once

#include <QObject>
#include <QRectF>

class QPainter;
class QPalette;
class QWidget;

// The mark of the widget the keyboard works on, for a widget that draws itself: a ring in the
// palette's highlight colour along its edge, drawn over what it painted while it has the focus it got
// by Tab or Shift+Tab. It stays when the focus comes back from a popup or another window; a click or
// the program moving the focus shows none. Made as the widget's child, it follows the widget's focus
// and repaints it when the ring comes or goes.
class Focusring : public QObject {
public:
    explicit Focusring(QWidget& widget);

    bool getoond() const;
    // Draws the ring inside `vak` with corners of `straal` (a negative radius: a capsule), when it shows.
    void teken(QPainter& schilder, const QRectF& vak, qreal straal = -1) const;
    // The ring itself, in the colours of `palet`: for a part of a widget the keys are on.
    static void tekenRing(QPainter& schilder, const QRectF& vak, qreal straal, const QPalette& palet);

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    QWidget& m_widget;
    bool m_doorToetsen = false;
};
