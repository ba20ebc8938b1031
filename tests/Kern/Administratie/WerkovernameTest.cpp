// Taking a colleague's work over: the copy with its origin and names, its files one by one with a
// failing one reported and skipped, the own copy found by origin alone, and the paths and shares a
// colleague's document must match before anything is fetched.
#include "Metatypen.h"
#include "Repertoireopstelling.h"
#include "Wachten.h"

#include "Kern/Bibliotheek/Bibliotheekgegevens.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Werk::Bestand bestand(const QString& id, const QString& naam, Werk::Bestand::Soort soort,
                      const QString& pad) {
    Werk::Bestand b;
    b.id = id;
    b.naam = naam;
    b.soort = soort;
    b.opslagPad = pad;
    return b;
}

// Carla ("C") lends "Etude" (G) with a solo part and an accompaniment; the store knows the share.
Werk leenEtude(Repertoireopstelling& o, Administratie& a) {
    a.zetGedeeldMetMij({leendeling(u"C"_s, u"Carla Claes"_s)});
    Werk etude = repertoirewerk(u"G"_s, u"Etude"_s, {u"Allegro"_s});
    etude.componist = u"Czerny"_s;
    etude.graad = Werk::Graad::derde;
    etude.categorie = u"Studies"_s;
    etude.tags = {u"snel"_s};
    etude.instrumenten = {u"Piano"_s};
    etude.favoriet = true;
    etude.bestanden = {
        bestand(u"b1"_s, u"Etude.pdf"_s, Werk::Bestand::Soort::solo, u"leerkrachten/C/werken/G/b1.pdf"_s),
        bestand(u"b2"_s, u"Begeleiding.pdf"_s, Werk::Bestand::Soort::begeleiding,
                u"leerkrachten/C/werken/G/b2.pdf"_s),
    };
    o.delingsdienst->partituren.insert(u"leerkrachten/C/werken/G/b1.pdf"_s, "SOLO");
    o.delingsdienst->partituren.insert(u"leerkrachten/C/werken/G/b2.pdf"_s, "BEGELEIDING");
    a.zetGeleend({{u"C"_s, {etude}}});
    a.zetWerken({});
    o.g->log.clear();
    return etude;
}

qsizetype aantalHalingen(const Repertoireopstelling& o) {
    return o.g->log.filter(u"haalGeleendePartituur"_s).size();
}

} // namespace

class WerkovernameTest : public QObject {
    Q_OBJECT

private slots:
    void neemtOverMetEenMislukteBestand() {
        Repertoireopstelling o;
        Administratie& a = o.maak();
        const Werk etude = leenEtude(o, a);
        o.delingsdienst->partituren.remove(u"leerkrachten/C/werken/G/b1.pdf"_s);

        // The card's own owner name plays no part: the share's is stored.
        const std::optional<Werk> kopie = wacht(a.neemWerkOver(etude, u"C"_s));
        QVERIFY(kopie);
        QVERIFY(kopie->id != etude.id);
        QCOMPARE(kopie->overgenomenVan, std::optional(Werk::Herkomst{u"C"_s, u"G"_s, u"Carla Claes"_s}));
        QCOMPARE(kopie->titel, u"Etude"_s);
        QCOMPARE(kopie->opsomming, QStringList{u"Allegro"_s});
        QCOMPARE(kopie->nummer, std::optional<qint64>(1));
        QVERIFY(!kopie->favoriet);
        QVERIFY(!kopie->prive);
        QVERIFY(a.bibliotheeklijsten().categorieen.contains(u"Studies"_s));
        QVERIFY(a.bibliotheeklijsten().instrumenten.contains(u"Piano"_s));

        // The failing file is named and skipped; the next one still arrives under the copy's own path.
        QCOMPARE(a.laadfout(),
                 std::optional(u"De partituur “Etude.pdf” kon niet overgenomen worden: niet gevonden"_s));
        QCOMPARE(kopie->bestanden.size(), 1);
        const Werk::Bestand& aangekomen = kopie->bestanden.first();
        QCOMPARE(aangekomen.naam, u"Begeleiding.pdf"_s);
        QCOMPARE(aangekomen.soort, Werk::Bestand::Soort::begeleiding);
        QVERIFY(aangekomen.opslagPad.startsWith(u"leerkrachten/L1/werken/"_s + kopie->id + u'/'));
        QCOMPARE(o.opslag->bestanden.value(aangekomen.opslagPad), QByteArray("BEGELEIDING"));
        QCOMPARE(a.werkMetId(kopie->id), kopie);
        QVERIFY(a.overnames().isEmpty());

        // Again once the file is back: only the missing one is fetched, into the same copy.
        o.delingsdienst->partituren.insert(u"leerkrachten/C/werken/G/b1.pdf"_s, "SOLO");
        o.g->log.clear();
        const std::optional<Werk> weer = wacht(a.neemWerkOver(etude, u"C"_s));
        QCOMPARE(weer->id, kopie->id);
        QCOMPARE(a.werken().size(), 1);
        QCOMPARE(aantalHalingen(o), 1);
        QCOMPARE(weer->bestanden.size(), 2);
    }

