#pragma once

#include "Tarsendo/Venster/Vensteracties.h"

#include <QObject>

#include <functional>
#include <optional>

class QWidget;

// The values one main window (or tab) publishes for the menu bar: its actions, and the single
// actions of its day picker and recital detail (the search field has its window's
// `Zoekveldsleutel`). Views inside the window find it with
// `van`; an action that is not set makes its menu item disabled.
class Vensterwaarden : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const std::optional<Vensteracties>& acties() const { return m_acties; }
    const std::function<void(int)>& dagbladeren() const { return m_dagbladeren; }
    const std::function<void()>& toonmomentafdruk() const { return m_toonmomentafdruk; }

    void zetActies(std::optional<Vensteracties> acties);
    void zetDagbladeren(std::function<void(int)> actie);
    void zetToonmomentafdruk(std::function<void()> actie);

    // Marks `drager` as the holder of these values for every widget inside it.
    void hangAan(QWidget* drager);
    // The values of the nearest holder around the widget, or none outside a main window.
    static Vensterwaarden* van(const QWidget* widget);

signals:
    void gewijzigd();

private:
    std::optional<Vensteracties> m_acties;
    std::function<void(int)> m_dagbladeren;
    std::function<void()> m_toonmomentafdruk;
};
