// Started on a computer set to English, the interface still speaks Dutch: dates, numbers and Qt's
// own texts.
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Lessen/Daglijstmodel.h"
#include "Tarsendo/Venster/Interfacetaal.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

class InterfacetaalTest : public QObject {
    Q_OBJECT

private slots:
    void computerInHetEngels() {
        // Else the tests below prove nothing.
        QCOMPARE(QLocale::system().language(), QLocale::English);
    }

    // The day list's texts come from the computer's calendar, whose names are Dutch all the same.
    void daglijstInHetNederlands() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A1"_s, u"Muziek Noord"_s)});
        a.zetLesuren({lesuur(u"piano"_s, u"A1"_s)}); // on Mondays
        a.zetGeladen(true);
        const Daglijstmodel model(a, dagInBrussel(2025, 10, 21, 10), Kalender::vanHetSysteem(), o.klok, {});
        const std::optional<Daglijstmodel::LegeDag> leeg = model.legeDag();
        QVERIFY(leeg);
        QCOMPARE(leeg->titels, QStringList{u"Geen les op dinsdag"_s});
        QCOMPARE(leeg->naarTekst, u"Naar maandag 27 oktober"_s);
        QCOMPARE(Kalender::vanHetSysteem().locale().toString(QDate(2026, 12, 17), u"d MMMM yyyy"_s),
                 u"17 december 2026"_s);
    }

    void nederlandsOveral() {
        QVERIFY2(Interfacetaal::zet(), "Qt's Dutch translations are not installed (qt6-translations-l10n)");
        QCOMPARE(QLocale().name(), u"nl_BE"_s);
        QCOMPARE(QLocale().toString(1234.5, 'f', 1), u"1.234,5"_s);
        QCOMPARE(QLocale().toString(QDate(2026, 12, 21), u"dddd d MMMM"_s), u"maandag 21 december"_s);
        // Qt's own file dialog and buttons.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), u"Zoeken in:"_s);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Annuleren"_s);
    }
};

int main(int argc, char* argv[]) {
    // As on a computer set to English; the calendar's zone stays Brussels.
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANG", "en_US.UTF-8");
    qputenv("LANGUAGE", "en_US");
    qputenv("TZ", "Europe/Brussels");
    QApplication app(argc, argv);
    InterfacetaalTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "InterfacetaalTest.moc"
