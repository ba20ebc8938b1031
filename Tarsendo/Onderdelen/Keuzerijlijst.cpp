/*
 * Joins a `Keuzerijen` model and a `Keuzerijcel` delegate into one list driven by keys and mouse.
 * The current index and `m_deel` say where the keys are, `m_erboven` what the pointer is over and
 * `m_neer` where the button went down. After a change to these, `werkStandBij` copies them into
 * the delegate's state and repaints, so drawing follows from that state alone. Choices and ticks
 * leave as signals; the rows themselves change only through `zet`.
 */
#include "Tarsendo/Onderdelen/Keuzerijlijst.h"

#include "Tarsendo/Onderdelen/Keuzerijen.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

Keuzerijlijst::Keuzerijlijst(Soort soort, QWidget* ouder)
    : Toetsrijenlijst(ouder), m_rijen(new Keuzerijen(this)), m_cel(new Keuzerijcel(soort, this)) {
    setModel(m_rijen);
    setItemDelegate(m_cel);
    setMouseTracking(true);
    // The rows of choices and the lines are all as high; a table's follow their ticks.
    setUniformItemSizes(soort != Soort::tabel);
    // An insert or a removal changes the summed height; changed rows come in through `dataChanged`
    // instead.
    for (auto signaal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_rijen, signaal, this, [this] { pasHoogteAan(); });
    connect(m_rijen, &QAbstractItemModel::modelReset, this, [this] {
        // These are row numbers of the old list, which may mean other rows after a reset.
        m_erboven = m_neer = {-1, -1};
        werkStandBij();
        pasHoogteAan();
    });
}

void Keuzerijlijst::zet(QList<Keuzerij> rijen) {
    // Taken before the model changes, since after a reset only the id can find the row again.
    const QString huidig = huidige();
    m_rijen->zet(std::move(rijen));
    // A new start forgets the current row: the keys stay where they were.
    if (!currentIndex().isValid() && !huidig.isEmpty())
        if (const int plaats = m_rijen->plaatsVan(huidig); plaats >= 0)
            setCurrentIndex(m_rijen->index(plaats));
    werkStandBij();
}

void Keuzerijlijst::zetHoogstens(int hoogte) {
    m_hoogstens = hoogte;
    pasHoogteAan();
}

void Keuzerijlijst::zetMetVink(bool aan) {
    Keuzerijcel::Stand stand = m_cel->stand();
    stand.metVink = aan;
    m_cel->zetStand(stand);
    viewport()->update();
}

QString Keuzerijlijst::huidige() const {
    const QModelIndex index = currentIndex();
    return index.isValid() ? m_rijen->rij(index.row()).id : QString();
}

void Keuzerijlijst::zetHuidige(const QString& id) {
    if (m_rijen->rowCount() == 0)
        return;
    naarRij(std::max(0, m_rijen->plaatsVan(id)), false);
}

QRect Keuzerijlijst::deelvak(const QString& rijId, int deel) const {
    const int plaats = m_rijen->plaatsVan(rijId);
    if (plaats < 0)
        return {};
    return m_cel->deelvak(visualRect(m_rijen->index(plaats)), m_rijen->rij(plaats), plaats == 0, deel);
}

bool Keuzerijlijst::stuur(QKeyEvent* toets) {
    static constexpr int eigen[] = {Qt::Key_Up,       Qt::Key_Down,   Qt::Key_PageUp,
                                    Qt::Key_PageDown, Qt::Key_Return, Qt::Key_Enter};
    if (std::ranges::find(eigen, toets->key()) == std::end(eigen) || toets->modifiers() != Qt::NoModifier)
        return false;
    // Accepting the override makes Qt send the key on as an ordinary key press instead of firing a
    // shortcut. It must not act yet, or one key would move the row twice.
    if (toets->type() == QEvent::ShortcutOverride) {
        toets->accept();
        return true;
    }
    if (toets->type() != QEvent::KeyPress)
        return false;
    // Enter counts as handled even when no row is current; then nothing is chosen.
    if (toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter) {
        if (currentIndex().isValid())
            emit gekozen(huidige());
        return true;
    }
    if (m_rijen->rowCount() > 0)
        beweeg(toets->key(), std::max(0, currentIndex().row()),
               std::max(1, viewport()->height() / Keuzerijcel::keuzehoogte() - 1));
    return true;
}

