/*
 * Turns the screen's hours and the store's answers into what one day column shows and does. The
 * marker `m_zweeftOver` is the state that changes here; notice, editing and deletion are passed to
 * the screen, new hours to the store. `isVrij` guards both the marker and the click, so a click is
 * tested anew and does not rely on the marker.
 */
#include "DagkolomModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Weekrooster/Uurplaatsing.h"
#include "Tarsendo/Weekrooster/WeekroosterModel.h"

using namespace Qt::StringLiterals;

DagkolomModel::DagkolomModel(WeekroosterModel& scherm, Weekdag weekdag)
    : m_scherm(scherm), m_weekdag(weekdag) {}

QList<DagkolomModel::Blok> DagkolomModel::blokken(const Roostermaten& maten) const {
    QList<Blok> uit;
    for (const Lesuur& uur : m_scherm.urenVanDag(m_weekdag))
        uit.append({uur, maten.yVanMinuut(uur.beginMinuut), maten.hoogteVanDuur(uur.duurMinuten),
                    m_scherm.administratie().inschrijvingenVanLesuur(uur.id)});
    return uit;
}

// An hour may end exactly at the end of the grid: with an end of 1380 (23:00), a start at 1320
// gives 1380 and fits, while 1350 gives 1410 and does not.
bool DagkolomModel::isVrij(qint64 beginMinuut) const {
    return beginMinuut + nieuweDuur <= Roostermaten::eindMinuut &&
           !Lesdagen::heeftBotsing(m_scherm.administratie(), m_weekdag, beginMinuut, nieuweDuur);
}

// Leaving clears the marker only if it is still on that slot, so a late leave of the old slot does
// not wipe the new one.
void DagkolomModel::zweef(qint64 beginMinuut, bool binnen) {
    if (binnen && isVrij(beginMinuut))
        m_zweeftOver = beginMinuut;
    else if (m_zweeftOver == beginMinuut)
        m_zweeftOver.reset();
}

void DagkolomModel::klik(qint64 beginMinuut) {
    if (!isVrij(beginMinuut))
        return;
    const std::optional<Vestigingsregel> plaats = m_scherm.gekozenPlaats();
    if (!plaats)
        return;
    const QString& vak = m_scherm.nieuwVak();
    m_scherm.administratie().maakLesuur(plaats->academieId, m_weekdag, beginMinuut, nieuweDuur,
                                        plaats->vestiging.id, std::nullopt, nieuwePlaatsen,
                                        vak.isEmpty() ? std::nullopt : std::optional(vak));
    m_zweeftOver.reset();
    m_scherm.zetMelding(std::nullopt);
}

bool DagkolomModel::laatVallen(const QStringList& teksten, const Lesuur& lesuur, Uurplaatsing& plaatsing) {
    const Uurplaatsing::Uitkomst uitkomst = Uurplaatsing::verwerk(teksten, lesuur, m_scherm.administratie());
    m_scherm.zetMelding(uitkomst.melding);
    if (!uitkomst.vragen.isEmpty())
        plaatsing.voegVragenToe(uitkomst.vragen);
    return uitkomst.geplaatst || !uitkomst.vragen.isEmpty();
}

void DagkolomModel::bewerk(const Lesuur& lesuur) {
    m_scherm.zetBewerken(lesuur.id);
}

void DagkolomModel::vraagVerwijdering(const Lesuur& lesuur) {
    m_scherm.zetVerwijdering(verwijdering(lesuur));
}

Verwijdering DagkolomModel::verwijdering(const Lesuur& lesuur) const {
    Administratie& administratie = m_scherm.administratie();
    // The id is copied because the deletion runs after confirmation, when `lesuur` may be gone;
    // the store is captured by reference and must outlive the returned value.
    const QString id = lesuur.id;
    return Verwijdering::maak(verwijdertekst(lesuur, administratie.inschrijvingenVanLesuur(id).size()),
                              [&administratie, id] { administratie.verwijderLesuur(id); });
}

QString DagkolomModel::verwijdertekst(const Lesuur& lesuur, qint64 aantalLeerlingen) {
    QString tekst = u"Het lesuur van "_s + Weekdagen::naam(lesuur.weekdag) + u' ' + lesuur.begintijd();
    if (aantalLeerlingen >= 1)
        tekst += u", met "_s + QString::number(aantalLeerlingen) + u" leerling"_s +
                 (aantalLeerlingen == 1 ? u""_s : u"en"_s) + u" erin"_s;
    return tekst;
}

QString DagkolomModel::plaatsregel(const Lesuur& lesuur) const {
    QStringList delen{m_scherm.administratie().academieEnVestiging(lesuur)};
    if (lesuur.lokaal && !lesuur.lokaal->isEmpty())
        delen.append(*lesuur.lokaal);
    // In Qt a null string equals an empty one, so an empty academy line goes too and the room
    // stands without a leading " · ".
    delen.removeAll(QString());
    return delen.join(u" · "_s);
}
