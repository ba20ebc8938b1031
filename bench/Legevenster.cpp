// What the platform costs anyway: a Qt Widgets program that shows one empty window, for `startmeting`.
// With "--blijf" it says nothing and stays open, to be watched from outside like `palvaro`.
#include "Startsignaal.h"

#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    std::unique_ptr<Startsignaal> signaal;
    if (!QCoreApplication::arguments().contains(QStringLiteral("--blijf")))
        signaal = std::make_unique<Startsignaal>([]() -> std::optional<qsizetype> { return 0; });
    QWidget venster;
    venster.resize(1200, 800);
    venster.show();
    return app.exec();
}
