#include "Diensten/Sessie.h"
#include "Diensten/Aanmeldfout.h"

#include "Wachten.h"

#include <QCoro/QCoroFuture>
#include <QPromise>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A sign-in service whose answers the test sets; a pending sign-in waits until the test releases it.
class NepAanmelding : public Aanmelding {
public:
    std::optional<Gebruiker> huidige;
    bool bestaat = true;
    std::optional<Aanmeldfout> fout;
    std::shared_ptr<QPromise<void>> poort;
    int afgemeld = 0;

    QCoro::Task<std::optional<Gebruiker>> huidigeGebruiker() override {
        std::optional<Gebruiker> g = huidige;
        co_return g;
    }
    QCoro::Task<bool> bestaatNog() override { co_return bestaat; }
    QCoro::Task<Gebruiker> meldAanMetGoogle() override {
        throw Aanmeldfout(Aanmeldfout::Soort::googleNietIngesteld);
    }
    QCoro::Task<Gebruiker> meldAanMetEmail(QString email, QString) override {
        if (poort) {
            QFuture<void> f = poort->future();
            co_await f;
        }
        if (fout)
            throw *fout;
        Gebruiker g{u"uid-"_s + email, email, {}};
        co_return g;
    }
    QCoro::Task<Gebruiker> registreerMetEmail(QString email, QString w) override {
        return meldAanMetEmail(email, w);
    }
    QCoro::Task<> stuurWachtwoordmail(QString) override { throw Aanmeldfout::anders(u"geen mail"_s); }
    QCoro::Task<> meldAfEnWis() override {
        ++afgemeld;
        co_return;
    }
    QCoro::Task<Aanmeldmethoden> aanmeldmethoden() override {
        co_return Aanmeldmethoden{false, false, u"a@b.be"_s};
    }
    QCoro::Task<> voegWachtwoordToe(QString, QString) override { co_return; }
};

// An account book in memory; `volger` is the live listener the session registered.
class NepBoek : public Toegangsboek {
public:
    std::optional<QString> fout;
    std::shared_ptr<QPromise<void>> poort;
    Volger volger;
    int volgingen = 0;
    QList<QString> namen;

    QCoro::Task<Leerkracht> meldAan(QString uid, QString email, QString naam) override {
        if (poort) {
            QFuture<void> f = poort->future();
            co_await f;
        }
        if (fout)
            throw Aanmeldfout::anders(*fout);
        Leerkracht l{uid, email, naam, QDateTime::currentDateTimeUtc(), {}, {}, {}, {}, {}, {}};
        co_return l;
    }
    QCoro::Task<> bewaarNaam(QString naam, QString) override {
        namen << naam;
        co_return;
    }
    QCoro::Task<> bewaarOntgrendelcode(QString, QString) override { co_return; }
    QCoro::Task<> bewaarSlot(bool, Omgeving, QString) override { co_return; }
    QCoro::Task<> bewaarAanvaarding(QString, QString) override { co_return; }
    QCoro::Task<> verwijderEigenAccount() override { co_return; }
    class Weg : public Volging {
    public:
        explicit Weg(NepBoek* b) : boek(b) { ++boek->volgingen; }
        ~Weg() override { --boek->volgingen; }
        NepBoek* boek;
    };
    std::unique_ptr<Volging> volg(const QString&, Volger v) override {
        volger = std::move(v);
        return std::make_unique<Weg>(this);
    }
};

std::shared_ptr<QPromise<void>> nieuwePoort() {
    auto p = std::make_shared<QPromise<void>>();
    p->start();
    return p;
}

} // namespace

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
};

void SessieTest::herstel_data() {
    QTest::addColumn<bool>("gebruiker");
    QTest::addColumn<bool>("bestaat");
    QTest::addColumn<bool>("toegelaten");
    QTest::addColumn<int>("afgemeld");
    QTest::newRow("niemand") << false << true << false << 0;
    QTest::newRow("account weg") << true << false << false << 1;
    QTest::newRow("account bestaat") << true << true << true << 0;
}

void SessieTest::herstel() {
    QFETCH(bool, gebruiker);
    QFETCH(bool, bestaat);
    QFETCH(bool, toegelaten);
    QFETCH(int, afgemeld);
    auto dienst = std::make_shared<NepAanmelding>();
    if (gebruiker)
        dienst->huidige = Aanmelding::Gebruiker{u"u1"_s, u"a@b.be"_s, u"An"_s};
    dienst->bestaat = bestaat;
    Sessie sessie(dienst, std::make_shared<NepBoek>());
    wacht(sessie.herstel());
    QCOMPARE(sessie.status().magWerken(), toegelaten);
    QCOMPARE(sessie.status().isNietAangemeld(), !toegelaten);
    QCOMPARE(dienst->afgemeld, afgemeld);
}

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
    QCOMPARE(boek->volgingen, 0);
}

