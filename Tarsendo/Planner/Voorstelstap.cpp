/*
 * Builds its widgets once and afterwards refreshes them from the model. The constructor makes the
 * model, then the toolbar, board, side column and note; the contents that change are filled in at
 * the first show. A change signal lands in planBijwerken, which queues one werkBij; that call
 * redraws the step or, while it is out of sight, marks it outdated for showEvent. Clicks go the
 * other way, into the model or the sheet's model. m_getoond, m_kaartPerId and m_kolomvakken
 * describe the same board and have to change together, which happens in werkBordBij.
 */
#include "Tarsendo/Planner/Voorstelstap.h"

#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kader.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/VersleepbareKolom.h"
#include "Tarsendo/Planner/Naamregel.h"
#include "Tarsendo/Planner/Nietgeplaatstvak.h"
#include "Tarsendo/Planner/ToewijzingModel.h"
#include "Tarsendo/Planner/Uurkaart.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using Menuitem = VoorstelstapModel::Menuitem;

namespace {

// Fixed width of a weekday column in pixels, so extra weekdays make the board scroll instead of
// squeezing the cards. Five days need 5 × 220, plus 4 × 12 spacing and 2 × 14 margin: 1176 pixels.
constexpr int kolombreedte = 220;

} // namespace

Voorstelstap::Voorstelstap(Administratie& administratie, ToewijzingModel& toewijzing, QWidget* ouder)
    : QWidget(ouder), m_toewijzing(toewijzing) {
    setObjectName(u"voorstel"_s);
    // The builders below read their texts, menu entries and legend from m_model, so it has to
    // exist before they run.
    m_model = new VoorstelstapModel(administratie, toewijzing, this);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(bouwWerkbalk());
    lagen->addWidget(new Balklijn);

    auto* naast = new QHBoxLayout;
    naast->setContentsMargins(0, 0, 0, 0);
    naast->setSpacing(0);
    // The board scrolls both ways: the weekdays side by side, each as long as its hours.
    m_bord = new QScrollArea;
    m_bord->setObjectName(u"bord"_s);
    m_bord->setFrameShape(QFrame::NoFrame);
    m_bord->setWidgetResizable(true);
    auto* dagen = new QWidget;
    Palet::legPapier(dagen);
    m_kolommen = new QHBoxLayout(dagen);
    m_kolommen->setContentsMargins(14, 14, 14, 14);
    m_kolommen->setSpacing(12);
    // This stretch has to stay the last item: werkBordBij inserts the columns just in front of it,
    // which leaves the spare width behind them.
    m_kolommen->addStretch(1);
    m_bord->setWidget(dagen);
    naast->addWidget(m_bord, 1);
    naast->addWidget(bouwZijkolom());
    lagen->addLayout(naast, 1);

    // The line is a member because werkBij shows and hides it together with the note; otherwise it
    // would stay behind alone under the board.
    m_notitielijn = new Balklijn;
    lagen->addWidget(m_notitielijn);
    m_notitie = tekstlabel({}, Letters::caption(), Palet::secundair(), true);
    m_notitie->setObjectName(u"notitie"_s);
    m_notitie->setContentsMargins(16, 7, 16, 7);
    lagen->addWidget(m_notitie);

    connect(m_model, &VoorstelstapModel::gewijzigd, this, &Voorstelstap::planBijwerken);
    // The widget is not visible yet, so this call only leaves m_verouderd set; the first real fill
    // comes from showEvent.
    werkBij();
}

