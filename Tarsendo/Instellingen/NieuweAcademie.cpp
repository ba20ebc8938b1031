/*
 * Builds a dialog that asks for the name of an academy and hands it to a callback. `teMaken` is
 * the single rule for a usable name: it switches the button while typing and is asked again in
 * `maak`. The button and Return both end in `maak`, which closes the dialog before it calls the
 * callback.
 */
#include "Tarsendo/Instellingen/NieuweAcademie.h"

#include "Diensten/Verbinding.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/VraagtInternet.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Plain text keeps Qt from reading markup in the string. Word wrap lets the text grow downwards
// inside the fixed width.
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

} // namespace

// "  Muziek " gives "Muziek", and a name of spaces alone gives nothing, so a caller cannot mistake
// a blank name for a usable one.
std::optional<QString> NieuweAcademie::teMaken(const QString& naam) {
    const QString bijgesneden = Bijsnijden::witruimte(naam);
    if (bijgesneden.isEmpty())
        return std::nullopt;
    return bijgesneden;
}

NieuweAcademie::NieuweAcademie(std::function<void(const QString&)> maker, QWidget* ouder)
    : QDialog(ouder), m_maak(std::move(maker)) {
    setObjectName(u"NieuweAcademie"_s);
    setWindowTitle(u"Nieuwe academie"_s);
    setFixedWidth(400);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(u"Nieuwe academie"_s));

    auto* inhoud = new QWidget;
    // A plain child widget does not paint its palette's window colour by itself; without this the
    // colour set below would not show.
    inhoud->setAutoFillBackground(true);
    QPalette achter = inhoud->palette();
    achter.setColor(QPalette::Window, Palet::achtergrond());
    inhoud->setPalette(achter);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);
    kolom->addWidget(stil(u"Vakken, vestigingen en lesmomenten stel je daarna zelf in voor deze school."_s,
                          Letters::callout()));

    auto* kaart = new QWidget;
    auto* kaartkolom = new QVBoxLayout(kaart);
    kaartkolom->setContentsMargins(0, 0, 0, 0);
    kaartkolom->setSpacing(6);
    kaartkolom->addWidget(new Kaartkop(u"Academie"_s, u"building.columns"_s));
    m_naam = new QLineEdit;
    m_naam->setObjectName(u"naam"_s);
    m_naam->setPlaceholderText(u"Naam academie"_s);
    m_naam->setFrame(false);
    m_naam->setStyleSheet(u"QLineEdit { background: transparent; }"_s);
    m_naam->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    kaartkolom->addWidget(new Formregel(u"Naam"_s, m_naam, false, true));
    kaartkolom->addWidget(stil(u"Deze naam kun je later nog wijzigen."_s, Letters::caption()));
    kolom->addWidget(new Blokkaart(kaart));
    lagen->addWidget(inhoud, 1);

    auto* annuleer = new Bladknop(u"Annuleer"_s);
    annuleer->setObjectName(u"annuleer"_s);
    m_maakAan = new Bladknop(u"Maak aan"_s, true);
    m_maakAan->setObjectName(u"maakAan"_s);
    // `textChanged` is not sent for the empty field at the start, so the first state is set by
    // hand.
    m_maakAan->setEnabled(false);
    lagen->addWidget(new Bladvoet({annuleer}, {VraagtInternet::rond(m_maakAan, Verbinding::gedeeld())}));

    connect(annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_naam, &QLineEdit::textChanged, this,
            [this](const QString& tekst) { m_maakAan->setEnabled(teMaken(tekst).has_value()); });
    // Return follows the state of the button instead of judging the name itself, so whatever
    // disables the button also stops Return.
    connect(m_naam, &QLineEdit::returnPressed, this, [this] {
        if (m_maakAan->isEnabled())
            maak();
    });
    connect(m_maakAan, &QAbstractButton::clicked, this, &NieuweAcademie::maak);
}

void NieuweAcademie::maak() {
    // Taken as a copy before the dialog closes, so the callback does not depend on the field. A
    // blank name leaves the dialog open.
    const std::optional<QString> naam = teMaken(m_naam->text());
    if (!naam)
        return;
    // The sheet closes first; the presenter makes the academy once it has gone.
    accept();
    // The callback may be empty; the dialog then just closes.
    if (m_maak)
        m_maak(*naam);
}
