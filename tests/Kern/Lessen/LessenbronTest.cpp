// The lesson source: the titles of the works it names, its lookups and date order, and what it
// fetches for one school year or all of them, the store's records first.
#include "Metatypen.h"
#include "Opstelling.h"
#include "Wachten.h"

#include "Kern/Lessen/Lessenbron.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One instance is shared by a test and its Bronbewaarplaats: the test sets the answers and failure
// flags, the repository reads them at each call and appends to log. A flag changed between two
// calls therefore takes effect without building a new Administratie.
struct Bronaanvragen {
    QStringList log;
    QList<Leerling> archief;
    Geschiedenis jaardata;
    bool archiefFaalt = false;
    bool jaarFaalt = false;
};

// Records each archive and year read; the year read may fail.
class Bronbewaarplaats : public Nepbewaarplaats {
public:
    Bronbewaarplaats(std::shared_ptr<Nepgegevens> g, std::shared_ptr<Bronaanvragen> aanvragen)
        : Nepbewaarplaats(std::move(g)), x(std::move(aanvragen)) {}

    QCoro::Task<QList<Leerling>> haalLeerlingenOpStatus() override {
        // The coroutine holds this as a bare pointer, so the local shared_ptr keeps the record
        // alive by itself while the body runs.
        const std::shared_ptr<Bronaanvragen> a = x;
        a->log.append(u"archief"_s);
        // The entry is logged before the throw, so a failed read shows in the log too. The
        // exception is stored in the task and surfaces where that task is awaited.
        if (a->archiefFaalt)
            throw Nepfout("archief onbereikbaar");
        co_return a->archief;
    }
    QCoro::Task<Geschiedenis> haalJaargegevens(Schooljaar jaar, bool alleJaren) override {
        const std::shared_ptr<Bronaanvragen> a = x;
        // jaardata goes back whole, whatever year is asked. Leaving out lessons of other years is
        // thus up to Lessenbron: asked for 2024 it is handed F25 as well, which must not come out.
        a->log.append(alleJaren ? u"alle jaren"_s : u"jaar %1"_s.arg(jaar.startJaar));
        if (a->jaarFaalt)
            throw LeesbareNepfout();
        co_return a->jaardata;
    }

    std::shared_ptr<Bronaanvragen> x;
};

// Without a composer the field stays nullopt, a different case from an empty string: the first
// gets no entry in componisten, the second does.
Werk bronwerk(const QString& id, const QString& titel, std::optional<QString> componist = std::nullopt) {
    Werk w;
    w.id = id;
    w.titel = titel;
    w.componist = std::move(componist);
    return w;
}

// The content can be chosen so that two lessons with the same id, one in the store and one from
// the repository, can be told apart.
Les bronles(const QString& id, const QString& inschrijvingId, qint64 jaar, const QString& inhoud = u"x"_s) {
    Les l = les(id, inschrijvingId, jaar);
    l.lesinhoud = inhoud;
    return l;
}

} // namespace

class LessenbronTest : public QObject {
    Q_OBJECT

    Opstelling o;
    std::shared_ptr<Bronaanvragen> x;
    std::unique_ptr<Administratie> a;

private slots:
    // Runs before each test and each data row, so logs and flags never carry over. o.g and x must
    // exist before the repository takes them, and the year 2025 set at the end is the one haal()
    // can answer without a year read.
    void init() {
        o.g = std::make_shared<Nepgegevens>();
        x = std::make_shared<Bronaanvragen>();
        a = o.maakOp(std::make_shared<Bronbewaarplaats>(o.g, x));
        a->zetSchooljaar(Schooljaar{2025});
    }
    // Releases the Administratie, also after a failed comparison, before the next init() replaces
    // the data it was built on.
    void cleanup() { a.reset(); }

    void werktitelsEigenVoorGeleend() {
        // W1 is both an own work and a lent one with another title and composer; the own record
        // must supply both values. W3 has an empty title and composer, which still count as
        // present.
        a->zetWerken({bronwerk(u"W1"_s, u"Eigen"_s, u"Bach"_s), bronwerk(u"W3"_s, u""_s, u""_s)});
        a->zetGeleend(
            {{u"C"_s, {bronwerk(u"W1"_s, u"Geleend"_s, u"Anoniem"_s), bronwerk(u"W2"_s, u"Van C"_s)}}});
        a->zetAcademies({academie(u"A"_s)});
        RepertoireItem item = repertoireItem(u"R"_s, u"I"_s);
        item.werkId = u"W2"_s;
        Les l = bronles(u"L"_s, u"I"_s, 2025);
        // "weg" is in neither the own nor the lent works and must leave no entry. W2 is named here
        // and by the repertoire item, and comes from the lent works of C.
        l.werkIds = {u"W1"_s, u"W3"_s, u"weg"_s, u"W2"_s};
        const Lessenbron bron = Lessenbron::maak({l}, {}, {}, {}, {item}, *a);

        const QMap<QString, QString> titels{{u"W1"_s, u"Eigen"_s}, {u"W2"_s, u"Van C"_s}, {u"W3"_s, u""_s}};
        QCOMPARE(bron.werktitels, titels);
        // A present empty composer is kept; an absent one gets no entry.
        const QMap<QString, QString> componisten{{u"W1"_s, u"Bach"_s}, {u"W3"_s, u""_s}};
        QCOMPARE(bron.componisten, componisten);
        QCOMPARE(ids(bron.academies), QStringList{u"A"_s});
        QCOMPARE(bron.lessen, QList<Les>{l});
    }

