// The planner sheet drawn offscreen: hours dragged from the palette onto a pupil, the year switch while
// it loads, the apply question and the pupil's own picker with its way to the week timetable.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Kern/Basis/Asyncstroom.h"
#include "Tarsendo/Lesmomenten/Lesmomentkiezer.h"
#include "Tarsendo/Onderdelen/Academiefilter.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Kader.h"
#include "Tarsendo/Onderdelen/Lesmomentbadge.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/VersleepbareKolom.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Planner/Leerlingmomentrij.h"
#include "Tarsendo/Planner/Toewijzing.h"
#include "Tarsendo/Planner/Urenpaletbeeld.h"
#include "Tarsendo/Planner/Uurkaart.h"
#include "Tarsendo/Planner/Voorstelstap.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using Stap = ToewijzingModel::Stap;

namespace {

Lesmomentkeuze keuze(const QString& lesuurId, bool voorkeur = false) {
    Lesmomentkeuze k;
    k.lesuurId = lesuurId;
    k.voorkeur = voorkeur;
    return k;
}

// Tuesday has three hours back to back from 14:00 and one at 17:00; Wednesday one at 16:30. Ann has no
// choices; Bram can come on Tuesday from 14:00 (preferred) and 14:50, has his lesson on Wednesday and
// answered the request; Cas was asked and has not answered yet. Today is 15 October 2025.
struct Vaste {
    Opstelling o;
    Administratie& a;
    QStringList gebeurd; // "weekrooster" when the week timetable was asked for
    std::unique_ptr<Toewijzing> blad;

    Vaste() : a(o.maak()) {
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A1"_s)});
        a.zetLeerlingen({leerling(u"P1"_s, u"A1"_s), leerling(u"P2"_s, u"A1"_s, u"Bram"_s, u"Claes"_s),
                         leerling(u"P3"_s, u"A1"_s, u"Cas"_s, u"Dewulf"_s)});
        a.zetLesuren({lesuur(u"U1"_s, u"A1"_s, 2025, Weekdag::dinsdag, 840),
                      lesuur(u"U2"_s, u"A1"_s, 2025, Weekdag::dinsdag, 890),
                      lesuur(u"U3"_s, u"A1"_s, 2025, Weekdag::dinsdag, 940),
                      lesuur(u"U4"_s, u"A1"_s, 2025, Weekdag::dinsdag, 1020),
                      lesuur(u"U5"_s, u"A1"_s, 2025, Weekdag::woensdag, 990)});
        Inschrijving ann = inschrijving(u"e1"_s, u"P1"_s);
        Inschrijving bram = inschrijving(u"e2"_s, u"P2"_s, 2025, u"Gitaar"_s);
        bram.leerjaar = Leerjaar{2, 3};
        bram.lesmomenten = {keuze(u"U1"_s, true), keuze(u"U2"_s)};
        bram.lesuurIds = {u"U5"_s};
        Inschrijving cas = inschrijving(u"e3"_s, u"P3"_s);
        cas.leerjaar = Leerjaar{4, 1};
        cas.lesmomenten = {keuze(u"U4"_s)};
        a.zetInschrijvingen({ann, bram, cas});
        a.zetLesmomentvragen(
            {vraag(u"v2"_s, u"P2"_s, u"e2"_s, true), vraag(u"v3"_s, u"P3"_s, u"e3"_s, false)});
        a.zetGeladen(true);
    }

    static Lesmomentvraag vraag(const QString& id, const QString& leerlingId, const QString& inschrijvingId,
                                bool beantwoord) {
        Lesmomentvraag v;
        v.id = id;
        v.leerlingId = leerlingId;
        v.inschrijvingIds = {inschrijvingId};
        v.schooljaar = Schooljaar{2025};
        v.gevraagdOp = dagInBrussel(2025, 10, 1);
        v.vervaltOp = dagInBrussel(2025, 10, 30);
        if (beantwoord)
            v.antwoord = Lesmomentvraag::Antwoord{};
        return v;
    }

