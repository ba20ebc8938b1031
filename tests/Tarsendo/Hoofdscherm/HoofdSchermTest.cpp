// The main window drawn offscreen: its layouts, which column widgets it keeps, its failure notice,
// its sheets, and that nothing touches a window that was closed.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"
#include "../Rustmeter.h"

#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Hoofdscherm/Kortemeldingspil.h"
#include "Tarsendo/Hoofdscherm/Lesmomentpil.h"
#include "Tarsendo/Hoofdscherm/Zijbalk.h"
#include "Tarsendo/Hulp/Hulpknop.h"
#include "Tarsendo/Leerlingen/Leerlingenlijst.h"
#include "Tarsendo/Leerlingen/Leerlingentabel.h"
#include "Tarsendo/Lesmomenten/Lesmomentkiezer.h"
#include "Tarsendo/Lessen/Afwezigheidsblad.h"
#include "Tarsendo/Lessen/Daglijst.h"
#include "Tarsendo/Lessen/Dagverplaatsblad.h"
#include "Tarsendo/Lessen/Lesblad.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Lessen/Leswijzigingknop.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Glasknop.h"
#include "Tarsendo/Onderdelen/Glasmenu.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Meldinglaag.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Ouderportaal/Berichten.h"
#include "Tarsendo/Planner/Toewijzing.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Model = HoofdSchermModel;
using Z = Zijbalkkeuze;

namespace {

// A replaced control is hidden until it goes.
bool weg(const QWidget* w) {
    return w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// The titles of the buttons and menus in one toolbar item, in order.
QStringList titels(const HoofdScherm& s, const QString& item) {
    QStringList uit;
    for (auto* knop : s.findChild<QWidget*>(item)->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (!weg(knop))
            uit << knop->text();
    return uit;
}

// The question of a message box shows all of its text: on one line, or wrapped over several.
bool heleVraag(QMessageBox* vraag) {
    auto* label = vraag->findChild<QLabel*>(u"qt_msgbox_label"_s);
    if (!label || !label->isVisible())
        return false;
    if (label->wordWrap())
        return label->height() >= label->heightForWidth(label->width());
    return label->width() >= label->fontMetrics().horizontalAdvance(label->text());
}

QDateTime om(int jaar, int maand, int dag, int uur, int minuut = 0) {
    return QDateTime(QDate(jaar, maand, dag), QTime(uur, minuut), QTimeZone("Europe/Brussels"));
}

// Ann has her lesson on Wednesdays at 14:00; today is Wednesday 15 October 2025.
struct Vaste {
    Opstelling o;
    std::shared_ptr<Administratie> a;
    std::unique_ptr<HoofdScherm> scherm;

    Vaste() {
        o.klok.zet(om(2025, 10, 15, 12));
        a = std::make_shared<Administratie>(std::make_shared<Nepbewaarplaats>(o.g), std::nullopt, o.bestanden,
                                            &o.doelen, o.klok, o.voorkeuren);
        a->zetSchooljaar(Schooljaar{2025});
        a->zetAcademies({academie(u"A1"_s)});
        a->zetLeerlingen({leerling(u"L1"_s, u"A1"_s)});
        Lesuur u = lesuur(u"U1"_s, u"A1"_s, 2025, Weekdag::woensdag, 840);
        a->zetLesuren({u});
        Inschrijving i = inschrijving(u"I1"_s, u"L1"_s);
        i.lesuurIds = {u"U1"_s};
        a->zetInschrijvingen({i});
        a->zetGeladen(true);
    }

    // Bram has his lesson in the same hour; both had one last week.
    void tweedeLeerling() {
        a->zetLeerlingen({leerling(u"L1"_s, u"A1"_s), leerling(u"L2"_s, u"A1"_s, u"Bram"_s, u"Claes"_s)});
        Inschrijving i1 = inschrijving(u"I1"_s, u"L1"_s);
        i1.lesuurIds = {u"U1"_s};
        Inschrijving i2 = inschrijving(u"I2"_s, u"L2"_s);
        i2.lesuurIds = {u"U1"_s};
        a->zetInschrijvingen({i1, i2});
        Les l1 = les(u"LES1"_s, u"I1"_s);
        l1.datum = om(2025, 10, 8, 14);
        Les l2 = les(u"LES2"_s, u"I2"_s);
        l2.datum = om(2025, 10, 8, 14);
        a->zetLessen({l1, l2});
    }

    // The window as the application makes it, with every real screen, on the fixture's clock.
    HoofdScherm& maakEcht(Z keuze) {
        Klok::vervangSysteem(&o.klok);
        scherm = std::make_unique<HoofdScherm>(a, nullptr, nullptr, o.voorkeuren, nullptr,
                                               HoofdScherm::Opties{keuze, false, true});
        scherm->resize(1300, 800);
        scherm->show();
        return *scherm;
    }
    ~Vaste() {
        scherm.reset();
        Klok::vervangSysteem(nullptr);
    }

    HoofdScherm& maak(std::optional<Z> keuze = Z::vandaag, bool alleenInhoud = false,
                      Schermregister schermen = Schermregister()) {
        auto model = std::make_unique<Model>(*a, Model::Opties{keuze, alleenInhoud, !alleenInhoud}, o.klok,
                                             Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s)));
        scherm = std::make_unique<HoofdScherm>(a, std::move(model), std::move(schermen), nullptr, nullptr,
                                               &o.voorkeuren);
        scherm->resize(1100, 700);
        scherm->show();
        return *scherm;
    }
};

} // namespace

