#include "Tarsendo/Venster/Eenkopie.h"

#include <QCborArray>
#include <QCborMap>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(Eenkopie::Uitkomst)

namespace {

QByteArray bericht(const QCborMap& kaart) {
    const QByteArray inhoud = kaart.toCborValue().toCbor();
    QByteArray uit(4, Qt::Uninitialized);
    qToBigEndian(static_cast<quint32>(inhoud.size()), uit.data());
    return uit + inhoud;
}

// A socket file as a copy leaves it when it is killed: bound, but nobody listens.
void laatDodeSocketAchter(const QString& pad) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    const QByteArray naam = QFile::encodeName(pad);
    std::memcpy(adres.sun_path, naam.constData(), static_cast<size_t>(naam.size()));
    QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr*>(&adres), sizeof adres), 0);
    ::close(fd);
}

} // namespace

// One running copy per user: the first start holds the lock and listens, a later one hands its
// arguments over and stops, and a dead or silent copy never lets a second store start.
class EenkopieTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_map;

    QString slot() const { return m_map->filePath(u"gegevens/palvaro.lock"_s); }
    QString socket() const { return m_map->filePath(u"palvaro-test"_s); }

    // A later start on another thread, while this one runs the first copy's event loop. Its wait is far
    // longer than the test waits for it: a start that hands over never waits its time out.
    Eenkopie::Uitkomst laterStart(const QStringList& argumenten,
                                  std::chrono::milliseconds wachttijd = 10min) const {
        auto uitkomst = QtConcurrent::run([slotpad = slot(), naam = socket(), argumenten, wachttijd] {
            Eenkopie later(slotpad, naam);
            later.zetWachttijd(wachttijd);
            return later.begin(argumenten);
        });
        [&] { QVERIFY(QTest::qWaitFor([&] { return uitkomst.isFinished(); }, 60000)); }();
        return uitkomst.isFinished() ? uitkomst.result() : Eenkopie::Uitkomst::eerste;
    }

