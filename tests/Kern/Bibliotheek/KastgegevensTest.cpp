// The library table's data: the rows of own and borrowed works, the filters and the lists they
// offer, the order of the rows and the cache that keeps them between drawings.
#include "Opstelling.h"

#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Bibliotheek/Kastcache.h"
#include "Kern/Bibliotheek/Kastgegevens.h"
#include "Kern/Bibliotheek/Kastvoorraad.h"
#include "Kern/Bibliotheek/Werkvolgorde.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

using G = Werk::Graad;
using S = Werk::Bestand::Soort;

// Leaves the other fields at their defaults, so a test sets just what its expectations depend on.
Werk werk(const QString& id, const QString& titel, std::optional<G> graad = std::nullopt) {
    Werk w;
    w.id = id;
    w.titel = titel;
    w.graad = graad;
    return w;
}

// Each share has the same receiver, L1. The owner id must match the key under which the
// colleague's works are handed to zetGeleend.
Deling deling(const QString& id, const QString& eigenaarId, const QString& naam) {
    Deling d;
    d.id = id;
    d.eigenaarId = eigenaarId;
    d.eigenaarNaam = naam;
    d.ontvangerId = u"L1"_s;
    return d;
}

// Works on its own copy of the enrolment and returns it. The values 3 and 2 come back as the text
// "3.2" in repertoireleden.
Inschrijving metLeerjaar(Inschrijving i) {
    i.leerjaar = Leerjaar{3, 2};
    return i;
}

// Ties a work to an enrolment by id alone. Neither has to exist, and the tests use that to make
// items that lead nowhere.
RepertoireItem item(const QString& id, const QString& inschrijvingId, const QString& werkId) {
    RepertoireItem r;
    r.id = id;
    r.inschrijvingId = inschrijvingId;
    r.werkId = werkId;
    return r;
}

// Reduces rows to their ids in order, for comparison. It drops the owner, so an "E1" in the result
// can be the teacher's work or Bart's.
QStringList ids(const QList<Werkrij>& rijen) {
    QStringList uit;
    for (const Werkrij& rij : rijen)
        uit.append(rij.id);
    return uit;
}

// Own works E1 to E4 (E3 taken over from Bart's B3), Bart's B1 to B4 (B2 hidden), lent through two
// shares; Ann's A1.
struct Kast : Opstelling {
    // Initialised after the base class and before the constructor body, so the administration
    // exists when the body fills it. Being a reference, it would make a copied Kast refer to the
    // first one's administration.
    Administratie& a = maak();
    Kast() {
        Werk e1 = werk(u"E1"_s, u"Sonatine 10"_s, G::tweede);
        e1.nummer = 4;
        e1.categorie = u"Studies"_s;
        e1.tags = {u"examen"_s, u"Barok"_s};
        e1.favoriet = true;
        // Two recordings around one solo part: the row must name each kind once and put the solo
        // part first, whatever the order of the files.
        e1.bestanden = {{u"f1"_s, u"a.m4a"_s, S::opname, u"p"_s, {}, {}},
                        {u"f2"_s, u"b.pdf"_s, S::solo, u"p"_s, {}, {}},
                        {u"f3"_s, u"c.m4a"_s, S::opname, u"p"_s, {}, {}}};
        Werk e2 = werk(u"E2"_s, u"sonatine 2"_s);
        e2.opsomming = {u"Rondo"_s};
        // The work has no grade of its own, only one of its parts has. Filter and grade list must
        // find the fourth grade here, while sorting treats the work as ungraded.
        e2.deelgraden = {{u"Rondo"_s, G::vierde}};
        e2.tags = {u"examen"_s};
        e2.categorie = u"Methodes"_s;
        Werk e3 = werk(u"E3"_s, u"Overgenomen"_s, G::derde);
        // The origin names both owner U2 and work B3. That is what removes Bart's B3 from the
        // borrowed rows, since the teacher already has a copy.
        e3.overgenomenVan = Werk::Herkomst{u"U2"_s, u"B3"_s, u"Bart"_s};
        Werk e4 = werk(u"E4"_s, u"Étude 3"_s, G::derde);
        e4.tags = {u"Zomer"_s};
        Werk b1 = werk(u"B1"_s, u"Menuet"_s, G::conservatorium);
        b1.nummer = 7;
        b1.categorie = u"Werken"_s;
        b1.tags = {u"examen"_s, u"Barok"_s};
        // A favourite of Bart's, not of the teacher's: the favourites filter shows it, the
        // favourites screen does not.
        b1.favoriet = true;
        Werk b4 = werk(u"B4"_s, u"E1 bij Bart"_s);
        b4.id = u"E1"_s; // a colleague's work may carry an id the teacher uses too
        Werk a1 = werk(u"A1"_s, u"Aria"_s);
        a1.categorie = u"Aria's"_s;
        a.zetWerken({e1, e2, e3, e4});
        a.zetGeleend({{u"U2"_s, {b1, werk(u"B2"_s, u"Verborgen"_s), werk(u"B3"_s, u"Overgenomen"_s), b4}},
                      {u"U3"_s, {a1}}});
        // D1 and D3 come from the same colleague, so rows made per share would show Bart's works
        // twice.
        a.zetGedeeldMetMij({deling(u"D1"_s, u"U2"_s, u"Bart"_s), deling(u"D2"_s, u"U3"_s, u"Ann"_s),
                            deling(u"D3"_s, u"U2"_s, u"Bart"_s)});
        // Reads the lists, changes one field and writes the whole back, so the other lists keep
        // their values.
        Bibliotheekinstellingen lijsten = a.bibliotheeklijsten();
        lijsten.verborgenGeleend = {u"U2|B2"_s};
        a.zetBibliotheeklijsten(lijsten);
        // P2 has no name at all. "Leerling 10" is given before "Leerling 2", so the expected order
        // by number can't simply be the order of input.
        a.zetLeerlingen({leerling(u"P1"_s, u"A1"_s, u"Zoë"_s, u"Peeters"_s),
                         leerling(u"P2"_s, u"A1"_s, {}, {}),
                         leerling(u"P3"_s, u"A1"_s, u"Leerling"_s, u"10"_s),
                         leerling(u"P4"_s, u"A1"_s, u"Leerling"_s, u"2"_s)});
        // I5 refers to a pupil "weg" who is not among the pupils, but it does have a year.
        a.zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s), inschrijving(u"I2"_s, u"P2"_s),
                             inschrijving(u"I3"_s, u"P3"_s), inschrijving(u"I4"_s, u"P4"_s),
                             metLeerjaar(inschrijving(u"I5"_s, u"weg"_s))});
        // E1 gets three items with named pupils. E2 gets three awkward ones: a nameless pupil
        // (R4), an enrolment without its pupil (R5) and an enrolment that doesn't exist (R6).
        a.zetRepertoire({item(u"R1"_s, u"I1"_s, u"E1"_s), item(u"R2"_s, u"I3"_s, u"E1"_s),
                         item(u"R3"_s, u"I4"_s, u"E1"_s), item(u"R4"_s, u"I2"_s, u"E2"_s),
                         item(u"R5"_s, u"I5"_s, u"E2"_s), item(u"R6"_s, u"nergens"_s, u"E2"_s)});
    }
    // Builds afresh from the current administration at each call, so a test can change the data
    // first and see the effect.
    Kastgegevens bouw(const Kastsleutel& sleutel = {}) const { return Kastgegevens::bouw(a, sleutel); }
};

} // namespace

