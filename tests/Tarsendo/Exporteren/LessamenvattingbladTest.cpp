// The summary sheet on screen, on the sample school: the button disabled until a summary is there,
// the cards of a summary, the empty state, a PDF that cannot be saved said in a notice, and the pupil
// chooser of a school of 5,000 pupils on a screen of 1440 × 900.
#include "Tarsendo/Exporteren/Lessamenvattingblad.h"

#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"
#include "../Rustmeter.h"
#include "../Testscherm.h"

#include "Tarsendo/Exporteren/Lessamenvattinginhoud.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Keuzepil.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Regelmenu.h"
#include "Tarsendo/Onderdelen/Schermruimte.h"
#include "Tarsendo/Onderdelen/Zoekkeuzelijst.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Venster/Hoofdpagina.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPainter>
#include <QPromise>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Empty: no lessons at all (0), or lessons with nothing noted in them (3).
Lessamenvatting schermsamenvatting(const QString& naam, std::optional<qint64> leeg) {
    Lessamenvatting s;
    s.naam = naam;
    s.van = dagInBrussel(2026, 9, 1, 0);
    s.tot = dagInBrussel(2027, 3, 14, 0);
    s.lessen = leeg.value_or(18);
    s.nietDoorgegaan = leeg ? 0 : 2;
    if (leeg)
        return s;
    const QDateTime d1 = dagInBrussel(2026, 10, 3, 0);
    const QDateTime d2 = dagInBrussel(2026, 11, 7, 0);
    s.mailwoordjes = {{d1, d1, 1, std::nullopt, u"Mooi gespeeld, met veel aandacht voor de dynamiek."_s},
                      {d1, d2, 3, std::nullopt, u"Thuis elke dag tien minuten toonladders."_s}};
    s.opTeVolgen = {{d2, d2, 1, std::nullopt, u"Polsen ontspannen bij de snelle passages."_s}};
    s.repertoire = {{u"Menuet in G"_s, u"J.S. Bach"_s, u"Afgewerkt"_s, d2, std::nullopt},
                    {u"Für Elise"_s, u"L. van Beethoven"_s, u"In studie"_s, std::nullopt, std::nullopt}};
    return s;
}

// Answers a turn of the event loop later, or once the test finishes `poort`.
LessamenvattingbladModel::Opvrager schermopvrager(std::optional<qint64> leeg,
                                                  std::shared_ptr<QPromise<void>> poort = {}) {
    return
        [leeg, poort](LessamenvattingbladModel::Opvraging vraag) -> QCoro::Task<Lessamenvatting::Antwoord> {
            const std::optional<qint64> zonder = leeg;
            if (const std::shared_ptr<QPromise<void>> wacht = poort) {
                co_await wacht->future();
            } else {
                QCoro::Task<> pauze = QCoro::sleepFor(std::chrono::milliseconds(0));
                co_await std::move(pauze);
            }
            co_return Lessamenvatting::Antwoord{schermsamenvatting(vraag.leerlingId, zonder), true};
        };
}

// The sample school and 5,000 more pupils enrolled in the year in view, Zoë Vermeulen among them.
void zetGroteSchool(Administratie& a) {
    zetVoorbeeld(a);
    QList<Leerling> leerlingen = Voorbeeld::leerlingen();
    QList<Inschrijving> inschrijvingen = Voorbeeld::inschrijvingen();
    const QString academieId = leerlingen.constFirst().academieId;
    for (int i = 0; i < 5000; ++i) {
        const QString id = u"G"_s + QString::number(i);
        leerlingen.append(i == 4321
                              ? leerling(id, academieId, u"Zoë"_s, u"Vermeulen"_s)
                              : leerling(id, academieId, u"Kind"_s, u"%1"_s.arg(i, 4, 10, QChar(u'0'))));
        inschrijvingen.append(inschrijving(u"I"_s + id, id, 2026));
    }
    a.zetLeerlingen(leerlingen);
    a.zetInschrijvingen(inschrijvingen);
}

// What the screen shows: the sheet and the popover over it, each where it lies.
void afdrukScherm(const QList<QWidget*>& vensters, const QString& naam) {
    if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
        return;
    const QRect ruimte = vensters.constFirst()->screen()->geometry();
    QImage beeld(ruimte.size(), QImage::Format_RGB32);
    beeld.fill(Qt::darkGray);
    QPainter schilder(&beeld);
    for (QWidget* venster : vensters)
        schilder.drawPixmap(venster->geometry().topLeft() - ruimte.topLeft(), venster->grab());
    schilder.end();
    beeld.save(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u'/' + naam + u".png"_s);
}

} // namespace

class LessamenvattingbladTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { zetTestscherm(QRect(0, 0, 1440, 900)); }

private slots:
    void metSamenvatting() {
        Opstelling o;
        Administratie& a = o.maak();
        zetVoorbeeld(a);
        auto poort = std::make_shared<QPromise<void>>();
        poort->start();
        Lessamenvattingblad blad(a, std::nullopt, schermopvrager(std::nullopt, poort));
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QVERIFY(!blad.exporteerknop()->isEnabled());
        QVERIFY(!blad.model().gekozen().isEmpty());
        poort->finish();
        QTRY_VERIFY(blad.exporteerknop()->isEnabled());
        QCOMPARE(blad.findChild<QLabel*>(u"lessenzin"_s)->text(),
                 u"18 lessen in deze periode, waarvan 2 niet doorgingen."_s);
        QVERIFY(blad.findChild<Lessamenvattinginhoud*>());
        QVERIFY(!blad.findChild<QLabel*>(u"leeg"_s));
        QCOMPARE(blad.width(), 640);
        afdruk(blad, u"samenvatting"_s);
    }

    void leeg_data() {
        QTest::addColumn<qint64>("lessen");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("naam");
        QTest::newRow("geen lessen") << qint64(0) << u"Geen ingevulde lessen in deze periode."_s
                                     << u"samenvatting-leeg"_s;
        // No card is on the screen: the line names the ones that hold nothing.
        QTest::newRow("lessen zonder notities")
            << qint64(3)
            << u"In deze periode staat er niets bij \u201CEen woordje voor de mail\u201D, \u201COp te "
               u"volgen\u201D, "
               u"\u201CNiet vergeten\u201D, \u201CIn de groepsles\u201D of \u201CRepertoire\u201D."_s
            << u"samenvatting-zonder-notities"_s;
    }
    void leeg() {
        QFETCH(qint64, lessen);
        QFETCH(QString, tekst);
        QFETCH(QString, naam);
        Opstelling o;
        Administratie& a = o.maak();
        zetVoorbeeld(a);
        Lessamenvattingblad blad(a, std::nullopt, schermopvrager(lessen));
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QTRY_VERIFY(blad.findChild<QLabel*>(u"leeg"_s) && blad.findChild<QLabel*>(u"leeg"_s)->isVisible());
        QVERIFY(blad.findChild<QLabel*>(u"leeg"_s)->height() > 0);
        QCOMPARE(blad.findChild<QLabel*>(u"leeg"_s)->text(), tekst);
        QVERIFY(!blad.findChild<Lessamenvattinginhoud*>()->findChild<Blokkaart*>());
        afdruk(blad, naam);
    }

    void bewarenMislukt() {
        Opstelling o;
        Administratie& a = o.maak();
        zetVoorbeeld(a);
        Lessamenvattingblad blad(a, std::nullopt, schermopvrager(std::nullopt));
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QTRY_VERIFY(blad.exporteerknop()->isEnabled());
        blad.model().exporteer();
        blad.model().bewaarAfdruk(u"/geen/map/s.pdf"_s);
        QMessageBox* melding = nullptr;
        QTRY_VERIFY((melding = blad.findChild<QMessageBox*>()));
        QCOMPARE(melding->text(), u"De pdf kon niet bewaard worden."_s);
        melding->reject();
        QTRY_VERIFY(!blad.model().melding());
    }

    // The window the sheet opens over: the whole screen, or the least size in the screen's corner.
    void groteSchool_data() {
        QTest::addColumn<QRect>("venster");
        QTest::newRow("1440x900") << QRect(0, 0, 1440, 900);
        QTest::newRow("kleinste venster")
            << QRect(QPoint(1440 - 900, 900 - 560), Hoofdpagina::minimumGrootte);
    }
    // 5,000 pupils: the chooser lies on the screen and scrolls, a typed name is found, and the keys
    // choose it; Escape closes the chooser, not the sheet.
    void groteSchool() {
        QFETCH(QRect, venster);
        Opstelling o;
        Administratie& a = o.maak();
        zetGroteSchool(a);
        QWidget achter;
        achter.setGeometry(venster);
        achter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&achter));
        Lessamenvattingblad blad(a, std::nullopt, schermopvrager(std::nullopt), &achter);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QTRY_VERIFY(blad.exporteerknop()->isEnabled());
        // The summary laid out, so that the button stands where it stays.
        QVERIFY(Rustmeter(blad).wacht().isEmpty());
        Kiesveld* veld = blad.leerling();
        QCOMPARE(veld->keuzes().size(), Voorbeeld::leerlingen().size() + 5000);
        const QString eerder = blad.model().gekozen();
        QTest::mouseClick(veld->knop(), Qt::LeftButton);
        Zoekkeuzelijst* kiezer = veld->menu()->zoeklijst();
        QVERIFY(kiezer && kiezer->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(kiezer));
        const QRect ruimte = kiezer->screen()->availableGeometry();
        // Beside its button, also where it opens above it for want of room below.
        const auto bijKnop = [&] {
            const QRect knop = Schermruimte::globaal(veld->knop());
            const QRect vak = kiezer->frameGeometry();
            const int afstand = std::max(vak.top() - knop.bottom(), knop.top() - vak.bottom());
            return afstand > 0 && afstand <= 8;
        };
        QVERIFY(bijKnop());
        QVERIFY2(ruimte.contains(kiezer->frameGeometry()), qPrintable(u"%1,%2 %3×%4"_s.arg(kiezer->x())
                                                                          .arg(kiezer->y())
                                                                          .arg(kiezer->width())
                                                                          .arg(kiezer->height())));
        QVERIFY(kiezer->height() <= Zoekkeuzelijst::hoogstens + 100);
        QCOMPARE(kiezer->namen().size(), veld->keuzes().size());
        // Opened on the chosen pupil, and she is lit.
        QCOMPARE(kiezer->huidige().toString(), eerder);
        QVERIFY(kiezer->zoekpil()->veld()->hasFocus());
        afdrukScherm({&achter, &blad, kiezer},
                     u"samenvatting-kiezer-"_s + QString::fromUtf8(QTest::currentDataTag()));

        // The page keys scroll through the list, the lit row in view.
        QScrollBar* balk = kiezer->lijst()->verticalScrollBar();
        QVERIFY(balk->maximum() > 0);
        const int voor = balk->value();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(kiezer->zoekpil()->veld(), Qt::Key_PageDown);
        QVERIFY(balk->value() > voor);
        QVERIFY(kiezer->lijst()->viewport()->rect().intersects(
            kiezer->lijst()->visualRect(kiezer->lijst()->currentIndex())));

        // A name typed is found as she types; the arrow and Enter choose it, not the sheet's button.
        // Accents need not be typed.
        QTest::keyClicks(kiezer->zoekpil()->veld(), u"zoe"_s);
        QCOMPARE(kiezer->namen(), QStringList{u"Zoë Vermeulen"_s});
        kiezer->zoekpil()->veld()->clear();
        QTest::keyClicks(kiezer->zoekpil()->veld(), u"verme"_s);
        QCOMPARE(kiezer->namen(), QStringList{u"Zoë Vermeulen"_s});
        QVERIFY(ruimte.contains(kiezer->frameGeometry()));
        QVERIFY(bijKnop());
        afdrukScherm({&achter, &blad, kiezer},
                     u"samenvatting-kiezer-zoek-"_s + QString::fromUtf8(QTest::currentDataTag()));
        QPointer<Zoekkeuzelijst> open(kiezer);
        QTest::keyClick(kiezer->zoekpil()->veld(), Qt::Key_Down);
        QTest::keyClick(kiezer->zoekpil()->veld(), Qt::Key_Return);
        QTRY_VERIFY(!open);
        QCOMPARE(blad.model().gekozen(), u"G4321"_s);
        QCOMPARE(veld->gekozenNaam(), u"Zoë Vermeulen"_s);
        QVERIFY(blad.isVisible());
        QVERIFY(!blad.model().afdruk());

        // Escape closes the chooser and leaves the sheet and the choice.
        QTest::mouseClick(veld->knop(), Qt::LeftButton);
        open = veld->menu()->zoeklijst();
        QVERIFY(open && open->isVisible());
        QCOMPARE(open->huidige().toString(), u"G4321"_s);
        QTest::keyClick(open->zoekpil()->veld(), Qt::Key_Escape);
        QTRY_VERIFY(!open);
        QVERIFY(blad.isVisible());
        QCOMPARE(blad.model().gekozen(), u"G4321"_s);
    }
};

QTEST_MAIN(LessamenvattingbladTest)
#include "LessamenvattingbladTest.moc"
