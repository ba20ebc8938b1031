// The lessons export's choices: the period in effect (clamped to the year, either order, the whole
// year as none) and the count sentence in each of its cases.
#include "Metatypen.h"
#include "Opstelling.h"

#include "Kern/Lessen/Exportkeuze.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Periode = Lessenexport::Periode;

// The data tables below carry these types by their meta type. The macro specialises a Qt template,
// so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(std::optional<Schooljaar>)
Q_DECLARE_METATYPE(std::optional<Lessenexport::Periode>)

namespace {

// Midnight in Brussels, the form in which a period's ends are expected. A result that kept an hour
// would not compare equal.
QDateTime exportdag(int jaar, int maand, int dag) {
    return dagInBrussel(jaar, maand, dag, 0);
}

} // namespace

// periode and telzin are pure functions tested from tables; aantal needs a filled store.
class ExportkeuzeTest : public QObject {
    Q_OBJECT

private slots:
    void periode_data() {
        QTest::addColumn<std::optional<Schooljaar>>("jaar");
        QTest::addColumn<QDateTime>("van");
        QTest::addColumn<QDateTime>("tot");
        QTest::addColumn<std::optional<Periode>>("periode");
        const std::optional<Schooljaar> j2025 = Schooljaar{2025};
        // An empty period means no restriction, which is a different outcome from a period of a
        // single day.
        const std::optional<Periode> geen;
        // Without a year there is nothing to clamp to, so the dates given are ignored.
        QTest::newRow("alle jaren") << std::optional<Schooljaar>() << exportdag(2025, 10, 1)
                                    << exportdag(2025, 11, 1) << geen;
        QTest::newRow("heel het jaar") << j2025 << exportdag(2025, 9, 1) << exportdag(2026, 8, 31) << geen;
        // Cut to the year this becomes 1 September 2025 to 31 August 2026, the whole year, and so
        // gives no period.
        QTest::newRow("ruimer dan het jaar")
            << j2025 << exportdag(2024, 1, 1) << exportdag(2027, 1, 1) << geen;
        // The hours 15:00 and 9:00 are dropped: both ends become midnight of their own day.
        QTest::newRow("binnen het jaar, met uren")
            << j2025 << dagInBrussel(2025, 10, 1, 15) << dagInBrussel(2025, 11, 1, 9)
            << std::optional(Periode{exportdag(2025, 10, 1), exportdag(2025, 11, 1)});
        QTest::newRow("omgekeerd") << j2025 << exportdag(2025, 11, 1) << exportdag(2025, 10, 1)
                                   << std::optional(Periode{exportdag(2025, 10, 1), exportdag(2025, 11, 1)});
        // The start of 1 August lies before the year and moves to 1 September; the end lies within
        // it and stays.
        QTest::newRow("afgeknipt aan het begin")
            << j2025 << exportdag(2025, 8, 1) << exportdag(2025, 11, 1)
            << std::optional(Periode{exportdag(2025, 9, 1), exportdag(2025, 11, 1)});
        QTest::newRow("helemaal na het jaar")
            << j2025 << exportdag(2026, 10, 1) << exportdag(2026, 11, 1)
            << std::optional(Periode{exportdag(2026, 10, 1), exportdag(2026, 10, 1)});
        // Both ends become the first day of the year. Returning none here would select the whole
        // year for a range that holds none of it.
        QTest::newRow("helemaal voor het jaar")
            << j2025 << exportdag(2024, 10, 1) << exportdag(2024, 11, 1)
            << std::optional(Periode{exportdag(2025, 9, 1), exportdag(2025, 9, 1)});
    }
    void periode() {
        QFETCH(std::optional<Schooljaar>, jaar);
        QFETCH(QDateTime, van);
        QFETCH(QDateTime, tot);
        QFETCH(std::optional<Periode>, periode);
        QCOMPARE(Exportkeuze::periode(jaar, van, tot), periode);
    }

