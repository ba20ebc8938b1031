// Choosing works and parts for a repertoire while a sheet is open: the ticks and what a click may
// take back, for one enrolment and for a group hour, and what the sheet records of its additions.
#include "Repertoireopstelling.h"

#include "Kern/Bibliotheek/Repertoiregegevens.h"
#include "Kern/Bibliotheek/Repertoirekeuzespoor.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const Repertoirekeuzestand geen{false, false};
const Repertoirekeuzestand vinkje{true, false};
const Repertoirekeuzestand weg{true, true};

struct Keuze {
    Repertoireopstelling o;
    Administratie& a = o.maak();
    Werk werk = repertoirewerk(u"W"_s, u"Suite"_s, {u"a"_s, u"b"_s, u"c"_s});
    Repertoirekeuzespoor spoor;

    Keuze() {
        a.zetWerken({werk});
        a.zetInschrijvingen({inschrijving(u"I"_s, u"P"_s)});
    }
    Repertoirekeuzestand stand(const std::optional<QString>& deel, const Repertoiredoel& doel) const {
        return spoor.stand(werk, deel, Repertoiregegevens::itemsVanWerk(a, werk.id, doel));
    }
};

const Repertoiredoel eenLeerling = Repertoiredoel::inschrijving(u"I"_s);

} // namespace

class RepertoirekeuzespoorTest : public QObject {
    Q_OBJECT

private slots:
    // The whole work chosen makes an item; a part of it narrows that item; taking the part back
    // removes the item the sheet made.
    void heelWerkEnDeelVoorEenLeerling() {
        Keuze k;
        QCOMPARE(k.stand(std::nullopt, eenLeerling), geen);
        QCOMPARE(k.spoor.wisselOpRepertoire(k.a, u"W"_s, std::nullopt, eenLeerling), std::optional(u"W"_s));
        QCOMPARE(k.a.repertoire().size(), 1);
        const QString id = k.a.repertoire().first().id;
        QCOMPARE(k.spoor.nieuweStukken, QSet<QString>{id});
        QCOMPARE(k.stand(std::nullopt, eenLeerling), weg);
        QCOMPARE(k.stand(u"a"_s, eenLeerling), geen); // the whole work plays no single part
        QVERIFY(k.spoor.bevatNieuw(k.a.repertoire()));

        QCOMPARE(k.spoor.wisselOpRepertoire(k.a, u"W"_s, u"a"_s, eenLeerling), std::optional(u"W"_s));
        QCOMPARE(k.a.repertoire().first().delen, QStringList{u"a"_s});
        QCOMPARE(k.spoor.nieuweDelen, QSet<QString>{id + u"|a"_s});
        QCOMPARE(k.stand(u"a"_s, eenLeerling), weg);
        QCOMPARE(k.stand(std::nullopt, eenLeerling), geen);

        k.o.g->log.clear();
        QCOMPARE(k.spoor.wisselOpRepertoire(k.a, u"W"_s, u"a"_s, eenLeerling), std::optional(u"W"_s));
        QVERIFY(k.a.repertoire().isEmpty());
        QCOMPARE(k.o.repertoireacties(), QStringList{u"verwijderRepertoireItem "_s + id});
        QCOMPARE(k.spoor, Repertoirekeuzespoor());
    }

    // What was there before the sheet opened shows a tick that a click cannot take away.
    void eerderOpHetRepertoire() {
        Keuze k;
        RepertoireItem alle = repertoirestuk(u"alle"_s, u"I"_s, u"W"_s, 1, {u"c"_s, u"a"_s, u"b"_s});
        k.a.zetRepertoire({alle});
        k.o.g->log.clear();
        QCOMPARE(k.stand(std::nullopt, eenLeerling), vinkje);
        QCOMPARE(k.stand(u"b"_s, eenLeerling), vinkje);
        QCOMPARE(k.spoor.wisselOpRepertoire(k.a, u"W"_s, std::nullopt, eenLeerling), std::nullopt);
        QCOMPARE(k.spoor.wisselOpRepertoire(k.a, u"W"_s, u"b"_s, eenLeerling), std::nullopt);
        QVERIFY(k.o.schrijfacties().isEmpty());
        QCOMPARE(k.a.repertoire(), QList<RepertoireItem>{alle});
        QVERIFY(!k.spoor.bevatNieuw(k.a.repertoire()));
        QVERIFY(!k.spoor.bevatNieuw({}));

        // A work without a list of parts is never covered by an item that names parts.
        k.werk.opsomming.clear();
        QCOMPARE(k.stand(std::nullopt, eenLeerling), geen);
    }

