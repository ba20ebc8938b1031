// The branch record: its figures and rows from the store, its deletion, and when its name and
// address are saved (on a wekker the test moves on); the new-branch sheet's create action.
#include "../../Kern/Opstelling.h"

#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Instellingen/NieuweVestigingModel.h"
#include "Tarsendo/Instellingen/VestigingficheModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Vestigingen = QList<Academie::Vestiging>;
using Cijfers = QList<VestigingficheModel::Kerncijfer>;

// Begin times are minutes after midnight: 840 is 14:00. The hour lies in academy A and, unless
// told otherwise, in school year 2025.
Lesuur uurIn(const QString& id, const QString& vestigingId, Weekdag dag, qint64 begin, qint64 jaar = 2025) {
    Lesuur u = lesuur(id, u"A"_s, jaar, dag, begin);
    u.vestiging = vestigingId;
    return u;
}

Inschrijving ingeschreven(const QString& id, const QString& leerlingId, QStringList uren) {
    Inschrijving i = inschrijving(id, leerlingId);
    i.lesuurIds = std::move(uren);
    return i;
}

// Academy "Wilgenveld" (A) with the branches Noord (V1) and Zuid (V2).
struct Fiche {
    // The order of these members matters. The store is made from o, so o comes first; destruction
    // runs backwards, so the model goes while the wekker and the store it uses still exist.
    Opstelling o;
    NepWekker wekker;
    Administratie& a = o.maak();
    std::unique_ptr<VestigingficheModel> model;

    explicit Fiche(int vestigingen = 2, const QString& naam = u"Noord"_s) {
        // The leading :: is needed because the new variable already hides the helper function of
        // the same name.
        Academie academie = ::academie(u"A"_s, u"Wilgenveld"_s);
        // Both branches are written out and mid keeps the first ones: 1 leaves Noord alone, 2
        // keeps both. The model is always opened on the first.
        academie.vestigingen =
            Vestigingen{{u"V1"_s, naam, u"Markt 1"_s}, {u"V2"_s, u"Zuid"_s, std::nullopt}}.mid(0,
                                                                                               vestigingen);
        a.zetAcademies({academie});
        model = std::make_unique<VestigingficheModel>(a, u"A"_s, academie.alleVestigingen().first(), wekker);
    }
    // Counts saves of academy A in the log of store writes. Branches are stored inside their
    // academy, so saving or deleting one shows up here.
    qsizetype academiewrites() const { return o.schrijfacties().count(u"bewaarAcademie A"_s); }
    // Empty when the branch is gone. The academy itself is dereferenced unchecked and must exist.
    std::optional<Academie::Vestiging> opgeslagen(const QString& id = u"V1"_s) const {
        return a.academieMetId(u"A"_s)->vestigingMetId(id);
    }
};

} // namespace

class VestigingficheModelTest : public QObject {
    Q_OBJECT

private slots:
    void zonderLesmomenten() {
        Fiche f;
        QCOMPARE(f.model->kerncijfers(),
                 (Cijfers{{u"Lesmomenten"_s, u"0"_s}, {u"Leerlingen"_s, u"0"_s}, {u"Lesdagen"_s, u"0"_s}}));
        QVERIFY(f.model->rijen().isEmpty());
        // No school year is set in this fixture, so the title shows the one the store starts with.
        QCOMPARE(f.model->roostertitel(), u"Rooster \u2014 2025\u20132026"_s);
        QCOMPARE(f.model->kop(), u"Noord"_s);
        QCOMPARE(f.model->academienaam(), u"Wilgenveld"_s);
    }

