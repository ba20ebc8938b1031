// The store's answers about the repertoire: an enrolment's items by title with stand-ins for gone
// works, a pupil's repertoire shared over the years, a group hour's works, the group lessons that
// concern an enrolment, group membership and counts.
#include "Repertoireopstelling.h"

#include "Kern/Bibliotheek/Repertoiregegevens.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Academy A lists Koor as a group subject; pupil P has Klavier in 2023, then Piano and Viool, and
// Koor in 2025.
void vulSchool(Administratie& a) {
    // Koor carries the groepsvakken flag and the second entry pairs Piano with Klavier. The tests
    // on group items and on the renamed main subject rest on these two entries.
    Academie school = academie(u"A"_s);
    school.instrumenten = {{u"Koor"_s, Academie::Instrument::groepsvakken}, {u"Piano"_s, u"Klavier"_s}};
    a.zetAcademies({school});
    a.zetLeerlingen({leerling(u"P"_s, u"A"_s), leerling(u"Q"_s, u"A"_s, u"Bo"_s)});
    // The list order matters. Within one school year the tests expect enrolments back as they
    // stand here, so V24 comes before P24. K25 stands ahead of P25, yet P25 must still count as
    // the first subject of 2025, because a group subject does not take that place.
    a.zetInschrijvingen(
        {inschrijving(u"K23"_s, u"P"_s, 2023, u"Klavier"_s), inschrijving(u"V24"_s, u"P"_s, 2024, u"Viool"_s),
         inschrijving(u"P24"_s, u"P"_s, 2024, u"Piano"_s), inschrijving(u"Q25"_s, u"Q"_s),
         inschrijving(u"K25"_s, u"P"_s, 2025, u"Koor"_s), inschrijving(u"P25"_s, u"P"_s, 2025, u"Piano"_s),
         inschrijving(u"V25"_s, u"P"_s, 2025, u"Viool"_s)});
}

// Reduces the lines to their item ids, so one comparison checks order, omissions and duplicates
// together.
QStringList itemIds(const QList<Repertoireregel>& regels) {
    QStringList uit;
    for (const Repertoireregel& regel : regels)
        uit.append(regel.item.id);
    return uit;
}

} // namespace

// Each slot builds its own Repertoireopstelling and fills the store it hands out, so no test sees
// data of another and they can run in any order.
class RepertoiregegevensTest : public QObject {
    Q_OBJECT

private slots:
    void repertoireVanInschrijving() {
        Repertoireopstelling o;
        Administratie& a = o.maak();
        a.zetWerken({repertoirewerk(u"s10"_s, u"Sonate 10"_s), repertoirewerk(u"s9"_s, u"sonate 9"_s),
                     repertoirewerk(u"b"_s, u"Bolero"_s)});
        // No work with id "weg" is stored, so this item must be shown from the title and composer
        // it carries itself.
        RepertoireItem bewaard = repertoirestuk(u"bewaard"_s, u"I"_s, u"weg"_s);
        bewaard.titel = u"Allemande"_s;
        bewaard.componist = u"Bach"_s;
        a.zetRepertoire({repertoirestuk(u"r10"_s, u"I"_s, u"s10"_s), repertoirestuk(u"r9"_s, u"I"_s, u"s9"_s),
                         bewaard, repertoirestuk(u"rb"_s, u"I"_s, u"b"_s),
                         repertoirestuk(u"zonder"_s, u"I"_s, u"nergens"_s),
                         repertoirestuk(u"elders"_s, u"J"_s, u"b"_s)});
        // Titles sort without regard to case and with digits read as numbers: "sonate 9" comes
        // before "Sonate 10", where a plain text comparison would turn them round. The item with
        // neither a work nor a title of its own comes first, with no work in its pair, and the
        // item of enrolment J is left out.
        QStringList volgorde;
        for (const auto& [item, werk] : Repertoiregegevens::repertoireVanInschrijving(a, u"I"_s))
            volgorde.append(item.id + u'=' + (werk ? werk->titel : u"-"_s));
        QCOMPARE(volgorde, (QStringList{u"zonder=-"_s, u"bewaard=Allemande"_s, u"rb=Bolero"_s,
                                        u"r9=sonate 9"_s, u"r10=Sonate 10"_s}));
        // The stand-in has only the id, the title and the composer.
        Werk plaatshouder = repertoirewerk(u"weg"_s, u"Allemande"_s);
        plaatshouder.componist = u"Bach"_s;
        QCOMPARE(Repertoiregegevens::werkVanRepertoireItem(a, bewaard), std::optional(plaatshouder));
        // Borrowed works are not looked at.
        a.zetGeleend({{u"C"_s, {repertoirewerk(u"nergens"_s)}}});
        QCOMPARE(Repertoiregegevens::werkVanRepertoireItem(a, repertoirestuk(u"x"_s, u"I"_s, u"nergens"_s)),
                 std::nullopt);
    }

