#pragma once

#include "Kern/Basis/Wekker.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Hoofdscherm/Zijbalkkeuze.h"
#include "Tarsendo/Leerlingen/Rijteksten.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class QMimeData;

// Every decision of the pupil list column: which pupils it shows for the main window's destination
// (academy, grade pills, timetable readiness, search, order), the selection gestures on the main
// window's selection, the header's texts, the empty text, the add button, the 4-second notice and
// the drop that takes an enrolment out of a lesson hour. Its own state (search, filter, order,
// anchor, notice) lives as long as the column; a change of destination only turns the grade pills off.
class LeerlingenlijstModel : public QObject {
    Q_OBJECT

public:
    struct Graadpil {
        qint64 graad = 0; // 0: no study year
        QString naam;
        QString uitleg;
    };
    static const QList<Graadpil>& graadpillen();
    static const QString infouitleg;
    static const QString roosterlabel;

    LeerlingenlijstModel(HoofdSchermModel& hoofd, Wekker& wekker = Wekker::systeem(),
                         QObject* ouder = nullptr);
    ~LeerlingenlijstModel() override;

    HoofdSchermModel& hoofd() const { return *m_hoofd; }
    Administratie& administratie() const;
    Zijbalkkeuze keuze() const;
    QSet<QString> selectie() const;

    // Own state.
    const std::optional<QString>& anker() const { return m_anker; }
    const std::optional<QString>& melding() const { return m_melding; }
    const std::optional<QString>& zweeftOver() const { return m_zweeftOver; }
    const std::optional<QString>& filter() const { return m_filter; }
    const QSet<qint64>& graden() const { return m_graden; }
    bool aflopend() const { return m_aflopend; }
    const QString& zoek() const { return m_zoek; }

    void zetFilter(std::optional<QString> academieId);
    void wisselGraad(qint64 graad);
    void wisselVolgorde();
    void zetZoek(const QString& zoek);
    // The pointer over a row; leaving clears it only when it still names that row.
    void betreed(const QString& id);
    void verlaat(const QString& id);

    // The shown pupils, worked out again whenever the store, the destination or a filter changes.
    const QList<Leerling>& getoond() const { return m_getoond; }
    QStringList getoondeIds() const;
    Rijteksten::Regel regel() const;

    // Selection. On the timetable rows are dragged, not selected: clicks, arrows and Ctrl+A do nothing
    // there and report the key as not handled.
    bool kiesbaar() const;
    // Ctrl (with or without Shift) toggles; Shift extends from a shown anchor; else only this pupil.
    void klik(const QString& id, Qt::KeyboardModifiers toetsen);
    bool stap(int richting);
    bool allesSelecteren();
    // The pupils a row's context menu acts on: the selection when the row is in it, else the row.
    QStringList menuIds(const QString& id) const;

    // Header.
    QString sorteertitel() const;
    QString sorteerhulp() const;
    bool graadpillenZichtbaar() const;
    QString telling() const;
    bool iemandGrijs() const;
    static QString infosleutel();
    // The text over an empty list; none while someone is shown.
    std::optional<QString> leegtekst() const;
    bool toevoegknop() const;
    void nieuweLeerling();

    // A notice in the header for 4 seconds; a newer one takes its place at once.
    void meld(const QString& tekst);

    // A drop on the timetable: "uituur:<enrolment>@<hour>" takes that enrolment out of that hour. Only
    // a drag of this application counts (its private type, with a source here); another program's text
    // could otherwise change the timetable. Accepted when at least one enrolment was taken out.
    bool neemtAan(const QMimeData& data, const QObject* bron) const;
    bool neemUitLesuur(const QMimeData& data, const QObject* bron);

signals:
    // The own state, the shown list or a header text changed.
    void gewijzigd();
    // The main window's selection changed.
    void selectieGewijzigd();
    void zweefGewijzigd();

private:
    void volgHoofd();
    void werkBij();
    // A change of enrolments that none of the list's rows, filters or header look at (a timetable
    // proposal, lesson moments, the year plan) leaves the list as it is.
    void volgInschrijvingen();
    void schrijfVolgorde();
    void zetSelectie(const QSet<QString>& selectie);
    std::optional<QString> geldendFilter() const;
    bool blijft(const Leerling& leerling, Zijbalkkeuze keuze, const std::optional<QString>& filter) const;
    bool gevonden(const Leerling& leerling) const;

    QPointer<HoofdSchermModel> m_hoofd;
    Wekker& m_wekker;
    std::optional<Zijbalkkeuze> m_keuze;
    QSet<QString> m_selectie;
    QList<Leerling> m_getoond;
    // The store's enrolments the shown list was worked out from.
    QList<Inschrijving> m_inschrijvingen;
    bool m_bezig = false;

    std::optional<QString> m_anker;
    std::optional<QString> m_melding;
    std::optional<Wekker::Id> m_meldingwekker;
    std::optional<QString> m_zweeftOver;
    std::optional<QString> m_filter;
    QSet<qint64> m_graden;
    bool m_aflopend = false;
    QString m_zoek;
};
