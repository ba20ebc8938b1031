// The fixed orders in which the store hands out its lists, and the rules with which it thins lists
// out: every sort is stable, names sort naturally, derived keys are worked out on each comparison.
#include "Opstelling.h"

#include "Kern/Academies/Academiegegevens.h"
#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Administratie/Lijstregels.h"
#include "Kern/Administratie/Verwijdering.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Bibliotheek/Repertoiregegevens.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Lesdagen.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "id:value" per element, split at the first colon.
QList<std::pair<QString, QString>> paren(const QStringList& lijst) {
    QList<std::pair<QString, QString>> uit;
    for (const QString& tekst : lijst) {
        // A text without a colon gives -1 here; left(-1) is the whole text and mid(0) as well, so
        // id and value are then the same. "Viool:" gives the id "Viool" with an empty value, which
        // the instrument row relies on.
        const qsizetype dubbelepunt = tekst.indexOf(u':');
        uit.append({tekst.left(dubbelepunt), tekst.mid(dubbelepunt + 1)});
    }
    return uit;
}

// With datumVolgt the date is still filled in, so a test can show that an order ignores a date
// that is yet to be settled.
Activiteit activiteit(const QString& id, Activiteit::Soort soort, const QString& titel,
                      const QDateTime& datum, bool datumVolgt = false) {
    Activiteit a;
    a.id = id;
    a.soort = soort;
    a.titel = titel;
    a.datum = datum;
    a.datumVolgt = datumVolgt;
    return a;
}

} // namespace

// Qt Test calls every private slot by itself, and a slot with a _data twin once per row of that
// twin. The slots share no members: those that need a store build their own Opstelling, so they
// can run alone or in any order.
class AdministratieVolgordesTest : public QObject {
    Q_OBJECT

private slots:
    // Sorting by one text key, with natural numbers and the input order kept among equals.
    void naamvolgordes_data() {
        // The column names and types have to match the QFETCH calls in naamvolgordes. The value of
        // "soort" picks the branch there; a new kind without a branch leaves the result empty, so
        // its row fails unless it expects nothing.
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QStringList>("invoer"); // id:key
        QTest::addColumn<QStringList>("verwacht");
        // Character by character "Werk 10" would come first, since '1' is below '2'. Read as
        // numbers 2 is below 10, so b leads.
        QTest::newRow("werken: 2 voor 10")
            << u"werken"_s << QStringList{u"a:Werk 10"_s, u"b:Werk 2"_s} << QStringList{u"b"_s, u"a"_s};
        // Both titles "Suite" stand around "Adagio": b moves to the front and a stays before c,
        // which an unstable sort would not promise.
        QTest::newRow("werken: gelijke titels houden hun plaats")
            << u"werken"_s << QStringList{u"a:Suite"_s, u"b:Adagio"_s, u"c:Suite"_s}
            << QStringList{u"b"_s, u"a"_s, u"c"_s};
        QTest::newRow("kastwerken") << u"kastwerken"_s << QStringList{u"a:zomer"_s, u"b:Avond"_s}
                                    << QStringList{u"b"_s, u"a"_s};
        // By character code 'P' is below 'p' and "Piano 3" would win. Case must not count, so that
        // the numbers 3 and 1 decide.
        QTest::newRow("sjablonen") << u"sjablonen"_s << QStringList{u"a:Piano 3"_s, u"b:piano 1"_s}
                                   << QStringList{u"b"_s, u"a"_s};
        // 'Z' has a lower code than 'c', so plain string comparison would put "Zuid" first; the
        // expected order holds only when case is ignored.
        QTest::newRow("vestigingen") << u"vestigingen"_s << QStringList{u"a:Zuid"_s, u"b:centrum"_s}
                                     << QStringList{u"b"_s, u"a"_s};
        // An instrument has no id here, so its name stands in the id place and the part after the
        // colon, its group, is empty. The names themselves are compared at the end.
        QTest::newRow("instrumenten") << u"instrumenten"_s << QStringList{u"Viool:"_s, u"altviool:"_s}
                                      << QStringList{u"altviool"_s, u"Viool"_s};
        // 'É' has a higher code than 'N', so a comparison by code would put Noor first. The
        // accented letter has to sort with the plain E.
        QTest::newRow("toondeelnemers")
            << u"toondeelnemers"_s << QStringList{u"a:Noor"_s, u"b:Émile"_s} << QStringList{u"b"_s, u"a"_s};
        QTest::newRow("eigen agenda's: hoofdletters tellen niet")
            << u"eigenagendas"_s << QStringList{u"b:Bureau"_s, u"a:atelier"_s} << QStringList{u"a"_s, u"b"_s};
        // The opposite of the first row: own agendas compare digit by digit, so "Les 10" precedes
        // "Les 2" because '1' is below '2'. Moving this list to the natural order of the works
        // breaks this row.
        QTest::newRow("eigen agenda's: geen getalvolgorde")
            << u"eigenagendas"_s << QStringList{u"a:Les 2"_s, u"b:Les 10"_s} << QStringList{u"b"_s, u"a"_s};
        QTest::newRow("gedeeld met mij")
            << u"gedeeldMetMij"_s << QStringList{u"a:Zoë"_s, u"b:An"_s} << QStringList{u"b"_s, u"a"_s};
        // Empty and single lists go through the same sort, which must cope without a pair to
        // compare.
        QTest::newRow("leeg") << u"werken"_s << QStringList() << QStringList();
        QTest::newRow("een") << u"werken"_s << QStringList{u"a:x"_s} << QStringList{u"a"_s};
    }
    // Builds a list of the record type that "soort" names, puts the row's key in the field that
    // type sorts on, sorts in place and reduces the result to ids. One table can thus check eight
    // sort functions.
    void naamvolgordes() {
        QFETCH(QString, soort);
        QFETCH(QStringList, invoer);
        QFETCH(QStringList, verwacht);
        const auto stukken = paren(invoer);
        QStringList uit;
        if (soort == u"werken"_s) {
            QList<Werk> lijst;
            for (const auto& [id, titel] : stukken)
                lijst.append(record<Werk>([&](Werk& r) {
                    r.id = id;
                    r.titel = titel;
                }));
            Volgordes::sorteerWerken(lijst);
            uit = ids(lijst);
        } else if (soort == u"kastwerken"_s) {
            QList<Kastwerk> lijst;
            for (const auto& [id, titel] : stukken)
                lijst.append(Kastwerk{record<Werk>([&](Werk& r) {
                                          r.id = id;
                                          r.titel = titel;
                                      }),
                                      std::nullopt, std::nullopt});
            Volgordes::sorteerKastwerken(lijst);
            // A Kastwerk gives its id through a method, taken from the work it wraps, so the ids
            // are gathered by hand here instead of through ids().
            for (const Kastwerk& k : lijst)
                uit.append(k.id());
        } else if (soort == u"sjablonen"_s) {
            QList<Jaarplansjabloon> lijst;
            for (const auto& [id, naam] : stukken)
                lijst.append(record<Jaarplansjabloon>([&](Jaarplansjabloon& r) {
                    r.id = id;
                    r.naam = naam;
                }));
            Volgordes::sorteerJaarplansjablonen(lijst);
            uit = ids(lijst);
        } else if (soort == u"vestigingen"_s) {
            QList<Academie::Vestiging> lijst;
            for (const auto& [id, naam] : stukken)
                lijst.append(Academie::Vestiging{id, naam, std::nullopt});
            Volgordes::sorteerVestigingen(lijst);
            uit = ids(lijst);
        } else if (soort == u"instrumenten"_s) {
            QList<Academie::Instrument> lijst;
            for (const auto& [naam, groep] : stukken)
                lijst.append(Academie::Instrument{naam, groep});
            Volgordes::sorteerInstrumenten(lijst);
            for (const auto& i : lijst)
                uit.append(i.naam);
        } else if (soort == u"toondeelnemers"_s) {
            QList<Toondeelnemer> lijst;
            for (const auto& [id, naam] : stukken)
                lijst.append(record<Toondeelnemer>([&](Toondeelnemer& r) {
                    r.id = id;
                    r.naam = naam;
                }));
            Volgordes::sorteerToondeelnemers(lijst);
            uit = ids(lijst);
        } else if (soort == u"eigenagendas"_s) {
            QList<Eigenagenda> lijst;
            for (const auto& [id, naam] : stukken)
                lijst.append(record<Eigenagenda>([&](Eigenagenda& r) {
                    r.id = id;
                    r.naam = naam;
                }));
            Volgordes::sorteerEigenagendas(lijst);
            uit = ids(lijst);
        } else if (soort == u"gedeeldMetMij"_s) {
            // Lists shared with the user sort on the name of the owner, not on a name of their
            // own, so that is the field the key goes into.
            QList<Deling> lijst;
            for (const auto& [id, naam] : stukken)
                lijst.append(record<Deling>([&](Deling& r) {
                    r.id = id;
                    r.eigenaarNaam = naam;
                }));
            Volgordes::sorteerGedeeldMetMij(lijst);
            uit = ids(lijst);
        }
        // Comparing the whole list of ids checks order and completeness at once: a lost or
        // repeated element fails too.
        QCOMPARE(uit, verwacht);
    }

