/*
 * Keeps the set of hidden calendar keys and derives the rows, the label and the stored text from
 * it. The zet methods take in what the host holds and emit only gewijzigd. The teacher's choices
 * go through kiesVerborgen() or kiesToonVerborgen(), which use those same setters and then also
 * tell the host. Only the hidden keys go to the preferences; the switch for hidden appointments
 * does not.
 */
#include "Tarsendo/Agenda/AgendapilModel.h"

#include "Kern/Basis/Voorkeuren.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString ofAgenda(const QString& naam) {
    return naam.isEmpty() ? u"Agenda"_s : naam;
}

} // namespace

AgendapilModel::AgendapilModel(Voorkeuren* voorkeuren, QObject* ouder)
    : QObject(ouder), m_voorkeuren(voorkeuren) {
    if (!voorkeuren)
        return;
    m_verborgen = leesVerborgen(*voorkeuren);
    connect(voorkeuren, &Voorkeuren::gewijzigd, this, [this](const QString& sleutel) {
        // The signal passes for other preferences too, so the key is compared first.
        if (sleutel == voorkeursleutel && m_voorkeuren)
            zetVerborgen(leesVerborgen(*m_voorkeuren));
    });
}

QList<AgendapilModel::Rij> AgendapilModel::rijen(const QList<Agenda>& agendas,
                                                 const QList<Eigenagenda>& eigenagendas) {
    QList<Rij> rijen;
    rijen.append({Eigenagenda::eigenSleutel, std::nullopt,
                  eigenagendas.isEmpty() ? u"Eigen activiteiten"_s : u"Geen agenda"_s});
    for (const Eigenagenda& eigen : eigenagendas)
        rijen.append({eigen.sleutel(), Eigenagenda::tint(eigen.kleur), ofAgenda(eigen.naam)});
    for (const Agenda& agenda : agendas)
        rijen.append({agenda.id, Agendatint::voorBron(agenda.id), ofAgenda(agenda.naam)});
    return rijen;
}

QString AgendapilModel::titel(const QList<Rij>& rijen, const QSet<QString>& verborgen) {
    if (verborgen.isEmpty())
        return u"Agenda's: Alle"_s;
    // Pointers into the caller's list, used only within this call.
    QList<const Rij*> zichtbaar;
    for (const Rij& rij : rijen)
        if (!verborgen.contains(rij.sleutel))
            zichtbaar.append(&rij);
    if (zichtbaar.isEmpty())
        return u"Geen agenda's"_s;
    if (zichtbaar.size() == 1)
        return zichtbaar.first()->naam;
    // With four rows and one of them hidden this gives "3 van 4 agenda's". If the only hidden key
    // belongs to no row, it gives "4 van 4 agenda's".
    return u"%1 van %2 agenda's"_s.arg(zichtbaar.size()).arg(rijen.size());
}

QString AgendapilModel::verborgentekst(qint64 aantal) {
    if (aantal == 1)
        return u"Toon de verborgen afspraak"_s;
    return u"Toon de %1 verborgen afspraken"_s.arg(aantal);
}

QString AgendapilModel::bronnentekst(const QSet<QString>& bronnen) {
    // Sorted, so that the same set is the same stored value.
    QStringList sleutels(bronnen.cbegin(), bronnen.cend());
    std::ranges::sort(sleutels);
    return sleutels.join(u',');
}

QSet<QString> AgendapilModel::leesVerborgen(const Voorkeuren& voorkeuren) {
    // Stale keys stay: the label counts the hidden set as stored.
    const QStringList sleutels =
        voorkeuren.tekst(voorkeursleutel).value_or(QString()).split(u',', Qt::SkipEmptyParts);
    return QSet<QString>(sleutels.cbegin(), sleutels.cend());
}

void AgendapilModel::bewaarVerborgen(Voorkeuren& voorkeuren, const QSet<QString>& verborgen) {
    // An empty set is stored as no value at all; leesVerborgen() reads a missing value back as an
    // empty set.
    if (verborgen.isEmpty()) {
        voorkeuren.verwijder(voorkeursleutel);
        return;
    }
    voorkeuren.zet(voorkeursleutel, bronnentekst(verborgen));
}

void AgendapilModel::zetAgendas(QList<Agenda> agendas) {
    m_agendas = std::move(agendas);
    // Emitted without comparing, unlike the setters for the hidden set, the switch and the count.
    emit gewijzigd();
}

void AgendapilModel::zetEigenagendas(QList<Eigenagenda> eigenagendas) {
    m_eigenagendas = std::move(eigenagendas);
    emit gewijzigd();
}

void AgendapilModel::zetVerborgen(QSet<QString> verborgen) {
    if (verborgen == m_verborgen)
        return;
    m_verborgen = std::move(verborgen);
    emit gewijzigd();
}

void AgendapilModel::zetToonVerborgen(bool toon) {
    if (toon == m_toonVerborgen)
        return;
    m_toonVerborgen = toon;
    emit gewijzigd();
}

void AgendapilModel::zetAantalVerborgen(qint64 aantal) {
    if (aantal == m_aantalVerborgen)
        return;
    m_aantalVerborgen = aantal;
    emit gewijzigd();
}

void AgendapilModel::wissel(const QString& sleutel) {
    QSet<QString> verborgen = m_verborgen;
    // remove() tells whether the key was there: a hidden calendar is shown by taking it out, a
    // shown one is hidden by adding it.
    if (!verborgen.remove(sleutel))
        verborgen.insert(sleutel);
    kiesVerborgen(std::move(verborgen));
}

void AgendapilModel::toonAlles() {
    kiesVerborgen({});
}

void AgendapilModel::kiesToonVerborgen(bool toon) {
    zetToonVerborgen(toon);
    // Sent at every choice, even when the setter found the value unchanged and emitted nothing.
    emit toonVerborgenGekozen(toon);
}

// The whole set goes back to the host at every choice.
void AgendapilModel::kiesVerborgen(QSet<QString> verborgen) {
    // Set before it is stored: should the write come back through the signal of the preferences,
    // zetVerborgen() finds an equal set and stops there.
    zetVerborgen(verborgen);
    if (m_voorkeuren)
        bewaarVerborgen(*m_voorkeuren, verborgen);
    emit verborgenGekozen(verborgen);
}
