// The contacts card on screen: its rows follow the working copy, the portal tick is only open to a
// real address, the invitation strip and its buttons, and deleting a row after the question.
#include "../../Kern/Deelwinkel.h"
#include "../../Kern/Nepdeeldienst.h"
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Kern/Basis/Productsite.h"
#include "Tarsendo/Leerlingen/ContactRij.h"
#include "Tarsendo/Leerlingen/Contactblok.h"
#include "Tarsendo/Leerlingen/ContactblokModel.h"
#include "Tarsendo/Leerlingen/Leerlingkopie.h"
#include "Tarsendo/Leerlingen/NieuweLeerling.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Keuzepil.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Wisknop.h"
#include "Tarsendo/Ouderportaal/Portaaluitnodigingblad.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Soort = Contactgegeven::Soort;

namespace {

// Plays a contacts card through its own fields, buttons and menus, and compares what it shows with
// the working copy beneath it. Every test starts from the same pupil with a different list of
// entries. Input runs from a row into the copy, and a change of the copy runs back to the rows,
// the note and the invitation strip. The second constructor argument is the store; with null the
// card still edits, but invites nobody. Copies and stores are declared before the card, so they
// are destroyed after it. Only the test of a finished invitation reads its result from the store.
Leerling metContact(QList<Contactgegeven> contact) {
    Leerling l = leerling(u"L1"_s, u"A1"_s);
    l.contact = std::move(contact);
    return l;
}

} // namespace

class ContactblokTest : public QObject {
    Q_OBJECT

private slots:
    void rijenVolgenDeKopie() {
        Leerlingkopie kopie(metContact({}));
        Contactblok blok(kopie, nullptr);
        blok.show();
        // Focus needs an active window: without one QApplication::focusWidget() gives null and the
        // checks on the cursor below have nothing to look at.
        QApplication::setActiveWindow(&blok);
        QVERIFY(QTest::qWaitForWindowActive(&blok));
        QVERIFY(blok.geenGegevens()->isVisible());
        QCOMPARE(blok.geenGegevens()->text(), u"Nog geen contactgegevens."_s);
        QVERIFY(!blok.notitie()->isVisible());

        // A new row takes the cursor, also when the button was pressed by the keyboard.
        blok.telefoonknop()->click();
        QCOMPARE(QApplication::focusWidget(), blok.rijen().value(0)->waardeveld());
        // click() leaves the focus alone, so the button is given it first. The new row then has to
        // take the cursor away from the very button that was pressed.
        blok.emailknop()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(blok.emailknop(), Qt::Key_Space);
        QVERIFY(!blok.geenGegevens()->isVisible());
        QCOMPARE(blok.rijen().size(), 2);
        // The e-mail row was added second but stands first, with the phone row after it. The
        // pointer is kept to recognise the same widget after later changes.
        ContactRij* email = blok.rijen()[0];
        QCOMPARE(QApplication::focusWidget(), email->waardeveld());
        QCOMPARE(email->soort(), Soort::email);
        QCOMPARE(email->waardeveld()->placeholderText(), u"E-mailadres"_s);
        QCOMPARE(blok.rijen()[1]->waardeveld()->placeholderText(), u"Telefoon"_s);
        QVERIFY(email->mailvink() && email->portaalvink());
        // A phone row has no mail tick at all: the getter gives null, not a disabled box.
        QVERIFY(!blok.rijen()[1]->mailvink());
        QVERIFY(blok.notitie()->isVisible());

        // Typing goes into the copy without rebuilding the row under the cursor.
        QTest::keyClicks(QApplication::focusWidget(), u"ann@school.be"_s);
        QCOMPARE(kopie.leerling().contact.first().waarde, u"ann@school.be"_s);
        // Compares pointers, so an equal but newly built row would fail. A rebuild during typing
        // would cost the user the focus and the cursor position.
        QCOMPARE(blok.rijen()[0], email);
        QVERIFY(email->waardeveld()->hasFocus());
        // An entry added elsewhere meanwhile leaves that row as it is.
        kopie.wijzig([](Leerling& l) {
            // The third entry lands at index 1, after the existing e-mail and before the phone, so
            // the rows go from two to three around the row that is being edited.
            Contactgegeven::voegToe(l.contact, contactgegeven(u"E9"_s, Soort::email, u"b@school.be"_s));
        });
        QCOMPARE(blok.rijen().size(), 3);
        QCOMPARE(blok.rijen()[0], email);
        QCOMPARE(blok.rijen()[1]->id(), u"E9"_s);
        QVERIFY(email->waardeveld()->hasFocus());
        QCOMPARE(email->waardeveld()->cursorPosition(), 13);

        // The label menu sets the label and the button shows it.
        QAction* papa = email->labelknop()->keuzes()->actions().at(2);
        // The action is picked by its place in the menu; checking its text first makes a changed
        // order fail here instead of at the label further down.
        QCOMPARE(papa->text(), u"Papa"_s);
        papa->trigger();
        QCOMPARE(kopie.leerling().contact.first().label, u"Papa"_s);
        QCOMPARE(email->labelknop()->text(), u"Papa"_s);
        QVERIFY(email->labelknop()->gedempt());
    }

