#include "Fotoopslag.h"
#include "Opstelling.h"

#include "Wachten.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Leerling metFoto(const std::optional<QString>& foto) {
    Leerling l = leerling(u"L1"_s, u"A"_s);
    l.foto = foto;
    return l;
}

QByteArray lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class LeerlingfotoTest : public QObject {
    Q_OBJECT

    Opstelling o;
    std::shared_ptr<Fotoopslag> m_opslag;
    std::unique_ptr<Administratie> m_store;
    QString lokaal(const QString& sleutel) const {
        return Administratie::leerlingfotomap() + u'/' + sleutel + u".jpg"_s;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        QDir(Administratie::leerlingfotomap()).removeRecursively();
        m_opslag = std::make_shared<Fotoopslag>();
        m_store = std::make_unique<Administratie>(std::make_shared<Nepbewaarplaats>(o.g), std::nullopt,
                                                  m_opslag, &o.doelen, o.klok, o.voorkeuren);
    }
    void cleanup() { QDir(Administratie::leerlingfotomap()).removeRecursively(); }

    // Downloaded once, kept in memory and as the local copy; afterwards nothing goes to the file store.
    void downloadWordtLokaleKopie() {
        m_opslag->bestanden.insert(u"fotos/L1/F1.jpg"_s, "jpeg-1"_ba);
        QSignalSpy gewijzigd(m_store.get(), &Administratie::fotosGewijzigd);
        wacht(m_store->laadLeerlingfoto(metFoto(u"F1"_s)));
        QCOMPARE(m_store->fotos().value(u"F1"_s), "jpeg-1"_ba);
        QCOMPARE(gewijzigd.size(), 1);
        QCOMPARE(lees(lokaal(u"F1"_s)), "jpeg-1"_ba);
        wacht(m_store->laadLeerlingfoto(metFoto(u"F1"_s)));
        QCOMPARE(m_opslag->gevraagd, QStringList{u"fotos/L1/F1.jpg"_s});
    }

    // A local copy is read without asking the file store.
    void lokaleKopieEerst() {
        QVERIFY(QDir().mkpath(Administratie::leerlingfotomap()));
        QFile f(lokaal(u"F2"_s));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("lokaal"_ba);
        f.close();
        wacht(m_store->laadLeerlingfoto(metFoto(u"F2"_s)));
        QCOMPARE(m_store->fotos().value(u"F2"_s), "lokaal"_ba);
        QVERIFY(m_opslag->gevraagd.isEmpty());
    }

    // Nothing to load, or nothing to be had: the store stays as it was and says nothing.
    void nietsTeLaden_data() {
        QTest::addColumn<std::optional<QString>>("foto");
        QTest::newRow("geen foto") << std::optional<QString>();
        QTest::newRow("lege sleutel") << std::optional<QString>(QString());
        QTest::newRow("niet bereikbaar") << std::optional<QString>(u"F3"_s);
        QTest::newRow("sleutel buiten de map") << std::optional<QString>(u"../F4"_s);
    }
    void nietsTeLaden() {
        QFETCH(std::optional<QString>, foto);
        QSignalSpy gewijzigd(m_store.get(), &Administratie::fotosGewijzigd);
        wacht(m_store->laadLeerlingfoto(metFoto(foto)));
        QVERIFY(gewijzigd.isEmpty());
        QVERIFY(!m_store->laadfout());
        QVERIFY(!QFile::exists(Administratie::leerlingfotomap() + u"/../F4.jpg"_s));
    }

    // A key outside the folder is still fetched from the file store, but never written as a file.
    void sleutelBuitenDeMapNooitAlsBestand() {
        m_opslag->bestanden.insert(u"fotos/L1/../F5.jpg"_s, "x"_ba);
        wacht(m_store->laadLeerlingfoto(metFoto(u"../F5"_s)));
        QCOMPARE(m_store->fotos().value(u"../F5"_s), "x"_ba);
        QVERIFY(!QFile::exists(Administratie::leerlingfotomap() + u"/../F5.jpg"_s));
    }

    // A new photo: made by the store's photo maker, uploaded as JPEG under a new key, kept in memory
    // and as the local copy; the pupil record is not touched.
    void nieuweFotoBewaren() {
        m_store->zetFotomaker(
            [](const QByteArray& data) { return std::optional(QByteArray("jpeg:") + data); });
        const std::optional<QString> sleutel = wacht(m_store->bewaarLeerlingfoto("beeld"_ba, u"L1"_s));
        QVERIFY(sleutel && !sleutel->isEmpty());
        const QString pad = u"fotos/L1/"_s + *sleutel + u".jpg"_s;
        QCOMPARE(m_opslag->bestanden.value(pad), "jpeg:beeld"_ba);
        QCOMPARE(m_opslag->inhoudstypes.value(pad), u"image/jpeg"_s);
        QCOMPARE(m_store->fotos().value(*sleutel), "jpeg:beeld"_ba);
        QCOMPARE(lees(lokaal(*sleutel)), "jpeg:beeld"_ba);
        QVERIFY(!m_store->laadfout());
        QVERIFY(m_store->leerlingen().isEmpty());
    }

    // No photo to be made, or no upload: nothing kept, and the teacher is told why.
    void fotoBewarenMislukt_data() {
        QTest::addColumn<bool>("geenBeeld");
        QTest::addColumn<QString>("fout");
        QTest::newRow("geen beeld") << true << u"Van dit bestand kon geen foto gemaakt worden."_s;
        QTest::newRow("opladen mislukt") << false << u"De foto kon niet bewaard worden: geen verbinding"_s;
    }
    void fotoBewarenMislukt() {
        QFETCH(bool, geenBeeld);
        QFETCH(QString, fout);
        m_store->zetFotomaker([geenBeeld](const QByteArray& data) {
            return geenBeeld ? std::optional<QByteArray>() : std::optional(data);
        });
        m_opslag->faaltOpladen = !geenBeeld;
        QVERIFY(!wacht(m_store->bewaarLeerlingfoto("x"_ba, u"L1"_s)));
        QCOMPARE(m_store->laadfout(), std::optional(fout));
        QVERIFY(m_store->fotos().isEmpty());
        QVERIFY(m_opslag->bestanden.isEmpty());
        QVERIFY(QDir(Administratie::leerlingfotomap()).isEmpty());
    }

    // Removing forgets the photo here and deletes it in the file store; a key that is no plain name
    // never reaches the file store.
    void fotoVerwijderen() {
        m_opslag->bestanden.insert(u"fotos/L1/F6.jpg"_s, "oud"_ba);
        wacht(m_store->laadLeerlingfoto(metFoto(u"F6"_s)));
        QVERIFY(QFile::exists(lokaal(u"F6"_s)));
        m_store->verwijderLeerlingfoto(u"F6"_s, u"L1"_s);
        QVERIFY(!m_store->fotos().contains(u"F6"_s));
        QVERIFY(!QFile::exists(lokaal(u"F6"_s)));
        QTRY_COMPARE(m_opslag->gewist, QStringList{u"fotos/L1/F6.jpg"_s});
        m_store->verwijderLeerlingfoto(u"../L2/F7"_s, u"L1"_s);
        QTest::qWait(10);
        QCOMPARE(m_opslag->gewist, QStringList{u"fotos/L1/F6.jpg"_s});
    }
};

QTEST_GUILESS_MAIN(LeerlingfotoTest)
#include "LeerlingfotoTest.moc"
