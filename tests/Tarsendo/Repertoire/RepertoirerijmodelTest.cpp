// One repertoire row's texts and choices: title with parts, subtitle, the score button, the status and
// school-year popovers and the study-year help, with and without the host's actions.
#include "../../Kern/Repertoireopstelling.h"

#include "Tarsendo/Repertoire/Repertoirerijmodel.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Repertoireregel regel(RepertoireItem item, std::optional<Werk> werk, Inschrijving inschrijving) {
    return {std::move(item), std::move(werk), std::move(inschrijving)};
}

QStringList keuzes(const Repertoirerijmodel& m) {
    QStringList uit;
    for (const auto& k : m.statuskeuzes())
        uit.append(k.naam + (k.aan ? u" \u2713"_s : QString()));
    return uit;
}

Repertoirerijmodel::Acties alleActies() {
    Repertoirerijmodel::Acties a;
    a.bekijk = a.deel = a.acties = a.zetStatus = a.zetDeelAf = a.zetJaar = a.verwijder = a.meesturen = true;
    return a;
}

} // namespace

class RepertoirerijmodelTest : public QObject {
    Q_OBJECT

private slots:
    void deelsAfgewerkt() {
        Werk suite = repertoirewerk(u"s"_s, u"Suite"_s, {u"Prelude"_s, u"Sarabande"_s, u"Gigue"_s});
        suite.componist = u"Bach"_s;
        suite.categorie = u""_s;
        RepertoireItem item =
            repertoirestuk(u"r"_s, u"I"_s, u"s"_s, 1, {u"Gigue"_s, u"Sarabande"_s, u"Prelude"_s});
        item.afgewerkteDelen = {u"Gigue"_s, u"Prelude"_s};
        const Repertoirerijmodel m(regel(item, suite, inschrijving(u"I"_s, u"P"_s)), alleActies());
        QCOMPARE(m.titel(), u"Suite \u00b7 Prelude (afgewerkt), Sarabande, Gigue (afgewerkt)"_s);
        QCOMPARE(m.ondertitel(), std::optional(u"Bach"_s));
        QCOMPARE(m.standtekst(), u"2 van 3 af"_s);
        QVERIFY(!m.afgewerkt());
        QCOMPARE(keuzes(m), (QStringList{u"In studie \u2713"_s, u"Afgewerkt"_s, u"Prelude afgewerkt \u2713"_s,
                                         u"Sarabande afgewerkt"_s, u"Gigue afgewerkt \u2713"_s}));
        QCOMPARE(m.partituurknop(), Repertoirerijmodel::Partituurknop::geen);

        // Without the action to finish parts only the two statuses.
        Repertoirerijmodel::Acties zonder = alleActies();
        zonder.zetDeelAf = false;
        QCOMPARE(keuzes(Repertoirerijmodel(regel(item, suite, inschrijving(u"I"_s, u"P"_s)), zonder)),
                 (QStringList{u"In studie \u2713"_s, u"Afgewerkt"_s}));
    }

    void zonderWerk() {
        RepertoireItem item = repertoirestuk(u"r"_s, u"I"_s, u"weg"_s);
        const Repertoirerijmodel m(regel(item, std::nullopt, inschrijving(u"I"_s, u"P"_s)), alleActies());
        QCOMPARE(m.titel(), u"Onbekend werk"_s);
        QCOMPARE(m.ondertitel(), std::nullopt);
        QCOMPARE(m.partituurknop(), Repertoirerijmodel::Partituurknop::geen);
        QVERIFY(m.heeftMeer());
        // Only a group pill: no "Meer".
        Repertoirerijmodel::Acties enkelGroep;
        enkelGroep.viaGroep = u"Samenspel"_s;
        const Repertoirerijmodel groep(regel(item, std::nullopt, inschrijving(u"I"_s, u"P"_s)), enkelGroep);
        QVERIFY(!groep.heeftMeer());
        QCOMPARE(groep.groepshulp(), std::optional(u"Kwam erbij in de groepsles Samenspel"_s));
    }

