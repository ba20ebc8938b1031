// Year plans inside their holders: every change goes through the holder and saves it only when the
// plan changed; taking a template or another plan over, goal links, and the ranking of templates.
#include "Nepbestandsopslag.h"
#include "Opstelling.h"

#include "Wachten.h"

#include "Kern/Administratie/Schrijfronde.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Jaarplannen/Jaarplangegevens.h"
#include "Kern/Jaarplannen/Jaarplanregels.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Jaarplanpunt punt(const QString& tekst, std::optional<QString> werkId = std::nullopt,
                  QStringList doelen = {}) {
    Jaarplanpunt p;
    p.id = u"p-"_s + tekst;
    p.tekst = tekst;
    p.werkId = std::move(werkId);
    p.doelen = std::move(doelen);
    return p;
}

QStringList teksten(const Jaarplan& plan) {
    QStringList uit;
    for (const Jaarplanpunt& p : plan.punten)
        uit.append(p.tekst);
    return uit;
}

Les::Bijlage bijlage(const QString& id, const QString& naam) {
    Les::Bijlage b;
    b.id = id;
    b.naam = naam;
    b.soort = u"application/pdf"_s;
    return b;
}

struct Jaarplanopstelling : Opstelling {
    std::shared_ptr<Nepbestandsopslag> opslag = std::make_shared<Nepbestandsopslag>(g);

    Jaarplanopstelling() { bestanden = opslag; }

    Administratie& maakMetHouder() {
        Administratie& a = maak(record<Leerkracht>([&](Leerkracht& r) { r.id = u"L1"_s; }));
        a.zetAcademies({academie(u"A"_s)});
        a.zetLeerlingen({leerling(u"P"_s, u"A"_s)});
        a.zetInschrijvingen({inschrijving(u"I"_s, u"P"_s)});
        a.zetWerken({record<Werk>([&](Werk& r) {
                         r.id = u"W1"_s;
                         r.titel = u"Etude"_s;
                     }),
                     record<Werk>([&](Werk& r) {
                         r.id = u"W2"_s;
                         r.titel = u"Rondo"_s;
                     })});
        return a;
    }
};

} // namespace

class AdministratieJaarplannenTest : public QObject {
    Q_OBJECT

private slots:
    void wijzigJaarplanBewaartAlleenBijVerschil() {
        Jaarplanopstelling o;
        Administratie& a = o.maakMetHouder();
        Lesuur uur = lesuur(u"I"_s, u"A"_s); // the same id as the enrolment
        uur.vak = u"Koor"_s;
        a.zetLesuren({uur, lesuur(u"G"_s, u"A"_s)});
        QCOMPARE(a.wijzigJaarplan(u"I"_s, [](Jaarplan& p) { return p.notitie.size(); }), 0);
        QVERIFY(o.schrijfacties().isEmpty());
        a.wijzigJaarplan(u"I"_s, [](Jaarplan& p) {
            p.notitie = u"Doel"_s;
            return 1;
        });
        QCOMPARE(a.inschrijvingMetId(u"I"_s)->jaarplan.notitie, u"Doel"_s);
        QVERIFY(a.lesuurMetId(u"I"_s)->jaarplan.notitie.isEmpty()); // the enrolment goes first
        a.wijzigJaarplan(u"G"_s, [](Jaarplan& p) {
            p.sjablonen = {u"S"_s};
            return 0;
        });
        QCOMPARE(a.wijzigJaarplan(u"weg"_s, [](Jaarplan&) -> qint64 { return 7; }), 0);
        // A goal ticked and unticked in one change leaves the plan as it was.
        a.wijzigJaarplan(u"I"_s, [](Jaarplan& p) {
            Jaarplanregels::wisselDoelkoppeling(u"d1"_s, u"W1"_s, p.werkdoelen);
            Jaarplanregels::wisselDoelkoppeling(u"d1"_s, u"W1"_s, p.werkdoelen);
            return 0;
        });
        // An hour held only in the other year's timetable holds no plan here.
        Lesuur ander = lesuur(u"N"_s, u"A"_s, 2026);
        ander.jaarplan.notitie = u"Volgend jaar"_s;
        a.zetNevenrooster(Roosterjaar{Schooljaar{2026}, {ander}, {}});
        QVERIFY(Jaarplangegevens::jaarplanVan(a, u"N"_s).notitie.isEmpty());
        a.wijzigJaarplan(u"N"_s, [](Jaarplan& p) {
            p.notitie = u"Niet"_s;
            return 0;
        });
        QCOMPARE(o.schrijfacties(), (QStringList{u"bewaarInschrijving I"_s, u"bewaarLesuur G"_s}));
    }

