// The sheet that puts works and parts on a pupil's or a group's repertoire: the row states, what a
// click changes in the store and in the lesson it was opened from, and a colleague's work that is
// clicked twice.
#include "../Kern/Repertoireopstelling.h"

#include "Kern/Bibliotheek/Repertoiregegevens.h"
#include "Tarsendo/Repertoire/Repertoirekiesbladmodel.h"
#include "Tarsendo/Repertoire/Werkdelenkiezermodel.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Blad {
    Repertoireopstelling o;
    Administratie& a = o.maak();
    Werk suite = repertoirewerk(u"W"_s, u"Suite"_s, {u"a"_s, u"b"_s, u"c"_s});
    Werk lied = repertoirewerk(u"L"_s, u"Lied"_s);
    Inschrijving eigen = inschrijving(u"I"_s, u"P"_s);
    Les les = ::les(u"les"_s, u"I"_s);

    Blad() {
        a.zetWerken({suite, lied});
        a.zetLeerlingen({leerling(u"P"_s, u"A1"_s)});
        a.zetInschrijvingen({eigen});
    }

    Lesbinding binding() {
        return {[this] { return les; }, [this](Les nieuw) { les = std::move(nieuw); }};
    }
    std::unique_ptr<Repertoirekiesbladmodel> maak(std::optional<Inschrijving> inschrijving,
                                                  std::optional<Lesuur> groep = std::nullopt,
                                                  bool metLes = true) {
        std::optional<Lesbinding> b;
        if (metLes)
            b = binding();
        return std::make_unique<Repertoirekiesbladmodel>(a, std::move(inschrijving), std::move(groep), b,
                                                         &o.voorkeuren);
    }
};

Kastwerk eigenwerk(const Werk& werk) {
    return Kastwerk{werk, std::nullopt, std::nullopt};
}

const Repertoirekeuzestand geen{false, false};
const Repertoirekeuzestand vinkje{true, false};
const Repertoirekeuzestand weg{true, true};

} // namespace

class RepertoirekiesbladmodelTest : public QObject {
    Q_OBJECT

private slots:
    // A whole work on and off again, with the lesson following; closing forgets what was added.
    void heelWerkVoorEenLeerling() {
        Blad b;
        auto m = b.maak(b.eigen);
        QCOMPARE(m->doelnaam(), u"Ann Peeters"_s);
        QCOMPARE(m->kiezer().ondertitel(), u"Ann Peeters"_s);
        QCOMPARE(m->kiezer().titel(), u"Op het repertoire zetten"_s);
        QCOMPARE(m->rijstand(b.lied), Kiesrijstand());

        m->kiezer().klikWerk(u"L"_s);
        QCOMPARE(b.a.repertoire().size(), 1);
        QCOMPARE(m->rijstand(b.lied), (Kiesrijstand{true, true, u"net erbij gezet"_s}));
        QCOMPARE(b.les.repertoireIds, QStringList{u"L"_s});
        QVERIFY(b.les.werkIds.isEmpty());

        // Put on while the lesson already lists it: listed once.
        b.les.repertoireIds = {u"L"_s, u"X"_s, u"L"_s};
        m->kiezer().klikWerk(u"L"_s);
        QVERIFY(b.a.repertoire().isEmpty());
        QCOMPARE(b.les.repertoireIds, QStringList{u"X"_s}); // every copy goes
        m->kiezer().klikWerk(u"L"_s);
        QCOMPARE(b.les.repertoireIds, (QStringList{u"X"_s, u"L"_s}));

        // A new showing: on from before, no way back.
        auto weer = b.maak(b.eigen);
        QCOMPARE(weer->rijstand(b.lied), (Kiesrijstand{true, false, u"staat al op het repertoire"_s}));
        QVERIFY(weer->kiezer().werkrij(eigenwerk(b.lied)).alErop);
    }

    // Parts: the first item's parts in the work's order; taking one back while another stays keeps
    // the lesson's mark.
    void delen() {
        Blad b;
        auto m = b.maak(b.eigen);
        m->wissel(eigenwerk(b.suite), u"c"_s);
        QCOMPARE(m->stand(b.suite, u"c"_s), weg);
        QCOMPARE(m->stand(b.suite, std::nullopt), geen);
        QCOMPARE(m->rijstand(b.suite), (Kiesrijstand{true, true, u"op het repertoire: c"_s}));
        m->wissel(eigenwerk(b.suite), u"a"_s);
        QCOMPARE(b.a.repertoire().size(), 1);
        QCOMPARE(b.a.repertoire().first().delen, (QStringList{u"c"_s, u"a"_s}));
        QCOMPARE(m->rijstand(b.suite).staat, u"op het repertoire: a, c"_s);
        QCOMPARE(b.les.repertoireIds, QStringList{u"W"_s});

        m->wissel(eigenwerk(b.suite), u"c"_s);
        QCOMPARE(b.a.repertoire().first().delen, QStringList{u"a"_s});
        QCOMPARE(b.les.repertoireIds, QStringList{u"W"_s});
        m->wissel(eigenwerk(b.suite), u"a"_s);
        QVERIFY(b.a.repertoire().isEmpty());
        QVERIFY(b.les.repertoireIds.isEmpty());
        QCOMPARE(m->spoor(), Repertoirekeuzespoor());
    }

