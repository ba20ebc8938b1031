// The lesson sheet's frame offscreen: the bar and the banner follow the cancellation, the library
// column follows the shared preference in every open sheet, Ctrl+[ and Ctrl+] step through the lesson
// days, the main window shows the sheet of a chosen lesson, Tab walks it with a focus ring, and what
// was typed is stored when the window goes. With PALVARO_AFDRUKMAP set it saves pictures of a few sheets.
#include "../../Kern/Opstelling.h"
#include "../../Wachten.h"
#include "../Afdruk.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Basis/NepWekker.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Leerlingen/Leerlingkaart.h"
#include "Tarsendo/Lesmail/Lesmailblad.h"
#include "Tarsendo/Lessen/Afgelastbanner.h"
#include "Tarsendo/Lessen/Lesblad.h"
#include "Tarsendo/Lessen/Lesbladbalk.h"
#include "Tarsendo/Lessen/Lesbladkop.h"
#include "Tarsendo/Lessen/Lesbladmodel.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Lessen/Lesbladtekst.h"
#include "Tarsendo/Onderdelen/Balkknop.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/EigenReden.h"
#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Infoknop.h"
#include "Tarsendo/Onderdelen/Keuzeregel.h"
#include "Tarsendo/Onderdelen/Mailberichtknop.h"
#include "Tarsendo/Onderdelen/Materiaalkaart.h"
#include "Tarsendo/Onderdelen/Tekstvak.h"
#include "Tarsendo/Onderdelen/VersleepbareKolom.h"
#include "Tarsendo/Venster/Hoofdpagina.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

Kalender brussel() {
    return Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s));
}

// Ann has her lesson on Wednesdays at 14:00 in the school year 2025–2026.
struct Vaste {
    Opstelling o;
    Administratie& a = o.maak();
    NepWekker wekker;
    Inschrijving inschrijving = ::inschrijving(u"I1"_s, u"L1"_s);
    QList<QDateTime> dagen; // what the sheets asked to show

    Vaste() {
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A1"_s)});
        a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s)});
        a.zetLesuren({lesuur(u"U1"_s, u"A1"_s, 2025, Weekdag::woensdag, 840)});
        inschrijving.lesuurIds = {u"U1"_s};
        a.zetInschrijvingen({inschrijving});
        a.zetGeladen(true);
    }

    std::unique_ptr<Lesblad> maak(const QDateTime& datum = dagInBrussel(2025, 10, 15, 14)) {
        Lesblad::Acties acties;
        acties.naarDag = [this](const QDateTime& dag) { dagen.append(dag); };
        auto blad = std::make_unique<Lesblad>(
            a, inschrijving, datum, Lesdagen::lesOpDatumVoorLesblad(a, inschrijving.id, datum),
            std::move(acties), o.voorkeuren, nullptr, nullptr, wekker, o.klok, brussel());
        blad->resize(1000, 700);
        blad->show();
        return blad;
    }
};

QAbstractButton* knopMetTekst(QWidget* in, const QString& tekst) {
    for (QAbstractButton* knop : in->findChildren<QAbstractButton*>())
        if (knop->text() == tekst)
            return knop;
    return nullptr;
}

// A store of one academy with Ann's enrolment I1 on the Wednesday hour at 14:00 of 2025–2026.
std::shared_ptr<Administratie> winkelMetEenLesuur(Opstelling& o) {
    auto a = std::make_shared<Administratie>(std::make_shared<Nepbewaarplaats>(o.g), std::nullopt,
                                             o.bestanden, &o.doelen, o.klok, o.voorkeuren);
    a->zetSchooljaar(Schooljaar{2025});
    a->zetAcademies({academie(u"A1"_s)});
    a->zetLeerlingen({leerling(u"L1"_s, u"A1"_s)});
    a->zetLesuren({lesuur(u"U1"_s, u"A1"_s, 2025, Weekdag::woensdag, 840)});
    Inschrijving i = inschrijving(u"I1"_s, u"L1"_s);
    i.lesuurIds = {u"U1"_s};
    a->zetInschrijvingen({i});
    return a;
}

} // namespace

