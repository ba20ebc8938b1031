#include "Tarsendo/Hoofdvenster.h"

using namespace Qt::StringLiterals;

Hoofdvenster::Hoofdvenster(QWidget* ouder) : QMainWindow(ouder) {
    setWindowTitle(u"Palvaro"_s);
    setMinimumSize(minimumGrootte);
    resize(minimumGrootte.grownBy(QMargins(0, 0, 300, 200)));
    setCentralWidget(new QWidget(this));
}
