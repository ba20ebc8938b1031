/*
 * Places a moment in a school year and derives its labels and boundary days from the start year
 * alone. The Belgian calendar settles both today's school year and the boundary days.
 */
#include "Kern/Academies/Schooljaar.h"

#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Leesfout.h"

using namespace Qt::StringLiterals;

qint64 Schooljaar::startJaarVoor(const QDateTime& moment, const Kalender& kalender) {
    // The calendar turns the moment into a date first, and the month decides after that: 31 August
    // 2025 gives 2024, 1 September 2025 gives 2025.
    const QDate dag = kalender.dag(moment);
    return dag.month() >= 9 ? dag.year() : dag.year() - 1;
}

Schooljaar Schooljaar::vanVandaag(const Klok& klok) {
    return Schooljaar{startJaarVoor(klok.nu(), belgischeKalender())};
}

Schooljaar Schooljaar::vanVandaag() {
    return vanVandaag(Klok::systeem());
}

QString Schooljaar::label() const {
    return QString::number(startJaar) + u'\u2013' + QString::number(startJaar + 1);
}

QString Schooljaar::kortLabel() const {
    // Adding 100 before the second remainder keeps the result from 0 to 99 for negative years too.
    // For 1999 it is 0, padded to "1999-00".
    const qint64 volgend = ((startJaar + 1) % 100 + 100) % 100;
    return QString::number(startJaar) + u'-' + QString::number(volgend).rightJustified(2, u'0');
}

namespace {

QDateTime dag(qint64 jaar, int maand, int dag) {
    // The calendar takes an int, so a year that would not survive the cast gives an invalid
    // QDateTime instead, as does a date the calendar cannot make.
    if (jaar < std::numeric_limits<int>::min() || jaar > std::numeric_limits<int>::max())
        return {};
    return belgischeKalender().datum(static_cast<int>(jaar), maand, dag).value_or(QDateTime());
}

} // namespace

QDateTime Schooljaar::eersteDag() const {
    return dag(startJaar, 9, 1);
}

QDateTime Schooljaar::laatsteDag() const {
    return dag(startJaar + 1, 8, 31);
}

Schooljaar Schooljaar::uitWaarde(const QCborValue& waarde) {
    if (!waarde.isInteger())
        throw Leesfout(QString(), u"een schooljaar moet een geheel getal zijn"_s);
    return Schooljaar{waarde.toInteger()};
}
