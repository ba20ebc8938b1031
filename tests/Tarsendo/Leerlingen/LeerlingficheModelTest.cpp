// The pupil record without a display: the school year it shows, its subtitle, when the right column
// may show and what its hours allow, the two loads, the fall-back when the other year's timetable
// goes, and the saving of the working copy.
#include "../../Kern/Opstelling.h"

#include "Kern/Basis/NepWekker.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Tarsendo/Leerlingen/LeerlingficheModel.h"
#include "Tarsendo/Leerlingen/Leerlingkopie.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Kolom = LeerlingficheModel::Rechterkolom;

namespace {

// Shared between a Fiche and its store: the test sets the history to hand out and the gate
// beforehand, and reads the count of reads afterwards.
struct Verloop {
    Geschiedenis geschiedenis;
    int gelezen = 0;
    std::optional<Asyncstroom<int>> poort; // the history waits until it is closed
};

// Replaces the reading of the history in the fake store, so a test can hold the answer back and
// count how often it was asked for.
class Fichebewaarplaats : public Nepbewaarplaats {
public:
    Fichebewaarplaats(std::shared_ptr<Nepgegevens> g, std::shared_ptr<Verloop> verloop)
        : Nepbewaarplaats(std::move(g)), v(std::move(verloop)) {}

    QCoro::Task<Geschiedenis> haalGeschiedenis(QString) override {
        // The local shared_ptr lives in the coroutine's frame. After the wait below nothing is
        // read through `this`, so the answer still works if the store has gone in the meantime.
        const std::shared_ptr<Verloop> w = v;
        // Counted before the gate, so a read that is still waiting counts as well.
        ++w->gelezen;
        if (w->poort)
            co_await w->poort->volgende();
        co_return w->geschiedenis;
    }

    std::shared_ptr<Verloop> v;
};

// A store of 2025 with academy A1 and pupil L1; the record is opened by `open`.
struct Fiche {
    // The order of the members matters. They are destroyed from the bottom up, so the model goes
    // first, while the store, the clock, the preferences and `gekozen` that it refers to still
    // exist. A save made in the model's destructor depends on this.
    Opstelling o;
    NepWekker wekker;
    std::shared_ptr<Verloop> verloop = std::make_shared<Verloop>();
    std::unique_ptr<Administratie> a = o.maakOp(std::make_shared<Fichebewaarplaats>(o.g, verloop));
    // Plays the part of the window's chosen year. The model reads and writes it through the two
    // callbacks given in `open`, so a test can look here at what the record did to the choice.
    std::optional<Schooljaar> gekozen;
    std::unique_ptr<LeerlingficheModel> model;

    Fiche() {
        a->zetSchooljaar(Schooljaar{2025});
        a->zetAcademies({academie(u"A1"_s), academie(u"A2"_s)});
        a->zetLeerlingen({leerling(u"L1"_s, u"A1"_s)});
    }

    // A given pupil replaces the whole list and must have the id L1, because the lookup below is
    // dereferenced unchecked. A second call makes the new model before the old one is destroyed,
    // and references returned by an earlier call are dangling from then on.
    LeerlingficheModel& open(std::optional<Leerling> l = std::nullopt) {
        if (l)
            a->zetLeerlingen({*l});
        LeerlingficheModel::Acties acties;
        // Both callbacks hold the address of this Fiche, so it has to stay where it was made for
        // as long as the model lives.
        acties.gekozenJaar = [this] { return gekozen; };
        acties.zetGekozenJaar = [this](const std::optional<Schooljaar>& jaar) { gekozen = jaar; };
        model = std::make_unique<LeerlingficheModel>(*a, *a->leerlingMetId(u"L1"_s), acties, &o.voorkeuren,
                                                     nullptr, o.klok, wekker);
        return *model;
    }
    // Counts the requests for one year's timetable in the fake store's log, so a test can tell
    // "not asked for yet" from "asked for once".
    qsizetype roosterAanvragen(qint64 jaar) const {
        return o.g->log.count(u"voorSchooljaar "_s + QString::number(jaar));
    }
    qsizetype saves() const { return o.schrijfacties().count(u"bewaarLeerling L1"_s); }
};

Leerling gearchiveerd() {
    Leerling l = leerling(u"L1"_s, u"A1"_s);
    l.actief = false;
    return l;
}

Inschrijving metLeerjaar(const QString& id, qint64 jaar, const QString& instrument, Leerjaar leerjaar) {
    Inschrijving i = inschrijving(id, u"L1"_s, jaar, instrument);
    i.leerjaar = leerjaar;
    return i;
}

// With one place, a single enrolment that holds the hour makes it full; with four places it stays
// free in these tests.
Lesuur metPlaatsen(const QString& id, const QString& academieId, qint64 plaatsen, qint64 jaar = 2025) {
    Lesuur u = lesuur(id, academieId, jaar);
    u.maxLeerlingen = plaatsen;
    return u;
}

} // namespace