void Keuzerijlijst::markeerToetsfocus(bool aan) {
    Keuzerijcel::Stand stand = m_cel->stand();
    stand.toetsring = aan;
    m_cel->zetStand(stand);
}

void Keuzerijlijst::openHuidige(const QModelIndex& index) {
    emit gekozen(QString(m_rijen->rij(index.row()).id));
}

// A table or a list of lines answers false for every key.
bool Keuzerijlijst::opent(int toets) const {
    return m_cel->soort() == Soort::keuzes && Toetsrijenlijst::opent(toets);
}

void Keuzerijlijst::focusInEvent(QFocusEvent* gebeurtenis) {
    Toetsrijenlijst::focusInEvent(gebeurtenis);
    if (!currentIndex().isValid() && m_rijen->rowCount() > 0)
        naarRij(0, false);
    werkStandBij();
}

void Keuzerijlijst::keyPressEvent(QKeyEvent* gebeurtenis) {
    // The keypad flag is masked out, so a key from the number pad counts as unmodified.
    if (gebeurtenis->modifiers() & ~Qt::KeypadModifier) {
        Toetsrijenlijst::keyPressEvent(gebeurtenis);
        return;
    }
    const int aantal = m_rijen->rowCount();
    const int rij = currentIndex().isValid() ? currentIndex().row() : 0;
    // A page is one row less than fits, so that a row stays in sight as a hold: 300 high with rows
    // of 30 gives 9. The inner `max` guards the division, as the row's hint is -1 in an empty
    // list; the outer one makes a page at least one row.
    const int bladzijde = std::max(1, viewport()->height() / std::max(1, sizeHintForRow(rij)) - 1);
    switch (gebeurtenis->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        break;
    case Qt::Key_Space:
        if (m_cel->soort() != Soort::keuzes && currentIndex().isValid()) {
            zetToetsfocus(true);
            doe(rij, m_deel);
            return;
        }
        Toetsrijenlijst::keyPressEvent(gebeurtenis);
        return;
    default:
        Toetsrijenlijst::keyPressEvent(gebeurtenis);
        return;
    }
    zetToetsfocus(true);
    if (aantal > 0)
        beweeg(gebeurtenis->key(), rij, bladzijde);
}

// `rij` matters only to the page keys, since `stap` reads the current index itself. With 10 rows,
// a page of 4 down from row 7 stops at row 9.
void Keuzerijlijst::beweeg(int toets, int rij, int bladzijde) {
    const int laatste = m_rijen->rowCount() - 1;
    switch (toets) {
    case Qt::Key_Up:
        stap(-1);
        break;
    case Qt::Key_Down:
        stap(1);
        break;
    case Qt::Key_PageUp:
        naarRij(std::max(0, rij - bladzijde), false);
        break;
    case Qt::Key_PageDown:
        naarRij(std::min(laatste, rij + bladzijde), false);
        break;
    case Qt::Key_Home:
        naarRij(0, false);
        break;
    case Qt::Key_End:
        naarRij(laatste, true);
        break;
    default:
        break;
    }
}

