// A batch of the store over the embedded database: each list it touches is announced once, also when
// the database's own delivery of the write comes back; a second store reading the same database finds
// every record; a refused batch throws and leaves memory as it was.
#include "Diensten/FirestoreBewaarplaats.h"
#include "Diensten/Weigeringen.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/GeenBestandsopslag.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/VasteKlok.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Leerlingen/Leerlingrijen.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentdatabank.h"
#include "Wolk/Wolkfout.h"

#include "Ingebouwdeopstelling.h"
#include "Wachten.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// More than one batch of the database (500 writes) of each kind.
constexpr int aantal = 600;

QString nummer(const QString& voorvoegsel, int n) {
    return voorvoegsel + u"%1"_s.arg(n, 4, 10, QChar(u'0'));
}

QList<Leerlingimport::Ingelezen> nieuweLeerlingen() {
    QList<Leerlingimport::Ingelezen> nieuwe;
    for (int n = 0; n < aantal; ++n) {
        Leerlingimport::Ingelezen rij;
        rij.leerling.id = nummer(u"P"_s, n);
        rij.leerling.academieId = u"A"_s;
        rij.leerling.voornaam = u"Kind"_s;
        rij.leerling.familienaam = nummer(u"Familie "_s, n);
        Inschrijving i;
        i.id = nummer(u"I"_s, n);
        i.leerlingId = rij.leerling.id;
        i.schooljaar = Schooljaar{2025};
        i.instrument = u"Piano"_s;
        rij.inschrijving = i;
        nieuwe.append(rij);
    }
    return nieuwe;
}

QList<Werk> nieuweWerken() {
    QList<Werk> werken;
    for (int n = 0; n < aantal; ++n) {
        Werk werk;
        werk.id = nummer(u"W"_s, n);
        werk.titel = nummer(u"Etude "_s, n);
        werken.append(werk);
    }
    return werken;
}

} // namespace

class SchrijfrondeIngebouwdTest : public QObject, Ingebouwdeopstelling {
    Q_OBJECT

    // Until the database delivered what it wrote to every listener.
    void rustUit() {
        wacht(m_db->openstaandeWijzigingenVerzonden());
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }

private slots:
    void init() { startIngebouwd(); }
    void cleanup() { stopIngebouwd(); }

    void eenAankondigingEnAllesTerug() {
        auto a = store();
        Academie academie;
        academie.id = u"A"_s;
        academie.naam = u"Academie"_s;
        academie.instrumenten = {{u"Piano"_s, {}}};
        wacht(a->laad());
        a->bewaarAcademie(academie);
        rustUit();
        QSignalSpy leerlingen(a.get(), &Administratie::leerlingenGewijzigd);
        QSignalSpy inschrijvingen(a.get(), &Administratie::inschrijvingenGewijzigd);
        QSignalSpy werken(a.get(), &Administratie::werkenGewijzigd);
        QSignalSpy versie(a.get(), &Administratie::bibliotheekversieGewijzigd);

        QCOMPARE(wacht(a->importeerLeerlingen(nieuweLeerlingen(), {})), aantal);
        rustUit();
        const qsizetype versieVoorWerken = versie.count();
        wacht(a->bewaarWerken(nieuweWerken()));
        rustUit();
        QCOMPARE(leerlingen.count(), 1);
        QCOMPARE(inschrijvingen.count(), 1);
        QCOMPARE(werken.count(), 1);
        QCOMPARE(versie.count() - versieVoorWerken, 1);
        QCOMPARE(a->leerlingen().size(), aantal);
        QCOMPARE(a->werken().size(), aantal);
        QVERIFY(m_weigeringen->fouten().isEmpty());

        auto b = store();
        wacht(b->laad());
        // The library comes in after the load.
        QVERIFY(QTest::qWaitFor([&] { return b->werken().size() == aantal; }));
        QCOMPARE(b->leerlingen().size(), aantal);
        QCOMPARE(b->inschrijvingen().size(), aantal);
        QCOMPARE(b->inschrijvingMetId(nummer(u"I"_s, 599))->leerlingnaam, u"Kind Familie 0599"_s);
        QCOMPARE(b->werken().size(), aantal);
        QCOMPARE(b->werkMetId(nummer(u"W"_s, 512))->titel, u"Etude 0512"_s);
    }

    // Signed out, the database refuses the first batch: the error comes out of the call, and the
    // store holds none of the records.
    void geweigerdeRondeToontNietsAlsBewaard() {
        auto a = store();
        wacht(a->laad());
        rustUit();
        m_aanmelding->meldAf();
        QCoreApplication::processEvents();
        QSignalSpy leerlingen(a.get(), &Administratie::leerlingenGewijzigd);
        QSignalSpy werken(a.get(), &Administratie::werkenGewijzigd);
        QVERIFY_THROWS_EXCEPTION(Wolkfout, wacht(a->importeerLeerlingen(nieuweLeerlingen(), {})));
        QVERIFY_THROWS_EXCEPTION(Wolkfout, wacht(a->bewaarWerken(nieuweWerken())));
        rustUit();
        QVERIFY(a->leerlingen().isEmpty());
        QVERIFY(a->inschrijvingen().isEmpty());
        QVERIFY(a->werken().isEmpty());
        QCOMPARE(leerlingen.count(), 0);
        QCOMPARE(werken.count(), 0);
    }
};

QTEST_GUILESS_MAIN(SchrijfrondeIngebouwdTest)
#include "SchrijfrondeIngebouwdTest.moc"