    // The library shows nothing of a year plan: a change of a plan leaves its version alone, but the
    // enrolment is still announced, and every other enrolment write, also one a listener makes in
    // turn or one inside a round of writes, raises it as before.
    void jaarplanLaatDeBibliotheek() {
        Jaarplanopstelling o;
        Administratie& a = o.maakMetHouder();
        a.zetInschrijvingen({inschrijving(u"I"_s, u"P"_s), inschrijving(u"J"_s, u"P"_s)});
        QSignalSpy inschrijvingen(&a, &Administratie::inschrijvingenGewijzigd);
        const qint64 versie = a.bibliotheekversie();
        a.wijzigJaarplan(u"I"_s, [](Jaarplan& p) {
            p.notitie = u"Toonladders"_s;
            return 1;
        });
        QCOMPARE(a.bibliotheekversie(), versie);
        QCOMPARE(inschrijvingen.count(), 1);

        Inschrijving ander = *a.inschrijvingMetId(u"J"_s);
        ander.instrument = u"Cello"_s;
        a.bewaarInschrijving(ander);
        QCOMPARE(a.bibliotheekversie(), versie + 1);

        // A listener that stores another enrolment's subject when the plan changes.
        const QMetaObject::Connection antwoord =
            connect(&a, &Administratie::inschrijvingenGewijzigd, &a, [&a] {
                Inschrijving j = *a.inschrijvingMetId(u"J"_s);
                if (j.instrument == u"Cello"_s) {
                    j.instrument = u"Altviool"_s;
                    a.bewaarInschrijving(j);
                }
            });
        a.wijzigJaarplan(u"I"_s, [](Jaarplan& p) {
            p.notitie = u"Arpeggio's"_s;
            return 1;
        });
        QCOMPARE(a.inschrijvingMetId(u"J"_s)->instrument, u"Altviool"_s);
        QCOMPARE(a.bibliotheekversie(), versie + 2);
        disconnect(antwoord);

        {
            Schrijfronde ronde(a);
            a.wijzigJaarplan(u"I"_s, [](Jaarplan& p) {
                p.notitie = u"Etudes"_s;
                return 1;
            });
        }
        QCOMPARE(a.bibliotheekversie(), versie + 3);
    }

    void sjabloonOvernemen() {
        Jaarplanopstelling o;
        Administratie& a = o.maakMetHouder();
        Inschrijving houder = *a.inschrijvingMetId(u"I"_s);
        houder.jaarplan.punten = {punt(u"Toonladder C"_s)};
        houder.jaarplan.notitie = u" "_s; // blank counts as empty
        a.zetInschrijvingen({houder});
        Jaarplansjabloon s;
        s.id = u"S"_s;
        s.notitie = u"  Rustig opbouwen \n"_s;
        // Case, accents, a full stop, "_" for a space: the same item. A hyphen between two spaces
        // is a third space: another item. Dots and spaces only: no item. Two the same: one item.
        s.punten = {punt(u"toonladder_c."_s), punt(u"Toonlädder C"_s), punt(u"Toonladder - C"_s),
                    punt(u". ."_s),           punt(u"Vrij spel"_s),    punt(u"vrij-spel"_s)};
        s.werken = {u"W1"_s, u"onbekend"_s};
        s.werkdoelen = {{u"W1"_s, {u"d1"_s}}};
        s.bijlagen = {bijlage(u"b1"_s, u"Uitleg.pdf"_s), bijlage(u"b2"_s, u"Kapot.pdf"_s)};
        s.bijlagedoelen = {{u"b1"_s, {u"d2"_s}}};
        a.zetJaarplansjablonen({s});
        o.opslag->bestanden.insert(u"leerkrachten/L1/jaarplannen/sjabloon-S/b1.pdf"_s, "pdf");
        // b2's file is missing: it is not copied and not counted.

        const qint64 aantal = wacht(a.neemSjabloonOver(u"S"_s, u"I"_s));
        const Jaarplan plan = Jaarplangegevens::jaarplanVan(a, u"I"_s);
        QCOMPARE(teksten(plan), (QStringList{u"Toonladder C"_s, u"Toonladder - C"_s, u"Vrij spel"_s}));
        QCOMPARE(plan.notitie, u"Rustig opbouwen"_s);
        QCOMPARE(plan.sjablonen, QStringList{u"S"_s});
        QCOMPARE(plan.werkdoelen.value(u"W1"_s), QStringList{u"d1"_s});
        QCOMPARE(plan.bijlagen.size(), 1);
        QCOMPARE(plan.bijlagen[0].naam, u"Uitleg.pdf"_s);
        QVERIFY(plan.bijlagen[0].id != u"b1"_s);
        QCOMPARE(plan.bijlagedoelen.value(plan.bijlagen[0].id), QStringList{u"d2"_s});
        QCOMPARE(Bibliotheekgegevens::repertoirewerkenVan(a, u"I"_s), QStringList{u"W1"_s});
        // Two items, one work and one attachment that really arrived.
        QCOMPARE(aantal, 4);

        // Everything is there: nothing is saved and nothing counted.
        o.g->log.clear();
        QCOMPARE(wacht(a.neemSjabloonOver(u"S"_s, u"I"_s)), 0);
        QVERIFY(o.schrijfacties().isEmpty());
        QCOMPARE(wacht(a.neemSjabloonOver(u"weg"_s, u"I"_s)), 0);
        QCOMPARE(wacht(a.neemSjabloonOver(u"S"_s, u"weg"_s)), 0);
        QVERIFY(o.schrijfacties().isEmpty());
        // A work already on the repertoire is not counted, but its goal links still come along.
        s.werkdoelen = {{u"W1"_s, {u"d5"_s}}};
        a.zetJaarplansjablonen({s});
        QCOMPARE(wacht(a.neemSjabloonOver(u"S"_s, u"I"_s)), 0);
        QCOMPARE(Jaarplangegevens::jaarplanVan(a, u"I"_s).werkdoelen.value(u"W1"_s),
                 (QStringList{u"d1"_s, u"d5"_s}));
    }

    void sjabloonVultAlleenDeNotitie() {
        Jaarplanopstelling o;
        Administratie& a = o.maakMetHouder();
        Jaarplansjabloon s;
        s.id = u"S"_s;
        s.notitie = u"Noot"_s;
        Inschrijving houder = *a.inschrijvingMetId(u"I"_s);
        houder.jaarplan.sjablonen = {u"S"_s};
        a.zetInschrijvingen({houder});
        a.zetJaarplansjablonen({s});
        QCOMPARE(wacht(a.neemSjabloonOver(u"S"_s, u"I"_s)), 0);
        QCOMPARE(Jaarplangegevens::jaarplanVan(a, u"I"_s).notitie, u"Noot"_s);
        QCOMPARE(o.schrijfacties(), QStringList{u"bewaarInschrijving I"_s});
    }