class LeerlingficheModelTest : public QObject {
    Q_OBJECT

private slots:
    void getoondJaar_data() {
        QTest::addColumn<std::optional<Schooljaar>>("gekozen");
        QTest::addColumn<qint64>("getoond");
        QTest::newRow("niets gekozen") << std::optional<Schooljaar>() << qint64(2025);
        QTest::newRow("gekozen jaar met inschrijving") << std::optional(Schooljaar{2024}) << qint64(2024);
        // Without an enrolment in 2026 the record falls back to 2025, the store's own year.
        QTest::newRow("gekozen jaar zonder inschrijving") << std::optional(Schooljaar{2026}) << qint64(2025);
    }
    void getoondJaar() {
        QFETCH(std::optional<Schooljaar>, gekozen);
        QFETCH(qint64, getoond);
        Fiche f;
        f.a->zetInschrijvingen(
            {inschrijving(u"I25"_s, u"L1"_s, 2025), inschrijving(u"I24"_s, u"L1"_s, 2024)});
        // Set before `open`, so the model finds the choice from its construction onwards.
        f.gekozen = gekozen;
        LeerlingficheModel& m = f.open();
        QCOMPARE(m.getoondJaar(), Schooljaar{getoond});
        // Dereferenced without a check: each row ends on a year in which the pupil has an
        // enrolment, 2024 or 2025.
        QCOMPARE(m.eerste()->schooljaar, Schooljaar{getoond});
        // The window keeps the chosen year, even one the record cannot show.
        QCOMPARE(f.gekozen, gekozen);
    }

    void ondertitel_data() {
        QTest::addColumn<QList<Inschrijving>>("inschrijvingen");
        QTest::addColumn<std::optional<Schooljaar>>("gekozen");
        QTest::addColumn<QString>("verwacht");
        const std::optional<Schooljaar> geen;
        QTest::newRow("niet ingeschreven")
            << QList<Inschrijving>() << geen << u"Nog niet ingeschreven voor 2025\u20132026"_s;
        // An enrolment in 2024 does not count as being enrolled: the text is about the store's
        // year, 2025, and is the same as with no enrolment at all.
        QTest::newRow("alleen in een ander jaar")
            << QList{inschrijving(u"I24"_s, u"L1"_s, 2024)} << std::optional(Schooljaar{2025})
            << u"Nog niet ingeschreven voor 2025\u20132026"_s;
        // The second enrolment has no year of study, so only its subject is shown: "Piano 3.2" and
        // "Piano", joined by a middle dot.
        QTest::newRow("twee vakken, een zonder leerjaar")
            << QList{metLeerjaar(u"I1"_s, 2025, u"Piano"_s, Leerjaar{3, 2}), inschrijving(u"I2"_s, u"L1"_s)}
            << geen << u"Piano 3.2 · Piano"_s;
        // While 2024 shows, the subjects are still those of the store's year.
        QTest::newRow("ander jaar getoond") << QList{metLeerjaar(u"I1"_s, 2025, u"Piano"_s, Leerjaar{2, 1}),
                                                     metLeerjaar(u"I24"_s, 2024, u"Cello"_s, Leerjaar{1, 1})}
                                            << std::optional(Schooljaar{2024}) << u"Piano 2.1"_s;
    }
    void ondertitel() {
        QFETCH(QList<Inschrijving>, inschrijvingen);
        QFETCH(std::optional<Schooljaar>, gekozen);
        QFETCH(QString, verwacht);
        Fiche f;
        f.a->zetInschrijvingen(inschrijvingen);
        f.gekozen = gekozen;
        QCOMPARE(f.open().ondertitel(), verwacht);
    }