class LesbladTest : public QObject {
    Q_OBJECT

private slots:
    void afgelastVolgtBalkEnBanner();
    void bibliotheekVolgtDeVoorkeurInElkBlad();
    void bladenOverHetLesblad();
    void sneltoetsenStappenDoorDeLesdagen_data();
    void sneltoetsenStappenDoorDeLesdagen();
    void hoofdschermToontHetLesblad();
    void lesbladPastInHetKleinsteVenster();
    void symbolenHebbenEenTekening_data();
    void symbolenHebbenEenTekening();
    void afdrukken();
    void tabGaatVerderMetEenFocusring();
    void getyptBlijftAlsHetVensterVerdwijnt_data();
    void getyptBlijftAlsHetVensterVerdwijnt();
};

// The popover offers the seven reasons, a divider and "Andere reden…"; a reason hides the bar's
// button and shows the banner, "Ging toch door" brings the button back.
void LesbladTest::afgelastVolgtBalkEnBanner() {
    Vaste v;
    v.a.zetLessen({[&] {
        Les les =
            ::les(Les::lesIdVoorDatum(u"I1"_s, dagInBrussel(2025, 10, 15), belgischeKalender()), u"I1"_s);
        les.datum = dagInBrussel(2025, 10, 15, 14);
        les.lesinhoud = u"Toonladders"_s;
        return les;
    }()});
    auto blad = v.maak();
    Lesbladbalk* balk = blad->balk();
    QVERIFY(balk->nietDoorknop()->isVisible());
    balk->nietDoorknop()->click();
    Ballon* redenen = balk->redenen();
    QVERIFY(redenen && redenen->isVisible());
    QStringList rijen;
    for (Keuzeregel* regel : redenen->findChildren<Keuzeregel*>())
        rijen.append(regel->text());
    QCOMPARE(rijen, (QStringList{u"Leerling ziek"_s, u"Leerkracht ziek"_s, u"Verlofdag"_s, u"Vakantie"_s,
                                 u"Lesverplaatsing"_s, u"Studiedag"_s, u"Geen reden opgegeven"_s,
                                 u"Andere reden\u2026"_s}));

    knopMetTekst(redenen, u"Vakantie"_s)->click();
    QTRY_VERIFY(!balk->redenen());
    QVERIFY(blad->staat().les().afgelast);
    QCOMPARE(blad->staat().les().afgelast->reden, Les::Afgelasting::Reden::vakantie);
    QCOMPARE(blad->staat().les().lesinhoud, u"Toonladders"_s);
    QVERIFY(!balk->nietDoorknop()->isVisible());
    QVERIFY(balk->jaarplanknop()->isVisible() && balk->mailknop()->isVisible());
    Afgelastbanner* banner = blad->tekst()->afgelastbanner();
    QVERIFY(banner && banner->isVisible());

    QAbstractButton* tochDoor = knopMetTekst(banner, u"Ging toch door"_s);
    QVERIFY(tochDoor);
    tochDoor->click();
    QVERIFY(!blad->staat().les().afgelast);
    QVERIFY(balk->nietDoorknop()->isVisible());
    QVERIFY(!banner->isVisible());
    // The change is saved after the quiet second.
    v.wekker.verzet(std::chrono::milliseconds(1000));
    QVERIFY(!blad->staat().wachtend());
}

