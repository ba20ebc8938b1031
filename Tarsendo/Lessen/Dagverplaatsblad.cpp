/*
 * Builds the sheet for moving a day's lessons and keeps its widgets in step with a
 * DagverplaatsbladModel. Input goes one way round: a widget signal calls a setter on the model,
 * the model emits gewijzigd, and planBijwerken() queues a single werkBij() that writes the whole
 * state back into the widgets. The sheet itself keeps no form state, only the flag for a pending
 * refresh.
 */
#include "Tarsendo/Lessen/Dagverplaatsblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lessen/Afwezigheidsblad.h"
#include "Tarsendo/Lessen/Momentlijst.h"
#include "Tarsendo/Lessen/Verplaatsvelden.h"
#include "Tarsendo/Lessen/Verwittigvak.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Hoogstens.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Waarschuwingsrij.h"
#include "Tarsendo/Venster/Platform.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Dagverplaatsblad::Dagverplaatsblad(Administratie& administratie, const QDateTime& dag, QWidget* ouder)
    : Rolblad(u"dagverplaatsblad"_s, DagverplaatsbladModel::titel, 560,
              Afwezigheidsblad::hoogte(Platform::beschikbareBladhoogte()), ouder) {
    // The model closes the sheet through this callback and is its child, so it cannot outlive the
    // sheet it calls.
    m_model = new DagverplaatsbladModel(
        administratie, dag, belgischeKalender(), [this] { accept(); }, this);
    const Kalender& kalender = m_model->kalender();
    QVBoxLayout* kolom = this->kolom();
    kolom->addWidget(tekstlabel(m_model->inleidingtekst(), Letters::callout(), Palet::secundair(), true));

    // From.
    Blokkaart* van = Blokkaart::metKolom(6);
    van->setObjectName(u"van"_s);
    m_aantal = tekstlabel({}, Letters::callout(), Palet::secundair());
    m_aantal->setObjectName(u"aantal"_s);
    van->kolom()->addWidget(new Kaartkop(u"Van"_s, u"calendar"_s, m_aantal));
    // The model works with bare dates and the field with moments, so days are passed in as the
    // start of the day in the model's calendar.
    m_van = new Datumveld(kalender.beginVanDag(m_model->van()), false);
    m_van->setObjectName(u"vandag"_s);
    van->kolom()->addWidget(new Formregel(u"Dag"_s, hoogstens(m_van), false, true));
    m_leeg = tekstlabel(DagverplaatsbladModel::leegtekst, Letters::callout(), Palet::tertiair(), true);
    m_leeg->setObjectName(u"leeg"_s);
    van->kolom()->addWidget(m_leeg);
    m_lijst = new Momentlijst;
    van->kolom()->addWidget(m_lijst);
    kolom->addWidget(van);

    // To.
    m_naar = new Verplaatsvelden(*m_model, u"naardag"_s, kalender.beginVanDag(m_model->van()),
                                 m_model->standaardBegin(), u"Leeg: elke les houdt haar lokaal"_s);
    kolom->addWidget(m_naar);

    m_verwittig = new Verwittigvak;
    kolom->addWidget(m_verwittig);

    // The row's label comes back through m_probleem, which werkBij() later fills.
    m_probleemrij = waarschuwingsrij(u"probleem"_s, m_probleem, devicePixelRatioF());
    kolom->addWidget(m_probleemrij);
    m_verplaats = sluitAf(m_model->knoptekst(), u"verplaats"_s);
    connect(m_verplaats, &QAbstractButton::clicked, m_model, &DagverplaatsbladModel::verplaats);

    DagverplaatsbladModel* model = m_model;
    connect(m_lijst, &Momentlijst::gekozenGewijzigd, model, &DagverplaatsbladModel::zetGekozen);
    // The lambda copies the calendar, although the name refers to a reference, and turns the
    // moment back into a date.
    connect(m_van, &Datumveld::waardeGewijzigd, model,
            [model, kalender](const QDateTime& d) { model->zetVan(kalender.dag(d)); });
    connect(m_naar, &Verplaatsvelden::dagGewijzigd, model, &DagverplaatsbladModel::zetNaar);
    connect(m_verwittig, &Verwittigvak::mailenGewijzigd, model, &DagverplaatsbladModel::zetMailen);
    connect(m_verwittig, &Verwittigvak::berichtGewijzigd, model, &DagverplaatsbladModel::zetBericht);
    connect(model, &DagverplaatsbladModel::gewijzigd, this, &Dagverplaatsblad::planBijwerken);
    // The first fill runs directly, so the sheet is complete before it is shown.
    werkBij();
}

