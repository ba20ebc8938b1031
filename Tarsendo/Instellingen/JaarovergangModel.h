#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class Administratie;

// The sheet that carries the pupils who take lessons in the year in view into the next one. The
// groups are not kept: every question sorts the active pupils afresh, so a pupil enrolled elsewhere
// while the sheet is open moves at once. Only the unticked ids and the result are its own.
class JaarovergangModel : public QObject {
    Q_OBJECT

public:
    enum class Soort { gaanMee, alIngeschreven, geenLes };

    struct Rij {
        QString id; // the pupil's
        QString naam;
        QString rechts;          // the transition text, "blijft" or "gaat niet mee"
        bool aangevinkt = false; // only for the pupils that go along
        bool operator==(const Rij&) const = default;
    };
    struct Groep {
        Soort soort = Soort::gaanMee;
        QString titel;
        QString symbool;
        QList<Rij> rijen;
        bool operator==(const Groep&) const = default;
    };

    static inline const QString uitleg = QStringLiteral(
        "Iedereen die dit jaar les volgt krijgt een inschrijving voor volgend jaar, met dezelfde vakken en "
        "dezelfde optie, en per vak een leerjaar hoger waar dat kan. De lesuren gaan niet mee \u2014 dat "
        "rooster maak je opnieuw.");
    static inline const QString lesmomententip = QStringLiteral(
        "Wanneer ze volgend jaar kunnen komen, geef je in via Lesmomenten \u203A Voorlopig lesrooster. "
        "Staat het rooster van dat jaar er nog niet, dan neem je het daar van dit jaar over.");

    explicit JaarovergangModel(Administratie& administratie, QObject* ouder = nullptr);

    // "Naar 2026–2027".
    QString titel() const;

    // The groups that have pupils, in the order going along, already enrolled, without lessons.
    QList<Groep> groepen() const;
    // Ids of the pupils that go along, and of those among them still ticked, in list order.
    QStringList gaanMee() const;
    QStringList aangevinkt() const;
    const QSet<QString>& uitgesloten() const { return m_uitgesloten; }

    // The transition text of a pupil that goes along: one piece per enrolment of the year in view.
    QString overgangstekst(const QString& leerlingId) const;

    // The pill of the first group: ticks everyone when anyone is unticked, else unticks everyone.
    bool ietsUitgevinkt() const;
    QString piltekst() const;
    void wisselAlles();
    void vink(const QString& leerlingId, bool aan);

    QString knoptekst() const;
    bool kanInschrijven() const;
    // Enrols the ticked pupils for the next year; from then on the sheet shows the result.
    void schrijfIn();

    std::optional<qint64> ingeschreven() const { return m_ingeschreven; }
    bool klaar() const { return m_ingeschreven.has_value(); }
    QString sluittekst() const;
    QString resultaattitel() const;
    QString resultaattekst() const;

signals:
    // Groups, counts, texts or the state changed.
    void gewijzigd();

private:
    Administratie& m_administratie;
    QSet<QString> m_uitgesloten;
    std::optional<qint64> m_ingeschreven;
};
