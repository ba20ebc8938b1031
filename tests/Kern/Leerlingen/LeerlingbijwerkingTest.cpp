// A row that names a stored pupil by id: each change label, the rule that an empty cell clears
// nothing, contacts known by search form, the enrolment made or left alone, the option checks; the
// date notations; birth dates compared by day; one record per id.
#include "Kern/Leerlingen/Leerlingbijwerking.h"
#include "Kern/Academies/Academie.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Lijsten.h"
#include "Kern/Leerlingen/Leerlingimport.h"

#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;
using namespace Leerlingimport;

namespace {

using Cellen = QMap<QString, QString>;

// A small academy in which grade 3 has school years for jongere alone. That leaves room for an
// option refused because of the target group as well as one refused because of the year.
Academie bijwerkacademie() {
    Academie a;
    a.id = u"A"_s;
    a.naam = u"Academie Voorbeeldegem"_s;
    // Subject and subject group. A subject that is not listed here is still accepted, with a
    // warning.
    a.instrumenten = {{u"Piano"_s, u"Klavier"_s}, {u"Dwarsfluit"_s, u"Blazers"_s}};
    a.doelgroepen = {{u"jongere"_s, u"Jongeren"_s}, {u"volwassene"_s, u"Volwassenen"_s}};
    Academie::GraadDefinitie derde;
    derde.graad = 3;
    derde.leerjaren.insert(u"jongere"_s, {{3, 1}, {3, 2}, {3, 3}});
    a.graden = {derde};
    // Code, name, target groups and the first school year in which the option is open. The name of
    // the second differs from its code by a space and an accent, so lookup by name and lookup by
    // code can be told apart.
    a.opties = {{u"podium"_s, u"Podium"_s, {u"jongere"_s}, {3, 1}},
                {u"jongtalent"_s, u"Jong t\u00E1lent"_s, {u"jongere"_s}, {3, 3}}};
    return a;
}

// The value doubles as the id, so building the same contact twice gives equal records and whole
// pupils can be compared.
Contactgegeven bijwerkcontact(Contactgegeven::Soort soort, const QString& waarde) {
    Contactgegeven c;
    c.id = waarde;
    c.soort = soort;
    c.label = u"Mama"_s;
    c.waarde = waarde;
    return c;
}

// Entered in the app: the birth date is the day's start in Brussels.
Leerling opgeslagen() {
    Leerling l;
    l.id = u"P"_s;
    l.academieId = u"A"_s;
    l.voornaam = u"Lotte"_s;
    l.familienaam = u"Peeters"_s;
    // As an instant this is 22:00 UTC on 2 April, while a date from a file is read as midnight GMT
    // on 3 April. The two may not count as a change.
    l.geboortedatum = belgischeKalender().beginVanDag(QDate(2010, 4, 3));
    l.contact = {bijwerkcontact(Contactgegeven::Soort::email, u"lotte.peeters@voorbeeld.be"_s),
                 bijwerkcontact(Contactgegeven::Soort::telefoon, u"0470 12 34 56"_s)};
    // The pupil holds the address as one text; a row supplies it in four columns.
    l.adres = u"Dorpsstraat 7, 9999 Voorbeeldegem"_s;
    l.instrument = u"Piano"_s;
    l.vereniging = u"Harmonie"_s;
    return l;
}

Inschrijving opgeslagenInschrijving() {
    Inschrijving i;
    // The tests recognise this enrolment by its id: "E" in a result means the existing one was
    // carried along, another id means a new one was made.
    i.id = u"E"_s;
    i.leerlingId = u"P"_s;
    i.schooljaar = Schooljaar{2025};
    i.doelgroep = u"jongere"_s;
    i.leerjaar = Leerjaar{3, 1};
    i.instrument = u"Piano"_s;
    return i;
}

// The cells as a row with its assignment: the keys in the map's order, one file column each.
std::pair<QList<qsizetype>, QStringList> bijwerkrij(const Cellen& cellen) {
    // One position for each known column, with -1 for a column the row does not have.
    QList<qsizetype> toewijzing(kolommen().size(), -1);
    QStringList rij;
    for (auto it = cellen.begin(); it != cellen.end(); ++it) {
        // The size is taken before the cell is appended and is thus the index the cell is about to
        // get. QMap sorts by key: with Voornaam and Familienaam, Familienaam gets 0 and Voornaam
        // 1.
        for (qsizetype k = 0; k < kolommen().size(); ++k)
            if (kolommen()[k].sleutel == it.key())
                toewijzing[k] = rij.size();
        rij.append(it.value());
    }
    return {toewijzing, rij};
}

// Joins field, old and new value with bars so that a failed comparison is easy to read. Without an
// old value two bars meet, as in "Notitie||speelt ook gitaar".
QStringList veranderingenVan(const Bijwerking& b) {
    QStringList uit;
    for (const Bijwerking::Verandering& v : b.veranderingen)
        uit.append(v.veld + u'|' + v.van + u'|' + v.naar);
    return uit;
}

// Starts from a freshly built pupil, so no test sees another's changes. schrijfIn tells whether to
// enrol, metInschrijving whether there already is an enrolment for 2025; the 7 is the row number
// that has to come back in the result.
Bijwerking werkBij(const Cellen& cellen, bool schrijfIn = true, bool metInschrijving = true) {
    const auto [toewijzing, rij] = bijwerkrij(cellen);
    return werkLeerlingBij(opgeslagen(), 7, bijwerkacademie(), Schooljaar{2025}, schrijfIn,
                           metInschrijving ? std::optional(opgeslagenInschrijving()) : std::nullopt,
                           toewijzing, rij);
}

} // namespace

