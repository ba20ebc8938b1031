/*
 * Works out the colour an academy is drawn in and paints two small widgets, a dot and a
 * school-year card. A chosen colour text goes through the hexadecimal reader; without one, the id
 * picks an entry of the palette, whose text goes through the same reader. The dot looks its colour
 * up again at each paint, while the card paints from the texts it was built with and one
 * changeable flag.
 */
#include "Tarsendo/Onderdelen/Academiekleur.h"

#include "Tarsendo/Onderdelen/Focusring.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QFontMetricsF>
#include <QPainter>

using namespace Qt::StringLiterals;

// "#332288" gives 51, 34, 136. Short forms are not widened: "#abc" reads as 0x000abc, so red 0,
// green 10, blue 188. Of eight digits the first two fall outside the masks.
QColor kleurUitHex(QStringView tekst) {
    QString rest = tekst.toString();
    rest.remove(u'#');
    qsizetype i = 0;
    while (i < rest.size() && rest[i].isSpace())
        ++i;
    // Needs two characters left, so that a lone "0" is read as a digit and nothing past the end is
    // touched.
    if (i + 1 < rest.size() && rest[i] == u'0' && (rest[i + 1] == u'x' || rest[i + 1] == u'X'))
        i += 2;
    quint64 getal = 0;
    for (; i < rest.size(); ++i) {
        const char16_t c = rest[i].unicode();
        int cijfer = -1;
        if (c >= u'0' && c <= u'9')
            cijfer = c - u'0';
        else if (c >= u'a' && c <= u'f')
            cijfer = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            cijfer = c - u'A' + 10;
        if (cijfer < 0)
            break;
        // A very long text wraps the unsigned number, which leaves the low 24 bits, those of the
        // last six digits, intact.
        getal = getal * 16 + quint64(cijfer);
    }
    return QColor::fromRgb(int((getal >> 16) & 0xFF), int((getal >> 8) & 0xFF), int(getal & 0xFF));
}

QColor academiekleur(const std::optional<Academieschets>& academie) {
    if (!academie)
        return Palet::secundair();
    // Any non-empty text counts as a choice, so one without a leading digit gives black and not
    // the palette colour.
    if (academie->kleur && !academie->kleur->isEmpty())
        return kleurUitHex(*academie->kleur);
    if (academie->id.isEmpty())
        return Palet::secundair();
    return kleurUitHex(academiepalet[std::size_t(paletplaats(academie->id))].kleur);
}

Academieschets Academieschets::van(const Academie& academie) {
    return {academie.id, academie.naam, academie.kleur};
}

QList<Academieschets> Academieschets::van(const QList<Academie>& academies) {
    QList<Academieschets> uit;
    uit.reserve(academies.size());
    for (const Academie& academie : academies)
        uit.append(van(academie));
    return uit;
}

// The parameter is moved into the member first, so the body must read `m_academie`.
Academiestip::Academiestip(std::optional<Academieschets> academie, qreal maat, QWidget* ouder)
    : QWidget(ouder), m_academie(std::move(academie)), m_maat(maat) {
    setFixedSize(QSizeF(maat, maat).toSize());
    if (m_academie)
        setToolTip(platteTip(m_academie->naam));
}

void Academiestip::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    const QRectF vak(0, 0, m_maat, m_maat);
    schilder.setBrush(academiekleur(m_academie));
    schilder.setPen(Qt::NoPen);
    schilder.drawEllipse(vak);
    schilder.setBrush(Qt::NoBrush);
    // A pen of 0.5 reaches 0.25 to either side of its path; the inset of 0.25 keeps the rim within
    // the filled circle.
    schilder.setPen(QPen(Vorm::metDekking(Palet::primair(), 0.25), 0.5));
    schilder.drawEllipse(vak.adjusted(0.25, 0.25, -0.25, -0.25));
}

Jaarkaart::Jaarkaart(const QString& jaar, const QString& leerjaar, const QStringList& vakken, bool huidig,
                     QWidget* ouder)
    : QAbstractButton(ouder)
    , m_jaar(jaar)
    , m_leerjaar(leerjaar)
    , m_vakken(vakken)
    , m_huidig(huidig)
    , m_focusring(new Focusring(*this)) {
    setFixedWidth(150);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

// The size does not depend on this flag, so a repaint is enough and the layout is left alone.
void Jaarkaart::zetHuidig(bool huidig) {
    m_huidig = huidig;
    update();
}

QSize Jaarkaart::sizeHint() const {
    const qreal h =
        QFontMetricsF(Letters::kleineKapitalen(0)).height() + 1 +
        QFontMetricsF(Letters::stijl(Letters::Stijl::title3, QFont::DemiBold, true)).height() +
        m_vakken.size() *
            (QFontMetricsF(Letters::stijl(Letters::Stijl::caption, QFont::Normal, true)).height() + 1);
    // The 16 is 8 above and 8 below the text. Three subjects make five lines with four gaps of 1:
    // one after the year and one for each subject.
    return QSizeF(150, h + 16).toSize();
}

void Jaarkaart::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    Vorm::afgerond(schilder, rect(), 8, m_huidig ? Palet::achtergrond() : Palet::kaartvlak(),
                   m_huidig ? Palet::systeemaccent() : Palet::randlijn());
    qreal y = 8;
    const qreal breedte = width() - 22;
    // Draws one line and moves the shared `y` below it, so the order of the calls is the order on
    // the card. The width leaves 11 on each side: 128 of the 150.
    const auto regel = [&](const QString& tekst, const QFont& letters, const QColor& kleur) {
        const QFontMetricsF maten(letters);
        schilder.setFont(letters);
        schilder.setPen(kleur);
        schilder.drawText(QRectF(11, y, breedte, maten.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          maten.elidedText(ingekort(tekst), Qt::ElideRight, breedte));
        y += maten.height() + 1;
    };
    regel(m_jaar, Letters::stijl(Letters::Stijl::caption2, QFont::Medium, true), Palet::secundair());
    regel(m_leerjaar, Letters::stijl(Letters::Stijl::title3, QFont::DemiBold, true), Palet::primair());
    for (const auto& vak : m_vakken)
        regel(vak, Letters::stijl(Letters::Stijl::caption, QFont::Normal, true), Palet::secundair());
    // Comes last, so that the ring lies over the background and the texts.
    m_focusring->teken(schilder, rect(), 8);
}
