/*
 * Joins the view, the row model, the row delegate and the picture store into one card, and turns
 * gestures on a row into calls on the screen model. The inner view passes on only a row number;
 * the list checks it against the current rows, looks up the piece and then opens it, shows its
 * menu or starts its drag. Painting drives the pictures: a drawn row asks for its thumbnail, and
 * the signal that one is ready repaints just that row. While thumbnails load, each paint arms a
 * one-shot timer whose tick repaints them, which keeps the wheels turning until nothing is
 * loading.
 */
#include "Tarsendo/Materiaal/Eigenmateriaallijst.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Materiaal/Eigenmateriaalbeelden.h"
#include "Tarsendo/Materiaal/Eigenmateriaalrij.h"
#include "Tarsendo/Materiaal/Eigenmateriaalrijen.h"
#include "Tarsendo/Materiaal/EigenmateriaalschermModel.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Materiaalminiatuur.h"
#include "Tarsendo/Onderdelen/Meerknoplijst.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QFrame>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The alpha is written as an integer from 0 to 255, so opaque red becomes "rgba(255, 0, 0, 255)".
QString css(const QColor& kleur) {
    return u"rgba(%1, %2, %3, %4)"_s.arg(kleur.red()).arg(kleur.green()).arg(kleur.blue()).arg(kleur.alpha());
}

// Plain text in a menu: an "&" stays a character.
QString menutekst(QString tekst) {
    // Qt takes a single "&" as the mark of a shortcut letter: "R&D" has to go in as "R&&D" to be
    // shown as "R&D".
    return tekst.replace(u'&', u"&&"_s);
}

} // namespace

// The view of the rows: a click opens, a press moved more than 3 points drags the piece, the "Meer"
// button and a right click open the menu, Return opens the current row.
class Eigenmateriaallijst::Weergave : public Meerknoplijst {
public:
    Weergave(Eigenmateriaallijst& lijst, Eigenmateriaalrij& rij) : m_lijst(lijst), m_rij(rij) {
        setObjectName(u"stukken"_s);
        // Holds because the delegate's size hint ignores the index; a row height that depended on
        // its piece would break the layout.
        setUniformItemSizes(true);
        // The view's own dragging is off; drags start through sleep below, with the list's own
        // picture.
        setDragDropMode(QAbstractItemView::NoDragDrop);
        // Files dragged over the list are the screen's.
        setAcceptDrops(false);
        viewport()->setAcceptDrops(false);
        viewport()->setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    // As tall as its rows, so a short list keeps its card short.
    QSize sizeHint() const override {
        const int rijen = model() ? model()->rowCount() : 0;
        // Three rows of 45 give 135. One row's height stands for all, as the rows are uniform.
        const int hoogte = rijen == 0 ? 0 : rijen * sizeHintForRow(0);
        return {QListView::sizeHint().width(), hoogte};
    }
    // Lets the layout make the view shorter than its rows, which then scroll.
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    QRect meerknop(const QModelIndex& index) const override { return m_lijst.menuknop(index.row()); }
    void toonMeerknop(int rij, bool ingedrukt) override { m_rij.zetKnop(rij, ingedrukt); }
    void meerGeklikt(const QModelIndex& index, const QRect& knop) override {
        // The menu opens 2 points under the button's lower left corner.
        m_lijst.toonMenu(index.row(), viewport()->mapToGlobal(knop.bottomLeft() + QPoint(0, 2)));
    }
    void rijGeklikt(const QModelIndex& index) override { m_lijst.open(index.row()); }
    bool kanSlepen() const override { return true; }
    void sleep(int rij) override { m_lijst.sleep(rij); }

    // A double click opens once: its second press starts nothing.
    void mouseDoubleClickEvent(QMouseEvent*) override {}

    void contextMenuEvent(QContextMenuEvent* gebeurtenis) override {
        // With the menu key the pointer may be anywhere, so the current row counts and the menu
        // opens below it; a right click uses the row under the pointer.
        const bool toets = gebeurtenis->reason() == QContextMenuEvent::Keyboard;
        const QModelIndex index = toets ? currentIndex() : indexAt(gebeurtenis->pos());
        if (!index.isValid())
            return;
        const QPoint plek =
            toets ? viewport()->mapToGlobal(visualRect(index).bottomLeft()) : gebeurtenis->globalPos();
        m_lijst.toonMenu(index.row(), plek);
    }

    void markeerToetsfocus(bool aan) override { m_rij.zetToetsfocus(aan); }
    void openHuidige(const QModelIndex& index) override { m_lijst.open(index.row()); }

    void paintEvent(QPaintEvent* gebeurtenis) override {
        // The rows are painted first, because painting is what queues the fetches that draaiWielen
        // looks for.
        QListView::paintEvent(gebeurtenis);
        m_lijst.draaiWielen();
    }

private:
    Eigenmateriaallijst& m_lijst;
    Eigenmateriaalrij& m_rij;
};

// Members are initialised in the order of their declaration: m_beelden must stay declared before
// m_rij, whose constructor takes it by reference.
Eigenmateriaallijst::Eigenmateriaallijst(EigenmateriaalschermModel& model,
                                         std::function<void(Verwijdering)> vraag, QWidget* ouder)
    : QWidget(ouder)
    , m_model(model)
    , m_vraag(std::move(vraag))
    , m_rijen(new Eigenmateriaalrijen(model, this))
    , m_beelden(new Eigenmateriaalbeelden(model.administratie(), this))
    , m_rij(new Eigenmateriaalrij(*m_beelden, this)) {
    setObjectName(u"eigenmateriaallijst"_s);
    // exec returns only once the drag has ended. Offering all three actions leaves the choice to
    // the place of the drop.
    begin = [](QDrag* drag) { drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction); };
    m_wiel = new QTimer(this);
    m_wiel->setSingleShot(true);
    // 1000 / 12 is 83 ms in whole numbers, so the 12 steps of a turn take about a second. Being
    // single-shot, the timer needs a new paint for each next step.
    m_wiel->setInterval(1000 / 12);
    connect(m_wiel, &QTimer::timeout, this, &Eigenmateriaallijst::zetWielenVerder);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(20, 20, 20, 20);
    lagen->setSpacing(0);
    m_kaart = new QFrame;
    m_kaart->setObjectName(u"kaart"_s);
    auto* kaartlagen = new QVBoxLayout(m_kaart);
    kaartlagen->setContentsMargins(2, 4, 2, 4);
    m_weergave = new Weergave(*this, *m_rij);
    m_weergave->setModel(m_rijen);
    m_weergave->setItemDelegate(m_rij);
    kaartlagen->addWidget(m_weergave);
    lagen->addWidget(m_kaart);
    lagen->addStretch(1);

