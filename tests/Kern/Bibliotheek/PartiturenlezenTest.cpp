// The rows of a batch of score files: made from a file's name, sorted into tabs, moved by the
// new-works switch and by hand, held back by their objections, and the line that sums up an upload.
#include "Kern/Bibliotheek/Partiturenlezen.h"

#include "../Opstelling.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Partiturenlezen;

namespace {

using Soort = Werk::Bestand::Soort;
using Zekerheid = Partituurkoppeling::Zekerheid;
using Doel = Regel::Doel;

// A file's id is simply its name here, so a test can list a work's files by name alone.
Werk werk(const QString& id, const QString& titel, const QString& componist,
          const QStringList& bestanden = {}) {
    Werk w;
    w.id = id;
    w.titel = titel;
    w.componist = componist;
    for (const QString& naam : bestanden) {
        Werk::Bestand b;
        b.id = naam;
        b.naam = naam;
        w.bestanden.append(b);
    }
    return w;
}

// Kleine Suite (Tervaal) already holding "suite.pdf", Wals 2 (Mira Loskand).
QList<Werk> tweeWerken() {
    return {werk(u"suite"_s, u"Kleine Suite"_s, u"Tervaal"_s, {u"suite.pdf"_s}),
            werk(u"wals"_s, u"Wals 2"_s, u"Mira Loskand"_s)};
}

// The path is built before map is moved into the result. Without a folder the path uses "los"
// while map itself stays empty: "a.pdf" gives /stapel/los/a.pdf, and with folder "Tervaal" it
// gives /stapel/Tervaal/a.pdf.
Vondst vondst(const QString& naam, std::optional<QString> map = std::nullopt, qint64 bytes = 10) {
    const QString pad = u"/stapel/"_s + map.value_or(u"los"_s) + u'/' + naam;
    return {pad, naam, std::move(map), bytes, QUrl::fromLocalFile(pad)};
}

// The id follows from the name, so two rows with the same name share an id until a test gives one
// of them another. The title keeps the extension, and certainty, objection and the by-hand mark
// stay at their defaults.
Regel regel(const QString& naam, Doel doel = Doel::overslaan(), qint64 bytes = 10) {
    Regel r;
    r.id = u"/stapel/"_s + naam;
    r.url = QUrl::fromLocalFile(r.id);
    r.naam = naam;
    r.bytes = bytes;
    r.titel = naam;
    r.doel = std::move(doel);
    return r;
}

QStringList namenVan(const QList<Regel>& regels) {
    QStringList uit;
    for (const Regel& r : regels)
        uit.append(r.naam);
    return uit;
}

// A row can belong to several tabs at once. The result follows the order of alleVakken, so the
// expected lists must be written in that order too.
QList<Vak> vakkenVan(const Regel& r) {
    QList<Vak> uit;
    for (const Vak vak : alleVakken())
        if (hoortIn(vak, r))
            uit.append(vak);
    return uit;
}

} // namespace

class PartiturenlezenTest : public QObject {
    Q_OBJECT

    Opstelling o;

private slots:
    // Qt Test runs this before each test function and each data row, so a test starts with the
    // same two works whatever the one before it did.
    void init() { o.maak().zetWerken(tweeWerken()); }

