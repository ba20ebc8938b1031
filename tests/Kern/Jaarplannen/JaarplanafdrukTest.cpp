// The printed year plan as values: what the makers take from the store for a pupil, a group and a
// template, the blocks in print order with their goals and coverage, and the proposed file name.
#include "Opstelling.h"

#include "Kern/Jaarplannen/Doelaanpassing.h"
#include "Kern/Jaarplannen/Doelrubriek.h"
#include "Kern/Jaarplannen/Jaarplanafdruk.h"
#include "Kern/Jaarplannen/Jaarplangegevens.h"
#include "Kern/Jaarplannen/Jaarplansjabloon.h"
#include "Kern/Jaarplannen/Onderwijsdoelen.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The text has a set opening and a second line to show what printing does with it: for A4.1 the
// goal line reads "Doen A4.1." followed by the explanation, so the opening goes and the verb gets
// a capital. Under an item only the first line remains.
Onderwijsdoel doel(const QString& id, qint64 graad, std::optional<QString> richting, qint64 rubriek,
                   const QString& code, Onderwijsdoel::Soort soort = Onderwijsdoel::Soort::leerplan) {
    Onderwijsdoel d;
    d.id = id;
    d.graad = graad;
    d.richting = std::move(richting);
    d.rubriek = rubriek;
    d.code = code;
    d.soort = soort;
    d.tekst = u"De leerlingen doen "_s + code + u".\nUitleg"_s;
    return d;
}

Jaarplanpunt punt(const QString& id, const QString& tekst, QStringList doelen = {},
                  std::optional<QString> werkId = std::nullopt) {
    Jaarplanpunt p;
    p.id = id;
    p.tekst = tekst;
    p.doelen = std::move(doelen);
    p.werkId = std::move(werkId);
    return p;
}

Werk werk(const QString& id, const QString& titel, std::optional<QString> componist = std::nullopt) {
    Werk w;
    w.id = id;
    w.titel = titel;
    w.componist = std::move(componist);
    return w;
}

// Schooljaar{2026} matches the "2026–2027" expected in the headings. A filled groep ties the item
// to a group hour.
RepertoireItem item(const QString& id, const QString& inschrijving, const QString& werkId,
                    RepertoireStatus status = RepertoireStatus::inStudie,
                    std::optional<QString> groep = std::nullopt) {
    RepertoireItem r;
    r.id = id;
    r.inschrijvingId = inschrijving;
    r.schooljaar = Schooljaar{2026};
    r.werkId = werkId;
    r.status = status;
    r.groepsuurId = std::move(groep);
    return r;
}

Les::Bijlage bijlage(const QString& id, const QString& naam, const QString& soort) {
    Les::Bijlage b;
    b.id = id;
    b.naam = naam;
    b.soort = soort;
    return b;
}

// Each block as one line; "↓" when it stays with the next block.
QStringList regels(const QList<Jaarplanafdruk::Blok>& blokken) {
    // Turning the variants into text lets a test compare a whole print in one go, with the order
    // and the content of the blocks together.
    QStringList uit;
    for (const Jaarplanafdruk::Blok& blok : blokken) {
        QString r = std::visit(
            [](const auto& b) -> QString {
                using T = std::decay_t<decltype(b)>;
                // The branches are chosen at compile time because the block types have different
                // members. The last else takes whatever type is left, now the goal line; a new
                // block type needs its own branch before it.
                if constexpr (std::is_same_v<T, Jaarplankop>)
                    return u"kop %1 | %2 | %3 | %4"_s.arg(b.soort, b.schooljaar, b.leerling, b.gegevens);
                else if constexpr (std::is_same_v<T, Afdrukkop>)
                    return u"# "_s + b.titel + (b.aantal ? u" "_s + QString::number(*b.aantal) : QString());
                else if constexpr (std::is_same_v<T, Afdrukgrijs>)
                    return u"grijs "_s + b.tekst;
                else if constexpr (std::is_same_v<T, Afdrukregel>)
                    return u"- "_s + b.tekst;
                else if constexpr (std::is_same_v<T, Itemafdruk>) {
                    // Without goals the joined list is empty and the line ends in a space, as in
                    // "item Toonladders [sept] ".
                    QStringList doelen;
                    for (const Itemafdruk::Doel& d : b.doelen)
                        doelen.append(d.code + u' ' + d.tekst);
                    return u"item %1 [%2] %3"_s.arg(b.titel, b.periode, doelen.join(u", "));
                } else if constexpr (std::is_same_v<T, Dekkingafdruk>)
                    return u"dekking %1 | %2 | %3%4"_s.arg(b.telregel(), b.doelenbron,
                                                           QString::number(b.deel()),
                                                           b.eigenFormulering ? u" | *"_s : QString());
                else if constexpr (std::is_same_v<T, Rubriekkop>)
                    return u"rubriek %1 %2%3"_s.arg(b.naam, b.teller(),
                                                    b.specifiek ? u" specifiek"_s : QString());
                else
                    return u"doel %1 %2 — %3"_s.arg(b.code, b.tekst, b.status());
            },
            blok.inhoud);
        uit.append(blok.bijVolgende ? r + u" ↓"_s : r);
    }
    return uit;
}

