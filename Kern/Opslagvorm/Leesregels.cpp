/*
 * Reading rules built on a lezer's optional reads: an absent key becomes a Leesfout, or a whole
 * map is checked before it is handed out. The remaining helpers, for a fixed early moment and for
 * shortening text, read no document at all.
 */
#include "Kern/Opslagvorm/Leesregels.h"

#include <QTextBoundaryFinder>
#include <QTimeZone>

using namespace Qt::StringLiterals;

QDateTime Leesregels::verplichtTijdstip(const Documentlezer& lezer, const QString& sleutel) {
    // A value of another type has already thrown inside `tijdstip`, so an empty result means
    // missing or null. `fout` does not return, which is what makes the dereference below valid.
    const std::optional<QDateTime> moment = lezer.tijdstip(sleutel);
    if (!moment)
        lezer.fout(u"de sleutel ontbreekt"_s, sleutel);
    return *moment;
}

Schooljaar Leesregels::verplichtSchooljaar(const Documentlezer& lezer, const QString& sleutel) {
    const std::optional<Schooljaar> jaar = lezer.schooljaar(sleutel);
    if (!jaar)
        lezer.fout(u"de sleutel ontbreekt"_s, sleutel);
    return *jaar;
}

std::optional<QMap<QString, bool>> Leesregels::waarhedenkaart(const Documentlezer& lezer,
                                                              const QString& sleutel) {
    const QCborValue w = lezer.waarde(sleutel);
    // Null arrives here as undefined too. A stored empty map is different: it gives an empty QMap.
    if (w.isUndefined())
        return std::nullopt;
    if (!w.isMap())
        lezer.fout(u"verwacht een map van waar of onwaar"_s, sleutel);
    QMap<QString, bool> uit;
    const QCborMap kaart = w.toMap();
    for (auto it = kaart.constBegin(); it != kaart.constEnd(); ++it) {
        if (!it.key().isString() || !it.value().isBool())
            lezer.fout(u"verwacht een map van waar of onwaar"_s, sleutel);
        uit.insert(it.key().toString(), it.value().toBool());
    }
    return uit;
}

QDateTime Leesregels::verreVerleden() {
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc());
}

QString Leesregels::eersteTekens(const QString& tekst, qsizetype aantal) {
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, tekst);
    qsizetype geteld = 0;
    // Counts clusters, not code units: for "e" plus a combining accent plus "ab", 2 clusters keep
    // 3 code units. A shorter text comes back whole, and a count of 0 or less gives an empty one.
    while (geteld < aantal) {
        if (grenzen.toNextBoundary() < 0)
            return tekst;
        ++geteld;
    }
    return tekst.left(grenzen.position());
}
