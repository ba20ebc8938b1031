// The score viewer on screen: the page bar and the keys that step through it, the recording view,
// and what a colleague's recording leaves out.
#include "Tarsendo/Bibliotheek/Partituurkijker.h"

#include "../../Kern/Repertoireopstelling.h"
#include "Afdruk.h"
#include "Bestandskeuze.h"
#include "Kijkbestanden.h"
#include "Wachten.h"

#include "Geluid/StilleSpeler.h"
#include "Tarsendo/Bibliotheek/PartituurkijkerModel.h"
#include "Tarsendo/Onderdelen/Balkknop.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Venster/Hoofdpagina.h"

#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPdfWriter>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Ties the store of the base fixture to a sheet with a silent player. Each test declares it before
// the sheet, so the sheet is destroyed first, while the store it was given still exists.
struct Kijkeropstelling : Repertoireopstelling {
    // The sheet receives ownership of the player, so this only watches it. A QPointer turns null
    // once the player is destroyed, where a raw pointer would dangle.
    QPointer<StilleSpeler> speler;

    // Dereferences the store, so a test calls maak() first. The caller owns the returned sheet.
    std::unique_ptr<Partituurkijker> kijker(const Partituurkeuze& k) {
        auto stil = std::make_unique<StilleSpeler>();
        // The address has to be taken before the move below, which leaves stil empty.
        speler = stil.get();
        auto blad = std::make_unique<Partituurkijker>(*store, k, std::move(stil));
        blad->resize(760, 640);
        blad->show();
        // Keys reach the sheet's shortcuts only while its window is the active one.
        blad->activateWindow();
        // Only warns, because the usual QVERIFY returns without a value and this function must
        // return a sheet. If the window stays inactive, the key checks in the test are what fail.
        if (!QTest::qWaitForWindowActive(blad.get()))
            qWarning("het blad werd niet actief");
        return blad;
    }
};

} // namespace

// Each test builds its own fixture and sheet, so no test depends on what another left behind.
class PartituurkijkerTest : public QObject {
    Q_OBJECT

private slots:
    // Walks a three-page score with both the keys and a button, checking at each end that the
    // button leading nowhere is disabled.
    void paginasMetDePijltjes() {
        Kijkeropstelling o;
        o.maak();
        // The bytes are stored under the same path that the chosen file carries below. A different
        // path would leave the sheet without a document.
        o.opslag->bestanden.insert(u"leerkrachten/L1/werken/W/m.pdf"_s, pdfVan(3));
        auto blad = o.kijker(kijkkeuze(
            kijkbestand(u"Menuet.pdf"_s, u"leerkrachten/L1/werken/W/m.pdf"_s, Werk::Bestand::Soort::solo)));
        // The page count arrives only after loading, so this polls. The label and button checks
        // after it rely on the document being there.
        QTRY_COMPARE(blad->model()->aantalPaginas(), 3);
        auto* tekst = blad->findChild<QLabel*>(u"paginatekst"_s);
        auto* vorige = blad->findChild<QToolButton*>(u"vorigePagina"_s);
        auto* volgende = blad->findChild<QToolButton*>(u"volgendePagina"_s);
        QVERIFY(blad->findChild<QWidget*>(u"paginabalk"_s)->isVisible());
        QCOMPARE(tekst->text(), u"Pagina 1 van 3"_s);
        QVERIFY(!vorige->isEnabled());
        QVERIFY(volgende->isEnabled());
        QVERIFY(blad->findChild<Balkknop*>(u"downloaden"_s)->isEnabled());

        QTest::keyClick(blad.get(), Qt::Key_Right);
        QCOMPARE(tekst->text(), u"Pagina 2 van 3"_s);
        // The navigator counts from 0 and the label from 1, so "Pagina 2" is index 1. Checking
        // both proves that the shown page moved along with the text.
        QCOMPARE(blad->pdfbeeld()->pageNavigator()->currentPage(), 1);
        if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
            QTest::qWait(800); // the page is drawn on another thread
        afdruk(*blad, u"partituurkijker-pagina-2"_s);
        // From page 2 the first press reaches page 3, and the second must change nothing.
        QTest::keyClick(blad.get(), Qt::Key_Right);
        QTest::keyClick(blad.get(), Qt::Key_Right); // the last page stays
        QCOMPARE(tekst->text(), u"Pagina 3 van 3"_s);
        QVERIFY(!volgende->isEnabled());
        QVERIFY(vorige->isEnabled());
        QTest::keyClick(blad.get(), Qt::Key_Left);
        QCOMPARE(tekst->text(), u"Pagina 2 van 3"_s);
        QCOMPARE(blad->pdfbeeld()->pageNavigator()->currentPage(), 1);
        vorige->click();
        QCOMPARE(tekst->text(), u"Pagina 1 van 3"_s);
        QCOMPARE(blad->pdfbeeld()->pageNavigator()->currentPage(), 0);

        // "Downloaden" saves a copy where the save dialog says.
        QTemporaryDir map;
        // The click has to come back before the dialog is answered, since the next line is what
        // picks the file name.
        blad->findChild<Balkknop*>(u"downloaden"_s)->click();
        QVERIFY(kiesBestanden({map.filePath(u"Menuet.pdf"_s)}));
        QTRY_VERIFY(QFileInfo::exists(map.filePath(u"Menuet.pdf"_s)));
        // Only the size is compared, against a newly made three-page PDF, not the contents.
        QCOMPARE(QFileInfo(map.filePath(u"Menuet.pdf"_s)).size(), pdfVan(3).size());

        // Escape closes the sheet.
        QTest::keyClick(blad.get(), Qt::Key_Escape);
        // Closing hides the sheet without deleting it: blad still owns it, so it can still be
        // asked.
        QVERIFY(!blad->isVisible());
    }

