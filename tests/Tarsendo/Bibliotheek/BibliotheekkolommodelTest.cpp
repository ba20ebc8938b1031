// The library column's model: which works it lists under which filters and with which empty text,
// the grades it offers, each row's texts and parts menu, and what putting a work on the repertoire
// changes in the store, in the lesson of each host and in that lesson's export.
#include "../../Kern/Repertoireopstelling.h"

#include "Kern/Basis/Kalender.h"
#include "Kern/Bibliotheek/Kolomvoorkeuren.h"
#include "Kern/Lessen/Lessenexport.h"
#include "Tarsendo/Bibliotheek/Bibliotheekkolommodel.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

using Graad = Werk::Graad;
using Rij = Bibliotheekkolommodel::Rij;

namespace {

// The id doubles as the last part of the storage path, so files in one test need different ids.
Werk::Bestand bestand(const QString& id, const QString& naam, Werk::Bestand::Soort soort) {
    Werk::Bestand b;
    b.id = id;
    b.naam = naam;
    b.soort = soort;
    b.opslagPad = u"leerkrachten/L1/werken/"_s + id;
    return b;
}

// Without a grade the work has none at all, which a grade filter treats as not matching unless one
// of its parts has the grade.
Werk maakWerk(const QString& id, const QString& titel, std::optional<Graad> graad = std::nullopt,
              QStringList delen = {}) {
    Werk w = repertoirewerk(id, titel, std::move(delen));
    w.graad = graad;
    return w;
}

// Keys tell an own work from a borrowed one: an own work has its bare id, Carla's work G has
// "C|G".
QStringList sleutels(const Bibliotheekkolommodel& m) {
    QStringList uit;
    for (const Rij& r : m.rijen())
        uit.append(r.kastwerk.sleutel());
    return uit;
}

// Bare work ids, without the owner, so these cannot tell an own work from a borrowed one with the
// same id.
QStringList rijids(const Bibliotheekkolommodel& m) {
    QStringList uit;
    for (const Rij& r : m.rijen())
        uit.append(r.werk().id);
    return uit;
}

// The starting point of most tests: a store with one pupil, Lotte (P1), and her enrolment I1. `a`
// points at what `o.maak()` returns by reference, so tests declare this first and their sheets and
// models after it, which are then destroyed before it.
struct Vaste {
    Repertoireopstelling o;
    Administratie* a = nullptr;

    Vaste() {
        a = &o.maak();
        a->zetLeerlingen({leerling(u"P1"_s, u"A1"_s, u"Lotte"_s)});
        a->zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s)});
    }
    // Reads the enrolment anew at each call, so a test that changes it gets the current one. It
    // must still be in the store, since the result is dereferenced unchecked.
    Inschrijving i1() const { return *a->inschrijvingMetId(u"I1"_s); }
    // A colleague, Carla, lends one work.
    void leenUit(const Werk& w) {
        // Two parts are needed for a borrowed row: the share that names the colleague and the
        // works lent under the same id. Both setters replace what was there, so a second call
        // would drop the first work.
        a->zetGedeeldMetMij({leendeling(u"C"_s, u"Carla"_s)});
        a->zetGeleend({{u"C"_s, {w}}});
    }
};

// What a view of the model holds after each announcement, kept from the announcements alone: the keys
// of its rows, and which rows were announced as changed.
struct Spiegel {
    // The connections hold the address of this object and of the model, so it must not be copied
    // or moved and has to stay alive while the model still announces changes. Make it before the
    // change under test.
    QStringList sleutels;
    QStringList gewijzigd;
    // Counts rows, not signals: one announcement of three rows adds three.
    int erbij = 0;
    int weg = 0;
    int resets = 0;

    explicit Spiegel(Bibliotheekkolommodel& m) {
        const auto sleutel = [&m](int rij) {
            return m.index(rij).data(Bibliotheekkolommodel::sleutelRol).toString();
        };
        // Starts from the rows the model already has; from here on only signals change the list.
        for (int i = 0; i < m.rowCount(); ++i)
            sleutels.append(sleutel(i));
        QObject::connect(&m, &QAbstractItemModel::rowsInserted, &m,
                         [this, sleutel](const QModelIndex&, int van, int tot) {
                             // The signal comes after the rows are in the model, so their keys can
                             // be read at their new places. Going upwards keeps the places right:
                             // for 2 to 3, the key of row 2 goes in before that of row 3, and two
                             // rows are counted.
                             for (int i = van; i <= tot; ++i)
                                 sleutels.insert(i, sleutel(i));
                             erbij += tot - van + 1;
                         });
        QObject::connect(&m, &QAbstractItemModel::rowsRemoved, &m,
                         [this](const QModelIndex&, int van, int tot) {
                             // Both ends are included: rows 1 to 4 are four rows. Only the range
                             // is used, as the removed rows can no longer be read from the model.
                             sleutels.remove(van, tot - van + 1);
                             weg += tot - van + 1;
                         });
        QObject::connect(&m, &QAbstractItemModel::dataChanged, &m,
                         [this, sleutel](const QModelIndex& van, const QModelIndex& tot) {
                             for (int i = van.row(); i <= tot.row(); ++i) {
                                 // A change announcement may alter what a row shows but not which
                                 // work it is; another work in that place has to come as a removal
                                 // and an insertion. A failure here leaves only this lambda,
                                 // though the test is still marked as failed.
                                 QCOMPARE(sleutel(i), sleutels.at(i));
                                 gewijzigd.append(sleutels.at(i));
                             }
                         });
        // The keys are not read again after a reset, since the tests that use the mirror require
        // that none happens.
        QObject::connect(&m, &QAbstractItemModel::modelReset, &m, [this] { ++resets; });
    }
};

} // namespace

// Declared outside the unnamed namespace, as the macro requires. The first type is that of the
// `items` column in `delenmenu_data`.
Q_DECLARE_METATYPE(QList<RepertoireItem>)
Q_DECLARE_METATYPE(QList<Bibliotheekkolommodel::Menuregel>)

