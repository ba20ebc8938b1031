#pragma once

#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Lessen/Lesbladbasismodel.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What a group's lesson sheet shows and what its controls do to the group's one lesson: the header
// (name, date line, member line) and the way to the previous and next group lesson, the members with
// their absence ticks and notes, the cancellation, the reminder of the previous group lesson, the
// fields' texts, the action bar and the works that join the group's repertoire. Every edit goes
// through the state, which saves it. Qt Core only.
class Groepslesbladmodel : public Lesbladbasismodel {
    Q_OBJECT

public:
    // One pupil of the group: the enrolment, and its pupil when the store has it.
    struct Lid {
        Inschrijving inschrijving;
        std::optional<Leerling> leerling;
    };

    // The label, symbol, explanation and prompt of a text field.
    struct Veldtekst {
        QString label;
        QString symbool;
        QString uitleg;
        QString aanzet;
    };

    // The block's texts: without members, and the information button's explanation.
    static inline const QString legeGroep =
        QStringLiteral("Nog niemand in deze groep. Zet leerlingen in het lesmoment.");
    static inline const QString ledenuitleg = QStringLiteral(
        "Wat je hier bij een leerling schrijft, hoort bij deze groepsles. Vink aan wie er niet was.");

    // From six members on, the list scrolls in a view of fixed height.
    static constexpr qsizetype rolgrens = 6;
    static constexpr int rolhoogte = 270;

    // The group sheet's own row heights (the pupil's sheet keeps its own).
    static inline const QString inhoudSleutel = QStringLiteral("tekstvak.groepsblad.rij.inhoud");
    static inline const QString opmerkingenSleutel = QStringLiteral("tekstvak.groepsblad.rij.opmerkingen");
    static constexpr int inhoudHoogte = 110;
    static constexpr int opmerkingenHoogte = 60;

    // `staat` holds the lesson of `Les::groepsinschrijvingId` of the hour; `kalender` is the
    // teacher's current calendar, for every date question (weekdays, the previous and next lesson).
    Groepslesbladmodel(Lesbladstaat& staat, Lesuur lesuur, Kalender kalender, QObject* ouder = nullptr);
    // With the computer's calendar.
    Groepslesbladmodel(Lesbladstaat& staat, Lesuur lesuur, QObject* ouder = nullptr);

    const Lesuur& lesuur() const { return m_lesuur; }

    // Header.
    // The hour's subject with a capital, "Groepsles" without one.
    QString titel() const;
    // "Dinsdag 14 oktober · 14:00–14:50 · Lokaal 3", the room only when set.
    QString datumregel() const;
    // "Groepsles · 5 leerlingen, 2 afwezig"; the absent part only when a member is absent.
    QString ledenregel() const;

    // Members: the hour's enrolments of its school year by family name, a missing pupil first.
    QList<Lid> leden() const;
    // Members marked absent; marks of enrolments that left the group do not count.
    qsizetype aantalAfwezig() const;
    bool ledenRollen() const;
    // "—" without a pupil, "Naamloze leerling" for an empty name, else the full name.
    static QString naam(const Lid& lid);
    // Only a pupil in the store has a card to show.
    static bool heeftKaart(const Lid& lid) { return lid.leerling.has_value(); }
    // "Toon Lotte Peeters in het kort".
    static QString kaarthulp(const Lid& lid);
    // The enrolment's subject and grade, "" when it has neither.
    static QString instrumentEnLeerjaar(const Lid& lid);
    // "Iets over Lotte…"; "deze leerling" without a pupil or first name.
    static QString notitieaanzet(const Lid& lid);
    QString notitie(const QString& inschrijvingId) const;
    // A blank note removes the member's entry; any other is kept as typed.
    void zetNotitie(const QString& inschrijvingId, const QString& tekst);
    bool isAfwezig(const QString& inschrijvingId) const;
    void zetAfwezig(const QString& inschrijvingId, bool afwezig);

    // Previous and next group lesson: the hour's weekday, lesson-free days skipped, within the
    // store's school year; never for a one-off hour.
    std::optional<QDateTime> vorigeLesdatum() const override;
    std::optional<QDateTime> volgendeLesdatum() const override;
    // "Naar de groepsles van dinsdag 14 oktober", or "Geen vorige groepsles" / "Geen volgende groepsles".
    QString vorigeLeshulp() const override;
    QString volgendeLeshulp() const override;

    // The reasons this sheet offers: every reason but "Leerling ziek", in their order.
    static QList<Les::Afgelasting::Reden> redenen();

    // The previous group lesson, whose reminder shows: "Niet vergeten · uit de groepsles van 7 oktober".
    std::optional<Les> vorigeLes() const override;

    // The fields' texts.
    static Veldtekst veldtekst(Veld veld);

    // Action bar: the year plan exists for a weekly hour only.
    bool heeftJaarplan() const;

    // The sheet comes into view: every work of the lesson that is not on the group's repertoire
    // yet goes on the repertoire of every member. The number of works added.
    qsizetype voegWerkenToeAanRepertoire();

private:
    Lesuur m_lesuur;
};
