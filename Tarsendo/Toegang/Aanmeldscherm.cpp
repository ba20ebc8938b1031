/*
 * Lays the sign-in screen out around one form object that holds its state. Typing and clicks go
 * into the form; its change signal, like that of the connection, calls toon, which sets texts,
 * visibility and enabling anew from both. A second signal, for an error that belongs to the
 * fields, calls schud to move the focus and shake them. The form has its own copy of the address
 * and password, so clearing the screen has to empty the widgets as well as the form.
 */
#include "Tarsendo/Toegang/Aanmeldscherm.h"

#include "Diensten/FirebaseAanmelding.h"
#include "Diensten/Sessie.h"
#include "Diensten/Verbinding.h"
#include "Kern/Account/Slot.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Tarsendo/Onderdelen/Foutblok.h"
#include "Tarsendo/Onderdelen/Invoerveldstijl.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Melding.h"
#include "Tarsendo/Onderdelen/Merkknop.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/VraagtInternet.h"
#include "Tarsendo/Toegang/Vraagkaart.h"
#include "Tarsendo/Venster/Platform.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A line, "of", a line.
QWidget* scheiding() {
    auto* rij = new QWidget;
    auto* laag = new QHBoxLayout(rij);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->setSpacing(10);
    // A function rather than one widget, because a widget can have only one place in a layout and
    // two lines are needed.
    auto lijn = [] {
        auto* l = new QFrame;
        l->setFrameShape(QFrame::HLine);
        l->setFixedHeight(1);
        l->setStyleSheet(u"background: %1; border: none;"_s.arg(Palet::scheiding().name(QColor::HexArgb)));
        return l;
    };
    auto* of = new QLabel(u"of"_s);
    of->setTextFormat(Qt::PlainText);
    of->setFont(Letters::stijl(Letters::Stijl::caption, QFont::Normal, true));
    QPalette p = of->palette();
    p.setColor(QPalette::WindowText, Palet::secundair());
    of->setPalette(p);
    laag->addWidget(lijn(), 1);
    laag->addWidget(of);
    laag->addWidget(lijn(), 1);
    return rij;
}

// A flat push button in the look of a link: as a real button it keeps keyboard access and the
// disabled state, for which the style sheet has its own colour.
QPushButton* link(const QString& tekst) {
    auto* knop = new QPushButton(tekst);
    knop->setFlat(true);
    knop->setCursor(Qt::PointingHandCursor);
    knop->setFont(Letters::systeem(12));
    knop->setStyleSheet(u"QPushButton { border: none; padding: 0px; color: %1; text-align: left; } "
                        u"QPushButton:hover { text-decoration: underline; } "
                        u"QPushButton:disabled { color: %2; }"_s.arg(
                            Palet::systeemaccent().name(), Palet::tertiair().name(QColor::HexArgb)));
    return knop;
}

} // namespace

// Fills in the shared connection and whether the outside providers are available; the other
// constructor takes both as arguments, so a caller can choose them.
Aanmeldscherm::Aanmeldscherm(Sessie& sessie, Voorkeuren& voorkeuren, QWidget* ouder)
    : Aanmeldscherm(sessie, voorkeuren, Verbinding::gedeeld(), FirebaseAanmelding::merkenBeschikbaar(),
                    ouder) {}