    void naamloosInDeTitel() {
        Fiche f;
        QCOMPARE(f.open(leerling(u"L1"_s, u"A1"_s, {}, {})).titel(), u"Naamloze leerling"_s);
    }

    // The three outcomes follow from the three inputs: the column is allowed for an active,
    // enrolled pupil; the links are offered when it is allowed but switched off; it is visible
    // when it is allowed and switched on.
    void rechterkolom_data() {
        QTest::addColumn<bool>("actief");
        QTest::addColumn<bool>("ingeschreven");
        QTest::addColumn<bool>("aan");
        QTest::addColumn<bool>("mag");
        QTest::addColumn<bool>("links");
        QTest::addColumn<bool>("zichtbaar");
        QTest::newRow("aan") << true << true << true << true << false << true;
        QTest::newRow("uit: de links openen hem") << true << true << false << true << true << false;
        QTest::newRow("gearchiveerd, ook al staat hij aan")
            << false << true << true << false << false << false;
        QTest::newRow("gearchiveerd en uit") << false << true << false << false << false << false;
        QTest::newRow("niet ingeschreven") << true << false << true << false << false << false;
    }
    void rechterkolom() {
        QFETCH(bool, actief);
        QFETCH(bool, ingeschreven);
        QFETCH(bool, aan);
        QFETCH(bool, mag);
        QFETCH(bool, links);
        QFETCH(bool, zichtbaar);
        Fiche f;
        if (ingeschreven)
            f.a->zetInschrijvingen({inschrijving(u"I"_s, u"L1"_s)});
        // Written before the record opens, as the preference an earlier record would have left
        // behind.
        f.o.voorkeuren.zet(LeerlingficheModel::toonVoorraadSleutel, aan);
        LeerlingficheModel& m = f.open(actief ? leerling(u"L1"_s, u"A1"_s) : gearchiveerd());
        QCOMPARE(m.kanVoorraadTonen(), mag);
        QCOMPARE(m.biedtVoorraadlinks(), links);
        QCOMPARE(m.zichtbareRechterkolom(), zichtbaar ? std::optional(Kolom::lesuren) : std::nullopt);
        QCOMPARE(m.sleepsoort(), zichtbaar ? Sleepsoort::lesuur : Sleepsoort::geen);
        // A link that is not offered does nothing.
        m.openVoorraad(Kolom::bibliotheek);
        // Where the column is not allowed, the stored preference stays as it was: an archived
        // pupil with the column on still reports true here, though nothing is visible. Only the
        // row that offers the links goes from off to on.
        QCOMPARE(m.toonVoorraad(), aan || links);
        // The tab moves to the library only in the row where the link was offered; a refused link
        // leaves it on the hours.
        QCOMPARE(m.rechterkolom(), links ? Kolom::bibliotheek : Kolom::lesuren);
    }

