/*
 * Chooses the page a main window shows and tells the shared lock screen when to come and go. A
 * session status change enters at statusGewijzigd, which may open the lock, lets route() pick the
 * page and then has pasSlotregelsToe() weigh the lock again. Signed-in teachers pass the terms,
 * name and code questions in that order before their content appears. The question and content
 * pages belong to this window, while the lock, its screen and the restore flag live in the Poort
 * shared with other windows. Nothing touches the lock screen until the window has been shown once.
 */
#include "Tarsendo/Toegang/Toegangspoort.h"

#include "Diensten/Bestandswachtrij.h"
#include "Diensten/Postvak.h"
#include "Diensten/Sessie.h"
#include "Diensten/Verbinding.h"
#include "Diensten/Weigeringen.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Tarsendo/Hoofdscherm/Offlinebalk.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Merkknop.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Toegang/Aanmeldscherm.h"
#include "Tarsendo/Toegang/Codevraag.h"
#include "Tarsendo/Toegang/Naamvraag.h"
#include "Tarsendo/Toegang/Poort.h"
#include "Tarsendo/Toegang/Voorwaardenvraag.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Stands in for the teacher's main screen until the window supplies its own.
QWidget* welkom(Sessie& sessie, const Leerkracht& leerkracht) {
    // Made without a parent; toonInhoud puts it in the content layout, which gives it one.
    auto* scherm = new QWidget;
    auto* laag = new QVBoxLayout(scherm);
    auto* tekst = new QLabel;
    zetTekst(tekst, u"Aangemeld als "_s + (leerkracht.naam.isEmpty() ? leerkracht.email : leerkracht.naam));
    tekst->setAlignment(Qt::AlignHCenter);
    auto* afmelden = new Merkknop(u"Afmelden"_s, false);
    laag->addStretch();
    laag->addWidget(tekst);
    laag->addWidget(afmelden, 0, Qt::AlignHCenter);
    laag->addStretch();
    QObject::connect(afmelden, &Merkknop::clicked, &sessie, &Sessie::meldAf);
    return scherm;
}

} // namespace

Toegangspoort::Toegangspoort(Sessie& sessie, Poort& poort, Voorkeuren& voorkeuren, Inhoud inhoud,
                             QWidget* ouder)
    : QStackedWidget(ouder)
    , m_sessie(sessie)
    , m_poort(poort)
    , m_voorkeuren(voorkeuren)
    , m_bouwer(std::move(inhoud)) {
    // Guarantees that m_bouwer can be called. The fallback keeps a bare pointer, so the session
    // must outlive this widget.
    if (!m_bouwer) {
        Sessie* s = &sessie;
        m_bouwer = [s](const Leerkracht& l) { return welkom(*s, l); };
    }
    // One paper colour behind every page; the pages draw on it.
    Palet::legPapier(this);

    m_voortgang = new Draaiwiel;

    m_aanmeldscherm = new Aanmeldscherm(sessie, voorkeuren);

    m_inhoudhouder = new QWidget;
    m_inhoudlaag = new QVBoxLayout(m_inhoudhouder);
    m_inhoudlaag->setContentsMargins(0, 0, 0, 0);
    m_inhoudlaag->setSpacing(0);
    // What has not reached the cloud yet, at the foot of the content.
    m_inhoudlaag->addWidget(new Offlinebalk(Verbinding::gedeeld(), Postvak::gedeeld(),
                                            Bestandswachtrij::gedeeld(), Weigeringen::gedeeld()));

    addWidget(m_voortgang);
    addWidget(m_aanmeldscherm);
    addWidget(m_inhoudhouder);

    connect(&m_sessie, &Sessie::statusGewijzigd, this, &Toegangspoort::statusGewijzigd);
    connect(&m_poort.slot, &Slot::dichtGewijzigd, this, &Toegangspoort::toonSlotscherm);
    Systeemsignalen& signalen = m_poort.signalen();
    // These three lock at once if a teacher is signed in. The two below go straight to the slot,
    // without that check.
    connect(&signalen, &Systeemsignalen::slaaptIn, this, &Toegangspoort::sluitBijTeacher);
    connect(&signalen, &Systeemsignalen::schermenSlapen, this, &Toegangspoort::sluitBijTeacher);
    connect(&signalen, &Systeemsignalen::schermVergrendeld, this, &Toegangspoort::sluitBijTeacher);
    connect(&signalen, &Systeemsignalen::naarAchtergrond, &m_poort.slot, &Slot::gaatWeg);
    connect(&signalen, &Systeemsignalen::weerActief, &m_poort.slot, &Slot::komtTerug);
    // Last, because it needs the pages and the content layout. With a teacher already signed in it
    // builds the content here, and inhoudGewijzigd goes out before a caller can have connected to
    // it.
    route();
}

