/*
 * Builds the head of a template sheet and, through static helpers, the block headings, buttons and
 * cards below it. The constructor stacks the labels in one column, while the helpers return new
 * widgets without a parent, which the caller must place in a layout or otherwise own. `kaart` puts
 * its rows on a `Kaartvlak`, which paints the rounded background behind them.
 */
#include "Tarsendo/Jaarplannen/Sjabloonkop.h"

#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

class Kaartvlak : public QWidget {
public:
    Kaartvlak() { setAttribute(Qt::WA_StyledBackground, false); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Palet::randlijn(), 1));
        p.setBrush(Palet::kaartvlak());
        // A pen of width 1 is centred on the outline, so insetting by half keeps it inside the
        // widget: at 100 wide the path runs from 0.5 to 99.5 and the line covers 0 to 100.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
};

} // namespace

Sjabloonkop::Sjabloonkop(const QString& titel, const QString& ondertitel, const QString& naamregel,
                         QWidget* ouder)
    : QWidget(ouder) {
    setObjectName(u"sjabloonkop"_s);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(20, 18, 20, 10);
    kolom->setSpacing(2);
    m_titel = new Afkaplabel(titel);
    m_titel->setFont(Letters::systeem(19));
    kolom->addWidget(m_titel);
    m_ondertitel = tekstlabel(ondertitel, Letters::callout(), Palet::secundair());
    m_ondertitel->setObjectName(u"ondertitel"_s);
    kolom->addWidget(m_ondertitel);
    // With an empty name line no label is made and `m_naamregel` stays null, so users of
    // `naamregel()` must check for that.
    if (!naamregel.isEmpty()) {
        m_naamregel =
            tekstlabel(naamregel, Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair());
        m_naamregel->setObjectName(u"naamregel"_s);
        kolom->addWidget(m_naamregel);
    }
}

QWidget* Sjabloonkop::blokkop(const QString& titel, const QString& symbool) {
    auto* kop = new QWidget;
    auto* rij = new QHBoxLayout(kop);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(6);
    const QFont letters = Letters::callout(QFont::DemiBold);
    auto* teken = new QLabel;
    // The symbol takes the ascent of the title's font as its size, so it grows along with the
    // letters.
    teken->setPixmap(
        Iconen::beeld(symbool, Palet::accent(), QFontMetrics(letters).ascent(), kop->devicePixelRatioF()));
    rij->addWidget(teken);
    QLabel* label = tekstlabel(titel, letters, Palet::primair());
    // The stretch gives the title the remaining width and keeps the symbol at the leading edge.
    rij->addWidget(label, 1);
    return kop;
}

QWidget* Sjabloonkop::lijstkop(const QString& titel, const std::optional<QString>& uitleg) {
    auto* kop = new QWidget;
    auto* kolom = new QVBoxLayout(kop);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(2);
    QFont letters = Letters::vasteBreedte(Letters::Stijl::caption2);
    letters.setWeight(QFont::Medium);
    letters.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    QLabel* label = tekstlabel(titel.toUpper(), letters, Palet::secundair());
    label->setObjectName(u"lijstkop"_s);
    kolom->addWidget(label);
    // Absent and empty differ here: without a value no line is made, while an empty string still
    // adds one.
    if (uitleg) {
        QLabel* regel =
            tekstlabel(*uitleg, Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair(), true);
        regel->setObjectName(u"lijstuitleg"_s);
        kolom->addWidget(regel);
    }
    return kop;
}

Pilknop* Sjabloonkop::regelknop(const QString& tekst, const QString& symbool, const QString& naam) {
    auto* knop = new Pilknop(tekst, symbool, Pilknop::Stijl{true, false, false});
    knop->setObjectName(naam);
    return knop;
}

QWidget* Sjabloonkop::kaart(const QList<Regel>& regels) {
    auto* kaart = new Kaartvlak;
    kaart->setObjectName(u"sjabloonkaart"_s);
    auto* kolom = new QVBoxLayout(kaart);
    // One point of margin keeps the rows off the border that `Kaartvlak` paints.
    kolom->setContentsMargins(1, 1, 1, 1);
    kolom->setSpacing(0);
    for (const Regel& regel : regels) {
        // `count()` is read before this row is added, so the argument is true for the first row
        // and false for those after it.
        auto* rij = new Tabelrij(ingekort(regel.titel), ingekort(regel.ondertitel), regel.status,
                                 kolom->count() == 0, regel.knop, Qt::AlignTop);
        rij->setObjectName(u"sjabloon:"_s + regel.id);
        // Long names wrap instead of pushing the buttons out of a narrow sheet.
        for (QLabel* label : rij->findChildren<QLabel*>())
            label->setWordWrap(true);
        kolom->addWidget(rij);
    }
    return kaart;
}
