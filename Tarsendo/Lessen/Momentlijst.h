#pragma once

#include "Kern/Lessen/Lesmoment.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QVBoxLayout;

// The lesson moments a sheet offers to tick, in groups under an optional heading, one `Momentrij`
// each. The rows are built again only when the offered moments change: a tick only sets the boxes,
// so a row under the pointer stays the same widget.
class Momentlijst : public QWidget {
    Q_OBJECT

public:
    struct Regel {
        Lesmoment moment;
        QString tijd;
        QString mensen;
        bool gekozen = false;
        bool verplaatst = false;
    };
    struct Groep {
        QString kop; // none: the rows without a heading
        QList<Regel> regels;
    };

    explicit Momentlijst(QWidget* ouder = nullptr);

    void toon(const QList<Groep>& groepen);
    // The tick of one moment, while it is listed.
    QCheckBox* vinkje(const Lesmoment& moment) const;

signals:
    void gekozenGewijzigd(const Lesmoment& moment, bool aan);

private:
    QVBoxLayout* m_lagen;
    QString m_vorm; // what the rows were built from
};
