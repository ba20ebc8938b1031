/*
 * Pairs a case with the text that caused it, and words the Dutch message for that case.
 */
#include "Kern/Basis/DecodeerFout.h"

#include "Kern/Basis/Weergave.h"

using namespace Qt::StringLiterals;

DecodeerFout::DecodeerFout(Geval geval, QString tekst) : m_geval(geval), m_tekst(std::move(tekst)) {
    // Encoded here, once both members that melding() reads are set: what() is noexcept and hands
    // out a pointer into these bytes.
    m_what = melding().toUtf8();
}

DecodeerFout DecodeerFout::ongeldigLeerjaar(const QString& tekst) {
    return DecodeerFout(Geval::ongeldigLeerjaar, tekst);
}

DecodeerFout DecodeerFout::ontbrekendeBron(const QString& bestandsnaam) {
    return DecodeerFout(Geval::ontbrekendeBron, bestandsnaam);
}

QString DecodeerFout::melding() const {
    switch (m_geval) {
    case Geval::ongeldigLeerjaar:
        return Weergave::aangehaald(m_tekst) + u" is geen geldig leerjaar; verwacht iets als 3.2"_s;
    case Geval::ontbrekendeBron:
        return u"het gebundelde bestand "_s + Weergave::aangehaald(m_tekst) + u" ontbreekt"_s;
    }
    Q_UNREACHABLE();
}
