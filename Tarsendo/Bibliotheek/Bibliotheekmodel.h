#pragma once

#include "Kern/Basis/Wekker.h"
#include "Kern/Bibliotheek/Bibliotheekinstellingen.h"
#include "Kern/Bibliotheek/Kastcache.h"
#include "Kern/Bibliotheek/Kastgegevens.h"
#include "Kern/Bibliotheek/Kastsleutel.h"
#include "Kern/Bibliotheek/Kastwerk.h"
#include "Kern/Bibliotheek/Partituurkeuze.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Bibliotheek/Werkvolgorde.h"
#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Bibliotheek/Bibliotheekkolommen.h"
#include "Tarsendo/Bibliotheek/Werkselectie.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Repertoire/Repertoirekiezerinvoer.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class Administratie;
class Voorkeuren;

// The state of the library screen: the search with its delay, the filters, the selection, the sort
// order, the column layout and which sheet is open, and the table data it derives from the store.
// The main window makes one for the library and one for the favourites; the lesson's library
// column one of its own in a sheet.
class Bibliotheekmodel : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds zoekvertraging{200};

    // `voorkeuren` may be null: the column layout then lasts as long as the screen.
    Bibliotheekmodel(Administratie& administratie, bool ingebed, bool enkelFavorieten,
                     std::function<void()> deelBeheren, Voorkeuren* voorkeuren,
                     Wekker& wekker = Wekker::systeem(), QObject* ouder = nullptr);
    ~Bibliotheekmodel() override;

    Administratie& administratie() const { return m_administratie; }
    Voorkeuren* voorkeuren() const { return m_voorkeuren; }
    bool ingebed() const { return m_ingebed; }
    bool enkelFavorieten() const { return m_enkelFavorieten; }
    bool kanDelenBeheren() const { return bool(m_deelBeheren); }
    void beheerDelen() const;

    // Search: typed text at once, the text the rows follow after the delay.
    const QString& zoek() const { return m_zoek; }
    const QString& zoekVertraagd() const { return m_zoekVertraagd; }
    // Not trimmed. Empty reaches the rows at once; any other text after the delay, unless a newer
    // text came meanwhile.
    void zetZoek(const QString& zoek);

    const std::optional<Werk::Graad>& graadFilter() const { return m_graadFilter; }
    const std::optional<QString>& categorieFilter() const { return m_categorieFilter; }
    const QSet<QString>& tagFilters() const { return m_tagFilters; }
    const std::optional<QString>& vanFilter() const { return m_vanFilter; }
    bool favorietFilter() const { return m_favorietFilter; }
    void zetGraadFilter(std::optional<Werk::Graad> graad);
    void zetCategorieFilter(std::optional<QString> categorie);
    void zetTagFilters(QSet<QString> tags);
    // Empty: own works only.
    void zetVanFilter(std::optional<QString> van);
    void zetFavorietFilter(bool aan);
    // The view itself (favourites only) is no filter.
    bool filtersActief() const;
    // Search and filters off; order, selection and columns stay.
    void wisFilters();

    // The selected rows by their keys (`Kastwerk::sleutel`): an own work and a colleague's with the
    // same id are selected apart.
    const QSet<QString>& selectie() const { return m_selectie; }
    void zetSelectie(QSet<QString> sleutels);
    // The keys in the order the table shows them; keys the filters hide follow in shelf order, keys
    // without a work last in plain text order. Never the set's own (hash) order.
    QStringList inToonvolgorde(const QSet<QString>& sleutels);
    // Each key's work the library shows before filtering, in the given order; keys without a work
    // there (deleted, hidden, taken over) are skipped.
    QList<Kastwerk> kastwerkenMetSleutels(const QStringList& sleutels) const;

    const QList<Werkvolgorde::Sleutel>& volgorde() const { return m_volgorde; }
    void zetVolgorde(QList<Werkvolgorde::Sleutel> volgorde);

    const Bibliotheekkolommen& kolommen() const { return m_kolommen; }
    // Kept in the preferences at once.
    void zetKolommen(Bibliotheekkolommen kolommen);

    // Sheets, as plain values the screen reacts to.
    const std::optional<Werk>& bewerken() const { return m_bewerken; }
    const std::optional<Kastwerk>& bekijken() const { return m_bekijken; }
    bool geleendeBeheren() const { return m_geleendeBeheren; }
    bool inlezen() const { return m_inlezen; }
    bool partiturenInlezen() const { return m_partiturenInlezen; }
    const std::optional<Bibliotheekinstellingen::Lijst>& lijstbeheer() const { return m_lijstbeheer; }
    bool exporteren() const { return m_exporteren; }
    void zetBewerken(std::optional<Werk> werk);
    void zetBekijken(std::optional<Kastwerk> werk);
    void zetGeleendeBeheren(bool open);
    void zetInlezen(bool open);
    void zetPartiturenInlezen(bool open);
    void zetLijstbeheer(std::optional<Bibliotheekinstellingen::Lijst> lijst);
    void zetExporteren(bool open);
    // A file to look at or to share; the screen opens the viewer or the share sheet for it.
    const std::optional<Partituurkeuze>& kijken() const { return m_kijken; }
    const std::optional<Partituurkeuze>& delen() const { return m_delen; }
    void zetKijken(std::optional<Partituurkeuze> keuze);
    void zetDelen(std::optional<Partituurkeuze> keuze);
    // The works to put on a repertoire; the screen opens the chooser for them.
    const std::optional<Werkselectie>& naarRepertoire() const { return m_naarRepertoire; }
    void zetNaarRepertoire(std::optional<Werkselectie> selectie);
    // The pending delete question; the screen asks it and empties it when answered.
    const std::optional<Verwijdering>& verwijdering() const { return m_verwijdering; }
    void zetVerwijdering(std::optional<Verwijdering> verwijdering);
    // The CSV of the given works; the screen then offers to save it.
    void exporteer(const QList<Werk>& werken);

    // "Werk toevoegen": a new work, of the chosen grade and next in its numbering when a grade filter is
    // set. Nothing is stored until the editor saves it.
    Werk nieuwWerk() const;
    void voegWerkToe() { zetBewerken(nieuwWerk()); }
    // The own work before (-1) or after (+1) the given one in the shown order; borrowed rows are skipped.
    std::optional<Werk> buurwerk(const QString& id, int richting);
    // A borrowed work's star is its owner's: nothing happens for one.
    void wisselFavoriet(const QString& id);
    static QString sterhulp(const Werkrij& rij);

    // The entries of "Meer", in order; `scheidingErvoor` puts a divider above one.
    struct Menuitem {
        enum class Soort {
            categorieen,
            tags,
            instrumenten,
            importeren,
            bestandenInlezen,
            exporteren,
            delen,
            geleende
        };
        Soort soort;
        QString titel;
        bool scheidingErvoor = false;
        bool operator==(const Menuitem&) const = default;
    };
    QList<Menuitem> meerMenu() const;
    void kies(Menuitem::Soort soort);

    // The shown own works, in the shown order, as the works CSV; the screen then offers to save it.
    void exporteer();
    const std::optional<QString>& teBewaren() const { return m_teBewaren; }

    // A place the library puts works on: an enrolment or a group lesson hour, by id, with its label.
    // Apart from the target of a repertoire choice that a chooser sheet keeps while it is open.
    struct Repertoiredoel {
        enum class Soort { inschrijving, groep };

        QString id;
        QString naam;
        Soort soort = Soort::inschrijving;

        bool operator==(const Repertoiredoel&) const = default;
    };

    // The repertoire chooser's target for a group lesson hour: its id, named after the group.
    static Repertoiredoel groepsdoel(const Lesuur& lesuur);
    // What the chooser offers for the works: the title line, a single own work's parts, the pupils'
    // enrolments and the group hours of the year in view; choosing puts the works on the target.
    Repertoirekiezerinvoer repertoirekiezer(const Werkselectie& selectie);
    // The active pupils' enrolments of the year in view outside group subjects, by name.
    QList<Repertoiredoel> leerlingdoelen() const;
    // The group lesson hours, by name.
    QList<Repertoiredoel> groepsdoelen() const;
    // Adds each work to the target (found anew; a vanished one does nothing), whole or with the chosen
    // parts, and says in a short notice how many were added.
    void zetWerkenOpRepertoire(const QString& doelId, bool groep, const QStringList& delen,
                               const Werkselectie& selectie);
    // The notice after putting `aantal` works on the target named `naam`: how many were new, or that
    // they were there already, and how many colleagues' works could not be copied.
    static QString repertoiremelding(qint64 toegevoegd, qint64 mislukt, qint64 aantal, const QString& naam);

    // The empty state's text while no row shows.
    std::optional<QString> leegtekst();

    Kastsleutel kastsleutel() const;
    // Sorted by `volgorde`; built again only when the store or a filter changed.
    const Kastgegevens& kastgegevens();
    // Every offered work in the screen's order, of which `kastgegevens` picks its rows.
    const Kastcache::Geordend& geordendeKast();
    QList<Kastwerk> zichtbareWerken() const;
    QString aantaltekst();

