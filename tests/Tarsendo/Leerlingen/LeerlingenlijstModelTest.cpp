/*
 * Checks the decisions behind the pupils list without showing one: who is listed and in what
 * order, which texts and buttons go with it, and what clicks, arrow keys and drops do. A fresh
 * store, main-window model and list model are built for each case. The store supplies pupils and
 * enrolments, and the list filters and sorts them. The order shown and the selection live in the
 * main window's state, so the tests read them back from there. Time comes from a fake timer that
 * moves when a test moves it.
 */
#include "../../Kern/Opstelling.h"

#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Leerlingen/LeerlingenlijstModel.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Z = Zijbalkkeuze;

namespace {

// Makes an enrolment for 2025, the store's current year, with the three fields that decide whether
// it is complete. Passing std::nullopt as the study year gives an incomplete one.
Inschrijving vak(const QString& id, const QString& leerlingId, const QString& instrument,
                 std::optional<Leerjaar> leerjaar, const QString& doelgroep = u"kind"_s) {
    Inschrijving i = inschrijving(id, leerlingId, 2025, instrument);
    i.leerjaar = leerjaar;
    i.doelgroep = doelgroep;
    return i;
}

// Two academies in 2025–2026. Ann (3.2), Bart (2.1 and 3.1), Céline (no study year) and Eva
// (archived) are at A1; Dirk (not enrolled) and Frank (an adult in 3.2) at A2. Shown in name order:
// Ann, Bart, Céline, Dirk, Frank.
struct Lijst {
    // The declaration order matters: the list model is built on the main-window model and the
    // timer, and the main-window model on the store. Members are destroyed in reverse, so each
    // goes before what it uses.
    Opstelling o;
    NepWekker wekker;
    std::unique_ptr<HoofdSchermModel> hoofd;
    std::unique_ptr<LeerlingenlijstModel> model;

    explicit Lijst(Z keuze = Z::alleLeerlingen) {
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A1"_s, u"Noord"_s), academie(u"A2"_s, u"Zuid"_s)});
        // Eva is made apart from the others because her active flag has to be cleared before she
        // enters the store. Her enrolment IE is complete, so it is the archiving alone that keeps
        // her out of the usual lists.
        Leerling eva = leerling(u"E"_s, u"A1"_s, u"Eva"_s, u"Janssens"_s);
        eva.actief = false;
        // Frank is put in first on purpose of the order: a list that followed the store would
        // start with F, while the expected lists start with A.
        a.zetLeerlingen({leerling(u"F"_s, u"A2"_s, u"Frank"_s, u"Wouters"_s), leerling(u"A"_s, u"A1"_s),
                         leerling(u"B"_s, u"A1"_s, u"Bart"_s, u"Claes"_s),
                         leerling(u"C"_s, u"A1"_s, u"Céline"_s, u"Dubois"_s),
                         leerling(u"D"_s, u"A2"_s, u"Dirk"_s, u"Maes"_s), eva});
        Inschrijving ann = vak(u"IA"_s, u"A"_s, u"Piano"_s, Leerjaar{3, 2});
        // The second hour id contains an @ itself, the same sign that separates the parts of a
        // dragged text. The drop tests at the end depend on this pair.
        ann.lesuurIds = {u"U1"_s, u"U1@X"_s};
        a.zetInschrijvingen({ann, vak(u"IB1"_s, u"B"_s, u"Piano"_s, Leerjaar{2, 1}),
                             vak(u"IB2"_s, u"B"_s, u"Samenspel"_s, Leerjaar{3, 1}),
                             vak(u"IC"_s, u"C"_s, u"Viool"_s, std::nullopt),
                             vak(u"IF"_s, u"F"_s, u"Gitaar"_s, Leerjaar{3, 2}, u"volwassenen"_s),
                             vak(u"IE"_s, u"E"_s, u"Harp"_s, Leerjaar{2, 1})});
        a.zetGeladen(true);
        // Time zone and language are fixed here, so the outcome does not depend on the settings of
        // the machine that runs the test.
        hoofd =
            std::make_unique<HoofdSchermModel>(a, HoofdSchermModel::Opties{keuze, false, true}, o.klok,
                                               Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s)));
        model = std::make_unique<LeerlingenlijstModel>(*hoofd, wekker);
        QCoreApplication::processEvents(); // the order reaches the main window once the list is shown
    }
    Administratie& a() { return *o.store; }
    LeerlingenlijstModel& m() { return *model; }
    QStringList getoond() { return m().getoondeIds(); }
    // The selection is read from the main window's state and not from the list, so these checks
    // also prove that the list passes it on.
    QSet<QString> selectie() { return hoofd->stand().geselecteerdeLeerlingen; }
};

