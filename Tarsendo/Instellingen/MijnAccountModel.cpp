/*
 * Holds the state behind the account page and sends changes to the session; `gewijzigd` is the one
 * signal that tells the page to read it again. A typed name goes from `zetNaam` to the delayed
 * saver, back into `bewaarNaam` and on to `volgendeNaam`, which runs one save at a time. The name,
 * the password mail and the lock each have their own busy flag and error text, so they do not
 * block each other. Without a session no save or mail starts, while the hints need the preferences
 * alone.
 */
#include "Tarsendo/Instellingen/MijnAccountModel.h"

#include "Diensten/Sessie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Tarsendo/Toegang/CodevraagModel.h"

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

// Typed names come back through this callback into `bewaarNaam`. It captures `this`, which holds
// because the model owns the saver and drops it first in its destructor.
MijnAccountModel::MijnAccountModel(Sessie* sessie, Voorkeuren& voorkeuren, Wekker& wekker, QObject* ouder)
    : QObject(ouder)
    , m_sessie(sessie)
    , m_voorkeuren(voorkeuren)
    , m_bewaarder(std::make_unique<BewaarNaRust<QString>>(
          QString(), [this](const QString& naam) { bewaarNaam(naam); }, u"account.naam"_s, 1.0, wekker)) {
    // The session may be null. Its signals are passed on as `gewijzigd`, so the page listens in
    // one place whether the model or the account changed.
    if (sessie) {
        connect(sessie, &Sessie::statusGewijzigd, this, &MijnAccountModel::gewijzigd);
        connect(sessie, &Sessie::aanmeldmethodenGewijzigd, this, &MijnAccountModel::gewijzigd);
    }
}

// A save started from here can outlive the model: its coroutine holds QPointers and stops at the
// `zelf` check once the object is gone.
MijnAccountModel::~MijnAccountModel() {
    // Saved while the model still stands.
    m_bewaarder.reset();
}

// Read afresh at each call, so a method that needs the teacher more than once keeps the result in
// a local.
std::optional<Leerkracht> MijnAccountModel::leerkracht() const {
    return m_sessie ? m_sessie->status().leerkracht() : std::nullopt;
}

Sessie* MijnAccountModel::sessie() const {
    return m_sessie;
}

Aanmeldmethoden MijnAccountModel::methoden() const {
    return m_sessie ? m_sessie->aanmeldmethoden() : Aanmeldmethoden();
}

QString MijnAccountModel::nietAangemeldtekst() {
    return u"Je bent niet aangemeld."_s;
}

// The comparison keeps a field that is set to the name it already shows from reaching the saver
// again.
void MijnAccountModel::zetNaam(const QString& naam) {
    if (naam == m_naam)
        return;
    m_naam = naam;
    m_bewaarder->zetWaarde(naam);
    emit gewijzigd();
}

// Sets `m_naam` directly, since `zetNaam` would hand the record's name to the saver as if it were
// typed. The teacher's id is part of the key: id "7" gives "account.naam7", so two teachers do not
// share one.
void MijnAccountModel::verschijn() {
    const auto l = leerkracht();
    if (!l)
        return;
    m_naam = l->naam;
    // The record's name is the starting point: only what is typed after it is saved.
    m_bewaarder->zetSleutel(u"account.naam"_s + l->id, m_naam);
    emit gewijzigd();
}

void MijnAccountModel::bewaarWachtende() {
    m_bewaarder->bewaarNu();
}

// Compares after trimming: with "An" on record, " An " saves nothing. During a running save only
// `m_naamWacht` is set, and that save picks it up when it ends.
void MijnAccountModel::bewaarNaam(const QString& naam) {
    const QString schoon = Bijsnijden::witruimte(naam);
    const auto l = leerkracht();
    if (schoon.isEmpty() || !l || schoon == l->naam)
        return;
    m_naamWacht = schoon;
    if (!m_naamBezig)
        volgendeNaam();
}

void MijnAccountModel::volgendeNaam() {
    if (!m_naamWacht || !m_sessie)
        return;
    const QString naam = *m_naamWacht;
    // Emptied before the save, so a value found here afterwards came in meanwhile. If "Ann" and
    // then "Anna" arrive while "An" is being saved, "Anna" replaces "Ann" and is the one saved
    // next.
    m_naamWacht.reset();
    m_naamBezig = true;
    // The lambda captures nothing, because its object is gone after this statement while
    // parameters are copied into the coroutine and last until it ends. The QPointers turn null if
    // the model or the session is deleted during the wait.
    [](QPointer<MijnAccountModel> zelf, QPointer<Sessie> sessie, QString naam) -> QCoro::Task<> {
        std::optional<QString> fout;
        try {
            QCoro::Task<> taak = sessie->bewaarNaam(naam);
            co_await std::move(taak);
        } catch (...) {
            // The exception is current only inside the handler, so it becomes text here.
            fout = Sessie::foutmelding(std::current_exception());
        }
        if (!zelf)
            co_return;
        zelf->m_naamBezig = false;
        // A newer name waits: its outcome is the one that counts.
        if (zelf->m_naamWacht) {
            zelf->volgendeNaam();
            co_return;
        }
        // Without an error this is empty, which also wipes the message of an earlier failed save.
        zelf->m_naamfout = fout.value_or(QString());
        emit zelf->gewijzigd();
    }(this, m_sessie, naam);
}

