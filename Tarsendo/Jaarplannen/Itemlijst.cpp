/*
 * Shows the items as rows with a bar of buttons above them, or a text with a template button when
 * there are none. The inner view turns mouse, keys and drops into calls on `ItemlijstModel`, and
 * the model's signals come back to rebuild the bar, repaint the landing marker or put the alphabet
 * question. The delegate `Itemrij` holds which row and button are lit and tells where buttons and
 * codes lie, so hit testing and drawing share one geometry. A drag carries plain text, and a drop
 * hands that text to the model.
 */
#include "Tarsendo/Jaarplannen/Itemlijst.h"

#include "Tarsendo/Jaarplannen/Doelcode.h"
#include "Tarsendo/Jaarplannen/ItemkolomModel.h"
#include "Tarsendo/Jaarplannen/ItemlijstModel.h"
#include "Tarsendo/Jaarplannen/Itemrijen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Toetsrijenlijst.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The room under the end zone, as under the rows of any list of the column.
constexpr int onderruimte = 20;

// Fills in the shared style, so that a caller names just what differs, such as `.rood`. The button
// has no parent until a layout takes it.
Pilknop* balkknop(const QString& tekst, const QString& symbool, Pilknop::Stijl stijl, const QString& naam) {
    stijl.gevuld = true;
    auto* knop = new Pilknop(tekst, symbool, stijl);
    knop->setObjectName(naam);
    return knop;
}

} // namespace

// The view of the rows: the pointer over a row lights its buttons and, resting on a goal code, opens
// the goal; a click opens the row or presses its button; a press moved far enough drags it. Dragged
// text is taken before the row it is over, or at the end over the end zone.
class Itemlijst::Weergave : public Toetsrijenlijst {
public:
    explicit Weergave(Itemlijst& lijst) : m_lijst(lijst) {
        setObjectName(u"items"_s);
        setResizeMode(QListView::Adjust);
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
        m_wacht.setSingleShot(true);
        m_wacht.setInterval(Doelcode::wachttijd);
        QObject::connect(&m_wacht, &QTimer::timeout, this, [this] { openCode(); });
    }
    ~Weergave() override { sluitCode(); }

    // The strip right under the last row, in viewport coordinates, so it scrolls along. `bottom()`
    // is the last pixel inside a rectangle: a row ending at 239 puts the zone at 240. Without rows
    // the rectangle is empty and contains no point.
    QRect eindzone() const {
        if (!model() || model()->rowCount() == 0)
            return {};
        const QRect laatste = visualRect(model()->index(model()->rowCount() - 1, 0));
        return QRect(laatste.left(), laatste.bottom() + 1, laatste.width(), eindzonehoogte);
    }

protected:
    void mousePressEvent(QMouseEvent* gebeurtenis) override {
        sluitCode();
        zetToetsfocus(false);
        // Other buttons go to the base class. A left press is handled wholly here, so the base
        // view's own selecting and dragging do not start beside it.
        if (gebeurtenis->button() != Qt::LeftButton) {
            QListView::mousePressEvent(gebeurtenis);
            return;
        }
        const QPoint plek = gebeurtenis->position().toPoint();
        const QModelIndex index = indexAt(plek);
        // A press beside the rows leaves this empty, which rules out both a click and a drag.
        m_neer = index.isValid() ? std::optional(plek) : std::nullopt;
        m_drukid = index.isValid() ? id(index) : QString();
        m_drukknop = knopOp(index, plek);
        if (index.isValid()) {
            setCurrentIndex(index);
            setFocus(Qt::MouseFocusReason);
        }
        toonErboven(index, m_drukknop, bool(m_drukknop));
    }

