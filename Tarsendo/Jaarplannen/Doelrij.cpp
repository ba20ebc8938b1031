/*
 * Builds one row of the goals column from a copied `Rij` and turns clicks into calls on the shared
 * model. The constructor lays out a tick box or a status icon, the code, the text and, if the
 * model has a link menu, a link button. The row does not change its own display afterwards: the
 * model is changed and the list is drawn again. Linking takes two steps: `maakKoppelmenu` records
 * the entries it shows, then `kies` finds the chosen one in that record.
 */
#include "Tarsendo/Jaarplannen/Doelrij.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Doelrij::Doelrij(DoelenkolomModel& model, const DoelenkolomModel::Rij& rij, QWidget* ouder)
    : QWidget(ouder), m_model(model), m_rij(rij) {
    auto* regel = new QHBoxLayout(this);
    regel->setContentsMargins(12, 7, 12, 7);
    regel->setSpacing(8);

    const QString id = rij.doel.id;
    if (model.heeftDoelwit()) {
        m_vinkje = new QCheckBox;
        m_vinkje->setChecked(rij.aangevinkt);
        m_vinkje->setAccessibleName(u"Doel "_s + rij.doel.code);
        // The new state is not used: the target decides, and the column is drawn again.
        connect(m_vinkje, &QCheckBox::clicked, this, [this, id] { m_model.wisselVoorDoelwit(id); });
        regel->addWidget(m_vinkje, 0, Qt::AlignTop);
    } else {
        auto* status = new QLabel;
        status->setFixedWidth(18);
        status->setPixmap(Iconen::beeld(rij.behandeld ? u"checkmark.circle.fill"_s : u"circle"_s,
                                        rij.behandeld ? Palet::groen() : Palet::tertiair(), 14,
                                        devicePixelRatioF()));
        status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        regel->addWidget(status, 0, Qt::AlignTop);
    }

    auto* code =
        ::tekstlabel(rij.doel.code, Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair());
    code->setMinimumWidth(30);
    code->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Level with the text's first line.
    code->setContentsMargins(
        0, std::max(0, QFontMetrics(Letters::callout()).ascent() - QFontMetrics(code->font()).ascent()), 0,
        0);
    // With an ascent of 13 for the text and 10 for the code, the margin above moves the code down
    // by 3; a code font with the larger ascent gets 0, not a negative margin.
    regel->addWidget(code, 0, Qt::AlignTop);

    auto* kolom = new QVBoxLayout;
    kolom->setSpacing(2);
    // Only an untreated goal without a target is dimmed; with a target each goal can be ticked and
    // keeps the primary colour.
    m_tekst =
        ::tekstlabel(rij.doel.kerntekst(), Letters::callout(),
                     rij.behandeld || model.heeftDoelwit() ? Palet::primair() : Palet::secundair(), true);
    kolom->addWidget(m_tekst);
    if (!rij.plekregel.isEmpty()) {
        m_plekregel = ::tekstlabel(rij.plekregel, Letters::vasteBreedte(Letters::Stijl::caption),
                                   Palet::accent(), true);
        kolom->addWidget(m_plekregel);
    }
    regel->addLayout(kolom, 1);

    if (model.heeftKoppelmenu()) {
        m_koppelknop = new QToolButton;
        m_koppelknop->setAutoRaise(true);
        m_koppelknop->setFocusPolicy(Qt::NoFocus);
        m_koppelknop->setIconSize({12, 12});
        // An untreated goal keeps a working button, only fainter: an opaque colour ends at an
        // alpha of 0.3.
        QColor kleur = rij.behandeld ? Palet::accent() : Palet::tertiair();
        if (!rij.behandeld)
            kleur.setAlphaF(kleur.alphaF() * 0.3);
        m_koppelknop->setIcon(Iconen::icoon(u"link"_s, kleur));
        m_koppelknop->setToolTip(DoelenkolomModel::koppelhulp(rij.behandeld));
        m_koppelknop->setAccessibleName(DoelenkolomModel::koppelhulp(rij.behandeld));
        connect(m_koppelknop, &QToolButton::clicked, this, [this] {
            // The menu is made afresh per click, so its ticks match the plan of that moment. The
            // chosen action belongs to the menu, so `kies` has to read it before the pointer goes
            // out of scope; a dismissed menu returns null and changes nothing.
            std::unique_ptr<QMenu> menu(maakKoppelmenu());
            if (const QAction* gekozen =
                    menu->exec(m_koppelknop->mapToGlobal(QPoint(0, m_koppelknop->height()))))
                kies(gekozen);
        });
        regel->addWidget(m_koppelknop, 0, Qt::AlignTop);
    }
}

QMenu* Doelrij::maakKoppelmenu() {
    auto* menu = new QMenu;
    // The record has to match the menu just made; entries left from an earlier opening would shift
    // the indexes.
    m_menuregels.clear();
    bool eerste = true;
    for (const DoelenkolomModel::Menusectie& sectie : m_model.koppelmenu(m_rij.doel.id)) {
        if (!eerste)
            menu->addSeparator();
        eerste = false;
        QAction* kop = menu->addAction(menutekst(sectie.titel));
        // The section title cannot be chosen, and it carries no data, so `kies` would reject it as
        // well.
        kop->setEnabled(false);
        QFont vet = kop->font();
        vet.setBold(true);
        kop->setFont(vet);
        for (const DoelenkolomModel::Menuregel& regel : sectie.regels) {
            QAction* keuze = menu->addAction(menutekst(regel.titel));
            if (regel.aangevinkt)
                keuze->setIcon(Iconen::icoon(u"checkmark"_s, Palet::primair()));
            // The index runs on across sections: after a section of two entries, the next one
            // starts at 2. It is taken before the append, so it points at the entry added below.
            keuze->setData(m_menuregels.size());
            m_menuregels.append(regel);
        }
    }
    return menu;
}

void Doelrij::kies(const QAction* keuze) {
    bool goed = false;
    const qsizetype i = keuze->data().toLongLong(&goed);
    // An action without a number leaves `goed` false, and an index outside the latest record is
    // ignored.
    if (!goed || i < 0 || i >= m_menuregels.size())
        return;
    // The last thing the row does: the model's action may draw the list anew.
    DoelenkolomModel& model = m_model;
    // The id and the entry are copied because the model takes them by reference, and the row that
    // holds the originals may go during the call.
    const QString id = m_rij.doel.id;
    const DoelenkolomModel::Menuregel regel = m_menuregels.at(i);
    model.kies(id, regel);
}

void Doelrij::mouseReleaseEvent(QMouseEvent* gebeurtenis) {
    // Qt sends the release to the widget that got the press, even outside it, so dragging off the
    // row before letting go cancels the click.
    if (gebeurtenis->button() == Qt::LeftButton && rect().contains(gebeurtenis->position().toPoint()))
        m_model.wisselVoorDoelwit(m_rij.doel.id);
    QWidget::mouseReleaseEvent(gebeurtenis);
}
