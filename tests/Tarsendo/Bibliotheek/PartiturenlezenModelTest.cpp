// Reading a batch of files into the library: what a folder tree yields, one row per file even when
// batches overlap, the sheet's texts over the rows, and the upload run with a file that cannot be
// read, files that are not what their names say, an upload that fails and the progress in between.
#include "Tarsendo/Bibliotheek/PartiturenlezenModel.h"

#include "Leesopstelling.h"

#include <QDir>
#include <QFile>
#include <QFuture>
#include <QPromise>
#include <QTemporaryDir>
#include <QTest>

#include <QCoro/QCoroFuture>

using namespace Qt::StringLiterals;

namespace {

using Regel = PartiturenlezenModel::Regel;
using Vak = PartiturenlezenModel::Vak;
using Stap = PartiturenlezenModel::Stap;
using Doel = Regel::Doel;
using Soort = Werk::Bestand::Soort;

QList<QUrl> urls(const QStringList& paden) {
    QList<QUrl> uit;
    for (const QString& pad : paden)
        uit.append(QUrl::fromLocalFile(pad));
    return uit;
}

QStringList namen(const QList<Regel>& regels) {
    QStringList uit;
    for (const Regel& r : regels)
        uit.append(r.naam);
    return uit;
}

void maakBestand(const QString& pad, const QByteArray& inhoud = "x") {
    QVERIFY(QDir().mkpath(QFileInfo(pad).path()));
    QFile bestand(pad);
    QVERIFY(bestand.open(QIODevice::WriteOnly));
    bestand.write(inhoud);
}

void wachtOpNakijken(const PartiturenlezenModel& model) {
    QTRY_VERIFY(!model.leest());
}

} // namespace

class PartiturenlezenModelTest : public QObject {
    Q_OBJECT

private slots:
    // Nested folders are walked; hidden items, other files and links are not taken; an upper-case
    // extension and a folder named like a bundle count as any other.
    void mapMetSubmappen() {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString wortel = tmp.filePath(u"partituren"_s);
        maakBestand(wortel + u"/Tervaal/Kleine Suite.pdf"_s);
        maakBestand(wortel + u"/Tervaal/diep/dieper/Wals 2.PDF"_s);
        maakBestand(wortel + u"/opname.m4a"_s, QByteArray(2048, 'a'));
        maakBestand(wortel + u"/.verborgen.pdf"_s);
        maakBestand(wortel + u"/.verborgen map/binnen.pdf"_s);
        maakBestand(wortel + u"/notities.txt"_s);
        maakBestand(wortel + u"/Speler.app/Contents/handleiding.pdf"_s);
        QVERIFY(QFile::link(wortel + u"/Tervaal/Kleine Suite.pdf"_s, wortel + u"/koppeling.pdf"_s));
        QVERIFY(QFile::link(tmp.filePath(u"buiten"_s), wortel + u"/mapkoppeling"_s));
        maakBestand(tmp.filePath(u"buiten/daarbuiten.pdf"_s));

        Leesopstelling o;
        PartiturenlezenModel model(*o.store);
        // The check may end before neemOp returns: what the sheet was told along the way shows it read.
        QList<bool> leest;
        connect(&model, &PartiturenlezenModel::gewijzigd, this, [&] { leest.append(model.leest()); });
        model.neemOp(urls({wortel}));
        wachtOpNakijken(model);
        QCOMPARE(leest, (QList<bool>{true, false}));
        QCOMPARE(model.stap(), Stap::voorbeeld);
        QCOMPARE(model.fout(), std::nullopt);
        QCOMPARE(namen(model.regels()), (QStringList{u"handleiding.pdf"_s, u"Kleine Suite.pdf"_s,
                                                     u"opname.m4a"_s, u"Wals 2.PDF"_s}));
        // The folder name counts as the composer; the real sizes are read.
        const Regel suite = model.regels()[1];
        QCOMPARE(suite.doel, Doel::werk(u"suite"_s));
        QCOMPARE(suite.id, wortel + u"/Tervaal/Kleine Suite.pdf"_s);
        QCOMPARE(suite.url, QUrl::fromLocalFile(suite.id));
        QCOMPARE(model.regels()[2].bytes, 2048);
        QCOMPARE(model.ondertitel(), u"4 bestanden"_s);

        // The same folder again, and a file of it on its own: nothing twice.
        model.neemOp(urls({wortel, suite.id}));
        wachtOpNakijken(model);
        QCOMPARE(model.regels().size(), 4);
        QCOMPARE(model.stap(), Stap::voorbeeld);
    }

