// The pupil export sheet on screen: the default academy on appearance and "Exporteer…" disabled while
// nobody goes along.
#include "Tarsendo/Exporteren/Leerlingenexport.h"

#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"
#include "Gebeurtenissen.h"

#include "Tarsendo/Onderdelen/Bladknop.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

// Shows the real sheet over an administration with one pupil who is not enrolled, then enrols that
// pupil while the sheet stays open. After both steps the events are processed before the widgets
// are read.
class LeerlingenexportTest : public QObject {
    Q_OBJECT

private slots:
    void knopVolgtWieMeegaat() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"noord"_s, u"Muziekschool Noord"_s)});
        a.zetLeerlingen({leerling(u"l1"_s, u"noord"_s)});
        Leerlingenexport blad(a);
        blad.show();
        verwerkGebeurtenissen();
        QCOMPARE(blad.model().academieId(), u"noord"_s);
        QVERIFY(!blad.exporteerknop()->isEnabled());
        QCOMPARE(blad.telzin()->text(), u"Niemand van deze school is ingeschreven voor 2025–2026."_s);
        afdruk(blad, u"leerlingenexport-niemand"_s);

        // Only the administration changes here and nothing on the sheet is touched, so button and
        // sentence must follow the store by themselves.
        a.zetInschrijvingen({inschrijving(u"i1"_s, u"l1"_s)});
        verwerkGebeurtenissen();
        QVERIFY(blad.exporteerknop()->isEnabled());
        QCOMPARE(blad.telzin()->text(), u"1 leerling gaat mee."_s);
        afdruk(blad, u"leerlingenexport"_s);
    }
};

QTEST_MAIN(LeerlingenexportTest)
#include "LeerlingenexportTest.moc"
