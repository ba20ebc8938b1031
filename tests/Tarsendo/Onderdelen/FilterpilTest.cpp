/*
 * Holds filter pills to their text, their active state and the signals they send. A table of cases
 * first checks the static rules, then a live pill is driven through its list and its release
 * cross. After that an academy filter, which shows such a pill, is fed by hand and then by a store
 * whose changes reach it with no further call from the test. A selection is a QVariant weighed
 * against a default; a value without a matching choice shows as a dash, both here and in the
 * picker row checked last.
 */
#include "Tarsendo/Onderdelen/Filterpil.h"
#include "Tarsendo/Onderdelen/Academiefilter.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Keuzepil.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"

#include "Kern/Opstelling.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Value 0 is an ordinary choice with its own name, so a pill at default 0 reads "Alle graden" and
// not the bare "Alle".
const QList<Keuze> graden{{u"Alle graden"_s, 0}, {u"Graad 1"_s, 1}, {u"Graad 2"_s, 2}};
}

class FilterpilTest : public QObject {
    Q_OBJECT

private slots:
    void tekst_data() {
        QTest::addColumn<QVariant>("selectie");
        QTest::addColumn<QVariant>("standaard");
        QTest::addColumn<bool>("vast");
        QTest::addColumn<bool>("leeg");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("actief");
        // Selection and default are both 0, so the label stays in front of the chosen name and the
        // pill is not active.
        QTest::newRow("niet gezet") << QVariant(0) << QVariant(0) << false << false << u"Graad: Alle graden"_s
                                    << false;
        // 9 names no choice, but because it is also the default the pill falls back to "Alle" and
        // not to the dash.
        QTest::newRow("standaard zonder keuze")
            << QVariant(9) << QVariant(9) << false << false << u"Graad: Alle"_s << false;
        // 2 differs from the default 0: the name stands alone, without the label, and the pill is
        // active.
        QTest::newRow("gezet") << QVariant(2) << QVariant(0) << false << false << u"Graad 2"_s << true;
        QTest::newRow("onbekende waarde")
            << QVariant(7) << QVariant(0) << false << false << u"\u2014"_s << true;
        // A fixed pill keeps its label and is not active, even though 2 differs from the default
        // 0.
        QTest::newRow("vast") << QVariant(2) << QVariant(0) << true << false << u"Graad: Graad 2"_s << false;
        QTest::newRow("vast, onbekend")
            << QVariant(7) << QVariant(0) << true << false << u"Graad: \u2014"_s << false;
        QTest::newRow("geen keuzes") << QVariant(0) << QVariant(0) << false << true << u"Graad: Alle"_s
                                     << false;
        // With no choices at all, a value that differs from the default still counts as active and
        // reads as a dash.
        QTest::newRow("geen keuzes, gezet")
            << QVariant(1) << QVariant(0) << false << true << u"\u2014"_s << true;
    }
    void tekst() {
        QFETCH(QVariant, selectie);
        QFETCH(QVariant, standaard);
        QFETCH(bool, vast);
        QFETCH(bool, leeg);
        QFETCH(QString, tekst);
        QFETCH(bool, actief);
        const QList<Keuze> keuzes = leeg ? QList<Keuze>{} : graden;
        QCOMPARE(Filterpil::tekst(u"Graad"_s, selectie, standaard, keuzes, vast), tekst);
        QCOMPARE(Filterpil::actief(selectie, standaard, vast), actief);
    }

    void kiezenEnLoslaten() {
        Filterpil pil(u"Graad"_s, 0, 0, graden);
        QSignalSpy gekozen(&pil, &Filterpil::selectieGekozen);
        pil.open();
        QVERIFY(pil.isOpen());
        // Index 2 is the third choice, value 2, so the list must offer its actions in the order of
        // the choices, with no header entry before them.
        pil.lijst()->actions().at(2)->trigger();
        QVERIFY(!pil.isOpen());
        QCOMPARE(pil.selectie(), QVariant(2));
        QVERIFY(pil.actief());
        QCOMPARE(pil.tekst(), u"Graad 2"_s);

        // The release cross puts the default back without opening the list.
        pil.laatLos();
        QVERIFY(!pil.isOpen());
        QCOMPARE(pil.selectie(), QVariant(0));
        // One signal for the choice and one for the release; the last one carries the default 0.
        QCOMPARE(gekozen.count(), 2);
        QCOMPARE(gekozen.last().first(), QVariant(0));
    }

