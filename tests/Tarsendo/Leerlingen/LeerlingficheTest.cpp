// The pupil record on screen: the card columns by the measured width, the right column following
// the model with its tabs and hour rows, and the record inside a main window (its toolbar item, a
// new record per pupil, saving as the record goes). With PALVARO_AFDRUKMAP set it saves pictures.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Hoofdscherm/Schermregister.h"
#include "Tarsendo/Inschrijvingen/Inschrijvingenblok.h"
#include "Tarsendo/Leerlingen/Fichevoorraad.h"
#include "Tarsendo/Leerlingen/Leerlingfiche.h"
#include "Tarsendo/Leerlingen/Leerlingkopie.h"
#include "Tarsendo/Leerlingen/Lesuurrij.h"
#include "Tarsendo/Onderdelen/Glasknop.h"
#include "Tarsendo/Onderdelen/Kaartkolommen.h"
#include "Tarsendo/Onderdelen/Pilsegmenten.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/VersleepbareKolom.h"
#include "Tarsendo/Repertoire/Repertoireoverzicht.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Kolom = LeerlingficheModel::Rechterkolom;

namespace {

// Members are destroyed in reverse order, so the record goes first, while the administration, the
// wekker and the chosen year it was given still exist. Keep fiche last and o before a, which is
// made from it.
struct Opzet {
    Opstelling o;
    NepWekker wekker;
    Administratie& a = o.maak();
    std::optional<Schooljaar> gekozen;
    std::unique_ptr<Leerlingfiche> fiche;

    Opzet() {
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A1"_s, u"Wilgenveld"_s)});
        a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s)});
        // U2 is full, with the pupil in it.
        Lesuur vol = lesuur(u"U2"_s, u"A1"_s, 2025, Weekdag::dinsdag);
        vol.maxLeerlingen = 1;
        a.zetLesuren({lesuur(u"U1"_s, u"A1"_s), vol});
        Inschrijving eigen = inschrijving(u"I"_s, u"L1"_s);
        eigen.lesuurIds = {u"U2"_s};
        a.zetInschrijvingen({eigen});
    }
    // Builds a record for L1 and shows it. A second call replaces the first record, so references
    // from the earlier call dangle. The pupil is dereferenced unchecked: a test that sets its own
    // pupils must keep one with id L1.
    Leerlingfiche& open(int breedte = 1200) {
        LeerlingficheModel::Acties acties;
        // Both callbacks capture this, so the chosen year lives in the Opzet and outlasts a record
        // that open() replaces.
        acties.gekozenJaar = [this] { return gekozen; };
        acties.zetGekozenJaar = [this](const std::optional<Schooljaar>& j) { gekozen = j; };
        fiche = std::make_unique<Leerlingfiche>(a, *a.leerlingMetId(u"L1"_s), acties, &o.voorkeuren, nullptr,
                                                nullptr, o.klok, wekker);
        fiche->resize(breedte, 800);
        fiche->show();
        return *fiche;
    }
};

// Widens the record until its card area has exactly that width. The header and the bar are hidden:
// their buttons would keep the record wider than the narrow widths asked for.
void zetKaartbreedte(Leerlingfiche& fiche, int kaartbreedte) {
    fiche.kop()->hide();
    fiche.balk()->hide();
    // Each pass lets the layout settle, measures, and shifts the whole width by what is missing.
    // With a card area of 952, nu is 900; asking for 699 then takes a record of 1200 to 999.
    // Minimum widths or the layout may absorb part of a step, hence more than one try.
    for (int poging = 0; poging < 3; ++poging) {
        QCoreApplication::processEvents();
        const int nu = fiche.kaartvlak()->width() - 52;
        if (nu == kaartbreedte)
            return;
        fiche.resize(fiche.width() + kaartbreedte - nu, fiche.height());
    }
    // After the third resize nothing has been laid out yet, so without this the caller could read
    // the old width. Running out of tries is not reported here; the caller has to check the width
    // itself.
    QCoreApplication::processEvents();
}

} // namespace

