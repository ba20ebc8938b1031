// The store's answers about pupils: what a pupil lacks, what deleting takes along, names of codes
// and the one-line summaries.
#include "Opstelling.h"

#include "Kern/Leerlingen/Leerlinggegevens.h"

#include "Metatypen.h"
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Academy A1 ("Wilgenveld", grades for "kind") with a target group and an option; A2 names the
// same codes otherwise.
void vulSchool(Administratie& a) {
    Academie eerste = academieMetGraden();
    eerste.naam = u"Wilgenveld"_s;
    eerste.doelgroepen = {{u"kind"_s, u"Jongeren"_s}, {u"volwassene"_s, u"Volwassenen"_s}};
    // The opties test gets this option for "kind" in 3.2, so the 1.1 given here is not a year that
    // has to match exactly.
    eerste.opties = {{u"klassiek"_s, u"Klassiek"_s, {u"kind"_s}, Leerjaar{1, 1}}};
    // "kind" exists in both academies under different names, so a looked-up name tells which
    // academy it came from. "senior" and "jazz" exist only here.
    Academie tweede = academie(u"A2"_s, u"Beukendaal"_s);
    tweede.doelgroepen = {{u"kind"_s, u"Kinderen"_s}, {u"senior"_s, u"Senioren"_s}};
    tweede.opties = {{u"jazz"_s, u"Jazz"_s, {u"kind"_s}, Leerjaar{1, 1}}};
    // The order counts: a lookup without a usable academy takes the first one that knows the code,
    // so "kind" then gives "Jongeren" and not "Kinderen".
    a.zetAcademies({eerste, tweede});
}

// An enrolment for 2025 that lacks nothing as long as the instrument is filled in. Tests copy it
// and take one field away, so that the field they removed is the only possible cause of the
// result.
Inschrijving volledig(const QString& id, const QString& leerlingId, const QString& instrument) {
    Inschrijving i = inschrijving(id, leerlingId, 2025, instrument);
    i.doelgroep = u"kind"_s;
    i.leerjaar = Leerjaar{3, 2};
    return i;
}

} // namespace

