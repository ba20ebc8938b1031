// The day picker: steps of whole days that keep the time of day, "Vandaag", the two title lines,
// a day chosen in the month calendar, the window menu's day steps while a picker is shown, and the
// same calendar day whatever zone the computer is in. With PALVARO_AFDRUKMAP set it saves pictures.
#include "Tarsendo/Lessen/Dagkiezer.h"
#include "../Afdruk.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/VasteKlok.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Maandkiezer.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Venster/Hoofdmenu.h"
#include "Tarsendo/Venster/Vensterwaarden.h"
#include "Tarsendo/Venster/Werkplek.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <ctime>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QTimeZone zone(const char* naam) {
    return QTimeZone(QByteArray(naam));
}

QDateTime brussel(int j, int m, int d, int u = 0, int min = 0) {
    return QDateTime(QDate(j, m, d), QTime(u, min), belgischeKalender().tijdzone());
}

QDateTime utc(int j, int m, int d, int u = 0, int min = 0) {
    return QDateTime(QDate(j, m, d), QTime(u, min), Qt::UTC);
}

Kalender kalenderIn(const char* tijdzone, QLocale locale = QLocale(QLocale::Dutch, QLocale::Belgium)) {
    return Kalender(zone(tijdzone), std::move(locale));
}

// Sets the computer's zone for the life of the value.
struct Systeemzone {
    QByteArray vorige = qgetenv("TZ");
    explicit Systeemzone(const QByteArray& zone) {
        qputenv("TZ", zone);
        tzset();
    }
    ~Systeemzone() {
        if (vorige.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", vorige);
        tzset();
    }
};

// A picker on a day held here, in a window of its own; counts the writes.
struct Proef {
    VasteKlok klok;
    QDateTime datum;
    int schrijven = 0;
    QWidget venster;
    Dagkiezer* kiezer;

    explicit Proef(QDateTime begin, QDateTime nu = brussel(2025, 3, 3, 10),
                   Kalender kalender = belgischeKalender())
        : klok(std::move(nu)), datum(std::move(begin)) {
        kiezer = new Dagkiezer({.datum = [this] { return datum; },
                                .zetDatum =
                                    [this](const QDateTime& d) {
                                        datum = d;
                                        ++schrijven;
                                    }},
                               std::move(kalender), klok, &venster);
        auto* lagen = new QVBoxLayout(&venster);
        lagen->setContentsMargins(0, 0, 0, 0);
        lagen->addWidget(kiezer);
        lagen->addStretch(1);
        venster.resize(340, 80);
        venster.show();
    }
    QString weekdag() const { return kiezer->dagknop()->text(); }
    QString titels() const { return kiezer->dagknop()->accessibleName(); }
    bool vandaagZichtbaar() const { return kiezer->vandaagknop()->isVisible(); }

    // Opens the month calendar with a click on the day and clicks the cell of `dag` there.
    void kiesInMaand(QDate dag) {
        QTest::mouseClick(kiezer->dagknop(), Qt::LeftButton);
        QVERIFY(kiezer->kalender());
        QVERIFY(QTest::qWaitForWindowExposed(kiezer->ballon()));
        Maandkiezer* maand = kiezer->maandkiezer();
        const auto cellen = Maandrooster::cellen(maand->maand());
        for (qsizetype i = 0; i < cellen.size(); ++i)
            if (cellen[i] && belgischeKalender().dag(*cellen[i]) == dag) {
                QTest::mouseClick(maand, Qt::LeftButton, {}, maand->celvak(i).center().toPoint());
                return;
            }
        QFAIL("die dag staat niet in de maand");
    }
};

// A main window's pieces: its menu bar following the values of the page that holds a day picker.
struct Menuvenster {
    Geheugenvoorkeuren voorkeuren;
    Werkplek werkplek{voorkeuren};
    QMainWindow venster;
    Vensterwaarden waarden;
    Hoofdmenu* menu;
    QWidget* pagina;
    VasteKlok klok{brussel(2025, 3, 3, 10)};
    QDateTime datum = brussel(2025, 1, 31, 16, 45);

    Menuvenster() {
        menu = new Hoofdmenu(venster.menuBar(), werkplek, &venster);
        pagina = new QWidget;
        new QVBoxLayout(pagina);
        venster.setCentralWidget(pagina);
        waarden.hangAan(pagina);
        menu->volg(&waarden);
    }
    Dagkiezer* nieuweKiezer() {
        auto* kiezer = new Dagkiezer(
            {.datum = [this] { return datum; }, .zetDatum = [this](const QDateTime& d) { datum = d; }},
            belgischeKalender(), klok);
        pagina->layout()->addWidget(kiezer);
        return kiezer;
    }
    QAction* volgende() const { return menu->actie(u"Volgende dag"_s); }
    QAction* vorige() const { return menu->actie(u"Vorige dag"_s); }
};

} // namespace