    // A single file also brings the name of its folder.
    void losBestandMetMapnaam() {
        Leesopstelling o;
        PartiturenlezenModel model(*o.store, o.lezer());
        model.neemOp(urls({u"/stapel/Tervaal/Kleine Suite.pdf"_s}));
        wachtOpNakijken(model);
        QCOMPARE(model.regels().size(), 1);
        QCOMPARE(model.regels()[0].doel, Doel::werk(u"suite"_s));
        QCOMPARE(model.regels()[0].componist, u"Tervaal"_s);
    }

    void niets_data() {
        QTest::addColumn<QStringList>("inhoud");
        QTest::newRow("een tekstbestand") << QStringList{u"brief.txt"_s};
        QTest::newRow("een lege map") << QStringList{u"leeg/"_s};
        QTest::newRow("enkel verborgen en andere") << QStringList{u"map/.a.pdf"_s, u"map/b.docx"_s};
    }
    void niets() {
        QFETCH(QStringList, inhoud);
        QTemporaryDir tmp;
        for (const QString& deel : inhoud)
            deel.endsWith(u'/') ? void(QDir(tmp.path()).mkpath(deel)) : maakBestand(tmp.filePath(deel));
        const QString gekozen = tmp.filePath(inhoud.first().section(u'/', 0, 0));

        Leesopstelling o;
        PartiturenlezenModel model(*o.store);
        model.neemOp(urls({gekozen}));
        QCOMPARE(model.fout(), PartiturenlezenModel::geenBestanden);
        QVERIFY(!model.leest());
        QCOMPARE(model.stap(), Stap::bron);
        QVERIFY(model.regels().isEmpty());
    }

    // A second batch while the first is still being checked, and a file named twice in one batch.
    void uniekeRegels() {
        Leesopstelling o;
        PartiturenlezenModel model(*o.store, o.lezer());
        model.neemOp(urls({u"/stapel/a.pdf"_s, u"/stapel/a.pdf"_s}));
        model.neemOp(urls({u"/stapel/a.pdf"_s, u"/stapel/b.pdf"_s}));
        wachtOpNakijken(model);
        QCOMPARE(namen(model.regels()), (QStringList{u"a.pdf"_s, u"b.pdf"_s}));
    }

