/*
 * Paints the header row of the week: a cell per day with its name and count, and today's cell
 * highlighted. The owner passes in the column sizes and the horizontal shift; names, counts and
 * today come from the screen at each paint. Each of these changes only asks for a repaint, so no
 * cell is kept between paints.
 */
#include "Tarsendo/Weekrooster/Roosterkop.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Weekrooster/WeekroosterModel.h"

#include <QPainter>

Roosterkop::Roosterkop(WeekroosterModel& scherm, QWidget* ouder) : QWidget(ouder), m_scherm(scherm) {
    setFixedHeight(int(Roostermaten::kophoogte));
    connect(&scherm, &WeekroosterModel::gewijzigd, this, qOverload<>(&QWidget::update));
}

void Roosterkop::zetMaten(const Roostermaten& maten) {
    m_maten = maten;
    update();
}

void Roosterkop::zetVerschuiving(int verschuiving) {
    m_verschuiving = verschuiving;
    update();
}

void Roosterkop::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.fillRect(rect(), Palet::achtergrond());
    const QFont naamletters = Letters::callout(QFont::DemiBold);
    const QFont telletters = Letters::stijl(Letters::Stijl::caption, QFont::Normal, true);
    const QFontMetricsF naammaat(naamletters);
    const QFontMetricsF telmaat(telletters);
    // The bottom pixel row is kept free for the line drawn at the end.
    const double onder = height() - 1;
    const double inhoud = naammaat.height() + 1 + telmaat.height();
    // Centres the two text lines as one block. When the fonts are taller than the row, the block
    // starts at the top instead of above it.
    const double top = std::max((onder - inhoud) / 2, 0.0);
    const Weekdag vandaag = m_scherm.vandaag();
    int i = 0;
    for (const Weekdag dag : Weekdagen::alle()) {
        // The shift moves the cells to the left. With days 120 wide and a shift of 50, the third
        // day starts 2 * 120 - 50 = 190 past the time column's width.
        const QRectF cel(Roostermaten::tijdkolombreedte + i * m_maten.dagbreedte - m_verschuiving, 0,
                         m_maten.dagbreedte, onder);
        const bool isVandaag = dag == vandaag;
        // Set anew for each day, so today's colour does not carry over to the days after it.
        QColor telkleur = Palet::tertiair();
        if (isVandaag) {
            schilder.setPen(Qt::NoPen);
            schilder.setBrush(Palet::accentvlak());
            schilder.drawRoundedRect(cel.adjusted(6, 3, -6, -3), 8, 8);
            telkleur = Palet::accent();
            telkleur.setAlphaF(0.75f);
        }
        schilder.setFont(naamletters);
        schilder.setPen(isVandaag ? Palet::accent() : Palet::primair());
        schilder.drawText(QRectF(cel.left(), top, cel.width(), naammaat.height()), Qt::AlignCenter,
                          WeekroosterModel::dagnaam(dag));
        schilder.setFont(telletters);
        schilder.setPen(telkleur);
        schilder.drawText(QRectF(cel.left(), top + naammaat.height() + 1, cel.width(), telmaat.height()),
                          Qt::AlignCenter, m_scherm.dagtelling(dag));
        ++i;
    }
    // Spans the whole widget and does not move with the shift.
    schilder.fillRect(QRectF(0, onder, width(), 1), Palet::randlijn());
}
