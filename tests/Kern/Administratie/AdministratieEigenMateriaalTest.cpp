// Own material and its folders in the store: order, renaming, moving and removing, and what the
// repository and the file store receive.
#include "Opstelling.h"
#include "Wachten.h"
#include "Wachtopslag.h"

#include "Kern/Basis/Kalender.h"
#include "Kern/Bibliotheek/Deelstukken.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Records the own-material writes in the shared log; the streams are fed by the test.
class Materiaalbewaarplaats : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    // One sending end is added per subscription, in order of subscribing, so a test can deliver to
    // a stream or close it after the store has started to listen. Index 0 belongs to the first
    // watcher.
    QList<Asyncstroom<QList<Materiaalstuk>>::Bron> stukbronnen;
    QList<Asyncstroom<QList<Materiaalmap>>::Bron> mapbronnen;
    // A fresh stream is made for each call; its sending end stays here for the test and the
    // reading end goes to the caller.
    Asyncstroom<QList<Materiaalstuk>> volgMateriaal() override {
        auto [stroom, bron] = Asyncstroom<QList<Materiaalstuk>>::maak();
        stukbronnen.append(bron);
        return std::move(stroom);
    }
    Asyncstroom<QList<Materiaalmap>> volgMateriaalmappen() override {
        auto [stroom, bron] = Asyncstroom<QList<Materiaalmap>>::maak();
        mapbronnen.append(bron);
        return std::move(stroom);
    }
    // The line carries the folder as well as the id, with "-" for a piece outside any folder, e.g.
    // "bewaarMateriaalstuk M1 -". Tests can thus check where a piece was stored, not just that it
    // was.
    QCoro::Task<> bewaarMateriaalstuk(Materiaalstuk stuk) override {
        g->log.append(u"bewaarMateriaalstuk "_s + stuk.id + u' ' + stuk.mapId.value_or(u"-"_s));
        co_return;
    }
    QCoro::Task<> verwijderMateriaalstuk(QString id) override {
        g->log.append(u"verwijderMateriaalstuk "_s + id);
        co_return;
    }
    QCoro::Task<> bewaarMateriaalmap(Materiaalmap map) override {
        g->log.append(u"bewaarMateriaalmap "_s + map.id);
        co_return;
    }
    QCoro::Task<> verwijderMateriaalmap(QString id) override {
        g->log.append(u"verwijderMateriaalmap "_s + id);
        co_return;
    }
};

// Builds a piece whose name equals its id, dated on the given day of October 2025. Without further
// arguments it is a pdf of 1 October in no folder.
Materiaalstuk stuk(const QString& id, std::optional<QString> mapId = std::nullopt,
                   const QString& soort = u"application/pdf"_s, int dag = 1) {
    return Materiaalstuk{id, id, soort, std::move(mapId), dagInBrussel(2025, 10, dag), std::nullopt};
}

// Stands in the place of a lesson id in the paths of own-material files and in the call that
// stores a drawing.
const QString eigen = u"eigen-materiaal"_s;

// The fixture each test builds for itself. Members are built in the order written, so o exists
// before the two fakes take its data. They are destroyed in reverse, so the store goes first,
// while the doelen it holds a pointer to still exist.
struct Opzet {
    Opstelling o;
    std::shared_ptr<Wachtopslag> opslag = std::make_shared<Wachtopslag>(o.g);
    std::shared_ptr<Materiaalbewaarplaats> bewaarplaats = std::make_shared<Materiaalbewaarplaats>(o.g);
    std::unique_ptr<Administratie> a;

