/*
 * Checks the row that names a pupil in the planner: its name, short detail, grade colour, and the
 * marks for choice and placement. The tests take an enrolment from a Voorstelschool store, change
 * a copy where a case needs it, and build the model on that copy; the pupil's name is looked up in
 * the store. The third argument is the hour of the card the row stands on and is left out for a
 * row outside a card. A click on the lock writes to the store, so that test reads the proposal
 * back from there and checks which enrolments were saved.
 */
#include "Voorstelschool.h"

#include "Tarsendo/Planner/NaamregelModel.h"

#include "Metatypen.h"
#include <QTest>

using namespace Qt::StringLiterals;

using Teken = NaamregelModel::Teken;

// Lets a data column hold "no mark" as an empty optional beside the marks themselves.
Q_DECLARE_METATYPE(std::optional<Teken>)

class NaamregelModelTest : public QObject {
    Q_OBJECT

private slots:
    // Study year and the first three characters of the subject as a reader counts them.
    void detail_data() {
        QTest::addColumn<std::optional<Leerjaar>>("leerjaar");
        QTest::addColumn<QString>("instrument");
        QTest::addColumn<QString>("detail");
        // A data cell must have exactly the type of its column, which a bare std::nullopt does not
        // have.
        const std::optional<Leerjaar> geen;
        QTest::newRow("leerjaar en vak") << std::optional(Leerjaar{3, 2}) << u"Piano"_s << u"3.2 Pia"_s;
        QTest::newRow("zonder leerjaar") << geen << u"Piano"_s << u"Pia"_s;
        QTest::newRow("niets") << geen << QString() << QString();
        // Grade 5 is written as S, so its first year reads "S.1"; no space trails when the subject
        // is missing.
        QTest::newRow("zonder vak") << std::optional(Leerjaar{5, 1}) << QString() << u"S.1"_s;
        QTest::newRow("kort vak") << geen << u"Ud"_s << u"Ud"_s;
        // E and the combining accent are two code units but one character for a reader: the three
        // characters kept take four units.
        QTest::newRow("combinerend accent") << geen << u"E\u0301tude"_s << u"E\u0301tu"_s;
        // Each of these emoji takes two UTF-16 units, so three characters are six units; a cut
        // after three units would split the second one.
        QTest::newRow("emoji") << geen << u"🎹🎻🎺🥁"_s << u"🎹🎻🎺"_s;
        // The woman, the skin tone, the joiner and the microphone form one character of seven
        // units. The space and the z are the second and third.
        QTest::newRow("emoji met huidskleur") << geen << u"👩🏽‍🎤 zang"_s << u"👩🏽‍🎤 z"_s;
    }
    void detail() {
        QFETCH(std::optional<Leerjaar>, leerjaar);
        QFETCH(QString, instrument);
        QFETCH(QString, detail);
        Voorstelschool s;
        // A copy: the changes below reach the model through its argument and leave the store as it
        // was.
        Inschrijving i = s.in(u"e6"_s);
        i.leerjaar = leerjaar;
        i.instrument = instrument;
        QCOMPARE(NaamregelModel(s.a, i).detail(), detail);
    }

    // The name as stored, never formatted; "?" for a pupil the store lacks.
    void naam() {
        Voorstelschool s;
        // Replaces the whole list of pupils, so the pupil of e3 is no longer there. The tags and
        // the ampersand of the first name must come back as plain characters.
        s.a.zetLeerlingen(
            {leerling(u"P1"_s, u"A1"_s, u"<b>Ann</b>"_s, u"&"_s), leerling(u"P2"_s, u"A1"_s, {}, {})});
        QCOMPARE(NaamregelModel(s.a, s.in(u"e1"_s)).naam(), u"<b>Ann</b> &"_s);
        QCOMPARE(NaamregelModel(s.a, s.in(u"e2"_s)).naam(), u"Naamloze leerling"_s);
        QCOMPARE(NaamregelModel(s.a, s.in(u"e3"_s)).naam(), u"?"_s);
        // The colour follows the enrolment and therefore survives the missing pupil.
        QCOMPARE(NaamregelModel(s.a, s.in(u"e3"_s)).graadkleur(), Graadkleur::indigo);
        QCOMPARE(NaamregelModel(s.a, s.in(u"e6"_s)).graadkleur(), Graadkleur::secundair);
    }

