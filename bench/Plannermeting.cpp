// Times the timetable planner on a generated school: 40 weekly hours over five days with 1 to 4
// places, pupils with grade 1 to 6 or none, a handful of instruments written in several ways, 2 to 8
// chosen hours each (some preferred) and a few fixed pupils, planned with 24 attempts as the store
// does. 80 pupils about fill the hours' places; 160 and 240 are the larger schools, where most hours
// are full and many pupils stay out. The planner runs on the interface thread, so it must stay below
// a tenth of a second. Beside it the plain version from the tests, which must give the same result;
// it takes seconds at 80 pupils and minutes beyond, so the largest school times only the planner.
// `plannermeting N` times N pupils alone, without the plain version: what a profiler is run on.
// Then those pupils in a school of 500 in the real main window: "Maak voorstel" clicked in the step
// "Verdelen" of the planner sheet on next year, over the pupil list, until the store has taken every
// write, the screens followed and the windows are painted; `plannermeting verdelen` times only that row.
// And "Maak voorstel" on the school of bench/Zwaredocent (500 pupils, 10 school years, 2,000 works, 80
// enrolments for next year), the planner sheet opened over a pupil's lesson sheet ("Vandaag" opens the
// day's first on a school day; on a weekend day the first pupil of the next school day is clicked),
// which goes once the sheet moves the store to next year; `plannermeting lesblad` times only that row.
#include "Gebeurtenisteller.h"
#include "Meting.h"
#include "Thuismap.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Instellingenvoorkeuren.h"
#include "Kern/Lessen/Roosterplanner.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Lessen/Dagkiezer.h"
#include "Tarsendo/Lessen/Daglijstinhoud.h"
#include "Tarsendo/Lessen/Daglijstmodel.h"
#include "Tarsendo/Lessen/Lesblad.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Planner/Toewijzing.h"
#include "Tarsendo/Planner/ToewijzingModel.h"
#include "Tarsendo/Planner/Voorstelstap.h"
#include "Tarsendo/Venster/Applicatie.h"
#include "Tarsendo/Venster/Hoofdpagina.h"
#include "Tarsendo/Venster/Hoofdvenster.h"
#include "Tarsendo/Venster/TarsendoApp.h"
#include "Tarsendo/Venster/Werkplek.h"

#include "../tests/Kern/Lessen/Referentieplanner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QProcess>
#include <QScrollArea>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>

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

// The sheet ------------------------------------------------------------------------------------

using NietKlaar = Gebeurtenisteller::NietKlaar;

void rust(const Gebeurtenisteller& teller, const QList<QWidget*>& vensters,
          const std::function<bool()>& klaar, const char* wat) {
    teller.rust(vensters, klaar, wat);
}

