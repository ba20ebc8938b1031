// The daily mail sheet without a window: a card's status and address line, and which controls a run
// leaves usable, before, during and after it.
#include "Tarsendo/Lesmail/DagmailbladModel.h"
#include "Tarsendo/Lesmail/MailbladModel.h"

#include "Dagmailopstelling.h"
#include "Wachten.h"

#include <QTest>

using Status = DagmailbladModel::Status;

namespace {

QCoro::Task<std::optional<QByteArray>> geenBeeld(QString, QString) {
    co_return std::nullopt;
}

} // namespace

class DagmailbladModelTest : public QObject {
    Q_OBJECT

private slots:
    // Controls of an unsent card are locked while the run goes; the close cross is not a model matter.
    void inschakelenRondEenRun() {
        Dagmailopstelling o;
        std::shared_ptr<Dagmail> dag = o.dag();
        DagmailbladModel model(dag, geenBeeld);
        const Dagmail::Regel ann = Dagmailopstelling::regel(*dag, u"ann"_s);
        const Dagmail::Regel groep = Dagmailopstelling::regel(*dag, u"groep"_s);
        const Dagmail::Ontvanger kan{u"C1"_s, u"Mama"_s, {}, true, {}};
        const Dagmail::Ontvanger kanNiet{u"C9"_s, u"Opa"_s, {}, false, u"Notitie"_s};
        // Ann goes first and fails, so the group row is still unsent while the run is busy.
        o.delen->antwoorden = {Verzendantwoord::mislukt(u"vol"_s)};
        dag->zetGaatMee(groep, false);
        QCOMPARE(model.status(groep), Status::nietMee);
        dag->zetGaatMee(groep, true);

        struct Rij {
            bool gaatMee, lijst, ontvanger, ontvangerKanNiet, materiaal, bericht, versturen;
            bool operator==(const Rij&) const = default;
        };
        const auto nu = [&] {
            return Rij{model.kanGaatMeeWijzigen(groep),
                       model.lijstAan(),
                       model.kanOntvanger(kan),
                       model.kanOntvanger(kanNiet),
                       model.kanMateriaalToevoegen(),
                       model.berichtAan(),
                       model.kanVersturen()};
        };
        QVERIFY((nu() == Rij{true, true, true, false, true, true, true}));
        QCOMPARE(model.status(ann), Status::mee);

        model.verstuur();
        QVERIFY(dag->isBezig());
        QCOMPARE(model.status(ann), Status::bezig);
        QVERIFY((nu() == Rij{false, false, false, false, false, false, false}));

        QTRY_VERIFY(!dag->isBezig());
        // Ann failed and may go again; the group row left and is read-only.
        QCOMPARE(model.status(groep), Status::verstuurd);
        QVERIFY(!model.kanGaatMeeWijzigen(groep));
        QVERIFY(model.kanGaatMeeWijzigen(ann));
        QCOMPARE(model.status(ann), Status::mee);
        QVERIFY((Rij{model.kanGaatMeeWijzigen(ann), model.lijstAan(), model.kanOntvanger(kan),
                     model.kanOntvanger(kanNiet), model.kanMateriaalToevoegen(), model.berichtAan(),
                     model.kanVersturen()} == Rij{true, true, true, false, true, true, true}));
        QCOMPARE(model.adresregel(groep), u"Naar 2 adressen, in bcc."_s);
    }

    // A note goes only along with its ticked recipient line that has an address.
    void notitie() {
        Dagmailopstelling o(true);
        std::shared_ptr<Dagmail> dag = o.dag();
        DagmailbladModel model(dag, geenBeeld);
        const Dagmail::Regel groep = Dagmailopstelling::regel(*dag, u"groep"_s);
        const Dagmail::Ontvanger dina = dag->ontvangers(groep).constFirst();
        QCOMPARE(dina.notitie, u"Mooi gespeeld vandaag!"_s);
        QVERIFY(model.kanNotitie(dina, groep));
        dag->zetOntvangerGaatMee(dina.id, groep, false);
        QVERIFY(!model.kanNotitie(dina, groep));
        QVERIFY(model.kanOntvanger(dina));
    }

    // Without a mail worker the footnote says where the mails go, not that they leave.
    void voetnoot() {
        Dagmailopstelling o;
        std::shared_ptr<Dagmail> dag = o.dag();
        DagmailbladModel model(dag, geenBeeld);
        QCOMPARE(model.voetnoottekst(), DagmailbladModel::voetnoot);
        o.delen->reden = u"versturen kan pas met een cloudaccount"_s;
        const QString tekst = model.voetnoottekst();
        QVERIFY(!tekst.contains(u"langs de server"_s));
        QVERIFY(
            tekst.contains(u"De mails komen met de afzender van je academie in het postvak: versturen kan "
                           u"pas met een cloudaccount."_s));
        QVERIFY(tekst.startsWith(u"Alles behalve de opdrachten"_s));
        // Without a page online the pieces go without a link, and the footnote says why.
        o.delen->geenSite = u"Deze link opent nog niets: zonder cloudaccount staat de pagina niet online."_s;
        const QString zonderSite = model.voetnoottekst();
        QVERIFY2(zonderSite.startsWith(MailbladModel::zonderLinkuitleg + u" De mails komen"_s),
                 qPrintable(zonderSite));
        QVERIFY(!zonderSite.contains(u"link mee"_s));
        QVERIFY(!zonderSite.contains(u"vervalt"_s));
    }

