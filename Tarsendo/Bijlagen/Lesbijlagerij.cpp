/*
 * Builds one attachment row from its row model and keeps the two in step. Two free functions make
 * the widgets for the left and right ends according to the kind of attachment; the constructor
 * hands them to the base row and then finds them again by object name. From then on each change
 * signal of the model leads to werkBij, which refreshes the play button, the time and the wheel.
 * Title, subtitle and card stay as they were at construction. Clicks and menu choices travel the
 * other way, into the model's klik and voer.
 */
#include "Tarsendo/Bijlagen/Lesbijlagerij.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Bijlagen/Bijlagekaart.h"
#include "Tarsendo/Bijlagen/LesbijlagerijModel.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Ringknop.h"
#include "Tarsendo/Onderdelen/Speelknop.h"
#include "Tarsendo/Onderdelen/Symbooltegel.h"
#include "Tarsendo/Onderdelen/Tekeningkaart.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

using Soort = LesbijlagerijModel::Regel::Soort;
constexpr int maat = LesbijlagerijModel::kaartmaat;

// The image case dereferences the attachment without a test, so a row of that kind must carry one;
// a drawing without an id falls back to an empty string.
QWidget* maakLinks(const LesbijlagerijModel& model, Administratie& administratie) {
    const Symbooltegel::Maat tegel{maat, 14, 7};
    switch (model.soort()) {
    case Soort::tekening:
        return new Tekeningkaart(administratie, model.lesId(), model.regel().tekeningId.value_or(QString()),
                                 {maat, maat});
    case Soort::beeld:
        return new Bijlagekaart(administratie, model.lesId(), *model.regel().bijlage, {maat, maat});
    case Soort::pdf: {
        auto* pdf = new Symbooltegel(u"doc.richtext"_s, tegel);
        pdf->setObjectName(u"pdftegel"_s);
        pdf->setFixedSize(maat, maat);
        return pdf;
    }
    case Soort::geluid: {
        // In a frame of the tiles' size, so that all titles line up.
        auto* vak = new QWidget;
        vak->setFixedSize(maat, maat);
        auto* midden = new QHBoxLayout(vak);
        midden->setContentsMargins(0, 0, 0, 0);
        auto* knop = new Speelknop(model.speelt(), model.haaltGeluidOp());
        knop->setObjectName(u"speelknop"_s);
        midden->addWidget(knop, 0, Qt::AlignCenter);
        return vak;
    }
    }
    // Reached only by a value outside the four kinds. As the switch has no default, a compiler can
    // warn here when a kind is added.
    return nullptr;
}

// From left to right: wheel, time, menu button. A row never has both wheel and time, because the
// first is made for a PDF only and tijdtekst gives nothing unless the row is a sound.
QWidget* maakRechts(const LesbijlagerijModel& model) {
    auto* rechts = new QWidget;
    auto* rij = new QHBoxLayout(rechts);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(6);
    if (model.soort() == Soort::pdf) {
        auto* wiel = new Draaiwiel;
        wiel->setObjectName(u"haaltOp"_s);
        wiel->setFixedSize(16, 16);
        rij->addWidget(wiel);
    }
    // Only the presence of a time matters here; werkBij fills in the text. Whether there is one
    // depends on the length in the row's own copy, which does not change, so the label never has
    // to be added later.
    if (model.tijdtekst()) {
        QLabel* tijd =
            tekstlabel(QString(), Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair());
        tijd->setObjectName(u"tijd"_s);
        // Grows to the left while the sound plays: a narrow row keeps its room for the title.
        tijd->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rij->addWidget(tijd);
    }
    auto* knop = new Ringknop;
    knop->setObjectName(u"bijlagemenu"_s);
    knop->setAutoRaise(true);
    knop->setFixedSize(24, 24);
    knop->setIcon(Iconen::icoon(u"ellipsis.circle", Palet::secundair()));
    // The button shows only an icon, so assistive technology needs this text: a PDF without a name
    // gives "Meer voor Pdf".
    knop->setAccessibleName(u"Meer voor "_s + model.titel());
    knop->setPopupMode(QToolButton::InstantPopup);
    knop->setStyleSheet(u"QToolButton::menu-indicator { image: none; width: 0; }"_s);
    rij->addWidget(knop);
    return rechts;
}

} // namespace

