/*
 * Holds the ticks of the sheet as an edit buffer. The constructor reads the columns, the
 * appointments and the starting ticks from the store once; after that the setters change m_gekozen
 * alone, and bewaar() hands the whole map back before it calls the close callback. Both setters
 * emit gewijzigd() only when a tick really changed, so a view that pushes its own state back does
 * not start a loop.
 */
#include "Tarsendo/Lessen/LesvrijkeuzeModel.h"

#include "Kern/Administratie/Administratie.h"

#include <algorithm>

using namespace Qt::StringLiterals;

const QString LesvrijkeuzeModel::titel = u"Lesvrije dagen"_s;
const QString LesvrijkeuzeModel::kaarttitel = u"Afspraken van een hele dag of langer"_s;
const QString LesvrijkeuzeModel::leegtekst = u"Geen afspraken van een hele dag in deze agenda"_s;
const QString LesvrijkeuzeModel::kolomhulp = u"Alles in deze kolom aan of uit"_s;

LesvrijkeuzeModel::LesvrijkeuzeModel(Administratie& administratie, QString agendaId, Kalender kalender,
                                     std::function<void()> sluit, QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_agendaId(std::move(agendaId))
    , m_sluit(std::move(sluit)) {
    // The academies of the calendar; all of them when it names none or is not found.
    QStringList gekoppeld;
    for (const Agenda& agenda : administratie.agendas())
        if (agenda.id == m_agendaId) {
            gekoppeld = agenda.academieIds;
            break;
        }
    for (const Academie& academie : administratie.academies())
        if (gekoppeld.isEmpty() || gekoppeld.contains(academie.id))
            m_kolommen.append({academie.id, academie.naam});
    // Counted after the filter: a calendar linked to one of three academies gets this short title
    // too.
    if (m_kolommen.size() == 1)
        m_kolommen.first().titel = u"Lesvrij"_s;

    const QList<Activiteit> kandidaten = administratie.lesvrijeKandidaten(m_agendaId);
    // Titles are only a guess for a calendar of which nothing was chosen yet.
    const bool nogNiets =
        std::none_of(kandidaten.cbegin(), kandidaten.cend(), [](const Activiteit& a) { return a.lesvrij; });
    for (const Activiteit& activiteit : kandidaten) {
        m_afspraken.append({activiteit.id, activiteit.weergavetitel(), activiteit.datumtekst(kalender)});
        QSet<QString> vinken;
        if (!nogNiets) {
            // Once one appointment is lesson-free, the stored ticks count for the whole calendar.
            // An appointment without ticks then stays empty, even when its title looks like a
            // holiday.
            vinken = administratie.lesvrijeAcademies(activiteit);
        } else if (activiteit.lijktLesvrij()) {
            // A guess cannot tell the academies apart, so it ticks each one the appointment
            // belongs to.
            const QStringList alle = administratie.academieIdsVan(activiteit);
            vinken = QSet<QString>(alle.cbegin(), alle.cend());
        }
        // Inserted even when empty, so every listed appointment has an entry and bewaar() also
        // passes on that one has no ticks.
        m_gekozen.insert(activiteit.id, vinken);
    }
}

QString LesvrijkeuzeModel::uitleg() const {
    if (m_kolommen.isEmpty())
        return u"Maak eerst een academie aan: dan weet de app waar er geen les is."_s;
    // Begins with a space because it is glued behind either of the sentences below.
    const QString meeschuiven =
        u" Het vinkje staat op de afspraak zelf: verandert de school een datum, dan verschuift de lesvrije dag mee."_s;
    if (m_kolommen.size() == 1)
        return u"Vink aan op welke dagen er geen les is."_s + meeschuiven;
    return u"Vink per school aan waar er die dag geen les is."_s + meeschuiven;
}

bool LesvrijkeuzeModel::isAan(const QString& activiteitId, const QString& academieId) const {
    // value() gives an empty set for an unknown id, so asking answers false and adds no entry.
    return m_gekozen.value(activiteitId).contains(academieId);
}

void LesvrijkeuzeModel::zetAan(const QString& activiteitId, const QString& academieId, bool aan) {
    if (isAan(activiteitId, academieId) == aan)
        return;
    // operator[] makes an entry for an id that has none, and bewaar() would pass that on as well:
    // use ids from afspraken().
    QSet<QString>& vinken = m_gekozen[activiteitId];
    if (aan)
        vinken.insert(academieId);
    else
        vinken.remove(academieId);
    emit gewijzigd();
}

bool LesvrijkeuzeModel::isKolomAan(const QString& academieId) const {
    return std::all_of(m_afspraken.cbegin(), m_afspraken.cend(),
                       [&](const Afspraak& afspraak) { return isAan(afspraak.id, academieId); });
}

void LesvrijkeuzeModel::zetKolomAan(const QString& academieId, bool aan) {
    bool anders = false;
    for (const Afspraak& afspraak : std::as_const(m_afspraken)) {
        if (isAan(afspraak.id, academieId) == aan)
            continue;
        // Changes the set directly instead of through zetAan(), so ticking a column of ten
        // appointments gives one gewijzigd(), not ten.
        QSet<QString>& vinken = m_gekozen[afspraak.id];
        if (aan)
            vinken.insert(academieId);
        else
            vinken.remove(academieId);
        anders = true;
    }
    if (anders)
        emit gewijzigd();
}

void LesvrijkeuzeModel::bewaar() {
    if (!kanBewaren())
        return;
    m_administratie.bewaarLesvrijeKeuzes(m_gekozen);
    if (m_sluit)
        m_sluit();
}
