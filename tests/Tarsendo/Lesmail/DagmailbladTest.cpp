// The daily mail sheet on screen: its cards, what a run locks while it goes, the address lines after
// it, and the typed messages kept when the sheet closes.
#include "Tarsendo/Lesmail/Dagmailblad.h"

#include "Afdruk.h"
#include "Dagmailopstelling.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Hoofdscherm/Verzendpil.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Tabel.h"

#include "Metatypen.h"
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// Cards go by the object name "regel-" plus the row id, so the row "ann" is found as "regel-ann".
// The result is null as long as no card of that name exists; most tests use it without a check, so
// they must ask for a card that is already built.
QWidget* kaart(QWidget& blad, const QString& id) {
    return blad.findChild<QWidget*>(u"regel-"_s + id);
}

// A missing card or label gives an empty text instead of a crash, so a QTRY_COMPARE on it can keep
// polling until the label is there.
QString tekstIn(QWidget* waar, const QString& naam) {
    QLabel* label = waar ? waar->findChild<QLabel*>(naam) : nullptr;
    return label ? label->text() : QString();
}

// Gathers the text of every status pill below the widget. Comparing the whole list with one entry
// also proves that the card has no second pill.
QStringList pillen(QWidget* waar) {
    QStringList uit;
    for (Statuspil* pil : waar->findChildren<Statuspil*>())
        uit.append(pil->getoond());
    return uit;
}

} // namespace

// Each test builds its own Dagmailopstelling and sheet, so nothing carries over from one test to
// the next and their order is free. Widgets are found by object name, which makes those names part
// of what is tested.
class DagmailbladTest : public QObject {
    Q_OBJECT

private slots:
    // Follows one sheet through three states: ready, held halfway through the run, and done. The
    // gate in the setup keeps the run busy for as long as the middle checks need.
    void tijdensEnNaEenRun() {
        Dagmailopstelling o;
        std::shared_ptr<Dagmail> dag = o.dag();
        Dagmailblad blad(dag);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QCOMPARE(blad.width(), 560);
        // The setup has two rows, "ann" and "groep"; the number on the send button below counts
        // the same two.
        QCOMPARE(blad.findChildren<Blokkaart*>().size(), 2);
        auto* verstuur = blad.findChild<Bladknop*>(u"verstuur"_s);
        QCOMPARE(verstuur->text(), u"Verstuur 2 mails"_s);
        QVERIFY(verstuur->isEnabled());
        // The busy widget exists from the start and is only hidden, so the lookup gives a widget
        // here as well as during the run.
        QVERIFY(!blad.findChild<QWidget*>(u"bezig"_s)->isVisible());
        QCheckBox* mee = kaart(blad, u"ann"_s)->findChild<QCheckBox*>(u"mee"_s);
        QCOMPARE(mee->accessibleName(), u"De les van Ann Peeters mailen"_s);
        // A recipient's checkbox is named "naar-" plus the mail address, so this also checks that
        // the address reached the card.
        QVERIFY(kaart(blad, u"ann"_s)->findChild<QCheckBox*>(u"naar-mama.peeters@x.be"_s));
        QVERIFY(blad.findChild<QLabel*>(u"voetnoot"_s)->isVisible());
        afdruk(blad, u"dagmailblad"_s);
        // Ann goes first and is held up, the group waits its turn.
        o.delen->opgehouden = true;
        // The gate has to be started before the click, because the click starts the run at once.
        // The run then stays busy until finish() is called further down.
        o.delen->poort.start();
        QTest::mouseClick(verstuur, Qt::LeftButton);
        QVERIFY(dag->isBezig());
        // The run is busy as soon as the click returns, but the button may follow a little later,
        // hence the polling here and not on the line before.
        QTRY_VERIFY(!verstuur->isEnabled());
        QVERIFY(blad.findChild<QWidget*>(u"bezig"_s)->isVisible());
        // Cards are looked up again at each stage and not kept from before, since a run changes
        // what is in them: this one loses its message field once it is sent.
        QWidget* groep = kaart(blad, u"groep"_s);
        QVERIFY(!groep->findChild<QCheckBox*>(u"mee"_s)->isEnabled());
        QVERIFY(!groep->findChild<QWidget*>(u"lijst"_s)->isEnabled());
        QVERIFY(!groep->findChild<Pilknop*>(u"materiaalToevoegen"_s)->isEnabled());
        QVERIFY(!groep->findChild<QPlainTextEdit*>(u"bericht"_s)->isEnabled());
        // Sending doesn't tie the user to the sheet: the close cross stays usable while all the
        // editing controls are locked.
        QVERIFY(blad.findChild<Sluitkruis*>()->isEnabled());
        QTest::qWait(150);
        afdruk(blad, u"dagmailblad-bezig"_s);

        // Lets the held mail go on, after which the run can work through the group and end.
        o.delen->poort.finish();
        QTRY_VERIFY(!dag->isBezig());
        // Polls for the first address line, as the cards may be refreshed after the run ends. A
        // group gets only a number of addresses, while a pupil's card names them.
        QTRY_COMPARE(tekstIn(kaart(blad, u"groep"_s), u"adresregel"_s), u"Naar 2 adressen, in bcc."_s);
        QCOMPARE(tekstIn(kaart(blad, u"ann"_s), u"adresregel"_s),
                 u"Naar mama.peeters@x.be, papa.peeters@x.be."_s);
        QCOMPARE(pillen(kaart(blad, u"groep"_s)), QStringList{u"VERSTUURD"_s});
        // A sent card is read-only: no editing block, its checkbox locked.
        QVERIFY(!kaart(blad, u"groep"_s)->findChild<QPlainTextEdit*>());
        QVERIFY(!kaart(blad, u"groep"_s)->findChild<QCheckBox*>(u"mee"_s)->isEnabled());
        QCOMPARE(verstuur->text(), u"Alles verstuurd"_s);
        QVERIFY(!verstuur->isEnabled());
        afdruk(blad, u"dagmailblad-verstuurd"_s);
    }

