// The new-pupil sheet as a widget, offscreen: its size, the rows' error looks after a failed attempt,
// the enrolment rows that wait for an academy, creating from the keyboard, and the subject picker.
// With PALVARO_AFDRUKMAP set, it leaves pictures of the sheet there.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"
#include "../Hoofdschermopstelling.h"
#include "Gebeurtenissen.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Instellingen/Vakkenkiezer.h"
#include "Tarsendo/Leerlingen/Contactblok.h"
#include "Tarsendo/Leerlingen/Kenmerkenblok.h"
#include "Tarsendo/Leerlingen/NieuwKenmerk.h"
#include "Tarsendo/Leerlingen/NieuweLeerling.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Keuzepil.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"
#include "Tarsendo/Onderdelen/Veldkop.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The sample academies (two), this school year in view; today is 15 October 2025.
struct Vaste {
    // The order of these members matters. They are destroyed in reverse, so the sheet goes first,
    // before the id list its callback appends to and before the setup that handed out the
    // administration.
    Opstelling o;
    Administratie* a = nullptr;
    QStringList klaar;
    std::unique_ptr<NieuweLeerling> blad;

    // The school year and academies are set before the sheet is built, so it starts from them. The
    // callback captures `this`, so a Vaste has to stay where it was constructed; the tests keep it
    // as a local.
    explicit Vaste(QList<Academie> academies = Voorbeeld::academies()) {
        a = &o.maak();
        a->zetSchooljaar(Schooljaar{2025});
        a->zetAcademies(std::move(academies));
        blad = std::make_unique<NieuweLeerling>(*a, [this](const QString& id) { klaar.append(id); });
        blad->show();
        QVERIFY(QTest::qWaitForWindowExposed(blad.get()));
    }
};

// Picks the choice with that name.
void kies(Kiesveld* veld, const QString& naam) {
    // Triggers the action directly, without opening the menu. The match is on the exact shown
    // text, and the first hit ends the search, so the list is not walked further once a choice has
    // been made.
    for (QAction* actie : veld->knop()->keuzes()->actions())
        if (actie->text() == naam) {
            actie->trigger();
            return;
        }
    // Reached only when no action carries the name. The message names the choice, because the
    // failure is reported here and not at the calling line.
    QFAIL(qPrintable(u"geen keuze "_s + naam));
}

// The error look is nothing but the label's text colour, so a row that showed its error in another
// way would count as unmarked here.
bool oranje(const Formregel* regel) {
    return regel->label()->palette().color(QPalette::WindowText) == Palet::oranje();
}

} // namespace

// Qt Test runs each private slot as a test of its own, and every slot builds its own setup, so no
// draft or stored pupil carries over to the next one.
class NieuweLeerlingTest : public QObject {
    Q_OBJECT

private slots:
    void maat() {
        Vaste v;
        QCOMPARE(v.blad->width(), 580);
        QCOMPARE(v.blad->height(), 760); // no window to measure against
        // These points pin a height held between 480 and 760: a window of 300 still gives 480, 600
        // is taken as it is, 1200 stops at 760, and no window at all gives the maximum.
        QCOMPARE(NieuweLeerling::hoogte(std::nullopt), 760);
        QCOMPARE(NieuweLeerling::hoogte(300), 480);
        QCOMPARE(NieuweLeerling::hoogte(600), 600);
        QCOMPARE(NieuweLeerling::hoogte(1200), 760);
    }

