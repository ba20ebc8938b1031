// The activities a family reads about: which ones concern the pupil, its programme with attachments,
// its rehearsal slot and the notes meant for home.
#include "Opstelling.h"

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Toonprogramma.h"
#include "Kern/Ouderportaal/Ouderzichten.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Soort = Activiteit::Soort;

// September to December fall in 2025 and the other months in 2026, so a month and a day are enough
// to place a date in school year 2025: opDag(12, 12) is 12 December 2025, opDag(3, 2) is 2 March
// 2026. The zone is named so that the result does not depend on the computer's own.
QDateTime opDag(int maand, int dag, int uur = 19) {
    return QDateTime(QDate(maand >= 9 ? 2025 : 2026, maand, dag), QTime(uur, 0),
                     QTimeZone("Europe/Brussels"));
}

// The id doubles as the title, so a listed row can be recognised by either. Flags, notes and
// source keep their defaults, and a caller sets just what its case is about. Pass std::nullopt for
// an activity that belongs to no academy.
Activiteit gebeurtenis(const QString& id, Soort soort, const QDateTime& datum,
                       std::optional<QString> academieId = u"A"_s) {
    Activiteit a;
    a.id = id;
    a.schooljaar = Schooljaar{2025};
    a.soort = soort;
    a.titel = id;
    a.datum = datum;
    a.academieId = std::move(academieId);
    return a;
}

// A piece can point at a work, at a repertoire item or at neither; tekst is then the part that is
// played or the whole description. The id is "s" for each piece, so pieces cannot be told apart by
// id here.
Programmastuk programmastuk(std::optional<QString> werkId, std::optional<QString> repertoireId,
                            const QString& tekst, QList<Programmastuk::Rol> rollen = {}) {
    return Programmastuk{u"s"_s, std::move(werkId), std::move(repertoireId), tekst, std::move(rollen)};
}

// A slot lasts 15 minutes and takes its id from the clock: 18:00 gives "r1800". Two slots at the
// same clock time would share an id. The participants are enrolment ids or group keys such as
// "groep-G".
Repetitieuur slot(const QDateTime& begin, QStringList deelnemers) {
    return Repetitieuur{u"r"_s + begin.toString(u"HHmm"_s), begin, begin.addSecs(15 * 60),
                        std::move(deelnemers)};
}

