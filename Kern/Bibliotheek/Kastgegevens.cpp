#include "Kern/Bibliotheek/Kastgegevens.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

bool laatDoor(const Kastwerk& kastwerk, const Kastsleutel& sleutel) {
    const Werk& werk = kastwerk.werk;
    if (sleutel.graadFilter && !werk.pastBijGraad(*sleutel.graadFilter))
        return false;
    if (sleutel.categorieFilter && werk.categorie != sleutel.categorieFilter)
        return false;
    for (const QString& tag : sleutel.tagFilters)
        if (!werk.tags.contains(tag))
            return false;
    if (sleutel.vanFilter && kastwerk.eigenaarnaam.value_or(QString()) != *sleutel.vanFilter)
        return false;
    if (sleutel.favorietFilter && !werk.favoriet)
        return false;
    // Not trimmed: a search of spaces only is a search too.
    if (!sleutel.zoek.isEmpty() && !werk.pastBijZoekterm(sleutel.zoek))
        return false;
    return true;
}

QStringList inCodepuntvolgorde(const QSet<QString>& set) {
    QStringList lijst(set.cbegin(), set.cend());
    std::sort(lijst.begin(), lijst.end(),
              [](const QString& a, const QString& b) { return Sorteren::codepuntvolgorde(a, b) < 0; });
    return lijst;
}

} // namespace

QList<Kastwerk> Kastgegevens::zichtbareWerken(const Administratie& administratie, bool enkelFavorieten) {
    QList<Kastwerk> alle = Bibliotheekgegevens::alleWerken(administratie);
    QList<Kastwerk> uit;
    uit.reserve(alle.size());
    // A colleague whose library reaches the teacher twice must not give two rows with one id.
    QSet<QString> gezien;
    for (Kastwerk& kastwerk : alle) {
        if (enkelFavorieten && (kastwerk.isGeleend() || !kastwerk.werk.favoriet))
            continue;
        const QString sleutel = kastwerk.verbergsleutel().value_or(u'|' + kastwerk.id());
        if (gezien.contains(sleutel))
            continue;
        gezien.insert(sleutel);
        uit.append(std::move(kastwerk));
    }
    return uit;
}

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
    if (rijen != totaal)
        return QString::number(rijen) + u" van "_s + QString::number(totaal);
    return rijen == 1 ? u"1 werk"_s : QString::number(rijen) + u" werken"_s;
}

Kastgegevens Kastgegevens::bouw(const Administratie& administratie, const Kastsleutel& sleutel) {
    const QList<Kastwerk> werken = zichtbareWerken(administratie, sleutel.enkelFavorieten);
    Kastgegevens gegevens;
    gegevens.totaal = werken.size();
    gegevens.rijen.reserve(werken.size());

    // With a repeated id the first record counts.
    QHash<QString, Inschrijving> inschrijvingen;
    for (const Inschrijving& inschrijving : administratie.inschrijvingen())
        if (!inschrijvingen.contains(inschrijving.id))
            inschrijvingen.insert(inschrijving.id, inschrijving);
    QHash<QString, Leerling> leerlingen;
    for (const Leerling& leerling : administratie.leerlingen())
        if (!leerlingen.contains(leerling.id))
            leerlingen.insert(leerling.id, leerling);
    QHash<QString, QList<Repertoirelid>> perWerk;
    for (const RepertoireItem& item : administratie.repertoire())
        perWerk[item.werkId].append(repertoirelid(item, inschrijvingen, leerlingen));
    for (QList<Repertoirelid>& leden : perWerk)
        sorteerRepertoireleden(leden);

    QSet<Werk::Graad> graden;
    QSet<QString> categorieen;
    QSet<QString> trefwoorden;
    QSet<QString> eigenaars;
    for (const Kastwerk& kastwerk : werken) {
        const Werk& werk = kastwerk.werk;
        for (const Werk::Graad graad : werk.graden())
            graden.insert(graad);
        for (const QString& deel : werk.opsomming)
            for (const Werk::Graad graad : werk.gradenVanDeel(deel))
                graden.insert(graad);
        if (werk.categorie)
            categorieen.insert(*werk.categorie);
        for (const QString& tag : werk.tags)
            trefwoorden.insert(tag);
        if (kastwerk.eigenaarnaam)
            eigenaars.insert(*kastwerk.eigenaarnaam);

        if (!laatDoor(kastwerk, sleutel))
            continue;
        gegevens.rijen.append(
            Werkrij::maak(werk, kastwerk.isGeleend() ? QList<Repertoirelid>() : perWerk.value(werk.id),
                          kastwerk.eigenaarnaam));
    }

    for (const Werk::Graad graad : Werk::alleGraden())
        if (graden.contains(graad))
            gegevens.graden.append(graad);
    gegevens.categorieen = inCodepuntvolgorde(categorieen);
    gegevens.eigenaars = inCodepuntvolgorde(eigenaars);
    gegevens.trefwoorden = QStringList(trefwoorden.cbegin(), trefwoorden.cend());
    Sorteren::stabiel(gegevens.trefwoorden, Sorteren::opNaam);
    return gegevens;
}
