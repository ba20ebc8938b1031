// The repertoire card on screen: what it shows on a lesson, on the record and on a group lesson, the
// status popover staying open on a part, and drops taken only as the application's own ids. With
// PALVARO_AFDRUKMAP set it saves pictures.
#include "../../Kern/Repertoireopstelling.h"
#include "../Afdruk.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Tarsendo/Onderdelen/Infoknop.h"
#include "Tarsendo/Onderdelen/Materiaalkaart.h"
#include "Tarsendo/Onderdelen/Materiaalleeg.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Repertoire/Keuzeballon.h"
#include "Tarsendo/Repertoire/Kleinefilterpil.h"
#include "Tarsendo/Repertoire/Repertoirefilterknoppen.h"
#include "Tarsendo/Repertoire/Repertoireoverzicht.h"
#include "Tarsendo/Repertoire/Repertoirerij.h"
#include "Tarsendo/Repertoire/Vinkregel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMimeData>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Plaats = Repertoireoverzicht::Plaats;

Werk werk(const QString& id, const QString& titel, const QString& componist, const QString& categorie,
          QStringList delen = {}) {
    Werk w = repertoirewerk(id, titel, std::move(delen));
    w.componist = componist;
    w.categorie = categorie;
    return w;
}

// The sample school with a few works on its first pupil's repertoire (and, for a group, on its
// second pupil's too).
struct Kaartschool : Repertoireopstelling {
    Les lesson;
    Inschrijving eerste;
    Inschrijving tweede;

    Kaartschool() {
        Administratie& a = maak();
        a.zetSchooljaar(Schooljaar{2026});
        a.zetAcademies(Voorbeeld::academies());
        a.zetLeerlingen(Voorbeeld::leerlingen());
        a.zetLesuren(Voorbeeld::lesuren());
        a.zetInschrijvingen(Voorbeeld::inschrijvingen());
        eerste = a.inschrijvingen().at(0);
        tweede = a.inschrijvingen().at(1);
        lesson = les(u"les"_s, eerste.id, 2026);
        Werk sonatine = werk(u"w1"_s, u"Sonatine in G"_s, u"Beethoven"_s, u"Sonate"_s);
        sonatine.bestanden = {
            Werk::Bestand{u"b1"_s, u"Sonatine.pdf"_s, Werk::Bestand::Soort::solo, u"p"_s, {}, {}}};
        a.zetWerken(
            {sonatine,
             werk(u"w2"_s, u"Suite nr. 1"_s, u"Bach"_s, u"Barok"_s, {u"Prelude"_s, u"Menuet"_s, u"Gigue"_s}),
             werk(u"w3"_s, u"Etude op. 100 nr. 2"_s, u"Burgm\u00fcller"_s, u"Etude"_s),
             werk(u"w4"_s, u"Arabesque"_s, u"Debussy"_s, u"Impressionisme"_s),
             werk(u"w5"_s, u"Toonladders"_s, QString(), QString())});
        QList<RepertoireItem> items;
        for (int i = 1; i <= 5; ++i) {
            RepertoireItem item =
                repertoirestuk(u"r"_s + QString::number(i), eerste.id, u"w"_s + QString::number(i), i);
            item.schooljaar = Schooljaar{2026};
            items.append(item);
        }
        items[0].status = RepertoireStatus::afgewerkt;
        items[1].delen = {u"Prelude"_s, u"Menuet"_s, u"Gigue"_s};
        items[1].afgewerkteDelen = {u"Prelude"_s};
        a.zetRepertoire(items);
    }

    Lesbinding binding() {
        return {[this] { return lesson; }, [this](Les l) { lesson = std::move(l); }};
    }

    std::unique_ptr<Repertoireoverzicht> lesblad() {
        return std::make_unique<Repertoireoverzicht>(*store, voorkeuren, eerste.leerlingId, eerste, true,
                                                     binding(), std::function<void()>(), false, std::nullopt,
                                                     Plaats::les);
    }
};

void toon(QWidget& w, int breedte = 620) {
    w.resize(breedte, w.sizeHint().height());
    w.show();
    QCoreApplication::processEvents();
    w.resize(breedte, w.sizeHint().height());
    QCoreApplication::processEvents();
}

} // namespace