class HoofdSchermTest : public QObject {
    Q_OBJECT

private slots:
    void eersteStartEnKolommen();
    void alleenInhoudZonderZijbalk();
    void kolomBlijftTotDeSleutelVerandert();
    void lijstbreedtePerSoortLijst();
    void foutmeldingHoortBijHaarScherm();
    void bladOpentEnSluitViaHetModel();
    void vraagNaarLesmomentenOpentDeKiezer();
    void voorlopigLesroosterAlsBlad();
    void plannerGaatMetZijnVenster();
    void eenGeslotenVensterWordtNietMeerAangeraakt();
    void werkbalkInTweeGroepen();
    void leswijzigingUitDeWerkbalk_data();
    void leswijzigingUitDeWerkbalk();
    void lesmomentpilOverDeVoetVanDeLesmomenten();
    void zijbalkKrijgtDeStartacties();
    void hulpknopVervaagtPerGebied();
    void actiefWordenHerstartGevallenWachters();
    void eenLesbladVerlatenKeertNietTerug_data();
    void eenLesbladVerlatenKeertNietTerug();
    void titelBlijftHeelNaastDeMelding_data();
    void titelBlijftHeelNaastDeMelding();
    void knoppenWijkenVoorDeTitel_data();
    void knoppenWijkenVoorDeTitel();
};

void HoofdSchermTest::eersteStartEnKolommen() {
    Vaste v;
    v.a->zetAcademies({});
    HoofdScherm& s = v.maak();
    QVERIFY(s.eersteStart());
    QVERIFY(!s.lijst() && !s.detail() && !s.breed());
    QCOMPARE(s.findChild<QLabel*>(u"titel"_s)->text(), u"Vandaag"_s);

    // The first academy brings the split view without any action of the window.
    v.a->zetAcademies({academie(u"A1"_s)});
    QVERIFY(!s.eersteStart());
    QVERIFY(s.zijbalk() && s.lijst() && s.detail());
    QCOMPARE(s.lijst()->objectName(), u"daglijst"_s);
    // The day list reads and sets the window's day and selected lesson.
    auto* dag = qobject_cast<Daglijst*>(s.lijst());
    QVERIFY(dag);
    QCOMPARE(dag->datum(), s.model().stand().datum);
    dag->zetSelectie(u"I1"_s);
    QCOMPARE(s.model().stand().geselecteerdeInschrijving, u"I1"_s);

    s.zetKeuze(Z::berichten);
    QVERIFY(s.breed() && !s.lijst() && !s.detail());
    QVERIFY(qobject_cast<Berichten*>(s.breed()));
    s.zetKeuze(Z::jaarplannen);
    QCOMPARE(s.breed()->objectName(), u"Jaarplannenscherm"_s);
    s.zetKeuze(Z::lesmomenten);
    QVERIFY(s.lijst() && s.detail() && !s.breed());
}

void HoofdSchermTest::alleenInhoudZonderZijbalk() {
    Vaste v;
    HoofdScherm& s = v.maak(Z::vandaag, true);
    QVERIFY(!s.zijbalk());
    QVERIFY(s.lijst() && s.detail());
    s.model().zetKolomzichtbaarheid(Model::Kolommen::alle);
    QVERIFY(s.zijbalk());
}

void HoofdSchermTest::kolomBlijftTotDeSleutelVerandert() {
    Vaste v;
    Schermregister schermen;
    schermen.zetKolom(Model::Kolomsoort::lesblad, [](Model&, const Model::Kolom&) { return new QLineEdit; });
    HoofdScherm& s = v.maak(Z::vandaag, false, std::move(schermen));
    s.model().wijzig([](Model::Stand& st) { st.geselecteerdeInschrijving = u"I1"_s; });
    QPointer<QLineEdit> blad = qobject_cast<QLineEdit*>(s.detail());
    QVERIFY(blad);
    QTest::keyClicks(blad, u"Mooi gespeeld"_s);

    // Unrelated changes leave the sheet and what is typed in it.
    v.a->zetLeerlingen(v.a->leerlingen() + QList<Leerling>{leerling(u"L2"_s, u"A1"_s, u"Bert"_s)});
    s.model().wijzig([](Model::Stand& st) { st.tabelselectie = 3; });
    QCOMPARE(s.detail(), blad.data());
    QCOMPARE(blad->text(), u"Mooi gespeeld"_s);

    // The lesson of another day is another sheet.
    s.model().naarDag(om(2025, 10, 22, 10));
    QVERIFY(s.detail() != blad.data());
    QTRY_VERIFY(!blad);
    QCOMPARE(qobject_cast<QLineEdit*>(s.detail())->text(), QString());
}

