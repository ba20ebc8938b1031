#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Agenda.h"
#include "Kern/Activiteiten/Eigenagenda.h"
#include "Kern/Basis/Leesfout.h"
#include "Kern/Basis/VasteKlok.h"
#include "Opslag.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QDateTime brussel(int jaar, int maand, int dag, int uur = 0, int minuut = 0) {
    return QDateTime(QDate(jaar, maand, dag), QTime(uur, minuut), belgischeKalender().tijdzone());
}

Activiteit activiteit(const QDateTime& datum, std::optional<QDateTime> einde = {}, bool heleDag = false) {
    Activiteit a;
    a.id = u"A1"_s;
    a.datum = datum;
    a.schooljaar = Activiteit::schooljaarVan(datum);
    a.einde = einde;
    a.heleDag = heleDag;
    return a;
}

Activiteit volledig() {
    Activiteit a = activiteit(brussel(2024, 12, 14, 19), brussel(2024, 12, 14, 21, 30));
    a.soort = Activiteit::Soort::toonmoment;
    a.titel = u"Kerstconcert"_s;
    a.plaats = u"Grote zaal"_s;
    a.academieId = u"AC1"_s;
    a.inspeellokaal = u"Lokaal 4"_s;
    a.notitie = u"Zwart-wit"_s;
    a.notitieThuis = true;
    a.herinnerOp = brussel(2024, 12, 7);
    a.herinneringWeg = true;
    a.bron = u"AG1"_s;
    a.verborgen = true;
    a.eigenTitel = u"Concert"_s;
    a.lesvrij = true;
    a.lesvrijVoor = {u"AC1"_s};
    a.verdwenen = true;
    a.datumVolgt = true;
    a.metProgramma = true;
    a.agendaId = u"E1"_s;
    a.toonmomentId = u"T1"_s;
    a.uren = {Repetitieuur{u"U1"_s, brussel(2024, 12, 14, 18), brussel(2024, 12, 14, 18, 20), {u"I1"_s}}};
    return a;
}

} // namespace

// Activities, followed calendars and own agendas: stored forms and the texts of the calendar.
class ActiviteitTest : public QObject {
    Q_OBJECT

private slots:
    void heenEnTerug() {
        QCOMPARE(Opslag::heenEnTerug(volledig()), volledig());
        const Activiteit kaal = activiteit(brussel(2024, 12, 14));
        QCOMPARE(Opslag::heenEnTerug(kaal), kaal);
        QVERIFY(!kaal.naarDocument().contains(u"einde"_s));
        QCOMPARE(kaal.naarDocument().size(), 18);

        Agenda agenda{u"AG1"_s, u"School"_s, u"webcal://x.be/a.ics"_s, {u"AC1"_s}, brussel(2025, 1, 1),
                      u"404"_s, 12};
        QCOMPARE(Opslag::heenEnTerug(agenda), agenda);
        const Eigenagenda eigen{u"E1"_s, u"Privé"_s, Eigenagenda::Kleur::terracotta, u"AC1"_s};
        QCOMPARE(Opslag::heenEnTerug(eigen), eigen);
    }

    void alleenId() {
        const QDateTime nu = brussel(2025, 3, 1, 12);
        const VasteKlok klok(nu);
        const Activiteit a = Opslag::gelezen<Activiteit>(QCborMap{{u"id"_s, u"A9"_s}}, klok);
        Activiteit verwacht;
        verwacht.id = u"A9"_s;
        verwacht.datum = nu;
        verwacht.schooljaar = Schooljaar{2024};
        QCOMPARE(a, verwacht);
    }

    void schooljaarVanDatum_data() {
        QTest::addColumn<QDateTime>("datum");
        QTest::addColumn<qint64>("jaar");
        QTest::newRow("15 september") << brussel(2024, 9, 15) << qint64(2024);
        QTest::newRow("31 augustus") << brussel(2025, 8, 31, 23, 30) << qint64(2024);
        QTest::newRow("1 september") << brussel(2025, 9, 1) << qint64(2025);
    }

