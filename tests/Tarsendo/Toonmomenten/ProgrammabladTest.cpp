// The programme sheet on screen: Return closes it and saves at once, a sheet destroyed with an edit
// waiting saves it without touching its widgets, the attachments card follows the store, role pills,
// the add menu and the two pickers over the same copy, and the removal question of a row.
#include "../Afdruk.h"
#include "../Kern/Repertoireopstelling.h"
#include "Programmastukken.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Repertoire/Programmakiesblad.h"
#include "Tarsendo/Toonmomenten/Programmabijlagen.h"
#include "Tarsendo/Toonmomenten/Programmablad.h"
#include "Tarsendo/Toonmomenten/Repertoireovername.h"
#include "Tarsendo/Toonmomenten/Rollenkeuze.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using Rol = Programmastuk::Rol;

namespace {

// The sample school with a recital, a few works and one pupil's repertoire.
struct School {
    Repertoireopstelling o;
    Administratie& a = o.maak();
    NepWekker klok;
    QString deelnemer;
    Programmakeuze keuze;

    School() {
        zetVoorbeeld(a);
        deelnemer = Voorbeeld::inschrijvingen().first().id;
        keuze = Programmakeuze{u"lente"_s, deelnemer};
        Werk sonatine = repertoirewerk(u"W1"_s, u"Sonatine in C"_s, {u"Allegro"_s, u"Andante"_s, u"Rondo"_s});
        sonatine.componist = u"Muzio Clementi"_s;
        sonatine.bestanden = {bestand(u"f1"_s, u"Sonatine.pdf"_s, Werk::Bestand::Soort::solo),
                              bestand(u"f2"_s, u"Sonatine.m4a"_s, Werk::Bestand::Soort::opname)};
        Werk etude = repertoirewerk(u"W2"_s, u"Etude op. 100 nr. 2"_s);
        etude.componist = u"Friedrich Burgmüller"_s;
        etude.bestanden = {bestand(u"f3"_s, u"Etude.pdf"_s, Werk::Bestand::Soort::solo)};
        a.zetWerken({sonatine, etude, repertoirewerk(u"W3"_s, u"Het kleine zwarte"_s)});
        Activiteit lente;
        lente.id = u"lente"_s;
        lente.titel = u"Lenteconcert"_s;
        lente.soort = Activiteit::Soort::toonmoment;
        lente.datum = dagInBrussel(2027, 3, 19, 19);
        lente.schooljaar = Schooljaar{2026};
        a.zetActiviteiten({lente});
    }
    void repertoire() {
        a.zetRepertoire({repertoirestuk(u"r1"_s, deelnemer, u"W1"_s, 0, {u"Rondo"_s, u"Allegro"_s}),
                         repertoirestuk(u"r2"_s, deelnemer, u"W2"_s),
                         repertoirestuk(u"r3"_s, deelnemer, u"W3"_s)});
        QList<RepertoireItem> r = a.repertoire();
        for (RepertoireItem& item : r)
            item.schooljaar = Schooljaar{2026};
        a.zetRepertoire(r);
    }
    Toonprogramma bewaar(QList<Programmastuk> stukken, QList<Les::Bijlage> bijlagen = {}) {
        Toonprogramma p = Toonprogramma::nieuw(u"lente"_s, deelnemer, Schooljaar{2026});
        p.stukken = std::move(stukken);
        p.bijlagen = std::move(bijlagen);
        a.bewaarToonprogramma(p);
        return p;
    }
    std::optional<Toonprogramma> opgeslagen() const {
        for (const Toonprogramma& p : a.toonprogrammas())
            if (p.id == keuze.id())
                return p;
        return std::nullopt;
    }
};

QAction* actie(QToolButton* knop, const QString& naam) {
    return knop && knop->menu() ? knop->menu()->findChild<QAction*>(naam) : nullptr;
}

} // namespace

class ProgrammabladTest : public QObject {
    Q_OBJECT

private slots:
    // Return from a part field is "Gereed": the sheet closes and the waiting edit is saved at once.
    void returnSluit() {
        School s;
        s.bewaar({stuk(u"s1"_s, u"W1"_s, u"Allegro"_s)});
        Programmablad blad(s.a, s.keuze, s.klok);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QCOMPARE(blad.size(), QSize(620, blad.height()));
        QVERIFY(blad.height() >= 460 && blad.height() <= 760);
        blad.notitie()->setPlainText(u"Begeleider: Jan"_s);
        QVERIFY(blad.model().wachtend());
        auto* deel = blad.rij(u"s1"_s)->findChild<QLineEdit*>(u"deel"_s);
        QCOMPARE(deel->text(), u"Allegro"_s);
        QCOMPARE(deel->placeholderText(), ProgrammabladModel::deelplaatshouder);
        deel->setFocus();
        QTest::keyClick(deel, Qt::Key_Return);
        QVERIFY(!blad.isVisible());
        QCOMPARE(blad.result(), int(QDialog::Accepted));
        QCOMPARE(s.opgeslagen()->notitie, u"Begeleider: Jan"_s);
    }

