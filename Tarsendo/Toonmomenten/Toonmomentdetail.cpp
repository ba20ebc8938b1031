/*
 * Builds the page of one recital once, in a scroll area, and afterwards refills it from a model
 * that it owns. A gewijzigd of the model runs toon(), which writes texts and button states and
 * makes the participant rows anew; the search field works the other way, into the model, and
 * returns as that same signal. Editing, deleting, choosing participants and opening rehearsals go
 * out through the Acties callbacks. Showing and hiding the widget offers its PDF action to the
 * window and withdraws it. A change of width only rearranges the buttons.
 */
#include "Tarsendo/Toonmomenten/Toonmomentdetail.h"

#include "Kern/Activiteiten/Toondeelnemer.h"
#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Portaalzin.h"
#include "Tarsendo/Onderdelen/Symbooltegel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Ouderportaal/Ouderportaalkiezer.h"
#include "Tarsendo/Toonmomenten/Deelnemersrij.h"
#include "Tarsendo/Toonmomenten/Repetitieoverzicht.h"
#include "Tarsendo/Toonmomenten/Speelmomentenblad.h"
#include "Tarsendo/Toonmomenten/Speelmomentoverzicht.h"
#include "Tarsendo/Toonmomenten/ToonmomentdetailModel.h"
#include "Tarsendo/Venster/Vensterwaarden.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr Pilknop::Stijl gevuld{.gevuld = true};

// Makes the muted line used where a section has nothing to list: no participants or no search
// result, no rehearsals, no play moments.
QLabel* stil(const QString& tekst) {
    QLabel* label = tekstlabel(tekst, Letters::body(), Palet::tertiair(), true);
    label->setContentsMargins(0, 6, 0, 6);
    return label;
}

} // namespace

// The members are set before the body runs, because the build methods already read m_model and
// m_acties. The empty fourth argument lets the model use its own clipboard function. The model is
// a child of this widget and is deleted with it.
Toonmomentdetail::Toonmomentdetail(Administratie& administratie, const Activiteit& toonmoment, Acties acties,
                                   Wekker& wekker, QWidget* ouder)
    : QWidget(ouder)
    , m_administratie(administratie)
    , m_acties(std::move(acties))
    , m_model(
          new ToonmomentdetailModel(administratie, toonmoment, wekker, {}, Kalender::vanHetSysteem(), this)) {
    setObjectName(u"toonmomentdetail"_s);
    auto* geheel = new QVBoxLayout(this);
    geheel->setContentsMargins({});
    auto* rol = new QScrollArea;
    rol->setObjectName(u"detailrol"_s);
    rol->setWidgetResizable(true);
    rol->setFrameShape(QFrame::NoFrame);
    rol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rol->viewport()->setAutoFillBackground(false);
    geheel->addWidget(rol);

    auto* vlak = new QWidget;
    vlak->setAutoFillBackground(false);
    auto* breed = new QHBoxLayout(vlak);
    breed->setContentsMargins({});
    auto* pagina = new QWidget;
    pagina->setMaximumWidth(820);
    auto* stapel = new QVBoxLayout(pagina);
    stapel->setContentsMargins(26, 26, 26, 26);
    stapel->setSpacing(16);
    // The four parts are built without their changing texts; toon() fills those in, and it uses
    // widgets from each part, so it can only run after all four exist.
    stapel->addWidget(bouwKop());
    stapel->addWidget(bouwDeelnemers());
    stapel->addWidget(bouwSpeelmomenten());
    stapel->addWidget(bouwRepetities());
    stapel->addStretch(1);
    // The page takes the width up to its maximum and the stretch of 0 gets only what is left: with
    // 1000 of room the page is 820 wide at the left and 180 stays empty.
    breed->addWidget(pagina, 1);
    breed->addStretch(0);
    rol->setWidget(vlak);

    connect(m_model, &ToonmomentdetailModel::gewijzigd, this, &Toonmomentdetail::toon);
    toon();
    toonDeelnemers();
}

// Withdraws the PDF action here because once the QWidget destructor runs, the hideEvent of this
// class can no longer be reached. After an ordinary hide the flag is already off and this does
// nothing.
Toonmomentdetail::~Toonmomentdetail() {
    publiceer(false);
}

