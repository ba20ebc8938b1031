// The pupil export text over a small academy: order by family name, the academy filter, the year's
// first enrolment, names of target groups and options, addresses in four cells, contacts, birth dates
// as the Brussels day, and a file that the import's header matching reads back.
#include "Kern/Leerlingen/Leerlingexporttekst.h"
#include "Kern/Academies/Academie.h"
#include "Kern/Basis/Csvtekst.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Leerlingen/Leerlingimport.h"

#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;
using namespace Leerlingimport;

namespace {

// Both the default year of enrolment() and the year handed to exporttekst, so an enrolment counts
// unless a test gives it another year.
const Schooljaar ditJaar{2025};

// Its id "A" is the default academy of pupil(), which is what lets those pupils through the
// filter. Only the codes "jongere", "volwassene" and "podium" have a name here, so any other code
// shows what the export does with one it can't look up.
Academie voorbeeldegem() {
    Academie a;
    a.id = u"A"_s;
    a.naam = u"Academie Voorbeeldegem"_s;
    a.doelgroepen = {{u"jongere"_s, u"Jongeren"_s}, {u"volwassene"_s, u"Volwassenen"_s}};
    Academie::Optie podium;
    podium.code = u"podium"_s;
    podium.naam = u"Podium"_s;
    a.opties = {podium};
    return a;
}

// The first name is derived from the id, so "a2" gives "Kind a2". Two pupils with the same family
// name can then still be told apart in the expected rows.
Leerling pupil(const QString& id, const QString& familienaam, const QString& academieId = u"A"_s) {
    Leerling l;
    l.id = id;
    l.academieId = academieId;
    l.familienaam = familienaam;
    l.voornaam = u"Kind "_s + id;
    return l;
}

Contactgegeven contact(Contactgegeven::Soort soort, const QString& waarde) {
    Contactgegeven c;
    c.soort = soort;
    c.waarde = waarde;
    return c;
}

// The link to a pupil is leerlingId alone; doelgroep, leerjaar and optie stay unset until a test
// fills them in.
Inschrijving enrolment(const QString& leerlingId, const QString& instrument, Schooljaar jaar = ditJaar) {
    Inschrijving i;
    i.leerlingId = leerlingId;
    i.schooljaar = jaar;
    i.instrument = instrument;
    return i;
}

} // namespace

