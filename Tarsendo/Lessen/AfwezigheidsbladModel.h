#pragma once

#include "Kern/Administratie/Ontvangers.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesmoment.h"

#include <QDate>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

class Administratie;

// The sheet "Afwezigheid melden": the lesson moments of a day or a period, a sensible set of them
// ticked, one reason for all; saving cancels the ticked ones and restores the ones that carried this
// reason before, and can tell the families by mail. Moved lessons are shown but never touched: a pupil
// moved on their own out of an hour stands apart as moved, and neither their lesson nor their family's
// mail is part of the hour's.
class AfwezigheidsbladModel : public QObject {
    Q_OBJECT

public:
    static const QString titel;
    static const QString inleiding;
    static const QString uitleg;
    // The mail as the text names it where it only goes to the outbox.
    static const QString postvakmail;
    static const QString leegtekst;

    struct Rij {
        Lesmoment moment; // narrowed to a pupil moved on their own out of the hour
        QString tijd;     // "16:30–17:20"
        QString mensen;   // the group's name, or the pupils' names
        bool verplaatst = false;
        bool gekozen = false;
    };
    struct Dag {
        QString kop; // "Dinsdag 14 oktober"
        QList<Rij> rijen;
    };

    // The period is the day `beginDatum` falls on; `alleen` is the one moment the request came from.
    AfwezigheidsbladModel(Administratie& administratie, const QDateTime& beginDatum,
                          std::optional<Lesmoment> alleen, Kalender kalender, std::function<void()> sluit,
                          QObject* ouder = nullptr);

    const Kalender& kalender() const { return m_kalender; }
    const QDate& van() const { return m_van; }
    // A day after `tot` moves `tot` along. Every change of the period or the reason ticks anew.
    void zetVan(const QDate& dag);
    const QDate& tot() const { return m_tot; }
    void zetTot(const QDate& dag);
    Les::Afgelasting::Reden reden() const { return m_reden; }
    void zetReden(Les::Afgelasting::Reden reden);
    const QSet<QString>& gekozen() const { return m_gekozen; }
    // A moved moment cannot be ticked.
    void zetGekozen(const Lesmoment& moment, bool gekozen);
    bool mailen() const { return m_mailen; }
    void zetMailen(bool mailen);
    const QString& bericht() const { return m_bericht; }
    void zetBericht(const QString& bericht);

    // The moments of the period, as the store lists them.
    QList<Lesmoment> momenten() const;
    QList<Dag> dagen() const;
    // "2 gaan niet door", or "geen".
    QString aantaltekst() const;
    std::optional<Ontvangers> bereik() const;
    QString verwittigtekst() const;
    // `inleiding`, without the portal where none is online.
    QString inleidingtekst() const;
    QString knoptekst() const;

    void bewaar();
    void annuleer();

signals:
    void gewijzigd();

private:
    void vinkStandaardAan();
    QList<Lesmoment> aangevinkt() const;

    Administratie& m_administratie;
    std::optional<Lesmoment> m_alleen;
    Kalender m_kalender;
    std::function<void()> m_sluit;
    QDate m_van;
    QDate m_tot;
    Les::Afgelasting::Reden m_reden = Les::Afgelasting::Reden::leerkrachtZiek;
    QSet<QString> m_gekozen;
    bool m_mailen = true;
    QString m_bericht;
};
