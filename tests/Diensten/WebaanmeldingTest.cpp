/*
 * Checks the web sign-in for Apple and Google without opening a page or using the network. Most
 * tests call the separate steps directly: build the address, then read a return address or token
 * reply written by hand. appleRondgang() joins them for Apple, with Nepsessie in the browser's
 * place to turn the address asked for into the address that comes back. Failures are exceptions,
 * which uitkomstVan() turns into strings so they fit in a data row.
 */
#include "Diensten/Aanmeldfout.h"
#include "Diensten/Aanmeldingafgebroken.h"
#include "Diensten/AppleNonce.h"
#include "Diensten/AppleViaWeb.h"
#include "Diensten/GoogleViaWeb.h"
#include "Diensten/Websessie.h"

#include "Wachten.h"

#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// The tests see three of these come back: the site before "/api/apple", the scheme in the address
// the page returns to, and Apple's host before "/auth/authorize".
const AppleViaWeb::Instellingen instellingen{u"be.voorbeeld.web"_s, u"https://voorbeeld.be"_s, u"voorbeeld"_s,
                                             u"https://appleid.apple.com"_s};

// Answers the page with the address the test builds from what was asked.
class Nepsessie : public Websessie {
public:
    // Must be set before open() runs, since calling an empty std::function throws.
    std::function<QUrl(const QUrlQuery&)> antwoord;
    QUrl gevraagd;
    QString terug;
    // Notes what was asked before it answers, so a test can compare the address with the proof
    // afterwards.
    QCoro::Task<QUrl> open(QUrl adres, QString t) override {
        gevraagd = adres;
        terug = t;
        QUrl uit = antwoord(QUrlQuery(adres));
        co_return uit;
    }
};

// What a failure is: "afgebroken", the Aanmeldfout's message, or empty when there was none.
template <typename F>
QString uitkomstVan(F&& doe) {
    // Only these two types are expected; another exception passes through and fails the test.
    try {
        doe();
    } catch (const Aanmeldingafgebroken&) {
        return u"afgebroken"_s;
    } catch (const Aanmeldfout& fout) {
        return fout.melding();
    }
    // Qt treats this null string as equal to an empty one, so it matches the QString() in the data
    // rows.
    return {};
}

} // namespace

// Sign in with Apple and Google through their web pages: the addresses sent and the answers read.
class WebaanmeldingTest : public QObject {
    Q_OBJECT

private slots:
    void appleAdres_data() {
        QTest::addColumn<bool>("metNaam");
        QTest::newRow("zonder naam") << false;
        QTest::newRow("met naam") << true;
    }
    // The names are compared as a list, so their order counts too, and the scope may be there only
    // when the name is asked for.
    void appleAdres() {
        QFETCH(bool, metNaam);
        const QUrl adres = AppleViaWeb::autorisatieadres(instellingen, metNaam, u"st&a=te"_s, u"ruw"_s);
        QCOMPARE(adres.toString(QUrl::RemoveQuery), u"https://appleid.apple.com/auth/authorize"_s);
        QStringList namen;
        const auto velden = QUrlQuery(adres).queryItems(QUrl::FullyDecoded);
        for (const auto& veld : velden)
            namen << veld.first;
        QStringList verwacht{u"client_id"_s,     u"redirect_uri"_s, u"response_type"_s,
                             u"response_mode"_s, u"state"_s,        u"nonce"_s};
        if (metNaam)
            verwacht << u"scope"_s;
        QCOMPARE(namen, verwacht);
        const QUrlQuery vraag(adres);
        QCOMPARE(vraag.queryItemValue(u"redirect_uri"_s, QUrl::FullyDecoded),
                 u"https://voorbeeld.be/api/apple"_s);
        QCOMPARE(vraag.queryItemValue(u"response_type"_s, QUrl::FullyDecoded), u"code id_token"_s);
        QCOMPARE(vraag.queryItemValue(u"response_mode"_s, QUrl::FullyDecoded), u"form_post"_s);
        // A value with "&" and "=" stays one value.
        QCOMPARE(vraag.queryItemValue(u"state"_s, QUrl::FullyDecoded), u"st&a=te"_s);
        // Only the digest leaves the app; the raw nonce stays behind for the proof.
        QCOMPARE(vraag.queryItemValue(u"nonce"_s), AppleNonce::sha256(u"ruw"_s));
        if (metNaam)
            QCOMPARE(vraag.queryItemValue(u"scope"_s, QUrl::FullyDecoded), u"name email"_s);
    }

