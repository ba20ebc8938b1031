/*
 * Turns the state of InschrijvingenblokModel into widgets for one pupil. A press changes the
 * model, the model emits gewijzigd, and toon() then refreshes the chips, the cards and the menu in
 * one pass. Chips and menu entries are made anew each time, whereas cards are reused by enrolment
 * id as long as they stay in view. A removal takes a longer way: the card's button asks the model,
 * the model asks for a question, and Verwijderingsvraag puts it to the user. The drag kind and the
 * link function are kept here as well, so that cards made later start with the same values as
 * those already shown.
 */
#include "Tarsendo/Inschrijvingen/Inschrijvingenblok.h"

#include "Tarsendo/Inschrijvingen/Jaargegevens.h"
#include "Tarsendo/Instellingen/Vakkenkiezer.h"
#include "Tarsendo/Onderdelen/Academiekleur.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using Kaart = InschrijvingenblokModel::Kaart;

namespace {

// One enrolment framed on the page colour: the subject and its remove button above the year data.
class Inschrijvingskaart : public QWidget {
public:
    static constexpr int buitenmarge = 6; // above the frame, outside its border

    // The layout makes the year data a child of this card, so both go together. The texts stay
    // empty until zet() is called.
    Inschrijvingskaart(Jaargegevens* gegevens, std::function<void()> verwijder) : m_gegevens(gegevens) {
        auto* kolom = new QVBoxLayout(this);
        // The top margin is 12 + 6 = 18, because paintEvent() starts the frame 6 pixels down; the
        // contents so keep 12 pixels to the frame on all four sides.
        kolom->setContentsMargins(12, 12 + buitenmarge, 12, 12);
        kolom->setSpacing(8);
        auto* kop = new QHBoxLayout;
        kop->setSpacing(14);
        m_titel = tekstlabel({}, Letters::stijl(Letters::Stijl::headline, QFont::DemiBold), Palet::primair());
        m_titel->setObjectName(u"vak"_s);
        kop->addWidget(m_titel, 0, Qt::AlignVCenter);
        kop->addStretch(1);
        m_knop = new Pilknop({}, {}, Pilknop::Stijl{false, true, false});
        m_knop->setObjectName(u"verwijder"_s);
        connect(m_knop, &QAbstractButton::clicked, this, std::move(verwijder));
        kop->addWidget(m_knop, 0, Qt::AlignVCenter);
        kolom->addLayout(kop);
        kolom->addWidget(gegevens);
    }

    // Runs at every refresh, also for a card that is reused: when a second subject joins the year,
    // the first card's button has to change from leaving the year to removing one subject.
    void zet(const Kaart& kaart) {
        zetTekst(m_titel, kaart.titel);
        m_knop->setText(kaart.knop);
        m_knop->zetSymbool(kaart.symbool);
        m_knop->setToolTip(platteTip(kaart.hulp));
        // Another text or symbol can need another width, so the layout is told to ask for the size
        // again.
        m_knop->updateGeometry();
    }

    Jaargegevens* gegevens() const { return m_gegevens; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        // Only the top edge moves: in a card 100 pixels high the frame runs from 6 to 100.
        Vorm::afgerond(schilder, QRectF(rect()).adjusted(0, buitenmarge, 0, 0), 11, Palet::achtergrond(),
                       Palet::randlijn());
    }

private:
    Jaargegevens* m_gegevens;
    QLabel* m_titel;
    Pilknop* m_knop;
};

// A borderless text button that draws no frame and no menu arrow.
QPushButton* kaleKnop(const QString& tekst, const QFont& letters, const QColor& kleur) {
    auto* knop = new QPushButton(tekst);
    knop->setFlat(true);
    knop->setCursor(Qt::PointingHandCursor);
    knop->setFont(letters);
    knop->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The colour is written with its alpha, so a half transparent palette colour keeps its
    // transparency in the style sheet.
    knop->setStyleSheet(
        u"QPushButton { border: none; padding: 0px; text-align: left; color: %1; }"
        u"QPushButton::menu-indicator { image: none; width: 0px; }"_s.arg(kleur.name(QColor::HexArgb)));
    return knop;
}

} // namespace

