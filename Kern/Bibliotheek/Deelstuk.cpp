/*
 * Combines a work's id and title with one file's kind, name and storage path; eigenaarId is passed
 * on as given.
 */
#include "Kern/Bibliotheek/Deelstuk.h"

Deelstuk maakDeelstuk(const Werk::Bestand& bestand, const Werk& werk,
                      const std::optional<QString>& eigenaarId) {
    Deelstuk stuk;
    stuk.sleutel = werk.id;
    stuk.titel = werk.titel;
    stuk.omschrijving = Werk::Bestand::naamVan(bestand.soort);
    stuk.bestandsnaam = bestand.naam;
    stuk.opslagPad = bestand.opslagPad;
    stuk.eigenaarId = eigenaarId;
    return stuk;
}