class DagkiezerTest : public QObject {
    Q_OBJECT

private slots:
    // Across month and year ends and the changes of summer time the clock time stays.
    void stappen_data() {
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<int>("stap");
        QTest::addColumn<QDateTime>("verwacht");
        QTest::addColumn<QString>("titels");
        QTest::newRow("naar februari") << brussel(2025, 1, 31, 14, 30) << 1 << brussel(2025, 2, 1, 14, 30)
                                       << u"Zaterdag 1 februari 2025"_s;
        QTest::newRow("naar vorig jaar") << brussel(2025, 1, 1, 9, 15) << -1 << brussel(2024, 12, 31, 9, 15)
                                         << u"Dinsdag 31 december 2024"_s;
        QTest::newRow("schrikkeldag")
            << brussel(2024, 2, 28, 18) << 1 << brussel(2024, 2, 29, 18) << u"Donderdag 29 februari 2024"_s;
        QTest::newRow("naar nieuwjaar") << brussel(2024, 12, 31, 23, 50) << 1 << brussel(2025, 1, 1, 23, 50)
                                        << u"Woensdag 1 januari 2025"_s;
        QTest::newRow("zomertijd begint")
            << brussel(2025, 3, 29, 10) << 1 << brussel(2025, 3, 30, 10) << u"Zondag 30 maart 2025"_s;
        // 02:30 does not exist that night: the hour that is skipped is added, as the clocks do.
        QTest::newRow("uur valt weg")
            << brussel(2025, 3, 29, 2, 30) << 1 << brussel(2025, 3, 30, 3, 30) << u"Zondag 30 maart 2025"_s;
        QTest::newRow("wintertijd terug") << brussel(2025, 10, 27, 0, 30) << -1
                                          << brussel(2025, 10, 26, 0, 30) << u"Zondag 26 oktober 2025"_s;
    }
    void stappen() {
        QFETCH(QDateTime, begin);
        QFETCH(int, stap);
        QFETCH(QDateTime, verwacht);
        QFETCH(QString, titels);
        Proef p(begin);
        QTest::mouseClick(stap < 0 ? p.kiezer->vorigeknop() : p.kiezer->volgendeknop(), Qt::LeftButton);
        QCOMPARE(p.datum, verwacht);
        QCOMPARE(p.datum.toTimeZone(belgischeKalender().tijdzone()).time(), verwacht.time());
        QCOMPARE(p.titels(), titels);
        // Back again lands on the same clock time.
        QTest::mouseClick(stap < 0 ? p.kiezer->volgendeknop() : p.kiezer->vorigeknop(), Qt::LeftButton);
        QCOMPARE(p.datum.date(), begin.date());
        QCOMPARE(p.datum.time(), verwacht.time());
        QCOMPARE(p.schrijven, 2);
    }

    void stapZonderDagLaatDeDag() {
        Proef p{QDateTime()};
        p.kiezer->model().blader(1);
        QCOMPARE(p.schrijven, 0);
    }

    void knoppenEnHulp() {
        Proef p(brussel(2025, 3, 5));
        QCOMPARE(p.kiezer->vorigeknop()->toolTip(), u"Vorige dag (Ctrl+←)"_s);
        QCOMPARE(p.kiezer->volgendeknop()->toolTip(), u"Volgende dag (Ctrl+→)"_s);
        QCOMPARE(p.kiezer->dagknop()->toolTip(), u"Kies een dag"_s);
        QCOMPARE(p.kiezer->vandaagknop()->text(), u"Vandaag"_s);
        // The arrows carry no key of their own: the menu has it.
        QVERIFY(p.kiezer->vorigeknop()->shortcut().isEmpty());
        QCOMPARE(p.kiezer->vorigeknop()->size(), QSize(26, 22));
        // The stepper stays at the right end whether "Vandaag" shows or not.
        const int rechts = p.kiezer->volgendeknop()->mapTo(p.kiezer, QPoint(26, 0)).x();
        p.kiezer->vandaagknop()->click();
        QVERIFY(!p.vandaagZichtbaar());
        QCOMPARE(p.kiezer->volgendeknop()->mapTo(p.kiezer, QPoint(26, 0)).x(), rechts);
    }

