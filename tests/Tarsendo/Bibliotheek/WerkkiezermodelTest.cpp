// The work picker's model: which works a search, the filters and the source show, the sort keys and
// the remembered order, the count and empty texts, and what choosing hands back.
#include "../../Kern/Repertoireopstelling.h"

#include "Tarsendo/Bibliotheek/Werkkiezermodel.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Graad = Werk::Graad;
using Veld = Werkkiezermodel::Veld;

namespace {

// Keeps the order of the rows, so one comparison covers both which works are shown and how they
// are sorted.
QStringList rijids(const Werkkiezermodel& m) {
    QStringList uit;
    for (const Werkkiezermodel::Kiesrij& r : m.rijen())
        uit.append(r.id());
    return uit;
}

// Three own works that differ in each sort key: by title they run D, R, S, by number D, S, R. R
// has no composer, category, number or grade of its own, which shows where gaps end up. The second
// pupil has no first name, for the label of the source.
struct Vaste {
    Repertoireopstelling o;
    Administratie* a = nullptr;

    Vaste() {
        a = &o.maak();
        a->zetLeerlingen({leerling(u"P1"_s, u"A1"_s, u"Lotte"_s), leerling(u"P2"_s, u"A1"_s, QString())});
        a->zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s), inschrijving(u"I2"_s, u"P2"_s)});
        Werk sonate = repertoirewerk(u"S"_s, u"Sonate in C"_s, {u"Allegro"_s});
        sonate.componist = u"Mozart"_s;
        sonate.arrangeur = u"Jansen"_s;
        sonate.graad = Graad::tweede;
        sonate.nummer = 3;
        sonate.tags = {u"snel"_s};
        sonate.categorie = u"Klassiek"_s;
        Werk duet = repertoirewerk(u"D"_s, u"Duet"_s);
        duet.componist = u"Dvořák"_s;
        duet.graad = Graad::tweede;
        duet.vanGraad = Graad::tweede;
        duet.totGraad = Graad::vierde;
        duet.nummer = 1;
        duet.categorie = u"Romantiek"_s;
        Werk rondo = repertoirewerk(u"R"_s, u"Rondo"_s, {u"Deel"_s});
        // The grade sits on a part only. The grade filter finds the work through it, while the
        // grade order still puts the work last, as one without a grade.
        rondo.deelgraden = {{u"Deel"_s, Graad::derde}};
        rondo.favoriet = true;
        a->zetWerken({sonate, duet, rondo});
    }
    // Adds a colleague's work with the same number 1 as the own duet, so an order that counted
    // borrowed numbers would be noticed. A model shows it only when it is built with borrowed
    // works on.
    void leenUit() {
        Werk menuet = repertoirewerk(u"G"_s, u"Menuet"_s);
        menuet.graad = Graad::tweede;
        menuet.nummer = 1;
        menuet.categorie = u"Barok"_s;
        a->zetGedeeldMetMij({leendeling(u"C"_s, u"Carla"_s)});
        a->zetGeleend({{u"C"_s, {menuet}}});
    }
};

} // namespace

// Lets the table of sort keys carry a whole Werk as a column, through addColumn and QFETCH.
Q_DECLARE_METATYPE(Werk)

class WerkkiezermodelTest : public QObject {
    Q_OBJECT

private slots:
    // Title, composer, arranger and parts, folded; keywords and cabinet numbers are not searched.
    void zoeken_data() {
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QStringList>("rijen");
        QTest::newRow("niets") << QString() << QStringList{u"D"_s, u"R"_s, u"S"_s};
        QTest::newRow("deel") << u"allegro"_s << QStringList{u"S"_s};
        QTest::newRow("arrangeur") << u"JANSEN"_s << QStringList{u"S"_s};
        QTest::newRow("zonder accent") << u"dvorak"_s << QStringList{u"D"_s};
        // The search text runs from the end of the title "Sonate in C" into the start of the
        // composer "Mozart", so the fields are searched as one text with a space between them.
        QTest::newRow("over titel en componist") << u"in c moz"_s << QStringList{u"S"_s};
        // "snel" is a keyword of the sonata and occurs in none of the searched fields.
        QTest::newRow("trefwoord niet") << u"snel"_s << QStringList{};
        QTest::newRow("kastnummer niet") << u"2.3"_s << QStringList{};
        // Only spaces count as no search at all, so each work stays.
        QTest::newRow("enkel spaties") << u"   "_s << QStringList{u"D"_s, u"R"_s, u"S"_s};
        // A hyphen in the search text is treated as a space and so meets the title "Sonate in C".
        QTest::newRow("streepje als spatie") << u"sonate-in"_s << QStringList{u"S"_s};
    }
    void zoeken() {
        QFETCH(QString, zoek);
        QFETCH(QStringList, rijen);
        Vaste v;
        Werkkiezermodel m(*v.a, std::nullopt, false, v.o.voorkeuren);
        m.zetZoek(zoek);
        QCOMPARE(rijids(m), rijen);
    }

