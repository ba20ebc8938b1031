// The lesson-hour sheet on screen: pupils dragged from its list land in "Wie erin zit" only under the
// application's own type, the row's context command, the questions and sentences of a drop, and the
// fields that save as they are edited.
#include "../Weekrooster/Roosteropstelling.h"

#include "Tarsendo/Lesmomenten/Lesmomentfiche.h"
#include "Tarsendo/Lesmomenten/LesmomentficheModel.h"
#include "Tarsendo/Lesmomenten/Lesmomentfichelijst.h"
#include "Tarsendo/Onderdelen/Balkknop.h"
#include "Tarsendo/Onderdelen/Datumeditor.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/VersleepbareKolom.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Weekrooster/Vakvraag.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Fixture for one sheet on screen. The base supplies the store `a` and the surroundings `o`; it is
// built before `fiche` and torn down after it, so the sheet can refer to both for its whole life.
// Hours passed to the callback end up in `jaarplannen`.
struct Scherm : Roosteropstelling {
    std::unique_ptr<Lesmomentfiche> fiche;
    QList<Lesuur> jaarplannen;

    explicit Scherm(const QString& id) {
        fiche = std::make_unique<Lesmomentfiche>(a, id, &o.voorkeuren, false,
                                                 [this](const Lesuur& uur) { jaarplannen << uur; });
        // At this width the column with the pupil list is unfolded; `leegNaarDeKolom` shows that
        // 420 folds it away.
        fiche->resize(900, 700);
        fiche->show();
    }
    Lesmomentfiche& f() { return *fiche; }
    QStringList erin() {
        QStringList ids;
        // Reads the store and not the widgets, so a test can tell what was saved from what is
        // drawn.
        for (const Inschrijving& i : a.inschrijvingenVanLesuur(f().model().lesuurId()))
            ids << i.id;
        return ids;
    }
    // The payload of a real drag of the pupil's row in the list.
    QMimeData* sleep(const QString& leerlingId) {
        // Returns null when the list has no row or no drag surface for this pupil. Otherwise the
        // caller owns the returned data.
        QWidget* rij = f().sleeplijst()->rij(leerlingId);
        Sleepvlak* vlak = f().sleeplijst()->sleepvlak(leerlingId);
        if (!rij || !vlak)
            return nullptr;
        QMimeData* gegevens = nullptr;
        // The hook is handed the QDrag itself. A QDrag owns its mime data, so every format is
        // copied into an object that outlives the drag.
        vlak->begin = [&](QDrag* drag) {
            gegevens = new QMimeData;
            for (const QString& soort : drag->mimeData()->formats())
                gegevens->setData(soort, drag->mimeData()->data(soort));
        };
        // The pointer travels from x 10 to x 40. Those 30 pixels exceed Qt's default start
        // distance of 10, so the move counts as a drag and not as a click.
        QTest::mousePress(rij, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(rij, QPoint(40, 10));
        QTest::mouseRelease(rij, Qt::LeftButton, {}, QPoint(40, 10));
        return gegevens;
    }
};

} // namespace

