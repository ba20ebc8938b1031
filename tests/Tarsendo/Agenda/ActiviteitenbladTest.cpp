// The activity sheet as a widget, offscreen, on the sample school: its four cards and rows for a new
// "Andere" activity and a whole-day one, the lesson-free boxes of two academies, the primary button,
// and the record that reaches the opener once. With PALVARO_AFDRUKMAP set, it leaves pictures.
#include "Afdruk.h"
#include "Gebeurtenissen.h"
#include "Kern/Opstelling.h"

#include "Tarsendo/Agenda/Activiteitenblad.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Veldkop.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The labels of the rows a card shows, top to bottom.
QStringList rijen(QWidget* kaart) {
    QStringList uit;
    const QList<Formregel*> regels = kaart->findChildren<Formregel*>();
    QList<Formregel*> zichtbaar;
    for (Formregel* r : regels)
        if (r->isVisibleTo(kaart) && (r->label() || r->kop()))
            zichtbaar.append(r);
    std::sort(zichtbaar.begin(), zichtbaar.end(), [kaart](Formregel* a, Formregel* b) {
        return a->mapTo(kaart, QPoint()).y() < b->mapTo(kaart, QPoint()).y();
    });
    for (Formregel* r : zichtbaar)
        uit.append(r->label() ? r->label()->text() : r->kop()->label()->text());
    return uit;
}

struct Vaste {
    Opstelling o;
    Administratie* a = nullptr;
    QList<Activiteit> bewaard;
    std::unique_ptr<Activiteitenblad> blad;

    explicit Vaste(Activiteit::Soort soort = Activiteit::Soort::andere, bool voorToonmomenten = false,
                   std::optional<Activiteit> bestaande = std::nullopt) {
        o.klok.zet(dagInBrussel(2026, 10, 14));
        a = &o.maak();
        zetVoorbeeld(*a);
        blad = std::make_unique<Activiteitenblad>(*a, std::move(bestaande), soort, voorToonmomenten,
                                                  [this](const Activiteit& r) { bewaard.append(r); });
        blad->show();
        QVERIFY(QTest::qWaitForWindowExposed(blad.get()));
        verwerkGebeurtenissen();
    }
    ActiviteitenbladModel& m() { return blad->model(); }
};

} // namespace

