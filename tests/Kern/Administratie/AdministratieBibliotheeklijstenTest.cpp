// The library's managed lists in the store: saving a list with its renames through the works,
// adding names, the names works use that a list lacks, and the works that carry a name.
#include "Gebeurtenissen.h"
#include "Opstelling.h"
#include "Wachten.h"

#include "Kern/Administratie/Lijstnamenfout.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Lijst = Bibliotheekinstellingen::Lijst;

// The id doubles as the title, so a test names a work once. A category of std::nullopt stands for
// a work without one, which the counts further down treat as a case of its own. The parameters
// come in by value and are moved into the work.
Werk werk(const QString& id, std::optional<QString> categorie, QStringList tags = {},
          QStringList instrumenten = {}) {
    Werk w;
    w.id = id;
    w.titel = id;
    w.categorie = std::move(categorie);
    w.tags = std::move(tags);
    w.instrumenten = std::move(instrumenten);
    return w;
}

// Adds known lists to the shared Opstelling, for the tests that start with the settings already
// read. The test for unread settings builds on the plain Opstelling instead.
struct Lijstopstelling : Opstelling {
    // The lists go in through a snapshot, the way read data does, and not through a save. The log
    // is emptied last, so that schrijfacties() later shows what the test itself caused and nothing
    // from the set-up.
    Administratie& maakMetLijsten(bool gelezen = true) {
        Administratie& a = maak(record<Leerkracht>([&](Leerkracht& r) { r.id = u"L1"_s; }));
        Administratie::Momentopname opname;
        opname.bibliotheeklijstenGelezen = gelezen;
        opname.bibliotheeklijsten.categorieen = {u"Methode"_s, u"Stuk"_s};
        opname.bibliotheeklijsten.tags = {u"Etude"_s, u"A"_s, u"B"_s};
        opname.bibliotheeklijsten.instrumenten = {u"Hobo"_s, u"Piano"_s};
        // The expected log lines for a settings write end in this same C|1, so this value has to
        // stay in step with them.
        opname.bibliotheeklijsten.verborgenGeleend = {u"C|1"_s};
        a.neemMomentopnameOver(opname);
        g->log.clear();
        return a;
    }
};

// Keeps the settings written, so that a later read gets them.
class Lijstbewaarplaats : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;

    // The copy for later reads is made before the base call, because the argument is moved from
    // there. It is also made before the base has had a chance to report a failure.
    QCoro::Task<> bewaarBibliotheekinstellingen(Bibliotheekinstellingen instellingen) override {
        g->instellingen = instellingen;
        return Nepbewaarplaats::bewaarBibliotheekinstellingen(std::move(instellingen));
    }
};

} // namespace

