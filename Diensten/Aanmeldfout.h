#pragma once

#include "Kern/Basis/LeesbareFout.h"

#include <QByteArray>
#include <QString>

#include <exception>

// The readable sign-in errors with their Dutch messages.
class Aanmeldfout : public std::exception, public LeesbareFout {
public:
    enum class Soort {
        geenToken,
        anders,
        nietGeconfigureerd,
        googleNietIngesteld,
        geenVenster,
        onbekendeCombinatie,
        adresBestaatAl,
        ongeldigAdres,
        zwakWachtwoord,
        accountGeblokkeerd,
        teVaakGeprobeerd,
        geenVerbinding,
        alEenWachtwoord,
        adresBijAnderAccount,
        opnieuwAanmelden,
    };

    explicit Aanmeldfout(Soort soort, QString tekst = {});
    // `tekst` names the provider ("Apple", "Google").
    static Aanmeldfout geenToken(const QString& provider) { return Aanmeldfout(Soort::geenToken, provider); }
    static Aanmeldfout anders(const QString& tekst) { return Aanmeldfout(Soort::anders, tekst); }

    Soort soort() const { return m_soort; }
    QString melding() const override;
    const char* what() const noexcept override { return m_what.constData(); }

    // The sign-in client's error codes into these cases; errors of another domain come back unchanged.
    static std::exception_ptr vertaal(std::exception_ptr fout);
    // Whether a shown message concerns the e-mail address.
    static bool gaatOverAdres(const QString& melding);

    bool operator==(const Aanmeldfout& ander) const {
        return m_soort == ander.m_soort && m_tekst == ander.m_tekst;
    }

private:
    Soort m_soort;
    QString m_tekst;
    QByteArray m_what;
};