    // Rows in the model: tabs, switch, choices by hand and the texts that go with them.
    void rijenEnTeksten() {
        Leesopstelling o;
        PartiturenlezenModel model(*o.store, o.lezer());
        QCOMPARE(model.ondertitel(), std::nullopt);
        model.neemOp(urls({u"/stapel/Tervaal - Kleine Suite.pdf"_s, u"/stapel/Boogaard - Nocturne.pdf"_s}));
        wachtOpNakijken(model);
        const QString suite = u"/stapel/Tervaal - Kleine Suite.pdf"_s;
        const QString nocturne = u"/stapel/Boogaard - Nocturne.pdf"_s;
        QCOMPARE(model.aantal(Vak::zeker), 1);
        QCOMPARE(model.aantal(Vak::blijftLiggen), 1);
        QVERIFY(model.toontSchakelaar());
        QCOMPARE(model.laadknoptekst(), u"Laad 1 bestand op"_s);
        QVERIFY(model.laadknopAan());
        QCOMPARE(model.doeltekst(model.regels()[1]), u"Kleine Suite \u00b7 Tervaal"_s);
        QCOMPARE(model.doeltekst(model.regels()[0]), u"Blijft liggen"_s);

        model.kiesVak(Vak::zeker);
        QCOMPARE(namen(model.getoond()), QStringList{u"Tervaal - Kleine Suite.pdf"_s});
        model.kiesVak(Vak::zeker);
        QCOMPARE(model.toon(), Vak::alles);
        model.kiesVak(Vak::nieuw);
        QVERIFY(model.getoond().isEmpty());

        model.zetMaakNieuweWerken(true);
        QCOMPARE(namen(model.getoond()), QStringList{u"Boogaard - Nocturne.pdf"_s});
        QCOMPARE(model.doeltekst(model.regels()[0]), u"Nieuw werk: Nocturne \u00b7 Boogaard"_s);
        QCOMPARE(model.laadknoptekst(), u"Laad 2 bestanden op"_s);
        QVERIFY(model.toontSchakelaar());

        // Chosen by hand: the switch no longer shows, and the kind changes nothing else.
        model.kiesNieuw(nocturne);
        QVERIFY(!model.toontSchakelaar());
        const Regel voor = model.regels()[0];
        model.zetSoort(nocturne, Soort::anders);
        Regel na = model.regels()[0];
        QCOMPARE(na.soort, Soort::anders);
        na.soort = voor.soort;
        QCOMPARE(na, voor);

        // The picker's work: onto one without a title, then one that disappears.
        model.zetKiesWerkVoor(suite);
        model.neemGekozenWerk(u"titelloos"_s);
        QCOMPARE(model.kiesWerkVoor(), std::nullopt);
        QCOMPARE(model.doeltekst(model.regels()[1]), u"Mox"_s);
        model.neemGekozenWerk(u"wals"_s);
        QCOMPARE(model.regels()[1].doel, Doel::werk(u"titelloos"_s));
        o.store->zetWerken({});
        QCOMPARE(model.doeltekst(model.regels()[1]), u"Dat werk bestaat niet meer"_s);

        model.kiesOverslaan(nocturne);
        model.kiesOverslaan(suite);
        QCOMPARE(model.laadknoptekst(), u"Niets te doen"_s);
        QVERIFY(!model.laadknopAan());

        model.terug();
        QCOMPARE(model.stap(), Stap::bron);
        QVERIFY(model.regels().isEmpty());
        QCOMPARE(model.toon(), Vak::nieuw);
        QVERIFY(model.maakNieuweWerken());
        QCOMPARE(model.ondertitel(), std::nullopt);

        model.neemOp(urls({u"/stapel/Nog - Een.pdf"_s}));
        wachtOpNakijken(model);
        QCOMPARE(model.ondertitel(), u"1 bestand"_s);
        QCOMPARE(model.regels()[0].doel, Doel::nieuw());
    }

