/*
 * A progress bar that stays hidden until a save runs, then shows either a busy state or the part
 * done.
 */
#include "Tarsendo/Onderdelen/Bewaarbalk.h"

using namespace Qt::StringLiterals;

Bewaarbalk::Bewaarbalk(QWidget* ouder) : QProgressBar(ouder) {
    setObjectName(u"bewaarbalk"_s);
    setAccessibleName(u"Bewaren"_s);
    setTextVisible(false);
    setFixedWidth(120);
    setRange(0, 0);
    hide();
}

void Bewaarbalk::toon(bool bezig, const std::optional<std::pair<qsizetype, qsizetype>>& voortgang) {
    setVisible(bezig);
    if (!bezig)
        return;
    // A range of 0 to 0 is Qt's busy state. A total of zero lands here too, which avoids dividing
    // by it.
    if (!voortgang || voortgang->second <= 0) {
        setRange(0, 0);
        return;
    }
    // In thousandths, so that any count fits the bar's int.
    setRange(0, 1000);
    // 30 of 120 gives 250; a count above the total stops at 1000.
    setValue(int(std::min<qsizetype>(1000, voortgang->first * 1000 / voortgang->second)));
}