// The sample school with goals of grade 4 (both directions, one for all) and of grade 3 with a
// specific end term; the first goal has the teacher's own wording.
struct Winkel {
    // The order of these members matters: a is built from parts of o and the address of bron, so
    // both must exist before it and outlive it.
    Opstelling o;
    // V4.10 comes before V4.2 and V4.3 on purpose. The print is expected to give 4.2, 4.3, 4.10,
    // which neither this order nor plain text sorting (4.10, 4.2, 4.3) would produce.
    Doelenbron bron{
        {doel(u"V1"_s, 4, u"vertolkend"_s, 1, u"V4.10"_s), doel(u"V2"_s, 4, u"vertolkend"_s, 1, u"V4.2"_s),
         doel(u"V3"_s, 4, u"vertolkend"_s, 1, u"V4.3"_s), doel(u"C1"_s, 4, u"creerend"_s, 1, u"C4.1"_s),
         doel(u"A1"_s, 4, std::nullopt, 0, u"A4.1"_s),
         doel(u"B1"_s, 3, std::nullopt, 0, u"B3.1"_s, Onderwijsdoel::Soort::basis),
         doel(u"S1"_s, 3, std::nullopt, 2, u"S3.1"_s, Onderwijsdoel::Soort::specifiek)}};
    Administratie a{std::make_shared<Nepbewaarplaats>(o.g),
                    std::nullopt,
                    std::make_shared<GeenBestandsopslag>(),
                    &bron,
                    o.klok,
                    o.voorkeuren};

    // Puts the sample school in first and then the test's own works. The wording given to V2 makes
    // it print as "V4.2* Eigen tekst". Menuet has an empty composer, not an absent one, and must
    // print without a dash.
    Winkel() {
        zetVoorbeeld(a);
        Doelaanpassing eigen;
        eigen.id = u"V2"_s;
        eigen.tekst = u"Eigen tekst"_s;
        bron.pasToe({eigen});
        a.zetWerken({werk(u"w2"_s, u"Etude 2"_s, u"Czerny"_s), werk(u"w10"_s, u"etude 10"_s),
                     werk(u"wm"_s, u"Menuet"_s, u""_s)});
    }

    // The family name must be one from the sample, since the result is dereferenced without a
    // check. The caller gets a copy, so call zetPlan first if the plan matters.
    Inschrijving inschrijving(const QString& familienaam) const {
        return *a.inschrijvingMetId(u"voorbeeld-insch-"_s + familienaam);
    }
    // Changes the plan in a copy of the list and puts the whole list back; an unknown family name
    // changes no plan.
    void zetPlan(const QString& familienaam, const Jaarplan& plan) {
        QList<Inschrijving> lijst = a.inschrijvingen();
        for (Inschrijving& i : lijst)
            if (i.id == u"voorbeeld-insch-"_s + familienaam)
                i.jaarplan = plan;
        a.zetInschrijvingen(lijst);
    }
};

} // namespace

