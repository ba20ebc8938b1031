#pragma once

#include "Kern/Doelaanpassing.h"
#include "Kern/Onderwijsdoel.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The curriculum goals as the teacher sees them: the official goals with the teacher's adjustments.
struct Doelenstand {
    QList<Onderwijsdoel> doelen; // as adjusted, own goals after the official ones
    QHash<QString, Doelaanpassing> aanpassingen;
    QHash<QString, Onderwijsdoel> perId;

    bool operator==(const Doelenstand&) const = default;
};

// The official goals with each adjustment applied: its own wording replaces the text, and an own
// goal (`eigen`) is added after the official ones.
Doelenstand bouwDoelenstand(const QList<Onderwijsdoel>& officieel, const QList<Doelaanpassing>& aanpassingen);

// The one source of curriculum goals of the application, shared by every store.
class Doelenbron : public QObject {
    Q_OBJECT

public:
    explicit Doelenbron(QList<Onderwijsdoel> officieel = {}, QObject* ouder = nullptr);

    const QList<Onderwijsdoel>& officieleDoelen() const { return m_officieel; }
    const Doelenstand& stand() const { return m_stand; }
    // Always notifies: every write of the adjustments rebuilds the state.
    void zetStand(Doelenstand stand);

    // The goals of the grade without a direction, and those of the direction the text selects:
    // "vertolk" selects vertolkend, else "creer" creerend (case and diacritics ignored). Grade 5
    // answers as grade 4, vertolkend.
    QList<Onderwijsdoel> doelenVoorGraad(qint64 graad, const std::optional<QString>& richting) const;
    // The distinct directions of the grade's goals, sorted.
    QStringList richtingenVanGraad(qint64 graad) const;

signals:
    void standGewijzigd();

private:
    QList<Onderwijsdoel> m_officieel;
    Doelenstand m_stand;
};
