// The year-transition sheet on screen: its size, ticks through the checkboxes and the pill, Return
// only while the enrol button is enabled, the result in place of the groups, and closing.
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Instellingen/Jaarovergang.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Pilknop.h"

#include "Metatypen.h"
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Ann and Bert go along (Bert with two subjects), Dirk is already enrolled next year, Eva has no lessons.
void vul(Administratie& a) {
    // The qualifier is needed: the variable has the same name as the function and hides it from
    // its own initialiser onwards.
    Academie academie = ::academie(u"A1"_s);
    Academie::GraadDefinitie tweede;
    tweede.graad = 2;
    // Leerjaren exist for "kind" only and this is the academy's single grade, so 2.4 has no
    // successor: Bert's piano stays there as the end of the grade.
    tweede.leerjaren.insert(u"kind"_s, {{2, 1}, {2, 2}, {2, 3}, {2, 4}});
    academie.graden = {tweede};
    a.zetSchooljaar(Schooljaar{2025});
    a.zetAcademies({academie});
    a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s, u"Ann"_s, u"Aerts"_s),
                     leerling(u"L2"_s, u"A1"_s, u"Bert"_s, u"Bos"_s),
                     leerling(u"L4"_s, u"A1"_s, u"Dirk"_s, u"Dewit"_s),
                     leerling(u"L5"_s, u"A1"_s, u"Eva"_s, u"Engels"_s)});
    // Fixes the grade at 2 and the doelgroep at "kind", so jaar alone decides the move: 3 becomes
    // 2.4, while 4 stays.
    const auto vak = [](const QString& id, const QString& leerlingId, const QString& instrument, int jaar,
                        qint64 schooljaar = 2025) {
        Inschrijving i = inschrijving(id, leerlingId, schooljaar, instrument);
        i.leerjaar = Leerjaar{2, jaar};
        i.doelgroep = u"kind"_s;
        return i;
    };
    a.zetInschrijvingen({vak(u"I1"_s, u"L1"_s, u"Piano"_s, 3), vak(u"I2"_s, u"L2"_s, u"Piano"_s, 4),
                         vak(u"I3"_s, u"L2"_s, u"Trompet"_s, 1), vak(u"I4"_s, u"L4"_s, u"Cello"_s, 2, 2026)});
}

} // namespace

class JaarovergangTest : public QObject {
    Q_OBJECT

private slots:
    // The available height is kept between 400 and 760: 300 is raised to 400, 600 passes unchanged
    // and 1200 is cut to 760. Without a window the full 760 applies.
    void hoogte_data() {
        QTest::addColumn<std::optional<int>>("beschikbaar");
        QTest::addColumn<int>("hoogte");
        QTest::newRow("geen venster") << std::optional<int>() << 760;
        QTest::newRow("klein") << std::optional(300) << 400;
        QTest::newRow("tussenin") << std::optional(600) << 600;
        QTest::newRow("groot") << std::optional(1200) << 760;
    }
    void hoogte() {
        QFETCH(std::optional<int>, beschikbaar);
        QFETCH(int, hoogte);
        QCOMPARE(Jaarovergang::hoogte(beschikbaar), hoogte);
    }