class RepertoireoverzichtTest : public QObject {
    Q_OBJECT

private slots:
    void opEenLes() {
        Kaartschool s;
        Repertoirefilter f;
        f.verborgen = {zoekvorm(u"Etude")};
        s.voorkeuren.zet(u"repertoirefilter.les"_s, f.tekst());
        auto kaart = s.lesblad();
        toon(*kaart);
        QCOMPARE(kaart->rijen().size(), 3);
        QVERIFY(kaart->samenvatting()->isVisible());
        QCOMPARE(kaart->samenvatting()->text(), u"De 3 recentste van 4. 1 stuk verborgen door de filter."_s);
        QCOMPARE(kaart->tabelknop()->text(), u"Alle 5 tonen\u2026"_s);
        QVERIFY(kaart->toevoegknop()->isVisible());
        QVERIFY(kaart->filterknoppen()->isVisible());
        QCOMPARE(kaart->filterknoppen()->categoriepil()->tekst(), u"Zonder Etude"_s);
        QVERIFY(kaart->sleepvak()->actief());
        QVERIFY(!kaart->kaart()->infoknop()->weg());
        afdruk(*kaart, u"repertoire-les"_s);

        // "Werk toevoegen" and the table button open their sheets over the card.
        QTest::mouseClick(kaart->toevoegknop(), Qt::LeftButton);
        QTRY_VERIFY(kaart->findChild<QDialog*>(u"repertoirekiesblad"_s));
        kaart->findChild<QDialog*>(u"repertoirekiesblad"_s)->reject();
        QTest::mouseClick(kaart->tabelknop(), Qt::LeftButton);
        QTRY_VERIFY(kaart->findChild<QDialog*>(u"repertoireblad"_s));
        kaart->findChild<QDialog*>(u"repertoireblad"_s)->reject();

        // Another card of the place follows the filter at once; "Toon alles" clears it for both.
        auto ander = s.lesblad();
        kaart->filterknoppen()->categoriepil()->losgelaten();
        QCOMPARE(ander->samenvatting()->text(), u"De 3 recentste van 5."_s);
        QCOMPARE(ander->filterknoppen()->categoriepil()->tekst(), u"Categorie: Alle"_s);
    }

    void opDeFiche() {
        Kaartschool s;
        Repertoireoverzicht fiche(*s.store, s.voorkeuren, s.eerste.leerlingId, s.eerste, true, std::nullopt,
                                  {}, true, std::nullopt, Plaats::fiche);
        toon(fiche);
        QCOMPARE(fiche.rijen().size(), 5);
        QVERIFY(!fiche.samenvatting()->isVisible());
        QCOMPARE(fiche.tabelknop()->text(), u"In een tabel\u2026"_s);
        afdruk(fiche, u"repertoire-fiche"_s);

        // Without an enrolment: nothing to add to and no drops.
        s.store->zetRepertoire({});
        Repertoireoverzicht zonder(*s.store, s.voorkeuren, u"niemand"_s, std::nullopt, true, std::nullopt, {},
                                   true, std::nullopt, Plaats::fiche);
        toon(zonder);
        QVERIFY(!zonder.toevoegknop()->isVisible());
        QVERIFY(!zonder.sleepvak()->actief());
        QCOMPARE(zonder.leeg()->tekst(), u"Nog geen repertoire."_s);
        QVERIFY(!zonder.filterknoppen()->isVisible());
        QVERIFY(!zonder.tabelknop()->isVisible());
    }

    void opEenGroepsles() {
        Kaartschool s;
        Administratie& a = *s.store;
        Lesuur groep = lesuur(u"koor"_s, Voorbeeld::eersteAcademieId, 2026, Weekdag::woensdag);
        groep.vak = u"Koor"_s;
        a.zetLesuren(a.lesuren() + QList{groep});
        QList<Inschrijving> inschrijvingen = a.inschrijvingen();
        inschrijvingen[0].lesuurIds.append(u"koor"_s);
        inschrijvingen[1].lesuurIds.append(u"koor"_s);
        a.zetInschrijvingen(inschrijvingen);
        a.zetRepertoire({});
        Repertoireoverzicht kaart(a, s.voorkeuren, QString(), std::nullopt, true, s.binding(), {}, false,
                                  groep, Plaats::les);
        toon(kaart);
        QCOMPARE(kaart.leeg()->tekst(), u"Sleep een werk uit de bibliotheek hierheen"_s);
        for (const QString& id : {u"w1"_s, u"w2"_s, u"w3"_s, u"w4"_s})
            QVERIFY(kaart.model().neemWerken({id}));
        QCoreApplication::processEvents();
        toon(kaart);
        QCOMPARE(kaart.rijen().size(), 4);
        QCOMPARE(a.repertoire().size(), 8);
        QVERIFY(!kaart.tabelknop()->isVisible());
        QVERIFY(!kaart.leeg());
        afdruk(kaart, u"repertoire-groep"_s);
    }