    void overgenomenWerkAlleenDoorHerkomst() {
        Repertoireopstelling o;
        Administratie& a = o.maak();
        leenEtude(o, a);
        Werk zelfdeTitel = repertoirewerk(u"E1"_s, u"Etude"_s);
        zelfdeTitel.componist = u"Czerny"_s;
        Werk andereEigenaar = repertoirewerk(u"E2"_s, u"Etude van Dirk"_s);
        andereEigenaar.overgenomenVan = Werk::Herkomst{u"D"_s, u"G"_s, u"Dirk"_s};
        Werk hoofdletters = repertoirewerk(u"E3"_s, u"Etude"_s);
        hoofdletters.overgenomenVan = Werk::Herkomst{u"c"_s, u"G"_s, u"Carla"_s};
        a.zetWerken({zelfdeTitel, andereEigenaar, hoofdletters});
        QCOMPARE(Bibliotheekgegevens::overgenomenWerk(a, u"G"_s, u"C"_s), std::nullopt);
        // The library's own match also takes a work of the same title and composer.
        QCOMPARE(Bibliotheekgegevens::eigenWerkVoor(
                     a, Kastwerk{a.geleend().value(u"C"_s).first(), u"C"_s, std::nullopt})
                     ->id,
                 u"E1"_s);

        Werk echt = repertoirewerk(u"E4"_s, u"Mijn Etude"_s);
        echt.overgenomenVan = Werk::Herkomst{u"C"_s, u"G"_s, u"Carla"_s};
        a.zetWerken(a.werken() + QList<Werk>{echt});
        QCOMPARE(Bibliotheekgegevens::overgenomenWerk(a, u"G"_s, u"C"_s)->id, u"E4"_s);
        QCOMPARE(a.kopieerGeleendWerk(a.geleend().value(u"C"_s).first(), u"C"_s)->id, u"E4"_s);
        QCOMPARE(a.werken().size(), 4);
    }

