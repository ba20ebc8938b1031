/*
 * Checks the texts and marks a pupil's row shows, without making a widget. A table of cases feeds
 * one test, which sets up an administration for 2025 with a single academy and pupil, stores the
 * enrolments of the case and compares the subtitle and the missing-hour notice. Both are asked for
 * on their own and again as part of the row's whole content, so the two ways must agree. Two
 * further tests cover the grey look, which depends on the timetable's year, and the name and
 * running characteristic, which depends on the clock passed in.
 */
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Leerlingen/Rijteksten.h"

#include "Metatypen.h"
#include <QTest>

using namespace Qt::StringLiterals;
using Regel = Rijteksten::Regel;

namespace {

// Every enrolment belongs to pupil "L", the id the tests give their pupil. The hour's id is
// derived from the enrolment's, so "I1" gets "U-I1"; with metUur false the list stays empty, which
// is what sets off the missing-hour notice.
Inschrijving ingeschreven(const QString& id, const QString& vak, std::optional<Leerjaar> leerjaar,
                          bool metUur = true, qint64 jaar = 2025) {
    Inschrijving i = inschrijving(id, u"L"_s, jaar, vak);
    i.leerjaar = leerjaar;
    i.doelgroep = u"kind"_s;
    if (metUur)
        i.lesuurIds = {u"U-"_s + id};
    return i;
}

// Academy A1 where "Samenspel" is a group subject.
Academie school() {
    Academie a = academie(u"A1"_s);
    a.instrumenten = {{u"Piano"_s, u"Klavier"_s}, {u"Samenspel"_s, Academie::Instrument::groepsvakken}};
    return a;
}

} // namespace

class RijtekstenTest : public QObject {
    Q_OBJECT

private slots:
    void teksten_data() {
        QTest::addColumn<QList<Inschrijving>>("e");
        QTest::addColumn<std::optional<QString>>("eigenVak");
        // The rule travels through the table as a plain int and is cast back to Regel where it is
        // used.
        QTest::addColumn<int>("regel");
        QTest::addColumn<QString>("ondertitel");
        QTest::addColumn<std::optional<QString>>("zonderLesuur");

        const Leerjaar l32{3, 2};
        using Lijst = QList<Inschrijving>;
        const std::optional<QString> geen;
        QTest::newRow("een zonder uur")
            << Lijst{ingeschreven(u"I1"_s, u"Piano"_s, l32, false)} << geen << int(Regel::standaard)
            << u"Piano · 3.2"_s << std::optional(u"Zit nog in geen lesuur"_s);
        // Enrolment order puts the individual subject first.
        QTest::newRow("tweede zonder uur") << Lijst{ingeschreven(u"I1"_s, u"Piano"_s, l32),
                                                    ingeschreven(u"I2"_s, u"Samenspel"_s, l32, false)}
                                           << geen << int(Regel::standaard) << u"Piano · 3.2"_s
                                           << std::optional(u"Samenspel zit nog in geen lesuur"_s);
        // The enrolment without a subject is left out of the subtitle, yet it is named in the
        // notice as "Een vak", ahead of Piano.
        QTest::newRow("leeg vak zonder uur") << Lijst{ingeschreven(u"I1"_s, u"Piano"_s, l32, false),
                                                      ingeschreven(u"I2"_s, QString(), {}, false)}
                                             << geen << int(Regel::standaard) << u"Piano · 3.2"_s
                                             << std::optional(u"Een vak, Piano zit nog in geen lesuur"_s);
        // A group subject is shown when it is the only one. Next to Piano, in the second case
        // above, the standard subtitle drops it.
        QTest::newRow("alleen groepsvak") << Lijst{ingeschreven(u"I1"_s, u"Samenspel"_s, l32)} << geen
                                          << int(Regel::standaard) << u"Samenspel · 3.2"_s << geen;
        // Without an enrolment, the subject kept with the pupil itself is used, and there is no
        // notice about hours.
        QTest::newRow("geen inschrijving, eigen vak")
            << Lijst{} << std::optional(u"Viool"_s) << int(Regel::standaard) << u"Viool"_s << geen;
        QTest::newRow("geen inschrijving, geen vak")
            << Lijst{} << geen << int(Regel::standaard) << u"Geen vak"_s << geen;
        // The enrolment is for 2024 while 2025 is in view, so the pupil counts as having none and
        // falls back to "Geen vak".
        QTest::newRow("ander jaar telt niet") << Lijst{ingeschreven(u"I1"_s, u"Piano"_s, l32, true, 2024)}
                                              << geen << int(Regel::standaard) << u"Geen vak"_s << geen;
        // An enrolment with neither subject nor year reads differently from no enrolment at all,
        // which gives "Geen vak" under the standard rule.
        QTest::newRow("rooster: niets ingevuld")
            << Lijst{ingeschreven(u"I1"_s, QString(), {})} << geen << int(Regel::kortNaastElkaar)
            << u"Nog niets ingevuld"_s << geen;
        QTest::newRow("rooster: vak en leerjaar") << Lijst{ingeschreven(u"I1"_s, u"Piano"_s, l32)} << geen
                                                  << int(Regel::kortNaastElkaar) << u"Piano - 3.2"_s << geen;
        QTest::newRow("rooster: eigen vak zonder inschrijving")
            << Lijst{} << std::optional(u"Viool"_s) << int(Regel::kortNaastElkaar) << u"Viool"_s << geen;
        // In the timetable's short form " - " joins subject and year within one enrolment and " ·
        // " separates enrolments. The group subject is kept here, unlike in the standard subtitle.
        QTest::newRow("rooster: twee")
            << Lijst{ingeschreven(u"I1"_s, u"Piano"_s, l32),
                     ingeschreven(u"I2"_s, u"Samenspel"_s, Leerjaar{2, 1})}
            << geen << int(Regel::kortNaastElkaar) << u"Piano - 3.2 · Samenspel - 2.1"_s << geen;
        // An empty part leaves no separator behind: Piano without a year has no dash, and the
        // empty enrolment adds nothing.
        QTest::newRow("rooster: twee, een leeg")
            << Lijst{ingeschreven(u"I1"_s, u"Piano"_s, {}), ingeschreven(u"I2"_s, QString(), {})} << geen
            << int(Regel::kortNaastElkaar) << u"Piano"_s << geen;
        QTest::newRow("ontbrekend gaat voor")
            << Lijst{ingeschreven(u"I1"_s, u"Piano"_s, {})} << geen << int(Regel::ontbrekend)
            << u"Nog toe te wijzen: leerjaar"_s << geen;
        // With nothing left to assign, this rule gives the same text as the standard one.
        QTest::newRow("niets ontbrekend: standaard") << Lijst{ingeschreven(u"I1"_s, u"Piano"_s, l32)} << geen
                                                     << int(Regel::ontbrekend) << u"Piano · 3.2"_s << geen;
    }

