// The screen of the pupils' lesson material with the sample school: the pupil column and its counts,
// the notice, the empty state, what a click on a row opens, the item menu with its lesson days, and
// that nothing keeps playing once the screen is gone.
#include "../../Kern/Nepbestandsopslag.h"
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"
#include "../Bestandskeuze.h"

#include "Geluid/StilleSpeler.h"
#include "Tarsendo/Bijlagen/Bijlageblad.h"
#include "Tarsendo/Bijlagen/Bijlagevoorbeeld.h"
#include "Tarsendo/Materiaal/Leerlingmateriaalscherm.h"
#include "Tarsendo/Materiaal/LeerlingmateriaalschermModel.h"
#include "Tarsendo/Onderdelen/Materiaalrij.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Venster/Hoofdpagina.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Model = LeerlingmateriaalschermModel;

namespace {

// The sample school on Wednesday 14 October 2026, with material on the lessons of three pupils.
struct School {
    // The store is built from o.g and the screen works on the Administratie, so the screen is
    // declared after both and destroyed before them.
    Opstelling o;
    std::shared_ptr<Nepbestandsopslag> opslag = std::make_shared<Nepbestandsopslag>(o.g);
    Administratie* a = nullptr;
    StilleSpeler* speler = nullptr;
    std::unique_ptr<Leerlingmateriaalscherm> scherm;
    QStringList leerlingen; // of the three lessons, in the order below

    // Without material the sample school has no lesson items at all, which is what leeg() needs.
    explicit School(bool metMateriaal = true) {
        // The clock is set before the sample school is filled, so that its data and the "Vandaag"
        // in the lesson menu go by the same day.
        o.klok.zet(QDateTime(QDate(2026, 10, 14), QTime(10, 0), QTimeZone("Europe/Brussels")));
        o.bestanden = opslag;
        a = &o.maak();
        zetVoorbeeld(*a);
        if (metMateriaal)
            zetLessen();
        auto eigen = std::make_unique<StilleSpeler>();
        // The pointer is kept before the player is moved into the screen. Tests use it to set the
        // position and to see what is playing.
        speler = eigen.get();
        scherm = std::make_unique<Leerlingmateriaalscherm>(*a, nullptr, std::move(eigen));
        scherm->resize(1220, 860);
    }

    // Gives the first pupil two drawings and a recording, the second a PDF and a picture, the
    // third one drawing. It relies on the sample school having at least three enrolments.
    void zetLessen() {
        const QList<Inschrijving> inschrijvingen = a->inschrijvingen();
        // Besides making the lesson, this notes its pupil in leerlingen. The calls must therefore
        // come in the order 0, 1, 2, so that leerlingen.at(1) is the pupil of lesson LES1.
        const auto lesVan = [&](int plek, QDate dag) {
            Les l = les(u"LES%1"_s.arg(plek), inschrijvingen.at(plek).id, 2026);
            l.datum = dagInBrussel(dag.year(), dag.month(), dag.day(), 0);
            leerlingen.append(inschrijvingen.at(plek).leerlingId);
            return l;
        };
        Les eerste = lesVan(0, QDate(2026, 10, 7));
        eerste.tekeningIds = {u"T1"_s, u"T2"_s};
        // T2 stays without a name, and neither drawing has a file in the store; klikOpEenRij()
        // uses T2 for the failing case.
        eerste.tekeningnamen = {{u"T1"_s, u"Toonladder in G"_s}};
        eerste.opnames = {Les::Opname{u"O1"_s, 83, dagInBrussel(2026, 10, 7), u"Menuet"_s, u"audio/mp4"_s}};
        Les tweede = lesVan(1, QDate(2026, 10, 7));
        tweede.bijlagen = {
            Les::Bijlage{u"B1"_s, u"Sonatine.pdf"_s, u"application/pdf"_s, dagInBrussel(2026, 10, 7), {}},
            Les::Bijlage{u"B2"_s, u"Houding"_s, u"image/png"_s, dagInBrussel(2026, 10, 7), {}}};
        Les derde = lesVan(2, QDate(2026, 9, 30));
        derde.tekeningIds = {u"T3"_s};
        a->zetLessen({eerste, tweede, derde});
        // Only the PDF and the recording have bytes, as these are the two items whose contents the
        // tests fetch with success.
        opslag->bestanden.insert(opslag->bijlagepad(u"LES1"_s, u"B1"_s, u"pdf"_s), "%PDF-1.4 ");
        opslag->bestanden.insert(opslag->opnamepad(u"LES0"_s, u"O1"_s), "klank");
    }

