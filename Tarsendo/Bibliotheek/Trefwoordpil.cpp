/*
 * Shows the keyword filter as a pill and changes the chosen set through its menu or its cross.
 * Choices by hand pass through kies, which refreshes ticks, size and paint and then emits the
 * signal; zet brings in a set from outside and stays silent, so the owner can hand a choice back
 * without a loop. The measures in sizeHint, paintEvent and kruisvak describe one layout and must
 * change together.
 */
#include "Tarsendo/Bibliotheek/Trefwoordpil.h"

#include "Tarsendo/Bibliotheek/Celtekst.h"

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

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal pijl = 9;
constexpr qreal kruis = 8;

QIcon vinkje(bool aan) {
    if (aan)
        return Iconen::icoon(u"checkmark"_s, Palet::primair());
    // Room kept, so that the texts line up.
    QPixmap leeg(16, 16);
    // A new pixmap holds undefined pixels until it is filled.
    leeg.fill(Qt::transparent);
    return QIcon(leeg);
}

} // namespace

Trefwoordpil::Trefwoordpil(QWidget* ouder) : QWidget(ouder) {
    setObjectName(u"trefwoordpil"_s);
    setFont(Letters::callout());
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Nothing can be picked until zet brings in keywords.
    setEnabled(false);
}

QString Trefwoordpil::label(const QSet<QString>& gekozen) {
    if (gekozen.isEmpty())
        return u"Trefwoorden: Alle"_s;
    if (gekozen.size() == 1)
        return *gekozen.cbegin();
    return QString::number(gekozen.size()) + u" trefwoorden"_s;
}

QString Trefwoordpil::hulp(const QSet<QString>& gekozen) {
    if (gekozen.isEmpty())
        return u"Filter op één of meer trefwoorden; elk vinkje maakt de lijst korter"_s;
    QStringList lijst(gekozen.cbegin(), gekozen.cend());
    // Plain code-point order, as the teacher typed them.
    std::sort(lijst.begin(), lijst.end());
    return u"Werken met ál deze trefwoorden: "_s + lijst.join(u", "_s);
}

void Trefwoordpil::zet(QSet<QString> gekozen, QStringList waarden) {
    // Compared before the moves below, which replace the old values.
    const bool anders = gekozen != m_gekozen || waarden != m_waarden;
    m_gekozen = std::move(gekozen);
    m_waarden = std::move(waarden);
    setEnabled(!m_waarden.isEmpty());
    if (!anders)
        return;
    // The two extra actions are the entry for all keywords and the separator, so three keywords
    // make five actions; another number means the open list is out of date.
    if (isOpen() && m_lijst->actions().size() != m_waarden.size() + 2)
        m_lijst->close();
    werkVinkjesBij();
    updateGeometry();
    update();
}

bool Trefwoordpil::isOpen() const {
    return m_lijst && m_lijst->isVisible();
}

void Trefwoordpil::open() {
    if (isOpen()) {
        m_lijst->close();
        return;
    }
    // A list closed earlier may still exist; deleting a null pointer does nothing.
    delete m_lijst;
    m_lijst = new Keuzelijst(this, 200);
    m_lijst->setObjectName(u"trefwoordenlijst"_s);
    m_lijst->setMaximumHeight(360);
    QAction* alle = m_lijst->addAction(vinkje(m_gekozen.isEmpty()), u"Alle trefwoorden"_s);
    Keuzelijst::houdOpen(alle);
    connect(alle, &QAction::triggered, this, &Trefwoordpil::wisKeuze);
    m_lijst->addSeparator();
    for (const QString& trefwoord : std::as_const(m_waarden)) {
        QAction* actie = m_lijst->addAction(vinkje(m_gekozen.contains(trefwoord)), menutekst(trefwoord));
        // The plain keyword travels as data, because the visible text went through menutekst and
        // werkVinkjesBij compares with the chosen set.
        actie->setData(trefwoord);
        Keuzelijst::houdOpen(actie);
        // The keyword is captured by value, since zet can replace m_waarden while the list is
        // open.
        connect(actie, &QAction::triggered, this, [this, trefwoord] { wisselTrefwoord(trefwoord); });
    }
    m_lijst->openOnder(this);
}

