// The absence sheet on screen: the period's days with their rows, a moved lesson that cannot be
// ticked, a click on a row that ticks it, saving that closes; and which sheet a request opens.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"
#include "Bladvenster.h"

#include "Tarsendo/Lessen/Afwezigheidsblad.h"
#include "Tarsendo/Lessen/Dagverplaatsblad.h"
#include "Tarsendo/Lessen/Leswijzigingblad.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Datumveld.h"

#include "Metatypen.h"
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Checks the absence sheet against a small administration built in memory, going through the
// sheet's widgets and its model alike. `Winkel` supplies the lessons, `moment` names one of them
// on a given day, and `Bladvenster` opens the sheet and reads back the labels that show. The tests
// then click, type or set the model, wait for the labels to follow, and after saving look in the
// administration for what was written. The dates below form one week in October 2025, and the
// expected headings and rows depend on them.
const Kalender brussel = belgischeKalender();
const QDate maandag(2025, 10, 13);
const QDate dinsdag(2025, 10, 14);
const QDate woensdag(2025, 10, 15);
const QDate donderdag(2025, 10, 16);

// The day is given as its start in the Brussels calendar. The tests match these moments with the
// sheet's own by `id()`, so build them all here.
Lesmoment moment(const QString& uur, const QDate& dag) {
    return {uur, brussel.beginVanDag(dag), std::nullopt};
}

// Mondays U (14:00, Ann and Bert) and the choir G (10:00, Cas); Tuesdays V (15:00, Dirk, moved to
// Thursday) and W (16:30, Eva); Wednesdays X (13:30, Fien).
struct Winkel {
    // Must stay declared before `a`: members initialise in declaration order and `a` is bound by
    // calling `maak()` on this one.
    Opstelling o;
    Administratie& a = o.maak();

    Winkel() {
        a.zetSchooljaar(Schooljaar{2025});
        Academie school = academie(u"A"_s);
        // Koor is listed under group subjects; the sheet is expected to show that lesson as
        // "Koor", not by its pupil's name.
        school.instrumenten = {{u"Koor"_s, Academie::Instrument::groepsvakken}};
        a.zetAcademies({school});
        QList<Leerling> leerlingen;
        const QStringList namen{u"Ann"_s, u"Bert"_s, u"Cas"_s, u"Dirk"_s, u"Eva"_s, u"Fien"_s};
        for (qsizetype i = 0; i < namen.size(); ++i) {
            // Ids follow the order of the names: Ann is P1, Fien P6. The enrolments below refer to
            // these ids, so insert new names at the end.
            Leerling l = leerling(u"P"_s + QString::number(i + 1), u"A"_s, namen[i], u"Peeters"_s);
            l.contact = {contactgegeven(u"c"_s + l.id, Contactgegeven::Soort::email, namen[i] + u"@x.be"_s)};
            leerlingen.append(l);
        }
        a.zetLeerlingen(leerlingen);
        // The last argument is the start in minutes after midnight: 600 is 10:00, 990 is 16:30.
        Lesuur koor = lesuur(u"G"_s, u"A"_s, 2025, Weekdag::maandag, 600);
        koor.vak = u"Koor"_s;
        a.zetLesuren({lesuur(u"U"_s, u"A"_s, 2025, Weekdag::maandag, 840), koor,
                      lesuur(u"V"_s, u"A"_s, 2025, Weekdag::dinsdag, 900),
                      lesuur(u"W"_s, u"A"_s, 2025, Weekdag::dinsdag, 990),
                      lesuur(u"X"_s, u"A"_s, 2025, Weekdag::woensdag, 810)});
        a.zetInschrijvingen({lid(u"I1"_s, u"P1"_s, u"U"_s), lid(u"I2"_s, u"P2"_s, u"U"_s),
                             lid(u"I3"_s, u"P3"_s, u"G"_s, u"Koor"_s), lid(u"I4"_s, u"P4"_s, u"V"_s),
                             lid(u"I5"_s, u"P5"_s, u"W"_s), lid(u"I6"_s, u"P6"_s, u"X"_s)});
        // The new day, Thursday, lies outside the Monday to Wednesday period tested below, so Dirk
        // appears there once, on his original Tuesday.
        a.verplaatsLes(moment(u"V"_s, dinsdag), std::nullopt, brussel.beginVanDag(donderdag), 600, 50,
                       std::nullopt, brussel);
    }
    static Inschrijving lid(const QString& id, const QString& leerlingId, const QString& uur,
                            const QString& vak = u"Piano"_s) {
        Inschrijving i = inschrijving(id, leerlingId, 2025, vak);
        i.lesuurIds = {uur};
        return i;
    }
};

} // namespace