    // A card taken out shows "Niet mee"; what was typed goes back to the lesson when the sheet closes.
    void nietMeeEnBerichtBewaard() {
        Dagmailopstelling o;
        std::shared_ptr<Dagmail> dag = o.dag();
        // On the heap because WA_DeleteOnClose makes the sheet delete itself when it closes; a
        // sheet on the stack would then be destroyed twice.
        auto* blad = new Dagmailblad(dag);
        blad->setAttribute(Qt::WA_DeleteOnClose);
        blad->show();
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        kaart(*blad, u"groep"_s)->findChild<QCheckBox*>(u"mee"_s)->click();
        QTRY_COMPARE(pillen(kaart(*blad, u"groep"_s)), QStringList{u"NIET MEE"_s});
        QVERIFY(!kaart(*blad, u"groep"_s)->findChild<QWidget*>(u"bewerkblok"_s));
        // The count follows the ticks: two rows less the group leaves one, and the word changes to
        // the singular.
        QCOMPARE(blad->findChild<Bladknop*>(u"verstuur"_s)->text(), u"Verstuur 1 mail"_s);
        auto* bericht = kaart(*blad, u"ann"_s)->findChild<QPlainTextEdit*>(u"bericht"_s);
        QTest::keyClicks(bericht, u"Goed gewerkt"_s);
        // Escape closes the sheet and so deletes it. From here neither the sheet nor its message
        // field may be touched, which is why the result is read from the administration.
        QTest::keyClick(blad, Qt::Key_Escape);
        QTRY_COMPARE(o.a.lessen().constFirst().mailbericht, u"Goed gewerkt"_s);
    }

