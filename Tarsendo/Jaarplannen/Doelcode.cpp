/*
 * Draws a goal's code as a tag and opens a balloon with the whole goal while the pointer rests on
 * it. An enter event numbers a new wait and hands a callback to `m_wachter`; the callback opens
 * the balloon only if its number is still the pending one, and a leave or hide drops both wait and
 * balloon. Painting, size and balloon placement sit in static functions, which the widget uses
 * itself, so rows drawn elsewhere get the same tag.
 */
#include "Tarsendo/Jaarplannen/Doelcode.h"

#include "Tarsendo/Jaarplannen/Doeltekst.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Schermruimte.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int randH = 6;
constexpr int randV = 1;

// The card around the goal's text, a window of its own over everything else.
class Codeballon : public QWidget {
public:
    // The size is fixed here, before the window is shown, because `toonBallon` needs its width and
    // height to place it. The margin of 1 keeps the text off the border line.
    Codeballon(const Onderwijsdoel& doel, QWidget* eigenaar)
        : QWidget(eigenaar, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                                Qt::WindowStaysOnTopHint) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        auto* kolom = new QVBoxLayout(this);
        kolom->setContentsMargins(1, 1, 1, 1);
        kolom->addWidget(new Doeltekst(doel, this));
        setFixedSize(kolom->sizeHint());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.fillRect(rect(), Palet::kaartvlak());
        schilder.setPen(Palet::randlijn());
        schilder.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

} // namespace

// This overload of `singleShot` drops the call once `context` is destroyed, which the callback in
// `enterEvent` needs because it captures `this`.
Doelcode::Wachter Doelcode::standaardWachter() {
    return [](std::chrono::milliseconds wacht, QObject* context, std::function<void()> klaar) {
        QTimer::singleShot(wacht, context, std::move(klaar));
    };
}

Doelcode::Doelcode(const Onderwijsdoel& doel, bool opKleur, QWidget* ouder, Wachter wachter)
    : QWidget(ouder), m_doel(doel), m_opKleur(opKleur), m_wachter(std::move(wachter)) {
    setFont(Letters::vasteBreedte(Letters::Stijl::caption));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(u"Doel "_s + doel.code + u": "_s + doel.tekst);
}

QColor Doelcode::vulling() const {
    return m_opKleur ? Palet::kaartvlak() : Palet::accentvlak();
}

QSize Doelcode::sizeHint() const {
    return maatVan(m_doel);
}

// Uses the same font and shortened code as `teken`, so the text fits: a code 40 wide in a font 14
// high gives 52 by 16.
QSize Doelcode::maatVan(const Onderwijsdoel& doel) {
    const QFontMetrics maten(Letters::vasteBreedte(Letters::Stijl::caption));
    return {maten.horizontalAdvance(ingekort(doel.code)) + 2 * randH, maten.height() + 2 * randV};
}

void Doelcode::teken(QPainter& schilder, const QRectF& vak, const Onderwijsdoel& doel, bool opKleur) {
    schilder.save();
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setPen(Qt::NoPen);
    schilder.setBrush(opKleur ? Palet::kaartvlak() : Palet::accentvlak());
    schilder.drawRoundedRect(vak, vak.height() / 2, vak.height() / 2);
    schilder.setFont(Letters::vasteBreedte(Letters::Stijl::caption));
    schilder.setPen(Palet::accent());
    schilder.drawText(vak, Qt::AlignCenter | Qt::TextSingleLine, ingekort(doel.code));
    schilder.restore();
}

QWidget* Doelcode::toonBallon(const Onderwijsdoel& doel, QWidget* eigenaar, const QRect& vak) {
    auto* ballon = new Codeballon(doel, eigenaar);
    // Above the tag, centred on it; below it when there is more room there.
    const QPoint plek(vak.center().x() - ballon->width() / 2, vak.top() - ballon->height() - 4);
    // For a tag at (100, 200), 41 wide, and a balloon of 200 by 80, the proposed corner is (20,
    // 116), which leaves a gap of 4.
    Schermruimte::plaatsBij(ballon, QRect(plek, ballon->size()), vak);
    ballon->show();
    return ballon;
}

void Doelcode::enterEvent(QEnterEvent* gebeurtenis) {
    QWidget::enterEvent(gebeurtenis);
    // Timers are not stopped, only outnumbered: enter (1), leave, enter (2) leaves two callbacks
    // running, and the first finds 2 pending and returns.
    const quint64 deze = ++m_teller;
    m_wacht = deze;
    // The tag is the context: a tag that is gone opens nothing.
    m_wachter(wachttijd, this, [this, deze] {
        if (m_wacht != deze)
            return; // cancelled by a leave or a later entry
        m_wacht.reset();
        open();
    });
}

void Doelcode::leaveEvent(QEvent* gebeurtenis) {
    QWidget::leaveEvent(gebeurtenis);
    m_wacht.reset();
    sluit();
}

// A tag can be hidden with the pointer still on it, so hiding ends the wait and the balloon just
// as leaving does.
void Doelcode::hideEvent(QHideEvent* gebeurtenis) {
    QWidget::hideEvent(gebeurtenis);
    m_wacht.reset();
    sluit();
}

void Doelcode::open() {
    if (m_ballon || !isVisible())
        return;
    m_ballon = toonBallon(m_doel, this, Schermruimte::globaal(this));
}

// Deleting null does nothing, and the `QPointer` clears itself, so `toont()` is false afterwards
// and `open` can make a new balloon.
void Doelcode::sluit() {
    delete m_ballon.data();
}

void Doelcode::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    teken(schilder, rect(), m_doel, m_opKleur);
}