// Packs the texts under the application's own drag type. The caller owns the object returned.
QMimeData* eigen(const QStringList& teksten) {
    auto* data = new QMimeData;
    data->setData(Sleepids::mimetype, Sleepids::codeer(teksten));
    return data;
}

} // namespace

class LeerlingenlijstModelTest : public QObject {
    Q_OBJECT

private slots:
    void filteren_data() {
        QTest::addColumn<int>("keuze");
        QTest::addColumn<QList<qint64>>("graden");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("getoond");
        using G = QList<qint64>;
        using S = QStringList;
        const int alle = int(Z::alleLeerlingen);
        QTest::newRow("alle") << alle << G{} << QString() << S{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"F"_s};
        // Bart has enrolments in 2.1 and 3.1. One that fits is enough, so he is listed under this
        // pill and under the next one too.
        QTest::newRow("2e graad") << alle << G{2} << QString() << S{u"B"_s};
        QTest::newRow("3e graad") << alle << G{3} << QString() << S{u"A"_s, u"B"_s, u"F"_s};
        // Pill 0 takes two kinds of pupils: Céline, whose enrolment has no study year, and Dirk,
        // who has no enrolment.
        QTest::newRow("geen leerjaar") << alle << G{0} << QString() << S{u"C"_s, u"D"_s};
        // Several pills widen the list: 2 gives Bart, 0 gives Céline and Dirk, and together they
        // give all three.
        QTest::newRow("2e of geen") << alle << G{2, 0} << QString() << S{u"B"_s, u"C"_s, u"D"_s};
        QTest::newRow("specialisatie") << alle << G{5} << QString() << S{};
        QTest::newRow("academie") << alle << G{} << u"A2"_s << S{u"D"_s, u"F"_s};
        // Pill and academy narrow each other: of Ann, Bart and Frank in the third grade, only
        // Frank is at A2.
        QTest::newRow("academie en graad") << alle << G{3} << u"A2"_s << S{u"F"_s};
        QTest::newRow("onvolledig") << int(Z::onvolledigeLeerlingen) << G{} << QString() << S{u"C"_s, u"D"_s};
        QTest::newRow("gearchiveerd") << int(Z::gearchiveerdeLeerlingen) << G{} << QString() << S{u"E"_s};
        // Céline lacks a study year and Dirk an enrolment, so they are missing here, and they are
        // just the two that the incomplete list shows. Eva is archived and in neither.
        QTest::newRow("weekrooster: klaar voor het rooster")
            << int(Z::weekrooster) << G{} << QString() << S{u"A"_s, u"B"_s, u"F"_s};
    }

    void filteren() {
        QFETCH(int, keuze);
        QFETCH(QList<qint64>, graden);
        QFETCH(QString, filter);
        QFETCH(QStringList, getoond);
        // The pills filter only "Alle leerlingen": switch there for them, then to the destination.
        Lijst l(Z::alleLeerlingen);
        for (const qint64 g : graden)
            l.m().wisselGraad(g);
        if (!filter.isEmpty())
            l.m().zetFilter(filter);
        if (Z(keuze) != Z::alleLeerlingen)
            l.hoofd->zetKeuze(Z(keuze));
        QCOMPARE(l.getoond(), getoond);
        // The main window has to hold the same order as the list, after pills and filter as well
        // as after a change of destination.
        QCOMPARE(l.hoofd->stand().leerlingvolgorde, getoond);
        QCOMPARE(l.m().telling(),
                 getoond.size() == 1 ? u"1 leerling"_s : QString::number(getoond.size()) + u" leerlingen"_s);
    }

