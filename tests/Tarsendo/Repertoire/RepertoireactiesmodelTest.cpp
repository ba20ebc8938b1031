// The menus on one or several repertoire items: ticks only where every item agrees, entries that act
// also when ticked, the parts of one shared work, and the five school years.
#include "../../Kern/Repertoireopstelling.h"

#include "Tarsendo/Repertoire/Repertoireactiesmodel.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Menu = Repertoireactiesmodel::Menu;

// "naam" or "naam ✓" per entry, "—" for a separator.
QStringList regels(const Menu& menu) {
    QStringList uit;
    for (const auto& regel : menu.regels)
        uit.append(regel.scheiding() ? u"\u2014"_s : regel.naam + (regel.aan ? u" \u2713"_s : QString()));
    return uit;
}

std::optional<Menu> menu(const Repertoireactiesmodel& m, const QString& titel) {
    for (const Menu& menu : m.menus())
        if (menu.titel == titel)
            return menu;
    return std::nullopt;
}

void kies(const Repertoireactiesmodel& m, const QString& titel, const QString& naam) {
    const std::optional<Menu> gevonden = menu(m, titel);
    QVERIFY(gevonden);
    for (const auto& regel : gevonden->regels)
        if (regel.naam == naam)
            return regel.kies();
    QFAIL("geen regel");
}

struct Actieopstelling : Repertoireopstelling {
    Administratie& school() {
        Administratie& a = maak();
        a.zetInschrijvingen({inschrijving(u"I"_s, u"P"_s, 2025), inschrijving(u"J"_s, u"Q"_s, 2023)});
        a.zetWerken({repertoirewerk(u"suite"_s, u"Suite"_s, {u"Prelude"_s, u"Sarabande"_s, u"Gigue"_s}),
                     repertoirewerk(u"etude"_s, u"Etude"_s)});
        return a;
    }
};

} // namespace

class RepertoireactiesmodelTest : public QObject {
    Q_OBJECT

private slots:
    void onbekendeIds() {
        Actieopstelling o;
        Administratie& a = o.school();
        a.zetSchooljaar(Schooljaar{2025});
        const Repertoireactiesmodel m(a, {u"x"_s, u"y"_s});
        QVERIFY(m.items().isEmpty());
        QCOMPARE(m.gedeeldWerk(), std::nullopt);
        QCOMPARE(m.menus().size(), 2);
        QCOMPARE(regels(*menu(m, u"Status"_s)), (QStringList{u"In studie"_s, u"Afgewerkt"_s}));
        QCOMPARE(regels(*menu(m, u"Schooljaar"_s)),
                 (QStringList{u"2025\u20132026"_s, u"2024\u20132025"_s, u"2023\u20132024"_s,
                              u"2022\u20132023"_s, u"2021\u20132022"_s}));
        kies(m, u"Status"_s, u"Afgewerkt"_s);
        QVERIFY(o.repertoireacties().isEmpty());
    }

