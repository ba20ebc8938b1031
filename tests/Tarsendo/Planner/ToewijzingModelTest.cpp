#include "../../Kern/Opstelling.h"
#include "../../Wachten.h"

#include "Kern/Basis/Asyncstroom.h"
#include "Tarsendo/Planner/ToewijzingModel.h"

#include "Metatypen.h"
#include <QTest>

using namespace Qt::StringLiterals;

using Model = ToewijzingModel;
using Stap = Model::Stap;
using Filter = Model::Leerlingfilter;

Q_DECLARE_METATYPE(Stap)
Q_DECLARE_METATYPE(Filter)

namespace {

// A request of the pupil about the enrolment, answered or not, asked on 1 October 2025.
Lesmomentvraag vraag(const QString& id, const QString& leerlingId, const QString& inschrijvingId,
                     bool beantwoord) {
    Lesmomentvraag v;
    v.id = id;
    v.leerlingId = leerlingId;
    v.inschrijvingIds = {inschrijvingId};
    v.schooljaar = Schooljaar{2025};
    v.gevraagdOp = dagInBrussel(2025, 10, 1);
    v.vervaltOp = dagInBrussel(2025, 10, 30);
    if (beantwoord)
        v.antwoord = Lesmomentvraag::Antwoord{};
    return v;
}

// A loaded store on 2025 (today's year by the clock) with academies A1, A2 and A3 (no pupils).
struct Scherm {
    Opstelling o;
    Administratie& a;
    std::unique_ptr<Model> model;
    QStringList gebeurd; // "sluit" and "weekrooster", in order

    Scherm() : a(o.maak()) {
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A1"_s), academie(u"A2"_s), academie(u"A3"_s)});
        a.zetGeladen(true);
    }
    Model& maak() {
        model = std::make_unique<Model>(
            a, o.voorkeuren, [this] { gebeurd.append(u"sluit"_s); },
            [this] { gebeurd.append(u"weekrooster"_s); }, o.klok);
        return *model;
    }
    Model& m() { return *model; }
    QStringList lijst() const { return ids(model->leerlingenlijst()); }
    qsizetype keuzesVan(const QString& id) const {
        return a.inschrijvingMetId(id).value().lesmomenten.size();
    }
    // Whether the store was moved to another year since the log was last cleared.
    bool gewisseld() const {
        return std::ranges::any_of(o.g->log,
                                   [](const QString& r) { return r.startsWith(u"voorSchooljaar"_s); });
    }
};

// Pupils of A1 named so that their order shows the comparison: digits by value, case ignored, and a
// pupil without name as "Naamloze leerling"; Zoë has two subjects. A2 has Quinten, who has choices.
void vulLeerlingen(Scherm& s) {
    s.a.zetLeerlingen(
        {leerling(u"P1"_s, u"A1"_s, u"Bert"_s, u"Claes"_s), leerling(u"P2"_s, u"A1"_s, u"anna"_s, u"10"_s),
         leerling(u"P3"_s, u"A1"_s, u"Anna"_s, u"9"_s), leerling(u"P4"_s, u"A1"_s, {}, {}),
         leerling(u"P5"_s, u"A1"_s, u"Zoë"_s, u"Z"_s), leerling(u"Q1"_s, u"A2"_s, u"Quinten"_s, u"Q"_s)});
    s.a.zetLesuren({lesuur(u"U1"_s, u"A1"_s)});
    s.a.zetInschrijvingen({plaatsing(u"e5a"_s, u"P5"_s), plaatsing(u"e1"_s, u"P1"_s, {u"U1"_s}),
                           plaatsing(u"e2"_s, u"P2"_s), plaatsing(u"e3"_s, u"P3"_s),
                           plaatsing(u"e4"_s, u"P4"_s), plaatsing(u"e5b"_s, u"P5"_s, {u"U1"_s}),
                           plaatsing(u"q1"_s, u"Q1"_s, {u"U1"_s})});
    // Bert and Anna 9 answered; Anna 10 was asked about another enrolment.
    s.a.zetLesmomentvragen({vraag(u"v1"_s, u"P1"_s, u"e1"_s, true), vraag(u"v3"_s, u"P3"_s, u"e3"_s, true),
                            vraag(u"v2"_s, u"P2"_s, u"anders"_s, true),
                            vraag(u"vq"_s, u"Q1"_s, u"q1"_s, false)});
}

} // namespace