class ActiviteitenbladTest : public QObject {
    Q_OBJECT

private slots:
    void nieuweAndereActiviteit() {
        Vaste v;
        Activiteitenblad& b = *v.blad;
        QCOMPARE(b.width(), 580);
        QVERIFY(b.height() >= 420 && b.height() <= 900);
        QCOMPARE(b.kop()->titel()->text(), u"Activiteit toevoegen"_s);
        for (const QString& titel : {u"Wat"_s, u"Wanneer"_s, u"Waar"_s, u"Notitie"_s}) {
            QVERIFY2(b.kaart(titel) && b.kaart(titel)->isVisible(), qPrintable(titel));
            QCOMPARE(b.kaart(titel)->findChild<Kaartkop*>()->titel()->text(), titel);
        }
        QCOMPARE(rijen(b.kaart(u"Wat"_s)), (QStringList{u"Soort"_s, u"Titel"_s, u"Programma"_s}));
        QCOMPARE(rijen(b.kaart(u"Wanneer"_s)),
                 (QStringList{u"Datum"_s, u"Van"_s, u"Hele dag"_s, u"Tot"_s, u"Herinnering"_s}));
        QCOMPARE(rijen(b.kaart(u"Waar"_s)), (QStringList{u"Plaats"_s, u"Academie"_s}));
        QVERIFY(b.watregel()->isVisible());
        QVERIFY(!b.eindeVoorBeginregel()->isVisible());
        QCOMPARE(b.findChild<QLabel*>(u"notitieregel"_s)->text(),
                 ActiviteitenbladModel::notitieAlleenVoorJou);
        afdruk(b, u"activiteit-nieuw"_s);

        // Blank titles keep the button disabled; a title enables it and saves once, then the sheet
        // closes.
        QCOMPARE(b.bewaarknop()->text(), u"Voeg toe"_s);
        QVERIFY(!b.bewaarknop()->isEnabled());
        QTest::keyClicks(b.titelveld(), u"  "_s);
        QVERIFY(!b.bewaarknop()->isEnabled());
        QTest::keyClicks(b.titelveld(), u"Klasconcert"_s);
        QVERIFY(b.bewaarknop()->isEnabled());
        b.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&b));
        QTest::keyClick(b.titelveld(), Qt::Key_Return);
        QCOMPARE(v.bewaard.size(), 1);
        QCOMPARE(v.bewaard.first().titel, u"Klasconcert"_s);
        QCOMPARE(b.result(), int(QDialog::Accepted));
        QVERIFY(!b.isVisible());
    }

    void nieuwToonmoment() {
        Vaste v(Activiteit::Soort::toonmoment, true);
        Activiteitenblad& b = *v.blad;
        QCOMPARE(b.kop()->titel()->text(), u"Toonmoment toevoegen"_s);
        QCOMPARE(rijen(b.kaart(u"Wat"_s)), (QStringList{u"Soort"_s, u"Titel"_s}));
        QCOMPARE(rijen(b.kaart(u"Wanneer"_s)).first(), u"Datum volgt"_s);
        QCOMPARE(rijen(b.kaart(u"Waar"_s)), (QStringList{u"Plaats"_s, u"Inspeellokaal"_s, u"Academie"_s}));
        QCOMPARE(b.watregel()->text(), u"Leeg laten mag: dan heet deze gewoon “Toonmoment”."_s);
        QVERIFY(b.bewaarknop()->isEnabled());
        afdruk(b, u"toonmoment-nieuw"_s);
        // On a low window the sheet keeps its floor and scrolls; the buttons stay in view.
        QCOMPARE(Activiteitenblad::hoogte(300), 420);
        QCOMPARE(Activiteitenblad::hoogte(std::nullopt), 900);
        b.setFixedHeight(Activiteitenblad::hoogte(300));
        verwerkGebeurtenissen();
        QVERIFY(b.bewaarknop()->mapTo(&b, QPoint(0, b.bewaarknop()->height())).y() <= b.height());
        afdruk(b, u"toonmoment-laagst"_s);

        // A day in another school year than the one shown is told, not saved out of sight.
        auto* jaar = b.findChild<QLabel*>(u"schooljaar"_s);
        QVERIFY(!jaar->isVisible());
        v.m().zetDatum(dagInBrussel(2027, 9, 10, 19));
        QVERIFY(jaar->isVisible());
        QVERIFY(jaar->text().startsWith(u"Staat in schooljaar 2027–2028"_s));
        verwerkGebeurtenissen();
        b.findChild<QScrollArea*>()->ensureWidgetVisible(jaar);
        afdruk(b, u"toonmoment-ander-schooljaar"_s);
        v.m().zetDatum(dagInBrussel(2026, 10, 14, 19));
        QVERIFY(!jaar->isVisible());

        // Switching the kind changes the title; the date to follow hides the day's rows.
        emit b.findChild<Kiesveld*>()->gekozen(static_cast<int>(Activiteit::Soort::andere));
        QCOMPARE(b.kop()->titel()->text(), u"Activiteit toevoegen"_s);
        QVERIFY(!b.bewaarknop()->isEnabled());
        v.m().zetSoort(Activiteit::Soort::toonmoment);
        v.m().zetDatumVolgt(true);
        QCOMPARE(rijen(b.kaart(u"Wanneer"_s)), QStringList{u"Datum volgt"_s});
        b.bewaarknop()->click();
        QVERIFY(v.bewaard.first().datumVolgt);
    }

    // The one way in: window-modal in front of its window; "Annuleer" hands nothing over and the sheet
    // goes.
    // Typing a recital's title takes the line away that says it may stay empty: the fields below stay
    // where they were, so the next click lands where it was aimed; so too when a title is cleared.
    void veldenBlijvenStaanBijDeTitel_data() {
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("getypt");
        QTest::newRow("nieuw, titel getypt") << QString() << u"Kerstconcert"_s;
        QTest::newRow("bestaand, titel gewist") << u"Lenteconcert"_s << QString();
    }
    void veldenBlijvenStaanBijDeTitel() {
        QFETCH(QString, titel);
        QFETCH(QString, getypt);
        std::optional<Activiteit> bestaande;
        if (!titel.isEmpty()) {
            bestaande.emplace();
            bestaande->id = u"T1"_s;
            bestaande->soort = Activiteit::Soort::toonmoment;
            bestaande->titel = titel;
            bestaande->datum = dagInBrussel(2026, 12, 18, 19);
        }
        Vaste v(Activiteit::Soort::toonmoment, true, bestaande);
        Activiteitenblad& b = *v.blad;
        QVERIFY(b.watregel()->isVisible() == titel.isEmpty());
        QList<QWidget*> velden;
        for (const QString& naam : {u"datum"_s, u"plaats"_s, u"inspeellokaal"_s, u"notitie"_s})
            velden.append(b.findChild<QWidget*>(naam));
        velden.append(b.kaart(u"Wanneer"_s));
        const auto plaatsen = [&] {
            QList<QRect> uit;
            for (QWidget* veld : std::as_const(velden))
                uit.append(QRect(veld->mapTo(&b, QPoint()), veld->size()));
            return uit;
        };
        const QList<QRect> eerst = plaatsen();

        b.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&b));
        b.titelveld()->setFocus();
        b.titelveld()->selectAll();
        if (getypt.isEmpty())
            QTest::keyClick(b.titelveld(), Qt::Key_Backspace);
        else
            QTest::keyClicks(b.titelveld(), getypt);
        verwerkGebeurtenissen();
        QCOMPARE(b.titelveld()->text(), getypt);
        QVERIFY(b.watregel()->isVisible() == getypt.isEmpty());
        QCOMPARE(plaatsen(), eerst);
        afdruk(b, titel.isEmpty() ? u"toonmoment-titel-getypt"_s : u"toonmoment-titel-gewist"_s);
    }

    void openEnAnnuleer() {
        Opstelling o;
        Administratie& a = o.maak();
        zetVoorbeeld(a);
        QWidget venster;
        venster.resize(1000, 700);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        int bewaard = 0;
        QPointer<Activiteitenblad> blad = Activiteitenblad::open(
            a, std::nullopt, Activiteit::Soort::technischeProef, true, [&](const Activiteit&) { ++bewaard; },
            &venster);
        QVERIFY(blad->isVisible());
        QCOMPARE(blad->windowModality(), Qt::WindowModal);
        QCOMPARE(blad->kop()->titel()->text(), u"Technische proef toevoegen"_s);
        QVERIFY(blad->model().velden().metProgramma);
        blad->annuleerknop()->click();
        QTRY_VERIFY(!blad);
        QCOMPARE(bewaard, 0);
    }

    // A whole day with two academies and none chosen: one box per academy.
    void heleDagLesvrijBijTweeAcademies() {
        Vaste v;
        Activiteitenblad& b = *v.blad;
        v.m().zetAcademieId(std::nullopt);
        v.m().zetTitel(u"Pedagogische studiedag"_s);
        b.heleDagvinkje()->click();
        QCOMPARE(rijen(b.kaart(u"Wanneer"_s)),
                 (QStringList{u"Datum"_s, u"Hele dag"_s, u"Tot en met"_s, u"Lesvrij"_s, u"Herinnering"_s}));
        QList<QCheckBox*> vakken = b.lesvrijvinkjes();
        QCOMPARE(vakken.size(), 2);
        QCOMPARE(vakken[1]->text(), u"Academie Beukendaal"_s);
        for (QCheckBox* vak : vakken)
            vak->click();
        verwerkGebeurtenissen();
        QVERIFY(v.m().velden().lesvrij);
        QVERIFY(v.m().velden().lesvrijVoor.isEmpty());
        vakken = b.lesvrijvinkjes();
        QVERIFY(vakken[0]->isChecked() && vakken[1]->isChecked());
        b.herinneringvinkje()->click();
        afdruk(b, u"activiteit-heledag-lesvrij"_s);

        // Choosing an academy leaves one box for the day.
        v.m().zetAcademieId(Voorbeeld::eersteAcademieId);
        verwerkGebeurtenissen();
        QCOMPARE(b.lesvrijvinkjes().size(), 1);
        QCOMPARE(b.lesvrijvinkjes().first()->text(), u"Geen les op deze dag(en)"_s);
        QVERIFY(v.m().velden().lesvrij);
        QVERIFY(b.lesvrijvinkjes().first()->isChecked());

        // An end before the start is told and the row looks wrong; saving is still allowed.
        v.m().zetEinde(v.m().velden().datum.addDays(-2));
        QVERIFY(b.eindeVoorBeginregel()->isVisible());
        QVERIFY(b.bewaarknop()->isEnabled());
    }
};

QTEST_MAIN(ActiviteitenbladTest)
#include "ActiviteitenbladTest.moc"