    // A group hour: each work once for the whole group, also when one member has it already; a
    // sample template applies like an own one.
    void sjabloonOpGroepEnVoorbeeld() {
        Jaarplanopstelling o;
        Administratie& a = o.maakMetHouder();
        Lesuur groep = lesuur(u"G"_s, u"A"_s);
        groep.vak = u"Koor"_s;
        a.zetLesuren({groep});
        QList<Inschrijving> leden{*a.inschrijvingMetId(u"I"_s)};
        for (const QString& id : {u"e1"_s, u"e2"_s}) {
            Inschrijving lid = inschrijving(id, u"P"_s, 2025, u"Koor"_s);
            lid.lesuurIds = {u"G"_s};
            leden.append(lid);
        }
        a.zetInschrijvingen(leden);
        RepertoireItem al = repertoireItem(u"r"_s, u"e1"_s);
        al.werkId = u"W2"_s;
        a.zetRepertoire({al});
        Jaarplansjabloon s;
        s.id = u"S"_s;
        s.punten = {punt(u"Canon"_s)};
        s.werken = {u"W1"_s, u"W2"_s};
        a.zetJaarplansjablonen({s});
        QCOMPARE(wacht(a.neemSjabloonOver(u"S"_s, u"G"_s)), 3);
        QCOMPARE(Bibliotheekgegevens::repertoirewerkenVan(a, u"e2"_s), (QStringList{u"W1"_s, u"W2"_s}));
        QCOMPARE(Jaarplangegevens::jaarplanVan(a, u"G"_s).sjablonen, QStringList{u"S"_s});
        QVERIFY(a.inschrijvingMetId(u"I"_s)->jaarplan.sjablonen.isEmpty());

        QVERIFY(!Jaarplansjabloon::voorbeelden().isEmpty());
        const Jaarplansjabloon voorbeeld = Jaarplansjabloon::voorbeelden().first();
        const qint64 aantal = wacht(a.neemSjabloonOver(voorbeeld.id, u"I"_s));
        const Jaarplan plan = Jaarplangegevens::jaarplanVan(a, u"I"_s);
        QVERIFY(aantal > 0);
        QCOMPARE(aantal, plan.punten.size());
        QCOMPARE(plan.sjablonen, QStringList{voorbeeld.id});
        // Goals are completed from own templates only.
        QCOMPARE(a.koppelSjabloondoelen(voorbeeld.id, u"I"_s), 0);
    }

    // The plans of the year: enrolments of this year, then weekly group hours of this year.
    void jaarplanhoudersEnAanvulling() {
        Jaarplanopstelling o;
        Administratie& a = o.maakMetHouder();
        Inschrijving b = inschrijving(u"B"_s, u"P"_s);
        b.jaarplan.punten = {punt(u"Vibrato"_s)};
        Inschrijving c = inschrijving(u"C"_s, u"P"_s, 2025, u"Viool"_s);
        c.jaarplan.punten = {punt(u"Vibrato"_s)};
        a.zetInschrijvingen({b, *a.inschrijvingMetId(u"I"_s), inschrijving(u"V"_s, u"P"_s, 2024), c});
        Lesuur koor = lesuur(u"K"_s, u"A"_s);
        koor.vak = u"Piano"_s;
        koor.jaarplan.punten = {punt(u"vibrato"_s, std::nullopt, {u"d1"_s})};
        Lesuur eenmalig = koor;
        eenmalig.id = u"E"_s;
        eenmalig.eenmaligOp = QDateTime(QDate(2025, 11, 3), QTime(14, 0));
        Lesuur vorig = lesuur(u"O"_s, u"A"_s, 2024);
        vorig.vak = u"Piano"_s;
        Lesuur zonderVak = lesuur(u"Z"_s, u"A"_s);
        Lesuur ensemble = koor;
        ensemble.id = u"A-ens"_s;
        a.zetLesuren({koor, eenmalig, vorig, zonderVak, ensemble});
        QCOMPARE(ids(Jaarplangegevens::jaarplanhouders(a)),
                 (QStringList{u"B"_s, u"I"_s, u"C"_s, u"K"_s, u"A-ens"_s}));

        Jaarplansjabloon s;
        s.id = u"S"_s;
        s.vak = u"Piano"_s;
        s.punten = {punt(u"Vibrato"_s, std::nullopt, {u"d1"_s, u"d2"_s})};
        Jaarplansjabloon t = s;
        t.id = u"T"_s;
        t.vak.clear();
        t.punten[0].doelen = {u"d3"_s};
        a.zetJaarplansjablonen({s, t});
        const std::pair<qint64, qint64> geteld = a.telAanvulling();
        QVERIFY(o.schrijfacties().isEmpty());
        QCOMPARE(geteld, (std::pair<qint64, qint64>(4, 8)));
        QCOMPARE(a.koppelAlleSjabloondoelen(), geteld);
        QCOMPARE(a.telAanvulling(), (std::pair<qint64, qint64>(0, 0)));
    }

