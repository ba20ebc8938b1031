/*
 * Edits one item of a year plan: four text fields, the linked goals, and a header for going back,
 * moving on and removing. Each text change goes through `veldGewijzigd`, which rebuilds the whole
 * set of fields and hands it to the column's editing state and to the delayed save. Goals take
 * another path: `ontkoppel` changes the plan at once, and the rows are rebuilt when `zetPunt`
 * brings in the item or the goal source reports a change. The constructor ends with `zetPunt`, so
 * everything that fills has to exist by then.
 */
#include "Tarsendo/Jaarplannen/Itembewerker.h"

#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Jaarplannen/Jaarplanregels.h"
#include "Kern/Jaarplannen/Onderwijsdoel.h"
#include "Tarsendo/Jaarplannen/Doelcode.h"
#include "Tarsendo/Jaarplannen/Itembewerking.h"
#include "Tarsendo/Jaarplannen/ItemkolomModel.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QToolButton* symboolknop(const QString& symbool, const QString& tip, const QColor& kleur) {
    auto* knop = new QToolButton;
    knop->setIcon(Iconen::icoon(symbool, kleur));
    knop->setIconSize({16, 16});
    knop->setAutoRaise(true);
    knop->setToolTip(tip);
    knop->setCursor(Qt::PointingHandCursor);
    return knop;
}

QLineEdit* regelveld(const QString& tekst, const QString& prompt) {
    auto* veld = new QLineEdit(tekst);
    veld->setPlaceholderText(prompt);
    veld->setFrame(false);
    return veld;
}

// A plain field that grows with its text from two lines to ten, then scrolls.
QPlainTextEdit* groeiveld(const QString& tekst, const QString& prompt) {
    auto* veld = new QPlainTextEdit(tekst);
    veld->setPlaceholderText(prompt);
    veld->setFrameShape(QFrame::NoFrame);
    // Tab moves on to the next field instead of putting a tab in the text.
    veld->setTabChangesFocus(true);
    veld->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const auto pas = [veld] {
        // The layout of a plain text edit gives its document height in lines, not pixels, so it
        // can be clamped as a line count.
        const int regels =
            std::clamp(int(veld->document()->documentLayout()->documentSize().height()), 2, 10);
        const int marge = int(veld->document()->documentMargin() * 2) + veld->contentsMargins().top() +
                          veld->contentsMargins().bottom();
        // With a line spacing of 17, a document margin of 4 and no contents margins, one line of
        // text still gives 2 * 17 + 8 + 2 = 44 pixels, and twelve lines stop at 10 * 17 + 8 + 2 =
        // 180.
        veld->setFixedHeight(regels * veld->fontMetrics().lineSpacing() + marge + 2);
        // Scrolling only once it stops growing.
        veld->setVerticalScrollBarPolicy(regels >= 10 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    };
    // The signal also comes when a new width wraps the text differently, so the height follows
    // resizing as well as typing.
    QObject::connect(veld->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
                     veld, pas);
    // The text was set before the connection was made, so the first height has to be worked out by
    // hand.
    pas();
    return veld;
}

} // namespace

