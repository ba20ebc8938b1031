// The day list's frame: each presentation field opens its question or sheet, and is empty again
// however that closes, so the same action opens it anew.
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Lessen/Daglijst.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Weekrooster/Lesuurblad.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Day and selection are plain members here; the list reads and writes them through the four
// lambdas, so a test can check either side. The lambdas capture this, so a Dag must stay where it
// was built. venster is declared after the store and those members, so it is destroyed before
// them, along with the list that has it as parent.
struct Dag {
    Opstelling o;
    Administratie& a = o.maak();
    QDateTime datum = dagInBrussel(2025, 10, 14, 0);
    std::optional<QString> selectie;
    QWidget venster;
    Daglijst* lijst;

    Dag() {
        a.zetAcademies({academie(u"A"_s)});
        // The last number is the start in minutes after midnight: 840 / 60 = 14:00, and 900 is
        // 15:00. 14 October 2025 is a Tuesday, so "di" falls on datum itself and "do" two days
        // later.
        a.zetLesuren({lesuur(u"di"_s, u"A"_s, 2025, Weekdag::dinsdag, 840),
                      lesuur(u"do"_s, u"A"_s, 2025, Weekdag::donderdag, 900)});
        lijst = new Daglijst(a,
                             {.datum = [this] { return datum; },
                              .zetDatum = [this](const QDateTime& d) { datum = d; },
                              .selectie = [this] { return selectie; },
                              .zetSelectie = [this](const std::optional<QString>& s) { selectie = s; }},
                             &venster);
        venster.resize(400, 600);
        venster.show();
    }
    Lesmoment moment() const { return {u"di"_s, datum, std::nullopt}; }
};

// Closes a presented dialog the way the row names.
void sluit(QDialog* dialoog, const QString& hoe) {
    // Three words stand for a key press or a window close; other text is matched exactly against
    // the button labels. Without a match nothing is clicked, the dialog stays open and the
    // caller's next check fails. dialoog must not be null.
    if (hoe == u"escape"_s)
        QTest::keyClick(dialoog, Qt::Key_Escape);
    else if (hoe == u"venster"_s)
        dialoog->close();
    else if (hoe == u"return"_s)
        QTest::keyClick(dialoog, Qt::Key_Return);
    else
        for (QAbstractButton* knop : dialoog->findChildren<QAbstractButton*>())
            if (knop->text() == hoe)
                knop->click();
}

} // namespace

// QTest runs each private slot as a test and feeds it the rows of the slot with the same name plus
// _data. Each test builds its own Dag, so no state passes from one to the next.
class DaglijstTest : public QObject {
    Q_OBJECT

private slots:
    void koppeling() {
        Dag d;
        QCOMPARE(d.lijst->datum(), d.datum);
        // The fixture has no enrolments, so this id passes through without naming one in the
        // store.
        d.lijst->zetSelectie(u"I_20251014"_s);
        QCOMPARE(d.selectie, u"I_20251014"_s);
        QCOMPARE(d.lijst->selectie(), u"I_20251014"_s);
        QCOMPARE(d.lijst->objectName(), u"daglijst"_s);
    }

    void lesuurblad_data() {
        QTest::addColumn<QString>("hoe");
        QTest::newRow("Gereed") << u"Gereed"_s;
        QTest::newRow("Return") << u"return"_s;
        QTest::newRow("Escape") << u"escape"_s;
        QTest::newRow("venster sluiten") << u"venster"_s;
    }
    void lesuurblad() {
        QFETCH(QString, hoe);
        Dag d;
        // Nothing is reset between the rounds, so the second fails if closing left anything
        // behind.
        for (int keer = 0; keer < 2; ++keer) {
            d.lijst->zetBewerken(u"di"_s);
            // QPointer becomes null when the sheet is deleted, so the end of its life can be
            // checked without a dangling pointer.
            QPointer<Lesuurblad> blad = d.lijst->lesuurblad();
            QVERIFY(blad && blad->isVisible());
            QCOMPARE(blad->lesuurId(), u"di"_s);
            sluit(blad, hoe);
            // The field and the accessor must be empty as soon as the sheet closes; the widget
            // itself may be deleted later from the event loop, hence the waiting check after them.
            QCOMPARE(d.lijst->bewerken(), std::nullopt);
            QCOMPARE(d.lijst->lesuurblad(), nullptr);
            QTRY_VERIFY(!blad);
        }
    }

    // Another hour takes the sheet's place; emptying the field from outside closes it.
    void anderLesuur() {
        Dag d;
        d.lijst->zetBewerken(u"di"_s);
        QPointer<Lesuurblad> eerste = d.lijst->lesuurblad();
        d.lijst->zetBewerken(u"do"_s);
        QCOMPARE(d.lijst->bewerken(), u"do"_s);
        QCOMPARE(d.lijst->lesuurblad()->lesuurId(), u"do"_s);
        QVERIFY(d.lijst->lesuurblad()->isVisible());
        QTRY_VERIFY(!eerste);
        // Taken before the field is emptied, so the deletion of this sheet can still be followed.
        QPointer<Lesuurblad> tweede = d.lijst->lesuurblad();
        d.lijst->zetBewerken(std::nullopt);
        QTRY_VERIFY(!tweede);
        QCOMPARE(d.lijst->bewerken(), std::nullopt);
    }

