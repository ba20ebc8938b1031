/*
 * Shows progress through the start steps on a clickable card and manages the popover that belongs
 * to it. Signals from the store and the preferences come together in werkBij, which refreshes the
 * texts and the bar and decides whether the card shows. The popover opens through open, either
 * from a click or from showEvent by way of openStraks, which waits first and holds back while
 * Slotscherm is locked. It is made when first needed and shares the card's store, preferences and
 * Wekker.
 */
#include "Tarsendo/Hoofdscherm/Stappenplankaart.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Wekker.h"
#include "Kern/Hulp/Stapvoortgang.h"
#include "Tarsendo/Hoofdscherm/Stappenplan.h"
#include "Tarsendo/Hoofdscherm/StappenplanModel.h"
#include "Tarsendo/Onderdelen/Focusring.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"
#include "Tarsendo/Toegang/Slotscherm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// buiten is the space around the drawn card, binnen the space between its edge and its contents.
// The layout uses both, 8 + 10 = 18 on each side, while paintEvent insets by buiten alone; change
// them together with that in mind.
constexpr int buiten = 8;
constexpr int binnen = 10;

QString accountVan(const Administratie& administratie) {
    return administratie.gebruiker() ? administratie.gebruiker()->id : QString();
}

QLabel* kaartlabel(const QString& tekst, const QFont& letters, const QColor& kleur) {
    auto* label = new QLabel(tekst);
    // Plain text, so that QLabel doesn't guess whether a text is markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(letters);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kleur);
    label->setPalette(p);
    // Inside a button a label draws in the button's text colour unless told otherwise.
    label->setForegroundRole(QPalette::WindowText);
    // Lets clicks on the text fall through to the card, which is the button.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// The flag before the title.
class Vlag : public QWidget {
public:
    Vlag() {
        setFixedSize(14, 14);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        Iconen::teken(p, QRectF(rect()), u"flag.checkered", Palet::accent());
    }
};

} // namespace

// The store is kept in a QPointer, which turns null when the store is destroyed; hence the tests
// of m_administratie in the methods below.
Stappenplankaart::Stappenplankaart(Administratie& administratie, Startacties acties, Voorkeuren& voorkeuren,
                                   Wekker& wekker, QWidget* ouder)
    : QAbstractButton(ouder)
    , m_administratie(&administratie)
    , m_acties(std::move(acties))
    , m_voorkeuren(voorkeuren, accountVan(administratie), this)
    , m_wekker(wekker)
    , m_focusring(new Focusring(*this)) {
    setObjectName(u"stappenplankaart"_s);
    setToolTip(u"Toon wat je nog kunt doen om van start te gaan"_s);
    setAccessibleName(u"Aan de slag"_s);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(buiten + binnen, buiten + binnen, buiten + binnen, buiten + binnen);
    kolom->setSpacing(6);
    auto* kop = new QHBoxLayout;
    kop->setSpacing(6);
    kop->addWidget(new Vlag, 0, Qt::AlignVCenter);
    kop->addWidget(kaartlabel(u"Aan de slag"_s, Letters::callout(QFont::DemiBold), Palet::primair()), 0,
                   Qt::AlignVCenter);
    kop->addStretch(1);
    // The stretch can shrink to nothing in a narrow sidebar; this fixed space still keeps title
    // and count apart.
    kop->addSpacing(4);
    m_tel = kaartlabel({}, Letters::stijl(Letters::Stijl::caption, QFont::Normal, true), Palet::secundair());
    kop->addWidget(m_tel, 0, Qt::AlignVCenter);
    kolom->addLayout(kop);

    m_balk = new QProgressBar;
    // The range ends at the number of steps, so werkBij can set the count of done steps as it is,
    // without working out a percentage.
    m_balk->setRange(0, int(Startstappen::alle().size()));
    m_balk->setTextVisible(false);
    m_balk->setFixedHeight(4);
    m_balk->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The radius is half the bar's height of 4, which gives round ends. HexArgb keeps the colours'
    // transparency in the style sheet.
    m_balk->setStyleSheet(
        u"QProgressBar { border: none; border-radius: 2px; background: %1; }"
        "QProgressBar::chunk { border-radius: 2px; background: %2; }"_s.arg(
            Palet::quinair().name(QColor::HexArgb), Palet::systeemaccent().name(QColor::HexArgb)));
    kolom->addWidget(m_balk);

    m_volgende = kaartlabel({}, Letters::caption(), Palet::secundair());
    m_volgende->setWordWrap(true);
    // Two lines at most, so a long title can't make the card grow: with a line spacing of 14 this
    // is 29 pixels.
    m_volgende->setMaximumHeight(2 * QFontMetrics(Letters::caption()).lineSpacing() + 1);
    kolom->addWidget(m_volgende);

    connect(this, &QAbstractButton::clicked, this, [this] {
        if (isOpen())
            sluit();
        else
            open();
    });
    connect(&m_voorkeuren, &Stappenplanvoorkeuren::gewijzigd, this, &Stappenplankaart::werkBij);
    for (const auto sein : {&Administratie::geladenGewijzigd, &Administratie::academiesGewijzigd,
                            &Administratie::leerlingenGewijzigd, &Administratie::lesurenGewijzigd,
                            &Administratie::inschrijvingenGewijzigd, &Administratie::activiteitenGewijzigd,
                            &Administratie::aantalGearchiveerdGewijzigd})
        connect(&administratie, sein, this, &Stappenplankaart::werkBij);
    // Nobody can be connected to the new card yet, so a zichtbaarheidGewijzigd sent from this call
    // goes unheard; the owner has to ask zichtbaar() itself after making the card.
    werkBij();
}