void HoofdSchermTest::lijstbreedtePerSoortLijst() {
    Vaste v;
    v.o.voorkeuren.zet(u"kolombreedte.leerlingen"_s, 300.0);
    v.o.voorkeuren.zet(u"kolombreedte.weekrooster"_s, 240.0);
    HoofdScherm& s = v.maak(Z::gearchiveerdeLeerlingen);
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QTRY_COMPARE(s.findChild<QWidget*>(u"lijstkolom"_s)->width(), 300);
    // The week timetable lists the pupils too, but keeps a width of its own.
    s.zetKeuze(Z::weekrooster);
    QTRY_COMPARE(s.findChild<QWidget*>(u"lijstkolom"_s)->width(), 240);
}

void HoofdSchermTest::foutmeldingHoortBijHaarScherm() {
    Vaste v;
    HoofdScherm& s = v.maak();
    const QString fout = u"Van dit bestand kon geen foto gemaakt worden."_s;
    QVERIFY(!s.foutlaag()->isVisible());
    v.a->zetLaadfout(u"<b>Zuid</b> kon niet bewaard worden"_s);
    QVERIFY(s.foutlaag()->isVisible());
    QCOMPARE(s.foutlaag()->textFormat(), Qt::PlainText);

    // Read, it is clicked away, and the same failure raised again shows again.
    QTest::mouseClick(s.foutlaag(), Qt::LeftButton);
    QVERIFY(!s.foutlaag()->isVisible());
    QVERIFY(!v.a->laadfout());
    v.a->zetLaadfout(fout);
    QVERIFY(s.foutlaag()->isVisible());
    QCOMPARE(s.foutlaag()->text(), fout);

    // What the screen itself changes keeps it; another screen does not inherit it.
    s.model().wijzig([](HoofdSchermModel::Stand& st) { st.tabelBewerken = true; });
    QVERIFY(s.foutlaag()->isVisible());
    s.zetKeuze(Z::alleLeerlingen);
    QVERIFY(!s.foutlaag()->isVisible());
    QVERIFY(!v.a->laadfout());
    v.a->zetLaadfout(fout);
    s.model().wijzig([](HoofdSchermModel::Stand& st) { st.geselecteerdeLeerlingen = {u"een-andere"_s}; });
    QVERIFY(!s.foutlaag()->isVisible());
}

void HoofdSchermTest::bladOpentEnSluitViaHetModel() {
    Vaste v;
    HoofdScherm& s = v.maak();
    s.vensteracties().nieuweLosseLes();
    QVERIFY(s.blad());
    QVERIFY(s.blad()->isVisible());
    QCOMPARE(s.blad()->windowModality(), Qt::WindowModal);
    s.blad()->reject();
    QVERIFY(!s.model().stand().nieuweLosseLes);
    QVERIFY(!s.blad());

    // The new-academy sheet makes the academy and opens its settings.
    s.vensteracties().nieuweAcademie();
    auto* naam = s.blad()->findChild<QLineEdit*>(u"naam"_s);
    QVERIFY(naam);
    naam->setText(u"Muziekschool"_s);
    auto knoppen = s.blad()->findChildren<QAbstractButton*>();
    for (QAbstractButton* knop : knoppen)
        if (knop->text() == u"Maak aan"_s)
            knop->click();
    QTRY_COMPARE(s.keuze(), std::optional<Z>(Z::instellingen));
    QCOMPARE(v.a->academies().last().naam, u"Muziekschool"_s);
    QVERIFY(!s.model().stand().nieuweAcademie);

    // Return in the name field adds it too.
    s.vensteracties().nieuweAcademie();
    naam = s.blad()->findChild<QLineEdit*>(u"naam"_s);
    QVERIFY(naam);
    naam->setText(u"Dansacademie"_s);
    QTest::keyClick(naam, Qt::Key_Return);
    QTRY_COMPARE(v.a->academies().last().naam, u"Dansacademie"_s);
}