    // A failed attempt must leave the sheet open, write nothing and not call back. The colours
    // come with the attempt: before the click the first-name row still looks normal, although it
    // is already listed as missing.
    void leegAanmakenMarkeertDeRijen() {
        Vaste v;
        NieuweLeerling& b = *v.blad;
        QVERIFY(!b.maakknop()->isDown());
        QCOMPARE(b.status()->text(),
                 u"Nog in te vullen: voornaam, familienaam, academie, vak, doelgroep, leerjaar"_s);
        QVERIFY(!oranje(b.voornaam()));
        QTest::mouseClick(b.maakknop(), Qt::LeftButton);
        QVERIFY(b.isVisible());
        QVERIFY(v.o.schrijfacties().isEmpty());
        QVERIFY(v.klaar.isEmpty());
        QCOMPARE(b.status()->palette().color(QPalette::WindowText), Palet::oranje());
        // The same six rows that the status line names. The school year already has a value and
        // the option may stay empty, so neither turns orange.
        for (const Formregel* regel : QList<const Formregel*>{b.voornaam(), b.familienaam(), b.academie(),
                                                              b.vak(), b.doelgroep(), b.leerjaar()})
            QVERIFY2(oranje(regel), qPrintable(regel->label()->text()));
        QVERIFY(!oranje(b.schooljaar()));
        QVERIFY(!oranje(b.optie()));
        verwerkGebeurtenissen();
        afdruk(b, u"nieuweLeerling-leeg"_s);

        // Filled in, a row loses its error look; the school year keeps its name.
        QTest::keyClicks(b.voornaam()->veld(), u"Ann"_s);
        // The look follows the input row by row without a second attempt: typing the first name
        // clears that row, while the untouched family name stays orange.
        QVERIFY(!oranje(b.voornaam()));
        QVERIFY(oranje(b.familienaam()));
        QCOMPARE(b.schooljaar()->gekozenNaam(), u"2025–2026 (nu)"_s);
        // With two academies none is chosen beforehand, so the row was marked. Picking one clears
        // only its own row; the subject is still open and stays orange.
        kies(b.academie(), Voorbeeld::academies().constFirst().naam);
        QVERIFY(!oranje(b.academie()));
        QVERIFY(oranje(b.vak()));
        verwerkGebeurtenissen();
        afdruk(b, u"nieuweLeerling-half"_s);
    }

    void inschrijvingsrijenWachtenOpEenAcademie() {
        Vaste v;
        NieuweLeerling& b = *v.blad;
        // What these four rows offer depends on the academy. Until one is chosen they are
        // disabled, drawn at 0.6 and all show the same hint instead of a value.
        for (Kiesveld* veld : {b.vak(), b.doelgroep(), b.leerjaar(), b.optie()}) {
            QVERIFY(!veld->isEnabled());
            QCOMPARE(veld->dekking(), 0.6);
            QCOMPARE(veld->gekozenNaam(), u"Kies eerst een academie"_s);
        }
        QVERIFY(b.academie()->isEnabled());
        QVERIFY(b.schooljaar()->isEnabled());
        kies(b.academie(), Voorbeeld::academies().constFirst().naam);
        for (Kiesveld* veld : {b.vak(), b.doelgroep(), b.leerjaar(), b.optie()})
            QCOMPARE(veld->dekking(), 1.0);
        // The subject is required and asks for a choice; the option is not, so its empty state is
        // a dash.
        QCOMPARE(b.vak()->gekozenNaam(), u"Kies…"_s);
        QCOMPARE(b.optie()->gekozenNaam(), u"\u2014"_s);
    }

    // Enter in "Familienaam" and Return on the sheet each create once.
    void aanmakenMetEnter_data() {
        QTest::addColumn<bool>("inFamilienaam");
        QTest::newRow("Enter in Familienaam") << true;
        QTest::newRow("Return elders op het blad") << false;
    }
    void aanmakenMetEnter() {
        QFETCH(bool, inFamilienaam);
        // The smallest academy with which a pupil can be completed: one target group, one grade
        // and one subject. Without any of them its row would have nothing to pick below.
        Academie school = academie(u"A1"_s, u"Wilgenveld"_s);
        school.doelgroepen = {{u"kind"_s, u"Kinderen"_s}};
        Academie::GraadDefinitie graad;
        graad.graad = 2;
        // The key has to equal the target group's id, "kind", not its shown name "Kinderen". The
        // pair {2, 1} is what the picker later lists as "2.1".
        graad.leerjaren.insert(u"kind"_s, {{2, 1}});
        school.graden = {graad};
        school.instrumenten = {{u"Piano"_s, u"Klavier"_s}};
        Vaste v({school});
        NieuweLeerling& b = *v.blad;
        // A single academy is filled in by itself, so the rows that depend on it can be used
        // without picking one first.
        QCOMPARE(b.academie()->gekozenNaam(), u"Wilgenveld"_s); // the only academy
        // The spaces around the name are deliberate: the stored pupil is compared with "Ann" at
        // the end, so creating has to trim them.
        QTest::keyClicks(b.voornaam()->veld(), u" Ann "_s);
        QTest::keyClicks(b.familienaam()->veld(), u"Peeters"_s);
        kies(b.vak(), u"Piano"_s);
        kies(b.doelgroep(), u"Kinderen"_s);
        kies(b.leerjaar(), u"2.1"_s);
        QCOMPARE(b.status()->text(), u"Klaar om aan te maken"_s);
        // The draft has its id before anything is stored. It is read now to show that the callback
        // and the administration get that same id.
        const QString id = b.model().leerling().id;
        if (inFamilienaam)
            QTest::keyClick(b.familienaam()->veld(), Qt::Key_Return);
        else
            QTest::keyClick(b.voornaam()->veld(), Qt::Key_Return);
        // Comparing with a list of exactly one id also catches a key press that creates twice,
        // which would append the id a second time.
        QCOMPARE(v.klaar, QStringList{id});
        QCOMPARE(b.result(), int(QDialog::Accepted));
        QCOMPARE(v.o.schrijfacties().size(), 2); // the pupil and its enrolment, once each
        QCOMPARE(v.a->leerlingMetId(id)->voornaam, u"Ann"_s);
    }