    // The duplicate key folds case and accents, reads "-" and "_" as spaces, drops full stops and
    // trims, but keeps inner spaces; a missing composer is the empty one.
    void eigenWerkVoorGevouwen_data() {
        QTest::addColumn<QString>("eigenTitel");
        QTest::addColumn<std::optional<QString>>("eigenComponist");
        QTest::addColumn<QString>("geleendeTitel");
        QTest::addColumn<std::optional<QString>>("geleendeComponist");
        QTest::addColumn<bool>("zelfde");
        const std::optional<QString> geen;
        const std::optional<QString> bach(u"J.S. Bach"_s);
        QTest::newRow("hoofdletters en accenten")
            << u"Étude"_s << bach << u"ETUDE"_s << std::optional(u"j.s. bäch"_s) << true;
        QTest::newRow("streepjes als spaties")
            << u"Menuet-in_G"_s << bach << u"Menuet in G"_s << bach << true;
        QTest::newRow("punten en randspaties")
            << u"  Menuet. "_s << bach << u"Menuet"_s << std::optional(u"JS Bach "_s) << true;
        QTest::newRow("twee spaties binnenin")
            << u"Menuet  in G"_s << bach << u"Menuet in G"_s << bach << false;
        QTest::newRow("zonder en met lege componist")
            << u"Menuet"_s << geen << u"Menuet"_s << std::optional(u""_s) << true;
        QTest::newRow("zonder componist tegen een componist")
            << u"Menuet"_s << geen << u"Menuet"_s << bach << false;
    }
    void eigenWerkVoorGevouwen() {
        QFETCH(QString, eigenTitel);
        QFETCH(std::optional<QString>, eigenComponist);
        QFETCH(QString, geleendeTitel);
        QFETCH(std::optional<QString>, geleendeComponist);
        QFETCH(bool, zelfde);
        Repertoireopstelling o;
        Administratie& a = o.maak();
        Werk eigen = repertoirewerk(u"E1"_s, eigenTitel);
        eigen.componist = eigenComponist;
        a.zetWerken({eigen});
        Werk geleend = repertoirewerk(u"G1"_s, geleendeTitel);
        geleend.componist = geleendeComponist;
        const Kastwerk kastwerk{geleend, u"C"_s, u"Carla"_s};
        QCOMPARE(Bibliotheekgegevens::eigenWerkVoor(a, kastwerk).has_value(), zelfde);
        // Only the origin makes a copy "taken over".
        QCOMPARE(Bibliotheekgegevens::overgenomenWerk(a, u"G1"_s, u"C"_s), std::nullopt);
    }

    // Two take-overs of one borrowed work at once make one copy and fetch each file once: the second
    // waits for the first and then finds nothing missing.
    void tweeOvernamesTegelijk() {
        Repertoireopstelling o;
        Administratie& a = o.maak();
        const Werk etude = leenEtude(o, a);
        o.delingsdienst->uitgesteld = true;
        QCoro::Task<std::optional<Werk>> eerste = a.neemWerkOver(etude, u"C"_s);
        QCoro::Task<std::optional<Werk>> tweede = a.neemWerkOver(etude, u"C"_s);
        QCOMPARE(a.overnames(), QSet<QString>{u"G"_s});
        const std::optional<Werk> kopie = wacht(std::move(eerste));
        QCOMPARE(wacht(std::move(tweede)), kopie);
        QCOMPARE(aantalHalingen(o), 2);
        QCOMPARE(a.werken().size(), 1);
        QCOMPARE(a.werken().first().bestanden.size(), 2);
        QVERIFY(a.overnames().isEmpty());
    }

    // Files count by kind and name with their multiplicity; a name without extension is stored as
    // "pdf"; a work without grade gets no number, and a favourite arrives as none.
    void bestandenGeteld() {
        Repertoireopstelling o;
        Administratie& a = o.maak();
        Werk etude = leenEtude(o, a);
        etude.graad.reset();
        const auto solo = Werk::Bestand::Soort::solo;
        etude.bestanden = {
            bestand(u"b1"_s, u"Etude.pdf"_s, solo, u"leerkrachten/C/werken/G/b1.pdf"_s),
            bestand(u"b3"_s, u"Etude.pdf"_s, solo, u"leerkrachten/C/werken/G/b3.pdf"_s),
            bestand(u"b4"_s, u"Zonder"_s, Werk::Bestand::Soort::anders, u"leerkrachten/C/werken/G/b4"_s)};
        for (const QString& pad : {u"leerkrachten/C/werken/G/b3.pdf"_s, u"leerkrachten/C/werken/G/b4"_s})
            o.delingsdienst->partituren.insert(pad, "X");
        a.zetGeleend({{u"C"_s, {etude}}});
        Werk kopie = *wacht(a.neemWerkOver(etude, u"C"_s));
        QCOMPARE(aantalHalingen(o), 3);
        QCOMPARE(kopie.nummer, std::nullopt);
        QVERIFY(!kopie.favoriet);
        QCOMPARE(kopie.bestanden.size(), 3);
        QVERIFY(kopie.bestanden.last().opslagPad.endsWith(u".pdf"_s));

        // One of the two same files gone from the copy: exactly one is fetched again.
        kopie.bestanden.removeFirst();
        a.bewaarWerk(kopie);
        o.g->log.clear();
        QCOMPARE(wacht(a.neemWerkOver(etude, u"C"_s))->bestanden.size(), 3);
        QCOMPARE(aantalHalingen(o), 1);
    }