    void regelUitVondst_data() {
        QTest::addColumn<Vondst>("vondst");
        QTest::addColumn<Doel>("doel");
        QTest::addColumn<std::optional<Zekerheid>>("zekerheid");
        QTest::addColumn<std::optional<QString>>("componist");
        QTest::addColumn<Soort>("soort");
        QTest::newRow("naam en componist")
            << vondst(u"Tervaal - Kleine Suite.pdf"_s) << Doel::werk(u"suite"_s)
            << std::optional(Zekerheid::zeker) << std::optional(u"Tervaal"_s) << Soort::solo;
        // Here the part after the dash tells the kind of score, not the title, and the composer
        // comes from the folder name.
        QTest::newRow("componist uit de map")
            << vondst(u"Kleine Suite - pianobegeleiding.pdf"_s, u"Tervaal"_s) << Doel::werk(u"suite"_s)
            << std::optional(Zekerheid::zeker) << std::optional(u"Tervaal"_s) << Soort::begeleiding;
        // The audio extension makes this an opname; the matching on composer and title works as it
        // does for a score.
        QTest::newRow("opname") << vondst(u"Mira Loskand - Wals 2.m4a"_s) << Doel::werk(u"wals"_s)
                                << std::optional(Zekerheid::zeker) << std::optional(u"Mira Loskand"_s)
                                << Soort::opname;
        // Without a match the row is skipped and has no certainty, but the composer read from the
        // name is kept.
        QTest::newRow("geen treffer blijft liggen")
            << vondst(u"Boogaard - Nocturne.pdf"_s) << Doel::overslaan() << std::optional<Zekerheid>()
            << std::optional(u"Boogaard"_s) << Soort::solo;
    }
    void regelUitVondst() {
        QFETCH(Vondst, vondst);
        // The card tray is built from the same two works as the store, so the ids expected in the
        // table exist in both.
        const QList<Regel> regels = maakRegels({vondst}, Partituurkoppeling::Kaartenbak(tweeWerken()));
        QCOMPARE(regels.size(), 1);
        const Regel& r = regels.first();
        QCOMPARE(r.id, vondst.pad);
        QCOMPARE(r.url, vondst.url);
        QCOMPARE(r.naam, vondst.naam);
        QCOMPARE(r.bytes, vondst.bytes);
        QTEST(r.doel, "doel");
        QTEST(r.zekerheid, "zekerheid");
        QTEST(r.componist, "componist");
        QTEST(r.soort, "soort");
        // maakRegels sets no objection itself; that is left to zetBezwaren. The row also doesn't
        // count as chosen by hand, so the new-works switch can still move it.
        QVERIFY(!r.bezwaar);
        QVERIFY(!r.handmatig);
    }

    void vakken_data() {
        QTest::addColumn<Regel>("regel");
        QTest::addColumn<QList<Vak>>("vakken");
        // The variants below are copies of this row with one field changed, so a different tab can
        // only come from that field.
        Regel zeker = regel(u"a.pdf"_s, Doel::werk(u"wals"_s));
        zeker.zekerheid = Zekerheid::zeker;
        Regel voorstel = zeker;
        voorstel.zekerheid = Zekerheid::voorstel;
        Regel geblokkeerd = zeker;
        geblokkeerd.bezwaar = teGroot;
        Regel nieuwGeblokkeerd = regel(u"a.pdf"_s, Doel::nieuw());
        nieuwGeblokkeerd.bezwaar = teGroot;
        // Chosen by hand means no certainty, so the row is neither recognised nor a suggestion.
        // With a work as its target it isn't new or left behind either, which leaves only the tab
        // with everything.
        Regel metDeHand = regel(u"a.pdf"_s, Doel::werk(u"wals"_s));
        metDeHand.handmatig = true;
        QTest::newRow("herkend") << zeker << QList{Vak::alles, Vak::zeker};
        QTest::newRow("voorstel") << voorstel << QList{Vak::alles, Vak::voorstel};
        QTest::newRow("nieuw") << regel(u"a.pdf"_s, Doel::nieuw()) << QList{Vak::alles, Vak::nieuw};
        QTest::newRow("overgeslagen") << regel(u"a.pdf"_s) << QList{Vak::alles, Vak::blijftLiggen};
        // An objection outweighs both certainty and target: the row still points at wals with full
        // certainty, yet it shows among those left behind.
        QTest::newRow("herkend maar geblokkeerd") << geblokkeerd << QList{Vak::alles, Vak::blijftLiggen};
        QTest::newRow("nieuw maar geblokkeerd") << nieuwGeblokkeerd << QList{Vak::alles, Vak::blijftLiggen};
        QTest::newRow("met de hand op een werk") << metDeHand << QList{Vak::alles};
    }
    void vakken() {
        QFETCH(Regel, regel);
        QTEST(vakkenVan(regel), "vakken");
    }