    // The column's presence and width are the teacher's, for every record; the tab is the record's.
    void voorraadVoorkeurenEnTab() {
        Fiche f;
        f.a->zetInschrijvingen({inschrijving(u"I"_s, u"L1"_s)});
        LeerlingficheModel& m = f.open();
        QCOMPARE(m.voorraadbreedte(), 260.0);
        QCOMPARE(m.voorraadhulp(), u"Toon de lesuren en de bibliotheek om ernaar te slepen"_s);
        QSignalSpy gewijzigd(&m, &LeerlingficheModel::gewijzigd);
        // Starts with the column off, and one call does two things: it switches the column on and
        // selects the library tab. What can be dragged follows the tab, from hours to works.
        m.toonBibliotheek();
        QCOMPARE(m.zichtbareRechterkolom(), std::optional(Kolom::bibliotheek));
        QCOMPARE(m.sleepsoort(), Sleepsoort::werk);
        QVERIFY(!m.biedtVoorraadlinks());
        QVERIFY(gewijzigd.count() >= 1);
        QCOMPARE(m.voorraadhulp(), u"Verberg de lesuren en de bibliotheek"_s);
        // 500 is over the limit, so 380 is kept, and the next record reads that limited width
        // back.
        m.zetVoorraadbreedte(500);
        // The keys are spelled out instead of taken from the class, so renaming one, which would
        // lose the preferences people have already stored, fails here.
        QCOMPARE(f.o.voorkeuren.waarheid(u"fiche.toonVoorraad"_s), std::optional(true));
        QCOMPARE(f.o.voorkeuren.getal(u"fiche.voorraadbreedte"_s), std::optional(380.0));

        // Shares the preferences with the first record, so the column is on and 380 wide, but the
        // tab starts at the hours again. `m` no longer exists after this line.
        LeerlingficheModel& volgende = f.open();
        QCOMPARE(volgende.zichtbareRechterkolom(), std::optional(Kolom::lesuren));
        QCOMPARE(volgende.voorraadbreedte(), 380.0);
        volgende.wisselVoorraad();
        QCOMPARE(volgende.zichtbareRechterkolom(), std::nullopt);
    }

    void kaartkolommenNaastElkaar() {
        // The limit itself counts as wide enough: 700 puts the cards side by side, 699 does not.
        QVERIFY(!LeerlingficheModel::naastElkaar(699));
        QVERIFY(LeerlingficheModel::naastElkaar(700));
        Fiche f;
        LeerlingficheModel& m = f.open();
        QVERIFY(m.kaartenNaastElkaar()); // 900 until measured
        m.zetFichebreedte(699);
        QVERIFY(!m.kaartenNaastElkaar());
    }

    void lesuurregels() {
        Fiche f;
        // Has free places, is at the right academy and even counts the pupil's enrolment among its
        // participants. Only its being a one-off lesson can keep it out of the list.
        Lesuur inhaal = metPlaatsen(u"Inhaal"_s, u"A1"_s, 4);
        inhaal.eenmaligOp = belgischeKalender().beginVanDag(QDate(2025, 10, 14));
        inhaal.deelnemers = {u"I"_s};
        f.a->zetLesuren({metPlaatsen(u"Vrij"_s, u"A1"_s, 4), metPlaatsen(u"VolEigen"_s, u"A1"_s, 1),
                         metPlaatsen(u"VolAnder"_s, u"A1"_s, 1), metPlaatsen(u"Elders"_s, u"A2"_s, 4),
                         inhaal});
        Inschrijving eigen = inschrijving(u"I"_s, u"L1"_s);
        // This enrolment takes the only place of VolEigen, so that hour is both chosen and full.
        eigen.lesuurIds = {u"VolEigen"_s};
        Inschrijving ander = inschrijving(u"J"_s, u"L2"_s);
        // Another pupil takes the only place of VolAnder: full and not chosen, so it cannot be
        // dragged.
        ander.lesuurIds = {u"VolAnder"_s};
        f.a->zetInschrijvingen({eigen, ander});
        LeerlingficheModel& m = f.open();
        const QList<LeerlingficheModel::Lesuurregel> regels = m.lesuurregels();
        // Each row becomes one text with its id and the flags that are set, so one comparison
        // checks the order and all four flags. The space after "sleepbaar" remains when there is
        // no hand, as in "VolEigen:gekozen vol sleepbaar ".
        QStringList uren;
        for (const auto& r : regels)
            uren.append(r.uur.id + u':' + (r.gekozen ? u"gekozen "_s : QString()) +
                        (r.vol ? u"vol "_s : QString()) + (r.sleepbaar ? u"sleepbaar "_s : QString()) +
                        (r.hand ? u"hand"_s : QString()));
        // Only the weekly hours of the pupil's own academy, not a make-up lesson; a full hour the pupil
        // sits in drags without the hand.
        QCOMPARE(uren, (QStringList{u"Vrij:sleepbaar hand"_s, u"VolEigen:gekozen vol sleepbaar "_s,
                                    u"VolAnder:vol "_s}));
        // The year is named only when the record shows another year than the store's; here both
        // are 2025.
        QCOMPARE(m.jaarregel(), std::nullopt);
    }

