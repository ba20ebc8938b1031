#include "Roosterafdrukknop.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

Roosterafdrukknop::Roosterafdrukknop(WeekroosterModel&, QWidget* ouder) : QWidget(ouder) {
    auto* lagen = new QHBoxLayout(this);
    lagen->setContentsMargins({});
    auto* knop = new QPushButton(u"Rooster als PDF"_s);
    knop->setEnabled(false);
    lagen->addWidget(knop);
}