// Works in a fixed order: first the widgets, then the connections, and toon last, because toon
// touches nearly all the widgets and gives those made without text their first content.
Aanmeldscherm::Aanmeldscherm(Sessie& sessie, Voorkeuren& voorkeuren, Verbinding& verbinding, bool merken,
                             QWidget* ouder)
    : QWidget(ouder), m_formulier(sessie), m_verbinding(verbinding), m_merkenTonen(merken) {
    QVBoxLayout* kolom = Vraagkaart::vul(this);

    auto* kop = new QVBoxLayout;
    kop->setSpacing(8);
    kop->addWidget(new Appmerk(76), 0, Qt::AlignHCenter);
    auto* titel = new QLabel(u"Palvaro"_s);
    titel->setTextFormat(Qt::PlainText);
    titel->setFont(Letters::systeem(22, QFont::DemiBold));
    auto* onder = new QLabel(u"Meld je aan om te beginnen."_s);
    onder->setTextFormat(Qt::PlainText);
    onder->setFont(Letters::body());
    QPalette stil = onder->palette();
    stil.setColor(QPalette::WindowText, Palet::secundair());
    onder->setPalette(stil);
    kop->addWidget(titel, 0, Qt::AlignHCenter);
    kop->addWidget(onder, 0, Qt::AlignHCenter);
    kop->addSpacing(4);
    kolom->addLayout(kop);

    m_offline = new Melding(u"Geen internet. Aanmelden kan pas wanneer er weer verbinding is."_s,
                            Melding::Soort::gewoon);
    kolom->addWidget(m_offline);

    auto* merkknoppen = new QWidget;
    auto* merklaag = new QVBoxLayout(merkknoppen);
    merklaag->setContentsMargins(0, 0, 0, 0);
    merklaag->setSpacing(8);
    auto* apple = new Merklabel(u"apple.logo"_s, u"Doorgaan met Apple"_s, Letters::systeem(12));
    auto* google = new Merklabel(u"g.circle.fill"_s, u"Doorgaan met Google"_s, Letters::systeem(11));
    merklaag->addWidget(apple);
    merklaag->addWidget(google);
    // toon looks this effect up again through the first child widget of m_merken to dim the
    // buttons while offline. It has to stay on the widget that is handed to the wrapper below.
    merkknoppen->setGraphicsEffect(new QGraphicsOpacityEffect(merkknoppen));
    m_merken = VraagtInternet::rond(merkknoppen, verbinding);
    kolom->addWidget(m_merken);
    m_merkfout = new Foutblok({});
    kolom->addWidget(m_merkfout);
    m_scheiding = scheiding();
    kolom->addWidget(m_scheiding);

    auto* formulier = new QVBoxLayout;
    formulier->setSpacing(8);
    // Both fields sit in a widget of their own so that schud can shake them together, without the
    // error block and the button below them.
    m_velden = new QWidget;
    auto* velden = new QVBoxLayout(m_velden);
    velden->setContentsMargins(0, 0, 0, 0);
    velden->setSpacing(8);
    m_email = new QLineEdit;
    m_email->setPlaceholderText(u"E-mailadres"_s);
    invoerveldstijl(m_email, Letters::systeem(12));
    m_wachtwoord = new QLineEdit;
    m_wachtwoord->setPlaceholderText(u"Wachtwoord"_s);
    wachtwoordveldstijl(m_wachtwoord, Letters::systeem(12));
    velden->addWidget(m_email);
    velden->addWidget(m_wachtwoord);
    formulier->addWidget(m_velden);
    m_formfout = new Foutblok({});
    formulier->addWidget(m_formfout);
    // Made without a text, since toon chooses between signing in and creating an account.
    m_hoofdknop = new Merkknop({}, true, true);
    formulier->addWidget(VraagtInternet::rond(m_hoofdknop, verbinding));
    kolom->addLayout(formulier);

    auto* links = new QHBoxLayout;
    m_wissel = link({});
    m_vergeten = link(u"Wachtwoord vergeten"_s);
    links->addWidget(m_wissel);
    links->addStretch();
    links->addWidget(VraagtInternet::rond(m_vergeten, verbinding));
    kolom->addLayout(links);

    m_codeNaAanmelden = new QCheckBox(u"Vraag daarna mijn code op deze computer"_s);
    m_codeNaAanmelden->setFont(Letters::callout());
    // A preference that was never stored counts as off. The box is set before its toggled signal
    // is connected further down, so showing the stored value doesn't write it back.
    m_codeNaAanmelden->setChecked(voorkeuren.waarheid(Slot::naAanmeldenSleutel()).value_or(false));
    kolom->addWidget(m_codeNaAanmelden);

    m_bericht = new Melding({}, Melding::Soort::gewoon);
    kolom->addWidget(m_bericht);
    // These four parts appear and vanish with the state, unlike the fixed rows around them. The
    // card can be null, in which case they are simply left as they are.
    if (Vraagkaart* kaart = Vraagkaart::van(kolom))
        for (QWidget* deel : std::initializer_list<QWidget*>{m_offline, m_merkfout, m_formfout, m_bericht})
            kaart->groeitOmlaag(deel);

    // textEdited fires for changes by the user, not for setText or clear, so filling the field
    // from code doesn't reach the form. Each edit also drops the error on show, as it was about
    // the earlier input.
    connect(m_email, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_formulier.email = t;
        m_formulier.invoerGewijzigd();
    });
    connect(m_wachtwoord, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_formulier.wachtwoord = t;
        m_formulier.invoerGewijzigd();
    });
    // Return is the main button: it does nothing while that is disabled (offline among others).
    for (QLineEdit* veld : {m_email, m_wachtwoord})
        connect(veld, &QLineEdit::returnPressed, this, [this] {
            if (m_hoofdknop->isEnabled())
                m_formulier.verstuur();
        });
    connect(m_hoofdknop, &Merkknop::clicked, &m_formulier, &Aanmeldformulier::verstuur);
    connect(apple, &Merklabel::clicked, &m_formulier, &Aanmeldformulier::apple);
    connect(google, &Merklabel::clicked, &m_formulier, &Aanmeldformulier::google);
    connect(m_wissel, &QPushButton::clicked, &m_formulier, &Aanmeldformulier::wisselNieuwAccount);
    connect(m_vergeten, &QPushButton::clicked, &m_formulier, &Aanmeldformulier::wachtwoordVergeten);
    // Stored at once at each toggle, apart from whether the sign-in succeeds. The preferences are
    // captured by reference and have to outlive this screen.
    connect(m_codeNaAanmelden, &QCheckBox::toggled, this,
            [&voorkeuren](bool aan) { voorkeuren.zet(Slot::naAanmeldenSleutel(), aan); });
    connect(&m_formulier, &Aanmeldformulier::gewijzigd, this, &Aanmeldscherm::toon);
    connect(&m_formulier, &Aanmeldformulier::schudden, this, &Aanmeldscherm::schud);
    // The connection can change without the form doing so, and the offline notice and the dimming
    // depend on it, so it gets its own route to toon.
    connect(&verbinding, &Verbinding::standGewijzigd, this, &Aanmeldscherm::toon);
    toon();
}

