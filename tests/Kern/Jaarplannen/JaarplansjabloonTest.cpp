/*
 * Follows year-plan templates through their use: stored and read back, matched against an
 * enrolment, described in one line, merged into a year plan and made from one. Most cases start
 * from the filled template of volledig() or from an empty one and change a field or two, so that
 * one rule decides the result. Reading forgives bad values under some keys and throws Leesfout for
 * others; two data tables mark that border. The merging case runs several calls on one plan, so
 * each expectation depends on the calls before it.
 */
#include "Kern/Jaarplannen/Jaarplansjabloon.h"
#include "Kern/Basis/Leesfout.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Opslag.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A fixed moment in UTC keeps the result independent of the clock and time zone of the machine.
const QDateTime moment(QDate(2025, 6, 1), QTime(9, 0), QTimeZone::utc());

// The values are given by position, so they must follow the field order of Jaarplanpunt. Every
// item gets a source, which lets the cases below see that a copy drops it.
Jaarplanpunt punt(const QString& id, const QString& tekst, QStringList doelen = {},
                  std::optional<QString> werkId = {}) {
    return Jaarplanpunt{id, tekst, werkId, u"bron"_s, u"1ste trimester"_s, doelen, u"samenspel"_s, QString()};
}

Jaarplansjabloon volledig() {
    Jaarplansjabloon s;
    s.id = u"S1"_s;
    s.naam = u"Trompet 2.1"_s;
    s.vak = u"Trompet"_s;
    s.leerjaar = Leerjaar{2, 1};
    s.volwassenen = true;
    s.richting = u"vertolkend"_s;
    s.notitie = u"Noot"_s;
    s.punten = {punt(u"P1"_s, u"Toonladders"_s, {u"D1"_s})};
    s.werken = {u"W1"_s, u"W2"_s, u"W3"_s};
    s.werkdoelen = {{u"W1"_s, {u"D2"_s}}};
    s.bijlagen = {Les::Bijlage{u"B1"_s, u"Oefenblad"_s, u"application/pdf"_s, moment, std::nullopt}};
    s.bijlagedoelen = {{u"B1"_s, {u"D3"_s}}};
    return s;
}

} // namespace

// Year-plan templates: stored form, description, and taking a template into a year plan.
class JaarplansjabloonTest : public QObject {
    Q_OBJECT

private slots:
    void heenEnTerug() {
        QCOMPARE(Opslag::heenEnTerug(volledig()), volledig());
        Jaarplansjabloon kaal = volledig();
        kaal.leerjaar.reset();
        kaal.volwassenen.reset();
        kaal.richting.reset();
        QCOMPARE(Opslag::heenEnTerug(kaal), kaal);
        // volledig() fills twelve fields. With three optional ones cleared nine keys remain, so an
        // unset value is left out of the document.
        QCOMPARE(kaal.naarDocument().size(), 9);
    }

    void bijnaLeeg() {
        const Jaarplansjabloon eerste = Opslag::gelezen<Jaarplansjabloon>(QCborMap());
        // A document without an id still gets one, and a second reading gives the same, so it
        // can't be random.
        QCOMPARE(eerste.id.size(), 36);
        QCOMPARE(Opslag::gelezen<Jaarplansjabloon>(QCborMap()).id, eerste.id);
        QVERIFY(eerste.naam.isEmpty() && eerste.punten.isEmpty() && eerste.werkdoelen.isEmpty());
        // Unset must stay distinct from false, because false in volwassenen means young people.
        QVERIFY(!eerste.leerjaar && !eerste.volwassenen && !eerste.richting);
    }