    // Where no site serves the portal, neither the note under the rows nor the help of the portal tick
    // names its address, and the invitation's buttons say its mail goes to the outbox: on a stored
    // pupil's card and on the new-pupil sheet, which has no store.
    void portaalZonderSite_data() {
        // An empty optional means that a site serves the portal; a value is the reason why none
        // does.
        QTest::addColumn<std::optional<QString>>("reden");
        QTest::addColumn<bool>("nieuw");
        // Declared as an optional and not as a plain string, because the data given to a test row
        // must have exactly the type of its column.
        const std::optional<QString> geenSite(
            u"Deze link opent nog niets: zonder cloudaccount staat de pagina niet online."_s);
        QTest::newRow("fiche met site") << std::optional<QString>() << false;
        QTest::newRow("fiche zonder site") << geenSite << false;
        QTest::newRow("nieuwe leerling met site") << std::optional<QString>() << true;
        QTest::newRow("nieuwe leerling zonder site") << geenSite << true;
    }
    void portaalZonderSite() {
        QFETCH(std::optional<QString>, reden);
        QFETCH(bool, nieuw);
        Deelwinkel<Nepdeeldienst> w;
        // Set before any card exists, so the first texts it makes already know whether there is a
        // site.
        w.delen->geenSite = reden;
        // Without a cloud account no page is online and no mail leaves.
        if (reden)
            w.delen->reden = u"versturen kan pas met een cloudaccount"_s;
        w.a.zetAcademies({academie(u"A1"_s, u"Noord"_s)});
        // Serves only the rows for a stored pupil; the new-pupil sheet is not given it. It stands
        // before the window so that it outlives the card that edits it.
        Leerlingkopie kopie(metContact({}));
        // Owns whichever window is built. blok only points into it: to a child of the sheet, or to
        // the window itself.
        std::unique_ptr<QWidget> venster;
        Contactblok* blok = nullptr;
        if (nieuw) {
            venster = std::make_unique<NieuweLeerling>(w.a, [](const QString&) {});
            blok = venster->findChild<Contactblok*>();
        } else {
            venster = std::make_unique<Contactblok>(kopie, &w.a);
            // The cast holds because the line above put a Contactblok in the pointer; a null can
            // only come from the search in the other branch.
            blok = static_cast<Contactblok*>(venster.get());
        }
        QVERIFY(blok);
        venster->show();
        QVERIFY(QTest::qWaitForWindowExposed(venster.get()));
        blok->emailknop()->click();
        // A complete address is typed because the portal tick stays disabled without one, and its
        // help would then ask for an address first.
        QTest::keyClicks(blok->rijen()[0]->waardeveld(), u"ann@school.be"_s);
        QVERIFY(blok->notitie()->isVisible());
        QCheckBox* portaal = blok->rijen()[0]->portaalvink();
        QVERIFY(portaal->isEnabled());

        // Taken from the program itself, so the expected texts follow the address wherever it is
        // set.
        const QString adres = Productsite::portaaladres();
        const QString mailen =
            u"Wat bij “mailen” aangevinkt staat, staat klaar wanneer je vanuit een les mailt. "_s;
        const QString hulp = u"Dit adres mag de lessen, het rooster en het repertoire bekijken op "_s;
        if (reden) {
            // The whole text is compared, so an address left anywhere in it would fail as well.
            QCOMPARE(blok->notitie()->text(),
                     mailen + u"Wat bij “portaal” aangevinkt staat, mag op het ouderportaal, maar zonder "
                              u"cloudaccount staat het portaal niet online."_s);
            QCOMPARE(portaal->toolTip(),
                     hulp + u"het ouderportaal, maar zonder cloudaccount staat het portaal niet online"_s);
            // These tips end in the reason why nothing can be sent, which is set apart from the
            // reason why there is no site. The button for sending again adds a sentence after that
            // same reason.
            QCOMPARE(blok->uitnodigknop()->toolTip(),
                     u"Zet een mail met de link naar het portaal en hoe je je aanmeldt in het postvak: "
                     u"versturen kan pas met een cloudaccount"_s);
            QCOMPARE(blok->opnieuwknop()->toolTip(),
                     u"Zet een mail met de link naar het portaal en hoe je je aanmeldt in het postvak: "
                     u"versturen kan pas met een cloudaccount. Je kiest zelf naar wie"_s);
        } else {
            // The note is a sentence and closes with a full stop after the address; the tip of the
            // tick ends on the address itself.
            QCOMPARE(blok->notitie()->text(),
                     mailen + u"Wat bij “portaal” aangevinkt staat, kan zich aanmelden op "_s + adres + u'.');
            QCOMPARE(portaal->toolTip(), hulp + adres);
            QCOMPARE(blok->uitnodigknop()->toolTip(),
                     u"Mail de link naar het portaal en hoe je je aanmeldt"_s);
        }
        if (reden && !nieuw)
            afdruk(*venster, u"contactblok-zonder-site"_s);
    }