class BibliotheekkolommodelTest : public QObject {
    Q_OBJECT

private slots:
    // The own library being empty wins over every filter; otherwise favourites without any other
    // filter have their own text.
    void leegtekst_data() {
        QTest::addColumn<bool>("eigenWerk");
        QTest::addColumn<bool>("favorieten");
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QString>("graden");
        QTest::addColumn<QString>("tekst");
        // Search, grade and favourites are all set, yet the text about the empty library is the
        // one shown.
        QTest::newRow("lege bibliotheek, met filters")
            << false << true << u"x"_s << u"derde"_s << u"Je bibliotheek is nog leeg."_s;
        QTest::newRow("geen favorieten")
            << true << true << QString() << QString() << u"Nog geen favorieten."_s;
        QTest::newRow("favorieten en zoek") << true << true << u"x"_s << QString() << u"Niets gevonden."_s;
        // A grade counts as another filter just as a search does, so the text for missing
        // favourites gives way to the general one.
        QTest::newRow("favorieten en graad")
            << true << true << QString() << u"tweede"_s << u"Niets gevonden."_s;
        // The only own work is in the second grade, so the stored fourth grade is one the column
        // does not offer.
        QTest::newRow("bewaarde graad buiten de kast")
            << true << false << QString() << u"vierde"_s << u"Niets gevonden."_s;
    }
    void leegtekst() {
        QFETCH(bool, eigenWerk);
        QFETCH(bool, favorieten);
        QFETCH(QString, zoek);
        QFETCH(QString, graden);
        QFETCH(QString, tekst);
        Vaste v;
        // A borrowed work is present in every row of the data, which shows that it does not count
        // as own work when the text is chosen.
        v.leenUit(maakWerk(u"G"_s, u"Geleend"_s));
        if (eigenWerk)
            v.a->zetWerken({maakWerk(u"E"_s, u"Eigen"_s, Graad::tweede)});
        // Favourites and grades live in the preferences and are set before the model exists; the
        // search belongs to the model and is set on it afterwards.
        Kolomvoorkeuren::zetEnkelFavorieten(v.o.voorkeuren, favorieten);
        v.o.voorkeuren.zet(Kolomvoorkeuren::gradensleutel, graden);
        Bibliotheekkolommodel m(*v.a, v.i1(), nullptr, std::nullopt, v.o.voorkeuren);
        m.zetZoek(zoek);
        QVERIFY(m.rijen().isEmpty());
        QCOMPARE(m.leegtekst(), tekst);
        // One offered grade: no pills, yet a stored grade still filters.
        QVERIFY(!m.toontGraden());
    }

    // Borrowed works are listed with an empty own library as long as they pass.
    void geleendZonderEigenWerk() {
        Vaste v;
        v.leenUit(maakWerk(u"G"_s, u"Geleend"_s));
        Bibliotheekkolommodel m(*v.a, v.i1(), nullptr, std::nullopt, v.o.voorkeuren);
        QCOMPARE(rijids(m), QStringList{u"G"_s});
        // The text is given even while rows are listed, so a view has to look at the rows first
        // and show it only when there are none.
        QCOMPARE(m.leegtekst(), u"Je bibliotheek is nog leeg."_s);
    }

    void filters_data() {
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QString>("graden");
        QTest::addColumn<bool>("favorieten");
        QTest::addColumn<QStringList>("rijen");
        // Titles: "Aria" (own and borrowed), "Étude" (fav, 2nd grade, nr 14), "Arietta" (part "Rondo" in the
        // 4th grade), and "Begeleid" whose only file is an accompaniment.
        QTest::newRow("alles, op titel en eigen werk eerst")
            << QString() << QString() << false << QStringList{u"A"_s, u"G"_s, u"R"_s, u"E"_s};
        QTest::newRow("zonder hoofdlettergevoel")
            << u"ARI"_s << QString() << false << QStringList{u"A"_s, u"G"_s, u"R"_s};
        // Case is ignored but accents are not: "Etude" does not find "Étude", while "étu" in the
        // next row does.
        QTest::newRow("accenten tellen") << u"Etude"_s << QString() << false << QStringList{};
        QTest::newRow("met accent") << u"étu"_s << QString() << false << QStringList{u"E"_s};
        // The search also covers the number with its grade in front: second grade and number 14
        // give "2.14".
        QTest::newRow("nummer met graad") << u"2.14"_s << QString() << false << QStringList{u"E"_s};
        QTest::newRow("deelnaam") << u"Rondo"_s << QString() << false << QStringList{u"R"_s};
        // The leading space is part of the search, and no title has a space before "Aria".
        QTest::newRow("spaties niet bijgesneden") << u" Aria"_s << QString() << false << QStringList{};
        // R has no grade of its own; the fourth grade of its part "Rondo" lets it through.
        QTest::newRow("graad via een deel") << QString() << u"vierde"_s << false << QStringList{u"R"_s};
        // Grades are stored as names with commas between them. A work passes with either one, and
        // the rows stay in title order whatever the order of the names.
        QTest::newRow("twee graden") << QString() << u"vierde,tweede"_s << false
                                     << QStringList{u"R"_s, u"E"_s};
        // B is a favourite as well, but its lone accompaniment keeps it out here too.
        QTest::newRow("favorieten") << QString() << QString() << true << QStringList{u"E"_s};
        // Filters narrow each other: E is the only listed favourite and has the second grade, but
        // "Étude" holds no "a", so nothing is left.
        QTest::newRow("alles samen") << u"a"_s << u"tweede"_s << true << QStringList{};
    }
    void filters() {
        QFETCH(QString, zoek);
        QFETCH(QString, graden);
        QFETCH(bool, favorieten);
        QFETCH(QStringList, rijen);
        Vaste v;
        Werk etude = maakWerk(u"E"_s, u"Étude"_s, Graad::tweede);
        etude.nummer = 14;
        etude.favoriet = true;
        Werk rondo = maakWerk(u"R"_s, u"Arietta"_s, std::nullopt, {u"Rondo"_s});
        // Grades of parts are looked up by the part's name, so the key has to match the name in
        // the list of parts.
        rondo.deelgraden = {{u"Rondo"_s, Graad::vierde}};
        Werk begeleid = maakWerk(u"B"_s, u"Begeleid"_s);
        begeleid.favoriet = true;
        begeleid.bestanden = {bestand(u"b"_s, u"pianopartij.pdf"_s, Werk::Bestand::Soort::begeleiding)};
        v.a->zetWerken({etude, rondo, begeleid, maakWerk(u"A"_s, u"Aria"_s)});
        v.leenUit(maakWerk(u"G"_s, u"Aria"_s));
        v.o.voorkeuren.zet(Kolomvoorkeuren::gradensleutel, graden);
        Kolomvoorkeuren::zetEnkelFavorieten(v.o.voorkeuren, favorieten);
        Bibliotheekkolommodel m(*v.a, v.i1(), nullptr, std::nullopt, v.o.voorkeuren);
        m.zetZoek(zoek);
        QCOMPARE(rijids(m), rijen);
        // Offered from every work and part before filtering, the accompaniment's work included.
        QCOMPARE(m.aangebodenGraden(), (QList<Graad>{Graad::tweede, Graad::vierde}));
        // Two grades are on offer, so there is something to choose and the pills appear.
        QVERIFY(m.toontGraden());
    }

