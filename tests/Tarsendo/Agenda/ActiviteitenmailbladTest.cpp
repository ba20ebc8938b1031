// The activity mail sheet on screen with the sample school: the rows with their ticks, the count
// line, "Verstuur" only with a family to reach (Return too), and a send that closes the sheet.
#include "Tarsendo/Agenda/Activiteitenmailblad.h"

#include "../../Kern/Deelwinkel.h"
#include "../../Kern/Nepdeeldienst.h"
#include "Afdruk.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Administratie/Mailverzending.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Activiteit activiteit(const QString& id, const QString& titel, const QDateTime& datum,
                      Activiteit::Soort soort = Activiteit::Soort::andere) {
    Activiteit a;
    a.id = id;
    a.titel = titel;
    a.soort = soort;
    a.datum = datum;
    a.schooljaar = Schooljaar{2026};
    return a;
}

// The sample school on Wednesday 14 October 2026 with an open day for everyone, a recital the first
// pupil plays in, one nobody plays in yet, and a concert after the six weeks.
void metActiviteiten(Administratie& a) {
    zetVoorbeeld(a);
    Activiteit opendeur = activiteit(u"opendeur"_s, u"Opendeurdag"_s, dagInBrussel(2026, 10, 24, 10));
    opendeur.plaats = u"Hoofdgebouw"_s;
    Activiteit klas = activiteit(u"klas"_s, u"Klasconcert piano"_s, dagInBrussel(2026, 11, 6, 19),
                                 Activiteit::Soort::toonmoment);
    Activiteit leeg = activiteit(u"leeg"_s, u"Voorspeelavond"_s, dagInBrussel(2026, 11, 12, 19),
                                 Activiteit::Soort::toonmoment);
    Activiteit kerst = activiteit(u"kerst"_s, u"Kerstconcert"_s, dagInBrussel(2026, 12, 18, 19));
    kerst.academieId = Voorbeeld::eersteAcademieId;
    a.zetActiviteiten({opendeur, klas, leeg, kerst});
    a.zetToonprogrammas(
        {Toonprogramma::nieuw(u"klas"_s, Voorbeeld::inschrijvingen().first().id, Schooljaar{2026})});
}

} // namespace

class ActiviteitenmailbladTest : public QObject {
    Q_OBJECT

private slots:
    void versturen() {
        Deelwinkel<Nepdeeldienst> w;
        w.o.klok.zet(dagInBrussel(2026, 10, 14));
        metActiviteiten(w.a);
        QPointer<Activiteitenmailblad> blad = new Activiteitenmailblad(w.a, w.o.klok, belgischeKalender());
        blad->setAttribute(Qt::WA_DeleteOnClose);
        blad->resize(blad->width(), Activiteitenmailblad::dak(std::nullopt));
        blad->show();
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        QCOMPARE(blad->width(), 600);
        QTRY_COMPARE(blad->findChildren<Tabelrij*>().size(), 4);
        auto* telregel = blad->findChild<QLabel*>(u"telregel"_s);
        auto* verstuur = blad->findChild<Bladknop*>(u"verstuur"_s);
        QVERIFY(blad->findChild<QCheckBox*>(u"meesturen-opendeur"_s)->isChecked());
        QVERIFY(!blad->findChild<QCheckBox*>(u"meesturen-kerst"_s)->isChecked());
        QTRY_VERIFY(telregel->text().endsWith(u"krijgen een mail."_s) ||
                    telregel->text().contains(u"adressen)"_s));
        QVERIFY(verstuur->isEnabled());
        QTest::qWait(50);
        afdruk(*blad, u"activiteitenmailblad"_s);
        blad->resize(blad->width(), Activiteitenmailblad::vloer);
        QTest::qWait(50);
        afdruk(*blad, u"activiteitenmailblad-kleinst"_s);

        // Only the recital nobody plays in: nobody to send to, and Return does nothing.
        QTest::mouseClick(blad->findChild<Pilknop*>(u"niets"_s), Qt::LeftButton);
        QTRY_COMPARE(telregel->text(), u"Vink minstens één activiteit aan."_s);
        QVERIFY(!verstuur->isEnabled());
        blad->findChild<QCheckBox*>(u"meesturen-leeg"_s)->click();
        QTRY_COMPARE(telregel->text(), u"Geen enkel gezin heeft hiermee te maken."_s);
        QVERIFY(!verstuur->isEnabled());
        QTest::keyClick(blad, Qt::Key_Return);
        QVERIFY(blad && blad->isVisible());
        QVERIFY(w.a.mailverzendingen().isEmpty());
        QTest::qWait(50);
        afdruk(*blad, u"activiteitenmailblad-niemand"_s);

        // The recital someone plays in: one family; the send closes the sheet and goes on without it.
        QTRY_VERIFY(blad->findChild<QCheckBox*>(u"meesturen-klas"_s));
        blad->findChild<QCheckBox*>(u"meesturen-klas"_s)->click();
        QTRY_VERIFY(verstuur->isEnabled());
        QVERIFY(telregel->text().startsWith(u"1 gezin krijgen een mail"_s));
        QTest::keyClick(blad, Qt::Key_Return);
        QTRY_VERIFY(!blad);
        QCOMPARE(w.a.mailverzendingen().size(), 1);
        QTRY_VERIFY(!w.a.mailverzendingen().first()->bezig());
        QCOMPARE(w.delen->opdrachten.first().linkIds, (QStringList{u"klas"_s, u"leeg"_s}));
    }

    void zonderActiviteiten() {
        Deelwinkel<Nepdeeldienst> w;
        w.o.klok.zet(dagInBrussel(2026, 10, 14));
        zetVoorbeeld(w.a);
        Activiteitenmailblad blad(w.a, w.o.klok, belgischeKalender());
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QTRY_VERIFY(blad.findChild<QLabel*>(u"leeg"_s));
        QCOMPARE(blad.findChild<QLabel*>(u"leeg"_s)->text(), u"Er komt niets meer op de kalender."_s);
        QVERIFY(!blad.findChild<Bladknop*>(u"verstuur"_s)->isEnabled());
        QVERIFY(blad.findChild<Pilknop*>(u"alles"_s)->isVisible());
    }
};

QTEST_MAIN(ActiviteitenmailbladTest)
#include "ActiviteitenmailbladTest.moc"
