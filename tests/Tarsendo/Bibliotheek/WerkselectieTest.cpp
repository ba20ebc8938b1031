// Putting library works on a repertoire: the selection's identity, what the chooser is offered, and
// what each way of adding ends in.
#include "Kastopstelling.h"

#include "Tarsendo/Bibliotheek/Werkselectie.h"

#include <QTest>

namespace {

// Joins id and name into one text per target and keeps the order, so a single comparison checks
// which targets there are, their labels and their sorting.
QStringList namen(const QList<Bibliotheekmodel::Repertoiredoel>& doelen) {
    QStringList uit;
    for (const Bibliotheekmodel::Repertoiredoel& doel : doelen)
        uit.append(doel.id + u'=' + doel.naam);
    return uit;
}

// Two more group hours: one with nobody in it, named so that the three sort apart from store order.
void meerGroepen(Kastopstelling& k) {
    // Both hours are copies of an existing group hour, so they remain group hours; only the id and
    // the subject, from which the label follows, are new.
    Lesuur koor = k.a.lesuren().constFirst();
    koor.id = u"H3"_s;
    koor.vak = u"Koor"_s;
    Lesuur aanvang = koor;
    aanvang.id = u"H4"_s;
    aanvang.vak = u"Aanvangsgroep"_s;
    // Stored as H1, H3, H4, while by name the order is H4, H1, H3. A list left in store order
    // would fail the test of the group targets.
    k.a.zetLesuren(k.a.lesuren() + QList<Lesuur>{koor, aanvang});
}

// The works behind row keys: an own one by id ("E1"), a colleague's as "owner|id", found in the store
// even when hidden or private; a key the store does not know stands for an own work deleted meanwhile.
Werkselectie werkselectieUit(const Administratie& a, const QStringList& sleutels) {
    Werkselectie selectie;
    for (const QString& sleutel : sleutels) {
        const qsizetype streep = sleutel.indexOf(u'|');
        // No bar in the key means an own work. If the store does not know it, an empty work takes
        // its place, and the id is filled in afterwards so the selection can still name it.
        if (streep < 0) {
            Werk werk = a.werkMetId(sleutel).value_or(Werk{});
            werk.id = sleutel;
            selectie.werken.append(Kastwerk{werk, std::nullopt, std::nullopt});
            continue;
        }
        const QString eigenaar = sleutel.left(streep);
        // Goes through the colleague's works directly, without any filter on hidden or private. A
        // borrowed key that matches nothing adds nothing, unlike an unknown own key, so a test has
        // to lend the work first.
        for (const Werk& werk : a.geleend().value(eigenaar))
            if (werk.id == sleutel.mid(streep + 1))
                selectie.werken.append(Kastwerk{werk, eigenaar, u"Bart"_s});
    }
    return selectie;
}

} // namespace

