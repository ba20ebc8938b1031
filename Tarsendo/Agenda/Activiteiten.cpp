/*
 * Shows the activities as a list, a week or a month, with the filters above and the choice of view
 * below. The controls write into the model, its `gewijzigd` plans one update, and `werkNuBij` then
 * refreshes the header, rebuilds the content and opens the dialogs the model asks for. A dialog
 * reports its end to the model through `finished`. Much of this is put off to the event loop, so
 * that a card is not replaced while its own button is still sending a signal, and scrolling waits
 * for a layout.
 */
#include "Tarsendo/Agenda/Activiteiten.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Agenda/Activiteitenblad.h"
#include "Tarsendo/Agenda/Activiteitenmaand.h"
#include "Tarsendo/Agenda/Activiteitenpil.h"
#include "Tarsendo/Agenda/Activiteitenweek.h"
#include "Tarsendo/Agenda/Activiteitkaart.h"
#include "Tarsendo/Agenda/Agendabeheer.h"
#include "Tarsendo/Agenda/Agendapil.h"
#include "Tarsendo/Agenda/AgendapilModel.h"
#include "Tarsendo/Agenda/Kalenderacties.h"
#include "Tarsendo/Agenda/Legekalender.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Onderdelen/Academiefilter.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Lesmomentbalk.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Toonmomenten/Repetitieblad.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Weergave = ActiviteitenModel::Weergave;
using Actie = ActiviteitkaartModel::Actie;

namespace {

// The calendar actions as the screen means them: its store, its light-up and its three questions.
Kalenderacties kalenderacties(ActiviteitenModel& model) {
    // The views keep these callbacks; with a guarded pointer a call after the model's end does
    // nothing.
    QPointer<ActiviteitenModel> m(&model);
    return {
        .administratie = &model.administratie(),
        .lichtOp = model.lichtOp(),
        .wijzig =
            [m](const Activiteit& a) {
                if (m)
                    m->wijzig(a);
            },
        .verwijder =
            [m](const Activiteit& a) {
                if (m)
                    m->verwijder(a);
            },
        .hernoem =
            [m](const Activiteit& a) {
                if (m)
                    m->hernoem(a);
            },
    };
}

// The way back from a calendar view to the model: the view hands over its new anchor date, and
// nothing happens once the model is gone.
std::function<void(const QDateTime&)> ankerzetter(ActiviteitenModel& model) {
    QPointer<ActiviteitenModel> m(&model);
    return [m](const QDateTime& anker) {
        if (m)
            m->zetAnker(anker);
    };
}

// A static inside the function, made at first use and returned by reference, so that
// `zetWeekmaker` can replace it.
Activiteiten::Weergavemaker& weekmaker() {
    static Activiteiten::Weergavemaker maker = [](ActiviteitenModel& model) {
        return new Activiteitenweek(model.gefilterdeActiviteiten(), model.anker(), kalenderacties(model),
                                    ankerzetter(model));
    };
    return maker;
}

// Works like `weekmaker`. `toonMaandHeel` searches the result for an `Activiteitenmaand`; with
// another kind of widget it still scrolls to the month, but not on to today's week.
Activiteiten::Weergavemaker& maandmaker() {
    static Activiteiten::Weergavemaker maker = [](ActiviteitenModel& model) {
        return new Activiteitenmaand(model.gefilterdeActiviteiten(), model.anker(), kalenderacties(model),
                                     ankerzetter(model));
    };
    return maker;
}

// Gives the model three functions instead of the main screen itself. Once the main screen's model
// is gone, they answer with nothing or do nothing.
ActiviteitenModel::Verbinding verbindingMet(HoofdSchermModel& hoofdscherm) {
    QPointer<HoofdSchermModel> m(&hoofdscherm);
    return {
        .neemVerzoek = [m]() -> std::optional<Agendaverzoek> {
            return m ? m->neemAgendaverzoek() : std::nullopt;
        },
        .neemUitgelicht = [m]() -> std::optional<QString> {
            if (!m)
                return std::nullopt;
            // Copied before the reset, so the id survives it and is handed out once. Without an id
            // the main screen's state is not touched.
            const std::optional<QString> id = m->stand().uitgelichteActiviteit;
            if (id)
                m->wijzig([](HoofdSchermModel::Stand& s) { s.uitgelichteActiviteit.reset(); });
            return id;
        },
        .naarToonmoment =
            [m](const QString& id) {
                if (m)
                    m->naarToonmoment(id);
            },
    };
}

QWidget* groepskop(const Maandgroep& groep) {
    auto* kop = new QWidget;
    kop->setObjectName(u"maand:"_s + groep.naam);
    auto* rij = new QHBoxLayout(kop);
    rij->setContentsMargins(4, 0, 4, 0);
    rij->setSpacing(6);
    rij->addWidget(tekstlabel(groep.naam, Letters::callout(QFont::DemiBold), Palet::primair()));
    rij->addStretch(1);
    QLabel* aantal = tekstlabel(ActiviteitenModel::aantaltekst(groep.activiteiten.size()),
                                Letters::vasteBreedte(Letters::Stijl::caption), Palet::tertiair());
    aantal->setObjectName(u"aantal"_s);
    rij->addWidget(aantal);
    return kop;
}

} // namespace

