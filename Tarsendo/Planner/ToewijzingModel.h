#pragma once

#include "Kern/Academies/Academie.h"
#include "Kern/Academies/Schooljaar.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Lesmomentvraag.h"
#include "Kern/Lessen/Roosterplanner.h"
#include "Tarsendo/Planner/LeerlingmomentrijModel.h"
#include "Tarsendo/Planner/Urenpalet.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class Administratie;
class Voorkeuren;

// The sheet "Voorlopig lesrooster": next year's (or this year's) timetable, made in two steps, first
// who can come when, then a proposal that the teacher adjusts and applies to the enrolments. The sheet
// moves the whole store to the year it works on and back to today's year when it closes, unless the
// teacher left for the week timetable. Everything shown is derived from the store anew on each read.
class ToewijzingModel : public QObject {
    Q_OBJECT

public:
    enum class Stap { lesmomenten, voorstel };
    enum class Leerlingfilter { iedereen, zonderLesmomenten, nakijken };

    // The school-year switch of the bottom bar.
    struct Jaarknop {
        QString tekst;
        QString symbool;
        QString hulp;
        Schooljaar doel;
        bool aan = true;
        bool operator==(const Jaarknop&) const = default;
    };

    static inline const QString paletbreedteSleutel = QStringLiteral("toewijzing.paletbreedte");
    static constexpr double standaardPaletbreedte = 280;
    static constexpr double kleinstePaletbreedte = 220;
    static constexpr double grootstePaletbreedte = 520;
    static inline const QString zijkolombreedteSleutel = QStringLiteral("toewijzing.zijkolombreedte");
    static constexpr double standaardZijkolombreedte = 250;
    static constexpr double kleinsteZijkolombreedte = 200;
    static constexpr double grootsteZijkolombreedte = 480;

    static const QString mailknop;
    static const QString mailhulp;
    static const QString zoekprompt;
    static const QString filtertitel;
    static const QString bewaartVanzelf;
    static const QString terugknop;
    static const QString terughulp;
    static const QString doorvoerknop;
    static const QString verderknop;
    static const QString doorvoertitel;
    static const QString doorvoerbericht;
    static const QString voerDoorKnop;
    static const QString annuleerknop;

    // `sluit` closes the sheet; `weekrooster` brings the application to the week timetable.
    ToewijzingModel(Administratie& administratie, Voorkeuren& voorkeuren, std::function<void()> sluit,
                    std::function<void()> weekrooster, const Klok& klok = Klok::systeem(),
                    QObject* ouder = nullptr);

    // The state of the open sheet.
    Stap stap() const { return m_stap; }
    void zetStap(Stap stap);
    const std::optional<Stap>& aangewezenStap() const { return m_aangewezenStap; }
    // The pointer entering and leaving a step button; leaving clears only the step it names.
    void wijsAan(Stap stap);
    void verlaat(Stap stap);
    // None: every academy. The store's own chosen academy is left alone.
    const std::optional<QString>& academieId() const { return m_academieId; }
    void zetAcademieId(std::optional<QString> academieId);
    const QString& zoek() const { return m_zoek; }
    void zetZoek(QString zoek);
    Leerlingfilter leerlingfilter() const { return m_leerlingfilter; }
    void zetLeerlingfilter(Leerlingfilter filter);
    bool herschik() const { return m_herschik; }
    void zetHerschik(bool herschik);
    // The enrolment whose availability picker is open.
    const std::optional<QString>& kiezerVoor() const { return m_kiezerVoor; }
    void zetKiezerVoor(std::optional<QString> inschrijvingId);
    bool opvragen() const { return m_opvragen; }
    void zetOpvragen(bool open);
    bool roostermailen() const { return m_roostermailen; }
    void zetRoostermailen(bool open);
    // The request whose answer is being reviewed.
    const std::optional<Lesmomentvraag>& nakijken() const { return m_nakijken; }
    void zetNakijken(std::optional<Lesmomentvraag> vraag);
    bool doorvoeren() const { return m_doorvoeren; }
    void zetDoorvoeren(bool open);
    // The line of the bottom bar: after a planner run how many pupils stand in no hour, read anew
    // from `ongeplaatsten` like the board's count; after "Voer door" what it did.
    std::optional<QString> melding() const;
    void zetMelding(std::optional<QString> melding);
    // From now on the bottom bar tells how many pupils have no place.
    void toonPlaatsing();
    // Pupils of the planner list with lesson moments that stand in none of the academy's hours (by
    // proposal, else by their hours), and those the teacher put in the unplaced box, in list order.
    QList<Inschrijving> ongeplaatsten() const;
    // Why the last planner run left enrolments unplaced, by enrolment id.
    const QMap<QString, Roosterplanner::Reden>& redenen() const { return m_redenen; }
    void zetRedenen(QMap<QString, Roosterplanner::Reden> redenen);
    // The year the store stays on when the sheet closes; set only on the way to the week timetable.
    const std::optional<Schooljaar>& blijfOp() const { return m_blijfOp; }
    bool laadtJaar() const { return m_laadtJaar; }

