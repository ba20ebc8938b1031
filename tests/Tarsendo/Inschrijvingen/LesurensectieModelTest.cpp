// The lesson hours of an enrolment card: title and hint, dropping hour ids with the sentence of the
// last refusal, and taking the pupil out of an hour.
#include "Kaartopstelling.h"

#include "Tarsendo/Inschrijvingen/LesurensectieModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Maat = LesurensectieModel::Hint::Maat;
// Tests LesurensectieModel on its own, without widgets. Uuropstelling stocks the store with hours
// that each run into a different rule, so a drop of one id shows one outcome. The model is built
// from the store and the current enrolment, told which kind of drag is going on, and then given
// ids through neem; what it did is read from its return value, its message and the stored
// enrolment. Taking a pupil out is a two-step affair: uithalen describes the question and its
// uitvoeren does the work. Maat is declared as a metatype to serve as a table column.
Q_DECLARE_METATYPE(Maat)

namespace {

// I1 (Piano, 2025) has the Tuesday hour U1 14:00–14:50. Further hours: U2 Tuesday 16:00, U3 of
// 2026, U4 of an unknown academy, U5 of A2, U6 the group hour of Samenspel, U7 a full Thursday hour
// (Bert has its only place), U8 a free Wednesday hour.
struct Uuropstelling : Kaartopstelling {
    // The base constructor has already stored the pupils and I1. The rows of laten lean on these
    // ids, so moving an hour to another day or year can change which rule refuses it.
    Uuropstelling() {
        // The default begin of 840 minutes is 14:00.
        voegLesuurToe(uur(u"U1"_s, Weekdag::dinsdag));
        voegLesuurToe(uur(u"U2"_s, Weekdag::dinsdag, 960));
        voegLesuurToe(uur(u"U3"_s, Weekdag::woensdag, 840, 2026));
        voegLesuurToe(uur(u"U4"_s, Weekdag::woensdag, 840, 2025, u"AX"_s));
        voegLesuurToe(uur(u"U5"_s, Weekdag::woensdag, 840, 2025, u"A2"_s));
        Lesuur groep = uur(u"U6"_s, Weekdag::vrijdag);
        // The subject is what makes this a group hour; the hours without one count as individual
        // lessons.
        groep.vak = u"Samenspel"_s;
        voegLesuurToe(groep);
        Lesuur vol = uur(u"U7"_s, Weekdag::donderdag);
        // uur() gives four places; with one place, Bert's enrolment below is enough to fill the
        // hour.
        vol.maxLeerlingen = 1;
        voegLesuurToe(vol);
        voegLesuurToe(uur(u"U8"_s, Weekdag::woensdag));
        Inschrijving bert = inschrijving(u"I2"_s, u"L2"_s);
        bert.lesuurIds = {u"U7"_s};
        // Bert is added to the list as it stands, because zetInschrijvingen is given the whole
        // list; I1 has to be in it.
        QList<Inschrijving> alle = a.inschrijvingen();
        alle.append(bert);
        a.zetInschrijvingen(alle);
        // Changes I1 only, so Bert keeps his place in U7.
        wijzig([](Inschrijving& i) { i.lesuurIds = {u"U1"_s}; });
    }
};

} // namespace

class LesurensectieModelTest : public QObject {
    Q_OBJECT

private slots:
    // The hint depends on two things: whether the stock button is there and how many hours there
    // are. Empty text in the hint column means no hint at all, and maat is then not compared.
    void titelEnHint_data() {
        QTest::addColumn<bool>("voorraadknop");
        QTest::addColumn<QStringList>("uren");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<Maat>("maat");
        QTest::newRow("knop, geen uur")
            << true << QStringList() << u"Lesuur"_s << u"Nog geen lesuur."_s << Maat::gewoon;
        // With the button present, one hour is enough to make the hint disappear.
        QTest::newRow("knop, een uur")
            << true << QStringList{u"U1"_s} << u"Lesuur"_s << QString() << Maat::gewoon;
        QTest::newRow("knop, twee uren")
            << true << QStringList{u"U1"_s, u"U8"_s} << u"Lesuren"_s << QString() << Maat::gewoon;
        // Without the button, dragging is the only way the hint can point to, and on an empty
        // section it is set in body size.
        QTest::newRow("geen knop, geen uur")
            << false << QStringList() << u"Lesuur"_s << u"Sleep een lesuur uit de lijst rechts hierheen."_s
            << Maat::body;
        // A second hour doesn't silence this hint; it only gets the smaller caption size.
        QTest::newRow("geen knop, twee uren")
            << false << QStringList{u"U1"_s, u"U8"_s} << u"Lesuren"_s
            << u"Sleep er nog een hierheen voor een tweede lesuur."_s << Maat::caption;
    }
    void titelEnHint() {
        QFETCH(bool, voorraadknop);
        QFETCH(QStringList, uren);
        QFETCH(Maat, maat);
        Uuropstelling k;
        // Done before the model is built, since the model is handed the enrolment as it is at that
        // moment.
        k.wijzig([&](Inschrijving& i) { i.lesuurIds = uren; });
        LesurensectieModel model(k.a, k.ik());
        model.zetVoorraadknop(voorraadknop);
        QTEST(model.titel(), "titel");
        const std::optional<LesurensectieModel::Hint> hint = model.hint();
        QTEST(hint ? hint->tekst : QString(), "hint");
        if (hint)
            QCOMPARE(hint->maat, maat);
        QCOMPARE(model.rijen().size(), uren.size());
    }

