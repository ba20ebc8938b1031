/*
 * Supplies the texts and rows of the import sheet for one plan and carries out its actions,
 * without touching a widget. A choice goes through `kies`, which either imports at once or parks
 * the template in `m_tweede` until `bevestig` or `annuleerVraag`. `importeer` starts a coroutine
 * that holds `m_bezig` while the store works and ends in an alert or in `sluit`. The state lives
 * in `m_tweede`, `m_melding` and `m_bezig`; listeners hear `gewijzigd` after a change and read the
 * getters again.
 */
#include "Tarsendo/Jaarplannen/SjabloonimportModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Jaarplannen/Jaarplangegevens.h"

#include <QPointer>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// The names of the attachments among `bijlagen` that the plan now holds, in search form.
qint64 aanwezig(const QList<Les::Bijlage>& bijlagen, const Jaarplan& plan) {
    // Both sides go through `zoekvorm`, so names are compared in that form instead of letter for
    // letter. The result is a count: of three attachments with two names found in the plan it is
    // 2.
    QSet<QString> namen;
    for (const Les::Bijlage& b : plan.bijlagen)
        namen.insert(zoekvorm(b.naam));
    qint64 n = 0;
    for (const Les::Bijlage& b : bijlagen)
        n += namen.contains(zoekvorm(b.naam)) ? 1 : 0;
    return n;
}

QString aanhaling(const QString& naam) {
    return u"“"_s + naam + u"”"_s;
}

} // namespace