    Toewijzing& maak() {
        blad = std::make_unique<Toewijzing>(
            a, &o.voorkeuren, [this] { gebeurd.append(u"weekrooster"_s); }, o.klok);
        blad->show();
        if (!QTest::qWaitForWindowExposed(blad.get()))
            qFatal("het blad verschijnt niet");
        return *blad;
    }

    QList<Lesmomentkeuze> keuzesVan(const QString& id) const {
        return a.inschrijvingMetId(id).value().lesmomenten;
    }
};

QStringList teksten(const QList<Lesmomentbadge*>& badges) {
    QStringList uit;
    for (const Lesmomentbadge* badge : badges)
        uit.append(badge->tekst());
    return uit;
}

// What a badge of the palette drags, caught before the drag would leave the application.
QMimeData* gesleept(Lesmomentbadge* badge) {
    auto* greep = badge->findChild<Sleepvlak*>();
    if (!greep)
        return nullptr;
    QMimeData* gegevens = nullptr;
    greep->begin = [&](QDrag* drag) {
        gegevens = new QMimeData;
        for (const QString& formaat : drag->mimeData()->formats())
            gegevens->setData(formaat, drag->mimeData()->data(formaat));
        drag->deleteLater();
    };
    const QPoint van = badge->rect().center();
    QTest::mousePress(badge, Qt::LeftButton, {}, van);
    QMouseEvent beweging(QEvent::MouseMove, van + QPoint(12, 0), badge->mapToGlobal(van + QPoint(12, 0)),
                         Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(badge, &beweging);
    QTest::mouseRelease(badge, Qt::LeftButton, {}, van + QPoint(12, 0));
    return gegevens;
}

} // namespace

class ToewijzingTest : public QObject {
    Q_OBJECT

private slots:
    void stapEenToontPaletEnLeerlingen() {
        Vaste v;
        Toewijzing& t = v.maak();
        QCOMPARE(t.windowTitle(), u"Voorlopig lesrooster 2025–2026"_s);
        QCOMPARE(t.windowModality(), Qt::WindowModal);
        QVERIFY(t.width() >= 980 && t.height() >= 620);
        QCOMPARE(t.model().stap(), Stap::lesmomenten);
        QVERIFY(t.verderknop()->isVisible());
        QVERIFY(!t.doorvoerknop()->isVisible());
        QCOMPARE(t.vraagknop()->text(), u"Lesmomenten opvragen… (1)"_s);
        QVERIFY(t.vraagknop()->isEnabled());

        // Tuesday: the run of three hours first, then each hour; Wednesday has one.
        QCOMPARE(teksten(t.palet()->badges()),
                 (QStringList{u"14:00–16:30"_s, u"14:00"_s, u"14:50"_s, u"15:40"_s, u"17:00"_s, u"16:30"_s}));
        QCOMPARE(t.palet()->badges().first()->toolTip(), u"Het hele blok"_s);
        QCOMPARE(t.paletkolom()->breedte(), 280.0);

        // The rows in name order, each with what it says about the pupil.
        QTRY_COMPARE(t.rijen().size(), 3);
        QCOMPARE(t.rijen().at(0)->naam()->text(), u"Ann Peeters"_s);
        QCOMPARE(t.rijen().at(1)->naam()->text(), u"Bram Claes"_s);
        Leerlingmomentrij* bram = t.rij(u"e2"_s);
        QCOMPARE(bram->detail()->text(), u"2.3 · Gitaar"_s);
        QCOMPARE(bram->lesuur()->text(), u"lesuur wo 16:30"_s);
        auto* nakijken = qobject_cast<Bladknop*>(bram->status());
        QVERIFY(nakijken);
        QCOMPARE(nakijken->text(), u"Nakijken…"_s);
        QCOMPARE(teksten(bram->badges()->findChildren<Lesmomentbadge*>()),
                 (QStringList{u"di 14:00–14:50"_s, u"di 14:50–15:40"_s}));
        auto* gevraagd = qobject_cast<QLabel*>(t.rij(u"e3"_s)->status());
        QVERIFY(gevraagd);
        QCOMPARE(gevraagd->text(), u"gevraagd aan de leerling"_s);
        auto* leeg = qobject_cast<QLabel*>(t.rij(u"e1"_s)->badges());
        QVERIFY(leeg);
        QCOMPARE(leeg->text(), u"Sleep hier een lesuur naartoe"_s);
        QCoreApplication::processEvents();
        afdruk(t, u"toewijzing-stap1"_s);

        // The request button opens its sheet; closing it clears the model's state.
        t.vraagknop()->click();
        QTRY_VERIFY(t.vraagblad());
        QVERIFY(t.model().opvragen());
        t.vraagblad()->reject();
        QTRY_VERIFY(!t.model().opvragen());

        // "Nakijken…" opens the review of that answer.
        nakijken->click();
        QTRY_VERIFY(t.antwoordblad());
        QCOMPARE(t.model().nakijken()->id, u"v2"_s);
        t.antwoordblad()->reject();
        QTRY_COMPARE(t.model().nakijken(), std::nullopt);

        // A search without result says so over the empty list.
        t.zoekpil()->veld()->setText(u"xyz"_s);
        QTRY_VERIFY(t.leeg());
        QCOMPARE(t.leeg()->tekst(), u"Niemand gevonden."_s);
        QVERIFY(t.rijen().isEmpty());
    }

