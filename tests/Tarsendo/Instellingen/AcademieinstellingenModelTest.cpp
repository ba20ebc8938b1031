// The academies page: the order and texts of its rows, its three deletion questions, the rename, the
// failure line and the order in which the branch sheets open.
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Instellingen/AcademieinstellingenModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Model = AcademieinstellingenModel;

namespace {

// Runs the model behind the academies page against a store that the fixture fills, and compares
// the rows, questions and signals it produces. Each test builds its own Vaste first and the Model
// on top of it, since the model works on the fixture's store and callbacks. Making and deleting a
// branch goes through two callbacks that merely note their arguments, while renaming and deleting
// an academy are read back from the store. A deletion has two steps: the model hands out a
// Verwijdering with its texts, and its uitvoeren does the work.
Academie::Instrument vak(const QString& naam, const QString& groep) {
    return {naam, groep};
}

// Without adres the branch has no address at all, and its row then starts with the counts.
Academie::Vestiging vestiging(const QString& id, const QString& naam, std::optional<QString> adres = {}) {
    return {id, naam, std::move(adres)};
}

// Academie Noord: Trompet (Koper) with one pupil, Piano (Toetsen) without, Eigen vak without a group
// followed by two; the branch Wilgenveld has one hour this year with one pupil, one last year.
struct Vaste {
    Opstelling o;
    // Must stay below o: members are initialised in the order of declaration, and this reference
    // is bound to what o.maak() returns.
    Administratie& a = o.maak();
    QStringList gemaakt;
    QStringList verwijderd;

    Vaste() {
        Academie noord = academie(u"A1"_s, u"Academie Noord"_s);
        // Stored in another order than the page shows (Piano, Trompet, Eigen vak), so a card that
        // skipped the sorting would fail.
        noord.instrumenten = {vak(u"Trompet"_s, u"Koper"_s), vak(u"Piano"_s, u"Toetsen"_s),
                              vak(u"Eigen vak"_s, QString())};
        noord.vestigingen = QList<Academie::Vestiging>{
            vestiging(u"V1"_s, u"Wilgenveld"_s, u"Muziekplein 1"_s), vestiging(u"V2"_s, QString())};
        a.zetAcademies({noord, academie(u"A2"_s, u"Muziekschool"_s)});
        // The rows count for this school year: the 2024 enrolment for Piano and the 2024 hour U0
        // stay out of them.
        a.zetSchooljaar(Schooljaar{2025});
        a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s), leerling(u"L2"_s, u"A1"_s), leerling(u"L3"_s, u"A1"_s)});
        Lesuur nu = lesuur(u"U1"_s, u"A1"_s);
        nu.vestiging = u"V1"_s;
        // U0 tells two counts apart: the branch row and the branch question say 1 lesmoment, the
        // question for the whole academy says 2.
        Lesuur vorig = lesuur(u"U0"_s, u"A1"_s, 2024);
        vorig.vestiging = u"V1"_s;
        a.zetLesuren({nu, vorig});
        Inschrijving i1 = inschrijving(u"I1"_s, u"L1"_s, 2025, u"Trompet"_s);
        // Ties pupil L1 to hour U1 and so to branch V1, which gives Wilgenveld its one pupil.
        i1.lesuurIds = {u"U1"_s};
        a.zetInschrijvingen({i1, inschrijving(u"I2"_s, u"L2"_s, 2025, u"Eigen vak"_s),
                             inschrijving(u"I3"_s, u"L3"_s, 2025, u"Eigen vak"_s),
                             inschrijving(u"I4"_s, u"L1"_s, 2024, u"Piano"_s)});
    }

    // The lambdas hold this, so the Vaste has to outlive the model that gets them. The first
    // returns a branch with the fixed id NIEUW, by which a test recognises it later. The second
    // receives the branch id first but notes the academy first, so both lists read as
    // academy:branch or academy:name.
    Model::Vestigingacties acties() {
        return {[this](const QString& academieId, const QString& naam) -> std::optional<Academie::Vestiging> {
                    gemaakt.append(academieId + u':' + naam);
                    return vestiging(u"NIEUW"_s, naam);
                },
                [this](const QString& id, const QString& academieId) {
                    verwijderd.append(academieId + u':' + id);
                }};
    }
};