// Qt Test runs a slot whose name ends in _data first and then calls the slot of the same name once
// per row. The small academy checks the whole text, while the address and digit tables check the
// helpers on single values.
class LeerlingexporttekstTest : public QObject {
    Q_OBJECT

private slots:
    void kleineAcademie() {
        // In the list's order: Beer, Aap 10, Aap 2 (twice: they keep their order), a pupil elsewhere.
        Leerling beer = pupil(u"b"_s, u"Beer"_s);
        // The phone number sits between the two e-mail addresses on purpose: the export has to
        // sort contacts by kind and keep the order within a kind.
        beer.contact = {contact(Contactgegeven::Soort::email, u"beer@voorbeeld.be"_s),
                        contact(Contactgegeven::Soort::telefoon, u"0470 12 34 56"_s),
                        contact(Contactgegeven::Soort::email, u"ouders@voorbeeld.be"_s)};
        // The last word before the comma becomes the number, so this gives street "Dorpsstraat 7
        // bus" and number "3".
        beer.adres = u"Dorpsstraat 7 bus 3, 9999 Voorbeeldegem"_s;
        beer.vereniging = u"Harmonie Sint-Cecilia"_s;
        // A spreadsheet reads a cell that starts with "=" as a formula. The export puts a tab in
        // front, and reading the file back must drop that tab again.
        beer.notitie = u"=speelt ook gitaar"_s;
        // Entered in the app: the picked day's start in Brussels, 22:00 GMT the evening before.
        beer.geboortedatum = belgischeKalender().beginVanDag(QDate(2010, 4, 3));
        // This pupil gets no enrolment, so the Vak cell has to come from the pupil's own
        // instrument, "Piano".
        Leerling aap10 = pupil(u"a10"_s, u"Aap 10"_s);
        aap10.instrument = u"Piano"_s;
        aap10.adres = u"Dorpsstraat 7,9999 Voorbeeldegem"_s;
        // Read from an import: midnight GMT.
        aap10.geboortedatum = QDateTime(QDate(2012, 1, 31), QTime(0, 0), QTimeZone::utc());
        // No instrument is set here, so the "Viool" expected for this pupil can only come from the
        // enrolment.
        Leerling aap2 = pupil(u"a2"_s, u"Aap 2"_s);
        aap2.adres = u"Kerkplein, Voorbeeldegem"_s;
        Leerling aap2bis = pupil(u"a2bis"_s, u"Aap 2"_s);
        // "Aal" sorts before all the others, so a filter that let academy B through would shift
        // every expected row.
        const Leerling elders = pupil(u"x"_s, u"Aal"_s, u"B"_s);

        // Listed first but for 2024: taking the first enrolment without looking at the year would
        // export "Hoorn" instead of "Trompet".
        Inschrijving beerVorig = enrolment(u"b"_s, u"Hoorn"_s, Schooljaar{2024});
        Inschrijving beerEerst = enrolment(u"b"_s, u"Trompet"_s);
        beerEerst.leerjaar = Leerjaar{3, 2};
        beerEerst.doelgroep = u"jongere"_s;
        beerEerst.optie = u"podium"_s;
        // The second enrolment of the same year must not show up anywhere in the text: a pupil has
        // one row, with the first subject.
        Inschrijving beerTweede = enrolment(u"b"_s, u"Gitaar"_s);
        Inschrijving aap2Ins = enrolment(u"a2"_s, u"Viool"_s);
        // Neither code is known to the academy. The target group then goes out as the bare code
        // "senioren", while the unknown option leaves its cell empty.
        aap2Ins.doelgroep = u"senioren"_s;
        aap2Ins.optie = u"onbekend"_s;

        const QString tekst =
            exporttekst({beer, aap10, aap2, elders, aap2bis},
                        {beerVorig, aap2Ins, beerEerst, beerTweede, enrolment(u"x"_s, u"Harp"_s)},
                        voorbeeldegem(), ditJaar);
        QVERIFY(tekst.startsWith(u"\uFEFFAcademie;Familienaam;Voornaam;Geboortedatum;Vak;Leerjaar;Doelgroep;"
                                 u"Optie;E-mailadressen;Telefoonnummers;Straat;Nummer;Postcode;Gemeente;"
                                 u"Vereniging;Notitie;Id\r\n"_s));
        // The joined e-mail addresses contain the separator ";" and so need quotes; the single
        // phone number goes out bare.
        QVERIFY(tekst.contains(u";\"beer@voorbeeld.be; ouders@voorbeeld.be\";0470 12 34 56;"_s));
        QVERIFY(tekst.contains(u";\"\t=speelt ook gitaar\";"_s));
        // CRLF stands between rows and not after the last one.
        QVERIFY(!tekst.endsWith(u'\n'));

        const QString ac = u"Academie Voorbeeldegem"_s;
        // The text takes the import's route, from UTF-8 bytes through bestandstekst to csvRijen,
        // so the cells compared below are what a user would get back.
        const QList<QStringList> rijen = csvRijen(bestandstekst(tekst.toUtf8()));
        // "Aap 2" comes before "Aap 10" because the digits compare as a number, 2 before 10; plain
        // character order would turn them round. The two pupils called "Aap 2" stay in the order
        // of the list.
        const QList<QStringList> verwacht{
            {ac, u"Aap 2"_s, u"Kind a2"_s, QString(), u"Viool"_s, QString(), u"senioren"_s, QString(),
             QString(), QString(), u"Kerkplein"_s, QString(), QString(), u"Voorbeeldegem"_s, QString(),
             QString(), u"a2"_s},
            {ac, u"Aap 2"_s, u"Kind a2bis"_s, QString(), QString(), QString(), QString(), QString(),
             QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
             u"a2bis"_s},
            {ac, u"Aap 10"_s, u"Kind a10"_s, u"31/01/2012"_s, u"Piano"_s, QString(), QString(), QString(),
             QString(), QString(), u"Dorpsstraat 7,9999 Voorbeeldegem"_s, QString(), QString(), QString(),
             QString(), QString(), u"a10"_s},
            {ac, u"Beer"_s, u"Kind b"_s, u"03/04/2010"_s, u"Trompet"_s, u"3.2"_s, u"Jongeren"_s, u"Podium"_s,
             u"beer@voorbeeld.be; ouders@voorbeeld.be"_s, u"0470 12 34 56"_s, u"Dorpsstraat 7 bus"_s, u"3"_s,
             u"9999"_s, u"Voorbeeldegem"_s, u"Harmonie Sint-Cecilia"_s, u"=speelt ook gitaar"_s, u"b"_s},
        };
        // One header and four pupils of academy A. QCOMPARE leaves the test on a mismatch, so the
        // loop below never indexes past the rows.
        QCOMPARE(rijen.size(), 5);
        for (qsizetype i = 0; i < verwacht.size(); ++i)
            QCOMPARE(rijen[i + 1], verwacht[i]);

        // Read back: a header row, every column found by its key.
        QVERIFY(lijktOpKopregel(rijen[0], kolommen()));
        // The identity 0, 1, 2 and so on: the export writes its columns in the order of
        // kolommen().
        QList<qsizetype> elk;
        for (qsizetype i = 0; i < kolommen().size(); ++i)
            elk.append(i);
        QCOMPARE(voorgesteldeToewijzing(rijen[0], kolommen()), elk);
    }

