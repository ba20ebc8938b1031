#include "Kern/Bibliotheek/Werkrij.h"

#include <array>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Joined by ", "; a list of one gives its own text, shared rather than copied.
QString samen(const QStringList& lijst) {
    return lijst.size() == 1 ? lijst.first() : lijst.join(u", "_s);
}

constexpr int aantalSoorten = int(Werk::Bestand::Soort::anders) + 1;

// The kinds a work has files of, as names and as one text in small letters.
struct Soortnamen {
    QStringList lijst;
    QString tekst;
};

// Per set of kinds, made once: thousands of rows share a handful of these.
const std::array<Soortnamen, 1 << aantalSoorten>& soortnamen() {
    static const std::array<Soortnamen, 1 << aantalSoorten> namen = [] {
        std::array<Soortnamen, 1 << aantalSoorten> uit;
        for (int soorten = 0; soorten < (1 << aantalSoorten); ++soorten) {
            QStringList klein;
            for (const Werk::Bestand::Soort soort : Werk::Bestand::alleSoorten())
                if (soorten & (1 << int(soort))) {
                    uit[size_t(soorten)].lijst.append(Werk::Bestand::naamVan(soort));
                    klein.append(Werk::Bestand::naamVan(soort).toLower());
                }
            uit[size_t(soorten)].tekst = klein.join(u", "_s);
        }
        return uit;
    }();
    return namen;
}

} // namespace

Werkrij Werkrij::maak(const Kastwerk& kastwerk, QList<Repertoirelid> leerlingen, bool overgenomen) {
    const Werk& werk = kastwerk.werk;
    const std::optional<QString>& eigenaarnaam = kastwerk.eigenaarnaam;
    const bool geleend = kastwerk.isGeleend();
    Werkrij rij;
    rij.sleutel = kastwerk.sleutel();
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
    rij.tags = samen(werk.tags);
    rij.opsommingLijst = werk.delenMetGraad();
    rij.opsomming = samen(rij.opsommingLijst);
    rij.favoriet = werk.favoriet;
    rij.favorietOrde = werk.favoriet ? 0 : 1;
    rij.prive = werk.prive;
    rij.instrumentenLijst = werk.instrumenten;
    rij.instrumenten = samen(werk.instrumenten);
    int soorten = 0;
    for (const Werk::Bestand& bestand : werk.bestanden)
        soorten |= 1 << int(bestand.soort);
    const Soortnamen& namen = soortnamen()[size_t(soorten)];
    rij.partiturenLijst = namen.lijst;
    rij.partituren = namen.tekst;
    // A colleague's work is on none of the teacher's repertoires.
    if (!geleend)
        rij.bijWie = std::move(leerlingen);
    rij.eigenaarnaam = eigenaarnaam;
    rij.van = eigenaarnaam.value_or(QString());
    rij.overgenomen = overgenomen;
    return rij;
}
