/*
 * Works out what an activity shows and on which days it counts, and converts it to and from its
 * stored map. The day tests rest on eersteDag and laatsteDag, which turn datum and einde into
 * starts of days in the calendar passed in, so a moment compared with them must be a start of day
 * in that same calendar. Titles go through weergavetitel, which the search, the order and the
 * guess at lesson-free days share. The keys in naarDocument and lees must stay equal, since a key
 * missing on reading mostly turns into a default without an error.
 */
#include "Kern/Activiteiten/Activiteit.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Opslagvorm/Documentschrijver.h"

#include <QCborArray>

#include <algorithm>

using namespace Qt::StringLiterals;

const QString Activiteit::toonmomentenuitleg =
    u"Hier staan de activiteiten waarvoor leerlingen een programma hebben: toonmomenten, technische "
    u"proeven, en andere activiteiten waarbij je dat aanvinkte. Ze staan ook bij Activiteiten."_s;

// uitRuweWaarde searches this list: a kind left out here would still be written by naarDocument
// but be read back as andere.
QList<Activiteit::Soort> Activiteit::alleSoorten() {
    return {Soort::technischeProef, Soort::toonmoment, Soort::pianorepetitie, Soort::andere};
}

QList<Activiteit::Soort> Activiteit::kiesbareSoorten() {
    // The piano rehearsal is left out of this choice only; alleSoorten keeps it, so stored
    // rehearsals are still recognised.
    return {Soort::toonmoment, Soort::technischeProef, Soort::andere};
}

// These texts are stored in documents, so changing one makes existing records of that kind read as
// andere. The names in naam are for display and are not stored by naarDocument.
QString Activiteit::ruweWaarde(Soort soort) {
    switch (soort) {
    case Soort::technischeProef:
        return u"technischeProef"_s;
    case Soort::toonmoment:
        return u"toonmoment"_s;
    case Soort::pianorepetitie:
        return u"pianorepetitie"_s;
    case Soort::andere:
        return u"andere"_s;
    }
    return QString();
}

std::optional<Activiteit::Soort> Activiteit::uitRuweWaarde(const QString& tekst) {
    for (Soort soort : alleSoorten()) {
        if (tekst == ruweWaarde(soort))
            return soort;
    }
    return std::nullopt;
}

QString Activiteit::naam(Soort soort) {
    switch (soort) {
    case Soort::technischeProef:
        return u"Technische proef"_s;
    case Soort::toonmoment:
        return u"Toonmoment"_s;
    case Soort::pianorepetitie:
        return u"Pianorepetitie"_s;
    case Soort::andere:
        return u"Andere"_s;
    }
    return QString();
}

QString Activiteit::menunaam(Soort soort) {
    return soort == Soort::andere ? u"Andere activiteit"_s : naam(soort);
}

QString Activiteit::bladnaam(Soort soort) {
    return soort == Soort::andere ? u"Activiteit"_s : naam(soort);
}

QString Activiteit::symbool(Soort soort) {
    switch (soort) {
    case Soort::technischeProef:
        return u"checkmark.seal"_s;
    case Soort::toonmoment:
        return u"music.mic"_s;
    case Soort::pianorepetitie:
        return u"pianokeys"_s;
    case Soort::andere:
        return u"calendar"_s;
    }
    return QString();
}

bool Activiteit::heeftAltijdProgramma(Soort soort) {
    return soort == Soort::technischeProef || soort == Soort::toonmoment;
}

Schooljaar Activiteit::schooljaarVan(const QDateTime& datum) {
    return Schooljaar{Schooljaar::startJaarVoor(datum, belgischeKalender())};
}

// Days and texts.

namespace {

QString dagtekst(const QDateTime& moment, const Kalender& kalender) {
    return kalender.locale().toString(kalender.dag(moment), u"dddd d MMMM"_s);
}

QString uurtekst(const QDateTime& moment, const Kalender& kalender) {
    // The moment is converted to the calendar's time zone first, because time() alone gives the
    // clock time in the zone the moment happens to carry.
    return kalender.locale().toString(moment.toTimeZone(kalender.tijdzone()).time(),
                                      kalender.locale().timeFormat(QLocale::ShortFormat));
}

} // namespace

