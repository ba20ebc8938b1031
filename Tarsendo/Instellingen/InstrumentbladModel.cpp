/*
 * Keeps the name and group as typed next to the values the sheet opened with, and signals when a
 * setter really changes one of them. The save check, the rename notice and the save itself trim
 * the typed texts first. The opening name stays the key throughout: the notice counts pupils by
 * it, and saving hands it over together with the new name.
 */
#include "Tarsendo/Instellingen/InstrumentbladModel.h"

#include "Kern/Academies/Academiegegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"

using namespace Qt::StringLiterals;

InstrumentbladModel::InstrumentbladModel(Administratie& administratie, Instrumentbewerking bewerking,
                                         QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_bewerking(std::move(bewerking))
    , m_naam(m_bewerking.bestaand.naam)
    , m_vakgroep(m_bewerking.bestaand.vakgroep) {
    // The notice counts the shown year's enrolments, which may change while the sheet is open.
    for (auto signaal : {&Administratie::leerlingenGewijzigd, &Administratie::inschrijvingenGewijzigd,
                         &Administratie::schooljaarGewijzigd})
        connect(&administratie, signaal, this, &InstrumentbladModel::gewijzigd);
}

void InstrumentbladModel::zetNaam(const QString& naam) {
    // Setting the same text again stays silent, so a view that writes back what it was told starts
    // no loop.
    if (naam == m_naam)
        return;
    m_naam = naam;
    emit gewijzigd();
}

void InstrumentbladModel::zetVakgroep(const QString& vakgroep) {
    if (vakgroep == m_vakgroep)
        return;
    m_vakgroep = vakgroep;
    emit gewijzigd();
}

QList<Keuze> InstrumentbladModel::vakgroepkeuzes() const {
    QList<Keuze> keuzes{{u"Kies een vakgroep"_s, QString()}};
    if (!m_vakgroep.isEmpty() && !Academie::Instrument::vakgroepen.contains(m_vakgroep))
        keuzes.append({m_vakgroep, m_vakgroep});
    for (const QString& groep : Academie::Instrument::vakgroepen)
        keuzes.append({groep, groep});
    return keuzes;
}

bool InstrumentbladModel::kanBewaren() const {
    return !Bijsnijden::witruimte(m_naam).isEmpty() && !Bijsnijden::witruimte(m_vakgroep).isEmpty();
}

std::optional<QString> InstrumentbladModel::hernoemt() const {
    const QString& oud = m_bewerking.bestaand.naam;
    // The trimmed name is compared, so typing a space behind "Piano" is no rename and gives no
    // notice.
    if (!m_administratie || Bijsnijden::witruimte(m_naam) == oud)
        return std::nullopt;
    const qint64 n = Academiegegevens::aantalLeerlingenMetVak(*m_administratie, oud, m_bewerking.academieId);
    // With nobody on the old name there is nothing to announce. A count of 1 reads "1 leerling
    // volgt", 3 reads "3 leerlingen volgen".
    if (n <= 0)
        return std::nullopt;
    return (n == 1 ? u"1 leerling volgt"_s : QString::number(n) + u" leerlingen volgen"_s) +
           u" nog \u201C"_s + oud + u"\u201D. Die worden mee hernoemd, net als de lesmomenten van dit vak."_s;
}

void InstrumentbladModel::bewaar() {
    if (!kanBewaren())
        return;
    // The administration is watched, not owned: once it is gone nothing is written, but the sheet
    // still closes.
    if (m_administratie)
        m_administratie->bewaarVak(Bijsnijden::witruimte(m_naam), Bijsnijden::witruimte(m_vakgroep),
                                   m_bewerking.academieId, m_bewerking.bestaand.naam);
    emit sluit();
}
