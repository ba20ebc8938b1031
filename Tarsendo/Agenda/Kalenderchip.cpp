/*
 * Draws one activity in the calendar, as a spacious card or as a one-line chip depending on
 * m_model.ruim(), and handles clicks on it. The height of a card is added up in heightForWidth
 * from the same rows and gaps that paintEvent draws, so the two have to change together. When a
 * new width changes that height, resizeEvent asks the layout for room. A left click leads through
 * klik to editing or to a balloon, a right click to the menu of maakMenu.
 */
#include "Tarsendo/Agenda/Kalenderchip.h"

#include "Tarsendo/Agenda/ActiviteitkaartModel.h"
#include "Tarsendo/Agenda/Afspraakballon.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <cmath>

using namespace Qt::StringLiterals;
using Actie = KalenderchipModel::Actie;

namespace {

// Measuring and painting share this padding: both take 2 * 8 off the width, otherwise the title
// would break differently from what was measured.
constexpr int ruimBinnenX = 8;
constexpr int ruimBinnenY = 6;
constexpr int ruimMinimum = 36;
constexpr int titelregelsMaximum = 3;

QFont tijdletters() {
    return Letters::stijl(Letters::Stijl::caption2, QFont::Medium, true);
}

QFont ruimeTitelletters() {
    return Letters::stijl(Letters::Stijl::caption, QFont::DemiBold);
}

QFont verdwenenletters() {
    return Letters::stijl(Letters::Stijl::caption2, QFont::DemiBold);
}

QFont doorgehaald(QFont letters, bool doorhalen) {
    letters.setStrikeOut(doorhalen);
    return letters;
}

// Multiplies the alpha the colour already has: 0.5 with a dekking of 0.12 becomes 0.06, and an
// opaque colour gets exactly 0.12.
QColor metDekking(QColor kleur, qreal dekking) {
    kleur.setAlphaF(float(kleur.alphaF() * dekking));
    return kleur;
}

} // namespace

Kalenderchip::Kalenderchip(KalenderchipModel model, QWidget* ouder)
    : QWidget(ouder), m_model(std::move(model)) {
    setObjectName(u"chip:"_s + m_model.activiteit().id);
    setToolTip(platteTip(m_model.hulptekst()));
    setAccessibleName(m_model.titel());
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    // The spacious card asks for the height of its current width (see `resizeEvent`) instead of a
    // height for width, which a scroll area's page would not keep as its minimum.
    setSizePolicy(QSizePolicy::Expanding, m_model.ruim() ? QSizePolicy::Minimum : QSizePolicy::Fixed);
}

// Wraps the title at word boundaries into at most three lines. For a title that needs five, the
// first two are as wrapped and the third runs from its own start to the end of the title, to be
// cut off below.
QStringList Kalenderchip::titelregels(const QString& titel, int breedte) {
    const QFont letters = ruimeTitelletters();
    const QFontMetrics maat(letters);
    // Less the padding, a very narrow card gives a negative width: 10 - 16 = -6. The layout gets
    // at least 1.
    breedte = std::max(1, breedte);
    QTextLayout opmaak(titel, letters);
    QTextOption optie;
    optie.setWrapMode(QTextOption::WordWrap);
    opmaak.setTextOption(optie);
    opmaak.beginLayout();
    QStringList regels;
    while (regels.size() < titelregelsMaximum) {
        QTextLine regel = opmaak.createLine();
        if (!regel.isValid())
            break;
        // The line has a length only after it is given its width, so this comes before textLength
        // is read.
        regel.setLineWidth(breedte);
        // The last line allowed takes the rest, cut off with "…" where it does not fit.
        const qsizetype lengte =
            regels.size() + 1 == titelregelsMaximum ? titel.size() - regel.textStart() : regel.textLength();
        // A wrapped line includes the space it broke on; trimming takes that off before the width
        // is checked.
        regels.append(titel.mid(regel.textStart(), lengte).trimmed());
    }
    opmaak.endLayout();
    // A word wider than the card ends in "…" rather than being split.
    for (QString& regel : regels)
        regel = maat.elidedText(regel, Qt::ElideRight, breedte);
    return regels;
}

