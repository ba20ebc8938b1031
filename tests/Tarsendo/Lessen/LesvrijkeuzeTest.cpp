// The sheet "Lesvrije dagen" on screen: a calendar of two academies with three whole-day
// appointments, one box ticked by a click, the column box that follows it, and what "Bewaar" stores.
#include "../Afdruk.h"
#include "Bladvenster.h"
#include "Lesvrijschool.h"

#include "Tarsendo/Lessen/Lesvrijkeuze.h"
#include "Tarsendo/Onderdelen/Bladknop.h"

#include "Metatypen.h"
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;

class LesvrijkeuzeTest : public QObject {
    Q_OBJECT

private slots:
    // Follows one choice from the first ticks through clicks to the store. The checks go back and
    // forth between the boxes, the model behind them and the stored appointments, which may change
    // only at the save.
    void eenVinkjeAanklikkenEnBewaren() {
        Lesvrijschool school;
        Administratie& a = school.a;

        Bladvenster venster(QSize(1000, 800));
        // A QPointer turns null when the sheet is deleted, which the wait after saving relies on.
        QPointer<Lesvrijkeuze> blad = venster.open<Lesvrijkeuze>(a, u"K"_s);
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        QCOMPARE(blad->width(), 780);
        QCOMPARE(Bladvenster::teksten(*blad, u"kolomtitel"_s),
                 (QStringList{u"Kunstacademie Noord"_s, u"Muziekschool Zuid"_s}));
        QCOMPARE(Bladvenster::teksten(*blad, u"afspraaktitel"_s),
                 (QStringList{u"Pedagogische studiedag"_s, u"Kerstvakantie"_s, u"Opendeurdag"_s}));
        QVERIFY(Bladvenster::teksten(*blad, u"uitleg"_s).first().startsWith(u"Vink per school aan"_s));
        QVERIFY(blad->vinkje(u"kerst"_s, u"A"_s)->isChecked());
        QVERIFY(blad->vinkje(u"studie"_s, u"B"_s)->isChecked());
        QVERIFY(!blad->vinkje(u"open"_s, u"A"_s)->isChecked());
        QVERIFY(!blad->kolomvinkje(u"A"_s)->isChecked());
        QCOMPARE(blad->kolomvinkje(u"A"_s)->toolTip(), u"Alles in deze kolom aan of uit"_s);
        QVERIFY(blad->bewaarknop()->isEnabled());
        // Lets pending layout and paint events run before the picture is taken.
        QCoreApplication::processEvents();
        afdruk(*blad, u"lesvrijkeuze"_s);

        // The open day for the first academy only: now every appointment has it, so its column is on.
        QCheckBox* open = blad->vinkje(u"open"_s, u"A"_s);
        // The open day is the last row and may lie below the visible part, so it is scrolled into
        // view before the mouse click.
        blad->schuif()->ensureWidgetVisible(open);
        QTest::mouseClick(open, Qt::LeftButton, {}, open->rect().center());
        QVERIFY(open->isChecked());
        QVERIFY(blad->model().isAan(u"open"_s, u"A"_s));
        QVERIFY(blad->kolomvinkje(u"A"_s)->isChecked());
        QVERIFY(!blad->kolomvinkje(u"B"_s)->isChecked());
        // The click has reached the model but not the store.
        QVERIFY(!school.activiteit(u"open"_s).lesvrij);

        // The second column's box ticks every box of it.
        blad->kolomvinkje(u"B"_s)->click();
        // The open day was the only box still off in this column.
        QVERIFY(blad->vinkje(u"open"_s, u"B"_s)->isChecked());
        // Unticked again, so that the save has a day for A only beside two days for both
        // academies.
        blad->vinkje(u"open"_s, u"B"_s)->click();
        QVERIFY(!blad->kolomvinkje(u"B"_s)->isChecked());

        blad->bewaarknop()->click();
        // The sheet may be hidden or already deleted once it closes, so the pointer is tested
        // before isVisible() is called on it.
        QTRY_VERIFY(!blad || !blad->isVisible());
        for (const QString& id : {u"kerst"_s, u"studie"_s}) {
            QVERIFY(school.activiteit(id).lesvrij);
            // Ticked for both academies, hence stored as an empty list; the open day below names
            // A.
            QCOMPARE(school.activiteit(id).lesvrijVoor, QStringList());
        }
        QVERIFY(school.activiteit(u"open"_s).lesvrij);
        QCOMPARE(school.activiteit(u"open"_s).lesvrijVoor, QStringList{u"A"_s});
    }

    // With no academy: the explanation only, and "Bewaar" cannot be pressed.
    void zonderAcademie() {
        Opstelling o;
        Administratie& a = o.maak();
        // With a whole-day appointment present, it is the lack of academies, not an empty
        // calendar, that leaves the list out.
        a.zetActiviteiten(
            {Lesvrijschool::afspraak(u"kerst"_s, u"Kerstvakantie"_s, dagInBrussel(2025, 12, 22, 0))});
        Lesvrijkeuze blad(a, u"K"_s);
        QCOMPARE(blad.findChild<QLabel*>(u"uitleg"_s)->text(),
                 u"Maak eerst een academie aan: dan weet de app waar er geen les is."_s);
        // findChild also finds hidden widgets, so this proves the list was never built, not merely
        // hidden.
        QVERIFY(!blad.findChild<QWidget*>(u"afspraken"_s));
        QVERIFY(!blad.bewaarknop()->isEnabled());
    }

    // Only a timed appointment: the card says there is nothing to tick.
    void geenAfsprakenVanEenHeleDag() {
        Opstelling o;
        Administratie& a = o.maak();
        // One academy gives one column, which keeps the save button enabled below even though no
        // row can be ticked.
        a.zetAcademies({academie(u"A"_s)});
        Activiteit avond = Lesvrijschool::afspraak(
            u"avond"_s, u"Oudercontact"_s, dagInBrussel(2025, 10, 20, 19), dagInBrussel(2025, 10, 20, 21));
        // afspraak() always sets heleDag, whatever hours it is given, so it has to be switched off
        // here.
        avond.heleDag = false;
        a.zetActiviteiten({avond});
        Lesvrijkeuze blad(a, u"K"_s);
        QCOMPARE(blad.findChild<QLabel*>(u"leeg"_s)->text(),
                 u"Geen afspraken van een hele dag in deze agenda"_s);
        QVERIFY(!blad.findChild<QWidget*>(u"rooster"_s));
        QVERIFY(blad.bewaarknop()->isEnabled());
    }

    // The height follows the room available between 380 and 680: 500 stays 500, 300 is raised to
    // 380 and 1200 is cut to 680. Without a known window it is 680.
    void hoogte_data() {
        QTest::addColumn<std::optional<int>>("beschikbaar");
        QTest::addColumn<int>("hoogte");
        QTest::newRow("geen venster") << std::optional<int>() << 680;
        QTest::newRow("klein") << std::optional<int>(300) << 380;
        QTest::newRow("tussenin") << std::optional<int>(500) << 500;
        QTest::newRow("groot") << std::optional<int>(1200) << 680;
    }
    void hoogte() {
        QFETCH(std::optional<int>, beschikbaar);
        QFETCH(int, hoogte);
        QCOMPARE(Lesvrijkeuze::hoogte(beschikbaar), hoogte);
    }
};

// These tests create real widgets, so they need the full application object.
QTEST_MAIN(LesvrijkeuzeTest)
#include "LesvrijkeuzeTest.moc"
