// The calendar filter pill on screen: its list with the rows ticked as shown, the box for hidden
// appointments, and the cross that clears the stored preference.
#include "../Afdruk.h"

#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Tarsendo/Agenda/Agendapil.h"
#include "Tarsendo/Agenda/Agendapilrij.h"
#include "Tarsendo/Onderdelen/Ballon.h"

#include <QCheckBox>
#include <QTest>

using namespace Qt::StringLiterals;

class AgendapilTest : public QObject {
    Q_OBJECT

private slots:
    void lijstEnKruis() {
        Geheugenvoorkeuren voorkeuren;
        voorkeuren.zet(AgendapilModel::voorkeursleutel, u"school"_s);
        QWidget venster;
        venster.resize(500, 400);
        auto* pil = new Agendapil(&voorkeuren, &venster);
        pil->move(20, 20);
        Agenda school;
        school.id = u"school"_s;
        school.naam = u"Schoolagenda"_s;
        Eigenagenda orkest;
        orkest.id = u"o"_s;
        orkest.naam = u"Orkest"_s;
        orkest.kleur = Eigenagenda::Kleur::paars;
        Eigenagenda koor = orkest;
        koor.id = u"k"_s;
        koor.naam = u"Koor"_s;
        koor.kleur = Eigenagenda::Kleur::zeeblauw;
        pil->model().zetAgendas({school});
        pil->model().zetEigenagendas({koor, orkest});
        pil->model().zetAantalVerborgen(3);
        pil->adjustSize();
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QCOMPARE(pil->accessibleName(), u"3 van 4 agenda's"_s);
        afdruk(*pil, u"agendapil"_s);

        pil->open();
        QVERIFY(pil->isOpen());
        QVERIFY(pil->rij(u"eigen-o"_s)->getoond());
        QVERIFY(!pil->rij(u"school"_s)->getoond());
        QCOMPARE(pil->verborgenvak()->text(), u"Toon de 3 verborgen afspraken"_s);
        afdruk(*pil->ballon(), u"agendapil-lijst"_s);

        // A tick hides the calendar, and the list stays open for the next one.
        QTest::mouseClick(pil->rij(u"eigen-o"_s), Qt::LeftButton);
        QVERIFY(pil->isOpen());
        QTRY_VERIFY(pil->rij(u"eigen-o"_s) && !pil->rij(u"eigen-o"_s)->getoond());
        QCOMPARE(AgendapilModel::leesVerborgen(voorkeuren), (QSet<QString>{u"school"_s, u"eigen-o"_s}));
        pil->verborgenvak()->click();
        QVERIFY(pil->model().toonVerborgen());
        pil->ballon()->close();

        // The cross: every calendar again, and the stored key is gone.
        QTest::mouseClick(pil, Qt::LeftButton, {}, pil->kruisvak().center().toPoint());
        QVERIFY(!voorkeuren.bevat(AgendapilModel::voorkeursleutel));
        QCOMPARE(pil->model().titel(), u"Agenda's: Alle"_s);
        QVERIFY(!pil->isOpen());
    }
};

QTEST_MAIN(AgendapilTest)
#include "AgendapilTest.moc"