void HoofdSchermTest::vraagNaarLesmomentenOpentDeKiezer() {
    Vaste v;
    HoofdScherm& s = v.maak();
    s.model().wijzig([](Model::Stand& st) { st.vraagLesmomenten = u"I1"_s; });
    auto* vraag = qobject_cast<QMessageBox*>(s.blad());
    QVERIFY(vraag);
    QCOMPARE(vraag->text(), u"Wil je de mogelijke lesmomenten van Ann ingeven?"_s);
    QVERIFY(vraag->icon() == QMessageBox::NoIcon);
    QTRY_VERIFY(heleVraag(vraag));
    afdruk(*vraag, u"lesmomentvraag"_s);
    QAbstractButton* geefIn = nullptr;
    for (QAbstractButton* knop : vraag->buttons())
        if (knop->text() == u"Geef in"_s)
            geefIn = knop;
    QVERIFY(geefIn);
    geefIn->click();
    QCOMPARE(s.model().stand().lesmomentenVoor, std::optional<QString>(u"I1"_s));
    QCOMPARE(s.model().stand().vraagLesmomenten, std::nullopt);
    QVERIFY(s.blad() && s.blad() != vraag);
    auto* kiezer = qobject_cast<Lesmomentkiezer*>(s.blad());
    QVERIFY(kiezer);
    QCOMPARE(kiezer->model().inschrijvingIds(), QStringList{u"I1"_s});
    QCOMPARE(kiezer->windowTitle(), u"Wanneer kan Ann?"_s);

    // "Later" asks nothing more.
    s.blad()->reject();
    s.model().wijzig([](Model::Stand& st) { st.vraagLesmomenten = u"I1"_s; });
    for (QAbstractButton* knop : qobject_cast<QMessageBox*>(s.blad())->buttons())
        if (knop->text() == u"Later"_s)
            knop->click();
    QVERIFY(!s.blad());
    QCOMPARE(s.model().stand().lesmomentenVoor, std::nullopt);

    // A long first name wraps the question instead of cutting it off.
    Leerling lang = v.a->leerlingen().first();
    lang.voornaam = u"Emma-Louise Maria Josephina Theodora"_s;
    v.a->zetLeerlingen({lang});
    s.model().wijzig([](Model::Stand& st) { st.vraagLesmomenten = u"I1"_s; });
    auto* langeVraag = qobject_cast<QMessageBox*>(s.blad());
    QVERIFY(langeVraag);
    QVERIFY(langeVraag->text().contains(lang.voornaam));
    QTRY_VERIFY(heleVraag(langeVraag));
    afdruk(*langeVraag, u"lesmomentvraag-lang"_s);
}

void HoofdSchermTest::voorlopigLesroosterAlsBlad() {
    Vaste v;
    HoofdScherm& s = v.maak(Z::lesmomenten);
    s.model().wijzig([](Model::Stand& st) { st.voorlopigLesrooster = true; });
    auto* blad = qobject_cast<Toewijzing*>(s.blad());
    QVERIFY(blad);
    QVERIFY(blad->isVisible());
    QCOMPARE(blad->windowModality(), Qt::WindowModal);
    QCOMPARE(blad->windowTitle(), u"Voorlopig lesrooster 2025–2026"_s);
    blad->reject();
    QVERIFY(!s.model().stand().voorlopigLesrooster);
    QVERIFY(!s.blad());

    // The way to the week timetable closes the sheet first, then the window shows the timetable.
    s.model().wijzig([](Model::Stand& st) { st.voorlopigLesrooster = true; });
    blad = qobject_cast<Toewijzing*>(s.blad());
    QVERIFY(blad);
    blad->model().naarWeekrooster();
    QVERIFY(!s.model().stand().voorlopigLesrooster);
    QVERIFY(!s.blad());
    QCOMPARE(s.keuze(), std::optional<Z>(Z::weekrooster));
    QCOMPARE(v.a->schooljaar(), Schooljaar{2025});
}

// The window around the screen goes while the planner is open on next year: the screen, half torn
// down with it, hears nothing of the way back; the store that outlives them goes back to today's year.
void HoofdSchermTest::plannerGaatMetZijnVenster() {
    Vaste v;
    auto venster = std::make_unique<QWidget>();
    auto* lagen = new QVBoxLayout(venster.get());
    auto model = std::make_unique<Model>(*v.a, Model::Opties{Z::lesmomenten, false, true}, v.o.klok,
                                         Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s)));
    auto* s = new HoofdScherm(v.a, std::move(model), Schermregister(), nullptr, nullptr, &v.o.voorkeuren,
                              venster.get());
    lagen->addWidget(s);
    venster->resize(1100, 700);
    venster->show();
    s->model().wijzig([](Model::Stand& st) { st.voorlopigLesrooster = true; });
    auto* blad = qobject_cast<Toewijzing*>(s->blad());
    QVERIFY(blad);
    QVERIFY(QTest::qWaitForWindowExposed(blad));
    blad->jaarknop()->click();
    QTRY_COMPARE(blad->jaarknop()->text(), u"Naar 2025–2026"_s);
    QCOMPARE(v.a->schooljaar(), Schooljaar{2026});

    venster.reset();
    QTRY_COMPARE(v.a->schooljaar(), Schooljaar{2025});
}

