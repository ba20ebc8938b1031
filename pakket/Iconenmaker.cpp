// Draws the program's icon at the sizes of the desktop's icon theme: Iconenmaker ICOON.svg MAP, which
// gets MAP/<n>x<n>/<name>.png for each size.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "Gebruik: Iconenmaker ICOON.svg MAP\n");
        return 2;
    }
    // Set before the application object exists, because its constructor picks the platform plugin;
    // offscreen lets the tool draw on a build machine with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString bron = QString::fromLocal8Bit(argv[1]);
    const QString map = QString::fromLocal8Bit(argv[2]);
    QSvgRenderer tekening(bron);
    if (!tekening.isValid()) {
        std::fprintf(stderr, "%s is geen leesbare SVG.\n", argv[1]);
        return 1;
    }
    // Only the last suffix goes: a.b.svg becomes a.b.png.
    const QString naam = QFileInfo(bron).completeBaseName() + u".png"_s;
    for (const int maat : {16, 24, 32, 48, 64, 128, 256, 512}) {
        QImage beeld(maat, maat, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has uninitialised pixels, so without this fill the uncovered parts of the
        // drawing would show noise.
        beeld.fill(Qt::transparent);
        QPainter schilder(&beeld);
        schilder.setRenderHint(QPainter::Antialiasing);
        tekening.render(&schilder);
        schilder.end();
        // One arg() replaces both %1 marks: 16 gives MAP/16x16. mkpath also succeeds on an
        // existing folder, so a second run overwrites.
        const QString doelmap = map + QStringLiteral("/%1x%1").arg(maat);
        if (!QDir().mkpath(doelmap) || !beeld.save(doelmap + u'/' + naam)) {
            std::fprintf(stderr, "%s kon niet geschreven worden.\n", qPrintable(doelmap + u'/' + naam));
            return 1;
        }
    }
    return 0;
}
