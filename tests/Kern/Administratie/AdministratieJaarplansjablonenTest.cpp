// The templates in the store: the watcher, changes and copies, what a plan still holds of them, and
// templates read from a spreadsheet.
#include "Nepbestandsopslag.h"
#include "Opstelling.h"

#include "Wachten.h"

#include "Kern/Jaarplannen/Jaarplangegevens.h"
#include "Kern/Jaarplannen/OnbekendRekenblad.h"

#include <QCoro/QCoroSignal>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs the store's template handling against fake storage and checks the list it shows, the writes
// it logs and the files it leaves behind. Templates go in through the setters or, for the watcher,
// through a stream the test feeds by hand. Copies of attachments continue after the call that
// started them, so those checks poll the event loop, and a gate can hold back the fetches to make
// copies overlap. Attachment files sit under a path built from teacher, template or enrolment, and
// attachment id, so teacher L1 must be the user wherever files matter.
class Sluis : public QObject {
    Q_OBJECT

signals:
    // One emission releases the fetches waiting at that moment; a fetch that starts later waits
    // for the next one.
    void open();
};

namespace {

Jaarplansjabloon sjabloon(const QString& id, const QString& naam) {
    Jaarplansjabloon s;
    s.id = id;
    s.naam = naam;
    return s;
}

Jaarplanpunt punt(const QString& id, const QString& tekst, QStringList doelen = {}) {
    Jaarplanpunt p;
    p.id = id;
    p.tekst = tekst;
    p.doelen = std::move(doelen);
    return p;
}

Les::Bijlage bijlage(const QString& id, const QString& naam) {
    Les::Bijlage b;
    b.id = id;
    b.naam = naam;
    b.soort = u"application/pdf"_s;
    return b;
}

// Keeps the order of the list, so a comparison with it checks the sorting as well as the contents.
QStringList namen(const QList<Jaarplansjabloon>& lijst) {
    QStringList uit;
    for (const Jaarplansjabloon& s : lijst)
        uit.append(s.naam);
    return uit;
}

// The template stream is fed by the test; one source per watcher started.
class Sjabloonstroom : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    // In order of starting: index 0 feeds the first watcher and index 1 its successor, so the size
    // tells how many watchers were started.
    QList<Asyncstroom<QList<Jaarplansjabloon>>::Bron> bronnen;
    Asyncstroom<QList<Jaarplansjabloon>> volgJaarplansjablonen() override {
        auto [stroom, bron] = Asyncstroom<QList<Jaarplansjabloon>>::maak();
        bronnen.append(bron);
        // A structured binding is not moved implicitly on return, hence the explicit move.
        return std::move(stroom);
    }
};

struct Sjabloonopstelling : Opstelling {
    // The same object as the base's bestanden, kept under its concrete type so that tests can
    // reach the stored files. It shares g, which the base has built by then, so file removals land
    // in the same log as the document writes.
    std::shared_ptr<Nepbestandsopslag> opslag = std::make_shared<Nepbestandsopslag>(g);

    Sjabloonopstelling() { bestanden = opslag; }

    Administratie& maakMetHouder() {
        Administratie& a = maak(record<Leerkracht>([&](Leerkracht& r) { r.id = u"L1"_s; }));
        a.zetAcademies({academie(u"A"_s)});
        a.zetLeerlingen({leerling(u"P"_s, u"A"_s)});
        a.zetInschrijvingen({inschrijving(u"I"_s, u"P"_s)});
        return a;
    }
    // For example, pad("sjabloon-S", "b") gives "leerkrachten/L1/jaarplannen/sjabloon-S/b.pdf". A
    // template's folder has the prefix "sjabloon-", while an enrolment's folder is its bare id.
    QString pad(const QString& map, const QString& id) const {
        return u"leerkrachten/L1/jaarplannen/"_s + map + u'/' + id + u".pdf"_s;
    }
};

// Every fetch waits until the gate opens, so that two copies run at the same time.
class Trageopslag : public Nepbestandsopslag {
public:
    using Nepbestandsopslag::Nepbestandsopslag;
    Sluis sluis;
    // The path is taken by value: the coroutine is suspended at the gate, and a reference could
    // outlive the caller's string. The base reads only after the gate, so it sees the files as
    // they are at that moment.
    QCoro::Task<QByteArray> haalOp(QString p) override {
        co_await qCoro(&sluis, &Sluis::open);
        QCoro::Task<QByteArray> halen = Nepbestandsopslag::haalOp(p);
        QByteArray data = co_await std::move(halen);
        co_return data;
    }
};

