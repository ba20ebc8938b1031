// The unlock-code question without a display: which switches a save sends and in which order, the first
// error stopping it, the gate with nothing ticked, the sheet that writes only the code, the mismatch with
// its focus and shake, and the digit filter.
#include "Tarsendo/Toegang/CodevraagModel.h"
#include "Diensten/Sessie.h"
#include "Kern/Account/Ontgrendelcode.h"

#include "Nepsessie.h"
#include "Wachten.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Keeps every account write in order as "ipad aan", "mac uit", "code"; the write named in `faalt`
// fails once.
class Codeboek : public NepBoek {
public:
    QStringList schrijfsels;
    QString faalt;
    std::shared_ptr<QPromise<void>> wachtpoort;

    QCoro::Task<> bewaarSlot(bool aan, Omgeving op, QString) override {
        const QString wat = Omgevingen::ruweWaarde(op) + (aan ? u" aan"_s : u" uit"_s);
        return schrijf(wat);
    }
    QCoro::Task<> bewaarOntgrendelcode(QString, QString) override { return schrijf(u"code"_s); }

private:
    QCoro::Task<> schrijf(QString wat) {
        schrijfsels << wat;
        if (wachtpoort) {
            QFuture<void> f = wachtpoort->future();
            co_await f;
        }
        if (wat == faalt) {
            faalt.clear();
            throw Aanmeldfout::anders(u"De schrijf mislukte."_s);
        }
    }
};

std::set<Omgeving> platformenUit(const QString& tekst) {
    std::set<Omgeving> uit;
    for (const QString& deel : tekst.split(u',', Qt::SkipEmptyParts))
        uit.insert(*Omgevingen::uitRuweWaarde(deel));
    return uit;
}

} // namespace

class CodevraagModelTest : public QObject {
    Q_OBJECT

    std::shared_ptr<NepAanmelding> m_dienst;
    std::shared_ptr<Codeboek> m_boek;
    std::unique_ptr<Sessie> m_sessie;

    // Signs in a teacher past the terms and the name, with the lock fields given (-1: absent).
    Leerkracht meldAan(int ipad, int mac) {
        m_boek->vorm = [=](Leerkracht& l) {
            l.voorwaardenVersie = u"2026-10-24"_s;
            l.naam = u"An"_s;
            if (ipad >= 0)
                l.ipadSlot = ipad == 1;
            if (mac >= 0)
                l.codeslot = QMap<QString, bool>{{u"mac"_s, mac == 1}};
        };
        wacht(m_sessie->meldAanMetEmail(u"an@x.be"_s, u"geheim1"_s));
        return *m_sessie->status().leerkracht();
    }
    void kies(CodevraagModel& model, const QString& platformen) {
        for (Omgeving omgeving : Omgevingen::alle())
            model.zetGevraagd(omgeving, platformenUit(platformen).contains(omgeving));
    }
    void typ(CodevraagModel& model, const QString& code) {
        model.zetCode(code);
        model.zetHerhaling(code);
    }
    void wachtOp(CodevraagModel& model) { QTRY_VERIFY(!model.bezig()); }

private slots:
    void init() {
        m_dienst = std::make_shared<NepAanmelding>();
        m_boek = std::make_shared<Codeboek>();
        m_sessie = std::make_unique<Sessie>(m_dienst, m_boek);
    }
    void cleanup() { m_sessie.reset(); }

