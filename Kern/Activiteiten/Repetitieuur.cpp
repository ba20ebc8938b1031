/*
 * Formats, moves and stores a time slot. Showing and moving both convert the stored moments to the
 * calendar's time zone first, so the hours kept by a move are the ones a reader sees there.
 */
#include "Kern/Activiteiten/Repetitieuur.h"

#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Opslagvorm/Leesregels.h"

#include <QCborArray>

using namespace Qt::StringLiterals;

namespace {

QString uur(const QDateTime& moment, const Kalender& kalender) {
    return kalender.locale().toString(moment.toTimeZone(kalender.tijdzone()).time(),
                                      kalender.locale().timeFormat(QLocale::ShortFormat));
}

QDateTime opDag(const QDateTime& tijd, QDate dag, const Kalender& kalender) {
    const QTime uur = tijd.toTimeZone(kalender.tijdzone()).time();
    // Only hour and minute are carried over; seconds are dropped. If the calendar gives no valid
    // moment, the old one is kept, date included.
    const QDateTime nieuw = kalender.tijdstip(dag, QTime(uur.hour(), uur.minute()));
    return nieuw.isValid() ? nieuw : tijd;
}

} // namespace

QString Repetitieuur::tijdtekst(const Kalender& kalender) const {
    return uur(begin, kalender) + u" \u2013 "_s + uur(einde, kalender);
}

Repetitieuur Repetitieuur::verplaatst(QDate dag, const Kalender& kalender) const {
    Repetitieuur kopie = *this;
    // Both ends are first put on the same day, which turns a slot of 23:30 to 00:15 around: its
    // end now lies before its begin. The check below then adds the original 2700 seconds to the
    // new begin, giving 00:15 on the next day.
    kopie.begin = opDag(begin, dag, kalender);
    kopie.einde = opDag(einde, dag, kalender);
    // A slot past midnight keeps its length; only one that never ended after its begin collapses.
    if (kopie.einde <= kopie.begin)
        kopie.einde = einde > begin ? kopie.begin.addSecs(begin.secsTo(einde)) : kopie.begin;
    return kopie;
}

QCborMap Repetitieuur::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"begin"_s, Tijdwaarde::schrijf(begin));
    map.insert(u"einde"_s, Tijdwaarde::schrijf(einde));
    map.insert(u"inschrijvingIds"_s, QCborArray::fromStringList(inschrijvingIds));
    return map;
}

Repetitieuur Repetitieuur::lees(const Documentlezer& lezer) {
    Repetitieuur r;
    r.id = lezer.verplichteTekst(u"id"_s);
    r.begin = Leesregels::verplichtTijdstip(lezer, u"begin"_s);
    r.einde = Leesregels::verplichtTijdstip(lezer, u"einde"_s);
    const std::optional<QStringList> ids = lezer.teksten(u"inschrijvingIds"_s);
    // A missing list is an error, an empty one is not. The dereference below relies on `fout`
    // throwing.
    if (!ids)
        lezer.fout(u"de sleutel ontbreekt"_s, u"inschrijvingIds"_s);
    r.inschrijvingIds = *ids;
    return r;
}
