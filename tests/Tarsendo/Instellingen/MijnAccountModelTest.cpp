// The account page without a display: the name saved a second after the last key (trimmed, never
// empty, never unchanged, the last one typed winning), the code-lock checkboxes from the record and a
// failing switch, the password mail, and the hidden hints listed, ticked and shown again.
#include "Tarsendo/Instellingen/MijnAccountModel.h"
#include "Diensten/Sessie.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/NepWekker.h"

#include "Nepsessie.h"
#include "Wachten.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// An account book whose name and lock writes wait for the test, one promise per write, and may fail.
class Accountboek : public NepBoek {
public:
    QList<std::shared_ptr<QPromise<void>>> naampoorten;
    bool houdNamenVast = false;
    bool slotFaalt = false;
    QStringList sloten;

    QCoro::Task<> bewaarNaam(QString naam, QString) override {
        namen << naam;
        if (houdNamenVast) {
            auto poort = nieuwePoort();
            naampoorten << poort;
            QFuture<void> f = poort->future();
            co_await f;
        }
        if (naam == u"Fout"_s)
            throw Aanmeldfout::anders(u"Naam geweigerd."_s);
    }
    QCoro::Task<> bewaarSlot(bool aan, Omgeving op, QString) override {
        sloten << Omgevingen::ruweWaarde(op) + (aan ? u" aan"_s : u" uit"_s);
        if (slotFaalt)
            throw Aanmeldfout::anders(u"Slot geweigerd."_s);
        co_return;
    }
};

} // namespace

class MijnAccountModelTest : public QObject {
    Q_OBJECT

    std::shared_ptr<NepAanmelding> m_dienst;
    std::shared_ptr<Accountboek> m_boek;
    std::unique_ptr<Sessie> m_sessie;
    std::unique_ptr<Geheugenvoorkeuren> m_voorkeuren;
    std::unique_ptr<NepWekker> m_wekker;

    std::unique_ptr<MijnAccountModel> maak(std::function<void(Leerkracht&)> vorm = {}) {
        m_boek->vorm = [vorm](Leerkracht& l) {
            l.naam = u"An"_s;
            if (vorm)
                vorm(l);
        };
        wacht(m_sessie->meldAanMetEmail(u"an@x.be"_s, u"geheim1"_s));
        auto m = std::make_unique<MijnAccountModel>(m_sessie.get(), *m_voorkeuren, *m_wekker);
        m->verschijn();
        return m;
    }

private slots:
    void init() {
        m_dienst = std::make_shared<NepAanmelding>();
        m_boek = std::make_shared<Accountboek>();
        m_sessie = std::make_unique<Sessie>(m_dienst, m_boek);
        m_voorkeuren = std::make_unique<Geheugenvoorkeuren>();
        m_wekker = std::make_unique<NepWekker>();
    }
    void cleanup() { m_sessie.reset(); }