// Returns a copy, which stays valid when the store later replaces its list. Callers that
// dereference the result at once rely on the template being listed.
std::optional<Jaarplansjabloon> metId(const Administratie& a, const QString& id) {
    for (const Jaarplansjabloon& s : a.jaarplansjablonen())
        if (s.id == id)
            return s;
    return std::nullopt;
}

} // namespace

class AdministratieJaarplansjablonenTest : public QObject {
    Q_OBJECT

private slots:
    // Each delivery in name order, told only when it differs; a stream that ends by itself frees the
    // watcher for a restart, a cancelled one keeps it.
    void wachter() {
        Opstelling o;
        auto bewaarplaats = std::make_shared<Sjabloonstroom>(o.g);
        std::unique_ptr<Administratie> a = o.maakOp(bewaarplaats);
        QSignalSpy gewijzigd(a.get(), &Administratie::jaarplansjablonenGewijzigd);
        a->startSjabloonwachter();
        QCOMPARE(bewaarplaats->bronnen.size(), 1);
        // Chosen so that plain string order would fail: there "Trompet 10" comes before "trompet
        // 9", by its capital as well as by its digit 1. The expected order ignores case and
        // compares 9 and 10 as numbers.
        const QList<Jaarplansjabloon> geleverd{sjabloon(u"1"_s, u"Trompet 10"_s),
                                               sjabloon(u"2"_s, u"trompet 9"_s),
                                               sjabloon(u"3"_s, u"Altviool"_s)};
        bewaarplaats->bronnen[0].geef(geleverd);
        QTRY_COMPARE(gewijzigd.size(), 1);
        QCOMPARE(namen(a->jaarplansjablonen()),
                 (QStringList{u"Altviool"_s, u"trompet 9"_s, u"Trompet 10"_s}));
        // The same list again, even in another order: nobody is told.
        bewaarplaats->bronnen[0].geef({geleverd[2], geleverd[0], geleverd[1]});
        // This delivery does differ, since two templates disappear. The total of 2 below is the
        // first delivery plus this one, so the reordered list in between added nothing.
        bewaarplaats->bronnen[0].geef({geleverd[0]});
        QTRY_COMPARE(a->jaarplansjablonen().size(), 1);
        QCOMPARE(gewijzigd.size(), 2);

        // The stream ends without a cancellation, so the watcher clears its own handle. That empty
        // handle is what lets startWachters open a second source.
        bewaarplaats->bronnen[0].sluit();
        QTRY_VERIFY(!a->sjabloonwachter());
        a->startWachters(false);
        QCOMPARE(bewaarplaats->bronnen.size(), 2);
        QVERIFY(a->sjabloonwachter());
        a->startWachters(false); // one runs: no second
        QCOMPARE(bewaarplaats->bronnen.size(), 2);
        // Cancelled before the stream closes, so the watcher finds itself cancelled when it ends
        // and leaves the handle in place.
        a->sjabloonwachter()->annuleer();
        bewaarplaats->bronnen[1].sluit();
        // The handle is already set, so a polling check would pass before the watcher had reacted.
        // One round of the event loop gives it the chance to clear the handle wrongly.
        QTest::qWait(0);
        QVERIFY(a->sjabloonwachter());
    }