    // A name too long for its row ends in "…" and leaves the detail beside it free; a short one shows
    // whole.
    void langeNaamGeeftWeg() {
        Vaste v;
        Leerling lang = v.a.leerlingMetId(u"P2"_s).value();
        lang.voornaam = u"Maximiliaan"_s + QString(80, u'a');
        v.a.zetLeerlingen({v.a.leerlingMetId(u"P1"_s).value(), lang, v.a.leerlingMetId(u"P3"_s).value()});
        Toewijzing& t = v.maak();
        t.resize(1000, 640);
        QTRY_VERIFY(t.rij(u"e2"_s));
        Leerlingmomentrij* rij = t.rij(u"e2"_s);
        QTRY_VERIFY(rij->width() > 0 && rij->naam()->width() < rij->naam()->sizeHint().width());
        auto* naam = qobject_cast<Afkaplabel*>(rij->naam());
        QVERIFY(naam);
        QVERIFY(naam->width() > 100);
        QVERIFY(naam->getoond().endsWith(u'…'));
        QVERIFY(naam->getoond().startsWith(u"Maximiliaan"_s));
        QVERIFY(naam->geometry().right() < rij->detail()->geometry().left());
        QVERIFY(rij->detail()->geometry().right() <= rij->contentsRect().right());
        auto* kort = qobject_cast<Afkaplabel*>(t.rij(u"e1"_s)->naam());
        QCOMPARE(kort->getoond(), u"Ann Peeters"_s);
        afdruk(t, u"toewijzing-lange-naam"_s);
    }