// Lays the head out as a grid: the tile in column 0, the texts in column 1, which stretches, and
// the buttons in column 2. That start position matches m_smal being false; resizeEvent moves the
// buttons only when that flag changes, so the two must stay in step.
QWidget* Toonmomentdetail::bouwKop() {
    auto* kop = new QWidget;
    kop->setObjectName(u"detailkop"_s);
    m_kop = new QGridLayout(kop);
    m_kop->setContentsMargins({});
    m_kop->setHorizontalSpacing(12);
    m_kop->setVerticalSpacing(10);
    auto* tegel = new Symbooltegel(m_model->symbool(), {.tegel = 40, .symbool = 16, .straal = 10});
    m_kop->addWidget(tegel, 0, 0, Qt::AlignTop);

    auto* tekst = new QVBoxLayout;
    tekst->setSpacing(3);
    m_titel = tekstlabel({}, Letters::systeem(19), Palet::primair(), true);
    m_titel->setObjectName(u"titel"_s);
    m_ondertitel = tekstlabel({}, Letters::callout(), Palet::secundair(), true);
    m_ondertitel->setObjectName(u"ondertitel"_s);
    tekst->addWidget(m_titel);
    tekst->addWidget(m_ondertitel);
    // Stays empty here; toon() puts one label in it per line of the model's details.
    m_gegevens = new QVBoxLayout;
    m_gegevens->setSpacing(3);
    tekst->addLayout(m_gegevens);
    m_kop->addLayout(tekst, 0, 1);
    m_kop->setColumnStretch(1, 1);

    m_knoppen = new QWidget;
    m_knoppen->setObjectName(u"kopknoppen"_s);
    auto* knoppen = new QHBoxLayout(m_knoppen);
    knoppen->setContentsMargins(8, 0, 0, 0);
    knoppen->setSpacing(8);
    auto* pdf = new Pilknop(u"PDF…"_s, u"doc.richtext"_s, gevuld);
    pdf->setObjectName(u"pdfknop"_s);
    pdf->setToolTip(ToonmomentdetailModel::pdfhulp);
    connect(pdf, &QAbstractButton::clicked, this, &Toonmomentdetail::drukAf);
    m_kopieer = new Pilknop(ToonmomentdetailModel::kopieertekst, u"doc.on.doc"_s, gevuld);
    m_kopieer->setObjectName(u"kopieerknop"_s);
    m_kopieer->setToolTip(ToonmomentdetailModel::kopieerhulp);
    // Goes straight to the model, whose gewijzigd then changes this button's text and symbol
    // through toon().
    connect(m_kopieer, &QAbstractButton::clicked, m_model, &ToonmomentdetailModel::kopieer);
    auto* wijzig = new Pilknop(u"Wijzigen…"_s, u"pencil"_s, gevuld);
    wijzig->setObjectName(u"wijzigknop"_s);
    connect(wijzig, &QAbstractButton::clicked, this, [this] {
        // The callbacks in Acties may be left empty, and calling an empty std::function throws, so
        // each is tested at the moment of the click.
        if (m_acties.wijzig)
            m_acties.wijzig();
    });
    m_ouderportaal = new Ouderportaalkiezer(m_administratie, m_model->ouderportaalLeerlingen(),
                                            u"Bekijk als ouder…"_s, u"eye"_s, m_acties.bekijkAlsOuder);
    auto* meer = new QToolButton;
    meer->setObjectName(u"meerknop"_s);
    meer->setAutoRaise(true);
    meer->setPopupMode(QToolButton::InstantPopup);
    meer->setStyleSheet(u"QToolButton::menu-indicator { image: none; width: 0; }"_s);
    meer->setIcon(Iconen::icoon(u"ellipsis.circle", Palet::secundair()));
    meer->setToolTip(u"Meer"_s);
    auto* menu = new QMenu(meer);
    QAction* weg = menu->addAction(Iconen::icoon(u"trash", Palet::rood()), u"Verwijderen…"_s);
    connect(weg, &QAction::triggered, this, [this] {
        if (m_acties.verwijder)
            m_acties.verwijder();
    });
    meer->setMenu(menu);
    // The casts give the braced list one element type, which the loop needs to be able to deduce
    // it.
    for (QWidget* knop :
         {static_cast<QWidget*>(pdf), static_cast<QWidget*>(m_kopieer), static_cast<QWidget*>(wijzig),
          static_cast<QWidget*>(m_ouderportaal), static_cast<QWidget*>(meer)})
        knoppen->addWidget(knop, 0, Qt::AlignTop);
    knoppen->addStretch(1);
    // These are the buttons that resizeEvent measures and shortens. The menu button is left out,
    // as it is no Pilknop and has no text to drop.
    m_kopknoppen = {pdf, m_kopieer, wijzig, m_ouderportaal};
    m_kop->addWidget(m_knoppen, 0, 2, Qt::AlignTop);
    return kop;
}

