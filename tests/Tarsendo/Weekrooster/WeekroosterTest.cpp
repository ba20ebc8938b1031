// The week timetable on screen: a click on a free half-hour, drops on an hour block and the block's
// context menu, with the sample data drawn for a look.
#include "../Afdruk.h"
#include "../Hoofdschermopstelling.h"
#include "Gridopstelling.h"
#include "Roosteropstelling.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Onderdelen/Filterpil.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Weekrooster/Dagkolom.h"
#include "Tarsendo/Weekrooster/Lesuurblad.h"
#include "Tarsendo/Weekrooster/Roosterkeuzepil.h"
#include "Tarsendo/Weekrooster/Uurblok.h"
#include "Tarsendo/Weekrooster/Vakvraag.h"
#include "Tarsendo/Weekrooster/Weekrooster.h"

#include <QAbstractButton>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The screen on a model of the fixture's, drawn offscreen at the size of a main window's detail.
struct Scherm {
    WeekroosterModel& model;
    Weekrooster w;

    explicit Scherm(WeekroosterModel& m) : model(m), w(m) {
        w.resize(1300, 820);
        w.show();
        QCoreApplication::processEvents();
    }
    Uurblok* blok(Weekdag dag, const QString& id) const {
        Dagkolom* kolom = w.dagkolom(dag);
        return kolom ? kolom->blok(id) : nullptr;
    }
};

QStringList ids(const QList<Inschrijving>& inschrijvingen) {
    QStringList uit;
    for (const Inschrijving& i : inschrijvingen)
        uit.append(i.id);
    return uit;
}

} // namespace

class WeekroosterTest : public QObject {
    Q_OBJECT

private slots:
    void klikOpEenVrijHalfuur() {
        Gridopstelling g;
        Scherm s(g.scherm);
        // On view, the first place is chosen: Wilgenveld's Noord.
        QCOMPARE(g.scherm.nieuwePlaats(), u"a2"_s);
        g.scherm.zetMelding(u"Oud bericht"_s);
        QVERIFY(s.w.meldinglabel()->isVisible());
        Dagkolom* zaterdag = s.w.dagkolom(Weekdag::zaterdag);
        const QPoint tien = zaterdag->slotvak(600).center().toPoint();

        QMouseEvent beweging(QEvent::MouseMove, tien, zaterdag->mapToGlobal(tien), Qt::NoButton, {}, {});
        QCoreApplication::sendEvent(zaterdag, &beweging);
        QCOMPARE(zaterdag->model().zweeftOver(), 600);

        const qsizetype voor = g.a.lesuren().size();
        QTest::mouseClick(zaterdag, Qt::LeftButton, {}, tien);
        QCOMPARE(g.a.lesuren().size(), voor + 1);
        const Lesuur nieuw = g.a.lesuren().last();
        QCOMPARE(nieuw.weekdag, Weekdag::zaterdag);
        QCOMPARE(nieuw.beginMinuut, 600);
        QCOMPARE(nieuw.duurMinuten, 60);
        QCOMPARE(nieuw.maxLeerlingen, 4);
        QCOMPARE(nieuw.academieId, u"A"_s);
        QCOMPARE(nieuw.vestiging, u"a2"_s);
        QVERIFY(!nieuw.vak);
        // The hour is there at once, without a sheet, and the notice is gone.
        Uurblok* blok = s.blok(Weekdag::zaterdag, nieuw.id);
        QVERIFY(blok);
        QCOMPARE(blok->geometry().top(), qRound(s.w.maten().yVanMinuut(600)));
        QCOMPARE(zaterdag->model().zweeftOver(), std::nullopt);
        QVERIFY(!g.scherm.bewerken());
        QVERIFY(!s.w.meldinglabel()->isVisible());
        QCOMPARE(s.w.telling()->text(), u"6 lesuren"_s);
    }