    // A picture may arrive for a piece that has no row any more; the negative row then skips the
    // repaint.
    connect(m_beelden, &Eigenmateriaalbeelden::gewijzigd, this, [this](const QString& id) {
        if (const int rij = m_rijen->rij(id); rij >= 0)
            m_weergave->viewport()->update(m_weergave->visualRect(m_rijen->index(rij)));
    });
    // Forgetting emits gewijzigd, which repaints the row through the connection above, and that
    // paint asks for the new pictures.
    connect(&model, &EigenmateriaalschermModel::inhoudGewijzigd, m_beelden, &Eigenmateriaalbeelden::vergeet);
    // These two signals share one signature and fit in one list; modelReset has another and is
    // connected apart.
    for (auto sein : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_rijen, sein, this, &Eigenmateriaallijst::pasHoogteAan);
    connect(m_rijen, &QAbstractItemModel::modelReset, this, &Eigenmateriaallijst::pasHoogteAan);
    connect(&model, &EigenmateriaalschermModel::gewijzigd, this, &Eigenmateriaallijst::volg);
    // The card has no style sheet yet, so this first call sets it whatever the drag state is.
    volg();
}

Eigenmateriaallijst::~Eigenmateriaallijst() = default;

QListView* Eigenmateriaallijst::weergave() const {
    return m_weergave;
}

QStringList Eigenmateriaallijst::namen() const {
    QStringList uit;
    for (const Materiaalstuk& stuk : m_rijen->stukken())
        uit.append(stuk.weergavenaam());
    return uit;
}

