// The planner's step "Verdelen" drawn offscreen on the small school: the toolbar before and after a
// run and its menu, pupils dragged between the cards and into the unplaced box, the lock, drops from
// elsewhere, and the board following the sheet's academy and the store's year.
#include "../Afdruk.h"
#include "Voorstelschool.h"

#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Kader.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/VersleepbareKolom.h"
#include "Tarsendo/Planner/Naamregel.h"
#include "Tarsendo/Planner/Nietgeplaatstvak.h"
#include "Tarsendo/Planner/ToewijzingModel.h"
#include "Tarsendo/Planner/Uurkaart.h"
#include "Tarsendo/Planner/Voorstelstap.h"

#include <QApplication>
#include <QCheckBox>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The sheet's model and the step drawn on the school.
struct Vaste {
    Voorstelschool s;
    ToewijzingModel toewijzing{s.a, s.o.voorkeuren, {}, {}, s.o.klok};
    std::unique_ptr<Voorstelstap> stap;

    Voorstelstap& maak() {
        stap = std::make_unique<Voorstelstap>(s.a, toewijzing);
        Palet::legPapier(stap.get());
        stap->resize(1000, 640);
        stap->show();
        if (!QTest::qWaitForWindowExposed(stap.get()))
            qFatal("de stap verschijnt niet");
        return *stap;
    }
};

// A drag of a row of the board, begun by a press and a move on it; `tijdens` is what happens while it
// runs, in place of the drag that would leave the application.
void sleepVan(Sleepvlak* greep, std::function<void(QDrag*)> tijdens) {
    auto* rij = greep ? qobject_cast<QWidget*>(greep->parent()) : nullptr;
    QVERIFY(rij);
    greep->begin = std::move(tijdens);
    const QPoint van(4, rij->height() / 2);
    QTest::mousePress(rij, Qt::LeftButton, {}, van);
    QMouseEvent beweging(QEvent::MouseMove, van + QPoint(12, 0), rij->mapToGlobal(van + QPoint(12, 0)),
                         Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(rij, &beweging);
    QTest::mouseRelease(rij, Qt::LeftButton, {}, van + QPoint(12, 0));
}

// What a row of the board drags, caught before the drag would leave the application.
QMimeData* gesleept(Sleepvlak* greep) {
    QMimeData* gegevens = nullptr;
    sleepVan(greep, [&](QDrag* drag) {
        gegevens = new QMimeData;
        for (const QString& formaat : drag->mimeData()->formats())
            gegevens->setData(formaat, drag->mimeData()->data(formaat));
        drag->deleteLater();
    });
    return gegevens;
}

// The texts a drag of the application carries, as its drop targets are handed them.
QStringList lading(const QMimeData& gegevens) {
    return Sleepids::decodeer(gegevens.data(Sleepids::mimetype));
}

QStringList ledenVan(const Uurkaart* kaart) {
    QStringList uit;
    for (const Naamregel* regel : kaart->regels())
        uit.append(regel->model().inschrijving().id);
    return uit;
}

QStringList ledenVan(const Nietgeplaatstvak* vak) {
    QStringList uit;
    for (const Naamregel* regel : vak->regels())
        uit.append(regel->model().inschrijving().id);
    return uit;
}

} // namespace

