#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Leerlingen/Lesmomentkeuze.h"
#include "Kern/Opslagvorm/Documentlezer.h"

struct Lesuur;

#include <QCborMap>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A request to the family of one pupil, by mail, for the weekly lesson hours of an academy that
// suit the pupil; stored at the top level as lesmomentvragen/{id}.
struct Lesmomentvraag {
    // One offered lesson hour, a copy of the hour as it was when asked.
    struct Aanbod {
        QString lesuurId;
        Weekdag weekdag = Weekdag::maandag;
        qint64 beginMinuut = 0;
        qint64 duurMinuten = 0;
        std::optional<QString> plaats;

        QCborMap naarDocument() const;
        // The four numbers and the id are required, the weekday 1 to 7. Throws Leesfout.
        static Aanbod lees(const Documentlezer& lezer);

        // A copy of the hour as it is now, with the location's name.
        static Aanbod vanLesuur(const Lesuur& lesuur, const std::optional<QString>& plaats);

        bool operator==(const Aanbod&) const = default;
    };

    // The family's answer.
    struct Antwoord {
        struct Keuze {
            QString lesuurId;
            bool voorkeur = false; // preferred rather than merely possible

            QCborMap naarDocument() const;
            static Keuze lees(const Documentlezer& lezer);

            bool operator==(const Keuze&) const = default;
        };

        QList<Keuze> keuzes;
        QString opmerking;
        QDateTime ingevuldOp;

        // The remark trimmed of white space and line breaks; nothing when that leaves it empty.
        std::optional<QString> getrimdeOpmerking() const;

        QCborMap naarDocument() const;
        // Missing keys: no choices, "", the distant past. Throws Leesfout.
        static Antwoord lees(const Documentlezer& lezer);

        bool operator==(const Antwoord&) const = default;
    };

    enum class Stand { gevraagd, ingevuld, overgenomen, vervallen, ingetrokken };

    QString id;
    QString leerkrachtId;
    QString academieId;
    QString leerlingId;
    QStringList inschrijvingIds;
    Schooljaar schooljaar;
    QString voornaam;
    QStringList vakken;
    QString school;
    QString leerkracht;
    QList<Aanbod> aanbod;
    QStringList adressen;
    QString onderwerp;
    QString tekst;
    QDateTime gevraagdOp;
    QDateTime vervaltOp;
    std::optional<QDateTime> herinnerdOp;
    std::optional<Antwoord> antwoord;
    std::optional<QDateTime> overgenomenOp;
    bool ingetrokken = false;

    // 14 days, in seconds.
    static constexpr qint64 standaardTermijn = 1209600;
    static constexpr qint64 herinneringNaDagen = 7;

    // The first rule that holds: withdrawn, taken over, answered, past the deadline, asked.
    Stand stand(const QDateTime& moment) const;
    // True while asked, expired or withdrawn.
    bool magOpnieuw(const QDateTime& moment) const;
    static QString label(Stand stand);

    // The answer's choices as lesson moments of the hours as they are now: a choice of an hour
    // that no longer exists, or a second choice of one hour, is left out. Empty without an answer.
    QList<Lesmomentkeuze> gekozenLesmomenten(const QList<Lesuur>& lesuren) const;
    // The offered copies of chosen hours that no longer exist, in offered order.
    QList<Aanbod> verdwenenKeuzes(const QList<Lesuur>& lesuren) const;

    // Every key; `herinnerdOp`, `antwoord` and `overgenomenOp` only when present.
    QCborMap naarDocument() const;
    // `id` and `schooljaar` are required; texts "", lists empty, `gevraagdOp` and `vervaltOp` the
    // distant past. Throws Leesfout.
    static Lesmomentvraag lees(const Documentlezer& lezer);

    bool operator==(const Lesmomentvraag&) const = default;
};
