#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/VasteKlok.h"
#include "Tarsendo/Onderdelen/Datumeditor.h"
#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Maandkiezer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <ctime>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
QDateTime brussel(int j, int m, int d, int u = 0, int min = 0, int s = 0) {
    return QDateTime(QDate(j, m, d), QTime(u, min, s), belgischeKalender().tijdzone());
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

// What a date field and a time field hold and give back, under the computer's zone of the moment.
struct Meting {
    QDateTime grens, dag, uur, gekozenDag, gekozenUur;
    QDate laatsteDag;
    QString uurtekst;

    static Meting onder(const QByteArray& zone) {
        Systeemzone in(zone);
        // 02:30 on 9 March 2025 is an ordinary Brussels hour but does not exist in New York.
        Datumveld dag(brussel(2025, 3, 9, 2, 30), false, brussel(2025, 3, 20, 12));
        Datumveld uur(brussel(2025, 3, 9, 2, 30), true);
        // As instants now: a moment in the system's zone would be read again in the zone of later.
        Meting m;
        m.grens = dag.editor()->maximumDateTime().toUTC();
        m.dag = dag.editor()->dateTime().toUTC();
        m.uur = uur.editor()->dateTime().toUTC();
        m.laatsteDag = dag.editor()->maximumDate();
        m.uurtekst = uur.editor()->text();
        dag.editor()->setDate(QDate(2025, 3, 25));
        uur.editor()->setTime(QTime(2, 45));
        m.gekozenDag = dag.waarde();
        m.gekozenUur = uur.waarde();
        return m;
    }
};
} // namespace

class DatumveldTest : public QObject {
    Q_OBJECT

private slots:
    void bovengrens_data() {
        QTest::addColumn<QDateTime>("tot");
        QTest::addColumn<QDateTime>("grens");
        QTest::newRow("gewone dag") << brussel(2026, 8, 31, 14) << brussel(2026, 8, 31, 23, 59, 59);
        QTest::newRow("zomertijd begint") << brussel(2026, 3, 29, 1) << brussel(2026, 3, 29, 23, 59, 59);
        QTest::newRow("zomertijd eindigt") << brussel(2026, 10, 25, 12) << brussel(2026, 10, 25, 23, 59, 59);
        // Late in the evening in UTC is already the next day in Brussels.
        QTest::newRow("in UTC gegeven")
            << QDateTime(QDate(2026, 6, 30), QTime(23, 30), Qt::UTC) << brussel(2026, 7, 1, 23, 59, 59);
    }
    void bovengrens() {
        QFETCH(QDateTime, tot);
        QFETCH(QDateTime, grens);
        QCOMPARE(Datumveld::bovengrens(tot), grens);
    }

    void veldBlijftBinnenDeGrensEnHoudtHetUur() {
        Datumveld veld(brussel(2026, 8, 20, 16, 30), false, brussel(2026, 8, 31));
        QSignalSpy gewijzigd(&veld, &Datumveld::waardeGewijzigd);
        veld.editor()->setDate(QDate(2026, 8, 25));
        QCOMPARE(veld.waarde(), brussel(2026, 8, 25, 16, 30)); // the time of day is kept
        veld.editor()->setMaximumDate(QDate(2027, 1, 1));      // as if the editor let it through
        veld.editor()->setDate(QDate(2026, 9, 3));
        QCOMPARE(veld.waarde(), brussel(2026, 8, 31, 23, 59, 59));
        QCOMPARE(gewijzigd.count(), 2);

        // Removing the bound clears the maximum; the same bound again writes nothing.
        veld.zetTot(std::nullopt);
        QCOMPARE(veld.grens(), std::nullopt);
        veld.zetTot(brussel(2026, 9, 30));
        veld.zetTot(brussel(2026, 9, 30, 8));
        QCOMPARE(veld.grens(), brussel(2026, 9, 30, 23, 59, 59));
    }

