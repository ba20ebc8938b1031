#pragma once

#include "Kern/Administratie/Bevestiging.h"
#include "Kern/Lessen/Les.h"
#include "Tarsendo/Bijlagen/Bijlagetaken.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Administratie;

// The attachments of a year plan or a template as the store holds them now, with what can be done
// to them; made anew for every drawing, so the list follows the store.
struct Bijlagehouder {
    QList<Les::Bijlage> bijlagen;      // in stored order
    QMap<QString, QStringList> doelen; // attachment id → goal ids
    Bijlagetaken::Opladen voegToe;     // (data, naam, soort)
    std::function<QCoro::Task<std::optional<QByteArray>>(Les::Bijlage)> haalOp;
    std::function<void(const Les::Bijlage&, const QString& naam)> hernoem;
    // Answers how the owner's save was answered; the file goes once it was accepted.
    std::function<QCoro::Task<Bevestiging>(const Les::Bijlage&)> verwijder;

    // The plan of the enrolment with that id, else of the lesson hour with that id.
    static Bijlagehouder voorJaarplan(Administratie& administratie, const QString& houderId);
    // The first template with that id; nothing to show when there is none.
    static Bijlagehouder voorSjabloon(Administratie& administratie, const QString& sjabloonId);
};
