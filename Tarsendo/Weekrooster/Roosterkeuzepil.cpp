/*
 * Draws a pill with a title and the chosen name, and opens a list to choose from. zetKeuzes()
 * supplies the choices and the selection, and sizeHint() and paintEvent() work from those with the
 * same paddings, so the two must be changed together. A pick in the list only emits
 * selectieGekozen; the pill shows the new name once zetKeuzes() is called with it.
 */
#include "Tarsendo/Weekrooster/Roosterkeuzepil.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal plus = 8;
constexpr qreal pijl = 8;
constexpr qreal tussen = 4;

} // namespace

Roosterkeuzepil::Roosterkeuzepil(const QString& titel, QWidget* ouder)
    : Getekendeknop(titel, {}, ouder), m_titel(titel), m_lijst(new Keuzelijst(this, 200)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        vulLijst();
        m_lijst->openOnder(this);
    });
}

void Roosterkeuzepil::zetKeuzes(QList<Keuze> keuzes, QVariant selectie) {
    m_keuzes = std::move(keuzes);
    m_selectie = std::move(selectie);
    // paintEvent() composes its own text from the title and the name, so this one only keeps the
    // button's text property in step.
    setText(m_titel + u": "_s + naam());
    // The size policy is fixed, so the layout must ask for sizeHint() again when the name gets
    // longer or shorter.
    updateGeometry();
    update();
}

void Roosterkeuzepil::vulLijst() {
    m_lijst->clear();
    for (const Keuze& keuze : std::as_const(m_keuzes)) {
        QAction* actie = m_lijst->addAction(menutekst(keuze.naam));
        actie->setCheckable(true);
        actie->setChecked(keuze.waarde == m_selectie);
        connect(actie, &QAction::triggered, this,
                [this, waarde = keuze.waarde] { emit selectieGekozen(waarde); });
    }
}

QSize Roosterkeuzepil::sizeHint() const {
    const QFontMetricsF maten(Letters::callout());
    const qreal tekst = maten.horizontalAdvance(m_titel + u':') + tussen + maten.horizontalAdvance(naam());
    // toSize() rounds to the nearest whole number and can lose a fraction, which the extra 1 makes
    // up for. Texts of 100.4 together give 144.4, rounded to 144, and so 145.
    return QSizeF(10 + plus + tussen + tekst + tussen + pijl + 10, maten.height() + 8).toSize() + QSize(1, 0);
}

void Roosterkeuzepil::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setOpacity(ingedrukt() ? 0.7 : 1.0);
    Vorm::capsule(schilder, rect(), Palet::kaartvlak(), Palet::randlijn());
    const QFont letters = Letters::callout();
    const QFontMetricsF maten(letters);
    const qreal midden = height() / 2.0;
    qreal x = 10;
    Iconen::teken(schilder, QRectF(x, midden - plus / 2, plus, plus), u"plus", Palet::secundair());
    x += plus + tussen;
    schilder.setFont(letters);
    const QString titel = m_titel + u':';
    const qreal titelbreedte = maten.horizontalAdvance(titel);
    schilder.setPen(Palet::secundair());
    schilder.drawText(QRectF(x, 0, titelbreedte + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, titel);
    x += titelbreedte + tussen;
    // The name gets what is left before the arrow. At a width of 145 and a title of 60, x is 86
    // and 145 - 86 - 4 - 8 - 10 = 37 remains. In a narrower pill the name is elided, and the limit
    // of 0 prevents a negative width.
    const qreal ruimte = std::max(width() - x - tussen - pijl - 10, 0.0);
    schilder.setPen(Palet::primair());
    schilder.drawText(QRectF(x, 0, ruimte + 1, height()), Qt::AlignLeft | Qt::AlignVCenter,
                      maten.elidedText(naam(), Qt::ElideRight, ruimte));
    Iconen::teken(schilder, QRectF(width() - 10 - pijl, midden - pijl / 2, pijl, pijl), u"chevron.down",
                  Palet::secundair());
}
