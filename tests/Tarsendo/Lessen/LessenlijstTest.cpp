// The sheet "Alle lessen" on screen: the busy wheel until the pupil's earlier years are in, then one
// card per enrolment; a click folds a row open and the filter empties a card.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Lessen/Lessenlijst.h"
#include "Tarsendo/Lessen/LessenlijstModel.h"
#include "Tarsendo/Lessen/Lessenlijstrij.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Placeholder.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// Shared by the test and the fake storage: the test fills it and decides when the answer may come.
// Without a stream the answer comes at once.
struct Poort {
    // Read only after the wait, so a test may still fill or replace it once the store has been
    // built.
    Geschiedenis geschiedenis;
    std::optional<Asyncstroom<int>> open; // the history waits until it is closed
};

// A fake storage that holds back the history, so that a test can look at the busy state for as
// long as it needs.
class Wachtendebewaarplaats : public Nepbewaarplaats {
public:
    Wachtendebewaarplaats(std::shared_ptr<Nepgegevens> g, std::shared_ptr<Poort> poort)
        : Nepbewaarplaats(std::move(g)), p(std::move(poort)) {}

    QCoro::Task<Geschiedenis> haalGeschiedenis(QString) override {
        // This copy lives in the coroutine's own frame, so the gate stays alive during the wait
        // even if the storage object goes first.
        const std::shared_ptr<Poort> w = p;
        if (w->open)
            co_await w->open->volgende();
        co_return w->geschiedenis;
    }

    std::shared_ptr<Poort> p;
};

// Always at 14 o'clock. An empty text makes a lesson without content.
Les lesOp(const QString& id, const QString& inschrijvingId, qint64 jaar, int maand, int dag,
          const QString& inhoud) {
    Les l = les(id, inschrijvingId, jaar);
    l.datum = dagInBrussel(int(jaar), maand, dag, 14);
    l.lesinhoud = inhoud;
    return l;
}

// Ann Peeters plays Piano this year (I25); her lessons of 2024 (I24) come with her history.
struct Blad {
    // The order of these members matters: the initialiser of a uses both o and poort, and a is
    // destroyed before them.
    Opstelling o;
    std::shared_ptr<Poort> poort = std::make_shared<Poort>();
    std::unique_ptr<Administratie> a = o.maakOp(std::make_shared<Wachtendebewaarplaats>(o.g, poort));
    std::optional<Asyncstroom<int>::Bron> bron;

    Blad() {
        // Yields the two ends of one stream. The gate waits on the first; the test keeps the
        // source and lets the history through by closing it.
        auto [open, b] = Asyncstroom<int>::maak();
        poort->open = open;
        bron = b;
        a->zetSchooljaar(Schooljaar{2025});
        a->zetAcademies({academie(u"A1"_s)});
        a->zetLeerlingen({leerling(u"P1"_s, u"A1"_s)});
        a->zetInschrijvingen({inschrijving(u"I25"_s, u"P1"_s)});
        a->zetLessen({lesOp(u"l1"_s, u"I25"_s, 2025, 10, 13, u"Toonladders in G\nen D"_s),
                      lesOp(u"l2"_s, u"I25"_s, 2025, 10, 6, u"Arpeggio's"_s)});
        // This goes into the gate and not into the store, so a card for I24 proves that the
        // history was loaded and added.
        poort->geschiedenis.inschrijvingen = {inschrijving(u"I24"_s, u"P1"_s, 2024)};
        poort->geschiedenis.lessen = {lesOp(u"v1"_s, u"I24"_s, 2024, 11, 4, u"Menuet"_s)};
    }
    // The sheet has no parent and deletes itself when closed. Tests therefore hold it in a
    // QPointer and end with close().
    Lessenlijst* toon(const QString& leerlingId = u"P1"_s) {
        auto* blad = new Lessenlijst(*a, leerlingId, nullptr,
                                     Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s)));
        blad->setAttribute(Qt::WA_DeleteOnClose);
        // Only the width is forced; the height stays the one the sheet chose for itself.
        blad->resize(700, blad->height());
        blad->show();
        return blad;
    }
};

// Null when the row is not there. Callers look the row up again after each change instead of
// keeping a pointer, since a redraw may replace it.
Lessenlijstrij* rij(Lessenlijst* blad, const QString& lesId) {
    return blad->findChild<Lessenlijstrij*>(u"les:"_s + lesId);
}

} // namespace

