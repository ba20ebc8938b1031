/*
 * Tests debounced saving on a clock moved by hand, so that no rest period is waited out in real
 * time. The usual course is that a save action appending to a list goes into BewaarNaRust,
 * zetWaarde changes the value, and then verzet or an immediate trigger (bewaarNu, an event of a
 * followed object, a new key, destruction, shutdown) makes it save. The list then shows what was
 * saved, how often and in which order. Clock and list are declared before the object using them,
 * since its destructor can still save.
 */
#include "Bewaren/BewaarNaRust.h"
#include "Kern/Basis/NepWekker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Notes saved values in order, duplicates included, so a double save shows up in the size. The
// action from bewaar() holds a pointer to this object, which therefore has to stay in place and
// outlive every BewaarNaRust that got the action.
struct Opname {
    QStringList bewaard;
    std::function<void(const QString&)> bewaar() {
        return [this](const QString& w) { bewaard << w; };
    }
};

} // namespace

class BewaarNaRustTest : public QObject {
    Q_OBJECT

private slots:
    void eersteWaardeWordtNooitBewaard() {
        NepWekker wekker;
        Opname opname;
        {
            // The inner scope makes the destructor run before the check, so three occasions to
            // save are covered: time passing, bewaarNu and destruction.
            BewaarNaRust<QString> rust(u"begin"_s, opname.bewaar(), 0, 1.0, wekker);
            wekker.verzet(5s);
            rust.bewaarNu();
        }
        QVERIFY(opname.bewaard.isEmpty());
    }

    void typenBewaartEenSecondeNaDeLaatsteWijziging() {
        NepWekker wekker;
        Opname opname;
        BewaarNaRust<QString> rust(u""_s, opname.bewaar(), 0, 1.0, wekker);
        QString tekst;
        // Each edit restarts the rest period. The last one falls at 9.5 s and the loop ends at 10
        // s, so 500 ms have passed; 499 ms more makes 999, still too early, and the final 1 ms
        // completes the second.
        for (int i = 0; i < 20; ++i) { // one character every half second for ten seconds
            tekst += u'a';
            rust.zetWaarde(tekst);
            wekker.verzet(500ms);
        }
        QVERIFY(opname.bewaard.isEmpty());
        wekker.verzet(499ms);
        QVERIFY(opname.bewaard.isEmpty());
        wekker.verzet(1ms);
        QCOMPARE(opname.bewaard, QStringList{tekst});
        wekker.verzet(10s);
        QCOMPARE(opname.bewaard.size(), 1);
    }

    // A shutdown saves what every editor still holds, also when a save ends another editor; an editor
    // with nothing pending writes nothing.
    void allesBewarenBijHetAfsluiten() {
        NepWekker wekker;
        Opname opname;
        // Declared ahead of the first editor because that one's save action captures it by
        // reference; it is filled later, and as a local it also outlives that action.
        std::unique_ptr<BewaarNaRust<QString>> tweede;
        BewaarNaRust<QString> eerste(
            u""_s,
            [&](const QString& w) {
                opname.bewaard << w;
                // Destroys the second editor while bewaarAlles is still running. Its destructor
                // saves the pending text, which is why that text follows "eerste" in the list;
                // bewaarAlles must cope with an editor vanishing halfway.
                tweede.reset();
            },
            0, 1.0, wekker);
        BewaarNaRust<QString> onaangeroerd(u"rust"_s, opname.bewaar(), 0, 1.0, wekker);
        // Asked after the first, which ends it.
        tweede = std::make_unique<BewaarNaRust<QString>>(u""_s, opname.bewaar(), 0, 1.0, wekker);
        tweede->zetWaarde(u"verdwijnt met het eerste"_s);
        eerste.zetWaarde(u"eerste"_s);
        Rustwachter::bewaarAlles();
        QCOMPARE(opname.bewaard, (QStringList{u"eerste"_s, u"verdwijnt met het eerste"_s}));
        QVERIFY(!tweede);
        // Passing the rest period shows that no wake-up left from before the shutdown saves a
        // second time.
        wekker.verzet(5s);
        QCOMPARE(opname.bewaard.size(), 2);
    }

    void terugNaarHetBewaardeBewaartNiets() {
        NepWekker wekker;
        Opname opname;
        BewaarNaRust<QString> rust(u"a"_s, opname.bewaar(), 0, 1.0, wekker);
        rust.zetWaarde(u"ab"_s);
        wekker.verzet(400ms);
        // Returning to the saved value drops the pending save at once, before the clock moves
        // again.
        rust.zetWaarde(u"a"_s);
        QVERIFY(!rust.wachtend());
        wekker.verzet(5s);
        QVERIFY(opname.bewaard.isEmpty());

        // Saved once, then the same value again: never a second save.
        rust.zetWaarde(u"b"_s);
        wekker.verzet(1s);
        // The comparison is now with "b", the value saved last, and no longer with the initial
        // "a"; going by way of "c" leaves nothing for bewaarNu to write.
        rust.zetWaarde(u"c"_s);
        rust.zetWaarde(u"b"_s);
        rust.bewaarNu();
        wekker.verzet(5s);
        QCOMPARE(opname.bewaard, QStringList{u"b"_s});
    }