    void filters() {
        Vaste v;
        Werkkiezermodel m(*v.a, std::nullopt, false, v.o.voorkeuren);
        m.zetGraad(Graad::derde);
        // The duet matches because the third grade lies inside its range from second to fourth,
        // the rondo through the grade of its part. The sonata, second grade only, drops out.
        QCOMPARE(rijids(m), (QStringList{u"D"_s, u"R"_s}));
        m.zetGraad(std::nullopt);
        m.zetCategorie(u"Klassiek"_s);
        QCOMPARE(rijids(m), QStringList{u"S"_s});
        // Unlike the search, the category filter compares the exact text: a small letter finds
        // nothing.
        m.zetCategorie(u"klassiek"_s);
        QCOMPARE(rijids(m), QStringList{});
        // Each filter is cleared before the next is set, since they narrow the rows together.
        m.zetCategorie(std::nullopt);
        m.zetAlleenFavorieten(true);
        QCOMPARE(rijids(m), QStringList{u"R"_s});
        QCOMPARE(m.aantaltekst(), u"1 werk"_s);
        m.zetZoek(u"x"_s);
        QCOMPARE(m.aantaltekst(), u"0 werken"_s);
        QCOMPARE(m.leegtekst(), u"Niets gevonden."_s);
        // With the favourites filter and a search leaving no rows, the list still holds the
        // categories of all own works. The rondo, which has none, adds no blank entry.
        QCOMPARE(m.categorielijst(), (QStringList{u"Klassiek"_s, u"Romantiek"_s}));
    }

    // The pupil's source lists each work of every enrolment once; categories still come from the
    // library, and a work gone from the library that the item still names is listed but not chosen.
    void bronLeerling() {
        Vaste v;
        // A second enrolment for the same pupil. With the sonata on the repertoire of both, a row
        // per item would show it twice.
        v.a->zetInschrijvingen(v.a->inschrijvingen() +
                               QList<Inschrijving>{inschrijving(u"I3"_s, u"P1"_s, 2024)});
        RepertoireItem weg = repertoirestuk(u"w"_s, u"I3"_s, u"WEG"_s, 2);
        weg.titel = u"Verdwenen"_s;
        v.a->zetRepertoire(
            {repertoirestuk(u"r1"_s, u"I1"_s, u"S"_s, 5), repertoirestuk(u"r2"_s, u"I3"_s, u"S"_s, 3), weg});
        Werkkiezermodel m(*v.a, u"P1"_s, false, v.o.voorkeuren);
        QVERIFY(m.toontBron());
        // Knowing the pupil only makes the choice of source available; the model still opens on
        // the whole library.
        QCOMPARE(m.bron(), Werkkiezermodel::Bron::alles);
        QCOMPARE(m.leerlingbron(), u"Wat Lotte speelt"_s);
        m.zetBron(Werkkiezermodel::Bron::leerling);
        QCOMPARE(rijids(m), (QStringList{u"S"_s, u"WEG"_s}));
        QCOMPARE(m.categorielijst(), (QStringList{u"Klassiek"_s, u"Romantiek"_s}));
        m.zetSelectie(u"WEG"_s);
        QVERIFY(!m.kanKiezen(m.selectie()));
        QVERIFY(!m.kieshulp().isEmpty());
        m.zetSelectie(u"S"_s);
        QVERIFY(m.kanKiezen(m.selectie()));
        QVERIFY(m.kieshulp().isEmpty());
    }