    void zachteSleutels_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QCborValue>("waarde");
        QTest::addColumn<std::optional<Leerjaar>>("leerjaar");
        QTest::addColumn<std::optional<QString>>("richting");
        // A bad year is dropped without an error, and the direction next to it survives.
        QTest::newRow("leerjaar als getal")
            << u"leerjaar"_s << QCborValue(2) << std::optional<Leerjaar>() << std::optional(u"vertolkend"_s);
        QTest::newRow("leerjaar onzin") << u"leerjaar"_s << QCborValue(u"3.2V"_s) << std::optional<Leerjaar>()
                                        << std::optional(u"vertolkend"_s);
        // A longer name is reduced to the stored form, without the diaeresis; a text that names no
        // known direction gives no value.
        QTest::newRow("lange richting") << u"richting"_s << QCborValue(u"Optie Creërend spel"_s)
                                        << std::optional(Leerjaar{2, 1}) << std::optional(u"creerend"_s);
        QTest::newRow("geen richting") << u"richting"_s << QCborValue(u"Dans"_s)
                                       << std::optional(Leerjaar{2, 1}) << std::optional<QString>();
    }

    void zachteSleutels() {
        QFETCH(QString, sleutel);
        QFETCH(QCborValue, waarde);
        const Jaarplansjabloon s =
            Opslag::gelezen<Jaarplansjabloon>(Opslag::met(volledig().naarDocument(), sleutel, waarde));
        QTEST(s.leerjaar, "leerjaar");
        QTEST(s.richting, "richting");
    }

    void onleesbaar_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QCborValue>("waarde");
        // These wrong types stop the reading. The direction is forgiving about an unknown text but
        // not about a number, while the year accepts both and stays unset.
        QTest::newRow("volwassenen als tekst") << u"volwassenen"_s << QCborValue(u"ja"_s);
        QTest::newRow("richting als getal") << u"richting"_s << QCborValue(1);
        QTest::newRow("werken als tekst") << u"werken"_s << QCborValue(u"W1"_s);
        // The wrong value sits two levels deep, in the goals of one item, and still rejects the
        // whole template.
        QTest::newRow("punt met doel als getal")
            << u"punten"_s << QCborValue(QCborArray{QCborMap{{u"doelen"_s, QCborArray{1}}}});
    }

    void onleesbaar() {
        QFETCH(QString, sleutel);
        QFETCH(QCborValue, waarde);
        // An empty map is readable, as bijnaLeeg shows, so the exception can come only from the
        // one key given here.
        QVERIFY_THROWS_EXCEPTION(Leesfout, Opslag::gelezen<Jaarplansjabloon>(QCborMap{{sleutel, waarde}}));
    }

    void pastBij_data() {
        QTest::addColumn<Jaarplansjabloon>("sjabloon");
        QTest::addColumn<std::optional<QString>>("richtingsnaam");
        QTest::addColumn<bool>("past");
        // This template asks nothing and so fits any enrolment in the table. Each of the others
        // sets one criterion, which alone decides its row.
        Jaarplansjabloon leeg;
        Jaarplansjabloon vak = leeg;
        // Spaces, capitals and the full stop don't count in the comparison with "piano".
        vak.vak = u" PIANO. "_s;
        Jaarplansjabloon ander = leeg;
        ander.vak = u"Viool"_s;
        Jaarplansjabloon jaar = leeg;
        jaar.leerjaar = Leerjaar{2, 1};
        Jaarplansjabloon jaar22 = leeg;
        jaar22.leerjaar = Leerjaar{2, 2};
        Jaarplansjabloon volwassen = leeg;
        volwassen.volwassenen = true;
        Jaarplansjabloon jong = leeg;
        jong.volwassenen = false;
        Jaarplansjabloon vertolkend = leeg;
        vertolkend.richting = u"vertolkend"_s;
        QTest::newRow("niets gezet") << leeg << std::optional<QString>() << true;
        QTest::newRow("vak in zoekvorm") << vak << std::optional<QString>() << true;
        QTest::newRow("ander vak") << ander << std::optional<QString>() << false;
        QTest::newRow("leerjaar") << jaar << std::optional<QString>() << true;
        QTest::newRow("ander leerjaar") << jaar22 << std::optional<QString>() << false;
        QTest::newRow("volwassenen") << volwassen << std::optional<QString>() << true;
        QTest::newRow("jongeren") << jong << std::optional<QString>() << false;
        QTest::newRow("richting uit de naam")
            << vertolkend << std::optional(u"Vertolkende richting"_s) << true;
        // The enrolment's own direction is "vertolkend", but the name passed in goes first, so the
        // template doesn't fit.
        QTest::newRow("naam gaat voor eigen richting") << vertolkend << std::optional(u"Creërend"_s) << false;
    }

    // An adult enrolment in piano 2.1 whose own direction is "vertolkend".
    void pastBij() {
        QFETCH(Jaarplansjabloon, sjabloon);
        QFETCH(std::optional<QString>, richtingsnaam);
        Inschrijving i;
        i.instrument = u"piano"_s;
        i.leerjaar = Leerjaar{2, 1};
        i.doelgroep = u"Volwassenen"_s;
        i.richting = u"vertolkend"_s;
        QTEST(sjabloon.pastBij(i, richtingsnaam), "past");

        // Without any direction, a template that asks one never fits.
        i.richting.reset();
        // The name has to be left out here as well, since it could supply a direction by itself.
        if (sjabloon.richting)
            QVERIFY(!sjabloon.pastBij(i, std::nullopt));
        // Without a target group the enrolment counts as young people.
        i.doelgroep.reset();
        // In these rows the target group is the only criterion, so the outcome is the reverse of
        // the flag: a template for adults no longer fits and one for young people now does.
        if (sjabloon.volwassenen && !sjabloon.richting)
            QCOMPARE(sjabloon.pastBij(i, richtingsnaam), !*sjabloon.volwassenen);
    }

    void omschrijving_data() {
        QTest::addColumn<Jaarplansjabloon>("sjabloon");
        QTest::addColumn<QString>("omschrijving");
        // With a year, adults show as the V in "2.1V" and get no part of their own.
        QTest::newRow("alles") << volledig()
                               << u"Trompet · leerjaar 2.1V · vertolkend · 1 item · 3 werken · 1 bijlage"_s;
        // Without a year the target group is written out. Zero works and zero attachments are left
        // out, but zero items are shown.
        Jaarplansjabloon jong;
        jong.volwassenen = false;
        jong.richting = u"vertolkend"_s;
        QTest::newRow("jongeren zonder leerjaar")
            << jong << u"elk vak · elk leerjaar · jongeren · vertolkend · 0 items"_s;
        // For young people the year stands without a suffix and the group isn't mentioned. The
        // stored "creerend" is shown with its diaeresis, and the second attachment brings the
        // plural.
        Jaarplansjabloon metJaar = volledig();
        metJaar.volwassenen = false;
        metJaar.richting = u"creerend"_s;
        metJaar.werken.clear();
        metJaar.bijlagen.append(metJaar.bijlagen.first());
        QTest::newRow("jongeren met leerjaar")
            << metJaar << u"Trompet · leerjaar 2.1 · creërend · 1 item · 2 bijlagen"_s;
        Jaarplansjabloon volwassenen;
        volwassenen.volwassenen = true;
        // A direction outside the known ones is kept and shown in lower case.
        volwassenen.richting = u"Vrije Richting"_s;
        volwassenen.punten = {punt(u"P1"_s, u"A"_s), punt(u"P2"_s, u"B"_s)};
        QTest::newRow("andere richting, twee items")
            << volwassenen << u"elk vak · elk leerjaar · volwassenen · vrije richting · 2 items"_s;
        QTest::newRow("niets") << Jaarplansjabloon() << u"elk vak · elk leerjaar · 0 items"_s;
    }

    void omschrijving() {
        QFETCH(Jaarplansjabloon, sjabloon);
        QTEST(sjabloon.omschrijving(), "omschrijving");
    }

    void kenmerken() {
        // Four is also the number of criteria that pastBij weighs: subject, year, target group and
        // direction.
        QCOMPARE(volledig().aantalKenmerken(), 4);
        QCOMPARE(Jaarplansjabloon().aantalKenmerken(), 0);
        Jaarplansjabloon jong = volledig();
        jong.volwassenen = false;
        QCOMPARE(jong.leerjaarlabel(), u"2.1"_s);
        jong.volwassenen.reset();
        QCOMPARE(jong.leerjaarlabel(), u"2.1"_s);
    }

    void neemSjabloonOver() {
        Jaarplansjabloon sjabloon = volledig();
        // T1 matches P1 apart from a space and a capital, T3 repeats T2 and T4 is blank, so only
        // T2 is added. Here the work on P1 doesn't make it a different item, unlike in the merging
        // of two plans.
        sjabloon.punten = {punt(u"T1"_s, u"Toonladders"_s, {u"D1"_s}), punt(u"T2"_s, u"Etude"_s, {u"D2"_s}),
                           punt(u"T3"_s, u"etude."_s), punt(u"T4"_s, u"  "_s)};
        sjabloon.notitie = u"  Sjabloonnoot \n"_s;
        Jaarplan plan;
        plan.punten = {punt(u"P1"_s, u" toonladders"_s, {}, u"W1"_s)};

        // The leading colons are needed: inside the class the plain name means this test slot,
        // which hides the free function.
        QCOMPARE(::neemSjabloonOver(plan, sjabloon), 1);
        QCOMPARE(plan.punten.size(), 2);
        // This reference points into the plan's list, so it is used up before the plan is passed
        // on for changes again.
        const Jaarplanpunt& nieuw = plan.punten.last();
        QCOMPARE(nieuw.tekst, u"Etude"_s);
        QVERIFY(nieuw.id != u"T2"_s && !nieuw.werkId && !nieuw.bron);
        QCOMPARE(plan.notitie, u"Sjabloonnoot"_s);
        QCOMPARE(::neemSjabloonOver(plan, sjabloon), 0);
        QCOMPARE(plan.sjablonen, QStringList{u"S1"_s});
        QVERIFY(heeftSjabloon(plan, sjabloon));

        // T1 wasn't added, but its goal D1 is missing from the matching P1, whose id is the key.
        // The copy of T2 already has D2. Linking reports one goal, and a second run finds nothing
        // left.
        QCOMPARE(ontbrekendeDoelen(plan, sjabloon), (QMap<QString, QStringList>{{u"P1"_s, {u"D1"_s}}}));
        QCOMPARE(koppelOntbrekendeDoelen(plan, sjabloon), 1);
        QCOMPARE(koppelOntbrekendeDoelen(plan, sjabloon), 0);

        // The id S1 is still in plan.sjablonen, but without the items that alone doesn't count as
        // having the template.
        plan.punten.clear();
        QVERIFY(!heeftSjabloon(plan, sjabloon));
    }

    void voorbeelden() {
        const QList<Jaarplansjabloon>& voorbeelden = Jaarplansjabloon::voorbeelden();
        QVERIFY(!voorbeelden.isEmpty());
        QVERIFY(voorbeelden.first().isVoorbeeld());
        QVERIFY(!volledig().isVoorbeeld());
        QCOMPARE(voorbeelden.first().leerjaar, (Leerjaar{2, 1}));

        QTemporaryDir map;
        const Kernbundel bundel(map.path());
        // The folder is still empty, so a missing file gives an empty list and not an error.
        QVERIFY(Jaarplansjabloon::leesVoorbeelden(bundel).isEmpty());
        QFile bestand(map.filePath(u"voorbeeldsjablonen.json"_s));
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        // The second entry has a text where a list belongs. That discards the whole file,
        // including the first entry.
        bestand.write(R"([{"id": "A"}, {"id": "B", "punten": "geen lijst"}])");
        // Closing writes out the buffered text, which must be on disk before the next reading.
        bestand.close();
        QVERIFY(Jaarplansjabloon::leesVoorbeelden(bundel).isEmpty());
    }

    void uitJaarplan() {
        Jaarplan plan;
        plan.notitie = u"Noot"_s;
        // P1 belongs to a work and is left out of the template; P2 goes in under a new id and
        // without its source.
        plan.punten = {punt(u"P1"_s, u"Werkje"_s, {}, u"W1"_s), punt(u"P2"_s, u"Toonladders"_s, {u"D1"_s})};
        const Jaarplansjabloon s =
            Jaarplansjabloon::uitJaarplan(u"Nieuw"_s, u"Hoorn"_s, std::nullopt, true, u"Creërend"_s, plan);
        QCOMPARE(s.richting, u"creerend"_s);
        QCOMPARE(s.punten.size(), 1);
        QCOMPARE(s.punten[0].tekst, u"Toonladders"_s);
        QVERIFY(s.punten[0].id != u"P2"_s && !s.punten[0].bron);
        QCOMPARE(s.notitie, u"Noot"_s);
    }
};

QTEST_GUILESS_MAIN(JaarplansjabloonTest)
#include "JaarplansjabloonTest.moc"
