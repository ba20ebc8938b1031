// The application as `palvaro` starts it, telling `startmeting` when its first window is on screen
// and when the active store has loaded, its library included; only the timing reads these lines.
#include "Startsignaal.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Instellingenvoorkeuren.h"
#include "Tarsendo/Venster/Applicatie.h"
#include "Tarsendo/Venster/TarsendoApp.h"
#include "Tarsendo/Venster/Werkplek.h"

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    // Kept in step with Tarsendo/main.cpp.
    QApplication app(argc, argv);
    Applicatie::richIn();

    // Listening before the first window is asked for. The store counts as loaded once it also holds
    // what arrives after `geladen` (the library's watcher), as many records as PALVARO_METING_RECORDS
    // says were written when it is set.
    const qsizetype verwacht = qEnvironmentVariableIntValue("PALVARO_METING_RECORDS");
    const TarsendoApp* gestart = nullptr;
    Startsignaal signaal([&gestart, verwacht]() -> std::optional<qsizetype> {
        if (!gestart)
            return std::nullopt;
        const std::shared_ptr<Administratie>& a = gestart->werkplek().actief();
        if (!a || !a->geladen())
            return std::nullopt;
        const qsizetype records = a->academies().size() + a->leerlingen().size() +
                                  a->inschrijvingen().size() + a->lesuren().size() + a->lessen().size() +
                                  a->activiteiten().size() + a->repertoire().size() + a->werken().size();
        return records >= verwacht ? std::optional(records) : std::nullopt;
    });

    Instellingenvoorkeuren voorkeuren(Instellingenvoorkeuren::standaardbestand());
    TarsendoApp palvaro(voorkeuren);
    gestart = &palvaro;
    palvaro.openHoofdvenster(std::nullopt);
    return app.exec();
}
