#pragma once

#include "Kern/Bibliotheek/Deelstuk.h"
#include "Kern/Bibliotheek/Kastwerk.h"
#include "Kern/Bibliotheek/Partituurkeuze.h"
#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Lesuur.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

class Administratie;
class Lesbladstaat;
class Voorkeuren;

// What the library column beside a lesson, a group lesson or a pupil's record shows and does: the
// works that pass the search, favourites and grade filters, which of them are on the repertoire it
// serves, each row's texts and menus, and putting a work or one part on that repertoire (recorded in
// the lesson when there is one). A list model of one row per work for the column's view. It follows
// only what its rows show: the works, the borrowed libraries, the shares and lists that decide which
// borrowed works show, the repertoire (and for a group the enrolments that make its members) and the
// two column preferences; a pupil's or a lesson's change leaves it alone. A change moves, inserts,
// removes or updates the rows it touches, never the whole list.
class Bibliotheekkolommodel : public QAbstractListModel {
    Q_OBJECT

public:
    // One work of the list with the repertoire items of its id; named by `kastwerk.sleutel()`, since an
    // own work and a colleague's may share the id.
    struct Rij {
        Kastwerk kastwerk;
        QList<RepertoireItem> items;

        const Werk& werk() const { return kastwerk.werk; }
        bool opRepertoire() const { return !items.isEmpty(); }
        bool operator==(const Rij&) const = default;
    };

    // One entry of a row's parts menu: the whole work (no part) or one part; a chosen entry carries
    // the checkmark and cannot be picked again.
    struct Menuregel {
        QString tekst;
        std::optional<QString> deel;
        bool gekozen = false;
        bool operator==(const Menuregel&) const = default;
    };

    // `les` is the lesson the works are recorded in (none on a pupil's record); `groep` the group
    // lesson hour whose members the column serves, `inschrijving` otherwise.
    Bibliotheekkolommodel(Administratie& administratie, std::optional<Inschrijving> inschrijving,
                          Lesbladstaat* les, std::optional<Lesuur> groep, Voorkeuren& voorkeuren,
                          QObject* ouder = nullptr);

    Administratie& administratie() const;

    // Filters. The search is taken as typed: neither trimmed nor folded.
    const QString& zoek() const { return m_zoek; }
    void zetZoek(const QString& zoek);
    bool enkelFavorieten() const { return m_enkelFavorieten; }
    void wisselFavorieten();
    QString favorietentip() const;
    const QSet<Werk::Graad>& gekozenGraden() const { return m_gekozenGraden; }
    // The grades of every work and part of the library before any filter, in grade order.
    const QList<Werk::Graad>& aangebodenGraden() const { return m_aangebodenGraden; }
    // Below two offered grades there is nothing to choose between; stored grades still filter.
    bool toontGraden() const { return m_aangebodenGraden.size() >= 2; }
    void wisselGraad(Werk::Graad graad);
    static QString graadtip(Werk::Graad graad, bool gekozen);

    // Whether the work passes, the grades read once for all works.
    static bool voldoet(const Werk& werk, bool enkelFavorieten, const QSet<Werk::Graad>& graden,
                        const QString& zoek);

    const QList<Rij>& rijen() const { return m_rijen; }
    std::optional<Rij> rij(const QString& sleutel) const;
    // The list index of the row with that key; invalid while the work is not listed.
    QModelIndex indexVan(const QString& sleutel) const;

    // The key of a row (`Kastwerk::sleutel`); the title is its display text.
    static constexpr int sleutelRol = Qt::UserRole;
    int rowCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override;
    // A row is dragged only while it may be (`sleepId`).
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Only while no row passes.
    QString leegtekst() const;

    // Row texts: each line leaves out empty parts and is empty when none remains.
    static QString herkomstregel(const Kastwerk& kastwerk);
    static QString graadregel(const Werk& werk);
    std::optional<QString> delenregel(const Werk& werk) const;

