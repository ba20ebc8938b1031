/*
 * Gives a lesson day its id, its Dutch texts and its hash. `titel` and `bevestiging` both build on
 * `dagtekst`, so they name the same day in the same words.
 */
#include "Kern/Lessen/Lesdag.h"

#include "Kern/Basis/Kalender.h"

#include <QHashFunctions>
#include <QLocale>
#include <QTimeZone>

using namespace Qt::StringLiterals;

QString Lesdag::id() const {
    static const QDateTime referentie(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    const double seconden = double(referentie.msecsTo(datum)) / 1000.0;
    // The shortest form drops a zero fraction, so ".0" is put back. A day that starts 24 hours
    // after the reference gives 86400000 ms, then "86400", then "86400.0" in the id.
    QString getal = QString::number(seconden, 'f', QLocale::FloatingPointShortest);
    if (!getal.contains(u'.'))
        getal += u".0"_s;
    return inschrijvingId + u'-' + getal;
}

QString Lesdag::dagtekst(const Kalender& kalender, const QDateTime& nu) const {
    const QDate dag = kalender.dag(datum);
    const QDate vandaag = kalender.dag(nu);
    if (dag == vandaag)
        return u"vandaag"_s;
    if (dag == vandaag.addDays(1))
        return u"morgen"_s;
    // The day as it lies in that calendar, so that the text and the lesson id never differ.
    return QLocale(QLocale::Dutch, QLocale::Belgium).toString(dag, u"dddd d MMMM"_s);
}

QString Lesdag::titel(const QDateTime& nu) const {
    QString tekst = dagtekst(Kalender::vanHetSysteem(), nu);
    if (!tekst.isEmpty())
        tekst[0] = tekst[0].toUpper();
    if (vak)
        tekst += u" · "_s + *vak;
    return tekst;
}

QString Lesdag::bevestiging(const QString& weergavenaam, const QString& leerlingnaam,
                            const QDateTime& nu) const {
    QString dag = dagtekst(Kalender::vanHetSysteem(), nu);
    // Only a written-out date takes "op", as in "op dinsdag 3 september"; "vandaag" and "morgen"
    // stand without it.
    if (dag != u"vandaag"_s && dag != u"morgen"_s)
        dag = u"op "_s + dag;
    return u"\u201C"_s + weergavenaam + u"\u201D staat bij de les van "_s + leerlingnaam + u' ' + dag +
           u". Daar geef je het mee in de lesmail."_s;
}

size_t qHash(const Lesdag& dag, size_t seed) {
    // Whether there is a subject is hashed apart from its text, since no subject and an empty one
    // are unequal.
    return qHashMulti(seed, dag.inschrijvingId, dag.datum, dag.vak.has_value(), dag.vak.value_or(QString()));
}