class LeerlingbijwerkingTest : public QObject {
    Q_OBJECT

private slots:
    void veranderingen_data() {
        QTest::addColumn<Cellen>("cellen");
        QTest::addColumn<QStringList>("verwacht");
        QTest::addColumn<QStringList>("waarschuwingen");
        // The first name is reported first although the map, and so the row, has Familienaam in
        // front: the order of the changes does not follow the file's columns.
        QTest::newRow("namen") << Cellen{{u"Voornaam"_s, u"Lotta"_s}, {u"Familienaam"_s, u"Peters"_s}}
                               << QStringList{u"Voornaam|Lotte|Lotta"_s, u"Familienaam|Peeters|Peters"_s}
                               << QStringList{};
        QTest::newRow("notitie op een leerling zonder")
            << Cellen{{u"Notitie"_s, u"speelt ook gitaar"_s}} << QStringList{u"Notitie||speelt ook gitaar"_s}
            << QStringList{};
        QTest::newRow("vereniging") << Cellen{{u"Vereniging"_s, u"Fanfare"_s}}
                                    << QStringList{u"Vereniging|Harmonie|Fanfare"_s} << QStringList{};
        // The address is replaced as a whole once one of its columns is filled. House number and
        // town are not taken over from the stored text, so "Kerkplein, 9999" remains.
        QTest::newRow("straat en postcode")
            << Cellen{{u"Straat"_s, u"Kerkplein"_s}, {u"Postcode"_s, u"9999"_s}}
            << QStringList{u"Adres|Dorpsstraat 7, 9999 Voorbeeldegem|Kerkplein, 9999"_s} << QStringList{};
        QTest::newRow("nummer zonder straat")
            << Cellen{{u"Nummer"_s, u"12"_s}} << QStringList{u"Adres|Dorpsstraat 7, 9999 Voorbeeldegem|12"_s}
            << QStringList{};
        QTest::newRow("geboortedatum")
            << Cellen{{u"Geboortedatum"_s, u"4/4/2010"_s}}
            << QStringList{u"Geboortedatum|03/04/2010|04/04/2010"_s} << QStringList{};
        // An unreadable date gives a warning and leaves the stored date alone, so the row brings
        // no change.
        QTest::newRow("ongeldige geboortedatum blijft staan")
            << Cellen{{u"Geboortedatum"_s, u"3 april 2010"_s}} << QStringList{}
            << QStringList{u"\u20183 april 2010\u2019 is geen geldige geboortedatum"_s};
        // Case and the dot make no difference, so the first e-mail address is already known. The
        // number with hyphens matches the stored one with spaces, but 0470123456 without
        // separators does not and is added. Both the semicolon and the comma separate values.
        QTest::newRow("contacten volgens zoekvorm")
            << Cellen{{u"E-mailadressen"_s, u"LottePeeters@Voorbeeld.be; ouders@voorbeeld.be"_s},
                      {u"Telefoonnummers"_s, u"0470-12-34-56, 0470123456"_s}}
            << QStringList{u"E-mailadres||ouders@voorbeeld.be"_s, u"Telefoon||0470123456"_s} << QStringList{};
        // Subject and target group are found by name, the target group is kept as its code, and
        // "3,2" is read as 3.2. The option would be open from 3.1, but it is meant for jongere and
        // the same row moves the pupil to volwassene, so it is refused.
        QTest::newRow("vak, doelgroep, leerjaar, optie bij naam")
            << Cellen{{u"Vak"_s, u"dwarsfluit"_s},
                      {u"Doelgroep"_s, u"Volwassenen"_s},
                      {u"Leerjaar"_s, u"3,2"_s},
                      {u"Optie"_s, u"PODIUM"_s}}
            << QStringList{u"Vak|Piano|Dwarsfluit"_s, u"Doelgroep|jongere|volwassene"_s,
                           u"Leerjaar|3.1|3.2"_s}
            << QStringList{u"Podium kan nog niet in 3.2"_s};
        // The option is checked against the year from the same row. With the stored 3.1 it would
        // be refused, since it opens at 3.3. The name is matched without its accent.
        QTest::newRow("optie bij naam zonder accent, als code bewaard")
            << Cellen{{u"Leerjaar"_s, u"3.3"_s}, {u"Optie"_s, u"jong talent"_s}}
            << QStringList{u"Leerjaar|3.1|3.3"_s, u"Optie||jongtalent"_s} << QStringList{};
        // Found by its code, regardless of case. The row gives no year, so the stored 3.1 decides.
        QTest::newRow("optie nog niet open") << Cellen{{u"Optie"_s, u"Jongtalent"_s}} << QStringList{}
                                             << QStringList{u"Jong t\u00E1lent kan nog niet in 3.1"_s};
        QTest::newRow("onbekende optie")
            << Cellen{{u"Optie"_s, u"Solist"_s}} << QStringList{}
            << QStringList{u"\u2018Solist\u2019 is geen optie van deze academie"_s};
        // An unknown subject is taken over with a warning, but an unknown target group is not: it
        // gives a warning that names the choices and leaves the stored one in place.
        QTest::newRow("onbekend vak en doelgroep")
            << Cellen{{u"Vak"_s, u"Doedelzak"_s}, {u"Doelgroep"_s, u"Kinderen"_s}}
            << QStringList{u"Vak|Piano|Doedelzak"_s}
            << QStringList{u"\u2018Doedelzak\u2019 staat niet in de lijst met vakken; het komt bij je vakken "
                           u"zonder vakgroep"_s,
                           u"\u2018Kinderen\u2019 is geen doelgroep; kies Jongeren of Volwassenen"_s};
    }
    void veranderingen() {
        QFETCH(Cellen, cellen);
        QFETCH(QStringList, verwacht);
        QFETCH(QStringList, waarschuwingen);
        const Bijwerking b = werkBij(cellen);
        QCOMPARE(b.regelnummer, 7);
        QCOMPARE(veranderingenVan(b), verwacht);
        QCOMPARE(b.waarschuwingen, waarschuwingen);
        // A row without changes carries no enrolment, even when it has warnings. With a change,
        // here even one to the pupil alone, the existing enrolment comes along under its own id.
        QCOMPARE(b.inschrijving.has_value(), !verwacht.isEmpty());
        if (b.inschrijving)
            QCOMPARE(b.inschrijving->id, u"E"_s);
    }

