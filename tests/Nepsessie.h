/*
 * Answers sign-in and account-book calls from memory, as a test sets them in public fields. The
 * coroutine methods read those fields, throw or answer, and count or list many of the calls they
 * get. Where a gate (a shared QPromise) is set, the method suspends on its future until the test
 * finishes that promise; a null gate means no wait. What decides the outcome is read after the
 * wait, so a test may still change it while the call hangs. A gate comes from `nieuwePoort`.
 */
#pragma once

#include "Diensten/Aanmeldfout.h"
#include "Diensten/Aanmelding.h"
#include "Diensten/Toegangsboek.h"

#include <QFuture>
#include <QPromise>

#include <QCoro/QCoroFuture>

#include <memory>

// A sign-in service whose answers the test sets; a pending sign-in waits until the test releases it.
class NepAanmelding : public Aanmelding {
public:
    std::optional<Gebruiker> huidige;
    bool bestaat = true;
    // Thrown as a copy and never cleared here, so sign-ins by Apple or mail keep failing until the
    // test empties it.
    std::optional<Aanmeldfout> fout;
    std::shared_ptr<QPromise<void>> poort;
    int afgemeld = 0;
    // What the sign-out answers: whether every write reached the cloud.
    bool allesVerzonden = true;
    // The Apple web step: a proof, or the failure it ends in.
    std::optional<AppleBewijs> appleBewijs;
    std::exception_ptr webFout;
    std::shared_ptr<QPromise<void>> webPoort;
    QList<bool> webvragen;
    bool intrekkenFaalt = false;
    QStringList ingetrokken;

    int huidigeGevraagd = 0;
    // The password mail: held by `mailPoort`, failing unless `mailLukt`.
    std::shared_ptr<QPromise<void>> mailPoort;
    bool mailLukt = false;
    QStringList mails;

    QCoro::Task<std::optional<Gebruiker>> huidigeGebruiker() override {
        ++huidigeGevraagd;
        std::optional<Gebruiker> g = huidige;
        co_return g;
    }
    QCoro::Task<bool> bestaatNog() override { co_return bestaat; }
    QCoro::Task<Gebruiker> meldAanMetApple(AppleBewijs bewijs) override {
        if (fout)
            throw *fout;
        // Token "t1" gives the id "apple-t1"; a proof without an address gives an empty one.
        Gebruiker g{QStringLiteral("apple-") + bewijs.idToken, bewijs.email.value_or(QString()),
                    bewijs.volledigeNaam()};
        co_return g;
    }
    QCoro::Task<AppleBewijs> vraagAppleViaWeb(bool metNaam) override {
        webvragen << metNaam;
        if (webPoort) {
            QFuture<void> f = webPoort->future();
            co_await f;
        }
        if (webFout)
            std::rethrow_exception(webFout);
        // Precondition: without `webFout`, `appleBewijs` must hold a value by the time the gate
        // opens, as it is dereferenced unchecked.
        AppleBewijs b = *appleBewijs;
        co_return b;
    }
    void meldAf() override {}
    QCoro::Task<> trekAppleIn(QString code) override {
        // Noted before the failure is thrown, so a refused withdrawal shows up in the list too.
        ingetrokken << code;
        if (intrekkenFaalt)
            throw Aanmeldfout::anders(QStringLiteral("ingetrokken mislukt"));
        co_return;
    }
    QCoro::Task<Gebruiker> meldAanMetGoogle() override {
        throw Aanmeldfout(Aanmeldfout::Soort::googleNietIngesteld);
    }
    QCoro::Task<Gebruiker> meldAanMetEmail(QString email, QString) override {
        if (poort) {
            // The future lives in the coroutine's own frame, so the wait goes on even if the test
            // points `poort` elsewhere.
            QFuture<void> f = poort->future();
            co_await f;
        }
        if (fout)
            throw *fout;
        Gebruiker g{QStringLiteral("uid-") + email, email, {}};
        co_return g;
    }
    QCoro::Task<Gebruiker> registreerMetEmail(QString email, QString w) override {
        // Passes on the sign-in's task, so the same gate, failure and "uid-" id hold for
        // registering.
        return meldAanMetEmail(email, w);
    }
    QCoro::Task<> stuurWachtwoordmail(QString naar) override {
        // Listed before the wait: a mail that is held or fails still counts as asked for.
        mails << naar;
        if (mailPoort) {
            QFuture<void> f = mailPoort->future();
            co_await f;
        }
        if (!mailLukt)
            throw Aanmeldfout::anders(QStringLiteral("geen mail"));
    }
    QCoro::Task<bool> meldAfEnWis() override {
        ++afgemeld;
        co_return allesVerzonden;
    }
    QCoro::Task<Aanmeldmethoden> aanmeldmethoden() override {
        co_return Aanmeldmethoden{false, false, QStringLiteral("a@b.be")};
    }
    // Linking a password: fails with `koppelFout`, held by `koppelPoort`; the pair it was given is kept
    // only as a count, and the confirmation mail goes when `bevestigingLukt`.
    std::optional<Aanmeldfout> koppelFout;
    std::shared_ptr<QPromise<void>> koppelPoort;
    QStringList gekoppeld;
    bool bevestigingLukt = true;
    int bevestigingen = 0;
    QCoro::Task<> voegWachtwoordToe(QString email, QString wachtwoord) override {
        if (koppelPoort) {
            QFuture<void> f = koppelPoort->future();
            co_await f;
        }
        if (koppelFout)
            throw *koppelFout;
        gekoppeld << email + u' ' + QString::number(wachtwoord.size());
    }
    QCoro::Task<> stuurBevestigingsmail() override {
        ++bevestigingen;
        if (!bevestigingLukt)
            throw Aanmeldfout::anders(QStringLiteral("geen mail"));
        co_return;
    }
};

