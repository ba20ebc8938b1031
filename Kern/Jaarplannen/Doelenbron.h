#pragma once

#include "Kern/Jaarplannen/Doelaanpassing.h"
#include "Kern/Jaarplannen/Doelherkomst.h"
#include "Kern/Jaarplannen/Onderwijsdoel.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The curriculum goals as the teacher sees them: the official goals with the teacher's adjustments.
struct Doelenstand {
    // The goals to offer: the official ones in file order with the teacher's wording, then the own
    // goals in code order; hidden goals left out.
    QList<Onderwijsdoel> alle;
    QHash<QString, Doelaanpassing> aanpassingen;
    // Every goal by id, hidden ones included.
    QHash<QString, Onderwijsdoel> perId;

    bool isVerborgen(const QString& id) const;
    // `officieelPerId` holds the official goals as the file has them, to tell whether the official
    // text changed under the teacher's wording.
    Doelherkomst herkomst(const QString& id, const QHash<QString, Onderwijsdoel>& officieelPerId) const;
    // The goals of a grade for a direction, hidden ones included, in no particular order.
    QList<Onderwijsdoel> doelenMetVerborgen(qint64 graad, const std::optional<QString>& richting) const;
    // Adjustments with a wording, a hide or an own goal; those that only remember an official text
    // do not count.
    qint64 aantalAanpassingen() const;

    bool operator==(const Doelenstand&) const = default;
};

// The official goals with each adjustment applied: its own wording replaces the text, a hidden goal
// leaves `alle`, and own goals follow the official ones in code order. Of two adjustments with one id
// the later counts; an own goal whose id is already taken is left out.
Doelenstand bouwDoelenstand(const QList<Onderwijsdoel>& officieel, const QList<Doelaanpassing>& aanpassingen);

// The one source of curriculum goals of the application, shared by every store. The store is its
// only writer; readers on any thread copy the state under its lock.
class Doelenbron : public QObject {
    Q_OBJECT

public:
    // A source over the given official goals (tests); the application uses `gedeeld`.
    explicit Doelenbron(QList<Onderwijsdoel> officieel = {}, QObject* ouder = nullptr);

    // Over the goals file of the core, made on first use.
    static Doelenbron& gedeeld();

    const QList<Onderwijsdoel>& officieleDoelen() const { return m_officieel; }
    Doelenstand stand() const;
    // Always notifies: every write of the adjustments rebuilds the state.
    void zetStand(Doelenstand stand);
    // Rebuilds the state from the official goals and these adjustments.
    void pasToe(const QList<Doelaanpassing>& aanpassingen);

    // The goals of the grade without a direction, and those of the direction the text selects:
    // "vertolk" selects vertolkend, else "creer" creerend (case and diacritics ignored). Grade 5
    // answers as grade 4, vertolkend.
    QList<Onderwijsdoel> doelenVoorGraad(qint64 graad, const std::optional<QString>& richting) const;
    // The distinct directions of the grade's goals, sorted.
    QStringList richtingenVoorGraad(qint64 graad) const;
    bool heeftRichtingen(qint64 graad) const { return !richtingenVoorGraad(graad).isEmpty(); }
    // The grades that have goals to offer, ascending.
    QList<qint64> aanwezigeGraden() const;
    // With the teacher's wording, hidden and own goals included.
    std::optional<Onderwijsdoel> doelMetId(const QString& id) const;
    Doelherkomst herkomst(const QString& id) const;
    bool heeftEigenFormulering(const QString& id) const;

signals:
    void standGewijzigd();

private:
    QList<Onderwijsdoel> m_officieel;
    QHash<QString, Onderwijsdoel> m_officieelPerId;
    mutable QMutex m_slot;
    Doelenstand m_stand;
};
