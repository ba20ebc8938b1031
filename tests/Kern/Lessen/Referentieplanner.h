// The planner written as plainly as its rules read: ids looked up in lists and every step weighed by
// recomputing the cost of the whole placement, a chain of moves or a re-placement of a few hours by
// recomputing each hour and pupil it touches. Slow, but with nothing cached; the real planner must give
// the same result on every input.
#pragma once

#include "Kern/Lessen/Roosterloting.h"
#include "Kern/Lessen/Roosterplanner.h"

#include <QList>
#include <QMap>

#include <algorithm>
#include <cmath>
#include <optional>

// `plan` is the way in; the other public methods give the cost it minimises. Hours and pupils are
// handled by their index in the input lists. `plaats` and `bezetting` describe the same placement
// from two sides: a pupil with hour h stands exactly once in the group of h, one with -1 in no
// group. Every step must keep the two equal.
class Referentieplanner {
public:
    using Uur = Roosterplanner::Uur;
    using Leerling = Roosterplanner::Leerling;
    using Resultaat = Roosterplanner::Resultaat;

    // Of hours with the same id the first counts; later ones enter no list of possible hours and
    // stay empty. Each list of possible hours runs in input order, which decides between equal
    // choices in several steps. Ids that match no hour fall away here.
    Referentieplanner(const QList<Uur>& uren, const QList<Leerling>& leerlingen)
        : uren(uren), leerlingen(leerlingen) {
        for (int h = 0; h < uren.size(); ++h) {
            if (!positie.contains(uren[h].id))
                positie.insert(uren[h].id, h);
        }
        for (const Leerling& l : leerlingen) {
            QList<int> lijst;
            for (int h = 0; h < uren.size(); ++h) {
                if (positie.value(uren[h].id) == h && l.mogelijk.contains(uren[h].id))
                    lijst.append(h);
            }
            mogelijk.append(lijst);
        }
    }

    // Makes at least one attempt, even for zero or a negative number. The attempt's number is the
    // seed of its draws, so equal input gives an equal result. A later attempt replaces the best
    // only when it is strictly cheaper.
    Resultaat plan(int pogingen) {
        QList<int> beste;
        qint64 besteKosten = 0;
        for (int k = 0; k < std::max(pogingen, 1); ++k) {
            Roosterloting loting(k);
            plaats.clear();
            bezetting = QList<QList<int>>(uren.size());
            for (int p = 0; p < leerlingen.size(); ++p) {
                const Leerling& l = leerlingen[p];
                // Fixed pupils are set down first and without a check, even in a full hour or one
                // outside their possibilities; the cost counts that. A fixed pupil whose hour is
                // unknown gets -1.
                const int h = l.vast && l.uur ? positie.value(*l.uur, -1) : -1;
                plaats.append(h);
                if (h >= 0)
                    bezetting[h].append(p);
            }
            eersteIndeling(loting);
            // The three small steps all run in each round. Chains are tried only when none of them
            // changed anything, and re-placing only when the chains did not either. The attempt
            // ends when nothing helps, or after 60 rounds.
            for (int ronde = 0; ronde < 60; ++ronde) {
                const bool a = verplaats();
                const bool b = wissel();
                const bool c = verdring();
                if (!a && !b && !c && !keten() && !herschik())
                    break;
            }
            const qint64 totaal = kosten(plaats, bezetting);
            if (k == 0 || totaal < besteKosten) {
                beste = plaats;
                besteKosten = totaal;
            }
        }
        Resultaat r;
        r.kosten = besteKosten;
        // Counted again from `beste`, since `bezetting` still belongs to the last attempt, which
        // need not be the best one. The reasons below depend on these counts.
        QList<int> bezet(uren.size(), 0);
        for (const int h : beste) {
            if (h >= 0)
                ++bezet[h];
        }
        for (int p = 0; p < leerlingen.size(); ++p) {
            // Fixed pupils appear in neither result map; their cost is in the total all the same.
            if (leerlingen[p].vast)
                continue;
            // The reasons run from hard to soft: no known hour to attend, then every possible hour
            // at its maximum. What is left had a free seat somewhere that the pupil did not get,
            // and is reported as other grades.
            if (beste[p] >= 0)
                r.plaatsing.insert(leerlingen[p].id, uren[beste[p]].id);
            else if (mogelijk[p].isEmpty())
                r.nietGeplaatst.insert(leerlingen[p].id, Roosterplanner::Reden::geenLesmomenten);
            else if (std::all_of(mogelijk[p].cbegin(), mogelijk[p].cend(),
                                 [&](int h) { return bezet[h] >= uren[h].maximum; }))
                r.nietGeplaatst.insert(leerlingen[p].id, Roosterplanner::Reden::allesVol);
            else
                r.nietGeplaatst.insert(leerlingen[p].id, Roosterplanner::Reden::andereGraden);
        }
        return r;
    }

