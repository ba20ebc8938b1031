// The portal access sheet on screen with the sample school: a tick saves, "Niemand" with a search
// asks and unticks only the pupil shown, the invitation opens over the sheet, and the empty academy.
#include "Tarsendo/Ouderportaal/Portaaltoegangblad.h"

#include "Afdruk.h"
#include "Portaalopstelling.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Onderdelen/Filterpil.h"
#include "Tarsendo/Onderdelen/Keuzerijen.h"
#include "Tarsendo/Onderdelen/Keuzerijlijst.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Ouderportaal/Portaaluitnodigingblad.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The sample school with every e-mail entry ticked for the portal.
void vulToegangsvoorbeeld(Administratie& a) {
    a.zetSchooljaar(Schooljaar{2026});
    a.zetAcademies(Voorbeeld::academies());
    QList<Leerling> leerlingen = Voorbeeld::leerlingen();
    // Works on a copy of the list, so the store sees nothing until zetLeerlingen. An entry that is
    // not an e-mail is set to false outright, whatever the sample gave it.
    for (Leerling& l : leerlingen)
        for (Contactgegeven& c : l.contact)
            c.portaal = c.soort == Contactgegeven::Soort::email;
    // Puts the earlier date on the second pupil's first entry, whatever its kind. The sample must
    // keep at least two pupils and a contact on the second, as nothing checks this here.
    leerlingen[1].contact.first().portaalUitgenodigd = portaalEerder;
    a.zetLeerlingen(leerlingen);
}

// Prints the sheet as it stands and again at its minimum height: "portaaltoegang" also gives
// "portaaltoegang-klein". The waits let layout and painting catch up. The sheet stays small
// afterwards, so later clicks in a test land on the small sheet.
void toegangsafdruk(QDialog& blad, const QString& naam) {
    QTest::qWait(50);
    afdruk(blad, naam);
    blad.resize(blad.width(), blad.minimumHeight());
    QTest::qWait(50);
    afdruk(blad, naam + u"-klein"_s);
}

} // namespace

// Each test fills a Portaalwinkel of its own and opens the sheet on its store, then compares
// widgets, model and store. The sheet is held in a QPointer, which turns null once the sheet is
// deleted, so a test can wait for that.
class PortaaltoegangbladTest : public QObject {
    Q_OBJECT

private slots:
    // As many widgets for 2,000 pupils more as for the sample: they are rows of one list view.
    void evenveelWidgets() {
        // Returns the widget count, or a negative code: -1 if the window never showed, -2 if the
        // list has too few rows. The QVERIFY macros return without a value and so cannot be used
        // in here.
        const auto widgets = [](int extra) {
            Portaalwinkel w;
            vulToegangsvoorbeeld(w.a);
            QList<Leerling> leerlingen = w.a.leerlingen();
            for (int n = 0; n < extra; ++n) {
                const QString nummer = QString::number(n).rightJustified(4, u'0');
                Leerling l = leerling(u"X"_s + nummer, Voorbeeld::eersteAcademieId, u"Leerling"_s, nummer);
                l.contact = {contactgegeven(u"CX"_s + nummer, Contactgegeven::Soort::email,
                                            u"x"_s + nummer + u"@x.be"_s)};
                leerlingen.append(l);
            }
            w.a.zetLeerlingen(leerlingen);
            QPointer<Portaaltoegangblad> blad =
                Portaaltoegangblad::open(w.a, Voorbeeld::eersteAcademieId, nullptr);
            if (!QTest::qWaitForWindowExposed(blad))
                return qsizetype(-1);
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            // The processEvents calls above do not carry out deleteLater(), so those deletions are
            // sent by hand. Otherwise widgets already on their way out would still be counted.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // An unfilled list would also give equal counts, so with 2,000 extra pupils at least
            // 2,000 rows must be there before the count means anything.
            const qsizetype aantal = blad->lijst()->rijen()->rowCount() >= extra
                                         ? blad->findChildren<QWidget*>().size()
                                         : qsizetype(-2);
            blad->close();
            return aantal;
        };
        const qsizetype weinig = widgets(0);
        QVERIFY(weinig > 0);
        // A code of -1 or -2 fails here too, as weinig is above zero.
        QCOMPARE(widgets(2000), weinig);
    }