    void telzin_data() {
        QTest::addColumn<std::optional<Schooljaar>>("jaar");
        QTest::addColumn<bool>("metPeriode");
        QTest::addColumn<qint64>("aantal");
        QTest::addColumn<QString>("zin");
        const std::optional<Schooljaar> inBeeld = Schooljaar{2025};
        const std::optional<Schooljaar> ander = Schooljaar{2023};
        // For lessons that must still be fetched the count says nothing yet, so the sentence
        // leaves it out.
        QTest::newRow("alle jaren")
            << std::optional<Schooljaar>() << false << qint64(0)
            << u"Alle ingevulde lessen van alle schooljaren. Die worden eerst opgehaald; dat kan even duren."_s;
        QTest::newRow("ander jaar") << ander << false << qint64(0)
                                    << u"De ingevulde lessen van 2023–2024. Die worden eerst opgehaald."_s;
        // The 5 does not show up in the sentence, because 2023 is not the year in view. That a
        // period was chosen is mentioned.
        QTest::newRow("ander jaar, periode")
            << ander << true << qint64(5)
            << u"De ingevulde lessen van 2023–2024 in deze periode. Die worden eerst opgehaald."_s;
        QTest::newRow("een") << inBeeld << true << qint64(1) << u"1 les gaat mee."_s;
        QTest::newRow("twaalf") << inBeeld << false << qint64(12) << u"12 lessen gaan mee."_s;
        // With a count of zero the sentence names what was searched: the period if there is one,
        // otherwise the school year.
        QTest::newRow("geen in periode")
            << inBeeld << true << qint64(0) << u"Geen ingevulde lessen in deze periode."_s;
        QTest::newRow("geen in het jaar")
            << inBeeld << false << qint64(0) << u"Geen ingevulde lessen in 2025–2026."_s;
    }
    void telzin() {
        QFETCH(std::optional<Schooljaar>, jaar);
        QFETCH(bool, metPeriode);
        QFETCH(qint64, aantal);
        QFETCH(QString, zin);
        // The dates themselves do not occur in any sentence; it matters only whether there is a
        // period.
        const std::optional<Periode> periode =
            metPeriode ? std::optional(Periode{exportdag(2025, 10, 1), exportdag(2025, 11, 1)})
                       : std::nullopt;
        QCOMPARE(Exportkeuze::telzin(jaar, Schooljaar{2025}, periode, aantal), zin);
    }

    // Only the store's lessons of the year in view count, of the academy and in the period asked.
    void aantal() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"ac"_s), academie(u"b"_s, u"Beta"_s)});
        a.zetLeerlingen({leerling(u"l1"_s, u"ac"_s), leerling(u"l2"_s, u"b"_s)});
        // Pupil l1 is enrolled in two years, so last year's lesson belongs to the same academy as
        // this year's and can fall out by its year alone.
        a.zetInschrijvingen({inschrijving(u"i1"_s, u"l1"_s), inschrijving(u"i2"_s, u"l2"_s),
                             inschrijving(u"i0"_s, u"l1"_s, 2024)});
        Les vorigJaar = les(u"v"_s, u"i0"_s, 2024);
        vorigJaar.datum = dagInBrussel(2024, 10, 14, 0);
        Les leeg = les(u"leeg"_s, u"i1"_s);
        // A lesson without content is not filled in and may not count, although its enrolment and
        // year fit.
        leeg.lesinhoud.clear();
        Les later = les(u"later"_s, u"i1"_s);
        later.datum = dagInBrussel(2025, 12, 1, 0);
        a.zetLessen({les(u"x"_s, u"i1"_s), les(u"y"_s, u"i2"_s), later, leeg, vorigJaar});
        // Counted are x, y and later; leeg has no content and vorigJaar is of 2024.
        QCOMPARE(Exportkeuze::aantal(a, std::nullopt, std::nullopt), 3);
        // Academy ac keeps x and later. The lesson y hangs on i2, whose pupil l2 is at academy b.
        QCOMPARE(Exportkeuze::aantal(a, u"ac"_s, std::nullopt), 2);
        // October leaves x, since later falls on 1 December.
        QCOMPARE(Exportkeuze::aantal(a, u"ac"_s, Periode{exportdag(2025, 10, 1), exportdag(2025, 10, 31)}),
                 1);
        // Academy and period must both fit: y is of academy b but does not fall in November.
        QCOMPARE(Exportkeuze::aantal(a, u"b"_s, Periode{exportdag(2025, 11, 1), exportdag(2025, 11, 30)}), 0);
    }
};

QTEST_GUILESS_MAIN(ExportkeuzeTest)
#include "ExportkeuzeTest.moc"
