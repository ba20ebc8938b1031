// The year-plans area on screen with the sample school: the plan shown first, a pick that remembers
// the pupil and builds a new sheet, and the empty text; with pictures of both.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Tarsendo/Jaarplannen/Jaarplanblad.h"
#include "Tarsendo/Jaarplannen/JaarplanbladModel.h"
#include "Tarsendo/Jaarplannen/Jaarplankiezer.h"
#include "Tarsendo/Jaarplannen/JaarplankopModel.h"
#include "Tarsendo/Jaarplannen/Jaarplannenscherm.h"
#include "Tarsendo/Onderdelen/Keuzerijen.h"
#include "Tarsendo/Onderdelen/Keuzerijlijst.h"
#include "Tarsendo/Onderdelen/Placeholder.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Takes the picture only once the widget tree has settled, so a sheet replaced just before cannot
// still be in it.
void schermfoto(QWidget& w, const QString& naam) {
    // Processing events alone does not deliver a deleteLater() asked for at this loop level, so
    // those deletions are sent by hand first. The layout and paint events that follow then see the
    // final tree.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    afdruk(w, naam);
}

} // namespace

class JaarplannenschermTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, and a failed check here skips all the others.
    void initTestCase() {
        QVERIFY(m_tijdelijk.isValid());
        // The cache path has to be set before a test builds its store or screen. encodeName turns
        // the path into the bytes the environment takes.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_tijdelijk.path() + u"/cache"_s));
    }

    void metPlan() {
        Opstelling o;
        Administratie& a = o.maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
        zetVoorbeeld(a);
        const QList<Inschrijving> aangeboden = JaarplankopModel::jaarplaninschrijvingen(a);
        // The pick further on uses position 1, which must exist and differ from the enrolment
        // shown first.
        QVERIFY(aangeboden.size() >= 2);
        // The plan gets its two points before the screen is built, so the first sheet already has
        // them when it is pictured.
        a.wijzigJaarplan(aangeboden.first().id, [](Jaarplan& p) {
            for (const QString& tekst : {u"Toonladders en arpeggio's"_s, u"Samenspel met piano"_s}) {
                Jaarplanpunt punt;
                punt.id = tekst;
                punt.tekst = tekst;
                punt.periode = u"1ste trimester"_s;
                p.punten.append(punt);
            }
            return qint64(0);
        });
        Jaarplannenscherm scherm(new JaarplannenschermModel(a, o.voorkeuren));
        scherm.resize(1440, 900);
        scherm.show();
        // show() returns before the window is on screen. Sizes and pictures only mean something
        // after this wait.
        QVERIFY(QTest::qWaitForWindowExposed(&scherm));
        // A QPointer becomes null when its widget is destroyed, and that is how the test later
        // sees the old sheet go.
        QPointer<Jaarplanblad> eerste = scherm.blad();
        QVERIFY(eerste);
        // No preference is set in this test, so the first enrolment on offer is the one shown.
        QCOMPARE(eerste->model().inschrijving().id, aangeboden.first().id);
        QVERIFY(eerste->kiezer());
        // The choices are counted while the picker is open, and it is closed again before the
        // picture is taken.
        eerste->kiezer()->model().zetOpen(true);
        QCOMPARE(eerste->kiezer()->model().keuzes().size(), aangeboden.size());
        eerste->kiezer()->model().zetOpen(false);
        schermfoto(scherm, u"jaarplannenscherm"_s);
        // In the least main window the area is narrower than the sheet's own window may be: the sheet
        // fits its width all the same, and scrolls only up and down.
        scherm.resize(680, 480);
        // Lets the resize reach the layouts, so that the scroll bar and widths read below belong
        // to the small size.
        QCoreApplication::processEvents();
        schermfoto(scherm, u"jaarplannenscherm-kleinst"_s);
        // A larger minimum size anywhere in the layout would have pushed the window past 680 by
        // 480.
        QCOMPARE(scherm.size(), QSize(680, 480));
        auto* rol = scherm.findChild<QScrollArea*>(u"jaarplannenrol"_s);
        QVERIFY(rol);
        QVERIFY(!rol->horizontalScrollBar()->isVisible());
        QCOMPARE(rol->widget()->width(), rol->viewport()->width());

        // A pick remembers the pupil and shows a new sheet; the old one goes.
        eerste->kiezer()->model().kies(aangeboden.at(1).id);
        QCOMPARE(o.voorkeuren.tekst(JaarplannenschermModel::sleutel), std::optional(aangeboden.at(1).id));
        // Runs the event loop until the pointer is null, so a sheet that is deleted with a delay
        // passes too. The pick was made through this very sheet, which must not be used after
        // this.
        QTRY_VERIFY(!eerste);
        QVERIFY(scherm.blad());
        QCOMPARE(scherm.blad()->model().inschrijving().id, aangeboden.at(1).id);
    }

    // The picker follows the store while it is closed too: a pupil enrolled meanwhile is offered, with
    // the rest, once it opens; and a change of the plan shown keeps the sheet.
    void kiezerVolgtDeStore() {
        Opstelling o;
        Administratie& a = o.maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
        zetVoorbeeld(a);
        const QList<Inschrijving> aangeboden = JaarplankopModel::jaarplaninschrijvingen(a);
        // Fixes the enrolment shown by its id. On the fallback, the pupil added below could become
        // the first on offer and replace the sheet.
        o.voorkeuren.zet(JaarplannenschermModel::sleutel, aangeboden.first().id);
        Jaarplannenscherm scherm(new JaarplannenschermModel(a, o.voorkeuren));
        scherm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scherm));
        QPointer<Jaarplanblad> blad = scherm.blad();
        // This reference lives inside the sheet and is only valid while that sheet is kept, which
        // the pointer comparison below confirms before the picker is used again.
        JaarplankiezerModel& kiezer = blad->kiezer()->model();
        kiezer.zetOpen(true);
        QCOMPARE(kiezer.keuzes().size(), aangeboden.size());
        // The choices in the model and the rows in the list are counted apart, because the list
        // could lag behind its model.
        QCOMPARE(blad->kiezer()->lijst()->rijen()->rowCount(), aangeboden.size());
        kiezer.zetOpen(false);

        // A copy of a known pupil keeps all other fields valid; only the id and the family name
        // change.
        Leerling nieuw = *a.leerlingMetId(aangeboden.first().leerlingId);
        nieuw.id = u"nieuw"_s;
        nieuw.familienaam = u"Aerts"_s;
        // The setter takes the whole list, so the existing pupils go along with the new one. The
        // pupil is stored before the enrolment that refers to it.
        a.zetLeerlingen(QList<Leerling>(a.leerlingen()) << nieuw);
        Inschrijving ingeschreven = aangeboden.first();
        ingeschreven.id = u"nieuw-piano"_s;
        ingeschreven.leerlingId = nieuw.id;
        // The copied enrolment must not bring the first pupil's plan along.
        ingeschreven.jaarplan = {};
        a.zetInschrijvingen(QList<Inschrijving>(a.inschrijvingen()) << ingeschreven);
        // A write to the very plan on screen, the change most likely to make the screen build its
        // sheet anew.
        a.wijzigJaarplan(blad->model().inschrijving().id, [](Jaarplan& p) {
            p.notitie = u"Toonladders"_s;
            return qint64(0);
        });
        // Compares the widgets themselves: a new sheet for the same enrolment would fail here.
        QCOMPARE(scherm.blad(), blad.data());
        kiezer.zetOpen(true);
        QCOMPARE(kiezer.keuzes().size(), aangeboden.size() + 1);
        QCOMPARE(blad->kiezer()->lijst()->rijen()->rowCount(), aangeboden.size() + 1);
        // The count alone does not tell which enrolment was added.
        QVERIFY(std::any_of(kiezer.keuzes().cbegin(), kiezer.keuzes().cend(),
                            [](const JaarplankiezerModel::Keuze& k) { return k.id == u"nieuw-piano"_s; }));
    }

    void leeg() {
        Opstelling o;
        // The store gets no pupils or enrolments, so there is nothing to show and the placeholder
        // takes the sheet's place.
        Administratie& a = o.maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
        Jaarplannenscherm scherm(new JaarplannenschermModel(a, o.voorkeuren));
        scherm.resize(1440, 900);
        scherm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scherm));
        QVERIFY(!scherm.blad());
        QVERIFY(scherm.leeg());
        QCOMPARE(scherm.leeg()->tekst(), u"Nog geen leerling met een vak in 2025\u20132026."_s);
        schermfoto(scherm, u"jaarplannenscherm-leeg"_s);
    }

private:
    // As a member it outlives every test, and the directory is removed together with the test
    // object.
    QTemporaryDir m_tijdelijk;
};

// Widgets need a full QApplication, which this macro creates and the guiless one does not.
QTEST_MAIN(JaarplannenschermTest)
#include "JaarplannenschermTest.moc"