// Applies to every screen in the process, from its next drawing on. The maker must return a new
// widget at each call, because the layout takes ownership and the next rebuild deletes it.
void Activiteiten::zetWeekmaker(Weergavemaker maker) {
    weekmaker() = std::move(maker);
}

void Activiteiten::zetMaandmaker(Weergavemaker maker) {
    maandmaker() = std::move(maker);
}

Activiteiten::Activiteiten(HoofdSchermModel& hoofdscherm, QWidget* ouder)
    : Activiteiten(hoofdscherm.administratie(), Wekker::systeem(), verbindingMet(hoofdscherm), ouder) {
    // A request set while the screen shows is taken up as soon as the window changes.
    connect(&hoofdscherm, &HoofdSchermModel::gewijzigd, this, [this] {
        // Waits for the event loop, so that the main screen has finished its own change before the
        // request is taken out of it. With `this` as context the call lapses when the screen is
        // gone.
        QTimer::singleShot(0, this, [this] {
            m_model->neemVerzoekOp();
            m_model->neemUitgelichtOp();
        });
    });
}

Activiteiten::Activiteiten(Administratie& administratie, Wekker& wekker,
                           ActiviteitenModel::Verbinding verbinding, QWidget* ouder)
    : QWidget(ouder)
    , m_model(new ActiviteitenModel(administratie, wekker, std::move(verbinding), Kalender::vanHetSysteem(),
                                    this))
    , m_vraag(new Verwijderingsvraag(this)) {
    setObjectName(u"activiteiten"_s);
    bouw();
    connect(m_model, &ActiviteitenModel::gewijzigd, this, &Activiteiten::planBijwerken);
    connect(m_model, &ActiviteitenModel::toonKaart, this, [this](const QString& id) {
        QPointer<Activiteiten> zelf(this);
        QTimer::singleShot(0, this, [zelf, id] {
            if (zelf) {
                // The card may not exist before a redraw, so the update is done here instead of
                // waiting for the planned one; only then is there something to centre.
                zelf->werkNuBij();
                zelf->centreer(id);
            }
        });
    });
    // The question also signals when it starts to show a deletion. Only when it holds none any
    // more is it over, and only then may the model drop its own.
    connect(m_vraag, &Verwijderingsvraag::gewijzigd, this, [this] {
        if (!m_vraag->verwijdering())
            m_model->sluitVerwijdering();
    });
    werkNuBij();
    // Taken up last: what these calls set off needs the widgets, the connections and a first
    // drawing to be there.
    m_model->neemVerzoekOp();
    m_model->neemUitgelichtOp();
}

