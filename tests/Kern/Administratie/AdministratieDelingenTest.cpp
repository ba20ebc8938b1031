// The share watchers and the watchers of borrowed libraries: sorted share lists, one watcher per
// lending colleague, and a colleague's works without private works or recordings. The owner's and
// the reader's operations: making, mailing and redeeming a code, and ending a share on either side.
#include "Gebeurtenissen.h"
#include "Metatypen.h"
#include "Opstelling.h"
#include "Wachten.h"

#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDeeldienst.h"
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"
#include "Kern/Basis/NepWekker.h"
#include "Kern/Bibliotheek/Codewoord.h"

#include <QCoro/QCoroFuture>

#include <QCoreApplication>
#include <QFuture>
#include <QPromise>
#include <QSignalSpy>
#include <QTest>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Stromen {
    std::optional<Asyncstroom<QList<Deling>>::Bron> doorMij;
    std::optional<Asyncstroom<QList<Deling>>::Bron> metMij;
    QMap<QString, Asyncstroom<QList<Werk>>::Bron> werkenVan;
    QStringList gevolgd;
    int gestopt = 0;
    // When set, a delete is answered once the test finishes it.
    std::shared_ptr<QPromise<void>> antwoord;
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

    // The shares written and deleted, and whether they fail.
    QCoro::Task<> bewaarDeling(Deling d) override {
        g->log.append(u"bewaarDeling "_s + d.id);
        if (g->schrijvenFaalt)
            throw Nepfout("mislukt");
        co_return;
    }
    QCoro::Task<> verwijderDeling(Deling d) override {
        g->log.append(u"verwijderDeling "_s + d.id);
        if (const std::shared_ptr<QPromise<void>> antwoord = s->antwoord) {
            const QFuture<void> beantwoord = antwoord->future();
            co_await beantwoord;
        }
        if (g->verwijderenFaalt)
            throw Nepfout("weg");
    }
    QCoro::Task<> ruimMeelezersOp() override {
        g->log.append(u"ruimMeelezersOp"_s);
        co_return;
    }

    std::shared_ptr<Stromen> s;
};

// Answers what the test sets and keeps what it was asked.
class Codedienst : public Delingsdienst {
public:
    QStringList gevraagd;
    std::optional<QString> mailfout;
    std::optional<QString> codefout;

    QCoro::Task<QString> neemCodeOp(QString code) override {
        gevraagd.append(u"code "_s + code);
        if (codefout)
            throw Delingsfout(*codefout);
        co_return u"Bert"_s;
    }
    QCoro::Task<std::optional<QString>> mailCode(QString delingId, QString naar) override {
        gevraagd.append(u"mail "_s + delingId + u' ' + naar);
        co_return mailfout;
    }
    QCoro::Task<QByteArray> haalGeleendePartituur(QString, QString) override { co_return QByteArray(); }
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
    NepWekker wekker;
    std::shared_ptr<Stromen> s;
    std::shared_ptr<Codedienst> dienst;
    std::unique_ptr<Administratie> a;

