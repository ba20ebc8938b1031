// The school-year page on screen: the years counted when it shows, trash only on past years with its
// question, the change-of-year button handing the page to its opener and counting again afterwards,
// and the searched card outlined.
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Instellingen/Instellingsanker.h"
#include "Tarsendo/Instellingen/Schooljaarinstellingen.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kaartsectie.h"
#include "Tarsendo/Onderdelen/Kerncijfer.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The page borrows the store and the clock, and its opener writes to geopend through this object.
// A Vaste must therefore outlive its page, which is why the tests declare it first.
struct Vaste {
    Opstelling o;
    Administratie& a = o.maak();
    QList<QWidget*> geopend;

    Vaste() {
        // Together with next year these counts give three rows: 2026, 2025 and 2023, in that
        // order.
        o.g->tellingen = {{Schooljaar{2023}, 1}, {Schooljaar{2025}, 2}};
        a.zetAcademies({academie(u"A"_s)});
        a.zetLeerlingen({leerling(u"L1"_s, u"A"_s)});
    }
    // Returns the page unshown, so a test can look at it before the first count. The opener opens
    // nothing and just records the widget it was given.
    std::unique_ptr<Schooljaarinstellingen> pagina(bool metWolk = true) {
        auto p = std::make_unique<Schooljaarinstellingen>(
            a, metWolk, [this](QWidget* ouder) { geopend.append(ouder); }, nullptr, o.klok);
        p->resize(700, 1100);
        return p;
    }
};

// Searches all levels below the widget and takes hidden labels along, so a match says that the
// text exists, not that it can be seen.
QString tekstVan(QWidget* w) {
    QStringList teksten;
    for (QLabel* l : w->findChildren<QLabel*>())
        teksten.append(l->text());
    return teksten.join(u'\n');
}

} // namespace

class SchooljaarinstellingenTest : public QObject {
    Q_OBJECT

private slots:
    void jarenBijHetTonen() {
        Vaste v;
        auto p = v.pagina();
        QVERIFY(p->jaarrijen().isEmpty());
        // Before the page shows, the picker has just next year and the running year, because
        // nothing has been counted.
        QCOMPARE(p->kiezer()->count(), 2);
        QCOMPARE(p->kiezer()->currentText(), u"2025\u20132026 \u00B7 nu"_s);
        p->show();
        // Showing the page is what starts the count, and the rows arrive later, hence the wait.
        QTRY_COMPARE(p->jaarrijen().size(), 3);
        QVERIFY(!p->jarenwiel()->isVisible());
        QVERIFY(p->anderJaar()->isHidden());
        QCOMPARE(p->kerncijfers().at(0)->waarde(), u"1"_s);

        // Only the past year has a trash button; it asks before anything goes.
        QCOMPARE(p->jaarrijen().at(0)->findChildren<QToolButton*>(u"wis"_s).size(), 0);
        QCOMPARE(p->jaarrijen().at(1)->findChildren<QToolButton*>(u"wis"_s).size(), 0);
        auto* wis = p->jaarrijen().at(2)->findChild<QToolButton*>(u"wis"_s);
        QCOMPARE(wis->toolTip(), u"Wis 2023\u20132024"_s);
        wis->click();
        QCOMPARE(p->verwijderingsvraag().titel(), u"Het schooljaar 2023\u20132024 wissen?"_s);
        p->verwijderingsvraag().annuleer();
        // Cancelling must not reach the storage: a deletion would have left this line in its log.
        QVERIFY(!v.o.g->log.contains(u"wisSchooljaar 2023"_s));

        // Another shown year: the orange footer, the statuses and the transition follow at once.
        v.a.zetSchooljaar(Schooljaar{2027});
        QVERIFY(!p->anderJaar()->isHidden());
        QCOMPARE(p->overgangskaart()->kop()->titel()->text(), u"Naar 2028\u20132029"_s);
        QCOMPARE(p->overgangsknop()->text(), u"Iedereen inschrijven voor 2028\u20132029\u2026"_s);
    }

    void jaarovergangOpenenEnHerladen() {
        Vaste v;
        auto p = v.pagina();
        p->show();
        QTRY_COMPARE(p->jaarrijen().size(), 3);
        QVERIFY(p->overgangsknop()->isEnabled());
        p->overgangsknop()->click();
        // The opener receives the page itself as parent, exactly once for one click.
        QCOMPARE(v.geopend, QList<QWidget*>{p.get()});

        // The sheet enrolled pupils in 2026 and closed: the counts are read again.
        v.o.g->tellingen.insert(Schooljaar{2026}, 1);
        v.o.g->tellingen.insert(Schooljaar{2022}, 4);
        v.o.klok.verzet(601);
        p->jaarovergangGesloten();
        // Of the two inserted years only 2022 adds a row, from 3 to 4. 2026 was already listed as
        // next year, so there the count changes but not the number of rows.
        QTRY_COMPARE(p->jaarrijen().size(), 4);

        // With the last pupil gone there is nobody to enrol, and the button follows the store
        // without a new count.
        v.a.zetLeerlingen({});
        QVERIFY(!p->overgangsknop()->isEnabled());
    }

    void gezochteKaartOmlijnd() {
        Vaste v;
        // Built without a cloud account, so that the clean-up card carries the text checked below.
        auto p = v.pagina(false);
        p->show();
        for (const QString& anker : {u"schooljaar.getoond"_s, u"schooljaar.overgang"_s, u"schooljaar.jaren"_s,
                                     u"schooljaar.opruimen"_s})
            QVERIFY(Instellingsanker::zoek(p.get(), anker));
        p->zetGezochteKaart(u"schooljaar.opruimen"_s);
        auto* opruimen = Instellingsanker::zoek(p.get(), u"schooljaar.opruimen"_s);
        // The same outline is used for both checks: its target goes to 1.0 when its card is
        // searched for and back to 0.0 when the search is cleared.
        auto* omlijning = opruimen->findChild<Instellingsanker*>();
        QCOMPARE(omlijning->doel(), 1.0);
        QVERIFY(tekstVan(opruimen).contains(u"Zonder cloudaccount ruimt niemand op"_s));
        p->zetGezochteKaart(std::nullopt);
        QCOMPARE(omlijning->doel(), 0.0);
    }
};

QTEST_MAIN(SchooljaarinstellingenTest)
#include "SchooljaarinstellingenTest.moc"
