/*
 * Shows the recitals in a fixed-width column with the one on display beside it, and opens the
 * sheets that both ask for. The state lives in ToonmomentenModel: a row or the detail calls one of
 * its methods, it emits gewijzigd, and toon() brings the list, the detail, the deletion question
 * and the sheet into line with it. For a main window, voor() supplies hooks that take a pending
 * request out of the window's state. The screen answers them when it is shown, and on a change of
 * the window while it is visible.
 */
#include "Tarsendo/Toonmomenten/Toonmomenten.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Agenda/Activiteitenblad.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Onderdelen/Academiefilter.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Lesmomentbalk.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Symbooltegel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Toonmomenten/Deelnemerskiezer.h"
#include "Tarsendo/Toonmomenten/Programmablad.h"
#include "Tarsendo/Toonmomenten/Repetitieblad.h"
#include "Tarsendo/Toonmomenten/Toonmomentdetail.h"
#include "Tarsendo/Toonmomenten/ToonmomentdetailModel.h"

#include <QContextMenuEvent>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One recital in the list column: kind tile, title, date and place, academies, and the number of
// participants; dimmed when past and not chosen.
class Toonmomentrij : public QWidget {
public:
    // The callbacks are stored and run later from the mouse and menu events. The row knows nothing
    // of the model, and toonRijen() decides what each callback does.
    Toonmomentrij(const ToonmomentenModel::Rij& rij, std::function<void()> kies, std::function<void()> wijzig,
                  std::function<void()> verwijder)
        : m_gekozen(rij.gekozen)
        , m_kies(std::move(kies))
        , m_wijzig(std::move(wijzig))
        , m_verwijder(std::move(verwijder)) {
        setObjectName(u"toonmomentrij:"_s + rij.id);
        setCursor(Qt::PointingHandCursor);
        auto* lagen = new QHBoxLayout(this);
        lagen->setContentsMargins(8, 6, 8, 6);
        lagen->setSpacing(10);
        lagen->addWidget(new Symbooltegel(rij.symbool, {.tegel = 28, .symbool = 12, .straal = 7}), 0,
                         Qt::AlignVCenter);
        auto* tekst = new QVBoxLayout;
        tekst->setSpacing(1);
        // One line each, cut off with "…" where the column is narrow.
        QLabel* titel = afkaplabel(rij.titel, Letters::body(rij.gekozen ? QFont::DemiBold : QFont::Medium),
                                   Palet::primair());
        titel->setObjectName(u"titel"_s);
        // Ignored drops the label's own width from the layout sum, so a long title is cut off
        // inside the column instead of pushing the row wider than it.
        titel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        tekst->addWidget(titel);
        QLabel* details = afkaplabel(rij.details, Letters::caption(),
                                     rij.datumVolgt ? Palet::oranje() : Palet::secundair());
        details->setObjectName(u"details"_s);
        details->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        tekst->addWidget(details);
        if (rij.academies) {
            QLabel* academies = afkaplabel(*rij.academies, Letters::caption(), Palet::tertiair());
            academies->setObjectName(u"academies"_s);
            academies->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            tekst->addWidget(academies);
        }
        lagen->addLayout(tekst, 1);
        lagen->addSpacing(6);
        QLabel* aantal =
            tekstlabel(QString::number(rij.aantal), Letters::caption(QFont::Normal), Palet::secundair());
        aantal->setFont(Letters::stijl(Letters::Stijl::caption, QFont::Normal, true));
        aantal->setObjectName(u"aantal"_s);
        aantal->setToolTip(rij.hulp);
        lagen->addWidget(aantal, 0, Qt::AlignVCenter);
        // The effect covers the row with its children, so tile, labels and number fade together
        // without colours of their own. A past recital that is chosen stays at full strength.
        if (rij.voorbij && !rij.gekozen) {
            auto* dekking = new QGraphicsOpacityEffect(this);
            dekking->setOpacity(0.6);
            setGraphicsEffect(dekking);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The fill depends on chosen and hovered together. A fully transparent result means there
        // is nothing to paint, and the painter is not even opened.
        const QColor vulling = Pilachtergrond::vulling(m_gekozen, m_erboven);
        if (vulling.alpha() == 0)
            return;
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        QPainterPath pad;
        pad.addRoundedRect(QRectF(rect()), 8, 8);
        schilder.fillPath(pad, vulling);
    }
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override {
        // The release must still lie within the row: pressing here and letting go elsewhere
        // cancels the choice. The callback comes last because it can make the screen replace this
        // very row.
        if (gebeurtenis->button() == Qt::LeftButton && rect().contains(gebeurtenis->position().toPoint()))
            m_kies();
    }
    void contextMenuEvent(QContextMenuEvent* gebeurtenis) override {
        // The menu lives on the stack and exec() blocks until it closes, so the connections made
        // here last for one showing only.
        QMenu menu(this);
        connect(menu.addAction(u"Wijzigen…"_s), &QAction::triggered, this, [this] { m_wijzig(); });
        menu.addSeparator();
        connect(menu.addAction(u"Verwijderen…"_s), &QAction::triggered, this, [this] { m_verwijder(); });
        menu.exec(gebeurtenis->globalPos());
    }
    void enterEvent(QEnterEvent*) override {
        m_erboven = true;
        update();
    }
    void leaveEvent(QEvent*) override {
        m_erboven = false;
        update();
    }

private:
    bool m_gekozen;
    bool m_erboven = false;
    std::function<void()> m_kies;
    std::function<void()> m_wijzig;
    std::function<void()> m_verwijder;
};

// A line one pixel wide, drawn as the widget's own background. It is returned without a parent;
// the layout it is added to gives it one.
QFrame* scheidslijn() {
    auto* lijn = new QFrame;
    lijn->setFixedWidth(1);
    lijn->setAutoFillBackground(true);
    QPalette palet = lijn->palette();
    palet.setColor(QPalette::Window, Palet::scheiding());
    lijn->setPalette(palet);
    return lijn;
}

} // namespace