    // Two hours on Monday at one branch are one lesson day; a pupil in two of its hours counts once;
    // hours of another year or branch show nowhere; the rows run Monday first, then by begin time.
    void cijfersEnRijenVolgenDeStore() {
        Fiche f;
        Lesuur eenmalig = uurIn(u"E"_s, u"V1"_s, Weekdag::dinsdag, 600);
        // A one-off hour on Tuesday 21 October 2025. It counts as a lesson moment and makes
        // Tuesday a lesson day, like a weekly hour.
        eenmalig.eenmaligOp = dagInBrussel(2025, 10, 21, 10);
        Lesuur groep = uurIn(u"G"_s, u"V1"_s, Weekdag::maandag, 1020);
        groep.vak = u"Koor"_s;
        groep.lokaal = u"Zaal 2"_s;
        // Deliberately out of order, U2 before U1, so the sorted rows cannot come from the order
        // of storing. U24 falls in another year and W at the other branch.
        f.a.zetLesuren({uurIn(u"U2"_s, u"V1"_s, Weekdag::maandag, 960), eenmalig,
                        uurIn(u"U1"_s, u"V1"_s, Weekdag::maandag, 840), groep,
                        uurIn(u"U24"_s, u"V1"_s, Weekdag::vrijdag, 840, 2024),
                        uurIn(u"W"_s, u"V2"_s, Weekdag::zaterdag, 540)});
        f.a.zetInschrijvingen({ingeschreven(u"I"_s, u"P"_s, {u"U1"_s, u"U2"_s}),
                               ingeschreven(u"J"_s, u"Q"_s, {u"W"_s}),
                               ingeschreven(u"K"_s, u"R"_s, {u"G"_s})});
        // Four lesson moments: U1, U2, G and E. Two pupils: P, counted once for two hours, and R;
        // Q has lessons at Zuid. Two lesson days, Monday and Tuesday.
        QCOMPARE(f.model->kerncijfers(),
                 (Cijfers{{u"Lesmomenten"_s, u"4"_s}, {u"Leerlingen"_s, u"2"_s}, {u"Lesdagen"_s, u"2"_s}}));
        using Rij = VestigingficheModel::Rij;
        // The flag is true for the first row alone, also where a new day begins at E. G, the hour
        // that was given a subject, shows its bare pupil count where the others show "1/4" or
        // "0/4".
        QCOMPARE(f.model->rijen(),
                 (QList<Rij>{{u"U1"_s, u"Maandag 14:00\u201314:50"_s, std::nullopt, true, u"1/4"_s},
                             {u"U2"_s, u"Maandag 16:00\u201316:50"_s, std::nullopt, false, u"1/4"_s},
                             {u"G"_s, u"Maandag 17:00\u201317:50"_s, u"Zaal 2"_s, false, u"1"_s},
                             {u"E"_s, u"Dinsdag 10:00\u201310:50"_s, std::nullopt, false, u"0/4"_s}}));

        // An hour placed at the branch elsewhere shows at once.
        QSignalSpy gegevens(f.model.get(), &VestigingficheModel::gegevensGewijzigd);
        f.a.bewaarLesuur(uurIn(u"N"_s, u"V1"_s, Weekdag::woensdag, 600));
        // At least one signal, since one stored hour may notify more than once. Wednesday is a new
        // day, which takes the lesson days from 2 to 3 without reopening the record.
        QVERIFY(gegevens.count() >= 1);
        QCOMPARE(f.model->kerncijfers().at(2).waarde, u"3"_s);
        QCOMPARE(f.model->rijen().size(), 5);
    }

