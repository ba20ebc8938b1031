/*
 * Derives everything the panel shows from the main window's selection and the store at the moment
 * it is asked; only the notice is kept here. Changes in either source are passed on as one
 * `gewijzigd`, after which the panel asks again. A pressed button is looked up by name in freshly
 * built groups, so its action works on the selection as it is then. Changes to the selection are
 * written to the window's state and not to a copy.
 */
#include "Tarsendo/Leerlingen/LeerlingselectieModel.h"

#include "Tarsendo/Leerlingen/Leerlingmenu.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Leerlingen/Leerlingacties.h"

using namespace Qt::StringLiterals;

// The window model and the actions are held weakly, as this model owns neither of them.
LeerlingselectieModel::LeerlingselectieModel(HoofdSchermModel& hoofdscherm, Leerlingacties& acties,
                                             QObject* ouder)
    : QObject(ouder), m_hoofdscherm(&hoofdscherm), m_acties(&acties) {
    connect(&hoofdscherm, &HoofdSchermModel::gewijzigd, this, &LeerlingselectieModel::gewijzigd);
    // The loop needs both signals to have the same member-pointer type; one with other parameters
    // needs its own `connect`.
    for (auto sein : {&Administratie::leerlingenGewijzigd, &Administratie::inschrijvingenGewijzigd})
        connect(&hoofdscherm.administratie(), sein, this, &LeerlingselectieModel::gewijzigd);
}

// Only while the main window's model exists.
Administratie& LeerlingselectieModel::administratie() const {
    return m_hoofdscherm->administratie();
}

// Without a window model the selection counts as empty, so that `leerlingen` doesn't reach
// `administratie()`, which dereferences the pointer.
QStringList LeerlingselectieModel::ids() const {
    return m_hoofdscherm ? m_hoofdscherm->stand().geselecteerdeLeerlingen.values() : QStringList();
}

// Ids the store doesn't know are dropped here, but they remain in `ids()`. The sorting gives the
// rows a fixed order, which the set doesn't.
QList<Leerling> LeerlingselectieModel::leerlingen() const {
    QList<Leerling> uit;
    for (const QString& id : ids())
        if (std::optional<Leerling> leerling = administratie().leerlingMetId(id))
            uit.append(std::move(*leerling));
    Volgordes::sorteerLeerlingenOpNaam(uit);
    return uit;
}

// Counts the pupils found, so with three ids of which one is unknown it says 2, while an action
// still gets all three.
QString LeerlingselectieModel::aantaltekst() const {
    return QString::number(leerlingen().size()) + u" leerlingen geselecteerd"_s;
}

bool LeerlingselectieModel::allesGearchiveerd() const {
    return Leerlingmenu::allesGearchiveerd(administratie(), ids());
}

// The guard must come first, because `administratie()` is used further on. The callbacks hold a
// snapshot of the ids, so a group list that is kept keeps acting on the selection it was built
// for; `druk` avoids that by asking for a new one.
QList<LeerlingselectieModel::Groep> LeerlingselectieModel::groepen() const {
    if (!m_hoofdscherm)
        return {};
    const QPointer<Leerlingacties> acties = m_acties;
    const QStringList gekozen = ids();
    Groep inschrijven{u"Inschrijven"_s, {}};
    Groep lesmomenten{u"Beschikbare lesmomenten"_s, {}};
    for (const Schooljaar& jaar : administratie().huidigEnVolgendSchooljaar()) {
        const QString titel = u"Voor "_s + jaar.label() + u"…"_s;
        // The start year makes the name unique within a group and independent of the title: 2026
        // gives "inschrijven:2026" and "lesmomenten:2026".
        const QString jaartal = QString::number(jaar.startJaar);
        inschrijven.knoppen.append({u"inschrijven:"_s + jaartal, titel, false, [acties, gekozen, jaar] {
                                        if (acties)
                                            acties->vraag(Leerlingvraag::inschrijven(gekozen, jaar));
                                    }});
        lesmomenten.knoppen.append({u"lesmomenten:"_s + jaartal, titel, false, [acties, gekozen, jaar] {
                                        if (acties)
                                            acties->vraag(Leerlingvraag::lesmomenten(gekozen, jaar));
                                    }});
    }
    Groep beheer{u"Beheer"_s, {}};
    // One of the two buttons is present at a time, so after a change of state a press on the name
    // of the other finds nothing.
    if (allesGearchiveerd()) {
        beheer.knoppen.append({u"terugzetten"_s, u"Terugzetten"_s, false, [acties, gekozen] {
                                   if (acties)
                                       acties->model().zetTerug(gekozen);
                               }});
    } else {
        beheer.knoppen.append({u"archiveren"_s, u"Archiveren…"_s, false, [acties, gekozen] {
                                   if (acties)
                                       acties->vraag(Leerlingvraag::archiveren(gekozen));
                               }});
    }
    beheer.knoppen.append({u"verwijderen"_s, u"Verwijderen…"_s, true, [acties, gekozen] {
                               if (acties)
                                   acties->model().vraagVerwijdering(gekozen);
                           }});
    return {inschrijven, lesmomenten, beheer};
}

// An unknown name does nothing, for instance that of a year that is no longer offered. The
// temporary list lives until the loop ends, so the callback stays valid while it runs, even if it
// changes the selection.
void LeerlingselectieModel::druk(const QString& naam) {
    for (const Groep& groep : groepen())
        for (const Knop& knop : groep.knoppen)
            if (knop.naam == naam) {
                knop.actie();
                return;
            }
}

QList<LeerlingselectieModel::Rij> LeerlingselectieModel::rijen() const {
    if (!m_hoofdscherm)
        return {};
    const Administratie& a = administratie();
    const QList<Schooljaar> jaren = a.huidigEnVolgendSchooljaar();
    QList<Rij> uit;
    for (const Leerling& leerling : leerlingen()) {
        // The labels of the offered years in which an enrolment is found, in the order of `jaren`.
        // None gives "Niet ingeschreven", two are joined by "en"; enrolments in other years don't
        // count.
        QStringList ingeschreven;
        for (const Schooljaar& jaar : jaren)
            if (Leerlinggegevens::eersteInschrijvingVanLeerling(a, leerling.id, jaar))
                ingeschreven.append(jaar.label());
        // `uit.isEmpty()` is read before the row is added, so it is true for the first row alone.
        uit.append({leerling.id, leerling.weergavenaam(),
                    ingeschreven.isEmpty() ? u"Niet ingeschreven"_s
                                           : u"Ingeschreven voor "_s + ingeschreven.join(u" en "_s),
                    !leerling.actief, uit.isEmpty()});
    }
    return uit;
}

// Emits nothing itself: the panel follows when the window model reports its change.
void LeerlingselectieModel::uitSelectie(const QString& id) {
    if (m_hoofdscherm)
        m_hoofdscherm->wijzig([&id](HoofdSchermModel::Stand& s) { s.geselecteerdeLeerlingen.remove(id); });
}

void LeerlingselectieModel::leegSelectie() {
    if (m_hoofdscherm)
        m_hoofdscherm->wijzig([](HoofdSchermModel::Stand& s) { s.geselecteerdeLeerlingen.clear(); });
}

// The notice lives in this model and no other object reports it, so the signal is sent here, also
// when the text is the same.
void LeerlingselectieModel::zetMelding(const QString& tekst) {
    m_melding = tekst;
    emit gewijzigd();
}