// The sheets presented over the lesson sheet: the own reason lands trimmed on the lesson, the card
// leads to the full record only when the host gave a way, and the mail composer keeps its message
// on the lesson and gets no image of a drawing yet.
void LesbladTest::bladenOverHetLesblad() {
    Vaste v;
    auto blad = v.maak();
    blad->balk()->nietDoorknop()->click();
    knopMetTekst(blad->balk()->redenen(), u"Andere reden\u2026"_s)->click();
    auto* eigen = qobject_cast<EigenReden*>(blad->blad());
    QVERIFY(eigen);
    QVERIFY(eigen->veld()->text().isEmpty());
    QTest::keyClicks(eigen->veld(), u"  Op schoolreis  "_s);
    eigen->bewaarknop()->click();
    QVERIFY(blad->staat().les().afgelast);
    QCOMPARE(blad->staat().les().afgelast->eigenReden, std::optional(u"Op schoolreis"_s));
    QCOMPARE(blad->staat().les().afgelast->reden, Les::Afgelasting::Reden::geenReden);
    QTRY_VERIFY(!blad->blad());

    // Without a way to the record the card offers none; with one, it closes and goes there.
    blad->kop()->naamknop()->click();
    auto* kaart = qobject_cast<Leerlingkaart*>(blad->blad());
    QVERIFY(kaart);
    QVERIFY(!kaart->fichelink());
    kaart->close();
    QTRY_VERIFY(!blad->blad());
    QStringList fiches;
    Lesblad::Acties acties;
    acties.naarFiche = [&](const QString& id) { fiches.append(id); };
    Lesblad metFiche(v.a, v.inschrijving, dagInBrussel(2025, 10, 22, 14),
                     Lesdagen::lesOpDatumVoorLesblad(v.a, u"I1"_s, dagInBrussel(2025, 10, 22, 14)), acties,
                     v.o.voorkeuren, nullptr, nullptr, v.wekker, v.o.klok, brussel());
    metFiche.show();
    metFiche.kop()->naamknop()->click();
    kaart = qobject_cast<Leerlingkaart*>(metFiche.blad());
    QVERIFY(kaart && kaart->fichelink());
    kaart->fichelink()->click();
    QCOMPARE(fiches, QStringList{u"L1"_s});
    QTRY_VERIFY(!metFiche.blad());

    blad->balk()->mailknop()->click();
    auto* mail = qobject_cast<Lesmailblad*>(blad->blad());
    QVERIFY(mail);
    mail->bewaarBericht()(u"Tot volgende week!"_s);
    QCOMPARE(blad->staat().les().mailbericht, u"Tot volgende week!"_s);
    QCOMPARE(wacht(mail->tekeningbeeld()(u"T1"_s)), std::optional<QByteArray>());
}

// Showing the library column and its width are shared by every open sheet; a dragged width is kept
// between 220 and 380.
void LesbladTest::bibliotheekVolgtDeVoorkeurInElkBlad() {
    Vaste v;
    auto eerste = v.maak();
    auto tweede = v.maak(dagInBrussel(2025, 10, 22, 14));
    QVERIFY(!eerste->bibliotheekkolom()->isVisible());
    QVERIFY(!tweede->bibliotheekkolom()->isVisible());

    emit eerste->tekst()->toonBibliotheekGevraagd();
    QCOMPARE(v.o.voorkeuren.waarheid(Lesblad::toonBibliotheekSleutel), std::optional(true));
    QTRY_VERIFY(eerste->bibliotheekkolom()->isVisible());
    QTRY_VERIFY(tweede->bibliotheekkolom()->isVisible());
    QTRY_COMPARE(tweede->bibliotheekkolom()->width(), eerste->bibliotheekkolom()->width());

    emit eerste->bibliotheekkolom()->breedteGewijzigd(300);
    QTRY_COMPARE(tweede->bibliotheekkolom()->breedte(), 300.0);
    emit eerste->bibliotheekkolom()->breedteGewijzigd(500);
    QCOMPARE(Lesblad::bibliotheekbreedte(v.o.voorkeuren), 380.0);
    QTRY_COMPARE(tweede->bibliotheekkolom()->breedte(), 380.0);

    Lesblad::zetToonBibliotheek(v.o.voorkeuren, false);
    QTRY_VERIFY(!eerste->bibliotheekkolom()->isVisible());
    QTRY_VERIFY(!tweede->bibliotheekkolom()->isVisible());
    // A sheet opened now starts as the preference says.
    Lesblad::zetToonBibliotheek(v.o.voorkeuren, true);
    auto derde = v.maak(dagInBrussel(2025, 10, 29, 14));
    QVERIFY(derde->bibliotheekkolom()->isVisible());
    QCOMPARE(derde->bibliotheekkolom()->breedte(), 380.0);
}

