#pragma once

#include "Kern/Jaarplannen/Jaarplan.h"
#include "Kern/Jaarplannen/Jaarplanpunt.h"
#include "Kern/Jaarplannen/Koppeling.h"
#include "Kern/Jaarplannen/Koppelplek.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>

// What a plan or a template offers to the views of its items: the items, the one action that
// changes them and saves the owner, and its works and attachments as links with their goals. The
// views never hold the plan itself.
struct Itembron {
    using Wijziging = std::function<void(QList<Jaarplanpunt>& punten)>;
    using WerkBij = std::function<void(const Wijziging& wijziging)>;

    QList<Jaarplanpunt> punten;
    // Runs the change at once on the owner's current items and stores the result; a change
    // addresses items by id, so an item removed meanwhile is left alone.
    WerkBij werkBij;
    QList<Koppeling> extra; // works first, then attachments
    std::function<void(const QString& doelId, const Koppeling& koppeling)> wisselExtra;

    // Every goal linked to an item or a link.
    QSet<QString> gebruikteDoelen() const;
    QList<Koppeling> werken() const;
    QList<Koppeling> bijlagen() const;
    // The items that link the goal (titled by their display title), then the links.
    QList<Koppelplek> plekken(const QString& doelId) const;

    // The plan's links: each work once, in the order given (their goals ignored), with the plan's
    // goals for it; then the attachments, an unnamed one titled "Bijlage".
    static QList<Koppeling> extraVan(const QList<Koppeling>& werken, const Jaarplan& plan);
    // Toggles the goal on the link in the plan's work or attachment goals, by its kind.
    static void wisselExtraIn(Jaarplan& plan, const QString& doelId, const Koppeling& koppeling);
};
