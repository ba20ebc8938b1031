// The planner's weighing: the evaluation of a group, the grade limits and the costs.
#include "Kern/Lessen/Roosterplanner.h"

#include "Kern/Basis/Zoekvorm.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The evaluation over `aantal` pupils whose grades `graad(i)` gives; shared by the public form and
// the planner's hot path so the two can never weigh a group differently.
template <typename Graad>
Roosterplanner::Oordeel oordeelVan(qsizetype aantal, Graad graad, qint64 maximum) {
    // Stays empty while no pupil has a grade with a limit of its own; the hour's own maximum then
    // serves as the grade limit too.
    std::optional<qint64> kleinste;
    bool eerste = false;
    bool andere = false;
    for (qsizetype i = 0; i < aantal; ++i) {
        const std::optional<qint64> g = graad(i);
        if (!g)
            continue;
        (*g == 1 ? eerste : andere) = true;
        // The strictest grade in the group decides: with limits 6 and 4 among the pupils, 4
        // remains.
        if (const auto grens = Roosterplanner::maximumVoorGraad(g))
            kleinste = kleinste ? std::min(*kleinste, *grens) : *grens;
    }
    // The grade limit is not capped at `maximum`, so both are handed on and weighed separately.
    // Pupils without a grade count in `aantal` but neither set a limit nor make a group mixed.
    return {aantal, maximum, kleinste.value_or(maximum), eerste && andere};
}

// Pupils beyond a limit; a limit below zero leaves room for nobody.
qint64 boven(qint64 aantal, qint64 grens) {
    // Without the inner max a negative limit would count too many: three pupils against -2 are
    // three too many, not five.
    return std::max<qint64>(0, aantal - std::max<qint64>(0, grens));
}

} // namespace

// An hour can be a key in `mogelijk` with the value false: possible, but not preferred. Only a
// true value counts here, so an empty map gives false.
bool Roosterplanner::Leerling::heeftVoorkeur() const {
    return std::any_of(mogelijk.cbegin(), mogelijk.cend(), [](bool v) { return v; });
}

Roosterplanner::Oordeel Roosterplanner::oordeel(const QList<std::optional<qint64>>& graden, qint64 maximum) {
    return oordeelVan(
        graden.size(), [&](qsizetype i) { return graden.at(i); }, maximum);
}

// Instruments are compared by this key and not by their spelling; `maakOpgave` numbers them by it.
QString Roosterplanner::instrumentsleutel(const QString& instrument) {
    return zoekvorm(instrument);
}

QString Roosterplanner::tekst(Reden reden) {
    switch (reden) {
    case Reden::geenLesmomenten:
        return u"geen van de opgegeven lesmomenten staat in dit rooster"_s;
    case Reden::allesVol:
        return u"de opgegeven lesmomenten zitten vol"_s;
    case Reden::andereGraden:
        return u"de eerste graad zit niet bij andere graden"_s;
    }
    return {};
}

QString Roosterplanner::ruweWaarde(Reden reden) {
    switch (reden) {
    case Reden::geenLesmomenten:
        return u"geenLesmomenten"_s;
    case Reden::allesVol:
        return u"allesVol"_s;
    case Reden::andereGraden:
        return u"andereGraden"_s;
    }
    return {};
}

// Tries each reason through `ruweWaarde`, so the two cannot drift apart. A new reason must also
// join this list, or its raw value reads back as nothing. The comparison is exact, including case.
std::optional<Roosterplanner::Reden> Roosterplanner::redenUit(const QString& ruw) {
    for (const Reden reden : {Reden::geenLesmomenten, Reden::allesVol, Reden::andereGraden}) {
        if (ruw == ruweWaarde(reden))
            return reden;
    }
    return std::nullopt;
}