void SessieTest::aanmeldenLaatToeEnVolgt() {
    auto boek = std::make_shared<NepBoek>();
    Sessie sessie(std::make_shared<NepAanmelding>(), boek);
    wacht(sessie.registreer(u"a@b.be"_s, u"geheim1"_s));
    QVERIFY(sessie.status().magWerken());
    QCOMPARE(sessie.status().leerkracht()->id, u"uid-a@b.be"_s);
    QCOMPARE(sessie.aanmeldmethoden().wachtwoordadres, u"a@b.be"_s);
    QCOMPARE(boek->volgingen, 1);

    QSignalSpy gewijzigd(&sessie, &Sessie::statusGewijzigd);
    boek->volger(*sessie.status().leerkracht()); // the same record again
    QCOMPARE(gewijzigd.count(), 0);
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
    boek->volger(std::nullopt);
    QVERIFY(sessie.status().isNietAangemeld());
    QCOMPARE(sessie.aanmeldmethoden(), Aanmeldmethoden{});
    QCOMPARE(boek->volgingen, 0);
    QCOMPARE(dienst->afgemeld, 1);
}

void SessieTest::afmeldenTijdensOvernameLaatNietToe() {
    auto boek = std::make_shared<NepBoek>();
    boek->poort = nieuwePoort();
    Sessie sessie(std::make_shared<NepAanmelding>(), boek);
    auto taak = sessie.meldAanMetEmail(u"a@b.be"_s, u"geheim1"_s);
    QTRY_VERIFY(sessie.status().isBezig());
    sessie.meldAf();
    boek->poort->finish();
    wacht(std::move(taak));
    QVERIFY(sessie.status().isNietAangemeld());
    QCOMPARE(boek->volgingen, 0);
}

void SessieTest::tweedeKlikWordtGenegeerd() {
    auto dienst = std::make_shared<NepAanmelding>();
    dienst->poort = nieuwePoort();
    Sessie sessie(dienst, std::make_shared<NepBoek>());
    auto eerste = sessie.meldAanMetEmail(u"a@b.be"_s, u"geheim1"_s);
    auto tweede = sessie.meldAanMetEmail(u"c@d.be"_s, u"geheim1"_s);
    dienst->poort->finish();
    wacht(std::move(eerste));
    wacht(std::move(tweede));
    QCOMPARE(sessie.status().leerkracht()->id, u"uid-a@b.be"_s);
}

void SessieTest::wachtwoordmailLaatStatusBijFout() {
    Sessie sessie(std::make_shared<NepAanmelding>(), std::make_shared<NepBoek>());
    wacht(sessie.stuurWachtwoordmail(u"a@b.be"_s));
    QCOMPARE(sessie.status(), Toegangsstatus::mislukt(u"geen mail"_s));
}

void SessieTest::vergeetFout() {
    Sessie sessie(std::make_shared<NepAanmelding>(), std::make_shared<NepBoek>());
    wacht(sessie.stuurWachtwoordmail(u"a@b.be"_s));
    sessie.vergeetFout();
    QVERIFY(sessie.status().isNietAangemeld());
    wacht(sessie.meldAanMetEmail(u"a@b.be"_s, u"geheim1"_s));
    sessie.vergeetFout();
    QVERIFY(sessie.status().magWerken());
}

void SessieTest::bewaarNaamSnijdtBij() {
    auto boek = std::make_shared<NepBoek>();
    Sessie sessie(std::make_shared<NepAanmelding>(), boek);
    wacht(sessie.bewaarNaam(u"Zonder aanmelding"_s));
    wacht(sessie.meldAanMetEmail(u"a@b.be"_s, u"geheim1"_s));
    wacht(sessie.bewaarNaam(u"   "_s));
    wacht(sessie.bewaarNaam(u"  An Peeters \n"_s));
    QCOMPARE(boek->namen, QList<QString>{u"An Peeters"_s});
    QCOMPARE(sessie.status().leerkracht()->naam, u"An Peeters"_s);
}

QTEST_GUILESS_MAIN(SessieTest)
#include "SessieTest.moc"
