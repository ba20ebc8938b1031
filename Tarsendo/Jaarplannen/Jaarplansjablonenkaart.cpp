/*
 * Shows the templates card: a header with buttons, the list of templates, and around it the
 * selection bar, the notice of new goals and the samples. Clicks go to the settings model, whose
 * change signal comes back to bouw; that compares a snapshot of what the surrounding parts show
 * and rebuilds them just when it differs. The list itself stays for the life of the card and
 * follows the row model, growing to the summed height of its rows so that the page does the
 * scrolling.
 */
#include "Tarsendo/Jaarplannen/Jaarplansjablonenkaart.h"

#include "Tarsendo/Jaarplannen/JaarplaninstellingenModel.h"
#include "Tarsendo/Jaarplannen/Sjabloonrij.h"
#include "Tarsendo/Jaarplannen/Sjabloonrijen.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Meerknoplijst.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Stroom.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;
using Model = JaarplaninstellingenModel;

namespace {

// The pale amber plate behind the notice.
class Plaat : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        QPainterPath pad;
        pad.addRoundedRect(QRectF(rect()), 9, 9);
        schilder.fillPath(pad, Palet::accentvlak());
    }
};

// The framed list of the samples.
class Kader : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        schilder.setPen(QPen(Palet::randlijn(), 1));
        schilder.setBrush(Palet::kaartvlak());
        // A pen of width 1 is centred on its path. Moving the path in by half a pixel puts the
        // line from 0 to 1 at the left edge, so it fills one pixel column and is not cut off by
        // the widget.
        schilder.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
};

QLabel* symbool(const QString& naam, const QColor& kleur, int maat, QWidget* ouder) {
    auto* label = new QLabel(ouder);
    // The image is drawn for the parent's pixel ratio to stay sharp on a dense screen; without a
    // parent the ratio is taken as 1.
    label->setPixmap(Iconen::beeld(naam, kleur, maat, ouder ? ouder->devicePixelRatioF() : 1.0));
    label->setFixedSize(maat, maat);
    return label;
}

QFont vastKlein() {
    return Letters::vasteBreedte(Letters::Stijl::caption);
}

// Turns the model's menu lines into actions that all report to the one callback, with the line's
// action as its argument.
void vulMenu(QMenu* menu, const QList<Model::Menuregel>& regels,
             const std::function<void(Model::Actie)>& doe) {
    for (const Model::Menuregel& regel : regels) {
        if (regel.scheidingErvoor)
            menu->addSeparator();
        QAction* actie = menu->addAction(regel.tekst);
        actie->setEnabled(regel.ingeschakeld);
        if (regel.destructief)
            actie->setObjectName(u"destructief"_s);
        // The callback and the action are captured by value: the list of lines may be a temporary
        // that is gone by the time the user picks something.
        QObject::connect(actie, &QAction::triggered, menu, [doe, a = regel.actie] { doe(a); });
    }
}

// A pill that pops up a menu under itself.
void metMenu(Pilknop* knop, QMenu* menu) {
    // Both are held weakly, because the menu may be deleted before the button, and the click then
    // does nothing.
    QPointer<QMenu> m(menu);
    QPointer<Pilknop> k(knop);
    QObject::connect(knop, &QAbstractButton::clicked, knop, [m, k] {
        if (m && k)
            m->popup(k->mapToGlobal(QPoint(0, k->height())));
    });
}

} // namespace

