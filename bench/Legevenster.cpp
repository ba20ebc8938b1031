// What the platform costs anyway: a Qt Widgets program that shows one empty window, for `startmeting`.
#include "Startsignaal.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Startsignaal signaal([]() -> std::optional<qsizetype> { return 0; });
    QWidget venster;
    venster.resize(1200, 800);
    venster.show();
    return app.exec();
}
