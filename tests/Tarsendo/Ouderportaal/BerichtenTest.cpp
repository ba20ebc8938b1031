// The message views drawn offscreen: what a family typed shows as typed text (never as markup),
// the inbox's cards follow the store, Ctrl+Return sends only what can be sent, and the window's
// notice leads to the inbox. With PALVARO_AFDRUKMAP set it saves pictures of the inbox with both
// cards and empty, the reply sheet with a failure, the strip and the notice in the title bar.
#include "Berichtenwinkel.h"

#include "../Afdruk.h"
#include "Gebeurtenissen.h"

#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstvak.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Ouderportaal/Berichten.h"
#include "Tarsendo/Ouderportaal/Ouderantwoordblad.h"
#include "Tarsendo/Ouderportaal/Ouderberichtmelding.h"
#include "Tarsendo/Ouderportaal/Ouderberichtrij.h"
#include "Tarsendo/Ouderportaal/Ouderberichtstrook.h"

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString opmaak = u"<b>Vet</b> <a href=\"https://x.test\">klik</a>"_s;

// The labels that show the marked-up text: each as plain text, the text whole.
int opmaaklabels(const QWidget& w) {
    int n = 0;
    for (const QLabel* label : w.findChildren<QLabel*>())
        if (label->text().contains(u"<b>Vet</b>"_s)) {
            if (label->textFormat() != Qt::PlainText)
                return -1;
            ++n;
        }
    return n;
}

// A main window over the sample school and the families' messages, on the inbox.
struct Berichtenvenster {
    Opstelling o;
    std::shared_ptr<Administratie> a{o.maakOp(std::make_shared<Nepbewaarplaats>(o.g)).release()};
    std::unique_ptr<HoofdScherm> scherm;

    Berichtenvenster() {
        zetVoorbeeld(*a);
        a->zetGeladen(true);
    }
    HoofdScherm& maak(Zijbalkkeuze keuze, QSize maat) {
        scherm = std::make_unique<HoofdScherm>(a, nullptr, nullptr, o.voorkeuren, nullptr,
                                               HoofdScherm::Opties{keuze, false, true});
        scherm->resize(maat);
        scherm->show();
        verwerkGebeurtenissen();
        return *scherm;
    }
};

} // namespace

class BerichtenTest : public QObject {
    Q_OBJECT

private slots:
    void opmaakBlijftTekst() {
        Berichtenwinkel w;
        Ouderbericht b = gezinsbericht(u"B1"_s, u"P1"_s, 0, false, opmaak + u"@x.be"_s);
        b.tekst = opmaak;
        b.leerlingnaam = opmaak;
        w.a.zetOuderberichten({b});
        w.a.zetNieuwOuderbericht(b);

        Berichten inbox(w.a);
        QCOMPARE(opmaaklabels(inbox), 3); // name, message, sender
        QCOMPARE(inbox.rijen().first()->tekst()->text(), opmaak);
        Ouderberichtstrook strook(w.a, u"P1"_s);
        QCOMPARE(opmaaklabels(strook), 2); // message, sender
        Ouderantwoordblad blad(w.a, b);
        QCOMPARE(opmaaklabels(blad), 3); // title, addressee, quote
        Ouderberichtmelding melding(w.a, b, {});
        QCOMPARE(opmaaklabels(melding), 1);
    }

    void ctrlReturnVerstuurtAlleenWatKan() {
        Berichtenwinkel w;
        auto* blad = new Ouderantwoordblad(w.a, gezinsbericht(u"B1"_s, u"P1"_s, 0));
        QPointer<Ouderantwoordblad> open(blad);
        blad->setAttribute(Qt::WA_DeleteOnClose);
        blad->show();
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        QPlainTextEdit* editor = blad->vak()->editor();
        QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(w.post->teksten.isEmpty());
        QVERIFY(!blad->verstuurknop()->isEnabled());
        QTest::keyClicks(editor, u"   "_s);
        QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(w.post->teksten.isEmpty());
        // A plain Return is a new line in the answer.
        QTest::keyClicks(editor, u"Dag"_s);
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(open && w.post->teksten.isEmpty());
        QVERIFY(blad->verstuurknop()->isEnabled());
        QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(w.post->teksten, QStringList{u"Dag"_s});
        QTRY_VERIFY(!open);
    }