    QStringList delingsacties() const { return o.g->log.filter(u"Deling "_s); }

private slots:
    void init() {
        s = std::make_shared<Stromen>();
        o.g = std::make_shared<Nepgegevens>();
        dienst = std::make_shared<Codedienst>();
        Leerkracht ik;
        ik.id = u"ik"_s;
        ik.email = u"ines@academie.be"_s;
        ik.naam = u"Ines"_s;
        a = std::make_unique<Administratie>(
            std::make_shared<Delingsbewaarplaats>(o.g, s), ik, std::make_shared<GeenBestandsopslag>(),
            std::make_shared<GeenDeeldienst>(), dienst, std::make_shared<GeenLesmomentvraagdienst>(),
            std::make_shared<GeenAgendadienst>(), &o.doelen, o.klok, o.voorkeuren, wekker);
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

    // A new code in the teacher's name (the address when the name is empty), stored and returned; the
    // list waits for the watcher. A refused save or no teacher gives the sentence to show.
    void deelcodeGemaakt_data() {
        QTest::addColumn<QString>("naam"); // "-": nobody signed in
        QTest::addColumn<bool>("faalt");
        QTest::addColumn<QString>("uitkomst");
        QTest::newRow("met naam") << u"Ines"_s << false << u"Ines"_s;
        QTest::newRow("zonder naam") << QString() << false << u"ines@academie.be"_s;
        QTest::newRow("bewaren mislukt")
            << u"Ines"_s << true << u"De code kon niet bewaard worden: mislukt"_s;
        QTest::newRow("niet aangemeld") << u"-"_s << false << u"Je bent niet aangemeld."_s;
    }
    void deelcodeGemaakt() {
        QFETCH(QString, naam);
        QFETCH(bool, faalt);
        QFETCH(QString, uitkomst);
        if (naam == u"-"_s) {
            a->zetGebruiker(std::nullopt);
        } else {
            Leerkracht ik = *a->gebruiker();
            ik.naam = naam;
            a->zetGebruiker(ik);
        }
        o.g->schrijvenFaalt = faalt;
        const std::variant<Deling, Delingsfout> code = wacht(a->maakDeelcode());
        QVERIFY(a->gedeeldDoorMij().isEmpty());
        if (const auto* fout = std::get_if<Delingsfout>(&code)) {
            QCOMPARE(fout->melding(), uitkomst);
            QCOMPARE(delingsacties().size(), naam == u"-"_s ? 0 : 1);
            return;
        }
        const Deling& d = std::get<Deling>(code);
        QCOMPARE(d.eigenaarNaam, uitkomst);
        QCOMPARE(d.eigenaarId, u"ik"_s);
        QCOMPARE(d.gemaaktOp, o.klok.nu());
        QCOMPARE(d.code.size(), 8);
        QCOMPARE(Codewoord::normaliseer(d.code), d.code);
        QVERIFY(!d.ontvangerId && !d.ontvangerNaam && !d.gemaildNaar && !d.gebruiktOp);
        QCOMPARE(delingsacties(), QStringList{u"bewaarDeling "_s + d.id});
    }

    // The address is sent trimmed and in lower case, and only when it is one address.
    void deelcodeGemaild_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<std::optional<QString>>("dienstfout");
        QTest::addColumn<QStringList>("gevraagd");
        QTest::addColumn<std::optional<QString>>("uitkomst");
        QTest::newRow("gewoon") << u" Bea@Academie.BE\n"_s << std::optional<QString>()
                                << QStringList{u"mail D1 bea@academie.be"_s} << std::optional<QString>();
        QTest::newRow("zonder apenstaart") << u"bea"_s << std::optional<QString>() << QStringList{}
                                           << std::optional<QString>(u"Dat is geen e-mailadres."_s);
        QTest::newRow("twee adressen")
            << u"bea@a.be, cas@b.be"_s << std::optional<QString>() << QStringList{}
            << std::optional<QString>(u"“bea@a.be, cas@b.be” is geen geldig e-mailadres."_s);
        QTest::newRow("dienst weigert")
            << u"bea@a.be"_s << std::optional<QString>(u"Mailen kan hier niet."_s)
            << QStringList{u"mail D1 bea@a.be"_s} << std::optional<QString>(u"Mailen kan hier niet."_s);
    }
    void deelcodeGemaild() {
        QFETCH(QString, adres);
        QFETCH(std::optional<QString>, dienstfout);
        dienst->mailfout = dienstfout;
        QTEST(wacht(a->mailDeelcode(deling(u"D1"_s, u"ik"_s, u"Ines"_s), adres)), "uitkomst");
        QTEST(dienst->gevraagd, "gevraagd");
    }

    // The typed code reaches the service normalised; its answer and its refusal come back as they are.
    void deelcodeIngewisseld() {
        const auto naam = wacht(a->neemDeelcodeOp(u"abcd-2345"_s));
        QCOMPARE(std::get<QString>(naam), u"Bert"_s);
        dienst->codefout = u"Die code kennen we niet."_s;
        const auto fout = wacht(a->neemDeelcodeOp(u"ABCD 2345"_s));
        QCOMPARE(std::get<Delingsfout>(fout).melding(), u"Die code kennen we niet."_s);
        QCOMPARE(dienst->gevraagd, (QStringList{u"code ABCD2345"_s, u"code ABCD2345"_s}));
        QVERIFY(a->gedeeldMetMij().isEmpty());
    }

