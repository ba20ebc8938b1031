// An own agenda's row: when its name is saved, how the field follows the store, and that colour and
// academy are saved at every choice.
#include "Agendawinkel.h"

#include "Tarsendo/Agenda/EigenagendarijModel.h"

#include <QSignalSpy>
#include <QTest>

class EigenagendarijModelTest : public QObject {
    Q_OBJECT

private slots:
    void naamBewaren_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("bewaard");
        QTest::newRow("nieuw") << u"Koor"_s << u"Koor"_s;
        QTest::newRow("met spaties") << u"  Koor \n"_s << u"Koor"_s;
        QTest::newRow("alleen spaties") << u"   "_s << u"Orkest"_s;
        QTest::newRow("ongewijzigd") << u" Orkest "_s << u"Orkest"_s;
    }
    void naamBewaren() {
        QFETCH(QString, getypt);
        QFETCH(QString, bewaard);
        Agendawinkel w;
        w.a.zetEigenagendas({Agendawinkel::eigen(u"o"_s, u"Orkest"_s)});
        EigenagendarijModel rij(w.a, w.a.eigenagendas().first());
        QCOMPARE(rij.naam(), u"Orkest"_s);
        QSignalSpy opgeslagen(&w.a, &Administratie::eigenagendasGewijzigd);
        rij.zetNaam(getypt);
        rij.bewaarNaam();
        QCOMPARE(w.a.eigenagendas().first().naam, bewaard);
        QCOMPARE(opgeslagen.size(), bewaard == u"Orkest"_s ? 0 : 1);
    }

    // The field takes a stored rename, wherever it came from; the first value tells nothing.
    void veldVolgtDeWinkel() {
        Agendawinkel w;
        w.a.zetEigenagendas({Agendawinkel::eigen(u"o"_s, u"Orkest"_s)});
        EigenagendarijModel rij(w.a, w.a.eigenagendas().first());
        QSignalSpy naam(&rij, &EigenagendarijModel::naamGewijzigd);
        w.a.bewaarEigenagenda(Agendawinkel::eigen(u"o"_s, u"Orkest"_s, Eigenagenda::Kleur::roze));
        QCOMPARE(naam.size(), 0);
        QCOMPARE(rij.kleurhulp(), u"Kleur: Roze"_s);
        w.a.bewaarEigenagenda(Agendawinkel::eigen(u"o"_s, u" Harmonie "_s));
        QCOMPARE(naam.size(), 1);
        QCOMPARE(rij.naam(), u"Harmonie"_s);
    }

    // Saved at every choice, the current colour too; the academy of two, and "Algemeen" as none.
    void kleurEnAcademie() {
        Agendawinkel w;
        w.a.zetAcademies({academie(u"A"_s, u"Noord"_s), academie(u"B"_s, u"Zuid"_s)});
        w.a.zetEigenagendas({Agendawinkel::eigen(u"o"_s, u"Orkest"_s, Eigenagenda::Kleur::terracotta)});
        EigenagendarijModel rij(w.a, w.a.eigenagendas().first());
        QCOMPARE(rij.kleurhulp(), u"Kleur: Terracotta"_s);
        rij.kiesKleur(Eigenagenda::Kleur::terracotta);
        QCOMPARE(w.opslag->schrijven, QStringList{u"eigen o Orkest terracotta"_s});
        rij.kiesKleur(Eigenagenda::Kleur::groen);
        QCOMPARE(w.a.eigenagendas().first().kleur, Eigenagenda::Kleur::groen);

        QVERIFY(rij.toontAcademie());
        QCOMPARE(rij.academiekeuzes(),
                 (QList<Keuze>{{u"Algemeen"_s, QVariant()}, {u"Noord"_s, u"A"_s}, {u"Zuid"_s, u"B"_s}}));
        rij.kiesAcademie(u"B"_s);
        QCOMPARE(w.a.eigenagendas().first().academieId, std::optional(u"B"_s));
        QCOMPARE(rij.academieSelectie(), QVariant(u"B"_s));
        rij.kiesAcademie(QVariant());
        QCOMPARE(w.a.eigenagendas().first().academieId, std::nullopt);
        // The colour chosen before stays: each choice saves the agenda as it is now.
        QCOMPARE(w.a.eigenagendas().first().kleur, Eigenagenda::Kleur::groen);

        w.a.zetAcademies({academie(u"A"_s)});
        QVERIFY(!rij.toontAcademie());
    }
};

QTEST_GUILESS_MAIN(EigenagendarijModelTest)
#include "EigenagendarijModelTest.moc"
