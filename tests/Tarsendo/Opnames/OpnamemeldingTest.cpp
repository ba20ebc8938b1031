// The recording notice: its times, and in the window the one notice while the desk records, whose
// "Stop" and Ctrl+. leave the recording for the lesson sheet and whose "Weg" throws it away; and the
// sheet's "Opnemen" without a microphone.
#include "Tarsendo/Opnames/Opnamemelding.h"
#include "../Afdruk.h"
#include "../Hoofdschermopstelling.h"
#include "../Rustmeter.h"
#include "../Testscherm.h"
#include "Geluid/Nepopnemer.h"
#include "Geluid/Opnamebalie.h"
#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Lessen/Lesblad.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Lessen/Lesbladtekst.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Schermruimte.h"
#include "Tarsendo/Onderdelen/Tekstvak.h"
#include "Tarsendo/Opnames/Lesopnames.h"
#include "Tarsendo/Opnames/LesopnamesModel.h"
#include "Tarsendo/Opnames/OpnamemeldingModel.h"
#include "Tarsendo/Venster/Hoofdpagina.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A main window opened on the settings page, with no lesson sheet selected, whose desk works with
// a fake recorder. Tests drive the recorder through `opnemer` and read the outcome from `balie` or
// from the notice in the window.
struct Venster {
    Hoofdschermopstelling h;
    Nepopnemer* opnemer = nullptr;
    std::unique_ptr<Opnamebalie> balie;

    Venster() {
        auto eigen = std::make_unique<Nepopnemer>();
        // The raw pointer is taken before the move on the next line empties `eigen`. The desk owns
        // the recorder from then on, so `opnemer` is valid only as long as `balie` lives.
        opnemer = eigen.get();
        balie = std::make_unique<Opnamebalie>(std::move(eigen));
        auto model = std::make_unique<HoofdSchermModel>(
            *h.a, HoofdSchermModel::Opties{Zijbalkkeuze::instellingen, false, true}, h.o.klok,
            Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s)));
        // The desk goes in while the model is still held here; the next line moves the model into
        // the window.
        model->zetOpnamebalie(balie.get());
        h.scherm = std::make_unique<HoofdScherm>(h.a, std::move(model), Schermregister());
        h.scherm->resize(1200, 800);
        h.scherm->show();
    }
    QWidget* melding() const { return h.scherm->findChild<QWidget*>(u"melding"_s); }
    // Returns null when no recording notice stands in the window, which the tests use to check
    // that it has gone.
    Opnamemelding* opnamemelding() const {
        // A widget removed with deleteLater() is still found as a child until its deletion event
        // runs, so these events are delivered before the search.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return melding()->findChild<Opnamemelding*>();
    }
    // QVERIFY returns from this helper only. When the notice or button is missing, the failure is
    // recorded but the calling test runs on to its own checks.
    void klik(const QString& knop) {
        Opnamemelding* m = opnamemelding();
        QVERIFY(m);
        auto* k = m->findChild<QAbstractButton*>(knop);
        QVERIFY(k);
        QTest::mouseClick(k, Qt::LeftButton);
    }
};

// Has no microphone to record from.
class Microfoonloos : public Nepopnemer {
public:
    bool heeftMicrofoon() const override { return false; }
};

// The application's own window at 1440 × 900 on the sample school's lesson of 14:10 on 7 October
// 2026, its desk on `opnemer`.
struct Lesbladvenster {
    VasteKlok klok{QDateTime(QDate(2026, 10, 7), QTime(14, 10), QTimeZone("Europe/Brussels"))};
    Opstelling o;
    std::shared_ptr<Administratie> a;
    Opnamebalie balie;
    std::unique_ptr<HoofdScherm> scherm;
    // Stays null when the window has no desk of its own, does not become active or shows something
    // else, so each test checks it before use.
    Lesblad* blad = nullptr;

