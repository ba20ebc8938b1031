/*
 * Turns one activity and the store into the texts, pills, buttons and menu entries of a card.
 * Whether the activity is past is settled once at construction; the other answers are worked out
 * at each call from the model's own copy of the activity and a reference to the store, so the
 * store must outlive the model. The presence of a calendar name splits the buttons, the menu and
 * the symbol into two families, and within a family the hidden, lesson-free and gone states decide
 * what is offered.
 */
#include "Tarsendo/Agenda/ActiviteitkaartModel.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Administratie/Administratie.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using Actie = ActiviteitkaartModel::Actie;

ActiviteitkaartModel::ActiviteitkaartModel(const Administratie& administratie, Activiteit activiteit,
                                           QString onderschrift, bool oplichten,
                                           std::optional<QString> agendanaam, Kalender gebruiker)
    : m_administratie(administratie)
    , m_activiteit(std::move(activiteit))
    , m_onderschrift(std::move(onderschrift))
    , m_oplichten(oplichten)
    , m_agendanaam(std::move(agendanaam))
    , m_gebruiker(std::move(gebruiker)) {
    // Past is judged by the Belgian calendar, whatever calendar the user reads dates in. The
    // comparison is strict: with a last day of 12 March the card is still current on the 12th and
    // past from the 13th. A model kept over midnight keeps its old answer.
    const Kalender brussel = belgischeKalender();
    m_voorbij = m_activiteit.laatsteDag(brussel) < brussel.beginVanDag(administratie.klok().nu());
}

QString ActiviteitkaartModel::dagtekst() const {
    return QString::number(m_gebruiker.dag(m_activiteit.datum).day());
}

QString ActiviteitkaartModel::weekdagtekst() const {
    return m_gebruiker.locale().toString(m_gebruiker.dag(m_activiteit.datum), u"ddd"_s);
}

QString ActiviteitkaartModel::symbool() const {
    return uitAgenda() ? u"calendar.badge.clock"_s : Activiteit::symbool(m_activiteit.soort);
}

// The name may be dereferenced here because uitAgenda() is true exactly when it is present.
QString ActiviteitkaartModel::symboolhulp() const {
    return uitAgenda() ? u"Uit de agenda "_s + *m_agendanaam : Activiteit::naam(m_activiteit.soort);
}

QString ActiviteitkaartModel::titelhulp() const {
    if (m_activiteit.heeftEigenTitel())
        return titel() + u" — in de agenda: "_s + m_activiteit.titel;
    return titel();
}

// The name given to the constructor wins and is used as it stands, even when empty; only without
// one is the store asked. A name found either way is drawn in accent. With no name, "Geen agenda"
// appears only if the store has own agendas to choose from, and otherwise the card has no such
// line.
std::optional<ActiviteitkaartModel::Agendaregel> ActiviteitkaartModel::agendaregel() const {
    const std::optional<qint64> tint = Activiteitgegevens::agendatint(m_administratie, m_activiteit);
    std::optional<QString> naam = m_agendanaam;
    if (!naam) {
        naam = Activiteitgegevens::agendanaam(m_administratie, m_activiteit);
        // An own agenda without a name reads as the pill and the sheet name it.
        if (naam && naam->isEmpty())
            naam = u"Agenda"_s;
    }
    if (naam)
        return Agendaregel{tint, *naam, true};
    if (!m_administratie.eigenagendas().isEmpty())
        return Agendaregel{tint, u"Geen agenda"_s, false};
    return std::nullopt;
}

QString ActiviteitkaartModel::lesvrijhulp() const {
    QStringList namen;
    // An id that no longer leads to an academy is skipped, and if none is left the help falls back
    // to a plain "Lesvrij".
    for (const QString& id : m_administratie.lesvrijeAcademies(m_activiteit))
        if (const std::optional<Academie> academie = m_administratie.academieMetId(id))
            namen.append(academie->naam);
    if (namen.isEmpty())
        return u"Lesvrij"_s;
    // Sorting makes the sentence independent of the store's order: "Zuid" and "Noord" are listed
    // as Noord, then Zuid, joined the way the user's locale does it.
    std::ranges::sort(namen);
    return u"Geen les bij "_s + m_gebruiker.locale().createSeparatedList(namen);
}

// The states do not exclude each other, so a past, lesson-free activity that left its calendar
// gets three pills, in this order.
QList<ActiviteitkaartModel::Pil> ActiviteitkaartModel::pillen() const {
    QList<Pil> pillen;
    if (m_voorbij)
        pillen.append({u"Voorbij"_s, Pilkleur::secundair, {}});
    if (m_activiteit.lesvrij) {
        // Without a text for a part of the academies the pill is a bare "Geen les"; with the text
        // "Noord" it reads "Geen les · Noord".
        const std::optional<QString> deel =
            Activiteitgegevens::lesvrijeAcademiesTekst(m_administratie, m_activiteit);
        pillen.append({deel ? u"Geen les · "_s + *deel : u"Geen les"_s, Pilkleur::accent, lesvrijhulp()});
    }
    if (const std::optional<Pil> weg = verdwenenpil(m_activiteit))
        pillen.append(*weg);
    return pillen;
}

