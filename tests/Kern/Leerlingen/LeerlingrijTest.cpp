/*
 * Checks the row that Leerlingrij::van builds for a pupil from an Administratie: names, study
 * years, subjects, lesson hours and warning flags. Each slot makes a fresh Opstelling, has
 * vulScholen put in two academies and school year 2025, stores its own pupils, enrolments and
 * hours, and then compares fields of the row. Enrolments of 2024 stand in some slots to show that
 * another year is ignored. The overload for a list of pupils is held against the one for a single
 * pupil, which the other slots pin down.
 */
#include "../Opstelling.h"

#include "Kern/Leerlingen/Leerlingrij.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Academy A1 "Academie Noord" (AN) with the branch Noord, its target groups, a direction and an
// option; A2 knows other names for the same codes.
void vulScholen(Administratie& a) {
    Academie noord = academieMetGraden();
    noord.naam = u"Academie Noord"_s;
    noord.vestigingen = QList<Academie::Vestiging>{{u"V1"_s, u"Noord"_s, std::nullopt}};
    noord.doelgroepen = {{u"kind"_s, u"Kinderen"_s}, {u"Volwassenen"_s, u"Volwassenen"_s}};
    noord.graden[0].richtingen = {{u"klas"_s, u"Klassiek"_s}};
    noord.opties = {{u"opt"_s, u"Creatie"_s, {}, Leerjaar{}}};
    Academie zuid = academie(u"A2"_s, u"Zuid"_s);
    // The code kind reads Kinderen in A1 and Jeugd in A2, so a lookup in the wrong academy shows
    // up as the wrong word.
    zuid.doelgroepen = {{u"kind"_s, u"Jeugd"_s}};
    a.zetAcademies({noord, zuid});
    a.zetSchooljaar(Schooljaar{2025});
}

// An enrolment in 2025, the year vulScholen sets. Passing nullopt for graad leaves the study year
// out, and the target group stays unset unless given.
Inschrijving metGraad(const QString& id, const QString& leerlingId, const QString& vak,
                      std::optional<Leerjaar> graad, std::optional<QString> doelgroep = std::nullopt) {
    Inschrijving i = inschrijving(id, leerlingId, 2025, vak);
    i.leerjaar = graad;
    i.doelgroep = std::move(doelgroep);
    return i;
}

} // namespace

class LeerlingrijTest : public QObject {
    Q_OBJECT

private slots:
    void naamEnInschrijving_data() {
        QTest::addColumn<QString>("voornaam");
        QTest::addColumn<bool>("actief");
        QTest::addColumn<bool>("ingeschreven");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("naamOntbreekt");
        QTest::addColumn<bool>("nietIngeschreven");
        QTest::newRow("ingeschreven") << u"Ann"_s << true << true << u"Ann"_s << false << false;
        QTest::newRow("niet ingeschreven") << u"Ann"_s << true << false << u"Ann"_s << false << true;
        // An archived pupil is not marked as unenrolled, although there is no enrolment of this
        // year; the active pupil in the row above, with the same enrolments, is marked.
        QTest::newRow("gearchiveerd nooit gemarkeerd")
            << u"Ann"_s << false << false << u"Ann"_s << false << false;
        // Both name parts are empty here, because the slot passes an empty family name, so the row
        // shows Naamloze leerling and raises naamOntbreekt.
        QTest::newRow("naamloos") << u""_s << true << true << u"Naamloze leerling"_s << true << false;
    }
    void naamEnInschrijving() {
        QFETCH(QString, voornaam);
        QFETCH(bool, actief);
        QFETCH(bool, ingeschreven);
        Opstelling o;
        Administratie& a = o.maak();
        vulScholen(a);
        Leerling l = leerling(u"P"_s, u"A1"_s, voornaam, QString());
        l.actief = actief;
        a.zetLeerlingen({l});
        // An enrolment of another year never counts.
        QList<Inschrijving> inschrijvingen{inschrijving(u"oud"_s, u"P"_s, 2024)};
        if (ingeschreven)
            inschrijvingen.append(inschrijving(u"I"_s, u"P"_s));
        a.zetInschrijvingen(inschrijvingen);
        const Leerlingrij rij = Leerlingrij::van(a, l);
        QTEST(rij.naam, "naam");
        QTEST(rij.naamOntbreekt, "naamOntbreekt");
        QTEST(rij.nietIngeschreven, "nietIngeschreven");
        QCOMPARE(rij.gearchiveerd, !actief);
        QCOMPARE(rij.academie, u"Academie Noord"_s);
    }