void HoofdSchermTest::eenGeslotenVensterWordtNietMeerAangeraakt() {
    Vaste v;
    v.o.klok.zet(om(2026, 3, 18, 14, 10));
    v.a->zetSchooljaar(Schooljaar{2023});
    auto [poort, bron] = Asyncstroom<int>::maak();
    v.o.g->poort = poort;
    HoofdScherm& s = v.maak(Z::alleLeerlingen);
    s.zetKeuze(Z::vandaag); // starts switching the store to today's school year
    v.scherm.reset();
    bron.sluit();
    QTest::qWait(50);
    QCOMPARE(v.a->schooljaar(), Schooljaar{2025});
}

// The action toolbar at the trailing end holds the first item, a fixed space and the second
// item; the notice toolbar sits in the centre of the bar.
void HoofdSchermTest::werkbalkInTweeGroepen() {
    Vaste v;
    HoofdScherm& s = v.maak(Z::alleLessen);
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QCOMPARE(titels(s, u"eersteWerkbalkitem"_s), QStringList{u"Eenmalige les"_s});
    QCOMPARE(titels(s, u"tweedeWerkbalkitem"_s), (QStringList{u"Samenvatting…"_s, u"Exporteren…"_s}));
    auto* eerste = s.findChild<QWidget*>(u"eersteWerkbalkitem"_s);
    auto* vast = s.findChild<QWidget*>(u"vasteruimte"_s);
    auto* tweede = s.findChild<QWidget*>(u"tweedeWerkbalkitem"_s);
    QTRY_VERIFY(eerste->geometry().right() < vast->geometry().left() + 1);
    QVERIFY(vast->geometry().right() < tweede->geometry().left());
    auto* eenmalig = eerste->findChild<Glasknop*>();
    QVERIFY(eenmalig && eenmalig->isEnabled());
    QCOMPARE(eenmalig->toolTip(), u"Een eenmalige les of een les die je naar een andere dag verzet"_s);
    eenmalig->click();
    QVERIFY(s.model().stand().nieuweLosseLes);
    s.blad()->reject();

    // The day view has no second item; it takes no room.
    s.zetKeuze(Z::vandaag);
    QVERIFY(tweede->isHidden());
    QVERIFY(!eerste->isHidden());

    // Two academies make the academy buttons menus, one entry per academy; the first item stays a
    // button.
    v.a->zetAcademies({academie(u"A1"_s, u"Kunstacademie"_s), academie(u"A2"_s, u"Muziekschool"_s)});
    s.model().toonInstelling(Instelling::academies);
    QCOMPARE(titels(s, u"eersteWerkbalkitem"_s), QStringList{u"Academie toevoegen"_s});
    QList<Glasmenu*> menus = tweede->findChildren<Glasmenu*>();
    menus.removeIf(weg);
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus.first()->text(), u"Vestiging toevoegen"_s);
    QCOMPARE(menus.first()->menu()->actions().size(), 2);
    QCOMPARE(menus.first()->menu()->actions().last()->text(), u"Muziekschool"_s);

    // The next-school-year offer of the lesson moments is centred in the bar, which keeps its height.
    auto* balk = s.findChild<QWidget*>(u"werkbalk"_s);
    QVERIFY(titels(s, u"melding"_s).isEmpty());
    const int hoogte = balk->height();
    s.zetKeuze(Z::weekrooster);
    auto* meldingbalk = s.findChild<QWidget*>(u"meldingbalk"_s);
    QCOMPARE(titels(s, u"melding"_s), QStringList{u"Naar volgend schooljaar"_s});
    QTest::qWait(20);
    QCOMPARE(balk->height(), hoogte);
    QTRY_VERIFY(meldingbalk->width() > 0);
    const int midden = meldingbalk->mapTo(balk, meldingbalk->rect().center()).x();
    QVERIFY2(qAbs(midden - balk->width() / 2) <= 12, qPrintable(QString::number(midden)));
}

void HoofdSchermTest::leswijzigingUitDeWerkbalk_data() {
    QTest::addColumn<Z>("keuze");
    QTest::addColumn<QDateTime>("dag");
    QTest::newRow("vandaag: de getoonde dag") << Z::vandaag << om(2025, 10, 13, 0);
    QTest::newRow("lessen: nu") << Z::leswijzigingen << om(2025, 10, 15, 12);
}