// PA of academy A has Piano (IA) and the choir's hour G; IX is another pupil's enrolment.
void vulAgenda(Administratie& a) {
    a.zetSchooljaar(Schooljaar{2025});
    a.zetAcademies({academie(u"A"_s), academie(u"B"_s)});
    a.zetLeerlingen({leerling(u"PA"_s, u"A"_s)});
    Inschrijving ia = inschrijving(u"IA"_s, u"PA"_s);
    // This link makes PA a member of the group: what is stored under "groep-G" reaches the pupil
    // through hour G.
    ia.lesuurIds = {u"G"_s};
    a.zetInschrijvingen({ia});
    Lesuur koor = lesuur(u"G"_s, u"A"_s);
    koor.vak = u"koor"_s;
    a.zetLesuren({koor});
    Werk sonatine;
    sonatine.id = u"W"_s;
    sonatine.titel = u"Sonatine"_s;
    sonatine.componist = u"Clementi"_s;
    a.zetWerken({sonatine});
    Werk lied;
    lied.id = u"WL"_s;
    lied.titel = u"Lied"_s;
    lied.componist = u"Schubert"_s;
    // The song is stored as borrowed and not through zetWerken, so "Lied van Schubert" can appear
    // in the programme only when the search for a work covers the borrowed ones too.
    a.zetGeleend({{u"c2"_s, {lied}}});
    RepertoireItem item = repertoireItem(u"R"_s, u"IA"_s);
    item.werkId = u"WL"_s;
    a.zetRepertoire({item});

    Activiteit concert = gebeurtenis(u"concert"_s, Soort::toonmoment, opDag(12, 12));
    // A room of nothing but white space must count as no room, while the one of proef below must
    // lose its surrounding white space and stay.
    concert.inspeellokaal = u" \t "_s;
    concert.notitie = u"Alleen voor mij"_s;
    Activiteit proef = gebeurtenis(u"proef"_s, Soort::technischeProef, opDag(3, 2));
    proef.inspeellokaal = u" Lokaal 3\t"_s;
    proef.einde = opDag(3, 2, 21);
    Activiteit repetitie = gebeurtenis(u"repetitie"_s, Soort::pianorepetitie, opDag(12, 10));
    // PA is in neither slot by its own enrolment id. The 18:00 slot is for IX alone; the 19:00
    // slot also names the group, and that is the one the family must see.
    repetitie.uren = {slot(opDag(12, 10, 18), {u"IX"_s}), slot(opDag(12, 10, 19), {u"groep-G"_s, u"IX"_s})};
    // No notitieThuis is set here: for a piano rehearsal the kind alone is enough to send the note
    // home.
    repetitie.notitie = u"\n Neem je partituur mee \n"_s;
    Activiteit algemeen = gebeurtenis(u"algemeen"_s, Soort::andere, opDag(10, 1));
    algemeen.notitie = u"Voor thuis"_s;
    algemeen.notitieThuis = true;
    algemeen.heleDag = true;
    algemeen.plaats = u"Aula"_s;
    Activiteit volgt = gebeurtenis(u"volgt"_s, Soort::andere, opDag(10, 2));
    volgt.datumVolgt = true;
    Activiteit verborgen = gebeurtenis(u"verborgen"_s, Soort::andere, opDag(10, 3));
    verborgen.verborgen = true;
    Activiteit lesvrij = gebeurtenis(u"lesvrij"_s, Soort::andere, opDag(11, 11));
    lesvrij.lesvrij = true;
    Activiteit afgelast = gebeurtenis(u"afgelast"_s, Soort::andere, opDag(10, 6));
    afgelast.bron = u"feed"_s;
    afgelast.verdwenen = true;
    // The date, 1 June 2026, lies within school year 2025, so it is the schooljaar field that has
    // to keep this one out of the list.
    Activiteit vorigJaar = gebeurtenis(u"vorigJaar"_s, Soort::andere, opDag(6, 1));
    vorigJaar.schooljaar = Schooljaar{2024};
    Activiteit uitAgenda = gebeurtenis(u"uitAgenda"_s, Soort::toonmoment, opDag(11, 20), std::nullopt);
    uitAgenda.bron = u"feed"_s;
    uitAgenda.notitie = u"Uit de agenda"_s;
    // Listed in the store out of date order.
    a.zetActiviteiten({concert, proef, repetitie, algemeen, volgt, verborgen, lesvrij, vorigJaar,
                       gebeurtenis(u"anderAcademie"_s, Soort::andere, opDag(10, 4), u"B"_s),
                       gebeurtenis(u"recital"_s, Soort::toonmoment, opDag(10, 5)), uitAgenda, afgelast});

    // Stored ahead of PA's own programme for the same concert, so taking the first programme of an
    // activity without looking at the enrolment would show the wrong pieces.
    Toonprogramma vanAnder = Toonprogramma::nieuw(u"concert"_s, u"IX"_s, Schooljaar{2025});
    vanAnder.stukken = {programmastuk(std::nullopt, std::nullopt, u"Niet van PA"_s)};
    Toonprogramma eigen = Toonprogramma::nieuw(u"concert"_s, u"IA"_s, Schooljaar{2025});
    // The four pieces cover the ways a line is made: a work with a part and a role, a repertoire
    // item without text, blank text that must yield no line, and an unknown work id where the text
    // stands in for the title.
    eigen.stukken = {programmastuk(u"W"_s, std::nullopt, u"Allegro"_s, {Programmastuk::Rol::keuzewerk}),
                     programmastuk(std::nullopt, u"R"_s, QString()),
                     programmastuk(std::nullopt, std::nullopt, u" \n"_s),
                     programmastuk(u"weg"_s, std::nullopt, u"Eigen compositie"_s)};
    eigen.notitie = u"\n Graag op tijd \n"_s;
    eigen.bijlagen = {
        Les::Bijlage{u"b1"_s, u"Begeleiding"_s, u"application/pdf"_s, QDateTime(), std::nullopt}};
    Toonprogramma groep = Toonprogramma::nieuw(u"proef"_s, u"groep-G"_s, Schooljaar{2025});
    groep.stukken = {programmastuk(u"W"_s, std::nullopt, QString())};
    // PA has a programme on the hidden activity and on the lesson-free day as well, which shows
    // that a programme does not bring either of them back into the list.
    Toonprogramma opVerborgen = Toonprogramma::nieuw(u"verborgen"_s, u"IA"_s, Schooljaar{2025});
    Toonprogramma opLesvrij = Toonprogramma::nieuw(u"lesvrij"_s, u"IA"_s, Schooljaar{2025});
    a.zetToonprogrammas({vanAnder, eigen, groep, opVerborgen, opLesvrij});
}

