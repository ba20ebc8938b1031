// The sheet "Wanneer kan …?" on screen: clicking an hour's badge through its three states with the
// counters following, a run of hours with its block badge, "Bewaar" and its outcome, and the card that
// offers last year's timetable when the year has no hours.
#include "../../Kern/Opstelling.h"
#include "../../Wachten.h"
#include "../Afdruk.h"
#include "../Lessen/Bladvenster.h"

#include "Tarsendo/Lesmomenten/Lesmomentkiezer.h"
#include "Tarsendo/Onderdelen/Lesmomentbadge.h"
#include "Tarsendo/Planner/Roosteroverneming.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Lesuur uur(const QString& id, Weekdag dag, qint64 begin, qint64 jaar = 2025) {
    return lesuur(id, u"A1"_s, jaar, dag, begin);
}

// A store on 2025 with Ann and Bert of academy A1.
struct Winkel {
    Opstelling o;
    Administratie& a;
    Winkel() : a(o.maak()) {
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A1"_s, u"Kunstacademie Noord"_s)});
        a.zetLeerlingen({leerling(u"P1"_s, u"A1"_s, u"Ann"_s, u"Claes"_s),
                         leerling(u"P2"_s, u"A1"_s, u"Bert"_s, u"Aerts"_s)});
        a.zetGeladen(true);
    }
};

QString status(const Lesmomentkiezer& blad) {
    const QStringList teksten = Bladvenster::teksten(blad, u"statustekst"_s);
    return teksten.isEmpty() ? QString() : teksten.first();
}

} // namespace

class LesmomentkiezerTest : public QObject {
    Q_OBJECT

private slots:
    void drieKlikkenOpEenUur() {
        Winkel w;
        w.a.zetLesuren({uur(u"U1"_s, Weekdag::dinsdag, 840), uur(u"U2"_s, Weekdag::dinsdag, 890),
                        uur(u"U3"_s, Weekdag::dinsdag, 940), uur(u"U4"_s, Weekdag::donderdag, 1000)});
        Inschrijving ann = inschrijving(u"e1"_s, u"P1"_s);
        ann.lesmomenten = {Lesmomentkeuze::vanLesuur(uur(u"U4"_s, Weekdag::donderdag, 1000), true)};
        w.a.zetInschrijvingen({ann, inschrijving(u"e2"_s, u"P2"_s)});
        Bladvenster venster(QSize(900, 700));
        QPointer<Lesmomentkiezer> blad =
            venster.open<Lesmomentkiezer>(w.a, QStringList{u"e1"_s, u"e2"_s}, std::function<void()>());
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        QTRY_VERIFY(blad->findChild<Lesmomentbadge*>(u"uur:U1"_s));
        QTRY_COMPARE(Bladvenster::teksten(*blad, u"titel"_s), QStringList{u"Wanneer kan Ann?"_s});
        QCOMPARE(Bladvenster::teksten(*blad, u"positie"_s), QStringList{u"1 van 2"_s});
        // Widgets added to a shown sheet show on the next pass of the event loop.
        QTRY_COMPARE(status(*blad), u"1 lesuren · 1 met voorkeur"_s);
        QVERIFY(blad->findChild<Lesmomentbadge*>(u"blok:hele blok 14:00–16:30"_s));

        const QStringList tellers{u"2 lesuren · 1 met voorkeur"_s, u"2 lesuren · 2 met voorkeur"_s,
                                  u"1 lesuren · 1 met voorkeur"_s};
        const QList<Lesmomentbadge::Stand> standen{
            Lesmomentbadge::Stand::kan, Lesmomentbadge::Stand::voorkeur, Lesmomentbadge::Stand::uit};
        for (qsizetype i = 0; i < tellers.size(); ++i) {
            // The badges are built anew after each click: take the one there now.
            auto* badge = blad->findChild<Lesmomentbadge*>(u"uur:U1"_s);
            QVERIFY(badge);
            QTest::mouseClick(badge, Qt::LeftButton);
            QTRY_COMPARE(status(*blad), tellers.at(i));
            QTRY_COMPARE(blad->findChild<Lesmomentbadge*>(u"uur:U1"_s)->stand(), standen.at(i));
        }

        // The whole run, then "Bewaar": Ann has no hour yet, so the planner is asked.
        QTest::mouseClick(blad->findChild<Lesmomentbadge*>(u"blok:hele blok 14:00–16:30"_s), Qt::LeftButton);
        QTRY_COMPARE(status(*blad), u"4 lesuren · 1 met voorkeur"_s);
        blad->model().zetVoorsteller([](QString) -> QCoro::Task<std::optional<Lesuur>> {
            co_return uur(u"U2"_s, Weekdag::dinsdag, 890);
        });
        afdruk(*blad, u"lesmomentkiezer"_s);
        auto* bewaar = blad->findChild<QAbstractButton*>(u"knop:Bewaar"_s);
        QVERIFY(bewaar && bewaar->isEnabled());
        QTest::mouseClick(bewaar, Qt::LeftButton);
        QTRY_COMPARE(status(*blad), u"Voorstel: dinsdag 14:50–15:40"_s);
        QCOMPARE(w.a.inschrijvingMetId(u"e1"_s)->lesmomenten.size(), 4);
        QTRY_VERIFY(blad->findChild<QAbstractButton*>(u"knop:Volgende leerling"_s));
        afdruk(*blad, u"lesmomentkiezer-voorstel"_s);

        // The next pupil, then the sheet closes after the last.
        QTest::mouseClick(blad->findChild<QAbstractButton*>(u"knop:Volgende leerling"_s), Qt::LeftButton);
        QTRY_COMPARE(Bladvenster::teksten(*blad, u"titel"_s), QStringList{u"Wanneer kan Bert?"_s});
        QTRY_COMPARE(status(*blad), u"Nog niets aangeduid"_s);
        QVERIFY(!blad->findChild<QAbstractButton*>(u"knop:Sla over"_s));
        QTRY_VERIFY(blad->findChild<QAbstractButton*>(u"knop:Stop"_s));
        QTest::mouseClick(blad->findChild<QAbstractButton*>(u"knop:Stop"_s), Qt::LeftButton);
        QTRY_VERIFY(!blad || !blad->isVisible());
    }

    void jaarZonderUren() {
        Winkel w;
        w.a.zetInschrijvingen({inschrijving(u"e1"_s, u"P1"_s)});
        Bladvenster venster(QSize(900, 700));
        QPointer<Lesmomentkiezer> blad =
            venster.open<Lesmomentkiezer>(w.a, QStringList{u"e1"_s}, std::function<void()>());
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        QTRY_VERIFY(blad->findChild<Roosteroverneming*>(u"roosterkaart"_s));
        QVERIFY(!blad->findChild<Lesmomentbadge*>());
        QVERIFY(blad->findChild<QAbstractButton*>(u"knop:Later"_s));
        QTest::qWait(50);
        afdruk(*blad, u"lesmomentkiezer-leeg"_s);
    }
};

QTEST_MAIN(LesmomentkiezerTest)
#include "LesmomentkiezerTest.moc"
