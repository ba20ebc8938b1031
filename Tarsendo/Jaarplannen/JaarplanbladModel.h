#pragma once

#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Jaarplannen/Jaarplan.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Jaarplannen/Jaarplanbladbasismodel.h"
#include "Tarsendo/Jaarplannen/Jaarplanwerk.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Administratie;

// The sheet of one year plan, of a pupil's enrolment or of a group lesson hour. It keeps no copy of
// the plan: every read asks the store by the owner id and every change goes to the store at once;
// only the note being typed lives here and is saved once the typing pauses.
class JaarplanbladModel : public Jaarplanbladbasismodel {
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

    const Inschrijving& inschrijving() const { return m_inschrijving; }
    const std::optional<Lesuur>& groep() const { return m_groep; }
    const Kies& kies() const { return m_kies; }
    // The owner id: the enrolment's, or the lesson hour's for a group.
    const QString& houderId() const { return m_inschrijving.id; }

    // The store's current version of the enrolment, else the sheet's own.
    Inschrijving actueleInschrijving() const;
    Jaarplan plan() const;
    Itembron bron() const override;
    QList<Jaarwerk> werken() const;
    Bijlagehouder bijlagehouder() const override;

    // The works with the goals the plan links to each.
    QList<Jaarplanwerk> jaarplanwerken() const;
    // The pupil's item of the work in the plan's year.
    std::optional<RepertoireItem> repertoireitem(const QString& werkId) const;
    // The works list's actions on a pupil's plan besides `kiesWerk`: ask to take one off the
    // repertoire, and take it off (its goal links stay in the plan for when it comes back).
    void vraagWerkWeg(const Jaarplanwerk& werk);
    void haalWerkWeg(const QString& werkId, const QString& itemId);
    // Whose plan this is, for the header.
    QString naam() const;
    // The pupil's full name; "Naamloze leerling" when it is empty, "Leerling" for a pupil not known.
    static QString leerlingnaam(const Administratie& administratie, const QString& leerlingId);

    // "Items (3)", "Repertoire (2)", …; the note never counts.
    QString tablabel(Jaarplantab tab) const override;

    void bewaarNotitie(const QString& notitie) override;
    // Shows the stored note again, after the plan was changed as a whole.
    void leesNotitie();

    // Goals column.
    QList<Onderwijsdoel> doelen() const override;
    QString bronnaam() const override;
    std::optional<QString> ontbreekt() const;
    DoelenkolomModel::Invoer doelenkolomInvoer() const override;

    // The sheet is shown: items of library works move onto the repertoire, now and whenever the
    // number of works in the library changes.
    void toon() override;
    void verdwijn() override;
    // The picker's action: the open item finished first.
    void kiesNaAfwerken(const QString& inschrijvingId);
    // The exports: the open item's copy and a note changed since it was read go into the plan first
    // (the editor stays open), then the file and its proposed name wait for the save panel. On
    // failure only `melding` is set.
    void bewaarAlsRekenblad();
    void bewaarAlsPdf();
    static inline const QString rekenbladMislukt =
        QStringLiteral("Het jaarplan kon niet als rekenblad gemaakt worden.");
    // The empty items list offers a template; nothing is open then.
    void sjabloonOvernemen() { zetSjabloonImporteren(true); }
    // The header's actions: the open item finished before either template sheet.
    void vraagSjabloonImport();
    void vraagSjabloonBewaren();

    // What the sheet presents besides what every plan sheet does.
    bool sjabloonImporteren() const { return m_sjabloonImporteren; }
    void zetSjabloonImporteren(bool aan);
    bool sjabloonBewaren() const { return m_sjabloonBewaren; }
    void zetSjabloonBewaren(bool aan);
    const std::optional<Inschrijving>& vorigJaar() const { return m_vorigJaar; }
    void zetVorigJaar(std::optional<Inschrijving> vorigJaar);
    bool zoektVorigJaar() const { return m_zoektVorigJaar; }
    void zetZoektVorigJaar(bool zoekt);

protected:
    std::optional<QString> bewaardeNotitie() const override { return plan().notitie; }

private:
    JaarplanbladModel(Administratie& administratie, Inschrijving inschrijving, std::optional<Lesuur> groep,
                      Kies kies, Wekker& wekker, QObject* ouder);
    void werkenGeteld();

    Inschrijving m_inschrijving;
    std::optional<Lesuur> m_groep;
    Kies m_kies;
    bool m_sjabloonImporteren = false;
    bool m_sjabloonBewaren = false;
    std::optional<Inschrijving> m_vorigJaar;
    bool m_zoektVorigJaar = false;
    bool m_getoond = false;
    qsizetype m_aantalWerken = 0;
};