    void jaarplanOvernemen() {
        Jaarplanopstelling o;
        Administratie& a = o.maakMetHouder();
        Inschrijving houder = *a.inschrijvingMetId(u"I"_s);
        houder.jaarplan.punten = {punt(u"Etude"_s, u"W1"_s)};
        houder.jaarplan.notitie = u" "_s;
        houder.jaarplan.bijlagen = {bijlage(u"h1"_s, u"Blad.pdf"_s)};
        a.zetInschrijvingen({houder});
        RepertoireItem opRepertoire = repertoireItem(u"r"_s, u"I"_s);
        opRepertoire.werkId = u"W1"_s;
        a.zetRepertoire({opRepertoire});

        Inschrijving bron = inschrijving(u"V"_s, u"P"_s, 2024);
        bron.jaarplan.punten = {punt(u"etude"_s, u"W1"_s), punt(u"Etude"_s, u"W2"_s), punt(u""_s),
                                punt(u""_s)};
        bron.jaarplan.notitie = u" oud "_s;
        bron.jaarplan.sjablonen = {u"S1"_s};
        bron.jaarplan.werkdoelen = {{u"W1"_s, {u"d1"_s}}, {u"W2"_s, {u"d2"_s}}};
        bron.jaarplan.bijlagen = {bijlage(u"v1"_s, u"blad.PDF"_s), bijlage(u"v2"_s, u"Nieuw.pdf"_s)};
        bron.jaarplan.bijlagedoelen = {{u"v2"_s, {u"d3"_s}}};
        o.opslag->bestanden.insert(u"leerkrachten/L1/jaarplannen/V/v2.pdf"_s, "pdf");

        const qint64 aantal = wacht(a.neemJaarplanOver(bron, u"I"_s));
        const Jaarplan plan = Jaarplangegevens::jaarplanVan(a, u"I"_s);
        // Another work makes another item; an empty text is taken once.
        QCOMPARE(teksten(plan), (QStringList{u"Etude"_s, u"Etude"_s, u""_s}));
        QCOMPARE(plan.punten[1].werkId, std::optional<QString>(u"W2"_s));
        QCOMPARE(plan.notitie, u" oud "_s);
        QCOMPARE(plan.sjablonen, QStringList{u"S1"_s});
        // Only the goal links of works on the holder's repertoire.
        QCOMPARE(plan.werkdoelen.keys(), QStringList{u"W1"_s});
        QCOMPARE(plan.bijlagen.size(), 2);
        QCOMPARE(plan.bijlagen[1].naam, u"Nieuw.pdf"_s);
        QCOMPARE(plan.bijlagedoelen.value(plan.bijlagen[1].id), QStringList{u"d3"_s});
        QCOMPARE(aantal, 3);
    }

    void bijlagenDieNietAankomenTellenNiet() {
        // The copy cannot be written: no attachment is added and none is counted.
        struct Weigerend : Nepbestandsopslag {
            using Nepbestandsopslag::Nepbestandsopslag;
            QCoro::Task<> laadOp(QByteArray, QString p, QString, Voortgang) override {
                g->log.append(u"laadOp "_s + p);
                throw Nepfout("vol");
            }
        };
        Jaarplanopstelling o;
        auto weigerend = std::make_shared<Weigerend>(o.g);
        weigerend->bestanden.insert(u"leerkrachten/L1/jaarplannen/V/v1.pdf"_s, "pdf");
        o.bestanden = weigerend;
        Administratie& a = o.maakMetHouder();
        Inschrijving bron = inschrijving(u"V"_s, u"P"_s, 2024);
        bron.jaarplan.bijlagen = {bijlage(u"v1"_s, u"Een.pdf"_s)};
        QCOMPARE(wacht(a.neemJaarplanOver(bron, u"I"_s)), 0);
        QVERIFY(Jaarplangegevens::jaarplanVan(a, u"I"_s).bijlagen.isEmpty());
        QCOMPARE(o.g->log.filter(u"laadOp leerkrachten/L1/jaarplannen/I/"_s).size(), 1);
        QVERIFY(o.schrijfacties().isEmpty());
    }

    // Each save of a holder reaches the repository at the call, so two saves arrive in call order.
    void bewaringenInVolgorde() {
        struct Notities : Nepbewaarplaats {
            using Nepbewaarplaats::Nepbewaarplaats;
            QStringList geschreven;
            QCoro::Task<> bewaarInschrijving(Inschrijving inschrijving) override {
                geschreven.append(inschrijving.jaarplan.notitie);
                co_return;
            }
        };
        Jaarplanopstelling o;
        auto bewaarplaats = std::make_shared<Notities>(o.g);
        const std::unique_ptr<Administratie> a = o.maakOp(bewaarplaats);
        a->zetInschrijvingen({inschrijving(u"I"_s, u"P"_s)});
        for (const QString& notitie : {u"een"_s, u"twee"_s, u"drie"_s})
            a->wijzigJaarplan(u"I"_s, [&](Jaarplan& p) {
                p.notitie = notitie;
                return 0;
            });
        QCOMPARE(bewaarplaats->geschreven, (QStringList{u"een"_s, u"twee"_s, u"drie"_s}));
    }

    // The works of a plan: a group's repertoire, or an enrolment's of its own school year.
    void werkenVanDeHouder() {
        Jaarplanopstelling o;
        Administratie& a = o.maakMetHouder();
        Lesuur groep = lesuur(u"G"_s, u"A"_s);
        groep.vak = u"Koor"_s;
        a.zetLesuren({groep});
        const auto item = [](const QString& id, const QString& houder, const QString& werk, qint64 jaar,
                             std::optional<QString> uur = std::nullopt) {
            RepertoireItem r = repertoireItem(id, houder, jaar);
            r.werkId = werk;
            r.groepsuurId = std::move(uur);
            return r;
        };
        a.zetRepertoire({item(u"r1"_s, u"I"_s, u"W2"_s, 2025), item(u"r2"_s, u"I"_s, u"W1"_s, 2024),
                         item(u"r3"_s, u"I"_s, u"W2"_s, 2025), item(u"r4"_s, u"x"_s, u"W1"_s, 2025, u"G"_s),
                         item(u"r5"_s, u"weg"_s, u"W1"_s, 2023), item(u"r6"_s, u"weg"_s, u"W2"_s, 2025)});
        QCOMPARE(Bibliotheekgegevens::repertoirewerkenVan(a, u"I"_s), QStringList{u"W2"_s});
        QCOMPARE(Bibliotheekgegevens::repertoirewerkenVan(a, u"G"_s), QStringList{u"W1"_s});
        // No enrolment with the id: every year counts.
        QCOMPARE(Bibliotheekgegevens::repertoirewerkenVan(a, u"weg"_s).size(), 2);
    }