// The toolbar's lesson-change menu asks for an absence on the day shown, or now on the lesson
// changes; the absence sheet opens for that day, and closing it ends the request.
void HoofdSchermTest::leswijzigingUitDeWerkbalk() {
    QFETCH(Z, keuze);
    QFETCH(QDateTime, dag);
    Vaste v;
    HoofdScherm& s = v.maak(keuze);
    if (keuze == Z::vandaag)
        s.model().wijzig([](Model::Stand& st) { st.datum = om(2025, 10, 13, 0); });
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    Leswijzigingknop* knop = nullptr;
    QTRY_VERIFY((knop = s.findChild<Leswijzigingknop*>()) && !weg(knop));
    QCOMPARE(knop->text(), u"Leswijziging toevoegen"_s);
    QStringList keuzes;
    for (const QAction* a : knop->menu()->actions())
        keuzes.append(a->text());
    QCOMPARE(keuzes, (QStringList{u"Afwezigheid toevoegen…"_s, u"Lesverplaatsing toevoegen…"_s}));
    knop->click();
    QTRY_VERIFY(knop->isOpen());
    knop->menu()->actions().first()->trigger();
    QTRY_VERIFY(qobject_cast<Afwezigheidsblad*>(s.blad()));
    auto* blad = qobject_cast<Afwezigheidsblad*>(s.blad());
    QVERIFY(!knop->isOpen());
    QCOMPARE(blad->model().van(), belgischeKalender().dag(dag));
    QCOMPARE(s.model().stand().leswijziging, std::optional(Leswijzigingverzoek::afwezig(dag).id()));

    // The day's move replaces it; closing ends the request.
    knop->menu()->actions().last()->trigger();
    QTRY_VERIFY(s.blad() && s.blad() != blad);
    QCOMPARE(s.blad()->windowTitle(), u"Lessen verplaatsen"_s);
    auto* verplaats = qobject_cast<Dagverplaatsblad*>(s.blad());
    QVERIFY(verplaats);
    QCOMPARE(verplaats->model().van(), belgischeKalender().dag(dag));
    s.blad()->reject();
    QCOMPARE(s.model().stand().leswijziging, std::nullopt);
    QVERIFY(!s.blad());

    // Other destinations have no such button.
    s.zetKeuze(Z::alleLeerlingen);
    QTRY_VERIFY(!s.findChild<Leswijzigingknop*>() || weg(s.findChild<Leswijzigingknop*>()));
}

// The pill lies over the foot of the detail column on both lesson-moment views only, and switches
// between them.
void HoofdSchermTest::lesmomentpilOverDeVoetVanDeLesmomenten() {
    Vaste v;
    HoofdScherm& s = v.maak(Z::lesmomenten);
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    auto* pil = s.findChild<Lesmomentpil*>();
    QVERIFY(pil && pil->isVisible());
    QVERIFY(pil->lijstweergave()->isChecked() && !pil->weekweergave()->isChecked());
    auto* kolom = s.findChild<QWidget*>(u"detailkolom"_s);
    QCOMPARE(pil->parentWidget(), kolom);
    QTRY_COMPARE(pil->geometry().bottom() + 1, kolom->height() - 5);
    QVERIFY(qAbs(pil->geometry().center().x() - kolom->width() / 2) <= 1);

    pil->weekweergave()->click();
    QCOMPARE(s.keuze(), std::optional<Z>(Z::weekrooster));
    QVERIFY(pil->isVisible() && pil->weekweergave()->isChecked() && !pil->lijstweergave()->isChecked());
    s.zetKeuze(Z::alleLeerlingen);
    QVERIFY(!pil->isVisible());
    s.zetKeuze(Z::berichten);
    QVERIFY(!pil->isVisible());
}

// The application's sidebar is given the window's getting-started actions.
void HoofdSchermTest::zijbalkKrijgtDeStartacties() {
    Opstelling o;
    auto a = std::make_shared<Administratie>(std::make_shared<Nepbewaarplaats>(o.g), std::nullopt,
                                             o.bestanden, &o.doelen, o.klok, o.voorkeuren);
    a->zetAcademies({academie(u"A1"_s)});
    a->zetGeladen(true);
    HoofdScherm scherm(a, nullptr, nullptr, o.voorkeuren, nullptr, HoofdScherm::Opties{});
    auto* zijbalk = scherm.findChild<Zijbalk*>();
    QVERIFY(zijbalk && zijbalk->startacties());
    zijbalk->startacties()->academies();
    QCOMPARE(scherm.keuze(), std::optional<Z>(Z::instellingen));
    QCOMPARE(scherm.model().stand().geselecteerdeInstelling, std::optional(Instelling::academies));
    zijbalk->startacties()->nieuweLeerling();
    QVERIFY(scherm.model().stand().nieuweLeerlingBlad);
}

// The round help button sits 20 points in from the detail's bottom-right corner over the library, fades
// out in the week timetable, taking no clicks meanwhile, and fades back in; a click asks for help.
void HoofdSchermTest::hulpknopVervaagtPerGebied() {
    Vaste v;
    HoofdScherm& s = v.maak(Z::bibliotheek);
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    auto* knop = s.findChild<Hulpknop*>(u"hulpknop"_s);
    QVERIFY(knop && knop->isVisible() && knop->getoond());
    const QRect vak = s.centralWidget()->rect();
    QCOMPARE(vak.width() - knop->geometry().right() - 1, 20);
    QCOMPARE(vak.height() - knop->geometry().bottom() - 1, 20);
    QSignalSpy gevraagd(&s, &HoofdScherm::hulpGevraagd);
    QTest::mouseClick(knop, Qt::LeftButton);
    QCOMPARE(gevraagd.size(), 1);
    QVERIFY(!s.model().stand().hulp);

    s.zetKeuze(Z::weekrooster);
    QVERIFY(!knop->getoond());
    QVERIFY(knop->overgang() && knop->testAttribute(Qt::WA_TransparentForMouseEvents));
    QTRY_VERIFY(!knop->isVisible());
    QCOMPARE(knop->dekking(), 0.0);
    s.zetKeuze(Z::bibliotheek);
    QVERIFY(knop->isVisible() && knop->getoond() && knop->overgang());
    QVERIFY(!knop->testAttribute(Qt::WA_TransparentForMouseEvents));
    QTRY_COMPARE(knop->dekking(), 1.0);
    QTest::mouseClick(knop, Qt::LeftButton);
    QCOMPARE(gevraagd.size(), 2);
}