    void rij() {
        Uuropstelling k;
        LesurensectieModel model(k.a, k.ik());
        const QList<LesurensectieModel::Rij> rijen = model.rijen();
        QCOMPARE(rijen.size(), 1);
        QCOMPARE(rijen.first().uur.id, u"U1"_s);
        QCOMPARE(rijen.first().inhoud.dag, u"Dinsdag 14:00–14:50"_s);
        // Only I1 holds U1, and uur() gives four places, hence 1/4.
        QCOMPARE(rijen.first().inhoud.bezetting, u"1/4"_s);
    }

    // Every drop clears the message first; each refusal replaces it; taken when one hour was placed.
    void laten_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<bool>("genomen");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QStringList>("uren");
        // The hours I1 starts with; a refused drop must leave exactly these.
        const QStringList eigen{u"U1"_s};
        QTest::newRow("vrij uur") << QStringList{u"U8"_s} << true << QString()
                                  << QStringList{u"U1"_s, u"U8"_s};
        // 16:00 doesn't overlap with 14:00–14:50: the same weekday is already enough for a
        // refusal.
        QTest::newRow("al op die dag")
            << QStringList{u"U2"_s} << false
            << u"Dit vak heeft op dinsdag al een lesuur (14:00–14:50). Haal dat er eerst uit."_s << eigen;
        // U3 is on a free Wednesday, so the school year alone decides. A year is written as a
        // span: 2026 becomes 2026–2027.
        QTest::newRow("ander jaar") << QStringList{u"U3"_s} << false
                                    << u"Dat lesuur hoort bij 2026–2027, niet bij 2025–2026."_s << eigen;
        // Academy AX isn't in the store, so there is no name to mention and a general sentence is
        // used; the next row has the name.
        QTest::newRow("onbekende academie")
            << QStringList{u"U4"_s} << false
            << u"Dat lesuur is van een andere academie; een leerling volgt les op haar eigen academie."_s
            << eigen;
        QTest::newRow("andere academie")
            << QStringList{u"U5"_s} << false
            << u"Dat lesuur is van Beukendaal; een leerling volgt les op haar eigen "
               u"academie."_s
            << eigen;
        QTest::newRow("groepsles van een ander vak")
            << QStringList{u"U6"_s} << false << u"Dat lesuur is voor Samenspel."_s << eigen;
        QTest::newRow("vol") << QStringList{u"U7"_s} << false << u"Dat uur zit vol."_s << eigen;
        // An hour the enrolment already has counts as taken but isn't added twice. It must not run
        // into the rule of one hour a day with itself.
        QTest::newRow("eigen uur: genomen, niets gezegd")
            << QStringList{u"U1"_s} << true << QString() << eigen;
        // An id without an hour changes nothing and says nothing, yet the drop still counts as
        // taken.
        QTest::newRow("onbekend uur: genomen") << QStringList{u"weg"_s} << true << QString() << eigen;
        // The ids are handled one by one: U3 is refused, U8 is still placed, and the success
        // doesn't wipe the sentence about U3.
        QTest::newRow("geweigerd dan geplaatst: de zin blijft")
            << QStringList{u"U3"_s, u"U8"_s} << true
            << u"Dat lesuur hoort bij 2026–2027, niet bij 2025–2026."_s << QStringList{u"U1"_s, u"U8"_s};
        QTest::newRow("twee weigeringen: de laatste staat")
            << QStringList{u"U3"_s, u"U7"_s} << false << u"Dat uur zit vol."_s << eigen;
        // Nothing to take gives false, but the message of the earlier drop still goes.
        QTest::newRow("leeg") << QStringList() << false << QString() << eigen;
    }
    void laten() {
        QFETCH(QStringList, ids);
        QFETCH(bool, genomen);
        QFETCH(QStringList, uren);
        Uuropstelling k;
        LesurensectieModel model(k.a, k.ik());
        // Needed before any drop: without a drag of hours neem refuses everything, as
        // geenDoelZonderLesuren shows.
        model.zetSleepsoort(Sleepsoort::lesuur);
        // A message of an earlier drop never survives the next one.
        QVERIFY(!model.neem({u"U6"_s}));
        // Makes sure there is a message to clear; otherwise the rows expecting none would prove
        // nothing about clearing.
        QVERIFY(model.uurmelding());
        QCOMPARE(model.neem(ids), genomen);
        QTEST(model.uurmelding().value_or(QString()), "melding");
        QCOMPARE(k.ik().lesuurIds, uren);
    }

    // The reverse of the U6 row in laten: the enrolment is for a group subject and the hour is an
    // individual one. The hours are emptied first, so U1 plays no part.
    void individueelUurVoorEenGroepsvak() {
        Uuropstelling k;
        k.wijzig([](Inschrijving& i) {
            i.instrument = u"Samenspel"_s;
            i.lesuurIds.clear();
        });
        LesurensectieModel model(k.a, k.ik());
        model.zetSleepsoort(Sleepsoort::lesuur);
        QVERIFY(!model.neem({u"U8"_s}));
        QCOMPARE(
            model.uurmelding(),
            std::optional(u"Dat is een individuele les; sleep er een groepsles van dit vak hierheen."_s));
    }

    void geenDoelZonderLesuren_data() {
        QTest::addColumn<Sleepsoort>("soort");
        QTest::newRow("werk") << Sleepsoort::werk;
        QTest::newRow("geen") << Sleepsoort::geen;
    }
    // Starts from a valid drag that is being aimed, then changes the kind of drag. The aim must
    // fall away by itself and can't be set again while the drag isn't about hours.
    void geenDoelZonderLesuren() {
        QFETCH(Sleepsoort, soort);
        Uuropstelling k;
        LesurensectieModel model(k.a, k.ik());
        model.zetSleepsoort(Sleepsoort::lesuur);
        model.zetGemikt(true);
        QVERIFY(model.uurWordtGemikt());
        model.zetSleepsoort(soort);
        QVERIFY(!model.sleepActief());
        QVERIFY(!model.uurWordtGemikt());
        model.zetGemikt(true);
        QVERIFY(!model.uurWordtGemikt());
        // U8 is accepted in laten, so this refusal comes from the kind of drag and not from the
        // hour.
        QVERIFY(!model.neem({u"U8"_s}));
        QCOMPARE(k.ik().lesuurIds, QStringList{u"U1"_s});
    }

    // The wat column varies with the pupil, uitleg with the subject: without one, the part that
    // names it drops out of the sentence.
    void uithalen_data() {
        QTest::addColumn<QString>("leerlingId");
        QTest::addColumn<QString>("vak");
        QTest::addColumn<QString>("wat");
        QTest::addColumn<QString>("uitleg");
        const QString zonder =
            u"Het uur blijft staan, en de leerling blijft ingeschreven. Een tweede uur van "
            u"hetzelfde vak blijft ook."_s;
        QTest::newRow("met vak")
            << u"L1"_s << u"Piano"_s << u"Ann Peeters uit dinsdag 14:00–14:50"_s
            << u"Het uur blijft staan, en de leerling blijft ingeschreven voor Piano. Een "
               u"tweede uur van hetzelfde vak blijft ook."_s;
        QTest::newRow("zonder vak") << u"L1"_s << QString() << u"Ann Peeters uit dinsdag 14:00–14:50"_s
                                    << zonder;
        // L9 exists but has two empty names; the next row has an id that finds no pupil, and gets
        // a different wording.
        QTest::newRow("naamloos") << u"L9"_s << QString() << u"Naamloze leerling uit dinsdag 14:00–14:50"_s
                                  << zonder;
        QTest::newRow("onbekend") << u"weg"_s << QString() << u"Deze leerling uit dinsdag 14:00–14:50"_s
                                  << zonder;
    }
    void uithalen() {
        QFETCH(QString, leerlingId);
        QFETCH(QString, vak);
        Uuropstelling k;
        QList<Leerling> leerlingen = k.a.leerlingen();
        leerlingen.append(leerling(u"L9"_s, u"A1"_s, QString(), QString()));
        k.a.zetLeerlingen(leerlingen);
        k.wijzig([&](Inschrijving& i) {
            i.leerlingId = leerlingId;
            i.instrument = vak;
        });
        LesurensectieModel model(k.a, k.ik());
        model.zetSleepsoort(Sleepsoort::lesuur);
        // U3 lies in another school year, so this drop leaves a message behind for the last check
        // to see cleared.
        model.neem({u"U3"_s});
        const Verwijdering vraag = model.uithalen(*k.a.lesuurMetId(u"U1"_s));
        // Without verb or question mark: the card joins wat and werkwoord into its question, as in
        // Ann Peeters uit woensdag 14:00–14:50 halen?
        QTEST(vraag.wat, "wat");
        QTEST(vraag.uitleg, "uitleg");
        QCOMPARE(vraag.werkwoord, u"halen"_s);
        QCOMPARE(vraag.knop, u"Haal eruit"_s);
        // fromString gives a null id for text that isn't a valid UUID, so this tests the form as
        // well as the presence.
        QVERIFY(!QUuid::fromString(vraag.id).isNull());
        // Up to here nothing has been taken out; this call removes U1, the only hour, so the list
        // ends up empty.
        vraag.uitvoeren();
        QVERIFY(k.ik().lesuurIds.isEmpty());
        QVERIFY(!model.uurmelding());
    }
};

QTEST_GUILESS_MAIN(LesurensectieModelTest)
#include "LesurensectieModelTest.moc"