    // Finds a row by its object name and gives null when it is not on the screen. Rows exist for
    // the shown pupil, so a test clicks the pupil first. The row is looked up anew each time, so
    // no pointer is kept over a change of the list.
    Materiaalrij* rij(const QString& stukId) const {
        return scherm->findChild<Materiaalrij*>(u"stuk:"_s + stukId);
    }
    QPushButton* leerlingknop(const QString& id) const {
        return scherm->findChild<QPushButton*>(u"leerling:"_s + id);
    }
    // Searches the store and not the screen, so an item can be had without its pupil being shown.
    // The id must exist, or the run ends.
    Lesstuk stuk(const QString& id) const {
        for (const QList<Lesstuk>& stukken : a->lesstukkenPerLeerling())
            for (const Lesstuk& s : stukken)
                if (s.id() == id)
                    return s;
        qFatal("geen stuk %s", qPrintable(id));
    }
};

// A separator becomes a dash, so that its place between the actions is compared too. A submenu
// appears under its own title, like any other action.
QStringList teksten(const QMenu& menu) {
    QStringList uit;
    for (const QAction* actie : menu.actions())
        uit.append(actie->isSeparator() ? u"—"_s : actie->text());
    return uit;
}

// Both sizes a teacher may look at it in: the window's content at 1440 × 900, and the least window.
void afdrukken(QWidget& scherm, const QString& naam) {
    // The size is kept and put back at the end, so the test can go on with the screen as it was.
    const QSize maat = scherm.size();
    afdruk(scherm, naam);
    // The margin of 220 by 40 is what the window takes for itself: 1440 × 900 less that margin
    // gives the 1220 × 860 set in School.
    scherm.resize(Hoofdpagina::minimumGrootte - QSize(220, 40));
    // The new size reaches the layout through events; without handling them first, the picture
    // could still show the old arrangement.
    QCoreApplication::processEvents();
    afdruk(scherm, naam + u"-kleinste"_s);
    scherm.resize(maat);
    QCoreApplication::processEvents();
}

} // namespace

