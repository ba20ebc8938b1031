// The subject sheet's decisions against a store on a fake repository.
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Instellingen/InstrumentbladModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Kunstacademie (A1) teaches "piano" and the group subject "Koor" (in a group of its own making,
// "Samenspel", for the choir). Ann (L1) plays piano this year and last year; Bert (L2) played piano
// last year only. The choir hour K1 carries the choir's name.
struct Vaste {
    Opstelling o;
    Administratie* a = nullptr;

    explicit Vaste(int pianistenDitJaar = 1) {
        a = &o.maak();
        a->zetSchooljaar(Schooljaar{2025});
        Academie kunst = academie(u"A1"_s, u"Kunstacademie"_s);
        kunst.instrumenten = {
            {u"piano"_s, u"Toetsen"_s}, {u"Koor"_s, u"Groepsvakken"_s}, {u"Orgel"_s, u"Samenspel"_s}};
        a->zetAcademies({kunst});
        a->zetLeerlingen({leerling(u"L1"_s, u"A1"_s), leerling(u"L2"_s, u"A1"_s)});
        QList<Inschrijving> inschrijvingen{inschrijving(u"I1"_s, u"L1"_s, 2024, u"piano"_s),
                                           inschrijving(u"I2"_s, u"L2"_s, 2024, u"piano"_s)};
        if (pianistenDitJaar >= 1)
            inschrijvingen.append(inschrijving(u"I3"_s, u"L1"_s, 2025, u"piano"_s));
        if (pianistenDitJaar >= 2)
            inschrijvingen.append(inschrijving(u"I4"_s, u"L2"_s, 2025, u"piano"_s));
        a->zetInschrijvingen(inschrijvingen);
        Lesuur koor = lesuur(u"K1"_s, u"A1"_s);
        koor.vak = u"Koor"_s;
        a->zetLesuren({koor});
    }

    Instrumentbewerking bewerking(const QString& naam) const {
        // Named: a loop over a member of the returned copy would outlive the copy.
        const std::optional<Academie> academie = a->academieMetId(u"A1"_s);
        for (const Academie::Instrument& i : academie->instrumenten)
            if (i.naam == naam)
                return {u"A1"_s, i};
        return {};
    }

    QStringList instrumenten() const {
        QStringList uit;
        for (const Inschrijving& i : a->inschrijvingen())
            uit.append(i.instrument);
        return uit;
    }
};

QStringList namen(const QList<Keuze>& keuzes) {
    QStringList uit;
    for (const Keuze& k : keuzes)
        uit.append(k.naam);
    return uit;
}

} // namespace

class InstrumentbladModelTest : public QObject {
    Q_OBJECT

private slots:
    // A group outside the standard list sits between the empty choice and the first standard group,
    // as long as it is the chosen one.
    void vakgroepkeuzes() {
        Vaste v;
        InstrumentbladModel model(*v.a, v.bewerking(u"Orgel"_s));
        QCOMPARE(model.naam(), u"Orgel"_s);
        QCOMPARE(model.vakgroep(), u"Samenspel"_s);
        QCOMPARE(namen(model.vakgroepkeuzes()),
                 (QStringList{u"Kies een vakgroep"_s, u"Samenspel"_s} + Academie::Instrument::vakgroepen));
        QCOMPARE(model.vakgroepkeuzes().constFirst().waarde.toString(), QString());
        model.zetVakgroep(u"Toetsen"_s);
        QCOMPARE(namen(model.vakgroepkeuzes()),
                 (QStringList{u"Kies een vakgroep"_s} + Academie::Instrument::vakgroepen));
    }