QWidget* Voorstelstap::bouwWerkbalk() {
    auto* balk = new QWidget;
    balk->setObjectName(u"werkbalk"_s);
    auto* rij = new QHBoxLayout(balk);
    rij->setContentsMargins(16, 8, 16, 8);
    rij->setSpacing(12);
    const VoorstelstapModel::Knop knop = m_model->verdeelknop();
    m_verdeel = new Pilknop(knop.tekst, knop.symbool, {.gevuld = true});
    m_verdeel->setObjectName(u"verdeel"_s);
    rij->addWidget(m_verdeel);
    connect(m_verdeel, &QAbstractButton::clicked, this, [this] { verdeel(false); });

    m_herschik = new QCheckBox(VoorstelstapModel::herschiktitel);
    m_herschik->setObjectName(u"herschik"_s);
    m_herschik->setFont(Letters::callout());
    m_herschik->setToolTip(VoorstelstapModel::herschikhulp);
    rij->addWidget(m_herschik);
    connect(m_herschik, &QCheckBox::toggled, m_model, [m = m_model](bool aan) { m->zetHerschik(aan); });

    // "Meer": the pill opens its two entries below it; each acts once the list has closed.
    m_meer = new Pilknop(VoorstelstapModel::meerknop, u"chevron.down"_s, {.gevuld = true});
    m_meer->zetSymboolAchter(true);
    m_meer->setObjectName(u"meer"_s);
    m_meerlijst = new Keuzelijst(m_meer, 180);
    m_meerlijst->setObjectName(u"meerlijst"_s);
    QPointer<Voorstelstap> zelf(this);
    for (const Menuitem& item : m_model->meer()) {
        QAction* actie = m_meerlijst->addAction(menutekst(item.tekst));
        if (item.destructief) {
            actie->setIcon(Iconen::icoon(u"trash"_s, Palet::rood()));
            actie->setProperty("destructief", true);
        }
        // The menu is built once. Only this entry is remembered, because werkBij has to enable or
        // disable it as proposals come and go.
        if (item.actie == Menuitem::Actie::wis)
            m_wis = actie;
        connect(actie, &QAction::triggered, this, [zelf, soort = item.actie] {
            // The zero timer lets the menu finish closing first. By then this widget may be gone:
            // as the timer's context it cancels the call, and the guarded pointer is tested once
            // more inside.
            QTimer::singleShot(0, zelf, [zelf, soort] {
                if (!zelf)
                    return;
                // Starting over goes through this widget's own verdeel for its wait cursor; kies
                // would run the planner on the model without it.
                if (soort == Menuitem::Actie::opnieuw)
                    zelf->verdeel(true);
                else
                    zelf->m_model->kies(soort);
            });
        });
    }
    rij->addWidget(m_meer);
    connect(m_meer, &QAbstractButton::clicked, m_meerlijst, [this] { m_meerlijst->openOnder(m_meer); });

    rij->addStretch(1);
    m_uitslag = tekstlabel({}, Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair());
    m_uitslag->setObjectName(u"uitslag"_s);
    rij->addWidget(m_uitslag);
    return balk;
}

