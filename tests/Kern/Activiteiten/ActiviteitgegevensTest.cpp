// Which calendar an activity belongs to, its colour and calendar name, and the academies it names
// and frees, as the calendar screens show them.
#include "Opstelling.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Academies Zuid, academie Noord and Oost in that store order; followed calendars K (of Z and N), L
// (no name, all academies); own agendas E (terracotta, of O) and F (no name).
struct Winkel {
    // Declaration order matters here: `a` is initialised from `o.maak()`, so `o` has to be
    // constructed first. Tests that change the store each build their own Winkel, so nothing
    // carries over between rows.
    Opstelling o;
    Administratie& a = o.maak();

    Winkel() {
        // The order Z, N, O is neither alphabetical by id nor by name, which lets the lesson-free
        // tests tell store order from a sort.
        a.zetAcademies({academie(u"Z"_s, u"Zuid Academie"_s), academie(u"N"_s, u"academie Noord"_s),
                        academie(u"O"_s, u"Oost"_s)});
        Agenda k;
        k.id = u"K"_s;
        k.naam = u"Schoolkalender"_s;
        k.academieIds = {u"Z"_s, u"N"_s};
        // L gets no academy ids, and the expectations below read that as every academy, not as
        // none.
        Agenda l;
        l.id = u"L"_s;
        a.zetAgendas({k, l});
        Eigenagenda e;
        e.id = u"E"_s;
        e.naam = u"Concerten"_s;
        e.kleur = Eigenagenda::Kleur::terracotta;
        e.academieId = u"O"_s;
        Eigenagenda f;
        f.id = u"F"_s;
        f.kleur = Eigenagenda::Kleur::groen;
        a.zetEigenagendas({e, f});
    }
};

// `bron` and `agendaId` as "K", "eigen:E", or "" for neither.
Activiteit activiteit(const QString& waar, std::optional<QString> academieId = std::nullopt) {
    Activiteit a;
    a.id = u"x"_s;
    a.datum = dagInBrussel(2025, 10, 1, 0);
    a.heleDag = true;
    // The prefix decides which field is filled: "eigen:E" loses its six leading characters and
    // sets `agendaId` to "E", while "K" goes to `bron` whole. An empty `waar` leaves both
    // untouched, so the activity has no calendar.
    if (waar.startsWith(u"eigen:"_s))
        a.agendaId = waar.mid(6);
    else if (!waar.isEmpty())
        a.bron = waar;
    a.academieId = std::move(academieId);
    return a;
}

} // namespace

// Qt Test pairs a slot with its `_data` slot by name and runs it once per row. Renaming one
// without the other leaves the test without its rows, and QFETCH then fails.
class ActiviteitgegevensTest : public QObject {
    Q_OBJECT

private slots:
    void agenda_data() {
        QTest::addColumn<QString>("waar");
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<qint64>("tint");  // -1: none
        QTest::addColumn<QString>("naam"); // null: none

        QTest::newRow("gevolgde agenda")
            << u"K"_s << u"K"_s << Agendatint::voorBron(u"K"_s) << u"Schoolkalender"_s;
        QTest::newRow("gevolgde agenda zonder naam")
            << u"L"_s << u"L"_s << Agendatint::voorBron(u"L"_s) << u"Agenda"_s;
        // Key and tint follow from the id in `bron` alone, so they outlive the calendar; only the
        // name is lost.
        QTest::newRow("gevolgde agenda die weg is")
            << u"weg"_s << u"weg"_s << Agendatint::voorBron(u"weg"_s) << QString();
        // An own calendar uses the colour it was given rather than one worked out from its id:
        // terracotta is expected as 5, groen as 1.
        QTest::newRow("eigen agenda") << u"eigen:E"_s << u"eigen-E"_s << qint64(5) << u"Concerten"_s;
        QTest::newRow("eigen agenda zonder naam") << u"eigen:F"_s << u"eigen-F"_s << qint64(1) << u""_s;
        // Unlike a followed calendar, an own calendar that is gone leaves no trace of its id: the
        // expected key, tint and name equal those of an activity without a calendar.
        QTest::newRow("eigen agenda die weg is") << u"eigen:weg"_s << u"eigen"_s << qint64(-1) << QString();
        QTest::newRow("eigen activiteit") << QString() << u"eigen"_s << qint64(-1) << QString();
    }

