// The one-off lesson sheet as a widget, offscreen, on the sample data: its width and date, ticking
// pupils, the keyboard (Return creates, Escape cancels) and the clash warning. With PALVARO_AFDRUKMAP
// set, it leaves pictures of the sheet there.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"
#include "Gebeurtenissen.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Lesmomenten/NieuwLesmomentModel.h"
#include "Tarsendo/Lesmomenten/NieuweLosseLes.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Keuzerijen.h"
#include "Tarsendo/Onderdelen/Keuzerijlijst.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Wednesday 14 October 2026, in the sample school year.
const QDateTime woensdag = QDateTime(QDate(2026, 10, 14), QTime(12, 0), QTimeZone("Europe/Brussels"));

struct Vaste {
    Opstelling o;
    Administratie* a = nullptr;
    QList<Lesuur> klaar;
    std::unique_ptr<NieuweLosseLes> blad;

    // The sample school, and `extra` more pupils at its first academy, each with an enrolment.
    explicit Vaste(int extra = 0) {
        a = &o.maak();
        zetVoorbeeld(*a);
        QList<Leerling> leerlingen = a->leerlingen();
        QList<Inschrijving> inschrijvingen = a->inschrijvingen();
        for (int n = 0; n < extra; ++n) {
            const QString nummer = QString::number(n).rightJustified(4, u'0');
            leerlingen.append(leerling(u"X"_s + nummer, Voorbeeld::eersteAcademieId, u"Leerling"_s, nummer));
            inschrijvingen.append(inschrijving(u"IX"_s + nummer, u"X"_s + nummer, a->schooljaar().startJaar));
        }
        a->zetLeerlingen(leerlingen);
        a->zetInschrijvingen(inschrijvingen);
        blad = std::make_unique<NieuweLosseLes>(*a, woensdag, [this](const Lesuur& u) { klaar.append(u); });
        blad->show();
        QVERIFY(QTest::qWaitForWindowExposed(blad.get()));
    }
    NieuweLosseLesModel& m() { return blad->model(); }
};

// A click on the tick of a listed enrolment.
void klikVinkje(NieuweLosseLes& b, int rij) {
    Keuzerijlijst& lijst = *b.lijst();
    QTest::mouseClick(lijst.viewport(), Qt::LeftButton, {},
                      lijst.deelvak(lijst.rijen()->rij(rij).id, 0).center());
}

} // namespace

class NieuweLosseLesTest : public QObject {
    Q_OBJECT

private slots:
    void eersteWaardenEnLeerlingen() {
        Vaste v;
        NieuweLosseLes& b = *v.blad;
        QCOMPARE(b.width(), 460);
        QCOMPARE(b.datum()->veld()->editor()->date(), QDate(2026, 10, 14));
        QVERIFY(!b.begin()->waarde());
        QCOMPARE(b.aantal()->text(), u"nog niemand"_s);
        QVERIFY(!b.maakknop()->isEnabled());
        QCOMPARE(b.lijst()->rijen()->rowCount(), v.m().kandidaten().size());
        QVERIFY(b.lijst()->rijen()->rowCount() > 0);

        // Ticking counts; the end stays empty when the begin is set.
        klikVinkje(b, 0);
        QVERIFY(b.lijst()->rijen()->rij(0).vinkjes.constFirst().aan);
        QCOMPARE(b.aantal()->text(), u"1 gekozen"_s);
        QCOMPARE(v.m().gekozen().size(), 1);
        QTest::mouseClick(b.begin()->plaatshouder(), Qt::LeftButton);
        QVERIFY(!b.einde()->waarde());
        QVERIFY(b.maakknop()->isEnabled());
        verwerkGebeurtenissen();
        afdruk(b, u"eenmaligeLes"_s);

        // A search that finds nobody says so.
        QTest::keyClicks(b.zoekpil()->veld(), u"xyzzy"_s);
        verwerkGebeurtenissen();
        QCOMPARE(b.lijst()->rijen()->rowCount(), 0);
        QVERIFY(b.findChild<QLabel*>(u"leeg"_s)->isVisibleTo(&b));
        QCOMPARE(b.findChild<QLabel*>(u"leeg"_s)->text(), u"Niemand gevonden."_s);

        // Emptying the date disables "Maak aan".
        QTest::mouseClick(b.datum()->wisknop(), Qt::LeftButton);
        QVERIFY(!b.maakknop()->isEnabled());
    }

