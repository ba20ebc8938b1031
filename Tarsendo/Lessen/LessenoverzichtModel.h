#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Les.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class Administratie;
class HoofdSchermModel;

// Every decision of the all-lessons list: the lessons with content that pass the academy filter and
// the search, the window of three weeks back from the newest of them, their day groups, the summary,
// the empty text and the deletions. Filter, search and the pending deletion live as long as the list;
// the selected lesson is the main window's.
class LessenoverzichtModel : public QObject {
    Q_OBJECT

public:
    struct Dag {
        QDateTime dag; // the start of the day
        QList<Les> lessen;
    };

    static const QString zoekprompt;
    static const QString toonAllesTitel;
    static const QString verwijderTitel;
    static const QString menuVerwijderen;

    LessenoverzichtModel(HoofdSchermModel& hoofd, std::function<void()> naarTabel,
                         Kalender kalender = Kalender::vanHetSysteem(), QObject* ouder = nullptr);

    Administratie& administratie() const;
    const Kalender& kalender() const { return m_kalender; }
    std::optional<QString> selectie() const;
    void kies(const QString& lesId);

    const std::optional<QString>& filter() const { return m_filter; }
    const QString& zoek() const { return m_zoek; }
    void zetFilter(std::optional<QString> academieId);
    void zetZoek(const QString& zoek);
    // The search with spaces and tabs cut at both ends.
    QString zoekterm() const;

    QList<Les> passendeLessen() const;
    QList<Les> getoondeLessen() const;
    // Newest day first; within a day by name, in code-point order.
    QList<Dag> dagen() const;
    // "12 lessen", then " · de laatste drie weken" while older matching lessons are left out.
    QString samenvatting() const;
    // The help text of "Toon alle lessen".
    QString toonAllesHulp() const;
    void toonAlles();
    // The text over an empty list; none while lessons are listed.
    std::optional<QString> leegtekst() const;
    // "1 les", "3 lessen".
    static QString aantal(qsizetype n);
    // "Dinsdag", the day's weekday capitalised; "3 maart".
    QString weekdagtitel(const QDateTime& dag) const;
    QString datumtitel(const QDateTime& dag) const;

    // The delete button at the bottom acts on the selected lesson.
    bool verwijderbaar() const { return selectie().has_value(); }
    QString verwijderHulp() const;
    void verwijderGekozen();
    // The row's context menu: that lesson, whether selected or not.
    void verwijder(const QString& lesId);
    const std::optional<Verwijdering>& verwijdering() const { return m_verwijdering; }
    // The confirmation closed, either way.
    void verwijderingGesloten();

signals:
    // The lessons, a filter or the search changed what is listed.
    void gewijzigd();
    void selectieGewijzigd();
    void verwijderingGewijzigd();

private:
    bool past(const Les& les, const QString& term) const;
    void vraagVerwijdering(const QString& lesId);

    QPointer<HoofdSchermModel> m_hoofd;
    std::function<void()> m_naarTabel;
    Kalender m_kalender;
    std::optional<QString> m_filter;
    QString m_zoek;
    std::optional<Verwijdering> m_verwijdering;
    std::optional<QString> m_gekozen;
};
