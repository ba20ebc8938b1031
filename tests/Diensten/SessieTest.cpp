/*
 * Runs a Sessie on two fakes, NepAanmelding for the sign-in service and NepBoek for the access
 * book, and checks the status that results. Signing in goes first through the service and then
 * through the book, after which the session follows the teacher's record through the callback
 * boek->volger. The tests call that callback themselves to play a change from the server. Where
 * timing matters, a gate from nieuwePoort() holds a step open: start the task, act while it waits,
 * finish the gate, then await the task. Counters and lists in the fakes show what the session
 * asked of them.
 */
#include "Diensten/Sessie.h"
#include "Diensten/Aanmeldfout.h"
#include "Diensten/Aanmeldingafgebroken.h"
#include "Kern/Account/Ontgrendelcode.h"

#include "Nepsessie.h"
#include "Wachten.h"

#include <QCoro/QCoroFuture>
#include <QPromise>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class SessieTest : public QObject {
    Q_OBJECT

private slots:
    void herstel_data();
    void herstel();
    void aanmeldenMislukt_data();
    void aanmeldenMislukt();
    void aanmeldenLaatToeEnVolgt();
    void luisteraarMeldtAfBijVerwijderdDocument();
    void afmeldenTijdensOvernameLaatNietToe();
    void tweedeKlikWordtGenegeerd();
    void wachtwoordmailLaatStatusBijFout();
    void vergeetFout();
    void bewaarNaamSnijdtBij();
    void appleViaWeb_data();
    void appleViaWeb();
    void appleEigenVenster_data();
    void appleEigenVenster();
    void afmeldenTijdensAppleWebstap();
    void slotEnCode();
    void wijzigingNaAfmeldenLaatNietToe();
    void verwijderen_data();
    void verwijderen();
};

// A remembered user is admitted only if the account still exists. "niemand" keeps bestaat true to
// show that this alone admits nobody and causes no sign-out.
void SessieTest::herstel_data() {
    QTest::addColumn<bool>("gebruiker");
    QTest::addColumn<bool>("bestaat");
    QTest::addColumn<bool>("toegelaten");
    QTest::addColumn<int>("afgemeld");
    QTest::newRow("niemand") << false << true << false << 0;
    // The service still remembers a user whose account is gone, so the session has to sign out
    // there once.
    QTest::newRow("account weg") << true << false << false << 1;
    QTest::newRow("account bestaat") << true << true << true << 0;
}

void SessieTest::herstel() {
    QFETCH(bool, gebruiker);
    QFETCH(bool, bestaat);
    QFETCH(bool, toegelaten);
    QFETCH(int, afgemeld);
    // Shared with the session, so the test can set up the fake beforehand and read its counters
    // afterwards.
    auto dienst = std::make_shared<NepAanmelding>();
    if (gebruiker)
        dienst->huidige = Aanmelding::Gebruiker{u"u1"_s, u"a@b.be"_s, u"An"_s};
    dienst->bestaat = bestaat;
    Sessie sessie(dienst, std::make_shared<NepBoek>());
    wacht(sessie.herstel());
    QCOMPARE(sessie.status().magWerken(), toegelaten);
    // A restore ends in one of two states here; an account that is gone counts as not signed in,
    // not as a failure.
    QCOMPARE(sessie.status().isNietAangemeld(), !toegelaten);
    QCOMPARE(dienst->afgemeld, afgemeld);
}

// The two places where a sign-in can break: the service refuses, or the service agrees and the
// book then fails. Both must end with their own message in the status.
void SessieTest::aanmeldenMislukt_data() {
    QTest::addColumn<bool>("dienstFaalt");
    QTest::addColumn<QString>("melding");
    QTest::newRow("dienst") << true << Aanmeldfout(Aanmeldfout::Soort::onbekendeCombinatie).melding();
    QTest::newRow("toegangsboek") << false << u"boek stuk"_s;
}

void SessieTest::aanmeldenMislukt() {
    QFETCH(bool, dienstFaalt);
    QFETCH(QString, melding);
    auto dienst = std::make_shared<NepAanmelding>();
    auto boek = std::make_shared<NepBoek>();
    if (dienstFaalt)
        dienst->fout = Aanmeldfout(Aanmeldfout::Soort::onbekendeCombinatie);
    else
        boek->fout = u"boek stuk"_s;
    Sessie sessie(dienst, boek);
    wacht(sessie.meldAanMetEmail(u"a@b.be"_s, u"geheim1"_s));
    QCOMPARE(sessie.status(), Toegangsstatus::mislukt(melding));
    // A failed sign-in must not leave the session following a record.
    QCOMPARE(boek->volgingen, 0);
}