    // The day weighs more than the minute: Monday at 1000 comes before Tuesday at 800. Within
    // Tuesday 800 precedes 900, and di2 stays before di2b because both have day and minute alike.
    void lesuren() {
        // Sunday last; equal day and minute keep the store's order.
        QList<Lesuur> uren{lesuur(u"zo"_s, u"A"_s, 2025, Weekdag::zondag, 600),
                           lesuur(u"di2"_s, u"A"_s, 2025, Weekdag::dinsdag, 900),
                           lesuur(u"ma"_s, u"A"_s, 2025, Weekdag::maandag, 1000),
                           lesuur(u"di1"_s, u"A"_s, 2025, Weekdag::dinsdag, 800),
                           lesuur(u"di2b"_s, u"A"_s, 2025, Weekdag::dinsdag, 900)};
        Volgordes::sorteerLesuren(uren);
        QCOMPARE(ids(uren), (QStringList{u"ma"_s, u"di1"_s, u"di2"_s, u"di2b"_s, u"zo"_s}));
    }

    // The key is the full name, so "An Peeters" typed wholly as given name meets "An" plus
    // "Peeters" as an equal. The nameless pupil lands between Mats and Noor, because "Naamloze
    // leerling" falls there; an empty key would have put it at the front.
    void leerlingen() {
        QList<Leerling> lijst{leerling(u"noor"_s, u"A"_s, u"Noor"_s, u""_s),
                              leerling(u"leeg"_s, u"A"_s, u""_s, u""_s),
                              leerling(u"mats"_s, u"A"_s, u"Mats"_s, u""_s),
                              leerling(u"heel"_s, u"A"_s, u"An Peeters"_s, u""_s),
                              leerling(u"split"_s, u"A"_s, u"An"_s, u"Peeters"_s)};
        Volgordes::sorteerLeerlingen(lijst);
        // The same full name: the empty family name first; no name sorts as "Naamloze leerling".
        QCOMPARE(ids(lijst), (QStringList{u"heel"_s, u"split"_s, u"mats"_s, u"leeg"_s, u"noor"_s}));
    }

