/*
 * Works out what a calendar chip shows and does from a copy of one activity and the actions of the
 * calendar it stands in. Each text, the strength and the menu are computed anew at every call, and
 * all methods are const, so a change made through voer() does not show in this model. Days are
 * judged by the Belgian calendar, times and month names are written for the user's. menu() hands
 * out the actions that voer() carries out.
 */
#include "Tarsendo/Agenda/KalenderchipModel.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Agenda/ActiviteitkaartModel.h"

using namespace Qt::StringLiterals;

KalenderchipModel::KalenderchipModel(Activiteit activiteit, Kalenderacties acties, bool ruim,
                                     Kalender gebruiker)
    : m_activiteit(std::move(activiteit))
    , m_acties(std::move(acties))
    , m_ruim(ruim)
    , m_gebruiker(std::move(gebruiker)) {}

std::optional<qint64> KalenderchipModel::tint() const {
    if (!m_acties.administratie)
        return std::nullopt;
    return Activiteitgegevens::agendatint(*m_acties.administratie, m_activiteit);
}

// Counted in Belgian days, so the chip keeps its form whatever time zone the user's calendar has.
bool KalenderchipModel::meerdaags() const {
    return m_activiteit.isMeerdaags(belgischeKalender());
}

std::optional<QString> KalenderchipModel::compacteTijd() const {
    if (meerdaags())
        return std::nullopt;
    // Empty here too when the activity has no time of its own; tijdtekst() below reads that as a
    // whole day.
    return m_activiteit.tijdtekst(m_gebruiker);
}

QString KalenderchipModel::tijdtekst() const {
    // Tested before the time, so a multi-day activity shows its last day even when it also has a
    // start time.
    if (meerdaags()) {
        const Kalender brussel = belgischeKalender();
        // The day is taken in Brussels, only the month's name follows the user's locale: for 3 to
        // 5 May the line ends in 5 and the short name of May.
        return u"t.e.m. "_s +
               m_gebruiker.locale().toString(brussel.dag(m_activiteit.laatsteDag(brussel)), u"d MMM"_s);
    }
    const std::optional<QString> begin = m_activiteit.tijdtekst(m_gebruiker);
    if (!begin)
        return u"Hele dag"_s;
    if (!m_activiteit.einde)
        return *begin;
    // The formatting reads `datum`, so a copy with the end put in its place yields the end time in
    // the same notation: 14:00 until 15:30 gives both times with a dash between.
    Activiteit einde = m_activiteit;
    einde.datum = *m_activiteit.einde;
    return *begin + u" \u2013 "_s + einde.tijdtekst(m_gebruiker).value_or(QString());
}

double KalenderchipModel::dekking() const {
    // Tested first, so an activity that is both hidden and past gets 0.45 and not 0.6.
    if (m_activiteit.verborgen)
        return 0.45;
    if (!m_acties.administratie)
        return 1;
    const Kalender brussel = belgischeKalender();
    // Measured against the start of today, not the present moment. On 10 May at 16:00 an activity
    // of that morning still has strength 1; one whose last day was 9 May has 0.6.
    return m_activiteit.laatsteDag(brussel) < brussel.beginVanDag(m_acties.administratie->klok().nu()) ? 0.6
                                                                                                       : 1;
}

QString KalenderchipModel::hulptekst() const {
    const QString datum = m_activiteit.datumtekst(m_gebruiker);
    // Taken from the card's model, so chip and card mark a vanished activity in the same words.
    const std::optional<ActiviteitkaartModel::Pil> weg = ActiviteitkaartModel::verdwenenpil(m_activiteit);
    return weg ? datum + u'\n' + weg->tekst : datum;
}

std::optional<QString> KalenderchipModel::agendanaam() const {
    // Without an administration there is no list to search; a followed activity then gets the same
    // fallback as one whose calendar is not found.
    if (!m_acties.administratie)
        return m_activiteit.bron ? std::optional<QString>(u"Agenda"_s) : std::nullopt;
    return agendanaamVan(*m_acties.administratie, m_activiteit);
}

std::optional<QString> KalenderchipModel::agendanaamVan(const Administratie& administratie,
                                                        const Activiteit& activiteit) {
    if (!activiteit.bron)
        return std::nullopt;
    for (const Agenda& agenda : administratie.agendas())
        if (agenda.id == *activiteit.bron)
            return agenda.naam.isEmpty() ? u"Agenda"_s : agenda.naam;
    return u"Agenda"_s;
}

QList<KalenderchipModel::Menupunt> KalenderchipModel::menu() const {
    QList<Menupunt> punten;
    if (m_activiteit.bron) {
        punten.append({Actie::hernoem, u"Naam wijzigen…"_s});
        // A followed activity that is marked lesson-free gets no entry for hiding or showing.
        if (!m_activiteit.lesvrij)
            punten.append({Actie::wisselVerborgen, m_activiteit.verborgen ? u"Toon weer"_s : u"Verberg"_s});
    } else {
        punten.append({Actie::wijzig, u"Wijzigen…"_s});
        punten.append({Actie::verwijder, u"Verwijderen…"_s});
    }
    if (m_activiteit.lesvrij) {
        // The divider is added together with the entry below it, so the menu cannot end in one.
        punten.append({std::nullopt, QString()});
        punten.append({Actie::wisselLesvrij, u"Niet meer lesvrij"_s});
    } else if (m_acties.administratie && m_acties.administratie->kanLesvrijZijn(m_activiteit)) {
        punten.append({std::nullopt, QString()});
        punten.append({Actie::wisselLesvrij, u"Lesvrij: geen les"_s});
    }
    return punten;
}

void KalenderchipModel::voer(Actie actie) const {
    const auto roep = [this](const std::function<void(const Activiteit&)>& f) {
        // A calendar may leave an action unset; calling an empty std::function would throw.
        if (f)
            f(m_activiteit);
    };
    switch (actie) {
    case Actie::wijzig:
        roep(m_acties.wijzig);
        break;
    case Actie::verwijder:
        roep(m_acties.verwijder);
        break;
    case Actie::hernoem:
        roep(m_acties.hernoem);
        break;
    case Actie::wisselVerborgen:
        // The new value is the opposite of what this copy holds, so calling it twice on one model
        // asks for the same state twice and does not toggle back.
        if (m_acties.administratie)
            m_acties.administratie->zetVerborgen(!m_activiteit.verborgen, m_activiteit.id);
        break;
    case Actie::wisselLesvrij:
        if (m_acties.administratie)
            m_acties.administratie->zetLesvrij(!m_activiteit.lesvrij, m_activiteit.id);
        break;
    case Actie::ballon:
        break;
    }
}
