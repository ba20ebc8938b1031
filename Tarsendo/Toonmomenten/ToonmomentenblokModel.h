#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Toonprogramma.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Wekker.h"
#include "Tarsendo/Toonmomenten/Nieuwtoonmoment.h"
#include "Tarsendo/Toonmomenten/Programmakeuze.h"
#include "Tarsendo/Toonmomenten/Repetitiekeuze.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class Administratie;

// What the recitals block of a pupil or a group hour shows: the participants, their programmes in
// recital order with the lines under each, which are over, and the add menu as data. It holds the three
// requests its sheets show and changes the store only by taking part (`doeMee`) and by a new activity
// saved from the activity sheet (`nieuwBewaard`). Everything is read anew from the store at each call.
class ToonmomentenblokModel : public QObject {
    Q_OBJECT

public:
    struct Deelnemer {
        QString id;   // an enrolment id, or "groep-" and the hour's id
        QString naam; // the instrument of a pupil's enrolment, the group's name
        bool operator==(const Deelnemer&) const = default;
    };

    struct Regel {
        enum class Soort { plaats, inspeellokaal, notitie, speelmoment, repetitie };
        Soort soort;
        QString tekst;
        bool operator==(const Regel&) const = default;
    };

    struct Rij {
        Programmakeuze keuze;
        QString programmaId;
        QString titel;
        QString ondertitel; // "Datum volgt" or the date, with " · " and the instrument for two participants
        bool datumVolgt = false;
        QList<Regel> regels;
        bool bijlagen = false;
        bool verlopen = false;
        bool operator==(const Rij&) const = default;
    };

    // Entries of the add menu.
    struct Meedoenkeuze {
        QString activiteitId;
        QString tekst; // "Lenteconcert · zaterdag 9 mei, 19:00 – 21:00"
        QString symbool;
        bool operator==(const Meedoenkeuze&) const = default;
    };
    struct Nieuwkeuze {
        QString tekst;
        QString symbool;
        Nieuwtoonmoment verzoek;
        bool operator==(const Nieuwkeuze&) const = default;
    };
    struct Repetitiekeus {
        QString tekst;
        Repetitiekeuze keuze;
        bool operator==(const Repetitiekeus&) const = default;
    };
    // One running recital in the rehearsal submenu: its rehearsals, then "Nog een dag" or "Nieuwe
    // pianorepetitie".
    struct Repetitiegroep {
        QString titel;
        QList<Repetitiekeus> keuzes;
        bool operator==(const Repetitiegroep&) const = default;
    };
    struct Menusectie {
        Deelnemer deelnemer;
        QList<Meedoenkeuze> meedoen; // empty: no "Meedoen aan" and no divider after it
        QList<Nieuwkeuze> nieuw;
        QList<Repetitiegroep> repetities; // empty: "Eerst aan een toonmoment laten meedoen"
        bool operator==(const Menusectie&) const = default;
    };
    struct Menu {
        QList<Menusectie> secties; // none: only `geenInschrijving`
        bool metKoppen = false;    // a header per participant, from two participants on
    };

    static inline const QString titel = QStringLiteral("Activiteiten");
    static inline const QString leegtekst =
        QStringLiteral("Nog geen toonmoment of technische proef dit schooljaar.");
    static inline const QString allesVerlopentekst =
        QStringLiteral("Niets meer gepland. Wat voorbij is, staat achter Toon verlopen.");
    static inline const QString geenInschrijving =
        QStringLiteral("Geen inschrijving voor een instrument dit schooljaar");
    static inline const QString eerstMeedoen = QStringLiteral("Eerst aan een toonmoment laten meedoen");
    static inline const QString meedoenAan = QStringLiteral("Meedoen aan");
    static inline const QString pianorepetitie = QStringLiteral("Pianorepetitie");
    static inline const QString toevoegen = QStringLiteral("Toevoegen");
    static inline const QString toevoegtip =
        QStringLiteral("Aan een toonmoment laten meedoen, iets nieuws plannen, of een pianorepetitie");
    static inline const QString rijtip = QStringLiteral("Het programma openen");
    // The wait between saving a new activity and opening its programme.
    static constexpr std::chrono::milliseconds openwacht{350};

    // `kalender` writes the dates and times shown; whether a recital is over is always decided in
    // Brussels, on the store's clock.
    ToonmomentenblokModel(Administratie& administratie, const QString& leerlingId,
                          const std::optional<QString>& groepsuurId, Wekker& wekker = Wekker::systeem(),
                          const Kalender& kalender = Kalender::vanHetSysteem(), QObject* ouder = nullptr);
    ~ToonmomentenblokModel() override;

    QList<Deelnemer> deelnemers() const;
    // Every programme of the participants in recital order, those over included.
    QList<Rij> alleRijen() const;
    // What is listed: all of them while `verlopenTonen`, else those not over.
    QList<Rij> rijen() const;
    // The programmes that are over: participations, so two instruments in one recital count twice.
    int aantalVerlopen() const;
    // The empty text under the header, or nothing when rows are listed.
    std::optional<QString> leegmelding() const;
    Menu menu() const;

    bool verlopenTonen() const { return m_verlopenTonen; }
    void zetVerlopenTonen(bool tonen);
    // Shown only while a listed programme is over.
    bool toonVerlopenknop() const { return aantalVerlopen() > 0; }
    QString verlopenknoptekst() const;
    QString verlopenknoptip() const;

    // Over: the last day before today's start in Brussels; an activity with its date to follow, or one
    // that no longer exists, never.
    bool isVerlopen(const Activiteit& activiteit) const;

    // The three requests; setting one opens its sheet, closing the sheet clears it.
    const std::optional<Programmakeuze>& programma() const { return m_programma; }
    const std::optional<Nieuwtoonmoment>& nieuw() const { return m_nieuw; }
    const std::optional<Repetitiekeuze>& repetitie() const { return m_repetitie; }
    void zetProgramma(std::optional<Programmakeuze> keuze);
    void zetNieuw(std::optional<Nieuwtoonmoment> verzoek);
    void zetRepetitie(std::optional<Repetitiekeuze> keuze);

    // Stores the participant's programme for the recital (not again when stored unchanged) and opens it.
    void doeMee(const QString& deelnemerId, const QString& activiteitId);
    // The activity sheet saved a new activity for the participant: the activity is stored and, when it
    // takes programmes, the participant's programme too, opened after `openwacht`.
    void nieuwBewaard(const QString& deelnemerId, const Activiteit& activiteit);

signals:
    // The store changed something the block shows.
    void gewijzigd();
    void programmaGewijzigd();
    void nieuwGewijzigd();
    void repetitieGewijzigd();
    void verlopenTonenGewijzigd();

private:
    std::optional<Activiteit> activiteit(const QString& id) const;
    Rij rijVan(const Toonprogramma& programma, const Activiteit& activiteit, bool tweeDeelnemers) const;

    Administratie& m_administratie;
    QString m_leerlingId;
    std::optional<QString> m_groepsuurId;
    Wekker& m_wekker;
    Kalender m_kalender;
    bool m_verlopenTonen = false;
    std::optional<Programmakeuze> m_programma;
    std::optional<Nieuwtoonmoment> m_nieuw;
    std::optional<Repetitiekeuze> m_repetitie;
    std::optional<Wekker::Id> m_openen;
};
