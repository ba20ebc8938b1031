/*
 * Draws a capsule around a frameless line edit and passes on its text changes. The pill paints the
 * focus ring itself, so it watches the field's focus through an event filter. The find shortcut
 * takes one of two ways: in a sheet a QShortcut of its own, elsewhere an action published to the
 * window's Zoekveldsleutel. That publication follows showing, hiding and change of parent, and the
 * destructor withdraws it.
 */
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"
#include "Tarsendo/Onderdelen/Zoekveldsleutel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace {

constexpr int ring = 3; // room for the focus ring around the capsule

// The unnamed namespace keeps this class apart from the global Wisknop of the list rows, with
// which it would otherwise clash.
class Wisknop : public Getekendeknop {
public:
    Wisknop() : Getekendeknop({}, u"xmark.circle.fill"_s) {}
    QSize sizeHint() const override { return {13, 13}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        Iconen::teken(schilder, rect(), symbool(), erboven() ? Palet::secundair() : Palet::tertiair());
    }
};

} // namespace

Zoekpil::Zoekpil(const QString& prompt, bool sneltoets, bool inBlad, QWidget* ouder)
    : QWidget(ouder), m_sneltoets(sneltoets), m_inBlad(inBlad) {
    setFont(Letters::callout());
    setCursor(Qt::IBeamCursor);
    auto* rij = new QHBoxLayout(this);
    // The margins include the ring, so the contents sit 10 and 5 inside the capsule and not inside
    // the widget.
    rij->setContentsMargins(10 + ring, 5 + ring, 10 + ring, 5 + ring);
    rij->setSpacing(6);
    auto* glas = new QLabel;
    glas->setPixmap(Iconen::beeld(u"magnifyingglass"_s, Palet::secundair(), 12, devicePixelRatioF()));
    rij->addWidget(glas);
    m_veld = new QLineEdit;
    m_veld->setFrame(false);
    m_veld->setPlaceholderText(prompt);
    m_veld->setFont(Letters::callout());
    m_veld->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_veld->setStyleSheet(u"QLineEdit { background: transparent; border: none; padding: 0px; }"_s);
    m_veld->installEventFilter(this);
    rij->addWidget(m_veld, 1);
    m_wis = new Wisknop;
    m_wis->setToolTip(u"Wis wat je zocht"_s);
    // An empty field sends no textChanged at the start, so the cross has to be hidden by hand.
    m_wis->setVisible(false);
    rij->addWidget(m_wis);

    connect(m_veld, &QLineEdit::textChanged, this, [this](const QString& tekst) {
        m_wis->setVisible(!tekst.isEmpty());
        emit tekstGewijzigd(tekst);
    });
    // Clearing leaves the focus where it is.
    connect(m_wis, &QAbstractButton::clicked, m_veld, &QLineEdit::clear);

    // The counterpart of zoekactie, which returns an action only outside a sheet: a pill never has
    // both, and without `sneltoets` it has neither.
    if (sneltoets && inBlad) {
        auto* toets = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
        toets->setContext(Qt::WindowShortcut);
        connect(toets, &QShortcut::activated, this, &Zoekpil::neemFocus);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

Zoekpil::~Zoekpil() {
    // The QPointer is null when the key was destroyed first or nothing is published.
    if (m_sleutel)
        m_sleutel->trekIn(this);
}

bool Zoekpil::event(QEvent* gebeurtenis) {
    const bool uit = QWidget::event(gebeurtenis);
    switch (gebeurtenis->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
        // A new parent can mean another window, and so another key.
        werkPublicatieBij();
        break;
    default:
        break;
    }
    return uit;
}

// Published while shown in a window, to that window's key.
void Zoekpil::werkPublicatieBij() {
    std::function<void()> actie = zoekactie();
    // Pills without a window shortcut stop here, so their m_sleutel stays null.
    if (!actie)
        return;
    // A hidden pill gets null here, so the lines below withdraw it from its old key and publish
    // nothing. After a move to another window the old key is released before the new one gets the
    // action.
    Zoekveldsleutel* sleutel = isVisible() ? Zoekveldsleutel::van(this) : nullptr;
    if (m_sleutel && m_sleutel != sleutel)
        m_sleutel->trekIn(this);
    m_sleutel = sleutel;
    if (sleutel)
        sleutel->publiceer(this, std::move(actie));
}

QString Zoekpil::tekst() const {
    return m_veld->text();
}
// Goes through the field's textChanged, so text set from code also updates the cross and emits
// tekstGewijzigd.
void Zoekpil::zetTekst(const QString& tekst) {
    m_veld->setText(tekst);
}
bool Zoekpil::focus() const {
    return m_veld->hasFocus();
}

std::function<void()> Zoekpil::zoekactie() {
    if (!m_sneltoets || m_inBlad)
        return {};
    // The action is handed to another object, so it holds a guarded pointer and does nothing once
    // the pill is gone.
    return [pil = QPointer(this)] {
        if (pil)
            pil->neemFocus();
    };
}

QSize Zoekpil::sizeHint() const {
    // The 10 is the inner margin above and below, followed by the ring on both sides and 2 to
    // spare: a font 16 high gives 16 + 10 + 6 + 2 = 34.
    const int hoogte = fontMetrics().height() + 10 + 2 * ring + 2;
    return {220, hoogte};
}

void Zoekpil::neemFocus() {
    m_veld->setFocus(Qt::ShortcutFocusReason);
}

// Lets a click beside the field, on the capsule's own edge, start typing too.
void Zoekpil::mousePressEvent(QMouseEvent*) {
    m_veld->setFocus(Qt::MouseFocusReason);
}

bool Zoekpil::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // The field's focus changes do not repaint the pill by themselves. The filter only looks on;
    // the field still gets the event.
    if (object == m_veld &&
        (gebeurtenis->type() == QEvent::FocusIn || gebeurtenis->type() == QEvent::FocusOut))
        update();
    return QWidget::eventFilter(object, gebeurtenis);
}

void Zoekpil::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    const QRectF pil = QRectF(rect()).adjusted(ring, ring, -ring, -ring);
    const bool gefocust = focus();
    if (gefocust) {
        schilder.setPen(QPen(Vorm::metDekking(Palet::systeemaccent(), 0.3), 3));
        // The pen of 3 is centred on a path 1.5 outside the capsule, so it covers 0 to 3 outside
        // it: exactly the room that `ring` leaves. A wider pen would be cut off at the widget's
        // edge.
        schilder.drawPath(Vorm::capsule(pil.adjusted(-1.5, -1.5, 1.5, 1.5)));
    }
    Vorm::capsule(schilder, pil, Palet::kaartvlak(), gefocust ? Palet::systeemaccent() : Palet::randlijn());
}
