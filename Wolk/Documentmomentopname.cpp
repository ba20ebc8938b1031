#include "Wolk/Documentmomentopname.h"

#include "Wolk/Documentdatabank.h"

Documentmomentopname::Documentmomentopname(Documentdatabank* databank, QString collectie, QString id,
                                           std::optional<QCborMap> gegevens, Metagegevens metagegevens)
    : m_databank(databank)
    , m_collectie(std::move(collectie))
    , m_id(std::move(id))
    , m_gegevens(std::move(gegevens))
    , m_metagegevens(metagegevens) {}

Documentverwijzing Documentmomentopname::verwijzing() const {
    return {m_databank, pad()};
}
