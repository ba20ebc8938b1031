/*
 * Lays out an avatar, a spacer for two lines of text and a series of marks, and paints the text
 * itself in the place the layout gives the spacer. Painting and tooltips share the same rectangles
 * and the same cut-off strings, so they agree on what is visible. The full text widths are
 * measured on demand, with -1 for not measured. Whatever changes the letters must reset the width
 * concerned and call meetTekst(), or the layout keeps the old size.
 */
#include "Tarsendo/Lessen/DagRij.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Gemaildvinkje.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/LeerlingAvatar.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>
#include <QToolTip>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

constexpr int regelruimte = 1;

// The room of the two lines: a spacer counts as empty, and a layout leaves out the spacing beside it.
class Tekstruimte : public QSpacerItem {
public:
    using QSpacerItem::QSpacerItem;
    bool isEmpty() const override { return false; }
};

QLabel* teken(const QString& naam, QStringView symbool, const QColor& kleur, const QString& hulp) {
    auto* label = new QLabel;
    label->setObjectName(naam);
    const qreal verhouding = label->devicePixelRatioF();
    QPixmap beeld = Iconen::beeld(symbool, kleur, 12, verhouding);
    // Tells the label that the picture is drawn at the screen's density. Without it, a picture
    // made for a 2x screen would count as twice as large and not fit the 12 by 12 label.
    beeld.setDevicePixelRatio(verhouding);
    label->setPixmap(beeld);
    label->setFixedSize(12, 12);
    label->setToolTip(platteTip(hulp));
    return label;
}

std::optional<Leerling> leerlingVan(const Administratie& administratie, const Daglijstmodel::Rij& rij) {
    // A row without a pupil id gives an empty optional, which the avatar receives as it is.
    return rij.leerlingId ? administratie.leerlingMetId(*rij.leerlingId) : std::nullopt;
}

} // namespace

Afkaplabel* DagRij::regel(const QString& tekst, const QFont& letters, const QColor& kleur) {
    Afkaplabel* label = afkaplabel({}, letters, kleur);
    zetTekst(label, tekst);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return label;
}

// The avatar is made without a parent; adding it to the layout in bouw() hands it to this row.
DagRij::DagRij(Administratie& administratie, const Daglijstmodel::Rij& rij, bool gekozen,
               const Kalender& kalender, QWidget* ouder)
    : DagRij(new LeerlingAvatar(&administratie, leerlingVan(administratie, rij), 28, gekozen), rij, gekozen,
             kalender, ouder) {}

DagRij::DagRij(QWidget* avatar, const Daglijstmodel::Rij& rij, bool gekozen, const Kalender& kalender,
               QWidget* ouder)
    : QWidget(ouder)
    , m_rij(rij)
    , m_gekozen(gekozen)
    , m_avatar(avatar)
    , m_naam(ingekort(rij.naam))
    , m_onderschrift(ingekort(rij.onderschrift)) {
    setObjectName(u"dagrij"_s);
    bouw(kalender);
}

void DagRij::bouw(const Kalender& kalender) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* lijn = new QHBoxLayout(this);
    lijn->setContentsMargins(0, 0, 0, 0);
    lijn->setSpacing(9);
    m_avatar->setObjectName(u"avatar"_s);
    lijn->addWidget(m_avatar, 0, Qt::AlignVCenter);

    // The name gives way first; the marks keep their width.
    const QSize tekst = tekstmaat();
    // The layout takes ownership of the spacer. The pointer is kept because the text rectangles
    // are read from its geometry.
    m_tekstvak = new Tekstruimte(tekst.width(), tekst.height(), QSizePolicy::Preferred, QSizePolicy::Fixed);
    lijn->addItem(m_tekstvak);
    // Item 1 is the spacer, right after the avatar, so spare width goes to the text and pushes the
    // marks to the trailing edge.
    lijn->setStretch(1, 1);

    // The order of adding is the order on screen. tekens() lists the same object names in the same
    // order, so a new mark has to be added in both places.
    QList<QWidget*> tekens;
    if (m_rij.verjaardag)
        tekens.append(teken(u"jarig"_s, u"birthday.cake", Palet::systeemaccent(), *m_rij.verjaardag));
    if (m_rij.opname)
        tekens.append(teken(u"opname"_s, u"mic", Palet::tertiair(), u"Er is een opname"_s));
    if (m_rij.afgelast) {
        auto* afgelast = new Afgelastteken(*m_rij.afgelast);
        afgelast->setObjectName(u"afgelast"_s);
        tekens.append(afgelast);
    }
    if (m_rij.mails) {
        auto* gemaild = new Gemaildvinkje(*m_rij.mails, 12, true, kalender);
        gemaild->setObjectName(u"gemaild"_s);
        gemaild->zetWachtreden(m_rij.wachtreden);
        tekens.append(gemaild);
    }
    // Without marks no inner row is made, and the text runs to the edge.
    if (tekens.isEmpty())
        return;
    auto* rij = new QHBoxLayout;
    rij->setSpacing(5);
    for (QWidget* teken : std::as_const(tekens))
        rij->addWidget(teken);
    lijn->addLayout(rij);
}

QFont DagRij::naamletters(bool gekozen) {
    return Letters::body(gekozen ? QFont::DemiBold : QFont::Medium);
}

int DagRij::naamhoogte() const {
    return QFontMetrics(naamletters(m_gekozen)).height();
}