    // The pupil must be ready for the timetable in every part: a name, an existing academy, one
    // complete enrolment.
    void weekroosterKlaar() {
        Lijst l(Z::weekrooster);
        // Each of the two extra pupils fails in one respect: this one has no name, the next one
        // points to A9, an academy the store does not have. Both get a complete enrolment below,
        // so nothing else can be what keeps them out.
        Leerling naamloos = leerling(u"N"_s, u"A1"_s, QString(), QString());
        Leerling zonderSchool = leerling(u"S"_s, u"A9"_s, u"Sam"_s, u"Smet"_s);
        l.a().zetLeerlingen(l.a().leerlingen() + QList<Leerling>{naamloos, zonderSchool});
        l.a().zetInschrijvingen(l.a().inschrijvingen() +
                                QList<Inschrijving>{vak(u"IN"_s, u"N"_s, u"Piano"_s, Leerjaar{2, 1}),
                                                    vak(u"IS"_s, u"S"_s, u"Piano"_s, Leerjaar{2, 1})});
        QCOMPARE(l.getoond(), (QStringList{u"A"_s, u"B"_s, u"F"_s}));
        // A complete enrolment of another year does not count.
        Inschrijving vorig = vak(u"IC0"_s, u"C"_s, u"Viool"_s, Leerjaar{2, 1});
        // Céline's enrolment in this year lacks a study year. The added one is complete but
        // belongs to 2024, so she stays off the timetable list.
        vorig.schooljaar = Schooljaar{2024};
        l.a().zetInschrijvingen(l.a().inschrijvingen() + QList<Inschrijving>{vorig});
        QCOMPARE(l.getoond(), (QStringList{u"A"_s, u"B"_s, u"F"_s}));
    }

    // A change of one enrolment: the list then shows what a list made afresh shows, and tells its rows
    // to update whenever a row, filter or header could read the change; a proposal for a lesson hour
    // or lesson moments alone leave it quiet.
    void inschrijvingGewijzigd_data() {
        QTest::addColumn<int>("keuze");
        // A grade of -1 means that no pill is switched on; 0 could not serve for that, as it is
        // the pill for pupils without a study year.
        QTest::addColumn<qint64>("graad");
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QString>("id");
        QTest::addColumn<std::function<void(Inschrijving&)>>("wijziging");
        QTest::addColumn<bool>("gemeld");
        const int alle = int(Z::alleLeerlingen);
        // Céline moves from no study year to 2.1 and so enters a list that showed only Bart.
        QTest::newRow("leerjaar in de graadfilter")
            << alle << qint64(2) << QString() << u"IC"_s
            << std::function<void(Inschrijving&)>([](Inschrijving& i) {
                   i.leerjaar = Leerjaar{2, 1};
               })
            << true;
        // Nobody matches "cello" until Ann's subject changes, so the list goes from empty to one
        // pupil.
        QTest::newRow("vak bij het zoeken")
            << alle << qint64(-1) << u"cello"_s << u"IA"_s
            << std::function<void(Inschrijving&)>([](Inschrijving& i) { i.instrument = u"Cello"_s; }) << true;
        // Frank's enrolment was complete. Without its target group he has to appear among the
        // incomplete pupils.
        QTest::newRow("doelgroep bij onvolledig")
            << int(Z::onvolledigeLeerlingen) << qint64(-1) << QString() << u"IF"_s
            << std::function<void(Inschrijving&)>([](Inschrijving& i) { i.doelgroep.reset(); }) << true;
        QTest::newRow("schooljaar op het weekrooster")
            << int(Z::weekrooster) << qint64(-1) << QString() << u"IA"_s
            << std::function<void(Inschrijving&)>([](Inschrijving& i) { i.schooljaar = Schooljaar{2024}; })
            << true;
        // The same pupils stay listed here, yet the signal is needed because the row's text
        // mentions the lesson hour.
        QTest::newRow("lesuur in de rijtekst")
            << alle << qint64(-1) << QString() << u"IB1"_s
            << std::function<void(Inschrijving&)>([](Inschrijving& i) { i.lesuurIds = {u"U2"_s}; }) << true;
        QTest::newRow("voorstel") << alle << qint64(-1) << QString() << u"IB1"_s
                                  << std::function<void(Inschrijving&)>([](Inschrijving& i) {
                                         i.voorstel = Lesuurvoorstel{u"U2"_s, true};
                                     })
                                  << false;
        QTest::newRow("lesmomenten") << int(Z::weekrooster) << qint64(-1) << QString() << u"IA"_s
                                     << std::function<void(Inschrijving&)>([](Inschrijving& i) {
                                            i.lesmomenten = {Lesmomentkeuze{u"U2"_s}};
                                        })
                                     << false;
    }

