/*
 * Checks how a work is stored and read back, how its grades are cleaned up and put into words, and
 * how its files and names are judged. Works come from volledig() and metGraden(), or are read from
 * small CBOR maps through the Opslag helpers. A slot ending in _data fills the rows, and Qt Test
 * runs the slot of the same name once per row. Reading is lenient about grades and file kinds,
 * strict about the other shapes tried here, and does not repair a reversed range; normaliseer does
 * the repairs afterwards. Each slot makes its own works, so the order of the tests does not
 * matter.
 */
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Basis/Leesfout.h"
#include "Opslag.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using G = Werk::Graad;
using Bereik = std::optional<Werk::Graadbereik>;
using Graden = QMap<QString, G>;
using OptieGraad = std::optional<G>;
using Soort = Werk::Bestand::Soort;

// Fills every stored field, so a field forgotten in writing or reading breaks the round trip.
// Several tests count on its exact values: derde with number 12 gives "3.12", Andante has no grade
// on purpose, and only Allegro has an upper grade.
Werk volledig() {
    Werk w;
    w.id = u"W1"_s;
    w.titel = u"Sonatine"_s;
    w.componist = u"Clementi"_s;
    w.arrangeur = u"Bos"_s;
    w.categorie = u"Werken"_s;
    w.graad = G::derde;
    w.vanGraad = G::tweede;
    w.totGraad = G::vierde;
    w.deelgraden = {{u"Allegro"_s, G::tweede}, {u"Rondo"_s, G::derde}};
    w.deeltotgraden = {{u"Allegro"_s, G::conservatorium}};
    w.nummer = 12;
    w.tags = {u"Klassiek"_s, u"Examen"_s};
    w.opsomming = {u"Allegro"_s, u"Andante"_s, u"Rondo"_s};
    w.instrumenten = {u"Piano"_s};
    w.favoriet = true;
    // The first file has both optional numbers and the second has neither, so the round trip
    // covers both forms.
    w.bestanden = {
        {u"B1"_s, u"sonatine.pdf"_s, Werk::Bestand::Soort::solo, u"p/B1.pdf"_s, 4, 20480},
        {u"B2"_s, u"opname.m4a"_s, Werk::Bestand::Soort::opname, u"p/B2.m4a"_s, std::nullopt, std::nullopt}};
    w.overgenomenVan = Werk::Herkomst{u"U2"_s, u"W9"_s, u"Bart"_s};
    w.prive = true;
    return w;
}

// Sets nothing but the grades and an id, so what a test sees can only come from these three. The
// range is taken as given, even when reversed or half filled.
Werk metGraden(std::optional<G> graad, std::optional<G> van, std::optional<G> tot) {
    Werk w;
    w.id = u"W"_s;
    w.graad = graad;
    w.vanGraad = van;
    w.totGraad = tot;
    return w;
}

// Builds the stored form of a file by hand, because a Werk::Bestand could not express an unknown
// kind or a missing opslagPad.
QCborMap bestand(const QString& soort, bool metPad = true) {
    QCborMap map{{u"id"_s, u"B"_s}, {u"naam"_s, u"x.pdf"_s}, {u"soort"_s, soort}};
    if (metPad)
        map.insert(u"opslagPad"_s, u"p"_s);
    return map;
}

} // namespace