    // A row of the stored values, or of empty cells, changes nothing and carries no enrolment.
    void zelfdeOfLeegVerandertNiets() {
        // Some cells are written differently from what is stored: the address in four parts, the
        // target group by name, the birth date as a GMT day. They must be recognised as equal all
        // the same.
        const Cellen zelfde{{u"Voornaam"_s, u"Lotte"_s},
                            {u"Familienaam"_s, u"Peeters"_s},
                            {u"Geboortedatum"_s, u"03/04/2010"_s},
                            {u"E-mailadressen"_s, u"lotte.peeters@voorbeeld.be"_s},
                            {u"Telefoonnummers"_s, u"0470 12 34 56"_s},
                            {u"Straat"_s, u"Dorpsstraat"_s},
                            {u"Nummer"_s, u"7"_s},
                            {u"Postcode"_s, u"9999"_s},
                            {u"Gemeente"_s, u"Voorbeeldegem"_s},
                            {u"Vereniging"_s, u"Harmonie"_s},
                            {u"Vak"_s, u"Piano"_s},
                            {u"Doelgroep"_s, u"Jongeren"_s},
                            {u"Leerjaar"_s, u"3.1"_s}};
        Cellen leeg;
        for (auto it = zelfde.begin(); it != zelfde.end(); ++it)
            leeg.insert(it.key(), QString());
        // The stored pupil has no note and the enrolment no option, so these columns appear in the
        // empty row alone.
        leeg.insert(u"Notitie"_s, QString());
        leeg.insert(u"Optie"_s, QString());
        // Empty cells change nothing, with or without an enrolment that year.
        for (const auto& [cellen, metInschrijving] :
             {std::pair{zelfde, true}, std::pair{leeg, true}, std::pair{leeg, false}}) {
            {
                // Enrolling is switched on in all three cases. The last has no enrolment for the
                // year, and one must not be created just because the row exists.
                const Bijwerking b = werkBij(cellen, true, metInschrijving);
                QCOMPARE(veranderingenVan(b), QStringList{});
                QCOMPARE(b.waarschuwingen, QStringList{});
                QVERIFY(!b.inschrijving);
                QCOMPARE(b.leerling, opgeslagen());
            }
        }
    }

