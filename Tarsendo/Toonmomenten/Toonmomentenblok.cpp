#include "Tarsendo/Toonmomenten/Toonmomentenblok.h"

#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Toonmomentenblok::Toonmomentenblok(Administratie&, const QString&, const std::optional<QString>&,
                                   QWidget* ouder)
    : QWidget(ouder) {
    setObjectName(u"standin:Toonmomenten"_s);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(6);
    lagen->addWidget(new Kaartkop(u"Toonmomenten"_s, u"music.mic"_s));
    auto* tekst = new QLabel(u"Dit scherm volgt nog."_s);
    tekst->setFont(Letters::callout());
    QPalette palet = tekst->palette();
    palet.setColor(QPalette::WindowText, Palet::tertiair());
    tekst->setPalette(palet);
    lagen->addWidget(tekst);
}