// The makers voorJaarplan and voorSjabloon take values from the store, and blokken then lays them
// out with the goal source. The smaller tests at the end skip the makers and fill a Jaarplanafdruk
// by hand.
class JaarplanafdrukTest : public QObject {
    Q_OBJECT

private slots:
    void leerlingplan() {
        Winkel w;
        Jaarplan plan;
        // Blank lines split the note into paragraphs, however many there are, and the outer white
        // space goes. The single line break after "Tweede" stays inside its paragraph.
        plan.notitie = u"  Eerste alinea.\n\n\nTweede\nmet een regel.  \n"_s;
        // The item tied to a work prints the work's present title.
        plan.punten = {punt(u"p1"_s, u"oude titel"_s, {u"weg"_s, u"V2"_s}, u"w2"_s),
                       punt(u"p2"_s, u"Toonladders"_s)};
        plan.punten[1].periode = u"sept"_s;
        // With an empty name the attachment prints as "Bijlage", both in the attachments list and
        // behind the goal it is linked to.
        plan.bijlagen = {bijlage(u"b1"_s, u""_s, u"application/pdf"_s)};
        // The work "weg" doesn't exist in the store: it prints as "Werk" and its goal still
        // counts. The map sorts w10 before w2, but A4.1 is expected to name Etude 2 before etude
        // 10, so the key order isn't what gets printed.
        plan.werkdoelen = {{u"w10"_s, {u"A1"_s}}, {u"w2"_s, {u"A1"_s}}, {u"wm"_s, {}}, {u"weg"_s, {u"V1"_s}}};
        plan.bijlagedoelen = {{u"b1"_s, {u"V1"_s}}};
        w.zetPlan(u"marrecourt"_s, plan);
        // One finished work and one still in study: only the finished one gets its status behind
        // the title.
        w.a.zetRepertoire(
            {item(u"r1"_s, u"voorbeeld-insch-marrecourt"_s, u"w2"_s, RepertoireStatus::afgewerkt),
             item(u"r2"_s, u"voorbeeld-insch-marrecourt"_s, u"wm"_s)});

        const Jaarplanafdruk afdruk = Jaarplanafdruk::voorJaarplan(w.a, w.inschrijving(u"marrecourt"_s));
        QCOMPARE(afdruk.bestandsnaam(), u"Jaarplan Tibo Marrecourt 2026–2027"_s);
        QCOMPARE(afdruk.mislukt(), u"Het jaarplan kon niet als pdf gemaakt worden."_s);
        const QString school = w.a.academieMetId(Voorbeeld::eersteAcademieId)->naam;
        // Leerjaar 4.1 with direction vertolkend leaves four goals: A1, V1, V2 and V3. C1 drops
        // out by direction, B1 and S1 by grade. The item covers V2, the works cover A1, and the
        // work "weg" and the attachment cover V1, so 3 of 4 gives 0.75. The rubrics split this
        // into 1/1 and 2/3. The item's unknown goal "weg" prints nothing.
        QCOMPARE(
            regels(afdruk.blokken(w.bron)),
            (QStringList{
                u"kop Jaarplan | 2026–2027 | Tibo Marrecourt | Trompet · leerjaar 4.1 · "_s + school,
                u"# Dit jaar 2 ↓"_s,
                u"item Etude 2 [] V4.2* Eigen tekst"_s,
                u"item Toonladders [sept] "_s,
                u"# Leerplandoelen ↓"_s,
                u"dekking 3 van 4 leerplandoelen komen aan bod | muziek · 4de graad · vertolkend | 0.75 | * ↓"_s,
                u"rubriek "_s + rubrieknaam(0) + u" 1/1 ↓"_s,
                u"doel A4.1 Doen A4.1.\nUitleg — in: ♪ Etude 2 · ♪ etude 10"_s,
                u"rubriek "_s + rubrieknaam(1) + u" 2/3 ↓"_s,
                u"doel V4.2* Eigen tekst — in: Etude 2"_s,
                u"doel V4.3 Doen V4.3.\nUitleg — nog niet behandeld"_s,
                u"doel V4.10 Doen V4.10.\nUitleg — in: ♪ Werk · 📎 Bijlage"_s,
                u"# Repertoire 2 ↓"_s,
                u"- Etude 2 — Czerny (afgewerkt)"_s,
                u"- Menuet"_s,
                u"# Bijlagen 1 ↓"_s,
                u"- Bijlage (PDF)"_s,
                u"# Notitie ↓"_s,
                u"- Eerste alinea."_s,
                u"- Tweede\nmet een regel."_s,
            }));
    }