    void inschrijvingGewijzigd() {
        QFETCH(int, keuze);
        QFETCH(qint64, graad);
        QFETCH(QString, zoek);
        QFETCH(QString, id);
        QFETCH(std::function<void(Inschrijving&)>, wijziging);
        QFETCH(bool, gemeld);
        Lijst l{Z(keuze)};
        // Sets the same pill and search on either model, so that the changed list and the fresh
        // one differ only in how they came to their contents.
        const auto zet = [&](LeerlingenlijstModel& m) {
            if (graad >= 0)
                m.wisselGraad(graad);
            m.zetZoek(zoek);
        };
        zet(l.m());
        // The spy starts after the pill and the search are set, as those would give signals of
        // their own.
        QSignalSpy spy(&l.m(), &LeerlingenlijstModel::gewijzigd);
        l.a().wijzigInschrijvingen([&](QList<Inschrijving>& lijst) {
            for (Inschrijving& i : lijst)
                if (i.id == id)
                    wijziging(i);
        });
        QCOMPARE(!spy.isEmpty(), gemeld);
        // A list made after the change cannot hold anything outdated. If the old list differs from
        // it, something was kept that should have been worked out again.
        LeerlingenlijstModel vers(*l.hoofd, l.wekker);
        zet(vers);
        QCOMPARE(l.getoond(), vers.getoondeIds());
        QCOMPARE(l.m().telling(), vers.telling());
        QCOMPARE(l.m().iemandGrijs(), vers.iemandGrijs());
        QCOMPARE(l.m().leegtekst(), vers.leegtekst());
    }

    void zoeken_data() {
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QStringList>("getoond");
        using S = QStringList;
        // The search text is not trimmed for names: "ann " matches the single space between first
        // name and surname in "Ann Peeters". With two spaces, as in the next row, it matches
        // nothing.
        QTest::newRow("naam met spatie achteraan") << u"ann "_s << S{u"A"_s};
        QTest::newRow("twee spaties vinden niemand") << u"ann  "_s << S{};
        QTest::newRow("hoofdletters tellen niet") << u"PEETERS"_s << S{u"A"_s};
        // Case is ignored but accents are not: "celine" misses Céline, while "CÉLINE" in the next
        // row finds her.
        QTest::newRow("accenten tellen") << u"celine"_s << S{};
        QTest::newRow("met accent") << u"CÉLINE"_s << S{u"C"_s};
        QTest::newRow("vak") << u"samen"_s << S{u"B"_s};
        // A comma counts as a point, so "3,2" is read as 3.2 and finds Ann and Frank.
        QTest::newRow("komma wordt punt") << u"3,2"_s << S{u"A"_s, u"F"_s};
        // For an adult the study year ends in v, which leaves Frank and drops Ann, though both are
        // in 3.2.
        QTest::newRow("volwassene") << u"3.2v"_s << S{u"F"_s};
        // For the study year the text is trimmed, tab included, unlike for names.
        QTest::newRow("leerjaar bijgesneden") << u"\t2.1 "_s << S{u"B"_s};
        // A study year has to match from its start: ".1" finds nobody, though Bart is in 2.1 and
        // 3.1.
        QTest::newRow("leerjaar vooraan") << u".1"_s << S{};
        // Spaces alone are not an empty search: the list is empty here, where an empty search
        // would show everybody.
        QTest::newRow("alleen spaties") << u"  "_s << S{};
    }

    void zoeken() {
        QFETCH(QString, zoek);
        QFETCH(QStringList, getoond);
        Lijst l;
        l.m().zetZoek(zoek);
        QCOMPARE(l.getoond(), getoond);
        if (getoond.isEmpty()) {
            QCOMPARE(l.m().telling(), u"0 leerlingen"_s);
            // The message quotes the search as typed, with its spaces, and not in the trimmed form
            // used for study years.
            QCOMPARE(l.m().leegtekst(), std::optional(u"Niets gevonden voor ‘"_s + zoek + u"’."_s));
        }
    }