    // The block is dragged under the application's private type only. A drop of that type from
    // outside the application is refused like any other; from the palette it stores the hours.
    void paletbadgeOpEenLeerling() {
        Vaste v;
        Toewijzing& t = v.maak();
        QTRY_VERIFY(t.rij(u"e1"_s));
        Leerlingmomentrij* ann = t.rij(u"e1"_s);
        std::unique_ptr<QMimeData> blok(gesleept(t.palet()->badges().first()));
        QVERIFY(blok);
        QCOMPARE(blok->formats(), QStringList{Sleepids::mimetype});
        const QStringList lading = Sleepids::decodeer(blok->data(Sleepids::mimetype));
        QCOMPARE(lading, QStringList{u"lesuren:U1,U2,U3"_s});

        QDropEvent vreemd(QPointF(20, 10), Qt::CopyAction, blok.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(ann, &vreemd);
        QVERIFY(!vreemd.isAccepted());
        QVERIFY(v.keuzesVan(u"e1"_s).isEmpty());
        QMimeData tekst;
        tekst.setText(lading.first());
        QDropEvent alsTekst(QPointF(20, 10), Qt::CopyAction, &tekst, Qt::LeftButton, {});
        QCoreApplication::sendEvent(ann, &alsTekst);
        QVERIFY(!alsTekst.isAccepted());
        QVERIFY(v.keuzesVan(u"e1"_s).isEmpty());

        // What the row's drop target is handed for a drag of this application.
        QVERIFY(ann->sleepvak()->actief());
        QVERIFY(ann->neem(lading));
        QCOMPARE(v.keuzesVan(u"e1"_s).size(), 3);
        QTRY_COMPARE(teksten(t.rij(u"e1"_s)->badges()->findChildren<Lesmomentbadge*>()),
                     QStringList{u"di 14:00–16:30"_s});

        // One hour more, dropped twice, is chosen once; texts of other drags are refused.
        std::unique_ptr<QMimeData> uur(gesleept(t.palet()->badges().at(4)));
        const QStringList vijf = Sleepids::decodeer(uur->data(Sleepids::mimetype));
        QCOMPARE(vijf, QStringList{u"lesuren:U4"_s});
        QVERIFY(t.rij(u"e1"_s)->neem(vijf + vijf));
        QVERIFY(!t.rij(u"e1"_s)->neem({u"inschrijving:e2"_s}));
        QCOMPARE(v.keuzesVan(u"e1"_s).size(), 4);

        // A click on a block badge makes the whole block preferred.
        QTRY_COMPARE(t.rij(u"e1"_s)->badges()->findChildren<Lesmomentbadge*>().size(), 2);
        Lesmomentbadge* dinsdag = t.rij(u"e1"_s)->badges()->findChildren<Lesmomentbadge*>().first();
        QVERIFY(dinsdag->klikbaar());
        QTest::mouseClick(dinsdag, Qt::LeftButton);
        QTRY_VERIFY(std::ranges::all_of(v.keuzesVan(u"e1"_s).mid(0, 3), &Lesmomentkeuze::voorkeur));
        QVERIFY(!v.keuzesVan(u"e1"_s).at(3).voorkeur);

        // "Weghalen" in a block's context menu removes exactly that block.
        QTRY_COMPARE(teksten(t.rij(u"e1"_s)->badges()->findChildren<Lesmomentbadge*>()),
                     (QStringList{u"di 14:00–16:30"_s, u"di 17:00–17:50"_s}));
        dinsdag = t.rij(u"e1"_s)->badges()->findChildren<Lesmomentbadge*>().first();
        QStringList menu;
        QTimer::singleShot(0, this, [&menu] {
            auto* keuzes = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!keuzes)
                return;
            for (QAction* actie : keuzes->actions())
                menu.append(actie->text());
            keuzes->actions().first()->trigger();
            keuzes->close();
        });
        QContextMenuEvent rechts(QContextMenuEvent::Mouse, QPoint(5, 5), dinsdag->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(dinsdag, &rechts);
        QCOMPARE(menu, QStringList{u"Weghalen"_s});
        QCOMPARE(v.keuzesVan(u"e1"_s).size(), 1);
        QCOMPARE(v.keuzesVan(u"e1"_s).first().lesuurId, u"U4"_s);
    }

    // The step bar moves between the steps; the academy filter narrows the list and the palette.
    void stappenEnAcademie() {
        Vaste v;
        v.a.zetAcademies({academie(u"A1"_s), academie(u"A2"_s, u"Dansacademie"_s)});
        QList<Leerling> leerlingen = v.a.leerlingen();
        leerlingen.append(leerling(u"Q1"_s, u"A2"_s, u"Quinten"_s, u"Q"_s));
        v.a.zetLeerlingen(leerlingen);
        v.a.wijzigInschrijvingen([](QList<Inschrijving>& l) { l.append(inschrijving(u"q1"_s, u"Q1"_s)); });
        Toewijzing& t = v.maak();
        auto* academies = t.findChild<Academiefilter*>();
        QVERIFY(academies && academies->isVisible());
        QCOMPARE(academies->academieId(), t.model().academieId());

        t.model().zetAcademieId(u"A2"_s);
        QTRY_COMPARE(t.rijen().size(), 1);
        QCOMPARE(t.rijen().first()->naam()->text(), u"Quinten Q"_s);
        QCOMPARE(academies->academieId(), std::optional<QString>(u"A2"_s));
        QTRY_VERIFY(t.palet()->overneming());
        QCOMPARE(t.kop()->ondertitel()->text(), u"1 leerling · 0 lesuren"_s);
        QVERIFY(!t.vraagknop()->isEnabled());
        QCoreApplication::processEvents();
        afdruk(t, u"toewijzing-academie"_s);

        QTest::mouseClick(t.stapknop(Stap::voorstel), Qt::LeftButton);
        QCOMPARE(t.model().stap(), Stap::voorstel);
        QTRY_VERIFY(t.voorstel()->isVisible());
        QVERIFY(t.doorvoerknop()->isVisible());
        QVERIFY(!t.doorvoerknop()->isEnabled());
        QCOMPARE(t.stapknop(Stap::voorstel)->toolTip(), u"Hier ben je nu"_s);
        QCOMPARE(t.stapknop(Stap::lesmomenten)->toolTip(), u"Ga naar: wanneer kunnen ze?"_s);
        QTest::keyClick(&t, Qt::Key_Return); // "Doorvoeren…" cannot be used without a proposal
        QVERIFY(!t.model().doorvoeren());
    }

    // The switch loads the next year with its wheel turning and cannot be pressed meanwhile.
    void jaarwisselDraaitTijdensHetLaden() {
        Vaste v;
        Toewijzing& t = v.maak();
        QCOMPARE(t.jaarknop()->text(), u"Naar volgend schooljaar"_s);
        QVERIFY(!t.wiel()->isVisible());
        auto [poort, bron] = Asyncstroom<int>::maak();
        v.o.g->poort = poort;
        t.jaarknop()->click();
        QTRY_VERIFY(t.wiel()->isVisible());
        QVERIFY(t.wiel()->draait());
        QVERIFY(!t.jaarknop()->isEnabled());
        QCOMPARE(t.windowTitle(), u"Voorlopig lesrooster 2026–2027"_s);
        QCOMPARE(t.palet()->titel()->getoond(), u"LESUREN 2026–2027"_s);
        QCoreApplication::processEvents();
        afdruk(t, u"toewijzing-jaar-laadt"_s);
        bron.sluit();
        QTRY_VERIFY(!t.wiel()->isVisible());
        QVERIFY(t.jaarknop()->isEnabled());
        QCOMPARE(t.jaarknop()->text(), u"Naar 2025–2026"_s);
        // The new year has no hours: the palette offers its timetable instead.
        QTRY_VERIFY(t.palet()->overneming());
        QVERIFY(t.palet()->badges().isEmpty());

        // Gone with its window, the sheet still takes the store back to today's year, once the
        // teardown is over.
        v.blad.reset();
        QCOMPARE(v.a.schooljaar(), Schooljaar{2026});
        QTRY_COMPARE(v.a.schooljaar(), Schooljaar{2025});
    }

    // "Doorvoeren…" asks first; "Voer door" writes the proposal and tells how many got an hour.
    void doorvoerenNaDeVraag() {
        Vaste v;
        v.a.wijzigInschrijvingen([](QList<Inschrijving>& l) {
            l[0].voorstel = Lesuurvoorstel{u"U1"_s, false};
        });
        Toewijzing& t = v.maak();
        QCOMPARE(t.model().stap(), Stap::voorstel);
        QVERIFY(t.voorstel()->isVisible());
        // The board in the sheet: Ann proposed for Tuesday 14:00, Bram in his Wednesday hour.
        QTRY_VERIFY(t.voorstel()->kaart(u"U1"_s) && t.voorstel()->kaart(u"U1"_s)->regel(u"e1"_s));
        QVERIFY(t.voorstel()->kaart(u"U5"_s)->regel(u"e2"_s));
        QCoreApplication::processEvents();
        afdruk(t, u"toewijzing-stap2"_s);
        QVERIFY(t.doorvoerknop()->isVisible() && t.doorvoerknop()->isEnabled());
        QVERIFY(!t.verderknop()->isVisible());
        t.doorvoerknop()->click();
        QTRY_VERIFY(t.doorvoervraag());
        QMessageBox* vraag = t.doorvoervraag();
        QCOMPARE(vraag->text(), u"Het voorstel doorvoeren?"_s);
        // Applied in the running year: the question says from when the new hours count.
        QCOMPARE(vraag->informativeText(),
                 u"Iedereen in het voorstel krijgt dat lesuur in het rooster. Wie niet "
                 u"geplaatst is, verliest het lesuur dat er al was. De nieuwe lesuren gelden vanaf morgen, "
                 u"donderdag 16 oktober. De lessen tot dan, en latere lessen die al ingevuld, verplaatst of "
                 u"afgelast zijn, houden hun lesuur."_s);
        QTRY_VERIFY(vraag->isVisible());
        afdruk(*vraag, u"toewijzing-doorvoeren"_s);
        QAbstractButton* voerDoor = nullptr;
        for (QAbstractButton* knop : vraag->buttons())
            if (knop->text() == u"Voer door"_s)
                voerDoor = knop;
        QVERIFY(voerDoor);
        voerDoor->click();
        QTRY_VERIFY(t.melding()->isVisible());
        QCOMPARE(t.melding()->text(), u"1 leerling kreeg een lesuur."_s);
        QCOMPARE(t.model().stap(), Stap::lesmomenten);
        QCOMPARE(v.a.inschrijvingMetId(u"e1"_s)->lesuurIds, QStringList{u"U1"_s});
        QVERIFY(!t.doorvoervraag());
    }

    // "Wijzig…" opens the picker of that one pupil; its way to the week timetable keeps the year in
    // view, closes both sheets and then asks for the timetable.
    void wijzigOpentDeKiezer() {
        Vaste v;
        v.a.zetSchooljaar(Schooljaar{2026});
        v.a.zetLesuren({lesuur(u"N1"_s, u"A1"_s, 2026, Weekdag::dinsdag, 840)});
        v.a.zetInschrijvingen({inschrijving(u"n1"_s, u"P1"_s, 2026)});
        Toewijzing& t = v.maak();
        QTRY_VERIFY(t.rij(u"n1"_s));
        t.rij(u"n1"_s)->wijzigknop()->click();
        QTRY_VERIFY(t.kiezer());
        auto* kiezer = qobject_cast<Lesmomentkiezer*>(t.kiezer());
        QVERIFY(kiezer);
        QCOMPARE(kiezer->model().inschrijvingIds(), QStringList{u"n1"_s});
        QCOMPARE(t.model().kiezerVoor(), std::optional<QString>(u"n1"_s));
        QSignalSpy dicht(&t, &QDialog::finished);
        kiezer->model().naarWeekrooster();
        QTRY_COMPARE(v.gebeurd, QStringList{u"weekrooster"_s});
        QCOMPARE(dicht.size(), 1);
        QVERIFY(!t.isVisible());
        QCOMPARE(t.model().blijfOp(), std::optional(Schooljaar{2026}));
        QCOMPARE(v.a.schooljaar(), Schooljaar{2026});
    }
};

QTEST_MAIN(ToewijzingTest)
#include "ToewijzingTest.moc"