// Keeps its own copy of the item and of its editable fields. The fields are filled from that copy
// only here; later calls to `zetPunt` leave them alone.
Itembewerker::Itembewerker(ItemkolomModel& kolom, const Jaarplanpunt& punt, Doelenbron& doelen,
                           Wekker& wekker, QWidget* ouder)
    : QWidget(ouder), m_kolom(kolom), m_punt(punt), m_doelen(doelen), m_velden(Itemvelden::van(punt)) {
    setObjectName(u"itembewerker"_s);
    auto* stapel = new QVBoxLayout(this);
    stapel->setContentsMargins(0, 12, 0, 0);
    stapel->setSpacing(10);

    // The header: the way back, the place among the items, previous, next and removal.
    auto* kop = new QHBoxLayout;
    kop->setContentsMargins(20, 0, 20, 0);
    kop->setSpacing(10);
    m_terug = new QToolButton;
    m_terug->setObjectName(u"alleItems"_s);
    m_terug->setText(u"Alle items"_s);
    m_terug->setIcon(Iconen::icoon(u"chevron.left", Palet::accent()));
    m_terug->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_terug->setAutoRaise(true);
    m_terug->setFont(Letters::callout(QFont::DemiBold));
    m_terug->setCursor(Qt::PointingHandCursor);
    QPalette inkt = m_terug->palette();
    inkt.setColor(QPalette::ButtonText, Palet::accent());
    m_terug->setPalette(inkt);
    m_terug->setToolTip(u"Terug naar de lijst (Ctrl+[)"_s);
    connect(m_terug, &QToolButton::clicked, this, [this] { m_kolom.terug(); });
    auto* snel = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), this);
    // The shortcut works only while the focus is in the editor or one of its children, so it does
    // not act for the rest of the window.
    snel->setContext(Qt::WidgetWithChildrenShortcut);
    connect(snel, &QShortcut::activated, this, [this] {
        // The shortcut calls the model without going through the button, so the button's disabled
        // state has to be tested here.
        if (isEnabled() && m_terug->isEnabled())
            m_kolom.terug();
    });
    kop->addWidget(m_terug);
    kop->addStretch(1);
    m_positie = tekstlabel({}, Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair());
    m_positie->setObjectName(u"positie"_s);
    kop->addWidget(m_positie);
    auto* knoppen = new QHBoxLayout;
    knoppen->setSpacing(6);
    m_vorige = symboolknop(u"chevron.up"_s, u"Vorig item"_s, Palet::secundair());
    m_volgende = symboolknop(u"chevron.down"_s, u"Volgend item"_s, Palet::secundair());
    m_weghalen = symboolknop(u"trash"_s, u"Weghalen"_s, Palet::secundair());
    m_vorige->setObjectName(u"vorigItem"_s);
    m_volgende->setObjectName(u"volgendItem"_s);
    m_weghalen->setObjectName(u"weghalen"_s);
    // The place is read when clicked: the items may have moved since the editor was made.
    connect(m_vorige, &QToolButton::clicked, this, [this] {
        if (const auto vorige = m_kolom.positie(m_punt.id).vorige)
            m_kolom.naar(*vorige);
    });
    connect(m_volgende, &QToolButton::clicked, this, [this] {
        if (const auto volgende = m_kolom.positie(m_punt.id).volgende)
            m_kolom.naar(*volgende);
    });
    // `m_punt` is read at the click, so the request carries the item as `zetPunt` last set it.
    connect(m_weghalen, &QToolButton::clicked, this, [this] { m_kolom.vraagWeghalen(m_punt); });
    knoppen->addWidget(m_vorige);
    knoppen->addWidget(m_volgende);
    knoppen->addWidget(m_weghalen);
    kop->addLayout(knoppen);
    stapel->addLayout(kop);

    auto* rol = new QScrollArea;
    rol->setWidgetResizable(true);
    rol->setFrameShape(QFrame::NoFrame);
    rol->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The content is resized to the viewport, so long goal texts wrap instead of scrolling
    // sideways.
    rol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inhoud = new QWidget;
    inhoud->setAutoFillBackground(false);
    auto* kaarten = new QVBoxLayout(inhoud);
    kaarten->setContentsMargins(20, 0, 20, 20);
    kaarten->setSpacing(14);
    rol->setWidget(inhoud);
    rol->viewport()->setAutoFillBackground(false);
    stapel->addWidget(rol, 1);

    // The fields card.
    Blokkaart* velden = Blokkaart::metKolom(0);
    velden->setObjectName(u"veldenkaart"_s);
    m_titel = regelveld(m_velden.titel, u"Project, module of vaardigheid"_s);
    m_titel->setObjectName(u"titel"_s);
    m_titelregel = new Formregel(u"Titel"_s, m_titel, false, true);
    velden->kolom()->addWidget(m_titelregel);

    m_periode = regelveld(m_velden.periode, u"Wanneer: 1ste trimester, november – december …"_s);
    m_periode->setObjectName(u"periode"_s);
    m_periodeknop = symboolknop(u"calendar"_s, u"Een periode kiezen"_s, Palet::secundair());
    m_periodeknop->setObjectName(u"periodekeuze"_s);
    m_periodeknop->setPopupMode(QToolButton::InstantPopup);
    m_periodeknop->setStyleSheet(u"QToolButton::menu-indicator { image: none; width: 0; }"_s);
    // The button does not take ownership in `setMenu`, so the menu gets it as parent to be deleted
    // along with it.
    auto* menu = new QMenu(m_periodeknop);
    menu->setObjectName(u"periodemenu"_s);
    // A choice replaces the whole period text. `setText` emits `textChanged`, so it is recorded
    // and saved just like typing.
    for (const QString& periode : Jaarplanregels::perioden())
        connect(menu->addAction(periode), &QAction::triggered, this,
                [this, periode] { m_periode->setText(periode); });
    m_periodeknop->setMenu(menu);
    auto* perioderij = new QWidget;
    auto* perioderegel = new QHBoxLayout(perioderij);
    perioderegel->setContentsMargins(0, 0, 0, 0);
    perioderegel->setSpacing(6);
    perioderegel->addWidget(m_periode, 1);
    perioderegel->addWidget(m_periodeknop);
    velden->kolom()->addWidget(new Formregel(u"Periode"_s, perioderij));

    m_werkvormen =
        groeiveld(m_velden.werkvormen, u"Demonstratie, duo-opdracht, opname, methode, play-along …"_s);
    m_werkvormen->setObjectName(u"werkvormen"_s);
    velden->kolom()->addWidget(new Formregel(u"Werkvormen & materialen"_s, m_werkvormen));
    m_vrijVeld = groeiveld(m_velden.vrijVeld, u"Wat nergens anders past"_s);
    m_vrijVeld->setObjectName(u"vrijVeld"_s);
    velden->kolom()->addWidget(new Formregel(u"Vrij veld"_s, m_vrijVeld));
    kaarten->addWidget(velden);

    // The goals card.
    Blokkaart* doelkaart = Blokkaart::metKolom(8);
    doelkaart->setObjectName(u"doelenkaart"_s);
    m_aantal = tekstlabel({}, Letters::vasteBreedte(Letters::Stijl::caption), Palet::tertiair());
    m_aantal->setObjectName(u"aantalDoelen"_s);
    doelkaart->kolom()->addWidget(new Kaartkop(u"Gekoppelde leerplandoelen"_s, u"target"_s, m_aantal));
    auto* doelvak = new QWidget;
    m_doelkolom = new QVBoxLayout(doelvak);
    m_doelkolom->setContentsMargins(0, 0, 0, 0);
    m_doelkolom->setSpacing(6);
    doelkaart->kolom()->addWidget(doelvak);
    kaarten->addWidget(doelkaart);
    kaarten->addStretch(1);

    // Connected only after the fields have their first text: `veldGewijzigd` uses `m_bewaren`,
    // which does not exist until further down, so no field may change before then.
    for (QLineEdit* veld : {m_titel, m_periode})
        connect(veld, &QLineEdit::textChanged, this, &Itembewerker::veldGewijzigd);
    for (QPlainTextEdit* veld : {m_werkvormen, m_vrijVeld})
        connect(veld, &QPlainTextEdit::textChanged, this, &Itembewerker::veldGewijzigd);
    // The item holds only goal ids; code and text come from the source, so the rows are rebuilt
    // when it reports a change.
    connect(&m_doelen, &Doelenbron::standGewijzigd, this, &Itembewerker::toonDoelen);

    // An item that opens without a title shows the error at once, not only after the first edit.
    m_titelregel->zetFout(m_velden.titelOntbreekt());
    m_kolom.bewerking().laad(m_velden);
    // The save keeps the id of the item the editor was made for, apart from `m_punt`, which
    // `zetPunt` replaces.
    const QString id = m_punt.id;
    // The callback gets the fields last given to `zetWaarde` and reads `m_kolom` through `this`,
    // which is why the destructor ends this object first.
    m_bewaren = bewaarNaRust<Itemvelden>(
        m_velden,
        [this, id](const Itemvelden& velden) {
            // Only while its item is open: every way out saves the copy first, except removal,
            // which drops it.
            if (m_kolom.bewerking().bewerkt() == id)
                m_kolom.bewerking().bewaar(id, velden, m_kolom.bron().werkBij);
        },
        id, 1.0, wekker);
    m_bewaren->volg(this);
    zetPunt(punt, m_kolom.positie(punt.id));
}

