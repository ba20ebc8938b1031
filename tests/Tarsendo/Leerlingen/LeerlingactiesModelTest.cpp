// The pupil actions' decisions: which confirmation a pending action means, its texts and buttons,
// what confirming or closing does in the store, the notices, and the lesson-moment flow.
#include "../../Kern/Opstelling.h"
#include "Wachten.h"

#include "Tarsendo/Leerlingen/LeerlingactiesModel.h"
#include "Tarsendo/Leerlingen/Leerlingverwijdering.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Dialoog = LeerlingactiesModel::Dialoog;
using Knop = LeerlingactiesModel::Knop;
using Knoprol = LeerlingactiesModel::Knoprol;

// A school year is built from the calendar year in which it starts, so 2025 appears in the texts
// as 2025–2026.
const Schooljaar ditJaar{2025}; // today is 15 October 2025
const Schooljaar volgendJaar{2026};

// Ann (L1) and Bert (L2) have an enrolment this year, Chris (L3) none; Dirk (L4) has no name.
// Next year only Chris is enrolled, in the repository, not in the store.
struct Acties {
    Opstelling o;
    // Members are initialised in the order they are declared, and the constructor fills this
    // reference by calling maakStore(o), so o has to stay above it.
    Administratie& a;
    QStringList meldingen;
    // Counts the runs of the completion callback. The tests use it to tell actions that end with
    // klaar, such as archiving, from those that do not, such as enrolling.
    int klaar = 0;
    // Declared last, so it is destroyed before the list and the counter its callbacks write to. It
    // is a pointer because one test drops the model while an enrolment is still running.
    std::unique_ptr<LeerlingactiesModel> model;

    Acties() : a(maakStore(o)) {
        model = std::make_unique<LeerlingactiesModel>(
            a, [this] { ++klaar; }, [this](const QString& tekst) { meldingen.append(tekst); });
    }

    // Static because it runs from the initialiser of a, when the members below it do not exist
    // yet.
    static Administratie& maakStore(Opstelling& o) {
        o.g->anderJaar.insert(volgendJaar, {inschrijving(u"V3"_s, u"L3"_s, 2026)});
        Administratie& a = o.maak();
        a.zetSchooljaar(ditJaar);
        a.zetAcademies({academieMetGraden()});
        a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s, u"Ann"_s, u"Aerts"_s),
                         leerling(u"L2"_s, u"A1"_s, u"Bert"_s, u"Baert"_s),
                         leerling(u"L3"_s, u"A1"_s, u"Chris"_s, u"Claes"_s),
                         leerling(u"L4"_s, u"A1"_s, QString(), QString())});
        a.zetInschrijvingen({inschrijving(u"I1"_s, u"L1"_s), inschrijving(u"I2"_s, u"L2"_s)});
        return a;
    }

    // Gives the first n pupil ids. The store holds four pupils, so ids(5) adds L5 as an unknown
    // one, which the archiving test relies on.
    QStringList ids(int n) const {
        return QStringList{u"L1"_s, u"L2"_s, u"L3"_s, u"L4"_s, u"L5"_s}.mid(0, n);
    }
};

} // namespace

class LeerlingactiesModelTest : public QObject {
    Q_OBJECT

private slots:
    void inschrijfvraag_data() {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<qint64>("jaar");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<bool>("kort");
        // Number and year vary separately: one pupil gives "Deze leerling", more give a count. The
        // rows for 2026 and 2024 show that a later and an earlier year both get the long message.
        QTest::newRow("een, dit jaar")
            << 1 << qint64(2025) << u"Deze leerling inschrijven voor 2025–2026?"_s << true;
        QTest::newRow("drie, volgend jaar")
            << 3 << qint64(2026) << u"3 leerlingen inschrijven voor 2026–2027?"_s << false;
        QTest::newRow("een, volgend jaar")
            << 1 << qint64(2026) << u"Deze leerling inschrijven voor 2026–2027?"_s << false;
        QTest::newRow("twee, vorig jaar")
            << 2 << qint64(2024) << u"2 leerlingen inschrijven voor 2024–2025?"_s << false;
    }
    // The message depends on the year alone: today's year is short, any other carries subjects along.
    void inschrijfvraag() {
        QFETCH(int, aantal);
        QFETCH(qint64, jaar);
        QFETCH(QString, titel);
        QFETCH(bool, kort);
        Acties t;
        // Asking is enough to fill dialoog, titel, bericht and knoppen; nothing is confirmed in
        // this test.
        t.model->vraag(Leerlingvraag::inschrijven(t.ids(aantal), Schooljaar{jaar}));
        QCOMPARE(t.model->dialoog(), Dialoog::inschrijven);
        QCOMPARE(t.model->titel(), titel);
        const QString kortBericht = u"Wie al ingeschreven is, blijft ongewijzigd. De anderen krijgen een "
                                    u"inschrijving die je op hun fiche aanvult."_s;
        const QString langBericht =
            u"Wie al ingeschreven is, blijft ongewijzigd. Wie dit jaar les volgt, gaat mee met dezelfde "
            u"vakken "
            u"en een leerjaar hoger waar dat kan; de anderen krijgen een inschrijving die je op hun fiche "
            u"aanvult. De lesuren kies je later."_s;
        QCOMPARE(t.model->bericht(), kort ? kortBericht : langBericht);
        // The comparison covers the order of the buttons as well as their texts and roles: the
        // answer first, Annuleer second.
        QCOMPARE(t.model->knoppen(),
                 (QList<Knop>{{u"Schrijf in"_s, Knoprol::gewoon}, {u"Annuleer"_s, Knoprol::annuleer}}));
    }

