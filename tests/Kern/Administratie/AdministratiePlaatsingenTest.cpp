// Pupils on lesson hours in the store: placing with every refusal in its order, moving between
// hours, taking out again, and which enrolment a drop means.
#include "Opstelling.h"

#include "Kern/Leerlingen/Leerlinggegevens.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The subject must be spelled exactly like that of the enrolment, capitals included. The default
// Thursday is a day on which pupil P has no hour.
Lesuur groepsuur(const QString& id, const QString& vak, Weekdag dag = Weekdag::donderdag) {
    Lesuur u = lesuur(id, u"A"_s, 2025, dag);
    u.vak = vak;
    return u;
}

// A one-off hour keeps its own participants, whereas a weekly hour is listed in the enrolment.
// That is why placing in this kind of hour saves the hour and not the enrolment. The date, 20
// October 2025, is a Monday like the weekday given.
Lesuur eenmaligUur(const QString& id, qint64 plaatsen, const QStringList& deelnemers = {}) {
    Lesuur u = lesuur(id, u"A"_s, 2025, Weekdag::maandag, 900);
    u.eenmaligOp = dagInBrussel(2025, 10, 20);
    u.maxLeerlingen = plaatsen;
    u.deelnemers = deelnemers;
    return u;
}

// `begin` counts minutes from midnight: 840 is 14:00 and 1000 is 16:40. With four places by
// default an hour is not full unless a test makes it so.
Lesuur individueelUur(const QString& id, Weekdag dag, qint64 begin, qint64 plaatsen = 4, qint64 jaar = 2025,
                      const QString& academieId = u"A"_s) {
    Lesuur u = lesuur(id, academieId, jaar, dag, begin);
    u.maxLeerlingen = plaatsen;
    return u;
}

// Academy A (Wilgenveld) lists Koor as a group subject; B is Beukendaal; X is not in the store.
// Pupil P at A has I (Piano, on Monday 14:00 and Tuesday 14:00) and K (Koor); pupil Q at A fills
// the Wednesday hour of one place.
void vulRooster(Administratie& a, const QStringList& urenVanI) {
    Academie school = academie(u"A"_s, u"Wilgenveld"_s);
    school.instrumenten = {{u"Koor"_s, Academie::Instrument::groepsvakken}, {u"Piano"_s, u"Klavier"_s}};
    a.zetAcademies({school, academie(u"B"_s, u"Beukendaal"_s)});
    a.zetLeerlingen({leerling(u"P"_s, u"A"_s), leerling(u"Q"_s, u"A"_s)});
    a.zetLesuren(
        {individueelUur(u"ma"_s, Weekdag::maandag, 840), individueelUur(u"ma-laat"_s, Weekdag::maandag, 1000),
         individueelUur(u"di"_s, Weekdag::dinsdag, 840), individueelUur(u"di-laat"_s, Weekdag::dinsdag, 1000),
         individueelUur(u"wo"_s, Weekdag::woensdag, 840, 1), individueelUur(u"do"_s, Weekdag::donderdag, 840),
         individueelUur(u"nul"_s, Weekdag::vrijdag, 840, 0),
         individueelUur(u"vorig-jaar"_s, Weekdag::vrijdag, 900, 4, 2024),
         individueelUur(u"van-B"_s, Weekdag::vrijdag, 1000, 4, 2025, u"B"_s),
         individueelUur(u"van-X"_s, Weekdag::vrijdag, 1100, 4, 2025, u"X"_s), groepsuur(u"koor"_s, u"Koor"_s),
         groepsuur(u"koor-klein"_s, u"koor"_s, Weekdag::zaterdag), eenmaligUur(u"eenmalig"_s, 3),
         eenmaligUur(u"eenmalig-vol"_s, 0), eenmaligUur(u"eenmalig-met-I"_s, 3, {u"I"_s})});
    Inschrijving i = inschrijving(u"I"_s, u"P"_s, 2025, u"Piano"_s);
    i.lesuurIds = urenVanI;
    Inschrijving q = inschrijving(u"Q1"_s, u"Q"_s, 2025, u"Viool"_s);
    q.lesuurIds = {u"wo"_s};
    a.zetInschrijvingen({i, inschrijving(u"K"_s, u"P"_s, 2025, u"Koor"_s), q});
}

