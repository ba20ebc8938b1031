// The academies page drawn offscreen: it is the page of the settings, its cards carry the anchors
// of the settings search, typing in a sender card survives other changes, and the window's request
// for a new branch opens its sheet once.
#include "../Hoofdschermopstelling.h"

#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Instellingen/Academieinstellingen.h"
#include "Tarsendo/Instellingen/Afzenderveld.h"
#include "Tarsendo/Instellingen/Instellingsanker.h"
#include "Tarsendo/Instellingen/Kleurkiezer.h"
#include "Tarsendo/Instellingen/NieuweVestiging.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using Model = HoofdSchermModel;

namespace {

using Vaste = Hoofdschermopstelling;

} // namespace

class AcademieinstellingenTest : public QObject {
    Q_OBJECT

private slots:
    void verzoekVoorHetTonenOpentEenmaal() {
        Vaste v;
        HoofdScherm& s = v.maak([](Model::Stand& st) {
            st.geselecteerdeInstelling = Instelling::academies;
            st.nieuweVestigingVoor = u"A2"_s;
        });
        auto* pagina = qobject_cast<Academieinstellingen*>(s.detail());
        QVERIFY(pagina);
        QVERIFY(!s.model().stand().nieuweVestigingVoor);
        QPointer<QDialog> blad = pagina->blad();
        QVERIFY(blad);
        QVERIFY(qobject_cast<NieuweVestiging*>(blad));
        QCOMPARE(pagina->model().nieuweVestigingIn(), std::optional(Academieverwijzing{u"A2"_s}));
        // Unrelated changes of the window open nothing more.
        s.model().wijzig([](Model::Stand& st) { st.hulp = false; });
        QCOMPARE(pagina->blad(), blad.data());
        blad->reject();
        QVERIFY(!pagina->model().nieuweVestigingIn());

        // A later request while the page shows.
        s.model().wijzig([](Model::Stand& st) { st.nieuweVestigingVoor = u"A1"_s; });
        QVERIFY(!s.model().stand().nieuweVestigingVoor);
        QCOMPARE(pagina->model().nieuweVestigingIn(), std::optional(Academieverwijzing{u"A1"_s}));
    }

    void kaartenDragenHunAnkers() {
        Vaste v;
        Academieinstellingen pagina(*v.a);
        QCOMPARE(pagina.kaarten().size(), 2);
        QCOMPARE(pagina.findChildren<QLabel*>(u"academies.lijst"_s).size(), 1);
        for (const QString& anker :
             {u"academies.vakken"_s, u"academies.vestigingen"_s, u"academies.afzender"_s}) {
            QCOMPARE(pagina.findChildren<QWidget*>(anker).size(), 2);
            QVERIFY(pagina.findChildren<QWidget*>(anker).contains(Instellingsanker::zoek(&pagina, anker)));
        }
        QCOMPARE(Instellingsanker::zoek(&pagina, u"academies.lijst"_s),
                 pagina.findChild<QLabel*>(u"academies.lijst"_s));

        // What is typed in a sender card stays while the store changes the academy.
        auto* kaart = pagina.kaarten().first()->findChild<Afzenderveld*>();
        QTest::keyClicks(kaart->naamveld(), u"Secretariaat"_s);
        Kleurkiezer::kies(*v.a, *v.a->academieMetId(u"A1"_s), u"#117733"_s);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the dots drawn before
        QCOMPARE(pagina.kaarten().first()->findChild<Afzenderveld*>(), kaart);
        QCOMPARE(kaart->naamveld()->text(), u"Secretariaat"_s);
        QVERIFY(pagina.kaarten().first()->findChild<QWidget*>(u"#117733"_s)->property("gekozen").toBool());

        v.a->zetAcademies({});
        QVERIFY(pagina.kaarten().isEmpty());
        QVERIFY(!pagina.findChild<QLabel*>(u"geenAcademies"_s)->isHidden());
    }

    void mislukteVerwijderingInHetOranje() {
        Vaste v;
        Academieinstellingen pagina(*v.a);
        auto* fout = pagina.findChild<QLabel*>(u"fout"_s);
        QVERIFY(fout->isHidden());
        v.o.g->verwijderenFaalt = true;
        QCoro::waitFor(pagina.model().verwijderAcademie(u"A1"_s));
        QVERIFY(!fout->isHidden());
        QCOMPARE(fout->text(), u"Verwijderen lukte niet: verwijderen mislukt"_s);
        QCOMPARE(pagina.kaarten().size(), 2);
    }
};

QTEST_MAIN(AcademieinstellingenTest)
#include "AcademieinstellingenTest.moc"