void Activiteiten::bouw() {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Balklijn);

    m_schuif = new QScrollArea;
    m_schuif->setObjectName(u"schuif"_s);
    m_schuif->setWidgetResizable(true);
    m_schuif->setFrameShape(QFrame::NoFrame);
    m_schuif->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* pagina = new QWidget;
    Palet::legVlak(pagina, Palet::achtergrond());
    pagina->setAutoFillBackground(true);
    auto* paginalagen = new QHBoxLayout(pagina);
    paginalagen->setContentsMargins(0, 0, 0, 0);
    // The column grows up to the maximum width set in `werkKopBij`; the spacer behind it takes the
    // rest, which keeps the column at the left.
    m_kolom = new QWidget;
    paginalagen->addWidget(m_kolom, 1);
    paginalagen->addStretch(0);
    auto* kolom = new QVBoxLayout(m_kolom);
    kolom->setContentsMargins(26, 26, 26, 26);
    kolom->setSpacing(18);

    auto* kop = new QVBoxLayout;
    kop->setSpacing(14);
    auto* blok1 = new QVBoxLayout;
    blok1->setSpacing(6);
    blok1->addWidget(tekstlabel(u"Alle activiteiten"_s, Letters::systeem(19), Palet::primair()));
    blok1->addWidget(tekstlabel(
        u"De data die naast je lessen op de kalender staan: technische proeven, toonmomenten, en wat er "
        u"verder van je verwacht wordt. Ze hangen aan dit schooljaar, net als je lessen."_s,
        Letters::callout(), Palet::secundair(), true));
    kop->addLayout(blok1);

    auto* rij1 = new QHBoxLayout;
    rij1->setSpacing(10);
    m_zoek = new Zoekpil(u"Zoek in de activiteiten"_s, true, false);
    m_zoek->setMinimumWidth(220);
    m_zoek->setMaximumWidth(300);
    rij1->addWidget(m_zoek, 1);
    m_academie = new Academiefilter(&m_model->administratie(), std::nullopt);
    rij1->addWidget(m_academie);
    m_agendapil = new Agendapil(nullptr);
    rij1->addWidget(m_agendapil);
    rij1->addStretch(1);
    rij1->addSpacing(8);
    m_telling = tekstlabel(QString(), Letters::caption(), Palet::secundair());
    m_telling->setObjectName(u"telling"_s);
    rij1->addWidget(m_telling);
    auto* rij2 = new QHBoxLayout;
    rij2->setSpacing(16);
    m_lesvrij = new QCheckBox(u"Alleen lesvrij"_s);
    m_lesvrij->setToolTip(u"Alleen de dagen waarop er geen les is"_s);
    m_voorbij = new QCheckBox(u"Toon wat voorbij is"_s);
    rij2->addWidget(m_lesvrij);
    rij2->addWidget(m_voorbij);
    rij2->addStretch(1);
    auto* blok2 = new QVBoxLayout;
    blok2->setSpacing(10);
    blok2->addLayout(rij1);
    blok2->addLayout(rij2);
    kop->addLayout(blok2);
    kop->addSpacing(4);
    kolom->addLayout(kop);

    // The fixed place where `herbouwInhoud` puts each new content widget. The filters above lie
    // outside it, so they keep their focus and cursor through a rebuild.
    m_inhoudlagen = new QVBoxLayout;
    m_inhoudlagen->setContentsMargins(0, 0, 0, 0);
    kolom->addLayout(m_inhoudlagen);
    kolom->addStretch(1);
    m_schuif->setWidget(pagina);
    lagen->addWidget(m_schuif, 1);

    m_weergave = new Activiteitenpil(m_model->weergave());
    auto* midden = new QWidget;
    auto* middenlagen = new QHBoxLayout(midden);
    middenlagen->setContentsMargins(0, 0, 0, 0);
    middenlagen->addStretch(1);
    middenlagen->addWidget(m_weergave);
    middenlagen->addStretch(1);
    auto* balk = new Lesmomentbalk(midden, false);
    // The pill sits in the middle of the bar: its holder takes the room the bar would leave empty.
    if (auto* rij = qobject_cast<QBoxLayout*>(balk->layout())) {
        rij->setStretch(0, 1);
        rij->setStretch(1, 0);
    }
    lagen->addWidget(balk);

    ActiviteitenModel* model = m_model;
    connect(m_zoek, &Zoekpil::tekstGewijzigd, model, &ActiviteitenModel::zetZoek);
    connect(m_academie, &Academiefilter::academieGekozen, model, &ActiviteitenModel::zetAcademie);
    connect(&m_agendapil->model(), &AgendapilModel::verborgenGekozen, model,
            &ActiviteitenModel::zetVerborgenBronnen);
    connect(&m_agendapil->model(), &AgendapilModel::toonVerborgenGekozen, model,
            &ActiviteitenModel::zetToonVerborgen);
    connect(m_lesvrij, &QCheckBox::toggled, model, &ActiviteitenModel::zetAlleenLesvrij);
    connect(m_voorbij, &QCheckBox::toggled, model, &ActiviteitenModel::zetToonVoorbije);
    connect(m_weergave, &Activiteitenpil::gekozen, model, &ActiviteitenModel::zetWeergave);
}

