/*
 * Turns sign-in failures into Dutch messages: `vertaal` maps the numeric codes of one `Wolkfout`
 * domain to a `Soort`, and `melding` picks the text for it. Those texts also serve for
 * recognition, as `gaatOverAdres` compares a shown message with freshly built ones.
 */
#include "Diensten/Aanmeldfout.h"

#include "Wolk/Wolkfout.h"

using namespace Qt::StringLiterals;

// Only `geenToken` and `anders` keep the text; for other kinds it is dropped, so it plays no part
// in equality. `m_what` is built from `melding()`, which reads the other two members, so it must
// stay declared after them. It holds the UTF-8 bytes that `what()` points into.
Aanmeldfout::Aanmeldfout(Soort soort, QString tekst)
    : m_soort(soort)
    , m_tekst(soort == Soort::geenToken || soort == Soort::anders ? std::move(tekst) : QString())
    , m_what(melding().toUtf8()) {}

QString Aanmeldfout::melding() const {
    // No default case, so a compiler can warn when a new `Soort` has no message.
    switch (m_soort) {
    case Soort::geenToken:
        return m_tekst + u" gaf geen bruikbaar token terug. Probeer het opnieuw."_s;
    case Soort::anders:
        return m_tekst;
    case Soort::nietGeconfigureerd:
        // The developer's wording is of no use to a teacher.
        return u"De aanmelding is niet beschikbaar. Start Palvaro opnieuw; lukt het dan nog niet, "
               u"neem contact op met de ondersteuning."_s;
    case Soort::googleNietIngesteld:
        return u"Google-aanmelding staat nog niet aan in dit Firebase-project."_s;
    case Soort::geenVenster:
        return u"Er is geen venster om het aanmeldscherm in te tonen."_s;
    case Soort::onbekendeCombinatie:
        return u"Dit e-mailadres kennen we niet, of het wachtwoord klopt niet. Heb je nog geen account? "
               u"Kies dan \u2018Nieuw account maken\u2019."_s;
    case Soort::adresBestaatAl:
        return u"Er bestaat al een account met dit e-mailadres. Meld je gewoon aan."_s;
    case Soort::ongeldigAdres:
        return u"Dat is geen geldig e-mailadres."_s;
    case Soort::zwakWachtwoord:
        return u"Kies een wachtwoord van minstens zes tekens."_s;
    case Soort::accountGeblokkeerd:
        return u"Dit account is uitgeschakeld."_s;
    case Soort::teVaakGeprobeerd:
        return u"Te veel pogingen na elkaar. Wacht even en probeer opnieuw."_s;
    case Soort::geenVerbinding:
        return u"Geen verbinding met Firebase. Controleer je netwerk."_s;
    case Soort::alEenWachtwoord:
        return u"Je account heeft al een e-mailadres en wachtwoord."_s;
    case Soort::adresBijAnderAccount:
        return u"Dit e-mailadres hoort al bij een ander account. Kies een ander adres."_s;
    case Soort::opnieuwAanmelden:
        return u"Voor deze stap moet je je net aangemeld hebben. Meld je af en weer aan, en probeer het "
               u"dan opnieuw."_s;
    }
    return m_tekst;
}

std::exception_ptr Aanmeldfout::vertaal(std::exception_ptr fout) {
    // Stays empty for an exception that is not translated.
    std::optional<Soort> soort;
    QString tekst;
    try {
        // Rethrowing is how the type inside the pointer is examined; `fout` must not be null.
        std::rethrow_exception(fout);
    } catch (const Wolkfout& w) {
        // A code counts only within its domain: the same number from another domain leaves `soort`
        // empty.
        if (w.domein() == Wolkfout::aanmelddomein()) {
            tekst = w.melding();
            switch (w.code()) {
            // These three codes share one message, which leaves open whether the address or the
            // password was wrong.
            case 17004:
            case 17009:
            case 17011:
                soort = Soort::onbekendeCombinatie;
                break;
            case 17005:
                soort = Soort::accountGeblokkeerd;
                break;
            case 17007:
                soort = Soort::adresBestaatAl;
                break;
            case 17008:
                soort = Soort::ongeldigAdres;
                break;
            case 17010:
                soort = Soort::teVaakGeprobeerd;
                break;
            case 17020:
                soort = Soort::geenVerbinding;
                break;
            case 17026:
                soort = Soort::zwakWachtwoord;
                break;
            default:
                // An unlisted code shows the error's own message. For the listed ones `tekst` is
                // passed along too, but the constructor discards it.
                soort = Soort::anders;
            }
        }
    } catch (...) {
    }
    // Made outside the handler: throwing from a handler inside a coroutine is not safe with GCC 12.
    if (!soort)
        return fout;
    // For example, code 17007 arrives here as `adresBestaatAl` and shows that an account with the
    // address already exists.
    return std::make_exception_ptr(Aanmeldfout(*soort, tekst));
}

// The match is on the whole message, so a text with anything added before or after it is not
// recognised.
bool Aanmeldfout::gaatOverAdres(const QString& tekst) {
    for (auto soort : {Soort::ongeldigAdres, Soort::adresBestaatAl, Soort::adresBijAnderAccount})
        if (tekst == Aanmeldfout(soort).melding())
            return true;
    return false;
}