// A work of the library: its stored form, its grade cells and the texts and rules built on it.
class WerkTest : public QObject {
    Q_OBJECT

private slots:
    void heenEnTerug() {
        QCOMPARE(Opslag::heenEnTerug(volledig()), volledig());
        // Every field of a full work, in the stored order.
        QCOMPARE(
            volledig().naarDocument().keys(),
            (QList<QCborValue>{u"id"_s, u"titel"_s, u"componist"_s, u"arrangeur"_s, u"categorie"_s,
                               u"graad"_s, u"vanGraad"_s, u"totGraad"_s, u"deelgraden"_s, u"deeltotgraden"_s,
                               u"nummer"_s, u"tags"_s, u"opsomming"_s, u"instrumenten"_s, u"favoriet"_s,
                               u"bestanden"_s, u"overgenomenVan"_s, u"prive"_s}));
        // Empty lists, empty maps and false flags are written all the same, and so is the empty
        // title. Composer, arranger, category, grades, number and origin have no key when they are
        // not set.
        Werk kaal;
        kaal.id = u"W2"_s;
        QCOMPARE(kaal.naarDocument().keys(),
                 (QList<QCborValue>{u"id"_s, u"titel"_s, u"deelgraden"_s, u"deeltotgraden"_s, u"tags"_s,
                                    u"opsomming"_s, u"instrumenten"_s, u"favoriet"_s, u"bestanden"_s,
                                    u"prive"_s}));
        // Only the id: every default.
        QCOMPARE(Opslag::gelezen<Werk>(QCborMap{{u"id"_s, u"W2"_s}}), kaal);
    }

    void graadcellen_data() {
        QTest::addColumn<QCborValue>("cel");
        QTest::addColumn<std::optional<G>>("graad");
        QTest::newRow("derde") << QCborValue(u"derde"_s) << std::optional<G>(G::derde);
        QTest::newRow("conservatorium")
            << QCborValue(u"conservatorium"_s) << std::optional<G>(G::conservatorium);
        // From here on no cell is a grade. The text has to match exactly, so a capital or a
        // trailing space is enough to lose it, and a wrong type gives no grade rather than a
        // Leesfout.
        QTest::newRow("Derde") << QCborValue(u"Derde"_s) << std::optional<G>();
        QTest::newRow("spatie achteraan") << QCborValue(u"derde "_s) << std::optional<G>();
        QTest::newRow("3e graad") << QCborValue(u"3e graad"_s) << std::optional<G>();
        QTest::newRow("getal") << QCborValue(3) << std::optional<G>();
        QTest::newRow("lijst") << QCborValue(QCborArray{u"derde"_s}) << std::optional<G>();
        QTest::newRow("null") << QCborValue(QCborValue::Null) << std::optional<G>();
    }

    void graadcellen() {
        QFETCH(QCborValue, cel);
        // The same cell is tried as the grade of the work and as that of part A. Part B is always
        // valid and shows that a bad cell does not drag its neighbours along.
        const Werk w = Opslag::gelezen<Werk>(
            QCborMap{{u"id"_s, u"W"_s},
                     {u"graad"_s, cel},
                     {u"deelgraden"_s, QCborMap{{u"A"_s, cel}, {u"B"_s, u"tweede"_s}}}});
        QTEST(w.graad, "graad");
        QFETCH(std::optional<G>, graad);
        // An unreadable part grade leaves no entry at all, so A is expected only when the cell
        // could be read.
        QMap<QString, G> verwacht{{u"B"_s, G::tweede}};
        if (graad)
            verwacht.insert(u"A"_s, *graad);
        QCOMPARE(w.deelgraden, verwacht);
    }

    void omgekeerdBereikWordtOngewijzigdGelezen() {
        // Reading keeps what was stored, even when it makes no sense as a range. graadbereik()
        // treats such a pair as no range, and only normaliseer() clears it.
        const Werk w = Opslag::gelezen<Werk>(
            QCborMap{{u"id"_s, u"W"_s}, {u"vanGraad"_s, u"vierde"_s}, {u"totGraad"_s, u"tweede"_s}});
        QCOMPARE(w.vanGraad, G::vierde);
        QCOMPARE(w.totGraad, G::tweede);
    }