    void schooljaarVanDatum() {
        QFETCH(QDateTime, datum);
        const QCborMap document{{u"id"_s, u"A"_s}, {u"datum"_s, QCborValue(datum.toUTC())}};
        QTEST(Opslag::gelezen<Activiteit>(document).schooljaar.startJaar, "jaar");
    }

    void soort_data() {
        QTest::addColumn<QCborValue>("waarde");
        QTest::addColumn<Activiteit::Soort>("soort");
        QTest::newRow("pianorepetitie")
            << QCborValue(u"pianorepetitie"_s) << Activiteit::Soort::pianorepetitie;
        QTest::newRow("Toonmoment") << QCborValue(u"Toonmoment"_s) << Activiteit::Soort::andere;
        QTest::newRow("onbekend") << QCborValue(u"concert"_s) << Activiteit::Soort::andere;
    }

    void soort() {
        QFETCH(QCborValue, waarde);
        QTEST(Opslag::gelezen<Activiteit>(QCborMap{{u"id"_s, u"A"_s}, {u"soort"_s, waarde}}).soort, "soort");
    }

    void onleesbaar_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QCborValue>("waarde");
        QTest::newRow("zonder id") << u"id"_s << QCborValue();
        QTest::newRow("schooljaar als tekst") << u"schooljaar"_s << QCborValue(u"2024"_s);
        QTest::newRow("soort als getal") << u"soort"_s << QCborValue(1);
        QTest::newRow("heleDag als tekst") << u"heleDag"_s << QCborValue(u"ja"_s);
        QTest::newRow("lesvrijVoor als tekst") << u"lesvrijVoor"_s << QCborValue(u"AC1"_s);
        QTest::newRow("uur zonder inschrijvingen")
            << u"uren"_s
            << QCborValue(
                   QCborArray{volledig().uren[0].naarDocument(),
                              Opslag::met(volledig().uren[0].naarDocument(), u"inschrijvingIds"_s, {})});
    }

    void onleesbaar() {
        QFETCH(QString, sleutel);
        QFETCH(QCborValue, waarde);
        QVERIFY_THROWS_EXCEPTION(
            Leesfout, Opslag::gelezen<Activiteit>(Opslag::met(volledig().naarDocument(), sleutel, waarde)));
    }

    void agendaOudeSleutel() {
        const Agenda oud = Opslag::gelezen<Agenda>(QCborMap{{u"id"_s, u"AG"_s}, {u"academieId"_s, u"X"_s}});
        QCOMPARE(oud.academieIds, QStringList{u"X"_s});
        QVERIFY(oud.naam.isEmpty() && oud.adres.isEmpty());
        const Agenda beide = Opslag::gelezen<Agenda>(QCborMap{
            {u"id"_s, u"AG"_s}, {u"academieIds"_s, QCborArray{u"A"_s, u"B"_s}}, {u"academieId"_s, u"C"_s}});
        QCOMPARE(beide.academieIds, (QStringList{u"A"_s, u"B"_s}));
        const Agenda leeg = Opslag::gelezen<Agenda>(
            QCborMap{{u"id"_s, u"AG"_s}, {u"academieIds"_s, QCborArray()}, {u"academieId"_s, u"C"_s}});
        QVERIFY(leeg.academieIds.isEmpty());
        QVERIFY(!oud.naarDocument().contains(u"academieId"_s));
        QVERIFY_THROWS_EXCEPTION(
            Leesfout, Opslag::gelezen<Agenda>(QCborMap{{u"id"_s, u"AG"_s}, {u"aantal"_s, u"3"_s}}));
    }

    void eigenagenda() {
        const QCborMap oranje{{u"id"_s, u"E"_s}, {u"naam"_s, u"X"_s}, {u"kleur"_s, u"oranje"_s}};
        QCOMPARE(Opslag::gelezen<Eigenagenda>(oranje).kleur, Eigenagenda::Kleur::blauw);
        QVERIFY_THROWS_EXCEPTION(Leesfout, Opslag::gelezen<Eigenagenda>(Opslag::met(oranje, u"kleur"_s, {})));
        QCOMPARE(Eigenagenda::tint(Eigenagenda::Kleur::terracotta), 5);
        QCOMPARE(Eigenagenda::naamVan(Eigenagenda::Kleur::zeeblauw), u"Zeeblauw"_s);
        QCOMPARE((Eigenagenda{u"E1"_s, u"X"_s, Eigenagenda::Kleur::roze, std::nullopt}).sleutel(),
                 u"eigen-E1"_s);
    }

    void adressenEnTint() {
        QVERIFY(Agenda::isGeldigAdres(u"  https://school.be/agenda.ics \n"_s));
        QVERIFY(Agenda::isGeldigAdres(u"webcal://school.be/a.ics"_s));
        QVERIFY(Agenda::isGeldigAdres(u"HTTPS://school.be/a.ics"_s));
        QVERIFY(!Agenda::isGeldigAdres(u"ftp://school.be/a.ics"_s));
        QVERIFY(!Agenda::isGeldigAdres(u"https://"_s));
        QVERIFY(!Agenda::isGeldigAdres(u"agenda"_s));
        QVERIFY(!Agenda::isGeldigAdres(QString()));
        QCOMPARE(Agendatint::voorBron(QString()), 5);
        QCOMPARE(Agendatint::voorBron(u"abc"_s), 3);
        QCOMPARE(Agendatint::voorBron(u"a"_s), 4);
    }

    void datumteksten_data() {
        QTest::addColumn<Activiteit>("activiteit");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("meerdaags");
        QTest::newRow("hele dag") << activiteit(brussel(2024, 12, 14), {}, true) << u"zaterdag 14 december"_s
                                  << false;
        QTest::newRow("met uur") << activiteit(brussel(2024, 12, 14, 19)) << u"zaterdag 14 december, 19:00"_s
                                 << false;
        QTest::newRow("met einde") << activiteit(brussel(2024, 12, 14, 19), brussel(2024, 12, 14, 21, 30))
                                   << u"zaterdag 14 december, 19:00 – 21:30"_s << false;
        QTest::newRow("meerdaags") << activiteit(brussel(2024, 12, 23, 9), brussel(2025, 1, 3, 17))
                                   << u"maandag 23 december tot en met vrijdag 3 januari"_s << true;
        QTest::newRow("einde voor begin") << activiteit(brussel(2024, 12, 14, 19), brussel(2024, 12, 14, 18))
                                          << u"zaterdag 14 december, 19:00 – 18:00"_s << false;
    }

    void datumteksten() {
        QFETCH(Activiteit, activiteit);
        QTEST(activiteit.datumtekst(belgischeKalender()), "tekst");
        QTEST(activiteit.isMeerdaags(belgischeKalender()), "meerdaags");
    }

    void wanneer_data() {
        QTest::addColumn<QDateTime>("datum");
        QTest::addColumn<QString>("plaats");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("vandaag") << brussel(2024, 12, 12, 19) << QString() << u"Vandaag · 19:00"_s;
        QTest::newRow("morgen") << brussel(2024, 12, 13, 19) << QString() << u"Morgen · 19:00"_s;
        QTest::newRow("over 2 dagen")
            << brussel(2024, 12, 14, 19) << u" Grote zaal "_s << u"Over 2 dagen · 19:00 · Grote zaal"_s;
        QTest::newRow("over 13 dagen") << brussel(2024, 12, 25, 19) << u"   "_s << u"Over 13 dagen · 19:00"_s;
        QTest::newRow("later") << brussel(2024, 12, 26, 19) << QString()
                               << u"Donderdag 26 december · 19:00"_s;
    }

    void wanneer() {
        QFETCH(QDateTime, datum);
        Activiteit a = activiteit(datum);
        QFETCH(QString, plaats);
        a.plaats = plaats;
        QTEST(a.wanneertekst(brussel(2024, 12, 12, 8), belgischeKalender()), "tekst");
    }

    void herinneringen() {
        const Kalender k = belgischeKalender();
        QCOMPARE(Activiteit::standaardHerinnering(brussel(2024, 12, 14, 19), brussel(2024, 12, 12, 9), k),
                 brussel(2024, 12, 12));
        QCOMPARE(Activiteit::standaardHerinnering(brussel(2024, 12, 30, 19), brussel(2024, 12, 12, 9), k),
                 brussel(2024, 12, 23));
        QCOMPARE(Activiteit::standaardHerinnering(brussel(2024, 12, 12, 19), brussel(2024, 12, 12, 9), k),
                 brussel(2024, 12, 12));

        Activiteit a = activiteit(brussel(2024, 12, 14, 10), brussel(2024, 12, 16, 12));
        a.herinnerOp = brussel(2024, 12, 10);
        QVERIFY(!a.herinneringGeldt(brussel(2024, 12, 9, 12), k));
        QVERIFY(a.herinneringGeldt(brussel(2024, 12, 10, 12), k));
        QVERIFY(a.herinneringGeldt(brussel(2024, 12, 16, 23), k));
        QVERIFY(!a.herinneringGeldt(brussel(2024, 12, 17), k));
        a.verborgen = true;
        QVERIFY(!a.herinneringGeldt(brussel(2024, 12, 12), k));
    }

    void titelsEnZoeken() {
        Activiteit a = activiteit(brussel(2024, 12, 14));
        a.eigenTitel = u"   "_s;
        QCOMPARE(a.weergavetitel(), u"Andere"_s);
        QVERIFY(!a.heeftEigenTitel());
        a.titel = u"Élèvenconcert"_s;
        QVERIFY(a.pastBijZoekterm(u"ELEVEN"_s));
        QVERIFY(a.pastBijZoekterm(u"  "_s));
        QVERIFY(!a.pastBijZoekterm(u"piano"_s));

        Activiteit twee = a;
        twee.titel = u"Les 2"_s;
        Activiteit tien = a;
        tien.titel = u"Les 10"_s;
        QVERIFY(Activiteit::komtVoor(twee, tien));
        QVERIFY(!Activiteit::komtVoor(tien, twee));

        QVERIFY(volledig().datumomschrijving(belgischeKalender()) == u"Datum volgt"_s);
        QVERIFY(!volledig().isMeerdaagsOfHeleDag());
        a.soort = Activiteit::Soort::pianorepetitie;
        a.metProgramma = true;
        QVERIFY(!a.heeftProgramma());
    }

    void uren() {
        Activiteit a = activiteit(brussel(2025, 5, 3));
        const Repetitieuur laat{u"L"_s, brussel(2025, 5, 3, 10), brussel(2025, 5, 3, 10, 20), {u"E1"_s}};
        const Repetitieuur vroeg{
            u"V"_s, brussel(2025, 5, 3, 9), brussel(2025, 5, 3, 9, 20), {u"E1"_s, u"E2"_s}};
        a.uren = {laat, vroeg};
        QCOMPARE(a.uurVan({u"E1"_s})->id, u"L"_s);
        QCOMPARE(a.uurVan({u"E9"_s}), std::nullopt);
        const QList<Repetitieuur> verplaatst = a.urenVerplaatst(QDate(2025, 5, 10), belgischeKalender());
        QCOMPARE(verplaatst[0].id, u"V"_s);
        QCOMPARE(verplaatst[1].begin, brussel(2025, 5, 10, 10));

        a.plaats = u" Zaal "_s;
        QCOMPARE(a.programmagegevens(std::nullopt), QStringList{u"Zaal"_s});
        a.notitie = u"\nMeebrengen: lessenaar\n"_s;
        QCOMPARE(a.programmagegevens(u"Noord"_s),
                 (QStringList{u"Zaal · Noord"_s, u"Notitie: Meebrengen: lessenaar"_s}));
    }
};

QTEST_GUILESS_MAIN(ActiviteitTest)
#include "ActiviteitTest.moc"
