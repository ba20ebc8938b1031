#pragma once

#include "Wolk/Bron.h"
#include "Wolk/Luisterregistratie.h"
#include "Wolk/Wolkfout.h"
#include "Wolk/Zoekfilter.h"
#include "Wolk/Zoekresultaat.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// A query on one collection: equality, greater-than and membership filters, chained.
class Zoekvraag {
public:
    // Called with a snapshot or, once, with the error that ended the listener.
    using Luisteraar =
        std::function<void(const std::optional<Zoekresultaat>&, const std::optional<Wolkfout>&)>;

    // The most values of a membership filter.
    static constexpr qsizetype maximumIn = 30;

    Zoekvraag waarGelijkAan(const QString& veld, const QCborValue& waarde) const;
    Zoekvraag waarGroterDan(const QString& veld, const QCborValue& waarde) const;
    // Throws Wolkfout (invalid argument) for no values or more than 30.
    Zoekvraag waarIn(const QString& veld, const QCborArray& waarden) const;

    QCoro::Task<Zoekresultaat> haalOp(Bron bron = Bron::standaard) const;
    // The number of matching documents, counted by the server.
    QCoro::Task<qint64> tel() const;
    Luisterregistratie luister(Luisteraar luisteraar) const;

    const QString& collectiepad() const { return m_collectie; }
    const QList<Zoekfilter>& filters() const { return m_filters; }

protected:
    Zoekvraag(Documentdatabank* databank, QString collectie);

    QPointer<Documentdatabank> m_databank;
    QString m_collectie;
    QList<Zoekfilter> m_filters;

private:
    Zoekvraag met(Zoekfilter filter) const;
};