    explicit Lesbladvenster(std::unique_ptr<Opnemer> opnemer) : balie(std::move(opnemer)) {
        // The replacement holds for the whole process and points at a member, so it comes before
        // the store and window are built, and the destructor takes it back.
        Klok::vervangSysteem(&klok);
        a = std::make_shared<Administratie>(std::make_shared<Nepbewaarplaats>(o.g), std::nullopt, o.bestanden,
                                            &o.doelen, klok, o.voorkeuren);
        zetVoorbeeld(*a);
        a->zetGeladen(true);
        QString inschrijvingId;
        // There is no break, so the last matching enrolment wins; without a match the id stays
        // empty.
        for (const Inschrijving& i : Voorbeeld::inschrijvingen())
            if (i.lesuurIds.contains(u"voorbeeld-uur-1"_s))
                inschrijvingId = i.id;
        scherm = std::make_unique<HoofdScherm>(a, nullptr, nullptr, o.voorkeuren, nullptr,
                                               HoofdScherm::Opties{Zijbalkkeuze::vandaag, false, true});
        if (!scherm->model().opnamebalie()) // its own, until the test gives another
            return;
        // The desk is exchanged before the enrolment is selected, so that the sheet shown for it
        // records through the test's recorder.
        scherm->model().zetOpnamebalie(&balie);
        scherm->model().wijzig(
            [&](HoofdSchermModel::Stand& s) { s.geselecteerdeInschrijving = inschrijvingId; });
        scherm->resize(1440, 900);
        scherm->show();
        scherm->activateWindow();
        // Keyboard focus and shortcuts need an active window, so the sheet is handed out only once
        // the window is active.
        if (QTest::qWaitForWindowActive(scherm.get()))
            blad = qobject_cast<Lesblad*>(scherm->detail());
    }
    ~Lesbladvenster() {
        // The window goes first, while the desk and the fixed clock it was built on still exist.
        // Only then does the system clock return.
        scherm.reset();
        Klok::vervangSysteem(nullptr);
    }
};

} // namespace

class OpnamemeldingTest : public QObject {
    Q_OBJECT

public:
    // Qt Test calls this before it creates the application object. The screen is exactly as large
    // as the largest window used below.
    static void initMain() { zetTestscherm(QRect(0, 0, 1440, 900)); }

private slots:
    // Both times round down to whole seconds, so together they can fall short of 3:00: at 65.4 s,
    // 65 s gives 1:05 and the remaining 114.6 s gives 1:54. Past 180 s the recorded time runs on,
    // while the remaining time stops at 0:00.
    void tijden_data() {
        QTest::addColumn<double>("verstreken");
        QTest::addColumn<QString>("opgenomen");
        QTest::addColumn<QString>("over");
        QTest::newRow("begin") << 0.0 << u"Aan het opnemen — 0:00"_s << u"nog 3:00"_s;
        QTest::newRow("65,4 s") << 65.4 << u"Aan het opnemen — 1:05"_s << u"nog 1:54"_s;
        QTest::newRow("65,9 s") << 65.9 << u"Aan het opnemen — 1:05"_s << u"nog 1:54"_s;
        QTest::newRow("net voor het einde") << 179.99 << u"Aan het opnemen — 2:59"_s << u"nog 0:00"_s;
        QTest::newRow("einde") << 180.0 << u"Aan het opnemen — 3:00"_s << u"nog 0:00"_s;
        QTest::newRow("voorbij") << 200.5 << u"Aan het opnemen — 3:20"_s << u"nog 0:00"_s;
    }
    void tijden() {
        QFETCH(double, verstreken);
        QFETCH(QString, opgenomen);
        QFETCH(QString, over);
        Nepopnemer opnemer;
        Opnamemelding melding(opnemer, [] {});
        // The time is set after the notice is built, so the labels checked below are right only if
        // the notice updates itself.
        opnemer.zetTijd(verstreken);
        QCOMPARE(melding.model().opgenomen(), opgenomen);
        QCOMPARE(melding.model().over(), over);
        // The widget follows the recorder.
        QCOMPARE(melding.findChild<QLabel*>(u"opgenomen"_s)->text(), opgenomen);
        QCOMPARE(melding.findChild<QLabel*>(u"over"_s)->text(), over);
    }

