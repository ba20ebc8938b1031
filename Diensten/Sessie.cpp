/*
 * Keeps the sign-in state of the app: it restores, starts and ends a sign-in, follows the
 * teacher's record and writes changes to it. A sign-in runs through `voerUit` to `neemOver`, which
 * registers the user in the account book, sets the status, starts the listener and reads the
 * sign-in methods. Because other work can run during a `co_await`, sign-ins and account changes
 * note `m_generatie` beforehand and compare it afterwards, with a QPointer to see whether the
 * session still exists. `meldAf` raises the generation, so that such work still under way leaves
 * the state alone.
 */
#include "Diensten/Sessie.h"

#include "Diensten/Aanmeldfout.h"
#include "Diensten/Aanmeldingafgebroken.h"
#include "Kern/Account/Ontgrendelcode.h"
#include "Kern/Account/Voorwaarden.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/LeesbareFout.h"

#include "Wolk/Wolkfout.h"

#include <QPointer>
#include <QTextStream>

using namespace Qt::StringLiterals;

Sessie::Sessie(std::shared_ptr<Aanmelding> aanmelding, std::shared_ptr<Toegangsboek> toegangsboek,
               QObject* ouder)
    : QObject(ouder), m_aanmelding(std::move(aanmelding)), m_toegangsboek(std::move(toegangsboek)) {}

Sessie::~Sessie() = default;

void Sessie::schrijfRegel(const QString& regel) {
    QTextStream uit(stdout);
    uit << regel << Qt::endl;
}

// Sorts the error by rethrowing it: a Wolkfout gives its domain and number, such as
// "NSURLErrorDomain code 4", an Aanmeldfout the number of its kind. Other types fall through the
// empty handler to the fixed text.
QString Sessie::foutcode(std::exception_ptr fout) {
    try {
        std::rethrow_exception(fout);
    } catch (const Wolkfout& w) {
        return w.domein() + u" code "_s + QString::number(w.code());
    } catch (const Aanmeldfout& a) {
        return u"Aanmeldfout code "_s + QString::number(int(a.soort()));
    } catch (...) {
    }
    return u"onbekend code 0"_s;
}

// `fout` must hold an exception, since rethrowing a null pointer is undefined. LeesbareFout is
// tried first so that its own text wins over `what()`; something thrown that is no std::exception
// gets the general sentence.
QString Sessie::foutmelding(std::exception_ptr fout) {
    try {
        std::rethrow_exception(fout);
    } catch (const LeesbareFout& leesbaar) {
        return leesbaar.melding();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return u"Er ging iets mis. Probeer het opnieuw."_s;
    }
}

void Sessie::zetStatus(Toegangsstatus status) {
    if (status == m_status)
        return;
    m_status = std::move(status);
    emit statusGewijzigd();
}

void Sessie::zetAanmeldmethoden(Aanmeldmethoden methoden) {
    if (methoden == m_aanmeldmethoden)
        return;
    m_aanmeldmethoden = std::move(methoden);
    emit aanmeldmethodenGewijzigd();
}

// Starts over from the user the service remembers, and takes over from a running attempt instead
// of giving way to it. When the account turns out to be gone, `meldAf` signs the service out as
// well.
QCoro::Task<> Sessie::herstel() {
    const quint64 generatie = ++m_generatie;
    m_bezigMetAanmelden = false; // an attempt it overtakes can no longer release the guard
    QPointer<Sessie> zelf(this);
    zetStatus(Toegangsstatus::bezig());
    auto stap1 = m_aanmelding->huidigeGebruiker();
    const std::optional<Aanmelding::Gebruiker> gebruiker = co_await std::move(stap1);
    // `zelf` comes first in this test: when the session is gone, reading `m_generatie` would touch
    // freed memory.
    if (!zelf || generatie != m_generatie)
        co_return;
    if (!gebruiker) {
        zetStatus(Toegangsstatus::nietAangemeld());
        co_return;
    }
    auto stap2 = m_aanmelding->bestaatNog();
    const bool bestaat = co_await std::move(stap2);
    if (!zelf || generatie != m_generatie)
        co_return;
    if (!bestaat) {
        meldAf();
        co_return;
    }
    co_await neemOver(*gebruiker, generatie);
}