class ToewijzingModelTest : public QObject {
    Q_OBJECT

private slots:
    // The step at opening follows the proposals of the store's chosen academy; one that places the
    // pupil nowhere counts too.
    void opening_data() {
        QTest::addColumn<std::optional<QString>>("gekozen");
        QTest::addColumn<std::optional<QString>>("voorstelBij"); // the enrolment with a proposal
        QTest::addColumn<bool>("nergens");
        QTest::addColumn<Stap>("stap");
        const auto geen = std::optional<QString>();
        QTest::newRow("academie met voorstel")
            << std::optional(u"A1"_s) << std::optional(u"e1"_s) << false << Stap::voorstel;
        QTest::newRow("voorstel nergens")
            << std::optional(u"A1"_s) << std::optional(u"e1"_s) << true << Stap::voorstel;
        QTest::newRow("voorstel bij een andere academie")
            << std::optional(u"A1"_s) << std::optional(u"q1"_s) << false << Stap::lesmomenten;
        QTest::newRow("alle academies") << geen << std::optional(u"q1"_s) << false << Stap::voorstel;
        QTest::newRow("geen voorstel") << geen << geen << false << Stap::lesmomenten;
    }
    void opening() {
        QFETCH(std::optional<QString>, gekozen);
        QFETCH(std::optional<QString>, voorstelBij);
        QFETCH(bool, nergens);
        QFETCH(Stap, stap);
        Scherm s;
        vulLeerlingen(s);
        s.a.zetGekozenAcademie(gekozen);
        if (voorstelBij)
            s.a.wijzigInschrijvingen([&](QList<Inschrijving>& lijst) {
                for (Inschrijving& i : lijst)
                    if (i.id == *voorstelBij)
                        i.voorstel = Lesuurvoorstel{
                            nergens ? std::optional<QString>() : std::optional(u"U1"_s), false};
            });
        Model& m = s.maak();
        QCOMPARE(m.academieId(), gekozen);
        QCOMPARE(m.stap(), stap);
        QCOMPARE(m.leerlingfilter(), Filter::iedereen);
        QVERIFY(!m.laadtJaar());
    }

    // Showing cleans the choices of hours that are gone, for every academy, not only the chosen one.
    void tonenRuimtOp() {
        Scherm s;
        vulLeerlingen(s);
        s.a.zetGekozenAcademie(u"A1"_s);
        s.a.wijzigInschrijvingen(
            [](QList<Inschrijving>& l) { l.last().lesmomenten.append(lesmomentkeuze(u"weg"_s)); });
        Model& m = s.maak();
        QCOMPARE(s.keuzesVan(u"q1"_s), 2);
        m.toon();
        QCOMPARE(s.keuzesVan(u"q1"_s), 1);
        QCOMPARE(s.keuzesVan(u"e1"_s), 1);
    }

    // The switch: forward from today's year, back to it from any other, also an earlier one.
    void jaarknop_data() {
        QTest::addColumn<qint64>("jaar");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("symbool");
        QTest::addColumn<QString>("hulp");
        QTest::addColumn<qint64>("doel");
        QTest::newRow("lopend jaar") << qint64(2025) << u"Naar volgend schooljaar"_s
                                     << u"arrow.forward.circle"_s
                                     << u"Het lesrooster van volgend schooljaar voorbereiden"_s
                                     << qint64(2026);
        QTest::newRow("volgend jaar")
            << qint64(2026) << u"Naar 2025–2026"_s << u"arrow.uturn.backward.circle"_s
            << u"Terug naar het lopende schooljaar"_s << qint64(2025);
        QTest::newRow("vorig jaar") << qint64(2024) << u"Naar 2025–2026"_s << u"arrow.uturn.backward.circle"_s
                                    << u"Terug naar het lopende schooljaar"_s << qint64(2025);
    }
    void jaarknop() {
        QFETCH(qint64, jaar);
        QFETCH(QString, tekst);
        QFETCH(QString, symbool);
        QFETCH(QString, hulp);
        QFETCH(qint64, doel);
        Scherm s;
        s.a.zetSchooljaar(Schooljaar{jaar});
        Model& m = s.maak();
        const Model::Jaarknop knop = m.jaarknop();
        QCOMPARE(knop.tekst, tekst);
        QCOMPARE(knop.symbool, symbool);
        QCOMPARE(knop.hulp, hulp);
        QCOMPARE(knop.doel, Schooljaar{doel});
        QVERIFY(knop.aan);
        wacht(m.wisselJaar());
        QCOMPARE(s.a.schooljaar(), Schooljaar{doel});
        QCOMPARE(m.titel(), u"Voorlopig lesrooster "_s + Schooljaar{doel}.label());
    }

