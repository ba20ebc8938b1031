// A colleague's work card without a window: the read-only rows and parts, which files may be shared,
// the own copy found by origin and followed through the store's changes, and the take-over that
// closes the card when it ends, keeps it open with the reason when the colleague withdrew the work,
// and goes on when the card is gone.
#include "Tarsendo/Bibliotheek/Werkkaartmodel.h"

#include "../../Kern/Repertoireopstelling.h"
#include "Wachten.h"

#include <QCoro/QCoroTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Hands out a colleague's files only after a while, so that a test sees the take-over half-way.
class Tragedelingsdienst : public Nepdelingsdienst {
public:
    using Nepdelingsdienst::Nepdelingsdienst;
    QCoro::Task<QByteArray> haalGeleendePartituur(QString eigenaarId, QString opslagPad) override {
        QTimer klok;
        klok.setSingleShot(true);
        klok.start(30);
        co_await klok;
        co_return co_await Nepdelingsdienst::haalGeleendePartituur(eigenaarId, opslagPad);
    }
};

Werk::Bestand bestand(const QString& id, const QString& naam, Werk::Bestand::Soort soort) {
    Werk::Bestand b;
    b.id = id;
    b.naam = naam;
    b.soort = soort;
    b.opslagPad = u"leerkrachten/C/werken/G/"_s + id + u".pdf"_s;
    return b;
}

struct Kaartopstelling {
    Repertoireopstelling o;
    Administratie* a = nullptr;
    Werk etude;
    int gesloten = 0;

    Kaartopstelling() {
        o.delingsdienst = std::make_shared<Tragedelingsdienst>(o.g);
        a = &o.maak();
        a->zetGedeeldMetMij({leendeling(u"C"_s, u"Carla Claes"_s)});
        etude = repertoirewerk(u"G"_s, u"Etude"_s, {u"Allegro"_s, u"Adagio"_s});
        etude.componist = u"Czerny"_s;
        etude.arrangeur = u"Bos"_s;
        etude.graad = Werk::Graad::derde;
        etude.nummer = 12;
        etude.categorie = u"Studies"_s;
        etude.instrumenten = {u"Piano"_s, u"Viool"_s};
        etude.tags = {u"snel"_s, u"links"_s};
        etude.deelgraden = {{u"Adagio"_s, Werk::Graad::vierde}};
        etude.favoriet = true;
        etude.bestanden = {bestand(u"b1"_s, u"Etude.pdf"_s, Werk::Bestand::Soort::solo),
                           bestand(u"b2"_s, u"Begeleiding.pdf"_s, Werk::Bestand::Soort::begeleiding),
                           bestand(u"b3"_s, u"Uitvoering.m4a"_s, Werk::Bestand::Soort::opname)};
        for (const Werk::Bestand& b : std::as_const(etude.bestanden))
            o.delingsdienst->partituren.insert(b.opslagPad, b.naam.toUtf8());
        a->zetGeleend({{u"C"_s, {etude}}});
        a->zetWerken({});
    }

    // The card's owner name differs from the share's on purpose.
    std::unique_ptr<Werkkaartmodel> kaart(const QString& eigenaarId = u"C"_s) {
        return std::make_unique<Werkkaartmodel>(*a, etude, eigenaarId, u"Carla"_s, [this] { ++gesloten; });
    }
};

} // namespace

class WerkkaartmodelTest : public QObject {
    Q_OBJECT

private slots:
    void gegevens() {
        Kaartopstelling k;
        auto m = k.kaart();
        QCOMPARE(m->ondertitel(), u"Uit de bibliotheek van Carla"_s);
        QCOMPARE(m->makersregel(), u"Czerny · arr. Bos"_s);
        QCOMPARE(m->slotregel(), u"Uit de bibliotheek van Carla — alleen lezen"_s);
        QCOMPARE(m->favorietregel(), std::optional(u"Een favoriet van Carla"_s));
        QStringList rijen;
        for (const Werkkaartmodel::Rij& rij : m->rijen())
            rijen.append(rij.label + u": "_s + rij.waarde);
        QCOMPARE(rijen, (QStringList{u"Graad: 3e graad"_s,
                                     u"Kastnummer: "_s + k.etude.nummertekst() + u" — kast van Carla"_s,
                                     u"Categorie: Studies"_s, u"Instrumenten: Piano, Viool"_s,
                                     u"Trefwoorden: snel, links"_s}));
        QCOMPARE(m->deelrijen(), (QList<Werkkaartmodel::Deelrij>{{u"1. Allegro"_s, std::nullopt},
                                                                 {u"2. Adagio"_s, u"4e graad"_s}}));

        // Without number, grade, lists, composer or favourite, only what is there shows.
        k.etude = repertoirewerk(u"G"_s, u"Kaal"_s);
        auto kaal = k.kaart();
        QVERIFY(kaal->rijen().isEmpty());
        QVERIFY(kaal->deelrijen().isEmpty());
        QCOMPARE(kaal->makersregel(), QString());
        QCOMPARE(kaal->favorietregel(), std::nullopt);
    }

