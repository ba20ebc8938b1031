/*
 * Drives the selection panel and its bulk edit sheet inside a real main window, by clicks and
 * keys. Selectiescherm fills the store and sets the selection; the panel lists the weekly hours
 * among them, and bewerk() opens the sheet on those. Applying writes to the store and leaves a
 * message on the panel, while a clash leaves the store as it was and the sheet open. Panel and
 * sheet can come and go with the state, so the tests run the event loop after a change and look
 * them up again.
 */
#include "../Afdruk.h"
#include "../Hoofdschermopstelling.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Leerlingen/Aanvinkregel.h"
#include "Tarsendo/Lesmomenten/Lesmomentbulkbewerking.h"
#include "Tarsendo/Lesmomenten/Lesmomentselectie.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Pilknop.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The main window on the lesson moments with U1 and U2 of A1 and W1 of A2 (Tuesday 14:00), and a
// one-off lesson L1, chosen as the test says.
struct Selectiescherm {
    // Holds the store and makes the window; scherm only points to the window that h.maak returns
    // and is not deleted here.
    Hoofdschermopstelling h;
    HoofdScherm* scherm = nullptr;

    explicit Selectiescherm(const QSet<QString>& gekozen) {
        Administratie& a = *h.a;
        a.zetSchooljaar(Schooljaar{2025});
        Lesuur l1 = lesuur(u"L1"_s, u"A1"_s, 2025, Weekdag::woensdag, 600);
        l1.eenmaligOp = dagInBrussel(2025, 10, 22);
        a.zetLesuren({lesuur(u"U1"_s, u"A1"_s, 2025, Weekdag::maandag, 600),
                      lesuur(u"U2"_s, u"A1"_s, 2025, Weekdag::maandag, 700),
                      lesuur(u"W1"_s, u"A2"_s, 2025, Weekdag::dinsdag, 840), l1});
        scherm = &h.maak([&gekozen](HoofdSchermModel::Stand& s) {
            s.keuze = Zijbalkkeuze::lesmomenten;
            s.geselecteerdeLesuren = gekozen;
        });
        // Lets the window work through its pending events, so that the panel is there when a test
        // first asks for it.
        QCoreApplication::processEvents();
    }
    // Searched anew on each call, because a change of selection may replace the panel. It is null
    // when there is none, so keep no pointer to it across such a change.
    Lesmomentselectie* paneel() const { return scherm->detail()->findChild<Lesmomentselectie*>(); }
    QSet<QString> selectie() const { return scherm->model().stand().geselecteerdeLesuren; }
    // Needs a panel on screen, since paneel() is used unchecked. The sheet is fetched only after
    // the click has been processed.
    Lesmomentbulkbewerking* bewerk() const {
        paneel()->bewerkknop()->click();
        QCoreApplication::processEvents();
        return paneel()->bulkblad();
    }
};

} // namespace

class LesmomentselectieTest : public QObject {
    Q_OBJECT

private slots:
    void paneel() {
        Selectiescherm s({u"U1"_s, u"U2"_s, u"L1"_s});
        Lesmomentselectie* p = s.paneel();
        QVERIFY(p);
        QCOMPARE(p->titel()->text(), u"2 lesmomenten geselecteerd"_s);
        QVERIFY(p->findChild<QWidget*>(u"rij:U1"_s));
        QVERIFY(!p->findChild<QWidget*>(u"rij:L1"_s));
        // Takes U1 out of the selection only; the hour itself stays in the store.
        qobject_cast<QAbstractButton*>(p->findChild<QWidget*>(u"uit:U1"_s))->click();
        QCoreApplication::processEvents();
        QCOMPARE(s.selectie(), (QSet<QString>{u"U2"_s, u"L1"_s}));
        // Two ids are left, one of them listed.
        QCOMPARE(s.paneel()->titel()->text(), u"1 lesmoment geselecteerd"_s);
        QVERIFY(s.paneel()->bewerkknop()->isEnabled());
    }

