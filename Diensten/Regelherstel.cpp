/*
 * Gives an event back the recurrence rules that libical took out because they carry both COUNT and
 * UNTIL. The text of each lost rule is read from its error property, stripped of COUNT and parsed
 * anew; a rule that parses is added to the component. The result tells the caller whether some
 * lost rule stayed lost.
 */
#include "Diensten/Regelherstel.h"

#include <QByteArray>
#include <QList>

namespace Regelherstel {

bool herstel(icalcomponent* e) {
    static const QByteArray voorRegel = "RRULE property. Removing entire property: ";
    bool onleesbaar = false;
    // Collected first: a property added below must not upset the walk over them.
    QList<icalproperty*> fouten;
    for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(e, ICAL_XLICERROR_PROPERTY))
        fouten.append(p);
    for (icalproperty* fout : std::as_const(fouten)) {
        const QByteArray melding(icalproperty_get_xlicerror(fout) ? icalproperty_get_xlicerror(fout) : "");
        const qsizetype waar = melding.indexOf(voorRegel);
        if (waar < 0)
            continue;
        const QByteArray regel = melding.mid(waar + voorRegel.size()).trimmed();
        QList<QByteArray> zonderTelling;
        bool telling = false;
        bool tot = false;
        for (const QByteArray& deel : regel.split(';')) {
            const QByteArray naam = deel.left(deel.indexOf('=')).trimmed().toUpper();
            telling = telling || naam == "COUNT";
            tot = tot || naam == "UNTIL";
            if (naam != "COUNT")
                zonderTelling.append(deel);
        }
        // Only the pair is retried: a rule with FREQ, COUNT and UNTIL goes back as FREQ and UNTIL.
        // With COUNT alone, dropping it would make the series endless, so that rule counts as
        // unreadable.
        if (telling && tot) {
            const struct icalrecurrencetype hersteld =
                icalrecurrencetype_from_string(zonderTelling.join(';').constData());
            icalerror_clear_errno();
            if (hersteld.freq != ICAL_NO_RECURRENCE) {
                icalcomponent_add_property(e, icalproperty_new_rrule(hersteld));
                continue;
            }
        }
        onleesbaar = true;
    }
    return onleesbaar;
}

} // namespace Regelherstel