SjabloonimportModel::SjabloonimportModel(Administratie& administratie, const QString& planId, QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_planId(planId)
    , m_inschrijving(inschrijvingVoor(administratie, planId)) {
    // One loop can connect the three because the signals share a type; each is passed straight on
    // as `gewijzigd`, so a listener here needs no connection to the store.
    for (auto signaal : {&Administratie::jaarplansjablonenGewijzigd, &Administratie::inschrijvingenGewijzigd,
                         &Administratie::lesurenGewijzigd})
        connect(&administratie, signaal, this, &SjabloonimportModel::gewijzigd);
}

// Without a match it returns a default enrolment that carries just the plan id, so callers have no
// missing case to handle.
Inschrijving SjabloonimportModel::inschrijvingVoor(const Administratie& administratie,
                                                   const QString& planId) {
    if (std::optional<Inschrijving> gevonden =
            Jaarplangegevens::inschrijvingVoorJaarplan(administratie, planId))
        return *gevonden;
    Inschrijving leeg;
    leeg.id = planId;
    return leeg;
}

// Joining a list keeps the space out when one part is missing; with neither part the result is
// empty, which `naamregel` tests for.
QString SjabloonimportModel::vakEnLeerjaar(const Inschrijving& inschrijving) {
    QStringList delen;
    if (!inschrijving.instrument.isEmpty())
        delen.append(inschrijving.instrument.toLower());
    if (const std::optional<QString> leerjaar = inschrijving.leerjaartekst())
        delen.append(*leerjaar);
    return delen.join(u' ');
}

QString SjabloonimportModel::ondertitel(const Inschrijving& inschrijving) {
    return inschrijving.leerlingId.isEmpty() ? u"voor het jaarplan van deze groepsles"_s
                                             : u"voor dit jaarplan"_s;
}

// An enrolment without a pupil id counts as a group lesson. A group with instrument "Trompet" and
// grade "2.3" gives "Groepsles · trompet 2.3"; a pupil id the store doesn't find leaves the name
// out and keeps the rest.
QString SjabloonimportModel::naamregel(const Administratie& administratie, const Inschrijving& inschrijving) {
    QStringList delen;
    if (!inschrijving.leerlingId.isEmpty()) {
        if (const std::optional<Leerling> leerling = administratie.leerlingMetId(inschrijving.leerlingId))
            delen.append(leerling->weergavenaam());
    } else {
        delen.append(u"Groepsles"_s);
    }
    const QString vak = vakEnLeerjaar(inschrijving);
    if (!vak.isEmpty())
        delen.append(vak);
    return delen.join(u" · "_s);
}

QString SjabloonimportModel::titel() const {
    return u"Sjabloon importeren"_s;
}

QList<SjabloonimportModel::Overgenomen> SjabloonimportModel::overgenomen() const {
    const Jaarplan plan = Jaarplangegevens::jaarplanVan(m_administratie, m_planId);
    QList<Overgenomen> lijst;
    for (const Jaarplansjabloon& s : Jaarplangegevens::sjablonenInJaarplan(m_administratie, m_planId)) {
        // `n` counts the goals this template could still add to the plan. The last field is true
        // when that is 0 and `heeftSjabloon` holds as well, so a row with 2 new goals is not
        // marked as up to date.
        const qint64 n = Jaarplangegevens::aantalNieuweDoelenVanSjabloon(m_administratie, s.id, m_planId);
        lijst.append({s.id, s.naam, n, n == 0 && heeftSjabloon(plan, s)});
    }
    return lijst;
}

// Looks at the store's own list; the samples from `Jaarplansjabloon::voorbeelden` play no part, so
// the text can appear while samples are on offer.
bool SjabloonimportModel::toontLeegtekst() const {
    return m_administratie.jaarplansjablonen().isEmpty();
}

QString SjabloonimportModel::leegtekst() {
    return u"Je hebt nog geen eigen sjablonen. Vul eerst het jaarplan van één leerling in en kies dan "
           u"Sjabloon "
           u"bewaren…, of lees een rekenblad in bij Instellingen › Jaarplannen."_s;
}

QString SjabloonimportModel::passendKop() const {
    return u"Voor "_s + vakEnLeerjaar(m_inschrijving);
}

SjabloonimportModel::Rij SjabloonimportModel::rij(const Jaarplansjabloon& sjabloon) const {
    Rij r{sjabloon.id, sjabloon.naam, sjabloon.omschrijving(), std::nullopt, Statuskleur::geen};
    // The order of the tests matters: a sample that the plan already holds shows "al overgenomen",
    // not the sample status. A template that meets neither test keeps an empty status.
    if (heeftSjabloon(Jaarplangegevens::jaarplanVan(m_administratie, m_planId), sjabloon)) {
        r.status = u"al overgenomen"_s;
        r.kleur = Statuskleur::accent;
    } else if (sjabloon.isVoorbeeld()) {
        r.status = u"voorbeeld, niet af"_s;
        r.kleur = Statuskleur::badge;
    }
    return r;
}

QList<SjabloonimportModel::Rij> SjabloonimportModel::passend() const {
    QList<Rij> rijen;
    for (const Jaarplansjabloon& s : Jaarplangegevens::passendeSjablonen(m_administratie, m_inschrijving))
        rijen.append(rij(s));
    return rijen;
}

QString SjabloonimportModel::andereKop() const {
    // "Andere" makes sense beside a block of matching templates, so the plain heading is used when
    // there are none.
    return passend().isEmpty() ? u"Sjablonen"_s : u"Andere sjablonen"_s;
}

QList<SjabloonimportModel::Rij> SjabloonimportModel::andere() const {
    QList<Rij> rijen;
    for (const Jaarplansjabloon& s : Jaarplangegevens::sjablonenVoor(m_administratie, m_inschrijving).second)
        rijen.append(rij(s));
    return rijen;
}

QList<SjabloonimportModel::Rij> SjabloonimportModel::voorbeelden() const {
    QList<Rij> rijen;
    for (const Jaarplansjabloon& s : Jaarplansjabloon::voorbeelden())
        rijen.append(rij(s));
    return rijen;
}

namespace {

// Searches the store's templates before the samples, so the store's one wins if an id occurs in
// both. The result is a copy that stays valid when the lists change later.
std::optional<Jaarplansjabloon> sjabloonMetId(const Administratie& administratie, const QString& id) {
    for (const QList<Jaarplansjabloon>* lijst :
         {&administratie.jaarplansjablonen(), &Jaarplansjabloon::voorbeelden()})
        for (const Jaarplansjabloon& s : *lijst)
            if (s.id == id)
                return s;
    return std::nullopt;
}

} // namespace

void SjabloonimportModel::kies(const QString& sjabloonId) {
    if (m_bezig)
        return;
    const std::optional<Jaarplansjabloon> sjabloon = sjabloonMetId(m_administratie, sjabloonId);
    if (!sjabloon) {
        zetMelding(u"Dit sjabloon bestaat niet meer."_s, false);
        return;
    }
    // Both tests are needed: a plan whose items are gone can still be linked to a template, and
    // then the question is asked too.
    if (Jaarplangegevens::jaarplanVan(m_administratie, m_planId).punten.isEmpty() &&
        overgenomen().isEmpty()) {
        importeer(sjabloonId);
        return;
    }
    // Keeps a copy of the template, so the question can go on naming it even if the store drops it
    // meanwhile.
    m_tweede = sjabloon;
    emit gewijzigd();
}

// Templates weigh more than items in the wording: one is named, two or more are counted. The items
// are counted when there is no template, with 1 giving "1 item" and 5 giving "5 items".
QString SjabloonimportModel::vraagtekst() const {
    const QList<Overgenomen> al = overgenomen();
    if (al.size() == 1)
        return u"Dit jaarplan heeft al het sjabloon "_s + aanhaling(al.first().naam) +
               u". Nog een sjabloon toevoegen?"_s;
    if (al.size() >= 2)
        return u"Dit jaarplan heeft al "_s + QString::number(al.size()) +
               u" sjablonen. Nog een sjabloon toevoegen?"_s;
    const qsizetype n = Jaarplangegevens::jaarplanVan(m_administratie, m_planId).punten.size();
    return u"Dit jaarplan heeft al "_s + (n == 1 ? u"1 item"_s : QString::number(n) + u" items"_s) +
           u". Een sjabloon toevoegen?"_s;
}

// With no question pending the name is empty, so the text can be built at any moment.
QString SjabloonimportModel::vraaguitleg() const {
    const QString naam = m_tweede ? m_tweede->naam : QString();
    return u"De items van "_s + aanhaling(naam) +
           u" komen achteraan. Items met dezelfde titel als wat er al staat, komen er niet dubbel in."_s;
}

QString SjabloonimportModel::vraagknop() const {
    return u"Voeg "_s + aanhaling(m_tweede ? m_tweede->naam : QString()) + u" toe"_s;
}

void SjabloonimportModel::bevestig() {
    if (!m_tweede)
        return;
    // The id is copied first because `reset` destroys the template it belongs to. The question is
    // withdrawn before the import starts, so listeners don't see it pending next to `m_bezig`.
    const QString id = m_tweede->id;
    m_tweede.reset();
    emit gewijzigd();
    importeer(id);
}

void SjabloonimportModel::annuleerVraag() {
    if (!m_tweede)
        return;
    m_tweede.reset();
    emit gewijzigd();
}

void SjabloonimportModel::importeer(const QString& sjabloonId) {
    if (m_bezig)
        return;
    // Looked up again by id, since the template may have been removed while the question was open.
    const std::optional<Jaarplansjabloon> sjabloon = sjabloonMetId(m_administratie, sjabloonId);
    if (!sjabloon) {
        zetMelding(u"Dit sjabloon bestaat niet meer."_s, false);
        return;
    }
    // The task is not awaited: a QCoro task starts running at once and carries on after its handle
    // is dropped. That is also why the coroutine takes the template by value, as the local one
    // here ends with this call.
    voerImportUit(*sjabloon);
}

QCoro::Task<> SjabloonimportModel::voerImportUit(Jaarplansjabloon sjabloon) {
    // The sheet or the store may be destroyed during the wait. These guards live in the coroutine
    // itself, so they can be tested afterwards without reading a member of a deleted object.
    QPointer<SjabloonimportModel> zelf(this);
    QPointer<Administratie> administratie(&m_administratie);
    const QString planId = m_planId;
    // Must be worked out before the import: afterwards the plan holds the copied attachments and
    // they would no longer count as new.
    const QList<Les::Bijlage> teKopieren = Jaarplangegevens::nieuweBijlagen(
        sjabloon.bijlagen, Jaarplangegevens::jaarplanVan(m_administratie, planId));
    m_bezig = true;
    emit gewijzigd();
    // The store carries on by itself when the sheet is gone meanwhile; only the outcome is dropped.
    const qint64 aantal = co_await m_administratie.neemSjabloonOver(sjabloon.id, planId);
    if (!zelf || !administratie)
        co_return;
    m_bezig = false;
    // What was due minus what the plan now holds: 3 due and 2 found gives 1 failure. `m_bezig` is
    // already cleared, so the alert below reaches listeners as part of a finished import.
    const qint64 mislukt =
        teKopieren.size() - aanwezig(teKopieren, Jaarplangegevens::jaarplanVan(*administratie, planId));
    if (mislukt > 0) {
        // The alert comes before closing, so the failure is seen. The sheet closes after it if
        // something was added, and otherwise stays open.
        zetMelding(mislukt == 1 ? u"1 bijlage kon niet gekopieerd worden."_s
                                : QString::number(mislukt) + u" bijlagen konden niet gekopieerd worden."_s,
                   aantal > 0);
        co_return;
    }
    if (aantal > 0) {
        emit gewijzigd();
        emit sluit();
        co_return;
    }
    zetMelding(u"Alle items van "_s + aanhaling(sjabloon.naam) + u" staan al in dit jaarplan."_s, false);
}

// Links goals without closing the sheet afterwards; a count of 0 is reported too, as "0 doelen
// gekoppeld.".
void SjabloonimportModel::neemDoelenOver(const QString& sjabloonId) {
    const qint64 n = m_administratie.koppelSjabloondoelen(sjabloonId, m_planId);
    zetMelding(n == 1 ? u"1 doel gekoppeld."_s : QString::number(n) + u" doelen gekoppeld."_s, false);
}

void SjabloonimportModel::zetMelding(const QString& tekst, bool daarnaSluiten) {
    // Both fields are set before the signal, as a listener may read or close the alert straight
    // away. A newer alert replaces the one before it.
    m_melding = tekst;
    m_sluitNaMelding = daarnaSluiten;
    emit gewijzigd();
}

void SjabloonimportModel::sluitMelding() {
    if (!m_melding)
        return;
    m_melding.reset();
    // The flag is copied and cleared before signalling, so it can't leak into an alert that a
    // listener sets in response. A second call finds no alert and does nothing.
    const bool sluiten = m_sluitNaMelding;
    m_sluitNaMelding = false;
    emit gewijzigd();
    if (sluiten)
        emit sluit();
}
