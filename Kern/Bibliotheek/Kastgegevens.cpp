/*
 * Derives from the administration what the library table needs: the works to show, the repertoire
 * entries beside them, and the lookups, counts and texts around them. `Kastvoorraad` calls several
 * of these functions while it makes its rows, and `bouw` in turn makes a stock for one call and
 * picks from it. The functions keep nothing between calls.
 */
#include "Kern/Bibliotheek/Kastgegevens.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Bibliotheek/Kastvoorraad.h"
#include "Kern/Bibliotheek/Repertoiregegevens.h"

#include <QSet>

using namespace Qt::StringLiterals;

QList<Kastwerk> Kastgegevens::zichtbareWerken(const Administratie& administratie, bool enkelFavorieten) {
    QList<Kastwerk> alle = Bibliotheekgegevens::alleWerken(administratie);
    QList<Kastwerk> uit;
    uit.reserve(alle.size());
    // A colleague whose library reaches the teacher twice must not give two rows with one id.
    QSet<std::pair<QString, QString>> gezien;
    gezien.reserve(alle.size());
    for (Kastwerk& kastwerk : alle) {
        if (enkelFavorieten && (kastwerk.isGeleend() || !kastwerk.werk.favoriet))
            continue;
        // The size shows whether the insert added anything, so one lookup does for both test and
        // insert. An own work goes in without an owner, which keeps it apart from a colleague's
        // work with the same id.
        const qsizetype voor = gezien.size();
        gezien.insert({kastwerk.eigenaarId.value_or(QString()), kastwerk.id()});
        if (gezien.size() == voor)
            continue;
        // Moved only now, after the set has taken its own copies of the ids; `alle` is not read
        // again.
        uit.append(std::move(kastwerk));
    }
    return uit;
}

// Filled in steps, so a broken reference still gives an entry that can be shown. Without the
// enrolment it has the id, the status and the name for an unknown pupil; with the enrolment but no
// pupil it also has the year. A pupil found with an empty name gets a different placeholder.
Repertoirelid Kastgegevens::repertoirelid(const RepertoireItem& item,
                                          const QHash<QString, Inschrijving>& inschrijvingen,
                                          const QHash<QString, Leerling>& leerlingen) {
    Repertoirelid lid;
    lid.id = item.id;
    lid.status = item.standtekst();
    lid.naam = u"Onbekende leerling"_s;
    const auto inschrijving = inschrijvingen.constFind(item.inschrijvingId);
    if (inschrijving == inschrijvingen.cend())
        return lid;
    lid.leerjaar = inschrijving->leerjaartekst();
    const auto leerling = leerlingen.constFind(inschrijving->leerlingId);
    if (leerling != leerlingen.cend()) {
        const QString naam = leerling->volledigeNaam();
        lid.naam = naam.isEmpty() ? u"Naamloze leerling"_s : naam;
    }
    return lid;
}

bool Kastgegevens::isRepertoiredoel(const Administratie& administratie, const Inschrijving& inschrijving,
                                    const QHash<QString, Leerling>& actieveLeerlingen) {
    return inschrijving.schooljaar == administratie.schooljaar() &&
           actieveLeerlingen.contains(inschrijving.leerlingId) && !administratie.isGroepsvak(inschrijving);
}

void Kastgegevens::sorteerRepertoireleden(QList<Repertoirelid>& leden) {
    Sorteren::opNaamsleutel(leden, [](const Repertoirelid& lid) -> const QString& { return lid.naam; });
}

QString Kastgegevens::aantaltekst(qint64 rijen, qint64 totaal) {
    // Equal counts mean that nothing is hidden: 1 of 1 gives "1 werk" and 0 of 0 gives "0 werken",
    // while 1 of 12 names both numbers.
    if (rijen != totaal)
        return QString::number(rijen) + u" van "_s + QString::number(totaal);
    return rijen == 1 ? u"1 werk"_s : QString::number(rijen) + u" werken"_s;
}

namespace {

template <typename T>
QHash<QString, T> opId(const QList<T>& lijst) {
    QHash<QString, T> uit;
    uit.reserve(lijst.size());
    // The test is needed because `QHash::insert` replaces the value of a key already present,
    // which would make the last record count.
    for (const T& waarde : lijst)
        if (!uit.contains(waarde.id))
            uit.insert(waarde.id, waarde);
    return uit;
}

} // namespace

QHash<QString, Inschrijving> Kastgegevens::inschrijvingenOpId(const QList<Inschrijving>& inschrijvingen) {
    return opId(inschrijvingen);
}

QHash<QString, Leerling> Kastgegevens::leerlingenOpId(const QList<Leerling>& leerlingen) {
    return opId(leerlingen);
}

qint64 Kastgegevens::repertoiretotaal(const Administratie& administratie, const QStringList& werkIds) {
    qint64 totaal = 0;
    // An id that is in the list twice is counted twice.
    for (const QString& id : werkIds)
        totaal += Repertoiregegevens::aantalOpRepertoire(administratie, id);
    return totaal;
}

QList<Werk> Kastgegevens::exportwerken(const Administratie& administratie, const QList<Werkrij>& rijen) {
    QList<Werk> werken;
    // Borrowed rows must drop out before the lookup, which goes by work id alone and could find an
    // own work with the same id. A row whose work is no longer found is passed over.
    for (const Werkrij& rij : rijen)
        if (!rij.eigenaarnaam)
            if (std::optional<Werk> werk = administratie.werkMetId(rij.id))
                werken.append(*std::move(werk));
    return werken;
}

Kastgegevens Kastgegevens::bouw(const Administratie& administratie, const Kastsleutel& sleutel) {
    // The stock lives for this line only; `kies` returns by value, so the result does not depend
    // on it.
    return Kastvoorraad(administratie, sleutel.enkelFavorieten).kies(sleutel);
}
