/*
 * Draws a two-segment switch that keeps no choice of its own. A click hands the view to the
 * m_zetKeuze callback, after which vernieuw reads the choice back through m_keuze and sets both
 * check marks from it. The short form is a state of the segments, always set on both together, and
 * maatIn measures either form without switching to it.
 */
#include "Tarsendo/Hoofdscherm/Lesmomentpil.h"

#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// One segment: its symbol and title, strong on a soft capsule while chosen, quiet otherwise.
class Segment : public Getekendeknop {
public:
    Segment(const QString& titel, const QString& symbool, const QString& hulp)
        : Getekendeknop(titel, symbool) {
        setToolTip(platteTip(hulp));
        setAccessibleName(titel);
        setCheckable(true);
    }

    QSize sizeHint() const override {
        // Measured in the demi-bold of the chosen state whatever the state is now, so a segment
        // keeps its size when it is checked or unchecked.
        const QSizeF label = labelmaat(Letters::callout(QFont::DemiBold), 5);
        // The 28 covers the 14 pixels paintEvent leaves at either side of the label: a label of
        // 80.4 by 16 gives 108 by 28.
        return {qRound(label.width()) + 28, qRound(label.height()) + 12};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        const bool gekozen = isChecked();
        if (gekozen)
            Vorm::capsule(schilder, rect(), Vorm::metDekking(Palet::primair(), 0.2), Qt::transparent, 0);
        tekenLabel(schilder, QRectF(14, 0, width() - 28, height()),
                   Letters::callout(gekozen ? QFont::DemiBold : QFont::Normal),
                   gekozen ? Palet::primair() : Palet::secundair(), 5);
    }
};

} // namespace

Lesmomentpil::Lesmomentpil(std::function<std::optional<Zijbalkkeuze>()> keuze,
                           std::function<void(Zijbalkkeuze)> zetKeuze, QWidget* ouder)
    : QWidget(ouder), m_keuze(std::move(keuze)), m_zetKeuze(std::move(zetKeuze)) {
    setObjectName(u"lesmomentpil"_s);
    auto* lagen = new QHBoxLayout(this);
    lagen->setContentsMargins(4, 4, 4, 4);
    lagen->setSpacing(2);
    m_lijst = new Segment(u"Lijstweergave"_s, u"list.bullet"_s,
                          u"Alle lesmomenten in een lijst, met de fiche ernaast"_s);
    m_week = new Segment(u"Weekweergave"_s, u"calendar"_s, u"De lesmomenten in het weekrooster"_s);
    lagen->addWidget(m_lijst);
    lagen->addWidget(m_week);
    // Qt has already toggled the segment when this runs. Without vernieuw, a click on the segment
    // that was chosen already would leave it unchecked.
    connect(m_lijst, &QAbstractButton::clicked, this, [this] {
        if (m_zetKeuze)
            m_zetKeuze(Zijbalkkeuze::lesmomenten);
        vernieuw();
    });
    connect(m_week, &QAbstractButton::clicked, this, [this] {
        if (m_zetKeuze)
            m_zetKeuze(Zijbalkkeuze::weekrooster);
        vernieuw();
    });
    vernieuw();
}

void Lesmomentpil::vernieuw() {
    // Without a callback or a choice this falls back on vandaag, which matches neither segment, so
    // both end up unchecked.
    const Zijbalkkeuze k = (m_keuze ? m_keuze() : std::nullopt).value_or(Zijbalkkeuze::vandaag);
    m_lijst->setChecked(k == Zijbalkkeuze::lesmomenten);
    m_week->setChecked(k == Zijbalkkeuze::weekrooster);
}

void Lesmomentpil::zetKort(bool kort) {
    if (kort == this->kort())
        return;
    // The header knows the segments as plain QAbstractButton; the casts hold because the
    // constructor makes both of them Segment.
    static_cast<Segment*>(m_lijst)->zetKort(kort);
    static_cast<Segment*>(m_week)->zetKort(kort);
    updateGeometry();
}

bool Lesmomentpil::kort() const {
    return static_cast<const Segment*>(m_lijst)->kort();
}

QSize Lesmomentpil::maatIn(bool kort) const {
    const QMargins marges = layout()->contentsMargins();
    const QSize lijst = static_cast<const Segment*>(m_lijst)->maatIn(kort);
    const QSize week = static_cast<const Segment*>(m_week)->maatIn(kort);
    // Adds up what the row layout needs: margins of 4, spacing of 2 and segments 100 and 120 wide
    // give 4 + 100 + 2 + 120 + 4 = 230.
    return {marges.left() + lijst.width() + layout()->spacing() + week.width() + marges.right(),
            marges.top() + std::max(lijst.height(), week.height()) + marges.bottom()};
}

void Lesmomentpil::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    // Regular glass in a capsule.
    Vorm::capsule(schilder, rect(), Vorm::metDekking(Palet::kaartvlak(), 0.85), Palet::quaternair());
}