// Builds the participants card: title line with count and button, search field, line for an empty
// list and the container of the rows. The field and the empty line are created once and only shown
// or hidden later, so typing in the field is not interrupted when the rows are replaced.
Blokkaart* Toonmomentdetail::bouwDeelnemers() {
    Blokkaart* kaart = Blokkaart::metKolom(8);
    kaart->setObjectName(u"deelnemerskaart"_s);
    auto* rechts = new QWidget;
    auto* rij = new QHBoxLayout(rechts);
    rij->setContentsMargins({});
    rij->setSpacing(8);
    m_aantal = tekstlabel({}, Letters::caption(), Palet::secundair());
    m_aantal->setObjectName(u"aantal"_s);
    auto* kies = new Pilknop(u"Deelnemers…"_s, u"person.badge.plus"_s, gevuld);
    kies->setObjectName(u"deelnemersknop"_s);
    connect(kies, &QAbstractButton::clicked, this, [this] {
        if (m_acties.leerlingen)
            m_acties.leerlingen();
    });
    rij->addWidget(m_aantal);
    rij->addWidget(kies);
    // Joins the title line buttons of the other two cards, which resizeEvent shortens along with
    // the head's but does not count in the width it needs.
    m_kaartknoppen.append(kies);
    kaart->kolom()->addWidget(new Kaartkop(u"Wie doet er mee"_s, u"person.2"_s, rechts));
    m_zoek = new Zoekpil(u"Zoek op naam of stuk"_s, false, false);
    m_zoek->setMaximumWidth(260);
    // A new search text makes the model emit gewijzigd, and toon() then draws the filtered rows.
    connect(m_zoek, &Zoekpil::tekstGewijzigd, m_model, &ToonmomentdetailModel::zetZoek);
    kaart->kolom()->addWidget(m_zoek);
    m_leeg = stil({});
    m_leeg->setObjectName(u"deelnemersleeg"_s);
    kaart->kolom()->addWidget(m_leeg);
    m_rijen = new QWidget;
    m_rijen->setObjectName(u"deelnemersrijen"_s);
    // toonDeelnemers() casts this widget's layout back to QVBoxLayout without a check, so it has
    // to stay one.
    auto* rijen = new QVBoxLayout(m_rijen);
    // The rows' own insets line up with the title.
    rijen->setContentsMargins(-12, 0, -12, 0);
    rijen->setSpacing(0);
    kaart->kolom()->addWidget(m_rijen);
    return kaart;
}

// Builds the play moments card with a button that has no text or symbol yet and an empty column;
// toon() sets both, since they depend on whether the recital has slots.
Blokkaart* Toonmomentdetail::bouwSpeelmomenten() {
    Blokkaart* kaart = Blokkaart::metKolom(8);
    kaart->setObjectName(u"speelmomentenkaart"_s);
    m_speelmomentenknop = new Pilknop({}, {}, gevuld);
    m_speelmomentenknop->setObjectName(u"speelmomentenknop"_s);
    // The recital is asked of the model at the click, so the sheet opens with what the store holds
    // then and not with the state at building time.
    connect(m_speelmomentenknop, &QAbstractButton::clicked, this,
            [this] { Speelmomentenblad::open(m_administratie, m_model->toonmoment(), window()); });
    kaart->kolom()->addWidget(new Kaartkop(u"Speelmomenten"_s, u"clock"_s, m_speelmomentenknop));
    m_kaartknoppen.append(m_speelmomentenknop);
    m_speelmomenten = new QVBoxLayout;
    m_speelmomenten->setContentsMargins({});
    kaart->kolom()->addLayout(m_speelmomenten);
    return kaart;
}

// Builds the rehearsals card. One callback serves two purposes: the button passes no rehearsal, to
// make a new one, and the overview passes the rehearsal that it was called with.
Blokkaart* Toonmomentdetail::bouwRepetities() {
    Blokkaart* kaart = Blokkaart::metKolom(8);
    kaart->setObjectName(u"repetitiekaart"_s);
    auto* nieuw = new Pilknop(u"Pianorepetitie"_s, u"plus"_s, gevuld);
    nieuw->setObjectName(u"repetitieknop"_s);
    connect(nieuw, &QAbstractButton::clicked, this, [this] {
        if (m_acties.repetitie)
            m_acties.repetitie(std::nullopt);
    });
    kaart->kolom()->addWidget(new Kaartkop(u"Pianorepetities"_s, u"pianokeys"_s, nieuw));
    m_kaartknoppen.append(nieuw);
    m_repetitieleeg = stil(ToonmomentdetailModel::geenRepetities);
    m_repetitieleeg->setObjectName(u"repetitiesleeg"_s);
    kaart->kolom()->addWidget(m_repetitieleeg);
    m_repetities = new Repetitieoverzicht(m_administratie, {}, [this](const Activiteit& repetitie) {
        if (m_acties.repetitie)
            m_acties.repetitie(repetitie);
    });
    kaart->kolom()->addWidget(m_repetities);
    return kaart;
}