    void titel_data() {
        QTest::addColumn<std::optional<QString>>("werktitel");
        QTest::addColumn<std::optional<QString>>("eigenTitel");
        QTest::addColumn<QStringList>("delen");
        QTest::addColumn<QString>("regel");

        QTest::newRow("werk wint") << std::optional<QString>(u"  Sonate\n"_s)
                                   << std::optional<QString>(u"Oud"_s) << QStringList() << u"Sonate"_s;
        QTest::newRow("eigen titel") << std::optional<QString>() << std::optional<QString>(u" Etude "_s)
                                     << QStringList() << u"Etude"_s;
        QTest::newRow("onbekend met delen") << std::optional<QString>() << std::optional<QString>()
                                            << QStringList{u"II"_s, u"I"_s} << u"Onbekend werk · II, I"_s;
        // A work title that is present but empty still wins over the item's own title, so the line
        // is empty and not "Oud".
        QTest::newRow("lege werktitel")
            << std::optional<QString>(u""_s) << std::optional<QString>(u"Oud"_s) << QStringList() << u""_s;
    }
    void titel() {
        QFETCH(std::optional<QString>, werktitel);
        QFETCH(std::optional<QString>, eigenTitel);
        QFETCH(QStringList, delen);
        QFETCH(QString, regel);
        Lessenbron bron;
        // No insert for an absent title: a missing key leads to the item's own title or "Onbekend
        // werk", an empty value does not.
        if (werktitel)
            bron.werktitels.insert(u"W"_s, *werktitel);
        // A composer is known in every row, yet no expected line shows it: the title leaves it
        // out.
        bron.componisten.insert(u"W"_s, u"Componist"_s);
        // repertoireItem() gives the item werkId "W", the key filled above; with another key each
        // row would fall through to the own title.
        RepertoireItem item = repertoireItem(u"R"_s, u"I"_s);
        item.titel = eigenTitel;
        item.delen = delen;
        QCOMPARE(bron.titel(item), regel);
    }

    void opzoekenEnDatumvolgorde() {
        Lessenbron bron;
        // Each id occurs twice with a differing field, so the compared field tells which record
        // was found: the first. An id that is not there gives nullopt.
        bron.inschrijvingen = {inschrijving(u"I"_s, u"P1"_s), inschrijving(u"I"_s, u"P2"_s)};
        bron.leerlingen = {leerling(u"P"_s, u"A"_s, u"Eerste"_s), leerling(u"P"_s, u"A"_s, u"Tweede"_s)};
        bron.lesuren = {lesuur(u"U"_s, u"A1"_s), lesuur(u"U"_s, u"A2"_s)};
        QCOMPARE(bron.inschrijving(u"I"_s)->leerlingId, u"P1"_s);
        QCOMPARE(bron.leerling(u"P"_s)->voornaam, u"Eerste"_s);
        QCOMPARE(bron.lesuur(u"U"_s)->academieId, u"A1"_s);
        QCOMPARE(bron.inschrijving(u"X"_s), std::nullopt);

        QList<Les> lessen{bronles(u"b1"_s, u"I"_s, 2025), bronles(u"a"_s, u"I"_s, 2025),
                          bronles(u"b2"_s, u"I"_s, 2025)};
        // b1 and b2 share 20 October and "a" lies on the 6th. Sorting happens in place and must
        // leave b1 before b2, as they stood.
        lessen[0].datum = lessen[2].datum = dagInBrussel(2025, 10, 20);
        lessen[1].datum = dagInBrussel(2025, 10, 6);
        Lessenbron::sorteerLessen(lessen);
        QCOMPARE(ids(lessen), (QStringList{u"a"_s, u"b1"_s, u"b2"_s}));
    }