// Folds a burst of changes into one update: of three signals in a row the first sets the flag and
// the timer, and the other two return at once.
void Activiteiten::planBijwerken() {
    // Cards change while one of their own buttons is still being pressed: the new ones come after.
    if (m_gepland)
        return;
    m_gepland = true;
    QPointer<Activiteiten> zelf(this);
    QTimer::singleShot(0, this, [zelf] {
        // A direct `werkNuBij` may have run since the timer was set. It cleared the flag, and the
        // screen is then already up to date.
        if (zelf && zelf->m_gepland)
            zelf->werkNuBij();
    });
}

void Activiteiten::werkNuBij() {
    // Cleared before the work starts, so a change that comes in during the update plans a new one
    // instead of getting lost.
    m_gepland = false;
    werkKopBij();
    herbouwInhoud();
    toonPresentaties();
}

void Activiteiten::werkKopBij() {
    const ActiviteitenModel& model = *m_model;
    const Administratie& a = model.administratie();
    // Written only when it differs, so that text being typed is not put back over itself.
    if (m_zoek->tekst() != model.zoek())
        m_zoek->zetTekst(model.zoek());
    m_academie->zetAcademieId(model.academie());
    m_academie->setVisible(model.toontAcademiefilter());
    AgendapilModel& pil = m_agendapil->model();
    pil.zetAgendas(a.agendas());
    pil.zetEigenagendas(a.eigenagendas());
    pil.zetVerborgen(model.verborgenBronnen());
    pil.zetToonVerborgen(model.toonVerborgen());
    pil.zetAantalVerborgen(model.aantalVerborgen());
    m_agendapil->setVisible(model.toontAgendapil());
    m_telling->setText(model.tellingstekst());
    // `setChecked` emits `toggled` as well, which is connected to the model. The blockers keep the
    // model's own value from coming back as a choice of the teacher, and last until the end of
    // this method.
    const QSignalBlocker stil1(m_lesvrij);
    m_lesvrij->setChecked(model.alleenLesvrij());
    const QSignalBlocker stil2(m_voorbij);
    m_voorbij->setChecked(model.toonVoorbije());
    // Hidden outside the list but not unticked, so the choice is still there when the teacher
    // returns to the list.
    m_voorbij->setVisible(model.weergave() == Weergave::lijst);
    m_weergave->zetKeuze(model.weergave());
    // On a page 1400 wide the list takes 880 and leaves 520 empty at its right, while a week or
    // month takes 1280.
    m_kolom->setMaximumWidth(model.weergave() == Weergave::lijst ? 880 : 1280);
}

