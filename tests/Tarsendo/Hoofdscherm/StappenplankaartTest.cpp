#include "../../Kern/Opstelling.h"

#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Hoofdscherm/Stappenplan.h"
#include "Tarsendo/Hoofdscherm/StappenplanModel.h"
#include "Tarsendo/Hoofdscherm/Stappenplankaart.h"
#include "Tarsendo/Hoofdscherm/Zijbalk.h"
#include "Tarsendo/Instellingen/Stappenplanterug.h"
#include "Tarsendo/Onderdelen/Filterpil.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Vouwvak.h"
#include "Tarsendo/Venster/Hoofdpagina.h"

#include "Afdruk.h"
#include "Stappenplanopstelling.h"

#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A sidebar with the step plan's card, its actions written down, its opening timed by `wekker`.
std::unique_ptr<Zijbalk> kaartzijbalk(Administratie& a, Voorkeuren& voorkeuren, NepWekker& wekker,
                                      QStringList& gedaan) {
    Startacties acties;
    acties.nieuweLeerling = [&gedaan] { gedaan << u"nieuweLeerling"_s; };
    acties.academies = [&gedaan] { gedaan << u"academies"_s; };
    acties.vakkenKiezen = [&gedaan](const QString& id) { gedaan << u"vakkenKiezen "_s + id; };
    Zijbalk::Koppeling koppeling;
    koppeling.startacties = acties;
    koppeling.wekker = &wekker;
    auto zijbalk = std::make_unique<Zijbalk>(a, nullptr, nullptr, voorkeuren, std::move(koppeling));
    zijbalk->resize(240, 820);
    return zijbalk;
}

// One teacher with one academy, loaded, and the sidebars that show her card.
struct Kaartschool {
    Opstelling o;
    Administratie& a = o.maak(kaartleerkracht());
    NepWekker wekker;
    QStringList gedaan;

    Kaartschool() {
        a.zetAcademies({academie(u"A1"_s, u"Academie Noord"_s)});
        a.zetGeladen(true);
    }
    std::unique_ptr<Zijbalk> zijbalk() {
        auto zijbalk = kaartzijbalk(a, o.voorkeuren, wekker, gedaan);
        zijbalk->show();
        return zijbalk;
    }
};

} // namespace

