// The share watchers and the watchers of borrowed libraries: sorted share lists, one watcher per
// lending colleague, and a colleague's works without private works or recordings.
#include "Gebeurtenissen.h"
#include "Opstelling.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Stromen {
    std::optional<Asyncstroom<QList<Deling>>::Bron> doorMij;
    std::optional<Asyncstroom<QList<Deling>>::Bron> metMij;
    QMap<QString, Asyncstroom<QList<Werk>>::Bron> werkenVan;
    QStringList gevolgd;
    int gestopt = 0;
};

class Delingsbewaarplaats : public Nepbewaarplaats {
public:
    Delingsbewaarplaats(std::shared_ptr<Nepgegevens> g, std::shared_ptr<Stromen> s)
        : Nepbewaarplaats(std::move(g)), s(std::move(s)) {}

    Asyncstroom<QList<Deling>> volgDelingen(bool alsEigenaar) override {
        auto [stroom, bron] = Asyncstroom<QList<Deling>>::maak();
        (alsEigenaar ? s->doorMij : s->metMij) = bron;
        return stroom;
    }
    Asyncstroom<QList<Werk>> volgWerkenVan(QString eigenaarId) override {
        auto [stroom, bron] = Asyncstroom<QList<Werk>>::maak([ss = s] { ++ss->gestopt; });
        s->werkenVan.insert(eigenaarId, bron);
        s->gevolgd.append(eigenaarId);
        return stroom;
    }

    std::shared_ptr<Stromen> s;
};

Deling deling(const QString& id, const QString& eigenaar, const QString& naam, int dag = 1) {
    Deling d;
    d.id = id;
    d.eigenaarId = eigenaar;
    d.eigenaarNaam = naam;
    d.ontvangerId = u"ik"_s;
    d.gemaaktOp = dagInBrussel(2025, 10, dag);
    return d;
}

QStringList namen(const QList<Deling>& delingen) {
    QStringList lijst;
    for (const Deling& d : delingen)
        lijst.append(d.eigenaarNaam);
    return lijst;
}

} // namespace

class AdministratieDelingenTest : public QObject {
    Q_OBJECT

    Opstelling o;
    std::shared_ptr<Stromen> s;
    std::unique_ptr<Administratie> a;

private slots:
    void init() {
        s = std::make_shared<Stromen>();
        o.g = std::make_shared<Nepgegevens>();
        a = o.maakOp(std::make_shared<Delingsbewaarplaats>(o.g, s));
        a->startDelingswachters();
    }
    void cleanup() { a.reset(); }

    // By name in the order of a file manager; made by the teacher: newest first.
    void volgordes() {
        s->metMij->geef({deling(u"1"_s, u"b10"_s, u"Bert 10"_s), deling(u"2"_s, u"a"_s, u"anna"_s),
                         deling(u"3"_s, u"b9"_s, u"Bert 9"_s), deling(u"4"_s, u"b"_s, u"Bert"_s)});
        s->doorMij->geef({deling(u"5"_s, u"ik"_s, u"Ik"_s, 1), deling(u"6"_s, u"ik"_s, u"Ik"_s, 3)});
        verwerkGebeurtenissen();
        QCOMPARE(namen(a->gedeeldMetMij()), (QStringList{u"anna"_s, u"Bert"_s, u"Bert 9"_s, u"Bert 10"_s}));
        QCOMPARE(a->gedeeldDoorMij().at(0).id, u"6"_s);
    }

    // One watcher per colleague; private works and recordings never reach the borrowed library;
    // a withdrawn share stops the watcher and drops the colleague's works.
    void geleendeBibliotheken() {
        Deling ongebruikt = deling(u"3"_s, u"c"_s, u"Chris"_s);
        ongebruikt.ontvangerId.reset();
        s->metMij->geef({deling(u"1"_s, u"b"_s, u"Bert"_s), deling(u"2"_s, u"b"_s, u"Bert"_s), ongebruikt});
        verwerkGebeurtenissen();
        QCOMPARE(s->gevolgd, QStringList{u"b"_s});
        QCOMPARE(a->leenwachters().keys(), QStringList{u"b"_s});

        Werk open;
        open.id = u"W1"_s;
        Werk::Bestand opname;
        opname.soort = Werk::Bestand::Soort::opname;
        Werk::Bestand solo;
        solo.soort = Werk::Bestand::Soort::solo;
        open.bestanden = {opname, solo};
        Werk prive = open;
        prive.id = u"W2"_s;
        prive.prive = true;
        s->werkenVan.find(u"b"_s)->geef({open, prive});
        verwerkGebeurtenissen();
        QCOMPARE(a->geleend().value(u"b"_s).size(), 1);
        QCOMPARE(a->geleend().value(u"b"_s).at(0).bestanden.size(), 1);

        QSignalSpy versie(a.get(), &Administratie::bibliotheekversieGewijzigd);
        s->werkenVan.find(u"b"_s)->geef({open, prive}); // the same again stores nothing
        verwerkGebeurtenissen();
        QCOMPARE(versie.count(), 0);

        s->metMij->geef({ongebruikt});
        verwerkGebeurtenissen();
        QVERIFY(a->leenwachters().isEmpty());
        QVERIFY(!a->geleend().contains(u"b"_s));
        QCOMPARE(s->gestopt, 1);
    }

    // The end of one share stream stops both.
    void eindeStoptBeide() {
        s->doorMij->sluit();
        verwerkGebeurtenissen();
        QVERIFY(a->delingswachters().isEmpty());
    }
};

QTEST_GUILESS_MAIN(AdministratieDelingenTest)
#include "AdministratieDelingenTest.moc"