// The school of the planner row as the teacher's documents, written before the application starts: one
// academy of `leerlingenInSchool` pupils, next year's weekly hours and, for the planner's pupils, an
// enrolment of next year with the moments it can come; the others are enrolled in this year only.
void schrijfSchool(const School& s, qsizetype leerlingenInSchool, const QString& datamap,
                   qint64 volgendJaar) {
    Aanmeldclient aanmelding(datamap, 1000);
    Documentdatabank db(datamap, &aanmelding);
    const QString wortel = u"leerkrachten/"_s + aanmelding.huidigeUid() + u'/';
    QList<std::pair<QString, QCborMap>> documenten;
    Academie academie;
    academie.id = u"academie-0"_s;
    academie.naam = u"Academie A"_s;
    documenten.append({u"academies/"_s + academie.id, academie.naarDocument()});
    QHash<QString, Lesuur> uren;
    for (qsizetype h = 0; h < s.uren.size(); ++h) {
        const qsizetype perDag = (s.uren.size() + 4) / 5;
        Lesuur uur;
        uur.id = s.uren.at(h).id;
        uur.academieId = academie.id;
        uur.schooljaar = Schooljaar{volgendJaar};
        uur.weekdag = Weekdag(1 + h / perDag % 5);
        uur.beginMinuut = 14 * 60 + (h % perDag) * 30;
        uur.duurMinuten = 30;
        uur.maxLeerlingen = s.uren.at(h).maximum;
        uren.insert(uur.id, uur);
        documenten.append({u"lesuren/"_s + uur.id, uur.naarDocument()});
    }
    const QStringList voornamen{u"Anna"_s,  u"Bram"_s, u"Chloë"_s, u"Daan"_s,
                                u"Elise"_s, u"Finn"_s, u"Gitte"_s};
    const QStringList familienamen{u"Peeters"_s, u"Janssens"_s, u"Maes"_s,  u"Jacobs"_s,
                                   u"Mertens"_s, u"Willems"_s,  u"Claes"_s, u"Goossens"_s};
    // The school's other pupils, each with this year's enrolment only.
    for (qsizetype p = s.leerlingen.size(); p < leerlingenInSchool; ++p) {
        Leerling leerling;
        leerling.id = u"leerling-%1"_s.arg(p, 3, 10, QChar(u'0'));
        leerling.academieId = academie.id;
        leerling.voornaam = voornamen.at(p % voornamen.size());
        leerling.familienaam = familienamen.at(p / voornamen.size() % familienamen.size());
        leerling.instrument = u"Piano"_s;
        documenten.append({u"leerlingen/"_s + leerling.id, leerling.naarDocument()});
        Inschrijving inschrijving;
        inschrijving.id = u"dit-jaar-%1"_s.arg(p, 3, 10, QChar(u'0'));
        inschrijving.leerlingId = leerling.id;
        inschrijving.schooljaar = Schooljaar{volgendJaar - 1};
        inschrijving.instrument = u"Piano"_s;
        inschrijving.leerlingnaam = leerling.voornaam + u' ' + leerling.familienaam;
        documenten.append({u"inschrijvingen/"_s + inschrijving.id, inschrijving.naarDocument()});
    }
    for (qsizetype p = 0; p < s.leerlingen.size(); ++p) {
        const Roosterplanner::Leerling& l = s.leerlingen.at(p);
        Leerling leerling;
        leerling.id = u"leerling-%1"_s.arg(p, 3, 10, QChar(u'0'));
        leerling.academieId = academie.id;
        leerling.voornaam = voornamen.at(p % voornamen.size());
        leerling.familienaam = familienamen.at(p / voornamen.size() % familienamen.size());
        leerling.instrument = l.instrument;
        documenten.append({u"leerlingen/"_s + leerling.id, leerling.naarDocument()});
        Inschrijving inschrijving;
        inschrijving.id = l.id;
        inschrijving.leerlingId = leerling.id;
        inschrijving.schooljaar = Schooljaar{volgendJaar};
        inschrijving.instrument = l.instrument;
        inschrijving.leerlingnaam = leerling.voornaam + u' ' + leerling.familienaam;
        for (auto m = l.mogelijk.cbegin(); m != l.mogelijk.cend(); ++m) {
            const Lesuur& uur = uren[m.key()];
            inschrijving.lesmomenten.append(
                {uur.id, m.value(), uur.weekdag, uur.beginMinuut, uur.duurMinuten});
        }
        if (l.vast && l.uur)
            inschrijving.lesuurIds = {*l.uur};
        documenten.append({u"inschrijvingen/"_s + inschrijving.id, inschrijving.naarDocument()});
    }
    for (qsizetype begin = 0; begin < documenten.size(); begin += Schrijfbatch::maximum) {
        Schrijfbatch batch = db.batch();
        for (qsizetype i = begin; i < qMin(documenten.size(), begin + Schrijfbatch::maximum); ++i)
            batch.zet(db.document(wortel + documenten.at(i).first), documenten.at(i).second);
        batch.verstuur();
    }
    wacht(db.openstaandeWijzigingenVerzonden());
}

struct Voorstellen {
    QList<double> tijden;
    qsizetype geplaatst = 0; // by the last proposal
};

