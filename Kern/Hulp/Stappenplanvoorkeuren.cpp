/*
 * Reads and writes one account's choices about the step plan as four entries in the shared
 * preferences, and decides from them and the store whether the plan is visible and opens by
 * itself. Nothing is cached: each getter asks the preferences again, so objects for the same
 * account agree. All reads and writes of values pass a check on the account id first. A change to
 * one of the four keys is passed on as this object's own signal.
 */
#include "Kern/Hulp/Stappenplanvoorkeuren.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Padsegment.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Kern/Hulp/Stapvoortgang.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Without a user this gives the empty id, which the constructor accepts.
QString accountVan(const Administratie& administratie) {
    return administratie.gebruiker() ? administratie.gebruiker()->id : QString();
}

} // namespace

// Safety of the id is judged once here. The connection has this object as its context, so Qt drops
// it on destruction, also for the short-lived object in the static zichtbaar.
Stappenplanvoorkeuren::Stappenplanvoorkeuren(Voorkeuren& voorkeuren, const QString& accountId,
                                             QObject* parent)
    : QObject(parent)
    , voorkeuren_(voorkeuren)
    , bruikbaar_(accountId.isEmpty() || Padsegment::isVeilig(accountId))
    , verborgenSleutel_(verborgenSleutel(accountId))
    , terugSleutel_(terugSleutel(accountId))
    , getoondSleutel_(getoondSleutel(accountId))
    , begrepenSleutel_(begrepenSleutel(accountId)) {
    connect(&voorkeuren_, &Voorkeuren::gewijzigd, this, [this](const QString& sleutel) {
        if (sleutel == verborgenSleutel_ || sleutel == terugSleutel_ || sleutel == getoondSleutel_ ||
            sleutel == begrepenSleutel_)
            emit gewijzigd();
    });
}

QString Stappenplanvoorkeuren::verborgenSleutel(const QString& accountId) {
    return u"stappenplanVerborgen."_s + accountId;
}
QString Stappenplanvoorkeuren::terugSleutel(const QString& accountId) {
    return u"stappenplanTerug."_s + accountId;
}
QString Stappenplanvoorkeuren::getoondSleutel(const QString& accountId) {
    return u"stappenplanGetoond."_s + accountId;
}
QString Stappenplanvoorkeuren::begrepenSleutel(const QString& accountId) {
    return u"stappenplanBegrepen."_s + accountId;
}

QSet<Startstap> Stappenplanvoorkeuren::leesBegrepen(const QString& tekst) {
    QSet<Startstap> stappen;
    for (const QStringView stuk : QStringView(tekst).split(u',', Qt::SkipEmptyParts))
        if (const auto stap = Startstappen::uitRuw(stuk))
            stappen.insert(*stap);
    return stappen;
}

// A QSet has no fixed order; sorting makes equal sets give the same text.
QString Stappenplanvoorkeuren::begrepenTekst(const QSet<Startstap>& begrepen) {
    QStringList ruw;
    for (const Startstap stap : begrepen)
        ruw.append(Startstappen::ruw(stap));
    std::sort(ruw.begin(), ruw.end());
    return ruw.join(u',');
}

bool Stappenplanvoorkeuren::waarheid(const QString& sleutel) const {
    return bruikbaar_ && voorkeuren_.waarheid(sleutel).value_or(false);
}

void Stappenplanvoorkeuren::zet(const QString& sleutel, bool waarde) {
    if (bruikbaar_)
        voorkeuren_.zet(sleutel, waarde);
}

bool Stappenplanvoorkeuren::verborgen() const {
    return waarheid(verborgenSleutel_);
}
bool Stappenplanvoorkeuren::terug() const {
    return waarheid(terugSleutel_);
}
bool Stappenplanvoorkeuren::alGetoond() const {
    return waarheid(getoondSleutel_);
}

QSet<Startstap> Stappenplanvoorkeuren::begrepen() const {
    if (!bruikbaar_)
        return {};
    return leesBegrepen(voorkeuren_.tekst(begrepenSleutel_).value_or(QString()));
}

// Reads the stored set, adds the step and writes the whole text back; ticking a step twice leaves
// it there once.
void Stappenplanvoorkeuren::begrijp(Startstap stap) {
    if (!bruikbaar_)
        return;
    QSet<Startstap> stappen = begrepen();
    stappen.insert(stap);
    voorkeuren_.zet(begrepenSleutel_, begrepenTekst(stappen));
}

// Sets the same two flags as toonOpnieuw, to opposite values. Should both be true, hidden wins in
// zichtbaar.
void Stappenplanvoorkeuren::verberg() {
    zet(verborgenSleutel_, true);
    zet(terugSleutel_, false);
}

void Stappenplanvoorkeuren::toonOpnieuw() {
    zet(verborgenSleutel_, false);
    zet(terugSleutel_, true);
}

// Once all steps are done, only the brought-back flag still keeps the plan visible.
bool Stappenplanvoorkeuren::zichtbaar(const Administratie& administratie) const {
    return !verborgen() && administratie.geladen() && !administratie.academies().isEmpty() &&
           (terug() || volgendeStap(administratie, begrepen()).has_value());
}

bool Stappenplanvoorkeuren::zichtbaar(const Administratie& administratie, Voorkeuren& voorkeuren) {
    return Stappenplanvoorkeuren(voorkeuren, accountVan(administratie)).zichtbaar(administratie);
}

// Refuses only when the plan was shown before and at least one step is done, ticked steps
// included. Shown before with 0 steps done still opens; with 2 done it does not.
bool Stappenplanvoorkeuren::opentVanzelf(const Administratie& administratie) {
    if (alGetoond() && aantalStappenKlaar(administratie, begrepen()) > 0)
        return false;
    zet(getoondSleutel_, true);
    return true;
}