// The model and the question are children of this widget and go with it, while the administration
// is only referred to and has to outlive it. The signals are connected after all widgets exist,
// because toon() touches nearly every one of them.
Inschrijvingenblok::Inschrijvingenblok(Administratie& administratie, const QString& leerlingId,
                                       std::function<std::optional<Schooljaar>()> gekozenJaar,
                                       std::function<void(const std::optional<Schooljaar>&)> zetGekozenJaar,
                                       Sleepsoort sleepsoort, OpenVoorraad openVoorraad, QWidget* ouder,
                                       const Klok& klok)
    : QWidget(ouder)
    , m_model(new InschrijvingenblokModel(administratie, leerlingId, std::move(gekozenJaar),
                                          std::move(zetGekozenJaar), klok, this))
    , m_vraag(new Verwijderingsvraag(this))
    , m_sleepsoort(sleepsoort)
    , m_openVoorraad(std::move(openVoorraad)) {
    setObjectName(u"inschrijvingenblok"_s);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(8);
    kolom->addWidget(new Kaartkop(InschrijvingenblokModel::titel, u"graduationcap"_s));

    m_leeg = tekstlabel(InschrijvingenblokModel::geenInschrijvingen, Letters::body(), Palet::tertiair());
    m_leeg->setContentsMargins(0, 6, 0, 6);
    kolom->addWidget(m_leeg);

    // The chips scroll sideways without bars; the show/hide button ends the row.
    m_chiprol = new QScrollArea;
    m_chiprol->setObjectName(u"jaren"_s);
    m_chiprol->setFrameShape(QFrame::NoFrame);
    m_chiprol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_chiprol->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The row follows the size of the viewport, whose height toonChips() fixes afterwards.
    m_chiprol->setWidgetResizable(true);
    auto* rij = new QWidget;
    m_chiprol->viewport()->setAutoFillBackground(false);
    auto* rijlagen = new QHBoxLayout(rij);
    rijlagen->setContentsMargins(0, 1, 0, 1);
    rijlagen->setSpacing(8);
    // The chips have a layout of their own inside the row, so toonChips() can empty it without
    // losing the button and the stretch behind it.
    m_chiplagen = new QHBoxLayout;
    m_chiplagen->setContentsMargins(0, 0, 0, 0);
    m_chiplagen->setSpacing(8);
    rijlagen->addLayout(m_chiplagen);
    m_jarenknop = kaleKnop(InschrijvingenblokModel::toonOuder, Letters::callout(), Palet::primair());
    m_jarenknop->setObjectName(u"oudereJaren"_s);
    m_jarenknop->setContentsMargins(4, 8, 0, 0);
    rijlagen->addWidget(m_jarenknop, 0, Qt::AlignTop);
    rijlagen->addStretch(1);
    m_chiprol->setWidget(rij);
    rij->setAutoFillBackground(false); // the scroll area turned it on; the card shows through
    kolom->addWidget(m_chiprol);

    m_nietIngeschreven = tekstlabel({}, Letters::callout(), Palet::secundair(), true);
    m_nietIngeschreven->setObjectName(u"nietIngeschreven"_s);
    kolom->addWidget(m_nietIngeschreven);

    // One widget around all cards, so that toon() can hide them together.
    m_kaartvlak = new QWidget;
    m_kaartlagen = new QVBoxLayout(m_kaartvlak);
    m_kaartlagen->setContentsMargins(0, 0, 0, 0);
    m_kaartlagen->setSpacing(8);
    kolom->addWidget(m_kaartvlak);

    m_vakmenu = kaleKnop(InschrijvingenblokModel::vakToevoegenTekst,
                         Letters::stijl(Letters::Stijl::caption, QFont::Normal, true), Palet::secundair());
    m_vakmenu->setObjectName(u"vakToevoegen"_s);
    m_vakmenu->setIcon(Iconen::icoon(u"plus", Palet::secundair()));
    m_vakmenu->setToolTip(InschrijvingenblokModel::vakToevoegenHulp);
    m_vakkeuzes = new Keuzelijst(m_vakmenu);
    // The section headings are entries that cannot be chosen, in small secondary letters.
    m_vakkeuzes->setStyleSheet(m_vakkeuzes->styleSheet() +
                               u"QMenu::item:disabled { color: %1; font-size: %2px; font-weight: 600; }"_s
                                   .arg(Palet::secundair().name(QColor::HexArgb))
                                   .arg(Letters::caption().pixelSize()));
    // The button opens the menu itself when pressed, so no click needs connecting. setMenu() does
    // not take ownership; the menu belongs to the button through its parent.
    m_vakmenu->setMenu(m_vakkeuzes);
    auto* menurij = new QHBoxLayout;
    menurij->setContentsMargins(0, 2, 0, 0);
    menurij->addWidget(m_vakmenu);
    menurij->addStretch(1);
    kolom->addLayout(menurij);

    connect(m_jarenknop, &QAbstractButton::clicked, m_model, &InschrijvingenblokModel::wisselAlleJaren);
    connect(m_model, &InschrijvingenblokModel::gewijzigd, this, &Inschrijvingenblok::toon);
    connect(m_model, &InschrijvingenblokModel::verwijderingGevraagd, m_vraag,
            [this](const Verwijdering& v) { m_vraag->vraag(v); });
    // The question reports more changes than its closing, hence the check: the model's pending
    // request is dropped once no removal is left in it.
    connect(m_vraag, &Verwijderingsvraag::gewijzigd, m_model, [this] {
        if (!m_vraag->verwijdering())
            m_model->sluitVerwijdering();
    });
    connect(m_model, &InschrijvingenblokModel::anderVakGevraagd, this, &Inschrijvingenblok::openVakkenkiezer);
    // The first fill; after this toon() runs on the model's signal.
    toon();
}

