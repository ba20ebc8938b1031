// The planner's search: a greedy first placement, then moves, swaps and displacements while they
// lower the cost, chains of moves where those find nothing more and, where even those do not, every
// placement of the pupils of a few hours; over several attempts that differ only in their seeded
// tie-breaks.
#include "Kern/Lessen/Roosterplanner.h"

#include "Kern/Lessen/Roosterloting.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <limits>
#include <map>
#include <numeric>
#include <thread>
#include <tuple>

// One working placement with the current cost of every hour and pupil, so each step weighs only
// the hours and pupils it touches.
class Roosterplanner::Zoektocht {
public:
    explicit Zoektocht(const Opgave& opgave)
        : o(opgave), vrijPlek(opgave.leerlingen.size(), -1), soort(opgave.leerlingen.size()) {
        for (size_t i = 0; i < o.vrij.size(); ++i)
            vrijPlek[size_t(o.vrij[i])] = int(i);
        std::map<std::tuple<bool, qint64, int>, int> soorten;
        for (size_t p = 0; p < o.leerlingen.size(); ++p) {
            const Opgave::Gegevens& l = o.leerlingen[p];
            soort[p] =
                soorten.try_emplace({l.heeftGraad, l.graad, l.instrument}, int(soorten.size())).first->second;
        }
        if (soorten.size() < 64)
            prijstabel.resize(prijsplaatsen);
    }

    void begin() {
        plaats = o.beginplaats;
        bezetting = o.beginbezetting;
        uurprijs.resize(bezetting.size());
        for (size_t h = 0; h < bezetting.size(); ++h)
            uurprijs[h] = uurkosten(o, int(h), bezetting[h]);
        leerlingprijs.resize(plaats.size());
        for (size_t p = 0; p < plaats.size(); ++p)
            leerlingprijs[p] = leerlingkosten(o, int(p), plaats[p]);
        woorden = (bezetting.size() + 63) / 64;
        // A new attempt starts from other groups: nothing kept from the last one holds.
        ++klok;
        gewijzigdOp.assign(bezetting.size(), klok);
        uurGewijzigdOp.assign(plaats.size(), klok);
        if (eindbegin.empty()) {
            uurmaskers.assign(plaats.size() * woorden, 0);
            bijUur.resize(bezetting.size());
            for (size_t p = 0; p < o.leerlingen.size(); ++p) {
                const Opgave::Gegevens& l = o.leerlingen[p];
                eindbegin.push_back(eindzetten.size());
                eindzetten.resize(eindzetten.size() + l.mogelijk.size());
                for (const int h : l.mogelijk) {
                    uurmaskers[p * woorden + size_t(h) / 64] |= quint64(1) << (h % 64);
                    if (!l.vast)
                        bijUur[size_t(h)].push_back(int(p));
                }
            }
            samenvattingen.resize(plaats.size());
        }
        vergeefsOp.assign(plaats.size(), 0);
        gelezen.assign(plaats.size() * woorden, 0);
        leesmasker.assign(woorden, 0);
        herschikt.clear();
    }

    qint64 kosten() const {
        return std::accumulate(uurprijs.cbegin(), uurprijs.cend(), qint64(0)) +
               std::accumulate(leerlingprijs.cbegin(), leerlingprijs.cend(), qint64(0));
    }

    const std::vector<int>& plaatsen() const { return plaats; }

    void eersteIndeling(Roosterloting& loting) {
        std::vector<std::pair<int, quint64>> volgorde;
        volgorde.reserve(o.vrij.size());
        for (const int p : o.vrij)
            volgorde.emplace_back(p, loting.trek());
        std::stable_sort(volgorde.begin(), volgorde.end(), [&](const auto& a, const auto& b) {
            const size_t na = o.leerlingen[a.first].mogelijk.size();
            const size_t nb = o.leerlingen[b.first].mogelijk.size();
            return na != nb ? na < nb : a.second < b.second;
        });
        for (const auto& [p, sleutel] : volgorde) {
            int beste = geenUur;
            qint64 besteVerschil = 0;
            quint64 besteSleutel = 0;
            for (const int h : o.leerlingen[p].mogelijk) {
                if (!metErbij(h, p, a))
                    continue;
                const qint64 verschil = kostenverschil({{h, a}}, {{p, h}});
                const quint64 s = loting.trek();
                if (beste == geenUur || verschil < besteVerschil ||
                    (verschil == besteVerschil && s < besteSleutel)) {
                    beste = h;
                    besteVerschil = verschil;
                    besteSleutel = s;
                }
            }
            if (beste != geenUur) {
                metErbij(beste, p, a);
                pasToe({{beste, a}}, {{p, beste}});
            }
        }
    }

    bool verplaats() {
        bool veranderd = false;
        for (const int p : o.vrij) {
            for (const int h : o.leerlingen[p].mogelijk) {
                const int huidig = plaats[p];
                if (h == huidig || !metErbij(h, p, a))
                    continue;
                if (huidig == geenUur) {
                    if (kostenverschil({{h, a}}, {{p, h}}) >= 0)
                        continue;
                    pasToe({{h, a}}, {{p, h}});
                } else {
                    zonder(huidig, p, b);
                    if (kostenverschil({{h, a}, {huidig, b}}, {{p, h}}) >= 0)
                        continue;
                    pasToe({{h, a}, {huidig, b}}, {{p, h}});
                }
                veranderd = true;
            }
        }
        return veranderd;
    }