    void bewaarbaar_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("vakgroep");
        QTest::addColumn<bool>("kan");
        QTest::newRow("gewoon") << u"Piano"_s << u"Toetsen"_s << true;
        QTest::newRow("naam alleen spaties") << u" \t "_s << u"Toetsen"_s << false;
        QTest::newRow("geen vakgroep") << u"Piano"_s << QString() << false;
    }
    void bewaarbaar() {
        QFETCH(QString, naam);
        QFETCH(QString, vakgroep);
        Vaste v;
        InstrumentbladModel model(*v.a, v.bewerking(u"piano"_s));
        model.zetNaam(naam);
        model.zetVakgroep(vakgroep);
        QTEST(model.kanBewaren(), "kan");
        QSignalSpy sluit(&model, &InstrumentbladModel::sluit);
        model.bewaar();
        QCOMPARE(sluit.count(), model.kanBewaren() ? 1 : 0);
        if (!model.kanBewaren())
            QCOMPARE(v.a->academieMetId(u"A1"_s)->instrumenten.constFirst().naam, u"piano"_s);
    }

    // The notice counts the shown year only; spaces around the name are no rename, case is.
    void melding_data() {
        QTest::addColumn<int>("ditJaar");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("melding");
        const QString staart =
            u" nog \u201Cpiano\u201D. Die worden mee hernoemd, net als de lesmomenten van dit vak."_s;
        QTest::newRow("één leerling") << 1 << u"Piano"_s << u"1 leerling volgt"_s + staart;
        QTest::newRow("twee leerlingen") << 2 << u"Klavier"_s << u"2 leerlingen volgen"_s + staart;
        QTest::newRow("alleen spaties erbij") << 2 << u"  piano\t"_s << QString();
        QTest::newRow("niemand dit jaar") << 0 << u"Piano"_s << QString();
    }
    void melding() {
        QFETCH(int, ditJaar);
        QFETCH(QString, naam);
        QFETCH(QString, melding);
        Vaste v(ditJaar);
        InstrumentbladModel model(*v.a, v.bewerking(u"piano"_s));
        QVERIFY(!model.hernoemt());
        model.zetNaam(naam);
        QCOMPARE(model.hernoemt().value_or(QString()), melding);
    }

    // Without pupils this year there is no notice, yet the new name reaches every year in memory.
    void hernoemenBereiktElkJaar() {
        Vaste v(0);
        InstrumentbladModel model(*v.a, v.bewerking(u"piano"_s));
        model.zetNaam(u" Piano "_s);
        QVERIFY(!model.hernoemt());
        model.bewaar();
        QCOMPARE(v.a->academieMetId(u"A1"_s)->instrumenten.constFirst(),
                 (Academie::Instrument{u"Piano"_s, u"Toetsen"_s}));
        QCOMPARE(v.instrumenten(), (QStringList{u"Piano"_s, u"Piano"_s}));
    }

    // Leaving "Groepsvakken" makes the subject's group hours individual ones; the name follows too.
    void groepsvakVerlaten() {
        Vaste v;
        InstrumentbladModel model(*v.a, v.bewerking(u"Koor"_s));
        model.zetNaam(u"Kamerkoor"_s);
        model.bewaar();
        QCOMPARE(v.a->lesuurMetId(u"K1"_s)->vak, std::optional(u"Kamerkoor"_s));
        InstrumentbladModel opnieuw(*v.a, v.bewerking(u"Kamerkoor"_s));
        opnieuw.zetVakgroep(u"Zang"_s);
        opnieuw.bewaar();
        QCOMPARE(v.a->lesuurMetId(u"K1"_s)->vak, std::nullopt);
        QCOMPARE(v.a->academieMetId(u"A1"_s)->instrumenten.at(1),
                 (Academie::Instrument{u"Kamerkoor"_s, u"Zang"_s}));
    }

    void verdwenenAcademieSluitToch() {
        Vaste v;
        InstrumentbladModel model(*v.a, v.bewerking(u"piano"_s));
        v.a->zetAcademies({});
        QSignalSpy sluit(&model, &InstrumentbladModel::sluit);
        model.zetNaam(u"Piano"_s);
        model.bewaar();
        QCOMPARE(sluit.count(), 1);
        QCOMPARE(v.instrumenten().count(u"piano"_s), 3);
    }
};

QTEST_GUILESS_MAIN(InstrumentbladModelTest)
#include "InstrumentbladModelTest.moc"
