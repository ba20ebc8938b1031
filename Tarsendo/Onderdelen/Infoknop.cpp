/*
 * Shows a small symbol that opens a balloon with an explanation, and remembers in the preferences
 * that the user no longer wants it. The key made from title and explanation ties this together:
 * `weg` reads it, `nietMeerTonen` sets it, and a change to it makes `volg` hide or show the
 * button. Mouse and keyboard both go through `open`, which builds the balloon anew each time.
 */
#include "Tarsendo/Onderdelen/Infoknop.h"

#include "Kern/Basis/Voorkeuren.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Focusring.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Symbooltegel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Infoknop::Infoknop(Voorkeuren& voorkeuren, const QString& uitleg, std::optional<QString> titel,
                   QWidget* ouder)
    : QWidget(ouder)
    , m_voorkeuren(voorkeuren)
    , m_uitleg(uitleg)
    , m_sleutel(sleutel(uitleg, titel))
    , m_focusring(new Focusring(*this)) {
    setFixedSize(18, 18);
    // Tab brings the focus here, but a click does not.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(uitleg);
    setCursor(Qt::PointingHandCursor);
    // Buttons with the same key listen to the same preference, so they follow a change together;
    // other keys are ignored.
    connect(&voorkeuren, &Voorkeuren::gewijzigd, this, [this](const QString& s) {
        if (s == m_sleutel)
            volg();
    });
    volg();
}

// The explanation is part of the key, so a reworded text gets a new key and shows even to someone
// who dismissed the old one.
QString Infoknop::sleutel(const QString& uitleg, const std::optional<QString>& titel) {
    QString s = u"hint.weg.info."_s;
    if (titel)
        s += *titel + u'.';
    return s + uitleg;
}

bool Infoknop::weg() const {
    // A key that was never set counts as not dismissed.
    return m_voorkeuren.waarheid(m_sleutel).value_or(false);
}

void Infoknop::volg() {
    // Shown again only inside a parent: a widget without one would open as a window of its own.
    if (weg())
        hide();
    else if (parentWidget())
        show();
}

void Infoknop::nietMeerTonen() {
    if (m_venster)
        m_venster->close();
    m_voorkeuren.zet(m_sleutel, true);
}

void Infoknop::open() {
    // A second click or key press closes the open balloon instead of building another.
    if (m_venster && m_venster->isVisible()) {
        m_venster->close();
        return;
    }
    // Clears away an earlier balloon that is no longer visible; on the first opening the pointer
    // is null and this does nothing.
    delete m_venster;
    m_venster = new Ballon(this);
    m_venster->setFixedWidth(320);
    auto* kolom = new QVBoxLayout(m_venster);
    kolom->setContentsMargins(14, 14, 14, 14);
    kolom->setSpacing(12);

    auto* boven = new QHBoxLayout;
    boven->setSpacing(10);
    boven->addWidget(new Symbooltegel(u"info"_s, {22, 11, 6}), 0, Qt::AlignTop);
    auto* tekst = new QLabel(m_uitleg);
    // Plain text, so that a "<" in the explanation is shown and not read as markup.
    tekst->setTextFormat(Qt::PlainText);
    tekst->setFont(Letters::callout());
    tekst->setWordWrap(true);
    tekst->setContentsMargins(0, 2, 0, 0);
    boven->addWidget(tekst, 1);
    kolom->addLayout(boven);

    auto* lijn = new QFrame;
    lijn->setFixedHeight(1);
    // The line is nothing but its background, so it has to be filled for the colour below to show.
    lijn->setAutoFillBackground(true);
    QPalette lp = lijn->palette();
    lp.setColor(QPalette::Window, Palet::randlijn());
    lijn->setPalette(lp);
    kolom->addWidget(lijn);

    auto* onder = new QHBoxLayout;
    onder->setSpacing(10);
    auto* terug = new QLabel(u"Terug te halen bij Mijn account."_s);
    terug->setTextFormat(Qt::PlainText);
    terug->setFont(Letters::caption());
    terug->setWordWrap(true);
    QPalette tp = terug->palette();
    tp.setColor(QPalette::WindowText, Palet::tertiair());
    terug->setPalette(tp);
    onder->addWidget(terug, 1);
    onder->addSpacing(8);
    auto* knop = new Pilknop(u"Niet meer tonen"_s, u"eye.slash"_s, {.gevuld = true});
    connect(knop, &QAbstractButton::clicked, this, &Infoknop::nietMeerTonen);
    onder->addWidget(knop);
    kolom->addLayout(onder);

    m_venster->toonBij(this);
}

void Infoknop::mouseReleaseEvent(QMouseEvent*) {
    open();
}

void Infoknop::keyPressEvent(QKeyEvent* gebeurtenis) {
    const int toets = gebeurtenis->key();
    // Enter on the numeric keypad carries the keypad modifier, so that one is let through; with
    // Ctrl, Alt or Shift the key goes on to QWidget.
    if (!(gebeurtenis->modifiers() & ~Qt::KeypadModifier) &&
        (toets == Qt::Key_Space || toets == Qt::Key_Return || toets == Qt::Key_Enter)) {
        open();
        return;
    }
    QWidget::keyPressEvent(gebeurtenis);
}

void Infoknop::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    Iconen::teken(schilder, QRectF(2, 2, 14, 14), u"info.circle", Palet::tertiair());
    m_focusring->teken(schilder, QRectF(rect()));
}