// In a table, a row 2 with two ticks and a button has parts 0, 1 and 2: Down passes them in turn
// and then goes to row 3, part 0, and Up from there lands on row 2, part 2. In a list of choices
// each step is a whole row.
void Keuzerijlijst::stap(int richting) {
    const int aantal = m_rijen->rowCount();
    if (aantal == 0)
        return;
    if (!currentIndex().isValid()) {
        naarRij(0, false);
        return;
    }
    const int rij = currentIndex().row();
    const int delen = Keuzerijcel::aantalDelen(m_rijen->rij(rij));
    if (m_cel->soort() != Soort::keuzes && richting > 0 && m_deel + 1 < delen) {
        ++m_deel;
        werkStandBij();
        return;
    }
    if (m_cel->soort() != Soort::keuzes && richting < 0 && m_deel > 0) {
        --m_deel;
        werkStandBij();
        return;
    }
    // Without `rij > 0`, Up on the first part of the first row would jump to that row's last part.
    naarRij(std::clamp(rij + richting, 0, aantal - 1), richting < 0 && rij > 0);
}

void Keuzerijlijst::naarRij(int rij, bool laatsteDeel) {
    if (rij < 0 || rij >= m_rijen->rowCount())
        return;
    const int delen = Keuzerijcel::aantalDelen(m_rijen->rij(rij));
    // Set before the current index, because `setCurrentIndex` runs `currentChanged`, which clamps
    // this part and hands it to the delegate.
    m_deel = delen == 0 ? -1 : laatsteDeel ? delen - 1 : 0;
    const QModelIndex index = m_rijen->index(rij);
    setCurrentIndex(index);
    scrollTo(index);
    // Needed for a move within the same row: the current index then stays equal and
    // `currentChanged` does not run.
    werkStandBij();
}

// Parts below the number of ticks are ticks and the next is the button: with two ticks, 0 and 1
// are boxes and 2 is the button. The tick is not flipped here; the signal carries the wanted
// state, and the row shows it once `zet` brings it. A row without parts comes in with -1 and does
// nothing.
void Keuzerijlijst::doe(int rij, int deel) {
    if (rij < 0 || rij >= m_rijen->rowCount() || deel < 0)
        return;
    // The signals carry copies: a slot that gives the list new rows frees these rows' texts.
    const Keuzerij& r = m_rijen->rij(rij);
    if (deel < r.vinkjes.size()) {
        const Keuzerij::Vinkje& vinkje = r.vinkjes.at(deel);
        emit omgezet(QString(r.id), QString(vinkje.id), !vinkje.aan);
    } else if (!r.knop.isEmpty()) {
        emit knopGeklikt(QString(r.id));
    }
}

// Gives the row and the part; on a row but beside its parts only the second is -1.
std::pair<int, int> Keuzerijlijst::onder(const QPoint& plek) const {
    const QModelIndex index = indexAt(plek);
    if (!index.isValid())
        return {-1, -1};
    return {index.row(), m_cel->deelOp(visualRect(index), m_rijen->rij(index.row()), index.row() == 0, plek)};
}

void Keuzerijlijst::zetErboven(int rij, int deel) {
    // Keeps the list from repainting at every small move within one part.
    if (m_erboven == std::pair(rij, deel))
        return;
    m_erboven = {rij, deel};
    werkStandBij();
}

void Keuzerijlijst::mousePressEvent(QMouseEvent* gebeurtenis) {
    if (gebeurtenis->button() != Qt::LeftButton) {
        gebeurtenis->ignore();
        return;
    }
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    zetToetsfocus(false);
    // Only remembered here; the action waits for the release, so sliding off cancels it.
    m_neer = onder(gebeurtenis->position().toPoint());
    // The keys go on from what was clicked.
    if (m_neer.first >= 0 && (m_cel->soort() == Soort::keuzes || m_neer.second >= 0)) {
        m_deel = m_neer.second;
        setCurrentIndex(m_rijen->index(m_neer.first));
        // A click in the row that was already current does not run `currentChanged`, so the part
        // is clamped here: -1 becomes 0 in a row that has parts.
        houdDeelBij();
    }
    werkStandBij();
}

void Keuzerijlijst::mouseMoveEvent(QMouseEvent* gebeurtenis) {
    const std::pair<int, int> plek = onder(gebeurtenis->position().toPoint());
    // The pointer lights the choice under it, as the keys do.
    if (m_cel->soort() == Soort::keuzes && plek.first >= 0 && plek.first != currentIndex().row())
        setCurrentIndex(m_rijen->index(plek.first));
    zetErboven(plek.first, plek.second);
}

