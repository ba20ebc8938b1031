// A participant's recital programme: saved after a quiet second, at once when the sheet goes, and
// never again after taking the participant off; attachments from the store; rows by piece id
// with their numbers, parts, roles, files and removal questions; pieces from the repertoire.
#include "../Kern/Repertoireopstelling.h"
#include "Programmastukken.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Tarsendo/Toonmomenten/ProgrammabladModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using Rol = Programmastuk::Rol;

namespace {

struct Blad {
    Repertoireopstelling o;
    Administratie& a = o.maak();
    NepWekker klok;
    Werk duo = repertoirewerk(u"W"_s, u"Duo"_s, {u"Allegro"_s, u"Adagio"_s});
    Werk lied = repertoirewerk(u"L"_s, u"Lied"_s);
    const Programmakeuze keuze{u"T"_s, u"I"_s};

    Blad() {
        duo.componist = u"Diabelli"_s;
        duo.deelgraden.insert(u"Adagio"_s, Werk::Graad::derde);
        a.zetWerken({duo, lied});
        a.zetLeerlingen({leerling(u"P"_s, u"A1"_s, u"Ann"_s, u"Peeters"_s)});
        a.zetInschrijvingen({inschrijving(u"I"_s, u"P"_s)});
        Activiteit t;
        t.id = u"T"_s;
        t.titel = u"Lentekriebels"_s;
        t.soort = Activiteit::Soort::technischeProef;
        t.datum = dagInBrussel(2026, 3, 20, 19);
        t.schooljaar = Schooljaar{2025};
        a.zetActiviteiten({t});
    }
    std::unique_ptr<ProgrammabladModel> maak(const Programmakeuze& k) {
        return std::make_unique<ProgrammabladModel>(a, k, klok);
    }
    std::unique_ptr<ProgrammabladModel> maak() { return maak(keuze); }
    // Stores the pair's programme with those pieces.
    Toonprogramma bewaar(QList<Programmastuk> stukken, QList<Les::Bijlage> bijlagen = {}) {
        Toonprogramma p = Toonprogramma::nieuw(u"T"_s, u"I"_s, Schooljaar{2025});
        p.stukken = std::move(stukken);
        p.bijlagen = std::move(bijlagen);
        a.bewaarToonprogramma(p);
        return p;
    }
    std::optional<Toonprogramma> opgeslagen() const {
        for (const Toonprogramma& p : a.toonprogrammas())
            if (p.id == u"T_I"_s)
                return p;
        return std::nullopt;
    }
};

QStringList teksten(const QList<ProgrammabladModel::Rij>& rijen) {
    QStringList uit;
    for (const auto& r : rijen)
        uit.append(r.nummer + u' ' + r.id + u':' + r.tekst);
    return uit;
}

} // namespace

class ProgrammabladModelTest : public QObject {
    Q_OBJECT

private slots:
    // Opening and closing writes nothing, also for a pair with no programme; a burst of edits is
    // one write a second after the last; a close within that second writes at once.
    void bewarenNaRust() {
        Blad b;
        QSignalSpy schrijven(&b.a, &Administratie::toonprogrammasGewijzigd);
        b.maak().reset();
        QCOMPARE(schrijven.count(), 0);
        QVERIFY(!b.opgeslagen());

        auto m = b.maak();
        QVERIFY(m->isLeeg());
        m->zetNotitie(u"B"_s);
        b.klok.verzet(600ms);
        m->voegVrijeTekstToe();
        b.klok.verzet(600ms);
        m->zetNotitie(u"Begeleider: Jan"_s);
        b.klok.verzet(999ms);
        QCOMPARE(schrijven.count(), 0);
        QVERIFY(m->wachtend());
        b.klok.verzet(1ms);
        QCOMPARE(schrijven.count(), 1);
        QCOMPARE(b.opgeslagen()->notitie, u"Begeleider: Jan"_s);
        QCOMPARE(b.opgeslagen()->stukken.size(), 1);
        b.klok.verzet(5s);
        QCOMPARE(schrijven.count(), 1);

        m->zetNotitie(u"Tempo 80"_s);
        b.klok.verzet(300ms);
        m.reset();
        QCOMPARE(schrijven.count(), 2);
        QCOMPARE(b.opgeslagen()->notitie, u"Tempo 80"_s);

        // Back to what was saved: nothing differs, nothing is written.
        m = b.maak();
        m->zetNotitie(u"x"_s);
        m->zetNotitie(u"Tempo 80"_s);
        m.reset();
        QCOMPARE(schrijven.count(), 2);
    }

