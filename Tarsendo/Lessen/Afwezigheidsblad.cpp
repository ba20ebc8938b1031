/*
 * Lets the teacher report an absence over a period: the first and last day, the reason, the
 * lessons concerned and the message about it. AfwezigheidsbladModel holds the values; the widgets
 * pass edits to its setters, and its gewijzigd signal leads back to the sheet. That way back is
 * queued: planBijwerken posts one werkBij, which refreshes the fields and has bouwLessen rebuild
 * the lesson list. Saving is the model's work too, and the sheet closes through the callback it
 * was given.
 */
#include "Tarsendo/Lessen/Afwezigheidsblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Lessen/Leswijzigingen.h"
#include "Tarsendo/Lessen/Momentlijst.h"
#include "Tarsendo/Lessen/Verwittigvak.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Hoogstens.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Afwezigheidsblad::Afwezigheidsblad(Administratie& administratie, const QDateTime& beginDatum,
                                   std::optional<Lesmoment> alleen, QWidget* ouder)
    : Rolblad(u"afwezigheidsblad"_s, AfwezigheidsbladModel::titel, 560,
              hoogte(Platform::beschikbareBladhoogte()), ouder) {
    // The callback is the only place here that accepts the sheet, so a click on the save button
    // does not close it by itself; the model decides when.
    m_model = new AfwezigheidsbladModel(
        administratie, beginDatum, std::move(alleen), belgischeKalender(), [this] { accept(); }, this);
    const Kalender& kalender = m_model->kalender();
    QVBoxLayout* kolom = this->kolom();
    kolom->addWidget(tekstlabel(m_model->inleidingtekst(), Letters::callout(), Palet::secundair(), true));

    // When.
    Blokkaart* wanneer = Blokkaart::metKolom(6);
    wanneer->setObjectName(u"wanneer"_s);
    wanneer->kolom()->addWidget(new Kaartkop(u"Wanneer"_s, u"calendar"_s));
    auto* wanneerregels = new QVBoxLayout;
    wanneerregels->setContentsMargins(0, 0, 0, 0);
    wanneerregels->setSpacing(0);
    // The model keeps whole days while the field works with a date and time, so a day goes in as
    // its beginning. The handlers below turn it back with kalender.dag, which leaves the time of
    // day out.
    m_van = new Datumveld(kalender.beginVanDag(m_model->van()), false);
    m_van->setObjectName(u"van"_s);
    m_tot = new Datumveld(kalender.beginVanDag(m_model->tot()), false);
    m_tot->setObjectName(u"tot"_s);
    wanneerregels->addWidget(new Formregel(u"Van"_s, hoogstens(m_van), false, true));
    wanneerregels->addWidget(new Formregel(u"Tot en met"_s, hoogstens(m_tot)));
    QList<Keuze> redenen;
    // The reason travels through the field as an int in a QVariant. The initial selection, the
    // handler and werkBij must all use that same form, or the selection would not match a choice.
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
    m_lijst = new Momentlijst;
    lessen->kolom()->addWidget(m_lijst);
    kolom->addWidget(lessen);

    m_verwittig = new Verwittigvak;
    kolom->addWidget(m_verwittig);
    m_bewaar = sluitAf(m_model->knoptekst(), u"bewaar"_s);
    connect(m_bewaar, &QAbstractButton::clicked, m_model, &AfwezigheidsbladModel::bewaar);

    AfwezigheidsbladModel* model = m_model;
    connect(m_lijst, &Momentlijst::gekozenGewijzigd, model, &AfwezigheidsbladModel::zetGekozen);
    connect(m_van, &Datumveld::waardeGewijzigd, model,
            [model, kalender](const QDateTime& d) { model->zetVan(kalender.dag(d)); });
    connect(m_tot, &Datumveld::waardeGewijzigd, model,
            [model, kalender](const QDateTime& d) { model->zetTot(kalender.dag(d)); });
    connect(m_reden, &Kiesveld::gekozen, model,
            [model](const QVariant& waarde) { model->zetReden(Les::Afgelasting::Reden(waarde.toInt())); });
    connect(m_verwittig, &Verwittigvak::mailenGewijzigd, model, &AfwezigheidsbladModel::zetMailen);
    connect(m_verwittig, &Verwittigvak::berichtGewijzigd, model, &AfwezigheidsbladModel::zetBericht);
    // Connected to the planning step, not to werkBij itself, because the signal can arrive while a
    // checkbox of the list is still handling its click.
    connect(model, &AfwezigheidsbladModel::gewijzigd, this, &Afwezigheidsblad::planBijwerken);
    // The first fill can run at once, as no widget is in the middle of a signal yet.
    werkBij();
}

int Afwezigheidsblad::hoogte(std::optional<int> beschikbaar) {
    // Works from its argument alone, which matters because the constructor calls it for the base
    // class, before this sheet's own members exist.
    return bladhoogte(beschikbaar, 420, 760);
}

QCheckBox* Afwezigheidsblad::vinkje(const Lesmoment& moment) const {
    return m_lijst->vinkje(moment);
}

// A tick changes the model from inside the checkbox's own signal: the rows follow afterwards.
void Afwezigheidsblad::planBijwerken() {
    // One refresh is enough for several changes: three signals before the event loop runs again
    // give one werkBij, which reads the model as it is by then.
    if (m_gepland)
        return;
    m_gepland = true;
    // Queued on the sheet itself, so Qt discards the call if the sheet is destroyed first.
    QMetaObject::invokeMethod(this, &Afwezigheidsblad::werkBij, Qt::QueuedConnection);
}

void Afwezigheidsblad::werkBij() {
    // Cleared before anything is refreshed, so a change that happens during the refresh plans a
    // new one instead of being lost.
    m_gepland = false;
    const AfwezigheidsbladModel& m = *m_model;
    const Kalender& kalender = m.kalender();
    // The fields are written back from the model, so a value the model adjusted on its own, such
    // as the other end of the period, would show here as well.
    m_van->zetWaarde(kalender.beginVanDag(m.van()));
    m_tot->zetWaarde(kalender.beginVanDag(m.tot()));
    m_reden->zetSelectie(QVariant::fromValue(int(m.reden())));
    m_aantal->setText(m.aantaltekst());
    bouwLessen();
    m_verwittig->toon(m.mailen(), m.bericht(), m.verwittigtekst());
    m_bewaar->setText(m.knoptekst());
}

// Turns the model's days into groups for the list, one per day under its heading, with days and
// rows in the model's order. The list gets plain copies and knows nothing of the model; its ticks
// come back through gekozenGewijzigd.
void Afwezigheidsblad::bouwLessen() {
    const QList<AfwezigheidsbladModel::Dag> dagen = m_model->dagen();
    m_leeg->setVisible(dagen.isEmpty());
    QList<Momentlijst::Groep> groepen;
    for (const AfwezigheidsbladModel::Dag& dag : dagen) {
        Momentlijst::Groep groep{dag.kop, {}};
        for (const AfwezigheidsbladModel::Rij& rij : dag.rijen)
            groep.regels.append({rij.moment, rij.tijd, rij.mensen, rij.gekozen, rij.verplaatst});
        groepen.append(groep);
    }
    m_lijst->toon(groepen);
}
