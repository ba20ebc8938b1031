#include "Tarsendo/Agenda/Herinneringen.h"

using namespace Qt::StringLiterals;

Herinneringen::Herinneringen(Administratie& administratie, QWidget* ouder)
    : QWidget(ouder), m_administratie(administratie) {
    setObjectName(u"herinneringen"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    hide();
}