    bool wissel() {
        bool veranderd = false;
        for (size_t i = 0; i < o.vrij.size(); ++i) {
            const int p = o.vrij[i];
            // Every later pupil in turn, found through the groups of p's hours: only those can swap
            // with p, and which they are changes only when a swap is made.
            size_t vanaf = i + 1;
            while (plaats[p] != geenUur) {
                const int hp = plaats[p];
                partners.clear();
                for (const int hq : o.leerlingen[p].mogelijk) {
                    if (hq == hp)
                        continue;
                    for (const int q : bezetting[hq]) {
                        if (const int j = vrijPlek[q]; j >= int(vanaf) && kan(q, hp))
                            partners.push_back(j);
                    }
                }
                std::sort(partners.begin(), partners.end());
                const auto gewisseld = std::find_if(partners.cbegin(), partners.cend(), [&](int j) {
                    const int q = o.vrij[size_t(j)];
                    const int hq = plaats[q];
                    metIn(hp, p, q, a);
                    metIn(hq, q, p, b);
                    if (!past(o, a, o.maximum[hp]) || !past(o, b, o.maximum[hq]) ||
                        kostenverschil({{hp, a}, {hq, b}}, {{p, hq}, {q, hp}}) >= 0)
                        return false;
                    pasToe({{hp, a}, {hq, b}}, {{p, hq}, {q, hp}});
                    return true;
                });
                if (gewisseld == partners.cend())
                    break;
                veranderd = true;
                vanaf = size_t(*gewisseld) + 1;
            }
        }
        return veranderd;
    }

    bool verdring() {
        bool veranderd = false;
        for (const int p : o.vrij) {
            if (plaats[p] == geenUur && verdringVoor(p))
                veranderd = true;
        }
        return veranderd;
    }

    // Chains of up to three moves: a pupil goes to one of its hours, pushing out a pupil there that
    // goes to one of its own, and so on; the last one pushed out may also stay without an hour. Reaches
    // placements that single moves, swaps and one displacement cannot, such as everyone placed only after
    // three pupils shift along. For every pupil the cheapest chain it starts is taken when it lowers the
    // cost; on equal cost the first one found.
    bool keten() {
        bool veranderd = false;
        for (const int p : o.vrij) {
            if (zelfdeAlsVergeefs(p))
                continue;
            std::fill(leesmasker.begin(), leesmasker.end(), 0);
            besteVerschil = 0;
            besteGroepen.clear();
            besteZetten.clear();
            aantalGroepen = 0;
            zetten.clear();
            qint64 verschil = 0;
            const int van = plaats[p];
            if (van != geenUur) {
                lees(van);
                Ketengroep& g = groepen[aantalGroepen++];
                g.uur = van;
                zonder(van, p, g.leden);
                g.prijs = uurkosten(o, van, g.leden);
                verschil = g.prijs - uurprijs[van];
            }
            ketenVerder(p, van, 1, verschil);
            if (besteVerschil >= 0) {
                vergeefsOp[p] = klok;
                std::copy(leesmasker.cbegin(), leesmasker.cend(), gelezen.begin() + qsizetype(p * woorden));
                continue;
            }
            for (const Ketengroep& g : besteGroepen) {
                bezetting[g.uur] = g.leden;
                uurprijs[g.uur] = g.prijs;
                wijzig(g.uur);
            }
            for (const Plaats& z : besteZetten) {
                plaats[z.leerling] = z.uur;
                leerlingprijs[z.leerling] = leerlingkosten(o, z.leerling, z.uur);
            }
            veranderd = true;
        }
        return veranderd;
    }

    // Re-places the free pupils of a few hours at once, trying every way: each to one of those hours
    // or to none, those without an hour that can attend one of them included. The hours are those one
    // free pupil can attend, then those the free pupils of one hour can; each set once per pass, and
    // only where the ways are few enough. Reaches what one to three pupils changing one after another
    // cannot, such as a first-grade pupil making room for two others.
    bool herschik() {
        bool veranderd = false;
        ++herschikpas;
        const auto probeer = [&](const std::vector<int>& uren) {
            if (uren.empty())
                return;
            Herschikking& h = herschikt[uren];
            if (h.pas == herschikpas)
                return;
            h.pas = herschikpas;
            // Found nothing before, and none of the pupils it may move has moved since.
            if (h.vergeefsOp != 0 && ongewijzigd(h.gelezen, h.vergeefsOp))
                return;
            if (herschikIn(uren)) {
                veranderd = true;
                h.vergeefsOp = 0;
                return;
            }
            // What it read: the hours of every free pupil that can attend one of `uren`.
            h.vergeefsOp = klok;
            h.gelezen.assign(woorden, 0);
            for (const int q : o.vrij) {
                const quint64* masker = &uurmaskers[size_t(q) * woorden];
                bool kan = false;
                for (size_t w = 0; w < woorden; ++w)
                    kan = kan || (masker[w] & urenmasker[w]) != 0;
                for (size_t w = 0; kan && w < woorden; ++w)
                    h.gelezen[w] |= masker[w];
            }
        };
        for (const int p : o.vrij)
            probeer(o.leerlingen[p].mogelijk);
        std::vector<int> uren;
        for (size_t h = 0; h < bezetting.size(); ++h) {
            uren.clear();
            for (const int x : bezetting[h]) {
                if (!o.leerlingen[x].vast)
                    uren.insert(uren.end(), o.leerlingen[x].mogelijk.cbegin(),
                                o.leerlingen[x].mogelijk.cend());
            }
            std::sort(uren.begin(), uren.end());
            uren.erase(std::unique(uren.begin(), uren.end()), uren.end());
            probeer(uren);
        }
        return veranderd;
    }

private:
    // One hour's group as a chain leaves it, with its cost.
    struct Ketengroep {
        int uur = geenUur;
        std::vector<int> leden;
        qint64 prijs = 0;
    };
    struct Plaats {
        int leerling;
        int uur;
    };
    struct Eindzet {
        quint64 stand = 0; // when h's group last changed as this was weighed; 0: never
        bool erbijPast = false;
        qint64 erbij = 0;
        qint64 erbijPrijs = 0;
        int inPlaatsVan = -1; // position in h's group; -1: none
        qint64 weg = 0;
        qint64 wegPrijs = 0;
        std::vector<qint64> prijzen; // h's cost with x in the place of each member; -1: not allowed
    };
    struct Samenvatting {
        static constexpr int grootte = 3;
        quint64 stand = 0; // when weighed; 0: never
        int van = geenUur;
        int aantal = 0;
        std::array<int, grootte> kandidaten{}; // positions among the pupil's hours
        std::array<qint64, grootte> waarden{}; // what each costs beyond the pupil's cost so far
    };