    // The cost of one hour with this group, whatever the other hours hold. An empty hour costs
    // 300. The weights differ by orders of magnitude, so breaking a maximum outweighs any
    // fine-tuning of grades and instruments in groups of ordinary size.
    qint64 uurkosten(int h, const QList<int>& groep) const {
        if (groep.isEmpty())
            return 300;
        QList<std::optional<qint64>> graden;
        for (const int p : groep)
            graden.append(leerlingen[p].graad);
        const auto o = Roosterplanner::oordeel(graden, uren[h].maximum);
        const qint64 n = o.aantal;
        qint64 k = 0;
        // A million for each pupil above the maximum of the hour; a negative maximum counts as
        // zero. Above the maximum for the grades it is a thousand each.
        k += 1'000'000 * std::max<qint64>(0, n - std::max<qint64>(0, o.maximum));
        k += o.eersteGraadGemengd ? 1'000'000 : 0;
        k += 1'000 * std::max<qint64>(0, n - std::max<qint64>(0, o.graadmaximum));
        // At least 1, because it is divided by below.
        const double m = double(std::max<qint64>(o.graadmaximum, 1));
        // Grows with the square of how full the group is, which favours spreading. With a grade
        // maximum of 4, one pupil costs 30 / 16, rounded 2, and three cost 270 / 16, rounded 17.
        k += qint64(std::round(30.0 * double(n) * double(n) / (m * m)));
        if (std::any_of(graden.cbegin(), graden.cend(), [](auto g) { return g == 4 || g == 5; }))
            k += 15 * (n - 1);
        // Grade classes (no grade counts as 0), each split by instrument.
        QMap<qint64, QMap<QString, qint64>> klassen;
        // Piano, piano and violin in grade 1 with piano in grade 2 gives classes of 3 and 1. One
        // pupil is outside the largest class, 40, and one outside the main instrument of its
        // class, 10: together 50.
        for (const int p : groep)
            ++klassen[leerlingen[p].graad.value_or(0)]
                     [Roosterplanner::instrumentsleutel(leerlingen[p].instrument)];
        qint64 grootste = 0;
        qint64 buiten = 0;
        for (const auto& instrumenten : klassen) {
            qint64 grootte = 0;
            qint64 grootsteInstrument = 0;
            for (const qint64 aantal : instrumenten) {
                grootte += aantal;
                grootsteInstrument = std::max(grootsteInstrument, aantal);
            }
            grootste = std::max(grootste, grootte);
            buiten += grootte - grootsteInstrument;
        }
        return k + 40 * (n - grootste) + 10 * buiten;
    }

    // A pupil without an hour costs 100,000, or nothing when it offered no hours at all. An hour
    // it did not offer costs 50,000, which only a fixed pupil can get. An hour it can attend but
    // did not prefer costs 10,000, provided it has a preference somewhere.
    qint64 leerlingkosten(int p, int h) const {
        const Leerling& l = leerlingen[p];
        // This looks at what the pupil offered, not at the list of known hours: one that offered
        // only unknown ids still costs 100,000.
        if (h < 0)
            return l.mogelijk.isEmpty() ? 0 : 100'000;
        if (!l.mogelijk.contains(uren[h].id))
            return 50'000;
        return l.heeftVoorkeur() && !l.mogelijk.value(uren[h].id) ? 10'000 : 0;
    }

    // A plain sum over hours and pupils, without terms that link two hours. `deelverschil` relies
    // on that.
    qint64 kosten(const QList<int>& pl, const QList<QList<int>>& bz) const {
        qint64 totaal = 0;
        for (int h = 0; h < uren.size(); ++h)
            totaal += uurkosten(h, bz[h]);
        for (int p = 0; p < leerlingen.size(); ++p)
            totaal += leerlingkosten(p, pl[p]);
        return totaal;
    }

private:
    // A proposed change: the full new group of each hour touched and the new hour of each pupil
    // moved. The hour a pupil leaves must be in it as well, or the pupil would stand in two
    // groups.
    struct Wijziging {
        QMap<int, QList<int>> groepen;
        QMap<int, int> plaatsen;
    };

