// The record's action bar on screen: which buttons it shows, the enrol-next-year question with the
// lesson-moments question after it, the year-plan choice, and the deletion question cancelled.
#include "../Afdruk.h"
#include "Ficheopstelling.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Leerlingen/Fichebalk.h"
#include "Tarsendo/Leerlingen/FichebalkModel.h"
#include "Tarsendo/Onderdelen/Balkknop.h"
#include "Tarsendo/Onderdelen/Keuzeregel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Ouderportaal/Ouderportaalknop.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Shows the action bar of one record in a real window, clicks it and checks the bar, its model and
// the store behind them. Each test makes the fixture first, opens a pupil and hands that record to
// Scherm, so the bar is destroyed before the record it works on. A click goes through the model,
// which sets the open question, and the bar shows it in a message box whose buttons are looked up
// by their text. Lists of buttons are read again after an action, because enrolling changes them.
struct Scherm {
    QWidget venster;
    // Not owned here: adding it to the layout makes the window its parent, and the window deletes
    // it.
    Fichebalk* balk;

    explicit Scherm(LeerlingficheModel& fiche) {
        auto* lagen = new QVBoxLayout(&venster);
        lagen->setContentsMargins(0, 0, 0, 0);
        // The stretch above the bar pushes it to the bottom edge of the window.
        lagen->addStretch(1);
        balk = new Fichebalk(fiche);
        lagen->addWidget(balk);
        // Wide enough for the whole bar on one row; the narrow case resizes the window afterwards.
        venster.resize(1100, 300);
        venster.show();
    }
};

// Gives null when no button carries exactly this text, or when the one that does is not a
// QPushButton. The texts passed in must therefore match the ones on screen letter for letter.
QPushButton* knop(QMessageBox* venster, const QString& tekst) {
    for (QAbstractButton* b : venster->buttons())
        if (b->text() == tekst)
            return qobject_cast<QPushButton*>(b);
    return nullptr;
}

} // namespace

class FichebalkTest : public QObject {
    Q_OBJECT

private slots:
    void knoppen() {
        Ficheopstelling f;
        Scherm s(f.open(u"L1"_s));
        QVERIFY(QTest::qWaitForWindowExposed(&s.venster));
        Fichebalk& b = *s.balk;
        QVERIFY(b.jaarplanknop()->isVisible());
        // This pupil has one subject, so there is nothing to choose and no chevron.
        QVERIFY(!b.jaarplanknop()->stijl().pijl);
        QCOMPARE(b.jaarplanknop()->toolTip(), u"Wat je in 2025–2026 met deze leerling doet"_s);
        QCOMPARE(b.ouderportaalknop()->text(), u"Bekijk als ouder"_s);
        // Enrolled this year and not the next, so one enrol button is left.
        QCOMPARE(b.inschrijfknoppen().size(), 1);
        QCOMPARE(b.inschrijfknoppen().first()->text(), u"Inschrijven voor 2026–2027"_s);
        QCOMPARE(b.bewaartVanzelf()->text(), u"Bewaart vanzelf"_s);
        QVERIFY(b.archiveerknop()->isVisible());
        QVERIFY(b.archiveerknop()->stijl().rood);
        QVERIFY(!b.terugzetknop()->isVisible());
        QVERIFY(b.verwijderknop()->stijl().rood);
        // The buttons sit in the order of the bar, the saving note right of the enrol button.
        const auto x = [&b](const QWidget* w) { return w->mapTo(&b, QPoint(0, 0)).x(); };
        // Positions are converted to the coordinates of the bar, since a position relative to a
        // nested parent could not be compared with the others.
        QVERIFY(x(b.inschrijfknoppen().first()) > x(b.ouderportaalknop()));
        // Both are left edges. The 200 leaves room for the button, so the note has to start well
        // past it and not merely a little to its right.
        QVERIFY(x(b.bewaartVanzelf()) > x(b.inschrijfknoppen().first()) + 200);
        QVERIFY(x(b.verwijderknop()) > x(b.archiveerknop()));
    }

