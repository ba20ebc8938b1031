// A stored file that a change of a record lets go of goes only once the repository accepted the
// record's write: a refused write keeps it, and a write the server has not answered yet (offline)
// keeps it until it does. A replacement's new file goes when the write was refused.
#include "Gebeurtenissen.h"
#include "Nepbestandsopslag.h"
#include "Opstelling.h"
#include "Wachten.h"

#include "Kern/Administratie/Bestandswissel.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString lesId = u"I1_20251013"_s;

// Takes every write at once as the recording repository does; the writes named in `g->weigert` are
// refused there and then, as this computer's database would. With `laat` the writes the store
// follows are answered only when the test gives an answer, as a server that is out of reach for now.
class Serverbewaarplaats : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    bool laat = false;
    std::pair<Asyncstroom<Bevestiging>, Asyncstroom<Bevestiging>::Bron> antwoorden =
        Asyncstroom<Bevestiging>::maak();
    QList<Deellink> links;
    QList<Deellink> bewaardeLinks;

    QCoro::Task<Bevestiging> bevestigd(std::function<QCoro::Task<>(Bewaarplaats&)> schrijven) override {
        QCoro::Task<Bevestiging> hier = Nepbewaarplaats::bevestigd(std::move(schrijven));
        const Bevestiging meteen = co_await std::move(hier);
        if (!laat)
            co_return meteen;
        const Asyncstroom<Bevestiging> stroom = antwoorden.first;
        QCoro::Task<std::optional<Bevestiging>> volgende = stroom.volgende();
        const std::optional<Bevestiging> later = co_await std::move(volgende);
        co_return later.value_or(Bevestiging::vanOnbeantwoord());
    }
    QCoro::Task<> bewaarToonprogramma(Toonprogramma programma) override {
        return neemAan(u"bewaarToonprogramma "_s + programma.id);
    }
    QCoro::Task<> verwijderToonprogramma(QString id) override {
        return neemAan(u"verwijderToonprogramma "_s + id);
    }
    QCoro::Task<> verwijderMateriaalstuk(QString id) override {
        return neemAan(u"verwijderMateriaalstuk "_s + id);
    }
    QCoro::Task<QList<Deellink>> haalDeellinks(QString) override {
        QList<Deellink> uit = links;
        co_return uit;
    }
    QCoro::Task<> bewaarDeellink(Deellink link) override {
        bewaardeLinks.append(link);
        co_return;
    }

private:
    QCoro::Task<> neemAan(QString naam) {
        g->log.append(naam);
        if (g->weigert.contains(naam))
            throw Nepfout("geweigerd");
        co_return;
    }
};

Les::Bijlage pdf(const QString& id) {
    return Les::Bijlage{id, u"Etude"_s, u"application/pdf"_s, dagInBrussel(2025, 10, 13), std::nullopt};
}

// A teacher with one of everything that holds a stored file, each file in storage.
struct Winkel {
    Opstelling o;
    std::shared_ptr<Nepbestandsopslag> opslag = std::make_shared<Nepbestandsopslag>(o.g);
    std::shared_ptr<Serverbewaarplaats> server = std::make_shared<Serverbewaarplaats>(o.g);
    Administratie a{server, record<Leerkracht>([](Leerkracht& l) { l.id = u"L1"_s; }),
                    opslag, &o.doelen,
                    o.klok, o.voorkeuren};
    const Les::Bijlage bijlage = pdf(u"B1"_s);
    const Materiaalstuk stuk{
        u"M1"_s, u"Etude"_s, u"application/pdf"_s, std::nullopt, dagInBrussel(2025, 10, 1), std::nullopt};
    const Werk::Bestand bestand{u"F1"_s,
                                u"Etude.pdf"_s,
                                Werk::Bestand::Soort::solo,
                                u"leerkrachten/L1/werken/W1/F1.pdf"_s,
                                std::nullopt,
                                3};
    Toonprogramma programma = Toonprogramma::nieuw(u"R"_s, u"I1"_s, Schooljaar{2025});