QDateTime Activiteit::eersteDag(const Kalender& kalender) const {
    return kalender.beginVanDag(datum);
}

QDateTime Activiteit::laatsteDag(const Kalender& kalender) const {
    // An end at or before the start counts as no end, so the last day never falls before the
    // first.
    return kalender.beginVanDag(einde && *einde > datum ? *einde : datum);
}

bool Activiteit::isMeerdaags(const Kalender& kalender) const {
    // Compares days, not durations: from 22:00 to 01:00 the next night is multi-day, from 9:00 to
    // 17:00 is not.
    return laatsteDag(kalender) > eersteDag(kalender);
}

bool Activiteit::isMeerdaagsOfHeleDag() const {
    if (datumVolgt)
        return false;
    return heleDag || isMeerdaags(belgischeKalender());
}

bool Activiteit::duurtNogOp(const QDateTime& dag, const Kalender& kalender) const {
    // Only the end is tested, so an activity that has yet to begin passes too; valtOp tests both
    // sides.
    return laatsteDag(kalender) >= kalender.beginVanDag(dag);
}

bool Activiteit::valtOp(const QDateTime& dagbegin) const {
    const Kalender brussel = belgischeKalender();
    // The argument must be an exact start of day: noon on the last day would fail the second test,
    // although the activity covers that day.
    return brussel.beginVanDag(datum) <= dagbegin && laatsteDag(brussel) >= dagbegin;
}

QString Activiteit::datumtekst(const Kalender& kalender) const {
    // Tested before heleDag, so a multi-day activity shows no hours. Being multi-day implies that
    // einde is set, so the value_or below never falls back.
    if (isMeerdaags(kalender))
        return dagtekst(datum, kalender) + u" tot en met "_s + dagtekst(einde.value_or(datum), kalender);
    if (heleDag)
        return dagtekst(datum, kalender);
    QString tekst = dagtekst(datum, kalender) + u", "_s + uurtekst(datum, kalender);
    if (einde)
        tekst += u" \u2013 "_s + uurtekst(*einde, kalender);
    return tekst;
}

QString Activiteit::datumomschrijving(const Kalender& kalender) const {
    // datum still holds a moment while the date is to follow, and valtOp and komtVoor go on using
    // it.
    return datumVolgt ? u"Datum volgt"_s : datumtekst(kalender);
}

std::optional<QString> Activiteit::tijdtekst(const Kalender& kalender) const {
    if (heleDag)
        return std::nullopt;
    return uurtekst(datum, kalender);
}

QString Activiteit::wanneertekst(const QDateTime& vandaag, const Kalender& kalender) const {
    // Counts calendar days, not spans of 24 hours: from 23:00 today to 8:00 tomorrow is 1 and
    // reads Morgen. A start in the past gives a negative number and also reads Vandaag, so the
    // text does not tell a running activity from one that is over. From 2 to 13 the days are
    // counted, from 14 on the date is written out.
    const qint64 n = kalender.dag(vandaag).daysTo(kalender.dag(datum));
    QStringList delen;
    if (n <= 0)
        delen.append(u"Vandaag"_s);
    else if (n == 1)
        delen.append(u"Morgen"_s);
    else if (n <= 13)
        delen.append(u"Over "_s + QString::number(n) + u" dagen"_s);
    else
        delen.append(Weergave::metHoofdletter(dagtekst(datum, kalender)));
    if (!heleDag)
        delen.append(uurtekst(datum, kalender));
    delen.append(Bijsnijden::witruimte(plaats));
    return Weergave::inEenRegel(delen);
}

QString Activiteit::weergavetitel() const {
    // The own title goes first, then the stored title, then the name of the kind. Each is trimmed
    // before the test, so a title of blanks counts as none and a list never shows an empty line
    // for it.
    const QString eigen = Bijsnijden::witruimteEnRegeleinden(eigenTitel.value_or(QString()));
    if (!eigen.isEmpty())
        return eigen;
    const QString gewoon = Bijsnijden::witruimteEnRegeleinden(titel);
    return gewoon.isEmpty() ? naam(soort) : gewoon;
}

