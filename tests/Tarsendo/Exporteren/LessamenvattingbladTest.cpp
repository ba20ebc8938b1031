// The summary sheet on screen, on the sample school: the button disabled until a summary is there,
// the cards of a summary, the empty state, and a PDF that cannot be saved said in a notice.
#include "Tarsendo/Exporteren/Lessamenvattingblad.h"

#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Tarsendo/Exporteren/Lessamenvattinginhoud.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPromise>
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

} // namespace

class LessamenvattingbladTest : public QObject {
    Q_OBJECT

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
};

QTEST_MAIN(LessamenvattingbladTest)
#include "LessamenvattingbladTest.moc"
