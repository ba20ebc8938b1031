#include "Kern/Basis/Kalender.h"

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
