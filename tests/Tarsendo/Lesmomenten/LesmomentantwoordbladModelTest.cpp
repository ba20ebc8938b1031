// The answer review without a window: the family's hours and those gone since, the remark, what the
// enrolments hold now, and what "Overnemen" and "Vraag intrekken" leave in the store.
#include "Tarsendo/Lesmomenten/LesmomentantwoordbladModel.h"

#include "Vraagopstelling.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Model = LesmomentantwoordbladModel;

Lesmomentvraag vraagMetId(const Administratie& a, const QString& id) {
    for (const Lesmomentvraag& v : a.lesmomentvragen())
        if (v.id == id)
            return v;
    return {};
}

QStringList teksten(const QList<Lesmomentblok>& blokken) {
    QStringList uit;
    for (const Lesmomentblok& b : blokken)
        uit.append(b.tekst() + (b.voorkeur ? u" ♥"_s : QString()));
    return uit;
}

} // namespace

class LesmomentantwoordbladModelTest : public QObject {
    Q_OBJECT

private slots:
    void kaartenVanEenAntwoord() {
        Vraagopstelling s;
        Model m(s.a, vraagMetId(s.a, u"V-dirk"_s), {});
        QCOMPARE(m.ondertitel(), u"Dirk Aerts · ingevuld op 3 oktober 18:00"_s);
        // The hour chosen twice counts once; the gone thursday hour is told apart.
        QCOMPARE(teksten(m.gekozen()), QStringList{u"di 16:00–16:50 ♥"_s});
        QCOMPARE(m.verdwenen(), u"do 18:00 staat niet meer in het rooster en valt weg."_s);
        QCOMPARE(m.opmerking(), u"Liefst na school."_s);
        QVERIFY(m.notitie());
        QCOMPARE(m.notitielabel(), u"Zet de opmerking bij de notitie van Dirk"_s);
        QCOMPARE(m.vakken().size(), 1);
        QVERIFY(!m.vakken().constFirst().vak);
        QVERIFY(m.vakken().constFirst().blokken.isEmpty());
        QCOMPARE(m.uitleg(), u"Overnemen vervangt wat er staat. Daarna kan je het nog bijschaven."_s);
        QVERIFY(m.kanOvernemen());

        // Every chosen hour gone: the orange line, and each of them listed.
        s.a.zetLesuren({lesuur(u"U2"_s, u"A1"_s, 2025, Weekdag::dinsdag, 1010)});
        QVERIFY(m.gekozen().isEmpty());
        QCOMPARE(m.verdwenen(), u"di 16:00, do 18:00 staan niet meer in het rooster en vallen weg."_s);
        QVERIFY(m.kanOvernemen());

        // An hour moved to another day shows where it is now.
        s.a.zetLesuren({lesuur(u"U1"_s, u"A1"_s, 2025, Weekdag::vrijdag, 900)});
        QCOMPARE(teksten(m.gekozen()), QStringList{u"vr 15:00–15:50 ♥"_s});
    }

    void zonderAntwoord() {
        Vraagopstelling s;
        Lesmomentvraag bert = vraagMetId(s.a, u"V-bert"_s);
        bert.voornaam = u" \t "_s;
        Model m(s.a, bert, {});
        QCOMPARE(m.ondertitel(), u"Bert Aerts"_s);
        QVERIFY(m.gekozen().isEmpty());
        QVERIFY(!m.verdwenen());
        QVERIFY(!m.opmerking());
        QVERIFY(!m.kanOvernemen());
        QCOMPARE(m.notitielabel(), u"Zet de opmerking bij de notitie van deze leerling"_s);

        // A pupil the store does not know goes by the stored first name.
        bert.leerlingId = u"weg"_s;
        bert.voornaam = u"Bertje"_s;
        QCOMPARE(Model(s.a, bert, {}).leerlingnaam(), u"Bertje"_s);
    }