    // Last year's enrolment of the pupil: by subject, else the only one when this year leaves no
    // choice; an empty plan is none; a failed read is told apart from none.
    void vorigJaarsInschrijving_data() {
        QTest::addColumn<QStringList>("vorigJaar"); // subjects; "*" after one: its plan is empty
        QTest::addColumn<QStringList>("ditJaar");   // the first is the one asked about
        QTest::addColumn<bool>("leesfout");
        QTest::addColumn<QString>("gevonden"); // "V" and the place last year, "-" for none
        QTest::newRow("zelfde vak") << QStringList{u"Notenleer"_s, u"Piano"_s} << QStringList{u"Piano"_s}
                                    << false << u"V1"_s;
        QTest::newRow("vak in zoekvorm")
            << QStringList{u"Piano-jazz"_s} << QStringList{u"piano jazz"_s, u"Zang"_s} << false << u"V0"_s;
        QTest::newRow("de enige") << QStringList{u"Gitaar"_s} << QStringList{u"Elektrische gitaar"_s} << false
                                  << u"V0"_s;
        QTest::newRow("twee dit jaar")
            << QStringList{u"Gitaar"_s} << QStringList{u"Zang"_s, u"Koor"_s} << false << u"-"_s;
        QTest::newRow("twee vorig jaar")
            << QStringList{u"Gitaar"_s, u"Koor"_s} << QStringList{u"Zang"_s} << false << u"-"_s;
        QTest::newRow("leeg plan") << QStringList{u"Piano*"_s} << QStringList{u"Piano"_s} << false << u"-"_s;
        QTest::newRow("niets vorig jaar") << QStringList() << QStringList{u"Piano"_s} << false << u"-"_s;
        QTest::newRow("niet gelezen") << QStringList{u"Piano"_s} << QStringList{u"Piano"_s} << true << u"-"_s;
    }
    void vorigJaarsInschrijving() {
        QFETCH(QStringList, vorigJaar);
        QFETCH(QStringList, ditJaar);
        QFETCH(bool, leesfout);
        Jaarplanopstelling o;
        Administratie& a = o.maakMetHouder();
        QList<Inschrijving> vorige;
        for (QString vak : vorigJaar) {
            const bool leeg = vak.endsWith(u'*');
            vak.remove(u'*');
            Inschrijving i = inschrijving(u"V"_s + QString::number(vorige.size()), u"P"_s, 2024, vak);
            // A plan with only a blank note and an empty goal list counts as empty.
            i.jaarplan.notitie = leeg ? u" \n"_s : u"Vorig jaar"_s;
            i.jaarplan.werkdoelen = {{u"W1"_s, {}}};
            vorige.append(i);
        }
        // Another pupil, and a document of another year the read hands back, never count.
        Inschrijving ander = inschrijving(u"X"_s, u"Q"_s, 2024, ditJaar.first());
        ander.jaarplan.notitie = u"Ander"_s;
        Inschrijving verkeerdJaar = inschrijving(u"Y"_s, u"P"_s, 2023, ditJaar.first());
        verkeerdJaar.jaarplan.notitie = u"Oud"_s;
        o.g->anderJaar.insert(Schooljaar{2024}, QList<Inschrijving>{ander, verkeerdJaar} + vorige);
        if (leesfout)
            o.g->lezenFaaltVoor.insert(Schooljaar{2024});
        QList<Inschrijving> nu;
        for (const QString& vak : ditJaar)
            nu.append(inschrijving(u"N"_s + QString::number(nu.size()), u"P"_s, 2025, vak));
        a.zetInschrijvingen(nu);

        const Administratie::VorigJaar antwoord = wacht(a.vorigJaarsInschrijving(nu.first()));
        QCOMPARE(antwoord.leesfout, leesfout);
        QTEST(antwoord.inschrijving ? antwoord.inschrijving->id : u"-"_s, "gevonden");
        // Read afresh at every call.
        wacht(a.vorigJaarsInschrijving(nu.first()));
        QCOMPARE(o.g->log.count(u"haalInschrijvingen 2024"_s), 2);
    }

    // Files are copied one at a time under new ids; a file that cannot be read, an empty one and an
    // id that is no plain path segment are skipped.
    void bijlagenKopieren() {
        Jaarplanopstelling o;
        Administratie& a = o.maakMetHouder();
        o.opslag->bestanden.insert(u"leerkrachten/L1/jaarplannen/V/leeg.pdf"_s, QByteArray());
        o.opslag->bestanden.insert(u"leerkrachten/L1/jaarplannen/V/goed.pdf"_s, "pdf");
        const QList<Les::Bijlage> bijlagen = {
            bijlage(u"weg"_s, u"Weg.pdf"_s), bijlage(u"leeg"_s, u"Leeg.pdf"_s),
            bijlage(u"../V/goed"_s, u"Slinks.pdf"_s), bijlage(u"goed"_s, u"Goed.pdf"_s)};
        const QList<Administratie::Bijlagekopie> kopieen =
            wacht(a.kopieerJaarplanbijlagen(bijlagen, u"V"_s, u"I"_s));
        QCOMPARE(kopieen.size(), 1);
        const auto& [oud, nieuw] = kopieen.first();
        QCOMPARE(oud, u"goed"_s);
        QVERIFY(nieuw.id != u"goed"_s);
        Les::Bijlage zonderId = nieuw;
        zonderId.id = u"goed"_s;
        QCOMPARE(zonderId, bijlagen.last());
        QCOMPARE(o.opslag->bestanden.value(u"leerkrachten/L1/jaarplannen/I/"_s + nieuw.id + u".pdf"_s),
                 QByteArray("pdf"));
        QVERIFY(o.g->log.filter(u"../"_s).isEmpty());
        // A folder that is no plain path segment: nothing is fetched at all.
        o.g->log.clear();
        QVERIFY(wacht(a.kopieerJaarplanbijlagen(bijlagen, u"../V"_s, u"I"_s)).isEmpty());
        QVERIFY(wacht(a.kopieerJaarplanbijlagen(bijlagen, u"V"_s, u"I/x"_s)).isEmpty());
        QVERIFY(o.g->log.isEmpty());
    }

