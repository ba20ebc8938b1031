// The panel of several chosen pupils in a main window: what it draws, and that its buttons reach
// the pending action and the window's selection.
#include "../Afdruk.h"
#include "../Hoofdschermopstelling.h"

#include "Tarsendo/Leerlingen/Leerlingacties.h"
#include "Tarsendo/Leerlingen/Leerlingselectie.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Tabel.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs one panel through a series of steps that build on each other: three chosen, a notice, a
// pending archive question, then one pupil taken out. The later checks need the state the earlier
// steps leave behind.
class LeerlingselectieTest : public QObject {
    Q_OBJECT

private slots:
    void drieLeerlingen() {
        Hoofdschermopstelling h;
        h.a->zetSchooljaar(Schooljaar{2025});
        Leerling dirk = leerling(u"L3"_s, u"A1"_s, u"Dirk"_s, u"Wouters"_s);
        // The archived pupil, whose row must show a status mark further down.
        dirk.actief = false;
        h.a->zetLeerlingen({leerling(u"L1"_s, u"A1"_s, u"Ann"_s, u"Peeters"_s),
                            leerling(u"L2"_s, u"A2"_s, u"Bert"_s, u"Claes"_s), dirk});
        h.a->zetInschrijvingen({inschrijving(u"I1"_s, u"L1"_s, 2025), inschrijving(u"I2"_s, u"L1"_s, 2026),
                                inschrijving(u"I3"_s, u"L2"_s, 2026)});
        HoofdScherm& s =
            h.maak([](HoofdSchermModel::Stand& stand) { stand.keuze = Zijbalkkeuze::alleLeerlingen; });
        // After the destination: choosing one empties the selection.
        s.model().wijzig([](HoofdSchermModel::Stand& stand) {
            stand.geselecteerdeLeerlingen = {u"L1"_s, u"L2"_s, u"L3"_s};
        });
        // The detail column can hold other widgets; the cast then gives null, and the check below
        // stops the test before the pointer is used.
        auto* paneel = qobject_cast<Leerlingselectie*>(s.detail());
        QVERIFY(paneel);
        QTRY_VERIFY(paneel->isVisible()); // shown after the event that put it in the column
        QVERIFY(paneel->findChild<QWidget*>(u"knop:archiveren"_s));
        QCOMPARE(paneel->aantal()->text(), u"3 leerlingen geselecteerd"_s);
        QCOMPARE(paneel->findChildren<Tabelrij*>().size(), 3);
        QCOMPARE(paneel->findChild<Tabelrij*>(u"rij:L1"_s)->ondertitel()->text(),
                 u"Ingeschreven voor 2025–2026 en 2026–2027"_s);
        QVERIFY(paneel->findChild<Tabelrij*>(u"rij:L3"_s)->status());
        QVERIFY(paneel->findChild<QScrollArea*>(u"wie"_s)->parentWidget()->width() <= 640);

        // Sends the notice straight through the actions, so nothing has to be enrolled to see it
        // in the panel.
        paneel->acties().meld(u"1 leerling ingeschreven voor 2026–2027"_s);
        QVERIFY(paneel->melding()->isVisible());
        QCOMPARE(paneel->melding()->text(), u"1 leerling ingeschreven voor 2026–2027"_s);
        afdruk(*paneel, u"leerlingselectie"_s);

        QTest::mouseClick(paneel->findChild<Bladknop*>(u"knop:archiveren"_s), Qt::LeftButton);
        // Compared with the model's own ids because the selection is a QSet, which keeps no order
        // a test could write down.
        QCOMPARE(paneel->acties().openVraag(), Leerlingvraag::archiveren(paneel->model().ids()));

        // Two left: the same panel, one row fewer, the notice still there.
        QTest::mouseClick(paneel->findChild<QPushButton*>(u"uit:L2"_s), Qt::LeftButton);
        QCOMPARE(s.model().stand().geselecteerdeLeerlingen, (QSet<QString>{u"L1"_s, u"L3"_s}));
        // The same object, not a rebuilt one, which is why the notice can still be there.
        QCOMPARE(s.detail(), paneel);
        QCOMPARE(paneel->aantal()->text(), u"2 leerlingen geselecteerd"_s);
        // The label is right at once, but the removed row may go later through the event loop, so
        // the row count is waited for.
        QTRY_COMPARE(paneel->findChildren<Tabelrij*>().size(), 2);
        QVERIFY(paneel->melding()->isVisible());
    }
};

QTEST_MAIN(LeerlingselectieTest)
#include "LeerlingselectieTest.moc"
