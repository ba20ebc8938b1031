// The weekly-moment sheet as a widget, offscreen, on the sample data: its width and first values, the
// keyboard (Return creates, Escape cancels), the warning of a clash and the way to the academy
// settings. With PALVARO_AFDRUKMAP set, it leaves pictures of the sheet there.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"
#include "Gebeurtenissen.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Hoofdscherm/Schermregister.h"
#include "Tarsendo/Lesmomenten/NieuwLesmoment.h"
#include "Tarsendo/Lesmomenten/NieuweLosseLes.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The sample academies and hours, their school year in view.
struct Vaste {
    Opstelling o;
    Administratie* a = nullptr;
    QStringList klaar;
    int naarAcademies = 0;
    // Declared last, so the sheet is destroyed before the administration, the list and the counter
    // that it and its callbacks use.
    std::unique_ptr<NieuwLesmoment> blad;

    explicit Vaste(bool metNaarAcademies = true) {
        a = &o.maak();
        a->zetSchooljaar(Schooljaar{2026});
        a->zetAcademies(Voorbeeld::academies());
        a->zetLesuren(Voorbeeld::lesuren());
        // Stays empty when the way to the academies is not wanted; the sheet then has no button
        // for it.
        std::function<void()> naar;
        if (metNaarAcademies)
            naar = [this] { ++naarAcademies; };
        blad = std::make_unique<NieuwLesmoment>(
            *a, [this](const QString& id) { klaar.append(id); }, naar);
        blad->show();
        // Clicks, visibility and height are tested on a window that is really on screen, so the
        // tests wait for that here.
        QVERIFY(QTest::qWaitForWindowExposed(blad.get()));
    }
    NieuwLesmomentModel& m() { return blad->model(); }
};

} // namespace

// Drives the sheet through its own fields and buttons, and uses the model directly where a test
// needs a certain day or time. Each slot starts from a freshly filled administration, except the
// last, which goes through the main window's model.
class NieuwLesmomentTest : public QObject {
    Q_OBJECT

private slots:
    void eersteWaarden() {
        Vaste v;
        NieuwLesmoment& b = *v.blad;
        QCOMPARE(b.width(), 440);
        QCOMPARE(b.academie()->gekozenNaam(), Voorbeeld::academies().constFirst().naam);
        // Any name but a lone dash passes, so the branch names of the sample data are not fixed
        // here.
        QVERIFY(b.vestiging()->gekozenNaam() != u"\u2014"_s);
        QCOMPARE(b.dag()->gekozenNaam(), u"Woensdag"_s);
        QCOMPARE(b.vak()->gekozenNaam(), u"Individuele les"_s);
        QCOMPARE(b.lokaal()->placeholderText(), u"Mag leeg blijven"_s);
        // Academy, branch and day are filled in from the start; the missing begin is what keeps
        // the button off.
        QVERIFY(!b.maakknop()->isEnabled());
        // isVisibleTo() asks whether the label would show within the sheet, apart from whether the
        // sheet itself is on screen.
        QVERIFY(!b.botsing()->isVisibleTo(&b));
        verwerkGebeurtenissen();
        afdruk(b, u"nieuwLesmoment-leeg"_s);

        // The first click on the begin gives 14:00 and an end at 15:00.
        QTest::mouseClick(b.begin()->plaatshouder(), Qt::LeftButton);
        QCOMPARE(b.begin()->veld()->editor()->time(), QTime(14, 0));
        // Nobody has clicked the end yet: its value came along with the begin.
        QVERIFY(b.einde()->waarde());
        QCOMPARE(b.einde()->veld()->editor()->time(), QTime(15, 0));
        QVERIFY(b.maakknop()->isEnabled());
        // Cleared, the end waits for 60 minutes after the begin.
        QTest::mouseClick(b.einde()->wisknop(), Qt::LeftButton);
        QTest::mouseClick(b.einde()->plaatshouder(), Qt::LeftButton);
        QCOMPARE(b.einde()->veld()->editor()->time(), QTime(15, 0));
    }

    // A click in the empty begin and the hour typed on: the sheet takes it, the end follows.
    void uurTypen() {
        Vaste v;
        NieuwLesmoment& b = *v.blad;
        // Without an active window focusWidget() returns null, and the typing below would have no
        // target.
        QVERIFY(QTest::qWaitForWindowActive(&b));
        QTest::mouseClick(b.begin()->plaatshouder(), Qt::LeftButton);
        // The click on the placeholder has to put the focus in the editor that replaces it, so
        // that typing needs no second click.
        QCOMPARE(QApplication::focusWidget(), b.begin()->veld()->editor());
        QTest::keyClicks(QApplication::focusWidget(), u"09:30"_s);
        QCOMPARE(b.begin()->veld()->editor()->time(), QTime(9, 30));
        // The editor and the model are compared separately, since a field could show the new time
        // without passing it on.
        QCOMPARE(v.m().begintijd()->time(), QTime(9, 30));
        QVERIFY(b.maakknop()->isEnabled());
    }