// The view of the rows: as tall as its rows inside the page's scroll area, which scrolls it; a click
// ticks or opens a row, on its "Meer" button opens the template's menu under it; Return and Enter open
// the current row, and the page follows the row the keys move to.
class Jaarplansjablonenkaart::Weergave : public Meerknoplijst {
public:
    explicit Weergave(Jaarplansjablonenkaart& kaart) : m_kaart(kaart) {
        setObjectName(u"sjablonen"_s);
        // Row heights depend on the width through wrapped text, so the rows are laid out again at
        // each resize.
        setResizeMode(QListView::Adjust);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The page scrolls, not the list: a row the keys reach is brought into the page's view.
        setAutoScroll(false);
        viewport()->setCursor(Qt::PointingHandCursor);
        QSizePolicy beleid(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // Tells the surrounding layout to ask heightForWidth; without this flag it would go by the
        // size hint and not follow the wrapping.
        beleid.setHeightForWidth(true);
        setSizePolicy(beleid);
    }

    // Has to be called after construction, since the delegate needs the view to exist first. Until
    // then the height is 0 and the other uses of the delegate are skipped. A view does not take
    // ownership of its delegate.
    void zetRij(Sjabloonrij* rij) {
        m_rij = rij;
        setItemDelegate(rij);
    }

    bool hasHeightForWidth() const override { return true; }
    // Adds up the delegate's height for each row at the given width and remembers the total for
    // that width.
    int heightForWidth(int breedte) const override {
        if (!model() || !m_rij)
            return 0;
        // Layouts ask again and again at a few widths; each answer holds until the rows change.
        if (const auto plek = m_totalen.constFind(breedte); plek != m_totalen.cend())
            return *plek;
        // Keeps at most four widths: a new fifth one clears the table and starts it again, so
        // dragging the window's edge doesn't fill it with a total for each width passed.
        if (m_totalen.size() >= 4)
            m_totalen.clear();
        int hoogte = 0;
        for (int r = 0, n = model()->rowCount(); r < n; ++r)
            hoogte += m_rij->hoogte(model()->index(r, 0), breedte);
        m_totalen.insert(breedte, hoogte);
        return hoogte;
    }
    // The rows came, went or changed: the list's height is counted again.
    void rijenAnders() {
        // The totals go before the layout is told, because it will ask for the height again and
        // must not get an old one.
        m_totalen.clear();
        updateGeometry();
    }
    QSize sizeHint() const override {
        return {QListView::sizeHint().width(), heightForWidth(width() > 0 ? width() : 400)};
    }
    // Replaces the list's own minimum, so the view does not keep a narrow page from shrinking.
    QSize minimumSizeHint() const override { return {0, 0}; }

    QString id(const QModelIndex& index) const { return index.data(Sjabloonrijen::idRol).toString(); }

protected:
    // The base class gets the button's place from the same function that the card's menuknop uses,
    // so both name the same rectangle.
    QRect meerknop(const QModelIndex& index) const override {
        return Sjabloonrij::menuknop(visualRect(index), index);
    }
    void toonMeerknop(int rij, bool ingedrukt) override {
        if (m_rij)
            m_rij->zetKnop(rij, ingedrukt);
    }
    void meerGeklikt(const QModelIndex& index, const QRect& knop) override {
        // The bottom of a QRect lies inside it: a button with top 10 and height 20 has bottom 29.
        // The extra pixel puts the menu at 30, just under the button.
        m_kaart.toonMenu(id(index), viewport()->mapToGlobal(knop.bottomLeft() + QPoint(0, 1)));
    }
    // What a click means, ticking or opening, is left to the model, which knows whether it is
    // selecting; openHuidige takes the same path for the keys.
    void rijGeklikt(const QModelIndex& index) override { m_kaart.m_model.tik(id(index)); }

    // A double click is two clicks: in selection mode the second takes the tick back.
    void mouseDoubleClickEvent(QMouseEvent* gebeurtenis) override { mousePressEvent(gebeurtenis); }

    void markeerToetsfocus(bool aan) override {
        if (m_rij)
            m_rij->zetToetsfocus(aan);
    }
    void openHuidige(const QModelIndex& index) override { m_kaart.m_model.tik(id(index)); }

    void currentChanged(const QModelIndex& huidig, const QModelIndex& vorig) override {
        QListView::currentChanged(huidig, vorig);
        // Without the focus the current row was not moved by the user's keys, and the page should
        // then stay where it is.
        if (!huidig.isValid() || !hasFocus())
            return;
        // Looks upwards for the nearest scroll area with content, as the view doesn't know which
        // page it stands in; without one nothing scrolls.
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* bereik = qobject_cast<QScrollArea*>(w); bereik && bereik->widget()) {
                const QRect vak = visualRect(huidig);
                const QPoint midden = viewport()->mapTo(bereik->widget(), vak.center());
                // The point is the middle of the row, so the vertical margin is half its height
                // plus 8. A row of 60 gets 38 above and below its middle: the whole row and 8
                // pixels of air.
                bereik->ensureVisible(midden.x(), midden.y(), 0, vak.height() / 2 + 8);
                break;
            }
    }

