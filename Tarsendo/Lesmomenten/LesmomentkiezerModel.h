#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Lesmomentblok.h"
#include "Kern/Lessen/Lesuur.h"
#include "Kern/Lessen/Roosterjaar.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Administratie;

// The sheet "Wanneer kan …?": for one enrolment after another, the weekly hours of the pupil's academy
// in the enrolment's own school year, which the teacher clicks through can, preferred and not. The
// marks stay in the sheet until "Bewaar" stores them and asks the planner for an hour for this pupil.
// The sheet only moves forward through the list.
class LesmomentkiezerModel : public QObject {
    Q_OBJECT

public:
    static const QString kaarttitel;
    static const QString kaartsymbool;

    // How a badge is drawn: not chosen, can come, preferred.
    enum class Stand { uit, kan, voorkeur };

    // What the last "Bewaar" of the pupil shown came to.
    struct Uitkomst {
        enum class Soort { geplaatst, nergens, heeftAlLesuur, geenKeuzes };
        Soort soort = Soort::geenKeuzes;
        std::optional<Lesuur> lesuur; // the proposed hour, only with `geplaatst`

        static Uitkomst geplaatst(Lesuur lesuur) { return {Soort::geplaatst, std::move(lesuur)}; }
        static Uitkomst van(Soort soort) { return {soort, std::nullopt}; }
        bool operator==(const Uitkomst&) const = default;
    };

    // One hour; a click runs `klik` with its id. Its help text is the badge's own for the state.
    struct Uurbadge {
        QString lesuurId;
        QString tekst; // "14:00–14:50"
        Stand stand = Stand::uit;
        bool operator==(const Uurbadge&) const = default;
    };

    // A run of two or more back-to-back hours; a click runs `klikBlok` with `blok`. Never `voorkeur`.
    struct Blokbadge {
        Lesmomentblok blok;
        QString tekst; // "hele blok 14:00–16:30"
        Stand stand = Stand::uit;
        QString hulp;
        bool operator==(const Blokbadge&) const = default;
    };

    // One weekday of the pupil's hours.
    struct Dagrij {
        Weekdag weekdag = Weekdag::maandag;
        QString naam; // "Maandag"
        QList<Uurbadge> uren;
        QList<Blokbadge> blokken; // empty when no run has two hours
        bool operator==(const Dagrij&) const = default;
    };

    // A button of the foot, left to right.
    struct Knop {
        enum class Actie { sluit, slaOver, bewaar, volgende };
        enum class Sneltoets { geen, annuleer, standaard };
        QString tekst;
        Actie actie = Actie::sluit;
        bool vol = false;  // the filled default button
        bool plat = false; // a plain button, not in the sheet's button style
        Sneltoets sneltoets = Sneltoets::geen;
        bool aan = true;
        bool operator==(const Knop&) const = default;
    };

    // The planner asked for one enrolment's hour; the store's `stelLesuurVoor` unless replaced.
    using Voorsteller = std::function<QCoro::Task<std::optional<Lesuur>>(QString)>;

    // `sluit` closes the sheet; `weekrooster` brings the application to the week timetable.
    LesmomentkiezerModel(Administratie& administratie, QStringList inschrijvingIds,
                         std::function<void()> sluit, std::function<void()> weekrooster,
                         QObject* ouder = nullptr);

    // The enrolment's chosen hours as id → preferred; an id chosen twice is preferred when either is.
    static QHash<QString, bool> keuzesVan(const Administratie& administratie,
                                          const std::optional<QString>& inschrijvingId);

    const QStringList& inschrijvingIds() const { return m_inschrijvingIds; }
    qsizetype index() const { return m_index; }
    std::optional<QString> huidigeInschrijvingId() const;
    // None until the current enrolment's year is loaded.
    const std::optional<Roosterjaar>& jaar() const { return m_jaar; }
    // Hour id → preferred; an hour that is no key is not marked.
    const QHash<QString, bool>& keuzes() const { return m_keuzes; }
    // A proposal is running.
    bool bezig() const { return m_bezig; }
    const std::optional<Uitkomst>& uitkomst() const { return m_uitkomst; }

