/*
 * Lays out a small label in one row: a square with a picture or symbol, then a name above a line
 * of detail. The constructor decides once whether there is a usable picture and hands the square
 * either that picture or a symbol name. The square keeps its own copies and paints from those
 * alone.
 */
#include "Tarsendo/Onderdelen/Sleepbeeld.h"

#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Materiaalminiatuur.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The 30-point square: the picture fitted whole on white, or the symbol on a tile.
class Miniatuurvak : public QWidget {
public:
    Miniatuurvak(std::optional<QImage> beeld, QString symbool)
        : m_beeld(std::move(beeld)), m_symbool(std::move(symbool)) {
        setFixedSize(Sleepbeeld::miniatuurmaat, Sleepbeeld::miniatuurmaat);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF vak(rect());
        // Set before either branch draws, because the clip rounds the corners of both the white
        // ground and the symbol's tile.
        p.setClipPath(Vorm::afgerond(vak, 7));
        if (m_beeld) {
            p.fillRect(vak, Qt::white);
            // The whole picture stays visible: one of 600 by 300 becomes 30 by 15 and starts 7.5
            // below the top, with white above and below it.
            QSizeF maat = QSizeF(m_beeld->size()).scaled(vak.size(), Qt::KeepAspectRatio);
            p.drawImage(QRectF(vak.center() - QPointF(maat.width(), maat.height()) / 2, maat), *m_beeld);
            return;
        }
        p.fillRect(vak, Palet::accentvlak());
        // Centred in the 30-point square, the symbol starts at 15 - 7 = 8 from the left and the
        // top.
        const qreal s = 14;
        Iconen::teken(p, QRectF(vak.center() - QPointF(s, s) / 2, QSizeF(s, s)), m_symbool, Palet::accent());
    }

private:
    std::optional<QImage> m_beeld;
    QString m_symbool;
};

} // namespace

QString Sleepbeeld::symboolVan(const QString& soort) {
    if (soort == Eigenmateriaal::tekeningsoort)
        return u"pencil"_s;
    return Materiaalminiatuur::symboolVan(soort);
}

Sleepbeeld::Sleepbeeld(const Materiaalstuk& stuk, const std::optional<QImage>& miniatuur,
                       const QString& onder, QWidget* ouder)
    : QWidget(ouder) {
    // An image that is present but null counts as no picture; otherwise the square would stay
    // white, without a symbol.
    const bool metBeeld = miniatuur && !miniatuur->isNull();
    if (!metBeeld)
        m_symbool = symboolVan(stuk.soort);
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(5, 5, 8, 5);
    rij->setSpacing(10);
    rij->addWidget(new Miniatuurvak(metBeeld ? miniatuur : std::nullopt, m_symbool));
    auto* tekst = new QVBoxLayout;
    tekst->setSpacing(1);
    m_naam = afkaplabel(stuk.weergavenaam(), Letters::body(QFont::Medium), Palet::primair());
    m_onder = afkaplabel(onder, Letters::caption(), Palet::secundair());
    for (Afkaplabel* label : {m_naam, m_onder}) {
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The cap bounds the whole label too: margins 5 and 8, the square of 30, spacing 10 and
        // text of 260 make it at most 313 wide. A shorter name leaves it narrower.
        label->setMaximumWidth(tekstbreedte);
        tekst->addWidget(label);
    }
    rij->addLayout(tekst);
    // The label keeps its own size: a long name is cut off, the label does not grow.
    rij->setSizeConstraint(QLayout::SetFixedSize);
}