    void zonderLesuren_data() {
        QTest::addColumn<qint64>("jaar");
        QTest::addColumn<QString>("academie");
        QTest::addColumn<bool>("nevenGeladen");
        QTest::addColumn<bool>("wacht");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<std::optional<QString>>("jaarregel");
        const std::optional<QString> geen;
        QTest::newRow("eigen jaar zonder uren") << qint64(2025) << u"A1"_s << false << false
                                                << u"Er staan nog geen lesuren in 2025\u20132026."_s << geen;
        // An empty list has two meanings for another year: not fetched yet, or fetched and without
        // hours. This row and the next differ only in whether the timetable of 2024 is in the
        // store, and the text must tell them apart.
        QTest::newRow("ander jaar, rooster nog niet geladen")
            << qint64(2024) << u"A1"_s << false << true
            << u"Het rooster van 2024\u20132025 wordt opgehaald…"_s << std::optional(u"2024\u20132025"_s);
        QTest::newRow("ander jaar geladen, zonder uren")
            << qint64(2024) << u"A1"_s << true << false << u"Er staan nog geen lesuren in 2024\u20132025."_s
            << std::optional(u"2024\u20132025"_s);
        QTest::newRow("leerling zonder academie")
            << qint64(2025) << QString() << false << false
            << u"Er staan nog geen lesuren in 2025\u20132026."_s << geen;
    }
    void zonderLesuren() {
        QFETCH(qint64, jaar);
        QFETCH(QString, academie);
        QFETCH(bool, nevenGeladen);
        QFETCH(bool, wacht);
        QFETCH(QString, tekst);
        QFETCH(std::optional<QString>, jaarregel);
        Fiche f;
        // The only hour is at A2, so the timetable of 2025 is not empty, yet a pupil of A1 or
        // without an academy gets no rows from it.
        f.a->zetLesuren({lesuur(u"U"_s, u"A2"_s, 2025)});
        f.a->zetInschrijvingen({inschrijving(u"I"_s, u"L1"_s, jaar)});
        if (nevenGeladen)
            f.a->zetNevenrooster(Roosterjaar{Schooljaar{2024}, {lesuur(u"N"_s, u"A2"_s, 2024)}, {}});
        f.gekozen = Schooljaar{jaar};
        // `begin` is not called and no event loop runs before the checks, so the row that waits
        // for its timetable is still waiting when it is read.
        LeerlingficheModel& m = f.open(leerling(u"L1"_s, academie));
        QVERIFY(m.lesuurregels().isEmpty());
        QCOMPARE(m.wachtOpRooster(), wacht);
        QCOMPARE(m.zonderLesurenTekst(), tekst);
        QCOMPARE(m.jaarregel(), jaarregel);
    }