    void repertoireVanEenLeerling() {
        Repertoireopstelling o;
        Administratie& a = o.maak();
        vulSchool(a);
        // No repertoire has been set yet, so this also shows that enrolments without items are
        // listed. The newest year comes first, and Q25 of the other pupil is absent.
        QStringList jaren;
        for (const auto& [inschrijving, paren] : Repertoiregegevens::repertoirePerInschrijving(a, u"P"_s))
            jaren.append(inschrijving.id);
        QCOMPARE(jaren, (QStringList{u"K25"_s, u"P25"_s, u"V25"_s, u"V24"_s, u"P24"_s, u"K23"_s}));

        // The school year is set apart from the start day, so two items can start on the same day
        // and differ only in year. Day 0 stands for an item without a start date.
        const auto r = [](const QString& id, const QString& inschrijvingId, int dag, qint64 jaar) {
            RepertoireItem item = repertoirestuk(id, inschrijvingId, u"W"_s, dag);
            item.schooljaar = Schooljaar{jaar};
            return item;
        };
        // piano24 and piano25 both start on day 5, so only their years 2024 and 2025 decide
        // between them. zonderDatum is of 2025 and still has to end up behind oud of 2023, because
        // an item without a date comes after the dated ones.
        a.zetRepertoire({r(u"oud"_s, u"K23"_s, 1, 2023), r(u"piano24"_s, u"P24"_s, 5, 2024),
                         r(u"zonderDatum"_s, u"P25"_s, 0, 2025), r(u"piano25"_s, u"P25"_s, 5, 2025),
                         r(u"nieuwst"_s, u"P25"_s, 9, 2025), r(u"viool"_s, u"V25"_s, 8, 2025),
                         r(u"koor"_s, u"K25"_s, 7, 2025), r(u"ander"_s, u"Q25"_s, 9, 2025)});
        // The main subject over three years, its name changed once; later start first, then the later year.
        const std::optional<Inschrijving> piano = a.inschrijvingMetId(u"P25"_s);
        QCOMPARE(itemIds(Repertoiregegevens::repertoireVanLeerling(a, u"P"_s, piano)),
                 (QStringList{u"nieuwst"_s, u"piano25"_s, u"piano24"_s, u"oud"_s, u"zonderDatum"_s}));
        // A group subject stands alone: asking with K25 brings in no piano item, although P25 is
        // of the same pupil and year.
        QCOMPARE(itemIds(Repertoiregegevens::repertoireVanLeerling(a, u"P"_s, a.inschrijvingMetId(u"K25"_s))),
                 QStringList{u"koor"_s});
        // Without an enrolment the subject does not filter. viool of day 8 and koor of day 7 slip
        // in between days 9 and 5, while the item of pupil Q stays out although it starts on day
        // 9.
        QCOMPARE(itemIds(Repertoiregegevens::repertoireVanLeerling(a, u"P"_s, std::nullopt)),
                 (QStringList{u"nieuwst"_s, u"viool"_s, u"koor"_s, u"piano25"_s, u"piano24"_s, u"oud"_s,
                              u"zonderDatum"_s}));
        // A line names the enrolment its item belongs to, not the one asked with: the fourth line
        // is oud, which hangs on K23 while the question was about P25.
        const QList<Repertoireregel> regels = Repertoiregegevens::repertoireVanLeerling(a, u"P"_s, piano);
        QCOMPARE(regels.first().inschrijving.id, u"P25"_s);
        QCOMPARE(regels.at(3).inschrijving.id, u"K23"_s);
    }