    // Ending a share deletes it and takes it out of the lists and the borrowed libraries once the
    // repository answered; until then it stays, marked as ending, also when a watcher's list leaves it
    // out early. An owner with another share stays.
    void delingGestopt() {
        Deling open = deling(u"D1"_s, u"ik"_s, u"Ines"_s);
        open.ontvangerId.reset();
        const Deling gelezen = deling(u"D2"_s, u"ik"_s, u"Ines"_s);
        s->doorMij->geef({open, gelezen});
        const Deling m1 = deling(u"M1"_s, u"b"_s, u"Bert"_s);
        const Deling m2 = deling(u"M2"_s, u"b"_s, u"Bert"_s);
        const Deling m3 = deling(u"M3"_s, u"c"_s, u"Chris"_s);
        s->metMij->geef({m1, m2, m3});
        verwerkGebeurtenissen();
        QCOMPARE(a->openDeelcodes(), QList<Deling>{open});
        QCOMPARE(a->meelezers(), QList<Deling>{gelezen});
        s->werkenVan.find(u"c"_s)->geef({Werk{}});
        verwerkGebeurtenissen();
        QVERIFY(a->geleend().contains(u"c"_s));

        s->antwoord = std::make_shared<QPromise<void>>();
        s->antwoord->start();
        std::vector<QCoro::Task<std::optional<QString>>> taken;
        for (const Deling& d : {m1, m3, open, deling(u"X"_s, u"ik"_s, u"Ines"_s)}) // X: in neither list
            taken.push_back(a->stopDeling(d));
        s->metMij->geef({m1, m2}); // as a copy shows the delete before the server took it
        verwerkGebeurtenissen();
        QCOMPARE(a->eindigendeDelingen(), (QSet<QString>{u"M1"_s, u"M3"_s, u"D1"_s, u"X"_s}));
        QCOMPARE(a->gedeeldMetMij().size(), 3);
        QVERIFY(a->geleend().contains(u"c"_s));
        QCOMPARE(a->openDeelcodes(), QList<Deling>{open});

        s->antwoord->finish();
        for (QCoro::Task<std::optional<QString>>& taak : taken)
            QCOMPARE(wacht(std::move(taak)), std::nullopt);
        QVERIFY(a->eindigendeDelingen().isEmpty());
        QCOMPARE(a->leenwachters().keys(), QStringList{u"b"_s});
        QVERIFY(!a->geleend().contains(u"c"_s));
        QCOMPARE(a->gedeeldMetMij(), QList<Deling>{m2});
        QVERIFY(a->openDeelcodes().isEmpty());
        QCOMPARE(a->meelezers(), QList<Deling>{gelezen});
        QCOMPARE(delingsacties(), (QStringList{u"verwijderDeling M1"_s, u"verwijderDeling M3"_s,
                                               u"verwijderDeling D1"_s, u"verwijderDeling X"_s}));
        QCOMPARE(a->laadfout(), std::nullopt);
    }

    // A refused delete keeps the share, on either side, with its borrowed works, and says why: to
    // the caller, in the store's failure text and to the refusal register.
    void geweigerdeStopBlijftStaan() {
        const Deling gelezen = deling(u"D2"_s, u"ik"_s, u"Ines"_s);
        const Deling bij = deling(u"M1"_s, u"b"_s, u"Bert"_s);
        s->doorMij->geef({gelezen});
        s->metMij->geef({bij});
        verwerkGebeurtenissen();
        s->werkenVan.find(u"b"_s)->geef({Werk{}});
        verwerkGebeurtenissen();
        o.g->verwijderenFaalt = true;
        QSignalSpy geweigerd(a.get(), &Administratie::wijzigingGeweigerd);
        const QString melding = u"De deling kon niet beëindigd worden: weg"_s;
        QTest::ignoreMessage(QtWarningMsg, "Niet bewaard: Deling: weg");
        QCOMPARE(wacht(a->stopDeling(gelezen)), std::optional(melding));
        QTest::ignoreMessage(QtWarningMsg, "Niet bewaard: Deling: weg");
        QCOMPARE(wacht(a->stopDeling(bij)), std::optional(melding));
        QCOMPARE(a->meelezers(), QList<Deling>{gelezen});
        QCOMPARE(a->gedeeldMetMij(), QList<Deling>{bij});
        QVERIFY(a->geleend().contains(u"b"_s));
        QVERIFY(a->eindigendeDelingen().isEmpty());
        QCOMPARE(a->laadfout(), std::optional(melding));
        QCOMPARE(geweigerd.count(), 2);
    }

    // The owner's side clears the records of colleagues who stopped reading along: at the first list
    // of her shares, and whenever a reader leaves it; not at every change.
    void meelezersOpgeruimd() {
        Deling bert = deling(u"D1"_s, u"ik"_s, u"Ines"_s);
        bert.ontvangerId = u"bert"_s;
        Deling cas = deling(u"D2"_s, u"ik"_s, u"Ines"_s);
        cas.ontvangerId = u"cas"_s;
        Deling open = deling(u"D3"_s, u"ik"_s, u"Ines"_s);
        open.ontvangerId.reset();
        const auto opgeruimd = [this] { return o.g->log.count(u"ruimMeelezersOp"_s); };
        s->doorMij->geef({bert, cas});
        verwerkGebeurtenissen();
        QCOMPARE(opgeruimd(), 1);
        s->doorMij->geef({bert, cas, open});
        verwerkGebeurtenissen();
        QCOMPARE(opgeruimd(), 1);
        s->doorMij->geef({bert, open});
        verwerkGebeurtenissen();
        QCOMPARE(opgeruimd(), 2);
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
