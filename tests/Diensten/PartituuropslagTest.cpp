/*
 * Runs the file storage of scores, recordings, drawings and photos against a storage client in a
 * temporary folder and an in-memory queue. Each test moves bytes through Partituuropslag and then
 * looks at both ends: the maps of Nepwachtrij, which it shares with the storage, and what a new
 * download returns. The connection's state and the sign-in decide whether a transfer happens now,
 * waits in the queue or fails. Because a local copy answers a download first, tests clear lokaal
 * whenever they want to see what storage itself holds.
 */
#include "Diensten/Partituuropslag.h"
#include "Diensten/BestandNietBereikbaar.h"
#include "Diensten/Verbinding.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/SeedBewaarplaats.h"
#include "Kern/Basis/BestandOntbreekt.h"
#include "Kern/Basis/Bestandsfout.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/VasteKlok.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Materiaal/Tekenomzetter.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Opslagclient.h"

#include "Wachten.h"

#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The file queue as the store sees it: local copies and waiting jobs in memory.
class Nepwachtrij : public Partituuropslag::Wachtrij {
public:
    // Copies kept on this computer, by path. Tests clear it to force a real download, or plant
    // other bytes in it to see which source answers.
    QMap<QString, QByteArray> lokaal;
    // One upload per path: a second one for the same path replaces the bytes of the first.
    QMap<QString, QByteArray> wachtendeUploads;
    QStringList wachtendeWissingen;
    // Counts the calls of the coroutines below, so a test can show that a refused path never
    // reached the queue. isTijdelijk() is not counted.
    int aanroepen = 0;

    QCoro::Task<> laadOpLater(QByteArray data, QString pad, QString) override {
        ++aanroepen;
        wachtendeUploads.insert(pad, data);
        co_return;
    }
    QCoro::Task<> wisLater(QString pad) override {
        ++aanroepen;
        wachtendeWissingen.append(pad);
        co_return;
    }
    // The kept copy goes before the waiting upload. The waiting bytes also count as a local copy,
    // which is how a file added offline can be opened before it ever reached storage.
    QCoro::Task<std::optional<QByteArray>> lokaleKopie(QString pad) override {
        ++aanroepen;
        if (lokaal.contains(pad))
            co_return lokaal.value(pad);
        if (wachtendeUploads.contains(pad))
            co_return wachtendeUploads.value(pad);
        co_return std::nullopt;
    }
    QCoro::Task<> bewaarLokaal(QByteArray data, QString pad) override {
        ++aanroepen;
        lokaal.insert(pad, data);
        co_return;
    }
    // Drops the local copy and the waiting upload together. The result is true when no upload was
    // waiting and false when one was removed.
    QCoro::Task<bool> schrap(QString pad) override {
        ++aanroepen;
        lokaal.remove(pad);
        co_return wachtendeUploads.remove(pad) == 0;
    }
    // The retry limit always counts as a passing failure. allesTijdelijk widens that to every
    // failure, so one test can run the same error down both routes.
    bool isTijdelijk(const Wolkfout& fout) const override {
        return allesTijdelijk || fout.code() == Wolkfout::herhaallimietBereikt;
    }
    bool allesTijdelijk = false;
};

} // namespace

class PartituuropslagTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_map;
    std::unique_ptr<Aanmeldclient> m_aanmelding;
    std::unique_ptr<Opslagclient> m_opslag;
    std::unique_ptr<Verbinding> m_verbinding;
    // Shared with the storage under test, so the tests can read and empty its maps while the
    // storage goes on using it.
    std::shared_ptr<Nepwachtrij> m_wachtrij;
    std::unique_ptr<Partituuropslag> m_po;
    QString m_uid;