    void ruweWaarden() {
        QStringList ruw;
        for (const Vak vak : alleVakken()) {
            ruw.append(ruweWaarde(vak));
            QCOMPARE(vakUitRuweWaarde(ruweWaarde(vak)), vak);
        }
        // This fixes both the spelling of the raw values and the order of the tabs, on which the
        // counts in schakelaar rely.
        QCOMPARE(ruw, (QStringList{u"alles"_s, u"zeker"_s, u"voorstel"_s, u"nieuw"_s, u"blijftLiggen"_s}));
        // Reading back is exact: another capital gives no tab, and neither does an empty text.
        QCOMPARE(vakUitRuweWaarde(u"Alles"_s), std::nullopt);
        QCOMPARE(vakUitRuweWaarde(QString()), std::nullopt);
    }

    // The switch moves only rows without a work that were not chosen by hand, and the counts follow.
    void schakelaar() {
        Regel herkend = regel(u"herkend.pdf"_s, Doel::werk(u"wals"_s));
        herkend.zekerheid = Zekerheid::zeker;
        // The second and third rows start out the same; only the choice by hand below sets them
        // apart. The fourth is over the size limit for a pdf.
        QList<Regel> regels{herkend, regel(u"los.pdf"_s), regel(u"overslaan.pdf"_s),
                            regel(u"teGroot.pdf"_s, Doel::overslaan(), 30'000'000)};
        zetBezwaren(regels, *o.store);
        // The target was already to skip, so this changes only the by-hand mark, and that mark is
        // what holds the row in place when the switch goes on.
        QVERIFY(kiesOverslaan(regels, regels[2].id, *o.store));

        // The lambda holds regels by reference, so each call counts the rows as they are then. The
        // numbers stand for alles, zeker, voorstel, nieuw and blijftLiggen, in that order.
        const auto tellingen = [&] {
            QList<qsizetype> uit;
            for (const Vak vak : alleVakken())
                uit.append(aantal(vak, regels));
            return uit;
        };
        QCOMPARE(tellingen(), (QList<qsizetype>{4, 1, 0, 0, 3}));
        pasNieuweWerkenToe(regels, true);
        QCOMPARE(regels[0].doel, Doel::werk(u"wals"_s));
        QCOMPARE(regels[1].doel, Doel::nieuw());
        QCOMPARE(regels[2].doel, Doel::overslaan());
        // A blocked row follows the switch, but stays where it is shown.
        QCOMPARE(regels[3].doel, Doel::nieuw());
        // Only los.pdf changes tab: nieuw goes from 0 to 1 and blijftLiggen from 3 to 2. What
        // remains there is the row skipped by hand and the one that is too large.
        QCOMPARE(tellingen(), (QList<qsizetype>{4, 1, 0, 1, 2}));
        QCOMPARE(namenVan(getoond(regels, Vak::nieuw)), QStringList{u"los.pdf"_s});
        // Uploading takes the rows that have a target and no objection, so teGroot.pdf is left out
        // although its target is now a new work.
        QCOMPARE(namenVan(opTeLaden(regels)), (QStringList{u"herkend.pdf"_s, u"los.pdf"_s}));
        pasNieuweWerkenToe(regels, false);
        // Switching off undoes what switching on did, because the row was never marked as chosen
        // by hand.
        QCOMPARE(regels[1].doel, Doel::overslaan());
        QCOMPARE(tellingen(), (QList<qsizetype>{4, 1, 0, 0, 3}));
        QCOMPARE(namenVan(opTeLaden(regels)), QStringList{u"herkend.pdf"_s});
    }

