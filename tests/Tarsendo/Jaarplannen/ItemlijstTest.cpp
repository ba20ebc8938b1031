// The items list in its column as a teacher uses it: the rows' buttons, ticking and dragging several
// rows, drops from elsewhere, the sort question (photographed with PALVARO_AFDRUKMAP).
#include "Tarsendo/Jaarplannen/Itemlijst.h"

#include "Afdruk.h"
#include "Itemplan.h"
#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/NepWekker.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Tarsendo/Jaarplannen/Itembewerker.h"
#include "Tarsendo/Jaarplannen/Itembewerking.h"
#include "Tarsendo/Jaarplannen/Itemkolom.h"
#include "Tarsendo/Jaarplannen/ItemlijstModel.h"
#include "Tarsendo/Jaarplannen/Itemrij.h"
#include "Tarsendo/Onderdelen/Pilknop.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

Onderwijsdoel doel(const QString& id, const QString& code) {
    Onderwijsdoel d;
    d.id = id;
    d.graad = 2;
    d.soort = Onderwijsdoel::Soort::leerplan;
    d.code = code;
    d.tekst = u"De leerlingen spelen samen in een klein ensemble."_s;
    return d;
}

// A pupil's plan of five items of the sample school: goals, periods, work forms, a library work.
struct Opstelling {
    Itemplan plan;
    Itembewerking bewerking;
    Geheugenvoorkeuren voorkeuren;
    NepWekker wekker;
    Doelenbron bron{{doel(u"d10"_s, u"D2.10"_s), doel(u"d9"_s, u"D2.9"_s), doel(u"d1"_s, u"D2.1"_s),
                     doel(u"d3"_s, u"D2.3"_s)}};
    std::unique_ptr<ItemkolomModel> model;
    std::unique_ptr<Itemkolom> kolom;

    explicit Opstelling(bool leeg = false) {
        if (!leeg) {
            Jaarplanpunt samenspel = itempunt(u"p2"_s, u"Samenspel <b>duo</b>"_s,
                                              {u"d10"_s, u"verdwenen"_s, u"d9"_s}, u"2de trimester"_s);
            samenspel.werkvormen = u"Duo-opdracht met de leerkracht,\nopname"_s;
            Jaarplanpunt satie = itempunt(u"p4"_s, u"Satie"_s, {u"d3"_s}, u"3de trimester"_s);
            satie.werkId = u"w1"_s;
            plan.punten = {
                itempunt(u"p1"_s, u"Toonladders en arpeggio's"_s, {u"d1"_s, u"d3"_s}, u"Heel het jaar"_s),
                samenspel, itempunt(u"p3"_s, u"Voorspeelmoment voorbereiden"_s, {}, u"Mei"_s), satie,
                itempunt(u"p5"_s, u""_s)};
        }
        model = std::make_unique<ItemkolomModel>(bewerking, plan.bron(), u"jaarplan"_s, voorkeuren);
        plan.kolom = model.get();
        model->zetHeeftDoelen(true);
        model->zetWerkzoeker([](const QString& id) -> std::optional<Werk> {
            if (id != u"w1"_s)
                return std::nullopt;
            Werk werk;
            werk.id = id;
            werk.titel = u"Gymnopédie nr. 1"_s;
            return werk;
        });
        kolom = std::make_unique<Itemkolom>(*model, bron, wekker);
        kolom->setWindowTitle(u"Jaarplan van "_s + Voorbeeld::leerlingen().value(0).voornaam);
        kolom->resize(560, 760);
    }
    Itemlijst* lijst() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return kolom->lijst();
    }
    QString volgorde() const { return plan.ids().join(u' '); }
};

// The one of the bar as it stands now: the bar it replaced is gone.
template <typename T>
T* knop(QWidget* in, const QString& naam) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return in->findChild<T*>(naam);
}

// A drag carrying the text entering the widget and dropped on it; whether the drop was taken.
bool laatHierVallen(QWidget* op, QMimeData* gegevens) {
    const QPoint midden = op->rect().center();
    QDragEnterEvent binnen(midden, Qt::MoveAction, gegevens, Qt::LeftButton, {});
    QApplication::sendEvent(op, &binnen);
    QDropEvent val(QPointF(midden), Qt::MoveAction, gegevens, Qt::LeftButton, {});
    QApplication::sendEvent(op, &val);
    return val.isAccepted();
}

} // namespace