// The card "Aan de slag" in the sidebar, its popover and the way back from the account page.
class StappenplankaartTest : public QObject {
    Q_OBJECT

private slots:
    // Two windows of one teacher: what one does to the step plan shows in both, and the tip stands
    // in a sidebar only while its card does not.
    void kaartInTweeVensters() {
        Kaartschool school;
        auto& [o, a, wekker, gedaan] = school;
        auto een = school.zijbalk();
        auto twee = school.zijbalk();
        QVERIFY(QTest::qWaitForWindowExposed(twee.get()));
        for (Zijbalk* zijbalk : {een.get(), twee.get()}) {
            Stappenplankaart* kaart = zijbalk->stappenplankaart();
            QVERIFY(kaart && kaart->isVisible());
            QCOMPARE(kaart->teltekst(), u"0 van 7"_s);
            QCOMPARE(kaart->volgendetekst(), u"Volgende: voeg vakken toe aan je academies"_s);
            QCOMPARE(kaart->toolTip(), u"Toon wat je nog kunt doen om van start te gaan"_s);
            QVERIFY(!zijbalk->tip()->isVisible());
        }
        Stappenplanterug terug(a, o.voorkeuren);
        QCOMPARE(terug.status()->text(), u"Het stappenplan Aan de slag staat onderaan de zijbalk."_s);
        QVERIFY(!terug.knop()->isEnabled());

        // A pupil and her hour: two steps done, and hiding is offered.
        a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s)});
        a.zetInschrijvingen({plaatsing(u"I1"_s, u"L1"_s, {}, {u"U1"_s})});
        QCOMPARE(twee->stappenplankaart()->teltekst(), u"2 van 7"_s);
        QTest::mouseClick(een->stappenplankaart(), Qt::LeftButton);
        Stappenplan* plan = een->stappenplankaart()->plan();
        QVERIFY(plan && plan->isVisible());
        QTRY_VERIFY(plan->knop(u"Niet meer tonen"_s));
        QTest::mouseClick(plan->knop(u"Niet meer tonen"_s), Qt::LeftButton);
        QVERIFY(!plan->isVisible());
        for (Zijbalk* zijbalk : {een.get(), twee.get()}) {
            QVERIFY(!zijbalk->stappenplankaart()->isVisible());
            QVERIFY(zijbalk->tip()->isVisible());
        }
        QCOMPARE(terug.status()->text(), u"Het stappenplan Aan de slag, dat je verborg."_s);

        // Brought back from the account page: in both windows again.
        QVERIFY(terug.knop()->isEnabled());
        QTest::mouseClick(terug.knop(), Qt::LeftButton);
        for (Zijbalk* zijbalk : {een.get(), twee.get()}) {
            QVERIFY(zijbalk->stappenplankaart()->isVisible());
            QVERIFY(!zijbalk->tip()->isVisible());
        }
        QCOMPARE(terug.status()->text(), u"Het stappenplan Aan de slag staat onderaan de zijbalk."_s);
        QVERIFY(!terug.knop()->isEnabled());
        QVERIFY(gedaan.isEmpty());
    }

    // Two teachers on one computer: each card keeps its own teacher's choices, and another teacher in
    // the store gets a card of her own.
    void elkeLeerkrachtZijnKaart() {
        Kaartschool school;
        auto& [o, a, wekker, gedaan] = school;
        auto zijbalk = school.zijbalk();
        QVERIFY(QTest::qWaitForWindowExposed(zijbalk.get()));
        QPointer<Stappenplankaart> vanAn = zijbalk->stappenplankaart();
        vanAn->voorkeuren().begrijp(Startstap::vakken);
        vanAn->voorkeuren().verberg();
        QVERIFY(!vanAn->isVisible());

        Leerkracht bo;
        bo.id = u"bo"_s;
        a.zetGebruiker(bo);
        Stappenplankaart* vanBo = zijbalk->stappenplankaart();
        QVERIFY(vanBo && vanBo != vanAn.data());
        QTRY_VERIFY(!vanAn);
        QVERIFY(vanBo->isVisible());
        QCOMPARE(vanBo->teltekst(), u"0 van 7"_s);
        QCOMPARE(o.voorkeuren.tekst(u"stappenplanBegrepen.an"_s), std::optional(u"vakken"_s));
        QVERIFY(!o.voorkeuren.tekst(u"stappenplanBegrepen.bo"_s).has_value());
        QVERIFY(!zijbalk->tip()->isVisible());
    }

    // The plan opens by itself 0.6 s after the card comes on screen while nothing is done; a step's
    // button closes it and acts a quarter second later; a card gone by then opens nothing.
    void opentVanzelfEnHandeltNaHetSluiten() {
        Kaartschool school;
        auto& [o, a, wekker, gedaan] = school;
        auto zijbalk = school.zijbalk();
        QVERIFY(QTest::qWaitForWindowExposed(zijbalk.get()));
        Stappenplankaart* kaart = zijbalk->stappenplankaart();
        wekker.verzet(599ms);
        QVERIFY(!kaart->isOpen());
        wekker.verzet(1ms);
        QVERIFY(kaart->isOpen());
        QCOMPARE(o.voorkeuren.waarheid(u"stappenplanGetoond.an"_s), true);
        Stappenplan* plan = kaart->plan();
        QCOMPARE(plan->width(), Stappenplan::pijlbreedte + Stappenplan::breedte);
        // Beside the card, to its right, its arrow at the card's middle.
        QVERIFY(plan->x() >= kaart->mapToGlobal(QPoint(kaart->width(), 0)).x());
        QCOMPARE(plan->pijlpunt(), kaart->mapToGlobal(QPoint(kaart->width() + 2, kaart->height() / 2)));
        QCOMPARE(plan->model().uitgeklapt(), std::optional(Startstap::vakken));
        QVERIFY(plan->knop(u"Vakken kiezen…"_s) && plan->knop(u"Vakken kiezen…"_s)->isEnabled());
        QVERIFY(!plan->findChild<Filterpil*>());
        QVERIFY(!plan->knop(u"Niet meer tonen"_s));

        // Another row opens; its button closes the popover first and acts once the wait is over.
        QVERIFY(plan->rij(Startstap::leerlingen));
        QTest::mouseClick(plan->rij(Startstap::leerlingen), Qt::LeftButton);
        QTRY_VERIFY(plan->knop(u"Nieuwe leerling…"_s));
        QTest::mouseClick(plan->knop(u"Nieuwe leerling…"_s), Qt::LeftButton);
        QVERIFY(!kaart->isOpen());
        QVERIFY(gedaan.isEmpty());
        wekker.verzet(250ms);
        QCOMPARE(gedaan, QStringList{u"nieuweLeerling"_s});

        // On screen again with still nothing done: it opens again, with the next step open.
        zijbalk->hide();
        zijbalk->show();
        wekker.verzet(600ms);
        QVERIFY(kaart->isOpen());
        QCOMPARE(plan->model().uitgeklapt(), std::optional(Startstap::vakken));
        // "Begrepen": ticked, the next step opens, and the card counts it.
        QTRY_VERIFY(plan->knop(u"Begrepen"_s));
        QTest::mouseClick(plan->knop(u"Begrepen"_s), Qt::LeftButton);
        QTRY_COMPARE(plan->model().uitgeklapt(), std::optional(Startstap::leerlingen));
        QCOMPARE(kaart->teltekst(), u"1 van 7"_s);
        QTest::mouseClick(kaart, Qt::LeftButton);
        plan->close();
        QVERIFY(!kaart->isOpen());
        // Shown before and a step done: only a click opens it now.
        zijbalk->hide();
        zijbalk->show();
        wekker.verzet(1s);
        QVERIFY(!kaart->isOpen());

        // Two academies: the pill; a card gone before its wait ends opens nothing.
        a.zetAcademies({academie(u"A1"_s, u"Academie Noord"_s), academie(u"A2"_s, u"Muziekschool"_s)});
        QTest::mouseClick(kaart, Qt::LeftButton);
        QVERIFY(kaart->isOpen());
        QTRY_VERIFY(plan->rij(Startstap::vakken));
        QTest::mouseClick(plan->rij(Startstap::vakken), Qt::LeftButton);
        QTRY_VERIFY(plan->findChild<Filterpil*>());
        QCOMPARE(plan->findChild<Filterpil*>()->selectie().toString(), u"A1"_s);
        QTest::mouseClick(plan->knop(u"Vakken kiezen…"_s), Qt::LeftButton);
        zijbalk.reset();
        wekker.verzet(1s);
        QCOMPARE(gedaan, QStringList{u"nieuweLeerling"_s});
    }

    // A click on a row unfolds it and folds the open one away, both moving and fading, the popover
    // following; what folds away takes no clicks. A change of the store draws the plan as it stands.
    void eenKlikBeweegt() {
        Kaartschool school;
        auto& [o, a, wekker, gedaan] = school;
        auto zijbalk = school.zijbalk();
        QVERIFY(QTest::qWaitForWindowExposed(zijbalk.get()));
        Stappenplankaart* kaart = zijbalk->stappenplankaart();
        QTest::mouseClick(kaart, Qt::LeftButton);
        Stappenplan* plan = kaart->plan();
        QVERIFY(plan->knop(u"Vakken kiezen…"_s));
        QVERIFY(plan->findChildren<Vouwvak*>().isEmpty());

        QTest::mouseClick(plan->rij(Startstap::leerlingen), Qt::LeftButton);
        QTRY_VERIFY(plan->findChild<QWidget*>(u"dichtgaand"_s));
        QWidget* dicht = plan->findChild<QWidget*>(u"dichtgaand"_s);
        Vouwvak* open = nullptr;
        for (Vouwvak* vak : plan->findChildren<Vouwvak*>())
            if (!vak->isAncestorOf(dicht))
                open = vak;
        QVERIFY(open);
        QVERIFY(open->deel() < 1.0 && open->dekking() < 1.0);
        QVERIFY(dicht->isVisible());
        QVERIFY(!plan->knop(u"Vakken kiezen…"_s));
        QVERIFY(plan->knop(u"Nieuwe leerling…"_s));
        QTRY_VERIFY(!dicht->isVisible());
        QTRY_COMPARE(open->dekking(), 1.0);
        QCOMPARE(open->deel(), 1.0);
        QTRY_COMPARE(plan->height(), plan->sizeHint().height());

        a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s)});
        QTRY_VERIFY(plan->findChildren<Vouwvak*>().isEmpty());
        QCOMPARE(plan->model().uitgeklapt(), std::optional(Startstap::leerlingen));
        QVERIFY(plan->knop(u"Nieuwe leerling…"_s));
        QVERIFY(gedaan.isEmpty());
    }

    // In the application's window, for a new teacher and for the sample school: the card at the foot
    // of the sidebar and the plan that opens beside it, at the first and at the least size.
    void inHetVenster_data() {
        QTest::addColumn<bool>("voorbeeld");
        QTest::newRow("nieuw") << false;
        QTest::newRow("voorbeeld") << true;
    }
    void inHetVenster() {
        QFETCH(bool, voorbeeld);
        Vensterschool school(voorbeeld, QSize(1440, 900));
        HoofdScherm& scherm = *school.scherm;
        QVERIFY(QTest::qWaitForWindowExposed(&scherm));
        auto* kaart = scherm.findChild<Stappenplankaart*>();
        QVERIFY(kaart && kaart->isVisible());
        QCOMPARE(kaart->window(), &scherm);
        // Its own timer: the plan opens by itself a moment later.
        QTRY_VERIFY(kaart->isOpen());
        const QString naam = QString::fromLatin1(QTest::currentDataTag());
        afdrukMetPlan(scherm, kaart, u"stappenplan-"_s + naam + u"-1440x900"_s);
        kaart->sluit();
        QTRY_VERIFY(!kaart->isOpen());
        afdruk(scherm, u"stappenplankaart-"_s + naam + u"-1440x900"_s);

        scherm.resize(Hoofdpagina::minimumGrootte);
        // The rows that do not fit beside the card scroll above it; the card stays whole.
        QTRY_VERIFY(kaart->isVisible() && kaart->height() == kaart->heightForWidth(kaart->width()));
        QTest::mouseClick(kaart, Qt::LeftButton);
        QVERIFY(kaart->isOpen());
        Stappenplan* plan = kaart->plan();
        // The room of its window, as a sheet has.
        const QRect ruimte = Stappenplan::ruimte(kaart);
        QVERIFY(plan->x() >= kaart->mapToGlobal(QPoint(kaart->width(), 0)).x() ||
                plan->geometry().right() == ruimte.right());
        if (plan->height() <= ruimte.height())
            QVERIFY(ruimte.contains(plan->geometry()));
        afdrukMetPlan(scherm, kaart, u"stappenplan-"_s + naam + u"-900x560"_s);

        // Every text whole: the popover as tall as its content where that fits, not cut to a share of
        // the screen.
        if (plan->sizeHint().height() <= ruimte.height())
            QCOMPARE(plan->height(), plan->sizeHint().height());

        kaart->sluit();
    }
};

QTEST_MAIN(StappenplankaartTest)
#include "StappenplankaartTest.moc"
