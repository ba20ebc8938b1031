// The timetable mail sheet on screen with the sample academies: the academy picker, the pupils with
// their addresses, the copy buttons and a send that closes the sheet.
#include "Tarsendo/Lesmail/Roostermailblad.h"

#include "../../Kern/Opstelling.h"
#include "Afdruk.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Administratie/Mailverzending.h"
#include "Tarsendo/Onderdelen/Keuzerijen.h"
#include "Tarsendo/Onderdelen/Keuzerijlijst.h"
#include "Tarsendo/Onderdelen/Pilknop.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

namespace {

// The sample academies in 2026–2027, and `extra` more pupils at the first one, each with an address
// and an enrolment.
void vulVoorbeeld(Administratie& a, int extra) {
    a.zetAcademies(Voorbeeld::academies());
    a.zetSchooljaar(Schooljaar{2026});
    a.zetLesuren(Voorbeeld::lesuren());
    QList<Leerling> leerlingen = Voorbeeld::leerlingen();
    QList<Inschrijving> inschrijvingen = Voorbeeld::inschrijvingen();
    for (int n = 0; n < extra; ++n) {
        const QString nummer = QString::number(n).rightJustified(4, u'0');
        Leerling l = leerling(u"X"_s + nummer, Voorbeeld::eersteAcademieId, u"Leerling"_s, nummer);
        l.contact = {
            contactgegeven(u"CX"_s + nummer, Contactgegeven::Soort::email, u"x"_s + nummer + u"@x.be"_s)};
        leerlingen.append(l);
        inschrijvingen.append(inschrijving(u"IX"_s + nummer, u"X"_s + nummer, 2026));
    }
    a.zetLeerlingen(leerlingen);
    a.zetInschrijvingen(inschrijvingen);
}

} // namespace

class RoostermailbladTest : public QObject {
    Q_OBJECT

private slots:
    // The sheet makes as many widgets for an academy of 2,000 pupils more as for the sample: its pupils
    // are rows of one list view.
    void evenveelWidgets() {
        // Gives the number of child widgets, or a negative code: -1 when the window is not exposed
        // in time, -2 when the list holds fewer rows than the added pupils. QVERIFY cannot stand
        // in here, as it returns without a value.
        const auto widgets = [](int extra) {
            Opstelling o;
            Administratie& a = o.maak();
            vulVoorbeeld(a, extra);
            Roostermailblad blad(a);
            blad.show();
            if (!QTest::qWaitForWindowExposed(&blad))
                return qsizetype(-1);
            // Queued work gets three rounds to run. Deferred deletes are then sent by hand, since
            // processEvents leaves them waiting here and widgets about to go would still be
            // counted.
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (blad.naarlijst()->rijen()->rowCount() < extra)
                return qsizetype(-2);
            return blad.findChildren<QWidget*>().size();
        };
        const qsizetype weinig = widgets(0);
        // Without this check two runs that fail alike, -1 against -1, would compare as equal.
        QVERIFY(weinig > 0);
        QCOMPARE(widgets(2000), weinig);
    }

