// The daily mail's notice: its state and text by the run and its result, and the six seconds after
// which a result without failures clears itself, judged anew when it changes or the notice goes.
#include "Tarsendo/Hoofdscherm/Verzendpil.h"

#include "../../Kern/Opstelling.h"

#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Onderdelen/Pilknop.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using Stand = Verzendpil::Stand;
using Uitslag = Dagmail::Uitslag;

Q_DECLARE_METATYPE(Dagmail::Uitslag)
Q_DECLARE_METATYPE(std::optional<Dagmail::Uitslag>)

namespace {

struct Meldingopstelling {
    Opstelling o;
    Administratie& a = o.maak();
    std::shared_ptr<Dagmail> dag = std::make_shared<Dagmail>(a, dagInBrussel(2025, 10, 13));
    NepWekker wekker;
};

} // namespace

class DagmailmeldingTest : public QObject {
    Q_OBJECT

private slots:
    void toestand_data() {
        QTest::addColumn<bool>("bezig");
        QTest::addColumn<std::optional<Uitslag>>("uitslag");
        QTest::addColumn<Stand>("stand");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("bezig") << true << std::optional<Uitslag>() << Stand::bezig
                               << u"Mails versturen \u2014 2 van 3"_s;
        QTest::newRow("bezig met een oude uitslag")
            << true << std::optional(Uitslag{1, 1, 0}) << Stand::bezig << u"Mails versturen \u2014 2 van 3"_s;
        QTest::newRow("niets") << false << std::optional<Uitslag>() << Stand::bezig << QString();
        QTest::newRow("mislukt voor wachtend") << false << std::optional(Uitslag{2, 1, 1}) << Stand::mislukt
                                               << u"1 mail verstuurd, 1 klaargezet, 1 niet gelukt"_s;
        QTest::newRow("klaargezet") << false << std::optional(Uitslag{2, 0, 2}) << Stand::klaargezet
                                    << u"2 mails klaargezet \u2014 ze vertrekken zodra er internet is"_s;
        QTest::newRow("verstuurd") << false << std::optional(Uitslag{1, 0, 0}) << Stand::verstuurd
                                   << u"1 mail verstuurd"_s;
    }
    void toestand() {
        QFETCH(bool, bezig);
        QFETCH(std::optional<Uitslag>, uitslag);
        QFETCH(Stand, stand);
        QFETCH(QString, tekst);
        Meldingopstelling m;
        if (bezig) {
            m.dag->zetBezigMet(u"les"_s);
            m.dag->zetVoortgang({1, 3});
        }
        m.dag->zetUitslag(uitslag);
        const Verzendpil::Toestand t = Dagmailmelding::toestand(*m.dag);
        QCOMPARE(t.stand, stand);
        QCOMPARE(t.tekst, tekst);
        QCOMPARE(t.uitleg, std::nullopt);
    }

    // A result without failures goes after six seconds; one with failures stays.
    void vanzelfWeg_data() {
        QTest::addColumn<Uitslag>("uitslag");
        QTest::addColumn<bool>("weg");
        QTest::newRow("verstuurd") << Uitslag{3, 0, 0} << true;
        QTest::newRow("klaargezet") << Uitslag{2, 0, 2} << true;
        QTest::newRow("mislukt") << Uitslag{1, 1, 0} << false;
    }
    void vanzelfWeg() {
        QFETCH(Uitslag, uitslag);
        QFETCH(bool, weg);
        Meldingopstelling m;
        Dagmailmelding melding(m.dag, m.wekker);
        m.dag->zetUitslag(uitslag);
        m.wekker.verzet(5999ms);
        QCOMPARE(m.dag->uitslag(), std::optional(uitslag));
        m.wekker.verzet(1ms);
        QCOMPARE(m.dag->uitslag().has_value(), !weg);
        m.wekker.verzet(60s);
        QCOMPARE(m.dag->uitslag().has_value(), !weg);
    }

