#include "Tarsendo/Lessen/Sectiematen.h"

#include <QLayout>

#include <algorithm>

namespace {

// Which parts a header has. Its texts never wrap.
int kopvorm(const Daglijstmodel::Sectie& s) {
    return (s.academiestip ? 1 : 0) | (s.plaats ? 2 : 0) | (s.lokaal ? 4 : 0) | (s.vak ? 8 : 0) |
           (s.afgelast ? 16 : 0) | (s.losseLes ? 32 : 0);
}

// A row's kind, its marks and whether it is chosen.
int rijvorm(const Daglijstmodel::Rij& r, bool gekozen) {
    return (r.groep ? 1 : 0) | (r.verjaardag ? 2 : 0) | (r.opname ? 4 : 0) | (r.afgelast ? 8 : 0) |
           (r.mails ? 16 : 0) | (gekozen ? 32 : 0);
}

} // namespace

std::optional<int> Sectiematen::hoogte(const Daglijstmodel::Sectie& sectie,
                                       const std::optional<QString>& selectie) const {
    if (sectie.leeg || m_tijd < 0)
        return std::nullopt;
    const auto kop = m_koppen.constFind(kopvorm(sectie));
    if (kop == m_koppen.cend())
        return std::nullopt;
    int blok = *kop;
    for (const Daglijstmodel::Rij& r : sectie.rijen) {
        const auto rij = m_rijen.constFind(rijvorm(r, selectie == r.id));
        if (rij == m_rijen.cend())
            return std::nullopt;
        blok += *rij;
    }
    return boven + onder + std::max(m_tijd, blok);
}

void Sectiematen::meet(const Daglijstmodel::Sectie& sectie, QLayout* lagen,
                       const std::optional<QString>& selectie) {
    // A shape measured once keeps its height: only what is new is measured, as a part's size is
    // worked out from all the letters in it.
    if (m_tijd < 0)
        m_tijd = lagen->itemAt(0)->sizeHint().height();
    QLayout* blok = lagen->itemAt(1)->layout();
    if (const int vorm = kopvorm(sectie); !m_koppen.contains(vorm))
        m_koppen.insert(vorm, blok->itemAt(0)->sizeHint().height());
    const int eerste = sectie.leeg ? 2 : 1;
    for (qsizetype k = 0; k < sectie.rijen.size(); ++k) {
        const Daglijstmodel::Rij& r = sectie.rijen[k];
        if (const int vorm = rijvorm(r, selectie == r.id); !m_rijen.contains(vorm))
            m_rijen.insert(vorm, blok->itemAt(eerste + int(k))->sizeHint().height());
    }
}

void Sectiematen::wis() {
    m_tijd = -1;
    m_koppen.clear();
    m_rijen.clear();
}