// On the planner sheet open over the window: next year, the step "Verdelen", and "Maak voorstel" clicked
// as the teacher does, timed until the proposal is in the store, every write taken, the sheet and the
// window updated and painted; between the clicks the proposal is cleared again, off the clock.
// `inschrijvingen` is how many of next year's enrolments the planner takes.
Voorstellen maakVoorstellen(const Gebeurtenisteller& teller, Administratie& a, qint64 volgendJaar,
                            qsizetype inschrijvingen) {
    QPointer<Toewijzing> blad = qobject_cast<Toewijzing*>(scherm()->blad());
    if (!blad)
        throw NietKlaar("het voorlopige lesrooster");
    const QList<QWidget*> vensters{hoofdvenster(), blad};
    rust(
        teller, vensters, [] { return true; }, "het geopende blad");
    QTest::mouseClick(blad->jaarknop(), Qt::LeftButton);
    rust(
        teller, vensters,
        [&] {
            return a.schooljaar().startJaar == volgendJaar && a.geladen() && !blad->model().laadtJaar() &&
                   a.roosterbareInschrijvingen(std::nullopt).size() == inschrijvingen;
        },
        "volgend schooljaar in het blad");
    blad->model().zetStap(ToewijzingModel::Stap::voorstel);
    rust(
        teller, vensters, [&] { return blad->voorstel()->isVisible(); }, "de stap Verdelen");
    Voorstellen uit;
    QElapsedTimer klok;
    for (int h = 0; h <= herhalingen(7); ++h) {
        a.wisVoorstel(std::nullopt);
        rust(
            teller, vensters, [&] { return !a.heeftVoorstel(std::nullopt); }, "het gewiste voorstel");
        Pilknop* knop = blad->voorstel()->verdeelknop();
        klok.start();
        QTest::mouseClick(knop, Qt::LeftButton);
        rust(
            teller, vensters, [&] { return a.heeftVoorstel(std::nullopt); }, "het voorstel");
        const double tijd = ms(klok);
        if (h > 0) // the first warms the caches
            uit.tijden.append(tijd);
        uit.geplaatst = 0;
        for (const Inschrijving& i : a.roosterbareInschrijvingen(std::nullopt))
            uit.geplaatst += i.voorgesteldLesuurId().has_value();
    }
    // Closed as the teacher closes it, back on today's year, before the window goes.
    blad->reject();
    rust(
        teller, {hoofdvenster()},
        [&] { return !blad && a.schooljaar().startJaar == volgendJaar - 1 && a.geladen(); },
        "het gesloten blad");
    return uit;
}

// "Maak voorstel" in the step "Verdelen" of the planner sheet on next year, opened over the pupil list
// of a school of 500 pupils and clicked as the teacher does, until the proposal is in the store, every write
// taken, the sheet and the window updated and painted. Between the runs the proposal is cleared again, off
// the clock.
bool verdelenOpHetScherm(int argc, char** argv, const School& s) {
    Thuismap thuis;
    thuis.gebruikInDitProces();
    QApplication app(argc, argv);
    Applicatie::richIn();
    thuis.schrijf(std::nullopt);
    const qint64 volgendJaar = Schooljaar::vanVandaag().startJaar + 1;
    schrijfSchool(s, kleineMeting() ? 30 : 500, qEnvironmentVariable("XDG_DATA_HOME") + u"/Palvaro"_s,
                  volgendJaar);
    Gebeurtenisteller teller;
    app.installEventFilter(&teller);
    bool goed = true;
    {
        Instellingenvoorkeuren voorkeuren(Instellingenvoorkeuren::standaardbestand());
        TarsendoApp palvaro(voorkeuren);
        try {
            teller.openGeladen(palvaro);
            hoofdvenster()->resize(1280, 820);
            Administratie& a = *scherm()->administratie();
            // Behind the sheet the pupil list, which follows the store as well.
            scherm()->zetKeuze(Zijbalkkeuze::alleLeerlingen);
            rust(
                teller, {hoofdvenster()}, [] { return scherm()->keuze() == Zijbalkkeuze::alleLeerlingen; },
                "de leerlingenlijst");
            scherm()->model().wijzig([](HoofdSchermModel::Stand& st) { st.voorlopigLesrooster = true; });
            const Voorstellen v = maakVoorstellen(teller, a, volgendJaar, s.leerlingen.size());
            goed &=
                klopt(v.geplaatst > s.leerlingen.size() / 2, "het voorstel plaatste te weinig leerlingen");
            meldRij(
                u"\"Maak voorstel\" in het blad tot bewaard en getekend: %1 leerlingen, %2 uren, school van %3"_s
                    .arg(s.leerlingen.size())
                    .arg(s.uren.size())
                    .arg(a.leerlingen().size()),
                v.tijden, {}, u"< 100 ms"_s);
        } catch (const NietKlaar& fout) {
            std::fprintf(stderr, "niet klaar binnen de tijd: %s\n", fout.what());
            goed = false;
        }
    }
    app.removeEventFilter(&teller);
    return goed;
}

// The lesson sheet open in the main window, if any.
Lesblad* getoondLesblad() {
    return getoond<Lesblad>(scherm()->detail());
}

Daglijstinhoud* getoondeDaglijst() {
    return getoond<Daglijstinhoud>(scherm()->lijst());
}