    // Attachments added through the store while pieces are edited survive the save of the pieces.
    void bijlagenUitDeWinkel() {
        Blad b;
        b.bewaar({}, {bijlage(u"B1"_s)});
        auto m = b.maak();
        const QString id = m->voegVrijeTekstToe();
        m->zetTekst(id, u"Toonladder"_s);
        Toonprogramma elders = *b.opgeslagen();
        elders.bijlagen.append(bijlage(u"B2"_s));
        b.a.bewaarToonprogramma(elders);
        b.klok.verzet(1s);
        QCOMPARE(b.opgeslagen()->stukken.value(0).tekst, u"Toonladder"_s);
        QCOMPARE(ids(b.opgeslagen()->bijlagen), (QStringList{u"B1"_s, u"B2"_s}));
        QCOMPARE(ids(m->opgeslagen().bijlagen), (QStringList{u"B1"_s, u"B2"_s}));
    }

    // Taking the participant off removes the programme with its attachments and closes; the edit
    // still waiting is not saved afterwards, neither after the second nor when the sheet goes. A
    // programme removed elsewhere is not brought back by the sheet's save either.
    void nietTerugNaWeghalen() {
        Blad b;
        b.bewaar({stuk(u"s1"_s, u"W"_s)}, {bijlage(u"B1"_s)});
        auto m = b.maak();
        QSignalSpy sluiten(m.get(), &ProgrammabladModel::sluiten);
        m->zetNotitie(u"nog niet bewaard"_s);
        const Verwijdering v = m->haalVanToonmoment();
        QCOMPARE(v.titel(), u"Ann Peeters van Lentekriebels halen?"_s);
        QCOMPARE(v.knop, u"Haal weg"_s);
        QCOMPARE(v.uitleg, u"Het programma en de bijlagen gaan mee weg. Het repertoire blijft staan."_s);
        QVERIFY(b.opgeslagen());
        v.uitvoeren();
        QVERIFY(m->weggehaald());
        QCOMPARE(sluiten.count(), 1);
        QVERIFY(!b.opgeslagen());
        QVERIFY(b.o.g->log.contains(u"wis leerkrachten/L1/toonprogrammas/T_I/B1.pdf"_s));
        b.klok.verzet(2s);
        m.reset();
        QVERIFY(!b.opgeslagen());

        b.bewaar({});
        m = b.maak();
        m->zetNotitie(u"elders weggehaald"_s);
        b.a.verwijderToonprogramma(*b.opgeslagen());
        b.klok.verzet(1s);
        m.reset();
        QVERIFY(!b.opgeslagen());
    }

    // Free pieces are numbered after the others and ask for the keyboard; a work the library lacks
    // shows as a free row with its text; a work shows its title, composer and part prompt.
    void rijenEnNummers() {
        Blad b;
        b.bewaar({stuk(u"s1"_s, u"W"_s, u"Adagio"_s), stuk(u"s2"_s, u"weg"_s, u"Menuet"_s)});
        auto m = b.maak();
        QSignalSpy focus(m.get(), &ProgrammabladModel::focusGevraagd);
        const QString nieuw = m->voegVrijeTekstToe();
        QCOMPARE(focus.count(), 1);
        QCOMPARE(focus.at(0).at(0).toString(), nieuw);
        const QList<ProgrammabladModel::Rij> rijen = m->rijen();
        QCOMPARE(teksten(rijen),
                 (QStringList{u"1. s1:Adagio"_s, u"2. s2:Menuet"_s, u"3. "_s + nieuw + u':'}));
        QCOMPARE(rijen[0].titel, u"Duo"_s);
        QCOMPARE(rijen[0].componist, u"Diabelli"_s);
        QCOMPARE(rijen[0].plaatshouder, u"Deel of nummer, bv. etude nr. 3 (niet verplicht)"_s);
        QVERIFY(rijen[1].vrij());
        QVERIFY(rijen[1].delen.isEmpty() && rijen[1].bestanden.isEmpty());
        QCOMPARE(rijen[2].plaatshouder, u"Bijvoorbeeld: toonladder la klein uitgebreid"_s);
        QVERIFY(!m->programma().stukken.last().werkId);
    }

    // The part menu shows parts with their grade but writes the bare name; "Heel het werk"
    // empties the text.
    void deelmenu() {
        Blad b;
        b.bewaar({stuk(u"s1"_s, u"W"_s, u"iets"_s), stuk(u"s2"_s, u"L"_s)});
        auto m = b.maak();
        const auto delen = m->rij(u"s1"_s)->delen;
        QCOMPARE(delen.size(), 3);
        QCOMPARE(delen[0].label, u"Heel het werk"_s);
        QCOMPARE(delen[2].label, u"Adagio \u2014 3e graad"_s);
        m->kiesDeel(u"s1"_s, delen[2].deel);
        QCOMPARE(m->programma().stukken[0].tekst, u"Adagio"_s);
        m->kiesDeel(u"s1"_s, delen[0].deel);
        QCOMPARE(m->programma().stukken[0].tekst, QString());
        QVERIFY(m->rij(u"s2"_s)->delen.isEmpty());
    }

