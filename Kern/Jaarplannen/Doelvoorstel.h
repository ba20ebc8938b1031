#pragma once

#include "Kern/Jaarplannen/Onderwijsdoel.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The goals that fit a teacher's free text, proposed beside the goals to tick. Nothing is learned
// or kept: every call compares the text anew with the candidates.
namespace Doelvoorstel {

// A music-teaching concept: found in the text through a trigger word, it adds its weight to every
// goal that holds one of its goal words. Words are folded (lower case, no diacritics); one with a
// blank is a phrase.
struct Begrip {
    QStringList aanleiding;
    QStringList doel;
    qint64 gewicht = 0;
};

// The sixteen concepts, in the order they are tried.
const QList<Begrip>& begrippen();
// Words that never count, in a text or in a goal.
const QSet<QString>& stopwoorden();
// Words that in addition never count in a goal: nearly every goal text has them.
const QSet<QString>& doelstopwoorden();

// The letter runs of the folded text, in text order; without `alle` only those longer than two
// characters that are no stop word. Repeated words stay repeated.
QStringList woorden(const QString& tekst, bool alle);

// At most `aantal` candidates, best first: 3 for each distinct goal word that matches a word of the
// text, plus the weight of each concept the text brings up and the goal has; a score of 2 or more
// counts. Equal scores: not in `gedekt` first, then the lower rubric, then code order, then the
// candidates' order.
QList<Onderwijsdoel> voorstellen(const QString& tekst, const QList<Onderwijsdoel>& doelen,
                                 const QSet<QString>& gedekt, qsizetype aantal);

} // namespace Doelvoorstel