    // Three models for the cases around the source: a pupil without a first name, a pupil id the
    // store does not know, and no pupil. The first two fall back on the general label.
    void leegEnBronlabel() {
        Vaste v;
        Werkkiezermodel zonderVoornaam(*v.a, u"P2"_s, false, v.o.voorkeuren);
        QCOMPARE(zonderVoornaam.leerlingbron(), u"Op het repertoire"_s);
        zonderVoornaam.zetBron(Werkkiezermodel::Bron::leerling);
        QVERIFY(zonderVoornaam.rijen().isEmpty());
        QCOMPARE(zonderVoornaam.leegtekst(), u"Er staat nog niets op het repertoire."_s);
        // The empty text goes by whether anything was typed: two spaces filter nothing, yet they
        // already turn the message from an empty repertoire into an unsuccessful search.
        zonderVoornaam.zetZoek(u"  "_s);
        QCOMPARE(zonderVoornaam.leegtekst(), u"Niets gevonden."_s);
        QCOMPARE(zonderVoornaam.aantaltekst(), u"0 werken"_s);
        Werkkiezermodel onbekend(*v.a, u"P9"_s, false, v.o.voorkeuren);
        QCOMPARE(onbekend.leerlingbron(), u"Op het repertoire"_s);
        Werkkiezermodel zonder(*v.a, std::nullopt, false, v.o.voorkeuren);
        QVERIFY(!zonder.toontBron());
        // Without a pupil the request for the pupil's source is ignored and the model stays on the
        // whole library.
        zonder.zetBron(Werkkiezermodel::Bron::leerling);
        QCOMPARE(zonder.bron(), Werkkiezermodel::Bron::alles);
    }

    void sorteersleutels_data() {
        QTest::addColumn<Werk>("werk");
        QTest::addColumn<bool>("geleend");
        QTest::addColumn<qint64>("graad");
        QTest::addColumn<qint64>("nummer");
        // A missing grade or number gets the largest key, so in ascending order such works come
        // after all others.
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        Werk w = repertoirewerk(u"W"_s);
        QTest::newRow("zonder graad of nummer") << w << false << max << max;
        w.graad = Graad::tweede;
        w.nummer = 7;
        // The grade key puts the lower grade in the tens and the upper one in the units: 22 for
        // the second grade alone, 23 for second to third. Works that start at the same grade
        // therefore sort by how far they reach.
        QTest::newRow("2e graad") << w << false << qint64(22) << qint64(7);
        // The same work, number 7 included, but borrowed: its number does not count and the key
        // becomes the one for no number.
        QTest::newRow("geleend") << w << true << qint64(22) << max;
        w.vanGraad = Graad::tweede;
        w.totGraad = Graad::derde;
        QTest::newRow("2e tot 3e") << w << false << qint64(23) << qint64(7);
        w.vanGraad = Graad::derde;
        w.totGraad = Graad::derde;
        // A range from third to third is no range. The work's own second grade decides, giving 22
        // and not 33.
        QTest::newRow("geen echt bereik") << w << false << qint64(22) << qint64(7);
        // The rows are built from one work that changes step by step, and each row stores a copy.
        // The range has to go here, or it would carry over into the next row; the number 7 does
        // stay.
        w.vanGraad.reset();
        w.totGraad.reset();
        w.graad = Graad::conservatorium;
        QTest::newRow("conservatorium") << w << false << qint64(55) << qint64(7);
    }
    void sorteersleutels() {
        QFETCH(Werk, werk);
        QFETCH(bool, geleend);
        QFETCH(qint64, graad);
        QFETCH(qint64, nummer);
        const Werkkiezermodel::Kiesrij rij{werk, geleend ? std::optional<QString>(u"C"_s) : std::nullopt,
                                           std::nullopt};
        QCOMPARE(rij.graadsleutel(), graad);
        QCOMPARE(rij.nummersleutel(), nummer);
        // The dash stands in the number column in the same cases in which the key is the largest
        // value: a borrowed work or one without a number.
        QCOMPARE(rij.nummertekst() == u"\u2014"_s, geleend || !werk.nummer);
    }