// Gives the one detail that goes with a refusal, as text. The optional fields are read only in the
// case they belong to, because reading an empty one is not allowed. An academy without a known
// name becomes a dash; outcomes without a detail give an empty string.
QString detailVan(const Plaatsing& uitkomst) {
    switch (uitkomst.geval) {
    case Plaatsing::Geval::alOpDieDag:
        return uitkomst.lesuur->id;
    case Plaatsing::Geval::anderJaar:
        return QString::number(uitkomst.schooljaar->startJaar);
    case Plaatsing::Geval::andereAcademie:
        return uitkomst.academienaam.value_or(u"-"_s);
    default:
        return {};
    }
}

} // namespace

// The tests compare the full list of writes, in order. A write too many or in another order
// therefore fails, even when the data end up right.
class AdministratiePlaatsingenTest : public QObject {
    Q_OBJECT

private slots:
    // The enrolment handed in is a stale copy without hours: the store's own copy is the one that
    // counts, and one that the store no longer has is not written back.
    void plaats_data() {
        QTest::addColumn<QString>("inschrijvingId");
        QTest::addColumn<QString>("uur");
        QTest::addColumn<int>("geval");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QStringList>("schrijfacties");
        using G = Plaatsing::Geval;
        const QStringList niets;
        const QStringList inschrijving{u"bewaarInschrijving I"_s};
        QTest::newRow("nieuw uur op een vrije dag")
            << u"I"_s << u"do"_s << int(G::geplaatst) << u""_s << inschrijving;
        // Already in the hour counts as placed, before any check on the day: otherwise the Monday
        // hour would clash with itself. Nothing is saved.
        QTest::newRow("staat er al in") << u"I"_s << u"ma"_s << int(G::geplaatst) << u""_s << niets;
        // An hour that no longer exists gives the outcome "placed" too, without a write. That
        // outcome alone is thus no proof that something changed; the list of writes is.
        QTest::newRow("onbekend uur") << u"I"_s << u"weg"_s << int(G::geplaatst) << u""_s << niets;
        QTest::newRow("inschrijving intussen verwijderd")
            << u"weg"_s << u"do"_s << int(G::geplaatst) << u""_s << niets;
        // The detail is the hour that stands in the way, not the one asked for.
        QTest::newRow("al een uur op die dag")
            << u"I"_s << u"ma-laat"_s << int(G::alOpDieDag) << u"ma"_s << niets;
        QTest::newRow("ander schooljaar")
            << u"I"_s << u"vorig-jaar"_s << int(G::anderJaar) << u"2024"_s << niets;
        QTest::newRow("andere academie")
            << u"I"_s << u"van-B"_s << int(G::andereAcademie) << u"Beukendaal"_s << niets;
        // The hour belongs to an academy that the store does not hold, so the refusal comes
        // without a name.
        QTest::newRow("academie onbekend")
            << u"I"_s << u"van-X"_s << int(G::andereAcademie) << u"-"_s << niets;
        QTest::newRow("groepsuur van een ander vak")
            << u"I"_s << u"koor"_s << int(G::anderVak) << u""_s << niets;
        QTest::newRow("individueel uur zit vol") << u"I"_s << u"wo"_s << int(G::zitVol) << u""_s << niets;
        // Nobody is in this hour, yet it is full: zero places means none, not unlimited.
        QTest::newRow("nul plaatsen is altijd vol") << u"I"_s << u"nul"_s << int(G::zitVol) << u""_s << niets;
        // K has no hours and this one has room, so what refuses it is that a group subject does
        // not belong in an individual hour.
        QTest::newRow("groepsvak op een individueel uur")
            << u"K"_s << u"di-laat"_s << int(G::anderVak) << u""_s << niets;
        QTest::newRow("groepsvak in zijn groepsuur, nooit vol")
            << u"K"_s << u"koor"_s << int(G::geplaatst) << u""_s << QStringList{u"bewaarInschrijving K"_s};
        // The hour says koor and the enrolment Koor. The comparison is exact, so these are two
        // subjects.
        QTest::newRow("groepsvak anders geschreven")
            << u"K"_s << u"koor-klein"_s << int(G::anderVak) << u""_s << niets;
        QTest::newRow("eenmalig uur op een bezette weekdag")
            << u"I"_s << u"eenmalig"_s << int(G::geplaatst) << u""_s
            << QStringList{u"bewaarLesuur eenmalig"_s};
        QTest::newRow("eenmalig uur zit vol")
            << u"I"_s << u"eenmalig-vol"_s << int(G::zitVol) << u""_s << niets;
        // The enrolment is among the participants already, so it is not added a second time and
        // nothing is saved.
        QTest::newRow("al deelnemer") << u"I"_s << u"eenmalig-met-I"_s << int(G::geplaatst) << u""_s << niets;
    }
    void plaats() {
        QFETCH(QString, inschrijvingId);
        QFETCH(QString, uur);
        QFETCH(int, geval);
        QFETCH(QString, detail);
        QFETCH(QStringList, schrijfacties);
        Opstelling o;
        Administratie& a = o.maak();
        vulRooster(a, {u"ma"_s, u"di"_s});
        // Copies taken before the call, so that a refusal can be shown to have changed nothing in
        // either list.
        const QList<Inschrijving> inschrijvingenVoor = a.inschrijvingen();
        const QList<Lesuur> lesurenVoor = a.lesuren();

        const Plaatsing uitkomst = a.plaats(
            inschrijving(inschrijvingId, u"P"_s, 2025, inschrijvingId == u"K"_s ? u"Koor"_s : u"Piano"_s),
            uur);
        QCOMPARE(int(uitkomst.geval), geval);
        QCOMPARE(detailVan(uitkomst), detail);
        QCOMPARE(o.schrijfacties(), schrijfacties);
        // Each row has at most one write, and its name tells which of the two lists should have
        // changed. The other list must equal the copy from before; without a write both must.
        const QString geschreven = schrijfacties.value(0);
        if (geschreven.startsWith(u"bewaarInschrijving"_s))
            QCOMPARE(a.inschrijvingMetId(inschrijvingId)->lesuurIds,
                     inschrijvingenVoor.value(inschrijvingId == u"K"_s ? 1 : 0).lesuurIds + QStringList{uur});
        else
            QCOMPARE(a.inschrijvingen(), inschrijvingenVoor);
        // The hour used for this started without participants, so afterwards the enrolment must be
        // the only one.
        if (geschreven.startsWith(u"bewaarLesuur"_s))
            QCOMPARE(a.lesuurMetId(uur)->deelnemers, QStringList{inschrijvingId});
        else
            QCOMPARE(a.lesuren(), lesurenVoor);
        QVERIFY(!a.inschrijvingMetId(u"weg"_s));
    }