class LessenlijstTest : public QObject {
    Q_OBJECT

private slots:
    void wieltjeTotDeGeschiedenisErIs() {
        Blad b;
        QPointer<Lessenlijst> blad = b.toon();
        QVERIFY(blad->wiel() && blad->wiel()->isVisible());
        QVERIFY(!blad->rol());
        // Lets events run for a moment, to show that the wheel does not go away while the gate is
        // still shut.
        QTest::qWait(20);
        QVERIFY(blad->wiel());
        b.bron->sluit();
        QTRY_VERIFY(!blad->model().bezig());
        // Checked without waiting: the wheel must be gone as soon as the model is no longer busy.
        // The list may take a little longer to appear.
        QVERIFY(!blad->wiel());
        QTRY_VERIFY(blad->rol() && blad->rol()->isVisible());
        QVERIFY(blad->findChild<QWidget*>(u"kaart:I25"_s));
        QVERIFY(blad->findChild<QWidget*>(u"kaart:I24"_s));
        // Searched within the card, as the name "aantal" is not tied to one enrolment.
        QCOMPARE(blad->findChild<QWidget*>(u"kaart:I25"_s)->findChild<QLabel*>(u"aantal"_s)->text(),
                 u"2 lessen"_s);
        QCOMPARE(blad->naamlabel()->text(), u"Ann Peeters"_s);
        afdruk(*blad, u"lessenlijst"_s);
        blad->close();
    }

    // A click opens the row (its summary goes, its content shows); the filter leaves an empty card.
    void klapEnFilter() {
        Blad b;
        QPointer<Lessenlijst> blad = b.toon();
        b.bron->sluit();
        QTRY_VERIFY(blad->rol());
        // Only the first line of the content; "en D" on the second line is left out.
        QCOMPARE(rij(blad, u"l1"_s)->samenvatting()->text(), u"Toonladders in G"_s);
        QTest::mouseClick(rij(blad, u"l1"_s)->knop(), Qt::LeftButton);
        // The row is tested for null before it is asked anything, because this condition is also
        // evaluated while the list is being redrawn.
        QTRY_VERIFY(rij(blad, u"l1"_s) && rij(blad, u"l1"_s)->open());
        QVERIFY(!rij(blad, u"l1"_s)->samenvatting());
        QTRY_VERIFY(rij(blad, u"l1"_s)->inhoud()->isVisible());
        afdruk(*blad, u"lessenlijst-open"_s);
        // An empty lesson of last year: with the filter its card shows none.
        b.a->wijzigLessen([](QList<Les>& l) {
            // The history's lessons are in the store by now, so v1 can be found and changed there
            // like any other lesson.
            for (Les& les : l)
                if (les.id == u"v1"_s)
                    les.lesinhoud.clear();
        });
        blad->filter()->setChecked(true);
        // v1 was the only lesson of I24, so its card stays and shows this label in place of rows.
        QTRY_VERIFY(blad->findChild<QLabel*>(u"geenLessen"_s));
        QTRY_VERIFY(!rij(blad, u"v1"_s));
        blad->close();
    }

    // Both the store and the history must be without enrolments, as either would give a card. The
    // lessons l1 and l2 are still in the store, but without an enrolment they do not show.
    void zonderInschrijving() {
        Blad b;
        b.poort->geschiedenis = {};
        b.a->zetInschrijvingen({});
        QPointer<Lessenlijst> blad = b.toon();
        b.bron->sluit();
        QTRY_VERIFY(blad->findChild<Placeholder*>(u"leeg"_s));
        QCOMPARE(blad->findChild<Placeholder*>(u"leeg"_s)->tekst(), u"Nog geen lessen."_s);
        blad->close();
    }

