// What the material picker lists and chooses: the folder and the search, the choice that falls back to
// the first piece listed, the rows without a separator around it, the arrow keys and the sheet's size.
#include "../../Kern/Opstelling.h"
#include "../../Metatypen.h"

#include "Tarsendo/Materiaal/MateriaalkiezerModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Map = std::optional<QString>;

// Every piece gets the same day, so the date cannot explain the order in which the tests expect
// them.
Materiaalstuk kiesstuk(const QString& id, const QString& naam, const QString& soort, Map map = std::nullopt) {
    return Materiaalstuk{id, naam, soort, std::move(map), dagInBrussel(2025, 10, 13), std::nullopt};
}

// Newest first as the store keeps them: S1, S2, S3, S4.
struct Kiesvaste {
    // The models in these tests refer to *a, so each test declares its Kiesvaste first and the
    // model after it; the model is then destroyed before the fixture.
    Opstelling o;
    Administratie* a = nullptr;

    Kiesvaste() {
        a = &o.maak();
        // The folders go in unsorted, and M3 gets no piece below: it is the empty folder for the
        // tests of an empty list.
        a->zetMateriaalmappen(
            {{u"M2"_s, u"Toonladders"_s}, {u"M1"_s, u"Etudes 10"_s}, {u"M3"_s, u"Etudes 9"_s}});
        // S1 and S4 share M2, S2 is alone in M1 and S3 has no folder. The expected results in
        // every test below count on this division and on this order.
        a->zetMateriaal({kiesstuk(u"S1"_s, u"Ladder in G"_s, u"tekening"_s, u"M2"_s),
                         kiesstuk(u"S2"_s, u"Étude"_s, u"application/pdf"_s, u"M1"_s),
                         kiesstuk(u"S3"_s, u"Voorgespeeld"_s, u"audio/mp4"_s),
                         kiesstuk(u"S4"_s, u"Ladder in D"_s, u"image/png"_s, u"M2"_s)});
    }
};

// Keeps the order of the list, so a comparison checks the order of the pieces as well as which
// ones are there.
QStringList idsVan(const QList<Materiaalstuk>& stukken) {
    QStringList uit;
    for (const Materiaalstuk& s : stukken)
        uit.append(s.id);
    return uit;
}

} // namespace

class MateriaalkiezerModelTest : public QObject {
    Q_OBJECT

private slots:
    void mappen() {
        Kiesvaste v;
        MateriaalkiezerModel m(*v.a);
        // Two fixed entries come before the folders: no value stands for everything, an empty
        // string for the pieces without a folder. The folders follow by name with numbers compared
        // as numbers, so "Etudes 9" precedes "Etudes 10"; letter by letter it would be the other
        // way round.
        QList<MateriaalkiezerModel::Mapkeuze> verwacht{{std::nullopt, u"Alles"_s},
                                                       {u""_s, u"Zonder map"_s},
                                                       {u"M3"_s, u"Etudes 9"_s},
                                                       {u"M1"_s, u"Etudes 10"_s},
                                                       {u"M2"_s, u"Toonladders"_s}};
        QCOMPARE(m.mapkeuzes(), verwacht);
        // Without a folder there is no folder menu at all.
        v.a->zetMateriaalmappen({});
        // The model already existed when the folders went away, so its entries must follow the
        // administration and not a list taken at construction.
        QVERIFY(m.mapkeuzes().isEmpty());
    }

    void filter_data() {
        QTest::addColumn<Map>("map");
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QStringList>("verwacht");
        QTest::newRow("alles") << Map() << QString() << QStringList{u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s};
        QTest::newRow("map") << Map(u"M2"_s) << QString() << QStringList{u"S1"_s, u"S4"_s};
        // An empty string is a filter of its own and differs from no value: it leaves only S3,
        // where no value leaves all four.
        QTest::newRow("zonder map") << Map(u""_s) << QString() << QStringList{u"S3"_s};
        QTest::newRow("lege map") << Map(u"M3"_s) << QString() << QStringList{};
        // Case and accents are both ignored: "ETUDE" finds "Étude".
        QTest::newRow("zonder accent") << Map() << u"ETUDE"_s << QStringList{u"S2"_s};
        // Only the whitespace around the text is dropped; what remains, "ladder", finds both names
        // that begin with "Ladder".
        QTest::newRow("spaties en tabs rond") << Map() << u" \tladder \t"_s << QStringList{u"S1"_s, u"S4"_s};
        QTest::newRow("alleen spaties")
            << Map() << u"   "_s << QStringList{u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s};
        // Only the name is searched, not the kind.
        QTest::newRow("soort") << Map() << u"geluid"_s << QStringList{};
        // Both filters must hold: M2 leaves S1 and S4, and "in d" then leaves only "Ladder in D".
        // The space inside the text counts.
        QTest::newRow("map en zoek") << Map(u"M2"_s) << u"in d"_s << QStringList{u"S4"_s};
    }

