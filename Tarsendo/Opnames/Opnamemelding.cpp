/*
 * Builds the notice once, in the constructor: a red dot, two text labels and two small buttons,
 * laid side by side in the row of the base pill. Clicks and the shortcut go straight to the model,
 * so no stop logic lives here. In the other direction the model's `gewijzigd` runs `toon`, which
 * reads both texts afresh and keeps nothing between calls.
 */
#include "Tarsendo/Opnames/Opnamemelding.h"

#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Opnamestip.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Opnames/OpnamemeldingModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>

using namespace Qt::StringLiterals;

Opnamemelding::Opnamemelding(Opnemer& opnemer, std::function<void()> stop, QWidget* ouder)
    : Meldingspil(10, ouder), m_model(new OpnamemeldingModel(opnemer, std::move(stop), this)) {
    setObjectName(u"opnamemelding"_s);
    auto* stip = new Opnamestip(9);
    stip->setObjectName(u"rodestip"_s);
    rij()->addWidget(stip, 0, Qt::AlignVCenter);
    m_opgenomen =
        tekstlabel({}, Letters::stijl(Letters::Stijl::callout, QFont::Normal, true), Palet::primair());
    m_opgenomen->setObjectName(u"opgenomen"_s);
    rij()->addWidget(m_opgenomen, 0, Qt::AlignVCenter);
    m_over = tekstlabel({}, Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair());
    m_over->setObjectName(u"over"_s);
    rij()->addWidget(m_over, 0, Qt::AlignVCenter);

    // Small capsules: "Stop" filled in red, "Weg" plain.
    auto* stopknop = new Bladknop(u"Stop"_s, true);
    stopknop->zetTint(Palet::rood());
    stopknop->zetKlein(true);
    stopknop->setObjectName(u"stop"_s);
    connect(stopknop, &QAbstractButton::clicked, m_model, &OpnamemeldingModel::stop);
    rij()->addWidget(stopknop, 0, Qt::AlignVCenter);
    auto* wegknop = new Bladknop(u"Weg"_s);
    wegknop->zetKlein(true);
    wegknop->setObjectName(u"weg"_s);
    connect(wegknop, &QAbstractButton::clicked, m_model, &OpnamemeldingModel::weg);
    rij()->addWidget(wegknop, 0, Qt::AlignVCenter);

    // The shortcut triggers the same model slot as the "Stop" button, so both ways of stopping go
    // through the `stop` callback. On macOS Qt maps `Qt::CTRL` to the Command key.
    auto* sneltoets = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Period), this);
    sneltoets->setContext(Qt::WindowShortcut);
    connect(sneltoets, &QShortcut::activated, m_model, &OpnamemeldingModel::stop);

    connect(m_model, &OpnamemeldingModel::gewijzigd, this, &Opnamemelding::toon);
    // The signal only tells of later changes. Without this first call both labels, made with empty
    // text, stay blank until the recorder next reports.
    toon();
}

void Opnamemelding::toon() {
    m_opgenomen->setText(m_model->opgenomen());
    m_over->setText(m_model->over());
}