    // Two applies, or two saves as a template, while the first copy still runs: each attachment is
    // recorded once and the surplus copy removed.
    void gelijktijdigeKopieen() {
        Opstelling o;
        auto opslag = std::make_shared<Trageopslag>(o.g);
        o.bestanden = opslag;
        Administratie& a = o.maak(record<Leerkracht>([&](Leerkracht& r) { r.id = u"L1"_s; }));
        a.zetAcademies({academie(u"A"_s)});
        a.zetLeerlingen({leerling(u"P"_s, u"A"_s)});
        Inschrijving houder = inschrijving(u"I"_s, u"P"_s);
        // The plan starts with an attachment of its own, which gives the two saves as a template
        // something to copy.
        houder.jaarplan.bijlagen = {bijlage(u"h"_s, u"Eigen.pdf"_s)};
        a.zetInschrijvingen({houder});
        Jaarplansjabloon s = sjabloon(u"S"_s, u"S"_s);
        s.bijlagen = {bijlage(u"b"_s, u"Blad.pdf"_s)};
        a.zetJaarplansjablonen({s});
        opslag->bestanden.insert(u"leerkrachten/L1/jaarplannen/sjabloon-S/b.pdf"_s, "pdf");
        opslag->bestanden.insert(u"leerkrachten/L1/jaarplannen/I/h.pdf"_s, "pdf");

        // Both calls run up to the gate before either has recorded anything, so neither can see
        // the other's copy when it starts.
        QCoro::Task<qint64> eerste = a.neemSjabloonOver(u"S"_s, u"I"_s);
        QCoro::Task<qint64> tweede = a.neemSjabloonOver(u"S"_s, u"I"_s);
        QVERIFY(a.bewaarJaarplanAlsSjabloon(u"I"_s, u"Eigen"_s));
        // Differs from "Eigen" only in case and so lands on the same template. Both saves return
        // true while their copies are still waiting.
        QVERIFY(a.bewaarJaarplanAlsSjabloon(u"I"_s, u"eigen"_s));
        emit opslag->sluis.open();
        // One of the two reports 1 and the other 0. The sum leaves open which of them finishes
        // first.
        QCOMPARE(wacht(std::move(eerste)) + wacht(std::move(tweede)), 1);
        // Each pair made one copy too many: one in the plan's folder and one in the template's.
        // Two files at the start plus four copies minus these two removals leaves the four counted
        // below.
        QTRY_COMPARE(o.g->log.filter(u"wis "_s).size(), 2);
        const Jaarplan plan = a.inschrijvingMetId(u"I"_s)->jaarplan;
        QCOMPARE(plan.bijlagen.size(), 2);
        // The plan's own attachment keeps index 0 and the one from the template is added behind
        // it.
        QCOMPARE(plan.bijlagen[1].naam, u"Blad.pdf"_s);
        const std::optional<Jaarplansjabloon> eigen =
            Jaarplangegevens::jaarplansjabloonMetNaam(a, u"Eigen"_s);
        QCOMPARE(eigen->bijlagen.size(), 1);
        // Only the copies that were recorded are still stored.
        QCOMPARE(opslag->bestanden.size(), 4);
        QVERIFY(opslag->bestanden.contains(u"leerkrachten/L1/jaarplannen/I/"_s + plan.bijlagen[1].id +
                                           u".pdf"_s));
        QVERIFY(opslag->bestanden.contains(u"leerkrachten/L1/jaarplannen/sjabloon-"_s + eigen->id + u'/' +
                                           eigen->bijlagen[0].id + u".pdf"_s));
    }

    void wijzigen() {
        Sjabloonopstelling o;
        Administratie& a = o.maakMetHouder();
        a.zetJaarplansjablonen({sjabloon(u"S"_s, u"Banjo"_s), sjabloon(u"T"_s, u"Cello"_s)});
        // Setting the name it already has changes nothing, so nothing is written.
        a.wijzigJaarplansjabloon(u"S"_s, [](Jaarplansjabloon& s) { s.naam = u"Banjo"_s; });
        // An id that is not in the list is ignored without a write.
        a.wijzigJaarplansjabloon(u"weg"_s, [](Jaarplansjabloon& s) { s.naam = u"Nooit"_s; });
        QVERIFY(o.schrijfacties().isEmpty());
        a.wijzigJaarplansjabloon(u"S"_s, [](Jaarplansjabloon& s) { s.naam = u"Dwarsfluit"_s; });
        // The rename moves the template: Banjo stood before Cello, Dwarsfluit comes after it. Only
        // the renamed template is written, although both changed place.
        QCOMPARE(namen(a.jaarplansjablonen()), (QStringList{u"Cello"_s, u"Dwarsfluit"_s}));
        QCOMPARE(o.schrijfacties(), QStringList{u"bewaarJaarplansjabloon S"_s});
    }