    Opzet() {
        a = std::make_unique<Administratie>(bewaarplaats, std::nullopt, opslag, &o.doelen, o.klok,
                                            o.voorkeuren);
    }
    // Gives a copy of the lesson as the store holds it at this moment, or nothing when the id is
    // not there. Changing the copy has no effect until it is saved.
    std::optional<Les> lesMetId(const QString& id) const {
        for (const Les& l : a->lessen())
            if (l.id == id)
                return l;
        return std::nullopt;
    }
    // Events are processed first, so that work still queued on the event loop gets to write its
    // line. The result keeps just the own-material writes and the "wis " lines of the file store.
    // The shared log itself is not emptied: a test that wants to look at a second round alone has
    // to clear it.
    QStringList log() {
        QCoreApplication::processEvents();
        return o.g->log.filter(QRegularExpression(u"^(bewaarMateriaal|verwijderMateriaal|wis )"_s));
    }
};

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the rows for its
// namesake. No state passes from one test to the next, as each has its own Opzet.
class AdministratieEigenMateriaalTest : public QObject {
    Q_OBJECT

private slots:
    // Deliveries sorted newest first (stable) and folders in natural order, told only when they differ.
    void wachters() {
        Opzet z;
        QSignalSpy stukken(z.a.get(), &Administratie::materiaalGewijzigd);
        QSignalSpy mappen(z.a.get(), &Administratie::materiaalmappenGewijzigd);
        z.a->startMateriaalwachters();
        // Starting the watchers subscribes at once, and a single time, which makes index 0 below
        // valid.
        QCOMPARE(z.bewaarplaats->stukbronnen.size(), 1);
        // Two pieces share 9 October and come as a, b. A stable sort must leave them in that
        // order, ahead of the piece of 1 October.
        const QList<Materiaalstuk> geleverd{stuk(u"oud"_s, {}, u"image/png"_s, 1),
                                            stuk(u"nieuw-a"_s, {}, u"image/png"_s, 9),
                                            stuk(u"nieuw-b"_s, {}, u"image/png"_s, 9)};
        z.bewaarplaats->stukbronnen[0].geef(geleverd);
        // The names test two rules together: 10 counts as a number and case is ignored. Ids 1, 2,
        // 3 therefore come out as 3, 2, 1, whereas a plain text comparison would put "Map 10"
        // before "map 2".
        z.bewaarplaats->mapbronnen[0].geef({Materiaalmap{u"1"_s, u"Map 10"_s},
                                            Materiaalmap{u"2"_s, u"map 2"_s},
                                            Materiaalmap{u"3"_s, u"Map 1"_s}});
        QTRY_COMPARE(mappen.size(), 1);
        QTRY_COMPARE(stukken.size(), 1);
        QCOMPARE(ids(z.a->materiaal()), (QStringList{u"nieuw-a"_s, u"nieuw-b"_s, u"oud"_s}));
        QCOMPARE(ids(z.a->materiaalmappen()), (QStringList{u"3"_s, u"2"_s, u"1"_s}));
        // The same pieces in another delivered order sort to the same list: nobody is told.
        z.bewaarplaats->stukbronnen[0].geef({geleverd[0], geleverd[1], geleverd[2]});
        // This delivery does differ, so it is told. The total becomes 2: one for the first
        // delivery, none for the repeat, one for this. Waiting for the list to shrink also ensures
        // that the repeat before it has been handled when the signals are counted.
        z.bewaarplaats->stukbronnen[0].geef({geleverd[0]});
        QTRY_COMPARE(z.a->materiaal().size(), 1);
        QCOMPARE(stukken.size(), 2);

        // An ended stream frees only its own watcher; a cancelled one keeps its handle.
        z.bewaarplaats->stukbronnen[0].sluit();
        QTRY_VERIFY(!z.a->materiaalwachter());
        QVERIFY(z.a->materiaalmappenwachter());
        z.a->materiaalmappenwachter()->annuleer();
        z.bewaarplaats->mapbronnen[0].sluit();
        // One turn of the event loop gives a wrong release the chance to happen. A QTRY_VERIFY
        // would pass at once, since the handle is still set, and so would prove nothing.
        QTest::qWait(0);
        QVERIFY(z.a->materiaalmappenwachter());
    }

