/*
 * Holds the choices of the timetable screen and computes from them, and from the store, what it
 * shows. Each setter stores its value and emits `gewijzigd`, even if nothing changed; changes in
 * the store come out as the same signal, so a listener needs just that one. Hours, places and
 * subjects are not cached but read afresh on each call. `toont` is the single test for which hours
 * count, shared by the columns and the totals.
 */
#include "WeekroosterModel.h"

#include "Kern/Academies/Academiegegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Weergave.h"
#include "Tarsendo/Weekrooster/Roostermaten.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// `administratie` and `klok` are kept as references and must outlive the model; the calendar is
// its own copy.
WeekroosterModel::WeekroosterModel(Administratie& administratie, const Klok& klok, Kalender kalender,
                                   QObject* ouder)
    : QObject(ouder), m_administratie(administratie), m_klok(klok), m_kalender(std::move(kalender)) {
    for (auto signaal : {&Administratie::academiesGewijzigd, &Administratie::lesurenGewijzigd,
                         &Administratie::schooljaarGewijzigd, &Administratie::inschrijvingenGewijzigd})
        connect(&administratie, signaal, this, &WeekroosterModel::gewijzigd);
}

WeekroosterModel::WeekroosterModel(Administratie& administratie, QObject* ouder)
    : WeekroosterModel(administratie, Klok::systeem(), Kalender::vanHetSysteem(), ouder) {}

void WeekroosterModel::verschijnt() {
    if (gekozenPlaats())
        return;
    const QList<Vestigingsregel> lijst = plaatsen();
    // Without any branch the place becomes empty, which also drops an id whose branch no longer
    // exists.
    zetNieuwePlaats(lijst.isEmpty() ? std::nullopt : std::optional(lijst.first().vestiging.id));
}

void WeekroosterModel::zetNieuwePlaats(const std::optional<QString>& vestigingId) {
    // Must come before the check: `groepsvakken` looks up the subjects through the place just
    // stored.
    m_nieuwePlaats = vestigingId;
    if (!groepsvakken().contains(m_nieuwVak))
        m_nieuwVak.clear();
    emit gewijzigd();
}

void WeekroosterModel::zetNieuwVak(const QString& vak) {
    m_nieuwVak = vak;
    emit gewijzigd();
}

void WeekroosterModel::zetFilter(const std::optional<QString>& academieId) {
    // Choosing the same academy again keeps the branch filter; only a real change clears it.
    if (academieId != m_filter)
        m_vestigingfilter.reset();
    m_filter = academieId;
    emit gewijzigd();
}

void WeekroosterModel::zetVestigingfilter(const std::optional<QString>& vestigingId) {
    m_vestigingfilter = vestigingId;
    emit gewijzigd();
}

void WeekroosterModel::zetVerwijdering(std::optional<Verwijdering> verwijdering) {
    m_verwijdering = std::move(verwijdering);
    emit gewijzigd();
}

void WeekroosterModel::zetMelding(const std::optional<QString>& melding) {
    m_melding = melding;
    emit gewijzigd();
}

void WeekroosterModel::zetBewerken(const std::optional<QString>& lesuurId) {
    m_bewerken = lesuurId;
    emit gewijzigd();
}

QList<Vestigingsregel> WeekroosterModel::plaatsen() const {
    return Academiegegevens::alleVestigingen(m_administratie);
}

// Looks the stored id up in the store each time, so the result is also empty when that branch has
// since been removed, although `nieuwePlaats` still returns the id.
std::optional<Vestigingsregel> WeekroosterModel::gekozenPlaats() const {
    if (!m_nieuwePlaats)
        return std::nullopt;
    for (const Vestigingsregel& plaats : plaatsen())
        if (plaats.vestiging.id == *m_nieuwePlaats)
            return plaats;
    return std::nullopt;
}

QStringList WeekroosterModel::groepsvakken() const {
    const std::optional<Vestigingsregel> plaats = gekozenPlaats();
    if (!plaats)
        return {};
    return Academiegegevens::groepsvakkenVanAcademie(m_administratie, plaats->academieId);
}