    // Works on copies, so weighing a change leaves the placement alone. Negative means cheaper.
    qint64 kostenverschil(const Wijziging& w) const {
        QList<int> pl = plaats;
        QList<QList<int>> bz = bezetting;
        for (auto it = w.groepen.cbegin(); it != w.groepen.cend(); ++it)
            bz[it.key()] = it.value();
        for (auto it = w.plaatsen.cbegin(); it != w.plaatsen.cend(); ++it)
            pl[it.key()] = it.value();
        return kosten(pl, bz) - kosten(plaats, bezetting);
    }

    // Puts in whole groups, so a change must be made from the present placement; one made before
    // another was applied would undo part of that one.
    void pasToe(const Wijziging& w) {
        for (auto it = w.groepen.cbegin(); it != w.groepen.cend(); ++it)
            bezetting[it.key()] = it.value();
        for (auto it = w.plaatsen.cbegin(); it != w.plaatsen.cend(); ++it)
            plaats[it.key()] = it.value();
    }

    // The hard rules for any group a step makes: no more than the maximum, and no forbidden mix
    // with the first grade. Going over the grade maximum is allowed and merely costs. A group that
    // breaks a rule through its fixed pupils takes nobody else.
    bool past(const QList<int>& groep, int h) const {
        QList<std::optional<qint64>> graden;
        for (const int p : groep)
            graden.append(leerlingen[p].graad);
        return groep.size() <= uren[h].maximum &&
               !Roosterplanner::oordeel(graden, uren[h].maximum).eersteGraadGemengd;
    }

    QList<int> vrij() const {
        QList<int> uit;
        for (int p = 0; p < leerlingen.size(); ++p) {
            if (!leerlingen[p].vast)
                uit.append(p);
        }
        return uit;
    }

    // Gives each free pupil a first hour, those with the fewest possible hours first and the draws
    // deciding between equals. Number and order of the draws are part of the result: one for each
    // free pupil, then one for each hour that fits, so an extra or moved draw shifts all later
    // ones.
    void eersteIndeling(Roosterloting& loting) {
        QList<std::pair<int, quint64>> volgorde;
        for (const int p : vrij())
            volgorde.append({p, loting.trek()});
        std::stable_sort(volgorde.begin(), volgorde.end(), [&](const auto& a, const auto& b) {
            return std::pair(mogelijk[a.first].size(), a.second) <
                   std::pair(mogelijk[b.first].size(), b.second);
        });
        for (const auto& [p, sleutel] : volgorde) {
            std::optional<Wijziging> beste;
            qint64 besteVerschil = 0;
            quint64 besteSleutel = 0;
            for (const int h : mogelijk[p]) {
                const QList<int> nieuw = bezetting[h] + QList<int>{p};
                if (!past(nieuw, h))
                    continue;
                // No old hour has to be emptied: a free pupil still has none at this point.
                const Wijziging w{{{h, nieuw}}, {{p, h}}};
                const qint64 verschil = kostenverschil(w);
                const quint64 s = loting.trek();
                // Takes the cheapest hour even when it raises the cost. Between equally cheap
                // hours the lowest draw wins, not the first in the list. A pupil that fits nowhere
                // keeps -1.
                if (!beste || verschil < besteVerschil || (verschil == besteVerschil && s < besteSleutel)) {
                    beste = w;
                    besteVerschil = verschil;
                    besteSleutel = s;
                }
            }
            if (beste)
                pasToe(*beste);
        }
    }

    // Applies every move that lowers the cost at once, without looking for the best one.
    // `plaats[p]` is read anew for each hour, so one pupil can move several times in a pass, each
    // time from its latest hour.
    bool verplaats() {
        bool veranderd = false;
        for (const int p : vrij()) {
            for (const int h : mogelijk[p]) {
                if (h == plaats[p])
                    continue;
                Wijziging w{{{h, bezetting[h] + QList<int>{p}}}, {{p, h}}};
                if (!past(w.groepen[h], h))
                    continue;
                // A pupil without an hour leaves no group behind; it is merely added.
                if (plaats[p] >= 0) {
                    QList<int> oud = bezetting[plaats[p]];
                    oud.removeOne(p);
                    w.groepen.insert(plaats[p], oud);
                }
                if (kostenverschil(w) < 0) {
                    pasToe(w);
                    veranderd = true;
                }
            }
        }
        return veranderd;
    }