QCoro::Task<> Sessie::neemOver(Aanmelding::Gebruiker gebruiker, quint64 generatie) {
    QPointer<Sessie> zelf(this);
    std::shared_ptr<Toegangsboek> boek = m_toegangsboek;
    std::optional<Leerkracht> leerkracht;
    // The error is kept and handled below, so that success and failure pass the same test: a
    // failure of an overtaken sign-in must not replace the newer status either.
    std::exception_ptr fout;
    try {
        auto stap3 = boek->meldAan(gebruiker.uid, gebruiker.email, gebruiker.naam);
        Leerkracht gelezen = co_await std::move(stap3);
        leerkracht = std::move(gelezen);
    } catch (...) {
        fout = std::current_exception();
    }
    // Signed out, or another sign-in started, while the account book worked: that one decides.
    if (!zelf || generatie != m_generatie)
        co_return;
    if (fout) {
        zetStatus(Toegangsstatus::mislukt(foutmelding(fout)));
        co_return;
    }
    const QString uid = leerkracht->id;
    // The status goes first, because the listener's callback stops following when the status does
    // not hold this teacher. The sign-in methods come last, so the teacher is let in without
    // waiting for them.
    zetStatus(Toegangsstatus::toegelaten(*leerkracht));
    startLuisteraar(uid);
    auto stap4 = m_aanmelding->aanmeldmethoden();
    const Aanmeldmethoden methoden = co_await std::move(stap4);
    if (!zelf || generatie != m_generatie)
        co_return;
    zetAanmeldmethoden(methoden);
}

QCoro::Task<> Sessie::meldAanMet(std::function<QCoro::Task<Aanmelding::Gebruiker>()> stap) {
    if (m_bezigMetAanmelden)
        co_return; // a second click while the first attempt runs
    m_bezigMetAanmelden = true;
    const quint64 generatie = ++m_generatie;
    QCoro::Task<> aanmelden = voerUit(std::move(stap), generatie);
    co_await std::move(aanmelden);
}

QCoro::Task<> Sessie::voerUit(std::function<QCoro::Task<Aanmelding::Gebruiker>()> stap, quint64 generatie) {
    QPointer<Sessie> zelf(this);
    zetStatus(Toegangsstatus::bezig());
    std::optional<Aanmelding::Gebruiker> gebruiker;
    std::exception_ptr fout;
    try {
        Aanmelding::Gebruiker g = co_await stap();
        gebruiker = std::move(g);
    } catch (...) {
        fout = std::current_exception();
    }
    if (!zelf)
        co_return;
    // With attempt 5 running, a sign-out makes the generation 6 and a new attempt makes it 7. When
    // 5 ends, it leaves here without touching `m_bezigMetAanmelden`, which by then belongs to 7;
    // clearing it would let another attempt in beside that one.
    if (generatie != m_generatie)
        co_return; // signed out, or another sign-in began: that one decides
    // Released before the take-over: a new sign-in may begin while the account book works, and its
    // higher generation makes `neemOver` drop this one.
    m_bezigMetAanmelden = false;
    if (fout) {
        zetStatus(Toegangsstatus::mislukt(foutmelding(fout)));
        co_return;
    }
    co_await neemOver(*gebruiker, generatie);
}

QCoro::Task<> Sessie::meldAanMetEmail(QString email, QString wachtwoord) {
    std::shared_ptr<Aanmelding> dienst = m_aanmelding;
    // A function and not a started task: `voerUit` calls it once the guard has been passed, so a
    // refused second click does not reach the service. The captured pointer keeps the service
    // alive.
    std::function<QCoro::Task<Aanmelding::Gebruiker>()> stap = [dienst, email, wachtwoord] {
        return dienst->meldAanMetEmail(email, wachtwoord);
    };
    QCoro::Task<> taak = meldAanMet(std::move(stap));
    co_await std::move(taak);
}

QCoro::Task<> Sessie::registreer(QString email, QString wachtwoord) {
    std::shared_ptr<Aanmelding> dienst = m_aanmelding;
    std::function<QCoro::Task<Aanmelding::Gebruiker>()> stap = [dienst, email, wachtwoord] {
        return dienst->registreerMetEmail(email, wachtwoord);
    };
    QCoro::Task<> taak = meldAanMet(std::move(stap));
    co_await std::move(taak);
}

QCoro::Task<> Sessie::meldAanMetGoogle() {
    std::shared_ptr<Aanmelding> dienst = m_aanmelding;
    std::function<QCoro::Task<Aanmelding::Gebruiker>()> stap = [dienst] {
        return dienst->meldAanMetGoogle();
    };
    QCoro::Task<> taak = meldAanMet(std::move(stap));
    co_await std::move(taak);
}

