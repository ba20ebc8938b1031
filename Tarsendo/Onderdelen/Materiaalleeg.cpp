#include "Tarsendo/Onderdelen/Materiaalleeg.h"

#include <QLayout>

Materiaalleeg::Materiaalleeg(const QString& tekst, QWidget* ouder) : Placeholder(tekst, std::nullopt, ouder) {
    layout()->setContentsMargins(14, 12, 14, 12);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
}
