#include "Kern/Lessen/Roosterplanner.h"
#include "Kern/Lessen/Roosterloting.h"

#include "Lessen/Referentieplanner.h"

#include <QTest>

#include <limits>
#include <random>

using namespace Qt::StringLiterals;

using Uur = Roosterplanner::Uur;
using Leerling = Roosterplanner::Leerling;
using Reden = Roosterplanner::Reden;
using Resultaat = Roosterplanner::Resultaat;

namespace {

// A free pupil who can come to the given hours; a "*" after an id marks it preferred.
Leerling vrij(const QString& id, std::optional<qint64> graad, const QStringList& uren,
              const QString& instrument = u"piano"_s) {
    Leerling l{id, graad, instrument, {}, std::nullopt, false};
    for (const QString& uur : uren) {
        const bool voorkeur = uur.endsWith(u'*');
        l.mogelijk.insert(voorkeur ? uur.chopped(1) : uur, voorkeur);
    }
    return l;
}

Leerling vast(const QString& id, std::optional<qint64> graad, const QString& uur, const QStringList& uren,
              const QString& instrument = u"piano"_s) {
    Leerling l = vrij(id, graad, uren, instrument);
    l.uur = uur;
    l.vast = true;
    return l;
}

Resultaat resultaat(QMap<QString, QString> plaatsing, QMap<QString, Reden> nietGeplaatst, qint64 kosten) {
    return Resultaat{std::move(plaatsing), std::move(nietGeplaatst), kosten};
}

// A school drawn from a seed: hours with 0 to 4 places (some sharing an id), pupils with grades 0 to 6
// or none, a few instruments written in different ways, some preferred hours, some unknown hour ids
// and some fixed pupils (a few in an hour that does not exist).
std::pair<QList<Uur>, QList<Leerling>> school(unsigned zaad, int aantalUren, int aantalLeerlingen) {
    std::mt19937 toeval(zaad);
    const auto getal = [&](int n) { return int(toeval() % unsigned(n)); };
    QList<Uur> uren;
    for (int h = 0; h < aantalUren; ++h)
        uren.append({u"U%1"_s.arg(getal(10) == 0 ? std::max(h - 1, 0) : h),
                     qint64(getal(6) == 0 ? 0 : 1 + getal(4))});
    const QStringList instrumenten = {u"Piano"_s,     u"piano "_s,    u"Viool"_s,
                                      u"alt-viool"_s, u"alt_viool"_s, u"Gitaar"_s};
    QList<Leerling> leerlingen;
    for (int p = 0; p < aantalLeerlingen; ++p) {
        Leerling l;
        l.id = u"L%1"_s.arg(p);
        if (const int g = getal(8); g < 7)
            l.graad = g;
        l.instrument = instrumenten.at(getal(int(instrumenten.size())));
        const int keuzes = 1 + getal(6);
        for (int k = 0; k < keuzes; ++k)
            l.mogelijk.insert(u"U%1"_s.arg(getal(aantalUren + 1)), getal(4) == 0);
        if (getal(6) == 0) {
            l.vast = true;
            l.uur = u"U%1"_s.arg(getal(aantalUren + 1));
        } else if (getal(4) == 0) {
            l.uur = u"U%1"_s.arg(getal(aantalUren));
        }
        leerlingen.append(l);
    }
    return {uren, leerlingen};
}

// A small school as families answer: hours back to back over the week with 1 to 4 places, pupils
// with grade 1 to 6 or none, each able to come to 2 to 8 hours in a row around one moment (some
// preferred), now and then one fixed in its first hour.
std::pair<QList<Uur>, QList<Leerling>> schoolInBlokken(unsigned zaad, int aantalUren, int aantalLeerlingen) {
    std::mt19937 toeval(zaad);
    const auto getal = [&](int n) { return int(toeval() % unsigned(n)); };
    QList<Uur> uren;
    for (int h = 0; h < aantalUren; ++h)
        uren.append({u"U%1"_s.arg(h), qint64(1 + getal(4))});
    const QStringList instrumenten = {u"Piano"_s, u"piano "_s, u"Viool"_s, u"alt-viool"_s, u"Gitaar"_s};
    QList<Leerling> leerlingen;
    for (int p = 0; p < aantalLeerlingen; ++p) {
        Leerling l;
        l.id = u"L%1"_s.arg(p);
        if (const int g = getal(7); g < 6)
            l.graad = g + 1;
        l.instrument = instrumenten.at(getal(int(instrumenten.size())));
        const int eerste = getal(aantalUren);
        const int aantal = 2 + getal(7);
        for (int k = 0; k < aantal; ++k)
            l.mogelijk.insert(uren.at((eerste + k) % aantalUren).id, getal(5) == 0);
        if (getal(16) == 0) {
            l.vast = true;
            l.uur = l.mogelijk.firstKey();
        }
        leerlingen.append(l);
    }
    return {uren, leerlingen};
}

// The lowest cost of every placement the planner may make, found by trying them all: each free pupil
// in one of its hours or in none, and no group with a free pupil in it over its places or mixing the
// first grade. A branch ends once what it has cost reaches the best found: a group with members never
// gets cheaper by growing, and an empty one costs nothing below 0. For a handful of pupils only.
qint64 kleinsteKosten(const QList<Uur>& uren, const QList<Leerling>& leerlingen) {
    const int n = int(leerlingen.size());
    Q_ASSERT(n <= 10);
    Referentieplanner weging(uren, leerlingen);
    QHash<QString, int> positie;
    for (int h = 0; h < uren.size(); ++h) {
        if (!positie.contains(uren[h].id))
            positie.insert(uren[h].id, h);
    }
    // Groups as sets of pupils; an hour's cost does not depend on the order of its group.
    QList<quint32> groep(uren.size(), 0);
    qint64 vasteKosten = 0;
    QList<int> vrije;
    QList<QList<int>> mogelijk(n);
    for (int p = 0; p < n; ++p) {
        const Leerling& l = leerlingen[p];
        if (l.vast) {
            const int h = l.uur ? positie.value(*l.uur, -1) : -1;
            if (h >= 0)
                groep[h] |= 1u << p;
            vasteKosten += weging.leerlingkosten(p, h);
            continue;
        }
        vrije.append(p);
        for (int h = 0; h < uren.size(); ++h) {
            if (positie.value(uren[h].id) == h && l.mogelijk.contains(uren[h].id))
                mogelijk[p].append(h);
        }
    }
    // Per hour and set: its cost, and whether it fits (-1: not weighed yet).
    QList<qint64> prijs(uren.size() << n, -1);
    QList<int> pastIn(uren.size() << n, -1);
    const auto weeg = [&](int h, quint32 set) {
        const qsizetype i = (qsizetype(h) << n) | set;
        if (prijs[i] < 0) {
            QList<int> leden;
            QList<std::optional<qint64>> graden;
            for (int p = 0; p < n; ++p) {
                if (set & (1u << p)) {
                    leden.append(p);
                    graden.append(leerlingen[p].graad);
                }
            }
            prijs[i] = weging.uurkosten(h, leden);
            pastIn[i] = graden.size() <= uren[h].maximum &&
                        !Roosterplanner::oordeel(graden, uren[h].maximum).eersteGraadGemengd;
        }
        return i;
    };
    const auto ondergrens = [&](int h, quint32 set) { return set == 0 ? 0 : prijs[weeg(h, set)]; };
    qint64 uurgrens = 0;
    for (int h = 0; h < uren.size(); ++h)
        uurgrens += ondergrens(h, groep[h]);
    qint64 beste = std::numeric_limits<qint64>::max();
    const auto zoek = [&](const auto& zelf, int i, qint64 kosten, qint64 grens) -> void {
        if (kosten + grens >= beste)
            return;
        if (i == vrije.size()) {
            for (int h = 0; h < uren.size(); ++h)
                kosten += prijs[weeg(h, groep[h])];
            beste = std::min(beste, kosten);
            return;
        }
        const int p = vrije[i];
        for (const int h : mogelijk[p]) {
            const quint32 oud = groep[h];
            const qsizetype j = weeg(h, oud | (1u << p));
            if (!pastIn[j])
                continue;
            groep[h] = oud | (1u << p);
            zelf(zelf, i + 1, kosten + weging.leerlingkosten(p, h), grens - ondergrens(h, oud) + prijs[j]);
            groep[h] = oud;
        }
        zelf(zelf, i + 1, kosten + weging.leerlingkosten(p, -1), grens);
    };
    zoek(zoek, 0, vasteKosten, uurgrens);
    return beste;
}

// A small school of either kind: "los" from `school`, "blokken" from `schoolInBlokken`; 2 to 5 hours,
// 3 to 8 pupils.
std::pair<QList<Uur>, QList<Leerling>> kleineSchool(const QString& soort, unsigned zaad) {
    const int uren = 2 + int(zaad % 4);
    const int leerlingen = 3 + int(zaad / 4 % 6);
    return soort == u"los"_s ? school(zaad, uren, leerlingen) : schoolInBlokken(zaad, uren, leerlingen);
}

// The whole result in one number: FNV-1a over every placement and every reason, in pupil id order.
quint64 vingerafdruk(const Resultaat& r) {
    QString tekst;
    for (auto it = r.plaatsing.cbegin(); it != r.plaatsing.cend(); ++it)
        tekst += it.key() + u':' + it.value() + u';';
    for (auto it = r.nietGeplaatst.cbegin(); it != r.nietGeplaatst.cend(); ++it)
        tekst += it.key() + u'!' + Roosterplanner::ruweWaarde(it.value()) + u';';
    quint64 h = 14'695'981'039'346'656'037ULL;
    for (const char c : tekst.toUtf8()) {
        h ^= quint8(c);
        h *= 1'099'511'628'211ULL;
    }
    return h;
}

} // namespace

