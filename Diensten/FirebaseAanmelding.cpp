/*
 * Signs users in and out on the sign-in client of a `Wolkapp` and turns failures into
 * `Aanmeldfout`. Methods that cannot work without an app start at `vereistApp()`, which throws;
 * those with a sensible answer for that case use `app()` and test for null. Apple and e-mail
 * sign-in pass through `aangemeld()`, which converts user and error together, while Google runs
 * its own path: browser page, loopback answer, token exchange, then the client. Sign-in through a
 * web page needs a window set beforehand with `zetWebsessie`. Signing out with wiping has a strict
 * order: wait for pending writes, sign out, clear local copies, and clear the database cache last.
 */
#include "Diensten/FirebaseAanmelding.h"

#include "Diensten/Aanmeldfout.h"
#include "Diensten/AppleNonce.h"
#include "Diensten/GoogleViaWeb.h"
#include "Diensten/Serverfunctie.h"
#include "Diensten/Websessie.h"
#include "Kern/Leerlingen/Leerlingfoto.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Materiaal/Bijlagesoort.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentdatabank.h"
#include "Wolk/Wolkapp.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroNetworkReply>

#include <QFuture>
#include <QPromise>

using namespace Qt::StringLiterals;

namespace {

// A user without an address of their own gets that of the first linked provider, even if that one
// is empty too. A given `naam` wins over the display name stored with the account.
Aanmelding::Gebruiker gebruikerVan(const ::Gebruiker& g, const QString& naam = {}) {
    Aanmelding::Gebruiker uit;
    uit.uid = g.uid;
    uit.email = g.email;
    if (uit.email.isEmpty() && !g.providers.isEmpty())
        uit.email = g.providers.first().email;
    uit.naam = !naam.isEmpty() ? naam : g.weergavenaam;
    return uit;
}

// The signed-in user of a sign-in step (named `naam` where the step knows a name), its error turned
// into the sign-in service's own. The rethrow happens outside the catch block: GCC 12 mishandles
// throwing from a catch in a coroutine.
QCoro::Task<Aanmelding::Gebruiker> aangemeld(QCoro::Task<::Gebruiker> taak, QString naam = {}) {
    // Both live outside the try block: exactly one of them is filled by the time it ends, and
    // which one decides between rethrow and result.
    std::optional<::Gebruiker> gebruiker;
    std::exception_ptr fout;
    try {
        ::Gebruiker g = co_await std::move(taak);
        gebruiker = g;
    } catch (...) {
        fout = std::current_exception();
    }
    if (fout)
        std::rethrow_exception(Aanmeldfout::vertaal(fout));
    // The dereference is sound here because an empty `gebruiker` implies a filled `fout`, which
    // has already left the function.
    Aanmelding::Gebruiker uit = gebruikerVan(*gebruiker, naam);
    co_return uit;
}

// The "name" claim of a Google ID token: the profile's full name, or empty.
QString naamUitToken(const QString& idToken) {
    // An ID token is a JWT: header, claims and signature, joined by dots. The claims are therefore
    // part 1 of three; a text without a dot gives a single part and so no name.
    const QList<QStringView> delen = QStringView(idToken).split(u'.');
    if (delen.size() < 2)
        return {};
    const auto gegevens = QByteArray::fromBase64Encoding(delen[1].toLatin1(), QByteArray::Base64UrlEncoding);
    if (!gegevens)
        return {};
    // No separate error path is needed: text that is not JSON gives an empty object, a missing
    // claim an undefined value, and both end as an empty string.
    return QJsonDocument::fromJson(*gegevens).object().value(u"name"_s).toString();
}

} // namespace

QString FirebaseAanmelding::geenWachtwoordmail() {
    return u"Je account staat alleen op deze computer: zonder cloudaccount kan Palvaro geen e-mail sturen, "
           u"en een lokaal wachtwoord kan niet per e-mail opnieuw ingesteld worden."_s;
}

FirebaseAanmelding::FirebaseAanmelding(Wolkapp* app) : m_app(app) {}

FirebaseAanmelding::~FirebaseAanmelding() = default;

// Being static, this asks the default app; an app passed to the constructor plays no part in the
// answer.
bool FirebaseAanmelding::merkenBeschikbaar() {
    const Wolkapp* wolk = Wolkapp::standaard();
    return wolk && !wolk->isIngebouwd();
}

// `m_app` is a QPointer, so it turns null when the given app is destroyed; from then on this falls
// back to the default app, as it does when none was given.
Wolkapp* FirebaseAanmelding::app() const {
    return m_app ? m_app.data() : Wolkapp::standaard();
}

// In the coroutines that call this, the throw is kept in the task and reaches the caller at its
// co_await.
Wolkapp& FirebaseAanmelding::vereistApp() const {
    Wolkapp* wolk = app();
    if (!wolk)
        throw Aanmeldfout(Aanmeldfout::Soort::nietGeconfigureerd);
    return *wolk;
}