    // x has left `van` (or had no hour) and goes to one of its other hours, there either simply
    // joining or taking the place of a pupil who moves on. `verschil` is what the chain so far changed
    // in the cost, the hours it left behind included.
    void ketenVerder(int x, int van, int zet, qint64 verschil) {
        const qint64 eigen = verschil - leerlingprijs[x];
        if (zet == 3) {
            laatsteZetten(x, van, eigen);
            return;
        }
        if (zet == 2)
            weegKetengroepen();
        const Opgave::Gegevens& gegevens = o.leerlingen[x];
        for (size_t k = 0; k < gegevens.mogelijk.size(); ++k) {
            const int h = gegevens.mogelijk[k];
            if (h == van)
                continue;
            lees(h);
            if (const Ketengroep* g = ketengroep(h))
                zetNaar(x, h, zet, eigen + voorkeurkosten(gegevens, k), g->prijs, g->leden);
            else
                zetIn(x, k, h, zet, eigen + voorkeurkosten(gegevens, k));
        }
    }

    // As `leerlingkosten` for the k-th of x's own hours.
    static qint64 voorkeurkosten(const Opgave::Gegevens& gegevens, size_t k) {
        return gegevens.heeftVoorkeur && !gegevens.voorkeur[k] ? 10'000 : 0;
    }

    // The chain's own group of h when it passed there, else none.
    const Ketengroep* ketengroep(int h) const {
        const Ketengroep* g = nullptr;
        for (size_t j = 0; j < aantalGroepen; ++j) {
            if (groepen[j].uur == h)
                g = &groepen[j];
        }
        return g;
    }

    // x to h, whose group the chain changed before: `voor` is what that group costs, `hier` what the
    // chain costs with x in h, the group's change left out.
    void zetNaar(int x, int h, int zet, qint64 hier, qint64 voor, const std::vector<int>& groep) {
        const size_t diepte = aantalGroepen;
        Ketengroep& nieuw = groepen[diepte];
        const qint64 naar = hier - voor;
        nieuw.uur = h;
        zetten.push_back({x, h});
        aantalGroepen = diepte + 1;

        // A group never gets cheaper by growing, so joining one that has members cannot beat the
        // best chain once the rest of the chain does not.
        const bool zinloos = !groep.empty() && hier >= besteVerschil;
        nieuw.leden.assign(groep.cbegin(), groep.cend());
        nieuw.leden.push_back(x);
        if (!zinloos && past(o, nieuw.leden, o.maximum[h])) {
            nieuw.prijs = prijs(h, nieuw.leden);
            if (naar + nieuw.prijs < besteVerschil) {
                besteVerschil = naar + nieuw.prijs;
                bewaarBeste();
            }
        }
        for (size_t i = 0; i < groep.size(); ++i) {
            const int y = groep[i];
            if (o.leerlingen[y].vast || verzet(y))
                continue;
            // The pupil pushed out may also stay without an hour: who is left out matters too.
            // After the last move that is all there is to weigh, and no group costs below 0.
            const qint64 weg = leerlingkosten(o, y, geenUur) - leerlingprijs[y];
            if (zet == 3 && naar + weg >= besteVerschil)
                continue;
            nieuw.leden.assign(groep.cbegin(), groep.cend());
            nieuw.leden[i] = x;
            if (!past(o, nieuw.leden, o.maximum[h]))
                continue;
            nieuw.prijs = prijs(h, nieuw.leden);
            const qint64 zonderUur = naar + nieuw.prijs + weg;
            if (zonderUur < besteVerschil) {
                besteVerschil = zonderUur;
                zetten.push_back({y, geenUur});
                bewaarBeste();
                zetten.pop_back();
            }
            if (zet < 3)
                ketenVerder(y, h, zet + 1, naar + nieuw.prijs);
        }
        zetten.pop_back();
        aantalGroepen = diepte;
    }

    // x to h, whose group is as placed, with moves after it: as `zetNaar`, with what x in h's group
    // costs kept until that group changes.
    void zetIn(int x, size_t k, int h, int zet, qint64 hier) {
        const Eindzet& e = eindzet(x, k, h);
        if (zet == 2 && hier + ondergrens(e, h) >= besteVerschil)
            return;
        const size_t diepte = aantalGroepen;
        Ketengroep& nieuw = groepen[diepte];
        const std::vector<int>& groep = bezetting[h];
        const qint64 naar = hier - uurprijs[h];
        nieuw.uur = h;
        zetten.push_back({x, h});
        aantalGroepen = diepte + 1;
        // `zetNaar`'s test whether joining can pay at all is implied: joining a group with members
        // never lowers its cost.
        if (e.erbijPast && hier + e.erbij < besteVerschil) {
            besteVerschil = hier + e.erbij;
            nieuw.leden.assign(groep.cbegin(), groep.cend());
            nieuw.leden.push_back(x);
            nieuw.prijs = e.erbijPrijs;
            bewaarBeste();
        }
        for (size_t i = 0; i < groep.size(); ++i) {
            const int y = groep[i];
            // No pupil of a group the chain has not been in has moved yet.
            if (e.prijzen[i] < 0)
                continue;
            nieuw.leden.assign(groep.cbegin(), groep.cend());
            nieuw.leden[i] = x;
            nieuw.prijs = e.prijzen[i];
            const qint64 zonderUur = naar + nieuw.prijs + leerlingkosten(o, y, geenUur) - leerlingprijs[y];
            if (zonderUur < besteVerschil) {
                besteVerschil = zonderUur;
                zetten.push_back({y, geenUur});
                bewaarBeste();
                zetten.pop_back();
            }
            ketenVerder(y, h, zet + 1, naar + nieuw.prijs);
        }
        zetten.pop_back();
        aantalGroepen = diepte;
    }