    void mouseMoveEvent(QMouseEvent* gebeurtenis) override {
        const QPoint plek = gebeurtenis->position().toPoint();
        const QModelIndex index = indexAt(plek);
        if (m_neer && (gebeurtenis->buttons() & Qt::LeftButton)) {
            // A press on a button does not turn into a drag. The distance adds both directions:
            // with a start distance of 10, a move of 6 across and 5 down counts as 11 and starts
            // one.
            if (!m_drukknop && (plek - *m_neer).manhattanLength() >= QApplication::startDragDistance()) {
                // Cleared before the drag runs, so that moves during or after it do not start a
                // second one and a later release is no click.
                m_neer.reset();
                m_lijst.sleep(m_drukid); // the rows may change under the drag
            }
            // While the button is held, no other row lights up and no goal opens. After a drag,
            // `index` may be out of date, so nothing below may use it.
            return;
        }
        toonErboven(index, knopOp(index, plek), false);
        volgCode(index, plek);
    }

    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override {
        if (gebeurtenis->button() != Qt::LeftButton) {
            QListView::mouseReleaseEvent(gebeurtenis);
            return;
        }
        const QPoint plek = gebeurtenis->position().toPoint();
        const QModelIndex index = indexAt(plek);
        // A click ends on the row it began on. Rows are compared by id, since their numbers can
        // shift between press and release.
        const bool klik = m_neer && index.isValid() && id(index) == m_drukid;
        const std::optional<Itemrij::Knop> knop = klik ? knopOp(index, plek) : std::nullopt;
        // The press is taken out and forgotten before anything acts on it, because the calls below
        // may change the rows.
        const std::optional<Itemrij::Knop> gedrukt = std::exchange(m_drukknop, std::nullopt);
        m_neer.reset();
        toonErboven(index, knop, false);
        if (!klik)
            return;
        const QString item = id(index);
        // Neither press nor release on a working button: the row itself was clicked.
        if (!knop && !gedrukt) {
            m_lijst.m_model->open(item);
            return;
        }
        // Pressed on a button but released beside it, or the other way round: nothing happens.
        // Past this line both hold the same button, so `knop` has a value.
        if (knop != gedrukt)
            return;
        switch (*knop) {
        case Itemrij::Knop::omhoog:
            m_lijst.m_model->verplaats(item, -1);
            break;
        case Itemrij::Knop::omlaag:
            m_lijst.m_model->verplaats(item, +1);
            break;
        case Itemrij::Knop::weg:
            m_lijst.m_model->verwijder(item);
            break;
        }
    }

    // A double click is two clicks: the second press starts what a press starts.
    void mouseDoubleClickEvent(QMouseEvent* gebeurtenis) override { mousePressEvent(gebeurtenis); }

    void leaveEvent(QEvent* gebeurtenis) override {
        toonErboven({}, std::nullopt, false);
        sluitCode();
        QListView::leaveEvent(gebeurtenis);
    }

    void markeerToetsfocus(bool aan) override { m_lijst.m_rij->zetToetsfocus(aan); }
    void openHuidige(const QModelIndex& index) override { m_lijst.m_model->open(id(index)); }
    // Space is added to the keys the base class already opens with.
    bool opent(int toets) const override { return toets == Qt::Key_Space || Toetsrijenlijst::opent(toets); }

    void scrollContentsBy(int dx, int dy) override {
        // The goal's place is kept in viewport coordinates, which no longer fit once the rows
        // move.
        sluitCode();
        QListView::scrollContentsBy(dx, dy);
    }

    void hideEvent(QHideEvent* gebeurtenis) override {
        sluitCode();
        QListView::hideEvent(gebeurtenis);
    }

    void dragEnterEvent(QDragEnterEvent* gebeurtenis) override {
        if (!gebeurtenis->mimeData()->hasText()) {
            gebeurtenis->ignore();
            return;
        }
        // Accepted wherever the pointer enters, since Qt sends no moves after a refused enter.
        // Each move then decides for its own place.
        gebeurtenis->acceptProposedAction();
        richtOp(doelVan(gebeurtenis->position().toPoint()));
    }

    void dragMoveEvent(QDragMoveEvent* gebeurtenis) override {
        if (!gebeurtenis->mimeData()->hasText()) {
            gebeurtenis->ignore();
            return;
        }
        // Between accepted places, as beside the rows, the drop is refused but the drag goes on,
        // so the next move can be accepted again.
        const std::optional<QString> doel = doelVan(gebeurtenis->position().toPoint());
        richtOp(doel);
        if (doel)
            gebeurtenis->acceptProposedAction();
        else
            gebeurtenis->ignore();
    }

    void dragLeaveEvent(QDragLeaveEvent*) override { richtOp(std::nullopt); }

    void dropEvent(QDropEvent* gebeurtenis) override {
        const std::optional<QString> doel = doelVan(gebeurtenis->position().toPoint());
        m_gericht.reset();
        if (!doel) {
            gebeurtenis->ignore();
            return;
        }
        // The model takes no anchor as "at the end"; any other target is the id of the row to land
        // before.
        const std::optional<QString> anker =
            *doel == ItemlijstModel::einde ? std::nullopt : std::optional<QString>(*doel);
        if (m_lijst.m_model->landt({gebeurtenis->mimeData()->text()}, anker))
            gebeurtenis->acceptProposedAction();
        else
            gebeurtenis->ignore();
    }

