// The column of lessons not filled in on screen: its count and day sections, a click that selects a
// lesson in the main window, the kept lesson with its check mark, the empty text and the pinned day.
#include "../Afdruk.h"
#include "../Hoofdschermopstelling.h"
#include "../Losvensters.h"
#include "Lessenopstelling.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Lessen/Ontbrekendelessen.h"
#include "Tarsendo/Lessen/OntbrekendelessenModel.h"
#include "Tarsendo/Lessen/Ontbrekenderij.h"
#include "Tarsendo/Onderdelen/Placeholder.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Now: Wednesday 15 October 2025, 12:00. Ann's Piano on Mondays at 14:00, Bram's Viool on Tuesdays
// at 09:00 and the choir on Fridays at 10:00 are all still to be filled in.
struct Kolom : Lessenopstelling {
    std::unique_ptr<Ontbrekendelessen> kolom;

    explicit Kolom(bool metUren = true) : Lessenopstelling(Zijbalkkeuze::lesNietIngevuld) {
        if (metUren) {
            Lesuur koor = lesuur(u"G"_s, u"A1"_s, 2025, Weekdag::vrijdag, 600);
            koor.vak = u"koor"_s;
            a().zetLesuren({lesuur(u"ma"_s, u"A1"_s, 2025, Weekdag::maandag, 840),
                            lesuur(u"di"_s, u"A2"_s, 2025, Weekdag::dinsdag, 540), koor});
            Inschrijving zang = inschrijving(u"I3"_s, u"P1"_s, 2025, u"koor"_s);
            zang.lesuurIds = {u"G"_s};
            a().wijzigInschrijvingen([&zang](QList<Inschrijving>& l) {
                l[0].lesuurIds = {u"ma"_s};
                l[1].lesuurIds = {u"di"_s};
                l.append(zang);
            });
        }
        kolom = std::make_unique<Ontbrekendelessen>(*hoofd, brusselseKalender());
        kolom->resize(320, 600);
        kolom->show();
    }
    Ontbrekendelessen& k() { return *kolom; }
    void klik(const QString& lesId) {
        QWidget* rij = k().rij(lesId);
        QTest::mouseClick(rij, Qt::LeftButton, {}, rij->rect().center());
        QCoreApplication::processEvents();
    }
};

const QString bram = u"I2_20251014"_s;
const QString ann = u"I1_20251013"_s;
const QString koor = u"groep-G_20251010"_s;

} // namespace