void MijnAccountModel::vraagWachtwoordmail() {
    if (m_stuurt || !m_sessie)
        return;
    m_stuurt = true;
    // Both texts go before the mail is requested, so the page does not show an old outcome while
    // the new one is under way.
    m_wachtwoordmelding.clear();
    m_wachtwoordfout.clear();
    emit gewijzigd();
    [](QPointer<MijnAccountModel> zelf, QPointer<Sessie> sessie) -> QCoro::Task<> {
        std::optional<QString> fout;
        try {
            QCoro::Task<> taak = sessie->stuurWachtwoordwijziging();
            co_await std::move(taak);
        } catch (...) {
            fout = Sessie::foutmelding(std::current_exception());
        }
        if (!zelf)
            co_return;
        zelf->m_stuurt = false;
        // At most one of the two texts is set. If the session has gone without an error, both stay
        // empty, as the address can no longer be read.
        if (fout)
            zelf->m_wachtwoordfout = *fout;
        else if (sessie)
            zelf->m_wachtwoordmelding = u"We stuurden een mail naar "_s +
                                        sessie->aanmeldmethoden().wachtwoordadres.value_or(u"je adres"_s) +
                                        u" om een nieuw wachtwoord te kiezen."_s;
        emit zelf->gewijzigd();
    }(this, m_sessie);
}

bool MijnAccountModel::vraagtCode(Omgeving omgeving) const {
    const auto l = leerkracht();
    return l && l->codeslotAan(omgeving);
}

QString MijnAccountModel::codetitel() {
    return u"Code van %1 cijfers"_s.arg(CodevraagModel::lengte);
}

QString MijnAccountModel::vinkjetekst(Omgeving omgeving) {
    return omgeving == Omgeving::ipad ? u"Vraag mijn code op een tablet"_s
                                      : u"Vraag mijn code op deze computer"_s;
}

void MijnAccountModel::zetSlot(bool aan, Omgeving omgeving) {
    // One flag covers both kinds of device, so a second switch is ignored until the first has
    // ended. Without a teacher `vraagtCode` is false, so switching off stops here too.
    if (m_slotBezig || !m_sessie || vraagtCode(omgeving) == aan)
        return;
    m_slotBezig = true;
    m_slotfout.clear();
    emit gewijzigd();
    [](QPointer<MijnAccountModel> zelf, QPointer<Sessie> sessie, bool aan,
       Omgeving omgeving) -> QCoro::Task<> {
        std::optional<QString> fout;
        try {
            QCoro::Task<> taak = sessie->bewaarSlot(aan, omgeving);
            co_await std::move(taak);
        } catch (...) {
            fout = Sessie::foutmelding(std::current_exception());
        }
        if (!zelf)
            co_return;
        zelf->m_slotBezig = false;
        zelf->m_slotfout = fout.value_or(QString());
        emit zelf->gewijzigd();
    }(this, m_sessie, aan, omgeving);
}

void MijnAccountModel::laadWeggeklikt() {
    m_weggeklikt = Hints::verborgenHints(m_voorkeuren);
    emit gewijzigd();
}

void MijnAccountModel::zetTerughalen(const QString& sleutel, bool aan) {
    if (m_terughalen.contains(sleutel) == aan)
        return;
    if (aan)
        m_terughalen.insert(sleutel);
    else
        m_terughalen.remove(sleutel);
    emit gewijzigd();
}

QString MijnAccountModel::allesOfNietstekst() const {
    // With three hidden hints, two ticked gives "Alles" and three gives "Niets".
    // `kiesAllesOfNiets` makes the same comparison, so the label and what the button does agree.
    return m_terughalen.size() == m_weggeklikt.size() ? u"Niets"_s : u"Alles"_s;
}

void MijnAccountModel::kiesAllesOfNiets() {
    if (m_terughalen.size() == m_weggeklikt.size()) {
        m_terughalen.clear();
    } else {
        for (const Verborgenhint& hint : m_weggeklikt)
            m_terughalen.insert(hint.sleutel);
    }
    emit gewijzigd();
}

void MijnAccountModel::toonOpnieuw() {
    if (m_terughalen.isEmpty())
        return;
    vergeetSleutels(m_terughalen);
    // After `vergeetSleutels`, which still walks this set, and before the reload, whose
    // `gewijzigd` makes the page read the selection again.
    m_terughalen.clear();
    laadWeggeklikt();
}

void MijnAccountModel::vergeetSleutels(const QSet<QString>& sleutels) {
    for (const QString& sleutel : sleutels)
        m_voorkeuren.verwijder(sleutel);
}

void MijnAccountModel::openBlad(Blad blad) {
    if (blad == m_blad)
        return;
    m_blad = blad;
    emit gewijzigd();
}