    void paintEvent(QPaintEvent* gebeurtenis) override {
        QListView::paintEvent(gebeurtenis);
        // The bar is drawn after the rows and just for a landing at the end. It is 2 high with
        // corners of radius 1, inset equally on both sides.
        if (m_lijst.m_model->landing() != ItemlijstModel::einde)
            return;
        const QRect zone = eindzone();
        QPainter schilder(viewport());
        schilder.setRenderHint(QPainter::Antialiasing);
        QPainterPath streep;
        streep.addRoundedRect(QRectF(zone.left() + Itemrij::inspringing, zone.top(),
                                     zone.width() - 2 * Itemrij::inspringing, 2),
                              1, 1);
        schilder.fillPath(streep, Palet::accent());
    }

    void updateGeometries() override {
        // The base class sets its own scroll range, so ours has to follow it.
        QListView::updateGeometries();
        // Room for the end zone and under it, at the foot of a list longer than the view.
        if (model() && model()->rowCount() > 0) {
            const int hoogte = contentsSize().height() + eindzonehoogte + onderruimte;
            // Rows of 500 with a zone of 40 and 20 under it make 560; in a viewport of 400 the
            // range is 0 to 160. A list shorter than the view would come out negative and gets 0.
            verticalScrollBar()->setRange(0, std::max(0, hoogte - viewport()->height()));
        }
    }

    void dataChanged(const QModelIndex& van, const QModelIndex& tot, const QList<int>& rollen) override {
        QListView::dataChanged(van, tot, rollen);
        // A row's height follows its title, codes and tick.
        scheduleDelayedItemsLayout();
    }

private:
    QString id(const QModelIndex& index) const {
        const auto& rijen = m_lijst.m_rijen->rijen();
        // An invalid index, or one past the rows, gives an empty id.
        return index.isValid() && index.row() < rijen.size() ? rijen.at(index.row()).id() : QString();
    }

    std::optional<Itemrij::Knop> knopOp(const QModelIndex& index, QPoint plek) const {
        if (!index.isValid())
            return std::nullopt;
        const ItemrijModel& rij = m_lijst.m_rijen->rijen().at(index.row());
        const QRect vak = visualRect(index);
        for (const auto& [soort, aan] :
             {std::pair{Itemrij::Knop::omhoog, rij.kanOmhoog()},
              std::pair{Itemrij::Knop::omlaag, rij.kanOmlaag()}, std::pair{Itemrij::Knop::weg, true}})
            if (m_lijst.m_rij->knop(vak, index, soort).contains(plek))
                return aan ? std::optional(soort) : std::nullopt;
        return std::nullopt;
    }

    void toonErboven(const QModelIndex& index, std::optional<Itemrij::Knop> knop, bool ingedrukt) {
        // Read before it is replaced: the row left behind has to be repainted as well as the new
        // one.
        const int was = m_lijst.m_rij->erboven();
        m_lijst.m_rij->zetErboven(index.isValid() ? index.row() : -1, knop, ingedrukt);
        viewport()->setCursor(knop ? Qt::PointingHandCursor : Qt::ArrowCursor);
        for (const int rij : {was, index.isValid() ? index.row() : -1})
            if (rij >= 0 && model() && rij < model()->rowCount())
                viewport()->update(visualRect(model()->index(rij, 0)));
    }

    // Where dragged items would land: before the row under the pointer, or at the end over the end zone.
    std::optional<QString> doelVan(QPoint plek) const {
        if (const QModelIndex index = indexAt(plek); index.isValid())
            return id(index);
        if (eindzone().contains(plek))
            return ItemlijstModel::einde;
        return std::nullopt;
    }

    void richtOp(const std::optional<QString>& doel) {
        // A drag sends many moves over the same row; the model hears just the changes. The old
        // target is switched off before the new one is switched on.
        if (doel == m_gericht)
            return;
        if (m_gericht)
            m_lijst.m_model->richtOp(*m_gericht, false);
        m_gericht = doel;
        if (doel)
            m_lijst.m_model->richtOp(*doel, true);
    }

