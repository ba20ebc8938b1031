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
#include "Tarsendo/Bibliotheek/Kolomlijst.h"
#include "Tarsendo/Lessen/Lesblad.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QApplication>
#include <QDrag>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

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

using Knop = Kolomrijcel::Knop;

QWidget* vlak(Bibliotheekkolom& kolom) {
    return kolom.lijst()->viewport();
}

// A point of the row clear of its controls.
QPoint opRij(Bibliotheekkolom& kolom, const QString& sleutel) {
    const QModelIndex index = kolom.model().indexVan(sleutel);
    kolom.lijst()->scrollTo(index);
    const QRect vak = kolom.lijst()->visualRect(index);
    return {vak.left() + 20, vak.top() + 10};
}

void muis(QWidget* w, QEvent::Type soort, QPoint bij, Qt::MouseButton knop, Qt::MouseButtons knoppen) {
    QMouseEvent gebeurtenis(soort, bij, w->mapToGlobal(bij), knop, knoppen, Qt::NoModifier);
    QApplication::sendEvent(w, &gebeurtenis);
}

// Presses on the row and moves 12 points with the button held; the drag goes to `formaten` and `inhoud`.
void sleepRij(Bibliotheekkolom& kolom, const QString& sleutel, QStringList& formaten, QByteArray& inhoud) {
    kolom.lijst()->begin = [&](QDrag* drag) {
        formaten = drag->mimeData()->formats();
        inhoud = drag->mimeData()->data(Sleepids::mimetype);
        delete drag;
    };
    const QPoint bij = opRij(kolom, sleutel);
    muis(vlak(kolom), QEvent::MouseButtonPress, bij, Qt::LeftButton, Qt::LeftButton);
    muis(vlak(kolom), QEvent::MouseMove, bij + QPoint(12, 2), Qt::NoButton, Qt::LeftButton);
    muis(vlak(kolom), QEvent::MouseButtonRelease, bij + QPoint(12, 2), Qt::LeftButton, Qt::NoButton);
}

// The pointer shape over a point of the row after the pointer moved there.
Qt::CursorShape aanwijzerOp(Bibliotheekkolom& kolom, QPoint bij) {
    muis(vlak(kolom), QEvent::MouseMove, bij, Qt::NoButton, Qt::NoButton);
    return vlak(kolom)->cursor().shape();
}

void klikKnop(Bibliotheekkolom& kolom, const QString& sleutel, Knop knop) {
    kolom.lijst()->scrollTo(kolom.model().indexVan(sleutel));
    const QRect vak = kolom.lijst()->knopvak(sleutel, knop);
    QVERIFY(!vak.isNull());
    QTest::mouseClick(vlak(kolom), Qt::LeftButton, {}, vak.center());
}

// The tooltip the pointer resting there brings up.
QString tipOp(Bibliotheekkolom& kolom, QPoint bij) {
    // A tooltip lingers a moment after it is hidden.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
        return u"(blijft staan)"_s;
    QHelpEvent hulp(QEvent::ToolTip, bij, vlak(kolom)->mapToGlobal(bij));
    QApplication::sendEvent(vlak(kolom), &hulp);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return tip;
}

