// The summary sheet without a display: which pupils it offers and whom it picks, the period it
// starts with, answers that come in out of order, and the PDF handed to the save panel.
#include "Tarsendo/Exporteren/LessamenvattingbladModel.h"

#include "../../Kern/Opstelling.h"
#include "Metatypen.h"

#include "Kern/Basis/Uitvoerbestand.h"

#include <QCoro/QCoroTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

// A store in the year 2025 with four pupils enrolled that year and one only the year before.
Administratie& bladstore(Opstelling& o) {
    Administratie& a = o.maak();
    a.zetSchooljaar(Schooljaar{2025});
    a.zetLeerlingen({leerling(u"l10"_s, u"ac"_s, u"Leerling"_s, u"10"_s),
                     leerling(u"naamloos"_s, u"ac"_s, u""_s, u""_s),
                     leerling(u"l2"_s, u"ac"_s, u"Leerling"_s, u"2"_s),
                     leerling(u"emma"_s, u"ac"_s, u"émma"_s, u"Aerts"_s),
                     leerling(u"vorig"_s, u"ac"_s, u"Anna"_s, u"Vroeger"_s)});
    a.zetInschrijvingen({inschrijving(u"i1"_s, u"l10"_s), inschrijving(u"i2"_s, u"naamloos"_s),
                         inschrijving(u"i3"_s, u"l2"_s), inschrijving(u"i4"_s, u"emma"_s),
                         inschrijving(u"i5"_s, u"vorig"_s, 2024)});
    return a;
}

// Answers with the pupil's id as the name, after the delay given for that pupil.
LessamenvattingbladModel::Opvrager trageOpvrager(QHash<QString, int> vertraging, QStringList* log = nullptr,
                                                 bool volledig = true) {
    return [vertraging, log,
            volledig](LessamenvattingbladModel::Opvraging vraag) -> QCoro::Task<Lessamenvatting::Antwoord> {
        if (log)
            log->append(vraag.leerlingId);
        // The lambda's captures are copied before the wait: only the frame outlives it for sure.
        const bool heel = volledig;
        const auto duur = std::chrono::milliseconds(vertraging.value(vraag.leerlingId));
        QCoro::Task<> pauze = QCoro::sleepFor(duur);
        co_await std::move(pauze);
        Lessamenvatting s;
        s.naam = vraag.leerlingId;
        s.van = vraag.van;
        s.tot = vraag.tot;
        s.lessen = 2;
        co_return Lessamenvatting::Antwoord{s, heel};
    };
}

} // namespace

class LessamenvattingbladModelTest : public QObject {
    Q_OBJECT

private slots:
    void aanbod_data() {
        QTest::addColumn<std::optional<QString>>("voorgesteld");
        QTest::addColumn<QString>("gekozen");
        QTest::newRow("zonder les") << std::optional<QString>() << u"emma"_s;
        QTest::newRow("ingeschreven") << std::optional(u"l2"_s) << u"l2"_s;
        QTest::newRow("niet dit jaar") << std::optional(u"vorig"_s) << u"emma"_s;
        QTest::newRow("onbekend") << std::optional(u"weg"_s) << u"emma"_s;
    }
    void aanbod() {
        QFETCH(std::optional<QString>, voorgesteld);
        QFETCH(QString, gekozen);
        Opstelling o;
        LessamenvattingbladModel model(bladstore(o), voorgesteld, trageOpvrager({}));
        QStringList namen;
        for (const Leerling& l : model.aangebodenLeerlingen())
            namen.append(l.weergavenaam());
        // Accents folded, numbers by value, the nameless under their fallback name.
        QCOMPARE(namen,
                 (QStringList{u"émma Aerts"_s, u"Leerling 2"_s, u"Leerling 10"_s, u"Naamloze leerling"_s}));
        QVERIFY(model.bezig());
        model.verschijn();
        QCOMPARE(model.gekozen(), gekozen);
        // A second appearance keeps the choice.
        model.zetGekozen(u"l10"_s);
        model.verschijn();
        QCOMPARE(model.gekozen(), u"l10"_s);
    }

