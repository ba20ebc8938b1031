/*
 * Shows one activity as a card with a date tile, a text block and a row of status pills and
 * buttons, filled from the model in the constructor. The card has no layout of its own:
 * schikking() computes the places and the height for a width, and both the size queries and
 * schik() use it, so the height asked for fits the placement. Buttons, menu and double click all
 * end in voer(), which handles the reminder and lesvrij itself and passes the rest to m_handel.
 * Hovering and vervaag() change only what paintEvent() draws.
 */
#include "Tarsendo/Agenda/Activiteitkaart.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Agenda/Agendabolletje.h"
#include "Tarsendo/Agenda/Herinneringskeuze.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QContextMenuEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;
using Actie = ActiviteitkaartModel::Actie;

namespace {

QColor pilkleur(ActiviteitkaartModel::Pilkleur kleur) {
    switch (kleur) {
    case ActiviteitkaartModel::Pilkleur::accent:
        return Palet::accent();
    case ActiviteitkaartModel::Pilkleur::oranje:
        return Palet::oranje();
    case ActiviteitkaartModel::Pilkleur::secundair:
        // Leaves the switch for the return below, which also catches a value outside the enum.
        break;
    }
    return Palet::secundair();
}

// These texts become the object names of the buttons, so changing one changes the name under which
// findChild() finds its button.
QString naamVan(Actie actie) {
    switch (actie) {
    case Actie::wijzig:
        return u"wijzig"_s;
    case Actie::verwijder:
        return u"verwijder"_s;
    case Actie::wisselHerinnering:
        return u"wisselHerinnering"_s;
    case Actie::wisselVerborgen:
        return u"wisselVerborgen"_s;
    case Actie::hernoem:
        return u"hernoem"_s;
    case Actie::herinnering:
        return u"herinnering"_s;
    case Actie::wisselLesvrij:
        return u"wisselLesvrij"_s;
    }
    return {};
}

// The date tile: day of the month over the short weekday.
QWidget* datumtegel(const ActiviteitkaartModel& model) {
    auto* tegel = new QWidget;
    tegel->setObjectName(u"datumtegel"_s);
    tegel->setFixedSize(42, 42);
    // The tile holds only the two labels; the card's paintEvent() draws the coloured surface
    // behind it.
    tegel->setAutoFillBackground(false);
    auto* lagen = new QVBoxLayout(tegel);
    lagen->setContentsMargins(0, 3, 0, 3);
    lagen->setSpacing(0);
    QLabel* dag = tekstlabel(model.dagtekst(), Letters::systeem(17, QFont::DemiBold), Palet::accent());
    QLabel* weekdag = tekstlabel(model.weekdagtekst(), Letters::caption2(QFont::Medium), Palet::accent());
    for (QLabel* label : {dag, weekdag}) {
        label->setAlignment(Qt::AlignCenter);
        lagen->addWidget(label);
    }
    // An opacity effect makes Qt draw the widget into a buffer first, so it is set only where
    // something fades. It reaches the labels and not the surface, which the card paints.
    if (model.tegeldekking() < 1) {
        auto* dekking = new QGraphicsOpacityEffect(tegel);
        dekking->setOpacity(model.tegeldekking());
        tegel->setGraphicsEffect(dekking);
    }
    return tegel;
}

} // namespace