    // The last move of a chain, x from `van` to one of its other hours. The hours the chain has been
    // in are weighed with its groups; of the others only the cheapest can be taken, as all are
    // weighed from the same cost so far, and x's cheapest over those stays known until one of their
    // groups changes.
    void laatsteZetten(int x, int van, qint64 eigen) {
        const Opgave::Gegevens& gegevens = o.leerlingen[x];
        leesAlle(x);
        const Samenvatting& s = samenvatting(x, van);
        // The hours to weigh, in x's order: those of x the chain has been in, and the cheapest other.
        wegen.clear();
        for (size_t j = 0; j < aantalGroepen; ++j) {
            const int h = groepen[j].uur;
            if (h == van || !kanNaar(x, h))
                continue;
            const int k = int(std::lower_bound(gegevens.mogelijk.cbegin(), gegevens.mogelijk.cend(), h) -
                              gegevens.mogelijk.cbegin());
            if (std::find(wegen.cbegin(), wegen.cend(), k) == wegen.cend())
                wegen.push_back(k);
        }
        for (int i = 0; i < s.aantal; ++i) {
            const int k = s.kandidaten[size_t(i)];
            if (!ketengroep(gegevens.mogelijk[size_t(k)])) {
                wegen.push_back(k);
                break;
            }
        }
        std::sort(wegen.begin(), wegen.end());
        for (const int w : wegen) {
            const size_t k = size_t(w);
            const int h = gegevens.mogelijk[k];
            const qint64 hier = eigen + voorkeurkosten(gegevens, k);
            if (const Ketengroep* g = ketengroep(h))
                zetNaar(x, h, 3, hier, g->prijs, g->leden);
            else
                laatsteZet(x, k, h, hier);
        }
    }

    bool kanNaar(int x, int h) const {
        return (uurmaskers[size_t(x) * woorden + size_t(h) / 64] >> (h % 64)) & 1;
    }

    // The least any chain costs beyond `hier` once x has gone to h, whose group is as placed, in the
    // second move: joining and each place x can take there exactly, each last move after it as cheap
    // as it can be. A last move to an hour whose group is as placed costs at least the cheapest of
    // those; one to an hour the chain has been in at least what `weegKetengroepen` found.
    qint64 ondergrens(const Eindzet& e, int h) {
        qint64 grens = e.erbijPast ? e.erbij : geen;
        const std::vector<int>& groep = bezetting[h];
        for (size_t i = 0; i < groep.size(); ++i) {
            if (e.prijzen[i] < 0)
                continue;
            const int y = groep[i];
            leesAlle(y);
            const Samenvatting& s = samenvatting(y, h);
            qint64 verder = s.aantal > 0 ? s.waarden[0] : geen;
            if (ketenGrens < verder) {
                for (size_t w = 0; w < woorden; ++w) {
                    if (uurmaskers[size_t(y) * woorden + w] & ketenmasker[w])
                        verder = ketenGrens;
                }
            }
            const qint64 weg = leerlingkosten(o, y, geenUur);
            grens = std::min(grens, e.prijzen[i] - uurprijs[h] - leerlingprijs[y] +
                                        (verder == geen ? weg : std::min(weg, verder)));
        }
        return grens;
    }

    // For `ondergrens`: the hours the chain has been in, and the least a last move to one of them
    // can cost.
    void weegKetengroepen() {
        ketenGrens = geen;
        ketenmasker.assign(woorden, 0);
        for (size_t j = 0; j < aantalGroepen; ++j) {
            const Ketengroep& g = groepen[j];
            ketenmasker[size_t(g.uur) / 64] |= quint64(1) << (g.uur % 64);
            if (qint64(g.leden.size()) < o.maximum[g.uur])
                ketenGrens = std::min(ketenGrens, g.leden.empty() ? -g.prijs : 0);
            for (const int w : g.leden) {
                if (!o.leerlingen[w].vast && !verzet(w))
                    ketenGrens =
                        std::min(ketenGrens, leerlingkosten(o, w, geenUur) - leerlingprijs[w] - g.prijs);
            }
        }
    }