class AfwezigheidsbladTest : public QObject {
    Q_OBJECT

private slots:
    void drieDagenMetEenVerplaatsteLes() {
        Winkel w;
        Bladvenster venster(QSize(900, 700));
        // The window owns the sheet and may delete it on closing; the QPointer then turns null
        // instead of dangling. The request starts at 09:00, not at midnight, yet the whole Monday
        // is listed.
        QPointer<Afwezigheidsblad> blad =
            venster.open<Afwezigheidsblad>(w.a, brussel.beginVanDag(maandag).addSecs(9 * 3600), std::nullopt);
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        QCOMPARE(blad->width(), 560);
        blad->model().zetTot(woensdag);
        // The labels may follow the model only after events are handled, so this retries instead
        // of comparing once.
        QTRY_COMPARE(
            Bladvenster::teksten(*blad, u"dagkop"_s),
            (QStringList{u"Maandag 13 oktober"_s, u"Dinsdag 14 oktober"_s, u"Woensdag 15 oktober"_s}));
        // Rows run by day and then by start time: the choir at 10:00 precedes U at 14:00, though U
        // was added first.
        QCOMPARE(Bladvenster::teksten(*blad, u"mensen"_s),
                 (QStringList{u"Koor"_s, u"Ann Peeters, Bert Peeters"_s, u"Dirk Peeters"_s, u"Eva Peeters"_s,
                              u"Fien Peeters"_s}));
        // Index 2 is the third row, Dirk's. It keeps the original time, not the 10:00 he moved to.
        QCOMPARE(Bladvenster::teksten(*blad, u"tijd"_s).at(2), u"15:00–15:50"_s);
        QCOMPARE(Bladvenster::teksten(*blad, u"verplaatst"_s), QStringList{u"verplaatst"_s});
        QVERIFY(!blad->findChild<QLabel*>(u"leeg"_s)->isVisibleTo(blad));

        // The moved lesson is shown but cannot be ticked; the others start ticked.
        QCheckBox* verplaatst = blad->vinkje(moment(u"V"_s, dinsdag));
        QVERIFY(verplaatst && !verplaatst->isEnabled() && !verplaatst->isChecked());
        // Lessons are counted, not pupils: five rows less the moved one gives 4, with Ann and
        // Bert's shared lesson counting once.
        QCOMPARE(blad->findChild<QLabel*>(u"aantal"_s)->text(), u"4 gaan niet door"_s);
        QCOMPARE(blad->bewaarknop()->text(), u"Bewaar en mail"_s);
        QCoreApplication::processEvents();
        afdruk(*blad, u"afwezigheidsblad"_s);

        // A click on the names of a row unticks it, as on its box.
        const Lesmoment eva = moment(u"W"_s, dinsdag);
        QWidget* rij = blad->vinkje(eva)->parentWidget();
        blad->schuif()->ensureWidgetVisible(rij);
        auto* namen = rij->findChild<QLabel*>(u"mensen"_s);
        QTest::mouseClick(namen, Qt::LeftButton);
        // The model changes during the click itself, so this needs no retry; the count label below
        // does.
        QVERIFY(!blad->model().gekozen().contains(eva.id()));
        QTRY_COMPARE(blad->findChild<QLabel*>(u"aantal"_s)->text(), u"3 gaan niet door"_s);
        QVERIFY(!blad->vinkje(eva)->isChecked());

        // Nothing ticked: saving still closes, as "Bewaar".
        for (const Lesmoment& m : blad->model().momenten())
            blad->model().zetGekozen(m, false);
        QTRY_COMPARE(blad->bewaarknop()->text(), u"Bewaar"_s);
        QCOMPARE(blad->findChild<QLabel*>(u"aantal"_s)->text(), u"geen"_s);
        // One lesson is ticked again so that saving has exactly one cancellation to write.
        blad->model().zetGekozen(moment(u"X"_s, woensdag), true);
        QTRY_VERIFY(blad->vinkje(moment(u"X"_s, woensdag))->isChecked());
        QVERIFY(blad->bewaarknop()->isEnabled());
        blad->bewaarknop()->click();
        // Both outcomes count as closed: the sheet already deleted, or merely hidden. Testing the
        // pointer first avoids a call through null.
        QTRY_VERIFY(!blad || !blad->isVisible());
        // The test never sets a reason, so this is the one the sheet starts with.
        QCOMPARE(w.a.afgelastingVan(moment(u"X"_s, woensdag))->reden,
                 Les::Afgelasting::Reden::leerkrachtZiek);
        QVERIFY(w.a.afgelastingVan(moment(u"V"_s, dinsdag))->naarLesuurId); // still moved
        QCOMPARE(w.a.afgelastingVan(moment(u"U"_s, maandag)), std::nullopt);
    }