// Turns ids into list positions, so that the weighing works with plain indices: an hour is its
// place in `uren`, a pupil its place in `leerlingen`. Both orders must therefore stay as given.
Roosterplanner::Opgave Roosterplanner::maakOpgave(const QList<Uur>& uren, const QList<Leerling>& leerlingen) {
    Opgave opgave;
    QHash<QString, int> positie;
    opgave.maximum.reserve(uren.size());
    opgave.eerste.reserve(uren.size());
    for (int h = 0; h < uren.size(); ++h) {
        opgave.maximum.push_back(uren.at(h).maximum);
        // The first hour with an id keeps it.
        if (!positie.contains(uren.at(h).id))
            positie.insert(uren.at(h).id, h);
        // Hours with ids a, b, a give 0, 1, 0: a repeated hour points to the first one with its
        // id, which is the position `mogelijk` holds.
        opgave.eerste.push_back(positie.value(uren.at(h).id));
    }
    opgave.beginbezetting.resize(uren.size());

    // Instruments as small numbers, numbered in input order.
    QHash<QString, int> instrumenten;
#ifndef QT_NO_DEBUG
    QSet<QString> ids;
#endif
    opgave.leerlingen.reserve(leerlingen.size());
    for (int p = 0; p < leerlingen.size(); ++p) {
        const Leerling& l = leerlingen.at(p);
#ifndef QT_NO_DEBUG
        Q_ASSERT_X(!ids.contains(l.id), "Roosterplanner::plan", "two pupils share an id");
        ids.insert(l.id);
#endif
        Opgave::Gegevens gegevens;
        gegevens.vast = l.vast;
        gegevens.heeftGraad = l.graad.has_value();
        gegevens.graad = l.graad.value_or(0);
        const QString sleutel = instrumentsleutel(l.instrument);
        // The size is read before the insert, so the numbers run 0, 1, 2 without gaps.
        if (!instrumenten.contains(sleutel))
            instrumenten.insert(sleutel, int(instrumenten.size()));
        gegevens.instrument = instrumenten.value(sleutel);
        // Looks at all the keys, also those that match no hour in `uren`. A pupil whose hours are
        // all gone from the timetable thus still counts as one who gave hours.
        gegevens.heeftSleutels = !l.mogelijk.isEmpty();
        gegevens.heeftVoorkeur = l.heeftVoorkeur();
        for (auto it = l.mogelijk.cbegin(); it != l.mogelijk.cend(); ++it) {
            const auto gevonden = positie.constFind(it.key());
            if (gevonden != positie.cend())
                gegevens.mogelijk.push_back(*gevonden);
        }
        // `leerlingkosten` searches this list with a binary search, so it must be sorted. The
        // preferences are filled in afterwards, because entry i of `voorkeur` belongs to entry i
        // of `mogelijk`.
        std::sort(gegevens.mogelijk.begin(), gegevens.mogelijk.end());
        for (const int h : gegevens.mogelijk)
            gegevens.voorkeur.push_back(l.mogelijk.value(uren.at(h).id) ? 1 : 0);

        // A fixed pupil without an hour, or with an hour id that is not in `uren`, keeps `geenUur`
        // and does not enter `vrij` either. For a free pupil an hour already set is ignored.
        int begin = geenUur;
        if (l.vast) {
            if (l.uur) {
                const auto gevonden = positie.constFind(*l.uur);
                if (gevonden != positie.cend()) {
                    begin = *gevonden;
                    opgave.beginbezetting[begin].push_back(p);
                }
            }
        } else {
            opgave.vrij.push_back(p);
        }
        opgave.beginplaats.push_back(begin);
        opgave.leerlingen.push_back(std::move(gegevens));
    }
    return opgave;
}

// Tests the hard limits only: the hour's maximum and first grade not mixed with other grades.
// Exceeding the grade limit does not refuse a group here; it only costs in `uurkosten`. A negative
// maximum refuses even the empty group.
bool Roosterplanner::past(const Opgave& opgave, std::span<const int> groep, qint64 maximum) {
    if (qint64(groep.size()) > maximum)
        return false;
    const auto& ll = opgave.leerlingen;
    return !oordeelVan(
                qsizetype(groep.size()),
                [&](qsizetype i) {
                    const auto& l = ll[groep[i]];
                    return l.heeftGraad ? std::optional(l.graad) : std::nullopt;
                },
                maximum)
                .eersteGraadGemengd;
}