    void inschrijvingen() {
        Opstelling o;
        Administratie& a = o.maak();
        // Whether a subject is a group subject is not in the enrolment but in the instruments of
        // the academy. The academy and the pupil that leads to it are therefore put in the store
        // before the sort.
        Academie school = academie(u"A"_s);
        school.instrumenten = {{u"Koor"_s, Academie::Instrument::groepsvakken}, {u"Piano"_s, u"Klavier"_s}};
        a.zetAcademies({school});
        a.zetLeerlingen({leerling(u"P"_s, u"A"_s)});
        QList<Inschrijving> lijst{
            inschrijving(u"koor"_s, u"P"_s, 2025, u"Koor"_s), inschrijving(u"b"_s, u"P"_s, 2025, u"Piano"_s),
            inschrijving(u"B"_s, u"P"_s, 2025, u"Piano"_s), inschrijving(u"leeg"_s, u"P"_s, 2025, u""_s),
            inschrijving(u"viool"_s, u"P"_s, 2025, u"Viool"_s)};
        // "Koor" would precede "Piano" by name but is a group subject, so it goes to the end.
        // "Viool" is not among the academy's instruments and sorts as an ordinary subject. The
        // input has b before B, so the expected B before b comes from comparing ids, not from
        // stability.
        Volgordes::sorteerInschrijvingen(a, lijst);
        // Group subjects last even when their name sorts first; equal subjects by id, "B" before "b".
        QCOMPARE(ids(lijst), (QStringList{u"leeg"_s, u"B"_s, u"b"_s, u"viool"_s, u"koor"_s}));

        // Newest year first: 2025 rises above both enrolments of 2023, and x stays before z as in
        // the input.
        QList<Inschrijving> jaren{inschrijving(u"x"_s, u"P"_s, 2023), inschrijving(u"y"_s, u"P"_s, 2025),
                                  inschrijving(u"z"_s, u"P"_s, 2023)};
        Volgordes::sorteerInschrijvingenOpSchooljaar(jaren);
        QCOMPARE(ids(jaren), (QStringList{u"y"_s, u"x"_s, u"z"_s}));

        // This order takes no store, so it compares only the subject text: case is ignored and 9
        // comes before 10, although 'V' has the lower code.
        QList<Inschrijving> opVak{inschrijving(u"x"_s, u"P"_s, 2025, u"Viool 10"_s),
                                  inschrijving(u"y"_s, u"P"_s, 2025, u"viool 9"_s)};
        Volgordes::sorteerInschrijvingenOpVak(opVak);
        QCOMPARE(ids(opVak), (QStringList{u"y"_s, u"x"_s}));

        // One per pupil and year: the first in the enrolment order stays.
        const QList<Inschrijving> een = Leerlinggegevens::eenInschrijvingPerLeerlingEnJaar(
            a, {inschrijving(u"k"_s, u"P"_s, 2024, u"Koor"_s), inschrijving(u"p"_s, u"P"_s, 2024, u"Piano"_s),
                inschrijving(u"q"_s, u"P"_s, 2025, u"Koor"_s)});
        // For 2024 k comes first in the input, yet p stays: the enrolment order puts the group
        // subject Koor behind Piano, and that order decides who is first. In 2025 q has no rival,
        // so being a group subject does not remove it.
        QCOMPARE(ids(een), (QStringList{u"p"_s, u"q"_s}));
    }

