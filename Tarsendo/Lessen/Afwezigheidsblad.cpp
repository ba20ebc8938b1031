#include "Tarsendo/Lessen/Afwezigheidsblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Lessen/Leswijzigingen.h"
#include "Tarsendo/Lessen/Momentrij.h"
#include "Tarsendo/Lessen/Verwittigvak.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Hoogstens.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Toegang/Vraagkaart.h"
#include "Tarsendo/Venster/Platform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

Afwezigheidsblad::Afwezigheidsblad(Administratie& administratie, const QDateTime& beginDatum,
                                   std::optional<Lesmoment> alleen, QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(u"afwezigheidsblad"_s);
    setWindowTitle(AfwezigheidsbladModel::titel);
    setWindowModality(Qt::WindowModal);
    m_model = new AfwezigheidsbladModel(
        administratie, beginDatum, std::move(alleen), belgischeKalender(), [this] { accept(); }, this);
    const Kalender& kalender = m_model->kalender();
    Platform::vasteBladmaat(this, 560, hoogte(Platform::beschikbareBladhoogte()));
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(AfwezigheidsbladModel::titel));

    m_schuif = rolvlak();
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);
    kolom->addWidget(
        tekstlabel(AfwezigheidsbladModel::inleiding, Letters::callout(), Palet::secundair(), true));

    // When.
    Blokkaart* wanneer = Blokkaart::metKolom(6);
    wanneer->setObjectName(u"wanneer"_s);
    wanneer->kolom()->addWidget(new Kaartkop(u"Wanneer"_s, u"calendar"_s));
    auto* wanneerregels = new QVBoxLayout;
    wanneerregels->setContentsMargins(0, 0, 0, 0);
    wanneerregels->setSpacing(0);
    m_van = new Datumveld(kalender.beginVanDag(m_model->van()), false);
    m_van->setObjectName(u"van"_s);
    m_tot = new Datumveld(kalender.beginVanDag(m_model->tot()), false);
    m_tot->setObjectName(u"tot"_s);
    wanneerregels->addWidget(new Formregel(u"Van"_s, hoogstens(m_van), false, true));
    wanneerregels->addWidget(new Formregel(u"Tot en met"_s, hoogstens(m_tot)));
    QList<Keuze> redenen;
    for (Les::Afgelasting::Reden reden : Leswijzigingen::afwezigheidsredenen())
        redenen.append({Les::Afgelasting::omschrijving(reden), QVariant::fromValue(int(reden))});
    m_reden = new Kiesveld(u"Reden"_s, redenen, QVariant::fromValue(int(m_model->reden())));
    m_reden->setObjectName(u"reden"_s);
    wanneerregels->addWidget(m_reden);
    wanneer->kolom()->addLayout(wanneerregels);
    kolom->addWidget(wanneer);

    // The lessons of the period.
    Blokkaart* lessen = Blokkaart::metKolom(6);
    lessen->setObjectName(u"lessen"_s);
    m_aantal = tekstlabel({}, Letters::callout(), Palet::secundair());
    m_aantal->setObjectName(u"aantal"_s);
    lessen->kolom()->addWidget(new Kaartkop(u"Lessen"_s, u"person.2"_s, m_aantal));
    m_leeg = tekstlabel(AfwezigheidsbladModel::leegtekst, Letters::callout(), Palet::tertiair(), true);
    m_leeg->setObjectName(u"leeg"_s);
    lessen->kolom()->addWidget(m_leeg);
    auto* dagen = new QWidget;
    m_dagen = new QVBoxLayout(dagen);
    m_dagen->setContentsMargins(0, 0, 0, 0);
    m_dagen->setSpacing(0);
    lessen->kolom()->addWidget(dagen);
    kolom->addWidget(lessen);

    m_verwittig = new Verwittigvak;
    kolom->addWidget(m_verwittig);
    kolom->addStretch(1);
    m_schuif->setWidget(inhoud);
    lagen->addWidget(m_schuif, 1);

    auto* annuleer = new Bladknop(u"Annuleer"_s);
    m_bewaar = new Bladknop(m_model->knoptekst(), true);
    m_bewaar->setObjectName(u"bewaar"_s);
    lagen->addWidget(new Bladvoet({annuleer}, {m_bewaar}));
    Vraagkaart::standaardknop(this, m_bewaar);
    connect(annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_bewaar, &QAbstractButton::clicked, m_model, &AfwezigheidsbladModel::bewaar);

    AfwezigheidsbladModel* model = m_model;
    connect(m_van, &Datumveld::waardeGewijzigd, model,
            [model, kalender](const QDateTime& d) { model->zetVan(kalender.dag(d)); });
    connect(m_tot, &Datumveld::waardeGewijzigd, model,
            [model, kalender](const QDateTime& d) { model->zetTot(kalender.dag(d)); });
    connect(m_reden, &Kiesveld::gekozen, model,
            [model](const QVariant& waarde) { model->zetReden(Les::Afgelasting::Reden(waarde.toInt())); });
    connect(m_verwittig, &Verwittigvak::mailenGewijzigd, model, &AfwezigheidsbladModel::zetMailen);
    connect(m_verwittig, &Verwittigvak::berichtGewijzigd, model, &AfwezigheidsbladModel::zetBericht);
    connect(model, &AfwezigheidsbladModel::gewijzigd, this, &Afwezigheidsblad::planBijwerken);
    werkBij();
}

