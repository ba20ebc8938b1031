/*
 * Draws a pill that names the current choice of a filter, and opens a list to change it. Text,
 * colours, cross and width all follow from comparing the selection with the default, so nothing
 * separate records that the filter is set. A chosen row and the cross both end in `kies`, which
 * stores the value and then signals it, while `zetSelectie` stores without a signal. Painting,
 * tooltip and clicks share the same measurements and have to change together.
 */
#include "Tarsendo/Onderdelen/Filterpil.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal pijl = 9;  // the chevron
constexpr qreal kruis = 8; // the release cross

} // namespace

Filterpil::Filterpil(const QString& titel, QVariant selectie, QVariant standaard, QList<Keuze> keuzes,
                     bool vast, QWidget* ouder)
    : QWidget(ouder)
    , m_titel(titel)
    , m_selectie(std::move(selectie))
    , m_standaard(std::move(standaard))
    , m_keuzes(std::move(keuzes))
    , m_vast(vast) {
    setFont(Letters::callout());
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

bool Filterpil::actief(const QVariant& selectie, const QVariant& standaard, bool vast) {
    // A `vast` pill never counts as set, whatever its selection: it keeps its title and gets no
    // cross.
    return !vast && selectie != standaard;
}

QString Filterpil::tekst(const QString& titel, const QVariant& selectie, const QVariant& standaard,
                         const QList<Keuze>& keuzes, bool vast) {
    if (actief(selectie, standaard, vast))
        return naamOfStreep(keuzes, selectie);
    // With the title "Jaar" and a default named "Alle", the unset pill reads "Jaar: Alle"; once a
    // choice named "2024" is selected it reads just "2024". A default that is not among the
    // choices is called "Alle" as well.
    const QString naam =
        vast ? naamOfStreep(keuzes, selectie) : naamVan(keuzes, standaard).value_or(u"Alle"_s);
    return titel + u": "_s + naam;
}

void Filterpil::zetSelectie(const QVariant& selectie) {
    if (selectie == m_selectie)
        return;
    m_selectie = selectie;
    updateGeometry();
    update();
}

void Filterpil::zetKeuzes(QList<Keuze> keuzes) {
    // A screen sets its choices again whenever its rows change; the same choices need no new layout.
    if (keuzes == m_keuzes)
        return;
    m_keuzes = std::move(keuzes);
    updateGeometry();
    update();
}

void Filterpil::kies(const QVariant& waarde) {
    zetSelectie(waarde);
    // Sent after the value is stored, so a receiver that asks for `selectie` gets the new one. It
    // is also sent when the current choice is picked again.
    emit selectieGekozen(waarde);
}

void Filterpil::laatLos() {
    kies(m_standaard);
}

bool Filterpil::isOpen() const {
    return m_lijst && m_lijst->isVisible();
}

void Filterpil::open() {
    if (isOpen()) {
        m_lijst->close();
        return;
    }
    // The list is built anew at each opening, so its rows and check mark follow the present
    // choices and selection.
    delete m_lijst;
    m_lijst = new Keuzelijst(this, 200);
    m_lijst->setMaximumHeight(360);
    const QIcon vinkje = Iconen::icoon(u"checkmark"_s, Palet::primair());
    QPixmap leeg(16, 16);
    // A transparent icon on the other rows keeps their names in line with the ticked one.
    leeg.fill(Qt::transparent);
    for (const auto& keuze : m_keuzes) {
        auto* actie =
            m_lijst->addAction(keuze.waarde == m_selectie ? vinkje : QIcon(leeg), menutekst(keuze.naam));
        // The handler keeps its own copy of the value, because `zetKeuzes` may replace the choices
        // while the list is open.
        connect(actie, &QAction::triggered, this, [this, waarde = keuze.waarde] {
            m_lijst->close();
            kies(waarde);
        });
    }
    m_lijst->openOnder(this);
}

QRectF Filterpil::kruisvak() const {
    if (!actief())
        return {};
    return QRectF(width() - 10 - kruis, (height() - kruis) / 2.0, kruis, kruis);
}

QSize Filterpil::sizeHint() const {
    const QFontMetricsF maten(font());
    // Margin, text, gap, chevron, margin: a text 60 wide gives 93, and 106 with the cross and its
    // gap.
    qreal breedte = 10 + maten.horizontalAdvance(tekst()) + 4 + pijl + 10;
    if (actief())
        breedte += 5 + kruis;
    return QSizeF(breedte, maten.height() + 8).toSize() + QSize(1, 0);
}

// The sum of `sizeHint` the other way round: an unset pill 94 wide leaves 61 for the text. A new
// part in the pill has to be counted in both places.
QString Filterpil::getoond() const {
    // What the chevron and the cross leave of the pill narrower than it likes.
    const qreal ruimte = width() - 10 - 4 - pijl - 10 - (actief() ? 5 + kruis : 0);
    const QString heel = tekst();
    const QFontMetricsF maten(font());
    // Half a point of slack keeps a text that misses by a rounding difference whole. The floor of
    // zero below covers a pill narrower than its fixed parts.
    return maten.horizontalAdvance(heel) <= ruimte + 0.5
               ? heel
               : maten.elidedText(heel, Qt::ElideRight, std::max(ruimte, 0.0));
}

bool Filterpil::event(QEvent* gebeurtenis) {
    if (gebeurtenis->type() == QEvent::HoverEnter || gebeurtenis->type() == QEvent::HoverLeave) {
        m_erboven = gebeurtenis->type() == QEvent::HoverEnter;
        update();
    }
    if (gebeurtenis->type() == QEvent::ToolTip) {
        auto* hulp = static_cast<QHelpEvent*>(gebeurtenis);
        // The same zone as for a click: from 4 points left of the cross to the right edge. In a
        // set pill 100 wide the cross starts at 82 and the zone at 78.
        if (actief() && hulp->pos().x() >= kruisvak().left() - 4)
            QToolTip::showText(hulp->globalPos(), u"Laat deze filter los"_s, this);
        else if (getoond() != tekst())
            QToolTip::showText(hulp->globalPos(), platteTip(tekst()), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(gebeurtenis);
}

void Filterpil::mouseReleaseEvent(QMouseEvent* muis) {
    // Letting go outside the pill cancels the click.
    if (!rect().contains(muis->position().toPoint()))
        return;
    if (actief() && muis->position().x() >= kruisvak().left() - 4)
        laatLos();
    else
        open();
}

void Filterpil::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    const bool gezet = actief();
    const QColor inkt = gezet ? Palet::accent() : Palet::secundair();
    Vorm::capsule(schilder, rect(), gezet ? Palet::accentvlak() : Palet::kaartvlak(),
                  gezet ? Vorm::metDekking(Palet::accent(), 0.35) : Palet::randlijn());
    const QFontMetricsF maten(font());
    const QString getoond = this->getoond();
    const qreal tekstbreedte = maten.horizontalAdvance(getoond);
    schilder.setPen(inkt);
    schilder.setFont(font());
    schilder.drawText(QRectF(10, 0, tekstbreedte + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, getoond);
    Iconen::teken(schilder, QRectF(10 + tekstbreedte + 4, (height() - pijl) / 2.0, pijl, pijl),
                  u"chevron.down", inkt);
    if (gezet)
        Iconen::teken(schilder, kruisvak(), u"xmark", inkt);
}
