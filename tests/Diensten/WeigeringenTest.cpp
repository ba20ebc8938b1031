/*
 * Drives a Weigeringen register beside a local Aanmeldclient and checks the entries it makes of
 * refused cloud calls. Tests start signed in, with a fresh register and a fresh temporary
 * directory. Errors go in through meld, which records only once the event loop turns, or through
 * the noteer calls, whose result is read back at once. Most checks compare ids, titles and their
 * order in the list, so wording and order are both fixed here. After signing in or out the loop
 * gets some turns before the register is used again.
 */
#include "Diensten/Weigeringen.h"
#include "Wolk/Aanmeldclient.h"

#include "Gebeurtenissen.h"
#include "Wachten.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Ends the expected text of both read rows below; the write rows go without it, as a refused write
// is reported as undone or not kept, not as stale.
const QString nagaan = u" Wat je ziet, kan verouderd zijn; open de app opnieuw als dit blijft terugkomen."_s;

} // namespace

class WeigeringenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_map;
    std::unique_ptr<Aanmeldclient> m_aanmelding;
    // Listens to m_aanmelding, so it has to go first: cleanup resets it before the client, and
    // this declaration order gives the same when the object is destroyed.
    std::unique_ptr<Weigeringen> m_register;

    // One line per entry, such as "schrijven-9: Niet bewaard", so that a single list comparison
    // checks the number of entries, their order and their titles.
    QStringList titels() const {
        QStringList t;
        for (const auto& f : m_register->fouten())
            t.append(f.id + u": "_s + f.titel);
        return t;
    }

