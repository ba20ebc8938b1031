// Taking works and parts from a participant's repertoire onto the programme: the offer's order,
// parts and groups, the rows already on the programme by exact key, the button's title, and the
// hand-over in the list's order, once, of choices that are still offered.
#include "../Kern/Repertoireopstelling.h"

#include "Tarsendo/Toonmomenten/RepertoireovernameModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Overname {
    Repertoireopstelling o;
    Administratie& a = o.maak();
    QList<QList<Repertoirekeuze>> overgedragen;

    Overname() {
        Werk sonate = repertoirewerk(u"S"_s, u"Sonate"_s, {u"Allegro"_s, u"Andante"_s, u"Rondo"_s});
        sonate.componist = u"Clementi"_s;
        a.zetWerken({sonate, repertoirewerk(u"E"_s, u"Etude 10"_s), repertoirewerk(u"F"_s, u"Etude 9"_s)});
        a.zetLeerlingen({leerling(u"P"_s, u"A1"_s, u"Ann"_s, u"Peeters"_s)});
        a.zetInschrijvingen({inschrijving(u"I"_s, u"P"_s)});
        a.zetRepertoire({repertoirestuk(u"r1"_s, u"I"_s, u"S"_s, 0, {u"Rondo"_s, u"Menuet"_s, u"Allegro"_s}),
                         repertoirestuk(u"r2"_s, u"I"_s, u"E"_s), repertoirestuk(u"r3"_s, u"I"_s, u"weg"_s),
                         repertoirestuk(u"r4"_s, u"I"_s, u"F"_s), repertoirestuk(u"r5"_s, u"I"_s, u"E"_s),
                         repertoirestuk(u"r6"_s, u"I"_s, u"S"_s, 0, {u"Allegro"_s})});
    }
    std::unique_ptr<RepertoireovernameModel> maak(QSet<QString> alOp = {},
                                                  const QString& deelnemer = u"I"_s) {
        return std::make_unique<RepertoireovernameModel>(
            a, deelnemer, std::move(alOp),
            [this](const QList<Repertoirekeuze>& k) { overgedragen.append(k); });
    }
};

QStringList idsVan(const QList<RepertoireovernameModel::Rij>& rijen) {
    QStringList uit;
    for (const auto& r : rijen)
        uit.append(r.id);
    return uit;
}

QStringList idsVan(const QList<Repertoirekeuze>& keuzes) {
    QStringList uit;
    for (const auto& k : keuzes)
        uit.append(k.id());
    return uit;
}

} // namespace

class RepertoireovernameModelTest : public QObject {
    Q_OBJECT

private slots:
    // By title in natural order, parts in the work's order then unlisted ones, each id once (the
    // first wins), nothing for a work the library lacks; composer and mark on the second line.
    void aanbod() {
        Overname o;
        auto m = o.maak({u"S|Allegro"_s, u"F|x"_s});
        QCOMPARE(m->titel(), u"Werk uit het repertoire"_s);
        QCOMPARE(m->ondertitel(), u"Ann Peeters"_s);
        const auto rijen = m->rijen();
        QCOMPARE(idsVan(rijen), (QStringList{u"F|"_s, u"E|"_s, u"S|Allegro"_s, u"S|Rondo"_s, u"S|Menuet"_s}));
        QCOMPARE(rijen[0].tekst, u"Etude 9"_s);
        QCOMPARE(rijen[0].onderregel, QString());
        QVERIFY(!rijen[0].aangevinkt && !rijen[0].vast);
        QCOMPARE(rijen[2].tekst, u"Sonate \u00B7 Allegro"_s);
        QCOMPARE(rijen[2].onderregel, u"Clementi \u00B7 staat al op het programma"_s);
        QVERIFY(rijen[2].aangevinkt && rijen[2].vast);
        QCOMPARE(rijen[3].onderregel, u"Clementi"_s);
    }

    void alOpHetProgramma_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QStringList>("vast");