// Each test has its own screen and sample school. Clicks whose result comes through the event loop
// are followed by a QTRY check, which keeps trying for a few seconds.
class LeerlingmateriaalschermTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs after every test and every table row, so the private copy made by clicking a PDF does
    // not stay for the next one.
    void cleanup() { Les::Bijlage::wisTijdelijkeBestanden(Model::kopiemap); }

    void leeg() {
        School s(false);
        s.scherm->show();
        // The screen must really be shown, because isVisible() further down is false for a part of
        // a hidden window.
        QVERIFY(QTest::qWaitForWindowExposed(s.scherm.get()));
        QCOMPARE(s.scherm->titel()->text(), Model::standaardtitel);
        QVERIFY(s.scherm->leeg());
        QCOMPARE(s.scherm->leeg()->tekst(), Model::leeg);
        // The notice is there even when there is no material for it to be about.
        QVERIFY(s.scherm->wisuitleg()->isVisible());
        QCOMPARE(s.scherm->wisuitleg()->text(), Lesstuk::wismelding);
        // No button of any kind may remain, so the column holds no pupils without items.
        QVERIFY(s.scherm->findChildren<QPushButton*>().isEmpty());
        afdrukken(*s.scherm, u"leerlingmateriaal-leeg"_s);
    }

    void leerlingenEnRijen() {
        School s;
        s.scherm->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.scherm.get()));
        for (const QString& id : s.leerlingen)
            QVERIFY2(s.leerlingknop(id), qPrintable(id));
        QVERIFY(!s.scherm->leeg());
        // The first pupil by name is shown without a click, and the screen follows a click.
        const QString eerste = s.scherm->model().leerlingen().constFirst().leerling.id;
        // The names in the sample school are not written out here, so the expected title comes
        // from the store, by way of the first row in the model.
        QCOMPARE(s.scherm->titel()->text(), s.a->leerlingMetId(eerste)->weergavenaam());
        QTest::mouseClick(s.leerlingknop(s.leerlingen.at(0)), Qt::LeftButton);
        QCOMPARE(s.scherm->titel()->text(), s.a->leerlingMetId(s.leerlingen.at(0))->weergavenaam());
        // T1, T2 and O1 make three rows, the same number as the count on the pupil's button.
        QCOMPARE(s.scherm->rijen().size(), 3);
        QCOMPARE(s.leerlingknop(s.leerlingen.at(0))->findChild<QLabel*>(u"aantal"_s)->text(), u"3"_s);
        QVERIFY(s.rij(u"LES0-o-O1"_s));
        // The recording lasts 83 seconds, which is one minute and 23 seconds.
        QCOMPARE(s.rij(u"LES0-o-O1"_s)->findChild<QLabel*>(u"duur"_s)->text(), u"1:23"_s);
        afdrukken(*s.scherm, u"leerlingmateriaal"_s);
        // A search keeps the column and its counts.
        s.scherm->model().zetZoek(u"toonladder"_s);
        // Capitals do not matter: "toonladder" finds the one drawing named "Toonladder in G".
        QCOMPARE(s.scherm->rijen().size(), 1);
        QCOMPARE(s.leerlingknop(s.leerlingen.at(0))->findChild<QLabel*>(u"aantal"_s)->text(), u"3"_s);
        s.scherm->model().zetZoek(u"xyz"_s);
        QVERIFY(s.scherm->leeg());
        QCOMPARE(s.scherm->leeg()->tekst(), Model::nietsGevonden);
    }

    void klikOpEenRij() {
        School s;
        s.scherm->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.scherm.get()));
        // The PDF and the picture belong to the second pupil, and their rows exist once he is
        // shown.
        QTest::mouseClick(s.leerlingknop(s.leerlingen.at(1)), Qt::LeftButton);
        // A picture opens large.
        QTest::mouseClick(s.rij(u"LES1-b-B2"_s), Qt::LeftButton);
        QTRY_VERIFY(s.scherm->findChild<Bijlageblad*>());
        // The sheet may be deleted when it closes. A QPointer turns null then, where a plain
        // pointer would be left dangling.
        QPointer<Bijlageblad> blad = s.scherm->findChild<Bijlageblad*>();
        blad->close();
        // Closing the sheet must also clear the model's state, or the model would go on regarding
        // the picture as open.
        QTRY_VERIFY(!s.scherm->model().vergroot());
        // A PDF is previewed from its private copy.
        QTest::mouseClick(s.rij(u"LES1-b-B1"_s), Qt::LeftButton);
        // The PDF is fetched and copied before the preview appears, so the test has to wait for
        // it.
        QTRY_VERIFY(s.scherm->findChild<Bijlagevoorbeeld*>());
        QVERIFY(s.scherm->findChild<Bijlagevoorbeeld*>()->pad().endsWith(u"/LES1-b-B1/Sonatine.pdf"_s));
        s.scherm->findChild<Bijlagevoorbeeld*>()->close();
        QTRY_VERIFY(!s.scherm->model().bekijken());
        // A drawing that cannot be had says so in one message.
        QTest::mouseClick(s.leerlingknop(s.leerlingen.at(0)), Qt::LeftButton);
        // T2 has no file in the store, so the fetch fails and the model leaves a message.
        QTest::mouseClick(s.rij(u"LES0-t-T2"_s), Qt::LeftButton);
        QTRY_VERIFY(s.scherm->model().melding());
        // The message is searched for from the top window down, and not just among the rows.
        QTRY_VERIFY(s.scherm->window()->findChild<QWidget*>(u"melding"_s));
    }

    void menuVanEenStuk_data() {
        QTest::addColumn<QString>("stuk");
        QTest::addColumn<QStringList>("menu");
        // Today is Wednesday 14 October 2026 and both pupils have a Wednesday hour, so the three
        // days are today, the 21st and the 28th. The first entry reads "Openen" or "Afspelen",
        // depending on the kind of item.
        QTest::addColumn<QStringList>("lessen");
        // The sample pupils each have one enrolment, with a Wednesday or Thursday hour.
        QTest::newRow("opname") << u"LES0-o-O1"_s
                                << QStringList{u"Afspelen"_s, u"Downloaden…"_s, u"—"_s,
                                               u"Toevoegen aan een les"_s, u"Kopiëren naar Eigen materiaal"_s}
                                << QStringList{u"Vandaag"_s, u"Woensdag 21 oktober"_s,
                                               u"Woensdag 28 oktober"_s};
        QTest::newRow("pdf") << u"LES1-b-B1"_s
                             << QStringList{u"Openen"_s, u"Downloaden…"_s, u"—"_s, u"Toevoegen aan een les"_s,
                                            u"Kopiëren naar Eigen materiaal"_s}
                             << QStringList{u"Vandaag"_s, u"Woensdag 21 oktober"_s, u"Woensdag 28 oktober"_s};
    }

    void menuVanEenStuk() {
        QFETCH(QString, stuk);
        QFETCH(QStringList, menu);
        QFETCH(QStringList, lessen);
        School s;
        // The screen is the menu's parent, but the unique_ptr deletes the menu first. That is
        // sound, since a deleted child takes itself off its parent's list, and s is destroyed
        // after it.
        std::unique_ptr<QMenu> gemaakt(s.scherm->maakMenu(s.stuk(stuk), s.scherm.get()));
        QCOMPARE(teksten(*gemaakt), menu);
        QCOMPARE(teksten(*gemaakt->findChild<QMenu*>(u"lessen"_s)), lessen);
    }

    // "Downloaden…" saves the piece where the save dialog says, under its own name.
    void downloaden() {
        School s;
        s.scherm->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.scherm.get()));
        std::unique_ptr<QMenu> menu(s.scherm->maakMenu(s.stuk(u"LES1-b-B1"_s), s.scherm.get()));
        // The action is triggered straight from the menu, without showing it, so no popup has to
        // be opened or closed.
        for (QAction* actie : menu->actions())
            if (actie->text() == u"Downloaden…"_s)
                actie->trigger();
        QFileDialog* vraag = openBestandsvenster();
        QVERIFY(vraag);
        // The dialog must already propose the item's own name before anything is chosen in it.
        QCOMPARE(QFileInfo(vraag->selectedFiles().value(0)).fileName(), u"Sonatine.pdf"_s);
        QTemporaryDir map;
        const QString pad = map.filePath(u"Sonatine.pdf"_s);
        QVERIFY(kiesInBestandsvenster(vraag, {pad}));
        // Saving goes on after the dialog has closed, so the test waits for the file to appear.
        QTRY_VERIFY(QFileInfo::exists(pad));
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        QCOMPARE(bestand.readAll(), QByteArray("%PDF-1.4 "));
    }

    void geenLessenInZicht() {
        School s;
        // A pupil whose enrolment is no longer in the store.
        const Lesstuk stuk = s.stuk(u"LES2-t-T3"_s);
        // The item was taken before this step, since lessons of an unknown enrolment are no longer
        // listed. The menu thus gets an item whose enrolment has gone in the meantime.
        QList<Inschrijving> zonder = s.a->inschrijvingen();
        zonder.removeIf([&](const Inschrijving& i) { return i.id == stuk.inschrijvingId; });
        s.a->zetInschrijvingen(zonder);
        std::unique_ptr<QMenu> menu(s.scherm->maakMenu(stuk, s.scherm.get()));
        const QList<QAction*> lessen = menu->findChild<QMenu*>(u"lessen"_s)->actions();
        // An empty submenu would explain nothing, so it holds one line with the reason, which
        // cannot be chosen.
        QCOMPARE(lessen.size(), 1);
        QCOMPARE(lessen.constFirst()->text(), Model::geenLessen);
        QVERIFY(!lessen.constFirst()->isEnabled());
    }

    // Under a real display the menu is shown open with its submenu, to look at.
    void menuOpen() {
        // Without a folder for the picture, or on the offscreen platform, there is nothing to look
        // at, and the test is skipped rather than failed.
        if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP") ||
            QGuiApplication::platformName() == u"offscreen"_s)
            QSKIP("only to look at, under a display");
        School s;
        // The whole display is grabbed later on, so the screen is put in its top left corner to
        // have it and its menus in the picture.
        s.scherm->move(0, 0);
        s.scherm->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.scherm.get()));
        QTest::mouseClick(s.leerlingknop(s.leerlingen.at(0)), Qt::LeftButton);
        QWidget* knop = s.rij(u"LES0-o-O1"_s)->findChild<QWidget*>(u"menuknop"_s);
        QMenu* menu = s.scherm->maakMenu(s.stuk(u"LES0-o-O1"_s), s.scherm.get());
        // popup() returns at once, where exec() would hold the test until the menu closed.
        menu->popup(knop->mapToGlobal(QPoint(0, knop->height())));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QMenu* lessen = menu->findChild<QMenu*>(u"lessen"_s);
        // Marks the entry as if the mouse were on it; the submenu is then opened by hand at the
        // top right corner of that entry.
        menu->setActiveAction(lessen->menuAction());
        lessen->popup(menu->mapToGlobal(menu->actionGeometry(lessen->menuAction()).topRight()));
        QVERIFY(QTest::qWaitForWindowExposed(lessen));
        // An exposed window is not always fully painted yet, so a short wait comes before the
        // grab.
        QTest::qWait(200);
        QGuiApplication::primaryScreen()->grabWindow(0).save(qEnvironmentVariable("PALVARO_AFDRUKMAP") +
                                                             u"/leerlingmateriaal-menu.png"_s);
        lessen->close();
        menu->close();
        // This menu is held by a plain pointer, so it is deleted here; its submenu goes with it.
        delete menu;
    }

    void spelerStoptAlsHetSchermVerdwijnt() {
        School s;
        s.scherm->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.scherm.get()));
        QTest::mouseClick(s.leerlingknop(s.leerlingen.at(0)), Qt::LeftButton);
        QTest::mouseClick(s.rij(u"LES0-o-O1"_s), Qt::LeftButton);
        // The click first fetches the recording, so the player starts a little later and then
        // reports the id of that recording.
        QTRY_COMPARE(s.speler->speelt(), u"O1"_s);
        s.speler->zetPositie(5);
        // While playing, the row shows the position in place of the length of 1:23. The row is
        // looked up again at each try, so it may be replaced in between.
        QTRY_COMPARE(s.rij(u"LES0-o-O1"_s)->findChild<QLabel*>(u"duur"_s)->text(), u"0:05"_s);
        s.scherm->hide();
        // A plain comparison without waiting: the player must have stopped by the time hide()
        // returns.
        QCOMPARE(s.speler->speelt(), std::nullopt);
    }
};

// Real widgets are shown and clicked here, so this needs a full QApplication, unlike the test of
// the model.
QTEST_MAIN(LeerlingmateriaalschermTest)
#include "LeerlingmateriaalschermTest.moc"