class RoosterplannerTest : public QObject {
    Q_OBJECT

private slots:
    void plan_data() {
        QTest::addColumn<QList<Uur>>("uren");
        QTest::addColumn<QList<Leerling>>("leerlingen");
        QTest::addColumn<Resultaat>("verwacht");

        const Uur u{u"U"_s, 4};
        const Uur v{u"V"_s, 4};

        QTest::newRow("geen uren")
            << QList<Uur>{} << QList{vrij(u"A"_s, 2, {u"X"_s}), vrij(u"B"_s, 2, {})}
            << resultaat({}, {{u"A"_s, Reden::geenLesmomenten}, {u"B"_s, Reden::geenLesmomenten}}, 100'000);
        // Two grade-2 pianists share nothing when each can have an hour of their own: 2 + 2 against
        // 8 + 300.
        QTest::newRow("twee uren, elk een eigen leerling")
            << QList{u, v} << QList{vrij(u"A"_s, 2, {u"U"_s, u"V"_s}), vrij(u"B"_s, 2, {u"U"_s, u"V"_s})}
            << resultaat({{u"A"_s, u"U"_s}, {u"B"_s, u"V"_s}}, {}, 4);
        QTest::newRow("voorkeur") << QList{u, v} << QList{vrij(u"A"_s, 2, {u"U"_s, u"V*"_s})}
                                  << resultaat({{u"A"_s, u"V"_s}}, {}, 300 + 2);
        QTest::newRow("vrije leerling begint zonder uur") << QList{u, v} << QList{[] {
            Leerling l = vrij(u"A"_s, 3, {u"U"_s});
            l.uur = u"V"_s;
            return l;
        }()} << resultaat({{u"A"_s, u"U"_s}}, {}, 3 + 300);
        QTest::newRow("alles vast") << QList{u, v}
                                    << QList{vast(u"A"_s, 2, u"U"_s, {u"U"_s}),
                                             vast(u"B"_s, 2, u"U"_s, {u"U"_s})}
                                    << resultaat({}, {}, 8 + 300);
        QTest::newRow("vast in een onbekend uur")
            << QList{u} << QList{vast(u"A"_s, 2, u"Z"_s, {u"U"_s}), vast(u"B"_s, 2, u"Z"_s, {})}
            << resultaat({}, {}, 300 + 100'000);
        // Fixed pupils break both rules; the penalties keep the free grade-1 pupil out of their hour.
        QTest::newRow("vaste leerlingen over de grenzen")
            << QList{Uur{u"U"_s, 1}, v}
            << QList{vast(u"A"_s, 1, u"U"_s, {u"U"_s}), vast(u"B"_s, 2, u"U"_s, {u"U"_s}),
                     vrij(u"C"_s, 1, {u"U"_s, u"V"_s})}
            << resultaat({{u"C"_s, u"V"_s}}, {}, 1'000'000 + 1'000'000 + 8 + 40 + 2);
        QTest::newRow("alles vol") << QList{Uur{u"U"_s, 1}, Uur{u"N"_s, 0}}
                                   << QList{vast(u"A"_s, 2, u"U"_s, {u"U"_s}), vrij(u"B"_s, 2, {u"U"_s}),
                                            vrij(u"C"_s, 2, {u"N"_s})}
                                   << resultaat({}, {{u"B"_s, Reden::allesVol}, {u"C"_s, Reden::allesVol}},
                                                2 + 300 + 200'000);
        QTest::newRow("eerste graad bij andere graden")
            << QList{u}
            << QList{vast(u"A"_s, 1, u"U"_s, {u"U"_s}), vrij(u"B"_s, 2, {u"U"_s}), vrij(u"C"_s, 1, {u"U"_s})}
            << resultaat({{u"C"_s, u"U"_s}}, {{u"B"_s, Reden::andereGraden}}, 8 + 100'000);
        QTest::newRow("eerste graad niet gemengd")
            << QList{u} << QList{vrij(u"A"_s, 1, {u"U"_s}), vrij(u"B"_s, 2, {u"U"_s})}
            << resultaat({{u"A"_s, u"U"_s}}, {{u"B"_s, Reden::andereGraden}}, 2 + 100'000);
        QTest::newRow("onbekende lesmomenten")
            << QList{u} << QList{vrij(u"A"_s, 2, {u"Z*"_s})}
            << resultaat({}, {{u"A"_s, Reden::geenLesmomenten}}, 300 + 100'000);
        // An unknown preferred hour still makes the pupil one with a preference.
        QTest::newRow("onbekende voorkeur") << QList{u} << QList{vrij(u"A"_s, 2, {u"U"_s, u"Z*"_s})}
                                            << resultaat({{u"A"_s, u"U"_s}}, {}, 2 + 10'000);
        // The second hour with an id stays empty: both pupils go to the first.
        QTest::newRow("dubbel uur") << QList{u, Uur{u"U"_s, 4}}
                                    << QList{vast(u"A"_s, std::nullopt, u"U"_s, {u"U"_s}),
                                             vrij(u"B"_s, std::nullopt, {u"U"_s})}
                                    << resultaat({{u"B"_s, u"U"_s}}, {}, 8 + 300);
        // A takes U first; B can only have U (W holds the first grade), so A makes room and goes to V.
        QTest::newRow("verdringen") << QList{Uur{u"U"_s, 1}, Uur{u"V"_s, 1}, Uur{u"W"_s, 4}}
                                    << QList{vrij(u"A"_s, 2, {u"U"_s, u"V"_s}),
                                             vrij(u"B"_s, 2, {u"U"_s, u"W"_s}),
                                             vast(u"F"_s, 1, u"W"_s, {u"W"_s})}
                                    << resultaat({{u"A"_s, u"V"_s}, {u"B"_s, u"U"_s}}, {}, 2 + 2 + 2);
        // The first grade takes U first; no pupil moving alone, nor a chain, gets the other two in
        // without leaving one out, only placing all three anew.
        QTest::newRow("de eerste graad maakt plaats voor twee")
            << QList{u}
            << QList{vrij(u"A"_s, 1, {u"U"_s}), vrij(u"B"_s, 2, {u"U"_s}), vrij(u"C"_s, 2, {u"U"_s})}
            << resultaat({{u"B"_s, u"U"_s}, {u"C"_s, u"U"_s}}, {{u"A"_s, Reden::andereGraden}}, 8 + 100'000);
        QTest::newRow("zonder uren om te kiezen") << QList{u} << QList{vrij(u"A"_s, 2, {})}
                                                  << resultaat({}, {{u"A"_s, Reden::geenLesmomenten}}, 300);
    }

    void plan() {
        QFETCH(QList<Uur>, uren);
        QFETCH(QList<Leerling>, leerlingen);
        QFETCH(Resultaat, verwacht);
        // Every example is found by the first attempt alone, which draws nothing.
        for (const int pogingen : {1, 24}) {
            const Resultaat r = Roosterplanner::plan(uren, leerlingen, pogingen);
            QCOMPARE(r.plaatsing, verwacht.plaatsing);
            QCOMPARE(r.nietGeplaatst, verwacht.nietGeplaatst);
            QCOMPARE(r.kosten, verwacht.kosten);
        }
    }

    // The cost of one hour, seen through a timetable whose pupils are all fixed in it.
    void kostenVanEenGroep_data() {
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<QList<std::optional<qint64>>>("graden");
        QTest::addColumn<QStringList>("instrumenten");
        QTest::addColumn<qint64>("kosten");
        using G = QList<std::optional<qint64>>;
        QTest::newRow("leeg") << qint64(4) << G{} << QStringList{} << qint64(300);
        QTest::newRow("1 van 4") << qint64(4) << G{2} << QStringList{u"piano"_s} << qint64(2);
        QTest::newRow("2 van 4") << qint64(4) << G{2, 2} << QStringList(2, u"piano"_s) << qint64(8);
        QTest::newRow("3 van 4") << qint64(4) << G{2, 2, 2} << QStringList(3, u"piano"_s) << qint64(17);
        QTest::newRow("instrumenten gelijk")
            << qint64(4) << G{2, 2, 2} << QStringList{u"Piano"_s, u"piano "_s, u"PIANO"_s} << qint64(17);
        QTest::newRow("altviool gelijk")
            << qint64(4) << G{2, 2, 2} << QStringList{u"alt-viool"_s, u"alt_viool"_s, u"alt viool"_s}
            << qint64(17);
        QTest::newRow("koppelteken is een spatie")
            << qint64(4) << G{2, 2, 2} << QStringList{u"pi-ano"_s, u"piano"_s, u"piano"_s} << qint64(17 + 10);
        QTest::newRow("graad 4") << qint64(4) << G{4, 4} << QStringList(2, u"piano"_s) << qint64(30 + 15);
        QTest::newRow("graad 4 te veel")
            << qint64(4) << G{4, 4, 4} << QStringList(3, u"piano"_s) << qint64(1'000 + 68 + 30);
        QTest::newRow("graden en instrumenten")
            << qint64(6) << G{3, 3, 2, std::nullopt}
            << QStringList{u"piano"_s, u"viool"_s, u"piano"_s, u"piano"_s} << qint64(1'000 + 53 + 80 + 10);
        QTest::newRow("geen graad is graad 0")
            << qint64(4) << G{std::nullopt, 0} << QStringList(2, u"piano"_s) << qint64(8);
        QTest::newRow("graad 0 bij de eerste graad")
            << qint64(4) << G{1, 0} << QStringList(2, u"piano"_s) << qint64(1'000'000 + 8 + 40);
        QTest::newRow("over het maximum")
            << qint64(1) << G{1, 1} << QStringList(2, u"piano"_s) << qint64(1'000'000 + 1'000 + 120);
        QTest::newRow("maximum 0") << qint64(0) << G{std::nullopt} << QStringList{u"piano"_s}
                                   << qint64(1'000'000 + 1'000 + 30);
    }

    void kostenVanEenGroep() {
        QFETCH(qint64, maximum);
        QFETCH(QList<std::optional<qint64>>, graden);
        QFETCH(QStringList, instrumenten);
        QList<Leerling> leerlingen;
        for (int i = 0; i < graden.size(); ++i)
            leerlingen.append(vast(u"L%1"_s.arg(i), graden.at(i), u"U"_s, {u"U"_s}, instrumenten.at(i)));
        const Resultaat r = Roosterplanner::plan({{u"U"_s, maximum}}, leerlingen, 3);
        QTEST(r.kosten, "kosten");
        QVERIFY(r.plaatsing.isEmpty() && r.nietGeplaatst.isEmpty());
        QCOMPARE(Referentieplanner({{u"U"_s, maximum}}, leerlingen).plan(1).kosten, r.kosten);
    }

    // A fixed pupil outside its hours costs 50,000; without any hour 100,000 when it named one.
    void leerlingkosten() {
        const QList<Uur> uren{{u"U"_s, 4}};
        QCOMPARE(Roosterplanner::plan(uren, {vast(u"A"_s, 2, u"U"_s, {u"V"_s})}, 1).kosten, 2 + 50'000);
        QCOMPARE(Roosterplanner::plan(uren, {vast(u"A"_s, 2, u"U"_s, {})}, 1).kosten, 2 + 50'000);
        QCOMPARE(Roosterplanner::plan(uren, {vast(u"A"_s, 2, u"U"_s, {u"U"_s, u"V*"_s})}, 1).kosten,
                 2 + 10'000);
        QCOMPARE(Roosterplanner::plan(uren, {vast(u"A"_s, 2, u"U"_s, {u"U*"_s, u"V"_s})}, 1).kosten, 2);
    }

    // Both searches cut a branch on it: a group with members never gets cheaper by growing.
    void groeiendeGroep() {
        std::mt19937 toeval(11);
        const auto getal = [&](int n) { return int(toeval() % unsigned(n)); };
        const QStringList instrumenten = {u"piano"_s, u"viool"_s, u"gitaar"_s};
        for (int keer = 0; keer < 200; ++keer) {
            const QList<Uur> uren{{u"U"_s, qint64(getal(5))}};
            QList<Leerling> leerlingen;
            qint64 vorige = 0;
            for (int n = 1; n <= 6; ++n) {
                const int g = getal(8);
                leerlingen.append(vast(u"L%1"_s.arg(n), g < 7 ? std::optional<qint64>(g) : std::nullopt,
                                       u"U"_s, {u"U"_s}, instrumenten.at(getal(3))));
                const qint64 kosten = Roosterplanner::plan(uren, leerlingen, 1).kosten;
                QVERIFY2(kosten >= vorige, qPrintable(u"keer %1, %2 leerlingen"_s.arg(keer).arg(n)));
                vorige = kosten;
            }
        }
    }

    void pogingen() {
        const auto [uren, leerlingen] = school(7, 10, 30);
        const Resultaat een = Roosterplanner::plan(uren, leerlingen, 1);
        QCOMPARE(Roosterplanner::plan(uren, leerlingen, 0), een);
        QCOMPARE(Roosterplanner::plan(uren, leerlingen, -4), een);
        const Resultaat veel = Roosterplanner::plan(uren, leerlingen, 24);
        QCOMPARE(Roosterplanner::plan(uren, leerlingen, 24), veel);
        QVERIFY(veel.kosten <= een.kosten);
    }

    void loting_data() {
        QTest::addColumn<int>("poging");
        QTest::addColumn<QList<quint64>>("trekkingen");
        QTest::newRow("0") << 0 << QList<quint64>{0, 0, 0};
        QTest::newRow("1") << 1 << QList<quint64>{0xd8dc0b8671525512, 0xa572baa6705c4acb, 0xe9d62793958791ec};
        QTest::newRow("2") << 2 << QList<quint64>{0x3ac7a8ccf709f1cb, 0x1fd3049f65071478, 0xc503e5ce1d23ed27};
    }

    void loting() {
        QFETCH(int, poging);
        Roosterloting loting(poging);
        QList<quint64> getrokken;
        for (int i = 0; i < 3; ++i)
            getrokken.append(loting.trek());
        QTEST(getrokken, "trekkingen");
    }

    // The planner with its cached costs must take every step the plain version takes.
    void zoalsDeReferentie_data() {
        QTest::addColumn<unsigned>("zaad");
        QTest::addColumn<int>("uren");
        QTest::addColumn<int>("leerlingen");
        QTest::addColumn<int>("pogingen");
        for (unsigned zaad = 1; zaad <= 16; ++zaad)
            QTest::addRow("school %u", zaad)
                << zaad << int(5 + zaad % 8) << int(2 * (5 + zaad % 8) + zaad % 3) << int(2 + zaad % 6);
        QTest::newRow("24 pogingen") << 99u << 8 << 24 << 24;
        QTest::newRow("groot") << 5u << 30 << 70 << 3;
        // Schools where a second round of improvement still changes the outcome.
        for (const unsigned zaad : {115u, 122u, 159u})
            QTest::addRow("school %u", zaad)
                << zaad << int(6 + zaad % 7) << int(3 * (6 + zaad % 7) + zaad % 5) << int(1 + zaad % 3);
        for (unsigned zaad = 20; zaad < 26; ++zaad)
            QTest::addRow("vol %u", zaad) << zaad << 10 << 36 << 4;
    }

    void zoalsDeReferentie() {
        QFETCH(unsigned, zaad);
        QFETCH(int, uren);
        QFETCH(int, leerlingen);
        QFETCH(int, pogingen);
        const auto [u, l] = school(zaad, uren, leerlingen);
        const Resultaat r = Roosterplanner::plan(u, l, pogingen);
        QCOMPARE(r, Referentieplanner(u, l).plan(pogingen));
        QCOMPARE(Roosterplanner::plan(u, l, 1), Referentieplanner(u, l).plan(1));
        QVERIFY(!r.plaatsing.isEmpty());
    }

    // Schools too large for the plain version, most with many pupils left out: the result the planner
    // gives, pinned, so a search that skips or reuses work must still take every step it took.
    void vastResultaat_data() {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<unsigned>("zaad");
        QTest::addColumn<int>("uren");
        QTest::addColumn<int>("leerlingen");
        QTest::addColumn<qint64>("kosten");
        QTest::addColumn<quint64>("afdruk");
        QTest::newRow("blokken, vol")
            << u"blokken"_s << 9u << 40 << 80 << qint64(252'819) << quint64(0x35d1c95f140ba6f6ULL);
        QTest::newRow("blokken, te vol")
            << u"blokken"_s << 3u << 40 << 160 << qint64(6'471'552) << quint64(0x353af98ee6204231ULL);
        QTest::newRow("los, te vol") << u"los"_s << 17u << 24 << 90 << qint64(6'310'486)
                                     << quint64(0xd2dfadf5470b5a6aULL);
    }

    void vastResultaat() {
        QFETCH(QString, soort);
        QFETCH(unsigned, zaad);
        QFETCH(int, uren);
        QFETCH(int, leerlingen);
        const auto [u, l] =
            soort == u"los"_s ? school(zaad, uren, leerlingen) : schoolInBlokken(zaad, uren, leerlingen);
        const Resultaat r = Roosterplanner::plan(u, l, 24);
        QTEST(r.kosten, "kosten");
        QTEST(vingerafdruk(r), "afdruk");
    }

    // Schools where moves, swaps and single displacements stop short of the cheapest placement.
    void optimaal_data() {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<unsigned>("zaad");
        // Chains of moves reach it.
        for (const unsigned zaad : {15u, 149u, 192u, 320u})
            QTest::addRow("los %u", zaad) << u"los"_s << zaad;
        for (const unsigned zaad : {10u, 14u, 149u, 603u})
            QTest::addRow("blokken %u", zaad) << u"blokken"_s << zaad;
        // Only placing the pupils of a few hours all over again does.
        for (const unsigned zaad : {87u, 512u, 828u, 852u})
            QTest::addRow("los %u, opnieuw", zaad) << u"los"_s << zaad;
        for (const unsigned zaad : {166u, 517u, 661u, 807u})
            QTest::addRow("blokken %u, opnieuw", zaad) << u"blokken"_s << zaad;
    }

    void optimaal() {
        QFETCH(QString, soort);
        QFETCH(unsigned, zaad);
        const auto [uren, leerlingen] = kleineSchool(soort, zaad);
        QCOMPARE(Roosterplanner::plan(uren, leerlingen, 24).kosten, kleinsteKosten(uren, leerlingen));
    }

    // Over many small schools of both kinds the planner finds the cheapest placement nearly always.
    void bijnaAltijdOptimaal() {
        int optimaal = 0;
        int totaal = 0;
        QStringList gemist;
        for (const QString& soort : {u"los"_s, u"blokken"_s}) {
            for (unsigned zaad = 1000; zaad < 1400; ++zaad) {
                const auto [uren, leerlingen] = kleineSchool(soort, zaad);
                ++totaal;
                if (Roosterplanner::plan(uren, leerlingen, 24).kosten == kleinsteKosten(uren, leerlingen))
                    ++optimaal;
                else
                    gemist.append(u"%1 %2"_s.arg(soort).arg(zaad));
            }
        }
        qInfo("%d van %d optimaal; gemist: %s", optimaal, totaal, qPrintable(gemist.join(u", "_s)));
        QVERIFY2(100 * optimaal >= 99 * totaal, qPrintable(u"%1 van %2"_s.arg(optimaal).arg(totaal)));
    }

    void oordeel_data() {
        QTest::addColumn<QList<std::optional<qint64>>>("graden");
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<Roosterplanner::Oordeel>("oordeel");
        using G = QList<std::optional<qint64>>;
        using O = Roosterplanner::Oordeel;
        const std::optional<qint64> geen;
        QTest::newRow("leeg") << G{} << qint64(4) << O{0, 4, 4, false};
        QTest::newRow("2, 2, 3") << G{2, 2, 3} << qint64(6) << O{3, 6, 3, false};
        QTest::newRow("niet begrensd door het maximum") << G{2} << qint64(1) << O{1, 1, 4, false};
        QTest::newRow("1 en 1") << G{1, 1} << qint64(4) << O{2, 4, 4, false};
        QTest::newRow("1 en 2") << G{1, 2} << qint64(4) << O{2, 4, 4, true};
        QTest::newRow("1 zonder graad") << G{1, geen} << qint64(4) << O{2, 4, 4, false};
        QTest::newRow("1 en 4") << G{1, 4} << qint64(4) << O{2, 4, 2, true};
        QTest::newRow("zonder graden") << G{geen, geen, geen} << qint64(2) << O{3, 2, 2, false};
        QTest::newRow("5 en zonder graad") << G{5, geen} << qint64(8) << O{2, 8, 2, false};
        QTest::newRow("1 en 6") << G{1, 6} << qint64(4) << O{2, 4, 4, true};
        QTest::newRow("0 en 1") << G{0, 1} << qint64(3) << O{2, 3, 3, true};
    }

    void oordeel() {
        QFETCH(QList<std::optional<qint64>>, graden);
        QFETCH(qint64, maximum);
        QTEST(Roosterplanner::oordeel(graden, maximum), "oordeel");
    }

    void maximumVoorGraad() {
        const QList<std::optional<qint64>> graden{std::nullopt, -1, 0, 1, 2, 3, 4, 5, 6};
        const QList<std::optional<qint64>> maxima{
            std::nullopt, std::nullopt, std::nullopt, std::nullopt, 4, 3, 2, 2, std::nullopt};
        for (qsizetype i = 0; i < graden.size(); ++i)
            QCOMPARE(Roosterplanner::maximumVoorGraad(graden.at(i)), maxima.at(i));
    }

    void instrumentsleutel() {
        QCOMPARE(Roosterplanner::instrumentsleutel(u" Alt-Viool_Solo. \n"_s), u"alt viool solo"_s);
        QCOMPARE(Roosterplanner::instrumentsleutel(u"Cello\u0301"_s), u"cello"_s);
        QCOMPARE(Roosterplanner::instrumentsleutel(u"Dwarsfluit  basso"_s), u"dwarsfluit  basso"_s);
    }

    void reden() {
        for (const Reden reden : {Reden::geenLesmomenten, Reden::allesVol, Reden::andereGraden})
            QCOMPARE(Roosterplanner::redenUit(Roosterplanner::ruweWaarde(reden)), reden);
        QCOMPARE(Roosterplanner::ruweWaarde(Reden::allesVol), u"allesVol"_s);
        QCOMPARE(Roosterplanner::redenUit(u"allesvol"_s), std::nullopt);
        QCOMPARE(Roosterplanner::tekst(Reden::geenLesmomenten),
                 u"geen van de opgegeven lesmomenten staat in dit rooster"_s);
        QCOMPARE(Roosterplanner::tekst(Reden::allesVol), u"de opgegeven lesmomenten zitten vol"_s);
        QCOMPARE(Roosterplanner::tekst(Reden::andereGraden), u"de eerste graad zit niet bij andere graden"_s);
    }
};

QTEST_GUILESS_MAIN(RoosterplannerTest)
#include "RoosterplannerTest.moc"