    // Trades the hours of two free pupils, which also works when both hours are full and no single
    // move fits. The places are read inside the inner loop because an earlier trade may have moved
    // the first pupil.
    bool wissel() {
        bool veranderd = false;
        const QList<int> v = vrij();
        for (int i = 0; i < v.size(); ++i) {
            for (int j = i + 1; j < v.size(); ++j) {
                const int p = v[i];
                const int q = v[j];
                const int hp = plaats[p];
                const int hq = plaats[q];
                if (hp < 0 || hq < 0 || hp == hq || !leerlingen[p].mogelijk.contains(uren[hq].id) ||
                    !leerlingen[q].mogelijk.contains(uren[hp].id))
                    continue;
                QList<int> gp = bezetting[hp];
                // The newcomer takes the exact place of the one who leaves, so the order in the
                // group, which later steps walk through, stays determined.
                gp[gp.indexOf(p)] = q;
                QList<int> gq = bezetting[hq];
                gq[gq.indexOf(q)] = p;
                if (!past(gp, hp) || !past(gq, hq))
                    continue;
                const Wijziging w{{{hp, gp}, {hq, gq}}, {{p, hq}, {q, hp}}};
                if (kostenverschil(w) < 0) {
                    pasToe(w);
                    veranderd = true;
                }
            }
        }
        return veranderd;
    }

    // For a pupil without an hour: takes the seat of a free pupil who can go to another of its own
    // hours. The first trade that lowers the cost is applied, and then the next pupil follows.
    bool verdring() {
        bool veranderd = false;
        for (const int p : vrij()) {
            if (plaats[p] >= 0)
                continue;
            bool klaar = false;
            for (const int h : mogelijk[p]) {
                // A copy, because `pasToe` replaces the group in `bezetting` while this loop is
                // still on it.
                const QList<int> groep = bezetting[h];
                for (int i = 0; i < groep.size() && !klaar; ++i) {
                    const int o = groep[i];
                    if (leerlingen[o].vast)
                        continue;
                    QList<int> gh = groep;
                    gh[i] = p;
                    if (!past(gh, h))
                        continue;
                    for (const int g : mogelijk[o]) {
                        if (g == h)
                            continue;
                        const QList<int> gg = bezetting[g] + QList<int>{o};
                        if (!past(gg, g))
                            continue;
                        const Wijziging w{{{h, gh}, {g, gg}}, {{p, h}, {o, g}}};
                        if (kostenverschil(w) < 0) {
                            pasToe(w);
                            veranderd = klaar = true;
                            break;
                        }
                    }
                }
                if (klaar)
                    break;
            }
        }
        return veranderd;
    }

    // Chains of up to three moves, each pupil pushing the next out of its hour, the last one pushed
    // out going to one of its hours or to none; for every pupil the
    // cheapest chain it starts, the first of equal ones, when it lowers the cost. A chain is weighed
    // by the hours and pupils it touches, each recomputed from scratch: weighing the whole placement
    // for every chain would take minutes on the larger schools.
    bool keten() {
        bool veranderd = false;
        for (const int p : vrij()) {
            // Starts with the pupil already taken out of its hour but not yet given a new one, the
            // state that `ketenVerder` expects of the pupil it must place.
            Wijziging w;
            if (plaats[p] >= 0) {
                QList<int> oud = bezetting[plaats[p]];
                oud.removeOne(p);
                w.groepen.insert(plaats[p], oud);
            }
            std::optional<Wijziging> beste;
            // Starting from zero means that only a chain that lowers the cost can become the best.
            qint64 besteVerschil = 0;
            ketenVerder(w, p, plaats[p], 1, beste, besteVerschil);
            if (beste) {
                pasToe(*beste);
                veranderd = true;
            }
        }
        return veranderd;
    }