// Passes the value on to the cards in view; maakKaart() gives the stored one to cards that come
// later. The cast holds because m_kaarten contains nothing but what maakKaart() returned.
void Inschrijvingenblok::zetSleepsoort(Sleepsoort sleepsoort) {
    m_sleepsoort = sleepsoort;
    for (QWidget* kaart : std::as_const(m_kaarten))
        static_cast<Inschrijvingskaart*>(kaart)->gegevens()->zetSleepsoort(sleepsoort);
}

void Inschrijvingenblok::zetOpenVoorraad(OpenVoorraad openVoorraad) {
    // The parameter is moved from here, so the loop has to hand out the member.
    m_openVoorraad = std::move(openVoorraad);
    for (QWidget* kaart : std::as_const(m_kaarten))
        static_cast<Inschrijvingskaart*>(kaart)->gegevens()->zetOpenVoorraad(m_openVoorraad);
}

// Does not redraw by itself: the model compares the year with the last one it knew and emits
// gewijzigd if it differs, which brings control to toon().
void Inschrijvingenblok::volgGekozenJaar() {
    m_model->volgGekozenJaar();
}

// Read from the layout, so the order is the one on screen and no second list has to be kept in
// step.
QList<QAbstractButton*> Inschrijvingenblok::chips() const {
    QList<QAbstractButton*> uit;
    for (int i = 0; i < m_chiplagen->count(); ++i)
        if (auto* knop = qobject_cast<QAbstractButton*>(m_chiplagen->itemAt(i)->widget()))
            uit.append(knop);
    return uit;
}

// Three states follow from two questions. Without enrolments the empty text shows alone; with
// enrolments but no year in view the chips and the notice show; with a year in view the cards take
// the place of the notice.
void Inschrijvingenblok::toon() {
    const bool iets = m_model->heeftInschrijvingen();
    const bool inBeeld = m_model->jaarInBeeld().has_value();
    m_leeg->setVisible(!iets);
    m_chiprol->setVisible(iets);
    m_nietIngeschreven->setVisible(iets && !inBeeld);
    m_nietIngeschreven->setText(m_model->nietIngeschreven());
    m_kaartvlak->setVisible(iets && inBeeld);
    m_vakmenu->setVisible(iets && m_model->toontVakmenu());
    toonChips();
    toonKaarten();
    vulVakmenu();
}

void Inschrijvingenblok::toonChips() {
    Lagen::leeg(m_chiplagen);
    for (const InschrijvingenblokModel::Jaarchip& chip : m_model->chips()) {
        auto* kaart = new Jaarkaart(chip.label, chip.leerjaar, chip.vakken, chip.huidig);
        kaart->setObjectName(u"jaar:"_s + QString::number(chip.jaar.startJaar));
        kaart->setCursor(Qt::PointingHandCursor);
        // The year is copied into the handler, because the chip data lasts no longer than this
        // loop.
        connect(kaart, &QAbstractButton::clicked, m_model,
                [model = m_model, jaar = chip.jaar] { model->kiesJaar(jaar); });
        m_chiplagen->addWidget(kaart);
    }
    m_jarenknop->setVisible(m_model->toontJarenknop());
    m_jarenknop->setText(m_model->jarenknop());
    // Measured from the chips themselves: new ones only show on the next turn of the event loop.
    int hoogte = m_jarenknop->isVisibleTo(this) ? m_jarenknop->sizeHint().height() + 8 : 0;
    for (QAbstractButton* chip : chips())
        hoogte = std::max(hoogte, chip->sizeHint().height());
    // The 2 extra pixels are the row's margins of 1 above and 1 below.
    m_chiprol->setFixedHeight(hoogte + 2);
}

