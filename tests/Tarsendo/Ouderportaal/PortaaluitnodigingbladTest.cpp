// The portal invitation sheet on screen with the sample school: its rows and preview, a send that
// closes the sheet at once and goes on without it, and the sheet without any portal address.
#include "Tarsendo/Ouderportaal/Portaaluitnodigingblad.h"

#include "Afdruk.h"
#include "Portaalopstelling.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Administratie/Mailverzending.h"
#include "Tarsendo/Onderdelen/Keuzerijen.h"
#include "Tarsendo/Onderdelen/Keuzerijlijst.h"
#include "Tarsendo/Onderdelen/Pilknop.h"

#include "Metatypen.h"
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The sample school with the e-mail entries of its first pupils ticked for the portal, the first of
// them invited before.
void vulVoorbeeldportaal(Administratie& a) {
    a.zetSchooljaar(Schooljaar{2026});
    a.zetAcademies(Voorbeeld::academies());
    QList<Leerling> leerlingen = Voorbeeld::leerlingen();
    // Capped by the list size, so a sample of three pupils gives i = 0 to 2 and does not run past
    // the end.
    for (qsizetype i = 0; i < std::min<qsizetype>(5, leerlingen.size()); ++i)
        for (Contactgegeven& c : leerlingen[i].contact)
            if (c.soort == Contactgegeven::Soort::email) {
                c.portaal = true;
                // All e-mail entries of the first pupil get the date, so a sheet for that pupil
                // alone opens with nothing ticked. The next four get no date here and supply the
                // addresses still to invite.
                if (i == 0)
                    c.portaalUitgenodigd = portaalEerder;
            }
    a.zetLeerlingen(leerlingen);
    Leerkracht juf;
    juf.naam = u"Juf Lies"_s;
    a.zetGebruiker(juf);
}

// The sheet at its ceiling and at its floor.
void afdrukken(QDialog& blad, const QString& naam) {
    QTest::qWait(50);
    afdruk(blad, naam);
    // Keeps the width and leaves the sheet at its minimum height, so clicks after this call land
    // on the small sheet.
    blad.resize(blad.width(), blad.minimumHeight());
    QTest::qWait(50);
    afdruk(blad, naam + u"-klein"_s);
}

} // namespace

// Each test opens the sheet through a static function that returns a plain QDialog, and casts it
// where it needs the list or the model. The static_cast is unchecked and relies on those functions
// making a Portaaluitnodigingblad. What gets sent is read from the jobs in w.delen->opdrachten.
class PortaaluitnodigingbladTest : public QObject {
    Q_OBJECT

private slots:
    // As many widgets for 2,000 portal addresses more as for the sample's: they are rows of one list
    // view.
    void evenveelWidgets() {
        // Gives the widget count, or -1 if the window never showed and -2 if rows are missing,
        // since a QVERIFY cannot return from a lambda with a result.
        const auto widgets = [](int extra) {
            Portaalwinkel w;
            vulVoorbeeldportaal(w.a);
            QList<Leerling> leerlingen = w.a.leerlingen();
            for (int n = 0; n < extra; ++n) {
                const QString nummer = QString::number(n).rightJustified(4, u'0');
                Leerling l = leerling(u"X"_s + nummer, Voorbeeld::eersteAcademieId, u"Leerling"_s, nummer);
                Contactgegeven c = contactgegeven(u"CX"_s + nummer, Contactgegeven::Soort::email,
                                                  u"x"_s + nummer + u"@x.be"_s);
                // Without this tick the address is no portal address and gets no row.
                c.portaal = true;
                l.contact = {c};
                leerlingen.append(l);
            }
            w.a.zetLeerlingen(leerlingen);
            QPointer<QDialog> blad =
                Portaaluitnodigingblad::openVoorAcademie(w.a, Voorbeeld::eersteAcademieId, false, nullptr);
            if (!QTest::qWaitForWindowExposed(blad))
                return qsizetype(-1);
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            // Carries out pending deleteLater() calls, which processEvents() leaves waiting here,
            // so that discarded widgets are not counted.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            auto* uitnodiging = static_cast<Portaaluitnodigingblad*>(blad.data());
            const qsizetype aantal = uitnodiging->lijst()->rijen()->rowCount() >= extra
                                         ? uitnodiging->findChildren<QWidget*>().size()
                                         : qsizetype(-2);
            blad->close();
            return aantal;
        };
        const qsizetype weinig = widgets(0);
        QVERIFY(weinig > 0);
        // This also fails if the large run returned a negative code, as weinig is positive.
        QCOMPARE(widgets(2000), weinig);
    }