    // The one way in: window-modal over its window, from the request whose id is the programme's;
    // leaving the window saves at once; closed, the sheet goes.
    void openUitKeuze() {
        School s;
        s.bewaar({});
        QCOMPARE(s.keuze.id(), u"lente_"_s + s.deelnemer);
        QWidget venster;
        venster.show();
        QPointer<Programmablad> blad = Programmablad::open(s.a, s.keuze, &venster);
        QVERIFY(blad && blad->isVisible());
        QCOMPARE(blad->windowModality(), Qt::WindowModal);
        QCOMPARE(blad->model().keuze(), s.keuze);
        blad->notitie()->setPlainText(u"Tempo 80"_s);
        QEvent weg(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(blad, &weg);
        QCOMPARE(s.opgeslagen()->notitie, u"Tempo 80"_s);
        blad->gereed()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!blad);
    }

    // A sheet destroyed with an edit waiting saves it, and the store's change reaches no widget.
    void laatBewarenNaSluiten() {
        School s;
        s.bewaar({});
        auto* blad = new Programmablad(s.a, s.keuze, s.klok);
        blad->model().voegVrijeTekstToe();
        blad->notitie()->setPlainText(u"nog even"_s);
        delete blad;
        QCOMPARE(s.opgeslagen()->notitie, u"nog even"_s);
        QCOMPARE(s.opgeslagen()->stukken.size(), 1);
        s.klok.verzet(2s);
    }

    // The attachments card shows the stored programme and is made again after every store change.
    void bijlagenkaart() {
        School s;
        s.bewaar({}, {bijlage(u"B1"_s)});
        Programmablad blad(s.a, s.keuze, s.klok);
        Programmabijlagen* kaart = blad.bijlagenkaart();
        QCOMPARE(kaart->rijen().size(), 1);
        Toonprogramma elders = *s.opgeslagen();
        elders.bijlagen.append(bijlage(u"B2"_s));
        s.a.bewaarToonprogramma(elders);
        // The same card follows the store: a run in progress keeps its messages.
        QCOMPARE(blad.bijlagenkaart(), kaart);
        QCOMPARE(kaart->rijen().size(), 2);
        QCOMPARE(blad.model().programma().bijlagen.size(), 1);
    }

    // Pills in their fixed order, checked for assistive technology when on, switched in the copy.
    void rolpillen() {
        School s;
        s.bewaar({stuk(u"s1"_s, u"W2"_s, {}, {Rol::geheugenwerk})});
        Programmablad blad(s.a, s.keuze, s.klok);
        auto pillen = [&blad] { return blad.rij(u"s1"_s)->findChild<Rollenkeuze*>()->pillen(); };
        QCOMPARE(pillen().size(), 3);
        QCOMPARE(pillen()[0]->text(), u"plichtwerk"_s);
        QVERIFY(!pillen()[0]->isChecked() && pillen()[2]->isChecked());
        QTest::mouseClick(pillen()[1], Qt::LeftButton);
        QCOMPARE(blad.model().programma().stukken[0].rollen, (QList<Rol>{Rol::geheugenwerk, Rol::keuzewerk}));
        QVERIFY(pillen()[1]->isChecked());
        QAccessibleInterface* toegang = QAccessible::queryAccessibleInterface(pillen()[1]);
        QVERIFY(toegang && toegang->state().checkable && toegang->state().checked);
    }