    // While the year loads the switch is off, the reasons and the notice are gone; a load that fails
    // still ends the switch, with the step decided from what the store then holds, and leaves the
    // choices of next year's enrolments in memory alone.
    void jaarwisselMetLeesfout() {
        Scherm s;
        vulLeerlingen(s);
        s.a.zetGekozenAcademie(u"A1"_s);
        s.a.wijzigInschrijvingen([](QList<Inschrijving>& l) {
            l[1].voorstel = Lesuurvoorstel{u"U1"_s, false};
            l.append(plaatsing(u"n1"_s, u"P1"_s, {u"N1"_s}, {}, {}, 2026));
        });
        s.o.g->lezenFaaltVoor.insert(Schooljaar{2026});
        Model& m = s.maak();
        QCOMPARE(m.stap(), Stap::voorstel);
        m.zetMelding(u"3 leerlingen geplaatst."_s);
        m.zetRedenen({{u"e2"_s, Roosterplanner::Reden::allesVol}});
        auto [poort, bron] = Asyncstroom<int>::maak();
        s.o.g->poort = poort;
        auto taak = m.wisselJaar();
        QVERIFY(m.laadtJaar());
        QVERIFY(!m.jaarknop().aan);
        QVERIFY(m.redenen().isEmpty());
        QCOMPARE(m.melding(), std::nullopt);
        QCOMPARE(s.a.schooljaar(), Schooljaar{2026});
        bron.sluit();
        wacht(std::move(taak));
        QVERIFY(s.a.laadfout().has_value());
        QVERIFY(!m.laadtJaar());
        QVERIFY(m.jaarknop().aan);
        QCOMPARE(m.stap(), Stap::lesmomenten);
        QCOMPARE(s.keuzesVan(u"n1"_s), 1);
    }

    // After a switch that loads, the step follows the new year's proposals; a sheet that closes while
    // the year loads is left alone by the switch.
    void jaarwisselBeslistStap() {
        Scherm s;
        vulLeerlingen(s);
        s.o.g->leerlingen = s.a.leerlingen();
        s.o.g->academies = s.a.academies();
        s.o.g->lesuren = {lesuur(u"N1"_s, u"A1"_s, 2026)};
        s.o.g->anderJaar.insert(Schooljaar{2026}, {plaatsing(u"n1"_s, u"P1"_s, {u"N1"_s, u"weg"_s}, {},
                                                             Lesuurvoorstel{u"N1"_s, false}, 2026)});
        s.a.zetGekozenAcademie(u"A1"_s);
        Model& m = s.maak();
        QCOMPARE(m.stap(), Stap::lesmomenten);
        wacht(m.wisselJaar());
        QCOMPARE(m.stap(), Stap::voorstel);
        QCOMPARE(s.keuzesVan(u"n1"_s), 1); // the gone hour is cleaned after loading
        QCOMPARE(m.jaarknop().tekst, u"Naar 2025–2026"_s);

        auto [poort, bron] = Asyncstroom<int>::maak();
        s.o.g->poort = poort;
        auto taak = m.wisselJaar();
        s.model.reset();
        bron.sluit();
        wacht(std::move(taak));
        QCOMPARE(s.a.schooljaar(), Schooljaar{2025});
    }

    // Closing takes the store back to today's year unless the way to the week timetable kept the
    // year in view; only the first close switches.
    void sluiten_data() {
        QTest::addColumn<qint64>("jaar");
        QTest::addColumn<bool>("naarWeekrooster");
        QTest::addColumn<qint64>("daarna");
        QTest::addColumn<bool>("gewisseld");
        QTest::newRow("ander jaar") << qint64(2026) << false << qint64(2025) << true;
        QTest::newRow("lopend jaar") << qint64(2025) << false << qint64(2025) << false;
        QTest::newRow("naar het weekrooster") << qint64(2026) << true << qint64(2026) << false;
    }
    void sluiten() {
        QFETCH(qint64, jaar);
        QFETCH(bool, naarWeekrooster);
        QFETCH(qint64, daarna);
        QFETCH(bool, gewisseld);
        Scherm s;
        s.a.zetSchooljaar(Schooljaar{jaar});
        Model& m = s.maak();
        m.zetKiezerVoor(u"e1"_s);
        if (naarWeekrooster) {
            m.naarWeekrooster();
            QCOMPARE(s.gebeurd, (QStringList{u"sluit"_s, u"weekrooster"_s}));
            QCOMPARE(m.blijfOp(), std::optional(Schooljaar{jaar}));
            QCOMPARE(m.kiezerVoor(), std::nullopt);
        }
        // The sheet may be gone before the year has loaded.
        auto taak = m.verdwijn();
        s.model.reset();
        wacht(std::move(taak));
        QCOMPARE(s.a.schooljaar(), Schooljaar{daarna});
        QCOMPARE(s.gewisseld(), gewisseld);
    }