std::function<QCoro::Task<Aanmelding::Gebruiker>()> Sessie::appleStap(AppleBewijs bewijs) const {
    std::shared_ptr<Aanmelding> dienst = m_aanmelding;
    return [dienst, bewijs] { return dienst->meldAanMetApple(bewijs); };
}

// Holds the guard from before the web step, so it cannot go on through `meldAanMet`, which would
// refuse it. It calls `voerUit` directly with the generation it already has.
QCoro::Task<> Sessie::meldAanMetAppleViaWeb() {
    if (m_bezigMetAanmelden)
        co_return;
    m_bezigMetAanmelden = true;
    const quint64 generatie = ++m_generatie;
    QPointer<Sessie> zelf(this);
    std::shared_ptr<Aanmelding> dienst = m_aanmelding;
    std::optional<AppleBewijs> bewijs;
    std::exception_ptr fout;
    bool afgebroken = false;
    try {
        QCoro::Task<AppleBewijs> web = dienst->vraagAppleViaWeb(true);
        AppleBewijs b = co_await std::move(web);
        bewijs = std::move(b);
    } catch (const Aanmeldingafgebroken&) {
        afgebroken = true;
    } catch (...) {
        fout = std::current_exception();
    }
    if (!zelf || generatie != m_generatie)
        co_return;
    if (afgebroken || fout) {
        m_bezigMetAanmelden = false;
        if (fout)
            zetStatus(Toegangsstatus::mislukt(foutmelding(fout)));
        co_return; // cancelled: nothing changes
    }
    QCoro::Task<> aanmelden = voerUit(appleStap(*bewijs), generatie);
    co_await std::move(aanmelden);
}

QCoro::Task<> Sessie::meldAanMetApple(std::variant<Appleautorisatie, std::exception_ptr> uitkomst,
                                      QString nonce) {
    if (m_bezigMetAanmelden)
        co_return;
    if (const auto* fout = std::get_if<std::exception_ptr>(&uitkomst)) {
        schrijfRegel(u"[Apple-aanmelding] "_s + foutcode(*fout) + u" \u2014 "_s + foutmelding(*fout));
        zetStatus(Toegangsstatus::mislukt(foutmelding(*fout)));
        co_return;
    }
    const auto bewijs = AppleBewijs::uitAutorisatie(std::get<Appleautorisatie>(uitkomst), nonce);
    if (!bewijs) {
        zetStatus(Toegangsstatus::mislukt(Aanmeldfout::geenToken(u"Apple"_s).melding()));
        co_return;
    }
    m_bezigMetAanmelden = true;
    const quint64 generatie = ++m_generatie;
    QCoro::Task<> aanmelden = voerUit(appleStap(*bewijs), generatie);
    co_await std::move(aanmelden);
}

void Sessie::vergeetFout() {
    if (m_status.isMislukt())
        zetStatus(Toegangsstatus::nietAangemeld());
}

QCoro::Task<> Sessie::stuurWachtwoordmail(QString naar) {
    QPointer<Sessie> zelf(this);
    try {
        auto stap5 = m_aanmelding->stuurWachtwoordmail(naar);
        co_await std::move(stap5);
    } catch (...) {
        const QString tekst = foutmelding(std::current_exception());
        if (zelf)
            zetStatus(Toegangsstatus::mislukt(tekst));
    }
}

// Unlike `stuurWachtwoordmail`, this passes a failure to its caller and leaves the status alone,
// so a signed-in teacher stays signed in. Without a password address it does nothing.
QCoro::Task<> Sessie::stuurWachtwoordwijziging() {
    if (!m_aanmeldmethoden.wachtwoordadres)
        co_return;
    const QString adres = *m_aanmeldmethoden.wachtwoordadres;
    auto stap6 = m_aanmelding->stuurWachtwoordmail(adres);
    co_await std::move(stap6);
}

// Follows the record of `uid` for the present sign-in, after dropping the old listener. A late
// callback from an older generation is ignored, a missing record signs the teacher out, and a
// changed one replaces the status.
void Sessie::startLuisteraar(const QString& uid) {
    m_volging.reset();
    QPointer<Sessie> zelf(this);
    const quint64 generatie = m_generatie;
    m_volging = m_toegangsboek->volg(uid, [zelf, uid, generatie](const std::optional<Leerkracht>& element) {
        if (!zelf || zelf->m_generatie != generatie)
            return;
        const auto huidig = zelf->m_status.leerkracht();
        if (!huidig || huidig->id != uid) {
            zelf->m_volging.reset();
            return;
        }
        if (!element) {
            zelf->meldAf();
            return;
        }
        zelf->zetStatus(Toegangsstatus::toegelaten(*element));
    });
}

