// What the item source offers the goals column: the goals in use, the links by kind, where a goal is
// linked, and the links a plan makes of its works and attachments.
#include "Kern/Jaarplannen/Itembron.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Jaarplanpunt punt(const QString& id, const QString& tekst, const QStringList& doelen) {
    Jaarplanpunt p;
    p.id = id;
    p.tekst = tekst;
    p.doelen = doelen;
    return p;
}

Les::Bijlage bijlage(const QString& id, const QString& naam) {
    Les::Bijlage b;
    b.id = id;
    b.naam = naam;
    b.soort = u"application/pdf"_s;
    return b;
}

Itembron bron() {
    return {{punt(u"p"_s, u"Toonladders"_s, {u"a"_s, u"b"_s}), punt(u"q"_s, u" \n"_s, {u"a"_s})},
            {},
            {{u"b1"_s, Koppeling::Soort::bijlage, u""_s, {}, {u"a"_s}},
             {u"w1"_s, Koppeling::Soort::werk, u"Sonate"_s, u"Mozart"_s, {u"a"_s, u"c"_s}},
             {u"w2"_s, Koppeling::Soort::werk, u"Etude"_s, {}, {}}},
            {}};
}

} // namespace

class ItembronTest : public QObject {
    Q_OBJECT

private slots:
    void leesbewerkingen() {
        QVERIFY(Itembron{}.gebruikteDoelen().isEmpty());
        const Itembron b = bron();
        QCOMPARE(b.gebruikteDoelen(), (QSet<QString>{u"a"_s, u"b"_s, u"c"_s}));
        QCOMPARE(b.werken().size() + b.bijlagen().size(), b.extra.size());
        QCOMPARE(b.werken().first().id, u"w1"_s);
        QCOMPARE(b.bijlagen().first().id, u"b1"_s);
        // Items first whatever the order of linking; a blank item is "Naamloos item", a blank link
        // keeps its blank title.
        QCOMPARE(b.plekken(u"a"_s), (QList<Koppelplek>{{u"p"_s, u"Toonladders"_s, std::nullopt},
                                                       {u"q"_s, u"Naamloos item"_s, std::nullopt},
                                                       {u"b1"_s, u""_s, Koppeling::Soort::bijlage},
                                                       {u"w1"_s, u"Sonate"_s, Koppeling::Soort::werk}}));
        QVERIFY(b.plekken(u"z"_s).isEmpty());
    }

    // An item place hashes and compares apart from a work or an attachment of the same id and title.
    void plekkenAlsSleutel() {
        const Koppelplek item{u"x"_s, u"X"_s, std::nullopt};
        const Koppelplek werk{u"x"_s, u"X"_s, Koppeling::Soort::werk};
        const Koppelplek bijlage{u"x"_s, u"X"_s, Koppeling::Soort::bijlage};
        QCOMPARE(QSet<Koppelplek>({item, werk, bijlage, item}).size(), 3);
        const Koppeling k{u"w"_s, Koppeling::Soort::werk, u"T"_s, u"O"_s, {u"a"_s}};
        QCOMPARE(QSet<Koppeling>({k, k}).size(), 1);
        QCOMPARE(qHash(k), qHash(Koppeling(k)));
    }

    void extraVanEenPlan() {
        Jaarplan plan;
        plan.bijlagen = {bijlage(u"b1"_s, u""_s), bijlage(u"b2"_s, u" "_s), bijlage(u"b3"_s, u"Blad"_s)};
        plan.werkdoelen = {{u"w1"_s, {u"c"_s, u"a"_s}}};
        plan.bijlagedoelen = {{u"b3"_s, {u"d"_s}}};
        const QList<Koppeling> werken{{u"w1"_s, Koppeling::Soort::werk, u"Sonate"_s, u"Mozart"_s, {u"x"_s}},
                                      {u"w2"_s, Koppeling::Soort::werk, u"Etude"_s, {}, {}},
                                      {u"w1"_s, Koppeling::Soort::werk, u"Sonate bis"_s, {}, {}}};
        const QList<Koppeling> extra = Itembron::extraVan(werken, plan);
        QCOMPARE(extra, (QList<Koppeling>{
                            {u"w1"_s, Koppeling::Soort::werk, u"Sonate"_s, u"Mozart"_s, {u"c"_s, u"a"_s}},
                            {u"w2"_s, Koppeling::Soort::werk, u"Etude"_s, {}, {}},
                            {u"b1"_s, Koppeling::Soort::bijlage, u"Bijlage"_s, u"Bijlage"_s, {}},
                            {u"b2"_s, Koppeling::Soort::bijlage, u" "_s, u" "_s, {}},
                            {u"b3"_s, Koppeling::Soort::bijlage, u"Blad"_s, u"Blad"_s, {u"d"_s}}}));
    }

    // The toggle lands in the goals of the link's kind; the last goal taken away takes the key.
    void wisselExtraNaarSoort() {
        Jaarplan plan;
        plan.werkdoelen = {{u"x"_s, {u"a"_s}}};
        Itembron::wisselExtraIn(plan, u"b"_s, {u"x"_s, Koppeling::Soort::bijlage, {}, {}, {}});
        QCOMPARE(plan.bijlagedoelen, (QMap<QString, QStringList>{{u"x"_s, {u"b"_s}}}));
        QCOMPARE(plan.werkdoelen, (QMap<QString, QStringList>{{u"x"_s, {u"a"_s}}}));
        Itembron::wisselExtraIn(plan, u"a"_s, {u"x"_s, Koppeling::Soort::werk, {}, {}, {}});
        QVERIFY(plan.werkdoelen.isEmpty());
    }
};

QTEST_GUILESS_MAIN(ItembronTest)
#include "ItembronTest.moc"
