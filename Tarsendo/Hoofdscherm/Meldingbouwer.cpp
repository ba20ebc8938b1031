/*
 * Turns the model's notice for the title bar into a widget, and into a string that tells whether
 * that widget has to be built again. maak chooses by the kind of notice and takes the mailing, the
 * upload and the parent message from the administration. handtekening looks at the notice alone,
 * so a change in the administration does not alter it by itself.
 */
#include "Tarsendo/Hoofdscherm/Meldingbouwer.h"

#include "Geluid/Opnamebalie.h"
#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Hoofdscherm/Kortemeldingspil.h"
#include "Tarsendo/Hoofdscherm/Naarvolgendjaar.h"
#include "Tarsendo/Hoofdscherm/Tijdmelding.h"
#include "Tarsendo/Hoofdscherm/Verzendpil.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Opnames/Opnamemelding.h"
#include "Tarsendo/Ouderportaal/Ouderberichtmelding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace Meldingbouwer {

QString handtekening(const std::optional<HoofdSchermModel::Werkbalkmelding>& melding) {
    // No notice gives an empty string, while a notice gives at least its kind and the busy digit,
    // so the two never compare equal.
    if (!melding)
        return {};
    QString uit = QString::number(int(melding->soort)) + melding->identiteit + melding->wat + melding->tekst +
                  (melding->bezig ? u"1"_s : u"0"_s);
    if (melding->tijd)
        uit += QString::number(int(melding->tijd->soort)) + melding->tijd->dag.toString(Qt::ISODate) +
               melding->tijd->jaar.label() + melding->tijd->huidig.label();
    else if (melding->soort == HoofdSchermModel::Werkbalkmelding::Soort::volgendJaar)
        uit += melding->huidig.label();
    return uit;
}

int plaatshoogte() {
    // A sample day notice for this moment, made only to read its size hint; it is never shown.
    const QDateTime nu = QDateTime::currentDateTime();
    const Tijdmelding hoogste(
        HoofdSchermModel::Tijdmelding{HoofdSchermModel::Tijdmelding::Soort::dag, nu, {}, {}}, {}, nu);
    return hoogste.sizeHint().height();
}

QWidget* maak(const HoofdSchermModel::Werkbalkmelding& melding, Administratie& administratie,
              const QDateTime& nu, Opnamebalie* balie) {
    using S = HoofdSchermModel::Werkbalkmelding::Soort;
    switch (melding.soort) {
    case S::opname:
        // The notice can outlive the desk, so its stop action holds a guarded pointer. Without a
        // desk a plain label tells that a recording runs.
        if (balie)
            return new Opnamemelding(balie->opnemer(), [b = QPointer<Opnamebalie>(balie)] {
                if (b)
                    b->stop();
            });
        return tekstlabel(u"Aan het opnemen"_s, Letters::callout(), Palet::rood());
    case S::dagmail:
        if (melding.dagmail)
            return Dagmailmelding::maak(melding.dagmail, melding.actie);
        break;
    case S::verzending:
        // last() needs a list that is not empty: this kind may only be asked for while there is a
        // mailing, and the next one while there is an upload.
        return Verzendmelding::maak(administratie, administratie.mailverzendingen().last());
    case S::oplading:
        return Oplaadmelding::maak(administratie, administratie.opladingen().last());
    case S::korteMelding:
        return new Kortemeldingspil(Kortemelding{melding.identiteit, melding.tekst, melding.bezig});
    case S::ouderbericht:
        if (const std::optional<Ouderbericht>& bericht = administratie.nieuwOuderbericht())
            return new Ouderberichtmelding(administratie, *bericht, melding.actie);
        break;
    case S::tijd:
        // A notice of this kind must carry its tijd, which is read here without a test.
        return new Tijdmelding(*melding.tijd, melding.actie, nu);
    case S::volgendJaar:
        return new Naarvolgendjaar(melding.huidig, melding.wat, melding.actie);
    }
    return new QWidget;
}

} // namespace Meldingbouwer
