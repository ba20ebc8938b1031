// A lesson recording's file: replaced by a trimmed copy, the lesson's share links of the old file
// following it, and put with a work of the library under a file name of its own.
#include "Nepbestandsopslag.h"
#include "Opstelling.h"
#include "Wachten.h"
#include "Wachtopslag.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Serves the share links it is given and keeps the ones saved.
class Linkbewaarplaats : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    QList<Deellink> links;
    bool lezenFaalt = false;
    QStringList gevraagd;
    QList<Deellink> bewaard;

    QCoro::Task<QList<Deellink>> haalDeellinks(QString werkId) override {
        gevraagd.append(werkId);
        if (lezenFaalt)
            throw Nepfout("geen verbinding");
        QList<Deellink> uit = links;
        co_return uit;
    }
    QCoro::Task<> bewaarDeellink(Deellink link) override {
        bewaard.append(link);
        // A failed save does not stop the next one.
        if (link.id == u"faalt")
            throw Nepfout("geen verbinding");
        co_return;
    }
};

const QString lesId = u"I1_20251013"_s;

Deellink link(const QString& id, const QString& pad) {
    Deellink l;
    l.id = id;
    l.werkId = lesId;
    l.opslagPad = pad;
    return l;
}

struct Opzet {
    Opstelling o;
    std::shared_ptr<Wachtopslag> opslag = std::make_shared<Wachtopslag>(o.g);
    std::shared_ptr<Linkbewaarplaats> bewaarplaats = std::make_shared<Linkbewaarplaats>(o.g);
    Administratie a{bewaarplaats, std::nullopt, opslag, &o.doelen, o.klok, o.voorkeuren};
    Les::Opname opname{u"O1"_s, 31.5, dagInBrussel(2025, 10, 13), u"Menuet"_s, u"audio/mpeg"_s};

    Opzet() { opslag->bestanden.insert(opslag->opnamepad(lesId, u"O1"_s), "klank"); }
};

Werk werk(const QString& titel) {
    Werk w;
    w.id = u"W1"_s;
    w.titel = titel;
    return w;
}

} // namespace

class AdministratieOpnamesTest : public QObject {
    Q_OBJECT

private slots:
    // The trimmed audio becomes a new recording file beside the old one; the lesson and its links
    // are left for the replacement's acceptance (`opnamewissel`).
    void vervangen() {
        Opzet z;
        const QString oud = z.opslag->opnamepad(lesId, u"O1"_s);
        const std::optional<Les::Opname> nieuw = wacht(z.a.vervangOpname("kort", 12.0, z.opname, lesId));
        QVERIFY(nieuw);
        QVERIFY(nieuw->id != z.opname.id);
        QCOMPARE(*nieuw, (Les::Opname{nieuw->id, 12.0, z.opname.gemaaktOp, u"Menuet"_s, u"audio/mp4"_s}));
        QCOMPARE(z.opslag->bestanden.value(z.opslag->opnamepad(lesId, nieuw->id)), QByteArray("kort"));
        QVERIFY(z.opslag->bestanden.contains(oud));
        QVERIFY(z.bewaarplaats->gevraagd.isEmpty());
        QVERIFY(!z.a.laadfout());

        z.opslag->weigert = true;
        QCOMPARE(wacht(z.a.vervangOpname("kort", 12.0, z.opname, lesId)), std::nullopt);
        QCOMPARE(z.a.laadfout(), u"De opname kon niet bewaard worden: opladen mislukt"_s);
    }

    // Only the links to the old file move, one save at a time, a failed save not stopping the next;
    // the cache of the lesson's links goes first. Links that cannot be read change nothing.
    void deellinksVerplaatsen() {
        Opzet z;
        const QString oud = z.opslag->opnamepad(lesId, u"O1"_s);
        const QString nieuw = z.opslag->opnamepad(lesId, u"N1"_s);
        z.bewaarplaats->links = {link(u"a"_s, oud), link(u"b"_s, z.opslag->opnamepad(lesId, u"O2"_s)),
                                 link(u"faalt"_s, oud), link(u"c"_s, oud)};
        z.a.bekendeDeellinks.insert(lesId, {z.o.klok.nu(), z.bewaarplaats->links});
        wacht(z.a.verplaatsDeellinks(lesId, oud, nieuw));
        QVERIFY(!z.a.bekendeDeellinks.contains(lesId));
        QCOMPARE(z.bewaarplaats->gevraagd, QStringList{lesId});
        QCOMPARE(ids(z.bewaarplaats->bewaard), (QStringList{u"a"_s, u"faalt"_s, u"c"_s}));
        for (const Deellink& l : std::as_const(z.bewaarplaats->bewaard))
            QCOMPARE(l.opslagPad, nieuw);

        z.bewaarplaats->bewaard.clear();
        z.bewaarplaats->lezenFaalt = true;
        wacht(z.a.verplaatsDeellinks(lesId, oud, nieuw));
        QVERIFY(z.bewaarplaats->bewaard.isEmpty());
    }

