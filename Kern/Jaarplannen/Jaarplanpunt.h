#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"
#include "Kern/Opslagvorm/Recordhash.h"

#include <QCborMap>
#include <QString>
#include <QStringList>

#include <optional>

// One item of a year plan or a year-plan template: a project, a module, a skill.
struct Jaarplanpunt {
    QString id;
    QString tekst;                 // the title
    std::optional<QString> werkId; // the library work the item stands for
    std::optional<QString> bron;   // where the item was taken from; absent for items made by hand
    QString periode;
    QStringList doelen; // goal ids, in the order they were linked
    QString werkvormen;
    QString vrijVeld;

    // "id", "tekst", "werkId" and "bron" when present, "periode", "doelen", "werkvormen", "vrijVeld".
    QCborMap naarDocument() const;
    // Every key may be missing or null: texts "", lists empty, the optionals absent. An item stored
    // without id gets one derived from its place (`Documentlezer::afgeleidId`). Throws Leesfout.
    static Jaarplanpunt lees(const Documentlezer& lezer);

    bool operator==(const Jaarplanpunt&) const = default;
};

inline size_t qHash(const Jaarplanpunt& record, size_t seed = 0) {
    return recordhash(record, seed);
}
