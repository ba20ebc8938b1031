// The library column offscreen: a row drags its work id under the private type only and only while
// the work is not on the repertoire, its buttons and menus put works on the repertoire and open the
// viewer and the share sheet, and the grade pills follow the offered grades. With PALVARO_AFDRUKMAP set
// it saves pictures of the column beside a lesson and of a parts menu.
#include "../../Kern/Repertoireopstelling.h"
#include "../Afdruk.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Bibliotheek/Kolomvoorkeuren.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Bibliotheek/Bibliotheekkolom.h"
#include "Tarsendo/Bibliotheek/Bibliotheekkolommodel.h"
#include "Tarsendo/Lessen/Lesblad.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"

#include <QApplication>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

Werk::Bestand bestand(const QString& id, const QString& naam, Werk::Bestand::Soort soort) {
    Werk::Bestand b;
    b.id = id;
    b.naam = naam;
    b.soort = soort;
    b.opslagPad = u"leerkrachten/L1/werken/"_s + id;
    return b;
}

struct Vaste {
    Repertoireopstelling o;
    Administratie* a = nullptr;

    Vaste() {
        a = &o.maak();
        a->zetLeerlingen({leerling(u"P1"_s, u"A1"_s, u"Lotte"_s)});
        a->zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s)});
        Werk aria = repertoirewerk(u"A"_s, u"Aria"_s);
        aria.graad = Werk::Graad::tweede;
        aria.bestanden = {bestand(u"f1"_s, u"aria.m4a"_s, Werk::Bestand::Soort::opname)};
        Werk bolero = repertoirewerk(u"B"_s, u"Bolero"_s);
        bolero.graad = Werk::Graad::derde;
        bolero.bestanden = {bestand(u"f2"_s, u"solo.pdf"_s, Werk::Bestand::Soort::solo),
                            bestand(u"f3"_s, u"piano.pdf"_s, Werk::Bestand::Soort::begeleiding)};
        a->zetWerken({aria, bolero, repertoirewerk(u"S"_s, u"Suite"_s, {u"Gigue"_s, u"Sarabande"_s})});
        a->zetRepertoire({repertoirestuk(u"r"_s, u"I1"_s, u"B"_s)});
    }
};

