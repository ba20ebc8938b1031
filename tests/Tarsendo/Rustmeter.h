#pragma once

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QStringList>
#include <QWidget>

// Whether a window comes to rest after a change of size: the event loop turns until one turn passes in
// which no widget of the window asks for a new layout or changes size. A layout that undoes itself
// (a width that changes the height, which changes the width back) never gets there.
class Rustmeter : public QObject {
public:
    explicit Rustmeter(const QWidget& venster) : m_venster(&venster) { qApp->installEventFilter(this); }
    ~Rustmeter() override { qApp->removeEventFilter(this); }
    Rustmeter(const Rustmeter&) = delete;
    Rustmeter& operator=(const Rustmeter&) = delete;

    // At most `rondes` turns; empty once at rest, else the widgets that still moved in the last turn.
    QStringList wacht(int rondes = 60) {
        for (int i = 0; i < rondes; ++i) {
            m_bewogen.clear();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            if (m_bewogen.isEmpty())
                return {};
        }
        QStringList uit = m_bewogen.values();
        uit.sort();
        return uit;
    }

    bool eventFilter(QObject* object, QEvent* gebeurtenis) override {
        const QEvent::Type soort = gebeurtenis->type();
        if ((soort == QEvent::LayoutRequest || soort == QEvent::Resize) && object->isWidgetType() &&
            static_cast<QWidget*>(object)->window() == m_venster)
            m_bewogen.insert(QString::fromLatin1(object->metaObject()->className()) + u' ' +
                             object->objectName());
        return false;
    }

private:
    const QWidget* m_venster;
    QSet<QString> m_bewogen;
};
