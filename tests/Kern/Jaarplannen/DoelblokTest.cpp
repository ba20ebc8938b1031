// The goals of a rubric in blocks under their assessment criteria.
#include "Kern/Jaarplannen/Doelblok.h"

#include <QHash>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Soort = Onderwijsdoel::Soort;

// Grade 4 and rubric 1 are fixed, so only kind and code can tell two goals apart. The kind
// defaults to leerplan because an eigen goal would land in the block without criterion.
Onderwijsdoel doel(const QString& id, const QString& code, Soort soort = Soort::leerplan) {
    return Onderwijsdoel{id, 4, std::nullopt, soort, 1, code, u"Tekst van "_s + id, std::nullopt, false};
}

// Shares grade 4 and rubric 1 with the goals above; `nummer` decides the order of the blocks and
// `doelen` holds the ids that belong under it.
Criterium criterium(const QString& id, qint64 nummer, const QStringList& doelen) {
    return Criterium{id, 4, std::nullopt, 1, nummer, u"Criterium "_s + id, doelen};
}

// "blok:id,id" per block, the blocks joined with "|".
QString alsTekst(const QList<Doelblok>& blokken) {
    // Keeps the order of both the blocks and the goals in them, so one string comparison checks
    // grouping and sorting together.
    QStringList uit;
    for (const Doelblok& b : blokken) {
        QStringList ids;
        for (const Onderwijsdoel& d : b.doelen)
            ids.append(d.id);
        uit.append(b.id() + u':' + ids.join(u','));
    }
    return uit.join(u'|');
}

} // namespace

class DoelblokTest : public QObject {
    Q_OBJECT

private slots:
    void indeling_data() {
        QTest::addColumn<QList<Onderwijsdoel>>("doelen");
        QTest::addColumn<QString>("blokken");
        QTest::newRow("leeg") << QList<Onderwijsdoel>{} << u""_s;
        // The codes are given in reverse, so T1 before T2 shows that this block is sorted too.
        QTest::newRow("zonder criterium één blok")
            << QList<Onderwijsdoel>{doel(u"los2"_s, u"T2"_s), doel(u"los1"_s, u"T1"_s)}
            << u"zonder:los1,los2"_s;
        // c2 precedes c4 because 2 < 4. Within c4 the codes compare by number, so D1.9 precedes
        // D1.10. los1 comes last although its code A1 sorts first.
        QTest::newRow("op nummer, zonder criterium laatst")
            << QList<Onderwijsdoel>{doel(u"los1"_s, u"A1"_s), doel(u"v1"_s, u"D1.2"_s),
                                    doel(u"t1"_s, u"D3"_s), doel(u"v2"_s, u"D1.10"_s),
                                    doel(u"v3"_s, u"D1.9"_s)}
            << u"c2:t1|c4:v1,v3,v2|zonder:los1"_s;
        QTest::newRow("gelijke codes houden hun volgorde")
            << QList<Onderwijsdoel>{doel(u"v2"_s, u"D1"_s), doel(u"v1"_s, u"D1"_s), doel(u"v3"_s, u"D0"_s)}
            << u"c4:v3,v2,v1"_s;
        // cb and ca both have number 7, so cb goes first because its goal b1 comes first in the
        // input.
        QTest::newRow("gelijk nummer: volgorde van voorkomen")
            << QList<Onderwijsdoel>{doel(u"b1"_s, u"D1"_s), doel(u"a1"_s, u"D1"_s)} << u"cb:b1|ca:a1"_s;
        // An own goal never stands under a criterion, even when its id is listed by one.
        QTest::newRow("eigen doel zonder criterium")
            << QList<Onderwijsdoel>{doel(u"v1"_s, u"D1"_s, Soort::eigen), doel(u"v2"_s, u"D2"_s)}
            << u"c4:v2|zonder:v1"_s;
    }
    void indeling() {
        QFETCH(QList<Onderwijsdoel>, doelen);
        QFETCH(QString, blokken);
        // Turns the criteria round into a lookup from goal id to criterion. Ids such as los1 are
        // listed by none and give nullopt.
        QHash<QString, Criterium> perDoel;
        for (const Criterium& c :
             {criterium(u"c4"_s, 4, {u"v1"_s, u"v2"_s, u"v3"_s}), criterium(u"c2"_s, 2, {u"t1"_s}),
              criterium(u"cb"_s, 7, {u"b1"_s}), criterium(u"ca"_s, 7, {u"a1"_s})})
            for (const QString& id : c.doelen)
                perDoel.insert(id, c);
        const auto zoeker = [&perDoel](const QString& id) -> std::optional<Criterium> {
            const auto it = perDoel.constFind(id);
            return it == perDoel.cend() ? std::nullopt : std::optional(*it);
        };
        const QList<Doelblok> uit = Doelblok::indeling(doelen, zoeker);
        QCOMPARE(alsTekst(uit), blokken);
        // A block without criterion is exempt: the own goal v1 stands there while the lookup still
        // finds c4 for its id.
        for (const Doelblok& b : uit)
            QVERIFY(!b.criterium || b.criterium == zoeker(b.doelen.first().id));
    }

    // Without a lookup the criteria are those of the goals file.
    void criteriaUitHetBestand() {
        const QList<Criterium>& criteria = Onderwijsdoelen::officieleCriteria();
        QVERIFY(!criteria.isEmpty());
        const Criterium& eerste = criteria.first();
        // value() returns a copy, which the const reference keeps alive until the end of the test.
        const Onderwijsdoel& gegroepeerd =
            Onderwijsdoelen::officieleDoelenPerId().value(eerste.doelen.first());
        const QList<Doelblok> uit =
            Doelblok::indeling({gegroepeerd, doel(u"eigen-X"_s, u"E1"_s, Soort::eigen)});
        QCOMPARE(alsTekst(uit), eerste.id + u':' + gegroepeerd.id + u"|zonder:eigen-X"_s);
    }
};

QTEST_GUILESS_MAIN(DoelblokTest)
#include "DoelblokTest.moc"
