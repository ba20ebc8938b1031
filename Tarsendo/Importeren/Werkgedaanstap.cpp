/*
 * Shows the outcome of an import run as one card with a line per result. The constructor only lays
 * out the empty card; `werkBij` asks the model for the lines and rebuilds them. Nothing here
 * listens to the model's signals, so the card keeps its old lines until `werkBij` is called again.
 */
#include "Tarsendo/Importeren/Werkgedaanstap.h"

#include "Tarsendo/Importeren/WerkeninlezenModel.h"
#include "Tarsendo/Importeren/Werkregels.h"
#include "Tarsendo/Onderdelen/Kaartsectie.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Werkgedaanstap::Werkgedaanstap(WerkeninlezenModel& model, QWidget* ouder) : QWidget(ouder), m_model(&model) {
    setObjectName(u"stap:gedaan"_s);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);
    auto* inhoud = new QWidget;
    m_gedaanplek = new QVBoxLayout(inhoud);
    m_gedaanplek->setContentsMargins(0, 0, 0, 0);
    m_gedaanplek->setSpacing(6);
    auto* kaart = new Kaartsectie(u"Ingelezen"_s, u"checkmark.circle"_s, inhoud);
    kaart->setObjectName(u"ingelezen"_s);
    kolom->addWidget(kaart, 0, Qt::AlignTop);
    kolom->addStretch(1);
}

void Werkgedaanstap::werkBij() {
    // The old rows go first, so a repeated call replaces the lines instead of adding them a second
    // time.
    Werkregels::leeg(m_gedaanplek);
    QList<QWidget*> regels;
    for (const QString& regel : m_model->gedaanregels())
        regels.append(Werkregels::symboolregel(u"checkmark.circle"_s, regel, Letters::body(), Palet::groen(),
                                               Palet::groen()));
    for (const QString& regel : m_model->gedaanvoetregels())
        regels.append(tekstlabel(regel, Letters::caption(), Palet::secundair(), true));
    // Rows were gathered in reading order, which puts the green lines above the small print.
    for (QWidget* regel : regels) {
        m_gedaanplek->addWidget(regel);
        regel->show();
    }
}
