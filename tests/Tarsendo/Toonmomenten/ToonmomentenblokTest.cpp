// The recitals block as a widget, offscreen, on the sample school with recitals: on a lesson sheet with
// a recital that is over hidden and shown, the menu with a section per instrument, a row opening its
// programme, and a new technical test whose programme opens a moment after the activity is saved. With
// PALVARO_AFDRUKMAP set, it leaves pictures of the block and of its menu there.
#include "../Afdruk.h"
#include "Voorbeeldconcert.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Basis/NepWekker.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Agenda/Activiteitenblad.h"
#include "Tarsendo/Lessen/Lesblad.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Toonmomenten/Programmablad.h"
#include "Tarsendo/Toonmomenten/Repetitieblad.h"
#include "Tarsendo/Toonmomenten/Toonmomentenblok.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

namespace {

QAction* actie(const QMenu* menu, const QString& tekst) {
    for (QAction* a : menu->actions())
        if (a->text() == tekst)
            return a;
    return nullptr;
}

QStringList koppen(const QMenu* menu) {
    QStringList uit;
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && !a->isEnabled())
            uit.append(a->text());
    return uit;
}

// The sample school with a recital in May, one of last week that is over, and a second instrument for
// the first pupil, who plays in both recitals with both.
struct Lesopstelling {
    Voorbeeldconcert v;
    Inschrijving hoofdvak; // Trompet in the sample
    Inschrijving gitaar;

    Lesopstelling() {
        v.o.klok.zet(dagInBrussel(2026, 10, 14));
        v.a->zetGeladen(true);
        hoofdvak = *v.a->inschrijvingMetId(v.deelnemers.first());
        gitaar = hoofdvak;
        gitaar.id = u"tweede-instrument"_s;
        gitaar.instrument = u"Gitaar"_s;
        QList<Inschrijving> inschrijvingen = v.a->inschrijvingen();
        inschrijvingen.append(gitaar);
        v.a->zetInschrijvingen(inschrijvingen);

        Activiteit herfst = v.concert;
        herfst.id = u"herfst"_s;
        herfst.titel = u"Herfstconcert"_s;
        herfst.datum = brusselOm(10, 10, 15, 0, 2026);
        herfst.einde = brusselOm(10, 10, 17, 0, 2026);
        Activiteit lente = v.concert;
        lente.inspeellokaal = u"Lokaal 12"_s;
        lente.uren = {{u"s1"_s, brusselOm(5, 8, 19, 20, 2027), brusselOm(5, 8, 19, 30, 2027), {hoofdvak.id}}};
        Activiteit repetitie;
        repetitie.id = u"rep"_s;
        repetitie.soort = Activiteit::Soort::pianorepetitie;
        repetitie.toonmomentId = lente.id;
        repetitie.datum = brusselOm(5, 1, 14, 0, 2027);
        repetitie.schooljaar = Schooljaar{2026};
        repetitie.uren = {
            {u"r1"_s, brusselOm(5, 1, 14, 0, 2027), brusselOm(5, 1, 14, 15, 2027), {hoofdvak.id}}};
        v.a->zetActiviteiten({herfst, lente, repetitie});
        QList<Toonprogramma> programmas = v.a->toonprogrammas();
        for (const QString& id : {hoofdvak.id, gitaar.id}) {
            Toonprogramma p = programmaVan(herfst.id, id);
            p.schooljaar = Schooljaar{2026};
            programmas.append(p);
        }
        v.a->zetToonprogrammas(programmas);
    }
};

} // namespace