    // A changed text may wrap onto more or fewer lines: the rows are laid out again, and the card
    // follows their height.
    void dataChanged(const QModelIndex& van, const QModelIndex& tot, const QList<int>& rollen) override {
        QListView::dataChanged(van, tot, rollen);
        // An empty list of roles means in Qt that anything may have changed. A change of other
        // roles alone, such as a tick, leaves the heights as they are and skips the new layout.
        if (rollen.isEmpty() || rollen.contains(Qt::DisplayRole) ||
            rollen.contains(Sjabloonrijen::omschrijvingRol)) {
            scheduleDelayedItemsLayout();
            rijenAnders();
        }
    }

    void changeEvent(QEvent* gebeurtenis) override {
        QListView::changeEvent(gebeurtenis);
        if (m_rij &&
            (gebeurtenis->type() == QEvent::FontChange || gebeurtenis->type() == QEvent::StyleChange)) {
            // The delegate remembers heights of its own, so they are dropped along with the
            // totals; otherwise the new totals would be added up from heights of the old font.
            m_rij->vergeetHoogtes();
            scheduleDelayedItemsLayout();
            rijenAnders();
        }
    }

private:
    Jaarplansjablonenkaart& m_kaart;
    Sjabloonrij* m_rij = nullptr;
    // Total height per width. It is mutable because heightForWidth is const and fills it.
    mutable QHash<int, int> m_totalen;
};

Jaarplansjablonenkaart::Jaarplansjablonenkaart(JaarplaninstellingenModel& model, QWidget* ouder)
    : QWidget(ouder), m_model(model), m_rijen(new Sjabloonrijen(model, this)) {
    setObjectName(u"Jaarplansjablonenkaart"_s);
    auto* buiten = new QVBoxLayout(this);
    buiten->setContentsMargins(0, 0, 0, 0);
    Blokkaart* kaart = Blokkaart::metKolom(0);
    m_kaart = kaart;
    buiten->addWidget(kaart);
    // Each call appends an empty part to the card's column, so the order of the calls is the order
    // on screen: upper part, list, lower part. bouw later fills and empties the two parts without
    // touching the list between them.
    const auto deel = [kolom = kaart->kolom()] {
        auto* vak = new QWidget;
        auto* lagen = new QVBoxLayout(vak);
        lagen->setContentsMargins(0, 0, 0, 0);
        lagen->setSpacing(0);
        kolom->addWidget(vak);
        return lagen;
    };
    m_boven = deel();
    m_weergave = new Weergave(*this);
    m_weergave->setModel(m_rijen);
    m_rij = new Sjabloonrij(*m_weergave);
    m_weergave->zetRij(m_rij);
    kaart->kolom()->addWidget(m_weergave);
    // Inserted and removed rows share a signal type and fit one loop; the reset signal has another
    // and is connected apart. Changed rows arrive through the view's dataChanged.
    for (auto sein : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_rijen, sein, m_weergave, &Weergave::rijenAnders);
    connect(m_rijen, &QAbstractItemModel::modelReset, m_weergave, &Weergave::rijenAnders);
    m_onder = deel();
    // The first build is called directly, since the model gives no signal for the state it already
    // has. It needs both parts and the list, so it comes after them.
    bouw();
    connect(&m_model, &Model::gewijzigd, this, &Jaarplansjablonenkaart::bouw);
}

Jaarplansjablonenkaart::~Jaarplansjablonenkaart() = default;

QListView* Jaarplansjablonenkaart::weergave() const {
    return m_weergave;
}

QStringList Jaarplansjablonenkaart::namen() const {
    QStringList uit;
    for (const Jaarplansjabloon& s : m_rijen->sjablonen())
        uit.append(s.naam);
    return uit;
}

// In the coordinates of the list's viewport; an id that has no row gives an empty rectangle.
QRect Jaarplansjablonenkaart::rijvak(const QString& id) const {
    const int rij = m_rijen->rij(id);
    return rij < 0 ? QRect() : m_weergave->visualRect(m_rijen->index(rij));
}

QRect Jaarplansjablonenkaart::menuknop(const QString& id) const {
    const int rij = m_rijen->rij(id);
    return rij < 0 ? QRect() : Sjabloonrij::menuknop(rijvak(id), m_rijen->index(rij));
}