// Brings the whole page in line with the model. It runs on every gewijzigd, also for changes that
// concern one section only, so it must be repeatable: it clears or overwrites what an earlier run
// left.
void Toonmomentdetail::toon() {
    const ToonmomentdetailModel& m = *m_model;
    zetTekst(m_titel, m.titel());
    zetTekst(m_ondertitel, m.ondertitel());
    // A label keeps its own palette, so the colour is set in both cases; otherwise orange would
    // stay after a date has been filled in.
    QPalette palet = m_ondertitel->palette();
    palet.setColor(QPalette::WindowText, m.ondertitelOranje() ? Palet::oranje() : Palet::secundair());
    m_ondertitel->setPalette(palet);
    // takeAt() hands over only the layout item, not the label in it, so both are deleted.
    while (QLayoutItem* oud = m_gegevens->takeAt(0)) {
        delete oud->widget();
        delete oud;
    }
    for (const QString& regel : m.gegevens())
        m_gegevens->addWidget(tekstlabel(regel, Letters::callout(), Palet::secundair(), true));

    m_kopieer->setText(m.kopieerknop());
    m_kopieer->zetSymbool(m.gekopieerd() ? u"checkmark"_s : u"doc.on.doc"_s);
    m_ouderportaal->zetLeerlingen(m.ouderportaalLeerlingen());

    // Counts all participants, not the rows that pass the search: with 12 participants and 2 hits
    // the count is still made from 12.
    const qsizetype aantal = m.deelnemers().size();
    m_aantal->setText(Toondeelnemer::aantaltekst(aantal));
    m_zoek->setVisible(m.toontZoek());
    toonDeelnemers();

    m_speelmomentenknop->setText(m.speelmomentenknop());
    m_speelmomentenknop->zetSymbool(m.speelmomentensymbool());
    m_speelmomentenknop->setEnabled(m.speelmomentenKunnen());
    m_speelmomentenknop->setToolTip(m.speelmomentenhulp());
    // The overview follows the store itself; it is made anew only when the recital changed.
    const Activiteit toonmoment = m.toonmoment();
    // The first run always gets in, since there is no content yet. Later runs compare with the
    // recital the content was made for, so a change to a pupil or a search does not rebuild it.
    if (!m_speelmomentinhoud || m_speelmomentenVan != toonmoment) {
        m_speelmomentenVan = toonmoment;
        // Deleting the widget also takes it out of its layout, so the new one is the only content
        // in the column.
        delete m_speelmomentinhoud;
        if (m.heeftSpeelmomenten())
            m_speelmomentinhoud = new Speelmomentoverzicht(m_administratie, toonmoment);
        else
            m_speelmomentinhoud =
                stil(Portaalzin::waar(ToonmomentdetailModel::speelmomentenuitleg, &m_administratie));
        m_speelmomentinhoud->setObjectName(u"speelmomentinhoud"_s);
        m_speelmomenten->addWidget(m_speelmomentinhoud);
    }

    const QList<Activiteit> repetities = m.repetities();
    m_repetitieleeg->setVisible(repetities.isEmpty());
    m_repetities->setVisible(!repetities.isEmpty());
    m_repetities->zetRepetities(repetities);
    // Comes last, so that the page is up to date before an alert appears.
    toonMelding();
}

// Replaces all rows and picks the text for an empty list. The model gives such a text only when no
// row is shown, so the two do not appear together.
void Toonmomentdetail::toonDeelnemers() {
    auto* lagen = static_cast<QVBoxLayout*>(m_rijen->layout());
    while (QLayoutItem* oud = lagen->takeAt(0)) {
        if (QWidget* rij = oud->widget()) {
            // A row may be the sender of the click that led to this refresh, so it is not deleted
            // on the spot: it is hidden at once and removed when control is back in the event
            // loop.
            rij->hide();
            rij->deleteLater();
        }
        delete oud;
    }
    const std::optional<QString> leeg = m_model->leegtekst();
    m_leeg->setVisible(leeg.has_value());
    m_leeg->setText(leeg.value_or(QString()));
    for (const ToonmomentdetailModel::Deelnemer& d : m_model->getoondeDeelnemers()) {
        auto* rij = new Deelnemersrij(m_administratie, d);
        // Captures the participant's id and not the row or d, since d is gone after this pass of
        // the loop.
        connect(rij, &Deelnemersrij::geopend, this, [this, id = d.deelnemerId] {
            if (m_acties.open)
                m_acties.open(id);
        });
        lagen->addWidget(rij);
    }
}