    // Resting on a goal code opens the whole goal after a moment; leaving it closes it at once.
    void volgCode(const QModelIndex& index, QPoint plek) {
        std::optional<std::pair<QRect, Onderwijsdoel>> code;
        if (index.isValid())
            for (const auto& kandidaat : m_lijst.m_rij->codes(visualRect(index), index))
                if (kandidaat.first.contains(plek))
                    code = kandidaat;
        // Still on the same code: the timer runs on and an open balloon stays. The rectangle is
        // compared too, because one goal can be linked to several items and show in several rows.
        if (code && m_code && code->second.id == m_code->second.id && code->first == m_code->first)
            return;
        sluitCode();
        m_code = code;
        if (code)
            m_wacht.start();
    }

    void openCode() {
        // The wait may end after the view was hidden, and one balloon at a time is enough.
        if (!m_code || m_ballon || !isVisible())
            return;
        m_ballon = Doelcode::toonBallon(
            m_code->second, this,
            QRect(viewport()->mapToGlobal(m_code->first.topLeft()), m_code->first.size()));
    }

    void sluitCode() {
        m_wacht.stop();
        m_code.reset();
        // Deleted at once rather than later. The pointer then becomes null by itself, and with no
        // balloon open the delete does nothing.
        delete m_ballon.data();
    }

    Itemlijst& m_lijst;
    // Where the left button went down on a row; empty when no press is pending or a drag has taken
    // it over.
    std::optional<QPoint> m_neer;
    QString m_drukid;
    std::optional<Itemrij::Knop> m_drukknop;
    // The target last reported to the model: a row's id or `einde`. Kept to switch that one off
    // when the pointer moves on.
    std::optional<QString> m_gericht;
    // The code under the pointer with its rectangle in the viewport, set as soon as the wait
    // starts and so before a balloon shows.
    std::optional<std::pair<QRect, Onderwijsdoel>> m_code;
    QTimer m_wacht;
    // Watches the balloon, so it reads null once the balloon has been deleted from elsewhere.
    QPointer<QWidget> m_ballon;
};

Itemlijst::Itemlijst(ItemkolomModel& kolom, const Doelenbron* doelen, QWidget* ouder)
    : QWidget(ouder)
    , m_kolom(kolom)
    , m_model(new ItemlijstModel(kolom, doelen, this))
    , m_rijen(new Itemrijen(*m_model, this))
    , m_balk(new QWidget)
    , m_balklaag(new QHBoxLayout(m_balk))
    , m_weergave(new Weergave(*this))
    , m_klaar(new QShortcut(QKeySequence(Qt::Key_Return), this)) {
    setObjectName(u"itemlijst"_s);
    // How a drag is run once `sleep` has prepared it. `exec` returns when the drag is over, with
    // events handled in the meantime.
    begin = [](QDrag* drag) { drag->exec(Qt::MoveAction); };
    auto* stapel = new QVBoxLayout(this);
    stapel->setContentsMargins(0, 12, 0, 0);
    stapel->setSpacing(10);
    m_balk->setObjectName(u"itembalk"_s);
    m_balklaag->setContentsMargins(20, 0, 20, 0);
    m_balklaag->setSpacing(8);
    stapel->addWidget(m_balk);

    m_rij = new Itemrij(*m_model, m_weergave);
    m_weergave->setModel(m_rijen);
    m_weergave->setItemDelegate(m_rij);
    stapel->addWidget(m_weergave, 1);

    m_leeg = new QWidget;
    m_leeg->setObjectName(u"iteminhoud"_s);
    auto* leeg = new QVBoxLayout(m_leeg);
    leeg->setContentsMargins(20, 0, 20, 20);
    leeg->setSpacing(10);
    m_leegtekst = tekstlabel(m_model->leegtekst(), Letters::callout(), Palet::secundair(), true);
    m_leegtekst->setObjectName(u"leegtekst"_s);
    leeg->addWidget(m_leegtekst);
    Pilknop* sjabloon = balkknop(ItemlijstModel::sjabloonTekst, {}, {}, u"sjabloonOvernemen"_s);
    connect(sjabloon, &QAbstractButton::clicked, m_model, &ItemlijstModel::neemSjabloonOver);
    leeg->addWidget(sjabloon, 0, Qt::AlignLeft);
    m_sjabloon = sjabloon;
    leeg->addStretch(1);
    stapel->addWidget(m_leeg, 1);

    // Return works with the focus anywhere inside this widget. `werkBij` enables it just while
    // selecting, so that otherwise the key is left to the rows.
    m_klaar->setContext(Qt::WidgetWithChildrenShortcut);
    connect(m_klaar, &QShortcut::activated, m_model, &ItemlijstModel::klaar);
    connect(m_model, &ItemlijstModel::gewijzigd, this, &Itemlijst::werkBij);
    // The marker for the end is painted by the view itself, so a changed landing needs a repaint
    // of the viewport.
    connect(m_model, &ItemlijstModel::landingGewijzigd, m_weergave->viewport(),
            qOverload<>(&QWidget::update));
    connect(m_model, &ItemlijstModel::opAlfabetGewijzigd, this, &Itemlijst::toonAlfabetvraag);
    werkBij();
}

