#pragma once

#include "Kern/Bibliotheek/Repertoirefilter.h"
#include "Kern/Bibliotheek/Repertoireregel.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Repertoire/Repertoiretabelrij.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class Administratie;

// A pupil's whole repertoire as one sortable table: the rows, the sheet's own filter (a copy, never
// written back), the search, the sort keys, the count line and what the right-click menu offers.
// Everything is computed from the store when asked, so the table follows every change.
class Repertoiretabelmodel : public QObject {
    Q_OBJECT

public:
    enum class Kolom { titel, componist, jaar, leerjaar, categorie, status };
    struct Kolominfo {
        Kolom kolom;
        QString kop;
        int minimum;
        int ideaal;
    };
    struct Sleutel {
        Kolom kolom;
        bool oplopend = true;
        bool operator==(const Sleutel&) const = default;
    };
    // The menu of one id or of several: for one row its own work when the teacher has it (viewing and
    // sharing are offered only then); for several ids only the repertoire actions.
    struct Rijmenu {
        QStringList ids;
        std::optional<Repertoiretabelrij> rij; // one id only
        std::optional<Werk> werk;              // one id with an own work only
    };

    static const QList<Kolominfo>& kolommen();
    static inline const QString hinttekst = QStringLiteral(
        "Rechtsklik op een regel voor de partituur, een deellink, de status en het schooljaar \u2014 op "
        "meerdere regels tegelijk werkt het ook.");
    static inline const QString hintsleutel = QStringLiteral("repertoireblad.rechtsklik");
    static inline const QString zoekprompt = QStringLiteral("Zoek op titel, componist of schooljaar");

    Repertoiretabelmodel(Administratie& administratie, QString leerlingId, std::optional<Inschrijving> vak,
                         Repertoirefilter filter, QObject* ouder = nullptr);

    Administratie& administratie() const;
    const QString& leerlingId() const { return m_leerlingId; }

    // "" without such a pupil, "Naamloze leerling" for a pupil without a name.
    QString leerlingnaam() const;
    QList<Repertoiretabelrij> alleRijen() const;
    // Filtered, searched and sorted.
    QList<Repertoiretabelrij> rijen() const;
    QString telling() const;
    // The empty state's text while no row shows.
    std::optional<QString> leegtekst() const;
    // For the category pill: of every item, whatever the filter.
    QStringList categorieen() const;

    const Repertoirefilter& filter() const { return m_filter; }
    void zetFilter(const Repertoirefilter& filter);
    const QString& zoek() const { return m_zoek; }
    void zetZoek(const QString& zoek);
    const QList<Sleutel>& volgorde() const { return m_volgorde; }
    void zetVolgorde(QList<Sleutel> volgorde);
    // A click on a header: that column becomes the key, or, when it is already, turns around.
    void klikKolom(Kolom kolom);

    static void sorteer(QList<Repertoiretabelrij>& rijen, const QList<Sleutel>& volgorde);

    // The ids a right click on `geklikt` is about: the selection when it holds the clicked row, else
    // that row alone; `selectie` in the order the table yields it.
    static QStringList menuIds(const QStringList& selectie, const QString& geklikt);
    // Nothing for no id, or for one id whose row is not shown.
    std::optional<Rijmenu> menu(const QStringList& ids) const;

    Verwijdering vraagVerwijdering(const Repertoiretabelrij& rij);

signals:
    // Anything shown may have changed: the store, the filter, the search or the order.
    void gewijzigd();

private:
    QList<Repertoireregel> regels() const;
    static Repertoiretabelrij rijVan(const Repertoireregel& regel);

    QPointer<Administratie> m_administratie;
    QString m_leerlingId;
    std::optional<Inschrijving> m_vak;
    Repertoirefilter m_filter;
    QString m_zoek;
    QList<Sleutel> m_volgorde{{Kolom::jaar, false}};
};
