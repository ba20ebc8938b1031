#pragma once

#include "Kern/Bibliotheek/Partituurkeuze.h"
#include "Kern/Bibliotheek/RepertoireStatus.h"
#include "Kern/Bibliotheek/Repertoirefilter.h"
#include "Kern/Bibliotheek/Repertoireregel.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Repertoire/Lesbinding.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class Administratie;
class Voorkeuren;

// What the repertoire card of a pupil or a group lesson shows and what its actions do: the most recent
// pieces that pass the filter kept per place, the summary under them, the drop of works from the library
// and the lesson's lists of works it keeps in step. It keeps no copy of the repertoire: every answer is
// read from the store again.
class Repertoirekaartmodel : public QObject {
    Q_OBJECT

public:
    // Where the card stands; each place keeps its own filter.
    enum class Plaats { les, fiche };
    static QString ruweWaarde(Plaats plaats);
    static std::optional<Plaats> plaatsUit(const QString& tekst);
    // "repertoirefilter." followed by the place's raw value.
    static QString filtersleutel(Plaats plaats);

    static inline const QString uitleg = QStringLiteral(
        "Onder \u22ef of met de rechtermuisknop op een regel: het deel, de status en het schooljaar, de "
        "partituur delen, of het werk van het repertoire halen.");
    static inline const QString toevoeghulp =
        QStringLiteral("Kies een werk uit de bibliotheek voor het repertoire");

    // `leerlingId` is empty for a group; works go onto `inschrijving`, or onto every member of `groep`.
    Repertoirekaartmodel(Administratie& administratie, Voorkeuren& voorkeuren, QString leerlingId,
                         std::optional<Inschrijving> inschrijving, bool aanvaardt,
                         std::optional<Lesbinding> ookIn, bool alleVakken, std::optional<Lesuur> groep,
                         Plaats plaats, QObject* ouder = nullptr);

    Administratie& administratie() const;
    Voorkeuren& voorkeuren() const { return m_voorkeuren; }
    const QString& leerlingId() const { return m_leerlingId; }
    const std::optional<Inschrijving>& inschrijving() const { return m_inschrijving; }
    const std::optional<Lesuur>& groep() const { return m_groep; }
    const std::optional<Lesbinding>& ookIn() const { return m_ookIn; }
    bool alleVakken() const { return m_alleVakken; }
    Plaats plaats() const { return m_plaats; }

    // The stored filter of the place; nothing stored is the filter that hides nothing.
    Repertoirefilter filter() const;
    void zetFilter(const Repertoirefilter& filter);
    // "Toon alles".
    void toonAlles() { zetFilter(Repertoirefilter::alles()); }

    // Every entry, newest started first; those the filter lets through; those listed.
    QList<Repertoireregel> stukken() const;
    QList<Repertoireregel> zichtbaar() const;
    // No limit for a group; 3 on a lesson, 5 on the record.
    std::optional<qsizetype> recentAantal() const;
    QList<Repertoireregel> rijen() const;
    // The categories of the entries' works, for the filter buttons.
    QStringList categorieen() const;

    // What the list shows when it has no rows: the line about the filter while entries are hidden,
    // the empty text without any entry; nothing while there are rows.
    std::optional<QString> gefilterdtekst() const;
    std::optional<QString> leegtekst() const;
    std::optional<QString> samenvatting() const;
    // The button for the whole repertoire: "Alle n tonen…" or "In een tabel…"; none for a group or
    // without entries.
    std::optional<QString> tabelknop() const;

    // The add button and the drop target.
    bool kanToevoegen() const { return m_inschrijving || m_groep; }
    bool neemtAan() const { return m_aanvaardt && kanToevoegen(); }
    void zetAanvaardt(bool aanvaardt);
    // The record's first enrolment of the year it shows, which changes with that year.
    void zetInschrijving(std::optional<Inschrijving> inschrijving);
    // The warm background of the record when it shows one subject only; the symbol on a tile there.
    bool warm() const { return m_plaats == Plaats::fiche && !m_alleVakken; }
    bool symboolInVlak() const { return m_plaats == Plaats::fiche; }

    // Dropped library rows by their keys (`Kastwerk::sleutel`: an own work's id, a colleague's
    // "owner id|work id"): each known one goes on the repertoire and, with a lesson, is recorded in it
    // under the own work's id. Whether any key was a known work.
    bool neemWerken(const QStringList& sleutels);

    // What a row's actions change: the item, or on a group every member's item of that work.
    QStringList idsVoorRij(const Repertoireregel& regel) const;
    std::optional<QString> viaGroep(const Repertoireregel& regel) const;
    void zetStatus(const Repertoireregel& regel, RepertoireStatus status);
    void zetDeelAf(const Repertoireregel& regel, const QString& deel, bool afgewerkt);
    void zetJaar(const Repertoireregel& regel, const Schooljaar& jaar);

    // The question before a piece goes; only its confirmation removes it.
    Verwijdering vraagVerwijdering(const Repertoireregel& regel);
    void verwijder(const Repertoireregel& regel);

    // The switch "Meesturen met de lesmail": none without lesson, on a group, or for a work without
    // files; else whether the lesson's mail carries the work.
    std::optional<bool> meesturen(const Repertoireregel& regel) const;
    void zetMeesturen(const Repertoireregel& regel, bool aan);

    // A file of an own work to look at or to share.
    static Partituurkeuze keuze(const Werk& werk, const Werk::Bestand& bestand) {
        return {werk, bestand, {}};
    }

signals:
    // The entries, the filter or the lesson's lists may read differently now.
    void gewijzigd();

private:
    void wijzigLes(const std::function<void(Les&)>& wijziging);

    QPointer<Administratie> m_administratie;
    Voorkeuren& m_voorkeuren;
    QString m_leerlingId;
    std::optional<Inschrijving> m_inschrijving;
    bool m_aanvaardt;
    std::optional<Lesbinding> m_ookIn;
    bool m_alleVakken;
    std::optional<Lesuur> m_groep;
    Plaats m_plaats;
};
