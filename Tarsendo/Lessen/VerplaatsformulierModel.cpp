/*
 * Keeps the fields that both move sheets share and reports each real change once through
 * gewijzigd(). A derived model adds what moves, and calls meldEnSluit() when its move is stored.
 */
#include "Tarsendo/Lessen/VerplaatsformulierModel.h"

#include "Kern/Administratie/Administratie.h"

using namespace Qt::StringLiterals;

VerplaatsformulierModel::VerplaatsformulierModel(Administratie& administratie, Kalender kalender,
                                                 std::function<void()> sluit, QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_kalender(std::move(kalender))
    , m_sluit(std::move(sluit)) {}

void VerplaatsformulierModel::zetBeginMinuut(std::optional<qint64> minuut) {
    if (minuut == m_begin)
        return;
    const std::optional<qint64> oud = m_begin;
    // The new begin goes in before eindeVolgt(), which reads it from m_begin while m_einde still
    // holds the old end. The signal comes last, so the sheet never shows a new begin beside an end
    // that has yet to follow.
    m_begin = minuut;
    eindeVolgt(oud);
    emit gewijzigd();
}

void VerplaatsformulierModel::zetEindMinuut(std::optional<qint64> minuut) {
    zet(m_einde, minuut);
}

void VerplaatsformulierModel::zetLokaal(const QString& lokaal) {
    zet(m_lokaal, lokaal);
}

void VerplaatsformulierModel::zetMailen(bool mailen) {
    zet(m_mailen, mailen);
}

void VerplaatsformulierModel::zetBericht(const QString& bericht) {
    zet(m_bericht, bericht);
}

QString VerplaatsformulierModel::knoptekst() const {
    if (!m_mailen)
        return u"Verplaats"_s;
    // Without a mail leaving, the button says where the mail goes.
    return m_administratie.wachtreden() ? u"Verplaats, mail in postvak"_s : u"Verplaats en mail"_s;
}

void VerplaatsformulierModel::meldEnSluit(const QList<Lesmoment>& momenten) {
    if (m_mailen) {
        const Administratie::Ontvangers ontvangers = m_administratie.ontvangers(momenten, false);
        // Without a single address no mail is made, but the sheet still closes: the move is
        // already stored.
        if (ontvangers.adressen >= 1)
            m_administratie.stuurLeswijzigingen(momenten, m_bericht, ontvangers, false);
    }
    // An empty std::function throws when called, hence the check.
    if (m_sluit)
        m_sluit();
}

void VerplaatsformulierModel::annuleer() {
    if (m_sluit)
        m_sluit();
}