class LesmomentficheTest : public QObject {
    Q_OBJECT

private slots:
    void dropOpWieErinZit_data() {
        QTest::addColumn<QString>("leerling");
        QTest::addColumn<bool>("genomen");
        QTest::addColumn<QStringList>("erin");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QString>("vraag");
        // `genomen` is the answer of `laatVallen` and `erin` is what the store holds right after
        // it. The two differ for "welk vak": that drop is taken, yet nothing is stored until the
        // question about the subject is answered.
        QTest::newRow("geplaatst") << u"P"_s << true << QStringList{u"I"_s} << QString() << QString();
        QTest::newRow("welk vak") << u"M"_s << true << QStringList{} << QString()
                                  << u"Voor welk vak zet je Mia Maes in dit uur?"_s;
        QTest::newRow("al op die dag") << u"Z"_s << false << QStringList{}
                                       << u"Naamloze leerling heeft op donderdag al om 14:00."_s << QString();
    }
    // Checks the payload of a real drag first, then offers payloads from outside to the drop area,
    // and last hands the decoded ids to `laatVallen` directly.
    void dropOpWieErinZit() {
        QFETCH(QString, leerling);
        QFETCH(bool, genomen);
        QFETCH(QStringList, erin);
        QFETCH(QString, melding);
        QFETCH(QString, vraag);
        Scherm s(u"do-laat"_s);
        std::unique_ptr<QMimeData> gegevens(s.sleep(leerling));
        QVERIFY(gegevens);
        // The row travels under the application's own type only, never as text.
        QCOMPARE(gegevens->formats(), QStringList{Sleepids::mimetype});
        QVERIFY(!gegevens->hasText());
        const QStringList ids = Sleepids::decodeer(gegevens->data(Sleepids::mimetype));
        QCOMPARE(ids, QStringList{leerling});

        // A drag from another program, as text or even under our type, is not taken.
        QMimeData tekst;
        tekst.setText(leerling);
        // Both events are made by hand while no drag of this application runs. The second payload
        // carries the right type and a valid id, so its refusal shows that the type alone does not
        // let a drop in.
        for (QMimeData* buiten : {&tekst, gegevens.get()}) {
            QDragEnterEvent binnen(QPoint(20, 20), Qt::CopyAction, buiten, Qt::LeftButton, {});
            QCoreApplication::sendEvent(s.f().wieErinZit(), &binnen);
            QVERIFY(!binnen.isAccepted());
            QDropEvent neer(QPointF(20, 20), Qt::CopyAction, buiten, Qt::LeftButton, {});
            QCoreApplication::sendEvent(s.f().wieErinZit(), &neer);
            QVERIFY(!neer.isAccepted());
        }
        QVERIFY(s.erin().isEmpty());

        // For Z this returns false and the reason must then be visible in the message label; for
        // the other two rows the label stays hidden and empty.
        QCOMPARE(s.f().laatVallen(ids), genomen);
        QCOMPARE(s.erin(), erin);
        for (const QString& id : erin)
            QVERIFY(s.f().wieErinZit()->findChild<QWidget*>(u"deelnemer:"_s + id));
        QCOMPARE(s.f().meldinglabel()->isVisible(), !melding.isEmpty());
        QCOMPARE(s.f().meldinglabel()->text(), melding);
        if (vraag.isEmpty())
            return;
        // The question comes up over the sheet; the chosen subject goes in.
        QTRY_VERIFY(s.f().vakvraag().venster());
        QMessageBox* box = s.f().vakvraag().venster();
        QCOMPARE(box->text(), vraag);
        QStringList knoppen;
        for (QAbstractButton* knop : box->buttons())
            knoppen << knop->text();
        QCOMPARE(knoppen, (QStringList{u"Piano"_s, u"Viool"_s, u"Annuleer"_s}));
        // Index 1 is "Viool" in the order compared just above. Choosing it must store enrolment
        // M2, and the participant's widget is named after that enrolment and not after the pupil
        // M.
        box->buttons().at(1)->click();
        QCOMPARE(s.erin(), QStringList{u"M2"_s});
        QTRY_VERIFY(s.f().wieErinZit()->findChild<QWidget*>(u"deelnemer:M2"_s));
    }

    // An hour without pupils says where to drag them from, and how to get the list back once a narrow
    // record folded it away.
    void leegNaarDeKolom() {
        Scherm s(u"do-laat"_s);
        QVERIFY(QTest::qWaitForWindowExposed(s.fiche.get()));
        // Only a visible label counts, and the result is empty when none shows. That way a hidden
        // label with another wording cannot satisfy the comparisons.
        const auto leeg = [&]() -> QString {
            for (QLabel* l : s.f().wieErinZit()->findChildren<QLabel*>())
                if (l->isVisible() && l->text().startsWith(u"Nog niemand"_s))
                    return l->text();
            return {};
        };
        QTRY_COMPARE(leeg(), u"Nog niemand. Sleep leerlingen uit de lijst rechts hierin."_s);
        QVERIFY(s.f().sleepkolom()->beslag() > 0);
        s.fiche->resize(420, 700);
        // Resizing takes effect through the event loop, hence the wait. The sentence after it is
        // compared without waiting: once the column takes no width, the hint must already have
        // changed.
        QTRY_COMPARE(s.f().sleepkolom()->beslag(), 0);
        QCOMPARE(leeg(),
                 u"Nog niemand. Maak het venster breder om leerlingen uit de lijst hierin te slepen."_s);
        s.fiche->resize(900, 700);
        QTRY_VERIFY(s.f().sleepkolom()->beslag() > 0);
        QCOMPARE(leeg(), u"Nog niemand. Sleep leerlingen uit de lijst rechts hierin."_s);
    }