    void dropOpEenUurblok() {
        Roosteropstelling r;
        WeekroosterModel model(r.a, r.o.klok, belgischeKalender());
        Scherm s(model);
        Uurblok* blok = s.blok(Weekdag::donderdag, u"do-laat"_s);
        QVERIFY(blok);

        // Text from another program is refused, even a valid pupil id.
        QMimeData tekst;
        tekst.setText(u"P"_s);
        QDragEnterEvent binnen(QPoint(20, 20), Qt::CopyAction, &tekst, Qt::LeftButton, {});
        QCoreApplication::sendEvent(blok, &binnen);
        QVERIFY(!binnen.isAccepted());
        QDropEvent neer(QPointF(20, 20), Qt::CopyAction, &tekst, Qt::LeftButton, {});
        QCoreApplication::sendEvent(blok, &neer);
        QVERIFY(!neer.isAccepted());
        QVERIFY(r.a.inschrijvingenVanLesuur(u"do-laat"_s).isEmpty());

        // Our own ids, as the drop target hands them on: a refusal is the notice.
        QVERIFY(!blok->laatVallen({u"Z"_s}));
        QVERIFY(s.w.meldinglabel()->isVisible());
        QCOMPARE(s.w.meldinglabel()->text(), u"Naamloze leerling heeft op donderdag al om 14:00."_s);

        // A pupil with two subjects is asked about; the next drop clears the notice.
        QVERIFY(blok->laatVallen({u"M"_s}));
        QVERIFY(!s.w.meldinglabel()->isVisible());
        QTRY_VERIFY(s.w.vakvraag().venster());
        QMessageBox* vraag = s.w.vakvraag().venster();
        QCOMPARE(vraag->text(), u"Voor welk vak zet je Mia Maes in dit uur?"_s);
        vraag->buttons().at(1)->click();
        QCOMPARE(ids(r.a.inschrijvingenVanLesuur(u"do-laat"_s)), QStringList{u"M2"_s});
    }