void Activiteiten::herbouwInhoud() {
    // Hidden at once, because `deleteLater` leaves the old content in place until the event loop
    // runs and it would stand next to the new one. Deleting it directly could destroy a card whose
    // button is still sending its signal.
    if (m_inhoud) {
        m_inhoud->hide();
        m_inhoud->deleteLater();
    }
    m_inhoud = new QWidget;
    m_inhoud->setObjectName(u"inhoud"_s);
    auto* lagen = new QVBoxLayout(m_inhoud);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(18);
    ActiviteitenModel& model = *m_model;
    // A message takes the place of whichever view is chosen, so the makers and the month groups
    // below can count on there being none.
    if (const std::optional<ActiviteitenModel::Melding> melding = model.melding()) {
        lagen->addWidget(new Legekalender(melding->symbool, melding->titel, melding->uitleg));
    } else if (model.weergave() == Weergave::week) {
        lagen->addWidget(weekmaker()(model));
    } else if (model.weergave() == Weergave::maand) {
        lagen->addWidget(maandmaker()(model));
    } else {
        // Shared by the cards' actions, which may be called when the model no longer exists.
        QPointer<ActiviteitenModel> m(m_model);
        for (const Maandgroep& groep : model.maandgroepen()) {
            auto* blok = new QVBoxLayout;
            blok->setSpacing(8);
            blok->addWidget(groepskop(groep));
            for (const Activiteit& activiteit : groep.activiteiten) {
                ActiviteitkaartModel kaartmodel(
                    model.administratie(), activiteit, model.onderschrift(activiteit),
                    model.lichtOp() == activiteit.id, model.agendanaam(activiteit));
                // The actions hold the activity as this card shows it.
                auto* kaart = new Activiteitkaart(model.administratie(), std::move(kaartmodel),
                                                  [m, activiteit](Actie actie) {
                                                      if (!m)
                                                          return;
                                                      switch (actie) {
                                                      case Actie::wijzig:
                                                          m->wijzig(activiteit);
                                                          break;
                                                      case Actie::verwijder:
                                                          m->verwijder(activiteit);
                                                          break;
                                                      case Actie::wisselHerinnering:
                                                          m->wisselHerinnering(activiteit);
                                                          break;
                                                      case Actie::wisselVerborgen:
                                                          m->wisselVerborgen(activiteit);
                                                          break;
                                                      case Actie::hernoem:
                                                          m->hernoem(activiteit);
                                                          break;
                                                      case Actie::herinnering:
                                                      case Actie::wisselLesvrij:
                                                          break;
                                                      }
                                                  });
                blok->addWidget(kaart);
            }
            lagen->addLayout(blok);
        }
    }
    m_inhoudlagen->addWidget(m_inhoud);
    // A widget added to a visible parent otherwise appears only in a later turn of the event loop,
    // while `centreer` may measure the cards directly after this update.
    m_inhoud->show();
    // The card whose highlight just ended fades out.
    if (m_vorigLicht && model.lichtOp() != m_vorigLicht)
        if (auto* kaart = m_inhoud->findChild<Activiteitkaart*>(u"kaart:"_s + *m_vorigLicht))
            kaart->vervaag(ActiviteitenModel::lichtUitloop);
    // Stored after the comparison above, so a fade starts in one drawing only: light on A and then
    // none fades A, and the drawing after that finds no previous light.
    m_vorigLicht = model.lichtOp();
    // A month newly shown scrolls into view once, after its layout; a drawing of the same month (a
    // search typed, a filter set) leaves the page where the teacher has it.
    const QDate maand = QDate(model.anker().date().year(), model.anker().date().month(), 1);
    // Another view or a message makes the screen forget the month, so returning to the same month
    // scrolls again.
    if (model.weergave() != Weergave::maand || model.melding()) {
        m_maandInBeeld.reset();
    } else if (m_maandInBeeld != maand) {
        m_maandInBeeld = maand;
        // Several new months before the timer runs share one scroll, which uses the month on
        // screen by then.
        if (!m_maandNogInBeeld) {
            m_maandNogInBeeld = true;
            QTimer::singleShot(0, this, &Activiteiten::toonMaandHeel);
        }
    }
}

// The month view shows every week row whole where the page has room for the whole month: the header
// above it gives way. Where it has not, the month's top stays in view, and today's week with it when
// that is in this month.
void Activiteiten::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    // Takes up the scroll that `toonMaandHeel` left waiting while the screen was not visible.
    if (m_maandNogInBeeld)
        QTimer::singleShot(0, this, &Activiteiten::toonMaandHeel);
}

