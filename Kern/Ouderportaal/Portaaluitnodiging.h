#pragma once

#include <QString>

// The mail that invites a family to the parent portal: one subject and text for every address of a
// send, about one pupil or about none.
struct Portaaluitnodiging {
    QString voornaam;      // empty for an invitation that is not about one pupil
    QString ondertekening; // the teacher's name; may be empty

    // "Volg de lessen van Ann online", or "Volg de lessen online" without a name; one header line.
    QString onderwerp() const;
    // The seven paragraphs, with the portal's address twice.
    QString tekst() const;

    bool operator==(const Portaaluitnodiging&) const = default;
};