    // The source is called "Viool" in each row. The copy takes the first name that is free in
    // "Viool", "Viool (kopie)", "Viool (kopie 2)" and so on, where case and punctuation do not
    // make a name different.
    void kopieNaam_data() {
        QTest::addColumn<QStringList>("bestaand");
        QTest::addColumn<QString>("naam");
        QTest::newRow("vrije naam") << QStringList{u"Piano"_s} << u"Viool"_s;
        QTest::newRow("eerste kopie") << QStringList{u"Viool"_s} << u"Viool (kopie)"_s;
        QTest::newRow("tweede kopie") << QStringList{u"Viool"_s, u"viool (Kopie)"_s} << u"Viool (kopie 2)"_s;
        // "VIOOL (kopie 2)." counts as "Viool (kopie 2)" in spite of its capitals and full stop,
        // so the next free number is 3.
        QTest::newRow("derde, in zoekvorm")
            << QStringList{u"Viool"_s, u"Viool (kopie)"_s, u"VIOOL (kopie 2)."_s} << u"Viool (kopie 3)"_s;
        // The number is the first free one, not the highest plus one: 3 is taken but 2 is not, so
        // the copy becomes 2.
        QTest::newRow("gat blijft niet open")
            << QStringList{u"Viool"_s, u"Viool (kopie)"_s, u"Viool (kopie 3)"_s} << u"Viool (kopie 2)"_s;
    }
    void kopieNaam() {
        QFETCH(QStringList, bestaand);
        QFETCH(QString, naam);
        Sjabloonopstelling o;
        Administratie& a = o.maakMetHouder();
        QList<Jaarplansjabloon> lijst;
        // The size before appending makes the ids s0, s1, s2, so the templates stay distinct.
        for (const QString& n : bestaand)
            lijst.append(sjabloon(u"s"_s + QString::number(lijst.size()), n));
        a.zetJaarplansjablonen(lijst);
        // The source itself is not in the store, which is why a free name can be taken without a
        // suffix.
        Jaarplansjabloon bron = sjabloon(u"B"_s, u"Viool"_s);
        QCOMPARE(a.kopieerJaarplansjabloon(bron).naam, naam);
        QCOMPARE(a.jaarplansjablonen().size(), bestaand.size() + 1);
    }

    // A copy has new ids and files of its own, listed once copied; a file that cannot be read stays out.
    void kopieMetBijlagen() {
        Sjabloonopstelling o;
        Administratie& a = o.maakMetHouder();
        Jaarplansjabloon bron = sjabloon(u"B"_s, u"Viool"_s);
        bron.punten = {punt(u"p1"_s, u"Streken"_s, {u"d1"_s})};
        bron.werken = {u"W1"_s};
        // Only b1 gets a stored file below; b2 stands for an attachment whose file cannot be
        // fetched.
        bron.bijlagen = {bijlage(u"b1"_s, u"Uitleg.pdf"_s), bijlage(u"b2"_s, u"Kwijt.pdf"_s)};
        bron.bijlagedoelen = {{u"b1"_s, {u"d2"_s}}, {u"b2"_s, {u"d3"_s}}};
        a.zetJaarplansjablonen({bron});
        o.opslag->bestanden.insert(o.pad(u"sjabloon-B"_s, u"b1"_s), "pdf");

        const Jaarplansjabloon kopie = a.kopieerJaarplansjabloon(bron);
        QVERIFY(kopie.id != u"B"_s);
        QVERIFY(kopie.punten[0].id != u"p1"_s);
        // Goals and works keep their ids because they point to things outside the template; only
        // the items and attachments are its own.
        QCOMPARE(kopie.punten[0].doelen, QStringList{u"d1"_s});
        QCOMPARE(kopie.werken, QStringList{u"W1"_s});
        // The copy is returned before its files are, so its attachments are still missing here and
        // appear later in the store's list.
        QVERIFY(kopie.bijlagen.isEmpty());
        QTRY_COMPARE(metId(a, kopie.id)->bijlagen.size(), 1);
        const Jaarplansjabloon bewaard = *metId(a, kopie.id);
        const Les::Bijlage& nieuw = bewaard.bijlagen[0];
        QCOMPARE(nieuw.naam, u"Uitleg.pdf"_s);
        QVERIFY(nieuw.id != u"b1"_s);
        // The goals are keyed by attachment id, so the entry of b1 moves to the new id and that of
        // b2 goes along with its attachment.
        QCOMPARE(bewaard.bijlagedoelen, (QMap<QString, QStringList>{{nieuw.id, {u"d2"_s}}}));
        QCOMPARE(o.opslag->bestanden.value(o.pad(u"sjabloon-"_s + kopie.id, nieuw.id)), QByteArray("pdf"));
        // The source goes with its files; the copy's file stays.
        a.verwijderJaarplansjabloon(u"B"_s);
        QTRY_VERIFY(!o.opslag->bestanden.contains(o.pad(u"sjabloon-B"_s, u"b1"_s)));
        QVERIFY(o.opslag->bestanden.contains(o.pad(u"sjabloon-"_s + kopie.id, nieuw.id)));
    }