    void sjablonenRangschikken() {
        Jaarplanopstelling o;
        Administratie& a = o.maakMetHouder();
        Inschrijving houder = *a.inschrijvingMetId(u"I"_s);
        houder.leerjaar = Leerjaar{2, 1};
        houder.richting = u"vertolkend"_s;
        a.zetInschrijvingen({houder});
        Jaarplansjabloon sa = record<Jaarplansjabloon>([&](Jaarplansjabloon& r) {
            r.id = u"A"_s;
            r.naam = u"A"_s;
            r.vak = u"Piano"_s;
        });
        Jaarplansjabloon sb = record<Jaarplansjabloon>([&](Jaarplansjabloon& r) {
            r.id = u"B"_s;
            r.naam = u"B"_s;
            r.vak = u"Piano"_s;
            r.leerjaar = Leerjaar{2, 1};
            r.richting = u"vertolkend"_s;
        });
        Jaarplansjabloon sc = record<Jaarplansjabloon>([&](Jaarplansjabloon& r) {
            r.id = u"C"_s;
            r.naam = u"C"_s;
            r.vak = u"Piano"_s;
        });
        Jaarplansjabloon viool = record<Jaarplansjabloon>([&](Jaarplansjabloon& r) {
            r.id = u"X"_s;
            r.naam = u"X"_s;
            r.vak = u"Viool"_s;
        });
        Jaarplansjabloon jong = record<Jaarplansjabloon>([&](Jaarplansjabloon& r) {
            r.id = u"J"_s;
            r.naam = u"J"_s;
            r.volwassenen = false;
        });
        a.zetJaarplansjablonen({sa, viool, sb, jong, sc});
        const auto [passend, rest] = Jaarplangegevens::sjablonenVoor(a, houder);
        // B sets three criteria; A, C and J one each (false counts as set), in store order.
        QCOMPARE(ids(passend), (QStringList{u"B"_s, u"A"_s, u"J"_s, u"C"_s}));
        QCOMPARE(ids(rest), QStringList{u"X"_s});
        a.zetJaarplansjablonen({});
        QVERIFY(Jaarplangegevens::sjablonenVoor(a, houder).first.isEmpty());
    }

    void doelenKoppelen() {
        Jaarplanopstelling o;
        Administratie& a = o.maakMetHouder();
        Inschrijving houder = *a.inschrijvingMetId(u"I"_s);
        houder.jaarplan.punten = {punt(u"Vibrato"_s, std::nullopt, {u"d1"_s})};
        a.zetInschrijvingen({houder, inschrijving(u"J"_s, u"P"_s, 2025, u"Viool"_s)});
        Jaarplansjabloon s = record<Jaarplansjabloon>([&](Jaarplansjabloon& r) {
            r.id = u"S"_s;
            r.naam = u"S"_s;
            r.vak = u"Piano"_s;
        });
        s.punten = {punt(u"vibrato"_s, std::nullopt, {u"d1"_s, u"d2"_s}),
                    punt(u"Vibrato."_s, std::nullopt, {u"d3"_s})};
        a.zetJaarplansjablonen({s});
        QCOMPARE(a.koppelSjabloondoelen(u"S"_s, u"I"_s), 2);
        QCOMPARE(Jaarplangegevens::jaarplanVan(a, u"I"_s).punten[0].doelen,
                 (QStringList{u"d1"_s, u"d2"_s, u"d3"_s}));
        QCOMPARE(a.koppelSjabloondoelen(u"S"_s, u"I"_s), 0);
        QCOMPARE(a.koppelSjabloondoelen(u"weg"_s, u"I"_s), 0);
        QCOMPARE(a.koppelAlleSjabloondoelen(), (std::pair<qint64, qint64>(0, 0)));

        houder.jaarplan.punten = {punt(u"Vibrato"_s)};
        a.zetInschrijvingen({houder, inschrijving(u"J"_s, u"P"_s, 2025, u"Viool"_s)});
        QCOMPARE(a.koppelAlleSjabloondoelen(), (std::pair<qint64, qint64>(1, 3)));
    }