    // What a stored name restores, always ascending; an unknown name is the title order.
    void herstel_data() {
        QTest::addColumn<QString>("bewaard");
        QTest::addColumn<QStringList>("rijen");
        // Own: S (22, nr 3), D (24, nr 1), R (none); borrowed G (22, nr 1 but borrowed), Z (22, nr 3).
        QTest::newRow("graad") << u"graad"_s << QStringList{u"S"_s, u"Z"_s, u"G"_s, u"D"_s, u"R"_s};
        // S and Z share number 3 and G and R both lack a usable one, so the title decides within
        // each pair.
        QTest::newRow("nummer") << u"nummer"_s << QStringList{u"D"_s, u"S"_s, u"Z"_s, u"G"_s, u"R"_s};
        // An empty category sorts before the others, unlike a missing grade or number: first R and
        // Z, then Barok, Klassiek and Romantiek.
        QTest::newRow("categorie") << u"categorie"_s << QStringList{u"R"_s, u"Z"_s, u"G"_s, u"S"_s, u"D"_s};
        QTest::newRow("onbekend") << u"opus"_s << QStringList{u"D"_s, u"G"_s, u"R"_s, u"S"_s, u"Z"_s};
    }
    void herstel() {
        QFETCH(QString, bewaard);
        QFETCH(QStringList, rijen);
        Vaste v;
        v.leenUit();
        Werk zomer = repertoirewerk(u"Z"_s, u"Zomer"_s);
        zomer.graad = Graad::tweede;
        zomer.nummer = 3;
        // Joined to the works already there, because zetWerken replaces the whole list.
        v.a->zetWerken(v.a->werken() + QList<Werk>{zomer});
        v.o.voorkeuren.zet(Werkkiezermodel::volgordesleutel, bewaard);
        Werkkiezermodel m(*v.a, std::nullopt, true, v.o.voorkeuren);
        // The stored name is read at this call, so the preference has to be set before it.
        m.herstelVolgorde();
        QCOMPARE(rijids(m), rijen);
        QVERIFY(std::all_of(m.volgorde().cbegin(), m.volgorde().cend(),
                            [](const Werkkiezermodel::Sorteersleutel& s) { return s.oplopend; }));
        // Restoring writes nothing back.
        QCOMPARE(v.o.voorkeuren.tekst(Werkkiezermodel::volgordesleutel), std::optional(bewaard));
    }

    // Only the first column's name is stored, and only when that column changes.
    void bewaren() {
        Vaste v;
        Werkkiezermodel m(*v.a, std::nullopt, false, v.o.voorkeuren);
        m.herstelVolgorde();
        m.klikKop(Veld::componist);
        QCOMPARE(v.o.voorkeuren.tekst(Werkkiezermodel::volgordesleutel),
                 std::optional<QString>(u"componist"_s));
        // Ascending, the rondo without a composer comes first, then Dvořák, then Mozart.
        QCOMPARE(rijids(m), (QStringList{u"R"_s, u"D"_s, u"S"_s}));
        // Puts a marker where the column name is kept. The next click only turns the direction,
        // and a marker that survives it proves that nothing was written.
        v.o.voorkeuren.zet(Werkkiezermodel::volgordesleutel, u"merkteken"_s);
        m.klikKop(Veld::componist);
        QCOMPARE(m.volgorde().first(), (Werkkiezermodel::Sorteersleutel{Veld::componist, false}));
        QCOMPARE(rijids(m), (QStringList{u"S"_s, u"D"_s, u"R"_s}));
        QCOMPARE(v.o.voorkeuren.tekst(Werkkiezermodel::volgordesleutel),
                 std::optional<QString>(u"merkteken"_s));
        // A different column comes first now, so its name is written over the marker. The composer
        // column moves to second place and keeps its direction.
        m.klikKop(Veld::nummersleutel);
        QCOMPARE(v.o.voorkeuren.tekst(Werkkiezermodel::volgordesleutel), std::optional<QString>(u"nummer"_s));
        QCOMPARE(m.volgorde().size(), 3); // nummer, componist (descending), titel
        // The first click brings the composer back to the front, ascending; the second turns it.
        // The direction is not stored, which the reopened model below shows.
        m.klikKop(Veld::componist);
        m.klikKop(Veld::componist);
        QCOMPARE(m.volgorde().first(), (Werkkiezermodel::Sorteersleutel{Veld::componist, false}));
        // Reopened after a descending composer order: ascending.
        Werkkiezermodel opnieuw(*v.a, std::nullopt, false, v.o.voorkeuren);
        opnieuw.herstelVolgorde();
        QCOMPARE(opnieuw.volgorde(),
                 (QList<Werkkiezermodel::Sorteersleutel>{{Veld::componist, true}, {Veld::titel, true}}));
    }