    void appleAntwoord_data() {
        QTest::addColumn<QString>("vraag");
        QTest::addColumn<QString>("uitkomst"); // empty: a proof
        const QString geenToken = Aanmeldfout::geenToken(u"Apple"_s).melding();
        QTest::newRow("volledig") << u"state=S&id_token=T&code=C"_s << QString();
        // The error is read first: this cancellation counts although a matching state and a token
        // are also present.
        QTest::newRow("afgebroken") << u"error=user_cancelled_authorize&state=S&id_token=T"_s
                                    << u"afgebroken"_s;
        QTest::newRow("fout wint van token") << u"state=S&id_token=T&error=invalid_request"_s
                                             << u"Apple weigerde de aanmelding (invalid_request)."_s;
        // A wrong or missing state gives the same message as a missing token.
        QTest::newRow("andere state") << u"state=X&id_token=T"_s << geenToken;
        QTest::newRow("geen state") << u"id_token=T"_s << geenToken;
        QTest::newRow("geen token") << u"state=S&code=C"_s << geenToken;
        // A key without "=" has no value and counts as missing.
        QTest::newRow("token zonder waarde") << u"state=S&id_token"_s << geenToken;
        // If state appears twice the first one decides, so S then X passes and X then S, in the
        // next row, does not.
        QTest::newRow("eerste state telt") << u"state=S&state=X&id_token=T"_s << QString();
        QTest::newRow("tweede state telt niet") << u"state=X&state=S&id_token=T"_s << geenToken;
        QTest::newRow("geen vraag") << QString() << geenToken;
    }
    void appleAntwoord() {
        QFETCH(QString, vraag);
        QFETCH(QString, uitkomst);
        QUrl terug(u"voorbeeld://apple"_s);
        // Skipped for the empty row, so that address has no query at all.
        if (!vraag.isEmpty())
            terug.setQuery(vraag);
        // The proof itself is dropped here; only whether reading it throws matters.
        // appleGebruiker() looks at the contents.
        QCOMPARE(uitkomstVan([&] { AppleViaWeb::leesAntwoord(terug, u"S"_s, u"ruw"_s); }), uitkomst);
    }

