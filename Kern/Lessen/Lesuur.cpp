/*
 * Turns the minutes, day and subject of a timetable hour into display text, and writes the hour to
 * a CBOR map and reads it back. The texts build on one another: tijdVanMinuten feeds the time
 * span, which omschrijving joins to the day and the room. naarDocument and lees share their keys
 * only by spelling them alike, so a field added to one belongs in the other too, or it is lost on
 * the way. The day of a one-off hour is taken in the Belgian calendar.
 */
#include "Kern/Lessen/Lesuur.h"

#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Basis/Weergave.h"

#include <QCborArray>
#include <QTextBoundaryFinder>

#include <algorithm>

using namespace Qt::StringLiterals;

QString tijdVanMinuten(qint64 minuten) {
    // The sign is removed in unsigned arithmetic, because the lowest qint64 has no positive
    // counterpart. With -90 the size is 90, which gives "-01:30".
    const quint64 grootte = minuten < 0 ? 0 - static_cast<quint64>(minuten) : static_cast<quint64>(minuten);
    return (minuten < 0 ? u"-"_s : QString()) + QString::number(grootte / 60).rightJustified(2, u'0') + u':' +
           QString::number(grootte % 60).rightJustified(2, u'0');
}

QString Lesuur::eindtijd() const {
    // Wrapping add: stored values are not bounded, and signed overflow would be undefined.
    return tijdVanMinuten(
        static_cast<qint64>(static_cast<quint64>(beginMinuut) + static_cast<quint64>(duurMinuten)));
}

QString Lesuur::tijdvak() const {
    return begintijd() + u'\u2013' + eindtijd();
}

// A one-off hour shows the day of its own date; its stored weekday is then not consulted.
QString Lesuur::dagtekst() const {
    if (!eenmaligOp)
        return Weergave::metHoofdletter(Weekdagen::naam(weekdag));
    const Kalender kalender = belgischeKalender();
    return Weergave::metHoofdletter(kalender.locale().toString(kalender.dag(*eenmaligOp), u"dddd d MMMM"_s));
}

QString Lesuur::omschrijving() const {
    QStringList delen{dagtekst(), tijdvak()};
    if (lokaal)
        delen.append(*lokaal);
    return delen.join(Weergave::deelscheiding);
}

QCborMap Lesuur::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"academieId"_s, academieId);
    map.insert(u"schooljaar"_s, schooljaar.naarWaarde());
    map.insert(u"weekdag"_s, Weekdagen::naarWaarde(weekdag));
    map.insert(u"beginMinuut"_s, beginMinuut);
    map.insert(u"duurMinuten"_s, duurMinuten);
    // An absent optional gets no key at all instead of a null, so that reading it back gives an
    // absent value again.
    if (vestiging)
        map.insert(u"vestiging"_s, *vestiging);
    if (lokaal)
        map.insert(u"lokaal"_s, *lokaal);
    map.insert(u"maxLeerlingen"_s, maxLeerlingen);
    if (vak)
        map.insert(u"vak"_s, *vak);
    if (eenmaligOp)
        map.insert(u"eenmaligOp"_s, Tijdwaarde::schrijf(*eenmaligOp));
    if (inPlaatsVan)
        map.insert(u"inPlaatsVan"_s, Tijdwaarde::schrijf(*inPlaatsVan));
    map.insert(u"deelnemers"_s, QCborArray::fromStringList(deelnemers));
    map.insert(u"jaarplan"_s, jaarplan.naarDocument());
    return map;
}

// The fallbacks repeat the initial values in the struct, so the two have to change together. An
// hour stored without a duration, for example, comes back as 60 minutes with room for 4 pupils.
Lesuur Lesuur::lees(const Documentlezer& lezer) {
    Lesuur u;
    u.id = lezer.verplichteTekst(u"id"_s);
    u.academieId = lezer.tekst(u"academieId"_s).value_or(QString());
    // The current school year is asked for only when none can be read, as its answer changes with
    // the moment of reading.
    if (std::optional<Schooljaar> jaar = lezer.schooljaar(u"schooljaar"_s))
        u.schooljaar = *jaar;
    else
        u.schooljaar = lezer.schooljaarVanNu();
    u.weekdag = Weekdagen::uitWaarde(lezer.waarde(u"weekdag"_s));
    u.beginMinuut = lezer.geheel(u"beginMinuut"_s).value_or(0);
    u.duurMinuten = lezer.geheel(u"duurMinuten"_s).value_or(60);
    u.vestiging = lezer.tekst(u"vestiging"_s);
    u.lokaal = lezer.tekst(u"lokaal"_s);
    u.maxLeerlingen = lezer.geheel(u"maxLeerlingen"_s).value_or(4);
    u.vak = lezer.tekst(u"vak"_s);
    u.eenmaligOp = lezer.tijdstip(u"eenmaligOp"_s);
    u.inPlaatsVan = lezer.tijdstip(u"inPlaatsVan"_s);
    u.deelnemers = lezer.teksten(u"deelnemers"_s).value_or(QStringList());
    u.jaarplan = lezer.record(u"jaarplan"_s, &Jaarplan::lees).value_or(Jaarplan());
    return u;
}

QString naamVanGroepsuur(const std::optional<Lesuur>& lesuur) {
    QString vak = lesuur ? lesuur->vak.value_or(QString()) : QString();
    qsizetype begin = 0;
    qsizetype einde = vak.size();
    // Line breaks do not count as white space here, so trimming stops at one: a subject of only
    // spaces gives "Groepsles", one holding a line break does not.
    const auto isWit = [](QChar c) { return c.isSpace() && c != u'\n' && c != u'\r'; };
    while (begin < einde && isWit(vak.at(begin)))
        ++begin;
    while (einde > begin && isWit(vak.at(einde - 1)))
        --einde;
    vak = vak.mid(begin, einde - begin);
    if (vak.isEmpty())
        return QStringLiteral("Groepsles");
    // Capitalizes the first whole character as a reader sees it, not the first code unit, so a
    // letter followed by a combining accent, or one stored as a surrogate pair, is not cut in two.
    QTextBoundaryFinder zoeker(QTextBoundaryFinder::Grapheme, vak);
    // The finder answers -1 when it has no boundary, and left(-1) would take the whole text; the
    // lower limit of 1 rules that out.
    const qsizetype eerste = std::max<qsizetype>(zoeker.toNextBoundary(), 1);
    return vak.left(eerste).toUpper() + vak.mid(eerste);
}

// The weekly case is settled before the date is looked at, so such an hour counts even without a
// date, while a one-off hour then does not. Days are compared, not moments, so the time of day
// makes no difference.
bool lesuurValtOpDatum(const Lesuur& lesuur, const std::optional<QDateTime>& datum) {
    if (!lesuur.eenmaligOp)
        return true;
    if (!datum)
        return false;
    const Kalender kalender = belgischeKalender();
    return kalender.dag(*lesuur.eenmaligOp) == kalender.dag(*datum);
}
