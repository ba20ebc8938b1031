#include "Tarsendo/Hoofdscherm/Meldingbouwer.h"

#include "Geluid/Opnamebalie.h"
#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Hoofdscherm/Kortemeldingspil.h"
#include "Tarsendo/Hoofdscherm/Naarvolgendjaar.h"
#include "Tarsendo/Hoofdscherm/Tijdmelding.h"
#include "Tarsendo/Hoofdscherm/Verzendpil.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Meldingspil.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Opnames/Opnamemelding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace Meldingbouwer {

namespace {

void verbind(QAbstractButton* knop, const std::function<void()>& actie) {
    knop->setEnabled(actie != nullptr);
    QObject::connect(knop, &QAbstractButton::clicked, knop, [actie] {
        if (actie)
            actie();
    });
}

QWidget* ouderbericht(const std::function<void()>& actie) {
    auto* pil = new Meldingspil;
    pil->setObjectName(u"ouderbericht"_s);
    pil->rij()->addWidget(tekstlabel(u"Nieuw bericht van een gezin"_s, Letters::callout(), Palet::primair()),
                          0, Qt::AlignVCenter);
    auto* knop = new Pilknop(u"Bekijk"_s, QString(), Pilknop::Stijl{true, false, true});
    verbind(knop, actie);
    pil->rij()->addWidget(knop, 0, Qt::AlignVCenter);
    return pil;
}

} // namespace

QString handtekening(const std::optional<HoofdSchermModel::Werkbalkmelding>& melding) {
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
        return Verzendmelding::maak(administratie, administratie.mailverzendingen().last());
    case S::oplading:
        return Oplaadmelding::maak(administratie, administratie.opladingen().last());
    case S::korteMelding:
        return new Kortemeldingspil(Kortemelding{melding.identiteit, melding.tekst, melding.bezig});
    case S::ouderbericht:
        return ouderbericht(melding.actie);
    case S::tijd:
        return new Tijdmelding(*melding.tijd, melding.actie, nu);
    case S::volgendJaar:
        return new Naarvolgendjaar(melding.huidig, melding.wat, melding.actie);
    }
    return new QWidget;
}

} // namespace Meldingbouwer