    // The document goes first; the files follow only once it is gone.
    void verwijderen() {
        Sjabloonopstelling o;
        Administratie& a = o.maakMetHouder();
        Jaarplansjabloon s = sjabloon(u"S"_s, u"S"_s);
        s.bijlagen = {bijlage(u"b"_s, u"x.pdf"_s)};
        a.zetJaarplansjablonen({s});
        o.opslag->bestanden.insert(o.pad(u"sjabloon-S"_s, u"b"_s), "pdf");
        // Makes the removal of the document fail, which is reported through wijzigingGeweigerd.
        o.g->schrijvenFaalt = true;
        QSignalSpy geweigerd(&a, &Administratie::wijzigingGeweigerd);
        a.verwijderJaarplansjabloon(u"S"_s);
        QTRY_COMPARE(geweigerd.size(), 1);
        // The template leaves the list at once and the store does not put it back itself when the
        // write is refused.
        QVERIFY(a.jaarplansjablonen().isEmpty());
        // File removals appear in this log too, so a single entry also shows that no file removal
        // was tried.
        QCOMPARE(o.schrijfacties(), QStringList{u"verwijderJaarplansjabloon S"_s});
        QVERIFY(o.opslag->bestanden.contains(o.pad(u"sjabloon-S"_s, u"b"_s)));

        o.g->schrijvenFaalt = false;
        o.g->log.clear();
        // The failed attempt took the template out of the list, so it has to be set again before
        // the second removal.
        a.zetJaarplansjablonen({s});
        a.verwijderJaarplansjabloon(u"S"_s);
        // The log keeps the order of the calls: first the document, then its file.
        QTRY_COMPARE(o.schrijfacties(), (QStringList{u"verwijderJaarplansjabloon S"_s,
                                                     u"wis "_s + o.pad(u"sjabloon-S"_s, u"b"_s)}));
    }

