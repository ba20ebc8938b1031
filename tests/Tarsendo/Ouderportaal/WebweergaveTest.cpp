// The web view with the browser engine's own library, as the program has it: in a program that
// shared no GL context from its start and has not mapped the engine, the first page loads the library
// and shows the page it was given.
#include "Tarsendo/Ouderportaal/Webweergave.h"
#include "Tarsendo/Onderdelen/Placeholder.h"

#include <QFile>
#include <QOpenGLContext>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

bool motorGemapt() {
    QFile kaart(u"/proc/self/maps"_s);
    return kaart.open(QIODevice::ReadOnly) && kaart.readAll().contains("libQt6WebEngineCore");
}

} // namespace

class WebweergaveTest : public QObject {
    Q_OBJECT

private slots:
    void eerstePaginaLaadtDeMotor() {
        QVERIFY(!motorGemapt());
        QVERIFY(!QOpenGLContext::globalShareContext());
        QWidget venster;
        venster.resize(640, 480);
        const QUrl adres(
            u"data:text/html,<title>Portaal</title><body style='background:%23c00000'></body>"_s);
        QWidget* pagina = Webweergave::maak(adres, QUrl(u"https://palvaro.test"_s), &venster);
        QVERIFY(pagina && !qobject_cast<Placeholder*>(pagina));
        QVERIFY(motorGemapt());
        pagina->resize(venster.size());
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QTRY_COMPARE_WITH_TIMEOUT(pagina->property("title").toString(), u"Portaal"_s, 60000);
        // Drawn, not only loaded: the page's colour reaches the window.
        QTRY_COMPARE_WITH_TIMEOUT(venster.grab().toImage().pixelColor(320, 240), QColor(0xc0, 0, 0), 60000);
    }
};

QTEST_MAIN(WebweergaveTest)
#include "WebweergaveTest.moc"