    // I holds the Monday hour twice (an old double) and the Tuesday hour.
    void verplaats_data() {
        QTest::addColumn<QString>("inschrijvingId");
        QTest::addColumn<QString>("bron");
        QTest::addColumn<QString>("doel");
        QTest::addColumn<int>("geval");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QStringList>("schrijfacties");
        QTest::addColumn<QStringList>("urenNa");
        using G = Plaatsing::Geval;
        const QStringList niets;
        // The hours before the move, with ma twice. Rows that refuse the move expect exactly this
        // list back, the double included.
        const QStringList voor{u"ma"_s, u"di"_s, u"ma"_s};
        const QStringList een{u"bewaarInschrijving I"_s};
        // Source and target are the same, so nothing happens; even the double entry is not tidied
        // up.
        QTest::newRow("op zijn eigen uur")
            << u"I"_s << u"ma"_s << u"ma"_s << int(G::geplaatst) << u""_s << niets << voor;
        // From ma, di, ma both copies of ma go, which leaves di, and do is added at the end. Both
        // changes go into one save, so the enrolment is never stored without either hour.
        QTest::newRow("tussen twee weekuren: elke kopie weg, een keer bewaard")
            << u"I"_s << u"ma"_s << u"do"_s << int(G::geplaatst) << u""_s << een
            << QStringList{u"di"_s, u"do"_s};
        // Here the Monday hour does not stand in the way, because it is the one being left. The
        // check on the day must skip the source, or moving within a day would be impossible.
        QTest::newRow("binnen dezelfde dag") << u"I"_s << u"ma"_s << u"ma-laat"_s << int(G::geplaatst)
                                             << u""_s << een << QStringList{u"di"_s, u"ma-laat"_s};
        QTest::newRow("naar een dag met een ander uur")
            << u"I"_s << u"ma"_s << u"di-laat"_s << int(G::alOpDieDag) << u"di"_s << niets << voor;
        // Nothing is added, as di was there already, but the source is still left: di remains,
        // once.
        QTest::newRow("doel stond er al in: alleen uit de bron")
            << u"I"_s << u"ma"_s << u"di"_s << int(G::geplaatst) << u""_s << een << QStringList{u"di"_s};
        QTest::newRow("ander schooljaar")
            << u"I"_s << u"ma"_s << u"vorig-jaar"_s << int(G::anderJaar) << u"2024"_s << niets << voor;
        QTest::newRow("andere academie")
            << u"I"_s << u"ma"_s << u"van-B"_s << int(G::andereAcademie) << u"Beukendaal"_s << niets << voor;
        QTest::newRow("vol") << u"I"_s << u"ma"_s << u"wo"_s << int(G::zitVol) << u""_s << niets << voor;
        QTest::newRow("groepsuur") << u"I"_s << u"ma"_s << u"koor"_s << int(G::anderVak) << u""_s << niets
                                   << voor;
        // Two documents change here. The new place is saved before the old one is given up.
        QTest::newRow("naar een eenmalig uur: eerst het uur, dan de inschrijving")
            << u"I"_s << u"ma"_s << u"eenmalig"_s << int(G::geplaatst) << u""_s
            << QStringList{u"bewaarLesuur eenmalig"_s, u"bewaarInschrijving I"_s} << QStringList{u"di"_s};
        // The refusal comes before anything is taken out, so the pupil does not end up without an
        // hour.
        QTest::newRow("eenmalig uur geweigerd: blijft in het weekuur")
            << u"I"_s << u"ma"_s << u"eenmalig-vol"_s << int(G::zitVol) << u""_s << niets << voor;
        // The source is a one-off hour, so the weekly Monday hour stays and does clash with the
        // target.
        QTest::newRow("uit een eenmalig uur naar een weekuur met dezelfde dag")
            << u"I"_s << u"eenmalig-met-I"_s << u"ma-laat"_s << int(G::alOpDieDag) << u"ma"_s << niets
            << voor;
        // The new place comes first again: now the enrolment is saved before the hour. The double
        // ma stays, since it was not the source.
        QTest::newRow("uit een eenmalig uur")
            << u"I"_s << u"eenmalig-met-I"_s << u"do"_s << int(G::geplaatst) << u""_s
            << QStringList{u"bewaarInschrijving I"_s, u"bewaarLesuur eenmalig-met-I"_s}
            << QStringList{u"ma"_s, u"di"_s, u"ma"_s, u"do"_s};
        // With a source that does not exist there is nothing to leave, and the move comes down to
        // placing.
        QTest::newRow("onbekende bron") << u"I"_s << u"weg"_s << u"do"_s << int(G::geplaatst) << u""_s << een
                                        << QStringList{u"ma"_s, u"di"_s, u"ma"_s, u"do"_s};
        // An unknown target must leave the source alone; the pupil would otherwise lose the hour
        // and get nothing for it.
        QTest::newRow("onbekend doel")
            << u"I"_s << u"ma"_s << u"weg"_s << int(G::geplaatst) << u""_s << niets << voor;
        QTest::newRow("inschrijving intussen verwijderd")
            << u"weg"_s << u"ma"_s << u"do"_s << int(G::geplaatst) << u""_s << niets << voor;
    }
    void verplaats() {
        QFETCH(QString, inschrijvingId);
        QFETCH(QString, bron);
        QFETCH(QString, doel);
        QFETCH(int, geval);
        QFETCH(QString, detail);
        QFETCH(QStringList, schrijfacties);
        QFETCH(QStringList, urenNa);
        Opstelling o;
        Administratie& a = o.maak();
        vulRooster(a, {u"ma"_s, u"di"_s, u"ma"_s});

        // Here too the enrolment handed in has no hours, so the hours in the store decide.
        const Plaatsing uitkomst = a.verplaats(inschrijving(inschrijvingId, u"P"_s), bron, doel);
        QCOMPARE(int(uitkomst.geval), geval);
        QCOMPARE(detailVan(uitkomst), detail);
        QCOMPARE(o.schrijfacties(), schrijfacties);
        QCOMPARE(a.inschrijvingMetId(u"I"_s)->lesuurIds, urenNa);
        QCOMPARE(a.lesuurMetId(u"eenmalig"_s)->deelnemers.contains(u"I"_s), doel == u"eenmalig"_s && !geval);
        QCOMPARE(a.lesuurMetId(u"eenmalig-met-I"_s)->deelnemers.contains(u"I"_s),
                 bron != u"eenmalig-met-I"_s || geval != int(Plaatsing::Geval::geplaatst));
        QVERIFY(!a.inschrijvingMetId(u"weg"_s));
    }

