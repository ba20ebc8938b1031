#pragma once

#include "Bewaren/BewaarNaRust.h"
#include "Kern/Account/Aanmeldmethoden.h"
#include "Kern/Account/Leerkracht.h"
#include "Kern/Account/Omgeving.h"
#include "Tarsendo/Onderdelen/Wegklikbarehint.h"

#include <QObject>
#include <QPointer>
#include <QSet>

#include <memory>
#include <optional>

class Sessie;
class Voorkeuren;
class Wekker;

// The page "Mijn account": the name saved a second after the typing stops, the password mail, the code
// lock per kind of device, the hidden hints to bring back and which sheet is open. Every account change
// goes through the session; only the hidden hints are the page's own preferences.
class MijnAccountModel : public QObject {
    Q_OBJECT
public:
    enum class Blad { geen, code, wachtwoord, verwijderen };

    MijnAccountModel(Sessie* sessie, Voorkeuren& voorkeuren, Wekker& wekker, QObject* ouder = nullptr);
    ~MijnAccountModel() override;

    // Nothing without a session or a signed-in teacher: the page then only says so.
    std::optional<Leerkracht> leerkracht() const;
    Sessie* sessie() const;
    Aanmeldmethoden methoden() const;
    static QString nietAangemeldtekst();

    // Name card.
    const QString& naam() const { return m_naam; }
    const QString& naamfout() const { return m_naamfout; }
    void zetNaam(const QString& naam);
    // The page comes on screen: the field takes the record's name; that starts no save.
    void verschijn();
    // Trims spaces and tabs; an empty or unchanged name is not stored. Saves run one after the other,
    // so the last name typed is the one stored and its message the one shown.
    void bewaarNaam(const QString& naam);
    // The page goes: what waits is saved now.
    void bewaarWachtende();

    // Sign-in card.
    bool stuurt() const { return m_stuurt; }
    const QString& wachtwoordmelding() const { return m_wachtwoordmelding; }
    const QString& wachtwoordfout() const { return m_wachtwoordfout; }
    void vraagWachtwoordmail();

    // Code card: the checkboxes show the record; they change once the session has stored the switch.
    bool slotBezig() const { return m_slotBezig; }
    const QString& slotfout() const { return m_slotfout; }
    bool vraagtCode(Omgeving omgeving) const;
    void zetSlot(bool aan, Omgeving omgeving);
    static QString codetitel();
    static QString vinkjetekst(Omgeving omgeving);

    // Hints card.
    const QList<Verborgenhint>& weggeklikt() const { return m_weggeklikt; }
    const QSet<QString>& terughalen() const { return m_terughalen; }
    void laadWeggeklikt();
    void zetTerughalen(const QString& sleutel, bool aan);
    // "Niets" when every hidden hint is ticked, else "Alles".
    QString allesOfNietstekst() const;
    void kiesAllesOfNiets();
    void toonOpnieuw();
    void vergeetSleutels(const QSet<QString>& sleutels);

    Blad blad() const { return m_blad; }
    void openBlad(Blad blad);
    void sluitBlad() { openBlad(Blad::geen); }

signals:
    void gewijzigd();

private:
    void volgendeNaam();

    QPointer<Sessie> m_sessie;
    Voorkeuren& m_voorkeuren;
    QString m_naam;
    QString m_naamfout;
    bool m_naamBezig = false;
    std::optional<QString> m_naamWacht;
    bool m_stuurt = false;
    QString m_wachtwoordmelding;
    QString m_wachtwoordfout;
    bool m_slotBezig = false;
    QString m_slotfout;
    QList<Verborgenhint> m_weggeklikt;
    QSet<QString> m_terughalen;
    Blad m_blad = Blad::geen;
    // Last: its destructor may still save.
    std::unique_ptr<BewaarNaRust<QString>> m_bewaarder;
};