    // A chosen file: kind, then size, then upload; the record only once the file is stored.
    void bestandAlsMateriaal_data() {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<qsizetype>("grootte");
        QTest::addColumn<bool>("weigert");
        QTest::addColumn<QString>("fout");
        // The limit is 25 × 1024 × 1024 = 26,214,400 bytes, and a file has to stay below it:
        // 26,214,399 is taken.
        QTest::newRow("een byte onder de grens")
            << u"application/pdf"_s << qsizetype(26'214'399) << false << QString();
        QTest::newRow("geluid") << u"audio/mp4"_s << qsizetype(5) << false << QString();
        // Exactly 26,214,400 bytes is already refused, so the comparison includes the limit
        // itself.
        QTest::newRow("op de grens") << u"application/pdf"_s << qsizetype(26'214'400) << false
                                     << u"De bijlage is groter dan 25 MB en kon niet bewaard worden."_s;
        // Both the kind and the size are wrong here. The message about the kind shows which check
        // comes first.
        QTest::newRow("soort voor grootte")
            << u"application/msword"_s << qsizetype(26'214'400) << false
            << u"“ Verslag ” kan er niet bij: een afbeelding, een pdf of geluid kan wel."_s;
        // The kind is compared as a whole, so a parameter behind "application/pdf" is enough to
        // have it refused. The message quotes the name with its spaces, as it was given.
        QTest::newRow("pdf met parameters")
            << u"application/pdf; charset=x"_s << qsizetype(5) << false
            << u"“ Verslag ” kan er niet bij: een afbeelding, een pdf of geluid kan wel."_s;
        // The file passes both checks and then the store refuses the upload. The reason it gives
        // is put behind the fixed text.
        QTest::newRow("opladen mislukt") << u"image/png"_s << qsizetype(5) << true
                                         << u"De bijlage kon niet bewaard worden: opladen mislukt"_s;
    }
    void bestandAlsMateriaal() {
        QFETCH(QString, soort);
        QFETCH(qsizetype, grootte);
        QFETCH(bool, weigert);
        QFETCH(QString, fout);
        Opzet z;
        z.opslag->weigert = weigert;
        const QByteArray data(grootte, 'x');
        // The local hides the helper function stuk for the rest of this test.
        const std::optional<Materiaalstuk> stuk =
            wacht(z.a->bewaarBestandAlsMateriaal(data, u" Verslag "_s, soort, u"D1"_s, 12.5));
        // A refused file must leave no trace: no result, no piece in the list, no stored file and
        // no write to the repository. Only the error text tells what happened.
        if (!fout.isEmpty()) {
            QCOMPARE(stuk, std::nullopt);
            QCOMPARE(z.a->laadfout(), fout);
            QVERIFY(z.a->materiaal().isEmpty());
            QVERIFY(z.opslag->bestanden.isEmpty());
            QVERIFY(z.log().isEmpty());
            return;
        }
        QVERIFY(stuk);
        // The id is made during saving, so the expected value borrows it from the result. The name
        // keeps its outer spaces, and the time is that of the test clock.
        QCOMPARE(*stuk, (Materiaalstuk{stuk->id, u" Verslag "_s, soort, u"D1"_s, z.o.klok.nu(), 12.5}));
        QCOMPARE(z.a->materiaal(), QList<Materiaalstuk>{*stuk});
        // Two extensions will do, because the image row expects an error and has already returned
        // above.
        const QString extensie = soort == u"audio/mp4"_s ? u"m4a"_s : u"pdf"_s;
        QCOMPARE(z.opslag->bestanden.value(z.opslag->bijlagepad(eigen, stuk->id, extensie)), data);
        QCOMPARE(z.log(), QStringList{u"bewaarMateriaalstuk "_s + stuk->id + u" D1"_s});
        QCOMPARE(stuk->naarDocument().keys().size(), 6);
    }

    // A recording is given no name or kind: it is stored as audio/mp4 with an empty name.
    // "Voorgespeeld" is worked out when the name is shown and is not part of the record.
    void opnameAlsMateriaal() {
        Opzet z;
        const std::optional<Materiaalstuk> stuk =
            wacht(z.a->bewaarOpnameAlsMateriaal("klank", u"D1"_s, 12.5));
        QVERIFY(stuk);
        QCOMPARE(*stuk, (Materiaalstuk{stuk->id, QString(), u"audio/mp4"_s, u"D1"_s, z.o.klok.nu(), 12.5}));
        QCOMPARE(stuk->weergavenaam(), u"Voorgespeeld"_s);
        QCOMPARE(z.opslag->bestanden.value(z.opslag->bijlagepad(eigen, stuk->id, u"m4a"_s)),
                 QByteArray("klank"));
    }

