/*
 * Handles a batch write by write: check the rules, work out the new document, check the rules
 * against the result, store it and record the change. The first refusal throws and ends the batch,
 * and verwerk itself undoes none of the writes before it. The checks for reading and searching
 * throw the same error and otherwise return quietly.
 */
#include "Wolk/Ingebouwdebackend.h"

#include "Wolk/Documentopslag.h"
#include "Wolk/Documentpad.h"
#include "Wolk/Toegangsregels.h"
#include "Wolk/Wolkfout.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {
Wolkfout geweigerd(const QString& pad) {
    return Wolkfout::databank(Wolkfout::geenToegang,
                              u"Geen toegang tot %1."_s.arg(Documentpad::vermeldbaar(pad)));
}
} // namespace

QList<Wolkbackend::Wijziging> Ingebouwdebackend::verwerk(Documentopslag& opslag, const QString& uid,
                                                         const Mutatiebatch& batch, const QDateTime& nu) {
    QList<Wijziging> wijzigingen;
    // Later writes to the same document in the batch build on the earlier ones.
    QHash<QString, qsizetype> laatste;
    for (const Mutatie& m : batch) {
        if (!Toegangsregels::magCollectie(uid, m.collectie, m.id)) {
            throw geweigerd(m.pad());
        }
        const auto eerder = laatste.constFind(m.pad());
        // A counter of 4 raised by 1 twice in one batch becomes 5, and the second write starts
        // from that 5 and gives 6.
        const std::optional<QCborMap> oud =
            eerder != laatste.constEnd() ? wijzigingen.at(*eerder).nieuw : opslag.lees(m.collectie, m.id);
        // Comes before pasToe, so a refused reader gets geenToegang and not the nietGevonden of an
        // update.
        if (!Toegangsregels::magDocumentLezen(uid, m.collectie, m.id, oud)) {
            throw geweigerd(m.pad());
        }
        const std::optional<QCborMap> nieuw = m.pasToe(oud, nu);
        if (!Toegangsregels::magSchrijven(uid, m.collectie, m.id, oud, nieuw)) {
            throw geweigerd(m.pad());
        }
        QByteArray bytes = opslag.schrijf(m.collectie, m.id, oud, nieuw);
        // The size before the append is the index of the entry added next, so this must stay above
        // the append.
        laatste.insert(m.pad(), wijzigingen.size());
        wijzigingen.append({m.collectie, m.id, oud, nieuw, std::move(bytes)});
    }
    return wijzigingen;
}

void Ingebouwdebackend::controleerLezen(const QString& uid, const QString& collectie, const QString& id,
                                        const std::optional<QCborMap>& bestaand) {
    if (!Toegangsregels::magDocumentLezen(uid, collectie, id, bestaand)) {
        throw geweigerd(collectie + u'/' + id);
    }
}

void Ingebouwdebackend::controleerZoeken(const QString& uid, const QString& collectie,
                                         const QList<Zoekfilter>& filters) {
    if (!Toegangsregels::magZoeken(uid, collectie, filters)) {
        throw geweigerd(collectie);
    }
}
