/*
 * Collects writes in call order and hands them to the database in one go. The four adding methods
 * append one mutation each and return the batch, so calls can be chained; nothing goes to the
 * database before `verstuur`, which hands a batch over once at most.
 */
#include "Wolk/Schrijfbatch.h"

#include "Wolk/Documentdatabank.h"

using namespace Qt::StringLiterals;

Schrijfbatch::Schrijfbatch(Documentdatabank* databank) : m_databank(databank) {}

Schrijfbatch& Schrijfbatch::zet(const Documentverwijzing& document, const QCborMap& gegevens) {
    m_mutaties.append(
        Mutatie::gemaakt(Mutatie::Soort::zet, document.collectiepad(), document.documentId(), gegevens));
    return *this;
}

Schrijfbatch& Schrijfbatch::zetSamen(const Documentverwijzing& document, const QCborMap& gegevens) {
    m_mutaties.append(
        Mutatie::gemaakt(Mutatie::Soort::zetSamen, document.collectiepad(), document.documentId(), gegevens));
    return *this;
}

Schrijfbatch& Schrijfbatch::werkBij(const Documentverwijzing& document, const QCborMap& velden) {
    m_mutaties.append(
        Mutatie::gemaakt(Mutatie::Soort::werkBij, document.collectiepad(), document.documentId(), velden));
    return *this;
}

Schrijfbatch& Schrijfbatch::verwijder(const Documentverwijzing& document) {
    m_mutaties.append(
        Mutatie::gemaakt(Mutatie::Soort::verwijder, document.collectiepad(), document.documentId(), {}));
    return *this;
}

void Schrijfbatch::verstuur(Voltooiing voltooiing) {
    if (m_verstuurd) {
        throw Wolkfout::databank(Wolkfout::voorwaardeNietVervuld, u"Deze batch is al verstuurd."_s);
    }
    if (!m_databank) {
        throw Wolkfout::databank(Wolkfout::voorwaardeNietVervuld, u"De databank is afgesloten."_s);
    }
    // Set after both checks, so a refusal because the database is closed keeps the mutations and
    // leaves the batch unsent. Set before `schrijf`, so a batch whose hand-over throws cannot be
    // sent again; the exchange empties the list and `aantal` then gives 0.
    m_verstuurd = true;
    m_databank->schrijf(std::exchange(m_mutaties, {}), std::move(voltooiing));
}