    void aflopendEnKeuzewissel() {
        Lijst l;
        QCOMPARE(l.m().sorteertitel(), u"A–Z"_s);
        QCOMPARE(l.m().sorteerhulp(), u"Van Z naar A zetten"_s);
        l.m().wisselVolgorde();
        QCOMPARE(l.m().sorteertitel(), u"Z–A"_s);
        QCOMPARE(l.m().sorteerhulp(), u"Van A naar Z zetten"_s);
        QCOMPARE(l.getoond(), (QStringList{u"F"_s, u"D"_s, u"C"_s, u"B"_s, u"A"_s}));
        QCOMPARE(l.hoofd->stand().leerlingvolgorde, l.getoond());

        // Another destination turns the pills off and keeps search, filter, order and anchor.
        l.m().wisselGraad(3);
        l.m().zetFilter(u"A1"_s);
        l.m().zetZoek(u"e"_s);
        l.m().klik(u"B"_s, Qt::NoModifier);
        l.hoofd->zetKeuze(Z::onvolledigeLeerlingen);
        QVERIFY(l.m().graden().isEmpty());
        QCOMPARE(l.m().zoek(), u"e"_s);
        QCOMPARE(l.m().filter(), std::optional(u"A1"_s));
        QVERIFY(l.m().aflopend());
        QCOMPARE(l.m().anker(), std::optional(u"B"_s));
        QVERIFY(!l.m().graadpillenZichtbaar());
        // Of the incomplete pupils Céline and Dirk, the academy filter A1 that was kept leaves
        // Céline, who also matches "e".
        QCOMPARE(l.getoond(), QStringList{u"C"_s});
        l.hoofd->zetKeuze(Z::alleLeerlingen);
        QVERIFY(l.m().graadpillenZichtbaar());
        // Back on the first destination the pill stays off: with grade 3 still on, Céline would be
        // missing. Search, academy and descending order still apply, which gives C, B, A.
        QCOMPARE(l.getoond(), (QStringList{u"C"_s, u"B"_s, u"A"_s}));
    }