// Every slot builds its own administration and preferences, so no test depends on what another
// stored or on the order they run in.
class LeerlingficheTest : public QObject {
    Q_OBJECT

private slots:
    // The two rows sit on either side of the boundary: at 699 the card columns are stacked, from
    // 700 they stand side by side.
    void kaartkolommenNaarBreedte_data() {
        QTest::addColumn<int>("breedte");
        QTest::addColumn<bool>("naastElkaar");
        QTest::newRow("699") << 699 << false;
        QTest::newRow("700") << 700 << true;
    }
    void kaartkolommenNaarBreedte() {
        QFETCH(int, breedte);
        QFETCH(bool, naastElkaar);
        Opzet z;
        Leerlingfiche& fiche = z.open();
        zetKaartbreedte(fiche, breedte);
        // Proves that the helper really reached the width asked for; otherwise the column check
        // below could pass at some other width.
        QCOMPARE(fiche.model().fichebreedte(), double(breedte));
        QCOMPARE(fiche.kaartkolommen()->naastElkaar(), naastElkaar);
    }

    // One long scenario in which each step starts from the state the previous one left: closed,
    // hours tab, library tab, closed, library tab again.
    void rechterkolomVolgtHetModel() {
        Opzet z;
        Leerlingfiche& fiche = z.open();
        QVERIFY(!fiche.rechterkolom()->isVisible());
        // Both blocks offer a way to open the column only while it is closed. The callable
        // returned here is tested for being set, called with a tab to open it, and found empty
        // once the column shows.
        QVERIFY(fiche.inschrijvingen()->openVoorraad());
        QVERIFY(fiche.repertoire()->toonBibliotheek());
        fiche.inschrijvingen()->openVoorraad()(Kolom::lesuren);
        QVERIFY(fiche.rechterkolom()->isVisible());
        QCOMPARE(fiche.rechterkolom()->breedte(), 260.0);
        // It slides in from nothing and comes to rest at its own width.
        QVERIFY(fiche.rechterkolom()->minimumWidth() < 260);
        // The sliding needs a running event loop, so this polls; a plain check would still see the
        // narrow start.
        QTRY_VERIFY(fiche.rechterkolom()->minimumWidth() >= 260);
        // What the enrolment block accepts by dragging follows the open tab: an hour here, a work
        // once the library tab is chosen below.
        QCOMPARE(fiche.inschrijvingen()->sleepsoort(), Sleepsoort::lesuur);
        QVERIFY(!fiche.inschrijvingen()->openVoorraad());
        QVERIFY(!fiche.repertoire()->toonBibliotheek());
        QCOMPARE(fiche.voorraad()->regels().size(), 2);
        // A full hour the pupil sits in drags, without the open hand.
        const Lesuurrij* vrij = fiche.voorraad()->regels().at(0)->rij();
        const Lesuurrij* vol = fiche.voorraad()->regels().at(1)->rij();
        QCOMPARE(vol->lesuurId(), u"U2"_s);
        QVERIFY(vrij->sleepvlak()->actief() && vol->sleepvlak()->actief());
        QCOMPARE(vrij->cursor().shape(), Qt::OpenHandCursor);
        QCOMPARE(vol->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(fiche.voorraad()->bibliotheek() == nullptr);

        // The hover follows the pointer without rebuilding the rows.
        Fichevoorraad::Regel* eerste = fiche.voorraad()->regels().first();
        // The row is compared by pointer afterwards: the same object must still be first, now
        // marked as hovered.
        fiche.model().zweefBinnen(u"U1"_s);
        QVERIFY(eerste->zweeft());
        QCOMPARE(fiche.voorraad()->regels().first(), eerste);

        // Stands in for a click on the tab; the tabs identify themselves by the integer value of
        // Kolom.
        fiche.voorraad()->tabs()->selectieGekozen(int(Kolom::bibliotheek));
        QCOMPARE(fiche.model().rechterkolom(), Kolom::bibliotheek);
        QVERIFY(fiche.voorraad()->bibliotheek() != nullptr);
        QCOMPARE(fiche.inschrijvingen()->sleepsoort(), Sleepsoort::werk);

        // Dragging the edge keeps the width for every record.
        fiche.rechterkolom()->breedteGewijzigd(300);
        // The width is stored in the preferences under one key without a pupil id, which is why it
        // holds for other records too.
        QCOMPARE(z.o.voorkeuren.getal(u"fiche.voorraadbreedte"_s), std::optional(300.0));
        fiche.model().wisselVoorraad();
        QTRY_VERIFY(!fiche.rechterkolom()->isVisible()); // after sliding out
        // Back on the library tab, the library starts afresh.
        QPointer<QWidget> oud = fiche.voorraad()->bibliotheek();
        // The old library may be destroyed later than the new one appears, so its QPointer is
        // polled until it turns null. Comparing addresses would prove less, as a new widget can
        // reuse an old address.
        fiche.model().wisselVoorraad();
        QVERIFY(fiche.rechterkolom()->isVisible());
        QTRY_VERIFY(!oud);
        QVERIFY(fiche.voorraad()->bibliotheek() != nullptr);
    }

    void gearchiveerdeLeerling() {
        Opzet z;
        Leerling l = leerling(u"L1"_s, u"A1"_s);
        l.actief = false;
        z.a.zetLeerlingen({l});
        // The preference asks for an open column, so its absence below must come from the pupil
        // being archived. Without this line the column would be closed anyway and the check would
        // prove nothing.
        z.o.voorkeuren.zet(u"fiche.toonVoorraad"_s, true);
        Leerlingfiche& fiche = z.open();
        QVERIFY(fiche.archiefmelding()->isVisible());
        QVERIFY(!fiche.rechterkolom()->isVisible());
    }

    // Inside a main window: the toolbar item while the column may show, a new record per pupil,
    // and an edit saved when the record goes within its second.
    void inHetVenster() {
        Opstelling o;
        // release() hands the administration over to a shared pointer, because the main window and
        // the column factory below both hold on to it.
        auto a = std::shared_ptr<Administratie>(o.maakOp(std::make_shared<Nepbewaarplaats>(o.g)).release());
        a->zetSchooljaar(Schooljaar{2025});
        a->zetAcademies({academie(u"A1"_s)});
        a->zetLeerlingen({leerling(u"L1"_s, u"A1"_s), leerling(u"L2"_s, u"A1"_s, u"Bert"_s)});
        a->zetInschrijvingen({inschrijving(u"I"_s, u"L1"_s)});
        a->zetGeladen(true);
        auto model = std::make_unique<HoofdSchermModel>(
            *a, HoofdSchermModel::Opties{Zijbalkkeuze::alleLeerlingen, false, true}, o.klok,
            Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s)));
        // Taken before the model is moved into the window. Moving the unique_ptr leaves the object
        // where it is, so m stays valid as long as the window keeps it.
        HoofdSchermModel& m = *model;
        Schermregister schermen;
        // The factory borrows the preferences from o, so o has to outlive the window; it does,
        // being declared earlier. A column without a pupil id gets an empty string.
        schermen.zetKolom(HoofdSchermModel::Kolomsoort::leerlingfiche,
                          [a, &o](HoofdSchermModel& venster, const HoofdSchermModel::Kolom& kolom) {
                              return Leerlingfiche::inVenster(
                                  *a, venster, kolom.leerlingId.value_or(QString()), &o.voorkeuren, nullptr);
                          });
        HoofdScherm scherm(a, std::move(model), std::move(schermen));
        scherm.resize(1400, 800);
        scherm.show();
        // The order and the selection change together. The selection brings up the record of L1,
        // and the order makes L2 its next neighbour further down.
        m.wijzig([](HoofdSchermModel::Stand& s) {
            s.leerlingvolgorde = {u"L1"_s, u"L2"_s};
            s.geselecteerdeLeerlingen = {u"L1"_s};
        });
        // A QPointer, since switching pupils destroys this record and the test waits for that.
        QPointer<Leerlingfiche> eerste = qobject_cast<Leerlingfiche*>(scherm.detail());
        QVERIFY(eerste);
        // Searches afresh on every call: a button kept from before a rebuild could already be
        // deleted.
        const auto voorraadknop = [&]() -> Glasknop* {
            for (Glasknop* knop : scherm.findChildren<Glasknop*>())
                if (knop->text() == u"Lesuren en bibliotheek"_s && knop->isVisible())
                    return knop;
            return nullptr;
        };
        // The toolbar is rebuilt after the event that changed it.
        const auto hulp = [&] {
            // Without a button the text is empty rather than a crash, so the polling comparisons
            // can go on until the toolbar is back.
            Glasknop* knop = voorraadknop();
            return knop ? knop->toolTip() : QString();
        };
        QTRY_COMPARE(hulp(), u"Toon de lesuren en de bibliotheek om ernaar te slepen"_s);
        QCOMPARE(m.titel(), u"Ann Peeters"_s);
        QCOMPARE(m.ondertitel(), u"Piano"_s);
        afdruk(scherm, u"leerlingfiche-venster"_s);
        voorraadknop()->click();
        QTRY_VERIFY(eerste->rechterkolom()->isVisible());
        QTRY_COMPARE(hulp(), u"Verberg de lesuren en de bibliotheek"_s);

