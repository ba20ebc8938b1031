/*
 * Exercises the workspace that an application's windows share: it hands out one store per teacher,
 * counts the screens on the active store, passes on requests for year plans and help, and decides
 * the size and source of the next window. The window tests depend on which widget is really
 * active, so they show widgets and wait for the event loop before asking anything. Preferences
 * live in the fixture and outlast a single test, so a test that stores a window size there also
 * removes it.
 */
#include "Tarsendo/Venster/Werkplek.h"
#include "Kern/Opstelling.h"
#include "Tarsendo/Venster/Vensterplaatser.h"

#include <QApplication>
#include <QCborArray>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Leerkracht leerkracht(const QString& id) {
    Leerkracht l;
    l.id = id;
    l.email = id + u"@school.be"_s;
    return l;
}

// Shows `venster` at `maat` in front; false when it does not become the active window.
bool toonVooraan(QWidget& venster, QSize maat) {
    venster.resize(maat);
    venster.show();
    venster.activateWindow();
    // Activation is asynchronous: the wait runs the event loop until the window system reports it
    // or the time runs out.
    return QTest::qWaitForWindowActive(&venster);
}

} // namespace

class WerkplekTest : public QObject {
    Q_OBJECT

    Geheugenvoorkeuren voorkeuren;
    Doelenbron doelen;
    VasteKlok klok{dagInBrussel(2025, 10, 15)};
    // Rises with each store a factory builds, so a shared store shows up as a count that stays
    // put.
    int gemaakt = 0;

    // Returns a factory and builds nothing yet; maker(id)() builds at once. The lambda copies the
    // id but reaches the fixture through this, so it must not outlive the test object.
    Werkplek::Maker maker(const QString& id) {
        return [this, id] {
            ++gemaakt;
            return std::make_shared<Administratie>(
                std::make_shared<Nepbewaarplaats>(std::make_shared<Nepgegevens>()), leerkracht(id),
                std::make_shared<GeenBestandsopslag>(), &doelen, klok, voorkeuren);
        };
    }

private slots:
    // Qt Test calls this before each test function and each data row. The fixture is one object
    // for the whole run, so without the reset the counts of earlier tests would carry over.
    void init() { gemaakt = 0; }

    void eenLeerkrachtDeeltEenAdministratieZolangZeLeeft() {
        Werkplek werkplek(voorkeuren);
        auto eerste = werkplek.administratieVoor(leerkracht(u"a"_s), maker(u"a"_s));
        auto tweede = werkplek.administratieVoor(leerkracht(u"a"_s), maker(u"a"_s));
        QCOMPARE(tweede, eerste);
        QCOMPARE(gemaakt, 1);

        auto ander = werkplek.administratieVoor(leerkracht(u"b"_s), maker(u"b"_s));
        QVERIFY(ander != eerste);
        QCOMPARE(gemaakt, 2);

        // The workspace does not keep a store alive: once it is freed, a new one is built.
        eerste.reset();
        // eerste and tweede own the same store, so letting go of one alone would not free it.
        tweede.reset();
        ander.reset();
        auto nieuw = werkplek.administratieVoor(leerkracht(u"b"_s), maker(u"b"_s));
        QVERIFY(nieuw);
        // Teacher b was already built once, so 3 instead of 2 shows that the factory ran again for
        // a known id.
        QCOMPARE(gemaakt, 3);
    }