    void vensterEnEinde_data() {
        QTest::addColumn<int>("soort");
        QTest::newRow("venster niet meer actief") << int(QEvent::WindowDeactivate);
        QTest::newRow("editor verborgen") << int(QEvent::Hide);
        QTest::newRow("venster gesloten") << int(QEvent::Close);
    }
    void vensterEnEinde() {
        QFETCH(int, soort);
        NepWekker wekker;
        Opname opname;
        QObject venster;
        BewaarNaRust<QString> rust(u"a"_s, opname.bewaar(), 0, 1.0, wekker);
        rust.volg(&venster);
        rust.zetWaarde(u"ab"_s);
        // A bare QEvent, also for Close, so the handling side can go by the type alone. sendEvent
        // delivers it before returning, hence the check without moving the clock.
        QEvent gebeurtenis{QEvent::Type(soort)};
        QCoreApplication::sendEvent(&venster, &gebeurtenis);
        QCOMPARE(opname.bewaard, QStringList{u"ab"_s});
        // The waiting wake-up finds nothing left to save.
        wekker.verzet(2s);
        QCOMPARE(opname.bewaard.size(), 1);

        // Becoming active again does nothing.
        QEvent actief(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&venster, &actief);
        QCOMPARE(opname.bewaard.size(), 1);
    }

    void opruimenBewaartWatNogWacht() {
        NepWekker wekker;
        Opname opname;
        {
            BewaarNaRust<QString> rust(u"a"_s, opname.bewaar(), 0, 1.0, wekker);
            rust.zetWaarde(u"abc"_s);
        }
        QCOMPARE(opname.bewaard, QStringList{u"abc"_s});
        // The destructor also has to withdraw its wake-up: the clock lives on and would otherwise
        // call into a destroyed object.
        QCOMPARE(wekker.wachtend(), 0);
    }

    void afsluitenBewaartWatNogWacht() {
        NepWekker wekker;
        Opname opname;
        BewaarNaRust<QString> rust(u"a"_s, opname.bewaar(), 0, 1.0, wekker);
        rust.zetWaarde(u"ab"_s);
        // The signal is private to QCoreApplication, so it is raised by name. On the same thread
        // this runs the connected slots directly, and the application does not actually quit, so
        // later tests still run.
        QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit");
        QCOMPARE(opname.bewaard, QStringList{u"ab"_s});
    }

    void nieuweSleutel() {
        NepWekker wekker;
        Opname opname;
        BewaarNaRust<QString> rust(u"les 1"_s, opname.bewaar(), u"A"_s, 1.0, wekker);
        rust.zetWaarde(u"les 1 bewerkt"_s);

        // Another record: the old record's pending edit is saved, the new value is not.
        rust.zetSleutel(u"B"_s, u"les 2"_s);
        QCOMPARE(opname.bewaard, QStringList{u"les 1 bewerkt"_s});
        // Longer than the rest period: the value passed along with the key counts as already
        // saved, not as an edit.
        wekker.verzet(5s);
        QCOMPARE(opname.bewaard.size(), 1);

        // The first edit of the new record is saved.
        rust.zetWaarde(u"les 2 bewerkt"_s);
        wekker.verzet(1s);
        QCOMPARE(opname.bewaard, (QStringList{u"les 1 bewerkt"_s, u"les 2 bewerkt"_s}));
    }

    // A new record with its own save action: the old record's pending edit goes through the old
    // action, the new record's edits through the new one.
    void nieuweSleutelMetEigenBewaaractie() {
        NepWekker wekker;
        Opname eerste;
        Opname tweede;
        BewaarNaRust<QString> rust(u"les 1"_s, eerste.bewaar(), u"A"_s, 1.0, wekker);
        rust.zetWaarde(u"les 1 bewerkt"_s);

        // The order inside this call matters: the pending edit has to be saved before the action
        // is replaced, or the text of lesson 1 would end up with the second record.
        rust.zetSleutel(u"B"_s, u"les 2"_s, tweede.bewaar());
        QCOMPARE(eerste.bewaard, QStringList{u"les 1 bewerkt"_s});
        QVERIFY(tweede.bewaard.isEmpty());

        rust.zetWaarde(u"les 2 bewerkt"_s);
        wekker.verzet(1s);
        QCOMPARE(eerste.bewaard, QStringList{u"les 1 bewerkt"_s});
        QCOMPARE(tweede.bewaard, QStringList{u"les 2 bewerkt"_s});
    }

    void bewaarstand() {
        Bewaarstand<int> stand;
        QVERIFY(stand.leeg());
        // While nothing is remembered no value counts as different, so a caller that needs to tell
        // "empty" from "equal" has to ask leeg().
        QVERIFY(!stand.verschiltVan(3));
        stand.onthoud(3);
        QVERIFY(!stand.verschiltVan(3));
        QVERIFY(stand.verschiltVan(4));
        stand.vergeet();
        QVERIFY(stand.leeg());
    }
};

// Provides a QCoreApplication without a GUI, which the tests of sent events and aboutToQuit need.
QTEST_GUILESS_MAIN(BewaarNaRustTest)
#include "BewaarNaRustTest.moc"