class KastgegevensTest : public QObject {
    Q_OBJECT

private slots:
    // Own works, then the borrowed ones without the hidden and the taken-over; a colleague lending
    // through two shares gives each work once, and a work of his with an own id is a row of its own.
    void rijen() {
        Kast kast;
        const Kastgegevens g = kast.bouw();
        // The first E1 is the teacher's, the second is Bart's. B2 is gone because it is hidden and
        // B3 because E3 is a copy of it; that leaves four own, two of Bart's and one of Ann's.
        QCOMPARE(ids(g.rijen), (QStringList{u"E1"_s, u"E2"_s, u"E3"_s, u"E4"_s, u"B1"_s, u"E1"_s, u"A1"_s}));
        QCOMPARE(g.totaal, 7);

        const Werkrij& eigen = g.rijen.at(0);
        QCOMPARE(eigen.graad, u"2e graad"_s);
        // The grade sorts by this number and not by the text; the volgorde test fills in no other
        // grade field.
        QCOMPARE(eigen.graadOrde, 22);
        QCOMPARE(eigen.eigenNummer, eigen.nummer);
        QCOMPARE(eigen.nummerOrde, 4);
        QCOMPARE(eigen.tags, u"examen, Barok"_s);
        // Zero for a favourite, so an ascending sort puts favourites on top.
        QCOMPARE(eigen.favorietOrde, 0);
        QCOMPARE(eigen.partiturenLijst, (QStringList{u"Solopartij"_s, u"Opname"_s}));
        QCOMPARE(eigen.partituren, u"solopartij, opname"_s);
        QCOMPARE(eigen.van, QString());
        QVERIFY(!eigen.eigenaarnaam);
        // Pupils by name, digit runs by value.
        QStringList namen;
        for (const Repertoirelid& lid : eigen.bijWie)
            namen.append(lid.naam);
        // Compared as plain text "Leerling 10" would come before "Leerling 2".
        QCOMPARE(namen, (QStringList{u"Leerling 2"_s, u"Leerling 10"_s, u"Zoë Peeters"_s}));

        const Werkrij& geleend = g.rijen.at(4);
        QCOMPARE(geleend.eigenNummer, QString());
        QVERIFY(!geleend.nummer.isEmpty());
        // Bart's work does have number 7, but it counts in his numbering. The row shows it without
        // treating it as the teacher's own, and the largest value puts it last in an ascending
        // sort.
        QCOMPARE(geleend.nummerOrde, std::numeric_limits<qint64>::max());
        QCOMPARE(geleend.van, u"Bart"_s);
        QCOMPARE(geleend.eigenaarnaam, u"Bart"_s);
        // Bart's work with the id E1 has none of the pupils of the own E1.
        QVERIFY(g.rijen.at(5).bijWie.isEmpty());

        const Werkrij& zonderGraad = g.rijen.at(1);
        QCOMPARE(zonderGraad.graad, QString());
        // Rondo's fourth grade is not borrowed for the whole work: the grade stays blank and the
        // work sorts last.
        QCOMPARE(zonderGraad.graadOrde, std::numeric_limits<qint64>::max());
        QCOMPARE(zonderGraad.nummerOrde, std::numeric_limits<qint64>::max());
        // A part with a grade of its own carries it in the text shown for that part.
        QCOMPARE(zonderGraad.opsommingLijst, (QStringList{u"Rondo (4e graad)"_s}));
        // Only the own copy taken over from Bart says so.
        QVERIFY(g.rijen.at(2).overgenomen);
        QVERIFY(!eigen.overgenomen && !geleend.overgenomen);
    }