// Has the model make the PDF, then asks for a place and passes the answer back to the model. It is
// called by the PDF button and by the window's action.
void Toonmomentdetail::drukAf() {
    if (Bestandsvenster::open(m_bewaarpaneel))
        return;
    m_model->maakAfdruk();
    // Without a PDF there is nothing to ask. The reason has already been shown by then, because
    // the model's gewijzigd ran toon() and toonMelding() inside the call above.
    if (!m_model->afdruk())
        return;
    ToonmomentdetailModel* model = m_model;
    // A cancelled dialog gives no path and is passed on as an empty one; that call is still
    // needed, because it makes the model drop the waiting PDF.
    m_bewaarpaneel = Bestandsvenster::openBewaarvraag(
        this, u"Afdrukken als PDF"_s, m_model->afdruknaam(), u"PDF"_s, u"pdf"_s, m_model,
        [model](const std::optional<QString>& pad) { model->bewaarAfdruk(pad.value_or(QString())); });
}

void Toonmomentdetail::toonMelding() {
    const std::optional<QString> melding = m_model->melding();
    if (!melding)
        return;
    // Clearing emits gewijzigd, which runs toon() and this method once more; that inner call finds
    // no message and returns. Clearing before the alert keeps a later refresh from showing the
    // same message twice, and the local copy keeps the text.
    m_model->neemMelding();
    Vraagvenster::meldFout(window(), *melding, {});
}

// Offers the PDF action to the window or withdraws it. Without a Vensterwaarden nothing happens
// and the flag keeps its value.
void Toonmomentdetail::publiceer(bool aan) {
    Vensterwaarden* waarden = Vensterwaarden::van(this);
    if (!waarden)
        return;
    if (aan) {
        // The callback is kept outside this widget, so it holds a QPointer, which becomes null
        // when the widget is deleted; a late call then does nothing.
        QPointer<Toonmomentdetail> zelf(this);
        waarden->zetToonmomentafdruk([zelf] {
            if (zelf)
                zelf->drukAf();
        });
        // Remembers that this widget made the offer, so that one which never did so does not clear
        // an action set by another.
        m_gepubliceerd = true;
    } else if (m_gepubliceerd) {
        waarden->zetToonmomentafdruk({});
        m_gepubliceerd = false;
    }
}

void Toonmomentdetail::resizeEvent(QResizeEvent* gebeurtenis) {
    QWidget::resizeEvent(gebeurtenis);
    // Where title and buttons do not fit side by side, the buttons go under the title; where they do
    // not fit there either, they show only their symbols, their texts as tooltips.
    int voluit = 40 + 8 * int(m_kopknoppen.size());
    for (Pilknop* knop : std::as_const(m_kopknoppen))
        voluit += knop->maatIn(false).width();
    // With four head buttons whose widths add up to 500, voluit is 40 + 32 + 500 = 572. The
    // buttons then go under the title below a width of 936 and lose their texts below 676. The
    // second limit is 260 lower, so short buttons are always under the title.
    const bool smal = width() < 52 + 52 + 260 + voluit;
    const bool kort = width() < 52 + 52 + voluit;
    const QList<Pilknop*> alle = m_kopknoppen + m_kaartknoppen;
    for (Pilknop* knop : alle) {
        // A button with a tooltip of its own, such as the PDF button, keeps it; only an empty one
        // is filled with the text that disappears.
        if (kort && knop->toolTip().isEmpty())
            knop->setToolTip(knop->text());
        knop->zetKort(kort);
    }
    // Shortening is applied on each resize, but the grid is touched only when the side changes.
    if (smal == m_smal)
        return;
    m_smal = smal;
    m_kop->removeWidget(m_knoppen);
    // Row 1, column 1 puts the buttons below the texts and right of the tile's column.
    if (smal)
        m_kop->addWidget(m_knoppen, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    else
        m_kop->addWidget(m_knoppen, 0, 2, Qt::AlignTop);
}

void Toonmomentdetail::showEvent(QShowEvent*) {
    publiceer(true);
}

void Toonmomentdetail::hideEvent(QHideEvent*) {
    publiceer(false);
}