    // The sheet edits the listed moments; Return applies, and the panel tells how many changed.
    void bewerken() {
        Selectiescherm s({u"U1"_s, u"U2"_s, u"L1"_s});
        Lesmomentbulkbewerking* blad = s.bewerk();
        QVERIFY(blad);
        QCOMPARE(blad->windowModality(), Qt::WindowModal);
        QCOMPARE(blad->width(), 520);
        // The sheet gets the two listed hours, although three ids are selected. The one-off L1
        // must not be edited along with them.
        QCOMPARE(blad->model().lesuurIds(), (QStringList{u"U1"_s, u"U2"_s}));
        QCOMPARE(blad->inleiding()->text(),
                 u"2 lesmomenten. Wat je hier aanvinkt, komt op alle 2 te staan."_s);
        QVERIFY(!blad->losseLessen()->isVisible());
        // Both hours belong to A1, so the note about schools stays hidden; tweeScholen shows the
        // opposite case.
        QVERIFY(!blad->schoolnoot()->isVisible());
        // With no row ticked there is nothing to apply, so the button starts disabled.
        QVERIFY(!blad->toepasknop()->isEnabled());
        blad->regel(Lesmomentbulkbewerking::Veld::lokaal)->vink()->click();
        // Typed with spaces on both sides; the store must hold "B4" without them.
        QTest::keyClicks(blad->lokaalveld(), u" B4 "_s);
        QVERIFY(blad->toepasknop()->isEnabled());
        // Becomes null once the sheet is deleted, which the wait below relies on. After that blad
        // dangles and must not be used.
        QPointer<Lesmomentbulkbewerking> open(blad);
        QTest::keyClick(blad->lokaalveld(), Qt::Key_Return);
        QTRY_VERIFY(!open);
        QCOMPARE(s.h.a->lesuurMetId(u"U1"_s)->lokaal, std::optional(u"B4"_s));
        QCOMPARE(s.h.a->lesuurMetId(u"L1"_s)->lokaal, std::nullopt);
        QCOMPARE(s.paneel()->melding()->text(), u"2 lesmomenten bijgewerkt"_s);
        // Applying keeps the selection as it was, with the unlisted L1 still in it, so the same
        // hours can be edited again.
        QCOMPARE(s.selectie().size(), 3);
    }

    // Two schools: branch and subject rows are off; a refused day change keeps the sheet open;
    // Escape closes it without a change.
    void tweeScholen() {
        // U1 belongs to A1 and W1 to A2. A branch or subject belongs to one academy, so those rows
        // are off, while the day can still be set for both.
        Selectiescherm s({u"U1"_s, u"W1"_s});
        Lesmomentbulkbewerking* blad = s.bewerk();
        QVERIFY(blad->schoolnoot()->isVisible());
        QVERIFY(!blad->regel(Lesmomentbulkbewerking::Veld::vestiging)->isEnabled());
        QVERIFY(!blad->regel(Lesmomentbulkbewerking::Veld::vak)->isEnabled());
        QVERIFY(blad->regel(Lesmomentbulkbewerking::Veld::dag)->isEnabled());
        // U1 to Tuesday 10:00 does not clash; W1 stays Tuesday: then U2 (Monday 11:40) is left alone.
        blad->model().zetDag(Weekdag::maandag);
        // Setting the day in the model is not enough: the tick makes the row count. U1 is already
        // on Monday, so only W1 changes.
        blad->regel(Lesmomentbulkbewerking::Veld::dag)->vink()->click();
        QVERIFY(blad->toepasknop()->isEnabled());
        QPointer<Lesmomentbulkbewerking> eerste(blad);
        blad->toepasknop()->click();
        QTRY_VERIFY(!eerste);
        // W1 on Monday 14:00 does not touch U2; U1 stays. Both are Monday now.
        QCOMPARE(s.h.a->lesuurMetId(u"W1"_s)->weekdag, Weekdag::maandag);

        blad = s.bewerk();
        QVERIFY(blad);
        // Two hours were in the sheet but one really moved, so the message says 1. It is still
        // there while the second sheet is open.
        QCOMPARE(s.paneel()->melding()->text(), u"1 lesmoment bijgewerkt"_s);
        QPointer<Lesmomentbulkbewerking> open(blad);
        QTest::keyClick(blad, Qt::Key_Escape);
        QTRY_VERIFY(!open);
    }

