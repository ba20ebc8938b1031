// On a computer far from Brussels the day offered for a lesson item and the lesson it lands on are
// the same calendar day. Runs with the computer in Tokyo.
#include "Nepbestandsopslag.h"
#include "Opstelling.h"
#include "Wachten.h"

#include <QTest>

using namespace Qt::StringLiterals;

class AdministratieLesdagTijdzoneTest : public QObject {
    Q_OBJECT

private slots:
    void dagEnLesZijnDezelfdeDag() {
        QCOMPARE(QTimeZone::systemTimeZoneId(), QByteArray("Asia/Tokyo"));
        Opstelling o;
        auto opslag = std::make_shared<Nepbestandsopslag>(o.g);
        o.bestanden = opslag;
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"A"_s)});
        a.zetLesuren({lesuur(u"ma"_s, u"A"_s)});
        Inschrijving i = inschrijving(u"I1"_s, u"P1"_s);
        i.lesuurIds = {u"ma"_s};
        a.zetInschrijvingen({i});
        Les bron = les(u"I1_20251013"_s, u"I1"_s);
        bron.bijlagen = {record<Les::Bijlage>([](auto& b) {
            b.id = u"B1"_s;
            b.soort = u"application/pdf"_s;
        })};
        a.zetLessen({bron});
        opslag->bestanden.insert(opslag->bijlagepad(bron.id, u"B1"_s, u"pdf"_s), "pdf");

        // Wednesday 15 October, in Tokyo's calendar as the material browser asks.
        const Kalender hier = Kalender::vanHetSysteem();
        const QList<Administratie::Lesdag> dagen =
            a.komendeLesdagen(u"P1"_s, dagInBrussel(2025, 10, 15), 1, hier);
        QCOMPARE(dagen.size(), 1);
        const Administratie::Lesdag maandag = dagen.first();
        // Tokyo's midnight is Sunday afternoon in Brussels.
        QCOMPARE(belgischeKalender().dag(maandag.datum), QDate(2025, 10, 19));
        QCOMPARE(maandag.titel(dagInBrussel(2025, 10, 15)), u"Maandag 20 oktober"_s);

        const Lesstuk stuk{bron.id, u"I1"_s, bron.datum, Lesstuk::Inhoud::bijlage(bron.bijlagen.first()), {}};
        QVERIFY(wacht(a.voegToeAanLes(stuk, maandag)));
        QCOMPARE(ids(a.lessen()), (QStringList{u"I1_20251013"_s, u"I1_20251020"_s}));
        QCOMPARE(belgischeKalender().dag(a.lessen().last().datum), QDate(2025, 10, 20));
    }
};

QTEST_GUILESS_MAIN(AdministratieLesdagTijdzoneTest)
#include "AdministratieLesdagTijdzoneTest.moc"
