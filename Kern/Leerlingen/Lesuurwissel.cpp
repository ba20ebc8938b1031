/*
 * Answers whether a day still falls under the old weekly hours, rebuilds those hours from the new
 * ones, and stores the change. A caller first asks `geldtNietOp` for the day and applies
 * `maakOngedaan` only when it gives true.
 */
#include "Kern/Leerlingen/Lesuurwissel.h"

#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Tijdwaarde.h"

#include <QCborArray>

#include <algorithm>

using namespace Qt::StringLiterals;

bool Lesuurwissel::geldtNietOp(const QDate& dag) const {
    const Kalender brussel = belgischeKalender();
    // Strictly before: on the day of `vanaf` itself the new hours already count, unless `behouden`
    // names that day.
    if (dag < brussel.dag(vanaf))
        return true;
    return std::any_of(behouden.cbegin(), behouden.cend(),
                       [&](const QDateTime& begin) { return brussel.dag(begin) == dag; });
}

void Lesuurwissel::maakOngedaan(QStringList& lesuurIds) const {
    // Removing comes first, so an id in both lists ends up present. Returned ids go to the end;
    // their former place is not restored.
    lesuurIds.removeIf([this](const QString& id) { return erbij.contains(id); });
    for (const QString& id : weg)
        if (!lesuurIds.contains(id))
            lesuurIds.append(id);
}

QCborMap Lesuurwissel::naarDocument() const {
    QCborMap map;
    map.insert(u"vanaf"_s, Tijdwaarde::schrijf(vanaf));
    map.insert(u"weg"_s, QCborArray::fromStringList(weg));
    map.insert(u"erbij"_s, QCborArray::fromStringList(erbij));
    if (!behouden.isEmpty()) {
        QCborArray dagen;
        for (const QDateTime& dag : behouden)
            dagen.append(Tijdwaarde::schrijf(dag));
        map.insert(u"behouden"_s, dagen);
    }
    return map;
}

Lesuurwissel Lesuurwissel::lees(const Documentlezer& lezer) {
    Lesuurwissel wissel;
    wissel.vanaf = lezer.verplicht(lezer.tijdstip(u"vanaf"_s), u"vanaf"_s);
    wissel.weg = lezer.teksten(u"weg"_s).value_or(QStringList());
    wissel.erbij = lezer.teksten(u"erbij"_s).value_or(QStringList());
    const QCborValue dagen = lezer.waarde(u"behouden"_s);
    // Anything but an array gives no kept days, and an entry that does not read as a moment is
    // skipped without an error.
    if (dagen.isArray())
        for (const QCborValue& dag : dagen.toArray())
            if (const std::optional<QDateTime> begin = Tijdwaarde::lees(dag))
                wissel.behouden.append(*begin);
    return wissel;
}
