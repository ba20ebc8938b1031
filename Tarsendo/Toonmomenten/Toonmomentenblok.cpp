#include "Tarsendo/Toonmomenten/Toonmomentenblok.h"

#include "Tarsendo/Onderdelen/Onderdeelstandin.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Toonmomentenblok::Toonmomentenblok(Administratie&, const QString&, const std::optional<QString>&,
                                   QWidget* ouder)
    : QWidget(ouder) {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->addWidget(onderdeelstandin(u"Toonmomenten"_s, u"music.mic"_s));
}
