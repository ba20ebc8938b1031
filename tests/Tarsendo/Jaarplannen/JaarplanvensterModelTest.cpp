// The year-plan window: when its request counts, what it shows for a pick, its title, that it asks
// to close when the request stops counting, and that a closed window's request is forgotten.
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Jaarplannen/JaarplanvensterModel.h"
#include "Tarsendo/Venster/Werkplek.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Two stores of one teacher's data; the first holds Ann's piano (2024) and Bram's enrolment.
struct Vensteropstelling : Opstelling {
    std::shared_ptr<Administratie> a;
    std::shared_ptr<Administratie> b;
    Werkplek werkplek{voorkeuren};

    Vensteropstelling() {
        a = std::shared_ptr<Administratie>(maakOp(std::make_shared<Nepbewaarplaats>(g)).release());
        b = std::shared_ptr<Administratie>(maakOp(std::make_shared<Nepbewaarplaats>(g)).release());
        a->zetAcademies({academie(u"A1"_s)});
        a->zetLeerlingen({leerling(u"P"_s, u"A1"_s), leerling(u"Q"_s, u"A1"_s, u"Bram"_s, u"Claes"_s)});
        a->zetInschrijvingen({inschrijving(u"I1"_s, u"P"_s, 2024), inschrijving(u"I2"_s, u"Q"_s, 2024)});
    }
    Inschrijving eigen() const { return *a->inschrijvingMetId(u"I1"_s); }
};

QString vensterGetoond(const JaarplanvensterModel& m) {
    const std::optional<Inschrijving> i = m.inschrijving();
    return i ? i->id : QString();
}

} // namespace

class JaarplanvensterModelTest : public QObject {
    Q_OBJECT

private slots:
    void geldig_data() {
        QTest::addColumn<QString>("actief"); // "a", "b" or ""
        QTest::addColumn<std::optional<QString>>("id");
        QTest::addColumn<bool>("geldig");
        QTest::newRow("zelfde store") << u"a"_s << std::optional(u"I1"_s) << true;
        QTest::newRow("andere store actief") << u"b"_s << std::optional(u"I1"_s) << false;
        QTest::newRow("geen store actief") << QString() << std::optional(u"I1"_s) << false;
        QTest::newRow("geen vraag onder dat id") << u"a"_s << std::optional(u"I2"_s) << false;
        QTest::newRow("zonder waarde") << u"a"_s << std::optional<QString>() << false;
    }
    void geldig() {
        QFETCH(QString, actief);
        QFETCH(std::optional<QString>, id);
        QFETCH(bool, geldig);
        Vensteropstelling o;
        // Set before the request: setting it afterwards drops the requests of other stores.
        if (!actief.isEmpty())
            o.werkplek.zetActief(actief == u"a"_s ? o.a : o.b);
        o.werkplek.openJaarplan(o.a, o.eigen());
        JaarplanvensterModel m(o.werkplek, id);
        QCOMPARE(m.heeftVraag(), geldig);
        QCOMPARE(vensterGetoond(m), geldig ? u"I1"_s : QString());
        QCOMPARE(m.titel(), geldig ? u"Jaarplannen \u2014 2024\u20132025"_s : u"Jaarplannen"_s);
    }

    // Signing out (no active store) and a switch of store both close it.
    void sluitZonderVraag() {
        for (const bool afmelden : {true, false}) {
            Vensteropstelling o;
            o.werkplek.zetActief(o.a);
            o.werkplek.openJaarplan(o.a, o.eigen());
            JaarplanvensterModel m(o.werkplek, u"I1"_s);
            QSignalSpy sluit(&m, &JaarplanvensterModel::sluit);
            o.werkplek.zetActief(afmelden ? nullptr : o.b);
            QCOMPARE(sluit.size(), 1);
            QVERIFY(!m.heeftVraag());
            QCOMPARE(m.inschrijving(), std::nullopt);
        }
    }

    // A pick the store does not know shows the request's own enrolment; the title keeps its year.
    void kies() {
        Vensteropstelling o;
        o.werkplek.zetActief(o.a);
        o.werkplek.openJaarplan(o.a, o.eigen());
        JaarplanvensterModel m(o.werkplek, u"I1"_s);
        QSignalSpy gewijzigd(&m, &JaarplanvensterModel::gewijzigd);
        m.kies(u"weg"_s);
        QCOMPARE(vensterGetoond(m), u"I1"_s);
        Inschrijving later = inschrijving(u"I3"_s, u"Q"_s, 2025);
        o.a->zetInschrijvingen(QList<Inschrijving>(o.a->inschrijvingen()) << later);
        m.kies(u"I3"_s);
        QCOMPARE(vensterGetoond(m), u"I3"_s);
        QCOMPARE(m.titel(), u"Jaarplannen \u2014 2024\u20132025"_s);
        QCOMPARE(m.getoond(), std::optional(u"I3"_s));
        // The picked enrolment removed: back to the request's own, and the window hears of it.
        const qsizetype voor = gewijzigd.size();
        QList<Inschrijving> zonder = o.a->inschrijvingen();
        zonder.removeLast();
        o.a->zetInschrijvingen(zonder);
        QVERIFY(gewijzigd.size() > voor);
        QCOMPARE(vensterGetoond(m), u"I1"_s);
    }

    void groep() {
        Vensteropstelling o;
        o.werkplek.zetActief(o.a);
        const Lesuur uur = lesuur(u"U1"_s, u"A1"_s, 2024);
        o.a->zetLesuren({uur});
        o.werkplek.openGroepsjaarplan(o.a, uur);
        JaarplanvensterModel m(o.werkplek, u"U1"_s);
        m.kies(u"I2"_s);
        QCOMPARE(vensterGetoond(m), u"U1"_s);
        QVERIFY(m.groep().has_value());
        QCOMPARE(m.groep()->id, u"U1"_s);
    }

    void geslotenVergeten() {
        Vensteropstelling o;
        o.werkplek.zetActief(o.a);
        o.werkplek.openJaarplan(o.a, o.eigen());
        JaarplanvensterModel m(o.werkplek, u"I1"_s);
        m.gesloten();
        QCOMPARE(o.werkplek.jaarplanvraag(u"I1"_s).has_value(), false);
    }
};

QTEST_GUILESS_MAIN(JaarplanvensterModelTest)
#include "JaarplanvensterModelTest.moc"