void Sessie::meldAf() {
    ++m_generatie;
    m_bezigMetAanmelden = false;
    m_volging.reset();
    zetAanmeldmethoden(Aanmeldmethoden{});
    // Nobody waits for the service's sign-out; the task keeps the service alive while it runs.
    std::shared_ptr<Aanmelding> dienst = m_aanmelding;
    // A lambda without captures: a coroutine's frame keeps its parameters but not the closure, and
    // this closure is gone at the end of the statement while the task may still wait. Hence the
    // service and the session are passed as parameters.
    [](std::shared_ptr<Aanmelding> d, QPointer<Sessie> zelf) -> QCoro::Task<> {
        QCoro::Task<bool> afmelden = d->meldAfEnWis();
        const bool allesVerzonden = co_await std::move(afmelden);
        if (!allesVerzonden && zelf)
            emit zelf->nietAllesVerzonden();
    }(dienst, QPointer<Sessie>(this));
    // Set last, so slots of `statusGewijzigd` find the guard free and the listener stopped.
    zetStatus(Toegangsstatus::nietAangemeld());
}

// Reads the teacher from the status again after the write, so a change the listener brought
// meanwhile is kept and only the saved field is set. If a save began in generation 3 and a
// sign-out made it 4, the change is dropped, even when the same teacher has signed in again.
void Sessie::pasToe(quint64 generatie, const QString& uid,
                    const std::function<void(Leerkracht&)>& wijziging) {
    if (generatie != m_generatie)
        return;
    auto huidig = m_status.leerkracht();
    if (!huidig || huidig->id != uid)
        return;
    wijziging(*huidig);
    zetStatus(Toegangsstatus::toegelaten(*huidig));
}

// The pattern of the account changes below: note teacher and generation, write to the account
// book, then mirror the change in the status through `pasToe`. A failed write throws at the
// `co_await`, before the status is touched. A name of only white space is ignored.
QCoro::Task<> Sessie::bewaarNaam(QString naam) {
    const QString schoon = Bijsnijden::witruimteEnRegeleinden(naam);
    const auto leerkracht = m_status.leerkracht();
    if (schoon.isEmpty() || !leerkracht)
        co_return;
    const QString uid = leerkracht->id;
    const quint64 generatie = m_generatie;
    QPointer<Sessie> zelf(this);
    std::shared_ptr<Toegangsboek> boek = m_toegangsboek;
    auto stap7 = boek->bewaarNaam(schoon, uid);
    co_await std::move(stap7);
    if (zelf)
        pasToe(generatie, uid, [schoon](Leerkracht& l) { l.naam = schoon; });
}

QCoro::Task<> Sessie::aanvaardVoorwaarden() {
    const auto leerkracht = m_status.leerkracht();
    if (!leerkracht)
        co_return;
    const QString uid = leerkracht->id;
    const quint64 generatie = m_generatie;
    const QString versie = Voorwaarden::versie();
    QPointer<Sessie> zelf(this);
    std::shared_ptr<Toegangsboek> boek = m_toegangsboek;
    auto stap8 = boek->bewaarAanvaarding(versie, uid);
    co_await std::move(stap8);
    if (zelf)
        pasToe(generatie, uid, [versie](Leerkracht& l) {
            l.voorwaardenVersie = versie;
            l.voorwaardenAanvaardOp = QDateTime::currentDateTimeUtc();
        });
}

QCoro::Task<> Sessie::bewaarSlot(bool aan, Omgeving op) {
    const auto leerkracht = m_status.leerkracht();
    if (!leerkracht)
        co_return;
    const QString uid = leerkracht->id;
    const quint64 generatie = m_generatie;
    QPointer<Sessie> zelf(this);
    std::shared_ptr<Toegangsboek> boek = m_toegangsboek;
    auto stap9 = boek->bewaarSlot(aan, op, uid);
    co_await std::move(stap9);
    if (zelf)
        pasToe(generatie, uid, [aan, op](Leerkracht& l) {
            if (op == Omgeving::ipad) {
                l.ipadSlot = aan;
            } else {
                // Other keys in the map are kept; with no map yet, `aan` true gives just `mac` =
                // true. Any `op` other than `ipad` lands under this key.
                auto sloten = l.codeslot.value_or(QMap<QString, bool>());
                sloten.insert(u"mac"_s, aan);
                l.codeslot = sloten;
            }
        });
}