// The repository's streams end at once, so after loading every watcher has stopped; only becoming
// active starts them again, not going to the background.
void HoofdSchermTest::actiefWordenHerstartGevallenWachters() {
    Opstelling o;
    o.g->academies = {academie(u"A"_s)};
    auto administratie = std::make_shared<Administratie>(std::make_shared<Nepbewaarplaats>(o.g), std::nullopt,
                                                         o.bestanden, &o.doelen, o.klok, o.voorkeuren);
    HoofdScherm::Opties opties;
    opties.alleenInhoud = true;
    HoofdScherm scherm(administratie, nullptr, nullptr, o.voorkeuren, nullptr, opties);
    scherm.show(); // the store loads when its first window comes on screen
    QTRY_VERIFY(administratie->geladen());
    QTRY_VERIFY(!administratie->bibliothecaris());
    QSignalSpy bibliothecaris(administratie.get(), &Administratie::bibliothecarisGewijzigd);
    QSignalSpy lessen(administratie.get(), &Administratie::lessenwachterGewijzigd);

    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    QCOMPARE(bibliothecaris.count(), 0);
    QCOMPARE(lessen.count(), 0);

    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    QVERIFY(bibliothecaris.count() > 0);
    QVERIFY(lessen.count() > 0);
}

// Leaving a lesson sheet: the sheet on its way out and the screen after it never hand the window's
// toolbar to and fro, and the old sheet's late deletion reaches no part of the window.
void HoofdSchermTest::eenLesbladVerlatenKeertNietTerug_data() {
    QTest::addColumn<QString>("naar");
    QTest::newRow("een andere leerling in de daglijst") << u"andere leerling"_s;
    QTest::newRow("Leerlingen › Tabelweergave") << u"tabelweergave"_s;
    QTest::newRow("Ctrl+4") << u"alle leerlingen"_s;
    QTest::newRow("een tweede les uit Alle lessen") << u"tweede les"_s;
}

void HoofdSchermTest::eenLesbladVerlatenKeertNietTerug() {
    QFETCH(QString, naar);
    Vaste v;
    v.tweedeLeerling();
    const bool uitAlleLessen = naar == u"tweede les"_s;
    HoofdScherm& s = v.maakEcht(uitAlleLessen ? Z::alleLessen : Z::vandaag);
    QTest::qWait(20);
    if (uitAlleLessen)
        s.model().toonLes(u"LES1"_s);
    else
        s.model().wijzig([](Model::Stand& st) { st.geselecteerdeInschrijving = u"I1"_s; });
    auto* eerste = qobject_cast<Lesblad*>(s.detail());
    QVERIFY(eerste);
    QCOMPARE(titels(s, u"tweedeWerkbalkitem"_s).contains(Lesblad::bibliotheekknop), true);

    QSignalSpy meldingen(&s.model(), &Model::gewijzigd);
    if (naar == u"andere leerling"_s)
        s.model().wijzig([](Model::Stand& st) { st.geselecteerdeInschrijving = u"I2"_s; });
    else if (naar == u"tabelweergave"_s)
        s.zetKeuze(Z::leerlingentabel);
    else if (naar == u"alle leerlingen"_s)
        s.zetKeuze(Z::alleLeerlingen);
    else
        s.model().toonLes(u"LES2"_s);
    // A few notices, never a stream of them.
    QVERIFY2(meldingen.size() <= 4, qPrintable(QString::number(meldingen.size())));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(20);
    QCOMPARE(meldingen.size() <= 6, true);

    if (naar == u"andere leerling"_s || uitAlleLessen) {
        auto* tweede = qobject_cast<Lesblad*>(s.detail());
        QVERIFY(tweede);
        QCOMPARE(tweede->staat().les().inschrijvingId, u"I2"_s);
        // The toolbar shows the library button of the sheet in view, once.
        QCOMPARE(titels(s, u"tweedeWerkbalkitem"_s).count(Lesblad::bibliotheekknop), 1);
    } else if (naar == u"tabelweergave"_s) {
        QVERIFY(qobject_cast<Leerlingentabel*>(s.breed()));
        QVERIFY(!titels(s, u"tweedeWerkbalkitem"_s).contains(Lesblad::bibliotheekknop));
    } else {
        QVERIFY(qobject_cast<Leerlingenlijst*>(s.lijst()));
        QVERIFY(!titels(s, u"tweedeWerkbalkitem"_s).contains(Lesblad::bibliotheekknop));
    }
    // Back on the first sheet, and away again: still one sheet, still quiet.
    s.zetKeuze(uitAlleLessen ? Z::alleLessen : Z::vandaag);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(20);
}

