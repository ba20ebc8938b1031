/*
 * Holds the state behind saving a year plan as a template: the typed name, a template waiting to
 * be replaced and the result message. Most texts and button states are worked out again on each
 * call, so gewijzigd merely tells a listener to read them anew. A save under a free name goes
 * straight to bewaar; one that would replace a template is first parked in m_vervangen, until
 * bevestigVervangen or annuleerVervangen clears it. A successful save fills m_melding, and
 * sluitMelding then emits sluit.
 */
#include "Tarsendo/Jaarplannen/SjabloonbewarenModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Jaarplannen/Jaarplangegevens.h"

#include <algorithm>

using namespace Qt::StringLiterals;

SjabloonbewarenModel::SjabloonbewarenModel(Administratie& administratie, const QString& planId,
                                           QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_planId(planId)
    , m_inschrijving(SjabloonimportModel::inschrijvingVoor(administratie, planId)) {
    // The store's signals are passed on as gewijzigd without a slot between, since bestaand,
    // passend and the plan's items are looked up afresh and may now answer differently.
    for (auto signaal : {&Administratie::jaarplansjablonenGewijzigd, &Administratie::inschrijvingenGewijzigd,
                         &Administratie::lesurenGewijzigd})
        connect(&administratie, signaal, this, &SjabloonbewarenModel::gewijzigd);
}

QString SjabloonbewarenModel::titel() const {
    return u"Sjabloon bewaren"_s;
}

// An unchanged name emits nothing, so a field that writes its text back on naamGewijzigd cannot
// start a loop.
void SjabloonbewarenModel::zetNaam(const QString& naam) {
    if (naam == m_naam)
        return;
    m_naam = naam;
    emit naamGewijzigd();
    emit gewijzigd();
}

// Absent parts are left out before joining, so no stray space remains: "Trompet" and "2.3" give
// "Trompet 2.3", without a grade just "Trompet". With neither, the name becomes empty; whatever
// was typed is overwritten.
void SjabloonbewarenModel::vulNaamIn() {
    QStringList delen;
    if (!m_inschrijving.instrument.isEmpty())
        delen.append(m_inschrijving.instrument);
    if (const std::optional<QString> leerjaar = m_inschrijving.leerjaartekst())
        delen.append(*leerjaar);
    zetNaam(delen.join(u' '));
}

QString SjabloonbewarenModel::plaatshouder() {
    return u"Naam, bijvoorbeeld Trompet 2.3"_s;
}

std::optional<Jaarplansjabloon> SjabloonbewarenModel::bestaand() const {
    return Jaarplangegevens::jaarplansjabloonMetNaam(m_administratie, m_naam);
}

QString SjabloonbewarenModel::knoptekst() const {
    return bestaand() ? u"Vervang"_s : u"Bewaar"_s;
}

// The order matters: a plan without items is reported first, even when the name also matches an
// existing template.
QString SjabloonbewarenModel::uitleg() const {
    if (Jaarplangegevens::jaarplanVan(m_administratie, m_planId).punten.isEmpty())
        return u"Het plan heeft nog geen items om te bewaren."_s;
    if (bestaand())
        return u"Er is al een sjabloon met deze naam; het wordt vervangen door dit plan."_s;
    QString vak = SjabloonimportModel::vakEnLeerjaar(m_inschrijving);
    if (vak.isEmpty())
        vak = u"dit vak"_s;
    return u"De items met hun periode, doelen en werkvormen, voor "_s + vak + u". Alleen voor jou."_s;
}

bool SjabloonbewarenModel::uitlegWaarschuwt() const {
    return bestaand().has_value();
}

// Needs a name of more than spaces and tabs, and at least one item without a werkId. An empty plan
// gives false too, because any_of over nothing is false.
bool SjabloonbewarenModel::kanBewaren() const {
    if (Bijsnijden::tekens(m_naam, u" \t").isEmpty())
        return false;
    const QList<Jaarplanpunt> punten = Jaarplangegevens::jaarplanVan(m_administratie, m_planId).punten;
    return std::any_of(punten.cbegin(), punten.cend(), [](const Jaarplanpunt& p) { return !p.werkId; });
}

QString SjabloonbewarenModel::lijstkop() {
    return u"OF WERK EEN BESTAAND SJABLOON BIJ"_s;
}

QList<SjabloonbewarenModel::Rij> SjabloonbewarenModel::passend() const {
    QList<Rij> rijen;
    for (const Jaarplansjabloon& s : Jaarplangegevens::passendeSjablonen(m_administratie, m_inschrijving))
        rijen.append({s.id, s.naam, s.omschrijving(), std::nullopt, SjabloonimportModel::Statuskleur::geen});
    return rijen;
}

void SjabloonbewarenModel::bewaarOfVraag() {
    if (!kanBewaren())
        return;
    if (const std::optional<Jaarplansjabloon> gevonden = bestaand()) {
        // A copy of the template, so the question keeps naming it even if the typed name changes
        // meanwhile.
        m_vervangen = gevonden;
        emit gewijzigd();
        return;
    }
    bewaar(m_naam);
}

// An id that is no longer in the store opens no question and emits nothing.
void SjabloonbewarenModel::vraagVervangen(const QString& sjabloonId) {
    for (const Jaarplansjabloon& s : m_administratie.jaarplansjablonen())
        if (s.id == sjabloonId) {
            m_vervangen = s;
            emit gewijzigd();
            return;
        }
}

QString SjabloonbewarenModel::vervangvraag() const {
    return u"“"_s + (m_vervangen ? m_vervangen->naam : QString()) + u"” vervangen door dit jaarplan?"_s;
}

QString SjabloonbewarenModel::vervanguitleg() {
    return u"Het sjabloon krijgt de items, periodes, doelen en werkvormen van dit jaarplan. Jaarplannen die "
           u"er eerder uit kwamen, blijven zoals ze zijn."_s;
}

void SjabloonbewarenModel::bevestigVervangen() {
    if (!m_vervangen)
        return;
    // Copied out first, because the reset destroys the template that holds the name. The question
    // is cleared and announced before the save, so it is gone by the time the result message
    // appears.
    const QString naam = m_vervangen->naam;
    m_vervangen.reset();
    emit gewijzigd();
    bewaar(naam);
}

void SjabloonbewarenModel::annuleerVervangen() {
    if (!m_vervangen)
        return;
    m_vervangen.reset();
    emit gewijzigd();
}

// When the store returns nothing, no message is set and nothing is emitted. The count comes from
// the stored template, not from the plan: 1 gives "1 item", 0 or 4 give "0 items" and "4 items".
void SjabloonbewarenModel::bewaar(const QString& naam) {
    const std::optional<Jaarplansjabloon> bewaard = m_administratie.bewaarJaarplanAlsSjabloon(m_planId, naam);
    if (!bewaard)
        return;
    const qsizetype n = bewaard->punten.size();
    m_melding = u"Bewaard als “"_s + bewaard->naam + u"”, met "_s +
                (n == 1 ? u"1 item"_s : QString::number(n) + u" items"_s) + u"."_s;
    emit gewijzigd();
}

// The guard ties sluit to a message that was really open, so a second call does not emit it again.
void SjabloonbewarenModel::sluitMelding() {
    if (!m_melding)
        return;
    m_melding.reset();
    emit gewijzigd();
    emit sluit();
}
