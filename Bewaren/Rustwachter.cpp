#include "Bewaren/Rustwachter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>

namespace {

// Every watcher alive on the main thread, for the saves a shutdown asks of all at once.
QList<Rustwachter*>& levende() {
    static QList<Rustwachter*> wachters;
    return wachters;
}

} // namespace

Rustwachter::Rustwachter(std::chrono::milliseconds rust, Wekker& wekker, std::function<void()> bewaarNu)
    : m_rust(rust), m_klok(wekker), m_bewaarNu(std::move(bewaarNu)) {
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { m_bewaarNu(); });
    levende().append(this);
}

Rustwachter::~Rustwachter() {
    levende().removeOne(this);
    stop();
}

void Rustwachter::bewaarAlles() {
    // A save may end another editor (and its watcher): only those still alive are asked.
    const QList<Rustwachter*> wachters = levende();
    for (Rustwachter* wachter : wachters) {
        if (levende().contains(wachter))
            wachter->m_bewaarNu();
    }
}

void Rustwachter::volg(QObject* object) {
    if (object)
        object->installEventFilter(this);
}

void Rustwachter::wacht() {
    stop();
    m_wekker = m_klok.na(m_rust, [this] {
        m_wekker.reset();
        m_bewaarNu();
    });
}

void Rustwachter::stop() {
    if (m_wekker)
        m_klok.annuleer(*std::exchange(m_wekker, std::nullopt));
}

bool Rustwachter::eventFilter(QObject* object, QEvent* gebeurtenis) {
    switch (gebeurtenis->type()) {
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
    case QEvent::Close:
        m_bewaarNu();
        break;
    default:
        break;
    }
    return QObject::eventFilter(object, gebeurtenis);
}