    Winkel() {
        a.zetSchooljaar(Schooljaar{2025});
        Inschrijving i = inschrijving(u"I1"_s, u"P1"_s);
        i.jaarplan.bijlagen = {bijlage};
        a.zetInschrijvingen({i});
        Jaarplansjabloon sjabloon;
        sjabloon.id = u"T"_s;
        sjabloon.naam = u"Eerste jaar"_s;
        sjabloon.bijlagen = {bijlage};
        a.zetJaarplansjablonen({sjabloon});
        programma.bijlagen = {bijlage};
        a.zetToonprogrammas({programma});
        a.zetMateriaal({stuk});
        Werk werk;
        werk.id = u"W1"_s;
        werk.titel = u"Etude"_s;
        werk.bestanden = {bestand};
        a.zetWerken({werk});
        Les l = les(lesId, u"I1"_s);
        l.opnames = {Les::Opname{u"O1"_s, 10, dagInBrussel(2025, 10, 13), QString(), u"audio/mp4"_s}};
        a.zetLessen({l});
        for (const QString& pad : {jaarplanbijlage(), sjabloonbijlage(), programmabijlage(), materiaal(),
                                   bestand.opslagPad, opname(u"O1"_s)})
            opslag->bestanden.insert(pad, "inhoud");
        o.g->log.clear();
    }

    QString jaarplanbijlage() const { return opslag->jaarplanbijlagepad(u"I1"_s, bijlage.id, u"pdf"_s); }
    QString sjabloonbijlage() const {
        return opslag->jaarplanbijlagepad(u"sjabloon-T"_s, bijlage.id, u"pdf"_s);
    }
    QString programmabijlage() const {
        return opslag->programmabijlagepad(programma.id, bijlage.id, u"pdf"_s);
    }
    QString materiaal() const {
        return opslag->bijlagepad(Eigenmateriaal::opslagmap.toString(), stuk.id, u"pdf"_s);
    }
    QString opname(const QString& id) const { return opslag->opnamepad(lesId, id); }
    bool heeft(const QString& pad) const { return opslag->bestanden.contains(pad); }
    Les les0() const { return a.lessen().first(); }
};

// Each place that lets go of a stored file: what it does, the write that must be accepted first, and
// the file.
struct Plek {
    std::function<void(Winkel&)> doe;
    QString schrijfactie;
    std::function<QString(const Winkel&)> bestand;
};

const QMap<QString, Plek>& plekken() {
    static const QMap<QString, Plek> alle{
        {u"jaarplanbijlage"_s,
         {[](Winkel& w) { w.a.verwijderJaarplanbijlage(w.bijlage, u"I1"_s); }, u"bewaarInschrijving I1"_s,
          &Winkel::jaarplanbijlage}},
        {u"sjabloonbijlage"_s,
         {[](Winkel& w) { w.a.verwijderSjabloonbijlage(w.bijlage, u"T"_s); }, u"bewaarJaarplansjabloon T"_s,
          &Winkel::sjabloonbijlage}},
        {u"sjabloon verwijderd"_s,
         {[](Winkel& w) { w.a.verwijderJaarplansjabloon(u"T"_s); }, u"verwijderJaarplansjabloon T"_s,
          &Winkel::sjabloonbijlage}},
        {u"programmabijlage"_s,
         {[](Winkel& w) { w.a.verwijderProgrammabijlage(w.bijlage, w.programma); },
          u"bewaarToonprogramma R_I1"_s, &Winkel::programmabijlage}},
        {u"programma verwijderd"_s,
         {[](Winkel& w) { w.a.verwijderToonprogramma(w.programma); }, u"verwijderToonprogramma R_I1"_s,
          &Winkel::programmabijlage}},
        {u"eigen materiaal"_s,
         {[](Winkel& w) { w.a.verwijderMateriaalstuk(w.stuk); }, u"verwijderMateriaalstuk M1"_s,
          &Winkel::materiaal}},
        {u"bestand van een werk"_s,
         {[](Winkel& w) { w.a.verwijderBestand(w.bestand, u"W1"_s); }, u"bewaarWerk W1"_s,
          [](const Winkel& w) { return w.bestand.opslagPad; }}},
        {u"werk verwijderd"_s,
         {[](Winkel& w) { w.a.verwijderWerk(u"W1"_s); }, u"verwijderWerk W1"_s,
          [](const Winkel& w) { return w.bestand.opslagPad; }}},
        {u"les verwijderd"_s,
         {[](Winkel& w) { w.a.verwijderLes(lesId); }, u"verwijderLes "_s + lesId,
          [](const Winkel& w) { return w.opname(u"O1"_s); }}},
    };
    return alle;
}

} // namespace

