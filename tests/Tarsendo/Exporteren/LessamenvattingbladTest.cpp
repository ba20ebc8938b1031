// The summary sheet on screen, on the sample school: the button disabled until a summary is there,
// the cards of a summary, the empty state, and a PDF that cannot be saved said in a notice.
#include "Tarsendo/Exporteren/Lessamenvattingblad.h"

#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Tarsendo/Exporteren/Lessamenvattinginhoud.h"
#include "Tarsendo/Onderdelen/Bladknop.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPromise>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Lessamenvatting schermsamenvatting(const QString& naam, bool leeg) {
    Lessamenvatting s;
    s.naam = naam;
    s.van = dagInBrussel(2026, 9, 1, 0);
    s.tot = dagInBrussel(2027, 3, 14, 0);
    s.lessen = leeg ? 0 : 18;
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
LessamenvattingbladModel::Opvrager schermopvrager(bool leeg, std::shared_ptr<QPromise<void>> poort = {}) {
    return
        [leeg, poort](LessamenvattingbladModel::Opvraging vraag) -> QCoro::Task<Lessamenvatting::Antwoord> {
            const bool zonder = leeg;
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
        Lessamenvattingblad blad(a, std::nullopt, schermopvrager(false, poort));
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

    void leeg() {
        Opstelling o;
        Administratie& a = o.maak();
        zetVoorbeeld(a);
        Lessamenvattingblad blad(a, std::nullopt, schermopvrager(true));
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QTRY_VERIFY(blad.findChild<QLabel*>(u"leeg"_s) && blad.findChild<QLabel*>(u"leeg"_s)->isVisible());
        QVERIFY(blad.findChild<QLabel*>(u"leeg"_s)->height() > 0);
        QCOMPARE(blad.findChild<QLabel*>(u"leeg"_s)->text(), u"Geen ingevulde lessen in deze periode."_s);
        afdruk(blad, u"samenvatting-leeg"_s);
    }

    void bewarenMislukt() {
        Opstelling o;
        Administratie& a = o.maak();
        zetVoorbeeld(a);
        Lessamenvattingblad blad(a, std::nullopt, schermopvrager(false));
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
