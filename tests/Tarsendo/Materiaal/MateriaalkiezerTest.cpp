// The material picker as the teacher uses it: the choice is highlighted and previewed at once, the arrow
// keys move it, Return and a double click hand it over before the sheet closes, and with no material the
// sheet says where to find it and adds nothing.
#include "../../Kern/Nepbestandsopslag.h"
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Tarsendo/Materiaal/Materiaalkiezer.h"
#include "Tarsendo/Materiaal/MateriaalkiezerModel.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Inzoombaar.h"
#include "Tarsendo/Onderdelen/Materiaalminiatuur.h"
#include "Tarsendo/Onderdelen/Materiaalrij.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Materiaalstuk kiezerstuk(const QString& id, const QString& naam, const QString& soort,
                         std::optional<QString> map = std::nullopt) {
    return Materiaalstuk{id, naam, soort, std::move(map), dagInBrussel(2025, 10, 13), std::nullopt};
}

// Five staff lines at heights 200 to 320 and eight notes that climb from 320 to 215, so that the
// zoomed preview has detail to show. The painter ends before the picture is saved, so that all
// drawing is finished by then.
QByteArray notenbeeld() {
    QImage prent(800, 580, QImage::Format_RGB32);
    prent.fill(Qt::white);
    QPainter p(&prent);
    p.setPen(QPen(Qt::black, 3));
    for (int lijn = 0; lijn < 5; ++lijn)
        p.drawLine(40, 200 + lijn * 30, 760, 200 + lijn * 30);
    for (int noot = 0; noot < 8; ++noot)
        p.drawEllipse(QPointF(120 + noot * 80, 320 - noot * 15), 16, 12);
    p.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    prent.save(&buffer, "PNG");
    return png;
}

struct Kiezervaste {
    Opstelling o;
    // Built from o.g, so o has to stay declared above it: members are initialised in the order of
    // their declaration.
    std::shared_ptr<Nepbestandsopslag> opslag = std::make_shared<Nepbestandsopslag>(o.g);
    Administratie* a = nullptr;

    // With false the constructor stops after the example data: no folders, no pieces and no stored
    // picture are added.
    explicit Kiezervaste(bool metMateriaal = true) {
        // The fake storage goes into o before maak() runs, so that it is in place when the
        // administration is made. The shared pointer stays here to let the fixture add files
        // later.
        o.bestanden = opslag;
        a = &o.maak();
        zetVoorbeeld(*a);
        if (!metMateriaal)
            return;
        a->zetMateriaalmappen({{u"M1"_s, u"Toonladders"_s}, {u"M2"_s, u"Etudes"_s}});
        a->zetMateriaal({kiezerstuk(u"S1"_s, u"Ladder in G"_s, u"application/pdf"_s, u"M1"_s),
                         kiezerstuk(u"S2"_s, u"Melodie <b>vet</b>"_s, u"image/png"_s, u"M2"_s),
                         kiezerstuk(u"S3"_s, u"Voorgespeeld"_s, u"audio/mp4"_s),
                         kiezerstuk(u"S4"_s, u"Ladder in D"_s, u"application/pdf"_s, u"M1"_s)});
        // Only S2 gets a file. The path is made from the same folder, id and extension that belong
        // to an image/png piece, so a change to the id or kind of S2 must be made here too.
        opslag->bestanden.insert(opslag->bijlagepad(Eigenmateriaal::opslagmap.toString(), u"S2"_s, u"png"_s),
                                 notenbeeld());
    }
};

// Gives an empty string when there is no preview or no name label, so a comparison fails with a
// clear message and no null pointer is followed.
QString voorbeeldnaam(const Materiaalkiezer& kiezer) {
    auto* naam = kiezer.voorbeeld() ? kiezer.voorbeeld()->findChild<QLabel*>(u"naam"_s) : nullptr;
    return naam ? naam->text() : QString();
}

// QTest::keyClick does not tell whether a key was used, so the event is sent by hand. sendEvent
// returns after delivery, and the accepted flag then shows whether a widget took the key or let it
// pass.
bool toetsGenomen(QWidget* doel, Qt::Key toets) {
    QKeyEvent gebeurtenis(QEvent::KeyPress, toets, Qt::NoModifier);
    QCoreApplication::sendEvent(doel, &gebeurtenis);
    return gebeurtenis.isAccepted();
}

} // namespace