    void bewaarvolgorde_data() {
        QTest::addColumn<int>("ipad"); // -1: never set
        QTest::addColumn<int>("mac");
        QTest::addColumn<QString>("gevraagd");
        QTest::addColumn<QString>("begin"); // the ticks the question starts with
        QTest::addColumn<QStringList>("schrijfsels");
        QTest::newRow("nieuw account, ongewijzigd")
            << -1 << -1 << u"ipad"_s << u"ipad"_s << QStringList{u"code"_s};
        QTest::newRow("aan voor uit, tablet voor computer")
            << -1 << -1 << u"mac"_s << u"ipad"_s << QStringList{u"mac aan"_s, u"ipad uit"_s, u"code"_s};
        QTest::newRow("twee aan") << 0 << 0 << u"ipad,mac"_s << QString()
                                  << QStringList{u"ipad aan"_s, u"mac aan"_s, u"code"_s};
        QTest::newRow("niets aangevinkt: alles uit, geen code")
            << 1 << 1 << QString() << u"ipad,mac"_s << QStringList{u"ipad uit"_s, u"mac uit"_s};
        QTest::newRow("nieuw account, niets aangevinkt")
            << -1 << -1 << QString() << u"ipad"_s << QStringList{u"ipad uit"_s};
    }
    void bewaarvolgorde() {
        QFETCH(int, ipad);
        QFETCH(int, mac);
        QFETCH(QString, gevraagd);
        QFETCH(QString, begin);
        QFETCH(QStringList, schrijfsels);
        CodevraagModel model(*m_sessie, meldAan(ipad, mac));
        QCOMPARE(model.gevraagd(), platformenUit(begin));
        kies(model, gevraagd);
        const bool leeg = gevraagd.isEmpty();
        QCOMPARE(model.leeg(), leeg);
        // With nothing ticked the empty fields are enough.
        if (!leeg)
            typ(model, u"2468"_s);
        QVERIFY(model.klaar());
        model.bewaar();
        wachtOp(model);
        QCOMPARE(m_boek->schrijfsels, schrijfsels);
        QVERIFY(model.fout().isEmpty());
        const Leerkracht na = *m_sessie->status().leerkracht();
        QCOMPARE(na.ontgrendelcode.has_value(), !leeg);
        if (!leeg)
            QCOMPARE(*na.ontgrendelcode, Ontgrendelcode::hash(u"2468"_s, na.id));
        for (Omgeving omgeving : Omgevingen::alle())
            QCOMPARE(na.codeslotAan(omgeving), platformenUit(gevraagd).contains(omgeving));
        // Either way the gate goes on.
        QVERIFY(!CodevraagModel::teBeantwoorden(na));
    }

    // The first failing write ends the save: nothing after it is sent, the message shows, the focus goes
    // to the first field and the fields shake. A second attempt sends only what still differs.
    void eersteFoutStopt_data() {
        QTest::addColumn<QString>("faalt");
        QTest::addColumn<QStringList>("eerst");
        QTest::addColumn<QStringList>("daarna");
        QTest::newRow("eerste wissel") << u"mac aan"_s << QStringList{u"mac aan"_s}
                                       << QStringList{u"mac aan"_s, u"ipad uit"_s, u"code"_s};
        QTest::newRow("tweede wissel") << u"ipad uit"_s << QStringList{u"mac aan"_s, u"ipad uit"_s}
                                       << QStringList{u"ipad uit"_s, u"code"_s};
        QTest::newRow("de code") << u"code"_s << QStringList{u"mac aan"_s, u"ipad uit"_s, u"code"_s}
                                 << QStringList{u"code"_s};
    }
    void eersteFoutStopt() {
        QFETCH(QString, faalt);
        QFETCH(QStringList, eerst);
        QFETCH(QStringList, daarna);
        CodevraagModel model(*m_sessie, meldAan(-1, -1));
        kies(model, u"mac"_s);
        typ(model, u"2468"_s);
        model.zetVeld(CodevraagModel::Codeveld::herhaling);
        const int schud = model.schud();
        m_boek->faalt = faalt;
        model.bewaar();
        wachtOp(model);
        QCOMPARE(m_boek->schrijfsels, eerst);
        QCOMPARE(model.fout(), u"De schrijf mislukte."_s);
        QCOMPARE(model.melding(), model.fout());
        QCOMPARE(model.veld(), std::optional(CodevraagModel::Codeveld::code));
        QCOMPARE(model.schud(), schud + 1);
        QVERIFY(!m_sessie->status().leerkracht()->ontgrendelcode);
        QCOMPARE(model.code(), u"2468"_s);

        // The gate hands in the record as the switches left it.
        m_boek->schrijfsels.clear();
        model.zetLeerkracht(*m_sessie->status().leerkracht());
        model.bewaar();
        wachtOp(model);
        QCOMPARE(m_boek->schrijfsels, daarna);
        QVERIFY(model.fout().isEmpty());
        QVERIFY(m_sessie->status().leerkracht()->ontgrendelcode);
    }

    // The sheet of the account page: only the code is written, whatever is ticked, then it closes. With
    // nobody signed in it stores nothing and says so instead of closing as if it had worked.
    void blad() {
        int gesloten = 0;
        CodevraagModel model(*m_sessie, meldAan(0, 1), [&] { ++gesloten; });
        QCOMPARE(model.titel(), u"Je code wijzigen"_s);
        QCOMPARE(model.veldlabel(), u"4 cijfers"_s);
        QCOMPARE(model.hoofdknoptekst(), u"Bewaren"_s);
        QCOMPARE(model.tweedeknoptekst(), u"Annuleer"_s);
        model.zetGevraagd(Omgeving::mac, false);
        QVERIFY(!model.leeg());
        QVERIFY(!model.klaar());
        typ(model, u"1357"_s);
        model.bewaar();
        wachtOp(model);
        QCOMPARE(m_boek->schrijfsels, QStringList{u"code"_s});
        QCOMPARE(gesloten, 1);
        QVERIFY(m_sessie->status().leerkracht()->codeslotAan(Omgeving::mac));

        CodevraagModel zonder(*m_sessie, *m_sessie->status().leerkracht(), [&] { ++gesloten; });
        m_sessie->meldAf();
        typ(zonder, u"1357"_s);
        zonder.bewaar();
        wachtOp(zonder);
        QCOMPARE(m_boek->schrijfsels, QStringList{u"code"_s});
        QCOMPARE(zonder.fout(), u"Je bent niet aangemeld."_s);
        QCOMPARE(gesloten, 1);
        zonder.sluit();
        QCOMPARE(gesloten, 2);
    }

