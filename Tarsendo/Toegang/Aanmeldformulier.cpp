/*
 * Keeps the state of a sign-in attempt and passes the attempt to the session. Each attempt starts
 * with begin, which wipes what the last one left; then the session does the work and its status
 * signal comes back here, where a failure first picks the field and shakes, after which gewijzigd
 * lets listeners redraw.
 */
#include "Tarsendo/Toegang/Aanmeldformulier.h"

#include "Diensten/Aanmeldfout.h"
#include "Diensten/Sessie.h"
#include "Kern/Basis/Bijsnijden.h"

#include <QPointer>
#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace {

// Characters as the user sees them: one emoji counts once.
int zichtbareTekens(const QString& tekst) {
    // Counts grapheme boundaries after the start, so five letters and one emoji give 6, though the
    // string holds more UTF-16 units. An empty text gives 0.
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, tekst);
    int aantal = 0;
    while (grenzen.toNextBoundary() != -1)
        ++aantal;
    return aantal;
}

} // namespace

Aanmeldformulier::Aanmeldformulier(Sessie& sessie, QObject* ouder) : QObject(ouder), m_sessie(sessie) {
    connect(&m_sessie, &Sessie::statusGewijzigd, this, [this] {
        if (m_sessie.status().isMislukt())
            reageerOpFout();
        emit gewijzigd();
    });
    connect(&m_sessie, &Sessie::nietAllesVerzonden, this, [this] {
        m_bericht = nietVerzondenBericht();
        emit gewijzigd();
    });
}

QString Aanmeldformulier::nietVerzondenBericht() {
    return u"Niet alle wijzigingen konden al naar de cloud. Ze blijven op deze computer bewaard en worden "
           u"verstuurd zodra je je hier opnieuw aanmeldt."_s;
}

QString Aanmeldformulier::teKortWachtwoord() {
    return u"Een wachtwoord telt minstens zes tekens."_s;
}

std::optional<QString> Aanmeldformulier::zichtbareFout() const {
    if (!m_eigenFout.isEmpty())
        return m_eigenFout;
    return m_sessie.status().melding();
}

// Sends no gewijzigd itself: callers do that once their own state is complete.
void Aanmeldformulier::begin(Weg weg) {
    m_weg = weg;
    m_bericht.clear();
    m_eigenFout.clear();
    m_sessie.vergeetFout();
}

void Aanmeldformulier::apple() {
    begin(Weg::merk);
    emit gewijzigd();
    m_sessie.meldAanMetAppleViaWeb();
}

void Aanmeldformulier::google() {
    begin(Weg::merk);
    emit gewijzigd();
    m_sessie.meldAanMetGoogle();
}

void Aanmeldformulier::wis() {
    email.clear();
    wachtwoord.clear();
    nieuwAccount = false;
    m_weg.reset();
    m_eigenFout.clear();
    m_bericht.clear();
    m_veld.reset();
    emit gewijzigd();
}

// The address goes out trimmed, the password exactly as typed. Length is tested only for a new
// account, so an existing account with a shorter password isn't held back here. The own error is
// set after begin, which would clear it, and before reageerOpFout, which reads it.
void Aanmeldformulier::verstuur() {
    const QString adres = Bijsnijden::witruimte(email);
    if (adres.isEmpty() || wachtwoord.isEmpty())
        return;
    begin(Weg::wachtwoord);
    if (nieuwAccount && zichtbareTekens(wachtwoord) < 6) {
        m_eigenFout = teKortWachtwoord();
        reageerOpFout();
        emit gewijzigd();
        return;
    }
    emit gewijzigd();
    if (nieuwAccount)
        m_sessie.registreer(adres, wachtwoord);
    else
        m_sessie.meldAanMetEmail(adres, wachtwoord);
}

void Aanmeldformulier::wisselNieuwAccount() {
    nieuwAccount = !nieuwAccount;
    m_eigenFout.clear();
    m_sessie.vergeetFout();
    emit gewijzigd();
}

void Aanmeldformulier::wachtwoordVergeten() {
    if (m_mailBezig)
        return; // a second click while the mail is on its way
    const QString adres = Bijsnijden::witruimte(email);
    begin(Weg::wachtwoord);
    m_mailBezig = true;
    emit gewijzigd();
    QPointer<Aanmeldformulier> zelf(this);
    // The lambda captures nothing because its captures would be gone after the first suspension;
    // parameters live on in the coroutine. The form can be destroyed during the wait, hence the
    // guarded pointer that is tested again afterwards.
    [](QPointer<Aanmeldformulier> zelf, QString adres) -> QCoro::Task<> {
        QCoro::Task<> mail = zelf->m_sessie.stuurWachtwoordmail(adres);
        co_await std::move(mail);
        if (zelf)
            zelf->m_mailBezig = false;
        if (zelf && !zelf->m_sessie.status().isMislukt()) {
            zelf->m_bericht = u"We stuurden een mail naar "_s + adres + u"."_s;
            emit zelf->gewijzigd();
        }
    }(zelf, adres);
}

void Aanmeldformulier::invoerGewijzigd() {
    m_eigenFout.clear();
    m_sessie.vergeetFout();
    emit gewijzigd();
}

// An error from a provider button has no field to point at, so it neither moves the focus nor
// shakes. Otherwise an empty address field goes before the password, even when the error isn't
// about the address.
void Aanmeldformulier::reageerOpFout() {
    const auto fout = zichtbareFout();
    if (!fout || m_weg == Weg::merk)
        return;
    if (Aanmeldfout::gaatOverAdres(*fout))
        m_veld = Veld::email;
    else
        m_veld = email.isEmpty() ? Veld::email : Veld::wachtwoord;
    ++m_schud;
    emit schudden();
}
