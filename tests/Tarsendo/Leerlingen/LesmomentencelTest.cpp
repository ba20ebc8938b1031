// The lesson-moments cell, offscreen: the one-line text, the popup that opens on entering only when
// there are hours, lists them in order, follows a rebuilt row and goes when the pointer leaves.
// With PALVARO_AFDRUKMAP set, it leaves pictures of the cell and its popup there.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Leerlingen/Lesmomentencel.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QEnterEvent>
#include <QGridLayout>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Leerlingrij rijMet(int uren) {
    Leerlingrij rij;
    rij.id = u"P1"_s;
    QStringList delen;
    for (int i = 0; i < uren; ++i) {
        const Momentdetail m{u"U%1"_s.arg(i), u"Dinsdag 1%1:00–1%1:50"_s.arg(i),
                             i == 1 ? u"Individuele les"_s : u"Samenspel"_s,
                             u"AN - Noord · lokaal %1"_s.arg(i)};
        rij.lesmomenten.append(m);
        delen.append(m.wanneer);
    }
    rij.lesmoment = delen.join(u", "_s);
    return rij;
}

void betreed(QWidget& w) {
    QEnterEvent binnen(QPointF(2, 2), w.mapToGlobal(QPointF(2, 2)), w.mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(&w, &binnen);
}

void verlaat(QWidget& w) {
    QEvent buiten(QEvent::Leave);
    QApplication::sendEvent(&w, &buiten);
}

// The popup's grid, line by line, cells joined by "|".
QStringList regels(const Lesmomentencel& cel) {
    auto* rooster = qobject_cast<QGridLayout*>(cel.popup()->layout());
    QStringList uit;
    for (int r = 0; r < rooster->rowCount(); ++r) {
        QStringList cellen;
        for (int k = 0; k < 3; ++k)
            if (QLayoutItem* item = rooster->itemAtPosition(r, k))
                cellen.append(qobject_cast<QLabel*>(item->widget())->text());
        if (!cellen.isEmpty())
            uit.append(cellen.join(u'|'));
    }
    return uit;
}

} // namespace

class LesmomentencelTest : public QObject {
    Q_OBJECT

private slots:
    // Entering opens the popup only when the row has hours; leaving closes it.
    void openenEnSluiten_data() {
        QTest::addColumn<int>("uren");
        QTest::newRow("geen uren") << 0;
        QTest::newRow("drie uren") << 3;
    }
    void openenEnSluiten() {
        QFETCH(int, uren);
        Lesmomentencel cel(rijMet(uren));
        cel.resize(120, 20);
        cel.show();
        QVERIFY(!cel.toont());
        betreed(cel);
        QCOMPARE(cel.toont(), uren > 0);
        QCOMPARE(cel.popup() && cel.popup()->isVisible(), uren > 0);
        if (uren > 0) {
            QCOMPARE(regels(cel), (QStringList{u"Dinsdag 10:00–10:50|Samenspel|AN - Noord · lokaal 0"_s,
                                               u"Dinsdag 11:00–11:50|Individuele les|AN - Noord · lokaal 1"_s,
                                               u"Dinsdag 12:00–12:50|Samenspel|AN - Noord · lokaal 2"_s}));
            auto* eerste = qobject_cast<QLabel*>(
                qobject_cast<QGridLayout*>(cel.popup()->layout())->itemAtPosition(0, 1)->widget());
            QCOMPARE(eerste->palette().color(QPalette::WindowText), Palet::secundair());
            // Beside the text's trailing edge, not over it.
            QVERIFY(cel.popup()->geometry().left() >= cel.mapToGlobal(QPoint(0, 0)).x() + 120 ||
                    cel.popup()->geometry().right() <= cel.mapToGlobal(QPoint(0, 0)).x());
        }
        verlaat(cel);
        QVERIFY(!cel.toont());
        QVERIFY(!cel.popup() || !cel.popup()->isVisible());
    }

    // A rebuilt row while open: the popup shows the new hours, and closes when none are left; a popup
    // closed some other way leaves the cell closed.
    void volgtDeRij() {
        Lesmomentencel cel(rijMet(3));
        cel.show();
        betreed(cel);
        cel.zetRij(rijMet(2));
        QCOMPARE(regels(cel).size(), 2);
        // Sized for its new lines at once, not only once they show.
        for (QLabel* label : cel.popup()->findChildren<QLabel*>())
            QVERIFY(label->isVisible());
        QVERIFY(cel.popup()->sizeHint().height() >= 24 + 2 * QFontMetrics(Letters::callout()).height());
        cel.zetRij(rijMet(1));
        QCOMPARE(regels(cel).size(), 1);
        QCOMPARE(cel.sizeHint().width(), QFontMetrics(cel.font()).horizontalAdvance(cel.rij().lesmoment));
        cel.popup()->hide();
        QVERIFY(!cel.toont());
        betreed(cel);
        cel.zetRij(rijMet(0));
        QVERIFY(!cel.toont());
        QVERIFY(!cel.popup()->isVisible());
    }

    void voorbeeld() {
        Opstelling o;
        Administratie& a = o.maak();
        zetVoorbeeld(a);
        Leerlingrij meeste;
        for (const Leerling& l : Voorbeeld::leerlingen()) {
            Leerlingrij rij = Leerlingrij::van(a, l);
            if (rij.lesmomenten.size() > meeste.lesmomenten.size())
                meeste = rij;
        }
        QVERIFY(!meeste.lesmomenten.isEmpty());
        Lesmomentencel cel(meeste);
        cel.resize(160, 22);
        cel.show();
        betreed(cel);
        QVERIFY(cel.toont());
        afdruk(cel, u"lesmomentencel"_s);
        afdruk(*cel.popup(), u"lesmomentenpopup"_s);
    }
};

QTEST_MAIN(LesmomentencelTest)
#include "LesmomentencelTest.moc"