    // Finds an hour for `x`, which `w` has already taken out of `van`. `zet` counts the moves from
    // 1. The chain either ends with `x` joining a group, or `x` takes the seat of a pupil `y`, who
    // then stays without an hour or becomes the next `x`. `w` is not changed, so each branch
    // starts from the same state.
    void ketenVerder(const Wijziging& w, int x, int van, int zet, std::optional<Wijziging>& beste,
                     qint64& besteVerschil) const {
        for (const int h : mogelijk[x]) {
            if (h == van)
                continue;
            // The group as the chain has left it so far, not as it stands in the placement: an
            // earlier move may already have changed this hour.
            const QList<int> groep = w.groepen.contains(h) ? w.groepen.value(h) : bezetting[h];
            Wijziging erbij = w;
            erbij.groepen.insert(h, groep + QList<int>{x});
            erbij.plaatsen.insert(x, h);
            if (past(erbij.groepen.value(h), h)) {
                const qint64 verschil = deelverschil(erbij);
                if (verschil < besteVerschil) {
                    beste = erbij;
                    besteVerschil = verschil;
                }
            }
            for (int i = 0; i < groep.size(); ++i) {
                const int y = groep[i];
                // Fixed pupils cannot be pushed out, and neither can one that this chain has
                // already moved; its place would otherwise be overwritten halfway.
                if (leerlingen[y].vast || w.plaatsen.contains(y))
                    continue;
                QList<int> nieuw = groep;
                nieuw[i] = x;
                if (!past(nieuw, h))
                    continue;
                Wijziging verder = w;
                verder.groepen.insert(h, nieuw);
                verder.plaatsen.insert(x, h);
                // Stopping here, with `y` without an hour, is weighed before going on with `y`, so
                // on equal cost the shorter chain stays.
                Wijziging zonderUur = verder;
                zonderUur.plaatsen.insert(y, -1);
                if (const qint64 verschil = deelverschil(zonderUur); verschil < besteVerschil) {
                    beste = zonderUur;
                    besteVerschil = verschil;
                }
                // After the third move nobody can push further; the pupil pushed out then can only
                // be left without an hour.
                if (zet < 3)
                    ketenVerder(verder, y, h, zet + 1, beste, besteVerschil);
            }
        }
    }

    // Every placement of the free pupils of a few hours within them (each to one of those hours or to
    // none, those without an hour that can attend one of them included), the cheapest, first of equal
    // ones, when it lowers the cost. The hours: those of one free pupil, then those the free pupils of
    // one hour can attend; each set once per round, and only up to 100,000 ways.
    bool herschik() {
        // `gezien` lasts for this one call. A set of hours is not tried twice even if the
        // placement changed in between; a next round can try it again.
        bool veranderd = false;
        QList<QList<int>> gezien;
        const auto probeer = [&](const QList<int>& deel) {
            if (deel.isEmpty() || gezien.contains(deel))
                return;
            gezien.append(deel);
            if (herschikIn(deel))
                veranderd = true;
        };
        for (const int p : vrij())
            probeer(mogelijk[p]);
        for (int h = 0; h < uren.size(); ++h) {
            QList<int> deel;
            for (const int x : bezetting[h]) {
                for (const int g : mogelijk[x]) {
                    if (!leerlingen[x].vast && !deel.contains(g))
                        deel.append(g);
                }
            }
            // Sorted, so that the same hours collected in another order are recognised as seen.
            // The lists of possible hours are already in this order.
            std::sort(deel.begin(), deel.end());
            probeer(deel);
        }
        return veranderd;
    }