void Inschrijvingenblok::toonKaarten() {
    const QList<Kaart> kaarten = m_model->kaarten();
    QHash<QString, QWidget*> blijven;
    // Deletes the layout items but not the widgets in them, which remain in m_kaarten. Adding them
    // again below puts reused and new cards in the model's order.
    while (QLayoutItem* item = m_kaartlagen->takeAt(0))
        delete item;
    for (const Kaart& kaart : kaarten) {
        // Taking the card out of the hash leaves the surplus behind. With cards A and B and a new
        // list of B and C, B is reused, C is made, and A is what remains.
        QWidget* w = m_kaarten.take(kaart.inschrijving.id);
        if (!w)
            w = maakKaart(kaart);
        static_cast<Inschrijvingskaart*>(w)->zet(kaart);
        blijven.insert(kaart.inschrijving.id, w);
        m_kaartlagen->addWidget(w);
    }
    // What is left belongs to enrolments that are gone or out of view.
    for (QWidget* weg : std::as_const(m_kaarten)) {
        // deleteLater() waits for the event loop, so code still running in the card can finish;
        // hide() takes it off the screen in the meantime.
        weg->hide();
        weg->deleteLater();
    }
    m_kaarten = blijven;
}

QWidget* Inschrijvingenblok::maakKaart(const Kaart& kaart) {
    // A copy of the id, since the handler for the remove button lives longer than the card data it
    // came from.
    const QString id = kaart.inschrijving.id;
    auto* gegevens = new Jaargegevens(m_model->administratie(), id, m_sleepsoort, m_openVoorraad);
    auto* w = new Inschrijvingskaart(gegevens, [model = m_model, id] { model->vraagVerwijdering(id); });
    w->setObjectName(u"inschrijving:"_s + id);
    return w;
}

void Inschrijvingenblok::vulVakmenu() {
    // Emptied before the check, so that no entries for an earlier year remain when there is
    // nothing to offer.
    m_vakkeuzes->clear();
    if (!m_model->toontVakmenu())
        return;
    const InschrijvingenblokModel::Vakaanbod aanbod = m_model->aangebodenVakken();
    // Adds a heading with its subjects, or nothing at all, so a group without subjects leaves no
    // loose heading.
    const auto sectie = [this](const QString& kop, const QStringList& vakken) {
        if (vakken.isEmpty())
            return;
        // Disabled so it cannot be chosen, and by that it also gets the heading style set in the
        // constructor.
        m_vakkeuzes->addAction(kop)->setEnabled(false);
        // The entry shows the text adapted for a menu, but the handler passes the plain name to
        // the model.
        for (const QString& naam : vakken)
            m_vakkeuzes->addAction(menutekst(naam), m_model,
                                   [model = m_model, naam] { model->vakToevoegen(naam); });
    };
    sectie(InschrijvingenblokModel::groepsvakkenKop, aanbod.groepsvakken);
    sectie(InschrijvingenblokModel::individueleVakkenKop, aanbod.individueel);
    // Without offered subjects the last entry stands alone and needs no line above it.
    if (!aanbod.leeg())
        m_vakkeuzes->addSeparator();
    m_vakkeuzes->addAction(InschrijvingenblokModel::anderVakTekst, m_model,
                           &InschrijvingenblokModel::kiesAnderVak);
}

void Inschrijvingenblok::openVakkenkiezer(const InschrijvingenblokModel::Vakkeuze& keuze) {
    // The choice comes later, when the model may already be gone; the pointer is null by then and
    // the choice is dropped. The year is copied too, so the subject lands in the year the chooser
    // was opened for, even if another one has been chosen since.
    QPointer<InschrijvingenblokModel> model(m_model);
    Vakkenkiezer* kiezer = Vakkenkiezer::open(
        m_model->administratie(), keuze.academieId,
        [model, jaar = keuze.jaar](const QString& naam) {
            if (model)
                model->vakToevoegen(naam, jaar);
        },
        InschrijvingenblokModel::kiezerbreedte, this);
    // Bound to the end of the chooser itself, so the model forgets the open choice whether or not
    // a subject was picked.
    connect(kiezer, &QObject::destroyed, m_model, &InschrijvingenblokModel::sluitAnderVak);
}
