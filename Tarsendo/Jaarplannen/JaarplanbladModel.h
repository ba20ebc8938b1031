#pragma once

#include "Bewaren/BewaarNaRust.h"
#include "Kern/Basis/Uitvoerbestand.h"
#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Jaarplannen/Doelwit.h"
#include "Kern/Jaarplannen/Itembron.h"
#include "Kern/Jaarplannen/Jaarplan.h"
#include "Kern/Jaarplannen/Onderwijsdoel.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Jaarplannen/Bijlagehouder.h"
#include "Tarsendo/Jaarplannen/DoelenkolomModel.h"
#include "Tarsendo/Jaarplannen/Jaarplantab.h"
#include "Tarsendo/Jaarplannen/Jaarplanwerk.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Administratie;
class Itembewerking;

// The sheet of one year plan, of a pupil's enrolment or of a group lesson hour. It keeps no copy of
// the plan: every read asks the store by the owner id and every change goes to the store at once;
// only the note being typed lives here and is saved once the typing pauses.
class JaarplanbladModel : public QObject {
    Q_OBJECT

public:
    // One work of the plan as the sheet lists it.
    struct Jaarwerk {
        QString id;
        QString titel;
        QString ondertitel;
        QString omschrijving;

        bool operator==(const Jaarwerk&) const = default;
    };
    using Kies = std::function<void(const QString& inschrijvingId)>;

    // A pupil's plan; `kies` shows the plan of another enrolment.
    JaarplanbladModel(Administratie& administratie, Inschrijving inschrijving, Kies kies = {},
                      Wekker& wekker = Wekker::systeem(), QObject* ouder = nullptr);
    // A group's plan, shown through the group enrolment of the hour; it offers no other plan.
    JaarplanbladModel(Administratie& administratie, const Lesuur& groep, Wekker& wekker = Wekker::systeem(),
                      QObject* ouder = nullptr);
    ~JaarplanbladModel() override;

    Administratie& administratie() const { return m_administratie; }
    const Inschrijving& inschrijving() const { return m_inschrijving; }
    const std::optional<Lesuur>& groep() const { return m_groep; }
    const Kies& kies() const { return m_kies; }
    // The owner id: the enrolment's, or the lesson hour's for a group.
    const QString& houderId() const { return m_inschrijving.id; }

    // The store's current version of the enrolment, else the sheet's own.
    Inschrijving actueleInschrijving() const;
    Jaarplan plan() const;
    Itembron bron() const;
    QList<Jaarwerk> werken() const;
    Bijlagehouder bijlagehouder() const;

    // The works with the goals the plan links to each.
    QList<Jaarplanwerk> jaarplanwerken() const;
    // The pupil's item of the work in the plan's year.
    std::optional<RepertoireItem> repertoireitem(const QString& werkId) const;
    // The works list's actions on a pupil's plan: pick a work from the library, ask to take one off
    // the repertoire, and take it off (its goal links stay in the plan for when it comes back).
    void kiesWerk() { zetWerkKiezen(true); }
    void vraagWerkWeg(const Jaarplanwerk& werk);
    void haalWerkWeg(const QString& werkId, const QString& itemId);
    // Whose plan this is, for the header.
    QString naam() const;
    // The pupil's full name; "Naamloze leerling" when it is empty, "Leerling" for a pupil not known.
    static QString leerlingnaam(const Administratie& administratie, const QString& leerlingId);

    Jaarplantab tab() const { return m_tab; }
    void zetTab(Jaarplantab tab);
    // What leaving a tab ends: the open item and the selection when leaving the items, the chosen work
    // and attachment when leaving their tabs.
    void tabGewijzigd(Jaarplantab nieuw);
    // "Items (3)"; the note never counts.
    QString tablabel(Jaarplantab tab) const;

    Itembewerking& bewerking() const { return *m_bewerking; }
    // Writes the open item's copy into the plan, closes the editor and clears empty items away.
    void rondBewerkingAf();

    const std::optional<QString>& gekozenWerk() const { return m_gekozenWerk; }
    void zetGekozenWerk(std::optional<QString> id);
    const std::optional<QString>& gekozenBijlage() const { return m_gekozenBijlage; }
    void zetGekozenBijlage(std::optional<QString> id);

    // The note as typed; stored a second after the last change and at once when the sheet goes.
    const QString& notitie() const { return m_notitie->waarde(); }
    void zetNotitie(const QString& notitie);
    void bewaarNotitie(const QString& notitie);
    // Stores a note still waiting.
    void bewaarNotitieNu() { m_notitie->bewaarNu(); }
    bool notitieWacht() const { return m_notitie->wachtend(); }
    // Shows the stored note again, after the plan was changed as a whole.
    void leesNotitie();
    // Stores the waiting note when the object hides, closes or is deactivated.
    void volg(QObject* object);