    void metDeHand() {
        Regel herkend = regel(u"suite.pdf"_s, Doel::werk(u"wals"_s));
        herkend.zekerheid = Zekerheid::zeker;
        QList<Regel> regels{herkend};

        // Onto a work that holds the name already: held back, no longer "herkend".
        QVERIFY(kiesWerk(regels, herkend.id, u"suite"_s, *o.store));
        QCOMPARE(regels[0].doel, Doel::werk(u"suite"_s));
        QVERIFY(regels[0].handmatig);
        // The certainty belonged to the automatic match with wals and is cleared once someone
        // picks a work.
        QCOMPARE(regels[0].zekerheid, std::nullopt);
        QCOMPARE(regels[0].bezwaar, staatErAlBij);
        QCOMPARE(vakkenVan(regels[0]), (QList{Vak::alles, Vak::blijftLiggen}));

        // Choosing a new work also works out the objection again: a new work holds no files, so
        // the name clash with suite.pdf disappears.
        QVERIFY(kiesNieuw(regels, herkend.id, *o.store));
        QCOMPARE(regels[0].bezwaar, std::nullopt);
        QCOMPARE(vakkenVan(regels[0]), (QList{Vak::alles, Vak::nieuw}));
        // The switch is off, but a new work chosen by hand stays, just as a skip by hand stays
        // when the switch is on.
        pasNieuweWerkenToe(regels, false);
        QCOMPARE(regels[0].doel, Doel::nieuw());

        // wals has no files yet, so there is no objection, and the row shows in no tab but the one
        // with everything.
        QVERIFY(kiesWerk(regels, herkend.id, u"wals"_s, *o.store));
        QCOMPARE(vakkenVan(regels[0]), QList{Vak::alles});

        const QList<Regel> voor = regels;
        // An id that matches no row gives false and leaves the whole list as it was.
        QVERIFY(!kiesOverslaan(regels, u"/elders.pdf"_s, *o.store));
        QCOMPARE(regels, voor);
    }

