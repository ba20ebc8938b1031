// The input surface offscreen: a mouse stroke without pressure, a tablet stroke with it (0 included),
// moves outside the surface passed on, other buttons left alone.
#include "Tarsendo/Tekenen/Tekeninvoer.h"

#include <QInputDevice>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Writes each handler call as one line of text, so a test can compare the calls, their order and
// their values in one go. The handlers keep a pointer to this log, so it must stay in place while
// events are sent.
struct Invoerlog {
    QStringList regels;
    void koppel(Tekeninvoer& invoer) {
        invoer.neer = [this](QPointF p, std::optional<double> d) { schrijf(u"neer"_s, p, d); };
        invoer.sleep = [this](QPointF p, std::optional<double> d) { schrijf(u"sleep"_s, p, d); };
        invoer.op = [this] { regels.append(u"op"_s); };
    }
    void schrijf(const QString& wat, QPointF p, std::optional<double> d) {
        // A missing pressure becomes "-", which keeps it apart from a measured 0: a mouse press
        // reads "neer 10,20 -", a pen press without force "neer 10,10 0".
        regels.append(u"%1 %2,%3 %4"_s.arg(wat).arg(p.x()).arg(p.y()).arg(d ? QString::number(*d) : u"-"_s));
    }
};

// Returns whether the surface accepted the event. That matters because Qt can turn a tablet event
// nobody accepts into a mouse event, and the stroke would then arrive a second time without
// pressure.
bool stuurTablet(QWidget& doel, QEvent::Type soort, QPointF plek, double druk, Qt::MouseButtons knoppen) {
    static const QPointingDevice pen(u"pen"_s, 1, QInputDevice::DeviceType::Stylus,
                                     QPointingDevice::PointerType::Pen, QInputDevice::Capability::Pressure, 1,
                                     3);
    QTabletEvent gebeurtenis(soort, &pen, plek, doel.mapToGlobal(plek), druk, 0, 0, 0, 0, 0, {},
                             soort == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton, knoppen);
    QCoreApplication::sendEvent(&doel, &gebeurtenis);
    return gebeurtenis.isAccepted();
}

} // namespace

class TekeninvoerTest : public QObject {
    Q_OBJECT

private slots:
    void muis() {
        Tekeninvoer invoer;
        invoer.resize(200, 100);
        Invoerlog log;
        invoer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&invoer));
        QCOMPARE(invoer.cursor().shape(), Qt::CrossCursor);
        QTest::mousePress(&invoer, Qt::RightButton, {}, QPoint(5, 5)); // before any handler, and not left
        log.koppel(invoer);
        // The handlers are connected by now, so this release would show up as an extra "op" if the
        // surface did not look at the button.
        QTest::mouseRelease(&invoer, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mousePress(&invoer, Qt::LeftButton, {}, QPoint(10, 20));
        // The surface is 200 by 100, so this point lies past its right edge and above its top. It
        // has to arrive as 250, -5 and not be clipped to the edge.
        QMouseEvent beweging(QEvent::MouseMove, QPointF(250, -5), invoer.mapToGlobal(QPointF(250, -5)),
                             Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&invoer, &beweging);
        QTest::mouseRelease(&invoer, Qt::LeftButton, {}, QPoint(250, 0));
        QCOMPARE(log.regels, (QStringList{u"neer 10,20 -"_s, u"sleep 250,-5 -"_s, u"op"_s}));
    }

    void tablet() {
        Tekeninvoer invoer;
        invoer.resize(200, 100);
        Invoerlog log;
        log.koppel(invoer);
        // Contact with pressure 0 still begins a stroke: the held button decides, not the force.
        QVERIFY(stuurTablet(invoer, QEvent::TabletPress, {10, 10}, 0, Qt::LeftButton));
        QVERIFY(stuurTablet(invoer, QEvent::TabletMove, {20, 15}, 0.75, Qt::LeftButton));
        QVERIFY(stuurTablet(invoer, QEvent::TabletRelease, {20, 15}, 0, Qt::NoButton));
        // Hovering without touching draws nothing.
        QVERIFY(stuurTablet(invoer, QEvent::TabletMove, {30, 15}, 0, Qt::NoButton));
        QCOMPARE(log.regels, (QStringList{u"neer 10,10 0"_s, u"sleep 20,15 0.75"_s, u"op"_s}));
    }
};

QTEST_MAIN(TekeninvoerTest)
#include "TekeninvoerTest.moc"