    // Enrolling for next year through the questions: "Schrijf in" makes the enrolment and its button
    // goes; the lesson-moments question follows, and "Geef in" opens the picker.
    // However narrow the record, every button shows its whole text; the right-hand group moves to a
    // row of its own only when one row cannot hold both.
    void smalleFiche_data() {
        QTest::addColumn<int>("breedte");
        QTest::addColumn<bool>("eenRij");
        QTest::newRow("breed") << 1100 << true;
        QTest::newRow("smal") << 560 << false;
    }
    void smalleFiche() {
        QFETCH(int, breedte);
        QFETCH(bool, eenRij);
        Ficheopstelling f;
        Scherm s(f.open(u"L1"_s));
        s.venster.resize(breedte, 300);
        QVERIFY(QTest::qWaitForWindowExposed(&s.venster));
        // Lets the layout settle at the new width before any position or size is read.
        QCoreApplication::processEvents();
        Fichebalk& b = *s.balk;
        QCOMPARE(b.width(), breedte);
        QList<QWidget*> knoppen{b.jaarplanknop(), b.ouderportaalknop(), b.archiveerknop(), b.verwijderknop()};
        for (Balkknop* knop : b.inschrijfknoppen())
            knoppen.append(knop);
        for (QWidget* knop : std::as_const(knoppen)) {
            QVERIFY(knop->isVisible());
            // A button narrower than its size hint would cut its text. The object name in the
            // message tells which one failed.
            QVERIFY2(knop->width() >= knop->sizeHint().width(), qPrintable(knop->objectName()));
            const QRect vak(knop->mapTo(&b, QPoint(0, 0)), knop->size());
            // Full width is not enough: a button could keep its size and still stick out of a bar
            // of 560.
            QVERIFY2(b.rect().contains(vak), qPrintable(knop->objectName()));
        }
        const int links = b.jaarplanknop()->mapTo(&b, QPoint(0, 0)).y();
        const int rechts = b.verwijderknop()->mapTo(&b, QPoint(0, 0)).y();
        // They share a row when the right-hand button starts above the bottom of the left-hand
        // one. With a top of 10 and a height of 30, a button at 10 is on the same row and one at
        // 50 is not.
        QCOMPARE(rechts < links + b.jaarplanknop()->height(), eenRij);
        // Still at the right-hand edge on its own row.
        const int rand = b.verwijderknop()->mapTo(&b, QPoint(b.verwijderknop()->width(), 0)).x();
        // Allows a margin of 21 pixels at most: the button must reach 1079 in a bar of 1100, and
        // 539 in one of 560.
        QVERIFY(rand >= b.width() - 21);
    }

    void inschrijvenVolgendJaar() {
        Ficheopstelling f;
        Scherm s(f.open(u"L1"_s));
        QVERIFY(QTest::qWaitForWindowExposed(&s.venster));
        Fichebalk& b = *s.balk;
        b.inschrijfknoppen().first()->click();
        // The question is there as soon as the click returns and the test simply goes on, so it
        // must not be shown with a blocking call.
        QMessageBox* vraag = b.vraagvenster();
        QVERIFY(vraag);
        QCOMPARE(vraag->text(), u"Inschrijven voor het schooljaar 2026–2027?"_s);
        QVERIFY(QTest::qWaitForWindowExposed(vraag));
        afdruk(*vraag, u"fiche-inschrijfvraag"_s);
        knop(vraag, u"Schrijf in"_s)->click();
        // Empty, as this year's enrolment already existed and next year's has just been made.
        QVERIFY(b.inschrijfknoppen().isEmpty());
        // Fetched again: the first question is answered, and this is the one that follows it.
        QMessageBox* lesmomenten = b.vraagvenster();
        QVERIFY(lesmomenten);
        QCOMPARE(lesmomenten->text(), u"Wil je de mogelijke lesmomenten van Ann ingeven?"_s);
        knop(lesmomenten, u"Geef in"_s)->click();
        QVERIFY(!b.vraagvenster());
        QVERIFY(b.lesmomentkiezer());
        // The new enrolment is the last in the store, and the picker must be open for exactly that
        // one.
        QCOMPARE(b.model().lesmomentenVoor(),
                 std::optional(b.model().fiche().administratie().inschrijvingen().last().id));
        // Dismissing the picker must also clear the model, or it would go on asking for lesson
        // moments with no window open.
        b.lesmomentkiezer()->reject();
        QVERIFY(!b.model().lesmomentenVoor());
    }

    // This year's button enrols at once, asks nothing and goes; next year's stays.
    void inschrijvenDitJaar() {
        Ficheopstelling f;
        Scherm s(f.open(u"L3"_s));
        QVERIFY(QTest::qWaitForWindowExposed(&s.venster));
        Fichebalk& b = *s.balk;
        QCOMPARE(b.inschrijfknoppen().size(), 2);
        // This pupil has no enrolment, so there are two buttons with this year's in front.
        QTest::mouseClick(b.inschrijfknoppen().first(), Qt::LeftButton);
        QVERIFY(!b.vraagvenster());
        QCOMPARE(b.inschrijfknoppen().size(), 1);
        QCOMPARE(b.inschrijfknoppen().first()->text(), u"Inschrijven voor 2026–2027"_s);
        // The new enrolment counts as a subject at once, which gives the year plan something to
        // open.
        QCOMPARE(b.model().vakken().size(), 1);
        QVERIFY(b.jaarplanknop()->isVisible());
    }

