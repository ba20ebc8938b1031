// The program as main.cpp builds it keeps what the teacher typed just before it ended, also while
// another program holds the account's file: a lesson's text typed with key events on the real save
// timers, then the end (SIGTERM or its own quit) while this test holds the file's write lock, and the
// text read back at the next start; a kill while the lock lasts loses nothing either. The program runs with
// Lesbladtypist.cpp loaded into it.
#include "../../Kern/Opstelling.h"
#include "Wachten.h"

#include "Diensten/FirestoreBewaarplaats.h"
#include "Kern/Account/Voorwaarden.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentdatabank.h"
#include "Wolk/Documentopslag.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

const QString email = u"an@voorbeeld.be"_s;

// A teacher past the gate's questions with one pupil, enrolled for piano in an hour on Wednesday
// 14 October 2026; the account is left signed in for the program's next start. Gives the account's id.
QString richAccountIn(const QString& datamap) {
    Aanmeldclient aanmelding(datamap, 1000);
    const QString uid = wacht(aanmelding.maakAccount(email, u"geheim-wachtwoord-123"_s)).uid;
    Documentdatabank db(datamap, &aanmelding);
    FirestoreBewaarplaats b(uid, Schooljaar{2026}, [&db]() -> Documentdatabank& { return db; });
    Leerkracht an;
    an.id = uid;
    an.email = email;
    an.naam = u"An"_s;
    an.voorwaardenVersie = Voorwaarden::versie();
    an.ipadSlot = false;
    an.aangemeldOp = dagInBrussel(2026, 10, 1);
    db.document(u"leerkrachten/"_s + uid).zet(an.naarDocument(), {});
    Academie klank = academie(u"A1"_s, u"Academie De Klank"_s);
    wacht(b.bewaarAcademie(klank));
    wacht(b.bewaarLeerling(leerling(u"P1"_s, u"A1"_s, u"Emma"_s)));
    wacht(b.bewaarLesuur(lesuur(u"U1"_s, u"A1"_s, 2026, Weekdag::woensdag)));
    Inschrijving emma = inschrijving(u"I1"_s, u"P1"_s, 2026);
    emma.lesuurIds = {u"U1"_s};
    wacht(b.bewaarInschrijving(emma));
    wacht(db.openstaandeWijzigingenVerzonden());
    return uid;
}

// Another program's write transaction on a file, as a backup or sync tool holds one.
class Schrijfslot {
public:
    explicit Schrijfslot(const QString& bestand) {
        if (sqlite3_open(bestand.toUtf8().constData(), &m_db) != SQLITE_OK)
            qFatal("Het bestand opent niet.");
        // The program's own background work may be writing at this moment.
        sqlite3_busy_timeout(m_db, 10000);
        if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            qFatal("Het schrijfslot komt er niet.");
    }
    ~Schrijfslot() {
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
    }
    Schrijfslot(const Schrijfslot&) = delete;
    Schrijfslot& operator=(const Schrijfslot&) = delete;

private:
    sqlite3* m_db = nullptr;
};

} // namespace

class ProgrammaeindeTest : public QObject {
    Q_OBJECT

    // The home of a first start, copied for each run.
    QTemporaryDir m_sjabloon;
    QString m_uid;

private slots:
    // A first start on the account builds what its queries need, so that the runs below begin where a
    // teacher's day does: with a program at rest.
    void initTestCase() {
        QVERIFY(m_sjabloon.isValid());
        m_uid = richAccountIn(m_sjabloon.filePath(u"data/Palvaro"_s));
        QProcess programma;
        start(programma, m_sjabloon.path(), {});
        QVERIFY(leesTot(programma, u"inhoud:"_s).has_value());
        programma.write("\n");
        QVERIFY(programma.waitForFinished(30000));
    }

    void getyptVoorHetEindeStaatErBijDeVolgendeStart_data() {
        QTest::addColumn<bool>("signaal");
        QTest::addColumn<int>("slotMs");
        QTest::newRow("SIGTERM, slot 0,3 s") << true << 300;
        QTest::newRow("SIGTERM, slot 10 s") << true << 10000;
        QTest::newRow("afsluiten, slot 0,3 s") << false << 300;
        QTest::newRow("afsluiten, slot 10 s") << false << 10000;
    }

    void getyptVoorHetEindeStaatErBijDeVolgendeStart() {
        QFETCH(bool, signaal);
        QFETCH(int, slotMs);
        QTemporaryDir home;
        kopieer(m_sjabloon.path(), home.path());
        const QString tekst = u"Toonladders in G en de etude van Czerny"_s;

        QProcess programma;
        start(programma, home.path(), tekst);
        QVERIFY(leesTot(programma, u"inhoud:"_s).has_value());
        QVERIFY(leesTot(programma, u"getypt"_s).has_value());
        {
            // Taken before the quiet time of the sheet's save ends: the last save meets it.
            Schrijfslot slot(Documentdatabank::accountbestand(home.filePath(u"data/Palvaro"_s), m_uid));
            if (signaal)
                ::kill(pid_t(programma.processId()), SIGTERM);
            else
                programma.write("\n");
            QTest::qWait(slotMs);
        }
        // It may well have ended while the lock was still held.
        QVERIFY(programma.state() == QProcess::NotRunning || programma.waitForFinished(30000));
        QCOMPARE(programma.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programma.exitCode(), 0);

        QProcess volgende;
        start(volgende, home.path(), {});
        QCOMPARE(leesTot(volgende, u"inhoud:"_s), std::optional(tekst));
        volgende.write("\n");
        QVERIFY(volgende.waitForFinished(30000));
    }