    void eensEnOneens() {
        Actieopstelling o;
        Administratie& a = o.school();
        RepertoireItem een = repertoirestuk(u"r1"_s, u"I"_s, u"suite"_s, 1, {u"Gigue"_s, u"Prelude"_s});
        een.afgewerkteDelen = {u"Prelude"_s};
        RepertoireItem twee = repertoirestuk(u"r2"_s, u"I"_s, u"suite"_s, 2, {u"Prelude"_s});
        twee.afgewerkteDelen = {u"Prelude"_s};
        twee.status = RepertoireStatus::afgewerkt;
        RepertoireItem ander = repertoirestuk(u"r3"_s, u"J"_s, u"etude"_s, 3);
        a.zetRepertoire({een, twee, ander});

        // One shared work: the parts of the first item, ticked where every item finished them.
        const Repertoireactiesmodel beide(a, {u"r2"_s, u"r1"_s});
        QCOMPARE(ids(beide.items()), (QStringList{u"r1"_s, u"r2"_s}));
        QCOMPARE(regels(*menu(beide, u"Status"_s)),
                 (QStringList{u"In studie"_s, u"Afgewerkt"_s, u"\u2014"_s, u"Prelude afgewerkt \u2713"_s,
                              u"Gigue afgewerkt"_s}));
        QCOMPARE(
            regels(*menu(beide, u"Delen"_s)),
            (QStringList{u"Heel het werk"_s, u"\u2014"_s, u"Prelude \u2713"_s, u"Sarabande"_s, u"Gigue"_s}));
        QCOMPARE(regels(*menu(beide, u"Schooljaar"_s)).first(), u"2025\u20132026 \u2713"_s);

        // Items of different works: no parts anywhere, and years from the latest of items and enrolments.
        RepertoireItem later = ander;
        later.schooljaar = Schooljaar{2022};
        a.zetRepertoire({een, twee, later});
        const Repertoireactiesmodel verschillend(a, {u"r1"_s, u"r3"_s});
        QCOMPARE(verschillend.menus().size(), 2);
        QCOMPARE(regels(*menu(verschillend, u"Status"_s)), (QStringList{u"In studie"_s, u"Afgewerkt"_s}));
        QCOMPARE(verschillend.schooljaren().first(), Schooljaar{2025});
        QVERIFY(!regels(*menu(verschillend, u"Schooljaar"_s)).join(QString()).contains(u"\u2713"_s));
    }

    // A partly finished item ticks no status; every entry calls its operation even when ticked.
    void kiezen() {
        Actieopstelling o;
        Administratie& a = o.school();
        RepertoireItem deels = repertoirestuk(u"r1"_s, u"I"_s, u"suite"_s, 1, {u"Prelude"_s, u"Gigue"_s});
        deels.afgewerkteDelen = {u"Prelude"_s};
        a.zetRepertoire({deels, repertoirestuk(u"r2"_s, u"I"_s, u"etude"_s, 2)});

        const Repertoireactiesmodel m(a, {u"r1"_s});
        QCOMPARE(regels(*menu(m, u"Status"_s)).mid(0, 2), (QStringList{u"In studie"_s, u"Afgewerkt"_s}));
        kies(m, u"Status"_s, u"In studie"_s);
        QCOMPARE(a.repertoire().first().afgewerkteDelen, QStringList{});

        // Finishing both parts makes it finished, and "Afgewerkt" is ticked.
        kies(Repertoireactiesmodel(a, {u"r1"_s}), u"Status"_s, u"Prelude afgewerkt"_s);
        kies(Repertoireactiesmodel(a, {u"r1"_s}), u"Status"_s, u"Gigue afgewerkt"_s);
        QCOMPARE(a.repertoire().first().status, RepertoireStatus::afgewerkt);
        QCOMPARE(regels(*menu(Repertoireactiesmodel(a, {u"r1"_s}), u"Status"_s)).mid(0, 2),
                 (QStringList{u"In studie"_s, u"Afgewerkt \u2713"_s}));

        // Turning off the parts one by one leaves the whole work, ticked under "Delen".
        kies(Repertoireactiesmodel(a, {u"r1"_s}), u"Delen"_s, u"Prelude"_s);
        kies(Repertoireactiesmodel(a, {u"r1"_s}), u"Delen"_s, u"Gigue"_s);
        QVERIFY(a.repertoire().first().delen.isEmpty());
        QCOMPARE(regels(*menu(Repertoireactiesmodel(a, {u"r1"_s}), u"Delen"_s)).first(),
                 u"Heel het werk \u2713"_s);

        // Ticked entries still act: the store then saves nothing.
        o.g->log.clear();
        kies(Repertoireactiesmodel(a, {u"r1"_s}), u"Delen"_s, u"Heel het werk"_s);
        kies(Repertoireactiesmodel(a, {u"r1"_s}), u"Schooljaar"_s, u"2025\u20132026"_s);
        QVERIFY(o.repertoireacties().isEmpty());
        kies(Repertoireactiesmodel(a, {u"r1"_s, u"r2"_s}), u"Schooljaar"_s, u"2023\u20132024"_s);
        QCOMPARE(o.repertoireacties().size(), 2);
    }
};

QTEST_GUILESS_MAIN(RepertoireactiesmodelTest)
#include "RepertoireactiesmodelTest.moc"