    // Sends the context event straight to the row, reads the menu the list keeps and triggers its
    // one action, which names the hour it adds to.
    void contextcommando() {
        Scherm s(u"ma"_s);
        QWidget* rij = s.f().sleeplijst()->rij(u"P"_s);
        QVERIFY(rij);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(10, 10), rij->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::sendEvent(rij, &menu);
        QMenu* keuzes = s.f().sleeplijst()->menu();
        QVERIFY(keuzes);
        QCOMPARE(keuzes->actions().size(), 1);
        QCOMPARE(keuzes->actions().first()->text(), u"Toevoegen aan Maandag 14:00–14:50"_s);
        keuzes->actions().first()->trigger();
        QCOMPARE(s.erin(), QStringList{u"I"_s});
        QTRY_VERIFY(s.f().wieErinZit()->findChild<QWidget*>(u"deelnemer:I"_s));
        // The list says so at once.
        const QList<QLabel*> regels = s.f().sleeplijst()->rij(u"P"_s)->findChildren<QLabel*>();
        QVERIFY(std::any_of(regels.cbegin(), regels.cend(),
                            [](QLabel* l) { return l->text() == u"Zit al in dit uur"_s; }));
    }

    // Taking a pupil out and deleting the hour go through the same question object. Its title is
    // compared each time before `bevestig` stands in for the user's yes, and only then is the
    // store inspected.
    void uithalenEnVerwijderen() {
        Scherm s(u"di"_s);
        QWidget* rij = s.f().wieErinZit()->findChild<QWidget*>(u"deelnemer:I"_s);
        QVERIFY(rij);
        rij->findChild<QAbstractButton*>()->click();
        QCOMPARE(s.f().vraag().titel(), u"Ann Peeters uit dinsdag 14:00–14:50 halen?"_s);
        s.f().vraag().bevestig();
        QVERIFY(s.erin().isEmpty());
        s.f().verwijderknop()->click();
        QCOMPARE(s.f().vraag().titel(), u"Het lesmoment van dinsdag 14:00 verwijderen?"_s);
        s.f().vraag().bevestig();
        QVERIFY(!s.a.lesuurMetId(u"di"_s));
    }

    void lokaalPerToets() {
        Scherm s(u"ma"_s);
        // Taken as a baseline, because the store may already have been written to before the
        // typing starts. The three keys of "B12" must add exactly three writes.
        const qsizetype voor = s.o.schrijfacties().size();
        QTest::keyClicks(s.f().lokaalveld(), u"B12"_s);
        QCOMPARE(s.o.schrijfacties().size(), voor + 3);
        QCOMPARE(s.a.lesuurMetId(u"ma"_s)->lokaal, u"B12"_s);
        // `clear()` changes the text from code, for which QLineEdit emits no `textEdited`. The
        // space and the backspace are real edits that leave the field empty, and an empty field
        // must be stored as no value, not as an empty string.
        s.f().lokaalveld()->clear();
        QTest::keyClick(s.f().lokaalveld(), Qt::Key_Space);
        QTest::keyClick(s.f().lokaalveld(), Qt::Key_Backspace);
        QCOMPARE(s.a.lesuurMetId(u"ma"_s)->lokaal, std::nullopt);
    }

    // The hour runs from 14:00 to 14:50. An end of 13:00 lies before the begin, so the stored 50
    // minutes stay and the editor returns to 14:50; an end of 15:30 is accepted and gives 90
    // minutes.
    void eindeVoorHetBeginToontHetBewaarde() {
        Scherm s(u"ma"_s);
        s.f().eindveld()->setTime(QTime(13, 0));
        QCOMPARE(s.a.lesuurMetId(u"ma"_s)->duurMinuten, 50);
        QCOMPARE(s.f().eindveld()->time(), QTime(14, 50));
        s.f().eindveld()->setTime(QTime(15, 30));
        QCOMPARE(s.a.lesuurMetId(u"ma"_s)->duurMinuten, 90);
    }

    void jaarplanEnSleepbreedte() {
        Scherm koor(u"koor"_s);
        QVERIFY(koor.f().jaarplanknop()->isVisible());
        koor.f().jaarplanknop()->click();
        QCOMPARE(ids(koor.jaarplannen), QStringList{u"koor"_s});
        QCOMPARE(koor.f().sleepkolom()->breedte(), 240.0);
        // Setting the width and emitting the signal by hand replaces dragging the edge. The signal
        // is what has to bring the 300 into the preferences.
        koor.f().sleepkolom()->zetBreedte(300);
        emit koor.f().sleepkolom()->breedteGewijzigd(300);
        QCOMPARE(koor.o.voorkeuren.getal(LesmomentficheModel::breedtesleutel), 300.0);
        // A second fixture with its own store; this hour does not offer the button that "koor"
        // has.
        Scherm ma(u"ma"_s);
        QVERIFY(!ma.f().jaarplanknop()->isVisible());
    }
};

// Widgets need a full QApplication, which this macro creates. The included moc output holds the
// meta-object through which QTest finds the private slots.
QTEST_MAIN(LesmomentficheTest)
#include "LesmomentficheTest.moc"
