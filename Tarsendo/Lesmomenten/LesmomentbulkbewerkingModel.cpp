/*
 * Holds new values for a set of lesson hours, with a tick per field that says whether it is to
 * change, and sends the ticked ones to the store in one call. The hours are kept as ids and looked
 * up at each use, so the answers follow the store. Opening values are read once from what the
 * hours have in common; from then on they change through the setters. pasToe() either reports the
 * number of changed hours through the callback or keeps the refusal for botsingtekst(), until
 * another day or tick makes it outdated.
 */
#include "Tarsendo/Lesmomenten/LesmomentbulkbewerkingModel.h"
#include "Tarsendo/Lesmomenten/NieuwLesmomentModel.h"

#include "Kern/Academies/Academiegegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Lesmomenten/LesmomentenlijstModel.h"

#include <QSet>

using namespace Qt::StringLiterals;

const QString LesmomentbulkbewerkingModel::titel = u"Lesmomenten bewerken"_s;
const QString LesmomentbulkbewerkingModel::schoolnoot =
    u"Ze horen niet allemaal bij dezelfde school, en elke school heeft haar eigen vestigingen en "
    u"groepsvakken. Kies er alleen van één school om die te veranderen."_s;
const QString LesmomentbulkbewerkingModel::voetnoot =
    u"Een leeg lokaal maakt het lokaal leeg bij alle gekozen lesmomenten. Terug naar een individuele "
    u"les zet de duur op een uur."_s;

namespace {

// Spaces and tabs only: other white space is part of what was typed.
QString bijgesneden(const QString& tekst) {
    return Bijsnijden::tekens(tekst, u" \t");
}

// The value all hours share, or none.
template <typename F>
std::optional<QString> gedeeld(const QList<Lesuur>& uren, F waarde) {
    // Rooms "A12" and "A12" give "A12"; "A12" and "B3" give none. Callers turn a missing value
    // into an empty string, so hours that all lack a room share an empty string, which is not the
    // same as none.
    if (uren.isEmpty())
        return std::nullopt;
    const QString eerste = waarde(uren.first());
    for (const Lesuur& uur : uren)
        if (waarde(uur) != eerste)
            return std::nullopt;
    return eerste;
}

} // namespace