// One list for all rows lets a single comparison check their number, texts and order.
QStringList titels(const QList<Model::Rij>& rijen) {
    QStringList uit;
    for (const Model::Rij& r : rijen)
        uit.append(r.titel);
    return uit;
}

QStringList ondertitels(const QList<Model::Rij>& rijen) {
    QStringList uit;
    for (const Model::Rij& r : rijen)
        uit.append(r.ondertitel);
    return uit;
}

} // namespace

class AcademieinstellingenModelTest : public QObject {
    Q_OBJECT

private slots:
    void vakvolgorde() {
        // The expected order has three layers: Toetsen and then Koper, which is not alphabetical,
        // next the other groups by name, and last the instruments without a group. Inside a group
        // the name decides, so Bugel precedes Trompet although it was given later.
        const QList<Academie::Instrument> volgorde = Model::vakvolgorde({
            vak(u"Zonder"_s, QString()), vak(u"Trompet"_s, u"Koper"_s), vak(u"Blokfluit"_s, u"Eigen groep"_s),
            vak(u"Bugel"_s, u"Koper"_s), vak(u"Orgel"_s, u"Toetsen"_s), vak(u"Akkoord"_s, u"Andere groep"_s),
            vak(u"Piano"_s, u"Toetsen"_s), vak(u"Alt"_s, QString()),
            vak(u"Harp"_s, u"toetsen"_s), // another text than "Toetsen": a group of its own
        });
        QStringList namen;
        for (const Academie::Instrument& v : volgorde)
            namen.append(v.naam);
        QCOMPARE(namen, (QStringList{u"Orgel"_s, u"Piano"_s, u"Bugel"_s, u"Trompet"_s, u"Akkoord"_s,
                                     u"Blokfluit"_s, u"Harp"_s, u"Alt"_s, u"Zonder"_s}));
    }

    void kaartteksten() {
        Vaste v;
        // Empty callbacks will do, as this test makes and deletes no branch through the model.
        Model m(v.a, {});
        const QList<Model::Kaart> kaarten = m.kaarten();
        QCOMPARE(kaarten.size(), 2);
        const Model::Kaart& noord = kaarten[0];
        // The short form takes the initials of two words, AN for Academie Noord, and the first two
        // letters of a single one, MU for Muziekschool.
        QCOMPARE(noord.ondertitel, u"AN \u00B7 2 vestigingen"_s);
        QCOMPARE(kaarten[1].ondertitel, u"MU \u00B7 0 vestigingen"_s);
        QVERIFY(noord.specialisatieknop);

        QCOMPARE(titels(noord.vakrijen), (QStringList{u"Piano"_s, u"Trompet"_s, u"Eigen vak"_s}));
        // An instrument leaves out a count of zero: Piano shows just its group. Without a group
        // the count stands alone, with no separator before it.
        QCOMPARE(ondertitels(noord.vakrijen),
                 (QStringList{u"Toetsen"_s, u"Koper \u00B7 1 leerling"_s, u"2 leerlingen"_s}));
        QVERIFY(noord.vakrijen[0].eerste && !noord.vakrijen[1].eerste);
        QVERIFY(!noord.vakrijen[0].status);
        QCOMPARE(noord.vakrijen[2].status->tekst, u"zonder vakgroep"_s);

        // By name: the empty name first.
        QCOMPARE(titels(noord.vestigingrijen), (QStringList{u"Naamloze vestiging"_s, u"Wilgenveld"_s}));
        // Branches do write their zeros, unlike the instruments. A missing address drops out
        // together with its separator.
        QCOMPARE(ondertitels(noord.vestigingrijen),
                 (QStringList{u"0 lesmomenten \u00B7 0 leerlingen"_s,
                              u"Muziekplein 1 \u00B7 1 lesmoment \u00B7 1 leerling"_s}));
        QVERIFY(noord.vestigingrijen[0].verwijderbaar && noord.vestigingrijen[1].verwijderbaar);

        // One branch left: it cannot go; the grade 5 takes the button away.
        Academie een = v.a.academies().first();
        // Changes a copy; the store knows of the single branch once bewaarAcademie has run.
        een.vestigingen = QList<Academie::Vestiging>{vestiging(u"V1"_s, u"Wilgenveld"_s)};
        v.a.bewaarAcademie(een);
        v.a.voegSpecialisatiegraadToe(u"A1"_s);
        // Fetched again from the store, because the copy een was taken before the grade was added.
        const Model::Kaart na = m.kaart(*v.a.academieMetId(u"A1"_s));
        QCOMPARE(na.ondertitel, u"AN \u00B7 1 vestiging"_s);
        QVERIFY(!na.vestigingrijen[0].verwijderbaar);
        QVERIFY(!na.specialisatieknop);
    }