    // x to h, whose group is as placed, as the last move: joining, or taking the place of a pupil who
    // then stays without an hour. Joining first, then each place in turn, as `zetNaar` weighs them.
    void laatsteZet(int x, size_t k, int h, qint64 hier) {
        const Eindzet& e = eindzet(x, k, h);
        Ketengroep& nieuw = groepen[aantalGroepen];
        const std::vector<int>& groep = bezetting[h];
        if (e.erbijPast && hier + e.erbij < besteVerschil) {
            besteVerschil = hier + e.erbij;
            nieuw.uur = h;
            nieuw.leden.assign(groep.cbegin(), groep.cend());
            nieuw.leden.push_back(x);
            nieuw.prijs = e.erbijPrijs;
            zetten.push_back({x, h});
            ++aantalGroepen;
            bewaarBeste();
            --aantalGroepen;
            zetten.pop_back();
        }
        if (e.inPlaatsVan >= 0 && hier + e.weg < besteVerschil) {
            besteVerschil = hier + e.weg;
            nieuw.uur = h;
            nieuw.leden.assign(groep.cbegin(), groep.cend());
            nieuw.leden[size_t(e.inPlaatsVan)] = x;
            nieuw.prijs = e.wegPrijs;
            zetten.push_back({x, h});
            zetten.push_back({groep[size_t(e.inPlaatsVan)], geenUur});
            ++aantalGroepen;
            bewaarBeste();
            --aantalGroepen;
            zetten.pop_back();
            zetten.pop_back();
        }
    }

    // x's last moves from `van` to hours whose groups are as placed: its hours by the cheapest way
    // in, the first of equal ones before, as many as the chain can have been in, and one more.
    const Samenvatting& samenvatting(int x, int van) {
        Samenvatting& s = samenvattingen[size_t(x)];
        const Opgave::Gegevens& gegevens = o.leerlingen[x];
        if (s.stand != 0 && s.van == van && uurGewijzigdOp[size_t(x)] <= s.stand)
            return s;
        s.stand = klok;
        s.van = van;
        s.aantal = 0;
        std::array<qint64, Samenvatting::grootte>& waarde = s.waarden;
        for (size_t k = 0; k < gegevens.mogelijk.size(); ++k) {
            const int h = gegevens.mogelijk[k];
            if (h == van)
                continue;
            const Eindzet& e = eindzet(x, k, h);
            if (!e.erbijPast && e.inPlaatsVan < 0)
                continue;
            // Joining comes first, so it wins a tie.
            const qint64 w = voorkeurkosten(gegevens, k) +
                             (e.erbijPast && (e.inPlaatsVan < 0 || e.erbij <= e.weg) ? e.erbij : e.weg);
            // Later hours go after earlier ones of the same cost.
            int plek = s.aantal;
            while (plek > 0 && waarde[size_t(plek - 1)] > w)
                --plek;
            if (plek == Samenvatting::grootte)
                continue;
            s.aantal = std::min(s.aantal + 1, Samenvatting::grootte);
            for (int i = s.aantal - 1; i > plek; --i) {
                waarde[size_t(i)] = waarde[size_t(i - 1)];
                s.kandidaten[size_t(i)] = s.kandidaten[size_t(i - 1)];
            }
            waarde[size_t(plek)] = w;
            s.kandidaten[size_t(plek)] = int(k);
        }
        return s;
    }

    // x in h's group as placed, the k-th of x's hours: h's cost with x added and the cheapest place
    // x can take there, each against h's cost now.
    const Eindzet& eindzet(int x, size_t k, int h) {
        Eindzet& e = eindzetten[eindbegin[size_t(x)] + k];
        if (e.stand == gewijzigdOp[h])
            return e;
        e.stand = gewijzigdOp[h];
        const std::vector<int>& groep = bezetting[h];
        werk.assign(groep.cbegin(), groep.cend());
        werk.push_back(x);
        e.erbijPast = past(o, werk, o.maximum[h]);
        if (e.erbijPast) {
            e.erbijPrijs = prijs(h, werk);
            e.erbij = e.erbijPrijs - uurprijs[h];
        }
        e.inPlaatsVan = -1;
        e.prijzen.assign(groep.size(), -1);
        for (size_t i = 0; i < groep.size(); ++i) {
            const int y = groep[i];
            if (o.leerlingen[y].vast)
                continue;
            werk.assign(groep.cbegin(), groep.cend());
            werk[i] = x;
            if (!past(o, werk, o.maximum[h]))
                continue;
            const qint64 prijs = this->prijs(h, werk);
            e.prijzen[i] = prijs;
            const qint64 weg = prijs - uurprijs[h] + leerlingkosten(o, y, geenUur) - leerlingprijs[y];
            if (e.inPlaatsVan < 0 || weg < e.weg) {
                e.inPlaatsVan = int(i);
                e.weg = weg;
                e.wegPrijs = prijs;
            }
        }
        return e;
    }

