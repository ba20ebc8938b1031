#include "Tarsendo/Lessen/Dagverplaatsblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lesmomenten/NieuwLesmomentModel.h"
#include "Tarsendo/Lessen/Afwezigheidsblad.h"
#include "Tarsendo/Lessen/Momentrij.h"
#include "Tarsendo/Lessen/Verwittigvak.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Deel.h"
#include "Tarsendo/Onderdelen/Hoogstens.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"
#include "Tarsendo/Toegang/Vraagkaart.h"
#include "Tarsendo/Venster/Platform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Dagverplaatsblad::Dagverplaatsblad(Administratie& administratie, const QDateTime& dag, QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(u"dagverplaatsblad"_s);
    setWindowTitle(DagverplaatsbladModel::titel);
    setWindowModality(Qt::WindowModal);
    m_model = new DagverplaatsbladModel(
        administratie, dag, belgischeKalender(), [this] { accept(); }, this);
    const Kalender& kalender = m_model->kalender();
    Platform::vasteBladmaat(this, 560, Afwezigheidsblad::hoogte(Platform::beschikbareBladhoogte()));
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(DagverplaatsbladModel::titel));

    m_schuif = rolvlak();
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);
    kolom->addWidget(
        tekstlabel(DagverplaatsbladModel::inleiding, Letters::callout(), Palet::secundair(), true));

    // From.
    Blokkaart* van = Blokkaart::metKolom(6);
    van->setObjectName(u"van"_s);
    m_aantal = tekstlabel({}, Letters::callout(), Palet::secundair());
    m_aantal->setObjectName(u"aantal"_s);
    van->kolom()->addWidget(new Kaartkop(u"Van"_s, u"calendar"_s, m_aantal));
    m_van = new Datumveld(kalender.beginVanDag(m_model->van()), false);
    m_van->setObjectName(u"vandag"_s);
    van->kolom()->addWidget(new Formregel(u"Dag"_s, hoogstens(m_van), false, true));
    m_leeg = tekstlabel(DagverplaatsbladModel::leegtekst, Letters::callout(), Palet::tertiair(), true);
    m_leeg->setObjectName(u"leeg"_s);
    van->kolom()->addWidget(m_leeg);
    auto* lessen = new QWidget;
    m_lessen = new QVBoxLayout(lessen);
    m_lessen->setContentsMargins(0, 0, 0, 0);
    m_lessen->setSpacing(2);
    van->kolom()->addWidget(lessen);
    kolom->addWidget(van);

    // To. The empty day field itself shows "DD/MM/JJJJ" until a day is chosen.
    auto* naar = new Deel(u"Naar"_s, u"calendar.badge.clock"_s);
    naar->setObjectName(u"naar"_s);
    m_naar = new Optioneeldatumveld(std::nullopt, false, kalender.beginVanDag(m_model->van()));
    m_naar->setObjectName(u"naardag"_s);
    const qint64 standaard = m_model->standaardBegin();
    m_begin = new Optioneeldatumveld(NieuwLesmomentModel::datumVanMinuut(m_model->beginMinuut(), kalender),
                                     true, NieuwLesmomentModel::datumVanMinuut(standaard, kalender));
    m_begin->setObjectName(u"begin"_s);
    m_einde = new Optioneeldatumveld(NieuwLesmomentModel::datumVanMinuut(m_model->eindMinuut(), kalender),
                                     true, NieuwLesmomentModel::datumVanMinuut(standaard + 60, kalender));
    m_einde->setObjectName(u"einde"_s);
    m_lokaal = Tekstveld::kaalVeld(u"Leeg: elke les houdt haar lokaal"_s);
    m_lokaal->setObjectName(u"lokaal"_s);
    naar->voegToe(new Formregel(u"Dag"_s, hoogstens(m_naar), false, true));
    naar->voegToe(new Formregel(u"Begint om"_s, m_begin));
    naar->voegToe(new Formregel(u"Eindigt om"_s, m_einde));
    naar->voegToe(new Formregel(u"Lokaal"_s, m_lokaal));
    kolom->addWidget(naar);

    m_verwittig = new Verwittigvak;
    kolom->addWidget(m_verwittig);

    m_probleemrij = new QWidget;
    m_probleemrij->setObjectName(u"probleem"_s);
    auto* probleemrij = new QHBoxLayout(m_probleemrij);
    probleemrij->setContentsMargins(0, 0, 0, 0);
    probleemrij->setSpacing(6);
    auto* teken = new QLabel;
    teken->setPixmap(Iconen::beeld(u"exclamationmark.triangle"_s, Palet::oranje(), 12, devicePixelRatioF()));
    teken->setFixedSize(12, 12);
    probleemrij->addWidget(teken, 0, Qt::AlignTop);
    m_probleem = tekstlabel({}, Letters::caption(), Palet::oranje(), true);
    probleemrij->addWidget(m_probleem, 1);
    m_probleemrij->hide();
    kolom->addWidget(m_probleemrij);
    kolom->addStretch(1);
    m_schuif->setWidget(inhoud);
    lagen->addWidget(m_schuif, 1);

    auto* annuleer = new Bladknop(u"Annuleer"_s);
    m_verplaats = new Bladknop(m_model->knoptekst(), true);
    m_verplaats->setObjectName(u"verplaats"_s);
    lagen->addWidget(new Bladvoet({annuleer}, {m_verplaats}));
    Vraagkaart::standaardknop(this, m_verplaats);
    connect(annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_verplaats, &QAbstractButton::clicked, m_model, &DagverplaatsbladModel::verplaats);

    DagverplaatsbladModel* model = m_model;
    connect(m_van, &Datumveld::waardeGewijzigd, model,
            [model, kalender](const QDateTime& d) { model->zetVan(kalender.dag(d)); });
    connect(m_naar, &Optioneeldatumveld::waardeGewijzigd, model,
            [model, kalender](std::optional<QDateTime> d) {
                model->zetNaar(d ? std::optional(kalender.dag(*d)) : std::nullopt);
            });
    connect(m_begin, &Optioneeldatumveld::waardeGewijzigd, model,
            [model, kalender](std::optional<QDateTime> t) {
                model->zetBeginMinuut(NieuwLesmomentModel::minuutVanDatum(t, kalender));
            });
    connect(m_einde, &Optioneeldatumveld::waardeGewijzigd, model,
            [model, kalender](std::optional<QDateTime> t) {
                model->zetEindMinuut(NieuwLesmomentModel::minuutVanDatum(t, kalender));
            });
    connect(m_lokaal, &QLineEdit::textEdited, model, &DagverplaatsbladModel::zetLokaal);
    connect(m_verwittig, &Verwittigvak::mailenGewijzigd, model, &DagverplaatsbladModel::zetMailen);
    connect(m_verwittig, &Verwittigvak::berichtGewijzigd, model, &DagverplaatsbladModel::zetBericht);
    connect(model, &DagverplaatsbladModel::gewijzigd, this, &Dagverplaatsblad::planBijwerken);
    werkBij();
}

