// The record's header on screen: Ctrl+[ and Ctrl+] go to the neighbours wherever the focus is in the
// window, the buttons follow the ends of the list, and a look at it with the sample data.
#include "../Afdruk.h"
#include "Ficheopstelling.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Leerlingen/Fichekop.h"
#include "Tarsendo/Leerlingen/FichekopModel.h"
#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The header above a text field that holds the focus, in an active window.
struct Scherm {
    QWidget venster;
    Fichekop* kop;
    QLineEdit* veld;

    explicit Scherm(LeerlingficheModel& fiche) {
        auto* lagen = new QVBoxLayout(&venster);
        kop = new Fichekop(fiche, nullptr, belgischeKalender());
        veld = new QLineEdit;
        lagen->addWidget(kop);
        lagen->addWidget(veld);
        venster.resize(1300, 240);
        venster.show();
        venster.activateWindow();
    }
};

} // namespace

class FichekopTest : public QObject {
    Q_OBJECT

private slots:
    void sneltoetsen() {
        Ficheopstelling f;
        Scherm s(f.open(u"L2"_s));
        QVERIFY(QTest::qWaitForWindowActive(&s.venster));
        s.veld->setFocus();
        QTest::keyClick(s.veld, Qt::Key_BracketRight, Qt::ControlModifier);
        QCOMPARE(f.naarBuur, QStringList{u"L3"_s});
        QTest::keyClick(s.veld, Qt::Key_BracketLeft, Qt::ControlModifier);
        QCOMPARE(f.naarBuur, (QStringList{u"L3"_s, u"L1"_s}));
        QVERIFY(s.kop->vorigeKnop()->isEnabled());
        QCOMPARE(s.kop->volgendeKnop()->toolTip(), u"Naar Chris Claes"_s);
    }

    // The last of the list: the next button is off and Ctrl+] does nothing. Not enrolled in the
    // shown year: no "Naar de les".
    void laatsteVanDeLijst() {
        Ficheopstelling f;
        Scherm s(f.open(u"L4"_s));
        QVERIFY(QTest::qWaitForWindowActive(&s.venster));
        QVERIFY(!s.kop->volgendeKnop()->isEnabled());
        QCOMPARE(s.kop->volgendeKnop()->toolTip(), u"Dit is de laatste in de lijst"_s);
        QTest::keyClick(s.veld, Qt::Key_BracketRight, Qt::ControlModifier);
        QVERIFY(f.naarBuur.isEmpty());
        QCOMPARE(s.kop->naamlabel()->text(), u"Naamloze leerling"_s);
        QCOMPARE(s.kop->naamlabel()->palette().color(QPalette::WindowText), Palet::secundair());
        QVERIFY(!s.kop->naarDeLesKnop()->isVisibleTo(&s.venster));
        QVERIFY(!s.kop->verjaardag()->isVisibleTo(&s.venster));
        QVERIFY(!s.kop->pillen()->isVisibleTo(&s.venster));
    }

    // A sample pupil on a Wednesday with a lesson hour that day, on the pupil's birthday, with two
    // characteristics; "Naar de les" is there and on.
    void voorbeeld() {
        Ficheopstelling f;
        f.o.klok.zet(dagInBrussel(2026, 10, 14));
        f.a.zetSchooljaar(Schooljaar{2026});
        f.a.zetAcademies(Voorbeeld::academies());
        f.a.zetLesuren(Voorbeeld::lesuren());
        QList<Leerling> leerlingen = Voorbeeld::leerlingen();
        Leerling& eerste = leerlingen.first();
        eerste.geboortedatum = dagInBrussel(2014, 10, 14, 0);
        eerste.kenmerken = {Kenmerk::eigen(u"Dyslexie"_s, dagInBrussel(2026, 9, 1, 0), std::nullopt),
                            Kenmerk::eigen(u"Examen juni"_s, dagInBrussel(2026, 9, 1, 0), std::nullopt)};
        f.a.zetLeerlingen(leerlingen);
        f.a.zetInschrijvingen(Voorbeeld::inschrijvingen());
        f.lijst = ids(leerlingen);
        Scherm s(f.open(eerste.id));
        QVERIFY(QTest::qWaitForWindowExposed(&s.venster));
        QVERIFY(s.kop->verjaardag()->isVisibleTo(&s.venster));
        QVERIFY(s.kop->verjaardaglabel()->text().startsWith(u"Jarig vandaag"_s));
        QVERIFY(s.kop->pillen()->isVisibleTo(&s.venster));
        QVERIFY(s.kop->naarDeLesKnop()->isVisibleTo(&s.venster));
        QVERIFY(!s.kop->vorigeKnop()->isEnabled());
        QVERIFY(s.kop->volgendeKnop()->isEnabled());
        afdruk(*s.kop, u"fichekop"_s);
    }
};

QTEST_MAIN(FichekopTest)
#include "FichekopTest.moc"
