#include "Diensten/Bestandswachtrij.h"
#include "Diensten/Verbinding.h"
#include "Kern/Basis/LeesbareFout.h"
#include "Kern/Basis/NepWekker.h"
#include "Kern/Basis/VasteKlok.h"
#include "Wolk/Aanmeldclient.h"

#include "Wachten.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// File work runs on the thread pool and resumes the queue through the event loop.
void laatGebeurtenissenLopen() {
    for (int i = 0; i < 10; ++i) {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
}

// Cloud file storage that answers as the test says, and remembers what reached it.
class Nepdoel : public Bestandswachtrij::Doel {
public:
    QList<std::optional<Wolkfout>> antwoorden; // taken one per call; empty: success
    QStringList opgeladen;
    QMap<QString, QByteArray> inhoud;
    QStringList gewist;
    int pogingen = 0;

    QCoro::Task<> laadOp(QString pad, QByteArray data, std::optional<QString> inhoudstype) override {
        antwoord();
        opgeladen.append(pad + u" "_s + inhoudstype.value_or(u"-"_s));
        inhoud.insert(pad, data);
        co_return;
    }
    QCoro::Task<> wis(QString pad) override {
        antwoord();
        gewist.append(pad);
        co_return;
    }

private:
    void antwoord() {
        ++pogingen;
        if (!antwoorden.isEmpty())
            if (const std::optional<Wolkfout> fout = antwoorden.takeFirst())
                throw *fout;
    }
};

const Wolkfout tijdelijk = Wolkfout::opslag(Wolkfout::herhaallimietBereikt, u"Te lang geprobeerd."_s);
const Wolkfout blijvend = Wolkfout::opslag(Wolkfout::opslagGeenToegang, u"Geen toegang tot dit bestand."_s);

} // namespace

class BestandswachtrijTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_map;
    std::unique_ptr<Aanmeldclient> m_aanmelding;
    std::unique_ptr<Verbinding> m_verbinding;
    NepWekker m_wekker;
    VasteKlok m_klok{QDateTime(QDate(2025, 3, 1), QTime(10, 0), Qt::UTC)};
    std::shared_ptr<Nepdoel> m_doel;
    std::unique_ptr<Bestandswachtrij> m_rij;
    QString m_an;
    QString m_bert;

    QString wachtrijmap() const { return m_map->path() + u"/Bestandswachtrij"_s; }
    QString kopiemap() const { return m_map->path() + u"/Bestanden"_s; }
    QString pad(const QString& uid, const QString& map = u"werken"_s) const {
        return u"leerkrachten/"_s + uid + u'/' + map + u"/w/b.pdf"_s;
    }

    // A fresh queue on the same folders, as after a restart.
    void start() {
        m_rij.reset();
        Bestandswachtrij::Omgeving omgeving;
        omgeving.wachtrijmap = wachtrijmap();
        omgeving.kopiemap = kopiemap();
        omgeving.aanmelding = m_aanmelding.get();
        omgeving.doel = m_doel;
        omgeving.verbinding = m_verbinding.get();
        omgeving.wekker = &m_wekker;
        omgeving.klok = &m_klok;
        m_rij = std::make_unique<Bestandswachtrij>(std::move(omgeving));
        m_rij->begin();
        draai();
    }
    // Lets the sign-in listener and every run that is due happen.
    void draai(std::chrono::milliseconds verder = 0ms) {
        laatGebeurtenissenLopen();
        m_wekker.verzet(verder);
        laatGebeurtenissenLopen();
    }
    QStringList bestandenInWachtrij() const { return QDir(wachtrijmap()).entryList(QDir::Files, QDir::Name); }
    void meldAan(const QString& email) {
        m_aanmelding->meldAf();
        wacht(m_aanmelding->meldAan(email, u"geheim123"_s));
        draai();
    }