void LesbladTest::sneltoetsenStappenDoorDeLesdagen_data() {
    QTest::addColumn<QDateTime>("datum");
    QTest::addColumn<int>("toets");
    QTest::addColumn<QDate>("naar"); // null: the key does nothing

    QTest::newRow("volgende") << dagInBrussel(2025, 10, 15, 14) << int(Qt::Key_BracketRight)
                              << QDate(2025, 10, 22);
    QTest::newRow("vorige") << dagInBrussel(2025, 10, 15, 14) << int(Qt::Key_BracketLeft)
                            << QDate(2025, 10, 8);
    QTest::newRow("einde schooljaar")
        << dagInBrussel(2026, 8, 26, 14) << int(Qt::Key_BracketRight) << QDate();
    QTest::newRow("begin schooljaar") << dagInBrussel(2025, 9, 3, 14) << int(Qt::Key_BracketLeft) << QDate();
}

// Ctrl+] and Ctrl+[ ask the host for the next and previous lesson day, and do nothing while the
// button is disabled at the ends of the school year.
void LesbladTest::sneltoetsenStappenDoorDeLesdagen() {
    QFETCH(QDateTime, datum);
    QFETCH(int, toets);
    QFETCH(QDate, naar);
    Vaste v;
    auto blad = v.maak(datum);
    blad->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(blad.get()));
    QToolButton* knop =
        toets == Qt::Key_BracketRight ? blad->kop()->volgendeknop() : blad->kop()->vorigeknop();
    QCOMPARE(knop->isEnabled(), naar.isValid());
    if (!naar.isValid())
        QVERIFY(knop->toolTip().startsWith(u"Het schooljaar "_s));

    QTest::keyClick(blad.get(), Qt::Key(toets), Qt::ControlModifier);
    // A button's shortcut clicks it after a short flash.
    if (!naar.isValid()) {
        QTest::qWait(200);
        QVERIFY(v.dagen.isEmpty());
        return;
    }
    QTRY_COMPARE(v.dagen.size(), 1);
    QCOMPARE(v.dagen.first().toTimeZone(QTimeZone("Europe/Brussels")).date(), naar);
}

// In the least window the sheet keeps its whole content in view: the day list gives way, and a card
// whose header is wider than the sheet puts its buttons under its title.
void LesbladTest::lesbladPastInHetKleinsteVenster() {
    Opstelling o;
    auto a = winkelMetEenLesuur(o);
    Werk werk;
    werk.id = u"W1"_s;
    werk.titel = u"Romance in Bes groot, op. 120 nr. 3"_s;
    werk.componist = u"Friedrich Kuhlau"_s;
    a->zetWerken({werk});
    RepertoireItem item;
    item.id = u"R1"_s;
    item.inschrijvingId = u"I1"_s;
    item.schooljaar = Schooljaar{2025};
    item.werkId = u"W1"_s;
    a->zetRepertoire({item});
    a->zetGeladen(true);
    HoofdScherm scherm(a, nullptr, nullptr, o.voorkeuren, nullptr,
                       HoofdScherm::Opties{Zijbalkkeuze::vandaag});
    scherm.resize(Hoofdpagina::minimumGrootte);
    scherm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scherm));
    scherm.model().wijzig([](HoofdSchermModel::Stand& s) {
        s.datum = dagInBrussel(2025, 10, 15);
        s.geselecteerdeInschrijving = u"I1"_s;
    });
    QTRY_VERIFY(qobject_cast<Lesblad*>(scherm.detail()));
    auto* blad = qobject_cast<Lesblad*>(scherm.detail());
    QTest::qWait(200);
    afdruk(scherm, u"lesblad-kleinste-venster"_s);
    QScrollArea* rol = nullptr;
    for (QScrollArea* r : blad->findChildren<QScrollArea*>())
        if (r->widget() && r->widget()->isAncestorOf(blad->tekst()))
            rol = r;
    QVERIFY(rol);
    QVERIFY2(rol->widget()->width() <= rol->viewport()->width(),
             qPrintable(u"%1 breed in %2"_s.arg(rol->widget()->width()).arg(rol->viewport()->width())));
    for (Materiaalkaart* kaart : blad->findChildren<Materiaalkaart*>()) {
        if (!kaart->isVisible())
            continue;
        const QRect vak(kaart->mapTo(rol->viewport(), QPoint()), kaart->size());
        QVERIFY2(vak.right() < rol->viewport()->width(), qPrintable(kaart->titel()->text()));
        for (QWidget* deel : kaart->kop()->findChildren<QWidget*>())
            if (deel->isVisible())
                QVERIFY2(deel->geometry().right() < kaart->kop()->width(),
                         qPrintable(kaart->titel()->text()));
    }
}