// The weights form steps: 1,000,000 for each pupil over the hour's maximum and for a mixed first
// grade, 1,000 for each pupil over the grade limit, and small amounts for how full and how varied
// the group is.
qint64 Roosterplanner::uurkosten(const Opgave& opgave, int uur, std::span<const int> groep) {
    if (groep.empty())
        return 300;
    const auto& ll = opgave.leerlingen;
    const Oordeel o = oordeelVan(
        qsizetype(groep.size()),
        [&](qsizetype i) {
            const auto& l = ll[groep[i]];
            return l.heeftGraad ? std::optional(l.graad) : std::nullopt;
        },
        opgave.maximum[uur]);
    const qint64 n = o.aantal;
    qint64 kosten = 1'000'000 * boven(n, o.maximum);
    if (o.eersteGraadGemengd)
        kosten += 1'000'000;
    kosten += 1'000 * boven(n, o.graadmaximum);
    // At least 1, so that a limit of zero or less does not divide by zero.
    const double m = double(std::max<qint64>(o.graadmaximum, 1));
    // Grows with the square of the group, so even groups cost less: with limit 4, two groups of 2
    // cost 8 + 8 = 16, and groups of 3 and 1 cost 17 + 2 = 19.
    kosten += qint64(std::round(30.0 * double(n) * double(n) / (m * m)));

    bool vierOfVijf = false;
    qint64 grootsteGraad = 0;
    qint64 buitenInstrument = 0;
    for (size_t i = 0; i < groep.size(); ++i) {
        const auto& a = ll[groep[i]];
        vierOfVijf = vierOfVijf || (a.heeftGraad && (a.graad == 4 || a.graad == 5));
        // Each grade class is weighed once, at its first gegevens.
        bool eersteVanKlasse = true;
        // Pupils without a grade all carry 0 from `maakOpgave` and so form one class together.
        for (size_t j = 0; j < i && eersteVanKlasse; ++j)
            eersteVanKlasse = ll[groep[j]].graad != a.graad;
        if (!eersteVanKlasse)
            continue;
        qint64 klasse = 0;
        qint64 grootsteInstrument = 0;
        // Starting at i is enough, since no earlier pupil has this grade.
        for (size_t j = i; j < groep.size(); ++j) {
            const auto& b = ll[groep[j]];
            if (b.graad != a.graad)
                continue;
            ++klasse;
            qint64 zelfde = 0;
            for (size_t k = i; k < groep.size(); ++k) {
                const auto& c = ll[groep[k]];
                zelfde += (c.graad == a.graad && c.instrument == b.instrument) ? 1 : 0;
            }
            grootsteInstrument = std::max(grootsteInstrument, zelfde);
        }
        grootsteGraad = std::max(grootsteGraad, klasse);
        // Grades 2, 2, 2, 3 with instruments A, A, B, A: the class of grade 2 has one pupil
        // outside its largest instrument, the class of grade 3 none. With the largest class being
        // 3, this adds 40 * (4 - 3) + 10 * 1 = 50 below.
        buitenInstrument += klasse - grootsteInstrument;
    }
    // Counts the other pupils in the group, so a pupil of grade 4 or 5 who is alone adds nothing.
    if (vierOfVijf)
        kosten += 15 * (n - 1);
    kosten += 40 * (n - grootsteGraad);
    kosten += 10 * buitenInstrument;
    return kosten;
}

// No hour costs 100,000 and an hour the pupil did not give 50,000, so any hour is cheaper than
// none for a pupil who gave hours. For one who gave none it is the reverse: 0 without an hour,
// 50,000 with one.
qint64 Roosterplanner::leerlingkosten(const Opgave& opgave, int leerling, int uur) {
    const Opgave::Gegevens& l = opgave.leerlingen[leerling];
    if (uur == geenUur)
        return l.heeftSleutels ? 100'000 : 0;
    // `mogelijk` holds only first positions, so a repeated hour must be translated before the
    // search.
    const int eigen = opgave.eerste[uur];
    const auto it = std::lower_bound(l.mogelijk.cbegin(), l.mogelijk.cend(), eigen);
    if (it == l.mogelijk.cend() || *it != eigen)
        return 50'000;
    const bool voorkeur = l.voorkeur[it - l.mogelijk.cbegin()] != 0;
    // A possible hour costs extra only if the pupil prefers another; without any preference all
    // possible hours are free.
    return (l.heeftVoorkeur && !voorkeur) ? 10'000 : 0;
}