private slots:
    void init() { m_map = std::make_unique<QTemporaryDir>(); }

    void eersteNeemtHetSlotEnLaterStartDraagtOver_data() {
        QTest::addColumn<QStringList>("argumenten");
        QTest::newRow("geen") << QStringList{};
        QTest::newRow("tekens en regels") << QStringList{u"--venster"_s, u"één\ntwee"_s, QString()};
    }
    void eersteNeemtHetSlotEnLaterStartDraagtOver() {
        QFETCH(QStringList, argumenten);
        Eenkopie eerste(slot(), socket());
        QSignalSpy verzoeken(&eerste, &Eenkopie::verzoek);
        QCOMPARE(eerste.begin({}), Eenkopie::Uitkomst::eerste);
        QVERIFY(QFile::exists(slot()));
        // Other users may not even connect.
        QCOMPARE(QFileInfo(socket()).permissions() &
                     ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                       QFile::WriteUser | QFile::ExeUser),
                 QFile::Permissions());

        QCOMPARE(laterStart(argumenten), Eenkopie::Uitkomst::overgedragen);
        QCOMPARE(verzoeken.size(), 1);
        QCOMPARE(verzoeken.at(0).at(0).toStringList(), argumenten);
    }

    void naDeEersteWordtDeVolgendeDeEerste() {
        {
            Eenkopie eerste(slot(), socket());
            QCOMPARE(eerste.begin({}), Eenkopie::Uitkomst::eerste);
        }
        Eenkopie tweede(slot(), socket());
        QCOMPARE(tweede.begin({}), Eenkopie::Uitkomst::eerste);
    }

    // A killed copy leaves its lock and socket file behind; neither holds the next start back.
    void eenDodeKopieHoudtNietsTegen() {
        QProcess kort;
        kort.start(u"true"_s, {});
        QVERIFY(kort.waitForStarted());
        const QByteArray dodePid = QByteArray::number(kort.processId());
        QVERIFY(kort.waitForFinished());
        {
            QLockFile echt(slot());
            QDir().mkpath(QFileInfo(slot()).absolutePath());
            QVERIFY(echt.tryLock(0));
            QFile bestand(slot());
            QVERIFY(bestand.open(QIODevice::ReadOnly));
            QByteArray inhoud = bestand.readAll();
            bestand.close();
            echt.unlock();
            inhoud = dodePid + inhoud.mid(inhoud.indexOf('\n'));
            QVERIFY(bestand.open(QIODevice::WriteOnly));
            bestand.write(inhoud);
        }
        laatDodeSocketAchter(socket());
        QVERIFY(QFile::exists(socket()));

        Eenkopie eerste(slot(), socket());
        QSignalSpy verzoeken(&eerste, &Eenkopie::verzoek);
        QCOMPARE(eerste.begin({}), Eenkopie::Uitkomst::eerste);
        QCOMPARE(laterStart({u"a"_s}), Eenkopie::Uitkomst::overgedragen);
        QCOMPARE(verzoeken.size(), 1);
    }

    // The lock is held, but the copy behind it never answers: the later start gives up and says so.
    void eenKopieDieNietAntwoordt_data() {
        QTest::addColumn<bool>("luistert");
        QTest::newRow("nog geen socket") << false;
        QTest::newRow("neemt aan maar zwijgt") << true;
    }
    void eenKopieDieNietAntwoordt() {
        QFETCH(bool, luistert);
        QDir().mkpath(QFileInfo(slot()).absolutePath());
        QLockFile bezet(slot());
        QVERIFY(bezet.tryLock(0));
        QLocalServer stil;
        if (luistert)
            QVERIFY(stil.listen(socket()));

        // Longer than the usual wait: it gives up after its own time, and not before.
        constexpr auto wachttijd = 5500ms;
        QElapsedTimer klok;
        klok.start();
        const Eenkopie::Uitkomst uitkomst = laterStart({}, wachttijd);
        QCOMPARE(uitkomst, Eenkopie::Uitkomst::onbereikbaar);
        QVERIFY2(klok.elapsed() >= wachttijd.count(), qPrintable(QString::number(klok.elapsed())));
        QCOMPARE(
            Eenkopie::melding(uitkomst),
            u"Palvaro draait al, maar reageert niet. Sluit het andere venster of probeer het zo opnieuw."_s);
    }

    // What is not a whole request of this program is dropped; the copy keeps answering real ones.
    void onzinOpDeSocketWordtGenegeerd_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray goed = bericht(QCborMap{{u"versie"_s, 1}, {u"argumenten"_s, QCborArray{u"x"_s}}});
        QTest::newRow("niets") << QByteArray();
        QTest::newRow("tekst") << "palvaro --venster\n"_ba;
        QTest::newRow("te lang aangekondigd") << "\xff\xff\xff\xff"_ba;
        QTest::newRow("afgebroken") << goed.left(goed.size() - 2);
        QTest::newRow("iets erachter") << goed + "\x00"_ba;
        QTest::newRow("andere versie")
            << bericht(QCborMap{{u"versie"_s, 2}, {u"argumenten"_s, QCborArray{u"x"_s}}});
        QTest::newRow("argument geen tekst")
            << bericht(QCborMap{{u"versie"_s, 1}, {u"argumenten"_s, QCborArray{u"x"_s, 7}}});
        QTest::newRow("geen kaart") << bericht(QCborMap{}).left(4) + QCborValue(1).toCbor();
        // A text that declares 2^63-1 bytes.
        QByteArray reuzentekst =
            "\xa2\x66versie\x01\x6a"_ba + "argumenten\x7b\x7f\xff\xff\xff\xff\xff\xff\xff"_ba;
        QByteArray kop(4, Qt::Uninitialized);
        qToBigEndian(static_cast<quint32>(reuzentekst.size()), kop.data());
        QTest::newRow("reuzentekst") << kop + reuzentekst;
    }
    void onzinOpDeSocketWordtGenegeerd() {
        QFETCH(QByteArray, bytes);
        Eenkopie eerste(slot(), socket());
        QSignalSpy verzoeken(&eerste, &Eenkopie::verzoek);
        QCOMPARE(eerste.begin({}), Eenkopie::Uitkomst::eerste);

        QLocalSocket vreemd;
        vreemd.connectToServer(socket());
        QTRY_COMPARE(vreemd.state(), QLocalSocket::ConnectedState);
        vreemd.write(bytes);
        QTRY_COMPARE_WITH_TIMEOUT(vreemd.state(), QLocalSocket::UnconnectedState, 30000);
        QVERIFY(vreemd.readAll().isEmpty());
        QCOMPARE(verzoeken.size(), 0);

        QCOMPARE(laterStart({u"b"_s}), Eenkopie::Uitkomst::overgedragen);
        QCOMPARE(verzoeken.size(), 1);
    }

    // The program itself: a second start with the same home hands over and stops without a window.
    void palvaroTweemaalGestart() {
        QDir home(m_map->path());
        QVERIFY(home.mkpath(u"run"_s));
        QVERIFY(QFile::setPermissions(home.filePath(u"run"_s),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert(u"HOME"_s, home.path());
        omgeving.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
        omgeving.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
        omgeving.insert(u"XDG_CACHE_HOME"_s, home.filePath(u"cache"_s));
        omgeving.insert(u"XDG_RUNTIME_DIR"_s, home.filePath(u"run"_s));
        omgeving.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        omgeving.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);

        QProcess eerste;
        eerste.setProcessEnvironment(omgeving);
        eerste.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        eerste.start(QStringLiteral(PALVARO_PROGRAMMA), {});
        QVERIFY(eerste.waitForStarted());
        auto opgeruimd = qScopeGuard([&] {
            eerste.kill();
            eerste.waitForFinished();
        });
        const QDir run(home.filePath(u"run"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!run.entryList({u"palvaro-*"_s}, QDir::System).isEmpty(), 30000);

        QProcess tweede;
        tweede.setProcessEnvironment(omgeving);
        tweede.start(QStringLiteral(PALVARO_PROGRAMMA), {u"--iets"_s});
        QVERIFY(tweede.waitForFinished(60000));
        QCOMPARE(tweede.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tweede.exitCode(), 0);
        QCOMPARE(eerste.state(), QProcess::Running);
    }
};

QTEST_MAIN(EenkopieTest)
#include "EenkopieTest.moc"