LesmomentbulkbewerkingModel::LesmomentbulkbewerkingModel(Administratie& administratie, QStringList lesuurIds,
                                                         std::function<void(qint64)> klaar, QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_lesuurIds(std::move(lesuurIds))
    , m_klaar(std::move(klaar)) {
    // Runs once and before the connections. Later store changes reach the view through gewijzigd,
    // but leave the values chosen here alone.
    zetBeginwaarden();
    for (const auto signaal : {&Administratie::lesurenGewijzigd, &Administratie::academiesGewijzigd})
        connect(&m_administratie, signaal, this, &LesmomentbulkbewerkingModel::gewijzigd);
}

void LesmomentbulkbewerkingModel::zetBeginwaarden() {
    const QList<Lesuur> alle = uren();
    // Hours on different days, or no hours at all, start from Monday. That changes nothing by
    // itself: wijziging() leaves out a day that is not ticked.
    m_dag = gemeenschappelijkeDag().value_or(Weekdag::maandag);
    const std::optional<QString> vestiging =
        gedeeld(alle, [](const Lesuur& u) { return u.vestiging.value_or(QString()); });
    // Hours that all lack a branch share an empty string, so that is tested as well. In that case,
    // and when the branches differ, the first branch of the first hour's school becomes the
    // proposal.
    if (vestiging && !vestiging->isEmpty()) {
        m_vestiging = *vestiging;
    } else {
        const QList<Academie::Vestiging> vestigingen =
            Academiegegevens::vestigingenVanAcademie(m_administratie, eersteAcademieId().value_or(QString()));
        m_vestiging = vestigingen.isEmpty() ? QString() : vestigingen.first().id;
    }
    // Differing rooms open as an empty field, just like missing ones, so an empty field does not
    // tell which of the two it is.
    m_lokaal =
        gedeeld(alle, [](const Lesuur& u) { return u.lokaal.value_or(QString()); }).value_or(QString());
    m_vak = gedeeld(alle, [](const Lesuur& u) { return u.vak.value_or(QString()); }).value_or(QString());
}

// Ids without an hour in the store are skipped, so the list can be shorter than m_lesuurIds. The
// order of the ids is kept, which decides which hour counts as the first.
QList<Lesuur> LesmomentbulkbewerkingModel::uren() const {
    QList<Lesuur> uit;
    for (const QString& id : m_lesuurIds)
        if (const std::optional<Lesuur> uur = m_administratie.lesuurMetId(id))
            uit.append(*uur);
    return uit;
}

// The menus for branch and kind are filled for this school. Their choices fit all the hours only
// while zelfdeSchool() holds, which is what bruikbaar() checks for those two fields.
std::optional<QString> LesmomentbulkbewerkingModel::eersteAcademieId() const {
    const QList<Lesuur> alle = uren();
    return alle.isEmpty() ? std::nullopt : std::optional(alle.first().academieId);
}

bool LesmomentbulkbewerkingModel::zelfdeSchool() const {
    QSet<QString> academies;
    for (const Lesuur& uur : uren())
        academies.insert(uur.academieId);
    // No hours at all also counts as one school, since the set is then empty.
    return academies.size() <= 1;
}

qsizetype LesmomentbulkbewerkingModel::aantalLosseLessen() const {
    const QList<Lesuur> alle = uren();
    return std::ranges::count_if(alle, [](const Lesuur& u) { return u.eenmaligOp.has_value(); });
}

std::optional<Weekdag> LesmomentbulkbewerkingModel::gemeenschappelijkeDag() const {
    // gedeeld() compares strings, so the weekday goes through text and back: value 3 becomes "3"
    // and then 3 again.
    const std::optional<QString> dag =
        gedeeld(uren(), [](const Lesuur& u) { return QString::number(int(u.weekdag)); });
    return dag ? std::optional(Weekdag(dag->toInt())) : std::nullopt;
}

QString LesmomentbulkbewerkingModel::inleiding() const {
    // Counts the ids that were handed over, including any whose hour can no longer be found.
    if (m_lesuurIds.size() == 1)
        return u"Eén lesmoment."_s;
    const QString aantal = QString::number(m_lesuurIds.size());
    return aantal + u" lesmomenten. Wat je hier aanvinkt, komt op alle "_s + aantal + u" te staan."_s;
}

std::optional<QString> LesmomentbulkbewerkingModel::losseLessenTekst() const {
    const qsizetype losse = aantalLosseLessen();
    if (losse == 0)
        return std::nullopt;
    if (losse == 1)
        return u"Er zit een losse les bij. Die houdt haar dag: ze hangt aan een datum."_s;
    return u"Er zitten "_s + QString::number(losse) +
           u" losse lessen bij. Die houden hun dag: ze hangen aan een datum."_s;
}

bool LesmomentbulkbewerkingModel::wijzigt(Veld veld) const {
    return m_aan[int(veld)];
}

void LesmomentbulkbewerkingModel::zetWijzigt(Veld veld, bool aan) {
    if (m_aan[int(veld)] == aan)
        return;
    m_aan[int(veld)] = aan;
    // The refusal belonged to an attempt with other ticks, so it is dropped before the view reads
    // the model again. zetDag() does the same for another day.
    m_botsing.reset();
    emit gewijzigd();
}

bool LesmomentbulkbewerkingModel::bruikbaar(Veld veld) const {
    // Day and room mean the same at every school and stay usable; branch and kind belong to one
    // school and need all the hours to share it.
    return (veld != Veld::vestiging && veld != Veld::vak) || zelfdeSchool();
}

void LesmomentbulkbewerkingModel::zetDag(Weekdag dag) {
    if (m_dag == dag)
        return;
    m_dag = dag;
    m_botsing.reset();
    emit gewijzigd();
}

void LesmomentbulkbewerkingModel::zetVestiging(const QString& id) {
    if (m_vestiging == id)
        return;
    m_vestiging = id;
    emit gewijzigd();
}

void LesmomentbulkbewerkingModel::zetLokaal(const QString& lokaal) {
    // An equal value returns without a signal; this keeps a view that writes the model's text back
    // from starting another round.
    if (m_lokaal == lokaal)
        return;
    m_lokaal = lokaal;
    emit gewijzigd();
}

void LesmomentbulkbewerkingModel::zetVak(const QString& vak) {
    if (m_vak == vak)
        return;
    m_vak = vak;
    emit gewijzigd();
}

QList<Keuze> LesmomentbulkbewerkingModel::dagkeuzes() {
    return LesmomentenlijstModel::dagkeuzes();
}

QList<Keuze> LesmomentbulkbewerkingModel::vestigingkeuzes() const {
    return NieuwLesmomentModel::vestigingkeuzes(m_administratie, eersteAcademieId().value_or(QString()));
}

QList<Keuze> LesmomentbulkbewerkingModel::vakkeuzes() const {
    return NieuwLesmomentModel::groepsvakKeuzes(m_administratie, eersteAcademieId().value_or(QString()),
                                                std::nullopt);
}

bool LesmomentbulkbewerkingModel::kanToepassen() const {
    return wijzigt(Veld::dag) || (wijzigt(Veld::vestiging) && zelfdeSchool()) || wijzigt(Veld::lokaal) ||
           wijzigt(Veld::vak);
}

std::optional<QString> LesmomentbulkbewerkingModel::botsingtekst() const {
    return m_botsing ? std::optional(u"Er is niets veranderd. "_s + *m_botsing) : std::nullopt;
}

// A field left unset stays out of the change. An empty room is set all the same, because that is
// how the room is cleared on all the hours, while an empty branch is left out. A room typed as "
// A12 " goes out as "A12". Branch and kind are taken along only when the hours share a school.
Lesmomentwijziging LesmomentbulkbewerkingModel::wijziging() const {
    Lesmomentwijziging w;
    const bool zelfde = zelfdeSchool();
    if (wijzigt(Veld::dag))
        w.weekdag = m_dag;
    if (wijzigt(Veld::vestiging) && zelfde && !m_vestiging.isEmpty())
        w.vestiging = m_vestiging;
    if (wijzigt(Veld::lokaal))
        w.lokaal = bijgesneden(m_lokaal);
    if (wijzigt(Veld::vak) && zelfde)
        w.vak = m_vak;
    return w;
}

bool LesmomentbulkbewerkingModel::pasToe() {
    if (!kanToepassen())
        return false;
    const Lesmomentuitkomst uitkomst = m_administratie.wijzigLesmomenten(wijziging(), m_lesuurIds);
    // On a refusal the message is stored before the signal, so the view finds it when it reads the
    // model, and the callback is not run.
    if (!uitkomst.isGewijzigd()) {
        m_botsing = uitkomst.melding();
        emit gewijzigd();
        return false;
    }
    // The callback runs before true is returned, so the caller of pasToe() has not yet gone on
    // when the count is reported.
    if (m_klaar)
        m_klaar(uitkomst.aantal());
    return true;
}