    void bijWerk_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("bestandsnaam");
        QTest::addColumn<QString>("extensie");
        QTest::newRow("naam") << u"Toonladder"_s << u"audio/mp4"_s << u"Menuet"_s << u"Toonladder.m4a"_s
                              << u"m4a"_s;
        QTest::newRow("met extensie")
            << u"Toonladder.m4a"_s << u"audio/mp4"_s << u"Menuet"_s << u"Toonladder.m4a"_s << u"m4a"_s;
        QTest::newRow("hoofdletters")
            << u"Toonladder.M4A"_s << u"audio/mp4"_s << u"Menuet"_s << u"Toonladder.M4A.m4a"_s << u"m4a"_s;
        QTest::newRow("titel, mp3") << QString() << u"audio/mpeg"_s << u"Menuet"_s << u"Menuet.mp3"_s
                                    << u"mp3"_s;
        QTest::newRow("mpeg met parameter")
            << u"Les"_s << u"audio/mpeg; x=1"_s << u"Menuet"_s << u"Les.m4a"_s << u"m4a"_s;
        QTest::newRow("zonder naam en titel")
            << QString() << u"audio/mp4"_s << QString() << u"opname.m4a"_s << u"m4a"_s;
        QTest::newRow("andere punt") << u"Sonate op.2"_s << u"audio/mp4"_s << QString()
                                     << u"Sonate op.2.m4a"_s << u"m4a"_s;
    }

    void bijWerk() {
        QFETCH(QString, naam);
        QFETCH(QString, soort);
        QFETCH(QString, titel);
        QFETCH(QString, bestandsnaam);
        QFETCH(QString, extensie);
        Opzet z;
        z.opname.naam = naam;
        z.opname.soort = soort;
        z.a.zetWerken({werk(titel)});
        QVERIFY(wacht(z.a.zetOpnameBijWerk(z.opname, lesId, werk(titel))));
        const QList<Werk::Bestand> bestanden = z.a.werkMetId(u"W1"_s)->bestanden;
        QCOMPARE(bestanden.size(), 1);
        const Werk::Bestand b = bestanden.first();
        const QString pad = z.opslag->partituurpad(u"W1"_s, b.id, extensie);
        QCOMPARE(b, (Werk::Bestand{b.id, bestandsnaam, Werk::Bestand::Soort::opname, pad, std::nullopt, 5}));
        QCOMPARE(z.opslag->bestanden.value(pad), QByteArray("klank"));
    }

    // The work as it is after the upload keeps what changed meanwhile; one removed loses the file.
    void werkTijdensOpladen() {
        Opzet z;
        z.a.zetWerken({werk(u"Menuet"_s)});
        z.opslag->tijdensOpladen = [&] {
            Werk w = werk(u"Menuet in G"_s);
            z.a.zetWerken({w});
        };
        QVERIFY(wacht(z.a.zetOpnameBijWerk(z.opname, lesId, werk(u"Menuet"_s))));
        QCOMPARE(z.a.werkMetId(u"W1"_s)->titel, u"Menuet in G"_s);
        QCOMPARE(z.a.werkMetId(u"W1"_s)->bestanden.size(), 1);

        z.opslag->tijdensOpladen = [&] { z.a.zetWerken({}); };
        z.a.zetWerken({werk(u"Menuet"_s)});
        QVERIFY(!wacht(z.a.zetOpnameBijWerk(z.opname, lesId, werk(u"Menuet"_s))));
        QCOMPARE(z.o.g->log.filter(u"wis "_s).size(), 1);
        QCOMPARE(z.opslag->bestanden.size(), 2); // the recording and the first work's file
        QVERIFY(!z.a.laadfout());
    }

    void bijWerkMislukt() {
        Opzet z;
        // No work in the store: nothing, without a text.
        QVERIFY(!wacht(z.a.zetOpnameBijWerk(z.opname, lesId, werk(u"Menuet"_s))));
        QVERIFY(!z.a.laadfout());
        z.a.zetWerken({werk(u"Menuet"_s)});
        z.opslag->weigert = true;
        QVERIFY(!wacht(z.a.zetOpnameBijWerk(z.opname, lesId, werk(u"Menuet"_s))));
        QCOMPARE(z.a.laadfout(), u"Het bestand kon niet opgeladen worden: opladen mislukt"_s);
        Les::Opname weg = z.opname;
        weg.id = u"weg"_s;
        QVERIFY(!wacht(z.a.zetOpnameBijWerk(weg, lesId, werk(u"Menuet"_s))));
        QCOMPARE(z.a.laadfout(), u"De opname kon niet opgehaald worden."_s);
        QVERIFY(z.a.werkMetId(u"W1"_s)->bestanden.isEmpty());
    }

    void verwijderen() {
        Opzet z;
        z.a.verwijderOpnamebestand(lesId, u"O1"_s);
        z.a.verwijderOpnamebestand(lesId, u"../x"_s);
        QCOMPARE(z.o.g->log, QStringList{u"wis "_s + z.opslag->opnamepad(lesId, u"O1"_s)});
    }
};

QTEST_GUILESS_MAIN(AdministratieOpnamesTest)
#include "AdministratieOpnamesTest.moc"
