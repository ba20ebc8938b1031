#pragma once

#include <QWidget>

// A bar at the foot of a column. What the main window lays over the foot of its columns, the help
// button and the view pill, finds it there and rises above it rather than cover its buttons or texts.
class Voetbalk : public QWidget {
    Q_OBJECT

public:
    explicit Voetbalk(QWidget* ouder = nullptr);

    // The bars inside `gebied`, hidden ones too.
    static QList<Voetbalk*> in(const QWidget& gebied);

    // Whether none of its buttons and texts shows within `vak` (in its own coordinates): where
    // something can lie over the bar without covering what the teacher reads or clicks.
    bool laatVrij(const QRect& vak) const;
};