    void naam_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QStringList>("bewaard");
        QTest::newRow("spaties eromheen") << u"  Ann  "_s << QStringList{u"Ann"_s};
        QTest::newRow("alleen spaties") << u"   "_s << QStringList();
        QTest::newRow("de bewaarde naam") << u"An\t"_s << QStringList();
        QTest::newRow("spaties binnenin blijven") << u"An Peeters"_s << QStringList{u"An Peeters"_s};
    }
    // One save a second after the last key; appearing fills the field from the record and saves nothing.
    void naam() {
        QFETCH(QString, getypt);
        QFETCH(QStringList, bewaard);
        auto m = maak();
        QCOMPARE(m->naam(), u"An"_s);
        m_wekker->verzet(2s);
        QVERIFY(m_boek->namen.isEmpty());
        for (qsizetype i = 1; i <= getypt.size(); ++i) {
            m->zetNaam(getypt.left(i));
            m_wekker->verzet(500ms);
        }
        QVERIFY(m_boek->namen.isEmpty() || getypt.size() < 2);
        m_wekker->verzet(1s);
        QTRY_COMPARE(m_boek->namen, bewaard);
        QCOMPARE(m->naam(), getypt);
        QVERIFY(m->naamfout().isEmpty());
    }

    // Saves that overlap run one after the other: the last name typed is stored last and its outcome
    // is the message shown.
    void laatsteNaamWint() {
        auto m = maak();
        m_boek->houdNamenVast = true;
        m->bewaarNaam(u"Fout"_s);
        m->bewaarNaam(u"Bea"_s);
        m->bewaarNaam(u"Cor"_s);
        QCOMPARE(m_boek->namen, QStringList{u"Fout"_s});
        m_boek->naampoorten.takeFirst()->finish();
        QTRY_COMPARE(m_boek->namen, (QStringList{u"Fout"_s, u"Cor"_s}));
        m_boek->naampoorten.takeFirst()->finish();
        QTRY_COMPARE(m_sessie->status().leerkracht()->naam, u"Cor"_s);
        QVERIFY(m->naamfout().isEmpty());
        m_boek->houdNamenVast = false;
        m->bewaarNaam(u"Fout"_s);
        QTRY_COMPARE(m->naamfout(), u"Naam geweigerd."_s);
    }

    void sloten_data() {
        QTest::addColumn<int>("ipad"); // -1: absent
        QTest::addColumn<int>("mac");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<bool>("computer");
        QTest::newRow("niets bewaard") << -1 << -1 << true << false;
        QTest::newRow("tablet uit, geen computer") << 0 << -1 << false << false;
        QTest::newRow("beide aan") << 1 << 1 << true << true;
    }
    // The checkboxes show the record; a failing switch leaves the stored value and says why.
    void sloten() {
        QFETCH(int, ipad);
        QFETCH(int, mac);
        QFETCH(bool, tablet);
        QFETCH(bool, computer);
        auto m = maak([=](Leerkracht& l) {
            if (ipad >= 0)
                l.ipadSlot = ipad == 1;
            if (mac >= 0)
                l.codeslot = QMap<QString, bool>{{u"mac"_s, mac == 1}};
        });
        QCOMPARE(m->vraagtCode(Omgeving::ipad), tablet);
        QCOMPARE(m->vraagtCode(Omgeving::mac), computer);
        m_boek->slotFaalt = true;
        m->zetSlot(!computer, Omgeving::mac);
        QTRY_VERIFY(!m->slotBezig());
        QCOMPARE(m->slotfout(), u"Slot geweigerd."_s);
        QCOMPARE(m->vraagtCode(Omgeving::mac), computer);
        m_boek->slotFaalt = false;
        m->zetSlot(!tablet, Omgeving::ipad);
        QVERIFY(m->slotBezig() || m->slotfout().isEmpty());
        QTRY_VERIFY(!m->slotBezig());
        QVERIFY(m->slotfout().isEmpty());
        QCOMPARE(m->vraagtCode(Omgeving::ipad), !tablet);
        QCOMPARE(m_boek->sloten.size(), 2);
    }

    // Without a cloud the reset mail cannot go: the page says so instead of "sent".
    void wachtwoordmail() {
        auto m = maak();
        m_dienst->mailLukt = false;
        m->vraagWachtwoordmail();
        QTRY_VERIFY(!m->stuurt());
        QCOMPARE(m->wachtwoordfout(), u"geen mail"_s);
        QVERIFY(m->wachtwoordmelding().isEmpty());
        m_dienst->mailLukt = true;
        m->vraagWachtwoordmail();
        QTRY_VERIFY(!m->stuurt());
        QVERIFY(m->wachtwoordfout().isEmpty());
        QCOMPARE(m->wachtwoordmelding(),
                 u"We stuurden een mail naar a@b.be om een nieuw wachtwoord te kiezen."_s);
    }

    // Only keys holding true are listed; "Alles"/"Niets" by the counts; "Opnieuw tonen" forgets the ticked
    // keys, clears the ticks and lists the rest.
    void hints() {
        m_voorkeuren->zet(u"hint.weg.lesmail"_s, true);
        m_voorkeuren->zet(u"hint.weg.weekrooster"_s, true);
        m_voorkeuren->zet(u"hint.weg.planner"_s, true);
        m_voorkeuren->zet(u"hint.weg.uit"_s, false);
        m_voorkeuren->zet(u"hint.weg.tekst"_s, u"ja"_s);
        auto m = maak();
        m->laadWeggeklikt();
        QCOMPARE(m->weggeklikt().size(), 3);
        QCOMPARE(m->allesOfNietstekst(), u"Alles"_s);
        m->kiesAllesOfNiets();
        QCOMPARE(m->terughalen().size(), 3);
        QCOMPARE(m->allesOfNietstekst(), u"Niets"_s);
        m->kiesAllesOfNiets();
        QVERIFY(m->terughalen().isEmpty());
        m->toonOpnieuw();
        QCOMPARE(m->weggeklikt().size(), 3);
        m->zetTerughalen(u"hint.weg.lesmail"_s, true);
        m->zetTerughalen(u"hint.weg.planner"_s, true);
        m->toonOpnieuw();
        QVERIFY(m->terughalen().isEmpty());
        QCOMPARE(m->weggeklikt().size(), 1);
        QCOMPARE(m->weggeklikt().first().sleutel, u"hint.weg.weekrooster"_s);
        QVERIFY(!m_voorkeuren->sleutels().contains(u"hint.weg.lesmail"_s));
        QVERIFY(m_voorkeuren->sleutels().contains(u"hint.weg.uit"_s));
    }

    void nietAangemeld() {
        MijnAccountModel zonderSessie(nullptr, *m_voorkeuren, *m_wekker);
        QVERIFY(!zonderSessie.leerkracht());
        MijnAccountModel afgemeld(m_sessie.get(), *m_voorkeuren, *m_wekker);
        QVERIFY(!afgemeld.leerkracht());
        afgemeld.zetSlot(true, Omgeving::mac);
        QVERIFY(!afgemeld.slotBezig() || m_boek->sloten.isEmpty());
        QCOMPARE(MijnAccountModel::nietAangemeldtekst(), u"Je bent niet aangemeld."_s);
    }
};

QTEST_GUILESS_MAIN(MijnAccountModelTest)
#include "MijnAccountModelTest.moc"