    // The first row reports the pointer leaving after the second reported it entering.
    void zwevenOverDeUren() {
        Fiche f;
        LeerlingficheModel& m = f.open();
        m.zweefBinnen(u"U1"_s);
        m.zweefBinnen(u"U2"_s);
        // Leaving may only clear the hour that is current. If this late report cleared whatever
        // was set, U2 would lose its highlight with the pointer still on it.
        m.zweefBuiten(u"U1"_s);
        QCOMPARE(m.zweeftOverUur(), std::optional(u"U2"_s));
        m.zweefBuiten(u"U2"_s);
        QCOMPARE(m.zweeftOverUur(), std::nullopt);
    }

    void geschiedenisEenmaalEnRoosterPasDaarna() {
        Fiche f;
        // 2024 is known already (the store had it), so it shows before the history is in.
        f.a->zetInschrijvingen({inschrijving(u"I24"_s, u"L1"_s, 2024)});
        f.gekozen = Schooljaar{2024};
        auto [poort, bron] = Asyncstroom<int>::maak();
        // The gate has to be in place before `begin`, or the history would be read without waiting
        // and the state in between could not be checked.
        f.verloop->poort = poort;
        LeerlingficheModel& m = f.open();
        m.begin();
        // A second `begin` while the first read is still waiting must not start another one; the
        // count of 1 below covers both calls.
        m.begin();
        QCOMPARE(m.jaarsleutel(), (LeerlingficheModel::Jaarsleutel{Schooljaar{2024}, false}));
        // The timetable of 2024 is not requested while the history is pending, although that year
        // is already shown.
        QCOMPARE(f.roosterAanvragen(2024), 0);
        // Closing the source ends the wait in `haalGeschiedenis`. The rest runs through the event
        // loop, hence the retrying checks that follow.
        bron.sluit();
        QTRY_VERIFY(Leerlinggegevens::heeftGeschiedenis(*f.a, u"L1"_s));
        QTRY_COMPARE(f.a->nevenrooster().has_value(), true);
        QCOMPARE(f.a->nevenrooster()->schooljaar, Schooljaar{2024});
        QCOMPARE(f.roosterAanvragen(2024), 1);
        QCOMPARE(f.verloop->gelezen, 1);
        // Another record of the same pupil does not read the history again.
        f.open().begin();
        // That the history is in is recorded with the Administratie per pupil, not in the model,
        // so it outlives the record that read it.
        QCOMPARE(f.verloop->gelezen, 1);
    }

    // Choosing another year on the record loads that year's timetable.
    void anderJaarKiezenLaadtZijnRooster() {
        Fiche f;
        f.a->zetInschrijvingen({inschrijving(u"I25"_s, u"L1"_s), inschrijving(u"I24"_s, u"L1"_s, 2024)});
        LeerlingficheModel& m = f.open();
        m.begin();
        // Waits for the history first, so that the request counted at the end can only come from
        // choosing the year and not from `begin`.
        QTRY_VERIFY(Leerlinggegevens::heeftGeschiedenis(*f.a, u"L1"_s));
        QCOMPARE(f.roosterAanvragen(2024), 0);
        QSignalSpy gewijzigd(&m, &LeerlingficheModel::gewijzigd);
        m.zetGekozenJaar(Schooljaar{2024});
        QVERIFY(gewijzigd.count() >= 1);
        QTRY_COMPARE(f.roosterAanvragen(2024), 1);
    }

    // The week view may show another year's timetable; a record of the store's year leaves it there.
    void eigenJaarLaatHetAndereRoosterStaan() {
        Fiche f;
        f.a->zetInschrijvingen({inschrijving(u"I"_s, u"L1"_s)});
        f.a->zetNevenrooster(Roosterjaar{Schooljaar{2024}, {}, {}});
        f.open().begin();
        QTRY_VERIFY(Leerlinggegevens::heeftGeschiedenis(*f.a, u"L1"_s));
        // Something that must not happen cannot be waited for with a retrying check, so the event
        // loop gets a moment in which a late removal would show.
        QTest::qWait(10);
        QVERIFY(f.a->nevenrooster().has_value());
    }