// Expects vulAgenda to have run, because the first pupil is read and the optional is dereferenced
// unchecked. The moment asked about is 1 October at noon, the day of the earliest activity that is
// listed.
QList<Ouderzicht::Activiteitregel> regelsVanAgenda(const Administratie& a) {
    const std::optional<Ouderzichten::Invoer> invoer =
        Ouderzichten::invoer(a, a.leerlingen()[0], u"t1"_s, opDag(10, 1, 12), belgischeKalender());
    return Ouderzichten::activiteiten(a, a.leerlingen()[0], *invoer);
}

// The result refers into the list that was passed, so that list must be a variable that outlives
// it, not a temporary. An unknown id gives an empty row, which makes the comparisons fail instead
// of reading past the end.
const Ouderzicht::Activiteitregel& regelMetId(const QList<Ouderzicht::Activiteitregel>& regels,
                                              const QString& id) {
    for (const Ouderzicht::Activiteitregel& r : regels)
        if (r.id == id)
            return r;
    static const Ouderzicht::Activiteitregel geen;
    return geen;
}

} // namespace

class OuderzichtenActiviteitenTest : public QObject {
    Q_OBJECT

private slots:
    void welkeActiviteiten() {
        Opstelling o;
        Administratie& a = o.maak();
        vulAgenda(a);
        // A recital without the pupil's programme or slot, a date still to follow, another academy, a
        // hidden activity, one gone from its calendar, a lesson-free day and last year's are not listed;
        // the rest by date.
        QCOMPARE(ids(regelsVanAgenda(a)),
                 (QStringList{u"algemeen"_s, u"repetitie"_s, u"concert"_s, u"proef"_s}));
    }

    void programmaEnBijlagen() {
        Opstelling o;
        Administratie& a = o.maak();
        vulAgenda(a);
        const QList<Ouderzicht::Activiteitregel> regels = regelsVanAgenda(a);
        const Ouderzicht::Activiteitregel& concert = regelMetId(regels, u"concert"_s);
        QCOMPARE(concert.soort, u"Toonmoment"_s);
        // Three lines come from four pieces: the blank one is gone. The second piece goes from
        // item R to work WL and on to the borrowed song; the last keeps its own text because "weg"
        // is no stored work.
        QCOMPARE(concert.programma, (QStringList{u"Allegro uit Sonatine van Clementi (keuzewerk)"_s,
                                                 u"Lied van Schubert"_s, u"Eigen compositie"_s}));
        QCOMPARE(concert.programmanotitie, u"Graag op tijd"_s);
        QCOMPARE(concert.programmaId, std::optional(Toonprogramma::maakId(u"concert"_s, u"IA"_s)));
        // Checked before the next line dereferences it: on failure QVERIFY leaves the test method.
        QVERIFY(concert.bijlagen);
        QCOMPARE(*concert.bijlagen,
                 (QList<Ouderzicht::Programmabijlage>{{u"b1"_s, u"Begeleiding"_s, u"application/pdf"_s}}));
        QVERIFY(!concert.inspeellokaal);
        QVERIFY(!concert.notitie);
        QVERIFY(!concert.repetitieBegin);

        // Only the group's key has a programme here; without attachments neither id nor list.
        const Ouderzicht::Activiteitregel& proef = regelMetId(regels, u"proef"_s);
        QCOMPARE(proef.soort, u"Technische proef"_s);
        QCOMPARE(proef.programma, QStringList{u"Sonatine van Clementi"_s});
        QVERIFY(!proef.programmaId);
        QVERIFY(!proef.bijlagen);
        QCOMPARE(proef.inspeellokaal, std::optional(u"Lokaal 3"_s));
        QCOMPARE(proef.einde, std::optional(opDag(3, 2, 21)));
    }