void SessieTest::aanmeldenLaatToeEnVolgt() {
    auto boek = std::make_shared<NepBoek>();
    Sessie sessie(std::make_shared<NepAanmelding>(), boek);
    wacht(sessie.registreer(u"a@b.be"_s, u"geheim1"_s));
    QVERIFY(sessie.status().magWerken());
    // The fake builds the id from the address, so the id shows which sign-in was admitted.
    QCOMPARE(sessie.status().leerkracht()->id, u"uid-a@b.be"_s);
    QCOMPARE(sessie.aanmeldmethoden().wachtwoordadres, u"a@b.be"_s);
    QCOMPARE(boek->volgingen, 1);

    // Made after the sign-in, so it counts only the changes that come through the follower.
    QSignalSpy gewijzigd(&sessie, &Sessie::statusGewijzigd);
    boek->volger(*sessie.status().leerkracht()); // the same record again
    QCOMPARE(gewijzigd.count(), 0);
    // A copy, because the session's own record must change through the follower alone.
    Leerkracht anders = *sessie.status().leerkracht();
    anders.naam = u"Nieuwe naam"_s;
    boek->volger(anders);
    QCOMPARE(gewijzigd.count(), 1);
    QCOMPARE(sessie.status().leerkracht()->naam, u"Nieuwe naam"_s);
}

void SessieTest::luisteraarMeldtAfBijVerwijderdDocument() {
    auto dienst = std::make_shared<NepAanmelding>();
    auto boek = std::make_shared<NepBoek>();
    Sessie sessie(dienst, boek);
    wacht(sessie.meldAanMetEmail(u"a@b.be"_s, u"geheim1"_s));
    // std::nullopt is how the follower reports that the document is gone. The session then drops
    // its sign-in methods, stops following and signs out at the service.
    boek->volger(std::nullopt);
    QVERIFY(sessie.status().isNietAangemeld());
    QCOMPARE(sessie.aanmeldmethoden(), Aanmeldmethoden{});
    QCOMPARE(boek->volgingen, 0);
    QCOMPARE(dienst->afgemeld, 1);
}

void SessieTest::afmeldenTijdensOvernameLaatNietToe() {
    auto boek = std::make_shared<NepBoek>();
    // The gate sits in the book, so the service has already accepted the user when the sign-in
    // stops to wait.
    boek->poort = nieuwePoort();
    Sessie sessie(std::make_shared<NepAanmelding>(), boek);
    auto taak = sessie.meldAanMetEmail(u"a@b.be"_s, u"geheim1"_s);
    // The task may need turns of the event loop before it is busy; QTRY_VERIFY lets the loop run
    // while it checks.
    QTRY_VERIFY(sessie.status().isBezig());
    // Signing out has to come before finish(). The book's answer then arrives for a sign-in that
    // no longer counts and must admit nobody.
    sessie.meldAf();
    boek->poort->finish();
    wacht(std::move(taak));
    QVERIFY(sessie.status().isNietAangemeld());
    QCOMPARE(boek->volgingen, 0);
}

void SessieTest::tweedeKlikWordtGenegeerd() {
    auto dienst = std::make_shared<NepAanmelding>();
    // Keeps the first attempt under way while the second starts; without the gate the first could
    // be done before the second click.
    dienst->poort = nieuwePoort();
    Sessie sessie(dienst, std::make_shared<NepBoek>());
    auto eerste = sessie.meldAanMetEmail(u"a@b.be"_s, u"geheim1"_s);
    auto tweede = sessie.meldAanMetEmail(u"c@d.be"_s, u"geheim1"_s);
    dienst->poort->finish();
    wacht(std::move(eerste));
    wacht(std::move(tweede));
    // The id comes from the first address, so the second call changed nothing, though its task
    // still ended normally.
    QCOMPARE(sessie.status().leerkracht()->id, u"uid-a@b.be"_s);
}

void SessieTest::wachtwoordmailLaatStatusBijFout() {
    Sessie sessie(std::make_shared<NepAanmelding>(), std::make_shared<NepBoek>());
    wacht(sessie.stuurWachtwoordmail(u"a@b.be"_s));
    // The fake refuses to send the mail, and its message becomes the status even though nobody was
    // signing in.
    QCOMPARE(sessie.status(), Toegangsstatus::mislukt(u"geen mail"_s));
}