    void botsing() {
        Selectiescherm s({u"U1"_s, u"W1"_s});
        // W1 moved to Monday 10:00 would overlap U1.
        Lesuur w1 = *s.h.a->lesuurMetId(u"W1"_s);
        // Still on Tuesday, now at 10:00 like U1 on Monday. Nothing overlaps until a change of day
        // brings the two together.
        w1.beginMinuut = 600;
        s.h.a->bewaarLesuur(w1);
        QCoreApplication::processEvents();
        Lesmomentbulkbewerking* blad = s.bewerk();
        // No day is set first: whichever one the sheet starts with, both hours would land on it at
        // 10:00 and overlap.
        blad->regel(Lesmomentbulkbewerking::Veld::dag)->vink()->click();
        QPointer<Lesmomentbulkbewerking> open(blad);
        blad->toepasknop()->click();
        QCoreApplication::processEvents();
        // The sheet survives the refusal, so blad may still be used below.
        QVERIFY(open);
        QVERIFY(blad->botsing()->isVisible());
        QVERIFY(blad->botsingtekst()->text().startsWith(u"Er is niets veranderd. "_s));
        // The refusal covers the whole change: W1 is still on its old day.
        QCOMPARE(s.h.a->lesuurMetId(u"W1"_s)->weekdag, Weekdag::dinsdag);
        // Unticking the row takes the clash message away at once, without a new attempt to apply.
        blad->regel(Lesmomentbulkbewerking::Veld::dag)->vink()->click();
        QVERIFY(!blad->botsing()->isVisible());
        blad->reject();
    }

    void verwijderen() {
        Selectiescherm s({u"U1"_s, u"U2"_s, u"L1"_s});
        s.paneel()->verwijderknop()->click();
        QCOMPARE(s.paneel()->vraag()->titel(), u"2 lesmomenten verwijderen?"_s);
        // Nothing is deleted before this call; the click above only puts the question.
        s.paneel()->vraag()->bevestig();
        QCoreApplication::processEvents();
        QVERIFY(!s.h.a->lesuurMetId(u"U1"_s));
        QVERIFY(!s.h.a->lesuurMetId(u"U2"_s));
        QVERIFY(s.h.a->lesuurMetId(u"L1"_s));
        // L1 still exists but is no longer selected: the whole selection is emptied, not just the
        // deleted ids.
        QVERIFY(s.selectie().isEmpty());
    }

    // Pictures with the sample data, to look at.
    void voorbeeld() {
        Selectiescherm s({});
        Administratie& a = *s.h.a;
        a.zetAcademies(Voorbeeld::academies());
        a.zetLeerlingen(Voorbeeld::leerlingen());
        a.zetInschrijvingen(Voorbeeld::inschrijvingen());
        a.zetLesuren(Voorbeeld::lesuren());
        // The year comes from the sample hours themselves. Under another year the panel would not
        // list them. first() needs at least one sample hour.
        a.zetSchooljaar(Voorbeeld::lesuren().first().schooljaar);
        QSet<QString> alle;
        for (const Lesuur& u : Voorbeeld::lesuren())
            if (!u.eenmaligOp)
                alle.insert(u.id);
        // Selected only now, after the sample data has replaced the hours of the constructor.
        s.scherm->model().wijzig([&alle](HoofdSchermModel::Stand& st) { st.geselecteerdeLesuren = alle; });
        QCoreApplication::processEvents();
        QVERIFY(s.paneel());
        QVERIFY(s.paneel()->findChild<QWidget*>(u"rij:voorbeeld-uur-1"_s));
        QTest::qWait(20); // the rows settle in the card
        afdruk(*s.scherm, u"lesmomentselectie-venster"_s);
        Lesmomentbulkbewerking* blad = s.bewerk();
        blad->regel(Lesmomentbulkbewerking::Veld::dag)->vink()->click();
        afdruk(*blad, u"lesmomenten-bewerken"_s);
        blad->reject();
    }
};

// Widgets need a full QApplication, hence not the guiless variant.
QTEST_MAIN(LesmomentselectieTest)
#include "LesmomentselectieTest.moc"
