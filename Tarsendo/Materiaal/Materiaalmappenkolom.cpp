/*
 * Draws the folder rows from the model and sends clicks, drops and menu choices back to it. Each
 * `gewijzigd` of the model runs `volg`, which refreshes the existing buttons in place and calls
 * `bouw` only when the filters or titles differ. `bouw` makes the buttons and wires their clicks,
 * drop areas and context menus. The column keeps no filter or drop target of its own: both live in
 * the model, which is held by reference and must outlive the column's use of it.
 */
#include "Tarsendo/Materiaal/Materiaalmappenkolom.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Materiaal/EigenmateriaalschermModel.h"
#include "Tarsendo/Materiaal/Maprijknop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Wegklikbarehint.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString hinttekst =
    u"Orden je materiaal in mappen: maak er een met Nieuwe map, en sleep een stuk uit de "
    u"lijst op een map om het erin te zetten."_s;

// The rows match when they choose the same filters under the same titles.
bool zelfdeRijen(const QList<Maprijknop*>& knoppen, const QList<EigenmateriaalschermModel::Maprij>& rijen) {
    // Needed before the loop, which uses the indexes of `rijen` to read `knoppen`.
    if (knoppen.size() != rijen.size())
        return false;
    for (qsizetype i = 0; i < rijen.size(); ++i)
        if (knoppen.at(i)->rij().filter != rijen.at(i).filter ||
            knoppen.at(i)->rij().titel != rijen.at(i).titel)
            return false;
    return true;
}

} // namespace

Materiaalmappenkolom::Materiaalmappenkolom(EigenmateriaalschermModel& model,
                                           std::function<void(Verwijdering)> vraag, QWidget* ouder)
    : QWidget(ouder), m_model(model), m_vraag(std::move(vraag)) {
    setObjectName(u"mappenkolom"_s);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);

    auto* rol = new QScrollArea;
    rol->setObjectName(u"mappen"_s);
    rol->setWidgetResizable(true);
    rol->setFrameShape(QFrame::NoFrame);
    rol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inhoud = new QWidget;
    inhoud->setAutoFillBackground(false);
    m_rijenlagen = new QVBoxLayout(inhoud);
    m_rijenlagen->setContentsMargins(10, 10, 10, 10);
    m_rijenlagen->setSpacing(2);
    // Made once and kept across rebuilds. It has a parent but no place in the layout until `bouw`
    // inserts it, so it starts hidden.
    m_mappenlabel = tekstlabel(u"Mappen"_s, Letters::caption(QFont::DemiBold), Palet::secundair());
    m_mappenlabel->setObjectName(u"mappenlabel"_s);
    m_mappenlabel->setContentsMargins(8, 12, 8, 2);
    m_mappenlabel->setParent(inhoud);
    m_mappenlabel->hide();
    // The stretch stays last, since `bouw` inserts rows by position in front of it; it keeps a
    // short list at the top.
    m_rijenlagen->addStretch(1);
    rol->setWidget(inhoud);
    rol->viewport()->setAutoFillBackground(false);
    lagen->addWidget(rol, 1);

    m_hint = new Wegklikbarehint(model.voorkeuren(), hinttekst, u"materiaal.mappen"_s);
    auto* hintvak = new QWidget;
    auto* hintlagen = new QVBoxLayout(hintvak);
    hintlagen->setContentsMargins(12, 0, 12, 8);
    hintlagen->addWidget(m_hint);
    lagen->addWidget(hintvak);

    auto* lijn = new QFrame;
    lijn->setFrameShape(QFrame::HLine);
    lijn->setFixedHeight(1);
    // HexArgb keeps the colour's transparency, which the plain colour name would drop.
    lijn->setStyleSheet(u"background: %1; border: none;"_s.arg(Palet::scheiding().name(QColor::HexArgb)));
    lagen->addWidget(lijn);

    m_nieuw = new QToolButton;
    m_nieuw->setObjectName(u"nieuweMap"_s);
    m_nieuw->setText(u"Nieuwe map"_s);
    m_nieuw->setIcon(Iconen::icoon(u"folder.badge.plus", Palet::accent()));
    m_nieuw->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_nieuw->setAutoRaise(true);
    m_nieuw->setCursor(Qt::PointingHandCursor);
    auto* knopvak = new QWidget;
    auto* knoplagen = new QHBoxLayout(knopvak);
    knoplagen->setContentsMargins(12, 12, 12, 12);
    knoplagen->addWidget(m_nieuw);
    knoplagen->addStretch(1);
    lagen->addWidget(knopvak);
    connect(m_nieuw, &QToolButton::clicked, &model, &EigenmateriaalschermModel::vraagNieuweMap);

    connect(&model, &EigenmateriaalschermModel::gewijzigd, this, &Materiaalmappenkolom::volg);
    // Comes last, because `volg` may call `bouw`, which needs the row layout and the label.
    volg();
}

// Returns the first row with this title, so of two folders with the same name the upper one is
// found; null when there is none.
Maprijknop* Materiaalmappenkolom::rij(const QString& titel) const {
    for (Maprijknop* knop : m_rijen)
        if (knop->rij().titel == titel)
            return knop;
    return nullptr;
}