// Builds the screen without a parent, so the caller has to place or own it. The callbacks hold the
// window through a QPointer, because the screen keeps them and may be asked to run them after the
// window has gone; they then return nothing or do nothing.
Toonmomenten* Toonmomenten::voor(HoofdSchermModel& venster) {
    QPointer<HoofdSchermModel> v(&venster);
    ToonmomentenModel::Verzoeken verzoeken{
        [v]() -> std::optional<QString> {
            if (!v)
                return std::nullopt;
            // Copied before the reset, so the caller still receives the id while the window no
            // longer holds it. A second call returns nullopt until a new recital is requested.
            const std::optional<QString> id = v->stand().gekozenToonmoment;
            if (id)
                v->wijzig([](HoofdSchermModel::Stand& s) { s.gekozenToonmoment.reset(); });
            return id;
        },
        [v]() -> std::optional<Agendaverzoek> { return v ? v->neemAgendaverzoek() : std::nullopt; }};
    auto* scherm = new Toonmomenten(
        venster.administratie(), std::move(verzoeken),
        [v](const QString& leerlingId) {
            if (v)
                v->wijzig([&](HoofdSchermModel::Stand& s) { s.portaalvoorbeeld = leerlingId; });
        },
        venster.klok());
    // Only a screen on display answers: a request meant for another screen is not taken away from it.
    connect(&venster, &HoofdSchermModel::gewijzigd, scherm, [scherm] {
        // A hidden screen leaves the request where it is; showEvent() picks it up once the screen
        // appears.
        if (scherm->isVisible())
            scherm->model().beantwoord();
    });
    return scherm;
}

// The administration, the clock and the waker are kept as references, here or in the model, and
// must outlive the screen. The model is created in the initialiser list because bouwLijst()
// already reads it and connects the filter to it.
Toonmomenten::Toonmomenten(Administratie& administratie, ToonmomentenModel::Verzoeken verzoeken,
                           BekijkAlsOuder bekijkAlsOuder, const Klok& klok, Wekker& wekker, QWidget* ouder)
    : QWidget(ouder)
    , m_administratie(administratie)
    , m_model(
          new ToonmomentenModel(administratie, std::move(verzoeken), klok, Kalender::vanHetSysteem(), this))
    , m_bekijkAlsOuder(std::move(bekijkAlsOuder))
    , m_wekker(wekker)
    , m_vraag(new Verwijderingsvraag(this)) {
    setObjectName(u"toonmomenten"_s);
    Palet::legPapier(this);
    auto* geheel = new QVBoxLayout(this);
    geheel->setContentsMargins({});
    geheel->setSpacing(0);
    geheel->addWidget(new Balklijn);
    auto* rij = new QHBoxLayout;
    rij->setContentsMargins({});
    rij->setSpacing(0);
    rij->addWidget(bouwLijst());
    rij->addWidget(scheidslijn());
    auto* detail = new QWidget;
    m_detailvak = new QVBoxLayout(detail);
    m_detailvak->setContentsMargins({});
    // Built once and kept for the life of the screen; toonDetail() only shows or hides it, in the
    // same box that holds the detail.
    m_leeg = bouwLeeg();
    m_detailvak->addWidget(m_leeg);
    rij->addWidget(detail, 1);
    geheel->addLayout(rij, 1);
    geheel->addWidget(new Lesmomentbalk(new QWidget, true));

    connect(m_model, &ToonmomentenModel::gewijzigd, this, &Toonmomenten::toon);
    // The model emits nothing for its starting state, so the first fill is asked for here. It has
    // to come after the building above, since toon() uses the filter, the row layout, the detail
    // box and the empty panel.
    toon();
}

