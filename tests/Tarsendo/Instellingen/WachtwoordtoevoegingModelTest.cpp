// Adding an address and password: when the input may be sent, when the mismatch hint shows, the prefill
// of the account's address, the session's errors as messages, and the done state with its text.
#include "Tarsendo/Instellingen/WachtwoordtoevoegingModel.h"
#include "Diensten/Sessie.h"

#include "Nepsessie.h"
#include "Wachten.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Runs the model against a real Sessie on top of a fake sign-in service and a fake book. A test
// sets koppelFout, koppelPoort or bevestigingLukt on the fake to steer the linking, then compares
// what the model shows with what the fake recorded.
class WachtwoordtoevoegingModelTest : public QObject {
    Q_OBJECT

    std::shared_ptr<NepAanmelding> m_dienst;
    std::shared_ptr<NepBoek> m_boek;
    // The models from maak are built on this session. They are locals of the test functions, so
    // they are gone before cleanup resets it.
    std::unique_ptr<Sessie> m_sessie;
    // Counts the calls of the closing callback that maak hands to the model.
    int m_gesloten = 0;

    // Signs in before building the model, since leerkracht() is dereferenced and needs a signed-in
    // teacher. The callback captures this test object, so a model must not outlive it.
    std::unique_ptr<WachtwoordtoevoegingModel> maak(const QString& email = u"an@x.be"_s) {
        wacht(m_sessie->meldAanMetEmail(email, u"geheim1"_s));
        return std::make_unique<WachtwoordtoevoegingModel>(*m_sessie, *m_sessie->status().leerkracht(),
                                                           [this] { ++m_gesloten; });
    }
    static void vul(WachtwoordtoevoegingModel& m, const QString& email, const QString& w, const QString& h) {
        m.zetEmail(email);
        m.zetWachtwoord(w);
        m.zetHerhaling(h);
    }

private slots:
    // Qt Test runs init before each test function and each data row on the same object, so without
    // this reset the counter and the fake's records would carry over.
    void init() {
        m_dienst = std::make_shared<NepAanmelding>();
        m_boek = std::make_shared<NepBoek>();
        m_sessie = std::make_unique<Sessie>(m_dienst, m_boek);
        m_gesloten = 0;
    }
    void cleanup() { m_sessie.reset(); }