QCoro::Task<> Sessie::bewaarOntgrendelcode(QString code) {
    if (!Ontgrendelcode::isGeldig(code))
        co_return;
    const auto leerkracht = m_status.leerkracht();
    if (!leerkracht)
        co_return;
    const QString uid = leerkracht->id;
    // Made from the code and the uid; this digest, and not the code, goes to the account book and
    // into the status.
    const QString digest = Ontgrendelcode::hash(code, uid);
    const quint64 generatie = m_generatie;
    QPointer<Sessie> zelf(this);
    std::shared_ptr<Toegangsboek> boek = m_toegangsboek;
    auto stap10 = boek->bewaarOntgrendelcode(digest, uid);
    co_await std::move(stap10);
    if (zelf)
        pasToe(generatie, uid, [digest](Leerkracht& l) { l.ontgrendelcode = digest; });
}

QCoro::Task<bool> Sessie::voegWachtwoordToe(QString email, QString wachtwoord) {
    const QString adres = Bijsnijden::witruimteEnRegeleinden(email);
    const quint64 generatie = m_generatie;
    QPointer<Sessie> zelf(this);
    std::shared_ptr<Aanmelding> dienst = m_aanmelding;
    auto stap11 = dienst->voegWachtwoordToe(adres, wachtwoord);
    co_await std::move(stap11);
    // The link stands from here on, so the address is set even if the mail below fails. A failed
    // link has already thrown and reaches neither step.
    if (zelf && generatie == m_generatie) {
        Aanmeldmethoden methoden = m_aanmeldmethoden;
        methoden.wachtwoordadres = adres;
        zetAanmeldmethoden(methoden);
    }
    std::exception_ptr fout;
    try {
        QCoro::Task<> mail = dienst->stuurBevestigingsmail();
        co_await std::move(mail);
    } catch (...) {
        fout = std::current_exception();
    }
    // After this second wait `zelf` is not tested again: only static methods and locals are used
    // from here.
    if (fout)
        schrijfRegel(u"[Wachtwoord toevoegen] bevestigingsmail niet gevraagd: "_s + foutmelding(fout));
    co_return !fout;
}

QCoro::Task<> Sessie::bewaarIPadSlot(bool aan) {
    QCoro::Task<> taak = bewaarSlot(aan, Omgeving::ipad);
    co_await std::move(taak);
}

QCoro::Task<> Sessie::verwijderAccount(std::optional<Appleautorisatie> appleToestemming) {
    std::optional<QString> code;
    if (appleToestemming)
        if (const auto bewijs = AppleBewijs::uitAutorisatie(*appleToestemming, {}))
            code = bewijs->autorisatiecode;
    QCoro::Task<> taak = verwijder(code);
    co_await std::move(taak);
}

QCoro::Task<> Sessie::verwijderAccountMetAppleViaWeb() {
    std::shared_ptr<Aanmelding> dienst = m_aanmelding;
    QPointer<Sessie> zelf(this);
    QCoro::Task<AppleBewijs> web = dienst->vraagAppleViaWeb(false);
    // A cancelled or failed web step throws here, before anything is deleted.
    const AppleBewijs bewijs = co_await std::move(web);
    if (!zelf)
        co_return;
    QCoro::Task<> taak = verwijder(bewijs.autorisatiecode);
    co_await std::move(taak);
}

QCoro::Task<> Sessie::verwijder(std::optional<QString> autorisatiecode) {
    if (!m_status.leerkracht())
        co_return;
    const quint64 generatie = m_generatie;
    QPointer<Sessie> zelf(this);
    std::shared_ptr<Aanmelding> dienst = m_aanmelding;
    std::shared_ptr<Toegangsboek> boek = m_toegangsboek;
    if (autorisatiecode) {
        std::exception_ptr fout;
        try {
            QCoro::Task<> intrekken = dienst->trekAppleIn(*autorisatiecode);
            co_await std::move(intrekken);
        } catch (...) {
            fout = std::current_exception();
        }
        // Deleting goes on: the permission can still be withdrawn in the Apple account.
        if (fout)
            schrijfRegel(u"[Account verwijderen] Apple-toestemming niet ingetrokken: "_s + foutmelding(fout));
    }
    QCoro::Task<> verwijderen = boek->verwijderEigenAccount();
    co_await std::move(verwijderen);
    // A failed deletion has thrown before this, so the teacher stays signed in. The generation is
    // compared because `meldAf` would otherwise end a newer sign-in begun during the deletion.
    if (zelf && generatie == m_generatie)
        meldAf();
}
