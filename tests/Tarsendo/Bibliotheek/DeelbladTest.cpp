// The share sheet on screen: without a pupil (title, no picker, the mail card once a link exists,
// copying, the "Delen…" menu), and for a pupil of the sample set with a fresh link and two earlier
// ones, as a picture.
#include "Tarsendo/Bibliotheek/Deelblad.h"

#include "../Afdruk.h"
#include "Deelopstelling.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Onderdelen/Bladkop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

QAbstractButton* knop(QWidget& blad, const QString& naam) {
    return blad.findChild<QAbstractButton*>(naam);
}

} // namespace

class DeelbladTest : public QObject {
    Q_OBJECT

private slots:
    void zonderLeerling() {
        Deelopstelling d;
        QList<QUrl> geopend;
        Deelblad blad(*d.a, Deelopstelling::stuk(), std::nullopt, nullptr, d.o.klok, [&](const QUrl& adres) {
            geopend.append(adres);
            return true;
        });
        blad.show();
        QCOMPARE(blad.width(), 520);
        QCOMPARE(blad.height(), 640);
        QCOMPARE(blad.findChild<Bladkop*>()->titel()->text(), u"Delen"_s);
        QTRY_VERIFY(!blad.findChild<QWidget*>(u"mailkaart"_s)->isVisible());
        QVERIFY(!blad.findChild<QWidget*>(u"eerdere"_s)->isVisible());
        QVERIFY(!blad.findChild<QComboBox*>(u"naarkeuze"_s));

        knop(blad, u"maakLink"_s)->click();
        QTRY_VERIFY(blad.findChild<QWidget*>(u"mailkaart"_s)->isVisible());
        QVERIFY(!knop(blad, u"maakLink"_s));
        const QString adres = blad.model().adres()->toString();
        QCOMPARE(blad.findChild<QLabel*>(u"adrestekst"_s)->text(), adres);
        QVERIFY(blad.findChild<QLabel*>(u"antwoordregel"_s)->text().contains(u"juf@palvaro.test"_s));
        // Links that open a page have no warning beside them.
        QVERIFY(!blad.findChild<QLabel*>(u"linkregel"_s));

        auto* naar = blad.findChild<QLineEdit*>(u"naar"_s);
        QVERIFY(naar->isVisible());
        QVERIFY(naar->text().isEmpty());
        QTRY_VERIFY(!knop(blad, u"verstuur"_s)->isEnabled());
        QTest::keyClicks(naar, u"iemand@x.be"_s);
        QTRY_VERIFY(knop(blad, u"verstuur"_s)->isEnabled());
        knop(blad, u"verstuur"_s)->click();
        QTRY_COMPARE(knop(blad, u"verstuur"_s)->text(), u"Verstuurd"_s);
        QCOMPARE(d.dienst->opdrachten.size(), 1);
        QCOMPARE(d.dienst->opdrachten.first().voornaam, std::nullopt);

        knop(blad, u"kopieer"_s)->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), adres);
        QTRY_COMPARE(knop(blad, u"kopieer"_s)->text(), u"Gekopieerd"_s);

        // No system share menu here: the browser, the mail program and the clipboard.
        std::unique_ptr<QMenu> menu(blad.maakDeelmenu());
        QStringList teksten;
        for (QAction* actie : menu->actions())
            teksten.append(actie->text());
        QCOMPARE(teksten,
                 (QStringList{u"Openen in de browser"_s, u"Mailen met je mailprogramma"_s, u"Kopieer"_s}));
        menu->actions().at(0)->trigger();
        menu->actions().at(1)->trigger();
        QCOMPARE(geopend.size(), 2);
        QCOMPARE(geopend.at(0), QUrl(adres));
        QCOMPARE(geopend.at(1).scheme(), u"mailto"_s);
        QCOMPARE(QUrlQuery(geopend.at(1)).queryItemValue(u"body"_s, QUrl::FullyDecoded), adres);

        knop(blad, u"intrekken"_s)->click();
        QTRY_VERIFY(knop(blad, u"maakLink"_s));
        QTRY_VERIFY(blad.findChild<QWidget*>(u"eerdere"_s)->isVisible());
        QVERIFY(!blad.findChild<QWidget*>(u"mailkaart"_s)->isVisible());
        QTest::qWait(50);
        afdruk(blad, u"deelblad-zonder-leerling"_s);
    }

    // Closing the sheet while a mail runs: the mail still leaves, nothing of the sheet is touched.
    void dichtTijdensMail() {
        Deelopstelling d;
        d.dienst->opgehouden = true;
        d.dienst->poort.start();
        auto* blad = new Deelblad(*d.a, Deelopstelling::stuk(),
                                  Deelopstelling::ann({mail(u"C1"_s, u"a@x.be"_s)}), nullptr, d.o.klok);
        blad->show();
        knop(*blad, u"maakLink"_s)->click();
        QTRY_VERIFY(knop(*blad, u"verstuur"_s) && knop(*blad, u"verstuur"_s)->isEnabled());
        knop(*blad, u"verstuur"_s)->click();
        delete blad;
        QCOMPARE(d.dienst->opdrachten.size(), 1);
        d.dienst->poort.finish();
        QTRY_COMPARE(d.dienst->beantwoord, 1);
    }

    void metLeerlingEnEerdereLinks() {
        Deelopstelling d;
        const QList<Leerling> leerlingen = Voorbeeld::leerlingen();
        QVERIFY(!leerlingen.isEmpty());
        Leerling leerling = leerlingen.first();
        d.a->zetAcademies(Voorbeeld::academies());
        const QDateTime nu = d.o.klok.nu();
        d.bewaarplaats->links.insert(
            u"E1"_s,
            link(u"E1"_s, pad, nu.addDays(-3), leerling.voornaam.toLower() + u"@"_s + Voorbeeld::maildomein));
        Deellink oud = link(u"E2"_s, pad, nu.addDays(-12));
        d.bewaarplaats->links.insert(u"E2"_s, oud);
        Deelblad blad(*d.a, Deelopstelling::stuk(), leerling, nullptr, d.o.klok);
        blad.show();
        QTRY_VERIFY(blad.findChild<QWidget*>(u"eerdere"_s)->isVisible());
        knop(blad, u"maakLink"_s)->click();
        QTRY_VERIFY(blad.findChild<QWidget*>(u"mailkaart"_s)->isVisible());
        QVERIFY(knop(blad, u"intrekken-E1"_s));
        QVERIFY(!knop(blad, u"intrekken-E2"_s));
        if (blad.model().toontKeuze())
            QVERIFY(blad.findChild<QComboBox*>(u"naarkeuze"_s)->isVisible());
        QTRY_COMPARE(blad.findChild<QLineEdit*>(u"naar"_s)->text(), blad.model().naar());
        QTest::qWait(50);
        afdruk(blad, u"deelblad-leerling"_s);
    }

    // Where no web site serves the pages, the link card says so under the address.
    void linkZonderSite() {
        Deelopstelling d;
        const QString reden =
            u"Deze link opent nog niets: zonder cloudaccount staat de pagina niet online."_s;
        d.dienst->geenSite = reden;
        Deelblad blad(*d.a, Deelopstelling::stuk(), Deelopstelling::ann(), nullptr, d.o.klok);
        blad.show();
        knop(blad, u"maakLink"_s)->click();
        // The card is built anew on each change: the shown line is the one that counts.
        const auto getoond = [&blad]() -> QLabel* {
            for (QLabel* l : blad.findChildren<QLabel*>(u"linkregel"_s))
                if (l->isVisible())
                    return l;
            return nullptr;
        };
        QTRY_VERIFY(getoond());
        QLabel* regel = getoond();
        QCOMPARE(regel->text(), reden);
        // It stands above the buttons that send or copy the link.
        QVERIFY(regel->mapTo(&blad, QPoint()).y() < knop(blad, u"kopieer"_s)->mapTo(&blad, QPoint()).y());
        QTest::qWait(50);
        afdruk(blad, u"deelblad-zonder-site"_s);
    }
};

QTEST_MAIN(DeelbladTest)
#include "DeelbladTest.moc"