    void tijdveldHoudtDeDag() {
        Datumveld veld(brussel(2026, 3, 29, 9, 15, 20), true);
        veld.editor()->setTime(QTime(10, 45));
        QCOMPARE(veld.waarde(), brussel(2026, 3, 29, 10, 45, 20));
        // A change made elsewhere shows; an unchanged value leaves the editor alone.
        veld.zetWaarde(brussel(2026, 3, 30, 8, 0));
        QCOMPARE(veld.editor()->time(), QTime(8, 0));
    }

    // The editor shows and bounds the Brussels day and hour whatever zone the computer is set to.
    void onafhankelijkVanDeSysteemzone_data() {
        QTest::addColumn<QByteArray>("systeemzone");
        for (const char* zone : {"America/New_York", "Asia/Tokyo", "Pacific/Kiritimati"})
            QTest::newRow(zone) << QByteArray(zone);
    }
    void onafhankelijkVanDeSysteemzone() {
        QFETCH(QByteArray, systeemzone);
        const Meting thuis = Meting::onder("Europe/Brussels");
        QCOMPARE(thuis.laatsteDag, QDate(2025, 3, 20));
        QCOMPARE(thuis.uurtekst, u"02:30"_s);
        QCOMPARE(thuis.gekozenDag, brussel(2025, 3, 20, 2, 30)); // held at the last day, hour kept
        QCOMPARE(thuis.gekozenUur, brussel(2025, 3, 9, 2, 45));

        const Meting elders = Meting::onder(systeemzone);
        QCOMPARE(elders.grens, thuis.grens);
        QCOMPARE(elders.dag, thuis.dag);
        QCOMPARE(elders.uur, thuis.uur);
        QCOMPARE(elders.laatsteDag, thuis.laatsteDag);
        QCOMPARE(elders.uurtekst, thuis.uurtekst);
        QCOMPARE(elders.gekozenDag, thuis.gekozenDag);
        QCOMPARE(elders.gekozenUur, thuis.gekozenUur);
    }

    void optioneelVeld() {
        const QDateTime begin = brussel(2016, 1, 1, 7, 45);
        Optioneeldatumveld veld(std::nullopt, false, begin);
        QCOMPARE(veld.plaatshouder()->text(), u"DD/MM/JJJJ"_s);
        QCOMPARE(veld.plaatshouder()->toolTip(), u"Klik om een datum te kiezen"_s);
        QSignalSpy gewijzigd(&veld, &Optioneeldatumveld::waardeGewijzigd);
        veld.plaatshouder()->click();
        QCOMPARE(veld.waarde(), begin); // exactly, time of day included
        QCOMPARE(veld.veld()->waarde(), begin);
        QCOMPARE(veld.veld()->grens(), std::nullopt);
        veld.wisknop()->click();
        QCOMPARE(veld.waarde(), std::nullopt);
        QCOMPARE(gewijzigd.count(), 2);

        Optioneeldatumveld uur(std::nullopt, true, begin);
        QCOMPARE(uur.plaatshouder()->text(), u"HH:MM"_s);
        QCOMPARE(uur.wisknop()->toolTip(), u"Maak het uur weer leeg"_s);
    }

    // A click in an empty field and typing on, with or without separators, as in any desktop field.
    void typenNaDeKlik_data() {
        QTest::addColumn<bool>("tijd");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QDateTime>("waarde");
        QTest::newRow("uur in cijfers") << true << u"0930"_s << brussel(2016, 1, 1, 9, 30);
        QTest::newRow("uur met dubbelpunt") << true << u"9:05"_s << brussel(2016, 1, 1, 9, 5);
        QTest::newRow("volle uren met dubbelpunt") << true << u"16:45"_s << brussel(2016, 1, 1, 16, 45);
        QTest::newRow("datum in cijfers") << false << u"15032021"_s << brussel(2021, 3, 15, 14);
        QTest::newRow("datum met schuine strepen") << false << u"15/03/2021"_s << brussel(2021, 3, 15, 14);
        QTest::newRow("korte delen met punten") << false << u"7.3.2019"_s << brussel(2019, 3, 7, 14);
        QTest::newRow("met streepjes") << false << u"28-2-2023"_s << brussel(2023, 2, 28, 14);
    }
    void typenNaDeKlik() {
        QFETCH(bool, tijd);
        QFETCH(QString, getypt);
        QFETCH(QDateTime, waarde);
        QWidget venster;
        auto* lagen = new QHBoxLayout(&venster);
        auto* veld = new Optioneeldatumveld(std::nullopt, tijd, brussel(2016, 1, 1, 14));
        lagen->addWidget(new QLineEdit);
        lagen->addWidget(veld);
        venster.show();
        QVERIFY(QTest::qWaitForWindowActive(&venster));
        QTest::mouseClick(veld->plaatshouder(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), veld->veld()->editor());
        QTest::keyClicks(QApplication::focusWidget(), getypt);
        QCOMPARE(veld->waarde(), waarde);
        QVERIFY(veld->veld()->editor()->weigering().isEmpty());
    }