void Activiteiten::toonMaandHeel() {
    // A screen made before its window shows waits until it has its size.
    if (!m_maandNogInBeeld || !isVisible())
        return;
    // Cleared before the view is checked: when the teacher has already left the month, the scroll
    // lapses instead of waiting for a later showing.
    m_maandNogInBeeld = false;
    if (!m_inhoud || m_model->weergave() != Weergave::maand)
        return;
    // The content may be new and not yet laid out. These two lines carry out the waiting layouts
    // now; without them the positions below could be measured from old sizes.
    m_schuif->widget()->layout()->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QScrollBar* balk = m_schuif->verticalScrollBar();
    const int zicht = m_schuif->viewport()->height();
    const QRect vak(m_inhoud->mapTo(m_schuif->widget(), QPoint()), m_inhoud->size());
    // The whole month is already in sight, so the page stays where it is.
    if (vak.top() >= balk->value() && vak.bottom() < balk->value() + zicht)
        return;
    // The smaller value keeps the top in view. In a viewport of 600, a month at 300 with height
    // 500 has its bottom at 799 and gives min(300, 200) = 200, which shows it whole. With height
    // 800 it gives min(300, 500) = 300, its top edge.
    int doel = qMin(vak.top(), vak.bottom() + 1 - zicht);
    // Only for a month taller than the viewport. From 300 in a viewport of 600, a cell for today
    // ending at 1000 moves the target to 400, so its week just fits; one ending at 800 would need
    // 200, and the target stays 300.
    if (const auto* kalender = m_inhoud->findChild<Activiteitenmaand*>(); kalender && vak.height() > zicht)
        for (const QList<ActiviteitenmaandModel::Maanddag>& rij : kalender->model().rijen())
            for (const ActiviteitenmaandModel::Maanddag& dag : rij)
                if (const QWidget* cel =
                        dag.vandaag ? kalender->cel(Kalender::vanHetSysteem().dag(dag.dag)) : nullptr)
                    doel = qMax(doel, cel->mapTo(m_schuif->widget(), QPoint(0, cel->height())).y() - zicht);
    // The scroll bar limits the value to its own range, so a negative target ends at 0.
    balk->setValue(doel);
}

// Finds the card by its object name in the current content. When nothing has been drawn or the
// activity is not shown, the page stays where it is.
void Activiteiten::centreer(const QString& id) {
    auto* kaart = m_inhoud ? m_inhoud->findChild<QWidget*>(u"kaart:"_s + id) : nullptr;
    if (!kaart)
        return;
    m_schuif->widget()->layout()->activate();
    const int midden = kaart->mapTo(m_schuif->widget(), QPoint(0, kaart->height() / 2)).y();
    // Puts the middle of the card in the middle of the viewport: a card centred at 900 in a
    // viewport of 600 gives 600. Near either end of the page the scroll bar limits the value.
    m_schuif->verticalScrollBar()->setValue(midden - m_schuif->viewport()->height() / 2);
}

// Runs at every update, so a dialog opens only when the model asks for it and none of its kind is
// held yet. `finished` tells the model that the request is over; otherwise the next update would
// open the same dialog again.
void Activiteiten::toonPresentaties() {
    ActiviteitenModel* model = m_model;
    Administratie& a = model->administratie();
    // The dialogs keep this function, so it guards the administration against having gone by the
    // time the teacher saves.
    const auto bewaar = [pa = QPointer<Administratie>(&a)](const Activiteit& activiteit) {
        if (pa)
            pa->bewaarActiviteit(activiteit);
    };
    if (model->hernoemt() && !m_naamblad)
        openNaamblad();
    if (model->bewerken() && !m_bewerkblad) {
        m_bewerkblad =
            Activiteitenblad::open(a, model->bewerken(), Activiteit::Soort::andere, false, bewaar, this);
        connect(m_bewerkblad, &QDialog::finished, model, &ActiviteitenModel::sluitBewerken);
    }
    if (model->nieuweSoort() && !m_nieuwblad) {
        m_nieuwblad = Activiteitenblad::open(a, std::nullopt, *model->nieuweSoort(), false, bewaar, this);
        connect(m_nieuwblad, &QDialog::finished, model, &ActiviteitenModel::sluitNieuw);
    }
    if (model->repetitie() && !m_repetitieblad) {
        Repetitiekeuze keuze = *model->repetitie();
        // A choice without an id takes it from its rehearsal. When that has none either, or there
        // is no rehearsal, the id becomes an empty text, so the sheet receives one that is set.
        if (!keuze.toonmomentId)
            keuze.toonmomentId =
                keuze.repetitie ? keuze.repetitie->toonmomentId.value_or(QString()) : QString();
        m_repetitieblad = Repetitieblad::open(a, keuze, this);
        connect(m_repetitieblad, &QDialog::finished, model, &ActiviteitenModel::sluitRepetitie);
    }
    if (model->agendasBeheren() && !m_agendabeheer) {
        m_agendabeheer = Agendabeheer::open(a, this);
        connect(m_agendabeheer, &QDialog::finished, model, &ActiviteitenModel::sluitAgendabeheer);
    }
    // Compared by id, so a redraw while the question is open does not ask it again, but another
    // deletion replaces it.
    if (model->verwijdering() &&
        (!m_vraag->verwijdering() || m_vraag->verwijdering()->id != model->verwijdering()->id))
        m_vraag->vraag(*model->verwijdering());
}

