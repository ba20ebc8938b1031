/*
 * Pins how activities are stored, compared, described and placed on days, with shorter tests for
 * followed calendars and own agendas. Most rows start from activiteit(), a bare record, or
 * volledig(), which has every optional set, and gewijzigd() derives a variant from a copy. Stored
 * forms are written and read as CBOR maps through the Opslag helpers. Moments are mostly written
 * in Brussels time and read through a Kalender that is passed in, so a table can show how another
 * zone moves the day; calls without a calendar are tested under a Tijdzone that sets the system
 * zone.
 */
#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Agenda.h"
#include "Kern/Activiteiten/Eigenagenda.h"
#include "Kern/Basis/Leesfout.h"
#include "Kern/Basis/VasteKlok.h"
#include "Opslag.h"
#include "Tijdzone.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Takes wall-clock time in the zone of the Belgian calendar, so results do not depend on the zone
// of the machine. Without an hour it gives midnight, which is how the tables write a whole day.
QDateTime brussel(int jaar, int maand, int dag, int uur = 0, int minuut = 0) {
    return QDateTime(QDate(jaar, maand, dag), QTime(uur, minuut), belgischeKalender().tijdzone());
}

// The school year is derived from the date, as reading does when the key is missing, so the two
// agree unless a test changes one of them on purpose.
Activiteit activiteit(const QDateTime& datum, std::optional<QDateTime> einde = {}, bool heleDag = false) {
    Activiteit a;
    a.id = u"A1"_s;
    a.datum = datum;
    a.schooljaar = Activiteit::schooljaarVan(datum);
    a.einde = einde;
    a.heleDag = heleDag;
    return a;
}

// A key missing from a document reads back as the field's default. The values here therefore
// mostly differ from the defaults, so that a field lost in writing or reading shows up as an
// unequal record.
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
    // The fields of an hour go in as id, begin, end and the ids of its enrolments; this one runs
    // from 18:00 to 18:20.
    a.uren = {Repetitieuur{u"U1"_s, brussel(2024, 12, 14, 18), brussel(2024, 12, 14, 18, 20), {u"I1"_s}}};
    return a;
}

// Takes the activity by value, so the record a table starts from stays as it was and can serve for
// the next row.
template <class Wijziging>
Activiteit gewijzigd(Activiteit a, Wijziging wijziging) {
    wijziging(a);
    return a;
}

// QCborMap keeps its keys in the order they were inserted, so comparing this list also checks the
// order of writing.
QStringList sleutelsVan(const QCborMap& document) {
    QStringList sleutels;
    for (const QCborValue& sleutel : document.keys())
        sleutels.append(sleutel.toString());
    return sleutels;
}

// The zone varies but the locale stays Dutch for Belgium, so a different text in a test comes from
// the zone and not from the language.
Kalender kalenderIn(const QByteArray& zone) {
    return Kalender(QTimeZone(zone), QLocale(QLocale::Dutch, QLocale::Belgium));
}

