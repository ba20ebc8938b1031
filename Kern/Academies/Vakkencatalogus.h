#pragma once

#include "Kern/Academies/Academie.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The fixed catalogue of music subjects, in families of two directions, with the searches the
// subject picker, the pupil import and the works library use. All matching compares `zoekvorm`.
namespace Vakkencatalogus {

enum class Richting { klassiek, jazzPopRock };

// "Klassiek", "Jazz-pop-rock".
QString ruweWaarde(Richting richting);
// Exactly one of the two raw values; anything else gives nothing.
std::optional<Richting> richtingUit(const QString& ruw);
QList<Richting> alleRichtingen();

struct Familie {
    QString naam;
    Richting richting = Richting::klassiek;
    QString vakgroep; // the subject group of each of its subjects in an academy
    QStringList vakken;

    // "Klassiek-Houtblazers".
    QString id() const { return ruweWaarde(richting) + u'-' + naam; }
    QList<Academie::Instrument> instrumenten() const;

    bool operator==(const Familie&) const = default;
};

// The eleven families, in catalogue order.
const QList<Familie>& families();
// All 77 subjects, family by family.
const QList<Academie::Instrument>& alleVakken();
// Lower-case words a teacher may type for subjects the catalogue names otherwise.
const QHash<QString, QStringList>& synoniemen();
// "Groepsmusiceren instrumentaal", "Groepsmusiceren vocaal"; the first is the default.
const QStringList& groepsmusiceervakken();

// The subjects that fit a typed text, in catalogue order, each once; all of them for an empty one.
QList<Academie::Instrument> zoek(const QString& tekst);
// The subject whose name matches the text, spaces ignored; synonyms play no part.
std::optional<Academie::Instrument> vind(const QString& naam);
// Whether the name's search form begins with "groepsmusiceren".
bool isGroepsmusiceren(const QString& naam);
// A group subject: the base name, and the addition trimmed of white space (not line breaks) when
// anything is left of it.
Academie::Instrument groepsvak(const QString& naam, const QString& toevoeging);

} // namespace Vakkencatalogus
