#pragma once

#include "Kern/Jaarplannen/Criterium.h"
#include "Kern/Jaarplannen/Onderwijsdoel.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringList>

#include <optional>

class Kernbundel;

// The official curriculum goals that ship with the core ("onderwijsdoelen.json"): read once, on
// first use, and kept until the program ends. A missing or damaged file leaves every list empty.
namespace Onderwijsdoelen {

// The layout of the file: "rubrieken" and "doelen" are required, "criteria" optional. One goal or
// criterion that cannot be read makes the whole file unreadable.
struct Bestand {
    QStringList rubrieken;
    QList<Onderwijsdoel> doelen;
    std::optional<QList<Criterium>> criteria;

    // Throws Leesfout.
    static Bestand lees(const QByteArray& json);
    // Nothing when the bundle lacks the file or it cannot be read; the console says why.
    static std::optional<Bestand> uitBundel(const Kernbundel& bundel);
};

// For each goal id a criterion lists, the first criterion that lists it.
QHash<QString, Criterium> criteriumPerDoel(const QList<Criterium>& criteria);
// Each goal under its id; of two goals with one id, the first.
QHash<QString, Onderwijsdoel> doelenPerId(const QList<Onderwijsdoel>& doelen);

const QList<Onderwijsdoel>& officieleDoelen();
const QStringList& rubrieknamen();
const QList<Criterium>& officieleCriteria();
// The first criterion in file order that lists the goal.
std::optional<Criterium> criteriumVan(const QString& doelId);
// Of two goals with one id, the first.
const QHash<QString, Onderwijsdoel>& officieleDoelenPerId();

} // namespace Onderwijsdoelen