    // Toggling a pill writes the preference, which every column follows at once.
    void graadWisselenGedeeld() {
        Vaste v;
        v.a->zetWerken(
            {maakWerk(u"E"_s, u"Étude"_s, Graad::tweede), maakWerk(u"D"_s, u"Duet"_s, Graad::derde)});
        // An unknown grade name does no harm: toggling the third grade leaves just "derde" stored,
        // with the unknown name gone.
        v.o.voorkeuren.zet(Kolomvoorkeuren::gradensleutel, u"onzin"_s);
        Bibliotheekkolommodel een(*v.a, v.i1(), nullptr, std::nullopt, v.o.voorkeuren);
        // This column has no pupil, lesson or group; all it shares with the first is the store and
        // the preferences.
        Bibliotheekkolommodel twee(*v.a, std::nullopt, nullptr, std::nullopt, v.o.voorkeuren);
        QSignalSpy gewijzigd(&twee, &Bibliotheekkolommodel::gewijzigd);
        een.wisselGraad(Graad::derde);
        QCOMPARE(v.o.voorkeuren.tekst(Kolomvoorkeuren::gradensleutel), std::optional<QString>(u"derde"_s));
        // One toggle must reach the other column as exactly one announcement, not one for each
        // thing that is recalculated.
        QCOMPARE(gewijzigd.size(), 1);
        QCOMPARE(rijids(twee), QStringList{u"D"_s});
        QCOMPARE(Bibliotheekkolommodel::graadtip(Graad::derde, true), u"Toon ook de andere graden weer"_s);
        QCOMPARE(Bibliotheekkolommodel::graadtip(Graad::tweede, false), u"Alleen de 2e graad"_s);
        // Now the other way round: the second column writes and the first one follows.
        twee.wisselFavorieten();
        QVERIFY(een.enkelFavorieten());
        QCOMPARE(een.favorietentip(), u"Toon ze allemaal weer"_s);
    }

    void rijteksten() {
        Vaste v;
        Werk eigen = maakWerk(u"E"_s, u"Sonate"_s, Graad::tweede, {u"Allegro"_s, u"Adagio"_s});
        eigen.componist = u"Haydn"_s;
        eigen.vanGraad = Graad::tweede;
        eigen.totGraad = Graad::derde;
        eigen.nummer = 14;
        eigen.deelgraden = {{u"Allegro"_s, Graad::derde}, {u"Adagio"_s, Graad::tweede}};
        // "Adagio" runs from the second to the third grade, while "Allegro" has the third grade
        // alone.
        eigen.deeltotgraden = {{u"Adagio"_s, Graad::derde}};
        Werk geleend = maakWerk(u"G"_s, u"Menuet"_s);
        // A composer of only spaces counts as none, so the borrowed work's line names just the
        // colleague.
        geleend.componist = u"  "_s;
        v.a->zetWerken({eigen});
        v.leenUit(geleend);
        Bibliotheekkolommodel m(*v.a, v.i1(), nullptr, std::nullopt, v.o.voorkeuren);
        QVERIFY(m.rij(u"E"_s) && m.rij(u"C|G"_s));
        // Both rows are copied before the grade is chosen. The minuet has no grade, so it leaves
        // the list then and could no longer be looked up.
        const Rij sonate = *m.rij(u"E"_s);
        const Rij menuet = *m.rij(u"C|G"_s);
        // Without a chosen grade there is no line about parts, even though the work has graded
        // parts.
        QCOMPARE(m.delenregel(sonate.werk()), std::nullopt);
        v.o.voorkeuren.zet(Kolomvoorkeuren::gradensleutel, u"derde"_s);
        QCOMPARE(Bibliotheekkolommodel::herkomstregel(sonate.kastwerk), u"Haydn"_s);
        QCOMPARE(Bibliotheekkolommodel::herkomstregel(menuet.kastwerk), u"van Carla"_s);
        // The span comes from the lowest and highest grade, and the number is written with the
        // grade in front: 14 becomes 2.14.
        QCOMPARE(Bibliotheekkolommodel::graadregel(sonate.werk()), u"2e\u20133e graad \u00B7 nr. 2.14"_s);
        QCOMPARE(Bibliotheekkolommodel::graadregel(menuet.werk()), QString());
        // Both parts match the chosen third grade: "Allegro" has it, and the range of "Adagio"
        // reaches it.
        QCOMPARE(m.delenregel(sonate.werk()), std::optional<QString>(u"3e graad: Allegro, Adagio"_s));
        QCOMPARE(m.delenregel(menuet.werk()), std::nullopt);
        QCOMPARE(Bibliotheekkolommodel::toevoegtekst(sonate.kastwerk), u"Op het repertoire zetten"_s);
        QCOMPARE(Bibliotheekkolommodel::toevoegtekst(menuet.kastwerk),
                 u"Overnemen en op het repertoire zetten"_s);
    }