    void verwijdering_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("uren");
        QTest::addColumn<QString>("titel");
        QTest::newRow("zonder lesmomenten") << u"Noord"_s << 0 << u"De vestiging Noord verwijderen?"_s;
        QTest::newRow("een lesmoment")
            << u"Noord"_s << 1 << u"De vestiging Noord, met haar 1 lesmoment verwijderen?"_s;
        QTest::newRow("drie") << u"Noord"_s << 3
                              << u"De vestiging Noord, met haar 3 lesmomenten verwijderen?"_s;
        // The title uses the name as it is, so an empty one leaves two spaces in a row. The head
        // does replace it, with "Naamloze vestiging", as checked below.
        QTest::newRow("lege naam") << QString() << 0 << u"De vestiging  verwijderen?"_s;
    }
    void verwijdering() {
        QFETCH(QString, naam);
        QFETCH(int, uren);
        QFETCH(QString, titel);
        Fiche f(2, naam);
        for (int i = 0; i < uren; ++i)
            f.a.wijzigLesuren([&](QList<Lesuur>& l) {
                // The hours share one day and time and differ in id, "0", "1" and so on, because
                // the title counts hours and not days.
                l.append(uurIn(QString::number(i), u"V1"_s, Weekdag::maandag, 600));
            });
        // Asking for the deletion changes nothing yet. It carries the texts for the question and
        // the action, which runs at uitvoeren.
        const Verwijdering v = f.model->verwijdering();
        QCOMPARE(v.titel(), titel);
        QCOMPARE(v.knop, u"Verwijder"_s);
        QCOMPARE(v.uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
        QCOMPARE(f.model->kop(), naam.isEmpty() ? u"Naamloze vestiging"_s : naam);

        QSignalSpy sluiten(f.model.get(), &VestigingficheModel::sluiten);
        v.uitvoeren();
        QCOMPARE(sluiten.count(), 1);
        QVERIFY(!f.opgeslagen());
        // The branch takes its lesson hours with it, so no hour is left pointing at a branch that
        // no longer exists.
        QVERIFY(f.a.lesuren().isEmpty());
    }

    void laatsteVestiging_data() {
        QTest::addColumn<int>("vestigingen");
        QTest::addColumn<bool>("kan");
        QTest::addColumn<QString>("tip");
        QTest::newRow("een") << 1 << false << u"Een academie heeft altijd minstens één vestiging"_s;
        QTest::newRow("twee") << 2 << true << QString();
    }
    void laatsteVestiging() {
        QFETCH(int, vestigingen);
        QFETCH(bool, kan);
        QFETCH(QString, tip);
        Fiche f(vestigingen);
        QCOMPARE(f.model->kanVerwijderen(), kan);
        QCOMPARE(f.model->verwijdertip(), tip);
        // Confirmed after all: the store refuses, the record still closes.
        QSignalSpy sluiten(f.model.get(), &VestigingficheModel::sluiten);
        f.model->verwijdering().uitvoeren();
        QCOMPARE(sluiten.count(), 1);
        // With one branch the store still has it after the attempt; with two it is gone. The
        // model's check and the store's own refusal must therefore agree.
        QCOMPARE(bool(f.opgeslagen()), !kan);
    }

    void openenEnSluitenBewaartNiets() {
        Fiche f;
        // Setting the value that is already there is not an edit. Closing, a wait of 5 seconds and
        // destruction could each cause a save, and none of them may write.
        f.model->zetNaam(u"Noord"_s);
        f.model->zetAdres(u"Markt 1"_s);
        f.model->klaar();
        f.wekker.verzet(5s);
        f.model.reset();
        QVERIFY(f.o.schrijfacties().isEmpty());
    }

    void bewaartNaEenSecondeRust() {
        Fiche f;
        QSignalSpy kop(f.model.get(), &VestigingficheModel::werkkopieGewijzigd);
        f.model->zetNaam(u"Noor"_s);
        f.wekker.verzet(600ms);
        f.model->zetNaam(u"Noordkant"_s); // restarts the wait
        // By now 1599 ms have passed since the first edit but 999 ms since the second, so nothing
        // is saved yet. The single millisecond below completes the second and brings the write.
        f.wekker.verzet(999ms);
        QCOMPARE(f.academiewrites(), 0);
        QCOMPARE(f.model->kop(), u"Noordkant"_s);
        QCOMPARE(f.model->titel(), u"Noordkant"_s);
        // One signal for each of the two edits, sent while typing and not at the save, so the head
        // follows the field at once.
        QCOMPARE(kop.count(), 2);
        f.wekker.verzet(1ms);
        QCOMPARE(f.academiewrites(), 1);
        QCOMPARE(f.opgeslagen()->naam, u"Noordkant"_s);
        // Emptied, the name is saved empty and the head says so.
        f.model->zetNaam(QString());
        QCOMPARE(f.model->kop(), u"Naamloze vestiging"_s);
        f.wekker.verzet(1s);
        QCOMPARE(f.opgeslagen()->naam, QString());
        f.model.reset();
        // The second write is the emptied name. Destroying the record afterwards adds none,
        // because nothing was pending any more.
        QCOMPARE(f.academiewrites(), 2);
    }

    void klaarBinnenDeSecondeBewaartToch() {
        Fiche f;
        f.model->zetNaam(u"Noord-Oost"_s);
        f.wekker.verzet(300ms);
        f.model->klaar();
        // klaar does not wait for the rest of the second: at 300 ms it saves at once. Neither the
        // time that follows nor the destruction may then write the same edit again.
        QCOMPARE(f.academiewrites(), 1);
        QCOMPARE(f.opgeslagen()->naam, u"Noord-Oost"_s);
        f.wekker.verzet(2s);
        f.model.reset();
        QCOMPARE(f.academiewrites(), 1);
    }

    void adres_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<std::optional<QString>>("bewaard");
        // An empty field is stored as no address at all, not as an empty text. The fixture starts
        // with "Markt 1", so this is a real change and costs one write. Blanks are kept, unlike in
        // the name of a new branch.
        QTest::newRow("leeg is geen adres") << QString() << std::optional<QString>();
        QTest::newRow("spaties zoals getypt") << u"  "_s << std::optional<QString>(u"  "_s);
        QTest::newRow("niet bijgesneden")
            << u" Kerkstraat 3, Gent "_s << std::optional<QString>(u" Kerkstraat 3, Gent "_s);
    }
    void adres() {
        QFETCH(QString, getypt);
        QFETCH(std::optional<QString>, bewaard);
        Fiche f;
        f.model->zetAdres(getypt);
        QCOMPARE(f.model->adrestekst(), getypt);
        f.wekker.verzet(1s);
        QCOMPARE(f.opgeslagen()->adres, bewaard);
        QCOMPARE(f.academiewrites(), 1);
    }

    // An edit made just before a confirmed deletion is saved as the record goes away; the deleted
    // branch must not come back through it.
    void verwijderdeVestigingKomtNietTerug() {
        Fiche f;
        // No time passes after this edit, so it is still waiting when the deletion runs.
        // Destroying the record and the 2 seconds after it are the two later moments at which it
        // could be written.
        f.model->zetNaam(u"Noord bis"_s);
        f.model->verwijdering().uitvoeren();
        f.model.reset();
        f.wekker.verzet(2s);
        QVERIFY(!f.opgeslagen());
        // Only Zuid is left. Counting the branches also catches one that came back under another
        // id.
        QCOMPARE(f.a.academieMetId(u"A"_s)->alleVestigingen().size(), 1);
        QCOMPARE(f.academiewrites(), 1); // the deletion's own
    }

    void onbekendeAcademie() {
        Opstelling o;
        NepWekker wekker;
        Administratie& a = o.maak();
        // The academy is not in the store. Editing, closing and deleting must all pass quietly,
        // without a write and without creating an academy.
        VestigingficheModel model(a, u"X"_s, {u"V1"_s, u"Noord"_s, std::nullopt}, wekker);
        QCOMPARE(model.academienaam(), QString());
        QVERIFY(!model.kanVerwijderen());
        model.zetNaam(u"Nieuw"_s);
        model.klaar();
        model.verwijdering().uitvoeren();
        QVERIFY(a.academies().isEmpty());
        QVERIFY(o.schrijfacties().isEmpty());
    }

    void nieuweVestiging_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("kan");
        QTest::addColumn<QString>("gemaakt");
        QTest::newRow("bijgesneden") << u" \tCentrum  "_s << true << u"Centrum"_s;
        // Spaces and tabs at the ends go, but a line break stays. QString::trimmed would remove
        // that too, so it cannot simply replace this trimming.
        QTest::newRow("regeleinde blijft") << u"Centrum\n"_s << true << u"Centrum\n"_s;
        QTest::newRow("alleen spaties") << u"   "_s << false << QString();
        QTest::newRow("leeg") << QString() << false << QString();
    }
    void nieuweVestiging() {
        QFETCH(QString, naam);
        QFETCH(bool, kan);
        QFETCH(QString, gemaakt);
        QStringList namen;
        // The model creates nothing itself: it hands the trimmed name to this callback, and the
        // list shows how often that happened.
        NieuweVestigingModel model([&](const QString& n) { namen.append(n); });
        model.zetNaam(naam);
        QCOMPARE(model.kanMaken(), kan);
        QCOMPARE(model.maak(), kan);
        // Return in the field and on the default button: one branch.
        QCOMPARE(model.maak(), kan);
        // The second call to maak answered the same as the first, yet the callback ran once. A
        // refused name never reaches it.
        QCOMPARE(namen, kan ? QStringList{gemaakt} : QStringList());
    }
};

QTEST_GUILESS_MAIN(VestigingficheModelTest)
#include "VestigingficheModelTest.moc"
