/*
 * Checks the account page's line about the step plan in two ways. The table in standen builds the
 * widget on its own, sets its state through the stored preferences and the data, and compares
 * text, button and preferences before and after toonOpnieuw(). The second test signs in through a
 * fake session, finds the same widget inside the whole account page and takes pictures while the
 * state changes. Both use terugAllesGedaan to complete the steps, and both depend on the
 * preferences and the signed-in teacher having the same account id.
 */
#include "../../Kern/Opstelling.h"

#include "Diensten/Sessie.h"
#include "Diensten/Verbinding.h"
#include "Kern/Basis/NepWekker.h"
#include "Kern/Hulp/Stappenplanvoorkeuren.h"
#include "Tarsendo/Instellingen/MijnAccount.h"
#include "Tarsendo/Instellingen/Stappenplanterug.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Venster/Hoofdpagina.h"

#include "Afdruk.h"
#include "Nepsessie.h"
#include "Wachten.h"

#include <QLabel>
#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Every step done: the tickable ones by hand, the others by the data.
void terugAllesGedaan(Administratie& a, Voorkeuren& voorkeuren, const QString& account) {
    // Ticks are stored per account, so the id given here must be that of the teacher the store was
    // made with.
    Stappenplanvoorkeuren plan(voorkeuren, account);
    for (const Startstap stap : {Startstap::vakken, Startstap::vestigingen, Startstap::afzender})
        plan.begrijp(stap);
    // The ids tie the data together: placement I1 puts pupil L1 in lesson hour U1, all under
    // academy A1. The callers set that academy beforehand.
    a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s)});
    a.zetLesuren({lesuur(u"U1"_s, u"A1"_s)});
    a.zetInschrijvingen({plaatsing(u"I1"_s, u"L1"_s, {}, {u"U1"_s})});
    Activiteit vrij;
    vrij.id = u"V1"_s;
    vrij.lesvrij = true;
    a.zetActiviteiten({vrij});
}

// One text serves two states: a plan still in progress, and one brought back after everything was
// done.
const QString terugInDeZijbalk = u"Het stappenplan Aan de slag staat onderaan de zijbalk."_s;
const QString terugVerborgen = u"Het stappenplan Aan de slag, dat je verborg."_s;
const QString terugGedaan =
    u"Alle stappen van Aan de slag zijn gedaan, dus staat het stappenplan niet meer in de zijbalk."_s;

} // namespace

// The account page's line about the step plan: what it says in each state and when it brings the plan
// back.
class StappenplanterugTest : public QObject {
    Q_OBJECT

private slots:
    // The columns academie to terug set up the state; tekst and knop are what the line must show.
    // The button works in just two cases: when the plan is hidden, and when it is done and not
    // brought back.
    void standen_data() {
        QTest::addColumn<bool>("academie");
        QTest::addColumn<bool>("allesGedaan");
        QTest::addColumn<bool>("verborgen");
        QTest::addColumn<bool>("terug");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("knop");
        QTest::newRow("bezig") << true << false << false << false << terugInDeZijbalk << false;
        QTest::newRow("alles gedaan") << true << true << false << false << terugGedaan << true;
        QTest::newRow("verborgen") << true << false << true << false << terugVerborgen << true;
        // Being brought back outweighs being done: with both set, the text is that of a plan in
        // the sidebar and the button has nothing left to do.
        QTest::newRow("teruggehaald") << true << true << false << true << terugInDeZijbalk << false;
        // Nothing to bring back to a sidebar that shows no card without an academy.
        QTest::newRow("geen academie") << false << false << false << false << terugGedaan << false;
    }
    void standen() {
        QFETCH(bool, academie);
        QFETCH(bool, allesGedaan);
        QFETCH(bool, verborgen);
        QFETCH(bool, terug);
        QFETCH(QString, tekst);
        QFETCH(bool, knop);
        Opstelling o;
        Leerkracht an;
        an.id = u"an"_s;
        Administratie& a = o.maak(an);
        // The local bool has the same name as the helper function and hides it, hence the leading
        // :: in the call.
        if (academie)
            a.zetAcademies({::academie(u"A1"_s)});
        a.zetGeladen(true);
        if (allesGedaan)
            terugAllesGedaan(a, o.voorkeuren, u"an"_s);
        // Written with the literal keys, so a renamed key fails here instead of silently losing
        // what users have stored. The ending "an" is the teacher's id.
        o.voorkeuren.zet(u"stappenplanVerborgen.an"_s, verborgen);
        o.voorkeuren.zet(u"stappenplanTerug.an"_s, terug);

        Stappenplanterug regel(a, o.voorkeuren);
        QCOMPARE(regel.status()->text(), tekst);
        QCOMPARE(regel.knop()->isEnabled(), knop);
        QCOMPARE(regel.knop()->text(), u"Stappenplan opnieuw tonen"_s);
        QVERIFY(regel.knop()->stijl().gevuld);
        // Kept for comparison: bringing the plan back must not clear the ticks. Where nothing was
        // ticked the key may be absent, and an empty string stands in on both sides.
        const QString begrepen = o.voorkeuren.tekst(u"stappenplanBegrepen.an"_s).value_or(QString());
        // Called directly, also in the rows where the button is disabled, so the method itself has
        // to refuse when there is nothing to bring back.
        regel.toonOpnieuw();
        if (knop) {
            // Back in the sidebar, and nothing else changed.
            QCOMPARE(regel.status()->text(), terugInDeZijbalk);
            QVERIFY(!regel.knop()->isEnabled());
            QCOMPARE(o.voorkeuren.waarheid(u"stappenplanVerborgen.an"_s), false);
            QCOMPARE(o.voorkeuren.waarheid(u"stappenplanTerug.an"_s), true);
            QCOMPARE(o.voorkeuren.tekst(u"stappenplanBegrepen.an"_s).value_or(QString()), begrepen);
            // The key must not exist at all; a stored false would fail as well.
            QVERIFY(!o.voorkeuren.waarheid(u"stappenplanGetoond.an"_s).has_value());
        } else {
            // With the button disabled the call changes nothing: the preference stays true for the
            // plan already brought back and false in the other rows.
            QCOMPARE(o.voorkeuren.waarheid(u"stappenplanTerug.an"_s), terug);
        }
    }