    void toetsenbord_data() {
        // The key travels through the table as an int and is cast back to Qt::Key when it is sent.
        QTest::addColumn<int>("toets");
        QTest::addColumn<bool>("gemaakt");
        QTest::newRow("Return maakt aan") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape annuleert") << int(Qt::Key_Escape) << false;
    }
    void toetsenbord() {
        QFETCH(int, toets);
        QFETCH(bool, gemaakt);
        Vaste v;
        NieuwLesmoment& b = *v.blad;
        // Sunday: no sample hour is in the way.
        v.m().zetWeekdag(Weekdag::zondag);
        QTest::mouseClick(b.begin()->plaatshouder(), Qt::LeftButton);
        // The spaces around the room are there to be trimmed; the stored hour has to read "B12".
        QTest::keyClicks(b.lokaal(), u" B12 "_s);
        const qsizetype voor = v.a->lesuren().size();
        // Sent to the room field and not to the button, because both keys have to work while
        // someone is typing.
        QTest::keyClick(b.lokaal(), Qt::Key(toets));
        QCOMPARE(b.isVisible(), false);
        QCOMPARE(b.result(), gemaakt ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(v.a->lesuren().size(), voor + (gemaakt ? 1 : 0));
        QCOMPARE(v.klaar.size(), gemaakt ? 1 : 0);
        // Only a created hour has an id to look up; after Escape the list is empty and
        // constFirst() would not be allowed.
        if (gemaakt)
            QCOMPARE(v.a->lesuurMetId(v.klaar.constFirst())->lokaal, std::optional(u"B12"_s));
    }

    // Return must not get round the disabled button: without a begin the sheet stays open and
    // reports nothing.
    void returnZonderBeginDoetNiets() {
        Vaste v;
        QTest::keyClick(v.blad->lokaal(), Qt::Key_Return);
        QVERIFY(v.blad->isVisible());
        QVERIFY(v.klaar.isEmpty());
    }

    void botsing() {
        Vaste v;
        NieuwLesmoment& b = *v.blad;
        const Lesuur bestaand = Voorbeeld::lesuren().constFirst();
        // Taking over the day and begin of an existing hour makes the two overlap, whichever
        // academy the sheet has chosen.
        v.m().zetWeekdag(bestaand.weekdag);
        v.m().zetBegintijd(NieuwLesmomentModel::datumVanMinuut(bestaand.beginMinuut, belgischeKalender()));
        QTest::mouseClick(b.maakknop(), Qt::LeftButton);
        QVERIFY(b.isVisible());
        QVERIFY(v.klaar.isEmpty());
        QVERIFY(b.botsing()->isVisibleTo(&b));
        // The expected text is put together from the existing hour itself, so it follows the
        // sample data when that changes.
        QCOMPARE(b.botsing()->text(), u"Je staat dan al in "_s + v.a->academieEnVestiging(bestaand) +
                                          u" om "_s + bestaand.begintijd() + u". Kies een ander tijdstip."_s);
        // Nothing of it is cut off.
        QVERIFY(b.height() >= b.layout()->totalHeightForWidth(b.width()));
        verwerkGebeurtenissen();
        afdruk(b, u"nieuwLesmoment-botsing"_s);
    }

    void naarAcademies() {
        Vaste zonder(false);
        QCOMPARE(zonder.blad->naarAcademiesknop(), nullptr);

        Vaste v;
        QVERIFY(v.blad->naarAcademiesknop()->isVisible());
        // The button closes the sheet and calls the callback exactly once, without creating an
        // hour on the way.
        QTest::mouseClick(v.blad->naarAcademiesknop(), Qt::LeftButton);
        QVERIFY(!v.blad->isVisible());
        QCOMPARE(v.naarAcademies, 1);
        QVERIFY(v.klaar.isEmpty());
    }

    // The main window opens both sheets in place of their stand-ins and hears what they made.
    void vanuitHetHoofdscherm() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2026});
        // No sample hours are loaded here, so the hour made below is the only one in the list.
        a.zetAcademies(Voorbeeld::academies());
        a.zetGeladen(true);
        HoofdSchermModel hoofd(a, HoofdSchermModel::Opties{Zijbalkkeuze::vandaag, false, true}, o.klok,
                               belgischeKalender());
        const Schermregister schermen;

        // Setting the flag makes blad() return a sheet, which is then turned into a widget by the
        // register.
        hoofd.wijzig([](HoofdSchermModel::Stand& s) { s.nieuwLesmoment = true; });
        // There is no parent widget, so this pointer alone owns the dialog.
        std::unique_ptr<QDialog> blad(schermen.maakBlad(hoofd, *hoofd.blad(), nullptr));
        auto* lesmoment = qobject_cast<NieuwLesmoment*>(blad.get());
        QVERIFY(lesmoment);
        QVERIFY(lesmoment->naarAcademiesknop());
        lesmoment->model().zetWeekdag(Weekdag::zondag);
        lesmoment->model().zetBegintijd(NieuwLesmomentModel::datumVanMinuut(600, belgischeKalender()));
        lesmoment->maakknop()->click();
        QCOMPARE(a.lesuren().size(), 1);
        // After the creation the main window's model goes to the weekly moments and has just the
        // new hour selected.
        QCOMPARE(hoofd.stand().keuze, std::optional(Zijbalkkeuze::lesmomenten));
        QCOMPARE(hoofd.stand().geselecteerdeLesuren, QSet<QString>{a.lesuren().constFirst().id});

        // As the window does once the sheet has closed.
        hoofd.bladGesloten(HoofdSchermModel::Blad::Soort::nieuwLesmoment);
        hoofd.wijzig([](HoofdSchermModel::Stand& s) { s.nieuweLosseLes = true; });
        // The new sheet is built before reset() deletes the old one; from here on lesmoment no
        // longer points to a living object.
        blad.reset(schermen.maakBlad(hoofd, *hoofd.blad(), nullptr));
        auto* losse = qobject_cast<NieuweLosseLes*>(blad.get());
        QVERIFY(losse);
        // The one-off lesson starts on the date that the main window has in view.
        QCOMPARE(losse->model().datum(), std::optional(hoofd.stand().datum));
    }
};

// Unlike the model's test, this one needs a full QApplication, because it creates widgets.
QTEST_MAIN(NieuwLesmomentTest)
#include "NieuwLesmomentTest.moc"