void SessieTest::vergeetFout() {
    Sessie sessie(std::make_shared<NepAanmelding>(), std::make_shared<NepBoek>());
    wacht(sessie.stuurWachtwoordmail(u"a@b.be"_s));
    // Clears a failure back to not signed in. The second call below shows that it leaves a
    // signed-in teacher alone.
    sessie.vergeetFout();
    QVERIFY(sessie.status().isNietAangemeld());
    wacht(sessie.meldAanMetEmail(u"a@b.be"_s, u"geheim1"_s));
    sessie.vergeetFout();
    QVERIFY(sessie.status().magWerken());
}

// Three of the four steps around the one valid name must not write: nobody is signed in, the
// sign-in itself, and a name of spaces only.
void SessieTest::bewaarNaamSnijdtBij() {
    auto boek = std::make_shared<NepBoek>();
    Sessie sessie(std::make_shared<NepAanmelding>(), boek);
    wacht(sessie.bewaarNaam(u"Zonder aanmelding"_s));
    wacht(sessie.meldAanMetEmail(u"a@b.be"_s, u"geheim1"_s));
    wacht(sessie.bewaarNaam(u"   "_s));
    wacht(sessie.bewaarNaam(u"  An Peeters \n"_s));
    // Exactly one entry, so the earlier calls never reached the book, and the name was trimmed
    // before it was written, not just for display.
    QCOMPARE(boek->namen, QList<QString>{u"An Peeters"_s});
    QCOMPARE(sessie.status().leerkracht()->naam, u"An Peeters"_s);
}

namespace {
// The default code is the one that verwijderen() expects to see withdrawn.
AppleBewijs proef(std::optional<QString> code = u"code-1"_s) {
    return AppleBewijs{u"tok"_s, u"ruw"_s, code, AppleBewijs::Naam{u"An"_s, u"Peeters"_s},
                       u"an@icloud.com"_s};
}
} // namespace

void SessieTest::appleViaWeb_data() {
    QTest::addColumn<QString>("vooraf"); // an earlier failure, or empty
    QTest::addColumn<int>("uitkomst");   // 0 proof, 1 cancelled, 2 refused
    QTest::addColumn<QString>("verwacht");
    QTest::newRow("bewijs") << QString() << 0 << u"toegelaten"_s;
    QTest::newRow("afgebroken") << QString() << 1 << u"nietAangemeld"_s;
    // Cancelling is no failure of its own: the message that stood there before stays.
    QTest::newRow("afgebroken na fout") << u"oud"_s << 1 << u"mislukt:oud"_s;
    QTest::newRow("geweigerd") << QString() << 2 << u"mislukt:Apple weigerde"_s;
}

void SessieTest::appleViaWeb() {
    QFETCH(QString, vooraf);
    QFETCH(int, uitkomst);
    QFETCH(QString, verwacht);
    auto dienst = std::make_shared<NepAanmelding>();
    Sessie sessie(dienst, std::make_shared<NepBoek>());
    // Produces the earlier failure with a real failing sign-in. The fault is cleared afterwards,
    // or it could also hit the Apple sign-in under test.
    if (!vooraf.isEmpty()) {
        dienst->fout = Aanmeldfout::anders(vooraf);
        wacht(sessie.meldAanMetEmail(u"a@b.be"_s, u"x"_s));
        dienst->fout.reset();
    }
    if (uitkomst == 0)
        dienst->appleBewijs = proef();
    else if (uitkomst == 1)
        dienst->webFout = std::make_exception_ptr(Aanmeldingafgebroken());
    else
        dienst->webFout = std::make_exception_ptr(Aanmeldfout::anders(u"Apple weigerde"_s));
    // Holds the web step open so the status can be checked while it runs. The spy starts after the
    // earlier failure and therefore doesn't count it.
    dienst->webPoort = nieuwePoort();
    QSignalSpy gewijzigd(&sessie, &Sessie::statusGewijzigd);
    auto taak = sessie.meldAanMetAppleViaWeb();
    QCOMPARE(gewijzigd.count(), 0); // the web step runs with the status unchanged
    dienst->webPoort->finish();
    wacht(std::move(taak));
    // One question, asked with true; deleting an account asks with false.
    QCOMPARE(dienst->webvragen, QList<bool>{true});
    if (verwacht == u"toegelaten"_s) {
        // Name and address come from the proof: "An" and "Peeters" are joined with a space.
        QCOMPARE(sessie.status().leerkracht()->naam, u"An Peeters"_s);
        QCOMPARE(sessie.status().leerkracht()->email, u"an@icloud.com"_s);
    } else if (verwacht == u"nietAangemeld"_s) {
        QVERIFY(sessie.status().isNietAangemeld());
        // A cancelled page is silent: the status never changed, not even for a moment.
        QCOMPARE(gewijzigd.count(), 0);
    } else {
        // "mislukt:" is 8 characters, so "mislukt:oud" leaves "oud".
        QCOMPARE(sessie.status(), Toegangsstatus::mislukt(verwacht.mid(8)));
    }
}