    // The cheapest placement of the free pupils of `uren` (ascending) within them, the first of equal
    // ones, taken when it lowers the cost. Groups it changes keep their fixed pupils first, then the
    // others in input order.
    bool herschikIn(const std::vector<int>& uren) {
        urenmasker.assign(woorden, 0);
        for (const int h : uren)
            urenmasker[size_t(h) / 64] |= quint64(1) << (h % 64);
        wie.clear();
        qint64 manieren = 1;
        qint64 huidig = 0;
        for (const int q : o.vrij) {
            qint64 hier = 0;
            for (size_t w = 0; w < woorden; ++w)
                hier += std::popcount(uurmaskers[size_t(q) * woorden + w] & urenmasker[w]);
            if (plaats[q] == geenUur ? hier == 0
                                     : !((urenmasker[size_t(plaats[q]) / 64] >> (plaats[q] % 64)) & 1))
                continue;
            manieren *= hier + 1;
            if (manieren > herschikManieren)
                return false;
            wie.push_back(q);
            huidig += leerlingprijs[q];
        }
        if (wie.empty())
            return false;
        werkgroepen.resize(uren.size());
        werkprijs.resize(uren.size());
        for (size_t k = 0; k < uren.size(); ++k) {
            const int h = uren[k];
            huidig += uurprijs[h];
            werkgroepen[k].clear();
            for (const int x : bezetting[h]) {
                if (o.leerlingen[x].vast)
                    werkgroepen[k].push_back(x);
            }
            werkprijs[k] = werkgroepen[k].empty() ? 0 : uurkosten(o, h, werkgroepen[k]);
        }
        toewijzing.assign(wie.size(), geenUur);
        besteToewijzing.clear();
        herschikBeste = huidig;
        qint64 groepen = 0;
        qint64 leeg = 0;
        qint64 plaatsen = 0;
        for (size_t k = 0; k < uren.size(); ++k) {
            groepen += werkprijs[k];
            leeg += werkgroepen[k].empty() ? 1 : 0;
            plaatsen += std::max<qint64>(0, o.maximum[uren[k]] - qint64(werkgroepen[k].size()));
        }
        herschikVerder(uren, 0, 0, groepen, leeg, plaatsen);
        if (besteToewijzing.empty())
            return false;
        for (const int h : uren) {
            std::vector<int>& groep = bezetting[h];
            std::erase_if(groep, [&](int x) { return !o.leerlingen[x].vast; });
            for (size_t i = 0; i < wie.size(); ++i) {
                if (besteToewijzing[i] == h)
                    groep.push_back(wie[i]);
            }
            uurprijs[h] = uurkosten(o, h, groep);
            wijzig(h);
        }
        for (size_t i = 0; i < wie.size(); ++i) {
            plaats[wie[i]] = besteToewijzing[i];
            leerlingprijs[wie[i]] = leerlingkosten(o, wie[i], besteToewijzing[i]);
        }
        return true;
    }

    // Places `wie[i]` and those after it; `leerlingen` is what the pupils before it cost, `groepen`
    // what the groups with members cost, `leeg` how many are empty and `plaatsen` how many places are
    // left. A branch ends once it cannot get below the best: a group with members never gets cheaper
    // by growing, an empty one costs nothing below 0, and every pupil after `i` beyond the places left
    // stays without an hour.
    void herschikVerder(const std::vector<int>& uren, size_t i, qint64 leerlingen, qint64 groepen,
                        qint64 leeg, qint64 plaatsen) {
        // Every pupil it may move can attend one of `uren`, so all cost the same without an hour.
        const qint64 buiten = std::max<qint64>(0, qint64(wie.size() - i) - plaatsen);
        if (leerlingen + groepen + buiten * leerlingkosten(o, wie.front(), geenUur) >= herschikBeste)
            return;
        if (i == wie.size()) {
            const qint64 totaal = leerlingen + groepen + leeg * uurkosten(o, uren.front(), {});
            if (totaal < herschikBeste) {
                herschikBeste = totaal;
                besteToewijzing = toewijzing;
            }
            return;
        }
        const int q = wie[i];
        const Opgave::Gegevens& gegevens = o.leerlingen[q];
        size_t k = 0;
        for (size_t j = 0; j < gegevens.mogelijk.size(); ++j) {
            const int h = gegevens.mogelijk[j];
            while (k < uren.size() && uren[k] < h)
                ++k;
            if (k == uren.size())
                break;
            if (uren[k] != h)
                continue;
            std::vector<int>& groep = werkgroepen[k];
            groep.push_back(q);
            if (past(o, groep, o.maximum[h])) {
                const qint64 voor = werkprijs[k];
                werkprijs[k] = prijs(h, groep);
                toewijzing[i] = h;
                // As `leerlingkosten`: h is one of q's own hours.
                herschikVerder(uren, i + 1, leerlingen + voorkeurkosten(gegevens, j),
                               groepen - voor + werkprijs[k], groep.size() == 1 ? leeg - 1 : leeg,
                               plaatsen - 1);
                werkprijs[k] = voor;
            }
            groep.pop_back();
        }
        toewijzing[i] = geenUur;
        herschikVerder(uren, i + 1, leerlingen + leerlingkosten(o, q, geenUur), groepen, leeg, plaatsen);
    }

    bool verzet(int y) const {
        return std::any_of(zetten.cbegin(), zetten.cend(), [&](const Plaats& z) { return z.leerling == y; });
    }

    // The chain as it stands: each hour's last group, each pupil's new hour.
    void bewaarBeste() {
        besteGroepen.clear();
        for (size_t i = 0; i < aantalGroepen; ++i) {
            bool later = false;
            for (size_t j = i + 1; j < aantalGroepen; ++j)
                later = later || groepen[j].uur == groepen[i].uur;
            if (!later)
                besteGroepen.push_back(groepen[i]);
        }
        besteZetten = zetten;
    }

    // Puts p in h in the place of a pupil that moves to another of its hours; the first change that
    // lowers the cost is taken.
    bool verdringVoor(int p) {
        for (const int h : o.leerlingen[p].mogelijk) {
            for (size_t i = 0; i < bezetting[h].size(); ++i) {
                const int ander = bezetting[h][i];
                if (o.leerlingen[ander].vast)
                    continue;
                metIn(h, ander, p, a);
                if (!past(o, a, o.maximum[h]))
                    continue;
                for (const int g : o.leerlingen[ander].mogelijk) {
                    if (g == h || !metErbij(g, ander, b))
                        continue;
                    if (kostenverschil({{h, a}, {g, b}}, {{p, h}, {ander, g}}) >= 0)
                        continue;
                    pasToe({{h, a}, {g, b}}, {{p, h}, {ander, g}});
                    return true;
                }
            }
        }
        return false;
    }