    void bestandsknop_data() {
        QTest::addColumn<QList<Werk::Bestand>>("bestanden");
        QTest::addColumn<QString>("symbool");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("delen");
        using S = Werk::Bestand::Soort;
        // Without files the button has neither symbol nor tip, but the share title still has a
        // text and falls back to the score.
        QTest::newRow("geen") << QList<Werk::Bestand>{} << QString() << QString()
                              << u"Partituur delen\u2026"_s;
        // Playing at once is offered for a single recording only.
        QTest::newRow("een opname") << QList<Werk::Bestand>{bestand(u"1"_s, u"les.m4a"_s, S::opname)}
                                    << u"play.circle"_s << u"Speel de opname af"_s << u"Opname delen\u2026"_s;
        QTest::newRow("een partituur")
            << QList<Werk::Bestand>{bestand(u"1"_s, u"solo.pdf"_s, S::solo)} << u"doc.text.magnifyingglass"_s
            << u"Toon de partituur"_s << u"Partituur delen\u2026"_s;
        // With more than one file there is a choice to make, so symbol and tip are the general
        // ones even though the first file is a recording. The share title is decided apart from
        // these and still speaks of a recording.
        QTest::newRow("twee opnames")
            << QList<Werk::Bestand>{bestand(u"1"_s, u"a.mp3"_s, S::opname),
                                    bestand(u"2"_s, u"b.wav"_s, S::anders)}
            << u"doc.text.magnifyingglass"_s << u"Toon een van de partituren"_s << u"Opname delen\u2026"_s;
    }
    void bestandsknop() {
        QFETCH(QList<Werk::Bestand>, bestanden);
        QFETCH(QString, symbool);
        QFETCH(QString, tip);
        QFETCH(QString, delen);
        Werk w = maakWerk(u"W"_s, u"Werk"_s);
        w.bestanden = bestanden;
        QCOMPARE(Bibliotheekkolommodel::bestandssymbool(w), symbool);
        QCOMPARE(Bibliotheekkolommodel::bestandstip(w), tip);
        QCOMPARE(Bibliotheekkolommodel::deeltitel(w), delen);
    }

    // Which entries of the parts menu are checked (and so disabled) for the items the row has.
    void delenmenu_data() {
        QTest::addColumn<QList<RepertoireItem>>("items");
        QTest::addColumn<QList<bool>>("gekozen"); // whole work, then the parts 1, 2
        QTest::addColumn<QString>("symbool");
        QTest::newRow("niet op het repertoire")
            << QList<RepertoireItem>{} << QList<bool>{false, false, false} << u"plus.circle"_s;
        // An item without parts stands for the whole work. It checks the first entry only, so a
        // part can still be picked to narrow it.
        QTest::newRow("heel het werk") << QList<RepertoireItem>{repertoirestuk(u"r"_s, u"I1"_s, u"W"_s)}
                                       << QList<bool>{true, false, false} << u"checkmark.circle"_s;
        QTest::newRow("een deel") << QList<RepertoireItem>{repertoirestuk(u"r"_s, u"I1"_s, u"W"_s, 1,
                                                                          {u"2"_s})}
                                  << QList<bool>{false, false, true} << u"checkmark.circle"_s;
        // All parts together count as the whole work, whatever order the item has them in.
        QTest::newRow("alle delen") << QList<RepertoireItem>{repertoirestuk(u"r"_s, u"I1"_s, u"W"_s, 1,
                                                                            {u"2"_s, u"1"_s})}
                                    << QList<bool>{true, true, true} << u"checkmark.circle"_s;
        // The items of a group's members are weighed together. The whole work is not checked,
        // because the second item has only part 1; part 1 is checked, because that item names it.
        QTest::newRow("een van twee leden heel")
            << QList<RepertoireItem>{repertoirestuk(u"r"_s, u"I1"_s, u"W"_s),
                                     repertoirestuk(u"s"_s, u"I2"_s, u"W"_s, 1, {u"1"_s})}
            << QList<bool>{false, true, false} << u"checkmark.circle"_s;
    }
    void delenmenu() {
        QFETCH(QList<RepertoireItem>, items);
        QFETCH(QList<bool>, gekozen);
        QFETCH(QString, symbool);
        Werk w = maakWerk(u"W"_s, u"Suite"_s, std::nullopt, {u"1"_s, u"2"_s});
        w.deelgraden = {{u"2"_s, Graad::derde}};
        // The menu, symbols and tips are static and work from the row alone, so a row put together
        // by hand is enough and no store or model is needed.
        const Rij rij{Kastwerk{w, {}, {}}, items};
        const QList<Bibliotheekkolommodel::Menuregel> menu = Bibliotheekkolommodel::delenmenu(rij);
        QCOMPARE(menu.size(), 3);
        QCOMPARE(menu[0].tekst, u"Heel het werk"_s);
        // No part means the whole work, the same value `zetOpRepertoire` takes for it.
        QCOMPARE(menu[0].deel, std::nullopt);
        // The grade is added to an entry only for a part that has one.
        QCOMPARE(menu[2].tekst, u"2 \u2014 3e graad"_s);
        QCOMPARE(menu[2].deel, std::optional<QString>(u"2"_s));
        QCOMPARE((QList<bool>{menu[0].gekozen, menu[1].gekozen, menu[2].gekozen}), gekozen);
        QCOMPARE(Bibliotheekkolommodel::toevoegsymbool(rij), symbool);
        QCOMPARE(Bibliotheekkolommodel::toevoegtip(rij),
                 u"Zet het hele werk of een deel op het repertoire"_s);
        // Dragging and shading only while the work is not on the repertoire.
        QCOMPARE(Bibliotheekkolommodel::sleepId(rij).has_value(), items.isEmpty());
        // The tip works the other way from dragging: it is empty while the work can still be
        // dragged, and has text once the work is on the repertoire.
        QCOMPARE(Bibliotheekkolommodel::rijtip(rij).isEmpty(), items.isEmpty());
    }

