// The own-material screen without a display: the filter's title and empty texts, the folder rows and
// folder operations, moving pieces, the recorder's paths into the chosen folder, the imports that
// follow a folder switch, and the folder column's width across a restart.
#include "../../Geluid/Nepopnemer.h"
#include "../../Kern/Opstelling.h"
#include "../Bijlagen/Sluisopslag.h"

#include "Geluid/Opnamebalie.h"
#include "Geluid/StilleSpeler.h"
#include "Tarsendo/Materiaal/EigenmateriaalschermModel.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

namespace {

using Model = EigenmateriaalschermModel;

// Runs the screen's model against a real administration whose file storage can hold uploads back,
// with a fake recorder and a silent player in place of devices. Vaste wires these together and
// keeps plain pointers to the fakes, so a test can act as the device and then read the model's
// answers. Slow work is met in two ways: wacht runs a task to its end, while the QTRY macros let
// the event loop turn until a state is reached. In filters nullopt means all pieces and an empty
// string the pieces without a folder, a difference many expectations rest on.
Materiaalstuk stuk(const QString& id, std::optional<QString> map = std::nullopt,
                   const QString& soort = u"application/pdf"_s) {
    return Materiaalstuk{id, id, soort, std::move(map), dagInBrussel(2025, 10, 13), std::nullopt};
}

// The model is declared last and so destroyed first, while the administration and storage it works
// on still exist. opnemer and speler point into objects the model owns, so they are valid only as
// long as that model lives.
struct Vaste {
    Opstelling o;
    std::shared_ptr<Sluisopslag> opslag = std::make_shared<Sluisopslag>(o.g);
    Administratie* a = nullptr;
    Nepopnemer* opnemer = nullptr;
    StilleSpeler* speler = nullptr;
    std::unique_ptr<Model> m;

    explicit Vaste(bool gevuld = true, Opnamebalie* balie = nullptr) {
        // The storage is put in place before maak is called, so that the administration it returns
        // works with the gate the tests open and close.
        o.bestanden = opslag;
        a = &o.maak();
        if (gevuld) {
            a->zetMateriaalmappen({{u"M1"_s, u"Etudes"_s}, {u"M2"_s, u"Toonladders"_s}});
            // One piece for each situation: in M2, in M1, without a folder, and in a folder "weg"
            // that does not exist. The last one counts under "Alles" but under none of the other
            // rows.
            a->zetMateriaal({stuk(u"Ladder"_s, u"M2"_s), stuk(u"Etude"_s, u"M1"_s), stuk(u"Losse"_s),
                             stuk(u"Oud"_s, u"weg"_s)});
        }
        maakModel(balie);
    }
    // Called again, it acts as a restart: the new model reads the same administration and
    // preferences. The new one is built before the assignment destroys the old one, and both
    // pointers already refer to the new fakes by then.
    void maakModel(Opnamebalie* balie = nullptr) {
        auto eigen = std::make_unique<Nepopnemer>();
        opnemer = eigen.get();
        auto stil = std::make_unique<StilleSpeler>();
        speler = stil.get();
        m = std::make_unique<Model>(*a, std::move(eigen), balie, o.voorkeuren, std::move(stil));
    }
    // Gives null when no piece has the id. Tests that go on to change the store copy the piece out
    // or look it up again.
    const Materiaalstuk* stukMetId(const QString& id) const {
        for (const Materiaalstuk& s : a->materiaal())
            if (s.id == id)
                return &s;
        return nullptr;
    }
    // The stored content of a piece, as the store files it.
    void bewaarInhoud(const Materiaalstuk& s, const QByteArray& data) {
        // The key is built from the piece's id and extension, so content saved for one kind is not
        // found under another. Tests that want a failing fetch simply leave this call out.
        opslag->bestanden.insert(
            opslag->bijlagepad(u"eigen-materiaal"_s, s.id, s.alsBijlage().bestandsextensie()), data);
    }
    // An unknown piece gives "?", because nullopt already means a piece without a folder and the
    // two must not be confused in a comparison.
    std::optional<QString> mapVan(const QString& id) const {
        for (const Materiaalstuk& s : a->materiaal())
            if (s.id == id)
                return s.mapId;
        return u"?"_s;
    }
};

// Returns the full path, or an empty string if the file cannot be opened. The QFile closes as the
// function ends, so the bytes are on disk before the caller imports them.
QString bestand(const QTemporaryDir& map, const QString& naam, const QByteArray& inhoud) {
    QFile f(map.filePath(naam));
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(inhoud);
    return f.fileName();
}

} // namespace

// Each test makes its own Vaste, so no test depends on what another left behind. A function ending
// in _data fills the table for its namesake, which Qt Test then runs once for each row.
class EigenmateriaalschermModelTest : public QObject {
    Q_OBJECT

private slots:
    void titel_data() {
        QTest::addColumn<std::optional<QString>>("map");
        QTest::addColumn<QString>("titel");
        // This is the folder new pieces go into, which is not the same as the filter: both "Alles"
        // and "Zonder map" give nullopt here, although their filters differ.
        QTest::addColumn<std::optional<QString>>("gekozen");
        QTest::newRow("alles") << std::optional<QString>() << u"Alles"_s << std::optional<QString>();
        QTest::newRow("zonder map") << std::optional<QString>(u""_s) << u"Zonder map"_s
                                    << std::optional<QString>();
        QTest::newRow("map") << std::optional<QString>(u"M2"_s) << u"Toonladders"_s
                             << std::optional<QString>(u"M2"_s);
        // Removed on another device while chosen: new pieces still go there, as the store decides.
        QTest::newRow("verdwenen map")
            << std::optional<QString>(u"weg"_s) << u"Map"_s << std::optional<QString>(u"weg"_s);
    }
    void titel() {
        QFETCH(std::optional<QString>, map);
        QFETCH(QString, titel);
        QFETCH(std::optional<QString>, gekozen);
        Vaste v;
        QCOMPARE(v.m->titel(), u"Alles"_s);
        v.m->zetMap(map);
        QCOMPARE(v.m->titel(), titel);
        QCOMPARE(v.m->gekozenMapId(), gekozen);
    }

