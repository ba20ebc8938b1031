#pragma once

#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Leerlingen/Leerlingrij.h"
#include "Tarsendo/Onderdelen/Keuze.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class Administratie;
class LeerlingactiesModel;

// Every decision of the pupils table: which pupils it is about, the filters and search over their
// rows, the order of the rows, the counts and texts of the filter bar, the selection with its bar,
// the context menu's own items, the name cell and the request for bulk editing. The order chosen in
// a column header stays put while the same pupils are visible, so rows don't jump under the teacher
// while values change.
class LeerlingentabelModel : public QObject {
    Q_OBJECT

public:
    enum class Toon { actief, gearchiveerd, alle };
    Q_ENUM(Toon)
    static QString ruweWaarde(Toon toon);
    static std::optional<Toon> uitRuweWaarde(const QString& tekst);
    // "Actief", "Gearchiveerd", "Alle", valued by the raw value.
    static QList<Keuze> toonkeuzes();

    enum class Kolom { naam, leerjaar, vak, doelgroep, richting, optie, vereniging, lesmomenten, academie };
    Q_ENUM(Kolom)
    struct Kolomdefinitie {
        Kolom kolom;
        QString titel;
        QString id;
        int minimum;
        int ideaal;
    };
    // In their default order.
    static const QList<Kolomdefinitie>& kolommen();
    // The text a column sorts by.
    static QString sorteerwaarde(const Leerlingrij& rij, Kolom kolom);

    struct Sortering {
        Kolom kolom = Kolom::naam;
        bool oplopend = true;
        bool operator==(const Sortering&) const = default;
    };

    struct Menuitem {
        enum class Soort { toonFiche, bewerk };
        Soort soort;
        QString titel;
    };

    LeerlingentabelModel(Administratie& administratie, std::function<void(const QString&)> toonFiche,
                         QObject* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }

    // Own state.
    const QString& zoek() const { return m_zoek; }
    const std::optional<QString>& academieFilter() const { return m_academieFilter; }
    const std::optional<QString>& leerjaarFilter() const { return m_leerjaarFilter; }
    const std::optional<QString>& instrumentFilter() const { return m_instrumentFilter; }
    Toon toon() const { return m_toon; }
    const QList<Sortering>& volgorde() const { return m_volgorde; }
    const std::optional<QString>& melding() const { return m_melding; }
    bool bulkBewerken() const { return m_bulkBewerken; }

    // Taken as typed: the search is not trimmed.
    void zetZoek(const QString& zoek);
    void zetAcademieFilter(std::optional<QString> academieId);
    void zetLeerjaarFilter(std::optional<QString> leerjaar);
    void zetInstrumentFilter(std::optional<QString> instrument);
    // Other than `actief` the archived pupils are fetched into the store (once).
    void zetToon(Toon toon);
    // Search and filters go; `toon` stays.
    void wisFilters();
    // A new order from the header: the rows visible now are sorted by it and kept so.
    void zetVolgorde(QList<Sortering> volgorde);
    // A click on a column header: that column first; a second click reverses its direction.
    void klikKop(Kolom kolom);

    // The pupils the table is about, in name order; their number is the total.
    QList<Leerling> bron() const;
    qsizetype totaal() const;
    // The visible rows, worked out anew from the store.
    QList<Leerlingrij> rijen() const;
    // Goes up at every change of the store or of which pupils the table is about.
    qint64 bronversie() const { return m_bronversie; }
    QStringList zichtbareIds() const;
    bool filterActief() const;
    // "3 van 10", "1 leerling", "0 leerlingen".
    QString telling() const;
    // The text over an empty table; none while rows are visible.
    std::optional<QString> leegtekst() const;
    // Whether the hint about grey names (`LeerlingenlijstModel::infouitleg`) shows.
    bool iemandNietIngeschreven() const;
    // The grade and subject choices of the year in view, as texts and as the filters' choices.
    const QStringList& leerjaarwaarden() const;
    const QStringList& vakwaarden() const;
    static QList<Keuze> filterkeuzes(const QStringList& waarden);