    // Over a window of the usual size and over one at its least size: the sheet takes the room the
    // window leaves, never less than its floor, with the page bar and its buttons inside it.
    void maatBijHetVenster_data() {
        QTest::addColumn<QSize>("venster");
        // The row name also ends up in the name of the print made at the end of the test.
        QTest::newRow("1440x860") << QSize(1440, 860);
        QTest::newRow("kleinste") << Hoofdpagina::minimumGrootte;
    }
    void maatBijHetVenster() {
        QFETCH(QSize, venster);
        Kijkeropstelling o;
        o.maak();
        o.opslag->bestanden.insert(u"leerkrachten/L1/werken/W/m.pdf"_s, pdfVan(3));
        // Declared before the sheet because it is its parent. Locals are destroyed in reverse
        // order, so the sheet goes first; the other way round the parent would delete an object on
        // the stack.
        QWidget hoofd;
        hoofd.resize(venster);
        hoofd.show();
        hoofd.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&hoofd));
        // Built directly instead of through kijker(), which passes no parent and forces 760 by
        // 640, hiding the height that is measured here.
        Partituurkijker blad(*o.store,
                             kijkkeuze(kijkbestand(u"Menuet.pdf"_s, u"leerkrachten/L1/werken/W/m.pdf"_s,
                                                   Werk::Bestand::Soort::solo)),
                             std::make_unique<StilleSpeler>(), &hoofd);
        blad.show();
        QTRY_COMPARE(blad.model()->aantalPaginas(), 3);
        // The height of the window's title bar and borders, 0 on a platform that draws none.
        const int kader = hoofd.frameGeometry().height() - hoofd.height();
        // A window can ask for more than the screen has: 860 wanted on a screen with 800 available
        // leaves 800.
        const int ruimte = std::min(venster.height(), hoofd.screen()->availableGeometry().height());
        // With 860 of room and a frame of 30 the sheet is 830 high. Room for only 500 would still
        // give 520, and 1300 would give 1100.
        QCOMPARE(blad.height(), std::clamp(ruimte - kader, 520, 1100));
        QCOMPARE(blad.minimumWidth(), 620);
        for (const QString& naam :
             {u"sluiten"_s, u"downloaden"_s, u"volledigScherm"_s, u"volgendePagina"_s}) {
            // Looked up by the common base class, because volgendePagina is a QToolButton while
            // others are a Balkknop.
            auto* knop = blad.findChild<QAbstractButton*>(naam);
            QVERIFY(knop && knop->isVisible());
            // mapTo expresses the button's corner in the sheet's coordinates, whatever widgets lie
            // between them. The whole rectangle must fit, and the message names the button that
            // does not.
            QVERIFY2(blad.rect().contains(QRect(knop->mapTo(&blad, QPoint()), knop->size())),
                     qPrintable(naam));
        }
        blad.model()->volgende();
        if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
            QTest::qWait(800); // the page is drawn on another thread
        afdruk(blad, u"partituurkijker-"_s + QString::fromLatin1(QTest::currentDataTag()));
    }

    void geenLeesbarePdf() {
        Kijkeropstelling o;
        o.maak();
        // These four bytes are no PDF, so the file is found but loading it fails. The sheet then
        // shows the error and withholds the page bar and the download.
        o.opslag->bestanden.insert(u"leerkrachten/L1/werken/W/foto.jpg"_s, "JPEG");
        auto blad = o.kijker(kijkkeuze(kijkbestand(u"foto.jpg"_s, u"leerkrachten/L1/werken/W/foto.jpg"_s,
                                                   Werk::Bestand::Soort::anders)));
        QTRY_VERIFY(blad->findChild<Placeholder*>(u"fout"_s));
        QCOMPARE(blad->findChild<Placeholder*>(u"fout"_s)->tekst(), u"Dit bestand is geen leesbare pdf."_s);
        QVERIFY(!blad->findChild<QWidget*>(u"paginabalk"_s)->isVisible());
        QVERIFY(!blad->findChild<Balkknop*>(u"downloaden"_s)->isEnabled());
        afdruk(*blad, u"partituurkijker-geen-pdf"_s);
    }

    void eigenOpnameSpeelt() {
        Kijkeropstelling o;
        o.maak();
        o.opslag->bestanden.insert(u"leerkrachten/L1/werken/W/m.m4a"_s, "GELUID");
        auto blad = o.kijker(kijkkeuze(kijkbestand(
            u"Menuet - voorbeeld.m4a"_s, u"leerkrachten/L1/werken/W/m.m4a"_s, Werk::Bestand::Soort::opname)));
        auto* knop = blad->findChild<Bladknop*>(u"speelknop"_s);
        QVERIFY(knop);
        QCOMPARE(knop->text(), u"Speel af"_s);
        QVERIFY(!blad->findChild<Balkknop*>(u"volledigScherm"_s));
        QVERIFY(blad->findChild<Balkknop*>(u"downloaden"_s)->isEnabled());
        QTest::keyClick(blad.get(), Qt::Key_Space);
        QTRY_COMPARE(knop->text(), u"Pauzeer"_s);
        // The stored bytes are no real audio, so the total of 3:07 cannot come from them.
        QCOMPARE(blad->findChild<QLabel*>(u"tijd"_s)->text(), u"0:00 / 3:07"_s);
        // 65 seconds is 1 minute and 5 seconds, shown with the seconds padded to two digits as
        // 1:05.
        o.speler->zetPositie(65);
        QCOMPARE(blad->findChild<QLabel*>(u"tijd"_s)->text(), u"1:05 / 3:07"_s);
        afdruk(*blad, u"partituurkijker-opname"_s);

        // Closing stops the player.
        blad->reject();
        // reject() leaves the sheet alive in blad, so the player can still be asked whether it
        // plays.
        QCOMPARE(o.speler->speelt(), std::nullopt);
    }

    // The second argument of kijkkeuze names colleague C as the owner. That alone turns the
    // recording view into a text without play, download or full screen buttons.
    void geleendeOpname() {
        Kijkeropstelling o;
        Administratie& a = o.maak();
        a.zetGedeeldMetMij({leendeling(u"C"_s, u"Carla Claes"_s)});
        auto blad = o.kijker(kijkkeuze(
            kijkbestand(u"Menuet.m4a"_s, u"leerkrachten/C/werken/G/m.m4a"_s, Werk::Bestand::Soort::opname),
            u"C"_s));
        QVERIFY(blad->findChild<QLabel*>(u"collegatekst"_s));
        QVERIFY(!blad->findChild<Bladknop*>(u"speelknop"_s));
        QVERIFY(!blad->findChild<Balkknop*>(u"downloaden"_s));
        QVERIFY(!blad->findChild<Balkknop*>(u"volledigScherm"_s));
        // The key is tried as well, because a missing button does not prove that the shortcut is
        // gone: the player must have been asked for nothing.
        QTest::keyClick(blad.get(), Qt::Key_Space);
        QCOMPARE(o.speler->gevraagd, QStringList());
        afdruk(*blad, u"partituurkijker-opname-collega"_s);
    }
};

// Provides a QApplication, which widgets need.
QTEST_MAIN(PartituurkijkerTest)
#include "PartituurkijkerTest.moc"