    void leegtekst_data() {
        QTest::addColumn<bool>("gevuld");
        QTest::addColumn<std::optional<QString>>("map");
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<std::optional<QString>>("tekst");
        // Serves in two columns: as a filter it means all pieces, as an expected text it means
        // that the list is not empty and nothing is said.
        const std::optional<QString> geen;
        QTest::newRow("lege administratie") << false << geen << QString() << std::optional(Model::nogNiets);
        QTest::newRow("lege map") << true << std::optional<QString>(u"M3"_s) << QString()
                                  << std::optional(Model::legeMap);
        QTest::newRow("niets gevonden") << true << geen << u"xyz"_s << std::optional(Model::nietsGevonden);
        // The message looks at the text as typed, so a single space already counts as a search and
        // turns the empty-folder text into "nothing found". The filtering itself ignores that
        // space, which is why the row with M2 below still shows its piece and expects no text.
        QTest::newRow("spatie in lege map")
            << true << std::optional<QString>(u"M3"_s) << u" "_s << std::optional(Model::nietsGevonden);
        QTest::newRow("spatie in lege administratie")
            << false << geen << u" "_s << std::optional(Model::nietsGevonden);
        QTest::newRow("spatie in gevulde map") << true << std::optional<QString>(u"M2"_s) << u" "_s << geen;
        QTest::newRow("gevonden") << true << geen << u"ladder"_s << geen;
    }
    void leegtekst() {
        QFETCH(bool, gevuld);
        QFETCH(std::optional<QString>, map);
        QFETCH(QString, zoek);
        QFETCH(std::optional<QString>, tekst);
        Vaste v(gevuld);
        // M3 exists only here and gets no pieces, which makes it the empty folder of the table.
        if (gevuld)
            v.a->zetMateriaalmappen(
                {{u"M1"_s, u"Etudes"_s}, {u"M2"_s, u"Toonladders"_s}, {u"M3"_s, u"Leeg"_s}});
        v.m->zetMap(map);
        v.m->zetZoek(zoek);
        QCOMPARE(v.m->leegtekst(), tekst);
    }

    // Every folder has its row, counted as the store files its pieces; zero counts are the view's
    // to hide.
    void maprijen() {
        Vaste v(false);
        v.a->zetMateriaal({stuk(u"A"_s), stuk(u"B"_s)});
        using Rij = Model::Maprij;
        // Neither piece has a folder, yet without any folders there is no "Zonder map" row: it
        // would only repeat "Alles".
        QCOMPARE(v.m->maprijen(), (QList<Rij>{{u"tray.full"_s, u"Alles"_s, std::nullopt, true, 2, false}}));

        Vaste w;
        w.m->zetMap(u"M1"_s);
        // The counts after the first row add up to 3 and not 4, because Oud names a folder that
        // does not exist and is counted under "Alles" alone.
        QCOMPARE(w.m->maprijen(), (QList<Rij>{{u"tray.full"_s, u"Alles"_s, std::nullopt, false, 4, false},
                                              {u"tray"_s, u"Zonder map"_s, u""_s, false, 1, true},
                                              {u"folder"_s, u"Etudes"_s, u"M1"_s, true, 1, true},
                                              {u"folder"_s, u"Toonladders"_s, u"M2"_s, false, 1, true}}));
    }

    void nieuweMap() {
        Vaste v;
        v.m->zetMap(u"M1"_s);
        v.m->vraagNieuweMap();
        QVERIFY(v.m->vraagtMapnaam());
        QCOMPARE(v.m->mapnaamtitel(), u"Nieuwe map"_s);
        // Only spaces: nothing is made and the filter stays.
        v.m->zetNieuwenaam(u"   "_s);
        v.m->bewaarMapnaam();
        QVERIFY(!v.m->vraagtMapnaam());
        QCOMPARE(v.a->materiaalmappen().size(), 2);
        QCOMPARE(v.m->map(), u"M1"_s);

        v.m->vraagNieuweMap();
        // The spaces typed the first time must not come back when the question is asked again.
        QCOMPARE(v.m->nieuwenaam(), QString());
        v.m->zetNieuwenaam(u"  Akkoorden \n"_s);
        v.m->bewaarMapnaam();
        QCOMPARE(v.a->materiaalmappen().size(), 3);
        QCOMPARE(v.a->materiaalmappen().first().naam, u"Akkoorden"_s);
        // Making a folder also chooses it. The filter was M1 and now holds the id the store gave
        // the new folder, so the next import or recording goes there.
        QCOMPARE(v.m->map(), v.a->materiaalmappen().first().id);
        QCOMPARE(v.m->titel(), u"Akkoorden"_s);
        QCOMPARE(v.m->leegtekst(), Model::legeMap);
    }

