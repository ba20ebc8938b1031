/*
 * Builds the column of pupils that can be brought into the lesson hour held by the model. The
 * constructor lays out a fixed heading and search pill above a scrolling area and then calls
 * toon(), which throws the rows away and makes them anew from kandidaten(). The map from pupil id
 * to row is shared by the row lookup, the hover shading and the event filter, so a widget counts
 * as a row only while it is in that map. Typed text goes straight to the model; the class does not
 * listen to the model's change signal itself, so its owner calls toon() to show the result.
 */
#include "Tarsendo/Lesmomenten/Lesmomentfichelijst.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lesmomenten/LesmomentficheModel.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/LeerlingAvatar.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A plain child widget does not paint its Window colour by itself; without autoFillBackground the
// palette below would have no effect and the divider would stay invisible.
QWidget* lijn() {
    auto* lijn = new QWidget;
    lijn->setFixedHeight(1);
    lijn->setAutoFillBackground(true);
    QPalette p = lijn->palette();
    p.setColor(QPalette::Window, Palet::scheiding());
    lijn->setPalette(p);
    return lijn;
}

// The whole text goes into the tooltip as well, for when the column is too narrow to show it.
QLabel* regel(const QString& tekst, const QFont& letters, const QColor& kleur) {
    QLabel* label = afkaplabel(tekst, letters, kleur);
    label->setToolTip(platteTip(tekst));
    return label;
}

} // namespace

Lesmomentfichelijst::Lesmomentfichelijst(LesmomentficheModel& model, QWidget* ouder)
    : QWidget(ouder), m_model(model) {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);

    auto* kop = new QWidget;
    auto* koplagen = new QVBoxLayout(kop);
    koplagen->setContentsMargins(12, 12, 12, 8);
    koplagen->setSpacing(2);
    koplagen->addWidget(tekstlabel(u"Leerlingen"_s, Letters::callout(QFont::DemiBold), Palet::primair()));
    auto* hint = new QHBoxLayout;
    hint->setSpacing(4);
    auto* pijl = new QLabel;
    pijl->setPixmap(Iconen::beeld(u"arrow.left", Palet::secundair(), 11, devicePixelRatioF()));
    hint->addWidget(pijl, 0, Qt::AlignTop);
    hint->addWidget(tekstlabel(u"Sleep ze naar “Wie erin zit”, of rechtsklik om toe te voegen"_s,
                               Letters::caption(), Palet::secundair(), true),
                    1);
    koplagen->addLayout(hint);
    lagen->addWidget(kop);

    m_zoek = new Zoekpil(u"Zoek op naam of vak"_s, false, false);
    auto* zoekvak = new QWidget;
    auto* zoeklagen = new QVBoxLayout(zoekvak);
    zoeklagen->setContentsMargins(12, 0, 12, 8);
    zoeklagen->addWidget(m_zoek);
    lagen->addWidget(zoekvak);
    connect(m_zoek, &Zoekpil::tekstGewijzigd, &m_model, &LesmomentficheModel::zetZoek);
    lagen->addWidget(lijn());

    auto* rol = new QScrollArea;
    rol->setFrameShape(QFrame::NoFrame);
    // The list follows the width of the viewport, which fits with the horizontal scroll bar being
    // off: nothing can be reached by scrolling sideways.
    rol->setWidgetResizable(true);
    rol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lijst = new QWidget;
    m_lijst->setObjectName(u"sleeplijst"_s);
    auto* lijstlagen = new QVBoxLayout(m_lijst);
    lijstlagen->setContentsMargins(0, 4, 0, 4);
    lijstlagen->setSpacing(0);
    // The rows get a layout of their own, so that toon() can append to it while the empty message
    // and the stretch stay below them.
    m_rijlagen = new QVBoxLayout;
    m_rijlagen->setSpacing(0);
    lijstlagen->addLayout(m_rijlagen);
    m_leeg = tekstlabel({}, Letters::callout(), Palet::tertiair(), true);
    m_leeg->setAlignment(Qt::AlignCenter);
    m_leeg->setContentsMargins(12, 24, 12, 0);
    lijstlagen->addWidget(m_leeg);
    lijstlagen->addStretch(1);
    rol->setWidget(m_lijst);
    lagen->addWidget(rol, 1);
    // Comes last, because it uses the pill, the row layout and the empty message made above.
    toon();
}

Sleepvlak* Lesmomentfichelijst::sleepvlak(const QString& leerlingId) const {
    // A pupil that is not listed gives a null row, and then a null result here.
    QWidget* r = rij(leerlingId);
    return r ? r->findChild<Sleepvlak*>() : nullptr;
}

QMenu* Lesmomentfichelijst::menu() const {
    // Null again once the menu has closed, since a closed menu deletes itself.
    return m_menu;
}

