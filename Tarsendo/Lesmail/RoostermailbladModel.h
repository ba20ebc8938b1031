#pragma once

#include "Kern/Leerlingen/Contactgegeven.h"
#include "Kern/Lessen/Roostermail.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Administratie;

class Mailverzending;

// The sheet "Lesrooster mailen": which academy, a word on top, whose addresses are ticked, the mail
// as it leaves, and the send or the copies. Only the choices live here; pupils, lessons and contacts
// are read from the store again after every change of the store, so a change elsewhere shows at once,
// and not for every tick: a school has thousands, and every text of the sheet asks for them. Qt Core
// only.
class RoostermailbladModel : public QObject {
    Q_OBJECT

public:
    enum class Kopie { tekst, adressen };
    // Puts one plain text on the pasteboard.
    using Klembord = std::function<void(const QString& tekst)>;

    static inline const QString titel = QStringLiteral("Lesrooster mailen");
    static inline const QString geenAcademie =
        QStringLiteral("Er is nog geen academie om een rooster van te sturen.");
    static inline const QString geenLeerlingen =
        QStringLiteral("Deze academie heeft dit schooljaar nog geen leerlingen.");
    static inline const QString niemandInRooster = QStringLiteral("Er staat nog niemand in het rooster.");
    static inline const QString vinkAan =
        QStringLiteral("Vink minstens één adres aan om te kunnen versturen.");
    static inline const QString opnieuw =
        QStringLiteral("Open Rooster mailen opnieuw om het nog eens te proberen.");

    RoostermailbladModel(Administratie& administratie, std::function<void()> sluit, Klembord klembord,
                         QObject* ouder = nullptr);

    Administratie& administratie() const;

    // When the sheet shows: the first academy when none is chosen, then the default ticks.
    void begin();

    // The picker shows only with two or more academies.
    bool toontAcademiekeuze() const;
    const QString& academieId() const { return m_academieId; }
    // Another academy ticks its own defaults and forgets the copy mark; the message stays.
    void zetAcademieId(const QString& id);
    // "Noord · 2025–2026", the year alone without the academy.
    QString ondertitel() const;

    const QString& bericht() const { return m_bericht; }
    void zetBericht(const QString& tekst);

    QList<Roosterdeelnemer> deelnemers() const;
    QList<Contactgegeven> alleAdressen() const;
    const QSet<QString>& gekozen() const { return m_gekozen; }
    bool isGekozen(const QString& contactId) const { return m_gekozen.contains(contactId); }
    void zetGekozen(const QString& contactId, bool aan);
    // What each pupil's card ticks for mail, for the pupils with a lesson moment.
    QSet<QString> standaardkeuze() const;
    void terugNaarDeFiches();
    void allesAan();
    void allesUit();

    // The ticked addresses trimmed (`Mailkop::adres`), each once ignoring case; one that is no address
    // stays, for `adresfout` to name.
    QStringList gekozenAdressen() const;
    // The refusal of the first ticked address that is not one (`Mailkop::adresfout`): the sheet shows
    // it, and neither sends nor copies the addresses.
    std::optional<QString> adresfout() const;
    // "3 adressen, van 2 leerlingen. 1 leerling heeft geen e-mailadres. 1 staat nog niet in het rooster."
    QString telregel() const;
    // Who the mail comes from and where answers go.
    QString afzenderregel() const;
    // The mail with the message as typed; the mail trims it.
    Roostermail mail() const;

    bool kanVersturen() const;
    bool kanTekstKopieren() const;
    bool kanAdressenKopieren() const;
    const std::optional<Kopie>& gekopieerd() const { return m_gekopieerd; }
    void kopieerTekst();
    void kopieerAdressen();

    // Hands one send of what is chosen now to the store and closes the sheet at once.
    std::shared_ptr<Mailverzending> verstuur();

    // Each address once ignoring case; the first spelling stays.
    static QStringList zonderDubbeleAdressen(const QStringList& adressen);

signals:
    void gewijzigd();

private:
    void zetGekozenSet(QSet<QString> gekozen);
    // What was read of the store, or made of the ticks, is made again when asked for.
    void vergeet();

    QPointer<Administratie> m_administratie;
    std::function<void()> m_sluit;
    Klembord m_klembord;
    QString m_academieId;
    QString m_bericht;
    QSet<QString> m_gekozen;
    std::optional<Kopie> m_gekopieerd;
    struct Voorraad {
        std::optional<QList<Roosterdeelnemer>> deelnemers;
        std::optional<Roostermail> mail;
        std::optional<QStringList> gekozenAdressen;
        std::optional<std::optional<QString>> adresfout;
    };
    mutable Voorraad m_voorraad;
};