Activiteitkaart::Activiteitkaart(Administratie& administratie, ActiviteitkaartModel model, Handel handel,
                                 QWidget* ouder)
    : QWidget(ouder)
    , m_administratie(&administratie)
    , m_model(std::move(model))
    , m_handel(std::move(handel)) {
    setObjectName(u"kaart:"_s + m_model.activiteit().id);
    setAttribute(Qt::WA_Hover);
    m_tegel = datumtegel(m_model);
    // Like the text and the row of buttons, the tile is a direct child of the card and gets its
    // place in schik().
    m_tegel->setParent(this);

    m_tekst = new QWidget(this);
    auto* tekst = new QVBoxLayout(m_tekst);
    tekst->setSpacing(2);
    tekst->setContentsMargins(0, 2, 0, 0);
    auto* titelrij = new QHBoxLayout;
    titelrij->setSpacing(6);
    auto* symbool = new QLabel;
    symbool->setObjectName(u"symbool"_s);
    symbool->setPixmap(Iconen::beeld(m_model.symbool(), Palet::secundair(), 12, devicePixelRatioF()));
    symbool->setToolTip(platteTip(m_model.symboolhulp()));
    titelrij->addWidget(symbool);
    // A title or calendar name too long for the card ends in "…" rather than in half a letter.
    QLabel* titel = afkaplabel(m_model.titel(), Letters::body(QFont::Medium), Palet::primair());
    titel->setObjectName(u"titel"_s);
    titel->setToolTip(platteTip(m_model.titelhulp()));
    titel->setMinimumWidth(40);
    // The title asks for no width of its own and takes what the row has left, down to 40. A long
    // title therefore does not push the card wider.
    titel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    titelrij->addWidget(titel, 1);
    tekst->addLayout(titelrij);
    QLabel* onderschrift = tekstlabel(m_model.onderschrift(), Letters::caption(), Palet::secundair(), true);
    onderschrift->setObjectName(u"onderschrift"_s);
    tekst->addWidget(onderschrift);
    if (const auto regel = m_model.agendaregel()) {
        auto* agendarij = new QHBoxLayout;
        agendarij->setSpacing(5);
        agendarij->addWidget(new Agendabolletje(regel->tint, 7), 0, Qt::AlignVCenter);
        QLabel* naam = afkaplabel(regel->tekst, Letters::caption(QFont::Medium),
                                  regel->inAccent ? Palet::accent() : Palet::secundair());
        naam->setObjectName(u"agenda"_s);
        agendarij->addWidget(naam, 1);
        tekst->addLayout(agendarij);
    }

    m_knoprij = new QWidget(this);
    auto* knoppen = new QHBoxLayout(m_knoprij);
    knoppen->setSpacing(6);
    knoppen->setContentsMargins(0, 0, 0, 0);
    for (const ActiviteitkaartModel::Pil& pil : m_model.pillen()) {
        auto* status = new Statuspil(pil.tekst, pilkleur(pil.kleur));
        status->setToolTip(platteTip(pil.hulp));
        knoppen->addWidget(status, 0, Qt::AlignVCenter);
    }
    for (const ActiviteitkaartModel::Knop& k : m_model.knoppen()) {
        auto* knop =
            new Pilknop(k.tekst, k.symbool, {.gevuld = k.gevuld, .rood = k.rood, .sterkeRand = k.sterkeRand});
        knop->setObjectName(naamVan(k.actie));
        knop->setToolTip(k.hulp);
        knoppen->addWidget(knop, 0, Qt::AlignVCenter);
        // Kept in pairs so that knop() can find the button of an action, which the reminder
        // popover needs.
        m_knoppen.append({k.actie, knop});
        // The lambda outlives the loop's k, so it holds its own copy of the action.
        const Actie actie = k.actie;
        connect(knop, &QAbstractButton::clicked, this, [this, actie] { voer(actie); });
    }
    knoppen->addStretch(1);
    // The stretch counts as one item, so a count of 1 means no pills and no buttons. The hidden
    // row then takes no room in schikking().
    m_knoprij->setVisible(knoppen->count() > 1);

    // This effect covers the whole card with its children, on top of the fading of the tile's
    // labels.
    if (m_model.dekking() < 1) {
        auto* dekking = new QGraphicsOpacityEffect(this);
        dekking->setOpacity(m_model.dekking());
        setGraphicsEffect(dekking);
    }
}

namespace {

constexpr int randX = 12;
constexpr int randY = 10;
constexpr int tegelmaat = 42;
constexpr int tussenruimte = 12;
// Where the text starts: 12 + 42 + 12 = 66 from the left edge.
constexpr int tekstX = randX + tegelmaat + tussenruimte;
// Beside the text the pills keep a little more room from it and sit level with the title; under
// it they keep a line's gap.
constexpr int knopafstand = tussenruimte + 8;
constexpr int knopzakking = 2;
constexpr int knoptussen = 8;
// Narrower than this beside the pills, the text goes on alone and the pills go under it.
constexpr int tekstMinstens = 260;

int hoogteBij(const QWidget* w, int breedte) {
    // Wrapped text grows taller as it gets narrower, so the height is asked for this width. A
    // negative answer means there is none, and the size hint steps in.
    const int hoogte = w->hasHeightForWidth() ? w->heightForWidth(breedte) : -1;
    return hoogte >= 0 ? hoogte : w->sizeHint().height();
}

} // namespace