QWidget* Voorstelstap::bouwZijkolom() {
    auto* inhoud = new QWidget;
    inhoud->setObjectName(u"zijkolom"_s);
    Palet::legVlak(inhoud, Palet::tweedevlak());
    auto* stapel = new QVBoxLayout(inhoud);
    stapel->setContentsMargins(18, 14, 14, 14);
    stapel->setSpacing(16);
    m_nietgeplaatst = new Nietgeplaatstvak(m_model->nietgeplaatstvak());
    stapel->addWidget(m_nietgeplaatst);

    m_zonderKeuzes = new QWidget;
    m_zonderKeuzes->setObjectName(u"zonderKeuzes"_s);
    auto* zonder = new QVBoxLayout(m_zonderKeuzes);
    zonder->setContentsMargins(0, 0, 0, 0);
    zonder->setSpacing(5);
    m_zonderKeuzesTitel = new Veldlabel({});
    m_zonderKeuzesTitel->setObjectName(u"titel"_s);
    zonder->addWidget(m_zonderKeuzesTitel);
    // The rows have a layout of their own, so emptying it for a rebuild leaves the title above
    // them alone.
    m_zonderKeuzesRegels = new QVBoxLayout;
    m_zonderKeuzesRegels->setContentsMargins(0, 0, 0, 0);
    m_zonderKeuzesRegels->setSpacing(5);
    zonder->addLayout(m_zonderKeuzesRegels);
    stapel->addWidget(m_zonderKeuzes);

    m_legende = bouwLegende();
    stapel->addWidget(m_legende);
    stapel->addStretch(1);

    QScrollArea* rol = rolvlak();
    rol->setWidget(inhoud);
    Palet::legVlak(rol, Palet::tweedevlak());
    m_zijkolom =
        new VersleepbareKolom(rol, m_toewijzing.zijkolombreedte(), ToewijzingModel::kleinsteZijkolombreedte,
                              ToewijzingModel::grootsteZijkolombreedte, VersleepbareKolom::Rand::leading);
    m_zijkolom->setObjectName(u"zijkolombreedte"_s);
    Palet::legVlak(m_zijkolom, Palet::tweedevlak());
    // The sheet's model holds the width: dragging writes it there, and werkBij reads it back from
    // there.
    connect(m_zijkolom, &VersleepbareKolom::breedteGewijzigd, &m_toewijzing,
            [t = &m_toewijzing](double b) { t->zetZijkolombreedte(b); });
    return m_zijkolom;
}

// Built once and not touched by werkBij, which is enough because the model's legende() depends on
// no state.
QWidget* Voorstelstap::bouwLegende() {
    auto* legende = new QWidget;
    legende->setObjectName(u"legende"_s);
    auto* stapel = new QVBoxLayout(legende);
    stapel->setContentsMargins(0, 0, 0, 0);
    stapel->setSpacing(4);
    stapel->addWidget(new Veldlabel(VoorstelstapModel::legendetitel));
    for (const VoorstelstapModel::Legenderegel& regel : m_model->legende()) {
        auto* rij = new QHBoxLayout;
        rij->setSpacing(6);
        // A line carries either a grade's colour or a mark, so at most one of the two branches
        // puts something before the text.
        if (regel.kleur) {
            rij->addWidget(new Naamregel::Stip(*regel.kleur), 0, Qt::AlignVCenter);
        } else if (regel.teken) {
            QLabel* teken = Naamregel::tekenlabel(*regel.teken);
            teken->setToolTip({}); // the line says it already
            rij->addWidget(teken, 0, Qt::AlignVCenter);
        }
        rij->addWidget(tekstlabel(regel.tekst, Letters::caption(), Palet::secundair()), 0, Qt::AlignVCenter);
        rij->addStretch(1);
        stapel->addLayout(rij);
    }
    return legende;
}

// Walks m_getoond because the hash of cards has no order. Each id in it has a card, since
// werkBordBij fills both, so the list holds no null; before the first show it is empty.
QList<Uurkaart*> Voorstelstap::kaarten() const {
    QList<Uurkaart*> uit;
    for (const Kolombeeld& kolom : m_getoond)
        for (const QString& id : kolom.uren)
            uit.append(m_kaartPerId.value(id));
    return uit;
}

// Reads the rows back from their layout, so there is no second list to keep in step. The order is
// that of the layout, which werkZonderKeuzesBij relies on when it compares.
QList<Naamregel*> Voorstelstap::zonderKeuzesRegels() const {
    QList<Naamregel*> uit;
    for (int i = 0; i < m_zonderKeuzesRegels->count(); ++i)
        if (auto* regel = qobject_cast<Naamregel*>(m_zonderKeuzesRegels->itemAt(i)->widget()))
            uit.append(regel);
    return uit;
}

// Changes announced during the run only queue a refresh, so the redraw starts after the pointer
// has been restored.
void Voorstelstap::verdeel(bool opnieuw) {
    // The run holds the interface: the pointer says so meanwhile.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_model->verdeel(opnieuw);
    QApplication::restoreOverrideCursor();
}