    void leerjarenEnVakken() {
        Opstelling o;
        Administratie& a = o.maak();
        vulScholen(a);
        Leerling p = leerling(u"P"_s, u"A1"_s);
        p.instrument = u"Harp"_s;
        Leerling zonder = leerling(u"Z"_s, u"X"_s, u"Zoë"_s);
        a.zetLeerlingen({p, zonder});
        // Sorted by subject this reads c (empty), d Orgel, a Piano, b Viool. The years become 3.2,
        // nothing for d, 2.1 with a V for the adult group written in capitals, and 3.2 again. The
        // subjects drop the empty one, and Harp stays out because enrolments exist.
        a.zetInschrijvingen({metGraad(u"b"_s, u"P"_s, u"Viool"_s, Leerjaar{3, 2}),
                             metGraad(u"a"_s, u"P"_s, u"Piano"_s, Leerjaar{2, 1}, u"VOLWASSENEN"_s),
                             metGraad(u"c"_s, u"P"_s, u""_s, Leerjaar{3, 2}),
                             metGraad(u"d"_s, u"P"_s, u"Orgel"_s, std::nullopt)});
        // Enrolment order: by subject, the empty subject first; repeats stay.
        const Leerlingrij rij = Leerlingrij::van(a, p);
        QCOMPARE(rij.leerjaren, (QStringList{u"3.2"_s, u"2.1V"_s, u"3.2"_s}));
        QCOMPARE(rij.leerjaar, u"3.2, 2.1V, 3.2"_s);
        QCOMPARE(rij.instrumenten, (QStringList{u"Orgel"_s, u"Piano"_s, u"Viool"_s}));
        QCOMPARE(rij.instrument, u"Orgel, Piano, Viool"_s);
        // Without an enrolment: the pupil's own subject, or one empty text; no academy name.
        const Leerlingrij eigen = Leerlingrij::van(a, [&] {
            // Q has no enrolment and is not stored either: van works from the pupil it is handed,
            // so Harp comes from this copy.
            Leerling l = p;
            l.id = u"Q"_s;
            return l;
        }());
        QCOMPARE(eigen.instrumenten, QStringList{u"Harp"_s});
        QVERIFY(eigen.leerjaren.isEmpty());
        // Academy X is not known, which gives an empty name instead of a failure, and the subject
        // list still holds one entry.
        const Leerlingrij niets = Leerlingrij::van(a, zonder);
        QCOMPARE(niets.instrumenten, QStringList{QString()});
        QCOMPARE(niets.academie, QString());
    }

    // The rows of many pupils at once are each pupil's own row, in the pupils' order.
    void veelRijenInEensGelijkAanElkApart() {
        Opstelling o;
        Administratie& a = o.maak();
        vulScholen(a);
        Leerling p = leerling(u"P"_s, u"A1"_s);
        p.instrument = u"Harp"_s;
        const QList<Leerling> leerlingen{leerling(u"Z"_s, u"X"_s, u"Zoë"_s), p, leerling(u"R"_s, u"A2"_s)};
        a.zetLeerlingen(leerlingen);
        // The old enrolment of R and the one of a pupil outside the list must not leak into
        // another row. The pupils Z, P, R are not in id order, so a list overload that sorted them
        // would differ from apart.
        a.zetInschrijvingen({metGraad(u"b"_s, u"P"_s, u"Viool"_s, Leerjaar{3, 2}),
                             inschrijving(u"oud"_s, u"R"_s, 2024),
                             metGraad(u"a"_s, u"P"_s, u"Piano"_s, Leerjaar{2, 1}, u"VOLWASSENEN"_s),
                             metGraad(u"r"_s, u"R"_s, u"Cello"_s, Leerjaar{1, 1}, u"kind"_s),
                             inschrijving(u"vreemd"_s, u"onbekend"_s)});
        QList<Leerlingrij> apart;
        for (const Leerling& l : leerlingen)
            apart.append(Leerlingrij::van(a, l));
        QCOMPARE(Leerlingrij::van(a, leerlingen), apart);
    }

