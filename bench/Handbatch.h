// What the rows of an import in the main window set against: the same documents
// written or deleted by hand in batches of 500 through the embedded database, each batch waited for.
#pragma once

#include "Meting.h"
#include "Zwaredocent.h"

#include "Wolk/Documentdatabank.h"
#include "Wolk/Wolkfout.h"

#include <QCborMap>
#include <QCoreApplication>

#include <optional>
#include <utility>

// A document by its path under the account; no contents deletes it.
using Handdocument = std::pair<QString, std::optional<QCborMap>>;

// Hands the documents to the database in batches of at most 500 in their order and runs the event loop
// until it answered each; false, and said, when one was refused.
inline bool schrijfInBatches(Documentdatabank& db, const QList<Handdocument>& documenten) {
    qsizetype open = 0;
    bool goed = true;
    for (qsizetype begin = 0; begin < documenten.size(); begin += Schrijfbatch::maximum) {
        Schrijfbatch batch = db.batch();
        for (qsizetype i = begin; i < std::min(documenten.size(), begin + Schrijfbatch::maximum); ++i) {
            const Documentverwijzing document = db.document(documenten.at(i).first);
            if (const std::optional<QCborMap>& inhoud = documenten.at(i).second)
                batch.zet(document, *inhoud);
            else
                batch.verwijder(document);
        }
        ++open;
        batch.verstuur([&open, &goed](const std::optional<Wolkfout>& fout) {
            --open;
            if (fout) {
                std::fprintf(stderr, "batch geweigerd: %s\n", qPrintable(fout->melding()));
                goed = false;
            }
        });
    }
    while (open > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return goed;
}

// The same paths, to delete.
inline QList<Handdocument> alsVerwijdering(const QList<Handdocument>& documenten) {
    QList<Handdocument> weg;
    weg.reserve(documenten.size());
    for (const Handdocument& document : documenten)
        weg.append({document.first, std::nullopt});
    return weg;
}