int Kalenderchip::titelhoogte(int breedte) const {
    const qsizetype regels = titelregels(m_model.titel(), breedte - 2 * ruimBinnenX).size();
    // Room for one line is kept even if the split returns none.
    return int(std::max<qsizetype>(regels, 1) * QFontMetrics(ruimeTitelletters()).height());
}

int Kalenderchip::heightForWidth(int breedte) const {
    if (!m_model.ruim())
        return sizeHint().height();
    // With a time row of 14 and two title lines of 16 this is 12 + 14 + 2 + 32 = 60; a place line
    // of 14 then adds 2 + 14 and makes it 76.
    int hoogte = 2 * ruimBinnenY + QFontMetrics(tijdletters()).height() + 2 + titelhoogte(breedte);
    if (m_model.verdwenen())
        hoogte += 2 + QFontMetrics(verdwenenletters()).height();
    if (!m_model.plaats().isEmpty())
        hoogte += 2 + QFontMetrics(Letters::caption2()).height();
    return std::max(hoogte, ruimMinimum);
}

QSize Kalenderchip::sizeHint() const {
    // The height belongs to the current width, not to the 140 asked for; that number takes over
    // only while the width is 0.
    if (m_model.ruim())
        return {140, heightForWidth(width() > 0 ? width() : 140)};
    return {120, QFontMetrics(Letters::caption()).height() + 4};
}

QSize Kalenderchip::minimumSizeHint() const {
    // A scroll area gives its page no more than the minimum: the card keeps the height its width needs.
    if (m_model.ruim())
        return {60, heightForWidth(width() > 0 ? width() : 140)};
    return {30, sizeHint().height()};
}