    // A finished whole work narrowed to a part is in study again; taking the part back leaves the
    // whole work, still in study.
    void afgewerktHeelWerkVersmald() {
        Keuze k;
        RepertoireItem heel = repertoirestuk(u"heel"_s, u"I"_s, u"W"_s, 1);
        heel.status = RepertoireStatus::afgewerkt;
        heel.afgewerkt = dagInBrussel(2025, 10, 2);
        k.a.zetRepertoire({heel});
        QCOMPARE(k.spoor.wisselOpRepertoire(k.a, u"W"_s, u"b"_s, eenLeerling), std::optional(u"W"_s));
        QCOMPARE(k.a.repertoire().first().delen, QStringList{u"b"_s});
        QCOMPARE(k.a.repertoire().first().status, RepertoireStatus::inStudie);
        QVERIFY(k.spoor.nieuweStukken.isEmpty());
        QCOMPARE(k.spoor.nieuweDelen, QSet<QString>{u"heel|b"_s});
        QVERIFY(k.spoor.bevatNieuw(k.a.repertoire()));

        QCOMPARE(k.spoor.wisselOpRepertoire(k.a, u"W"_s, u"b"_s, eenLeerling), std::optional(u"W"_s));
        QVERIFY(k.a.repertoire().first().heleWerk());
        QCOMPARE(k.a.repertoire().first().status, RepertoireStatus::inStudie);
        QVERIFY(k.spoor.nieuweDelen.isEmpty());
    }

    // In a group some members have the part and others not: no tick; a click gives it to all and
    // records every existing item, so the next click takes it off all of them.
    void groepMetVerschillendeDelen() {
        Keuze k;
        k.o.groepsuur(u"U"_s, {u"I1"_s, u"I2"_s});
        RepertoireItem g1 = repertoirestuk(u"g1"_s, u"I1"_s, u"W"_s, 1, {u"a"_s, u"b"_s});
        g1.groepsuurId = u"U"_s;
        RepertoireItem g2 = repertoirestuk(u"g2"_s, u"I2"_s, u"W"_s, 1, {u"b"_s});
        g2.groepsuurId = u"U"_s;
        k.a.zetRepertoire({g1, g2, repertoirestuk(u"los"_s, u"I"_s, u"W"_s, 1, {u"b"_s})});
        const Repertoiredoel groep = Repertoiredoel::groep(u"U"_s, u"Samenspel"_s);
        QCOMPARE(k.stand(u"a"_s, groep), geen);
        QCOMPARE(k.stand(u"b"_s, groep), vinkje);

        k.o.g->log.clear();
        QCOMPARE(k.spoor.wisselOpRepertoire(k.a, u"W"_s, u"a"_s, groep), std::optional(u"W"_s));
        QCOMPARE(k.o.repertoireacties(), QStringList{u"bewaarRepertoireItem g2"_s});
        QCOMPARE(k.spoor.nieuweDelen, (QSet<QString>{u"g1|a"_s, u"g2|a"_s}));
        QCOMPARE(k.stand(u"a"_s, groep), weg);

        QCOMPARE(k.spoor.wisselOpRepertoire(k.a, u"W"_s, u"a"_s, groep), std::optional(u"W"_s));
        for (const RepertoireItem& item : k.a.repertoire())
            QCOMPARE(item.delen, QStringList{u"b"_s});
        QVERIFY(k.spoor.nieuweDelen.isEmpty());

        // The whole work for the group: a click that changes nothing reports nothing.
        k.o.g->log.clear();
        k.a.zetDelen({}, {u"g1"_s, u"g2"_s});
        QCOMPARE(k.stand(std::nullopt, groep), vinkje);
        QCOMPARE(k.spoor.wisselOpRepertoire(k.a, u"W"_s, std::nullopt, groep), std::nullopt);
        const Repertoiredoel leeg = Repertoiredoel::groep(u"niemand"_s);
        QCOMPARE(k.spoor.wisselOpRepertoire(k.a, u"W"_s, std::nullopt, leeg), std::nullopt);
    }

    // A colleague's work goes on as the teacher's own copy, whose id comes back.
    void geleendWerk() {
        Keuze k;
        k.a.zetGedeeldMetMij({leendeling(u"C"_s, u"Carla"_s)});
        k.a.zetGeleend({{u"C"_s, {repertoirewerk(u"G"_s, u"Etude"_s)}}});
        const std::optional<QString> id = k.spoor.wisselOpRepertoire(k.a, u"G"_s, std::nullopt, eenLeerling);
        QVERIFY(id && *id != u"G"_s);
        QCOMPARE(k.a.repertoire().first().werkId, *id);
        QCOMPARE(k.spoor.nieuweStukken, QSet<QString>{k.a.repertoire().first().id});
        QCOMPARE(k.spoor.wisselOpRepertoire(k.a, u"weg"_s, std::nullopt, eenLeerling), std::nullopt);
    }

    void doelen() {
        QCOMPARE(Repertoiredoel::groep(u"U"_s, u"Koor"_s), Repertoiredoel::groep(u"U"_s));
        QVERIFY(Repertoiredoel::groep(u"U"_s) != Repertoiredoel::inschrijving(u"U"_s));
        QCOMPARE(qHash(Repertoiredoel::groep(u"U"_s, u"Koor"_s)), qHash(Repertoiredoel::groep(u"U"_s)));
        Repertoirekeuzespoor spoor;
        spoor.nieuweDelen.insert(Repertoirekeuzespoor::deelsleutel(u"r"_s, u"Largo"_s));
        QCOMPARE(*spoor.nieuweDelen.cbegin(), u"r|Largo"_s);
        QCOMPARE(qHash(spoor), qHash(Repertoirekeuzespoor{{}, {u"r|Largo"_s}}));
    }
};

QTEST_GUILESS_MAIN(RepertoirekeuzespoorTest)
#include "RepertoirekeuzespoorTest.moc"
