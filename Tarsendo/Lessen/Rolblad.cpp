/*
 * Sets up a modal sheet in steps that must keep their order: the constructor makes the head and an
 * empty column, the derived sheet fills that column, and sluitAf puts it in the scroll area and
 * adds the foot.
 */
#include "Tarsendo/Lessen/Rolblad.h"

#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Toegang/Vraagkaart.h"
#include "Tarsendo/Venster/Platform.h"

#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Rolblad::Rolblad(const QString& naam, const QString& titel, int breedte, int hoogte, QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(naam);
    setWindowTitle(titel);
    setWindowModality(Qt::WindowModal);
    Platform::vasteBladmaat(this, breedte, hoogte);
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(titel));
    m_schuif = rolvlak();
    m_inhoud = new QWidget;
    Palet::legPapier(m_inhoud);
    m_kolom = new QVBoxLayout(m_inhoud);
    m_kolom->setContentsMargins(20, 20, 20, 20);
    m_kolom->setSpacing(14);
    lagen->addWidget(m_schuif, 1);
}

Bladknop* Rolblad::sluitAf(const QString& knoptekst, const QString& knopnaam) {
    // Takes up the spare height, so a short column keeps its parts at the top.
    m_kolom->addStretch(1);
    // Only here does the scroll area take ownership of the content, once its layout is complete.
    m_schuif->setWidget(m_inhoud);
    auto* annuleer = new Bladknop(u"Annuleer"_s);
    auto* knop = new Bladknop(knoptekst, true);
    knop->setObjectName(knopnaam);
    // Goes into the dialog's outer layout, so the foot stays in place while the column scrolls.
    layout()->addWidget(new Bladvoet({annuleer}, {knop}));
    Vraagkaart::standaardknop(this, knop);
    connect(annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    return knop;
}