bool Stappenplankaart::zichtbaar() const {
    return m_administratie && m_voorkeuren.zichtbaar(*m_administratie);
}

bool Stappenplankaart::zichtbaar(const Administratie& administratie, Voorkeuren& voorkeuren) {
    return Stappenplanvoorkeuren::zichtbaar(administratie, voorkeuren);
}

QString Stappenplankaart::teltekst() const {
    if (!m_administratie)
        return {};
    return QString::number(aantalStappenKlaar(*m_administratie, m_voorkeuren.begrepen())) + u" van "_s +
           QString::number(Startstappen::alle().size());
}

QString Stappenplankaart::volgendetekst() const {
    if (!m_administratie)
        return {};
    const std::optional<Startstap> volgende = volgendeStap(*m_administratie, m_voorkeuren.begrepen());
    if (!volgende)
        return u"Alles gedaan"_s;
    // Lowers the whole title, not just its first letter, so a name inside a title would lose its
    // capital here.
    return u"Volgende: "_s + StappenplanModel::titel(*volgende).toLower();
}

void Stappenplankaart::werkBij() {
    const bool zichtbaarNu = zichtbaar();
    // Without a store the old texts stay, but zichtbaar() is false then and the card is hidden.
    if (m_administratie) {
        m_tel->setText(teltekst());
        m_balk->setValue(aantalStappenKlaar(*m_administratie, m_voorkeuren.begrepen()));
        m_volgende->setText(volgendetekst());
    }
    // Closes the popover while the card it points at is still in place.
    if (!zichtbaarNu)
        sluit();
    // Shown by the layout it sits in; showing it without a parent would make it a window.
    if (parentWidget())
        setVisible(zichtbaarNu);
    // Compares with the last announced answer rather than isVisible(), which is also false when a
    // parent is hidden. A refresh that changes nothing stays silent.
    if (zichtbaarNu != m_zichtbaar) {
        m_zichtbaar = zichtbaarNu;
        emit zichtbaarheidGewijzigd();
    }
}

void Stappenplankaart::open() {
    // The popover is placed beside the card, so the card must be on screen.
    if (!m_administratie || !isVisible())
        return;
    if (!m_plan) {
        // The card is the parent, so the popover is destroyed along with it.
        m_plan = new Stappenplan(*m_administratie, m_acties, m_voorkeuren, m_wekker, this);
        connect(m_plan, &Stappenplan::gesloten, this, [this] { update(); });
    }
    if (!m_plan->isVisible())
        m_plan->toonNaast(this);
}

void Stappenplankaart::sluit() {
    // werkBij calls this on each refresh of a hidden card, so having no popover, or a closed one,
    // is a normal case.
    if (m_plan && m_plan->isVisible())
        m_plan->close();
}

bool Stappenplankaart::isOpen() const {
    return m_plan && m_plan->isVisible();
}

void Stappenplankaart::showEvent(QShowEvent* gebeurtenis) {
    // setVisible in werkBij can lead here as well, so a card that appears after a change in the
    // store may also open its plan by itself.
    QAbstractButton::showEvent(gebeurtenis);
    // Each time the card comes on screen, not when its minimised window comes back.
    if (gebeurtenis->spontaneous() || !m_administratie || !m_voorkeuren.opentVanzelf(*m_administratie))
        return;
    openStraks();
}

void Stappenplankaart::openStraks() {
    m_wekker.na(600ms, [zelf = QPointer(this)] {
        // Gone or out of sight by then: nothing to open.
        if (!zelf || !zelf->isVisible())
            return;
        // Behind the lock screen it is out of sight too: it comes in sight once the lock is lifted.
        if (Slotscherm::opSlot()) {
            zelf->m_wachtOpSlot = true;
            // After unlocking, the wait starts over instead of opening at once, so visibility and
            // the lock are both checked again; the program may have been locked anew.
            Slotscherm::naOntgrendeling(zelf, [zelf] {
                zelf->m_wachtOpSlot = false;
                zelf->openStraks();
            });
            return;
        }
        zelf->open();
    });
}

QSize Stappenplankaart::sizeHint() const {
    // The height follows from the width because the next-step text wraps; a fixed height would
    // suit only one width.
    return {200, heightForWidth(200)};
}

QSize Stappenplankaart::minimumSizeHint() const {
    return {100, heightForWidth(100)};
}

int Stappenplankaart::heightForWidth(int breedte) const {
    // totalHeightForWidth counts the layout's margins too, so nothing has to be added for buiten
    // and binnen.
    return layout() ? layout()->totalHeightForWidth(breedte) : QAbstractButton::heightForWidth(breedte);
}

void Stappenplankaart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // At a width of 200 the card is drawn 184 wide. The labels and the bar are child widgets and
    // paint themselves on top.
    const QRectF vak = QRectF(rect()).adjusted(buiten, buiten, -buiten, -buiten);
    Vorm::afgerond(p, vak, 10, isDown() ? Vorm::helderheid(Palet::kaartvlak(), -0.03) : Palet::kaartvlak(),
                   Palet::randlijn());
    m_focusring->teken(p, vak, 10);
}

Stappenplan* Stappenplankaart::plan() const {
    return m_plan;
}