    void nevenroosterValtWeg_data() {
        QTest::addColumn<std::optional<Schooljaar>>("gekozen");
        QTest::addColumn<std::optional<Roosterjaar>>("nieuw");
        QTest::addColumn<std::optional<Schooljaar>>("daarna");
        const std::optional<Schooljaar> geen;
        const std::optional<Roosterjaar> weg;
        // The choice is dropped only when the timetable that goes belongs to the year being shown;
        // the record then returns to the store's year.
        QTest::newRow("weg terwijl dat jaar toont") << std::optional(Schooljaar{2024}) << weg << geen;
        QTest::newRow("weg terwijl het eigen jaar toont") << geen << weg << geen;
        // 2026 has no enrolment, so the record shows 2025 and loses nothing when the timetable of
        // 2024 goes. The window's choice stays.
        QTest::newRow("weg, gekozen jaar zonder inschrijving")
            << std::optional(Schooljaar{2026}) << weg << std::optional(Schooljaar{2026});
        // Here the timetable of 2024 is replaced by that of 2023 and not removed, for instance
        // because another view asked for it. The choice of 2024 stays.
        QTest::newRow("een ander jaar geladen")
            << std::optional(Schooljaar{2024}) << std::optional(Roosterjaar{Schooljaar{2023}, {}, {}})
            << std::optional(Schooljaar{2024});
    }
    void nevenroosterValtWeg() {
        QFETCH(std::optional<Schooljaar>, gekozen);
        QFETCH(std::optional<Roosterjaar>, nieuw);
        QFETCH(std::optional<Schooljaar>, daarna);
        Fiche f;
        f.a->zetInschrijvingen({inschrijving(u"I25"_s, u"L1"_s), inschrijving(u"I24"_s, u"L1"_s, 2024)});
        f.a->zetNevenrooster(Roosterjaar{Schooljaar{2024}, {}, {}});
        f.gekozen = gekozen;
        // Opened only after the timetable and the choice are set, so the change below is the one
        // thing the model can react to.
        f.open();
        f.a->zetNevenrooster(nieuw);
        QCOMPARE(f.gekozen, daarna);
    }

    void bewaartNaEenSecondeEnBijHetSluiten() {
        Fiche f;
        LeerlingficheModel& m = f.open();
        m.kopie().wijzig([](Leerling& l) { l.voornaam = u"Anna"_s; });
        // The fake clock moves only by hand: 999 ms after the edit nothing is saved yet, and the
        // one extra millisecond completes the second.
        f.wekker.verzet(999ms);
        QCOMPARE(f.saves(), 0);
        f.wekker.verzet(1ms);
        QCOMPARE(f.saves(), 1);
        // An edit, then another pupil within the second: saved as the record goes.
        f.model->kopie().wijzig([](Leerling& l) { l.notitie = u"Speelt Bach"_s; });
        f.wekker.verzet(300ms);
        // Destroys the model 300 ms after the edit, long before its second is over. The count is
        // checked at once, so the save has to be started by the destruction itself.
        f.model.reset();
        QCOMPARE(f.saves(), 2);
        QCOMPARE(f.a->leerlingMetId(u"L1"_s)->notitie, std::optional(u"Speelt Bach"_s));
    }

    void nieuwKenmerkGaatInDeKopie() {
        Fiche f;
        LeerlingficheModel& m = f.open();
        Kenmerk k;
        k.id = u"K"_s;
        k.naam = u"Dyslexie"_s;
        m.voegKenmerkToe(k);
        // The copy has the new attribute at once; the store is written to only when the second has
        // passed, and once.
        QCOMPARE(m.leerling().kenmerken.size(), 1);
        f.wekker.verzet(1s);
        QCOMPARE(f.saves(), 1);
    }
};

// Runs without a graphical application, so these tests need no display, but there is still an
// event loop for the coroutines and the retrying checks.
QTEST_GUILESS_MAIN(LeerlingficheModelTest)
#include "LeerlingficheModelTest.moc"