    // All calls share one store, and the writes are compared once at the end. The steps therefore
    // build on each other and cannot be reordered freely.
    void uitLesurenHalen() {
        Opstelling o;
        Administratie& a = o.maak();
        vulRooster(a, {u"ma"_s, u"di"_s, u"ma"_s});
        // Not in the hour, unknown enrolment: nothing at all.
        a.haalUitLesuur(u"I"_s, u"do"_s);
        a.haalUitLesuur(u"weg"_s, u"ma"_s);
        // K is known but has no hours, so there is nothing to save, just as with an unknown id.
        a.haalUitAlleLesuren(u"K"_s);
        a.haalUitAlleLesuren(u"weg"_s);
        QVERIFY(o.schrijfacties().isEmpty());
        // Every copy leaves; a one-off hour is saved even when the enrolment was not among its participants.
        a.haalUitLesuur(u"I"_s, u"ma"_s);
        QCOMPARE(a.inschrijvingMetId(u"I"_s)->lesuurIds, QStringList{u"di"_s});
        a.haalUitLesuur(u"I"_s, u"eenmalig"_s);
        a.haalUitLesuur(u"I"_s, u"eenmalig-met-I"_s);
        QVERIFY(a.lesuurMetId(u"eenmalig-met-I"_s)->deelnemers.isEmpty());
        // All weekly hours go; one-off hours keep the enrolment.
        a.wijzigLesuren([](QList<Lesuur>& l) { l.last().deelnemers = {u"Q1"_s}; });
        // Q1 is now in the weekly wo and a participant in the last hour of the list. This call
        // empties the first and leaves the second.
        a.haalUitAlleLesuren(u"Q1"_s);
        QVERIFY(a.inschrijvingMetId(u"Q1"_s)->lesuurIds.isEmpty());
        QCOMPARE(a.lesuurMetId(u"eenmalig-met-I"_s)->deelnemers, QStringList{u"Q1"_s});
        // Four writes in the order of the calls. Changing the hour list by hand above adds none,
        // since that touches only the data in memory.
        QCOMPARE(o.schrijfacties(),
                 (QStringList{u"bewaarInschrijving I"_s, u"bewaarLesuur eenmalig"_s,
                              u"bewaarLesuur eenmalig-met-I"_s, u"bewaarInschrijving Q1"_s}));
    }

