/*
 * Holds the state of moving one lesson: the chosen day, the clash text and the rules for when the
 * move may be stored. Begin, end and room live in the base class and are filled here from the old
 * hour. The questions about times go to Leswijzigingen with the same three values: begin, end and
 * old length. verplaats() stores through Administratie and then either reports a clash or hands
 * over to meldEnSluit().
 */
#include "Tarsendo/Lessen/VerplaatsbladModel.h"

#include "Kern/Administratie/Administratie.h"

#include "Kern/Lessen/Leswijzigingen.h"
#include "Tarsendo/Lesmomenten/NieuwLesmomentModel.h"

using namespace Qt::StringLiterals;

const QString VerplaatsbladModel::titel = u"Les verplaatsen"_s;
const QString VerplaatsbladModel::uitleg =
    u"De ouders krijgen een mail met de nieuwe dag en het nieuwe uur, ook wie geen lesmails wil."_s;
const QString VerplaatsbladModel::postvakmail =
    u"De mail aan de ouders met de nieuwe dag en het nieuwe uur, ook aan wie geen lesmails wil,"_s;
const QString VerplaatsbladModel::botsingstekst =
    u"Op dat uur staat die dag al een les in je rooster. Kies een ander uur."_s;

VerplaatsbladModel::VerplaatsbladModel(Administratie& administratie, Verplaatsverzoek verzoek,
                                       Kalender kalender, std::function<void()> sluit, QObject* ouder)
    : VerplaatsformulierModel(administratie, std::move(kalender), std::move(sluit), ouder)
    , m_verzoek(std::move(verzoek)) {
    const Leswijzigingen::Verplaatsbegin begin = Leswijzigingen::verplaatsbegin(m_administratie, m_verzoek);
    m_begin = begin.beginMinuut;
    m_einde = begin.eindMinuut;
    m_lokaal = begin.lokaal;
}

QString VerplaatsbladModel::omschrijving() const {
    return Leswijzigingen::verplaatsomschrijving(m_administratie, m_verzoek, m_kalender);
}

void VerplaatsbladModel::zetDatum(std::optional<QDate> datum) {
    zet(m_datum, datum);
}

void VerplaatsbladModel::eindeVolgt(std::optional<qint64> oudBegin) {
    // Needs the old begin, the new begin and an end. Clearing the begin therefore leaves the end
    // where it is, and so does filling in a begin again afterwards, because the begin before it
    // was empty.
    if (oudBegin && m_einde && m_begin)
        m_einde = Leswijzigingen::gevolgdEinde(*oudBegin, *m_einde, *m_begin, oudeDuur());
}

qint64 VerplaatsbladModel::beginBijBegin() const {
    const std::optional<Lesuur> uur = m_administratie.lesuurMetId(m_verzoek.moment.lesuurId);
    // 840 minutes is 14 × 60, so 14:00, used when the hour can no longer be found.
    return uur ? uur->beginMinuut : 840;
}

std::optional<qint64> VerplaatsbladModel::oudeDuur() const {
    const std::optional<Lesuur> uur = m_administratie.lesuurMetId(m_verzoek.moment.lesuurId);
    return uur ? std::optional(uur->duurMinuten) : std::nullopt;
}

qint64 VerplaatsbladModel::duur() const {
    // Without a begin the length is reckoned from beginBijBegin(), so there is an answer even
    // while the form is incomplete.
    return Leswijzigingen::verplaatsduur(m_begin.value_or(beginBijBegin()), m_einde, oudeDuur());
}

std::optional<QString> VerplaatsbladModel::weigering() const {
    // No begin means no refusal to show, not that the move is possible: kanVerplaatsen() asks for
    // the begin separately.
    if (!m_begin)
        return std::nullopt;
    return Leswijzigingen::verplaatsweigering(*m_begin, m_einde, oudeDuur());
}

bool VerplaatsbladModel::kanVerplaatsen() const {
    return m_datum && m_begin && !weigering();
}

Lesmoment VerplaatsbladModel::mailmoment() const {
    // The old hour on the old date, not the new one. Both the reach shown in the sheet and the
    // mail itself use it.
    return {m_verzoek.moment.lesuurId, m_verzoek.moment.datum, m_verzoek.inschrijvingId};
}

std::optional<Ontvangers> VerplaatsbladModel::bereik() const {
    return m_administratie.ontvangers({mailmoment()}, std::nullopt);
}

QString VerplaatsbladModel::verwittigtekst() const {
    return Leswijzigingen::verwittigtekst(uitleg, mailen(), bereik(), postvakmail,
                                          m_administratie.wachtreden());
}

void VerplaatsbladModel::verplaats() {
    // Also guards the *m_datum and *m_begin below, which may only be read when both are set.
    if (!kanVerplaatsen())
        return;
    const std::optional<Lesuur> nieuw = m_administratie.verplaatsLes(
        m_verzoek.moment, m_verzoek.inschrijvingId, m_kalender.beginVanDag(*m_datum), *m_begin, duur(),
        NieuwLesmomentModel::kaalLokaal(m_lokaal), m_kalender);
    // No new hour came back: the reason is set and the sheet stays open, since only meldEnSluit()
    // closes it after an attempt.
    if (!nieuw) {
        m_botsing = botsingstekst;
        emit gewijzigd();
        return;
    }
    // The old lessons are cancelled by now: they are the ones to tell about.
    meldEnSluit({mailmoment()});
}
