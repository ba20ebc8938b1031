// The real main screen at the sizes a teacher meets, maximised on a 1440 × 900 screen and at the
// window's least size: what floats over the columns covers no bar, and nothing is cut at their edges.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Tarsendo/Agenda/Activiteiten.h"
#include "Tarsendo/Agenda/ActiviteitenModel.h"
#include "Tarsendo/Agenda/Activiteitenmaand.h"
#include "Tarsendo/Bibliotheek/Bibliotheek.h"
#include "Tarsendo/Bibliotheek/Bibliotheekmodel.h"
#include "Tarsendo/Bibliotheek/Selectiebalkbalk.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Hulp/Hulpknop.h"
#include "Tarsendo/Lessen/Lesblad.h"
#include "Tarsendo/Onderdelen/VersleepbareKolom.h"
#include "Tarsendo/Venster/Hoofdpagina.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QScrollArea>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using Z = Zijbalkkeuze;
using Voorbereiding = std::function<void(HoofdScherm&)>;

namespace {

QDateTime om(int jaar, int maand, int dag, int uur) {
    return QDateTime(QDate(jaar, maand, dag), QTime(uur, 0), QTimeZone("Europe/Brussels"));
}

// The content of a main window maximised on a 1440 × 900 screen: the window less its menu bar.
QSize gemaximaliseerd() {
    QMenuBar balk;
    return {1440, 900 - balk.sizeHint().height()};
}

// A widget's place in the window.
QRect vak(const QWidget* w, const QWidget* venster) {
    return {w->mapTo(venster, QPoint()), w->size()};
}

// Whether the widget scrolls with the content of a scroll area inside the window, so that the
// teacher can move it from under what lies over it.
bool scrolt(const QWidget* w, const QWidget* venster) {
    for (const QWidget* d = w->parentWidget(); d && d != venster; d = d->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(d))
            return true;
    return false;
}

// Ann has her lesson on Wednesdays at 14:00 and the library holds two works, one of them a favourite.
struct Vaste {
    Opstelling o;
    std::shared_ptr<Administratie> a;
    std::unique_ptr<HoofdScherm> scherm;

    explicit Vaste(const QDateTime& nu = om(2025, 10, 15, 12)) {
        o.klok.zet(nu);
        a = std::make_shared<Administratie>(std::make_shared<Nepbewaarplaats>(o.g), std::nullopt, o.bestanden,
                                            &o.doelen, o.klok, o.voorkeuren);
        a->zetSchooljaar(Schooljaar{2025});
        a->zetAcademies({academie(u"A1"_s)});
        a->zetLeerlingen({leerling(u"L1"_s, u"A1"_s)});
        a->zetLesuren({lesuur(u"U1"_s, u"A1"_s, 2025, Weekdag::woensdag, 840)});
        Inschrijving i = inschrijving(u"I1"_s, u"L1"_s);
        i.lesuurIds = {u"U1"_s};
        a->zetInschrijvingen({i});
        Werk sonatine;
        sonatine.id = u"W1"_s;
        sonatine.titel = u"Sonatine in G"_s;
        sonatine.componist = u"Clementi"_s;
        sonatine.favoriet = true;
        Werk air;
        air.id = u"W2"_s;
        air.titel = u"Air op de G-snaar"_s;
        air.componist = u"Bach"_s;
        a->zetWerken({sonatine, air});
        a->zetGeladen(true);
    }
    ~Vaste() {
        scherm.reset();
        Klok::vervangSysteem(nullptr);
    }

    // The window as the application makes it, with every real screen.
    HoofdScherm& maak(Z keuze, QSize maat) {
        Klok::vervangSysteem(&o.klok);
        scherm = std::make_unique<HoofdScherm>(a, nullptr, nullptr, o.voorkeuren, nullptr,
                                               HoofdScherm::Opties{keuze, false, true});
        scherm->resize(maat);
        scherm->show();
        return *scherm;
    }
};

// The library with both works chosen: its bar at the foot shows every button, "Verwijderen…" last.
void kiesInDeBibliotheek(HoofdScherm& s) {
    auto* bieb = s.findChild<Bibliotheek*>(u"bibliotheek"_s);
    QVERIFY(bieb);
    bieb->model().zetSelectie(bieb->model().enkelFavorieten() ? QSet<QString>{u"W1"_s}
                                                              : QSet<QString>{u"W1"_s, u"W2"_s});
    QTRY_VERIFY(bieb->selectiebalk()->isVisible() && bieb->selectiebalk()->verwijderknop()->isVisible());
}

} // namespace