// No app and nobody signed in give the same empty answer, so callers need not handle a missing
// configuration here.
QCoro::Task<std::optional<Aanmelding::Gebruiker>> FirebaseAanmelding::huidigeGebruiker() {
    Wolkapp* wolk = app();
    if (!wolk)
        co_return std::nullopt;
    const auto g = wolk->aanmelding().huidigeGebruiker();
    if (!g)
        co_return std::nullopt;
    std::optional<Aanmelding::Gebruiker> uit = gebruikerVan(*g);
    co_return uit;
}

QCoro::Task<bool> FirebaseAanmelding::bestaatNog() {
    Wolkapp* wolk = app();
    if (!wolk || !wolk->aanmelding().huidigeGebruiker())
        co_return false;
    // The token itself is not used; requesting it is the test, and only the way it fails says
    // something about the account.
    QCoro::Task<QString> token = wolk->aanmelding().idToken(true);
    int code = 0;
    try {
        co_await std::move(token);
    } catch (const Wolkfout& fout) {
        code = fout.code();
    } catch (...) {
    }
    // Only these four codes count as an account that is gone. Any other outcome keeps it: success
    // or an exception that is no `Wolkfout` leaves `code` at 0, which gives true, while 17011
    // gives false.
    const bool bestaat = !(code == 17005 || code == 17011 || code == 17017 || code == 17021);
    co_return bestaat;
}

QCoro::Task<Aanmelding::Gebruiker> FirebaseAanmelding::meldAanMetApple(AppleBewijs bewijs) {
    Aanmeldclient::Providerbewijs referentie{u"apple.com"_s, bewijs.idToken, bewijs.nonce, {}, {}};
    Wolkapp& wolk = vereistApp();
    QCoro::Task<::Gebruiker> taak = wolk.aanmelding().meldAanMetBewijs(referentie);
    auto aanmelding = aangemeld(std::move(taak), bewijs.volledigeNaam());
    Aanmelding::Gebruiker uit = co_await aanmelding;
    // The address in Apple's proof is the last resort, used only when neither the account nor its
    // first provider has one.
    if (uit.email.isEmpty() && bewijs.email)
        uit.email = *bewijs.email;
    co_return uit;
}

QCoro::Task<AppleBewijs> FirebaseAanmelding::vraagAppleViaWeb(bool metNaam) {
    // The local copy shares ownership, so the window object survives the suspension below even if
    // `zetWebsessie` puts another in its place meanwhile.
    std::shared_ptr<Websessie> sessie = m_websessie;
    if (!sessie)
        throw Aanmeldfout(Aanmeldfout::Soort::geenVenster);
    QCoro::Task<AppleBewijs> taak = AppleViaWeb::vraagBewijs(metNaam, *sessie, m_apple);
    AppleBewijs bewijs = co_await std::move(taak);
    co_return bewijs;
}

QCoro::Task<Aanmelding::Gebruiker> FirebaseAanmelding::meldAanMetGoogle() {
    // The user may take long in the browser and the app can disappear during that time; the
    // QPointer makes that visible in the check before the final sign-in.
    QPointer<Wolkapp> wolk = &vereistApp();
    // The client id comes only from the cloud configuration; the embedded backend has none.
    const QString clientId = wolk->googleClientId();
    if (clientId.isEmpty())
        throw Aanmeldfout(Aanmeldfout::Soort::googleNietIngesteld);
    std::shared_ptr<Websessie> sessie = m_websessie;
    if (!sessie)
        throw Aanmeldfout(Aanmeldfout::Soort::geenVenster);
    // `verifier` and `state` must stay the same from start to end: `state` goes out with the page
    // address and is used again to read the answer, `verifier` returns in the token request.
    const QString verifier = AppleNonce::maak(64);
    const QString state = AppleNonce::maak(32);
    // The same text goes into the page address, the window and the token request; OAuth demands
    // that the redirect address in the exchange equals the one used for the authorisation.
    const QString terugadres = u"http://127.0.0.1:%1"_s.arg(googlepoort);
    QCoro::Task<QUrl> venster =
        sessie->open(GoogleViaWeb::autorisatieadres(clientId, terugadres, state, verifier), terugadres);
    const QUrl terug = co_await std::move(venster);
    const QString code = GoogleViaWeb::leesAntwoord(terug, state);

    QNetworkAccessManager netwerk;
    QNetworkRequest verzoek(QUrl(QString::fromLatin1(GoogleViaWeb::tokenpunt)));
    verzoek.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    // Declared after `netwerk`, so the reply is destroyed first. The manager is its parent and
    // would delete it as well if the order were reversed.
    std::unique_ptr<QNetworkReply> antwoord(
        netwerk.post(verzoek, GoogleViaWeb::tokenverzoek(clientId, terugadres, code, verifier)));
    co_await antwoord.get();
    // Qt numbers connection and proxy errors below 201 (ContentAccessDenied). A timeout, 4, thus
    // ends here as geenVerbinding, but an HTTP 400, error 302, goes on so that `leesTokens` can
    // read the body.
    if (antwoord->error() != QNetworkReply::NoError &&
        antwoord->error() < QNetworkReply::ContentAccessDenied) // a network failure, not Google's refusal
        throw Aanmeldfout(Aanmeldfout::Soort::geenVerbinding);
    const GoogleViaWeb::Tokens tokens = GoogleViaWeb::leesTokens(antwoord->readAll());
    const QString naam = naamUitToken(tokens.idToken);
    if (!wolk)
        throw Aanmeldfout(Aanmeldfout::Soort::nietGeconfigureerd);
    QCoro::Task<::Gebruiker> taak = wolk->aanmelding().meldAanMetBewijs(
        Aanmeldclient::Providerbewijs{u"google.com"_s, tokens.idToken, {}, tokens.accessToken, naam});
    const ::Gebruiker gebruiker = co_await std::move(taak);
    Aanmelding::Gebruiker uit = gebruikerVan(gebruiker, naam);
    co_return uit;
}

