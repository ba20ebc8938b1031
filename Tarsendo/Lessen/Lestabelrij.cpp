/*
 * Flattens one lesson into the texts and dates a table row needs. vanLes looks up the pupil,
 * enrolment, lesson hour and academy in the administration and copies what it finds, so a row
 * doesn't follow later changes and has to be built again. What isn't found leaves its text empty.
 */
#include "Tarsendo/Lessen/Lestabelrij.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Lesdagen.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

QString Lestabelrij::datumformaat(const QLocale& locale) {
    QString formaat = locale.dateFormat(QLocale::ShortFormat);
    static const QRegularExpression dagen(u"d+"_s);
    static const QRegularExpression maanden(u"M+"_s);
    static const QRegularExpression jaren(u"y+"_s);
    // Whole runs are replaced, so "d/M/yy" becomes "dd/MM/yyyy" and a run that is already "dd"
    // stays as it is.
    formaat.replace(dagen, u"dd"_s).replace(maanden, u"MM"_s).replace(jaren, u"yyyy"_s);
    return formaat;
}

Lestabelrij Lestabelrij::vanLes(const Administratie& administratie, const Les& les,
                                const Kalender& kalender) {
    Lestabelrij rij;
    rij.id = les.id;
    rij.datum = les.datum;
    rij.datumTekst = kalender.locale().toString(kalender.dag(les.datum), datumformaat(kalender.locale()));
    rij.leerling = Leerlinggegevens::deelnemernaam(administratie, les.inschrijvingId);
    const QList<Inschrijving>& inschrijvingen = administratie.inschrijvingen();
    const auto inschrijving =
        std::find_if(inschrijvingen.begin(), inschrijvingen.end(),
                     [&les](const Inschrijving& i) { return i.id == les.inschrijvingId; });
    // An enrolment gives both subject and grade. Without one, a lesson of a group hour takes its
    // subject from that hour and has no grade.
    if (inschrijving != inschrijvingen.end()) {
        rij.instrument = inschrijving->instrument;
        rij.leerjaar = inschrijving->leerjaartekst().value_or(QString());
    } else if (const std::optional<QString> uurId = les.groepslesuurId()) {
        if (const std::optional<Lesuur> uur = administratie.lesuurMetId(uurId))
            rij.instrument = uur->vak.value_or(QString());
    }
    // The reason takes the place of the lesson content, which a cancelled lesson's row therefore
    // doesn't carry.
    rij.lesinhoud = les.afgelast ? u"Ging niet door — "_s + les.afgelast->omschrijving() : les.lesinhoud;
    rij.opdrachten = les.opdrachten;
    rij.academieId = Lesdagen::academieIdVanLes(administratie, les);
    // The id is kept even when no academy has it; only the name stays empty then.
    if (const std::optional<Academie> academie = administratie.academieMetId(rij.academieId))
        rij.academie = academie->naam;
    rij.mails = les.mails;
    // The column shows the last mail's state, a waiting one too: it sorts by that mail.
    if (!les.mails.isEmpty())
        rij.gemaild = les.mails.last().op;
    return rij;
}