    // An empty list and a list with only another academy's pupil give the same text: the header
    // alone, without a line ending.
    void geenLeerlingen() {
        const QString kop = u"\uFEFFAcademie;Familienaam;Voornaam;Geboortedatum;Vak;Leerjaar;Doelgroep;Optie;"
                            u"E-mailadressen;Telefoonnummers;Straat;Nummer;Postcode;Gemeente;Vereniging;"
                            u"Notitie;Id"_s;
        QCOMPARE(exporttekst({}, {}, voorbeeldegem(), ditJaar), kop);
        QCOMPARE(exporttekst({pupil(u"x"_s, u"Aal"_s, u"B"_s)}, {}, voorbeeldegem(), ditJaar), kop);
    }

    // The parts are street, number, postcode and town, in that order. A part that isn't found is
    // an empty string, so the list always has four.
    void adresdelen_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<QStringList>("delen");
        QTest::newRow("volledig") << u"Dorpsstraat 7, 9999 Voorbeeldegem"_s
                                  << QStringList{u"Dorpsstraat"_s, u"7"_s, u"9999"_s, u"Voorbeeldegem"_s};
        QTest::newRow("7b") << u"Dorpsstraat 7b, 9999 Voorbeeldegem"_s
                            << QStringList{u"Dorpsstraat"_s, u"7b"_s, u"9999"_s, u"Voorbeeldegem"_s};
        QTest::newRow("bus") << u"Dorpsstraat 7 bus 3, 9999 Voorbeeldegem"_s
                             << QStringList{u"Dorpsstraat 7 bus"_s, u"3"_s, u"9999"_s, u"Voorbeeldegem"_s};
        QTest::newRow("zonder nummer")
            << u"Kerkplein, 9999 Voorbeeldegem"_s
            << QStringList{u"Kerkplein"_s, QString(), u"9999"_s, u"Voorbeeldegem"_s};
        QTest::newRow("alleen straat")
            << u"Dorpsstraat 7"_s << QStringList{u"Dorpsstraat"_s, u"7"_s, QString(), QString()};
        QTest::newRow("zonder postcode")
            << u"Kerkplein, Voorbeeldegem"_s
            << QStringList{u"Kerkplein"_s, QString(), QString(), u"Voorbeeldegem"_s};
        QTest::newRow("alleen postcode")
            << u"Kerkplein, 9999"_s << QStringList{u"Kerkplein"_s, QString(), u"9999"_s, QString()};
        // The split needs a comma followed by a space. Splitting here would make adresregel put a
        // space back that the stored address doesn't have, so the whole text stays in the street
        // cell.
        QTest::newRow("geen spatie na de komma")
            << u"Dorpsstraat 7,9999 Voorbeeldegem"_s
            << QStringList{u"Dorpsstraat 7,9999 Voorbeeldegem"_s, QString(), QString(), QString()};
        // Only the first comma splits; the second stays inside the town.
        QTest::newRow("tweede komma")
            << u"Dorpsstraat 7, 9999 Voorbeeldegem, bus 2"_s
            << QStringList{u"Dorpsstraat"_s, u"7"_s, u"9999"_s, u"Voorbeeldegem, bus 2"_s};
        // With nothing before the comma the street would be empty and adresregel would leave the
        // comma out, so the address is kept whole.
        QTest::newRow("begint met een komma")
            << u", Dorpsstraat 7"_s << QStringList{u", Dorpsstraat 7"_s, QString(), QString(), QString()};
        QTest::newRow("alleen komma's") << u",,"_s << QStringList{u",,"_s, QString(), QString(), QString()};
        QTest::newRow("leeg") << QString() << QStringList{QString(), QString(), QString(), QString()};
    }

    void adresdelen() {
        QFETCH(QString, adres);
        QFETCH(QStringList, delen);
        // The namespace is spelled out because this slot has the same name and hides the function
        // that the using directive brings in.
        const QStringList uit = Leerlingimport::adresdelen(adres);
        QCOMPARE(uit, delen);
        QCOMPARE(Leerlingimport::adresdelen(std::nullopt),
                 (QStringList{QString(), QString(), QString(), QString()}));
        // What the import builds from the four cells is the stored address again.
        if (!adres.isEmpty())
            QCOMPARE(adresregel(uit[0], uit[1], uit[2], uit[3]).value_or(QString()), adres);
    }

    void cijfers_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("cijfers");
        // An empty text has no character that fails the test, so it counts as digits; a caller
        // that needs at least one must check that itself.
        QTest::newRow("leeg") << QString() << true;
        QTest::newRow("postcode") << u"9999"_s << true;
        QTest::newRow("arabisch-indisch") << u"\u0663\u0664"_s << true;
        // One half is a number to Unicode but not a decimal digit, so the check is wider than 0 to
        // 9.
        QTest::newRow("breuk") << u"\u00BD"_s << true;
        QTest::newRow("letter") << u"12a"_s << false;
        QTest::newRow("spatie") << u"1 2"_s << false;
    }

    void cijfers() {
        QFETCH(QString, tekst);
        QFETCH(bool, cijfers);
        QCOMPARE(alleenCijfers(tekst), cijfers);
    }
};

QTEST_GUILESS_MAIN(LeerlingexporttekstTest)
#include "LeerlingexporttekstTest.moc"