    // What a plan still holds of the templates it lists, and the goals they would still add.
    void sjablonenInJaarplan() {
        Sjabloonopstelling o;
        Administratie& a = o.maakMetHouder();
        Jaarplansjabloon s = sjabloon(u"S"_s, u"S"_s);
        s.punten = {punt(u"s1"_s, u"Toonladders"_s, {u"d1"_s, u"d2"_s}),
                    punt(u"s2"_s, u"Etudes"_s, {u"d3"_s})};
        Jaarplansjabloon t = sjabloon(u"T"_s, u"T"_s);
        t.punten = {punt(u"t1"_s, u"Vrij spel"_s, {u"d4"_s})};
        t.bijlagen = {bijlage(u"b"_s, u"Blad.pdf"_s)};
        Jaarplansjabloon niet = sjabloon(u"N"_s, u"N"_s); // not listed by the plan
        niet.punten = {punt(u"n1"_s, u"Toonladders"_s, {u"d9"_s})};
        a.zetJaarplansjablonen({s, t, niet});
        Inschrijving houder = *a.inschrijvingMetId(u"I"_s);
        // "weg" exists nowhere and is skipped. The result follows this order, T before S, not the
        // order of the names.
        houder.jaarplan.sjablonen = {u"T"_s, u"weg"_s, u"S"_s};
        houder.jaarplan.punten = {punt(u"p1"_s, u"toonladders."_s, {u"d1"_s}),
                                  punt(u"p2"_s, u"Vrij spel"_s, {u"d4"_s})};
        houder.jaarplan.bijlagen = {bijlage(u"c"_s, u"blad.PDF"_s)};
        a.zetInschrijvingen({houder});
        QCOMPARE(ids(Jaarplangegevens::sjablonenInJaarplan(a, u"I"_s)), (QStringList{u"T"_s, u"S"_s}));
        // Item p1 matches s1 in spite of case and full stop and lacks only d2. Etudes is not in
        // the plan, so its d3 does not count, and d4 is already there: 1 in total.
        QCOMPARE(Jaarplangegevens::aantalNieuweSjabloondoelen(a, u"I"_s), 1);
        QCOMPARE(Jaarplangegevens::aantalNieuweDoelenVanSjabloon(a, u"S"_s, u"I"_s), 1);
        // N is not listed by the plan, but its item has the same text as p1, so d9 counts when N
        // is asked for by id.
        QCOMPARE(Jaarplangegevens::aantalNieuweDoelenVanSjabloon(a, u"N"_s, u"I"_s), 1);
        QCOMPARE(Jaarplangegevens::aantalNieuweDoelenVanSjabloon(a, u"weg"_s, u"I"_s), 0);

        // Without the item, T is still held by its attachment; without that too, it is gone.
        houder.jaarplan.punten.removeLast();
        // houder is a separate copy, so a change to it reaches the store only when it is set
        // again.
        a.zetInschrijvingen({houder});
        QCOMPARE(ids(Jaarplangegevens::sjablonenInJaarplan(a, u"I"_s)), (QStringList{u"T"_s, u"S"_s}));
        houder.jaarplan.bijlagen.clear();
        // Takes away the item that still held S. The plan goes on listing the three ids, so the
        // empty result comes from what it contains, not from the list.
        houder.jaarplan.punten.removeFirst();
        a.zetInschrijvingen({houder});
        QVERIFY(Jaarplangegevens::sjablonenInJaarplan(a, u"I"_s).isEmpty());
        QCOMPARE(Jaarplangegevens::aantalNieuweSjabloondoelen(a, u"I"_s), 0);
    }

    // A sheet's template over an own one of the same name keeps its id and what no sheet carries;
    // of two equal names in one list the later wins.
    void ingelezenSjablonen() {
        Sjabloonopstelling o;
        Administratie& a = o.maakMetHouder();
        Jaarplansjabloon eigen = sjabloon(u"E"_s, u"Trompet 2.3"_s);
        eigen.notitie = u"Oud"_s;
        eigen.werken = {u"W1"_s};
        eigen.werkdoelen = {{u"W1"_s, {u"d1"_s}}};
        eigen.bijlagen = {bijlage(u"b"_s, u"Blad.pdf"_s)};
        eigen.bijlagedoelen = {{u"b"_s, {u"d2"_s}}};
        a.zetJaarplansjablonen({eigen});
        // Matches "Trompet 2.3" although the capital, the dot and the separator differ.
        Jaarplansjabloon gelezen = sjabloon(u"L1"_s, u"trompet-23"_s);
        gelezen.notitie = u"Nieuw"_s;
        gelezen.punten = {punt(u"x"_s, u"Buzzen"_s)};
        Jaarplansjabloon eerste = sjabloon(u"L2"_s, u"Hoorn"_s);
        eerste.notitie = u"eerste"_s;
        Jaarplansjabloon tweede = sjabloon(u"L3"_s, u"hoorn"_s);
        tweede.notitie = u"tweede"_s;

        // The first number counts new templates, the second replaced ones. Hoorn is new;
        // trompet-23 replaces the own template and the second hoorn replaces the first, which
        // gives 1 and 2.
        QCOMPARE(a.bewaarIngelezenSjablonen({gelezen, eerste, tweede}), (std::pair<qint64, qint64>(1, 2)));
        // The id of the template that was there first survives: L2 for the two hoorns and E for
        // the trumpet. L1 and L3 do not come back.
        QCOMPARE(ids(a.jaarplansjablonen()), (QStringList{u"L2"_s, u"E"_s}));
        const Jaarplansjabloon hoorn = *metId(a, u"L2"_s);
        QCOMPARE(hoorn.naam, u"hoorn"_s);
        QCOMPARE(hoorn.notitie, u"tweede"_s);
        const Jaarplansjabloon trompet = *metId(a, u"E"_s);
        QCOMPARE(trompet.naam, u"trompet-23"_s);
        QCOMPARE(trompet.notitie, u"Nieuw"_s);
        QCOMPARE(trompet.punten, gelezen.punten);
        // From here on: works, attachments and their goals stay those of the own template, whereas
        // name, note and items came from the sheet.
        QCOMPARE(trompet.werken, eigen.werken);
        QCOMPARE(trompet.werkdoelen, eigen.werkdoelen);
        QCOMPARE(trompet.bijlagen, eigen.bijlagen);
        QCOMPARE(trompet.bijlagedoelen, eigen.bijlagedoelen);
        // The attachments remain in use, so replacing the template must not remove their files.
        QVERIFY(o.g->log.filter(u"wis"_s).isEmpty());
    }