    void lessenEnDatums() {
        QList<Les> lessen{les(u"oud"_s, u"I"_s), les(u"nieuw"_s, u"I"_s), les(u"oud2"_s, u"I"_s)};
        // Only the middle lesson moves, a week later. It must rise to the top, while oud and oud2
        // keep their places.
        lessen[1].datum = lessen[0].datum.addDays(7);
        Volgordes::sorteerLessen(lessen);
        QCOMPARE(ids(lessen), (QStringList{u"nieuw"_s, u"oud"_s, u"oud2"_s}));

        // Missing lessons: latest day first, within a day by start minute.
        const Inschrijving i = inschrijving(u"I"_s, u"P"_s);
        // The pair holds the missing lesson and its start minute. The two of 13 October have clock
        // hours 18 and 8 in their dates, so the sort must reduce a date to its day: comparing the
        // full moments, latest first, would put 900 ahead of 840.
        QList<Volgordes::Ontbrekend> ontbrekend{{OntbrekendeLes(i, dagInBrussel(2025, 10, 6, 9)), 600},
                                                {OntbrekendeLes(i, dagInBrussel(2025, 10, 13, 18)), 900},
                                                {OntbrekendeLes(i, dagInBrussel(2025, 10, 13, 8)), 840}};
        // The calendar is needed because the day of a moment depends on the time zone. This
        // overload takes the comparison as an argument, so it knows nothing of days itself.
        Volgordes::sorteerOntbrekendeLessen(ontbrekend,
                                            Volgordes::ontbrekendeLesvolgorde(belgischeKalender()));
        QCOMPARE(ontbrekend[0].second, 840);
        QCOMPARE(ontbrekend[1].second, 900);
        QCOMPARE(ontbrekend[2].second, 600);
        // The same order when each day is worked out once; equal keys keep their input order.
        QList<Volgordes::Ontbrekend> eenmaal{{OntbrekendeLes(i, dagInBrussel(2025, 10, 6, 9)), 600},
                                             {OntbrekendeLes(i, dagInBrussel(2025, 10, 13, 18)), 900},
                                             {OntbrekendeLes(i, dagInBrussel(2025, 10, 13, 8)), 840},
                                             {OntbrekendeLes(i, dagInBrussel(2025, 10, 6, 20)), 600}};
        Volgordes::sorteerOntbrekendeLessen(eenmaal, belgischeKalender());
        QCOMPARE(eenmaal[0].second, 840);
        QCOMPARE(eenmaal[1].second, 900);
        // Both items of 6 October have minute 600, so their keys are equal although their hours
        // are 9 and 20. The one at 9 came first in the input and stays first.
        QCOMPARE(eenmaal[2].first.datum(), dagInBrussel(2025, 10, 6, 9));
        QCOMPARE(eenmaal[3].first.datum(), dagInBrussel(2025, 10, 6, 20));

        // A comparison that fails leaves the list as it was.
        QList<Volgordes::Ontbrekend> kopie = ontbrekend;
        // Reversing gives an order that is surely not the sorted one, so a partly finished sort
        // could show up as a difference from the copy kept in voor.
        std::reverse(kopie.begin(), kopie.end());
        const QList<Volgordes::Ontbrekend> voor = kopie;
        // With three elements a sort needs at least one comparison, so the exception does occur.
        // It must reach the caller, and the list must not be left half rearranged.
        QVERIFY_THROWS_EXCEPTION(Nepfout,
                                 Volgordes::sorteerOntbrekendeLessen(
                                     kopie, [](const auto&, const auto&) -> bool { throw Nepfout("x"); }));
        QCOMPARE(kopie, voor);

        QList<Deellink> links{record<Deellink>([&](Deellink& r) {
                                  r.id = u"oud"_s;
                                  r.gemaaktOp = dagInBrussel(2025, 1, 1);
                              }),
                              record<Deellink>([&](Deellink& r) {
                                  r.id = u"nieuw"_s;
                                  r.gemaaktOp = dagInBrussel(2025, 2, 1);
                              })};
        // Share links sort on the moment of creation, newest first; the input has the oldest
        // first, so leaving it alone would fail.
        Volgordes::sorteerDeellinks(links);
        QCOMPARE(ids(links), (QStringList{u"nieuw"_s, u"oud"_s}));
        QList<Deling> delingen{record<Deling>([&](Deling& r) {
                                   r.id = u"oud"_s;
                                   r.gemaaktOp = dagInBrussel(2025, 1, 1);
                               }),
                               record<Deling>([&](Deling& r) {
                                   r.id = u"nieuw"_s;
                                   r.gemaaktOp = dagInBrussel(2025, 2, 1);
                               })};
        // What the user shares goes by creation date, newest first, unlike what is shared with the
        // user, which goes by the owner's name.
        Volgordes::sorteerGedeeldDoorMij(delingen);
        QCOMPARE(ids(delingen), (QStringList{u"nieuw"_s, u"oud"_s}));
    }

    void repertoire() {
        RepertoireItem zonder = repertoireItem(u"zonder"_s, u"I"_s);
        RepertoireItem vroeg = repertoireItem(u"vroeg"_s, u"I"_s);
        vroeg.begonnen = dagInBrussel(2025, 9, 1);
        RepertoireItem laat = repertoireItem(u"laat"_s, u"I"_s);
        laat.begonnen = dagInBrussel(2025, 10, 1);
        QList<RepertoireItem> op{laat, zonder, vroeg};
        // The caller supplies the direction. An item without a start date counts as earlier than
        // any date, so it comes first going up and last going down; it is not pinned to one end.
        Volgordes::sorteerRepertoire(op, std::less<QDateTime>());
        QCOMPARE(ids(op), (QStringList{u"zonder"_s, u"vroeg"_s, u"laat"_s}));
        Volgordes::sorteerRepertoire(op, std::greater<QDateTime>());
        QCOMPARE(ids(op), (QStringList{u"laat"_s, u"vroeg"_s, u"zonder"_s}));
    }

    void activiteiten() {
        using S = Activiteit::Soort;
        // The two entries with datumVolgt carry 1 September 2025, the earliest date in the list,
        // and still end up last: their date must not take part. Between them Kerst precedes Zomer.
        // A title of only a space counts as no title, just like an empty one.
        QList<Activiteit> lijst{
            activiteit(u"volgt-b"_s, S::toonmoment, u"Zomer"_s, dagInBrussel(2025, 9, 1), true),
            activiteit(u"ver"_s, S::toonmoment, u"Slot"_s, dagInBrussel(2030, 6, 1)),
            activiteit(u"volgt-a"_s, S::toonmoment, u"Kerst"_s, dagInBrussel(2025, 9, 1), true),
            activiteit(u"piano"_s, S::pianorepetitie, u""_s, dagInBrussel(2025, 11, 1)),
            activiteit(u"toon"_s, S::toonmoment, u" "_s, dagInBrussel(2025, 11, 1))};
        // Dated first, by date then display title ("Pianorepetitie" before "Toonmoment"); undated
        // ones last by title, even after one far ahead.
        Volgordes::sorteerToonmomenten(lijst);
        QCOMPARE(ids(lijst), (QStringList{u"piano"_s, u"toon"_s, u"ver"_s, u"volgt-a"_s, u"volgt-b"_s}));

        QList<Activiteit> repetities{
            activiteit(u"b"_s, S::pianorepetitie, u"B"_s, dagInBrussel(2025, 11, 1)),
            activiteit(u"a"_s, S::pianorepetitie, u"A"_s, dagInBrussel(2025, 11, 1)),
            activiteit(u"vroeg"_s, S::pianorepetitie, u"Z"_s, dagInBrussel(2025, 10, 1))};
        // Rehearsals sort by date first, so vroeg leads in spite of its title Z. On the shared
        // date the title decides, and a overtakes b.
        Volgordes::sorteerActiviteiten(repetities, Volgordes::repetitievolgorde());
        QCOMPARE(ids(repetities), (QStringList{u"vroeg"_s, u"a"_s, u"b"_s}));
    }