private slots:
    // Everything is new for each test, so the queue starts empty and aanroepen at 0. The storage
    // client borrows the sign-in, and Partituuropslag borrows both clients and the connection, so
    // they are made in this order.
    void init() {
        m_map = std::make_unique<QTemporaryDir>();
        m_aanmelding = std::make_unique<Aanmeldclient>(m_map->path(), 1000);
        m_uid = wacht(m_aanmelding->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s)).uid;
        m_opslag = std::make_unique<Opslagclient>(m_map->path(), m_aanmelding.get());
        m_verbinding = std::make_unique<Verbinding>();
        m_wachtrij = std::make_shared<Nepwachtrij>();
        m_po = std::make_unique<Partituuropslag>(m_uid, m_opslag.get(), m_aanmelding.get(), m_wachtrij,
                                                 m_verbinding.get());
    }

    // Building a path needs only the teacher's id: the clients, the queue and the connection are
    // all null here.
    void paden() {
        const Partituuropslag t1(u"t1"_s, nullptr, nullptr, {}, nullptr);
        QCOMPARE(t1.partituurpad(u"w1"_s, u"b1"_s, u"pdf"_s), u"leerkrachten/t1/werken/w1/b1.pdf"_s);
        QCOMPARE(t1.opnamepad(u"a"_s, u"b"_s), u"leerkrachten/t1/opnames/a/b.m4a"_s);
        // An empty extension still leaves the dot at the end of the name.
        QCOMPARE(t1.bijlagepad(u"a"_s, u"b"_s, QString()), u"leerkrachten/t1/bijlagen/a/b."_s);
        QCOMPARE(t1.tekeningbeeldpad(u"a"_s, u"b"_s), u"leerkrachten/t1/tekeningen/a/b.png"_s);
        QCOMPARE(t1.fotopad(u"a"_s, u"b"_s), u"leerkrachten/t1/fotos/a/b.jpg"_s);
    }

    // A drawing's files in this computer's file store: the drawing with its twin and its picture side
    // by side, and every one of them gone after the deletion, the picture's older name too.
    void tekeningbestanden() {
        // The store takes shared ownership of its file storage, so this test makes its own instead
        // of using m_po. It works on the same queue, so clearing m_wachtrij affects it too.
        auto opslag = std::make_shared<Partituuropslag>(m_uid, m_opslag.get(), m_aanmelding.get(), m_wachtrij,
                                                        m_verbinding.get());
        Leerkracht leerkracht;
        leerkracht.id = m_uid;
        VasteKlok klok(QDateTime(QDate(2025, 10, 15), QTime(12, 0)));
        Geheugenvoorkeuren voorkeuren;
        Doelenbron doelen;
        Administratie a(std::make_shared<SeedBewaarplaats>(false), leerkracht, opslag, &doelen, klok,
                        voorkeuren);
        // The converter is a static hook, so the stub would stay in place for later tests. It
        // returns fixed strokes whatever the bytes are, which makes the twin's content
        // predictable.
        Tekenomzetter::naarStreken = [](const QByteArray&) -> std::optional<QByteArray> {
            return R"({"streken":[],"versie":1})"_ba;
        };
        // Runs on every way out, also when a failing check returns early.
        const auto leeg = qScopeGuard([] { Tekenomzetter::naarStreken = nullptr; });

        const std::optional<QString> id = wacht(a.bewaarTekening("inkt"_ba, u"L1"_s, true));
        QVERIFY(id);
        const QString map = u"leerkrachten/"_s + m_uid + u"/tekeningen/L1/"_s;
        const QString tekening = map + *id + u".tekening"_s;
        QCOMPARE(opslag->tekeningpad(u"L1"_s, *id), tekening);
        QCOMPARE(opslag->tekeningJsonPad(u"L1"_s, *id), tekening + u".json"_s);
        QCOMPARE(wacht(a.bewaarTekeningbeeld("png"_ba, u"L1"_s, *id)), std::nullopt);
        // Nothing in this test writes the picture under its older name, so it is put there by hand
        // to give the deletion something to remove.
        wacht(opslag->laadOp("oud"_ba, tekening + u".png"_s, u"image/png"_s));
        // Without this the three downloads below could be answered by local copies and would say
        // nothing about storage.
        m_wachtrij->lokaal.clear();
        QCOMPARE(wacht(opslag->haalOp(tekening)), "inkt"_ba);
        QCOMPARE(wacht(opslag->haalOp(tekening + u".json"_s)),
                 R"({"papier":"wit","streken":[],"versie":1})"_ba);
        QCOMPARE(wacht(opslag->haalOp(map + *id + u".png"_s)), "png"_ba);

        // The call gives nothing to wait for, so the check below is repeated until the files are
        // gone.
        a.verwijderTekening(u"L1"_s, *id);
        // The downloads above left local copies behind, so a path counts as gone only when both
        // that copy and the stored file are. The first path that still yields bytes ends the round
        // with false. An exception other than BestandOntbreekt is not caught.
        const auto alleWeg = [&] {
            for (const QString& pad :
                 {tekening, tekening + u".json"_s, map + *id + u".png"_s, tekening + u".png"_s})
                try {
                    wacht(opslag->haalOp(pad));
                    return false;
                } catch (const BestandOntbreekt&) {
                }
            return true;
        };
        QTRY_VERIFY(alleWeg());
    }

    // Online, also while catching up, the bytes reach storage and are kept locally; a later download
    // needs no network.
    void opladenEnLokaleKopie() {
        m_verbinding->zetStand(Verbinding::Stand::bijwerken);
        const QString pad = m_po->partituurpad(u"w"_s, u"b"_s, u"pdf"_s);
        QList<double> voortgang;
        // The result tells whether the upload has to wait: false here, because the bytes went
        // straight to storage.
        QVERIFY(!wacht(
            m_po->laadOpOfWacht("%PDF-1"_ba, pad, u"application/pdf"_s, [&](double f) { voortgang << f; })));
        QVERIFY(m_wachtrij->wachtendeUploads.isEmpty());
        QCOMPARE(m_wachtrij->lokaal.value(pad), "%PDF-1"_ba);
        QVERIFY(!voortgang.isEmpty());
        QCOMPARE(voortgang.last(), 1.0);

        // Other bytes under the same path show which source answers: "lokaal" can only come from
        // this computer's copy.
        m_wachtrij->lokaal.insert(pad, "lokaal"_ba);
        QCOMPARE(wacht(m_po->haalOp(pad)), "lokaal"_ba);
        m_wachtrij->lokaal.clear();
        QCOMPARE(wacht(m_po->haalOp(pad)), "%PDF-1"_ba);
        // The download put the copy back after it was cleared.
        QCOMPARE(m_wachtrij->lokaal.value(pad), "%PDF-1"_ba);
    }

    // Only bytes that came out of storage are traffic: not this computer's copy, nor a waiting upload.
    void herkomstVanDeBytes() {
        const QString pad = m_po->partituurpad(u"w"_s, u"b"_s, u"pdf"_s);
        wacht(m_po->laadOp("%PDF-1"_ba, pad, u"application/pdf"_s));
        // The upload also kept a local copy. It has to go, or the first fetch would not come out
        // of storage.
        m_wachtrij->lokaal.clear();
        const Bestandsopslag::Opgehaald gedownload = wacht(m_po->haalOpMetHerkomst(pad));
        QCOMPARE(gedownload.data, "%PDF-1"_ba);
        QVERIFY(gedownload.uitOpslag);
        // The same path a second time: the first fetch kept a copy, so the bytes are equal but the
        // origin differs.
        const Bestandsopslag::Opgehaald nogmaals = wacht(m_po->haalOpMetHerkomst(pad));
        QCOMPARE(nogmaals.data, "%PDF-1"_ba);
        QVERIFY(!nogmaals.uitOpslag);

        m_verbinding->zetStand(Verbinding::Stand::offline);
        const QString wachtend = m_po->partituurpad(u"w"_s, u"c"_s, u"pdf"_s);
        wacht(m_po->laadOp("%PDF-2"_ba, wachtend, u"application/pdf"_s));
        const Bestandsopslag::Opgehaald uitRij = wacht(m_po->haalOpMetHerkomst(wachtend));
        QCOMPARE(uitRij.data, "%PDF-2"_ba);
        QVERIFY(!uitRij.uitOpslag);
    }

    void offlineWachtenUploadsEnWissingen() {
        m_verbinding->zetStand(Verbinding::Stand::offline);
        const QString pad = m_po->opnamepad(u"a"_s, u"b"_s);
        // A path that is neither kept nor waiting, so an offline download of it has nowhere to
        // come from.
        const QString ander = m_po->opnamepad(u"a"_s, u"c"_s);
        QVERIFY(wacht(m_po->laadOpOfWacht("klank"_ba, pad, u"audio/mp4"_s, {}))); // kept for later
        QCOMPARE(m_wachtrij->wachtendeUploads.value(pad), "klank"_ba);
        // Readable while offline, because the waiting upload serves as the local copy.
        QCOMPARE(wacht(m_po->haalOp(pad)), "klank"_ba);
        QVERIFY_THROWS_EXCEPTION(BestandNietBereikbaar, wacht(m_po->haalOp(ander)));
        wacht(m_po->wis(ander));
        QCOMPARE(m_wachtrij->wachtendeWissingen, QStringList{ander});
        // A waiting upload is dropped; online nothing else waits.
        m_verbinding->zetStand(Verbinding::Stand::online);
        // This file never reached storage, so dropping its upload is all there is to do. The one
        // deletion still counted below is that of the other recording.
        wacht(m_po->wis(pad));
        QVERIFY(m_wachtrij->wachtendeUploads.isEmpty());
        QCOMPARE(m_wachtrij->wachtendeWissingen.size(), 1);
    }

    // Deleting a file whose new version still waits also removes the older version in storage.
    void wissenMetWachtendeUploadWistOudeKopie() {
        // Storage holds "oud" while "nieuw" only waits. Dropping just the waiting upload would let
        // the old version come back at the next download.
        const QString pad = m_po->partituurpad(u"w"_s, u"b"_s, u"pdf"_s);
        wacht(m_po->laadOp("oud"_ba, pad, u"application/pdf"_s));
        m_verbinding->zetStand(Verbinding::Stand::offline);
        wacht(m_po->laadOp("nieuw"_ba, pad, u"application/pdf"_s));
        m_verbinding->zetStand(Verbinding::Stand::online);
        wacht(m_po->wis(pad));
        QVERIFY(m_wachtrij->wachtendeUploads.isEmpty());
        // With the local copies gone, the next download can only find what storage still holds.
        m_wachtrij->lokaal.clear();
        QVERIFY_THROWS_EXCEPTION(BestandOntbreekt, wacht(m_po->haalOp(pad)));

        // Offline the deletion of the stored version waits in the queue.
        wacht(m_po->laadOp("oud"_ba, pad, u"application/pdf"_s));
        m_verbinding->zetStand(Verbinding::Stand::offline);
        wacht(m_po->laadOp("nieuw"_ba, pad, u"application/pdf"_s));
        wacht(m_po->wis(pad));
        QVERIFY(m_wachtrij->wachtendeUploads.isEmpty());
        QCOMPARE(m_wachtrij->wachtendeWissingen, QStringList{pad});
    }

    void ontbrekendEnTeGroot() {
        const QString pad = m_po->fotopad(u"L"_s, u"F"_s);
        QVERIFY_THROWS_EXCEPTION(BestandOntbreekt, wacht(m_po->haalOp(pad)));
        wacht(m_po->wis(pad)); // not found counts as deleted

        const QString groot = m_po->bijlagepad(u"a"_s, u"groot"_s, u"bin"_s);
        // One byte over the limit. The upload is accepted, so the limit shows only on the way
        // back.
        wacht(m_po->laadOp(QByteArray(Partituuropslag::maximaleDownload + 1, 'x'), groot, u"x/y"_s));
        // The upload left a local copy, which would answer the download without meeting the limit.
        m_wachtrij->lokaal.clear();
        try {
            wacht(m_po->haalOp(groot));
            QFAIL("te groot bestand opgehaald");
        } catch (const Wolkfout& fout) {
            QCOMPARE(fout.code(), int(Wolkfout::downloadTeGroot));
        }
        // A refused download leaves no local copy, not even a partial one.
        QVERIFY(!m_wachtrij->lokaal.contains(groot));
    }

    // A deletion that fails for a passing reason waits in the queue; any other failure reaches the
    // caller. A failed download is never queued, also for a passing reason.
    void mislukteOverdrachten_data() {
        QTest::addColumn<bool>("tijdelijk");
        QTest::newRow("voorbijgaand") << true;
        QTest::newRow("blijvend") << false;
    }
    void mislukteOverdrachten() {
        QFETCH(bool, tijdelijk);
        // The failure itself is the same in both rows; only the queue's opinion of it changes.
        m_wachtrij->allesTijdelijk = tijdelijk;
        const QString pad = m_po->fotopad(u"L"_s, u"F"_s);
        m_aanmelding->meldAf(); // storage now refuses every transfer
        if (tijdelijk) {
            wacht(m_po->wis(pad));
            QCOMPARE(m_wachtrij->wachtendeWissingen, QStringList{pad});
        } else {
            QVERIFY_THROWS_EXCEPTION(Wolkfout, wacht(m_po->wis(pad)));
            QVERIFY(m_wachtrij->wachtendeWissingen.isEmpty());
        }
        // Holds in both rows: a caller who asks for bytes has to hear that they did not come,
        // while a deletion can be done later.
        QVERIFY_THROWS_EXCEPTION(Wolkfout, wacht(m_po->haalOp(pad)));
        QVERIFY(m_wachtrij->wachtendeUploads.isEmpty());
    }

    // The %1 becomes the signed-in teacher's id, so each path is wrong in just the way its row
    // says. One row names another teacher on purpose and has no %1.
    void slechtePadenGeweigerd_data() {
        QTest::addColumn<QString>("pad");
        QTest::newRow("ouder") << u"leerkrachten/%1/werken/../b.pdf"_s;
        QTest::newRow("punt") << u"leerkrachten/%1/werken/./b.pdf"_s;
        QTest::newRow("leeg deel") << u"leerkrachten/%1/werken//b.pdf"_s;
        QTest::newRow("te diep") << u"leerkrachten/%1/werken/a/b/c.pdf"_s;
        QTest::newRow("andere leerkracht") << u"leerkrachten/ander/werken/a/b.pdf"_s;
        QTest::newRow("onbekende map") << u"leerkrachten/%1/geheim/a/b.pdf"_s;
        // On Windows a backslash also separates folders, so this one part could climb out of its
        // folder.
        QTest::newRow("schuine streep terug") << u"leerkrachten/%1/werken/a\\..\\b/c.pdf"_s;
    }
    void slechtePadenGeweigerd() {
        QFETCH(QString, pad);
        // arg() warns when a text has no place marker, so the row without one is left as it is.
        pad = pad.contains(u"%1"_s) ? pad.arg(m_uid) : pad;
        QVERIFY_THROWS_EXCEPTION(Bestandsfout, wacht(m_po->laadOp("x"_ba, pad, u"x/y"_s)));
        QVERIFY_THROWS_EXCEPTION(Bestandsfout, wacht(m_po->haalOp(pad)));
        QVERIFY_THROWS_EXCEPTION(Bestandsfout, wacht(m_po->wis(pad)));
        // The path is checked before the queue is touched, in the upload, the download and the
        // deletion alike.
        QCOMPARE(m_wachtrij->aanroepen, 0);
    }

    // Nobody signed in: the caller hears it.
    void uploadZonderAanmeldingFaalt() {
        const QString pad = m_po->partituurpad(u"w"_s, u"b"_s, u"pdf"_s);
        m_aanmelding->meldAf();
        // The queue does not count this failure as passing, so the upload is not kept for later
        // either.
        QVERIFY_THROWS_EXCEPTION(Wolkfout, wacht(m_po->laadOp("x"_ba, pad, u"x/y"_s)));
        QVERIFY(m_wachtrij->wachtendeUploads.isEmpty());
    }
};

QTEST_GUILESS_MAIN(PartituuropslagTest)
#include "PartituuropslagTest.moc"