    // The presenting screen may put its own way to the week timetable in place.
    const std::function<void()>& weekrooster() const { return m_weekrooster; }
    void zetWeekrooster(std::function<void()> weekrooster) { m_weekrooster = std::move(weekrooster); }
    void zetVoorsteller(Voorsteller voorsteller) { m_voorsteller = std::move(voorsteller); }

    // The current pupil, for the avatar; none when the enrolment or its pupil is not found.
    std::optional<Leerling> leerling() const;

    // The loaded year's weekly hours of the current pupil's academy, by weekday and begin.
    QList<Lesuur> uren() const;
    QList<Dagrij> dagen() const;
    // The first name, or "deze leerling".
    QString naam() const;
    QString titel() const;
    QString ondertitel() const;
    // "2 van 5"; none for a single enrolment.
    std::optional<QString> positie() const;
    QString instructie() const;

    // The progress indicator shows until the year is loaded; then the hours or the take-over card.
    bool laadt() const { return !m_jaar; }
    bool toontOverneming() const { return m_jaar && uren().isEmpty(); }
    // For the take-over card: its explanation and the caption of its week-timetable button.
    QString overnemingsuitleg() const;
    QString weekroosterknop() const;
    // Closes the sheet and goes to the week timetable, first switching the store to the loaded year
    // when it shows another one.
    QCoro::Task<> naarWeekrooster();

    // "Nog niets aangeduid", "1 lesuren", "5 lesuren · 2 met voorkeur": every key counts.
    QString tellers() const;
    // The counters, or the outcome's sentence once there is one.
    QString statustekst() const;
    // The symbol before the outcome's sentence; none for the counters.
    std::optional<QString> statussymbool() const;
    QList<Knop> knoppen() const;
    // Runs the button's action when that button is offered and enabled.
    void druk(Knop::Actie actie);

    // Loads the current enrolment's year; the sheet runs it when it is first shown, moving on runs it
    // again, and so does the take-over card when it is done. An answer for a pupil no longer shown,
    // or one overtaken by a newer load, is dropped.
    QCoro::Task<> laad();
    // Cycles the hour: not marked → can → preferred → not marked.
    void klik(const QString& lesuurId);
    // Clears the whole run when all of it is marked, else marks what is missing as can.
    void klikBlok(const Lesmomentblok& blok);
    // Stores the marks of the pupil's hours, in hour order, then asks for a proposal when the pupil
    // has marks and no weekly hour of that year yet.
    void bewaar();
    // The proposal for the current enrolment; an answer that comes after the sheet moved on is
    // dropped, so it never shows under another pupil.
    QCoro::Task<> stelVoor();
    // The next enrolment, with its stored marks and its year loaded anew; after the last, closes.
    void volgende();

signals:
    void gewijzigd();

private:
    // The current enrolment and its pupil, each none when the store lacks it.
    struct Huidig {
        std::optional<Inschrijving> inschrijving;
        std::optional<Leerling> leerling;
    };
    Huidig huidig() const;
    static QList<Lesuur> urenVan(const Roosterjaar& jaar, const QString& academieId);

    Administratie& m_administratie;
    const QStringList m_inschrijvingIds;
    std::function<void()> m_sluit;
    std::function<void()> m_weekrooster;
    Voorsteller m_voorsteller;
    std::optional<Roosterjaar> m_jaar;
    QHash<QString, bool> m_keuzes;
    bool m_bezig = false;
    std::optional<Uitkomst> m_uitkomst;
    qsizetype m_index = 0;
    // Grows with each new pupil and each load, so that late answers know they are late.
    quint64 m_beurt = 0;
    quint64 m_lading = 0;
};