    // "Verstuur" closes the sheet; the send goes on and calls back with the ticked addresses.
    void verstuurSluitHetBlad() {
        Portaalwinkel w;
        vulVoorbeeldportaal(w.a);
        const Leerling eerste = w.a.leerlingen().first();
        // Stays empty until the callback runs, which tells "not called" from "called with no
        // addresses". The callback holds a reference to this local and may run after the sheet is
        // gone, so the test must stay in this function until the send has ended.
        std::optional<QSet<QString>> uitgenodigd;
        QPointer<QDialog> blad = Portaaluitnodigingblad::open(
            w.a, eerste, [&](const QSet<QString>& adressen) { uitgenodigd = adressen; }, nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        QCOMPARE(blad->width(), 560);
        QCOMPARE(blad->findChild<QLabel*>(u"voetnoot"_s)->text(),
                 u"Wie de uitnodiging al kreeg, staat uitgevinkt."_s);
        QVERIFY(!blad->findChild<QLabel*>(u"geenAdres"_s)->isVisible());
        afdrukken(*blad, u"portaaluitnodiging-leerling"_s);

        // Invited before: nothing ticked and no send until a box is ticked.
        auto* verstuur = blad->findChild<Pilknop*>(u"verstuur"_s);
        QVERIFY(!verstuur->isEnabled());
        Keuzerijlijst* lijst = static_cast<Portaaluitnodigingblad*>(blad.data())->lijst();
        QVERIFY(lijst->rijen()->rowCount() > 0);
        const Keuzerij adres = lijst->rijen()->rij(0);
        QVERIFY(!adres.vinkjes.constFirst().aan);
        // Clicks the middle of the row's first box. The position is in viewport coordinates, so
        // the click goes to the viewport and not to the list itself.
        QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, lijst->deelvak(adres.id, 0).center());
        QTRY_VERIFY(verstuur->isEnabled());
        QTest::mouseClick(verstuur, Qt::LeftButton);
        // The raw pointers verstuur and lijst belong to the sheet and must not be used past this
        // line.
        QTRY_VERIFY(!blad);
        // With the sheet gone, the send is reached through the store; the shared pointer keeps it
        // alive while its outcome is awaited.
        const std::shared_ptr<Mailverzending> verzending = w.a.laatsteMailverzending();
        QVERIFY(verzending);
        QTRY_VERIFY(verzending->afloop().has_value());
        QCOMPARE(verzending->afloop()->geval, Mailverzending::Afloop::Geval::verstuurd);
        // One ticked box must give exactly one job, which the two checks below rely on when they
        // take the first element.
        QCOMPARE(w.delen->opdrachten.size(), 1);
        QVERIFY(w.delen->opdrachten[0].onderwerp.contains(eerste.voornaam));
        // Comparing the optionals fails both when the callback never came and when it named other
        // addresses than the job was sent to.
        QCOMPARE(uitgenodigd, std::optional(QSet<QString>{w.delen->opdrachten[0].naar.first()}));
    }

    void eenAcademie() {
        Portaalwinkel w;
        vulVoorbeeldportaal(w.a);
        QPointer<QDialog> blad =
            Portaaluitnodigingblad::openVoorAcademie(w.a, Voorbeeld::eersteAcademieId, false, nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        // This reference points into the sheet and is valid only while the sheet exists.
        auto& model = static_cast<Portaaluitnodigingblad*>(blad.data())->model();
        QVERIFY(!model.adresregels().isEmpty());
        // The list may fill later than the model, so its row count is awaited.
        QTRY_COMPARE(static_cast<Portaaluitnodigingblad*>(blad.data())->lijst()->rijen()->rowCount(),
                     model.adresregels().size());
        QCOMPARE(blad->findChild<QLabel*>(u"telling"_s)->text(), model.telling());
        // No box was clicked: the addresses without a date are ticked on opening, and that alone
        // enables the button.
        QVERIFY(blad->findChild<Pilknop*>(u"verstuur"_s)->isEnabled());
        afdrukken(*blad, u"portaaluitnodiging-academie"_s);
        blad->close();
    }

    // Where no site serves the portal, the sheet says under the mail that its link opens nothing yet.
    void zonderSite_data() {
        QTest::addColumn<std::optional<QString>>("reden");
        QTest::newRow("met site") << std::optional<QString>();
        QTest::newRow("zonder site") << std::optional(
            u"Deze link opent nog niets: zonder cloudaccount staat de pagina niet online."_s);
    }
    void zonderSite() {
        QFETCH(std::optional<QString>, reden);
        Portaalwinkel w;
        // Set before opening, because the label is looked up just once after the window shows.
        w.delen->geenSite = reden;
        vulVoorbeeldportaal(w.a);
        QPointer<QDialog> blad = Portaaluitnodigingblad::openVoorAcademie(w.a, std::nullopt, false, nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        auto* regel = blad->findChild<QLabel*>(u"linkregel"_s);
        // With a site the label must not exist at all; a hidden one would still be found and fail
        // here.
        QCOMPARE(regel != nullptr, reden.has_value());
        if (regel) {
            QCOMPARE(regel->text(), *reden);
            QVERIFY(regel->isVisible());
            afdrukken(*blad, u"portaaluitnodiging-zonder-site"_s);
        }
        blad->close();
    }

    void zonderAdressen() {
        Portaalwinkel w;
        w.a.zetAcademies(Voorbeeld::academies());
        // Loads the sample as it is, without the ticks that vulVoorbeeldportaal sets, so no
        // address qualifies.
        w.a.zetLeerlingen(Voorbeeld::leerlingen());
        QPointer<QDialog> blad = Portaaluitnodigingblad::openVoorAcademie(w.a, std::nullopt, true, nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        // The third argument is true here, which gives the wide sheet of 680; a sheet opened for
        // one pupil measures 560.
        QCOMPARE(blad->width(), 680);
        QVERIFY(blad->findChild<QLabel*>(u"geenAdres"_s)->isVisible());
        // These checks for hidden parts count only because the window is exposed by now; before
        // that isVisible() is false for any child.
        QVERIFY(!blad->findChild<QLabel*>(u"voetnoot"_s)->isVisible());
        QVERIFY(!blad->findChild<Pilknop*>(u"alles"_s)->isVisible());
        QVERIFY(!blad->findChild<Pilknop*>(u"verstuur"_s)->isEnabled());
        QCOMPARE(blad->findChild<QLabel*>(u"telling"_s)->text(), u"0 adressen"_s);
        afdrukken(*blad, u"portaaluitnodiging-leeg"_s);
        blad->close();
    }
};

// Widgets need a QApplication, which this macro creates. The .moc include has to follow because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(PortaaluitnodigingbladTest)
#include "PortaaluitnodigingbladTest.moc"