    // Checks which enrolment is meant when a pupil is dropped on an hour: none, one, several to
    // choose from, or a subject the pupil does not take.
    void vakkeuze() {
        Opstelling o;
        Administratie& a = o.maak();
        vulRooster(a, {});
        a.wijzigLeerlingen([](QList<Leerling>& l) { l.append(leerling(u"V"_s, u"A"_s)); });
        // Appended in this order, so viool is last; the step further down relies on that to give
        // it an hour.
        a.wijzigInschrijvingen([](QList<Inschrijving>& l) {
            l.append(inschrijving(u"vorig"_s, u"V"_s, 2024, u"Piano"_s));
            l.append(inschrijving(u"koor-V"_s, u"V"_s, 2025, u"Koor"_s));
            l.append(inschrijving(u"viool"_s, u"P"_s, 2025, u"Viool"_s));
        });
        const Lesuur individueel = *a.lesuurMetId(u"do"_s);
        using V = Vakkeuze;
        QCOMPARE(Leerlinggegevens::vakkeuze(a, u"niemand"_s, individueel), V::geen());
        // Only a group subject this year (the piano of last year does not count).
        QCOMPARE(Leerlinggegevens::vakkeuze(a, u"V"_s, individueel), V::geen());
        // V takes Koor, but this hour is for koor, and the spelling counts. The outcome carries
        // the subject as the hour spells it.
        QCOMPARE(Leerlinggegevens::vakkeuze(a, u"V"_s, *a.lesuurMetId(u"koor-klein"_s)),
                 V::nietIngeschreven(u"koor"_s));
        QCOMPARE(Leerlinggegevens::vakkeuze(a, u"V"_s, *a.lesuurMetId(u"koor"_s)),
                 V::een(*a.inschrijvingMetId(u"koor-V"_s)));
        // Two fitting subjects: the teacher chooses, in enrolment order.
        QCOMPARE(Leerlinggegevens::vakkeuze(a, u"P"_s, individueel),
                 V::meerdere({*a.inschrijvingMetId(u"I"_s), *a.inschrijvingMetId(u"viool"_s)}));
        // One of them already in the hour decides it, weekly or one-off.
        a.wijzigInschrijvingen([](QList<Inschrijving>& l) { l.last().lesuurIds = {u"do"_s}; });
        QCOMPARE(Leerlinggegevens::vakkeuze(a, u"P"_s, *a.lesuurMetId(u"do"_s)),
                 V::een(*a.inschrijvingMetId(u"viool"_s)));
        QCOMPARE(Leerlinggegevens::vakkeuze(a, u"P"_s, *a.lesuurMetId(u"eenmalig-met-I"_s)),
                 V::een(*a.inschrijvingMetId(u"I"_s)));
    }
};

QTEST_GUILESS_MAIN(AdministratiePlaatsingenTest)
#include "AdministratiePlaatsingenTest.moc"