    // A pupil of the sample data with lessons in two school years and a group lesson, to look at.
    void voorbeeld() {
        Blad b;
        const Inschrijving nu = Voorbeeld::inschrijvingen().first();
        // A copy keeps the pupil and the other fields; with its own id and year it becomes a
        // second card, which arrives with the history only.
        Inschrijving vorig = nu;
        vorig.id = u"vorig"_s;
        vorig.schooljaar = Schooljaar{2024};
        Inschrijving zang = inschrijving(u"zang"_s, nu.leerlingId, 2026, u"Samenzang"_s);
        Lesuur koor = Voorbeeld::lesuren().at(1);
        koor.vak = u"samenzang"_s;
        zang.lesuurIds = {koor.id};
        b.a->zetAcademies(Voorbeeld::academies());
        b.a->zetLesuren({Voorbeeld::lesuren().at(0), koor});
        b.a->zetLeerlingen(Voorbeeld::leerlingen());
        b.a->zetInschrijvingen({nu, zang});
        Les gemaild = lesOp(u"n1"_s, nu.id, 2026, 10, 14, u"Lange tonen op g en a\nLip slurs"_s);
        gemaild.opdrachten = u"Elke dag tien minuten lange tonen"_s;
        gemaild.mails = {Les::Verstuurd{u"m"_s, dagInBrussel(2026, 10, 14, 18), {}, {}, {}}};
        Les groep =
            lesOp(u"n2"_s, Les::groepsinschrijvingId(koor.id), 2026, 10, 7, u"Canon in drie stemmen"_s);
        // The note hangs on the first enrolment and the absence below on the second, so the two
        // group lessons carry different marks.
        groep.notities.insert(nu.id, u"Zingt zuiver, durft nog niet luid"_s);
        Les weg = lesOp(u"n3"_s, Les::groepsinschrijvingId(koor.id), 2026, 9, 30, u"Inzingen"_s);
        weg.afwezig = {zang.id};
        b.a->zetLessen({gemaild, lesOp(u"n4"_s, nu.id, 2026, 9, 23, QString()), groep, weg});
        b.poort->geschiedenis.inschrijvingen = {vorig};
        // Last school year's lessons, in May and June 2025.
        const auto vorigeLes = [](const QString& id, int maand, int dag, const QString& inhoud) {
            Les l = lesOp(id, u"vorig"_s, 2025, maand, dag, inhoud);
            // lesOp takes the calendar year as the school year, but 10 June 2025 belongs to
            // 2024–2025, so it is corrected here.
            l.schooljaar = Schooljaar{2024};
            return l;
        };
        b.poort->geschiedenis.lessen = {vorigeLes(u"v1"_s, 6, 10, u"Examenstuk doorgespeeld"_s),
                                        vorigeLes(u"v2"_s, 5, 27, u"Toonladders tot vier kruisen"_s)};
        // The days run from 24 May for w1 back to 3 May for w8, which makes w8 the oldest lesson
        // and the last row. The extra rows make the list longer than the window.
        for (int week = 1; week <= 8; ++week)
            b.poort->geschiedenis.lessen.append(
                vorigeLes(u"w"_s + QString::number(week), 5, 27 - 3 * week, u"Etude en toonladders"_s));
        QPointer<Lessenlijst> blad = b.toon(nu.leerlingId);
        blad->resize(700, 720);
        // Taken before the gate opens, so it shows the busy state.
        afdruk(*blad, u"lessenlijst-bezig"_s);
        b.bron->sluit();
        QTRY_VERIFY(!blad->model().bezig());
        // One card each for the current enrolment, the group singing and the previous year.
        QCOMPARE(blad->model().jaargroepen().size(), 3);
        QTRY_VERIFY(blad->rol() && blad->rol()->isVisible());
        QTest::mouseClick(rij(blad, u"n2"_s)->knop(), Qt::LeftButton);
        QTRY_VERIFY(rij(blad, u"n2"_s) && rij(blad, u"n2"_s)->open() && rij(blad, u"n2"_s)->isVisible());
        afdruk(*blad, u"lessenlijst-voorbeeld"_s);
        // Folding a row far down keeps the list where it was, as far as the shorter list allows.
        QScrollBar* balk = blad->rol()->verticalScrollBar();
        balk->setValue(balk->maximum());
        const int positie = balk->value();
        // The list must really scroll, or the comparison of positions below would hold for any
        // behaviour that ends at zero.
        QVERIFY(positie > 0);
        QTest::mouseClick(rij(blad, u"w8"_s)->knop(), Qt::LeftButton);
        QTRY_VERIFY(rij(blad, u"w8"_s) && rij(blad, u"w8"_s)->open() && rij(blad, u"w8"_s)->isVisible());
        // Fetched anew through rol(), as the redraw may have brought another scroll bar than balk.
        QScrollBar* nieuw = blad->rol()->verticalScrollBar();
        QVERIFY(nieuw->maximum() > 0);
        // Opening w8 closes n2, so the list can become shorter. A position of 900 with a new
        // maximum of 850 must then end at 850, and otherwise stay at 900.
        QCOMPARE(nieuw->value(), std::min(positie, nieuw->maximum()));
        blad->close();
    }
};

// Real widgets are shown and clicked here, so this test needs a full application object.
QTEST_MAIN(LessenlijstTest)
#include "LessenlijstTest.moc"
