// The settings list in the main window: page rows or search results, a chosen result opens its page
// and points out its card, and the pointing out scrolls, outlines and clears itself.
#include "../Hoofdschermopstelling.h"

#include "Diensten/Sessie.h"

#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Hoofdscherm/Zijbalkrij.h"
#include "Tarsendo/Instellingen/Academieinstellingen.h"
#include "Tarsendo/Instellingen/Instellingenlijst.h"
#include "Tarsendo/Instellingen/Instellingsanker.h"
#include "Tarsendo/Instellingen/Instellingsresultaten.h"
#include "Tarsendo/Instellingen/MijnAccount.h"
#include "Tarsendo/Instellingen/NaarGezochteKaart.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include "Nepsessie.h"
#include "Wachten.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Model = HoofdSchermModel;

namespace {

struct Vaste : Hoofdschermopstelling {
    Vaste() {
        maak([](Model::Stand& s) { s.geselecteerdeInstelling.reset(); });
    }

    Instellingenlijst* lijst() const { return qobject_cast<Instellingenlijst*>(scherm->lijst()); }
    QStringList rijen(bool alleenGekozen) const {
        // The rows of a rebuild show, and the old ones go, with the next events.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QStringList uit;
        for (const Zijbalkrij* rij : lijst()->findChildren<Zijbalkrij*>())
            if (rij->isVisibleTo(lijst()) && (rij->rij().gekozen || !alleenGekozen))
                uit.append(rij->objectName());
        return uit;
    }
    QStringList gekozenRijen() const { return rijen(true); }
    QStringList resultaten() const {
        QStringList uit;
        if (const auto* r = lijst()->findChild<Instellingsresultaten*>())
            for (const Instellingskaart& kaart : r->resultaten())
                uit.append(kaart.anker);
        return uit;
    }
};

// A page of cards taller than its scroll area, each card marked with its anchor.
struct Proefpagina {
    QWidget pagina;
    QScrollArea* rol = new QScrollArea(&pagina);
    QList<QWidget*> kaarten;

    Proefpagina() {
        auto* inhoud = new QWidget;
        auto* kolom = new QVBoxLayout(inhoud);
        for (const QString& anker : {u"p.een"_s, u"p.twee"_s, u"p.drie"_s}) {
            auto* kaart = new QWidget;
            kaart->setFixedHeight(400);
            new Instellingsanker(kaart, anker, 13);
            kolom->addWidget(kaart);
            kaarten.append(kaart);
        }
        rol->setWidgetResizable(true);
        rol->setWidget(inhoud);
        rol->resize(300, 300);
        pagina.resize(300, 300);
        pagina.show();
    }
    qreal doel(int i) const { return kaarten[i]->findChild<Instellingsanker*>()->doel(); }
};

} // namespace

class InstellingenlijstTest : public QObject {
    Q_OBJECT

private slots:
    void rijenOfResultaten_data() {
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<bool>("resultaten");
        QTest::newRow("leeg") << QString() << false;
        QTest::newRow("spaties en tabs") << u"  \t "_s << false;
        QTest::newRow("een woord") << u"adres"_s << true;
        QTest::newRow("één letter") << u"x"_s << true;
    }
    void rijenOfResultaten() {
        QFETCH(QString, zoek);
        QFETCH(bool, resultaten);
        Vaste v;
        QVERIFY(v.lijst());
        v.lijst()->zoekpil()->zetTekst(zoek);
        QCOMPARE(v.lijst()->findChild<Instellingsresultaten*>() != nullptr, resultaten);
        if (!resultaten) {
            // No page chosen counts as the school year; choosing that row changes nothing visible.
            QCOMPARE(v.gekozenRijen(), QStringList{u"pagina:schooljaar"_s});
            QCOMPARE(v.rijen(false),
                     (QStringList{u"pagina:schooljaar"_s, u"pagina:academies"_s, u"pagina:jaarplannen"_s,
                                  u"pagina:ouderportaal"_s, u"pagina:mijnAccount"_s}));
        }
        if (zoek == u"x"_s) {
            auto* niets = v.lijst()->findChild<QLabel*>(u"nietsGevonden"_s);
            QVERIFY(niets);
            QCOMPARE(niets->text(), Instellingsresultaten::nietsGevonden);
        }
    }

    void rijKiestDePagina() {
        Vaste v;
        v.scherm->model().wijzig([](Model::Stand& s) { s.gezochteKaart = u"schooljaar.jaren"_s; });
        v.lijst()->findChild<Zijbalkrij*>(u"pagina:academies"_s)->click();
        QCOMPARE(v.scherm->model().stand().geselecteerdeInstelling, std::optional(Instelling::academies));
        QCOMPARE(v.gekozenRijen(), QStringList{u"pagina:academies"_s});
        QVERIFY(qobject_cast<Academieinstellingen*>(v.scherm->detail()));
        // A row leaves the found card alone.
        QCOMPARE(v.scherm->model().stand().gezochteKaart, std::optional(u"schooljaar.jaren"_s));
    }