class OntbrekendelessenTest : public QObject {
    Q_OBJECT

private slots:
    void dagenEnRijen() {
        Kolom k;
        QCOMPARE(k.k().telling(), u"3 lessen"_s);
        const QList<QLabel*> labels = k.k().findChildren<QLabel*>();
        QVERIFY(
            std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == u"3 lessen"_s; }));
        QStringList dagen;
        for (QWidget* d : k.k().rol()->widget()->findChildren<QWidget*>(u"dag"_s))
            dagen.append(d->findChildren<QLabel*>().last()->text());
        QCOMPARE(dagen,
                 (QStringList{u"dinsdag 14 oktober"_s, u"maandag 13 oktober"_s, u"vrijdag 10 oktober"_s}));
        QCOMPARE(k.k().rij(koor)->inhoud().titel, u"Koor"_s);
        QCOMPARE(k.k().rij(ann)->inhoud().onderschrift, u"14:00–14:50 · Piano"_s);
        QVERIFY(k.k().leeg()->isHidden());
        afdruk(k.k(), u"ontbrekendelessen"_s);
    }

    // A click selects in the main window; filled in, the lesson stays with its mark until another is chosen.
    void selectieBlijftMetVinkje() {
        Kolom k;
        k.klik(ann);
        QCOMPARE(k.hoofd->stand().geselecteerdeOntbrekende->lesId(), ann);
        QTRY_VERIFY(k.k().rij(ann)->gekozen());
        QVERIFY(!k.k().rij(bram)->gekozen());
        k.a().zetLessen({Lessenopstelling::lesOp(u"I1"_s, 2025, 10, 13)});
        QTRY_VERIFY(k.k().rij(ann) && k.k().rij(ann)->vinkje());
        QCOMPARE(k.k().rij(ann)->vinkje()->toolTip(), u"Intussen ingevuld"_s);
        QCOMPARE(k.k().telling(), u"2 lessen"_s);
        k.klik(bram);
        QTRY_VERIFY(!k.k().rij(ann));
    }

    // A row made on its own shows none of its parts as a window; placed, its caption shows.
    void rijToontNietsAlsVenster() {
        auto vensters = std::make_unique<Losvensters>();
        auto* rij = new Ontbrekenderij({ann, u"Ann Peeters"_s, u"14:00–14:50 · Piano"_s, false}, false, {});
        const QStringList gezien = vensters->gezien;
        vensters.reset();
        QCOMPARE(gezien, QStringList());
        QWidget lijst;
        rij->setParent(&lijst);
        lijst.show();
        QVERIFY(lijst.findChild<QLabel*>(u"onderschrift"_s)->isVisible());
    }

    void leeg() {
        Kolom k(false);
        QCOMPARE(k.k().telling(), u"0 lessen"_s);
        QVERIFY(k.k().leeg()->isVisible());
        QCOMPARE(k.k().leeg()->tekst(), u"Alle lessen zijn ingevuld."_s);
        QVERIFY(k.k().rol()->isHidden());
    }

    // Scrolled into a day's rows, that day's header stays at the top of the list.
    void vastgezetteDag() {
        Kolom k;
        k.kolom->resize(320, 140);
        QCoreApplication::processEvents();
        QCOMPARE(k.k().vastgezetteDag(), QString());
        QScrollBar* balk = k.k().rol()->verticalScrollBar();
        QVERIFY(balk->maximum() > 40);
        balk->setValue(10);
        QCOMPARE(k.k().vastgezetteDag(), u"dinsdag 14 oktober"_s);
        const QList<QWidget*> dagen = k.k().rol()->widget()->findChildren<QWidget*>(u"dag"_s);
        QVERIFY(dagen.size() == 3 && dagen[1]->y() + 5 <= balk->maximum());
        balk->setValue(dagen[1]->y() + 5);
        QCOMPARE(k.k().vastgezetteDag(), u"maandag 13 oktober"_s);
        // Just above the next day the pinned one is pushed up by it.
        balk->setValue(dagen[1]->y() - 5);
        QCOMPARE(k.k().vastgezetteDag(), u"dinsdag 14 oktober"_s);
        QVERIFY(k.k().findChild<QWidget*>(u"vastgezet"_s)->y() < k.k().rol()->viewport()->y());
    }

    // The main window shows this column for lessons not filled in.
    void inHetHoofdscherm() {
        Hoofdschermopstelling h;
        HoofdScherm& scherm =
            h.maak([](HoofdSchermModel::Stand& s) { s.keuze = Zijbalkkeuze::lesNietIngevuld; });
        QCoreApplication::processEvents();
        QVERIFY(qobject_cast<Ontbrekendelessen*>(scherm.lijst()));
    }

    // The sample data two days after their Wednesday and Thursday hours, to look at.
    void voorbeeld() {
        Hoofdschermopstelling h;
        h.o.klok.zet(Voorbeeld::kalender().datum(2026, 10, 16).value().addSecs(12 * 3600));
        zetVoorbeeld(*h.a);
        HoofdScherm& scherm =
            h.maak([](HoofdSchermModel::Stand& s) { s.keuze = Zijbalkkeuze::lesNietIngevuld; });
        QCoreApplication::processEvents();
        auto* kolom = qobject_cast<Ontbrekendelessen*>(scherm.lijst());
        QVERIFY(kolom);
        QVERIFY(!kolom->model().leeg());
        if (QWidget* rij = kolom->rol()->widget()->findChild<Ontbrekenderij*>())
            QTest::mouseClick(rij, Qt::LeftButton, {}, rij->rect().center());
        QCoreApplication::processEvents();
        afdruk(*kolom, u"ontbrekendelessen-voorbeeld"_s);
        afdruk(scherm, u"hoofdscherm-ontbrekend"_s);
    }
};

QTEST_MAIN(OntbrekendelessenTest)
#include "OntbrekendelessenTest.moc"
