// The store object: its observation rule with the side effects, its school year at construction,
// teardown of the watchers, failed background writes, lookups by id and the sort orders.
#include "Kern/Administratie/Volgordes.h"
#include "Opstelling.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Slots that need a store build their own Opstelling, so the signal counts and the library version
// start from zero and can be compared as absolute numbers.
class AdministratieTest : public QObject {
    Q_OBJECT

private slots:
    // The first write comes before the spies exist, so they see only the equal one. That write
    // must stay silent; the third has the same id but another name and does notify, so the whole
    // value is compared and not just the id.
    void gelijkeWaardeMeldtNiemand() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"A"_s)});
        QSignalSpy academies(&a, &Administratie::academiesGewijzigd);
        QSignalSpy versie(&a, &Administratie::bibliotheekversieGewijzigd);
        a.zetAcademies({academie(u"A"_s)});
        a.zetLaadfout(std::nullopt);
        a.zetGeladen(false);
        QCOMPARE(academies.count(), 0);
        QCOMPARE(versie.count(), 0);
        a.zetAcademies({academie(u"A"_s, u"Andere naam"_s)});
        QCOMPARE(academies.count(), 1);
        QCOMPARE(versie.count(), 0); // academies are not part of the library
    }

    // Every write of the six library properties raises the counter, also an equal one; only the
    // property's own notification is skipped then.
    void bibliotheekversieStijgtBijElkeSchrijf_data() {
        // The number picks a case in the switch below. Another library property needs both a
        // higher bound here and a case of its own there, since an unknown number falls through to
        // the repertoire.
        QTest::addColumn<int>("eigenschap");
        for (int i = 0; i < 6; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << i;
    }
    void bibliotheekversieStijgtBijElkeSchrijf() {
        QFETCH(int, eigenschap);
        Opstelling o;
        Administratie& a = o.maak();
        QSignalSpy versie(&a, &Administratie::bibliotheekversieGewijzigd);
        // Writes the property's own value back, so the content never changes and the counter can
        // only react to the write itself.
        const auto schrijfGelijk = [&] {
            switch (eigenschap) {
            case 0:
                a.zetLeerlingen(a.leerlingen());
                break;
            case 1:
                a.zetInschrijvingen(a.inschrijvingen());
                break;
            case 2:
                a.zetWerken(a.werken());
                break;
            case 3:
                a.zetBibliotheeklijsten(a.bibliotheeklijsten());
                break;
            case 4:
                a.zetGeleend(a.geleend());
                break;
            default:
                a.zetRepertoire(a.repertoire());
                break;
            }
        };
        schrijfGelijk();
        QCOMPARE(a.bibliotheekversie(), 1);
        QCOMPARE(versie.count(), 1);
        schrijfGelijk();
        QCOMPARE(a.bibliotheekversie(), 2);
    }

    // An in-place change and a plain set take different roads. The append through wijzigLeerlingen
    // gives one signal and version 1; setting the same list again gives no signal, yet version 2.
    void toevoegenMeldtEnVerhoogtVersie() {
        Opstelling o;
        Administratie& a = o.maak();
        QSignalSpy leerlingen(&a, &Administratie::leerlingenGewijzigd);
        QSignalSpy lesuren(&a, &Administratie::lesurenGewijzigd);
        a.wijzigLeerlingen([](QList<Leerling>& lijst) { lijst.append(leerling(u"P"_s, u"A"_s)); });
        QCOMPARE(leerlingen.count(), 1);
        QCOMPARE(a.bibliotheekversie(), 1);
        a.zetLeerlingen(a.leerlingen());
        QCOMPARE(leerlingen.count(), 1);
        QCOMPARE(a.bibliotheekversie(), 2);
        // An in-place change notifies even when nothing changed.
        a.wijzigLesuren([](QList<Lesuur>&) {});
        QCOMPARE(lesuren.count(), 1);
    }

    void doelaanpassingenBouwenDeDoelenstandOpnieuw() {
        Opstelling o;
        Onderwijsdoel doel;
        doel.id = u"D1"_s;
        doel.graad = 2;
        doel.tekst = u"Officieel"_s;
        Doelenbron bron({doel});
        // Built by hand and not with maak(), because this store has to be given the Doelenbron.
        // The spies come after it, so a signal sent during construction is not counted.
        o.store = std::make_unique<Administratie>(std::make_shared<Nepbewaarplaats>(o.g), std::nullopt,
                                                  std::make_shared<GeenBestandsopslag>(), &bron, o.klok,
                                                  o.voorkeuren);
        Administratie& a = *o.store;
        QSignalSpy stand(&bron, &Doelenbron::standGewijzigd);
        QSignalSpy aanpassingen(&a, &Administratie::doelaanpassingenGewijzigd);
        Doelaanpassing aanpassing;
        aanpassing.id = u"D1"_s;
        aanpassing.tekst = u"Eigen woorden"_s;
        a.zetDoelaanpassingen({aanpassing});
        // The adjustment is matched to the official goal by id, and its text takes the place of
        // "Officieel" in the state.
        QCOMPARE(bron.stand().perId.value(u"D1"_s).tekst, u"Eigen woorden"_s);
        a.zetDoelaanpassingen({aanpassing});
        QCOMPARE(aanpassingen.count(), 1);
        QCOMPARE(stand.count(), 2); // an equal write still rebuilds the state
    }

    // Three rules of notification side by side. A task equal to the current one is silent, the
    // repository notifies even when it is set to itself, and the neighbouring timetable notifies
    // at each write, also when nullopt replaces nullopt.
    void takenEnBewaarplaats() {
        Opstelling o;
        Administratie& a = o.maak();
        QSignalSpy lessenwachter(&a, &Administratie::lessenwachterGewijzigd);
        QSignalSpy bewaarplaats(&a, &Administratie::bewaarplaatsGewijzigd);
        QSignalSpy nevenrooster(&a, &Administratie::nevenroosterGewijzigd);
        // Setting this task twice gives one signal, as its copies compare equal. A separately made
        // Wachttaak differs from it although both are default-constructed.
        const Wachttaak taak;
        a.zetLessenwachter(taak);
        a.zetLessenwachter(taak);
        QCOMPARE(lessenwachter.count(), 1);
        a.zetLessenwachter(Wachttaak()); // another task is another value
        QCOMPARE(lessenwachter.count(), 2);
        a.zetBewaarplaats(a.bewaarplaats());
        QCOMPARE(bewaarplaats.count(), 1);
        a.zetNevenrooster(std::nullopt);
        a.zetNevenrooster(std::nullopt);
        QCOMPARE(nevenrooster.count(), 2);
    }

    // The school year turns at midnight in Brussels between 31 August and 1 September: the two
    // moments lie one hour apart and give 2024 and 2025.
    void schooljaarBijDeBouw_data() {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<qint64>("jaar");
        QTest::newRow("31 augustus") << dagInBrussel(2025, 8, 31, 23) << qint64(2024);
        QTest::newRow("1 september") << dagInBrussel(2025, 9, 1, 0) << qint64(2025);
    }
    void schooljaarBijDeBouw() {
        QFETCH(QDateTime, moment);
        QFETCH(qint64, jaar);
        Opstelling o;
        // The clock must be set before maak(), because the store takes its school year while it is
        // being constructed.
        o.klok.zet(moment);
        QCOMPARE(o.maak().schooljaar().startJaar, jaar);
    }

    void afbraakAnnuleertElkeWachterEenKeer() {
        Opstelling o;
        o.g->academies = {academie(u"A"_s)};
        // Keeps the fake's streams open, so that the watchers are still running when the store is
        // destroyed.
        o.g->openStromen = true;
        Administratie& a = o.maak();
        QCoro::waitFor(a.laad());
        QVERIFY(a.lessenwachter());
        // Loading has cancelled nothing so far, so whatever is counted after the reset comes from
        // the teardown.
        QCOMPARE(o.g->stops, 0);
        // Library (works), subscribed calendars, lessons, academies of the timetable.
        o.store.reset();
        // Fewer than four would mean that a watcher outlived the store, more that one was
        // cancelled twice. The count is read from the fake's state, which lives on beside the
        // store; the reference `a` must not be used after the reset.
        QCOMPARE(o.g->stops, 4);
    }

    // A refused background write is not rolled back here. It is announced by a signal carrying a
    // description of the record and the repository's message, while laadfout stays empty. The
    // signal is already there when bewaarAcademie returns, so nothing has to be awaited.
    void mislukteSchrijfWordtGemeld() {
        Opstelling o;
        o.g->schrijvenFaalt = true;
        Administratie& a = o.maak();
        QSignalSpy geweigerd(&a, &Administratie::wijzigingGeweigerd);
        a.bewaarAcademie(academie(u"A"_s, u"Wilgenveld"_s));
        QCOMPARE(a.academies().size(), 1); // memory keeps the new value
        QCOMPARE(geweigerd.count(), 1);
        QCOMPARE(geweigerd.at(0).at(0).toString(), u"Academie \u2018Wilgenveld\u2019"_s);
        QCOMPARE(geweigerd.at(0).at(1).toString(), u"geweigerd"_s);
        QVERIFY(!a.laadfout());
    }

    // With a duplicate id the first in the list wins. Hours are looked for in the year in view and
    // then in the neighbouring timetable, so U2 is found only as long as that timetable is set.
    void opzoekenOpId() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"A"_s, u"Eerste"_s), academie(u"A"_s, u"Tweede"_s)});
        a.zetLesuren({lesuur(u"U1"_s, u"A"_s)});
        QCOMPARE(a.academieMetId(u"A"_s)->naam, u"Eerste"_s);
        QVERIFY(!a.academieMetId(std::nullopt));
        QVERIFY(!a.academieMetId(u"a"_s)); // exact comparison
        QVERIFY(!a.lesuurMetId(u"U2"_s));
        // U1 is in both years but with another academy, so the academy found shows which list
        // answered.
        Roosterjaar anderJaar{
            Schooljaar{2026}, {lesuur(u"U2"_s, u"A"_s, 2026), lesuur(u"U1"_s, u"B"_s, 2026)}, {}};
        a.zetNevenrooster(anderJaar);
        QCOMPARE(a.lesuurMetId(u"U2"_s)->schooljaar.startJaar, 2026);
        QCOMPARE(a.lesuurMetId(u"U1"_s)->academieId, u"A"_s); // the year in view wins
        a.zetNevenrooster(std::nullopt);
        QVERIFY(!a.lesuurMetId(u"U2"_s));
    }

    void geenIdRegistreertNiets() {
        Opstelling o;
        Administratie& a = o.maak();
        QSignalSpy nevenrooster(&a, &Administratie::nevenroosterGewijzigd);
        QVERIFY(!a.lesuurMetId(std::nullopt));
        QCOMPARE(nevenrooster.count(), 0);
    }

    // Names are ordered without regard to case and with digits read as numbers. A plain character
    // comparison would put "Piano 10" before "piano 2", as capitals come first and 1 sorts before
    // 2.
    void vakkenInNaamvolgorde() {
        QList<Academie::Instrument> vakken{
            {u"Piano 10"_s, u"A"_s}, {u"piano 2"_s, u"B"_s}, {u"Altviool"_s, u"C"_s}};
        Volgordes::sorteerInstrumenten(vakken);
        QCOMPARE(vakken.at(0).naam, u"Altviool"_s);
        QCOMPARE(vakken.at(1).naam, u"piano 2"_s);
        QCOMPARE(vakken.at(2).naam, u"Piano 10"_s);
    }

    // Equal keys must keep the order they came in. The two definitions of grade 2 stay "eerste",
    // "tweede" while grade 5 moves to the end.
    void gradenEnJarenStabielGesorteerd() {
        QList<Academie::GraadDefinitie> graden(3);
        graden[0].graad = 5;
        graden[1].graad = 2;
        graden[1].naam = u"eerste"_s;
        graden[2].graad = 2;
        graden[2].naam = u"tweede"_s;
        Volgordes::sorteerGraden(graden);
        QCOMPARE(graden.at(0).naam, u"eerste"_s);
        QCOMPARE(graden.at(2).graad, 5);

        // Enrolments go newest year first: b of 2025 moves ahead, and a and c, both of 2023, stay
        // in that order behind it.
        QList<Inschrijving> lijst{inschrijving(u"a"_s, u"P"_s, 2023), inschrijving(u"b"_s, u"P"_s, 2025),
                                  inschrijving(u"c"_s, u"P"_s, 2023)};
        Volgordes::sorteerInschrijvingenOpSchooljaar(lijst);
        QCOMPARE(lijst.at(0).id, u"b"_s);
        QCOMPARE(lijst.at(1).id, u"a"_s);
        QCOMPARE(lijst.at(2).id, u"c"_s);
    }
};

// Runs on a QCoreApplication, which gives QCoro::waitFor its event loop without needing a display.
QTEST_GUILESS_MAIN(AdministratieTest)
#include "AdministratieTest.moc"