    void teksten() {
        QFETCH(QList<Inschrijving>, e);
        QFETCH(std::optional<QString>, eigenVak);
        QFETCH(int, regel);
        QFETCH(QString, ondertitel);
        QFETCH(std::optional<QString>, zonderLesuur);
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({school()});
        Leerling l = leerling(u"L"_s, u"A1"_s);
        l.instrument = eigenVak;
        a.zetLeerlingen({l});
        a.zetInschrijvingen(e);
        QCOMPARE(Rijteksten::ondertitel(a, l, Regel(regel)), ondertitel);
        // The notice takes no rule, so it has to be the same whichever subtitle is asked for.
        QCOMPARE(Rijteksten::zonderLesuur(a, l), zonderLesuur);
        const Rijteksten::Inhoud inhoud = Rijteksten::inhoud(a, l, Regel(regel), o.klok.nu());
        QCOMPARE(inhoud.ondertitel, ondertitel);
        QCOMPARE(inhoud.zonderLesuur, zonderLesuur);
    }

    // Grey means: active and not enrolled in the year the timetable shows, also when that is
    // another year than the one in view.
    void grijs() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({school()});
        Leerling actief = leerling(u"L"_s, u"A1"_s);
        Leerling weg = leerling(u"W"_s, u"A1"_s);
        // Neither pupil is enrolled at this point, so being inactive is the only thing that keeps
        // this one from turning grey.
        weg.actief = false;
        a.zetLeerlingen({actief, weg});
        QVERIFY(Rijteksten::isGrijs(a, actief));
        QCOMPARE(Rijteksten::grijsUitleg(a, actief), std::optional(u"Niet ingeschreven voor 2025–2026"_s));
        QVERIFY(!Rijteksten::isGrijs(a, weg));
        QCOMPARE(Rijteksten::grijsUitleg(a, weg), std::nullopt);

        a.zetInschrijvingen({ingeschreven(u"I1"_s, u"Piano"_s, Leerjaar{3, 2})});
        QVERIFY(!Rijteksten::isGrijs(a, actief));
        // The second timetable shows 2026 while 2025 stays in view. The pupil is enrolled for 2025
        // only, so she turns grey again and the explanation names 2026–2027.
        a.zetNevenrooster(Roosterjaar{Schooljaar{2026}, {}, {}});
        QVERIFY(Rijteksten::isGrijs(a, actief));
        QCOMPARE(Rijteksten::grijsUitleg(a, actief), std::optional(u"Niet ingeschreven voor 2026–2027"_s));
    }

    void naamEnKenmerk() {
        Opstelling o;
        Administratie& a = o.maak();
        // Both names are empty, so the row shows a substitute name and sets a flag by which it can
        // be told from a real one.
        Leerling naamloos = leerling(u"L"_s, u"A1"_s, QString(), QString());
        const QDateTime nu = o.klok.nu();
        Kenmerk gisteren;
        gisteren.id = u"K1"_s;
        gisteren.vanaf = nu.addDays(-30);
        // Ended a day before the moment passed in, so it no longer counts as running, although it
        // began thirty days ago.
        gisteren.tot = nu.addDays(-1);
        naamloos.kenmerken = {gisteren};
        Rijteksten::Inhoud inhoud = Rijteksten::inhoud(a, naamloos, Regel::standaard, nu);
        QCOMPARE(inhoud.naam, u"Naamloze leerling"_s);
        QVERIFY(inhoud.naamloos);
        QVERIFY(!inhoud.lopendKenmerk);

        // The same start without an end never runs out. One running characteristic is enough, even
        // with an ended one before it in the list.
        Kenmerk zonderEinde = gisteren;
        zonderEinde.tot.reset();
        Leerling ann = leerling(u"A"_s, u"A1"_s);
        ann.kenmerken = {gisteren, zonderEinde};
        inhoud = Rijteksten::inhoud(a, ann, Regel::standaard, nu);
        QCOMPARE(inhoud.naam, u"Ann Peeters"_s);
        QVERIFY(!inhoud.naamloos);
        QVERIFY(inhoud.lopendKenmerk);
    }
};

// No widget is made here, so the variant without a GUI application is enough.
QTEST_GUILESS_MAIN(RijtekstenTest)
#include "RijtekstenTest.moc"
