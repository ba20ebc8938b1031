#pragma once

#include "Diensten/Aanmelding.h"
#include "Diensten/Toegangsboek.h"
#include "Kern/Account/Aanmeldmethoden.h"
#include "Kern/Account/Toegangsstatus.h"

#include <QObject>

#include <QCoro/QCoroTask>

#include <memory>
#include <variant>

// Who is signed in, with which account and in which state. Lives on the main thread.
class Sessie : public QObject {
    Q_OBJECT
public:
    Sessie(std::shared_ptr<Aanmelding> aanmelding, std::shared_ptr<Toegangsboek> toegangsboek,
           QObject* ouder = nullptr);
    ~Sessie() override;

    const Toegangsstatus& status() const { return m_status; }
    const Aanmeldmethoden& aanmeldmethoden() const { return m_aanmeldmethoden; }
    bool heeftWachtwoord() const { return m_aanmeldmethoden.wachtwoord(); }
    bool gebruiktApple() const { return m_aanmeldmethoden.apple; }
    bool volgtAccount() const { return m_volging != nullptr; }

    QCoro::Task<> herstel();
    QCoro::Task<> meldAanMetEmail(QString email, QString wachtwoord);
    QCoro::Task<> registreer(QString email, QString wachtwoord);
    QCoro::Task<> meldAanMetGoogle();
    // The web step runs with the status unchanged; cancelling it changes nothing.
    QCoro::Task<> meldAanMetAppleViaWeb();
    // The outcome of the platform's own Sign in with Apple request and the raw nonce sent with it.
    QCoro::Task<> meldAanMetApple(std::variant<Appleautorisatie, std::exception_ptr> uitkomst, QString nonce);
    void vergeetFout();
    QCoro::Task<> stuurWachtwoordmail(QString naar);
    QCoro::Task<> stuurWachtwoordwijziging();

    // Account changes: without a signed-in teacher they do nothing; a failure is thrown and changes nothing.
    QCoro::Task<> bewaarNaam(QString naam);
    QCoro::Task<> aanvaardVoorwaarden();
    QCoro::Task<> bewaarSlot(bool aan, Omgeving op);
    QCoro::Task<> bewaarIPadSlot(bool aan);
    QCoro::Task<> bewaarOntgrendelcode(QString code);
    // Links an address and password to the signed-in account, then asks for the confirmation mail;
    // true when that mail was asked for (its failure is only logged: the link stands).
    QCoro::Task<bool> voegWachtwoordToe(QString email, QString wachtwoord);
    // With the platform's Apple authorisation, its code withdraws the Apple permission first.
    QCoro::Task<> verwijderAccount(std::optional<Appleautorisatie> appleToestemming = std::nullopt);
    QCoro::Task<> verwijderAccountMetAppleViaWeb();

    // Immediate: the service's sign-out runs afterwards, awaited by nobody.
    void meldAf();

    // The Dutch text of an error.
    static QString foutmelding(std::exception_ptr fout);

signals:
    void statusGewijzigd();
    void aanmeldmethodenGewijzigd();
    // After a sign-out: writes could not be sent to the cloud in time and stay on this computer.
    void nietAllesVerzonden();

private:
    QCoro::Task<> neemOver(Aanmelding::Gebruiker gebruiker, quint64 generatie);
    QCoro::Task<> meldAanMet(std::function<QCoro::Task<Aanmelding::Gebruiker>()> stap);
    // `bezig`, the service's step and the take-over, for the sign-in of `generatie`.
    QCoro::Task<> voerUit(std::function<QCoro::Task<Aanmelding::Gebruiker>()> stap, quint64 generatie);
    std::function<QCoro::Task<Aanmelding::Gebruiker>()> appleStap(AppleBewijs bewijs) const;
    QCoro::Task<> verwijder(std::optional<QString> autorisatiecode);
    // Diagnostic lines go to standard output.
    static void schrijfRegel(const QString& regel);
    static QString foutcode(std::exception_ptr fout);
    void startLuisteraar(const QString& uid);
    void zetStatus(Toegangsstatus status);
    void zetAanmeldmethoden(Aanmeldmethoden methoden);
    // Sets the changed record only while the same sign-in is still current.
    void pasToe(quint64 generatie, const QString& uid, const std::function<void(Leerkracht&)>& wijziging);

    std::shared_ptr<Aanmelding> m_aanmelding;
    std::shared_ptr<Toegangsboek> m_toegangsboek;
    Toegangsstatus m_status = Toegangsstatus::nietAangemeld();
    Aanmeldmethoden m_aanmeldmethoden;
    std::unique_ptr<Toegangsboek::Volging> m_volging;
    // Raised at every sign-in attempt and sign-out: work that finishes for an older generation is dropped.
    quint64 m_generatie = 0;
    // Set while a sign-in runs: a second click is ignored.
    bool m_bezigMetAanmelden = false;
};
