// The characteristics card without a display: rows in the record's order with status and period on a
// fixed clock, and deleting, which only asks; the question's action removes every entry with the id.
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Leerlingen/KenmerkenblokModel.h"
#include "Tarsendo/Leerlingen/Leerlingkopie.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Kenmerk kenmerk(const QString& id, const QString& naam, QDateTime vanaf,
                std::optional<QDateTime> tot = std::nullopt) {
    Kenmerk k;
    k.id = id;
    k.type = u"eigen"_s;
    k.naam = naam;
    k.vanaf = std::move(vanaf);
    k.tot = std::move(tot);
    return k;
}

// A pupil on a clock standing at 15 October 2025, 12:00 in Brussels.
struct Kaart {
    VasteKlok klok{dagInBrussel(2025, 10, 15)};
    Leerlingkopie kopie;
    int geopend = 0;
    QList<Verwijdering> vragen;
    KenmerkenblokModel model{kopie, [this] { ++geopend; }, [this](Verwijdering v) { vragen.append(v); },
                             klok};

    explicit Kaart(QList<Kenmerk> kenmerken = {}) : kopie(metKenmerken(std::move(kenmerken))) {}

    static Leerling metKenmerken(QList<Kenmerk> kenmerken) {
        Leerling l = leerling(u"L1"_s, u"A"_s);
        l.kenmerken = std::move(kenmerken);
        return l;
    }
    QStringList rijids() const { return ids(model.rijen()); }
};

} // namespace

class KenmerkenblokModelTest : public QObject {
    Q_OBJECT

private slots:
    void zonderKenmerkenGeenRijen() {
        Kaart k;
        QVERIFY(k.model.rijen().isEmpty());
        k.model.voegToe();
        QCOMPARE(k.geopend, 1);
        QVERIFY(k.kopie.leerling().kenmerken.isEmpty());
    }

    // The record's order, not the dates'; only the first row has no line; one the host appends is
    // listed last.
    void rijenInDeVolgordeVanDeFiche() {
        Kaart k({kenmerk(u"K2"_s, u"Dyslexie"_s, dagInBrussel(2025, 9, 1)),
                 kenmerk(u"K1"_s, u"Blokjes"_s, dagInBrussel(2024, 1, 1))});
        QCOMPARE(k.rijids(), (QStringList{u"K2"_s, u"K1"_s}));
        QVERIFY(k.model.rijen().at(0).eerste);
        QVERIFY(!k.model.rijen().at(1).eerste);

        QSignalSpy gewijzigd(&k.model, &KenmerkenblokModel::gewijzigd);
        k.kopie.wijzig(
            [](Leerling& l) { l.kenmerken.append(kenmerk(u"K0"_s, u"Bril"_s, dagInBrussel(2020, 1, 1))); });
        QCOMPARE(gewijzigd.count(), 1);
        QCOMPARE(k.rijids(), (QStringList{u"K2"_s, u"K1"_s, u"K0"_s}));
    }

    void statusEnPeriode_data() {
        QTest::addColumn<QDateTime>("vanaf");
        QTest::addColumn<std::optional<QDateTime>>("tot");
        QTest::addColumn<bool>("verlopen");
        QTest::addColumn<QString>("periode");
        const std::optional<QDateTime> geen;
        QTest::newRow("zonder einde") << dagInBrussel(2025, 9, 1) << geen << false << u"1 sep. 2025 \u2192"_s;
        QTest::newRow("einde voorbij") << dagInBrussel(2025, 1, 6) << std::optional(dagInBrussel(2025, 6, 30))
                                       << true << u"6 jan. 2025 \u2013 30 jun. 2025"_s;
        // Moments, not days: later today is still running, earlier today is over.
        QTest::newRow("einde later vandaag")
            << dagInBrussel(2025, 9, 1) << std::optional(dagInBrussel(2025, 10, 15, 18)) << false
            << u"1 sep. 2025 \u2013 15 okt. 2025"_s;
        QTest::newRow("einde eerder vandaag")
            << dagInBrussel(2025, 9, 1) << std::optional(dagInBrussel(2025, 10, 15, 9)) << true
            << u"1 sep. 2025 \u2013 15 okt. 2025"_s;
        QTest::newRow("start in de toekomst")
            << dagInBrussel(2026, 2, 1) << geen << false << u"1 feb. 2026 \u2192"_s;
        // The day in Brussels, also for a moment stored in another zone.
        QTest::newRow("dag in Brussel") << QDateTime(QDate(2025, 8, 31), QTime(23, 30), QTimeZone::utc())
                                        << geen << false << u"1 sep. 2025 \u2192"_s;
    }
    void statusEnPeriode() {
        QFETCH(QDateTime, vanaf);
        QFETCH(std::optional<QDateTime>, tot);
        QFETCH(bool, verlopen);
        QFETCH(QString, periode);
        Kaart k({kenmerk(u"K"_s, u"Dyslexie"_s, vanaf, tot)});
        const KenmerkenblokModel::Rij rij = k.model.rijen().value(0);
        QCOMPARE(rij.verlopen, verlopen);
        QCOMPARE(rij.status, verlopen ? u"Verlopen"_s : u"Lopend"_s);
        QCOMPARE(rij.periode, periode);
    }

    // Asking removes nothing; the question names the characteristic; confirming removes every entry
    // with that id and keeps the order of the rest; not confirming leaves the record as it was.
    void verwijderenVraagtEerst() {
        const QList<Kenmerk> begin{kenmerk(u"K1"_s, u"Dyslexie"_s, dagInBrussel(2025, 9, 1)),
                                   kenmerk(u"K2"_s, u"Bril"_s, dagInBrussel(2025, 9, 2)),
                                   kenmerk(u"K1"_s, u"Dyslexie"_s, dagInBrussel(2025, 9, 3)),
                                   kenmerk(u"K3"_s, u"Blokjes"_s, dagInBrussel(2025, 9, 4))};
        Kaart k(begin);
        k.model.vraagVerwijdering(u"K1"_s);
        QCOMPARE(k.vragen.size(), 1);
        QCOMPARE(k.kopie.leerling().kenmerken, begin);
        const Verwijdering vraag = k.vragen.first();
        QCOMPARE(vraag.titel(), u"Het kenmerk \u201CDyslexie\u201D verwijderen?"_s);
        QCOMPARE(vraag.knop, u"Verwijder"_s);
        QCOMPARE(vraag.uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
        QVERIFY(!vraag.id.isEmpty());

        k.model.vraagVerwijdering(u"K3"_s); // asked, then cancelled: nothing runs
        QCOMPARE(k.kopie.leerling().kenmerken, begin);

        vraag.uitvoeren();
        QCOMPARE(k.rijids(), (QStringList{u"K2"_s, u"K3"_s}));
        QVERIFY(k.vragen.at(0).id != k.vragen.at(1).id);

        k.model.vraagVerwijdering(u"onbekend"_s);
        QCOMPARE(k.vragen.size(), 2);
    }

    // A question still open when its card and copy are gone does nothing.
    void vraagOverleeftDeKopie() {
        auto k =
            std::make_unique<Kaart>(QList<Kenmerk>{kenmerk(u"K1"_s, u"Bril"_s, dagInBrussel(2025, 9, 1))});
        k->model.vraagVerwijdering(u"K1"_s);
        const Verwijdering vraag = k->vragen.first();
        k.reset();
        vraag.uitvoeren();
    }
};

QTEST_GUILESS_MAIN(KenmerkenblokModelTest)
#include "KenmerkenblokModelTest.moc"
