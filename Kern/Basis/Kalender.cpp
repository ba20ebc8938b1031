#include "Kern/Basis/Kalender.h"

#include <algorithm>

#include <QtGlobal>

Kalender::Kalender(QTimeZone tijdzone, QLocale locale)
    : m_tijdzone(std::move(tijdzone)), m_locale(std::move(locale)) {}

Kalender Kalender::vanHetSysteem() {
    return Kalender(QTimeZone::systemTimeZone(), QLocale(QLocale::Dutch, QLocale::Belgium));
}

QDate Kalender::dag(const QDateTime& moment) const {
    return moment.toTimeZone(m_tijdzone).date();
}

QDateTime Kalender::beginVanDag(QDate dag) const {
    return dag.startOfDay(m_tijdzone);
}

QDateTime Kalender::beginVanDag(const QDateTime& moment) const {
    return beginVanDag(dag(moment));
}

std::optional<QDateTime> Kalender::datum(int jaar, int maand, int dag) const {
    const QDate d(jaar, maand, dag);
    if (!d.isValid())
        return std::nullopt;
    return beginVanDag(d);
}

QDateTime Kalender::tijdstip(QDate dag, QTime tijd) const {
    if (!dag.isValid() || !tijd.isValid())
        return {};
    // Qt 6.4 has no resolution flag: it refuses a skipped time and picks the later of a repeated one.
    // Try every offset in force around that day and keep the earliest moment that shows the time.
    const QDateTime alsUtc(dag, tijd, QTimeZone::utc());
    QDateTime beste;
    for (const qint64 uren : {-36, 0, 36}) {
        const int offset = m_tijdzone.offsetFromUtc(alsUtc.addSecs(uren * 3600));
        const QDateTime kandidaat = alsUtc.addSecs(-offset).toTimeZone(m_tijdzone);
        if (kandidaat.date() == dag && kandidaat.time() == tijd && (!beste.isValid() || kandidaat < beste))
            beste = kandidaat;
    }
    if (beste.isValid())
        return beste;
    // Skipped: the clock jumps past `tijd` at the transition that falls between the two readings.
    const int grootste = std::max(m_tijdzone.offsetFromUtc(alsUtc.addSecs(-36 * 3600)),
                                  m_tijdzone.offsetFromUtc(alsUtc.addSecs(36 * 3600)));
    const QTimeZone::OffsetData overgang = m_tijdzone.nextTransition(alsUtc.addSecs(-grootste - 1));
    return overgang.atUtc.isValid() ? overgang.atUtc.toTimeZone(m_tijdzone) : QDateTime();
}

QDateTime Kalender::zelfdeDagUit(const QDateTime& moment, const Kalender& ander) const {
    const QDate d = ander.dag(moment);
    if (const auto begin = datum(d.year(), d.month(), d.day()))
        return *begin;
    return beginVanDag(moment);
}

int Kalender::weekdag(const QDateTime& moment) const {
    return dag(moment).dayOfWeek();
}

int Kalender::weeknummer(const QDateTime& moment, int* weekjaar) const {
    // ISO 8601 numbering is exactly the Belgian rule (Monday first, four days in week 1).
    return dag(moment).weekNumber(weekjaar);
}

bool Kalender::operator==(const Kalender& ander) const {
    return m_tijdzone == ander.m_tijdzone && m_locale == ander.m_locale;
}

Kalender belgischeKalender() {
    // A function-local static is created once, also when two threads ask at the same time.
    static const Kalender gedeeld = [] {
        const QTimeZone brussel("Europe/Brussels");
        if (!brussel.isValid())
            qFatal("de tijdzone Europe/Brussels is niet bekend op dit systeem");
        return Kalender(brussel, QLocale(QLocale::Dutch, QLocale::Belgium));
    }();
    return gedeeld;
}