// Catches up on what changed while the step was hidden. Without a pending change, as when a
// minimised window returns, nothing is redrawn.
void Voorstelstap::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    if (m_verouderd)
        werkBij();
}

// A change may come from inside a drop or a click on the board: it follows afterwards, once.
void Voorstelstap::planBijwerken() {
    // A queued call covers later changes too, because werkBij reads the model only when it runs:
    // five signals from one drop give one redraw.
    if (m_gepland)
        return;
    m_gepland = true;
    // A direct call could rebuild the rows while the click handler of one of them is still
    // running. Qt discards the queued call if this widget is destroyed first.
    QMetaObject::invokeMethod(this, &Voorstelstap::werkBij, Qt::QueuedConnection);
}

void Voorstelstap::werkBij() {
    // Cleared before anything is read, so a change announced during the refresh queues a new one
    // instead of being swallowed.
    m_gepland = false;
    if (!isVisible()) {
        m_verouderd = true;
        return;
    }
    m_verouderd = false;
    const VoorstelstapModel& m = *m_model;

    const VoorstelstapModel::Knop knop = m.verdeelknop();
    m_verdeel->setText(knop.tekst);
    m_verdeel->zetSymbool(knop.symbool);
    m_verdeel->setToolTip(knop.hulp);
    m_verdeel->updateGeometry();
    {
        // Without the blocker setChecked would emit toggled, and the connection made in
        // bouwWerkbalk would write the value back into the model.
        const QSignalBlocker stil(m_herschik);
        m_herschik->setChecked(m.herschik());
    }
    for (const Menuitem& item : m.meer())
        if (item.actie == Menuitem::Actie::wis && m_wis)
            m_wis->setEnabled(item.aan);
    zetTekst(m_uitslag, m.uitslagtekst());

    werkBordBij();
    m_nietgeplaatst->zetModel(m.nietgeplaatstvak());
    werkZonderKeuzesBij();
    m_zijkolom->zetBreedte(m_toewijzing.zijkolombreedte());

    const std::optional<QString> notitie = m.notitie();
    zetTekst(m_notitie, notitie.value_or(QString()), alineagrens);
    m_notitie->setVisible(notitie.has_value());
    m_notitielijn->setVisible(notitie.has_value());
}

