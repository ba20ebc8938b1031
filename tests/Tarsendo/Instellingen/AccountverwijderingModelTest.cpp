// Deleting the account: the box to tick, the connection it needs, the Apple confirmation cancelled or
// given, a refusal of the server, a success that closes the sheet, and nobody signed in.
#include "Tarsendo/Instellingen/AccountverwijderingModel.h"
#include "Diensten/Aanmeldingafgebroken.h"
#include "Diensten/Sessie.h"
#include "Diensten/Verbinding.h"

#include "Nepsessie.h"
#include "Wachten.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A sign-in service whose account may sign in with Apple.
class Appledienst : public NepAanmelding {
public:
    bool apple = false;
    QCoro::Task<Aanmeldmethoden> aanmeldmethoden() override {
        co_return Aanmeldmethoden{apple, false, QStringLiteral("a@b.be")};
    }
};

} // namespace

class AccountverwijderingModelTest : public QObject {
    Q_OBJECT

    std::shared_ptr<Appledienst> m_dienst;
    std::shared_ptr<NepBoek> m_boek;
    std::unique_ptr<Sessie> m_sessie;
    std::unique_ptr<Verbinding> m_verbinding;
    int m_gesloten = 0;

    std::unique_ptr<AccountverwijderingModel> maak(bool apple) {
        m_dienst->apple = apple;
        wacht(m_sessie->meldAanMetEmail(u"an@x.be"_s, u"geheim1"_s));
        if (!QTest::qWaitFor([&] { return m_sessie->aanmeldmethoden().apple == apple; }))
            qWarning("De aanmeldmethoden kwamen niet");
        return std::make_unique<AccountverwijderingModel>(*m_sessie, *m_sessie->status().leerkracht(),
                                                          *m_verbinding, [this] { ++m_gesloten; });
    }

private slots:
    void init() {
        m_dienst = std::make_shared<Appledienst>();
        m_boek = std::make_shared<NepBoek>();
        m_sessie = std::make_unique<Sessie>(m_dienst, m_boek);
        m_verbinding = std::make_unique<Verbinding>();
        m_gesloten = 0;
    }
    void cleanup() { m_sessie.reset(); }

    // Unticked or offline nothing starts; ticked and online the account goes, the session signs out
    // and the sheet closes.
    void verwijderen_data() {
        QTest::addColumn<bool>("apple");
        QTest::newRow("met wachtwoord") << false;
        QTest::newRow("met Apple") << true;
    }
    void verwijderen() {
        QFETCH(bool, apple);
        m_dienst->appleBewijs = AppleBewijs{u"token"_s, u"nonce"_s, u"code-1"_s, {}, {}};
        auto m = maak(apple);
        QCOMPARE(m->metApple(), apple);
        QCOMPARE(m->appledoorzicht(), 0.4);
        m->startVerwijdering(apple);
        QVERIFY(!m->bezig());
        m->zetBegrepen(true);
        QCOMPARE(m->appledoorzicht(), 1.0);
        m_verbinding->zetStand(Verbinding::Stand::offline);
        QVERIFY(!m->kanVerwijderen());
        m->startVerwijdering(apple);
        QVERIFY(!m->bezig());
        m_verbinding->zetStand(Verbinding::Stand::bijwerken);
        QVERIFY(m->kanVerwijderen());
        m->startVerwijdering(apple);
        QTRY_COMPARE(m_gesloten, 1);
        QCOMPARE(m_boek->verwijderd, 1);
        QVERIFY(m_sessie->status().isNietAangemeld());
        QCOMPARE(m_dienst->ingetrokken, apple ? QStringList{u"code-1"_s} : QStringList());
        QVERIFY(m->fout().isEmpty());
    }

    // A closed Apple page shows nothing and can be tried again at once; a refusal of the server shows
    // its message, keeps the box ticked and the teacher signed in.
    void mislukken_data() {
        QTest::addColumn<bool>("afgebroken");
        QTest::addColumn<QString>("melding");
        QTest::newRow("Apple-pagina gesloten") << true << QString();
        QTest::newRow("server weigert") << false << u"server weigert"_s;
    }
    void mislukken() {
        QFETCH(bool, afgebroken);
        QFETCH(QString, melding);
        auto m = maak(true);
        m_dienst->appleBewijs = AppleBewijs{u"token"_s, u"nonce"_s, u"code-1"_s, {}, {}};
        if (afgebroken)
            m_dienst->webFout = std::make_exception_ptr(Aanmeldingafgebroken());
        else
            m_boek->verwijderenFaalt = true;
        m->zetBegrepen(true);
        m->startVerwijdering(true);
        QTRY_VERIFY(!m->bezig());
        QCOMPARE(m->fout(), melding);
        QVERIFY(m->begrepen());
        QVERIFY(m->kanVerwijderen());
        QCOMPARE(m_gesloten, 0);
        QVERIFY(m_sessie->status().magWerken());
        QCOMPARE(m_boek->verwijderd, 0);
    }

    // Signed out meanwhile: nothing is asked of the server and the sheet says why it did not close.
    void zonderAccount() {
        auto m = maak(false);
        m->zetBegrepen(true);
        m_sessie->meldAf();
        m->startVerwijdering(false);
        QTRY_VERIFY(!m->bezig());
        QCOMPARE(m->fout(), u"Je bent niet aangemeld."_s);
        QCOMPARE(m_gesloten, 0);
        QCOMPARE(m_boek->verwijderd, 0);
    }
};

QTEST_GUILESS_MAIN(AccountverwijderingModelTest)
#include "AccountverwijderingModelTest.moc"