    void filter() {
        QFETCH(Map, map);
        QFETCH(QString, zoek);
        QFETCH(QStringList, verwacht);
        Kiesvaste v;
        MateriaalkiezerModel m(*v.a);
        m.zetMap(map);
        m.zetZoek(zoek);
        QCOMPARE(idsVan(m.lijst()), verwacht);
    }

    // Two things are kept apart here: aangeduid() is what was highlighted last, keuze() is what
    // would be added now. The choice follows from the highlight and the current list, so a filter
    // can change it without touching the highlight.
    void keuze() {
        Kiesvaste v;
        MateriaalkiezerModel m(*v.a);
        // Nothing highlighted: the newest piece is the choice, so "Voeg toe" works at once.
        QVERIFY(!m.aangeduid());
        QCOMPARE(m.keuze()->id, u"S1"_s);
        m.duidAan(u"S2"_s);
        QCOMPARE(m.keuze()->id, u"S2"_s);
        // Filtered away: the first listed is the choice, and the highlight comes back with the filter.
        m.zetMap(u"M2"_s);
        // M2 lists S1 and S4; the highlighted S2 lies in M1, so the choice falls to the first one
        // listed.
        QCOMPARE(m.keuze()->id, u"S1"_s);
        QCOMPARE(m.aangeduid(), Map(u"S2"_s));
        m.zetMap(std::nullopt);
        QCOMPARE(m.keuze()->id, u"S2"_s);
        // Deleted elsewhere while the sheet is open.
        v.a->zetMateriaal({kiesstuk(u"S3"_s, u"Voorgespeeld"_s, u"audio/mp4"_s)});
        // The highlighted S2 no longer exists, so the choice becomes the only piece left, without
        // a new call to duidAan.
        QCOMPARE(m.keuze()->id, u"S3"_s);
        m.zetZoek(u"niets"_s);
        // With an empty list there is nothing to fall back to: keuze() is empty and must not be
        // dereferenced.
        QVERIFY(!m.keuze());
        QVERIFY(!m.kanToevoegen());
    }

    void eerste_data() {
        QTest::addColumn<Map>("aangeduid");
        QTest::addColumn<QList<bool>>("verwacht");
        // True means no separator above that row. The top row never has one, nor do the chosen row
        // and the row below it. With nothing highlighted the choice is S1 at place 0, which gives
        // places 0 and 1.
        QTest::newRow("niets aangeduid") << Map() << QList<bool>{true, true, false, false};
        // S3 stands at place 2, so places 2 and 3 lose their separator, along with the top row.
        QTest::newRow("midden") << Map(u"S3"_s) << QList<bool>{true, false, true, true};
        QTest::newRow("laatste") << Map(u"S4"_s) << QList<bool>{true, false, false, true};
        // An id that is not listed counts as no highlight: the result equals that of the first
        // row.
        QTest::newRow("weggefilterd") << Map(u"weg"_s) << QList<bool>{true, true, false, false};
    }

    void eerste() {
        QFETCH(Map, aangeduid);
        QFETCH(QList<bool>, verwacht);
        Kiesvaste v;
        MateriaalkiezerModel m(*v.a);
        if (aangeduid)
            m.duidAan(*aangeduid);
        QList<bool> eerste;
        for (int plaats = 0; plaats < 4; ++plaats)
            eerste.append(m.eerste(plaats));
        QCOMPARE(eerste, verwacht);
    }

    void verschuif_data() {
        QTest::addColumn<Map>("aangeduid");
        QTest::addColumn<int>("stap");
        QTest::addColumn<QString>("verwacht");
        // The first piece is already the choice: the first Down goes to the second.
        QTest::newRow("eerste keer omlaag") << Map() << 1 << u"S2"_s;
        // Up from the first piece cannot go further, but it does turn the silent choice of S1 into
        // a real highlight.
        QTest::newRow("eerste keer omhoog") << Map() << -1 << u"S1"_s;
        QTest::newRow("omlaag") << Map(u"S2"_s) << 1 << u"S3"_s;
        QTest::newRow("omhoog") << Map(u"S3"_s) << -1 << u"S2"_s;
        // The step stops at the end and does not wrap round to S1.
        QTest::newRow("onderaan") << Map(u"S4"_s) << 1 << u"S4"_s;
        // The step starts from the choice and not from the lost highlight: "weg" falls back to S1,
        // and one down is S2.
        QTest::newRow("weggefilterd") << Map(u"weg"_s) << 1 << u"S2"_s;
    }

