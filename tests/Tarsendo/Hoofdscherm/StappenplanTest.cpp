// The step plan's popover and card in the window of a new teacher on a screen of 1440 × 900: the popover
// keeps to its window with a margin, as a sheet does, and at the window's least size nothing of the
// sidebar lies under the card.
#include "Tarsendo/Hoofdscherm/Zijbalk.h"
#include "Tarsendo/Hoofdscherm/Zijbalkrij.h"
#include "Tarsendo/Venster/Hoofdpagina.h"

#include "Stappenplanopstelling.h"
#include "Testscherm.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QRect opScherm(const QWidget* w) {
    return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}

} // namespace

class StappenplanTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { zetTestscherm(QRect(0, 0, 1440, 900)); }

private slots:
    // Below a window lower than the screen the popover stops the plan's margin above the window's
    // bottom edge, scrolling its rows, instead of running on to the screen's; on a window of the
    // least size too.
    void ballonBinnenHetVenster_data() {
        QTest::addColumn<QSize>("maat");
        QTest::newRow("1280 × 820") << QSize(1280, 820);
        QTest::newRow("kleinste") << Hoofdpagina::minimumGrootte;
    }
    void ballonBinnenHetVenster() {
        QFETCH(QSize, maat);
        Vensterschool school(false, maat);
        HoofdScherm& scherm = *school.scherm;
        QVERIFY(QTest::qWaitForWindowExposed(&scherm));
        auto* kaart = scherm.findChild<Stappenplankaart*>();
        QVERIFY(kaart);
        QTRY_VERIFY(kaart->isOpen());
        Stappenplan* plan = kaart->plan();
        QVERIFY(plan && plan->isVisible());
        const QRect venster = scherm.frameGeometry();
        QVERIFY(venster.bottom() < kaart->screen()->availableGeometry().bottom());
        QTRY_VERIFY(plan->geometry().bottom() <= venster.bottom() - Stappenplan::marge);
        QVERIFY(plan->geometry().top() >= venster.top() + Stappenplan::marge);
        afdrukMetPlan(scherm, kaart, u"stappenplan-venster-"_s + QString::number(maat.width()));
        kaart->sluit();
    }

    // At the least size nothing of the sidebar lies under the card: the list ends where the card
    // begins and scrolls to its last row, "Les niet ingevuld", which then stands above the card.
    void zijbalkBovenDeKaart() {
        Vensterschool school(true, Hoofdpagina::minimumGrootte);
        HoofdScherm& scherm = *school.scherm;
        QVERIFY(QTest::qWaitForWindowExposed(&scherm));
        auto* kaart = scherm.findChild<Stappenplankaart*>();
        QVERIFY(kaart);
        QTRY_VERIFY(kaart->isOpen());
        kaart->sluit();
        auto* zijbalk = scherm.findChild<Zijbalk*>();
        QVERIFY(zijbalk);
        QTRY_VERIFY(kaart->isVisible());
        Zijbalkrij* rij = zijbalk->rij(u"Aandacht"_s, u"Les niet ingevuld"_s);
        QVERIFY(rij);
        QScrollArea* rol = nullptr;
        for (QWidget* w = rij->parentWidget(); w && !rol; w = w->parentWidget())
            rol = qobject_cast<QScrollArea*>(w);
        QVERIFY(rol);
        rol->verticalScrollBar()->setValue(rol->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        const QRect vak = opScherm(rol->viewport());
        QVERIFY(!vak.intersects(opScherm(kaart)));
        QVERIFY2(vak.contains(opScherm(rij)), "de rij staat niet in beeld");
        QVERIFY(!opScherm(rij).intersects(opScherm(kaart)));
        afdruk(scherm, u"zijbalk-kleinste"_s);

        // On a window high enough every row shows without scrolling.
        scherm.resize(1280, 820);
        QTRY_COMPARE(rol->verticalScrollBar()->maximum(), 0);
        QVERIFY(opScherm(rol->viewport()).contains(opScherm(rij)));
    }
};

QTEST_MAIN(StappenplanTest)
#include "StappenplanTest.moc"
