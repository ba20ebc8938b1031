/*
 * Words the report of a bulk save that stopped part-way, with counts from the two id lists
 * followed by the reason.
 */
#include "Kern/Administratie/Deelsbewaard.h"

using namespace Qt::StringLiterals;

namespace {

// Just 1 takes the singular, so 0 gives "0 leerlingen".
QString aantal(qsizetype n, const QString& een, const QString& meer) {
    return QString::number(n) + u' ' + (n == 1 ? een : meer);
}

} // namespace

// m_what is declared last, so melding() runs here after the three members it reads have been
// filled.
Deelsbewaard::Deelsbewaard(QStringList leerlingIds, QStringList inschrijvingIds, QString reden)
    : m_leerlingIds(std::move(leerlingIds))
    , m_inschrijvingIds(std::move(inschrijvingIds))
    , m_reden(std::move(reden))
    , m_what(melding().toUtf8()) {}

QString Deelsbewaard::melding() const {
    return aantal(m_leerlingIds.size(), u"leerling"_s, u"leerlingen"_s) + u" en "_s +
           aantal(m_inschrijvingIds.size(), u"inschrijving"_s, u"inschrijvingen"_s) +
           u" zijn bewaard, de rest niet: "_s + m_reden;
}