    // Goals column.
    bool heeftDoelen() const;
    QList<Onderwijsdoel> doelen() const;
    std::optional<Doelwit> doelwit() const;
    std::optional<Doelwit> doelwitVanKoppeling(const std::optional<QString>& id) const;
    QString bronnaam() const;
    std::optional<QString> ontbreekt() const;
    DoelenkolomModel::Invoer doelenkolomInvoer() const;

    // The sheet is shown: items of library works move onto the repertoire, now and whenever the
    // number of works in the library changes.
    void toon();
    // The sheet goes: the open item is finished and a waiting note stored.
    void verdwijn();
    // The picker's action: the open item finished first.
    void kiesNaAfwerken(const QString& inschrijvingId);
    // The exports: the open item's copy and a note changed since it was read go into the plan first
    // (the editor stays open), then the file and its proposed name wait for the save panel. On
    // failure only `melding` is set.
    void bewaarAlsRekenblad();
    void bewaarAlsPdf();
    void schrijfNotitie() { bewaarNotitieNu(); }
    static inline const QString rekenbladMislukt =
        QStringLiteral("Het jaarplan kon niet als rekenblad gemaakt worden.");
    // The empty items list offers a template; nothing is open then.
    void sjabloonOvernemen() { zetSjabloonImporteren(true); }
    // The header's actions: the open item finished before either template sheet.
    void vraagSjabloonImport();
    void vraagSjabloonBewaren();

    // What the sheet presents.
    bool werkKiezen() const { return m_werkKiezen; }
    void zetWerkKiezen(bool aan);
    bool sjabloonImporteren() const { return m_sjabloonImporteren; }
    void zetSjabloonImporteren(bool aan);
    bool sjabloonBewaren() const { return m_sjabloonBewaren; }
    void zetSjabloonBewaren(bool aan);
    const std::optional<Uitvoerbestand>& afdruk() const { return m_afdruk; }
    const QString& afdruknaam() const { return m_afdruknaam; }
    void zetAfdruk(std::optional<Uitvoerbestand> afdruk, QString naam = {});
    const std::optional<QString>& melding() const { return m_melding; }
    void zetMelding(std::optional<QString> melding);
    const std::optional<Verwijdering>& verwijdering() const { return m_verwijdering; }
    void zetVerwijdering(std::optional<Verwijdering> verwijdering);
    const std::optional<Inschrijving>& vorigJaar() const { return m_vorigJaar; }
    void zetVorigJaar(std::optional<Inschrijving> vorigJaar);
    bool zoektVorigJaar() const { return m_zoektVorigJaar; }
    void zetZoektVorigJaar(bool zoekt);

signals:
    // The plan in the store, the tab or a choice changed: everything shown is read anew.
    void gewijzigd();
    // Only the store changed (not the edit state): the items column takes the plan anew.
    void planGewijzigd();
    // The note was read anew from the store.
    void notitieGewijzigd();
    // One of the presentations opened or closed.
    void presentatieGewijzigd();

private:
    JaarplanbladModel(Administratie& administratie, Inschrijving inschrijving, std::optional<Lesuur> groep,
                      Kies kies, Wekker& wekker, QObject* ouder);
    void storeGewijzigd();
    void bereidUitvoerVoor();
    void maakNotitie(const QString& begin);
    void werkenGeteld();

    Administratie& m_administratie;
    Inschrijving m_inschrijving;
    std::optional<Lesuur> m_groep;
    Kies m_kies;
    Wekker& m_wekker;
    Jaarplantab m_tab = Jaarplantab::items;
    Itembewerking* m_bewerking;
    std::optional<QString> m_gekozenWerk;
    std::optional<QString> m_gekozenBijlage;
    bool m_werkKiezen = false;
    bool m_sjabloonImporteren = false;
    bool m_sjabloonBewaren = false;
    std::optional<Uitvoerbestand> m_afdruk;
    QString m_afdruknaam;
    std::optional<QString> m_melding;
    std::optional<Verwijdering> m_verwijdering;
    std::optional<Inschrijving> m_vorigJaar;
    bool m_zoektVorigJaar = false;
    bool m_getoond = false;
    qsizetype m_aantalWerken = 0;
    QList<QPointer<QObject>> m_gevolgd;
    // Last: its destructor may still store the note.
    std::unique_ptr<BewaarNaRust<QString>> m_notitie;
};