    void standVanDeVraag_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("kan");
        QTest::newRow("ingevuld") << u"V-dirk"_s << true;
        QTest::newRow("overgenomen") << u"V-eva"_s << false;
        QTest::newRow("ingetrokken") << u"V-gust"_s << false;
        QTest::newRow("vervallen") << u"V-cas"_s << false;
    }
    void standVanDeVraag() {
        QFETCH(QString, id);
        QFETCH(bool, kan);
        Vraagopstelling s;
        Model m(s.a, vraagMetId(s.a, id), {});
        QCOMPARE(m.kanOvernemen(), kan);
    }

    // What the enrolments hold now, per subject, with the hours as they are or as stored.
    void watErNuStaat() {
        Vraagopstelling s;
        QList<Inschrijving> inschrijvingen = s.a.inschrijvingen();
        inschrijvingen[3].lesmomenten = {lesmomentkeuze(u"U3"_s, true),
                                         record<Lesmomentkeuze>([](Lesmomentkeuze& k) {
                                             k.lesuurId = u"oud"_s;
                                             k.weekdag = Weekdag::maandag;
                                             k.beginMinuut = 600;
                                             k.duurMinuten = 50;
                                         })};
        inschrijvingen.append(inschrijving(u"I4b"_s, u"P4"_s, 2025, u"Gitaar"_s));
        s.a.zetInschrijvingen(inschrijvingen);
        Lesmomentvraag dirk = vraagMetId(s.a, u"V-dirk"_s);
        Model m(s.a, dirk, {});
        // The store's copy counts, also when it changes while the sheet is open.
        dirk.inschrijvingIds = {u"I4"_s, u"weg"_s, u"I4b"_s};
        s.a.werkLesmomentvraagBij(dirk);
        const QList<Model::Vakrij> vakken = m.vakken();
        QCOMPARE(vakken.size(), 2);
        QCOMPARE(vakken.at(0).vak, u"Piano"_s);
        QCOMPARE(teksten(vakken.at(0).blokken), (QStringList{u"ma 10:00–10:50"_s, u"wo 14:00–14:50 ♥"_s}));
        QCOMPARE(vakken.at(1).vak, u"Gitaar"_s);
        QVERIFY(vakken.at(1).blokken.isEmpty());
        QCOMPARE(m.uitleg(),
                 u"Overnemen vervangt wat er staat, bij elk vak. Daarna kan je het nog bijschaven."_s);
    }

    void overnemen_data() {
        QTest::addColumn<bool>("notitie");
        QTest::newRow("met de opmerking") << true;
        QTest::newRow("zonder de opmerking") << false;
    }
    void overnemen() {
        QFETCH(bool, notitie);
        Vraagopstelling s;
        int gesloten = 0;
        Model m(s.a, vraagMetId(s.a, u"V-dirk"_s), [&gesloten] { ++gesloten; });
        m.zetNotitie(notitie);
        m.overnemen();
        QCOMPARE(gesloten, 1);
        QCOMPARE(vraagMetId(s.a, u"V-dirk"_s).overgenomenOp, s.o.klok.nu());
        QCOMPARE(s.a.inschrijvingMetId(u"I4"_s)->lesmomenten.size(), 1);
        QCOMPARE(s.a.inschrijvingMetId(u"I4"_s)->lesmomenten.constFirst().lesuurId, u"U1"_s);
        const QString opmerking = s.a.leerlingMetId(u"P4"_s)->notitie.value_or(QString());
        QCOMPARE(opmerking.contains(u"Liefst na school."_s), notitie);
        // Taken over, it cannot be taken over a second time.
        QVERIFY(!m.kanOvernemen());
        m.overnemen();
        QCOMPARE(gesloten, 1);
    }

    void intrekkenEnLater() {
        Vraagopstelling s;
        int gesloten = 0;
        Model later(s.a, vraagMetId(s.a, u"V-dirk"_s), [&gesloten] { ++gesloten; });
        later.later();
        QCOMPARE(gesloten, 1);
        QCOMPARE(vraagMetId(s.a, u"V-dirk"_s), later.vraag());

        // Withdrawing works on the store's copy, also for a request taken over already.
        Model eva(s.a, vraagMetId(s.a, u"V-eva"_s), [&gesloten] { ++gesloten; });
        eva.trekIn();
        QCOMPARE(gesloten, 2);
        const Lesmomentvraag ingetrokken = vraagMetId(s.a, u"V-eva"_s);
        QVERIFY(ingetrokken.ingetrokken);
        QVERIFY(ingetrokken.overgenomenOp);
        QCOMPARE(s.a.lesmomentvragen().size(), 5);
    }
};

QTEST_MAIN(LesmomentantwoordbladModelTest)
#include "LesmomentantwoordbladModelTest.moc"