    void mapHernoemen_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("naam");
        QTest::newRow("nieuwe naam") << u" Studies "_s << u"Studies"_s;
        QTest::newRow("leeg houdt de oude") << u""_s << u"Etudes"_s;
        // A blank folder name is dropped and the old one stays. A piece's name behaves
        // differently: there a blank is stored as an empty name, as the table of hernoemen shows.
        QTest::newRow("spaties houden de oude") << u" \n "_s << u"Etudes"_s;
    }
    void mapHernoemen() {
        QFETCH(QString, getypt);
        QFETCH(QString, naam);
        Vaste v;
        v.m->vraagMapnaam({u"M1"_s, u"Etudes"_s});
        QCOMPARE(v.m->mapnaamtitel(), u"Naam van de map"_s);
        QCOMPARE(v.m->nieuwenaam(), u"Etudes"_s);
        v.m->zetNieuwenaam(getypt);
        v.m->bewaarMapnaam();
        QVERIFY(!v.m->vraagtMapnaam());
        // Row 0 is "Alles" and row 1 "Zonder map", so M1 is at 2.
        QCOMPARE(v.m->maprijen().at(2).titel, naam);
        QCOMPARE(v.a->materiaalmappen().size(), 2);
    }

    void mapVerwijderen_data() {
        QTest::addColumn<QString>("gekozen");
        QTest::addColumn<std::optional<QString>>("daarna");
        QTest::newRow("de gekozen map") << u"M2"_s << std::optional<QString>();
        QTest::newRow("een andere map") << u"M1"_s << std::optional<QString>(u"M1"_s);
    }
    void mapVerwijderen() {
        QFETCH(QString, gekozen);
        QFETCH(std::optional<QString>, daarna);
        Vaste v;
        v.m->zetMap(gekozen);
        // Asking only builds the question with its texts and the action behind it. The filter is
        // compared before and after uitvoeren to show that nothing happens until the user
        // confirms.
        const Verwijdering vraag = v.m->mapVerwijdering({u"M2"_s, u"Toonladders"_s});
        QCOMPARE(vraag.titel(), u"De map \u201CToonladders\u201D verwijderen?"_s);
        QCOMPARE(vraag.knop, u"Verwijder"_s);
        QCOMPARE(vraag.uitleg, u"Wat erin staat, blijft: het komt bij Zonder map."_s);
        QCOMPARE(v.m->map(), gekozen);
        vraag.uitvoeren();
        // When the chosen folder goes, the filter falls back to nullopt, "Alles"; a filter on
        // another folder is left as it was.
        QCOMPARE(v.m->map(), daarna);
        QCOMPARE(v.a->materiaalmappen().size(), 1);
        QCOMPARE(v.m->maprijen().at(1).aantal, 2); // "Zonder map" took the ladder
    }

    void verplaatsen() {
        Vaste v;
        // The unknown id is skipped without stopping the others, and the count of 4 below shows
        // that no piece is made for it.
        v.m->verplaatsNaarMap({u"Losse"_s, u"Etude"_s, u"onbekend"_s}, u"M2"_s);
        QCOMPARE(v.mapVan(u"Losse"_s), u"M2"_s);
        QCOMPARE(v.mapVan(u"Etude"_s), u"M2"_s);
        QCOMPARE(v.a->materiaal().size(), 4);
        v.m->verplaatsNaarMap({u"Ladder"_s}, std::nullopt);
        QCOMPARE(v.mapVan(u"Ladder"_s), std::nullopt);

        // Moving on to another row before the first one's leave keeps the new target.
        v.m->zetDoelmap(u"M1"_s);
        v.m->zetDoelmap(u""_s);
        v.m->verlaatDoelmap(u"M1"_s);
        QCOMPARE(v.m->doelmap(), u""_s);
        // Only a leave that names the current target clears it. The result is nullopt, no target
        // at all, whereas the empty string just before was the row for pieces without a folder.
        v.m->verlaatDoelmap(u""_s);
        QCOMPARE(v.m->doelmap(), std::nullopt);
    }

    // A drawing goes into the folder chosen when the sheet stores it; drawn again, it keeps its own.
    void tekening() {
        Vaste v;
        v.m->teken();
        const QString eerste = v.m->tekenen()->id;
        // The folder changes while the sheet is open, so the M1 expected below can only come from
        // reading the filter at the moment of storing.
        v.m->zetMap(u"M1"_s);
        const Materiaalstuk nieuw = v.m->tekeningBewaard(*v.m->tekenen(), u"T1"_s, u"Schets"_s);
        QCOMPARE(nieuw.mapId, u"M1"_s);
        QCOMPARE(v.mapVan(u"T1"_s), u"M1"_s);
        v.m->sluitTekenen();
        QCOMPARE(v.m->tekenen(), std::nullopt);

        v.m->teken(nieuw);
        // Opening the sheet again gives an id of its own, so the two openings can be told apart.
        QVERIFY(v.m->tekenen()->id != eerste);
        // With "Alles" chosen a new drawing would get no folder, so the M1 below must come from
        // the piece itself.
        v.m->zetMap(std::nullopt);
        const Materiaalstuk opnieuw = v.m->tekeningBewaard(*v.m->tekenen(), u"T1"_s, u"Schets 2"_s);
        QCOMPARE(opnieuw.mapId, u"M1"_s);
        QCOMPARE(opnieuw.naam, u"Schets 2"_s);
    }

    // A store that ends after its sheet closed, with another piece's sheet open by then, replaces the
    // piece its own sheet was opened on and leaves the other alone.
    void tekeningNaHetSluiten() {
        Vaste v;
        // Both are copies: Etude is removed from the store further on, and its id is still needed
        // then.
        const Materiaalstuk etude = *v.stukMetId(u"Etude"_s);
        const Materiaalstuk ladder = *v.stukMetId(u"Ladder"_s);
        v.m->teken(etude);
        // The order is copied before the sheet closes, because it carries the piece to replace.
        // Asking the model when the store ends would give Ladder's order, and the wrong piece
        // would be replaced.
        const Model::Tekenopdracht eerste = *v.m->tekenen();
        v.m->sluitTekenen();
        v.m->teken(ladder);
        const Materiaalstuk nieuw = v.m->tekeningBewaard(eerste, u"T2"_s, u"Etude"_s);
        QCOMPARE(nieuw.mapId, u"M1"_s);
        QVERIFY(!v.stukMetId(etude.id));
        QVERIFY(v.stukMetId(ladder.id));
        QVERIFY(v.stukMetId(u"T2"_s));
    }

    // At the maximum the recording goes by itself into the folder chosen at that moment.
    void opnameVanzelfGestopt() {
        Vaste v;
        v.m->zetMap(u"M1"_s);
        v.opnemer->begin();
        QVERIFY(v.m->neemtOp());
        QCOMPARE(v.m->opnameknopuitleg(), u"Stop en bewaar de opname (Ctrl+.)"_s);
        // This is what the fake recorder hands over when it stops, here 180 seconds, so it is set
        // before the maximum is reached.
        v.opnemer->opname = Opnemer::Opname{"klank", 180};
        v.opnemer->bereikMaximum();
        // Storing goes on through the event loop, so pending events have to run before the list is
        // looked at.
        QCoreApplication::processEvents();
        QCOMPARE(v.a->materiaal().size(), 5);
        const Materiaalstuk nieuw = v.a->materiaal().first();
        QCOMPARE(nieuw.soort, u"audio/mp4"_s);
        QCOMPARE(nieuw.mapId, u"M1"_s);
        QCOMPARE(nieuw.duur, 180.0);
        QVERIFY(!v.m->bezig());
        QCOMPARE(v.m->melding(), std::nullopt);
    }

    void opnameStoppenEnWeg() {
        Vaste v;
        // "Weg": nothing stored, nothing said.
        v.opnemer->begin();
        // There is real content to keep, so an unchanged count of 4 shows that weg throws it away
        // and not that there was nothing to store.
        v.opnemer->opname = Opnemer::Opname{"klank", 4};
        v.m->weg();
        QVERIFY(!v.m->neemtOp());
        QCOMPARE(v.a->materiaal().size(), 4);
        QCOMPARE(v.m->melding(), std::nullopt);
        // Stopping a recording that gave nothing: no piece, no message, not busy.
        v.opnemer->begin();
        v.m->bewaarOpname();
        QVERIFY(!v.m->bezig());
        QCOMPARE(v.a->materiaal().size(), 4);
        // A refused upload: the store's reason, else the screen's own.
        v.opnemer->begin();
        v.opnemer->opname = Opnemer::Opname{"faal", 4};
        v.m->bewaarOpname();
        QCoreApplication::processEvents();
        // Only the presence of a message is compared, as its words may come from the store. The
        // busy flag must go off after a failure too, or the screen would stay blocked.
        QVERIFY(v.m->melding());
        QVERIFY(!v.m->bezig());
    }

    // The screen goes while the store still uploads: the recording is stored all the same.
    void opnameBijVertrek() {
        Vaste v;
        v.m->zetMap(u"M2"_s);
        // Holds the upload at the gate, so it cannot finish before the model is gone.
        v.opslag->traag = true;
        v.opnemer->begin();
        v.opnemer->opname = Opnemer::Opname{"klank", 12};
        // Destroying the model in the middle of a recording must still hand the recording over,
        // with the folder read while the model exists. From here on v.opnemer and v.speler point
        // to destroyed objects and may not be used.
        v.m.reset();
        v.opslag->laatDoor();
        QCOMPARE(v.a->materiaal().size(), 5);
        QCOMPARE(v.a->materiaal().first().mapId, u"M2"_s);
        QCOMPARE(v.a->materiaal().first().duur, 12.0);
    }

    void opnemerFout() {
        Vaste v;
        // Starts through the screen and not on the fake itself, because the message comes from the
        // screen's handling of a failed start.
        v.m->neemOp();
        QCoreApplication::processEvents();
        QVERIFY(!v.m->neemtOp());
        QVERIFY(v.m->melding());
        // Only the fixed beginning is compared; what follows the colon is left open.
        QVERIFY(v.m->melding()->startsWith(u"De opname kon niet beginnen: "_s));
        v.m->wisMelding();
        QCOMPARE(v.m->melding(), std::nullopt);
    }

    void opnameknop() {
        auto lesopnemer = std::make_unique<Nepopnemer>();
        Nepopnemer* les = lesopnemer.get();
        // Declared before Vaste so that it outlives the model, which gets only a pointer to it and
        // does not own it.
        Opnamebalie balie(std::move(lesopnemer));
        Vaste v(true, &balie);
        QVERIFY(v.m->kanOpnemen());
        QCOMPARE(v.m->opnameknopuitleg(), u"Neem op wat je voorspeelt, los van een les"_s);
        // Two recorders are in play: this is the lesson's, not the screen's own. While it runs the
        // screen's button is off and explains why; after the stop it comes back without a new
        // model.
        les->begin();
        QVERIFY(!v.m->kanOpnemen());
        QCOMPARE(v.m->opnameknopuitleg(), u"In een les wordt al opgenomen"_s);
        les->stop();
        QVERIFY(v.m->kanOpnemen());
    }

    // The folder is read as each file is stored: a switch during the import sends the rest there.
    void bestandenNaMapwissel() {
        QTemporaryDir map;
        const QString eerste = bestand(map, u"Etude 1.pdf"_s, "%PDF-1.4 een");
        const QString tekst = bestand(map, u"nota.txt"_s, "gewoon tekst");
        const QString tweede = bestand(map, u"Etude 2.pdf"_s, "%PDF-1.4 twee");
        Vaste v;
        v.m->zetMap(u"M1"_s);
        v.opslag->traag = true;
        // The task is not kept: the import runs on by itself and the test follows it through the
        // gate and the busy flag. The text file and the missing file never reach the gate, so two
        // releases are enough for four files.
        v.m->voegBestandenToe({QUrl::fromLocalFile(eerste), QUrl::fromLocalFile(tekst),
                               QUrl::fromLocalFile(tweede), QUrl::fromLocalFile(map.filePath(u"weg.pdf"_s))});
        // The first PDF has to be waiting before the folder changes, otherwise it too could read
        // M2.
        QTRY_VERIFY(!v.opslag->wachtend.isEmpty());
        QVERIFY(v.m->bezig());
        v.m->zetMap(u"M2"_s);
        v.opslag->laatDoor();
        QTRY_VERIFY(!v.opslag->wachtend.isEmpty());
        v.opslag->laatDoor();
        QTRY_VERIFY(!v.m->bezig());
        // New pieces come in front, so the first file is at 1 and the second at 0. The first stays
        // in M1 although its upload ended after the switch, because its folder was read when its
        // storing began.
        QCOMPARE(v.mapVan(v.a->materiaal().at(1).id), u"M1"_s);
        QCOMPARE(v.a->materiaal().at(1).naam, u"Etude 1"_s);
        QCOMPARE(v.a->materiaal().at(0).naam, u"Etude 2"_s);
        QCOMPARE(v.mapVan(v.a->materiaal().at(0).id), u"M2"_s);
        // The refusals are gathered into one message, a line for each file in the order they were
        // given, while the files between them are still stored.
        QCOMPARE(v.m->melding(), u"\u201Cnota.txt\u201D is geen afbeelding, pdf of geluid.\n"
                                 u"\u201Cweg.pdf\u201D kon niet gelezen worden."_s);
    }

    void mappenbreedte_data() {
        QTest::addColumn<double>("gesleept");
        QTest::addColumn<double>("bewaard");
        QTest::newRow("binnen de grenzen") << 250.0 << 250.0;
        QTest::newRow("te smal") << 120.0 << 170.0;
        QTest::newRow("te breed") << 500.0 << 380.0;
    }
    void mappenbreedte() {
        QFETCH(double, gesleept);
        QFETCH(double, bewaard);
        Vaste v;
        // The width when nothing has been stored yet; it lies within the limits of 170 and 380.
        QCOMPARE(v.m->mappenbreedte(), 210.0);
        v.m->zetMappenbreedte(gesleept);
        QCOMPARE(v.m->mappenbreedte(), bewaard);
        // A second model on the same preferences shows that the limited width was stored and not
        // the dragged one: after 500 it reads 380.
        v.maakModel();
        QCOMPARE(v.m->mappenbreedte(), bewaard);
    }

    // A text file, a PDF under the limit and one of exactly 25 MB into a chosen folder: the PDF of 3 MB
    // lands there, the others are named in file order, and the busy flag ends off.
    void bestandenMetFouten() {
        QTemporaryDir map;
        const QString tekst = bestand(map, u"a.txt"_s, "gewoon tekst");
        const QString klein = bestand(map, u"b.pdf"_s, "%PDF-1.4" + QByteArray(3 * 1024 * 1024, 'x'));
        // The header is 8 bytes, so the file is 26214400 bytes, exactly 25 times 1024 times 1024.
        // It is refused, which puts the limit itself on the wrong side: only a smaller file gets
        // in.
        const QString groot = bestand(map, u"c.pdf"_s, "%PDF-1.4" + QByteArray(26214400 - 8, 'x'));
        Vaste v;
        v.m->zetMap(u"M2"_s);
        // wacht returns once the import has ended, so nothing below has to be polled.
        wacht(v.m->voegBestandenToe(
            {QUrl::fromLocalFile(tekst), QUrl::fromLocalFile(klein), QUrl::fromLocalFile(groot)}));
        QVERIFY(!v.m->bezig());
        QCOMPARE(v.m->melding(), u"\u201Ca.txt\u201D is geen afbeelding, pdf of geluid.\n"
                                 u"\u201Cc.pdf\u201D is groter dan 25 MB."_s);
        QCOMPARE(v.a->materiaal().size(), 5);
        const Materiaalstuk nieuw = v.a->materiaal().first();
        QCOMPARE(nieuw.naam, u"b"_s);
        QCOMPARE(nieuw.soort, u"application/pdf"_s);
        QCOMPARE(nieuw.mapId, u"M2"_s);
    }

    // Two imports at once: the first that ends leaves the screen busy for the other.
    void bezigTeltMee() {
        QTemporaryDir map;
        const QString een = bestand(map, u"een.pdf"_s, "%PDF-1.4 een");
        const QString twee = bestand(map, u"twee.pdf"_s, "%PDF-1.4 twee");
        Vaste v;
        v.opslag->traag = true;
        // The tasks are kept here, unlike in the test with the folder switch, so that the end of
        // each import can be asked for separately.
        QCoro::Task<> eerste = v.m->voegBestandenToe({QUrl::fromLocalFile(een)});
        QCoro::Task<> tweede = v.m->voegBestandenToe({QUrl::fromLocalFile(twee)});
        // Both uploads must be at the gate before one is let through. Each laatDoor releases one,
        // so the first import ends while the second still waits, and a plain flag would already be
        // off at that point.
        QTRY_COMPARE(v.opslag->wachtend.size(), 2);
        v.opslag->laatDoor();
        QTRY_VERIFY(eerste.isReady());
        QVERIFY(v.m->bezig());
        v.opslag->laatDoor();
        QTRY_VERIFY(tweede.isReady());
        QVERIFY(!v.m->bezig());
    }

    void hernoemen_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<bool>("bewaren");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("getoond");
        // Blank text is stored as an empty name, and the display then falls back on the kind of
        // the piece, "Pdf".
        QTest::newRow("witruimte") << u" \t\n "_s << true << QString() << u"Pdf"_s;
        QTest::newRow("bijgesneden") << u"  Etude 2\n"_s << true << u"Etude 2"_s << u"Etude 2"_s;
        QTest::newRow("annuleren") << u"Anders"_s << false << u"Losse"_s << u"Losse"_s;
    }
    void hernoemen() {
        QFETCH(QString, getypt);
        QFETCH(bool, bewaren);
        QFETCH(QString, naam);
        QFETCH(QString, getoond);
        Vaste v;
        v.m->vraagNaam(*v.stukMetId(u"Losse"_s));
        QCOMPARE(v.m->nieuwenaam(), u"Losse"_s);
        QVERIFY(v.m->hernoemt());
        v.m->zetNieuwenaam(getypt);
        if (bewaren)
            v.m->bewaarNaam();
        else
            v.m->annuleerNaam();
        QVERIFY(!v.m->hernoemt());
        QCOMPARE(v.stukMetId(u"Losse"_s)->naam, naam);
        QCOMPARE(v.stukMetId(u"Losse"_s)->weergavenaam(), getoond);
        // Renaming writes the whole piece back, so its folder is checked as well: it must still be
        // without one.
        QCOMPARE(v.stukMetId(u"Losse"_s)->mapId, std::nullopt);
    }

    void zichtbaar_data() {
        QTest::addColumn<std::optional<QString>>("map");
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QStringList>("ids");
        const std::optional<QString> alles;
        const QStringList iedereen{u"Ladder"_s, u"Etude"_s, u"Losse"_s, u"Oud"_s, u"Van D"_s};
        QTest::newRow("alles") << alles << QString() << iedereen;
        // Oud is missing from this row: its folder does not exist, but the piece still names one,
        // so it is found under "Alles" only.
        QTest::newRow("zonder map") << std::optional<QString>(QString()) << QString()
                                    << QStringList{u"Losse"_s, u"Van D"_s};
        QTest::newRow("map") << std::optional<QString>(u"M1"_s) << QString() << QStringList{u"Etude"_s};
        QTest::newRow("spaties en tabs") << alles << u" \t "_s << iedereen;
        QTest::newRow("hoofdletters en accenten") << alles << u" \u00C9TUDE\t"_s << QStringList{u"Etude"_s};
        QTest::newRow("streepje is spatie") << alles << u"van-d"_s << QStringList{u"Van D"_s};
        QTest::newRow("niet op soort") << alles << u"pdf"_s << QStringList{};
        // Folder and search both have to match: Etude fits the text but is in M1.
        QTest::newRow("zoeken in map") << std::optional<QString>(u"M2"_s) << u"etude"_s << QStringList{};
    }
    void zichtbaar() {
        QFETCH(std::optional<QString>, map);
        QFETCH(QString, zoek);
        QFETCH(QStringList, ids);
        Vaste v;
        QList<Materiaalstuk> stukken = v.a->materiaal();
        // Appended at the end and without a folder, so it is last wherever it shows: the screen
        // keeps the store's order.
        stukken.append(stuk(u"Van D"_s));
        v.a->zetMateriaal(stukken);
        v.m->zetMap(map);
        v.m->zetZoek(zoek);
        QStringList gekregen;
        for (const Materiaalstuk& s : v.m->zichtbaar())
            gekregen.append(s.id);
        QCOMPARE(gekregen, ids);
    }

    void ondertitel_data() {
        QTest::addColumn<std::optional<QString>>("map");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("tekst");
        const std::optional<QString> alles;
        // The folder name is added only under "Alles", where it tells something new; inside the
        // folder the title already says it. For a folder that no longer exists the third part is
        // left out.
        QTest::newRow("alles, in een map")
            << alles << u"Etude"_s << u"Pdf \u00B7 13 okt. 2025 \u00B7 Etudes"_s;
        QTest::newRow("in zijn map") << std::optional<QString>(u"M1"_s) << u"Etude"_s
                                     << u"Pdf \u00B7 13 okt. 2025"_s;
        QTest::newRow("alles, zonder map") << alles << u"Losse"_s << u"Pdf \u00B7 13 okt. 2025"_s;
        QTest::newRow("alles, map weg") << alles << u"Oud"_s << u"Pdf \u00B7 13 okt. 2025"_s;
    }
    void ondertitel() {
        QFETCH(std::optional<QString>, map);
        QFETCH(QString, id);
        QFETCH(QString, tekst);
        Vaste v;
        v.m->zetMap(map);
        QCOMPARE(v.m->ondertitel(*v.stukMetId(id)), tekst);
    }

    // A sound shows its length, or its position while it plays; the first menu entry follows.
    void geluidSpelen() {
        Vaste v;
        Materiaalstuk geluid = stuk(u"Opname"_s, std::nullopt, u"audio/mp4"_s);
        // 75 seconds reads as 1:15. A sound without a length and a PDF both give no text at all.
        geluid.duur = 75;
        const Materiaalstuk zonderDuur = stuk(u"Kort"_s, std::nullopt, u"audio/mp4"_s);
        v.a->zetMateriaal({geluid, zonderDuur});
        v.bewaarInhoud(geluid, "geluid");
        QCOMPARE(v.m->duurtekst(geluid), u"1:15"_s);
        QCOMPARE(v.m->duurtekst(zonderDuur), std::nullopt);
        QCOMPARE(v.m->duurtekst(stuk(u"Pdf"_s)), std::nullopt);
        QCOMPARE(v.m->activeertekst(geluid), u"Afspelen"_s);
        v.m->open(geluid);
        // The content is fetched first, so playing starts only after the event loop has turned.
        QTRY_COMPARE(v.speler->speelt(), u"Opname"_s);
        QCOMPARE(v.speler->gekregen, QByteArray("geluid"));
        v.speler->zetPositie(4);
        QCOMPARE(v.m->duurtekst(geluid), u"0:04"_s);
        QCOMPARE(v.m->activeertekst(geluid), u"Pauzeren"_s);
        // Opening the piece that is playing pauses it, so the same action serves both ways and the
        // menu text above has to follow it.
        v.m->open(geluid);
        QTRY_COMPARE(v.speler->speelt(), std::nullopt);
        QVERIFY(v.speler->gevraagd.contains(u"pauzeer"_s));
    }

    void activeertekst_data() {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("tekening") << u"tekening"_s << u"Openen of verder tekenen"_s;
        QTest::newRow("geluid") << u"audio/mpeg"_s << u"Afspelen"_s;
        QTest::newRow("beeld") << u"image/jpeg"_s << u"Openen"_s;
        QTest::newRow("pdf") << u"application/pdf"_s << u"Openen"_s;
    }
    void activeertekst() {
        QFETCH(QString, soort);
        QFETCH(QString, tekst);
        Vaste v;
        // Nothing plays here, so a sound offers to start. The pieces are not in the store: the
        // text follows from the kind alone.
        QCOMPARE(v.m->activeertekst(stuk(u"X"_s, std::nullopt, soort)), tekst);
    }

    // Opening: a drawing goes to the drawing sheet, an image is shown large.
    void openen() {
        Vaste v;
        const Materiaalstuk tekening = stuk(u"T"_s, std::nullopt, u"tekening"_s);
        v.m->open(tekening);
        QVERIFY(v.m->tekenen());
        // The order carries the piece itself, so the drawing stored later knows what it replaces.
        QCOMPARE(v.m->tekenen()->stuk, tekening);
        const Materiaalstuk beeld = stuk(u"B"_s, std::nullopt, u"image/jpeg"_s);
        v.m->open(beeld);
        QCOMPARE(v.m->vergroot(), beeld);
    }

    // A PDF is previewed from a copy of the user's own; offline it says so and is not busy after.
    void pdfBekijken() {
        Vaste v;
        const Materiaalstuk etude = *v.stukMetId(u"Etude"_s);
        // No content has been saved for the piece yet, so the fetch fails, which the screen
        // reports as a connection problem.
        wacht(v.m->bekijk(etude));
        QCOMPARE(v.m->melding(), u"\u201CEtude\u201D kon niet geopend worden. Controleer de verbinding."_s);
        QVERIFY(!v.m->bezig());
        QVERIFY(!v.m->bekijken());
        v.m->wisMelding();
        v.bewaarInhoud(etude, "%PDF-1.4 etude");
        wacht(v.m->bekijk(etude));
        QCOMPARE(v.m->melding(), std::nullopt);
        QVERIFY(v.m->bekijken());
        const QFileInfo kopie(v.m->bekijken()->pad);
        // The copy is named after the piece, as that is the name a viewer would show.
        QCOMPARE(kopie.fileName(), u"Etude.pdf"_s);
        QFile inhoud(kopie.filePath());
        QVERIFY(inhoud.open(QIODevice::ReadOnly));
        QCOMPARE(inhoud.readAll(), QByteArray("%PDF-1.4 etude"));
        // The mask keeps three bits of the folder around the copy, and all three must be off:
        // group and others may not list it, and others may not enter it.
        QCOMPARE(QFileInfo(kopie.path()).permissions() &
                     (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOther),
                 QFileDevice::Permissions());
        QCOMPARE(v.m->bekijken()->vorm.soort, u"application/pdf"_s);
    }

    // "Naar map": "Geen map" off without a folder, the piece's own folder off, and no folders at all
    // leave "Geen map" alone.
    void mapkeuzes() {
        Vaste v;
        using K = Model::Mapkeuze;
        const std::optional<QString> geen;
        // A choice is on only when it would change something. Losse has no folder, so "Geen map"
        // is off; for Ladder that one is on and its own M2 is off.
        QCOMPARE(v.m->mapkeuzes(*v.stukMetId(u"Losse"_s)), (QList<K>{{u"Geen map"_s, geen, false},
                                                                     {u"Etudes"_s, u"M1"_s, true},
                                                                     {u"Toonladders"_s, u"M2"_s, true}}));
        QCOMPARE(v.m->mapkeuzes(*v.stukMetId(u"Ladder"_s)), (QList<K>{{u"Geen map"_s, geen, true},
                                                                      {u"Etudes"_s, u"M1"_s, true},
                                                                      {u"Toonladders"_s, u"M2"_s, false}}));
        Vaste leeg(false);
        QCOMPARE(leeg.m->mapkeuzes(stuk(u"X"_s)), (QList<K>{{u"Geen map"_s, geen, false}}));
    }

    // The copy into today's lesson says where it went, in the screen's own message.
    void toevoegenAanLes() {
        Vaste v;
        v.a->zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s)});
        const Materiaalstuk etude = *v.stukMetId(u"Etude"_s);
        v.bewaarInhoud(etude, "%PDF-1.4 etude");
        const Administratie::Lesplaats plaats{u"I1"_s, u"Ann Peeters"_s, u"08:30"_s};
        QCOMPARE(Model::lesplaatstitel(plaats), u"08:30  Ann Peeters"_s);
        // The place refers to enrolment I1, which is why that enrolment is set first. No lesson
        // was set, so the single lesson found below is the one the copy made, holding one
        // attachment.
        wacht(v.m->voegToeAanLesVanVandaag(etude, plaats));
        QVERIFY(!v.m->bezig());
        QCOMPARE(
            v.m->melding(),
            u"\u201CEtude\u201D staat bij de les van Ann Peeters. Daar geef je het mee in de lesmail."_s);
        QCOMPARE(v.a->lessen().size(), 1);
        QCOMPARE(v.a->lessen().first().bijlagen.size(), 1);
    }

    // A download writes the file in one step; without content it blames the connection and writes
    // nothing.
    void downloaden() {
        QTemporaryDir map;
        Vaste v;
        const Materiaalstuk etude = *v.stukMetId(u"Etude"_s);
        QCOMPARE(v.m->bestandsnaam(etude), u"Etude.pdf"_s);
        // Without a name the file is named after the kind of piece, and a drawing leaves as a png.
        QCOMPARE(v.m->bestandsnaam(stuk(QString(), std::nullopt, u"tekening"_s)), u"Tekening.png"_s);
        const QString pad = map.filePath(u"Etude.pdf"_s);
        wacht(v.m->downloaden(etude, pad));
        QCOMPARE(v.m->melding(), u"\u201CEtude\u201D kon niet bewaard worden. Controleer de verbinding."_s);
        // A failed fetch must not leave an empty or partial file that could be taken for the real
        // one.
        QVERIFY(!QFile::exists(pad));
        v.m->wisMelding();
        v.bewaarInhoud(etude, "%PDF-1.4 etude");
        wacht(v.m->downloaden(etude, pad));
        QCOMPARE(v.m->melding(), std::nullopt);
        QVERIFY(!v.m->bezig());
        QFile uit(pad);
        QVERIFY(uit.open(QIODevice::ReadOnly));
        QCOMPARE(uit.readAll(), QByteArray("%PDF-1.4 etude"));
    }

    // A PDF is shared at once; a drawing that cannot be drawn is not.
    void delen() {
        Vaste v;
        bool ooitBezig = false;
        // Watches the busy flag at every change, because a short flash would be over before a
        // check afterwards could see it.
        QObject::connect(v.m.get(), &Model::gewijzigd, v.m.get(),
                         [&] { ooitBezig = ooitBezig || v.m->bezig(); });
        // Not waited for: the share has to be ready as soon as deel returns, since a PDF needs no
        // conversion first.
        v.m->deel(*v.stukMetId(u"Etude"_s));
        QVERIFY(v.m->delen());
        QCOMPARE(v.m->delen()->bestandsnaam, u"Etude.pdf"_s);
        QVERIFY(!ooitBezig);
        v.m->sluitDelen();
        // Nothing is stored for this drawing, so no image can be made of it. The share stays
        // closed and the message takes its place.
        wacht(v.m->deel(stuk(u"Schets"_s, std::nullopt, u"tekening"_s)));
        QCOMPARE(v.m->delen(), std::nullopt);
        QCOMPARE(v.m->melding(), Model::delenMislukt);
        QVERIFY(!v.m->bezig());
    }

    // Deleting asks first; confirmed, a piece that plays is stopped before it goes.
    void verwijderen() {
        Vaste v;
        Materiaalstuk geluid = stuk(u"Opname"_s, std::nullopt, u"audio/mp4"_s);
        v.a->zetMateriaal({geluid, stuk(u"Etude"_s)});
        v.bewaarInhoud(geluid, "geluid");
        v.m->open(geluid);
        QTRY_COMPARE(v.speler->speelt(), u"Opname"_s);
        const Verwijdering vraag = v.m->verwijdering(geluid);
        QCOMPARE(vraag.wat, u"\u201COpname\u201D"_s);
        QCOMPARE(vraag.uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
        // Only asked so far: both pieces are still there.
        QCOMPARE(v.a->materiaal().size(), 2);
        // Starts at "?" so that the nullopt expected later proves two things: the store did
        // announce the removal, and the player was silent by then. With nullopt as the start, a
        // signal that never came would pass unnoticed.
        std::optional<QString> speeltBijWeghalen = u"?"_s;
        QObject::connect(v.a, &Administratie::materiaalGewijzigd, v.m.get(),
                         [&] { speeltBijWeghalen = v.speler->speelt(); });
        vraag.uitvoeren();
        QCOMPARE(speeltBijWeghalen, std::nullopt);
        // The player is ended and not merely paused, as there is nothing left to resume.
        QVERIFY(v.speler->gevraagd.contains(u"beeindig"_s));
        QCOMPARE(v.a->materiaal().size(), 1);
        QCOMPARE(v.a->materiaal().first().id, u"Etude"_s);
    }
};

// Runs on the core event loop alone, which is enough for the coroutines and queued signals these
// tests wait for.
QTEST_GUILESS_MAIN(EigenmateriaalschermModelTest)
#include "EigenmateriaalschermModelTest.moc"
