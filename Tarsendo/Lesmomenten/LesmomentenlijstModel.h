#pragma once

#include "Kern/Basis/Weekdag.h"
#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Lesmomenten/Lesmomentselectiemodel.h"
#include "Tarsendo/Onderdelen/Keuze.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <optional>

// Every decision of the lesson-moment list: the weekly hours of the year in view that pass the
// academy and day filters, their sections per branch, the count and empty texts, the selection
// gestures on the main window's selection and the row's context menu. The filters and the anchor
// live as long as the list; the selection is the main window's.
class LesmomentenlijstModel : public QObject {
    Q_OBJECT

public:
    struct Sectie {
        QString titel;
        QList<Lesuur> uren;
    };
    // What a row's context menu offers for the hours it acts on.
    struct Menu {
        QStringList ids;
        std::optional<QString> bewerken; // only for two or more hours
        QString verwijderen;
    };

    static const QString zonderVestigingTitel;
    static const QString toevoegtitel;
    static const QString uitleg;
    static const QString weekroosterknop;
    // "Maandag" … "Zondag", each carrying its day.
    static QList<Keuze> dagkeuzes();

    explicit LesmomentenlijstModel(HoofdSchermModel& hoofd, QObject* ouder = nullptr);

    HoofdSchermModel& hoofd() const { return *m_hoofd; }
    Administratie& administratie() const;
    QSet<QString> selectie() const;

    const std::optional<QString>& filter() const { return m_filter; }
    const std::optional<Weekdag>& dagFilter() const { return m_dagFilter; }
    void zetFilter(std::optional<QString> academieId);
    void zetDagFilter(std::optional<Weekdag> dag);

    bool pastInFilter(const Lesuur& uur) const;
    bool zonderVestiging(const Lesuur& uur) const;
    QList<Lesuur> zichtbareUren() const;
    QList<Sectie> groepen() const;
    // The shown hours section after section: the order of Shift ranges, arrows and Ctrl+A.
    QStringList volgorde() const;

    QString aantaltekst() const;
    // No weekly hours at all, whatever the filters: the list shows the timetable card instead.
    bool zonderUren() const;
    std::optional<QString> leegtekst() const;
    bool toevoegbaar() const;
    // The list's own "Nieuw lesmoment" sheet: open while `nieuw`; a new hour becomes the selection.
    bool nieuw() const { return m_nieuw; }
    void voegToe();
    void nieuwKlaar(const QString& lesuurId);
    void nieuwGesloten();
    void naarWeekrooster();

    const std::optional<QString>& anker() const { return m_selectie.anker(); }
    void klik(const QString& id, Qt::KeyboardModifiers toetsen);
    bool stap(int richting);
    bool kiesAlles(Qt::KeyboardModifiers toetsen);
    // The hour to scroll to: the selection when it holds exactly one.
    std::optional<QString> scrolldoel() const;

    Menu contextmenu(const QString& id) const;
    // The hours the bulk-edit sheet is open for.
    const std::optional<QStringList>& bulk() const { return m_bulk; }
    void bewerk(const QStringList& ids);
    void bulkGesloten();
    // The deletion question for these hours; once confirmed they also leave the selection.
    Verwijdering verwijdering(const QStringList& ids);

signals:
    // The shown hours or a filter changed.
    void gewijzigd();
    void selectieGewijzigd();
    void bulkGewijzigd();
    void nieuwGewijzigd();

private:
    // The shown hours in the week's order: the list compares them before and after a change.
    QStringList zichtbareIds() const;
    void werkBij();
    void volgHoofd();
    void zetSelectie(const QSet<QString>& selectie);

    QPointer<HoofdSchermModel> m_hoofd;
    Lesmomentselectiemodel m_selectie;
    QSet<QString> m_gekozen;
    QStringList m_zichtbaar; // zichtbareIds() as last seen
    std::optional<QString> m_filter;
    std::optional<Weekdag> m_dagFilter;
    std::optional<QStringList> m_bulk;
    bool m_nieuw = false;
};