    // A pupil's lesson records the work in `repertoireIds` after the store has it; a part then narrows
    // the whole work to that part.
    void lesVanLeerling() {
        Vaste v;
        v.a->zetWerken({maakWerk(u"W"_s, u"Suite"_s, std::nullopt, {u"1"_s, u"2"_s})});
        Lesbladstaat staat(*v.a, u"I1"_s, dagInBrussel(2025, 10, 14), les(u"les"_s, u"I1"_s));
        Bibliotheekkolommodel m(*v.a, v.i1(), &staat, std::nullopt, v.o.voorkeuren);
        // Stays -1 if the lesson never announces a change, so the check below also fails when the
        // signal is missing.
        qsizetype opHetMoment = -1;
        connect(&staat, &Lesbladstaat::lesGewijzigd, this, [&] { opHetMoment = v.a->repertoire().size(); });
        m.zetOpRepertoire(m.rij(u"W"_s)->kastwerk, std::nullopt);
        // The repertoire already held the item when the lesson announced its change. In the
        // reverse order a listener would read a lesson naming a work the store does not have on
        // the repertoire yet.
        QCOMPARE(opHetMoment, 1);
        QCOMPARE(staat.les().repertoireIds, QStringList{u"W"_s});
        // For a pupil's lesson `repertoireIds` is the only record; `werkIds` is the one a group
        // lesson uses.
        QVERIFY(staat.les().werkIds.isEmpty());
        QVERIFY(m.rij(u"W"_s)->opRepertoire());
        m.zetOpRepertoire(m.rij(u"W"_s)->kastwerk, u"2"_s);
        // Still one item: the second call narrows the existing one and adds none, and the lesson
        // keeps the work's id once.
        QCOMPARE(v.a->repertoire().size(), 1);
        QCOMPARE(v.a->repertoire().first().delen, QStringList{u"2"_s});
        QCOMPARE(staat.les().repertoireIds, QStringList{u"W"_s});
    }

    // What the sheet put on the pupil's repertoire is named in the lessons export's "Repertoire",
    // with the part when only a part went on.
    void lesVanLeerlingInDeExport_data() {
        // An empty part stands for the whole work and is turned into "no part" before the call.
        QTest::addColumn<QString>("deel");
        QTest::addColumn<QString>("repertoire");
        QTest::newRow("heel werk") << QString() << u"Suite"_s;
        QTest::newRow("een deel") << u"2"_s << u"Suite \u00B7 2"_s;
    }
    void lesVanLeerlingInDeExport() {
        QFETCH(QString, deel);
        QFETCH(QString, repertoire);
        Vaste v;
        v.a->zetWerken({maakWerk(u"W"_s, u"Suite"_s, std::nullopt, {u"1"_s, u"2"_s})});
        Lesbladstaat staat(*v.a, u"I1"_s, dagInBrussel(2025, 10, 14), les(u"les"_s, u"I1"_s));
        Bibliotheekkolommodel m(*v.a, v.i1(), &staat, std::nullopt, v.o.voorkeuren);
        m.zetOpRepertoire(m.rij(u"W"_s)->kastwerk, deel.isEmpty() ? std::nullopt : std::optional(deel));
        // As when the sheet closes.
        staat.bewaarNu();
        // The export reads lessons from the store and not from the open sheet, so the sheet has to
        // be saved before this.
        const QList<QStringList> rijen = Lessenexport::rijen(Lessenbron::uitAdministratie(*v.a), std::nullopt,
                                                             std::nullopt, belgischeKalender());
        QCOMPARE(rijen.size(), 1);
        // The cell is found through the column's heading, so moving columns in the export does not
        // upset this check.
        QCOMPARE(rijen.first().at(Lessenexport::kolommen().indexOf(u"Repertoire"_s)), repertoire);
    }

    // A group lesson puts a colleague's work on every member as the one own copy and records that
    // copy in `werkIds`; the pupil's record changes the repertoire and no lesson.
    void lesVanGroepEnFiche() {
        Vaste v;
        v.a->zetWerken({maakWerk(u"E"_s, u"Eigen"_s)});
        v.leenUit(maakWerk(u"G"_s, u"Menuet"_s));
        v.o.groepsuur(u"U"_s, {u"I1"_s, u"I2"_s});
        // A group lesson has no enrolment of its own; it carries an id derived from the group's
        // hour in that field.
        Les groepsles = les(u"gl"_s, Les::groepsinschrijvingId(u"U"_s));
        Lesbladstaat staat(*v.a, groepsles.inschrijvingId, dagInBrussel(2025, 10, 14), groepsles);
        // A group's column gets the hour instead of an enrolment, and so has no single pupil to
        // share files with.
        Bibliotheekkolommodel groep(*v.a, std::nullopt, &staat, *v.a->lesuurMetId(u"U"_s), v.o.voorkeuren);
        QVERIFY(!groep.deelleerling());
        groep.zetOpRepertoire(groep.rij(u"C|G"_s)->kastwerk, std::nullopt);
        // One item for each of the two members.
        QCOMPARE(v.a->repertoire().size(), 2);
        const QString kopie = v.a->repertoire().first().werkId;
        QVERIFY(kopie != u"G"_s);
        // Both members point to the same copy: the work is taken over once, not once for each
        // member.
        QCOMPARE(v.a->repertoire().last().werkId, kopie);
        QCOMPARE(staat.les().werkIds, QStringList{kopie});
        QVERIFY(staat.les().repertoireIds.isEmpty());
        // The borrowed work gives way to the own copy, shown as on the repertoire.
        QVERIFY(!groep.rij(u"C|G"_s));
        QVERIFY(groep.rij(kopie)->opRepertoire());
        // Again: nothing changes on the repertoire, the own work stays recorded once.
        groep.zetOpRepertoire(groep.rij(kopie)->kastwerk, std::nullopt);
        QCOMPARE(staat.les().werkIds, QStringList{kopie});

        // Without a sheet there is no lesson to record in. Only I1 gets the work, so the two items
        // become three.
        Bibliotheekkolommodel fiche(*v.a, v.i1(), nullptr, std::nullopt, v.o.voorkeuren);
        fiche.zetOpRepertoire(fiche.rij(u"E"_s)->kastwerk, std::nullopt);
        QCOMPARE(v.a->repertoire().size(), 3);
        QCOMPARE(fiche.deelleerling()->id, u"P1"_s);
    }

