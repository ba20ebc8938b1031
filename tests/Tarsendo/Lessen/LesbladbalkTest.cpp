// The bar at the foot of a lesson sheet: made inside a sheet, none of its parts shows as a window.
#include "Tarsendo/Lessen/Lesbladbalk.h"
#include "Tarsendo/Onderdelen/Balkknop.h"

#include <QApplication>
#include <QTest>

class LesbladbalkTest : public QObject {
    Q_OBJECT

    // Every widget shown as a window of its own while the bar is made.
    class Vensters : public QObject {
    public:
        QStringList gezien;
        bool eventFilter(QObject* object, QEvent* gebeurtenis) override {
            if (gebeurtenis->type() == QEvent::Show && object->isWidgetType() &&
                static_cast<QWidget*>(object)->isWindow())
                gezien << object->objectName();
            return false;
        }
    };

private slots:
    void geenDeelAlsVenster() {
        Vensters vensters;
        qApp->installEventFilter(&vensters);
        auto* balk = new Lesbladbalk(Lesbladbalk::Bron{.afgelast = [] { return false; },
                                                       .mails = [] { return QList<Les::Verstuurd>(); },
                                                       .kiesReden = {},
                                                       .redenen = {},
                                                       .volgtOnline = {},
                                                       .metJaarplan = true,
                                                       .jaarplanhulp = {},
                                                       .mailhulp = {}});
        qApp->removeEventFilter(&vensters);
        QCOMPARE(vensters.gezien, QStringList());
        QVERIFY(!balk->jaarplanknop()->isHidden());
        QWidget blad;
        balk->setParent(&blad);
        blad.show();
        QVERIFY(balk->jaarplanknop()->isVisible());
    }
};

QTEST_MAIN(LesbladbalkTest)
#include "LesbladbalkTest.moc"