void Keuzerijlijst::mouseReleaseEvent(QMouseEvent* gebeurtenis) {
    if (gebeurtenis->button() != Qt::LeftButton) {
        gebeurtenis->ignore();
        return;
    }
    // Cleared before the state is updated, so the pressed look goes even when nothing is done, and
    // before any signal, whose slot may replace the rows.
    const std::pair<int, int> neer = std::exchange(m_neer, {-1, -1});
    const std::pair<int, int> los = onder(gebeurtenis->position().toPoint());
    werkStandBij();
    // Row and part must both match: pressed on part 1 and let go on part 0 of the same row does
    // nothing. As `los` was just looked up, a match also means the row exists.
    if (neer.first < 0 || neer != los)
        return;
    if (m_cel->soort() == Soort::keuzes)
        emit gekozen(QString(m_rijen->rij(neer.first).id));
    else
        doe(neer.first, neer.second);
}

void Keuzerijlijst::mouseDoubleClickEvent(QMouseEvent* gebeurtenis) {
    // A quick second click is a click of its own: it ticks the box back.
    mousePressEvent(gebeurtenis);
}

void Keuzerijlijst::leaveEvent(QEvent* gebeurtenis) {
    Toetsrijenlijst::leaveEvent(gebeurtenis);
    zetErboven(-1, -1);
}

void Keuzerijlijst::currentChanged(const QModelIndex& huidig, const QModelIndex& vorig) {
    Toetsrijenlijst::currentChanged(huidig, vorig);
    houdDeelBij();
    werkStandBij();
}

void Keuzerijlijst::houdDeelBij() {
    // On a part of the current row whatever moved it; on none of a row without parts.
    const int delen =
        currentIndex().isValid() ? Keuzerijcel::aantalDelen(m_rijen->rij(currentIndex().row())) : 0;
    // Coming with part 2 into a row of two parts gives 1; coming from a row without parts gives 0.
    m_deel = delen == 0 ? -1 : std::clamp(m_deel, 0, delen - 1);
}

void Keuzerijlijst::dataChanged(const QModelIndex& van, const QModelIndex& tot, const QList<int>& rollen) {
    Toetsrijenlijst::dataChanged(van, tot, rollen);
    // A tick that only flips does not bring this role, and so costs no new layout.
    if (rollen.contains(Keuzerijen::hoogteRol)) {
        scheduleDelayedItemsLayout();
        pasHoogteAan();
    }
    // The changed row may be the current one and have fewer parts than before.
    houdDeelBij();
    werkStandBij();
}

void Keuzerijlijst::werkStandBij() {
    // Starts from the delegate's own state, so that the focus ring and the check-mark column,
    // which are set elsewhere, are kept.
    Keuzerijcel::Stand stand = m_cel->stand();
    stand.rij = currentIndex().isValid() ? currentIndex().row() : -1;
    stand.deel = m_deel;
    stand.erbovenRij = m_erboven.first;
    stand.erbovenDeel = m_erboven.second;
    // The pressed look goes when the pointer slides off the part and returns when it comes back.
    stand.ingedrukt = m_neer.first >= 0 && m_neer == m_erboven;
    m_cel->zetStand(stand);
    viewport()->update();
}

void Keuzerijlijst::pasHoogteAan() {
    if (m_hoogstens <= 0)
        return;
    // Summed only as far as the most it may be: a long list is as high as that.
    int hoogte = 2 * frameWidth();
    for (int rij = 0; rij < m_rijen->rowCount() && hoogte < m_hoogstens; ++rij)
        hoogte += m_cel->sizeHint(QStyleOptionViewItem(), m_rijen->index(rij)).height();
    // With at most 300, a frame of 1 and rows of 40, three rows give 122; with twenty the sum
    // stops at 322 and the height is 300.
    setFixedHeight(std::min(m_hoogstens, hoogte));
}