// Wall-clock time in the given zone: 00:30 on 10 December in Tokyo is 16:30 on 9 December in
// Brussels.
QDateTime in(const QByteArray& zone, int jaar, int maand, int dag, int uur = 0, int minuut = 0) {
    return QDateTime(QDate(jaar, maand, dag), QTime(uur, minuut), QTimeZone(zone));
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
        // An absent optional leaves its key out altogether; it is not written as null.
        QVERIFY(!kaal.naarDocument().contains(u"einde"_s));
        // 25 keys in a full record, less the seven optionals that are absent here.
        QCOMPARE(kaal.naarDocument().size(), 18);

        Agenda agenda{u"AG1"_s, u"School"_s, u"webcal://x.be/a.ics"_s, {u"AC1"_s}, brussel(2025, 1, 1),
                      u"404"_s, 12};
        QCOMPARE(Opslag::heenEnTerug(agenda), agenda);
        const Eigenagenda eigen{u"E1"_s, u"Privé"_s, Eigenagenda::Kleur::terracotta, u"AC1"_s};
        QCOMPARE(Opslag::heenEnTerug(eigen), eigen);
    }

    // These names and their order are the stored form. Renaming a key would make existing records
    // read as if the field were missing.
    void sleutels() {
        const QStringList alle{
            u"id"_s,         u"schooljaar"_s,   u"soort"_s,      u"titel"_s,          u"datum"_s,
            u"einde"_s,      u"heleDag"_s,      u"plaats"_s,     u"academieId"_s,     u"inspeellokaal"_s,
            u"notitie"_s,    u"notitieThuis"_s, u"herinnerOp"_s, u"herinneringWeg"_s, u"bron"_s,
            u"verborgen"_s,  u"eigenTitel"_s,   u"lesvrij"_s,    u"lesvrijVoor"_s,    u"verdwenen"_s,
            u"datumVolgt"_s, u"metProgramma"_s, u"agendaId"_s,   u"toonmomentId"_s,   u"uren"_s};
        QCOMPARE(sleutelsVan(volledig().naarDocument()), alle);
        // Starts from the full list, so the remaining keys must also keep their relative order.
        // Empty texts, empty lists and false flags are still written.
        QStringList zonderOpties = alle;
        for (const QString& optie : {u"einde"_s, u"academieId"_s, u"herinnerOp"_s, u"bron"_s, u"eigenTitel"_s,
                                     u"agendaId"_s, u"toonmomentId"_s})
            zonderOpties.removeOne(optie);
        QCOMPARE(sleutelsVan(activiteit(brussel(2024, 12, 14)).naarDocument()), zonderOpties);
    }

    // Without a date the record still reads the same each time, whatever the clock says.
    void zonderDatum_data() {
        QTest::addColumn<QCborMap>("document");
        QTest::addColumn<QDateTime>("datum");
        QTest::addColumn<qint64>("jaar");
        // With neither key the date falls back to 1 January 1970, and the year follows from that
        // date: January still belongs to the school year that began in September 1969.
        QTest::newRow("alleen id") << QCborMap{{u"id"_s, u"A9"_s}} << brussel(1970, 1, 1) << qint64(1969);
        // A stored school year without a date gives the first day of that year, 1 September.
        QTest::newRow("met schooljaar")
            << QCborMap{{u"id"_s, u"A9"_s}, {u"schooljaar"_s, 2024}} << brussel(2024, 9, 1) << qint64(2024);
        // A date of null counts as a missing date and is not an error.
        QTest::newRow("datum null") << QCborMap{{u"id"_s, u"A9"_s},
                                                {u"schooljaar"_s, 2024},
                                                {u"datum"_s, QCborValue(QCborValue::Null)}}
                                    << brussel(2024, 9, 1) << qint64(2024);
        // QDate knows no year 0, so there is no 1 September to fall back on and the date becomes
        // that of 1970, while the stored year 0 is kept.
        QTest::newRow("schooljaar zonder eerste dag")
            << QCborMap{{u"id"_s, u"A9"_s}, {u"schooljaar"_s, 0}} << brussel(1970, 1, 1) << qint64(0);
    }

    void zonderDatum() {
        QFETCH(QCborMap, document);
        QFETCH(QDateTime, datum);
        QFETCH(qint64, jaar);
        // The two clocks lie in different school years, 2024 and 2031, so a fallback taken from
        // the current time would make the two records differ.
        const Activiteit maart = Opslag::gelezen<Activiteit>(document, VasteKlok(brussel(2025, 3, 1, 12)));
        const Activiteit later = Opslag::gelezen<Activiteit>(document, VasteKlok(brussel(2031, 10, 5, 8)));
        QCOMPARE(maart, later);
        // Built from a default record, so each other missing key must also read as its field's
        // default.
        Activiteit verwacht;
        verwacht.id = u"A9"_s;
        verwacht.datum = datum;
        verwacht.schooljaar = Schooljaar{jaar};
        QCOMPARE(maart, verwacht);
        // Writing turns the fallback date into an ordinary stored one. In the row with year 0 the
        // stored year must then win over the 1969 that the date would give.
        QCOMPARE(Opslag::heenEnTerug(maart), maart);
    }

    // Records that differ in one stored field are unequal and, in practice, hash apart.
    void gelijkheid_data() {
        QTest::addColumn<Activiteit>("een");
        QTest::addColumn<Activiteit>("ander");
        const Activiteit v = volledig();
        const Activiteit kaal = activiteit(brussel(2024, 12, 14));
        // The date stays in 2024, so the school year has to be compared as a field of its own and
        // not derived from the date.
        QTest::newRow("schooljaar") << v
                                    << gewijzigd(v, [](Activiteit& a) { a.schooljaar = Schooljaar{2025}; });
        QTest::newRow("soort") << v
                               << gewijzigd(v, [](Activiteit& a) { a.soort = Activiteit::Soort::andere; });
        // Equality looks at the stored text. The shown title is trimmed, so these two records look
        // alike on screen and still differ.
        QTest::newRow("titel") << v << gewijzigd(v, [](Activiteit& a) { a.titel += u' '; });
        QTest::newRow("datum een minuut later")
            << v << gewijzigd(v, [](Activiteit& a) { a.datum = a.datum.addSecs(60); });
        QTest::newRow("einde weg") << v << gewijzigd(v, [](Activiteit& a) { a.einde.reset(); });
        // An optional that holds an empty text is not the same as an absent one: the first is
        // written with its key, the second without.
        QTest::newRow("academieId leeg of afwezig")
            << kaal << gewijzigd(kaal, [](Activiteit& a) { a.academieId = QString(); });
        QTest::newRow("eigenTitel leeg of afwezig")
            << kaal << gewijzigd(kaal, [](Activiteit& a) { a.eigenTitel = QString(); });
        QTest::newRow("verdwenen") << v << gewijzigd(v, [](Activiteit& a) { a.verdwenen = false; });
        // The same two ids in another order make an unequal record, so lists compare by position
        // and not as sets.
        QTest::newRow("lesvrijVoor in andere volgorde") << gewijzigd(v, [](Activiteit& a) {
            a.lesvrijVoor = {u"A"_s, u"B"_s};
        }) << gewijzigd(v, [](Activiteit& a) {
            a.lesvrijVoor = {u"B"_s, u"A"_s};
        });
        QTest::newRow("toonmomentId") << v << gewijzigd(v, [](Activiteit& a) { a.toonmomentId = u"T2"_s; });
        // A change inside a nested hour must reach the equality and the hash of the whole
        // activity.
        QTest::newRow("een inschrijving meer in een uur")
            << v << gewijzigd(v, [](Activiteit& a) { a.uren[0].inschrijvingIds.append(u"I2"_s); });
        QTest::newRow("einde van een uur")
            << v << gewijzigd(v, [](Activiteit& a) { a.uren[0].einde = a.uren[0].einde.addSecs(60); });
    }

    void gelijkheid() {
        QFETCH(Activiteit, een);
        QFETCH(Activiteit, ander);
        QVERIFY(!(een == ander));
        // Different hashes are not something a hash promises. The check holds for these rows and
        // notices a field that was left out of qHash.
        QVERIFY(qHash(een) != qHash(ander));
        const Activiteit kopie = een;
        QCOMPARE(kopie, een);
        // QDateTime compares moments whatever zone they are expressed in. The hash has to do the
        // same, or an equal record read from storage would land elsewhere in a QSet.
        QCOMPARE(qHash(Opslag::heenEnTerug(een)), qHash(een));
        // The copy must fall together with the original while the variant stays, so three
        // insertions leave two entries. That takes both == and qHash.
        QCOMPARE((QSet<Activiteit>{een, kopie, ander}).size(), 2);
    }

    void soorten_data() {
        // Column ruw is the text that is stored; the name columns are for display and may read
        // alike, as in the first three rows.
        QTest::addColumn<Activiteit::Soort>("soort");
        QTest::addColumn<QString>("ruw");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("menunaam");
        QTest::addColumn<QString>("bladnaam");
        QTest::addColumn<QString>("symbool");
        QTest::addColumn<bool>("altijdProgramma");
        QTest::newRow("technischeProef")
            << Activiteit::Soort::technischeProef << u"technischeProef"_s << u"Technische proef"_s
            << u"Technische proef"_s << u"Technische proef"_s << u"checkmark.seal"_s << true;
        QTest::newRow("toonmoment") << Activiteit::Soort::toonmoment << u"toonmoment"_s << u"Toonmoment"_s
                                    << u"Toonmoment"_s << u"Toonmoment"_s << u"music.mic"_s << true;
        QTest::newRow("pianorepetitie")
            << Activiteit::Soort::pianorepetitie << u"pianorepetitie"_s << u"Pianorepetitie"_s
            << u"Pianorepetitie"_s << u"Pianorepetitie"_s << u"pianokeys"_s << false;
        // The one kind whose three display names all differ, so a mix-up between naam, menunaam
        // and bladnaam shows here.
        QTest::newRow("andere") << Activiteit::Soort::andere << u"andere"_s << u"Andere"_s
                                << u"Andere activiteit"_s << u"Activiteit"_s << u"calendar"_s << false;
    }

    void soorten() {
        QFETCH(Activiteit::Soort, soort);
        QFETCH(QString, ruw);
        QCOMPARE(Activiteit::ruweWaarde(soort), ruw);
        // The raw text must lead back to the same kind, or a stored activity would change its kind
        // when read.
        QCOMPARE(Activiteit::uitRuweWaarde(ruw), soort);
        QTEST(Activiteit::naam(soort), "naam");
        QTEST(Activiteit::menunaam(soort), "menunaam");
        QTEST(Activiteit::bladnaam(soort), "bladnaam");
        QTEST(Activiteit::symbool(soort), "symbool");
        QTEST(Activiteit::heeftAltijdProgramma(soort), "altijdProgramma");
        Activiteit a = activiteit(brussel(2024, 12, 14));
        a.soort = soort;
        // Ties the raw value to what is really written, so ruweWaarde and naarDocument cannot
        // drift apart.
        QCOMPARE(a.naarDocument().value(u"soort"_s).toString(), ruw);
        QCOMPARE(Opslag::heenEnTerug(a).soort, soort);
    }

    void soortlijsten() {
        using S = Activiteit::Soort;
        QCOMPARE(Activiteit::alleSoorten(),
                 (QList<S>{S::technischeProef, S::toonmoment, S::pianorepetitie, S::andere}));
        // The list to choose from has its own order and leaves out pianorepetitie, which does
        // exist as a stored kind.
        QCOMPARE(Activiteit::kiesbareSoorten(), (QList<S>{S::toonmoment, S::technischeProef, S::andere}));
        // Raw values match exactly: a capital, a leading space or a null text gives no kind at
        // all, and the caller decides what to do then.
        QCOMPARE(Activiteit::uitRuweWaarde(u"Toonmoment"_s), std::nullopt);
        QCOMPARE(Activiteit::uitRuweWaarde(u" andere"_s), std::nullopt);
        QCOMPARE(Activiteit::uitRuweWaarde(QString()), std::nullopt);
        // Pins the length of the explanation, so rewording it means adjusting this number.
        QCOMPARE(Activiteit::toonmomentenuitleg.size(), 182);
    }

    void schooljaarVanDatum_data() {
        QTest::addColumn<QDateTime>("datum");
        QTest::addColumn<qint64>("jaar");
        QTest::newRow("15 september") << brussel(2024, 9, 15) << qint64(2024);
        // Half past eleven on the last evening still belongs to the year that began in September
        // 2024.
        QTest::newRow("31 augustus") << brussel(2025, 8, 31, 23, 30) << qint64(2024);
        // Midnight on 1 September in Brussels is 22:00 on 31 August in UTC. The year comes out as
        // 2025 only if the date is judged in Belgian time.
        QTest::newRow("1 september") << brussel(2025, 9, 1) << qint64(2025);
    }

    void schooljaarVanDatum() {
        QFETCH(QDateTime, datum);
        // The document has no school year, so reading must derive it. The date goes in as UTC, so
        // the zone it was made in cannot help.
        const QCborMap document{{u"id"_s, u"A"_s}, {u"datum"_s, QCborValue(datum.toUTC())}};
        QTEST(Opslag::gelezen<Activiteit>(document).schooljaar.startJaar, "jaar");
    }

    void soort_data() {
        QTest::addColumn<QCborValue>("waarde");
        QTest::addColumn<Activiteit::Soort>("soort");
        QTest::newRow("pianorepetitie")
            << QCborValue(u"pianorepetitie"_s) << Activiteit::Soort::pianorepetitie;
        // Any text that is not an exact raw value reads as andere, so a record with an unknown
        // kind stays readable. A value that is no text is refused, as onleesbaar shows.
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
        // An undefined value stands for the missing id. Unlike a missing date, it has no fallback.
        QTest::newRow("zonder id") << u"id"_s << QCborValue();
        // A value of the wrong type is an error. It is neither converted, though this text holds a
        // number, nor replaced by a default as a missing key is.
        QTest::newRow("schooljaar als tekst") << u"schooljaar"_s << QCborValue(u"2024"_s);
        QTest::newRow("soort als getal") << u"soort"_s << QCborValue(1);
        QTest::newRow("heleDag als tekst") << u"heleDag"_s << QCborValue(u"ja"_s);
        QTest::newRow("lesvrijVoor als tekst") << u"lesvrijVoor"_s << QCborValue(u"AC1"_s);
        // The first hour is sound and the second lacks its enrolments. One bad hour makes the
        // whole activity unreadable; it is not skipped.
        QTest::newRow("uur zonder inschrijvingen")
            << u"uren"_s
            << QCborValue(
                   QCborArray{volledig().uren[0].naarDocument(),
                              Opslag::met(volledig().uren[0].naarDocument(), u"inschrijvingIds"_s, {})});
    }

    void onleesbaar() {
        QFETCH(QString, sleutel);
        QFETCH(QCborValue, waarde);
        // Starts from a complete document and changes one key, so that key is the cause of the
        // exception.
        QVERIFY_THROWS_EXCEPTION(
            Leesfout, Opslag::gelezen<Activiteit>(Opslag::met(volledig().naarDocument(), sleutel, waarde)));
    }

    void agendaOudeSleutel() {
        // A single id under the key academieId is read as a list of one.
        const Agenda oud = Opslag::gelezen<Agenda>(QCborMap{{u"id"_s, u"AG"_s}, {u"academieId"_s, u"X"_s}});
        QCOMPARE(oud.academieIds, QStringList{u"X"_s});
        QVERIFY(oud.naam.isEmpty() && oud.adres.isEmpty());
        // When both keys are present the list wins and C is ignored.
        const Agenda beide = Opslag::gelezen<Agenda>(QCborMap{
            {u"id"_s, u"AG"_s}, {u"academieIds"_s, QCborArray{u"A"_s, u"B"_s}}, {u"academieId"_s, u"C"_s}});
        QCOMPARE(beide.academieIds, (QStringList{u"A"_s, u"B"_s}));
        // An empty list counts as present too. If C were taken here, a calendar that was detached
        // from its academies would be attached again on reading.
        const Agenda leeg = Opslag::gelezen<Agenda>(
            QCborMap{{u"id"_s, u"AG"_s}, {u"academieIds"_s, QCborArray()}, {u"academieId"_s, u"C"_s}});
        QVERIFY(leeg.academieIds.isEmpty());
        // Writing uses the list alone, so a record read from the single key is stored in the list
        // form the next time.
        QVERIFY(!oud.naarDocument().contains(u"academieId"_s));
        QVERIFY_THROWS_EXCEPTION(
            Leesfout, Opslag::gelezen<Agenda>(QCborMap{{u"id"_s, u"AG"_s}, {u"aantal"_s, u"3"_s}}));
    }

    void eigenagenda() {
        // An unknown colour name falls back to blue, but a colour that is missing altogether makes
        // the record unreadable.
        const QCborMap oranje{{u"id"_s, u"E"_s}, {u"naam"_s, u"X"_s}, {u"kleur"_s, u"oranje"_s}};
        QCOMPARE(Opslag::gelezen<Eigenagenda>(oranje).kleur, Eigenagenda::Kleur::blauw);
        QVERIFY_THROWS_EXCEPTION(Leesfout, Opslag::gelezen<Eigenagenda>(Opslag::met(oranje, u"kleur"_s, {})));
        QCOMPARE(Eigenagenda::tint(Eigenagenda::Kleur::terracotta), 5);
        QCOMPARE(Eigenagenda::naamVan(Eigenagenda::Kleur::zeeblauw), u"Zeeblauw"_s);
        // The prefix sets the key apart from the bare id, E1 becoming eigen-E1.
        QCOMPARE((Eigenagenda{u"E1"_s, u"X"_s, Eigenagenda::Kleur::roze, std::nullopt}).sleutel(),
                 u"eigen-E1"_s);
    }

    void adressenEnTint() {
        // The address is judged after trimming, so a pasted link with spaces or a newline around
        // it passes, and the case of the scheme does not matter.
        QVERIFY(Agenda::isGeldigAdres(u"  https://school.be/agenda.ics \n"_s));
        QVERIFY(Agenda::isGeldigAdres(u"webcal://school.be/a.ics"_s));
        QVERIFY(Agenda::isGeldigAdres(u"HTTPS://school.be/a.ics"_s));
        QVERIFY(!Agenda::isGeldigAdres(u"ftp://school.be/a.ics"_s));
        // A known scheme is not enough; something has to follow it.
        QVERIFY(!Agenda::isGeldigAdres(u"https://"_s));
        QVERIFY(!Agenda::isGeldigAdres(u"agenda"_s));
        QVERIFY(!Agenda::isGeldigAdres(QString()));
        // The expected tints are fixed numbers, so a tint must follow from the source text alone.
        // A hash with a seed that differs per run would give calendars another colour at each
        // start.
        QCOMPARE(Agendatint::voorBron(QString()), 5);
        QCOMPARE(Agendatint::voorBron(u"abc"_s), 3);
        QCOMPARE(Agendatint::voorBron(u"a"_s), 4);
    }

    void datumteksten_data() {
        QTest::addColumn<Activiteit>("activiteit");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("tijd"); // empty: no time
        QTest::addColumn<bool>("meerdaags");
        const QByteArray b = "Europe/Brussels";
        QTest::newRow("hele dag") << activiteit(brussel(2024, 12, 14), {}, true) << b
                                  << u"zaterdag 14 december"_s << QString() << false;
        QTest::newRow("met uur") << activiteit(brussel(2024, 12, 14, 19)) << b
                                 << u"zaterdag 14 december, 19:00"_s << u"19:00"_s << false;
        QTest::newRow("met einde") << activiteit(brussel(2024, 12, 14, 19), brussel(2024, 12, 14, 21, 30))
                                   << b << u"zaterdag 14 december, 19:00 – 21:30"_s << u"19:00"_s << false;
        // Once the activity spans several days the date text drops the hours, while tijdtekst
        // still gives the begin time.
        QTest::newRow("meerdaags met uren")
            << activiteit(brussel(2024, 12, 23, 9), brussel(2025, 1, 3, 17)) << b
            << u"maandag 23 december tot en met vrijdag 3 januari"_s << u"09:00"_s << true;
        QTest::newRow("meerdaags, hele dagen")
            << activiteit(brussel(2024, 12, 23), brussel(2025, 1, 3), true) << b
            << u"maandag 23 december tot en met vrijdag 3 januari"_s << QString() << true;
        // An end before the begin on the same day is shown as it stands; it is not swapped or left
        // out, and it does not make the activity span days.
        QTest::newRow("einde voor begin")
            << activiteit(brussel(2024, 12, 14, 19), brussel(2024, 12, 14, 18)) << b
            << u"zaterdag 14 december, 19:00 – 18:00"_s << u"19:00"_s << false;
        // Midnight belongs to the day it opens, so an evening that ends at 00:00 counts as two
        // days and loses its hours in the text.
        QTest::newRow("einde om middernacht")
            << activiteit(brussel(2024, 12, 14, 20), brussel(2024, 12, 15)) << b
            << u"zaterdag 14 december tot en met zondag 15 december"_s << u"20:00"_s << true;
        // datumtekst ignores the flag for a date still to follow. datumomschrijving is the one
        // that replaces the text.
        QTest::newRow("datum volgt telt niet mee")
            << gewijzigd(activiteit(brussel(2024, 12, 14, 19)), [](Activiteit& a) { a.datumVolgt = true; })
            << b << u"zaterdag 14 december, 19:00"_s << u"19:00"_s << false;
        // 15:00 to 18:30 in Brussels is 23:00 to 02:30 in Tokyo.
        QTest::newRow("in Tokio over middernacht")
            << activiteit(brussel(2024, 12, 14, 15), brussel(2024, 12, 14, 18, 30))
            << QByteArray("Asia/Tokyo") << u"zaterdag 14 december tot en met zondag 15 december"_s
            << u"23:00"_s << true;
    }

    void datumteksten() {
        QFETCH(Activiteit, activiteit);
        QFETCH(QByteArray, zone);
        QFETCH(QString, tijd);
        const Kalender k = kalenderIn(zone);
        QTEST(activiteit.datumtekst(k), "tekst");
        QTEST(activiteit.isMeerdaags(k), "meerdaags");
        // Checked apart from the value, because value_or would make an absent time and an empty
        // time text look the same.
        QCOMPARE(activiteit.tijdtekst(k).has_value(), !tijd.isEmpty());
        QCOMPARE(activiteit.tijdtekst(k).value_or(QString()), tijd);
    }

    // The description is in the computer's own calendar, not the Brussels one.
    void datumomschrijving_data() {
        QTest::addColumn<QByteArray>("systeemzone");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("Brussel") << QByteArray("Europe/Brussels") << u"zaterdag 14 december, 19:00 – 21:30"_s;
        // 19:00 in Brussels in winter is 18:00 UTC and so 03:00 the next day in Tokyo; begin and
        // end move together and the text stays within one day.
        QTest::newRow("Tokio") << QByteArray("Asia/Tokyo") << u"zondag 15 december, 03:00 – 05:30"_s;
        QTest::newRow("New York") << QByteArray("America/New_York")
                                  << u"zaterdag 14 december, 13:00 – 15:30"_s;
    }

    void datumomschrijving() {
        QFETCH(QByteArray, systeemzone);
        // Not used by name afterwards: it is there so that Kalender::vanHetSysteem() works in this
        // zone, and it has to exist before the calls below.
        const Tijdzone tijdzone(systeemzone);
        Activiteit a = activiteit(brussel(2024, 12, 14, 19), brussel(2024, 12, 14, 21, 30));
        QTEST(a.datumomschrijving(), "tekst");
        QCOMPARE(a.datumomschrijving(), a.datumtekst(Kalender::vanHetSysteem()));
        // With the date still to follow, the whole description gives way, hours included, though
        // date and end are still stored.
        a.datumVolgt = true;
        QCOMPARE(a.datumomschrijving(), u"Datum volgt"_s);
    }

    void dagen_data() {
        QTest::addColumn<Activiteit>("activiteit");
        QTest::addColumn<QDateTime>("laatste");
        QTest::addColumn<bool>("meerdaagsOfHeleDag");
        QTest::newRow("zonder einde")
            << activiteit(brussel(2024, 12, 14, 19)) << brussel(2024, 12, 14) << false;
        QTest::newRow("hele dag") << activiteit(brussel(2024, 12, 14), {}, true) << brussel(2024, 12, 14)
                                  << true;
        // An end on an earlier day does not pull the last day back: it stays the day of the begin,
        // so the last day never comes before the first.
        QTest::newRow("einde voor begin") << activiteit(brussel(2024, 12, 14, 19), brussel(2024, 12, 13, 18))
                                          << brussel(2024, 12, 14) << false;
        QTest::newRow("meerdaags met uren")
            << activiteit(brussel(2024, 12, 23, 9), brussel(2025, 1, 3, 17)) << brussel(2025, 1, 3) << true;
        // The flag for a date still to follow turns the answer to false, even for a whole day. The
        // last day is still computed as usual.
        QTest::newRow("datum volgt, hele dag") << gewijzigd(activiteit(brussel(2024, 12, 14), {}, true),
                                                            [](Activiteit& a) { a.datumVolgt = true; })
                                               << brussel(2024, 12, 14) << false;
    }

    void dagen() {
        QFETCH(Activiteit, activiteit);
        QFETCH(QDateTime, laatste);
        const Kalender k = belgischeKalender();
        QCOMPARE(activiteit.eersteDag(k), k.beginVanDag(activiteit.datum));
        QCOMPARE(activiteit.laatsteDag(k), laatste);
        QTEST(activiteit.isMeerdaagsOfHeleDag(), "meerdaagsOfHeleDag");
        // An activity lasts through its whole last day, whatever its end time: 23 hours after
        // midnight still counts, the next midnight does not.
        QVERIFY(activiteit.duurtNogOp(laatste.addSecs(23 * 3600), k));
        QVERIFY(!activiteit.duurtNogOp(laatste.addDays(1), k));
    }

    void wanneer_data() {
        QTest::addColumn<Activiteit>("activiteit");
        QTest::addColumn<QDateTime>("vandaag");
        QTest::addColumn<QString>("tekst");
        // Thursday 12 December at 08:00, the day from which most rows below count.
        const QDateTime donderdag = brussel(2024, 12, 12, 8);
        const auto op = [](const QDateTime& datum, const QString& plaats) {
            return gewijzigd(activiteit(datum), [&](Activiteit& a) { a.plaats = plaats; });
        };
        QTest::newRow("vandaag") << op(brussel(2024, 12, 12, 19), {}) << donderdag << u"Vandaag · 19:00"_s;
        QTest::newRow("morgen") << op(brussel(2024, 12, 13, 19), {}) << donderdag << u"Morgen · 19:00"_s;
        QTest::newRow("over 2 dagen") << op(brussel(2024, 12, 14, 19), u" Grote zaal "_s) << donderdag
                                      << u"Over 2 dagen · 19:00 · Grote zaal"_s;
        // A place of spaces alone counts as none, so its separator goes too. Thirteen days is the
        // last distance given as a count.
        QTest::newRow("over 13 dagen, plaats van spaties")
            << op(brussel(2024, 12, 25, 19), u"   "_s) << donderdag << u"Over 13 dagen · 19:00"_s;
        // From 26 - 12 = 14 days on, the weekday and date take the place of the count.
        QTest::newRow("over 14 dagen")
            << op(brussel(2024, 12, 26, 19), {}) << donderdag << u"Donderdag 26 december · 19:00"_s;
        // Began two days ago and runs until the 14th, so it reads as today. The hour shown is
        // still that of the begin.
        QTest::newRow("begon eerder, loopt nog")
            << activiteit(brussel(2024, 12, 10, 19), brussel(2024, 12, 14, 12)) << donderdag
            << u"Vandaag · 19:00"_s;
        QTest::newRow("hele dag") << activiteit(brussel(2024, 12, 14), {}, true) << donderdag
                                  << u"Over 2 dagen"_s;
        // One hour lies between these moments but midnight does too, so it reads as tomorrow:
        // calendar days are counted and not blocks of 24 hours.
        QTest::newRow("dagen, geen uren")
            << op(brussel(2024, 12, 13, 0, 30), {}) << brussel(2024, 12, 12, 23, 30) << u"Morgen · 00:30"_s;
        QTest::newRow("plaats met tabs")
            << op(brussel(2024, 12, 14, 19), u"\tAula\t"_s) << donderdag << u"Over 2 dagen · 19:00 · Aula"_s;
        // Trimming the place removes spaces and tabs but keeps a newline. Titles differ in this:
        // there a newline at the end goes as well.
        QTest::newRow("regeleinde in de plaats blijft")
            << op(brussel(2024, 12, 14, 19), u"Aula\n"_s) << donderdag << u"Over 2 dagen · 19:00 · Aula\n"_s;
    }

    void wanneer() {
        QFETCH(Activiteit, activiteit);
        QFETCH(QDateTime, vandaag);
        QTEST(activiteit.wanneertekst(vandaag, belgischeKalender()), "tekst");
    }

    void standaardHerinnering_data() {
        QTest::addColumn<QDateTime>("datum");
        QTest::addColumn<QDateTime>("vandaag");
        QTest::addColumn<QDateTime>("herinnering");
        const QDateTime donderdag = brussel(2024, 12, 12, 9);
        // A week before the 14th is the 7th, which is already past, so the reminder moves up to
        // today.
        QTest::newRow("binnen de week") << brussel(2024, 12, 14, 19) << donderdag << brussel(2024, 12, 12);
        QTest::newRow("later") << brussel(2024, 12, 30, 19) << donderdag << brussel(2024, 12, 23);
        QTest::newRow("vandaag") << brussel(2024, 12, 12, 19) << donderdag << brussel(2024, 12, 12);
        // A week earlier would be 24 November, and moving that up to today gives the 12th, after
        // the activity. The activity's own day is the upper limit, so it becomes 1 December.
        QTest::newRow("voorbij") << brussel(2024, 12, 1, 19) << donderdag << brussel(2024, 12, 1);
        // A week of calendar days back over the change to winter time, not 168 hours.
        QTest::newRow("over de wintertijd")
            << brussel(2025, 10, 30, 10) << brussel(2025, 10, 1, 9) << brussel(2025, 10, 23);
    }

    void standaardHerinnering() {
        QFETCH(QDateTime, datum);
        QFETCH(QDateTime, vandaag);
        QTEST(Activiteit::standaardHerinnering(datum, vandaag, belgischeKalender()), "herinnering");
    }

    void herinneringGeldt_data() {
        QTest::addColumn<Activiteit>("activiteit");
        QTest::addColumn<QDateTime>("dag");
        QTest::addColumn<bool>("geldt");
        Activiteit a = activiteit(brussel(2024, 12, 14, 10), brussel(2024, 12, 16, 12));
        // The reminder holds from this day through the last day of the activity, here 10 to 16
        // December with both ends included.
        a.herinnerOp = brussel(2024, 12, 10);
        QTest::newRow("dag ervoor") << a << brussel(2024, 12, 9, 23, 59) << false;
        QTest::newRow("eigen dag") << a << brussel(2024, 12, 10) << true;
        // The activity ended at 12:00, yet the reminder still holds at 23:00, since days are
        // compared and not hours.
        QTest::newRow("laatste dag") << a << brussel(2024, 12, 16, 23) << true;
        QTest::newRow("dag erna") << a << brussel(2024, 12, 17) << false;
        QTest::newRow("weggeklikt") << gewijzigd(a, [](Activiteit& x) { x.herinneringWeg = true; })
                                    << brussel(2024, 12, 12) << false;
        QTest::newRow("verborgen") << gewijzigd(a, [](Activiteit& x) { x.verborgen = true; })
                                   << brussel(2024, 12, 12) << false;
        QTest::newRow("zonder herinnering")
            << gewijzigd(a, [](Activiteit& x) { x.herinnerOp.reset(); }) << brussel(2024, 12, 12) << false;
        // A date still to follow does not silence the reminder; a dismissed reminder and a hidden
        // activity do.
        QTest::newRow("datum volgt telt niet mee")
            << gewijzigd(a, [](Activiteit& x) { x.datumVolgt = true; }) << brussel(2024, 12, 12) << true;
    }

    void herinneringGeldt() {
        QFETCH(Activiteit, activiteit);
        QFETCH(QDateTime, dag);
        QTEST(activiteit.herinneringGeldt(dag, belgischeKalender()), "geldt");
    }

    void herinneringBlijftWeg_data() {
        QTest::addColumn<Activiteit>("activiteit");
        QTest::addColumn<std::optional<QDateTime>>("nieuw");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<bool>("blijftWeg");
        // A dismissed reminder on 10 December. The question is whether it stays dismissed once the
        // reminder is set to a new moment.
        Activiteit weg = activiteit(brussel(2024, 12, 14, 19));
        weg.herinnerOp = brussel(2024, 12, 10);
        weg.herinneringWeg = true;
        const QByteArray b = "Europe/Brussels";
        // The old moment is midnight and the new one 20:00, but both fall on the 10th, so the
        // dismissal stands.
        QTest::newRow("zelfde dag") << weg << std::optional(brussel(2024, 12, 10, 20)) << b << true;
        QTest::newRow("andere dag") << weg << std::optional(brussel(2024, 12, 11)) << b << false;
        // A reminder that was not dismissed has nothing to keep, so even the same day gives false.
        QTest::newRow("niet weggeklikt") << gewijzigd(weg, [](Activiteit& a) { a.herinneringWeg = false; })
                                         << std::optional(brussel(2024, 12, 10)) << b << false;
        QTest::newRow("geen nieuwe") << weg << std::optional<QDateTime>() << b << false;
        QTest::newRow("geen oude") << gewijzigd(weg, [](Activiteit& a) { a.herinnerOp.reset(); })
                                   << std::optional(brussel(2024, 12, 10)) << b << false;
        // 20:00 in Brussels is already the next day in Tokyo.
        QTest::newRow("andere dag in Tokio")
            << weg << std::optional(brussel(2024, 12, 10, 20)) << QByteArray("Asia/Tokyo") << false;
    }

    void herinneringBlijftWeg() {
        QFETCH(Activiteit, activiteit);
        QFETCH(std::optional<QDateTime>, nieuw);
        QFETCH(QByteArray, zone);
        // The calendar passed in decides what the same day is. In Tokyo the old moment is 08:00 on
        // the 10th and the new one 04:00 on the 11th, so the dismissal lapses.
        QTEST(activiteit.herinneringBlijftWeg(nieuw, kalenderIn(zone)), "blijftWeg");
    }

    // The day stays the one the teacher picked in her own calendar, and never lies after the activity's.
    void herinneringsdag_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("gekozen");
        QTest::addColumn<QDateTime>("datum");
        QTest::addColumn<QDateTime>("dag");
        const QDateTime concert = brussel(2024, 12, 14, 19);
        // In Brussels this moment is still 16:30 on the 9th. The date is read in the picker's zone
        // and that same date is then built in Brussels, which gives the 10th.
        QTest::newRow("Tokio, vroeg in de ochtend")
            << QByteArray("Asia/Tokyo") << in("Asia/Tokyo", 2024, 12, 10, 0, 30) << concert
            << brussel(2024, 12, 10);
        // The opposite case: in Brussels it is already 03:00 on the 11th, and the picked 10th must
        // still stand.
        QTest::newRow("New York, 's avonds")
            << QByteArray("America/New_York") << in("America/New_York", 2024, 12, 10, 21) << concert
            << brussel(2024, 12, 10);
        QTest::newRow("na de activiteit")
            << QByteArray("Europe/Brussels") << brussel(2024, 12, 20, 9) << concert << brussel(2024, 12, 14);
        QTest::newRow("op de dag zelf, na het begin")
            << QByteArray("Europe/Brussels") << brussel(2024, 12, 14, 22) << concert << brussel(2024, 12, 14);
        // In Brussels this is 18:00 on the 14th, an hour before the concert, so comparing moments
        // would not limit it. The picked date, the 15th, lies after the 14th and is brought back.
        QTest::newRow("Tokio, dag na de Brusselse dag")
            << QByteArray("Asia/Tokyo") << in("Asia/Tokyo", 2024, 12, 15, 2) << concert
            << brussel(2024, 12, 14);
        // In Brussels this is 02:00 on the 14th, after the activity has begun, but the picked date
        // is the 13th and needs no limit.
        QTest::newRow("New York, de avond voor een activiteit na middernacht")
            << QByteArray("America/New_York") << in("America/New_York", 2024, 12, 13, 20)
            << brussel(2024, 12, 14, 0, 30) << brussel(2024, 12, 13);
    }

    void herinneringsdag() {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, gekozen);
        QFETCH(QDateTime, datum);
        const Activiteit a = activiteit(datum);
        QTEST(Activiteit::herinneringsdag(gekozen, a, kalenderIn(zone)), "dag");
        // Set after the first call, so that result rests on the calendar passed in alone. The
        // overload without a calendar must then give the same day from the system zone.
        const Tijdzone tijdzone(zone);
        QTEST(Activiteit::herinneringsdag(gekozen, a), "dag");
    }

    void titels_data() {
        QTest::addColumn<Activiteit::Soort>("soort");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<std::optional<QString>>("eigenTitel");
        QTest::addColumn<QString>("getoond");
        QTest::addColumn<bool>("heeftEigen");
        using S = Activiteit::Soort;
        // The order is own title, then title, then the name of the kind. Each is trimmed first,
        // newlines included, and an empty result passes on to the next.
        QTest::newRow("eigen titel bijgesneden")
            << S::andere << u"Feed"_s << std::optional(u" Concert \n"_s) << u"Concert"_s << true;
        QTest::newRow("eigen titel van spaties")
            << S::andere << QString() << std::optional(u"   "_s) << u"Andere"_s << false;
        // The optional has a value, but an empty one: it does not count as an own title and Les is
        // shown.
        QTest::newRow("lege eigen titel")
            << S::andere << u"Les"_s << std::optional(QString()) << u"Les"_s << false;
        QTest::newRow("titel bijgesneden")
            << S::andere << u"\n Les \t"_s << std::optional<QString>() << u"Les"_s << false;
        QTest::newRow("toonmoment zonder titel")
            << S::toonmoment << u" "_s << std::optional<QString>() << u"Toonmoment"_s << false;
    }

    void titels() {
        QFETCH(Activiteit::Soort, soort);
        QFETCH(QString, titel);
        QFETCH(std::optional<QString>, eigenTitel);
        Activiteit a = activiteit(brussel(2024, 12, 14));
        a.soort = soort;
        a.titel = titel;
        a.eigenTitel = eigenTitel;
        QTEST(a.weergavetitel(), "getoond");
        QTEST(a.heeftEigenTitel(), "heeftEigen");
    }

    void programma_data() {
        QTest::addColumn<Activiteit::Soort>("soort");
        QTest::addColumn<bool>("metProgramma");
        QTest::addColumn<bool>("uitAgenda");
        QTest::addColumn<bool>("heeftProgramma");
        QTest::addColumn<bool>("bijToonmomenten");
        using S = Activiteit::Soort;
        QTest::newRow("technische proef") << S::technischeProef << false << false << true << true;
        QTest::newRow("toonmoment uit een agenda") << S::toonmoment << false << true << true << false;
        // A piano rehearsal has no programme, even with the flag set. The flag decides for andere,
        // while the two kinds above do without it.
        QTest::newRow("pianorepetitie met programma") << S::pianorepetitie << true << false << false << false;
        QTest::newRow("andere") << S::andere << false << false << false << false;
        QTest::newRow("andere met programma") << S::andere << true << false << true << true;
        // Coming from a followed calendar does not take the programme away, but it does keep the
        // activity out of the list of toonmomenten.
        QTest::newRow("andere met programma uit een agenda") << S::andere << true << true << true << false;
    }

    void programma() {
        QFETCH(Activiteit::Soort, soort);
        QFETCH(bool, metProgramma);
        QFETCH(bool, uitAgenda);
        Activiteit a = activiteit(brussel(2024, 12, 14));
        a.soort = soort;
        a.metProgramma = metProgramma;
        if (uitAgenda)
            a.bron = QString();
        QTEST(a.heeftProgramma(), "heeftProgramma");
        QTEST(a.staatBijToonmomenten(), "bijToonmomenten");
        QCOMPARE(a.komtUitAgenda(), uitAgenda);
    }

    void zoeken_data() {
        QTest::addColumn<Activiteit>("activiteit");
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<bool>("past");
        Activiteit a = activiteit(brussel(2024, 12, 14, 19));
        a.titel = u"Élèvenconcert"_s;
        a.eigenTitel = u"Kerstfeest"_s;
        a.plaats = u"Grote zaal"_s;
        a.notitie = u"Lessenaar meebrengen"_s;
        a.inspeellokaal = u"Lokaal 4"_s;
        // An empty term lets the activity through, so an empty search field hides nothing. A term
        // of spaces and newlines is trimmed to the same.
        QTest::newRow("leeg") << a << QString() << true;
        QTest::newRow("spaties en regeleinden") << a << u" \n "_s << true;
        QTest::newRow("eigen titel") << a << u"kerstFEEST"_s << true;
        // The own title hides this title on screen, yet the search still looks in it, without
        // regard to case or accents.
        QTest::newRow("titel naast de eigen titel") << a << u"ELEVEN"_s << true;
        QTest::newRow("term met accenten") << a << u"élève"_s << true;
        QTest::newRow("plaats, bijgesneden") << a << u"  zaal\n"_s << true;
        QTest::newRow("notitie") << a << u"lessenaar"_s << true;
        // The warm-up room holds Lokaal 4, but that field is not searched.
        QTest::newRow("inspeellokaal niet") << a << u"lokaal"_s << false;
        QTest::newRow("datum niet") << a << u"december"_s << false;
        QTest::newRow("niets") << a << u"piano"_s << false;
        // This record has no title, so the name of its kind is what is shown, and part of that
        // name is enough to find it.
        QTest::newRow("naam van de soort") << activiteit(brussel(2024, 12, 14)) << u"ander"_s << true;
    }

    void zoeken() {
        QFETCH(Activiteit, activiteit);
        QFETCH(QString, zoek);
        QTEST(activiteit.pastBijZoekterm(zoek), "past");
    }

    void volgorde_data() {
        QTest::addColumn<Activiteit>("a");
        QTest::addColumn<Activiteit>("b");
        QTest::addColumn<bool>("aEerst");
        // Both directions are checked because sorting needs a strict order: for equal records
        // neither may come first.
        QTest::addColumn<bool>("bEerst");
        const auto met = [](const QDateTime& datum, const QString& titel) {
            return gewijzigd(activiteit(datum), [&](Activiteit& x) { x.titel = titel; });
        };
        const QDateTime t = brussel(2024, 12, 14, 19);
        QTest::newRow("vroeger eerst, titel telt niet")
            << met(t.addSecs(-60), u"Z"_s) << met(t, u"A"_s) << true << false;
        // Numbers inside titles compare by value. Character by character, 10 would come before 2.
        QTest::newRow("2 voor 10") << met(t, u"Les 2"_s) << met(t, u"Les 10"_s) << true << false;
        QTest::newRow("hoofdletters tellen niet voor cijfers")
            << met(t, u"les 2"_s) << met(t, u"Les 10"_s) << true << false;
        // Sorting follows the shown title, Aap, and not the stored Zebra that it covers.
        QTest::newRow("getoonde titel")
            << gewijzigd(met(t, u"Zebra"_s), [](Activiteit& x) { x.eigenTitel = u"Aap"_s; })
            << met(t, u"Beer"_s) << true << false;
        QTest::newRow("gelijk") << met(t, u"Les"_s) << met(t, u"Les"_s) << false << false;
    }

    void volgorde() {
        QFETCH(Activiteit, a);
        QFETCH(Activiteit, b);
        QTEST(Activiteit::komtVoor(a, b), "aEerst");
        QTEST(Activiteit::komtVoor(b, a), "bEerst");
    }

    void urenOpDag_data() {
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("einde");
        QTest::addColumn<QDate>("dag");
        QTest::addColumn<QString>("nieuwBegin");
        QTest::addColumn<QString>("nieuwEinde");
        const auto b = [](int m, int d, int u, int min = 0) { return brussel(2026, m, d, u, min); };
        // Begin and end are cut to whole minutes: 14:00:17 becomes 14:00:00 and 15:00:42 becomes
        // 15:00:00.
        QTest::newRow("zelfde dag, seconden weg")
            << b(5, 4, 14).addSecs(17) << b(5, 4, 15).addSecs(42) << QDate(2026, 5, 4)
            << u"2026-05-04T14:00:00+02:00"_s << u"2026-05-04T15:00:00+02:00"_s;
        // The hour on the clock is kept and not the offset: 14:00 in summer time stays 14:00 in
        // winter time.
        QTest::newRow("andere dag") << b(5, 4, 14) << b(5, 4, 14, 20) << QDate(2026, 2, 2)
                                    << u"2026-02-02T14:00:00+01:00"_s << u"2026-02-02T14:20:00+01:00"_s;
        // On this day the clock jumps from 02:00 to 03:00. 02:30 does not exist and becomes 03:00,
        // the first moment after the gap; the end at 03:30 does exist and stays, so the hour
        // shrinks to 30 minutes.
        QTest::newRow("naar het overgeslagen uur")
            << b(5, 3, 2, 30) << b(5, 3, 3, 30) << QDate(2026, 3, 29) << u"2026-03-29T03:00:00+02:00"_s
            << u"2026-03-29T03:30:00+02:00"_s;
        // 02:30 comes twice on this day. The first one is taken, still in summer time, for begin
        // and end alike, so the 15 minutes remain.
        QTest::newRow("naar het herhaalde uur")
            << b(5, 3, 2, 30) << b(5, 3, 2, 45) << QDate(2026, 10, 25) << u"2026-10-25T02:30:00+02:00"_s
            << u"2026-10-25T02:45:00+02:00"_s;
        // By the clock the end, 00:30, lies before the begin, 23:30. It has to land on the day
        // after the new one, or an hour of rehearsal would turn negative.
        QTest::newRow("over middernacht houdt zijn lengte")
            << b(5, 4, 23, 30) << b(5, 5, 0, 30) << QDate(2026, 6, 1) << u"2026-06-01T23:30:00+02:00"_s
            << u"2026-06-02T00:30:00+02:00"_s;
        // An end that really lies before its begin is not carried to the next day but set to the
        // begin, which gives a length of zero.
        QTest::newRow("einde voor begin wordt begin")
            << b(5, 4, 15) << b(5, 4, 14) << QDate(2026, 6, 1) << u"2026-06-01T15:00:00+02:00"_s
            << u"2026-06-01T15:00:00+02:00"_s;
    }

    void urenOpDag() {
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, einde);
        QFETCH(QDate, dag);
        Activiteit a = activiteit(brussel(2026, 5, 4));
        a.uren = {Repetitieuur{u"U"_s, begin, einde, {}}};
        const QList<Repetitieuur> op = a.urenOpDag(dag, belgischeKalender());
        // Compared as text because == on QDateTime looks at the moment alone; the text also pins
        // the local hour and the offset.
        QTEST(op[0].begin.toString(Qt::ISODate), "nieuwBegin");
        QTEST(op[0].einde.toString(Qt::ISODate), "nieuwEinde");
        // urenOpDag returns a moved copy, and the hours of the activity itself stay where they
        // were.
        QCOMPARE(a.uren[0].begin, begin);
    }

    void uren() {
        Activiteit a = activiteit(brussel(2025, 5, 3));
        const Repetitieuur laat{u"L"_s, brussel(2025, 5, 3, 10), brussel(2025, 5, 3, 10, 20), {u"E1"_s}};
        const Repetitieuur vroeg{
            u"V"_s, brussel(2025, 5, 3, 9), brussel(2025, 5, 3, 9, 20), {u"E1"_s, u"E2"_s}};
        // The later hour is listed first on purpose, so the order of the list and the order in
        // time can be told apart below.
        a.uren = {laat, vroeg};
        // E1 is in both hours. L comes back although V begins earlier.
        QCOMPARE(a.uurVan({u"E1"_s})->id, u"L"_s);
        QCOMPARE(a.uurVan({u"E9"_s}), std::nullopt);
        const QList<Repetitieuur> verplaatst = a.urenOpDag(QDate(2025, 5, 10), belgischeKalender());
        // The moved hours come back sorted by begin, so V is now first although it was stored
        // second.
        QCOMPARE(verplaatst[0].id, u"V"_s);
        QCOMPARE(verplaatst[1].begin, brussel(2025, 5, 10, 10));

        a.plaats = u" Zaal "_s;
        // Without a note there is no line for one, and without a name to add the place stands
        // alone, trimmed.
        QCOMPARE(a.programmagegevens(std::nullopt), QStringList{u"Zaal"_s});
        a.notitie = u"\nMeebrengen: lessenaar\n"_s;
        // The name passed in joins the place on one line; the note gets a line of its own, trimmed
        // and with its label in front.
        QCOMPARE(a.programmagegevens(u"Noord"_s),
                 (QStringList{u"Zaal · Noord"_s, u"Notitie: Meebrengen: lessenaar"_s}));
    }
};

QTEST_GUILESS_MAIN(ActiviteitTest)
#include "ActiviteitTest.moc"
