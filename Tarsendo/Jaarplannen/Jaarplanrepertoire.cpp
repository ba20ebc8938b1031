#include "Tarsendo/Jaarplannen/Jaarplanrepertoire.h"

#include "Tarsendo/Jaarplannen/JaarplanbladModel.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Onderdeelstandin.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Jaarplanrepertoire::Jaarplanrepertoire(JaarplanbladModel& model, QWidget* ouder)
    : QWidget(ouder), m_model(model) {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(20, 0, 20, 20);
    lagen->setSpacing(10);
    lagen->addWidget(onderdeelstandin(u"Repertoire"_s, u"music.note"_s));
    m_rijen = new QVBoxLayout;
    m_rijen->setSpacing(4);
    lagen->addLayout(m_rijen);
    lagen->addStretch(1);
    connect(&m_model, &JaarplanbladModel::planGewijzigd, this, &Jaarplanrepertoire::werkBij);
    werkBij();
}

void Jaarplanrepertoire::werkBij() {
    while (QLayoutItem* rij = m_rijen->takeAt(0)) {
        delete rij->widget();
        delete rij;
    }
    for (const JaarplanbladModel::Jaarwerk& werk : m_model.werken()) {
        m_rijen->addWidget(tekstlabel(werk.titel, Letters::body(QFont::Medium), Palet::primair()));
        if (!werk.ondertitel.isEmpty())
            m_rijen->addWidget(tekstlabel(werk.ondertitel, Letters::caption(), Palet::secundair()));
    }
}
