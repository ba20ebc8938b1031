/*
 * Keeps one account document per teacher, at leerkrachten/{uid}, and reads, changes and follows it
 * as a Leerkracht. The app is looked up anew on each call, so no database reference outlives one.
 * meldAan reads the document first and then either refreshes it or creates it; single settings go
 * through werkBijZonderWachten, which returns at once and leaves a refusal to the log.
 * bewaarAanvaarding differs: it waits for the database's answer and throws a refusal. volg hands
 * later snapshots to a callback for as long as its Volging lives.
 */
#include "Diensten/FirestoreToegangsboek.h"

#include "Diensten/Aanmeldfout.h"
#include "Diensten/Ingebouwdeaccountverwijdering.h"
#include "Diensten/Serverfunctie.h"
#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Opslagvorm/Documentlezer.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentdatabank.h"
#include "Wolk/Documentmomentopname.h"
#include "Wolk/Documentverwijzing.h"
#include "Wolk/Veldwaarde.h"
#include "Wolk/Wolkapp.h"

#include <QDebug>
#include <QFuture>
#include <QPromise>

#include <QCoro/QCoroFuture>

using namespace Qt::StringLiterals;

namespace {

QString padVan(const QString& uid) {
    return u"leerkrachten/"_s + uid;
}

// Completion handler for the writes nobody waits for: an empty `fout` means success and prints
// nothing.
void meldGeweigerd(const std::optional<Wolkfout>& fout) {
    if (fout)
        qWarning().noquote() << u"[Firestore] wijziging geweigerd: "_s + fout->melding();
}

// Ties a listener to an object's lifetime: destroying it removes the listener, so whoever calls
// volg must keep the result for as long as it wants snapshots.
class Luistering : public Toegangsboek::Volging {
public:
    explicit Luistering(Luisterregistratie registratie) : m_registratie(registratie) {}
    ~Luistering() override { m_registratie.verwijder(); }

private:
    Luisterregistratie m_registratie;
};

} // namespace

Wolkapp& FirestoreToegangsboek::app() const {
    // The QPointer turns null when the given app is destroyed, so from then on the default app is
    // taken here too.
    Wolkapp* app = m_app ? m_app.data() : Wolkapp::standaard();
    if (!app)
        throw Aanmeldfout(Aanmeldfout::Soort::nietGeconfigureerd);
    return *app;
}

QCoro::Task<Leerkracht> FirestoreToegangsboek::meldAan(QString uid, QString email, QString naam) {
    Documentverwijzing document(&app().databank(), padVan(uid));
    const Documentmomentopname opname = co_await document.haalOp();
    const QDateTime nu = QDateTime::currentDateTimeUtc();
    if (opname.bestaat()) {
        // Decoding comes before the write, so an exception here leaves the stored document
        // untouched.
        Leerkracht leerkracht =
            Documentlezer::leesOpgeslagen(opname.inhoud(), &Leerkracht::lees, opname.pad());
        QCborMap update;
        update.insert(u"laatstGezien"_s, Tijdwaarde::schrijf(nu));
        // An empty or unchanged value is not written: with "An" stored and an empty `naam` given,
        // the name stays "An". Each change is made in `leerkracht` too, so the returned record
        // matches the update without a second read.
        if (!email.isEmpty() && email != leerkracht.email) {
            update.insert(u"email"_s, email);
            leerkracht.email = email;
        }
        if (!naam.isEmpty() && naam != leerkracht.naam) {
            update.insert(u"naam"_s, naam);
            leerkracht.naam = naam;
        }
        // Not awaited: the sign-in goes on before the database has answered.
        document.werkBij(update, meldGeweigerd);
        leerkracht.laatstGezien = nu;
        co_return leerkracht;
    }
    Leerkracht nieuw;
    nieuw.id = uid;
    nieuw.email = email;
    nieuw.naam = naam;
    nieuw.aangemeldOp = nu;
    nieuw.laatstGezien = nu;
    // Merged, not replaced: a read that missed an existing document (a stale cache) must not wipe its
    // unlock code, lock settings or accepted terms.
    document.zetSamen(nieuw.naarDocument(), meldGeweigerd);
    co_return nieuw;
}

void FirestoreToegangsboek::werkBijZonderWachten(const QString& uid, const QCborMap& velden) const {
    Documentverwijzing(&app().databank(), padVan(uid)).werkBij(velden, meldGeweigerd);
}

