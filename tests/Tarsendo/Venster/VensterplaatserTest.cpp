// Where the window the program opens with was left: the remembered frame read back within the screens
// there are (two side by side, as on a teacher's desk), a damaged one ignored, and the whole round in
// two starts of the program, each a process of its own, as a teacher closes it and opens it again.
#include "Tarsendo/Venster/Vensterplaatser.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/Instellingenvoorkeuren.h"
#include "Tarsendo/Venster/Hoofdvenster.h"
#include "Tarsendo/Venster/TarsendoApp.h"
#include "Tarsendo/Venster/Werkplek.h"
#include "Wolk/Wolkapp.h"

#include <QApplication>
#include <QCborArray>
#include <QCborMap>
#include <QDir>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const auto kindmap = "PALVARO_KADERKIND_MAP";
// Empty for a start that only tells where its window opened; else "x y breedte hoogte" and, when the
// window is then maximised, "max", and how that start ends: "sluit" closes the window, "stop" ends
// the program at once, before the move has settled.
const auto kindopdracht = "PALVARO_KADERKIND_OPDRACHT";

const QRect eerste(0, 0, 1440, 900);
const QRect tweede(1440, 0, 1280, 1024);

// The offscreen platform's screens, before the application is made; on a real display nothing changes.
void zetSchermen() {
    static QTemporaryFile bestand;
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || !bestand.open())
        return;
    const auto scherm = [](const char* naam, const QRect& vlak) {
        return QStringLiteral(R"({"name": "%1", "x": %2, "y": %3, "width": %4, "height": %5})")
            .arg(QString::fromLatin1(naam))
            .arg(vlak.x())
            .arg(vlak.y())
            .arg(vlak.width())
            .arg(vlak.height());
    };
    bestand.write(
        (u"{\"screens\": ["_s + scherm("links", eerste) + u", "_s + scherm("rechts", tweede) + u"]}"_s)
            .toUtf8());
    bestand.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(bestand.fileName()));
}

QString rechthoek(const QRect& r) {
    return u"%1 %2 %3 %4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect leesRechthoek(const QStringList& delen, qsizetype van) {
    return QRect(delen.value(van).toInt(), delen.value(van + 1).toInt(), delen.value(van + 2).toInt(),
                 delen.value(van + 3).toInt());
}

Hoofdvenster* hoofdvenster() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<Hoofdvenster*>(w); v && v->isVisible())
            return v;
    return nullptr;
}

// A start of the program as `main` makes it, in the data and preferences of the folder it is given.
// It says on its output where its window opened: the window's area, whether it is maximised, its
// normal area, and the window's area once un-maximised.
int kind(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString map = qEnvironmentVariable(kindmap);
    const QStringList opdracht = qEnvironmentVariable(kindopdracht).split(u' ', Qt::SkipEmptyParts);
    Wolkapp::configureer(QDir(map).filePath(u"data"_s));
    int uitkomst = 0;
    {
        Instellingenvoorkeuren voorkeuren(QDir(map).filePath(u"voorkeuren.cbor"_s));
        TarsendoApp palvaro(voorkeuren);
        palvaro.openHoofdvenster(std::nullopt);
        Hoofdvenster* venster = hoofdvenster();
        if (!venster || !QTest::qWaitForWindowExposed(venster))
            return 2;
        if (opdracht.isEmpty()) {
            const QString open = rechthoek(venster->geometry()) + u' ' +
                                 (venster->isMaximized() ? u"max"_s : u"normaal"_s) + u' ' +
                                 rechthoek(venster->normalGeometry());
            venster->showNormal();
            QTest::qWait(10);
            std::printf("%s %s\n", qPrintable(open), qPrintable(rechthoek(venster->geometry())));
            std::fflush(stdout);
            venster->close();
        } else {
            // As the desktop does when the teacher drags and resizes the window, and maximises it.
            const QRect ziel = leesRechthoek(opdracht, 0);
            venster->setGeometry(ziel);
            if (!QTest::qWaitFor([&] { return venster->geometry() == ziel; }))
                return 3;
            if (opdracht.contains(u"max"_s)) {
                venster->showMaximized();
                if (!QTest::qWaitFor([&] { return venster->isMaximized(); }))
                    return 4;
            }
            QTest::qWait(10);
            if (opdracht.last() == u"sluit"_s) {
                venster->close();
            } else {
                // As a shutdown ends the program: no window is closed first.
                QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
                uitkomst = app.exec();
            }
        }
    }
    delete Wolkapp::standaard();
    return uitkomst;
}

} // namespace

class VensterplaatserTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != u"offscreen"_s || QGuiApplication::screens().size() != 2)
            QSKIP("De schermen van deze test bestaan alleen op het offscreen-platform.");
    }

    void kaderBinnenDeSchermen_data() {
        QTest::addColumn<QCborValue>("bewaard");
        QTest::addColumn<QRect>("verwacht"); // empty: no frame is taken
        QTest::addColumn<bool>("gemaximaliseerd");
        const auto kader = [](double x, double y, double breedte, double hoogte) {
            return QCborMap{{u"x"_s, x}, {u"y"_s, y}, {u"breedte"_s, breedte}, {u"hoogte"_s, hoogte}};
        };
        QTest::newRow("op het eerste scherm")
            << QCborValue(kader(100, 80, 1100, 700)) << QRect(100, 80, 1100, 700) << false;
        QTest::newRow("op het tweede scherm")
            << QCborValue(kader(1600, 120, 1000, 800)) << QRect(1600, 120, 1000, 800) << false;
        QTest::newRow("halve punten")
            << QCborValue(kader(100.5, 80.4, 1100.5, 700)) << QRect(101, 80, 1101, 700) << false;
        QCborMap groot = kader(100, 80, 1100, 700);
        groot.insert(u"gemaximaliseerd"_s, true);
        QTest::newRow("gemaximaliseerd") << QCborValue(groot) << QRect(100, 80, 1100, 700) << true;
        groot.insert(u"gemaximaliseerd"_s, u"ja"_s);
        QTest::newRow("gemaximaliseerd als tekst") << QCborValue(groot) << QRect(100, 80, 1100, 700) << false;
        // Within the screens there are now.
        QTest::newRow("half over de linkerrand")
            << QCborValue(kader(-300, 50, 1000, 600)) << QRect(0, 50, 1000, 600) << false;
        QTest::newRow("meest op het tweede scherm")
            << QCborValue(kader(1000, 100, 1200, 700)) << QRect(1440, 100, 1200, 700) << false;
        QTest::newRow("op een scherm dat er niet meer is")
            << QCborValue(kader(4000, 2000, 1000, 600)) << QRect(440, 300, 1000, 600) << false;
        QTest::newRow("groter dan zijn scherm")
            << QCborValue(kader(1500, 0, 1400, 1100)) << QRect(1440, 0, 1280, 1024) << false;
        // From a damaged file: as for a window's size, nothing at all.
        QTest::newRow("geen kaart") << QCborValue(QCborArray{1100, 700}) << QRect() << false;
        QCborMap zonderX = kader(100, 80, 1100, 700);
        zonderX.remove(u"x"_s);
        QTest::newRow("zonder x") << QCborValue(zonderX) << QRect() << false;
        QCborMap tekst = kader(100, 80, 1100, 700);
        tekst.insert(u"y"_s, u"80"_s);
        QTest::newRow("y als tekst") << QCborValue(tekst) << QRect() << false;
        QTest::newRow("breedte nul") << QCborValue(kader(100, 80, 0, 700)) << QRect() << false;
        QTest::newRow("hoogte negatief") << QCborValue(kader(100, 80, 1100, -700)) << QRect() << false;
        QTest::newRow("NaN") << QCborValue(kader(qQNaN(), 80, 1100, 700)) << QRect() << false;
        QTest::newRow("oneindig") << QCborValue(kader(100, 80, qInf(), 700)) << QRect() << false;
        QTest::newRow("1e300 als plek") << QCborValue(kader(1e300, 80, 1100, 700)) << QRect() << false;
        QTest::newRow("een miljoen breed") << QCborValue(kader(100, 80, 1e6, 700)) << QRect() << false;
    }
    void kaderBinnenDeSchermen() {
        QFETCH(QCborValue, bewaard);
        QFETCH(QRect, verwacht);
        QFETCH(bool, gemaximaliseerd);
        Geheugenvoorkeuren voorkeuren;
        voorkeuren.zet(Vensterplaatser::kadersleutel(), bewaard);
        const std::optional<Vensterplaatser::Kader> kader = Vensterplaatser::bewaardKader(voorkeuren);
        if (verwacht.isEmpty()) {
            QCOMPARE(kader, std::nullopt);
            return;
        }
        QCOMPARE(kader, (Vensterplaatser::Kader{verwacht, gemaximaliseerd}));
    }

    void kaderKomtTerugInEenVolgendeStart_data() {
        QTest::addColumn<QRect>("normaal");
        QTest::addColumn<bool>("gemaximaliseerd");
        QTest::addColumn<QString>("einde");
        QTest::newRow("verplaatst en vergroot, gesloten") << QRect(120, 90, 1100, 700) << false << u"sluit"_s;
        QTest::newRow("op het tweede scherm, meteen gestopt")
            << QRect(1600, 120, 1000, 800) << false << u"stop"_s;
        QTest::newRow("gemaximaliseerd") << QRect(200, 100, 1000, 650) << true << u"sluit"_s;
        QTest::newRow("gemaximaliseerd op het tweede scherm")
            << QRect(1500, 60, 1100, 760) << true << u"stop"_s;
    }
    void kaderKomtTerugInEenVolgendeStart() {
        QFETCH(QRect, normaal);
        QFETCH(bool, gemaximaliseerd);
        QFETCH(QString, einde);
        QTemporaryDir map;

        // A first start opens the window where the desktop puts it, at its first size.
        QStringList open = start(map.path(), QString());
        QCOMPARE(leesRechthoek(open, 0).size(), Werkplek::beginmaat);
        QCOMPARE(open.value(4), u"normaal"_s);

        start(map.path(), rechthoek(normaal) + (gemaximaliseerd ? u" max "_s : u" "_s) + einde);

        open = start(map.path(), QString());
        QCOMPARE(open.size(), 13);
        const QRect vlak = leesRechthoek(open, 0);
        if (gemaximaliseerd) {
            QCOMPARE(open.value(4), u"max"_s);
            QCOMPARE(leesRechthoek(open, 5), normaal);
            // Maximised on the screen it was left on, and the normal frame back when un-maximised.
            const QRect scherm = tweede.contains(normaal.topLeft()) ? tweede : eerste;
            QVERIFY2(scherm.contains(vlak) && vlak.width() > scherm.width() - 10,
                     qPrintable(rechthoek(vlak)));
        } else {
            QCOMPARE(open.value(4), u"normaal"_s);
            QCOMPARE(vlak, normaal);
        }
        QCOMPARE(leesRechthoek(open, 9), normaal);
    }

private:
    // Runs one start in the folder; what it said, in words.
    static QStringList start(const QString& map, const QString& opdracht) {
        QProcess proces;
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert(QString::fromLatin1(kindmap), map);
        omgeving.insert(QString::fromLatin1(kindopdracht), opdracht);
        // Caches, outbox and file queue of the start stay in the folder too.
        for (const char* soort : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            omgeving.insert(QString::fromLatin1(soort), QDir(map).filePath(QString::fromLatin1(soort)));
        proces.setProcessEnvironment(omgeving);
        proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proces.start(QCoreApplication::applicationFilePath(), {});
        if (!proces.waitForStarted() || !proces.waitForFinished(60000))
            qFatal("De start van het programma eindigt niet.");
        if (proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0)
            qFatal("De start van het programma mislukt (%d).", proces.exitCode());
        return QString::fromUtf8(proces.readAllStandardOutput()).simplified().split(u' ', Qt::SkipEmptyParts);
    }
};

int main(int argc, char** argv) {
    zetSchermen();
    if (qEnvironmentVariableIsSet(kindmap))
        return kind(argc, argv);
    QApplication app(argc, argv);
    VensterplaatserTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "VensterplaatserTest.moc"