    // The two numbers choose their word forms separately: 1 gives "leerling" and "stond", other
    // numbers "leerlingen" and "stonden", and 0 counts as plural. With nobody enrolled already,
    // the part after the dot is left out.
    void inschrijfmelding_data() {
        QTest::addColumn<qint64>("ingeschreven");
        QTest::addColumn<qint64>("al");
        QTest::addColumn<QString>("melding");
        QTest::newRow("één stond er al")
            << qint64(2) << qint64(1) << u"2 leerlingen ingeschreven voor 2026–2027 · 1 stond er al"_s;
        QTest::newRow("twee stonden er al")
            << qint64(1) << qint64(2) << u"1 leerling ingeschreven voor 2026–2027 · 2 stonden er al"_s;
        QTest::newRow("niemand stond er al")
            << qint64(3) << qint64(0) << u"3 leerlingen ingeschreven voor 2026–2027"_s;
        QTest::newRow("niemand nieuw")
            << qint64(0) << qint64(4) << u"0 leerlingen ingeschreven voor 2026–2027 · 4 stonden er al"_s;
    }
    void inschrijfmelding() {
        QFETCH(qint64, ingeschreven);
        QFETCH(qint64, al);
        QFETCH(QString, melding);
        // The text is made by a static function from its arguments alone, so no store or model is
        // needed here.
        QCOMPARE(LeerlingactiesModel::inschrijfmelding(ingeschreven, al, volgendJaar), melding);
    }

    // Three pupils for next year, one of them enrolled there already: two new, one tail; the
    // selection stays, so `klaar` does not run.
    void schrijfInVoorVolgendJaar() {
        Acties t;
        // ids(3) is L1, L2 and L3. L3 already has V3 for 2026 in the repository, which the store
        // does not show, so a count made from the store alone would wrongly give three new
        // enrolments.
        t.model->vraag(Leerlingvraag::inschrijven(t.ids(3), volgendJaar));
        wacht(t.model->bevestig());
        QCOMPARE(t.meldingen, QStringList{u"2 leerlingen ingeschreven voor 2026–2027 · 1 stond er al"_s});
        QCOMPARE(t.klaar, 0);
        QVERIFY(!t.model->openVraag());
        QCOMPARE(t.model->dialoog(), Dialoog::geen);
        // Counts next year's enrolments in the store afterwards. The two new ones, for L1 and L2,
        // are there; V3 was found in the repository but is not added, else this would be 3.
        int volgend = 0;
        for (const Inschrijving& i : t.a.inschrijvingen())
            volgend += i.schooljaar == volgendJaar;
        QCOMPARE(volgend, 2);
    }

    // Cancelling (or closing the box any other way) changes nothing and says nothing.
    void annulerenLaatDeStoreOngemoeid_data() {
        QTest::addColumn<bool>("archiveren");
        QTest::newRow("inschrijven") << false;
        QTest::newRow("archiveren") << true;
    }
    void annulerenLaatDeStoreOngemoeid() {
        QFETCH(bool, archiveren);
        Acties t;
        t.model->vraag(archiveren ? Leerlingvraag::archiveren(t.ids(2))
                                  : Leerlingvraag::inschrijven(t.ids(2), volgendJaar));
        // Closing takes the place of confirming. The checks below go through every trace an action
        // could leave: the dialog, the pending question, writes, notices, the completion count and
        // the pupil itself.
        t.model->sluit();
        QCOMPARE(t.model->dialoog(), Dialoog::geen);
        QVERIFY(!t.model->openVraag());
        QVERIFY(t.o.schrijfacties().isEmpty());
        QVERIFY(t.meldingen.isEmpty());
        QCOMPARE(t.klaar, 0);
        QVERIFY(t.a.leerlingMetId(u"L1"_s)->actief);
    }

    void archiveren_data() {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("melding");
        QTest::newRow("een") << 1 << u"Deze leerling archiveren?"_s << u"1 leerling gearchiveerd"_s;
        // An id the store does not know still counts.
        QTest::newRow("vijf") << 5 << u"5 leerlingen archiveren?"_s << u"5 leerlingen gearchiveerd"_s;
    }
    void archiveren() {
        QFETCH(int, aantal);
        QFETCH(QString, titel);
        QFETCH(QString, melding);
        Acties t;
        t.model->vraag(Leerlingvraag::archiveren(t.ids(aantal)));
        QCOMPARE(t.model->dialoog(), Dialoog::archiveren);
        QCOMPARE(t.model->titel(), titel);
        QCOMPARE(t.model->bericht(),
                 u"Ze verdwijnen uit de lijsten en uit hun lesmomenten. Hun lessen blijven "
                 u"bewaard, en je kunt ze terugzetten."_s);
        QCOMPARE(t.model->knoppen(),
                 (QList<Knop>{{u"Archiveer"_s, Knoprol::destructief}, {u"Annuleer"_s, Knoprol::annuleer}}));
        // Asking alone sends no notice; it comes after the confirmation.
        QVERIFY(t.meldingen.isEmpty());
        wacht(t.model->bevestig());
        QCOMPARE(t.meldingen, QStringList{melding});
        // Unlike enrolling, archiving ends by running klaar, once for the whole action and not
        // once per pupil.
        QCOMPARE(t.klaar, 1);
        QVERIFY(!t.a.leerlingMetId(u"L1"_s)->actief);
        // L2 is among the chosen ids only in the row with five: with aantal 1 it has to stay
        // active, with 5 it has to be archived.
        QCOMPARE(t.a.leerlingMetId(u"L2"_s)->actief, aantal < 2);
        QCOMPARE(t.model->dialoog(), Dialoog::geen);
    }

    // `klaar` may take the host and its model down: nothing of the model is touched after it.
    void klaarMagHetModelWeghalen() {
        Acties t;
        // Declared empty first, so that the callback can capture the variable itself and find in
        // it the model that is assigned afterwards.
        LeerlingactiesModel* model = nullptr;
        // This second model is held by a raw pointer, as its own callback deletes it.
        // std::exchange empties the pointer before the delete runs, so the check below can see
        // that the model is gone.
        model = new LeerlingactiesModel(
            t.a, [&model] { delete std::exchange(model, nullptr); },
            [&t](const QString& m) { t.meldingen.append(m); });
        model->vraag(Leerlingvraag::archiveren(t.ids(2)));
        // The model is already gone when this call returns, without a turn of the event loop, so
        // the rest of the coroutine runs with its model deleted. The task is kept in a local
        // variable so that the coroutine's result is not dropped halfway.
        QCoro::Task<> taak = model->bevestig();
        QVERIFY(!model);
        QCOMPARE(t.meldingen, QStringList{u"2 leerlingen gearchiveerd"_s});
    }

