/*
 * Derives what the selection panel shows from the ids in the main screen's state and the weekly
 * hours in the store, worked out afresh on each call. Title, rows, ids and deletion question all
 * start from geselecteerdeUren(), so they agree on which moments count. Changes to the selection
 * go back through wijzig() on the main model; besides its pointer to that model, only the notice
 * is held here.
 */
#include "Tarsendo/Lesmomenten/LesmomentselectieModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Lesmomenten/Lesmomentverwijdering.h"

using namespace Qt::StringLiterals;

LesmomentselectieModel::LesmomentselectieModel(HoofdSchermModel& hoofd, QObject* ouder)
    : QObject(ouder), m_hoofd(&hoofd) {
    // As nothing shown is cached, one signal is enough: a view that hears it reads everything
    // again.
    connect(&hoofd, &HoofdSchermModel::gewijzigd, this, &LesmomentselectieModel::gewijzigd);
    Administratie* a = &hoofd.administratie();
    for (const auto signaal : {&Administratie::lesurenGewijzigd, &Administratie::academiesGewijzigd,
                               &Administratie::schooljaarGewijzigd, &Administratie::inschrijvingenGewijzigd})
        connect(a, signaal, this, &LesmomentselectieModel::gewijzigd);
}

Administratie& LesmomentselectieModel::administratie() const {
    return m_hoofd->administratie();
}

QList<Lesuur> LesmomentselectieModel::geselecteerdeUren() const {
    if (!m_hoofd)
        return {};
    const QSet<QString>& selectie = m_hoofd->stand().geselecteerdeLesuren;
    QList<Lesuur> uren = Lesdagen::wekelijkseLesuren(administratie());
    // Starting from the store's list and not from the id set gives a fixed order, which a QSet
    // lacks, and lets ids without a weekly hour drop out.
    uren.removeIf([&selectie](const Lesuur& uur) { return !selectie.contains(uur.id); });
    return uren;
}

QStringList LesmomentselectieModel::ids() const {
    QStringList uit;
    for (const Lesuur& uur : geselecteerdeUren())
        uit.append(uur.id);
    return uit;
}

QString LesmomentselectieModel::titel() const {
    const qsizetype aantal = geselecteerdeUren().size();
    return aantal == 1 ? u"1 lesmoment geselecteerd"_s
                       : QString::number(aantal) + u" lesmomenten geselecteerd"_s;
}

QString LesmomentselectieModel::detailregel(const Lesuur& uur) const {
    const Administratie& a = administratie();
    QStringList delen;
    // An academy or branch that is not found is left out with its separator. Subject and occupancy
    // are added regardless, so the line has at least two parts.
    if (const std::optional<Academie> academie = a.academieMetId(uur.academieId))
        if (const std::optional<Academie::Vestiging> vestiging = academie->vestigingMetId(uur.vestiging))
            delen.append(vestiging->naam);
    if (uur.lokaal && !uur.lokaal->isEmpty())
        delen.append(*uur.lokaal);
    delen.append(uur.vak.value_or(u"Individueel"_s));
    delen.append(a.bezettingVanLesuur(uur) + u" leerlingen"_s);
    return delen.join(u" · "_s);
}

QList<LesmomentselectieModel::Rij> LesmomentselectieModel::rijen() const {
    QList<Rij> uit;
    for (const Lesuur& uur : geselecteerdeUren())
        uit.append({uur.id, uur.dagtekst() + u' ' + uur.tijdvak(), detailregel(uur)});
    return uit;
}

QString LesmomentselectieModel::meldingtekst(qint64 aantal) {
    return aantal == 1 ? u"1 lesmoment bijgewerkt"_s : QString::number(aantal) + u" lesmomenten bijgewerkt"_s;
}

void LesmomentselectieModel::bijgewerkt(qint64 aantal) {
    // Set before the signal, so that whoever answers it already reads the new notice.
    m_melding = meldingtekst(aantal);
    emit gewijzigd();
}

void LesmomentselectieModel::uitSelectie(const QString& id) {
    if (m_hoofd)
        m_hoofd->wijzig([&id](HoofdSchermModel::Stand& s) { s.geselecteerdeLesuren.remove(id); });
}

Verwijdering LesmomentselectieModel::verwijdering() {
    QPointer<HoofdSchermModel> h(m_hoofd);
    // The ids are taken now, so a later change of selection does not alter what the question is
    // about. The follow-up captures the main model and not this object, and empties the whole
    // selection, unlisted ids included.
    return verwijderingVanLesmomenten(ids(), administratie(), [h] {
        if (h)
            h->wijzig([](HoofdSchermModel::Stand& s) { s.geselecteerdeLesuren.clear(); });
    });
}