class ToonmomentenblokTest : public QObject {
    Q_OBJECT

private slots:
    void opEenLesblad() {
        Lesopstelling s;
        QDateTime dag = dagInBrussel(2026, 10, 12, 12);
        while (!Lesdagen::heeftLesOpDatum(*s.v.a, s.hoofdvak, dag, belgischeKalender()))
            dag = dag.addDays(1);
        NepWekker wekker;
        Lesblad blad(*s.v.a, s.hoofdvak, dag, Lesdagen::lesOpDatumVoorLesblad(*s.v.a, s.hoofdvak.id, dag), {},
                     s.v.o.voorkeuren, nullptr, nullptr, wekker, s.v.o.klok, belgischeKalender());
        blad.resize(1100, 900);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        auto* blok = blad.findChild<Toonmomentenblok*>();
        QVERIFY(blok);
        auto* kaart = qobject_cast<Blokkaart*>(blok->parentWidget());
        QVERIFY(kaart);

        // The recital of last week is over: hidden, counted once per instrument.
        QCOMPARE(blok->rijen().size(), 1);
        QVERIFY(blok->verlopenknop()->isVisible());
        QCOMPARE(blok->verlopenknop()->text(), u"Toon verlopen (2)"_s);
        QAbstractButton* lente = blok->rijen().first();
        const QStringList regels = [lente] {
            QStringList uit;
            for (QLabel* l : lente->findChildren<QLabel*>())
                if (!l->text().isEmpty())
                    uit.append(l->text());
            return uit;
        }();
        QVERIFY(regels.contains(u"Inspeellokaal: Lokaal 12"_s));
        QVERIFY(regels.contains(u"Concertzaal"_s));
        QVERIFY(regels.filter(u"Speelmoment "_s).size() == 1);
        QVERIFY(regels.filter(u"Pianorepetitie zaterdag 1 mei, "_s).size() == 1);
        QTest::qWait(50);
        afdruk(*kaart, u"toonmomentenblok-lesblad"_s);

        // The rows reach 12 points into the card's margin; the tint fills them.
        QCOMPARE(lente->mapTo(kaart, QPoint(0, 0)).x(), 16 - Toonmomentenblok::rijuitloop);
        QCOMPARE(lente->width(), kaart->width() - 2 * (16 - Toonmomentenblok::rijuitloop));
        QEvent binnen(QEvent::Enter);
        QApplication::sendEvent(lente, &binnen);
        QCOMPARE(lente->grab().toImage().pixelColor(2, lente->height() / 2), Palet::tweedevlak());
        QEvent buiten(QEvent::Leave);
        QApplication::sendEvent(lente, &buiten);
        QVERIFY(lente->grab().toImage().pixelColor(2, lente->height() / 2) != Palet::tweedevlak());

        QTest::mouseClick(blok->verlopenknop(), Qt::LeftButton);
        QCOMPARE(blok->rijen().size(), 3);
        QCOMPARE(blok->verlopenknop()->text(), u"Verberg verlopen"_s);
        QCOMPARE(blok->rijen().first()->objectName(), u"rij-herfst_"_s + s.hoofdvak.id);
        QTest::qWait(50);
        afdruk(*kaart, u"toonmomentenblok-lesblad-verlopen"_s);
        // On the narrow sheet every row keeps its texts within the card.
        blad.resize(620, 900);
        QTest::qWait(50);
        for (QAbstractButton* rij : blok->rijen())
            QVERIFY(rij->mapTo(kaart, QPoint(rij->width(), 0)).x() <= kaart->width());
        afdruk(*kaart, u"toonmomentenblok-lesblad-smal"_s);

        // A section per instrument; the recital that is over is offered nowhere.
        QMenu* menu = blok->menu();
        QCOMPARE(koppen(menu), (QStringList{u"Gitaar"_s, s.hoofdvak.instrument}));
        const QList<QMenu*> submenus = menu->findChildren<QMenu*>();
        for (QMenu* sub : submenus)
            for (QAction* a : sub->actions())
                QVERIFY(!a->text().contains(u"Herfstconcert"_s));
        QAction* meedoen = actie(menu, ToonmomentenblokModel::meedoenAan);
        QVERIFY(meedoen && meedoen->menu());
        QCOMPARE(meedoen->menu()->actions().size(), 1);
        QVERIFY(meedoen->menu()->actions().first()->text().startsWith(u"Lenteconcert · "_s));
        QTest::mouseClick(blok->toevoegknop(), Qt::LeftButton);
        QTRY_VERIFY(blok->menu()->isVisible());
        afdruk(*blok->menu(), u"toonmomentenblok-menu"_s);
        blok->menu()->hide();
    }

    // A click on a row opens that programme; closing the sheet clears the request.
    void rijOpentHetProgramma() {
        Lesopstelling s;
        QWidget venster;
        auto* blok = new Toonmomentenblok(*s.v.a, s.hoofdvak.leerlingId, std::nullopt);
        auto* kolom = new QVBoxLayout(&venster);
        kolom->addWidget(new Blokkaart(blok));
        venster.resize(700, 500);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QTest::mouseClick(blok->rijen().first(), Qt::LeftButton);
        QVERIFY(blok->programmablad());
        QCOMPARE(blok->programmablad()->model().keuze(), (Programmakeuze{s.v.concert.id, s.hoofdvak.id}));
        blok->programmablad()->close();
        QTRY_VERIFY(!blok->programmablad());
        QCOMPARE(blok->model().programma(), std::nullopt);
    }

