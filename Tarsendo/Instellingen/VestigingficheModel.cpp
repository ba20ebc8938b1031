/*
 * Keeps the working copy of one branch in a saver that writes it to the store after a pause, and
 * reads figures and lesson hours from the store on request. Edits pass through `wijzig`; store
 * changes are merely forwarded as `gegevensGewijzigd` and do not overwrite the working copy. Both
 * `klaar` and a confirmed deletion end in `sluiten`.
 */
#include "Tarsendo/Instellingen/VestigingficheModel.h"

#include "Kern/Academies/Academiegegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Basis/Weergave.h"

#include <QSet>

using namespace Qt::StringLiterals;

// The store is held by reference and must outlive the model, as a late save still goes through it.
VestigingficheModel::VestigingficheModel(Administratie& administratie, QString academieId,
                                         Academie::Vestiging vestiging, Wekker& wekker, QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_academieId(std::move(academieId))
    , m_bewaarder(bewaarNaRust<Academie::Vestiging>(
          std::move(vestiging),
          [this](const Academie::Vestiging& v) { m_administratie.bewaarVestiging(v, m_academieId); }, 0, 1.0,
          wekker)) {
    for (auto sein : {&Administratie::academiesGewijzigd, &Administratie::lesurenGewijzigd,
                      &Administratie::inschrijvingenGewijzigd, &Administratie::schooljaarGewijzigd})
        connect(&administratie, sein, this, &VestigingficheModel::gegevensGewijzigd);
}

// An unchanged branch starts no new wait for saving and sends no signal.
void VestigingficheModel::wijzig(Academie::Vestiging vestiging) {
    if (vestiging == this->vestiging())
        return;
    m_bewaarder->zetWaarde(std::move(vestiging));
    emit werkkopieGewijzigd();
}

void VestigingficheModel::zetNaam(const QString& naam) {
    // Edits a copy, because `wijzig` has to compare the new branch with the one still held by the
    // saver.
    Academie::Vestiging v = vestiging();
    v.naam = naam;
    wijzig(std::move(v));
}

void VestigingficheModel::zetAdres(const QString& adres) {
    Academie::Vestiging v = vestiging();
    v.adres = adres.isEmpty() ? std::nullopt : std::optional<QString>(adres);
    wijzig(std::move(v));
}

QString VestigingficheModel::kop() const {
    return vestiging().naam.isEmpty() ? u"Naamloze vestiging"_s : vestiging().naam;
}

QString VestigingficheModel::academienaam() const {
    const std::optional<Academie> academie = m_administratie.academieMetId(m_academieId);
    return academie ? academie->naam : QString();
}

QList<VestigingficheModel::Kerncijfer> VestigingficheModel::kerncijfers() const {
    const QList<Lesuur> uren = Academiegegevens::lesurenVanVestiging(m_administratie, vestiging().id);
    // A set, so a weekday counts once: two hours on Monday and one on Thursday give 3
    // "Lesmomenten" and 2 "Lesdagen".
    QSet<int> dagen;
    for (const Lesuur& uur : uren)
        dagen.insert(Weekdagen::nummer(uur.weekdag));
    return {
        {u"Lesmomenten"_s, QString::number(uren.size())},
        {u"Leerlingen"_s,
         QString::number(Academiegegevens::aantalLeerlingenVanVestiging(m_administratie, vestiging().id))},
        {u"Lesdagen"_s, QString::number(dagen.size())},
    };
}

QString VestigingficheModel::roostertitel() const {
    return u"Rooster \u2014 "_s + m_administratie.schooljaar().label();
}

QList<VestigingficheModel::Rij> VestigingficheModel::rijen() const {
    // `eerste` is read from the list before the row is appended, so it is true for the first row
    // alone.
    QList<Rij> rijen;
    for (const Lesuur& uur : Academiegegevens::lesurenVanVestiging(m_administratie, vestiging().id)) {
        // A one-off hour too shows its weekday, not its date.
        rijen.append({uur.id, Weergave::metHoofdletter(Weekdagen::naam(uur.weekdag)) + u' ' + uur.tijdvak(),
                      uur.lokaal, rijen.isEmpty(), m_administratie.bezettingVanLesuur(uur)});
    }
    return rijen;
}

bool VestigingficheModel::kanVerwijderen() const {
    return Academiegegevens::vestigingenVanAcademie(m_administratie, m_academieId).size() >= 2;
}

QString VestigingficheModel::verwijdertip() const {
    return kanVerwijderen() ? QString() : u"Een academie heeft altijd minstens één vestiging"_s;
}

// The text is fixed when the question is made: no hours gives just the name, 1 adds ", met haar 1
// lesmoment", 4 adds ", met haar 4 lesmomenten". The action captures the model, which must still
// exist when it is confirmed.
Verwijdering VestigingficheModel::verwijdering() {
    const qsizetype n = Academiegegevens::lesurenVanVestiging(m_administratie, vestiging().id).size();
    QString wat = u"De vestiging "_s + vestiging().naam;
    if (n > 0)
        wat += u", met haar "_s + (n == 1 ? u"1 lesmoment"_s : QString::number(n) + u" lesmomenten"_s);
    // The store refuses a deletion that has become the last branch's; the record closes all the same.
    // A save of the working copy after it cannot bring the branch back (`bewaarVestiging`).
    return Verwijdering::maak(std::move(wat), [this, id = vestiging().id] {
        m_administratie.verwijderVestiging(id, m_academieId);
        emit sluiten();
    });
}

// Saving comes first, since a handler of `sluiten` may close the sheet that owns this model.
void VestigingficheModel::klaar() {
    m_bewaarder->bewaarNu();
    emit sluiten();
}