// Fills the cached widths when they are missing, even though it is const. With widths of 80.3 and
// 95.6 it asks for 96: rounding up keeps the longest line from being cut at its own preferred
// width. Line heights of 17 and 14 give 17 + 1 + 14 = 32.
QSize DagRij::tekstmaat() const {
    if (m_naambreedte < 0)
        m_naambreedte = QFontMetricsF(naamletters(m_gekozen)).horizontalAdvance(eenRegel(m_naam));
    if (m_onderschriftbreedte < 0)
        m_onderschriftbreedte = QFontMetricsF(Letters::caption()).horizontalAdvance(eenRegel(m_onderschrift));
    return {qCeil(std::max(m_naambreedte, m_onderschriftbreedte)),
            naamhoogte() + regelruimte + QFontMetrics(Letters::caption()).height()};
}

QRect DagRij::naamvak() const {
    const QRect vak = m_tekstvak->geometry();
    // Centres the two lines as one block: in a box 40 high, text of 32 starts 4 lower. In a box
    // that is too low the text starts at the top instead of above it.
    const int boven = vak.top() + std::max(0, (vak.height() - tekstmaat().height()) / 2);
    return {vak.left(), boven, vak.width(), naamhoogte()};
}

QRect DagRij::onderschriftvak() const {
    const QRect naam = naamvak();
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1. A name at 4 with
    // height 17 has its bottom at 20, so the subtitle starts at 22, one pixel of space below it.
    return {naam.left(), naam.bottom() + 1 + regelruimte, naam.width(),
            QFontMetrics(Letters::caption()).height()};
}

QString DagRij::getoondeNaam() const {
    // Called for its side effect: it makes sure the width passed on below is a measured one and
    // not -1.
    tekstmaat();
    return afgekapt(eenRegel(m_naam), naamletters(m_gekozen), m_naambreedte, naamvak().width());
}

QString DagRij::getoondOnderschrift() const {
    tekstmaat();
    return afgekapt(eenRegel(m_onderschrift), Letters::caption(), m_onderschriftbreedte,
                    onderschriftvak().width());
}

void DagRij::avatarGekozen(bool gekozen) {
    // An avatar of another type is left alone; a subclass that brings one can override this to
    // show the choice.
    if (auto* beeld = qobject_cast<Avatar*>(m_avatar))
        beeld->zetGekozen(gekozen);
}

void DagRij::zetGekozen(bool gekozen) {
    if (gekozen == m_gekozen)
        return;
    // Must be set before meetTekst(), which picks the weight of the name by it. The subtitle has
    // the same letters either way and keeps its measured width.
    m_gekozen = gekozen;
    avatarGekozen(gekozen);
    // The name's letters change with the choice, and so its width.
    m_naambreedte = -1;
    meetTekst();
    update();
}

void DagRij::meetTekst() {
    const QSize tekst = tekstmaat();
    // Changing a spacer does not notify its layout, so the layout is invalidated by hand.
    // updateGeometry() then tells the layout around this row that its size hint may differ.
    m_tekstvak->changeSize(tekst.width(), tekst.height(), QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout()->invalidate();
    updateGeometry();
}

QStringList DagRij::tekens() const {
    QStringList uit;
    // Marks are found by object name, and one that has hidden itself is left out. isHidden() is
    // used because isVisible() would also be false for marks in a row that is not on screen yet.
    for (const QString& naam : {u"jarig"_s, u"opname"_s, u"afgelast"_s, u"gemaild"_s})
        if (QWidget* w = findChild<QWidget*>(naam); w && !w->isHidden())
            uit.append(naam);
    return uit;
}

bool DagRij::event(QEvent* gebeurtenis) {
    if (gebeurtenis->type() == QEvent::ToolTip) {
        // A line cut off shows whole as the tooltip.
        const QPoint plek = static_cast<QHelpEvent*>(gebeurtenis)->pos();
        const QPoint scherm = static_cast<QHelpEvent*>(gebeurtenis)->globalPos();
        // A drawn text that differs from the whole line has been cut off. Converting from plain
        // text keeps characters such as "<" in a name from being read as markup.
        if (naamvak().contains(plek) && getoondeNaam() != eenRegel(m_naam))
            QToolTip::showText(scherm, Qt::convertFromPlainText(m_naam), this);
        else if (onderschriftvak().contains(plek) && getoondOnderschrift() != eenRegel(m_onderschrift))
            QToolTip::showText(scherm, Qt::convertFromPlainText(m_onderschrift), this);
        else
            QToolTip::hideText();
        // The event counts as handled even when no tip is shown, so the base class does not add
        // one of its own.
        return true;
    }
    return QWidget::event(gebeurtenis);
}

void DagRij::changeEvent(QEvent* gebeurtenis) {
    QWidget::changeEvent(gebeurtenis);
    if (gebeurtenis->type() == QEvent::FontChange || gebeurtenis->type() == QEvent::StyleChange) {
        // A new font or style can alter both lines, so both widths are measured again, unlike at a
        // change of choice.
        m_naambreedte = -1;
        m_onderschriftbreedte = -1;
        meetTekst();
    }
}

// Paints the two lines and nothing else; the avatar and the marks are child widgets that paint
// themselves. The strings arrive already shortened to the width of their rectangles.
void DagRij::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    const int regels = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    schilder.setFont(naamletters(m_gekozen));
    schilder.setPen(Palet::primair());
    schilder.drawText(naamvak(), regels, getoondeNaam());
    schilder.setFont(Letters::caption());
    schilder.setPen(Palet::secundair());
    schilder.drawText(onderschriftvak(), regels, getoondOnderschrift());
}