    // Roles keep the order they were switched on in; switching one off takes every occurrence.
    void rollen() {
        Blad b;
        b.bewaar({stuk(u"s1"_s, u"W"_s),
                  stuk(u"s2"_s, u"L"_s, {}, {Rol::geheugenwerk, Rol::keuzewerk, Rol::geheugenwerk})});
        auto m = b.maak();
        m->wisselRol(u"s1"_s, Rol::keuzewerk);
        m->wisselRol(u"s1"_s, Rol::plichtwerk);
        QCOMPARE(m->programma().stukken[0].rollen, (QList<Rol>{Rol::keuzewerk, Rol::plichtwerk}));
        m->wisselRol(u"s1"_s, Rol::keuzewerk);
        QCOMPARE(m->programma().stukken[0].rollen, (QList<Rol>{Rol::plichtwerk}));
        m->wisselRol(u"s2"_s, Rol::geheugenwerk);
        QCOMPARE(m->programma().stukken[1].rollen, (QList<Rol>{Rol::keuzewerk}));
    }

    // Moves are offered inside the list only and edits stay with their piece after a move.
    void verschuiven() {
        Blad b;
        b.bewaar({stuk(u"s1"_s, u"W"_s), stuk(u"s2"_s, std::nullopt, u"Toonladder"_s)});
        auto m = b.maak();
        QSignalSpy stukken(m.get(), &ProgrammabladModel::stukkenGewijzigd);
        QVERIFY(!m->rij(u"s1"_s)->kanOmhoog && m->rij(u"s1"_s)->kanOmlaag);
        QVERIFY(m->rij(u"s2"_s)->kanOmhoog && !m->rij(u"s2"_s)->kanOmlaag);
        m->verschuif(u"s1"_s, -1);
        m->verschuif(u"s2"_s, +1);
        m->verschuif(u"weg"_s, -1);
        QCOMPARE(stukken.count(), 0);

        m->verschuif(u"s2"_s, -1);
        m->zetTekst(u"s2"_s, u"Toonladder la klein"_s);
        m->zetTekst(u"s1"_s, u"Allegro"_s);
        QCOMPARE(teksten(m->rijen()), (QStringList{u"1. s2:Toonladder la klein"_s, u"2. s1:Allegro"_s}));
        b.klok.verzet(1s);
        QCOMPARE(b.opgeslagen()->stukken[0].id, u"s2"_s);
    }

    void haalStukWeg_data() {
        QTest::addColumn<std::optional<QString>>("werkId");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("vraag"); // empty: removed without a question

        QTest::newRow("werk") << std::optional<QString>(u"W"_s) << u"Allegro"_s
                              << u"\u201CDuo\u201D van het programma halen?"_s;
        QTest::newRow("werk zonder deel")
            << std::optional<QString>(u"W"_s) << QString() << u"\u201CDuo\u201D van het programma halen?"_s;
        QTest::newRow("vrije tekst") << std::optional<QString>() << u"  toonladder\n"_s
                                     << u"\u201Ctoonladder\u201D van het programma halen?"_s;
        QTest::newRow("lege vrije tekst") << std::optional<QString>() << u" \n\t \n"_s << QString();
        QTest::newRow("werk niet meer in de bibliotheek") << std::optional<QString>(u"weg"_s) << u"Menuet"_s
                                                          << u"\u201CMenuet\u201D van het programma halen?"_s;
        QTest::newRow("zonder werk en tekst") << std::optional<QString>(u"weg"_s) << u"  "_s << QString();
    }

    // The name in the question is the work's title, else the trimmed text; a piece without work and
    // text goes at once. Only the piece goes: repertoire and library stay.
    void haalStukWeg() {
        QFETCH(std::optional<QString>, werkId);
        QFETCH(QString, tekst);
        QFETCH(QString, vraag);
        Blad b;
        b.a.zetRepertoire({repertoirestuk(u"R"_s, u"I"_s, u"W"_s)});
        b.bewaar({stuk(u"a"_s, u"L"_s), stuk(u"x"_s, werkId, tekst), stuk(u"z"_s, std::nullopt, u"z"_s)});
        auto m = b.maak();
        const std::optional<Verwijdering> v = m->haalStukWeg(u"x"_s);
        if (vraag.isEmpty()) {
            QVERIFY(!v);
        } else {
            QVERIFY(v);
            QCOMPARE(v->titel(), vraag);
            QCOMPARE(v->knop, u"Haal weg"_s);
            QCOMPARE(v->uitleg, u"Het werk blijft op het repertoire en in de bibliotheek."_s);
            QCOMPARE(ids(m->programma().stukken), (QStringList{u"a"_s, u"x"_s, u"z"_s}));
            v->uitvoeren();
        }
        QCOMPARE(ids(m->programma().stukken), (QStringList{u"a"_s, u"z"_s}));
        QCOMPARE(b.a.repertoire().size(), 1);
        QCOMPARE(b.a.werken().size(), 2);
    }