void Materiaalmappenkolom::volg() {
    const QList<EigenmateriaalschermModel::Maprij> rijen = m_model.maprijen();
    // Rows under a drag stay: only a change of folders builds them anew.
    if (!zelfdeRijen(m_rijen, rijen))
        bouw();
    for (qsizetype i = 0; i < rijen.size(); ++i) {
        // Safe to index: the rows either matched in number or were just built from the same model.
        Maprijknop* knop = m_rijen.at(i);
        knop->zetRij(rijen.at(i));
        knop->zetOmlijnd(rijen.at(i).doel && m_model.doelmap() == rijen.at(i).filter);
    }
}

void Materiaalmappenkolom::bouw() {
    // Deleted later, not at once: a click on a row changes the model, and the rebuild that may
    // follow can run while that button is still handling its click.
    for (Maprijknop* knop : std::as_const(m_rijen))
        knop->deleteLater();
    m_rijen.clear();
    // Taken out of the layout so that it can go back in at its new position. It stays hidden
    // unless a "Zonder map" row is met below.
    m_rijenlagen->removeWidget(m_mappenlabel);
    m_mappenlabel->hide();
    const QList<EigenmateriaalschermModel::Maprij> rijen = m_model.maprijen();
    int plaats = 0;
    for (const EigenmateriaalschermModel::Maprij& rij : rijen) {
        auto* knop = new Maprijknop(rij);
        knop->setObjectName(u"maprij"_s);
        m_rijen.append(knop);
        // A copy, because the handlers run long after the local list of rows is gone.
        const std::optional<QString> filter = rij.filter;
        connect(knop, &QAbstractButton::clicked, this, [this, filter] { m_model.zetMap(filter); });
        if (rij.doel) {
            // "Zonder map" has the empty text as its filter. The highlight uses that text as its
            // key, but a move takes nothing as its target: filter "" gives key "" and target
            // nothing, while filter "m1" gives "m1" for both.
            const QString sleutel = filter.value_or(QString());
            const std::optional<QString> doel = sleutel.isEmpty() ? std::nullopt : filter;
            new Sleepvak(
                knop, true,
                [this, doel](const QStringList& ids, QPoint) {
                    m_model.verplaatsNaarMap(ids, doel);
                    return true;
                },
                [this, sleutel](bool erboven) {
                    if (erboven)
                        m_model.zetDoelmap(sleutel);
                    else
                        m_model.verlaatDoelmap(sleutel);
                });
        }
        // Only real folders get a menu; the other rows have no filter or an empty one.
        if (filter && !filter->isEmpty()) {
            knop->setContextMenuPolicy(Qt::CustomContextMenu);
            // The menu is made at each right click, so it shows the folder as the store has it
            // then. The position arrives in the button's own coordinates and `popup` wants screen
            // coordinates.
            connect(knop, &QWidget::customContextMenuRequested, this, [this, knop](const QPoint& plek) {
                if (QMenu* keuzes = menu(knop))
                    keuzes->popup(knop->mapToGlobal(plek));
            });
        }
        // The label stands between "Zonder map" and the first folder.
        if (rij.filter && rij.filter->isEmpty()) {
            // `plaats` counts layout positions, not rows, since the label takes one too. With
            // "Alles", "Zonder map" and two folders, the rows get 0, 1, 3 and 4 and the label 2.
            m_rijenlagen->insertWidget(plaats++, knop);
            m_rijenlagen->insertWidget(plaats++, m_mappenlabel);
            m_mappenlabel->show();
            continue;
        }
        m_rijenlagen->insertWidget(plaats++, knop);
    }
}

QMenu* Materiaalmappenkolom::menu(Maprijknop* rij) {
    if (!rij || !rij->rij().filter || !m_model.administratie())
        return nullptr;
    // Looked up in the store by id, so a row whose folder has gone meanwhile gives no menu.
    std::optional<Materiaalmap> map;
    for (const Materiaalmap& m : m_model.administratie()->materiaalmappen())
        if (m.id == *rij->rij().filter)
            map = m;
    if (!map)
        return nullptr;
    auto* keuzes = new QMenu(this);
    keuzes->setObjectName(u"mapmenu"_s);
    // Every call makes a new menu, which frees itself when it closes instead of piling up under
    // the column.
    keuzes->setAttribute(Qt::WA_DeleteOnClose);
    QAction* naam = keuzes->addAction(u"Naam wijzigen…"_s);
    naam->setObjectName(u"naamWijzigen"_s);
    // The folder is captured by value: `map` is gone by the time the action is triggered.
    connect(naam, &QAction::triggered, this, [this, m = *map] { m_model.vraagMapnaam(m); });
    keuzes->addSeparator();
    QAction* weg = keuzes->addAction(u"Map verwijderen…"_s);
    weg->setObjectName(u"mapVerwijderen"_s);
    // Nothing is deleted here: the model's `Verwijdering` goes to the confirmation, and without a
    // callback the action does nothing.
    connect(weg, &QAction::triggered, this, [this, m = *map] {
        if (m_vraag)
            m_vraag(m_model.mapVerwijdering(m));
    });
    return keuzes;
}
