/*
 * Checks the subject catalogue: its size and order, the free search, the lookup by name and the
 * names of group subjects. The search is broad and may match on more than the name, while the
 * lookup accepts only the name itself, apart from case, spaces and punctuation. Search results are
 * compared as ordered lists, so moving a subject within the catalogue can break these tests as
 * well as removing one.
 */
#include "Kern/Academies/Vakkencatalogus.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Keeps the order and any doubles, so comparing the result with a list of names also checks the
// order in which subjects were found.
QStringList namen(const QList<Academie::Instrument>& vakken) {
    QStringList uit;
    for (const Academie::Instrument& vak : vakken)
        uit.append(vak.naam);
    return uit;
}

} // namespace

// The subject catalogue and its searches.
class VakkencatalogusTest : public QObject {
    Q_OBJECT

private slots:
    void catalogus() {
        const auto& alle = Vakkencatalogus::alleVakken();
        QCOMPARE(alle.size(), 77);
        QCOMPARE(alle.first(), (Academie::Instrument{u"Piano"_s, u"Toetsen"_s}));
        QCOMPARE(alle.last(), (Academie::Instrument{u"Cello JPR"_s, u"Jazz-pop-rock"_s}));
        const QStringList alleNamen = namen(alle);
        // A set drops doubles, so 77 names left from 77 subjects proves that no name occurs twice.
        // A lookup that returns a single subject by name depends on that.
        QCOMPARE(QSet<QString>(alleNamen.cbegin(), alleNamen.cend()).size(), 77);
        QCOMPARE(Vakkencatalogus::families().size(), 11);
        // The position in the list is part of the check. An id joins direction and family with a
        // hyphen, and since Jazz-pop-rock has hyphens of its own, an id cannot be split at the
        // first one.
        QCOMPARE(Vakkencatalogus::families()[3].id(), u"Klassiek-Houtblazers"_s);
        QCOMPARE(Vakkencatalogus::families()[9].id(), u"Jazz-pop-rock-Blazers"_s);
        QCOMPARE(Vakkencatalogus::synoniemen().size(), 15);
        QCOMPARE(Vakkencatalogus::richtingUit(u"klassiek"_s), std::nullopt);
        QCOMPARE(Vakkencatalogus::richtingUit(u"Jazz-pop-rock"_s), Vakkencatalogus::Richting::jazzPopRock);
    }

    void zoek_data() {
        QTest::addColumn<QString>("vraag");
        QTest::addColumn<QStringList>("vakken"); // empty: all 77

        QTest::newRow("leeg") << QString() << QStringList();
        // A question made only of blanks, dots and line breaks counts as empty and gives the whole
        // catalogue, not an empty result.
        QTest::newRow("spaties, punten en regeleinden") << u" . \n"_s << QStringList();
        // None of the expected names contains the word koper, so a search on names alone would
        // find nothing here.
        QTest::newRow("koper") << u"koper"_s << QStringList{u"Trompet"_s,  u"Piccolotrompet"_s, u"Hoorn"_s,
                                                            u"Althoorn"_s, u"Bugel"_s,          u"Kornet"_s,
                                                            u"Trombone"_s, u"Bastrombone"_s,    u"Eufonium"_s,
                                                            u"Bariton"_s,  u"Bastuba"_s};
        QTest::newRow("sax") << u"sax"_s << QStringList{u"Sopraninosaxofoon"_s,   u"Sopraansaxofoon"_s,
                                                        u"Altsaxofoon"_s,         u"Tenorsaxofoon"_s,
                                                        u"Baritonsaxofoon"_s,     u"Bassaxofoon"_s,
                                                        u"Sopraansaxofoon JPR"_s, u"Altsaxofoon JPR"_s,
                                                        u"Tenorsaxofoon JPR"_s,   u"Baritonsaxofoon JPR"_s};
        // Neither drums nor drumstel occurs in the names found; such words reach their subjects as
        // synonyms.
        QTest::newRow("drums") << u"drums"_s
                               << QStringList{u"Ritmisch slagwerk"_s, u"Ritmisch slagwerk JPR"_s};
        QTest::newRow("drumstel") << u"drumstel"_s
                                  << QStringList{u"Ritmisch slagwerk"_s, u"Ritmisch slagwerk JPR"_s};
        QTest::newRow("Elektrische-gitaar") << u"Elektrische-gitaar"_s << QStringList{u"Gitaar JPR"_s};
        // Stemvorming matches by its name, while Zang and Zang JPR are found without the word in
        // theirs. The order stays that of the list, not of how well a subject matches.
        QTest::newRow("Stem") << u"Stem"_s << QStringList{u"Zang"_s, u"Stemvorming"_s, u"Zang JPR"_s};
    }

