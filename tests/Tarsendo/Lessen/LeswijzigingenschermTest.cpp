// The lesson-changes screen on screen: two dates of changes on cards, a line that leaves after "Gaat
// toch door" with the question to tell the families, the empty state, and the mail buttons per date.
#include "../../Kern/Deelwinkel.h"
#include "../../Kern/Wijzigingsdienst.h"
#include "../Afdruk.h"

#include "Tarsendo/Lessen/Leswijzigingenscherm.h"
#include "Tarsendo/Lessen/LeswijzigingenschermModel.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Placeholder.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Reden = Les::Afgelasting::Reden;

const Kalender brussel = belgischeKalender();
const QDate maandag(2025, 10, 20);
const QDate dinsdag(2025, 10, 21);

Leerling metAdres(Leerling l, const QString& adres) {
    l.contact = {contactgegeven(u"c"_s + l.id, Contactgegeven::Soort::email, adres)};
    return l;
}

Inschrijving lid(const QString& id, const QString& leerlingId, const QString& uur) {
    Inschrijving i = inschrijving(id, leerlingId);
    i.lesuurIds = {uur};
    return i;
}

// Monday: U (14:00, Ann with an address) and W (16:00, Bert without); Tuesday: V (15:00, Dirk), moved to
// Thursday.
struct Winkel : Deelwinkel<Wijzigingsdienst> {
    Winkel() {
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A"_s)});
        a.zetLeerlingen({metAdres(leerling(u"P1"_s, u"A"_s, u"Ann"_s, u"Claes"_s), u"ann@x.be"_s),
                         leerling(u"P2"_s, u"A"_s, u"Bert"_s, u"Aerts"_s),
                         leerling(u"P4"_s, u"A"_s, u"Dirk"_s, u"Smet"_s)});
        a.zetLesuren({lesuur(u"U"_s, u"A"_s, 2025, Weekdag::maandag, 840),
                      lesuur(u"W"_s, u"A"_s, 2025, Weekdag::maandag, 960),
                      lesuur(u"V"_s, u"A"_s, 2025, Weekdag::dinsdag, 900)});
        a.zetInschrijvingen(
            {lid(u"I1"_s, u"P1"_s, u"U"_s), lid(u"I2"_s, u"P2"_s, u"W"_s), lid(u"I4"_s, u"P4"_s, u"V"_s)});
    }
    void vul() {
        a.zetAfgelasting(u"I1"_s, brussel.beginVanDag(maandag), Reden::leerkrachtZiek);
        a.zetAfgelasting(u"I2"_s, brussel.beginVanDag(maandag), Reden::vakantie);
        a.verplaatsLes({u"V"_s, brussel.beginVanDag(dinsdag), std::nullopt}, std::nullopt,
                       brussel.beginVanDag(QDate(2025, 10, 23)), 600, 50, std::nullopt, brussel);
    }
};

QString regelId(const Leswijzigingenscherm& scherm, const QString& uur) {
    for (const Leswijzigingregel& r : scherm.model().regels())
        if (r.moment.lesuurId == uur)
            return r.id();
    return {};
}

} // namespace

class LeswijzigingenschermTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        qputenv("TZ", "UTC");
        tzset();
    }

    void tweeDatums() {
        Winkel w;
        w.vul();
        Leswijzigingenscherm scherm(w.a, w.o.klok);
        scherm.resize(760, 620);
        scherm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scherm));
        QCoreApplication::processEvents();
        afdruk(scherm, u"leswijzigingenscherm"_s);

        QCOMPARE(scherm.leeg(), nullptr);
        QCOMPARE(scherm.findChildren<Blokkaart*>().size(), 3);
        QStringList koppen;
        for (const QLabel* kop : scherm.findChildren<QLabel*>(u"kop"_s))
            koppen.append(kop->text());
        QCOMPARE(koppen, (QStringList{u"Maandag 20 oktober"_s, u"Dinsdag 21 oktober"_s}));
        QCOMPARE(scherm.findChild<QLabel*>(u"titel"_s)->text(), u"Leswijzigingen"_s);
        // The column keeps to its width on a wide screen.
        QVERIFY(scherm.findChild<QWidget*>(u"kolom"_s)->width() <= 720);

        // Ann has an address; Dirk's Tuesday reaches nobody.
        QVERIFY(scherm.mailknop(maandag)->isEnabled());
        QVERIFY(!scherm.mailknop(dinsdag)->isEnabled());
        QCOMPARE(scherm.mailknop(maandag)->toolTip(), u"Stuur de ouders van deze lessen opnieuw een mail"_s);
        QCOMPARE(scherm.herstelknop(regelId(scherm, u"V"_s))->text(), u"Verplaatsing ongedaan maken"_s);
        // Live buttons read as live: a ring and their text in the full ink; only the one that cannot
        // be used is drawn at half strength.
        for (Pilknop* live : {scherm.mailknop(maandag), scherm.herstelknop(regelId(scherm, u"U"_s)),
                              scherm.herstelknop(regelId(scherm, u"V"_s))}) {
            QCOMPARE(live->inkt(), Palet::primair());
            QCOMPARE(live->dekking(), 1.0);
        }
        QCOMPARE(scherm.mailknop(dinsdag)->dekking(), 0.5);

        scherm.mailknop(maandag)->click();
        QTRY_COMPARE(w.delen->keer, 1);
        QCOMPARE(w.delen->doorgaan, std::optional(false));

        // Ann's lesson goes ahead after all: the line leaves and the question comes up.
        const QString ann = regelId(scherm, u"U"_s);
        Pilknop* knop = scherm.herstelknop(ann);
        QCOMPARE(knop->text(), u"Gaat toch door"_s);
        QCOMPARE(knop->toolTip(), u"De les gaat weer door"_s);
        knop->click();
        QTRY_VERIFY(scherm.tochdoorvraag());
        QCOMPARE(scherm.herstelknop(ann), nullptr);
        QCOMPARE(scherm.findChildren<Blokkaart*>().size(), 2);
        auto* vraag = qobject_cast<QMessageBox*>(scherm.tochdoorvraag());
        QVERIFY(vraag);
        QCOMPARE(vraag->text(), u"Wil je de leerlingen verwittigen?"_s);
        afdruk(*vraag, u"leswijzigingenscherm-vraag"_s);
        for (QAbstractButton* antwoord : vraag->buttons())
            if (antwoord->text() == u"Mail de leerlingen"_s)
                antwoord->click();
        QTRY_COMPARE(w.delen->keer, 2);
        QCOMPARE(w.delen->doorgaan, std::optional(true));
        QTRY_COMPARE(scherm.tochdoorvraag(), nullptr);
        QVERIFY(!scherm.model().tochdoor());

        // Bert has no address: his line leaves without a question.
        scherm.herstelknop(regelId(scherm, u"W"_s))->click();
        QTRY_COMPARE(scherm.findChildren<Blokkaart*>().size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(scherm.tochdoorvraag(), nullptr);

        // The last one: the empty state.
        scherm.herstelknop(regelId(scherm, u"V"_s))->click();
        QTRY_VERIFY(scherm.leeg());
        QCOMPARE(scherm.leeg()->tekst(), u"Er staat niets meer: alle komende lessen gaan door."_s);
        QCoreApplication::processEvents();
        afdruk(scherm, u"leswijzigingenscherm-leeg"_s);
    }

    // A change made elsewhere shows at once.
    void volgtDeWinkel() {
        Winkel w;
        Leswijzigingenscherm scherm(w.a, w.o.klok);
        scherm.show();
        QVERIFY(scherm.leeg());
        w.vul();
        QTRY_COMPARE(scherm.findChildren<Blokkaart*>().size(), 3);
        QCOMPARE(scherm.leeg(), nullptr);
    }
};

QTEST_MAIN(LeswijzigingenschermTest)
#include "LeswijzigingenschermTest.moc"