Itemlijst::~Itemlijst() = default;

QListView* Itemlijst::weergave() const {
    return m_weergave;
}

QRect Itemlijst::rijvak(const QString& id) const {
    const int rij = m_rijen->rij(id);
    // An id without a row gives an empty rectangle. The others are in viewport coordinates and
    // follow the scrolling.
    return rij < 0 ? QRect() : m_weergave->visualRect(m_rijen->index(rij));
}

QRect Itemlijst::knop(const QString& id, Itemrij::Knop soort) const {
    const int rij = m_rijen->rij(id);
    return rij < 0 ? QRect() : m_rij->knop(rijvak(id), m_rijen->index(rij), soort);
}

QRect Itemlijst::eindzone() const {
    return m_weergave->eindzone();
}

void Itemlijst::werkBij() {
    m_klaar->setEnabled(m_model->selecteert());
    bouwBalk();
    toonInhoud();
}

void Itemlijst::bouwBalk() {
    // `takeAt` hands over the layout item, which is deleted here. Its widget goes later, since the
    // click that led to this rebuild may come from that very button, and is hidden so that old and
    // new do not show together.
    while (QLayoutItem* oud = m_balklaag->takeAt(0)) {
        if (QWidget* w = oud->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete oud;
    }
    if (!m_model->selecteert()) {
        Pilknop* nieuw =
            balkknop(ItemlijstModel::nieuwItemTekst, u"plus"_s, {.sterkeRand = true}, u"nieuwItem"_s);
        connect(nieuw, &QAbstractButton::clicked, m_model, &ItemlijstModel::nieuwItem);
        m_balklaag->addWidget(nieuw);
        m_balklaag->addStretch(1);
        // Sorting and selecting are offered when the model says so; the button for a new item is
        // there either way.
        if (m_model->toontOrdenen()) {
            Pilknop* alfabet =
                balkknop(ItemlijstModel::alfabetTekst, u"arrow.up.arrow.down"_s, {}, u"opAlfabet"_s);
            alfabet->setToolTip(ItemlijstModel::alfabetTip);
            connect(alfabet, &QAbstractButton::clicked, m_model, &ItemlijstModel::vraagOpAlfabet);
            Pilknop* selecteer =
                balkknop(ItemlijstModel::selecteerTekst, u"checkmark.circle"_s, {}, u"selecteer"_s);
            selecteer->setToolTip(ItemlijstModel::selecteerTip);
            connect(selecteer, &QAbstractButton::clicked, m_model, &ItemlijstModel::beginSelecteren);
            m_balklaag->addWidget(alfabet);
            m_balklaag->addWidget(selecteer);
        }
        // What follows is the bar for selecting: the count, all or nothing, remove and done.
        return;
    }
    QLabel* stand = tekstlabel(m_model->selectietekst(), Letters::callout(QFont::Medium), Palet::primair());
    stand->setObjectName(u"selectietekst"_s);
    m_balklaag->addWidget(stand);
    m_balklaag->addStretch(1);
    Pilknop* alles =
        balkknop(m_model->allesOfNietsTekst(), m_model->allesOfNietsSymbool(), {}, u"allesOfNiets"_s);
    connect(alles, &QAbstractButton::clicked, m_model, &ItemlijstModel::selecteerAllesOfNiets);
    Pilknop* weg = balkknop(ItemlijstModel::haalWegTekst, u"trash"_s, {.rood = true}, u"haalSelectieWeg"_s);
    // The bar is rebuilt at each change of the model, so the state set here needs no updating of
    // its own.
    weg->setEnabled(m_model->kanSelectieWeghalen());
    connect(weg, &QAbstractButton::clicked, m_model, &ItemlijstModel::haalSelectieWeg);
    Pilknop* klaar = balkknop(ItemlijstModel::klaarTekst, u"checkmark"_s, {.sterkeRand = true}, u"klaar"_s);
    connect(klaar, &QAbstractButton::clicked, m_model, &ItemlijstModel::klaar);
    for (QWidget* knop :
         {static_cast<QWidget*>(alles), static_cast<QWidget*>(weg), static_cast<QWidget*>(klaar)})
        m_balklaag->addWidget(knop);
}

void Itemlijst::toonInhoud() {
    // The rows decide which of the two faces shows; exactly one is visible.
    const bool leeg = m_rijen->rowCount() == 0;
    m_leegtekst->setText(m_model->leegtekst());
    m_sjabloon->setVisible(m_model->biedtSjabloon());
    m_leeg->setVisible(leeg);
    m_weergave->setVisible(!leeg);
}

QMimeData* Itemlijst::sleepgegevens(const QString& id) const {
    auto* gegevens = new QMimeData;
    // Plain text, the one kind the view accepts in `dragEnterEvent`; `dropEvent` passes it to the
    // model as it is.
    gegevens->setText(m_model->sleepinhoud(id));
    return gegevens;
}

QPixmap Itemlijst::sleepbeeld(const QString& id) const {
    const QFont letters = Letters::callout(QFont::Medium);
    const QFontMetrics maten(letters);
    const QString tekst = maten.elidedText(ingekort(m_model->sleepvoorbeeld(id)), Qt::ElideRight, 360);
    // The text gets 10 left and right and 5 above and below. A text of 100 by 16 makes a plate of
    // 120 by 26, which takes 240 by 52 pixels on a screen with ratio 2. Elided at 360, the plate
    // is at most about 380 wide.
    const QSize maat(maten.horizontalAdvance(tekst) + 20, maten.height() + 10);
    const qreal verhouding = devicePixelRatioF();
    QPixmap beeld(maat * verhouding);
    // Set before painting starts, so that everything below is measured in the units of `maat` and
    // not in pixels.
    beeld.setDevicePixelRatio(verhouding);
    beeld.fill(Qt::transparent);
    QPainter schilder(&beeld);
    schilder.setRenderHint(QPainter::Antialiasing);
    QPainterPath plaat;
    plaat.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(maat)), 7, 7);
    schilder.fillPath(plaat, Palet::kaartvlak());
    schilder.setFont(letters);
    schilder.setPen(Palet::primair());
    schilder.drawText(QRect(QPoint(10, 5), maat - QSize(20, 10)), Qt::AlignCenter | Qt::TextSingleLine,
                      tekst);
    return beeld;
}

