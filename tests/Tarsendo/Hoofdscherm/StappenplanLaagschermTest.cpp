// The step plan on a screen lower than itself, as on a small laptop's: 1024 × 600 points.
#include "Tarsendo/Hoofdscherm/StappenplanModel.h"
#include "Tarsendo/Venster/Hoofdpagina.h"

#include "Stappenplanopstelling.h"
#include "Testscherm.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

class StappenplanLaagschermTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { zetTestscherm(QRect(0, 0, 1024, 600)); }

private slots:
    // On a screen lower than the plan, the popover keeps to its window and its rows scroll: each step opened
    // shows its buttons without scrolling, and the last row can be scrolled to. On a screen that is high
    // enough nothing scrolls.
    void opEenLaagScherm() {
        Vensterschool school(true, Hoofdpagina::minimumGrootte);
        HoofdScherm& scherm = *school.scherm;
        QVERIFY(QTest::qWaitForWindowExposed(&scherm));
        auto* kaart = scherm.findChild<Stappenplankaart*>();
        QVERIFY(kaart);
        // It opens by itself, with the next step to do open.
        QTRY_VERIFY(kaart->isOpen());
        Stappenplan* plan = kaart->plan();
        QVERIFY(plan && plan->isVisible());
        const QRect ruimte = Stappenplan::ruimte(kaart);
        QScrollArea* rol = plan->rolvlak();
        const auto inBeeld = [rol](const QWidget* w) {
            const QRect vak(rol->viewport()->mapToGlobal(QPoint(0, 0)), rol->viewport()->size());
            return vak.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
        };
        int gerold = 0;
        for (const Startstap stap : Startstappen::alle()) {
            if (plan->model().uitgeklapt() != stap)
                QTest::mouseClick(plan->rij(stap), Qt::LeftButton);
            // Once unfolded: every button of this step there and in view.
            const auto getoond = [plan, stap, &inBeeld] {
                for (const StappenplanModel::Knop& knop : StappenplanModel::knoppen(stap))
                    if (!plan->knop(knop.tekst) || !inBeeld(plan->knop(knop.tekst)))
                        return false;
                return true;
            };
            QTRY_VERIFY2(getoond(), qPrintable(Startstappen::ruw(stap)));
            QTRY_COMPARE(plan->height(), std::min(plan->sizeHint().height(), ruimte.height()));
            QVERIFY(ruimte.contains(plan->geometry()));
            const bool rolt = plan->sizeHint().height() > ruimte.height();
            QCOMPARE(rol->verticalScrollBar()->maximum() > 0, rolt);
            gerold += rolt;
        }
        if (gerold > 0) {
            rol->verticalScrollBar()->setValue(rol->verticalScrollBar()->maximum());
            QVERIFY(inBeeld(plan->rij(Startstappen::alle().constLast())));
        }
        afdrukMetPlan(scherm, kaart, u"stappenplan-laag-"_s + QString::number(ruimte.height()));
        kaart->sluit();
    }
};

QTEST_MAIN(StappenplanLaagschermTest)
#include "StappenplanLaagschermTest.moc"