    // Items count, not pupils; unknown and no works add nothing.
    void repertoiretotaal_data() {
        QTest::addColumn<QStringList>("werken");
        QTest::addColumn<qint64>("totaal");
        QTest::newRow("geen werken") << QStringList{} << qint64(0);
        QTest::newRow("op geen repertoire") << QStringList{u"E3"_s, u"E4"_s} << qint64(0);
        // Three items for E1 plus three for E2. R6 is counted as well, though its enrolment
        // doesn't exist.
        QTest::newRow("twee werken") << QStringList{u"E1"_s, u"E2"_s} << qint64(6);
        QTest::newRow("één werk") << QStringList{u"E2"_s, u"B1"_s} << qint64(3);
    }
    void repertoiretotaal() {
        QFETCH(QStringList, werken);
        Kast kast;
        QTEST(Kastgegevens::repertoiretotaal(kast.a, werken), "totaal");
    }

    // Only own works, in row order; a colleague's work with an own work's id is not the own work.
    void exportwerken() {
        Kast kast;
        const Kastgegevens g = kast.bouw();
        // Ann's A1, the own E4, Bart's B1, Bart's E1 and the own E1, in that order. Looking works
        // up by id alone would export "Sonatine 10" twice, the first time for Bart's row.
        QList<Werkrij> rijen{g.rijen.at(6), g.rijen.at(3), g.rijen.at(4), g.rijen.at(5), g.rijen.at(0)};
        QStringList titels;
        for (const Werk& w : Kastgegevens::exportwerken(kast.a, rijen))
            titels.append(w.titel);
        QCOMPARE(titels, (QStringList{u"Étude 3"_s, u"Sonatine 10"_s}));
        QVERIFY(Kastgegevens::exportwerken(kast.a, {g.rijen.at(4), g.rijen.at(6)}).isEmpty());
    }

    // Of a repeated id the first record stays.
    void opId() {
        // The same id with another pupil, so the value that is kept shows which record won.
        Inschrijving tweede = inschrijving(u"I1"_s, u"P9"_s);
        const auto inschrijvingen =
            Kastgegevens::inschrijvingenOpId({inschrijving(u"I1"_s, u"P1"_s), tweede});
        QCOMPARE(inschrijvingen.size(), 1);
        QCOMPARE(inschrijvingen.value(u"I1"_s).leerlingId, u"P1"_s);
        const auto leerlingen = Kastgegevens::leerlingenOpId(
            {leerling(u"P1"_s, u"A1"_s, u"Eerst"_s), leerling(u"P1"_s, u"A1"_s, u"Later"_s)});
        QCOMPARE(leerlingen.value(u"P1"_s).voornaam, u"Eerst"_s);
    }