    // Name cell.
    static double naamOpaciteit(const Leerlingrij& rij);
    QString naamTooltip(const Leerlingrij& rij) const;
    static bool naamGedimd(const Leerlingrij& rij) { return rij.naamOntbreekt || rij.gearchiveerd; }

    // Selection: ids stay selected while filters hide their rows, and are still acted on.
    const QSet<QString>& selectie() const { return m_selectie; }
    // The selection as a list in the set's own order.
    QStringList geselecteerdeIds() const;
    void zetSelectie(QSet<QString> selectie);
    void allesSelecteren();
    void nietsSelecteren();
    // "1 geselecteerd", "3 geselecteerd".
    QString selectietekst() const;
    // "Terugzetten" rather than "Archiveren" when an archived pupil is among the selection.
    bool terugzettenGetoond() const;
    // The selection bar's buttons, acting through the table's pupil actions.
    void terugzetten(LeerlingactiesModel& acties);
    void archiveren(LeerlingactiesModel& acties);
    void verwijderen(LeerlingactiesModel& acties);
    // What the table's pupil actions call when they are done and when they have something to say.
    void klaar() { nietsSelecteren(); }
    void meld(const QString& tekst);

    // Context menu: the ids it acts on (the selection when the clicked row is in it, else the row),
    // its own items for them (the pupil menu's items follow) and what they do.
    QStringList menuIds(const QString& id) const;
    static QList<Menuitem> menuitems(const QStringList& ids);
    void kies(const Menuitem& item, const QStringList& ids);
    // Double click or Return: the record, for exactly one id.
    void primaireActie(const QStringList& ids);

    // The host asks for bulk editing of the selection; with nothing selected the request is dropped.
    // The host's own request flag goes back to false either way.
    void vraagBewerken();
    void sluitBulk();
    // The sheet's report: the number of changed enrolments.
    void bijgewerkt(qint64 aantal);

signals:
    // A filter, the order, the notice or the store changed what is shown.
    void gewijzigd();
    void selectieGewijzigd();
    void bulkBewerkenGewijzigd();

private:
    bool doorFilters(const Leerlingrij& rij) const;
    const QList<Leerlingrij>& alle() const;
    const QList<Leerlingrij>& alleGesorteerd() const;
    QList<Leerlingrij> gefilterd() const;
    QList<Leerlingrij> gesorteerd() const;
    void bronGewijzigd();
    QList<Leerlingrij> geordend() const;
    void sorteer(QList<Leerlingrij>& rijen) const;
    void sorteerBijAndereRijen();
    static QStringList ids(const QList<Leerlingrij>& rijen);
    QCoro::Task<> laadArchief();

    Administratie& m_administratie;
    std::function<void(const QString&)> m_toonFiche;
    QString m_zoek;
    std::optional<QString> m_academieFilter;
    std::optional<QString> m_leerjaarFilter;
    std::optional<QString> m_instrumentFilter;
    Toon m_toon = Toon::actief;
    QSet<QString> m_selectie;
    QList<Sortering> m_volgorde{Sortering{}};
    bool m_bulkBewerken = false;
    std::optional<QString> m_melding;
    std::optional<QStringList> m_gesorteerd; // ids of the rows as sorted at the last header click
    // Every row of the pupils shown (before the filters), and the same in the chosen order: built once
    // per change of the store, so a filter or a key typed in the search only picks from them.
    mutable std::optional<QList<Leerlingrij>> m_alle;
    mutable std::optional<QList<Leerlingrij>> m_alleGesorteerd;
    // Until the next change.
    mutable std::optional<QList<Leerlingrij>> m_gefilterd;
    mutable std::optional<QList<Leerlingrij>> m_zichtbaar;
    // Until the next change of the store: a key in the search does not change them.
    mutable std::optional<QStringList> m_leerjaarwaarden;
    mutable std::optional<QStringList> m_vakwaarden;
    qint64 m_bronversie = 0;
};