    // Only the first close moves the store: a later one leaves a year chosen elsewhere alone.
    void sluitenEenmaal() {
        Scherm s;
        s.a.zetSchooljaar(Schooljaar{2026});
        Model& m = s.maak();
        wacht(m.verdwijn());
        QCOMPARE(s.a.schooljaar(), Schooljaar{2025});
        wacht(s.a.kiesSchooljaar(Schooljaar{2026}));
        s.o.g->log.clear();
        wacht(m.verdwijn());
        QCOMPARE(s.a.schooljaar(), Schooljaar{2026});
        QVERIFY(!s.gewisseld());
    }

    // Order by name, counts by distinct pupil, and the request button's count of answers to review.
    void lijstEnKop() {
        Scherm s;
        vulLeerlingen(s);
        s.a.zetGekozenAcademie(u"A1"_s);
        Model& m = s.maak();
        QCOMPARE(ids(m.planlijst()), (QStringList{u"e3"_s, u"e2"_s, u"e1"_s, u"e4"_s, u"e5a"_s, u"e5b"_s}));
        QCOMPARE(m.leerlingnaam(m.planlijst().at(3)), u"Naamloze leerling"_s);
        QCOMPARE(m.ondertitel(), u"5 leerlingen · 1 lesuren"_s);
        QCOMPARE(m.naTeKijken(), 2);
        QCOMPARE(m.vraagknop(), u"Lesmomenten opvragen… (2)"_s);
        QCOMPARE(m.vraaghulp(), u"Je leerlingen vragen wanneer ze kunnen · 2 antwoorden na te kijken"_s);
        QCOMPARE(m.filtertekst(Filter::nakijken), u"Na te kijken (2)"_s);
        QVERIFY(m.kanOpvragen());

        m.zetAcademieId(u"A2"_s);
        QCOMPARE(m.ondertitel(), u"1 leerling · 0 lesuren"_s);
        QCOMPARE(m.vraagknop(), u"Lesmomenten opvragen…"_s);
        QCOMPARE(m.vraaghulp(), u"Je leerlingen vragen wanneer ze kunnen"_s);
        QCOMPARE(m.filtertekst(Filter::nakijken), u"Na te kijken"_s);
        QVERIFY(!m.kanOpvragen());

        // A row's buttons open the picker and the review on this sheet.
        m.zetAcademieId(u"A1"_s);
        const LeerlingmomentrijModel bert = m.rij(m.planlijst().at(2));
        bert.wijzig();
        QCOMPARE(m.kiezerVoor(), std::optional(u"e1"_s));
        bert.kijkNa();
        QCOMPARE(m.nakijken().value().id, u"v1"_s);

        // One answer: no plural ending; the review count follows the store.
        s.a.wijzigLesmomentvragen(
            [](QList<Lesmomentvraag>& l) { l[0].overgenomenOp = dagInBrussel(2025, 10, 14); });
        m.zetAcademieId(u"A1"_s);
        QCOMPARE(m.vraaghulp(), u"Je leerlingen vragen wanneer ze kunnen · 1 antwoord na te kijken"_s);
    }