    void onleesbaar_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QCborValue>("waarde");
        // A default QCborValue is undefined, not null, so this row offers no usable id.
        QTest::newRow("zonder id") << u"id"_s << QCborValue();
        QTest::newRow("nummer als tekst") << u"nummer"_s << QCborValue(u"12"_s);
        QTest::newRow("tags als tekst") << u"tags"_s << QCborValue(u"Pop"_s);
        // The list is empty and still refused: the type counts, not whether there is something in
        // it.
        QTest::newRow("deelgraden als lijst") << u"deelgraden"_s << QCborValue(QCborArray());
        QTest::newRow("favoriet als tekst") << u"favoriet"_s << QCborValue(u"ja"_s);
        // The first file is complete and the second lacks its path, so one bad file makes the
        // whole work unreadable.
        QTest::newRow("bestand zonder opslagPad")
            << u"bestanden"_s << QCborValue(QCborArray{bestand(u"solo"_s), bestand(u"solo"_s, false)});
        QTest::newRow("herkomst zonder naam")
            << u"overgenomenVan"_s << QCborValue(QCborMap{{u"eigenaarId"_s, u"U"_s}, {u"werkId"_s, u"W"_s}});
    }

    void onleesbaar() {
        QFETCH(QString, sleutel);
        QFETCH(QCborValue, waarde);
        // Starts from a full, valid document and replaces one key, so the error can only come from
        // that key.
        QVERIFY_THROWS_EXCEPTION(
            Leesfout, Opslag::gelezen<Werk>(Opslag::met(volledig().naarDocument(), sleutel, waarde)));
    }

    void onbekendeBestandssoort() {
        // Unlike a missing path, an unknown kind is no reason to refuse the work: it becomes
        // anders and is shown as "Bijlage".
        const Werk w = Opslag::gelezen<Werk>(
            QCborMap{{u"id"_s, u"W"_s}, {u"bestanden"_s, QCborArray{bestand(u"partituur"_s)}}});
        QCOMPARE(w.bestanden.first().soort, Werk::Bestand::Soort::anders);
        QCOMPARE(Werk::Bestand::naamVan(w.bestanden.first().soort), u"Bijlage"_s);
    }

    void graadbereik_data() {
        QTest::addColumn<Werk>("werk");
        QTest::addColumn<Bereik>("bereik");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<qint64>("orde");
        // Equal ends are no range, so graad decides and stands for both ends: tweede to tweede,
        // not derde. The order number puts the lower grade in the tens and the upper in the units,
        // hence 22.
        QTest::newRow("gelijke uitersten vallen terug op graad")
            << metGraden(G::tweede, G::derde, G::derde) << Bereik({G::tweede, G::tweede}) << u"2e graad"_s
            << qint64(22);
        // A reversed range counts as none, and here there is no graad to fall back on. The text is
        // then empty and the order the largest number, which sorts such a work last.
        QTest::newRow("omgekeerd") << metGraden(std::nullopt, G::vierde, G::tweede) << Bereik() << QString()
                                   << std::numeric_limits<qint64>::max();
        // Conservatorium counts as 5 in the order, so derde up to it gives 35. It has no ordinal,
        // so both names are written out instead of the short form "2e–4e graad".
        QTest::newRow("tot conservatorium")
            << metGraden(std::nullopt, G::derde, G::conservatorium) << Bereik({G::derde, G::conservatorium})
            << u"3e graad – Conservatorium"_s << qint64(35);
        // A valid range goes before graad: derde plays no part in the text or in the order 24.
        QTest::newRow("2e tot 4e") << metGraden(G::derde, G::tweede, G::vierde)
                                   << Bereik({G::tweede, G::vierde}) << u"2e–4e graad"_s << qint64(24);
    }

    void graadbereik() {
        QFETCH(Werk, werk);
        QTEST(werk.graadbereik(), "bereik");
        QTEST(werk.graadtekst(), "tekst");
        QTEST(werk.graadOrde(), "orde");
    }

    void nummers() {
        // The prefix comes from graad and not from the range: derde with number 7 is "3.7". Once
        // graad is gone the range from tweede to vierde remains, yet the number stands alone.
        Werk w = metGraden(G::derde, G::tweede, G::vierde);
        QCOMPARE(w.nummertekst(), QString());
        w.nummer = 7;
        QCOMPARE(w.nummertekst(), u"3.7"_s);
        w.graad.reset();
        QCOMPARE(w.nummertekst(), u"7"_s);
        // The two methods differ here: nummerMetGraad() writes the C for Conservatorium,
        // nummertekst() leaves it out.
        w = metGraden(G::conservatorium, std::nullopt, std::nullopt);
        w.nummer = 4;
        QCOMPARE(w.nummerMetGraad(), u"C.4"_s);
        QCOMPARE(w.nummertekst(), u"4"_s);
    }

    void delen() {
        const Werk w = volledig();
        // The upper grade of a part turns its text into a range. A part without a grade gives no
        // text, and delenMetGraad() then lists its bare name.
        QCOMPARE(w.deelgraadtekst(u"Allegro"_s), u"2e graad – Conservatorium"_s);
        QCOMPARE(w.deelgraadtekst(u"Andante"_s), std::nullopt);
        QCOMPARE(w.delenMetGraad(), (QStringList{u"Allegro (2e graad – Conservatorium)"_s, u"Andante"_s,
                                                 u"Rondo (3e graad)"_s}));
        // The grades come out ascending whatever order they are asked in. Allegro runs from tweede
        // to Conservatorium and so appears under both, Rondo only under derde.
        QCOMPARE(w.delenPerGraad({G::derde, G::tweede}), u"2e graad: Allegro · 3e graad: Allegro, Rondo"_s);
        QCOMPARE(w.delenPerGraad({}), std::nullopt);
        // With the three grades of the work cleared, only its parts still have any. Allegro spans
        // tweede to Conservatorium and so includes vierde.
        Werk zonderGraad = w;
        zonderGraad.graad.reset();
        zonderGraad.vanGraad.reset();
        zonderGraad.totGraad.reset();
        QVERIFY(zonderGraad.pastBijGraad(G::vierde));
    }

    void normaliseer() {
        Werk w = volledig();
        // Each change breaks another rule. Coda is not among the parts, the upper grade of Rondo
        // equals its lower one, Andante has an upper grade without a lower one, and vanGraad
        // becomes equal to totGraad. All of these go; graad itself stays.
        w.deelgraden.insert(u"Coda"_s, G::tweede);
        w.deeltotgraden.insert(u"Rondo"_s, G::derde);
        w.deeltotgraden.insert(u"Andante"_s, G::vierde);
        w.vanGraad = G::vierde;
        w.normaliseer();
        QCOMPARE(w.deelgraden, (QMap<QString, G>{{u"Allegro"_s, G::tweede}, {u"Rondo"_s, G::derde}}));
        QCOMPARE(w.deeltotgraden, (QMap<QString, G>{{u"Allegro"_s, G::conservatorium}}));
        QCOMPARE(w.vanGraad, std::nullopt);
        QCOMPARE(w.totGraad, std::nullopt);
        QCOMPARE(w.graad, G::derde);

        // The setter puts a reversed pair in order, whereas normaliseer() drops it. Values from a
        // user's choice therefore survive, but a pair assigned straight to the fields does not.
        w.zetGraadbereik(G::vierde, G::tweede);
        QCOMPARE(w.vanGraad, G::tweede);
        QCOMPARE(w.totGraad, G::vierde);
    }

    void normaliseerDelen_data() {
        QTest::addColumn<QStringList>("opsomming");
        QTest::addColumn<Graden>("deelgraden");
        QTest::addColumn<Graden>("deeltotgraden");
        QTest::addColumn<Graden>("deelgradenNa");
        QTest::addColumn<Graden>("deeltotgradenNa");
        const QStringList delen{u"Allegro"_s, u"Adagio"_s};
        // Part names are compared with case, so "allegro" is as unknown as "Menuet" and may not
        // overwrite the grade of "Allegro".
        QTest::newRow("onbekend deel en andere hoofdletters")
            << delen << Graden{{u"Allegro"_s, G::derde}, {u"Menuet"_s, G::tweede}, {u"allegro"_s, G::vierde}}
            << Graden() << Graden{{u"Allegro"_s, G::derde}} << Graden();
        // An upper grade stays only when it lies above the lower one. Against derde, vierde is
        // kept, while derde and tweede in the next two rows are dropped; the lower grade survives
        // in all three.
        QTest::newRow("bovengrens boven het deel")
            << delen << Graden{{u"Adagio"_s, G::derde}} << Graden{{u"Adagio"_s, G::vierde}}
            << Graden{{u"Adagio"_s, G::derde}} << Graden{{u"Adagio"_s, G::vierde}};
        QTest::newRow("bovengrens gelijk")
            << delen << Graden{{u"Adagio"_s, G::derde}} << Graden{{u"Adagio"_s, G::derde}}
            << Graden{{u"Adagio"_s, G::derde}} << Graden();
        QTest::newRow("bovengrens lager")
            << delen << Graden{{u"Adagio"_s, G::derde}} << Graden{{u"Adagio"_s, G::tweede}}
            << Graden{{u"Adagio"_s, G::derde}} << Graden();
        // The part exists, but an upper grade with nothing below it means nothing and is removed.
        QTest::newRow("bovengrens zonder deelgraad")
            << QStringList{u"Rondo"_s} << Graden() << Graden{{u"Rondo"_s, G::vierde}} << Graden() << Graden();
        QTest::newRow("geschrapt deel verliest beide")
            << QStringList{u"Allegro"_s} << Graden{{u"Adagio"_s, G::tweede}}
            << Graden{{u"Adagio"_s, G::vierde}} << Graden() << Graden();
        QTest::newRow("geen delen") << QStringList() << Graden{{u"Adagio"_s, G::tweede}}
                                    << Graden{{u"Adagio"_s, G::vierde}} << Graden() << Graden();
        // "Étude" typed as "E" with a combining accent is the same part, kept as the parts spell it.
        const QString samengesteld = u"\u00C9tude"_s;
        // An E followed by U+0301 looks the same as U+00C9 but is a different string, so a plain
        // map lookup by part name would miss it.
        const QString ontleed = u"E\u0301tude"_s;
        QTest::newRow("ontlede naam")
            << QStringList{samengesteld} << Graden{{ontleed, G::tweede}} << Graden{{ontleed, G::derde}}
            << Graden{{samengesteld, G::tweede}} << Graden{{samengesteld, G::derde}};
        // The other way round: the key takes over the spelling of the parts, even when that is the
        // decomposed one. No form is preferred for itself.
        QTest::newRow("ontlede naam in de delen")
            << QStringList{ontleed} << Graden{{samengesteld, G::tweede}} << Graden{{samengesteld, G::derde}}
            << Graden{{ontleed, G::tweede}} << Graden{{ontleed, G::derde}};
        // Two keys lead to one part here. The one spelled exactly as the part wins, so tweede
        // stays and vierde goes. The upper grade has only the decomposed key, is moved to the
        // part's spelling and is kept, as derde lies above tweede.
        QTest::newRow("beide vormen: de gelijke schrijfwijze wint")
            << QStringList{samengesteld} << Graden{{ontleed, G::vierde}, {samengesteld, G::tweede}}
            << Graden{{ontleed, G::derde}} << Graden{{samengesteld, G::tweede}}
            << Graden{{samengesteld, G::derde}};
    }
    void normaliseerDelen() {
        QFETCH(QStringList, opsomming);
        QFETCH(Graden, deelgraden);
        QFETCH(Graden, deeltotgraden);
        // The grade of the work is fixed and has no range, so any difference afterwards comes from
        // the parts. The list of parts is the yardstick and must itself come out untouched.
        Werk w = metGraden(G::derde, std::nullopt, std::nullopt);
        w.opsomming = opsomming;
        w.deelgraden = deelgraden;
        w.deeltotgraden = deeltotgraden;
        w.normaliseer();
        QTEST(w.deelgraden, "deelgradenNa");
        QTEST(w.deeltotgraden, "deeltotgradenNa");
        QCOMPARE(w.opsomming, opsomming);
        QCOMPARE(w.graad, G::derde);
        // A second pass may change nothing, so the method can be called again on a work that is
        // already in order.
        const Werk eens = w;
        w.normaliseer();
        QCOMPARE(w, eens);
    }

    void normaliseerBereik_data() {
        QTest::addColumn<OptieGraad>("graad");
        QTest::addColumn<OptieGraad>("van");
        QTest::addColumn<OptieGraad>("tot");
        // True when both ends must survive; otherwise both are expected to be empty, never just
        // one.
        QTest::addColumn<bool>("blijft");
        QTest::newRow("oplopend") << OptieGraad() << OptieGraad(G::derde) << OptieGraad(G::conservatorium)
                                  << true;
        // Turning the pair round would give derde to vierde, a range nobody entered. It is
        // dropped, and graad remains as the only grade.
        QTest::newRow("omgekeerd wordt geen bereik, niet omgedraaid")
            << OptieGraad(G::tweede) << OptieGraad(G::vierde) << OptieGraad(G::derde) << false;
        QTest::newRow("gelijk") << OptieGraad() << OptieGraad(G::tweede) << OptieGraad(G::tweede) << false;
        // Half a range is dropped too, and its one end is not moved to graad.
        QTest::newRow("enkel van") << OptieGraad(G::vierde) << OptieGraad(G::tweede) << OptieGraad() << false;
        QTest::newRow("enkel tot") << OptieGraad() << OptieGraad() << OptieGraad(G::vierde) << false;
        QTest::newRow("geen") << OptieGraad() << OptieGraad() << OptieGraad() << false;
    }
    void normaliseerBereik() {
        QFETCH(OptieGraad, graad);
        QFETCH(OptieGraad, van);
        QFETCH(OptieGraad, tot);
        QFETCH(bool, blijft);
        Werk w = metGraden(graad, van, tot);
        const Werk voor = w;
        w.normaliseer();
        QCOMPARE(w.graad, graad);
        QCOMPARE(w.vanGraad, blijft ? van : OptieGraad());
        QCOMPARE(w.totGraad, blijft ? tot : OptieGraad());
        // When the range stays or there was none, the whole work must be unchanged. In the other
        // rows van or tot has been cleared, so a full comparison would fail.
        if (blijft || (!van && !tot))
            QCOMPARE(w, voor);
    }

    void oplopend() {
        // The order is that of the grades, with Conservatorium above vierde, and an empty list is
        // accepted.
        QCOMPARE(Werk::oplopend({G::conservatorium, G::tweede, G::vierde}),
                 (QList<G>{G::tweede, G::vierde, G::conservatorium}));
        QCOMPARE(Werk::oplopend({}), QList<G>());
    }

    void enkelAudio_data() {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<bool>("audio");
        // An empty list counts as audio only, since no file contradicts it. A caller that needs an
        // actual recording must check for files itself.
        QTest::newRow("geen bestanden") << QStringList() << true;
        QTest::newRow("m4a en MP3") << QStringList{u"a.m4a"_s, u"b.MP3"_s} << true;
        QTest::newRow("m4a en pdf") << QStringList{u"a.m4a"_s, u"b.pdf"_s} << false;
        // Without an extension a name is not taken for sound. The extension is compared without
        // case, as "b.MP3" shows, and only against known ones: mp4 is among them, flac is not.
        QTest::newRow("zonder extensie") << QStringList{u"opname"_s} << false;
        QTest::newRow("mp4") << QStringList{u"a.mp4"_s} << true;
        QTest::newRow("flac is geen geluid") << QStringList{u"a.flac"_s} << false;
    }
    void enkelAudio() {
        QFETCH(QStringList, namen);
        QList<Werk::Bestand> bestanden;
        // The kind is not asked: a solo part named .wav is a sound, a recording named .pdf is not.
        for (const QString& naam : namen)
            bestanden.append(
                {u"B"_s, naam, naam.endsWith(u".pdf"_s) ? Soort::opname : Soort::solo, u"p"_s, {}, {}});
        QTEST(Werk::enkelAudio(bestanden), "audio");
    }

    void zonderOpnames() {
        Werk w = volledig();
        // Every file is named .pdf, so only the kind can decide. This is the reverse of
        // enkelAudio(), which looks at the name and ignores the kind.
        const auto bestand = [](const QString& id, Soort soort) {
            return Werk::Bestand{id, id + u".pdf"_s, soort, u"p/"_s + id, {}, {}};
        };
        w.bestanden = {bestand(u"1"_s, Soort::solo), bestand(u"2"_s, Soort::opname),
                       bestand(u"3"_s, Soort::begeleiding), bestand(u"4"_s, Soort::opname),
                       bestand(u"5"_s, Soort::anders)};
        // The result is a copy: files 1, 3 and 5 remain in their order, and the work itself keeps
        // its five.
        const Werk zonder = w.zonderOpnames();
        QCOMPARE(zonder.bestanden, (QList{w.bestanden[0], w.bestanden[2], w.bestanden[4]}));
        QCOMPARE(w.bestanden.size(), 5);
        Werk verwacht = w;
        verwacht.bestanden = zonder.bestanden;
        QCOMPARE(zonder, verwacht); // the id and every other field as they were

        // The ends of the rule: with nothing but recordings the list becomes empty, and without
        // any the copy equals the work.
        w.bestanden = {bestand(u"1"_s, Soort::opname)};
        QVERIFY(w.zonderOpnames().bestanden.isEmpty());
        w.bestanden = {bestand(u"1"_s, Soort::solo), bestand(u"2"_s, Soort::anders)};
        QCOMPARE(w.zonderOpnames(), w);
    }

    void graadUitTekst_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<Bereik>("bereik");
        QTest::newRow("leeg") << QString() << Bereik();
        QTest::newRow("witruimte") << u"  "_s << Bereik();
        // There is no first grade, so a 1 gives no range, just like empty text.
        QTest::newRow("1") << u"1e graad"_s << Bereik();
        // Spaces around the text, the capital and the closing dot do not get in the way. A single
        // grade becomes a range with two equal ends.
        QTest::newRow("cons") << u" Cons."_s << Bereik({G::conservatorium, G::conservatorium});
        // The leading 2 is enough; the 0 after it is not taken as a reason to refuse the text.
        QTest::newRow("20") << u"20"_s << Bereik({G::tweede, G::tweede});
        // The ends are put in ascending order, so 4-2 reads as tweede to vierde. An en dash with
        // spaces and the word "tot" also separate them.
        QTest::newRow("4-2") << u"4-2"_s << Bereik({G::tweede, G::vierde});
        QTest::newRow("met streep") << u"2e graad – 4e graad"_s << Bereik({G::tweede, G::vierde});
        QTest::newRow("3 tot C") << u"3 tot C"_s << Bereik({G::derde, G::conservatorium});
        // In capitals the word does not separate, so the 3 is lost and only tweede remains.
        QTest::newRow("TOT in hoofdletters") << u"2 TOT 3"_s << Bereik({G::tweede, G::tweede});
        // Only two pieces make a range. With three the first grade is used for both ends.
        QTest::newRow("drie stukken") << u"2-3-4"_s << Bereik({G::tweede, G::tweede});
    }

    void graadUitTekst() {
        QFETCH(QString, tekst);
        QTEST(Werk::bereikUitTekst(tekst), "bereik");
    }

    void extensies_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("extensie");
        QTest::addColumn<QString>("mime");
        QTest::newRow("hoofdletters") << u"Mars.PDF"_s << u"pdf"_s << u"application/pdf"_s;
        QTest::newRow("de laatste") << u"oud.mp3.M4A"_s << u"m4a"_s << u"audio/mp4"_s;
        // Without a usable extension a file is taken to be a PDF, for the extension as well as for
        // the MIME type.
        QTest::newRow("zonder") << u"Mars"_s << u"pdf"_s << u"application/pdf"_s;
        QTest::newRow("punt op het eind") << u"x."_s << u"pdf"_s << u"application/pdf"_s;
        // A name that is nothing but a dot and an extension still has that extension, as the wav
        // row shows.
        QTest::newRow("enkel een extensie") << u".pdf"_s << u"pdf"_s << u"application/pdf"_s;
        QTest::newRow("enkel een geluidsextensie") << u".wav"_s << u"wav"_s << u"audio/wav"_s;
        // The last dot sits in the folder name. What follows it is "v2/Etude", and the slash keeps
        // that from being an extension.
        QTest::newRow("punt in een map") << u"map.v2/Etude"_s << u"pdf"_s << u"application/pdf"_s;
        // The two answers part ways here: ogg is kept as the extension, but its MIME type is not
        // known and falls back to PDF.
        QTest::newRow("onbekend") << u"a.ogg"_s << u"ogg"_s << u"application/pdf"_s;
        QTest::newRow("acht tekens") << u"a.abcdef12"_s << u"abcdef12"_s << u"application/pdf"_s;
        // Ten characters is the longest extension accepted; with eleven in the next row the whole
        // extension is replaced by pdf.
        QTest::newRow("tien tekens") << u"a.abcdefghij"_s << u"abcdefghij"_s << u"application/pdf"_s;
        QTest::newRow("elf tekens") << u"a.abcdefghijk"_s << u"pdf"_s << u"application/pdf"_s;
        // Only plain letters and digits may appear. A hyphen, an accented letter, a space or a
        // backslash makes the whole extension fall back to pdf, rather than being stripped out of
        // it.
        QTest::newRow("een teken buiten a-z") << u"a.p-f"_s << u"pdf"_s << u"application/pdf"_s;
        QTest::newRow("een letter met accent") << u"Mars.pdé"_s << u"pdf"_s << u"application/pdf"_s;
        QTest::newRow("een spatie") << u"Mars.p df"_s << u"pdf"_s << u"application/pdf"_s;
        QTest::newRow("een schuine streep terug") << u"Mars.x\\..\\y"_s << u"pdf"_s << u"application/pdf"_s;
    }
    void extensies() {
        QFETCH(QString, naam);
        QTEST(partituurextensie(naam), "extensie");
        QTEST(mimeSoortVoorBestandsnaam(naam), "mime");
    }

    void bestanden() {
        QCOMPARE(mimeSoortVoorBestandsnaam(u"a.PDF"_s), u"application/pdf"_s);
        QCOMPARE(mimeSoortVoorBestandsnaam(u"zonder"_s), u"application/pdf"_s);
        QCOMPARE(mimeSoortVoorBestandsnaam(u"a.ogg"_s), u"application/pdf"_s);
        QCOMPARE(mimeSoortVoorBestandsnaam(u"a.M4A"_s), u"audio/mp4"_s);
        QCOMPARE(mimeSoortVoorBestandsnaam(u"a.aiff"_s), u"audio/aiff"_s);
        // With no files the text is that for a score, so a label is always available.
        QCOMPARE(Werk::bekijktekst({}), u"Partituur bekijken"_s);
        const Werk w = volledig();
        // The entry joins the file name and an action that follows from the kind: a recording is
        // listened to.
        QCOMPARE(w.bestanden[1].menutekst(), u"opname.m4a — Opname beluisteren"_s);
        // opnames() leaves just the recording, and the label for sharing names it as such.
        QCOMPARE(Werk::deeltekst(w.opnames()), u"Opname delen…"_s);
        // The work has a solo part and a recording and no accompaniment.
        QVERIFY(!w.heeftEnkelBegeleidingen());
    }

    void zoeken() {
        const Werk w = volledig();
        // The search ignores case and covers the composer and the parts. It also matches the
        // number as displayed, "3.12", which is put together from derde and 12 and stored nowhere
        // in that form.
        QVERIFY(w.pastBijZoekterm(u"clementi"_s));
        QVERIFY(w.pastBijZoekterm(u"3.12"_s));
        QVERIFY(w.pastBijZoekterm(u"rondo"_s));
        QVERIFY(!w.pastBijZoekterm(u"Piano"_s)); // instruments are not searched
    }
};

QTEST_GUILESS_MAIN(WerkTest)
#include "WerkTest.moc"
