/*
 * Checks the list model behind one pupil's lesson cards, through ids and texts and without any
 * widget. A test builds a Lijst, replaces lists in its store and reads the cards back through
 * helpers that return plain ids or titles. The model is created before a test adds its own data,
 * so the expected cards also show that it follows later changes in the store. Rules that depend on
 * one lesson or card alone, such as the count, the first line and the absence, are static and get
 * their input directly.
 */
#include "Lessenopstelling.h"

#include "Tarsendo/Lessen/LessenlijstModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Ann (P1) with the fixture's Piano enrolment I1 of 2025; the test adds what it needs.
struct Lijst : Lessenopstelling {
    // A member of the derived struct, so it is destroyed before the base's store, to which it was
    // handed at construction.
    std::unique_ptr<LessenlijstModel> model;

    // The base constructor has filled the store by the time this runs. An id the store lacks, such
    // as P9, is allowed and gives a model for an unknown pupil.
    explicit Lijst(const QString& leerlingId = u"P1"_s) {
        model = std::make_unique<LessenlijstModel>(a(), leerlingId, brusselseKalender());
    }
    LessenlijstModel& m() { return *model; }
    // Replaces the fixture's enrolments as a whole, so I1 is gone unless the test passes it again.
    void zetInschrijvingen(const QList<Inschrijving>& lijst) { a().zetInschrijvingen(lijst); }
    QStringList kaartIds() {
        QStringList uit;
        for (const LessenlijstModel::Jaargroep& g : m().jaargroepen())
            uit.append(g.id);
        return uit;
    }
    QStringList titels() {
        QStringList uit;
        for (const LessenlijstModel::Jaargroep& g : m().jaargroepen())
            uit.append(g.titel);
        return uit;
    }
    // A missing card gives "geen kaart" and a card without lessons gives an empty list, so a test
    // can tell the two apart.
    QStringList lesIds(const QString& kaart) {
        for (const LessenlijstModel::Jaargroep& g : m().jaargroepen())
            if (g.id == kaart) {
                QStringList uit;
                for (const Les& l : g.lessen)
                    uit.append(l.id);
                return uit;
            }
        return {u"geen kaart"_s};
    }
};

// The lesson hangs on an id made from the lesson hour instead of on a pupil's enrolment. What ties
// it to a pupil is the enrolment's lesuurIds, a note or an entry in afwezig.
Les groepsles(const QString& id, const QString& uurId, qint64 jaar, int maand, int dag) {
    Les l = les(id, Les::groepsinschrijvingId(uurId), jaar);
    l.datum = dagInBrussel(int(jaar), maand, dag, 10);
    return l;
}

// The year serves both as the lesson's school year and as the calendar year of its date, so this
// suits dates from September to December only.
Les lesOp(const QString& id, const QString& inschrijvingId, qint64 jaar, int maand, int dag, int uur = 14) {
    Les l = les(id, inschrijvingId, jaar);
    l.datum = dagInBrussel(int(jaar), maand, dag, uur);
    return l;
}

} // namespace

