// Which items the pupils received in their lessons, and on which coming days an item can go along.
#include "Opstelling.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The lesson's day comes from `dag` alone and is not read from the date inside the ID, so a caller
// has to keep the two in step. The month is fixed at October 2025.
Les lesOp(const QString& id, const QString& inschrijvingId, int dag) {
    Les l = les(id, inschrijvingId);
    l.datum = dagInBrussel(2025, 10, dag, 0);
    return l;
}

// The name follows from the ID: "B1" becomes "Blad B1", the text that the expected list spells
// out.
Les::Bijlage bijlage(const QString& id) {
    return record<Les::Bijlage>([&](auto& b) {
        b.id = id;
        b.naam = u"Blad "_s + id;
        b.soort = u"application/pdf"_s;
    });
}

// No name is set here, which is why the expected recordings end in a bare colon, as in
// "I1_20251013-o-O1:".
Les::Opname opname(const QString& id) {
    return record<Les::Opname>([&](auto& o) {
        o.id = id;
        o.soort = u"audio/mp4"_s;
    });
}

// Only a start date is filled in. The holiday row relies on this covering a single day: 27/10
// drops out and 03/11 stays.
Activiteit verlof(const QDateTime& dag) {
    Activiteit a;
    a.id = u"herfst"_s;
    a.titel = u"Herfstvakantie"_s;
    a.datum = dag;
    a.heleDag = true;
    a.lesvrij = true;
    return a;
}

// The enrolment is taken by value, so the caller's own object keeps its hours.
Inschrijving metUren(Inschrijving i, const QStringList& uren) {
    i.lesuurIds = uren;
    return i;
}

// Turns each day into one line such as "I1 20/10 -", so that a failed comparison is readable. A
// missing subject becomes a dash. Year and time are lost here, so the time has to be checked
// separately.
QStringList dagen(const QList<Administratie::Lesdag>& lijst) {
    QStringList uit;
    for (const Administratie::Lesdag& d : lijst)
        uit.append(d.inschrijvingId + u' ' + d.datum.toString(u"dd/MM"_s) + u' ' + d.vak.value_or(u"-"_s));
    return uit;
}

} // namespace