    // A drawing saved again: a new id takes the old piece's place in time and folder and the old piece
    // and its files go; the same id is replaced in place.
    void tekeningAlsMateriaal() {
        Opzet z;
        Materiaalstuk oud = stuk(u"T-oud"_s, u"D1"_s, u"tekening"_s, 3);
        z.a->zetMateriaal({stuk(u"M1"_s, {}, u"image/png"_s, 9), oud});
        const Materiaalstuk nieuw =
            z.a->bewaarTekeningAlsMateriaal(u"T-nieuw"_s, u" Schets "_s, u"D2"_s, oud);
        // The folder passed in is D2, yet the piece ends up in D1: the folder of the piece being
        // replaced wins, and so does its date of 3 October.
        QCOMPARE(nieuw,
                 (Materiaalstuk{u"T-nieuw"_s, u" Schets "_s, u"tekening"_s, u"D1"_s, oud.gemaaktOp, {}}));
        // The new piece stands in front of M1 although its date is the earlier one. Saving puts a
        // new id at the head and does not sort by date.
        QCOMPARE(ids(z.a->materiaal()), (QStringList{u"T-nieuw"_s, u"M1"_s}));
        const QStringList log = z.log();
        QVERIFY(log.contains(u"verwijderMateriaalstuk T-oud"_s));
        QVERIFY(log.contains(u"wis "_s + z.opslag->tekeningpad(eigen, u"T-oud"_s)));
        // Clearing up the old piece must not touch the files of the new one, so no line may hold
        // both "wis" and the new id.
        QVERIFY(!log.filter(u"T-nieuw"_s).filter(u"wis"_s).size());

        // Without this the lines of the first save would be counted in the exact comparison below.
        z.o.g->log.clear();
        // Here the piece before it has the same id, so nothing may be deleted: one write is all
        // the log may show. The folder and the date are again those of the earlier piece, not D2
        // and now.
        const Materiaalstuk weer =
            z.a->bewaarTekeningAlsMateriaal(u"T-nieuw"_s, u"Schets 2"_s, u"D2"_s, nieuw);
        QCOMPARE(weer.gemaaktOp, oud.gemaaktOp);
        QCOMPARE(weer.mapId, std::optional<QString>(u"D1"_s));
        QCOMPARE(ids(z.a->materiaal()), (QStringList{u"T-nieuw"_s, u"M1"_s}));
        QCOMPARE(z.log(), QStringList{u"bewaarMateriaalstuk T-nieuw D1"_s});

        // A new drawing without a piece before it: the folder open, now.
        const Materiaalstuk los = z.a->bewaarTekeningAlsMateriaal(u"T3"_s, QString(), u"D2"_s, std::nullopt);
        QCOMPARE(los.mapId, std::optional<QString>(u"D2"_s));
        QCOMPARE(los.gemaaktOp, z.o.klok.nu());
    }

    // Each row gives a piece and the title, description, file name and kind of path that must
    // follow from it.
    void deelstuk_data() {
        QTest::addColumn<Materiaalstuk>("stuk");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("omschrijving");
        QTest::addColumn<QString>("bestandsnaam");
        QTest::addColumn<bool>("beeld");
        // The name already ends in ".PNG". The file name must not get a second extension, so the
        // comparison has to ignore case.
        Materiaalstuk tekening = stuk(u"T1"_s, {}, u"tekening"_s);
        tekening.naam = u"Schets.PNG"_s;
        QTest::newRow("tekening") << tekening << u"Schets.PNG"_s << u"Tekening"_s << u"Schets.PNG"_s << true;
        // The title loses the outer spaces but keeps the slash. In the file name the slash becomes
        // a hyphen, because there it would separate folders: " Etude 1/2 " gives "Etude 1-2.pdf".
        Materiaalstuk blad = stuk(u"M1"_s);
        blad.naam = u" Etude 1/2 "_s;
        QTest::newRow("pdf") << blad << u"Etude 1/2"_s << u"Pdf"_s << u"Etude 1-2.pdf"_s << false;
        // With an empty name the title falls back on the display name, which then also forms the
        // file name.
        Materiaalstuk geluid = stuk(u"M2"_s, {}, u"audio/mp4"_s);
        geluid.naam = QString();
        QTest::newRow("naamloos geluid")
            << geluid << u"Voorgespeeld"_s << u"Geluid"_s << u"Voorgespeeld.m4a"_s << false;
    }
    void deelstuk() {
        QFETCH(Materiaalstuk, stuk);
        QFETCH(QString, titel);
        QFETCH(QString, omschrijving);
        QFETCH(QString, bestandsnaam);
        QFETCH(bool, beeld);
        Opzet z;
        const Deelstuk deel = Deelstukken::deelstukVanMateriaal(*z.a, stuk);
        QCOMPARE(deel.sleutel, stuk.id);
        QCOMPARE(deel.titel, titel);
        QCOMPARE(deel.omschrijving, omschrijving);
        QCOMPARE(deel.bestandsnaam, bestandsnaam);
        // For a drawing the part points at its image; for other kinds it points at the attachment,
        // whose extension follows from the kind.
        QCOMPARE(deel.opslagPad,
                 beeld ? z.opslag->tekeningbeeldpad(eigen, stuk.id)
                       : z.opslag->bijlagepad(eigen, stuk.id, stuk.alsBijlage().bestandsextensie()));
        QCOMPARE(deel.eigenaarId, std::nullopt);
    }

