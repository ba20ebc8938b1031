#pragma once

#include "Kern/Jaarplannen/Itembron.h"
#include "Tarsendo/Jaarplannen/ItemkolomModel.h"

#include <QList>
#include <QPointer>

// A plan held by the test, with the item source a year-plan sheet would build over it: every change
// runs on the current items, counts as a write only when it changed them, and hands the column the
// new items.
struct Itemplan {
    QList<Jaarplanpunt> punten;
    int schrijfbeurten = 0;
    QPointer<ItemkolomModel> kolom;

    Itembron bron() {
        return {punten,
                [this](const Itembron::Wijziging& wijziging) {
                    QList<Jaarplanpunt> kopie = punten;
                    wijziging(kopie);
                    if (kopie == punten)
                        return;
                    punten = kopie;
                    ++schrijfbeurten;
                    if (kolom)
                        kolom->zetBron(bron());
                },
                {},
                {}};
    }

    QStringList ids() const {
        QStringList ids;
        for (const Jaarplanpunt& p : punten)
            ids.append(p.id);
        return ids;
    }
    const Jaarplanpunt* item(const QString& id) const {
        for (const Jaarplanpunt& p : punten)
            if (p.id == id)
                return &p;
        return nullptr;
    }
};

inline Jaarplanpunt itempunt(const QString& id, const QString& tekst, const QStringList& doelen = {},
                             const QString& periode = {}) {
    Jaarplanpunt p;
    p.id = id;
    p.tekst = tekst;
    p.doelen = doelen;
    p.periode = periode;
    return p;
}