    void partituren() {
        Werk w = repertoirewerk(u"w"_s);
        w.bestanden = {Werk::Bestand{u"b1"_s, u"Sonate.pdf"_s, Werk::Bestand::Soort::solo, u"p"_s, {}, {}}};
        const auto rij = [&](bool bekijk) {
            Repertoirerijmodel::Acties a;
            a.bekijk = bekijk;
            return Repertoirerijmodel(
                regel(repertoirestuk(u"r"_s, u"I"_s, u"w"_s), w, inschrijving(u"I"_s, u"P"_s)), a);
        };
        QCOMPARE(rij(true).partituurknop(), Repertoirerijmodel::Partituurknop::een);
        QCOMPARE(rij(true).partituurhulp(), u"Toon de partituur"_s);
        QCOMPARE(rij(false).partituurknop(), Repertoirerijmodel::Partituurknop::geen);
        w.bestanden.append(
            Werk::Bestand{u"b2"_s, u"Piano.pdf"_s, Werk::Bestand::Soort::begeleiding, u"q"_s, {}, {}});
        QCOMPARE(rij(true).partituurknop(), Repertoirerijmodel::Partituurknop::menu);
        QCOMPARE(rij(true).partituurhulp(), u"Kies welke partituur je wil zien"_s);
        QCOMPARE(Repertoirerijmodel::bekijklabel(w.bestanden[1]), u"Piano.pdf \u2014 Begeleiding bekijken"_s);
    }

    void schooljaar_data() {
        QTest::addColumn<qint64>("itemjaar");
        QTest::addColumn<qint64>("inschrijvingsjaar");
        QTest::addColumn<bool>("leerjaar");
        QTest::addColumn<bool>("kiesbaar");
        QTest::addColumn<qint64>("eerste");
        QTest::addColumn<QString>("hulp");
        QTest::newRow("later item, kiesbaar")
            << qint64(2026) << qint64(2025) << true << true << qint64(2026)
            << u"Leerjaar 2.3 \u2014 klik om het schooljaar te veranderen"_s;
        QTest::newRow("ouder item, alleen lezen")
            << qint64(2022) << qint64(2025) << true << false << qint64(2025) << u"Leerjaar 2.3"_s;
        QTest::newRow("zonder leerjaar, kiesbaar")
            << qint64(2025) << qint64(2025) << false << true << qint64(2025) << u"Schooljaar veranderen"_s;
        QTest::newRow("zonder leerjaar, alleen lezen")
            << qint64(2025) << qint64(2025) << false << false << qint64(2025) << QString();
    }

    void schooljaar() {
        QFETCH(qint64, itemjaar);
        QFETCH(qint64, inschrijvingsjaar);
        QFETCH(bool, leerjaar);
        QFETCH(bool, kiesbaar);
        QFETCH(qint64, eerste);
        RepertoireItem item = repertoirestuk(u"r"_s, u"I"_s, u"w"_s);
        item.schooljaar = Schooljaar{itemjaar};
        Inschrijving i = inschrijving(u"I"_s, u"P"_s, inschrijvingsjaar);
        if (leerjaar)
            i.leerjaar = Leerjaar{2, 3};
        Repertoirerijmodel::Acties a;
        a.zetJaar = kiesbaar;
        const Repertoirerijmodel m(regel(item, std::nullopt, i), a);
        QCOMPARE(m.jaartekst(), Schooljaar{itemjaar}.kortLabel());
        QTEST(m.jaarhulp(), "hulp");
        const QList<Schooljaar> jaren = m.schooljaren();
        QCOMPARE(jaren.size(), 5);
        QCOMPARE(jaren.first(), Schooljaar{eerste});
        QCOMPARE(jaren.last(), Schooljaar{eerste - 4});
    }
};

QTEST_GUILESS_MAIN(RepertoirerijmodelTest)
#include "RepertoirerijmodelTest.moc"
