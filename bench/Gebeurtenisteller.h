// Counts every event this thread delivers, so that a row can run the event loop until the screen it
// waits for is complete: its condition holds and a whole pass over the loop delivers no event. Also
// finds the main window and its screen, the way the rows reach what a teacher sees.
#pragma once

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Venster/Hoofdpagina.h"
#include "Tarsendo/Venster/Hoofdvenster.h"
#include "Tarsendo/Venster/TarsendoApp.h"
#include "Tarsendo/Venster/Werkplek.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <stdexcept>

inline HoofdScherm* scherm();

class Gebeurtenisteller : public QObject {
public:
    // A screen that was not complete within the limit: the row stops and says so.
    struct NietKlaar : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    qint64 aantal = 0;

    bool eventFilter(QObject*, QEvent*) override {
        ++aantal;
        return false;
    }

    // Runs the event loop until `klaar` holds and a whole pass over it delivers no event, then paints
    // `vensters` whole; everything the store and the screens do happens in this thread.
    void rust(const QList<QWidget*>& vensters, const std::function<bool()>& klaar, const char* wat,
              int grensMs = 60000) const {
        QElapsedTimer klok;
        klok.start();
        for (;;) {
            const qint64 voor = aantal;
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (aantal == voor && klaar())
                break;
            if (klok.elapsed() > grensMs)
                throw NietKlaar(wat);
        }
        for (QWidget* venster : vensters)
            if (venster)
                venster->repaint();
    }

    // Opens the main window as the application does and runs the loop until the account's data is in
    // and its screen is there.
    void openGeladen(TarsendoApp& palvaro) const {
        palvaro.openHoofdvenster(std::nullopt);
        rust(
            {},
            [&palvaro] {
                const std::shared_ptr<Administratie>& a = palvaro.werkplek().actief();
                return a && a->geladen() && scherm();
            },
            "het geladen hoofdvenster", 120000);
    }
};

// The visible main window, and the screen of its page.
inline Hoofdvenster* hoofdvenster() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<Hoofdvenster*>(w); v && v->isVisible())
            return v;
    return nullptr;
}

inline HoofdScherm* scherm() {
    Hoofdvenster* v = hoofdvenster();
    return v && v->huidigePagina() ? v->huidigePagina()->scherm() : nullptr;
}