    void lesmomenten_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<qint64>("jaar");
        QTest::addColumn<QStringList>("meldingen");
        QTest::addColumn<QStringList>("kiezer");
        // The picker gets enrolment ids, not pupil ids: L1 leads to I1. L3 has no enrolment in
        // 2025, so it is counted in the notice and left out.
        QTest::newRow("een van twee ingeschreven")
            << QStringList{u"L1"_s, u"L3"_s} << qint64(2025)
            << QStringList{u"1 niet ingeschreven voor 2025–2026: overgeslagen"_s} << QStringList{u"I1"_s};
        // The ids are given as L2, L1, but the picker lists I1 before I2, as Ann Aerts comes
        // before Bert Baert. With nobody skipped there is no notice.
        QTest::newRow("allen ingeschreven, op naam") << QStringList{u"L2"_s, u"L1"_s} << qint64(2025)
                                                     << QStringList() << QStringList{u"I1"_s, u"I2"_s};
        // If no enrolment is found, no picker opens. The wording then differs for one pupil and
        // for several, as the next row shows.
        QTest::newRow("een zonder inschrijving")
            << QStringList{u"L3"_s} << qint64(2025) << QStringList{u"Niet ingeschreven voor 2025–2026"_s}
            << QStringList();
        QTest::newRow("niemand ingeschreven")
            << QStringList{u"L3"_s, u"L4"_s} << qint64(2025)
            << QStringList{u"Niemand van hen is ingeschreven voor 2025–2026"_s} << QStringList();
        // Next year's enrolments come from the repository; they are not in the store.
        QTest::newRow("volgend jaar")
            << QStringList{u"L3"_s, u"L1"_s, u"onbekend"_s} << qint64(2026)
            << QStringList{u"2 niet ingeschreven voor 2026–2027: overgeslagen"_s} << QStringList{u"V3"_s};
    }
    // Lesson moments need no dialog: the action is cleared at once and the picker opens for the
    // enrolments found; who has none is reported.
    void lesmomenten() {
        QFETCH(QStringList, ids);
        QFETCH(qint64, jaar);
        QFETCH(QStringList, meldingen);
        QFETCH(QStringList, kiezer);
        Acties t;
        t.model->vraag(Leerlingvraag::lesmomenten(ids, Schooljaar{jaar}));
        QVERIFY(!t.model->openVraag());
        // The enrolments may be found after vraag has returned, so the notices and the picker are
        // waited for.
        QTRY_COMPARE(t.meldingen, meldingen);
        // value_or turns "no picker" into an empty list, so rows with and without a picker share
        // one comparison. The dialog check below tells the two cases apart.
        QTRY_COMPARE(t.model->kiezer().value_or(QStringList()), kiezer);
        QCOMPARE(t.model->dialoog(), kiezer.isEmpty() ? Dialoog::geen : Dialoog::kiezer);
        // Also called in the rows where no picker opened; closing then has nothing to drop and
        // leaves dialoog at geen.
        t.model->sluit();
        QVERIFY(!t.model->kiezer());
        QCOMPARE(t.model->dialoog(), Dialoog::geen);
        QCOMPARE(t.klaar, 0);
    }

    // The same lesson-moment action set again after it was cleared starts again; the request for
    // moments is a sheet that stays pending until it closes.
    void lesmomentenOpnieuwEnOpvragen() {
        Acties t;
        t.model->vraag(Leerlingvraag::lesmomenten({u"L3"_s}, ditJaar));
        // An equal question must not be taken for one already handled: the two calls have to give
        // two notices, which the next line waits for.
        t.model->vraag(Leerlingvraag::lesmomenten({u"L3"_s}, ditJaar));
        QTRY_COMPARE(t.meldingen.size(), 2);
        t.model->vraag(Leerlingvraag::opvragen({u"L1"_s, u"L2"_s}, volgendJaar));
        QCOMPARE(t.model->dialoog(), Dialoog::opvragen);
        // A sheet brings its own contents, so the texts and buttons that serve the question boxes
        // stay empty while it is pending.
        QVERIFY(t.model->titel().isEmpty());
        QVERIFY(t.model->knoppen().isEmpty());
        t.model->sluit();
        QVERIFY(!t.model->openVraag());
        QCOMPARE(t.meldingen.size(), 2);
    }

    // The host (and its model) may go while the store enrols: the notice still arrives through the
    // `melding` captured when the enrolment started.
    void meldingNaVertrekVanDeHost() {
        Acties t;
        // The gate holds the repository's work until bron is closed, which gives the test a moment
        // in which the enrolment has started and not ended. It has to be in place before the
        // question is confirmed.
        auto [poort, bron] = Asyncstroom<int>::maak();
        t.o.g->poort = poort;
        t.model->vraag(Leerlingvraag::inschrijven({u"L1"_s}, volgendJaar));
        QCoro::Task<> taak = t.model->bevestig();
        // From here on the running task has no model to return to. The empty list checked next
        // proves that the notice had not been sent before the model went.
        t.model.reset();
        QVERIFY(t.meldingen.isEmpty());
        bron.sluit();
        // A QCoro task can be moved but not copied, so it is handed over to the waiting function.
        wacht(std::move(taak));
        QCOMPARE(t.meldingen, QStringList{u"1 leerling ingeschreven voor 2026–2027"_s});
    }

    void verwijderingstitel_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("titel");
        // For one pupil the title counts the enrolments: L1 has I1, hence "met 1 inschrijving". L4
        // and the unknown id have none, and their titles leave that part out.
        QTest::newRow("een met inschrijving")
            << QStringList{u"L1"_s} << u"Ann Aerts, met 1 inschrijving verwijderen?"_s;
        QTest::newRow("naamloos") << QStringList{u"L4"_s} << u"Naamloze leerling verwijderen?"_s;
        QTest::newRow("onbekend") << QStringList{u"weg"_s} << u"Deze leerling verwijderen?"_s;
        // With several ids the title gives their number, unknown ones included: L1, L2 and "weg"
        // make three.
        QTest::newRow("meer") << QStringList{u"L1"_s, u"L2"_s, u"weg"_s}
                              << u"3 leerlingen, met hun inschrijvingen en lessen verwijderen?"_s;
    }
    void verwijderingstitel() {
        QFETCH(QStringList, ids);
        QFETCH(QString, titel);
        Acties t;
        // The completion is left empty, since this deletion is only described and not carried out.
        // The last check confirms that building it writes nothing.
        const Verwijdering v = leerlingverwijdering(ids, t.a, {});
        QCOMPARE(v.titel(), titel);
        QCOMPARE(v.knop, u"Verwijder"_s);
        QCOMPARE(v.uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
        QVERIFY(t.o.schrijfacties().isEmpty());
    }

    // Nothing goes until confirmed; then the pupils in the order given, and the completion once.
    // Cancelling sends no notice.
    void verwijderen() {
        Acties t;
        t.model->vraagVerwijdering({u"L2"_s, u"L1"_s});
        QCOMPARE(t.model->dialoog(), Dialoog::verwijderen);
        QCOMPARE(t.model->titel(), u"2 leerlingen, met hun inschrijvingen en lessen verwijderen?"_s);
        QCOMPARE(t.model->knoppen(),
                 (QList<Knop>{{u"Verwijder"_s, Knoprol::destructief}, {u"Annuleer"_s, Knoprol::annuleer}}));
        t.model->sluit();
        QCOMPARE(t.model->dialoog(), Dialoog::geen);
        QVERIFY(t.meldingen.isEmpty());
        QCOMPARE(t.klaar, 0);
        // All four pupils are still there, so the deletion prepared by the first question was
        // dropped with it and has to be asked for anew.
        QCOMPARE(t.a.leerlingen().size(), 4);

        t.model->vraagVerwijdering({u"L2"_s, u"L1"_s});
        wacht(t.model->bevestig());
        // This ids is a free function over a list of pupils, not the member of Acties that makes
        // ids from a number.
        QCOMPARE(ids(t.a.leerlingen()), (QStringList{u"L3"_s, u"L4"_s}));
        QCOMPARE(t.meldingen, QStringList{u"2 leerlingen verwijderd"_s});
        QCOMPARE(t.klaar, 1);
        QVERIFY(!t.model->openVerwijdering());
        // The log shows one deletion per pupil, and the first one names L2. The order is that of
        // the request, L2 before L1, not that of the store.
        const QStringList weg = t.o.g->log.filter(u"verwijderLeerlingen"_s);
        QCOMPARE(weg.size(), 2);
        QVERIFY(weg[0].contains(u"L2"_s));
    }

    // Active pupils and unknown ids among the chosen ones are left alone and not counted.
    void terugzettenTeltAlleenGearchiveerden_data() {
        QTest::addColumn<QStringList>("gearchiveerd");
        QTest::addColumn<QString>("melding");
        QTest::newRow("een van drie") << QStringList{u"L2"_s} << u"1 leerling teruggezet"_s;
        QTest::newRow("twee") << QStringList{u"L1"_s, u"L2"_s} << u"2 leerlingen teruggezet"_s;
        QTest::newRow("geen") << QStringList{} << u"0 leerlingen teruggezet"_s;
    }
    void terugzettenTeltAlleenGearchiveerden() {
        QFETCH(QStringList, gearchiveerd);
        Acties t;
        // Sets the flag for each pupil in both directions, so a row describes the whole starting
        // state: whoever it does not name is active.
        t.a.wijzigLeerlingen([&](QList<Leerling>& lijst) {
            for (Leerling& l : lijst)
                l.actief = !gearchiveerd.contains(l.id);
        });
        // The same four ids are given in each row. With only L2 archived, L1 and L3 are active and
        // the last is unknown, so the notice counts 1.
        t.model->zetTerug({u"L1"_s, u"L2"_s, u"L3"_s, u"onbekend"_s});
        QCOMPARE(t.meldingen.size(), 1);
        QTEST(t.meldingen.value(0), "melding");
        // The completion runs in the row where nobody is put back too, along with a notice that
        // counts 0.
        QCOMPARE(t.klaar, 1);
        QVERIFY(t.a.leerlingMetId(u"L1"_s)->actief && t.a.leerlingMetId(u"L2"_s)->actief);
    }
};

// Runs with a core application only, so the model and the store have to work without windows.
QTEST_GUILESS_MAIN(LeerlingactiesModelTest)
#include "LeerlingactiesModelTest.moc"
