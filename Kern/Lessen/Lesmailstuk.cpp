/*
 * Turns a lesson mail piece's kind into its lower-case name, and an assignment text into one short
 * line. The shortening counts grapheme clusters rather than QChars, so an emoji or an accented
 * letter built from several code units is never cut in half.
 */
#include "Kern/Lessen/Lesmailstuk.h"

#include <QList>
#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace {

// The positions at which each grapheme cluster begins, and the text's end.
QList<qsizetype> tekengrenzen(const QString& tekst) {
    QList<qsizetype> grenzen;
    QTextBoundaryFinder zoeker(QTextBoundaryFinder::Grapheme, tekst);
    zoeker.toStart();
    grenzen.append(0);
    for (qsizetype plek = zoeker.toNextBoundary(); plek != -1; plek = zoeker.toNextBoundary())
        grenzen.append(plek);
    return grenzen;
}

QString zonderSpatiesEnTabs(QString tekst) {
    const auto isWit = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype begin = 0;
    qsizetype einde = tekst.size();
    while (begin < einde && isWit(tekst.at(begin)))
        ++begin;
    while (einde > begin && isWit(tekst.at(einde - 1)))
        --einde;
    return tekst.mid(begin, einde - begin);
}

} // namespace

QString Lesmailstuk::naam(Soort soort) {
    switch (soort) {
    case Soort::opdrachten:
        return u"opdrachten"_s;
    case Soort::opname:
        return u"opname"_s;
    case Soort::bijlage:
        return u"bijlage"_s;
    case Soort::tekening:
        return u"tekening"_s;
    case Soort::partituur:
        return u"partituur"_s;
    }
    return {};
}

QString opdrachtensamenvatting(const QString& tekst) {
    const QStringList regels = tekst.split(u'\n', Qt::SkipEmptyParts);
    const QString regel = regels.isEmpty() ? tekst : regels.first();
    const QList<qsizetype> grenzen = tekengrenzen(regel);
    // The list holds the start of each cluster plus the text's end, so its size is one more than
    // the number of clusters.
    const qsizetype aantal = grenzen.isEmpty() ? 0 : grenzen.size() - 1;
    if (aantal <= 90)
        return regel;
    // grenzen.at(88) is where the 89th cluster begins, so left() keeps 88. A line of 91 clusters
    // becomes 88 and "…", while one of 90 is returned whole. Trimming keeps a blank from standing
    // before the "…".
    return zonderSpatiesEnTabs(regel.left(grenzen.at(88))) + u"\u2026"_s;
}