std::optional<QString> Activiteit::notitieVoorThuis() const {
    const QString tekst = Bijsnijden::witruimteEnRegeleinden(notitie);
    if (tekst.isEmpty())
        return std::nullopt;
    if (notitieThuis || soort == Soort::pianorepetitie || bron)
        return tekst;
    return std::nullopt;
}

bool Activiteit::heeftEigenTitel() const {
    // Trims as weergavetitel does, so the two agree on when the own title is in use.
    return eigenTitel && !Bijsnijden::witruimteEnRegeleinden(*eigenTitel).isEmpty();
}

// New words must be in lower case, because lijktLesvrij lowers the title and then looks for them
// exactly. A stem covers several forms: "facultatie" finds both "facultatief" and "facultatieve".
const QStringList Activiteit::lesvrijeTrefwoorden = {
    u"vakantie"_s,      u"verlof"_s,         u"vrije dag"_s,    u"vrijaf"_s,          u"facultatie"_s,
    u"brugdag"_s,       u"studiedag"_s,      u"pedagogische"_s, u"sluiting"_s,        u"gesloten"_s,
    u"feestdag"_s,      u"wapenstilstand"_s, u"paasmaandag"_s,  u"pinkstermaandag"_s, u"hemelvaart"_s,
    u"allerheiligen"_s, u"kerst"_s};

bool Activiteit::lijktLesvrij() const {
    const QString titel = weergavetitel().toLower();
    return std::any_of(lesvrijeTrefwoorden.cbegin(), lesvrijeTrefwoorden.cend(),
                       [&](const QString& woord) { return titel.contains(woord); });
}

// Reminders.

bool Activiteit::herinneringGeldt(const QDateTime& dag, const Kalender& kalender) const {
    // Without a reminder date nothing applies, and this test also guards the dereference of
    // herinnerOp below.
    if (!herinnerOp || herinneringWeg || verborgen)
        return false;
    const QDateTime begin = kalender.beginVanDag(dag);
    // Both ends count: with a reminder on the 3rd and a last day on the 10th it applies from the
    // 3rd up to and including the 10th, so during a multi-day activity as well.
    return begin >= kalender.beginVanDag(*herinnerOp) && laatsteDag(kalender) >= begin;
}

bool Activiteit::herinneringBlijftWeg(const std::optional<QDateTime>& nieuw, const Kalender& kalender) const {
    // Compares days, so another hour on the same day keeps a dismissed reminder away. A reminder
    // moved to another day, or removed, gives false.
    return herinneringWeg && herinnerOp && nieuw && kalender.dag(*herinnerOp) == kalender.dag(*nieuw);
}

QDateTime Activiteit::standaardHerinnering(const QDateTime& datum, const QDateTime& vandaag,
                                           const Kalender& kalender) {
    const QDateTime s = kalender.beginVanDag(datum);
    // Taking 7 days off the date, rather than 168 hours off the moment, still lands on the start
    // of the right day when the clock changes in that week.
    const QDateTime w = kalender.beginVanDag(kalender.dag(datum).addDays(-7));
    // A week ahead, but not before today and not after the activity's own day. For an activity on
    // the 20th, today the 5th gives the 13th, today the 16th gives the 16th and today the 22nd
    // gives the 20th. The min must stay outermost, or an activity in the past would get a reminder
    // after its own day.
    return std::min(std::max(w, kalender.beginVanDag(vandaag)), s);
}

QDateTime Activiteit::herinneringsdag(const QDateTime& gekozen, const Activiteit& activiteit,
                                      const Kalender& gebruiker) {
    const Kalender brussel = belgischeKalender();
    // The picked day is carried over to Brussels before the comparison, so that both sides of min
    // speak of Brussels days. A pick after the first day becomes the first day.
    return std::min(brussel.zelfdeDagUit(gekozen, gebruiker), activiteit.eersteDag(brussel));
}

// Programmes, search, order.

