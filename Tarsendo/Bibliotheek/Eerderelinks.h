#pragma once

#include "Kern/Bibliotheek/Deellink.h"

#include <QList>
#include <QString>

#include <functional>

class QObject;
class QVBoxLayout;

// The rows of the links shared earlier from one place: a title, the line under it, how long the link
// still works and "Intrekken" while it does.
class Eerderelinks {
public:
    struct Rij {
        Deellink link;
        QString titel;
        QString ondertitel;
        QString geldigheid;
        bool werkt = false;
        // The row's object name; none when empty.
        QString naam;
    };

    // Empties `lijst` and fills it with `rijen`. "Intrekken" hands its link to `trekIn` while
    // `ontvanger` lives; `intrekbaar` false shows it disabled.
    static void vul(QVBoxLayout* lijst, const QList<Rij>& rijen, QObject* ontvanger,
                    const std::function<void(const Deellink&)>& trekIn, bool intrekbaar = true);
};
