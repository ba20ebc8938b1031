// The account page in the main window of a signed-in teacher: each of its three sheets opens from its
// button over the window, lies on a screen of 1280 × 720 with its buttons in view, at a full and at the
// least window size, and closes again.
#include "../../Kern/Opstelling.h"
#include "Afdruk.h"
#include "Bladknoppen.h"
#include "Nepsessie.h"
#include "Testscherm.h"
#include "Wachten.h"

#include "Diensten/Sessie.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Instellingen/Instelling.h"
#include "Tarsendo/Instellingen/MijnAccount.h"
#include "Tarsendo/Venster/Hoofdpagina.h"
#include "Tarsendo/Venster/Vensterwaarden.h"
#include "Tarsendo/Venster/Werkplek.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Shared by initMain(), which makes the test screen this size, and bladen(), which takes the
// window's place and full size from it.
const QRect accountscherm(0, 0, 1280, 720);

// Signs in with Apple only, so the page offers to add a password.
class Appleaanmelding : public NepAanmelding {
public:
    // The two rows for the password button in bladen_data() need this answer: the page has to show
    // that button for bladen() to find it.
    QCoro::Task<Aanmeldmethoden> aanmeldmethoden() override {
        co_return Aanmeldmethoden{true, false, std::nullopt};
    }
};

// The sheet is a window of its own, so it is looked up among the top-level widgets. A hidden
// dialog that still exists is passed over, so nullptr means no sheet is on show.
QDialog* getoondAccountblad() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* blad = qobject_cast<QDialog*>(w); blad && blad->isVisible())
            return blad;
    return nullptr;
}

// The whole screen, to see a sheet where it lies over the window.
void schermbeeld(QWidget& w, const QString& naam) {
    // Window id 0 grabs the whole screen; w only tells which screen.
    if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
        w.screen()->grabWindow(0).save(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u'/' + naam + u".png"_s);
}

// The text must match exactly, the … character included. A button scrolled out of sight still
// counts as visible here, so bladen() scrolls to it before it clicks.
QAbstractButton* knopMetTekst(QWidget* in, const QString& tekst) {
    for (QAbstractButton* knop : in->findChildren<QAbstractButton*>())
        if (knop->isVisible() && knop->text() == tekst)
            return knop;
    return nullptr;
}

} // namespace

