#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

// A hostile file tried where it could take the machine down: the test function runs again in a child
// process whose address space may grow by only so much, so a reader that would take gigabytes fails
// there (its allocation refused, the child ending) instead of on the machine. The child is the test
// program itself, asked for the one function and data row.
namespace Geheugengrens {

inline constexpr const char* kindvariabele = "PALVARO_GEHEUGENGRENSKIND";

// What AddressSanitizer (GCC's) holds beyond the program's own memory: what was freed stays in its
// quarantine (256 MB unless told otherwise) and every block has red zones. Its shadow is mapped
// already when the limit is set. Without it the child gets the limit as given.
#ifdef __SANITIZE_ADDRESS__
inline constexpr qint64 toeslag = qint64(256) << 20;
#else
inline constexpr qint64 toeslag = 0;
#endif

// The address space this process holds now, in bytes.
inline qint64 adresruimte() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readLine().split(' ').value(0).toLongLong() * ::sysconf(_SC_PAGESIZE);
}

// In the child: limits its address space to what it holds now plus `extra` bytes and answers true;
// the caller then does the hostile work, and its checks decide the child's result. In the test itself:
// runs the child to its end and answers false, the current test having failed unless the child passed
// (a child that ends on a refused allocation fails it too, and so does one still running after
// `tijdMs`: a reader that waits for good).
inline bool inKind(qint64 extra, int tijdMs = 100'000) {
    if (qEnvironmentVariableIsSet(kindvariabele)) {
        const qint64 nu = adresruimte();
        const rlimit grens{rlim_t(nu + extra + toeslag), rlim_t(nu + extra + toeslag)};
        // A child that ends on a refused allocation leaves no core file behind.
        const rlimit geenKern{0, 0};
        if (nu < 0 || ::setrlimit(RLIMIT_AS, &grens) != 0 || ::setrlimit(RLIMIT_CORE, &geenKern) != 0) {
            QTest::qFail("De geheugengrens kon niet gezet worden.", __FILE__, __LINE__);
            return false;
        }
        return true;
    }
    QStringList argumenten;
    // A program of several tests runs each under its class's name, given as its first argument.
    const QString programma = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (QCoreApplication::applicationName() != programma)
        argumenten.append(QCoreApplication::applicationName());
    QString functie = QString::fromLatin1(QTest::currentTestFunction());
    if (const char* rij = QTest::currentDataTag())
        functie += u':' + QString::fromUtf8(rij);
    // Without Qt Test's crash handler, whose debugger would start under the same limit.
    argumenten << functie << QStringLiteral("-nocrashhandler");
    QProcess kind;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert(QString::fromLatin1(kindvariabele), QStringLiteral("1"));
    // One malloc arena, so that each thread of the child does not reserve address space of its own.
    omgeving.insert(QStringLiteral("MALLOC_ARENA_MAX"), QStringLiteral("1"));
    kind.setProcessEnvironment(omgeving);
    kind.setProcessChannelMode(QProcess::ForwardedChannels);
    kind.start(QCoreApplication::applicationFilePath(), argumenten);
    if (!kind.waitForFinished(tijdMs)) {
        kind.kill();
        kind.waitForFinished();
        QTest::qFail("Het kindproces met een geheugengrens eindigt niet.", __FILE__, __LINE__);
        return false;
    }
    if (kind.exitStatus() != QProcess::NormalExit || kind.exitCode() != 0)
        QTest::qFail(qPrintable(QStringLiteral("Het kindproces met een geheugengrens van %1 MiB faalde "
                                               "(afloop %2, code %3).")
                                    .arg(extra >> 20)
                                    .arg(int(kind.exitStatus()))
                                    .arg(kind.exitCode())),
                     __FILE__, __LINE__);
    return false;
}

} // namespace Geheugengrens