QWidget* Toonmomenten::bouwLijst() {
    auto* rol = new QScrollArea;
    rol->setObjectName(u"toonmomentenlijst"_s);
    rol->setFixedWidth(lijstbreedte);
    rol->setWidgetResizable(true);
    rol->setFrameShape(QFrame::NoFrame);
    rol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rol->viewport()->setAutoFillBackground(false);
    auto* kolom = new QWidget;
    kolom->setAutoFillBackground(false);
    auto* stapel = new QVBoxLayout(kolom);
    stapel->setContentsMargins(10, 18, 10, 18);
    stapel->setSpacing(10);

    auto* kop = new QVBoxLayout;
    kop->setContentsMargins(6, 0, 6, 4);
    kop->setSpacing(4);
    kop->addWidget(tekstlabel(ToonmomentenModel::titel, Letters::systeem(19), Palet::primair()));
    kop->addWidget(tekstlabel(ToonmomentenModel::uitleg, Letters::caption(), Palet::secundair(), true));
    m_filter = new Academiefilter(&m_administratie, m_model->academie());
    // The choice goes to the model, and toon() writes the model's value back into the filter. That
    // circle ends by itself, as zetAcademie() emits nothing for a value it already has.
    connect(m_filter, &Academiefilter::academieGekozen, m_model, &ToonmomentenModel::zetAcademie);
    kop->addSpacing(4);
    kop->addWidget(m_filter, 0, Qt::AlignLeft);
    stapel->addLayout(kop);

    m_lijstleeg = tekstlabel(ToonmomentenModel::leegLijst, Letters::callout(), Palet::tertiair(), true);
    m_lijstleeg->setObjectName(u"lijstleeg"_s);
    m_lijstleeg->setContentsMargins(6, 0, 6, 0);
    stapel->addWidget(m_lijstleeg);
    // The rows get a layout of their own between the empty text and the stretch. Rows added later
    // land above the stretch and stay at the top of the column.
    m_rijlagen = new QVBoxLayout;
    m_rijlagen->setSpacing(2);
    stapel->addLayout(m_rijlagen);
    stapel->addStretch(1);
    rol->setWidget(kolom);
    return rol;
}

// Builds the panel that stands in for the detail when there is no recital to show. Stretches on
// all four sides centre a block of at most 360 wide.
QWidget* Toonmomenten::bouwLeeg() {
    auto* vlak = new QWidget;
    vlak->setObjectName(u"toonmomentenleeg"_s);
    auto* buiten = new QVBoxLayout(vlak);
    buiten->addStretch(1);
    auto* midden = new QWidget;
    midden->setMaximumWidth(360);
    auto* stapel = new QVBoxLayout(midden);
    stapel->setSpacing(12);
    auto* cirkel = new QLabel;
    cirkel->setAlignment(Qt::AlignCenter);
    cirkel->setPixmap(Placeholder::symboolInCirkel(u"music.mic"_s, 58, devicePixelRatioF()));
    stapel->addWidget(cirkel);
    auto* teksten = new QVBoxLayout;
    teksten->setSpacing(4);
    QLabel* titel =
        tekstlabel(ToonmomentenModel::leegDetail, Letters::callout(QFont::DemiBold), Palet::primair(), true);
    titel->setAlignment(Qt::AlignCenter);
    QLabel* hint = tekstlabel(ToonmomentenModel::leegHint, Letters::caption(), Palet::secundair(), true);
    hint->setAlignment(Qt::AlignCenter);
    teksten->addWidget(titel);
    teksten->addWidget(hint);
    stapel->addLayout(teksten);
    auto* rij = new QHBoxLayout;
    rij->addStretch(1);
    rij->addWidget(midden);
    rij->addStretch(1);
    buiten->addLayout(rij);
    buiten->addStretch(1);
    return vlak;
}

// Collects what was requested while the screen was hidden, when changes of the window were passed
// over.
void Toonmomenten::showEvent(QShowEvent*) {
    m_model->beantwoord();
}

// Runs on each gewijzigd of the model and reads everything afresh, so the order in which the
// model's values changed does not matter. It can run inside itself, as the deletion step below
// shows.
void Toonmomenten::toon() {
    m_filter->zetAcademieId(m_model->academie());
    toonRijen();
    toonDetail();
    if (m_model->verwijdering()) {
        // Copied first, because neemVerwijdering() destroys the model's own. That call also emits
        // gewijzigd, so toon() runs again before the question is put. The inner run finds no
        // deletion left, and the question is asked once.
        Verwijdering verwijdering = *m_model->verwijdering();
        m_model->neemVerwijdering();
        m_vraag->vraag(std::move(verwijdering));
    }
    openBlad();
}