// A pupil's lesson chosen in the day list opens the real sheet in the detail column, and its
// library button joins the toolbar and toggles the column.
void LesbladTest::hoofdschermToontHetLesblad() {
    Opstelling o;
    auto a = winkelMetEenLesuur(o);
    a->zetGeladen(true);
    HoofdScherm scherm(a, nullptr, nullptr, o.voorkeuren, nullptr,
                       HoofdScherm::Opties{Zijbalkkeuze::vandaag});
    scherm.resize(1400, 800);
    scherm.show();
    scherm.model().wijzig([](HoofdSchermModel::Stand& s) {
        s.datum = dagInBrussel(2025, 10, 15);
        s.geselecteerdeInschrijving = u"I1"_s;
    });
    QTRY_VERIFY(qobject_cast<Lesblad*>(scherm.detail()));
    auto* blad = qobject_cast<Lesblad*>(scherm.detail());
    QCOMPARE(blad->model().inschrijving().id, u"I1"_s);
    QCOMPARE(blad->staat().les().inschrijvingId, u"I1"_s);

    const auto bibliotheekknop = [&]() -> std::optional<HoofdSchermModel::Werkbalkknop> {
        for (const HoofdSchermModel::Werkbalkknop& k : scherm.model().tweedeWerkbalkitem())
            if (k.titel == Lesblad::bibliotheekknop)
                return k;
        return std::nullopt;
    };
    std::optional<HoofdSchermModel::Werkbalkknop> knop = bibliotheekknop();
    QVERIFY(knop);
    QCOMPARE(knop->symbool, u"sidebar.right"_s);
    QCOMPARE(knop->hulp, u"Toon de bibliotheek om een werk naar de les te slepen"_s);
    knop->actie();
    QTRY_VERIFY(blad->bibliotheekkolom()->isVisible());
    QTest::qWait(300);
    afdruk(scherm, u"hoofdscherm-lesblad"_s);
    knop = bibliotheekknop();
    QVERIFY(knop);
    QCOMPARE(knop->hulp, u"Verberg de bibliotheek"_s);

    // Another day builds a fresh sheet; a day without a lesson shows none.
    scherm.model().wijzig([](HoofdSchermModel::Stand& s) { s.datum = dagInBrussel(2025, 10, 16); });
    QTRY_VERIFY(!qobject_cast<Lesblad*>(scherm.detail()));
    QVERIFY(!bibliotheekknop());
}