    void portaalvinkAlleenBijEenAdres() {
        Opstelling o;
        Leerlingkopie kopie(metContact({contactgegeven(u"E1"_s, Soort::email, u"ann"_s)}));
        Contactblok blok(kopie, &o.maak());
        blok.show();
        QCheckBox* portaal = blok.rijen()[0]->portaalvink();
        QVERIFY(!portaal->isEnabled());
        QVERIFY(portaal->toolTip().startsWith(u"Vul eerst een geldig e-mailadres in"_s));

        blok.rijen()[0]->waardeveld()->end(false);
        QTest::keyClicks(blok.rijen()[0]->waardeveld(), u"@school.be"_s);
        // The same checkbox pointer is used from here to the end, which works because typing keeps
        // the row and only changes its state.
        QVERIFY(portaal->isEnabled());
        QVERIFY(portaal->toolTip().startsWith(
            u"Dit adres mag de lessen, het rooster en het repertoire bekijken op "_s));
        // A valid address alone brings no strip; the portal tick has to be set too.
        QVERIFY(!blok.strook()->isVisible());
        portaal->click();
        QVERIFY(kopie.leerling().contact.first().portaal);
        QVERIFY(blok.strook()->isVisible());
        QCOMPARE(blok.strooktekst()->text(),
                 u"ann@school.be kan op het portaal, maar kreeg nog geen uitnodiging."_s);

        // An address spoilt while ticked no longer counts, but its access can still be switched off.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(blok.rijen()[0]->waardeveld(), Qt::Key_Backspace); // "ann@schoo"
        // "ann@schoo" has no dot after the at sign, so it is no longer an address to invite
        // although its tick is still set.
        QVERIFY(!blok.strook()->isVisible());
        // The tick is open when the address is valid or when it is already set. So "ann@schoo"
        // with the tick on can be switched off, and once it is off the box closes again.
        QVERIFY(portaal->isEnabled());
        portaal->click();
        QVERIFY(!kopie.leerling().contact.first().portaal);
        QVERIFY(!portaal->isEnabled());
        QTest::keyClicks(blok.rijen()[0]->waardeveld(), u"l.be"_s);
        portaal->click();
        QVERIFY(blok.strook()->isVisible());

        // "Al doorgegeven" marks it; the strip gives way to sending again.
        blok.doorgegevenknop()->click();
        QVERIFY(kopie.leerling().contact.first().portaalUitgenodigd);
        QVERIFY(!blok.strook()->isVisible());
        QVERIFY(blok.opnieuwknop()->isVisible());
        QCOMPARE(blok.opnieuwknop()->text(), u"Uitnodiging opnieuw sturen…"_s);

        // Sending again opens the invitation sheet once.
        blok.opnieuwknop()->click();
        QVERIFY(blok.uitnodigen());
        // A second request while the sheet is open must not stack another; the count below
        // searches all descendants of the card.
        blok.opnieuwknop()->click();
        QCOMPARE(blok.findChildren<QDialog*>().size(), 1);
        blok.findChild<QDialog*>()->close();
        // Polled, because the card may let go of the sheet only once the event loop has run.
        QTRY_VERIFY(!blok.uitnodigen());
    }

    // The send ends after the sheet and the card: the stamp goes on the pupil as the store holds it
    // then, so a change made elsewhere meanwhile stays.
    void uitnodigingOverleeftDeKaart() {
        Deelwinkel<Nepdeeldienst> w;
        Administratie& a = w.a;
        a.zetAcademies({academie(u"A1"_s)});
        const Leerling ann = metContact({contactgegeven(u"E1"_s, Soort::email, u"Ann@School.be"_s, true)});
        a.zetLeerlingen({ann});
        Leerlingkopie kopie(ann);
        // Held by pointer so that the card can be destroyed halfway through the test.
        auto blok = std::make_unique<Contactblok>(kopie, &a);
        blok->show();
        blok->nodigUit();
        auto* blad = blok->findChild<Portaaluitnodigingblad*>();
        QVERIFY(blad);
        // The sheet need not be ready to send at once, so the test waits for it.
        QTRY_VERIFY(blad->model().kanVersturen());
        // Changed in the store after the sheet opened and before sending. A stamp written with the
        // pupil as known at opening would undo the name "Anna".
        Leerling elders = *a.leerlingMetId(u"L1"_s);
        elders.voornaam = u"Anna"_s;
        a.bewaarLeerling(elders);
        QVERIFY(blad->model().verstuur());
        // Takes the sheet along, as it is a child of the card. From here on blad points to nothing
        // and only the store is asked.
        blok.reset();
        // The pupil is fetched again on every poll; one kept from before would never show the
        // stamp.
        QTRY_VERIFY(a.leerlingMetId(u"L1"_s)->contact.first().portaalUitgenodigd);
        QCOMPARE(a.leerlingMetId(u"L1"_s)->voornaam, u"Anna"_s);
        // Exact equality can be asked because the time comes from the test's own clock.
        QCOMPARE(a.leerlingMetId(u"L1"_s)->contact.first().portaalUitgenodigd, std::optional(w.o.klok.nu()));
    }