    void leerlingSlepenUitEenUur() {
        Roosteropstelling r;
        WeekroosterModel model(r.a, r.o.klok, belgischeKalender());
        Scherm s(model);
        Uurblok* blok = s.blok(Weekdag::dinsdag, u"di"_s);
        QVERIFY(blok);
        blok->grab(); // draws the rows
        const QRectF rij = blok->rijvak(u"I"_s);
        QVERIFY(!rij.isEmpty());
        QByteArray gesleept;
        QStringList formaten;
        blok->begin = [&](QDrag* drag) {
            formaten = drag->mimeData()->formats();
            gesleept = drag->mimeData()->data(Sleepids::mimetype);
            drag->deleteLater();
        };
        const QPoint van = rij.center().toPoint();
        QTest::mousePress(blok, Qt::LeftButton, {}, van);
        QMouseEvent beweging(QEvent::MouseMove, van + QPoint(12, 0), blok->mapToGlobal(van + QPoint(12, 0)),
                             Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(blok, &beweging);
        QTest::mouseRelease(blok, Qt::LeftButton, {}, van + QPoint(12, 0));
        // Only under our own type: no other program reads a pupil's row as text.
        QCOMPARE(formaten, QStringList{Sleepids::mimetype});
        QCOMPARE(Sleepids::decodeer(gesleept), QStringList{u"uituur:I@di"_s});
        // A drag is no click: no sheet opened.
        QVERIFY(!model.bewerken());
        // Back on its own hour it counts as placed and changes nothing.
        QVERIFY(blok->laatVallen(Sleepids::decodeer(gesleept)));
        QCOMPARE(ids(r.a.inschrijvingenVanLesuur(u"di"_s)), QStringList{u"I"_s});
    }

    void contextmenuEnKlik() {
        Gridopstelling g;
        Scherm s(g.scherm);
        Uurblok* blok = s.blok(Weekdag::maandag, u"ma1"_s);
        QVERIFY(blok);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(10, 10), blok->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::sendEvent(blok, &menu);
        QMenu* keuzes = blok->menu();
        QVERIFY(keuzes);
        QStringList teksten;
        for (QAction* actie : keuzes->actions())
            teksten << (actie->isSeparator() ? u"—"_s : actie->text());
        QCOMPARE(teksten, (QStringList{u"Lesuur bewerken…"_s, u"—"_s, u"Lesuur verwijderen…"_s}));

        keuzes->actions().last()->trigger();
        QCOMPARE(s.w.vraag().titel(), u"Het lesuur van maandag 14:00, met 2 leerlingen erin verwijderen?"_s);
        QVERIFY(s.w.vraag().dialoog());
        QVERIFY(g.a.lesuurMetId(u"ma1"_s)); // nothing goes before the teacher confirms
        s.w.vraag().bevestig();
        QVERIFY(!g.a.lesuurMetId(u"ma1"_s));
        QVERIFY(!g.scherm.verwijdering());
        QTRY_VERIFY(!s.blok(Weekdag::maandag, u"ma1"_s));

        // A click opens the hour's sheet; closing it, however, clears what is edited.
        Uurblok* ander = s.blok(Weekdag::maandag, u"ma0"_s);
        QVERIFY(ander);
        QTest::mouseClick(ander, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(g.scherm.bewerken(), u"ma0"_s);
        QVERIFY(s.w.blad());
        QVERIFY(s.w.blad()->isVisible());
        QCOMPARE(s.w.blad()->windowModality(), Qt::WindowModal);
        s.w.blad()->reject();
        QCOMPARE(g.scherm.bewerken(), std::nullopt);
        QTRY_VERIFY(!s.w.blad());
    }

    void filterbalk() {
        Gridopstelling g;
        Scherm s(g.scherm);
        auto* vestiging = s.w.findChild<Filterpil*>(u"vestigingfilter"_s);
        auto* soort = s.w.findChild<Filterpil*>(u"soortvak"_s);
        Roosterkeuzepil* plaats = s.w.plaatspil();
        QVERIFY(vestiging && soort && plaats);
        // Three places, the first one chosen; its academy teaches Koor.
        QVERIFY(!vestiging->isVisible());
        QVERIFY(plaats->isVisible());
        QCOMPARE(plaats->naam(), g.scherm.plaatskeuzes().first().naam);
        QVERIFY(soort->isVisible());
        QCOMPARE(soort->keuzes().size(), 2);
        QCOMPARE(s.w.telling()->text(), u"5 lesuren"_s);

        g.scherm.zetFilter(u"A"_s);
        QVERIFY(vestiging->isVisible());
        QStringList namen;
        for (const Keuze& k : vestiging->keuzes())
            namen << k.naam;
        QCOMPARE(namen, (QStringList{u"Alle"_s, u"Centrum"_s, u"Noord"_s}));
        QCOMPARE(s.w.telling()->text(), u"4 lesuren"_s);

        // Koor, then a place at Beukendaal, which does not teach it: back to an individual lesson.
        g.scherm.zetNieuwVak(u"Koor"_s);
        plaats->vulLijst();
        const QList<QAction*> acties = plaats->lijst()->actions();
        QCOMPARE(acties.size(), 3);
        QVERIFY(acties.first()->isChecked());
        acties.last()->trigger();
        QCOMPARE(g.scherm.nieuwePlaats(), u"b1"_s);
        QCOMPARE(g.scherm.nieuwVak(), QString());
        QVERIFY(!soort->isVisible());

        Dagkolom* zaterdag = s.w.dagkolom(Weekdag::zaterdag);
        const QPoint tien = zaterdag->slotvak(600).center().toPoint();
        QMouseEvent beweging(QEvent::MouseMove, tien, zaterdag->mapToGlobal(tien), Qt::NoButton, {}, {});
        QCoreApplication::sendEvent(zaterdag, &beweging);
        afdruk(s.w, u"weekrooster-filters"_s);
    }

    // A refusal shows whole over the top of the grid; neither the bar nor the grid moves for it, and
    // a click puts it away.
    void meldingOverHetRooster() {
        Gridopstelling g;
        Scherm s(g.scherm);
        auto* rol = s.w.findChild<QScrollArea*>(u"rooster"_s);
        auto* balk = s.w.findChild<QWidget*>(u"filterbalk"_s);
        QVERIFY(rol && balk);
        const QRect roosterVoor = rol->geometry();
        const QRect balkVoor = balk->geometry();
        const QString lang = u"Dit is een individuele les, en "_s + QString(u"Emma-Lore "_s).repeated(12) +
                             u"is hier alleen ingeschreven voor groepsvakken."_s;
        g.scherm.zetMelding(lang);
        QCoreApplication::processEvents();
        QLabel* melding = s.w.meldinglabel();
        QVERIFY(melding->isVisible());
        QCOMPARE(melding->text(), lang);
        QCOMPARE(rol->geometry(), roosterVoor);
        QCOMPARE(balk->geometry(), balkVoor);
        // Whole: at least three lines, each of them with its full height, under the bar.
        QVERIFY(melding->height() >= melding->heightForWidth(melding->width()));
        QVERIFY(melding->height() > 3 * melding->fontMetrics().lineSpacing());
        QVERIFY(melding->geometry().top() >= balk->geometry().bottom());
        QVERIFY(s.w.rect().contains(melding->geometry()));
        afdruk(s.w, u"weekrooster-lange-melding"_s);

        s.w.resize(900, 560);
        QCoreApplication::processEvents();
        QVERIFY(s.w.rect().contains(melding->geometry()));
        QVERIFY(melding->height() >= melding->heightForWidth(melding->width()));

        QTest::mouseClick(melding, Qt::LeftButton);
        QCOMPARE(g.scherm.melding(), std::nullopt);
        QVERIFY(!melding->isVisible());
    }

    void zonderAcademies() {
        Opstelling o;
        Administratie& a = o.maak();
        WeekroosterModel model(a, o.klok, belgischeKalender());
        Scherm s(model);
        auto* leeg = s.w.findChild<Placeholder*>(u"leeg"_s);
        QVERIFY(leeg);
        QVERIFY(leeg->isVisible());
        QCOMPARE(leeg->tekst(), u"Maak eerst een academie aan."_s);
        QVERIFY(!s.w.dagkolom(Weekdag::maandag)->isVisible());
        QCOMPARE(s.w.telling()->text(), u"0 lesuren"_s);
    }

    void matenVolgenDeRuimte() {
        Gridopstelling g;
        Scherm s(g.scherm);
        auto* rol = s.w.findChild<QScrollArea*>(u"rooster"_s);
        QVERIFY(rol);
        const QSize ruimte = rol->maximumViewportSize();
        // Too low for half-hours of 30 points: the grid scrolls up and down, and the days share the
        // width that the vertical scroll bar leaves.
        const int balk = rol->verticalScrollBar()->sizeHint().width();
        QCOMPARE(s.w.maten(), Roostermaten::uitRuimte(ruimte.width() - balk, ruimte.height() + 40));
        QVERIFY(rol->verticalScrollBar()->maximum() > 0);
        QVERIFY(std::abs(s.w.dagkolom(Weekdag::zondag)->width() - s.w.maten().dagbreedte) < 1);
        // Wide enough: the days share the width and nothing scrolls sideways.
        QVERIFY(s.w.maten().dagbreedte > 124);
        QCOMPARE(rol->horizontalScrollBar()->maximum(), 0);
        s.w.resize(700, 500);
        QCoreApplication::processEvents();
        QCOMPARE(s.w.maten(), (Roostermaten{30, 124}));
        QVERIFY(rol->horizontalScrollBar()->maximum() > 0);
        QVERIFY(rol->verticalScrollBar()->maximum() > 0);
    }

    void afdrukken() {
        if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
            QSKIP("Only pictures");
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies(Voorbeeld::academies());
        a.zetSchooljaar(Schooljaar{2026});
        a.zetLesuren(Voorbeeld::lesuren());
        a.zetLeerlingen(Voorbeeld::leerlingen());
        a.zetInschrijvingen(Voorbeeld::inschrijvingen());
        WeekroosterModel model(a, o.klok, belgischeKalender());
        Scherm s(model);
        afdruk(s.w, u"weekrooster"_s);
        Uurblok* eerste = nullptr;
        for (const Weekdag dag : Weekdagen::alle())
            if (!eerste)
                for (Uurblok* blok : s.w.dagkolom(dag)->findChildren<Uurblok*>())
                    if (!eerste || blok->blok().inschrijvingen.size() > eerste->blok().inschrijvingen.size())
                        eerste = blok;
        QVERIFY(eerste);
        QEnterEvent binnen(QPointF(10, 10), eerste->mapTo(&s.w, QPointF(10, 10)),
                           eerste->mapToGlobal(QPointF(10, 10)));
        QCoreApplication::sendEvent(eerste, &binnen);
        QVERIFY(eerste->zweeft());
        afdruk(s.w, u"weekrooster-zweven"_s);
        s.model.zetMelding(u"Ann Peeters zit al in een ander uur op dinsdag."_s);
        QCoreApplication::processEvents();
        afdruk(s.w, u"weekrooster-melding"_s);

        // In the main window, beside the pupil list.
        Hoofdschermopstelling h;
        h.a->zetAcademies(Voorbeeld::academies());
        h.a->zetSchooljaar(Schooljaar{2026});
        h.a->zetLesuren(Voorbeeld::lesuren());
        h.a->zetLeerlingen(Voorbeeld::leerlingen());
        h.a->zetInschrijvingen(Voorbeeld::inschrijvingen());
        HoofdScherm& venster =
            h.maak([](HoofdSchermModel::Stand& st) { st.keuze = Zijbalkkeuze::weekrooster; });
        venster.resize(1500, 900);
        QCoreApplication::processEvents();
        QVERIFY(venster.findChild<Weekrooster*>());
        afdruk(venster, u"hoofdscherm-weekrooster"_s);
    }
};

QTEST_MAIN(WeekroosterTest)
#include "WeekroosterTest.moc"
