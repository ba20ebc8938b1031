// The all-lessons column offscreen: a click selects in the main window, the selected lesson stays
// listed outside the window, the delete button and the context menu ask through the shared question,
// the empty texts and the way to the table. With PALVARO_AFDRUKMAP set, it leaves pictures.
#include "../Afdruk.h"
#include "Lessenopstelling.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Hoofdscherm/Schermregister.h"
#include "Tarsendo/Lessen/Lesrij.h"
#include "Tarsendo/Lessen/Lessenoverzicht.h"
#include "Tarsendo/Lessen/LessenoverzichtModel.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Ann's lessons on 10 November and 20 October, one on 1 September (outside the three weeks), and
// Bram's on 5 November.
struct Kolomscherm : Lessenopstelling {
    // As a member of the derived struct it is destroyed before the base's members, so the column
    // is gone before the main window model it refers to.
    std::unique_ptr<Lessenoverzicht> lijst;

    // With false the administration keeps no lessons, which is the start for the empty text. The
    // lessons are set here and the column is built later, in maak(), so a test can still change
    // data in between.
    explicit Kolomscherm(bool metLessen = true) {
        if (metLessen)
            a().zetLessen({lesOp(u"I1"_s, 2025, 9, 1), lesOp(u"I1"_s, 2025, 10, 20),
                           lesOp(u"I2"_s, 2025, 11, 5), lesOp(u"I1"_s, 2025, 11, 10)});
    }
    // Builds and shows the column, and must run before klik(). A second call replaces the widget,
    // which ends the reference returned earlier. The check uses qFatal because QVERIFY returns
    // without a value and cannot stand in a function that returns a reference.
    Lessenoverzicht& maak() {
        lijst = std::make_unique<Lessenoverzicht>(*hoofd, brusselseKalender());
        lijst->resize(360, 600);
        lijst->show();
        if (!QTest::qWaitForWindowExposed(lijst.get()))
            qFatal("not shown");
        return *lijst;
    }
    // The id must belong to a listed row: the pointer is used unchecked. The position is in the
    // row's own coordinates, so the middle holds for a row of any height.
    void klik(const QString& id) const {
        QWidget* rij = lijst->rij(id);
        QTest::mouseClick(rij, Qt::LeftButton, {}, rij->rect().center());
    }
};

// A lesson's id is the participant's id, an underscore and the date as yyyymmdd: lesOp(I1, 2025,
// 9, 1) gives I1_20250901.
const QString september = u"I1_20250901"_s;
const QString oktober = u"I1_20251020"_s;
const QString bram = u"I2_20251105"_s;
const QString november = u"I1_20251110"_s;

} // namespace

class LessenoverzichtTest : public QObject {
    Q_OBJECT

private slots:
    void klikKiestInHetHoofdscherm() {
        Kolomscherm k;
        Lessenoverzicht& lijst = k.maak();
        QVERIFY(!lijst.verwijderknop()->isEnabled());
        QCOMPARE(lijst.verwijderknop()->toolTip(), u"Kies eerst een les in de lijst"_s);
        QVERIFY(lijst.rij(november) && lijst.rij(bram) && lijst.rij(oktober));
        // Four lessons are stored and 1 September lies before the window, so the summary counts 3
        // and the tooltip below counts the 1 left out.
        QVERIFY(!lijst.rij(september));
        QCOMPARE(lijst.samenvatting()->text(), u"3 lessen · de laatste drie weken"_s);
        QCOMPARE(lijst.toonAlles()->toolTip(), u"1 oudere lessen, in de tabelweergave"_s);

        // The click is checked at both ends: the id arrives in the main window's state, and the
        // rows and the button then follow that state.
        k.klik(bram);
        QCOMPARE(k.hoofd->stand().geselecteerdeLes, std::optional(bram));
        QVERIFY(lijst.rij(bram)->findChild<Lesrij*>()->gekozen());
        QVERIFY(!lijst.rij(november)->findChild<Lesrij*>()->gekozen());
        QVERIFY(lijst.verwijderknop()->isEnabled());
        QCOMPARE(lijst.verwijderknop()->toolTip(), u"Verwijder de gekozen les"_s);
    }

