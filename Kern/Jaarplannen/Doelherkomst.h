#pragma once

#include <QHashFunctions>

// Where the wording of a goal comes from as the teacher sees it.
struct Doelherkomst {
    enum class Geval { aangepast, officieel, eigen };

    Geval geval = Geval::officieel;
    // Only for `aangepast`: the official text changed since the teacher's wording was kept.
    bool officieelGewijzigd = false;

    static Doelherkomst aangepast(bool officieelGewijzigd) { return {Geval::aangepast, officieelGewijzigd}; }
    static Doelherkomst officieel() { return {Geval::officieel, false}; }
    static Doelherkomst eigen() { return {Geval::eigen, false}; }

    bool operator==(const Doelherkomst&) const = default;
};

inline size_t qHash(const Doelherkomst& herkomst, size_t seed = 0) {
    return qHashMulti(seed, static_cast<int>(herkomst.geval), herkomst.officieelGewijzigd);
}