    void adresregel_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("adressen");
        QTest::addColumn<bool>("wacht");
        QTest::addColumn<QString>("regel");
        const QStringList twee{u"a@x.be"_s, u"b@x.be"_s};
        QTest::newRow("leerling") << u"ann"_s << twee << false << u"Naar a@x.be, b@x.be."_s;
        QTest::newRow("groep, een") << u"groep"_s << QStringList{u"a@x.be"_s} << false
                                    << u"Naar 1 adres, in bcc."_s;
        QTest::newRow("groep, wacht") << u"groep"_s << twee << true
                                      << u"Naar 2 adressen, in bcc. Vertrekt zodra er weer internet is."_s;
        QTest::newRow("leerling, wacht") << u"ann"_s << QStringList{u"a@x.be"_s} << true
                                         << u"Naar a@x.be. Vertrekt zodra er weer internet is."_s;
    }
    void adresregel() {
        QFETCH(QString, id);
        QFETCH(QStringList, adressen);
        QFETCH(bool, wacht);
        QFETCH(QString, regel);
        Dagmailopstelling o;
        std::shared_ptr<Dagmail> dag = o.dag();
        DagmailbladModel model(dag, geenBeeld);
        dag->zetVerstuurd({{id, adressen}});
        if (wacht)
            dag->zetWachtOpInternet({id});
        const Dagmail::Regel& r = Dagmailopstelling::regel(*dag, id);
        QCOMPARE(model.adresregel(r), regel);
        QCOMPARE(model.status(r), wacht ? Status::klaargezet : Status::verstuurd);
    }

    // Picked material lands in the row's lesson and goes along; while it is fetched no other copy can
    // start; a failed copy says why on the card.
    void materiaal() {
        Dagmailopstelling o;
        std::shared_ptr<Dagmail> dag = o.dag();
        DagmailbladModel model(dag, geenBeeld);
        const Dagmail::Regel ann = Dagmailopstelling::regel(*dag, u"ann"_s);
        o.bestanden->bestanden.insert(o.bestanden->bijlagepad(u"eigen-materiaal"_s, u"M2"_s, u"pdf"_s),
                                      "pdf");
        QList<bool> kan;
        connect(&model, &DagmailbladModel::gewijzigd, this,
                [&] { kan.append(model.kanMateriaalToevoegen()); });
        model.zetMateriaalVoor(ann);
        wacht(model.materiaalGekozen({u"M2"_s, u"Etude"_s, u"application/pdf"_s, {}, o.o.klok.nu(), {}}));
        // Locked from the moment the copy starts until it ended, the tick of the new piece included.
        QCOMPARE(kan, (QList<bool>{true, true, false, false, true}));
        QCOMPARE(model.materiaalVoor(), std::nullopt);
        QCOMPARE(model.haaltMateriaal(), std::nullopt);
        QVERIFY(dag->fouten().isEmpty());
        const QList<Les::Bijlage> bijlagen = o.a.lessen().constFirst().bijlagen;
        QCOMPARE(bijlagen.size(), 1);
        QVERIFY(dag->stukGaatMee(bijlagen.constFirst().id, ann));

        model.zetMateriaalVoor(ann);
        wacht(model.materiaalGekozen({u"M9"_s, u"Weg"_s, u"application/pdf"_s, {}, o.o.klok.nu(), {}}));
        QCOMPARE(dag->fouten().value(u"ann"_s), u"\u201CWeg\u201D kon niet opgehaald worden."_s);
        QCOMPARE(o.a.lessen().constFirst().bijlagen.size(), 1);
        // A new try clears the card's error first.
        model.zetMateriaalVoor(ann);
        wacht(model.materiaalGekozen({u"M2"_s, u"Etude"_s, u"application/pdf"_s, {}, o.o.klok.nu(), {}}));
        QVERIFY(dag->fouten().isEmpty());
    }

    void kopEnTips() {
        Dagmailopstelling o;
        std::shared_ptr<Dagmail> dag = o.dag();
        DagmailbladModel model(dag, geenBeeld);
        QCOMPARE(model.ondertitel(), u"maandag 13 oktober"_s);
        const Dagmail::Regel ann = Dagmailopstelling::regel(*dag, u"ann"_s);
        const QList<Lesmailstuk> stukken = dag->stukken(ann);
        QVERIFY(!stukken.isEmpty());
        QCOMPARE(stukken.constFirst().soort, Lesmailstuk::Soort::opdrachten);
        QCOMPARE(model.stuktip(stukken.constFirst(), ann), u"Toonladder van G, twee octaven"_s);
        Lesmailstuk bijlage{u"B1"_s, Lesmailstuk::Soort::bijlage, u"Etude"_s, u"etude.pdf"_s, std::nullopt,
                            false};
        QCOMPARE(model.stuktip(bijlage, ann), u"etude.pdf"_s);
        // The typed message lives in the daily mail, not in the sheet.
        model.zetBericht(ann, u"Goed gewerkt"_s);
        QCOMPARE(dag->bericht().value(u"ann"_s), u"Goed gewerkt"_s);
        QCOMPARE(model.bericht(ann), u"Goed gewerkt"_s);
    }
};

QTEST_GUILESS_MAIN(DagmailbladModelTest)
#include "DagmailbladModelTest.moc"