    // A lesson chosen elsewhere, older than the window, comes into the list and into view.
    void gekozenLesBlijftInDeLijst() {
        Kolomscherm k;
        Lessenoverzicht& lijst = k.maak();
        // At 260 pixels high the rows do not all fit, so the oldest one can only come into view by
        // scrolling.
        lijst.resize(360, 260);
        // The choice is made on the main window's model and not on the list, the way another part
        // of the window would do it.
        k.hoofd->wijzig([](HoofdSchermModel::Stand& s) { s.geselecteerdeLes = september; });
        QVERIFY(lijst.rij(september));
        QVERIFY(lijst.rij(september)->findChild<Lesrij*>()->gekozen());
        // With 1 September listed as chosen, no older lesson is left out, so the tooltip drops its
        // count.
        QCOMPARE(lijst.toonAlles()->toolTip(), u"Alle lessen in de tabelweergave"_s);
        // Scrolling may wait for the layout of the new row, so this keeps trying while events run.
        QTRY_VERIFY(lijst.rol()->verticalScrollBar()->value() > 0);
        QWidget* rij = lijst.rij(september);
        // The row's rectangle in the viewport's coordinates. contains() asks for the whole row, so
        // one that is cut off at the bottom edge fails.
        const QRect inBeeld(rij->mapTo(lijst.rol()->viewport(), QPoint(0, 0)), rij->size());
        QVERIFY(lijst.rol()->viewport()->rect().contains(inBeeld));
    }

    // The bottom button deletes the selected lesson and empties the selection; the menu of another
    // row leaves the selection alone.
    void verwijderen() {
        Kolomscherm k;
        Lessenoverzicht& lijst = k.maak();
        k.klik(november);
        lijst.verwijderknop()->click();
        QCOMPARE(lijst.vraag()->titel(), u"De les van Ann Peeters op maandag 10 november verwijderen?"_s);
        // Cancelling must drop the pending deletion from the model as well, and all four lessons
        // stay.
        lijst.vraag()->annuleer();
        QVERIFY(!lijst.model().verwijdering());
        QCOMPARE(k.a().lessen().size(), 4);

        // The selection is put on another row than the one the menu is for, to tell the two ways
        // of deleting apart.
        k.klik(oktober);
        // The menu is never opened: its action is triggered directly, so no popup waits for input.
        // The caller owns the menu and deletes it.
        QMenu* menu = lijst.maakMenu(bram);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().constFirst()->text(), u"Verwijderen…"_s);
        menu->actions().constFirst()->trigger();
        delete menu;
        QCOMPARE(lijst.vraag()->titel(), u"De les van Bram Claes op woensdag 5 november verwijderen?"_s);
        lijst.vraag()->bevestig();
        QVERIFY(!lijst.rij(bram));
        QCOMPARE(k.hoofd->stand().geselecteerdeLes, std::optional(oktober));