    // A click on a part of a filled field selects it: the digits typed next replace it.
    void klikKiestHetDeel() {
        QWidget venster;
        auto* lagen = new QHBoxLayout(&venster);
        auto* veld = new Datumveld(brussel(2026, 1, 10, 8), false);
        lagen->addWidget(veld);
        venster.show();
        QVERIFY(QTest::qWaitForWindowActive(&venster));
        Datumeditor* editor = veld->editor();
        editor->setFocus();
        auto* tekst = editor->findChild<QLineEdit*>();
        // Between the two digits of "MM" in "10/01/2026".
        int x = 0;
        while (x < tekst->width() && tekst->cursorPositionAt(QPoint(x, tekst->height() / 2)) < 4)
            ++x;
        QTest::mouseClick(tekst, Qt::LeftButton, {}, QPoint(x, tekst->height() / 2));
        QTRY_COMPARE(editor->currentSection(), QDateTimeEdit::MonthSection);
        QTRY_COMPARE(tekst->selectedText(), u"01"_s);
        QTest::keyClicks(editor, u"07"_s);
        QCOMPARE(veld->waarde(), brussel(2026, 7, 10, 8));
    }

    // Every digit typed over a part counts at once, as a step of the arrows does: also the first of two,
    // and a second that gives the part back its own value; a year still being typed does not.
    void elkCijferTeltMeteen_data() {
        QTest::addColumn<bool>("tijd");
        QTest::addColumn<int>("deel");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QDateTime>("waarde");
        QTest::newRow("dag, eerste cijfer") << false << 0 << u"2"_s << brussel(2026, 3, 2, 8, 15);
        QTest::newRow("dag, twee cijfers") << false << 0 << u"21"_s << brussel(2026, 3, 21, 8, 15);
        QTest::newRow("dag, terug op de eigen") << false << 0 << u"10"_s << brussel(2026, 3, 10, 8, 15);
        QTest::newRow("maand, eerste cijfer") << false << 1 << u"1"_s << brussel(2026, 1, 10, 8, 15);
        QTest::newRow("jaar nog niet af") << false << 2 << u"20"_s << brussel(2026, 3, 10, 8, 15);
        QTest::newRow("uur, eerste cijfer") << true << 0 << u"1"_s << brussel(2026, 3, 10, 1, 15);
        QTest::newRow("minuten, eerste cijfer") << true << 1 << u"4"_s << brussel(2026, 3, 10, 8, 4);
    }
    void elkCijferTeltMeteen() {
        QFETCH(bool, tijd);
        QFETCH(int, deel);
        QFETCH(QString, getypt);
        QFETCH(QDateTime, waarde);
        Datumveld veld(brussel(2026, 3, 10, 8, 15), tijd);
        veld.show();
        QVERIFY(QTest::qWaitForWindowActive(&veld));
        Datumeditor* editor = veld.editor();
        editor->setFocus();
        editor->setCurrentSectionIndex(deel);
        editor->setSelectedSection(editor->sectionAt(deel));
        QSignalSpy gewijzigd(&veld, &Datumveld::waardeGewijzigd);
        QTest::keyClicks(editor, getypt);
        QCOMPARE(veld.waarde(), waarde);
        if (!gewijzigd.isEmpty())
            QCOMPARE(gewijzigd.last().first().toDateTime(), waarde);
        QVERIFY(editor->weigering().isEmpty());
    }

