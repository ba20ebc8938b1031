// The preview of the pupil import: its sections, and the rows of the file that do not go in.
#include "Tarsendo/Importeren/ImportschermModel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

int rang(ImportschermModel::NietMee::Soort soort) {
    switch (soort) {
    case ImportschermModel::NietMee::Soort::ongeldig:
        return 0;
    case ImportschermModel::NietMee::Soort::zonderId:
        return 1;
    case ImportschermModel::NietMee::Soort::dubbel:
        return 2;
    }
    return 3;
}

} // namespace

void ImportschermModel::kiesSectie(Sectie sectie) {
    if (m_sectie == sectie)
        m_sectie.reset();
    else
        m_sectie = sectie;
    meld();
}

void ImportschermModel::zetMaakZonderId(bool maak) {
    if (m_maakZonderId == maak)
        return;
    m_maakZonderId = maak;
    meld();
}

QStringList ImportschermModel::rijcellen(qsizetype regelnummer) const {
    const qsizetype index = regelnummer - 1;
    return index >= 0 && index < m_raster.size() ? m_raster.at(index) : QStringList();
}

QList<ImportschermModel::NietMee> ImportschermModel::nietMee() const {
    QList<NietMee> uit;
    for (const Leerlingimport::Overgeslagen& rij : m_resultaat.dubbels)
        uit.append({rij.regelnummer, rij.omschrijving, rij.reden, NietMee::Soort::dubbel,
                    rijcellen(rij.regelnummer)});
    for (const Leerlingimport::Overgeslagen& rij : m_resultaat.ongeldig)
        uit.append({rij.regelnummer, rij.omschrijving, rij.reden, NietMee::Soort::ongeldig,
                    rijcellen(rij.regelnummer)});
    if (m_overgeslagenZonderId >= 1)
        for (const Leerlingimport::Ingelezen& rij : m_resultaat.nieuwe)
            uit.append({rij.regelnummer, rij.leerling.volledigeNaam(),
                        u"geen Id, en je koos ze niet aan te maken"_s, NietMee::Soort::zonderId,
                        rijcellen(rij.regelnummer)});
    std::stable_sort(uit.begin(), uit.end(), [](const NietMee& a, const NietMee& b) {
        if (rang(a.soort) != rang(b.soort))
            return rang(a.soort) < rang(b.soort);
        return a.regelnummer < b.regelnummer;
    });
    return uit;
}