    void kiezenEnInschrijven() {
        Opstelling o;
        Administratie& a = o.maak();
        vul(a);
        // The sheet has no parent and deletes itself once closed. The QPointer then turns null,
        // which is what the last check waits for.
        QPointer<Jaarovergang> blad = new Jaarovergang(a);
        blad->show();
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        blad->activateWindow();
        // The setFocus() further down takes effect only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(blad));
        QCOMPARE(blad->width(), 540);
        QVERIFY(blad->height() >= 400 && blad->height() <= 760);
        QCOMPARE(blad->findChild<QLabel*>(u"titel"_s)->text(), u"Naar 2026\u20132027"_s);
        // The model names its symbols as plain strings; a name unknown to Iconen would show up
        // only on screen, so each one is looked up here and printed on failure.
        for (const JaarovergangModel::Groep& groep : blad->model().groepen())
            QVERIFY2(Iconen::bekend(groep.symbool), qPrintable(groep.symbool));
        QCOMPARE(blad->findChild<QWidget*>(u"rij:L2"_s)->findChild<QLabel*>(u"overgang"_s)->text(),
                 u"Piano 2.4 \u2192 2.4 (einde graad) \u00B7 Trompet 2.1 \u2192 2.2"_s);
        QVERIFY(blad->findChild<QWidget*>(u"rij:L4"_s));
        QVERIFY(blad->findChild<QWidget*>(u"rij:L5"_s));
        QCOMPARE(blad->inschrijfknop()->text(), u"Schrijf 2 leerlingen in"_s);

        // Unticking through the checkbox; the pill ticks everyone again.
        blad->vinkje(u"L1"_s)->click();
        // The QTRY macros keep the event loop running until the condition holds, so the checks do
        // not depend on the sheet refreshing within the click itself.
        QTRY_COMPARE(blad->inschrijfknop()->text(), u"Schrijf 1 leerling in"_s);
        QCOMPARE(blad->pil()->text(), u"Vink alles aan"_s);
        blad->pil()->click();
        QTRY_VERIFY(blad->vinkje(u"L1"_s)->isChecked());
        QCOMPARE(blad->pil()->text(), u"Vink alles uit"_s);
        // Everyone is ticked again at this point, so this press clears the list and with it the
        // button.
        blad->pil()->click();
        QTRY_VERIFY(!blad->inschrijfknop()->isEnabled());
        QVERIFY(!blad->vinkje(u"L2"_s)->isChecked());
        QCOMPARE(blad->inschrijfknop()->text(), u"Schrijf 0 leerlingen in"_s);

        // Return does nothing while the button is disabled.
        blad->vinkje(u"L1"_s)->setFocus();
        QTest::keyClick(blad, Qt::Key_Return);
        QVERIFY(blad->isVisible());
        QVERIFY(!blad->model().klaar());

        // Return enrols once a pupil is ticked; the result replaces the groups.
        blad->vinkje(u"L2"_s)->click();
        QTRY_VERIFY(blad->inschrijfknop()->isEnabled());
        QTest::keyClick(blad, Qt::Key_Return);
        QTRY_VERIFY(blad->resultaat());
        // One pupil, although Bert brings two subjects; the count of 2026 enrolments below gives 2
        // for the same act.
        QCOMPARE(blad->model().ingeschreven(), std::optional<qint64>(1));
        QVERIFY(blad->resultaat()->isVisible());
        QVERIFY(!blad->groepsvlak()->isVisible());
        QVERIFY(!blad->inschrijfknop()->isVisible());
        QCOMPARE(blad->sluitknop()->text(), u"Klaar"_s);
        QStringList teksten;
        for (const QLabel* label : blad->resultaat()->findChildren<QLabel*>())
            teksten.append(label->text());
        QVERIFY(teksten.contains(u"1 leerling ingeschreven"_s));
        QVERIFY(teksten.contains(JaarovergangModel::lesmomententip));
        qsizetype volgend = 0;
        for (const Inschrijving& i : a.inschrijvingen())
            volgend += i.schooljaar == Schooljaar{2026} && i.leerlingId == u"L2"_s ? 1 : 0;
        QCOMPARE(volgend, 2);

        // A second Return enrols nothing more; "Klaar" closes and the sheet goes away.
        const qsizetype aantal = a.inschrijvingen().size();
        QTest::keyClick(blad, Qt::Key_Return);
        QCOMPARE(a.inschrijvingen().size(), aantal);
        // The spy has to be in place before the click, since finished is emitted while the sheet
        // closes.
        QSignalSpy klaar(blad.data(), &QDialog::finished);
        blad->sluitknop()->click();
        QCOMPARE(klaar.size(), 1);
        QTRY_VERIFY(!blad);
    }

    // A pupil enrolled elsewhere moves group on screen at once; cancelling changes nothing.
    void volgtDeAdministratieEnAnnuleert() {
        Opstelling o;
        Administratie& a = o.maak();
        vul(a);
        QPointer<Jaarovergang> blad = new Jaarovergang(a);
        blad->show();
        // vinkje() gives a checkbox only for a pupil who goes along. After the enrolment it
        // returns null, while the row itself is still found in the other group.
        QVERIFY(blad->vinkje(u"L1"_s));
        QVERIFY(a.inschrijvingVoorVolgendJaar(u"L1"_s));
        QTRY_VERIFY(!blad->vinkje(u"L1"_s));
        QVERIFY(blad->findChild<QWidget*>(u"rij:L1"_s));
        QCOMPARE(blad->inschrijfknop()->text(), u"Schrijf 1 leerling in"_s);

        // Taken after the enrolment above, so the comparison at the end covers only what
        // cancelling writes.
        const QStringList schrijfacties = o.schrijfacties();
        QCOMPARE(blad->sluitknop()->text(), u"Annuleer"_s);
        blad->sluitknop()->click();
        QTRY_VERIFY(!blad);
        QCOMPARE(o.schrijfacties(), schrijfacties);
    }
};

QTEST_MAIN(JaarovergangTest)
#include "JaarovergangTest.moc"
