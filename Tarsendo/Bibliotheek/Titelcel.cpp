/*
 * Decides which symbol a title cell carries, where it sits and what it says. symbool() is the
 * switch for the rest: an empty name gives no hover area, leaves the title the full width and
 * yields no popover. The two text methods test the owner before the private flag as symbool()
 * does, so the three must change together.
 */
#include "Tarsendo/Bibliotheek/Titelcel.h"

#include "Tarsendo/Bibliotheek/Celtekst.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tabelstijl.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QString Titelcel::symbool() const {
    if (eigenaar)
        return u"lock"_s;
    return prive ? u"eye.slash"_s : QString();
}

QString Titelcel::ballontekst() const {
    if (eigenaar)
        return u"Dit werk is van "_s + *eigenaar + u". Je kunt het lezen en overnemen, maar niet wijzigen."_s;
    return prive ? u"Privé: wie je bibliotheek meeleest, ziet dit werk niet."_s : QString();
}

QString Titelcel::toegankelijkheidslabel() const {
    if (eigenaar)
        return u"Geleend van "_s + *eigenaar;
    return prive ? u"Privé"_s : QString();
}

QRectF Titelcel::zweefvak(const QRectF& vak) const {
    if (symbool().isEmpty())
        return {};
    // In a cell of 200 by 30 at the origin the box starts at x 178 and y 6, and the title then
    // ends at 173.
    return QRectF(vak.right() - symboolbreedte, vak.center().y() - symboolhoogte / 2, symboolbreedte,
                  symboolhoogte);
}

void Titelcel::teken(QPainter& schilder, const QRectF& vak, bool gekozen) const {
    const QRectF symboolvak = zweefvak(vak);
    QRectF tekstvak = vak;
    if (!symboolvak.isEmpty()) {
        tekstvak.setRight(symboolvak.left() - 5);
        // The drawn square grows with the caption font, while the hover box around it keeps its
        // fixed size.
        const qreal s = QFontMetricsF(Letters::caption()).height() * 0.9;
        const QColor inkt = gekozen ? Tabelstijl::gekozenInkt() : Palet::secundair();
        Iconen::teken(schilder,
                      QRectF(symboolvak.center().x() - s / 2, symboolvak.center().y() - s / 2, s, s),
                      symbool(), inkt);
    }
    Celtekst::teken(schilder, tekstvak, titel, Letters::body(), Palet::primair(), gekozen);
}

QWidget* Titelcel::ballon() const {
    if (symbool().isEmpty())
        return nullptr;
    // Made without a parent, so the caller has to take ownership; the label belongs to it through
    // the layout.
    auto* inhoud = new QWidget;
    auto* lagen = new QVBoxLayout(inhoud);
    lagen->setContentsMargins(12, 12, 12, 12);
    QLabel* tekst = Celtekst::label(ballontekst(), Letters::callout(), Palet::primair());
    tekst->setWordWrap(true);
    tekst->setFixedWidth(230);
    tekst->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lagen->addWidget(tekst);
    return inhoud;
}