    void inschrijvingMetOfZonderSchrijfIn() {
        // Without an enrolment that year a first-name change carries a new one with no subject yet.
        const Bijwerking nieuw = werkBij({{u"Voornaam"_s, u"Lotta"_s}}, true, false);
        QVERIFY(nieuw.inschrijving);
        // The new enrolment must have its own id, in capitals and 36 characters long.
        QVERIFY(nieuw.inschrijving->id != u"E"_s);
        QCOMPARE(nieuw.inschrijving->id, nieuw.inschrijving->id.toUpper());
        QCOMPARE(nieuw.inschrijving->id.size(), 36);
        QCOMPARE(nieuw.inschrijving->leerlingId, u"P"_s);
        QCOMPARE(nieuw.inschrijving->schooljaar, Schooljaar{2025});
        // The pupil's stored Piano is not copied into the new enrolment; a subject has to come
        // from the row.
        QCOMPARE(nieuw.inschrijving->instrument, QString());
        QVERIFY(!nieuw.inschrijving->doelgroep && !nieuw.inschrijving->leerjaar);

        // Without enrolling the enrolment columns are not read: the given enrolment goes along as it is.
        const Cellen cellen{
            {u"Voornaam"_s, u"Lotta"_s}, {u"Vak"_s, u"Dwarsfluit"_s}, {u"Optie"_s, u"Solist"_s}};
        const Bijwerking zonder = werkBij(cellen, false);
        QCOMPARE(veranderingenVan(zonder), QStringList{u"Voornaam|Lotte|Lotta"_s});
        // "Solist" would normally give a warning; its absence shows that the option column was
        // skipped.
        QCOMPARE(zonder.waarschuwingen, QStringList{});
        QCOMPARE(zonder.inschrijving, std::optional(opgeslagenInschrijving()));
        QCOMPARE(zonder.leerling.instrument, u"Piano"_s);
        // Without enrolling and without an existing enrolment none is made, although the first
        // name does change.
        QVERIFY(!werkBij(cellen, false, false).inschrijving);

        // The subject goes to the pupil too; the contacts only grow, at the end.
        const Bijwerking vak =
            werkBij({{u"Vak"_s, u"Dwarsfluit"_s}, {u"E-mailadressen"_s, u"x@voorbeeld.be"_s}});
        QCOMPARE(vak.leerling.instrument, u"Dwarsfluit"_s);
        // Two stored contacts plus the new one. The first is compared whole, so an existing
        // contact keeps its id and label.
        QCOMPARE(vak.leerling.contact.size(), 3);
        QCOMPARE(vak.leerling.contact.first(), opgeslagen().contact.first());
        QCOMPARE(vak.leerling.contact.last().waarde, u"x@voorbeeld.be"_s);
    }

