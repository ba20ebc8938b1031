#pragma once

#include "Kern/Bibliotheek/Kastwerk.h"
#include "Kern/Bibliotheek/Kiesrijstand.h"
#include "Kern/Bibliotheek/Partituurkeuze.h"
#include "Kern/Bibliotheek/Repertoirekeuzestand.h"
#include "Kern/Bibliotheek/Werk.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class Administratie;
class Voorkeuren;

// The chooser with which works, or single parts of them, go on a target (a repertoire, a recital
// programme) and come off again: the library's own and borrowed works, searched and narrowed, each
// work's parts on demand. It knows nothing of the target: the host answers how each work and part
// stands and carries out every click. The list model has one entry per work row and per part of
// an opened work; what a row shows is asked when the view draws it.
class Werkdelenkiezermodel : public QAbstractListModel {
    Q_OBJECT

public:
    // The host is asked about the work with its owner: a colleague's work and an own work may share
    // an id, and only the own one can already be on the target.
    using Rijstandvraag = std::function<Kiesrijstand(const Kastwerk&)>;
    using Standvraag = std::function<Repertoirekeuzestand(const Kastwerk&, const std::optional<QString>&)>;
    using Wissel = std::function<void(const Kastwerk&, const std::optional<QString>&)>;

    enum class Icoon { chevron, chevronOpen, vinkje, plus };
    enum class Kleur { groen, accent, secundair };

    // A work row as drawn.
    struct Werkrij {
        Kastwerk kastwerk;
        bool heeftDelen = false;
        bool isOpen = false;
        bool alErop = false; // without parts and on from before: not clickable
        Kiesrijstand stand;
        Icoon icoon = Icoon::plus;
        Kleur icoonkleur = Kleur::accent;
        QString titel;
        std::optional<QString> herkomst; // "van …" and the composer
        std::optional<QString> gegevens; // grade, number, parts, the host's status
        std::optional<QString> delenVoorGraad;
        QString hulptekst;
        QList<Werk::Bestand> bekijkbaar; // score control: none, one button, or a menu
        QString ooghulptekst;
    };

    // An entry of an opened work's part list: "Heel het werk" (no part) or one part.
    struct Deelregel {
        std::optional<QString> deel;
        QString label;
        Repertoirekeuzestand stand;
        bool alErop = false;
        Icoon icoon = Icoon::plus;
        Kleur icoonkleur = Kleur::accent;
        QString hulptekst;
    };

    // `voorkeuren` may be null: the two filter settings then last as long as the chooser.
    Werkdelenkiezermodel(Administratie& administratie, QString titel, QString ondertitel, QString waarop,
                         Rijstandvraag rijstand, Standvraag stand, Wissel wissel, Voorkeuren* voorkeuren,
                         QObject* ouder = nullptr);

    Administratie& administratie() const;
    const QString& titel() const { return m_titel; }
    const QString& ondertitel() const { return m_ondertitel; }
    const QString& waarop() const { return m_waarop; }

    // Search, untrimmed: one space is a search that every work passes.
    const QString& zoek() const { return m_zoek; }
    void zetZoek(const QString& zoek);

    bool enkelFavorieten() const;
    void zetEnkelFavorieten(bool aan);
    QString gradentekst() const;
    // One grade replaces the whole stored choice; none clears it.
    void kiesGraad(std::optional<Werk::Graad> graad);

    QList<Werk::Graad> aanwezigeGraden() const { return m_aanwezigeGraden; }
    std::optional<Werk::Graad> gekozenGraad() const { return m_gekozenGraad; }
    bool toontGraadpil() const { return m_aanwezigeGraden.size() >= 2; }

    const QList<Kastwerk>& getoondeWerken() const { return m_getoond; }
    // The opened and the clicked works, by row key (`Kastwerk::sleutel`).
    const QSet<QString>& open() const { return m_open; }
    const QSet<QString>& gekozen() const { return m_gekozen; }
    QString telregel() const;
    // Only while no work is shown.
    std::optional<QString> leegtekst() const;

    Werkrij werkrij(const Kastwerk& kastwerk) const;
    QList<Deelregel> deelregels(const Kastwerk& kastwerk) const;

    // The entries of the list: a work row, or a part entry of an opened work.
    struct Regel {
        qsizetype werk = 0; // index in getoondeWerken
        bool isDeel = false;
        std::optional<QString> deel;

        bool operator==(const Regel&) const = default;
    };
    const QList<Regel>& regels() const { return m_regels; }
    // Works are named by their row key (`Kastwerk::sleutel`) from here on.
    std::optional<qsizetype> rijVanWerk(const QString& sleutel) const;

    // A click on a row: a work with parts opens or closes, one without is toggled on the target.
    void klikWerk(const QString& sleutel);
    void klikDeel(const QString& sleutel, const std::optional<QString>& deel);
    // The score control: `kijken` is set and the viewer asked for.
    void bekijk(const QString& sleutel, const QString& bestandId);
    const std::optional<Partituurkeuze>& kijken() const { return m_kijken; }
    void sluitKijken();
    void gereed();

    // The host's answers changed (its target, its record of what this showing added): the rows are
    // drawn and measured again; which works are listed does not change by it.
    void verfris();

    int rowCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void gewijzigd();
    void bekijken(const Partituurkeuze& keuze);
    void sluit();

private:
    void herbouw();
    const Kastwerk* werkMetSleutel(const QString& sleutel) const;
    bool laatZien(const Kastwerk& kastwerk) const;

    // The two settings the library column beside a lesson shares; only these four touch them.
    bool leesFavorieten() const;
    QString leesGradentekst() const;
    void schrijfFavorieten(bool aan);
    void schrijfGradentekst(const QString& tekst);

    QPointer<Administratie> m_administratie;
    QString m_titel;
    QString m_ondertitel;
    QString m_waarop;
    Rijstandvraag m_rijstand;
    Standvraag m_stand;
    Wissel m_wissel;
    QPointer<Voorkeuren> m_voorkeuren;
    bool m_eigenFavorieten = false;
    QString m_eigenGradentekst;

    QString m_zoek;
    QSet<QString> m_open;
    QSet<QString> m_gekozen;
    std::optional<Partituurkeuze> m_kijken;

    QList<Kastwerk> m_lijst;
    QList<Werk::Graad> m_aanwezigeGraden;
    std::optional<Werk::Graad> m_gekozenGraad;
    QList<Kastwerk> m_getoond;
    QList<Regel> m_regels;
};
