// The year-plans area: which enrolment it shows, that only a pick writes the preference, and the
// empty-state text.
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Jaarplannen/JaarplannenschermModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Ann (piano and guitar) and Bram (piano); Bram may be inactive.
struct Schermopstelling : Opstelling {
    Administratie* a = nullptr;

    explicit Schermopstelling(bool bramActief = true) {
        a = &maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
        a->zetAcademies({academie(u"A1"_s)});
        Leerling bram = leerling(u"Q"_s, u"A1"_s, u"Bram"_s, u"Claes"_s);
        bram.actief = bramActief;
        a->zetLeerlingen({leerling(u"P"_s, u"A1"_s), bram});
        a->zetInschrijvingen({inschrijving(u"I1"_s, u"P"_s), inschrijving(u"I2"_s, u"P"_s, 2025, u"Gitaar"_s),
                              inschrijving(u"I3"_s, u"Q"_s)});
    }
};

QString schermGetoond(const JaarplannenschermModel& m) {
    const std::optional<Inschrijving> i = m.getoond();
    return i ? i->id : QString();
}

} // namespace

class JaarplannenschermModelTest : public QObject {
    Q_OBJECT

private slots:
    void getoond_data() {
        QTest::addColumn<bool>("bramActief");
        QTest::addColumn<std::optional<QString>>("laatste");
        QTest::addColumn<QString>("getoond");
        // Ann's guitar comes before her piano in the store's order.
        QTest::newRow("eerste keer") << true << std::optional<QString>() << u"I2"_s;
        QTest::newRow("onthouden") << true << std::optional(u"I3"_s) << u"I3"_s;
        QTest::newRow("tweede vak onthouden") << true << std::optional(u"I1"_s) << u"I1"_s;
        QTest::newRow("leerling niet meer actief") << false << std::optional(u"I3"_s) << u"I2"_s;
        QTest::newRow("onbekend") << true << std::optional(u"weg"_s) << u"I2"_s;
    }
    // The fallback never writes the preference: a stale id stays until the next pick.
    void getoond() {
        QFETCH(bool, bramActief);
        QFETCH(std::optional<QString>, laatste);
        Schermopstelling o(bramActief);
        if (laatste)
            o.voorkeuren.zet(JaarplannenschermModel::sleutel, *laatste);
        JaarplannenschermModel m(*o.a, o.voorkeuren);
        QTEST(schermGetoond(m), "getoond");
        QCOMPARE(o.voorkeuren.tekst(JaarplannenschermModel::sleutel), laatste);
    }

    void kies() {
        Schermopstelling o;
        JaarplannenschermModel m(*o.a, o.voorkeuren);
        QSignalSpy gewijzigd(&m, &JaarplannenschermModel::gewijzigd);
        QSignalSpy geschreven(&o.voorkeuren, &Voorkeuren::gewijzigd);
        m.kies(u"I3"_s);
        QCOMPARE(o.voorkeuren.tekst(JaarplannenschermModel::sleutel), std::optional(u"I3"_s));
        QCOMPARE(schermGetoond(m), u"I3"_s);
        QCOMPARE(gewijzigd.size(), 1);
        m.kies(u"I3"_s);
        QCOMPARE(geschreven.size(), 1);
        // It follows the store: the remembered enrolment gone shows the first, and comes back with it.
        const QList<Inschrijving> alle = o.a->inschrijvingen();
        o.a->zetInschrijvingen(alle.mid(0, 2));
        QCOMPARE(schermGetoond(m), u"I2"_s);
        o.a->zetInschrijvingen(alle);
        QCOMPARE(schermGetoond(m), u"I3"_s);
        QVERIFY(gewijzigd.size() >= 3);
    }

    void leeg() {
        Schermopstelling o;
        Academie academie1 = academie(u"A1"_s);
        academie1.instrumenten = {{u"Samenspel"_s, Academie::Instrument::groepsvakken}};
        o.a->zetAcademies({academie1});
        o.a->zetInschrijvingen(
            {inschrijving(u"G"_s, u"P"_s, 2025, u"Samenspel"_s), inschrijving(u"O"_s, u"Q"_s, 2024)});
        JaarplannenschermModel m(*o.a, o.voorkeuren);
        QCOMPARE(m.getoond(), std::nullopt);
        QCOMPARE(m.leegtekst(), u"Nog geen leerling met een vak in 2025\u20132026."_s);
    }
};

QTEST_GUILESS_MAIN(JaarplannenschermModelTest)
#include "JaarplannenschermModelTest.moc"
