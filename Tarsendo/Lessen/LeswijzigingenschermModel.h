#pragma once

#include "Kern/Administratie/Ontvangers.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Lesmoment.h"
#include "Kern/Lessen/Leswijzigingregel.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class Administratie;

class Klok;
class Mailverzending;

// Every decision of the screen "Leswijzigingen": the changes from today on by date, the texts of each
// line, taking a line back (and whether to ask about a going-ahead mail), and mailing a date's families
// again. Nothing of the list is kept: it is read from the store each time.
class LeswijzigingenschermModel : public QObject {
    Q_OBJECT

public:
    static const QString titel;
    static const QString uitleg;
    // `uitleg`, without the portal where none is online (`Administratie::linkreden`).
    QString uitlegtekst() const;
    static const QString leegtekst;
    static const QString mailknop;
    static const QString mailhulp;

    struct Regel {
        Leswijzigingregel regel;
        QString tijd;   // "14:30–15:00"
        QString status; // "Gaat niet door · Vakantie", or "Verplaatst naar maandag 13 januari, 14:30"
        bool verplaatst = false;
        QString knop;
        QString hulp;
    };
    struct Datum {
        QDate dag;
        QString kop; // "Maandag 6 januari"
        QList<Regel> regels;
        // Of the lessons that do not go ahead; the mail button needs an address.
        Ontvangers bereik;
        bool mailbaar = false;
    };

    // Today is read on `klok` in `kalender`.
    LeswijzigingenschermModel(Administratie& administratie, const Klok& klok,
                              Kalender kalender = belgischeKalender(), QObject* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }
    const Kalender& kalender() const { return m_kalender; }

    QList<Leswijzigingregel> regels() const;
    // By date, ascending; inside a date in the order of the list.
    QList<Datum> datums() const;
    bool leeg() const { return regels().isEmpty(); }

    // The lesson moments whose families are offered a going-ahead mail, while that question is open.
    const std::optional<QList<Lesmoment>>& tochdoor() const { return m_tochdoor; }
    void zetTochdoor(const std::optional<QList<Lesmoment>>& momenten);

    // Every lesson of the line takes place again; then the question, when it would reach someone.
    void herstel(const QString& regelId);
    // The mail about the date's lessons that do not go ahead; nothing when it reaches no address.
    std::shared_ptr<Mailverzending> mail(const QDate& dag);

signals:
    // The store changed what is listed, or the question came or went.
    void gewijzigd();

private:
    // The line's hour and day, once each, in the order of the lines.
    static QList<Lesmoment> momenten(const QList<Regel>& regels);
    Regel regel(const Leswijzigingregel& regel) const;

    Administratie& m_administratie;
    const Klok& m_klok;
    Kalender m_kalender;
    std::optional<QList<Lesmoment>> m_tochdoor;
};