// The page title and its school year read whole beside a notice in the title bar, and the window keeps
// its width: the action buttons give way to their symbols first.
void HoofdSchermTest::titelBlijftHeelNaastDeMelding_data() {
    QTest::addColumn<int>("breedte");
    QTest::addColumn<QString>("melding");
    const QString gewoon = u"Mail over Emma staat in het postvak: versturen kan pas met een cloudaccount."_s;
    const QString lang = u"Mail over Maximiliaan Vandenbroucke staat in het postvak: versturen kan pas met "
                         u"een cloudaccount."_s;
    QTest::newRow("gewoon venster") << 1280 << lang;
    QTest::newRow("kleinste venster") << 900 << gewoon;
}

void HoofdSchermTest::titelBlijftHeelNaastDeMelding() {
    QFETCH(int, breedte);
    QFETCH(QString, melding);
    Vaste v;
    HoofdScherm& s = v.maakEcht(Z::vandaag);
    s.resize(breedte, 820);
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    v.a->toonKorteMelding(melding, true);
    auto* balk = s.findChild<QWidget*>(u"werkbalk"_s);
    QTRY_VERIFY(balk->findChild<Kortemeldingspil*>());
    auto* titel = qobject_cast<Afkaplabel*>(balk->findChild<QLabel*>(u"titel"_s));
    auto* ondertitel = qobject_cast<Afkaplabel*>(balk->findChild<QLabel*>(u"ondertitel"_s));
    QVERIFY(titel && ondertitel);
    QTRY_COMPARE(titel->text(), u"Vandaag"_s);
    QLabel* zin = balk->findChild<Kortemeldingspil*>()->findChild<QLabel*>(u"tekst"_s);
    QCOMPARE(zin->text(), melding);
    // The bar settles over a few layout passes once the notice shows: then all of it reads whole.
    const auto heel = [&] {
        return titel->getoond() == titel->text() && ondertitel->getoond() == ondertitel->text() &&
               balk->rect().contains(QRect(zin->mapTo(balk, QPoint(0, 0)), zin->size()));
    };
    QTRY_VERIFY(heel());
    afdruk(s, u"titel-met-melding-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
    QCOMPARE(s.width(), breedte);
    // And stays so.
    QTest::qWait(100);
    QVERIFY(heel());
}

// At every width beside a notice, the action buttons show only their symbols before the page title is
// cut: the layout takes room from the title first, so the bar must count what the title needs.
void HoofdSchermTest::knoppenWijkenVoorDeTitel_data() {
    QTest::addColumn<QString>("melding");
    QTest::newRow("kort")
        << u"Mail over Emma staat in het postvak: versturen kan pas met een cloudaccount."_s;
    QTest::newRow("lang")
        << u"Mail over Maximiliaan Vandenbroucke staat in het postvak: versturen kan pas met "
           u"een cloudaccount."_s;
}

void HoofdSchermTest::knoppenWijkenVoorDeTitel() {
    QFETCH(QString, melding);
    Vaste v;
    HoofdScherm& s = v.maakEcht(Z::vandaag);
    s.resize(1440, 820);
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    v.a->toonKorteMelding(melding, true);
    auto* balk = s.findChild<QWidget*>(u"werkbalk"_s);
    QTRY_VERIFY(balk->findChild<Kortemeldingspil*>());
    auto* titel = qobject_cast<Afkaplabel*>(balk->findChild<QLabel*>(u"titel"_s));
    QTRY_COMPARE(titel->text(), u"Vandaag"_s);
    QVERIFY(!balk->findChild<QWidget*>(u"actiebalk"_s)->findChildren<Getekendeknop*>().isEmpty());
    Rustmeter rust(s);
    for (int breedte = 1440; breedte >= s.minimumWidth(); breedte -= 6) {
        s.resize(breedte, 820);
        QVERIFY(rust.wacht().isEmpty());
        // The bar's items are made anew as they change.
        const QList<Getekendeknop*> knoppen =
            balk->findChild<QWidget*>(u"actiebalk"_s)->findChildren<Getekendeknop*>();
        const bool kort = std::all_of(knoppen.cbegin(), knoppen.cend(),
                                      [](const Getekendeknop* k) { return !k->isVisible() || k->kort(); });
        QVERIFY2(titel->getoond() == titel->text() || kort,
                 qPrintable(u"%1 px: %2"_s.arg(s.width()).arg(titel->getoond())));
    }
}

QTEST_MAIN(HoofdSchermTest)
#include "HoofdSchermTest.moc"