    void geweigerdeBestanden_data() {
        QTest::addColumn<QString>("pad");
        QTest::addColumn<bool>("gedeeld");
        QTest::addColumn<QString>("reden");
        const QString buiten = u"het bestand ligt niet in de bibliotheek van de collega."_s;
        QTest::newRow("eigen map") << u"leerkrachten/L1/werken/G/b1.pdf"_s << true << buiten;
        QTest::newRow("andere collega") << u"leerkrachten/D/werken/G/b1.pdf"_s << true << buiten;
        QTest::newRow("terug omhoog") << u"leerkrachten/C/werken/../../L1/werken/W/x.pdf"_s << true << buiten;
        QTest::newRow("absoluut") << u"/leerkrachten/C/werken/G/b1.pdf"_s << true << buiten;
        QTest::newRow("opnames") << u"leerkrachten/C/opnames/L/o.m4a"_s << true << buiten;
        QTest::newRow("map zelf") << u"leerkrachten/C/werken/"_s << true << buiten;
        QTest::newRow("niet meer gedeeld") << u"leerkrachten/C/werken/G/b1.pdf"_s << false
                                           << u"de collega deelt de bibliotheek niet meer."_s;
    }
    void geweigerdeBestanden() {
        QFETCH(QString, pad);
        QFETCH(bool, gedeeld);
        QFETCH(QString, reden);
        Repertoireopstelling o;
        Administratie& a = o.maak();
        Werk etude = leenEtude(o, a);
        etude.bestanden = {bestand(u"b1"_s, u"Etude.pdf"_s, Werk::Bestand::Soort::solo, pad)};
        o.delingsdienst->partituren.insert(pad, "GEHEIM");
        a.zetGeleend({{u"C"_s, {etude}}});
        const std::optional<Werk> kopie = a.kopieerGeleendWerk(etude, u"C"_s);
        QVERIFY(kopie);
        if (!gedeeld)
            a.zetGedeeldMetMij({});
        o.g->log.clear();

        wacht(a.kopieerGeleendeBestanden(etude, u"C"_s, kopie->id));
        QCOMPARE(aantalHalingen(o), 0);
        QCOMPARE(a.laadfout(),
                 std::optional(u"De partituur “Etude.pdf” kon niet overgenomen worden: "_s + reden));
        QVERIFY(a.werkMetId(kopie->id)->bestanden.isEmpty());
        QVERIFY(a.overnames().isEmpty());
    }

    void priveWerkNooitGekopieerd() {
        Repertoireopstelling o;
        Administratie& a = o.maak();
        Werk etude = leenEtude(o, a);
        etude.prive = true;
        a.zetGeleend({{u"C"_s, {etude}}});
        // Also not when the caller hands in a copy that says otherwise.
        Werk vrij = etude;
        vrij.prive = false;
        QCOMPARE(wacht(a.neemWerkOver(vrij, u"C"_s)), std::nullopt);
        QVERIFY(a.werken().isEmpty());
        QCOMPARE(aantalHalingen(o), 0);
        QVERIFY(o.schrijfacties().isEmpty());
    }

    void werkNietInDeBibliotheek() {
        Repertoireopstelling o;
        Administratie& a = o.maak();
        const Werk etude = leenEtude(o, a);
        QCOMPARE(wacht(a.neemWerkOver(etude, u"D"_s)), std::nullopt);
        QVERIFY(a.werken().isEmpty());
        QCOMPARE(aantalHalingen(o), 0);
    }
};

QTEST_GUILESS_MAIN(WerkovernameTest)
#include "WerkovernameTest.moc"