void Activiteiten::openNaamblad() {
    ActiviteitenModel* model = m_model;
    auto* blad = new QDialog(this);
    // Held before the dialog opens, because `toonPresentaties` tests it at every update and typing
    // a name already reaches the model.
    m_naamblad = blad;
    blad->setObjectName(u"naamblad"_s);
    blad->setWindowTitle(u"Naam van de afspraak"_s);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setMinimumWidth(360);
    auto* lagen = new QVBoxLayout(blad);
    lagen->setContentsMargins(20, 20, 20, 20);
    lagen->setSpacing(12);
    lagen->addWidget(
        tekstlabel(u"Naam van de afspraak"_s, Letters::stijl(Letters::Stijl::headline), Palet::primair()));
    auto* veld = new QLineEdit(model->nieuweNaam());
    veld->setObjectName(u"naam"_s);
    veld->setPlaceholderText(model->naamplaatshouder());
    lagen->addWidget(veld);
    lagen->addWidget(tekstlabel(model->naamuitleg(), Letters::caption(), Palet::secundair(), true));
    auto* knoppen = new QHBoxLayout;
    auto* annuleer = new Bladknop(u"Annuleer"_s);
    annuleer->setObjectName(u"annuleer"_s);
    knoppen->addWidget(annuleer);
    knoppen->addStretch(1);
    if (model->toontNaamUitAgenda()) {
        auto* terug = new Bladknop(u"Naam uit de agenda"_s);
        terug->setObjectName(u"naamUitAgenda"_s);
        knoppen->addWidget(terug);
        connect(terug, &QAbstractButton::clicked, blad, [blad, model] {
            // The model acts before the dialog closes, since `accept` emits `finished` and that
            // calls `annuleerNaam`.
            model->naamUitAgenda();
            blad->accept();
        });
    }
    auto* bewaar = new Bladknop(u"Bewaar"_s, true);
    bewaar->setObjectName(u"bewaar"_s);
    knoppen->addWidget(bewaar);
    lagen->addLayout(knoppen);
    // Connected after the field got its first text, so opening the dialog does not send the name
    // back to the model.
    connect(veld, &QLineEdit::textChanged, model, &ActiviteitenModel::zetNieuweNaam);
    // Return presses the button, so both ways of saving run through the same handler.
    connect(veld, &QLineEdit::returnPressed, bewaar, &QAbstractButton::click);
    connect(bewaar, &QAbstractButton::clicked, blad, [blad, model] {
        // Saved before `accept`, for the same reason as above: `annuleerNaam` follows from
        // closing.
        model->bewaarNaam();
        blad->accept();
    });
    connect(annuleer, &QAbstractButton::clicked, blad, &QDialog::reject);
    // Follows every end of the dialog, whether saved, cancelled or closed through its window, so
    // the model is not left renaming.
    connect(blad, &QDialog::finished, model, &ActiviteitenModel::annuleerNaam);
    blad->setWindowModality(Qt::WindowModal);
    // Returns at once instead of waiting for the answer, so the update that opened the dialog runs
    // to its end.
    blad->open();
}