    void datumnotaties_data() {
        QTest::addColumn<QString>("cel");
        QTest::addColumn<QString>("verwacht"); // ISO in GMT, "-" for none
        // The numbers in the row names follow the eight notations counted in datumnotaties(). A
        // date without a time becomes midnight GMT, whatever the zone of the machine.
        QTest::newRow("1 dd/MM/yyyy") << u"03/04/2010"_s << u"2010-04-03T00:00:00Z"_s;
        QTest::newRow("2 d/M/yyyy") << u"3/4/2010"_s << u"2010-04-03T00:00:00Z"_s;
        QTest::newRow("3 dd-MM-yyyy") << u"03-04-2010"_s << u"2010-04-03T00:00:00Z"_s;
        QTest::newRow("4 d-M-yyyy") << u"3-4-2010"_s << u"2010-04-03T00:00:00Z"_s;
        QTest::newRow("5 dd.MM.yyyy") << u"03.04.2010"_s << u"2010-04-03T00:00:00Z"_s;
        QTest::newRow("6 yyyy-MM-dd") << u"2010-04-03"_s << u"2010-04-03T00:00:00Z"_s;
        // The one notation with a time, and that time is kept.
        QTest::newRow("7 met tijd") << u"2010-04-03 14:30:00"_s << u"2010-04-03T14:30:00Z"_s;
        QTest::newRow("8 yyyy/MM/dd") << u"2010/04/03"_s << u"2010-04-03T00:00:00Z"_s;
        // A two-digit year is taken literally: 10 is the year 10, not 2010.
        QTest::newRow("jaar in twee cijfers: geen eeuw erbij") << u"3/4/10"_s << u"0010-04-03T00:00:00Z"_s;
        QTest::newRow("schrikkeldag") << u"29/02/2012"_s << u"2012-02-29T00:00:00Z"_s;
        // Days, months and hours that do not exist are refused rather than carried over into the
        // next month or day.
        QTest::newRow("geen 29 februari") << u"29/02/2011"_s << u"-"_s;
        QTest::newRow("dag 32") << u"32/01/2010"_s << u"-"_s;
        QTest::newRow("maand 13") << u"2010-13-01"_s << u"-"_s;
        QTest::newRow("uur 25") << u"2010-04-03 25:00:00"_s << u"-"_s;
        QTest::newRow("maand in woorden") << u"3 april 2010"_s << u"-"_s;
        // A notation must cover the cell from start to end; a valid date followed by other text is
        // not enough. In the same way the year stops at four digits.
        QTest::newRow("niet de hele cel") << u"03/04/2010 en zo"_s << u"-"_s;
        QTest::newRow("vijf cijfers in het jaar") << u"03/04/20100"_s << u"-"_s;
    }
    void datumnotaties() {
        QFETCH(QString, cel);
        QFETCH(QString, verwacht);
        // The slot has the same name as the function under test and hides it inside the class, so
        // the namespace has to be written out. The same goes for geboortedatumPast() further down.
        QCOMPARE(Leerlingimport::datumnotaties().size(), 8);
        QCOMPARE(Leerlingimport::datumnotaties().first().patroon, u"dd/MM/yyyy"_s);
        QStringList waarschuwingen;
        const std::optional<QDateTime> datum = leesGeboortedatum(cel, waarschuwingen);
        QCOMPARE(datum ? datum->toUTC().toString(Qt::ISODate) : u"-"_s, verwacht);
        // A readable date leaves the list empty; an unreadable one adds exactly one warning, with
        // the cell's text in it.
        QCOMPARE(waarschuwingen,
                 datum ? QStringList{}
                       : QStringList{u"\u2018"_s + cel + u"\u2019 is geen geldige geboortedatum"_s});
        // An empty cell gives no date either, but is no mistake and so gives no warning.
        QStringList geen;
        QVERIFY(!leesGeboortedatum(QString(), geen) && geen.isEmpty());
    }