    void zonderStoreGeenUitnodiging() {
        // Ticked, valid and not yet invited: with a store this entry would bring up the strip, so
        // its absence is due to the null store.
        Leerlingkopie kopie(metContact({contactgegeven(u"E1"_s, Soort::email, u"ann@school.be"_s, true)}));
        Contactblok blok(kopie, nullptr);
        blok.show();
        QVERIFY(blok.notitie()->isVisible());
        QVERIFY(!blok.strook()->isVisible());
        QVERIFY(!blok.opnieuwknop()->isVisible());
        // Called directly, past the hidden buttons: the method itself must also do nothing without
        // a store.
        blok.nodigUit();
        QVERIFY(!blok.uitnodigen());
    }

    void verwijderenNaDeVraag() {
        // One entry without a label and one with, since the wording of the question depends on it:
        // "Dit e-mailadres" against "Het telefoon van Mama".
        Leerlingkopie kopie(
            metContact({contactgegeven(u"E1"_s, Soort::email, u"a@b.be"_s),
                        contactgegeven(u"T1"_s, Soort::telefoon, u"0470"_s, false, u"Mama"_s)}));
        Contactblok blok(kopie, nullptr);
        blok.show();
        Wisknop* wis = blok.rijen()[1]->wisknop();
        QCOMPARE(wis->toolTip(), u"Verwijder dit contactgegeven"_s);
        QCOMPARE(wis->accessibleName(), u"Verwijderen"_s);
        wis->click();
        QCOMPARE(blok.verwijdering().titel(), u"Het telefoon van Mama verwijderen?"_s);
        // The click only asks. Both entries stay until the question is confirmed, and cancelling
        // leaves them too.
        QCOMPARE(kopie.leerling().contact.size(), 2);
        blok.verwijdering().annuleer();
        QCOMPARE(kopie.leerling().contact.size(), 2);

        // The row's context menu asks the same.
        blok.rijen()[0]->verwijderactie()->trigger();
        QCOMPARE(blok.verwijdering().titel(), u"Dit e-mailadres verwijderen?"_s);
        blok.verwijdering().bevestig();
        QCOMPARE(kopie.leerling().contact.size(), 1);
        QCOMPARE(blok.rijen().size(), 1);
        // The phone entry moves up to index 0, which shows that the row asked about went and not
        // its neighbour.
        QCOMPARE(blok.rijen()[0]->id(), u"T1"_s);
    }

    // Makes a picture with each state in one card: ticked but not invited, invited with a date, an
    // unfinished address, and a phone number.
    void afdrukken() {
        Opstelling o;
        Contactgegeven uitgenodigd =
            contactgegeven(u"E2"_s, Soort::email, u"papa@thuis.be"_s, true, u"Papa"_s);
        uitgenodigd.portaalUitgenodigd = dagInBrussel(2025, 9, 1);
        Leerlingkopie kopie(
            metContact({contactgegeven(u"E1"_s, Soort::email, u"mama@thuis.be"_s, true, u"Mama"_s),
                        uitgenodigd, contactgegeven(u"E3"_s, Soort::email, u"ann@"_s, false, u"Leerling"_s),
                        contactgegeven(u"T1"_s, Soort::telefoon, u"0470 12 34 56"_s, false, u"Mama"_s)}));
        QWidget vlak;
        auto* lagen = new QVBoxLayout(&vlak);
        lagen->setContentsMargins(20, 20, 20, 20);
        lagen->addWidget(new Blokkaart(new Contactblok(kopie, &o.maak())));
        // Takes up the spare height, so the card keeps its own height at the top.
        lagen->addStretch(1);
        vlak.resize(560, 420);
        vlak.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vlak));
        afdruk(vlak, u"contact"_s);
    }
};

QTEST_MAIN(ContactblokTest)
#include "ContactblokTest.moc"
