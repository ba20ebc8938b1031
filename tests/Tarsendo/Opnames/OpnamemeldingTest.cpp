// The recording notice: its times, and in the window the one notice while the desk records, whose
// "Stop" and Ctrl+. leave the recording for the lesson sheet and whose "Weg" throws it away.
#include "Tarsendo/Opnames/Opnamemelding.h"
#include "../Afdruk.h"
#include "../Hoofdschermopstelling.h"
#include "Geluid/Nepopnemer.h"
#include "Geluid/Opnamebalie.h"
#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Lessen/Lesblad.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Lessen/Lesbladtekst.h"
#include "Tarsendo/Onderdelen/Tekstvak.h"
#include "Tarsendo/Opnames/OpnamemeldingModel.h"
#include "Tarsendo/Venster/Hoofdpagina.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Venster {
    Hoofdschermopstelling h;
    Nepopnemer* opnemer = nullptr;
    std::unique_ptr<Opnamebalie> balie;

    Venster() {
        auto eigen = std::make_unique<Nepopnemer>();
        opnemer = eigen.get();
        balie = std::make_unique<Opnamebalie>(std::move(eigen));
        auto model = std::make_unique<HoofdSchermModel>(
            *h.a, HoofdSchermModel::Opties{Zijbalkkeuze::instellingen, false, true}, h.o.klok,
            Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s)));
        model->zetOpnamebalie(balie.get());
        h.scherm = std::make_unique<HoofdScherm>(h.a, std::move(model), Schermregister());
        h.scherm->resize(1200, 800);
        h.scherm->show();
    }
    QWidget* melding() const { return h.scherm->findChild<QWidget*>(u"melding"_s); }
    Opnamemelding* opnamemelding() const {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return melding()->findChild<Opnamemelding*>();
    }
    void klik(const QString& knop) {
        Opnamemelding* m = opnamemelding();
        QVERIFY(m);
        auto* k = m->findChild<QAbstractButton*>(knop);
        QVERIFY(k);
        QTest::mouseClick(k, Qt::LeftButton);
    }
};

} // namespace

class OpnamemeldingTest : public QObject {
    Q_OBJECT

private slots:
    void tijden_data() {
        QTest::addColumn<double>("verstreken");
        QTest::addColumn<QString>("opgenomen");
        QTest::addColumn<QString>("over");
        QTest::newRow("begin") << 0.0 << u"Aan het opnemen — 0:00"_s << u"nog 3:00"_s;
        QTest::newRow("65,4 s") << 65.4 << u"Aan het opnemen — 1:05"_s << u"nog 1:54"_s;
        QTest::newRow("65,9 s") << 65.9 << u"Aan het opnemen — 1:05"_s << u"nog 1:54"_s;
        QTest::newRow("net voor het einde") << 179.99 << u"Aan het opnemen — 2:59"_s << u"nog 0:00"_s;
        QTest::newRow("einde") << 180.0 << u"Aan het opnemen — 3:00"_s << u"nog 0:00"_s;
        QTest::newRow("voorbij") << 200.5 << u"Aan het opnemen — 3:20"_s << u"nog 0:00"_s;
    }
    void tijden() {
        QFETCH(double, verstreken);
        QFETCH(QString, opgenomen);
        QFETCH(QString, over);
        Nepopnemer opnemer;
        Opnamemelding melding(opnemer, [] {});
        opnemer.zetTijd(verstreken);
        QCOMPARE(melding.model().opgenomen(), opgenomen);
        QCOMPARE(melding.model().over(), over);
        // The widget follows the recorder.
        QCOMPARE(melding.findChild<QLabel*>(u"opgenomen"_s)->text(), opgenomen);
        QCOMPARE(melding.findChild<QLabel*>(u"over"_s)->text(), over);
    }

