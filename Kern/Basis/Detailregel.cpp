/*
 * Joins the texts worth showing into one line.
 */
#include "Kern/Basis/Detailregel.h"

#include "Kern/Basis/Bijsnijden.h"

#include <QStringList>

using namespace Qt::StringLiterals;

std::optional<QString> detailregel(const QList<std::optional<QString>>& delen) {
    QStringList over;
    // Trimming only decides here: "3.2", nothing, " " and "piano" give "3.2 · piano".
    for (const std::optional<QString>& deel : delen)
        if (deel && !Bijsnijden::witruimte(*deel).isEmpty())
            over.append(*deel);
    if (over.isEmpty())
        return std::nullopt;
    return over.join(u" · "_s);
}