        QTest::newRow("heel het werk") << u"E|"_s << QStringList{u"E|"_s};
        QTest::newRow("een deel") << u"S|Rondo"_s << QStringList{u"S|Rondo"_s};
        QTest::newRow("andere hoofdletters") << u"S|rondo"_s << QStringList{};
        QTest::newRow("spatie erachter") << u"S|Rondo "_s << QStringList{};
        QTest::newRow("heel werk dat delen aanbiedt") << u"S|"_s << QStringList{};
    }

    // Keys compare exactly; a fixed row cannot be ticked and is never handed over.
    void alOpHetProgramma() {
        QFETCH(QString, sleutel);
        QFETCH(QStringList, vast);
        Overname o;
        auto m = o.maak({sleutel});
        QStringList gevonden;
        for (const auto& r : m->rijen())
            if (r.vast)
                gevonden.append(r.id);
        QCOMPARE(gevonden, vast);
        for (const QString& id : idsVan(m->rijen()))
            m->zetAangevinkt(id, true);
        m->voegToe();
        QCOMPARE(o.overgedragen.size(), 1);
        for (const QString& id : vast)
            QVERIFY(!idsVan(o.overgedragen[0]).contains(id));
        QCOMPARE(o.overgedragen[0].size(), 5 - vast.size());
    }

    // "Voeg toe" up to one tick, then "Voeg N toe"; ticked bottom-up, handed over top-down, once.
    void aanvinkenEnToevoegen() {
        Overname o;
        auto m = o.maak();
        QSignalSpy sluiten(m.get(), &RepertoireovernameModel::sluiten);
        QCOMPARE(m->knoptekst(), u"Voeg toe"_s);
        QVERIFY(!m->kanToevoegen());
        m->voegToe();
        QVERIFY(o.overgedragen.isEmpty());
        QCOMPARE(sluiten.count(), 0);

        m->zetAangevinkt(u"S|Menuet"_s, true);
        QCOMPARE(m->knoptekst(), u"Voeg toe"_s);
        QVERIFY(m->kanToevoegen());
        m->zetAangevinkt(u"S|Allegro"_s, true);
        m->zetAangevinkt(u"F|"_s, true);
        m->zetAangevinkt(u"E|"_s, true);
        m->zetAangevinkt(u"E|"_s, false);
        m->zetAangevinkt(u"niet|aangeboden"_s, true);
        QCOMPARE(m->knoptekst(), u"Voeg 3 toe"_s);
        QVERIFY(m->rijen()[0].aangevinkt && !m->rijen()[1].aangevinkt);

        m->voegToe();
        m->voegToe();
        QCOMPARE(o.overgedragen.size(), 1);
        QCOMPARE(idsVan(o.overgedragen[0]), (QStringList{u"F|"_s, u"S|Allegro"_s, u"S|Menuet"_s}));
        QCOMPARE(sluiten.count(), 1);

        auto weg = o.maak();
        weg->zetAangevinkt(u"F|"_s, true);
        weg->annuleer();
        weg->voegToe();
        QCOMPARE(o.overgedragen.size(), 1);
    }

    // A ticked choice that leaves the offer neither counts nor goes over; an empty offer.
    void aanbodVerandertTijdensHetKiezen() {
        Overname o;
        auto m = o.maak();
        QSignalSpy gewijzigd(m.get(), &RepertoireovernameModel::gewijzigd);
        for (const QString& id : {u"F|"_s, u"E|"_s, u"S|Rondo"_s})
            m->zetAangevinkt(id, true);
        QCOMPARE(m->knoptekst(), u"Voeg 3 toe"_s);
        QList<RepertoireItem> repertoire = o.a.repertoire();
        repertoire.removeIf([](const RepertoireItem& r) { return r.werkId == u"E"_s; });
        o.a.zetRepertoire(repertoire);
        QVERIFY(gewijzigd.count() > 3);
        QCOMPARE(m->knoptekst(), u"Voeg 2 toe"_s);
        m->voegToe();
        QCOMPARE(idsVan(o.overgedragen.value(0)), (QStringList{u"F|"_s, u"S|Rondo"_s}));

        auto leeg = o.maak({}, u"niemand"_s);
        QVERIFY(leeg->rijen().isEmpty());
        QCOMPARE(leeg->ondertitel(), u"?"_s);
        QCOMPARE(leeg->knoptekst(), u"Voeg toe"_s);
        QVERIFY(!leeg->kanToevoegen());
    }

    // A group's items come from all its pupils, those without a start date first, then by date.
    void groep() {
        Overname o;
        o.o.groepsuur(u"G"_s, {u"J1"_s, u"J2"_s});
        RepertoireItem laat = repertoirestuk(u"g1"_s, u"J1"_s, u"S"_s, 20, {u"Andante"_s});
        RepertoireItem vroeg = repertoirestuk(u"g2"_s, u"J2"_s, u"F"_s, 3);
        RepertoireItem zonder = repertoirestuk(u"g3"_s, u"J1"_s, u"E"_s);
        RepertoireItem dubbel = repertoirestuk(u"g4"_s, u"J2"_s, u"S"_s, 25, {u"Andante"_s});
        for (RepertoireItem* r : {&laat, &vroeg, &zonder, &dubbel})
            r->groepsuurId = u"G"_s;
        o.a.zetRepertoire(o.a.repertoire() + QList<RepertoireItem>{laat, vroeg, zonder, dubbel});
        auto m = o.maak({}, u"groep-G"_s);
        QCOMPARE(idsVan(m->rijen()), (QStringList{u"E|"_s, u"F|"_s, u"S|Andante"_s}));
    }
};

QTEST_GUILESS_MAIN(RepertoireovernameModelTest)
#include "RepertoireovernameModelTest.moc"
