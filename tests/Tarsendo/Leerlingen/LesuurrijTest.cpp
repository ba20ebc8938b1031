// The lesson-hour row of the hour stock: which hours count as the pupil's, what a row says, and that
// a full hour the pupil lacks is faint, explained and cannot be dragged.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Leerlingen/Lesuurrij.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"

#include <QDrag>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// "I1:2025:U1" is enrolment I1 of pupil P in 2025 holding U1; "Q/I9:2025:U1" belongs to pupil Q.
QList<Inschrijving> inschrijvingen(const QStringList& lijst) {
    QList<Inschrijving> uit;
    for (QString tekst : lijst) {
        QString leerlingId = u"P"_s;
        if (tekst.contains(u'/')) {
            leerlingId = tekst.section(u'/', 0, 0);
            tekst = tekst.section(u'/', 1);
        }
        const QStringList delen = tekst.split(u':');
        Inschrijving i =
            inschrijving(delen.at(0), leerlingId, delen.at(1).toLongLong(), u"Vak "_s + delen.at(0));
        i.lesuurIds = delen.mid(2);
        uit.append(i);
    }
    return uit;
}

// The store with the sample academies and hours of 2026–2027.
struct Voorbeeldopslag {
    Opstelling o;
    Administratie& a = o.maak();
    Voorbeeldopslag() { zetVoorbeeld(a); }
    // The Thursday hour, which has two pupils, with that many places.
    Lesuur metPlaatsen(int plaatsen) {
        Lesuur uur = Voorbeeld::lesuren().at(2);
        uur.maxLeerlingen = plaatsen;
        a.wijzigLesuren([&](QList<Lesuur>& uren) { uren[2] = uur; });
        return uur;
    }
};

} // namespace

class LesuurrijTest : public QObject {
    Q_OBJECT

private slots:
    void gekozen_data() {
        QTest::addColumn<QStringList>("lijst");
        QTest::addColumn<bool>("verwacht");
        QTest::newRow("eigen inschrijving") << QStringList{u"I1:2025:U1"_s} << true;
        QTest::newRow("ander vak, zelfde jaar") << QStringList{u"I1:2025"_s, u"I2:2025:U2:U1"_s} << true;
        QTest::newRow("enkel een ander jaar") << QStringList{u"I1:2025"_s, u"I0:2024:U1"_s} << false;
        QTest::newRow("een andere leerling") << QStringList{u"I1:2025"_s, u"Q/I9:2025:U1"_s} << false;
        QTest::newRow("geen inschrijving") << QStringList() << false;
    }
    void gekozen() {
        QFETCH(QStringList, lijst);
        QFETCH(bool, verwacht);
        Opstelling o;
        Administratie& a = o.maak();
        a.zetInschrijvingen(inschrijvingen(lijst));
        QCOMPARE(Lesuurrij::gekozen(a, u"P"_s, Schooljaar{2025}, u"U1"_s), verwacht);
    }

    void teksten() {
        Voorbeeldopslag v;
        Lesuur groep = Voorbeeld::lesuren().at(2);
        groep.vak = u"Samenspel voor jonge strijkers"_s;
        groep.maxLeerlingen = 0; // a group hour is never full
        const Lesuurrij::Inhoud i = Lesuurrij::inhoud(v.a, groep, false);
        QCOMPARE(i.dag, u"Donderdag 16:00–17:00"_s);
        QCOMPARE(i.vak, std::optional<QString>(u"Samenspel voor jonge strijkers"_s));
        QCOMPARE(i.plaats, v.a.academieEnVestiging(groep));
        QVERIFY(i.plaats.endsWith(u" - Beukendaal"_s));
        QCOMPARE(i.bezetting, v.a.bezettingVanLesuur(groep));
        QVERIFY(i.academie);
        QCOMPARE(i.academie->id, Voorbeeld::tweedeAcademieId);
        QVERIFY(!i.vaag);

        // An hour of an academy the store does not know still has a row, with no academy.
        Lesuur vreemd = groep;
        vreemd.academieId = u"onbekend"_s;
        vreemd.vak.reset();
        const Lesuurrij::Inhoud j = Lesuurrij::inhoud(v.a, vreemd, false);
        QCOMPARE(j.academie, std::nullopt);
        QCOMPARE(j.plaats, u"Geen vestiging"_s);
        QCOMPARE(j.vak, std::nullopt);
    }

