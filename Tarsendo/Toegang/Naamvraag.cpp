/*
 * Asks for the teacher's name and stores it through the session. Typing and saving both lead to
 * toon(), which sets the button, the busy sign and the error block from the current state. The
 * save runs as a coroutine and does not close the question; on success it only frees the form
 * again.
 */
#include "Tarsendo/Toegang/Naamvraag.h"

#include "Diensten/Sessie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Foutblok.h"
#include "Tarsendo/Onderdelen/Invoerveldstijl.h"
#include "Tarsendo/Onderdelen/Kader.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Merkknop.h"
#include "Tarsendo/Toegang/Accountvereist.h"
#include "Tarsendo/Toegang/Vraagkaart.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Naamvraag::Naamvraag(Sessie& sessie, const Leerkracht& leerkracht, QWidget* ouder)
    : QWidget(ouder), m_sessie(&sessie), m_leerkracht(leerkracht) {
    QVBoxLayout* kolom = Vraagkaart::vul(this);

    kolom->addWidget(Vraagkaart::kop(
        u"Welkom"_s, u"Er zijn nog een paar dingen in te stellen. Om te beginnen: hoe heet je?"_s));
    auto* veldgroep = new QVBoxLayout;
    veldgroep->setSpacing(6);
    veldgroep->addWidget(new Veldlabel(u"Naam"_s));
    m_naam = new QLineEdit;
    m_naam->setPlaceholderText(u"Voor- en achternaam"_s);
    invoerveldstijl(m_naam, Letters::systeem(12));
    veldgroep->addWidget(m_naam);
    veldgroep->addWidget(Vraagkaart::aangemeldAls(leerkracht.email));
    kolom->addLayout(veldgroep);

    const Vraagkaart::Voet voet = Vraagkaart::voegVoetToe(kolom, u"Aan de slag"_s, m_sessie);
    m_fout = voet.fout;
    m_afmelden = voet.afmelden;
    m_verder = voet.hoofdknop;
    m_bezigaanduiding = voet.bezig;

    connect(m_verder, &Merkknop::clicked, this, &Naamvraag::bewaar);
    connect(m_naam, &QLineEdit::returnPressed, this, &Naamvraag::bewaar);
    Vraagkaart::standaardknop(this, m_verder);
    // A new text makes the old error outdated. The setText in showEvent arrives here too, so a
    // name from the record enables the button at once.
    connect(m_naam, &QLineEdit::textChanged, this, [this] {
        m_foutmelding.clear();
        toon();
    });
    toon();
}

// Both toon() and bewaar() use this result, so the button is not enabled for a name that bewaar()
// would turn down as empty.
QString Naamvraag::schoneNaam() const {
    // The session trims line breaks as well: a name of only those would store nothing.
    return Bijsnijden::witruimteEnRegeleinden(m_naam->text());
}

void Naamvraag::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    // Only the first show fills the field; when the question is hidden and shown again, what was
    // typed stays.
    if (m_getoond)
        return;
    m_getoond = true;
    m_naam->setText(m_leerkracht.naam);
}

void Naamvraag::bewaar() {
    const QString naam = schoneNaam();
    // Return in the field gets here even while the button is disabled, so the button's conditions
    // are tested again, along with whether the session still exists.
    if (naam.isEmpty() || m_bezig || !m_sessie)
        return;
    m_bezig = true;
    m_foutmelding.clear();
    toon();
    // The name travels as a copy, so typing during the save does not change what is stored. The
    // pointer to the question turns null if it is deleted meanwhile, and the result is then
    // dropped.
    [](QPointer<Naamvraag> zelf, QPointer<Sessie> sessie, QString naam) -> QCoro::Task<> {
        std::optional<QString> melding = Accountvereist::ontbreekt(sessie);
        try {
            if (!melding) {
                QCoro::Task<> bewaren = sessie->bewaarNaam(naam);
                co_await std::move(bewaren);
            }
        } catch (...) {
            melding = Sessie::foutmelding(std::current_exception());
        }
        if (!zelf)
            co_return;
        // Reset before toon() on success and failure alike; otherwise the button would stay
        // disabled and the busy sign visible.
        zelf->m_bezig = false;
        if (melding)
            zelf->m_foutmelding = *melding;
        zelf->toon();
    }(this, m_sessie, naam);
}

void Naamvraag::toon() {
    m_fout->zetTekst(m_foutmelding);
    m_fout->setVisible(!m_foutmelding.isEmpty());
    m_verder->setEnabled(!m_bezig && !schoneNaam().isEmpty());
    m_bezigaanduiding->setVisible(m_bezig);
}