    void werkenNaarRepertoireEnSjabloonWeg() {
        Jaarplanopstelling o;
        Administratie& a = o.maakMetHouder();
        Inschrijving houder = *a.inschrijvingMetId(u"I"_s);
        houder.jaarplan.punten = {punt(u"Etude"_s, u"W1"_s, {u"d2"_s, u"d1"_s}), punt(u"Vrij"_s),
                                  punt(u"Onbekend"_s, u"weg"_s, {u"d3"_s}),
                                  punt(u"Etude II"_s, u"W1"_s, {u"d4"_s})};
        houder.jaarplan.werkdoelen = {{u"W1"_s, {u"d1"_s}}};
        a.zetInschrijvingen({houder});
        a.zetJaarplanwerkenOpRepertoire(u"I"_s);
        // The items of the work leave the plan, their goals stay with the work; a work the library
        // does not hold keeps its item and goals.
        const Jaarplan plan = Jaarplangegevens::jaarplanVan(a, u"I"_s);
        QCOMPARE(teksten(plan), (QStringList{u"Vrij"_s, u"Onbekend"_s}));
        QCOMPARE(plan.punten[1].doelen, QStringList{u"d3"_s});
        QCOMPARE(plan.werkdoelen, (QMap<QString, QStringList>{{u"W1"_s, {u"d1"_s, u"d2"_s, u"d4"_s}}}));
        QCOMPARE(Bibliotheekgegevens::repertoirewerkenVan(a, u"I"_s), QStringList{u"W1"_s});
        QCOMPARE(o.schrijfacties().filter(u"bewaarInschrijving"_s).size(), 1);
        // Once more: nothing left to take over, nothing written.
        o.g->log.clear();
        a.zetJaarplanwerkenOpRepertoire(u"I"_s);
        QVERIFY(o.schrijfacties().isEmpty());

        Jaarplansjabloon s = record<Jaarplansjabloon>([&](Jaarplansjabloon& r) {
            r.id = u"S"_s;
            r.naam = u"S"_s;
        });
        s.bijlagen = {bijlage(u"b"_s, u"x.pdf"_s)};
        a.zetJaarplansjablonen({s, record<Jaarplansjabloon>([&](Jaarplansjabloon& r) { r.id = u"T"_s; }), s});
        o.g->log.clear();
        a.verwijderJaarplansjabloon(u"S"_s);
        QCOMPARE(ids(a.jaarplansjablonen()), QStringList{u"T"_s});
        QTRY_COMPARE(o.g->log, (QStringList{u"verwijderJaarplansjabloon S"_s,
                                            u"wis leerkrachten/L1/jaarplannen/sjabloon-S/b.pdf"_s}));
        o.g->log.clear();
        a.verwijderJaarplansjabloon(u"weg"_s);
        QCOMPARE(o.g->log, QStringList{u"verwijderJaarplansjabloon weg"_s});
    }

    // Saving a plan as a template: the items without a work, the works of the enrolment's own year
    // with their goal links, the criteria of the enrolment; over a template of the same name.
    void jaarplanAlsSjabloonBewaren() {
        Jaarplanopstelling o;
        Administratie& a = o.maakMetHouder();
        Academie school = academie(u"A"_s);
        school.graden = QList<Academie::GraadDefinitie>(1);
        school.graden[0].graad = 2;
        school.graden[0].richtingen = {{u"vt"_s, u"Vertolkend"_s}};
        a.zetAcademies({school});
        Inschrijving houder = *a.inschrijvingMetId(u"I"_s);
        houder.doelgroep = u"Volwassenen"_s;
        houder.leerjaar = Leerjaar{2, 3};
        houder.richting = u"vt"_s;
        houder.jaarplan.notitie = u"Rustig"_s;
        houder.jaarplan.punten = {punt(u"Toonladders"_s, std::nullopt, {u"d0"_s}), punt(u"Etude"_s, u"W1"_s)};
        houder.jaarplan.werkdoelen = {{u"W1"_s, {u"d2"_s}}, {u"W2"_s, {u"d3"_s}}};
        houder.jaarplan.bijlagen = {bijlage(u"b1"_s, u"Uitleg.pdf"_s), bijlage(u"b2"_s, u"Kapot.pdf"_s)};
        houder.jaarplan.bijlagedoelen = {{u"b1"_s, {u"d1"_s}}};
        a.zetInschrijvingen({houder});
        RepertoireItem nu = repertoireItem(u"r1"_s, u"I"_s);
        nu.werkId = u"W1"_s;
        RepertoireItem vorigJaar = repertoireItem(u"r2"_s, u"I"_s, 2024);
        vorigJaar.werkId = u"W2"_s;
        RepertoireItem nogEens = nu;
        nogEens.id = u"r3"_s;
        a.zetRepertoire({nu, vorigJaar, nogEens});
        Jaarplansjabloon oud;
        oud.id = u"S-oud"_s;
        oud.naam = u"piano  2.3"_s;
        oud.bijlagen = {bijlage(u"x"_s, u"Oud.pdf"_s)};
        Jaarplansjabloon ander;
        ander.id = u"S-ander"_s;
        ander.naam = u"Piano 2.3"_s; // one space: another search form
        a.zetJaarplansjablonen({ander, oud});
        o.opslag->bestanden.insert(u"leerkrachten/L1/jaarplannen/I/b1.pdf"_s, "pdf");
        o.opslag->bestanden.insert(u"leerkrachten/L1/jaarplannen/I/b2.pdf"_s, ""); // empty: not copied

        QVERIFY(!a.bewaarJaarplanAlsSjabloon(u"I"_s, u" \n "_s));
        QVERIFY(!a.bewaarJaarplanAlsSjabloon(u"weg"_s, u"Naam"_s));
        QVERIFY(o.schrijfacties().isEmpty());

        const std::optional<Jaarplansjabloon> bewaard =
            a.bewaarJaarplanAlsSjabloon(u"I"_s, u" Piano  2.3.\n"_s);
        QVERIFY(bewaard);
        QCOMPARE(bewaard->id, u"S-oud"_s);
        QCOMPARE(bewaard->naam, u"Piano  2.3."_s);
        QCOMPARE(bewaard->vak, u"Piano"_s);
        QCOMPARE(bewaard->leerjaar, std::optional<Leerjaar>(Leerjaar{2, 3}));
        QCOMPARE(bewaard->volwassenen, std::optional<bool>(true));
        QCOMPARE(bewaard->richting, std::optional<QString>(u"vertolkend"_s));
        QCOMPARE(bewaard->notitie, u"Rustig"_s);
        QCOMPARE(teksten(Jaarplan{u""_s, bewaard->punten, {}, {}, {}, {}}), QStringList{u"Toonladders"_s});
        QVERIFY(bewaard->punten[0].id != u"p-Toonladders"_s);
        QCOMPARE(bewaard->punten[0].doelen, QStringList{u"d0"_s});
        QCOMPARE(bewaard->werken, QStringList{u"W1"_s});
        QCOMPARE(bewaard->werkdoelen, (QMap<QString, QStringList>{{u"W1"_s, {u"d2"_s}}}));
        QVERIFY(bewaard->bijlagen.isEmpty());

        // The copy of the attachment files has ended: the template gained the one that arrived.
        const auto opgeslagen = [&a] {
            for (const Jaarplansjabloon& s : a.jaarplansjablonen())
                if (s.id == u"S-oud"_s)
                    return s;
            return Jaarplansjabloon();
        };
        QTRY_COMPARE(opgeslagen().bijlagen.size(), 1);
        QCOMPARE(a.jaarplansjablonen().size(), 2);
        const Jaarplansjabloon na = opgeslagen();
        QCOMPARE(na.bijlagen[0].naam, u"Uitleg.pdf"_s);
        QCOMPARE(na.bijlagedoelen.value(na.bijlagen[0].id), QStringList{u"d1"_s});
        // The replaced template's file goes once the template without it was accepted.
        QCOMPARE(o.schrijfacties(), (QStringList{u"bewaarJaarplansjabloon S-oud"_s,
                                                 u"wis leerkrachten/L1/jaarplannen/sjabloon-S-oud/x.pdf"_s,
                                                 u"bewaarJaarplansjabloon S-oud"_s}));
        // The plan itself is left as it was.
        QVERIFY(a.inschrijvingMetId(u"I"_s)->jaarplan.sjablonen.isEmpty());
        // A saved template takes its place in name order; names are looked up in their search form.
        Jaarplansjabloon altviool;
        altviool.id = u"S-alt"_s;
        altviool.naam = u"Altviool"_s;
        a.bewaarJaarplansjabloon(altviool);
        QCOMPARE(a.jaarplansjablonen().first().id, u"S-alt"_s);
        QCOMPARE(Jaarplangegevens::jaarplansjabloonMetNaam(a, u" ALTVIOOL. "_s)->id, u"S-alt"_s);
        QVERIFY(!Jaarplangegevens::jaarplansjabloonMetNaam(a, u"Alt viool"_s));
    }

