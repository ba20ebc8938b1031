#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Basis/Kalender.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The mail that asks a family when the pupil can come to lessons: the values filled into its fixed
// wording, and the subject and text made from them.
struct Lesmomentvraagmail {
    QString voornaam;
    QStringList vakken; // in enrolment order
    Schooljaar schooljaar;
    QString school;           // may be empty
    std::optional<QUrl> link; // absent in a preview
    QDateTime vervaltOp;
    QString bericht;       // the teacher's own words
    QString ondertekening; // the teacher's name, or empty

    // The first name trimmed of blanks; "je kind" without one.
    QString naam() const;
    // "Wanneer kan Ann les volgen in 2025–2026?", on one line (`Mailkop::onderwerp`).
    QString onderwerp() const;
    // The deadline as "dinsdag 9 september": no year, no time, in the computer's time zone.
    QString uitersteDag(const Kalender& kalender = Kalender::vanHetSysteem()) const;
    // Six blocks with a blank line between them; the message only when there is one.
    QString tekst(const Kalender& kalender = Kalender::vanHetSysteem()) const;

    bool operator==(const Lesmomentvraagmail&) const = default;
};