private slots:
    void init() {
        m_map = std::make_unique<QTemporaryDir>();
        m_aanmelding = std::make_unique<Aanmeldclient>(m_map->path(), 1000);
        m_bert = wacht(m_aanmelding->maakAccount(u"bert@voorbeeld.be"_s, u"geheim123"_s)).uid;
        m_aanmelding->meldAf();
        m_an = wacht(m_aanmelding->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s)).uid;
        m_verbinding = std::make_unique<Verbinding>();
        m_doel = std::make_shared<Nepdoel>();
        start();
    }
    void cleanup() {
        m_rij.reset();
        laatGebeurtenissenLopen();
        m_aanmelding.reset();
        m_map.reset();
    }

    // A transient failure waits 60 seconds and then tries once more; a job queued in between runs at once.
    void tijdelijkeFoutNa60SecondenOpnieuw() {
        m_doel->antwoorden = {tijdelijk};
        wacht(m_rij->laadOpLater("%PDF"_ba, pad(m_an), u"application/pdf"_s));
        draai();
        QCOMPARE(m_doel->pogingen, 1);
        QCOMPARE(m_rij->wachtend(), 1);
        QVERIFY(m_rij->fouten().isEmpty());
        draai(59s);
        QCOMPARE(m_doel->pogingen, 1);
        draai(1s);
        QCOMPARE(m_doel->pogingen, 2);
        QCOMPARE(m_doel->opgeladen, QStringList{pad(m_an) + u" application/pdf"_s});
        QCOMPARE(m_rij->wachtend(), 0);
        QCOMPARE(bestandenInWachtrij(), QStringList());
        // The bytes stay as local copy.
        QCOMPARE(wacht(m_rij->lokaleKopie(pad(m_an))), std::optional<QByteArray>("%PDF"_ba));
    }

    // A job waiting for its retry survives the end of the application and runs after the next start.
    void overleeftHerstart() {
        m_doel->antwoorden = {tijdelijk};
        wacht(m_rij->laadOpLater("%PDF"_ba, pad(m_an), u"application/pdf"_s));
        wacht(m_rij->wisLater(pad(m_an, u"fotos"_s)));
        draai();
        QCOMPARE(m_doel->pogingen, 1);
        QCOMPARE(bestandenInWachtrij().size(), 3); // two records and one content file

        m_doel = std::make_shared<Nepdoel>();
        start();
        QCOMPARE(m_doel->opgeladen, QStringList{pad(m_an) + u" application/pdf"_s});
        QCOMPARE(m_doel->inhoud.value(pad(m_an)), "%PDF"_ba);
        QCOMPARE(m_doel->gewist, QStringList{pad(m_an, u"fotos"_s)});
        QCOMPARE(m_rij->wachtend(), 0);
        QCOMPARE(bestandenInWachtrij(), QStringList());
    }

    // Nothing runs offline; the network's return runs the queue.
    void offlineWachtTotHerstel() {
        m_verbinding->zetStand(Verbinding::Stand::offline);
        wacht(m_rij->laadOpLater("x"_ba, pad(m_an), u"application/pdf"_s));
        draai(120s);
        QCOMPARE(m_doel->pogingen, 0);
        QCOMPARE(m_rij->wachtend(), 1);
        m_verbinding->verwerkPad(true);
        draai();
        QCOMPARE(m_doel->pogingen, 1);
        QCOMPARE(m_rij->wachtend(), 0);
    }

    // A lasting failure is kept and shown, never retried, also not after a restart; dismissing it
    // deletes its files and keeps the local copy. Deleting a file that is already gone is no failure.
    void blijvendeFoutBewaardEnGetoond() {
        m_doel->antwoorden = {blijvend, std::nullopt,
                              Wolkfout::opslag(Wolkfout::objectNietGevonden, u"Niet gevonden."_s)};
        wacht(m_rij->laadOpLater("x"_ba, pad(m_an), u"application/pdf"_s));
        wacht(m_rij->wisLater(pad(m_an, u"tekeningen"_s)));
        wacht(m_rij->wisLater(pad(m_an, u"fotos"_s)));
        draai();
        QCOMPARE(m_doel->pogingen, 3);
        QCOMPARE(m_rij->fouten(),
                 (QList<Bestandswachtrij::Fout>{{m_rij->opdrachten().first().id, u"Een partituur"_s,
                                                 u"Geen toegang tot dit bestand."_s}}));
        QCOMPARE(m_doel->gewist, QStringList{pad(m_an, u"tekeningen"_s)}); // the next job still ran

        m_doel = std::make_shared<Nepdoel>();
        start();
        draai(600s);
        QCOMPARE(m_doel->pogingen, 0);
        QCOMPARE(m_rij->fouten().size(), 1);
        QCOMPARE(m_rij->wachtend(), 0);
        m_rij->verwijder(m_rij->fouten().first());
        laatGebeurtenissenLopen();
        QVERIFY(m_rij->fouten().isEmpty());
        QCOMPARE(bestandenInWachtrij(), QStringList());
        QCOMPARE(wacht(m_rij->lokaleKopie(pad(m_an))), std::optional<QByteArray>("x"_ba));
    }

    // Another account's jobs are not counted, not run, not dropped and not served; they run when that
    // account signs in again.
    void alleenDeJobsVanDeAangemeldeLeerkracht() {
        m_verbinding->zetStand(Verbinding::Stand::offline);
        wacht(m_rij->laadOpLater("van an"_ba, pad(m_an), u"application/pdf"_s));
        wacht(m_rij->wisLokaleBestanden());
        meldAan(u"bert@voorbeeld.be"_s);
        m_verbinding->zetStand(Verbinding::Stand::online);
        wacht(m_rij->laadOpLater("van bert"_ba, pad(m_bert), u"application/pdf"_s));
        draai();
        QCOMPARE(m_rij->wachtend(), 0);
        QCOMPARE(m_doel->opgeladen, QStringList{pad(m_bert) + u" application/pdf"_s});

        QCOMPARE(wacht(m_rij->lokaleKopie(pad(m_an))), std::optional<QByteArray>());
        QVERIFY(wacht(m_rij->schrap(pad(m_an))));
        QCOMPARE(m_rij->opdrachten().size(), 1);
        QCOMPARE(bestandenInWachtrij().size(), 2);

        meldAan(u"an@voorbeeld.be"_s);
        QCOMPARE(m_doel->opgeladen.last(), pad(m_an) + u" application/pdf"_s);
        QCOMPARE(m_doel->inhoud.value(pad(m_an)), "van an"_ba);
        QCOMPARE(m_rij->opdrachten().size(), 0);
    }

    // A record whose path lies in another teacher's folder is never carried out under this account.
    void padVanEenAndereLeerkrachtFaalt() {
        QDir().mkpath(wachtrijmap());
        QFile record(wachtrijmap() + u"/V.json"_s);
        QVERIFY(record.open(QIODevice::WriteOnly));
        record.write(
            u"{\"id\":\"V\",\"soort\":\"wis\",\"pad\":\"%1\",\"eigenaar\":\"%2\",\"aangemaaktOp\":1}"_s
                .arg(pad(m_bert), m_an)
                .toUtf8());
        record.close();
        start();
        QCOMPARE(m_doel->pogingen, 0);
        QCOMPARE(m_rij->fouten().size(), 1);
        QCOMPARE(m_rij->fouten().first().fout, u"Dit bestand hoort niet bij deze leerkracht."_s);
    }

    // Signed out, a job would belong to nobody: the caller hears it and nothing is stored.
    void zonderAanmeldingGeweigerd() {
        m_aanmelding->meldAf();
        draai();
        QVERIFY_THROWS_EXCEPTION(LeesbareFout, wacht(m_rij->laadOpLater("x"_ba, pad(m_an), u"x/y"_s)));
        QVERIFY_THROWS_EXCEPTION(LeesbareFout, wacht(m_rij->wisLater(pad(m_an))));
        QVERIFY(m_rij->opdrachten().isEmpty());
        QCOMPARE(bestandenInWachtrij(), QStringList());
        QVERIFY(!QDir(kopiemap()).exists());
    }

    // A record whose id climbs out of the queue's folder reads, uploads and deletes only the files
    // named after the record itself.
    void geplantRecordBlijftInDeWachtrij() {
        QDir().mkpath(wachtrijmap());
        const auto schrijf = [](const QString& bestand, const QByteArray& data) {
            QFile f(bestand);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(data);
        };
        const QString record = u"{\"id\":\"%1\",\"soort\":\"%2\",\"pad\":\"%3\",\"eigenaar\":\"%4\","
                               u"\"aangemaaktOp\":%5}"_s;
        schrijf(wachtrijmap() + u"/O.json"_s,
                record.arg(u"../buiten"_s, u"oplaad"_s, pad(m_an), m_an, u"1"_s).toUtf8());
        schrijf(wachtrijmap() + u"/O.inhoud"_s, "binnen");
        schrijf(wachtrijmap() + u"/W.json"_s,
                record.arg(u"../buiten"_s, u"wis"_s, pad(m_an, u"fotos"_s), m_an, u"2"_s).toUtf8());
        const QStringList buiten{m_map->path() + u"/buiten.json"_s, m_map->path() + u"/buiten.inhoud"_s};
        for (const QString& bestand : buiten)
            schrijf(bestand, "geheim");

        start();
        QCOMPARE(m_doel->inhoud.value(pad(m_an)), "binnen"_ba);
        QCOMPARE(m_doel->gewist, QStringList{pad(m_an, u"fotos"_s)});
        QCOMPARE(bestandenInWachtrij(), QStringList());
        for (const QString& bestand : buiten)
            QVERIFY2(QFile::exists(bestand), qPrintable(bestand));
    }

    // Signing out removes the local copies; the queued upload keeps its own bytes.
    void afmeldenWistLokaleKopieen() {
        m_verbinding->zetStand(Verbinding::Stand::offline);
        wacht(m_rij->bewaarLokaal("foto"_ba, pad(m_an, u"fotos"_s)));
        wacht(m_rij->laadOpLater("partituur"_ba, pad(m_an), u"application/pdf"_s));
        meldAan(u"an@voorbeeld.be"_s);
        QVERIFY(!QDir(kopiemap()).exists());
        QCOMPARE(wacht(m_rij->lokaleKopie(pad(m_an, u"fotos"_s))), std::optional<QByteArray>());
        QCOMPARE(wacht(m_rij->lokaleKopie(pad(m_an))), std::optional<QByteArray>("partituur"_ba));
    }

    // Dropping a path removes its waiting uploads, failed ones too, with their files and the local copy.
    void schrapVerwijdertWachtendeUploads() {
        m_doel->antwoorden = {blijvend};
        wacht(m_rij->laadOpLater("een"_ba, pad(m_an), u"application/pdf"_s));
        draai();
        m_verbinding->zetStand(Verbinding::Stand::offline);
        wacht(m_rij->laadOpLater("twee"_ba, pad(m_an), u"application/pdf"_s));
        wacht(m_rij->wisLater(pad(m_an)));
        QCOMPARE(m_rij->fouten().size(), 1);
        // After the local copies are gone the waiting upload's own bytes still serve.
        wacht(m_rij->wisLokaleBestanden());
        QCOMPARE(wacht(m_rij->lokaleKopie(pad(m_an))), std::optional<QByteArray>("twee"_ba));

        QVERIFY(!wacht(m_rij->schrap(pad(m_an))));
        laatGebeurtenissenLopen();
        QVERIFY(m_rij->fouten().isEmpty());
        QCOMPARE(m_rij->wachtend(), 1); // the deletion stays
        QCOMPARE(bestandenInWachtrij().size(), 1);
        QCOMPARE(wacht(m_rij->lokaleKopie(pad(m_an))), std::optional<QByteArray>());
        QVERIFY(wacht(m_rij->schrap(pad(m_an))));
    }

    // Records on disk: oldest first whatever the listing, unreadable ones skipped and left alone.
    void opdrachtenVanSchijf() {
        QDir().mkpath(wachtrijmap());
        const auto schrijf = [&](const QString& naam, const QByteArray& data) {
            QFile f(wachtrijmap() + u'/' + naam);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(data);
        };
        schrijf(u"A.json"_s, R"({"id":"A","soort":"wis","pad":"p","eigenaar":"u","aangemaaktOp":10.5})"_ba);
        schrijf(u"B.json"_s, R"({"aangemaaktOp":9,"eigenaar":"u","pad":"q","soort":"oplaad","id":"B",)"
                             R"("inhoudstype":null,"mislukt":"kapot","extra":1})"_ba);
        schrijf(u"C.json"_s,
                R"({"id":"C","soort":"verplaats","pad":"p","eigenaar":"u","aangemaaktOp":1})"_ba);
        schrijf(u"D.json"_s, R"({"id":"D","soort":"wis","pad":3,"eigenaar":"u","aangemaaktOp":1})"_ba);
        schrijf(u"E.json"_s, "geen json");
        const QList<Bestandswachtrij::Opdracht> opdrachten = m_rij->laadOpdrachten();
        QCOMPARE(opdrachten.size(), 2);
        QCOMPARE(opdrachten[0].id, u"B"_s);
        QCOMPARE(opdrachten[0].mislukt, std::optional<QString>(u"kapot"_s));
        QCOMPARE(opdrachten[0].inhoudstype, std::optional<QString>());
        QCOMPARE(opdrachten[1].id, u"A"_s);
        QCOMPARE(opdrachten[1].aangemaaktOp.toMSecsSinceEpoch(), 978'307'210'500);
        QCOMPARE(bestandenInWachtrij().size(), 5);
        // A record written and read back is the same job.
        const Bestandswachtrij::Opdracht terug =
            *Bestandswachtrij::Opdracht::uitJson(opdrachten[0].naarJson());
        QCOMPARE(terug, opdrachten[0]);
    }

    // Content left without its record by a crash goes at start; content beside a record stays, even
    // beside one that cannot be read.
    void losseInhoudBijStartGewist() {
        QDir().mkpath(wachtrijmap());
        for (const QString& naam : {u"L.inhoud"_s, u"M.inhoud"_s, u"M.json"_s, u".inhoud"_s}) {
            QFile f(wachtrijmap() + u'/' + naam);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        start();
        QCOMPARE(bestandenInWachtrij(), (QStringList{u"M.inhoud"_s, u"M.json"_s}));
        QVERIFY(!QFile::exists(wachtrijmap() + u"/.inhoud"_s));
    }

    void omschrijving_data() {
        QTest::addColumn<QString>("pad");
        QTest::addColumn<bool>("wis");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("partituur") << u"leerkrachten/u/werken/w/b.pdf"_s << false << u"Een partituur"_s;
        QTest::newRow("tekening wissen")
            << u"leerkrachten/u/tekeningen/a/b.png"_s << true << u"Een tekening wissen"_s;
        QTest::newRow("jaarplan") << u"leerkrachten/u/jaarplannen/a/b"_s << false
                                  << u"Een bijlage bij een jaarplan"_s;
        QTest::newRow("onbekende map") << u"leerkrachten/u/elders/a/b"_s << false << u"Een bestand"_s;
        QTest::newRow("twee delen") << u"leerkrachten/u"_s << false << u"Een bestand"_s;
        QTest::newRow("lege delen") << u"//leerkrachten//u//fotos/a"_s << false << u"Een foto"_s;
    }
    void omschrijving() {
        QFETCH(QString, pad);
        QFETCH(bool, wis);
        Bestandswachtrij::Opdracht opdracht;
        opdracht.pad = pad;
        opdracht.soort =
            wis ? Bestandswachtrij::Opdracht::Soort::wis : Bestandswachtrij::Opdracht::Soort::oplaad;
        QTEST(opdracht.omschrijving(), "tekst");
    }

    // Trimming stops at the limit and removes the least recently used copies first.
    void lokaleKopieenBijsnijden() {
        const auto maak = [&](const QString& naam, int grootte, int dagenOud) {
            const QString bestand = kopiemap() + u"/leerkrachten/u/werken/w/"_s + naam;
            QDir().mkpath(QFileInfo(bestand).absolutePath());
            QFile f(bestand);
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.write(QByteArray(grootte, 'x'));
            f.flush();
            f.setFileTime(QDateTime::currentDateTimeUtc().addDays(-dagenOud),
                          QFileDevice::FileModificationTime);
        };
        maak(u"oud"_s, 30, 3);
        maak(u"midden"_s, 30, 2);
        maak(u"nieuw"_s, 40, 1);
        Bestandswachtrij::ruimOp(kopiemap(), 100);
        QCOMPARE(QDir(kopiemap() + u"/leerkrachten/u/werken/w"_s).entryList(QDir::Files).size(), 3);
        Bestandswachtrij::ruimOp(kopiemap(), 99);
        QCOMPARE(QDir(kopiemap() + u"/leerkrachten/u/werken/w"_s).entryList(QDir::Files, QDir::Name),
                 (QStringList{u"midden"_s, u"nieuw"_s}));
    }
};

QTEST_GUILESS_MAIN(BestandswachtrijTest)
#include "BestandswachtrijTest.moc"
