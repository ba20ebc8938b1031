// The planner's search: a greedy first placement, then moves, swaps and displacements while they
// lower the cost, chains of moves where those find nothing more and, where even those do not, every
// placement of the pupils of a few hours; over several attempts that differ only in their seeded
// tie-breaks.
#include "Kern/Lessen/Roosterplanner.h"

#include "Kern/Lessen/Roosterloting.h"

#include <algorithm>
#include <array>
#include <numeric>

// One working placement with the current cost of every hour and pupil, so each step weighs only
// the hours and pupils it touches.
class Roosterplanner::Zoektocht {
public:
    explicit Zoektocht(const Opgave& opgave) : o(opgave) {}

    void begin() {
        plaats = o.beginplaats;
        bezetting = o.beginbezetting;
        uurprijs.resize(bezetting.size());
        for (size_t h = 0; h < bezetting.size(); ++h)
            uurprijs[h] = uurkosten(o, int(h), bezetting[h]);
        leerlingprijs.resize(plaats.size());
        for (size_t p = 0; p < plaats.size(); ++p)
            leerlingprijs[p] = leerlingkosten(o, int(p), plaats[p]);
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
            for (size_t j = i + 1; j < o.vrij.size(); ++j) {
                const int q = o.vrij[j];
                const int hp = plaats[p];
                const int hq = plaats[q];
                if (hp == geenUur || hq == geenUur || hp == hq || !kan(p, hq) || !kan(q, hp))
                    continue;
                metIn(hp, p, q, a);
                metIn(hq, q, p, b);
                if (!past(o, a, o.maximum[hp]) || !past(o, b, o.maximum[hq]))
                    continue;
                if (kostenverschil({{hp, a}, {hq, b}}, {{p, hq}, {q, hp}}) >= 0)
                    continue;
                pasToe({{hp, a}, {hq, b}}, {{p, hq}, {q, hp}});
                veranderd = true;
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
            besteVerschil = 0;
            besteGroepen.clear();
            besteZetten.clear();
            aantalGroepen = 0;
            zetten.clear();
            qint64 verschil = 0;
            const int van = plaats[p];
            if (van != geenUur) {
                Ketengroep& g = groepen[aantalGroepen++];
                g.uur = van;
                zonder(van, p, g.leden);
                g.prijs = uurkosten(o, van, g.leden);
                verschil = g.prijs - uurprijs[van];
            }
            ketenVerder(p, van, 1, verschil);
            if (besteVerschil >= 0)
                continue;
            for (const Ketengroep& g : besteGroepen) {
                bezetting[g.uur] = g.leden;
                uurprijs[g.uur] = g.prijs;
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
        gezien.clear();
        const auto probeer = [&](const std::vector<int>& uren) {
            if (uren.empty() || std::find(gezien.cbegin(), gezien.cend(), uren) != gezien.cend())
                return;
            gezien.push_back(uren);
            veranderd = herschikIn(uren) || veranderd;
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

    // x has left `van` (or had no hour) and goes to one of its other hours, there either simply
    // joining or taking the place of a pupil who moves on. `verschil` is what the chain so far changed
    // in the cost, the hours it left behind included.
    void ketenVerder(int x, int van, int zet, qint64 verschil) {
        const qint64 eigen = verschil - leerlingprijs[x];
        // The groups before this one stay where they are while the chain goes deeper.
        const size_t diepte = aantalGroepen;
        Ketengroep& nieuw = groepen[diepte];
        const Opgave::Gegevens& gegevens = o.leerlingen[x];
        for (size_t k = 0; k < gegevens.mogelijk.size(); ++k) {
            const int h = gegevens.mogelijk[k];
            if (h == van)
                continue;
            // The chain's own group of h when it passed there before, else the placement's.
            qint64 voor = uurprijs[h];
            const std::vector<int>* huidig = &bezetting[h];
            for (size_t j = 0; j < diepte; ++j) {
                if (groepen[j].uur == h) {
                    voor = groepen[j].prijs;
                    huidig = &groepen[j].leden;
                }
            }
            const std::vector<int>& groep = *huidig;
            // As `leerlingkosten`: h is one of x's own hours.
            const qint64 hier = eigen + (gegevens.heeftVoorkeur && !gegevens.voorkeur[k] ? 10'000 : 0);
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
                nieuw.prijs = uurkosten(o, h, nieuw.leden);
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
                nieuw.prijs = uurkosten(o, h, nieuw.leden);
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
    }

    // The cheapest placement of the free pupils of `uren` (ascending) within them, the first of equal
    // ones, taken when it lowers the cost. Groups it changes keep their fixed pupils first, then the
    // others in input order.
    bool herschikIn(const std::vector<int>& uren) {
        const auto binnen = [&](int h) { return std::binary_search(uren.cbegin(), uren.cend(), h); };
        wie.clear();
        qint64 manieren = 1;
        qint64 huidig = 0;
        for (const int q : o.vrij) {
            const std::vector<int>& mogelijk = o.leerlingen[q].mogelijk;
            const qint64 hier = std::count_if(mogelijk.cbegin(), mogelijk.cend(), binnen);
            if (plaats[q] == geenUur ? hier == 0 : !binnen(plaats[q]))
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
        herschikVerder(uren, 0, 0);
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
        }
        for (size_t i = 0; i < wie.size(); ++i) {
            plaats[wie[i]] = besteToewijzing[i];
            leerlingprijs[wie[i]] = leerlingkosten(o, wie[i], besteToewijzing[i]);
        }
        return true;
    }

    // Places `wie[i]` and those after it; `leerlingen` is what the pupils before it cost. A branch
    // ends once it cannot get below the best: a group with members never gets cheaper by growing, and
    // an empty one costs nothing below 0.
    void herschikVerder(const std::vector<int>& uren, size_t i, qint64 leerlingen) {
        qint64 grens = leerlingen;
        for (const qint64 k : werkprijs)
            grens += k;
        if (grens >= herschikBeste)
            return;
        if (i == wie.size()) {
            for (size_t k = 0; k < uren.size(); ++k)
                leerlingen += werkgroepen[k].empty() ? uurkosten(o, uren[k], {}) : werkprijs[k];
            if (leerlingen < herschikBeste) {
                herschikBeste = leerlingen;
                besteToewijzing = toewijzing;
            }
            return;
        }
        const int q = wie[i];
        const Opgave::Gegevens& gegevens = o.leerlingen[q];
        size_t k = 0;
        for (const int h : gegevens.mogelijk) {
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
                werkprijs[k] = uurkosten(o, h, groep);
                toewijzing[i] = h;
                herschikVerder(uren, i + 1, leerlingen + leerlingkosten(o, q, h));
                werkprijs[k] = voor;
            }
            groep.pop_back();
        }
        toewijzing[i] = geenUur;
        herschikVerder(uren, i + 1, leerlingen + leerlingkosten(o, q, geenUur));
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

    bool kan(int p, int h) const {
        const auto& m = o.leerlingen[p].mogelijk;
        return std::binary_search(m.cbegin(), m.cend(), h);
    }

    // h's group with p appended, into `uit`; whether it fits.
    bool metErbij(int h, int p, std::vector<int>& uit) const {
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
    qint64 kostenverschil(std::initializer_list<Groep> groepen,
                          std::initializer_list<Plaats> plaatsen) const {
        qint64 verschil = 0;
        for (const Groep& g : groepen)
            verschil += uurkosten(o, g.uur, g.leden) - uurprijs[g.uur];
        for (const Plaats& p : plaatsen)
            verschil += leerlingkosten(o, p.leerling, p.uur) - leerlingprijs[p.leerling];
        return verschil;
    }

    void pasToe(std::initializer_list<Groep> groepen, std::initializer_list<Plaats> plaatsen) {
        for (const Groep& g : groepen) {
            bezetting[g.uur] = g.leden;
            uurprijs[g.uur] = uurkosten(o, g.uur, g.leden);
        }
        for (const Plaats& p : plaatsen) {
            plaats[p.leerling] = p.uur;
            leerlingprijs[p.leerling] = leerlingkosten(o, p.leerling, p.uur);
        }
    }

    const Opgave& o;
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
    // The hour sets of this pass, the pupils of the one being tried with their groups without them
    // and the cheapest placement so far.
    std::vector<std::vector<int>> gezien;
    std::vector<int> wie;
    std::vector<std::vector<int>> werkgroepen;
    std::vector<qint64> werkprijs; // 0 for an empty group
    std::vector<int> toewijzing;
    std::vector<int> besteToewijzing;
    qint64 herschikBeste = 0;
};

Roosterplanner::Resultaat Roosterplanner::plan(const QList<Uur>& uren, const QList<Leerling>& leerlingen,
                                               int pogingen) {
    const Opgave opgave = maakOpgave(uren, leerlingen);
    Zoektocht zoektocht(opgave);
    std::vector<int> beste;
    qint64 besteKosten = 0;
    for (int poging = 0; poging < std::max(pogingen, 1); ++poging) {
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
        const qint64 kosten = zoektocht.kosten();
        if (poging == 0 || kosten < besteKosten) {
            beste = zoektocht.plaatsen();
            besteKosten = kosten;
        }
    }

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
