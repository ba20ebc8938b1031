// The move sheet on screen: a clash keeps it open with the reason in orange; a move closes it.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Tarsendo/Lessen/Verplaatsblad.h"
#include "Tarsendo/Lessen/Verwittigvak.h"
#include "Tarsendo/Onderdelen/Bladknop.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const Kalender brussel = belgischeKalender();

// Hour U on Mondays 14:00 in A12 with Ann; hour V on Tuesdays 15:00 with Cas.
struct Winkel {
    Opstelling o;
    // Made from o, so it has to be declared after it: members are initialised in the order in
    // which they are declared.
    Administratie& a = o.maak();

    Winkel() {
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A"_s)});
        Leerling ann = leerling(u"P1"_s, u"A"_s, u"Ann"_s, u"Claes"_s);
        ann.contact = {contactgegeven(u"c1"_s, Contactgegeven::Soort::email, u"ann@x.be"_s)};
        a.zetLeerlingen({ann, leerling(u"P3"_s, u"A"_s, u"Cas"_s, u"Boon"_s)});
        Lesuur u = lesuur(u"U"_s, u"A"_s, 2025, Weekdag::maandag, 840);
        u.lokaal = u"A12"_s;
        // V runs from 15:00 to 15:50, and the clash test depends on those times.
        a.zetLesuren({u, lesuur(u"V"_s, u"A"_s, 2025, Weekdag::dinsdag, 900)});
        Inschrijving i1 = inschrijving(u"I1"_s, u"P1"_s);
        i1.lesuurIds = {u"U"_s};
        Inschrijving i3 = inschrijving(u"I3"_s, u"P3"_s);
        i3.lesuurIds = {u"V"_s};
        a.zetInschrijvingen({i1, i3});
    }
    Verplaatsverzoek verzoek() const {
        return {Lesmoment{u"U"_s, brussel.beginVanDag(QDate(2025, 10, 13)), std::nullopt}, u"I1"_s};
    }
};

} // namespace

class VerplaatsbladTest : public QObject {
    Q_OBJECT

private slots:
    // An end before the begin disables the button and says why; a later begin takes the end along.
    void eindeVoorBeginWordtGeweigerd() {
        Winkel w;
        QWidget venster;
        venster.resize(900, 700);
        venster.show();
        // The window owns the sheet. The QPointer becomes null when the sheet is deleted, so a
        // test can still look at it after it has closed.
        QPointer<Verplaatsblad> blad = new Verplaatsblad(w.a, w.verzoek(), &venster);
        blad->open();
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        // isVisibleTo asks whether the label itself is hidden, apart from whether the window is on
        // screen.
        QVERIFY(!blad->weigering()->isVisibleTo(blad));
        blad->model().zetDatum(QDate(2025, 10, 15));
        blad->model().zetBeginMinuut(15 * 60 + 30);
        // The end follows the begin with the old 50 minutes: 15:30 becomes 16:20.
        QCOMPARE(blad->model().eindMinuut(), std::optional<qint64>(16 * 60 + 20));
        QVERIFY(blad->verplaatsknop()->isEnabled());
        blad->model().zetEindMinuut(12 * 60);
        QVERIFY(!blad->verplaatsknop()->isEnabled());
        QVERIFY(blad->weigering()->isVisibleTo(blad));
        QCOMPARE(blad->weigering()->text(), u"Het einde moet na het begin liggen."_s);
        QCoreApplication::processEvents();
        afdruk(*blad, u"verplaatsblad-weigering"_s);
        // Clicking a disabled button does nothing, so the sheet stays and there are still two
        // hours.
        blad->verplaatsknop()->click();
        QVERIFY(blad->isVisible());
        QCOMPARE(w.a.lesuren().size(), 2);
        // 16:00 is half an hour after the begin, so the reason disappears and the button works
        // again without any other step.
        blad->model().zetEindMinuut(16 * 60);
        QVERIFY(!blad->weigering()->isVisibleTo(blad));
        QVERIFY(blad->verplaatsknop()->isEnabled());
        blad->close();
    }

    void botsingHoudtHetBladOpen() {
        Winkel w;
        QWidget venster;
        venster.resize(900, 700);
        venster.show();
        QPointer<Verplaatsblad> blad = new Verplaatsblad(w.a, w.verzoek(), &venster);
        blad->open();
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        QVERIFY(!blad->verplaatsknop()->isEnabled()); // no day yet
        QCOMPARE(blad->verplaatsknop()->text(), u"Verplaats en mail"_s);
        auto* vak = blad->findChild<Verwittigvak*>();
        QVERIFY(vak->berichtveld()->isVisibleTo(blad));
        QVERIFY(vak->uitleg()->text().endsWith(u"De ouders van 1 leerling krijgen een mail."_s));
        afdruk(*blad, u"verplaatsblad"_s);

        blad->model().zetDatum(QDate(2025, 10, 14));
        // 15:10 to 16:00 overlaps V. The button stays enabled all the same, because a clash is
        // only looked for when the move is tried.
        blad->model().zetBeginMinuut(15 * 60 + 10);
        QVERIFY(blad->verplaatsknop()->isEnabled());
        blad->verplaatsknop()->click();
        QVERIFY(blad->isVisible());
        QVERIFY(blad->botsingrij()->isVisibleTo(blad));
        QVERIFY(blad->findChild<QLabel*>(u"omschrijving"_s)->text().startsWith(u"De les van Ann Claes"_s));
        QCoreApplication::processEvents();
        afdruk(*blad, u"verplaatsblad-botsing"_s);

        // Turning the mail off hides the message field and shortens the button text, while the
        // sheet remains open after the clash.
        vak->vinkje()->click();
        QVERIFY(!vak->berichtveld()->isVisibleTo(blad));
        QCOMPARE(blad->verplaatsknop()->text(), u"Verplaats"_s);
        // The end moves along to 16:50, and V is over at 15:50, so this time is free.
        blad->model().zetBeginMinuut(16 * 60);
        // Return presses the sheet's move button, so the keyboard route is covered as well as the
        // click.
        QTest::keyClick(blad, Qt::Key_Return);
        // Closing may delete the sheet or only hide it. The null check must come first, since the
        // second half uses the pointer.
        QTRY_VERIFY(!blad || !blad->isVisible());
        QCOMPARE(w.a.lesuren().size(), 3);
    }
};

// The sheet and its parent window are widgets, so this needs a QApplication, unlike the test of
// the model alone.
QTEST_MAIN(VerplaatsbladTest)
#include "VerplaatsbladTest.moc"