class MijnAccountInVensterTest : public QObject {
    Q_OBJECT

public:
    // Before the application is made: the offscreen platform's screen is 1280 × 720.
    static void initMain() { zetTestscherm(accountscherm); }

private slots:
    void bladen_data() {
        QTest::addColumn<QString>("knop");
        QTest::addColumn<QSize>("venstermaat");
        for (const QString& knop :
             {u"Code kiezen…"_s, u"E-mailadres en wachtwoord toevoegen…"_s, u"Account verwijderen…"_s}) {
            // A default QSize is invalid (-1 × -1), which bladen() reads as the full window size.
            QTest::addRow("%s, groot venster", qPrintable(knop)) << knop << QSize();
            QTest::addRow("%s, kleinste venster", qPrintable(knop)) << knop << Hoofdpagina::minimumGrootte;
        }
    }
    // Builds its own session and window for each row, so no row depends on a sheet that another
    // one opened.
    void bladen() {
        QFETCH(QString, knop);
        QFETCH(QSize, venstermaat);
        Opstelling o;
        std::shared_ptr<Administratie> a(o.maakOp(std::make_shared<Nepbewaarplaats>(o.g)).release());
        a->zetAcademies({academie(u"A1"_s, u"Academie Noord"_s)});
        a->zetGeladen(true);
        auto dienst = std::make_shared<Appleaanmelding>();
        auto boek = std::make_shared<NepBoek>();
        boek->vorm = [](Leerkracht& l) {
            l.naam = u"An Peeters"_s;
            l.voorwaardenVersie = u"2026-10-24"_s;
        };
        Sessie sessie(dienst, boek);
        wacht(sessie.meldAanMetEmail(u"an@x.be"_s, u"geheim1"_s));
        QVERIFY(sessie.status().leerkracht());

        // Declared before the window, as is the session: locals go in reverse order, so the window
        // and the screen inside it are gone before the objects they point to.
        Werkplek werkplek(o.voorkeuren);
        QMainWindow venster;
        auto* pagina = new QWidget;
        auto* waarden = new Vensterwaarden(pagina);
        waarden->hangAan(pagina);
        auto* lagen = new QVBoxLayout(pagina);
        lagen->setContentsMargins(0, 0, 0, 0);
        auto* scherm = new HoofdScherm(a, &werkplek, &sessie, o.voorkeuren, waarden,
                                       HoofdScherm::Opties{Zijbalkkeuze::instellingen, false, true}, pagina);
        lagen->addWidget(scherm);
        venster.setCentralWidget(pagina);
        venster.move(accountscherm.topLeft());
        // At full size 1280 × 680, which leaves 40 pixels of the screen's height free.
        venster.resize(venstermaat.isValid() ? venstermaat : accountscherm.size() - QSize(0, 40));
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        scherm->model().wijzig(
            [](HoofdSchermModel::Stand& st) { st.geselecteerdeInstelling = Instelling::mijnAccount; });
        QTRY_VERIFY(scherm->findChild<MijnAccount*>());
        auto* account = scherm->findChild<MijnAccount*>();
        QTRY_VERIFY(knopMetTekst(account, knop));
        if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP")) {
            // The picture once the page has settled.
            QTest::qWait(300);
            afdruk(venster,
                   venstermaat.isValid() ? u"mijnaccount-venster-kleinste"_s : u"mijnaccount-venster"_s);
        }
        QAbstractButton* open = knopMetTekst(account, knop);
        // The page lays its cards out after it shows: scrolled to the button once it has, as the
        // teacher sees it.
        if (auto* rol = account->findChild<QScrollArea*>()) {
            // Scrolls again at every try, because a layout that comes in later can move the button
            // away.
            const auto inBeeld = [rol, open] {
                rol->ensureWidgetVisible(open);
                // The whole button must lie in the viewport: in one 600 high, a button 32 high at
                // y = 580 ends at 612 and fails. One without a size has not been laid out yet.
                return !open->size().isEmpty() && rol->viewport()->rect().contains(QRect(
                                                      open->mapTo(rol->viewport(), QPoint()), open->size()));
            };
            QTRY_VERIFY(inBeeld());
        }
        // The click has to return while the sheet is open; a sheet that ran its own event loop
        // through exec() would hold the test here.
        QTest::mouseClick(open, Qt::LeftButton);

        QPointer<QDialog> blad;
        QTRY_VERIFY((blad = getoondAccountblad()));
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        // Handles events still waiting, so that pictures and measurements show the sheet as laid
        // out.
        QCoreApplication::processEvents();
        afdruk(*blad, u"mijnaccount-blad-"_s + QString::fromUtf8(QTest::currentDataTag()));
        schermbeeld(*blad, u"mijnaccount-scherm-"_s + QString::fromUtf8(QTest::currentDataTag()));
        // In screen coordinates, like frameGeometry(), which counts the window frame too. A sheet
        // 400 high at y = 400 would end at 800 and fail on a screen of 720.
        const QRect ruimte = venster.screen()->availableGeometry();
        QVERIFY2(ruimte.contains(blad->frameGeometry()), blad->metaObject()->className());
        const Bladknoppen knoppen = bladknoppenInBeeld(*blad, ruimte);
        QVERIFY2(knoppen.buiten.isEmpty(), qPrintable(knoppen.buiten.join(u", "_s)));
        // Without this, a sheet in which no buttons were found would pass the check above.
        QVERIFY(knoppen.aantal > 0);
        // Makes sure the model knows of the open sheet, so the last comparison below proves a
        // change.
        QCOMPARE(account->model().blad() != MijnAccountModel::Blad::geen, true);

        // Both the window and the model must follow: a sheet gone from view but still open in the
        // model fails. Both are polled, as closing may finish later.
        blad->reject();
        QTRY_VERIFY(!getoondAccountblad());
        QTRY_COMPARE(account->model().blad(), MijnAccountModel::Blad::geen);
    }
};

// Runs initMain(), makes the QApplication and then calls bladen() once per row. The .moc include
// is needed because the Q_OBJECT class stands in a source file.
QTEST_MAIN(MijnAccountInVensterTest)
#include "MijnAccountInVensterTest.moc"