    // The add menu: from the repertoire only with works on it; a free text becomes a free row whose
    // field takes the keyboard and keeps it when its row is made again.
    void toevoegmenu() {
        School s;
        Programmablad blad(s.a, s.keuze, s.klok);
        blad.show();
        blad.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&blad));
        QVERIFY(blad.findChild<QLabel*>(u"leeg"_s));
        QAction* uitRepertoire = actie(blad.toevoegknop(), u"uitRepertoire"_s);
        QVERIFY(uitRepertoire && !uitRepertoire->isEnabled());
        QVERIFY(!blad.kiesUitRepertoire());
        s.repertoire();
        emit blad.toevoegknop()->menu()->aboutToShow();
        QVERIFY(uitRepertoire->isEnabled());

        actie(blad.toevoegknop(), u"vrijeTekst"_s)->trigger();
        const QString id = blad.model().programma().stukken.value(0).id;
        QVERIFY(blad.rij(id));
        auto* vrij = blad.rij(id)->findChild<QPlainTextEdit*>(u"vrijeTekst"_s);
        QVERIFY(vrij);
        QCOMPARE(vrij->placeholderText(), ProgrammabladModel::vrijeplaatshouder);
        QCOMPARE(blad.rij(id)->findChild<QLabel*>(u"nummer"_s)->text(), u"1."_s);
        QCOMPARE(QApplication::focusWidget(), vrij);
        QTest::keyClicks(vrij, u"Toonladder"_s);
        blad.model().wisselRol(id, Rol::keuzewerk);
        auto* opnieuw = blad.rij(id)->findChild<QPlainTextEdit*>(u"vrijeTekst"_s);
        QVERIFY(opnieuw != vrij);
        QCOMPARE(QApplication::focusWidget(), opnieuw);
        QCOMPARE(opnieuw->toPlainText(), u"Toonladder"_s);
        QVERIFY(!s.opgeslagen());
    }

    // Both pickers edit the sheet's own copy: the take-over hands its ticks over on Return, the
    // library picker writes through its binding.
    void pickersOpDezelfdeKopie() {
        School s;
        s.repertoire();
        s.bewaar({stuk(u"s1"_s, u"W2"_s)});
        Programmablad blad(s.a, s.keuze, s.klok);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        auto* overname = qobject_cast<Repertoireovername*>(blad.kiesUitRepertoire());
        QVERIFY(overname);
        QCOMPARE(overname->size(), QSize(480, 520));
        QVERIFY(!overname->vinkje(u"W2|"_s)->isEnabled());
        QVERIFY(overname->vinkje(u"W2|"_s)->isChecked());
        QVERIFY(!overname->toevoegknop()->isEnabled());
        overname->vinkje(u"W1|Rondo"_s)->click();
        overname->vinkje(u"W1|Allegro"_s)->click();
        QCOMPARE(overname->toevoegknop()->text(), u"Voeg 2 toe"_s);
        QCoreApplication::processEvents();
        afdruk(*overname, u"repertoireovername"_s);
        QPointer<Repertoireovername> bewaakt(overname);
        QTest::keyClick(overname, Qt::Key_Return);
        QVERIFY(!overname->isVisible());
        QStringList teksten;
        for (const Programmastuk& p : blad.model().programma().stukken)
            teksten.append(p.werkId.value_or(QString()) + u'|' + p.tekst);
        QCOMPARE(teksten, (QStringList{u"W2|"_s, u"W1|Allegro"_s, u"W1|Rondo"_s}));
        QVERIFY(blad.rij(blad.model().programma().stukken[2].id));

        auto* kiesblad = qobject_cast<Programmakiesblad*>(blad.kiesUitBibliotheek());
        QVERIFY(kiesblad);
        kiesblad->model().wissel(Kastwerk{*s.a.werkMetId(u"W3"_s), std::nullopt, std::nullopt}, std::nullopt);
        QCOMPARE(blad.model().programma().stukken.size(), 4);
        QCOMPARE(blad.model().programma().stukken[3].werkId, u"W3"_s);
        kiesblad->close();
    }

    // A row's menu: moves at the ends disabled, the removal asks first for a piece with a work.
    void rijmenu() {
        School s;
        s.bewaar({stuk(u"s1"_s, u"W1"_s), stuk(u"s2"_s, std::nullopt, u"Toonladder"_s)});
        Programmablad blad(s.a, s.keuze, s.klok);
        auto* menu = blad.rij(u"s1"_s)->findChild<QToolButton*>(u"rijmenu"_s);
        QVERIFY(!actie(menu, u"omhoog"_s)->isEnabled() && actie(menu, u"omlaag"_s)->isEnabled());
        QCOMPARE(blad.rij(u"s1"_s)->findChild<QToolButton*>(u"bestanden"_s)->toolTip(),
                 u"Toon een partituur"_s);
        QVERIFY(!blad.rij(u"s2"_s)->findChild<QToolButton*>(u"bestanden"_s));
        actie(menu, u"haalWeg"_s)->trigger();
        QCOMPARE(blad.vraag()->titel(), u"\u201CSonatine in C\u201D van het programma halen?"_s);
        blad.vraag()->bevestig();
        QVERIFY(!blad.rij(u"s1"_s));
        QCOMPARE(blad.rij(u"s2"_s)->findChild<QLabel*>(u"nummer"_s)->text(), u"1."_s);
    }

    // Pictures: three pieces (one with roles, one free), and the empty programme.
    void afdrukken() {
        School s;
        s.repertoire();
        Toonprogramma p = s.bewaar(
            {stuk(u"s1"_s, u"W1"_s, u"Rondo"_s, {Rol::plichtwerk, Rol::geheugenwerk}), stuk(u"s2"_s, u"W2"_s),
             stuk(u"s3"_s, std::nullopt, u"Toonladder la klein uitgebreid, twee octaven"_s)});
        p.notitie = u"Begeleider: meneer Jan. Tempo rustig houden in het Rondo."_s;
        s.a.bewaarToonprogramma(p);
        Programmablad blad(s.a, s.keuze, s.klok);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QCOMPARE(blad.rij(u"s2"_s)->findChild<QToolButton*>(u"bestand"_s)->toolTip(), u"Toon de partituur"_s);
        afdruk(blad, u"programma"_s);
        blad.setFixedHeight(Programmablad::vloer);
        afdruk(blad, u"programma-laag"_s);

        School leeg;
        Programmablad nieuw(leeg.a, leeg.keuze, leeg.klok);
        nieuw.show();
        QVERIFY(QTest::qWaitForWindowExposed(&nieuw));
        afdruk(nieuw, u"programma-leeg"_s);
        nieuw.close();
        QVERIFY(!leeg.opgeslagen());
    }
};

QTEST_MAIN(ProgrammabladTest)
#include "ProgrammabladTest.moc"
