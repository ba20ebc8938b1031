#include "Diensten/Sessie.h"

#include "Diensten/Ontgrendelcode.h"
#include "Kern/Bijsnijden.h"
#include "Kern/LeesbareFout.h"
#include "Kern/Voorwaarden.h"

#include <QPointer>

using namespace Qt::StringLiterals;

Sessie::Sessie(std::shared_ptr<Aanmelding> aanmelding, std::shared_ptr<Toegangsboek> toegangsboek,
               QObject* ouder)
    : QObject(ouder), m_aanmelding(std::move(aanmelding)), m_toegangsboek(std::move(toegangsboek)) {}

Sessie::~Sessie() = default;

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

QCoro::Task<> Sessie::herstel() {
    const quint64 generatie = ++m_generatie;
    QPointer<Sessie> zelf(this);
    zetStatus(Toegangsstatus::bezig());
    const std::optional<Aanmelding::Gebruiker> gebruiker = co_await m_aanmelding->huidigeGebruiker();
    if (!zelf || generatie != m_generatie)
        co_return;
    if (!gebruiker) {
        zetStatus(Toegangsstatus::nietAangemeld());
        co_return;
    }
    const bool bestaat = co_await m_aanmelding->bestaatNog();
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
    std::exception_ptr fout;
    try {
        Leerkracht gelezen = co_await boek->meldAan(gebruiker.uid, gebruiker.email, gebruiker.naam);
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
    zetStatus(Toegangsstatus::toegelaten(*leerkracht));
    startLuisteraar(uid);
    const Aanmeldmethoden methoden = co_await m_aanmelding->aanmeldmethoden();
    if (!zelf || generatie != m_generatie)
        co_return;
    zetAanmeldmethoden(methoden);
}

QCoro::Task<> Sessie::meldAanMet(std::function<QCoro::Task<Aanmelding::Gebruiker>()> stap) {
    if (m_bezigMetAanmelden)
        co_return; // a second click while the first attempt runs
    m_bezigMetAanmelden = true;
    const quint64 generatie = ++m_generatie;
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
    m_bezigMetAanmelden = false;
    if (generatie != m_generatie)
        co_return;
    if (fout) {
        zetStatus(Toegangsstatus::mislukt(foutmelding(fout)));
        co_return;
    }
    co_await neemOver(*gebruiker, generatie);
}

QCoro::Task<> Sessie::meldAanMetEmail(QString email, QString wachtwoord) {
    std::shared_ptr<Aanmelding> dienst = m_aanmelding;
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

void Sessie::vergeetFout() {
    if (m_status.isMislukt())
        zetStatus(Toegangsstatus::nietAangemeld());
}

QCoro::Task<> Sessie::stuurWachtwoordmail(QString naar) {
    QPointer<Sessie> zelf(this);
    try {
        co_await m_aanmelding->stuurWachtwoordmail(naar);
    } catch (...) {
        const QString tekst = foutmelding(std::current_exception());
        if (zelf)
            zetStatus(Toegangsstatus::mislukt(tekst));
    }
}

QCoro::Task<> Sessie::stuurWachtwoordwijziging() {
    if (!m_aanmeldmethoden.wachtwoordadres)
        co_return;
    const QString adres = *m_aanmeldmethoden.wachtwoordadres;
    co_await m_aanmelding->stuurWachtwoordmail(adres);
}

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
    [](std::shared_ptr<Aanmelding> d) -> QCoro::Task<> {
        QCoro::Task<> afmelden = d->meldAfEnWis();
        co_await std::move(afmelden);
    }(dienst);
    zetStatus(Toegangsstatus::nietAangemeld());
}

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

QCoro::Task<> Sessie::bewaarNaam(QString naam) {
    const QString schoon = Bijsnijden::witruimteEnRegeleinden(naam);
    const auto leerkracht = m_status.leerkracht();
    if (schoon.isEmpty() || !leerkracht)
        co_return;
    const QString uid = leerkracht->id;
    const quint64 generatie = m_generatie;
    QPointer<Sessie> zelf(this);
    std::shared_ptr<Toegangsboek> boek = m_toegangsboek;
    co_await boek->bewaarNaam(schoon, uid);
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
    co_await boek->bewaarAanvaarding(versie, uid);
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
    co_await boek->bewaarSlot(aan, op, uid);
    if (zelf)
        pasToe(generatie, uid, [aan, op](Leerkracht& l) {
            if (op == Omgeving::ipad) {
                l.ipadSlot = aan;
            } else {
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
    const QString digest = Ontgrendelcode::hash(code, uid);
    const quint64 generatie = m_generatie;
    QPointer<Sessie> zelf(this);
    std::shared_ptr<Toegangsboek> boek = m_toegangsboek;
    co_await boek->bewaarOntgrendelcode(digest, uid);
    if (zelf)
        pasToe(generatie, uid, [digest](Leerkracht& l) { l.ontgrendelcode = digest; });
}

QCoro::Task<> Sessie::voegWachtwoordToe(QString email, QString wachtwoord) {
    const QString adres = Bijsnijden::witruimteEnRegeleinden(email);
    const quint64 generatie = m_generatie;
    QPointer<Sessie> zelf(this);
    std::shared_ptr<Aanmelding> dienst = m_aanmelding;
    co_await dienst->voegWachtwoordToe(adres, wachtwoord);
    if (!zelf || generatie != m_generatie)
        co_return;
    Aanmeldmethoden methoden = m_aanmeldmethoden;
    methoden.wachtwoordadres = adres;
    zetAanmeldmethoden(methoden);
}

QCoro::Task<> Sessie::verwijderAccount() {
    if (!m_status.leerkracht())
        co_return;
    const quint64 generatie = m_generatie;
    QPointer<Sessie> zelf(this);
    std::shared_ptr<Toegangsboek> boek = m_toegangsboek;
    co_await boek->verwijderEigenAccount();
    if (zelf && generatie == m_generatie)
        meldAf();
}