    void schooljaartellingenEnTeksten() {
        // The year decides and the count plays no part: 2025 with 0 goes above 2023 with 1, and a
        // zero count is no reason to drop the entry.
        QList<std::pair<Schooljaar, qint64>> tellingen{{Schooljaar{2023}, 1}, {Schooljaar{2025}, 0}};
        Volgordes::sorteerTellingenPerSchooljaar(tellingen);
        QCOMPARE(tellingen.first().first, Schooljaar{2025});
        // By character code the result would be "Groep 9", "Strijkers", "groep 10". Ignoring case
        // keeps the two groups together, and reading the numbers puts 9 before 10.
        QStringList teksten{u"Strijkers"_s, u"groep 10"_s, u"Groep 9"_s};
        Volgordes::sorteerTeksten(teksten);
        QCOMPARE(teksten, (QStringList{u"Groep 9"_s, u"groep 10"_s, u"Strijkers"_s}));
    }

    // The list rules: the first occurrence of each key stays, in order.
    void lijstregels() {
        QSet<QString> gezien;
        // "a" and "A" both stay, so case counts for plain texts. The set of seen keys is passed in
        // by the caller and emptied between the checks, so that keys from one list cannot thin out
        // the next.
        QCOMPARE(Lijstregels::zonderDubbels({u"b"_s, u"a"_s, u"b"_s, u"c"_s, u"a"_s, u"A"_s}, gezien),
                 (QStringList{u"b"_s, u"a"_s, u"c"_s, u"A"_s}));
        gezien.clear();
        // A composed and a decomposed "é" are one text.
        QCOMPARE(Lijstregels::zonderDubbels({u"caf\u00e9"_s, u"cafe\u0301"_s}, gezien).size(), 1);
        gezien.clear();
        // Only texts of length zero are dropped. A single space is not trimmed and stays as a
        // value of its own.
        QCOMPARE(Lijstregels::nietLegeZonderDubbels({u""_s, u"a"_s, u""_s, u"a"_s, u" "_s}, gezien),
                 (QStringList{u"a"_s, u" "_s}));

        // The set starts with the key of an instrument that is already there, so "viool" is
        // dropped although the case differs. "Altviool" is new, "alt-viool" too because the hyphen
        // counts, and "Altviool." is dropped because the full stop does not: two of the four
        // remain.
        gezien = {Lijstregels::instrumentsleutel(u"Viool"_s)};
        const QList<Academie::Instrument> nieuw = Lijstregels::nieuweInstrumenten(
            {{u"viool"_s, u""_s}, {u"Altviool"_s, u""_s}, {u"alt-viool"_s, u""_s}, {u"Altviool."_s, u""_s}},
            gezien);
        QCOMPARE(nieuw.size(), 2);
        QCOMPARE(nieuw[0].naam, u"Altviool"_s);
        QCOMPARE(nieuw[1].naam, u"alt-viool"_s);

        // Taken over from the same lender: left out; the same id from another lender stays.
        const QSet<QString> overgenomen{Lijstregels::overnamesleutel(u"L"_s, u"W"_s)};
        QCOMPARE(ids(Lijstregels::nogNietOvergenomen({record<Werk>([&](Werk& r) { r.id = u"W"_s; }),
                                                      record<Werk>([&](Werk& r) { r.id = u"X"_s; })},
                                                     u"L"_s, overgenomen)),
                 QStringList{u"X"_s});
        QCOMPARE(Lijstregels::nogNietOvergenomen({record<Werk>([&](Werk& r) { r.id = u"W"_s; })}, u"M"_s,
                                                 overgenomen)
                     .size(),
                 1);

        // Of the goals per work only the entries of the requested works remain; W is not asked for
        // and goes.
        QCOMPARE(Lijstregels::werkdoelenVan({{u"W"_s, {u"d"_s}}, {u"X"_s, {u"e"_s}}}, {u"X"_s}).keys(),
                 QStringList{u"X"_s});

        // Same enrolments: as sets; one changed field makes them differ.
        const Inschrijving i = inschrijving(u"I"_s, u"P"_s);
        const Inschrijving j = inschrijving(u"J"_s, u"P"_s);
        QVERIFY(Lijstregels::zelfdeRecords(QList{i, j}, QList{j, i, i}));
        // The copy keeps id J and changes one field, so a comparison by id alone would still call
        // the lists the same.
        Inschrijving anders = j;
        anders.optie = u"x"_s;
        QVERIFY(!Lijstregels::zelfdeRecords(QList{i, j}, QList{i, anders}));
    }

