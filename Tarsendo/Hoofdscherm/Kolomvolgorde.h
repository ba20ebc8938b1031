#pragma once

#include <QList>

class QWidget;

// Tab and Shift+Tab through a screen of columns in the order the columns stand, then the rest of the
// screen; in each, its parts in the order their layouts lay them out. Qt's own order is the order in
// which widgets were made: a day's rows built as they scroll into view, fields stacked anew for a
// narrow window or a lesson sheet made after the toolbar would come after parts that stand further on.
class Kolomvolgorde {
public:
    Kolomvolgorde(QWidget& scherm, QList<QWidget*> kolommen);

    // Where Tab stops in the screen now: what takes the focus by Tab, shown and enabled, in the
    // screen's window.
    QList<QWidget*> stops() const;
    // Moves the focus from the stop that has it to the next or the previous one, round at the ends,
    // scrolled into view; from the screen itself to the first or the last stop. False when the focus
    // is on no stop of the screen.
    bool verder(bool volgende) const;

private:
    QWidget& m_scherm;
    QList<QWidget*> m_kolommen;
};