Activiteitkaart::Schikking Activiteitkaart::schikking(int breedte, bool eronder) const {
    // isHidden() tells whether the row itself was switched off, also before the card is on screen,
    // when isVisible() would still be false.
    const QSize knoppen = m_knoprij->isHidden() ? QSize(0, 0) : m_knoprij->sizeHint();
    Schikking s;
    s.eronder = eronder;
    if (eronder) {
        // Never negative, also when the card is narrower than its margins: at a width of 400 the
        // text gets 400 - 66 - 12 = 322.
        const int tekstbreedte = std::max(0, breedte - tekstX - randX);
        const int teksthoogte = hoogteBij(m_tekst, tekstbreedte);
        s.tekst = QRect(tekstX, randY, tekstbreedte, teksthoogte);
        s.knoppen = QRect(tekstX, randY + teksthoogte + knoptussen, std::min(knoppen.width(), tekstbreedte),
                          knoppen.height());
        // The tile and the stack of text and buttons stand side by side, so the taller one counts:
        // text of 36 and buttons of 24 give 10 + max(42, 36 + 8 + 24) + 10 = 88.
        s.hoogte = randY + std::max(tegelmaat, teksthoogte + knoptussen + knoppen.height()) + randY;
        return s;
    }
    // Buttons 100 wide cost the text 20 + 100 = 120; a hidden row costs nothing, not even the gap.
    const int naast = m_knoprij->isHidden() ? 0 : knopafstand + knoppen.width();
    const int tekstbreedte = std::max(0, breedte - tekstX - randX - naast);
    const int teksthoogte = hoogteBij(m_tekst, tekstbreedte);
    s.tekst = QRect(tekstX, randY, tekstbreedte, teksthoogte);
    s.knoppen =
        QRect(breedte - randX - knoppen.width(), randY + knopzakking, knoppen.width(), knoppen.height());
    s.hoogte = randY + std::max({tegelmaat, teksthoogte, knopzakking + knoppen.height()}) + randY;
    return s;
}

// The place of the pills follows from the width alone, and the card never grows as it widens: a scroll
// area that takes its bar's width away or gives it back then finds a height that asks for no other.
// So the pills stand beside the text only where the text keeps its room and the card is no taller for it.
Activiteitkaart::Schikking Activiteitkaart::schikking(int breedte) const {
    const Schikking naast = schikking(breedte, false);
    if (m_knoprij->isHidden())
        return naast;
    const Schikking onder = schikking(breedte, true);
    // With text of 36 high and buttons of 100 by 24, a width of 500 leaves the text 302 and a
    // height of 62 against 88, so they stand beside it. At 400 the text would keep only 202, so
    // they go under it.
    return naast.tekst.width() >= tekstMinstens && naast.hoogte <= onder.hoogte ? naast : onder;
}

void Activiteitkaart::schik() {
    const Schikking s = schikking(width());
    // Remembers which of the two placements is in use now.
    m_eronder = s.eronder;
    m_tegel->setGeometry(randX, randY, tegelmaat, tegelmaat);
    m_tekst->setGeometry(s.tekst);
    m_knoprij->setGeometry(s.knoppen);
}

bool Activiteitkaart::hasHeightForWidth() const {
    return true;
}

int Activiteitkaart::heightForWidth(int breedte) const {
    // Only computes and moves nothing: a layout may ask for several widths before it settles on
    // one.
    return schikking(breedte).hoogte;
}

QSize Activiteitkaart::sizeHint() const {
    const int naast = m_knoprij->isHidden() ? 0 : knopafstand + m_knoprij->sizeHint().width();
    // Wide enough to give the text its full 260 beside the buttons; with buttons of 100 that is 66
    // + 260 + 120 + 12 = 458.
    const int breedte = tekstX + tekstMinstens + naast + randX;
    // Once the card has a width, the height belongs to that width; the preferred width serves only
    // before that.
    return {breedte, heightForWidth(width() > 0 ? width() : breedte)};
}