// The column model must still exist at this point, because a save that is pending reads its
// editing state and its source.
Itembewerker::~Itembewerker() {
    // What is still pending is saved now, while the members it reads are all here.
    m_bewaren.reset();
}

// Takes in the item after a change to the plan: place, buttons and goals follow, but the text
// fields are not refilled, so what is being typed stays. It has to be the same item as in the
// constructor, since the save holds on to that id.
void Itembewerker::zetPunt(const Jaarplanpunt& punt, const Itempositie& positie) {
    m_punt = punt;
    m_positie->setText(positie.tekst());
    m_vorige->setEnabled(positie.vorige.has_value());
    m_volgende->setEnabled(positie.volgende.has_value());
    toonDoelen();
}

// The ids in the order of the rows, as `toonDoelen` last built them; a linked id that the source
// does not know is absent.
QList<QString> Itembewerker::doelIds() const {
    return m_doelIds;
}

void Itembewerker::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    // A widget can be shown more than once. The flag limits the focus change to the first time, so
    // a later show does not pull the cursor back to the title.
    if (m_getoond)
        return;
    m_getoond = true;
    if (m_punt.tekst.isEmpty())
        m_titel->setFocus();
}

void Itembewerker::veldGewijzigd() {
    // All four are read whichever one changed, so the draft and the save always hold a complete
    // set. The order has to match that of `Itemvelden`.
    m_velden = {m_titel->text(), m_periode->text(), m_werkvormen->toPlainText(), m_vrijVeld->toPlainText()};
    m_titelregel->zetFout(m_velden.titelOntbreekt());
    m_kolom.bewerking().zetConcept(m_velden);
    m_bewaren->zetWaarde(m_velden);
}