    // On a card the heart says the pupil prefers this hour, the triangle that it chose other hours;
    // outside a card there is no choice mark.
    void keuzeteken_data() {
        QTest::addColumn<std::optional<QString>>("uurId");
        QTest::addColumn<QList<Lesmomentkeuze>>("keuzes");
        QTest::addColumn<std::optional<Teken>>("teken");
        const std::optional<Teken> geen;
        const auto op = [](const QString& uur) { return std::optional(uur); };
        // The choice for another hour comes first in the list, so the row has to search for its
        // own hour and not look at the first entry.
        QTest::newRow("op voorkeur") << op(u"M1"_s)
                                     << QList{lesmomentkeuze(u"D1"_s), lesmomentkeuze(u"M1"_s, true)}
                                     << std::optional(NaamregelModel::opVoorkeur);
        QTest::newRow("gekozen zonder voorkeur") << op(u"M1"_s) << QList{lesmomentkeuze(u"M1"_s)} << geen;
        // The same hour is chosen twice and the plain entry comes first; the preferred one behind
        // it does not bring a heart.
        QTest::newRow("de eerste keuze van het uur telt")
            << op(u"M1"_s) << QList{lesmomentkeuze(u"M1"_s), lesmomentkeuze(u"M1"_s, true)} << geen;
        QTest::newRow("niet gekozen") << op(u"M1"_s) << QList{lesmomentkeuze(u"D1"_s, true)}
                                      << std::optional(NaamregelModel::nietGekozen);
        // A pupil without choices gets no triangle: there are no other hours it chose instead.
        QTest::newRow("geen keuzes") << op(u"M1"_s) << QList<Lesmomentkeuze>{} << geen;
        QTest::newRow("niet op een kaart")
            << std::optional<QString>() << QList{lesmomentkeuze(u"D1"_s)} << geen;
    }
    void keuzeteken() {
        QFETCH(std::optional<QString>, uurId);
        QFETCH(QList<Lesmomentkeuze>, keuzes);
        QFETCH(std::optional<Teken>, teken);
        Voorstelschool s;
        Inschrijving i = s.in(u"e1"_s);
        i.lesmomenten = keuzes;
        QCOMPARE(NaamregelModel(s.a, i, uurId).keuzeteken(), teken);
    }

    // The placement mark follows the proposal: the pin for a pupil with an hour and no proposal, the
    // lock for a teacher's move.
    void plaatsteken_data() {
        // Three cases: no proposal at all, a proposal with an hour, and one whose hour is empty,
        // meaning not placed. The flag behind the hour tells a teacher's move from the app's own.
        QTest::addColumn<std::optional<Lesuurvoorstel>>("voorstel");
        QTest::addColumn<QStringList>("uren");
        QTest::addColumn<std::optional<Teken>>("teken");
        const std::optional<Teken> geen;
        const std::optional<Lesuurvoorstel> zonder;
        QTest::newRow("heeft een lesuur")
            << zonder << QStringList{u"D1"_s} << std::optional(NaamregelModel::heeftLesuur);
        QTest::newRow("niets") << zonder << QStringList() << geen;
        // The pupil also has D1, but a proposal goes before the current hour: the lock shows and
        // not the pin.
        QTest::newRow("verzet") << std::optional(Lesuurvoorstel{u"M1"_s, true}) << QStringList{u"D1"_s}
                                << std::optional(NaamregelModel::verzet);
        QTest::newRow("verzet naar nergens") << std::optional(Lesuurvoorstel{std::nullopt, true})
                                             << QStringList() << std::optional(NaamregelModel::verzet);
        // A proposal by the app hides the pin and brings no mark of its own.
        QTest::newRow("voorstel van de app")
            << std::optional(Lesuurvoorstel{u"M1"_s, false}) << QStringList{u"D1"_s} << geen;
    }
    void plaatsteken() {
        QFETCH(std::optional<Lesuurvoorstel>, voorstel);
        QFETCH(QStringList, uren);
        QFETCH(std::optional<Teken>, teken);
        Voorstelschool s;
        Inschrijving i = s.in(u"e1"_s);
        i.voorstel = voorstel;
        i.lesuurIds = uren;
        const NaamregelModel rij(s.a, i, u"M1"_s);
        QCOMPARE(rij.plaatsteken(), teken);
        // The row must offer the lock exactly when it shows the lock's mark; otherwise a click
        // would have no visible target or the other way round.
        QCOMPARE(rij.heeftSlot(), teken == NaamregelModel::verzet);
    }

