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
#include <QHash>
#include <QWidget>

#include <algorithm>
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

    bool eventFilter(QObject* ontvanger, QEvent* gebeurtenis) override {
        ++aantal;
        if (m_telSoorten)
            ++m_soorten[{QString::fromLatin1(ontvanger->metaObject()->className()) + u' ' +
                             ontvanger->objectName(),
                         int(gebeurtenis->type())}];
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
                throw NietKlaar(waaromNiet(wat, klaar()));
        }
        for (QWidget* venster : vensters)
            if (venster)
                venster->repaint();
    }

    // What a row that ran out of time waited for, and when the screen itself was done but the loop
    // never came to rest: the events one more second delivers, most frequent first.
    std::string waaromNiet(const char* wat, bool klaarGeweest) const {
        using namespace Qt::StringLiterals;
        QString uit = QString::fromUtf8(wat);
        // A popup takes every key and click the row sends, its window's shortcuts included.
        if (QWidget* popup = QApplication::activePopupWidget())
            uit += u" (open popup: %1)"_s.arg(QString::fromLatin1(popup->metaObject()->className()));
        if (!klaarGeweest)
            return uit.toStdString();
        m_soorten.clear();
        m_telSoorten = true;
        QElapsedTimer klok;
        klok.start();
        while (klok.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        m_telSoorten = false;
        QList<std::pair<qint64, QString>> soorten;
        for (auto it = m_soorten.cbegin(); it != m_soorten.cend(); ++it)
            soorten.append({it.value(), u"%1× gebeurtenis %2 naar %3"_s.arg(it.value())
                                            .arg(it.key().second)
                                            .arg(it.key().first.trimmed())});
        std::sort(soorten.begin(), soorten.end(), std::greater<>());
        uit += u" (klaar, maar de lus kwam niet tot rust; in een seconde:"_s;
        for (qsizetype i = 0; i < std::min<qsizetype>(soorten.size(), 8); ++i)
            uit += u' ' + soorten.at(i).second + u';';
        uit += u')';
        return uit.toStdString();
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

private:
    // Events by receiver and type, counted only while a row that ran out of time looks why.
    mutable bool m_telSoorten = false;
    mutable QHash<std::pair<QString, int>, qint64> m_soorten;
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

// A visible widget of that type: `kolom` itself or one inside it.
template <typename T>
T* getoond(QWidget* kolom) {
    if (!kolom)
        return nullptr;
    if (auto* zelf = qobject_cast<T*>(kolom); zelf && zelf->isVisible())
        return zelf;
    for (T* kind : kolom->findChildren<T*>())
        if (kind->isVisible())
            return kind;
    return nullptr;
}

// A widget of that type shown in any window of the application.
template <typename T>
T* zichtbaar() {
    for (QWidget* venster : QApplication::topLevelWidgets())
        if (T* w = getoond<T>(venster))
            return w;
    return nullptr;
}