    // A group hour: its subject, day and time; the members counted without singular; no status on
    // the repertoire; one line per work over all the group's items.
    void groepsplan() {
        Winkel w;
        // The hour is a local copy, filled in completely before it goes into the store and to the
        // makers below.
        Lesuur uur = Voorbeeld::lesuren().at(2);
        uur.vak = u"Samenspel"_s;
        uur.jaarplan.punten = {punt(u"p"_s, u"Samen"_s)};
        w.a.zetLesuren({uur});
        // Takes every other pupil out of their lesson hours, so that the group has exactly one
        // member and the heading's count is fixed.
        QList<Inschrijving> leden = w.a.inschrijvingen();
        for (Inschrijving& i : leden)
            if (i.id != u"voorbeeld-insch-lievrouw"_s)
                i.lesuurIds.clear();
        w.a.zetInschrijvingen(leden);
        // Both items carry the hour's id as their group. The second points to a work the store
        // doesn't have, and the expected repertoire leaves it out.
        w.a.zetRepertoire(
            {item(u"g1"_s, u"voorbeeld-insch-lievrouw"_s, u"w2"_s, RepertoireStatus::afgewerkt, uur.id),
             item(u"g2"_s, u"voorbeeld-insch-lievrouw"_s, u"onbekend"_s, RepertoireStatus::inStudie,
                  uur.id)});

        // A group has no enrolment of its own, so one is made from the hour to serve as holder of
        // the plan.
        const Inschrijving houder = Jaarplangegevens::groepsinschrijving(w.a, uur);
        const Jaarplanafdruk afdruk = Jaarplanafdruk::voorJaarplan(w.a, houder, uur);
        const QString school = w.a.academieMetId(Voorbeeld::tweedeAcademieId)->naam;
        // Only the heading and the items are compared here; the repertoire and the goals are
        // checked on the fields below.
        QCOMPARE(
            regels(afdruk.blokken(w.bron)).mid(0, 3),
            (QStringList{
                u"kop Jaarplan | 2026–2027 | Samenspel donderdag 16:00 | Groepsles · 1 leerlingen · 2de graad · "_s +
                    school,
                u"# Dit jaar 1 ↓"_s, u"item Samen [] "_s}));
        QCOMPARE(afdruk.repertoire, QStringList{u"Etude 2 — Czerny"_s});
        // Grade 2 has no goals here: no goals section at all.
        QVERIFY(afdruk.doelen.isEmpty());
        QCOMPARE(afdruk.doelenbron, u"muziek · 2de graad"_s);
    }

    // A template keeps its works' order and its items' own texts, has no school year, and names
    // its direction even when no goal has one.
    void sjabloon() {
        Winkel w;
        Jaarplansjabloon s;
        s.id = u"s"_s;
        // The slash and the backslash both become a hyphen in the file name, but stay as they are
        // in the footer and the heading.
        s.naam = u"Trompet / 3\\1"_s;
        s.leerjaar = Leerjaar{3, 1};
        s.richting = u"creerend"_s;
        s.punten = {punt(u"p"_s, u"eigen titel"_s, {u"S1"_s}, u"w2"_s)};
        // Unlike in the group's repertoire, an unknown work keeps its place here and prints as
        // "Werk".
        s.werken = {u"w10"_s, u"onbekend"_s, u"w2"_s};
        // The map sorts its keys as onbekend, w10, w2, while the goal line is expected to follow
        // the order of werken: etude 10, Werk, Etude 2.
        s.werkdoelen = {{u"w2"_s, {u"B1"_s}}, {u"onbekend"_s, {u"B1"_s}}, {u"w10"_s, {u"B1"_s}}};
        const Jaarplanafdruk afdruk = Jaarplanafdruk::voorSjabloon(w.a, s);
        QCOMPARE(afdruk.bestandsnaam(), u"Sjabloon Trompet - 3-1"_s);
        QCOMPARE(afdruk.mislukt(), u"Het sjabloon kon niet als pdf gemaakt worden."_s);
        QCOMPARE(afdruk.voettekst(), u"Sjabloon · Trompet / 3\\1"_s);
        // Grade 3 leaves B1 and S1, which have no direction and so fit any. The three works cover
        // B1 and the item covers S1, yet the count line says 1 of 1 because S1 counts only in its
        // own rubric.
        QCOMPARE(
            regels(afdruk.blokken(w.bron)),
            (QStringList{
                u"kop Sjabloon |  | Trompet / 3\\1 | "_s + s.omschrijving(),
                u"# Dit jaar 1 ↓"_s,
                u"item eigen titel [] S3.1 Doen S3.1."_s,
                u"# Leerplandoelen ↓"_s,
                // The specific end term is listed and counted in its rubric, not in the count line.
                u"dekking 1 van 1 basiscompetenties komen aan bod | muziek · 3de graad · creërend | 1 ↓"_s,
                u"rubriek "_s + rubrieknaam(0) + u" 1/1 ↓"_s,
                u"doel B3.1 Doen B3.1.\nUitleg — in: ♪ etude 10 · ♪ Werk · ♪ Etude 2"_s,
                u"rubriek "_s + rubrieknaam(2) + u" 1/1 specifiek ↓"_s,
                u"doel S3.1 Doen S3.1.\nUitleg — in: eigen titel"_s,
                u"# Repertoire 3 ↓"_s,
                u"- etude 10"_s,
                u"- Werk"_s,
                u"- Etude 2 — Czerny"_s,
            }));
    }