bool WeekroosterModel::toontVestigingpil() const {
    // With fewer than two branches there is nothing to choose between.
    return m_filter && Academiegegevens::vestigingenVanAcademie(m_administratie, m_filter).size() >= 2;
}

QList<Keuze> WeekroosterModel::vestigingkeuzes() const {
    // "Alle" carries an invalid QVariant, which the screen turns into an empty filter.
    QList<Keuze> keuzes{{alleTekst, QVariant()}};
    for (const Academie::Vestiging& v : Academiegegevens::vestigingenVanAcademie(m_administratie, m_filter))
        keuzes.append({v.naam, v.id});
    return keuzes;
}

bool WeekroosterModel::toontPlaatspil() const {
    return plaatsen().size() >= 2;
}

QList<Keuze> WeekroosterModel::plaatskeuzes() const {
    QList<Keuze> keuzes;
    for (const Vestigingsregel& plaats : plaatsen())
        keuzes.append({plaats.label, plaats.vestiging.id});
    return keuzes;
}

bool WeekroosterModel::toontSoortpil() const {
    return !groepsvakken().isEmpty();
}

QList<Keuze> WeekroosterModel::soortkeuzes() const {
    // The empty string stands for the individual lesson, equal to a cleared `m_nieuwVak`.
    QList<Keuze> keuzes{{individueelTekst, QString()}};
    for (const QString& vak : groepsvakken())
        keuzes.append({vak, vak});
    return keuzes;
}

bool WeekroosterModel::heeftAcademies() const {
    return !m_administratie.academies().isEmpty();
}

// One-off hours never stand in the grid, nor do hours of another school year than the store's
// current one. An empty filter lets everything through; a set one must match exactly.
bool WeekroosterModel::toont(const Lesuur& lesuur, Weekdag dag) const {
    return lesuur.schooljaar == m_administratie.schooljaar() && lesuur.weekdag == dag &&
           !lesuur.isEenmalig() && (!m_filter || lesuur.academieId == *m_filter) &&
           (!m_vestigingfilter || lesuur.vestiging == m_vestigingfilter);
}

QList<Lesuur> WeekroosterModel::urenVanDag(Weekdag dag) const {
    QList<Lesuur> uren;
    for (const Lesuur& lesuur : m_administratie.lesuren())
        if (toont(lesuur, dag))
            uren.append(lesuur);
    std::stable_sort(uren.begin(), uren.end(),
                     [](const Lesuur& a, const Lesuur& b) { return a.beginMinuut < b.beginMinuut; });
    return uren;
}

qint64 WeekroosterModel::aantalUren() const {
    const QList<Lesuur>& lesuren = m_administratie.lesuren();
    // Passing the hour its own weekday makes the day test always true, so this counts the whole
    // week under the same filters as the columns.
    return std::count_if(lesuren.cbegin(), lesuren.cend(),
                         [this](const Lesuur& l) { return toont(l, l.weekdag); });
}

QString WeekroosterModel::telling() const {
    const qint64 n = aantalUren();
    return n == 1 ? u"1 lesuur"_s : QString::number(n) + u" lesuren"_s;
}

QString WeekroosterModel::dagtelling(Weekdag dag) const {
    const qsizetype n = urenVanDag(dag).size();
    return n == 0 ? u"—"_s : QString::number(n);
}

Weekdag WeekroosterModel::vandaag() const {
    // Read from the clock on each call, so the answer moves on after midnight.
    return Weekdagen::vanDatum(m_klok.nu(), m_kalender);
}

QString WeekroosterModel::dagnaam(Weekdag dag) {
    return Weergave::metHoofdletter(Weekdagen::naam(dag));
}

QStringList WeekroosterModel::uurtijden() {
    QStringList tijden;
    // The end is left out: from 07:00 up to 23:00 gives 16 labels, the last "22:00".
    for (qint64 minuut = Roostermaten::eersteMinuut; minuut < Roostermaten::eindMinuut; minuut += 60)
        tijden.append(tijdVanMinuten(minuut));
    return tijden;
}