    void metTweeAcademies() {
        Opstelling o;
        Administratie& a = o.maak(record<Leerkracht>([](Leerkracht& l) {
            l.id = u"T1"_s;
            l.email = u"juf@voorbeeld.example"_s;
            l.naam = u"Juf Lies"_s;
        }));
        a.zetAcademies(Voorbeeld::academies());
        a.zetSchooljaar(Schooljaar{2026});
        a.zetLesuren(Voorbeeld::lesuren());
        QList<Leerling> leerlingen = Voorbeeld::leerlingen();
        // By default a QLabel guesses from the text whether it is rich text, and would then
        // swallow these tags. The loop over the labels below looks for them.
        leerlingen[0].familienaam = u"<b>"_s + leerlingen[0].familienaam + u"</b>"_s;
        a.zetLeerlingen(leerlingen);
        a.zetInschrijvingen(Voorbeeld::inschrijvingen());
        // With WA_DeleteOnClose the sheet deletes itself when it closes. The QPointer then turns
        // null, which is how the end of this test sees that sending closed it.
        QPointer<Roostermailblad> blad = new Roostermailblad(a);
        blad->setAttribute(Qt::WA_DeleteOnClose);
        blad->resize(blad->width(), 760);
        blad->show();
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        QCOMPARE(blad->width(), 640);
        QCOMPARE(blad->model().academieId(), Voorbeeld::eersteAcademieId);
        auto* keuze = blad->findChild<QComboBox*>(u"academie"_s);
        QVERIFY(keuze->isVisible());
        QCOMPARE(keuze->count(), 2);
        QCOMPARE(keuze->currentData().toString(), Voorbeeld::eersteAcademieId);
        QTRY_VERIFY(blad->naarlijst()->rijen()->rowCount() > 0);
        QVERIFY(blad->findChild<QLabel*>(u"telregel"_s)->text().contains(u" van "_s));
        // A name that looks like markup shows as typed.
        bool gezien = false;
        // Each label that carries the tag must be plain text. The flag makes the test fail when no
        // label carries it, as the loop would then have compared nothing.
        for (QLabel* label : blad->findChildren<QLabel*>())
            if (label->text().contains(u"<b>"_s)) {
                QCOMPARE(label->textFormat(), Qt::PlainText);
                gezien = true;
            }
        QVERIFY(gezien);
        QTest::qWait(100);
        afdruk(*blad, u"roostermailblad"_s);
        afdruk(*blad->findChild<QScrollArea*>()->widget(), u"roostermailblad-alles"_s);

        // The other academy: its own pupils and ticks, and the copy mark goes.
        QTest::mouseClick(blad->findChild<Pilknop*>(u"kopieerTekst"_s), Qt::LeftButton);
        QTRY_COMPARE(blad->findChild<Pilknop*>(u"kopieerTekst"_s)->text(), u"Gekopieerd"_s);
        QCOMPARE(QGuiApplication::clipboard()->text(), blad->model().mail().tekst());
        // setCurrentIndex does not emit activated, which QComboBox keeps for a choice by the user,
        // so the test emits it to act as that user.
        keuze->setCurrentIndex(1);
        emit keuze->activated(1);
        QCOMPARE(blad->model().academieId(), Voorbeeld::tweedeAcademieId);
        QTRY_COMPARE(blad->findChild<Pilknop*>(u"kopieerTekst"_s)->text(), u"Kopieer de tekst"_s);
        QVERIFY(
            blad->model().mail().onderwerp().endsWith(a.academieMetId(Voorbeeld::tweedeAcademieId)->naam));

        // A tick off and on again, as the teacher clicks it.
        Keuzerijlijst& lijst = *blad->naarlijst();
        // Waits for a first row that has a tick, because constFirst below may not be called on an
        // empty list.
        QTRY_VERIFY(lijst.rijen()->rowCount() > 0 && !lijst.rijen()->rij(0).vinkjes.isEmpty());
        // A copy, so its tick still tells the state before the click.
        const Keuzerij eerste = lijst.rijen()->rij(0);
        const QString id = eerste.vinkjes.constFirst().id;
        const bool aan = eerste.vinkjes.constFirst().aan;
        // The click goes to a point in the list's viewport, so the list is first scrolled into
        // view within the sheet.
        blad->findChild<QScrollArea*>()->ensureWidgetVisible(&lijst);
        QTest::mouseClick(lijst.viewport(), Qt::LeftButton, {}, lijst.deelvak(eerste.id, 0).center());
        // The model must have the new tick at once; the row in the list may follow after some
        // turns of the event loop.
        QCOMPARE(blad->model().isGekozen(id), !aan);
        QTRY_COMPARE(lijst.rijen()->rij(0).vinkjes.constFirst().aan, !aan);

        blad->model().allesAan();
        // A disabled button ignores the click, so the test waits until sending is possible.
        QTRY_VERIFY(blad->findChild<Pilknop*>(u"verstuur"_s)->isEnabled());
        QTest::mouseClick(blad->findChild<Pilknop*>(u"verstuur"_s), Qt::LeftButton);
        // The deletion runs through the event loop, so it is awaited. From here on only the store
        // may be used, not the sheet.
        QTRY_VERIFY(!blad);
        QCOMPARE(a.mailverzendingen().size(), 1);
        QCOMPARE(a.mailverzendingen().constFirst()->onderwerp(), u"Rooster"_s);
    }
};

QTEST_MAIN(RoostermailbladTest)
#include "RoostermailbladTest.moc"