QRect Eigenmateriaallijst::menuknop(int rij) const {
    // The delegate paints the button in this same rectangle, so clicks land where it is seen.
    return Eigenmateriaalrij::menuknop(m_weergave->visualRect(m_rijen->index(rij)));
}

QPixmap Eigenmateriaallijst::sleepbeeld(const QString& id) const {
    return m_beelden->sleepbeeld(id);
}

// The model's signal also comes for changes that don't concern the card. The sheet is set only
// when the drag state flips or the sheet is empty; emptying it is thus the way to force a new one.
void Eigenmateriaallijst::volg() {
    // Files over the screen: the card's border says where they go.
    if (m_model.sleeptErover() == m_sleeptErover && !m_kaart->styleSheet().isEmpty())
        return;
    m_sleeptErover = m_model.sleeptErover();
    m_kaart->setStyleSheet(u"#kaart { background: %1; border-radius: 12px; border: %2px solid %3; }"_s.arg(
        css(Palet::kaartvlak()), m_sleeptErover ? u"2"_s : u"1"_s,
        css(m_sleeptErover ? Palet::accent() : Palet::randlijn())));
}

void Eigenmateriaallijst::pasHoogteAan() {
    // Makes the layout ask for the size hint again, which depends on the number of rows.
    m_weergave->updateGeometry();
}

void Eigenmateriaallijst::draaiWielen() {
    // Runs after every paint, so a timer already under way is left alone; restarting it would keep
    // pushing the next step back.
    if (m_beelden->laadt() && isVisible() && !m_wiel->isActive())
        m_wiel->start();
}

void Eigenmateriaallijst::zetWielenVerder() {
    // The wheels of the thumbnails on their way turn a step at a time, and only theirs are drawn anew.
    if (!m_beelden->laadt())
        return;
    // Steps run from 0 to 11 and then start again at 0.
    m_wielstap = (m_wielstap + 1) % 12;
    m_rij->zetWielstap(m_wielstap);
    const QRect zicht = m_weergave->viewport()->rect();
    const QModelIndex eerste = m_weergave->indexAt(zicht.topLeft());
    // No row at the top of the viewport means there are no rows to draw.
    if (!eerste.isValid())
        return;
    const QModelIndex laatste = m_weergave->indexAt(zicht.bottomLeft());
    // When the rows end above the bottom edge there is no index there, and the last row is the
    // end: with 4 rows in a tall view, tot is 3.
    const int tot = laatste.isValid() ? laatste.row() : m_rijen->rowCount() - 1;
    for (int r = eerste.row(); r <= tot; ++r)
        if (Materiaalminiatuur::soortVan(m_rijen->stukken().at(r).soort) !=
            Materiaalminiatuur::Soort::symbool)
            m_weergave->viewport()->update(
                Eigenmateriaalrij::miniatuur(m_weergave->visualRect(m_rijen->index(r))));
}

void Eigenmateriaallijst::open(int rij) {
    if (rij >= 0 && rij < m_rijen->stukken().size())
        m_model.open(m_rijen->stukken().at(rij));
}

void Eigenmateriaallijst::toonMenu(int rij, QPoint plek) {
    if (rij < 0 || rij >= m_rijen->stukken().size())
        return;
    QMenu* menu = maakMenu(m_rijen->stukken().at(rij), this);
    // The menu's parent is the list, so without this every menu ever opened would stay until the
    // list goes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // popup returns at once, unlike exec; the menu's actions therefore hold their own copy of the
    // piece.
    menu->popup(plek);
}

void Eigenmateriaallijst::sleep(int rij) {
    if (rij < 0 || rij >= m_rijen->stukken().size())
        return;
    const QString id = m_rijen->stukken().at(rij).id;
    QPixmap beeld = m_beelden->sleepbeeld(id);
    // The drag picture may still be on its way; the row as it looks on screen takes its place, so
    // the drag starts without waiting.
    if (beeld.isNull())
        beeld = m_weergave->viewport()->grab(m_weergave->visualRect(m_rijen->index(rij)));
    // With an empty begin not even the QDrag is made.
    if (begin)
        begin(maakSleep(m_weergave, id, beeld));
}

