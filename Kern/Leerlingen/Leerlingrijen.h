#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Leerlingen/Leerlingbijwerking.h"
#include "Kern/Leerlingen/Overgeslagen.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

struct Academie;

// The data rows of a pupil file sorted into new pupils, updates by id, duplicates and refused rows,
// each with its Dutch reason or warnings. Pure: the records it makes are only returned; nothing
// stored is read from the store or removed.
namespace Leerlingimport {

// A row that becomes a new pupil.
struct Ingelezen {
    qsizetype regelnummer = 0;
    Leerling leerling;
    std::optional<Inschrijving> inschrijving; // present exactly when the reading enrols
    QStringList waarschuwingen;

    // The enrolment's subject and study year, " · " between them; "" without enrolment.
    QString samenvatting() const;

    bool operator==(const Ingelezen&) const = default;
};

struct Resultaat {
    QList<Ingelezen> nieuwe;
    QList<Bijwerking> bijwerkingen;
    QList<Overgeslagen> dubbels;
    QList<Overgeslagen> ongeldig;
    bool heeftIdKolom = false;                   // some row has an Id cell that is not empty
    qsizetype zonderAcademie = 0;                // rows refused for an empty academy cell
    QMap<QString, qsizetype> onbekendeAcademies; // per academy cell text that names none, its rows

    static Resultaat leeg() { return {}; }
    bool isLeeg() const {
        return nieuwe.isEmpty() && bijwerkingen.isEmpty() && dubbels.isEmpty() && ongeldig.isEmpty();
    }
    bool operator==(const Resultaat&) const = default;
};

// The first name and family name compared as one pupil: search form, single spaces.
QString naamsleutel(const QString& voornaam, const QString& familienaam);

// The rows (header left out) under the assignment; `inschrijvingen` are the stored ones the updates of
// `schooljaar` build on, `eersteRegelnummer` the row number of the first row (2 after a header).
Resultaat leesRijen(const QList<QStringList>& rijen, const QList<qsizetype>& toewijzing,
                    const QList<Academie>& academies, const Schooljaar& schooljaar, bool schrijfIn,
                    const QList<Leerling>& leerlingen, const QList<Inschrijving>& inschrijvingen,
                    qsizetype eersteRegelnummer);

} // namespace Leerlingimport
