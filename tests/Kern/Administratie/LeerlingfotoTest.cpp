#include "Fotoopslag.h"
#include "Opstelling.h"

#include "Wachten.h"

#include "Kern/Leerlingen/Leerlingfoto.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString f1 = u"6F1C2A9E-0B3D-4E5F-8A7B-1C2D3E4F5A01"_s;
const QString f2 = u"6F1C2A9E-0B3D-4E5F-8A7B-1C2D3E4F5A02"_s;

Leerling metFoto(const std::optional<QString>& foto) {
    Leerling l = leerling(u"L1"_s, u"A"_s);
    l.foto = foto;
    return l;
}

QByteArray lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schrijf(const QString& pad, const QByteArray& data) {
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QString map() {
    return *Leerlingfoto::map();
}

} // namespace

class LeerlingfotoTest : public QObject {
    Q_OBJECT

    Opstelling o;
    std::shared_ptr<Fotoopslag> m_opslag;
    std::unique_ptr<Administratie> m_store;
    static QString lokaal(const QString& id) { return *Leerlingfoto::lokaalAdres(id); }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(Leerlingfoto::map());
        QVERIFY(map().startsWith(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
        QVERIFY(map().endsWith(u"/Leerlingfotos"_s));
    }

    void init() {
        Leerlingfoto::wisLokaleFotos();
        QFile::remove(map() + u"/../buiten.jpg"_s);
        m_opslag = std::make_shared<Fotoopslag>();
        m_store = std::make_unique<Administratie>(std::make_shared<Nepbewaarplaats>(o.g), std::nullopt,
                                                  m_opslag, &o.doelen, o.klok, o.voorkeuren);
    }
    void cleanup() {
        Leerlingfoto::wisLokaleFotos();
        QFile::remove(map() + u"/../buiten.jpg"_s);
    }

    // Downloaded once, kept in memory and as the local copy; afterwards nothing goes to the file store.
    void downloadWordtLokaleKopie() {
        m_opslag->bestanden.insert(u"fotos/L1/"_s + f1 + u".jpg"_s, "jpeg-1"_ba);
        QSignalSpy gewijzigd(m_store.get(), &Administratie::fotosGewijzigd);
        wacht(m_store->laadLeerlingfoto(metFoto(f1)));
        QCOMPARE(m_store->fotos().value(f1), "jpeg-1"_ba);
        QCOMPARE(gewijzigd.size(), 1);
        QCOMPARE(lees(lokaal(f1)), "jpeg-1"_ba);
        wacht(m_store->laadLeerlingfoto(metFoto(f1)));
        QCOMPARE(m_opslag->gevraagd, QStringList{u"fotos/L1/"_s + f1 + u".jpg"_s});
    }

    // The cache first, then the local copy, and only then the file store; a local copy is not
    // rewritten.
    void laadvolgorde() {
        m_opslag->bestanden.insert(u"fotos/L1/"_s + f1 + u".jpg"_s, "wolk"_ba);
        schrijf(lokaal(f1), "lokaal"_ba);
        const QDateTime gewijzigd = QFileInfo(lokaal(f1)).lastModified();
        wacht(m_store->laadLeerlingfoto(metFoto(f1)));
        QCOMPARE(m_store->fotos().value(f1), "lokaal"_ba);
        QVERIFY(m_opslag->gevraagd.isEmpty());
        QCOMPARE(QFileInfo(lokaal(f1)).lastModified(), gewijzigd);

        m_store->wijzigFotos([](Administratie::FotosPerLeerling& fotos) { fotos.insert(f2, "cache"_ba); });
        schrijf(lokaal(f2), "lokaal"_ba);
        QSignalSpy signalen(m_store.get(), &Administratie::fotosGewijzigd);
        wacht(m_store->laadLeerlingfoto(metFoto(f2)));
        QCOMPARE(m_store->fotos().value(f2), "cache"_ba);
        QVERIFY(signalen.isEmpty());
        QVERIFY(m_opslag->gevraagd.isEmpty());
    }

    // Nothing to load, or nothing to be had: the store stays as it was and says nothing.
    void nietsTeLaden_data() {
        QTest::addColumn<std::optional<QString>>("foto");
        QTest::newRow("geen foto") << std::optional<QString>();
        QTest::newRow("lege id") << std::optional<QString>(QString());
        QTest::newRow("niet bereikbaar") << std::optional<QString>(f1);
    }
    void nietsTeLaden() {
        QFETCH(std::optional<QString>, foto);
        QSignalSpy gewijzigd(m_store.get(), &Administratie::fotosGewijzigd);
        wacht(m_store->laadLeerlingfoto(metFoto(foto)));
        QVERIFY(gewijzigd.isEmpty());
        QVERIFY(!m_store->laadfout());
        QVERIFY(!QDir(map()).exists() || QDir(map()).isEmpty());
    }

    // An id that is no UUID names no local file: nothing is read, written or deleted for it, even when
    // a file of that name lies there. The file store still answers for it.
    void geenUuidGeenLokaalBestand_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("bestand");
        QTest::newRow("buiten de map") << u"../buiten"_s << u"/../buiten.jpg"_s;
        QTest::newRow("gewone naam") << u"F5"_s << u"/F5.jpg"_s;
        QTest::newRow("met accolades") << u"{6F1C2A9E-0B3D-4E5F-8A7B-1C2D3E4F5A01}"_s
                                       << u"/{6F1C2A9E-0B3D-4E5F-8A7B-1C2D3E4F5A01}.jpg"_s;
        QTest::newRow("uuid met staart") << f1 + u"x"_s << u"/"_s + f1 + u"x.jpg"_s;
    }
    void geenUuidGeenLokaalBestand() {
        QFETCH(QString, id);
        QFETCH(QString, bestand);
        QVERIFY(!Leerlingfoto::lokaalAdres(id));
        schrijf(map() + bestand, "daar"_ba);
        m_opslag->bestanden.insert(u"fotos/L1/"_s + id + u".jpg"_s, "wolk"_ba);
        wacht(m_store->laadLeerlingfoto(metFoto(id)));
        QCOMPARE(m_store->fotos().value(id), "wolk"_ba); // not the file's bytes
        QCOMPARE(lees(map() + bestand), "daar"_ba);      // nor overwritten
        Leerlingfoto::bewaarLokaal("nieuw"_ba, id);
        QCOMPARE(lees(map() + bestand), "daar"_ba);
        m_store->verwijderLeerlingfoto(id, u"L1"_s);
        QVERIFY(!m_store->fotos().contains(id));
        QCOMPARE(lees(map() + bestand), "daar"_ba); // nor deleted
    }