// With the keyboard alone: every button Tab reaches on "Vandaag" shows the focus ring, and loses it
// when Tab goes on. On the lesson sheet Tab goes from "Lesinhoud" over the mail-message button, ringed,
// to "Opdrachten" and Shift+Tab back, with no tab character typed, neither with Ctrl.
void LesbladTest::tabGaatVerderMetEenFocusring() {
    Opstelling o;
    auto a = winkelMetEenLesuur(o);
    a->zetGeladen(true);
    HoofdScherm scherm(a, nullptr, nullptr, o.voorkeuren, nullptr,
                       HoofdScherm::Opties{Zijbalkkeuze::vandaag});
    scherm.resize(1440, 900);
    scherm.show();
    scherm.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&scherm));
    scherm.model().wijzig([](HoofdSchermModel::Stand& s) { s.datum = dagInBrussel(2025, 10, 15); });
    QTRY_VERIFY(scherm.findChild<QWidget*>(u"rij:I1"_s));

    int geringd = 0;
    for (int i = 0; i < 10; ++i) {
        QWidget* van = QApplication::focusWidget();
        QTest::keyClick(van ? van : &scherm, Qt::Key_Tab);
        auto* knop = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (!knop || knop == van)
            continue;
        const QImage met = knop->grab().toImage();
        QTest::keyClick(knop, Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != knop, qPrintable(knop->objectName()));
        QVERIFY2(knop->grab().toImage() != met,
                 qPrintable(QString::fromLatin1(knop->metaObject()->className()) + u' ' + knop->text()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), knop);
        ++geringd;
    }
    QVERIFY(geringd >= 8);

    scherm.model().wijzig([](HoofdSchermModel::Stand& s) { s.geselecteerdeInschrijving = u"I1"_s; });
    QTRY_VERIFY(qobject_cast<Lesblad*>(scherm.detail()) && scherm.detail()->isVisible());
    auto* blad = qobject_cast<Lesblad*>(scherm.detail());
    QPlainTextEdit* inhoud = blad->tekst()->eersteRij()->linkervak()->editor();
    QPlainTextEdit* opdrachten = blad->tekst()->eersteRij()->rechtervak()->editor();
    auto* mail = blad->findChild<Mailberichtknop*>();
    QVERIFY(mail && mail->isVisible());
    QTest::mouseClick(inhoud->viewport(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), inhoud);
    QTest::keyClicks(inhoud, u"Toonladders"_s);
    QTest::keyClick(inhoud, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(inhoud, Qt::Key_Tab, Qt::AltModifier);
    const QImage zonder = mail->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), mail);
    QVERIFY(mail->grab().toImage() != zonder);
    if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
        QTest::qWait(300); // the picture once the bar has come to rest
    afdruk(scherm, u"lesblad-focusring-1440x900"_s);
    // The explanation of "Opdrachten" on the way, with its ring.
    QTest::keyClick(mail, Qt::Key_Tab);
    auto* uitleg = qobject_cast<Infoknop*>(QApplication::focusWidget());
    QVERIFY(uitleg);
    QCOMPARE(mail->grab().toImage(), zonder);
    const QImage metRing = uitleg->grab().toImage();
    QTest::keyClick(uitleg, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), opdrachten);
    QVERIFY(uitleg->grab().toImage() != metRing);
    QCOMPARE(inhoud->toPlainText(), u"Toonladders"_s);
    QCOMPARE(opdrachten->toPlainText(), QString());

    QTest::keyClick(opdrachten, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), uitleg);
    QTest::keyClick(uitleg, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), mail);
    QTest::keyClick(mail, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), inhoud);
    // A click puts the focus in a field with no ring anywhere.
    QTest::mouseClick(opdrachten->viewport(), Qt::LeftButton);
    QCOMPARE(mail->grab().toImage(), zonder);

    // The least window stacks the fields anew.
    scherm.resize(Hoofdpagina::minimumGrootte);
    QTRY_VERIFY(blad->tekst()->eersteRij()->rechtervak()->isVisible());
    opdrachten = blad->tekst()->eersteRij()->rechtervak()->editor();
    QTest::mouseClick(opdrachten->viewport(), Qt::LeftButton);
    QTest::keyClick(opdrachten, Qt::Key_Backtab);
    QVERIFY(qobject_cast<Infoknop*>(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), mail);
    if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
        QTest::qWait(300);
    afdruk(scherm, u"lesblad-focusring-kleinst"_s);
    blad->staat().bewaarNu();
    QCOMPARE(blad->staat().les().lesinhoud, u"Toonladders"_s);
}

namespace {
// How the main window goes: deleted while shown, closed first, deleted as the last owner of its store,
// or as the page of a tab that closes.
enum class Vertrek { verwijderd, eerstGesloten, metDeWinkel, tabbladGesloten };
} // namespace

void LesbladTest::getyptBlijftAlsHetVensterVerdwijnt_data() {
    QTest::addColumn<Vertrek>("vertrek");
    QTest::newRow("verwijderd") << Vertrek::verwijderd;
    QTest::newRow("eerst gesloten") << Vertrek::eerstGesloten;
    QTest::newRow("neemt de winkel mee") << Vertrek::metDeWinkel;
    QTest::newRow("tabblad gesloten") << Vertrek::tabbladGesloten;
}

