// Loading a teacher's store from the embedded database: the cache copy first, then the server
// read, the watchers after success, and a Dutch text after a failure.
#include "Diensten/FirestoreBewaarplaats.h"
#include "Diensten/Weigeringen.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/GeenBestandsopslag.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/VasteKlok.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentdatabank.h"

#include "Ingebouwdeopstelling.h"
#include "Wachten.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>

using namespace Qt::StringLiterals;

class LadenIngebouwdTest : public QObject, Ingebouwdeopstelling {
    Q_OBJECT

private slots:
    void init() {
        startIngebouwd();

        const auto b = bewaarplaats();
        Academie academie;
        academie.id = u"A"_s;
        academie.naam = u"Academie"_s;
        Leerling leerling;
        leerling.id = u"P"_s;
        leerling.academieId = u"A"_s;
        leerling.voornaam = u"Ann"_s;
        Inschrijving volgendJaar;
        volgendJaar.id = u"I26"_s;
        volgendJaar.leerlingId = u"P"_s;
        volgendJaar.schooljaar = Schooljaar{2026};
        wacht(b->bewaarAcademie(academie));
        wacht(b->bewaarLeerling(leerling));
        wacht(b->voorSchooljaar(Schooljaar{2026})->bewaarInschrijving(volgendJaar));
        wacht(m_db->openstaandeWijzigingenVerzonden());
    }
    void cleanup() { stopIngebouwd(); }

    void ladenInTweeStappen() {
        auto a = store();
        QSignalSpy geladen(a.get(), &Administratie::geladenGewijzigd);
        QSignalSpy academies(a.get(), &Administratie::academiesGewijzigd);
        wacht(a->laad());
        QVERIFY(a->geladen());
        QVERIFY(!a->laadfout());
        // The cache showed the data; the equal server answer notified nobody again.
        QCOMPARE(geladen.count(), 1);
        QCOMPARE(academies.count(), 1);
        QCOMPARE(a->leerlingen().size(), 1);
        QCOMPARE(a->ingeschrevenInEenAnderJaar(), QSet<QString>{u"P"_s});
        // Every watcher runs: the long-lived ones, the lessons, nine of the timetable and next year's
        // enrolments.
        QVERIFY(a->bibliothecaris() && a->agendawachter() && a->eigenagendawachter() && a->sjabloonwachter());
        QVERIFY(a->materiaalwachter() && a->materiaalmappenwachter() && a->doelenwachter());
        QCOMPARE(a->delingswachters().size(), 2);
        QCOMPARE(a->ouderportaalwachters.size(), 3);
        QVERIFY(a->lessenwachter());
        QCOMPARE(a->roosterwachters().size(), 10);
    }

    // A read the database refuses: a Dutch text that says what failed, the store still counts as
    // loaded, and no watcher of the year starts.
    void mislukkingInHetNederlands() {
        m_aanmelding->meldAf();
        QCoreApplication::processEvents();
        auto a = store();
        wacht(a->laad());
        QVERIFY(a->geladen());
        QVERIFY(a->laadfout());
        QVERIFY2(a->laadfout()->startsWith(u"Je gegevens konden niet geladen worden: "_s),
                 qPrintable(*a->laadfout()));
        QVERIFY(!a->lessenwachter());
        QVERIFY(a->roosterwachters().isEmpty());
    }
};

QTEST_GUILESS_MAIN(LadenIngebouwdTest)
#include "LadenIngebouwdTest.moc"