    void academiefilter() {
        const Academieschets noord{u"N"_s, u"Noord"_s, {}};
        const Academieschets zuid{u"Z"_s, u"Noord"_s, {}}; // the same name: both offered
        Academiefilter filter({noord}, u"Z"_s);
        QVERIFY(!filter.getoond());
        QCOMPARE(Academiefilter::geldend(u"Z"_s, 1), std::nullopt);
        // With a single academy the wanted "Z" is not in force, but it is kept: once the second
        // academy arrives below, the same id counts again without being set anew.
        QCOMPARE(filter.geldend(), std::nullopt);

        filter.zetAcademies({noord, zuid});
        QVERIFY(filter.getoond());
        QCOMPARE(filter.geldend(), u"Z"_s);
        // An invalid QVariant stands for no filter. The two equal names are told apart by id
        // alone, so merging choices by name would fail here.
        const QList<Keuze> verwacht{{u"Alle"_s, QVariant()}, {u"Noord"_s, u"N"_s}, {u"Noord"_s, u"Z"_s}};
        QCOMPARE(filter.pil()->keuzes(), verwacht);
        QCOMPARE(filter.pil()->tekst(), u"Noord"_s);

        // An academy that no longer exists shows as set with "—"; releasing brings back "Alle".
        filter.zetAcademieId(u"WEG"_s);
        QCOMPARE(filter.pil()->tekst(), u"\u2014"_s);
        // Created after the id was changed, so the count of 1 below covers the release only.
        QSignalSpy gekozen(&filter, &Academiefilter::academieGekozen);
        filter.pil()->laatLos();
        QCOMPARE(filter.academieId(), std::nullopt);
        QCOMPARE(filter.pil()->tekst(), u"Academie: Alle"_s);
        QCOMPARE(gekozen.count(), 1);
    }

    // Fed by the store: it appears with the second academy, follows renames and the store's order,
    // and disappears again without forgetting the screen's choice.
    void academiefilterVolgtDeAdministratie() {
        // Locals are destroyed in reverse order, so the filter, which holds on to the store, goes
        // before the object that handed the store out.
        Opstelling o;
        Administratie& store = o.maak();
        store.zetAcademies({academie(u"N"_s, u"Noord"_s)});
        Academiefilter filter(&store, u"Z"_s);
        QVERIFY(!filter.getoond());
        // "Zuid" before "Noord" is not alphabetical, so the expected list below fails if the
        // filter sorts by name.
        store.zetAcademies({academie(u"Z"_s, u"Zuid"_s), academie(u"N"_s, u"Noord"_s)});
        QVERIFY(filter.getoond());
        const QList<Keuze> verwacht{{u"Alle"_s, QVariant()}, {u"Zuid"_s, u"Z"_s}, {u"Noord"_s, u"N"_s}};
        QCOMPARE(filter.pil()->keuzes(), verwacht);
        QCOMPARE(filter.pil()->tekst(), u"Zuid"_s);
        store.zetAcademies({academie(u"Z"_s, u"Zuid-West"_s), academie(u"N"_s, u"Noord"_s)});
        QCOMPARE(filter.pil()->tekst(), u"Zuid-West"_s);
        store.zetAcademies({academie(u"N"_s, u"Noord"_s)});
        QVERIFY(!filter.getoond());
        QCOMPARE(filter.academieId(), u"Z"_s);
    }

    void kiesveldToontDeEersteNaamOfEenStreep() {
        // Both choices have the value 2; the first in the list gives the name. Value 5 further on
        // matches neither.
        Kiesveld rij(u"Weekdag"_s, {{u"Dinsdag"_s, 2}, {u"Ook dinsdag"_s, 2}}, 2);
        QCOMPARE(rij.knop()->text(), u"Dinsdag"_s);
        rij.zetSelectie(5);
        QCOMPARE(rij.knop()->text(), u"\u2014"_s);
        QCOMPARE(rij.knop()->toolTip(), u"\u2014"_s);
        Kiesveld leeg(u"Weekdag"_s, {}, 1);
        QCOMPARE(leeg.knop()->text(), u"\u2014"_s);
    }
};

// Provides a main with a QApplication, which widgets need. The moc include must follow because the
// Q_OBJECT class is defined in this source file itself.
QTEST_MAIN(FilterpilTest)
#include "FilterpilTest.moc"