    // A field that goes while a part is still being typed in it, as a window of its own or in one: its
    // editor takes the part as it loses the focus, which reaches no field that is gone.
    void gaatTerwijlErGetyptWordt_data() {
        QTest::addColumn<bool>("eigenVenster");
        QTest::newRow("eigen venster") << true;
        QTest::newRow("in een venster") << false;
    }
    void gaatTerwijlErGetyptWordt() {
        QFETCH(bool, eigenVenster);
        QWidget venster;
        auto* veld =
            new Datumveld(brussel(2026, 3, 10, 8), false, std::nullopt, eigenVenster ? nullptr : &venster);
        QWidget* getoond = eigenVenster ? static_cast<QWidget*>(veld) : &venster;
        getoond->show();
        QVERIFY(QTest::qWaitForWindowActive(getoond));
        veld->editor()->beginTeTypen();
        QTest::keyClicks(veld->editor(), u"2"_s);
        QCOMPARE(veld->waarde(), brussel(2026, 3, 2, 8));
        delete veld;
        QCoreApplication::processEvents();
    }

    // Typed over the whole text selected, the field is filled anew from its first part.
    void typenOverAlles_data() {
        QTest::addColumn<bool>("tijd");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QDateTime>("waarde");
        QTest::newRow("uur") << true << u"1600"_s << brussel(2026, 1, 10, 16, 0);
        QTest::newRow("datum") << false << u"03/02/2027"_s << brussel(2027, 2, 3, 15, 16);
    }
    void typenOverAlles() {
        QFETCH(bool, tijd);
        QFETCH(QString, getypt);
        QFETCH(QDateTime, waarde);
        QWidget venster;
        auto* lagen = new QHBoxLayout(&venster);
        auto* veld = new Datumveld(brussel(2026, 1, 10, 15, 16), tijd);
        lagen->addWidget(veld);
        venster.show();
        QVERIFY(QTest::qWaitForWindowActive(&venster));
        Datumeditor* editor = veld->editor();
        editor->setFocus();
        editor->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(editor, getypt);
        QCOMPARE(veld->waarde(), waarde);
        QVERIFY(editor->weigering().isEmpty());
    }

    // An impossible day or hour typed is refused, and the field says why; what was typed before it
    // counts.
    void onmogelijkeInvoer_data() {
        QTest::addColumn<bool>("tijd");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QDateTime>("waarde");
        QTest::addColumn<QString>("reden");
        QTest::newRow("31 februari") << false << u"3102"_s << brussel(2026, 1, 31, 8)
                                     << u"31/02 bestaat niet: februari 2026 heeft maar 28 dagen."_s;
        QTest::newRow("29 februari buiten een schrikkeljaar")
            << false << u"29/02"_s << brussel(2026, 1, 29, 8)
            << u"29/02 bestaat niet: februari 2026 heeft maar 28 dagen."_s;
        QTest::newRow("31 april") << false << u"31/04"_s << brussel(2026, 1, 31, 8)
                                  << u"31/04 bestaat niet: april heeft maar 30 dagen."_s;
        QTest::newRow("maand 13") << false << u"10/13"_s << brussel(2026, 1, 10, 8)
                                  << u"Een jaar heeft 12 maanden: maand 13 bestaat niet."_s;
        // The 2 before it counted, as the field shows.
        QTest::newRow("uur 25") << true << u"25"_s << brussel(2026, 1, 10, 2)
                                << u"De uren gaan van 00 tot 23: 25 bestaat niet."_s;
    }
    void onmogelijkeInvoer() {
        QFETCH(bool, tijd);
        QFETCH(QString, getypt);
        QFETCH(QDateTime, waarde);
        QFETCH(QString, reden);
        Datumveld veld(brussel(2026, 1, 10, 8), tijd);
        veld.show();
        QVERIFY(QTest::qWaitForWindowActive(&veld));
        QSignalSpy geweigerd(veld.editor(), &Datumeditor::geweigerd);
        veld.editor()->beginTeTypen();
        QTest::keyClicks(veld.editor(), getypt);
        QCOMPARE(veld.editor()->weigering(), reden);
        QCOMPARE(geweigerd.count(), 1);
        QCOMPARE(veld.waarde(), waarde);
        // The next key that is taken clears the reason.
        QTest::keyClick(veld.editor(), Qt::Key_Up);
        QVERIFY(veld.editor()->weigering().isEmpty());
    }