    void schermenTellenDeActieveAdministratie() {
        Werkplek werkplek(voorkeuren);
        auto a = maker(u"a"_s)();
        auto b = maker(u"b"_s)();
        QSignalSpy actief(&werkplek, &Werkplek::actiefGewijzigd);

        werkplek.schermVerschenen(a);
        werkplek.schermVerschenen(a);
        werkplek.openJaarplan(a, inschrijving(u"i1"_s, u"l1"_s));
        werkplek.sjablonen.insert(u"s1"_s, a);
        QCOMPARE(werkplek.schermen(), 2);
        werkplek.schermVerdwenen(a.get());
        QCOMPARE(werkplek.actief(), a);
        // Two appearances less one disappearance leave one screen, so a stays active and its year
        // plan request survives.
        QCOMPARE(werkplek.schermen(), 1);
        QVERIFY(werkplek.jaarplanvraag(u"i1"_s));

        // Another teacher's screen takes over; the old store's requests go, its screens count no more.
        werkplek.schermVerschenen(b);
        QCOMPARE(werkplek.actief(), b);
        QCOMPARE(werkplek.schermen(), 1);
        QCOMPARE(werkplek.jaarplanvraag(u"i1"_s), std::nullopt);
        QVERIFY(werkplek.sjablonen.isEmpty());
        // This goodbye comes late, after b took over. It names a store that is no longer active,
        // so it must not lower b's count to 0.
        werkplek.schermVerdwenen(a.get());
        QCOMPARE(werkplek.schermen(), 1);

        werkplek.schermVerdwenen(b.get());
        QCOMPARE(werkplek.actief(), nullptr);
        QCOMPARE(werkplek.schermen(), 0);
        // Three changes: none to a, a to b, b to none. The second appearance of a, and each
        // disappearance that left a screen or came late, emit nothing.
        QCOMPARE(actief.count(), 3);
    }

    void eenGroepsjaarplanStaatOnderHetUur() {
        Werkplek werkplek(voorkeuren);
        auto a = maker(u"a"_s)();
        QStringList geopend;
        werkplek.zetJaarplanopener([&geopend](const QString& id) { geopend.append(id); });
        Lesuur uur;
        uur.id = u"u1"_s;
        uur.vak = u"Samenspel"_s;
        uur.jaarplan.notitie = u"Kerstconcert"_s;

        // The request is filed under the hour's own id. Its enrolment is made up from the hour:
        // same id, subject as instrument, the hour's year plan and no pupil.
        werkplek.openGroepsjaarplan(a, uur);
        // The year plan opener has run by the time the call returns, unlike the window opener,
        // which waits for the event loop.
        QCOMPARE(geopend, QStringList{u"u1"_s});
        const std::optional<Werkplek::Jaarplanvraag> vraag = werkplek.jaarplanvraag(u"u1"_s);
        QVERIFY(vraag && vraag->groep);
        QCOMPARE(vraag->groep->id, u"u1"_s);
        QCOMPARE(vraag->inschrijving.id, u"u1"_s);
        QVERIFY(vraag->inschrijving.leerlingId.isEmpty());
        QCOMPARE(vraag->inschrijving.instrument, u"Samenspel"_s);
        QCOMPARE(vraag->inschrijving.jaarplan.notitie, u"Kerstconcert"_s);
    }

    void maatVanHetVolgendeVenster_data() {
        QTest::addColumn<QSize>("bron");
        QTest::addColumn<bool>("tabblad");
        QTest::addColumn<QSize>("verwacht");
        QTest::newRow("tabblad") << QSize(1000, 700) << true << QSize(1000, 700);
        // A separate window takes 95 % of its source: 1000 becomes 950 and 700 becomes 665. A tab,
        // in the row above, takes the full size.
        QTest::newRow("venster") << QSize(1000, 700) << false << QSize(950, 665);
        // 1001 gives 950.95 and 701 gives 665.95; both round up, where cutting off the fraction
        // would give 950 and 665.
        QTest::newRow("afronding") << QSize(1001, 701) << false << QSize(951, 666);
    }
    void maatVanHetVolgendeVenster() {
        QFETCH(QSize, bron);
        QFETCH(bool, tabblad);
        QFETCH(QSize, verwacht);
        Werkplek werkplek(voorkeuren);
        QList<Vensterstart> geopend;
        werkplek.zetVensteropener([&](const Vensterstart& s) { geopend << s; });
        QWidget venster;
        QVERIFY(toonVooraan(venster, bron));

        const auto start = Vensterstart::maak(Zijbalkkeuze::vandaag, false, tabblad);
        werkplek.openVenster(start);
        // The size is settled during the call itself, before the opener runs, so the new window
        // can already read it.
        QCOMPARE(werkplek.volgendeMaat(), verwacht);
        // The window opens on the next turn, and finds where it was asked from.
        QVERIFY(geopend.isEmpty());
        QTRY_COMPARE(geopend, QList<Vensterstart>{start});
        // Taking the source also removes it, so the second call with the same id finds nothing.
        const auto gevonden = werkplek.neemBron(start.id);
        QVERIFY(gevonden);
        QCOMPARE(gevonden->data(), &venster);
        QCOMPARE(werkplek.neemBron(start.id), std::nullopt);
    }

