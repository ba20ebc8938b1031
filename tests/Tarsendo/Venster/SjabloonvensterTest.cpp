// The template window offscreen: it shows the sheet of a sample template, closes itself when the
// template is deleted, and every template window closes when the teacher signs out.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Jaarplannen/Jaarplangegevens.h"
#include "Tarsendo/Jaarplannen/Doelenkolom.h"
#include "Tarsendo/Jaarplannen/Itembewerker.h"
#include "Tarsendo/Jaarplannen/Itembewerking.h"
#include "Tarsendo/Jaarplannen/Itemkolom.h"
#include "Tarsendo/Jaarplannen/Itemlijst.h"
#include "Tarsendo/Jaarplannen/Jaarplanbijlagen.h"
#include "Tarsendo/Jaarplannen/Sjabloonblad.h"
#include "Tarsendo/Jaarplannen/Werkenlijst.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Venster/Sjabloonvenster.h"
#include "Tarsendo/Venster/SjabloonvensterModel.h"
#include "Tarsendo/Venster/Werkplek.h"

#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The first sample template as an own one, with goal links on its first item, two works (one gone
// from the library) and an attachment, in the store the main windows use.
struct Voorbeeldvenster : Opstelling {
    Geheugenvoorkeuren voorkeuren;
    Werkplek werkplek{voorkeuren};
    std::shared_ptr<Administratie> a;
    QString id;

    Voorbeeldvenster() {
        doelen.zetStand(bouwDoelenstand(Doelenbron::gedeeld().officieleDoelen(), {}));
        a = maakOp(std::make_shared<Nepbewaarplaats>(g));
        a->zetWerken({record<Werk>([](Werk& w) {
            w.id = u"w1"_s;
            w.titel = u"Sonatine in G"_s;
            w.componist = u"Clementi"_s;
            w.categorie = u"Klassiek"_s;
        })});
        Jaarplansjabloon s = Jaarplansjabloon::voorbeelden().first();
        s.id = u"S"_s;
        const QList<Onderwijsdoel> goals = Jaarplangegevens::onderwijsdoelen(*a, s.leerjaar, s.richting);
        s.punten.first().doelen = {goals.at(0).id, goals.at(1).id};
        s.werken = {u"w1"_s, u"w9"_s};
        s.werkdoelen = {{u"w1"_s, {goals.at(2).id}}};
        s.bijlagen = {Les::Bijlage{u"b1"_s, u"Toonladders.pdf"_s, u"application/pdf"_s,
                                   dagInBrussel(2026, 10, 1), std::nullopt}};
        s.bijlagedoelen = {{u"b1"_s, {goals.at(0).id}}};
        id = s.id;
        a->bewaarJaarplansjabloon(s);
        werkplek.schermVerschenen(a);
        werkplek.sjablonen.insert(id, a);
    }
};

void sjabloonfoto(QWidget& w, const QString& naam) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // Only for the picture: the tab pill has slid to its place.
    if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
        QTest::qWait(400);
    afdruk(w, naam);
}

} // namespace

class SjabloonvensterTest : public QObject {
    Q_OBJECT

private slots:
    // The three tabs with content, at the default and at the least window size.
    void toontHetSjabloon_data() {
        QTest::addColumn<QSize>("maat");
        QTest::newRow("1240x860") << QSize(1240, 860);
        QTest::newRow("klein") << QSize(960, 560);
    }
    void toontHetSjabloon() {
        QFETCH(QSize, maat);
        Voorbeeldvenster o;
        Sjabloonvenster v(o.werkplek, o.id);
        v.setAttribute(Qt::WA_DeleteOnClose, false);
        v.resize(maat);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QCOMPARE(v.windowTitle(), u"Sjabloon \u00B7 "_s + Jaarplansjabloon::voorbeelden().first().naam);
        QCOMPARE(v.minimumSize(), QSize(960, 560));
        Sjabloonblad* blad = v.blad();
        QVERIFY(blad);
        QCOMPARE(blad->titel()->text(),
                 u"Sjabloon \u201C"_s + Jaarplansjabloon::voorbeelden().first().naam + u"\u201D"_s);
        QCOMPARE(blad->rekenbladknop()->toolTip(), SjabloonbladModel::rekenbladhulp);
        const QString naam = u"sjabloonvenster-"_s + QString::fromLatin1(QTest::currentDataTag());

        // The first item open, so the goals column ticks its goals.
        blad->model().bewerking().bewerk(blad->model().sjabloon()->punten.first().id);
        sjabloonfoto(v, naam + u"-items"_s);

        blad->model().zetTab(Jaarplantab::repertoire);
        blad->model().zetGekozenWerk(u"w1"_s);
        QCOMPARE(blad->tabinhoud()->currentIndex(), int(Jaarplantab::repertoire));
        QCOMPARE(blad->werkenlijst()->rijen().size(), 2);
        sjabloonfoto(v, naam + u"-werken"_s);

        blad->model().zetTab(Jaarplantab::bijlagen);
        QCOMPARE(blad->model().gekozenWerk(), std::nullopt);
        blad->model().zetGekozenBijlage(u"b1"_s);
        sjabloonfoto(v, naam + u"-bijlagen"_s);
        QCOMPARE(blad->model().doelwit()->titel, u"Toonladders.pdf"_s);
        // Every button in view at this size.
        for (QWidget* knop :
             {static_cast<QWidget*>(blad->rekenbladknop()), static_cast<QWidget*>(blad->pdfknop())})
            QVERIFY(v.rect().contains(QRect(knop->mapTo(&v, QPoint(0, 0)), knop->size())));
    }

    void verwijderdSjabloonSluitHetVenster() {
        Voorbeeldvenster o;
        QPointer<Sjabloonvenster> v = new Sjabloonvenster(o.werkplek, o.id);
        v->show();
        o.a->wijzigJaarplansjabloon(o.id, [](Jaarplansjabloon& s) { s.naam = u"Hernoemd"_s; });
        QCOMPARE(v->windowTitle(), u"Sjabloon \u00B7 Hernoemd"_s);
        o.a->verwijderJaarplansjabloon(o.id);
        QTRY_VERIFY(!v);
        // Its store is no longer kept for it.
        QVERIFY(!o.werkplek.sjablonen.contains(o.id));
    }

    // The last main window of the teacher going (as at signing out) closes every template window;
    // a window that is invalid from the start has no sheet.
    void afmeldenSluitAlleSjabloonvensters() {
        Voorbeeldvenster o;
        Jaarplansjabloon tweede;
        tweede.id = u"T"_s;
        tweede.naam = u"Tweede"_s;
        o.a->bewaarJaarplansjabloon(tweede);
        o.werkplek.sjablonen.insert(u"T"_s, o.a);
        QPointer<Sjabloonvenster> een = new Sjabloonvenster(o.werkplek, o.id);
        QPointer<Sjabloonvenster> twee = new Sjabloonvenster(o.werkplek, u"T"_s);
        een->show();
        twee->show();
        QVERIFY(een->blad() && twee->blad());
        std::weak_ptr<Administratie> store = o.a;
        o.a.reset();
        o.werkplek.schermVerdwenen(store.lock().get());
        QTRY_VERIFY(!een && !twee);
        QVERIFY(store.expired());

        Sjabloonvenster zonder(o.werkplek, u"S"_s);
        QVERIFY(!zonder.blad());
        QCOMPARE(zonder.windowTitle(), u"Sjabloon"_s);
    }
};

QTEST_MAIN(SjabloonvensterTest)
#include "SjabloonvensterTest.moc"