    // The piece's content on a lesson: an unnamed drawing keeps its white sheet and gets no name, and
    // edits that reached the store during the upload stay.
    void naarLes() {
        Opzet z;
        z.a->zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s)});
        z.a->zetLessen({les(u"L1"_s, u"I1"_s)});
        const std::optional<QString> witId = wacht(z.a->bewaarTekening("inkt", eigen, true));
        QVERIFY(witId);
        // The recording is put straight into the file store, as copying needs a source file under
        // the own-material path.
        z.opslag->bestanden.insert(z.opslag->bijlagepad(eigen, u"M2"_s, u"m4a"_s), "klank");
        const Materiaalstuk tekening{*witId, QString(), u"tekening"_s, {}, z.o.klok.nu(), {}};
        const Materiaalstuk geluid{u"M2"_s, QString(), u"audio/mp4"_s, u"D1"_s, z.o.klok.nu(), 42.0};
        // Set after the drawing is stored, so that it acts on the copying alone. It edits the
        // lesson while an upload is under way, which forces the copy to be added to the lesson as
        // the store then has it.
        z.opslag->tijdensOpladen = [&] {
            Les bewerkt = *z.lesMetId(u"L1"_s);
            bewerkt.opdrachten += u"+"_s;
            z.a->bewaarLes(bewerkt);
        };
        // The lesson passed in is a bare one without the "+". If the result were built on it, the
        // edit made during the upload would be lost.
        const auto metTekening = wacht(z.a->kopieerMateriaalNaarLes(tekening, les(u"L1"_s, u"I1"_s)));
        QVERIFY(metTekening);
        const auto& [les1, tekeningId] = *metTekening;
        QCOMPARE(les1.tekeningIds, QStringList{tekeningId});
        QVERIFY(les1.tekeningnamen.isEmpty());
        QCOMPARE(les1.opdrachten, u"+"_s);
        QVERIFY(wacht(z.a->isWitBlad(u"L1"_s, tekeningId)));

        // Again a bare lesson is passed, now lacking the first edit and the drawing too. The
        // result must hold both, with "++" after the second upload.
        const auto metGeluid = wacht(z.a->kopieerMateriaalNaarLes(geluid, les(u"L1"_s, u"I1"_s)));
        QVERIFY(metGeluid);
        QCOMPARE(metGeluid->first.bijlagen,
                 (QList<Les::Bijlage>{{metGeluid->second, QString(), u"audio/mp4"_s, z.o.klok.nu(), 42.0}}));
        QCOMPARE(metGeluid->first.opdrachten, u"++"_s);
        QCOMPARE(metGeluid->first.tekeningIds, QStringList{tekeningId});
        // What the caller gets back is the same lesson the store holds, so it can go on with it
        // without reading again.
        QCOMPARE(*z.lesMetId(u"L1"_s), metGeluid->first);
        QCOMPARE(z.opslag->bestanden.value(z.opslag->bijlagepad(u"L1"_s, metGeluid->second, u"m4a"_s)),
                 QByteArray("klank"));
    }

    // A group hour at 17:00 and an individual one at 16:30 with two pupils: the pupils first.
    void lesplaatsen() {
        Opzet z;
        // 20 October 2025 is a Monday, so the hours set for Monday apply and the one for Tuesday
        // must drop out.
        const QDateTime maandag = dagInBrussel(2025, 10, 20, 9);
        z.a->zetAcademies({academie(u"A"_s)});
        // The last argument counts minutes from midnight: 1020 / 60 = 17, so 17:00. Likewise 990
        // is 16:30 and 545 is 09:05.
        Lesuur groep = lesuur(u"G"_s, u"A"_s, 2025, Weekdag::maandag, 1020);
        groep.vak = u" Koor "_s;
        Lesuur leeg = lesuur(u"G2"_s, u"A"_s, 2025, Weekdag::maandag, 545);
        leeg.vak = QString();
        z.a->zetLesuren({groep, lesuur(u"U"_s, u"A"_s, 2025, Weekdag::maandag, 990), leeg,
                         lesuur(u"dinsdag"_s, u"A"_s, 2025, Weekdag::dinsdag, 600)});
        // P2 has neither first nor family name, which differs from a pupil that is not in the list
        // at all: they get "Naamloze leerling" and "Leerling".
        z.a->zetLeerlingen(
            {leerling(u"P1"_s, u"A"_s, u"Ann"_s, u"Peeters"_s), leerling(u"P2"_s, u"A"_s, {}, {})});
        // All three are placed on hour U, so that one hour yields three places, each with the id
        // of its enrolment. I3 points at a pupil the store does not have and still gets a place.
        z.a->zetInschrijvingen({plaatsing(u"I1"_s, u"P1"_s, {}, {u"U"_s}),
                                plaatsing(u"I2"_s, u"P2"_s, {}, {u"U"_s}),
                                plaatsing(u"I3"_s, u"weg"_s, {}, {u"U"_s})});
        // The pupils of an hour in the order of its members (by family name).
        const QList<Administratie::Lesplaats> plaatsen = z.a->lesplaatsen(maandag, belgischeKalender());
        QStringList uit;
        for (const Administratie::Lesplaats& p : plaatsen)
            uit.append(p.id + u'|' + p.naam + u'|' + p.tijd);
        // Places are ordered by time. A group hour gives a single place with "groep-" before the
        // hour's id and its subject trimmed. At 16:30 the two without a known family name come
        // before Peeters.
        QCOMPARE(uit, (QStringList{u"groep-G2|"_s + naamVanGroepsuur(leeg) + u"|09:05"_s,
                                   u"I2|Naamloze leerling|16:30"_s, u"I3|Leerling|16:30"_s,
                                   u"I1|Ann Peeters|16:30"_s, u"groep-G|Koor|17:00"_s}));
        // The day before is a Sunday, for which no hour is set.
        QVERIFY(z.a->lesplaatsen(dagInBrussel(2025, 10, 19, 9), belgischeKalender()).isEmpty());
    }

    // A place without a lesson that day gets one, stored with the copied file.
    void naarLesplaats() {
        Opzet z;
        z.a->zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s)});
        z.opslag->bestanden.insert(z.opslag->bijlagepad(eigen, u"M2"_s, u"pdf"_s), "pdf");
        const Materiaalstuk blad{u"M2"_s, u"Etude"_s, u"application/pdf"_s, {}, z.o.klok.nu(), {}};
        // The place is named by its enrolment and a day. No lesson exists yet, so this call has to
        // make one before the file can hang on it.
        QVERIFY(wacht(z.a->voegMateriaalToeAanLesplaats(blad, u"I1"_s, dagInBrussel(2025, 10, 20, 0))));
        QCOMPARE(z.a->lessen().size(), 1);
        const Les les = z.a->lessen().first();
        QCOMPARE(les.inschrijvingId, u"I1"_s);
        QCOMPARE(les.datum.date(), QDate(2025, 10, 20));
        QCOMPARE(les.bijlagen.size(), 1);
        QCOMPARE(les.bijlagen.first().naam, u"Etude"_s);
    }

    // A place removed while the file went up gets no new lesson, and keeps no file.
    void naarVerdwenenLesplaats() {
        Opzet z;
        z.a->zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s)});
        z.opslag->bestanden.insert(z.opslag->bijlagepad(eigen, u"M2"_s, u"pdf"_s), "pdf");
        // The files as they were, to compare with once the attempt has failed.
        const auto voor = z.opslag->bestanden;
        // The enrolment is still there when the call begins and disappears during the upload. Only
        // a check made after the upload can notice that.
        z.opslag->tijdensOpladen = [&] { z.a->zetInschrijvingen({}); };
        const Materiaalstuk blad{u"M2"_s, u"Etude"_s, u"application/pdf"_s, {}, z.o.klok.nu(), {}};
        QVERIFY(!wacht(z.a->voegMateriaalToeAanLesplaats(blad, u"I1"_s, dagInBrussel(2025, 10, 20, 0))));
        QVERIFY(z.a->lessen().isEmpty());
        QCOMPARE(z.a->laadfout(), u"Etude kon niet bij de les: de les bestaat niet meer"_s);
        // Lets the removal of the uploaded copy run; without it the comparison could come too
        // early.
        QCoreApplication::processEvents();
        QCOMPARE(z.opslag->bestanden, voor);
    }

    void mappenvolgorde_data() {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QStringList>("volgorde");
        QTest::newRow("getallen naar waarde") << QStringList{u"Map 10"_s, u"Map 2"_s, u"Map 1"_s}
                                              << QStringList{u"Map 1"_s, u"Map 2"_s, u"Map 10"_s};
        QTest::newRow("hoofdletters tellen niet")
            << QStringList{u"b"_s, u"A"_s, u"c"_s} << QStringList{u"A"_s, u"b"_s, u"c"_s};
        QTest::newRow("gelijke namen houden hun plaats")
            << QStringList{u"Etude"_s, u"etude"_s, u"Arpeggio"_s}
            << QStringList{u"Arpeggio"_s, u"Etude"_s, u"etude"_s};
    }
    // Folders are made one by one, so the list has to be in order after each addition. Names that
    // differ in case alone count as equal and stay in the order in which they were made.
    void mappenvolgorde() {
        QFETCH(QStringList, namen);
        QFETCH(QStringList, volgorde);
        Opzet z;
        for (const QString& naam : namen)
            QVERIFY(z.a->maakMateriaalmap(naam));
        QStringList uit;
        for (const Materiaalmap& m : z.a->materiaalmappen())
            uit.append(m.naam);
        QCOMPARE(uit, volgorde);
    }

    void mapNamen() {
        Opzet z;
        // A name of nothing but white space makes no folder and writes nothing, which the two log
        // lines at the end confirm.
        QCOMPARE(z.a->maakMateriaalmap(u"  \t "_s), std::nullopt);
        const std::optional<Materiaalmap> map = z.a->maakMateriaalmap(u"  Toonladders "_s);
        QVERIFY(map);
        QCOMPARE(map->naam, u"Toonladders"_s);
        // Saving a folder keeps the name as given.
        z.a->bewaarMateriaalmap(Materiaalmap{map->id, u" Ladders "_s});
        QCOMPARE(z.a->materiaalmappen(), QList<Materiaalmap>{(Materiaalmap{map->id, u" Ladders "_s})});
        QCOMPARE(z.log(),
                 QStringList({u"bewaarMateriaalmap "_s + map->id, u"bewaarMateriaalmap "_s + map->id}));
    }

    void stukkenWijzigen() {
        Opzet z;
        z.a->zetMateriaal({stuk(u"M1"_s), stuk(u"M2"_s)});
        z.a->herdoopMateriaalstuk(z.a->materiaal().at(1), u"  Etude 3 "_s);
        // Unlike a new folder, a piece may be given a blank name: it is stored as empty rather
        // than refused.
        z.a->herdoopMateriaalstuk(z.a->materiaal().at(0), u"   "_s);
        // The piece is read from the list again, so it carries the name given above. That name is
        // still there after the move.
        z.a->verplaatsMateriaalstuk(z.a->materiaal().at(1), u"D1"_s);
        // Replaced in place, not moved to the front.
        QCOMPARE(ids(z.a->materiaal()), (QStringList{u"M1"_s, u"M2"_s}));
        QCOMPARE(z.a->materiaal().at(0).naam, QString());
        QCOMPARE(z.a->materiaal().at(1).naam, u"Etude 3"_s);
        // The argument has three meanings: an id gives the pieces in that folder, an empty string
        // those in no folder, and nullopt gives all pieces.
        QCOMPARE(z.a->materiaalInMap(u"D1"_s), QList<Materiaalstuk>{z.a->materiaal().at(1)});
        QCOMPARE(z.a->materiaalInMap(QString()), QList<Materiaalstuk>{z.a->materiaal().at(0)});
        QCOMPARE(z.a->materiaalInMap(std::nullopt), z.a->materiaal());
    }

    void mapVerwijderen() {
        Opzet z;
        z.a->zetMateriaalmappen({Materiaalmap{u"D1"_s, u"Ladders"_s}, Materiaalmap{u"D2"_s, u"Etudes"_s}});
        // M2 lies in the other folder and must keep it; the drawing M4 shows that the kind of
        // piece makes no difference.
        z.a->zetMateriaal({stuk(u"M1"_s, u"D1"_s), stuk(u"M2"_s, u"D2"_s), stuk(u"M3"_s, u"D1"_s),
                           stuk(u"M4"_s, u"D1"_s, u"tekening"_s)});
        z.a->verwijderMateriaalmap(u"D1"_s);
        QCOMPARE(ids(z.a->materiaalmappen()), QStringList{u"D2"_s});
        QCOMPARE(ids(z.a->materiaalInMap(QString())), (QStringList{u"M1"_s, u"M3"_s, u"M4"_s}));
        QCOMPARE(z.a->materiaal().at(1).mapId, std::optional<QString>(u"D2"_s));
        // The three pieces are rewritten without the folder; no file is deleted.
        QCOMPARE(z.log(), (QStringList{u"bewaarMateriaalstuk M1 -"_s, u"bewaarMateriaalstuk M3 -"_s,
                                       u"bewaarMateriaalstuk M4 -"_s, u"verwijderMateriaalmap D1"_s}));
    }

    void stukVerwijderen() {
        Opzet z;
        z.a->zetMateriaal({stuk(u"M1"_s), stuk(u"M2"_s, std::nullopt, u"tekening"_s)});
        z.a->verwijderMateriaalstuk(z.a->materiaal().at(0));
        // Index 0 again: once M1 is gone, M2 has moved up to the front.
        z.a->verwijderMateriaalstuk(z.a->materiaal().at(0));
        QVERIFY(z.a->materiaal().isEmpty());
        const QStringList log = z.log();
        // Each record's delete goes before its files.
        const qsizetype blad = log.indexOf(u"verwijderMateriaalstuk M1"_s);
        const qsizetype tekening = log.indexOf(u"verwijderMateriaalstuk M2"_s);
        // indexOf gives -1 for a missing line. Without this check an absent record delete would
        // count as earlier than any file delete, and the comparisons below would pass wrongly.
        QVERIFY(blad >= 0 && tekening >= 0);
        QVERIFY(log.indexOf(u"wis "_s + z.opslag->bijlagepad(eigen, u"M1"_s, u"pdf"_s)) > blad);
        QVERIFY(log.indexOf(u"wis "_s + z.opslag->tekeningpad(eigen, u"M2"_s)) > tekening);
    }

    // An id with "../" in it would make a path that leads out of the folder for own material. The
    // record is deleted all the same, but the file store gets no delete: the log holds that single
    // line.
    void onveiligeIdWistNiets() {
        Opzet z;
        z.a->zetMateriaal({stuk(u"../M1"_s)});
        z.a->verwijderMateriaalstuk(z.a->materiaal().at(0));
        QCOMPARE(z.log(), QStringList{u"verwijderMateriaalstuk ../M1"_s});
    }
};

// Starts the tests with a QCoreApplication and no GUI, which is enough for the event loop they
// use. The .moc include below is needed because a class with Q_OBJECT is declared in a .cpp file.
QTEST_GUILESS_MAIN(AdministratieEigenMateriaalTest)
#include "AdministratieEigenMateriaalTest.moc"
