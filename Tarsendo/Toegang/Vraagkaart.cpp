/*
 * Lays out a column of fixed width in the middle of a screen and makes the texts, foot and
 * shortcuts that go with it. vul puts a card in a screen and returns its column; a foot added to
 * that column finds the card through van and registers its error block there. The card has no
 * layout of its own: plaats sets the holder's geometry by hand after a resize, a layout request or
 * a newly registered part. Widgets from the static helpers get their owner when they are added to
 * a layout.
 */
#include "Tarsendo/Toegang/Vraagkaart.h"

#include "Diensten/Sessie.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Foutblok.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Merkknop.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Plain text format shows an address or explanation literally, even if it contains something that
// looks like markup.
QLabel* stil(const QString& tekst, const QFont& letters) {
    auto* label = new QLabel(tekst);
    label->setTextFormat(Qt::PlainText);
    label->setFont(letters);
    label->setWordWrap(true);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Palet::secundair());
    label->setPalette(p);
    return label;
}

constexpr int kolombreedte = 340;
constexpr int marge = 40;

} // namespace

// The column is the layout of the holder and the holder is a child of the card; van walks back
// along that chain, so it must stay this way.
Vraagkaart::Vraagkaart(QWidget* ouder) : QWidget(ouder) {
    m_houder = new QWidget(this);
    m_kolom = new QVBoxLayout(m_houder);
    m_kolom->setContentsMargins(0, 0, 0, 0);
    m_kolom->setSpacing(18);
}

void Vraagkaart::groeitOmlaag(QWidget* deel) {
    m_groeiers.append(deel);
    plaats();
}

// Wrapping labels grow taller in a narrow column, so the height is asked for at the real column
// width. The plain size hint counts only if nothing in the column depends on its width.
int Vraagkaart::kolomhoogte() const {
    return m_kolom->hasHeightForWidth() ? m_kolom->totalHeightForWidth(kolombreedte)
                                        : m_kolom->totalSizeHint().height();
}

QSize Vraagkaart::sizeHint() const {
    // A column 500 high gives 420 by 580: the margin of 40 is added on both sides.
    return {kolombreedte + 2 * marge, kolomhoogte() + 2 * marge};
}

QSize Vraagkaart::minimumSizeHint() const {
    return sizeHint();
}

bool Vraagkaart::event(QEvent* gebeurtenis) {
    // A changed column reaches the card as a LayoutRequest. plaats moves the holder, and
    // updateGeometry makes the layout around the card ask for the new size hint.
    if (gebeurtenis->type() == QEvent::LayoutRequest) {
        plaats();
        updateGeometry();
    }
    return QWidget::event(gebeurtenis);
}

void Vraagkaart::resizeEvent(QResizeEvent* gebeurtenis) {
    QWidget::resizeEvent(gebeurtenis);
    plaats();
}

void Vraagkaart::plaats() {
    const int hoogte = kolomhoogte();
    // Centred on its height without the parts that come and go (error lines): those grow the card
    // downwards, so nothing above them moves under the pointer.
    bool wisselend = false;
    for (const QPointer<QWidget>& deel : m_groeiers)
        wisselend = wisselend || (deel && !deel->isHidden());
    // The resting height is renewed only while the registered parts are hidden or gone. Zero means
    // not measured yet, so a first pass with an error showing still gets a height to centre on.
    if (!wisselend || m_vasteHoogte == 0)
        m_vasteHoogte = hoogte;
    // In a card 700 high, a column of 300 starts at 200. An error line that makes it 340 leaves
    // the resting height at 300, so the top stays at 200 and the bottom moves to 540. The smaller
    // height counts in case the column shrinks while the error shows.
    const int boven = qMax(marge, (height() - qMin(m_vasteHoogte, hoogte)) / 2);
    const int links = qMax(marge, (width() - kolombreedte) / 2);
    m_houder->setGeometry(links, boven, kolombreedte, hoogte);
}

QVBoxLayout* Vraagkaart::vul(QWidget* scherm) {
    auto* kaart = new Vraagkaart;
    auto* laag = new QVBoxLayout(scherm);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->addWidget(kaart);
    return kaart->kolom();
}

// Gives null for a column that does not sit in a card.
Vraagkaart* Vraagkaart::van(QVBoxLayout* kolom) {
    QWidget* houder = kolom->parentWidget();
    return houder ? qobject_cast<Vraagkaart*>(houder->parentWidget()) : nullptr;
}

QWidget* Vraagkaart::kop(const QString& titel, const QString& uitleg) {
    auto* kop = new QWidget;
    auto* laag = new QVBoxLayout(kop);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->setSpacing(4);
    auto* titellabel = new QLabel(titel);
    titellabel->setTextFormat(Qt::PlainText);
    titellabel->setFont(Letters::systeem(22, QFont::DemiBold));
    laag->addWidget(titellabel);
    laag->addWidget(stil(uitleg, Letters::body()));
    return kop;
}

QLabel* Vraagkaart::aangemeldAls(const QString& email) {
    return stil(QStringLiteral("Aangemeld als ") + email,
                Letters::stijl(Letters::Stijl::caption, QFont::Normal, true));
}

Draaiwiel* Vraagkaart::bezigaanduiding() {
    auto* wiel = new Draaiwiel;
    wiel->hide();
    return wiel;
}

Vraagkaart::Voet Vraagkaart::voegVoetToe(QVBoxLayout* kolom, const QString& hoofdtitel, Sessie* sessie) {
    Voet voet = voegVoetToe(kolom, QStringLiteral("Afmelden"), hoofdtitel);
    // The QPointer covers a session that ends before the button does; a click then does nothing.
    QObject::connect(voet.afmelden, &Merkknop::clicked, voet.afmelden, [sessie = QPointer<Sessie>(sessie)] {
        if (sessie)
            sessie->meldAf();
    });
    return voet;
}

Vraagkaart::Voet Vraagkaart::voegVoetToe(QVBoxLayout* kolom, const QString& linkertitel,
                                         const QString& hoofdtitel) {
    Voet voet{new Foutblok({}), new Merkknop(linkertitel, false), new Merkknop(hoofdtitel, true),
              bezigaanduiding()};
    kolom->addWidget(voet.fout);
    if (Vraagkaart* kaart = van(kolom))
        kaart->groeitOmlaag(voet.fout);
    auto* rij = new QHBoxLayout;
    rij->addWidget(voet.afmelden);
    rij->addStretch();
    rij->addWidget(voet.bezig);
    rij->addWidget(voet.hoofdknop);
    kolom->addLayout(rij);
    return voet;
}

void Vraagkaart::standaardknop(QWidget* vraag, QAbstractButton* knop) {
    // Return and the Enter of the numeric keypad are separate keys in Qt.
    for (int toets : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* sneltoets = new QShortcut(QKeySequence(toets), vraag);
        sneltoets->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(sneltoets, &QShortcut::activated, knop, [knop] {
            if (knop->isEnabled() && knop->isVisible())
                knop->click();
        });
    }
}
