#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Klok.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Toonmomenten/Programmakeuze.h"
#include "Tarsendo/Toonmomenten/Repetitiekeuze.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class Administratie;

// The recitals screen: the recitals of the school year, narrowed by academy, the one shown in the
// detail, the sheet that is open and the pending deletion. Requests of the main window (a recital
// to show, an add request) come in through two take-once hooks.
class ToonmomentenModel : public QObject {
    Q_OBJECT

public:
    // Each hook hands over its pending value and leaves none behind.
    struct Verzoeken {
        std::function<std::optional<QString>()> neemKies;
        std::function<std::optional<Agendaverzoek>()> neemVerzoek;
    };

    // One row of the list column.
    struct Rij {
        QString id;
        QString symbool;
        QString titel;
        QString details; // "za 9 mei · Zaal", or "Datum volgt"
        bool datumVolgt = false;
        std::optional<QString> academies;
        qsizetype aantal = 0;
        QString hulp; // "1 leerling doet mee"
        bool gekozen = false;
        bool voorbij = false;
    };

    static inline const QString titel = QStringLiteral("Toonmomenten");
    static inline const QString uitleg = QStringLiteral(
        "Hier staan de activiteiten waarvoor leerlingen een programma hebben: toonmomenten, technische "
        "proeven, en andere activiteiten waarbij je dat aanvinkte. Ze staan ook bij Activiteiten.");
    static inline const QString leegLijst = QStringLiteral("Nog geen toonmomenten dit schooljaar.");
    static inline const QString leegDetail = QStringLiteral("Nog geen toonmomenten dit schooljaar");
    static inline const QString leegHint =
        QStringLiteral("Voeg een toonmoment of een technische proef toe. De datum mag later volgen.");

    ToonmomentenModel(Administratie& administratie, Verzoeken verzoeken, const Klok& klok = Klok::systeem(),
                      Kalender kalender = Kalender::vanHetSysteem(), QObject* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }

    // The recitals after the academy filter, in the store's order.
    QList<Activiteit> lijst() const;
    QList<Rij> rijen() const;
    // The recital the detail shows: the chosen one while it is listed, else the first coming or
    // undated one, else the last.
    std::optional<Activiteit> getoond() const;
    static std::optional<Activiteit> standaard(const QList<Activiteit>& lijst,
                                               const std::optional<QString>& gekozen, const QDateTime& nu);
    static QString hulptekst(qsizetype aantal);

    const std::optional<QString>& gekozen() const { return m_gekozen; }
    void kies(const std::optional<QString>& id);
    const std::optional<QString>& academie() const { return m_academie; }
    void zetAcademie(const std::optional<QString>& academieId);
    bool toontAcademiefilter() const;

    // Takes the main window's pending requests once; the screen calls it when shown and on every
    // change of the window.
    void beantwoord();

    // The open sheet: at most one of these is set.
    const std::optional<Activiteit::Soort>& nieuweSoort() const { return m_nieuweSoort; }
    const std::optional<Activiteit>& bewerken() const { return m_bewerken; }
    const std::optional<Programmakeuze>& programma() const { return m_programma; }
    const std::optional<Activiteit>& leerlingenVoor() const { return m_leerlingenVoor; }
    const std::optional<Repetitiekeuze>& repetitieVoor() const { return m_repetitieVoor; }
    void sluitBlad();

    // What the rows and the detail ask for.
    void wijzig(const Activiteit& activiteit);
    void openProgramma(const QString& activiteitId, const QString& deelnemerId);
    void kiesDeelnemers(const Activiteit& toonmoment);
    void openRepetitie(const QString& toonmomentId, const std::optional<Activiteit>& repetitie);
    // What the activity sheet hands back: a new activity becomes the choice, a changed one does not.
    void bewaarNieuw(const Activiteit& activiteit);
    void bewaarGewijzigd(const Activiteit& activiteit);

    const std::optional<Verwijdering>& verwijdering() const { return m_verwijdering; }
    void vraagVerwijdering(const Activiteit& activiteit);
    // The question is shown (or answered): the screen holds it no longer.
    void neemVerwijdering();

signals:
    void gewijzigd();

private:
    void nieuw(Activiteit::Soort soort);
    bool voorbij(const Activiteit& activiteit) const;

    Administratie& m_administratie;
    Verzoeken m_verzoeken;
    const Klok& m_klok;
    Kalender m_kalender;
    std::optional<QString> m_gekozen;
    std::optional<QString> m_academie;
    std::optional<Activiteit::Soort> m_nieuweSoort;
    std::optional<Activiteit> m_bewerken;
    std::optional<Programmakeuze> m_programma;
    std::optional<Activiteit> m_leerlingenVoor;
    std::optional<Repetitiekeuze> m_repetitieVoor;
    std::optional<Verwijdering> m_verwijdering;
};
