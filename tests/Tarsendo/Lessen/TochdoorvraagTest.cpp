// The question after lessons were set to go ahead again, and the mail it sends.
#include "../../Kern/Deelwinkel.h"
#include "../../Kern/Wijzigingsdienst.h"
#include "../Afdruk.h"

#include "Tarsendo/Lessen/Tochdoorvraag.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

using namespace Qt::StringLiterals;

class TochdoorvraagTest : public QObject {
    Q_OBJECT

private slots:
    // Where no server sends, the answer and its sentence say the mail goes to the outbox.
    void vraag_data() {
        // The rows combine two situations with two answers. An empty reden leaves the service as
        // it was set up; a filled one is the reason it cannot send, and changes both the button
        // and the explanation. The explanation is shown before the choice, so it is the same for
        // both answers.
        QTest::addColumn<QString>("reden");
        QTest::addColumn<QString>("antwoord");
        QTest::addColumn<int>("mails");
        QTest::addColumn<QString>("uitleg");
        const QString verstuurd = u"De ouders van 2 leerlingen krijgen een mail dat de les toch doorgaat."_s;
        const QString klaar = u"De mail aan de ouders van 2 leerlingen dat de les toch doorgaat, komt in het "
                              u"postvak: versturen kan pas met een cloudaccount."_s;
        QTest::newRow("mail") << QString() << u"Mail de leerlingen"_s << 1 << verstuurd;
        QTest::newRow("niet nu") << QString() << u"Niet nu"_s << 0 << verstuurd;
        // The service is still called once here: putting the mail in the outbox goes through the
        // same request as sending it.
        QTest::newRow("postvak") << u"versturen kan pas met een cloudaccount"_s << u"Zet in het postvak"_s
                                 << 1 << klaar;
        QTest::newRow("postvak, niet nu")
            << u"versturen kan pas met een cloudaccount"_s << u"Niet nu"_s << 0 << klaar;
    }
    void vraag() {
        QFETCH(QString, reden);
        QFETCH(QString, antwoord);
        QFETCH(int, mails);
        QFETCH(QString, uitleg);
        Deelwinkel<Wijzigingsdienst> w;
        Administratie& a = w.a;
        const std::shared_ptr<Wijzigingsdienst>& delen = w.delen;
        delen->bericht = u"?"_s; // the send must clear it
        if (!reden.isEmpty())
            delen->reden = reden;
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A"_s)});
        QList<Leerling> leerlingen;
        QList<Inschrijving> leden;
        // Two pupils with an address each, P1 and P2, both enrolled in hour U; they are the "2
        // leerlingen" in the expected sentence.
        for (const QString& id : {u"1"_s, u"2"_s}) {
            Leerling l = leerling(u"P"_s + id, u"A"_s, u"Kind "_s + id);
            l.contact = {contactgegeven(u"c"_s + id, Contactgegeven::Soort::email, id + u"@x.be"_s)};
            leerlingen.append(l);
            Inschrijving i = inschrijving(u"I"_s + id, u"P"_s + id);
            i.lesuurIds = {u"U"_s};
            leden.append(i);
        }
        a.zetLeerlingen(leerlingen);
        a.zetLesuren({lesuur(u"U"_s, u"A"_s)});
        a.zetInschrijvingen(leden);
        const QList<Lesmoment> momenten{{u"U"_s, dagInBrussel(2025, 10, 20, 0), std::nullopt}};

        QWidget venster;
        venster.show();
        // The box also has the window as its parent. It is declared later and so destroyed first,
        // which takes it off the parent's list and prevents a second delete.
        std::unique_ptr<QMessageBox> vraag(Tochdoorvraag::maak(a, momenten, &venster));
        QCOMPARE(vraag->text(), u"Wil je de leerlingen verwittigen?"_s);
        QCOMPARE(vraag->informativeText(), uitleg);
        // Unlike exec(), open() returns at once, so the test can go on and press a button itself.
        vraag->open();
        afdruk(*vraag, u"tochdoorvraag"_s);
        // Collected first so that a failed check prints the button texts that were really there.
        QStringList knoppen;
        for (QAbstractButton* knop : vraag->buttons())
            knoppen.append(knop->text());
        QVERIFY2(knoppen.contains(antwoord), qPrintable(knoppen.join(u", "_s)));
        // Only the two answers: no button still says the mail leaves from here.
        QCOMPARE(knoppen.size(), 2);
        for (QAbstractButton* knop : vraag->buttons())
            if (knop->text() == antwoord)
                knop->click();
        // Keeps the event loop running until the count matches, since the request may come later
        // than the click.
        QTRY_COMPARE(delen->keer, mails);
        if (mails) {
            // True marks a lesson that goes ahead after all; the mail after a move passes false.
            QCOMPARE(delen->doorgaan, std::optional(true));
            QCOMPARE(delen->bericht, QString());
        }
    }
};

// A message box is a widget and needs a full QApplication.
QTEST_MAIN(TochdoorvraagTest)
#include "TochdoorvraagTest.moc"