// No value means that no tick is shown, because the id is unknown or nothing is being selected;
// false means a tick box that is empty.
std::optional<bool> Jaarplansjablonenkaart::vinkje(const QString& id) const {
    const int rij = m_rijen->rij(id);
    if (rij < 0 || !m_rijen->selecteert())
        return std::nullopt;
    return m_rijen->index(rij).data(Sjabloonrijen::aangevinktRol).toBool();
}

// The menu belongs to the given parent. Its actions carry the id and not a row number, so they
// still mean the same template if the rows have moved in the meantime.
QMenu* Jaarplansjablonenkaart::menuVoor(const QString& id, QWidget* ouder) {
    auto* menu = new QMenu(ouder);
    menu->setObjectName(u"sjabloonmenu"_s);
    QPointer<Model> model(&m_model);
    vulMenu(menu, m_model.sjabloonmenu(id), [model, id](Model::Actie a) {
        if (model)
            model->voerUit(a, id);
    });
    return menu;
}

void Jaarplansjablonenkaart::toonMenu(const QString& id, QPoint plek) {
    // A menu that is still open is closed first, so two row menus never stand open together.
    if (m_geopend)
        m_geopend->close();
    QMenu* menu = menuVoor(id, this);
    // Each opening makes a new menu; without this attribute the closed ones would pile up as
    // children of the card.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_geopend = menu;
    menu->popup(plek);
}

void Jaarplansjablonenkaart::bouw() {
    // The page's model also changes for its alerts, panels and questions, and the rows follow it by
    // themselves: the parts around them are built again only when what they show changes.
    const bool leeg = m_model.sjablonen().isEmpty();
    // The snapshot has to hold all that the parts below show or use to enable a button. Something
    // new in the header, bar or notice that is missing here would not be redrawn when it alone
    // changes. The selection's texts are filled just while selecting, and the notice just when
    // there are templates, so changes that can't be seen cause no rebuild.
    Getoond nu{leeg,
               m_model.toontSelecteer(),
               m_model.rekenbladmenu(),
               m_model.selecteert(),
               m_model.selecteert() ? m_model.selectietitel() : QString(),
               m_model.selecteert() ? m_model.allesknop() : Model::Knop{},
               m_model.selecteert() && m_model.heeftGeldigeSelectie(),
               leeg ? std::nullopt : m_model.aanvulmelding(),
               m_model.toontVoorbeelden()};
    if (m_getoond == nu)
        return;
    m_getoond = std::move(nu);
    // A menu may still be running the action that changed the model: the old parts go later.
    for (QVBoxLayout* lagen : {m_boven, m_onder})
        while (QLayoutItem* item = lagen->takeAt(0)) {
            if (QWidget* w = item->widget()) {
                // Deletion waits for the event loop, so the old part is hidden now and doesn't
                // show beside its replacement.
                w->hide();
                // The old part and its children lose their names, because until the deletion a
                // search by object name could otherwise find them instead of the new ones.
                w->setObjectName({});
                for (QObject* kind : w->findChildren<QObject*>())
                    kind->setObjectName({});
                w->deleteLater();
            }
            // takeAt hands over the layout item, which has to be deleted here; that does not
            // delete the widget in it. Items of mere spacing have no widget and end here.
            delete item;
        }
    m_boven->addWidget(kop());
    // The list is hidden rather than removed when there are no templates, so it keeps its model,
    // delegate and place in the column.
    m_weergave->setVisible(!leeg);
    if (leeg) {
        QLabel* tekst = tekstlabel(Model::leegtekst, Letters::callout(), Palet::tertiair(), true);
        tekst->setObjectName(u"leegtekst"_s);
        tekst->setContentsMargins(0, 4 + 10, 0, 4);
        m_boven->addWidget(tekst);
    } else {
        m_boven->addSpacing(6);
        if (m_getoond->selecteert)
            m_boven->addWidget(selectiebalk());
        if (const std::optional<QString>& zin = m_getoond->aanvulmelding)
            m_onder->addWidget(aanvulmelding(*zin));
    }
    // Stands outside the choice above: the samples can appear under an empty list as well as under
    // a filled one.
    if (m_getoond->voorbeelden) {
        m_onder->addSpacing(14);
        m_onder->addWidget(voorbeelden());
    }
}

