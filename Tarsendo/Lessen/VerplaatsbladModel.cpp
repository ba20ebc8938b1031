#include "Tarsendo/Lessen/VerplaatsbladModel.h"

#include "Kern/Lessen/Leswijzigingen.h"
#include "Tarsendo/Lesmomenten/NieuwLesmomentModel.h"

using namespace Qt::StringLiterals;

const QString VerplaatsbladModel::titel = u"Les verplaatsen"_s;
const QString VerplaatsbladModel::uitleg =
    u"De ouders krijgen een mail met de nieuwe dag en het nieuwe uur, ook wie geen lesmails wil."_s;
const QString VerplaatsbladModel::botsingstekst =
    u"Op dat uur staat die dag al een les in je rooster. Kies een ander uur."_s;

VerplaatsbladModel::VerplaatsbladModel(Administratie& administratie, Verplaatsverzoek verzoek,
                                       Kalender kalender, std::function<void()> sluit, QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_verzoek(std::move(verzoek))
    , m_kalender(std::move(kalender))
    , m_sluit(std::move(sluit)) {
    const Leswijzigingen::Verplaatsbegin begin = Leswijzigingen::verplaatsbegin(m_administratie, m_verzoek);
    m_begin = begin.beginMinuut;
    m_einde = begin.eindMinuut;
    m_lokaal = begin.lokaal;
}

QString VerplaatsbladModel::omschrijving() const {
    return Leswijzigingen::verplaatsomschrijving(m_administratie, m_verzoek, m_kalender);
}

void VerplaatsbladModel::zetDatum(std::optional<QDate> datum) {
    if (datum == m_datum)
        return;
    m_datum = datum;
    emit gewijzigd();
}

void VerplaatsbladModel::zetBeginMinuut(std::optional<qint64> minuut) {
    if (minuut == m_begin)
        return;
    if (m_begin && m_einde && minuut)
        m_einde = Leswijzigingen::gevolgdEinde(*m_begin, *m_einde, *minuut, oudeDuur());
    m_begin = minuut;
    emit gewijzigd();
}

void VerplaatsbladModel::zetEindMinuut(std::optional<qint64> minuut) {
    if (minuut == m_einde)
        return;
    m_einde = minuut;
    emit gewijzigd();
}

void VerplaatsbladModel::zetLokaal(const QString& lokaal) {
    if (lokaal == m_lokaal)
        return;
    m_lokaal = lokaal;
    emit gewijzigd();
}

void VerplaatsbladModel::zetMailen(bool mailen) {
    if (mailen == m_mailen)
        return;
    m_mailen = mailen;
    emit gewijzigd();
}

void VerplaatsbladModel::zetBericht(const QString& bericht) {
    if (bericht == m_bericht)
        return;
    m_bericht = bericht;
    emit gewijzigd();
}

qint64 VerplaatsbladModel::beginBijBegin() const {
    const std::optional<Lesuur> uur = m_administratie.lesuurMetId(m_verzoek.moment.lesuurId);
    return uur ? uur->beginMinuut : 840;
}

std::optional<qint64> VerplaatsbladModel::oudeDuur() const {
    const std::optional<Lesuur> uur = m_administratie.lesuurMetId(m_verzoek.moment.lesuurId);
    return uur ? std::optional(uur->duurMinuten) : std::nullopt;
}

qint64 VerplaatsbladModel::duur() const {
    return Leswijzigingen::verplaatsduur(m_begin.value_or(beginBijBegin()), m_einde, oudeDuur());
}

std::optional<QString> VerplaatsbladModel::weigering() const {
    if (!m_begin)
        return std::nullopt;
    return Leswijzigingen::verplaatsweigering(*m_begin, m_einde, oudeDuur());
}

bool VerplaatsbladModel::kanVerplaatsen() const {
    return m_datum && m_begin && !weigering();
}

QString VerplaatsbladModel::knoptekst() const {
    return m_mailen ? u"Verplaats en mail"_s : u"Verplaats"_s;
}

Lesmoment VerplaatsbladModel::mailmoment() const {
    return {m_verzoek.moment.lesuurId, m_verzoek.moment.datum, m_verzoek.inschrijvingId};
}

std::optional<Administratie::Ontvangers> VerplaatsbladModel::bereik() const {
    return m_administratie.ontvangers({mailmoment()}, std::nullopt);
}

QString VerplaatsbladModel::verwittigtekst() const {
    return Leswijzigingen::verwittigtekst(uitleg, m_mailen, bereik());
}

void VerplaatsbladModel::verplaats() {
    if (!kanVerplaatsen())
        return;
    const std::optional<Lesuur> nieuw = m_administratie.verplaatsLes(
        m_verzoek.moment, m_verzoek.inschrijvingId, m_kalender.beginVanDag(*m_datum), *m_begin, duur(),
        NieuwLesmomentModel::kaalLokaal(m_lokaal), m_kalender);
    if (!nieuw) {
        m_botsing = botsingstekst;
        emit gewijzigd();
        return;
    }
    if (m_mailen) {
        // The old lessons are cancelled by now: they are the ones to tell about.
        const QList<Lesmoment> momenten{mailmoment()};
        const Administratie::Ontvangers ontvangers = m_administratie.ontvangers(momenten, false);
        if (ontvangers.adressen >= 1)
            m_administratie.stuurLeswijzigingen(momenten, m_bericht, ontvangers, false);
    }
    if (m_sluit)
        m_sluit();
}

void VerplaatsbladModel::annuleer() {
    if (m_sluit)
        m_sluit();
}
