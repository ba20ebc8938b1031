#pragma once

#include "Kern/Academies/Academie.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include "Tarsendo/Instellingen/Instrumentbewerking.h"
#include <functional>

#include <optional>

class Administratie;

// A request for one academy's sheet or question.
struct Academieverwijzing {
    QString id;
    bool operator==(const Academieverwijzing&) const = default;
};

struct Vestigingbewerking {
    QString academieId;
    Academie::Vestiging vestiging;
    bool operator==(const Vestigingbewerking&) const = default;
};

// Everything the academies page shows and does: one card per academy with its subjects and branches,
// the three deletion questions, the rename, the failure line and the order in which the branch sheets
// open. The sheets themselves are the widget's; this only holds which one is asked for.
class AcademieinstellingenModel : public QObject {
    Q_OBJECT

public:
    struct Status {
        QString tekst;
        QColor kleur;
        bool operator==(const Status&) const = default;
    };
    struct Rij {
        QString titel;
        QString ondertitel;
        std::optional<Status> status;
        bool eerste = false;
        bool verwijderbaar = true;
        bool operator==(const Rij&) const = default;
    };
    struct Kaart {
        Academie academie;
        QString ondertitel; // abbreviation and number of branches
        bool specialisatieknop = false;
        QList<Academie::Instrument> vakken;
        QList<Rij> vakrijen;
        QList<Academie::Vestiging> vestigingen;
        QList<Rij> vestigingrijen;
    };

    // The store operations of the branches, handed in by whoever has them.
    struct Vestigingacties {
        std::function<std::optional<Academie::Vestiging>(const QString& academieId, const QString& naam)>
            maak;
        std::function<void(const QString& vestigingId, const QString& academieId)> verwijder;
    };

    static inline const QString uitleg =
        QStringLiteral("De kleur waaraan je een academie herkent in het rooster, de lesdag en de lijsten, de "
                       "vestigingen waar je lesgeeft, welke vakken er bij deze school horen, en van wie de "
                       "mails naar haar leerlingen komen.");

    AcademieinstellingenModel(Administratie& administratie, Vestigingacties vestigingacties,
                              QObject* ouder = nullptr);

    Administratie& administratie() const;
    QList<Kaart> kaarten() const;
    Kaart kaart(const Academie& academie) const;

    // Subjects by name, grouped by their exact group; the standard groups in their order, then other
    // groups by name, then the subjects without a group.
    static QList<Academie::Instrument> vakvolgorde(QList<Academie::Instrument> vakken);

    // The deletion questions, with their counts taken now.
    Verwijdering academieVerwijdering(const QString& academieId);
    Verwijdering vakVerwijdering(const QString& academieId, const Academie::Instrument& vak) const;
    // Whether a branch can be removed here: the store operation was handed in.
    bool kanVestigingVerwijderen() const { return bool(m_vestigingacties.verwijder); }
    Verwijdering vestigingVerwijdering(const QString& academieId, const Academie::Vestiging& vestiging) const;

    // The academy deletion: the store removes it only when the cloud has; its failure is shown.
    QCoro::Task<> verwijderAcademie(QString academieId);
    const std::optional<QString>& fout() const { return m_fout; }

    // Rename: the field starts at the current name; the store trims and ignores blank or unchanged.
    void vraagHernoeming(const QString& academieId);
    const std::optional<Academieverwijzing>& teHernoemen() const { return m_teHernoemen; }
    const QString& nieuweNaam() const { return m_nieuweNaam; }
    void zetNieuweNaam(const QString& naam) { m_nieuweNaam = naam; }
    void bewaarNaam();
    void hernoemingGesloten();

    void voegSpecialisatiegraadToe(const QString& academieId);

    // A request of the host, whenever it arrives: the new-branch sheet for that academy, once.
    void neemVerzoekOver(std::optional<QString>& nieuweVestigingVoor);
    void vraagNieuweVestiging(const QString& academieId);
    const std::optional<Academieverwijzing>& nieuweVestigingIn() const { return m_nieuweVestigingIn; }
    // The sheet made a branch: its record opens once the sheet has gone.
    void vestigingGemaakt(const QString& academieId, const QString& naam);
    void nieuweVestigingGesloten();
    void openVestiging(const QString& academieId, const Academie::Vestiging& vestiging);
    const std::optional<Vestigingbewerking>& vestigingOpen() const { return m_vestigingOpen; }
    void vestigingGesloten();

signals:
    void gewijzigd();
    // A sheet state went from nothing to a value: the widget opens that sheet.
    void nieuweVestigingGevraagd();
    void vestigingGevraagd();

private:
    qint64 lesmomentenVan(const QString& vestigingId) const;
    qint64 leerlingenVan(const QString& vestigingId) const;

    QPointer<Administratie> m_administratie;
    Vestigingacties m_vestigingacties;
    std::optional<QString> m_fout;
    std::optional<Academieverwijzing> m_teHernoemen;
    QString m_nieuweNaam;
    std::optional<Academieverwijzing> m_nieuweVestigingIn;
    std::optional<Vestigingbewerking> m_daarnaOpenen;
    std::optional<Vestigingbewerking> m_vestigingOpen;
};
