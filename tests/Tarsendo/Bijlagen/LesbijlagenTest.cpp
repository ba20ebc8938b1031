// A lesson's attachments keeping a drawing or file in the own material: the notice comes as an
// alert with one "OK" that clears it, its text taken plainly.
#include "../../Kern/Opstelling.h"
#include "../../Wachten.h"

#include "Tarsendo/Bijlagen/Lesbijlagen.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

using namespace Qt::StringLiterals;

class LesbijlagenTest : public QObject {
    Q_OBJECT

private slots:
    void bewaardeKopieMeldtZich() {
        Opstelling o;
        Administratie& a = o.maak();
        Les les;
        les.id = u"L1"_s;
        Lesbladstaat staat(a, u"I1"_s, o.klok.nu(), les);
        Lesbijlagen bijlagen(a, staat, o.voorkeuren);
        bijlagen.show();
        const Materiaalstuk stuk{u"M1"_s, u"<b>Etude 4</b>"_s, u"tekening"_s, {}, o.klok.nu(), {}};
        wacht(bijlagen.bewaarInEigenMateriaal(
            [stuk]() -> QCoro::Task<std::optional<Materiaalstuk>> { co_return stuk; }));
        auto* melding = bijlagen.findChild<QMessageBox*>(u"melding"_s);
        QVERIFY(melding);
        QCOMPARE(melding->text(),
                 u"“<b>Etude 4</b>” staat in je eigen materiaal, onder Bibliotheek in de zijbalk."_s);
        QCOMPARE(melding->textFormat(), Qt::PlainText);
        QCOMPARE(melding->buttons().size(), 1);
        QCOMPARE(melding->buttons().first()->text(), u"OK"_s);
        QVERIFY(!bijlagen.stappen()->bezig());
        melding->buttons().first()->click();
        QCOMPARE(bijlagen.stappen()->melding(), std::nullopt);
    }
};

QTEST_MAIN(LesbijlagenTest)
#include "LesbijlagenTest.moc"