    // A vanished hour keeps its sheet open with the notice until it is closed.
    void verdwenenLesuur() {
        Dag d;
        d.lijst->zetBewerken(u"di"_s);
        d.a.zetLesuren({});
        QVERIFY(d.lijst->lesuurblad()->isVisible());
        QCOMPARE(d.lijst->lesuurblad()->fiche(), nullptr);
        QCOMPARE(d.lijst->bewerken(), u"di"_s);
        // This also needs the sheet to keep its "Gereed" button while it has no hour to show.
        sluit(d.lijst->lesuurblad(), u"Gereed"_s);
        QCOMPARE(d.lijst->bewerken(), std::nullopt);
    }

    void bladen_data() {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("hoe");
        // Three fields times three ways of closing gives nine rows, such as "tochdoor met Niet
        // nu".
        for (const QString& veld : {u"verplaatsen"_s, u"leswijziging"_s, u"tochdoor"_s}) {
            const QString knop = veld == u"tochdoor"_s ? u"Niet nu"_s : u"Annuleer"_s;
            QTest::addRow("%s met %s", qPrintable(veld), qPrintable(knop)) << veld << knop;
            QTest::addRow("%s met Escape", qPrintable(veld)) << veld << u"escape"_s;
            QTest::addRow("%s venster", qPrintable(veld)) << veld << u"venster"_s;
        }
    }
    void bladen() {
        QFETCH(QString, veld);
        QFETCH(QString, hoe);
        Dag d;
        const Verplaatsverzoek verplaats{d.moment(), u"I"_s};
        const Leswijzigingverzoek wijziging = Leswijzigingverzoek::afwezig(d.datum, d.moment());
        const QList<Lesmoment> momenten{d.moment()};
        // The last branch takes every other name, here and in blad. A new field needs a branch in
        // both, and a place in leeg.
        const auto open = [&] {
            if (veld == u"verplaatsen"_s)
                d.lijst->zetVerplaatsen(verplaats);
            else if (veld == u"leswijziging"_s)
                d.lijst->zetLeswijziging(wijziging);
            else
                d.lijst->zetTochdoor(momenten);
        };
        const auto blad = [&]() -> QDialog* {
            if (veld == u"verplaatsen"_s)
                return d.lijst->verplaatsblad();
            if (veld == u"leswijziging"_s)
                return d.lijst->leswijzigingblad();
            return d.lijst->tochdoorvraag();
        };
        const auto leeg = [&] {
            return !d.lijst->verplaatsen() && !d.lijst->leswijziging() && !d.lijst->tochdoor();
        };
        for (int keer = 0; keer < 2; ++keer) {
            open();
            QPointer<QDialog> dialoog = blad();
            QVERIFY(dialoog && dialoog->isVisible());
            // leeg covers all three fields, so this shows only that one is filled; that blad()
            // gave a dialog shows it was the right one.
            QVERIFY(!leeg());
            sluit(dialoog, hoe);
            QVERIFY(leeg());
            QCOMPARE(blad(), nullptr);
            QTRY_VERIFY(!dialoog);
        }
    }

    // The move and the change request are fields of their own: each sheet keeps its request.
    void verzoekenNaastElkaar() {
        Dag d;
        const Verplaatsverzoek verplaats{d.moment(), std::nullopt};
        const Leswijzigingverzoek dag = Leswijzigingverzoek::verplaatsDag(d.datum);
        d.lijst->zetVerplaatsen(verplaats);
        d.lijst->zetLeswijziging(dag);
        QCOMPARE(d.lijst->verplaatsen(), verplaats);
        QCOMPARE(d.lijst->leswijziging(), dag);
        QVERIFY(d.lijst->verplaatsblad() && d.lijst->leswijzigingblad());
        d.lijst->leswijzigingblad()->reject();
        QCOMPARE(d.lijst->leswijziging(), std::nullopt);
        QCOMPARE(d.lijst->verplaatsen(), verplaats);
        QVERIFY(d.lijst->verplaatsblad()->isVisible());
        // The same request again leaves the sheet; another pupil of the moment replaces it.
        QPointer<QDialog> blad = d.lijst->verplaatsblad();
        // A newly built request with equal values: it is compared by content, not by identity.
        d.lijst->zetVerplaatsen(Verplaatsverzoek{d.moment(), std::nullopt});
        QCOMPARE(d.lijst->verplaatsblad(), blad.data());
        d.lijst->zetVerplaatsen(Verplaatsverzoek{d.moment(), u"I"_s});
        // If the old sheet is already deleted, blad is null and this asks only that a new sheet
        // exists.
        QVERIFY(d.lijst->verplaatsblad() != blad.data());
    }

    void verwijdering() {
        Dag d;
        // Counts runs of the delete action, which tells giving up (0) from confirming (1).
        int verwijderd = 0;
        d.lijst->zetVerwijdering(Verwijdering::maak(u"de les van dinsdag"_s, [&] { ++verwijderd; }));
        QVERIFY(d.lijst->verwijdering());
        QPointer<QDialog> vraag = d.lijst->verwijderingsdialoog();
        QVERIFY(vraag && vraag->isVisible());
        QTest::keyClick(vraag, Qt::Key_Escape);
        QCOMPARE(d.lijst->verwijdering(), std::nullopt);
        QCOMPARE(verwijderd, 0);

        d.lijst->zetVerwijdering(Verwijdering::maak(u"de les van dinsdag"_s, [&] { ++verwijderd; }));
        QVERIFY(d.lijst->verwijdering());
        sluit(d.lijst->verwijderingsdialoog(), u"Verwijder"_s);
        QCOMPARE(d.lijst->verwijdering(), std::nullopt);
        // Exactly 1: the request dropped with Escape did not run along with the confirmed one.
        QCOMPARE(verwijderd, 1);
    }
};

// QTEST_MAIN creates the application object that widgets need. The .moc include belongs here
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(DaglijstTest)
#include "DaglijstTest.moc"