    void invoerKlopt_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("wachtwoord");
        QTest::addColumn<QString>("herhaling");
        QTest::addColumn<bool>("klopt");
        QTest::addColumn<bool>("hint");
        QTest::newRow("in orde") << u"an@x.be"_s << u"geheim"_s << u"geheim"_s << true << false;
        // A lone "@" is accepted: the check on the address asks for that character and no fuller
        // form.
        QTest::newRow("alleen @") << u"@"_s << u"geheim"_s << u"geheim"_s << true << false;
        QTest::newRow("geen @") << u"an.x.be"_s << u"geheim"_s << u"geheim"_s << false << false;
        // Both fields are equal, so the length is the one reason for refusal: five characters
        // where six pass, and no mismatch hint.
        QTest::newRow("vijf tekens") << u"an@x.be"_s << u"gehei"_s << u"gehei"_s << false << false;
        // Six user-perceived characters of more code units: a letter with an accent mark, an emoji flag.
        QTest::newRow("zes grafemen") << u"an@x.be"_s << u"e\u0301e\u0301\U0001F1E7\U0001F1EA123"_s
                                      << u"e\u0301e\u0301\U0001F1E7\U0001F1EA123"_s << true << false;
        // Two flags and a letter take nine UTF-16 code units but form three graphemes. A check on
        // QString::size() would let this through.
        QTest::newRow("acht code-eenheden, vijf grafemen")
            << u"an@x.be"_s << u"\U0001F1E7\U0001F1EA\U0001F1F3\U0001F1F1a"_s
            << u"\U0001F1E7\U0001F1EA\U0001F1F3\U0001F1F1a"_s << false << false;
        // The comparison is case-sensitive. The repeat is as long as the password, so the hint
        // shows.
        QTest::newRow("hoofdletter anders") << u"an@x.be"_s << u"geheim"_s << u"Geheim"_s << false << true;
        // A shorter repeat may still be in the middle of being typed: it blocks sending but gives
        // no hint. The longer one below does give it.
        QTest::newRow("herhaling korter") << u"an@x.be"_s << u"geheim"_s << u"gehe"_s << false << false;
        QTest::newRow("herhaling langer") << u"an@x.be"_s << u"geheim"_s << u"geheim1"_s << false << true;
        // Two empty fields match each other, so there is no hint, yet they are too short to send.
        QTest::newRow("herhaling leeg") << u"an@x.be"_s << QString() << QString() << false << false;
    }
    void invoerKlopt() {
        QFETCH(QString, email);
        QFETCH(QString, wachtwoord);
        QFETCH(QString, herhaling);
        QFETCH(bool, klopt);
        QFETCH(bool, hint);
        auto m = maak();
        vul(*m, email, wachtwoord, herhaling);
        QCOMPARE(m->invoerKlopt(), klopt);
        QCOMPARE(m->toonVerschil(), hint);
        // What may not be sent is not sent.
        m->voegToe();
        // For refused input bezig is false at once; for accepted input this waits until the
        // linking is finished, so that the count below is final.
        QTRY_VERIFY(!m->bezig());
        QCOMPARE(m_dienst->gekoppeld.size(), klopt ? 1 : 0);
    }

    void vulAdresIn_data() {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("veld");
        QTest::newRow("gewoon adres") << u"an@x.be"_s << u"an@x.be"_s;
        QTest::newRow("privérelais") << u"k2x9@privaterelay.appleid.com"_s << QString();
        // The relay domain is compared case-sensitively, so in capitals it passes for an ordinary
        // address and is filled in.
        QTest::newRow("relais in hoofdletters telt niet")
            << u"k2x9@PRIVATERELAY.APPLEID.COM"_s << u"k2x9@PRIVATERELAY.APPLEID.COM"_s;
    }
    void vulAdresIn() {
        QFETCH(QString, account);
        QFETCH(QString, veld);
        auto m = maak(account);
        m->vulAdresIn();
        QCOMPARE(m->email(), veld);
    }

    // The session's errors as their messages; the fields keep what was typed, and a later success shows
    // no error, clears the passwords and says what was mailed.
    void voegToe_data() {
        QTest::addColumn<int>("soort");
        QTest::addColumn<QString>("melding");
        QTest::newRow("ander account")
            << int(Aanmeldfout::Soort::adresBijAnderAccount)
            << u"Dit e-mailadres hoort al bij een ander account. Kies een ander adres."_s;
        QTest::newRow("al een wachtwoord") << int(Aanmeldfout::Soort::alEenWachtwoord)
                                           << u"Je account heeft al een e-mailadres en wachtwoord."_s;
        QTest::newRow("opnieuw aanmelden")
            << int(Aanmeldfout::Soort::opnieuwAanmelden)
            << u"Voor deze stap moet je je net aangemeld hebben. Meld je af en weer aan, en probeer het dan opnieuw."_s;
    }
    void voegToe() {
        QFETCH(int, soort);
        QFETCH(QString, melding);
        auto m = maak();
        // The space and the tab around the address must be gone by the time it is linked: the
        // record and the success text below hold the bare address.
        vul(*m, u" an@nieuw.be\t"_s, u"geheim"_s, u"geheim"_s);
        m_dienst->koppelFout = Aanmeldfout(Aanmeldfout::Soort(soort));
        m->voegToe();
        QTRY_VERIFY(!m->bezig());
        QCOMPARE(m->fout(), melding);
        QVERIFY(!m->gelukt());
        QCOMPARE(m->wachtwoord(), u"geheim"_s);
        // After a failure the session must not list the new address as a sign-in method, whether
        // it has no password address or another one.
        QVERIFY(!m_sessie->aanmeldmethoden().wachtwoordadres ||
                *m_sessie->aanmeldmethoden().wachtwoordadres != u"an@nieuw.be"_s);

        m_dienst->koppelFout.reset();
        // The gate keeps the linking pending until finish(), which lets the test observe the busy
        // state. The old error is cleared as soon as the new attempt starts.
        m_dienst->koppelPoort = nieuwePoort();
        m->voegToe();
        QVERIFY(m->bezig());
        QVERIFY(m->fout().isEmpty());
        // A second call while busy must be ignored; otherwise gekoppeld would hold two entries
        // below.
        m->voegToe();
        m_dienst->koppelPoort->finish();
        QTRY_VERIFY(m->gelukt());
        QVERIFY(!m->bezig());
        QCOMPARE(m_dienst->gekoppeld, QStringList{u"an@nieuw.be 6"_s});
        QCOMPARE(m_sessie->aanmeldmethoden().wachtwoordadres, u"an@nieuw.be"_s);
        QVERIFY(m->fout().isEmpty());
        QVERIFY(m->wachtwoord().isEmpty() && m->herhaling().isEmpty());
        QCOMPARE(m->succestekst(),
                 u"Klaar. Je kunt je nu ook aanmelden met an@nieuw.be. We stuurden een mail om dat "
                 u"adres te bevestigen."_s);
        // Success does not close anything by itself: the callback runs when sluit is called, so
        // the text can be read first.
        QCOMPARE(m_gesloten, 0);
        m->sluit();
        QCOMPARE(m_gesloten, 1);
    }

    // No mail could be asked for (no cloud): linked all the same, and the text claims no mail.
    void zonderBevestigingsmail() {
        auto m = maak();
        m_dienst->bevestigingLukt = false;
        vul(*m, u"an@nieuw.be"_s, u"geheim"_s, u"geheim"_s);
        m->voegToe();
        QTRY_VERIFY(m->gelukt());
        // The mail was asked for once and failed, and that failure does not undo the linking.
        QCOMPARE(m_dienst->bevestigingen, 1);
        QCOMPARE(m->succestekst(), u"Klaar. Je kunt je nu ook aanmelden met an@nieuw.be."_s);
    }
};

// No widgets are involved, so a QCoreApplication is enough; it still gives QTRY_VERIFY an event
// loop.
QTEST_GUILESS_MAIN(WachtwoordtoevoegingModelTest)
#include "WachtwoordtoevoegingModelTest.moc"