    // A change during the wait starts a new one for the new result; a failure then stays.
    void gewijzigdTijdensHetWachten() {
        Meldingopstelling m;
        Dagmailmelding melding(m.dag, m.wekker);
        m.dag->zetUitslag(Uitslag{1, 0, 0});
        m.wekker.verzet(4s);
        m.dag->zetUitslag(Uitslag{2, 0, 0});
        m.wekker.verzet(4s);
        QCOMPARE(m.dag->uitslag(), std::optional(Uitslag{2, 0, 0}));
        m.wekker.verzet(2s);
        QCOMPARE(m.dag->uitslag(), std::nullopt);

        m.dag->zetUitslag(Uitslag{1, 0, 0});
        m.wekker.verzet(3s);
        m.dag->zetUitslag(Uitslag{1, 1, 0});
        QVERIFY(!melding.wacht());
        m.wekker.verzet(60s);
        QCOMPARE(m.dag->uitslag(), std::optional(Uitslag{1, 1, 0}));
        QCOMPARE(m.wekker.wachtend(), 0);
    }

    // The pill leaving the screen during the wait clears an unchanged result at that moment.
    void verborgenTijdensHetWachten() {
        Meldingopstelling m;
        m.dag->zetUitslag(Uitslag{2, 0, 0});
        Verzendpil* pil = Dagmailmelding::maak(
            m.dag, [] {}, m.wekker);
        pil->show();
        m.wekker.verzet(2s);
        QCOMPARE(m.dag->uitslag(), std::optional(Uitslag{2, 0, 0}));
        pil->hide();
        QCOMPARE(m.dag->uitslag(), std::nullopt);
        QCOMPARE(m.wekker.wachtend(), 0);
        // Going with a failure clears nothing.
        m.dag->zetUitslag(Uitslag{0, 1, 0});
        pil->show();
        pil->hide();
        QCOMPARE(m.dag->uitslag(), std::optional(Uitslag{0, 1, 0}));
        delete pil;
        QCOMPARE(m.wekker.wachtend(), 0);
        // A pill taken down while shown leaves the screen too; it is not redrawn on its way out.
        m.dag->zetUitslag(Uitslag{3, 0, 0});
        pil = Dagmailmelding::maak(
            m.dag, [] {}, m.wekker);
        pil->show();
        delete pil;
        QCOMPARE(m.dag->uitslag(), std::nullopt);
    }

    // "Bekijk" opens the sheet and leaves the result; "Weg" clears it whatever it says.
    void bekijkEnWeg() {
        Meldingopstelling m;
        int bekeken = 0;
        m.dag->zetBezigMet(u"les"_s);
        m.dag->zetVoortgang({0, 2});
        std::unique_ptr<Verzendpil> pil(Dagmailmelding::maak(
            m.dag, [&] { ++bekeken; }, m.wekker));
        pil->show();
        QCOMPARE(pil->tekstlabel()->text(), u"Mails versturen \u2014 1 van 2"_s);
        QVERIFY(pil->bekijkknop()->isVisible());
        QVERIFY(!pil->wegknop()->isVisible());
        m.dag->zetVoortgang({1, 2});
        QCOMPARE(pil->tekstlabel()->text(), u"Mails versturen \u2014 2 van 2"_s);
        m.dag->zetBezigMet(std::nullopt);
        m.dag->zetUitslag(Uitslag{1, 1, 0});
        QCOMPARE(pil->toestand().stand, Stand::mislukt);
        QTest::mouseClick(pil->bekijkknop(), Qt::LeftButton);
        QCOMPARE(bekeken, 1);
        QVERIFY(!pil->toontUitleg());
        QCOMPARE(m.dag->uitslag(), std::optional(Uitslag{1, 1, 0}));
        QVERIFY(pil->wegknop()->isVisible());
        QTest::mouseClick(pil->wegknop(), Qt::LeftButton);
        QCOMPARE(m.dag->uitslag(), std::nullopt);
    }
};

QTEST_MAIN(DagmailmeldingTest)
#include "DagmailmeldingTest.moc"
