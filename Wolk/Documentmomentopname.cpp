#include "Wolk/Documentmomentopname.h"

#include "Wolk/Documentdatabank.h"

Documentmomentopname::Documentmomentopname(Documentdatabank* databank, QString pad,
                                           std::optional<QCborMap> gegevens, Metagegevens metagegevens)
    : m_databank(databank)
    , m_pad(std::move(pad))
    , m_gegevens(std::move(gegevens))
    , m_metagegevens(metagegevens) {}

Documentverwijzing Documentmomentopname::verwijzing() const {
    return {m_databank, m_pad};
}