    // Escape closes an empty sheet at once; with a name typed it asks first, and only "Gooi weg"
    // throws the input away.
    void escapeVraagtVoorHetWeggooien() {
        Vaste v;
        NieuweLeerling& b = *v.blad;
        QTest::keyClick(b.voornaam()->veld(), Qt::Key_Escape);
        QVERIFY(!b.isVisible());
        QCOMPARE(b.weggooivraag(), nullptr);

        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        QTest::keyClicks(b.voornaam()->veld(), u"Ann"_s);
        QTest::keyClick(b.voornaam()->veld(), Qt::Key_Escape);
        QVERIFY(b.isVisible());
        // A QPointer turns null when the box is deleted, so the test can tell a closed question
        // from one that is gone.
        QPointer<QMessageBox> vraag = b.weggooivraag();
        QVERIFY(vraag);
        QCOMPARE(vraag->text(), u"De nieuwe leerling niet aanmaken?"_s);
        QCOMPARE(vraag->informativeText(), u"Wat je al invulde, gaat verloren."_s);
        afdruk(*vraag, u"nieuweleerling-weggooien"_s);
        for (QAbstractButton* knop : vraag->buttons())
            if (knop->text() == u"Annuleer"_s)
                knop->click();
        // The box may be deleted only after control returns to the event loop, hence a check that
        // keeps trying instead of a single look.
        QTRY_VERIFY(!vraag);
        QVERIFY(b.isVisible());
        QCOMPARE(b.model().leerling().voornaam, u"Ann"_s);

        // The cancel button takes the same path as Escape: with input present it asks first.
        b.annuleerknop()->click();
        vraag = b.weggooivraag();
        QVERIFY(vraag);
        for (QAbstractButton* knop : vraag->buttons())
            if (knop->text() == u"Gooi weg"_s)
                knop->click();
        QVERIFY(!b.isVisible());
        QCOMPARE(b.result(), int(QDialog::Rejected));
        QVERIFY(v.klaar.isEmpty());
        QVERIFY(v.o.schrijfacties().isEmpty());

        // The program closing the sheet (another sheet in its place) does not ask.
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        // The draft survived the rejection, so the sheet is filled in again here. Otherwise the
        // silent close below would prove no more than the empty sheet did.
        QVERIFY(b.model().ingevuld());
        b.close();
        QVERIFY(!b.isVisible());
        QCOMPARE(b.weggooivraag(), nullptr);
    }