void Eigenmateriaallijst::changeEvent(QEvent* gebeurtenis) {
    QWidget::changeEvent(gebeurtenis);
    // Thumbnails and drag pictures follow the appearance.
    if (gebeurtenis->type() == QEvent::PaletteChange) {
        m_beelden->vergeetAlles();
        // The colours changed but the drag state did not: without emptying the sheet, volg would
        // return early and keep the old colours.
        m_kaart->setStyleSheet({});
        volg();
    }
}

QMenu* Eigenmateriaallijst::maakMenu(const Materiaalstuk& stuk, QWidget* ouder) {
    auto* menu = new QMenu(ouder);
    vulMenu(menu, stuk);
    return menu;
}

void Eigenmateriaallijst::vulMenu(QMenu* menu, const Materiaalstuk& stuk) {
    menu->clear();
    // clear() removes the actions, but the submenus from an earlier filling are child widgets that
    // would pile up.
    qDeleteAll(menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    menu->setObjectName(u"stukmenu"_s);
    // The actions keep the piece by value, as it was when the menu was filled, and reach the model
    // through a guarded pointer.
    QPointer<EigenmateriaalschermModel> m(&m_model);
    menu->addAction(menutekst(m_model.activeertekst(stuk)), &m_model,
                    [m, stuk] {
                        if (m)
                            m->open(stuk);
                    })
        ->setObjectName(u"open"_s);
    menu->addAction(u"Naam wijzigen\u2026"_s, &m_model,
                    [m, stuk] {
                        if (m)
                            m->vraagNaam(stuk);
                    })
        ->setObjectName(u"hernoem"_s);
    QMenu* mappen = menu->addMenu(u"Naar map"_s);
    mappen->setObjectName(u"naarMap"_s);
    const QList<EigenmateriaalschermModel::Mapkeuze> keuzes = m_model.mapkeuzes(stuk);
    for (qsizetype i = 0; i < keuzes.size(); ++i) {
        // Sets the first choice apart from the rest; a single choice gets no separator.
        if (i == 1)
            mappen->addSeparator();
        const EigenmateriaalschermModel::Mapkeuze& keuze = keuzes.at(i);
        QAction* actie =
            mappen->addAction(menutekst(keuze.titel), &m_model, [m, id = stuk.id, map = keuze.mapId] {
                if (m)
                    m->verplaatsNaarMap({id}, map);
            });
        actie->setEnabled(keuze.aan);
    }
    menu->addSeparator();
    QMenu* lessen = menu->addMenu(u"Toevoegen aan een les van vandaag"_s);
    lessen->setObjectName(u"lessen"_s);
    const QList<Administratie::Lesplaats> plaatsen = m_model.lesplaatsen();
    // Without lessons the submenu holds one disabled line instead of opening empty.
    if (plaatsen.isEmpty())
        lessen->addAction(EigenmateriaalschermModel::geenLessen)->setEnabled(false);
    for (const Administratie::Lesplaats& plaats : plaatsen)
        lessen->addAction(menutekst(EigenmateriaalschermModel::lesplaatstitel(plaats)), &m_model,
                          [m, stuk, plaats] {
                              if (m)
                                  m->voegToeAanLesVanVandaag(stuk, plaats);
                          });
    menu->addAction(u"Downloaden\u2026"_s, this, [this, stuk] { downloaden(stuk); })
        ->setObjectName(u"downloaden"_s);
    menu->addAction(u"Delen\u2026"_s, &m_model,
                    [m, stuk] {
                        if (m)
                            m->deel(stuk);
                    })
        ->setObjectName(u"delen"_s);
    menu->addSeparator();
    // Nothing is deleted here: the prepared deletion goes to the callback, which asks for
    // confirmation.
    menu->addAction(u"Verwijderen\u2026"_s, this, [this, stuk] { m_vraag(m_model.verwijdering(stuk)); })
        ->setObjectName(u"verwijderen"_s);
}

void Eigenmateriaallijst::downloaden(const Materiaalstuk& stuk) {
    // The answer comes through the callback; without a path nothing is downloaded.
    Bestandsvenster::openBewaarlocatie(this, m_model.bestandsnaam(stuk), this,
                                       [this, stuk](const std::optional<QString>& pad) {
                                           if (pad)
                                               m_model.downloaden(stuk, *pad);
                                       });
}