void Kalenderchip::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    // Applies to everything painted below, on top of the alpha the colours have themselves.
    schilder.setOpacity(m_model.dekking());
    const std::optional<qint64> tint = m_model.tint();
    const QColor kleur = tint ? Palet::agendakleur(tint) : Palet::accent();
    const QRectF vak = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal straal = m_model.ruim() ? 10 : 5;
    if (m_model.ruim()) {
        schilder.setPen(Qt::NoPen);
        // The shadow is the card's own shape moved down one pixel. It is painted first, so that
        // the card lies over it.
        schilder.setBrush(QColor(0, 0, 0, m_erboven ? 15 : 8));
        schilder.drawRoundedRect(vak.translated(0, 1), straal, straal);
        schilder.setBrush(m_erboven ? Palet::lichtvlak() : Palet::kaartvlak());
        schilder.setPen(QPen(m_erboven ? metDekking(Palet::accent(), 0.35) : Palet::randlijn(), 1));
        schilder.drawRoundedRect(vak, straal, straal);
    } else {
        schilder.setPen(Qt::NoPen);
        schilder.setBrush(metDekking(kleur, m_erboven ? 0.20 : 0.12));
        schilder.drawRoundedRect(vak, straal, straal);
    }
    if (m_model.lichtOp()) {
        schilder.setBrush(Qt::NoBrush);
        schilder.setPen(QPen(metDekking(Palet::accent(), 0.7), 1.5));
        // The inset is half the pen of 1.5, so the ring is not clipped at the edge of the widget.
        schilder.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), straal, straal);
    }

    // The one-line chip is drawn from left to right, with x as the place where the next part
    // starts, and returns before the code for the card.
    if (!m_model.ruim()) {
        const QFont letters = Letters::caption();
        const QFontMetrics maat(letters);
        qreal x = 5;
        const qreal midden = height() / 2.0;
        if (m_model.verdwenen()) {
            // An open ring: gone, whatever the colour says.
            schilder.setPen(QPen(kleur, 1.5));
            schilder.setBrush(Qt::NoBrush);
            // The radius of 2.25 plus half the pen of 1.5 makes 3, so the ring is as large as the
            // filled dot.
            schilder.drawEllipse(QPointF(x + 3, midden), 2.25, 2.25);
        } else {
            schilder.setPen(Qt::NoPen);
            schilder.setBrush(kleur);
            schilder.drawEllipse(QPointF(x + 3, midden), 3, 3);
        }
        // Six for the dot and four for the gap: the text starts at 15.
        x += 6 + 4;
        schilder.setFont(letters);
        if (const std::optional<QString> tijd = m_model.compacteTijd()) {
            schilder.setFont(Letters::stijl(Letters::Stijl::caption, QFont::Normal, true));
            schilder.setPen(Palet::secundair());
            // Measured in the font just set for the time; maat belongs to the title.
            const int b = QFontMetrics(schilder.font()).horizontalAdvance(*tijd);
            schilder.drawText(QRectF(x, 0, b, height()), Qt::AlignVCenter | Qt::AlignLeft, *tijd);
            x += b + 4;
            schilder.setFont(letters);
        }
        schilder.setFont(doorgehaald(letters, m_model.verdwenen()));
        schilder.setPen(m_model.verdwenen() ? Palet::secundair() : Palet::primair());
        // What is left for the title, with 5 kept free on the right. A time 30 wide puts x at 49:
        // a chip of 60 leaves 6, and one of 50 would give -4, hence the 0.
        const qreal rest = std::max<qreal>(0, width() - 5 - x);
        schilder.drawText(QRectF(x, 0, rest, height()), Qt::AlignVCenter | Qt::AlignLeft,
                          maat.elidedText(m_model.titel(), Qt::ElideRight, int(rest)));
        return;
    }

    // From here on the card is drawn from top to bottom, y being the top of the next row.
    qreal y = ruimBinnenY;
    const qreal x0 = ruimBinnenX;
    const qreal breedte = width() - 2 * ruimBinnenX;
    const QFontMetrics tijdmaat(tijdletters());
    const qreal rijhoogte = tijdmaat.height();
    schilder.setPen(Qt::NoPen);
    schilder.setBrush(kleur);
    schilder.drawEllipse(QPointF(x0 + 3.5, y + rijhoogte / 2), 3.5, 3.5);
    qreal x = x0 + 7 + 5;
    schilder.setFont(tijdletters());
    schilder.setPen(Palet::secundair());
    const QString tijd = m_model.tijdtekst();
    // The time gets no more than the rest of its row. On a card 100 wide the row ends at 92 and
    // the text starts at 20, so beyond 72 it is cut off.
    const qreal tijdbreedte = std::min<qreal>(tijdmaat.horizontalAdvance(tijd), x0 + breedte - x);
    schilder.drawText(QRectF(x, y, tijdbreedte, rijhoogte), Qt::AlignVCenter | Qt::AlignLeft,
                      tijdmaat.elidedText(tijd, Qt::ElideRight, int(tijdbreedte)));
    x += tijdbreedte + 5;
    // The bell is drawn only where all 8 of its width fit; after a time that fills the row it is
    // left out.
    if (m_model.toontBel() && x + 8 <= x0 + breedte)
        Iconen::teken(schilder, QRectF(x, y + (rijhoogte - 8) / 2, 8, 8), u"bell.fill", Palet::tertiair());
    y += rijhoogte + 2;
    const QFontMetrics titelmaat(ruimeTitelletters());
    schilder.setFont(doorgehaald(ruimeTitelletters(), m_model.verdwenen()));
    schilder.setPen(m_model.verdwenen() ? Palet::secundair() : Palet::primair());
    // The same split at the same width as in titelhoogte, so the lines drawn are the lines room
    // was made for.
    for (const QString& regel : titelregels(m_model.titel(), int(breedte))) {
        schilder.drawText(QRectF(x0, y, breedte, titelmaat.height()), Qt::AlignVCenter | Qt::AlignLeft,
                          regel);
        y += titelmaat.height();
    }
    if (m_model.verdwenen()) {
        y += 2;
        const QFontMetrics markmaat(verdwenenletters());
        // Read without a test, so verdwenenpil has to give a value whenever verdwenen() is true.
        const QString mark = ActiviteitkaartModel::verdwenenpil(m_model.activiteit())->tekst;
        schilder.setFont(verdwenenletters());
        schilder.setPen(Palet::oranje());
        schilder.drawText(QRectF(x0, y, breedte, markmaat.height()), Qt::AlignVCenter | Qt::AlignLeft,
                          markmaat.elidedText(mark, Qt::ElideRight, int(breedte)));
        y += markmaat.height();
    }
    if (!m_model.plaats().isEmpty()) {
        y += 2;
        const QFontMetrics plaatsmaat(Letters::caption2());
        schilder.setFont(Letters::caption2());
        schilder.setPen(Palet::secundair());
        schilder.drawText(QRectF(x0, y, breedte, plaatsmaat.height()), Qt::AlignVCenter | Qt::AlignLeft,
                          plaatsmaat.elidedText(m_model.plaats(), Qt::ElideRight, int(breedte)));
    }
}