class MateriaalkiezerTest : public QObject {
    Q_OBJECT

private slots:
    void kiezenMetToetsen() {
        Kiezervaste v;
        QWidget ouder;
        // The parent is shown and active before the sheet opens, as keyboard focus depends on an
        // active window.
        ouder.resize(1440, 900);
        ouder.show();
        ouder.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ouder));
        QStringList gekozen;
        // Becomes null by itself once the sheet is deleted. The callback can therefore test it,
        // and the end of this test can wait for it.
        QPointer<Materiaalkiezer> kiezer;
        bool openBijKeuze = false;
        kiezer =
            Materiaalkiezer::open(&ouder, *v.a, u"Wat komt bij deze les?"_s, [&](const Materiaalstuk& s) {
                // Runs during the handover. It records whether the sheet was still visible at that
                // moment, because afterwards this can no longer be seen.
                gekozen.append(s.id);
                openBijKeuze = kiezer && kiezer->isVisible();
            });
        kiezer->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(kiezer));
        // Nothing highlighted yet: the newest piece is chosen, previewed and can be added.
        QVERIFY(kiezer->toevoegknop()->isEnabled());
        QCOMPARE(voorbeeldnaam(*kiezer), u"Ladder in G"_s);
        QVERIFY(kiezer->mappen()->isVisible());
        QCOMPARE(kiezer->mappen()->itemText(0), u"Alles"_s);
        QVERIFY(kiezer->leeg()->isHidden());

        // Typing in the search field keeps the arrow keys for the list.
        kiezer->zoek()->veld()->setFocus();
        // The key goes to the text field, yet the list moves: S1 was the silent choice, so the
        // first Down highlights S2.
        QTest::keyClick(kiezer->zoek()->veld(), Qt::Key_Down);
        QCOMPARE(kiezer->model().aangeduid(), std::optional<QString>(u"S2"_s));
        // A picture is previewed in the zoom frame; its name is the teacher's text, not markup.
        auto* zoom = kiezer->voorbeeld()->findChild<Inzoombaar*>();
        // Looked up after the key press, since what the preview contains depends on the
        // highlighted piece.
        QVERIFY(zoom);
        QCOMPARE(zoom->toolTip(), u"Wijs aan om in te zoomen"_s);
        QCOMPARE(voorbeeldnaam(*kiezer), u"Melodie <b>vet</b>"_s);
        QCOMPARE(kiezer->voorbeeld()->findChild<QLabel*>(u"naam"_s)->textFormat(), Qt::PlainText);
        auto* rij = kiezer->rij(u"S2"_s)->findChild<Materiaalrij*>();
        QCOMPARE(rij->titel()->textFormat(), Qt::PlainText);
        // No separator touches the highlight: neither on its row nor on the one below.
        QVERIFY(rij->eerste());
        // S2 is highlighted at place 1, so S2 and S3 have no separator above them, while S4 at
        // place 3 has one again.
        QVERIFY(kiezer->rij(u"S3"_s)->findChild<Materiaalrij*>()->eerste());
        QVERIFY(!kiezer->rij(u"S4"_s)->findChild<Materiaalrij*>()->eerste());
        const QPointF punt(280, 100);
        // The mouse does not really move: the enter event is made by hand, with the same point
        // given in the frame, in the sheet and on the screen.
        QEnterEvent binnen(punt, zoom->mapTo(kiezer, punt), zoom->mapToGlobal(punt));
        QApplication::sendEvent(zoom, &binnen);
        // The zoom runs over time, so this waits for its end; the print below would otherwise
        // catch it halfway.
        QTRY_COMPARE(zoom->voortgang(), 1.0);
        afdruk(*kiezer, u"materiaalkiezer-ingezoomd"_s);

        // Three steps from S2 where only two are possible: S3, S4, and then S4 again, because the
        // list does not wrap round.
        QTest::keyClick(kiezer->zoek()->veld(), Qt::Key_Down);
        QTest::keyClick(kiezer->zoek()->veld(), Qt::Key_Down);
        QTest::keyClick(kiezer->zoek()->veld(), Qt::Key_Down);
        QCOMPARE(kiezer->model().aangeduid(), std::optional<QString>(u"S4"_s));
        // Any other kind shows its thumbnail at 64 points.
        QVERIFY(!kiezer->voorbeeld()->findChild<Inzoombaar*>());
        QCOMPARE(kiezer->voorbeeld()->findChild<Materiaalminiatuur*>()->size(), QSize(64, 64));
        QTRY_VERIFY(kiezer->voorbeeld()->isVisible());
        afdruk(*kiezer, u"materiaalkiezer-pdf"_s);

        QTest::keyClick(kiezer->zoek()->veld(), Qt::Key_Return);
        QCOMPARE(gekozen, QStringList{u"S4"_s});
        // Proves the order: the piece was handed over while the sheet was still open.
        QVERIFY(openBijKeuze);
        // Closing also deletes the sheet, but that may take a turn of the event loop, hence the
        // wait for the pointer to become null.
        QTRY_VERIFY(!kiezer);
    }

    // On a low window the sheet keeps its least height, its footer in view.
    void laagVenster() {
        Kiezervaste v;
        QWidget ouder;
        // The window is 40 lower than the least height of the sheet, so the sheet must come out
        // taller than its parent: 420 against 380.
        ouder.resize(1000, 380);
        ouder.show();
        ouder.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ouder));
        QPointer<Materiaalkiezer> kiezer =
            Materiaalkiezer::open(&ouder, *v.a, u"Wat komt bij deze les?"_s, {});
        QVERIFY(QTest::qWaitForWindowExposed(kiezer));
        QCOMPARE(kiezer->height(), 420);
        QTRY_VERIFY(kiezer->voorbeeld()->isVisible());
        // Maps the bottom edge of the button to the sheet's own coordinates; beyond the sheet's
        // height it would be cut off.
        QVERIFY(kiezer->toevoegknop()->mapTo(kiezer, QPoint(0, kiezer->toevoegknop()->height())).y() <=
                kiezer->height());
        afdruk(*kiezer, u"materiaalkiezer-laag"_s);
        kiezer->reject();
    }

    // Opening does not scroll; moving the highlight past the bottom brings its row into view.
    void rolVolgtAanduiding() {
        Kiezervaste v;
        QList<Materiaalstuk> veel;
        // Replaces the four pieces of the fixture with R0 to R19, enough rows to outgrow the list.
        for (int i = 0; i < 20; ++i)
            veel.append(kiezerstuk(u"R%1"_s.arg(i), u"Stuk %1"_s.arg(i), u"application/pdf"_s));
        v.a->zetMateriaal(veel);
        Materiaalkiezer kiezer(*v.a, u"Wat komt bij deze les?"_s, {});
        kiezer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kiezer));
        QScrollBar* balk = kiezer.lijst()->verticalScrollBar();
        // Without anything to scroll, the checks below would pass without proving anything.
        QVERIFY(balk->maximum() > 0);
        QCOMPARE(balk->value(), 0);
        // R0 is already the choice, so the first Down goes to R1 and the nineteenth to R19. Each
        // one must be accepted by the sheet.
        for (int i = 0; i < 19; ++i)
            QVERIFY(toetsGenomen(&kiezer, Qt::Key_Down));
        QCOMPARE(kiezer.model().aangeduid(), std::optional<QString>(u"R19"_s));
        QWidget* laatste = kiezer.rij(u"R19"_s);
        const auto inBeeld = [&] {
            // The row's rectangle in the coordinates of the visible part of the list. contains()
            // asks for the whole row, so one that is half in view does not count.
            const QRect plek(laatste->mapTo(kiezer.lijst()->viewport(), QPoint(0, 0)), laatste->size());
            return kiezer.lijst()->viewport()->rect().contains(plek);
        };
        // Waits, because the scrolling need not be finished when the last key returns.
        QTRY_VERIFY(inBeeld());
    }

    void dubbelklik() {
        Kiezervaste v;
        // Declared before the sheet, whose callback refers to it, so it outlives the sheet.
        QStringList gekozen;
        Materiaalkiezer kiezer(*v.a, u"Welk materiaal gaat mee?"_s,
                               [&](const Materiaalstuk& s) { gekozen.append(s.id); });
        kiezer.show();
        QWidget* rij = kiezer.rij(u"S3"_s);
        // A single click highlights and previews the piece but hands nothing over.
        QTest::mouseClick(rij, Qt::LeftButton, {}, QPoint(150, 10));
        QCOMPARE(voorbeeldnaam(kiezer), u"Voorgespeeld"_s);
        QVERIFY(gekozen.isEmpty());
        // A simulated double click contains plain presses too; the exact list below shows that S1
        // is nevertheless handed over only once.
        QTest::mouseDClick(kiezer.rij(u"S1"_s), Qt::LeftButton, {}, QPoint(150, 10));
        QCOMPARE(gekozen, QStringList{u"S1"_s});
        QCOMPARE(kiezer.result(), int(QDialog::Accepted));
    }

    void zoekenEnMap() {
        Kiezervaste v;
        QWidget ouder;
        ouder.resize(1440, 900);
        Materiaalkiezer kiezer(*v.a, u"Wat komt bij deze les?"_s, {}, &ouder);
        kiezer.show();
        kiezer.mappen()->setCurrentIndex(kiezer.mappen()->findText(u"Toonladders"_s));
        // setCurrentIndex does not emit activated, which belongs to a choice by the user, so the
        // test emits it itself.
        emit kiezer.mappen()->activated(kiezer.mappen()->currentIndex());
        QCOMPARE(kiezer.rijen().size(), 2);
        // The rows of the whole list go at once, not at the next turn of the event loop.
        const auto zichtbaar = [&] {
            // Goes through the widgets really present in the list and not through rijen(), because
            // an old row left behind would be missing from the sheet's own account.
            QStringList titels;
            for (Materiaalrij* rij : kiezer.lijst()->widget()->findChildren<Materiaalrij*>())
                if (rij->isVisible())
                    titels.append(rij->titel()->text());
            return titels;
        };
        // The new rows show; rows only deleted later would still show.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        // Only queued calls were delivered above, no deferred deletions. A row of the former list
        // that merely awaited its deletion would still be visible and spoil this comparison.
        QCOMPARE(zichtbaar(), (QStringList{u"Ladder in G"_s, u"Ladder in D"_s}));
        // The folder stays on Toonladders, so the search comes on top of it and the list becomes
        // empty.
        kiezer.zoek()->zetTekst(u"sonate"_s);
        QVERIFY(kiezer.rijen().isEmpty());
        QCOMPARE(kiezer.leeg()->text(), u"Niets gevonden."_s);
        QVERIFY(!kiezer.voorbeeld());
        QVERIFY(!kiezer.toevoegknop()->isEnabled());
        afdruk(kiezer, u"materiaalkiezer-niets-gevonden"_s);
    }

    void zonderMateriaal() {
        Kiezervaste v(false);
        bool gekozen = false;
        Materiaalkiezer kiezer(*v.a, u"Welk materiaal gaat mee?"_s,
                               [&](const Materiaalstuk&) { gekozen = true; });
        kiezer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kiezer));
        QVERIFY(kiezer.leeg()->isVisible());
        QCOMPARE(kiezer.leeg()->text(), MateriaalkiezerModel::geenMateriaal.toString());
        QVERIFY(!kiezer.toevoegknop()->isEnabled());
        // isHidden() means hidden on purpose; it is not true merely because a parent is not shown.
        // Without folders the menu has nothing to offer.
        QVERIFY(kiezer.mappen()->isHidden());
        QVERIFY(!kiezer.voorbeeld());
        // The arrow keys pass on, Return adds nothing.
        QVERIFY(!toetsGenomen(&kiezer, Qt::Key_Down));
        QVERIFY(!toetsGenomen(&kiezer, Qt::Key_Up));
        // The add button is disabled and Return does not get round it: the callback stays silent
        // and the sheet stays open.
        QTest::keyClick(&kiezer, Qt::Key_Return);
        QVERIFY(!gekozen);
        QVERIFY(kiezer.isVisible());
        afdruk(kiezer, u"materiaalkiezer-leeg"_s);
    }
};

QTEST_MAIN(MateriaalkiezerTest)
#include "MateriaalkiezerTest.moc"
