#include "Tarsendo/Onderdelen/Zoekkeuzelijst.h"

#include "Kern/Basis/Zoekvorm.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Keuzeregelbeeld.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Schermruimte.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QAbstractListModel>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int waardeRol = Qt::UserRole;
constexpr int gekozenRol = Qt::UserRole + 1;
constexpr qreal tussenruimte = 6;

// The choices the search finds, the chosen one marked.
class Treffers : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void zet(QList<Keuze> rijen, QVariant selectie) {
        beginResetModel();
        m_rijen = std::move(rijen);
        m_selectie = std::move(selectie);
        endResetModel();
    }
    const QList<Keuze>& rijen() const { return m_rijen; }

    int rowCount(const QModelIndex& ouder = {}) const override {
        return ouder.isValid() ? 0 : m_rijen.size();
    }
    QVariant data(const QModelIndex& index, int rol) const override {
        if (!index.isValid() || index.row() >= m_rijen.size())
            return {};
        const Keuze& keuze = m_rijen.at(index.row());
        switch (rol) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return ingekort(keuze.naam);
        case waardeRol:
            return keuze.waarde;
        case gekozenRol:
            return m_selectie.isValid() && keuze.waarde == m_selectie;
        default:
            return {};
        }
    }

private:
    QList<Keuze> m_rijen;
    QVariant m_selectie;
};

// One row as a row of a choice list draws it: lit where the keys or the pointer are, the chosen one
// ticked; the tick keeps its room on every row when a choice is ticked, so that the names line up.
class Regelteken : public QStyledItemDelegate {
public:
    Regelteken(bool metVink, QObject* ouder) : QStyledItemDelegate(ouder), m_metVink(metVink) {}

    static int hoogte() {
        return int(std::ceil(QFontMetricsF(Letters::body()).height() + 2 * Keuzeregelbeeld::hoogteruimte)) +
               2;
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, hoogte()}; }

    void paint(QPainter* schilder, const QStyleOptionViewItem& optie,
               const QModelIndex& index) const override {
        const bool licht = optie.state.testFlag(QStyle::State_Selected);
        const QString naam = index.data(Qt::DisplayRole).toString();
        const bool gekozen = index.data(gekozenRol).toBool();
        Keuzeregelbeeld::teken(*schilder, QRectF(optie.rect).adjusted(0, 1, 0, -1), licht, false,
                               [&](QPainter& p, const QRectF& vak, const QColor& inkt) {
                                   const QFont letters = Letters::body();
                                   const QFontMetricsF maten(letters);
                                   qreal x = vak.left();
                                   if (m_metVink) {
                                       const qreal s = maten.height() * 0.95;
                                       if (gekozen)
                                           Iconen::teken(p, QRectF(x, vak.center().y() - s / 2, s, s),
                                                         u"checkmark"_s, inkt);
                                       x += s + tussenruimte;
                                   }
                                   p.setFont(letters);
                                   p.setPen(inkt);
                                   p.drawText(QRectF(x, vak.top(), vak.right() - x, vak.height()),
                                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                                              maten.elidedText(naam, Qt::ElideRight, vak.right() - x));
                               });
    }

private:
    bool m_metVink;
};

} // namespace

Zoekkeuzelijst::Zoekkeuzelijst(QList<Keuze> keuzes, QVariant selectie, const QString& prompt,
                               const QString& leeg, Kies kies, QWidget* ouder)
    : QFrame(ouder, Qt::Popup)
    , m_keuzes(std::move(keuzes))
    , m_selectie(std::move(selectie))
    , m_kies(std::move(kies))
    , m_model(new Treffers(this)) {
    setObjectName(u"zoekkeuzelijst"_s);
    setFrameShape(QFrame::StyledPanel);
    setFixedWidth(breedte);
    // A click on the button while the popover is open only closes it.
    setAttribute(Qt::WA_NoMouseReplay);
    Palet::legPapier(this);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(8, 8, 8, 8);
    kolom->setSpacing(6);
    m_zoek = new Zoekpil(prompt, false, true);
    m_zoek->setObjectName(u"zoek"_s);
    kolom->addWidget(m_zoek);

    m_lijst = new QListView;
    m_lijst->setObjectName(u"rol"_s);
    m_lijst->setFrameShape(QFrame::NoFrame);
    m_lijst->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lijst->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_lijst->setUniformItemSizes(true);
    m_lijst->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lijst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The keys stay in the search; the list follows them.
    m_lijst->setFocusPolicy(Qt::NoFocus);
    m_lijst->setMouseTracking(true);
    m_lijst->setModel(m_model);
    const bool metVink = m_selectie.isValid() && naamVan(m_keuzes, m_selectie).has_value();
    m_lijst->setItemDelegate(new Regelteken(metVink, m_lijst));
    Palet::legPapier(m_lijst->viewport());
    kolom->addWidget(m_lijst);
    m_leeg = tekstlabel(leeg, Letters::body(), Palet::secundair());
    m_leeg->setObjectName(u"niemand"_s);
    m_leeg->setContentsMargins(10, 5, 10, 5);
    kolom->addWidget(m_leeg);

    m_zoek->veld()->installEventFilter(this);
    connect(m_zoek, &Zoekpil::tekstGewijzigd, this, &Zoekkeuzelijst::vul);
    // The pointer lights the row under it, as the keys do.
    connect(m_lijst, &QAbstractItemView::entered, m_lijst,
            [this](const QModelIndex& index) { m_lijst->setCurrentIndex(index); });
    connect(m_lijst, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { this->kies(index.data(waardeRol)); });
    vul();
}