Optioneeldatumveld* Dagverplaatsblad::naarveld() const {
    return m_naar->dagveld();
}

QCheckBox* Dagverplaatsblad::vinkje(const Lesmoment& moment) const {
    return m_lijst->vinkje(moment);
}

// A tick or a field changes the model from inside its own signal: the sheet follows afterwards.
void Dagverplaatsblad::planBijwerken() {
    // Several changes before the event loop runs again share one refresh. Because the queued call
    // has this sheet as its target, Qt drops it if the sheet is destroyed first.
    if (m_gepland)
        return;
    m_gepland = true;
    QMetaObject::invokeMethod(this, &Dagverplaatsblad::werkBij, Qt::QueuedConnection);
}

void Dagverplaatsblad::werkBij() {
    // Cleared before anything is written, so a change that arises during the refresh can still
    // plan the next one.
    m_gepland = false;
    const DagverplaatsbladModel& m = *m_model;
    const Kalender& kalender = m.kalender();
    // Writing the value back cannot start a loop, as zetVan() ignores a day that is already set.
    m_van->zetWaarde(kalender.beginVanDag(m.van()));
    m_aantal->setText(m.aantaltekst());
    bouwLessen();
    Optioneeldatumveld* naar = m_naar->dagveld();
    // The target field opens at the day being moved from, and stays empty until a target is
    // chosen.
    naar->zetBeginBij(kalender.beginVanDag(m.van()));
    naar->zetWaarde(m.naar() ? std::optional(kalender.beginVanDag(*m.naar())) : std::nullopt);
    m_naar->zetStandaardBegin(m.standaardBegin());
    m_naar->toon();
    m_verwittig->toon(m.mailen(), m.bericht(), m.verwittigtekst());
    const std::optional<QString> probleem = m.probleem();
    // With nothing ticked the model reports a problem even before a new day is picked; the row
    // waits for that day, while the button is disabled already.
    const bool toon = probleem && m.naar();
    m_probleem->setText(toon ? *probleem : QString());
    // isVisibleTo() also answers correctly while the sheet itself is still hidden, when
    // isVisible() would be false for every child. Acting only on a change keeps later refreshes
    // from scrolling the user's view away.
    if (m_probleemrij->isVisibleTo(this) != toon) {
        m_probleemrij->setVisible(toon);
        // A new problem lies under the fold of a full sheet: bring it into view.
        if (toon) {
            // The row was shown just now and has no place yet; without activating the layout, the
            // scroll would use the old geometry.
            schuif()->widget()->layout()->activate();
            schuif()->ensureWidgetVisible(m_probleemrij);
        }
    }
    m_verplaats->setText(m.knoptekst());
    m_verplaats->setEnabled(m.kanVerplaatsen());
}

// Rebuilds the list from the model each time, as one group without further division, and shows the
// empty text when there are no rows.
void Dagverplaatsblad::bouwLessen() {
    const QList<DagverplaatsbladModel::Rij> rijen = m_model->rijen();
    m_leeg->setVisible(rijen.isEmpty());
    Momentlijst::Groep groep;
    for (const DagverplaatsbladModel::Rij& rij : rijen)
        groep.regels.append({rij.moment, rij.tijd, rij.mensen, rij.gekozen});
    m_lijst->toon({groep});
}
