// The recordings card without a display: the rows and their texts, rename, delete, the trimmed
// recording taking its place with the old file removed only once the lesson is stored, a copy with a
// work and in own material, recording and stopping, and a recording stopped on another lesson than
// the one it started on.
#include "Geluid/Nepopnemer.h"
#include "Inkortopstelling.h"
#include "Wachten.h"

#include "Geluid/Opnamebalie.h"
#include "Geluid/StilleSpeler.h"
#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Opnames/LesopnamesModel.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString lesId = u"I1_20251013"_s;

// Starts whenever asked.
class Modelopnemer : public Nepopnemer {
protected:
    std::optional<QString> beginOpname() override { return std::nullopt; }
};

Les::Opname opnameNr(int i, const QString& naam = {}, double duur = 10) {
    return Les::Opname{u"O%1"_s.arg(i), duur, dagInBrussel(2025, 10, 13, 14), naam, u"audio/mp4"_s};
}

struct Opnamezet {
    Opstelling o;
    std::shared_ptr<Inkortopslag> opslag = std::make_shared<Inkortopslag>(o.g);
    NepWekker wekker;
    Administratie* a = nullptr;
    Nepopnemer* opnemer = nullptr;
    std::unique_ptr<Opnamebalie> balie;
    std::unique_ptr<Lesbladstaat> staat;
    StilleSpeler* speler = new StilleSpeler;
    std::unique_ptr<LesopnamesModel> model;

    explicit Opnamezet(QList<Les::Opname> opnames = {}) {
        o.bestanden = opslag;
        a = &o.maak();
        a->zetSchooljaar(Schooljaar{2025});
        a->zetLeerlingen({leerling(u"P1"_s, u"A1"_s, u"Emma"_s, u"Claes"_s), leerling(u"P2"_s, u"A1"_s)});
        a->zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s), inschrijving(u"I2"_s, u"P2"_s)});
        Les l = les(lesId, u"I1"_s);
        l.opnames = opnames;
        a->zetLessen({l});
        for (const Les::Opname& opname : std::as_const(opnames))
            opslag->bestanden.insert(opslag->opnamepad(lesId, opname.id), "klank");
        auto eigen = std::make_unique<Modelopnemer>();
        opnemer = eigen.get();
        balie = std::make_unique<Opnamebalie>(std::move(eigen));
        staat = std::make_unique<Lesbladstaat>(*a, u"I1"_s, l.datum, l, balie.get(), nullptr, wekker);
        staat->begin();
        Lesbladstaat* s = staat.get();
        model = std::make_unique<LesopnamesModel>(
            *a, u"P1"_s, *staat, balie->opnemer(), [s] { s->bewaarLopendeOpname(); }, speler);
    }
    QStringList opnameIds() const { return ids(staat->les().opnames); }
    std::optional<Les> opgeslagen() const {
        for (const Les& l : a->lessen())
            if (l.id == lesId)
                return l;
        return std::nullopt;
    }
    QStringList gewist() const { return o.g->log.filter(u"wis "_s); }
};

QList<Les::Opname> opnamesTot(int n) {
    QList<Les::Opname> uit;
    for (int i = 1; i <= n; ++i)
        uit.append(opnameNr(i));
    return uit;
}

} // namespace

class LesopnamesModelTest : public QObject {
    Q_OBJECT

private slots:
    void rijen_data() {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<bool>("alles");
        QTest::addColumn<int>("getoond");
        QTest::addColumn<int>("rest");
        QTest::newRow("geen") << 0 << false << 0 << 0;
        QTest::newRow("vijf") << 5 << false << 5 << 0;
        QTest::newRow("zes") << 6 << false << 5 << 1;
        QTest::newRow("zes, alles") << 6 << true << 6 << 1;
    }

    void rijen() {
        QFETCH(int, aantal);
        QFETCH(bool, alles);
        QFETCH(int, getoond);
        QFETCH(int, rest);
        Opnamezet z(opnamesTot(aantal));
        z.model->zetAlles(alles);
        QCOMPARE(z.model->aantal(), aantal);
        QCOMPARE(z.model->getoond(), opnamesTot(aantal).first(getoond));
        QCOMPARE(z.model->rest(), rest);
    }