    // A new photo: made by the store's photo maker, uploaded as JPEG under a new UUID, kept in memory
    // and as the local copy; the pupil record is not touched.
    void nieuweFotoMaken() {
        m_store->zetFotomaker(
            [](const QByteArray& data) { return Leerlingfoto::Uitkomst(QByteArray("jpeg:") + data); });
        const std::optional<QString> id = wacht(m_store->maakLeerlingfoto("beeld"_ba, u"L1"_s));
        QVERIFY(id && Leerlingfoto::isFotoId(*id));
        QCOMPARE(*id, id->toUpper());
        const QString pad = u"fotos/L1/"_s + *id + u".jpg"_s;
        QCOMPARE(m_opslag->bestanden.value(pad), "jpeg:beeld"_ba);
        QCOMPARE(m_opslag->inhoudstypes.value(pad), u"image/jpeg"_s);
        QCOMPARE(m_store->fotos().value(*id), "jpeg:beeld"_ba);
        QCOMPARE(lees(lokaal(*id)), "jpeg:beeld"_ba);
        QVERIFY(!m_store->laadfout());
        QVERIFY(m_store->leerlingen().isEmpty());
    }

    // No photo to be made, or no upload: nothing kept, and the teacher is told why.
    void fotoMakenMislukt_data() {
        using W = Leerlingfoto::Weigering;
        QTest::addColumn<int>("geval");
        QTest::addColumn<Leerlingfoto::Uitkomst>("gemaakt");
        QTest::addColumn<QString>("fout");
        QTest::newRow("geen beeld") << 0 << Leerlingfoto::Uitkomst(W::geenBeeld)
                                    << u"Van dit bestand kon geen foto gemaakt worden."_s;
        QTest::newRow("leeg") << 0 << Leerlingfoto::Uitkomst(QByteArray())
                              << u"Van dit bestand kon geen foto gemaakt worden."_s;
        QTest::newRow("te groot") << 0 << Leerlingfoto::Uitkomst(W::teGroot)
                                  << u"Deze afbeelding is te groot voor een foto. Kies een afbeelding van "
                                     u"hoogstens 80 megapixels en hoogstens 16.000 pixels breed of hoog."_s;
        QTest::newRow("beschadigd")
            << 0 << Leerlingfoto::Uitkomst(W::beschadigd)
            << u"Deze afbeelding is beschadigd of onvolledig. Kies een andere afbeelding."_s;
        QTest::newRow("geen maker") << 1 << Leerlingfoto::Uitkomst()
                                    << u"Van dit bestand kon geen foto gemaakt worden."_s;
        QTest::newRow("opladen mislukt") << 2 << Leerlingfoto::Uitkomst(QByteArray("jpeg"))
                                         << u"De foto kon niet bewaard worden: geen verbinding"_s;
    }
    void fotoMakenMislukt() {
        QFETCH(int, geval);
        QFETCH(Leerlingfoto::Uitkomst, gemaakt);
        QFETCH(QString, fout);
        if (geval != 1)
            m_store->zetFotomaker([gemaakt](const QByteArray&) { return gemaakt; });
        m_opslag->faaltOpladen = geval == 2;
        QVERIFY(!wacht(m_store->maakLeerlingfoto("x"_ba, u"L1"_s)));
        QCOMPARE(m_store->laadfout(), std::optional(fout));
        QVERIFY(m_store->fotos().isEmpty());
        QVERIFY(m_opslag->bestanden.isEmpty());
        QVERIFY(!QDir(map()).exists() || QDir(map()).isEmpty());
    }

