// The calendar filter's rows and label on the hidden set, the box for appointments hidden one by one,
// and the hidden set kept in the preferences.
#include "Tarsendo/Agenda/AgendapilModel.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Agenda agenda(const QString& id, const QString& naam) {
    Agenda g;
    g.id = id;
    g.naam = naam;
    return g;
}

Eigenagenda eigen(const QString& id, const QString& naam, Eigenagenda::Kleur kleur) {
    Eigenagenda e;
    e.id = id;
    e.naam = naam;
    e.kleur = kleur;
    return e;
}

// Five rows: the plain own activities, two own agendas, two followed calendars.
const QList<Eigenagenda> tweeEigen{eigen(u"o"_s, u"Orkest"_s, Eigenagenda::Kleur::paars),
                                   eigen(u"v"_s, QString(), Eigenagenda::Kleur::terracotta)};
const QList<Agenda> tweeGevolgd{agenda(u"school"_s, u"Schoolagenda"_s), agenda(u"stad"_s, u"  "_s)};

} // namespace

Q_DECLARE_METATYPE(QSet<QString>)

class AgendapilModelTest : public QObject {
    Q_OBJECT

private slots:
    void rijen() {
        const QList<AgendapilModel::Rij> rijen = AgendapilModel::rijen(tweeGevolgd, tweeEigen);
        const QList<AgendapilModel::Rij> verwacht{
            {u"eigen"_s, std::nullopt, u"Geen agenda"_s},
            {u"eigen-o"_s, 2, u"Orkest"_s},
            {u"eigen-v"_s, 5, u"Agenda"_s},
            {u"school"_s, Agendatint::voorBron(u"school"_s), u"Schoolagenda"_s},
            // Only an empty name is replaced.
            {u"stad"_s, Agendatint::voorBron(u"stad"_s), u"  "_s},
        };
        QCOMPARE(rijen, verwacht);
        QCOMPARE(AgendapilModel::rijen({}, {}).first().naam, u"Eigen activiteiten"_s);
    }

    void titel_data() {
        QTest::addColumn<bool>("metAgendas");
        QTest::addColumn<QSet<QString>>("verborgen");
        QTest::addColumn<QString>("titel");
        QTest::newRow("niets verborgen") << true << QSet<QString>{} << u"Agenda's: Alle"_s;
        QTest::newRow("twee verborgen")
            << true << QSet<QString>{u"eigen"_s, u"stad"_s} << u"3 van 5 agenda's"_s;
        QTest::newRow("één zichtbaar")
            << true << QSet<QString>{u"eigen-o"_s, u"eigen-v"_s, u"school"_s, u"stad"_s} << u"Geen agenda"_s;
        QTest::newRow("alles verborgen")
            << true << QSet<QString>{u"eigen"_s, u"eigen-o"_s, u"eigen-v"_s, u"school"_s, u"stad"_s}
            << u"Geen agenda's"_s;
        // A key of a calendar that is gone still counts as a filter.
        QTest::newRow("oude sleutel") << true << QSet<QString>{u"weg"_s} << u"5 van 5 agenda's"_s;
        QTest::newRow("oude sleutel, één rij") << false << QSet<QString>{u"weg"_s} << u"Eigen activiteiten"_s;
    }
    void titel() {
        QFETCH(bool, metAgendas);
        QFETCH(QSet<QString>, verborgen);
        QFETCH(QString, titel);
        AgendapilModel model;
        if (metAgendas) {
            model.zetAgendas(tweeGevolgd);
            model.zetEigenagendas(tweeEigen);
        }
        model.zetVerborgen(verborgen);
        QCOMPARE(model.titel(), titel);
        QCOMPARE(model.gefilterd(), !verborgen.isEmpty());
    }

    void verborgenvak_data() {
        QTest::addColumn<qint64>("aantal");
        QTest::addColumn<bool>("toon");
        QTest::addColumn<bool>("getoond");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("geen") << qint64(0) << false << false << u"Toon de 0 verborgen afspraken"_s;
        QTest::newRow("geen maar aan") << qint64(0) << true << true << u"Toon de 0 verborgen afspraken"_s;
        QTest::newRow("één") << qint64(1) << false << true << u"Toon de verborgen afspraak"_s;
        QTest::newRow("vier") << qint64(4) << false << true << u"Toon de 4 verborgen afspraken"_s;
    }
    void verborgenvak() {
        QFETCH(qint64, aantal);
        QFETCH(bool, toon);
        QFETCH(bool, getoond);
        QFETCH(QString, tekst);
        AgendapilModel model;
        model.zetAantalVerborgen(aantal);
        model.zetToonVerborgen(toon);
        QCOMPARE(model.toontVerborgenvak(), getoond);
        QCOMPARE(model.verborgentekst(), tekst);
    }

    // Each tick sends the whole set back and keeps it; the cross empties it and the stored key goes.
    void wisselenBewaart() {
        Geheugenvoorkeuren voorkeuren;
        voorkeuren.zet(AgendapilModel::voorkeursleutel, u"stad"_s);
        AgendapilModel model(&voorkeuren);
        model.zetAgendas(tweeGevolgd);
        QCOMPARE(model.verborgen(), QSet<QString>{u"stad"_s});
        QSignalSpy gekozen(&model, &AgendapilModel::verborgenGekozen);
        model.wissel(u"eigen"_s);
        model.wissel(u"stad"_s);
        QCOMPARE(gekozen.size(), 2);
        QCOMPARE(gekozen.last().first().value<QSet<QString>>(), QSet<QString>{u"eigen"_s});
        QCOMPARE(AgendapilModel::leesVerborgen(voorkeuren), QSet<QString>{u"eigen"_s});
        model.wissel(u"school"_s);
        // The stored form the activities screen reads too: sorted keys joined by ",".
        QCOMPARE(voorkeuren.tekst(AgendapilModel::voorkeursleutel), u"eigen,school"_s);
        model.toonAlles();
        QVERIFY(!voorkeuren.bevat(AgendapilModel::voorkeursleutel));
        QVERIFY(!model.gefilterd());
        // Another window changes the stored set: this pill follows.
        AgendapilModel ander(&voorkeuren);
        ander.wissel(u"school"_s);
        QCOMPARE(model.verborgen(), QSet<QString>{u"school"_s});
    }

    // Tint 6 is tint 0 again; no tint is the accent colour.
    void kleuren() {
        for (const bool donker : {false, true}) {
            QCOMPARE(Palet::agendakleur(donker, 6), Palet::agendakleur(donker, 0));
            QCOMPARE(Palet::agendakleur(donker, std::nullopt),
                     Palet::paletkleur(donker, Palet::accentWaarden));
        }
    }
};

QTEST_GUILESS_MAIN(AgendapilModelTest)
#include "AgendapilModelTest.moc"