    void verwijderingen() {
        Vaste v;
        Model m(v.a, v.acties());
        // A copy, so its branches can still be passed on after the deletions below have run.
        const Academie noord = *v.a.academieMetId(u"A1"_s);
        const Verwijdering academie = m.academieVerwijdering(u"A1"_s);
        QCOMPARE(academie.titel(), u"De academie \u201CAcademie Noord\u201D verwijderen?"_s);
        // Hours of both years count here: U1 of 2025 and U0 of 2024 make 2 lesmomenten.
        QCOMPARE(academie.uitleg,
                 u"Daarmee verdwijnen ook 3 leerlingen, 2 lesmomenten \u2014 met hun lessen en hun "
                 u"geschiedenis. Dit kan niet ongedaan gemaakt worden."_s);
        QCOMPARE(academie.knop, u"Verwijder"_s);
        QCOMPARE(m.academieVerwijdering(u"A2"_s).uitleg,
                 u"Er hangt niets aan. Dit kan niet ongedaan gemaakt worden."_s);

        QCOMPARE(m.vakVerwijdering(u"A1"_s, vak(u"Piano"_s, u"Toetsen"_s)).titel(),
                 u"Het vak \u201CPiano\u201D verwijderen?"_s);
        // The clause about pupils appears from one pupil on, and its verb follows the number: 1
        // leerling volgt, 2 leerlingen volgen. Piano got no clause, as its one enrolment is from
        // 2024.
        QCOMPARE(m.vakVerwijdering(u"A1"_s, vak(u"Trompet"_s, u"Koper"_s)).titel(),
                 u"Het vak \u201CTrompet\u201D, dat 1 leerling volgt verwijderen?"_s);
        Verwijdering eigen = m.vakVerwijdering(u"A1"_s, vak(u"Eigen vak"_s, QString()));
        QCOMPARE(eigen.titel(), u"Het vak \u201CEigen vak\u201D, dat 2 leerlingen volgen verwijderen?"_s);
        QCOMPARE(eigen.uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
        // Asking for the texts changed nothing yet; this call takes the third instrument out of
        // the academy, leaving two.
        eigen.uitvoeren();
        QCOMPARE(v.a.academieMetId(u"A1"_s)->instrumenten.size(), 2);
        QCOMPARE(v.a.inschrijvingMetId(u"I2"_s)->instrument, u"Eigen vak"_s); // enrolments keep it

        // The plural for one hour too; the empty name is quoted as it is.
        Verwijdering wilgenveld = m.vestigingVerwijdering(u"A1"_s, noord.alleVestigingen()[0]);
        QCOMPARE(wilgenveld.titel(),
                 u"De vestiging \u201CWilgenveld\u201D, met haar 1 lesmoment verwijderen?"_s);
        QCOMPARE(m.vestigingVerwijdering(u"A1"_s, noord.alleVestigingen()[1]).titel(),
                 u"De vestiging \u201C\u201D verwijderen?"_s);
        // Ends in the second callback, so the proof is the noted A1:V1 and not a change in the
        // store.
        wilgenveld.uitvoeren();
        QCOMPARE(v.verwijderd, QStringList{u"A1:V1"_s});
    }

    void academieVerwijderen() {
        Vaste v;
        Model m(v.a, {});
        // Makes the store's deletion fail with the text that the page puts after its own
        // "Verwijderen lukte niet: ".
        v.o.g->verwijderenFaalt = true;
        // Waits until the coroutine has ended; before that neither the failure line nor the store
        // has its final state.
        QCoro::waitFor(m.verwijderAcademie(u"A1"_s));
        QCOMPARE(m.fout(), std::optional<QString>(u"Verwijderen lukte niet: verwijderen mislukt"_s));
        QVERIFY(v.a.academieMetId(u"A1"_s));
        v.o.g->verwijderenFaalt = false;
        // A second attempt that succeeds also clears the failure line of the first.
        QCoro::waitFor(m.verwijderAcademie(u"A1"_s));
        QVERIFY(!m.fout());
        QVERIFY(!v.a.academieMetId(u"A1"_s));
        QCOMPARE(m.kaarten().size(), 1);
    }

    void hernoemen_data() {
        QTest::addColumn<QString>("nieuw");
        QTest::addColumn<QString>("naam");
        QTest::newRow("bijgesneden") << u"  Noord \t"_s << u"Noord"_s;
        // Blank input still ends the renaming, but leaves the stored name alone.
        QTest::newRow("leeg houdt de oude") << u"   "_s << u"Academie Noord"_s;
    }
    void hernoemen() {
        QFETCH(QString, nieuw);
        QFETCH(QString, naam);
        Vaste v;
        Model m(v.a, {});
        // Remembers which academy is being renamed and fills the field with its present name;
        // bewaarNaam needs that state and clears it.
        m.vraagHernoeming(u"A1"_s);
        QCOMPARE(m.teHernoemen(), std::optional(Academieverwijzing{u"A1"_s}));
        QCOMPARE(m.nieuweNaam(), u"Academie Noord"_s);
        m.zetNieuweNaam(nieuw);
        m.bewaarNaam();
        QVERIFY(!m.teHernoemen());
        QCOMPARE(v.a.academieMetId(u"A1"_s)->naam, naam);
    }

    // The host's request opens the sheet once and is taken away; a made branch opens after it.
    void nieuweVestigingDanOpenen() {
        Vaste v;
        Model m(v.a, v.acties());
        // Both spies exist before the first call, because a spy misses what was emitted earlier.
        QSignalSpy nieuw(&m, &Model::nieuweVestigingGevraagd);
        QSignalSpy open(&m, &Model::vestigingGevraagd);
        std::optional<QString> verzoek = u"A1"_s;
        // Takes the request by reference and empties it. The second call finds nothing, and the
        // direct question for A1 comes while that sheet is already wanted, so three calls give one
        // signal.
        m.neemVerzoekOver(verzoek);
        QVERIFY(!verzoek);
        m.neemVerzoekOver(verzoek);
        m.vraagNieuweVestiging(u"A1"_s);
        QCOMPARE(nieuw.count(), 1);
        QCOMPARE(m.nieuweVestigingIn(), std::optional(Academieverwijzing{u"A1"_s}));

        // Has the callback make the branch at once, but keeps the result until the sheet reports
        // that it closed.
        m.vestigingGemaakt(u"A1"_s, u"Beukendaal"_s);
        QCOMPARE(v.gemaakt, QStringList{u"A1:Beukendaal"_s});
        QCOMPARE(open.count(), 0); // not while the sheet is there
        m.nieuweVestigingGesloten();
        QVERIFY(!m.nieuweVestigingIn());
        QCOMPARE(open.count(), 1);
        QCOMPARE(m.vestigingOpen()->vestiging.id, u"NIEUW"_s);
        m.vestigingGesloten();
        QVERIFY(!m.vestigingOpen());

        // Cancelled: nothing opens.
        m.vraagNieuweVestiging(u"A2"_s);
        // No vestigingGemaakt came before this, so the count stays at 1; the branch opened earlier
        // is not offered again.
        m.nieuweVestigingGesloten();
        QCOMPARE(open.count(), 1);
        QVERIFY(!m.vestigingOpen());
    }
};

QTEST_MAIN(AcademieinstellingenModelTest)
#include "AcademieinstellingenModelTest.moc"