    void namenVanDeEersteInschrijving() {
        Opstelling o;
        Administratie& a = o.maak();
        vulScholen(a);
        Leerling p = leerling(u"P"_s, u"A1"_s);
        p.vereniging = u"Harmonie"_s;
        Leerling zuid = leerling(u"S"_s, u"A2"_s);
        a.zetLeerlingen({p, zuid});
        Inschrijving eerste = metGraad(u"1"_s, u"P"_s, u"Piano"_s, std::nullopt, u"kind"_s);
        eerste.richting = u"klas"_s;
        eerste.optie = u"opt"_s;
        Inschrijving tweede = metGraad(u"2"_s, u"P"_s, u"Viool"_s, std::nullopt, u"Volwassenen"_s);
        Inschrijving vanZuid = metGraad(u"3"_s, u"S"_s, u"Piano"_s, std::nullopt, u"kind"_s);
        vanZuid.richting = u"onbekend"_s;
        vanZuid.optie = u"opt"_s;
        Inschrijving onbekend = metGraad(u"4"_s, u"S"_s, u"Viool"_s, std::nullopt, u"vrij"_s);
        // Stored with Viool first, yet Piano leads by subject order, so eerste supplies the group,
        // direction and option of the row.
        a.zetInschrijvingen({tweede, eerste, vanZuid, onbekend});
        const Leerlingrij rij = Leerlingrij::van(a, p);
        QCOMPARE(rij.doelgroep, u"Kinderen"_s);
        QCOMPARE(rij.richting, u"Klassiek"_s);
        QCOMPARE(rij.optie, u"Creatie"_s);
        QCOMPARE(rij.vereniging, u"Harmonie"_s);
        // The pupil's own academy names the codes; unknown directions and options give "".
        const Leerlingrij zuidrij = Leerlingrij::van(a, zuid);
        QCOMPARE(zuidrij.doelgroep, u"Jeugd"_s);
        QCOMPARE(zuidrij.richting, QString());
        QCOMPARE(zuidrij.optie, QString());
        // Replaces the stored list, which leaves vrij as the first enrolment. A target group code
        // without a name is shown as it stands, unlike an unknown direction or option.
        a.zetInschrijvingen({onbekend});
        QCOMPARE(Leerlingrij::van(a, zuid).doelgroep, u"vrij"_s);
    }

    void lesmomenten() {
        Opstelling o;
        Administratie& a = o.maak();
        vulScholen(a);
        Leerling p = leerling(u"P"_s, u"A1"_s);
        a.zetLeerlingen({p});
        // Begins are minutes after midnight: 16 * 60 is 960, or 16:00, and the hour ends at 16:50.
        Lesuur donderdag = lesuur(u"do"_s, u"A1"_s, 2025, Weekdag::donderdag, 16 * 60);
        donderdag.vak = u"Samenspel"_s;
        donderdag.vestiging = u"V1"_s;
        donderdag.lokaal = u"lokaal 3"_s;
        Lesuur laat = lesuur(u"ma2"_s, u"A1"_s, 2025, Weekdag::maandag, 17 * 60 + 30);
        laat.vestiging = u"weg"_s;
        Lesuur vroeg = lesuur(u"ma1"_s, u"X"_s, 2025, Weekdag::maandag, 9 * 60);
        vroeg.lokaal = u""_s;
        a.zetLesuren({donderdag, laat, vroeg});
        Inschrijving piano = inschrijving(u"I1"_s, u"P"_s, 2025, u"Piano"_s);
        piano.lesuurIds = {u"do"_s, u"ma2"_s};
        Inschrijving viool = inschrijving(u"I2"_s, u"P"_s, 2025, u"Viool"_s);
        // The hour do is shared with piano and nergens matches no hour, so two and three ids give
        // 2 + 3 - 1 = 4 moments.
        viool.lesuurIds = {u"ma1"_s, u"do"_s, u"nergens"_s};
        a.zetInschrijvingen({piano, viool});

        const Leerlingrij rij = Leerlingrij::van(a, p);
        // By weekday, then begin; an hour of two enrolments twice.
        QCOMPARE(rij.lesmoment,
                 u"maandag 09:00–09:50, maandag 17:30–18:20, donderdag 16:00–16:50 · Samenspel, "
                 u"donderdag 16:00–16:50 · Samenspel"_s);
        QCOMPARE(rij.lesmomenten.size(), 4);
        // The detail starts with a capital and fills in Individuele les where the hour has no
        // subject of its own, while the joined text uses lower case and leaves that part out. The
        // empty room adds no separator.
        QCOMPARE(rij.lesmomenten[0], (Momentdetail{u"ma1"_s, u"Maandag 09:00–09:50"_s, u"Individuele les"_s,
                                                   u"Geen vestiging"_s}));
        QCOMPARE(rij.lesmomenten[1].plaats, u"AN - Geen vestiging"_s);
        QCOMPARE(rij.lesmomenten[2], (Momentdetail{u"do"_s, u"Donderdag 16:00–16:50"_s, u"Samenspel"_s,
                                                   u"AN - Noord · lokaal 3"_s}));
        QCOMPARE(Leerlingrij::van(a, leerling(u"Z"_s, u"A1"_s)).lesmoment, QString());
    }
};

// Runs the slots with a QCoreApplication, without a GUI. The moc include below is needed because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(LeerlingrijTest)
#include "LeerlingrijTest.moc"
