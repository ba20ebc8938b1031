#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Wekker.h"
#include "Tarsendo/Agenda/Activiteitenweergave.h"
#include "Tarsendo/Agenda/Maandgroep.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Toonmomenten/Repetitiekeuze.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class Administratie;

// The activities screen without a display: its filters and the two kept choices, the list by month,
// the counts and notices, and what each action on one activity opens or writes.
class ActiviteitenModel : public QObject {
    Q_OBJECT

public:
    using Weergave = Activiteitenweergave;

    // What the main window hands the screen: the two requests it takes once, and the recitals screen.
    struct Verbinding {
        std::function<std::optional<Agendaverzoek>()> neemVerzoek = {};
        std::function<std::optional<QString>()> neemUitgelicht = {};
        std::function<void(const QString&)> naarToonmoment = {};
    };

    struct Melding {
        QString symbool;
        QString titel;
        std::optional<QString> uitleg;
        bool operator==(const Melding&) const = default;
    };

    static inline const QString weergavesleutel = QStringLiteral("activiteiten.weergave");
    static QString ruweWaarde(Weergave weergave);
    static std::optional<Weergave> uitRuweWaarde(const QString& tekst);

    static constexpr std::chrono::milliseconds lichtWacht{150};
    static constexpr std::chrono::milliseconds lichtDuur{2000};
    static constexpr std::chrono::milliseconds lichtUitloop{600};

    // `gebruiker` is the teacher's calendar: month headings and the week and month of `anker`.
    ActiviteitenModel(Administratie& administratie, Wekker& wekker, Verbinding verbinding,
                      Kalender gebruiker = Kalender::vanHetSysteem(), QObject* ouder = nullptr);
    ActiviteitenModel(Administratie& administratie, Wekker& wekker);

    Administratie& administratie() const;

    // Kept choices.
    Weergave weergave() const { return m_weergave; }
    void zetWeergave(Weergave weergave);
    QSet<QString> verborgenBronnen() const;
    void zetVerborgenBronnen(const QSet<QString>& bronnen);
    // The calendar keys there are: every followed calendar, every own agenda, and "eigen".
    QSet<QString> bestaandeBronnen() const;
    // Stored as the calendar pill keeps it (`AgendapilModel::bewaarVerborgen`); reading here keeps only
    // existing keys.
    static QSet<QString> leesBronnentekst(const QString& tekst, const QSet<QString>& bestaand);

    // Filters.
    const QString& zoek() const { return m_zoek; }
    void zetZoek(const QString& zoek);
    const std::optional<QString>& academie() const { return m_academie; }
    void zetAcademie(const std::optional<QString>& academie);
    bool toonVerborgen() const { return m_toonVerborgen; }
    void zetToonVerborgen(bool toon);
    bool alleenLesvrij() const { return m_alleenLesvrij; }
    void zetAlleenLesvrij(bool alleen);
    bool toonVoorbije() const { return m_toonVoorbije; }
    void zetToonVoorbije(bool toon);
    const QDateTime& anker() const { return m_anker; }
    void zetAnker(const QDateTime& anker);

    // Derived.
    QList<Activiteit> gefilterdeActiviteiten() const;
    QList<Activiteit> lijst() const; // the filtered ones less the past unless they are asked for
    QList<Maandgroep> maandgroepen() const;
    static QString groepsnaam(const QString& maand); // "september 2025" → "September 2025"
    static QString aantaltekst(qsizetype aantal);
    bool filterActief() const;
    qint64 aantalVerborgen() const;
    QString tellingstekst() const;
    QString onderschrift(const Activiteit& activiteit) const;
    std::optional<QString> agendanaam(const Activiteit& activiteit) const;
    bool isVoorbij(const Activiteit& activiteit) const;
    // The notice in place of the content, when there is one.
    std::optional<Melding> melding() const;
    bool toontAcademiefilter() const;
    bool toontAgendapil() const;

    // Actions on one activity, each on the record as the card had it.
    void wijzig(const Activiteit& activiteit);
    void verwijder(const Activiteit& activiteit);
    void hernoem(const Activiteit& activiteit);
    void wisselVerborgen(const Activiteit& activiteit);
    void wisselHerinnering(const Activiteit& activiteit);
    void zetLesvrij(const Activiteit& activiteit, bool lesvrij);

    // The rename dialog.
    const std::optional<Activiteit>& hernoemt() const { return m_hernoemt; }
    const QString& nieuweNaam() const { return m_nieuweNaam; }
    void zetNieuweNaam(const QString& naam) { m_nieuweNaam = naam; }
    QString naamplaatshouder() const;
    QString naamuitleg() const;
    bool toontNaamUitAgenda() const;
    void bewaarNaam();
    void naamUitAgenda();
    void annuleerNaam();

    // What is open; closing any way sets it back.
    const std::optional<Activiteit>& bewerken() const { return m_bewerken; }
    const std::optional<Activiteit::Soort>& nieuweSoort() const { return m_nieuweSoort; }
    const std::optional<Repetitiekeuze>& repetitie() const { return m_repetitie; }
    const std::optional<Verwijdering>& verwijdering() const { return m_verwijdering; }
    bool agendasBeheren() const { return m_agendasBeheren; }
    void sluitBewerken();
    void sluitNieuw();
    void sluitRepetitie();
    void sluitVerwijdering();
    void sluitAgendabeheer();

    // Takes up the main window's requests: first sets them back, then acts.
    void neemVerzoekOp();
    void neemUitgelichtOp();
    void neemVerzoek(const std::optional<Agendaverzoek>& verzoek);
    void lichtUit(const QString& id);
    const std::optional<QString>& lichtOp() const { return m_lichtOp; }

signals:
    void gewijzigd();
    // The list is to bring the card of that activity to its vertical centre.
    void toonKaart(const QString& id);

private:
    QDateTime beginVanVandaag() const;

    QPointer<Administratie> m_administratie;
    Wekker& m_wekker;
    Verbinding m_verbinding;
    Kalender m_gebruiker;
    Weergave m_weergave = Weergave::lijst;
    QString m_zoek;
    std::optional<QString> m_academie;
    bool m_toonVerborgen = false;
    bool m_alleenLesvrij = false;
    bool m_toonVoorbije = false;
    QDateTime m_anker;
    std::optional<QString> m_lichtOp;
    std::optional<Activiteit> m_hernoemt;
    QString m_nieuweNaam;
    std::optional<Activiteit> m_bewerken;
    std::optional<Activiteit::Soort> m_nieuweSoort;
    std::optional<Repetitiekeuze> m_repetitie;
    std::optional<Verwijdering> m_verwijdering;
    bool m_agendasBeheren = false;
};