class WerkselectieTest : public QObject {
    Q_OBJECT

private slots:
    void identiteit_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("identiteit");
        QTest::newRow("leeg") << QStringList{} << QString();
        // Compared character by character: capitals come before small letters, and "a10" before
        // "a9" because 1 is less than 9.
        QTest::newRow("gesorteerd als tekst")
            << QStringList{u"b"_s, u"B"_s, u"a10"_s, u"a9"_s} << u"B,a10,a9,b"_s;
        QTest::newRow("elk id één keer") << QStringList{u"E2"_s, u"E1"_s, u"E2"_s} << u"E1,E2"_s;
        // The same work id with and without an owner makes two entries. The doubled borrowed key
        // still counts once.
        QTest::newRow("eigen en geleend met één id")
            << QStringList{u"U2|E1"_s, u"E1"_s, u"U2|E1"_s} << u"E1,U2|E1"_s;
    }
    void identiteit() {
        QFETCH(QStringList, ids);
        QFETCH(QString, identiteit);
        Opstelling opstelling;
        Administratie& a = opstelling.maak();
        // The borrowed E1 has to be in the store, or werkselectieUit would leave its key out and
        // the last row would lack it.
        a.zetGeleend({{u"U2"_s, {kastwerk(u"E1"_s, u"Wals"_s, u"Chopin"_s)}}});
        const Werkselectie selectie = werkselectieUit(a, ids);
        QCOMPARE(selectie.identiteit(), identiteit);
        // The same keys in reverse must give an equal selection with the same identity: neither
        // depends on the order of choosing.
        std::reverse(ids.begin(), ids.end());
        QVERIFY(werkselectieUit(a, ids) == selectie);
        QCOMPARE(werkselectieUit(a, ids).identiteit(), identiteit);
    }

    void kiezer_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("werken");
        QTest::addColumn<QStringList>("delen");
        // Only a single own work is named by its title and offers its parts. A part's label shows
        // its grade when it has one, while the value handed back stays the bare part name.
        QTest::newRow("één eigen werk met zijn delen")
            << QStringList{u"E1"_s} << u"\u201CSonate\u201D"_s
            << QStringList{u"Allegro=Allegro \u2014 3e graad"_s, u"Adagio=Adagio"_s};
        QTest::newRow("drie werken") << QStringList{u"E1"_s, u"E2"_s, u"U2|G1"_s} << u"3 werken"_s
                                     << QStringList{};
        // A borrowed work is counted, not named, even when it is the only one, and offers no
        // parts.
        QTest::newRow("één geleend werk") << QStringList{u"U2|G1"_s} << u"1 werk"_s << QStringList{};
    }
    void kiezer() {
        QFETCH(QStringList, ids);
        QFETCH(QString, werken);
        QFETCH(QStringList, delen);
        Kastopstelling k;
        // Gives one of the two parts a grade and saves it before the chooser's input is made, so
        // the labels show a part with a grade and one without.
        Werk sonate = *k.a.werkMetId(u"E1"_s);
        sonate.deelgraden = {{u"Allegro"_s, Werk::Graad::derde}};
        k.a.bewaarWerk(sonate);
        const Repertoirekiezerinvoer invoer = k.m->repertoirekiezer(werkselectieUit(k.a, ids));
        QCOMPARE(invoer.werken, werken);
        QStringList gekregen;
        for (const Repertoirekiezerinvoer::Deel& deel : invoer.delen)
            gekregen.append(deel.deel + u'=' + deel.naam);
        QCOMPARE(gekregen, delen);
        QCOMPARE(invoer.schooljaar, u"2025\u20132026"_s);
        // The targets and the school year are the same for each row of the table: they do not
        // depend on the works selected.
        QCOMPARE(invoer.leerlingen.size(), 6);
        QCOMPARE(invoer.groepen.size(), 1);
        QVERIFY(invoer.kies);
    }

    void leerlingdoelen() {
        Kastopstelling k;
        // One target per enrolment, sorted by label and not by id. Zoë Peeters is listed twice,
        // for I1 and I2, and the instrument tells the two apart.
        QCOMPARE(namen(k.m->leerlingdoelen()),
                 (QStringList{u"I9=Ans Aerts"_s, u"I8=Ans Aerts \u2014 Piano"_s, u"I3=Bram Claes"_s,
                              u"I5=Naamloze leerling"_s, u"I1=Zoë Peeters \u2014 Piano"_s,
                              u"I2=Zoë Peeters \u2014 Viool"_s}));
        for (const Bibliotheekmodel::Repertoiredoel& doel : k.m->leerlingdoelen())
            QCOMPARE(doel.soort, Bibliotheekmodel::Repertoiredoel::Soort::inschrijving);
    }

    void groepsdoelen() {
        Kastopstelling k;
        meerGroepen(k);
        QStringList verwacht;
        // The ids are written in the expected order, by group name. The labels come from
        // groepsdoel itself, so this test is about the order and not about how a label is worded.
        for (const QString& id : {u"H4"_s, u"H1"_s, u"H3"_s})
            verwacht.append(id + u'=' + Bibliotheekmodel::groepsdoel(*k.a.lesuurMetId(id)).naam);
        QCOMPARE(namen(k.m->groepsdoelen()), verwacht);
        QCOMPARE(k.m->groepsdoelen().constFirst().soort, Bibliotheekmodel::Repertoiredoel::Soort::groep);
    }

    void zetWerkenOpRepertoire_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("doel");
        QTest::addColumn<bool>("groep");
        QTest::addColumn<QStringList>("delen");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<int>("nieuw");
        const QString zoe = u"Zoë Peeters \u2014 Piano"_s;
        QTest::newRow("leerling, heel werk") << QStringList{u"E3"_s} << u"I3"_s << false << QStringList{}
                                             << u"Op het repertoire van Bram Claes"_s << 1;
        // With more than one new work the message gives their number; with one it leaves the
        // number out.
        QTest::newRow("leerling, twee nieuwe")
            << QStringList{u"E2"_s, u"E3"_s} << u"I1"_s << false << QStringList{}
            << u"2 werken op het repertoire van "_s + zoe << 2;
        // E1 is on this repertoire already, so only E3 is added. The message counts what is new
        // and not what was selected, and so reads as for one work.
        QTest::newRow("leerling, één van twee stond er al")
            << QStringList{u"E1"_s, u"E3"_s} << u"I1"_s << false << QStringList{}
            << u"Op het repertoire van "_s + zoe << 1;
        QTest::newRow("leerling, stond al") << QStringList{u"E1"_s} << u"I1"_s << false << QStringList{}
                                            << u"Stond al op het repertoire van "_s + zoe << 0;
        // The verb turns plural when several works were there already. X9 is a key the store has
        // no work for, so the selection carries only its id.
        QTest::newRow("leerling, stonden al")
            << QStringList{u"E1"_s, u"X9"_s} << u"I1"_s << false << QStringList{}
            << u"Stonden al op het repertoire van "_s + zoe << 0;
        // A colleague's work ends as one new item, with the same message as an own work.
        QTest::newRow("leerling, geleend werk")
            << QStringList{u"U2|G2"_s} << u"I3"_s << false << QStringList{}
            << u"Op het repertoire van Bram Claes"_s << 1;
        QTest::newRow("leerling, delen")
            << QStringList{u"E1"_s} << u"I3"_s << false << QStringList{u"Adagio"_s}
            << u"Op het repertoire van Bram Claes"_s << 1;
        QTest::newRow("leerling, werk stond er al")
            << QStringList{u"E2"_s} << u"I3"_s << false << QStringList{}
            << u"Stond al op het repertoire van Bram Claes"_s << 0;
        QTest::newRow("groep, heel werk") << QStringList{u"E3"_s} << u"H1"_s << true << QStringList{}
                                          << u"Op het repertoire van Groepsmusiceren"_s << 1;
        QTest::newRow("groep zonder leden") << QStringList{u"E3"_s} << u"H3"_s << true << QStringList{}
                                            << u"Stond al op het repertoire van Koor"_s << 0;
        // Parts passed along with two works still give one item per work, not one per part.
        QTest::newRow("groep, delen")
            << QStringList{u"E1"_s, u"E3"_s} << u"H1"_s << true << QStringList{u"Allegro"_s}
            << u"2 werken op het repertoire van Groepsmusiceren"_s << 2;
        // Enrolment I4 cannot be added to, so the hand-back ends without a new item.
        QTest::newRow("verdwenen doel")
            << QStringList{u"E3"_s} << u"I4"_s << false << QStringList{} << QString() << 0;
        // H1 does exist, but as a group, and the flag says it is an enrolment. The id alone does
        // not decide the kind of target, so nothing is added.
        QTest::newRow("doel van de andere soort")
            << QStringList{u"E3"_s} << u"H1"_s << false << QStringList{} << QString() << 0;
    }
    void zetWerkenOpRepertoire() {
        QFETCH(QStringList, ids);
        QFETCH(QString, doel);
        QFETCH(bool, groep);
        QFETCH(QStringList, delen);
        QFETCH(QString, melding);
        QFETCH(int, nieuw);
        Kastopstelling k;
        meerGroepen(k);
        // Counted before the hand-back, so the check below measures what this one call adds,
        // whatever the store held at the start.
        const qsizetype voor = k.a.repertoire().size();
        // Through the chooser's own hand-back, as the chooser will call it.
        k.m->repertoirekiezer(werkselectieUit(k.a, ids)).kies(doel, groep, delen);
        QCOMPARE(k.melding(), melding);
        // By the time the hand-back returns, the adding must be over: the test does not run the
        // event loop in between.
        QVERIFY(!k.bezig());
        QCOMPARE(k.a.repertoire().size() - voor, qsizetype(nieuw));
    }

    // A colleague's work that cannot be copied (kept private meanwhile) is not "there already".
    void nietOvergenomen_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("melding");
        // The notice about works not copied stands alone when nothing else was selected, and
        // otherwise follows the ordinary message after a semicolon, as in the next two rows.
        QTest::newRow("alleen het private werk")
            << QStringList{u"U2|G3"_s}
            << u"Niet op het repertoire van Bram Claes gezet: 1 werk kon niet overgenomen worden"_s;
        QTest::newRow("met een nieuw werk") << QStringList{u"U2|G3"_s, u"E3"_s}
                                            << u"Op het repertoire van Bram Claes; 1 werk kon niet "
                                               u"overgenomen worden"_s;
        QTest::newRow("met een werk dat er al stond")
            << QStringList{u"E2"_s, u"U2|G3"_s}
            << u"Stond al op het repertoire van Bram Claes; 1 werk kon niet overgenomen worden"_s;
    }
    void nietOvergenomen() {
        QFETCH(QStringList, ids);
        QFETCH(QString, melding);
        Kastopstelling k;
        // Works on a copy of the borrowed works and hands it back as a whole. The work turns
        // private before the selection is made, which still finds it because werkselectieUit does
        // not look at that flag.
        QMap<QString, QList<Werk>> geleend = k.a.geleend();
        for (Werk& w : geleend[u"U2"_s])
            if (w.id == u"G3"_s)
                w.prive = true;
        k.a.zetGeleend(geleend);
        k.m->repertoirekiezer(werkselectieUit(k.a, ids)).kies(u"I3"_s, false, {});
        QCOMPARE(k.melding(), melding);
    }

    // An own work and a colleague's with the same id: the chooser names the own one only when it is
    // chosen, and each goes on as itself (the colleague's as a new own copy).
    void gelijkeId() {
        Kastopstelling k;
        // From here on E3 is both an own work, "Menuet", and a colleague's, "Wals".
        k.metGelijkeId();
        QCOMPARE(k.m->repertoirekiezer(werkselectieUit(k.a, {u"U2|E3"_s})).werken, u"1 werk"_s);
        QCOMPARE(k.m->repertoirekiezer(werkselectieUit(k.a, {u"E3"_s})).werken, u"\u201CMenuet\u201D"_s);

        const qsizetype voor = k.a.repertoire().size();
        k.m->repertoirekiezer(werkselectieUit(k.a, {u"U2|E3"_s})).kies(u"I3"_s, false, {});
        QCOMPARE(k.melding(), u"Op het repertoire van Bram Claes"_s);
        QCOMPARE(k.a.repertoire().size(), voor + 1);
        // The newest item points to a work in the own library, not to the colleague's record. If
        // the bare id E3 had been used, this would find "Menuet".
        const Werk kopie = *k.a.werkMetId(k.a.repertoire().constLast().werkId);
        QCOMPARE(kopie.titel, u"Wals"_s);
        // The copy remembers the id it had with the colleague, which is what can tie a later
        // request for the same work to it.
        QCOMPARE(kopie.overgenomenVan->werkId, u"E3"_s);

        // Both works with id E3 in one go, for another pupil: two items must come of it, one for
        // each owner.
        k.m->repertoirekiezer(werkselectieUit(k.a, {u"E3"_s, u"U2|E3"_s})).kies(u"I1"_s, false, {});
        QCOMPARE(k.melding(), u"2 werken op het repertoire van Zoë Peeters \u2014 Piano"_s);
        QStringList titels;
        // Starts one further, because the item at the old count belongs to the first pupil.
        for (qsizetype i = voor + 1; i < k.a.repertoire().size(); ++i)
            titels.append(k.a.werkMetId(k.a.repertoire()[i].werkId)->titel);
        QCOMPARE(titels, (QStringList{u"Menuet"_s, u"Wals"_s}));
        // The copy made for the first pupil serves the second: no second copy.
        QCOMPARE(k.a.werken().size(), 4);
    }

    // The works go on in the order the table showed them, not in the order of a set.
    void inToonvolgorde() {
        Kastopstelling k;
        const qsizetype voor = k.a.repertoire().size();
        // The borrowed work stands between two own ones on purpose: adding all own works first, or
        // all copies first, would change the order.
        k.m->repertoirekiezer(werkselectieUit(k.a, {u"E3"_s, u"U2|G2"_s, u"E1"_s})).kies(u"I3"_s, false, {});
        QStringList titels;
        for (qsizetype i = voor; i < k.a.repertoire().size(); ++i)
            titels.append(k.a.werkMetId(k.a.repertoire()[i].werkId)->titel);
        // A failed QCOMPARE leaves the test function, so with any other number of titles the
        // indexing below is not reached.
        QCOMPARE(titels.size(), 3);
        QCOMPARE(titels[1], u"Meditation"_s);
        // Own works are compared with the title in the store, so the expectation does not repeat
        // the fixture's names.
        QCOMPARE(titels[0], k.a.werkMetId(u"E3"_s)->titel);
        QCOMPARE(titels[2], k.a.werkMetId(u"E1"_s)->titel);
    }
};

// The library model and its hand-back are called without any window, so a GUI application is not
// needed.
QTEST_GUILESS_MAIN(WerkselectieTest)
#include "WerkselectieTest.moc"