    void filterEnZoek_data() {
        QTest::addColumn<QString>("academie");
        QTest::addColumn<Filter>("filter");
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QStringList>("lijst");
        QTest::addColumn<QString>("tekst"); // empty: none
        QTest::newRow("iedereen") << u"A1"_s << Filter::iedereen << QString()
                                  << QStringList{u"e3"_s, u"e2"_s, u"e1"_s, u"e4"_s, u"e5a"_s, u"e5b"_s}
                                  << QString();
        QTest::newRow("zoek zonder hoofdletters")
            << u"A1"_s << Filter::iedereen << u"ANNA"_s << QStringList{u"e3"_s, u"e2"_s} << QString();
        QTest::newRow("zoek op naamloos")
            << u"A1"_s << Filter::iedereen << u"naamloze"_s << QStringList{u"e4"_s} << QString();
        QTest::newRow("zoektekst niet bijgeknipt")
            << u"A1"_s << Filter::iedereen << u" bert"_s << QStringList() << u"Niemand gevonden."_s;
        QTest::newRow("zonder lesmomenten") << u"A1"_s << Filter::zonderLesmomenten << QString()
                                            << QStringList{u"e3"_s, u"e2"_s, u"e4"_s, u"e5a"_s} << QString();
        QTest::newRow("zonder lesmomenten en zoek")
            << u"A1"_s << Filter::zonderLesmomenten << u"bert"_s << QStringList() << u"Niemand gevonden."_s;
        QTest::newRow("iedereen heeft lesmomenten") << u"A2"_s << Filter::zonderLesmomenten << QString()
                                                    << QStringList() << u"Iedereen heeft al lesmomenten."_s;
        QTest::newRow("na te kijken")
            << u"A1"_s << Filter::nakijken << QString() << QStringList{u"e3"_s, u"e1"_s} << QString();
        QTest::newRow("niets na te kijken")
            << u"A2"_s << Filter::nakijken << u"x"_s << QStringList() << u"Er is niets na te kijken."_s;
        QTest::newRow("niemand ingeschreven") << u"A3"_s << Filter::nakijken << u"x"_s << QStringList()
                                              << u"Geen leerlingen ingeschreven in 2025–2026."_s;
    }
    void filterEnZoek() {
        QFETCH(QString, academie);
        QFETCH(Filter, filter);
        QFETCH(QString, zoek);
        QFETCH(QStringList, lijst);
        QFETCH(QString, tekst);
        Scherm s;
        vulLeerlingen(s);
        Model& m = s.maak();
        m.zetAcademieId(academie);
        m.zetLeerlingfilter(filter);
        m.zetZoek(zoek);
        QCOMPARE(s.lijst(), lijst);
        QCOMPARE(m.lijsttekst().value_or(QString()), tekst);
    }

    // What "Voer door" writes and says: the proposed hour replaces this year's weekly hour, a pupil
    // placed nowhere keeps only its other hours, and the sheet returns to the first step.
    void doorvoeren_data() {
        QTest::addColumn<QList<Inschrijving>>("voor");
        QTest::addColumn<QStringList>("uren"); // the first enrolment's hours afterwards
        QTest::addColumn<QString>("melding");
        const auto voorstel = [](std::optional<QString> uur) {
            return Lesuurvoorstel{std::move(uur), false};
        };
        QTest::newRow("een") << QList{plaatsing(u"e1"_s, u"P1"_s, {}, {u"U1"_s}, voorstel(u"U2"_s))}
                             << QStringList{u"U2"_s} << u"1 leerling kreeg een lesuur."_s;
        QTest::newRow("geen: hetzelfde uur")
            << QList{plaatsing(u"e1"_s, u"P1"_s, {}, {u"U1"_s}, voorstel(u"U1"_s))} << QStringList{u"U1"_s}
            << u"0 leerlingen kregen een lesuur."_s;
        // Who lost the hour is named, not counted among those who got one.
        QTest::newRow("nergens, groepsuur blijft")
            << QList{plaatsing(u"e1"_s, u"P1"_s, {}, {u"G"_s, u"U1"_s}, voorstel(std::nullopt)),
                     plaatsing(u"e2"_s, u"P2"_s, {}, {}, voorstel(u"U1"_s))}
            << QStringList{u"G"_s} << u"1 leerling kreeg een lesuur \u2014 geen lesuur meer: Bart Claes."_s;
        QTest::newRow("twee zonder lesuur, op naam")
            << QList{plaatsing(u"e1"_s, u"P1"_s, {}, {u"U1"_s}, voorstel(std::nullopt)),
                     plaatsing(u"e2"_s, u"P2"_s, {}, {}, voorstel(u"U1"_s)),
                     plaatsing(u"e3"_s, u"P3"_s, {}, {u"U2"_s}, voorstel(std::nullopt))}
            << QStringList{}
            << u"1 leerling kreeg een lesuur \u2014 geen lesuur meer: An Peeters, Bart Claes."_s;
    }
    void doorvoeren() {
        QFETCH(QList<Inschrijving>, voor);
        QFETCH(QStringList, uren);
        QFETCH(QString, melding);
        Scherm s;
        s.a.zetLeerlingen({leerling(u"P1"_s, u"A1"_s, u"Bart"_s, u"Claes"_s), leerling(u"P2"_s, u"A1"_s),
                           leerling(u"P3"_s, u"A1"_s, u"An"_s)});
        Lesuur groep = lesuur(u"G"_s, u"A1"_s, 2025, Weekdag::vrijdag);
        groep.vak = u"Koor"_s;
        s.a.zetLesuren({lesuur(u"U1"_s, u"A1"_s), lesuur(u"U2"_s, u"A1"_s, 2025, Weekdag::dinsdag), groep});
        s.a.zetInschrijvingen(voor);
        s.a.zetGekozenAcademie(u"A1"_s);
        Model& m = s.maak();
        QCOMPARE(m.stap(), Stap::voorstel);
        QVERIFY(m.kanDoorvoeren());
        m.zetRedenen({{u"e9"_s, Roosterplanner::Reden::geenLesmomenten}});
        m.zetDoorvoeren(true);
        m.voerDoor();
        QCOMPARE(s.a.inschrijvingMetId(u"e1"_s)->lesuurIds, uren);
        QCOMPARE(m.melding(), std::optional(melding));
        QCOMPARE(m.stap(), Stap::lesmomenten);
        QVERIFY(m.redenen().isEmpty());
        QVERIFY(!m.doorvoeren());
        QVERIFY(!m.kanDoorvoeren());
    }

