/*
 * Keeps the text as typed and hands over its trimmed form; the callback runs before the closing
 * signal, so saving precedes closing.
 */
#include "Tarsendo/Onderdelen/EigenRedenModel.h"

EigenRedenModel::EigenRedenModel(Bewaar bewaar, const QString& tekst, QObject* ouder)
    : QObject(ouder), m_bewaar(std::move(bewaar)), m_tekst(tekst) {}

void EigenRedenModel::zetTekst(const QString& tekst) {
    if (tekst == m_tekst)
        return;
    m_tekst = tekst;
    emit gewijzigd();
}

void EigenRedenModel::bewaar() {
    const QString r = reden();
    if (r.isEmpty())
        return;
    if (m_bewaar)
        m_bewaar(r);
    emit sluiten();
}