    // Titles, the moment they were made, and the time that runs while one plays.
    void rijteksten() {
        Opnamezet z(
            {opnameNr(1, QString(), 83.6), opnameNr(2, u"Eerste regel"_s, 12.4), opnameNr(3, u" "_s)});
        const QList<Les::Opname> rijen = z.model->getoond();
        QCOMPARE(LesopnamesModel::rijtitel(rijen[0]), u"Voorgespeeld"_s);
        QCOMPARE(LesopnamesModel::rijtitel(rijen[1]), u"Eerste regel"_s);
        // The test is on the name as stored, not trimmed.
        QCOMPARE(LesopnamesModel::rijtitel(rijen[2]), u" "_s);
        QCOMPARE(LesopnamesModel::rijondertitel(rijen[0]), u"13 okt. 14:00"_s);
        QCOMPARE(z.model->tijdtekst(rijen[0]), u"1:24"_s);
        wacht(z.model->speel(rijen[0]));
        QVERIFY(z.model->speelt(rijen[0]));
        z.speler->zetPositie(65.9);
        QCOMPARE(z.model->tijdtekst(rijen[0]), u"1:05 / 1:24"_s);
        QCOMPARE(z.model->tijdtekst(rijen[1]), u"0:12"_s);
        // Playing asks the store for the lesson's file.
        QVERIFY(z.o.g->log.contains(u"haalOp "_s + z.opslag->opnamepad(lesId, u"O1"_s)));
    }

