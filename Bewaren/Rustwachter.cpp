#include "Bewaren/Rustwachter.h"

#include <QCoreApplication>
#include <QEvent>

Rustwachter::Rustwachter(std::chrono::milliseconds rust, Wekker& wekker, std::function<void()> bewaarNu)
    : m_rust(rust), m_klok(wekker), m_bewaarNu(std::move(bewaarNu)) {
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { m_bewaarNu(); });
}

Rustwachter::~Rustwachter() {
    stop();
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