    // As `uurkosten`, which depends only on the grades and instruments in the group and the hour's
    // places: kept for small groups of pupils the school has few kinds of.
    qint64 prijs(int h, std::span<const int> groep) {
        const qint64 maximum = o.maximum[size_t(h)];
        if (prijstabel.empty() || groep.empty() || groep.size() > 4 || maximum < 0 || maximum > 255)
            return uurkosten(o, h, groep);
        std::array<quint64, 4> soorten{};
        for (size_t i = 0; i < groep.size(); ++i)
            soorten[i] = quint64(soort[size_t(groep[i])]) + 1;
        // All four in order, the places of missing members (0) first.
        const auto orden = [&](size_t i, size_t j) {
            if (soorten[i] > soorten[j])
                std::swap(soorten[i], soorten[j]);
        };
        orden(0, 1);
        orden(2, 3);
        orden(0, 2);
        orden(1, 3);
        orden(1, 2);
        const quint64 sleutel = (quint64(maximum) << 24) | (soorten[0] << 18) | (soorten[1] << 12) |
                                (soorten[2] << 6) | soorten[3];
        for (size_t plek = size_t((sleutel * 0x9E3779B97F4A7C15ULL) >> 50);;
             plek = (plek + 1) % prijsplaatsen) {
            Prijs& gevonden = prijstabel[plek];
            if (gevonden.sleutel == sleutel + 1)
                return gevonden.waarde;
            if (gevonden.sleutel == 0) {
                const qint64 waarde = uurkosten(o, h, groep);
                // Room is left free so a search always ends at an empty place.
                if (aantalPrijzen < prijsplaatsen / 2) {
                    gevonden = {sleutel + 1, waarde};
                    ++aantalPrijzen;
                }
                return waarde;
            }
        }
    }

    void wijzig(int h) {
        gewijzigdOp[h] = ++klok;
        for (const int q : bijUur[size_t(h)])
            uurGewijzigdOp[size_t(q)] = klok;
    }

    void lees(int h) { leesmasker[size_t(h) / 64] |= quint64(1) << (h % 64); }

    void leesAlle(int x) {
        for (size_t w = 0; w < woorden; ++w)
            leesmasker[w] |= uurmaskers[size_t(x) * woorden + w];
    }

    // Whether p's last chain search found nothing and no group it looked at has changed since: the
    // same search would find nothing again.
    bool zelfdeAlsVergeefs(int p) const {
        const quint64 op = vergeefsOp[p];
        return op != 0 && ongewijzigd(&gelezen[p * woorden], op);
    }

    // Whether no group of the hours in `uren` (bits) has changed after `op`.
    bool ongewijzigd(const quint64* uren, quint64 op) const {
        for (size_t w = 0; w < woorden; ++w) {
            for (quint64 bits = uren[w]; bits != 0; bits &= bits - 1) {
                if (gewijzigdOp[w * 64 + size_t(std::countr_zero(bits))] > op)
                    return false;
            }
        }
        return true;
    }

    bool ongewijzigd(const std::vector<quint64>& uren, quint64 op) const {
        return ongewijzigd(uren.data(), op);
    }

    bool kan(int p, int h) const {
        const auto& m = o.leerlingen[p].mogelijk;
        return std::binary_search(m.cbegin(), m.cend(), h);
    }

    // h's group with p appended, into `uit` when it fits; whether it does.
    bool metErbij(int h, int p, std::vector<int>& uit) const {
        if (qint64(bezetting[h].size()) >= o.maximum[h])
            return false;
        uit.assign(bezetting[h].cbegin(), bezetting[h].cend());
        uit.push_back(p);
        return past(o, uit, o.maximum[h]);
    }

    void zonder(int h, int p, std::vector<int>& uit) const {
        uit.clear();
        for (const int x : bezetting[h]) {
            if (x != p)
                uit.push_back(x);
        }
    }

    // h's group with `nieuw` in the place of `oud`.
    void metIn(int h, int oud, int nieuw, std::vector<int>& uit) const {
        uit.assign(bezetting[h].cbegin(), bezetting[h].cend());
        std::replace(uit.begin(), uit.end(), oud, nieuw);
    }

    // A change: new groups for some hours, new places for some pupils.
    struct Groep {
        int uur;
        const std::vector<int>& leden;
    };
    // Only what the change touches is weighed again.
    qint64 kostenverschil(std::initializer_list<Groep> groepen, std::initializer_list<Plaats> plaatsen) {
        qint64 verschil = 0;
        for (const Groep& g : groepen)
            verschil += prijs(g.uur, g.leden) - uurprijs[g.uur];
        for (const Plaats& p : plaatsen)
            verschil += leerlingkosten(o, p.leerling, p.uur) - leerlingprijs[p.leerling];
        return verschil;
    }

    void pasToe(std::initializer_list<Groep> groepen, std::initializer_list<Plaats> plaatsen) {
        for (const Groep& g : groepen) {
            bezetting[g.uur] = g.leden;
            uurprijs[g.uur] = prijs(g.uur, g.leden);
            wijzig(g.uur);
        }
        for (const Plaats& p : plaatsen) {
            plaats[p.leerling] = p.uur;
            leerlingprijs[p.leerling] = leerlingkosten(o, p.leerling, p.uur);
        }
    }

