// The bar at the foot of a lesson sheet: made inside a sheet, none of its parts shows as a window.
#include "../Losvensters.h"

#include "Tarsendo/Lessen/Lesbladbalk.h"
#include "Tarsendo/Onderdelen/Balkknop.h"

#include <QApplication>
#include <QTest>

#include <memory>

class LesbladbalkTest : public QObject {
    Q_OBJECT

private slots:
    void geenDeelAlsVenster() {
        auto vensters = std::make_unique<Losvensters>();
        auto* balk = new Lesbladbalk(Lesbladbalk::Bron{.afgelast = [] { return false; },
                                                       .mails = [] { return QList<Les::Verstuurd>(); },
                                                       .kiesReden = {},
                                                       .redenen = {},
                                                       .volgtOnline = {},
                                                       .metJaarplan = true,
                                                       .jaarplanhulp = {},
                                                       .mailhulp = {}});
        const QStringList gezien = vensters->gezien;
        vensters.reset();
        QCOMPARE(gezien, QStringList());
        QVERIFY(!balk->jaarplanknop()->isHidden());
        QWidget blad;
        balk->setParent(&blad);
        blad.show();
        QVERIFY(balk->jaarplanknop()->isVisible());
    }
};

QTEST_MAIN(LesbladbalkTest)
#include "LesbladbalkTest.moc"
