#include "Kern/Bibliotheek/Werkrij.h"

#include <QHash>

#include <limits>

using namespace Qt::StringLiterals;

Werkrij Werkrij::maak(const Werk& werk, QList<Repertoirelid> leerlingen,
                      const std::optional<QString>& eigenaarnaam) {
    const bool geleend = eigenaarnaam.has_value();
    Werkrij rij;
    rij.id = werk.id;
    rij.titel = werk.titel;
    rij.componist = werk.componist.value_or(QString());
    rij.arrangeur = werk.arrangeur.value_or(QString());
    rij.graad = werk.graadtekst();
    rij.graadOrde = werk.graadOrde();
    rij.nummer = werk.nummertekst();
    rij.eigenNummer = geleend ? QString() : rij.nummer;
    rij.nummerOrde = !geleend && werk.nummer ? *werk.nummer : std::numeric_limits<qint64>::max();
    rij.categorie = werk.categorie.value_or(QString());
    rij.tagsLijst = werk.tags;
    rij.tags = werk.tags.join(u", "_s);
    rij.opsommingLijst = werk.delenMetGraad();
    rij.opsomming = rij.opsommingLijst.join(u", "_s);
    rij.favoriet = werk.favoriet;
    rij.favorietOrde = werk.favoriet ? 0 : 1;
    rij.prive = werk.prive;
    rij.instrumentenLijst = werk.instrumenten;
    rij.instrumenten = werk.instrumenten.join(u", "_s);
    // The kind names in small letters, made once: thousands of rows share them.
    static const QHash<Werk::Bestand::Soort, QString> klein = [] {
        QHash<Werk::Bestand::Soort, QString> namen;
        for (const Werk::Bestand::Soort soort : Werk::Bestand::alleSoorten())
            namen.insert(soort, Werk::Bestand::naamVan(soort).toLower());
        return namen;
    }();
    for (const Werk::Bestand::Soort soort : Werk::Bestand::alleSoorten())
        if (werk.heeftBestand(soort)) {
            rij.partiturenLijst.append(Werk::Bestand::naamVan(soort));
            if (!rij.partituren.isEmpty())
                rij.partituren += u", "_s;
            rij.partituren += klein.value(soort);
        }
    // A colleague's work is on none of the teacher's repertoires.
    if (!geleend)
        rij.bijWie = std::move(leerlingen);
    rij.eigenaarnaam = eigenaarnaam;
    rij.van = eigenaarnaam.value_or(QString());
    return rij;
}