Q_DECLARE_METATYPE(Bevestiging)

class BestandswisselTest : public QObject {
    Q_OBJECT

private slots:
    // The write is answered at once, as on this computer: refused, every file stays; accepted, the
    // file goes after the write.
    void bestandGaatNaDeAanvaardeSchrijfactie_data() {
        QTest::addColumn<QString>("plek");
        QTest::addColumn<bool>("geweigerd");
        for (const QString& plek : plekken().keys()) {
            QTest::addRow("%s, aanvaard", qPrintable(plek)) << plek << false;
            QTest::addRow("%s, geweigerd", qPrintable(plek)) << plek << true;
        }
    }
    void bestandGaatNaDeAanvaardeSchrijfactie() {
        QFETCH(QString, plek);
        QFETCH(bool, geweigerd);
        const Plek& p = plekken().value(plek);
        Winkel w;
        if (geweigerd)
            w.o.g->weigert = {p.schrijfactie};
        p.doe(w);
        verwerkGebeurtenissen(5);
        const QString bestand = p.bestand(w);
        QCOMPARE(w.heeft(bestand), geweigerd);
        if (!geweigerd) {
            const QStringList log = w.o.g->log;
            QVERIFY(log.indexOf(p.schrijfactie) >= 0);
            QVERIFY(log.indexOf(p.schrijfactie) < log.indexOf(u"wis "_s + bestand));
        }
    }

    // While the server has not answered (offline) the file stays; it goes when the write is
    // accepted, and stays for good when it is refused later or no answer will come.
    void bestandWachtOpHetAntwoordVanDeServer_data() {
        QTest::addColumn<QString>("plek");
        QTest::addColumn<int>("antwoord"); // 0 accepted, 1 refused, 2 never
        for (const QString& plek : {u"jaarplanbijlage"_s, u"eigen materiaal"_s, u"werk verwijderd"_s}) {
            QTest::addRow("%s, later aanvaard", qPrintable(plek)) << plek << 0;
            QTest::addRow("%s, later geweigerd", qPrintable(plek)) << plek << 1;
            QTest::addRow("%s, geen antwoord", qPrintable(plek)) << plek << 2;
        }
    }
    void bestandWachtOpHetAntwoordVanDeServer() {
        QFETCH(QString, plek);
        QFETCH(int, antwoord);
        const Plek& p = plekken().value(plek);
        Winkel w;
        w.server->laat = true;
        p.doe(w);
        verwerkGebeurtenissen(5);
        QVERIFY(w.o.g->log.contains(p.schrijfactie));
        QVERIFY(w.heeft(p.bestand(w)));
        if (antwoord == 0)
            w.server->antwoorden.second.geef(Bevestiging::vanAanvaard());
        else if (antwoord == 1)
            w.server->antwoorden.second.geef(Bevestiging::vanWeigering(u"Geen toegang."_s));
        else
            w.server->antwoorden.second.sluit();
        verwerkGebeurtenissen(5);
        QCOMPARE(w.heeft(p.bestand(w)), antwoord != 0);
    }