    void zoek() {
        QFETCH(QString, vraag);
        QFETCH(QStringList, vakken);
        const QList<Academie::Instrument> gevonden = Vakkencatalogus::zoek(vraag);
        // An empty expectation means the whole catalogue, so this table cannot describe a question
        // that finds nothing.
        if (vakken.isEmpty())
            QCOMPARE(gevonden, Vakkencatalogus::alleVakken());
        else
            QCOMPARE(namen(gevonden), vakken);
    }

    void jazzGeeftDeVierFamilies() {
        const QList<Academie::Instrument> gevonden = Vakkencatalogus::zoek(u"jazz"_s);
        // The size is checked as well because the loop below would also pass on an empty result.
        QCOMPARE(gevonden.size(), 27);
        for (const Academie::Instrument& vak : gevonden)
            QCOMPARE(vak.vakgroep, u"Jazz-pop-rock"_s);
    }

    void vind_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("vak");
        QTest::newRow("zonder spatie") << u"melodischslagwerk"_s << u"Melodisch slagwerk"_s;
        QTest::newRow("streepje") << u"Melodisch-Slagwerk"_s << u"Melodisch slagwerk"_s;
        // Case, blanks, hyphens and the dot are ignored on both sides of the comparison, so this
        // row, the hyphen row and the one without a space reach the same subject.
        QTest::newRow("hoofdletters en punt") << u"  MELODISCH SLAGWERK. "_s << u"Melodisch slagwerk"_s;
        // The same word does find subjects through zoek. An empty name also gives nothing here,
        // whereas zoek then gives everything.
        QTest::newRow("synoniem telt niet") << u"drums"_s << QString();
        QTest::newRow("leeg") << QString() << QString();
        QTest::newRow("jpr") << u"gitaar jpr"_s << u"Gitaar JPR"_s;
    }

    void vind() {
        QFETCH(QString, naam);
        QFETCH(QString, vak);
        const std::optional<Academie::Instrument> gevonden = Vakkencatalogus::vind(naam);
        QCOMPARE(gevonden ? gevonden->naam : QString(), vak);
    }

    void groepsvakken() {
        QVERIFY(Vakkencatalogus::isGroepsmusiceren(u"Groepsmusiceren vocaal"_s));
        QVERIFY(Vakkencatalogus::isGroepsmusiceren(u"groepsmusiceren"_s));
        QVERIFY(Vakkencatalogus::isGroepsmusiceren(u"Groepsmusiceren instrumentaal Koperensemble"_s));
        // Sharing the first letters is not enough: Groepsvakken is the name of the subject group,
        // not of a subject for playing together.
        QVERIFY(!Vakkencatalogus::isGroepsmusiceren(u"Groepsvakken"_s));
        const QString basis = Vakkencatalogus::groepsmusiceervakken().first();
        // The addition is trimmed and joined to the base with one space. The empty addition below
        // must leave the base as it is, without a space at the end.
        QCOMPARE(Vakkencatalogus::groepsvak(basis, u"  Koperensemble\t"_s),
                 (Academie::Instrument{u"Groepsmusiceren instrumentaal Koperensemble"_s, u"Groepsvakken"_s}));
        QCOMPARE(Vakkencatalogus::groepsvak(basis, QString()),
                 (Academie::Instrument{u"Groepsmusiceren instrumentaal"_s, u"Groepsvakken"_s}));
    }
};

QTEST_GUILESS_MAIN(VakkencatalogusTest)
#include "VakkencatalogusTest.moc"