        // The button acts on the selection, still 20 October. Of the four lessons, 1 September and
        // 10 November remain, and with nothing selected the button goes grey again.
        lijst.verwijderknop()->click();
        lijst.vraag()->bevestig();
        QCOMPARE(ids(k.a().lessen()), (QStringList{september, november}));
        QCOMPARE(k.hoofd->stand().geselecteerdeLes, std::nullopt);
        QVERIFY(!lijst.verwijderknop()->isEnabled());
    }

    void leegEnNaarDeTabel() {
        Kolomscherm leeg(false);
        Lessenoverzicht& niets = leeg.maak();
        // leeg() gives null as long as there are rows, so it must be checked before its text is
        // read.
        QVERIFY(niets.leeg());
        QCOMPARE(niets.leeg()->tekst(), u"Nog geen lessen ingevuld dit schooljaar."_s);
        QCOMPARE(niets.samenvatting()->text(), u"0 lessen"_s);

        Kolomscherm k;
        Lessenoverzicht& lijst = k.maak();
        QVERIFY(!lijst.leeg());
        // The spaces around the search text are left out of the message.
        lijst.zoekpil()->zetTekst(u"  zzz "_s);
        QVERIFY(lijst.leeg());
        QCOMPARE(lijst.leeg()->tekst(), u"Niets gevonden voor ‘zzz’."_s);
        lijst.zoekpil()->zetTekst(u"Peeters"_s);
        QVERIFY(!lijst.leeg());
        // A search lists every match, also the old one.
        QVERIFY(lijst.rij(september));
        // Ann's three lessons match. The part about the last three weeks is gone, since a search
        // is not bound to the window.
        QCOMPARE(lijst.samenvatting()->text(), u"3 lessen"_s);
        lijst.toonAlles()->click();
        QCOMPARE(k.hoofd->stand().keuze, std::optional(Zijbalkkeuze::lessentabel));
    }

    // The register picks the widget by the column's kind. The unique_ptrs take ownership and are
    // declared after k, so both columns go before the main window they were made for.
    void inHetRegister() {
        Kolomscherm k;
        HoofdSchermModel::Kolom kolom;
        kolom.soort = HoofdSchermModel::Kolomsoort::lessenoverzicht;
        std::unique_ptr<QWidget> lijst(Schermregister().maakKolom(*k.hoofd, kolom));
        QVERIFY(qobject_cast<Lessenoverzicht*>(lijst.get()));
        kolom.soort = HoofdSchermModel::Kolomsoort::lessentabel;
        std::unique_ptr<QWidget> tabel(Schermregister().maakKolom(*k.hoofd, kolom));
        QCOMPARE(tabel->objectName(), u"lessentabel"_s);
    }

    void afdrukken() {
        if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
            QSKIP("Only pictures");
        Lessenopstelling o;
        Administratie& a = o.a();
        zetVoorbeeld(a);
        QList<Les> lessen;
        int n = 0;
        for (const Inschrijving& i : Voorbeeld::inschrijvingen()) {
            // n runs on over all enrolments while week starts again, so the remainders below
            // spread the variants over the list.
            for (int week = 0; week < 4; ++week, ++n) {
                // The day is at most 1 + 21 + 4 = 26, so it stays in October. Two lessons of one
                // enrolment are at least 7 - 4 = 3 days apart, which keeps their ids different.
                Les l = Lessenopstelling::lesOp(i.id, 2026, 10, 1 + 7 * week + n % 5);
                // With four lessons per enrolment n % 4 equals week, so the second lesson of each
                // enrolment is the mailed one.
                if (n % 4 == 1) {
                    Les::Verstuurd mail;
                    mail.id = u"m"_s + QString::number(n);
                    mail.op = l.datum;
                    l.mails = {mail};
                }
                if (n % 7 == 3)
                    l.afgelast = Les::Afgelasting::metEigenWoorden(u"Leerling ziek"_s);
                if (n % 5 == 2)
                    l.opnames = {
                        Les::Opname{u"o"_s + QString::number(n), 60, l.datum, u"Opname"_s, u"audio/mp4"_s}};
                lessen.append(l);
            }
        }
        a.zetLessen(lessen);
        // Needs at least two enrolments. Lesson 5 is the second one's second lesson: 1 + 7 + 0
        // gives 8 October, and 5 % 4 == 1 gives it a mail.
        o.hoofd->wijzig([&](HoofdSchermModel::Stand& s) { s.geselecteerdeLes = lessen[5].id; });
        Lessenoverzicht lijst(*o.hoofd, brusselseKalender());
        lijst.resize(360, 700);
        lijst.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lijst));
        // Lets pending layout and painting finish, so the picture shows the settled list.
        QCoreApplication::processEvents();
        afdruk(lijst, u"lessenoverzicht"_s);
        lijst.zoekpil()->zetTekst(u"zzz"_s);
        QCoreApplication::processEvents();
        afdruk(lijst, u"lessenoverzicht-leeg"_s);
    }
};

// Widgets need a full application object, which this main creates before the tests run.
QTEST_MAIN(LessenoverzichtTest)
#include "LessenoverzichtTest.moc"
