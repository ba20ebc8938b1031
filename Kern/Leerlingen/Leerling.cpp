/*
 * Works out names, sort order, contact lists, ages and valid characteristics from a pupil's stored
 * fields, and converts the pupil to and from a CBOR map. The mail lists narrow in steps, each
 * built on the one before: e-mail entries, non-blank ones, those ticked for mail, then usable
 * addresses. Portal access has its own tick and its own filter, separate from mail. Nothing is
 * cached, so a result reflects the fields at the time of the call. `markeerPortaalUitgenodigd` is
 * the one method that changes a pupil in place.
 */
#include "Kern/Leerlingen/Leerling.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Opslagvorm/Documentschrijver.h"

#include <QCborArray>

#include <algorithm>

using namespace Qt::StringLiterals;

QString Leerling::volledigeNaam() const {
    if (voornaam.isEmpty())
        return familienaam;
    if (familienaam.isEmpty())
        return voornaam;
    return voornaam + u' ' + familienaam;
}

QString Leerling::weergavenaam() const {
    const QString naam = volledigeNaam();
    return naam.isEmpty() ? u"Naamloze leerling"_s : naam;
}

// Compares what the user sees, so a pupil without a name sorts as "Naamloze leerling". The family
// name settles equal display names: "Jan" + "Peter Smit" and "Jan Peter" + "Smit" both read "Jan
// Peter Smit".
bool Leerling::komtVoor(const Leerling& a, const Leerling& b) {
    const int namen = Naamvolgorde::vergelijk(a.weergavenaam(), b.weergavenaam());
    if (namen != 0)
        return namen < 0;
    return Naamvolgorde::vergelijk(a.familienaam, b.familienaam) < 0;
}

// The list comes in by value, so the caller's own order stays as it was. The sort is stable:
// pupils that `komtVoor` cannot tell apart keep their given order.
QList<Leerling> Leerling::gesorteerd(QList<Leerling> leerlingen) {
    std::stable_sort(leerlingen.begin(), leerlingen.end(), &Leerling::komtVoor);
    return leerlingen;
}

QList<Contactgegeven> Leerling::emailcontacten() const {
    QList<Contactgegeven> uit;
    for (const Contactgegeven& c : contact) {
        if (c.soort == Contactgegeven::Soort::email)
            uit.append(c);
    }
    return uit;
}

QList<Contactgegeven> Leerling::telefooncontacten() const {
    QList<Contactgegeven> uit;
    for (const Contactgegeven& c : contact) {
        if (c.soort == Contactgegeven::Soort::telefoon)
            uit.append(c);
    }
    return uit;
}

QList<Contactgegeven> Leerling::mailcontacten() const {
    QList<Contactgegeven> uit;
    for (const Contactgegeven& c : emailcontacten()) {
        if (!Bijsnijden::witruimte(c.waarde).isEmpty())
            uit.append(c);
    }
    return uit;
}

QList<Contactgegeven> Leerling::mailontvangers() const {
    QList<Contactgegeven> uit;
    for (const Contactgegeven& c : mailcontacten()) {
        if (c.voorMail)
            uit.append(c);
    }
    return uit;
}

QStringList Leerling::mailadressen() const {
    QStringList uit;
    for (const Contactgegeven& c : mailcontacten())
        uit.append(c.waarde);
    return uit;
}

QStringList Leerling::bruikbareMailadressen() const {
    QStringList uit;
    for (const Contactgegeven& c : mailontvangers()) {
        // One address only: a text holding two would count as one family's and reach both.
        if (!Contactgegeven::isMailadres(c.waarde))
            continue;
        // Duplicates are found on the normalised key, so two spellings that differ only in case or
        // outer white space give one mail.
        const QString adres = c.adressleutel();
        if (!uit.contains(adres))
            uit.append(adres);
    }
    return uit;
}

namespace {

// The shared test for listing, inviting and marking, so an address can only be marked as invited
// if `portaaladressen` also lists it.
bool heeftPortaal(const Contactgegeven& c) {
    // Only an address of the form name@domain may sign in: any other text would hand lessons and
    // timetable to whoever registers it.
    return c.soort == Contactgegeven::Soort::email && c.portaal && Contactgegeven::isMailadres(c.waarde);
}

} // namespace

QStringList Leerling::portaaladressen() const {
    QStringList uit;
    for (const Contactgegeven& c : contact)
        if (heeftPortaal(c) && !uit.contains(c.adressleutel()))
            uit.append(c.adressleutel());
    return uit;
}

QStringList Leerling::nietUitgenodigdePortaaladressen() const {
    // One stamped entry of an address is enough: the family got the mail.
    QSet<QString> uitgenodigd;
    for (const Contactgegeven& c : contact)
        if (heeftPortaal(c) && c.portaalUitgenodigd)
            uitgenodigd.insert(c.adressleutel());
    QStringList uit = portaaladressen();
    // Filtering the finished list keeps its contact order and its one entry per address.
    uit.removeIf([&](const QString& adres) { return uitgenodigd.contains(adres); });
    return uit;
}

std::optional<QDateTime> Leerling::portaalUitgenodigdOp(const QString& adres) const {
    for (const Contactgegeven& c : contact)
        if (c.soort == Contactgegeven::Soort::email && c.portaal && c.adressleutel() == adres)
            return c.portaalUitgenodigd;
    return std::nullopt;
}