    void alleenDeOpnamemeldingTerwijlErOpgenomenWordt() {
        Venster v;
        v.h.a->zetKorteMelding(Kortemelding{u"K1"_s, u"Bewaard"_s});
        QCOMPARE(v.opnamemelding(), nullptr);
        v.opnemer->begin();
        v.opnemer->zetTijd(65.4);
        QVERIFY(v.opnamemelding());
        QCOMPARE(v.melding()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
        QCOMPARE(v.opnamemelding()->findChild<QLabel*>(u"opgenomen"_s)->text(), u"Aan het opnemen — 1:05"_s);
        afdruk(*v.h.scherm, u"opnamemelding-venster"_s);
        // Stopped by itself at the maximum, the notice goes and the other comes back.
        v.opnemer->bereikMaximum();
        QCOMPARE(v.opnamemelding(), nullptr);
        QVERIFY(v.melding()->findChild<QWidget*>(u"kortemelding"_s));
    }

    void stopLaatDeOpnameVoorHetLesblad() {
        Venster v;
        v.opnemer->begin();
        v.opnemer->opname = Opnemer::Opname{"klank", 65.4};
        v.klik(u"stop"_s);
        QCOMPARE(v.opnemer->stops, 1);
        QVERIFY(v.balie->klaar());
        QCOMPARE(v.balie->klaar()->data, "klank");
        QCOMPARE(v.balie->klaar()->duur, 65.4);
        QCOMPARE(v.opnamemelding(), nullptr);
    }

    // At its maximum the recording waits on the desk, whether a lesson sheet is shown or not.
    void opHetMaximumNaarDeBalie() {
        Venster v;
        v.opnemer->begin();
        v.opnemer->opname = Opnemer::Opname{"klank", 180};
        v.opnemer->bereikMaximum();
        QCOMPARE(v.opnemer->stops, 1);
        QVERIFY(v.balie->klaar());
        QCOMPARE(v.balie->klaar()->duur, 180.0);
    }

    void wegGooitDeOpnameWeg() {
        Venster v;
        v.opnemer->begin();
        v.opnemer->opname = Opnemer::Opname{"klank", 12};
        v.klik(u"weg"_s);
        QCOMPARE(v.opnemer->stops, 1);
        QCOMPARE(v.balie->klaar(), std::nullopt);
        QCOMPARE(v.opnamemelding(), nullptr);
    }

    // In the application's own window the lesson sheet records through the window's desk; the
    // notice's "Stop", or Ctrl+. while she types in "Lesinhoud", ends with the recording in that lesson.
    void lesbladNeemtOpLangsDeBalie_data() {
        QTest::addColumn<bool>("sneltoets");
        QTest::newRow("Stop") << false;
        QTest::newRow("Ctrl+.") << true;
    }
    void lesbladNeemtOpLangsDeBalie() {
        QFETCH(bool, sneltoets);
        const QDateTime nu(QDate(2026, 10, 7), QTime(14, 10), QTimeZone("Europe/Brussels"));
        Opstelling o;
        VasteKlok klok(nu);
        Klok::vervangSysteem(&klok);
        auto a = std::make_shared<Administratie>(std::make_shared<Nepbewaarplaats>(o.g), std::nullopt,
                                                 o.bestanden, &o.doelen, klok, o.voorkeuren);
        zetVoorbeeld(*a);
        a->zetGeladen(true);
        QString inschrijvingId;
        for (const Inschrijving& i : Voorbeeld::inschrijvingen())
            if (i.lesuurIds.contains(u"voorbeeld-uur-1"_s))
                inschrijvingId = i.id;
        QVERIFY(!inschrijvingId.isEmpty());

        auto eigen = std::make_unique<Nepopnemer>();
        Nepopnemer* opnemer = eigen.get();
        Opnamebalie balie(std::move(eigen));
        {
            HoofdScherm scherm(a, nullptr, nullptr, o.voorkeuren, nullptr,
                               HoofdScherm::Opties{Zijbalkkeuze::vandaag, false, true});
            QVERIFY(scherm.model().opnamebalie()); // its own, until the test gives another
            scherm.model().zetOpnamebalie(&balie);
            scherm.model().wijzig(
                [&](HoofdSchermModel::Stand& s) { s.geselecteerdeInschrijving = inschrijvingId; });
            scherm.resize(1440, 900);
            scherm.show();
            scherm.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&scherm));
            auto* blad = qobject_cast<Lesblad*>(scherm.detail());
            QVERIFY(blad);
            QCOMPARE(&blad->staat().opnemer(), static_cast<Opnemer*>(opnemer));

            opnemer->begin();
            opnemer->zetTijd(65.4);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            auto* melding = scherm.findChild<Opnamemelding*>();
            QVERIFY(melding);
            QTest::qWait(50);
            afdruk(scherm, u"opnamemelding-1440x900"_s);
            scherm.resize(Hoofdpagina::minimumGrootte);
            QTest::qWait(50);
            QVERIFY(melding->isVisible());
            afdruk(scherm, u"opnamemelding-kleinst"_s);

            opnemer->opname = Opnemer::Opname{"klank", 65.4};
            if (sneltoets) {
                QPlainTextEdit* inhoud = blad->tekst()->eersteRij()->linkervak()->editor();
                QTest::mouseClick(inhoud->viewport(), Qt::LeftButton);
                QTest::keyClick(inhoud, Qt::Key_Period, Qt::ControlModifier);
                QCOMPARE(inhoud->toPlainText(), QString());
            } else {
                QTest::mouseClick(melding->findChild<QAbstractButton*>(u"stop"_s), Qt::LeftButton);
            }
            QCOMPARE(opnemer->stops, 1);
            QVERIFY(!opnemer->neemtOp());
            QCOMPARE(balie.klaar(), std::nullopt);
            QCOMPARE(blad->staat().les().opnames.size(), 1);
            QCOMPARE(blad->staat().les().opnames.first().duur, 65.4);
        }
        Klok::vervangSysteem(nullptr);
    }

    void ctrlPuntStopt() {
        Venster v;
        v.opnemer->begin();
        v.opnemer->opname = Opnemer::Opname{"klank", 3};
        QVERIFY(v.opnamemelding());
        v.h.scherm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v.h.scherm.get()));
        QTest::keyClick(v.h.scherm.get(), Qt::Key_Period, Qt::ControlModifier);
        QVERIFY(v.balie->klaar());
    }
};

QTEST_MAIN(OpnamemeldingTest)
#include "OpnamemeldingTest.moc"