    void repetitieEnAlgemeen() {
        Opstelling o;
        Administratie& a = o.maak();
        vulAgenda(a);
        const QList<Ouderzicht::Activiteitregel> regels = regelsVanAgenda(a);
        const Ouderzicht::Activiteitregel& repetitie = regelMetId(regels, u"repetitie"_s);
        QCOMPARE(repetitie.soort, u"Pianorepetitie"_s);
        // The 19:00 slot found through the group, so the row runs from 19:00 to 19:15 and not from
        // 18:00.
        QCOMPARE(repetitie.repetitieBegin, std::optional(opDag(12, 10, 19)));
        QCOMPARE(repetitie.repetitieEinde, std::optional(opDag(12, 10, 19).addSecs(15 * 60)));
        QVERIFY(repetitie.programma.isEmpty());
        QCOMPARE(repetitie.notitie, std::optional(u"Neem je partituur mee"_s));

        const Ouderzicht::Activiteitregel& algemeen = regelMetId(regels, u"algemeen"_s);
        QCOMPARE(algemeen.soort, u"Andere"_s);
        QCOMPARE(algemeen.titel, u"algemeen"_s);
        QVERIFY(algemeen.heleDag);
        QCOMPARE(algemeen.plaats, u"Aula"_s);
        QCOMPARE(algemeen.notitie, std::optional(u"Voor thuis"_s));
        QVERIFY(!algemeen.repetitieBegin && !algemeen.programmaId && !algemeen.bijlagen);
    }

    void notitieVoorThuis_data() {
        // The kind travels as an int and is cast back to Soort in the test. An empty optional in
        // the last column means that nothing goes home.
        QTest::addColumn<int>("soort");
        QTest::addColumn<bool>("thuis");
        QTest::addColumn<bool>("uitAgenda");
        QTest::addColumn<QString>("notitie");
        QTest::addColumn<std::optional<QString>>("voorThuis");
        QTest::newRow("voor thuis") << int(Soort::toonmoment) << true << false << u" Ja \n"_s
                                    << std::optional(u"Ja"_s);
        QTest::newRow("alleen voor de leerkracht")
            << int(Soort::toonmoment) << false << false << u"Nee"_s << std::optional<QString>();
        QTest::newRow("pianorepetitie")
            << int(Soort::pianorepetitie) << false << false << u"Ja"_s << std::optional(u"Ja"_s);
        QTest::newRow("uit een agenda")
            << int(Soort::andere) << false << true << u"Ja"_s << std::optional(u"Ja"_s);
        // Kind, flag and source would each let this note through, so the blank text alone is what
        // stops it.
        QTest::newRow("leeg") << int(Soort::pianorepetitie) << true << true << u" \n\t"_s
                              << std::optional<QString>();
    }
    void notitieVoorThuis() {
        QFETCH(int, soort);
        QFETCH(bool, thuis);
        QFETCH(bool, uitAgenda);
        QFETCH(QString, notitie);
        QFETCH(std::optional<QString>, voorThuis);
        Activiteit activiteit = gebeurtenis(u"x"_s, Soort(soort), opDag(10, 1));
        activiteit.notitieThuis = thuis;
        // The source is set only for the rows that ask for it; otherwise it keeps its default,
        // which stands for an activity made by the teacher.
        if (uitAgenda)
            activiteit.bron = u"feed"_s;
        activiteit.notitie = notitie;
        QCOMPARE(activiteit.notitieVoorThuis(), voorThuis);
    }
};

QTEST_GUILESS_MAIN(OuderzichtenActiviteitenTest)
#include "OuderzichtenActiviteitenTest.moc"