class VoorstelstapTest : public QObject {
    Q_OBJECT

private slots:
    // Without a proposal: "Maak voorstel", clearing off and the note under the board. The run holds the
    // wait cursor; afterwards the button updates, the note is gone and the menu can clear again.
    void werkbalkEnMenu() {
        Vaste v;
        v.s.a.wisVoorstel(u"A1"_s);
        Voorstelstap& stap = v.maak();
        QCOMPARE(stap.verdeelknop()->text(), u"Maak voorstel"_s);
        QCOMPARE(stap.verdeelknop()->symbool(), u"sparkles"_s);
        QCOMPARE(stap.verdeelknop()->toolTip(),
                 u"De app verdeelt iedereen met lesmomenten over de lesuren"_s);
        QCOMPARE(stap.herschik()->text(), u"Ook wie al een lesuur heeft"_s);
        QCOMPARE(stap.herschik()->toolTip(),
                 u"Zonder dit blijft iedereen die al een lesuur heeft, waar die zit"_s);
        QVERIFY(stap.notitie()->isVisible());
        QVERIFY(stap.notitie()->text().startsWith(
            u"Nog geen voorstel: dit is het rooster zoals het nu staat."_s));
        QCOMPARE(stap.uitslag()->text(), u"2 geplaatst · 0 op voorkeur · 4 niet geplaatst"_s);
        QCOMPARE(stap.uitslag()->textFormat(), Qt::PlainText);
        QCoreApplication::processEvents();
        afdruk(stap, u"voorstel-zonder"_s);

        QCOMPARE(stap.meerknop()->text(), u"Meer"_s);
        const QList<QAction*> items = stap.meer()->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0)->text(), u"Opnieuw van nul"_s);
        QVERIFY(items.at(0)->isEnabled());
        QCOMPARE(items.at(1)->text(), u"Voorstel wissen"_s);
        QVERIFY(items.at(1)->property("destructief").toBool());
        QVERIFY(!items.at(1)->isEnabled());
        QTest::mouseClick(stap.meerknop(), Qt::LeftButton);
        QTRY_VERIFY(stap.meer()->isVisible());
        QCoreApplication::processEvents();
        afdruk(*stap.meer(), u"voorstel-meer-zonder"_s);
        stap.meer()->close();

        // The option is the sheet's.
        stap.herschik()->click();
        QVERIFY(v.toewijzing.herschik());
        stap.herschik()->click();
        QVERIFY(!v.toewijzing.herschik());

        std::optional<Qt::CursorShape> wijzer;
        connect(&stap.model(), &VoorstelstapModel::gewijzigd, this, [&wijzer] {
            if (!wijzer && QApplication::overrideCursor())
                wijzer = QApplication::overrideCursor()->shape();
        });
        QTest::mouseClick(stap.verdeelknop(), Qt::LeftButton);
        QCOMPARE(wijzer, std::optional(Qt::WaitCursor));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QTRY_COMPARE(stap.verdeelknop()->text(), u"Werk voorstel bij"_s);
        QCOMPARE(
            stap.verdeelknop()->toolTip(),
            u"Wat je zelf verzette blijft staan; nieuwe leerlingen en gewijzigde lesmomenten komen erbij"_s);
        QVERIFY(!stap.notitie()->isVisible());
        QVERIFY(items.at(1)->isEnabled());
        QCOMPARE(v.toewijzing.melding(), std::optional(u"1 leerling heeft geen plaats."_s));
        QCOMPARE(stap.uitslag()->text(), u"5 geplaatst · 3 op voorkeur · 1 niet geplaatst"_s);

        // The menu opens under its pill; "Opnieuw van nul" runs once the list has closed.
        QTest::mouseClick(stap.meerknop(), Qt::LeftButton);
        QTRY_VERIFY(stap.meer()->isVisible());
        QCoreApplication::processEvents();
        afdruk(*stap.meer(), u"voorstel-meer"_s);
        v.s.a.verzetVoorstel(u"e3"_s, u"D2"_s); // a pin that starting over forgets
        items.at(0)->trigger();
        stap.meer()->close();
        QTRY_COMPARE(v.s.voorstel(u"e3"_s), (Lesuurvoorstel{u"D1"_s, false}));

        // "Voorstel wissen" leaves no proposal: the button makes one again and the note is back.
        items.at(1)->trigger();
        QTRY_COMPARE(stap.verdeelknop()->text(), u"Maak voorstel"_s);
        QVERIFY(!v.s.a.heeftVoorstel(u"A1"_s));
        QVERIFY(stap.notitie()->isVisible());
        QVERIFY(!items.at(1)->isEnabled());
    }

    // After a run two pupils fit nowhere; one is dragged from the box onto the full card, which turns
    // red, and stands there pinned. The legend names the grades and the marks.
    void bordNaEenRun() {
        Vaste v;
        v.s.voegVolleToe(2);
        Voorstelstap& stap = v.maak();
        stap.verdeel(false);
        QTRY_COMPARE(ledenVan(stap.nietgeplaatst()), (QStringList{u"e8"_s, u"e9"_s}));
        QList<QString> uren;
        for (const Uurkaart* kaart : stap.kaarten())
            uren.append(kaart->model().uur().id);
        QCOMPARE(uren, (QStringList{u"M1"_s, u"M2"_s, u"D1"_s, u"D2"_s}));
        QCOMPARE(ledenVan(stap.kaart(u"M2"_s)), (QStringList{u"e2"_s, u"e4"_s}));
        QCOMPARE(stap.nietgeplaatst()->titel()->getoond(), u"NIET GEPLAATST — 2"_s);
        QCOMPARE(stap.nietgeplaatst()->reden(u"e9"_s)->text(), u"de opgegeven lesmomenten zitten vol"_s);
        QVERIFY(!stap.nietgeplaatst()->regel(u"e9"_s)->keuzeteken());

        Uurkaart* d2 = stap.kaart(u"D2"_s);
        QCOMPARE(d2->tijd()->text(), u"16:50–17:40"_s);
        QCOMPARE(d2->telling()->text(), u"1/1"_s);
        QCOMPARE(d2->plaats()->text(), u"NO - Geen vestiging"_s);
        Naamregel* eva = d2->regel(u"e5"_s);
        QCOMPARE(eva->naam()->text(), u"Eva Engels"_s);
        QCOMPARE(eva->detail()->text(), u"2.2 Pia"_s);
        QVERIFY(eva->plaatsteken() && !eva->slot());
        QCOMPARE(eva->plaatsteken()->toolTip(), u"Heeft dit lesuur al"_s);

        // Ivo's entry drags under the application's own type only.
        std::unique_ptr<QMimeData> ivo(gesleept(stap.nietgeplaatst()->sleepvlak(u"e9"_s)));
        QVERIFY(ivo);
        QCOMPARE(ivo->formats(), QStringList{Sleepids::mimetype});
        QCOMPARE(lading(*ivo), QStringList{u"inschrijving:e9"_s});
        QVERIFY(d2->neem(lading(*ivo)));
        QCOMPARE(v.s.voorstel(u"e9"_s), (Lesuurvoorstel{u"D2"_s, true}));
        QTRY_COMPARE(ledenVan(d2), (QStringList{u"e5"_s, u"e9"_s}));
        QCOMPARE(d2->telling()->text(), u"2/1"_s);
        QCOMPARE(d2->telling()->palette().color(QPalette::WindowText), Palet::rood());
        QCOMPARE(d2->telling()->toolTip(), u"Meer leerlingen dan het uur toelaat"_s);
        QVERIFY(d2->regel(u"e9"_s)->slot());
        QCOMPARE(ledenVan(stap.nietgeplaatst()), QStringList{u"e8"_s});
        QCOMPARE(stap.uitslag()->text(), u"7 geplaatst · 3 op voorkeur · 1 niet geplaatst"_s);
        QCoreApplication::processEvents();
        afdruk(stap, u"voorstel-bord"_s);

        // The legend: the grades in their order, then the marks of the rows.
        QStringList legende;
        for (const QLabel* label : stap.legende()->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                legende.append(label->text());
        QCOMPARE(legende, (QStringList{u"LEGENDE"_s, u"2e graad"_s, u"3e graad"_s, u"4e graad"_s,
                                       u"specialisatie"_s, u"1e graad"_s, u"op voorkeur"_s,
                                       u"door jou verzet"_s, u"kan niet op dit uur"_s}));
        afdruk(*stap.legende(), u"voorstel-legende"_s);
    }

    // Ann's row dragged to Monday's second card stands there pinned, with the triangle of an hour she
    // did not choose and the octagon of a mixed first grade; the lock lets her go again, where she
    // stands. Bram dragged into the box is pinned as not placed and listed there without choice mark.
    void slepenEnSlot() {
        Vaste v;
        Voorstelstap& stap = v.maak();
        stap.verdeel(false);
        QTRY_COMPARE(ledenVan(stap.kaart(u"M1"_s)), QStringList{u"e1"_s});
        QCOMPARE(stap.kaart(u"M1"_s)->regel(u"e1"_s)->keuzeteken()->toolTip(), u"Op voorkeur"_s);
        QVERIFY(stap.kaart(u"M1"_s)->gemengd()->isHidden());

        Naamregel* ann = stap.kaart(u"M1"_s)->regel(u"e1"_s);
        std::unique_ptr<QMimeData> sleep(gesleept(ann->sleepvlak()));
        QVERIFY(sleep);
        QCOMPARE(lading(*sleep), QStringList{u"inschrijving:e1"_s});
        Uurkaart* m2 = stap.kaart(u"M2"_s);
        const QList<Uurkaart*> kaarten = stap.kaarten();
        Naamregel* bram = m2->regel(u"e2"_s);
        QVERIFY(m2->neem(lading(*sleep)));
        QTRY_COMPARE(ledenVan(m2), (QStringList{u"e1"_s, u"e2"_s, u"e4"_s}));
        // The board is not built anew: the cards, and the rows of pupils that stay, are the same.
        QCOMPARE(stap.kaarten(), kaarten);
        QCOMPARE(m2->regel(u"e2"_s), bram);
        QCOMPARE(v.s.voorstel(u"e1"_s), (Lesuurvoorstel{u"M2"_s, true}));
        QVERIFY(!stap.kaart(u"M1"_s)->leeg()->isHidden());
        QVERIFY(!m2->gemengd()->isHidden());
        QCOMPARE(m2->gemengd()->toolTip(), u"De eerste graad zit hier samen met een andere graad"_s);
        QCOMPARE(m2->telling()->text(), u"3/2"_s);
        QCoreApplication::processEvents();
        afdruk(*m2, u"voorstel-gemengd"_s);
        ann = m2->regel(u"e1"_s);
        QCOMPARE(ann->keuzeteken()->toolTip(), u"Dit uur staat niet bij de lesmomenten van deze leerling"_s);
        QVERIFY(ann->slot());
        QCOMPARE(ann->slot()->toolTip(),
                 u"Door jou verzet. Klik om de app deze leerling weer te laten plaatsen."_s);

        QTest::mouseClick(ann->slot(), Qt::LeftButton);
        QCOMPARE(v.s.voorstel(u"e1"_s), (Lesuurvoorstel{u"M2"_s, false}));
        QTRY_VERIFY(!m2->regel(u"e1"_s)->plaatsteken());
        QCOMPARE(ledenVan(m2), (QStringList{u"e1"_s, u"e2"_s, u"e4"_s}));

        std::unique_ptr<QMimeData> weg(gesleept(bram->sleepvlak()));
        QVERIFY(stap.nietgeplaatst()->neem(lading(*weg)));
        QCOMPARE(v.s.voorstel(u"e2"_s), (Lesuurvoorstel{std::nullopt, true}));
        QTRY_COMPARE(ledenVan(stap.nietgeplaatst()), QStringList{u"e2"_s});
        Naamregel* inVak = stap.nietgeplaatst()->regel(u"e2"_s);
        QVERIFY(inVak->slot());
        QVERIFY(!inVak->keuzeteken());
        QCOMPARE(stap.nietgeplaatst()->reden(u"e2"_s), nullptr);
        QCOMPARE(ledenVan(m2), (QStringList{u"e1"_s, u"e4"_s}));

        // As a real drag runs: the drop, and the redraw it brings, happen before the drag returns. Dirk's
        // row, gone from its card, stays hidden until then.
        QPointer<Naamregel> dirk = m2->regel(u"e4"_s);
        bool genomen = false;
        bool verborgenTijdensSlepen = false;
        sleepVan(dirk->sleepvlak(), [&](QDrag* drag) {
            genomen =
                stap.kaart(u"D1"_s)->neem(Sleepids::decodeer(drag->mimeData()->data(Sleepids::mimetype)));
            QTest::qWait(20);
            verborgenTijdensSlepen = dirk && dirk->isHidden();
            drag->deleteLater();
        });
        QVERIFY(genomen);
        QVERIFY(verborgenTijdensSlepen);
        QTRY_VERIFY(!dirk);
        QVERIFY(stap.kaart(u"D1"_s)->regel(u"e4"_s));
        QCOMPARE(ledenVan(m2), QStringList{u"e1"_s});
    }

    // Only drags of this application count: the private type from another program, the pupil's text
    // as plain text, and an hours payload are all refused, and nothing is stored.
    void vreemdeDrops() {
        Vaste v;
        v.s.a.wisVoorstel(u"A1"_s);
        Voorstelstap& stap = v.maak();
        QMimeData eigen;
        eigen.setData(Sleepids::mimetype, Sleepids::codeer({u"inschrijving:e1"_s}));
        QMimeData tekst;
        tekst.setText(u"inschrijving:e1"_s);
        for (QWidget* doel :
             {static_cast<QWidget*>(stap.kaart(u"M2"_s)), static_cast<QWidget*>(stap.nietgeplaatst())}) {
            for (QMimeData* gegevens : {&eigen, &tekst}) {
                QDragEnterEvent binnen(QPoint(10, 10), Qt::CopyAction, gegevens, Qt::LeftButton, {});
                QCoreApplication::sendEvent(doel, &binnen);
                QVERIFY(!binnen.isAccepted());
                QDropEvent neer(QPointF(10, 10), Qt::CopyAction, gegevens, Qt::LeftButton, {});
                QCoreApplication::sendEvent(doel, &neer);
                QVERIFY(!neer.isAccepted());
            }
        }
        QVERIFY(!stap.kaart(u"M2"_s)->neem({u"lesuren:M1"_s}));
        QVERIFY(!stap.nietgeplaatst()->neem({u"e1"_s}));
        QVERIFY(!v.s.a.heeftVoorstel(u"A1"_s));
    }

    // Fien has no lesson moments and no hour: her row is a button to her picker. A name typed like
    // markup shows as typed.
    void zonderLesmomenten() {
        Vaste v;
        QList<Leerling> leerlingen = v.s.a.leerlingen();
        leerlingen[5].voornaam = u"<b>Fien</b>"_s;
        leerlingen[5].familienaam = u"Fox"_s + QString(80, u'x');
        v.s.a.zetLeerlingen(leerlingen);
        Voorstelstap& stap = v.maak();
        QVERIFY(stap.zonderKeuzes()->isVisible());
        QCOMPARE(stap.zonderKeuzesTitel()->getoond(), u"ZONDER LESMOMENTEN — 1"_s);
        QCOMPARE(stap.zonderKeuzesRegels().size(), 1);
        Naamregel* fien = stap.zonderKeuzesRegels().first();
        QCOMPARE(fien->naam()->text(), u"<b>Fien</b> Fox"_s + QString(80, u'x'));
        QCOMPARE(fien->naam()->textFormat(), Qt::PlainText);
        // Too long for the column: cut off at the end, the detail beside it whole.
        auto* naam = qobject_cast<Afkaplabel*>(fien->naam());
        QVERIFY(naam);
        QVERIFY(naam->getoond().startsWith(u"<b>Fien</b> Fox"_s));
        QVERIFY(naam->getoond().endsWith(u'…'));
        QVERIFY(fien->geometry().right() <= stap.zonderKeuzes()->width());
        QCOMPARE(fien->detail()->width(), fien->detail()->sizeHint().width());
        QCOMPARE(fien->toolTip(), u"Geef de lesmomenten in"_s);
        QCOMPARE(fien->detail()->text(), u"Pia"_s);
        QTest::mouseClick(fien, Qt::LeftButton, {}, QPoint(3, fien->height() / 2));
        QCOMPARE(v.toewijzing.kiezerVoor(), std::optional(u"e6"_s));
    }

    // The board follows the sheet's academy and the store's year; the side column keeps its width
    // within its bounds in the preferences.
    void academieJaarEnZijkolom() {
        Vaste v;
        Voorstelstap& stap = v.maak();
        QCOMPARE(stap.kaarten().size(), 4);
        v.toewijzing.zetAcademieId(u"A2"_s);
        QTRY_COMPARE(stap.kaarten().size(), 1);
        QCOMPARE(stap.kaarten().first()->model().uur().id, u"B1"_s);
        QVERIFY(!stap.kaarten().first()->leeg()->isHidden());
        QVERIFY(!stap.nietgeplaatst()->leeg()->isHidden());
        QCOMPARE(stap.nietgeplaatst()->titel()->getoond(), u"NIET GEPLAATST — 0"_s);
        QVERIFY(!stap.zonderKeuzes()->isVisible());

        v.toewijzing.zetAcademieId(u"A1"_s);
        QTRY_COMPARE(stap.kaarten().size(), 4);
        v.s.a.zetSchooljaar(Schooljaar{2026});
        QTRY_VERIFY(stap.kaarten().isEmpty());
        QCOMPARE(stap.uitslag()->text(), u"0 geplaatst · 0 op voorkeur · 0 niet geplaatst"_s);

        QCOMPARE(stap.zijkolom()->palette().color(QPalette::Window),
                 Palet::paletkleur(Palet::donker(), {0xF6F3ED, 0x23221F}));
        QCOMPARE(stap.zijkolom()->breedte(), 250.0);
        emit stap.zijkolom()->breedteGewijzigd(150);
        QCOMPARE(v.toewijzing.zijkolombreedte(), 200.0);
        QCOMPARE(v.s.o.voorkeuren.getal(ToewijzingModel::zijkolombreedteSleutel), 200.0);
        QTRY_COMPARE(stap.zijkolom()->breedte(), 200.0);
    }

    // In the dark appearance the side column and the cards take their dark surfaces.
    void donker() {
        const QPalette voor = QApplication::palette();
        QApplication::setPalette(Palet::applicatiepalet(true));
        {
            Vaste v;
            v.s.voegVolleToe(1);
            Voorstelstap& stap = v.maak();
            stap.verdeel(false);
            QTRY_COMPARE(ledenVan(stap.nietgeplaatst()), QStringList{u"e8"_s});
            QCOMPARE(stap.zijkolom()->palette().color(QPalette::Window), QColor(0x23, 0x22, 0x1F));
            const QImage kaart = stap.kaart(u"M1"_s)->grab().toImage();
            QCOMPARE(QColor(kaart.pixel(kaart.width() / 2, kaart.height() - 4)), QColor(0x2A, 0x29, 0x26));
            QCoreApplication::processEvents();
            afdruk(stap, u"voorstel-donker"_s);
        }
        QApplication::setPalette(voor);
    }
};

QTEST_MAIN(VoorstelstapTest)
#include "VoorstelstapTest.moc"