    void appleGebruiker_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("email");
        QTest::newRow("naam en adres")
            << uR"({"name":{"firstName":"An","lastName":"Peeters"},"email":"an@x.be"})"_s << u"An Peeters"_s
            << u"an@x.be"_s;
        QTest::newRow("alleen adres") << uR"({"email":"an@x.be"})"_s << QString() << u"an@x.be"_s;
        // Without a first name there is no space left in front.
        QTest::newRow("alleen familienaam")
            << uR"({"name":{"lastName":"Peeters"}})"_s << u"Peeters"_s << QString();
        // Unreadable user data does not stop the sign-in: the proof is still made, with no name or
        // address.
        QTest::newRow("geen json") << u"niet json"_s << QString() << QString();
        // One field of the wrong type discards the whole object, so the valid first name "An" is
        // lost too.
        QTest::newRow("verkeerd type")
            << uR"({"email":5,"name":{"firstName":"An"}})"_s << QString() << QString();
    }
    void appleGebruiker() {
        QFETCH(QString, user);
        QFETCH(QString, naam);
        QFETCH(QString, email);
        QUrl terug(u"voorbeeld://apple"_s);
        QUrlQuery vraag;
        vraag.addQueryItem(u"state"_s, u"S"_s);
        vraag.addQueryItem(u"id_token"_s, u"T"_s);
        // The JSON holds quotes, braces and colons, so it is encoded before it goes into the
        // query. The encoded form is plain ASCII, which fromLatin1 keeps intact.
        vraag.addQueryItem(u"user"_s, QString::fromLatin1(QUrl::toPercentEncoding(user)));
        terug.setQuery(vraag);
        const AppleBewijs bewijs = AppleViaWeb::leesAntwoord(terug, u"S"_s, u"ruw"_s);
        QCOMPARE(bewijs.idToken, u"T"_s);
        QCOMPARE(bewijs.nonce, u"ruw"_s);
        // The address had no code, and that gives an absent value, not an empty text.
        QVERIFY(!bewijs.autorisatiecode);
        QCOMPARE(bewijs.volledigeNaam(), naam);
        // A missing address is compared as empty text, because the data rows cannot tell the two
        // apart.
        QCOMPARE(bewijs.email.value_or(QString()), email);
    }

    // The whole round: the nonce's digest goes out, the raw nonce comes back in the proof.
    void appleRondgang() {
        Nepsessie sessie;
        // The state is chosen inside vraagBewijs(), so the fake has to copy it from the question;
        // a fixed value would be refused.
        sessie.antwoord = [](const QUrlQuery& vraag) {
            QUrl terug(u"voorbeeld://apple"_s);
            terug.setQuery(u"state="_s + vraag.queryItemValue(u"state"_s) + u"&id_token=T&code=C"_s);
            return terug;
        };
        const AppleBewijs bewijs = wacht(AppleViaWeb::vraagBewijs(false, sessie, instellingen));
        // The scheme from the settings with a colon behind it.
        QCOMPARE(sessie.terug, u"voorbeeld:"_s);
        QCOMPARE(bewijs.nonce.size(), 32);
        // Ties both ends together: the digest in the address belongs to the very nonce that the
        // proof carries.
        QCOMPARE(QUrlQuery(sessie.gevraagd).queryItemValue(u"nonce"_s), AppleNonce::sha256(bewijs.nonce));
        QCOMPARE(bewijs.autorisatiecode, u"C"_s);
    }

    // The token is required and the code is optional: without a code there is still a proof,
    // without a token there is none, even with a code present.
    void autorisatieVanHetPlatform() {
        Appleautorisatie autorisatie;
        autorisatie.identiteitstoken = QByteArray("tok");
        QVERIFY(AppleBewijs::uitAutorisatie(autorisatie, u"n"_s));
        QVERIFY(!AppleBewijs::uitAutorisatie(autorisatie, u"n"_s)->autorisatiecode);
        autorisatie.autorisatiecode = QByteArray("code");
        QCOMPARE(AppleBewijs::uitAutorisatie(autorisatie, u"n"_s)->autorisatiecode, u"code"_s);
        autorisatie.identiteitstoken.reset();
        QVERIFY(!AppleBewijs::uitAutorisatie(autorisatie, u"n"_s));
    }

    void google() {
        const QString verifier = u"dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"_s;
        // The example pair of the proof-key standard.
        QCOMPARE(GoogleViaWeb::uitdaging(verifier), u"E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"_s);
        // Google's answer returns to an address on this computer, which has to arrive unchanged in
        // the question.
        const QUrlQuery vraag(
            GoogleViaWeb::autorisatieadres(u"id"_s, u"http://127.0.0.1:1"_s, u"S"_s, verifier));
        QCOMPARE(vraag.queryItemValue(u"redirect_uri"_s, QUrl::FullyDecoded), u"http://127.0.0.1:1"_s);
        QCOMPARE(vraag.queryItemValue(u"code_challenge_method"_s), u"S256"_s);
        QCOMPARE(vraag.queryItemValue(u"scope"_s, QUrl::FullyDecoded), u"openid email profile"_s);

        // The code is decoded on reading: "4%2F0A" becomes "4/0A".
        QCOMPARE(GoogleViaWeb::leesAntwoord(QUrl(u"http://127.0.0.1:1/?state=S&code=4%2F0A"_s), u"S"_s),
                 u"4/0A"_s);
        // access_denied is Google's word for a user who refuses, so it is treated as a
        // cancellation. This address carries no state, and that does not change the outcome.
        QCOMPARE(uitkomstVan([] {
                     GoogleViaWeb::leesAntwoord(QUrl(u"http://127.0.0.1:1/?error=access_denied"_s), {});
                 }),
                 u"afgebroken"_s);
        // A code is present, but with another state it is not used, and the message is the one for
        // a missing token.
        QCOMPARE(uitkomstVan([] {
                     GoogleViaWeb::leesAntwoord(QUrl(u"http://127.0.0.1:1/?state=X&code=C"_s), u"S"_s);
                 }),
                 Aanmeldfout::geenToken(u"Google"_s).melding());

        // The extra parentheses keep the comma between the braces from splitting the macro's
        // arguments.
        QCOMPARE(GoogleViaWeb::leesTokens(R"({"id_token":"I","access_token":"A"})"),
                 (GoogleViaWeb::Tokens{u"I"_s, u"A"_s}));
        // An access token alone is not enough; the id token is required.
        QCOMPARE(uitkomstVan([] { GoogleViaWeb::leesTokens(R"({"access_token":"A"})"); }),
                 Aanmeldfout::geenToken(u"Google"_s).melding());
    }
};

QTEST_GUILESS_MAIN(WebaanmeldingTest)
#include "WebaanmeldingTest.moc"
