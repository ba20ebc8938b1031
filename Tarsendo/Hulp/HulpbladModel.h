#pragma once

#include "Kern/Hulp/Hulpzoeker.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The state of the help view: the question, the one unfolded card, the topic blocks or the results,
// and what the destination button does. Typing a question unfolds the card that answers it best.
class HulpbladModel : public QObject {
    Q_OBJECT
public:
    using Toon = std::function<void(const Hulpbestemming&)>;

    // A topic with the cards listed under it, in the order of the manual.
    struct Onderwerpblok {
        Hulponderwerp onderwerp;
        QList<Hulpfiche> fiches;
    };

    static constexpr qsizetype maximumResultaten = 8;

    HulpbladModel(QList<Hulpfiche> fiches, Toon toon, QObject* parent = nullptr);

    const QString& vraag() const { return m_vraag; }
    // Changing the question chooses the card to unfold: the best hit; with no hit, an empty question
    // keeps the unfolded card and any other question folds it.
    void zetVraag(const QString& vraag);
    const std::optional<QString>& gekozen() const { return m_gekozen; }
    // A click on a card's row: folds it when it is the unfolded one, else unfolds it alone.
    void kies(const QString& ficheId);
    bool isOpengevouwen(const QString& ficheId) const { return m_gekozen == ficheId; }

    // Whether the list shows the topics: the question holds nothing but white space.
    bool toontOnderwerpen() const { return m_vraag.trimmed().isEmpty(); }
    // One block per topic that has cards, in the topics' order.
    QList<Onderwerpblok> onderwerpblokken() const;
    // The cards that answer the question, best first; none for a blank question.
    QList<Hulpfiche> resultaten() const;
    // "67 onderwerpen in de handleiding"
    QString voettekst() const;

    // The destination button of a card.
    void toonBestemming(const Hulpbestemming& bestemming) const;

    const Hulpzoeker& zoeker() const { return m_zoeker; }

    static QString geenResultaat();

signals:
    void vraagGewijzigd();
    void gekozenGewijzigd();
    // The question was cleared while a card stays unfolded: its row goes to the top of the list.
    void naarGekozenScrollen(const QString& ficheId);

private:
    Hulpzoeker m_zoeker;
    Toon m_toon;
    QString m_vraag;
    std::optional<QString> m_gekozen;
};
