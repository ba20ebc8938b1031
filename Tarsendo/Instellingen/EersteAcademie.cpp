/*
 * Lays out a form of fixed width in the middle of the window and lets a model decide what it
 * allows. The name field feeds the model, Return and the button start the creation, and each
 * change in the model leads to toon, which sets the button, the spinner and the error notice. The
 * sign-out button exists only when a session was given.
 */
#include "Tarsendo/Instellingen/EersteAcademie.h"

#include "Diensten/Verbinding.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Invoerveldstijl.h"
#include "Tarsendo/Onderdelen/Kader.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Melding.h"
#include "Tarsendo/Onderdelen/Merkknop.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/VraagtInternet.h"
#include "Tarsendo/Venster/Platform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The last two words wrap together: a text barely wider than the form would otherwise leave its
// last word alone on a line.
QLabel* tekst(QString t, const QFont& letters, const QColor& kleur) {
    // The last space becomes a no-break space: in "Eerst je academie" the words "je academie" stay
    // together. Without a space lastIndexOf gives -1, and a space at index 0 has no word before
    // it; both leave the text as it is.
    if (const qsizetype spatie = t.lastIndexOf(u' '); spatie > 0)
        t[spatie] = QChar::Nbsp;
    return tekstlabel(t, letters, kleur, true);
}

} // namespace

EersteAcademie::EersteAcademie(Administratie& administratie, Sessie* sessie, QWidget* ouder)
    : QWidget(ouder), m_model(new EersteAcademieModel(administratie, sessie, this)) {
    setObjectName(u"EersteAcademie"_s);
    auto* buiten = new QVBoxLayout(this);
    buiten->setContentsMargins(40, 40, 40, 40);
    // This stretch and the equal one at the end share the spare height, which centres the form
    // vertically.
    buiten->addStretch(1);

    auto* formulier = new QWidget;
    // The fixed width gives the wrapped texts one line length, whatever the size of the window.
    formulier->setFixedWidth(420);
    auto* kolom = new QVBoxLayout(formulier);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(18);

    auto* kop = new QHBoxLayout;
    kop->setSpacing(14);
    kop->addWidget(new Appmerk(64), 0, Qt::AlignVCenter);
    auto* koptekst = new QVBoxLayout;
    koptekst->setSpacing(3);
    koptekst->addWidget(tekst(u"Eerst je academie"_s, Letters::systeem(19), Palet::primair()));
    koptekst->addWidget(
        tekst(u"Daarna stel je de rest stap voor stap in."_s, Letters::body(), Palet::secundair()));
    kop->addLayout(koptekst, 1);
    kolom->addLayout(kop);

    kolom->addWidget(
        tekst(u"Alles in de app hangt aan een school: je leerlingen, je lesuren, je graden en je "
              u"vakken. Begin met de naam van de academie waar je lesgeeft; vakken, vestigingen en "
              u"lesmomenten stel je daarna zelf in."_s,
              Letters::body(), Palet::secundair()));

    auto* veldkolom = new QVBoxLayout;
    veldkolom->setSpacing(8);
    veldkolom->addWidget(new Veldlabel(u"Naam van je academie"_s));
    m_naam = new QLineEdit;
    m_naam->setObjectName(u"naam"_s);
    m_naam->setPlaceholderText(u"Naam academie"_s);
    invoerveldstijl(m_naam, Letters::systeem(12));
    veldkolom->addWidget(m_naam);
    veldkolom->addWidget(
        tekst(u"Na het aanmaken toont het stappenplan links onderaan wat er nog in te stellen is."_s,
              Letters::stijl(Letters::Stijl::caption, QFont::Normal, true), Palet::secundair()));
    auto* knoppen = new QHBoxLayout;
    knoppen->setContentsMargins(0, 4, 0, 0);
    knoppen->addStretch(1);
    m_wiel = new Draaiwiel;
    knoppen->addWidget(m_wiel);
    m_aanDeSlag = new Merkknop(u"Aan de slag"_s, true, false);
    m_aanDeSlag->setObjectName(u"aanDeSlag"_s);
    // The row takes the widget that rond returns, while m_aanDeSlag keeps pointing at the button
    // itself, which toon enables and disables.
    knoppen->addWidget(VraagtInternet::rond(m_aanDeSlag, Verbinding::gedeeld()));
    veldkolom->addLayout(knoppen);
    kolom->addLayout(veldkolom);

    // The notice starts without text; toon at the end of the constructor hides it unless the store
    // already reports a failure.
    m_melding = new Melding({}, Melding::Soort::fout);
    kolom->addWidget(m_melding);

    // This is asked once, while building. If the session goes later the button stays, and meldAf
    // then does nothing.
    if (m_model->kanAfmelden()) {
        auto* afmelden = new Merkknop(u"Afmelden"_s, false, false);
        afmelden->setObjectName(u"afmelden"_s);
        auto* rij = new QHBoxLayout;
        rij->addWidget(afmelden);
        rij->addStretch(1);
        kolom->addLayout(rij);
        connect(afmelden, &QAbstractButton::clicked, m_model, &EersteAcademieModel::meldAf);
    }

    auto* midden = new QHBoxLayout;
    midden->addStretch(1);
    midden->addWidget(formulier);
    midden->addStretch(1);
    buiten->addLayout(midden);
    buiten->addStretch(1);

    connect(m_naam, &QLineEdit::textEdited, m_model, &EersteAcademieModel::zetNaam);
    // Return and the button run the same action; the model lets only one creation run.
    connect(m_naam, &QLineEdit::returnPressed, m_model, [this] { m_model->maak(); });
    // The returned task is dropped on purpose of the call's form: a QCoro task starts at once and
    // runs on without its Task object. With m_model as context the connection ends when the model
    // does.
    connect(m_aanDeSlag, &QAbstractButton::clicked, m_model, [this] { m_model->maak(); });
    connect(m_model, &EersteAcademieModel::gewijzigd, this, &EersteAcademie::toon);
    // The first call sets the starting state, since no signal has come yet: with an empty name the
    // button is off and the spinner hidden.
    toon();
}

void EersteAcademie::toon() {
    m_aanDeSlag->setEnabled(m_model->kanAanmaken());
    m_wiel->setVisible(m_model->bezig());
    const std::optional<QString> melding = m_model->melding();
    m_melding->setVisible(melding.has_value());
    // The text is replaced only when there is a failure; otherwise the hidden notice keeps its old
    // text.
    if (melding)
        m_melding->zetTekst(*melding);
}