// Replaces all rows instead of updating them. The old ones are hidden at once but deleted later,
// since the click that led here may still be running in one of them.
void Toonmomenten::toonRijen() {
    for (QWidget* rij : std::as_const(m_rijen)) {
        m_rijlagen->removeWidget(rij);
        rij->hide();
        rij->deleteLater();
    }
    m_rijen.clear();
    const QList<ToonmomentenModel::Rij> rijen = m_model->rijen();
    m_lijstleeg->setVisible(rijen.isEmpty());
    // The rows carry only texts and an id, while the callbacks need the whole activity. rijen()
    // walks this same list in the same order, so index i means the same recital in both.
    const QList<Activiteit> lijst = m_model->lijst();
    for (qsizetype i = 0; i < rijen.size(); ++i) {
        const Activiteit activiteit = lijst.at(i);
        // The row's callbacks test this pointer before each call, so they do nothing once the
        // model is gone.
        QPointer<ToonmomentenModel> m(m_model);
        auto* rij = new Toonmomentrij(
            rijen[i],
            [m, id = activiteit.id] {
                if (m)
                    m->kies(id);
            },
            [m, activiteit] {
                if (m)
                    m->wijzig(activiteit);
            },
            [m, activiteit] {
                if (m)
                    m->vraagVerwijdering(activiteit);
            });
        m_rijlagen->addWidget(rij);
        m_rijen.append(rij);
    }
}

// Keeps the detail widget while the recital shown has the same id, so a change of the filter or of
// another recital does not rebuild it. Going from A to B removes A's widget and builds one for B;
// going to no recital only removes it and shows the empty panel.
void Toonmomenten::toonDetail() {
    const std::optional<Activiteit> getoond = m_model->getoond();
    if (m_detail && (!getoond || m_detail->model().toonmoment().id != getoond->id)) {
        m_detailvak->removeWidget(m_detail);
        m_detail->hide();
        m_detail->deleteLater();
        // A plain pointer is not cleared by deleteLater(), and the test below reads it to decide
        // whether a new detail is needed.
        m_detail = nullptr;
    }
    m_leeg->setVisible(!getoond);
    if (!getoond || m_detail)
        return;
    QPointer<ToonmomentenModel> m(m_model);
    const Activiteit r = *getoond;
    Toonmomentdetail::Acties acties{
        .open =
            [m, id = r.id](const QString& deelnemerId) {
                if (m)
                    m->openProgramma(id, deelnemerId);
            },
        .leerlingen =
            [m, r] {
                if (m)
                    m->kiesDeelnemers(r);
            },
        .wijzig =
            [m, r] {
                if (m)
                    m->wijzig(r);
            },
        .repetitie =
            [m, id = r.id](const std::optional<Activiteit>& repetitie) {
                if (m)
                    m->openRepetitie(id, repetitie);
            },
        .verwijder =
            [m, r] {
                if (m)
                    m->vraagVerwijdering(r);
            },
        .bekijkAlsOuder = m_bekijkAlsOuder,
    };
    m_detail = new Toonmomentdetail(m_administratie, r, std::move(acties), m_wekker);
    m_detailvak->addWidget(m_detail);
}

void Toonmomenten::openBlad() {
    // toon() passes here on each change of the model. Without this test, any change during an open
    // sheet would put a second one on top of it.
    if (m_blad)
        return;
    ToonmomentenModel& m = *m_model;
    QWidget* ouder = window();
    QPointer<ToonmomentenModel> model(m_model);
    // At most one of these requests is set, so the order of the tests decides nothing. With none
    // set, m_blad stays null and no sheet opens.
    if (m.nieuweSoort())
        m_blad = Activiteitenblad::open(
            m_administratie, std::nullopt, *m.nieuweSoort(), true,
            [model](const Activiteit& a) {
                if (model)
                    model->bewaarNieuw(a);
            },
            ouder);
    else if (m.bewerken())
        m_blad = Activiteitenblad::open(
            m_administratie, *m.bewerken(), Activiteit::Soort::andere, false,
            [model](const Activiteit& a) {
                if (model)
                    model->bewaarGewijzigd(a);
            },
            ouder);
    else if (m.programma())
        m_blad = Programmablad::open(m_administratie, *m.programma(), ouder);
    else if (m.leerlingenVoor())
        m_blad = Deelnemerskiezer::open(m_administratie, *m.leerlingenVoor(), ouder);
    else if (m.repetitieVoor())
        m_blad = Repetitieblad::open(m_administratie, *m.repetitieVoor(), ouder);
    // Closing the sheet, by whatever button, clears the request in the model. If it stayed set,
    // the next gewijzigd after the dialog's deletion would open the same sheet again.
    if (m_blad)
        connect(m_blad, &QDialog::finished, m_model, &ToonmomentenModel::sluitBlad);
}
