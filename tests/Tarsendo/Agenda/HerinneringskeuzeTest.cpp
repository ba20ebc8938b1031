// The reminder picker of an activity card, offscreen: the day "Herinner me" takes, the date row that
// comes and goes with the reminder and offers no day after the activity's, and an activity gone.
#include "Gebeurtenissen.h"
#include "Kern/Opstelling.h"

#include "Tarsendo/Agenda/Herinneringskeuze.h"
#include "Tarsendo/Onderdelen/Datumveld.h"

#include <QCheckBox>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Wednesday 15 October 2025 at noon.
struct Vaste {
    Opstelling o;
    Administratie* a = nullptr;

    explicit Vaste(const QDateTime& datum) {
        a = &o.maak();
        a->zetSchooljaar(Schooljaar{2025});
        Activiteit x;
        x.id = u"X1"_s;
        x.titel = u"Slotconcert"_s;
        x.soort = Activiteit::Soort::toonmoment;
        x.datum = datum;
        x.schooljaar = Activiteit::schooljaarVan(datum);
        x.herinneringWeg = true;
        a->zetActiviteiten({x});
    }
    const Activiteit& x() const { return a->activiteiten().first(); }
};

} // namespace

class HerinneringskeuzeTest : public QObject {
    Q_OBJECT

private slots:
    void aanvinken_data() {
        QTest::addColumn<QDateTime>("datum");
        QTest::addColumn<QDateTime>("herinnering");

        QTest::newRow("overmorgen: vandaag")
            << dagInBrussel(2025, 10, 17, 19) << dagInBrussel(2025, 10, 15, 0);
        QTest::newRow("over drie weken: een week ervoor")
            << dagInBrussel(2025, 11, 5, 19) << dagInBrussel(2025, 10, 29, 0);
        QTest::newRow("voorbij: de dag zelf")
            << dagInBrussel(2025, 10, 1, 19) << dagInBrussel(2025, 10, 1, 0);
    }

    void aanvinken() {
        QFETCH(QDateTime, datum);
        Vaste v(datum);
        Herinneringskeuze k(*v.a, u"X1"_s);
        k.show();
        QVERIFY(!k.vinkje()->isChecked());
        QVERIFY(!k.vanafrij()->isVisible());

        k.vinkje()->click();
        verwerkGebeurtenissen();
        QTEST(*v.x().herinnerOp, "herinnering");
        QVERIFY(!v.x().herinneringWeg); // a dismissed reminder comes back
        QVERIFY(k.vinkje()->isChecked());
        QVERIFY(k.vanafrij()->isVisible());
        QCOMPARE(k.vanaf()->waarde(), *v.x().herinnerOp);
        // No day after the activity's own.
        QCOMPARE(k.vanaf()->grens(), std::optional(Datumveld::bovengrens(dagInBrussel(
                                         datum.date().year(), datum.date().month(), datum.date().day(), 0))));

        k.vinkje()->click();
        verwerkGebeurtenissen();
        QVERIFY(!v.x().herinnerOp);
        QVERIFY(!k.vanafrij()->isVisible());
    }

    // A day picked in the field is stored; the store keeps it no later than the activity's day.
    void dagKiezen() {
        Vaste v(dagInBrussel(2025, 11, 5, 19));
        Herinneringskeuze k(*v.a, u"X1"_s);
        k.show();
        k.vinkje()->click();
        emit k.vanaf()->waardeGewijzigd(dagInBrussel(2025, 11, 2, 0));
        verwerkGebeurtenissen();
        QCOMPARE(*v.x().herinnerOp, dagInBrussel(2025, 11, 2, 0));
        QCOMPARE(k.vanaf()->waarde(), dagInBrussel(2025, 11, 2, 0));
    }

    void verdwenenActiviteit() {
        Vaste v(dagInBrussel(2025, 11, 5, 19));
        Herinneringskeuze k(*v.a, u"X1"_s);
        k.show();
        const QStringList voor = v.o.schrijfacties();
        v.a->zetActiviteiten({});
        verwerkGebeurtenissen();
        QVERIFY(!k.vinkje()->isVisible());
        k.vinkje()->click();
        QCOMPARE(v.o.schrijfacties(), voor);
    }
};

QTEST_MAIN(HerinneringskeuzeTest)
#include "HerinneringskeuzeTest.moc"