class VensterruimteTest : public QObject {
    Q_OBJECT

private slots:
    void hulpknopLaatDeVoetbalkVrij_data();
    void hulpknopLaatDeVoetbalkVrij();
    void maandToontElkeWeekHeel_data();
    void maandToontElkeWeekHeel();
    void lesbladMetBibliotheekPast_data();
    void lesbladMetBibliotheekPast();
    void bibliotheekkolomWijktVoorZeVouwt();
    void selectiebalkPast_data();
    void selectiebalkPast();
};

void VensterruimteTest::hulpknopLaatDeVoetbalkVrij_data() {
    QTest::addColumn<Z>("keuze");
    QTest::addColumn<QSize>("maat");
    QTest::addColumn<Voorbereiding>("voorbereiding");
    const Voorbereiding niets = [](HoofdScherm&) {};
    const QList<std::pair<QString, QSize>> maten{{u"gemaximaliseerd"_s, gemaximaliseerd()},
                                                 {u"kleinst"_s, Hoofdpagina::minimumGrootte}};
    for (const auto& [naam, maat] : maten)
        for (const Z keuze : {Z::vandaag, Z::alleLessen, Z::lessentabel, Z::eigenMateriaal,
                              Z::leerlingmateriaal, Z::instellingen})
            QTest::addRow("%s, %s", qPrintable(Zijbalkkeuzes::ruweWaarde(keuze)), qPrintable(naam))
                << keuze << maat << niets;
    // With works chosen the library has its bar at the foot, "Verwijderen…" at its trailing end.
    QTest::newRow("bibliotheek met selectie, gemaximaliseerd")
        << Z::bibliotheek << gemaximaliseerd() << Voorbereiding(kiesInDeBibliotheek);
    QTest::newRow("favorieten met selectie, gemaximaliseerd")
        << Z::bibliotheekFavorieten << gemaximaliseerd() << Voorbereiding(kiesInDeBibliotheek);
    QTest::newRow("bibliotheek met selectie, kleinst")
        << Z::bibliotheek << Hoofdpagina::minimumGrootte << Voorbereiding(kiesInDeBibliotheek);
}

