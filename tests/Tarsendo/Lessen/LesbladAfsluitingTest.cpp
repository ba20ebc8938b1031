// What a teacher typed on a lesson sheet in the second before a shutdown or log-out is stored: a child
// process runs the sheet on the embedded database, types, and is sent the signal before the quiet time
// of its save has passed.
#include "../../Kern/Opstelling.h"
#include "Wachten.h"

#include "Bewaren/Afsluitsignalen.h"
#include "Diensten/FirestoreBewaarplaats.h"
#include "Diensten/Weigeringen.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentdatabank.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const QDateTime maandag = dagInBrussel(2025, 10, 20, 14);
const auto kindmap = "PALVARO_AFSLUITKIND_MAP";
const auto kindtekst = "PALVARO_AFSLUITKIND_TEKST";
const auto kindzonder = "PALVARO_AFSLUITKIND_ZONDER";
const QString email = u"an@voorbeeld.be"_s;
const QString wachtwoord = u"geheim-wachtwoord-123"_s;

std::shared_ptr<FirestoreBewaarplaats> bewaarplaatsOp(Documentdatabank& db, const QString& uid,
                                                      Weigeringen& weigeringen) {
    return std::make_shared<FirestoreBewaarplaats>(
        uid, Schooljaar{2025}, [&db]() -> Documentdatabank& { return db; }, &weigeringen);
}

// The child: a lesson sheet on the embedded database in the given folder; it types the text, says
// so on its output and runs until a signal ends it, then closes as the program does.
int kind(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::optional<Afsluitsignalen> afsluiting;
    if (!qEnvironmentVariableIsSet(kindzonder))
        afsluiting.emplace();
    const QString map = qEnvironmentVariable(kindmap);
    {
        Aanmeldclient aanmelding(map, 1000);
        const QString uid = wacht(aanmelding.maakAccount(email, wachtwoord)).uid;
        Documentdatabank db(map, &aanmelding);
        Weigeringen weigeringen;
        Opstelling o;
        Leerkracht leerkracht;
        leerkracht.id = uid;
        Administratie a(bewaarplaatsOp(db, uid, weigeringen), leerkracht, o.bestanden, &o.doelen, o.klok,
                        o.voorkeuren);
        a.zetSchooljaar(Schooljaar{2025});
        a.zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s)});
        Lesbladstaat staat(a, u"I1"_s, maandag, Lesdagen::lesOpDatumVoorLesblad(a, u"I1"_s, maandag));
        staat.begin();
        staat.wijzig([](Les& les) { les.lesinhoud = qEnvironmentVariable(kindtekst); });
        std::printf("getypt\n");
        std::fflush(stdout);
        app.exec();
    }
    return 0;
}

} // namespace

class LesbladAfsluitingTest : public QObject {
    Q_OBJECT

private slots:
    void getyptVoorHetSignaalIsBewaard_data() {
        QTest::addColumn<int>("signaal");
        QTest::addColumn<int>("naMs");
        QTest::newRow("afsluiten na 0,2 s") << int(SIGTERM) << 200;
        QTest::newRow("afsluiten na 0,9 s") << int(SIGTERM) << 900;
        QTest::newRow("afmelden") << int(SIGHUP) << 200;
        QTest::newRow("Ctrl+C") << int(SIGINT) << 200;
    }

    void getyptVoorHetSignaalIsBewaard() {
        QFETCH(int, signaal);
        QFETCH(int, naMs);
        QTemporaryDir map;
        const QString tekst = u"Toonladder in G, <b>twee</b> octaven"_s;
        const QProcess::ExitStatus afloop = draaiKind(map.path(), tekst, signaal, naMs);
        QCOMPARE(afloop, QProcess::NormalExit);
        QCOMPARE(opgeslagenLesinhoud(map.path()), std::optional(tekst));
    }

    // Without the handlers the same signal ends the child at once and the typing is gone: the case
    // above shows what they add, not what the save's own timing does.
    void zonderHandelaarsGaatHetVerloren() {
        QTemporaryDir map;
        qputenv(kindzonder, "1");
        const QProcess::ExitStatus afloop = draaiKind(map.path(), u"Weg"_s, SIGTERM, 200);
        qunsetenv(kindzonder);
        QCOMPARE(afloop, QProcess::CrashExit);
        QCOMPARE(opgeslagenLesinhoud(map.path()), std::nullopt);
    }

private:
    static QProcess::ExitStatus draaiKind(const QString& map, const QString& tekst, int signaal, int naMs) {
        QProcess proces;
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert(QString::fromLatin1(kindmap), map);
        omgeving.insert(QString::fromLatin1(kindtekst), tekst);
        proces.setProcessEnvironment(omgeving);
        proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proces.start(QCoreApplication::applicationFilePath(), {});
        if (!proces.waitForStarted())
            qFatal("Het kindproces start niet.");
        while (!proces.canReadLine()) {
            if (!proces.waitForReadyRead(20000))
                qFatal("Het kindproces meldt niet dat het getypt heeft.");
        }
        QTest::qWait(naMs);
        ::kill(pid_t(proces.processId()), signaal);
        if (!proces.waitForFinished(20000))
            qFatal("Het kindproces stopt niet na het signaal.");
        return proces.exitStatus();
    }

    // The lesson text the embedded database in that folder holds for Monday's lesson.
    static std::optional<QString> opgeslagenLesinhoud(const QString& map) {
        Aanmeldclient aanmelding(map, 1000);
        const QString uid = wacht(aanmelding.meldAan(email, wachtwoord)).uid;
        Documentdatabank db(map, &aanmelding);
        Weigeringen weigeringen;
        const QList<Les> lessen = wacht(bewaarplaatsOp(db, uid, weigeringen)->haalLessen());
        for (const Les& les : lessen) {
            if (les.inschrijvingId == u"I1"_s)
                return les.lesinhoud;
        }
        return std::nullopt;
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(kindmap))
        return kind(argc, argv);
    QCoreApplication app(argc, argv);
    LesbladAfsluitingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LesbladAfsluitingTest.moc"