    // A group's plan is held by its lesson hour; the enrolment made for it takes what the members share.
    void groepshouder_data() {
        QTest::addColumn<QStringList>("leerjaren"); // per member, "-" for none
        QTest::addColumn<QString>("leerjaar");
        QTest::newRow("allemaal hetzelfde") << QStringList{u"1.2"_s, u"1.2"_s} << u"1.2"_s;
        QTest::newRow("meeste in graad 2, laagste jaar daarvan")
            << QStringList{u"3.1"_s, u"2.3"_s, u"2.2"_s, u"-"_s} << u"2.2"_s;
        QTest::newRow("gelijkspel: de lagere graad") << QStringList{u"3.1"_s, u"2.3"_s} << u"2.3"_s;
        QTest::newRow("niemand heeft een leerjaar") << QStringList{u"-"_s} << u"-"_s;
        QTest::newRow("geen leden") << QStringList() << u"-"_s;
    }
    void groepshouder() {
        QFETCH(QStringList, leerjaren);
        QFETCH(QString, leerjaar);
        Jaarplanopstelling o;
        Administratie& a = o.maakMetHouder();
        Lesuur groep = lesuur(u"G"_s, u"A"_s);
        groep.vak = u"Koor"_s;
        groep.jaarplan.notitie = u"Samen"_s;
        a.zetLesuren({groep});
        QList<Inschrijving> leden;
        for (const QString& tekst : leerjaren) {
            Inschrijving lid = inschrijving(u"e"_s + QString::number(leden.size()), u"P"_s, 2025, u"Koor"_s);
            lid.leerjaar = Leerjaar::uitTekst(tekst);
            lid.doelgroep = u"J"_s;
            lid.richting = leden.isEmpty() ? u"vt"_s : u"cr"_s;
            lid.lesuurIds = {u"G"_s};
            leden.append(lid);
        }
        a.zetInschrijvingen(leden);
        const std::optional<Inschrijving> houder = Jaarplangegevens::inschrijvingVoorJaarplan(a, u"G"_s);
        QVERIFY(houder);
        QCOMPARE(houder->id, u"G"_s);
        QVERIFY(houder->leerlingId.isEmpty());
        QCOMPARE(houder->instrument, u"Koor"_s);
        QCOMPARE(houder->jaarplan.notitie, u"Samen"_s);
        QCOMPARE(houder->leerjaar ? houder->leerjaar->tekst() : u"-"_s, leerjaar);
        QCOMPARE(houder->doelgroep, leden.isEmpty() ? std::nullopt : std::optional<QString>(u"J"_s));
        QCOMPARE(houder->richting, leden.size() == 1 ? std::optional<QString>(u"vt"_s) : std::nullopt);
        // A member without a target group counts as one more value: nothing is shared.
        if (!leden.isEmpty()) {
            leden.append(leden.first());
            leden.last().id = u"zonder"_s;
            leden.last().doelgroep.reset();
            a.zetInschrijvingen(leden);
            QCOMPARE(Jaarplangegevens::inschrijvingVoorJaarplan(a, u"G"_s)->doelgroep, std::nullopt);
        }
        QVERIFY(!Jaarplangegevens::inschrijvingVoorJaarplan(a, u"weg"_s));
    }
};

QTEST_GUILESS_MAIN(AdministratieJaarplannenTest)
#include "AdministratieJaarplannenTest.moc"