    // A whole item made before the sheet opened: ticked, not to be taken off; a click changes
    // nothing, the lesson included.
    void heelItemVanTevoren() {
        Blad b;
        b.a.zetRepertoire({repertoirestuk(u"r"_s, u"I"_s, u"W"_s, 1)});
        b.les.repertoireIds = {u"Z"_s};
        auto m = b.maak(b.eigen);
        QCOMPARE(m->stand(b.suite, std::nullopt), vinkje);
        QCOMPARE(m->rijstand(b.suite), (Kiesrijstand{true, false, u"staat al op het repertoire"_s}));
        b.o.g->log.clear();
        m->kiezer().klikWerk(u"W"_s); // opens the part list
        m->kiezer().klikDeel(u"W"_s, std::nullopt);
        m->wissel(eigenwerk(b.suite), std::nullopt);
        QVERIFY(b.o.schrijfacties().isEmpty());
        QCOMPARE(b.les.repertoireIds, QStringList{u"Z"_s});
        QCOMPARE(m->spoor(), Repertoirekeuzespoor());
    }

    // What the pupil played in an earlier enrolment of the subject: the first in the repertoire's
    // order (the latest start); not for the enrolment itself, nor for a group.
    void eerderGespeeld() {
        Blad b;
        Inschrijving toen = inschrijving(u"I22"_s, u"P"_s, 2022);
        Inschrijving later = inschrijving(u"I23"_s, u"P"_s, 2023);
        b.a.zetInschrijvingen({b.eigen, toen, later});
        RepertoireItem oud = repertoirestuk(u"o"_s, u"I22"_s, u"L"_s, 1);
        oud.schooljaar = Schooljaar{2022};
        RepertoireItem nieuwer = repertoirestuk(u"n"_s, u"I23"_s, u"L"_s, 5);
        nieuwer.schooljaar = Schooljaar{2023};
        RepertoireItem suite22 = repertoirestuk(u"s"_s, u"I22"_s, u"W"_s, 2);
        suite22.schooljaar = Schooljaar{2022};
        b.a.zetRepertoire({oud, nieuwer, suite22});
        auto m = b.maak(b.eigen);
        QCOMPARE(m->rijstand(b.lied), (Kiesrijstand{false, false, u"al gespeeld in 2023-24"_s}));
        QCOMPARE(m->rijstand(b.suite).staat, u"al gespeeld in 2022-23"_s);
        QVERIFY(m->huidigRepertoire().isEmpty());

        // From the 2022 enrolment's own sheet the items of 2022 are its own.
        auto toenblad = b.maak(toen);
        QCOMPARE(toenblad->rijstand(b.suite).staat, u"staat al op het repertoire"_s);
        QCOMPARE(toenblad->rijstand(b.lied).staat, u"staat al op het repertoire"_s);
        QCOMPARE(toenblad->eerderGespeeld().value(u"L"_s), u"2023-24"_s);
        QVERIFY(!toenblad->eerderGespeeld().contains(u"X"_s));
    }

    // A group lesson: the group wins over the enrolment; every member gets the work, and the lesson's
    // works follow, not its repertoire list.
    void groepMetLes() {
        Blad b;
        b.o.groepsuur(u"U"_s, {u"I1"_s, u"I2"_s});
        const Lesuur uur = *b.a.lesuurMetId(u"U"_s);
        RepertoireItem vroeger = repertoirestuk(u"v"_s, u"I1"_s, u"L"_s, 1);
        vroeger.schooljaar = Schooljaar{2022};
        b.a.zetRepertoire({vroeger});
        auto m = b.maak(*b.a.inschrijvingMetId(u"I1"_s), uur);
        QCOMPARE(m->doel(), Repertoiredoel::groep(u"U"_s));
        QCOMPARE(m->doelnaam(), b.a.groepsuurnaam(uur));
        QVERIFY(m->eerderGespeeld().isEmpty());
        QCOMPARE(m->rijstand(b.lied), Kiesrijstand()); // the member's own item is not the group's

        m->wissel(eigenwerk(b.suite), u"b"_s);
        const QList<RepertoireItem> items =
            Repertoiregegevens::itemsVanWerk(b.a, u"W"_s, Repertoiredoel::groep(u"U"_s));
        QCOMPARE(items.size(), 2);
        QCOMPARE(m->rijstand(b.suite), (Kiesrijstand{true, true, u"op het repertoire: b"_s}));
        QCOMPARE(b.les.werkIds, QStringList{u"W"_s});
        QVERIFY(b.les.repertoireIds.isEmpty());
        m->wissel(eigenwerk(b.suite), u"b"_s);
        QVERIFY(Repertoiregegevens::itemsVanWerk(b.a, u"W"_s, Repertoiredoel::groep(u"U"_s)).isEmpty());
        QVERIFY(b.les.werkIds.isEmpty());
    }

