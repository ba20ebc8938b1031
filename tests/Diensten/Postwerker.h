// Plays the server's mail worker on the embedded database: it notices new jobs ("wacht") in a
// teacher's outbox and writes what a test tells it to, as the real worker would.
#pragma once

#include "Wolk/Collectieverwijzing.h"
#include "Wolk/Documentdatabank.h"
#include "Wolk/Documentverwijzing.h"
#include "Wolk/Luisterregistratie.h"

#include <QCborMap>
#include <QDateTime>
#include <QStringList>

#include <functional>

class Postwerker {
public:
    // With `script`, each new job gets the fields it answers for the job's number, at once.
    Postwerker(Documentdatabank& db, const QString& uid, std::function<QCborMap(int)> script = {})
        : m_db(db), m_map(QStringLiteral("leerkrachten/") + uid + QStringLiteral("/postvak/")) {
        m_luisteraar =
            db.collectie(QStringLiteral("leerkrachten/") + uid + QStringLiteral("/postvak"))
                .luister(
                    [this, script](const std::optional<Zoekresultaat>& r, const std::optional<Wolkfout>&) {
                        if (!r)
                            return;
                        for (const auto& d : r->documenten) {
                            if (m_opgenomen.contains(d.documentId()) ||
                                d.waarde(QStringLiteral("stand")).toString() != QStringLiteral("wacht"))
                                continue;
                            m_opgenomen.append(d.documentId());
                            m_opdrachten.append(d.gegevens());
                            if (script)
                                schrijf(d.documentId(), script(int(m_opgenomen.size()) - 1));
                        }
                    });
    }
    ~Postwerker() { m_luisteraar.verwijder(); }

    // The jobs noticed so far, in order.
    const QStringList& opgenomen() const { return m_opgenomen; }
    // Those jobs as they were noticed.
    const QList<QCborMap>& opdrachten() const { return m_opdrachten; }

    void begin(const QString& id, const QDateTime& begonnenOp) {
        schrijf(id, {{QStringLiteral("stand"), QStringLiteral("bezig")},
                     {QStringLiteral("begonnenOp"), QCborValue(begonnenOp)}});
    }
    void meldVoortgang(const QString& id, qint64 gedaan, qint64 totaal) {
        schrijf(id, {{QStringLiteral("voortgang"),
                      QCborMap{{QStringLiteral("gedaan"), gedaan}, {QStringLiteral("totaal"), totaal}}}});
    }
    void verstuurd(const QString& id) {
        schrijf(id, {{QStringLiteral("stand"), QStringLiteral("verstuurd")}});
    }
    void mislukt(const QString& id, const QString& fout) {
        schrijf(id, {{QStringLiteral("stand"), QStringLiteral("mislukt")}, {QStringLiteral("fout"), fout}});
    }

private:
    void schrijf(const QString& id, const QCborMap& velden) { m_db.document(m_map + id).zetSamen(velden); }

    Documentdatabank& m_db;
    QString m_map;
    QStringList m_opgenomen;
    QList<QCborMap> m_opdrachten;
    Luisterregistratie m_luisteraar;
};
