#pragma once

#include "Kern/Basis/Klok.h"
#include "Kern/Bibliotheek/Deellink.h"
#include "Kern/Bibliotheek/Deelstuk.h"
#include "Kern/Leerlingen/Leerling.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <qcorotask.h>

#include <optional>

class Administratie;

// The sheet that shares one file by a seven-day link: making, copying and revoking the link, mailing
// it through the outbox, and the links made earlier for the same file. Qt Core only; a mail or a
// revocation that started runs to its end after the sheet closed.
class Deelbladmodel : public QObject {
    Q_OBJECT

public:
    // One choice of the "Naar" picker; the empty value is "Een ander adres…".
    struct Adreskeuze {
        QString tekst;
        QString waarde;
        bool operator==(const Adreskeuze&) const = default;
    };

    static const QString anderAdres;
    static const QString geenLink;

    Deelbladmodel(Administratie& administratie, Deelstuk stuk, std::optional<Leerling> leerling,
                  const Klok& klok = Klok::systeem(), QObject* ouder = nullptr);

    // Reads the earlier links (the store's cached list will do) and fills in the first address.
    QCoro::Task<> open();

    const Deelstuk& stuk() const { return m_stuk; }
    const std::optional<Leerling>& leerling() const { return m_leerling; }
    // "Delen", "Delen met Lotte Peeters", "Delen met Naamloze leerling".
    QString titel() const;
    // "Etude.pdf · Solopartij".
    QString bestandsregel() const;

    // The link card.
    const std::optional<Deellink>& nieuwe() const { return m_nieuwe; }
    // The new link's page; nothing without a link or without a service that forms addresses.
    std::optional<QUrl> adres() const;
    bool toontLink() const { return adres().has_value(); }
    bool kanMaken() const { return !m_nieuwe && !bezig(); }
    // "Geldig tot en met vrijdag 24 oktober. Daarna werkt de link niet meer, …".
    QString geldigheidsregel() const;
    QString kopieertekst() const {
        return m_gekopieerd ? QStringLiteral("Gekopieerd") : QStringLiteral("Kopieer");
    }
    QCoro::Task<> maakLink();
    // The address to put on the clipboard; from then on the button reads "Gekopieerd".
    QString kopieer();
    // For the new link or an earlier one. The list is read afresh afterwards, also after a refusal.
    QCoro::Task<> trekIn(Deellink link);

    // The mail card.
    QStringList mailadressen() const;
    // Only with two or more addresses; the last choice is "Een ander adres…".
    QList<Adreskeuze> adreskeuzes() const;
    bool toontKeuze() const { return mailadressen().size() >= 2; }
    // Hidden only while the picker shows and `naar` is one of the pupil's addresses exactly.
    bool toontAdresveld() const;
    const QString& naar() const { return m_naar; }
    // As typed; it goes trimmed (`Mailkop::adres`).
    void zetNaar(const QString& naar);
    // The refusal of a typed text that is not one address (`Mailkop::adresfout`); nothing while the
    // field is blank.
    std::optional<QString> adresfout() const;
    const QString& bericht() const { return m_bericht; }
    void zetBericht(const QString& bericht);
    bool kanVersturen() const;
    // "Verstuur" (or "Zet in het postvak" where no server sends), "Verstuurd" or "Klaargezet".
    QString verstuurtekst() const;
    // The line beside the button.
    QString mailregel() const;
    // Beside the link, before it is sent or copied: why its page opens nothing, where it does not.
    std::optional<QString> linkregel() const;
    // Where answers to the mail go.
    QString antwoordregel() const;
    QCoro::Task<> verstuur();

    // The links of this file read last, without the one made here.
    QList<Deellink> eerdere() const;
    static QString eerdereTitel(const Deellink& link);
    // "14 okt."
    static QString eerdereOndertitel(const Deellink& link);
    QString geldigheid(const Deellink& link) const { return link.geldigheidstekst(m_klok.nu()); }
    bool isGeldig(const Deellink& link) const { return link.isGeldig(m_klok.nu()); }

    bool bezig() const { return m_lopend > 0; }
    bool gemaild() const { return m_gemaild; }
    bool wachtOpInternet() const { return m_wachtOpInternet; }
    bool gekopieerd() const { return m_gekopieerd; }
    const std::optional<QString>& fout() const { return m_fout; }

signals:
    void gewijzigd();

private:
    QCoro::Task<> leesLinks(bool vers);

    QPointer<Administratie> m_administratie;
    Deelstuk m_stuk;
    std::optional<Leerling> m_leerling;
    const Klok& m_klok;
    QList<Deellink> m_links;
    std::optional<Deellink> m_nieuwe;
    QString m_naar;
    QString m_bericht;
    int m_lopend = 0;
    bool m_gekopieerd = false;
    bool m_gemaild = false;
    bool m_wachtOpInternet = false;
    std::optional<QString> m_wachtreden;
    std::optional<QString> m_fout;
};