    void agenda() {
        QFETCH(QString, waar);
        QFETCH(QString, sleutel);
        QFETCH(qint64, tint);
        QFETCH(QString, naam);
        Winkel w;
        const Activiteit a = activiteit(waar);
        QCOMPARE(Activiteitgegevens::agendasleutel(w.a, a), sleutel);
        QCOMPARE(Activiteitgegevens::agendatint(w.a, a), tint < 0 ? std::nullopt : std::optional(tint));
        // The test is `isNull`, not `isEmpty`, because a name that is present but empty must stay
        // distinct from no name.
        QCOMPARE(Activiteitgegevens::agendanaam(w.a, a), naam.isNull() ? std::nullopt : std::optional(naam));
    }

    void tint_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<qint64>("tint");
        // These results are pinned exactly, so a changed calculation in `voorBron` fails here even
        // when its results stay in range, and followed calendars would otherwise change colour
        // unnoticed.
        QTest::newRow("leeg") << QString() << qint64(5);
        QTest::newRow("a") << u"a"_s << qint64(4);
        QTest::newRow("abc") << u"abc"_s << qint64(3);
    }

    void tint() {
        QFETCH(QString, id);
        QFETCH(qint64, tint);
        QCOMPARE(Agendatint::voorBron(id), tint);
        // Only the range 0 to 5 is checked for these ids. Accented letters and a length of 40
        // would expose a negative remainder or an index past the last tint.
        for (const QString& ander : {u"K"_s, u"agenda-12"_s, u"ééé"_s, u"x"_s.repeated(40)}) {
            const qint64 t = Agendatint::voorBron(ander);
            QVERIFY(t >= 0 && t < 6);
        }
    }

    // The academies an activity names, the one it names alone, and whether it shows for the academy
    // in view.
    void academies_data() {
        QTest::addColumn<QString>("waar");
        QTest::addColumn<QString>("academie");
        QTest::addColumn<QString>("enige");
        QTest::addColumn<QString>("geldtVoor"); // of Z, N, O
        QTest::addColumn<QString>("namen");

        // An academy set on the activity itself is its single academy, and it shows for that one
        // only.
        QTest::newRow("eigen academie") << QString() << u"N"_s << u"N"_s << u"N"_s << u"academie Noord"_s;
        QTest::newRow("algemeen") << QString() << QString() << QString() << u"ZNO"_s << u"Algemeen"_s;
        // By character code: a capital comes before any small letter.
        QTest::newRow("gevolgde agenda")
            << u"K"_s << QString() << QString() << u"ZN"_s << u"Zuid Academie, academie Noord"_s;
        QTest::newRow("agenda voor alle academies")
            << u"L"_s << QString() << QString() << u"ZNO"_s << u"Algemeen"_s;
        // The activity names no academy, yet O is expected: it comes from calendar E.
        QTest::newRow("eigen agenda") << u"eigen:E"_s << QString() << u"O"_s << u"O"_s << u"Oost"_s;
        // An id the store doesn't know is still returned as the single academy, but it matches
        // none of Z, N and O, and the text falls back to the general one.
        QTest::newRow("onbekende academie") << QString() << u"X"_s << u"X"_s << QString() << u"Algemeen"_s;
    }

    void academies() {
        QFETCH(QString, waar);
        QFETCH(QString, academie);
        QFETCH(QString, enige);
        QFETCH(QString, geldtVoor);
        QFETCH(QString, namen);
        Winkel w;
        const Activiteit a = activiteit(waar, academie.isEmpty() ? std::nullopt : std::optional(academie));
        QCOMPARE(Activiteitgegevens::enigeAcademie(w.a, a),
                 enige.isEmpty() ? std::nullopt : std::optional(enige));
        // Ids are appended in the order Z, N, O, so `geldtVoor` must be written in that order too:
        // calendar K gives "ZN", never "NZ".
        QString geldt;
        for (const QString& id : {u"Z"_s, u"N"_s, u"O"_s})
            if (Activiteitgegevens::geldtVoorAcademie(w.a, a, id))
                geldt += id;
        QCOMPARE(geldt, geldtVoor);
        // With no academy in view nothing is filtered out, not even the activity with the unknown
        // academy X.
        QVERIFY(Activiteitgegevens::geldtVoorAcademie(w.a, a, std::nullopt));
        QCOMPARE(Activiteitgegevens::academienamenVanActiviteit(w.a, a), std::optional(namen));
        QCOMPARE(Activiteitgegevens::academietekst(w.a, a), std::optional(namen));
    }

    // A lesson-free appointment of calendar K (of Zuid and Noord).
    void lesvrij_data() {
        QTest::addColumn<QStringList>("voor");
        QTest::addColumn<QString>("afkortingen"); // null: none
        QTest::addColumn<QString>("tekst");

        // An empty choice means all academies of the calendar. The text then names both, while no
        // abbreviations are expected because nothing was narrowed.
        QTest::newRow("voor alle academies van de agenda")
            << QStringList() << QString() << u"Zuid Academie en academie Noord"_s;
        // Abbreviations take the capitalised first letter of each word, so "academie Noord"
        // becomes AN.
        QTest::newRow("voor één") << QStringList{u"N"_s} << u"AN"_s << u"academie Noord"_s;
        // O is not among K's academies, so the choice has no effect and the result equals that of
        // an empty choice.
        QTest::newRow("voor een academie buiten de agenda")
            << QStringList{u"O"_s} << QString() << u"Zuid Academie en academie Noord"_s;
    }

    void lesvrij() {
        QFETCH(QStringList, voor);
        QFETCH(QString, afkortingen);
        QFETCH(QString, tekst);
        Winkel w;
        Activiteit a = activiteit(u"K"_s);
        a.lesvrij = true;
        a.lesvrijVoor = voor;
        QCOMPARE(Activiteitgegevens::lesvrijeAcademiesTekst(w.a, a),
                 afkortingen.isNull() ? std::nullopt : std::optional(afkortingen));
        QCOMPARE(Activiteitgegevens::academietekst(w.a, a), std::optional(tekst));
    }

    // The list is joined the Dutch way, and all academies of the store are named as such.
    void lesvrijeAcademietekst() {
        Winkel w;
        Activiteit a = activiteit(QString());
        a.lesvrij = true;
        // Without a calendar all three academies are free, and the text says so in general terms
        // instead of listing them.
        QCOMPARE(Activiteitgegevens::academietekst(w.a, a), std::optional(u"Alle academies"_s));
        // The choice is given as O, Z but the names come out as Zuid, Oost: store order decides,
        // neither the order of choosing nor the alphabet.
        a.lesvrijVoor = {u"O"_s, u"Z"_s};
        QCOMPARE(Activiteitgegevens::academietekst(w.a, a), std::optional(u"Zuid Academie en Oost"_s));
        // A name of one word supplies two letters, so "Oost" gives OO next to ZA for "Zuid
        // Academie".
        QCOMPARE(Activiteitgegevens::lesvrijeAcademiesTekst(w.a, a), std::optional(u"ZA, OO"_s));
        Academie vierde = academie(u"V"_s, u"Vier"_s);
        // `zetAcademies` gets the old list plus the fourth. With only three in the store, a choice
        // of three would be all of them and the joined list could not be seen.
        w.a.zetAcademies(w.a.academies() + QList<Academie>{vierde});
        a.lesvrijVoor = {u"O"_s, u"Z"_s, u"V"_s};
        QCOMPARE(Activiteitgegevens::academietekst(w.a, a), std::optional(u"Zuid Academie, Oost en Vier"_s));
        // Timed within one day it frees nothing: no names at all.
        a.heleDag = false;
        // The expected value is a present but empty text, not the `nullopt` that a store with a
        // single academy gives.
        QCOMPARE(Activiteitgegevens::academietekst(w.a, a), std::optional(QString()));
    }

    void eenOfGeenAcademie() {
        Winkel w;
        // With one academy there is nothing to tell apart, so both texts are absent rather than
        // "Zuid" or the general text.
        w.a.zetAcademies({academie(u"Z"_s, u"Zuid"_s)});
        Activiteit a = activiteit(QString());
        QCOMPARE(Activiteitgegevens::academietekst(w.a, a), std::nullopt);
        QCOMPARE(Activiteitgegevens::academienamenVanActiviteit(w.a, a), std::nullopt);
        // One academy is enough for an activity to be lesson-free; the empty store below is where
        // that stops.
        QVERIFY(w.a.kanLesvrijZijn(a));
        w.a.zetAcademies({});
        QVERIFY(!w.a.kanLesvrijZijn(a));
    }
};

// The GUI-less main creates a QCoreApplication, so no display is needed. The moc include has to
// follow the class, since Q_OBJECT is used in a source file.
QTEST_GUILESS_MAIN(ActiviteitgegevensTest)
#include "ActiviteitgegevensTest.moc"