void Toegangspoort::zetInhoudbouwer(Inhoud inhoud) {
    if (!inhoud)
        return;
    m_bouwer = std::move(inhoud);
    // Dropping the present content makes route() build it again with the new builder; otherwise
    // the matching teacher id would keep the old screen.
    if (m_inhoud) {
        m_inhoud->deleteLater();
        m_inhoud = nullptr;
        m_inhoudVoor.clear();
    }
    route();
}

// Has three outcomes: no value without a teacher, true when the lock is switched on and a code
// exists, false otherwise. Switched on without a code is therefore false, as nothing could open
// it.
std::optional<bool> Toegangspoort::codeslotActief() const {
    const auto leerkracht = m_sessie.status().leerkracht();
    if (!leerkracht)
        return std::nullopt;
    return leerkracht->codeslotAan(Omgeving::mac) && leerkracht->ontgrendelcode.has_value();
}

bool Toegangspoort::slotTonen() const {
    // An empty optional does not equal true, so without a teacher the lock screen stays away even
    // when the slot is closed.
    return m_poort.slot.dicht() && m_sessie.status().magWerken() && codeslotActief() == true;
}

void Toegangspoort::showEvent(QShowEvent* gebeurtenis) {
    QStackedWidget::showEvent(gebeurtenis);
    // Only the first show counts; showing the window again later changes nothing here.
    if (m_getoond)
        return;
    m_getoond = true;
    // The first value of the lock rule counts, with the old value the same as the new.
    m_codeslotActief = codeslotActief();
    // Without a teacher the value is empty and the slot is left as it is, so a closed slot still
    // meets the teacher a restore brings in.
    if (m_codeslotActief == false)
        m_poort.slot.ontgrendel();
    toonSlotscherm();
    if (!m_poort.hersteld) {
        m_poort.hersteld = true; // before the restore runs: a window opened meanwhile does not start another
        m_sessie.herstel();
    }
}

void Toegangspoort::statusGewijzigd() {
    const Toegangsstatus& status = m_sessie.status();
    if (status.isNietAangemeld() || status.isMislukt()) {
        m_poort.slot.ontgrendel();
        // Marks the next teacher as a fresh sign-in. A status that fits neither branch leaves the
        // mark in place.
        m_netAangemeld = true;
    } else if (const auto leerkracht = status.leerkracht()) {
        m_aanmeldscherm->wisInvoer(); // a typed password does not linger
        if (m_netAangemeld) {
            // Cleared before the call, so a status change set off by saving the setting does not
            // run it a second time.
            m_netAangemeld = false;
            naVerseAanmelding(*leerkracht);
        }
    }
    route();
    pasSlotregelsToe();
}

void Toegangspoort::naVerseAanmelding(const Leerkracht& leerkracht) {
    // A key that was never stored counts as false.
    if (!m_voorkeuren.waarheid(Slot::naAanmeldenSleutel()).value_or(false))
        return;
    m_voorkeuren.zet(Slot::naAanmeldenSleutel(), false); // used once, whatever follows
    if (leerkracht.codeslotAan(Omgeving::mac))
        return;
    // The session is a parameter, not a capture: parameters are copied into the coroutine, whereas
    // captures would vanish with this temporary lambda while the save is still waiting. The task
    // starts at once and runs on though its result is dropped.
    [](QPointer<Sessie> sessie) -> QCoro::Task<> {
        try {
            QCoro::Task<> aanzetten = sessie->bewaarSlot(true, Omgeving::mac);
            co_await std::move(aanzetten);
        } catch (...) {
            // Not retried and not shown: the teacher can switch it on in the account settings.
        }
    }(&m_sessie);
}

void Toegangspoort::pasSlotregelsToe() {
    const std::optional<bool> nieuw = codeslotActief();
    const std::optional<bool> oud = m_codeslotActief;
    m_codeslotActief = nieuw;
    // Opens the slot when the rule is off, or when it goes from false to true: a teacher who has
    // just set a code is not locked out on the spot. From no value to true, as after a restore, a
    // closed slot stays closed and the code is asked.
    if (nieuw == false || (nieuw == true && oud == false))
        m_poort.slot.ontgrendel();
    toonSlotscherm();
}