    void geboortedatumPast_data() {
        QTest::addColumn<QDateTime>("a");
        QTest::addColumn<QDateTime>("b"); // invalid for none
        QTest::addColumn<bool>("past");
        // The two differ by two hours as instants and even in their UTC date: 2 April at 22:00 and
        // 3 April at 00:00. On the Belgian calendar both fall on 3 April.
        const QDateTime brussel = belgischeKalender().beginVanDag(QDate(2010, 4, 3));
        const QDateTime gmt(QDate(2010, 4, 3), QTime(0, 0), QTimeZone::utc());
        QTest::newRow("beide ontbreken") << QDateTime() << QDateTime() << true;
        // A missing date contradicts nothing, so it fits any other.
        QTest::newRow("een ontbreekt") << gmt << QDateTime() << true;
        QTest::newRow("zelfde dag, Brussel en GMT") << brussel << gmt << true;
        QTest::newRow("andere dag") << brussel << gmt.addDays(1) << false;
    }
    void geboortedatumPast() {
        QFETCH(QDateTime, a);
        QFETCH(QDateTime, b);
        QFETCH(bool, past);
        // A test column holds a plain QDateTime, so an invalid one stands for a missing date and
        // is turned into an empty optional here.
        const auto opt = [](const QDateTime& d) { return d.isValid() ? std::optional(d) : std::nullopt; };
        QCOMPARE(Leerlingimport::geboortedatumPast(opt(a), opt(b)), past);
        // Swapping the two dates may not change the answer.
        QCOMPARE(Leerlingimport::geboortedatumPast(opt(b), opt(a)), past);
    }

    // The last record of an id stands where its first stood.
    void uniekPerSleutel() {
        const QStringList lijst{u"a1"_s, u"b1"_s, u"a2"_s, u"c1"_s, u"b2"_s, u"a3"_s};
        // Without the leading colons the name would mean this slot. The key is the first letter:
        // a3 replaces a1 at the front, b2 replaces b1 in second place, and c1 keeps its place
        // after them.
        const QStringList uniek = ::uniekPerSleutel([](const QString& s) { return s.left(1); }, lijst);
        QCOMPARE(uniek, (QStringList{u"a3"_s, u"b2"_s, u"c1"_s}));
        QCOMPARE(::uniekPerSleutel([](const QString& s) { return s; }, QStringList{}), QStringList{});
    }
};

QTEST_GUILESS_MAIN(LeerlingbijwerkingTest)
#include "LeerlingbijwerkingTest.moc"
