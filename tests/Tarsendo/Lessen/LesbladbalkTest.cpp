// The bar at the foot of a lesson sheet: made inside a sheet, none of its parts shows as a window;
// short of room it gives way without widening its window.
#include "../Losvensters.h"

#include "Tarsendo/Lessen/Lesbladbalk.h"
#include "Tarsendo/Onderdelen/Balkknop.h"
#include "Tarsendo/Onderdelen/Krimpbalk.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace {

// A lesson that was given and never mailed, with the year plan.
Lesbladbalk::Bron eenvoudigeBron(const QString& jaarplanhulp) {
    return {.afgelast = [] { return false; },
            .mails = [] { return QList<Les::Verstuurd>(); },
            .kiesReden = {},
            .redenen = {},
            .volgtOnline = {},
            .metJaarplan = true,
            .jaarplanhulp = jaarplanhulp,
            .mailhulp = {}};
}

} // namespace

class LesbladbalkTest : public QObject {
    Q_OBJECT

private slots:
    void geenDeelAlsVenster() {
        auto vensters = std::make_unique<Losvensters>();
        auto* balk = new Lesbladbalk(eenvoudigeBron({}));
        const QStringList gezien = vensters->gezien;
        vensters.reset();
        QCOMPARE(gezien, QStringList());
        QVERIFY(!balk->jaarplanknop()->isHidden());
        QWidget blad;
        balk->setParent(&blad);
        blad.show();
        QVERIFY(balk->jaarplanknop()->isVisible());
    }

    // Short of room the buttons show only their symbols, still named by their titles, and the note
    // steps aside; with room again all returns. The form follows the width exactly at the edge.
    void geeftMeeBijWeinigRuimte() {
        QWidget venster;
        auto* lagen = new QVBoxLayout(&venster);
        lagen->setContentsMargins(0, 0, 0, 0);
        auto* balk = new Lesbladbalk(eenvoudigeBron(Lesbladbalk::jaarplanhulp));
        lagen->addWidget(balk);
        venster.resize(900, 60);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        const auto kort = [&] {
            QTest::qWait(20);
            const bool k = balk->krimp()->kort();
            for (const Balkknop* knop : {balk->nietDoorknop(), balk->jaarplanknop(), balk->mailknop()})
                if (knop->kort() != k)
                    return std::optional<bool>();
            if (balk->bewaartVanzelf()->isVisible() == k)
                return std::optional<bool>();
            return std::optional<bool>(k);
        };
        QCOMPARE(kort(), std::optional<bool>(false));
        const int vol = balk->layout()->minimumSize().width();
        QVERIFY(balk->minimumWidth() < vol / 2);

        venster.resize(300, 60);
        QCOMPARE(kort(), std::optional<bool>(true));
        QCOMPARE(venster.width(), 300);
        QCOMPARE(balk->jaarplanknop()->text(), Lesbladbalk::jaarplantekst);
        QVERIFY(balk->jaarplanknop()->tip().startsWith(Lesbladbalk::jaarplantekst + u'\n'));
        QCOMPARE(balk->mailknop()->tip(), Lesbladbalk::mailtekst);
        QVERIFY(balk->mailknop()->width() < balk->mailknop()->maatIn(false).width());

        for (const int breedte : {vol, vol - 1, vol, 900}) {
            venster.resize(breedte, 60);
            QCOMPARE(kort(), std::optional<bool>(breedte < vol));
            QCOMPARE(venster.width(), breedte);
        }
        QCOMPARE(balk->jaarplanknop()->tip(), balk->jaarplanknop()->toolTip());
    }
};

QTEST_MAIN(LesbladbalkTest)
#include "LesbladbalkTest.moc"