    void haal_data() {
        QTest::addColumn<int>("jaar"); // 0: every school year
        QTest::addColumn<QStringList>("aanvragen");
        QTest::addColumn<QStringList>("lessen");

        // The store holds a lesson of 2023 that a pupil's history brought in; the repository gives one
        // of 2024 and one of 2025.
        QTest::newRow("jaar in beeld") << 2025 << QStringList{u"archief"_s} << QStringList{u"S25"_s};
        QTest::newRow("ander jaar") << 2024 << QStringList{u"archief"_s, u"jaar 2024"_s}
                                    << QStringList{u"F24"_s};
        // The store's lessons come first in their own order, then the fetched ones. The result is
        // not in date order: S25 stands before S23.
        QTest::newRow("alle jaren") << 0 << QStringList{u"archief"_s, u"alle jaren"_s}
                                    << QStringList{u"S25"_s, u"S23"_s, u"F24"_s, u"F25"_s};
    }
    void haal() {
        QFETCH(int, jaar);
        QFETCH(QStringList, aanvragen);
        QFETCH(QStringList, lessen);
        a->zetLessen({bronles(u"S25"_s, u"I"_s, 2025), bronles(u"S23"_s, u"I"_s, 2023)});
        x->jaardata.lessen = {bronles(u"F24"_s, u"I"_s, 2024), bronles(u"F25"_s, u"I"_s, 2025)};
        // I24 arrives with a year read alone, so it is expected in the rows with two requests. I25
        // comes from the store and stays even when 2024 is asked.
        x->jaardata.inschrijvingen = {inschrijving(u"I24"_s, u"P"_s, 2024)};
        a->zetInschrijvingen({inschrijving(u"I25"_s, u"P"_s, 2025)});

        const Lessenbron bron =
            wacht(Lessenbron::haal(jaar ? std::optional(Schooljaar{jaar}) : std::nullopt, *a));
        // Comparing the whole log also catches a superfluous read or a changed order, not just a
        // missing one.
        QCOMPARE(x->log, aanvragen);
        QCOMPARE(ids(bron.lessen), lessen);
        // Enrolments are not filtered by year.
        QCOMPARE(ids(bron.inschrijvingen),
                 aanvragen.size() > 1 ? QStringList({u"I25"_s, u"I24"_s}) : QStringList{u"I25"_s});
    }

    // Each kind of record exists under one id in the store and in the repository, with one field
    // that differs and so shows which survived. M and Q exist in the repository alone and prove
    // that the rest is still added. The year is 2024 because 2025 would cause no year read.
    void haalDeStoreWint() {
        a->zetLessen({bronles(u"L"_s, u"I"_s, 2024, u"lokaal"_s)});
        a->zetInschrijvingen({inschrijving(u"I"_s, u"P"_s, 2024, u"Piano"_s)});
        a->zetLesuren({lesuur(u"U"_s, u"A-lokaal"_s, 2024)});
        a->zetRepertoire({repertoireItem(u"R"_s, u"I"_s, 2024)});
        a->zetLeerlingen({leerling(u"P"_s, u"A"_s, u"Lokaal"_s)});
        x->jaardata.lessen = {bronles(u"L"_s, u"I"_s, 2024, u"bewaard"_s), bronles(u"M"_s, u"I"_s, 2024)};
        x->jaardata.inschrijvingen = {inschrijving(u"I"_s, u"P"_s, 2024, u"Viool"_s)};
        x->jaardata.lesuren = {lesuur(u"U"_s, u"A-bewaard"_s, 2024)};
        RepertoireItem bewaard = repertoireItem(u"R"_s, u"I"_s, 2024);
        bewaard.werkId = u"ander"_s;
        x->jaardata.repertoire = {bewaard};
        x->archief = {leerling(u"P"_s, u"A"_s, u"Archief"_s), leerling(u"Q"_s, u"A"_s)};

        const Lessenbron bron = wacht(Lessenbron::haal(Schooljaar{2024}, *a));
        QCOMPARE(ids(bron.lessen), (QStringList{u"L"_s, u"M"_s}));
        QCOMPARE(bron.lessen.first().lesinhoud, u"lokaal"_s);
        QCOMPARE(bron.inschrijvingen.size(), 1);
        QCOMPARE(bron.inschrijvingen.first().instrument, u"Piano"_s);
        QCOMPARE(bron.lesuren.size(), 1);
        QCOMPARE(bron.lesuren.first().academieId, u"A-lokaal"_s);
        QCOMPARE(bron.repertoire.size(), 1);
        // "W" is what repertoireItem() fills in; the fetched record carries "ander".
        QCOMPARE(bron.repertoire.first().werkId, u"W"_s);
        QCOMPARE(ids(bron.leerlingen), (QStringList{u"P"_s, u"Q"_s}));
        QCOMPARE(bron.leerlingen.first().voornaam, u"Lokaal"_s);
    }

    void haalFouten() {
        a->zetLeerlingen({leerling(u"P"_s, u"A"_s)});
        a->zetLessen({bronles(u"L"_s, u"I"_s, 2025)});
        x->archiefFaalt = true;
        // Without the archive the source still comes, with the store's pupils only.
        const Lessenbron bron = wacht(Lessenbron::haal(std::nullopt, *a));
        QCOMPARE(ids(bron.leerlingen), QStringList{u"P"_s});
        QCOMPARE(ids(bron.lessen), QStringList{u"L"_s});

        // A failing year read reaches the caller as the repository's own error.
        x->jaarFaalt = true;
        // The archive works again, so the exception expected below can come from the year read
        // alone.
        x->archiefFaalt = false;
        QVERIFY_THROWS_EXCEPTION(LeesbareNepfout, wacht(Lessenbron::haal(Schooljaar{2023}, *a)));
        // The log spans both calls. Its second entry shows that the failed archive read did not
        // hold back the read of all years.
        QCOMPARE(x->log, (QStringList{u"archief"_s, u"alle jaren"_s, u"archief"_s, u"jaar 2023"_s}));
    }
};

QTEST_GUILESS_MAIN(LessenbronTest)
#include "LessenbronTest.moc"