// The round help button lies over no button of a bar: a button that scrolls away from under it
// aside, every button in view stays free to see and click.
void VensterruimteTest::hulpknopLaatDeVoetbalkVrij() {
    QFETCH(Z, keuze);
    QFETCH(QSize, maat);
    QFETCH(Voorbereiding, voorbereiding);
    Vaste v;
    HoofdScherm& s = v.maak(keuze, maat);
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    voorbereiding(s);
    // The bars lay themselves out after the selection.
    QTest::qWait(50);
    afdruk(s, u"hulpknop-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
    QCOMPARE(s.size(), maat);
    auto* hulp = s.findChild<Hulpknop*>(u"hulpknop"_s);
    QVERIFY(hulp && hulp->isVisible());
    const QRect hulpvak = vak(hulp, &s);
    QVERIFY(s.rect().contains(hulpvak));
    QStringList bedekt;
    for (const QAbstractButton* knop : s.findChildren<QAbstractButton*>())
        if (knop != hulp && knop->isVisible() && knop->window() == &s && !scrolt(knop, &s) &&
            vak(knop, &s).intersects(hulpvak))
            bedekt << knop->text() + u" ("_s + QString::fromLatin1(knop->metaObject()->className()) + u')';
    QVERIFY2(bedekt.isEmpty(), qPrintable(bedekt.join(u", "_s)));
}

void VensterruimteTest::maandToontElkeWeekHeel_data() {
    QTest::addColumn<QSize>("maat");
    QTest::newRow("gemaximaliseerd") << gemaximaliseerd();
    QTest::newRow("1440x900 met tabbladen") << QSize(1440, gemaximaliseerd().height() - 30);
}

// The month view of March 2026 on its last day: six weeks, today in the last. Every week row lies
// whole in the visible part of the page, above the bar at the foot.
void VensterruimteTest::maandToontElkeWeekHeel() {
    QFETCH(QSize, maat);
    Vaste v(om(2026, 3, 31, 12));
    Activiteit proef;
    proef.id = u"proef"_s;
    proef.titel = u"Technische proef piano"_s;
    proef.datum = om(2026, 4, 2, 14);
    proef.schooljaar = Schooljaar{2025};
    v.a->zetActiviteiten({proef});
    HoofdScherm& s = v.maak(Z::activiteiten, maat);
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QTRY_VERIFY(s.findChild<Activiteiten*>());
    auto* scherm = s.findChild<Activiteiten*>();
    scherm->model().zetWeergave(Activiteitenweergave::maand);
    QTRY_VERIFY(scherm->findChild<Activiteitenmaand*>());
    auto* maand = scherm->findChild<Activiteitenmaand*>();
    QTest::qWait(50);
    afdruk(s, u"maand-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
    QCOMPARE(s.size(), maat);
    QCOMPARE(maand->model().rijen().size(), 6);
    const QWidget* zicht = scherm->schuif()->viewport();
    const QRect zichtbaar = vak(zicht, &s);
    for (const QList<ActiviteitenmaandModel::Maanddag>& rij : maand->model().rijen())
        for (const ActiviteitenmaandModel::Maanddag& dag : rij) {
            const QWidget* cel = maand->cel(Kalender::vanHetSysteem().dag(dag.dag));
            QVERIFY(cel && cel->isVisible());
            QVERIFY2(zichtbaar.contains(vak(cel, &s)), qPrintable(cel->objectName()));
        }
    QVERIFY(maand->cel(QDate(2026, 3, 31)));
}

void VensterruimteTest::lesbladMetBibliotheekPast_data() {
    QTest::addColumn<QSize>("maat");
    QTest::addColumn<bool>("heleKolom");
    QTest::newRow("kleinst") << Hoofdpagina::minimumGrootte << false;
    QTest::newRow("gemaximaliseerd") << gemaximaliseerd() << true;
}

// Ann's lesson of today with the library column beside it: at the least window the column gives way
// so that nothing of the sheet is cut at its right edge; where there is room it keeps its width.
void VensterruimteTest::lesbladMetBibliotheekPast() {
    QFETCH(QSize, maat);
    QFETCH(bool, heleKolom);
    Vaste v;
    Lesblad::zetToonBibliotheek(v.o.voorkeuren, true);
    HoofdScherm& s = v.maak(Z::vandaag, maat);
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    s.model().wijzig([](HoofdSchermModel::Stand& st) { st.geselecteerdeInschrijving = u"I1"_s; });
    QTRY_VERIFY(qobject_cast<Lesblad*>(s.detail()));
    auto* blad = qobject_cast<Lesblad*>(s.detail());
    QTRY_VERIFY(blad->isVisible() && blad->bibliotheekkolom()->isVisible());
    QTest::qWait(50);
    // The picture once the help button has faded out.
    if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
        QTest::qWait(600);
    afdruk(s, u"lesblad-bibliotheek-"_s + QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(s.size(), maat);
    // The sheet itself lies within the window, and everything in it within the sheet.
    QVERIFY(s.rect().contains(vak(blad, &s)));
    QStringList buiten;
    for (const QWidget* w : blad->findChildren<QWidget*>())
        if (w->isVisible() && w->window() == &s && !scrolt(w, blad) && !blad->rect().contains(vak(w, blad)))
            buiten << w->objectName() + u" ("_s + QString::fromLatin1(w->metaObject()->className()) + u')';
    QVERIFY2(buiten.isEmpty(), qPrintable(buiten.join(u", "_s)));
    // What scrolls is no wider than the area it scrolls in.
    for (const QScrollArea* rol : blad->findChildren<QScrollArea*>())
        if (rol->isVisible() && rol->widget() && rol->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            QVERIFY2(rol->widget()->width() <= rol->viewport()->width(), qPrintable(rol->objectName()));
    // The column as wide as the teacher set it, its grip included.
    VersleepbareKolom* kolom = blad->bibliotheekkolom();
    QCOMPARE(kolom->width() > qRound(kolom->breedte()), heleKolom);
    // Folded away, the toolbar's library button says why it does nothing.
    const auto bibliotheekknop = [&s]() -> QAbstractButton* {
        for (QAbstractButton* k : s.findChildren<QAbstractButton*>())
            if (k->isVisible() && k->text() == Lesblad::bibliotheekknop)
                return k;
        return nullptr;
    };
    QTRY_VERIFY(bibliotheekknop() && bibliotheekknop()->isEnabled() == heleKolom);
    QCOMPARE(bibliotheekknop()->toolTip().contains(Lesblad::gevouwenhulp), !heleKolom);
}

// Between those sizes the column gives way before it folds: narrower than the teacher set it, never
// below its least width, the sheet's content whole beside it; and it is as wide as before once the
// window is.
void VensterruimteTest::bibliotheekkolomWijktVoorZeVouwt() {
    Vaste v;
    Lesblad::zetToonBibliotheek(v.o.voorkeuren, true);
    const QSize groot = gemaximaliseerd();
    HoofdScherm& s = v.maak(Z::vandaag, groot);
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    s.model().wijzig([](HoofdSchermModel::Stand& st) { st.geselecteerdeInschrijving = u"I1"_s; });
    QTRY_VERIFY(qobject_cast<Lesblad*>(s.detail()));
    auto* blad = qobject_cast<Lesblad*>(s.detail());
    VersleepbareKolom* kolom = blad->bibliotheekkolom();
    QTRY_VERIFY(blad->isVisible() && kolom->width() > qRound(kolom->breedte()));
    const int vol = kolom->width();
    const int inhoud = blad->minimumSizeHint().width() - vol;
    // Room for the content and a column 20 wider than its least: the detail column takes the loss.
    const int doel = inhoud + qRound(Lesblad::kleinsteBibliotheek) + 25;
    s.resize(groot.width() - (blad->width() - doel), groot.height());
    QTRY_COMPARE(blad->width(), doel);
    QTRY_VERIFY(kolom->width() < vol);
    QVERIFY(kolom->width() > qRound(Lesblad::kleinsteBibliotheek));
    QCOMPARE(kolom->breedte(), Lesblad::standaardBibliotheekbreedte);
    QVERIFY(blad->rect().contains(vak(kolom, blad)));
    QVERIFY(blad->rolvlak()->width() >= blad->rolvlak()->minimumWidth());
    s.resize(groot);
    QTRY_COMPARE(kolom->width(), vol);
}

QTEST_MAIN(VensterruimteTest)
#include "VensterruimteTest.moc"

void VensterruimteTest::selectiebalkPast_data() {
    QTest::addColumn<Z>("keuze");
    QTest::addColumn<QSize>("maat");
    for (const auto& [naam, maat] : QList<std::pair<QString, QSize>>{
             {u"gemaximaliseerd"_s, gemaximaliseerd()}, {u"kleinst"_s, Hoofdpagina::minimumGrootte}}) {
        QTest::addRow("bibliotheek, %s", qPrintable(naam)) << Z::bibliotheek << maat;
        QTest::addRow("favorieten, %s", qPrintable(naam)) << Z::bibliotheekFavorieten << maat;
    }
}

// With works chosen, the bar under the library shows each of its buttons whole within the window:
// short of room they take a second row instead of widening the screen past its edge.
void VensterruimteTest::selectiebalkPast() {
    QFETCH(Z, keuze);
    QFETCH(QSize, maat);
    Vaste v;
    HoofdScherm& s = v.maak(keuze, maat);
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    kiesInDeBibliotheek(s);
    QTest::qWait(50);
    afdruk(s, u"selectiebalk-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
    QCOMPARE(s.size(), maat);
    auto* bieb = s.findChild<Bibliotheek*>(u"bibliotheek"_s);
    Selectiebalkbalk* balk = bieb->selectiebalk();
    QVERIFY(s.rect().contains(vak(balk, &s)));
    QStringList buiten;
    for (const QWidget* w : balk->findChildren<QWidget*>())
        if (w->isVisible() && !balk->rect().contains(vak(w, balk)))
            buiten << w->objectName();
    QVERIFY2(buiten.isEmpty(), qPrintable(buiten.join(u", "_s)));
    // Each button as wide as its text asks.
    for (const QAbstractButton* knop : balk->findChildren<QAbstractButton*>())
        if (knop->isVisible())
            QVERIFY2(knop->width() >= knop->sizeHint().width(), qPrintable(knop->objectName()));
}