    void niemandMetZoekopdracht() {
        Portaalwinkel w;
        vulToegangsvoorbeeld(w.a);
        QPointer<Portaaltoegangblad> blad =
            Portaaltoegangblad::open(w.a, Voorbeeld::eersteAcademieId, nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        QCOMPARE(blad->width(), 620);
        QVERIFY(blad->findChild<Filterpil*>(u"academie"_s)->isVisible());
        QVERIFY(blad->findChild<Pilknop*>(u"uitnodigen"_s)->isEnabled());
        toegangsafdruk(*blad, u"portaaltoegang"_s);

        const QList<Leerling> getoond = blad->model().getoondeLeerlingen();
        // With one pupil shown, a search could leave nobody out.
        QVERIFY(getoond.size() >= 2);
        // A pupil without a mail address has no box to untick now and tick again further on.
        const auto metAdres = std::find_if(getoond.cbegin(), getoond.cend(),
                                           [](const Leerling& l) { return !l.mailcontacten().isEmpty(); });
        QVERIFY(metAdres != getoond.cend());
        const Leerling gezocht = *metAdres;
        blad->findChild<Zoekpil*>(u"zoek"_s)->zetTekst(gezocht.familienaam);
        // The model and the button may follow the search field with a delay. Clicking before both
        // have caught up could act on the unfiltered pupils.
        QTRY_COMPARE(blad->model().zoek(), gezocht.familienaam);
        QTRY_COMPARE(blad->findChild<Pilknop*>(u"alles"_s)->text(), u"Niemand"_s);
        toegangsafdruk(*blad, u"portaaltoegang-zoek"_s);

        // Taken before the click, as this is the group that must lose access; a family name may
        // match several pupils.
        const QStringList zichtbaar = ids(blad->model().getoondeLeerlingen());
        QTest::mouseClick(blad->findChild<Pilknop*>(u"alles"_s), Qt::LeftButton);
        QMessageBox* vraag = nullptr;
        // The click has to return while the question is still open; the box is then awaited as a
        // child of the sheet.
        QTRY_VERIFY((vraag = blad->findChild<QMessageBox*>()));
        QCOMPARE(vraag->text(), u"Iedereen uitvinken?"_s);
        QCOMPARE(vraag->informativeText(), u"Wie je nu ziet, kan dan niet meer op het ouderportaal."_s);
        QAbstractButton* vinkUit = nullptr;
        for (QAbstractButton* knop : vraag->buttons())
            if (knop->text() == u"Vink uit"_s)
                vinkUit = knop;
        // The button is found by its text, so a changed caption ends the test here and not on a
        // null pointer.
        QVERIFY(vinkUit);
        vinkUit->click();
        qsizetype behouden = 0;
        for (const Leerling& l : w.a.leerlingen()) {
            // A pupil without a mail address has no access to begin with and would fail the
            // comparison below when not shown.
            if (l.academieId != Voorbeeld::eersteAcademieId || !l.actief || l.mailcontacten().isEmpty())
                continue;
            const bool toegang = std::any_of(l.contact.cbegin(), l.contact.cend(),
                                             [](const Contactgegeven& c) { return c.portaal; });
            // Shown under the search means no access, not shown means access kept. The store is
            // read without waiting, so the change must be in it when click() returns.
            QCOMPARE(toegang, !zichtbaar.contains(l.id));
            behouden += toegang;
        }
        // Had the search matched everybody, the comparisons above would pass without proving that
        // anyone was spared.
        QVERIFY(behouden > 0);

        // A tick as the teacher clicks it is saved at once.
        blad->findChild<Zoekpil*>(u"zoek"_s)->zetTekst(QString());
        QTRY_VERIFY(blad->model().zoek().isEmpty());
        Keuzerijlijst& lijst = *blad->lijst();
        // Waits until the row is back and unticked, or the click could hit an outdated row. The
        // place is tested first so that rij() is not asked for a negative one.
        QTRY_VERIFY(lijst.rijen()->plaatsVan(gezocht.id) >= 0 &&
                    !lijst.rijen()->rij(lijst.rijen()->plaatsVan(gezocht.id)).vinkjes.constFirst().aan);
        // The row must be inside the viewport before its box is measured, as the click takes
        // viewport coordinates and the sheet is at its minimum height.
        lijst.scrollTo(lijst.rijen()->index(lijst.rijen()->plaatsVan(gezocht.id)));
        QTest::mouseClick(lijst.viewport(), Qt::LeftButton, {}, lijst.deelvak(gezocht.id, 0).center());
        // The store must have the tick at once, while the row on screen may follow later and is
        // polled.
        QVERIFY(w.a.leerlingMetId(gezocht.id)->mailcontacten().first().portaal);
        QTRY_VERIFY(lijst.rijen()->rij(lijst.rijen()->plaatsVan(gezocht.id)).vinkjes.constFirst().aan);

        // The invitation over the sheet, larger.
        QTest::mouseClick(blad->findChild<Pilknop*>(u"uitnodigen"_s), Qt::LeftButton);
        Portaaluitnodigingblad* uitnodiging = nullptr;
        QTRY_VERIFY((uitnodiging = blad->findChild<Portaaluitnodigingblad*>()));
        QCOMPARE(uitnodiging->width(), 680);
        QCOMPARE(uitnodiging->model().ondertitel(), w.a.academieMetId(Voorbeeld::eersteAcademieId)->naam);
        uitnodiging->close();
        QTest::mouseClick(blad->findChild<Pilknop*>(u"gereed"_s), Qt::LeftButton);
        // Deletion may come some turns of the event loop after closing, hence the wait for the
        // QPointer.
        QTRY_VERIFY(!blad);
    }

    void legeAcademie() {
        Portaalwinkel w;
        w.a.zetAcademies({academie(u"N"_s, u"Noord"_s)});
        QPointer<Portaaltoegangblad> blad = Portaaltoegangblad::open(w.a, std::nullopt, nullptr);
        // Children of a window that is not shown all report isVisible() as false, so the checks
        // for hidden parts below mean something only after this wait.
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        QCOMPARE(blad->findChild<QLabel*>(u"leeg"_s)->text(), u"Deze academie heeft nog geen leerlingen."_s);
        QVERIFY(!blad->findChild<Filterpil*>(u"academie"_s)->isVisible());
        QVERIFY(!blad->findChild<Pilknop*>(u"alles"_s)->isVisible());
        QVERIFY(!blad->findChild<Pilknop*>(u"uitnodigen"_s)->isEnabled());
        QVERIFY(!blad->findChild<QLabel*>(u"nietUitgenodigd"_s)->isVisible());
        toegangsafdruk(*blad, u"portaaltoegang-leeg"_s);
        blad->close();
    }
};

QTEST_MAIN(PortaaltoegangbladTest)
#include "PortaaltoegangbladTest.moc"
