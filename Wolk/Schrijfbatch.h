#pragma once

#include "Wolk/Documentverwijzing.h"
#include "Wolk/Mutatie.h"

// Writes to several documents that are applied together or not at all.
class Schrijfbatch {
public:
    // The most operations in one batch.
    static constexpr qsizetype maximum = 500;

    explicit Schrijfbatch(Documentdatabank* databank);

    Schrijfbatch& zet(const Documentverwijzing& document, const QCborMap& gegevens);
    Schrijfbatch& zetSamen(const Documentverwijzing& document, const QCborMap& gegevens);
    Schrijfbatch& werkBij(const Documentverwijzing& document, const QCborMap& velden);
    Schrijfbatch& verwijder(const Documentverwijzing& document);

    qsizetype aantal() const { return m_mutaties.size(); }
    // Hands the batch to the database; more than 500 operations are refused with invalid argument.
    void verstuur(Voltooiing voltooiing = {});

private:
    QPointer<Documentdatabank> m_databank;
    Mutatiebatch m_mutaties;
    bool m_verstuurd = false;
};