    void volUur_data() {
        QTest::addColumn<int>("plaatsen");
        QTest::addColumn<bool>("gekozen");
        QTest::addColumn<bool>("vaag");
        QTest::newRow("vol, niet van de leerling") << 2 << false << true;
        QTest::newRow("vol, van de leerling") << 2 << true << false;
        QTest::newRow("plaats vrij") << 3 << false << false;
    }
    void volUur() {
        QFETCH(int, plaatsen);
        QFETCH(bool, gekozen);
        QFETCH(bool, vaag);
        Voorbeeldopslag v;
        const Lesuur uur = v.metPlaatsen(plaatsen);
        QCOMPARE(v.a.bezettingVanLesuur(uur), u"2/"_s + QString::number(plaatsen));

        const Lesuurrij::Inhoud i = Lesuurrij::inhoud(v.a, uur, gekozen);
        QCOMPARE(i.vaag, vaag);
        QCOMPARE(i.hulp, vaag ? u"Dit uur zit vol"_s : QString());
        QCOMPARE(i.sleepbaar, !vaag);

        Lesuurrij rij(v.a, uur, gekozen);
        rij.resize(300, rij.sizeHint().height());
        QCOMPARE(rij.toolTip(), i.hulp);
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(rij.graphicsEffect());
        QCOMPARE(effect != nullptr, vaag);
        if (effect)
            QCOMPARE(effect->opacity(), 0.4);
        QCOMPARE(rij.findChild<QLabel*>(u"vinkje"_s) != nullptr, gekozen);

        // Dragging carries the hour's id in the application's own drag type, only when allowed.
        QStringList gesleept;
        rij.sleepvlak()->begin = [&](QDrag* drag) {
            gesleept = Sleepids::decodeer(drag->mimeData()->data(Sleepids::mimetype));
            QVERIFY(!drag->mimeData()->hasText());
        };
        QTest::mousePress(&rij, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(&rij, QPoint(60, 10));
        QTest::mouseRelease(&rij, Qt::LeftButton, {}, QPoint(60, 10));
        QCOMPARE(gesleept, vaag ? QStringList() : QStringList{uur.id});
    }

    // A picture of the stock with the sample data: a free hour, a full one, a chosen one and a
    // group hour with a long subject in a narrow column.
    void afdrukVanDeVoorraad() {
        Voorbeeldopslag v;
        const Lesuur vol = v.metPlaatsen(2);
        QList<Lesuur> uren = v.a.lesuren();
        Lesuur groep = uren.at(0);
        groep.id = u"groep"_s;
        groep.vak = u"Samenspel voor jonge strijkers en blazers"_s;
        QWidget kolom;
        kolom.setAutoFillBackground(true);
        auto* lijst = new QVBoxLayout(&kolom);
        lijst->setSpacing(8);
        lijst->addWidget(new Lesuurrij(v.a, uren.at(0), false));
        lijst->addWidget(new Lesuurrij(v.a, uren.at(1), true));
        lijst->addWidget(new Lesuurrij(v.a, vol, false));
        lijst->addWidget(new Lesuurrij(v.a, groep, false));
        kolom.resize(200, kolom.sizeHint().height());
        kolom.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kolom));
        afdruk(kolom, u"lesuurrijen"_s);
        QVERIFY(kolom.grab().width() > 0);
    }
};

QTEST_MAIN(LesuurrijTest)
#include "LesuurrijTest.moc"
