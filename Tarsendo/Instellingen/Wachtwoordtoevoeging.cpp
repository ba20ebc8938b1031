/*
 * Builds a sheet with two panes in one column, an entry form and a closing message, and lets the
 * model decide which of them shows. Typed text goes from the fields to the model's setters, the
 * model answers with `gewijzigd`, and `toon()` then redraws the widgets from the model's state.
 * Closing after success runs through the model, which calls back into `accept()`; "Annuleer"
 * rejects the dialog directly.
 */
#include "Tarsendo/Instellingen/Wachtwoordtoevoeging.h"

#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Invoerveldstijl.h"
#include "Tarsendo/Onderdelen/Kader.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Melding.h"
#include "Tarsendo/Onderdelen/Merkknop.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Toegang/Vraagkaart.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The model only stores the callback and runs it from `sluit()`, so capturing `this` before the
// constructor body has run does no harm. The model is a member, so the callback goes together with
// the dialog.
Wachtwoordtoevoeging::Wachtwoordtoevoeging(Sessie& sessie, const Leerkracht& leerkracht, QWidget* ouder)
    : QDialog(ouder), m_model(sessie, leerkracht, [this] { accept(); }) {
    setWindowTitle(u"Aanmelden met e-mailadres"_s);
    setFixedWidth(breedte);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(28, 28, 28, 28);
    kolom->setSpacing(18);
    kolom->addWidget(Vraagkaart::kop(
        u"Aanmelden met e-mailadres"_s,
        u"Zo kun je je ook met een e-mailadres en wachtwoord aanmelden. Handig op een toestel dat je met "
        u"collega\u2019s deelt: daar loopt aanmelden met Apple of Google via het account dat op dat toestel "
        u"zelf aangemeld is. Je komt in hetzelfde account, met dezelfde leerlingen en lessen."_s));

    m_invoer = new QWidget;
    auto* invoer = new QVBoxLayout(m_invoer);
    invoer->setContentsMargins(0, 0, 0, 0);
    invoer->setSpacing(18);
    auto* velden = new QVBoxLayout;
    velden->setSpacing(6);
    velden->addWidget(new Veldlabel(u"E-mailadres"_s));
    m_adres = new QLineEdit;
    m_adres->setPlaceholderText(u"naam@voorbeeld.be"_s);
    invoerveldstijl(m_adres, Letters::systeem(12));
    velden->addWidget(m_adres);
    velden->addSpacing(6);
    velden->addWidget(new Veldlabel(u"Wachtwoord"_s));
    m_wachtwoord = new QLineEdit;
    m_wachtwoord->setPlaceholderText(u"Minstens zes tekens"_s);
    wachtwoordveldstijl(m_wachtwoord, Letters::systeem(12));
    m_herhaling = new QLineEdit;
    m_herhaling->setPlaceholderText(u"Nog eens"_s);
    wachtwoordveldstijl(m_herhaling, Letters::systeem(12));
    velden->addWidget(m_wachtwoord);
    velden->addWidget(m_herhaling);
    m_hint = new QLabel(WachtwoordtoevoegingModel::verschilhint());
    m_hint->setFont(Letters::stijl(Letters::Stijl::caption, QFont::Normal, true));
    QPalette p = m_hint->palette();
    p.setColor(QPalette::WindowText, Palet::oranje());
    m_hint->setPalette(p);
    velden->addWidget(m_hint);
    invoer->addLayout(velden);
    m_fout = new Melding({}, Melding::Soort::fout);
    invoer->addWidget(m_fout);
    auto* knoppen = new QHBoxLayout;
    m_annuleer = new Merkknop(u"Annuleer"_s, false);
    m_bezigaanduiding = Vraagkaart::bezigaanduiding();
    m_toevoegen = new Merkknop(u"Toevoegen"_s, true);
    knoppen->addWidget(m_annuleer);
    knoppen->addStretch();
    knoppen->addWidget(m_bezigaanduiding);
    knoppen->addWidget(m_toevoegen);
    invoer->addLayout(knoppen);
    kolom->addWidget(m_invoer);

    // Both panes stay in the column for the dialog's whole life; `toon()` hides one of them, and a
    // hidden pane takes no room in the layout.
    m_klaar = new QWidget;
    auto* klaar = new QVBoxLayout(m_klaar);
    klaar->setContentsMargins(0, 0, 0, 0);
    klaar->setSpacing(18);
    m_succes = new Melding({}, Melding::Soort::gewoon);
    klaar->addWidget(m_succes);
    auto* sluitrij = new QHBoxLayout;
    m_sluiten = new Merkknop(u"Sluiten"_s, true);
    sluitrij->addStretch();
    sluitrij->addWidget(m_sluiten);
    klaar->addLayout(sluitrij);
    kolom->addWidget(m_klaar);

    // A keystroke makes one round: `textChanged`, the setter, `gewijzigd`, `toon()`, which finds
    // field and model equal and leaves the field alone. `textChanged` also fires for `setText()`,
    // but the setters return early on an equal value, which ends the loop.
    connect(m_adres, &QLineEdit::textChanged, &m_model, &WachtwoordtoevoegingModel::zetEmail);
    connect(m_wachtwoord, &QLineEdit::textChanged, &m_model, &WachtwoordtoevoegingModel::zetWachtwoord);
    connect(m_herhaling, &QLineEdit::textChanged, &m_model, &WachtwoordtoevoegingModel::zetHerhaling);
    connect(m_annuleer, &Merkknop::clicked, this, &QDialog::reject);
    connect(m_toevoegen, &Merkknop::clicked, &m_model, &WachtwoordtoevoegingModel::voegToe);
    connect(m_sluiten, &Merkknop::clicked, &m_model, &WachtwoordtoevoegingModel::sluit);
    connect(&m_model, &WachtwoordtoevoegingModel::gewijzigd, this, &Wachtwoordtoevoeging::toon);
    // The model signals only changes, so the first state is drawn by hand. It must come after all
    // widgets exist, since `toon()` touches nearly every one.
    toon();
}