    void misluktBlijftOpen() {
        Berichtenwinkel w;
        w.post->antwoorden = {Verzendantwoord::mislukt(u"Het ouderportaal antwoordt niet."_s)};
        Ouderantwoordblad blad(w.a, voorbeeldberichten().first(), nullptr, belgischeKalender());
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QVERIFY(!blad.foutregel()->isVisible());
        QTest::keyClicks(blad.vak()->editor(), u"Dat is goed, tot morgen om half vijf."_s);
        blad.verstuurknop()->click();
        QVERIFY(blad.isVisible());
        QVERIFY(blad.foutregel()->isVisible());
        QCOMPARE(blad.foutregel()->text(), u"Versturen lukte niet: Het ouderportaal antwoordt niet."_s);
        QCOMPARE(blad.vak()->tekst(), u"Dat is goed, tot morgen om half vijf."_s);
        QVERIFY(blad.verstuurknop()->isEnabled());
        afdruk(blad, u"antwoordblad-mislukt"_s);
    }

    // The cards follow the store: "Gelezen" moves a row down, "Alles gelezen" empties the first card,
    // a row's "Verwijder" asks first.
    void inboxVolgtDeWinkel() {
        Berichtenwinkel w;
        Berichten inbox(w.a);
        QVERIFY(inbox.findChild<QWidget*>(u"leeg"_s));
        w.a.zetOuderberichten(voorbeeldberichten());
        verwerkGebeurtenissen();
        QVERIFY(!inbox.findChild<QWidget*>(u"leeg"_s));
        auto* ongelezen = inbox.findChild<QWidget*>(u"ongelezen"_s);
        QVERIFY(ongelezen && inbox.findChild<QWidget*>(u"gelezen"_s));
        QCOMPARE(ongelezen->findChildren<Ouderberichtrij*>().size(), 2);
        // A sender without an address: no "Antwoorden…", the mail link stays.
        const QList<Ouderberichtrij*> rijen = ongelezen->findChildren<Ouderberichtrij*>();
        for (Ouderberichtrij* rij : rijen)
            QCOMPARE(bool(rij->knop(u"Antwoorden…"_s)), rij->model().bericht().van.contains(u'@'));
        rijen.first()->knop(u"Gelezen"_s)->click();
        verwerkGebeurtenissen();
        QCOMPARE(inbox.findChild<QWidget*>(u"ongelezen"_s)->findChildren<Ouderberichtrij*>().size(), 1);
        inbox.findChild<Pilknop*>(u"allesGelezen"_s)->click();
        verwerkGebeurtenissen();
        QVERIFY(!inbox.findChild<QWidget*>(u"ongelezen"_s));
        inbox.rijen().first()->knop(u"Verwijder"_s)->click();
        QCOMPARE(inbox.vraag()->titel(), u"Bericht verwijderen?"_s);
        inbox.vraag()->annuleer();
        verwerkGebeurtenissen();
        QCOMPARE(w.a.ouderberichten().size(), 4);
    }

    // The inbox as the window shows it, with both cards and empty, at the usual and the least size;
    // the notice leads there and goes.
    void inboxInHetVenster_data() {
        QTest::addColumn<QSize>("maat");
        QTest::newRow("1440x900") << QSize(1440, 900);
        QTest::newRow("900x560") << QSize(900, 560);
    }

    void inboxInHetVenster() {
        QFETCH(QSize, maat);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        Berichtenvenster v;
        HoofdScherm& s = v.maak(Zijbalkkeuze::vandaag, maat);
        const QList<Ouderbericht> berichten = voorbeeldberichten();
        v.a->zetOuderberichten(berichten);
        v.a->zetNieuwOuderbericht(berichten.first());
        verwerkGebeurtenissen();
        Ouderberichtmelding* melding = nullptr;
        QTRY_VERIFY((melding = s.findChild<Ouderberichtmelding*>()) && melding->isVisible());
        QTest::qWait(100);
        afdruk(s, u"melding-"_s + tag);
        melding->bekijkknop()->click();
        QTRY_VERIFY(s.findChild<Berichten*>() && s.findChild<Berichten*>()->isVisible());
        QVERIFY(!v.a->nieuwOuderbericht());
        QTRY_VERIFY(!s.findChild<Ouderberichtmelding*>());
        QVERIFY(!v.a->ouderberichten().first().gelezenOp);
        QTest::qWait(100); // the layout settles before the picture
        afdruk(s, u"inbox-"_s + tag);
        v.a->zetOuderberichten({});
        verwerkGebeurtenissen();
        QVERIFY(s.findChild<Berichten*>()->findChild<QWidget*>(u"leeg"_s));
        QTest::qWait(100);
        afdruk(s, u"inbox-leeg-"_s + tag);
    }
};

QTEST_MAIN(BerichtenTest)
#include "BerichtenTest.moc"