void Lesmomentfichelijst::toon() {
    // While the user types, both texts already agree and the field is left alone; only a search
    // that was changed elsewhere is written into the pill.
    if (m_zoek->tekst() != m_model.zoek())
        m_zoek->zetTekst(m_model.zoek());
    // Deletion waits for the event loop, so a rebuild set off from a row's own event does not
    // destroy that row under it. Hiding comes first, or the old rows would stand beside the new
    // ones until then.
    for (QWidget* r : std::as_const(m_rijen)) {
        r->hide();
        r->deleteLater();
    }
    m_rijen.clear();
    const QList<Leerling> kandidaten = m_model.kandidaten();
    for (const Leerling& l : kandidaten) {
        QWidget* r = maakRij(l.id);
        m_rijen.insert(l.id, r);
        m_rijlagen->addWidget(r);
    }
    m_leeg->setVisible(kandidaten.isEmpty());
    m_leeg->setText(kandidaten.isEmpty() ? m_model.lijstmelding() : QString());
    // A pupil who dropped out of the list cannot stay the hovered one.
    if (!m_rijen.contains(m_zweeftOver))
        m_zweeftOver.clear();
}

QWidget* Lesmomentfichelijst::maakRij(const QString& leerlingId) {
    Administratie& a = m_model.administratie();
    const std::optional<Leerling> leerling = a.leerlingMetId(leerlingId);
    auto* rij = new QWidget;
    rij->setObjectName(u"kandidaat:"_s + leerlingId);
    // Makes Qt send hover events for the row, which eventFilter() handles alongside the plain
    // enter and leave events.
    rij->setAttribute(Qt::WA_Hover);
    rij->setAutoFillBackground(true);
    QPalette p = rij->palette();
    // The row fills its background from the start but with a transparent colour, so zetZweef()
    // only has to swap that colour.
    p.setColor(QPalette::Window, Qt::transparent);
    rij->setPalette(p);
    auto* lagen = new QHBoxLayout(rij);
    lagen->setContentsMargins(12, 6, 12, 6);
    lagen->setSpacing(8);
    lagen->addWidget(new LeerlingAvatar(&a, leerling, 28), 0, Qt::AlignVCenter);
    auto* tekst = new QVBoxLayout;
    tekst->setSpacing(1);
    const QString naam =
        leerling && !leerling->volledigeNaam().isEmpty() ? leerling->volledigeNaam() : u"Naamloze leerling"_s;
    tekst->addWidget(regel(naam, Letters::callout(), Palet::primair()));
    if (const std::optional<QString> vakken = m_model.vakkenregel(leerlingId))
        tekst->addWidget(regel(*vakken, Letters::caption(), Palet::secundair()));
    tekst->addWidget(regel(m_model.statusregel(leerlingId), Letters::caption(), Palet::tertiair()));
    lagen->addLayout(tekst, 1);
    // The open hand says the row can be picked up.
    metSleepvlak(rij, {leerlingId, {}, {}})->zetActief(true);
    rij->installEventFilter(this);
    return rij;
}

// Repaints all rows instead of just the new one, so the former row loses its shading in the same
// pass. An empty id is how the event filter takes the shading away.
void Lesmomentfichelijst::zetZweef(const QString& leerlingId) {
    for (auto it = m_rijen.cbegin(); it != m_rijen.cend(); ++it) {
        QColor vlak = Palet::accent();
        vlak.setAlphaF(0.10);
        QPalette p = it.value()->palette();
        p.setColor(QPalette::Window, it.key() == leerlingId ? vlak : QColor(Qt::transparent));
        it.value()->setPalette(p);
    }
    m_zweeftOver = leerlingId;
}

bool Lesmomentfichelijst::eventFilter(QObject* object, QEvent* gebeurtenis) {
    auto* rij = qobject_cast<QWidget*>(object);
    // A reverse lookup from widget to pupil id. It gives an empty string for a row that toon() has
    // already discarded, whose late events then go the ordinary way.
    const QString id = m_rijen.key(rij);
    if (id.isEmpty())
        return QWidget::eventFilter(object, gebeurtenis);
    switch (gebeurtenis->type()) {
    case QEvent::Enter:
    case QEvent::HoverEnter:
        if (m_zweeftOver != id)
            zetZweef(id);
        break;
    case QEvent::Leave:
    case QEvent::HoverLeave:
        // Only this row's own shading goes: the pointer may already be over the next one.
        if (m_zweeftOver == id)
            zetZweef({});
        break;
    case QEvent::ContextMenu: {
        auto* menu = new QMenu(this);
        m_menu = menu;
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // popup() returns at once and the action runs later, when the model or the row may be
        // gone. The model is therefore held weakly and the id by value.
        QPointer<LesmomentficheModel> model(&m_model);
        menu->addAction(menutekst(m_model.toevoegtitel()), this, [model, id] {
            if (model)
                model->plaats({id});
        });
        menu->popup(static_cast<QContextMenuEvent*>(gebeurtenis)->globalPos());
        // Handled here, so the event does not travel on to the parent widgets.
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(object, gebeurtenis);
}