// The tests look at three things side by side: the lists held in memory, the log of writes, and
// bibliotheekversie(), which tells whether a change was counted. Names are compared by a search
// form that ignores case and accents, so the data mixes spellings on purpose.
class AdministratieBibliotheeklijstenTest : public QObject {
    Q_OBJECT

private slots:
    void lijstBewaren_data() {
        // The list travels as a plain int through the data table; lijstBewaren casts it back to
        // Lijst.
        QTest::addColumn<int>("lijst");
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QStringList>("hernoem"); // old, new, old, new, …
        QTest::addColumn<QStringList>("lijstNa");
        QTest::addColumn<QStringList>("werkNa"); // the entries of work W after the save
        QTest::addColumn<bool>("werkBewaard");

        const int tags = int(Lijst::tags);
        const int categorieen = int(Lijst::categorieen);
        const int instrumenten = int(Lijst::instrumenten);
        // " Etude" is kept as "Etude"; "etude" has the same search form and goes, as does the
        // empty name. The work's "ÉTUDE" still matches the list, so it keeps its own spelling and
        // the work is not written.
        QTest::newRow("getrimd, leeg weg, dubbel op zoekvorm weg")
            << tags << QStringList{u" Etude"_s, u"etude"_s, u""_s, u"A"_s, u"B"_s} << QStringList{}
            << QStringList{u"Etude"_s, u"A"_s, u"B"_s} << QStringList{u"ÉTUDE"_s, u"A"_s, u"B"_s} << false;
        // The key "a" finds the work's "A" despite the case. It becomes "B" next to the "B"
        // already there, and the two are not merged: ÉTUDE, A, B turns into ÉTUDE, B, B.
        QTest::newRow("hernoemd: beide blijven")
            << tags << QStringList{u"Etude"_s, u"B"_s} << QStringList{u"a"_s, u"B"_s}
            << QStringList{u"Etude"_s, u"B"_s} << QStringList{u"ÉTUDE"_s, u"B"_s, u"B"_s} << true;
        // "Hobo" is missing from the new list and has no rename, so the work loses its "hobo",
        // leaving it without instruments. "Piano" is not added to the work in its place.
        QTest::newRow("weggehaald van het werk") << instrumenten << QStringList{u"Piano"_s} << QStringList{}
                                                 << QStringList{u"Piano"_s} << QStringList{} << true;
        // The new name "Methodes" is not in the saved list, yet the work gets it and keeps it. A
        // renamed entry is thus not stripped for being absent from the list.
        QTest::newRow("categorie hernoemd, ook buiten de lijst")
            << categorieen << QStringList{u"Stuk"_s} << QStringList{u"Methode"_s, u"Methodes"_s}
            << QStringList{u"Stuk"_s} << QStringList{u"Methodes"_s} << true;
        QTest::newRow("categorie weggehaald") << categorieen << QStringList{u"Stuk"_s} << QStringList{}
                                              << QStringList{u"Stuk"_s} << QStringList{} << true;
    }
    // Saves one list on a fresh set-up and checks the list, its neighbours, the work, the order of
    // the writes and the version.
    void lijstBewaren() {
        QFETCH(int, lijst);
        QFETCH(QStringList, namen);
        QFETCH(QStringList, hernoem);
        QFETCH(QStringList, lijstNa);
        QFETCH(QStringList, werkNa);
        QFETCH(bool, werkBewaard);
        Lijstopstelling o;
        Administratie& a = o.maakMetLijsten();
        // W spells its names differently from the lists in places, to exercise the matching. Z
        // carries no names at all, so no row may cause a write for it.
        a.zetWerken({werk(u"W"_s, u"methode"_s, {u"ÉTUDE"_s, u"A"_s, u"B"_s}, {u"hobo"_s}),
                     werk(u"Z"_s, std::nullopt)});
        // A copy and not a reference, since it has to hold the state from before the save for the
        // comparisons below.
        const Bibliotheekinstellingen voor = a.bibliotheeklijsten();
        const qint64 versie = a.bibliotheekversie();
        QMap<QString, QString> hernoemingen;
        // Reads the flat list in pairs: {"a", "B"} gives one rename from a to B, and an empty list
        // gives none. The bound i + 1 keeps the second index inside the list.
        for (qsizetype i = 0; i + 1 < hernoem.size(); i += 2)
            hernoemingen.insert(hernoem[i], hernoem[i + 1]);

        a.bewaarLijst(Lijst(lijst), namen, hernoemingen);
        QCOMPARE(a.bibliotheeklijsten().lijst(Lijst(lijst)), lijstNa);
        for (const Lijst andere : Bibliotheekinstellingen::alleLijsten())
            if (andere != Lijst(lijst))
                QCOMPARE(a.bibliotheeklijsten().lijst(andere), voor.lijst(andere));
        QCOMPARE(a.bibliotheeklijsten().verborgenGeleend, voor.verborgenGeleend);
        QCOMPARE(Bibliotheekgegevens::lijstnamenVanWerk(*a.werkMetId(u"W"_s), Lijst(lijst)), werkNa);
        // The settings go first; only a changed work is written.
        QStringList verwacht{u"bewaarBibliotheekinstellingen C|1"_s};
        if (werkBewaard)
            verwacht.append(u"bewaarWerk W"_s);
        QCOMPARE(o.schrijfacties(), verwacht);
        // The save of the list counts for one step and the changed works for one more, so a row
        // that touches W ends at versie + 2 and the first row at versie + 1.
        QCOMPARE(a.bibliotheekversie(), versie + 1 + (werkBewaard ? 1 : 0));
    }