private slots:
    void init() {
        m_map = std::make_unique<QTemporaryDir>();
        m_aanmelding = std::make_unique<Aanmeldclient>(m_map->path(), 1000);
        // The account exists before the register listens, so the register must learn of it from
        // luister or the turns after it; without an account it would drop what the tests note.
        wacht(m_aanmelding->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s));
        m_register = std::make_unique<Weigeringen>();
        m_register->luister(*m_aanmelding);
        verwerkGebeurtenissen(5);
    }
    void cleanup() {
        m_register.reset();
        m_aanmelding.reset();
        m_map.reset();
    }

    // Which errors count, and the entry each makes.
    void eersteWeigering_data() {
        QTest::addColumn<QString>("domein");
        QTest::addColumn<int>("code");
        // The kind travels as a plain int and is cast back in the test. An empty id marks an error
        // that must leave no entry.
        QTest::addColumn<int>("soort");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("fout");
        const QString db = Wolkfout::databankdomein();
        const int schrijven = int(Weigeringen::Soort::schrijven);
        const int lezen = int(Weigeringen::Soort::lezen);
        // Code 7 has a fixed text for each kind and leaves the server's message out; codes 9 and
        // 16 show that message, here "Reden.", after a colon. The id is the kind and the code
        // joined.
        QTest::newRow("schrijven zonder toegang")
            << db << 7 << schrijven << u"schrijven-7"_s << u"Niet bewaard"_s
            << u"De server weigerde de wijziging, en hier is ze teruggedraaid."_s;
        QTest::newRow("schrijven voorwaarde") << db << 9 << schrijven << u"schrijven-9"_s << u"Niet bewaard"_s
                                              << u"De server weigerde de wijziging: Reden."_s;
        QTest::newRow("lezen zonder toegang") << db << 7 << lezen << u"lezen-7"_s << u"Niet meer bijgewerkt"_s
                                              << u"De server laat dit niet meer lezen."_s + nagaan;
        QTest::newRow("lezen niet aangemeld")
            << db << 16 << lezen << u"lezen-16"_s << u"Niet meer bijgewerkt"_s
            << u"De server stopte met doorgeven: Reden."_s + nagaan;
        QTest::newRow("onbereikbaar telt niet")
            << db << 14 << schrijven << QString() << QString() << QString();
        QTest::newRow("termijn telt niet") << db << 4 << schrijven << QString() << QString() << QString();
        // Code and kind are those of the first row, so the domain alone keeps this one out.
        QTest::newRow("ander domein")
            << Wolkfout::opslagdomein() << 7 << schrijven << QString() << QString() << QString();
    }
    void eersteWeigering() {
        QFETCH(QString, domein);
        QFETCH(int, code);
        QFETCH(int, soort);
        QFETCH(QString, id);
        m_register->meld(Wolkfout(domein, code, u"Reden."_s), Weigeringen::Soort(soort));
        QVERIFY(m_register->fouten().isEmpty()); // recorded later, on the main thread
        verwerkGebeurtenissen(5);
        if (id.isEmpty()) {
            // Looked at again after the turns, since the check above would also pass for an entry
            // that was merely late.
            QVERIFY(m_register->fouten().isEmpty());
            return;
        }
        QCOMPARE(m_register->fouten().size(), 1);
        const Weigeringen::Fout fout = m_register->fouten().value(0);
        QCOMPARE(fout.id, id);
        QTEST(fout.titel, "titel");
        QTEST(fout.fout, "fout");
    }

    // Writes count up in place; reads never carry a count; dismissing starts the count again.
    void tellersEnVerwijderen() {
        // Kind and code together choose the entry: these six calls make three entries, with three
        // writes of code 7, two reads of code 7 and one write of code 9.
        m_register->noteer(7, u"x"_s, Weigeringen::Soort::schrijven);
        m_register->noteer(7, u"x"_s, Weigeringen::Soort::lezen);
        m_register->noteer(9, u"x"_s, Weigeringen::Soort::schrijven);
        m_register->noteer(7, u"x"_s, Weigeringen::Soort::schrijven);
        m_register->noteer(7, u"x"_s, Weigeringen::Soort::lezen);
        m_register->noteer(7, u"x"_s, Weigeringen::Soort::schrijven);
        // A repeat leaves its entry in the place where it first came, and a single write shows no
        // number.
        QCOMPARE(titels(), (QStringList{u"schrijven-7: Niet bewaard: 3 wijzigingen"_s,
                                        u"lezen-7: Niet meer bijgewerkt"_s, u"schrijven-9: Niet bewaard"_s}));
        m_register->verwijder(m_register->fouten().first());
        m_register->noteer(7, u"x"_s, Weigeringen::Soort::schrijven);
        // The dismissed entry lost its place too: the same refusal now comes last, and without the
        // old count of 3.
        QCOMPARE(titels(), (QStringList{u"lezen-7: Niet meer bijgewerkt"_s, u"schrijven-9: Niet bewaard"_s,
                                        u"schrijven-7: Niet bewaard"_s}));
    }

    // A write that failed before the server saw it: one entry that counts up, with what and why.
    void nietBewaardHier() {
        m_register->noteerNietBewaard(u"Activiteit \u2018Kerstconcert\u2019"_s,
                                      u"kon het document niet coderen"_s);
        QCOMPARE(titels(), QStringList{u"schrijven-hier: Niet bewaard"_s});
        QCOMPARE(
            m_register->fouten().first().fout,
            u"Activiteit \u2018Kerstconcert\u2019 kon niet bewaard worden: kon het document niet coderen"_s);
        // Another subject and another reason still land in the same entry, as its id holds
        // neither.
        m_register->noteerNietBewaard(u"Les"_s, u"reden"_s);
        QCOMPARE(titels(), QStringList{u"schrijven-hier: Niet bewaard: 2 wijzigingen"_s});
    }

    // A document is counted once; a dismissed set never returns, a new document brings the total back.
    void onleesbareDocumenten() {
        m_register->noteerOnleesbaar({u"a/1"_s});
        QCOMPARE(titels(), QStringList{u"onleesbaar: Eén gegeven niet te lezen"_s});
        m_register->noteerOnleesbaar({u"a/1"_s, u"a/2"_s});
        // a/2 was counted in the call before, so the total stays at 2.
        m_register->noteerOnleesbaar({u"a/2"_s});
        QCOMPARE(titels(), QStringList{u"onleesbaar: 2 gegevens niet te lezen"_s});
        m_register->verwijder(m_register->fouten().first());
        // The entry is gone but both documents are still known, so nothing new is to be told.
        m_register->noteerOnleesbaar({u"a/1"_s, u"a/2"_s});
        QVERIFY(m_register->fouten().isEmpty());
        m_register->noteerOnleesbaar({u"a/3"_s});
        // The dismissed a/1 and a/2 still count: 2 known and 1 new give 3.
        QCOMPARE(titels(), QStringList{u"onleesbaar: 3 gegevens niet te lezen"_s});
    }

    // Signing out empties the register at once; refusals without an account are dropped.
    void afmeldenWist() {
        m_register->noteer(7, u"x"_s, Weigeringen::Soort::schrijven);
        m_register->noteer(7, u"x"_s, Weigeringen::Soort::schrijven);
        m_aanmelding->meldAf();
        verwerkGebeurtenissen(5);
        QVERIFY(m_register->fouten().isEmpty());
        // Noted while signed out, so it must not turn up later either: the title at the end, after
        // signing in again, carries no count.
        m_register->noteer(7, u"x"_s, Weigeringen::Soort::schrijven);
        m_register->noteerOnleesbaar({u"a/1"_s});
        QVERIFY(m_register->fouten().isEmpty());
        wacht(m_aanmelding->meldAan(u"an@voorbeeld.be"_s, u"geheim123"_s));
        verwerkGebeurtenissen(5);
        m_register->noteer(7, u"x"_s, Weigeringen::Soort::schrijven);
        QCOMPARE(titels(), QStringList{u"schrijven-7: Niet bewaard"_s});
    }
};

QTEST_GUILESS_MAIN(WeigeringenTest)
#include "WeigeringenTest.moc"