    // A crash, a power cut or a log-out that kills the program while another program holds the file:
    // the save that met the lock was already on disk beside it, and the next start takes it in.
    // Also where a file of another form, or a folder, stood in the place of the file beside the store:
    // the start puts it aside and the save that waits makes a new one.
    void eenGedodeWachtendeBewaringStaatErBijDeVolgendeStart_data() {
        QTest::addColumn<QString>("ernaast");
        QTest::newRow("niets") << QString();
        QTest::newRow("andere vorm") << u"andere vorm"_s;
        QTest::newRow("map") << u"map"_s;
    }
    void eenGedodeWachtendeBewaringStaatErBijDeVolgendeStart() {
        QFETCH(QString, ernaast);
        QTemporaryDir home;
        kopieer(m_sjabloon.path(), home.path());
        const QString tekst = u"Arpeggio's in D en een menuet van Bach"_s;
        const QString bestand = Documentdatabank::accountbestand(home.filePath(u"data/Palvaro"_s), m_uid);
        const QString apart = Documentopslag::uitgesteldbestand(bestand);
        if (ernaast == u"map"_s) {
            QVERIFY(QDir().mkpath(apart));
        } else if (!ernaast.isEmpty()) {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(apart.toUtf8().constData(), &db), SQLITE_OK);
            QCOMPARE(sqlite3_exec(db, "CREATE TABLE wachtrij(nummer INTEGER PRIMARY KEY, tekst TEXT)",
                                  nullptr, nullptr, nullptr),
                     SQLITE_OK);
            sqlite3_close(db);
        }

        QProcess programma;
        start(programma, home.path(), tekst);
        QVERIFY(leesTot(programma, u"inhoud:"_s).has_value());
        QVERIFY(leesTot(programma, u"getypt"_s).has_value());
        {
            Schrijfslot slot(bestand);
            // The sheet saves a second after the last key; the kill follows once that save waits (or
            // after a time that is long past it, where it does not show).
            QDeadlineTimer grens(std::chrono::seconds(60));
            while (wachtendeBewaringen(Documentopslag::uitgesteldbestand(bestand)) == 0 &&
                   !grens.hasExpired())
                QTest::qWait(20);
            ::kill(pid_t(programma.processId()), SIGKILL);
            QVERIFY(programma.waitForFinished(30000));
        }
        QCOMPARE(programma.exitStatus(), QProcess::CrashExit);

        QProcess volgende;
        start(volgende, home.path(), {});
        QCOMPARE(leesTot(volgende, u"inhoud:"_s), std::optional(tekst));
        volgende.write("\n");
        QVERIFY(volgende.waitForFinished(30000));
        // Taken in once: the file beside the store is gone, and what stood there first is aside.
        QVERIFY(!QFileInfo::exists(apart));
        const QStringList opzij = QDir(QFileInfo(bestand).path())
                                      .entryList({QFileInfo(apart).fileName() + u".beschadigd-*"_s},
                                                 QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(opzij.size(), ernaast.isEmpty() ? 0 : 1);
    }

private:
    // How many writes the file beside the store holds, read as another program would.
    static int wachtendeBewaringen(const QString& bestand) {
        if (!QFileInfo::exists(bestand))
            return 0;
        sqlite3* db = nullptr;
        int aantal = 0;
        if (sqlite3_open_v2(bestand.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 1000);
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT count(*) FROM wachtrij", -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW)
                aantal = sqlite3_column_int(st, 0);
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return aantal;
    }

    static void kopieer(const QString& van, const QString& naar) {
        QDir bron(van);
        for (const QFileInfo& stuk :
             bron.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            const QString doel = naar + u'/' + stuk.fileName();
            if (stuk.isDir()) {
                QDir().mkpath(doel);
                kopieer(stuk.filePath(), doel);
            } else if (stuk.isFile()) {
                QFile::copy(stuk.filePath(), doel);
            }
        }
    }

    // The program, with the typist loaded into it, in a home of its own.
    static void start(QProcess& programma, const QString& home, const QString& tekst) {
        QDir map(home);
        map.mkpath(u"run"_s);
        QFile::setPermissions(map.filePath(u"run"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert(u"HOME"_s, home);
        omgeving.insert(u"XDG_DATA_HOME"_s, map.filePath(u"data"_s));
        omgeving.insert(u"XDG_CONFIG_HOME"_s, map.filePath(u"config"_s));
        omgeving.insert(u"XDG_CACHE_HOME"_s, map.filePath(u"cache"_s));
        omgeving.insert(u"XDG_RUNTIME_DIR"_s, map.filePath(u"run"_s));
        omgeving.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        omgeving.insert(u"LD_PRELOAD"_s, QStringLiteral(PALVARO_TYPIST));
        omgeving.insert(u"PALVARO_TYPIST_TEKST"_s, tekst);
        omgeving.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);
        programma.setProcessEnvironment(omgeving);
        programma.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        programma.start(QStringLiteral(PALVARO_PROGRAMMA), {});
        if (!programma.waitForStarted())
            qFatal("Het programma start niet.");
    }

    // What follows `begin` on the first line of the program's output that starts with it; none when
    // the program ends or says it failed first.
    static std::optional<QString> leesTot(QProcess& programma, const QString& begin) {
        for (;;) {
            while (!programma.canReadLine())
                if (!programma.waitForReadyRead(60000))
                    return std::nullopt;
            const QString regel = QString::fromUtf8(programma.readLine()).chopped(1);
            if (regel.startsWith(begin))
                return regel.mid(begin.size());
            if (regel.startsWith(u"mislukt:"_s)) {
                qWarning().noquote() << regel;
                return std::nullopt;
            }
        }
    }
};

QTEST_MAIN(ProgrammaeindeTest)
#include "ProgrammaeindeTest.moc"