    // Choosing a result opens its page, even from another page, keeps the search and points out
    // the card with the accent outline.
    void resultaatOpentPaginaEnWijstKaartAan() {
        Vaste v;
        v.lijst()->zoekpil()->zetTekst(u"adres"_s);
        QVERIFY(v.resultaten().contains(u"academies.vestigingen"_s));
        v.lijst()->findChild<QPushButton*>(u"resultaat:academies.vestigingen"_s)->click();
        QCOMPARE(v.scherm->model().stand().geselecteerdeInstelling, std::optional(Instelling::academies));
        QCOMPARE(v.scherm->model().stand().gezochteKaart, std::optional(u"academies.vestigingen"_s));
        QVERIFY(v.resultaten().contains(u"academies.vestigingen"_s));
        QWidget* pagina = v.scherm->detail();
        QVERIFY(qobject_cast<Academieinstellingen*>(pagina));
        QWidget* kaart = Instellingsanker::zoek(pagina, u"academies.vestigingen"_s);
        QVERIFY(kaart);
        QCOMPARE(kaart->findChild<Instellingsanker*>()->doel(), 1.0);
        QCOMPARE(
            Instellingsanker::zoek(pagina, u"academies.vakken"_s)->findChild<Instellingsanker*>()->doel(),
            0.0);
        // Two seconds after the scroll the found card is cleared and the outline goes.
        QTRY_VERIFY_WITH_TIMEOUT(!v.scherm->model().stand().gezochteKaart, 30000);
        QCOMPARE(kaart->findChild<Instellingsanker*>()->doel(), 0.0);
    }

    // The account page is reached through the search too, with the window's session: the found
    // card "Code van 4 cijfers" is outlined.
    void accountkaartGevonden() {
        auto dienst = std::make_shared<NepAanmelding>();
        Sessie sessie(dienst, std::make_shared<NepBoek>());
        wacht(sessie.meldAanMetEmail(u"an@x.be"_s, u"geheim1"_s));
        Hoofdschermopstelling v;
        Schermregister schermen;
        schermen.zetKolom(
            Model::Kolomsoort::instellingenpagina, [&sessie](Model& model, const Model::Kolom& kolom) {
                return Schermregister::instellingenpagina(model, kolom, nullptr, nullptr, &sessie);
            });
        auto model =
            std::make_unique<Model>(*v.a, Model::Opties{Zijbalkkeuze::instellingen, false, true}, v.o.klok,
                                    Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s)));
        model->wijzig([](Model::Stand& s) { s.geselecteerdeInstelling.reset(); });
        v.scherm = std::make_unique<HoofdScherm>(v.a, std::move(model), std::move(schermen));
        v.scherm->resize(1200, 800);
        v.scherm->show();
        auto* lijst = qobject_cast<Instellingenlijst*>(v.scherm->lijst());
        QVERIFY(lijst);
        lijst->zoekpil()->zetTekst(u"pincode"_s);
        auto* resultaat = lijst->findChild<QPushButton*>(u"resultaat:account.code"_s);
        QVERIFY(resultaat);
        resultaat->click();
        QCOMPARE(v.scherm->model().stand().geselecteerdeInstelling, std::optional(Instelling::mijnAccount));
        auto* pagina = qobject_cast<MijnAccount*>(v.scherm->detail());
        QVERIFY(pagina);
        QWidget* kaart = Instellingsanker::zoek(pagina, u"account.code"_s);
        QVERIFY(kaart);
        QTRY_COMPARE(kaart->findChild<Instellingsanker*>()->doel(), 1.0);
        QCOMPARE(Instellingsanker::zoek(pagina, u"account.naam"_s)->findChild<Instellingsanker*>()->doel(),
                 0.0);
        QTRY_VERIFY_WITH_TIMEOUT(!v.scherm->model().stand().gezochteKaart, 30000);
        QCOMPARE(kaart->findChild<Instellingsanker*>()->doel(), 0.0);
    }

    void scrollenEnWissen() {
        Proefpagina p;
        NepWekker wekker;
        int gewist = 0;
        NaarGezochteKaart naar(
            &p.pagina, [&] { ++gewist; }, wekker);
        naar.zetGezocht(u"p.drie"_s);
        QCOMPARE(p.doel(2), 1.0);
        QCOMPARE(p.doel(0), 0.0);
        wekker.verzet(149ms);
        QCOMPARE(p.rol->verticalScrollBar()->value(), 0);
        wekker.verzet(1ms);
        // The card lands at the top.
        QTRY_COMPARE(p.rol->verticalScrollBar()->value(), p.kaarten[2]->y());

        // The same card again while it is still pointed out changes nothing.
        naar.zetGezocht(u"p.drie"_s);
        wekker.verzet(1999ms);
        QCOMPARE(gewist, 0);
        wekker.verzet(1ms);
        QCOMPARE(gewist, 1);
        naar.zetGezocht(std::nullopt);
        QCOMPARE(p.doel(2), 0.0);

        // Another card before the two seconds are over: only the last one is cleared, two seconds
        // after its own scroll.
        naar.zetGezocht(u"p.een"_s);
        wekker.verzet(1s);
        naar.zetGezocht(u"p.twee"_s);
        wekker.verzet(2100ms);
        QCOMPARE(gewist, 1);
        wekker.verzet(50ms);
        QCOMPARE(gewist, 2);

        // An anchor the page does not carry scrolls nowhere and outlines nothing.
        naar.zetGezocht(std::nullopt);
        // Once the last scroll has ended, and nothing starts another.
        QTRY_VERIFY(!naar.findChild<QPropertyAnimation*>());
        p.rol->verticalScrollBar()->setValue(0);
        naar.zetGezocht(u"elders.niets"_s);
        wekker.verzet(200ms);
        QVERIFY(!naar.findChild<QPropertyAnimation*>());
        QTest::qWait(600);
        QCOMPARE(p.rol->verticalScrollBar()->value(), 0);
        QCOMPARE(p.doel(0) + p.doel(1) + p.doel(2), 0.0);
    }
};

QTEST_MAIN(InstellingenlijstTest)
#include "InstellingenlijstTest.moc"