    // A busy day: the cards are built down to past the bottom of the view, and scrolling on shows
    // every next card, with its own lesson, in its place in the order of the day.
    void drukkeDag() {
        Dagmailopstelling o;
        QList<Leerling> leerlingen = o.a.leerlingen();
        QList<Inschrijving> inschrijvingen = o.a.inschrijvingen();
        QList<Les> lessen = o.a.lessen();
        // Each extra pupil gets an address, an enrolment in hour U1 and a lesson of its own. The
        // number in the names keeps them apart, so a card showing another row's lesson would fail
        // on its title below.
        for (int i = 0; i < 40; ++i) {
            const QString n = QString::number(i);
            Leerling l = leerling(u"PX"_s + n, u"A1"_s, u"Leerling"_s, n);
            l.contact = {Dagmailopstelling::adres(u"CX"_s + n, u"leerling"_s + n + u"@x.be"_s)};
            leerlingen.append(l);
            Inschrijving x = inschrijving(u"IX"_s + n, u"PX"_s + n);
            x.lesuurIds = {u"U1"_s};
            inschrijvingen.append(x);
            lessen.append(Dagmailopstelling::lesOp(u"les"_s + n, u"IX"_s + n, u"Oefening "_s + n));
        }
        // The longer lists go back before the daily mail is made, so that it sees all of them: 2
        // rows from the setup and 40 new ones make 42.
        o.a.zetLeerlingen(leerlingen);
        o.a.zetInschrijvingen(inschrijvingen);
        o.a.zetLessen(lessen);
        std::shared_ptr<Dagmail> dag = o.dag();
        Dagmailblad blad(dag);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QCOMPARE(dag->regels().size(), 42);
        // A loose upper limit: it proves that the cards aren't all built at once, without fixing
        // how many fit in the view.
        QVERIFY2(blad.findChildren<Blokkaart*>().size() < 20,
                 qPrintable(QString::number(blad.findChildren<Blokkaart*>().size()) + u" cards built"_s));
        QVERIFY(blad.findChild<QLabel*>(u"voetnoot"_s));

        auto* schuif = blad.findChild<QScrollArea*>();
        QWidget* beeld = schuif->viewport();
        QScrollBar* balk = schuif->verticalScrollBar();
        // Steps of half a page make each view overlap the one before, so no card is skipped; with
        // a page of 600 the stops are 0, 300, 600. The maximum is read again on each turn because
        // the content may change height as cards are built.
        for (int waarde = 0; waarde <= balk->maximum(); waarde += balk->pageStep() / 2) {
            balk->setValue(waarde);
            // Nothing here waits or handles events after the scroll, so the cards in view must be
            // built before setValue() returns. Only direct children are taken, since widgets
            // inside a card may have no name.
            for (QWidget* w : schuif->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // Positions are turned into viewport coordinates first, because a child's own
                // position is relative to the full scrolled content.
                if (w->isHidden() ||
                    !QRect(w->mapTo(beeld, QPoint(0, 0)), w->size()).intersects(beeld->rect()))
                    continue;
                QVERIFY2(!w->objectName().isEmpty(), "a card in view is not built");
            }
        }
        // Also proves that cards stay built after they have scrolled out of view.
        QCOMPARE(blad.findChildren<Blokkaart*>().size(), 42);
        // Starts below zero so that a first card at the very top, at 0, still counts as lower.
        int boven = -1;
        for (const Dagmail::Regel& regel : dag->regels()) {
            QWidget* k = kaart(blad, regel.id());
            QVERIFY(k);
            QCOMPARE(tekstIn(k, u"titel"_s), dag->titel(regel));
            QVERIFY(k->y() > boven);
            boven = k->y();
        }
    }

    // A family name or a typed message that looks like markup shows as typed.
    void namenAlsTekst() {
        Dagmailopstelling o;
        QList<Leerling> leerlingen = o.a.leerlingen();
        leerlingen[0].familienaam = u"<b>Peeters</b>"_s;
        o.a.zetLeerlingen(leerlingen);
        std::shared_ptr<Dagmail> dag = o.dag();
        dag->zetBericht({{u"ann"_s, u"<i>Goed</i> gedaan"_s}});
        Dagmailblad blad(dag);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QLabel* titel = kaart(blad, u"ann"_s)->findChild<QLabel*>(u"titel"_s);
        QCOMPARE(titel->text(), u"Ann <b>Peeters</b>"_s);
        // The text alone proves little, as a label returns its markup unchanged even when it
        // renders it. Qt's default format guesses from the content and would show the name in
        // bold.
        QCOMPARE(titel->textFormat(), Qt::PlainText);
        QCOMPARE(kaart(blad, u"ann"_s)->findChild<QPlainTextEdit*>(u"bericht"_s)->toPlainText(),
                 u"<i>Goed</i> gedaan"_s);
    }

    // Without lessons to mail only the empty text shows, and the button is off.
    void leeg() {
        Dagmailopstelling o;
        o.a.zetLessen({});
        Dagmailblad blad(o.dag());
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QVERIFY(blad.findChild<QLabel*>(u"leeg"_s)->isVisible());
        // The footnote isn't merely hidden on an empty day: it isn't there at all.
        QVERIFY(!blad.findChild<QLabel*>(u"voetnoot"_s));
        QVERIFY(blad.findChildren<Blokkaart*>().isEmpty());
        QVERIFY(!blad.findChild<Bladknop*>(u"verstuur"_s)->isEnabled());
    }