// Presses on the row and moves 10 points with the button held; the drag goes to `gezien`.
void sleepRij(QWidget* rij, QStringList& formaten, QByteArray& inhoud) {
    auto* vlak = rij->findChild<Sleepvlak*>();
    QVERIFY(vlak);
    vlak->begin = [&](QDrag* drag) {
        formaten = drag->mimeData()->formats();
        inhoud = drag->mimeData()->data(Sleepids::mimetype);
        delete drag;
    };
    const QPointF bij(20, 10);
    QMouseEvent neer(QEvent::MouseButtonPress, bij, rij->mapToGlobal(bij), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(rij, &neer);
    const QPointF verder(32, 12);
    QMouseEvent beweeg(QEvent::MouseMove, verder, rij->mapToGlobal(verder), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(rij, &beweeg);
    QMouseEvent los(QEvent::MouseButtonRelease, verder, rij->mapToGlobal(verder), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(rij, &los);
}

QStringList teksten(const QMenu& menu) {
    QStringList uit;
    for (QAction* actie : menu.actions())
        if (!actie->isSeparator())
            uit.append(actie->text() + (actie->isEnabled() ? QString() : u" (uit)"_s));
    return uit;
}

} // namespace

class BibliotheekkolomTest : public QObject {
    Q_OBJECT

private slots:
    void slepen() {
        Vaste v;
        Bibliotheekkolom kolom(*v.a, *v.a->inschrijvingMetId(u"I1"_s), nullptr, std::nullopt, {});
        kolom.resize(320, 600);
        kolom.show();
        QStringList formaten;
        QByteArray inhoud;
        sleepRij(kolom.rij(u"A"_s), formaten, inhoud);
        QCOMPARE(formaten, QStringList{Sleepids::mimetype});
        QCOMPARE(Sleepids::decodeer(inhoud), QStringList{u"A"_s});
        QCOMPARE(kolom.rij(u"A"_s)->cursor().shape(), Qt::OpenHandCursor);
        // On the repertoire already: no drag, no open hand.
        formaten.clear();
        sleepRij(kolom.rij(u"B"_s), formaten, inhoud);
        QVERIFY(formaten.isEmpty());
        QVERIFY(kolom.rij(u"B"_s)->cursor().shape() != Qt::OpenHandCursor);
    }

    void knoppenEnMenus() {
        Vaste v;
        Lesbladstaat staat(*v.a, u"I1"_s, dagInBrussel(2025, 10, 14), les(u"les"_s, u"I1"_s));
        Bibliotheekkolom kolom(*v.a, *v.a->inschrijvingMetId(u"I1"_s), &staat, std::nullopt, {});
        kolom.resize(320, 600);
        kolom.show();
        auto* toevoegen = kolom.rij(u"A"_s)->findChild<QToolButton*>(u"toevoegen"_s);
        QVERIFY(toevoegen && toevoegen->isEnabled());
        QCOMPARE(toevoegen->toolTip(), u"Zet het op het repertoire"_s);
        toevoegen->click();
        QCOMPARE(staat.les().repertoireIds, QStringList{u"A"_s});
        QTRY_VERIFY(kolom.rij(u"A"_s)->findChild<QToolButton*>(u"toevoegen"_s) &&
                    !kolom.rij(u"A"_s)->findChild<QToolButton*>(u"toevoegen"_s)->isEnabled());
        QCOMPARE(kolom.rij(u"A"_s)->toolTip(), u"Staat al op het repertoire"_s);

        std::unique_ptr<QMenu> bolero(kolom.maakContextmenu(u"B"_s, nullptr));
        QCOMPARE(teksten(*bolero),
                 (QStringList{u"Staat al op het repertoire (uit)"_s, u"Partituur delen\u2026"_s}));
        QCOMPARE(teksten(*bolero->actions().last()->menu()),
                 (QStringList{u"solo.pdf \u2014 Solopartij"_s, u"piano.pdf \u2014 Begeleiding"_s}));
        std::unique_ptr<QMenu> suite(kolom.maakContextmenu(u"S"_s, nullptr));
        QCOMPARE(teksten(*suite), QStringList{u"Op het repertoire zetten"_s});
        QCOMPARE(teksten(*suite->actions().first()->menu()),
                 (QStringList{u"Heel het werk"_s, u"Gigue"_s, u"Sarabande"_s}));
        suite->actions().first()->menu()->actions().at(3)->trigger();
        QCOMPARE(v.a->repertoire().last().delen, QStringList{u"Sarabande"_s});

        // The file control opens the viewer, the share entry the share sheet.
        kolom.rij(u"A"_s)->findChild<QToolButton*>(u"bestand"_s)->click();
        QVERIFY(kolom.kijkblad());
        kolom.kijkblad()->reject();
        QTRY_VERIFY(!kolom.model().kijken());
        std::unique_ptr<QMenu> aria(kolom.maakContextmenu(u"A"_s, nullptr));
        QCOMPARE(teksten(*aria),
                 (QStringList{u"Staat al op het repertoire (uit)"_s, u"Opname delen\u2026"_s}));
        aria->actions().last()->trigger();
        QVERIFY(kolom.deelblad());
        QCOMPARE(kolom.model().delen()->bestand.id, u"f1"_s);
    }

    // Two offered grades show their pills; pressing one stores it and narrows the list.
    void graadpillen() {
        Vaste v;
        Bibliotheekkolom kolom(*v.a, std::nullopt, nullptr, std::nullopt, {});
        kolom.show();
        QWidget* rij = kolom.findChild<QWidget*>(u"graden"_s);
        QVERIFY(rij && rij->isVisible());
        auto* derde = kolom.findChild<QAbstractButton*>(u"graad-derde"_s);
        QVERIFY(derde);
        QCOMPARE(derde->toolTip(), u"Alleen de 3e graad"_s);
        derde->click();
        QCOMPARE(Kolomvoorkeuren::bewaardeGradentekst(v.o.voorkeuren), u"derde"_s);
        QTRY_VERIFY(!kolom.rij(u"A"_s));
        QVERIFY(kolom.rij(u"B"_s));
        // No enrolment or group: nothing to put works on, so no add control.
        QVERIFY(!kolom.rij(u"B"_s)->findChild<QToolButton*>(u"toevoegen"_s));
        v.a->zetWerken({repertoirewerk(u"S"_s, u"Suite"_s)});
        QTRY_VERIFY(!rij->isVisible());
        QVERIFY(kolom.findChild<QWidget*>(u"leeg"_s)->isVisible());
    }

    void afdrukken() {
        if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
            QSKIP("Only with PALVARO_AFDRUKMAP");
        Repertoireopstelling o;
        o.klok.zet(dagInBrussel(2026, 10, 14));
        Administratie& a = o.maak();
        zetVoorbeeld(a);
        a.zetGeladen(true);
        const Inschrijving inschrijving = Voorbeeld::inschrijvingen().at(0);
        auto maakWerk = [](const QString& id, const QString& titel, const QString& componist,
                           Werk::Graad graad, qint64 nummer) {
            Werk w = repertoirewerk(id, titel);
            w.componist = componist;
            w.graad = graad;
            w.nummer = nummer;
            return w;
        };
        Werk suite = maakWerk(u"W1"_s, u"Suite nr. 1 in G"_s, u"J.S. Bach"_s, Werk::Graad::derde, 4);
        suite.opsomming = {u"Prélude"_s, u"Allemande"_s, u"Courante"_s, u"Menuet"_s};
        suite.deelgraden = {{u"Prélude"_s, Werk::Graad::vierde}, {u"Menuet"_s, Werk::Graad::tweede}};
        suite.bestanden = {bestand(u"b1"_s, u"suite.pdf"_s, Werk::Bestand::Soort::solo),
                           bestand(u"b2"_s, u"suite.m4a"_s, Werk::Bestand::Soort::opname)};
        Werk etude = maakWerk(u"W2"_s, u"Étude op. 10"_s, u"F. Chopin"_s, Werk::Graad::vierde, 2);
        etude.favoriet = true;
        etude.bestanden = {bestand(u"b3"_s, u"etude.pdf"_s, Werk::Bestand::Soort::solo)};
        Werk sonatine = maakWerk(u"W3"_s, u"Sonatine in C"_s, u"M. Clementi"_s, Werk::Graad::tweede, 11);
        sonatine.vanGraad = Werk::Graad::tweede;
        sonatine.totGraad = Werk::Graad::derde;
        Werk bolero = maakWerk(u"W4"_s, u"Boléro"_s, u"M. Ravel"_s, Werk::Graad::conservatorium, 1);
        a.zetWerken({suite, etude, sonatine, bolero});
        a.zetGedeeldMetMij({leendeling(u"C"_s, u"Carla Janssens"_s)});
        a.zetGeleend({{u"C"_s, {maakWerk(u"G1"_s, u"Air"_s, u"G.F. Händel"_s, Werk::Graad::derde, 9)}}});
        RepertoireItem opRepertoire = repertoirestuk(u"r1"_s, inschrijving.id, u"W3"_s, 2);
        a.zetRepertoire({opRepertoire});
        Kolomvoorkeuren::zetGekozenGraden(o.voorkeuren, {Werk::Graad::derde, Werk::Graad::tweede});

        QDateTime dag = dagInBrussel(2026, 10, 12, 12);
        while (!Lesdagen::heeftLesOpDatum(a, inschrijving, dag,
                                          Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s))))
            dag = dag.addDays(1);
        Lesblad::zetToonBibliotheek(o.voorkeuren, true);
        NepWekker wekker;
        Lesblad blad(a, inschrijving, dag, Lesdagen::lesOpDatumVoorLesblad(a, inschrijving.id, dag),
                     Lesblad::Acties{}, o.voorkeuren, nullptr, nullptr, wekker, o.klok,
                     Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s)));
        blad.resize(1300, 760);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QTest::qWait(350);
        afdruk(blad, u"bibliotheekkolom-lesblad"_s);
        auto* kolom = blad.findChild<Bibliotheekkolom*>();
        QVERIFY(kolom);
        kolom->model().komBinnen(u"W2"_s);
        QTest::qWait(50);
        afdruk(*kolom, u"bibliotheekkolom"_s);

        auto* knop = kolom->rij(u"W1"_s)->findChild<QToolButton*>(u"toevoegen"_s);
        QVERIFY(knop && knop->menu());
        knop->menu()->popup(knop->mapToGlobal(QPoint(0, knop->height())));
        QTest::qWait(150);
        afdruk(*knop->menu(), u"bibliotheekkolom-delenmenu"_s);
        knop->menu()->close();
    }
};

QTEST_MAIN(BibliotheekkolomTest)
#include "BibliotheekkolomTest.moc"
