#pragma once

#include "Kern/Hulp/Hulpfiche.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <string>
#include <vector>

// A weighted word search over a fixed list of help cards. Every card is scored against the whole
// question; words of few cards count more, and word forms match on their beginning or inside a
// longer word. Built once, then asked any number of questions; it never changes.
class Hulpzoeker {
public:
    explicit Hulpzoeker(QList<Hulpfiche> fiches = {});

    // The cards that answer the question best, best first, at most `maximum`: those scoring at least
    // 35 % of the best score, equal scores in the order the cards were given.
    QList<Hulpfiche> zoek(QStringView vraag, qsizetype maximum) const;
    // Per card, at its own index, its score for the question: the sum over the question's words of the
    // best weight × factor × rarity among the card's words. All 0 for a question without search words.
    QList<double> scores(QStringView vraag) const;

    const QList<Hulpfiche>& fiches() const { return m_fiches; }
    // Per card, at its own index: its search words, each with the weight of the heaviest field it
    // occurs in.
    const QList<QHash<QString, double>>& woorden() const { return m_woorden; }
    // Per word of any card: ln(N / n + 1), N the number of cards (at least 1), n those holding it.
    const QHash<QString, double>& zeldzaamheid() const { return m_zeldzaamheid; }

    // The search words of a text: folded, split at everything that is neither letter nor digit,
    // without one-letter pieces and stop words, a synonym replaced by its word, each word once.
    static QStringList zoekwoorden(QStringView tekst);
    // How a question word matches a card word: 1 when equal, 0.85 for a long common beginning,
    // 0.6 when the shorter lies inside the longer, 0 for no match.
    static double overeenkomst(QStringView vraagwoord, QStringView kaartwoord);

private:
    // A card word as the comparison needs it: counted in characters, not UTF-16 units.
    struct Kaartwoord {
        std::u32string tekens;
        double waarde = 0; // weight times rarity
    };

    QList<Hulpfiche> m_fiches;
    QList<QHash<QString, double>> m_woorden;
    QHash<QString, double> m_zeldzaamheid;
    std::vector<std::vector<Kaartwoord>> m_index;
};