    // A recording replaced in a lesson: the old file and the share links that point at it stay until
    // the lesson's write was accepted, then the links follow and the old file goes. Refused, the new
    // file goes, the links stay and the teacher is told.
    void opnameVervangen_data() {
        QTest::addColumn<int>("antwoord"); // 0 accepted, 1 refused
        QTest::addColumn<QString>("melding");
        QTest::newRow("aanvaard") << 0 << QString();
        QTest::newRow("geweigerd")
            << 1
            << u"De ingekorte opname kon niet bewaard worden: Geen toegang. Er is niets "
               u"veranderd."_s;
    }
    void opnameVervangen() {
        QFETCH(int, antwoord);
        QFETCH(QString, melding);
        Winkel w;
        w.server->laat = true;
        Deellink link;
        link.id = u"D1"_s;
        link.werkId = lesId;
        link.opslagPad = w.opname(u"O1"_s);
        w.server->links = {link};
        const std::optional<Les::Opname> nieuw =
            wacht(w.a.vervangOpname("kort", 4.5, w.les0().opnames.first(), lesId));
        QVERIFY(nieuw);
        QVERIFY(w.heeft(w.opname(nieuw->id)));
        Les l = w.les0();
        l.opnames = {*nieuw};
        QCoro::Task<Bevestiging> taak =
            w.a.wisselBestanden([&] { w.a.bewaarLes(l); }, w.a.opnamewissel(lesId, u"O1"_s, nieuw->id));
        verwerkGebeurtenissen(5);
        QVERIFY(w.o.g->log.contains(u"bewaarLes "_s + lesId));
        QVERIFY(w.heeft(w.opname(u"O1"_s)));
        QVERIFY(w.server->bewaardeLinks.isEmpty());

        w.server->antwoorden.second.geef(antwoord == 0 ? Bevestiging::vanAanvaard()
                                                       : Bevestiging::vanWeigering(u"Geen toegang."_s));
        const Bevestiging b = wacht(std::move(taak));
        QCOMPARE(w.heeft(w.opname(u"O1"_s)), antwoord == 1);
        QCOMPARE(w.heeft(w.opname(nieuw->id)), antwoord == 0);
        QCOMPARE(w.server->bewaardeLinks.size(), antwoord == 0 ? 1 : 0);
        if (antwoord == 0)
            QCOMPARE(w.server->bewaardeLinks.first().opslagPad, w.opname(nieuw->id));
        QCOMPARE(Bestandswissel::melding(u"De ingekorte opname"_s, b).value_or(QString()), melding);
    }

    // Of several writes, the files follow only a unanimous answer; with a mixed or missing one both
    // the old and the new files stay.
    void gemengdeAntwoordenHoudenAlles_data() {
        QTest::addColumn<Bevestiging>("antwoord");
        QTest::addColumn<QStringList>("weg");
        QTest::newRow("aanvaard") << Bevestiging{2, 0, 0, {}} << QStringList{u"oud"_s};
        QTest::newRow("geweigerd") << Bevestiging{0, 2, 0, u"nee"_s} << QStringList{u"nieuw"_s};
        QTest::newRow("gemengd") << Bevestiging{1, 1, 0, u"nee"_s} << QStringList{};
        QTest::newRow("een zonder antwoord") << Bevestiging{1, 0, 1, {}} << QStringList{};
        QTest::newRow("niets geschreven") << Bevestiging{} << QStringList{};
    }
    void gemengdeAntwoordenHoudenAlles() {
        QFETCH(Bevestiging, antwoord);
        QFETCH(QStringList, weg);
        QCOMPARE((Bestandswissel{{u"oud"_s}, {u"nieuw"_s}, {}}.teWissen(antwoord)), weg);
    }
};

QTEST_GUILESS_MAIN(BestandswisselTest)
#include "BestandswisselTest.moc"