// The main window goes while what was typed in "Lesinhoud" still waits for the quiet second: the
// sheet saves it on the way out, nothing crashes, whether the store outlives the window or goes with it.
void LesbladTest::getyptBlijftAlsHetVensterVerdwijnt() {
    QFETCH(Vertrek, vertrek);
    Opstelling o;
    auto a = winkelMetEenLesuur(o);
    a->zetGeladen(true);
    auto* scherm = new HoofdScherm(a, nullptr, nullptr, o.voorkeuren, nullptr,
                                   HoofdScherm::Opties{Zijbalkkeuze::vandaag});
    // What goes: the main window itself, or a page of the window's tabs, as in the program.
    std::unique_ptr<QWidget> venster;
    QTabWidget* tabbladen = nullptr;
    if (vertrek == Vertrek::tabbladGesloten) {
        venster = std::make_unique<QTabWidget>();
        tabbladen = static_cast<QTabWidget*>(venster.get());
        tabbladen->addTab(new QWidget, u"Ander"_s);
        tabbladen->addTab(scherm, u"Palvaro"_s);
        tabbladen->setCurrentWidget(scherm);
    } else {
        venster.reset(scherm);
    }
    venster->resize(1440, 900);
    venster->show();
    scherm->model().wijzig([](HoofdSchermModel::Stand& s) {
        s.datum = dagInBrussel(2025, 10, 15);
        s.geselecteerdeInschrijving = u"I1"_s;
    });
    QTRY_VERIFY(qobject_cast<Lesblad*>(scherm->detail()) && scherm->detail()->isVisible());
    auto* blad = qobject_cast<Lesblad*>(scherm->detail());
    QVERIFY(scherm->findChild<QWidget*>(u"rij:I1"_s));
    const QString lesId = Les::lesIdVoorDatum(u"I1"_s, dagInBrussel(2025, 10, 15), belgischeKalender());
    QPlainTextEdit* inhoud = blad->tekst()->eersteRij()->linkervak()->editor();
    QTest::mouseClick(inhoud->viewport(), Qt::LeftButton);
    QTest::keyClicks(inhoud, u"Toonladders"_s);
    QVERIFY(blad->staat().wachtend());
    QVERIFY(!o.g->log.contains(u"bewaarLes "_s + lesId));

    if (vertrek == Vertrek::eerstGesloten)
        QVERIFY(scherm->close());
    QPointer<Administratie> winkel(a.get());
    if (vertrek == Vertrek::metDeWinkel)
        a.reset();
    if (tabbladen) {
        // As the window closes a tab: out of the tabs, deleted after the event.
        QPointer<HoofdScherm> weg(scherm);
        tabbladen->removeTab(tabbladen->indexOf(scherm));
        scherm->deleteLater();
        QTRY_VERIFY(!weg);
    } else {
        venster.reset();
    }
    QVERIFY(o.g->log.contains(u"bewaarLes "_s + lesId));
    if (vertrek == Vertrek::metDeWinkel) {
        QVERIFY(!winkel);
        return;
    }
    const std::optional<Les> les =
        Lesdagen::lesVanInschrijvingOpDatum(*a, u"I1"_s, dagInBrussel(2025, 10, 15, 14));
    QVERIFY(les);
    QCOMPARE(les->lesinhoud, u"Toonladders"_s);
}

void LesbladTest::symbolenHebbenEenTekening_data() {
    QTest::addColumn<QString>("symbool");
    for (const auto& symbool : {u"globe"_s, u"calendar.badge.exclamationmark"_s, u"chevron.down"_s, u"book"_s,
                                u"paperplane"_s, u"arrow.right.circle.dotted"_s, u"chevron.left"_s,
                                u"chevron.right"_s, u"birthday.cake"_s, u"sidebar.right"_s})
        QTest::addRow("%s", qPrintable(symbool)) << symbool;
}

