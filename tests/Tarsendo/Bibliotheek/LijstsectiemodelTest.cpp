// The instrument and keyword cards of the work editor: the options (the library's list, then the
// work's own names; keywords sorted), ticking, and the keyword search with its texts.
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Bibliotheek/Lijstsectiemodel.h"
#include "Tarsendo/Bibliotheek/Werkbladmodel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

using Lijst = Bibliotheekinstellingen::Lijst;

namespace {

// Sets up a library with its lists and one work, W1, and opens the work editor's model on it; the
// card models under test sit on that editor model. A card combines two sources, the library's list
// in the store and the names on the editor's working copy. Ticking changes the working copy only,
// and the store's work follows when the editor saves. The tests therefore compare both sides,
// blad->werk() and werkMetId().
struct Kaart : Opstelling {
    Administratie& a = maak();
    Werk w;
    std::unique_ptr<Werkbladmodel> blad;

    // The first two lists go on the work, the last two in the library, each pair with keywords
    // before instruments. All default to empty, so a test names just what it needs.
    explicit Kaart(QStringList tags = {}, QStringList instrumenten = {}, QStringList lijsttags = {},
                   QStringList lijstinstrumenten = {}) {
        Administratie::Momentopname opname;
        opname.bibliotheeklijstenGelezen = true;
        opname.bibliotheeklijsten.tags = std::move(lijsttags);
        opname.bibliotheeklijsten.instrumenten = std::move(lijstinstrumenten);
        a.neemMomentopnameOver(opname);
        w.id = u"W1"_s;
        w.titel = u"Sonatine"_s;
        w.componist = u"Clementi"_s;
        w.tags = std::move(tags);
        w.instrumenten = std::move(instrumenten);
        a.zetWerken({w});
        // Comes last, since the editor model must receive the finished work and find the lists and
        // W1 already in the store.
        blad = std::make_unique<Werkbladmodel>(a, w, Werkbladmodel::Buur(), Werkbladmodel::Ga(), nullptr);
    }
};

} // namespace

class LijstsectiemodelTest : public QObject {
    Q_OBJECT

private slots:
    // Both cards share one editor model and differ only in the list they are given.
    void kaarten() {
        Kaart k;
        Lijstsectiemodel instrumenten(*k.blad, Lijst::instrumenten);
        Lijstsectiemodel trefwoorden(*k.blad, Lijst::tags);
        QCOMPARE(instrumenten.titel(), u"Instrumenten"_s);
        QCOMPARE(instrumenten.symbool(), u"music.quarternote.3"_s);
        QCOMPARE(instrumenten.kolombreedte(), 130);
        QCOMPARE(trefwoorden.titel(), u"Trefwoorden"_s);
        QCOMPARE(trefwoorden.symbool(), u"tag"_s);
        QCOMPARE(trefwoorden.kolombreedte(), 190);
        // Both empty: no search field, no grid, the empty text.
        QVERIFY(!trefwoorden.toontZoekveld());
        QVERIFY(trefwoorden.zichtbareOpties().isEmpty());
        QCOMPARE(trefwoorden.leeg(), Lijstsectiemodel::leegtekst);
        QCOMPARE(Lijstsectiemodel::leegtekst, u"Deze lijst is nog leeg. Vul ze aan met “Lijst bewerken…”."_s);
        QCOMPARE(trefwoorden.geenTreffer(), std::nullopt);
        QCOMPARE(instrumenten.leeg(), Lijstsectiemodel::leegtekst);
    }

    void opties() {
        Kaart k({u"Oud"_s, u"etude 2"_s}, {u"Bugel"_s, u"Altviool"_s},
                {u"Toonladders"_s, u"Etude 10"_s, u"etude 2"_s}, {u"Trompet"_s, u"Hoorn"_s});
        Lijstsectiemodel instrumenten(*k.blad, Lijst::instrumenten);
        // "etude 2" is both in the library and on the work and must show up once. It precedes
        // "Etude 10" because 2 is less than 10, whatever the capitals.
        Lijstsectiemodel trefwoorden(*k.blad, Lijst::tags);
        // Instruments as stored, then the work's own; keywords sorted as a whole, numbers by value.
        QCOMPARE(instrumenten.opties(), (QStringList{u"Trompet"_s, u"Hoorn"_s, u"Bugel"_s, u"Altviool"_s}));
        QCOMPARE(trefwoorden.opties(),
                 (QStringList{u"etude 2"_s, u"Etude 10"_s, u"Oud"_s, u"Toonladders"_s}));
        QVERIFY(trefwoorden.toontZoekveld());
        // The instrument card has four options here and still no search field, so the field
        // depends on the kind of list and not just on having options.
        QVERIFY(!instrumenten.toontZoekveld());
        QVERIFY(trefwoorden.isAan(u"Oud"_s));
        QVERIFY(!trefwoorden.isAan(u"Toonladders"_s));

        // Unticking a name the library lacks takes it off the work and out of the options.
        trefwoorden.zet(u"Oud"_s, false);
        QCOMPARE(k.blad->werk().tags, QStringList{u"etude 2"_s});
        QVERIFY(!trefwoorden.opties().contains(u"Oud"_s));
        // Ticking appends once.
        trefwoorden.zet(u"Toonladders"_s, true);
        trefwoorden.zet(u"Toonladders"_s, true);
        QCOMPARE(k.blad->werk().tags, (QStringList{u"etude 2"_s, u"Toonladders"_s}));
        // Nothing reached the store: ticks wait for the editor's save.
        QCOMPARE(k.a.werkMetId(u"W1"_s)->tags, (QStringList{u"Oud"_s, u"etude 2"_s}));
    }