    // A colleague's work with the id of an own work on the repertoire: its row is not ticked, and a
    // click puts a copy of it on, not the own work again.
    void collegawerkMetEigenId() {
        Blad b;
        b.a.zetGedeeldMetMij({leendeling(u"C"_s, u"Carla"_s)});
        b.a.zetGeleend({{u"C"_s, {repertoirewerk(u"L"_s, u"Wals"_s)}}});
        auto m = b.maak(b.eigen);
        m->kiezer().klikWerk(u"L"_s);
        QCOMPARE(b.a.repertoire().size(), 1);
        const Werkdelenkiezermodel& kiezer = m->kiezer();
        const Kastwerk wals =
            kiezer.getoondeWerken().at(kiezer.regels().at(*kiezer.rijVanWerk(u"C|L"_s)).werk);
        QCOMPARE(wals.werk.titel, u"Wals"_s);
        QVERIFY(!kiezer.werkrij(wals).stand.erop);
        m->kiezer().klikWerk(u"C|L"_s);
        QCOMPARE(b.a.repertoire().size(), 2);
        const Werk kopie = *b.a.werkMetId(b.a.repertoire().constLast().werkId);
        QCOMPARE(kopie.titel, u"Wals"_s);
        QCOMPARE(kopie.overgenomenVan->werkId, u"L"_s);
        QCOMPARE(b.les.repertoireIds, (QStringList{u"L"_s, kopie.id}));
    }

    // A colleague's work clicked twice: the second click takes back what the first put on; one copy,
    // one item, and the borrowed row gives way to the own copy.
    void collegawerkTweemaal() {
        Blad b;
        b.a.zetGedeeldMetMij({leendeling(u"C"_s, u"Carla"_s)});
        const Werk etude = repertoirewerk(u"G"_s, u"Etude"_s);
        b.a.zetGeleend({{u"C"_s, {etude}}});
        const Kastwerk geleend{etude, u"C"_s, u"Carla"_s};
        auto m = b.maak(b.eigen);
        QVERIFY(m->kiezer().rijVanWerk(u"C|G"_s));

        m->kiezer().klikWerk(u"C|G"_s);
        QCOMPARE(b.a.werken().size(), 3);
        const QString kopie = b.a.werken().last().id;
        QVERIFY(kopie != u"G"_s);
        QCOMPARE(b.a.repertoire().size(), 1);
        QCOMPARE(b.les.repertoireIds, QStringList{kopie});
        QVERIFY(!m->kiezer().rijVanWerk(u"C|G"_s));
        QVERIFY(m->kiezer().rijVanWerk(kopie));
        QCOMPARE(m->rijstand(b.a.werken().last()).staat, u"net erbij gezet"_s);

        // A click that still names the colleague's work, as the row did.
        m->wissel(geleend, std::nullopt);
        QCOMPARE(b.a.werken().size(), 3);
        QVERIFY(b.a.repertoire().isEmpty());
        QVERIFY(b.les.repertoireIds.isEmpty());
        m->wissel(geleend, std::nullopt);
        QCOMPARE(b.a.werken().size(), 3);
        QCOMPARE(b.a.repertoire().size(), 1);
        QCOMPARE(b.a.repertoire().first().werkId, kopie);
    }

    // Neither an enrolment nor a group: works without any status, and a click does nothing.
    void zonderDoel() {
        Blad b;
        b.a.zetRepertoire({repertoirestuk(u"r"_s, u"I"_s, u"L"_s, 1)});
        auto m = b.maak(std::nullopt);
        QVERIFY(!m->doel());
        QCOMPARE(m->doelnaam(), QString());
        QCOMPARE(m->rijstand(b.lied), Kiesrijstand());
        b.o.g->log.clear();
        m->wissel(eigenwerk(b.suite), std::nullopt);
        QVERIFY(b.o.schrijfacties().isEmpty());
        QVERIFY(b.les.repertoireIds.isEmpty());

        // A pupil who cannot be found: no subtitle.
        auto zoek = b.maak(inschrijving(u"I9"_s, u"niemand"_s));
        QCOMPARE(zoek->doelnaam(), QString());
    }
};

QTEST_GUILESS_MAIN(RepertoirekiesbladmodelTest)
#include "RepertoirekiesbladmodelTest.moc"