// The menu a press opened, closed again by the caller.
QMenu* openMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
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
    // A colleague's work with the id of an own one drags its own key; a work on the repertoire does not
    // drag and shows no open hand.
    void slepen() {
        Vaste v;
        v.a->zetGedeeldMetMij({leendeling(u"C"_s, u"Carla"_s)});
        v.a->zetGeleend({{u"C"_s, {repertoirewerk(u"B"_s, u"Cantate"_s)}}});
        Bibliotheekkolom kolom(*v.a, *v.a->inschrijvingMetId(u"I1"_s), nullptr, std::nullopt, {});
        kolom.resize(320, 600);
        kolom.show();
        QStringList formaten;
        QByteArray inhoud;
        sleepRij(kolom, u"A"_s, formaten, inhoud);
        QCOMPARE(formaten, QStringList{Sleepids::mimetype});
        QCOMPARE(Sleepids::decodeer(inhoud), QStringList{u"A"_s});
        QCOMPARE(aanwijzerOp(kolom, opRij(kolom, u"A"_s)), Qt::OpenHandCursor);
        // Over its controls the ordinary pointer.
        QVERIFY(aanwijzerOp(kolom, kolom.lijst()->knopvak(u"A"_s, Knop::toevoegen).center()) !=
                Qt::OpenHandCursor);
        sleepRij(kolom, u"C|B"_s, formaten, inhoud);
        QCOMPARE(Sleepids::decodeer(inhoud), QStringList{u"C|B"_s});
        // The own Bolero is on the repertoire already.
        formaten.clear();
        sleepRij(kolom, u"B"_s, formaten, inhoud);
        QVERIFY(formaten.isEmpty());
        QVERIFY(aanwijzerOp(kolom, opRij(kolom, u"B"_s)) != Qt::OpenHandCursor);
        // The pointer over a row shades it, unless it is on the repertoire.
        aanwijzerOp(kolom, opRij(kolom, u"C|B"_s));
        QCOMPARE(kolom.model().zweeftOver(), std::optional<QString>(u"C|B"_s));
        QVERIFY(kolom.model().gemarkeerd(*kolom.model().rij(u"C|B"_s)));
        QEvent weg(QEvent::Leave);
        QApplication::sendEvent(kolom.lijst(), &weg);
        QCOMPARE(kolom.model().zweeftOver(), std::nullopt);
    }

    void knoppenEnMenus() {
        Vaste v;
        Lesbladstaat staat(*v.a, u"I1"_s, dagInBrussel(2025, 10, 14), les(u"les"_s, u"I1"_s));
        Bibliotheekkolom kolom(*v.a, *v.a->inschrijvingMetId(u"I1"_s), &staat, std::nullopt, {});
        kolom.resize(320, 600);
        kolom.show();
        const QPoint toevoegen = kolom.lijst()->knopvak(u"A"_s, Knop::toevoegen).center();
        QCOMPARE(tipOp(kolom, toevoegen), u"Zet het op het repertoire"_s);
        QCOMPARE(tipOp(kolom, opRij(kolom, u"A"_s)), QString());
        // The click leaves the focus where the teacher was typing.
        kolom.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&kolom));
        kolom.zoekpil()->veld()->setFocus();
        klikKnop(kolom, u"A"_s, Knop::toevoegen);
        QCOMPARE(staat.les().repertoireIds, QStringList{u"A"_s});
        QCOMPARE(QApplication::focusWidget(), kolom.zoekpil()->veld());
        QVERIFY(kolom.model().rij(u"A"_s)->opRepertoire());
        // Now switched off: its tip says so, like the row's, and a click puts nothing on twice.
        QVERIFY(!Bibliotheekkolommodel::toevoegbaar(*kolom.model().rij(u"A"_s)));
        QCOMPARE(tipOp(kolom, toevoegen), u"Staat al op het repertoire"_s);
        QCOMPARE(tipOp(kolom, opRij(kolom, u"A"_s)), u"Staat al op het repertoire"_s);
        const qsizetype items = v.a->repertoire().size();
        klikKnop(kolom, u"A"_s, Knop::toevoegen);
        QCOMPARE(v.a->repertoire().size(), items);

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
        // The add control of a work with parts opens the same menu, the part now checked.
        klikKnop(kolom, u"S"_s, Knop::toevoegen);
        QTRY_VERIFY(openMenu());
        QCOMPARE(teksten(*openMenu()), (QStringList{u"Heel het werk"_s, u"Gigue"_s, u"Sarabande (uit)"_s}));
        openMenu()->close();
        QTRY_VERIFY(!openMenu());

        // The file control opens the viewer, or with several files a menu of them; the share entry
        // opens the share sheet.
        klikKnop(kolom, u"A"_s, Knop::bestand);
        QVERIFY(kolom.kijkblad());
        kolom.kijkblad()->reject();
        QTRY_VERIFY(!kolom.model().kijken());
        klikKnop(kolom, u"B"_s, Knop::bestand);
        QTRY_VERIFY(openMenu());
        QCOMPARE(teksten(*openMenu()),
                 (QStringList{u"solo.pdf \u2014 Solopartij"_s, u"piano.pdf \u2014 Begeleiding"_s}));
        openMenu()->actions().at(1)->trigger();
        QTRY_VERIFY(kolom.model().kijken());
        QCOMPARE(kolom.model().kijken()->bestand.id, u"f3"_s);
        if (openMenu())
            openMenu()->close();
        kolom.kijkblad()->reject();
        QTRY_VERIFY(!kolom.model().kijken());
        std::unique_ptr<QMenu> aria(kolom.maakContextmenu(u"A"_s, nullptr));
        QCOMPARE(teksten(*aria),
                 (QStringList{u"Staat al op het repertoire (uit)"_s, u"Opname delen\u2026"_s}));
        aria->actions().last()->trigger();
        QVERIFY(kolom.deelblad());
        QCOMPARE(kolom.model().delen()->bestand.id, u"f1"_s);
    }

    // From the keyboard: the arrows move between rows, Space presses the add control and the menu key
    // opens the row's menu.
    void toetsenbord() {
        Vaste v;
        Bibliotheekkolom kolom(*v.a, *v.a->inschrijvingMetId(u"I1"_s), nullptr, std::nullopt, {});
        kolom.resize(320, 600);
        kolom.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kolom));
        kolom.lijst()->setFocus();
        QTest::keyClick(kolom.lijst(), Qt::Key_Home);
        QCOMPARE(kolom.lijst()->currentIndex(), kolom.model().indexVan(u"A"_s));
        QTest::keyClick(kolom.lijst(), Qt::Key_Space);
        QVERIFY(kolom.model().rij(u"A"_s)->opRepertoire());
        QTest::keyClick(kolom.lijst(), Qt::Key_Down);
        QTest::keyClick(kolom.lijst(), Qt::Key_Down);
        QCOMPARE(kolom.lijst()->currentIndex(), kolom.model().indexVan(u"S"_s));
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(kolom.lijst(), &menu);
        QTRY_VERIFY(openMenu());
        QCOMPARE(teksten(*openMenu()), QStringList{u"Op het repertoire zetten"_s});
        openMenu()->close();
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
        QTRY_VERIFY(!kolom.model().indexVan(u"A"_s).isValid());
        QVERIFY(kolom.model().indexVan(u"B"_s).isValid());
        QCOMPARE(kolom.lijst()->model()->rowCount(), 1);
        // No enrolment or group: nothing to put works on, so no add control.
        QVERIFY(kolom.lijst()->knopvak(u"B"_s, Knop::toevoegen).isNull());
        QVERIFY(!kolom.lijst()->knopvak(u"B"_s, Knop::bestand).isNull());
        v.a->zetWerken({repertoirewerk(u"S"_s, u"Suite"_s)});
        QTRY_VERIFY(!rij->isVisible());
        QVERIFY(kolom.findChild<QWidget*>(u"leeg"_s)->isVisible());
    }

    // A new search or grade shows its rows from the first on, not from where the old list was scrolled.
    void nieuweKeuzeVanBoven() {
        Vaste v;
        QList<Werk> werken;
        for (int i = 0; i < 300; ++i) {
            Werk w =
                repertoirewerk(u"W%1"_s.arg(i, 3, 10, QChar(u'0')), u"Etude %1"_s.arg(i, 3, 10, QChar(u'0')));
            w.graad = i % 2 ? Werk::Graad::tweede : Werk::Graad::derde;
            werken.append(w);
        }
        v.a->zetWerken(werken);
        Bibliotheekkolom kolom(*v.a, std::nullopt, nullptr, std::nullopt, {});
        kolom.resize(320, 500);
        kolom.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kolom));
        QScrollBar* balk = kolom.lijst()->verticalScrollBar();
        QTRY_VERIFY(balk->maximum() > 0);
        balk->setValue(balk->maximum());
        QTest::keyClicks(kolom.zoekpil()->veld(), u"etude"_s);
        QTRY_COMPARE(kolom.lijst()->model()->rowCount(), 300);
        QTRY_COMPARE(balk->value(), 0);

        balk->setValue(balk->maximum());
        auto* derde = kolom.findChild<QAbstractButton*>(u"graad-derde"_s);
        QVERIFY(derde);
        derde->click();
        QTRY_COMPARE(kolom.lijst()->model()->rowCount(), 150);
        QTRY_COMPARE(balk->value(), 0);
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
        kolom->model().komBinnen(u"W1"_s);
        QTest::qWait(50);
        afdruk(*kolom, u"bibliotheekkolom"_s);

        klikKnop(*kolom, u"W1"_s, Knop::toevoegen);
        QTRY_VERIFY(openMenu());
        QTest::qWait(150);
        afdruk(*openMenu(), u"bibliotheekkolom-delenmenu"_s);
        openMenu()->close();
    }
};

QTEST_MAIN(BibliotheekkolomTest)
#include "BibliotheekkolomTest.moc"