    // Contacts and characteristics added on the sheet go into the draft only; nothing is stored.
    void kaartenVullenHetOntwerp() {
        Vaste v;
        auto* contact = v.blad->findChild<Contactblok*>();
        auto* kenmerken = v.blad->findChild<Kenmerkenblok*>();
        QVERIFY(contact && kenmerken);
        // One click adds the contact to the draft at once, already labelled "Leerling"; there is
        // no sheet to confirm, unlike for a characteristic.
        contact->emailknop()->click();
        QCOMPARE(v.blad->model().leerling().contact.size(), 1);
        QCOMPARE(v.blad->model().leerling().contact.first().label, u"Leerling"_s);

        kenmerken->voegToeknop()->click();
        // The small sheet is looked up as a child of the new-pupil sheet, and only after the click
        // that opens it. Its name reaches the draft through the save button.
        auto* blad = v.blad->findChild<NieuwKenmerk*>();
        QVERIFY(blad);
        QTest::keyClicks(blad->naamveld(), u"Dyslexie"_s);
        blad->bewaarknop()->click();
        QCOMPARE(v.blad->model().leerling().kenmerken.size(), 1);
        QCOMPARE(v.blad->model().leerling().kenmerken.first().naam, u"Dyslexie"_s);
        QVERIFY(v.o.schrijfacties().isEmpty());
    }

    // An academy without subjects offers an entry that opens the subject picker. That entry is an
    // action, not a value, so the row keeps its old text until the picker delivers a subject.
    void anderVak() {
        Academie school = academie(u"A1"_s, u"Wilgenveld"_s);
        Vaste v({school});
        NieuweLeerling& b = *v.blad;
        QCOMPARE(b.vak()->gekozenNaam(), u"Nog geen vakken gekozen"_s);
        kies(b.vak(), u"Kies eerst je vakken…"_s);
        auto* kiezer = b.findChild<Vakkenkiezer*>();
        QVERIFY(kiezer);
        QCOMPARE(kiezer->width(), 620);
        QVERIFY(kiezer->model().kiesmodus());
        QCOMPARE(b.vak()->gekozenNaam(), u"Nog geen vakken gekozen"_s);
        // Makes the choice through the picker's model instead of its widgets. Both the draft and
        // the text of the row have to follow.
        kiezer->model().kies({u"Cello"_s, u"Strijkers"_s});
        QCOMPARE(b.model().instrument(), u"Cello"_s);
        QCOMPARE(b.vak()->gekozenNaam(), u"Cello"_s);
    }

    // The main window opens the sheet for its new-pupil request; once made, it shows the pupil and
    // asks about the new enrolment's lesson moments.
    void vanuitHetHoofdscherm() {
        Hoofdschermopstelling h;
        Academie school = academie(u"A1"_s, u"Wilgenveld"_s);
        school.doelgroepen = {{u"kind"_s, u"Kinderen"_s}};
        h.a->zetAcademies({school});
        h.a->zetSchooljaar(Schooljaar{2025});
        // The flag in the window's state is what brings up the sheet; no button is clicked for it.
        // The same flag has to drop once the pupil is made.
        HoofdScherm& scherm = h.maak([](HoofdSchermModel::Stand& s) { s.nieuweLeerlingBlad = true; });
        auto* blad = qobject_cast<NieuweLeerling*>(scherm.blad());
        QVERIFY(blad);
        // Fills the draft through the model, which takes the id "kind" where the picker works with
        // the name "Kinderen". The academy is not set, as it is the only one.
        NieuweLeerlingModel& m = blad->model();
        m.zetVoornaam(u"Ann"_s);
        m.zetFamilienaam(u"Peeters"_s);
        m.zetInstrument(u"Piano"_s);
        m.zetDoelgroep(u"kind"_s);
        m.zetLeerjaar(u"1.1"_s);
        const QString id = m.leerling().id;
        QTest::mouseClick(blad->maakknop(), Qt::LeftButton);
        QTRY_VERIFY(!scherm.model().stand().nieuweLeerlingBlad);
        QCOMPARE(scherm.model().stand().keuze, std::optional<Zijbalkkeuze>(Zijbalkkeuze::alleLeerlingen));
        const QList<Inschrijving> ingeschreven = h.a->inschrijvingen();
        QCOMPARE(ingeschreven.size(), 1);
        QCOMPARE(ingeschreven.constFirst().leerlingId, id);
        // The question about lesson moments carries the enrolment's id, not the pupil's, which is
        // why the enrolment is looked up first.
        QCOMPARE(scherm.model().stand().vraagLesmomenten,
                 std::optional<QString>(ingeschreven.constFirst().id));
    }
};

// Widgets need a full QApplication, which this macro makes here. The class is declared in a .cpp,
// so moc's output has to be included after it.
QTEST_MAIN(NieuweLeerlingTest)
#include "NieuweLeerlingTest.moc"