    void verschuif() {
        QFETCH(Map, aangeduid);
        QFETCH(int, stap);
        QFETCH(QString, verwacht);
        Kiesvaste v;
        MateriaalkiezerModel m(*v.a);
        if (aangeduid)
            m.duidAan(*aangeduid);
        // True also where the highlight stays in place, as at the bottom: the result tells that
        // there was a list to move in, not that something moved.
        QVERIFY(m.verschuif(stap));
        QCOMPARE(m.aangeduid(), Map(verwacht));
    }

    void verschuifZonderLijst() {
        Kiesvaste v;
        MateriaalkiezerModel m(*v.a);
        m.zetMap(u"M3"_s);
        // M3 is empty, so there is no piece to start from: both directions return false and no
        // highlight appears.
        QVERIFY(!m.verschuif(1));
        QVERIFY(!m.verschuif(-1));
        QVERIFY(!m.aangeduid());
    }

    void leegtekst_data() {
        QTest::addColumn<bool>("materiaal");
        QTest::addColumn<Map>("map");
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("geen materiaal")
            << false << Map() << QString() << MateriaalkiezerModel::geenMateriaal.toString();
        QTest::newRow("lege map") << true << Map(u"M3"_s) << QString()
                                  << MateriaalkiezerModel::nietsGevonden.toString();
        // Spaces search nothing, but the teacher has material: nothing found, not "no material".
        QTest::newRow("lege map, spaties")
            << true << Map(u"M3"_s) << u"   "_s << MateriaalkiezerModel::nietsGevonden.toString();
        QTest::newRow("zoek") << true << Map() << u"sonate"_s
                              << MateriaalkiezerModel::nietsGevonden.toString();
    }

    void leegtekst() {
        QFETCH(bool, materiaal);
        QFETCH(Map, map);
        QFETCH(QString, zoek);
        QFETCH(QString, verwacht);
        Kiesvaste v;
        if (!materiaal)
            v.a->zetMateriaal({});
        MateriaalkiezerModel m(*v.a);
        m.zetMap(map);
        m.zetZoek(zoek);
        QCOMPARE(m.leegtekst(), std::optional<QString>(verwacht));
        m.zetMap(std::nullopt);
        m.zetZoek({});
        // With the filters cleared, the text remains only if there is no material at all;
        // otherwise the list has rows and the text must be absent.
        QCOMPARE(m.leegtekst().has_value(), !materiaal);
    }

    void ondertitel() {
        // The subtitle holds the kind and the date with a middle dot between them; the name is not
        // part of it.
        QCOMPARE(MateriaalkiezerModel::ondertitel(kiesstuk(u"S"_s, u"Étude"_s, u"application/pdf"_s)),
                 u"Pdf \u00B7 13 okt. 2025"_s);
    }

    void maat_data() {
        QTest::addColumn<std::optional<int>>("breedte");
        QTest::addColumn<std::optional<int>>("hoogte");
        QTest::addColumn<QSize>("verwacht");
        // Without a window to measure, a fixed size applies. In the rows below the height follows
        // the window between 420 and 640: 1000 gives 640, 600 stays 600 and 300 gives 420, which
        // is taller than the window itself.
        QTest::newRow("geen venster") << std::optional<int>() << std::optional<int>() << QSize(760, 640);
        QTest::newRow("1000") << std::optional<int>(1000) << std::optional<int>(1000) << QSize(820, 640);
        QTest::newRow("800") << std::optional<int>(800) << std::optional<int>(600) << QSize(740, 600);
        QTest::newRow("700") << std::optional<int>(700) << std::optional<int>(700) << QSize(680, 640);
        QTest::newRow("laag venster")
            << std::optional<int>(700) << std::optional<int>(300) << QSize(680, 420);
    }

    void maat() {
        QFETCH(std::optional<int>, breedte);
        QFETCH(std::optional<int>, hoogte);
        QFETCH(QSize, verwacht);
        QCOMPARE(MateriaalkiezerModel::maat(breedte, hoogte), verwacht);
    }
};

QTEST_MAIN(MateriaalkiezerModelTest)
#include "MateriaalkiezerModelTest.moc"