    // Joining opens the programme at once; the rehearsal submenu opens the rehearsal sheet for a new day
    // with the participant to place.
    void menukeuzesOpenenHunBlad() {
        Lesopstelling s;
        QWidget venster;
        auto* blok = new Toonmomentenblok(*s.v.a, s.hoofdvak.leerlingId, std::nullopt);
        auto* kolom = new QVBoxLayout(&venster);
        kolom->addWidget(new Blokkaart(blok));
        venster.resize(700, 500);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QAction* meedoen = actie(blok->menu(), ToonmomentenblokModel::meedoenAan);
        QVERIFY(meedoen);
        meedoen->menu()->actions().first()->trigger();
        QVERIFY(blok->programmablad());
        QCOMPARE(blok->programmablad()->model().keuze(), (Programmakeuze{s.v.concert.id, s.gitaar.id}));
        QPointer<Programmablad> programma = blok->programmablad();
        programma->close();
        QTRY_VERIFY(!programma);
        // Gitaar now takes part too: nothing left to join, for either instrument.
        QVERIFY(!actie(blok->menu(), ToonmomentenblokModel::meedoenAan));

        QList<QAction*> repetitiemenus;
        for (QAction* a : blok->menu()->actions())
            if (a->text() == ToonmomentenblokModel::pianorepetitie)
                repetitiemenus.append(a);
        QCOMPARE(repetitiemenus.size(), 2);
        QMenu* gitaar = repetitiemenus.first()->menu();
        QCOMPARE(koppen(gitaar), QStringList{u"Lenteconcert"_s});
        QAction* nogEenDag = actie(gitaar, u"Nog een dag"_s);
        QVERIFY(nogEenDag && actie(gitaar, u"zaterdag 1 mei"_s));
        nogEenDag->trigger();
        QVERIFY(blok->repetitieblad());
        QCOMPARE(*blok->model().repetitie(), (Repetitiekeuze{s.v.concert.id, std::nullopt, s.gitaar.id}));
    }

    // "Toevoegen" → "Technische proef" → saving the activity: the participant takes part at once and
    // the programme sheet opens a moment later.
    void nieuweTechnischeProef() {
        Lesopstelling s;
        QWidget venster;
        auto* blok = new Toonmomentenblok(*s.v.a, QString(), std::nullopt);
        auto* kolom = new QVBoxLayout(&venster);
        kolom->addWidget(new Blokkaart(blok));
        venster.resize(700, 500);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QCOMPARE(koppen(blok->menu()), QStringList{ToonmomentenblokModel::geenInschrijving});
        QCOMPARE(blok->leegmelding()->text(), ToonmomentenblokModel::leegtekst);
        delete blok;

        blok = new Toonmomentenblok(*s.v.a, s.v.a->inschrijvingMetId(s.v.deelnemers[1])->leerlingId,
                                    std::nullopt);
        kolom->addWidget(new Blokkaart(blok));
        QAction* proef = actie(blok->menu(), u"Technische proef"_s);
        QVERIFY(proef);
        proef->trigger();
        QPointer<Activiteitenblad> blad = blok->activiteitenblad();
        QVERIFY(blad);
        QTest::keyClicks(blad->titelveld(), u"Technische proef hoofdvak"_s);
        QTest::mouseClick(blad->bewaarknop(), Qt::LeftButton);
        QTRY_VERIFY(!blad);
        const Activiteit nieuw = s.v.a->activiteiten().last();
        QCOMPARE(nieuw.soort, Activiteit::Soort::technischeProef);
        QVERIFY(Activiteitgegevens::neemtDeel(*s.v.a, {nieuw.id, s.v.deelnemers[1]}));
        QVERIFY(!blok->programmablad());
        QTRY_VERIFY(blok->programmablad());
        QCOMPARE(blok->programmablad()->model().keuze(), (Programmakeuze{nieuw.id, s.v.deelnemers[1]}));
        QCOMPARE(blok->model().nieuw(), std::nullopt);
    }
};

QTEST_MAIN(ToonmomentenblokTest)
#include "ToonmomentenblokTest.moc"