    // Putting works on the repertoire: only with an enrolment or a group to put them on.
    bool kanToevoegen() const { return m_inschrijving.has_value() || m_groep.has_value(); }
    static QString toevoegsymbool(const Rij& rij);
    // Whether the add control can be pressed: a work with parts always opens its parts menu, one
    // without only while it is not on the repertoire.
    static bool toevoegbaar(const Rij& rij);
    static QString toevoegtip(const Rij& rij);
    // "Op het repertoire zetten", or with "Overnemen en " before it for a colleague's work.
    static QString toevoegtekst(const Kastwerk& kastwerk);
    static bool heelWerkGekozen(const Rij& rij);
    static QList<Menuregel> delenmenu(const Rij& rij);
    // The tooltip of a row: only for a work on the repertoire.
    static QString rijtip(const Rij& rij);

    // Files of a row: the symbol and tooltip of its file control (empty without files), the title of
    // its share entry or submenu, and the label of one file in a menu.
    static QString bestandssymbool(const Werk& werk);
    static QString bestandstip(const Werk& werk);
    static QString deeltitel(const Werk& werk);
    static QString bestandslabel(const Werk::Bestand& bestand);

    // The row under the pointer, by its key; leaving clears it only while it still names that row.
    const std::optional<QString>& zweeftOver() const { return m_zweeftOver; }
    void komBinnen(const QString& sleutel);
    void gaWeg(const QString& sleutel);
    // Shaded only while under the pointer and not on the repertoire, and only then draggable; a drag
    // carries the row's key.
    bool gemarkeerd(const Rij& rij) const;
    static std::optional<QString> sleepId(const Rij& rij);

    // The store first, then the lesson: a group lesson records the work in `werkIds`, a pupil's lesson
    // in `repertoireIds`, always under the own id the store put on the repertoire. A colleague's work
    // goes on as its own copy, never as an own work that happens to share its id.
    void zetOpRepertoire(const Kastwerk& kastwerk, const std::optional<QString>& deel);

    // The file shown in the score viewer and the file being shared; set by a row, cleared by the sheet.
    const std::optional<Partituurkeuze>& kijken() const { return m_kijken; }
    void kijk(const Kastwerk& kastwerk, const Werk::Bestand& bestand);
    void sluitKijken();
    const std::optional<Partituurkeuze>& delen() const { return m_delen; }
    void deel(const Kastwerk& kastwerk, const Werk::Bestand& bestand);
    void sluitDelen();
    std::optional<Deelstuk> deelstuk() const;
    // The pupil of the enrolment; none beside a group lesson or for a pupil the store does not hold.
    std::optional<Leerling> deelleerling() const;

signals:
    // Rows, filters or the repertoire changed; the rows themselves announce their changes as a list
    // model does.
    void gewijzigd();
    void zweefGewijzigd();
    void kijkenGewijzigd();
    void delenGewijzigd();

private:
    // The library again, then the rows.
    void werkKastBij();
    // The rows again from the library as last read: the filters and the repertoire.
    void werkBij();
    // Only the repertoire's marks, on the rows listed.
    void werkRepertoireBij();
    QHash<QString, QList<RepertoireItem>> repertoirePerWerk() const;
    // Brings the rows to `nieuw` by removing, inserting and updating only what differs; with
    // `tekstenAnders` every kept row is announced, since its texts follow the chosen grades.
    void pasToe(QList<Rij> nieuw, bool tekstenAnders);
    void onthoudPlaatsen();
    // Announces the rows marked in `anders` (one flag per row) in runs of neighbours.
    void meldAnders(const std::vector<bool>& anders);

    QPointer<Administratie> m_administratie;
    std::optional<Inschrijving> m_inschrijving;
    QPointer<Lesbladstaat> m_les;
    std::optional<Lesuur> m_groep;
    Voorkeuren& m_voorkeuren;
    QString m_zoek;
    std::optional<QString> m_zweeftOver;
    std::optional<Partituurkeuze> m_kijken;
    std::optional<Partituurkeuze> m_delen;

    // The library in title order and the grades it offers, read again only when it changes: a search
    // or a filter picks from them.
    QList<Kastwerk> m_alle;
    QList<Werk::Graad> m_kastgraden;

    // Derived once per refresh.
    bool m_enkelFavorieten = false;
    QSet<Werk::Graad> m_gekozenGraden;
    QList<Werk::Graad> m_aangebodenGraden;
    QList<Rij> m_rijen;
    QHash<QString, int> m_plaatsen;
    bool m_eigenBibliotheekLeeg = true;
    bool m_gevuld = false;
};
