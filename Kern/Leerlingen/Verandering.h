#pragma once

#include <QHashFunctions>
#include <QString>

namespace Leerlingimport {

// One field an import row changes on a stored record: the column's key, the old and the new text.
// The pupil and the works import both list their updates so.
struct Verandering {
    QString veld;
    QString van;
    QString naar;

    bool operator==(const Verandering&) const = default;
    friend size_t qHash(const Verandering& v, size_t seed = 0) {
        return qHashMulti(seed, v.veld, v.van, v.naar);
    }
};

} // namespace Leerlingimport