QWidget* Jaarplansjablonenkaart::kop() {
    auto* rechts = new QWidget;
    auto* rij = new QHBoxLayout(rechts);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(8);
    if (m_model.toontSelecteer()) {
        auto* selecteer = new Pilknop(u"Selecteer"_s, u"checkmark.circle"_s, {});
        selecteer->setObjectName(u"selecteer"_s);
        selecteer->setToolTip(Model::selecteerhulp);
        connect(selecteer, &QAbstractButton::clicked, &m_model, &Model::beginSelectie);
        rij->addWidget(selecteer);
    }
    auto* rekenblad = new Pilknop(u"Rekenblad"_s, u"tablecells"_s, {});
    rekenblad->setObjectName(u"rekenblad"_s);
    rekenblad->setToolTip(Model::rekenbladhulp);
    // The menu is a child of its button, so it disappears with the header when bouw replaces that.
    m_rekenbladmenu = new QMenu(rekenblad);
    m_rekenbladmenu->setObjectName(u"rekenbladmenu"_s);
    QPointer<Model> model(&m_model);
    vulMenu(m_rekenbladmenu, m_model.rekenbladmenu(), [model](Model::Actie a) {
        if (model)
            model->voerUit(a);
    });
    metMenu(rekenblad, m_rekenbladmenu);
    rij->addWidget(rekenblad);
    return new Kaartkop(u"Sjablonen"_s, u"doc.on.doc"_s, rechts);
}

// Exists just while selecting: bouw makes it anew when the title, the button for all or none, or
// the presence of a valid selection changes, so its parts need no updating of their own.
QWidget* Jaarplansjablonenkaart::selectiebalk() {
    auto* balk = new QWidget;
    balk->setObjectName(u"selectiebalk"_s);
    auto* rij = new QHBoxLayout(balk);
    rij->setContentsMargins(0, 6, 0, 6);
    rij->setSpacing(8);
    QLabel* titel = tekstlabel(m_model.selectietitel(), Letters::callout(QFont::Medium), Palet::primair());
    titel->setObjectName(u"selectietitel"_s);
    rij->addWidget(titel, 0, Qt::AlignTop);
    rij->addStretch(1);
    // On a narrow page the buttons go onto a second line rather than out of view.
    auto* knoppen = new QWidget;
    auto* stroom = new Stroom(8, knoppen);
    rij->addWidget(knoppen, 0, Qt::AlignTop);
    const Model::Knop alles = m_model.allesknop();
    auto* allesknop = new Pilknop(alles.tekst, alles.symbool, {});
    allesknop->setObjectName(u"allesknop"_s);
    connect(allesknop, &QAbstractButton::clicked, &m_model, &Model::allesOfNiets);
    stroom->addWidget(allesknop);
    // Saving and removing both need at least one valid ticked template; "Klaar" and the button for
    // all or none stay usable without any.
    const bool iets = m_model.heeftGeldigeSelectie();
    auto* bewaar = new Pilknop(u"Als rekenblad…"_s, u"tablecells"_s, {});
    bewaar->setObjectName(u"selectieBewaren"_s);
    bewaar->setToolTip(u"De aangevinkte sjablonen samen in één rekenblad"_s);
    bewaar->setEnabled(iets);
    connect(bewaar, &QAbstractButton::clicked, &m_model, &Model::bewaarSelectie);
    stroom->addWidget(bewaar);
    auto* weg = new Pilknop(u"Verwijder…"_s, u"trash"_s, {.rood = true});
    weg->setObjectName(u"selectieVerwijderen"_s);
    weg->setEnabled(iets);
    connect(weg, &QAbstractButton::clicked, &m_model, &Model::verwijderSelectie);
    stroom->addWidget(weg);
    auto* klaar = new Pilknop(u"Klaar"_s, u"checkmark"_s, {.sterkeRand = true});
    klaar->setObjectName(u"klaar"_s);
    connect(klaar, &QAbstractButton::clicked, &m_model, &Model::klaar);
    stroom->addWidget(klaar);
    // "Klaar" is the window's default action while the bar is there.
    auto* terug = new QShortcut(QKeySequence(Qt::Key_Return), balk);
    // The shortcut is a child of the bar and ends with it, so Return gets its usual meaning back
    // after the selection.
    terug->setObjectName(u"klaartoets"_s);
    connect(terug, &QShortcut::activated, &m_model, &Model::klaar);
    return balk;
}