    // Pictures of the sample school: a pupil's lesson and a group lesson with a note, and the notice
    // after the run.
    void afdrukken() {
        if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
            QSKIP("Only pictures");
        Dagmailopstelling o;
        Administratie& a = o.a;
        a.zetAcademies(Voorbeeld::academies());
        a.zetSchooljaar(Schooljaar{2026});
        Lesuur samenspel = lesuur(u"samenspel"_s, Voorbeeld::eersteAcademieId, 2026, Weekdag::woensdag, 960);
        samenspel.vak = u"Samenspel koper"_s;
        a.zetLesuren(Voorbeeld::lesuren() + QList<Lesuur>{samenspel});
        a.zetLeerlingen(Voorbeeld::leerlingen());
        QList<Inschrijving> inschrijvingen = Voorbeeld::inschrijvingen();
        QStringList opHetUur;
        QStringList leerlingen;
        for (const Inschrijving& i : std::as_const(inschrijvingen))
            if (i.lesuurIds.contains(u"voorbeeld-uur-1"_s)) {
                // Both lists grow together, so the same index gives an enrolment and its pupil.
                opHetUur.append(i.id);
                leerlingen.append(i.leerlingId);
            }
        QVERIFY(opHetUur.size() >= 2);
        QStringList groep;
        for (int n = 0; n < 2; ++n) {
            // The first two pupils of the hour get a second enrolment, for the ensemble, so they
            // appear both in their own lesson and in the group.
            Inschrijving lid = inschrijving(u"samenspel-"_s + QString::number(n), leerlingen.at(n), 2026,
                                            u"Samenspel koper"_s);
            lid.lesuurIds = {u"samenspel"_s};
            inschrijvingen.append(lid);
            groep.append(lid.id);
        }
        a.zetInschrijvingen(inschrijvingen);
        const QDateTime dag = dagInBrussel(2026, 10, 14, 14);
        Les eerste = les(u"les-1"_s, opHetUur.at(0), 2026);
        eerste.datum = dag;
        eerste.opdrachten = u"Toonladder van Bes, twee octaven, legato"_s;
        eerste.mailbericht = u"Mooi gespeeld vandaag!"_s;
        Les tweede = les(u"les-2"_s, opHetUur.at(1), 2026);
        tweede.datum = dag;
        tweede.opdrachten = u"Etude 4 tot maat 16"_s;
        // A group lesson hangs on an enrolment id derived from the lesson hour, not on that of one
        // pupil. The note below is keyed by the member's own enrolment.
        Les samen = les(u"les-groep"_s, Les::groepsinschrijvingId(u"samenspel"_s), 2026);
        samen.datum = dagInBrussel(2026, 10, 14, 16);
        samen.opdrachten = u"Partij van de Intrada thuis doornemen"_s;
        samen.notities = {{groep.at(0), u"Let op de inzetten in maat 9"_s}};
        a.zetLessen({eerste, tweede, samen});
        auto dagmail = std::make_shared<Dagmail>(a, dagInBrussel(2026, 10, 14, 9));
        QCOMPARE(dagmail->regels().size(), 3);
        // Leaves two of the three rows to send, matching the two answers set below: one mail that
        // left and one put ready.
        dagmail->zetGaatMee(dagmail->regels().at(1), false);
        Dagmailblad blad(dagmail);
        blad.resize(blad.width(), 760);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QTest::qWait(100);
        // Takes the scrolled content itself, so cards outside the view are in the picture too; the
        // next one shows the sheet as it stands on screen.
        afdruk(*blad.findChild<QScrollArea*>()->widget(), u"dagmailblad-voorbeeld"_s);
        afdruk(blad, u"dagmailblad-voorbeeld-blad"_s);

        o.delen->vertraging = 0;
        o.delen->antwoorden = {Verzendantwoord::vertrokken(), Verzendantwoord::klaargezet()};
        blad.model().verstuur();
        QTRY_VERIFY(!dagmail->isBezig());
        QTest::qWait(100);
        afdruk(*blad.findChild<QScrollArea*>()->widget(), u"dagmailblad-voorbeeld-verstuurd"_s);
        std::unique_ptr<Verzendpil> pil(Dagmailmelding::maak(
            dagmail, [] {}, o.wekker));
        pil->show();
        QVERIFY(QTest::qWaitForWindowExposed(pil.get()));
        afdruk(*pil, u"dagmailmelding"_s);
    }

    void hoogte_data() {
        QTest::addColumn<std::optional<int>>("beschikbaar");
        QTest::addColumn<int>("dak");
        QTest::newRow("geen venster") << std::optional<int>() << 680;
        QTest::newRow("laag venster") << std::optional(300) << 360;
        QTest::newRow("hoog venster") << std::optional(1400) << 760;
        QTest::newRow("tussenin") << std::optional(600) << 600;
    }
    // The available height is kept between 360 and 760: 300 is raised to 360, 1400 is cut to 760
    // and 600 passes unchanged. Without a window to measure, the result is 680.
    void hoogte() {
        QFETCH(std::optional<int>, beschikbaar);
        QFETCH(int, dak);
        QCOMPARE(Dagmailblad::dak(beschikbaar), dak);
    }
};

// Real widgets need a QApplication, which this macro creates; the guiless variant used for the
// model test would not do here.
QTEST_MAIN(DagmailbladTest)
#include "DagmailbladTest.moc"