class ItemlijstTest : public QObject {
    Q_OBJECT

private slots:
    // What a row shows, all of it as plain text, and its buttons at the ends.
    void rijen() {
        Opstelling o;
        Itemlijst* lijst = o.lijst();
        QCOMPARE(lijst->rijen().size(), 5);
        Itemrij* tweede = lijst->rij(u"p2"_s);
        QCOMPARE(tweede->titel()->text(), u"Samenspel <b>duo</b>"_s);
        for (QLabel* label : lijst->findChildren<QLabel*>())
            QVERIFY(label->textFormat() == Qt::PlainText || label->text().isEmpty());
        QCOMPARE(tweede->findChild<QLabel*>(u"periode"_s)->text(), u"2de trimester"_s);
        QCOMPARE(tweede->findChildren<QWidget*>(u"doelcodes"_s).size(), 1);
        QCOMPARE(lijst->rij(u"p3"_s)->findChildren<QWidget*>(u"doelcodes"_s).size(), 0);
        QCOMPARE(lijst->rij(u"p4"_s)->titel()->text(), u"Gymnopédie nr. 1"_s);
        QVERIFY(!lijst->rij(u"p1"_s)->omhoog()->isEnabled());
        QVERIFY(lijst->rij(u"p1"_s)->omlaag()->isEnabled());
        QVERIFY(!lijst->rij(u"p5"_s)->omlaag()->isEnabled());
        QVERIFY(lijst->rij(u"p5"_s)->weg()->isEnabled());
        QCOMPARE(tweede->omhoog()->toolTip(), u"Hoger zetten"_s);
        QCOMPARE(tweede->omlaag()->toolTip(), u"Lager zetten"_s);
        QCOMPARE(tweede->weg()->toolTip(), u"Weghalen"_s);
        QCOMPARE(tweede->titel()->toolTip(), u"Klik om te wijzigen of sleep om te verplaatsen"_s);

        // The buttons stand faint until the pointer is over the row.
        auto dekking = [](Itemrij* rij) {
            return static_cast<QGraphicsOpacityEffect*>(
                       rij->findChild<QWidget*>(u"rijknoppen"_s)->graphicsEffect())
                ->opacity();
        };
        QCOMPARE(dekking(tweede), 0.3);
        QEnterEvent binnen(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(tweede, &binnen);
        QCOMPARE(dekking(tweede), 1.0);
        QEvent buiten(QEvent::Leave);
        QApplication::sendEvent(tweede, &buiten);
        QCOMPARE(dekking(tweede), 0.3);

        tweede->omlaag()->click();
        QCOMPARE(o.volgorde(), u"p1 p3 p2 p4 p5"_s);
        lijst->rij(u"p1"_s)->omlaag()->click();
        QCOMPARE(o.volgorde(), u"p3 p1 p2 p4 p5"_s);
        // Removing asks the column's question.
        lijst->rij(u"p4"_s)->weg()->click();
        QVERIFY(o.kolom->vraag());
        o.kolom->vraag()->reject();
        QCOMPARE(o.plan.punten.size(), 5);
    }

    // Selection mode: the bar, the ticks by a click, no hover buttons, "Klaar" by Return.
    void selectie() {
        Opstelling o;
        Itemlijst* lijst = o.lijst();
        QVERIFY(knop<Pilknop>(lijst, u"nieuwItem"_s));
        knop<Pilknop>(lijst, u"selecteer"_s)->click();
        QVERIFY(!knop<Pilknop>(lijst, u"nieuwItem"_s));
        QCOMPARE(knop<QLabel>(lijst, u"selectietekst"_s)->text(), u"Vink items aan"_s);
        QVERIFY(!knop<Pilknop>(lijst, u"haalSelectieWeg"_s)->isEnabled());
        QVERIFY(!lijst->rij(u"p2"_s)->omhoog());
        QVERIFY(lijst->rij(u"p2"_s)->findChild<QLabel*>(u"tik"_s));
        QTest::mouseClick(lijst->rij(u"p2"_s), Qt::LeftButton);
        QTest::mouseClick(lijst->rij(u"p4"_s), Qt::LeftButton);
        QCOMPARE(knop<QLabel>(lijst, u"selectietekst"_s)->text(), u"2 geselecteerd"_s);
        QVERIFY(!o.kolom->bewerker());
        knop<Pilknop>(lijst, u"haalSelectieWeg"_s)->click();
        QCOMPARE(o.kolom->vraag()->objectName(), u"selectieWeghalen"_s);
        o.kolom->vraag()->reject();
        o.kolom->show();
        QVERIFY(QTest::qWaitForWindowExposed(o.kolom.get()));
        QTest::keyClick(lijst->rij(u"p2"_s), Qt::Key_Return);
        QVERIFY(!o.bewerking.selecteert());
        QVERIFY(o.bewerking.selectie().isEmpty());
        QVERIFY(knop<Pilknop>(lijst, u"nieuwItem"_s));
    }

    // A ticked row dragged onto the end zone takes every ticked row along, in list order.
    void slepen() {
        Opstelling o;
        Itemlijst* lijst = o.lijst();
        o.bewerking.zetSelecteert(true);
        QTest::mouseClick(lijst->rij(u"p3"_s), Qt::LeftButton);
        QTest::mouseClick(lijst->rij(u"p1"_s), Qt::LeftButton);
        QVERIFY(laatHierVallen(lijst->eindzone(), lijst->sleepgegevens(u"p3"_s)));
        QCOMPARE(o.volgorde(), u"p2 p4 p5 p1 p3"_s);
        QCOMPARE(o.plan.schrijfbeurten, 1);
        QCOMPARE(lijst->model().landing(), std::nullopt);
        // An unticked row moves alone, before the row it is dropped on.
        lijst = o.lijst();
        QVERIFY(laatHierVallen(lijst->rij(u"p2"_s), lijst->sleepgegevens(u"p5"_s)));
        QCOMPARE(o.volgorde(), u"p5 p2 p4 p1 p3"_s);
    }

    // Text from elsewhere is refused, changes nothing and leaves no marker.
    void vreemdeTekst() {
        Opstelling o;
        Itemlijst* lijst = o.lijst();
        auto* gegevens = new QMimeData;
        gegevens->setText(u"<img src=x>\nander-plan"_s);
        QVERIFY(!laatHierVallen(lijst->rij(u"p3"_s), gegevens));
        QCOMPARE(o.volgorde(), u"p1 p2 p3 p4 p5"_s);
        QCOMPARE(o.plan.schrijfbeurten, 0);
        QVERIFY(!lijst->rij(u"p3"_s)->landing());
        delete gegevens;
    }

    // The marker follows the drag from row to row and leaves with it.
    void landingsstreep() {
        Opstelling o;
        Itemlijst* lijst = o.lijst();
        std::unique_ptr<QMimeData> gegevens(lijst->sleepgegevens(u"p1"_s));
        QDragEnterEvent binnen(QPoint(5, 5), Qt::MoveAction, gegevens.get(), Qt::LeftButton, {});
        QApplication::sendEvent(lijst->rij(u"p3"_s), &binnen);
        QVERIFY(lijst->rij(u"p3"_s)->landing());
        QDragLeaveEvent weg;
        QApplication::sendEvent(lijst->rij(u"p3"_s), &weg);
        QDragEnterEvent verder(QPoint(5, 5), Qt::MoveAction, gegevens.get(), Qt::LeftButton, {});
        QApplication::sendEvent(lijst->rij(u"p4"_s), &verder);
        QVERIFY(!lijst->rij(u"p3"_s)->landing());
        QVERIFY(lijst->rij(u"p4"_s)->landing());
        QApplication::sendEvent(lijst->rij(u"p4"_s), &weg);
        QCOMPARE(lijst->model().landing(), std::nullopt);
    }

    void opAlfabet() {
        Opstelling o;
        Itemlijst* lijst = o.lijst();
        knop<Pilknop>(lijst, u"opAlfabet"_s)->click();
        QMessageBox* vraag = lijst->vraag();
        QVERIFY(vraag);
        QCOMPARE(vraag->text().contains(ItemlijstModel::alfabetVraag) ||
                     vraag->informativeText().contains(ItemlijstModel::alfabetVraag),
                 true);
        QPushButton* zet = nullptr;
        for (QAbstractButton* k : vraag->buttons())
            if (k->text() == u"Zet op alfabet"_s)
                zet = qobject_cast<QPushButton*>(k);
        QCOMPARE(vraag->defaultButton(), zet);
        zet->click();
        // The unnamed item sorts by its empty title, first.
        QCOMPARE(o.volgorde(), u"p5 p2 p4 p1 p3"_s);
        QTRY_VERIFY(!lijst->vraag());
    }

    // Without items: the invitation, and "Nieuw item" adds one and opens it at once.
    void leeg() {
        Opstelling o(true);
        Itemlijst* lijst = o.lijst();
        QVERIFY(!knop<QWidget>(lijst, u"sjabloonOvernemen"_s));
        QVERIFY(!lijst->eindzone());
        QVERIFY(knop<QLabel>(lijst, u"leegtekst"_s)->text().contains(u"vink rechts de doelen aan"_s));
        int overgenomen = 0;
        o.model->zetSjabloonOvernemen([&] { ++overgenomen; });
        knop<Pilknop>(o.lijst(), u"sjabloonOvernemen"_s)->click();
        QCOMPARE(overgenomen, 1);
        knop<Pilknop>(o.lijst(), u"nieuwItem"_s)->click();
        QCOMPARE(o.plan.punten.size(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(o.kolom->bewerker());
    }

    void afdrukken() {
        if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
            QSKIP("alleen met PALVARO_AFDRUKMAP");
        for (const bool klein : {false, true}) {
            const QString achter = klein ? u"-klein"_s : QString();
            Opstelling o;
            o.kolom->show();
            QVERIFY(QTest::qWaitForWindowExposed(o.kolom.get()));
            if (klein)
                o.kolom->resize(o.kolom->minimumSizeHint().expandedTo({380, 420}));
            QTest::qWait(100);
            afdruk(*o.kolom, u"itemlijst"_s + achter);
            o.bewerking.zetSelecteert(true);
            o.bewerking.zetSelectie({u"p1"_s, u"p3"_s});
            QTest::qWait(100);
            afdruk(*o.kolom, u"itemlijst-selectie"_s + achter);
            Itemlijst* lijst = o.lijst();
            std::unique_ptr<QMimeData> gegevens(lijst->sleepgegevens(u"p1"_s));
            QDragEnterEvent binnen(QPoint(5, 5), Qt::MoveAction, gegevens.get(), Qt::LeftButton, {});
            QApplication::sendEvent(lijst->rij(u"p5"_s), &binnen);
            QTest::qWait(50);
            afdruk(*o.kolom, u"itemlijst-sleep"_s + achter);
            lijst->sleepbeeld(u"p1"_s).save(qEnvironmentVariable("PALVARO_AFDRUKMAP") +
                                            u"/itemlijst-sleepbeeld.png"_s);
            QDragLeaveEvent weg;
            QApplication::sendEvent(lijst->rij(u"p5"_s), &weg);
            o.bewerking.stopSelecteren();
            QTimer::singleShot(300, [&] {
                if (QMessageBox* vraag = o.lijst()->vraag()) {
                    const QRect vak = o.kolom->frameGeometry().united(vraag->frameGeometry());
                    o.kolom->screen()
                        ->grabWindow(0, vak.x(), vak.y(), vak.width(), vak.height())
                        .save(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u"/itemlijst-alfabetvraag"_s +
                              achter + u".png"_s);
                    vraag->reject();
                }
            });
            knop<Pilknop>(o.lijst(), u"opAlfabet"_s)->click();
            QTRY_VERIFY(!o.lijst()->vraag());

            Opstelling leeg(true);
            leeg.model->zetSjabloonOvernemen([] {});
            leeg.kolom->show();
            QVERIFY(QTest::qWaitForWindowExposed(leeg.kolom.get()));
            if (klein)
                leeg.kolom->resize(leeg.kolom->minimumSizeHint().expandedTo({380, 420}));
            QTest::qWait(100);
            afdruk(*leeg.kolom, u"itemlijst-leeg"_s + achter);
        }
    }
};

QTEST_MAIN(ItemlijstTest)
#include "ItemlijstTest.moc"