bool Activiteit::heeftProgramma() const {
    // metProgramma matters only for andere: a test or recital has a programme even when it is
    // false, a piano rehearsal has none even when it is true.
    return heeftAltijdProgramma(soort) || (metProgramma && soort != Soort::pianorepetitie);
}

bool Activiteit::alleenVoorDeelnemers() const {
    return heeftProgramma() || soort == Soort::pianorepetitie;
}

bool Activiteit::pastBijZoekterm(const QString& zoek) const {
    // The term and the fields are folded in the same way, otherwise contains would miss matches. A
    // blank term matches every activity.
    const QString term = gevouwen(Bijsnijden::witruimteEnRegeleinden(zoek));
    if (term.isEmpty())
        return true;
    // The stored title is searched beside the shown one, so an activity with an own title is still
    // found under its former name.
    for (const QString& veld : {weergavetitel(), titel, plaats, notitie}) {
        if (gevouwen(veld).contains(term))
            return true;
    }
    return false;
}

bool Activiteit::komtVoor(const Activiteit& a, const Activiteit& b) {
    // The title only breaks a tie between equal moments. Two activities that are equal in both
    // come before neither, as a sort requires of its comparison.
    if (a.datum != b.datum)
        return a.datum < b.datum;
    return Naamvolgorde::vergelijk(a.weergavetitel(), b.weergavetitel()) < 0;
}

// Slots.

std::optional<Repetitieuur> Activiteit::uurVan(const QSet<QString>& deelnemerIds) const {
    for (const Repetitieuur& uur : uren) {
        for (const QString& id : uur.inschrijvingIds) {
            if (deelnemerIds.contains(id))
                return uur;
        }
    }
    return std::nullopt;
}

QList<Repetitieuur> Activiteit::urenOpDag(QDate dag, const Kalender& kalender) const {
    QList<Repetitieuur> verplaatst;
    for (const Repetitieuur& uur : uren)
        verplaatst.append(uur.verplaatst(dag, kalender));
    // Sorting has to follow the move: a slot on the 3rd at 15:00 lies before one on the 4th at
    // 14:00, but on one day the slot of 14:00 comes first.
    sorteerUrenOpBegin(verplaatst);
    return verplaatst;
}

void Activiteit::sorteerUrenOpBegin(QList<Repetitieuur>& uren) {
    // std::sort would not promise to keep slots with the same begin in the order they had.
    std::stable_sort(uren.begin(), uren.end(),
                     [](const Repetitieuur& a, const Repetitieuur& b) { return a.begin < b.begin; });
}

QStringList Activiteit::programmagegevens(const std::optional<QString>& academietekst) const {
    QStringList regels;
    regels.append(Weergave::inEenRegel({Bijsnijden::witruimte(plaats), academietekst.value_or(QString())}));
    const QString lokaal = Bijsnijden::witruimte(inspeellokaal);
    if (!lokaal.isEmpty())
        regels.append(u"Inspeellokaal: "_s + lokaal);
    const QString noot = Bijsnijden::witruimteEnRegeleinden(notitie);
    if (!noot.isEmpty())
        regels.append(u"Notitie: "_s + noot);
    // The line with place and academy is added without a test, so it is dropped here if it came
    // out empty.
    regels.removeAll(QString());
    return regels;
}

// Stored form.

