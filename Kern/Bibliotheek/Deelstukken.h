#pragma once

#include "Kern/Bibliotheek/Deelstuk.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesmailstuk.h"
#include "Kern/Materiaal/Materiaalstuk.h"

#include <QList>
#include <QString>

#include <optional>

class Administratie;

// The files that can be shared by link or offered in a lesson mail: a work's score files and a
// lesson's recordings, attachments and drawings. Read-only: nothing here writes to the store.
namespace Deelstukken {

inline Deelstuk deelstukVanWerkbestand(const Administratie&, const Werk::Bestand& bestand, const Werk& werk,
                                       const std::optional<QString>& eigenaarId) {
    return maakDeelstuk(bestand, werk, eigenaarId);
}
Deelstuk deelstukVanOpname(const Administratie& administratie, const Les::Opname& opname, const Les& les);
Deelstuk deelstukVanBijlage(const Administratie& administratie, const Les::Bijlage& bijlage, const Les& les);
Deelstuk deelstukVanTekening(const Administratie& administratie, const QString& tekeningId, const Les& les,
                             qint64 positie);
// A piece of own material; a drawing is shared as its picture, which the caller stores first.
Deelstuk deelstukVanMateriaal(const Administratie& administratie, const Materiaalstuk& materiaalstuk);
QList<Lesmailstuk> lesmailstukkenVanLes(const Administratie& administratie, const Les& les);

} // namespace Deelstukken