    // A part's row keeps the popover open and its tick follows the stored item; a status closes it.
    void statuspopover() {
        Kaartschool s;
        QList<RepertoireItem> items = s.store->repertoire();
        items[1].begonnen = dagInBrussel(2025, 10, 9); // the suite, newest
        s.store->zetRepertoire(items);
        auto kaart = s.lesblad();
        toon(*kaart);
        Repertoirerij* suite = kaart->rijen().at(0);
        QCOMPARE(suite->model().regel().item.id, u"r2"_s);
        suite->openStatus();
        Keuzeballon* ballon = suite->statusballon();
        QVERIFY(ballon->isVisible());
        QStringList namen;
        for (Vinkregel* r : ballon->rijen())
            namen.append(r->text() + (r->aan() ? u" \u2713"_s : QString()));
        QCOMPARE(namen, (QStringList{u"In studie \u2713"_s, u"Afgewerkt"_s, u"Prelude afgewerkt \u2713"_s,
                                     u"Menuet afgewerkt"_s, u"Gigue afgewerkt"_s}));
        afdruk(*ballon, u"repertoire-statuspopover"_s);

        ballon->rijen().at(3)->click();
        QCoreApplication::processEvents();
        QVERIFY(ballon->isVisible());
        QCOMPARE(kaart->rijen().at(0), suite); // the same row, updated in place
        QVERIFY(ballon->rijen().at(3)->aan());
        QCOMPARE(s.store->repertoire().at(1).afgewerkteDelen, (QStringList{u"Prelude"_s, u"Menuet"_s}));

        // The last part finishes the piece: the pill turns, the popover stays.
        ballon->rijen().at(4)->click();
        QCoreApplication::processEvents();
        QVERIFY(ballon->isVisible());
        QCOMPARE(s.store->repertoire().at(1).status, RepertoireStatus::afgewerkt);
        QCOMPARE(suite->statuspil()->getoond(), u"AFGEWERKT"_s);
        QVERIFY(ballon->rijen().at(1)->aan());

        ballon->rijen().at(0)->click();
        QCoreApplication::processEvents();
        QVERIFY(!ballon->isVisible());
        QCOMPARE(s.store->repertoire().at(1).status, RepertoireStatus::inStudie);
    }

    // Unticking a category keeps its popover open with the ticks following; a status closes its own.
    void filterpopovers() {
        Kaartschool s;
        auto kaart = s.lesblad();
        toon(*kaart);
        Repertoirefilterknoppen* knoppen = kaart->filterknoppen();
        knoppen->openCategorie();
        Keuzeballon* categorieen = knoppen->categorieballon();
        QVERIFY(categorieen->isVisible());
        QCOMPARE(kaart->model().categorieen().size(), 4);
        QCOMPARE(categorieen->rijen().size(), 5); // and "Zonder categorie"
        const QString eerste = categorieen->rijen().at(0)->text();
        categorieen->rijen().at(0)->click();
        QCoreApplication::processEvents();
        QVERIFY(categorieen->isVisible());
        QVERIFY(!categorieen->rijen().at(0)->aan());
        QCOMPARE(knoppen->categoriepil()->tekst(), u"Zonder "_s + eerste);
        categorieen->rijen().at(1)->click();
        QCoreApplication::processEvents();
        QCOMPARE(knoppen->categoriepil()->tekst(), u"2 categorie\u00ebn verborgen"_s);
        afdruk(*categorieen, u"repertoire-categorieen"_s);
        categorieen->close();

        knoppen->openStatus();
        knoppen->statusballon()->rijen().at(1)->click(); // "In studie"
        QCoreApplication::processEvents();
        QVERIFY(!knoppen->statusballon()->isVisible());
        QCOMPARE(knoppen->statuspil()->tekst(), u"In studie"_s);
        QVERIFY(knoppen->statuspil()->actief());
        QVERIFY(s.voorkeuren.tekst(u"repertoirefilter.les"_s)->startsWith(u"inStudie\n"_s));
    }

    // Only the application's own type, from a drag inside it, lands: text from elsewhere does not.
    void enkelEigenSleepwerk() {
        Kaartschool s;
        s.store->zetRepertoire({});
        auto kaart = s.lesblad();
        toon(*kaart);
        const auto laatVallen = [&](QMimeData& gegevens) {
            QDropEvent neer(QPointF(20, 20), Qt::CopyAction, &gegevens, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(kaart->kaart(), &neer);
            return neer.isAccepted();
        };
        QMimeData tekst;
        tekst.setText(u"w1"_s);
        QVERIFY(!laatVallen(tekst));
        QMimeData vreemd; // our type, but not dragged from this application
        vreemd.setData(Sleepids::mimetype, Sleepids::codeer({u"w1"_s}));
        QVERIFY(!laatVallen(vreemd));
        QVERIFY(s.store->repertoire().isEmpty());
        QVERIFY(s.lesson.repertoireIds.isEmpty());
    }
};

QTEST_MAIN(RepertoireoverzichtTest)
#include "RepertoireoverzichtTest.moc"