    // A work can hold a name twice. Unticking removes every copy, so Hoorn, Piano, Hoorn becomes
    // Piano; with one copy left the box would stay ticked.
    void dubbelUitvinken() {
        Kaart k({}, {u"Hoorn"_s, u"Piano"_s, u"Hoorn"_s}, {}, {u"Hoorn"_s});
        Lijstsectiemodel instrumenten(*k.blad, Lijst::instrumenten);
        instrumenten.zet(u"Hoorn"_s, false);
        QCOMPARE(k.blad->werk().instrumenten, QStringList{u"Piano"_s});
    }

    void zoeken_data() {
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QStringList>("zichtbaar");
        QTest::addColumn<QString>("geenTreffer");
        // The expected order is sorted, unlike the order in which the test stores them, and
        // "Étude" sorts as an e and not after z.
        const QStringList alles{u"Étude"_s, u"lipbindingen"_s, u"toonladders"_s};
        QTest::newRow("leeg") << QString() << alles << QString();
        QTest::newRow("enkel spaties") << u"  \t"_s << alles << QString();
        QTest::newRow("bijgesneden") << u"  lip "_s << QStringList{u"lipbindingen"_s} << QString();
        QTest::newRow("hoofdletters en accent") << u"ÉTU"_s << QStringList{u"Étude"_s} << QString();
        QTest::newRow("zonder accent") << u"etude"_s << QStringList{u"Étude"_s} << QString();
        QTest::newRow("midden in") << u"ladder"_s << QStringList{u"toonladders"_s} << QString();
        // Matching trims the search text, but the message quotes it with its spaces as typed.
        QTest::newRow("niets, zoals getypt")
            << u" jazz "_s << QStringList{} << u"Geen trefwoord met “ jazz ”."_s;
    }
    void zoeken() {
        QFETCH(QString, zoek);
        QFETCH(QStringList, zichtbaar);
        QFETCH(QString, geenTreffer);
        Kaart k({}, {}, {u"toonladders"_s, u"lipbindingen"_s, u"Étude"_s});
        Lijstsectiemodel trefwoorden(*k.blad, Lijst::tags);
        QSignalSpy gewijzigd(&trefwoorden, &Lijstsectiemodel::gewijzigd);
        trefwoorden.zetZoek(zoek);
        QCOMPARE(trefwoorden.zichtbareOpties(), zichtbaar);
        // An empty expected text stands for no message at all, since the missing value is turned
        // into an empty string.
        QCOMPARE(trefwoorden.geenTreffer().value_or(QString()), geenTreffer);
        // The text for an empty list stays away even when nothing matches, so the card never shows
        // both texts.
        QCOMPARE(trefwoorden.leeg(), std::nullopt);
        QVERIFY(trefwoorden.toontZoekveld()); // stays while nothing matches
        // Setting the empty text changes nothing and stays silent. Spaces alone do signal,
        // although the visible options remain the same.
        QCOMPARE(gewijzigd.size(), zoek.isEmpty() ? 0 : 1);
    }

    // The search text has no effect on the instrument card: "xyz" hides nothing and gives no
    // message.
    void instrumentenZoekenNiet() {
        Kaart k({}, {}, {}, {u"Hoorn"_s});
        Lijstsectiemodel instrumenten(*k.blad, Lijst::instrumenten);
        instrumenten.zetZoek(u"xyz"_s);
        QCOMPARE(instrumenten.zichtbareOpties(), QStringList{u"Hoorn"_s});
        QCOMPARE(instrumenten.geenTreffer(), std::nullopt);
    }

    // A list saved in the list editor shows at once, and the working copy follows its renames and
    // removals, so the editor's later save does not write the old names back.
    void lijstBewerktTerwijlOpen() {
        Kaart k({u"jazz"_s, u"Oud"_s}, {}, {u"jazz"_s, u"Oud"_s});
        Lijstsectiemodel trefwoorden(*k.blad, Lijst::tags);
        QSignalSpy gewijzigd(&trefwoorden, &Lijstsectiemodel::gewijzigd);
        const QMap<QString, QString> hernoemingen{{u"jazz"_s, u"Jazz"_s}};
        // "jazz" is renamed, while "Oud" is in neither the new names nor the renames and so
        // disappears from the work.
        k.a.bewaarLijst(Lijst::tags, {u"Jazz"_s}, hernoemingen);
        // At least one signal, because the test does not fix how many times the store reports a
        // single save.
        QVERIFY(gewijzigd.size() >= 1);
        QCOMPARE(k.a.werkMetId(u"W1"_s)->tags, QStringList{u"Jazz"_s});
        // The working copy is separate from the store's work, so it is handed the same names and
        // renames; "Oud" drops off here too.
        k.blad->neemLijstOver(Lijst::tags, k.a.bibliotheeklijsten().tags, hernoemingen);
        QCOMPARE(k.blad->werk().tags, QStringList{u"Jazz"_s});
        QCOMPARE(trefwoorden.opties(), QStringList{u"Jazz"_s});
        k.blad->bewaar(true);
        QCOMPARE(k.a.werkMetId(u"W1"_s)->tags, QStringList{u"Jazz"_s});
    }
};

QTEST_GUILESS_MAIN(LijstsectiemodelTest)
#include "LijstsectiemodelTest.moc"
