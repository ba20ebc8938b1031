/*
 * Combines the stored list with the names on the work being edited into the options of one card
 * and their ticks. Only the search text is kept here; the options are composed again on each call,
 * and the filter and both messages build on them. A tick goes through zet() to the work editor's
 * model, and a change there or in the stored lists is passed on as this model's own signal.
 */
#include "Tarsendo/Bibliotheek/Lijstsectiemodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Tarsendo/Bibliotheek/Werkbladmodel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

using Lijst = Bibliotheekinstellingen::Lijst;

Lijstsectiemodel::Lijstsectiemodel(Werkbladmodel& werkblad, Lijst lijst, QObject* ouder)
    : QObject(ouder), m_werkblad(werkblad), m_lijst(lijst) {
    connect(&werkblad, &Werkbladmodel::gewijzigd, this, &Lijstsectiemodel::gewijzigd);
    connect(&werkblad.administratie(), &Administratie::bibliotheeklijstenGewijzigd, this,
            &Lijstsectiemodel::gewijzigd);
}

QString Lijstsectiemodel::titel() const {
    // Whatever is not tags is treated as instruments, here and in symbool() and kolombreedte().
    return m_lijst == Lijst::tags ? u"Trefwoorden"_s : u"Instrumenten"_s;
}

QString Lijstsectiemodel::symbool() const {
    return m_lijst == Lijst::tags ? u"tag"_s : u"music.quarternote.3"_s;
}

int Lijstsectiemodel::kolombreedte() const {
    return m_lijst == Lijst::tags ? 190 : 130;
}

QStringList Lijstsectiemodel::opties() const {
    QStringList uit = m_werkblad.administratie().bibliotheeklijsten().lijst(m_lijst);
    // A name that the work carries but the stored list lacks is offered too; otherwise it could
    // not be unticked here.
    for (const QString& naam : m_werkblad.lijstnamen(m_lijst))
        if (!uit.contains(naam))
            uit.append(naam);
    if (m_lijst == Lijst::tags)
        std::stable_sort(uit.begin(), uit.end(), Naamvolgorde());
    return uit;
}

bool Lijstsectiemodel::pastBijZoekterm(const QString& optie) const {
    if (!heeftZoeken())
        return true;
    const QString zoek = Werkbladmodel::bijgesneden(m_zoek);
    // Folded forms are compared, and a match anywhere in the name counts. A search of blanks alone
    // lets every option through.
    return zoek.isEmpty() || gevouwen(optie).contains(gevouwen(zoek));
}

QStringList Lijstsectiemodel::zichtbareOpties() const {
    QStringList uit;
    for (const QString& optie : opties())
        if (pastBijZoekterm(optie))
            uit.append(optie);
    return uit;
}

bool Lijstsectiemodel::isAan(const QString& optie) const {
    return m_werkblad.lijstnamen(m_lijst).contains(optie);
}

void Lijstsectiemodel::zet(const QString& optie, bool aan) {
    QStringList namen = m_werkblad.lijstnamen(m_lijst);
    if (aan && !namen.contains(optie))
        namen.append(optie);
    else if (!aan)
        namen.removeAll(optie);
    m_werkblad.zetLijstnamen(m_lijst, namen);
}

void Lijstsectiemodel::zetZoek(const QString& zoek) {
    if (m_zoek == zoek)
        return;
    m_zoek = zoek;
    emit gewijzigd();
}

std::optional<QString> Lijstsectiemodel::geenTreffer() const {
    // This tests the untrimmed search, but blanks alone give no message either, because every
    // option then stays visible.
    if (!heeftZoeken() || m_zoek.isEmpty() || opties().isEmpty() || !zichtbareOpties().isEmpty())
        return std::nullopt;
    return u"Geen trefwoord met \u201C"_s + m_zoek + u"\u201D."_s;
}

std::optional<QString> Lijstsectiemodel::leeg() const {
    if (!opties().isEmpty())
        return std::nullopt;
    return leegtekst;
}
