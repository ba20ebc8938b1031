// The day-move sheet on screen: three lessons ticked, a new day that clashes shows the orange problem
// line and keeps the confirm disabled; Return moves once the clash is gone.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Tarsendo/Lessen/Dagverplaatsblad.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Datumveld.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Drives the real Dagverplaatsblad over a host window and checks that what its model decides
// reaches the widgets. Winkel fills an administration, and the one test goes from no target day,
// through a clash, to a move that closes the sheet. Changes enter through the signal of the date
// field or straight through model(), and the event loop runs before the labels and the button are
// read.
const Kalender brussel = belgischeKalender();
const QDate maandag(2025, 10, 13);
const QDate dinsdag(2025, 10, 14);

// Monday: 14:00–14:30 Ann, 14:30–15:00 Bert, 16:00–16:45 Cas. Tuesday: 14:30–15:20 Dirk.
struct Winkel {
    // Must stay above `a`: members are initialised in order of declaration, and `a` refers to what
    // o.maak() returns.
    Opstelling o;
    Administratie& a = o.maak();

    Winkel() {
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A"_s)});
        a.zetLeerlingen({leerling(u"P1"_s, u"A"_s, u"Ann"_s, u"Claes"_s),
                         leerling(u"P2"_s, u"A"_s, u"Bert"_s, u"Aerts"_s),
                         leerling(u"P3"_s, u"A"_s, u"Cas"_s, u"Boon"_s),
                         leerling(u"P4"_s, u"A"_s, u"Dirk"_s, u"Dams"_s)});
        // T runs from 870 to 920 and so covers B's own time. Moving Monday to Tuesday without
        // changing the begin is enough for a clash.
        a.zetLesuren({uur(u"A"_s, Weekdag::maandag, 840, 30), uur(u"B"_s, Weekdag::maandag, 870, 30),
                      uur(u"C"_s, Weekdag::maandag, 960, 45), uur(u"T"_s, Weekdag::dinsdag, 870, 50)});
        a.zetInschrijvingen({lid(u"I1"_s, u"P1"_s, u"A"_s), lid(u"I2"_s, u"P2"_s, u"B"_s),
                             lid(u"I3"_s, u"P3"_s, u"C"_s), lid(u"I4"_s, u"P4"_s, u"T"_s)});
    }
    static Lesuur uur(const QString& id, Weekdag dag, qint64 begin, qint64 duur) {
        Lesuur u = lesuur(id, u"A"_s, 2025, dag, begin);
        u.duurMinuten = duur;
        return u;
    }
    static Inschrijving lid(const QString& id, const QString& leerlingId, const QString& uur) {
        Inschrijving i = inschrijving(id, leerlingId);
        i.lesuurIds = {uur};
        return i;
    }
};

} // namespace

class DagverplaatsbladTest : public QObject {
    Q_OBJECT

private slots:
    void eenBotsingHoudtDeKnopUit() {
        Winkel w;
        QWidget venster;
        venster.resize(900, 800);
        venster.show();
        // The pointer becomes null if the sheet is deleted on closing, so the wait at the end can
        // accept either a hidden or a deleted sheet.
        QPointer<Dagverplaatsblad> blad = new Dagverplaatsblad(w.a, brussel.beginVanDag(maandag), &venster);
        blad->open();
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        QCOMPARE(blad->width(), 560);
        QCOMPARE(blad->windowTitle(), u"Lessen verplaatsen"_s);
        QCOMPARE(blad->findChild<QLabel*>(u"aantal"_s)->text(), u"3 lessen"_s);
        QVERIFY(blad->vinkje(Lesmoment{u"A"_s, brussel.beginVanDag(maandag), std::nullopt})->isChecked());
        QVERIFY(!blad->findChild<QLabel*>(u"leeg"_s)->isVisibleTo(blad));
        QVERIFY(!blad->verplaatsknop()->isEnabled()); // no day yet
        QVERIFY(!blad->probleemrij()->isVisibleTo(blad));

        // 14:30–15:00 on Tuesday runs into 14:30–15:20.
        blad->naarveld()->zetWaarde(brussel.beginVanDag(dinsdag));
        // The test emits the signal itself, in the place of a user picking a date, and the model
        // must then hold the new day.
        emit blad->naarveld()->waardeGewijzigd(brussel.beginVanDag(dinsdag));
        QCoreApplication::processEvents();
        QCOMPARE(blad->model().naar(), std::optional(dinsdag));
        QVERIFY(blad->probleemrij()->isVisibleTo(blad));
        // The begin is still 14:00. A ends at 14:30, where T begins, and only touches it, so B is
        // the first to clash.
        QCOMPARE(blad->probleem()->text(), u"Om 14:30 botst het met je les van 14:30 tot 15:20."_s);
        QVERIFY(!blad->verplaatsknop()->isEnabled());
        QCOMPARE(blad->verplaatsknop()->text(), u"Verplaats en mail"_s);
        afdruk(*blad, u"dagverplaatsblad-probleem"_s);

        // Return must respect the disabled button: the sheet stays open.
        QTest::keyClick(blad, Qt::Key_Return);
        QVERIFY(blad->isVisible());
        // From 08:00 the three lessons end at 480 + 165 = 645, well before T at 870.
        blad->model().zetBeginMinuut(480);
        QCoreApplication::processEvents();
        QVERIFY(!blad->probleemrij()->isVisibleTo(blad));
        QVERIFY(blad->verplaatsknop()->isEnabled());
        QTest::keyClick(blad, Qt::Key_Return);
        QTRY_VERIFY(!blad || !blad->isVisible());
        // Four hours plus three new ones: moving adds an hour per lesson and leaves the weekly
        // hours in place.
        QCOMPARE(w.a.lesuren().size(), 7);
    }
};

// Real widgets need a full QApplication, unlike the test of the model.
QTEST_MAIN(DagverplaatsbladTest)
#include "DagverplaatsbladTest.moc"
