// Today's lessons in the whole window, on a computer whose clock is not set to Brussels time late in the
// evening: the day list, the lesson it selects, the sheets its rows open and the lesson a sheet saves
// are all of the one calendar day the list shows. With PALVARO_AFDRUKMAP set it saves pictures.
#include "../../Kern/Opstelling.h"
#include "../../Tijdzone.h"
#include "../Afdruk.h"

#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Lessen/DagRij.h"
#include "Tarsendo/Lessen/Daglijstinhoud.h"
#include "Tarsendo/Lessen/Groepslesblad.h"
#include "Tarsendo/Lessen/Lesblad.h"
#include "Tarsendo/Lessen/Lesbladmodel.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Lessen/Lesbladtekst.h"
#include "Tarsendo/Onderdelen/Tekstvak.h"

#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using Z = Zijbalkkeuze;

namespace {

QString dagcijfers(QDate dag) {
    return dag.toString(u"yyyyMMdd"_s);
}

// Monday 15 and Tuesday 16 December 2025. Ann has her lesson on Mondays at 20:00, Bram on Tuesdays; Cas
// sings in the Monday choir and in the Tuesday choir; Dirk has a one-off lesson on the teacher's day
// that has just begun.
struct Venster {
    Opstelling o;
    VasteKlok klok;
    std::shared_ptr<Administratie> a;
    std::unique_ptr<HoofdScherm> scherm;

    Venster(const QDateTime& nu, QDate losseDag, qint64 losseMinuut) : klok(nu) {
        Klok::vervangSysteem(&klok);
        a = std::make_shared<Administratie>(std::make_shared<Nepbewaarplaats>(o.g), std::nullopt, o.bestanden,
                                            &o.doelen, klok, o.voorkeuren);
        a->zetSchooljaar(Schooljaar{2025});
        a->zetAcademies({academie(u"A1"_s, u"Muziek Noord"_s)});
        a->zetLeerlingen({leerling(u"L1"_s, u"A1"_s, u"Ann"_s, u"Peeters"_s),
                          leerling(u"L2"_s, u"A1"_s, u"Bram"_s, u"Claes"_s),
                          leerling(u"L3"_s, u"A1"_s, u"Cas"_s, u"Aerts"_s),
                          leerling(u"L4"_s, u"A1"_s, u"Dirk"_s, u"Wouters"_s)});
        Lesuur koorMa = lesuur(u"koor-ma"_s, u"A1"_s, 2025, Weekdag::maandag, 1080);
        koorMa.vak = u"Koor"_s;
        Lesuur koorDi = lesuur(u"koor-di"_s, u"A1"_s, 2025, Weekdag::dinsdag, 1080);
        koorDi.vak = u"Koor"_s;
        Lesuur los =
            lesuur(u"los"_s, u"A1"_s, 2025,
                   Weekdagen::vanDatum(QDateTime(losseDag, QTime(12, 0), QTimeZone("Europe/Brussels")),
                                       belgischeKalender()),
                   losseMinuut);
        los.duurMinuten = 60;
        los.eenmaligOp = belgischeKalender().beginVanDag(losseDag);
        los.deelnemers = {u"I4"_s};
        a->zetLesuren({lesuur(u"ma"_s, u"A1"_s, 2025, Weekdag::maandag, 1200),
                       lesuur(u"di"_s, u"A1"_s, 2025, Weekdag::dinsdag, 1200), koorMa, koorDi, los});
        Inschrijving ann = inschrijving(u"I1"_s, u"L1"_s);
        ann.lesuurIds = {u"ma"_s};
        Inschrijving bram = inschrijving(u"I2"_s, u"L2"_s);
        bram.lesuurIds = {u"di"_s};
        Inschrijving cas = inschrijving(u"I3"_s, u"L3"_s, 2025, u"Zang"_s);
        cas.lesuurIds = {u"koor-ma"_s, u"koor-di"_s};
        a->zetInschrijvingen({ann, bram, cas, inschrijving(u"I4"_s, u"L4"_s)});
        a->zetGeladen(true);
    }
    ~Venster() {
        scherm.reset();
        Klok::vervangSysteem(nullptr);
    }

    // The application's own window, with its own screens, clock and calendar, on `keuze`; `gekozen`
    // is the row or lesson chosen before it shows (each window opens one sheet: going from sheet to
    // sheet is tested elsewhere).
    HoofdScherm& open(Z keuze, const std::optional<QString>& gekozen = std::nullopt) {
        scherm = std::make_unique<HoofdScherm>(a, nullptr, nullptr, o.voorkeuren, nullptr,
                                               HoofdScherm::Opties{keuze, false, true});
        if (gekozen)
            scherm->model().wijzig([&](HoofdSchermModel::Stand& s) {
                if (keuze == Z::vandaag)
                    s.geselecteerdeInschrijving = gekozen;
                else
                    s.geselecteerdeLes = gekozen;
            });
        scherm->resize(1300, 800);
        scherm->show();
        [[maybe_unused]] const bool getoond = QTest::qWaitForWindowExposed(scherm.get());
        return *scherm;
    }

    Daglijstinhoud* lijst() const { return scherm->lijst()->findChild<Daglijstinhoud*>(); }
};

} // namespace

class VandaagTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(u"nl_BE"_s)); }

    // The teacher's day is the day on her computer's clock; the store keeps lessons by the day in
    // Brussels. Late in the evening the two differ, either way round.
    void eenDagInHetHeleVenster_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("nu");
        QTest::addColumn<QDate>("dag");
        QTest::addColumn<QString>("leerling");
        QTest::addColumn<QString>("groepsuur");
        const QDateTime utc(QDate(2025, 12, 15), QTime(23, 30), QTimeZone::utc());
        // 23:30 in London is 00:30 on Tuesday in Brussels: the teacher's Monday.
        QTest::newRow("UTC, half twaalf")
            << QByteArray("UTC") << utc << QDate(2025, 12, 15) << u"I1"_s << u"koor-ma"_s;
        // 00:30 in Brussels is still Monday in UTC: the teacher's Tuesday.
        QTest::newRow("Brussel, half een")
            << QByteArray("Europe/Brussels") << utc << QDate(2025, 12, 16) << u"I2"_s << u"koor-di"_s;
        // 00:30 in Helsinki is still Monday in Brussels: the teacher's Tuesday.
        QTest::newRow("Helsinki, half een") << QByteArray("Europe/Helsinki") << utc.addSecs(-3600)
                                            << QDate(2025, 12, 16) << u"I2"_s << u"koor-di"_s;
    }
    void eenDagInHetHeleVenster() {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, nu);
        QFETCH(QDate, dag);
        QFETCH(QString, leerling);
        QFETCH(QString, groepsuur);
        Tijdzone tijdzone(zone);
        const Kalender eigen = Kalender::vanHetSysteem();
        const Kalender brussel = belgischeKalender();
        QCOMPARE(eigen.dag(nu), dag);
        // The one-off lesson began half an hour ago, by the teacher's clock.
        const QTime tijd = nu.toTimeZone(eigen.tijdzone()).time();
        Venster v(nu, dag, tijd.hour() * 60 + tijd.minute() - 30);

        // The day list shows the teacher's day, its one-off lesson among the others, and selects that
        // lesson, which is on now.
        v.open(Z::vandaag);
        Daglijstinhoud* lijst = v.lijst();
        QVERIFY(lijst);
        QCOMPARE(eigen.dag(lijst->model().datum()), dag);
        QCOMPARE(brussel.dag(lijst->model().opslagdag()), dag);
        QStringList uren;
        for (QWidget* sectie : lijst->secties())
            uren.append(sectie->property("lesuurId").toString());
        uren.sort();
        QStringList verwacht{u"los"_s, leerling == u"I1"_s ? u"ma"_s : u"di"_s, groepsuur};
        verwacht.sort();
        QCOMPARE(uren, verwacht);
        QCOMPARE(v.scherm->model().stand().geselecteerdeInschrijving, u"I4"_s);
        auto* losseBlad = qobject_cast<Lesblad*>(v.scherm->detail());
        QVERIFY(losseBlad);
        QCOMPARE(losseBlad->staat().les().id, u"I4_"_s + dagcijfers(dag));

        // A pupil's row opens the lesson of that day; what is typed is saved on that day, where the
        // list finds it too: its row then carries the mark of a written lesson.
        v.open(Z::vandaag, leerling);
        QVERIFY(v.lijst()->rij(leerling)->gekozen());
        auto* blad = qobject_cast<Lesblad*>(v.scherm->detail());
        QVERIFY(blad);
        QCOMPARE(blad->staat().les().id, leerling + u"_"_s + dagcijfers(dag));
        QCOMPARE(eigen.dag(blad->staat().datum()), dag);
        QCOMPARE(brussel.dag(blad->staat().datum()), dag);
        QVERIFY(blad->model().datumregel().contains(QString::number(dag.day())));
        QPlainTextEdit* inhoud = blad->tekst()->eersteRij()->linkervak()->editor();
        QTest::mouseClick(inhoud->viewport(), Qt::LeftButton);
        QTest::keyClicks(inhoud, u"Toonladder G groot"_s);
        blad->staat().bewaarNu();
        const std::optional<Les> bewaard =
            Lesdagen::lesVanInschrijvingOpDatum(*v.a, leerling, brussel.beginVanDag(dag));
        QVERIFY(bewaard);
        QCOMPARE(bewaard->id, leerling + u"_"_s + dagcijfers(dag));
        QCOMPARE(bewaard->lesinhoud, u"Toonladder G groot"_s);
        QVERIFY(qobject_cast<DagRij*>(v.lijst()->rij(leerling)->rij())->findChild<QWidget*>(u"gemaild"_s));
        afdruk(*v.scherm, u"vandaag-"_s + QString::fromLatin1(zone).replace(u'/', u'-'));

        // The group row opens that day's group lesson.
        const QString groep = Les::groepsinschrijvingId(groepsuur);
        v.open(Z::vandaag, groep);
        QVERIFY(v.lijst()->rij(groep)->gekozen());
        auto* groepsblad = qobject_cast<Groepslesblad*>(v.scherm->detail());
        QVERIFY(groepsblad);
        QCOMPARE(groepsblad->staat().les().id, groep + u"_"_s + dagcijfers(dag));
        QCOMPARE(eigen.dag(groepsblad->staat().datum()), dag);
        QCOMPARE(brussel.dag(groepsblad->staat().datum()), dag);

        // The day list's menu keeps a lesson that did not take place at the start of its day in
        // Brussels; "Alle lessen" opens it on that day, which is today, so no notice says otherwise.
        v.a->zetAfgelasting(u"I4"_s, brussel.beginVanDag(dag), Les::Afgelasting::Reden::leerlingZiek);
        v.open(Z::alleLessen, u"I4_"_s + dagcijfers(dag));
        auto* afgelast = qobject_cast<Lesblad*>(v.scherm->detail());
        QVERIFY(afgelast);
        QVERIFY(afgelast->staat().les().afgelast);
        QCOMPARE(eigen.dag(afgelast->staat().datum()), dag);
        QCOMPARE(brussel.dag(afgelast->staat().datum()), dag);
        QCOMPARE(v.scherm->model().tijdmeldingsoort().has_value(), false);
    }
};

QTEST_MAIN(VandaagTest)
#include "VandaagTest.moc"