    void onmogelijk_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("tijd");
        QTest::addColumn<bool>("kan");
        QTest::newRow("schrikkeldag") << u"29/02/2024"_s << false << true;
        QTest::newRow("jaar nog onvolledig") << u"29/02/202"_s << false << true;
        QTest::newRow("dag nog onvolledig") << u"3/02/2026"_s << false << true;
        QTest::newRow("30 februari") << u"30/02/2"_s << false << false;
        QTest::newRow("31 juni") << u"31/06/2026"_s << false << false;
        QTest::newRow("laatste minuut") << u"23:59"_s << true << true;
        QTest::newRow("minuut 60") << u"12:60"_s << true << false;
    }
    void onmogelijk() {
        QFETCH(QString, tekst);
        QFETCH(bool, tijd);
        QFETCH(bool, kan);
        QCOMPARE(Datumeditor::onmogelijk(tekst, tijd).isEmpty(), kan);
    }

    void geboortedatum() {
        VasteKlok klok(brussel(2026, 12, 31, 23, 30));
        QCOMPARE(geboortedatumBeginBij(klok), brussel(2016, 1, 1));
        klok.zet(brussel(2026, 1, 1, 0, 10));
        QCOMPARE(geboortedatumBeginBij(klok), brussel(2016, 1, 1));
    }

    void maandcellen_data() {
        QTest::addColumn<QDateTime>("maand");
        QTest::addColumn<int>("leeg");
        QTest::addColumn<int>("dagen");
        QTest::newRow("begint op maandag") << brussel(2026, 6, 17) << 0 << 30;
        QTest::newRow("begint op zondag") << brussel(2026, 3, 10) << 6 << 31;
        QTest::newRow("schrikkelfebruari") << brussel(2028, 2, 29, 23) << 1 << 29;
        QTest::newRow("gewone februari") << brussel(2026, 2, 1) << 6 << 28;
    }
    void maandcellen() {
        QFETCH(QDateTime, maand);
        QFETCH(int, leeg);
        QFETCH(int, dagen);
        const auto cellen = Maandrooster::cellen(maand);
        QCOMPARE(cellen.size(), leeg + dagen);
        for (int i = 0; i < leeg; ++i)
            QVERIFY(!cellen[i]);
        const Kalender kalender = belgischeKalender();
        QCOMPARE(kalender.dag(*cellen[leeg]).day(), 1);
        QCOMPARE(kalender.dag(*cellen.last()).day(), dagen); // no empty cells after the last day
        QCOMPARE(*cellen.last(), kalender.beginVanDag(*cellen.last()));
    }

    void maandkiezer() {
        VasteKlok klok(brussel(2026, 12, 16, 9));
        Maandkiezer kiezer(brussel(2027, 1, 31, 18, 20), klok);
        QCOMPARE(Maandrooster::titel(kiezer.maand()), u"Januari 2027"_s);
        kiezer.volgendeMaand();
        QCOMPARE(Maandrooster::titel(kiezer.maand()), u"Februari 2027"_s);
        kiezer.vorigeMaand();
        kiezer.vorigeMaand();
        QCOMPARE(Maandrooster::titel(kiezer.maand()), u"December 2026"_s);
        QCOMPARE(kiezer.datum(), brussel(2027, 1, 31, 18, 20)); // stepping never changes the date

        QSignalSpy gekozen(&kiezer, &Maandkiezer::gekozen);
        kiezer.kiesCel(1 + 2); // December 2026 starts on a Tuesday: one empty cell, then the 1st
        QCOMPARE(kiezer.datum(), brussel(2026, 12, 3));
        QCOMPARE(gekozen.count(), 1);

        // Opening again shows the month of the chosen day.
        kiezer.volgendeMaand();
        kiezer.show();
        QCOMPARE(Maandrooster::titel(kiezer.maand()), u"December 2026"_s);
    }
};

QTEST_MAIN(DatumveldTest)
#include "DatumveldTest.moc"