    // "Vandaag" writes now, time and all, and shows only while another day is shown.
    void vandaag() {
        Proef p(brussel(2025, 3, 5, 8), brussel(2025, 3, 3, 10, 17));
        QVERIFY(p.vandaagZichtbaar());
        QTest::mouseClick(p.kiezer->vandaagknop(), Qt::LeftButton);
        QCOMPARE(p.datum, brussel(2025, 3, 3, 10, 17));
        QVERIFY(!p.vandaagZichtbaar());
        QCOMPARE(p.titels(), u"Maandag 3 maart 2025"_s);

        // Another time of the same day is still today; the next day is not.
        p.kiezer->volgendeknop()->click();
        QVERIFY(p.vandaagZichtbaar());
        p.kiezer->vorigeknop()->click();
        QVERIFY(!p.vandaagZichtbaar());
        p.datum = brussel(2025, 3, 3, 23, 59);
        p.kiezer->toon();
        QVERIFY(!p.vandaagZichtbaar());
        p.datum = brussel(2025, 3, 4, 0, 0);
        p.kiezer->toon();
        QVERIFY(p.vandaagZichtbaar());
    }

    void titels_data() {
        QTest::addColumn<QDateTime>("datum");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("weekdag");
        QTest::addColumn<QString>("datumregel");
        const QLocale nl(QLocale::Dutch, QLocale::Belgium);
        QTest::newRow("maandag") << brussel(2025, 3, 3) << nl << u"Maandag"_s << u"3 maart 2025"_s;
        QTest::newRow("zondag") << brussel(2025, 3, 9, 23, 59) << nl << u"Zondag"_s << u"9 maart 2025"_s;
        // The weekday stays Dutch; order and month names follow the locale.
        QTest::newRow("Engels") << brussel(2025, 3, 3) << QLocale(QLocale::English, QLocale::UnitedStates)
                                << u"Maandag"_s << u"March 3, 2025"_s;
        QTest::newRow("Duits") << brussel(2025, 12, 24) << QLocale(QLocale::German, QLocale::Germany)
                               << u"Woensdag"_s << u"24. Dezember 2025"_s;
    }
    void titels() {
        QFETCH(QDateTime, datum);
        QFETCH(QLocale, locale);
        QFETCH(QString, weekdag);
        QFETCH(QString, datumregel);
        Proef p(datum, brussel(2025, 3, 3, 10), kalenderIn("Europe/Brussels", locale));
        QCOMPARE(p.weekdag(), weekdag);
        QCOMPARE(p.kiezer->model().datumregel(), datumregel);
    }

    // A day chosen in the month calendar replaces the day and its time, and closes the calendar.
    void maandkalender() {
        Proef p(brussel(2025, 3, 5, 14, 20));
        QVERIFY(!p.kiezer->kalender());
        p.kiesInMaand(QDate(2025, 3, 20));
        QCOMPARE(p.datum, brussel(2025, 3, 20));
        QCOMPARE(p.schrijven, 1);
        QTRY_VERIFY(!p.kiezer->kalender());
        QCOMPARE(p.titels(), u"Donderdag 20 maart 2025"_s);

        // The day already shown is written all the same, so the day list's selection clears.
        p.kiesInMaand(QDate(2025, 3, 20));
        QCOMPARE(p.schrijven, 2);
        QCOMPARE(p.datum, brussel(2025, 3, 20));

        // Escape closes it without a choice.
        QTest::mouseClick(p.kiezer->dagknop(), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(p.kiezer->ballon()));
        QTest::keyClick(p.kiezer->ballon(), Qt::Key_Escape);
        QTRY_VERIFY(!p.kiezer->kalender());
        QCOMPARE(p.schrijven, 2);
    }