// Every symbol of the sheet's header, bar and toolbar button is bundled and draws.
void LesbladTest::symbolenHebbenEenTekening() {
    QFETCH(QString, symbool);
    QVERIFY(Iconen::bekend(symbool));
    QFile bestand(Iconen::bestand(symbool));
    QVERIFY(bestand.open(QIODevice::ReadOnly));
    QVERIFY(QSvgRenderer(bestand.readAll()).isValid());
}

// Pictures of the sheet with the sample data: a new lesson with carried texts, a cancelled lesson,
// a narrow sheet, and the library column shown.
void LesbladTest::afdrukken() {
    if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
        QSKIP("Only with PALVARO_AFDRUKMAP");
    Opstelling o;
    o.klok.zet(dagInBrussel(2026, 10, 14));
    Administratie& a = o.maak();
    zetVoorbeeld(a);
    a.zetGeladen(true);
    const Inschrijving inschrijving = Voorbeeld::inschrijvingen().at(0);
    QDateTime dag = dagInBrussel(2026, 10, 12, 12);
    while (!Lesdagen::heeftLesOpDatum(a, inschrijving, dag, brussel()))
        dag = dag.addDays(1);
    // Two earlier lessons give the texts that are carried forward.
    Les vorige = les(Les::lesIdVoorDatum(inschrijving.id, dag.addDays(-7), belgischeKalender()),
                     inschrijving.id, 2026);
    vorige.datum = dag.addDays(-7);
    vorige.lesinhoud = u"Toonladder G groot, twee octaven.\nEtude 12: maat 1–16 langzaam."_s;
    vorige.opdrachten = u"Elke dag tien minuten toonladders."_s;
    vorige.opTeVolgen = u"Polshouding bij de sprongen."_s;
    vorige.herinnering = u"Bladmuziek voor het toonmoment meebrengen."_s;
    Les afgelast =
        les(Les::lesIdVoorDatum(inschrijving.id, dag.addDays(7), belgischeKalender()), inschrijving.id, 2026);
    afgelast.datum = dag.addDays(7);
    afgelast.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::leerlingZiek);
    Les::Verstuurd mail;
    mail.id = u"M1"_s;
    mail.op = dag.addDays(7);
    mail.naar = {u"ouder@voorbeeld.example"_s};
    mail.onderwerp = u"Les van vandaag"_s;
    afgelast.mails = {mail};
    a.zetLessen({vorige, afgelast});
    NepWekker wekker;
    const auto maak = [&](const QDateTime& datum) {
        return std::make_unique<Lesblad>(
            a, inschrijving, datum, Lesdagen::lesOpDatumVoorLesblad(a, inschrijving.id, datum),
            Lesblad::Acties{}, o.voorkeuren, nullptr, nullptr, wekker, o.klok, brussel());
    };
    const auto toon = [](Lesblad& blad, int breedte, const QString& naam) {
        blad.resize(breedte, 760);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QTest::qWait(350);
        afdruk(blad, naam);
    };
    {
        auto blad = maak(dag);
        toon(*blad, 1100, u"lesblad-nieuw"_s);
        blad->balk()->nietDoorknop()->click();
        QVERIFY(blad->balk()->redenen());
        QTest::qWait(100);
        afdruk(*blad->balk()->redenen(), u"lesblad-redenen"_s);
        // The popover opens above the button, in the bar at the foot of the sheet.
        QVERIFY(blad->balk()->redenen()->geometry().bottom() <=
                blad->balk()->nietDoorknop()->mapToGlobal(QPoint(0, 0)).y());
    }
    {
        auto blad = maak(dag.addDays(7));
        toon(*blad, 1100, u"lesblad-afgelast"_s);
    }
    {
        auto blad = maak(dag);
        toon(*blad, 620, u"lesblad-smal"_s);
    }
    Lesblad::zetToonBibliotheek(o.voorkeuren, true);
    {
        auto blad = maak(dag);
        toon(*blad, 1300, u"lesblad-bibliotheek"_s);
    }
}

QTEST_MAIN(LesbladTest)
#include "LesbladTest.moc"
