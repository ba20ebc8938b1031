#pragma once

#include "Kern/Documentlezer.h"

#include <QByteArray>
#include <QCborMap>
#include <QDateTime>
#include <QString>

#include <optional>

// One lesson on one date, of one enrolment or of a group lesson hour.
struct Les {
    // A file attached to a lesson, a year plan, a year-plan template or a recital programme. The
    // record describes the file; the file store keeps its contents under the same id.
    struct Bijlage {
        QString id;
        QString naam;  // may be empty
        QString soort; // media type, "application/pdf"
        QDateTime gemaaktOp;
        std::optional<double> duur; // seconds, for sound files

        bool isGeluid() const { return soort.startsWith(u"audio/"); }
        bool isPdf() const { return soort == u"application/pdf"; }
        // The file-name extension of `soort` (exact comparison): "png", "pdf", …, "jpg" for the rest.
        QString bestandsextensie() const;
        // "m:ss" of `duur`; nothing without a duration.
        std::optional<QString> duurTekst() const;

        // Writes the data in one step to <temporary folder>/Lesbijlagen/<id>/<naam>.<extension>
        // (the default name when `naam` is empty, every "/" and "\" a "-"), replacing a file of that
        // name, and gives the file's path. An id that is no single safe folder name is refused.
        // Throws Bestandsfout.
        QString tijdelijkBestand(const QByteArray& gegevens, const QString& standaardnaam) const;

        // Every key in order; `duur` only when present.
        QCborMap naarDocument() const;
        // `id` is required; `naam` "", `soort` "image/jpeg", `gemaaktOp` the moment of reading,
        // `duur` absent when missing. Throws Leesfout.
        static Bijlage lees(const Documentlezer& lezer);

        bool operator==(const Bijlage&) const = default;
    };

    // "m:ss" of a number of seconds rounded half away from zero: 59.5 gives "1:00", 3725 "62:05".
    // A negative duration gets a leading "-", NaN reads as 0, and values beyond a 64-bit whole
    // number are held at its ends.
    static QString duurTekst(double seconden);
};