    // Gathers the free pupils involved, empties the hours down to their fixed pupils and searches
    // every way to fill them again. Tells whether something cheaper was found and applied.
    bool herschikIn(const QList<int>& deel) {
        QList<int> wie;
        qint64 manieren = 1;
        for (const int q : vrij()) {
            QList<int> hier;
            for (const int h : mogelijk[q]) {
                if (deel.contains(h))
                    hier.append(h);
            }
            // A pupil with an hour takes part when that hour is in the set; one without takes part
            // when it could attend one of them.
            if (plaats[q] >= 0 ? !deel.contains(plaats[q]) : hier.isEmpty())
                continue;
            // Each pupil has its hours within the set plus the choice of none. Five pupils with
            // nine hours each give 10 to the fifth, exactly 100,000, which is still searched;
            // anything above is given up at once, before the product can overflow.
            manieren *= hier.size() + 1;
            if (manieren > 100'000)
                return false;
            wie.append(q);
        }
        if (wie.isEmpty())
            return false;
        // Taking out all free pupils loses nobody: each one in these hours is in `wie` and gets a
        // place, or -1, in the search.
        Wijziging leeg;
        qint64 al = 0;
        for (const int h : deel) {
            QList<int> vast;
            for (const int x : bezetting[h]) {
                if (leerlingen[x].vast)
                    vast.append(x);
            }
            leeg.groepen.insert(h, vast);
            // Hours that are still empty count as nothing here, not as 300. That amount would
            // disappear again once a pupil comes in, and `al` would then be too high to cut
            // branches by.
            al += vast.isEmpty() ? 0 : uurkosten(h, vast);
        }
        qint64 nu = 0;
        for (const int h : deel)
            nu += uurkosten(h, bezetting[h]);
        for (const int q : wie)
            nu += leerlingkosten(q, plaats[q]);
        std::optional<Wijziging> beste;
        qint64 besteVerschil = 0;
        herschikVerder(leeg, wie, 0, al - nu, beste, besteVerschil);
        if (beste)
            pasToe(*beste);
        return beste.has_value();
    }

    // The pupils `wie` from `i` on placed after those before it in `w`. `al` is what its groups with
    // members and its placed pupils cost less what all of its hours and pupils cost now; a branch ends
    // where that reaches the best, since a group never gets cheaper by growing.
    void herschikVerder(const Wijziging& w, const QList<int>& wie, int i, qint64 al,
                        std::optional<Wijziging>& beste, qint64& besteVerschil) const {
        if (al >= besteVerschil)
            return;
        // Everyone has a choice, so the exact difference is taken, including the 300 for hours
        // that stayed empty, which `al` left out.
        if (i == wie.size()) {
            if (const qint64 verschil = deelverschil(w); verschil < besteVerschil) {
                beste = w;
                besteVerschil = verschil;
            }
            return;
        }
        const int q = wie[i];
        for (const int h : mogelijk[q]) {
            if (!w.groepen.contains(h))
                continue;
            const QList<int> groep = w.groepen.value(h);
            // Going down, the cost of the group without the pupil is exchanged for that with the
            // pupil, and the pupil's own cost is added. An empty group gives nothing to take off,
            // as it was not counted.
            Wijziging erbij = w;
            erbij.groepen[h].append(q);
            erbij.plaatsen.insert(q, h);
            if (past(erbij.groepen[h], h))
                herschikVerder(erbij, wie, i + 1,
                               al - (groep.isEmpty() ? 0 : uurkosten(h, groep)) +
                                   uurkosten(h, erbij.groepen[h]) + leerlingkosten(q, h),
                               beste, besteVerschil);
        }
        // Leaving the pupil out is tried last, so between equally cheap results one that places it
        // earlier in the search stays.
        Wijziging zonder = w;
        zonder.plaatsen.insert(q, -1);
        herschikVerder(zonder, wie, i + 1, al + leerlingkosten(q, -1), beste, besteVerschil);
    }

    // Gives the same as `kostenverschil` for the hours and pupils in `w`, since the total is a sum
    // of separate parts and the untouched ones cancel out. It holds only if `w` names every hour
    // whose group changes.
    qint64 deelverschil(const Wijziging& w) const {
        qint64 verschil = 0;
        for (auto it = w.groepen.cbegin(); it != w.groepen.cend(); ++it)
            verschil += uurkosten(it.key(), it.value()) - uurkosten(it.key(), bezetting[it.key()]);
        for (auto it = w.plaatsen.cbegin(); it != w.plaatsen.cend(); ++it)
            verschil += leerlingkosten(it.key(), it.value()) - leerlingkosten(it.key(), plaats[it.key()]);
        return verschil;
    }

    QList<Uur> uren;
    QList<Leerling> leerlingen;
    // From the id of an hour to its first position in `uren`.
    QMap<QString, int> positie;
    QList<QList<int>> mogelijk;
    // For each pupil the index of its hour, or -1. Together with `bezetting` it is rebuilt at the
    // start of each attempt.
    QList<int> plaats;
    // For each hour the indices of its pupils, the fixed ones included.
    QList<QList<int>> bezetting;
};