    // One file or several, each "{naam} — {label}"; a recording by its name, whatever its kind;
    // the viewer gets no owner.
    void bestanden() {
        Blad b;
        b.duo.bestanden = {bestand(u"f1"_s, u"Duo.pdf"_s, Werk::Bestand::Soort::solo),
                           bestand(u"f2"_s, u"Duo.M4A"_s, Werk::Bestand::Soort::begeleiding),
                           bestand(u"f3"_s, u"Duo live"_s, Werk::Bestand::Soort::opname)};
        b.a.zetWerken({b.duo, b.lied});
        b.bewaar({stuk(u"s1"_s, u"W"_s)});
        auto m = b.maak();
        const auto bestanden = m->rij(u"s1"_s)->bestanden;
        QCOMPARE(bestanden.size(), 3);
        QCOMPARE(bestanden[0].label, u"Duo.pdf \u2014 Solopartij"_s);
        QCOMPARE(bestanden[1].label, u"Duo.M4A \u2014 Begeleiding"_s);
        QCOMPARE(bestanden[2].label, u"Duo live \u2014 Opname"_s);
        QCOMPARE((QList<bool>{bestanden[0].opname, bestanden[1].opname, bestanden[2].opname}),
                 (QList<bool>{false, true, false}));
        QCOMPARE(bestanden[1].symbool(), u"play.circle"_s);
        const std::optional<Partituurkeuze> kijken = m->bestand(u"s1"_s, u"f2"_s);
        QVERIFY(kijken);
        QCOMPARE(kijken->bestand.id, u"f2"_s);
        QVERIFY(!kijken->eigenaarId);
        QVERIFY(!m->bestand(u"s1"_s, u"onbekend"_s));
    }

    // Header, card symbol and the take-off question follow the activity, also when it is missing.
    void kopEnActiviteit() {
        Blad b;
        auto m = b.maak();
        QCOMPARE(m->titel(), u"Ann Peeters"_s);
        QVERIFY(m->ondertitel().startsWith(u"Lentekriebels \u00B7 "_s));
        QCOMPARE(m->ondertitel().size() > u"Lentekriebels \u00B7 "_s.size(), true);
        QCOMPARE(m->kaartsymbool(), u"checkmark.seal"_s);

        auto los = b.maak(Programmakeuze{u"onbekend"_s, u"I"_s});
        QCOMPARE(los->ondertitel(), QString());
        QCOMPARE(los->kaartsymbool(), u"music.mic"_s);
        QCOMPARE(los->haalVanToonmoment().titel(), u"Ann Peeters van dit toonmoment halen?"_s);
    }

    // Choices from the repertoire become pieces in the given order, left out when the store makes
    // none; their keys match the choices exactly; the library picker edits the same copy.
    void uitRepertoireEnBinding() {
        Blad b;
        auto m = b.maak();
        QVERIFY(!m->kanUitRepertoire());
        b.a.zetRepertoire({repertoirestuk(u"R"_s, u"I"_s, u"L"_s)});
        QVERIFY(m->kanUitRepertoire());

        Werk onbekend = repertoirewerk(u"X"_s, u"Onbekend"_s);
        m->voegUitRepertoireToe({Repertoirekeuze{b.duo, u"Adagio"_s}, Repertoirekeuze{onbekend, std::nullopt},
                                 Repertoirekeuze{b.lied, std::nullopt}});
        QCOMPARE(m->programma().stukken.size(), 2);
        QCOMPARE(m->programma().stukken[0].werkId, u"W"_s);
        QCOMPARE(m->programma().stukken[0].tekst, u"Adagio"_s);
        QCOMPARE(m->programma().stukken[1].werkId, u"L"_s);
        QCOMPARE(m->alOpHetProgramma(), (QSet<QString>{u"W|Adagio"_s, u"L|"_s}));

        const Programmakiesbladmodel::Programmabinding binding = m->binding();
        Toonprogramma p = binding.lees();
        QCOMPARE(p, m->programma());
        p.stukken.removeFirst();
        binding.schrijf(p);
        QCOMPARE(m->alOpHetProgramma(), (QSet<QString>{u"L|"_s}));
        b.klok.verzet(1s);
        QCOMPARE(b.opgeslagen()->stukken.size(), 1);
        m.reset();
        QCOMPARE(binding.lees(), Toonprogramma());
        binding.schrijf(p);
    }
};

QTEST_GUILESS_MAIN(ProgrammabladModelTest)
#include "ProgrammabladModelTest.moc"
