#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// An error of one of the three cloud services: its domain, the integer code callers rely on and a
// Dutch message.
class Wolkfout : public std::exception {
public:
    // Codes of the document database.
    enum Databankcode : int {
        geannuleerd = 1,
        onbekend = 2,
        ongeldigArgument = 3,
        termijnVerstreken = 4,
        nietGevonden = 5,
        bestaatAl = 6,
        geenToegang = 7,
        middelenUitgeput = 8,
        voorwaardeNietVervuld = 9,
        afgebroken = 10,
        buitenBereik = 11,
        nietGeimplementeerd = 12,
        intern = 13,
        onbereikbaar = 14,
        dataverlies = 15,
        nietAangemeld = 16,
    };
    // Codes of the file storage.
    enum Opslagcode : int {
        opslagOnbekend = -13000,
        objectNietGevonden = -13010,
        opslagNietAangemeld = -13020,
        opslagGeenToegang = -13021,
        herhaallimietBereikt = -13030,
        downloadTeGroot = -13032,
        opslagGeannuleerd = -13040,
        opslagOngeldigArgument = -13050,
    };
    // Codes of the sign-in service.
    enum Aanmeldcode : int {
        ongeldigeReferentie = 17004,
        accountUitgeschakeld = 17005,
        nietToegestaan = 17006,
        adresInGebruik = 17007,
        ongeldigAdres = 17008,
        verkeerdWachtwoord = 17009,
        teVeelPogingen = 17010,
        gebruikerNietGevonden = 17011,
        recenteAanmeldingNodig = 17014,
        providerAlGekoppeld = 17015,
        ongeldigToken = 17017,
        netwerkfout = 17020,
        tokenVerlopen = 17021,
        zwakWachtwoord = 17026,
        sleutelbosOnbereikbaar = 17995,
        aanmeldingIntern = 17999,
    };

    Wolkfout(QString domein, int code, QString melding);

    static Wolkfout databank(Databankcode code, const QString& melding);
    static Wolkfout opslag(Opslagcode code, const QString& melding);
    static Wolkfout aanmelding(Aanmeldcode code, const QString& melding);

    // The domains, as the cloud's own clients name them, so that callers can tell them apart.
    static QString databankdomein();
    static QString opslagdomein();
    static QString aanmelddomein();

    const QString& domein() const { return m_domein; }
    int code() const { return m_code; }
    // Dutch, fit to show; never holds a password or a token.
    const QString& melding() const { return m_melding; }
    const char* what() const noexcept override { return m_what.constData(); }

    bool operator==(const Wolkfout& ander) const {
        return m_domein == ander.m_domein && m_code == ander.m_code && m_melding == ander.m_melding;
    }

private:
    QString m_domein;
    int m_code;
    QString m_melding;
    QByteArray m_what;
};
