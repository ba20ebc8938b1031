#include "Tarsendo/Instellingen/Paginakolom.h"

#include "Tarsendo/Onderdelen/Palet.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The help button's height with its distance to the bottom edge, and a little air above it.
constexpr int hulpknopruimte = 40 + 20 + 8;

} // namespace

QVBoxLayout* paginakolom(QWidget* pagina, int breedte) {
    auto* buiten = new QVBoxLayout(pagina);
    buiten->setContentsMargins(0, 0, 0, 0);
    auto* rol = new QScrollArea;
    rol->setObjectName(u"rol"_s);
    rol->setWidgetResizable(true);
    rol->setFrameShape(QFrame::NoFrame);
    rol->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    buiten->addWidget(rol);

    auto* blad = new QWidget;
    blad->setAutoFillBackground(true);
    QPalette achter = blad->palette();
    achter.setColor(QPalette::Window, Palet::achtergrond());
    blad->setPalette(achter);
    auto* rij = new QHBoxLayout(blad);
    // Below the last block room for the window's help button, which floats over the foot of the
    // column: scrolled to the end, no text stays under it.
    rij->setContentsMargins(26, 26, 26, 26 + hulpknopruimte);
    auto* kolomvak = new QWidget;
    kolomvak->setMaximumWidth(breedte);
    rij->addWidget(kolomvak, 1);
    rij->addStretch(0);
    auto* kolom = new QVBoxLayout(kolomvak);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(14);
    rol->setWidget(blad);
    return kolom;
}