    // On the account page, at the foot of the hints card: its three states at the first and at the
    // least size of the window.
    void opDeAccountpagina() {
        auto dienst = std::make_shared<NepAanmelding>();
        auto boek = std::make_shared<NepBoek>();
        boek->vorm = [](Leerkracht& l) {
            l.naam = u"An Peeters"_s;
            l.voorwaardenVersie = u"2026-10-24"_s;
        };
        Sessie sessie(dienst, boek);
        // The sign-in has to finish first, because the teacher read from the session below
        // supplies the id for the store and the preferences.
        wacht(sessie.meldAanMetEmail(u"an@x.be"_s, u"geheim1"_s));
        Opstelling o;
        const std::optional<Leerkracht> an = sessie.status().leerkracht();
        QVERIFY(an);
        Administratie& a = o.maak(an);
        a.zetAcademies({academie(u"A1"_s, u"Academie De Klank"_s)});
        a.zetGeladen(true);
        NepWekker wekker;
        Verbinding verbinding;
        MijnAccount pagina(&sessie, o.voorkeuren, verbinding, wekker, &a);
        pagina.resize(1440 - 260, 900);
        pagina.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pagina));
        // Waits for the line to appear, as the page need not have built it by the time the window
        // is exposed.
        QTRY_VERIFY(pagina.findChild<Stappenplanterug*>());
        auto* regel = pagina.findChild<Stappenplanterug*>();
        QTRY_VERIFY(regel->isVisible());
        QCOMPARE(regel->status()->text(), terugInDeZijbalk);

        // Takes two pictures per state and leaves the page at its least size, so it starts by
        // going back to 1180 by 900. The names give the window's size, which is 260 wider than the
        // page. After shrinking it scrolls again, since the line can end up outside the visible
        // part.
        const auto afdrukken = [&](const QString& stand) {
            if (auto* rol = pagina.findChild<QScrollArea*>())
                rol->ensureWidgetVisible(regel);
            pagina.resize(1440 - 260, 900);
            QTest::qWait(20);
            afdruk(pagina, u"stappenplanterug-"_s + stand + u"-1440x900"_s);
            pagina.resize(Hoofdpagina::minimumGrootte.width() - 260, Hoofdpagina::minimumGrootte.height());
            if (auto* rol = pagina.findChild<QScrollArea*>())
                rol->ensureWidgetVisible(regel);
            // Gives the event loop time for layout and painting before the picture is taken.
            QTest::qWait(20);
            afdruk(pagina, u"stappenplanterug-"_s + stand + u"-900x560"_s);
        };
        afdrukken(u"bezig"_s);
        // Hides the plan through a separate preferences object. The text is compared without
        // waiting, so the line must react to the stored value itself and at once.
        Stappenplanvoorkeuren(o.voorkeuren, an->id).verberg();
        QCOMPARE(regel->status()->text(), terugVerborgen);
        afdrukken(u"verborgen"_s);
        // Uses the real button here, where standen calls the method directly.
        QTest::mouseClick(regel->knop(), Qt::LeftButton);
        QCOMPARE(regel->status()->text(), terugInDeZijbalk);
        terugAllesGedaan(a, o.voorkeuren, an->id);
        // The click above stored that the plan was brought back, and that outweighs all steps
        // being done. Without this reset the line would go on saying that the plan is in the
        // sidebar.
        o.voorkeuren.zet(Stappenplanvoorkeuren::terugSleutel(an->id), false);
        QCOMPARE(regel->status()->text(), terugGedaan);
        afdrukken(u"gedaan"_s);
    }
};

QTEST_MAIN(StappenplanterugTest)
#include "StappenplanterugTest.moc"
