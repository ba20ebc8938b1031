/*
 * Words the deletion question while the lessons can still be looked up, and packs the deletion
 * into a callback that keeps its own copy of the ids.
 */
#include "Tarsendo/Lesmomenten/Lesmomentverwijdering.h"

#include "Kern/Administratie/Administratie.h"

#include <QPointer>

using namespace Qt::StringLiterals;

Verwijdering verwijderingVanLesmomenten(const QStringList& ids, Administratie& administratie,
                                        std::function<void()> daarna) {
    QString wat;
    if (ids.size() == 1) {
        const std::optional<Lesuur> uur = administratie.lesuurMetId(ids.first());
        wat = uur ? u"Het lesmoment van "_s + Weekdagen::naam(uur->weekdag) + u' ' + uur->begintijd()
                  : u"Het lesmoment"_s;
    } else {
        wat = QString::number(ids.size()) + u" lesmomenten"_s;
    }
    // Enrolments are added up per hour: 2 in one and 3 in another give "met 5 leerlingen erin",
    // and a total of zero adds nothing.
    qsizetype leerlingen = 0;
    for (const QString& id : ids)
        leerlingen += administratie.inschrijvingenVanLesuur(id).size();
    if (leerlingen == 1)
        wat += u", met 1 leerling erin"_s;
    else if (leerlingen > 1)
        wat += u", met "_s + QString::number(leerlingen) + u" leerlingen erin"_s;
    QPointer<Administratie> a(&administratie);
    // Runs at a later time, so the store is held by a guarded pointer: once it is gone, neither
    // the deletion nor the follow-up happens.
    return Verwijdering::maak(wat, [a, ids, daarna = std::move(daarna)] {
        if (!a)
            return;
        for (const QString& id : ids)
            a->verwijderLesuur(id);
        if (daarna)
            daarna();
    });
}
