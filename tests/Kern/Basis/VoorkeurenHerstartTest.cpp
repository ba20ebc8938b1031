// What the program keeps in its preferences file is there again in the next process: each case writes
// in one child process and reads in another, since a process that opened the file once is served from
// Qt's cache and never reads it back.
#include "Kern/Account/Slot.h"
#include "Kern/Basis/Instellingenvoorkeuren.h"

#include <QCborArray>
#include <QCborMap>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

#include <csignal>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const auto kindsoort = "PALVARO_VOORKEURKIND";
const auto kindbestand = "PALVARO_VOORKEURKIND_BESTAND";
const auto kindwaarden = "PALVARO_VOORKEURKIND_WAARDEN";
const auto kindaantal = "PALVARO_VOORKEURKIND_AANTAL";

void zeg(const QByteArray& regel) {
    std::fputs(regel.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The children: "schrijf" sets the given map's keys and quits; "lees" says every key it finds, as one
// CBOR map; "tel" counts wrong codes of account "u1", says the last count, and waits for a signal.
int kind() {
    const QByteArray soort = qgetenv(kindsoort);
    Instellingenvoorkeuren voorkeuren(qEnvironmentVariable(kindbestand));
    if (soort == "schrijf") {
        const QCborMap waarden = QCborValue::fromCbor(QByteArray::fromHex(qgetenv(kindwaarden))).toMap();
        for (auto it = waarden.cbegin(); it != waarden.cend(); ++it)
            voorkeuren.zet(it.key().toString(), it.value());
        return 0;
    }
    if (soort == "lees") {
        QCborMap gelezen;
        for (const QString& sleutel : voorkeuren.sleutels())
            gelezen.insert(sleutel, voorkeuren.waarde(sleutel));
        zeg(gelezen.toCborValue().toCbor().toHex());
        return 0;
    }
    int telling = 0;
    for (int i = 0; i < qEnvironmentVariableIntValue(kindaantal); ++i)
        telling = Slot::telPoging(voorkeuren, u"u1"_s);
    zeg(QByteArray::number(telling));
    // No handler: a signal ends the process where it stands; "stop" on its input quits in order.
    QTimer lezer;
    QObject::connect(&lezer, &QTimer::timeout, [] {
        char regel[16];
        if (std::fgets(regel, sizeof regel, stdin))
            QCoreApplication::quit();
    });
    lezer.start(0);
    return QCoreApplication::exec();
}

} // namespace

class VoorkeurenHerstartTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_map;

    QString bestand() const { return m_map.filePath(u"voorkeuren.cbor"_s); }

private slots:
    void init() {
        QDir map(m_map.path());
        for (const QString& naam : map.entryList(QDir::Files))
            map.remove(naam);
    }

    void waardenKomenTerug_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QCborValue>("waarde");
        QTest::newRow("vensterkader")
            << u"vensterkader.hoofdvenster"_s << QCborValue(QCborArray{1240.0, 780.0});
        QTest::newRow("kolombreedte") << u"kolombreedte.leerlingen"_s << QCborValue(312.5);
        QTest::newRow("weggeklikte hint") << u"hint.weg.vandaag"_s << QCborValue(true);
        QTest::newRow("laatste jaarplan") << u"jaarplan.laatste"_s << QCborValue(u"I-42"_s);
        QTest::newRow("code na aanmelden") << Slot::naAanmeldenSleutel() << QCborValue(false);
        QTest::newRow("groot geheel getal") << u"archief.A"_s << QCborValue(qint64(-9'000'000'000));
        QTest::newRow("tekst van cijfers") << u"archief.B"_s << QCborValue(u"42"_s);
        QTest::newRow("tijdstip") << u"laatst.gezien"_s
                                  << QCborValue(QDateTime(QDate(2026, 9, 1), QTime(8, 30), QTimeZone::utc()));
        QTest::newRow("kaart") << u"kader"_s << QCborValue(QCborMap{{u"x"_s, 10}, {u"breedte"_s, 1240.0}});
    }

    // A value comes back in a next process with its type, and still after that process wrote another key.
    void waardenKomenTerug() {
        QFETCH(QString, sleutel);
        QFETCH(QCborValue, waarde);
        schrijfInKind(QCborMap{{sleutel, waarde}});
        QCborMap gelezen = leesInKind();
        QCOMPARE(gelezen.value(sleutel).type(), waarde.type());
        // A moment comes back as the same moment, though it may be spelled "Z" instead of "+00:00".
        if (waarde.isDateTime())
            QCOMPARE(gelezen.value(sleutel).toDateTime(), waarde.toDateTime());
        else
            QCOMPARE(gelezen.value(sleutel), waarde);

        schrijfInKind(QCborMap{{u"ander"_s, 1}});
        gelezen = leesInKind();
        QCOMPARE(gelezen.value(sleutel).type(), waarde.type());
        QCOMPARE(gelezen.value(u"ander"_s), QCborValue(1));
    }

    void pogingenTellenDoor_data() {
        QTest::addColumn<bool>("gedood");
        QTest::newRow("gewoon afgesloten") << false;
        QTest::newRow("SIGTERM zonder afhandeling") << true;
    }

    // Four wrong codes, the program ends, a next start: its first wrong code is the fifth.
    void pogingenTellenDoor() {
        QFETCH(bool, gedood);
        QCOMPARE(telInKind(4, gedood), 4);
        QCOMPARE(telInKind(1, false), Slot::pogingen);
    }

    // A file that is no preferences map is kept aside as it was; the preferences start empty and work.
    void beschadigdBestandBlijftBewaard() {
        const QByteArray beschadigd = "geen cbor \xff\xff";
        QFile f(bestand());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(beschadigd);
        f.close();

        schrijfInKind(QCborMap{{u"hint.weg.start"_s, true}});
        QCOMPARE(leesInKind(), (QCborMap{{u"hint.weg.start"_s, true}}));

        const QStringList opzij =
            QDir(m_map.path()).entryList({u"voorkeuren.cbor.beschadigd-*"_s}, QDir::Files);
        QCOMPARE(opzij.size(), 1);
        QFile kopie(m_map.filePath(opzij.first()));
        QVERIFY(kopie.open(QIODevice::ReadOnly));
        QCOMPARE(kopie.readAll(), beschadigd);
    }

private:
    QProcessEnvironment omgeving(const char* soort) const {
        QProcessEnvironment o = QProcessEnvironment::systemEnvironment();
        o.insert(QString::fromLatin1(kindsoort), QString::fromLatin1(soort));
        o.insert(QString::fromLatin1(kindbestand), bestand());
        return o;
    }

    static void start(QProcess& proces, const QProcessEnvironment& o) {
        proces.setProcessEnvironment(o);
        proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proces.start(QCoreApplication::applicationFilePath(), {});
        if (!proces.waitForStarted())
            qFatal("Het kindproces start niet.");
    }

    static QByteArray regelVan(QProcess& proces) {
        while (!proces.canReadLine()) {
            if (!proces.waitForReadyRead(20000))
                qFatal("Het kindproces zegt niets.");
        }
        return proces.readLine().trimmed();
    }

    static void wachtOpEinde(QProcess& proces) {
        if (!proces.waitForFinished(20000))
            qFatal("Het kindproces stopt niet.");
    }

    void schrijfInKind(const QCborMap& waarden) const {
        QProcessEnvironment o = omgeving("schrijf");
        o.insert(QString::fromLatin1(kindwaarden),
                 QString::fromLatin1(waarden.toCborValue().toCbor().toHex()));
        QProcess proces;
        start(proces, o);
        wachtOpEinde(proces);
        QCOMPARE(proces.exitCode(), 0);
    }

    QCborMap leesInKind() const {
        QProcess proces;
        start(proces, omgeving("lees"));
        const QByteArray regel = regelVan(proces);
        wachtOpEinde(proces);
        return QCborValue::fromCbor(QByteArray::fromHex(regel)).toMap();
    }

    int telInKind(int aantal, bool doden) const {
        QProcessEnvironment o = omgeving("tel");
        o.insert(QString::fromLatin1(kindaantal), QString::number(aantal));
        QProcess proces;
        start(proces, o);
        const int telling = regelVan(proces).toInt();
        if (doden)
            ::kill(pid_t(proces.processId()), SIGTERM);
        else
            proces.write("stop\n");
        wachtOpEinde(proces);
        if (proces.exitStatus() != (doden ? QProcess::CrashExit : QProcess::NormalExit))
            qFatal("Het kindproces eindigt niet zoals gevraagd.");
        return telling;
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kindsoort))
        return kind();
    VoorkeurenHerstartTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "VoorkeurenHerstartTest.moc"
