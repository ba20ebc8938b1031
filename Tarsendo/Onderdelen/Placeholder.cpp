/*
 * Builds a column of an optional symbol and a wrapping text between equal stretches, and can lay
 * such a column over another widget. Colours and the symbol's image are fixed at construction, so
 * an existing one keeps its look when the appearance changes.
 */
#include "Tarsendo/Onderdelen/Placeholder.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

Placeholder::Placeholder(const QString& tekst, const std::optional<QString>& icoon, QWidget* ouder)
    : QWidget(ouder), m_tekst(tekst), m_icoon(icoon) {
    auto* lagen = new QVBoxLayout(this);
    lagen->setSpacing(10);
    lagen->addStretch(1);
    // An unknown symbol would draw a dashed square: then the text stands alone.
    if (icoon && Iconen::bekend(*icoon)) {
        auto* beeld = new QLabel;
        beeld->setObjectName(QStringLiteral("symbool"));
        beeld->setFixedSize(52, 52);
        beeld->setPixmap(symboolInCirkel(*icoon, 52, devicePixelRatioF()));
        lagen->addWidget(beeld, 0, Qt::AlignHCenter);
    }
    auto* label = new QLabel(tekst);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QStringLiteral("tekst"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(Letters::callout());
    QPalette palet = label->palette();
    palet.setColor(QPalette::WindowText, Palet::secundair());
    label->setPalette(palet);
    lagen->addWidget(label);
    lagen->addStretch(1);
}

// The caller's pointer holds the state between calls and must start as null. With an unchanged
// text the widget is kept, and only its size and stacking are renewed, so call this again whenever
// `vlak` changes size.
void Placeholder::legOver(Placeholder*& leeg, const std::optional<QString>& tekst, QWidget* vlak) {
    if (!tekst || (leeg && leeg->tekst() != *tekst)) {
        delete leeg;
        leeg = nullptr;
    }
    if (tekst && !leeg) {
        leeg = new Placeholder(*tekst, std::nullopt, vlak);
        leeg->setObjectName(QStringLiteral("leeg"));
        leeg->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A child added to a parent that is already visible stays hidden until it is shown.
        leeg->show();
    }
    if (leeg) {
        leeg->setGeometry(vlak->rect());
        leeg->raise();
    }
}

QPixmap Placeholder::symboolInCirkel(const QString& icoon, int maat, qreal verhouding) {
    // The image is made in device pixels: 52 points at a ratio of 2 give 104. Setting the ratio
    // before the painter starts lets all drawing below count in points.
    QPixmap cirkel(QSize(maat, maat) * verhouding);
    cirkel.setDevicePixelRatio(verhouding);
    cirkel.fill(Qt::transparent);
    QPainter schilder(&cirkel);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setPen(Qt::NoPen);
    schilder.setBrush(Palet::accentvlak());
    schilder.drawEllipse(QRectF(0, 0, maat, maat));
    const QPixmap symbool = Iconen::beeld(icoon, Palet::accent(), 22, verhouding);
    // Back from pixels to points: a symbol of 44 pixels at a ratio of 2 measures 22, and starts at
    // 15 in a circle of 52.
    const QSizeF grootte = QSizeF(symbool.size()) / symbool.devicePixelRatio();
    schilder.drawPixmap(QPointF((maat - grootte.width()) / 2, (maat - grootte.height()) / 2), symbool);
    return cirkel;
}
