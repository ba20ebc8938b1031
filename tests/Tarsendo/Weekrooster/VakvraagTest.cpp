// The subject question over a drop target: one box at a time, a button per subject and "Annuleer",
// the placement and its sentence on a choice, and the next question once a box closes.
#include "../Afdruk.h"
#include "Roosteropstelling.h"

#include "Tarsendo/Weekrooster/Uurplaatsing.h"
#include "Tarsendo/Weekrooster/Vakvraag.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QPushButton* knopMet(QMessageBox* venster, const QString& tekst) {
    for (QAbstractButton* knop : venster->buttons())
        if (knop->text() == tekst)
            return qobject_cast<QPushButton*>(knop);
    return nullptr;
}

QStringList knopteksten(QMessageBox* venster) {
    QStringList uit;
    for (QAbstractButton* knop : venster->buttons())
        uit.append(knop->text());
    uit.sort();
    return uit;
}

} // namespace

class VakvraagTest : public QObject {
    Q_OBJECT

private slots:
    void eenVraagTegelijk() {
        Roosteropstelling r;
        QWidget scherm;
        scherm.resize(600, 400);
        scherm.show();
        Uurplaatsing plaatsing(r.a);
        QList<std::optional<QString>> meldingen;
        Vakvraag vraag(plaatsing, &scherm, [&](const std::optional<QString>& m) { meldingen.append(m); });
        QVERIFY(!vraag.venster());

        plaatsing.voegVragenToe(
            Uurplaatsing::verwerk({u"M"_s, u"M"_s}, *r.a.lesuurMetId(u"ma"_s), r.a).vragen);
        plaatsing.voegVragenToe(Uurplaatsing::verwerk({u"M"_s}, *r.a.lesuurMetId(u"ma-2"_s), r.a).vragen);
        QTRY_VERIFY(vraag.venster());
        QMessageBox* eerste = vraag.venster();
        QCOMPARE(eerste->text(), u"Voor welk vak zet je Mia Maes in dit uur?"_s);
        QCOMPARE(eerste->informativeText(), u"Maandag 14:00\u201314:50"_s);
        QCOMPARE(knopteksten(eerste), (QStringList{u"Annuleer"_s, u"Piano"_s, u"Viool"_s}));
        afdruk(*eerste, u"vakvraag"_s);

        // A subject: placed, nothing to say; the next question comes up in a new box.
        knopMet(eerste, u"Viool"_s)->click();
        QCOMPARE(meldingen, (QList<std::optional<QString>>{std::nullopt}));
        QCOMPARE(r.a.inschrijvingMetId(u"M2"_s)->lesuurIds, QStringList{u"ma"_s});
        QTRY_VERIFY(vraag.venster() && vraag.venster() != eerste);
        QCOMPARE(plaatsing.vragen().size(), 2);

        // Cancelled: nothing placed, nothing said.
        knopMet(vraag.venster(), u"Annuleer"_s)->click();
        QCOMPARE(meldingen.size(), 1);
        QTRY_COMPARE(plaatsing.vragen().size(), 1);
        QTRY_VERIFY(vraag.venster());

        // A refusal reaches the notice; then the queue is empty and no box is left.
        QCOMPARE(vraag.venster()->informativeText(), u"Maandag 16:40\u201317:30"_s);
        knopMet(vraag.venster(), u"Viool"_s)->click();
        QCOMPARE(meldingen.last(), std::optional<QString>(u"Mia Maes heeft op maandag al Viool om 14:00."_s));
        QTRY_VERIFY(plaatsing.vragen().isEmpty());
        QTest::qWait(20);
        QVERIFY(!vraag.venster());
        QCOMPARE(r.o.schrijfacties(), QStringList{u"bewaarInschrijving M2"_s});
    }
};

QTEST_MAIN(VakvraagTest)
#include "VakvraagTest.moc"