QCborMap Activiteit::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"schooljaar"_s, schooljaar.naarWaarde());
    map.insert(u"soort"_s, ruweWaarde(soort));
    map.insert(u"titel"_s, titel);
    map.insert(u"datum"_s, Tijdwaarde::schrijf(datum));
    if (einde)
        map.insert(u"einde"_s, Tijdwaarde::schrijf(*einde));
    map.insert(u"heleDag"_s, heleDag);
    map.insert(u"plaats"_s, plaats);
    if (academieId)
        map.insert(u"academieId"_s, *academieId);
    map.insert(u"inspeellokaal"_s, inspeellokaal);
    map.insert(u"notitie"_s, notitie);
    map.insert(u"notitieThuis"_s, notitieThuis);
    if (herinnerOp)
        map.insert(u"herinnerOp"_s, Tijdwaarde::schrijf(*herinnerOp));
    map.insert(u"herinneringWeg"_s, herinneringWeg);
    if (bron)
        map.insert(u"bron"_s, *bron);
    map.insert(u"verborgen"_s, verborgen);
    if (eigenTitel)
        map.insert(u"eigenTitel"_s, *eigenTitel);
    map.insert(u"lesvrij"_s, lesvrij);
    map.insert(u"lesvrijVoor"_s, QCborArray::fromStringList(lesvrijVoor));
    map.insert(u"verdwenen"_s, verdwenen);
    map.insert(u"datumVolgt"_s, datumVolgt);
    map.insert(u"metProgramma"_s, metProgramma);
    if (agendaId)
        map.insert(u"agendaId"_s, *agendaId);
    if (toonmomentId)
        map.insert(u"toonmomentId"_s, *toonmomentId);
    map.insert(u"uren"_s, Documentschrijver::lijst(uren));
    return map;
}

Activiteit Activiteit::lees(const Documentlezer& lezer) {
    Activiteit a;
    a.id = lezer.verplichteTekst(u"id"_s);
    // Read before datum, which falls back on it; the school year in turn falls back on datum
    // further down.
    const std::optional<Schooljaar> jaar = lezer.schooljaar(u"schooljaar"_s);
    if (const auto datum = lezer.tijdstip(u"datum"_s))
        a.datum = *datum;
    else if (jaar && jaar->eersteDag().isValid())
        a.datum = jaar->eersteDag();
    else
        a.datum = QDateTime(QDate(1970, 1, 1), QTime(0, 0), belgischeKalender().tijdzone());
    // value_or evaluates its argument even when a year was read, so a.datum must be set by now.
    a.schooljaar = jaar.value_or(schooljaarVan(a.datum));
    // A missing kind becomes an empty text, which matches no raw value, and so ends as andere like
    // an unknown one. Writing such a record back stores andere, and the unknown text is lost.
    a.soort = uitRuweWaarde(lezer.tekst(u"soort"_s).value_or(QString())).value_or(Soort::andere);
    a.titel = lezer.tekst(u"titel"_s).value_or(QString());
    a.einde = lezer.tijdstip(u"einde"_s);
    // Missing flags read as false and missing texts as empty, the defaults of a new record. The
    // optionals stay absent instead: an empty bron would still make komtUitAgenda true.
    a.heleDag = lezer.waarheid(u"heleDag"_s).value_or(false);
    a.plaats = lezer.tekst(u"plaats"_s).value_or(QString());
    a.academieId = lezer.tekst(u"academieId"_s);
    a.inspeellokaal = lezer.tekst(u"inspeellokaal"_s).value_or(QString());
    a.notitie = lezer.tekst(u"notitie"_s).value_or(QString());
    a.notitieThuis = lezer.waarheid(u"notitieThuis"_s).value_or(false);
    a.herinnerOp = lezer.tijdstip(u"herinnerOp"_s);
    a.herinneringWeg = lezer.waarheid(u"herinneringWeg"_s).value_or(false);
    a.bron = lezer.tekst(u"bron"_s);
    a.verborgen = lezer.waarheid(u"verborgen"_s).value_or(false);
    a.eigenTitel = lezer.tekst(u"eigenTitel"_s);
    a.lesvrij = lezer.waarheid(u"lesvrij"_s).value_or(false);
    a.lesvrijVoor = lezer.teksten(u"lesvrijVoor"_s).value_or(QStringList());
    a.verdwenen = lezer.waarheid(u"verdwenen"_s).value_or(false);
    a.datumVolgt = lezer.waarheid(u"datumVolgt"_s).value_or(false);
    a.metProgramma = lezer.waarheid(u"metProgramma"_s).value_or(false);
    a.agendaId = lezer.tekst(u"agendaId"_s);
    a.toonmomentId = lezer.tekst(u"toonmomentId"_s);
    a.uren = lezer.lijst(u"uren"_s, &Repetitieuur::lees).value_or(QList<Repetitieuur>());
    return a;
}