    // A colleague's work that can no longer be taken over puts nothing on the repertoire and leaves
    // the colleague's id out of the lesson, for a pupil and for a group alike.
    void mislukteOvername_data() {
        QTest::addColumn<bool>("groep");
        QTest::newRow("leerling") << false;
        QTest::newRow("groep") << true;
    }
    void mislukteOvername() {
        QFETCH(bool, groep);
        Vaste v;
        v.a->zetWerken({maakWerk(u"E"_s, u"Eigen"_s)});
        v.leenUit(maakWerk(u"G"_s, u"Menuet"_s));
        // Made in both runs, but only the group's run uses this hour.
        v.o.groepsuur(u"U"_s, {u"I1"_s});
        const Les l = les(u"l"_s, groep ? Les::groepsinschrijvingId(u"U"_s) : u"I1"_s);
        Lesbladstaat staat(*v.a, l.inschrijvingId, dagInBrussel(2025, 10, 14), l);
        // The column belongs either to a pupil or to a group, so exactly one of enrolment and hour
        // is given, matching the lesson's own id.
        Bibliotheekkolommodel m(*v.a, groep ? std::nullopt : std::optional(v.i1()), &staat,
                                groep ? v.a->lesuurMetId(u"U"_s) : std::nullopt, v.o.voorkeuren);
        // Kept as a copy, because the row may be gone from the model once the lending stops.
        const std::optional<Rij> menuet = m.rij(u"C|G"_s);
        QVERIFY(menuet);
        // The colleague stops lending it while the column still lists it.
        v.a->zetGeleend({});
        // The outdated row is passed on purpose. The work has to be taken over before anything
        // else is written, so when that fails both the repertoire and the lesson stay untouched.
        m.zetOpRepertoire(menuet->kastwerk, std::nullopt);
        QVERIFY(v.a->repertoire().isEmpty());
        QVERIFY(staat.les().werkIds.isEmpty());
        QVERIFY(staat.les().repertoireIds.isEmpty());
    }

