// The preview sheet offscreen with a stand-in for the browser engine: the page once the address
// came, the embedded default's sentence in its place, a hint button that closes the sheet first, the
// navigation rule of the web view, and the picker with a search. With PALVARO_AFDRUKMAP set it saves
// pictures of the sheet with both hints and the failure, and of the picker.
#include "../../Kern/Opstelling.h"

#include "../Afdruk.h"
#include "Gebeurtenissen.h"

#include "Diensten/Ouderportaalvoorbeeld.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Zoekkeuzelijst.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Ouderportaal/Ouderportaalblad.h"
#include "Tarsendo/Ouderportaal/Ouderportaalkiezer.h"
#include "Tarsendo/Ouderportaal/Webweergave.h"
#include "Tarsendo/Venster/Platform.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A store with two pupils, neither with an address ticked for the portal; scores not shared.
struct Portaalwinkel {
    Opstelling o;
    Administratie& a = o.maak();
    Portaalwinkel() {
        Leerling ann = leerling(u"L1"_s, u"A1"_s, u"Ann"_s, u"Peeters"_s);
        ann.contact = {contactgegeven(u"C1"_s, Contactgegeven::Soort::email, u"mama@thuis.be"_s, false)};
        a.zetLeerlingen({ann, leerling(u"L2"_s, u"A1"_s, u"Bo"_s, u"Janssens"_s),
                         leerling(u"L3"_s, u"A1"_s, u"Bram"_s, u"Aerts"_s)});
    }
};

OuderportaalbladModel::Vraag vasteVraag(const QUrl& adres) {
    return [adres](QString) -> QCoro::Task<QUrl> { co_return adres; };
}

} // namespace

class OuderportaalbladTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Webweergave::zetMaker([](const QUrl& adres, const QUrl&, QWidget* ouder) -> QWidget* {
            auto* standin = new QLabel(adres.toString(), ouder);
            standin->setObjectName(u"webweergave"_s);
            return standin;
        });
    }
    void cleanupTestCase() { Webweergave::zetMaker({}); }

    void paginaNaHetAdres() {
        Portaalwinkel w;
        Ouderportaalblad blad(w.a, u"L1"_s, vasteVraag(QUrl(u"https://palvaro.test/ouders#voorbeeld=x"_s)),
                              {});
        blad.show();
        verwerkGebeurtenissen();
        auto* pagina = qobject_cast<QLabel*>(blad.hoofdvlak());
        QVERIFY(pagina && pagina->objectName() == u"pagina"_s);
        QCOMPARE(pagina->text(), u"https://palvaro.test/ouders#voorbeeld=x"_s);
        // Both hints, the inactive portal first; a ticked address takes the first one away.
        QWidget* inactief = blad.findChild<QWidget*>(u"inactief"_s);
        QWidget* partituren = blad.findChild<QWidget*>(u"partituren"_s);
        QVERIFY(inactief && partituren);
        QVERIFY(inactief->mapTo(&blad, QPoint()).y() < partituren->mapTo(&blad, QPoint()).y());
        Leerling ann = *w.a.leerlingMetId(u"L1"_s);
        ann.contact.first().portaal = true;
        w.a.bewaarLeerling(ann);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!blad.findChild<QWidget*>(u"inactief"_s));
        QCOMPARE(blad.hoofdvlak(), pagina); // the page is not loaded again
    }

    // On this computer alone there is no portal: the sentence of the embedded default.
    void ingebouwd() {
        Portaalwinkel w;
        Serverfunctie ingebouwd;
        ingebouwd.zonderWolk = true;
        QString gevraagd;
        OuderportaalbladModel::Acties acties;
        acties.naarLeerling = [&](const QString& id) { gevraagd = id; };
        Ouderportaalblad blad(
            w.a, u"L1"_s,
            [ingebouwd](QString id) { return Ouderportaalvoorbeeld::adres(std::move(id), ingebouwd); },
            acties);
        blad.resize(blad.size());
        blad.show();
        verwerkGebeurtenissen();
        auto* leeg = qobject_cast<Placeholder*>(blad.hoofdvlak());
        QVERIFY(leeg);
        QVERIFY(leeg->tekst().contains(u"cloudaccount"_s));
        QTest::qWait(50);
        afdruk(blad, u"ouderportaalblad-ingebouwd"_s);
        blad.findChild<QAbstractButton*>(u"inactiefKnop"_s)->click();
        QVERIFY(!blad.isVisible());
        QCOMPARE(gevraagd, u"L1"_s);
    }

    // Over a window: its size once from the room the window leaves, at the usual and the least size.
    void overEenVenster_data() {
        QTest::addColumn<QSize>("venstermaat");
        QTest::newRow("1440x900") << QSize(1440, 900);
        QTest::newRow("900x560") << QSize(900, 560);
    }

    void overEenVenster() {
        QFETCH(QSize, venstermaat);
        Portaalwinkel w;
        Serverfunctie ingebouwd;
        ingebouwd.zonderWolk = true;
        QWidget venster;
        venster.resize(venstermaat);
        venster.show();
        venster.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        const QSize verwacht = OuderportaalbladModel::maat(Platform::beschikbareBladbreedte(),
                                                           Platform::beschikbareBladhoogte());
        Ouderportaalblad blad(
            w.a, u"L1"_s,
            [ingebouwd](QString id) { return Ouderportaalvoorbeeld::adres(std::move(id), ingebouwd); }, {},
            &venster);
        blad.show();
        verwerkGebeurtenissen();
        QCOMPARE(blad.size(), verwacht);
        QVERIFY(qobject_cast<Placeholder*>(blad.hoofdvlak()));
        QVERIFY(blad.findChild<QWidget*>(u"sluit"_s)->isVisible());
        venster.resize(venstermaat / 2);
        verwerkGebeurtenissen();
        QCOMPARE(blad.size(), verwacht); // kept while it stays open
        QTest::qWait(50);
        afdruk(blad, u"ouderportaalblad-"_s + QString::fromLatin1(QTest::currentDataTag()));
    }

    void oorsprong_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<bool>("blijft");
        QTest::newRow("zelfde site") << u"https://palvaro.test/ouders/les?x=1"_s << true;
        QTest::newRow("hoofdletters") << u"https://PALVARO.test/ouders"_s << true;
        QTest::newRow("andere host") << u"https://kwaad.test/ouders"_s << false;
        QTest::newRow("subdomein") << u"https://x.palvaro.test/"_s << false;
        QTest::newRow("ander schema") << u"http://palvaro.test/ouders"_s << false;
        QTest::newRow("andere poort") << u"https://palvaro.test:8443/ouders"_s << false;
        QTest::newRow("bestand") << u"file:///etc/passwd"_s << false;
    }

    void oorsprong() {
        QFETCH(QString, adres);
        QTEST(Webweergave::zelfdeOorsprong(QUrl(adres), QUrl(u"https://palvaro.test"_s)), "blijft");
    }

    void kiezerMetZoektekst() {
        Portaalwinkel w;
        QWidget venster;
        venster.resize(400, 300);
        QStringList gekozen;
        auto* kiezer = new Ouderportaalkiezer(
            w.a, std::nullopt, u"Toon ouderportaal…"_s, u"eye"_s,
            [&](const QString& id) { gekozen.append(id); }, &venster);
        kiezer->move(20, 20);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        kiezer->click();
        Zoekkeuzelijst* lijst = kiezer->lijst();
        QVERIFY(lijst && lijst->isVisible());
        QCOMPARE(lijst->width(), 280);
        lijst->zoekpil()->zetTekst(u" br "_s);
        QCOMPARE(lijst->namen(), QStringList{u"Bram Aerts"_s});
        QTest::qWait(50);
        afdruk(*lijst, u"ouderportaalkiezer-zoek"_s);
        lijst->zoekpil()->zetTekst(u"zzz"_s);
        verwerkGebeurtenissen();
        QVERIFY(lijst->findChild<QLabel*>(u"niemand"_s));
        lijst->zoekpil()->zetTekst(QString());
        verwerkGebeurtenissen();
        QPointer<Zoekkeuzelijst> open(lijst);
        QListView* rol = lijst->lijst();
        QTest::mouseClick(rol->viewport(), Qt::LeftButton, {},
                          rol->visualRect(lijst->indexVan(u"L2"_s)).center());
        QCOMPARE(gekozen, QStringList{u"L2"_s});
        QTRY_VERIFY(!open);
        // Opened again: an empty search and every pupil.
        kiezer->click();
        QVERIFY(kiezer->lijst()->zoekpil()->tekst().isEmpty());
        QCOMPARE(kiezer->lijst()->namen().size(), 3);
        kiezer->lijst()->close();
    }
};

QTEST_MAIN(OuderportaalbladTest)
#include "OuderportaalbladTest.moc"
