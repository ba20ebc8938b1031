// The empty-calendar notice: the title alone without explanation, and a long explanation that wraps
// within the width limit, centred, never cut off; texts as typed.
#include "Tarsendo/Agenda/Legekalender.h"

#include "Afdruk.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QLabel>
#include <QLayout>
#include <QTest>

using namespace Qt::StringLiterals;

class LegekalenderTest : public QObject {
    Q_OBJECT

private slots:
    void zonderUitleg() {
        QWidget vlak;
        vlak.resize(900, 600);
        auto* leeg = new Legekalender(u"calendar"_s, u"<b>Geen activiteiten</b>"_s, std::nullopt, &vlak);
        leeg->resize(900, 600);
        vlak.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vlak));
        QVERIFY(!leeg->uitleg());
        QCOMPARE(leeg->titel()->textFormat(), Qt::PlainText);
        QCOMPARE(leeg->symbool()->size(), QSize(58, 58));
        QCOMPARE(leeg->symbool()->mapTo(leeg, QPoint()).y(), Legekalender::bovenruimte);
        const int midden = leeg->titel()->mapTo(leeg, leeg->titel()->rect().center()).x();
        QVERIFY(qAbs(midden - 450) <= 2);
    }

    void langeUitlegBreekt() {
        QWidget vlak;
        Palet::legPapier(&vlak);
        vlak.resize(1000, 700);
        const QString uitleg = u"Voeg een activiteit toe met de plusknop, of volg de agenda van je academie: "
                               u"dan komen de proeven, toonmomenten en vrije dagen vanzelf hier te staan, "
                               u"elk op zijn dag."_s;
        auto* leeg = new Legekalender(u"calendar"_s, u"Nog niets gepland"_s, uitleg, &vlak);
        leeg->resize(1000, 700);
        vlak.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vlak));
        QLabel* l = leeg->uitleg();
        QVERIFY(l);
        QVERIFY(l->wordWrap());
        QVERIFY(l->width() <= Legekalender::breedte);
        const int regel = l->fontMetrics().lineSpacing();
        QVERIFY(l->height() >= 2 * regel);
        // Nothing cut off: the label is as high as its text needs at its width.
        QVERIFY(l->height() >= l->heightForWidth(l->width()));
        QVERIFY(l->alignment() & Qt::AlignHCenter);
        afdruk(vlak, u"legekalender"_s);
    }
};

QTEST_MAIN(LegekalenderTest)
#include "LegekalenderTest.moc"
