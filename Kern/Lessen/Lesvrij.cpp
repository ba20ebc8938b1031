#include "Kern/Lessen/Lesvrij.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"

using namespace Qt::StringLiterals;

namespace Lesvrij {

QSet<QString> academiesVan(const Activiteit& activiteit, const QList<Agenda>& agendas,
                           const QList<Eigenagenda>& eigenagendas, const QStringList& alleAcademies) {
    if (activiteit.academieId)
        return {*activiteit.academieId};
    if (activiteit.bron) {
        for (const Agenda& agenda : agendas) {
            if (agenda.id != *activiteit.bron)
                continue;
            if (agenda.academieIds.isEmpty())
                break;
            QSet<QString> uit;
            for (const QString& id : agenda.academieIds)
                if (alleAcademies.contains(id))
                    uit.insert(id);
            return uit;
        }
    }
    if (activiteit.agendaId) {
        for (const Eigenagenda& agenda : eigenagendas) {
            if (agenda.id != *activiteit.agendaId)
                continue;
            if (agenda.academieId)
                return {*agenda.academieId};
            break;
        }
    }
    return QSet<QString>(alleAcademies.cbegin(), alleAcademies.cend());
}

bool geldt(const Activiteit& activiteit, const Kalender& kalender, const QDateTime& dag,
           const QList<Agenda>& agendas, const QList<Eigenagenda>& eigenagendas,
           const QStringList& alleAcademies, const QString& academieId) {
    if (!activiteit.lesvrij || dag < activiteit.eersteDag(kalender) ||
        dag > activiteit.laatsteDag(kalender) || !activiteit.isMeerdaagsOfHeleDag())
        return false;
    QSet<QString> academies = academiesVan(activiteit, agendas, eigenagendas, alleAcademies);
    if (!activiteit.lesvrijVoor.isEmpty()) {
        const QSet<QString> voor(activiteit.lesvrijVoor.cbegin(), activiteit.lesvrijVoor.cend());
        // A list that names none of its academies narrows nothing.
        if (academies.intersects(voor))
            academies.intersect(voor);
    }
    return academies.contains(academieId);
}

bool gaatVoor(const Activiteit& a, const Activiteit& b, const Kalender& kalender) {
    const bool aMeerdaags = a.isMeerdaags(kalender);
    const bool bMeerdaags = b.isMeerdaags(kalender);
    if (aMeerdaags != bMeerdaags)
        return aMeerdaags;
    return a.datum < b.datum;
}

QString reden(const Activiteit& activiteit, const Kalender& kalender) {
    for (const QString& titel : {activiteit.eigenTitel.value_or(QString()), activiteit.titel}) {
        const QString bijgesneden = Bijsnijden::witruimteEnRegeleinden(titel);
        if (!bijgesneden.isEmpty())
            return bijgesneden;
    }
    return activiteit.isMeerdaags(kalender) ? u"Vakantie"_s : u"Verlofdag"_s;
}

} // namespace Lesvrij