    void periode_data() {
        QTest::addColumn<qint64>("jaar");
        QTest::addColumn<QDateTime>("van");
        QTest::addColumn<QDateTime>("tot");
        const QDateTime nu = dagInBrussel(2025, 10, 15);
        QTest::newRow("lopend jaar") << qint64(2025) << dagInBrussel(2025, 9, 1, 0) << nu;
        QTest::newRow("voorbij jaar")
            << qint64(2024) << dagInBrussel(2024, 9, 1, 0) << dagInBrussel(2025, 8, 31, 0);
        // Not begun yet: the start lies after the end, and is passed on as it is.
        QTest::newRow("komend jaar") << qint64(2026) << dagInBrussel(2026, 9, 1, 0) << nu;
    }
    void periode() {
        QFETCH(qint64, jaar);
        QFETCH(QDateTime, van);
        QFETCH(QDateTime, tot);
        Opstelling o;
        Administratie& a = bladstore(o);
        a.zetSchooljaar(Schooljaar{jaar});
        a.zetInschrijvingen({inschrijving(u"i"_s, u"l2"_s, jaar)});
        QStringList log;
        LessamenvattingbladModel model(a, std::nullopt, trageOpvrager({}, &log));
        model.verschijn();
        QCOMPARE(model.van(), van);
        QCOMPARE(model.tot(), tot);
        QTRY_VERIFY(model.samenvatting());
        QCOMPARE(model.samenvatting()->van, van);
        QCOMPARE(model.samenvatting()->tot, tot);
        QCOMPARE(log, QStringList{u"l2"_s});
    }

    void niemandIngeschreven() {
        Opstelling o;
        Administratie& a = bladstore(o);
        a.zetInschrijvingen({});
        QStringList log;
        LessamenvattingbladModel model(a, u"l2"_s, trageOpvrager({}, &log));
        model.verschijn();
        QVERIFY(model.gekozen().isEmpty());
        model.exporteer();
        QTest::qWait(20);
        QVERIFY(model.bezig());
        QVERIFY(!model.afdruk());
        QVERIFY(log.isEmpty());
    }

    // A slow answer for an earlier choice never replaces the later one; the summary on screen stays
    // while the next one loads.
    void verouderdeAntwoorden() {
        Opstelling o;
        QStringList log;
        LessamenvattingbladModel model(bladstore(o), u"l10"_s,
                                       trageOpvrager({{u"l10"_s, 80}, {u"l2"_s, 0}, {u"emma"_s, 40}}, &log));
        model.verschijn();
        model.zetGekozen(u"l2"_s);
        QTRY_VERIFY(model.samenvatting());
        QCOMPARE(model.samenvatting()->naam, u"l2"_s);
        QCOMPARE(model.lessenzin(), u"2 lessen in deze periode."_s);
        model.zetGekozen(u"emma"_s);
        QCOMPARE(model.samenvatting()->naam, u"l2"_s);
        QVERIFY(!model.bezig());
        QTRY_COMPARE(model.samenvatting()->naam, u"emma"_s);
        QTest::qWait(120);
        QCOMPARE(model.samenvatting()->naam, u"emma"_s);
        QCOMPARE(log, (QStringList{u"l10"_s, u"l2"_s, u"emma"_s}));

        // The same for a date.
        const QDateTime later = dagInBrussel(2025, 10, 1, 0);
        model.zetVan(later);
        QTRY_COMPARE(model.samenvatting()->van, later);
        QVERIFY(model.volledig());
    }

    void onvolledig() {
        Opstelling o;
        LessamenvattingbladModel model(bladstore(o), std::nullopt, trageOpvrager({}, nullptr, false));
        model.verschijn();
        QTRY_VERIFY(model.samenvatting());
        QVERIFY(!model.volledig());
    }

    void exporteren() {
        Opstelling o;
        LessamenvattingbladModel model(bladstore(o), u"l2"_s, trageOpvrager({}));
        model.verschijn();
        QTRY_VERIFY(model.samenvatting());
        model.exporteer();
        QVERIFY(model.afdruk());
        QCOMPARE(model.afdruk()->soort, Uitvoerbestand::pdf);
        QVERIFY(model.afdruk()->data.startsWith("%PDF"));
        QCOMPARE(model.afdruknaam(), u"Samenvatting l2.pdf"_s);

        // Cancelled: nothing written, nothing said, and the button can be used again.
        model.bewaarAfdruk(std::nullopt);
        QVERIFY(!model.afdruk());
        QVERIFY(!model.melding());

        QTemporaryDir map;
        model.exporteer();
        model.bewaarAfdruk(map.filePath(u"s.pdf"_s));
        QVERIFY(!model.afdruk());
        QVERIFY(!model.melding());
        QVERIFY(Uitvoerbestand::lees(map.filePath(u"s.pdf"_s)).data.startsWith("%PDF"));

        model.exporteer();
        model.bewaarAfdruk(map.filePath(u"geen/map/s.pdf"_s));
        QVERIFY(!model.afdruk());
        QCOMPARE(model.melding(), std::optional(u"De pdf kon niet bewaard worden."_s));
    }
};

QTEST_MAIN(LessamenvattingbladModelTest)
#include "LessamenvattingbladModelTest.moc"