    // Two lists of enrolments hold the same records as sets: the record's every field counts, its
    // place and repeats do not; two versions under one id are two records.
    void zelfdeInschrijvingen_data() {
        QTest::addColumn<QList<Inschrijving>>("a");
        QTest::addColumn<QList<Inschrijving>>("b");
        QTest::addColumn<bool>("zelfde");
        const Inschrijving i = inschrijving(u"I"_s, u"P"_s);
        const Inschrijving j = inschrijving(u"J"_s, u"P"_s);
        const Inschrijving k = inschrijving(u"K"_s, u"Q"_s);
        // jAnders and iVoorstel keep the id of the record they are copied from. They differ only
        // in lesson moments and in proposal, which makes the rows below depend on the fields and
        // not on the ids.
        Inschrijving jAnders = j;
        jAnders.lesmomenten = {lesmomentkeuze(u"U1"_s)};
        Inschrijving iVoorstel = i;
        iVoorstel.voorstel = Lesuurvoorstel{u"U1"_s, false};
        QTest::newRow("dezelfde volgorde") << QList{i, j, k} << QList{i, j, k} << true;
        QTest::newRow("andere volgorde") << QList{i, j, k} << QList{k, i, j} << true;
        QTest::newRow("beide leeg") << QList<Inschrijving>{} << QList<Inschrijving>{} << true;
        QTest::newRow("een veld anders") << QList{i, j, k} << QList{i, jAnders, k} << false;
        QTest::newRow("een veld anders, andere volgorde")
            << QList{i, j, k} << QList{k, iVoorstel, j} << false;
        QTest::newRow("een ontbreekt") << QList{i, j, k} << QList{i, k} << false;
        QTest::newRow("een erbij") << QList{i, j} << QList{i, j, k} << false;
        QTest::newRow("dubbel telt niet") << QList{i, j} << QList{j, i, i} << true;
        // Both lists have three elements and everything in the second occurs in the first. Neither
        // the length nor a check in that one direction notices that k is gone.
        QTest::newRow("dubbel in plaats van een ander") << QList{i, j, k} << QList{i, j, j} << false;
        QTest::newRow("twee versies van een id") << QList{i, iVoorstel, j} << QList{j, iVoorstel, i} << true;
        QTest::newRow("twee versies tegen een") << QList{i, iVoorstel, j} << QList{i, j, j} << false;
        // The lambda runs on the spot and gives a copy of i with another id. The id is one of the
        // compared fields, so this alone makes the lists differ.
        QTest::newRow("andere id, zelfde velden") << QList{i} << QList{[&] {
            Inschrijving x = i;
            x.id = u"X"_s;
            return x;
        }()} << false;
    }
    void zelfdeInschrijvingen() {
        QFETCH(QList<Inschrijving>, a);
        QFETCH(QList<Inschrijving>, b);
        QFETCH(bool, zelfde);
        QCOMPARE(Lijstregels::zelfdeRecords(a, b), zelfde);
        // Swapping the arguments must not change the answer. A check that looks only whether one
        // list is contained in the other passes in one direction and fails here.
        QCOMPARE(Lijstregels::zelfdeRecords(b, a), zelfde);
    }

    // The rules as the store applies them to its own lists.
    void lijstregelsInDeAdministratie() {
        Opstelling o;
        Administratie& a = o.maak();
        Academie school = academie(u"A"_s);
        // "Viool" stands under two groups but yields one name, the nameless entry yields none, and
        // the rest comes sorted without regard to case. An unknown academy gives an empty list,
        // not an error.
        school.instrumenten = {{u"Viool"_s, u"Strijkers"_s},
                               {u""_s, u"Strijkers"_s},
                               {u"altviool"_s, u"Strijkers"_s},
                               {u"Viool"_s, u"Andere"_s}};
        a.zetAcademies({school});
        QCOMPARE(Academiegegevens::instrumentnamenVanAcademie(a, u"A"_s),
                 (QStringList{u"altviool"_s, u"Viool"_s}));
        QVERIFY(Academiegegevens::instrumentnamenVanAcademie(a, u"weg"_s).isEmpty());

        // The order of the parts comes from this list, 1, 2, 3, and not from the order in which a
        // repertoire item names them.
        Werk sonate = record<Werk>([](Werk& r) {
            r.id = u"W"_s;
            r.opsomming = {u"1"_s, u"2"_s, u"3"_s};
        });
        a.zetWerken({sonate, record<Werk>([](Werk& r) { r.id = u"X"_s; })});
        a.zetInschrijvingen({inschrijving(u"I"_s, u"P"_s)});
        // Every item made here hangs on group hour G; only the day in October tells which item of
        // a work is the latest.
        const auto item = [](const QString& id, const QString& werkId, const QString& inschrijvingId, int dag,
                             QStringList delen = {}) {
            RepertoireItem r = repertoireItem(id, inschrijvingId);
            r.werkId = werkId;
            r.groepsuurId = u"G"_s;
            r.begonnen = dagInBrussel(2025, 10, dag);
            r.delen = std::move(delen);
            return r;
        };
        // The latest item of W has an enrolment that is gone: W does not appear at all.
        a.zetRepertoire({item(u"w-oud"_s, u"W"_s, u"I"_s, 1, {u"2"_s, u"1"_s}),
                         item(u"w-nieuw"_s, u"W"_s, u"weg"_s, 9, {u"1"_s, u"3"_s}),
                         item(u"x"_s, u"X"_s, u"I"_s, 5)});
        QStringList groep;
        for (const Repertoireregel& g : Repertoiregegevens::groepsrepertoireregels(a, lesuur(u"G"_s, u"A"_s)))
            groep.append(g.item.id);
        QCOMPARE(groep, QStringList{u"x"_s});

        // Parts in the work's order; a later item of the same work adds only what is new.
        QStringList keuzes;
        // The items are walked by start date and not in store order: w-oud on day 1 gives parts 1
        // and 2, x on day 5 gives "X|" without a part, and w-nieuw on day 9 adds only 3, as 1 is
        // already there. Unlike in the group lines above, the missing enrolment of w-nieuw does
        // not matter here.
        for (const Repertoirekeuze& k : Bibliotheekgegevens::repertoirekeuzesVanDeelnemer(a, u"groep-G"_s))
            keuzes.append(k.id());
        QCOMPARE(keuzes, (QStringList{u"W|1"_s, u"W|2"_s, u"X|"_s, u"W|3"_s}));
    }