// Unlike the web route, a cancellation here does end as a failure with a message. Cases 1 and 2
// share one message because neither gives a usable token.
void SessieTest::appleEigenVenster_data() {
    QTest::addColumn<int>("geval"); // 0 error, 1 other credential, 2 token not UTF-8, 3 usable
    QTest::addColumn<QString>("melding");
    const QString geenToken = Aanmeldfout::geenToken(u"Apple"_s).melding();
    QTest::newRow("fout") << 0 << u"De aanmelding werd afgebroken."_s;
    QTest::newRow("andere referentie") << 1 << geenToken;
    QTest::newRow("token geen utf-8") << 2 << geenToken;
    // An empty message stands for success.
    QTest::newRow("bruikbaar") << 3 << QString();
}

void SessieTest::appleEigenVenster() {
    QFETCH(int, geval);
    QFETCH(QString, melding);
    Sessie sessie(std::make_shared<NepAanmelding>(), std::make_shared<NepBoek>());
    Appleautorisatie autorisatie;
    autorisatie.identiteitstoken = QByteArray("tok");
    autorisatie.appleIdReferentie = geval != 1;
    if (geval == 2)
        autorisatie.identiteitstoken = QByteArray("\xff\xfe");
    // Holds either an authorisation or an exception. Case 0 replaces the authorisation, so its
    // fields play no part there.
    std::variant<Appleautorisatie, std::exception_ptr> uitkomst = autorisatie;
    if (geval == 0)
        uitkomst = std::make_exception_ptr(Aanmeldingafgebroken());
    wacht(sessie.meldAanMetApple(uitkomst, u"ruw"_s));
    // The fake makes the id from the token, which proves that the token bytes were read as text.
    if (melding.isEmpty())
        QCOMPARE(sessie.status().leerkracht()->id, u"apple-tok"_s);
    else
        QCOMPARE(sessie.status(), Toegangsstatus::mislukt(melding));
}

// Two rules at once: a second click opens no second page, and a proof that arrives after signing
// out admits nobody.
void SessieTest::afmeldenTijdensAppleWebstap() {
    auto dienst = std::make_shared<NepAanmelding>();
    dienst->appleBewijs = proef();
    dienst->webPoort = nieuwePoort();
    Sessie sessie(dienst, std::make_shared<NepBoek>());
    auto eerste = sessie.meldAanMetAppleViaWeb();
    auto tweede = sessie.meldAanMetAppleViaWeb(); // a second click while the page is open
    sessie.meldAf();
    dienst->webPoort->finish();
    wacht(std::move(eerste));
    wacht(std::move(tweede));
    QCOMPARE(dienst->webvragen.size(), 1);
    QVERIFY(sessie.status().isNietAangemeld());
}

