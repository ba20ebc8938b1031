// A long text's height is measured once per width, and measured anew for a new text or new letters.
#include "Tarsendo/Onderdelen/Langetekst.h"

#include <QTest>

using namespace Qt::StringLiterals;

class LangetekstTest : public QObject {
    Q_OBJECT

private slots:
    void hoogteVolgtDeTekst() {
        Langetekst label;
        QStringList regels;
        for (int n = 0; n < 40; ++n)
            regels.append(u"Leerling %1 — Piano — woensdag 14:00–15:00"_s.arg(n));
        label.setText(regels.mid(0, 4).join(u'\n'));
        const int kort = label.heightForWidth(300);
        QVERIFY(kort > 0);
        QCOMPARE(label.heightForWidth(300), kort);
        label.setText(regels.join(u'\n'));
        const int lang = label.heightForWidth(300);
        QVERIFY(lang > 5 * kort);
        // Narrower, the lines wrap.
        QVERIFY(label.heightForWidth(120) > lang);
        QFont groter = label.font();
        groter.setPixelSize(groter.pixelSize() > 0 ? groter.pixelSize() * 2 : 30);
        label.setFont(groter);
        QVERIFY(label.heightForWidth(300) > lang);
    }
};

QTEST_MAIN(LangetekstTest)
#include "LangetekstTest.moc"