Wachtwoordtoevoeging* Wachtwoordtoevoeging::open(QWidget* venster, Sessie& sessie,
                                                 const Leerkracht& leerkracht) {
    auto* blad = new Wachtwoordtoevoeging(sessie, leerkracht, venster);
    // The dialog deletes itself on closing, so a caller may not use the returned pointer after
    // that.
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    // The qualification is needed: the static `open()` of this class hides the one of `QDialog`.
    blad->QDialog::open();
    return blad;
}

// A dialog can be shown more than once. The flag lets the account's address be filled in the first
// time only, so a later show does not overwrite what the user typed.
void Wachtwoordtoevoeging::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    if (m_ingevuld)
        return;
    m_ingevuld = true;
    m_model.vulAdresIn();
}

// Return is handled here and not passed on, so `QDialog` does not look for a default button.
// `voegToe()` checks the input itself, so Return on an incomplete form does nothing. Other keys,
// Escape among them, go to `QDialog`.
void Wachtwoordtoevoeging::keyPressEvent(QKeyEvent* gebeurtenis) {
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
        if (m_model.gelukt())
            m_model.sluit();
        else
            m_model.voegToe();
        return;
    }
    QDialog::keyPressEvent(gebeurtenis);
}

// Text is set only where it differs, because `setText()` moves the cursor to the end and would
// disturb typing in the middle of a field. After success the model's passwords are empty, so this
// same comparison empties both password fields.
void Wachtwoordtoevoeging::toon() {
    if (m_adres->text() != m_model.email())
        m_adres->setText(m_model.email());
    // Once linked the model keeps no password, nor do the fields.
    for (auto [veld, tekst] :
         {std::pair{m_wachtwoord, m_model.wachtwoord()}, std::pair{m_herhaling, m_model.herhaling()}})
        if (veld->text() != tekst)
            veld->setText(tekst);
    m_hint->setVisible(m_model.toonVerschil());
    m_fout->zetTekst(m_model.fout());
    m_fout->setVisible(!m_model.fout().isEmpty());
    m_bezigaanduiding->setVisible(m_model.bezig());
    // Off during an attempt and as long as the input is incomplete; a password of five characters
    // keeps it off even when the repeat matches.
    m_toevoegen->setEnabled(!m_model.bezig() && m_model.invoerKlopt());
    m_invoer->setVisible(!m_model.gelukt());
    m_klaar->setVisible(m_model.gelukt());
    m_succes->zetTekst(m_model.gelukt() ? m_model.succestekst() : QString());
    // Whatever had the focus in the form has just been hidden, so the focus moves to the one
    // button left.
    if (m_model.gelukt())
        m_sluiten->setFocus();
    // The width is fixed; the height follows what shows.
    adjustSize();
}