    // The marks' symbols and tooltips as the cards and the legend show them.
    void tekens() {
        QCOMPARE(NaamregelModel::opVoorkeur, (Teken{u"heart.fill"_s, Teken::Kleur::roze, u"Op voorkeur"_s}));
        QCOMPARE(NaamregelModel::nietGekozen,
                 (Teken{u"exclamationmark.triangle.fill"_s, Teken::Kleur::oranje,
                        u"Dit uur staat niet bij de lesmomenten van deze leerling"_s}));
        QCOMPARE(NaamregelModel::heeftLesuur,
                 (Teken{u"pin.fill"_s, Teken::Kleur::tertiair, u"Heeft dit lesuur al"_s}));
        QCOMPARE(NaamregelModel::verzet.symbool, u"lock.fill"_s);
        QCOMPARE(NaamregelModel::verzet.hulp,
                 u"Door jou verzet. Klik om de app deze leerling weer te laten plaatsen."_s);
    }

    // The lock's click releases the pin and keeps the hour; a row without lock, or of an enrolment
    // gone from the store, changes nothing.
    void slot() {
        Voorstelschool s;
        // Empties the list of saved enrolments, so that bewaard() shows what the click itself
        // wrote.
        s.vergeet();
        NaamregelModel dirk(s.a, s.in(u"e4"_s), u"M2"_s);
        QCOMPARE(dirk.lading(), u"inschrijving:e4"_s);
        dirk.klikSlot();
        // The flag alone changes; M2 stays, so the pupil keeps its place on the card until a new
        // proposal is made.
        QCOMPARE(s.voorstel(u"e4"_s), (Lesuurvoorstel{u"M2"_s, false}));
        QCOMPARE(s.bewaard(), QStringList{u"e4"_s});
        // Built anew from the store, because `dirk` was made on the enrolment as it stood before
        // the click.
        QCOMPARE(NaamregelModel(s.a, s.in(u"e4"_s), u"M2"_s).plaatsteken(), std::nullopt);

        // A pupil pinned as not placed stays unplaced, without mark.
        s.a.verzetVoorstel(u"e3"_s, std::nullopt);
        NaamregelModel(s.a, s.in(u"e3"_s)).klikSlot();
        // Released, but still with an empty hour: the proposal itself is not removed.
        QCOMPARE(s.voorstel(u"e3"_s), (Lesuurvoorstel{std::nullopt, false}));

        s.vergeet();
        NaamregelModel(s.a, s.in(u"e5"_s), u"D2"_s).klikSlot();
        // This enrolment carries a lock but is not in the store, so the click gets past the check
        // for a lock and must end at finding nothing to change.
        NaamregelModel weg(s.a, plaatsing(u"weg"_s, u"P1"_s, {}, {}, Lesuurvoorstel{u"M1"_s, true}), u"M1"_s);
        weg.klikSlot();
        QCOMPARE(s.bewaard(), QStringList());
    }
};

QTEST_GUILESS_MAIN(NaamregelModelTest)
#include "NaamregelModelTest.moc"