    void alleenDeOpnamemeldingTerwijlErOpgenomenWordt() {
        Venster v;
        // An ordinary notice is already waiting, so the test shows that the recording notice takes
        // its place and later gives it back.
        v.h.a->zetKorteMelding(Kortemelding{u"K1"_s, u"Bewaard"_s});
        QCOMPARE(v.opnamemelding(), nullptr);
        v.opnemer->begin();
        v.opnemer->zetTijd(65.4);
        QVERIFY(v.opnamemelding());
        // Exactly one direct child means the notices replace each other and are not stacked. The
        // opnamemelding() call just above has already cleared out widgets waiting for deletion.
        QCOMPARE(v.melding()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
        QCOMPARE(v.opnamemelding()->findChild<QLabel*>(u"opgenomen"_s)->text(), u"Aan het opnemen — 1:05"_s);
        afdruk(*v.h.scherm, u"opnamemelding-venster"_s);
        // Stopped by itself at the maximum, the notice goes and the other comes back.
        v.opnemer->bereikMaximum();
        QCOMPARE(v.opnamemelding(), nullptr);
        QVERIFY(v.melding()->findChild<QWidget*>(u"kortemelding"_s));
    }

    void stopLaatDeOpnameVoorHetLesblad() {
        Venster v;
        v.opnemer->begin();
        // This is what the recorder hands over when it is stopped, so it has to be set before the
        // click.
        v.opnemer->opname = Opnemer::Opname{"klank", 65.4};
        v.klik(u"stop"_s);
        QCOMPARE(v.opnemer->stops, 1);
        // klaar() is an optional, so it is checked for a value before the lines below dereference
        // it.
        QVERIFY(v.balie->klaar());
        QCOMPARE(v.balie->klaar()->data, "klank");
        QCOMPARE(v.balie->klaar()->duur, 65.4);
        QCOMPARE(v.opnamemelding(), nullptr);
    }

    // At its maximum the recording waits on the desk, whether a lesson sheet is shown or not.
    void opHetMaximumNaarDeBalie() {
        Venster v;
        v.opnemer->begin();
        v.opnemer->opname = Opnemer::Opname{"klank", 180};
        v.opnemer->bereikMaximum();
        // Reaching the maximum counts as one stop, and the desk must not add a second by stopping
        // the recorder again.
        QCOMPARE(v.opnemer->stops, 1);
        QVERIFY(v.balie->klaar());
        QCOMPARE(v.balie->klaar()->duur, 180.0);
    }

    void wegGooitDeOpnameWeg() {
        Venster v;
        v.opnemer->begin();
        v.opnemer->opname = Opnemer::Opname{"klank", 12};
        v.klik(u"weg"_s);
        QCOMPARE(v.opnemer->stops, 1);
        // The recorder did hand over 12 seconds, but the desk keeps nothing for a lesson sheet to
        // pick up.
        QCOMPARE(v.balie->klaar(), std::nullopt);
        QCOMPARE(v.opnamemelding(), nullptr);
    }

    // In the application's own window the lesson sheet records through the window's desk; the
    // notice's "Stop", or Ctrl+. while she types in "Lesinhoud", ends with the recording in that lesson.
    void lesbladNeemtOpLangsDeBalie_data() {
        QTest::addColumn<bool>("sneltoets");
        QTest::newRow("Stop") << false;
        QTest::newRow("Ctrl+.") << true;
    }
    void lesbladNeemtOpLangsDeBalie() {
        QFETCH(bool, sneltoets);
        auto eigen = std::make_unique<Nepopnemer>();
        Nepopnemer* opnemer = eigen.get();
        Lesbladvenster v(std::move(eigen));
        QVERIFY(v.blad);
        // Without this check the sheet could be recording with another recorder, and nothing done
        // to `opnemer` below would reach it.
        QCOMPARE(&v.blad->staat().opnemer(), static_cast<Opnemer*>(opnemer));

        opnemer->begin();
        opnemer->zetTijd(65.4);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* melding = v.scherm->findChild<Opnamemelding*>();
        QVERIFY(melding);
        Rustmeter rust(*v.scherm);
        QCOMPARE(rust.wacht(), QStringList());
        afdruk(*v.scherm, u"opnamemelding-1440x900"_s);
        // The notice is already up when the window shrinks to its least size, and it has to stay
        // visible there.
        v.scherm->resize(Hoofdpagina::minimumGrootte);
        QCOMPARE(rust.wacht(), QStringList());
        QVERIFY(melding->isVisible());
        afdruk(*v.scherm, u"opnamemelding-kleinst"_s);

        opnemer->opname = Opnemer::Opname{"klank", 65.4};
        if (sneltoets) {
            // The click puts the focus in the editor, so the key press below arrives where typed
            // text would go.
            QPlainTextEdit* inhoud = v.blad->tekst()->eersteRij()->linkervak()->editor();
            QTest::mouseClick(inhoud->viewport(), Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), inhoud);
            QVERIFY(QApplication::activeWindow() == v.scherm.get());
            QTest::keyClick(inhoud, Qt::Key_Period, Qt::ControlModifier);
            // The shortcut uses up the key press: no full stop lands in the lesson text.
            QCOMPARE(inhoud->toPlainText(), QString());
        } else {
            QTest::mouseClick(melding->findChild<QAbstractButton*>(u"stop"_s), Qt::LeftButton);
        }
        QCOMPARE(opnemer->stops, 1);
        QVERIFY(!opnemer->neemtOp());
        // With a lesson sheet open the recording does not stay on the desk. The sheet takes it,
        // and the lesson then holds exactly one recording of 65.4 s.
        QCOMPARE(v.balie.klaar(), std::nullopt);
        QCOMPARE(v.blad->staat().les().opnames.size(), 1);
        QCOMPARE(v.blad->staat().les().opnames.first().duur, 65.4);
    }

