/*
 * Puts together the question for deleting lessons and the action that runs on confirmation. The
 * wording is settled when the question is made, while the lessons are removed only when the action
 * runs.
 */
#include "Tarsendo/Lessen/Lesverwijdering.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

#include <QPointer>

using namespace Qt::StringLiterals;

Verwijdering lesverwijdering(const QStringList& ids, Administratie& administratie,
                             std::function<void()> daarna, const Kalender& kalender) {
    QString wat = QString::number(ids.size()) + u" lessen"_s;
    if (ids.size() == 1) {
        for (const Les& les : administratie.lessen()) {
            if (les.id != ids.first())
                continue;
            // In a Dutch locale the day reads like "maandag 3 maart", without the year.
            const QDate dag = kalender.dag(les.datum);
            wat = u"de les van "_s + Leerlinggegevens::deelnemernaam(administratie, les.inschrijvingId) +
                  u" op "_s + kalender.locale().toString(dag, u"dddd d MMMM"_s);
            break;
        }
    }
    // The action can outlive the administration. Once that is gone, neither the deletion nor the
    // follow-up runs.
    QPointer<Administratie> a(&administratie);
    return Verwijdering::maak(
        wat,
        [a, ids, daarna = std::move(daarna)] {
            if (!a)
                return;
            for (const QString& id : ids)
                a->verwijderLes(id);
            // The follow-up may be left empty; calling an empty std::function would throw.
            if (daarna)
                daarna();
        },
        u"verwijderen"_s, u"Verwijder"_s,
        u"Wat erin genoteerd staat verdwijnt, met de opnames, bijlagen en tekeningen. "_s +
            Verwijdering::standaardUitleg);
}