// Changes the icons in place, so a list that is open stays open while several keywords are ticked.
void Trefwoordpil::werkVinkjesBij() {
    if (!m_lijst)
        return;
    const QList<QAction*> acties = m_lijst->actions();
    for (int i = 0; i < acties.size(); ++i) {
        if (acties[i]->isSeparator())
            continue;
        acties[i]->setIcon(
            vinkje(i == 0 ? m_gekozen.isEmpty() : m_gekozen.contains(acties[i]->data().toString())));
    }
}

void Trefwoordpil::wisKeuze() {
    kies({});
}

void Trefwoordpil::wisselTrefwoord(const QString& trefwoord) {
    QSet<QString> gekozen = m_gekozen;
    // remove() returns false for a keyword that was not in the set, so one call both tests and
    // unticks.
    if (!gekozen.remove(trefwoord))
        gekozen.insert(trefwoord);
    kies(std::move(gekozen));
}

void Trefwoordpil::kies(QSet<QString> gekozen) {
    if (gekozen == m_gekozen)
        return;
    m_gekozen = std::move(gekozen);
    werkVinkjesBij();
    updateGeometry();
    update();
    emit gekozenGewijzigd(m_gekozen);
}

QRectF Trefwoordpil::kruisvak() const {
    if (!actief())
        return {};
    // In a pill of 150 by 24 the cross starts at x 132 and y 8.
    return QRectF(width() - 10 - kruis, (height() - kruis) / 2.0, kruis, kruis);
}

QSize Trefwoordpil::sizeHint() const {
    const QFontMetricsF maten(font());
    // A text 80.3 wide gives 113.3, which rounds to 113; the extra pixel at the end makes it 114,
    // so rounding down cannot cut the text. An active pill adds 13 for the cross and its gap.
    qreal breedte = 10 + maten.horizontalAdvance(label(m_gekozen)) + 4 + pijl + 10;
    if (actief())
        breedte += 5 + kruis;
    return QSizeF(breedte, maten.height() + 8).toSize() + QSize(1, 0);
}

void Trefwoordpil::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        schilder.setOpacity(0.5);
    const bool gezet = actief();
    const QColor inkt = gezet ? Palet::accent() : Palet::secundair();
    Vorm::capsule(schilder, rect(), gezet ? Palet::accentvlak() : Palet::kaartvlak(),
                  gezet ? Vorm::metDekking(Palet::accent(), 0.35) : Palet::randlijn());
    const QFontMetricsF maten(font());
    const QString tekst = label(m_gekozen);
    const qreal tekstbreedte = maten.horizontalAdvance(tekst);
    schilder.setPen(inkt);
    schilder.setFont(font());
    // Keywords are the teacher's own text: drawn, never read as markup.
    schilder.drawText(QRectF(10, 0, tekstbreedte + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, tekst);
    Iconen::teken(schilder, QRectF(10 + tekstbreedte + 4, (height() - pijl) / 2.0, pijl, pijl),
                  u"chevron.down", inkt);
    if (gezet)
        Iconen::teken(schilder, kruisvak(), u"xmark", inkt);
}

bool Trefwoordpil::event(QEvent* gebeurtenis) {
    if (gebeurtenis->type() == QEvent::ToolTip) {
        auto* vraag = static_cast<QHelpEvent*>(gebeurtenis);
        // The cross answers from 4 pixels before its left edge up to the end of the pill, the same
        // zone as in mouseReleaseEvent, so the tip matches what a click does.
        const bool opKruis = actief() && vraag->pos().x() >= kruisvak().left() - 4;
        QToolTip::showText(vraag->globalPos(),
                           opKruis ? u"Laat deze filter los"_s : Celtekst::hulptekst(hulp(m_gekozen)), this);
        return true;
    }
    return QWidget::event(gebeurtenis);
}

void Trefwoordpil::mouseReleaseEvent(QMouseEvent* muis) {
    if (!rect().contains(muis->position().toPoint()))
        return;
    if (actief() && muis->position().x() >= kruisvak().left() - 4)
        wisKeuze();
    else
        open();
}