class LessenlijstModelTest : public QObject {
    Q_OBJECT

private slots:
    // One card per enrolment, newest year first; the subject on every card once a year has two.
    void kaarten_data() {
        QTest::addColumn<QList<Inschrijving>>("inschrijvingen");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("titels");
        // Has no subject, so its title stays the bare year even where the other cards show theirs.
        Inschrijving zonderVak = inschrijving(u"I5"_s, u"P1"_s, 2025, QString());
        QTest::newRow("one a year") << QList{inschrijving(u"I0"_s, u"P1"_s, 2024),
                                             inschrijving(u"I1"_s, u"P1"_s, 2025)}
                                    << QStringList{u"I1"_s, u"I0"_s}
                                    << QStringList{u"2025–2026"_s, u"2024–2025"_s};
        // I5 and I1 share 2025, which puts the subject on I0's card of 2024 too. I2 belongs to
        // another pupil and drops out, and I5 comes before I1 although it stands last in the
        // input.
        QTest::newRow("two in one year")
            << QList{inschrijving(u"I0"_s, u"P1"_s, 2024), inschrijving(u"I1"_s, u"P1"_s, 2025),
                     inschrijving(u"I2"_s, u"P2"_s, 2025, u"Viool"_s), zonderVak}
            << QStringList{u"I5"_s, u"I1"_s, u"I0"_s}
            << QStringList{u"2025–2026"_s, u"2025–2026 · Piano"_s, u"2024–2025 · Piano"_s};
        // Only another pupil's enrolment is left, so there is no card at all, not an empty one.
        QTest::newRow("none") << QList{inschrijving(u"I2"_s, u"P2"_s)} << QStringList{} << QStringList{};
    }
    void kaarten() {
        QFETCH(QList<Inschrijving>, inschrijvingen);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, titels);
        Lijst l;
        l.zetInschrijvingen(inschrijvingen);
        QCOMPARE(l.kaartIds(), ids);
        QCOMPARE(l.titels(), titels);
    }

    // Own lessons and the group lessons of the card's year, newest first; own ones first on one moment.
    void lessenVanEenKaart() {
        Lijst l;
        Inschrijving piano = inschrijving(u"I1"_s, u"P1"_s);
        // Being in hour G is enough to get that group's lessons of the year, as g1 has neither a
        // note nor an absence.
        piano.lesuurIds = {u"G"_s};
        l.zetInschrijvingen({piano, inschrijving(u"I0"_s, u"P1"_s, 2024)});
        Les vroeger = groepsles(u"g24"_s, u"G"_s, 2024, 11, 5); // another year: not on I1's card
        Les zelfdeMoment = groepsles(u"g1"_s, u"G"_s, 2025, 10, 13);
        // Moved from 10 to 14 o'clock, the default hour of lesOp, so that it ties with lesson "a"
        // and the order of own before group is tested.
        zelfdeMoment.datum = dagInBrussel(2025, 10, 13, 14);
        Les verlaten = groepsles(u"g2"_s, u"H"_s, 2025, 10, 20); // an hour it left, with a note
        verlaten.notities.insert(u"I1"_s, u"Mooi gezongen"_s);
        // An absence alone also keeps a lesson of an hour the pupil is not in.
        Les afwezig = groepsles(u"g3"_s, u"H"_s, 2025, 9, 22);
        afwezig.afwezig = {u"I1"_s};
        // An entry with an empty text does not count as a note, so g4 must stay off the card.
        Les legeNotitie = groepsles(u"g4"_s, u"H"_s, 2025, 9, 29);
        legeNotitie.notities.insert(u"I1"_s, QString());
        l.a().zetLessen({lesOp(u"a"_s, u"I1"_s, 2025, 10, 13), lesOp(u"b"_s, u"I1"_s, 2025, 9, 15), vroeger,
                         zelfdeMoment, verlaten, afwezig, legeNotitie, lesOp(u"c"_s, u"I0"_s, 2024, 12, 2)});
        // From new to old: g2 on 20 October, then a and g1 at the same moment on the 13th, g3 on
        // 22 September and b on the 15th.
        QCOMPARE(l.lesIds(u"I1"_s), (QStringList{u"g2"_s, u"a"_s, u"g1"_s, u"g3"_s, u"b"_s}));
        // The group lesson g24 falls in this card's year, but only I1 was given hour G, so it does
        // not appear here either.
        QCOMPARE(l.lesIds(u"I0"_s), (QStringList{u"c"_s}));
    }

    // Only exactly one lesson takes the singular; zero takes the plural.
    void telling_data() {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("0") << 0 << u"0 lessen"_s;
        QTest::newRow("1") << 1 << u"1 les"_s;
        QTest::newRow("2") << 2 << u"2 lessen"_s;
    }
    void telling() {
        QFETCH(int, aantal);
        QFETCH(QString, tekst);
        LessenlijstModel::Jaargroep g;
        for (int i = 0; i < aantal; ++i)
            g.lessen.append(les(QString::number(i), u"I1"_s));
        QCOMPARE(LessenlijstModel::aantal(g), tekst);
    }

    // The filter hides empty lessons but keeps the card; the open lesson stays open meanwhile.
    void alleenIngevuldEnOpengeklapt() {
        Lijst l;
        Les leeg = lesOp(u"leeg"_s, u"I1"_s, 2025, 10, 6);
        // les() fills in a content by itself, so it has to be cleared to get an empty lesson.
        leeg.lesinhoud.clear();
        l.a().zetLessen({leeg});
        // The spy starts after the lessons are set, so it counts just the two calls that follow:
        // one signal for the fold and one for the filter.
        QSignalSpy gewijzigd(&l.m(), &LessenlijstModel::gewijzigd);
        l.m().klap(u"leeg"_s);
        l.m().zetAlleenIngevuld(true);
        QCOMPARE(gewijzigd.size(), 2);
        QCOMPARE(l.kaartIds(), QStringList{u"I1"_s});
        QCOMPARE(l.lesIds(u"I1"_s), QStringList{});
        // The count follows the filtered list, not what the store holds.
        QCOMPARE(LessenlijstModel::aantal(l.m().jaargroepen().first()), u"0 lessen"_s);
        l.m().zetAlleenIngevuld(false);
        QCOMPARE(l.lesIds(u"I1"_s), QStringList{u"leeg"_s});
        QVERIFY(l.m().isOpen(u"leeg"_s));
    }

    // One lesson open at a time, by id: a second click closes it, another opens in its place.
    void klappen() {
        Lijst l;
        // This store holds no lesson "a"; folding works on the id alone.
        l.m().klap(u"a"_s);
        QCOMPARE(l.m().opengeklapt(), u"a"_s);
        l.m().klap(u"b"_s);
        QVERIFY(l.m().isOpen(u"b"_s) && !l.m().isOpen(u"a"_s));
        l.m().klap(u"b"_s);
        QCOMPARE(l.m().opengeklapt(), std::nullopt);
    }

    // The order of choice is the pupil's note, then the content, then the assignments. From the
    // first text that has something in it, the first line that is not empty is taken.
    void eersteRegel_data() {
        QTest::addColumn<QString>("notitie");
        QTest::addColumn<QString>("lesinhoud");
        QTest::addColumn<QString>("opdrachten");
        QTest::addColumn<QString>("regel");
        QTest::newRow("lesinhoud") << QString() << u"Toonladders\nArpeggio"_s << u"Etude"_s
                                   << u"Toonladders"_s;
        QTest::newRow("the note first") << u"Goed gewerkt"_s << u"Canon"_s << QString() << u"Goed gewerkt"_s;
        QTest::newRow("assignments last") << QString() << QString() << u"Etude 3"_s << u"Etude 3"_s;
        QTest::newRow("leading empty lines") << QString() << u"\n\r\n\nTweede"_s << QString() << u"Tweede"_s;
        QTest::newRow("nothing") << QString() << QString() << QString() << QString();
        // Each of these characters has to count as a line break. The row puts it both before and
        // after "Eerste", so it must be skipped at the start and must end the line as well.
        const QList<char16_t> breuken{0x0A, 0x0B, 0x0C, 0x0D, 0x85, 0x2028, 0x2029};
        for (const char16_t breuk : breuken)
            QTest::addRow("break U+%04X", unsigned(breuk))
                << QString() << QString(QChar(breuk)) + u"Eerste"_s + QChar(breuk) + u"Tweede"_s << QString()
                << u"Eerste"_s;
    }
    void eersteRegel() {
        QFETCH(QString, notitie);
        QFETCH(QString, lesinhoud);
        QFETCH(QString, opdrachten);
        QFETCH(QString, regel);
        Les l = les(u"g"_s, u"groep-G"_s);
        if (!notitie.isEmpty())
            l.notities.insert(u"I1"_s, notitie);
        // Another enrolment's note is present in each row and must never show up; in the row
        // "nothing" it would be the only text to find.
        l.notities.insert(u"I9"_s, u"van een ander"_s);
        l.lesinhoud = lesinhoud;
        l.opdrachten = opdrachten;
        QCOMPARE(LessenlijstModel::eersteRegel(l, u"I1"_s).value_or(QString()), regel);
    }

    // What an opened lesson lists, empty sections left out; the pupil's first name in the first.
    void secties() {
        Lijst l;
        Werk eigen;
        eigen.id = u"W1"_s;
        eigen.titel = u"Für Elise"_s;
        Werk tweede;
        tweede.id = u"W2"_s;
        tweede.titel = u"Canon"_s;
        l.a().zetWerken({eigen, tweede});
        Les g = groepsles(u"g"_s, u"G"_s, 2025, 10, 13);
        g.notities.insert(u"I1"_s, u"Zong vals"_s);
        g.opdrachten = u"Oefenen"_s;
        // The unknown id "weg" is skipped without leaving an empty line. Canon comes out first, as
        // in this list, while the store holds Für Elise first.
        g.werkIds = {u"W2"_s, u"weg"_s, u"W1"_s};
        using S = LessenlijstModel::Sectie;
        QCOMPARE(l.m().secties(g, u"I1"_s),
                 (QList<S>{{u"Over Ann"_s, u"Zong vals"_s},
                           {u"Lesinhoud van de groep"_s, u"Toonladders"_s},
                           {u"Opdrachten"_s, u"Oefenen"_s},
                           {u"Repertoire van de groep"_s, u"Canon\nFür Elise"_s}}));
        // The store has no P9, so there is no first name to use and the heading falls back to a
        // general one.
        Lijst onbekend(u"P9"_s);
        g.werkIds = {u"weg"_s};
        QCOMPARE(onbekend.m().secties(g, u"I1"_s).first(), (S{u"Over deze leerling"_s, u"Zong vals"_s}));
        // With only an unknown piece left the repertoire section disappears as a whole, which
        // leaves the note, the content and the assignments.
        QCOMPARE(onbekend.m().secties(g, u"I1"_s).size(), 3);
        Les eigenLes = lesOp(u"a"_s, u"I1"_s, 2025, 10, 13);
        eigenLes.herinnering = u"Boek mee"_s;
        // W1 exists in the store, yet the expected sections hold no repertoire: an own lesson does
        // not list its pieces here, a group lesson does.
        eigenLes.werkIds = {u"W1"_s};
        QCOMPARE(l.m().secties(eigenLes, u"I1"_s),
                 (QList<S>{{u"Lesinhoud"_s, u"Toonladders"_s}, {u"Niet vergeten"_s, u"Boek mee"_s}}));
    }

    // The marks on a row. The group's name is the subject of its hour, trimmed and with a capital,
    // so " koor" becomes "Koor". An unknown hour gives "Groepsles" and an own lesson gives no name
    // at all.
    void rijmerken() {
        Lijst l;
        Lesuur koor = lesuur(u"G"_s, u"A1"_s);
        koor.vak = u" koor"_s;
        l.a().zetLesuren({koor});
        Les g = groepsles(u"g"_s, u"G"_s, 2025, 10, 14);
        g.afwezig = {u"I1"_s};
        QCOMPARE(l.m().groepsnaam(g), u"Koor"_s);
        QCOMPARE(l.m().groepsnaam(groepsles(u"h"_s, u"weg"_s, 2025, 10, 14)), u"Groepsles"_s);
        QCOMPARE(l.m().groepsnaam(lesOp(u"a"_s, u"I1"_s, 2025, 10, 14)), std::nullopt);
        // Absence is kept per enrolment: I2 is not marked because I1 is.
        QVERIFY(LessenlijstModel::afwezig(g, u"I1"_s) && !LessenlijstModel::afwezig(g, u"I2"_s));
        QCOMPARE(l.m().datumtekst(g), u"dinsdag 14 oktober 2025"_s);
    }

    void naam() {
        QCOMPARE(Lijst().m().naam(), u"Ann Peeters"_s);
        // An unknown pupil gives an empty name, whereas a known pupil with both names empty gets a
        // substitute text.
        QCOMPARE(Lijst(u"P9"_s).m().naam(), QString());
        Lijst naamloos;
        naamloos.a().zetLeerlingen({leerling(u"P1"_s, u"A1"_s, QString(), QString())});
        QCOMPARE(naamloos.m().naam(), u"Naamloze leerling"_s);
    }

    // The height is 760 at most and 420 at least, and the available space counts in between: 600
    // stays 600, but 300 still gives 420. Without a known space it is the maximum.
    void hoogte_data() {
        QTest::addColumn<std::optional<int>>("beschikbaar");
        QTest::addColumn<int>("hoogte");
        QTest::newRow("no window") << std::optional<int>() << 760;
        QTest::newRow("more") << std::optional(900) << 760;
        QTest::newRow("between") << std::optional(600) << 600;
        QTest::newRow("less") << std::optional(300) << 420;
    }
    void hoogte() {
        QFETCH(std::optional<int>, beschikbaar);
        QFETCH(int, hoogte);
        QCOMPARE(LessenlijstModel::hoogte(beschikbaar), hoogte);
    }

    // Busy until the history is in; the store's changes redraw the cards.
    void laden() {
        Lijst l;
        // The model is busy from its construction, before laad() is even called, so a view can
        // show that state at once.
        QVERIFY(l.m().bezig());
        QSignalSpy gewijzigd(&l.m(), &LessenlijstModel::gewijzigd);
        // Runs the event loop until the coroutine has ended, so the checks below see the finished
        // load.
        QCoro::waitFor(l.m().laad());
        QVERIFY(!l.m().bezig());
        // Loading reports a single change, which makes the store change below the second.
        QCOMPARE(gewijzigd.size(), 1);
        l.a().zetLessen({lesOp(u"a"_s, u"I1"_s, 2025, 10, 13)});
        QCOMPARE(gewijzigd.size(), 2);
        QCOMPARE(l.lesIds(u"I1"_s), QStringList{u"a"_s});
    }
};

// The model needs no windows, so a core application is enough. The include below is required
// because the class with Q_OBJECT stands in a source file.
QTEST_GUILESS_MAIN(LessenlijstModelTest)
#include "LessenlijstModelTest.moc"
