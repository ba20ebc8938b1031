/*
 * Counts the addresses, families and pupils a mail reaches. Pupils who share an address get the
 * same family number, and numbers merge when an address links two families. The text methods only
 * word the finished counts.
 */
#include "Kern/Administratie/Ontvangers.h"

#include "Kern/Lessen/Leswijzigingen.h"

#include <algorithm>

using namespace Qt::StringLiterals;

Ontvangers Ontvangers::vanAdressen(const QHash<QString, QSet<QString>>& leerlingenPerAdres,
                                   qint64 leerlingen) {
    QHash<QString, int> gezin;
    int volgende = 1;
    for (const QSet<QString>& samen : leerlingenPerAdres) {
        QSet<int> nummers;
        for (const QString& id : samen)
            if (const auto plek = gezin.constFind(id); plek != gezin.cend())
                nummers.insert(*plek);
        // The lowest number wins. When an address joins pupils of families 1 and 3, everyone
        // numbered 3 becomes 1, and its pupils without a number join them.
        const int nummer =
            nummers.isEmpty() ? volgende++ : *std::min_element(nummers.cbegin(), nummers.cend());
        for (auto plek = gezin.begin(); plek != gezin.end(); ++plek)
            if (nummers.contains(*plek))
                *plek = nummer;
        for (const QString& id : samen)
            gezin.insert(id, nummer);
    }
    // Merging leaves gaps in the numbers, so the distinct ones still in use are counted rather
    // than `volgende`.
    QSet<int> gezinnen;
    for (const int nummer : std::as_const(gezin))
        gezinnen.insert(nummer);
    return Ontvangers{leerlingenPerAdres.size(), gezinnen.size(), leerlingen};
}

QString Ontvangers::gezinnentekst() const {
    return gezinnen == 1 ? u"1 gezin"_s : QString::number(gezinnen) + u" gezinnen"_s;
}

QString Ontvangers::leerlingentekst() const {
    return Leswijzigingen::leerlingentekst(leerlingen);
}
