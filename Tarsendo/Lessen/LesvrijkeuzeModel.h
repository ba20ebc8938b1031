#pragma once

#include "Kern/Basis/Kalender.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

class Administratie;

// The sheet "Lesvrije dagen" of one followed calendar: per appointment that fills whole days, the
// academies at which there is no lesson that day. The ticks start from what is stored, or, while
// nothing of this calendar is lesson-free yet, from what the titles suggest; they live here until
// "Bewaar" writes them onto the appointments.
class LesvrijkeuzeModel : public QObject {
    Q_OBJECT

public:
    static const QString titel;
    static const QString kaarttitel;
    static const QString leegtekst;
    static const QString kolomhulp;

    // An academy the calendar is linked to.
    struct Kolom {
        QString academieId;
        QString titel; // "Lesvrij" when it is the only one, else the academy's name
    };
    struct Afspraak {
        QString id;
        QString titel;
        QString datum;
    };

    // `kalender` writes the dates.
    LesvrijkeuzeModel(Administratie& administratie, QString agendaId, Kalender kalender,
                      std::function<void()> sluit, QObject* ouder = nullptr);

    const QString& agendaId() const { return m_agendaId; }
    const QList<Kolom>& kolommen() const { return m_kolommen; }
    const QList<Afspraak>& afspraken() const { return m_afspraken; }
    QString uitleg() const;
    bool kanBewaren() const { return !m_kolommen.isEmpty(); }

    const QMap<QString, QSet<QString>>& gekozen() const { return m_gekozen; }
    bool isAan(const QString& activiteitId, const QString& academieId) const;
    void zetAan(const QString& activiteitId, const QString& academieId, bool aan);
    // On while every listed appointment has the academy ticked (also when none is listed).
    bool isKolomAan(const QString& academieId) const;
    void zetKolomAan(const QString& academieId, bool aan);

    // Writes the ticks and closes; nothing without columns.
    void bewaar();

signals:
    void gewijzigd();

private:
    Administratie& m_administratie;
    QString m_agendaId;
    std::function<void()> m_sluit;
    QList<Kolom> m_kolommen;
    QList<Afspraak> m_afspraken;
    QMap<QString, QSet<QString>> m_gekozen;
};
