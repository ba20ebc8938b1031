#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// The action a window's search field publishes to focus itself: the window's "Zoeken" menu command
// (Ctrl+F) calls it, and is disabled while nothing is published. When two fields publish, the one
// published last is served.
class Zoekveldsleutel : public QObject {
    Q_OBJECT

public:
    // The key of the window that holds `widget`, made on first use and owned by that window.
    static Zoekveldsleutel* van(QWidget* widget);

    // The action served now; empty when none is published.
    std::function<void()> actie() const;
    bool heeftActie() const { return static_cast<bool>(actie()); }

    // Publishes the action of `bron`, replacing its earlier one; withdrawn when `bron` goes.
    void publiceer(QObject* bron, std::function<void()> actie);
    void trekIn(QObject* bron);

signals:
    void gewijzigd();

private:
    using QObject::QObject;

    struct Publicatie {
        QPointer<QObject> bron;
        std::function<void()> actie;
        QMetaObject::Connection weg;
    };
    // Drops the publication of `bron` and every one whose source is gone; whether any was dropped.
    bool verwijder(QObject* bron);
    QList<Publicatie> m_publicaties;
};