    // The lists the screens ask for: each gathers from one array and hands it out in its order.
    void lijstenVoorDeSchermen() {
        Opstelling o;
        Administratie& a = o.maak();
        // Aaron would come first by name, so his absence shows that archived pupils are filtered
        // out and not merely moved.
        Leerling gearchiveerd = leerling(u"arch"_s, u"A"_s, u"Aaron"_s, u""_s);
        gearchiveerd.actief = false;
        a.zetLeerlingen({leerling(u"noor"_s, u"A"_s, u"Noor"_s, u""_s), gearchiveerd,
                         leerling(u"naamloos"_s, u"A"_s, u""_s, u""_s),
                         leerling(u"mats"_s, u"A"_s, u"Mats"_s, u""_s)});
        QCOMPARE(ids(Leerlinggegevens::actieveLeerlingen(a)),
                 (QStringList{u"mats"_s, u"naamloos"_s, u"noor"_s}));

        // At minute 500 on Monday this hour would lead the list, but an hour tied to a single date
        // is not a weekly one. The hour of 2024 drops out as well, because the list covers only
        // the year in view.
        Lesuur eenmalig = lesuur(u"eenmalig"_s, u"A"_s, 2025, Weekdag::maandag, 500);
        eenmalig.eenmaligOp = dagInBrussel(2025, 10, 20);
        a.zetLesuren({lesuur(u"zo"_s, u"A"_s, 2025, Weekdag::zondag, 600),
                      lesuur(u"ma-900"_s, u"A"_s, 2025, Weekdag::maandag, 900),
                      lesuur(u"vorig"_s, u"A"_s, 2024, Weekdag::maandag, 840), eenmalig,
                      lesuur(u"ma-840"_s, u"A"_s, 2025, Weekdag::maandag, 840)});
        QCOMPARE(ids(Lesdagen::wekelijkseLesuren(a)), (QStringList{u"ma-840"_s, u"ma-900"_s, u"zo"_s}));

        const QDateTime dag = dagInBrussel(2025, 11, 5);
        // Four entries test the filter: one with a source is left out, a rehearsal is left out
        // even with a programme, and the kind andere counts only when it has a programme. A
        // technical rehearsal does belong, and goes last here since its date is still to follow.
        Activiteit uitAgenda = activiteit(u"agenda"_s, Activiteit::Soort::toonmoment, u"Concert"_s, dag);
        uitAgenda.bron = u"feed"_s;
        Activiteit repetitie = activiteit(u"repetitie"_s, Activiteit::Soort::pianorepetitie, u"Piano"_s, dag);
        repetitie.metProgramma = true;
        Activiteit metProgramma = activiteit(u"andere"_s, Activiteit::Soort::andere, u"Avond"_s, dag);
        metProgramma.metProgramma = true;
        a.zetActiviteiten({activiteit(u"later"_s, Activiteit::Soort::technischeProef, u"Proef"_s, dag, true),
                           activiteit(u"toon"_s, Activiteit::Soort::toonmoment, u"Lente"_s, dag), uitAgenda,
                           repetitie, metProgramma,
                           activiteit(u"zonder"_s, Activiteit::Soort::andere, u"Vergadering"_s, dag)});
        QCOMPARE(ids(Activiteitgegevens::toonmomenten(a)), (QStringList{u"andere"_s, u"toon"_s, u"later"_s}));

        Les oud = les(u"oud"_s, u"I"_s);
        Les nieuw = les(u"nieuw"_s, u"I"_s);
        nieuw.datum = dagInBrussel(2025, 11, 3);
        a.zetLessen({oud, les(u"ander"_s, u"J"_s), nieuw});
        QCOMPARE(ids(Lesdagen::lessenVanInschrijving(a, u"I"_s)), (QStringList{u"nieuw"_s, u"oud"_s}));

        Academie school = academie(u"A"_s);
        // Branches sort naturally and without case, so 2 precedes 10. An academy without branches
        // and an absent academy id both give an empty list, so callers need no separate check.
        school.vestigingen =
            QList<Academie::Vestiging>{{u"v10"_s, u"Filiaal 10"_s, {}}, {u"v2"_s, u"filiaal 2"_s, {}}};
        a.zetAcademies({school, academie(u"B"_s)});
        QCOMPARE(ids(Academiegegevens::vestigingenVanAcademie(a, u"A"_s)), (QStringList{u"v2"_s, u"v10"_s}));
        QVERIFY(Academiegegevens::vestigingenVanAcademie(a, u"B"_s).isEmpty());
        QVERIFY(Academiegegevens::vestigingenVanAcademie(a, std::nullopt).isEmpty());

        // Newest year first; one year keeps the store's order. The year in view in the enrolment order.
        a.zetInschrijvingen({inschrijving(u"a24"_s, u"mats"_s, 2024), inschrijving(u"z25"_s, u"mats"_s, 2025),
                             inschrijving(u"c24"_s, u"mats"_s, 2024), inschrijving(u"x"_s, u"noor"_s, 2025),
                             inschrijving(u"b25"_s, u"mats"_s, 2025)});
        QCOMPARE(ids(Leerlinggegevens::alleInschrijvingenVanLeerling(a, u"mats"_s)),
                 (QStringList{u"z25"_s, u"b25"_s, u"a24"_s, u"c24"_s}));
        // Only the year in view remains. Subjects are equal here, so the ids decide and b25 passes
        // z25, whereas the list over the years above kept them in store order.
        QCOMPARE(ids(Leerlinggegevens::inschrijvingenVanLeerling(a, u"mats"_s)),
                 (QStringList{u"b25"_s, u"z25"_s}));
        // a24 and c24 both belong to 2024 and the first in the enrolment order is returned. A year
        // without enrolments gives an empty result, which callers must test before reading from
        // it.
        QCOMPARE(Leerlinggegevens::eersteInschrijvingVanLeerling(a, u"mats"_s, Schooljaar{2024})->id,
                 u"a24"_s);
        QVERIFY(!Leerlinggegevens::eersteInschrijvingVanLeerling(a, u"mats"_s, Schooljaar{2023}));
    }