    // A day typed over "Van" counts at its first digit, as the arrows do: the lessons follow at once.
    void getypteDagTeltMeteen() {
        Winkel w;
        Bladvenster venster(QSize(900, 700));
        QPointer<Afwezigheidsblad> blad =
            venster.open<Afwezigheidsblad>(w.a, brussel.beginVanDag(woensdag), std::nullopt);
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        Datumeditor* editor = blad->findChild<Datumveld*>(u"van"_s)->editor();
        auto* tekst = editor->findChild<QLineEdit*>();
        // Four pixels from the left edge lies on the day digits, so the click selects that
        // section, as the next line confirms.
        QTest::mouseClick(tekst, Qt::LeftButton, {}, QPoint(4, tekst->height() / 2));
        QTRY_COMPARE(tekst->selectedText(), u"15"_s);
        QTest::keyClicks(editor, u"1"_s);
        // The single digit already reads as 1 October; the second digit makes it 14.
        QCOMPARE(blad->model().van(), QDate(2025, 10, 1));
        QTest::keyClicks(editor, u"4"_s);
        QCOMPARE(blad->model().van(), dinsdag);
        // The end of the period stayed on Wednesday while the start went to the 1st and back to
        // the 14th.
        QTRY_COMPARE(Bladvenster::teksten(*blad, u"dagkop"_s),
                     (QStringList{u"Dinsdag 14 oktober"_s, u"Woensdag 15 oktober"_s}));
        // Refreshing the lessons must not take the focus from the editor, or the second digit
        // would go astray.
        QCOMPARE(QApplication::focusWidget(), editor);
    }

    void eenDagZonderLessen() {
        Winkel w;
        Bladvenster venster;
        // 18 October 2025 is a Saturday, a weekday on which the `Winkel` has no lessons.
        QPointer<Afwezigheidsblad> blad =
            venster.open<Afwezigheidsblad>(w.a, brussel.beginVanDag(QDate(2025, 10, 18)), std::nullopt);
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        QVERIFY(blad->findChild<QLabel*>(u"leeg"_s)->isVisibleTo(blad));
        QCOMPARE(Bladvenster::teksten(*blad, u"dagkop"_s), QStringList());
        QCOMPARE(blad->findChild<QLabel*>(u"aantal"_s)->text(), u"geen"_s);
        QCOMPARE(blad->bewaarknop()->text(), u"Bewaar"_s);
    }

    void hoogte_data() {
        QTest::addColumn<std::optional<int>>("beschikbaar");
        QTest::addColumn<int>("hoogte");
        // The available height is kept between 420 and 760, so 300 gives 420 and 1200 gives 760;
        // without a window the maximum applies.
        QTest::newRow("geen venster") << std::optional<int>() << 760;
        QTest::newRow("klein") << std::optional<int>(300) << 420;
        QTest::newRow("tussenin") << std::optional<int>(600) << 600;
        QTest::newRow("groot") << std::optional<int>(1200) << 760;
    }
    void hoogte() {
        QFETCH(std::optional<int>, beschikbaar);
        QFETCH(int, hoogte);
        QCOMPARE(Afwezigheidsblad::hoogte(beschikbaar), hoogte);
    }

    // The absence opens its sheet on the request's day with its moment; a day's move its own sheet.
    void hetBladVanEenVerzoek() {
        Winkel w;
        QWidget venster;
        // Declared after `venster`, so the dialog is destroyed first and leaves its parent's
        // children; the parent then does not delete it again.
        std::unique_ptr<QDialog> afwezig(Leswijzigingblad::maak(
            w.a, Leswijzigingverzoek::afwezig(brussel.beginVanDag(maandag), moment(u"U"_s, maandag)),
            &venster));
        auto* blad = qobject_cast<Afwezigheidsblad*>(afwezig.get());
        QVERIFY(blad);
        QCOMPARE(blad->model().van(), maandag);
        // With a moment in the request only that lesson starts ticked; the choir on the same
        // Monday stays off.
        QCOMPARE(blad->model().gekozen(), QSet<QString>{moment(u"U"_s, maandag).id()});
        std::unique_ptr<QDialog> dag(Leswijzigingblad::maak(
            w.a, Leswijzigingverzoek::verplaatsDag(brussel.beginVanDag(maandag)), &venster));
        auto* verplaats = qobject_cast<Dagverplaatsblad*>(dag.get());
        QVERIFY(verplaats);
        QCOMPARE(verplaats->model().van(), maandag);
        QCOMPARE(dag->windowTitle(), u"Lessen verplaatsen"_s);
    }
};

QTEST_MAIN(AfwezigheidsbladTest)
#include "AfwezigheidsbladTest.moc"