// "Maak voorstel" in the step "Verdelen" on next year, the sheet opened over "Vandaag" with a pupil's
// lesson sheet: on the school of bench/Zwaredocent, its next year's 80 enrolments with their lesson
// moments among next year's 40 hours. Timed as the row over the pupil list.
bool verdelenBijLesblad(int argc, char** argv) {
    Thuismap thuis;
    thuis.gebruikInDitProces();
    QApplication app(argc, argv);
    Applicatie::richIn();
    const Zwaredocent::Omvang o = Zwaredocent::school(kleineMeting());
    bool goed = thuis.schrijf(o);
    const qint64 volgendJaar = Schooljaar::vanVandaag().startJaar + 1;
    Gebeurtenisteller teller;
    app.installEventFilter(&teller);
    {
        Instellingenvoorkeuren voorkeuren(Instellingenvoorkeuren::standaardbestand());
        TarsendoApp palvaro(voorkeuren);
        try {
            teller.openGeladen(palvaro);
            hoofdvenster()->resize(1280, 820);
            Administratie& a = *scherm()->administratie();
            scherm()->zetKeuze(Zijbalkkeuze::vandaag);
            rust(
                teller, {hoofdvenster()},
                [] { return scherm()->keuze() == Zijbalkkeuze::vandaag && getoondeDaglijst(); }, "Vandaag");
            // On a weekend day the next school day, and its first pupil.
            for (int stap = 0; getoondeDaglijst()->model().lesuren().isEmpty(); ++stap) {
                if (stap > 7)
                    throw NietKlaar("een schooldag in de daglijst");
                const QDateTime vorige = getoondeDaglijst()->model().datum();
                QTest::mouseClick(getoondeDaglijst()->dagkiezer()->volgendeknop(), Qt::LeftButton);
                rust(
                    teller, {hoofdvenster()},
                    [&] { return getoondeDaglijst() && getoondeDaglijst()->model().datum() != vorige; },
                    "de volgende dag");
            }
            if (!getoondLesblad()) {
                for (Daglijstinhoud::Rijknop* r :
                     getoondeDaglijst()->findChildren<Daglijstinhoud::Rijknop*>())
                    if (r->isVisible() && a.inschrijvingMetId(r->id())) {
                        getoondeDaglijst()->rolvlak()->ensureWidgetVisible(r);
                        QTest::mouseClick(r, Qt::LeftButton, Qt::NoModifier, r->rect().center());
                        break;
                    }
            }
            rust(
                teller, {hoofdvenster()}, [] { return getoondLesblad() != nullptr; }, "het lesblad");
            scherm()->model().wijzig([](HoofdSchermModel::Stand& st) { st.voorlopigLesrooster = true; });
            const Voorstellen v = maakVoorstellen(teller, a, volgendJaar, o.volgendeInschrijvingen);
            goed &= klopt(v.geplaatst > o.volgendeInschrijvingen / 2,
                          "het voorstel plaatste te weinig leerlingen");
            meldRij(u"\"Maak voorstel\" in het blad tot bewaard en getekend, geopend boven een lesblad: %1 "
                    u"inschrijvingen, %2 uren, school van %3 leerlingen en %4 werken"_s
                        .arg(o.volgendeInschrijvingen)
                        .arg(o.volgendeLesuren)
                        .arg(o.leerlingen)
                        .arg(a.werken().size()),
                    v.tijden, {}, u"< 100 ms"_s);
        } catch (const NietKlaar& fout) {
            std::fprintf(stderr, "niet klaar binnen de tijd: %s\n", fout.what());
            goed = false;
        }
    }
    app.removeEventFilter(&teller);
    return goed;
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
    const auto verdelen = [&] {
        return verdelenOpHetScherm(argc, argv, kleineMeting() ? school(10, 20) : school(40, 80));
    };
    if (argc > 1 && qstrcmp(argv[1], "verdelen") == 0)
        return verdelen() ? 0 : 1;
    if (argc > 1 && qstrcmp(argv[1], "lesblad") == 0)
        return verdelenBijLesblad(argc, argv) ? 0 : 1;
    if (argc > 1)
        return meetRij(40, std::atoi(argv[1]), 0) ? 0 : 1;
    bool goed = true;
    if (kleineMeting()) {
        goed = meetRij(10, 20, 3) && goed;
        goed = meetRij(10, 40, 1) && goed;
    } else {
        goed = meetRij(40, 80, 3) && goed;
        goed = meetRij(40, 160, 1) && goed;
        goed = meetRij(40, 240, 0) && goed;
    }
    goed = verdelen() && goed;
    // In a process of its own: one application object per process.
    QCoreApplication app(argc, argv);
    QProcess proces;
    proces.setProcessChannelMode(QProcess::ForwardedChannels);
    proces.start(QCoreApplication::applicationFilePath(), {u"lesblad"_s});
    goed = proces.waitForFinished(-1) && proces.exitStatus() == QProcess::NormalExit &&
           proces.exitCode() == 0 && goed;
    return goed ? 0 : 1;
}
