#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The thing whose goals are being ticked: an item of a plan, a work or an attachment. `wissel`
// belongs to the screen that made it: it links the goal when it is not linked, unlinks it when it
// is, and saves the plan.
struct Doelwit {
    QString id;
    QString titel;
    QStringList doelen;
    QString voorsteltekst; // the text goals are proposed for
    std::function<void(const QString& doelId)> wissel;
};