// Clearing the fields sends no textEdited, so the form wouldn't notice and would keep the old
// password. Its own wis empties it and then signals the change, by which time the fields are
// already blank.
void Aanmeldscherm::wisInvoer() {
    m_email->clear();
    m_wachtwoord->clear();
    m_formulier.wis();
}

// An error can already stand when the screen appears, for example from a session that failed while
// it was hidden. The form then gets the chance to choose the field and shake; only when it has no
// field to point at does the address get the focus.
void Aanmeldscherm::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    m_formulier.reageerOpFout();
    if (!m_formulier.focusveld())
        m_email->setFocus();
}

void Aanmeldscherm::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.fillRect(rect(), Palet::achtergrond());
}

// Only reads the form and the connection and changes neither, so it can run after any signal and
// as often as needed. A new piece of state that is visible has to be set here, otherwise it stays
// stale after the next change.
void Aanmeldscherm::toon() {
    const bool offline = m_verbinding.stand() == Verbinding::Stand::offline;
    m_hoofdknop->setText(m_formulier.nieuwAccount ? u"Account aanmaken"_s : u"Aanmelden"_s);
    // Mirrors the test at the start of verstuur: an address of only spaces counts as empty, while
    // a password of only spaces is accepted.
    m_hoofdknop->setEnabled(!Bijsnijden::witruimte(m_formulier.email).isEmpty() &&
                            !m_formulier.wachtwoord.isEmpty());
    m_wissel->setText(m_formulier.nieuwAccount ? u"Ik heb al een account"_s : u"Nieuw account maken"_s);
    m_vergeten->setEnabled(!m_formulier.email.isEmpty());
    m_offline->setVisible(offline);
    m_merken->setVisible(m_merkenTonen);
    m_scheiding->setVisible(m_merkenTonen);
    if (auto* effect =
            qobject_cast<QGraphicsOpacityEffect*>(m_merken->findChild<QWidget*>()->graphicsEffect()))
        effect->setOpacity(offline ? 0.4 : 1.0);

    const auto fout = m_formulier.zichtbareFout();
    // The way of the last attempt decides which of the two blocks shows the error, so it appears
    // in one place. With no attempt yet, as after a failure that came from the session itself, the
    // way is unset, which isn't equal to merk, and the error goes to the block under the fields.
    const bool viaMerk = m_formulier.weg() == Aanmeldformulier::Weg::merk;
    m_merkfout->zetTekst(fout && viaMerk ? *fout : QString());
    // The block for provider errors also stays hidden when the provider buttons themselves aren't
    // shown.
    m_merkfout->setVisible(fout && viaMerk && m_merkenTonen);
    m_formfout->zetTekst(fout && !viaMerk ? *fout : QString());
    m_formfout->setVisible(fout && !viaMerk);
    m_bericht->zetTekst(m_formulier.bericht());
    m_bericht->setVisible(!m_formulier.bericht().isEmpty());
}

void Aanmeldscherm::schud() {
    // The form sets its focus field before it sends the signal, so the choice here is between the
    // address and the password.
    if (m_formulier.focusveld() == Aanmeldformulier::Veld::email)
        m_email->setFocus();
    else {
        // Selected, so the next try replaces what was typed.
        m_wachtwoord->setFocus();
        m_wachtwoord->selectAll();
    }
    ::schud(m_velden);
}