QSize Activiteitkaart::minimumSizeHint() const {
    // Reckons with the buttons under the text, so the wider of the two counts and not their sum.
    // The height is that of the tile with its margins, 62; the real height follows from
    // heightForWidth().
    return {tekstX + std::max(160, m_knoprij->minimumSizeHint().width()) + randX, randY + tegelmaat + randY};
}

void Activiteitkaart::resizeEvent(QResizeEvent* gebeurtenis) {
    QWidget::resizeEvent(gebeurtenis);
    schik();
}

bool Activiteitkaart::event(QEvent* gebeurtenis) {
    // A part asks for other room (other letters): the list hears of the new height.
    if (gebeurtenis->type() == QEvent::LayoutRequest) {
        // Without a layout on the card, Qt posts this event to it when a child's size hint
        // changes. updateGeometry() passes the news to the parent, and schik() places the parts
        // anew even if the card keeps its size.
        updateGeometry();
        schik();
    }
    return QWidget::event(gebeurtenis);
}

Pilknop* Activiteitkaart::knop(Actie actie) const {
    for (const auto& [a, knop] : m_knoppen)
        if (a == actie)
            return knop;
    // Null when the card shows no button for this action; the menu and the double click can still
    // offer it.
    return nullptr;
}

void Activiteitkaart::voer(Actie actie) {
    switch (actie) {
    case Actie::herinnering:
        toonHerinnering();
        return;
    case Actie::wisselLesvrij:
        // Writes the opposite of the value in the model, which this call does not change itself.
        if (m_administratie)
            m_administratie->zetLesvrij(!m_model.activiteit().lesvrij, m_model.activiteit().id);
        return;
    // The other actions go to the handler; without one nothing happens.
    default:
        if (m_handel)
            m_handel(actie);
    }
}

void Activiteitkaart::toonHerinnering() {
    // The action works as a switch: while the popover is open, asking again closes it and opens no
    // second one.
    if (m_ballon) {
        m_ballon->close();
        return;
    }
    if (!m_administratie)
        return;
    // The picker writes at once and the list then draws its cards anew: the popover belongs to the
    // window, so that it stays open while the teacher picks.
    m_ballon = new Ballon(window());
    m_ballon->setObjectName(u"herinneringsballon"_s);
    // Closing deletes the popover together with the picker inside it.
    m_ballon->setAttribute(Qt::WA_DeleteOnClose);
    auto* lagen = new QVBoxLayout(m_ballon);
    lagen->setContentsMargins(14, 14, 14, 14);
    auto* keuze = new Herinneringskeuze(*m_administratie, m_model.activiteit().id);
    keuze->setFixedWidth(250);
    lagen->addWidget(keuze);
    // Without a reminder button the popover points at the card itself. The cast is needed because
    // both branches must have one type.
    m_ballon->toonBij(knop(Actie::herinnering) ? static_cast<QWidget*>(knop(Actie::herinnering)) : this);
}

QMenu* Activiteitkaart::maakMenu(QWidget* ouder) {
    auto* menu = new QMenu(ouder);
    for (const ActiviteitkaartModel::Menupunt& punt : m_model.menu()) {
        // An entry without an action stands for a separator.
        if (!punt.actie) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(menutekst(punt.tekst));
        const Actie actie = *punt.actie;
        // The connection hangs on the menu, whose parent the caller chooses, so the menu can
        // outlive the card. The QPointer is then null and the choice does nothing.
        QPointer<Activiteitkaart> zelf(this);
        connect(a, &QAction::triggered, menu, [zelf, actie] {
            if (zelf)
                zelf->voer(actie);
        });
    }
    return menu;
}

void Activiteitkaart::contextMenuEvent(QContextMenuEvent* gebeurtenis) {
    QMenu* menu = maakMenu(this);
    // popup() returns at once while the menu stays open, so it cannot be deleted here and cleans
    // itself up on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(gebeurtenis->globalPos());
}

void Activiteitkaart::mouseDoubleClickEvent(QMouseEvent* gebeurtenis) {
    QWidget::mouseDoubleClickEvent(gebeurtenis);
    // Comes after the base class, so that the event is not touched again once the action has run.
    voer(m_model.dubbelklik());
}

