// The enrolment card on screen: a drop of hour ids and its refusal, the refusal of dragged plain
// text, the layout at 559 and 560 points, and pictures with the sample data.
#include "../Afdruk.h"
#include "Kaartopstelling.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Inschrijvingen/Jaargegevens.h"
#include "Tarsendo/Inschrijvingen/Lesurensectie.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QAbstractButton>
#include <QDropEvent>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Puts the real Jaargegevens widget on screen and checks what a user would see and set off there.
// Most tests fill a store through Kaartopstelling, show the card, wait until its window is
// exposed, and only then ask for visibility and geometry, since isVisible() and the layout mean
// little before that. Drops go in through neem or a hand-made drop event, and their effect is read
// both from the section's widgets and from the stored enrolment. The last test uses the sample
// data and renders images, with a few checks on layout and height.
class JaargegevensTest : public QObject {
    Q_OBJECT

private slots:
    void dropEnWeigering() {
        Kaartopstelling k;
        // U1 and U2 share a Tuesday, at 14:00 and 16:00, so U2 will be refused once U1 is taken;
        // U8 on Wednesday is free to add.
        k.voegLesuurToe(Kaartopstelling::uur(u"U1"_s, Weekdag::dinsdag));
        k.voegLesuurToe(Kaartopstelling::uur(u"U2"_s, Weekdag::dinsdag, 960));
        k.voegLesuurToe(Kaartopstelling::uur(u"U8"_s, Weekdag::woensdag));
        k.wijzig([](Inschrijving& i) { i.lesuurIds = {u"U1"_s}; });
        QList<LeerlingficheModel::Rechterkolom> geopend;
        // The callback writes into geopend by reference, so that list is declared first and
        // outlives the card.
        Jaargegevens kaart(k.a, u"I1"_s, Sleepsoort::geen,
                           [&](LeerlingficheModel::Rechterkolom kolom) { geopend.append(kolom); });
        kaart.resize(700, 400);
        kaart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kaart));
        Lesurensectie* sectie = kaart.lesuren();
        QVERIFY(!sectie->sleepvak()->actief());
        // The card was built with no drag going on; the section becomes a drop target only when
        // hours are being dragged.
        kaart.zetSleepsoort(Sleepsoort::lesuur);
        QVERIFY(sectie->sleepvak()->actief());

        // Dragged plain text is no drop of hours, even with an hour's id in it.
        QMimeData tekst;
        tekst.setText(u"U8"_s);
        // Sent straight to the list widget, without a drag before it. The event keeps only a
        // pointer to the mime data, and sendEvent returns after handling, so the result can be
        // read at once.
        QDropEvent neer(QPointF(5, 5), Qt::CopyAction, &tekst, Qt::LeftButton, {});
        QCoreApplication::sendEvent(sectie->lijst(), &neer);
        QVERIFY(!neer.isAccepted());
        QCOMPARE(k.ik().lesuurIds, QStringList{u"U1"_s});

        // The sentence names the hour that is in the way, 14:00–14:50, and not the 16:00 hour that
        // was dropped.
        QVERIFY(!sectie->neem({u"U2"_s}));
        QVERIFY(sectie->melding()->isVisible());
        QCOMPARE(sectie->melding()->text(),
                 u"Dit vak heeft op dinsdag al een lesuur (14:00–14:50). Haal dat er eerst uit."_s);
        QCOMPARE(sectie->wisknoppen().size(), 1);
        QCOMPARE(sectie->titel()->text(), u"Lesuur"_s);

        // A drop that succeeds clears the earlier refusal, adds a second take-out button and turns
        // the title into the plural.
        QVERIFY(sectie->neem({u"U8"_s}));
        QVERIFY(!sectie->melding()->isVisible());
        QCOMPARE(sectie->wisknoppen().size(), 2);
        QCOMPARE(sectie->titel()->text(), u"Lesuren"_s);
        QVERIFY(!sectie->hint()->isVisible());

        // The take-out asks first.
        static_cast<QAbstractButton*>(sectie->wisknoppen().at(1))->click();
        QCOMPARE(sectie->vraag()->titel(), u"Ann Peeters uit woensdag 14:00–14:50 halen?"_s);
        // Until this confirmation the hour is still in the enrolment; the button alone only raises
        // the question.
        sectie->vraag()->bevestig();
        QCOMPARE(k.ik().lesuurIds, QStringList{u"U1"_s});
        QCOMPARE(sectie->wisknoppen().size(), 1);

        sectie->voorraadknop()->click();
        QCOMPARE(geopend, QList{LeerlingficheModel::Rechterkolom::lesuren});
        // An empty callback takes the stock button away, and the hint about dragging takes its
        // place.
        kaart.zetOpenVoorraad({});
        QVERIFY(!sectie->voorraadknop()->isVisible());
        QCOMPARE(sectie->hint()->text(), u"Sleep er nog een hierheen voor een tweede lesuur."_s);
    }

    void kolommen_data() {
        QTest::addColumn<int>("breedte");
        QTest::addColumn<bool>("naastElkaar");
        QTest::newRow("559") << 559 << false;
        QTest::newRow("560") << 560 << true;
    }
    void kolommen() {
        QFETCH(int, breedte);
        QFETCH(bool, naastElkaar);
        Kaartopstelling k;
        Jaargegevens kaart(k.a, u"I1"_s, Sleepsoort::lesuur, {});
        kaart.resize(breedte, 600);
        kaart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kaart));
        // Makes sure the window really got the asked width; a minimum size above 559 would make
        // the narrow case meaningless.
        QCOMPARE(kaart.width(), breedte);
        QCOMPARE(kaart.model().tweeKolommen(), naastElkaar);
        const QRect links = kaart.links()->geometry();
        const QRect rechts = kaart.rechts()->geometry();
        if (naastElkaar) {
            QCOMPARE(rechts.top(), links.top());
            // QRect::right() is the last pixel inside, one less than left plus width. With a left
            // part at x 0 and 270 wide, right() is 269; the right part then starts at 290, and 290
            // - 269 - 1 gives the gap of 20.
            QCOMPARE(rechts.left() - links.right() - 1, 20);
        } else {
            QVERIFY(rechts.top() > links.bottom());
            QCOMPARE(rechts.left(), links.left());
        }
    }

    void groepsvakZonderLesmomenten() {
        Kaartopstelling k;
        // No year is set, so there is no grade and hence no direction row; the subject is present,
        // so the warning names only the other two.
        k.wijzig([](Inschrijving& i) { i.instrument = u"Samenspel"_s; });
        Jaargegevens kaart(k.a, u"I1"_s, Sleepsoort::lesuur, {});
        kaart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kaart));
        QVERIFY(!kaart.lesmomenten()->isVisible());
        QVERIFY(!kaart.rij(JaargegevensModel::Rij::richting)->isVisible());
        QVERIFY(kaart.waarschuwing()->isVisible());
        QCOMPARE(kaart.waarschuwing()->text(), u"Nog toe te wijzen: doelgroep, leerjaar"_s);
    }

    // Pictures of a card with the sample data, wide and narrow, to look at.
    void afdrukken() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2026});
        a.zetAcademies(Voorbeeld::academies());
        a.zetLesuren(Voorbeeld::lesuren());
        a.zetLeerlingen(Voorbeeld::leerlingen());
        QList<Inschrijving> inschrijvingen = Voorbeeld::inschrijvingen();
        // One enrolment without an hour, with moments and a proposal.
        Inschrijving& zonder = inschrijvingen[1];
        // zonder refers to an element of the list, so these edits must come before
        // zetInschrijvingen hands the list to the store.
        zonder.lesuurIds.clear();
        zonder.lesmomenten = {Lesmomentkeuze::vanLesuur(Voorbeeld::lesuren().at(0), true),
                              Lesmomentkeuze::vanLesuur(Voorbeeld::lesuren().at(1), false)};
        zonder.voorstel = Lesuurvoorstel{Voorbeeld::lesuren().at(1).id, false};
        a.zetInschrijvingen(inschrijvingen);
        for (const auto& [id, naam] : {std::pair{inschrijvingen.at(0).id, u"jaargegevens"_s},
                                       std::pair{zonder.id, u"jaargegevens-voorstel"_s}}) {
            // One width on each side of the 560 limit. Both passes share the same store, so what a
            // drop places at 720 is still there at 420.
            for (const int breedte : {720, 420}) {
                // In a column with room below, as on the record.
                QWidget blad;
                blad.setAutoFillBackground(true);
                auto* kolom = new QVBoxLayout(&blad);
                kolom->setContentsMargins(0, 0, 0, 0);
                // The layout already belongs to blad, so addWidget makes blad the parent, which
                // deletes the card at the end of each pass.
                auto* kaart =
                    new Jaargegevens(a, id, Sleepsoort::lesuur, [](LeerlingficheModel::Rechterkolom) {});
                kolom->addWidget(kaart);
                // The stretch takes the spare height, so the card isn't pulled to the full 500.
                kolom->addStretch(1);
                blad.resize(breedte, 500);
                blad.show();
                QVERIFY(QTest::qWaitForWindowExposed(&blad));
                // The unknown id is skipped without a message; the outcome isn't checked, since
                // the drop is there for the picture.
                kaart->lesuren()->neem({u"onbekend"_s, Voorbeeld::lesuren().at(2).id});
                // Layout changes are posted as events and may post new ones, so several rounds let
                // the sizes settle before the picture is taken.
                for (int i = 0; i < 3; ++i)
                    QCoreApplication::processEvents();
                QCOMPARE(kaart->model().tweeKolommen(), breedte >= 560);
                afdruk(*kaart, naam + u'-' + QString::number(breedte));
                // A card squeezed below its minimum would cut off its contents.
                QVERIFY(kaart->height() >= kaart->minimumSizeHint().height());
            }
        }
    }
};

// Widgets need a full application object, unlike the model tests.
QTEST_MAIN(JaargegevensTest)
#include "JaargegevensTest.moc"
