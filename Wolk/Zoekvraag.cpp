/*
 * Builds a query up by value, where each filter method returns an extended copy, and touches the
 * database only when haalOp, tel or luister hands it the collection and the filters.
 */
#include "Wolk/Zoekvraag.h"

#include "Wolk/Documentdatabank.h"

using namespace Qt::StringLiterals;

namespace {
// The QPointer turns null once the database is destroyed, so a query that outlives it throws here
// instead of dereferencing a dangling pointer.
Documentdatabank& databankVan(const QPointer<Documentdatabank>& databank) {
    if (!databank) {
        throw Wolkfout::databank(Wolkfout::voorwaardeNietVervuld, u"De databank is afgesloten."_s);
    }
    return *databank;
}
} // namespace

Zoekvraag::Zoekvraag(Documentdatabank* databank, QString collectie)
    : m_databank(databank), m_collectie(std::move(collectie)) {}

Zoekvraag Zoekvraag::met(Zoekfilter filter) const {
    if (filter.veld.isEmpty()) {
        throw Wolkfout::databank(Wolkfout::ongeldigArgument, u"Een filter heeft een veldnaam nodig."_s);
    }
    // Extending a copy leaves this query unchanged, so one base query can branch into several.
    Zoekvraag uit = *this;
    uit.m_filters.append(std::move(filter));
    return uit;
}

Zoekvraag Zoekvraag::waarGelijkAan(const QString& veld, const QCborValue& waarde) const {
    return met({veld, Zoekfilter::Soort::gelijkAan, {waarde}});
}

Zoekvraag Zoekvraag::waarGroterDan(const QString& veld, const QCborValue& waarde) const {
    return met({veld, Zoekfilter::Soort::groterDan, {waarde}});
}

Zoekvraag Zoekvraag::waarIn(const QString& veld, const QCborArray& waarden) const {
    // Duplicates count towards the limit: 30 values pass, 31 throw even if some are equal.
    if (waarden.isEmpty() || waarden.size() > maximumIn) {
        throw Wolkfout::databank(Wolkfout::ongeldigArgument,
                                 u"Een filter op lidmaatschap vraagt 1 tot %1 waarden."_s.arg(maximumIn));
    }
    return met({veld, Zoekfilter::Soort::in, waarden});
}

QCoro::Task<Zoekresultaat> Zoekvraag::haalOp(Bron bron) const {
    // Not a coroutine itself, so a closed database throws at the call, not when the task is
    // awaited.
    return databankVan(m_databank).zoek(m_collectie, m_filters, bron);
}

QCoro::Task<qint64> Zoekvraag::tel() const {
    return databankVan(m_databank).tel(m_collectie, m_filters);
}

Luisterregistratie Zoekvraag::luister(Luisteraar luisteraar) const {
    Documentdatabank& databank = databankVan(m_databank);
    return {&databank, databank.luisterNaarZoekvraag(m_collectie, m_filters, std::move(luisteraar))};
}