QCoro::Task<Aanmelding::Gebruiker> FirebaseAanmelding::meldAanMetEmail(QString email, QString wachtwoord) {
    Wolkapp& wolk = vereistApp();
    QCoro::Task<::Gebruiker> taak = wolk.aanmelding().meldAan(email, wachtwoord);
    Aanmelding::Gebruiker uit = co_await aangemeld(std::move(taak));
    co_return uit;
}

QCoro::Task<Aanmelding::Gebruiker> FirebaseAanmelding::registreerMetEmail(QString email, QString wachtwoord) {
    Wolkapp& wolk = vereistApp();
    QCoro::Task<::Gebruiker> taak = wolk.aanmelding().maakAccount(email, wachtwoord);
    Aanmelding::Gebruiker uit = co_await aangemeld(std::move(taak));
    co_return uit;
}

QCoro::Task<> FirebaseAanmelding::stuurWachtwoordmail(QString naar) {
    Q_UNUSED(naar);
    // Called only for its check: with no app at all the caller gets nietGeconfigureerd instead of
    // the text about local accounts.
    vereistApp();
    // Local accounts: there is no server that could send the mail.
    throw Aanmeldfout::anders(geenWachtwoordmail());
    // Never reached, but it makes this function a coroutine, so that the exceptions above arrive
    // when the task is awaited and not at the call.
    co_return;
}

void FirebaseAanmelding::meldAf() {
    if (Wolkapp* wolk = app())
        wolk->aanmelding().meldAf();
}

QCoro::Task<> FirebaseAanmelding::trekAppleIn(QString autorisatiecode) {
    Wolkapp& wolk = vereistApp();
    QCoro::Task<> taak = wolk.aanmelding().trekProviderIn(u"apple.com"_s, autorisatiecode);
    std::exception_ptr fout;
    try {
        co_await std::move(taak);
    } catch (...) {
        fout = std::current_exception();
    }
    if (fout)
        std::rethrow_exception(Aanmeldfout::vertaal(fout));
}