    // Return in the repetition during a save starts no second one.
    void eenBewaringTegelijk() {
        CodevraagModel model(*m_sessie, meldAan(-1, -1));
        typ(model, u"2468"_s);
        m_boek->wachtpoort = nieuwePoort();
        model.bewaar();
        model.bewaar();
        QVERIFY(model.bezig());
        model.zetGevraagd(Omgeving::mac, true);
        QVERIFY(!model.gevraagd().contains(Omgeving::mac));
        m_boek->wachtpoort->finish();
        wachtOp(model);
        QCOMPARE(m_boek->schrijfsels, QStringList{u"code"_s});
    }

    void verschil_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("herhaling");
        QTest::addColumn<bool>("verschil");
        QTest::addColumn<bool>("klaar");
        QTest::newRow("gelijk") << u"1234"_s << u"1234"_s << false << true;
        QTest::newRow("vier cijfers anders") << u"1234"_s << u"1243"_s << true << false;
        QTest::newRow("herhaling korter") << u"1234"_s << u"124"_s << false << false;
        QTest::newRow("eerste veld nog leeg") << QString() << u"1234"_s << true << false;
        QTest::newRow("arabisch-indische cijfers")
            << u"\u0661\u0662\u0663\u0664"_s << u"\u0661\u0662\u0663\u0664"_s << false << false;
    }
    void verschil() {
        QFETCH(QString, code);
        QFETCH(QString, herhaling);
        QFETCH(bool, verschil);
        QFETCH(bool, klaar);
        CodevraagModel model(*m_sessie, meldAan(-1, -1));
        model.zetCode(code);
        model.zetHerhaling(herhaling);
        QCOMPARE(model.verschil(), verschil);
        QCOMPARE(model.klaar(), klaar);
        QCOMPARE(model.melding(), verschil ? u"De twee codes zijn niet dezelfde."_s : QString());
        QCOMPARE(model.schud(), verschil ? 1 : 0);
        QCOMPARE(model.veld(), verschil ? std::optional(CodevraagModel::Codeveld::herhaling) : std::nullopt);
        // Staying in the mismatch shakes no more; nothing ticked hides it and needs no code.
        model.zetCode(code + u"9"_s);
        QCOMPARE(model.schud(), verschil ? 1 : 0);
        kies(model, QString());
        QVERIFY(model.leeg());
        QVERIFY(!model.verschil());
        QVERIFY(model.klaar());
        QVERIFY(model.melding().isEmpty());
    }

    void cijfersVan_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("blijft");
        QTest::newRow("letter ertussen") << u"12a34"_s << u"1234"_s;
        QTest::newRow("zes cijfers geplakt") << u"123456"_s << u"1234"_s;
        QTest::newRow("spaties en leestekens") << u" 1-2 3."_s << u"123"_s;
        QTest::newRow("arabisch-indisch")
            << u"\u0661\u0662\u0663\u0664\u0665"_s << u"\u0661\u0662\u0663\u0664"_s;
        QTest::newRow("superscript en breuk") << u"\u00b2\u00bdx"_s << u"\u00b2\u00bd"_s;
        QTest::newRow("buiten het basisvlak") << u"\U0001D7D8\U0001D7D9a"_s << u"\U0001D7D8\U0001D7D9"_s;
        QTest::newRow("leeg") << QString() << QString();
    }
    void cijfersVan() {
        QFETCH(QString, getypt);
        QFETCH(QString, blijft);
        QCOMPARE(CodevraagModel::cijfersVan(getypt), blijft);
        // A failed save's message goes at the first change of a field.
        CodevraagModel model(*m_sessie, meldAan(-1, -1));
        typ(model, u"2468"_s);
        m_boek->faalt = u"code"_s;
        model.bewaar();
        wachtOp(model);
        QVERIFY(!model.fout().isEmpty());
        model.zetHerhaling(getypt);
        QCOMPARE(model.herhaling(), blijft);
        QVERIFY(model.fout().isEmpty());
    }
};

QTEST_GUILESS_MAIN(CodevraagModelTest)
#include "CodevraagModelTest.moc"
