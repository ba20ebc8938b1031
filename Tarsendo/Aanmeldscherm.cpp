/*
 * Lays out the sign-in fields and buttons and keeps them in step with the form object that holds
 * the state. Typing and clicks go into the form; its `gewijzigd` signal leads back to `toon`,
 * which rewrites labels and messages, and `schudden` leads to `schud`, which moves the focus and
 * shakes the fields. The tick box bypasses the form and writes straight to the preferences.
 */
#include "Tarsendo/Aanmeldscherm.h"

#include "Diensten/Sessie.h"
#include "Kern/Voorkeuren.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString codeSleutel = u"slot.naAanmelden"_s;
}

Aanmeldscherm::Aanmeldscherm(Sessie& sessie, Voorkeuren& voorkeuren, QWidget* ouder)
    : QWidget(ouder), m_formulier(sessie) {
    auto* kolom = new QVBoxLayout;
    kolom->setSpacing(14);

    auto* titel = new QLabel(u"Tarsendo"_s);
    QFont titelletter = titel->font();
    titelletter.setPointSizeF(titelletter.pointSizeF() * 2);
    titelletter.setBold(true);
    titel->setFont(titelletter);
    titel->setAlignment(Qt::AlignHCenter);
    auto* onder = new QLabel(u"Meld je aan om te beginnen."_s);
    onder->setAlignment(Qt::AlignHCenter);
    onder->setForegroundRole(QPalette::PlaceholderText);
    kolom->addWidget(titel);
    kolom->addWidget(onder);

    m_velden = new QWidget;
    auto* velden = new QVBoxLayout(m_velden);
    velden->setContentsMargins(0, 0, 0, 0);
    m_email = new QLineEdit;
    m_email->setPlaceholderText(u"E-mailadres"_s);
    m_wachtwoord = new QLineEdit;
    m_wachtwoord->setPlaceholderText(u"Wachtwoord"_s);
    m_wachtwoord->setEchoMode(QLineEdit::Password);
    velden->addWidget(m_email);
    velden->addWidget(m_wachtwoord);
    kolom->addWidget(m_velden);

    m_fout = new QLabel;
    m_fout->setWordWrap(true);
    m_fout->setStyleSheet(u"color: #c0392b;"_s);
    m_bericht = new QLabel;
    m_bericht->setWordWrap(true);
    kolom->addWidget(m_fout);
    kolom->addWidget(m_bericht);

    m_hoofdknop = new QPushButton;
    m_hoofdknop->setDefault(true);
    kolom->addWidget(m_hoofdknop);

    auto* links = new QHBoxLayout;
    m_wissel = new QPushButton;
    m_wissel->setFlat(true);
    m_vergeten = new QPushButton(u"Wachtwoord vergeten"_s);
    m_vergeten->setFlat(true);
    links->addWidget(m_wissel);
    links->addStretch();
    links->addWidget(m_vergeten);
    kolom->addLayout(links);

    m_codeNaAanmelden = new QCheckBox(u"Vraag daarna mijn code op deze computer"_s);
    // Set before `toggled` is connected below, so showing the stored choice does not write it
    // back. Without a stored choice the box starts unticked.
    m_codeNaAanmelden->setChecked(voorkeuren.waarheid(codeSleutel).value_or(false));
    kolom->addWidget(m_codeNaAanmelden);

    auto* midden = new QHBoxLayout(this);
    midden->addStretch();
    auto* houder = new QWidget;
    // The column had no widget until now; setting it here gives the labels, fields and buttons in
    // it their parent, and with it their owner.
    houder->setLayout(kolom);
    houder->setFixedWidth(320);
    auto* staand = new QVBoxLayout;
    staand->addStretch();
    staand->addWidget(houder);
    staand->addStretch();
    midden->addLayout(staand);
    midden->addStretch();

    // `textEdited` reports typing only, not a text set by code.
    connect(m_email, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_formulier.email = t;
        m_formulier.invoerGewijzigd();
    });
    connect(m_wachtwoord, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_formulier.wachtwoord = t;
        m_formulier.invoerGewijzigd();
    });
    connect(m_email, &QLineEdit::returnPressed, &m_formulier, &Aanmeldformulier::verstuur);
    connect(m_wachtwoord, &QLineEdit::returnPressed, &m_formulier, &Aanmeldformulier::verstuur);
    connect(m_hoofdknop, &QPushButton::clicked, &m_formulier, &Aanmeldformulier::verstuur);
    connect(m_wissel, &QPushButton::clicked, &m_formulier, &Aanmeldformulier::wisselNieuwAccount);
    connect(m_vergeten, &QPushButton::clicked, &m_formulier, &Aanmeldformulier::wachtwoordVergeten);
    // Holds a reference to the preferences, which must therefore outlive this screen.
    connect(m_codeNaAanmelden, &QCheckBox::toggled, this,
            [&voorkeuren](bool aan) { voorkeuren.zet(codeSleutel, aan); });
    connect(&m_formulier, &Aanmeldformulier::gewijzigd, this, &Aanmeldscherm::toon);
    connect(&m_formulier, &Aanmeldformulier::schudden, this, &Aanmeldscherm::schud);
    // The first fill: the main button and the switch button have no text until this call, and the
    // empty messages are still to be hidden.
    toon();
}

void Aanmeldscherm::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    // Comes before the question about the focus field, so that the answer already reflects this
    // call. Without such a field the cursor goes to the e-mail address.
    m_formulier.reageerOpFout();
    if (!m_formulier.focusveld())
        m_email->setFocus();
}

// Leaves the text of both input fields alone, so a change caused by typing does not disturb the
// cursor.
void Aanmeldscherm::toon() {
    m_hoofdknop->setText(m_formulier.nieuwAccount ? u"Account aanmaken"_s : u"Aanmelden"_s);
    m_wissel->setText(m_formulier.nieuwAccount ? u"Ik heb al een account"_s : u"Nieuw account maken"_s);
    // One typed character is enough to enable the button; the form of the address is not checked
    // here.
    m_vergeten->setEnabled(!m_formulier.email.isEmpty());
    const auto fout = m_formulier.zichtbareFout();
    m_fout->setText(fout.value_or(QString()));
    m_fout->setVisible(fout.has_value());
    m_bericht->setText(m_formulier.bericht());
    m_bericht->setVisible(!m_formulier.bericht().isEmpty());
}

// Every answer but the e-mail field, no field included, puts the focus on the password.
void Aanmeldscherm::schud() {
    if (m_formulier.focusveld() == Aanmeldformulier::Veld::email)
        m_email->setFocus();
    else
        m_wachtwoord->setFocus();
    auto* animatie = new QPropertyAnimation(m_velden, "pos", this);
    const QPoint basis = m_velden->pos();
    // The offsets are relative to the starting position: from x = 0 the fields pass -8 at 60 ms, 8
    // at 120 ms, -5 at 180 ms and 5 at 240 ms, and are back at 0 after 300 ms.
    animatie->setDuration(300);
    animatie->setKeyValueAt(0, basis);
    animatie->setKeyValueAt(0.2, basis + QPoint(-8, 0));
    animatie->setKeyValueAt(0.4, basis + QPoint(8, 0));
    animatie->setKeyValueAt(0.6, basis + QPoint(-5, 0));
    animatie->setKeyValueAt(0.8, basis + QPoint(5, 0));
    animatie->setKeyValueAt(1, basis);
    animatie->start(QAbstractAnimation::DeleteWhenStopped);
}