QCoro::Task<> FirestoreToegangsboek::bewaarNaam(QString naam, QString uid) {
    werkBijZonderWachten(uid, QCborMap{{u"naam"_s, naam}});
    co_return;
}

QCoro::Task<> FirestoreToegangsboek::bewaarOntgrendelcode(QString digest, QString uid) {
    werkBijZonderWachten(uid, QCborMap{{u"ontgrendelcode"_s, digest}});
    co_return;
}

QCoro::Task<> FirestoreToegangsboek::bewaarSlot(bool aan, Omgeving op, QString uid) {
    // Each platform has its own field, so a lock set on one does not change the other; every
    // Omgeving but ipad lands in codeslot.mac.
    const QString veld = op == Omgeving::ipad ? u"ipadSlot"_s : u"codeslot.mac"_s;
    werkBijZonderWachten(uid, QCborMap{{veld, aan}});
    co_return;
}

QCoro::Task<> FirestoreToegangsboek::bewaarAanvaarding(QString versie, QString uid) {
    Documentverwijzing document(&app().databank(), padVan(uid));
    // A QPromise can be moved but not copied; the shared pointer lets the callback hold it and
    // keeps it alive until the answer comes.
    auto belofte = std::make_shared<QPromise<std::optional<Wolkfout>>>();
    belofte->start();
    QFuture<std::optional<Wolkfout>> bevestiging = belofte->future();
    // The time of acceptance is left to the server, unlike the device clock meldAan uses for its
    // times.
    document.werkBij(
        QCborMap{{u"voorwaardenVersie"_s, versie}, {u"voorwaardenAanvaardOp"_s, Veldwaarde::servertijd()}},
        [belofte](const std::optional<Wolkfout>& fout) {
            belofte->addResult(fout);
            belofte->finish();
        });
    // Success arrives as a result as well, an empty optional, so the wait ends either way.
    const std::optional<Wolkfout> fout = co_await bevestiging;
    if (fout)
        throw *fout;
}

QCoro::Task<> FirestoreToegangsboek::verwijderEigenAccount() {
    Wolkapp& wolk = app();
    // A built-in app has the removal carried out from here; otherwise a server function does it,
    // addressed by region and project and given the app's sign-in client.
    if (wolk.isIngebouwd()) {
        Ingebouwdeaccountverwijdering verwijdering(wolk);
        QCoro::Task<> taak = verwijdering.voerUit();
        co_await std::move(taak);
        co_return;
    }
    // The server removes the account with everything in it, on every device.
    Serverfunctie adres;
    adres.basisadres = Serverfunctie::hostvorm.arg(Serverfunctie::regio, wolk.projectId());
    adres.aanmelding = &wolk.aanmelding();
    QCoro::Task<QJsonObject> taak = roepServerfunctieAan(u"verwijderAccount"_s, QJsonObject(), true, adres);
    co_await std::move(taak);
}

std::unique_ptr<Toegangsboek::Volging> FirestoreToegangsboek::volg(const QString& uid, Volger volger) {
    // Looked up without app(), so a missing app does not throw: the caller gets a Volging that
    // never calls `volger`.
    Wolkapp* wolk = m_app ? m_app.data() : Wolkapp::standaard();
    if (!wolk)
        return std::make_unique<Luistering>(Luisterregistratie());
    Documentverwijzing document(&wolk->databank(), padVan(uid));
    auto registratie = document.luister(
        [volger](const std::optional<Documentmomentopname>& opname, const std::optional<Wolkfout>& fout) {
            // A failed read is only logged; `volger` is not called, so it keeps what it heard
            // last.
            if (fout) {
                qWarning().noquote() << u"[Firestore] lezen geweigerd: "_s + fout->melding();
                return;
            }
            if (!opname)
                return;
            // A document missing from the cache may still exist on the server, so only an absence
            // that did not come from the cache is passed on, as nullopt.
            if (!opname->bestaat()) {
                if (!opname->metagegevens().uitCache)
                    volger(std::nullopt);
                return;
            }
            try {
                volger(Documentlezer::leesOpgeslagen(opname->inhoud(), &Leerkracht::lees, opname->pad()));
            } catch (const std::exception&) {
                // An unreadable snapshot is skipped; later ones still come.
            }
        });
    return std::make_unique<Luistering>(registratie);
}