Zoekkeuzelijst* Zoekkeuzelijst::toon(QList<Keuze> keuzes, QVariant selectie, const QString& prompt,
                                     const QString& leeg, Kies kies, QWidget* knop) {
    auto* lijst =
        new Zoekkeuzelijst(std::move(keuzes), std::move(selectie), prompt, leeg, std::move(kies), knop);
    lijst->setAttribute(Qt::WA_DeleteOnClose);
    lijst->adjustSize();
    Schermruimte::plaatsBij(lijst, QRect(knop->mapToGlobal(QPoint(0, knop->height() + 4)), lijst->size()),
                            knop);
    lijst->show();
    lijst->m_zoek->veld()->setFocus();
    lijst->m_lijst->scrollTo(lijst->m_lijst->currentIndex(), QAbstractItemView::PositionAtCenter);
    return lijst;
}

bool Zoekkeuzelijst::vindt(const QString& naam, const QString& zoek) {
    // Folded as every search of names is, so "zoe" finds "Zoë".
    const QString gezocht = zoekvorm(zoek);
    return gezocht.isEmpty() || zoekvorm(naam).contains(gezocht);
}

QStringList Zoekkeuzelijst::namen() const {
    QStringList uit;
    for (const Keuze& keuze : static_cast<const Treffers*>(m_model)->rijen())
        uit.append(keuze.naam);
    return uit;
}

QVariant Zoekkeuzelijst::huidige() const {
    return m_lijst->currentIndex().data(waardeRol);
}

QModelIndex Zoekkeuzelijst::indexVan(const QVariant& waarde) const {
    if (!waarde.isValid())
        return {};
    const QList<Keuze>& rijen = static_cast<const Treffers*>(m_model)->rijen();
    for (qsizetype i = 0; i < rijen.size(); ++i)
        if (rijen.at(i).waarde == waarde)
            return m_model->index(int(i));
    return {};
}

void Zoekkeuzelijst::kies(const QVariant& waarde) {
    const Kies kies = m_kies;
    close();
    if (kies)
        kies(waarde);
}

bool Zoekkeuzelijst::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (object != m_zoek->veld() ||
        (gebeurtenis->type() != QEvent::KeyPress && gebeurtenis->type() != QEvent::ShortcutOverride))
        return QFrame::eventFilter(object, gebeurtenis);
    auto* toets = static_cast<QKeyEvent*>(gebeurtenis);
    // The keys of the list are the list's: a shortcut of the sheet under it (Return for its default
    // button, whose context takes in this popover as one of its children) does not take them.
    if (gebeurtenis->type() == QEvent::ShortcutOverride) {
        static constexpr int eigen[] = {Qt::Key_Up,     Qt::Key_Down,  Qt::Key_PageUp, Qt::Key_PageDown,
                                        Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape};
        if (std::ranges::find(eigen, toets->key()) != std::end(eigen) && toets->modifiers() == Qt::NoModifier)
            toets->accept();
        return QFrame::eventFilter(object, gebeurtenis);
    }
    const int bladzijde = std::max(1, m_lijst->viewport()->height() / Regelteken::hoogte() - 1);
    switch (toets->key()) {
    case Qt::Key_Up:
        stap(-1);
        return true;
    case Qt::Key_Down:
        stap(1);
        return true;
    case Qt::Key_PageUp:
        stap(-bladzijde);
        return true;
    case Qt::Key_PageDown:
        stap(bladzijde);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (const QVariant waarde = huidige(); waarde.isValid())
            kies(waarde);
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return QFrame::eventFilter(object, gebeurtenis);
    }
}

void Zoekkeuzelijst::stap(int rijen) {
    const int aantal = m_model->rowCount();
    if (aantal == 0)
        return;
    const int huidig = m_lijst->currentIndex().isValid() ? m_lijst->currentIndex().row() : 0;
    m_lijst->setCurrentIndex(m_model->index(std::clamp(huidig + rijen, 0, aantal - 1)));
}

void Zoekkeuzelijst::vul() {
    const QString zoek = m_zoek->tekst();
    QList<Keuze> gevonden;
    for (const Keuze& keuze : std::as_const(m_keuzes))
        if (vindt(keuze.naam, zoek))
            gevonden.append(keuze);
    auto* treffers = static_cast<Treffers*>(m_model);
    treffers->zet(std::move(gevonden), m_selectie);
    const QList<Keuze>& rijen = treffers->rijen();
    // On the chosen one while it is found, else on the first: Enter takes what she sees lit.
    const QModelIndex gekozen = indexVan(m_selectie);
    if (!rijen.isEmpty())
        m_lijst->setCurrentIndex(gekozen.isValid() ? gekozen : m_model->index(0));
    m_lijst->setVisible(!rijen.isEmpty());
    m_leeg->setVisible(rijen.isEmpty());
    // No higher than its rows need, and at most 360.
    m_lijst->setFixedHeight(int(std::min<qsizetype>(hoogstens, rijen.size() * Regelteken::hoogte())));
    const QRect voor = geometry();
    adjustSize();
    // Placed over its button for want of room below, it keeps its foot by the button as it shrinks.
    if (isVisible() && parentWidget() && voor.bottom() < Schermruimte::globaal(parentWidget()).top())
        move(voor.left(), voor.bottom() + 1 - height());
}