std::optional<ActiviteitkaartModel::Pil> ActiviteitkaartModel::verdwenenpil(const Activiteit& activiteit) {
    if (!activiteit.verdwenen)
        return std::nullopt;
    // The help stays empty for an activity that is not lesson-free, and the balloon relies on that
    // to leave out its line of explanation.
    return Pil{
        u"Niet meer in de agenda"_s, Pilkleur::oranje,
        activiteit.lesvrij
            ? u"Deze lesvrije dag staat niet meer in de agenda. Ze blijft lesvrij tot je ze weghaalt."_s
            : QString()};
}

ActiviteitkaartModel::Knop ActiviteitkaartModel::herinneringknop() const {
    // The three flags are filled, red and strong edge, in that order. A reminder that is set
    // differs by its strong edge and filled bell, and its date is read only past this check.
    if (!m_activiteit.herinnerOp)
        return {Actie::herinnering,
                u"Herinner me"_s,
                u"bell"_s,
                true,
                false,
                false,
                u"Zet ze bovenaan je lessen, vanaf een dag die je kiest"_s};
    const QString dag = m_gebruiker.locale().toString(m_gebruiker.dag(*m_activiteit.herinnerOp), u"d MMM"_s);
    return {Actie::herinnering,
            u"Vanaf "_s + dag,
            u"bell.fill"_s,
            true,
            false,
            true,
            u"Vanaf die dag bovenaan je lessen. Klik om de dag te verzetten."_s};
}

QList<ActiviteitkaartModel::Knop> ActiviteitkaartModel::knoppen() const {
    QList<Knop> knoppen;
    // An appointment of a followed calendar can be removed only once it is gone from there, and
    // the button then comes first.
    if (m_activiteit.verdwenen && uitAgenda())
        knoppen.append({Actie::verwijder, u"Verwijder"_s, {}, false, true, false, {}});
    if (uitAgenda()) {
        // A hidden appointment loses its reminder and rename buttons, and a lesson-free one has no
        // button to hide or show it. One that is both, and still in its calendar, therefore has no
        // buttons at all.
        if (!m_activiteit.verborgen) {
            knoppen.append(herinneringknop());
            knoppen.append({Actie::hernoem,
                            u"Wijzig naam"_s,
                            {},
                            false,
                            false,
                            false,
                            u"Geef ze een eigen naam. Alleen in de app: de agenda zelf verandert niet."_s});
        }
        if (!m_activiteit.lesvrij) {
            if (m_activiteit.verborgen)
                knoppen.append({Actie::wisselVerborgen, u"Toon weer"_s, u"eye"_s, false, false, false,
                                u"Toon deze afspraak weer tussen je activiteiten"_s});
            else
                knoppen.append({Actie::wisselVerborgen, u"Verberg"_s, u"eye.slash"_s, false, false, false,
                                u"Verberg deze afspraak; bij de agenda's haal je ze terug"_s});
        }
        return knoppen;
    }
    if (!m_activiteit.datumVolgt)
        knoppen.append(herinneringknop());
    // Both branches send the same action; only the wording and the help differ.
    if (m_activiteit.staatBijToonmomenten())
        knoppen.append({Actie::wijzig,
                        u"Open"_s,
                        {},
                        true,
                        false,
                        false,
                        u"Open bij Toonmomenten, met de programma’s"_s});
    else
        knoppen.append({Actie::wijzig, u"Wijzig"_s, {}, true, false, false, {}});
    knoppen.append({Actie::verwijder, u"Verwijder"_s, {}, false, true, false, {}});
    return knoppen;
}

QList<ActiviteitkaartModel::Menupunt> ActiviteitkaartModel::menu() const {
    QList<Menupunt> menu;
    // The menu sends wisselHerinnering, where the button sends herinnering, so the two reach the
    // handler as different actions.
    const Menupunt herinnering{Actie::wisselHerinnering,
                               m_activiteit.herinnerOp ? u"Geen herinnering"_s : u"Herinner me"_s};
    // The divider is added together with its entry, so no loose divider is left when neither case
    // applies. An activity that is already lesson-free can be set back without asking the store
    // whether it may be lesson-free.
    const auto lesvrijgroep = [&] {
        if (m_activiteit.lesvrij)
            menu.append(Menupunt{}), menu.append({Actie::wisselLesvrij, u"Niet meer lesvrij"_s});
        else if (m_administratie.kanLesvrijZijn(m_activiteit))
            menu.append(Menupunt{}), menu.append({Actie::wisselLesvrij, u"Lesvrij: geen les"_s});
    };
    if (uitAgenda()) {
        if (!m_activiteit.verborgen)
            menu.append(herinnering);
        // Renaming stays in the menu for a hidden appointment too, though its button is gone.
        menu.append({Actie::hernoem, u"Naam wijzigen…"_s});
        if (!m_activiteit.lesvrij)
            menu.append({Actie::wisselVerborgen, m_activiteit.verborgen ? u"Toon weer"_s : u"Verberg"_s});
        lesvrijgroep();
        return menu;
    }
    menu.append(
        {Actie::wijzig, m_activiteit.staatBijToonmomenten() ? u"Openen bij Toonmomenten"_s : u"Wijzigen…"_s});
    if (!m_activiteit.datumVolgt)
        menu.append(herinnering);
    lesvrijgroep();
    menu.append(Menupunt{});
    menu.append({Actie::verwijder, u"Verwijderen…"_s});
    return menu;
}