    void onthoudenMaatGaatVoorEenNieuwVenster() {
        Werkplek werkplek(voorkeuren);
        const auto start = Vensterstart::maak(Zijbalkkeuze::berichten, true, false);
        // Without the stored size the 1000 by 700 source would give 950 by 665. The stored 1100 by
        // 701 comes back unscaled.
        Vensterplaatser::bewaarMaat(voorkeuren, start, 1100, 701);
        QWidget venster;
        QVERIFY(toonVooraan(venster, QSize(1000, 700)));
        werkplek.openVenster(start);
        QCOMPARE(werkplek.volgendeMaat(), QSize(1100, 701));
        // A tab still takes its source window's size.
        werkplek.openVenster(Vensterstart::maak(Zijbalkkeuze::berichten, false, true));
        QCOMPARE(werkplek.volgendeMaat(), QSize(1000, 700));
        // The preferences outlive this test; a size left behind would decide the outcome of a
        // later one that uses the same key.
        voorkeuren.verwijder(start.kadersleutel());
    }

    // Only two numbers make a remembered size; anything else falls back to 95 % of the source window.
    void onleesbareMaatTeltNiet_data() {
        QTest::addColumn<QCborValue>("bewaard");
        QTest::addColumn<QSize>("verwacht");
        // One number is a double and the other an integer; both kinds count.
        QTest::newRow("twee getallen") << QCborValue(QCborArray{1100.0, 701}) << QSize(1100, 701);
        QTest::newRow("drie getallen") << QCborValue(QCborArray{1100, 701, 5}) << QSize(950, 665);
        QTest::newRow("een getal") << QCborValue(QCborArray{1100}) << QSize(950, 665);
        QTest::newRow("tekst") << QCborValue(QCborArray{1100, u"701"_s}) << QSize(950, 665);
        QTest::newRow("geen lijst") << QCborValue(1100) << QSize(950, 665);
        // From a damaged file: nothing that no int holds, and no window far larger than the screens.
        QTest::newRow("1e300") << QCborValue(QCborArray{1e300, 701}) << QSize(950, 665);
        QTest::newRow("-1e300") << QCborValue(QCborArray{1100, -1e300}) << QSize(950, 665);
        // Every ordered comparison with NaN is false, so a check that only rejects what is too
        // small or too large would let it through.
        QTest::newRow("NaN") << QCborValue(QCborArray{qQNaN(), 701}) << QSize(950, 665);
        QTest::newRow("oneindig") << QCborValue(QCborArray{1100, qInf()}) << QSize(950, 665);
        // A million fits in an int, so this row is refused for its size alone.
        QTest::newRow("een miljoen") << QCborValue(QCborArray{1e6, 1e6}) << QSize(950, 665);
        QTest::newRow("nul") << QCborValue(QCborArray{0, 701}) << QSize(950, 665);
        QTest::newRow("negatief") << QCborValue(QCborArray{-1100, -701}) << QSize(950, 665);
        // Measured on the screen the test runs on, so the last row lies a little beyond it on any
        // machine and must still be accepted as stored.
        const QSize scherm = QGuiApplication::primaryScreen()->availableGeometry().size();
        QTest::newRow("groter dan het scherm")
            << QCborValue(QCborArray{scherm.width() + 300, scherm.height() + 200})
            << scherm + QSize(300, 200);
    }
    void onleesbareMaatTeltNiet() {
        QFETCH(QCborValue, bewaard);
        QFETCH(QSize, verwacht);
        Werkplek werkplek(voorkeuren);
        const auto start = Vensterstart::maak(Zijbalkkeuze::weekrooster, true, false);
        // Written directly under the frame key, since bewaarMaat takes two numbers and could not
        // produce the malformed shapes.
        voorkeuren.zet(start.kadersleutel(), bewaard);
        QWidget venster;
        QVERIFY(toonVooraan(venster, QSize(1000, 700)));
        werkplek.openVenster(start);
        QCOMPARE(werkplek.volgendeMaat(), verwacht);
        voorkeuren.verwijder(start.kadersleutel());
    }