    // Without a microphone "Opnemen" says so where she clicked, in the window, at the default and the
    // least window size; Escape closes it, and the next try says it again.
    void geenMicrofoonBijDeKnop_data() {
        QTest::addColumn<QSize>("maat");
        QTest::newRow("1440x900") << QSize(1440, 900);
        QTest::newRow("kleinst") << Hoofdpagina::minimumGrootte;
    }
    void geenMicrofoonBijDeKnop() {
        QFETCH(QSize, maat);
        Lesbladvenster v(std::make_unique<Microfoonloos>());
        QVERIFY(v.blad);
        Rustmeter rust(*v.scherm);
        v.scherm->resize(maat);
        QCOMPARE(rust.wacht(), QStringList());
        auto* knop = v.blad->findChild<QAbstractButton*>(u"opnemen"_s);
        QVERIFY(knop);
        // Scroll areas can be nested, so the walk goes through all the parents and scrolls each
        // area, from the innermost outwards.
        for (QWidget* w = knop->parentWidget(); w; w = w->parentWidget())
            if (auto* rol = qobject_cast<QScrollArea*>(w))
                rol->ensureWidgetVisible(knop); // she scrolls down to the card
        QCOMPARE(rust.wacht(), QStringList());
        // The second round shows that Escape leaves nothing behind that would keep the message
        // from appearing again.
        for (int poging = 0; poging < 2; ++poging) {
            QTest::mouseClick(knop, Qt::LeftButton);
            // Becomes null by itself when the balloon is deleted, which is what the wait after
            // Escape looks for.
            QPointer<Ballon> ballon;
            QTRY_VERIFY((ballon = v.blad->findChild<Ballon*>(u"startfout"_s)) && ballon->isVisible());
            QCOMPARE(ballon->findChild<QLabel*>(u"startfouttekst"_s)->text(), Opnemer::geenMicrofoon);
            // Both rectangles are in screen coordinates, so they can be compared directly with the
            // balloon's geometry.
            const QRect venster = Schermruimte::globaal(v.scherm.get());
            const QRect knopvak = Schermruimte::globaal(knop);
            // The visible part equals the whole button, so no scroll area cuts off an edge of it.
            QCOMPARE(knop->visibleRegion().boundingRect(), knop->rect());
            QVERIFY(venster.contains(knopvak));
            QVERIFY2(venster.contains(ballon->geometry()), qPrintable(QDebug::toString(ballon->geometry())));
            // Right against the button, over it or under it.
            QVERIFY(ballon->geometry().left() < knopvak.right() &&
                    ballon->geometry().right() > knopvak.left());
            // The smaller of the two gaps counts, whichever side the balloon is on. With the
            // button's bottom at 500 and the balloon's top at 506 the gap is 6, within the 8
            // pixels allowed.
            QVERIFY(std::min(std::abs(ballon->geometry().top() - knopvak.bottom()),
                             std::abs(knopvak.top() - ballon->geometry().bottom())) <= 8);
            if (poging == 0 && qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP")) {
                QImage beeld = v.scherm->grab().toImage();
                // Grabbing the window leaves the balloon out, so it is painted in at its offset
                // from the window's corner.
                QPainter(&beeld).drawPixmap(ballon->geometry().topLeft() - venster.topLeft(), ballon->grab());
                beeld.save(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u"/geen-microfoon-"_s +
                           QString::fromLatin1(QTest::currentDataTag()) + u".png"_s);
            }
            QTest::keyClick(ballon, Qt::Key_Escape);
            QTRY_VERIFY(!ballon);
            // The model must drop its error too, not just the balloon on the screen.
            QCOMPARE(v.blad->findChild<Lesopnames*>()->model()->startfout(), std::nullopt);
        }
    }

    void ctrlPuntStopt() {
        Venster v;
        v.opnemer->begin();
        v.opnemer->opname = Opnemer::Opname{"klank", 3};
        QVERIFY(v.opnamemelding());
        v.h.scherm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v.h.scherm.get()));
        // The key goes to the window itself with no lesson sheet open, so the shortcut works
        // without an editor in focus and the recording waits on the desk.
        QTest::keyClick(v.h.scherm.get(), Qt::Key_Period, Qt::ControlModifier);
        QVERIFY(v.balie->klaar());
    }
};

QTEST_MAIN(OpnamemeldingTest)
#include "OpnamemeldingTest.moc"