        // No time is allowed for the delayed save, so the edit is still waiting when the neighbour
        // is chosen.
        eerste->model().kopie().wijzig([](Leerling& l) { l.notitie = u"Speelt Bach"_s; });
        QCOMPARE(eerste->model().buur(1), std::optional(u"L2"_s));
        eerste->model().naarBuur(u"L2"_s);
        QCOMPARE(m.stand().geselecteerdeLeerlingen, QSet<QString>{u"L2"_s});
        QTRY_VERIFY(!eerste);
        // Counted only after the first record is gone: exactly one means the waiting edit was
        // neither lost nor written twice.
        QCOMPARE(o.schrijfacties().count(u"bewaarLeerling L1"_s), 1);
        auto* tweede = qobject_cast<Leerlingfiche*>(scherm.detail());
        QVERIFY(tweede);
        QCOMPARE(tweede->model().leerling().id, u"L2"_s);
        // L2 has no enrolment: no column and no toolbar item.
        QTRY_VERIFY(!voorraadknop());
        QCOMPARE(m.titel(), u"Bert Peeters"_s);
        QCOMPARE(m.ondertitel(), u"Nog niet ingeschreven voor 2025\u20132026"_s);
        tweede->model().sluitFiche();
        QVERIFY(m.stand().geselecteerdeLeerlingen.isEmpty());
    }

    void voorbeeld() {
        Opzet z;
        z.a.zetSchooljaar(Schooljaar{2026});
        z.a.zetAcademies(Voorbeeld::academies());
        z.a.zetLesuren(Voorbeeld::lesuren());
        z.a.zetInschrijvingen(Voorbeeld::inschrijvingen());
        Leerling l = Voorbeeld::leerlingen().first();
        // Looks for a pupil with both contacts and characteristics, so that the picture shows
        // those parts filled; if there is none, the first example pupil stays.
        for (const Leerling& kandidaat : Voorbeeld::leerlingen())
            if (!kandidaat.contact.isEmpty() && !kandidaat.kenmerken.isEmpty()) {
                l = kandidaat;
                break;
            }
        // open() looks up L1, so the chosen pupil takes over that id.
        l.id = u"L1"_s;
        // The enrolments come from the first example pupil, whichever pupil was chosen above, and
        // are added under L1. The list is read again each time, so several matches add up instead
        // of replacing one another.
        for (Inschrijving i : Voorbeeld::inschrijvingen())
            if (i.leerlingId == Voorbeeld::leerlingen().first().id) {
                i.leerlingId = u"L1"_s;
                z.a.zetInschrijvingen(z.a.inschrijvingen() + QList{i});
                if (l.academieId.isEmpty())
                    l.academieId = Voorbeeld::eersteAcademieId;
            }
        z.a.zetLeerlingen({l});
        z.o.voorkeuren.zet(u"fiche.toonVoorraad"_s, true);
        Leerlingfiche& fiche = z.open(1300);
        QVERIFY(fiche.rechterkolom()->isVisible());
        afdruk(fiche, u"leerlingfiche"_s);

        l.actief = false;
        z.a.zetLeerlingen({l});
        // This destroys the record opened above; from here on only archief may be used.
        Leerlingfiche& archief = z.open(1000);
        QVERIFY(archief.archiefmelding()->isVisible());
        afdruk(archief, u"leerlingfiche-gearchiveerd"_s);
    }
};

// Creates a full QApplication, which the widgets in these tests need.
QTEST_MAIN(LeerlingficheTest)
#include "LeerlingficheTest.moc"