// The model must not be null: the base row is built from it before the body runs and takes
// ownership.
Lesbijlagerij::Lesbijlagerij(LesbijlagerijModel* model, Administratie& administratie, QWidget* ouder)
    : Materiaalrij(model->titel(), model->ondertitel(), model->eerste(), std::nullopt, std::nullopt,
                   maakLinks(*model, administratie), maakRechts(*model), ouder)
    , m_model(model) {
    m_model->setParent(this);
    setObjectName(u"lesbijlage"_s);
    // These names must match the ones set in maakLinks and maakRechts. A widget that this kind of
    // row lacks gives null, and the null tests further on rely on that.
    m_speelknop = findChild<Speelknop*>(u"speelknop"_s);
    m_tijd = findChild<QLabel*>(u"tijd"_s);
    m_wiel = findChild<QWidget*>(u"haaltOp"_s);
    m_menuknop = findChild<QToolButton*>(u"bijlagemenu"_s);
    if (m_speelknop) {
        connect(m_speelknop, &QAbstractButton::clicked, m_model, [this] { m_model->klik(); });
    } else {
        setCursor(Qt::PointingHandCursor);
        setToolTip(platteTip(m_model->uitleg()));
    }
    auto* menu = new QMenu(m_menuknop);
    // Refilled right before it opens, so that "Afspelen" has become "Pauzeren" if the sound
    // started in the meantime.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { vulMenu(*menu); });
    vulMenu(*menu);
    m_menuknop->setMenu(menu);
    connect(m_model, &LesbijlagerijModel::gewijzigd, this, &Lesbijlagerij::werkBij);
    // The signal reports later changes only, so the first state is set by hand. This also hides
    // the wheel of a PDF that is not being fetched.
    werkBij();
}

// Filled once and, unlike the button's menu, not refreshed on opening, so ask for a new one each
// time.
QMenu* Lesbijlagerij::maakMenu(QWidget* ouder) {
    auto* menu = new QMenu(ouder);
    vulMenu(*menu);
    return menu;
}

void Lesbijlagerij::vulMenu(QMenu& menu) {
    // Clearing deletes the actions this menu owns along with their connections, so refilling
    // leaves no old items behind.
    menu.clear();
    QPointer<LesbijlagerijModel> model(m_model);
    for (const LesbijlagerijModel::Menupunt& punt : m_model->menu()) {
        if (!punt.actie) {
            menu.addSeparator();
            continue;
        }
        QAction* actie = menu.addAction(punt.tekst);
        actie->setProperty("destructief", punt.destructief);
        // Copied, because the list that menu() returned is gone after the loop while the lambda
        // lives on with the action.
        const LesbijlagerijModel::Actie wat = *punt.actie;
        connect(actie, &QAction::triggered, m_model, [model, wat] {
            if (model)
                model->voer(wat);
        });
    }
}

void Lesbijlagerij::werkBij() {
    if (m_speelknop)
        m_speelknop->zet(m_model->speelt(), m_model->haaltGeluidOp());
    if (m_tijd)
        m_tijd->setText(m_model->tijdtekst().value_or(QString()));
    if (m_wiel)
        m_wiel->setVisible(m_model->haaltOp());
}

// A release outside the row does not count as a click, so a press can still be abandoned by
// dragging away. A click that does count stops here and does not reach the base row.
void Lesbijlagerij::mouseReleaseEvent(QMouseEvent* gebeurtenis) {
    // A sound answers on its play button only.
    if (m_speelknop || gebeurtenis->button() != Qt::LeftButton ||
        !rect().contains(gebeurtenis->position().toPoint()))
        return Materiaalrij::mouseReleaseEvent(gebeurtenis);
    m_model->klik();
}

void Lesbijlagerij::contextMenuEvent(QContextMenuEvent* gebeurtenis) {
    QMenu* menu = maakMenu(this);
    // popup returns at once, so the menu has to outlive this function. Without this attribute
    // every right click would leave another menu behind until the row itself is destroyed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(gebeurtenis->globalPos());
}
