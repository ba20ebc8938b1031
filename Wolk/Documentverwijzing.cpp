/*
 * Ties a document path, checked once on construction, to a database it does not own. Reads, writes
 * and listeners first check that the database still exists, then hand over to it. Each write goes
 * as a batch of one mutation, its path split into collection and id.
 */
#include "Wolk/Documentverwijzing.h"

#include "Wolk/Collectieverwijzing.h"
#include "Wolk/Documentdatabank.h"
#include "Wolk/Documentpad.h"

using namespace Qt::StringLiterals;

namespace {
QString gecontroleerdDocument(const QString& pad) {
    const QStringList delen = Documentpad::databanksegmenten(pad);
    // Collections and ids alternate, so "a/b" is a document and "a/b/c" a collection.
    if (delen.size() % 2 != 0) {
        throw Wolkfout::databank(Wolkfout::ongeldigArgument, u"\u201C%1\u201D is geen document."_s.arg(pad));
    }
    return pad;
}

Documentdatabank& databankVan(const QPointer<Documentdatabank>& databank) {
    // The QPointer turns null when the database is destroyed, so a reference that outlives it
    // throws here instead of reaching freed memory.
    if (!databank) {
        throw Wolkfout::databank(Wolkfout::voorwaardeNietVervuld, u"De databank is afgesloten."_s);
    }
    return *databank;
}
} // namespace

Documentverwijzing::Documentverwijzing(Documentdatabank* databank, const QString& pad)
    : m_databank(databank), m_pad(gecontroleerdDocument(pad)) {}

Collectieverwijzing Documentverwijzing::ouder() const {
    return {m_databank, collectiepad()};
}

Collectieverwijzing Documentverwijzing::collectie(const QString& pad) const {
    return {m_databank, m_pad + u'/' + pad};
}

// Not a coroutine itself: a closed database throws at the call, before there is a task to await.
QCoro::Task<Documentmomentopname> Documentverwijzing::haalOp(Bron bron) const {
    return databankVan(m_databank).leesDocument(m_pad, bron);
}

void Documentverwijzing::zet(const QCborMap& gegevens, Voltooiing voltooiing) const {
    databankVan(m_databank)
        .schrijf({Mutatie::gemaakt(Mutatie::Soort::zet, collectiepad(), documentId(), gegevens)},
                 std::move(voltooiing));
}

void Documentverwijzing::zetSamen(const QCborMap& gegevens, Voltooiing voltooiing) const {
    databankVan(m_databank)
        .schrijf({Mutatie::gemaakt(Mutatie::Soort::zetSamen, collectiepad(), documentId(), gegevens)},
                 std::move(voltooiing));
}

void Documentverwijzing::werkBij(const QCborMap& velden, Voltooiing voltooiing) const {
    databankVan(m_databank)
        .schrijf({Mutatie::gemaakt(Mutatie::Soort::werkBij, collectiepad(), documentId(), velden)},
                 std::move(voltooiing));
}

// A deletion has no fields to carry, hence the empty map.
void Documentverwijzing::verwijder(Voltooiing voltooiing) const {
    databankVan(m_databank)
        .schrijf({Mutatie::gemaakt(Mutatie::Soort::verwijder, collectiepad(), documentId(), {})},
                 std::move(voltooiing));
}

// The registration pairs the database with what it returned for this listener.
Luisterregistratie Documentverwijzing::luister(Luisteraar luisteraar) const {
    Documentdatabank& databank = databankVan(m_databank);
    return {&databank, databank.luisterNaarDocument(m_pad, std::move(luisteraar))};
}