    void zelfdeVak_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("zelfde");
        QTest::newRow("zelfde vak, andere jaren") << u"P24"_s << u"P25"_s << true;
        QTest::newRow("tweede vak met dezelfde naam") << u"V24"_s << u"V25"_s << true;
        // Klavier and Piano match here as first subjects of their years. V25 is a second subject,
        // so the same K23 does not match it in the next row.
        QTest::newRow("eerste vakken, andere naam") << u"K23"_s << u"P25"_s << true;
        QTest::newRow("eerste en tweede vak") << u"K23"_s << u"V25"_s << false;
        QTest::newRow("eerste en tweede vak van een jaar") << u"P25"_s << u"V25"_s << false;
        QTest::newRow("groepsvak met het eerste vak") << u"K25"_s << u"P25"_s << false;
        QTest::newRow("groepsvak met zichzelf") << u"K25"_s << u"K25"_s << true;
        // The rule compares subjects, not pupils, so a caller that wants one pupil's items has to
        // select on the pupil as well.
        QTest::newRow("eerste vakken van twee leerlingen") << u"P25"_s << u"Q25"_s << true;
    }
    void zelfdeVak() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, zelfde);
        Repertoireopstelling o;
        Administratie& s = o.maak();
        vulSchool(s);
        // The ids in the rows must exist in vulSchool, since an empty optional is dereferenced
        // otherwise. The second comparison swaps the two enrolments, as the answer may not depend
        // on their order.
        QCOMPARE(Repertoiregegevens::zelfdeVak(s, *s.inschrijvingMetId(a), *s.inschrijvingMetId(b)), zelfde);
        QCOMPARE(Repertoiregegevens::zelfdeVak(s, *s.inschrijvingMetId(b), *s.inschrijvingMetId(a)), zelfde);
    }

    void groepsrepertoire() {
        Repertoireopstelling o;
        Administratie& a = o.maak();
        a.zetWerken({repertoirewerk(u"W"_s, u"Wals"_s), repertoirewerk(u"X"_s, u"Xylofoonlied"_s)});
        // Hour U has two members. An item on enrolment "weg" can bear the id of this hour and
        // still belongs to nobody in it.
        o.groepsuur(u"U"_s, {u"I1"_s, u"I2"_s});
        // The hour id is what ties an item to the group; the item "los" below is made without it.
        const auto g = [](const QString& id, const QString& inschrijvingId, const QString& werkId, int dag) {
            RepertoireItem item = repertoirestuk(id, inschrijvingId, werkId, dag);
            item.groepsuurId = u"U"_s;
            return item;
        };
        // Work Y is not stored, so this line depends on the title kept on the item.
        RepertoireItem bewaard = g(u"y"_s, u"I1"_s, u"Y"_s, 0);
        bewaard.titel = u"Yesterday"_s;
        // The newest item of W belongs to a member who left: W is not shown, not even by an older item.
        a.zetRepertoire({g(u"w-oud"_s, u"I1"_s, u"W"_s, 1), g(u"w-weg"_s, u"weg"_s, u"W"_s, 9), bewaard,
                         g(u"x-oud"_s, u"I1"_s, u"X"_s, 2), g(u"x"_s, u"I2"_s, u"X"_s, 5),
                         repertoirestuk(u"los"_s, u"I1"_s, u"X"_s, 9)});
        // Each work gives at most one line, taken from its newest item in the hour. X has days 2
        // and 5, so x of I2 speaks for it; los of day 9 is newer but lacks the hour id and does
        // not take part.
        const QList<Repertoireregel> regels =
            Repertoiregegevens::groepsrepertoireregels(a, *a.lesuurMetId(u"U"_s));
        QCOMPARE(itemIds(regels), (QStringList{u"x"_s, u"y"_s}));
        QCOMPARE(regels[0].inschrijving.id, u"I2"_s);
        QCOMPARE(regels[1].werk->titel, u"Yesterday"_s);

        // Membership: what an action on a group item reaches.
        QCOMPARE(Repertoiregegevens::idsMetGroep(a, regels[0].item), (QStringList{u"x-oud"_s, u"x"_s}));
        // An item outside a group reaches only itself, although x-oud has the same enrolment and
        // the same work.
        QCOMPARE(Repertoiregegevens::idsMetGroep(a, repertoirestuk(u"los"_s, u"I1"_s, u"X"_s)),
                 QStringList{u"los"_s});
        QVERIFY(Repertoiregegevens::isGroepsitem(a, regels[0].item));
        QVERIFY(!Repertoiregegevens::isGroepsitem(a, repertoirestuk(u"los"_s, u"I1"_s, u"X"_s)));
        // The count is per item and does not fold a group into one: x-oud, x and los make 3.
        QCOMPARE(Repertoiregegevens::aantalOpRepertoire(a, u"X"_s), 3);
        QCOMPARE(Repertoiregegevens::aantalOpRepertoire(a, u"Z"_s), 0);
    }

    void groepsitemZonderUur() {
        Repertoireopstelling o;
        Administratie& a = o.maak();
        vulSchool(a);
        // None of these items has an hour id, so the enrolment decides: Koor is a group subject,
        // Piano is not, and an enrolment that does not exist gives false instead of an error.
        QVERIFY(Repertoiregegevens::isGroepsitem(a, repertoirestuk(u"k"_s, u"K25"_s, u"W"_s)));
        QVERIFY(!Repertoiregegevens::isGroepsitem(a, repertoirestuk(u"p"_s, u"P25"_s, u"W"_s)));
        QVERIFY(!Repertoiregegevens::isGroepsitem(a, repertoirestuk(u"weg"_s, u"weg"_s, u"W"_s)));
        // Two items of one pupil are two.
        a.zetRepertoire({repertoirestuk(u"p"_s, u"P25"_s, u"W"_s), repertoirestuk(u"v"_s, u"V25"_s, u"W"_s)});
        QCOMPARE(Repertoiregegevens::aantalOpRepertoire(a, u"W"_s), 2);
    }

    void groepslessen() {
        Repertoireopstelling o;
        Administratie& a = o.maak();
        // E is handed over directly and never stored, so the answer rests on its own lesuurIds and
        // on what the lessons say about it.
        Inschrijving e = inschrijving(u"E"_s, u"P"_s);
        e.lesuurIds = {u"U"_s};
        // A group lesson has no pupil's enrolment id but one derived from the hour, and that is
        // how it is matched to hour U or V.
        const auto groepsles = [](const QString& id, const QString& lesuurId, int dag) {
            Les l = les(id, Les::groepsinschrijvingId(lesuurId));
            l.datum = dagInBrussel(2025, 10, dag);
            return l;
        };
        Les notitie = groepsles(u"notitie"_s, u"V"_s, 3);
        notitie.notities.insert(u"E"_s, u"Mooi gespeeld"_s);
        Les leeg = groepsles(u"leeg"_s, u"V"_s, 4);
        leeg.notities.insert(u"E"_s, u""_s);
        Les afwezig = groepsles(u"afwezig"_s, u"V"_s, 2);
        afwezig.afwezig = {u"E"_s};
        // This is the latest lesson of all, day 6, and would head the list if lessons of the
        // enrolment itself counted as group lessons.
        Les eigen = les(u"eigen"_s, u"E"_s);
        eigen.datum = dagInBrussel(2025, 10, 6);
        a.zetLessen({groepsles(u"uur"_s, u"U"_s, 1), notitie, leeg, afwezig, eigen,
                     groepsles(u"ander"_s, u"V"_s, 5)});
        // Lessons of the enrolment's own hour U count as they are; those of hour V count when they
        // mention E, by a note or as absent. The newest comes first: days 3, 2 and 1.
        QCOMPARE(ids(Repertoiregegevens::groepslessenVanInschrijving(a, e)),
                 (QStringList{u"notitie"_s, u"afwezig"_s, u"uur"_s}));
    }
};

// The guiless main starts no graphical application, so the test runs without a display. The moc
// file is included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(RepertoiregegevensTest)
#include "RepertoiregegevensTest.moc"