    void bestanden_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("soort");
        QTest::addColumn<QString>("bekijk");
        QTest::addColumn<bool>("deelbaar");
        const int solo = int(Werk::Bestand::Soort::solo);
        for (const QString& ext :
             {u"m4a"_s, u"mp3"_s, u"wav"_s, u"aif"_s, u"aiff"_s, u"caf"_s, u"mp4"_s, u"aac"_s})
            QTest::newRow(qPrintable(ext)) << u"opname."_s + ext << solo << u"Opname beluisteren"_s << false;
        QTest::newRow("pdf") << u"partij.pdf"_s << solo << u"Partituur bekijken"_s << true;
        QTest::newRow("zonder extensie") << u"partij"_s << solo << u"Partituur bekijken"_s << true;
        QTest::newRow("opname als pdf")
            << u"opname.pdf"_s << int(Werk::Bestand::Soort::opname) << u"Partituur bekijken"_s << false;
    }
    void bestanden() {
        QFETCH(QString, naam);
        QFETCH(int, soort);
        QFETCH(QString, bekijk);
        QFETCH(bool, deelbaar);
        Werk::Bestand b = bestand(u"b"_s, naam, Werk::Bestand::Soort(soort));
        QCOMPARE(Werkkaartmodel::bekijktekst(b), bekijk);
        QCOMPARE(Werkkaartmodel::isDeelbaar(b), deelbaar);
    }

    // Only the same owner's same work counts, and the card follows copies made and removed elsewhere.
    void overgenomenWerk() {
        Kaartopstelling k;
        auto m = k.kaart();
        QSignalSpy gewijzigd(m.get(), &Werkkaartmodel::gewijzigd);
        Werk ander = repertoirewerk(u"E1"_s, u"Etude"_s);
        ander.componist = u"Czerny"_s;
        Werk vanDirk = repertoirewerk(u"E2"_s, u"Etude"_s);
        vanDirk.overgenomenVan = Werk::Herkomst{u"D"_s, u"G"_s, u"Dirk"_s};
        k.a->zetWerken({ander, vanDirk});
        QVERIFY(gewijzigd.count() > 0);
        QCOMPARE(m->overgenomenWerk(), std::nullopt);
        QVERIFY(m->kanOvernemen());
        QVERIFY(m->uitleg().startsWith(u"Dit werk is van Carla. Je kunt het bekijken"_s));

        Werk mijn = repertoirewerk(u"E3"_s, u"Mijn etude"_s);
        mijn.overgenomenVan = Werk::Herkomst{u"C"_s, u"G"_s, u"Carla"_s};
        k.a->zetWerken({ander, vanDirk, mijn});
        QCOMPARE(m->overgenomenWerk()->id, u"E3"_s);
        QCOMPARE(m->exemplaarhulp(), std::optional(u"Je hebt dit werk al overgenomen als “Mijn etude”"_s));
        QVERIFY(!m->kanOvernemen());
        // The help names the copy's current title.
        mijn.titel = u"Etude in C"_s;
        k.a->zetWerken({ander, vanDirk, mijn});
        QCOMPARE(m->exemplaarhulp(), std::optional(u"Je hebt dit werk al overgenomen als “Etude in C”"_s));
        k.a->zetWerken({ander, vanDirk});
        QVERIFY(m->kanOvernemen());
        QCOMPARE(m->exemplaarhulp(), std::nullopt);
    }

    // The copy shows up while its files still arrive; the card closes once all were handled, a failed
    // one too; the share's owner name is stored.
    void overnemen() {
        Kaartopstelling k;
        k.o.delingsdienst->partituren.remove(u"leerkrachten/C/werken/G/b2.pdf"_s);
        auto m = k.kaart();
        QCoro::Task<> taak = m->neemOver();
        QVERIFY(m->bezig());
        QVERIFY(!m->kanOvernemen());
        QVERIFY(m->overgenomenWerk());
        QVERIFY(m->overgenomenWerk()->bestanden.isEmpty());
        QCOMPARE(k.gesloten, 0);
        wacht(std::move(taak));
        QVERIFY(!m->bezig());
        QCOMPARE(k.gesloten, 1);
        const Werk kopie = *m->overgenomenWerk();
        QCOMPARE(kopie.overgenomenVan->naam, u"Carla Claes"_s);
        QCOMPARE(kopie.bestanden.size(), 2);
        QCOMPARE(
            k.a->laadfout(),
            std::optional(u"De partituur “Begeleiding.pdf” kon niet overgenomen worden: niet gevonden"_s));
    }

    // Closing the card leaves the take-over running; nothing of the card is touched afterwards.
    void kaartDichtTijdensOvername() {
        Kaartopstelling k;
        auto m = k.kaart();
        m->neemOver();
        QVERIFY(k.a->overnames().contains(u"G"_s));
        m.reset();
        QTRY_VERIFY(k.a->overnames().isEmpty());
        QCOMPARE(k.gesloten, 0);
        QCOMPARE(k.a->werken().size(), 1);
        QCOMPARE(k.a->werken().first().bestanden.size(), 3);
    }

    // A colleague who withdrew the work, or the whole library, before the click: no copy, the card
    // stays open and says why, and the next take-over starts without the old reason.
    void overnameGeweigerd_data() {
        QTest::addColumn<bool>("prive");
        QTest::addColumn<bool>("weg");
        QTest::addColumn<bool>("gedeeld");
        QTest::addColumn<QString>("reden");
        QTest::newRow("privé geworden") << true << false << true << u"de collega deelt dit werk niet meer."_s;
        QTest::newRow("uit de bibliotheek")
            << false << true << true << u"het werk staat niet meer in de bibliotheek van de collega."_s;
        QTest::newRow("bibliotheek niet meer gedeeld")
            << false << true << false << u"de collega deelt de bibliotheek niet meer."_s;
    }
    void overnameGeweigerd() {
        QFETCH(bool, prive);
        QFETCH(bool, weg);
        QFETCH(bool, gedeeld);
        QFETCH(QString, reden);
        Kaartopstelling k;
        auto m = k.kaart();
        Werk nu = k.etude;
        nu.prive = prive;
        k.a->zetGeleend({{u"C"_s, weg ? QList<Werk>{} : QList<Werk>{nu}}});
        if (!gedeeld)
            k.a->zetGedeeldMetMij({});
        QSignalSpy gewijzigd(m.get(), &Werkkaartmodel::gewijzigd);
        wacht(m->neemOver());
        QVERIFY(k.a->werken().isEmpty());
        QCOMPARE(k.gesloten, 0);
        QVERIFY(!m->bezig());
        QCOMPARE(m->weigering(), std::optional(u"Dit werk kon niet overgenomen worden: "_s + reden));
        QVERIFY(gewijzigd.count() >= 2);

        // Shared again: the take-over goes through and closes the card.
        k.a->zetGedeeldMetMij({leendeling(u"C"_s, u"Carla Claes"_s)});
        k.a->zetGeleend({{u"C"_s, {k.etude}}});
        QCoro::Task<> taak = m->neemOver();
        QCOMPARE(m->weigering(), std::nullopt);
        wacht(std::move(taak));
        QCOMPARE(k.gesloten, 1);
        QCOMPARE(m->weigering(), std::nullopt);
        QCOMPARE(k.a->werken().size(), 1);
    }

    // A card without an owner's id takes nothing over and still ends the take-over.
    void zonderEigenaar() {
        Kaartopstelling k;
        auto m = k.kaart(QString());
        QCOMPARE(m->eigenaar(), std::nullopt);
        wacht(m->neemOver());
        QVERIFY(k.a->werken().isEmpty());
        QCOMPARE(k.gesloten, 1);
    }
};

QTEST_GUILESS_MAIN(WerkkaartmodelTest)
#include "WerkkaartmodelTest.moc"