    // A filter on an academy that is no longer one of two cannot be released, so it stops counting.
    void filterMetEenAcademie() {
        Lijst l;
        l.m().zetFilter(u"A2"_s);
        QCOMPARE(l.getoond(), (QStringList{u"D"_s, u"F"_s}));
        // A2 is now the one academy left. The filter is ignored from here on, so Ann, Bart and
        // Céline return although their own academy A1 is gone.
        l.a().zetAcademies({academie(u"A2"_s, u"Zuid"_s)});
        QCOMPARE(l.getoond(), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"F"_s}));
    }

    void teksten_data() {
        QTest::addColumn<int>("keuze");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<bool>("niemand"); // the store holds no pupils
        QTest::addColumn<QString>("leeg");
        QTest::addColumn<bool>("knop");
        const int alle = int(Z::alleLeerlingen);
        const int onvolledig = int(Z::onvolledigeLeerlingen);
        const int archief = int(Z::gearchiveerdeLeerlingen);
        // A search decides the text before anything else. Without one, an academy filter gives its
        // own text among the incomplete pupils, but the archive and the timetable keep theirs, as
        // the rows below show.
        QTest::newRow("alle, zoek") << alle << QString() << u"zzz"_s << false
                                    << u"Niets gevonden voor ‘zzz’."_s << true;
        QTest::newRow("onvolledig") << onvolledig << QString() << QString() << true
                                    << u"Geen leerlingen in deze selectie."_s << false;
        QTest::newRow("onvolledig, academie")
            << onvolledig << u"A1"_s << QString() << true << u"Geen leerlingen in deze academie."_s << true;
        QTest::newRow("archief, academie")
            << archief << u"A2"_s << QString() << false << u"Niemand gearchiveerd."_s << false;
        // The same kind of message as in the first row, but without the add button: the archive
        // does not offer to add a pupil.
        QTest::newRow("archief, zoek")
            << archief << QString() << u"x "_s << false << u"Niets gevonden voor ‘x ’."_s << false;
        QTest::newRow("weekrooster, academie")
            << int(Z::weekrooster) << u"A1"_s << QString() << true
            << u"Niemand met een volledige inschrijving. Vul bij de leerlingen naam, doelgroep, leerjaar "
               u"en vak aan."_s
            << false;
    }

    void teksten() {
        QFETCH(int, keuze);
        QFETCH(QString, filter);
        QFETCH(QString, zoek);
        QFETCH(bool, niemand);
        QFETCH(QString, leeg);
        QFETCH(bool, knop);
        Lijst l{Z(keuze)};
        if (!filter.isEmpty())
            l.m().zetFilter(filter);
        l.m().zetZoek(zoek);
        // The pupils are removed after the filter and the search are set, so the list has to
        // follow a change in the store and not just start out empty.
        if (niemand)
            l.a().zetLeerlingen({});
        QVERIFY(l.m().getoond().isEmpty());
        QCOMPARE(l.m().leegtekst(), std::optional(leeg));
        QCOMPARE(l.m().toevoegknop(), knop);
    }

    void toevoegenEnGrijs() {
        Lijst l;
        QVERIFY(!l.hoofd->stand().nieuweLeerlingBlad);
        // The list does not open the sheet itself; it sets a flag in the main window's state.
        l.m().nieuweLeerling();
        QVERIFY(l.hoofd->stand().nieuweLeerlingBlad);
        // Dirk is not enrolled: some shown pupil is grey, and the info has its own key.
        QVERIFY(l.m().iemandGrijs());
        // Dirk is at A2, so this filter hides him. Only pupils that are shown count for the grey
        // mark.
        l.m().zetFilter(u"A1"_s);
        QVERIFY(!l.m().iemandGrijs());
        QCOMPARE(LeerlingenlijstModel::infosleutel(), u"hint.weg.info."_s + LeerlingenlijstModel::infouitleg);
        // Archived pupils are never grey.
        l.a().zetInschrijvingen({});
        l.hoofd->zetKeuze(Z::gearchiveerdeLeerlingen);
        // Eva has just lost her enrolment too, so she is as unenrolled as Dirk was, and the next
        // check still finds nobody grey.
        QCOMPARE(l.getoond(), QStringList{u"E"_s});
        QVERIFY(!l.m().iemandGrijs());
    }

    void klikken() {
        Lijst l;
        l.m().klik(u"B"_s, Qt::NoModifier);
        QCOMPARE(l.selectie(), QSet<QString>{u"B"_s});
        // Shift selects from the anchor to the clicked pupil in the order shown, here B to D, and
        // leaves the anchor on B for a following Shift click.
        l.m().klik(u"D"_s, Qt::ShiftModifier);
        QCOMPARE(l.selectie(), (QSet<QString>{u"B"_s, u"C"_s, u"D"_s}));
        QCOMPARE(l.m().anker(), std::optional(u"B"_s));
        l.m().klik(u"A"_s, Qt::ShiftModifier); // the other way, from the same anchor
        // The new range replaces the former one: C and D are dropped, as they do not lie between A
        // and the anchor B.
        QCOMPARE(l.selectie(), (QSet<QString>{u"A"_s, u"B"_s}));
        // With Ctrl and Shift together Ctrl wins: F is added alone, without C and D in between,
        // and the anchor moves to F.
        l.m().klik(u"F"_s, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(l.selectie(), (QSet<QString>{u"A"_s, u"B"_s, u"F"_s}));
        QCOMPARE(l.m().anker(), std::optional(u"F"_s));
        // A menu on a selected pupil works on the whole selection, in the order shown. On a pupil
        // outside it, as in the next line, it works on that pupil alone.
        QCOMPARE(l.m().menuIds(u"B"_s), (QStringList{u"A"_s, u"B"_s, u"F"_s}));
        QCOMPARE(l.m().menuIds(u"C"_s), QStringList{u"C"_s});

        // Ctrl on the only selected pupil empties the selection; the anchor still moves.
        l.m().klik(u"C"_s, Qt::NoModifier);
        l.m().klik(u"C"_s, Qt::ControlModifier);
        QVERIFY(l.selectie().isEmpty());
        QCOMPARE(l.m().anker(), std::optional(u"C"_s));

        // Shift with an anchor the search hides is a plain click.
        l.m().zetZoek(u"a"_s); // Ann, Bart, Frank
        // The anchor is on Céline, whom the search for "a" hides, so there is no place to start a
        // range from. F is selected alone and becomes the new anchor.
        l.m().klik(u"F"_s, Qt::ShiftModifier);
        QCOMPARE(l.selectie(), QSet<QString>{u"F"_s});
        QCOMPARE(l.m().anker(), std::optional(u"F"_s));
    }

    void shiftZonderAnker() {
        Lijst l;
        // Before the first click there is no anchor, so Shift cannot make a range and the click
        // both selects C and sets the anchor.
        l.m().klik(u"C"_s, Qt::ShiftModifier);
        QCOMPARE(l.selectie(), QSet<QString>{u"C"_s});
        QCOMPARE(l.m().anker(), std::optional(u"C"_s));
    }

    void pijlen() {
        Lijst l;
        QVERIFY(l.m().stap(1)); // no anchor: the first shown pupil
        QCOMPARE(l.selectie(), QSet<QString>{u"A"_s});
        // At the top a step up stays on the first pupil and still returns true; the step down from
        // the last pupil below does the same.
        QVERIFY(l.m().stap(-1));
        QCOMPARE(l.selectie(), QSet<QString>{u"A"_s});
        QVERIFY(l.m().stap(1));
        QCOMPARE(l.selectie(), QSet<QString>{u"B"_s});
        l.m().klik(u"F"_s, Qt::NoModifier);
        QVERIFY(l.m().stap(1));
        QCOMPARE(l.selectie(), QSet<QString>{u"F"_s});
        QCOMPARE(l.m().anker(), std::optional(u"F"_s));
        // A hidden anchor: the first shown pupil, without a step.
        l.m().zetZoek(u"piano"_s); // Ann, Bart
        // The anchor is on Frank, who is hidden by the search. The step starts afresh at Ann;
        // counting one on from her would have given Bart.
        QVERIFY(l.m().stap(1));
        QCOMPARE(l.selectie(), QSet<QString>{u"A"_s});
        l.m().zetZoek(u"niemand"_s);
        // With nobody shown there is nothing to step to, and the result is false.
        QVERIFY(!l.m().stap(1));
    }

    void allesSelecteren() {
        Lijst l;
        l.m().klik(u"C"_s, Qt::NoModifier);
        l.m().zetZoek(u"piano"_s);
        QVERIFY(l.m().allesSelecteren());
        // Only shown pupils are taken, and Céline, selected before the search hid her, is dropped
        // from the selection.
        QCOMPARE(l.selectie(), (QSet<QString>{u"A"_s, u"B"_s}));
        // The anchor stays on Céline although she is now neither shown nor selected.
        QCOMPARE(l.m().anker(), std::optional(u"C"_s));
    }

    void weekroosterKiestNiets() {
        Lijst l(Z::weekrooster);
        // On the timetable the list does not select: the click is ignored, and both keyboard
        // actions return false to report that they did nothing.
        QVERIFY(!l.m().kiesbaar());
        l.m().klik(u"A"_s, Qt::NoModifier);
        QVERIFY(!l.m().stap(1));
        QVERIFY(!l.m().allesSelecteren());
        QVERIFY(l.selectie().isEmpty());
        QVERIFY(!l.m().toevoegknop());
    }

    void melding() {
        Lijst l;
        l.m().meld(u"1 leerling gearchiveerd"_s);
        // A notice lasts four seconds from its own start. At 3 s the second replaces the first; at
        // 5 s the first one's time would be over, but the second has been up for 2 s and has to
        // stay.
        l.wekker.verzet(3s);
        l.m().meld(u"2 leerlingen gearchiveerd"_s);
        l.wekker.verzet(2s);
        QCOMPARE(l.m().melding(), std::optional(u"2 leerlingen gearchiveerd"_s));
        // This brings the second notice to 3.9 s, just before its end; the 200 ms below take it to
        // 4.1 s, just past it.
        l.wekker.verzet(1900ms);
        QCOMPARE(l.m().melding(), std::optional(u"2 leerlingen gearchiveerd"_s));
        l.wekker.verzet(200ms);
        QCOMPARE(l.m().melding(), std::nullopt);

        // The same text again also counts from the second time.
        l.m().meld(u"Klaar"_s);
        l.wekker.verzet(3s);
        l.m().meld(u"Klaar"_s);
        l.wekker.verzet(2s);
        QCOMPARE(l.m().melding(), std::optional(u"Klaar"_s));
        // Exactly four seconds after the repeated text, the notice is gone: the limit itself
        // already counts as over.
        l.wekker.verzet(2s);
        QCOMPARE(l.m().melding(), std::nullopt);
    }

    void neerzetten_data() {
        QTest::addColumn<QStringList>("teksten");
        QTest::addColumn<bool>("eigenType");
        QTest::addColumn<bool>("metBron");
        QTest::addColumn<int>("keuze");
        QTest::addColumn<bool>("aanvaard");
        // The hours that Ann's enrolment IA should have left afterwards; when a drop is refused,
        // both must still be there.
        QTest::addColumn<QStringList>("uren");
        using S = QStringList;
        const int rooster = int(Z::weekrooster);
        const S beide{u"U1"_s, u"U1@X"_s};
        // The dragged text is the prefix, an enrolment id, an @ and an hour id. Here U1 is taken
        // out of IA, which leaves U1@X.
        QTest::newRow("uit een uur") << S{u"uituur:IA@U1"_s} << true << true << rooster << true
                                     << S{u"U1@X"_s};
        // Only the first @ after the enrolment separates. The rest, U1@X, is the hour id, so U1
        // stays.
        QTest::newRow("tweede @ hoort bij het uur")
            << S{u"uituur:IA@U1@X"_s} << true << true << rooster << true << S{u"U1"_s};
        QTest::newRow("een stuk") << S{u"uituur:IA"_s} << true << true << rooster << false << beide;
        // Empty parts in front are skipped, so "@U1" leaves the single part U1 and no hour to go
        // with it. In the next row "@@IA@U1" still has IA and U1 left and is accepted.
        QTest::newRow("lege inschrijving") << S{u"uituur:@U1"_s} << true << true << rooster << false << beide;
        QTest::newRow("lege stukken vooraan tellen niet")
            << S{u"uituur:@@IA@U1"_s} << true << true << rooster << true << S{u"U1@X"_s};
        QTest::newRow("leeg uur") << S{u"uituur:IA@"_s} << true << true << rooster << false << beide;
        QTest::newRow("onbekende inschrijving")
            << S{u"uituur:ONBEKEND@U1"_s} << true << true << rooster << false << beide;
        QTest::newRow("zonder voorvoegsel") << S{u"IA@U1"_s} << true << true << rooster << false << beide;
        // One usable text is enough: the unknown enrolment is passed over and the second text
        // takes out U1.
        QTest::newRow("een van twee") << S{u"uituur:ONBEKEND@U1"_s, u"uituur:IA@U1"_s} << true << true
                                      << rooster << true << S{u"U1@X"_s};
        QTest::newRow("andere bestemming")
            << S{u"uituur:IA@U1"_s} << true << true << int(Z::alleLeerlingen) << false << beide;
        QTest::newRow("tekst van een ander programma")
            << S{u"uituur:IA@U1"_s} << false << true << rooster << false << beide;
        // Without a source object the drag comes from outside this application and is refused,
        // even though its type and text are right.
        QTest::newRow("eigen type van buiten deze toepassing")
            << S{u"uituur:IA@U1"_s} << true << false << rooster << false << beide;
    }

    void neerzetten() {
        QFETCH(QStringList, teksten);
        QFETCH(bool, eigenType);
        QFETCH(bool, metBron);
        QFETCH(int, keuze);
        QFETCH(bool, aanvaard);
        QFETCH(QStringList, uren);
        Lijst l{Z(keuze)};
        std::unique_ptr<QMimeData> data(eigenType ? eigen(teksten) : new QMimeData);
        if (!eigenType)
            data->setText(teksten.join(u'\n'));
        // The source needs no properties of its own; the test uses it just to have an address that
        // is not null.
        QObject bron;
        const QObject* van = metBron ? &bron : nullptr;
        // The first check, made before the drop, asks less than the drop itself: destination,
        // type, source and prefix. So "uituur:IA" is taken here, while neemUitLesuur finds no hour
        // in it, returns false and leaves both hours in place.
        QCOMPARE(l.m().neemtAan(*data, van),
                 aanvaard || (Z(keuze) == Z::weekrooster && eigenType && metBron &&
                              teksten.first().startsWith(u"uituur:"_s)));
        QCOMPARE(l.m().neemUitLesuur(*data, van), aanvaard);
        QCOMPARE(l.a().inschrijvingMetId(u"IA"_s)->lesuurIds, uren);
    }
};

// Clicks and arrow steps are plain method calls here, with the modifier keys passed as arguments,
// so a core application is enough.
QTEST_GUILESS_MAIN(LeerlingenlijstModelTest)
#include "LeerlingenlijstModelTest.moc"