    void toetsenbord_data() {
        QTest::addColumn<int>("toets");
        QTest::addColumn<bool>("gemaakt");
        QTest::newRow("Return maakt aan") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape annuleert") << int(Qt::Key_Escape) << false;
    }
    void toetsenbord() {
        QFETCH(int, toets);
        QFETCH(bool, gemaakt);
        Vaste v;
        NieuweLosseLes& b = *v.blad;
        klikVinkje(b, 0);
        QTest::mouseClick(b.begin()->plaatshouder(), Qt::LeftButton);
        // Early in the morning: no sample hour is in the way.
        b.begin()->veld()->editor()->setTime(QTime(8, 0));
        const qsizetype voor = v.a->lesuren().size();
        QTest::keyClick(b.lokaal(), Qt::Key(toets));
        QVERIFY(!b.isVisible());
        QCOMPARE(b.result(), gemaakt ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(v.a->lesuren().size(), voor + (gemaakt ? 1 : 0));
        QCOMPARE(v.klaar.size(), gemaakt ? 1 : 0);
        if (!gemaakt)
            return;
        const Lesuur u = v.klaar.constFirst();
        QCOMPARE(u.beginMinuut, 480);
        QCOMPARE(u.duurMinuten, 60);
        QCOMPARE(u.deelnemers, v.m().gekozen());
        QCOMPARE(u.eenmaligOp, std::optional(belgischeKalender().beginVanDag(woensdag)));
    }

    // As many widgets for an academy of 2,000 pupils more as for the sample: one list view.
    void evenveelWidgets() {
        const auto widgets = [](int extra) {
            Vaste v(extra);
            if (v.blad->lijst()->rijen()->rowCount() < extra)
                return qsizetype(-1);
            return v.blad->findChildren<QWidget*>().size();
        };
        const qsizetype weinig = widgets(0);
        QVERIFY(weinig > 0);
        QCOMPARE(widgets(2000), weinig);
    }

    // Into the list by Tab: the arrows move the ring, Space ticks and the count follows.
    void lijstMetToetsen() {
        Vaste v;
        NieuweLosseLes& b = *v.blad;
        Keuzerijlijst& lijst = *b.lijst();
        lijst.setFocus(Qt::TabFocusReason);
        QCOMPARE(lijst.huidige(), lijst.rijen()->rij(0).id);
        QVERIFY(lijst.cel().stand().toetsring);
        QTest::keyClick(&lijst, Qt::Key_Down);
        QTest::keyClick(&lijst, Qt::Key_Space);
        QCOMPARE(v.m().gekozen(), QStringList{lijst.rijen()->rij(1).id});
        QVERIFY(lijst.rijen()->rij(1).vinkjes.constFirst().aan);
        QCOMPARE(b.aantal()->text(), u"1 gekozen"_s);
        QTest::keyClick(&lijst, Qt::Key_Space);
        QVERIFY(v.m().gekozen().isEmpty());
        verwerkGebeurtenissen();
        afdruk(b, u"eenmaligeLes-toetsen"_s);
    }

    void botsing() {
        Vaste v;
        NieuweLosseLes& b = *v.blad;
        // Moved onto the date of a weekly sample hour, at its time.
        const Lesuur bestaand = Voorbeeld::lesuren().constFirst();
        const QDateTime dag = woensdag.addDays(Weekdagen::nummer(bestaand.weekdag) - 3);
        v.m().zetDatum(dag);
        v.m().zetBegintijd(NieuwLesmomentModel::datumVanMinuut(bestaand.beginMinuut, belgischeKalender()));
        QTest::mouseClick(b.maakknop(), Qt::LeftButton);
        QVERIFY(b.isVisible());
        QVERIFY(v.klaar.isEmpty());
        QVERIFY(b.botsing()->isVisibleTo(&b));
        QCOMPARE(b.botsing()->text(), u"Je staat die dag al in "_s + v.a->academieEnVestiging(bestaand) +
                                          u" om "_s + bestaand.begintijd() + u". Kies een ander tijdstip."_s);
        QVERIFY(b.height() >= b.layout()->totalHeightForWidth(b.width()));
        verwerkGebeurtenissen();
        afdruk(b, u"eenmaligeLes-botsing"_s);
    }
};

QTEST_MAIN(NieuweLosseLesTest)
#include "NieuweLosseLesTest.moc"
