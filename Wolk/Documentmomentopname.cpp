#include "Wolk/Documentmomentopname.h"

#include "Wolk/Documentdatabank.h"

Documentmomentopname::Documentmomentopname(Documentdatabank* databank, QString collectie, QString id,
                                           std::optional<QByteArray> inhoud, Metagegevens metagegevens)
    : m_databank(databank)
    , m_collectie(std::move(collectie))
    , m_id(std::move(id))
    , m_inhoud(std::move(inhoud))
    , m_metagegevens(metagegevens) {}

Documentverwijzing Documentmomentopname::verwijzing() const {
    return {m_databank, pad()};
}

// The database hands on only bytes it has read back strictly (or written itself): a plain decode
// cannot meet damage here.
QCborMap Documentmomentopname::gegevens() const {
    if (!m_inhoud) {
        return {};
    }
    return QCborValue::fromCbor(*m_inhoud).toMap();
}
