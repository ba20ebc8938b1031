#pragma once

#include <QAction>

#include <functional>

// A widget's own "select all", such as a list that selects all its rows: Ctrl+A while the focus is
// inside the widget runs it, and so does the Edit menu's "Alles selecteren" then, instead of selecting
// the text of a field.
class Allesselectie : public QAction {
    Q_OBJECT

public:
    Allesselectie(QWidget* eigenaar, std::function<void()> actie);

    // The one of the nearest widget from `focus` up to its window; none when no widget there has one.
    static Allesselectie* van(const QWidget* focus);
};