void Activiteitkaart::enterEvent(QEnterEvent* gebeurtenis) {
    // Only paintEvent() reads this flag, for the colour of the border, so a repaint is enough and
    // no new layout is needed.
    m_erboven = true;
    update();
    QWidget::enterEvent(gebeurtenis);
}

void Activiteitkaart::leaveEvent(QEvent* gebeurtenis) {
    m_erboven = false;
    update();
    QWidget::leaveEvent(gebeurtenis);
}

// Lights the card up at once and lets the glow die away over `duur`.
void Activiteitkaart::vervaag(std::chrono::milliseconds duur) {
    auto* animatie = new QVariantAnimation(this);
    animatie->setStartValue(1.0);
    animatie->setEndValue(0.0);
    animatie->setDuration(int(duur.count()));
    // Fades fast at first and slowly at the end: halfway through the time 0.125 of the glow is
    // left.
    animatie->setEasingCurve(QEasingCurve::OutCubic);
    connect(animatie, &QVariantAnimation::valueChanged, this, [this](const QVariant& waarde) {
        m_glans = waarde.toReal();
        update();
    });
    // Full glow before the first step of the animation, so that a repaint in between does not show
    // the old state.
    m_glans = 1;
    // The animation deletes itself when it ends; as a child of the card it goes earlier if the
    // card does.
    animatie->start(QAbstractAnimation::DeleteWhenStopped);
}

namespace {

// Mixes in a straight line per channel, alpha included, for a `deel` from 0 (`van`) to 1 (`naar`):
// from 0.2 to 0.8 at 0.25 gives 0.35.
QColor meng(const QColor& van, const QColor& naar, qreal deel) {
    return QColor::fromRgbF(float(van.redF() + (naar.redF() - van.redF()) * deel),
                            float(van.greenF() + (naar.greenF() - van.greenF()) * deel),
                            float(van.blueF() + (naar.blueF() - van.blueF()) * deel),
                            float(van.alphaF() + (naar.alphaF() - van.alphaF()) * deel));
}

} // namespace

void Activiteitkaart::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    const bool licht = m_model.oplichten();
    const qreal breedte = licht ? 1.5 : 1.0;
    // Half the line width inwards keeps the border inside the widget, and 2 more at the bottom
    // leave room for the shadow. At a width of 1.0 the bottom moves up 2.5, the other sides 0.5.
    const QRectF vak = QRectF(rect()).adjusted(breedte / 2, breedte / 2, -breedte / 2, -breedte / 2 - 2);
    // A faint shadow two points down.
    QPainterPath schaduw;
    schaduw.addRoundedRect(vak.translated(0, 2), 12, 12);
    schilder.fillPath(schaduw, QColor(0, 0, 0, 10));
    QPainterPath pad;
    pad.addRoundedRect(vak, 12, 12);
    QColor lichtrand = Palet::accent();
    lichtrand.setAlphaF(0.6);
    QColor rand = Palet::randlijn();
    // Being lit goes before hovering, so the pointer does not change the border of a lit card.
    if (licht) {
        rand = lichtrand;
    } else if (m_erboven) {
        rand = Palet::accent();
        rand.setAlphaF(0.35);
    }
    // A lit card has the full glow whatever the animation does. Otherwise m_glans blends surface
    // and border towards the lit look, starting from the normal or the hovered border.
    const qreal glans = licht ? 1.0 : m_glans;
    schilder.fillPath(pad, meng(Palet::kaartvlak(), Palet::accentvlak(), glans));
    rand = meng(rand, lichtrand, glans);
    schilder.setPen(QPen(rand, breedte));
    schilder.drawPath(pad);
    // The tile behind the date.
    QPainterPath tegelpad;
    tegelpad.addRoundedRect(QRectF(m_tegel->geometry()), 10, 10);
    QColor vlak = Palet::accentvlak();
    // The surface of a past activity is faded here, because the effect on the tile does not reach
    // what the card paints.
    if (m_model.voorbij())
        vlak.setAlphaF(0.5);
    schilder.fillPath(tegelpad, vlak);
}
