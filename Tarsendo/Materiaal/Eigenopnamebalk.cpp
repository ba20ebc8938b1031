/*
 * Keeps a small bar of two times and a button in step with the model that owns the recorder. The
 * model's signal opnemerGewijzigd leads to volg, which reads the model again and refreshes the
 * whole bar; the bar keeps no recording state of its own. A click on the button goes straight to
 * the model.
 */
#include "Tarsendo/Materiaal/Eigenopnamebalk.h"

#include "Geluid/Opnemer.h"
#include "Tarsendo/Materiaal/EigenmateriaalschermModel.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Opnamestip.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Opnames/OpnamemeldingModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

Eigenopnamebalk::Eigenopnamebalk(EigenmateriaalschermModel& model, QWidget* ouder)
    : QWidget(ouder), m_model(model) {
    setObjectName(u"opnamebalk"_s);
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(6, 0, 0, 0);
    rij->setSpacing(8);
    rij->addWidget(new Opnamestip(8), 0, Qt::AlignVCenter);
    m_opgenomen = tekstlabel({}, Letters::stijl(Letters::Stijl::body, QFont::Normal, true), Palet::rood());
    m_opgenomen->setObjectName(u"opgenomen"_s);
    rij->addWidget(m_opgenomen, 0, Qt::AlignVCenter);
    m_over = tekstlabel({}, Letters::stijl(Letters::Stijl::caption, QFont::Normal, true), Palet::secundair());
    m_over->setObjectName(u"over"_s);
    rij->addWidget(m_over, 0, Qt::AlignVCenter);
    auto* weg = new QToolButton;
    weg->setObjectName(u"weg"_s);
    weg->setText(u"Weg"_s);
    weg->setToolTip(u"Stop zonder te bewaren"_s);
    weg->setAutoRaise(true);
    weg->setCursor(Qt::PointingHandCursor);
    m_weg = weg;
    rij->addWidget(weg, 0, Qt::AlignVCenter);
    connect(weg, &QToolButton::clicked, &model, &EigenmateriaalschermModel::weg);
    connect(&model, &EigenmateriaalschermModel::opnemerGewijzigd, this, &Eigenopnamebalk::volg);
    // Fills the empty labels and sets the visibility before a first signal has come.
    volg();
}

void Eigenopnamebalk::volg() {
    // Read once, so that the time recorded and the time left belong to the same moment.
    const double verstreken = m_model.opnemer().verstreken();
    m_opgenomen->setText(OpnamemeldingModel::opgenomenNa(verstreken));
    m_over->setText(OpnamemeldingModel::overNa(verstreken));
    // Comes after the texts, so the bar does not appear with the times of an earlier recording.
    setVisible(m_model.neemtOp());
}