    // The widths of the hours palette and of the proposal's side column, kept in the preferences
    // and always within their bounds.
    double paletbreedte() const;
    void zetPaletbreedte(double breedte);
    double zijkolombreedte() const;
    void zetZijkolombreedte(double breedte);

    // The step bar: number, title and help of a step button.
    static int stapnummer(Stap stap);
    static QString staptitel(Stap stap);
    QString staphulp(Stap stap) const;

    // The enrolments the planner works on, by pupil name.
    QList<Inschrijving> planlijst() const;
    // The pupil's full name, "Naamloze leerling" without one, empty when the store lacks the pupil.
    QString leerlingnaam(const Inschrijving& inschrijving) const;
    // The enrolment's request was answered and waits to be reviewed.
    bool wachtOpNakijken(const Inschrijving& inschrijving) const;
    // How many enrolments of the planner list wait to be reviewed.
    qsizetype naTeKijken() const;
    bool toontInLijst(const Inschrijving& inschrijving) const;
    // The pupil list of the first step: the planner list as filtered and searched.
    QList<Inschrijving> leerlingenlijst() const;
    // What the empty pupil list says; none while it lists someone.
    std::optional<QString> lijsttekst() const;
    // The filter's choices.
    QString filtertekst(Leerlingfilter filter) const;
    // The row of a listed enrolment: "Wijzig…" opens its picker, "Nakijken…" the review of the answer.
    LeerlingmomentrijModel rij(const Inschrijving& inschrijving);

    // The header.
    QString titel() const;
    QString ondertitel() const;
    QString vraagknop() const;
    QString vraaghulp() const;
    // The request button works only while the academy has hours in the year in view.
    bool kanOpvragen() const;

    // The hours palette of the first step.
    QString palettitel() const;
    QList<Urenpalet::Dag> palet() const;
    bool toontOverneming() const;
    QString overnemingsuitleg() const;
    QString weekroosterknop() const;

    // The bottom bar.
    Jaarknop jaarknop() const;
    // Moves the store to the switch's target; the step is decided again once it has loaded.
    QCoro::Task<> wisselJaar();
    // "Doorvoeren…" works only while an enrolment of the planner list carries a proposal.
    bool kanDoorvoeren() const;
    // The question's text: in the current school year also from which day the new hours count.
    QString doorvoertekst() const;
    // "Voer door": writes the proposal into the enrolments and says how many got an hour and who
    // has none any more.
    void voerDoor();

    // The sheet is shown: hours that are gone are taken out of every academy's choices.
    void toon();
    // The sheet goes: the store returns to today's year, or stays on `blijfOp`; only the first call
    // does anything. The task does not need the sheet: it may be gone before the year has loaded.
    QCoro::Task<> verdwijn();
    // The sheet is destroyed without having closed, as when its window goes: the same return, but
    // once the teardown is over and only if the store outlives it, so that no screen being torn down
    // hears of the switch.
    void verdwijnNaAfbraak();
    // The way to the week timetable, for the palette and the availability picker: the store keeps the
    // year in view, the picker and the sheet close, and the week timetable shows.
    void naarWeekrooster();

signals:
    void gewijzigd();

private:
    template <typename T>
    void zet(T& veld, T waarde);
    Schooljaar vandaag() const;
    // The year the store goes back to when the sheet goes, if not the one it shows; once only.
    std::optional<Schooljaar> terugjaar();
    // The step after opening and after a year switch.
    Stap beginstap() const;

    Administratie& m_administratie;
    Voorkeuren& m_voorkeuren;
    std::function<void()> m_sluit;
    std::function<void()> m_weekrooster;
    const Klok& m_klok;

    Stap m_stap = Stap::lesmomenten;
    std::optional<Stap> m_aangewezenStap;
    std::optional<QString> m_academieId;
    QString m_zoek;
    Leerlingfilter m_leerlingfilter = Leerlingfilter::iedereen;
    bool m_herschik = false;
    std::optional<QString> m_kiezerVoor;
    bool m_opvragen = false;
    bool m_roostermailen = false;
    std::optional<Lesmomentvraag> m_nakijken;
    bool m_doorvoeren = false;
    std::optional<QString> m_melding;
    bool m_plaatsing = false; // the bottom bar counts the unplaced pupils
    QMap<QString, Roosterplanner::Reden> m_redenen;
    std::optional<Schooljaar> m_blijfOp;
    bool m_laadtJaar = false;
    bool m_verdwenen = false;

    // The planner list is read many times per change of the store: it is worked out again only when
    // one of the store's lists it comes from was written (a written list no longer shares its data with
    // the copy kept here), the year or the academy changed.
    struct Planlijst {
        QList<Academie> academies;
        QList<Leerling> leerlingen;
        QList<Inschrijving> inschrijvingen;
        Schooljaar schooljaar;
        std::optional<QString> academieId;
        QList<Inschrijving> lijst;
    };
    mutable std::optional<Planlijst> m_planlijst;
};