    // The standard lists stand in for settings not read yet: saving a list neither writes them nor
    // strips the works of their names; new names go onto the stored settings, read first, and when
    // those cannot be read nothing is kept and the works import hears so.
    void ongelezenLijsten_data() {
        QTest::addColumn<bool>("viaImport"); // voegLijstnamenToe, else voegToeAanLijst
        QTest::addColumn<bool>("leesbaar");
        QTest::newRow("import") << true << true;
        QTest::newRow("import, instellingen onleesbaar") << true << false;
        QTest::newRow("overgenomen werk") << false << true;
        QTest::newRow("overgenomen werk, instellingen onleesbaar") << false << false;
    }
    // Starts with settings in the store that have not been read yet, first tries a save that must
    // do nothing, then adds a name along one of the two routes.
    void ongelezenLijsten() {
        QFETCH(bool, viaImport);
        QFETCH(bool, leesbaar);
        Opstelling o;
        Bibliotheekinstellingen bewaard;
        bewaard.categorieen = {u"Eigen"_s};
        bewaard.tags = {u"Bewaard"_s};
        bewaard.instrumenten = {u"Hobo"_s};
        bewaard.verborgenGeleend = {u"C|1"_s};
        o.g->instellingen = bewaard;
        o.g->instellingenFalen = !leesbaar;
        // This store keeps what is written, so the comparison with o.g->instellingen further down
        // sees the settings after the save and not just a log line.
        const std::unique_ptr<Administratie> a = o.maakOp(std::make_shared<Lijstbewaarplaats>(o.g));
        QVERIFY(!a->bibliotheeklijstenBekend());
        // "Eigen trefwoord" is neither in the stored tags nor in the list saved next. Had that
        // save reached the works, this tag would be gone and the comparison with voor would fail.
        a->zetWerken({werk(u"W"_s, u"Eigen"_s, {u"Eigen trefwoord"_s})});
        const Werk voor = *a->werkMetId(u"W"_s);
        a->bewaarLijst(Lijst::tags, {u"Ander"_s}, {});
        QCOMPARE(*a->werkMetId(u"W"_s), voor);
        QVERIFY(o.schrijfacties().isEmpty());

        // voegLijstnamenToe gives a task, so its failure surfaces as an exception when waited for.
        // voegToeAanLijst is called without waiting, so its failure can only be seen from the
        // unchanged state.
        if (viaImport && !leesbaar)
            QVERIFY_THROWS_EXCEPTION(Lijstnamenfout,
                                     wacht(a->voegLijstnamenToe({{Lijst::instrumenten, {u"Tuba"_s}}})));
        else if (viaImport)
            wacht(a->voegLijstnamenToe({{Lijst::instrumenten, {u"Tuba"_s}}}));
        else
            a->voegToeAanLijst(Lijst::instrumenten, {u"Tuba"_s});
        // Lets the reading and writing started by voegToeAanLijst run to their end; without it the
        // checks below could come too early.
        verwerkGebeurtenissen();

        if (!leesbaar) {
            QVERIFY(o.schrijfacties().isEmpty());
            QCOMPARE(*o.g->instellingen, bewaard);
            QVERIFY(!a->bibliotheeklijstenBekend());
            return;
        }
        // The stored settings plus one name at the end: instruments Hobo, Tuba. Comparing the
        // whole record shows that no standard names got mixed in and that the other stored fields
        // survived.
        Bibliotheekinstellingen verwacht = bewaard;
        verwacht.instrumenten.append(u"Tuba"_s);
        QCOMPARE(o.schrijfacties(), QStringList{u"bewaarBibliotheekinstellingen C|1"_s});
        QCOMPARE(*o.g->instellingen, verwacht);
        QCOMPARE(a->bibliotheeklijsten(), verwacht);
        QVERIFY(a->bibliotheeklijstenBekend());
    }

