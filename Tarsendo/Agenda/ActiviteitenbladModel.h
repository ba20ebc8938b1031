#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Eigenagenda.h"
#include "Kern/Basis/Kalender.h"
#include "Tarsendo/Onderdelen/Keuze.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class Administratie;

// The sheet that adds a calendar activity or changes one. It edits a private copy of the fields and,
// on saving, hands one complete record to whoever opened it; it never writes to the store itself.
class ActiviteitenbladModel : public QObject {
    Q_OBJECT

public:
    using Bewaar = std::function<void(const Activiteit& activiteit)>;

    // What the teacher edits, before it is turned into a record.
    struct Velden {
        Activiteit::Soort soort = Activiteit::Soort::andere;
        bool datumVolgt = false;
        bool metProgramma = false;
        QString titel;
        QDateTime datum;
        bool heleDag = false;
        bool lesvrij = false;
        QStringList lesvrijVoor; // empty with `lesvrij`: every academy
        std::optional<QDateTime> einde;
        QString plaats;
        QString inspeellokaal;
        std::optional<QString> academieId;
        std::optional<QString> agendaId;
        QString notitie;
        bool notitieThuis = false;
        std::optional<QDateTime> herinnerOp;

        // A recital kind, or the box "Leerlingen spelen hier een programma" ticked.
        bool programmaGeldt() const;
        // Only while the programme applies does "De datum ligt nog niet vast" count.
        bool datumVolgtGeldt() const { return programmaGeldt() && datumVolgt; }
    };

    // One academy box of the lesson-free row.
    struct Academievinkje {
        QString id;
        QString naam;
        bool aan = false;
    };

    static const QString notitieThuistekst;
    static const QString notitieAlleenVoorJou;
    // Under the ticked box where no portal is online (`Administratie::linkreden`).
    static const QString notitieZonderPortaal;

    // `kalender` decides where days begin; `bestaande` none makes a new activity of `nieuweSoort`.
    ActiviteitenbladModel(Administratie& administratie, std::optional<Activiteit> bestaande,
                          Activiteit::Soort nieuweSoort, bool voorToonmomenten, Bewaar bewaar,
                          Kalender kalender, QObject* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }
    const std::optional<Activiteit>& bestaande() const { return m_bestaande; }
    const Velden& velden() const { return m_v; }

    // Today at 19:00 in `kalender`, else now.
    static QDateTime vandaagOmNegentienUur(const QDateTime& nu, const Kalender& kalender);

    void zetSoort(Activiteit::Soort soort);
    void zetDatumVolgt(bool aan);
    void zetMetProgramma(bool aan);
    void zetTitel(const QString& titel);
    // A new day moves a set end by as many whole days; a new time alone leaves it.
    void zetDatum(const QDateTime& datum);
    // Every switch empties the end.
    void zetHeleDag(bool aan);
    void zetEinde(const std::optional<QDateTime>& einde);
    void zetPlaats(const QString& plaats);
    void zetInspeellokaal(const QString& lokaal);
    void zetAcademieId(const std::optional<QString>& id);
    // An own agenda of one academy takes that academy along.
    void zetAgendaId(const std::optional<QString>& id);
    void zetNotitie(const QString& notitie);
    void zetNotitieThuis(bool aan);
    void zetLesvrij(bool aan);
    // One academy's box of the lesson-free row.
    void zetLesvrijVoor(const QString& academieId, bool aan);
    // On takes the default reminder day: a week ahead, not before today, not after the day itself.
    void zetHerinnering(bool aan);
    void zetHerinnerOp(const QDateTime& dag);

    // "Toonmoment toevoegen", "Activiteit wijzigen", …; "Voeg toe" or "Bewaar".
    QString bladtitel() const;
    QString knoptekst() const;
    // Only an "Andere" activity needs a title.
    bool kanBewaren() const;

    // Which rows show.
    bool toontSoort() const { return m_v.soort != Activiteit::Soort::pianorepetitie; }
    bool toontProgramma() const { return m_v.soort == Activiteit::Soort::andere; }
    bool toontAgenda() const;
    bool toontDatumVolgt() const { return m_v.programmaGeldt(); }
    bool toontDatum() const { return !m_v.datumVolgtGeldt(); }
    bool toontInspeellokaal() const { return m_v.programmaGeldt(); }
    bool toontAcademie() const;
    // The lesson-free row holds one box per academy, else one for the day.
    bool lesvrijPerAcademie() const;

    QList<Keuze> soortkeuzes() const;
    // "Geen" first, then the own agendas in the store's order; the value is the id ("" for none).
    QList<Keuze> agendakeuzes() const;
    // "Algemeen" first, then the academies in the store's order; the value is the id ("" for none).
    QList<Keuze> academiekeuzes() const;
    QList<Academievinkje> academievinkjes() const;

    QString titelprompt() const;
    std::optional<QString> watregel() const;
    // The line whose room the line under the title keeps while it is away: a kind whose line says
    // that the title may stay empty keeps it as a title is typed or cleared, so the fields below stay
    // under the pointer. None for a kind without the line.
    std::optional<QString> watregelruimte() const;
    QString eindlabel() const;
    // Where an empty end starts: the start itself for a whole day, else an hour after it.
    QDateTime eindeBeginBij() const;
    bool eindeVoorBegin() const;
    // The school year the activity lands in when it is not the one on screen, so it does not vanish
    // without a word.
    std::optional<QString> schooljaarmelding() const;
    std::optional<QString> notitieregel() const;

    // The record as it would be saved now.
    Activiteit ontwerp() const;
    // Hands the record to the opener once; false when it cannot be saved.
    bool bewaar();

signals:
    void gewijzigd();

private:
    template <typename T>
    void zet(T& veld, T waarde);

    Administratie& m_administratie;
    std::optional<Activiteit> m_bestaande;
    Bewaar m_bewaar;
    Kalender m_kalender;
    Velden m_v;
    QString m_nieuweId;
    bool m_bewaard = false;
};

// The record the sheet saves for these fields: of `bestaande` it keeps the id, own title, recital,
// followed calendar and hidden state and moves the rehearsal hours to the new day; a new one gets
// `nieuweId`. An own agenda no longer among `eigenagendas` is left out. Pure: nothing is read or
// written elsewhere.
Activiteit bouw(const ActiviteitenbladModel::Velden& velden, const std::optional<Activiteit>& bestaande,
                const QList<Eigenagenda>& eigenagendas, const Kalender& kalender, const QString& nieuweId);