    // The question before applying: in the running year it says from which day the new hours count;
    // next year's timetable counts from the start.
    void doorvoervraag() {
        Scherm s;
        Model& m = s.maak();
        QCOMPARE(m.doorvoertekst(),
                 ToewijzingModel::doorvoerbericht +
                     u" De nieuwe lesuren gelden vanaf morgen, donderdag 16 oktober. De lessen "
                     u"tot dan, en latere lessen die al ingevuld, verplaatst of afgelast zijn, "
                     u"houden hun lesuur."_s);
        s.a.zetSchooljaar(Schooljaar{2026});
        QCOMPARE(m.doorvoertekst(), ToewijzingModel::doorvoerbericht);
    }

    // The two widths are read and written within their bounds.
    void breedtes_data() {
        QTest::addColumn<QCborValue>("bewaard");
        QTest::addColumn<double>("palet");
        QTest::addColumn<double>("zijkolom");
        QTest::newRow("niets") << QCborValue() << 280.0 << 250.0;
        QTest::newRow("te smal") << QCborValue(100) << 220.0 << 200.0;
        QTest::newRow("te breed") << QCborValue(900.0) << 520.0 << 480.0;
        QTest::newRow("binnen de grenzen") << QCborValue(300.5) << 300.5 << 300.5;
        QTest::newRow("geen getal") << QCborValue(u"300"_s) << 280.0 << 250.0;
    }
    void breedtes() {
        QFETCH(QCborValue, bewaard);
        QFETCH(double, palet);
        QFETCH(double, zijkolom);
        Scherm s;
        s.o.voorkeuren.zet(Model::paletbreedteSleutel, bewaard);
        s.o.voorkeuren.zet(Model::zijkolombreedteSleutel, bewaard);
        Model& m = s.maak();
        QCOMPARE(m.paletbreedte(), palet);
        QCOMPARE(m.zijkolombreedte(), zijkolom);
        m.zetPaletbreedte(1000);
        m.zetZijkolombreedte(10);
        QCOMPARE(s.o.voorkeuren.getal(u"toewijzing.paletbreedte"_s), std::optional(520.0));
        QCOMPARE(s.o.voorkeuren.getal(u"toewijzing.zijkolombreedte"_s), std::optional(200.0));
    }

    // The step bar: help per step, and the pointer leaving only clears the step it named.
    void stappen() {
        Scherm s;
        Model& m = s.maak();
        QCOMPARE(m.staphulp(Stap::lesmomenten), u"Hier ben je nu"_s);
        QCOMPARE(m.staphulp(Stap::voorstel), u"Ga naar: verdelen"_s);
        m.zetStap(Stap::voorstel);
        QCOMPARE(m.staphulp(Stap::lesmomenten), u"Ga naar: wanneer kunnen ze?"_s);
        m.wijsAan(Stap::voorstel);
        m.verlaat(Stap::lesmomenten);
        QCOMPARE(m.aangewezenStap(), std::optional(Stap::voorstel));
        m.verlaat(Stap::voorstel);
        QCOMPARE(m.aangewezenStap(), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(ToewijzingModelTest)
#include "ToewijzingModelTest.moc"
