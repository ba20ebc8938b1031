#include "Voorstelschool.h"

#include "Tarsendo/Planner/NietgeplaatstvakModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Reden = Roosterplanner::Reden;

class NietgeplaatstvakModelTest : public QObject {
    Q_OBJECT

private slots:
    // An empty box says so under a heading with 0.
    void leeg() {
        Voorstelschool s;
        const NietgeplaatstvakModel vak(s.a, {}, {{u"e1"_s, Reden::allesVol}});
        QCOMPARE(vak.titel(), u"Niet geplaatst — 0"_s);
        QCOMPARE(vak.leeg(), std::optional(u"Niemand."_s));
        QVERIFY(vak.regels().isEmpty());
    }

    // Each listed pupil with its reason when the last run gave one, as a row without hour, and what a
    // drag of it carries; reasons of pupils not listed are not shown.
    void regels() {
        Voorstelschool s;
        const NietgeplaatstvakModel vak(s.a, {s.in(u"e2"_s), s.in(u"e3"_s)},
                                        {{u"e3"_s, Reden::andereGraden}, {u"e1"_s, Reden::allesVol}});
        QCOMPARE(vak.titel(), u"Niet geplaatst — 2"_s);
        QCOMPARE(vak.leeg(), std::nullopt);
        const QList<NietgeplaatstvakModel::Regel> regels = vak.regels();
        QCOMPARE(regels.size(), 2);
        QCOMPARE(regels.at(0).naamregel.naam(), u"Bram Bos"_s);
        QCOMPARE(regels.at(0).reden, std::nullopt);
        QCOMPARE(regels.at(1).reden, std::optional(u"de eerste graad zit niet bij andere graden"_s));
        QCOMPARE(regels.at(1).lading, u"inschrijving:e3"_s);
        // No choice mark in the box, whatever the pupil chose.
        QCOMPARE(regels.at(1).naamregel.uurId(), std::nullopt);
        QCOMPARE(regels.at(1).naamregel.keuzeteken(), std::nullopt);
    }

    // A drop pins each pupil as not placed; other texts are ignored and a drop without a pupil is
    // refused; a pupil already pinned there is not written again.
    void ontvang_data() {
        QTest::addColumn<QStringList>("teksten");
        QTest::addColumn<bool>("genomen");
        QTest::addColumn<QStringList>("bewaard");
        QTest::newRow("gemengd") << QStringList{u"lesuren:M1,M2"_s, u"inschrijving:e1"_s} << true
                                 << QStringList{u"e1"_s};
        QTest::newRow("alleen uren") << QStringList{u"lesuren:M1"_s} << false << QStringList();
        QTest::newRow("onbekend") << QStringList{u"inschrijving:weg"_s} << true << QStringList();
        QTest::newRow("vastgepind van een kaart") << QStringList{u"inschrijving:e4"_s, u"inschrijving:e2"_s}
                                                  << true << QStringList{u"e4"_s, u"e2"_s};
    }
    void ontvang() {
        QFETCH(QStringList, teksten);
        QFETCH(bool, genomen);
        QFETCH(QStringList, bewaard);
        Voorstelschool s;
        s.vergeet();
        NietgeplaatstvakModel vak(s.a, {}, {});
        QCOMPARE(vak.ontvang(teksten), genomen);
        QCOMPARE(s.bewaard(), bewaard);
        for (const QString& id : bewaard)
            QCOMPARE(s.voorstel(id), (Lesuurvoorstel{std::nullopt, true}));
        s.vergeet();
        vak.ontvang(teksten);
        QCOMPARE(s.bewaard(), QStringList());
    }
};

QTEST_GUILESS_MAIN(NietgeplaatstvakModelTest)
#include "NietgeplaatstvakModelTest.moc"