// Each test makes its own Opstelling, fills the Administratie it gives through the zet functions
// and then questions Leerlinggegevens. No store is shared between tests or rows, so what one row
// puts in can't reach the next.
class LeerlinggegevensTest : public QObject {
    Q_OBJECT

private slots:
    // The column eigen holds the enrolments of pupil "L". andereJaar is a separate flag because
    // the store is told about other years through a call of its own.
    void ontbrekend_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("academieId");
        QTest::addColumn<QList<Inschrijving>>("eigen");
        QTest::addColumn<bool>("andereJaar");
        QTest::addColumn<QStringList>("ontbrekend");
        const QString leeg;
        Inschrijving zonderAlles = inschrijving(u"I1"_s, u"L"_s, 2025, leeg);
        Inschrijving zonderLeerjaar = volledig(u"I2"_s, u"L"_s, u"Piano"_s);
        zonderLeerjaar.leerjaar.reset();
        // A copy with its own id and subject, so two different enrolments lack the same thing and
        // the word must still appear once.
        Inschrijving ookZonderLeerjaar = zonderLeerjaar;
        ookZonderLeerjaar.id = u"I3"_s;
        ookZonderLeerjaar.instrument = u"Viool"_s;
        Inschrijving legeDoelgroep = volledig(u"I4"_s, u"L"_s, u"Piano"_s);
        // This sets the optional to an empty string, which is not the same as leaving it unset:
        // only an unset target group is reported.
        legeDoelgroep.doelgroep = leeg;
        Inschrijving anderJaar = volledig(u"I5"_s, u"L"_s, u"Piano"_s);
        anderJaar.schooljaar = Schooljaar{2024};
        // "weg" is not the id of an academy in vulSchool, so the pupil has an academy id but still
        // lacks a school.
        QTest::newRow("niets") << leeg << u"weg"_s << QList<Inschrijving>() << false
                               << QStringList{u"naam"_s, u"school"_s, u"inschrijving"_s};
        // There is no enrolment for 2025 here either, yet "inschrijving" drops out of the list:
        // being enrolled in some other year is enough.
        QTest::newRow("in een ander jaar ingeschreven") << leeg << u"weg"_s << QList<Inschrijving>{anderJaar}
                                                        << true << QStringList{u"naam"_s, u"school"_s};
        // One enrolment that lacks all three fixes the order of the words: target group, grade
        // year, subject.
        QTest::newRow("volgorde per inschrijving")
            << u"Ann"_s << u"A1"_s << QList<Inschrijving>{zonderAlles} << false
            << QStringList{u"doelgroep"_s, u"leerjaar"_s, u"vak"_s};
        QTest::newRow("elk woord eenmaal")
            << u"Ann"_s << u"A1"_s << QList<Inschrijving>{zonderLeerjaar, ookZonderLeerjaar} << false
            << QStringList{u"leerjaar"_s};
        QTest::newRow("lege doelgroep telt als ingevuld")
            << u"Ann"_s << u"A1"_s << QList<Inschrijving>{legeDoelgroep} << false << QStringList();
    }

    // The list of words, the yes-or-no answer and the list of pupils are asked of the same store
    // and have to agree for every row.
    void ontbrekend() {
        QFETCH(QString, naam);
        QFETCH(QString, academieId);
        QFETCH(QList<Inschrijving>, eigen);
        QFETCH(bool, andereJaar);
        QFETCH(QStringList, ontbrekend);
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        vulSchool(a);
        const Leerling l = leerling(u"L"_s, academieId, naam, QString());
        // This pupil lacks nothing and must stay out of the list in every row; without it, an
        // answer that simply returned all pupils would pass most rows.
        Leerling compleet = leerling(u"K"_s, u"A1"_s);
        a.zetLeerlingen({l, compleet});
        a.zetInschrijvingen(eigen + QList<Inschrijving>{volledig(u"IK"_s, u"K"_s, u"Harp"_s)});
        if (andereJaar)
            a.zetIngeschrevenInEenAnderJaar({u"L"_s});
        QCOMPARE(Leerlinggegevens::ontbrekendVoorLeerling(a, l), ontbrekend);
        QCOMPARE(Leerlinggegevens::isOnvolledig(a, l), !ontbrekend.isEmpty());
        QCOMPARE(ids(Leerlinggegevens::leerlingenMetOntbrekendeGegevens(a)),
                 ontbrekend.isEmpty() ? QStringList() : QStringList{u"L"_s});
    }

    // Only active pupils lack anything; archived ones have their own list.
    void actiefEnGearchiveerd() {
        Opstelling o;
        Administratie& a = o.maak();
        // No academies are set in this test, so all three pupils lack at least a school. Being
        // archived is then the only thing that can keep W and O out of the second list.
        Leerling weg = leerling(u"W"_s, u"weg"_s, u"Bert"_s);
        weg.actief = false;
        Leerling ook = leerling(u"O"_s, u"weg"_s, u"Anna"_s);
        ook.actief = false;
        a.zetLeerlingen({weg, leerling(u"L"_s, u"weg"_s), ook});
        // W went in first and O comes out first, as Anna comes before Bert: the archive is sorted
        // and doesn't follow the store's order.
        QCOMPARE(ids(Leerlinggegevens::gearchiveerdeLeerlingen(a)), (QStringList{u"O"_s, u"W"_s}));
        QCOMPARE(ids(Leerlinggegevens::leerlingenMetOntbrekendeGegevens(a)), QStringList{u"L"_s});
    }

    // The text starts with a comma so that it can follow other words, and a count of zero leaves
    // its piece out. A row with lessons or works needs at least one enrolment, because the test
    // hangs them on the pupil's enrolments and divides by their number.
    void verwijderoverzicht_data() {
        QTest::addColumn<int>("inschrijvingen");
        QTest::addColumn<int>("lessen");
        QTest::addColumn<int>("werken");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("niets") << 0 << 0 << 0 << QString();
        QTest::newRow("enkelvoud") << 1 << 1 << 1
                                   << u", met 1 inschrijving, 1 ingevulde les, 1 werk op het repertoire"_s;
        QTest::newRow("meervoud")
            << 2 << 14 << 1 << u", met 2 inschrijvingen, 14 ingevulde lessen, 1 werk op het repertoire"_s;
        QTest::newRow("zonder repertoire") << 1 << 3 << 0 << u", met 1 inschrijving, 3 ingevulde lessen"_s;
        QTest::newRow("enkel werken") << 1 << 0 << 2 << u", met 1 inschrijving, 2 werken op het repertoire"_s;
    }

    // Every year counts; lessons and works of another pupil do not.
    void verwijderoverzicht() {
        QFETCH(int, inschrijvingen);
        QFETCH(int, lessen);
        QFETCH(int, werken);
        QFETCH(QString, tekst);
        Opstelling o;
        Administratie& a = o.maak();
        // Enrolment X belongs to another pupil and gets one lesson and one work below; counting
        // those would make every total one too high.
        QList<Inschrijving> is{inschrijving(u"X"_s, u"ander"_s)};
        // Each enrolment falls in a different year, from 2020 on, so a count limited to one school
        // year would come out too low.
        for (int n = 0; n < inschrijvingen; ++n)
            is.append(inschrijving(u"I"_s + QString::number(n), u"L"_s, 2020 + n));
        QList<Les> ls{les(u"x"_s, u"X"_s)};
        // The lessons are dealt out in turn: with 14 lessons and 2 enrolments, I0 and I1 get 7
        // each, and only the sum over both gives "14 ingevulde lessen".
        for (int n = 0; n < lessen; ++n)
            ls.append(les(u"les"_s + QString::number(n), u"I"_s + QString::number(n % inschrijvingen)));
        QList<RepertoireItem> rs{repertoireItem(u"x"_s, u"X"_s)};
        for (int n = 0; n < werken; ++n)
            rs.append(repertoireItem(u"r"_s + QString::number(n), u"I0"_s));
        a.zetInschrijvingen(is);
        a.zetLessen(ls);
        a.zetRepertoire(rs);
        // No pupil was put in the store: the overview works from the id on the enrolments.
        QCOMPARE(Leerlinggegevens::verwijderoverzicht(a, u"L"_s), tekst);
    }

    // Every row asks for both a target group and an option with the same code, so a code that is
    // only one of the two shows the fallback of the other.
    void namen_data() {
        QTest::addColumn<std::optional<QString>>("code");
        QTest::addColumn<std::optional<QString>>("academieId");
        QTest::addColumn<std::optional<QString>>("doelgroep");
        QTest::addColumn<std::optional<QString>>("optie");
        // A typed empty optional, because a value must have exactly the type of its column; a
        // plain std::nullopt has another type.
        const std::optional<QString> niets;
        QTest::newRow("geen code") << niets << std::optional(u"A1"_s) << niets << niets;
        // Searching from the first academy would give "Jongeren", so this name proves that the
        // pupil's own academy goes first.
        QTest::newRow("in de eigen academie")
            << std::optional(u"kind"_s) << std::optional(u"A2"_s) << std::optional(u"Kinderen"_s) << niets;
        QTest::newRow("onbekende academie: de eerste die de code kent")
            << std::optional(u"kind"_s) << std::optional(u"weg"_s) << std::optional(u"Jongeren"_s) << niets;
        QTest::newRow("zonder academie")
            << std::optional(u"senior"_s) << niets << std::optional(u"Senioren"_s) << niets;
        // A known academy ends the search: A2 does know "senior", but for a pupil of A1 the bare
        // code remains.
        QTest::newRow("niet in de eigen academie")
            << std::optional(u"senior"_s) << std::optional(u"A1"_s) << std::optional(u"senior"_s) << niets;
        // "jazz" is an option and not a target group, so the first answer is the code itself and
        // the second the name from A2.
        QTest::newRow("optie") << std::optional(u"jazz"_s) << niets << std::optional(u"jazz"_s)
                               << std::optional(u"Jazz"_s);
        QTest::newRow("optie van een andere academie")
            << std::optional(u"jazz"_s) << std::optional(u"A1"_s) << std::optional(u"jazz"_s) << niets;
    }

    // A target group falls back to its code, an option to nothing.
    void namen() {
        QFETCH(std::optional<QString>, code);
        QFETCH(std::optional<QString>, academieId);
        QFETCH(std::optional<QString>, doelgroep);
        QFETCH(std::optional<QString>, optie);
        Opstelling o;
        Administratie& a = o.maak();
        vulSchool(a);
        QCOMPARE(Leerlinggegevens::doelgroepnaam(a, code, academieId), doelgroep);
        QCOMPARE(Leerlinggegevens::optienaam(a, code, academieId), optie);
    }

    // The enrolment's text is the pupil's text with the subject in front. A piece without a value
    // is left out together with its separator.
    void samenvatting_data() {
        QTest::addColumn<QString>("academieId");
        QTest::addColumn<std::optional<QString>>("doelgroep");
        QTest::addColumn<bool>("metLeerjaar");
        QTest::addColumn<bool>("ingeschreven");
        QTest::addColumn<QString>("leerlingtekst");
        QTest::addColumn<QString>("inschrijvingtekst");
        QTest::newRow("alles") << u"A1"_s << std::optional(u"kind"_s) << true << true
                               << u"Jongeren · Leerjaar 3.2 · Klassiek · Wilgenveld"_s
                               << u"Piano · Jongeren · Leerjaar 3.2 · Klassiek · Wilgenveld"_s;
        QTest::newRow("volwassene") << u"A1"_s << std::optional(u"volwassene"_s) << true << true
                                    << u"Volwassenen · Leerjaar 3.2V · Klassiek · Wilgenveld"_s
                                    << u"Piano · Volwassenen · Leerjaar 3.2V · Klassiek · Wilgenveld"_s;
        // The academy is unknown, so the code itself is shown and the academy piece is gone. The V
        // still appears, so the adult check ignores case and doesn't need the exact code
        // "volwassene".
        QTest::newRow("volwassen met hoofdletter") << u"weg"_s << std::optional(u"Volwassen-plus"_s) << true
                                                   << true << u"Volwassen-plus · Leerjaar 3.2V · Klassiek"_s
                                                   << u"Piano · Volwassen-plus · Leerjaar 3.2V · Klassiek"_s;
        // The V belongs to the grade year and disappears with it, also for an adult.
        QTest::newRow("zonder leerjaar geen graad")
            << u"A1"_s << std::optional(u"volwassene"_s) << false << true
            << u"Volwassenen · Klassiek · Wilgenveld"_s << u"Piano · Volwassenen · Klassiek · Wilgenveld"_s;
        QTest::newRow("zonder doelgroep geen V")
            << u"weg"_s << std::optional<QString>() << true << true << u"Leerjaar 3.2 · Klassiek"_s
            << u"Piano · Leerjaar 3.2 · Klassiek"_s;
        // The only enrolments are then for 2024 while the store is at 2025, which leaves just the
        // academy. The empty second text is not compared, since the test asks for it only when
        // ingeschreven is true.
        QTest::newRow("niet ingeschreven")
            << u"A1"_s << std::optional(u"kind"_s) << true << false << u"Wilgenveld"_s << QString();
        QTest::newRow("niets") << u"weg"_s << std::optional(u"kind"_s) << true << false
                               << u"Nog niets ingevuld"_s << QString();
    }

    void samenvatting() {
        QFETCH(QString, academieId);
        QFETCH(std::optional<QString>, doelgroep);
        QFETCH(bool, metLeerjaar);
        QFETCH(bool, ingeschreven);
        QFETCH(QString, leerlingtekst);
        QFETCH(QString, inschrijvingtekst);
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        vulSchool(a);
        const Leerling l = leerling(u"L"_s, academieId);
        a.zetLeerlingen({l});
        Inschrijving i = inschrijving(u"I"_s, u"L"_s, ingeschreven ? 2025 : 2024);
        i.doelgroep = doelgroep;
        if (metLeerjaar)
            i.leerjaar = Leerjaar{3, 2};
        // The option is named from its code alone, in any academy when the pupil's is unknown.
        i.optie = u"klassiek"_s;
        // A later subject in the enrolment order never feeds the pupil's summary.
        Inschrijving later = inschrijving(u"J"_s, u"L"_s, ingeschreven ? 2025 : 2024, u"Viool"_s);
        // J is stored ahead of I, so picking the first stored enrolment would lose the target
        // group, grade year and option.
        a.zetInschrijvingen({later, i});
        QCOMPARE(Leerlinggegevens::leerlingsamenvatting(a, l), leerlingtekst);
        if (ingeschreven)
            QCOMPARE(Leerlinggegevens::inschrijvingsamenvatting(a, i), inschrijvingtekst);
    }

    // A pupil that the store does not have: names from any academy, no academy piece.
    void inschrijvingZonderLeerling() {
        Opstelling o;
        Administratie& a = o.maak();
        vulSchool(a);
        // No subject, target group, year or option: an enrolment then gives an empty text, where a
        // pupil would get "Nog niets ingevuld".
        Inschrijving i = inschrijving(u"I"_s, u"weg"_s, 2025, QString());
        QCOMPARE(Leerlinggegevens::inschrijvingsamenvatting(a, i), QString());
        i.doelgroep = u"kind"_s;
        QCOMPARE(Leerlinggegevens::inschrijvingsamenvatting(a, i), u"Jongeren"_s);
    }

    // Pupils whose last individual lesson is unwritten; a group hour's gap marks nobody.
    void ontbrekendeLessen() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A1"_s)});
        Lesuur groep = lesuur(u"G"_s, u"A1"_s);
        // Apart from its id this hour differs from U1 and U2 only in having a subject of its own,
        // so that is what makes it a group hour.
        groep.vak = u"Koor"_s;
        a.zetLesuren({lesuur(u"U1"_s, u"A1"_s), lesuur(u"U2"_s, u"A1"_s), groep});
        Inschrijving open = inschrijving(u"I1"_s, u"L1"_s);
        // The link to a lesson hour is what makes a lesson due; I1 has the hour but gets no lesson
        // below, so L1 is the one pupil to be found.
        open.lesuurIds = {u"U1"_s};
        Inschrijving geschreven = inschrijving(u"I2"_s, u"L2"_s);
        geschreven.lesuurIds = {u"U2"_s};
        Inschrijving inGroep = inschrijving(u"I3"_s, u"L3"_s, 2025, u"Koor"_s);
        inGroep.lesuurIds = {u"G"_s};
        a.zetInschrijvingen({open, geschreven, inGroep});
        a.zetLessen({les(u"les"_s, u"I2"_s)}); // Monday 13 October, the last lesson day
        const QSet<QString> verwacht{u"L1"_s};
        // The question is asked on Wednesday 15 October, two days after the lesson day, so that
        // Monday's lesson is already due.
        QCOMPARE(Leerlinggegevens::leerlingenMetOntbrekendeLessen(a, dagInBrussel(2025, 10, 15),
                                                                  belgischeKalender()),
                 verwacht);
    }

    // Options follow the pupil's academy, target group and grade year; any gap gives none.
    void opties() {
        Opstelling o;
        Administratie& a = o.maak();
        vulSchool(a);
        a.zetLeerlingen({leerling(u"L"_s, u"A1"_s), leerling(u"W"_s, u"weg"_s)});
        Inschrijving i = volledig(u"I"_s, u"L"_s, u"Piano"_s);
        // The enrolment carries no academy; it is found through the pupil L. A1 offers "Klassiek"
        // to "kind", and A2's "Jazz" for the same target group must not be counted.
        QCOMPARE(Leerlinggegevens::optiesVoorInschrijving(a, i).size(), 1);
        Inschrijving zonderLeerjaar = i;
        zonderLeerjaar.leerjaar.reset();
        Inschrijving onbekendeSchool = i;
        onbekendeSchool.leerlingId = u"W"_s;
        Inschrijving onbekendeLeerling = i;
        onbekendeLeerling.leerlingId = u"niemand"_s;
        // In turn these lack the grade year, a known academy behind the pupil, and the pupil
        // itself. Each breaks a different step of the lookup, and each must give an empty list.
        for (const Inschrijving& geen : {zonderLeerjaar, onbekendeSchool, onbekendeLeerling})
            QVERIFY(Leerlinggegevens::optiesVoorInschrijving(a, geen).isEmpty());
    }
};

QTEST_GUILESS_MAIN(LeerlinggegevensTest)
#include "LeerlinggegevensTest.moc"
