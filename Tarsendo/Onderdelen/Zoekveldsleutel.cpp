/*
 * Keeps the published actions of one window in order and serves the newest whose source still
 * lives. A publication also listens for its source's destruction, so that it is withdrawn without
 * the source asking for it.
 */
#include "Tarsendo/Onderdelen/Zoekveldsleutel.h"

#include <QWidget>

Zoekveldsleutel* Zoekveldsleutel::van(QWidget* widget) {
    QWidget* venster = widget->window();
    if (auto* sleutel = venster->findChild<Zoekveldsleutel*>(QString(), Qt::FindDirectChildrenOnly))
        return sleutel;
    return new Zoekveldsleutel(venster);
}

std::function<void()> Zoekveldsleutel::actie() const {
    for (auto p = m_publicaties.crbegin(); p != m_publicaties.crend(); ++p)
        if (p->bron)
            return p->actie;
    return {};
}

bool Zoekveldsleutel::verwijder(QObject* bron) {
    bool verwijderd = false;
    for (qsizetype i = m_publicaties.size() - 1; i >= 0; --i) {
        const Publicatie& p = m_publicaties.at(i);
        // QPointer already reads null when destroyed is emitted, so letting a null source through
        // is what removes the entry of a source that is going.
        if (p.bron && p.bron != bron)
            continue;
        disconnect(p.weg);
        m_publicaties.removeAt(i);
        verwijderd = true;
    }
    return verwijderd;
}

void Zoekveldsleutel::publiceer(QObject* bron, std::function<void()> actie) {
    verwijder(bron);
    if (actie) {
        const QMetaObject::Connection weg =
            connect(bron, &QObject::destroyed, this, [this, bron] { trekIn(bron); });
        m_publicaties.append({bron, std::move(actie), weg});
    }
    emit gewijzigd();
}

void Zoekveldsleutel::trekIn(QObject* bron) {
    if (verwijder(bron))
        emit gewijzigd();
}