// Rebuilds the goal rows from scratch out of the ids in `m_punt`. An id the source cannot find is
// skipped, and the counter leaves it out too: three ids of which one is unknown give two rows and
// "2".
void Itembewerker::toonDoelen() {
    QList<Onderwijsdoel> gekoppeld;
    for (const QString& doelId : std::as_const(m_punt.doelen))
        if (const std::optional<Onderwijsdoel> doel = m_doelen.doelMetId(doelId))
            gekoppeld.append(*doel);
    // Goals that the code order treats as equal keep the order they have in the item.
    std::stable_sort(gekoppeld.begin(), gekoppeld.end(), codevolgorde);
    m_doelIds.clear();
    for (const Onderwijsdoel& doel : std::as_const(gekoppeld))
        m_doelIds.append(doel.id);

    // `takeAt` only detaches the layout item; the widget remains a child of the card. It is hidden
    // at once, so that old rows do not show among the new ones until their deletion, and the
    // layout item is deleted separately.
    while (QLayoutItem* oud = m_doelkolom->takeAt(0)) {
        // Later: the unlink button of a row may be what is being clicked.
        if (QWidget* w = oud->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete oud;
    }
    m_aantal->setText(gekoppeld.isEmpty() ? QString() : QString::number(gekoppeld.size()));
    m_aantal->setVisible(!gekoppeld.isEmpty());
    if (gekoppeld.isEmpty()) {
        QLabel* leeg =
            tekstlabel(u"Nog geen. Vink rechts de doelen aan die bij dit item horen; bovenaan staat wat "
                       u"de app erbij voorstelt."_s,
                       Letters::callout(), Palet::tertiair(), true);
        leeg->setObjectName(u"geenDoelen"_s);
        m_doelkolom->addWidget(leeg);
        return;
    }
    for (const Onderwijsdoel& doel : std::as_const(gekoppeld)) {
        auto* regel = new QWidget;
        regel->setObjectName(u"doel:"_s + doel.id);
        auto* rij = new QHBoxLayout(regel);
        rij->setContentsMargins(0, 0, 0, 0);
        rij->setSpacing(8);
        rij->addWidget(new Doelcode(doel, false), 0, Qt::AlignTop);
        QLabel* tekst = tekstlabel(doel.kopregel(), Letters::callout(), Palet::primair(), true);
        tekst->setToolTip(platteTip(doel.tekst));
        rij->addWidget(tekst, 1);
        rij->addSpacing(4);
        QToolButton* los = symboolknop(u"xmark.circle.fill"_s, u"Ontkoppelen"_s, Palet::tertiair());
        los->setObjectName(u"ontkoppel"_s);
        // The id is copied into the handler, because `doel` belongs to a list that is gone once
        // this method returns.
        connect(los, &QToolButton::clicked, this, [this, id = doel.id] { ontkoppel(id); });
        rij->addWidget(los, 0, Qt::AlignTop);
        m_doelkolom->addWidget(regel);
    }
}

// Removes the link in the plan itself, not in `m_punt`; the row disappears when the changed item
// comes back through `zetPunt`. Without an update action in the source, nothing happens.
void Itembewerker::ontkoppel(const QString& doelId) {
    const Itembron::WerkBij& werkBij = m_kolom.bron().werkBij;
    if (!werkBij)
        return;
    // Copied because the update may lead to `zetPunt`, which overwrites `m_punt`.
    const QString id = m_punt.id;
    werkBij([&](QList<Jaarplanpunt>& punten) {
        // The rule toggles a goal, which comes down to unlinking here, as only linked goals have a
        // row with this button.
        Jaarplanregels::wijzigItem(id, punten,
                                   [&](Jaarplanpunt& punt) { Jaarplanregels::wisselDoel(punt, doelId); });
    });
}