    // Two rows of one new work, a file that cannot be read, a failing upload to a new work, and the
    // progress while the third file is half way.
    void laadAllesOp() {
        Leesopstelling o;
        o.poortopslag->wachtBij = 3;
        o.poortopslag->faaltBij = 4;
        o.onleesbaar = {u"Tervaal - Kleine Suite - pianobegeleiding.pdf"_s};
        PartiturenlezenModel model(*o.store, o.lezer());
        model.zetMaakNieuweWerken(true);
        model.neemOp(urls({u"/stapel/Boogaard - Nocturne.pdf"_s, u"/stapel/andere/BOOGAARD - nocturne.m4a"_s,
                           u"/stapel/Mira Loskand - Wals 2.pdf"_s,
                           u"/stapel/Tervaal - Kleine Suite - pianobegeleiding.pdf"_s,
                           u"/stapel/Zander - Mars.pdf"_s, u"/stapel/suite.pdf"_s}));
        wachtOpNakijken(model);
        model.kiesWerk(u"/stapel/suite.pdf"_s, u"suite"_s);
        QCOMPARE(model.regels()[3].naam, u"suite.pdf"_s);
        QCOMPARE(model.regels()[3].bezwaar, u"staat er al bij"_s);
        QCOMPARE(namen(model.opTeLaden()),
                 (QStringList{u"BOOGAARD - nocturne.m4a"_s, u"Boogaard - Nocturne.pdf"_s,
                              u"Mira Loskand - Wals 2.pdf"_s,
                              u"Tervaal - Kleine Suite - pianobegeleiding.pdf"_s, u"Zander - Mars.pdf"_s}));
        o.g->log.clear();
        o.store->zetLaadfout(std::nullopt);

        o.poortopslag->poort.start();
        QCoro::Task<> run = model.laadAllesOp();
        QCOMPARE(model.stap(), Stap::bezig);
        QCOMPARE(model.laadknoptekst(), u"Bezig\u2026"_s);
        QVERIFY(!model.laadknopAan());
        QTRY_COMPARE(model.bezigStand(), 0.5);
        QCOMPARE(model.bezigMet(), u"Mira Loskand - Wals 2.pdf"_s);
        QCOMPARE(model.klaar(), 2);
        QCOMPARE(model.voortgangswaarde(), 2.5);
        QCOMPARE(model.voortgangstotaal(), 5.0);
        QCOMPARE(model.voortgangstekst(), u"2 van 5 opgeladen"_s);
        QCOMPARE(model.percentagetekst(), u"50 %"_s);
        o.poortopslag->poort.finish();
        QTRY_COMPARE(model.stap(), Stap::gedaan);

        QCOMPARE(model.klaar(), 5);
        QCOMPARE(model.bezigMet(), std::nullopt);
        QCOMPARE(model.bezigStand(), 0.0);
        QCOMPARE(model.uitkomsttekst(), u"2 partituren en 1 opname opgeladen"_s);
        // Mars's work stays although its file did not get there.
        QCOMPARE(model.nieuweWerken(), 2);
        QCOMPARE(model.nieuweWerkentekst(), u"2 werken bijgemaakt"_s);
        const std::optional<QString> laadfout = o.store->laadfout();
        QVERIFY(laadfout && laadfout->startsWith(u"Het bestand kon niet opgeladen worden: "_s));
        QCOMPARE(
            model.misluktRegels(),
            (QStringList{u"Tervaal - Kleine Suite - pianobegeleiding.pdf \u2014 kon niet gelezen worden"_s,
                         u"Zander - Mars.pdf \u2014 "_s + *laadfout}));

        QList<Werk> nieuw;
        for (const Werk& w : o.store->werken())
            if (w.id != u"suite"_s && w.id != u"wals"_s && w.id != u"titelloos"_s)
                nieuw.append(w);
        QCOMPARE(nieuw.size(), 2);
        // Made from the first of its rows: the recording sorts before the score.
        const Werk nocturne = nieuw[0].titel == u"nocturne"_s ? nieuw[0] : nieuw[1];
        QCOMPARE(nocturne.titel, u"nocturne"_s);
        QCOMPARE(nocturne.componist, u"BOOGAARD"_s);
        QCOMPARE(nocturne.bestanden.size(), 2);
        QCOMPARE(nocturne.bestanden[0].soort, Soort::opname);
        QVERIFY(
            nocturne.bestanden[0].opslagPad.startsWith(u"leerkrachten/L1/werken/"_s + nocturne.id + u'/'));
        QVERIFY(nocturne.bestanden[0].opslagPad.endsWith(u".m4a"_s));
        QCOMPARE(o.store->werkMetId(u"wals"_s)->bestanden.size(), 1);
        QCOMPARE(o.store->werkMetId(u"suite"_s)->bestanden.size(), 1);

        // One file at a time: each is read only after the previous upload returned.
        QStringList stappen;
        for (const QString& regel : std::as_const(o.g->log))
            if (regel.startsWith(u"lees "_s) || regel.startsWith(u"laadOp "_s))
                stappen.append(regel.section(u' ', 0, 0));
        QCOMPARE(stappen, (QStringList{u"lees"_s, u"laadOp"_s, u"lees"_s, u"laadOp"_s, u"lees"_s, u"laadOp"_s,
                                       u"lees"_s, u"lees"_s, u"laadOp"_s}));
    }