// False means that a local copy of the database stayed behind, because writes were not confirmed
// in time or clearing failed. True covers the rest, including no app, another user by now and the
// embedded backend.
QCoro::Task<bool> FirebaseAanmelding::meldAfEnWis() {
    QPointer<Wolkapp> wolk = app();
    if (!wolk)
        co_return true;
    // Remembered before the wait, for two uses: to notice a change of user afterwards, and to name
    // whose cache to clear once nobody is signed in.
    const QString voor = wolk->aanmelding().huidigeUid();

    // The first of the confirmation and the deadline answers; the later one is dropped.
    auto belofte = std::make_shared<QPromise<bool>>();
    belofte->start();
    QFuture<bool> alles = belofte->future();
    // Both callbacks share the promise through `belofte`, so the one that comes last still finds a
    // live object, even after this coroutine has ended.
    auto geef = [belofte](bool antwoord) {
        if (belofte->future().isFinished())
            return;
        belofte->addResult(antwoord);
        belofte->finish();
    };
    wolk->databank().wachtOpOpenstaandeWijzigingen(
        [geef](const std::optional<Wolkfout>& fout) { geef(!fout.has_value()); });
    // No confirmation within 5000 ms counts the same as a failed one: the writes are taken to be
    // unsent.
    QTimer::singleShot(wachttijdMs, wolk, [geef] { geef(false); });
    co_await alles;

    if (!wolk || wolk->aanmelding().huidigeUid() != voor)
        co_return true; // someone else signed in meanwhile
    // The sign-out happens whatever the wait answered; that answer only decides further down
    // whether the database cache may go.
    wolk->aanmelding().meldAf();
    // The local photo copies are shared by whoever signs in here next; the file store keeps the photos.
    Leerlingfoto::wisLokaleFotos();
    // Opened programme, year-plan and template attachments are this teacher's alone.
    Les::Bijlage::wisTijdelijkeBestanden(Bijlagesoort::programmakopieen);
    Les::Bijlage::wisTijdelijkeBestanden(Bijlagesoort::jaarplankopieen);
    // The embedded database and its file queue are the only copy of the teacher's data on this
    // backend: they stay.
    if (wolk->isIngebouwd())
        co_return true;
    // Unsent writes exist only in the local cache, so clearing it now would lose them. `result()`
    // does not block, since `alles` was awaited above.
    if (!alles.result()) {
        qInfo().noquote() << u"[Firestore] afgemeld met wijzigingen die nog niet verstuurd zijn; ze blijven "
                             u"op deze computer."_s;
        co_return false;
    }
    // The cloud holds every write: the local cache is only a copy of the teacher's data.
    Documentdatabank& databank = wolk->databank();
    // The order matters: Firestore clears its persistence only for an instance that is not
    // running, so the database is ended first.
    try {
        QCoro::Task<> einde = databank.beeindig();
        co_await std::move(einde);
        QCoro::Task<> wissen = databank.wisPersistentie(voor);
        co_await std::move(wissen);
    } catch (const Wolkfout& fout) {
        qInfo().noquote() << u"[Firestore] de lokale kopie bleef staan: "_s + fout.melding();
        co_return false;
    }
    co_return true;
}

QCoro::Task<Aanmeldmethoden> FirebaseAanmelding::aanmeldmethoden() {
    Aanmeldmethoden uit;
    Wolkapp* wolk = app();
    if (!wolk)
        co_return uit;
    const auto g = wolk->aanmelding().huidigeGebruiker();
    if (!g)
        co_return uit;
    // Several methods can hold at once: providers google.com and password set both `google` and
    // `wachtwoordadres`. For the password the first non-empty address wins; unknown providers are
    // skipped.
    for (const auto& p : g->providers) {
        if (p.providerId == u"apple.com"_s)
            uit.apple = true;
        else if (p.providerId == u"google.com"_s)
            uit.google = true;
        else if (p.providerId == u"password"_s && !uit.wachtwoordadres && !p.email.isEmpty())
            uit.wachtwoordadres = p.email;
    }
    co_return uit;
}

QCoro::Task<> FirebaseAanmelding::stuurBevestigingsmail() {
    Wolkapp& wolk = vereistApp();
    Serverfunctie adres;
    adres.zonderWolk = wolk.isIngebouwd();
    // Only a cloud project has a function host, built from region and project id; on the embedded
    // backend `basisadres` stays unset and `zonderWolk` tells why.
    if (!adres.zonderWolk)
        adres.basisadres = Serverfunctie::hostvorm.arg(Serverfunctie::regio, wolk.projectId());
    adres.aanmelding = &wolk.aanmelding();
    QCoro::Task<QJsonObject> taak =
        roepServerfunctieAan(u"stuurBevestigingsmail"_s, QJsonObject(), true, adres);
    co_await std::move(taak);
}

QCoro::Task<> FirebaseAanmelding::voegWachtwoordToe(QString email, QString wachtwoord) {
    Wolkapp& wolk = vereistApp();
    if (!wolk.aanmelding().huidigeGebruiker())
        throw Aanmeldfout(Aanmeldfout::Soort::opnieuwAanmelden);
    std::exception_ptr fout;
    // Set for codes that get a fixed meaning when linking a password. It goes before `fout`, which
    // is filled as well: 17025 ends as adresBijAnderAccount and never reaches `vertaal`.
    std::optional<Aanmeldfout::Soort> eigen;
    try {
        co_await wolk.aanmelding().koppelWachtwoord(email, wachtwoord);
    } catch (const Wolkfout& w) {
        // Codes are compared only within the sign-in domain; the same number from another domain
        // takes the general translation.
        if (w.domein() == Wolkfout::aanmelddomein()) {
            if (w.code() == 17007 || w.code() == 17025)
                eigen = Aanmeldfout::Soort::adresBijAnderAccount;
            else if (w.code() == 17014)
                eigen = Aanmeldfout::Soort::opnieuwAanmelden;
            else if (w.code() == 17015)
                eigen = Aanmeldfout::Soort::alEenWachtwoord;
        }
        fout = std::current_exception();
    } catch (...) {
        fout = std::current_exception();
    }
    if (eigen)
        throw Aanmeldfout(*eigen);
    if (fout)
        std::rethrow_exception(Aanmeldfout::vertaal(fout));
}