    void namenToevoegen() {
        Lijstopstelling o;
        Administratie& a = o.maakMetLijsten();
        const qint64 versie = a.bibliotheekversie();
        // " etude " trims to a name the list already has and the other two trim to nothing. With
        // nothing to add, neither the version nor the store is touched.
        a.voegToeAanLijst(Lijst::tags, {u" etude "_s, u""_s, u"  "_s});
        QCOMPARE(a.bibliotheekversie(), versie);
        QVERIFY(o.schrijfacties().isEmpty());
        // Both spellings are new but share a search form, so one entry is added: the first,
        // trimmed.
        a.voegToeAanLijst(Lijst::tags, {u" Toonladder "_s, u"toonladder"_s});
        QCOMPARE(a.bibliotheeklijsten().tags, (QStringList{u"Etude"_s, u"A"_s, u"B"_s, u"Toonladder"_s}));
        QCOMPARE(a.bibliotheekversie(), versie + 1);
        QCOMPARE(o.schrijfacties(), QStringList{u"bewaarBibliotheekinstellingen C|1"_s});

        o.g->log.clear();
        // Two lists in one call still make one version step and one write. "tuba" falls to "Tuba"
        // and "A" is already a tag.
        wacht(a.voegLijstnamenToe({{Lijst::instrumenten, {u"Tuba"_s, u"tuba"_s}}, {Lijst::tags, {u"A"_s}}}));
        QCOMPARE(a.bibliotheeklijsten().instrumenten, (QStringList{u"Hobo"_s, u"Piano"_s, u"Tuba"_s}));
        QCOMPARE(a.bibliotheekversie(), versie + 2);
        // "HOBO" is known as "Hobo", so the log still holds just the one write of the call before.
        wacht(a.voegLijstnamenToe({{Lijst::instrumenten, {u"HOBO"_s}}}));
        QCOMPARE(o.schrijfacties(), QStringList{u"bewaarBibliotheekinstellingen C|1"_s});

        // A refusal reaches the caller; the names stay in memory.
        o.g->schrijvenFaalt = true;
        QVERIFY_THROWS_EXCEPTION(Nepfout, wacht(a.voegLijstnamenToe({{Lijst::categorieen, {u"Duo"_s}}})));
        QVERIFY(a.bibliotheeklijsten().categorieen.contains(u"Duo"_s));
    }

    void ontbrekendeNamenEnTellingen() {
        Lijstopstelling o;
        Administratie& a = o.maakMetLijsten();
        a.zetWerken({werk(u"1"_s, u"Duo"_s, {u"Zomer"_s, u"etude"_s}), werk(u"2"_s, u"duo"_s, {u"blad 10"_s}),
                     werk(u"3"_s, std::nullopt, {u"blad 9"_s, u" . "_s}), werk(u"4"_s, u"METHODE"_s),
                     werk(u"5"_s, std::nullopt, {u"Zomer"_s, u"zomer"_s})});
        QCOMPARE(Bibliotheekgegevens::ontbrekendeLijstnamen(a, Lijst::categorieen), QStringList{u"Duo"_s});
        // "etude" is in the list, " . " yields no name, and "Zomer" is given once for its
        // spellings. The order is by number within the text: blad 9 comes before blad 10.
        QCOMPARE(Bibliotheekgegevens::ontbrekendeLijstnamen(a, Lijst::tags),
                 (QStringList{u"blad 9"_s, u"blad 10"_s, u"Zomer"_s}));
        // The empty name asks for the works without a category: 3 and 5.
        QCOMPARE(Bibliotheekgegevens::aantalWerkenMet(a, u""_s, Lijst::categorieen), 2);
        QCOMPARE(Bibliotheekgegevens::aantalWerkenMet(a, u"Methode"_s, Lijst::categorieen), 1);
        // Works are counted, not entries: work 5 has both "Zomer" and "zomer" but adds one, and
        // work 1 makes it two.
        QCOMPARE(Bibliotheekgegevens::aantalWerkenMet(a, u"ZOMER"_s, Lijst::tags), 2);
        QCOMPARE(Bibliotheekgegevens::aantalWerkenMet(a, u"Tuba"_s, Lijst::instrumenten), 0);
    }
};

// Runs the tests with an event loop but without a GUI. The moc file is included after it because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(AdministratieBibliotheeklijstenTest)
#include "AdministratieBibliotheeklijstenTest.moc"