    void rekenbladInlezen_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("melding"); // or the error shown
        // Counts the whole list afterwards, including the "Altviool" that is there before the
        // reading.
        QTest::addColumn<qsizetype>("sjablonen");
        QTest::addColumn<bool>("eersteDoel");
        // Banjo and banjo are one template with two items. Banjo and Cello are new and Altviool
        // replaces the one present, so the list ends at 3.
        QTest::newRow("sjablonen")
            << QByteArray("Sjabloon;Item\nBanjo;Akkoorden\nCello;Streken\nbanjo;Ritme\nAltviool;Ritme")
            << u"2 sjablonen ingelezen, 1 vervangen."_s << qsizetype(3) << false;
        // The singular form, and the part about replacements is left out when there are none.
        QTest::newRow("een sjabloon") << QByteArray("Sjabloon;Item\nHarp;Glissando")
                                      << u"1 sjabloon ingelezen."_s << qsizetype(2) << false;
        QTest::newRow("eigen doelen") << QByteArray("Graad;Tekst\n2;Zingen\n2;Dansen")
                                      << u"2 eigen leerplandoelen ingelezen."_s << qsizetype(1) << true;
        // The Sjabloon column decides: the sheet is read as templates even though Graad and Tekst
        // would also fit goals, so the row without a name yields nothing.
        QTest::newRow("sjabloonkolom zonder namen")
            << QByteArray("Sjabloon;Graad;Tekst\n;2;Zingen") << u"Er staan geen sjablonen in dit bestand."_s
            << qsizetype(1) << false;
        // The expected text comes from the error class itself, so the row follows any change in
        // its wording.
        QTest::newRow("onbekend") << QByteArray("Naam;Adres\nAn;Gent") << OnbekendRekenblad().melding()
                                  << qsizetype(1) << false;
    }
    void rekenbladInlezen() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, melding);
        QFETCH(qsizetype, sjablonen);
        QFETCH(bool, eersteDoel);
        Sjabloonopstelling o;
        Administratie& a = o.maakMetHouder();
        a.zetJaarplansjablonen({sjabloon(u"E"_s, u"Altviool"_s)});
        // Holds either the result or the text of an error; both are compared with the same column.
        const std::variant<Rekenbladinlezing, QString> uit = a.leesRekenbladIn(bytes);
        if (const auto* fout = std::get_if<QString>(&uit)) {
            QCOMPARE(*fout, melding);
        } else {
            const Rekenbladinlezing& inlezing = std::get<Rekenbladinlezing>(uit);
            QCOMPARE(inlezing.melding, melding);
            QCOMPARE(inlezing.eersteDoel.has_value(), eersteDoel);
            // The first goal is that of the first row, Zingen, and each of the two rows is written
            // separately.
            if (eersteDoel) {
                QCOMPARE(inlezing.eersteDoel->tekst, u"Zingen"_s);
                QCOMPARE(o.schrijfacties().filter(u"bewaarDoelaanpassing"_s).size(), 2);
            }
        }
        // Checked after an error as well: a sheet that could not be read leaves the list at its
        // one template.
        QCOMPARE(a.jaarplansjablonen().size(), sjablonen);
    }
};

// Supplies an event loop without a display, which the polling checks need. The moc output is
// included below because classes with Q_OBJECT are declared in this source file.
QTEST_GUILESS_MAIN(AdministratieJaarplansjablonenTest)
#include "AdministratieJaarplansjablonenTest.moc"