void SessieTest::slotEnCode() {
    auto boek = std::make_shared<NepBoek>();
    Sessie sessie(std::make_shared<NepAanmelding>(), boek);
    wacht(sessie.bewaarSlot(true, Omgeving::mac)); // nobody signed in: nothing written
    wacht(sessie.meldAanMetEmail(u"a@b.be"_s, u"geheim1"_s));
    // Gives the record a lock for another device, so the next write has something it could wrongly
    // overwrite.
    Leerkracht metSloten = *sessie.status().leerkracht();
    metSloten.codeslot = QMap<QString, bool>{{u"ipad"_s, true}};
    boek->volger(metSloten);

    // Writing one device's lock adds it to the map and keeps the others: ipad stays true and mac
    // becomes false.
    wacht(sessie.bewaarSlot(false, Omgeving::mac));
    QCOMPARE(sessie.status().leerkracht()->codeslot,
             (QMap<QString, bool>{{u"ipad"_s, true}, {u"mac"_s, false}}));
    // Tests for "no value", not for false. Only bewaarIPadSlot() fills this field, and the false
    // it stores is then a real value.
    QVERIFY(!sessie.status().leerkracht()->ipadSlot);
    wacht(sessie.bewaarIPadSlot(false));
    QCOMPARE(sessie.status().leerkracht()->ipadSlot, false);
    // The iPad lock has its own field, so the map still has just the two entries.
    QCOMPARE(sessie.status().leerkracht()->codeslot->size(), 2);

    // A code is exactly four digits from 0 to 9: these are too short, too long, with a letter, and
    // four Arabic-Indic digits, which Unicode also counts as digits.
    for (const QString& fout : {u"123"_s, u"12345"_s, u"12a4"_s, u"\u0661\u0662\u0663\u0664"_s})
        wacht(sessie.bewaarOntgrendelcode(fout));
    QVERIFY(boek->codes.isEmpty());
    wacht(sessie.bewaarOntgrendelcode(u"2468"_s));
    // The hash takes the teacher's id along with the code, so the expected value needs the same
    // id.
    const QString uid = sessie.status().leerkracht()->id;
    QCOMPARE(boek->codes, QList<QString>{Ontgrendelcode::hash(u"2468"_s, uid)});
    // Checks against the session's own record, so the new hash must have landed there as well as
    // in the book.
    QVERIFY(Ontgrendelcode::klopt(u"2468"_s, *sessie.status().leerkracht()));
}

// Signs out while a lock is being written. The late result carries a teacher's record, and taking
// it over would sign that teacher in again.
void SessieTest::wijzigingNaAfmeldenLaatNietToe() {
    auto boek = std::make_shared<NepBoek>();
    Sessie sessie(std::make_shared<NepAanmelding>(), boek);
    wacht(sessie.meldAanMetEmail(u"a@b.be"_s, u"geheim1"_s));
    boek->slotpoort = nieuwePoort();
    auto taak = sessie.bewaarSlot(true, Omgeving::mac);
    sessie.meldAf();
    boek->slotpoort->finish();
    wacht(std::move(taak));
    QVERIFY(sessie.status().isNietAangemeld());
}

// Of the two possible faults only the book's refusal may stop a deletion; a failed withdrawal at
// Apple must not.
void SessieTest::verwijderen_data() {
    QTest::addColumn<bool>("viaApple");
    QTest::addColumn<bool>("intrekkenFaalt");
    QTest::addColumn<bool>("boekFaalt");
    QTest::newRow("gewoon") << false << false << false;
    QTest::newRow("apple") << true << false << false;
    QTest::newRow("intrekken faalt") << true << true << false;
    QTest::newRow("server weigert") << true << false << true;
}

void SessieTest::verwijderen() {
    QFETCH(bool, viaApple);
    QFETCH(bool, intrekkenFaalt);
    QFETCH(bool, boekFaalt);
    auto dienst = std::make_shared<NepAanmelding>();
    auto boek = std::make_shared<NepBoek>();
    dienst->appleBewijs = proef();
    dienst->intrekkenFaalt = intrekkenFaalt;
    boek->verwijderenFaalt = boekFaalt;
    Sessie sessie(dienst, boek);
    wacht(sessie.meldAanMetEmail(u"a@b.be"_s, u"geheim1"_s));
    bool fout = false;
    try {
        // Only the chosen task is created, and a refusal leaves it as an Aanmeldfout when it is
        // awaited.
        wacht(viaApple ? sessie.verwijderAccountMetAppleViaWeb() : sessie.verwijderAccount());
    } catch (const Aanmeldfout&) {
        fout = true;
    }
    // In the row where the server refuses, the code is still listed: the withdrawal comes before
    // the deletion in the book.
    QCOMPARE(dienst->ingetrokken, viaApple ? QStringList{u"code-1"_s} : QStringList{});
    QCOMPARE(fout, boekFaalt);
    // A refused deletion leaves the teacher signed in and able to work; a successful one signs out
    // once.
    QCOMPARE(sessie.status().magWerken(), boekFaalt);
    QCOMPARE(dienst->afgemeld, boekFaalt ? 0 : 1);
    if (viaApple)
        QCOMPARE(dienst->webvragen, QList<bool>{false});
}

QTEST_GUILESS_MAIN(SessieTest)
#include "SessieTest.moc"