    // The rows follow only what they show: a change of a pupil, an enrolment or a lesson leaves the list
    // alone; a change of the library or the repertoire touches only its own rows and never resets the
    // list, which then holds what a new column would.
    void volgtWatHetToont_data() {
        // The word picks the branch in the test body; the other columns are the keys announced as
        // changed and the numbers of rows added and removed.
        QTest::addColumn<QString>("wijziging");
        QTest::addColumn<bool>("groep");
        QTest::addColumn<QStringList>("gewijzigd");
        QTest::addColumn<int>("erbij");
        QTest::addColumn<int>("weg");
        QTest::newRow("leerling") << u"leerling"_s << false << QStringList{} << 0 << 0;
        QTest::newRow("inschrijving") << u"inschrijving"_s << false << QStringList{} << 0 << 0;
        QTest::newRow("les") << u"les"_s << false << QStringList{} << 0 << 0;
        // The new item is for enrolment I9, which this column does not show.
        QTest::newRow("ander repertoire") << u"ander repertoire"_s << false << QStringList{} << 0 << 0;
        QTest::newRow("op het repertoire") << u"repertoire"_s << false << QStringList{u"A"_s} << 0 << 0;
        QTest::newRow("componist") << u"componist"_s << false << QStringList{u"C"_s} << 0 << 0;
        QTest::newRow("werk erbij") << u"werk erbij"_s << false << QStringList{} << 1 << 0;
        QTest::newRow("werk weg") << u"werk weg"_s << false << QStringList{} << 0 << 1;
        // A new title moves the row from the front to the back. That is announced as one removal
        // and one insertion, not as a change.
        QTest::newRow("titel verschuift") << u"titel"_s << false << QStringList{} << 1 << 1;
        QTest::newRow("deling ingetrokken") << u"deling"_s << false << QStringList{} << 0 << 1;
        QTest::newRow("verborgen") << u"verborgen"_s << false << QStringList{} << 0 << 1;
        // Of the five rows only D has the second grade, so four go. D stays in the list but is
        // announced as changed.
        QTest::newRow("graad gekozen") << u"graad"_s << false << QStringList{u"D"_s} << 0 << 4;
        // A was on the group's repertoire through I2, so the row of A changes when that member
        // goes.
        QTest::newRow("groep: lid vertrekt") << u"lid weg"_s << true << QStringList{u"A"_s} << 0 << 0;
        QTest::newRow("groep: leerling") << u"leerling"_s << true << QStringList{} << 0 << 0;
    }
    void volgtWatHetToont() {
        QFETCH(QString, wijziging);
        QFETCH(bool, groep);
        QFETCH(QStringList, gewijzigd);
        QFETCH(int, erbij);
        QFETCH(int, weg);
        Vaste v;
        // The titles run from A to D with the borrowed "Gavotte" last, so the rows start as A, B,
        // C, D and C|G.
        Werk duet = maakWerk(u"D"_s, u"Duet"_s, Graad::tweede);
        v.a->zetWerken({maakWerk(u"A"_s, u"Aria"_s), maakWerk(u"B"_s, u"Bolero"_s),
                        maakWerk(u"C"_s, u"Cantate"_s), duet});
        v.leenUit(maakWerk(u"G"_s, u"Gavotte"_s));
        v.o.groepsuur(u"U"_s, {u"I1"_s, u"I2"_s});
        // This item came from the group's hour and belongs to I2, so the pupil's column does not
        // count it; B is on the repertoire of I1 alone.
        RepertoireItem vanGroep = repertoirestuk(u"g"_s, u"I2"_s, u"A"_s);
        vanGroep.groepsuurId = u"U"_s;
        v.a->zetRepertoire({repertoirestuk(u"r"_s, u"I1"_s, u"B"_s), vanGroep});
        Bibliotheekkolommodel m(*v.a, groep ? std::nullopt : std::optional(v.i1()), nullptr,
                                groep ? v.a->lesuurMetId(u"U"_s) : std::nullopt, v.o.voorkeuren);
        // Qt's own checker follows every signal of the model and reports a breach of the model
        // rules, such as a wrong row count, as a test failure.
        QAbstractItemModelTester controle(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Spiegel spiegel(m);
        Administratie& a = *v.a;
        if (wijziging == u"leerling") {
            a.zetLeerlingen({leerling(u"P1"_s, u"A1"_s, u"Lotje"_s)});
        } else if (wijziging == u"inschrijving") {
            Inschrijving i = v.i1();
            i.instrument = u"Cello"_s;
            a.bewaarInschrijving(i);
        } else if (wijziging == u"les") {
            a.bewaarLes(les(u"l"_s, u"I1"_s));
        } else if (wijziging == u"ander repertoire") {
            // The setter replaces the whole list, so the new item is added to the current ones.
            a.zetRepertoire(a.repertoire() + QList{repertoirestuk(u"x"_s, u"I9"_s, u"C"_s)});
        } else if (wijziging == u"repertoire") {
            a.zetRepertoire(a.repertoire() + QList{repertoirestuk(u"x"_s, u"I1"_s, u"A"_s)});
        } else if (wijziging == u"componist" || wijziging == u"titel") {
            Werk w = *a.werkMetId(wijziging == u"titel" ? u"A"_s : u"C"_s);
            if (wijziging == u"titel")
                w.titel = u"Zang"_s;
            else
                w.componist = u"Zoltán Kodály"_s;
            a.bewaarWerk(w);
        } else if (wijziging == u"werk erbij") {
            a.bewaarWerk(maakWerk(u"E"_s, u"Canon"_s));
        } else if (wijziging == u"werk weg") {
            // Keeps the first three of the four own works.
            a.zetWerken(a.werken().mid(0, 3));
        } else if (wijziging == u"deling") {
            // Only the share is withdrawn. The lent work is still in the store, but without its
            // colleague it is no longer listed.
            a.zetGedeeldMetMij({});
        } else if (wijziging == u"verborgen") {
            Bibliotheekinstellingen lijsten = a.bibliotheeklijsten();
            lijsten.verborgenGeleend = {Kastwerk::maakVerbergsleutel(u"C"_s, u"G"_s)};
            a.zetBibliotheeklijsten(lijsten);
        } else if (wijziging == u"graad") {
            // This change comes through the preferences and not the store, so the model has to
            // follow both.
            Kolomvoorkeuren::zetGekozenGraden(v.o.voorkeuren, {Graad::tweede});
        } else if (wijziging == u"lid weg") {
            QList<Inschrijving> inschrijvingen = a.inschrijvingen();
            inschrijvingen.removeIf([](const Inschrijving& i) { return i.id == u"I2"_s; });
            a.zetInschrijvingen(inschrijvingen);
        }
        QCOMPARE(spiegel.resets, 0);
        QCOMPARE(spiegel.gewijzigd, gewijzigd);
        QCOMPARE(spiegel.erbij, erbij);
        QCOMPARE(spiegel.weg, weg);
        const Bibliotheekkolommodel nieuw(a, groep ? std::nullopt : std::optional(v.i1()), nullptr,
                                          groep ? a.lesuurMetId(u"U"_s) : std::nullopt, v.o.voorkeuren);
        // A new model works everything out from the start, which makes it the measure for the rows
        // that were updated step by step.
        QCOMPARE(m.rijen(), nieuw.rijen());
        // The rows may be right while the signals were not; this compares the list built from the
        // signals alone.
        QCOMPARE(spiegel.sleutels, sleutels(nieuw));
    }

    // Searches, favourites and library changes in a random order: after each step the announcements
    // brought a view to the rows a new column has, without a reset.
    void willekeurigeWijzigingen() {
        Vaste v;
        // The fixed seed gives the same steps on every run, so a failure can be repeated.
        QRandomGenerator toeval(20261209);
        const QStringList titels{u"Aria"_s, u"Bolero"_s, u"Canon"_s, u"Duet"_s,       u"Etude"_s,
                                 u"Fuga"_s, u"Gigue"_s,  u"Hymne"_s, u"Intermezzo"_s, u"Jig"_s};
        QList<Werk> werken;
        // Thirty different titles, since title and number repeat together only after 70: work 12
        // becomes "Canon 5".
        for (int i = 0; i < 30; ++i)
            werken.append(
                maakWerk(u"W%1"_s.arg(i), titels.at(i % titels.size()) + u' ' + QString::number(i % 7)));
        v.a->zetWerken(werken);
        Bibliotheekkolommodel m(*v.a, v.i1(), nullptr, std::nullopt, v.o.voorkeuren);
        QAbstractItemModelTester controle(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Spiegel spiegel(m);
        // The empty term brings all rows back and "x" occurs in no title, so the list also goes
        // from full to empty and back.
        const QStringList zoektermen{QString(), u"a"_s, u"e"_s, u"1"_s, u"ga"_s, u"x"_s};
        for (int stap = 0; stap < 300; ++stap) {
            // Works on a copy of the library; the model sees nothing until the list is set as a
            // whole, so it has to find the difference itself.
            QList<Werk> nu = v.a->werken();
            switch (toeval.bounded(6)) {
            case 0:
                m.zetZoek(zoektermen.at(toeval.bounded(zoektermen.size())));
                break;
            case 1:
                // With no works left there is no place to draw, and the same empty list is set
                // again.
                if (!nu.isEmpty())
                    nu.removeAt(toeval.bounded(nu.size()));
                v.a->zetWerken(nu);
                break;
            case 2:
                // One more than the size, so the new work can also land at the end. The step
                // number in its id keeps ids unique, while its title may equal another one and so
                // tests ties in the order.
                nu.insert(toeval.bounded(nu.size() + 1),
                          maakWerk(u"N%1"_s.arg(stap), titels.at(toeval.bounded(titels.size()))));
                v.a->zetWerken(nu);
                break;
            case 3:
                // The new title may be the one the work already had, so a step without any real
                // change occurs too.
                if (!nu.isEmpty())
                    nu[toeval.bounded(nu.size())].titel = titels.at(toeval.bounded(titels.size()));
                v.a->zetWerken(nu);
                break;
            case 4:
                // The same work can be drawn twice and then flips back, so between zero and three
                // favourites differ afterwards.
                for (int k = 0; k < 3 && !nu.isEmpty(); ++k)
                    nu[toeval.bounded(nu.size())].favoriet ^= true;
                v.a->zetWerken(nu);
                break;
            // The draw runs from 0 to 5, so this is the case for 5 and as likely as the others.
            default:
                m.wisselFavorieten();
                break;
            }
            Bibliotheekkolommodel nieuw(*v.a, v.i1(), nullptr, std::nullopt, v.o.voorkeuren);
            // The search is not in the preferences, so the new model has to be given it; the
            // favourites filter reaches it by itself.
            nieuw.zetZoek(m.zoek());
            // Checked after every step, so a failure points at the first step that went wrong and
            // not at the end of 300.
            QCOMPARE(m.rijen(), nieuw.rijen());
            QCOMPARE(spiegel.sleutels, sleutels(nieuw));
        }
        QCOMPARE(spiegel.resets, 0);
    }

    // Leaving a row clears the hover only while it still names that row; a work on the repertoire is
    // never shaded.
    void zweven() {
        Vaste v;
        v.a->zetWerken({maakWerk(u"A"_s, u"Aria"_s), maakWerk(u"B"_s, u"Bolero"_s)});
        v.a->zetRepertoire({repertoirestuk(u"r"_s, u"I1"_s, u"B"_s)});
        Bibliotheekkolommodel m(*v.a, v.i1(), nullptr, std::nullopt, v.o.voorkeuren);
        m.komBinnen(u"A"_s);
        QVERIFY(m.gemarkeerd(*m.rij(u"A"_s)));
        m.komBinnen(u"B"_s);
        // The leave of A comes after the enter of B, as can happen when the pointer moves between
        // rows; it must not clear B.
        m.gaWeg(u"A"_s);
        QCOMPARE(m.zweeftOver(), std::optional<QString>(u"B"_s));
        // B is hovered but already on the repertoire, so it is not marked.
        QVERIFY(!m.gemarkeerd(*m.rij(u"B"_s)));
        m.gaWeg(u"B"_s);
        QCOMPARE(m.zweeftOver(), std::nullopt);
    }

    // An own work and a colleague's with the same id: two rows, each hovered, dragged and put on the
    // repertoire as itself.
    void gelijkeId() {
        Vaste v;
        v.a->zetWerken({maakWerk(u"W"_s, u"Aria"_s)});
        v.leenUit(maakWerk(u"W"_s, u"Bolero"_s));
        // The item names W without an owner, which means the own work, so the colleague's row must
        // not appear as on the repertoire.
        v.a->zetRepertoire({repertoirestuk(u"r"_s, u"I1"_s, u"W"_s)});
        Bibliotheekkolommodel m(*v.a, v.i1(), nullptr, std::nullopt, v.o.voorkeuren);
        QCOMPARE(m.rijen().size(), 2);
        QVERIFY(m.rij(u"W"_s)->opRepertoire());
        const Rij bolero = *m.rij(u"C|W"_s);
        QCOMPARE(bolero.werk().titel, u"Bolero"_s);
        QVERIFY(!bolero.opRepertoire());
        // The dragged value is the full key; the bare id would put the own "Aria" on the
        // repertoire instead.
        QCOMPARE(Bibliotheekkolommodel::sleepId(bolero), std::optional(u"C|W"_s));
        m.komBinnen(u"C|W"_s);
        QVERIFY(m.gemarkeerd(bolero));
        m.zetOpRepertoire(bolero.kastwerk, std::nullopt);
        QCOMPARE(v.a->repertoire().size(), 2);
        // The new item is last and points to the copy just made, whose own id is looked up here
        // rather than assumed.
        const Werk kopie = *v.a->werkMetId(v.a->repertoire().constLast().werkId);
        QCOMPARE(kopie.titel, u"Bolero"_s);
        // The copy remembers the id the work has with the colleague, which here equals that of an
        // unrelated own work.
        QCOMPARE(kopie.overgenomenVan->werkId, u"W"_s);
    }

    // Sharing a colleague's file names its owner; the pupil comes from the enrolment.
    void delen() {
        Vaste v;
        Werk geleend = maakWerk(u"G"_s, u"Menuet"_s);
        geleend.bestanden = {bestand(u"f"_s, u"Menuet.pdf"_s, Werk::Bestand::Soort::solo)};
        v.leenUit(geleend);
        Bibliotheekkolommodel m(*v.a, v.i1(), nullptr, std::nullopt, v.o.voorkeuren);
        QSignalSpy delen(&m, &Bibliotheekkolommodel::delenGewijzigd);
        m.deel(m.rij(u"C|G"_s)->kastwerk, geleend.bestanden.first());
        QCOMPARE(delen.size(), 1);
        const Deelstuk stuk = *m.deelstuk();
        // Here the key is the work's bare id; the owner is kept in its own field and not put in
        // front as in the row's key "C|G".
        QCOMPARE(stuk.sleutel, u"G"_s);
        QCOMPARE(stuk.eigenaarId, std::optional<QString>(u"C"_s));
        // The description comes from the kind of file, not from its name "Menuet.pdf".
        QCOMPARE(stuk.omschrijving, u"Solopartij"_s);
        QCOMPARE(m.deelleerling()->voornaam, u"Lotte"_s);
        m.sluitDelen();
        QVERIFY(!m.deelstuk());
        // Viewing a file carries the owner along just as sharing does.
        m.kijk(m.rij(u"C|G"_s)->kastwerk, geleend.bestanden.first());
        QCOMPARE(m.kijken()->eigenaarId, std::optional<QString>(u"C"_s));
    }
};

// Runs with a core application only, so no display is needed; the model is tested without any
// view.
QTEST_GUILESS_MAIN(BibliotheekkolommodelTest)
#include "BibliotheekkolommodelTest.moc"