    // With only a name set, the heading and the items section remain. The count 0 is still
    // printed, with a grey line in place of the items, and the goal source shrinks to the subject.
    void zonderItemsOfDoelen() {
        Winkel w;
        Jaarplansjabloon s;
        s.naam = u"Leeg"_s;
        const Jaarplanafdruk afdruk = Jaarplanafdruk::voorSjabloon(w.a, s);
        QCOMPARE(regels(afdruk.blokken(w.bron)),
                 (QStringList{u"kop Sjabloon |  | Leeg | "_s + s.omschrijving(), u"# Dit jaar 0 ↓"_s,
                              u"grijs Nog geen items."_s}));
        QCOMPARE(afdruk.doelenbron, u"muziek"_s);
    }

    // The count line leaves the specific end terms out, unless there are only those.
    void dekking_data() {
        // gedekt holds the goal ids of the single item, and alleenSpecifiek leaves the basic goal
        // out of the print.
        QTest::addColumn<QStringList>("gedekt");
        QTest::addColumn<bool>("alleenSpecifiek");
        QTest::addColumn<QString>("regel");
        QTest::addColumn<qreal>("deel");
        QTest::newRow("niets gedekt")
            << QStringList{} << false << u"0 van 1 basiscompetenties komen aan bod"_s << 0.0;
        // Covering S1 doesn't raise the count as long as a basic goal is present: it stays at 0 of
        // 1.
        QTest::newRow("enkel specifiek gedekt")
            << QStringList{u"S1"_s} << false << u"0 van 1 basiscompetenties komen aan bod"_s << 0.0;
        // With S1 as the only goal the line counts it after all, and the wording changes to
        // "eindtermen".
        QTest::newRow("alleen specifieke doelen")
            << QStringList{u"S1"_s} << true << u"1 van 1 eindtermen komen aan bod"_s << 1.0;
    }

    void dekking() {
        QFETCH(QStringList, gedekt);
        QFETCH(bool, alleenSpecifiek);
        QFETCH(QString, regel);
        QFETCH(qreal, deel);
        // Needed here only for the goal source that blokken asks for; the goals and the item are
        // set by hand, so grade and direction play no part.
        Winkel w;
        Jaarplanafdruk afdruk;
        afdruk.doelen = {doel(u"S1"_s, 3, std::nullopt, 2, u"S3.1"_s, Onderwijsdoel::Soort::specifiek)};
        if (!alleenSpecifiek)
            afdruk.doelen.prepend(doel(u"B1"_s, 3, std::nullopt, 0, u"B3.1"_s, Onderwijsdoel::Soort::basis));
        afdruk.items = {punt(u"p"_s, u"p"_s, gedekt)};
        // The search goes by type, so the test doesn't depend on where the coverage block stands.
        // The return ends the test at the first one found.
        for (const Jaarplanafdruk::Blok& blok : afdruk.blokken(w.bron))
            if (const auto* d = std::get_if<Dekkingafdruk>(&blok.inhoud)) {
                QCOMPARE(d->telregel(), regel);
                QCOMPARE(d->deel(), deel);
                return;
            }
        // Reached only when no coverage block was printed; without it such a row would pass with
        // nothing compared.
        QFAIL("geen dekking");
    }

    // An empty part takes its space with it, so no double or trailing space is left. In the last
    // row the slash and backslash turn into hyphens, the tab and line break into spaces: "a-b-c d
    // e".
    void bestandsnaam_data() {
        QTest::addColumn<QString>("leerling");
        QTest::addColumn<QString>("schooljaar");
        QTest::addColumn<QString>("naam");
        QTest::newRow("alles") << u"Anna Peeters"_s << u"2025–2026"_s << u"Jaarplan Anna Peeters 2025–2026"_s;
        QTest::newRow("geen schooljaar") << u"Anna"_s << QString() << u"Jaarplan Anna"_s;
        QTest::newRow("geen naam") << QString() << u"2025–2026"_s << u"Jaarplan 2025–2026"_s;
        QTest::newRow("schuine strepen en stuurtekens")
            << u"a/b\\c\td\ne"_s << QString() << u"Jaarplan a-b-c d e"_s;
    }

    void bestandsnaam() {
        QFETCH(QString, leerling);
        QFETCH(QString, schooljaar);
        QFETCH(QString, naam);
        Jaarplanafdruk afdruk;
        // The kind opens the file name, so it has to be set along with the two parts under test.
        afdruk.soort = u"Jaarplan"_s;
        afdruk.leerling = leerling;
        afdruk.schooljaar = schooljaar;
        QCOMPARE(afdruk.bestandsnaam(), naam);
    }
};

// The test class is defined in this source file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(JaarplanafdrukTest)
#include "JaarplanafdrukTest.moc"