    // Two subjects: the button carries a chevron and opens a row per subject; a choice closes it.
    void jaarplankeuze() {
        Ficheopstelling f;
        // Stored before the record is opened, so the bar is built with both subjects; the second
        // has an empty name and shows as "Zonder vak".
        f.a.zetInschrijvingen(
            {inschrijving(u"I1"_s, u"L1"_s), inschrijving(u"I3"_s, u"L1"_s, 2025, QString())});
        Scherm s(f.open(u"L1"_s));
        QVERIFY(QTest::qWaitForWindowExposed(&s.venster));
        Fichebalk& b = *s.balk;
        QVERIFY(b.jaarplanknop()->stijl().pijl);
        b.jaarplanknop()->click();
        QFrame* keuze = b.jaarplankeuze();
        QVERIFY(keuze);
        QVERIFY(keuze->isVisible());
        const QList<Keuzeregel*> rijen = keuze->findChildren<Keuzeregel*>();
        QCOMPARE(rijen.size(), 2);
        QStringList namen;
        for (const Keuzeregel* rij : rijen)
            namen.append(rij->text());
        // Sorted, so that the test holds the names and not the order of the rows.
        namen.sort();
        QCOMPARE(namen, (QStringList{u"Piano"_s, u"Zonder vak"_s}));
        QVERIFY(keuze->width() >= 200);
        afdruk(*keuze, u"fiche-jaarplankeuze"_s);
        rijen.first()->click();
        QVERIFY(!b.model().kiestJaarplan());
        // The model closes the choice immediately, but the frame may go only when the event loop
        // runs, so this is polled.
        QTRY_VERIFY(!b.jaarplankeuze());
    }

    void verwijderenGeannuleerd() {
        Ficheopstelling f;
        Scherm s(f.open(u"L1"_s));
        QVERIFY(QTest::qWaitForWindowExposed(&s.venster));
        Fichebalk& b = *s.balk;
        b.verwijderknop()->click();
        // The deletion question has a holder of its own, apart from vraagvenster().
        QMessageBox* vraag = b.verwijderingsvraag().dialoog();
        QVERIFY(vraag);
        knop(vraag, u"Annuleer"_s)->click();
        QVERIFY(!b.model().verwijdering());
        QVERIFY(f.a.leerlingMetId(u"L1"_s));
        QCOMPARE(f.gesloten, 0);
    }

    // A look at the bar of a sample pupil, and of an archived one.
    void voorbeeld() {
        Ficheopstelling f;
        // The clock and the school year move together, so that today falls within the year the
        // store works in.
        f.o.klok.zet(dagInBrussel(2026, 10, 14));
        f.a.zetSchooljaar(Schooljaar{2026});
        f.a.zetAcademies(Voorbeeld::academies());
        f.a.zetLesuren(Voorbeeld::lesuren());
        QList<Leerling> leerlingen = Voorbeeld::leerlingen();
        // Archived in the local list before the store receives it; the list also supplies the ids
        // for both records.
        leerlingen[1].actief = false;
        f.a.zetLeerlingen(leerlingen);
        f.a.zetInschrijvingen(Voorbeeld::inschrijvingen());
        {
            // The block ends this window and its bar before the fixture opens the second record.
            Scherm s(f.open(leerlingen[0].id));
            QVERIFY(QTest::qWaitForWindowExposed(&s.venster));
            QCOMPARE(s.balk->inschrijfknoppen().size(), 1);
            afdruk(*s.balk, u"fichebalk"_s);
        }
        Scherm s(f.open(leerlingen[1].id));
        QVERIFY(QTest::qWaitForWindowExposed(&s.venster));
        // For an archived pupil the restore button takes the place of the archive button; the two
        // are never wanted together.
        QVERIFY(s.balk->terugzetknop()->isVisible());
        QVERIFY(!s.balk->archiveerknop()->isVisible());
        afdruk(*s.balk, u"fichebalk-gearchiveerd"_s);
    }
};

QTEST_MAIN(FichebalkTest)
#include "FichebalkTest.moc"