    void hernoemen_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("naam");
        QTest::newRow("bijgesneden") << u"  langzaam \n"_s << u"langzaam"_s;
        QTest::newRow("spaties worden leeg") << u"   "_s << QString();
        QTest::newRow("gewoon") << u"Tweede deel"_s << u"Tweede deel"_s;
    }

    // Only the name changes, on the record with the id, whatever its place.
    void hernoemen() {
        QFETCH(QString, getypt);
        QFETCH(QString, naam);
        Opnamezet z({opnameNr(1, u"Eerst"_s), opnameNr(2, u"Oud"_s, 31.5)});
        z.model->kies(LesopnamesModel::Keuze::naam, opnameNr(2, u"Oud"_s, 31.5));
        QCOMPARE(z.model->nieuweNaam(), u"Oud"_s);
        QVERIFY(z.model->hernoemt());
        z.model->zetNieuweNaam(getypt);
        z.model->bewaarNaam();
        QVERIFY(!z.model->hernoemt());
        Les::Opname verwacht = opnameNr(2, naam, 31.5);
        QCOMPARE(z.staat->les().opnames, (QList<Les::Opname>{opnameNr(1, u"Eerst"_s), verwacht}));
        QCOMPARE(LesopnamesModel::rijtitel(z.staat->les().opnames[1]),
                 naam.isEmpty() ? u"Voorgespeeld"_s : naam);
    }

    // Gone meanwhile: nothing changes and the question stays until it is closed.
    void hernoemenVanWatWegIs() {
        Opnamezet z({opnameNr(1)});
        z.model->kies(LesopnamesModel::Keuze::naam, opnameNr(9));
        z.model->zetNieuweNaam(u"Nieuw"_s);
        z.model->bewaarNaam();
        QCOMPARE(z.staat->les().opnames, QList<Les::Opname>{opnameNr(1)});
        z.model->annuleerNaam();
        QVERIFY(!z.model->hernoemt());
    }

    // Every record with the id goes, one file removal is asked; playback stops only for that one.
    void verwijderen() {
        Opnamezet z({opnameNr(1), opnameNr(2), opnameNr(1), opnameNr(3)});
        wacht(z.model->speel(opnameNr(3)));
        z.model->kies(LesopnamesModel::Keuze::verwijderen, opnameNr(1));
        const std::optional<Verwijdering> vraag = z.model->verwijdering();
        QVERIFY(vraag);
        QCOMPARE(vraag->titel(), u"Deze opname verwijderen?"_s);
        QCOMPARE(vraag->knop, u"Verwijder"_s);
        QCOMPARE(vraag->uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
        vraag->uitvoeren();
        QCOMPARE(z.opnameIds(), (QStringList{u"O2"_s, u"O3"_s}));
        QTRY_COMPARE(z.gewist(), QStringList{u"wis "_s + z.opslag->opnamepad(lesId, u"O1"_s)});
        QCOMPARE(z.speler->speelt(), u"O3"_s);
        z.model->verwijder(u"O3"_s);
        QVERIFY(!z.speler->speelt());
    }

    // The trimmed recording takes the old one's place by id; the lesson is stored at once, and only
    // then the old file goes. A recording gone meanwhile leaves the lesson alone and its new file goes.
    void inkorten() {
        Opnamezet z({opnameNr(1), opnameNr(2), opnameNr(3)});
        z.o.g->log.clear();
        wacht(z.model->speel(opnameNr(2)));
        z.model->kies(LesopnamesModel::Keuze::inkorten, opnameNr(2));
        QVERIFY(!z.speler->speelt());
        QCOMPARE(z.model->kortIn(), opnameNr(2));
        // An edit still waiting for the quiet time goes with it.
        z.staat->wijzig([](Les& les) { les.opTeVolgen = u"Oefenen"_s; });
        const Les::Opname nieuw{u"N2"_s, 4.5, opnameNr(2).gemaaktOp, QString(), u"audio/mp4"_s};
        z.model->vervang(u"O2"_s, nieuw);
        QCOMPARE(z.opnameIds(), (QStringList{u"O1"_s, u"N2"_s, u"O3"_s}));
        QCOMPARE(ids(z.opgeslagen()->opnames), (QStringList{u"O1"_s, u"N2"_s, u"O3"_s}));
        QCOMPARE(z.opgeslagen()->opTeVolgen, u"Oefenen"_s);
        QTRY_COMPARE(z.gewist(), QStringList{u"wis "_s + z.opslag->opnamepad(lesId, u"O2"_s)});
        // The lesson's write went out before the file's removal, without waiting for the quiet time.
        const QStringList log = z.o.g->log;
        const qsizetype geschreven = log.indexOf(u"bewaarLes "_s + lesId);
        QVERIFY(geschreven >= 0);
        QVERIFY(geschreven < log.indexOf(u"wis "_s + z.opslag->opnamepad(lesId, u"O2"_s)));
        z.model->sluitInkorten();
        QVERIFY(!z.model->kortIn());

        z.o.g->log.clear();
        z.model->vervang(u"O9"_s, Les::Opname{u"N9"_s, 3, QDateTime(), QString(), u"audio/mp4"_s});
        QCOMPARE(z.opnameIds(), (QStringList{u"O1"_s, u"N2"_s, u"O3"_s}));
        QTRY_COMPARE(z.gewist(), QStringList{u"wis "_s + z.opslag->opnamepad(lesId, u"N9"_s)});
    }

    // A refused write of the lesson keeps the old recording's file and puts the recording back in its
    // place; the trimmed file goes and the teacher is told why.
    void inkortenGeweigerd() {
        Opnamezet z({opnameNr(1), opnameNr(2)});
        const Les::Opname nieuw{u"N2"_s, 4.5, opnameNr(2).gemaaktOp, QString(), u"audio/mp4"_s};
        z.opslag->bestanden.insert(z.opslag->opnamepad(lesId, u"N2"_s), "kort");
        z.o.g->weigert = {u"bewaarLes "_s + lesId};
        z.o.g->log.clear();
        z.model->vervang(u"O2"_s, nieuw);
        QTRY_COMPARE(z.gewist(), QStringList{u"wis "_s + z.opslag->opnamepad(lesId, u"N2"_s)});
        QVERIFY(z.opslag->bestanden.contains(z.opslag->opnamepad(lesId, u"O2"_s)));
        QCOMPARE(z.opnameIds(), (QStringList{u"O1"_s, u"O2"_s}));
        QCOMPARE(z.model->melding(),
                 u"De ingekorte opname kon niet bewaard worden: geweigerd. Er is niets veranderd."_s);
    }

    // The picker closes after the copy, whether it worked or not; the recording keeps its name and kind.
    void bijEenWerk() {
        Opnamezet z({opnameNr(1, u"Menuet"_s)});
        Werk werk;
        werk.id = u"W1"_s;
        werk.titel = u"Sonatine"_s;
        z.a->zetWerken({werk});
        z.model->kies(LesopnamesModel::Keuze::bijWerk, opnameNr(1, u"Menuet"_s));
        QCOMPARE(z.model->bijWerk(), opnameNr(1, u"Menuet"_s));
        z.opslag->traag = true;
        auto taak = z.model->zetBijWerk(opnameNr(1, u"Menuet"_s), werk);
        QVERIFY(z.model->bezig());
        QVERIFY(!z.model->kanOpnemen());
        z.opslag->traag = false;
        z.opslag->poort.laatDoor();
        QTRY_VERIFY(taak.isReady());
        QVERIFY(!z.model->bezig());
        QVERIFY(!z.model->bijWerk());
        const std::optional<Werk> bewaard = z.a->werkMetId(u"W1"_s);
        QCOMPARE(bewaard->bestanden.size(), 1);
        QCOMPARE(bewaard->bestanden.first().naam, u"Menuet.m4a"_s);
        QCOMPARE(bewaard->bestanden.first().soort, Werk::Bestand::Soort::opname);

        // A file that cannot be fetched: the store says so, the picker closes all the same.
        z.model->kies(LesopnamesModel::Keuze::bijWerk, opnameNr(7));
        wacht(z.model->zetBijWerk(opnameNr(7), werk));
        QVERIFY(!z.model->bijWerk());
        QCOMPARE(z.a->laadfout(), u"De opname kon niet opgehaald worden."_s);
        QCOMPARE(z.a->werkMetId(u"W1"_s)->bestanden.size(), 1);
    }

    void eigenMateriaal_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("bestaat");
        QTest::addColumn<QString>("melding");
        QTest::newRow("met naam")
            << u"Menuet"_s << true
            << u"“Menuet” staat in je eigen materiaal, onder Bibliotheek in de zijbalk."_s;
        QTest::newRow("zonder naam")
            << QString() << true
            << u"“Voorgespeeld” staat in je eigen materiaal, onder Bibliotheek in de zijbalk."_s;
        QTest::newRow("niet op te halen")
            << u"Menuet"_s << false << u"De opname kon niet opgehaald worden."_s;
    }

    void eigenMateriaal() {
        QFETCH(QString, naam);
        QFETCH(bool, bestaat);
        QFETCH(QString, melding);
        Opnamezet z({opnameNr(1, naam)});
        const Les::Opname opname = bestaat ? opnameNr(1, naam) : opnameNr(8, naam);
        wacht(z.model->bewaarInEigenMateriaal(opname));
        QCOMPARE(z.model->melding(), melding);
        QVERIFY(!z.model->bezig());
        QCOMPARE(z.a->materiaal().size(), bestaat ? 1 : 0);
        z.model->sluitMelding();
        QVERIFY(!z.model->melding());
    }

    // Recording disables nothing but "Opnemen" while a copy runs; the line counts whole seconds.
    void opnemenEnStoppen() {
        Opnamezet z;
        QVERIFY(!z.model->neemtOp());
        QVERIFY(!z.model->opnameregel());
        // Another recorder records: the start is refused with the recorder's message, the next clears it.
        {
            Modelopnemer ander;
            wacht(ander.neemOp());
            wacht(z.model->neemOp());
            QVERIFY(!z.model->neemtOp());
            QCOMPARE(z.model->opnemerfout(), u"Er loopt al een opname. Stop die eerst."_s);
            ander.stop();
        }
        wacht(z.model->neemOp());
        QVERIFY(!z.model->opnemerfout());
        QVERIFY(z.model->neemtOp());
        z.opnemer->zetTijd(7.4);
        QCOMPARE(z.model->opnameregel(), u"Aan het opnemen — 0:07"_s);
        z.opnemer->opname = Opnemer::Opname{"klank", 7.4};
        z.model->stop();
        QVERIFY(!z.model->neemtOp());
        QTRY_COMPARE(z.model->aantal(), 1);
        const Les::Opname nieuw = z.staat->les().opnames.first();
        QCOMPARE(nieuw.naam, QString());
        QCOMPARE(nieuw.duur, 7.4);
        QCOMPARE(LesopnamesModel::rijtitel(nieuw), u"Voorgespeeld"_s);
    }

    // Started on Emma's lesson, stopped on the sheet of another lesson of the same window: it goes
    // with Emma's, and that sheet's line says so.
    void opnameVanEenAndereLes() {
        Opnamezet z;
        Les ander = les(u"I2_20251013"_s, u"I2"_s);
        z.a->bewaarLes(ander);
        Lesbladstaat tweede(*z.a, u"I2"_s, ander.datum, ander, z.balie.get(), nullptr, z.wekker);
        tweede.begin();
        LesopnamesModel tweedeModel(
            *z.a, u"P2"_s, tweede, z.balie->opnemer(), [&tweede] { tweede.bewaarLopendeOpname(); },
            new StilleSpeler);
        wacht(z.model->neemOp());
        z.opnemer->zetTijd(3.2);
        QCOMPARE(z.model->opnameregel(), u"Aan het opnemen — 0:03"_s);
        QCOMPARE(tweedeModel.opnameregel(), u"Aan het opnemen voor Emma Claes — 0:03"_s);
        z.opnemer->opname = Opnemer::Opname{"klank", 3.2};
        tweedeModel.stop();
        QTRY_COMPARE(z.model->aantal(), 1);
        QCOMPARE(tweedeModel.aantal(), 0);
        QCOMPARE(ids(z.opgeslagen()->opnames), ids(z.staat->les().opnames));
        QVERIFY(z.o.g->log.filter(u"laadOp "_s).first().contains(lesId));

        // Started on the other lesson and ended by itself at its maximum: every sheet hears it, the
        // recording still goes with the lesson where it started.
        wacht(tweedeModel.neemOp());
        z.opnemer->opname = Opnemer::Opname{"klank", 180};
        z.opnemer->bereikMaximum();
        QTRY_COMPARE(tweedeModel.aantal(), 1);
        QCOMPARE(z.model->aantal(), 1);
    }
};

QTEST_GUILESS_MAIN(LesopnamesModelTest)
#include "LesopnamesModelTest.moc"
