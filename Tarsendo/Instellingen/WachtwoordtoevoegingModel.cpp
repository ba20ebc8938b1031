/*
 * Holds the input and the progress of linking a password to an account, and runs the attempt as a
 * coroutine. The setters signal only real changes, and `voegToe()` signals once before the wait
 * and once after it. The outcome ends up in `m_fout` or `m_gelukt`; after success no further
 * attempt starts.
 */
#include "Tarsendo/Instellingen/WachtwoordtoevoegingModel.h"

#include "Diensten/Sessie.h"
#include "Kern/Basis/Bijsnijden.h"

#include <QTextBoundaryFinder>

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// Counts graphemes, not UTF-16 units: an "e" followed by a combining accent counts as one, where
// `size()` gives 2. `toNextBoundary()` returns -1 past the end, so empty text gives 0.
qsizetype tekensIn(const QString& tekst) {
    QTextBoundaryFinder grens(QTextBoundaryFinder::Grapheme, tekst);
    qsizetype aantal = 0;
    while (grens.toNextBoundary() > 0)
        ++aantal;
    return aantal;
}

} // namespace

WachtwoordtoevoegingModel::WachtwoordtoevoegingModel(Sessie& sessie, const Leerkracht& leerkracht,
                                                     std::function<void()> sluit, QObject* ouder)
    : QObject(ouder), m_sessie(&sessie), m_leerkracht(leerkracht), m_sluit(std::move(sluit)) {}

void WachtwoordtoevoegingModel::zetEmail(const QString& email) {
    if (email == m_email)
        return;
    m_email = email;
    emit gewijzigd();
}

void WachtwoordtoevoegingModel::zetWachtwoord(const QString& wachtwoord) {
    if (wachtwoord == m_wachtwoord)
        return;
    m_wachtwoord = wachtwoord;
    emit gewijzigd();
}

void WachtwoordtoevoegingModel::zetHerhaling(const QString& herhaling) {
    if (herhaling == m_herhaling)
        return;
    m_herhaling = herhaling;
    emit gewijzigd();
}

bool WachtwoordtoevoegingModel::invoerKlopt() const {
    return m_email.contains(u'@') && tekensIn(m_wachtwoord) >= 6 && m_herhaling == m_wachtwoord;
}

// Stays quiet while the repeat is still being typed. With "geheim" as password, "gex" gives no
// hint (3 < 6), but "geheix" does (6 >= 6 and different).
bool WachtwoordtoevoegingModel::toonVerschil() const {
    return !m_herhaling.isEmpty() && tekensIn(m_herhaling) >= tekensIn(m_wachtwoord) &&
           m_herhaling != m_wachtwoord;
}

QString WachtwoordtoevoegingModel::verschilhint() {
    return u"De twee wachtwoorden zijn niet dezelfde."_s;
}

QString WachtwoordtoevoegingModel::succestekst() const {
    QString tekst = u"Klaar. Je kunt je nu ook aanmelden met "_s + Bijsnijden::witruimte(m_email) + u"."_s;
    if (m_mailGevraagd)
        tekst += u" We stuurden een mail om dat adres te bevestigen."_s;
    return tekst;
}

// Goes through `zetEmail()`, so the sheet is redrawn and shows the address.
void WachtwoordtoevoegingModel::vulAdresIn() {
    if (m_leerkracht.email.endsWith(relaydomein, Qt::CaseSensitive))
        return;
    zetEmail(m_leerkracht.email);
}

void WachtwoordtoevoegingModel::sluit() {
    if (m_sluit)
        m_sluit();
}

void WachtwoordtoevoegingModel::voegToe() {
    if (!invoerKlopt() || m_bezig || m_gelukt || !m_sessie)
        return;
    // Set before the signal and the call, so a second `voegToe()` during the attempt stops at the
    // check above.
    m_bezig = true;
    m_fout.clear();
    emit gewijzigd();
    // The values are parameters, not captures: a coroutine keeps its parameters in its own frame,
    // while captures would die with the temporary lambda at the first suspension.
    [](QPointer<WachtwoordtoevoegingModel> zelf, QPointer<Sessie> sessie, QString email,
       QString wachtwoord) -> QCoro::Task<> {
        std::optional<QString> melding;
        bool mail = false;
        // A failure in the call or in the wait arrives here as an exception and becomes a message
        // for the user.
        try {
            QCoro::Task<bool> koppelen = sessie->voegWachtwoordToe(email, wachtwoord);
            mail = co_await std::move(koppelen);
        } catch (...) {
            melding = Sessie::foutmelding(std::current_exception());
        }
        // The sheet may have been closed during the wait, and the model with it; the guarded
        // pointer is then null.
        if (!zelf)
            co_return;
        if (melding) {
            zelf->m_fout = *melding;
        } else {
            zelf->m_gelukt = true;
            zelf->m_mailGevraagd = mail;
            // Linked: the sheet keeps no password beyond this point.
            zelf->m_wachtwoord.clear();
            zelf->m_herhaling.clear();
        }
        // Cleared before the signal, so that listeners see the finished state. After a failure the
        // passwords are still there for another try.
        zelf->m_bezig = false;
        emit zelf->gewijzigd();
    }(this, m_sessie, m_email, m_wachtwoord);
}