    void mailadressenVanGroepsuur() {
        Opstelling o;
        Administratie& a = o.maak();
        Leerling metAdres = leerling(u"P"_s, u"A"_s, u"Ann"_s, u"Peeters"_s);
        Contactgegeven mail;
        mail.id = u"c1"_s;
        mail.waarde = u" ann@voorbeeld.be"_s;
        // The copy keeps everything but kind and value. It stands before the mail entry in the
        // contact list, so simply taking the first contact would yield the telephone number.
        Contactgegeven telefoon = mail;
        telefoon.soort = Contactgegeven::Soort::telefoon;
        telefoon.waarde = u"0470"_s;
        metAdres.contact = {telefoon, mail};
        a.zetLeerlingen({metAdres, leerling(u"Q"_s, u"A"_s, u"Bo"_s, u"Aerts"_s)});
        Inschrijving p = inschrijving(u"p"_s, u"P"_s);
        Inschrijving q = inschrijving(u"q"_s, u"Q"_s);
        Inschrijving weg = inschrijving(u"weg"_s, u"niemand"_s);
        // The loop goes over pointers so that the three variables themselves get the hour. It has
        // to run before they are handed to the store below.
        for (Inschrijving* i : {&p, &q, &weg})
            i->lesuurIds = {u"G"_s};
        a.zetInschrijvingen({p, q, weg});
        // Works from the id alone: no hour G is in memory.
        const QList<Leerlinggegevens::Groepsadres> adressen =
            Leerlinggegevens::mailadressenVanGroepsuur(a, u"G"_s);
        // Enrolments without a usable address are not dropped: the unknown pupil and the one
        // without contacts each keep a row with an empty list, so the caller can see who cannot be
        // reached.
        QCOMPARE(adressen.size(), 3);
        QCOMPARE(adressen[0].inschrijving.id, u"weg"_s); // an unknown pupil sorts with an empty name
        QVERIFY(!adressen[0].leerling && adressen[0].adressen.isEmpty());
        // Family names decide here: Aerts comes before Peeters, although Ann comes before Bo.
        QCOMPARE(adressen[1].leerling->id, u"Q"_s);
        QVERIFY(adressen[1].adressen.isEmpty());
        // Only the mail entry counts, and its value is passed on as entered, including the leading
        // space.
        QCOMPARE(adressen[2].adressen, QStringList{u" ann@voorbeeld.be"_s});
    }

    void verwijderingOpSleutel_data() {
        QTest::addColumn<QStringList>("invoer");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("verwacht");
        // Both occurrences of x go, not just the first, and the others close up in their old
        // order.
        QTest::newRow("twee keer") << QStringList{u"a"_s, u"x"_s, u"b"_s, u"x"_s, u"c"_s} << u"x"_s
                                   << QStringList{u"a"_s, u"b"_s, u"c"_s};
        // The input is deliberately unsorted: when the id does not occur, the list must come back
        // exactly as it was.
        QTest::newRow("afwezig") << QStringList{u"c"_s, u"a"_s, u"b"_s} << u"x"_s
                                 << QStringList{u"c"_s, u"a"_s, u"b"_s};
        QTest::newRow("alles") << QStringList{u"x"_s, u"x"_s} << u"x"_s << QStringList();
        QTest::newRow("vooraan") << QStringList{u"x"_s, u"a"_s, u"b"_s} << u"x"_s
                                 << QStringList{u"a"_s, u"b"_s};
    }
    void verwijderingOpSleutel() {
        QFETCH(QStringList, invoer);
        QFETCH(QString, id);
        QFETCH(QStringList, verwacht);
        QList<Eigenagenda> lijst;
        for (const QString& i : invoer)
            lijst.append(record<Eigenagenda>([&](Eigenagenda& r) { r.id = i; }));
        // The removal changes the list in place and matches on the id alone; the other fields of
        // the records play no part.
        verwijderAlleMetId(lijst, id);
        QCOMPARE(ids(lijst), verwacht);
    }
};

// The guiless main starts a QCoreApplication, so the tests run without a display. The moc include
// after it is needed because the class with Q_OBJECT is defined in a source file and not in a
// header; without it the meta-object code is missing at link time.
QTEST_GUILESS_MAIN(AdministratieVolgordesTest)
#include "AdministratieVolgordesTest.moc"