    // The store's record as it stands when choosing; a colleague's work comes with its owner.
    void kiezen() {
        Vaste v;
        v.leenUit();
        Werkkiezermodel m(*v.a, std::nullopt, true, v.o.voorkeuren);
        Werk gewijzigd = *v.a->werkMetId(u"S"_s);
        gewijzigd.titel = u"Sonate in D"_s;
        // Asks for the row first, so the model has already worked with the old title before the
        // store changes.
        QVERIFY(m.rij(u"S"_s));
        {
            // With the store's signals blocked the model hears nothing of the change. The new
            // title can then only come from reading the store at the moment of choosing, not from
            // rows built earlier.
            const QSignalBlocker stil(v.a);
            v.a->zetWerken({gewijzigd});
        }
        QCOMPARE(m.keuzeVoor(u"S"_s)->werk.titel, u"Sonate in D"_s);
        QCOMPARE(m.keuzeVoor(u"S"_s)->eigenaarId, std::nullopt);
        // A borrowed row is named by owner and work id with a bar between them, here owner "C" and
        // work "G".
        const Werkkiezermodel::Keuze geleend = *m.keuzeVoor(u"C|G"_s);
        QCOMPARE(geleend.werk.titel, u"Menuet"_s);
        QCOMPARE(geleend.eigenaarId, std::optional<QString>(u"C"_s));
        // No selection and an unknown id both give an empty choice.
        QVERIFY(!m.keuzeVoor(std::nullopt));
        QVERIFY(!m.keuzeVoor(u"X"_s));
        // Without borrowed works a colleague's id names nothing.
        Werkkiezermodel eigen(*v.a, std::nullopt, false, v.o.voorkeuren);
        QVERIFY(!eigen.keuzeVoor(u"C|G"_s));
        QVERIFY(!eigen.rij(u"C|G"_s));

        // A colleague's work with the id of an own work is a row of its own and chosen as itself.
        Werk wals = repertoirewerk(u"S"_s, u"Wals"_s);
        // Replaces the borrowed works, so the colleague now lends only a work whose id "S" the own
        // library uses too.
        v.a->zetGeleend({{u"C"_s, {wals}}});
        Werkkiezermodel beide(*v.a, std::nullopt, true, v.o.voorkeuren);
        QCOMPARE(beide.rij(u"S"_s)->werk.titel, u"Sonate in D"_s);
        QCOMPARE(beide.rij(u"C|S"_s)->werk.titel, u"Wals"_s);
        QCOMPARE(beide.keuzeVoor(u"C|S"_s)->werk.titel, u"Wals"_s);
        QCOMPARE(beide.keuzeVoor(u"C|S"_s)->eigenaarId, std::optional<QString>(u"C"_s));
        QCOMPARE(beide.keuzeVoor(u"S"_s)->eigenaarId, std::nullopt);
    }

    void partituren() {
        Werk w = repertoirewerk(u"W"_s);
        Werk::Bestand opname;
        opname.id = u"o"_s;
        opname.naam = u"les.m4a"_s;
        opname.soort = Werk::Bestand::Soort::opname;
        Werk::Bestand solo = opname;
        solo.id = u"s"_s;
        solo.naam = u"solo.pdf"_s;
        solo.soort = Werk::Bestand::Soort::solo;
        w.bestanden = {opname, solo};
        // Only the solo file is left over; the recording is not a score. The extra parentheses
        // keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE((Werkkiezermodel::Kiesrij{w, {}, {}}.partituren()), QList<Werk::Bestand>{solo});
        w.bestanden = {opname};
        QVERIFY((Werkkiezermodel::Kiesrij{w, {}, {}}.partituren().isEmpty()));
        w.opsomming = {u"Een"_s};
        QCOMPARE((Werkkiezermodel::Kiesrij{w, u"C"_s, u"Carla"_s}.onderregel()),
                 u"van Carla \u00B7 1 delen"_s);
    }
};

// The model needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(WerkkiezermodelTest)
#include "WerkkiezermodelTest.moc"