QWidget* Jaarplansjablonenkaart::aanvulmelding(const QString& zin) {
    auto* buiten = new QWidget;
    auto* ruimte = new QVBoxLayout(buiten);
    ruimte->setContentsMargins(0, 6, 0, 8);
    auto* plaat = new Plaat;
    plaat->setObjectName(u"aanvulmelding"_s);
    ruimte->addWidget(plaat);
    auto* rij = new QHBoxLayout(plaat);
    rij->setContentsMargins(10, 10, 10, 10);
    rij->setSpacing(8);
    rij->addWidget(symbool(u"target"_s, Palet::accent(), 16, plaat), 0, Qt::AlignTop);
    QLabel* tekst = tekstlabel(zin, Letters::callout(), Palet::primair(), true);
    tekst->setObjectName(u"aanvultekst"_s);
    // The text takes the width that is left and wraps within it, while the button keeps its own
    // size.
    rij->addWidget(tekst, 1);
    auto* knop = new Pilknop(u"Nieuwe doelen overnemen…"_s, u"target"_s, {});
    knop->setObjectName(u"overnemen"_s);
    connect(knop, &QAbstractButton::clicked, &m_model, &Model::vraagAanvullen);
    rij->addWidget(knop, 0, Qt::AlignVCenter);
    return buiten;
}

// Lists the built-in samples, each with a button to save it as a spreadsheet and one to copy it.
// They come from a fixed list and not from the row model, so they are no part of the selection.
QWidget* Jaarplansjablonenkaart::voorbeelden() {
    auto* blok = new QWidget;
    blok->setObjectName(u"voorbeelden"_s);
    auto* kolom = new QVBoxLayout(blok);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(6);
    kolom->addWidget(tekstlabel(u"VOORBEELD"_s, Letters::kleineKapitalen(0.6), Palet::secundair()));
    kolom->addWidget(tekstlabel(Jaarplansjabloon::voorbeelduitleg, vastKlein(), Palet::secundair(), true));
    auto* kader = new Kader;
    auto* rijen = new QVBoxLayout(kader);
    rijen->setContentsMargins(12, 2, 12, 2);
    rijen->setSpacing(0);
    QPointer<Model> model(&m_model);
    const QList<Jaarplansjabloon>& lijst = Jaarplansjabloon::voorbeelden();
    for (qsizetype i = 0; i < lijst.size(); ++i) {
        const Jaarplansjabloon& s = lijst.at(i);
        auto* knoppen = new QWidget;
        auto* k = new Stroom(8, knoppen);
        auto* bewaar = new Pilknop(u"Als rekenblad…"_s, u"tablecells"_s, {});
        bewaar->setObjectName(u"voorbeeldBewaren"_s);
        bewaar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // The id is copied into the callback: the row's reference ends with the loop's turn, long
        // before a click.
        connect(bewaar, &QAbstractButton::clicked, &m_model, [model, id = s.id] {
            if (model)
                model->bewaarVoorbeeld(id);
        });
        k->addWidget(bewaar);
        auto* kopie = new Pilknop(u"Maak een kopie"_s, u"plus.square.on.square"_s, {});
        kopie->setObjectName(u"maakKopie"_s);
        kopie->setToolTip(Model::kopiehulp);
        kopie->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(kopie, &QAbstractButton::clicked, &m_model, [model, id = s.id] {
            if (model)
                model->maakKopie(id);
        });
        k->addWidget(kopie);
        auto* rij =
            new Tabelrij(s.naam, s.omschrijving(), Status{u"voorbeeld, niet af"_s, Palet::meldingaccent()},
                         i == 0, knoppen, Qt::AlignTop);
        // The sample's id in the name tells the rows apart; the buttons within them share their
        // names across rows, so one is found by way of its row.
        rij->setObjectName(u"voorbeeld:"_s + s.id);
        // A long sample name wraps instead of pushing the buttons out of a narrow page.
        for (QLabel* tekst : rij->findChildren<QLabel*>())
            tekst->setWordWrap(true);
        rijen->addWidget(rij);
    }
    kolom->addWidget(kader);
    return blok;
}