    // A text named ".pdf" or ".m4a" is looked at before anything is made or stored for it: it stays out,
    // with its reason in the result, and makes no new work.
    void bestandDatNietIsWatZijnNaamZegt() {
        Leesopstelling o;
        o.alleenTekst = {u"Menuet in G.pdf"_s, u"Boogaard - Nocturne.m4a"_s};
        PartiturenlezenModel model(*o.store, o.lezer());
        model.zetMaakNieuweWerken(true);
        model.neemOp(urls({u"/stapel/Menuet in G.pdf"_s, u"/stapel/Mira Loskand - Wals 2.pdf"_s,
                           u"/stapel/Boogaard - Nocturne.m4a"_s}));
        wachtOpNakijken(model);
        QCOMPARE(model.laadknoptekst(), u"Laad 3 bestanden op"_s);
        const qsizetype werken = o.store->werken().size();
        o.g->log.clear();
        QCoro::Task<> run = model.laadAllesOp();
        QTRY_COMPARE(model.stap(), Stap::gedaan);
        QCOMPARE(model.uitkomsttekst(), u"1 partituur opgeladen"_s);
        QCOMPARE(model.misluktRegels(),
                 (QStringList{u"Boogaard - Nocturne.m4a \u2014 is geen geluidsbestand, al heet het zo"_s,
                              u"Menuet in G.pdf \u2014 is geen pdf, al heet het zo"_s}));
        QCOMPARE(model.nieuweWerken(), 0);
        QCOMPARE(model.nieuweWerkentekst(), std::nullopt);
        QCOMPARE(o.store->werken().size(), werken);
        QCOMPARE(o.store->werkMetId(u"wals"_s)->bestanden.size(), 1);
        QStringList opgeladen;
        for (const QString& regel : std::as_const(o.g->log))
            if (regel.startsWith(u"laadOp "_s))
                opgeladen.append(regel);
        QCOMPARE(opgeladen.size(), 1);
    }

    // Two rows of one name that end up on one new work: the second stays out.
    void dezelfdeNaamOpEenNieuwWerk() {
        Leesopstelling o;
        PartiturenlezenModel model(*o.store, o.lezer());
        model.zetMaakNieuweWerken(true);
        model.neemOp(urls({u"/stapel/a/Boogaard - Nocturne.pdf"_s, u"/stapel/b/Boogaard - Nocturne.pdf"_s}));
        wachtOpNakijken(model);
        QCOMPARE(model.opTeLaden().size(), 2);
        QCoro::Task<> run = model.laadAllesOp();
        QTRY_COMPARE(model.stap(), Stap::gedaan);
        QCOMPARE(model.uitkomsttekst(), u"1 partituur opgeladen"_s);
        QCOMPARE(model.nieuweWerkentekst(), u"1 werk bijgemaakt"_s);
        QCOMPARE(model.misluktRegels(), QStringList{u"Boogaard - Nocturne.pdf \u2014 staat er al bij"_s});
    }

    // Offline the file store keeps the files for later: they are on their works but not uploaded, and
    // the result says they wait instead of counting them as done.
    void zonderInternet() {
        Leesopstelling o;
        o.poortopslag->offline = true;
        PartiturenlezenModel model(*o.store, o.lezer());
        model.zetMaakNieuweWerken(true);
        model.neemOp(urls({u"/stapel/Tervaal - Kleine Suite - begeleiding.pdf"_s, u"/stapel/Ballade.pdf"_s}));
        wachtOpNakijken(model);
        QCoro::Task<> run = model.laadAllesOp();
        QTRY_COMPARE(model.stap(), Stap::gedaan);
        QCOMPARE(model.uitkomsttekst(), u"Niets opgeladen"_s);
        QCOMPARE(model.wachttekst(), std::optional(u"2 bestanden wachten op internet"_s));
        QCOMPARE(model.misluktRegels(), QStringList());
        QCOMPARE(model.nieuweWerkentekst(), std::optional(u"1 werk bijgemaakt"_s));
        QCOMPARE(o.store->werkMetId(u"suite"_s)->bestanden.size(), 2);

        o.poortopslag->offline = false;
        model.terug();
        model.neemOp(urls({u"/stapel/Wals 2.pdf"_s}));
        wachtOpNakijken(model);
        QCoro::Task<> tweede = model.laadAllesOp();
        QTRY_COMPARE(model.stap(), Stap::gedaan);
        QCOMPARE(model.wachttekst(), std::nullopt);
        QCOMPARE(model.uitkomsttekst(), u"1 partituur opgeladen"_s);
    }
};

QTEST_GUILESS_MAIN(PartiturenlezenModelTest)
#include "PartiturenlezenModelTest.moc"