// Each test builds its own Opstelling and gets the store from it by reference, so no state passes
// from one test to the next. The Opstelling has to stay alive for as long as that reference is
// used.
class AdministratieLesstukkenTest : public QObject {
    Q_OBJECT

private slots:
    void stukkenPerLeerling() {
        Opstelling o;
        Administratie& a = o.maak();
        // I1 and I3 belong to the same pupil, so their items must end up together in one list
        // under P1. P2 has an enrolment but will get a lesson without items.
        a.zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s),
                             inschrijving(u"I3"_s, u"P1"_s, 2025, u"Gitaar"_s),
                             inschrijving(u"I2"_s, u"P2"_s)});
        Les oud = lesOp(u"I1_20251013"_s, u"I1"_s, 13);
        oud.tekeningIds = {u"T1"_s, u"T2"_s};
        // Drawing names are trimmed: " Ladder " is expected back as "Ladder", and the name of two
        // spaces as an empty string.
        oud.tekeningnamen = {{u"T1"_s, u" Ladder "_s}, {u"T2"_s, u"  "_s}};
        oud.bijlagen = {bijlage(u"B1"_s)};
        oud.opnames = {opname(u"O1"_s)};
        Les nieuw = lesOp(u"I1_20251020"_s, u"I1"_s, 20);
        nieuw.bijlagen = {bijlage(u"B2"_s)};
        Les groep = lesOp(u"groep-U1_20251020"_s, u"groep-U1"_s, 20);
        groep.tekeningIds = {u"TG"_s};
        Les onbekend = lesOp(u"X_20251020"_s, u"X"_s, 20);
        onbekend.opnames = {opname(u"OX"_s)};
        // Same day as `oud` but through the other enrolment, to pin down how a tie on the date is
        // resolved.
        Les zelfdeDag = lesOp(u"I3_20251013"_s, u"I3"_s, 13);
        zelfdeDag.opnames = {opname(u"O3"_s)};
        const Les leeg = lesOp(u"I2_20251013"_s, u"I2"_s, 13);
        // The order is deliberate. `nieuw` stands third and must still come out first, by date,
        // while `oud` stands before `zelfdeDag` and must stay before it because their dates are
        // equal.
        a.zetLessen({oud, groep, nieuw, onbekend, zelfdeDag, leeg});

        const QMap<QString, QList<Lesstuk>> stukken = a.lesstukkenPerLeerling();
        // A group lesson, an unknown enrolment and a pupil without items give nothing.
        QCOMPARE(stukken.keys(), QStringList{u"P1"_s});
        // An item's ID joins the lesson ID, a letter for its kind (t, b or o) and its own ID,
        // which keeps equal item IDs from different lessons apart.
        QStringList gezien;
        for (const Lesstuk& s : stukken.value(u"P1"_s))
            gezien.append(s.id() + u':' + s.naam);
        // Newest first; one day keeps the store's order and drawings, attachments, recordings.
        QCOMPARE(gezien, (QStringList{u"I1_20251020-b-B2:Blad B2"_s, u"I1_20251013-t-T1:Ladder"_s,
                                      u"I1_20251013-t-T2:"_s, u"I1_20251013-b-B1:Blad B1"_s,
                                      u"I1_20251013-o-O1:"_s, u"I3_20251013-o-O3:"_s}));
        const Lesstuk eerste = stukken.value(u"P1"_s).first();
        QCOMPARE(eerste.inschrijvingId, u"I1"_s);
        QCOMPARE(eerste.datum, nieuw.datum);
        // Index 2 is drawing T2, whose name was blank. `naam` stays empty and the display name
        // falls back to the kind of item.
        QCOMPARE(stukken.value(u"P1"_s).at(2).weergavenaam(), u"Tekening"_s);

        // Replacing the lessons must be visible in the next call, so no item of an earlier list
        // may linger.
        a.zetLessen({});
        QVERIFY(a.lesstukkenPerLeerling().isEmpty());
    }

    // Each row must stream its values in the order of these columns and with exactly their types,
    // because QTest checks both. Hence the explicit qint64 around the plain numbers.
    void komendeLesdagen_data() {
        QTest::addColumn<QList<Inschrijving>>("inschrijvingen");
        QTest::addColumn<QString>("leerling");
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<bool>("vakantie");
        QTest::addColumn<QStringList>("verwacht");
        const Inschrijving piano = metUren(inschrijving(u"I1"_s, u"P1"_s), {u"ma"_s});
        // A second Monday hour, so that two enrolments of one pupil fall on the same days.
        const Inschrijving gitaar = metUren(inschrijving(u"I2"_s, u"P1"_s, 2025, u"Gitaar"_s), {u"ma2"_s});
        // This enrolment mixes an ordinary Wednesday hour with the group-subject hour "koor". It
        // shows that a single group hour is enough to drop the whole enrolment, Wednesday
        // included.
        const Inschrijving groep =
            metUren(inschrijving(u"I3"_s, u"P1"_s, 2025, u"Koor"_s), {u"wo"_s, u"koor"_s});
        // An enrolment of the 2024 school year. It must add no Wednesdays, and it must not count
        // as a second enrolment either, or the subject would appear in the first row.
        const Inschrijving vorigJaar = metUren(inschrijving(u"I4"_s, u"P1"_s, 2024), {u"wo"_s});
        QTest::newRow("één inschrijving") << QList{piano, vorigJaar} << u"P1"_s << qint64(3) << false
                                          << QStringList{u"I1 20/10 -"_s, u"I1 27/10 -"_s, u"I1 03/11 -"_s};
        // The lesson-free Monday does not use up the maximum: with 2 asked and 27/10 skipped, the
        // search goes on to 03/11.
        QTest::newRow("lesvrije dag overgeslagen")
            << QList{piano} << u"P1"_s << qint64(2) << true << QStringList{u"I1 20/10 -"_s, u"I1 03/11 -"_s};
        // Two enrolments on one day: both, in enrolment order, with the subject; the maximum cuts.
        QTest::newRow("twee op een dag")
            << QList{piano, gitaar} << u"P1"_s << qint64(3) << false
            << QStringList{u"I2 20/10 Gitaar"_s, u"I1 20/10 Piano"_s, u"I2 27/10 Gitaar"_s};
        // The maximum counts entries and not days. Both enrolments have a lesson on 20/10, but
        // with a maximum of 1 the second one is cut.
        QTest::newRow("maximum snijdt in een dag")
            << QList{piano, gitaar} << u"P1"_s << qint64(1) << false << QStringList{u"I2 20/10 Gitaar"_s};
        // One group-subject hour leaves the enrolment out, and then one remains: no subject.
        QTest::newRow("groepsvak telt niet") << QList{piano, groep} << u"P1"_s << qint64(2) << false
                                             << QStringList{u"I1 20/10 -"_s, u"I1 27/10 -"_s};
        QTest::newRow("alleen groepsvak") << QList{groep} << u"P1"_s << qint64(2) << false << QStringList();
        QTest::newRow("maximum 0") << QList{piano} << u"P1"_s << qint64(0) << false << QStringList();
        QTest::newRow("onbekende leerling") << QList{piano} << u"P9"_s << qint64(3) << false << QStringList();
        QTest::newRow("lege id") << QList{piano} << QString() << qint64(3) << false << QStringList();
        QTest::newRow("zonder uren") << QList{inschrijving(u"I1"_s, u"P1"_s)} << u"P1"_s << qint64(3) << false
                                     << QStringList();
    }

    void komendeLesdagen() {
        QFETCH(QList<Inschrijving>, inschrijvingen);
        QFETCH(QString, leerling);
        QFETCH(qint64, maximum);
        QFETCH(bool, vakantie);
        QFETCH(QStringList, verwacht);
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"A"_s)});
        // The start day, 14 October, is itself a Tuesday, so this hour would show up at once if
        // group hours counted. Setting `vak` is what makes it a group-subject hour.
        Lesuur koor = lesuur(u"koor"_s, u"A"_s, 2025, Weekdag::dinsdag);
        koor.vak = u"Koor"_s;
        a.zetLesuren({lesuur(u"ma"_s, u"A"_s), lesuur(u"ma2"_s, u"A"_s, 2025, Weekdag::maandag, 900),
                      lesuur(u"wo"_s, u"A"_s, 2025, Weekdag::woensdag), koor});
        a.zetInschrijvingen(inschrijvingen);
        if (vakantie)
            a.zetActiviteiten({verlof(dagInBrussel(2025, 10, 27, 0))});
        // From Tuesday 14 October on.
        const QList<Administratie::Lesdag> gevonden =
            a.komendeLesdagen(leerling, dagInBrussel(2025, 10, 14, 18), maximum, belgischeKalender());
        QCOMPARE(dagen(gevonden), verwacht);
        // The text comparison above shows day and month only, so this loop makes sure that every
        // date is also the start of its day.
        for (const Administratie::Lesdag& d : gevonden)
            QCOMPARE(d.datum, belgischeKalender().beginVanDag(d.datum));
    }

    void lesdagenInEenAndereTijdzone() {
        // Days offered in Tokyo are Tokyo's days, and they are the days the lessons are filed under.
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"A"_s)});
        a.zetLesuren({lesuur(u"ma"_s, u"A"_s)});
        a.zetInschrijvingen({metUren(inschrijving(u"I1"_s, u"P1"_s), {u"ma"_s})});
        const Kalender tokio(QTimeZone("Asia/Tokyo"), QLocale(u"nl_BE"_s));
        const QList<Administratie::Lesdag> gevonden =
            a.komendeLesdagen(u"P1"_s, dagInBrussel(2025, 10, 14, 20), 1, tokio);
        // A failed QCOMPARE leaves the test, so `first()` is not reached on an empty list.
        QCOMPARE(gevonden.size(), 1);
        // QDateTime compares moments. Midnight on 20 October in Tokyo is 17:00 on 19 October in
        // Brussels, so a day cut off by the Brussels calendar would not be equal.
        QCOMPARE(gevonden.first().datum,
                 QDateTime(QDate(2025, 10, 20), QTime(0, 0), QTimeZone("Asia/Tokyo")));
    }
};

// The guiless main starts a QCoreApplication, so no display is needed. The .moc include below has
// to stay, since the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(AdministratieLesstukkenTest)
#include "AdministratieLesstukkenTest.moc"