    // A library large enough to be made on several threads gives the rows, lists, search and
    // order one would get work by work.
    void groteKast() {
        Opstelling opstelling;
        Administratie& a = opstelling.maak();
        QList<Werk> werken;
        const QList<G> graden = {G::tweede, G::derde, G::vierde};
        for (int n = 0; n < 3000; ++n) {
            // Titles repeat after 701 works: "Stuk 5" belongs to works 5, 706, 1407, 2108 and
            // 2809. The sort keys thus have to cope with equal titles.
            Werk w = werk(u"W%1"_s.arg(n), u"Stuk %1"_s.arg(n % 701), graden.at(n % 3));
            w.nummer = n;
            w.tags = {u"t%1"_s.arg(n % 7)};
            if (n % 5 == 0)
                w.tags.append(u"vijf"_s);
            // The category occurs on the very last work alone, so a result that loses its final
            // stretch also loses the category.
            if (n == 2999)
                w.categorie = u"Laatste"_s;
            w.opsomming = {u"Deel"_s};
            // The one conservatorium grade sits on a part in the middle of the list. It has to
            // come through when the results of separate stretches are joined.
            if (n == 1500)
                w.deelgraden = {{u"Deel"_s, G::conservatorium}};
            if (n % 2 == 0)
                w.bestanden = {{u"f%1"_s.arg(n), u"a.pdf"_s, S::solo, u"p"_s, {}, {}}};
            werken.append(w);
        }
        a.zetWerken(werken);
        a.zetLeerlingen({leerling(u"P1"_s, u"A1"_s, u"Zoë"_s, u"Peeters"_s)});
        a.zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s)});
        a.zetRepertoire({item(u"R1"_s, u"I1"_s, u"W2500"_s)});

        // False asks for the whole library and not just the favourites. Each kies below picks from
        // this one stock without making the rows again.
        const Kastvoorraad voorraad(a, false);
        const Kastgegevens g = voorraad.kies({});
        QCOMPARE(g.rijen.size(), werken.size());
        for (qsizetype i = 0; i < werken.size(); ++i) {
            const QList<Repertoirelid> leden = g.rijen[i].bijWie;
            // The pupils come from the row itself, so this comparison says nothing about them; the
            // count on the next check does, with one pupil for W2500 and none elsewhere.
            QCOMPARE(g.rijen[i],
                     Werkrij::maak(Kastwerk{werken[i], std::nullopt, std::nullopt}, leden, false));
            QCOMPARE(leden.size(), i == 2500 ? 1 : 0);
        }
        QCOMPARE(g.graden, (QList<G>{G::tweede, G::derde, G::vierde, G::conservatorium}));
        QCOMPARE(g.categorieen, QStringList{u"Laatste"_s});
        // Seven keywords from t0 to t6 plus "vijf", each listed once.
        QCOMPARE(g.trefwoorden.size(), 8);

        Kastsleutel zoek;
        zoek.zoek = u"stuk 70"_s;
        QStringList verwacht;
        // The expected rows are found by asking each work in turn. The titles "Stuk 70" and "Stuk
        // 700" both contain the search text.
        for (const Werk& w : werken)
            if (w.pastBijZoekterm(zoek.zoek))
                verwacht.append(w.id);
        QCOMPARE(ids(voorraad.kies(zoek).rijen), verwacht);

        // Key i belongs to work i in the unsorted order, so the keys can be used next to the rows
        // without a lookup.
        const std::vector<QCollatorSortKey>& sleutels = voorraad.tekstsleutels(u"titel"_s);
        QCOMPARE(sleutels.size(), size_t(werken.size()));
        // Compares neighbours only by whether the first is smaller, because the size of a compare
        // result has no meaning. From "Stuk 699" to "Stuk 700" it is; from "Stuk 700" to "Stuk 0",
        // where the titles start over, it is not.
        for (qsizetype i = 1; i < werken.size(); ++i) {
            const int verwachtTeken =
                Naamvolgorde::sleutel(werken[i - 1].titel).compare(Naamvolgorde::sleutel(werken[i].titel));
            QCOMPARE(sleutels[size_t(i - 1)].compare(sleutels[size_t(i)]) < 0, verwachtTeken < 0);
        }
    }

    // Deleted enrolment, deleted pupil, nameless pupil.
    void repertoireleden() {
        Kast kast;
        // Row 1 is E2, whose three items each miss something different.
        const QList<Repertoirelid> leden = kast.bouw().rijen.at(1).bijWie;
        QCOMPARE(leden.size(), 3);
        QCOMPARE(leden.at(0).naam, u"Naamloze leerling"_s);
        QCOMPARE(leden.at(1).naam, u"Onbekende leerling"_s);
        // The id is that of the repertoire item, not of a pupil, so it exists even when the pupil
        // can't be found.
        QCOMPARE(leden.at(1).id, u"R5"_s);
        QCOMPARE(leden.at(1).leerjaar, u"3.2"_s);
        QCOMPARE(leden.at(2).naam, u"Onbekende leerling"_s);
        // The year comes from the enrolment. R5 still has one and shows "3.2"; R6 has none, so its
        // year is absent and not an empty text.
        QCOMPARE(leden.at(2).leerjaar, std::nullopt);
    }

    // The lists come from every offered work, whatever the filters hide; part grades count.
    void keuzelijsten() {
        Kast kast;
        Kastsleutel sleutel;
        sleutel.zoek = u"niets dat past"_s;
        const Kastgegevens g = kast.bouw(sleutel);
        QVERIFY(g.rijen.isEmpty());
        // The total counts the works on offer before filtering, which is what lets the table say
        // "0 van 7".
        QCOMPARE(g.totaal, 7);
        // E2's part supplies the fourth grade and Bart's B1 the conservatorium; no own work has
        // either as its own grade.
        QCOMPARE(g.graden, (QList<G>{G::tweede, G::derde, G::vierde, G::conservatorium}));
        QCOMPARE(g.categorieen, (QStringList{u"Aria's"_s, u"Methodes"_s, u"Studies"_s, u"Werken"_s}));
        // Case doesn't decide the order: by character code "Zomer" would precede "examen".
        // Keywords shared by several works appear once.
        QCOMPARE(g.trefwoorden, (QStringList{u"Barok"_s, u"examen"_s, u"Zomer"_s}));
        QCOMPARE(g.eigenaars, (QStringList{u"Ann"_s, u"Bart"_s}));
    }

    void filters_data() {
        QTest::addColumn<Kastsleutel>("sleutel");
        QTest::addColumn<QStringList>("rijen");
        // One key is reused for the rows and reset in between. Without the reset an earlier filter
        // would carry over into the next row.
        Kastsleutel s;
        s.graadFilter = G::vierde;
        QTest::newRow("graad van een deel") << s << QStringList{u"E2"_s};
        s = {};
        s.categorieFilter = u"Studies"_s;
        QTest::newRow("categorie") << s << QStringList{u"E1"_s};
        s = {};
        s.tagFilters = {u"examen"_s};
        QTest::newRow("één trefwoord") << s << QStringList{u"E1"_s, u"E2"_s, u"B1"_s};
        s.tagFilters = {u"examen"_s, u"Barok"_s};
        // A work must have all chosen keywords: E2 has "examen" but not "Barok" and drops out.
        QTest::newRow("beide trefwoorden") << s << QStringList{u"E1"_s, u"B1"_s};
        s.tagFilters = {u"Examen"_s};
        // Unlike the search text, a keyword filter is sensitive to case: "Examen" finds nothing.
        QTest::newRow("trefwoord exact") << s << QStringList{};
        s = {};
        // A filter that is set to an empty name means own works. That differs from a filter that
        // isn't set, which lets works of any owner through.
        s.vanFilter = QString();
        QTest::newRow("enkel eigen") << s << QStringList{u"E1"_s, u"E2"_s, u"E3"_s, u"E4"_s};
        s.vanFilter = u"Bart"_s;
        // This E1 is Bart's "E1 bij Bart", not the teacher's sonatina.
        QTest::newRow("van Bart") << s << QStringList{u"B1"_s, u"E1"_s};
        s = {};
        s.favorietFilter = true;
        // Includes Bart's favourite B1. The last row uses enkelFavorieten instead and gets E1
        // alone.
        QTest::newRow("favorieten") << s << QStringList{u"E1"_s, u"B1"_s};
        s = {};
        s.zoek = u"SONATINE"_s;
        QTest::newRow("zoeken") << s << QStringList{u"E1"_s, u"E2"_s};
        // Not trimmed: the title comes first, so no space stands before it.
        s.zoek = u" sonatine"_s;
        QTest::newRow("niet bijgesneden") << s << QStringList{};
        s = {};
        s.favorietFilter = true;
        s.vanFilter = QString();
        s.graadFilter = G::tweede;
        // The filters narrow each other: B1 is a favourite too but isn't the teacher's own.
        QTest::newRow("samen") << s << QStringList{u"E1"_s};
        s = {};
        s.enkelFavorieten = true;
        QTest::newRow("favorietenscherm") << s << QStringList{u"E1"_s};
    }
    void filters() {
        QFETCH(Kastsleutel, sleutel);
        QFETCH(QStringList, rijen);
        Kast kast;
        QCOMPARE(ids(kast.bouw(sleutel).rijen), rijen);
    }

    void favorietenscherm() {
        Kast kast;
        Kastsleutel sleutel;
        sleutel.enkelFavorieten = true;
        // On this screen the total covers just its own works, so it is 1 and not 7. An ordinary
        // filter leaves the total alone.
        QCOMPARE(kast.bouw(sleutel).totaal, 1);
    }

    // Year, then pupil, then subject: the first test that fails decides.
    void repertoiredoel() {
        Kast kast;
        // The :: is needed because the new variable already hides the function of the same name in
        // its own initialiser.
        Academie academie = ::academie(u"A1"_s);
        Academie::Instrument koor;
        koor.naam = u"Koor"_s;
        koor.vakgroep = Academie::Instrument::groepsvakken;
        academie.instrumenten.append(koor);
        kast.a.zetAcademies({academie});
        kast.a.zetSchooljaar(Schooljaar{2025});
        // Holds P1 alone. P2 does exist in the administration, but the test goes by this map, so
        // an enrolment of P2 is refused.
        const QHash<QString, Leerling> actief{{u"P1"_s, kast.a.leerlingen().at(0)}};
        QVERIFY(Kastgegevens::isRepertoiredoel(kast.a, inschrijving(u"X1"_s, u"P1"_s), actief));
        // This and the next two cases each spoil one condition and leave the others met: the year,
        // the pupil, and the subject, a group subject in the last case.
        QVERIFY(!Kastgegevens::isRepertoiredoel(kast.a, inschrijving(u"X2"_s, u"P1"_s, 2024), actief));
        QVERIFY(!Kastgegevens::isRepertoiredoel(kast.a, inschrijving(u"X3"_s, u"P2"_s), actief));
        QVERIFY(
            !Kastgegevens::isRepertoiredoel(kast.a, inschrijving(u"X4"_s, u"P1"_s, 2025, u"Koor"_s), actief));
    }

    void aantaltekst_data() {
        QTest::addColumn<qint64>("rijen");
        QTest::addColumn<qint64>("totaal");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("alle") << qint64(12) << qint64(12) << u"12 werken"_s;
        QTest::newRow("gefilterd") << qint64(3) << qint64(12) << u"3 van 12"_s;
        QTest::newRow("één") << qint64(1) << qint64(1) << u"1 werk"_s;
        // The filtered form is chosen by comparing rows with total, so one row out of two reads "1
        // van 2" and not "1 werk".
        QTest::newRow("één van twee") << qint64(1) << qint64(2) << u"1 van 2"_s;
        QTest::newRow("leeg") << qint64(0) << qint64(0) << u"0 werken"_s;
    }
    void aantaltekst() {
        QFETCH(qint64, rijen);
        QFETCH(qint64, totaal);
        QFETCH(QString, tekst);
        QCOMPARE(Kastgegevens::aantaltekst(rijen, totaal), tekst);
    }

    // Keys of equal filters are equal whatever the order in which keywords were chosen.
    void sleutelsGelijk() {
        Kastsleutel a;
        a.tagFilters = {u"x"_s, u"y"_s};
        Kastsleutel b;
        b.tagFilters = {u"y"_s, u"x"_s};
        QCOMPARE(a, b);
        // A single space already makes another key, in line with the search text not being
        // trimmed.
        b.zoek = u" "_s;
        QVERIFY(a != b);
    }

    void volgorde_data() {
        QTest::addColumn<QList<Werkvolgorde::Sleutel>>("volgorde");
        QTest::addColumn<QStringList>("titels");
        using V = QList<Werkvolgorde::Sleutel>;
        // Without sort keys the rows stay in the order in which the test makes them.
        QTest::newRow("leeg") << V{} << QStringList{u"Les 10"_s, u"les 3"_s, u"Les 2"_s, u"B"_s, u"A"_s};
        // Case is ignored and digits count by value: 2, then 3, then 10.
        QTest::newRow("titel") << V{{u"titel"_s, true}}
                               << QStringList{u"A"_s, u"B"_s, u"Les 2"_s, u"les 3"_s, u"Les 10"_s};
        QTest::newRow("titel aflopend")
            << V{{u"titel"_s, false}} << QStringList{u"Les 10"_s, u"les 3"_s, u"Les 2"_s, u"B"_s, u"A"_s};
        // Grade 22 comes first with "Les 2", "B" and "A", then 33 with "Les 10" and "les 3"; the
        // descending title applies within each grade.
        QTest::newRow("graad, dan titel aflopend")
            << V{{u"graad"_s, true}, {u"titel"_s, false}}
            << QStringList{u"Les 2"_s, u"B"_s, u"A"_s, u"Les 10"_s, u"les 3"_s};
        // Equal on the key: the built order stays.
        QTest::newRow("stabiel") << V{{u"favoriet"_s, true}}
                                 << QStringList{u"Les 10"_s, u"B"_s, u"les 3"_s, u"Les 2"_s, u"A"_s};
        // Sorts by the number of pupils: 3, 2, 1, 0, 0. The tied "les 3" and "B" keep their built
        // order, so a descending sort may not be made by reversing an ascending one.
        QTest::newRow("repertoire") << V{{u"repertoire"_s, false}}
                                    << QStringList{u"A"_s, u"Les 2"_s, u"Les 10"_s, u"les 3"_s, u"B"_s};
        // An unknown column name is ignored and leaves the order as it was.
        QTest::newRow("onbekende kolom")
            << V{{u"meer"_s, true}} << QStringList{u"Les 10"_s, u"les 3"_s, u"Les 2"_s, u"B"_s, u"A"_s};
    }
    void volgorde() {
        QFETCH(QList<Werkvolgorde::Sleutel>, volgorde);
        QFETCH(QStringList, titels);
        // title, grade order, favourite, pupils
        const QList<std::tuple<QString, qint64, bool, int>> velden = {{u"Les 10"_s, 33, true, 1},
                                                                      {u"les 3"_s, 33, false, 0},
                                                                      {u"Les 2"_s, 22, false, 2},
                                                                      {u"B"_s, 22, true, 0},
                                                                      {u"A"_s, 22, false, 3}};
        QList<Werkrij> rijen;
        for (const auto& [titel, graadOrde, favoriet, leden] : velden) {
            Werkrij rij;
            rij.titel = titel;
            rij.graadOrde = graadOrde;
            rij.favorietOrde = favoriet ? 0 : 1;
            // Fills in blank pupils, because just their number matters to this sort.
            rij.bijWie.resize(leden);
            rijen.append(rij);
        }
        Werkvolgorde::sorteer(rijen, volgorde);
        QStringList uit;
        for (const Werkrij& rij : rijen)
            uit.append(rij.titel);
        QCOMPARE(uit, titels);
    }

    // The offered works are made into rows again only for another version or view, filtered again
    // only for another key, re-sorted only for another order; the places follow the rows.
    void cache() {
        Kast kast;
        Kastcache cache;
        int gebouwd = 0;
        // Counts how often the cache asks for a new stock, which is the costly step. The argument
        // tells which of the two views is wanted.
        const Kastcache::Maakvoorraad maak = [&](bool enkelFavorieten) {
            ++gebouwd;
            return Kastvoorraad(kast.a, enkelFavorieten);
        };
        Kastsleutel sleutel;
        // The cache learns of changes through this number in the key. A caller that leaves it at
        // the old value keeps getting the old rows.
        sleutel.versie = kast.a.bibliotheekversie();
        const QList<Werkvolgorde::Sleutel> opTitel = {{u"titel"_s, true}};
        QCOMPARE(cache.gegevens(sleutel, opTitel, maak).rijen.first().titel, u"Aria"_s);
        QCOMPARE(gebouwd, 1);
        cache.gegevens(sleutel, opTitel, maak);
        QCOMPARE(gebouwd, 1);

        const QList<Werkvolgorde::Sleutel> opTitelAf = {{u"titel"_s, false}};
        // Bound by reference to the cache's result. Its uses below all come before the next call
        // to gegevens, which may replace those rows.
        const Kastgegevens& af = cache.gegevens(sleutel, opTitelAf, maak);
        QCOMPARE(af.rijen.first().titel, u"Sonatine 10"_s);
        QCOMPARE(gebouwd, 1);
        // Sorting leaves the unsorted rows as they were, with E1 in front.
        QCOMPARE(ids(cache.ongesorteerd().rijen).first(), u"E1"_s);
        // Sorted with the stock's keys, the same as sorting the rows on their own.
        QList<Werkrij> zelf = cache.ongesorteerd().rijen;
        Werkvolgorde::sorteer(zelf, opTitelAf);
        QCOMPARE(ids(af.rijen), ids(zelf));
        const Kastgegevens alles = kast.bouw();
        // Place i tells where sorted row i stands among the unsorted rows. Titles descending begin
        // with "Sonatine 10", "sonatine 2", "Overgenomen" and "Menuet", so the places begin with
        // 0, 1, 2 and 4.
        for (size_t i = 0; i < af.plaatsen.size(); ++i)
            QCOMPARE(alles.rijen[af.plaatsen[i]].id, af.rijen[qsizetype(i)].id);

        // A filter or search picks its rows from the whole library in that order: the same generation,
        // and the rows stand there at ascending places.
        const quint64 generatie = cache.geordend().generatie;
        QCOMPARE(ids(cache.geordend().gegevens.rijen), ids(af.rijen));
        sleutel.graadFilter = G::derde;
        // E3 and E4 have the third grade. The filter takes them from the existing stock, so the
        // build count stays at 1.
        QCOMPARE(cache.gegevens(sleutel, opTitelAf, maak).rijen.size(), 2);
        sleutel.zoek = u"étude"_s;
        QCOMPARE(ids(cache.gegevens(sleutel, opTitelAf, maak).rijen), QStringList{u"E4"_s});
        QCOMPARE(gebouwd, 1);
        QCOMPARE(cache.geordend().generatie, generatie);
        const Kastgegevens& gezocht = cache.gegevens(sleutel, opTitelAf, maak);
        qsizetype vorige = -1;
        for (qsizetype i = 0; i < gezocht.rijen.size(); ++i) {
            // Two steps: plaatsen leads from a found row to its unsorted place, and rang from
            // there to its position in the sorted whole. E4 stands at unsorted place 3 and at
            // position 4, after "Menuet".
            const qsizetype rang = cache.geordend().rang[size_t(gezocht.plaatsen[size_t(i)])];
            QVERIFY(rang > vorige);
            QCOMPARE(cache.geordend().gegevens.rijen[rang].id, gezocht.rijen[i].id);
            vorige = rang;
        }
        QVERIFY(cache.gegevens(sleutel, opTitel, maak).rijen.size() == 1);
        // Another sort order moves the positions, so the generation must change; whoever keeps
        // positions can tell from it that they no longer hold.
        QVERIFY(cache.geordend().generatie != generatie);
        sleutel.enkelFavorieten = true;
        // The filters have to go first, since E1 is of the second grade and would fail the one for
        // the third.
        sleutel.graadFilter.reset();
        sleutel.zoek.clear();
        QCOMPARE(ids(cache.gegevens(sleutel, opTitelAf, maak).rijen), QStringList{u"E1"_s});
        QCOMPARE(gebouwd, 2);

        // Saving a work raises the version: the next drawing rebuilds.
        QList<Werk> werken = kast.a.werken();
        // Removes E1, the teacher's only favourite, so the favourites view has to end up empty
        // once the new version is in the key.
        werken.removeFirst();
        kast.a.zetWerken(werken);
        QVERIFY(kast.a.bibliotheekversie() != sleutel.versie);
        sleutel.versie = kast.a.bibliotheekversie();
        QVERIFY(cache.gegevens(sleutel, opTitelAf, maak).rijen.isEmpty());
        QCOMPARE(gebouwd, 3);
    }

    // Back to a key seen before, in any order and after a save, the rows and their unsorted form are
    // those a fresh cache makes.
    void cacheTerug() {
        Kast kast;
        Kastcache cache;
        const Kastcache::Maakvoorraad maak = [&](bool enkelFavorieten) {
            return Kastvoorraad(kast.a, enkelFavorieten);
        };
        // The yardstick: a cache without a past gives the right answer for any key. Returning ids
        // and not rows matters, as this cache is gone when the lambda returns.
        const auto vers = [&](const Kastsleutel& sleutel, const QList<Werkvolgorde::Sleutel>& volgorde) {
            Kastcache nieuw;
            return ids(nieuw.gegevens(sleutel, volgorde, maak).rijen);
        };
        const QList<Werkvolgorde::Sleutel> opTitel = {{u"titel"_s, true}};
        const QList<Werkvolgorde::Sleutel> opGraad = {{u"graad"_s, true}, {u"titel"_s, true}};
        Kastsleutel alles;
        alles.versie = kast.a.bibliotheekversie();
        Kastsleutel zoek = alles;
        zoek.zoek = u"étude"_s;
        Kastsleutel derde = alles;
        derde.graadFilter = G::derde;
        // A failing QCOMPARE in here returns from the lambda alone, so the later steps still run,
        // and more than one failure can be reported.
        const auto stap = [&](const Kastsleutel& sleutel, const QList<Werkvolgorde::Sleutel>& volgorde) {
            QCOMPARE(ids(cache.gegevens(sleutel, volgorde, maak).rijen), vers(sleutel, volgorde));
            // The unsorted rows must belong to the key just asked for, and not be left over from
            // the step before.
            QCOMPARE(ids(cache.ongesorteerd().rijen), ids(Kastvoorraad(kast.a, false).kies(sleutel).rijen));
        };
        stap(alles, opTitel);
        stap(zoek, opTitel);
        stap(alles, opTitel);
        // From here the order changes as well as the key. The step to derde changes both at once,
        // where reusing half of an earlier result would go wrong.
        stap(zoek, opGraad);
        stap(alles, opGraad);
        stap(derde, opTitel);
        stap(zoek, opTitel);
        stap(alles, opTitel);
        // Makes sure that the search finds something; otherwise the steps with it could agree by
        // both being empty.
        QVERIFY(!vers(zoek, opTitel).isEmpty());

        QList<Werk> werken = kast.a.werken();
        werken.removeFirst();
        kast.a.zetWerken(werken);
        // Two keys move to the new version. The third keeps the old one and is not used again.
        alles.versie = zoek.versie = kast.a.bibliotheekversie();
        // The first request after the save is a narrowed one, so the cache can't count on being
        // asked for the whole library first.
        stap(zoek, opTitel);
        stap(alles, opTitel);
    }

    // A share withdrawn takes its works away at the next version.
    void deelIngetrokken() {
        Kast kast;
        const qint64 versie = kast.a.bibliotheekversie();
        // Replaces the list of shares and so drops both of Bart's. The works lent by U2 are still
        // in the administration; it is the share that decides whether they are offered.
        kast.a.zetGedeeldMetMij({deling(u"D2"_s, u"U3"_s, u"Ann"_s)});
        QVERIFY(kast.a.bibliotheekversie() != versie);
        // E3 stays, although it was taken over from Bart: it is the teacher's own copy and doesn't
        // depend on the share.
        QCOMPARE(ids(kast.bouw().rijen), (QStringList{u"E1"_s, u"E2"_s, u"E3"_s, u"E4"_s, u"A1"_s}));
    }
};

QTEST_GUILESS_MAIN(KastgegevensTest)
#include "KastgegevensTest.moc"
