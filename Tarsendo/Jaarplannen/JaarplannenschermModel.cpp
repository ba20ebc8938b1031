/*
 * Decides which enrolment's plan the year-plans area shows. The pick lives in the preferences
 * under one key: kies writes it, and the change signal of the preferences comes back as gewijzigd,
 * after which the view asks getoond again. Nothing is cached here, so each answer reflects the
 * store at that moment.
 */
#include "Tarsendo/Jaarplannen/JaarplannenschermModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Tarsendo/Jaarplannen/JaarplankopModel.h"

using namespace Qt::StringLiterals;

JaarplannenschermModel::JaarplannenschermModel(Administratie& administratie, Voorkeuren& voorkeuren,
                                               QObject* ouder)
    : QObject(ouder), m_administratie(administratie), m_voorkeuren(voorkeuren) {
    // One loop can connect the four signals because they have the same type; a signal with other
    // arguments needs its own connect.
    for (auto sein : {&Administratie::inschrijvingenGewijzigd, &Administratie::leerlingenGewijzigd,
                      &Administratie::academiesGewijzigd, &Administratie::schooljaarGewijzigd})
        connect(&administratie, sein, this, &JaarplannenschermModel::gewijzigd);
    // Another main window's pick counts here too.
    connect(&voorkeuren, &Voorkeuren::gewijzigd, this, [this](const QString& s) {
        if (s == sleutel)
            emit gewijzigd();
    });
}

QString JaarplannenschermModel::laatste() const {
    return m_voorkeuren.tekst(sleutel).value_or(QString());
}

std::optional<Inschrijving> JaarplannenschermModel::getoond() const {
    // Asked at every change of the enrolments: the one picked last is checked alone.
    if (const QString id = laatste(); !id.isEmpty())
        if (const std::optional<Inschrijving> gekozen = m_administratie.inschrijvingMetId(id);
            gekozen && JaarplankopModel::biedtAan(m_administratie, *gekozen))
            return gekozen;
    // A pick that is no longer on offer stays in the preferences, so it is shown again once it is
    // offered again.
    const QList<Inschrijving> aangeboden = JaarplankopModel::jaarplaninschrijvingen(m_administratie);
    if (aangeboden.isEmpty())
        return std::nullopt;
    return aangeboden.first();
}

QString JaarplannenschermModel::leegtekst() const {
    return u"Nog geen leerling met een vak in "_s + m_administratie.schooljaar().label() + u'.';
}

void JaarplannenschermModel::kies(const QString& inschrijvingId) {
    // Compared with the stored pick and not with the plan shown: choosing the fallback plan that
    // is already on screen still stores it.
    if (inschrijvingId == laatste())
        return;
    m_voorkeuren.zet(sleutel, inschrijvingId);
}