void Kalenderchip::resizeEvent(QResizeEvent* gebeurtenis) {
    QWidget::resizeEvent(gebeurtenis);
    // m_hoogte is the height last reported. A resize that leaves the title on as many lines does
    // not disturb the layout, which could otherwise resize the chip over and over.
    if (m_model.ruim() && heightForWidth(width()) != m_hoogte) {
        m_hoogte = heightForWidth(width());
        updateGeometry();
    }
}

// The model decides first whether a click means editing. Otherwise the click closes the balloon if
// there is one and opens it if there is none.
void Kalenderchip::klik() {
    if (m_model.klik() == Actie::wijzig) {
        m_model.voer(Actie::wijzig);
        return;
    }
    if (m_ballon) {
        m_ballon->close();
        return;
    }
    if (!m_model.acties().administratie)
        return;
    // The calendar is drawn anew on every change in the store: the balloon belongs to the window so
    // that it stays while the teacher ticks in it.
    const Kalenderacties acties = m_model.acties();
    // The handlers below capture copies, so they still work after this chip has been replaced.
    // Each tests its function first, since hernoem and verwijder are empty until the screen sets
    // them.
    const Activiteit activiteit = m_model.activiteit();
    m_ballon = new Afspraakballon(
        *acties.administratie, activiteit.id, m_model.agendanaam(),
        [acties, activiteit] {
            if (acties.hernoem)
                acties.hernoem(activiteit);
        },
        [acties, activiteit] {
            if (acties.verwijder)
                acties.verwijder(activiteit);
        },
        window());
    m_ballon->toonBij(this);
}

QMenu* Kalenderchip::maakMenu(QWidget* ouder) {
    auto* menu = new QMenu(ouder);
    for (const KalenderchipModel::Menupunt& punt : m_model.menu()) {
        // An entry without an action stands for a separator.
        if (!punt.actie) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(punt.tekst);
        // Copied out of the entry, because the list from menu() lasts no longer than this loop.
        const Actie actie = *punt.actie;
        // The chip may be gone by the time the menu answers: the model's copy is enough.
        const KalenderchipModel model = m_model;
        // With the menu as context the handler does not depend on the chip, whatever widget the
        // caller gives as parent.
        connect(a, &QAction::triggered, menu, [model, actie] { model.voer(actie); });
    }
    return menu;
}

void Kalenderchip::mouseReleaseEvent(QMouseEvent* gebeurtenis) {
    QWidget::mouseReleaseEvent(gebeurtenis);
    // Letting go outside the chip cancels the click.
    if (gebeurtenis->button() == Qt::LeftButton && rect().contains(gebeurtenis->position().toPoint()))
        klik();
}

void Kalenderchip::contextMenuEvent(QContextMenuEvent* gebeurtenis) {
    QMenu* menu = maakMenu(this);
    // Each right click makes a new menu, and popup returns while it is still open, so the menu
    // deletes itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(gebeurtenis->globalPos());
}

void Kalenderchip::enterEvent(QEnterEvent* gebeurtenis) {
    m_erboven = true;
    // Hovering changes colours only, so a repaint is enough and the height stays as it was.
    update();
    QWidget::enterEvent(gebeurtenis);
}

void Kalenderchip::leaveEvent(QEvent* gebeurtenis) {
    m_erboven = false;
    update();
    QWidget::leaveEvent(gebeurtenis);
}