// Compares weekday names and hour ids with what was last drawn, and rebuilds the columns only if
// they differ. Say Monday showed hours a and b, and now Monday has a and Tuesday has c: card a
// moves to the new Monday column, c gets a new card, and b stays in the old column and is deleted
// with it.
void Voorstelstap::werkBordBij() {
    const QList<VoorstelstapModel::Kolom> kolommen = m_model->kolommen();
    QList<Kolombeeld> beeld;
    for (const VoorstelstapModel::Kolom& kolom : kolommen) {
        Kolombeeld dag{kolom.naam, {}};
        for (const Lesuur& uur : kolom.uren)
            dag.uren.append(uur.id);
        beeld.append(dag);
    }

    const QHash<QString, QList<Inschrijving>> leden = m_model->ledenPerUur();
    // The same days and hours: every card gets its members as the store holds them now.
    if (beeld == m_getoond) {
        // The lookup cannot fail here, because m_getoond was saved for exactly the ids in
        // m_kaartPerId. An hour without pupils gets an empty list from value(), which clears its
        // card. Changes to an hour that leave its id and place alone also arrive this way.
        for (const VoorstelstapModel::Kolom& kolom : kolommen)
            for (const Lesuur& uur : kolom.uren)
                m_kaartPerId.value(uur.id)->zetModel(m_model->uurkaart(uur, leden.value(uur.id)));
        return;
    }

    // Other days or hours: the columns are laid out again around the cards that stay.
    QHash<QString, Uurkaart*> oud = std::exchange(m_kaartPerId, {});
    const QList<QWidget*> oudeVakken = std::exchange(m_kolomvakken, {});
    for (const VoorstelstapModel::Kolom& kolom : kolommen) {
        auto* vak = new QWidget;
        vak->setObjectName(u"dag:"_s + kolom.naam);
        vak->setFixedWidth(kolombreedte);
        auto* stapel = new QVBoxLayout(vak);
        stapel->setContentsMargins(0, 0, 0, 0);
        stapel->setSpacing(8);
        stapel->addWidget(tekstlabel(kolom.naam, Letters::callout(QFont::DemiBold), Palet::primair()));
        for (const Lesuur& uur : kolom.uren) {
            // take gives null for an hour that had no card yet, and leaves in oud only the cards
            // whose hours are gone.
            Uurkaart* kaart = oud.take(uur.id);
            if (kaart)
                kaart->zetModel(m_model->uurkaart(uur, leden.value(uur.id)));
            else
                kaart = new Uurkaart(m_model->uurkaart(uur, leden.value(uur.id)));
            // Adding the card to this layout also makes the new column its parent. That must
            // happen before the old columns go, since a deleted widget takes its remaining
            // children along.
            stapel->addWidget(kaart);
            m_kaartPerId.insert(uur.id, kaart);
        }
        stapel->addStretch(1);
        // count() - 1 is the index of the closing stretch. With two old columns and the stretch
        // the count is 3, so the first new column goes in at 2, behind the old ones that are
        // removed below.
        m_kolommen->insertWidget(m_kolommen->count() - 1, vak, 0, Qt::AlignTop);
        m_kolomvakken.append(vak);
    }
    // The cards that stay now stand in the new columns; the old ones go with the cards of gone hours.
    for (QWidget* vak : oudeVakken) {
        m_kolommen->removeWidget(vak);
        // Deletion waits for the event loop, so the old column is hidden now; outside the layout
        // it would otherwise stay painted over the new ones.
        vak->hide();
        vak->deleteLater();
    }
    m_getoond = beeld;
}

void Voorstelstap::werkZonderKeuzesBij() {
    const std::optional<QString> titel = m_model->zonderKeuzesTitel();
    m_zonderKeuzes->setVisible(titel.has_value());
    m_zonderKeuzesTitel->zetTekst(titel.value_or(QString()));

    // Rows stay while the same pupils are listed in the same order.
    const QList<Inschrijving> lijst = m_model->zonderKeuzes();
    const QList<Naamregel*> getoond = zonderKeuzesRegels();
    // Rows A, B against list A, B are refreshed in place, even if a name changed. Against B, A or
    // A, B, C they are built anew, because a row's click handler is tied to the id it was made
    // with.
    const bool zelfdeVolgorde =
        getoond.size() == lijst.size() &&
        std::ranges::equal(
            getoond, lijst, {}, [](const Naamregel* r) { return r->model().inschrijving().id; },
            &Inschrijving::id);
    if (zelfdeVolgorde) {
        for (qsizetype i = 0; i < lijst.size(); ++i)
            getoond.at(i)->zetModel(m_model->naamregel(lijst.at(i)));
        return;
    }
    Lagen::leeg(m_zonderKeuzesRegels);
    // The model is an older child of this widget than the rows and is deleted before them at
    // teardown, so the rows hold it through a guarded pointer.
    QPointer<VoorstelstapModel> model(m_model);
    for (const Inschrijving& inschrijving : lijst) {
        // A button: its click opens the pupil's availability picker.
        auto* regel = new Naamregel(m_model->naamregel(inschrijving), Naamregel::Greep::knop,
                                    [model, id = inschrijving.id] {
                                        if (model)
                                            model->geefLesmomentenIn(id);
                                    });
        // Also over the name, which would otherwise show itself when cut off.
        regel->setToolTip(VoorstelstapModel::zonderKeuzesHulp);
        regel->naam()->setToolTip(VoorstelstapModel::zonderKeuzesHulp);
        m_zonderKeuzesRegels->addWidget(regel);
    }
}
