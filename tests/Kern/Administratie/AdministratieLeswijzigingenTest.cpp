// Lesson occurrences and what happens to them: their ids and ranges, the cancellation an hour shares,
// choosing a reason, moving one occurrence or a whole day, and putting a moved lesson back.
#include "Opstelling.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Reden = Les::Afgelasting::Reden;
using Afgelasting = Les::Afgelasting;

// Must stay above maandag: constants in one source file are initialised in the order they are
// declared, and maandag already calls this calendar.
const Kalender brussel = belgischeKalender();
// Monday 13 October 2025, the start of the day in Brussels.
const QDateTime maandag = brussel.beginVanDag(QDate(2025, 10, 13));

// Midnight in Brussels as an instant. For 13 October 2025 that is 22:00 UTC on the 12th, so a date
// read off it without converting to Brussels time can be a day too early.
QDateTime dag(int jaar, int maand, int d) {
    return brussel.beginVanDag(QDate(jaar, maand, d));
}

// Times of day are minutes since midnight: begin 840 is 14:00, and with the default 45 minutes the
// hour ends at 885, 14:45.
Lesuur uur(const QString& id, qint64 begin, qint64 duur = 45, Weekdag weekdag = Weekdag::maandag) {
    Lesuur u = lesuur(id, u"A"_s, 2025, weekdag, begin);
    u.duurMinuten = duur;
    return u;
}

// Academy A with pupils P1–P3; I1–I3 (piano) in hour U on Monday 14:00–14:45; `G` a group hour.
void vul(Administratie& a, QList<Lesuur> extra = {}) {
    a.zetSchooljaar(Schooljaar{2025});
    Academie school = academie(u"A"_s);
    // Koor falls under the group subjects. Tests make a group hour by giving it this name as vak,
    // and an enrolment that fits no individual hour by giving it this instrument.
    school.instrumenten = {{u"Piano"_s, u"Muziek"_s}, {u"Koor"_s, Academie::Instrument::groepsvakken}};
    a.zetAcademies({school});
    a.zetLeerlingen({leerling(u"P1"_s, u"A"_s, u"Ann"_s, u"Claes"_s), leerling(u"P2"_s, u"A"_s, u"Bert"_s),
                     leerling(u"P3"_s, u"A"_s, u"Cas"_s)});
    QList<Inschrijving> lijst;
    for (const QString& id : {u"I1"_s, u"I2"_s, u"I3"_s}) {
        // I1 belongs to P1, I2 to P2 and I3 to P3: the digit is cut from the enrolment id. Tests
        // use this order by position too, so lijst[2] is I3.
        Inschrijving i = inschrijving(id, u"P"_s + id.mid(1));
        i.lesuurIds = {u"U"_s};
        lijst.append(i);
    }
    a.zetInschrijvingen(lijst);
    // U goes in front of whatever a test adds, and tests count on that: one drops U with mid(1),
    // another fetches it with first(). The list is a copy, so the caller's own stays as it was.
    extra.prepend(uur(u"U"_s, 840));
    a.zetLesuren(extra);
}

// A lesson that carries nothing but a cancellation. The key is an enrolment id, or "groep-" plus
// the hour's id for a group. The lesson's id comes from the key and the Brussels day, while datum
// keeps the exact instant, so a lesson at 18:00 still belongs to that day.
Les afgelasteLes(const QString& sleutel, const QDateTime& datum, const Afgelasting& afgelasting) {
    Les l = les(Les::lesIdVoorDatum(sleutel, datum, brussel), sleutel);
    l.datum = datum;
    l.lesinhoud.clear();
    l.afgelast = afgelasting;
    return l;
}

// Without an enrolment the occurrence stands for the whole hour; a third part would narrow it to
// one pupil.
Lesmoment moment(const QString& lesuurId, const QDateTime& datum = maandag) {
    return Lesmoment{lesuurId, datum, std::nullopt};
}

