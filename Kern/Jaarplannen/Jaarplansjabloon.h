#pragma once

#include "Kern/Academies/Leerjaar.h"
#include "Kern/Basis/Kernbundel.h"
#include "Kern/Jaarplannen/Jaarplan.h"
#include "Kern/Jaarplannen/Jaarplanpunt.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// A reusable year plan for one subject, study year, target group and direction; stored as
// jaarplansjablonen/{id}.
struct Jaarplansjabloon {
    QString id;
    QString naam;
    QString vak; // "" means any subject
    std::optional<Leerjaar> leerjaar;
    std::optional<bool> volwassenen; // true adults, false young people
    std::optional<QString> richting; // "vertolkend" or "creerend"
    QString notitie;
    QList<Jaarplanpunt> punten;
    QStringList werken;
    QMap<QString, QStringList> werkdoelen;
    QList<Les::Bijlage> bijlagen;
    QMap<QString, QStringList> bijlagedoelen;

    // Whether the template suits the enrolment: every criterion the template sets holds. The
    // direction name is that of the enrolment's direction in its academy (or its code), if any.
    bool pastBij(const Inschrijving& inschrijving, const std::optional<QString>& richtingsnaam) const;
    // How many of subject, study year, direction and target group are set.
    qint64 aantalKenmerken() const;
    // "2.1", followed by "V" for adults.
    std::optional<QString> leerjaarlabel() const;
    // "Trompet · leerjaar 2.1V · 12 items · 3 werken".
    QString omschrijving() const;

    // A new template from the items of a plan that are not tied to a work, with fresh ids.
    static Jaarplansjabloon uitJaarplan(const QString& naam, const QString& vak,
                                        const std::optional<Leerjaar>& leerjaar,
                                        const std::optional<bool>& volwassenen,
                                        const std::optional<QString>& richting, const Jaarplan& jaarplan);

    // The read-only samples of the core's bundle, read once; empty when the file is missing or any
    // template in it cannot be read.
    static const QList<Jaarplansjabloon>& voorbeelden();
    static QList<Jaarplansjabloon> leesVoorbeelden(const Kernbundel& bundel);
    static const QString voorbeelduitleg;
    bool isVoorbeeld() const;

    // `leerjaar`, `volwassenen` and `richting` only when set.
    QCborMap naarDocument() const;
    // Every key may be missing: an id derived from the document's place, texts "", lists and maps
    // empty. A study year that cannot be read and a direction that is no direction are dropped
    // without error; any other key of the wrong type fails. Throws Leesfout.
    static Jaarplansjabloon lees(const Documentlezer& lezer);

    bool operator==(const Jaarplansjabloon&) const = default;
};

// "vertolkend" or "creerend" for a direction text that holds "vertolk" or "creer" (folded).
std::optional<QString> richtingcode(const QString& tekst);

// Whether the plan lists the template and still holds one of its items or attachments by title.
bool heeftSjabloon(const Jaarplan& plan, const Jaarplansjabloon& sjabloon);
// Takes the template's items (by title, once) and note over; the number of items added.
qint64 neemSjabloonOver(Jaarplan& plan, const Jaarplansjabloon& sjabloon);
// Per plan item id, the goals the template's items of the same title have and the item lacks.
QMap<QString, QStringList> ontbrekendeDoelen(const Jaarplan& plan, const Jaarplansjabloon& sjabloon);
// Adds those goals; the number of goal ids added.
qint64 koppelOntbrekendeDoelen(Jaarplan& plan, const Jaarplansjabloon& sjabloon);