    // The menu's day steps work while a picker shows in the window, and are off without one.
    void menuBladert() {
        Menuvenster m;
        m.venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m.venster));
        QVERIFY(!m.volgende()->isEnabled());
        QVERIFY(!m.vorige()->isEnabled());

        Dagkiezer* kiezer = m.nieuweKiezer();
        kiezer->show();
        QVERIFY(m.volgende()->isEnabled());
        QVERIFY(m.vorige()->isEnabled());
        m.volgende()->trigger();
        QCOMPARE(m.datum, brussel(2025, 2, 1, 16, 45));
        QCOMPARE(kiezer->dagknop()->text(), u"Zaterdag"_s);
        m.vorige()->trigger();
        m.vorige()->trigger();
        QCOMPARE(m.datum, brussel(2025, 1, 30, 16, 45));

        kiezer->hide();
        QVERIFY(!m.volgende()->isEnabled());
        m.volgende()->trigger();
        QCOMPARE(m.datum, brussel(2025, 1, 30, 16, 45));
        kiezer->show();
        QVERIFY(m.volgende()->isEnabled());

        // A new picker shown before the old one goes keeps the steps.
        Dagkiezer* opvolger = m.nieuweKiezer();
        opvolger->show();
        delete kiezer;
        QVERIFY(m.volgende()->isEnabled());
        m.volgende()->trigger();
        QCOMPARE(m.datum, brussel(2025, 1, 31, 16, 45));
        delete opvolger;
        QVERIFY(!m.volgende()->isEnabled());
    }

    // The day is the calendar's day, not the computer's: late in the evening in UTC it is already
    // tomorrow in Brussels, and a day chosen in the month calendar is that day in the user's calendar.
    void zelfdeDagInElkeZone_data() {
        QTest::addColumn<QByteArray>("systeemzone");
        QTest::addColumn<QByteArray>("kalenderzone");
        QTest::addColumn<QString>("titels");
        QTest::addColumn<QDate>("dag");
        QTest::newRow("UTC, Brusselse kalender")
            << "UTC"_ba
            << "Europe/Brussels"_ba << u"Dinsdag 4 maart 2025"_s << QDate(2025, 3, 4);
        QTest::newRow("Brussel, UTC-kalender") << "Europe/Brussels"_ba
                                               << "UTC"_ba << u"Maandag 3 maart 2025"_s << QDate(2025, 3, 3);
    }
    void zelfdeDagInElkeZone() {
        QFETCH(QByteArray, systeemzone);
        QFETCH(QByteArray, kalenderzone);
        QFETCH(QString, titels);
        QFETCH(QDate, dag);
        Systeemzone in(systeemzone);
        const QDateTime nu = utc(2025, 3, 3, 23, 30);
        const Kalender kalender = kalenderIn(kalenderzone.constData());
        Proef p(nu, nu, kalender);
        QCOMPARE(p.titels(), titels);
        QVERIFY(!p.vandaagZichtbaar());

        p.kiezer->volgendeknop()->click();
        QCOMPARE(kalender.dag(p.datum), dag.addDays(1));
        QCOMPARE(p.datum.toTimeZone(kalender.tijdzone()).time(), nu.toTimeZone(kalender.tijdzone()).time());

        // The month calendar marks the same day, and the day clicked there is the day that shows.
        QTest::mouseClick(p.kiezer->dagknop(), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(p.kiezer->ballon()));
        QCOMPARE(belgischeKalender().dag(p.kiezer->maandkiezer()->datum()), dag.addDays(1));
        QTest::keyClick(p.kiezer->ballon(), Qt::Key_Escape);
        QTRY_VERIFY(!p.kiezer->kalender());
        p.kiesInMaand(dag);
        QCOMPARE(p.datum, kalender.beginVanDag(dag));
        QCOMPARE(p.titels(), titels);
        QVERIFY(!p.vandaagZichtbaar());
    }

    void afdrukken_data() {
        QTest::addColumn<bool>("donker");
        QTest::newRow("licht") << false;
        QTest::newRow("donker") << true;
    }
    void afdrukken() {
        if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
            QSKIP("alleen met PALVARO_AFDRUKMAP");
        QFETCH(bool, donker);
        QApplication::setPalette(Palet::applicatiepalet(donker));
        const QString naam = donker ? u"dagkiezer-donker"_s : u"dagkiezer"_s;
        Proef p(brussel(2025, 3, 5, 14, 20));
        Palet::legPapier(&p.venster);
        p.venster.move(300, 60);
        QVERIFY(QTest::qWaitForWindowExposed(&p.venster));
        afdruk(*p.kiezer, naam);
        p.kiezer->vandaagknop()->click();
        afdruk(*p.kiezer, naam + u"-vandaag"_s);
        QTest::mouseClick(p.kiezer->dagknop(), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(p.kiezer->ballon()));
        QTest::qWait(200);
        // The picker with the calendar below it, as the screen shows them.
        const QRect vak = p.venster.frameGeometry().united(p.kiezer->ballon()->frameGeometry());
        if (QScreen* scherm = QGuiApplication::primaryScreen())
            scherm->grabWindow(0, vak.x(), vak.y(), vak.width(), vak.height())
                .save(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u'/' + naam + u"-open.png"_s);
        QApplication::setPalette(Palet::applicatiepalet(false));
    }
};

QTEST_MAIN(DagkiezerTest)
#include "DagkiezerTest.moc"