    void bezwaren_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<Doel>("doel");
        QTest::addColumn<std::optional<QString>>("bezwaar");
        const std::optional<QString> geen;
        // The limit itself is allowed: 20 × 1024 × 1024 = 20,971,520 bytes passes, and one byte
        // more is too large.
        QTest::newRow("pdf op de grens") << u"a.pdf"_s << qint64(20'971'520) << Doel::nieuw() << geen;
        QTest::newRow("pdf erboven") << u"a.pdf"_s << qint64(20'971'521) << Doel::nieuw()
                                     << std::optional(teGroot);
        // Audio has a higher limit, 25 × 1024 × 1024 = 26,214,400 bytes, again with the limit
        // itself allowed.
        QTest::newRow("geluid op de grens") << u"a.m4a"_s << qint64(26'214'400) << Doel::nieuw() << geen;
        // Size is judged whatever the target is, so a skipped row can carry this objection as
        // well.
        QTest::newRow("geluid erboven")
            << u"a.MP3"_s << qint64(26'214'401) << Doel::overslaan() << std::optional(teGroot);
        // 21,000,000 lies between the two limits, so the refusal shows that an unknown extension
        // falls under the lower one.
        QTest::newRow("onbekende extensie")
            << u"a.doc"_s << qint64(21'000'000) << Doel::nieuw() << std::optional(teGroot);
        // A size of 0 counts as not known and raises no objection.
        QTest::newRow("grootte onbekend") << u"a.pdf"_s << qint64(0) << Doel::nieuw() << geen;
        QTest::newRow("naam staat al bij het werk")
            << u"suite.pdf"_s << qint64(10) << Doel::werk(u"suite"_s) << std::optional(staatErAlBij);
        // Both objections apply to this row, but a row holds just one, and size is checked first.
        QTest::newRow("te groot gaat voor")
            << u"suite.pdf"_s << qint64(30'000'000) << Doel::werk(u"suite"_s) << std::optional(teGroot);
        // Names are compared exactly, so "Suite.pdf" may stand beside "suite.pdf" in the same
        // work.
        QTest::newRow("naam verschilt in hoofdletters")
            << u"Suite.pdf"_s << qint64(10) << Doel::werk(u"suite"_s) << geen;
        QTest::newRow("ander werk") << u"suite.pdf"_s << qint64(10) << Doel::werk(u"wals"_s) << geen;
        // A target id that the store doesn't know has no files to clash with, so it gives no
        // objection instead of failing.
        QTest::newRow("werk bestaat niet meer")
            << u"suite.pdf"_s << qint64(10) << Doel::werk(u"weg"_s) << geen;
        QTest::newRow("nieuw werk") << u"suite.pdf"_s << qint64(10) << Doel::nieuw() << geen;
    }
    void bezwaren() {
        QFETCH(QString, naam);
        QFETCH(qint64, bytes);
        QFETCH(Doel, doel);
        // bezwaarVoor weighs one row against the store. Clashes between rows of the same batch are
        // found by zetBezwaren, as the next test shows.
        QTEST(bezwaarVoor(regel(naam, doel, bytes), *o.store), "bezwaar");
    }

    // One work never gets the same name twice from a batch; the later row waits for the earlier one.
    void tweeKeerDezelfdeNaam() {
        QList<Regel> regels{regel(u"wals.pdf"_s, Doel::werk(u"wals"_s)),
                            regel(u"wals.pdf"_s, Doel::werk(u"wals"_s)),
                            regel(u"wals.pdf"_s, Doel::werk(u"suite"_s))};
        // The second row gets its own id because the choices by hand find a row by id, and the
        // first must be picked without touching this one.
        regels[1].id = u"/elders/wals.pdf"_s;
        zetBezwaren(regels, *o.store);
        QCOMPARE(regels[0].bezwaar, std::nullopt);
        QCOMPARE(regels[1].bezwaar, staatErAlBij);
        // The same name on another work is no clash; name and target work count together.
        QCOMPARE(regels[2].bezwaar, std::nullopt);

        QVERIFY(kiesOverslaan(regels, regels[0].id, *o.store));
        // Choosing for one row works out the objections of the others again. Once the first row no
        // longer claims the name on wals, the second is free to go.
        QCOMPARE(regels[1].bezwaar, std::nullopt);
    }

    void volgorde_data() {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QStringList>("gesorteerd");
        // Digits compare as numbers: by character "Wals 10" would come before "Wals 9", but 9 is
        // less than 10.
        QTest::newRow("getallen naar hun waarde")
            << QStringList{u"Wals 10.pdf"_s, u"Wals 9.pdf"_s, u"Wals 1.pdf"_s}
            << QStringList{u"Wals 1.pdf"_s, u"Wals 9.pdf"_s, u"Wals 10.pdf"_s};
        // By character code the capitals B and C would both come before the small a.
        QTest::newRow("zonder hoofdletters") << QStringList{u"Boek.pdf"_s, u"album.pdf"_s, u"Cello.pdf"_s}
                                             << QStringList{u"album.pdf"_s, u"Boek.pdf"_s, u"Cello.pdf"_s};
        // É sorts as e, so Élégie comes before Etude because l comes before t; by character code
        // it would end up last.
        QTest::newRow("accenten") << QStringList{u"Etude.pdf"_s, u"Élégie.pdf"_s, u"Duo.pdf"_s}
                                  << QStringList{u"Duo.pdf"_s, u"Élégie.pdf"_s, u"Etude.pdf"_s};
    }
    void volgorde() {
        QFETCH(QStringList, namen);
        QList<Regel> regels;
        for (const QString& naam : namen)
            regels.append(regel(naam));
        sorteer(regels);
        QTEST(namenVan(regels), "gesorteerd");
    }

    // Equal names keep their order: the rows read first stay first.
    void volgordeIsStabiel() {
        QList<Regel> regels{regel(u"Wals.pdf"_s), regel(u"Adagio.pdf"_s), regel(u"wals.pdf"_s),
                            regel(u"Wals.pdf"_s)};
        // The ids become the starting positions, since rows with equal names couldn't be told
        // apart after sorting.
        for (int i = 0; i < regels.size(); ++i)
            regels[i].id = QString::number(i);
        sorteer(regels);
        QStringList ids;
        for (const Regel& r : std::as_const(regels))
            ids.append(r.id);
        // Adagio, at position 1, moves to the front. Wals, wals and Wals count as equal and keep
        // their order 0, 2, 3.
        QCOMPARE(ids, (QStringList{u"1"_s, u"0"_s, u"2"_s, u"3"_s}));
    }

    void werksleutelVouwt() {
        Regel a = regel(u"a.pdf"_s, Doel::nieuw());
        a.titel = u"Élégie"_s;
        a.componist = u"Fauré"_s;
        Regel b = a;
        b.titel = u"elegie"_s;
        b.componist = u"FAURE"_s;
        QCOMPARE(werksleutel(a), werksleutel(b));
        // The key is the title and the composer, both without capitals and accents, joined by a
        // bar. Rows that differ only in such spelling therefore share one key.
        QCOMPARE(werksleutel(a), u"elegie|faure"_s);
        b.componist.reset();
        // Without a composer the bar stays, so this key differs from the one with faure.
        QCOMPARE(werksleutel(b), u"elegie|"_s);
        // Folding is for the key alone; the new work keeps title and composer as the row spells
        // them.
        QCOMPARE(nieuwWerk(a).titel, a.titel);
        QCOMPARE(nieuwWerk(a).componist, a.componist);
    }

    void uitkomst_data() {
        QTest::addColumn<Opgeladen>("opgeladen");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("niets") << Opgeladen{} << u"Niets opgeladen"_s;
        // Kinds with a count of 0 are left out, so a map with only zeros reads the same as an
        // empty one.
        QTest::newRow("enkel nullen")
            << Opgeladen{{Soort::solo, 0}, {Soort::anders, 0}} << u"Niets opgeladen"_s;
        QTest::newRow("één partituur") << Opgeladen{{Soort::solo, 1}} << u"1 partituur opgeladen"_s;
        // Solo, begeleiding and verzameling are added up as partituren: 1 + 1 + 1 = 3.
        QTest::newRow("drie partituren")
            << Opgeladen{{Soort::solo, 1}, {Soort::begeleiding, 1}, {Soort::verzameling, 1}}
            << u"3 partituren opgeladen"_s;
        QTest::newRow("twee bijlagen") << Opgeladen{{Soort::anders, 2}} << u"2 bijlagen opgeladen"_s;
        QTest::newRow("partituur en opnames") << Opgeladen{{Soort::begeleiding, 1}, {Soort::opname, 2}}
                                              << u"1 partituur en 2 opnames opgeladen"_s;
        // The scores add up to 3 + 1 = 4. Each group picks singular or plural by its own count, a
        // comma separates the groups, and "en" stands before the last.
        QTest::newRow("alle drie") << Opgeladen{{Soort::solo, 3},
                                                {Soort::verzameling, 1},
                                                {Soort::opname, 1},
                                                {Soort::anders, 2}}
                                   << u"4 partituren, 1 opname en 2 bijlagen opgeladen"_s;
        QTest::newRow("opname en bijlage")
            << Opgeladen{{Soort::opname, 1}, {Soort::anders, 1}} << u"1 opname en 1 bijlage opgeladen"_s;
    }
    void uitkomst() {
        QFETCH(Opgeladen, opgeladen);
        QTEST(uitkomsttekst(opgeladen), "tekst");
    }
};

QTEST_GUILESS_MAIN(PartiturenlezenTest)
#include "PartiturenlezenTest.moc"