void Itemlijst::sleep(const QString& id) {
    // The row may have gone since the press, or the press was on none.
    if (m_rijen->rij(id) < 0)
        return;
    auto* sleep = new QDrag(m_weergave);
    sleep->setMimeData(sleepgegevens(id));
    const QPixmap beeld = sleepbeeld(id);
    sleep->setPixmap(beeld);
    // The pointer holds the plate near its left end, halfway its height. The height is taken
    // without the screen ratio: 13 for a plate of 26.
    sleep->setHotSpot(QPoint(20, int(beeld.deviceIndependentSize().height() / 2)));
    // The list can be destroyed while the drag runs; after `begin` no member may be touched
    // without asking this pointer.
    QPointer<Itemlijst> zelf(this);
    if (begin)
        begin(sleep);
    // A drag that ends outside every row leaves no marker behind.
    if (zelf)
        m_model->richtOp(m_model->landing().value_or(QString()), false);
}

void Itemlijst::toonAlfabetvraag() {
    // The signal also comes when the question is withdrawn, and a question already open is not put
    // twice.
    if (!m_model->opAlfabet() || m_vraag)
        return;
    m_vraag = Vraagvenster::maak(this, ItemlijstModel::alfabetVraag, ItemlijstModel::alfabetUitleg);
    m_vraag->setObjectName(u"opAlfabetVraag"_s);
    QPushButton* zet = Vraagvenster::knop(m_vraag, ItemlijstModel::alfabetKnop, QMessageBox::AcceptRole);
    Vraagvenster::knop(m_vraag, u"Annuleer"_s, QMessageBox::RejectRole);
    m_vraag->setDefaultButton(zet);
    QPointer<QMessageBox> vraag(m_vraag);
    connect(m_vraag, &QDialog::finished, this, [this, vraag, zet] {
        if (vraag)
            m_model->beantwoordOpAlfabet(vraag->clickedButton() == zet);
    });
    // Returns at once; the answer arrives through `finished`, which is why that is connected
    // first.
    m_vraag->open();
}