bool Leerling::markeerPortaalUitgenodigd(const QSet<QString>& adressen, const QDateTime& datum) {
    bool gewijzigd = false;
    // Goes on after a match: when an address occurs twice with portal access, both entries get the
    // stamp.
    for (Contactgegeven& c : contact) {
        if (!heeftPortaal(c) || !adressen.contains(c.adressleutel()))
            continue;
        // A second call with the same `datum` changes nothing and returns false; another `datum`
        // replaces the earlier one.
        if (c.portaalUitgenodigd != datum) {
            c.portaalUitgenodigd = datum;
            gewijzigd = true;
        }
    }
    return gewijzigd;
}

namespace {

// Whole years from `van` to `tot`, for `van` not after `tot`.
qint64 heleJaren(QDate van, QDate tot) {
    qint64 jaren = tot.year() - van.year();
    // Takes a year off while the birthday is still to come. From 15 June 2010 to 14 June 2020 the
    // years differ by 10 and the result is 9; a day later it is 10.
    if (tot.month() < van.month() || (tot.month() == van.month() && tot.day() < van.day()))
        --jaren;
    return jaren;
}

} // namespace

std::optional<qint64> Leerling::leeftijdOp(const QDateTime& moment, const Kalender& kalender) const {
    if (!geboortedatum || !geboortedatum->isValid() || !moment.isValid())
        return std::nullopt;
    // Both moments become days in the same calendar before they are compared, so the time of day
    // stored with a birth date plays no part.
    const QDate geboren = kalender.dag(*geboortedatum);
    const QDate dag = kalender.dag(moment);
    // `heleJaren` needs the earlier day first, so before the birth the days are swapped and the
    // result negated. Born 1 May 2020 and asked for 1 March 2018 gives -2; less than a year before
    // the birth gives 0.
    return dag >= geboren ? heleJaren(geboren, dag) : -heleJaren(dag, geboren);
}

bool Leerling::isJarigOp(const QDateTime& moment, const Kalender& kalender) const {
    if (!geboortedatum)
        return false;
    const QDate geboren = kalender.dag(*geboortedatum);
    const QDate dag = kalender.dag(moment);
    if (geboren.month() != dag.month() || geboren.day() != dag.day())
        return false;
    const std::optional<qint64> leeftijd = leeftijdOp(moment, kalender);
    // Rules out the day of birth itself and the same date in earlier years, and also a birth date
    // for which no age can be given.
    return leeftijd && *leeftijd > 0;
}

// Does not test whether it is a birthday. The age is the one reached on that day, so "wordt" only
// fits when `isJarigOp` holds for the same moment and calendar.
QString Leerling::verjaardagstekst(const QDateTime& moment, const Kalender& kalender,
                                   const Klok& klok) const {
    // Compares days, not moments, so any time today counts as "vandaag".
    QString tekst =
        kalender.dag(moment) == kalender.dag(klok.nu()) ? u"Jarig vandaag"_s : u"Jarig op deze dag"_s;
    if (const std::optional<qint64> leeftijd = leeftijdOp(moment, kalender))
        tekst += u" \u2014 wordt "_s + QString::number(*leeftijd);
    return tekst;
}

QList<Kenmerk> Leerling::kenmerkenOp(const QDateTime& moment) const {
    QList<Kenmerk> uit;
    for (const Kenmerk& k : kenmerken) {
        if (k.geldigOp(moment))
            uit.append(k);
    }
    return uit;
}

// Starts from `kenmerkenOp`, so a characteristic must be both valid at the moment and not
// sensitive.
QList<Kenmerk> Leerling::zichtbareKenmerkenOp(const QDateTime& moment) const {
    QList<Kenmerk> uit;
    for (const Kenmerk& k : kenmerkenOp(moment)) {
        if (!k.gevoelig)
            uit.append(k);
    }
    return uit;
}

// The keys must stay equal to those in `lees`. An optional that holds an empty text is still
// written and only an absent one is left out, so the document keeps the two apart.
QCborMap Leerling::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"academieId"_s, academieId);
    map.insert(u"voornaam"_s, voornaam);
    map.insert(u"familienaam"_s, familienaam);
    if (geboortedatum)
        map.insert(u"geboortedatum"_s, Tijdwaarde::schrijf(*geboortedatum));
    map.insert(u"contact"_s, Documentschrijver::lijst(contact));
    if (adres)
        map.insert(u"adres"_s, *adres);
    if (instrument)
        map.insert(u"instrument"_s, *instrument);
    if (notitie)
        map.insert(u"notitie"_s, *notitie);
    map.insert(u"actief"_s, actief);
    map.insert(u"kenmerken"_s, Documentschrijver::lijst(kenmerken));
    if (foto)
        map.insert(u"foto"_s, *foto);
    if (vereniging)
        map.insert(u"vereniging"_s, *vereniging);
    return map;
}

Leerling Leerling::lees(const Documentlezer& lezer) {
    Leerling l;
    l.id = lezer.verplichteTekst(u"id"_s);
    l.academieId = lezer.tekst(u"academieId"_s).value_or(QString());
    l.voornaam = lezer.tekst(u"voornaam"_s).value_or(QString());
    l.familienaam = lezer.tekst(u"familienaam"_s).value_or(QString());
    l.geboortedatum = lezer.tijdstip(u"geboortedatum"_s);
    l.contact = lezer.lijst(u"contact"_s, &Contactgegeven::lees).value_or(QList<Contactgegeven>());
    l.adres = lezer.tekst(u"adres"_s);
    l.instrument = lezer.tekst(u"instrument"_s);
    l.notitie = lezer.tekst(u"notitie"_s);
    l.actief = lezer.waarheid(u"actief"_s).value_or(true);
    l.kenmerken = lezer.lijst(u"kenmerken"_s, &Kenmerk::lees).value_or(QList<Kenmerk>());
    l.foto = lezer.tekst(u"foto"_s);
    l.vereniging = lezer.tekst(u"vereniging"_s);
    return l;
}