    // The photo is made on another thread: the window's events go on meanwhile, and a store that is
    // closed before it is done is left alone.
    void fotoMakenHoudtHetVensterWakker_data() {
        QTest::addColumn<bool>("storeBlijft");
        QTest::newRow("store blijft") << true;
        QTest::newRow("store gesloten") << false;
    }
    void fotoMakenHoudtHetVensterWakker() {
        QFETCH(bool, storeBlijft);
        auto vrij = std::make_shared<QSemaphore>();
        m_store->zetFotomaker([vrij](const QByteArray& data) {
            // On the main thread this waits in vain: only the main thread's timer lets it go.
            return vrij->tryAcquire(1, 5000) ? Leerlingfoto::Uitkomst(QByteArray("jpeg:") + data)
                                             : Leerlingfoto::Uitkomst(Leerlingfoto::Weigering::geenBeeld);
        });
        // On the main thread the call would return only after the wait, with a ready task.
        QCoro::Task<std::optional<QString>> taak = m_store->maakLeerlingfoto("beeld"_ba, u"L1"_s);
        QVERIFY(!taak.isReady());
        int tikken = 0;
        QTimer tik;
        QObject::connect(&tik, &QTimer::timeout, [&] {
            if (++tikken == 3)
                vrij->release();
        });
        tik.start(5);
        if (!storeBlijft)
            m_store.reset();
        const std::optional<QString> id = wacht(std::move(taak));
        QVERIFY(tikken >= 3);
        if (!storeBlijft) {
            QVERIFY(!id);
            QVERIFY(m_opslag->bestanden.isEmpty());
            return;
        }
        QVERIFY(id);
        QCOMPARE(m_store->fotos().value(*id), "jpeg:beeld"_ba);
        QVERIFY(!m_store->laadfout());
    }

    // Removing forgets the photo here and deletes it in the file store, also when the local copy is
    // already gone; an id that is no plain name never reaches the file store.
    void fotoVerwijderen() {
        m_opslag->bestanden.insert(u"fotos/L1/"_s + f1 + u".jpg"_s, "oud"_ba);
        wacht(m_store->laadLeerlingfoto(metFoto(f1)));
        QVERIFY(QFile::exists(lokaal(f1)));
        m_store->verwijderLeerlingfoto(f1, u"L1"_s);
        QVERIFY(!m_store->fotos().contains(f1));
        QVERIFY(!QFile::exists(lokaal(f1)));
        QTRY_COMPARE(m_opslag->gewist, QStringList{u"fotos/L1/"_s + f1 + u".jpg"_s});

        m_store->wijzigFotos([](Administratie::FotosPerLeerling& fotos) { fotos.insert(f2, "x"_ba); });
        m_store->verwijderLeerlingfoto(f2, u"L1"_s);
        QVERIFY(m_store->fotos().isEmpty());
        QTRY_COMPARE(m_opslag->gewist.size(), 2);

        m_store->verwijderLeerlingfoto(u"../L2/F7"_s, u"L1"_s);
        QTest::qWait(10);
        QCOMPARE(m_opslag->gewist.size(), 2);
    }

    // Signing out removes every local copy with the folder.
    void alleLokaleFotosWissen() {
        Leerlingfoto::bewaarLokaal("a"_ba, f1);
        Leerlingfoto::bewaarLokaal("b"_ba, f2);
        QCOMPARE(lees(lokaal(f2)), "b"_ba);
        Leerlingfoto::wisLokaleFotos();
        QVERIFY(!QDir(map()).exists());
        Leerlingfoto::wisLokaleFotos(); // nothing left: no error
    }
};

QTEST_GUILESS_MAIN(LeerlingfotoTest)
#include "LeerlingfotoTest.moc"
