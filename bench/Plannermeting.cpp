// Times the timetable planner on a generated school: 40 weekly hours over five days with 1 to 4
// places, pupils with grade 1 to 6 or none, a handful of instruments written in several ways, 2 to 8
// chosen hours each (some preferred) and a few fixed pupils, planned with 24 attempts as the store
// does. 80 pupils about fill the hours' places; 160 and 240 are the larger schools, where most hours
// are full and many pupils stay out. The planner runs on the interface thread, so it must stay below
// a tenth of a second. Beside it the plain version from the tests, which must give the same result;
// it takes seconds at 80 pupils and minutes beyond, so the largest school times only the planner.
// `plannermeting N` times N pupils alone, without the plain version: what a profiler is run on.
#include "Meting.h"

#include "Kern/Lessen/Roosterplanner.h"

#include "../tests/Kern/Lessen/Referentieplanner.h"

#include <cstdio>
#include <cstdlib>
#include <random>

using namespace Qt::StringLiterals;

namespace {

constexpr int pogingen = 24;

struct School {
    QList<Roosterplanner::Uur> uren;
    QList<Roosterplanner::Leerling> leerlingen;
};

School school(int aantalUren, int aantalLeerlingen) {
    std::mt19937 toeval(20260901);
    const auto getal = [&](int n) { return int(toeval() % unsigned(n)); };
    const QStringList dagen = {u"ma"_s, u"di"_s, u"wo"_s, u"do"_s, u"vr"_s};
    School s;
    for (int h = 0; h < aantalUren; ++h) {
        const int perDag = (aantalUren + 4) / 5;
        const int minuut = 14 * 60 + (h % perDag) * 30;
        s.uren.append({u"%1-%2:%3"_s.arg(dagen.at(h / perDag % 5))
                           .arg(minuut / 60, 2, 10, QChar(u'0'))
                           .arg(minuut % 60, 2, 10, QChar(u'0')),
                       qint64(1 + getal(4))});
    }
    const QStringList instrumenten = {u"Piano"_s,    u"piano "_s,     u"Viool"_s, u"alt-viool"_s,
                                      u"Altviool"_s, u"Dwarsfluit"_s, u"Gitaar"_s};
    for (int p = 0; p < aantalLeerlingen; ++p) {
        Roosterplanner::Leerling l;
        l.id = u"inschrijving-%1"_s.arg(p, 3, 10, QChar(u'0'));
        if (const int g = getal(7); g < 6)
            l.graad = g + 1;
        l.instrument = instrumenten.at(getal(int(instrumenten.size())));
        // Back-to-back hours around one moment of the week, as families answer.
        const int eerste = getal(aantalUren);
        const int aantal = 2 + getal(7);
        for (int k = 0; k < aantal; ++k)
            l.mogelijk.insert(s.uren.at((eerste + k) % aantalUren).id, getal(5) == 0);
        if (getal(16) == 0) {
            l.vast = true;
            l.uur = l.mogelijk.firstKey();
        }
        s.leerlingen.append(l);
    }
    return s;
}

// One row: the planner on `aantalLeerlingen` pupils, beside `referentie` runs of the plain version
// (none: the planner alone). A single run of the plain version takes a minute or more, so it needs
// no warm-up.
bool meetRij(int aantalUren, int aantalLeerlingen, int referentie) {
    const School s = school(aantalUren, aantalLeerlingen);
    Roosterplanner::Resultaat snel;
    const QList<double> tijden =
        meet(herhalingen(15), [&] { snel = Roosterplanner::plan(s.uren, s.leerlingen, pogingen); });
    std::printf("%lld leerlingen: kosten %lld, %lld geplaatst, %lld niet geplaatst\n",
                static_cast<long long>(s.leerlingen.size()), static_cast<long long>(snel.kosten),
                static_cast<long long>(snel.plaatsing.size()),
                static_cast<long long>(snel.nietGeplaatst.size()));
    const QString wat = u"plan: %1 leerlingen, %2 uren, %3 pogingen"_s.arg(s.leerlingen.size())
                            .arg(s.uren.size())
                            .arg(pogingen);
    if (referentie == 0) {
        meldRij(wat, tijden, {}, u"< 100 ms"_s);
        return true;
    }
    Roosterplanner::Resultaat eenvoudig;
    const auto plan = [&] { eenvoudig = Referentieplanner(s.uren, s.leerlingen).plan(pogingen); };
    QList<double> referentietijden;
    if (referentie == 1) {
        QElapsedTimer klok;
        klok.start();
        plan();
        referentietijden.append(ms(klok));
    } else {
        referentietijden = meet(herhalingen(referentie), plan);
    }
    meldRij(wat + u", vs de eenvoudige versie"_s, tijden, referentietijden, u"< 100 ms"_s);
    return klopt(snel == eenvoudig, "de planner en de eenvoudige versie geven een ander resultaat");
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1)
        return meetRij(40, std::atoi(argv[1]), 0) ? 0 : 1;
    bool goed = true;
    if (kleineMeting()) {
        goed = meetRij(10, 20, 3) && goed;
        goed = meetRij(10, 40, 1) && goed;
        return goed ? 0 : 1;
    }
    goed = meetRij(40, 80, 3) && goed;
    goed = meetRij(40, 160, 1) && goed;
    goed = meetRij(40, 240, 0) && goed;
    return goed ? 0 : 1;
}
