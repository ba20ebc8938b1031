#include "Tarsendo/Onderdelen/Wisknop.h"

#include <QPainter>

using namespace Qt::StringLiterals;

Wisknop::Wisknop(const QString& hulp, std::function<void()> actie, QWidget* ouder)
    : Getekendeknop(u"Verwijderen"_s, u"trash"_s, ouder) {
    setToolTip(hulp);
    connect(this, &QAbstractButton::clicked, this, [actie = std::move(actie)] { actie(); });
}

QSize Wisknop::sizeHint() const {
    return {16, 16};
}

void Wisknop::paintEvent(QPaintEvent*) {}