int Afwezigheidsblad::hoogte(std::optional<int> beschikbaar) {
    return std::clamp(beschikbaar.value_or(760), 420, 760);
}

QCheckBox* Afwezigheidsblad::vinkje(const Lesmoment& moment) const {
    return findChild<QCheckBox*>(u"vink:"_s + moment.id());
}

// A tick changes the model from inside the checkbox's own signal: the rows follow afterwards.
void Afwezigheidsblad::planBijwerken() {
    if (m_gepland)
        return;
    m_gepland = true;
    QMetaObject::invokeMethod(this, &Afwezigheidsblad::werkBij, Qt::QueuedConnection);
}

void Afwezigheidsblad::werkBij() {
    m_gepland = false;
    const AfwezigheidsbladModel& m = *m_model;
    const Kalender& kalender = m.kalender();
    m_van->zetWaarde(kalender.beginVanDag(m.van()));
    m_tot->zetWaarde(kalender.beginVanDag(m.tot()));
    m_reden->zetSelectie(QVariant::fromValue(int(m.reden())));
    m_aantal->setText(m.aantaltekst());
    bouwLessen();
    m_verwittig->toon(m.mailen(), m.bericht(), m.verwittigtekst());
    m_bewaar->setText(m.knoptekst());
}

void Afwezigheidsblad::bouwLessen() {
    const QList<AfwezigheidsbladModel::Dag> dagen = m_model->dagen();
    // Rebuilt only when the listed moments change; a tick only sets the boxes.
    QString vorm;
    for (const AfwezigheidsbladModel::Dag& dag : dagen) {
        vorm += dag.kop + u'\n';
        for (const AfwezigheidsbladModel::Rij& rij : dag.rijen)
            vorm += rij.moment.id() + u'\t' + rij.tijd + u'\t' + rij.mensen + u'\t' +
                    (rij.verplaatst ? u"v"_s : u"-"_s) + u'\n';
    }
    m_leeg->setVisible(dagen.isEmpty());
    if (vorm == m_lijstvorm) {
        for (const AfwezigheidsbladModel::Dag& dag : dagen)
            for (const AfwezigheidsbladModel::Rij& rij : dag.rijen)
                if (QCheckBox* vink = vinkje(rij.moment); vink && vink->isChecked() != rij.gekozen) {
                    const QSignalBlocker stil(vink);
                    vink->setChecked(rij.gekozen);
                }
        return;
    }
    m_lijstvorm = vorm;
    while (QLayoutItem* item = m_dagen->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    for (const AfwezigheidsbladModel::Dag& dag : dagen) {
        auto* sectie = new QWidget;
        auto* lagen = new QVBoxLayout(sectie);
        lagen->setContentsMargins(0, 6, 0, 0);
        lagen->setSpacing(2);
        auto* kop = tekstlabel(dag.kop, Letters::callout(QFont::DemiBold), Palet::primair());
        kop->setObjectName(u"dagkop"_s);
        lagen->addWidget(kop);
        for (const AfwezigheidsbladModel::Rij& rij : dag.rijen) {
            auto* regel = new Momentrij(rij.moment, rij.tijd, rij.mensen, rij.gekozen, rij.verplaatst);
            const Lesmoment moment = rij.moment;
            AfwezigheidsbladModel* model = m_model;
            connect(regel->vinkje(), &QCheckBox::toggled, model,
                    [model, moment](bool aan) { model->zetGekozen(moment, aan); });
            lagen->addWidget(regel);
        }
        m_dagen->addWidget(sectie);
    }
}