signals:
    // The table data may differ: the store, a filter or the delayed search changed.
    void gegevensGewijzigd();
    // Anything else the screen shows: the typed search, the selection, the columns, a sheet.
    void toestandGewijzigd();

private:
    Administratie& m_administratie;
    const bool m_ingebed;
    const bool m_enkelFavorieten;
    const std::function<void()> m_deelBeheren;
    Voorkeuren* m_voorkeuren;
    Wekker& m_wekker;

    QString m_zoek;
    std::optional<Werk::Graad> m_graadFilter;
    std::optional<QString> m_categorieFilter;
    QSet<QString> m_tagFilters;
    std::optional<QString> m_vanFilter;
    bool m_favorietFilter = false;
    QSet<QString> m_selectie;
    QList<Werkvolgorde::Sleutel> m_volgorde{{QStringLiteral("titel"), true}};
    Bibliotheekkolommen m_kolommen;
    std::optional<Werk> m_bewerken;
    std::optional<Kastwerk> m_bekijken;
    bool m_geleendeBeheren = false;
    bool m_inlezen = false;
    bool m_partiturenInlezen = false;
    std::optional<Bibliotheekinstellingen::Lijst> m_lijstbeheer;
    bool m_exporteren = false;
    std::optional<QString> m_teBewaren;
    std::optional<Partituurkeuze> m_kijken;
    std::optional<Partituurkeuze> m_delen;
    std::optional<Werkselectie> m_naarRepertoire;
    std::optional<Verwijdering> m_verwijdering;
    Kastcache m_kastcache;
    QString m_zoekVertraagd;

    std::optional<Wekker::Id> m_zoekwekker;
    quint64 m_zoekgeneratie = 0;
};