    // With no window in front, the shown window that was in front last is the source.
    void zonderActiefVensterHetLaatstVoorsteVenster() {
        Werkplek werkplek(voorkeuren);
        QWidget eerste;
        QVERIFY(toonVooraan(eerste, QSize(1000, 700)));
        {
            // Ends with its scope, so the window that was in front last no longer exists when the
            // source is asked for again.
            QWidget tweede;
            QVERIFY(toonVooraan(tweede, QSize(800, 600)));
            QCOMPARE(werkplek.bronvenster(), &tweede);
        }
        // The window system may activate eerste by itself once tweede is gone. Clearing the active
        // window makes sure the answer below comes from the remembered order.
        QApplication::setActiveWindow(nullptr);
        QTRY_COMPARE(QApplication::activeWindow(), nullptr);
        QCOMPARE(werkplek.bronvenster(), &eerste);
        werkplek.openVenster(Vensterstart::maak(Zijbalkkeuze::vandaag, false, true));
        QCOMPARE(werkplek.volgendeMaat(), QSize(1000, 700));
        eerste.hide();
        // The widget still exists, but a hidden window does not count as a source.
        QCOMPARE(werkplek.bronvenster(), nullptr);
    }

    void zonderBronvensterBlijftDeMaatEnOpentHetToch() {
        Werkplek werkplek(voorkeuren);
        int geopend = 0;
        werkplek.zetVensteropener([&](const Vensterstart&) { ++geopend; });
        QSignalSpy maat(&werkplek, &Werkplek::volgendeMaatGewijzigd);
        werkplek.openVenster(Vensterstart::maak(Zijbalkkeuze::vandaag, false, false));
        QCOMPARE(werkplek.volgendeMaat(), Werkplek::beginmaat);
        QTRY_COMPARE(geopend, 1);
        // The size stayed at beginmaat, so no change is announced, although the window did open.
        QCOMPARE(maat.count(), 0);
    }

    void hulpbestemmingAlleenVoorEenLevendVenster() {
        Werkplek werkplek(voorkeuren);
        QList<Hulpbestemming> geopend;
        // Held by pointer so that the test can destroy the window halfway.
        auto venster = std::make_unique<QWidget>();
        QWidget ander;
        QVERIFY(toonVooraan(*venster, QSize(400, 300)));
        // The handler is tied to the window in front at this moment, so venster has to be active
        // before the call.
        werkplek.toonHulp([&](const Hulpbestemming& b) { geopend.append(b); });
        QCOMPARE(werkplek.hulpbron(), venster.get());
        // With another window in front, the next request has to find the handler's window and
        // bring it forward as well.
        QVERIFY(toonVooraan(ander, QSize(400, 300)));

        const Hulpbestemming doel{Hulpbestemming::Soort::bibliotheek};
        werkplek.toonHulpbestemming(doel);
        QVERIFY(QTest::qWaitForWindowActive(venster.get())); // the asking window comes forward
        QCOMPARE(geopend, QList<Hulpbestemming>{doel});

        venster.reset(); // the window closes: its handler goes with it
        QVERIFY(!werkplek.hulpdoel());
        werkplek.toonHulpbestemming(doel);
        // Still 1: the second request had no window left to go to and the old handler was not
        // called.
        QCOMPARE(geopend.size(), 1);
    }
};

QTEST_MAIN(WerkplekTest)
#include "WerkplekTest.moc"