QCheckBox* Dagverplaatsblad::vinkje(const Lesmoment& moment) const {
    return findChild<QCheckBox*>(u"vink:"_s + moment.id());
}

// A tick or a field changes the model from inside its own signal: the sheet follows afterwards.
void Dagverplaatsblad::planBijwerken() {
    if (m_gepland)
        return;
    m_gepland = true;
    QMetaObject::invokeMethod(this, &Dagverplaatsblad::werkBij, Qt::QueuedConnection);
}

void Dagverplaatsblad::werkBij() {
    m_gepland = false;
    const DagverplaatsbladModel& m = *m_model;
    const Kalender& kalender = m.kalender();
    m_van->zetWaarde(kalender.beginVanDag(m.van()));
    m_aantal->setText(m.aantaltekst());
    bouwLessen();
    m_naar->zetBeginBij(kalender.beginVanDag(m.van()));
    m_naar->zetWaarde(m.naar() ? std::optional(kalender.beginVanDag(*m.naar())) : std::nullopt);
    const qint64 standaard = m.standaardBegin();
    m_begin->zetBeginBij(NieuwLesmomentModel::datumVanMinuut(standaard, kalender));
    m_einde->zetBeginBij(NieuwLesmomentModel::datumVanMinuut(standaard + 60, kalender));
    m_begin->zetWaarde(NieuwLesmomentModel::datumVanMinuut(m.beginMinuut(), kalender));
    m_einde->zetWaarde(NieuwLesmomentModel::datumVanMinuut(m.eindMinuut(), kalender));
    Tekstveld::zetTekst(m_lokaal, m.lokaal());
    m_verwittig->toon(m.mailen(), m.bericht(), m.verwittigtekst());
    const std::optional<QString> probleem = m.probleem();
    const bool toon = probleem && m.naar();
    m_probleem->setText(toon ? *probleem : QString());
    if (m_probleemrij->isVisibleTo(this) != toon) {
        m_probleemrij->setVisible(toon);
        // A new problem lies under the fold of a full sheet: bring it into view.
        if (toon) {
            m_schuif->widget()->layout()->activate();
            m_schuif->ensureWidgetVisible(m_probleemrij);
        }
    }
    m_verplaats->setText(m.knoptekst());
    m_verplaats->setEnabled(m.kanVerplaatsen());
}

void Dagverplaatsblad::bouwLessen() {
    const QList<DagverplaatsbladModel::Rij> rijen = m_model->rijen();
    // Rebuilt only when the offered moments change; a tick only sets the boxes.
    QString vorm;
    for (const DagverplaatsbladModel::Rij& rij : rijen)
        vorm += rij.moment.id() + u'\t' + rij.tijd + u'\t' + rij.mensen + u'\n';
    m_leeg->setVisible(rijen.isEmpty());
    if (vorm == m_lijstvorm) {
        for (const DagverplaatsbladModel::Rij& rij : rijen)
            if (QCheckBox* vink = vinkje(rij.moment); vink && vink->isChecked() != rij.gekozen) {
                const QSignalBlocker stil(vink);
                vink->setChecked(rij.gekozen);
            }
        return;
    }
    m_lijstvorm = vorm;
    while (QLayoutItem* item = m_lessen->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    for (const DagverplaatsbladModel::Rij& rij : rijen) {
        auto* regel = new Momentrij(rij.moment, rij.tijd, rij.mensen, rij.gekozen);
        const Lesmoment moment = rij.moment;
        DagverplaatsbladModel* model = m_model;
        connect(regel->vinkje(), &QCheckBox::toggled, model,
                [model, moment](bool aan) { model->zetGekozen(moment, aan); });
        m_lessen->addWidget(regel);
    }
}