    const Opgave& o;
    std::vector<int> vrijPlek; // per pupil, its place in `vrij`; -1 for a fixed one
    std::vector<int> soort;    // per pupil, its grade and instrument as a number
    // Group costs by their key plus one; 0: an empty place.
    struct Prijs {
        quint64 sleutel = 0;
        qint64 waarde = 0;
    };
    static constexpr size_t prijsplaatsen = size_t(1) << 14;
    std::vector<Prijs> prijstabel;
    size_t aantalPrijzen = 0;
    std::vector<int> plaats;
    std::vector<std::vector<int>> bezetting;
    std::vector<qint64> uurprijs;
    std::vector<qint64> leerlingprijs;
    // Scratch groups, kept to spare an allocation per step.
    std::vector<int> a;
    std::vector<int> b;
    // The chain being tried and the cheapest one so far.
    // The hour a chain starts from and one per move.
    std::array<Ketengroep, 4> groepen;
    size_t aantalGroepen = 0;
    std::vector<Plaats> zetten;
    qint64 besteVerschil = 0;
    std::vector<Ketengroep> besteGroepen;
    std::vector<Plaats> besteZetten;
    // Hours whose pupils can be placed in more ways than this are left alone; the search itself cuts
    // most of the ways it may try.
    static constexpr qint64 herschikManieren = 100'000;
    // The pupils of the hour set being tried with their groups without them and the cheapest
    // placement so far.
    std::vector<int> wie;
    std::vector<std::vector<int>> werkgroepen;
    std::vector<qint64> werkprijs; // 0 for an empty group
    std::vector<int> toewijzing;
    std::vector<int> besteToewijzing;
    qint64 herschikBeste = 0;
    // When each group last changed, when each pupil's chain search last found nothing and the groups
    // it looked at then, as bits per hour.
    quint64 klok = 0;
    size_t woorden = 0;
    std::vector<quint64> gewijzigdOp;
    std::vector<quint64> vergeefsOp;
    std::vector<quint64> gelezen;
    std::vector<quint64> leesmasker;
    // Per pupil and hour of its own, where its entries start.
    std::vector<size_t> eindbegin;
    std::vector<Eindzet> eindzetten;
    std::vector<Samenvatting> samenvattingen;
    std::vector<quint64> uurmaskers;      // per pupil, its hours as bits
    std::vector<std::vector<int>> bijUur; // per hour, the free pupils that can attend it
    std::vector<quint64> uurGewijzigdOp;  // per free pupil, when the group of one of its hours last changed
    std::vector<int> werk;
    std::vector<int> partners;
    std::vector<int> wegen;
    std::vector<quint64> urenmasker;
    // Per hour set re-placed in this attempt: the last pass that tried it, and when it last found
    // nothing with the hours it read then.
    struct Herschikking {
        quint64 pas = 0;
        quint64 vergeefsOp = 0;
        std::vector<quint64> gelezen;
    };
    std::map<std::vector<int>, Herschikking> herschikt;
    quint64 herschikpas = 0;
    // Above every cost the planner weighs.
    static constexpr qint64 geen = std::numeric_limits<qint64>::max() / 4;
    qint64 ketenGrens = geen;
    std::vector<quint64> ketenmasker;
};

Roosterplanner::Resultaat Roosterplanner::plan(const QList<Uur>& uren, const QList<Leerling>& leerlingen,
                                               int pogingen) {
    const Opgave opgave = maakOpgave(uren, leerlingen);
    // The attempts depend on nothing but their seed: they run side by side, each worker with a search
    // of its own, while the caller waits.
    const int aantal = std::max(pogingen, 1);
    std::vector<std::vector<int>> plaatsingen(static_cast<size_t>(aantal));
    std::vector<qint64> kostenPerPoging(static_cast<size_t>(aantal));
    std::atomic<int> volgende = 0;
    const auto zoek = [&] {
        Zoektocht zoektocht(opgave);
        for (int poging = volgende++; poging < aantal; poging = volgende++) {
            Roosterloting loting(poging);
            zoektocht.begin();
            zoektocht.eersteIndeling(loting);
            for (int ronde = 0; ronde < 60; ++ronde) {
                // All three passes in every round.
                const bool verplaatst = zoektocht.verplaats();
                const bool gewisseld = zoektocht.wissel();
                const bool verdrongen = zoektocht.verdring();
                // Chains only where the three simple passes are stuck, whole re-placements only where
                // the chains are too: each costs far more to search.
                if (!verplaatst && !gewisseld && !verdrongen && !zoektocht.keten() && !zoektocht.herschik())
                    break;
            }
            kostenPerPoging[size_t(poging)] = zoektocht.kosten();
            plaatsingen[size_t(poging)] = zoektocht.plaatsen();
        }
    };
    {
        std::vector<std::jthread> werkers;
        for (int w = 1; w < std::clamp(int(std::thread::hardware_concurrency()), 1, aantal); ++w)
            werkers.emplace_back(zoek);
        zoek();
    }
    // The cheapest attempt; of equal ones the first, as when they ran one after another.
    size_t keuze = 0;
    for (size_t poging = 1; poging < size_t(aantal); ++poging)
        if (kostenPerPoging[poging] < kostenPerPoging[keuze])
            keuze = poging;
    const std::vector<int>& beste = plaatsingen[keuze];
    const qint64 besteKosten = kostenPerPoging[keuze];

    std::vector<qint64> bezet(uren.size(), 0);
    for (const int h : beste) {
        if (h != geenUur)
            ++bezet[h];
    }
    Resultaat resultaat;
    resultaat.kosten = besteKosten;
    for (const int p : opgave.vrij) {
        const QString& id = leerlingen.at(p).id;
        if (beste[p] != geenUur) {
            resultaat.plaatsing.insert(id, uren.at(beste[p]).id);
            continue;
        }
        const std::vector<int>& mogelijk = opgave.leerlingen[p].mogelijk;
        if (mogelijk.empty())
            resultaat.nietGeplaatst.insert(id, Reden::geenLesmomenten);
        else if (std::all_of(mogelijk.cbegin(), mogelijk.cend(),
                             [&](int h) { return bezet[h] >= opgave.maximum[h]; }))
            resultaat.nietGeplaatst.insert(id, Reden::allesVol);
        else
            resultaat.nietGeplaatst.insert(id, Reden::andereGraden);
    }
    return resultaat;
}