// Write actions are recorded as text with the kind of action in front, so counting by prefix tells
// how often one kind was written, whatever follows it.
qsizetype tel(const QStringList& acties, const QString& begin) {
    return std::count_if(acties.cbegin(), acties.cend(),
                         [&](const QString& s) { return s.startsWith(begin); });
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with the same name plus _data supplies its
// rows. The class holds no fields: a test that needs a store builds its own Opstelling, so tests
// can be moved or run alone.
class AdministratieLeswijzigingenTest : public QObject {
    Q_OBJECT

private slots:
    // The id is the hour, the seconds since 1970 and, for one pupil, the enrolment, joined by
    // bars. 1760306400 is midnight of 13 October 2025 in Brussels.
    void lesmomentId_data() {
        QTest::addColumn<qint64>("milliseconden");
        QTest::addColumn<std::optional<QString>>("inschrijving");
        QTest::addColumn<QString>("id");
        QTest::newRow("heel uur") << qint64(1'760'306'400'000) << std::optional<QString>()
                                  << u"U|1760306400"_s;
        QTest::newRow("breuk valt weg") << qint64(1'500) << std::optional<QString>() << u"U|1"_s;
        // Dividing -1500 ms by 1000 drops the fraction and gives -1; rounding down would give -2
        // and so another id for the same instant.
        QTest::newRow("voor 1970 naar nul") << qint64(-1'500) << std::optional<QString>() << u"U|-1"_s;
        QTest::newRow("een leerling") << qint64(0) << std::optional<QString>(u"I1"_s) << u"U|0|I1"_s;
    }
    void lesmomentId() {
        QFETCH(qint64, milliseconden);
        QFETCH(std::optional<QString>, inschrijving);
        QFETCH(QString, id);
        // The extra parentheses keep the commas inside the braces from being read as separators
        // between the macro's arguments.
        QCOMPARE(
            (Lesmoment{u"U"_s, QDateTime::fromMSecsSinceEpoch(milliseconden, QTimeZone::utc()), inschrijving}
                 .id()),
            id);
    }

    void lesmomentenZijnGelijkOpHetzelfdeOgenblik() {
        // The same instant written in UTC and in Brussels time has to be equal and hash alike, or
        // a set or map keyed by occurrences would hold it twice. One second of difference or an
        // enrolment makes it another occurrence.
        const Lesmoment utc{u"U"_s, maandag.toUTC(), std::nullopt};
        QCOMPARE(utc, moment(u"U"_s));
        QCOMPARE(qHash(utc), qHash(moment(u"U"_s)));
        QVERIFY(utc != (Lesmoment{u"U"_s, maandag, u"I1"_s}));
        QVERIFY(utc != (Lesmoment{u"U"_s, maandag.addSecs(1), std::nullopt}));
    }

    void lesmomentenInEenBereik() {
        Opstelling o;
        Administratie& a = o.maak();
        // G has no enrolment at all and is still listed, because its vak makes it a group hour; L
        // is an ordinary hour and drops out for lack of pupils.
        Lesuur groep = uur(u"G"_s, 600);
        groep.vak = u"Koor"_s;
        vul(a, {groep, uur(u"L"_s, 700)}); // L has nobody
        // The first end lies 18 hours after the second, yet the whole Monday comes back: the range
        // works by day, and its ends may be given in either order.
        const QList<Lesmoment> dag1 = a.lesmomenten(maandag.addSecs(18 * 3600), maandag, brussel);
        QCOMPARE(dag1, (QList<Lesmoment>{moment(u"G"_s), moment(u"U"_s)})); // by begin
        QCOMPARE(a.lesmomenten(maandag, maandag.addSecs(3600), brussel), dag1);
        const QList<Lesmoment> week = a.lesmomenten(dag(2025, 10, 20), maandag, brussel);
        // Both end days count: G and U on the 13th and again on the 20th make four.
        QCOMPARE(week.size(), 4);
        QCOMPARE(week.last(), moment(u"U"_s, dag(2025, 10, 20)));
        // One bar per id means hour and seconds without an enrolment part: the range yields whole
        // hours, not occurrences per pupil.
        for (const Lesmoment& m : week)
            QCOMPARE(m.id().count(u'|'), 1);
    }

    void gemeenschappelijkeAfgelasting_data() {
        QTest::addColumn<QList<std::optional<Afgelasting>>>("afgelastingen"); // I1, I2, I3
        QTest::addColumn<bool>("gedeeld");
        const Afgelasting vakantie = Afgelasting::maak(Reden::vakantie);
        // The moves made here share reason and date and differ in the target hour alone, so the
        // rows show that the target hour takes part in the comparison.
        const auto naar = [](const QString& uur) {
            return Afgelasting::maak(Reden::lesverplaatsing, std::nullopt, dag(2025, 10, 15), uur);
        };
        using Lijst = QList<std::optional<Afgelasting>>;
        QTest::newRow("alle drie gelijk") << Lijst{vakantie, vakantie, vakantie} << true;
        QTest::newRow("een zonder les") << Lijst{vakantie, vakantie, std::nullopt} << false;
        QTest::newRow("een met eigen woorden")
            << Lijst{vakantie, vakantie, Afgelasting::maak(Reden::vakantie, u"Herfst"_s)} << false;
        QTest::newRow("naar andere uren") << Lijst{naar(u"X"_s), naar(u"X"_s), naar(u"Y"_s)} << false;
        QTest::newRow("naar hetzelfde uur") << Lijst{naar(u"X"_s), naar(u"X"_s), naar(u"X"_s)} << true;
    }
    // An hour has a cancellation of its own when all its pupils have an equal one. Position i in
    // the row is enrolment I(i+1), and an empty place leaves that pupil without a lesson record,
    // which is enough to break the agreement.
    void gemeenschappelijkeAfgelasting() {
        QFETCH(QList<std::optional<Afgelasting>>, afgelastingen);
        QFETCH(bool, gedeeld);
        Opstelling o;
        Administratie& a = o.maak();
        vul(a);
        QList<Les> lessen;
        for (qsizetype i = 0; i < afgelastingen.size(); ++i)
            if (afgelastingen[i]) // one at 00:00, the others in the evening: the same day
                lessen.append(afgelasteLes(u"I"_s + QString::number(i + 1),
                                           maandag.addSecs(i ? 18 * 3600 : 0), *afgelastingen[i]));
        a.zetLessen(lessen);
        QCOMPARE(a.afgelastingVan(moment(u"U"_s)), gedeeld ? afgelastingen.first() : std::nullopt);
        // An hour that is not in the store gives no cancellation and no error.
        QCOMPARE(a.afgelastingVan(moment(u"weg"_s)), std::nullopt);
    }

    void eenRedenKiezen() {
        Opstelling o;
        Administratie& a = o.maak();
        // V: one pupil with verlofdag already; W: vakantie; X: verlofdag with own words.
        vul(a, {uur(u"V"_s, 600), uur(u"W"_s, 660), uur(u"X"_s, 720)});
        QList<Inschrijving> lijst = a.inschrijvingen();
        // V, W and X get one enrolment apiece, JV, JW and JX, all for P1, so whatever happens to
        // such an hour can be read from a single key.
        for (const QString& uurId : {u"V"_s, u"W"_s, u"X"_s}) {
            Inschrijving i = inschrijving(u"J"_s + uurId, u"P1"_s);
            i.lesuurIds = {uurId};
            lijst.append(i);
        }
        a.zetInschrijvingen(lijst);
        // I3 of U moved on its own: choosing for the whole hour leaves that move alone.
        const Afgelasting eigenZet =
            Afgelasting::maak(Reden::lesverplaatsing, std::nullopt, dag(2025, 10, 15).addSecs(3600), u"E"_s);
        a.zetLessen({afgelasteLes(u"JV"_s, maandag, Afgelasting::maak(Reden::verlofdag)),
                     afgelasteLes(u"JW"_s, maandag, Afgelasting::maak(Reden::vakantie)),
                     afgelasteLes(u"JX"_s, maandag, Afgelasting::maak(Reden::verlofdag, u"Eigen"_s)),
                     afgelasteLes(u"I3"_s, maandag, eigenZet)});
        const QList<Lesmoment> momenten = a.lesmomenten(maandag, maandag, brussel);
        QCOMPARE(momenten.size(), 4);
        // Two lists work together: the ids are the hours ticked, momenten is everything that was
        // on offer. Ticked hours U, X and W get the reason; V was offered with that same reason
        // and left unticked, which counts as taking it back. Passing the ticked hours alone would
        // leave V cancelled.
        a.zetAfgelastingen({moment(u"U"_s).id(), moment(u"X"_s).id(), moment(u"W"_s).id()}, momenten,
                           Reden::verlofdag);
        const Afgelasting verlof = Afgelasting::maak(Reden::verlofdag);
        QCOMPARE(a.afgelastingOpDatum(u"I1"_s, maandag), verlof);
        QCOMPARE(a.afgelastingOpDatum(u"I2"_s, maandag), verlof);
        QCOMPARE(a.afgelastingOpDatum(u"I3"_s, maandag), eigenZet);
        QCOMPARE(a.afgelastingOpDatum(u"JV"_s, maandag), std::nullopt); // not ticked: restored
        QCOMPARE(a.afgelastingOpDatum(u"JW"_s, maandag), verlof);
        QCOMPARE(a.afgelastingOpDatum(u"JX"_s, maandag), verlof); // own words gone

        // An hour moved as a whole keeps its move, ticked or not.
        a.zetLessen({afgelasteLes(u"JV"_s, maandag, eigenZet)});
        // The hour is ticked with a different reason, yet the move wins: overwriting it would lose
        // the link to the hour the lesson went to.
        a.zetAfgelastingen({moment(u"V"_s).id()}, momenten, Reden::studiedag);
        QCOMPARE(a.afgelastingOpDatum(u"JV"_s, maandag), eigenZet);
    }

    void eenLeerlingVerplaatsen() {
        Opstelling o;
        Administratie& a = o.maak();
        vul(a);
        // To Monday 7 September 2026, a day of the next school year, at 16:00.
        const QDateTime naar = dag(2026, 9, 7).addSecs(7200);
        // The target instant is 02:00, but only its day is used: eenmaligOp comes out as midnight,
        // and the start comes from minute 960, which is 16:00.
        const std::optional<Lesuur> nieuw =
            a.verplaatsLes(moment(u"U"_s), u"I2"_s, naar, 960, 45, u"Zaal 2"_s, brussel);
        QVERIFY(nieuw);
        QCOMPARE(nieuw->deelnemers, QStringList{u"I2"_s});
        QCOMPARE(nieuw->maxLeerlingen, 4);
        // The school year follows from the target day, not from the year that is open in the
        // store, which is 2025 here.
        QCOMPARE(nieuw->schooljaar, Schooljaar{2026});
        QCOMPARE(nieuw->weekdag, Weekdag::maandag);
        QCOMPARE(nieuw->eenmaligOp, dag(2026, 9, 7));
        // The new hour remembers the start of the lesson it replaces, not just its day: 840 × 60
        // seconds after midnight is Monday 14:00.
        QCOMPARE(nieuw->inPlaatsVan, maandag.addSecs(840 * 60));
        QCOMPARE(nieuw->lokaal, u"Zaal 2"_s);
        QCOMPARE(a.lesuurMetId(nieuw->id), nieuw);
        // Written once, already pointing back.
        QCOMPARE(tel(o.schrijfacties(), u"bewaarLesuur"_s), 1);
        // The link runs both ways. The old lesson's cancellation names the new start and the new
        // hour's id, and putting the lesson back later depends on that id to find the hour.
        QCOMPARE(a.afgelastingOpDatum(u"I2"_s, maandag),
                 Afgelasting::maak(Reden::lesverplaatsing, std::nullopt, dag(2026, 9, 7).addSecs(960 * 60),
                                   nieuw->id));
        QCOMPARE(a.afgelastingOpDatum(u"I1"_s, maandag), std::nullopt);
        QCOMPARE(a.afgelastingOpDatum(u"I3"_s, maandag), std::nullopt);
    }

    // Adding 960 minutes to midnight fails on two of these days. 29 March has 23 hours, so it
    // would end up at 17:00; 25 October has 25 hours, so it would end up at 15:00. The ordinary
    // Sunday is there for comparison.
    void verplaatstOpDeKlok_data() {
        QTest::addColumn<QDate>("naar");
        QTest::newRow("gewone zondag") << QDate(2026, 3, 22);
        QTest::newRow("zomeruur begint") << QDate(2026, 3, 29);
        QTest::newRow("winteruur begint") << QDate(2026, 10, 25);
    }

    // A lesson moved to 16:00 is moved to 16:00 on the clock, also on a day the clocks change.
    void verplaatstOpDeKlok() {
        QFETCH(QDate, naar);
        Opstelling o;
        Administratie& a = o.maak();
        vul(a);
        const std::optional<Lesuur> nieuw = a.verplaatsLes(moment(u"U"_s), u"I2"_s, brussel.beginVanDag(naar),
                                                           960, 45, std::nullopt, brussel);
        QVERIFY(nieuw);
        const std::optional<Afgelasting> verplaatst = a.afgelastingOpDatum(u"I2"_s, maandag);
        // Both levels are checked before they are dereferenced below: the lesson may have no
        // cancellation, and a cancellation may have no target. A failed QVERIFY leaves the
        // function.
        QVERIFY(verplaatst && verplaatst->naar);
        QCOMPARE(verplaatst->naar->toTimeZone(brussel.tijdzone()).time(), QTime(16, 0));
        QCOMPARE(brussel.dag(*verplaatst->naar), naar);
    }

    void alleenWieMeegaatIsVerplaatst() {
        Opstelling o;
        Administratie& a = o.maak();
        vul(a);
        Inschrijving koor = *a.inschrijvingMetId(u"I3"_s);
        koor.instrument = u"Koor"_s; // a group subject cannot join an individual hour
        QList<Inschrijving> lijst = a.inschrijvingen();
        lijst[2] = koor;
        a.zetInschrijvingen(lijst);
        // No enrolment given, so the whole hour is asked to move; I1 and I2 go along, and I3 keeps
        // its lesson on Monday without a cancellation.
        const std::optional<Lesuur> nieuw =
            a.verplaatsLes(moment(u"U"_s), std::nullopt, dag(2025, 10, 15), 960, 45, std::nullopt, brussel);
        QVERIFY(nieuw);
        QCOMPARE(nieuw->deelnemers, (QStringList{u"I1"_s, u"I2"_s}));
        QVERIFY(a.afgelastingOpDatum(u"I1"_s, maandag));
        QCOMPARE(a.afgelastingOpDatum(u"I3"_s, maandag), std::nullopt);
        // Nobody who can join: nothing moves and nothing is written.
        const qsizetype voor = o.schrijfacties().size();
        QCOMPARE(a.verplaatsLes(moment(u"U"_s), u"I3"_s, dag(2025, 10, 16), 960, 45, std::nullopt, brussel),
                 std::nullopt);
        QCOMPARE(o.schrijfacties().size(), voor);
    }

    void eenGroepsuurVerplaatsen() {
        Opstelling o;
        Administratie& a = o.maak();
        Lesuur groep = uur(u"G"_s, 600);
        groep.vak = u"Koor"_s;
        vul(a, {groep});
        QList<Inschrijving> lijst = a.inschrijvingen();
        for (Inschrijving& i : lijst) {
            i.instrument = u"Koor"_s;
            i.lesuurIds = {u"G"_s};
        }
        a.zetInschrijvingen(lijst);
        // I1 is named, but a group moves as one: all three pupils land in the new hour, and the
        // cancellation is stored once under the group's key instead of under the pupils' own.
        const std::optional<Lesuur> nieuw =
            a.verplaatsLes(moment(u"G"_s), u"I1"_s, dag(2025, 10, 15), 960, 45, std::nullopt, brussel);
        QVERIFY(nieuw);
        QCOMPARE(nieuw->vak, u"Koor"_s);
        QCOMPARE(nieuw->deelnemers, (QStringList{u"I1"_s, u"I2"_s, u"I3"_s}));
        QVERIFY(a.afgelastingOpDatum(u"groep-G"_s, maandag));
        QCOMPARE(a.afgelastingOpDatum(u"I1"_s, maandag), std::nullopt);
    }

    // The lesson goes to Wednesday 10:00, minute 600. An hour from 555 lasting 45 minutes ends
    // exactly at 600 and does not collide; lasting 60 it ends at 615 and overlaps by a quarter of
    // an hour.
    void botsingBijVerplaatsen_data() {
        QTest::addColumn<qint64>("anderBegin");
        QTest::addColumn<qint64>("anderDuur");
        QTest::addColumn<bool>("anderAfgelast");
        QTest::addColumn<bool>("verplaatst");
        QTest::newRow("raakt enkel") << qint64(555) << qint64(45) << false << true;
        QTest::newRow("overlapt") << qint64(555) << qint64(60) << false << false;
        QTest::newRow("overlapt maar afgelast") << qint64(555) << qint64(60) << true << true;
    }
    void botsingBijVerplaatsen() {
        QFETCH(qint64, anderBegin);
        QFETCH(qint64, anderDuur);
        QFETCH(bool, anderAfgelast);
        QFETCH(bool, verplaatst);
        Opstelling o;
        Administratie& a = o.maak();
        Lesuur ander = uur(u"D"_s, anderBegin, anderDuur, Weekdag::woensdag);
        // As a group hour D needs no pupils, and its cancellation sits under the one key groep-D
        // that the last row fills in.
        ander.vak = u"Koor"_s;
        vul(a, {ander});
        const QDateTime woensdag = dag(2025, 10, 15);
        if (anderAfgelast)
            a.zetLessen({afgelasteLes(u"groep-D"_s, woensdag, Afgelasting::maak(Reden::studiedag))});
        QCOMPARE(
            a.verplaatsLes(moment(u"U"_s), u"I1"_s, woensdag, 600, 45, std::nullopt, brussel).has_value(),
            verplaatst);
    }

    // I1 leaves, but I2 and I3 still have their lesson in U from 840 to 885. A start at 870
    // overlaps it and is refused; 885 follows on directly and is accepted.
    void eenLesIsZelfInDeWeg() {
        Opstelling o;
        Administratie& a = o.maak();
        vul(a);
        QCOMPARE(a.verplaatsLes(moment(u"U"_s), u"I1"_s, maandag, 870, 45, std::nullopt, brussel),
                 std::nullopt);
        QVERIFY(a.verplaatsLes(moment(u"U"_s), u"I1"_s, maandag, 885, 45, std::nullopt, brussel));
    }

    void eenDagVerplaatsen_data() {
        QTest::addColumn<QList<qint64>>("begins"); // three hours of 45 minutes on Monday
        QTest::addColumn<int>("naarDag");          // day of October 2025
        QTest::addColumn<qint64>("vanaf");
        QTest::addColumn<qint64>("tot");
        QTest::addColumn<bool>("zonderGrens");
        QTest::addColumn<QString>("fout");
        // From 09:00 to the end of the last lesson at 11:15 is 135 minutes, and the gaps are kept.
        // Starting at 840 the day therefore ends at 975, which is 16:15.
        const QList<qint64> ochtend{540, 585, 630};
        QTest::newRow("past") << ochtend << 14 << qint64(840) << qint64(1000) << false << QString();
        QTest::newRow("te laat")
            << ochtend << 14 << qint64(840) << qint64(945) << false
            << u"De lessen passen daar niet: met dezelfde tussenpozen heb je tot 16:15 nodig."_s;
        QTest::newRow("precies tot") << ochtend << 14 << qint64(840) << qint64(975) << false << QString();
        // Without a limit the value of tot is ignored, although 945 is too early. Midnight stays a
        // limit even then: 1320 + 135 = 1455 is past 1440, while 1305 + 135 is exactly 1440 and
        // fits.
        QTest::newRow("zonder grens") << ochtend << 14 << qint64(840) << qint64(945) << true << QString();
        QTest::newRow("over middernacht") << ochtend << 14 << qint64(1320) << qint64(1440) << true
                                          << u"De lessen lopen dan over middernacht."_s;
        QTest::newRow("tot middernacht")
            << ochtend << 14 << qint64(1305) << qint64(1440) << false << QString();
        // Tuesday has its own hour T at 09:00–09:45.
        QTest::newRow("botst") << ochtend << 14 << qint64(480) << qint64(1440) << false
                               << u"Om 08:45 botst het met je les van 09:00 tot 09:45."_s;
        // Later on the same Monday: the day's own hours are not in the way.
        QTest::newRow("zelfde dag") << ochtend << 13 << qint64(560) << qint64(1440) << false << QString();
        QTest::newRow("niets gekozen")
            << QList<qint64>{} << 14 << qint64(840) << qint64(1440) << false << u"Er is geen les gekozen."_s;
    }
    void eenDagVerplaatsen() {
        QFETCH(QList<qint64>, begins);
        QFETCH(int, naarDag);
        QFETCH(qint64, vanaf);
        QFETCH(qint64, tot);
        QFETCH(bool, zonderGrens);
        QFETCH(QString, fout);
        Opstelling o;
        Administratie& a = o.maak();
        // T has no pupils, and its place on Tuesday still counts as taken. In the colliding row M1
        // lands on 525–570 and M2 on 570–615; both overlap T at 540–585, and the message names the
        // earlier, 08:45.
        QList<Lesuur> uren{uur(u"T"_s, 540, 45, Weekdag::dinsdag)};
        QList<Lesmoment> momenten;
        // Given latest first: the plan orders them by begin.
        for (qsizetype i = begins.size() - 1; i >= 0; --i) {
            const Lesuur u = uur(u"M"_s + QString::number(i), begins[i]);
            uren.append(u);
            momenten.append(moment(u.id));
        }
        vul(a, uren);
        // The enrolments still point to U after this and are given their M hours next, replacing
        // the old link.
        a.zetLesuren(a.lesuren().mid(1)); // without U; pupil I1 goes to M0, I2 to M1, …
        QList<Inschrijving> lijst = a.inschrijvingen();
        for (qsizetype i = 0; i < lijst.size(); ++i)
            lijst[i].lesuurIds = {u"M"_s + QString::number(i)};
        a.zetInschrijvingen(lijst);
        const QDateTime naar = dag(2025, 10, naarDag);
        // Success is the absence of a message, which the comparison below turns into an empty
        // string so that one column covers both outcomes.
        const std::optional<QString> uitkomst =
            a.verplaatsLessen(momenten, naar, vanaf, tot, zonderGrens, u"Zaal"_s, brussel);
        QCOMPARE(uitkomst.value_or(QString()), fout);
        if (!fout.isEmpty()) {
            // Filling the store leaves no write actions, so an empty list shows that the whole
            // plan is judged before the first hour is moved. Otherwise a clash at the second
            // lesson would leave half a day moved.
            QVERIFY(o.schrijfacties().isEmpty());
            return;
        }
        const QList<Administratie::Verschuiving> plan = a.verschuivingsplan(momenten, vanaf);
        for (qsizetype i = 0; i < plan.size(); ++i) {
            QCOMPARE(plan[i].moment.lesuurId, u"M"_s + QString::number(i));
            // The first lesson starts at vanaf and the others keep their distance to it: 585
            // becomes 840 + 585 − 540 = 885.
            QCOMPARE(plan[i].beginMinuut, vanaf + begins[i] - begins.first());
            const std::optional<Afgelasting> af =
                a.afgelastingOpDatum(u"I"_s + QString::number(i + 1), maandag);
            QVERIFY(af && af->naarLesuurId);
            const std::optional<Lesuur> nieuw = a.lesuurMetId(af->naarLesuurId);
            QVERIFY(nieuw);
            QCOMPARE(nieuw->beginMinuut, plan[i].beginMinuut);
            QCOMPARE(nieuw->lokaal, u"Zaal"_s);
            QCOMPARE(nieuw->eenmaligOp, naar);
        }
    }

    // Moving the whole hour with the day: a pupil moved on their own stays moved, an ill pupil stays
    // reported ill.
    void eenDagVerplaatsenLaatEenEigenVerplaatsingStaan() {
        Opstelling o;
        Administratie& a = o.maak();
        vul(a);
        const std::optional<Lesuur> eigen =
            a.verplaatsLes(moment(u"U"_s), u"I1"_s, dag(2025, 10, 16), 960, 45, std::nullopt, brussel);
        QVERIFY(eigen);
        const std::optional<Afgelasting> eigenAf = a.afgelastingOpDatum(u"I1"_s, maandag);
        Les ziek = afgelasteLes(u"I2"_s, maandag, Afgelasting::maak(Reden::leerlingZiek));
        // Saved beside the lessons already there. zetLessen would replace the whole list and wipe
        // out the move of I1 made above.
        a.bewaarLes(ziek);
        QCOMPARE(a.afgelastingVan(moment(u"U"_s)), std::nullopt); // still offered
        // The limit of 0 would refuse any lesson; it has no effect because zonderGrens is true.
        QCOMPARE(a.verplaatsLessen({moment(u"U"_s)}, dag(2025, 10, 15), 600, 0, true, std::nullopt, brussel),
                 std::nullopt);
        QCOMPARE(a.afgelastingOpDatum(u"I1"_s, maandag), eigenAf);
        QCOMPARE(a.afgelastingOpDatum(u"I2"_s, maandag), Afgelasting::maak(Reden::leerlingZiek));
        const std::optional<Afgelasting> af = a.afgelastingOpDatum(u"I3"_s, maandag);
        QVERIFY(af && af->naarLesuurId && *af->naarLesuurId != eigen->id);
        const std::optional<Lesuur> nieuw = a.lesuurMetId(af->naarLesuurId);
        QVERIFY(nieuw);
        QCOMPARE(nieuw->deelnemers, QStringList{u"I3"_s});
        QCOMPARE(nieuw->beginMinuut, 600);
        // The hour made for I1 did not take in I3, although both left the same occurrence of U.
        QCOMPARE(a.lesuurMetId(eigen->id)->deelnemers, QStringList{u"I1"_s});
    }

    void eenVerplaatsteLesTerugzetten() {
        Opstelling o;
        Administratie& a = o.maak();
        vul(a);
        const std::optional<Lesuur> nieuw =
            a.verplaatsLes(moment(u"U"_s), std::nullopt, dag(2025, 10, 15), 960, 45, std::nullopt, brussel);
        QVERIFY(nieuw);
        // Undoing a move also takes the pupil out of the replacement hour, found through the id in
        // the cancellation. The hour goes down from three pupils to two, then one, and disappears
        // with the last.
        a.zetAfgelasting(u"I1"_s, maandag, std::nullopt);
        QCOMPARE(a.lesuurMetId(nieuw->id)->deelnemers, (QStringList{u"I2"_s, u"I3"_s}));
        a.zetAfgelasting(u"I2"_s, maandag, Reden::leerkrachtZiek); // another reason releases too
        QCOMPARE(a.lesuurMetId(nieuw->id)->deelnemers, QStringList{u"I3"_s});
        a.zetAfgelasting(u"I3"_s, maandag, std::nullopt);
        QCOMPARE(a.lesuurMetId(nieuw->id), std::nullopt);
        // Removing the hour must not touch a pupil who left it earlier for another reason.
        QCOMPARE(a.afgelastingOpDatum(u"I2"_s, maandag), Afgelasting::maak(Reden::leerkrachtZiek));

        // A group's replacement hour goes at once.
        Lesuur groep = uur(u"G"_s, 600);
        groep.vak = u"Koor"_s;
        groep.eenmaligOp = dag(2025, 10, 16);
        groep.inPlaatsVan = maandag;
        a.zetLesuren({a.lesuren().first(), groep});
        a.zetLessen({afgelasteLes(
            u"groep-K"_s, maandag,
            Afgelasting::maak(Reden::lesverplaatsing, std::nullopt, dag(2025, 10, 16), u"G"_s))});
        // K exists neither as an hour nor as an enrolment in this store: the lesson under the key
        // and the id G in its cancellation are enough to find the hour to remove.
        a.zetAfgelasting(u"groep-K"_s, maandag, std::nullopt);
        QCOMPARE(a.lesuurMetId(u"G"_s), std::nullopt);
    }
};

// Runs the tests on a core application without a GUI. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(AdministratieLeswijzigingenTest)
#include "AdministratieLeswijzigingenTest.moc"