// An account book in memory; `volger` is the live listener the session registered.
class NepBoek : public Toegangsboek {
public:
    std::optional<QString> fout;
    std::shared_ptr<QPromise<void>> poort;
    std::shared_ptr<QPromise<void>> slotpoort;
    Volger volger;
    int volgingen = 0;
    QList<QString> namen;
    QList<QString> codes;
    // Shapes the record of a first sign-in (accepted terms, a name, lock settings).
    std::function<void(Leerkracht&)> vorm;
    int verwijderd = 0;
    bool verwijderenFaalt = false;

    QCoro::Task<Leerkracht> meldAan(QString uid, QString email, QString naam) override {
        if (poort) {
            QFuture<void> f = poort->future();
            co_await f;
        }
        if (fout)
            throw Aanmeldfout::anders(*fout);
        // `vorm` runs last on this bare record, so it can overwrite any field, the time included.
        Leerkracht l{uid, email, naam, QDateTime::currentDateTimeUtc(), {}, {}, {}, {}, {}, {}};
        if (vorm)
            vorm(l);
        co_return l;
    }
    QCoro::Task<> bewaarNaam(QString naam, QString) override {
        namen << naam;
        co_return;
    }
    QCoro::Task<> bewaarOntgrendelcode(QString digest, QString) override {
        codes << digest;
        co_return;
    }
    QCoro::Task<> bewaarSlot(bool, Omgeving, QString) override {
        // A gate apart from `poort`, so a lock write can hang while signing in goes through.
        if (slotpoort) {
            QFuture<void> f = slotpoort->future();
            co_await f;
        }
    }
    QCoro::Task<> bewaarAanvaarding(QString, QString) override { co_return; }
    QCoro::Task<> verwijderEigenAccount() override {
        if (verwijderenFaalt)
            throw Aanmeldfout::anders(QStringLiteral("server weigert"));
        ++verwijderd;
        co_return;
    }
    class Weg : public Volging {
    public:
        // `volgingen` is the number of listeners alive now: up here, down in the destructor. The
        // book must outlive the listener, which keeps a bare pointer to it.
        explicit Weg(NepBoek* b) : boek(b) { ++boek->volgingen; }
        ~Weg() override { --boek->volgingen; }
        NepBoek* boek;
    };
    std::unique_ptr<Volging> volg(const QString&, Volger v) override {
        // A later registration replaces the earlier callback, and the end of a listener does not
        // clear it.
        volger = std::move(v);
        return std::make_unique<Weg>(this);
    }
};

inline std::shared_ptr<QPromise<void>> nieuwePoort() {
    auto p = std::make_shared<QPromise<void>>();
    // Started but not finished: whoever awaits its future stays suspended until the test calls
    // finish().
    p->start();
    return p;
}