// May be called after any change, since toon and verberg do nothing when the screen is already in
// that state.
void Toegangspoort::toonSlotscherm() {
    if (!m_getoond)
        return;
    if (slotTonen())
        m_poort.slotscherm.toon(m_sessie, m_poort.slot);
    else
        m_poort.slotscherm.verberg();
}

void Toegangspoort::sluitBijTeacher() {
    if (m_sessie.status().leerkracht())
        m_poort.slot.vergrendel();
}

void Toegangspoort::route() {
    const Toegangsstatus& status = m_sessie.status();
    const auto leerkracht = status.leerkracht();
    if (!leerkracht) {
        // Runs for every status without a teacher, so nothing of the previous one remains behind
        // the sign-in page.
        ruimOp();
        m_voortgang->zetTekst(m_aanmeldscherm->formulier().nieuwAccount ? u"Account aanmaken\u2026"_s
                                                                        : u"Aanmelden\u2026"_s);
        // The cast gives both branches the type QWidget*, which the conditional needs.
        setCurrentWidget(status.isBezig() ? m_voortgang : static_cast<QWidget*>(m_aanmeldscherm));
        return;
    }
    // The first unanswered question wins, and each answer that changes the status leads back here
    // for the next one. A name of only spaces counts as missing.
    if (!leerkracht->voorwaardenAanvaard())
        toonVraag(Vraag::voorwaarden, *leerkracht);
    else if (Bijsnijden::witruimte(leerkracht->naam).isEmpty())
        toonVraag(Vraag::naam, *leerkracht);
    else if (CodevraagModel::teBeantwoorden(*leerkracht))
        toonVraag(Vraag::code, *leerkracht);
    else
        toonInhoud(*leerkracht);
}

void Toegangspoort::toonVraag(Vraag soort, const Leerkracht& leerkracht) {
    // The same question stays open across status changes, so a half-typed answer survives. Only
    // the code question is handed the new teacher data.
    if (m_vraag && m_vraagsoort == soort) {
        if (auto* code = qobject_cast<Codevraag*>(m_vraag.data()))
            code->zetLeerkracht(leerkracht);
        setCurrentWidget(m_vraag);
        return;
    }
    if (m_vraag)
        m_vraag->deleteLater();
    QWidget* vraag = nullptr;
    switch (soort) {
    case Vraag::voorwaarden:
        vraag = new Voorwaardenvraag(m_sessie, leerkracht);
        break;
    case Vraag::naam:
        vraag = new Naamvraag(m_sessie, leerkracht);
        break;
    case Vraag::code:
        vraag = new Codevraag(m_sessie, leerkracht);
        break;
    case Vraag::geen:
        return;
    }
    m_vraag = vraag;
    m_vraagsoort = soort;
    addWidget(vraag);
    setCurrentWidget(vraag);
}

void Toegangspoort::toonInhoud(const Leerkracht& leerkracht) {
    if (m_vraag) {
        m_vraag->deleteLater();
        m_vraag = nullptr;
        m_vraagsoort = Vraag::geen;
    }
    // Compares ids only: a new name or setting for the same teacher keeps the screen and its
    // state, another id replaces it.
    if (!m_inhoud || m_inhoudVoor != leerkracht.id) {
        if (m_inhoud)
            m_inhoud->deleteLater();
        m_inhoud = m_bouwer(leerkracht);
        m_inhoudVoor = leerkracht.id;
        // Position 0 is above the offline bar, and stretch 1 gives the content the spare height.
        m_inhoudlaag->insertWidget(0, m_inhoud, 1);
        setCurrentWidget(m_inhoudhouder);
        // Sent only for newly built content, once it is in place and current.
        emit inhoudGewijzigd();
        return;
    }
    setCurrentWidget(m_inhoudhouder);
}

void Toegangspoort::ruimOp() {
    // Signed out: the teacher's screens, and the store they hold, go.
    if (m_vraag) {
        m_vraag->deleteLater();
        m_vraag = nullptr;
        m_vraagsoort = Vraag::geen;
    }
    // Once m_inhoud is null, even the same teacher signing in again gets a newly built screen.
    if (m_inhoud) {
        m_inhoud->deleteLater();
        m_inhoud = nullptr;
        m_inhoudVoor.clear();
    }
}
