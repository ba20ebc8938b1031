/*
 * Drives a Toegangspoort window against fake sign-in and record services and checks which page it
 * lands on as the record, the lock and the system signals change. A test shapes the fakes first,
 * then shows the window, then signs in or lets the window restore the current user, and reads the
 * page back as one word through getoond(). The lock and its layers live in Poort beside the
 * window, so they are checked apart from the page: a covered window still counts as showing its
 * content. Session, preferences, clock and Poort are built anew for each test, so no failed code
 * or closed lock carries over.
 */
#include "Tarsendo/Toegang/Toegangspoort.h"
#include "Diensten/Sessie.h"
#include "Kern/Account/Ontgrendelcode.h"
#include "Kern/Account/Slot.h"
#include "Kern/Account/Voorwaarden.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/VasteKlok.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Foutblok.h"
#include "Tarsendo/Onderdelen/Melding.h"
#include "Tarsendo/Onderdelen/Merkknop.h"
#include "Tarsendo/Toegang/Aanmeldscherm.h"
#include "Tarsendo/Toegang/Codevraag.h"
#include "Tarsendo/Toegang/Naamvraag.h"
#include "Tarsendo/Toegang/Ontgrendelscherm.h"
#include "Tarsendo/Toegang/Poort.h"
#include "Tarsendo/Toegang/Voorwaardenvraag.h"

#include "Nepsessie.h"
#include "Wachten.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A teacher past every question, with the lock on this computer switched on and a code chosen.
void metSlot(Leerkracht& l) {
    // This version has to satisfy the terms question: one a day older brings that question back,
    // as the routing rows show, and the tests using this record would then stop there.
    l.voorwaardenVersie = u"2026-10-24"_s;
    l.naam = u"An Peeters"_s;
    l.codeslot = QMap<QString, bool>{{u"mac"_s, true}};
    // The hash takes the record's id along with the digits, so the code belongs to this teacher
    // and l.id must be filled in before this runs.
    l.ontgrendelcode = Ontgrendelcode::hash(u"2468"_s, l.id);
}

} // namespace

// The access gate: what a window shows for each state of the teacher's record, the wish to ask the
// code after signing in, the lock and its screen, and one restore per launch.
class ToegangspoortTest : public QObject {
    Q_OBJECT

    std::shared_ptr<NepAanmelding> m_dienst;
    std::shared_ptr<NepBoek> m_boek;
    std::unique_ptr<Sessie> m_sessie;
    std::unique_ptr<Geheugenvoorkeuren> m_voorkeuren;
    std::unique_ptr<VasteKlok> m_klok;
    // Borrowed: Poort owns the signals object, and this pointer is kept so tests can emit system
    // events by hand. It is valid from init() until m_poort is reset.
    Systeemsignalen* m_signalen = nullptr;
    std::unique_ptr<Poort> m_poort;
    std::unique_ptr<Toegangspoort> m_poortscherm;

    // The window under test, not the Poort object in m_poort. It may be called only after toon(),
    // since the pointer behind it is empty until then.
    Toegangspoort& poort() { return *m_poortscherm; }
    // Call this after the fakes are set up: when the sign-in service already has a current user,
    // the window starts restoring without any further call.
    void toon() {
        m_poortscherm = std::make_unique<Toegangspoort>(*m_sessie, *m_poort, *m_voorkeuren);
        m_poortscherm->resize(800, 600);
        m_poortscherm->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_poortscherm.get()));
    }
    // Signs in through the session, past the form, and waits for the result, so a test can compare
    // the page right after this call. The form's fields stay untouched.
    void meldAan() { wacht(m_sessie->meldAanMetEmail(u"an@x.be"_s, u"geheim1"_s)); }
    // The three fixed pages are recognised by their widget; whatever else is current must be a
    // question, and then vraag() tells which one.
    QString getoond() {
        if (poort().currentWidget() == poort().aanmeldscherm())
            return u"aanmelden"_s;
        if (poort().currentWidget() == poort().voortgang())
            return u"bezig"_s;
        if (poort().currentWidget() == poort().inhoudhouder())
            return u"inhoud"_s;
        switch (poort().vraag()) {
        case Toegangspoort::Vraag::voorwaarden:
            return u"voorwaarden"_s;
        case Toegangspoort::Vraag::naam:
            return u"naam"_s;
        case Toegangspoort::Vraag::code:
            return u"code"_s;
        case Toegangspoort::Vraag::geen:
            break;
        }
        // No known page gives an empty string, so a comparison with a page name fails with a
        // readable difference.
        return {};
    }
    template <typename T>
    T* vraag() {
        // Null when another question, or none, is on screen. Tests therefore establish the page
        // before they use the result, and ask again after each page change.
        return qobject_cast<T*>(poort().vraagscherm());
    }

private slots:
    void init() {
        m_dienst = std::make_shared<NepAanmelding>();
        m_boek = std::make_shared<NepBoek>();
        m_sessie = std::make_unique<Sessie>(m_dienst, m_boek);
        m_voorkeuren = std::make_unique<Geheugenvoorkeuren>();
        // Starts at the real time but moves only through verzet(), so tests about elapsed time
        // need no waiting.
        m_klok = std::make_unique<VasteKlok>(QDateTime::currentDateTimeUtc());
        auto signalen = std::make_unique<Systeemsignalen>();
        // The raw pointer has to be taken before the move in the next line; afterwards the local
        // unique_ptr is empty.
        m_signalen = signalen.get();
        m_poort = std::make_unique<Poort>(*m_voorkeuren, std::move(signalen), *m_klok);
    }
    // Users go before what they use: the window was given the session and Poort by reference, so
    // it is destroyed first. Preferences and clock may stay, because init() replaces them only
    // once the old Poort is gone.
    void cleanup() {
        m_poortscherm.reset();
        m_poort.reset();
        m_sessie.reset();
    }

    // Each row is one record and the page it must lead to. Terms come before the name and the name
    // before the code, so a row that tests a later question has to satisfy the earlier ones.
    void routering_data() {
        QTest::addColumn<QString>("voorwaarden"); // "-": never accepted
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("ipadSlot"); // -1: never set
        QTest::addColumn<int>("macSlot");  // -1: never set
        QTest::addColumn<bool>("code");
        QTest::addColumn<QString>("toont");
        QTest::newRow("nooit aanvaard") << u"-"_s << u"An"_s << 0 << 0 << false << u"voorwaarden"_s;
        QTest::newRow("oudere versie") << u"2026-10-23"_s << u"An"_s << 0 << 0 << false << u"voorwaarden"_s;
        // An empty version is a value that was set, unlike the "-" row, yet it counts as not
        // accepted too.
        QTest::newRow("lege versie") << QString() << u"An"_s << 0 << 0 << false << u"voorwaarden"_s;
        QTest::newRow("voorwaarden voor naam")
            << u"-"_s << QString() << -1 << -1 << false << u"voorwaarden"_s;
        // A version later than the required one passes, so the check is an ordering and not an
        // equality; the missing name is then the first thing left to ask.
        QTest::newRow("latere versie, geen naam")
            << u"2027-01-01"_s << QString() << 0 << 0 << false << u"naam"_s;
        // Spaces and tabs alone are no name, so the question is asked.
        QTest::newRow("naam van spaties en tabs")
            << u"2026-10-24"_s << u" \t "_s << 0 << 0 << false << u"naam"_s;
        // A line break does count as a name. The blank check is thus narrower than
        // QString::trimmed(), which would strip the line break and leave nothing.
        QTest::newRow("naam van een regeleinde")
            << u"2026-10-24"_s << u"\n"_s << 0 << 0 << false << u"inhoud"_s;
        // A tablet lock that was never set counts as wished, so a code is asked; only an explicit
        // no on both sides, as in the "geen slot" row, skips the question.
        QTest::newRow("iPad-slot nooit ingesteld")
            << u"2026-10-24"_s << u"An"_s << -1 << -1 << false << u"code"_s;
        QTest::newRow("Mac-slot aan, geen code")
            << u"2026-10-24"_s << u"An"_s << 0 << 1 << false << u"code"_s;
        // A lock wished on the tablet asks for the code also where this computer said no.
        QTest::newRow("computer nee, tablet nooit ingesteld")
            << u"2026-10-24"_s << u"An"_s << -1 << 0 << false << u"code"_s;
        QTest::newRow("geen slot") << u"2026-10-24"_s << u"An"_s << 0 << 0 << false << u"inhoud"_s;
        QTest::newRow("code gekozen") << u"2026-10-24"_s << u"An"_s << 1 << 1 << true << u"inhoud"_s;
    }
    void routering() {
        QFETCH(QString, voorwaarden);
        QFETCH(QString, naam);
        QFETCH(int, ipadSlot);
        QFETCH(int, macSlot);
        QFETCH(bool, code);
        QFETCH(QString, toont);
        // The fake applies this function to the record it hands out, so it must be in place before
        // meldAan(). Columns holding "-" or -1 leave their field as the fake made it, which is how
        // "never set" differs from "no".
        m_boek->vorm = [=](Leerkracht& l) {
            if (voorwaarden != u"-"_s)
                l.voorwaardenVersie = voorwaarden;
            l.naam = naam;
            if (ipadSlot >= 0)
                l.ipadSlot = ipadSlot == 1;
            if (macSlot >= 0)
                l.codeslot = QMap<QString, bool>{{u"mac"_s, macSlot == 1}};
            if (code)
                l.ontgrendelcode = Ontgrendelcode::hash(u"1234"_s, l.id);
        };
        toon();
        // The fake has no current user here, so there is nothing to restore and the window begins
        // at the sign-in screen.
        QCOMPARE(getoond(), u"aanmelden"_s);
        meldAan();
        QCOMPARE(getoond(), toont);
    }

    // A new account answers the three questions in turn and arrives at its content.
    void vragenNaElkaar_data() {
        QTest::addColumn<bool>("metCode");
        QTest::newRow("met code") << true;
        QTest::newRow("niets aangevinkt") << false;
    }
    void vragenNaElkaar() {
        QFETCH(bool, metCode);
        toon();
        meldAan();
        QCOMPARE(getoond(), u"voorwaarden"_s);
        QTest::mouseClick(vraag<Voorwaardenvraag>()->akkoordknop(), Qt::LeftButton);
        // The answer is saved before the next question appears, so the page is polled here instead
        // of compared once.
        QTRY_COMPARE(getoond(), u"naam"_s);
        auto* naam = vraag<Naamvraag>();
        QVERIFY(!naam->hoofdknop()->isEnabled());
        QTest::keyClicks(naam->naamveld(), u"  An Peeters "_s);
        QTest::mouseClick(naam->hoofdknop(), Qt::LeftButton);
        QTRY_COMPARE(getoond(), u"code"_s);
        // The field was given spaces on both sides; the book received the name once, without them.
        QCOMPARE(m_boek->namen, QList<QString>{u"An Peeters"_s});

        auto* code = vraag<Codevraag>();
        // The new account's wish: the tablet asks, this computer not yet.
        QVERIFY(code->vinkje(Omgeving::ipad)->isChecked());
        QVERIFY(!code->vinkje(Omgeving::mac)->isChecked());
        if (metCode) {
            // The field keeps digits only and at most four: from 12a345 the letter is dropped,
            // which leaves 12345, and the fifth digit is cut off, giving 1234.
            QTest::keyClicks(code->codeveld(), u"12a345"_s);
            QCOMPARE(code->codeveld()->text(), u"1234"_s);
            // Measured before the error line exists, in window coordinates, so the later
            // comparison catches any shift of the card and not just of the field inside it.
            const QPoint veld = code->codeveld()->mapTo(code->window(), QPoint());
            // Differs from the code in the last digit only. The mismatch is reported as soon as
            // the fourth digit is in, without a click on the button, and the focus stays put for a
            // correction.
            QTest::keyClicks(code->herhaalveld(), u"1235"_s);
            QCOMPARE(code->foutblok()->isVisible(), true);
            QCOMPARE(code->herhaalveld()->hasFocus(), true);
            // The error line grows the card downwards; the fields above it come to rest where they were.
            QTRY_COMPARE(code->codeveld()->mapTo(code->window(), QPoint()), veld);
            QVERIFY(!code->hoofdknop()->isEnabled());
            code->herhaalveld()->clear();
            QTest::keyClicks(code->herhaalveld(), u"1234"_s);
        } else {
            // The box for this computer is already off, so clearing this one leaves no lock wished
            // at all: the code fields go off and the button works without a code.
            code->vinkje(Omgeving::ipad)->setChecked(false);
            QVERIFY(!code->codeveld()->isEnabled());
        }
        QVERIFY(code->hoofdknop()->isEnabled());
        // Return in the repetition saves; with the fields off, the button does.
        if (metCode)
            QTest::keyClick(code->herhaalveld(), Qt::Key_Return);
        else
            QTest::mouseClick(code->hoofdknop(), Qt::LeftButton);
        QTRY_COMPARE(getoond(), u"inhoud"_s);
        QCOMPARE(m_boek->codes.size(), metCode ? 1 : 0);
        const Leerkracht na = *m_sessie->status().leerkracht();
        // The ticked tablet box showed a default, not a stored value. Leaving it ticked keeps the
        // field unset, while clearing it stores an explicit false.
        QCOMPARE(na.ipadSlot, metCode ? std::nullopt : std::optional(false));
        QVERIFY(!na.codeslotAan(Omgeving::mac));
        QVERIFY(!m_poort->slotscherm.getoond());
    }

    // A legal page that cannot be opened (no browser) says so with its address; one that opens
    // clears that line.
    void linkDieNietOpent() {
        toon();
        meldAan();
        auto* voorwaarden = vraag<Voorwaardenvraag>();
        QVERIFY(voorwaarden);
        // Captured by reference in the opener below, so one opener can first fail and later
        // succeed; it also keeps the test from starting a browser.
        bool lukt = false;
        QList<QUrl> geopend;
        voorwaarden->zetOpener([&](const QUrl& adres) {
            geopend << adres;
            return lukt;
        });
        // The label is looked up by its visible text; if that wording changes, the check on link
        // below fails before the pointer is used.
        QLabel* link = nullptr;
        for (auto* label : voorwaarden->findChildren<QLabel*>())
            if (label->text().contains(u"Privacyverklaring"_s))
                link = label;
        QVERIFY(link);
        const QString adres = Voorwaarden::privacyadres();
        // Emits the label's signal directly, which spares the test from finding where in the rich
        // text the link is drawn.
        emit link->linkActivated(adres);
        QCOMPARE(geopend, QList<QUrl>{QUrl(adres)});
        QVERIFY(voorwaarden->foutblok()->isVisible());
        QCOMPARE(voorwaarden->foutblok()->tekst(), u"De link kon niet geopend worden: "_s + adres);
        lukt = true;
        emit link->linkActivated(adres);
        QVERIFY(voorwaarden->foutblok()->isHidden());
    }

    // The wish to ask for a code after signing in is used up by a fresh sign-in, even when the
    // lock is already on and nothing needs asking. A restore at launch leaves the wish for the
    // next real sign-in.
    void codeNaAanmelden_data() {
        QTest::addColumn<bool>("hersteld"); // restored at launch rather than signed in
        QTest::addColumn<bool>("macAl");    // the lock on this computer was already on
        QTest::addColumn<bool>("wensBlijft");
        QTest::addColumn<QString>("toont");
        QTest::newRow("vers, nog niet aan") << false << false << false << u"code"_s;
        QTest::newRow("vers, al aan") << false << true << false << u"inhoud"_s;
        QTest::newRow("hersteld") << true << false << true << u"inhoud"_s;
    }
    void codeNaAanmelden() {
        QFETCH(bool, hersteld);
        QFETCH(bool, macAl);
        QFETCH(bool, wensBlijft);
        QFETCH(QString, toont);
        // Set before the window exists, as the user would have left it behind from an earlier run.
        m_voorkeuren->zet(Slot::naAanmeldenSleutel(), true);
        m_boek->vorm = [=](Leerkracht& l) {
            metSlot(l);
            l.codeslot = QMap<QString, bool>{{u"mac"_s, macAl}};
            // An explicit no for the tablet, since an unset tablet lock would ask for the code by
            // itself and hide whether the wish did it.
            l.ipadSlot = false;
            l.ontgrendelcode.reset();
            if (macAl)
                l.ontgrendelcode = Ontgrendelcode::hash(u"2468"_s, l.id);
        };
        // A current user in the sign-in service is what turns the launch into a restore; without
        // one the test signs in itself.
        if (hersteld)
            m_dienst->huidige = Aanmelding::Gebruiker{u"u1"_s, u"an@x.be"_s, {}};
        toon();
        if (!hersteld)
            meldAan();
        QTRY_COMPARE(getoond(), toont);
        QCOMPARE(m_voorkeuren->waarheid(Slot::naAanmeldenSleutel()), wensBlijft);
        QVERIFY(!m_poort->slotscherm.getoond());
    }

    // Restored with an active lock the screen covers the window; the right code opens it, sleep
    // closes it again, and the fifth wrong code in a row signs out.
    void slotscherm() {
        m_boek->vorm = metSlot;
        m_dienst->huidige = Aanmelding::Gebruiker{u"u1"_s, u"an@x.be"_s, {}};
        toon();
        // The lock does not replace the page: the content is current and the lock screen lies over
        // it as a separate layer.
        QTRY_COMPARE(getoond(), u"inhoud"_s);
        QVERIFY(m_poort->slot.dicht());
        QCOMPARE(m_poort->slotscherm.lagen().size(), 1);
        Ontgrendelscherm* laag = m_poort->slotscherm.lagen().first();
        // The fourth digit submits the code by itself. One failure out of five leaves the four
        // attempts named in the message.
        QTest::keyClicks(laag, u"1111"_s);
        QCOMPARE(laag->fout(), u"Verkeerde code. Nog 4 pogingen."_s);
        QTest::keyClicks(laag, u"2468"_s);
        QVERIFY(!m_poort->slot.dicht());
        QVERIFY(!m_poort->slotscherm.getoond());
        // Failed attempts are kept in the preferences per user id. The right code removes the
        // entry, so the next round counts from zero.
        QCOMPARE(m_voorkeuren->geheel(u"slot.pogingen.u1"_s), std::nullopt);

        emit m_signalen->schermVergrendeld();
        QVERIFY(m_poort->slotscherm.getoond());
        // Fetched again because opening the lock removed the earlier layer; the old pointer must
        // not be used after that.
        laag = m_poort->slotscherm.lagen().first();
        // Four failures leave 5 - 4 = 1 attempt. This holds only because the right code cleared
        // the earlier failure; with that one still counted, the fourth round would already be the
        // fifth failure and sign out.
        for (int i = 0; i < 4; ++i)
            QTest::keyClicks(laag, u"0000"_s);
        QCOMPARE(laag->fout(), u"Verkeerde code. Nog 1 poging, daarna word je afgemeld."_s);
        QTest::keyClicks(laag, u"0000"_s);
        QCOMPARE(getoond(), u"aanmelden"_s);
        QVERIFY(!m_poort->slotscherm.getoond());
        // Signing out also opens the lock, so the sign-in screen is not left behind a closed one.
        QVERIFY(!m_poort->slot.dicht());
        QCOMPARE(m_dienst->afgemeld, 1);

        // Signing in again freshly: the lock was opened at sign-out, so no lock screen follows.
        meldAan();
        QCOMPARE(getoond(), u"inhoud"_s);
        QVERIFY(!m_poort->slotscherm.getoond());
    }

    // Sleep, sleeping screens and the screen lock close the lock only while a teacher is signed in;
    // then the lock screen covers the window.
    void sluitendeGebeurtenissen_data() {
        QTest::addColumn<int>("gebeurtenis");
        QTest::addColumn<bool>("aangemeld");
        const QStringList namen{u"slaap"_s, u"schermen slapen"_s, u"scherm vergrendeld"_s};
        // The index doubles as the event number, so the order of the names must match the cases of
        // the switch in the test.
        for (int i = 0; i < namen.size(); ++i) {
            QTest::newRow(qPrintable(namen.at(i) + u", aangemeld"_s)) << i << true;
            QTest::newRow(qPrintable(namen.at(i) + u", afgemeld"_s)) << i << false;
        }
    }
    void sluitendeGebeurtenissen() {
        QFETCH(int, gebeurtenis);
        QFETCH(bool, aangemeld);
        m_boek->vorm = metSlot;
        toon();
        if (aangemeld) {
            meldAan();
            // Opens the lock explicitly, so both variants start from an open lock and only the
            // emitted event can close it.
            m_poort->slot.ontgrendel();
        }
        QVERIFY(!m_poort->slot.dicht());
        switch (gebeurtenis) {
        case 0:
            emit m_signalen->slaaptIn();
            break;
        case 1:
            emit m_signalen->schermenSlapen();
            break;
        default:
            emit m_signalen->schermVergrendeld();
            break;
        }
        QCOMPARE(m_poort->slot.dicht(), aangemeld);
        QCOMPARE(m_poort->slotscherm.getoond(), aangemeld);
    }

    // Separates the lock's state from its screen: the lock can be closed while nothing is shown,
    // when the teacher has no lock on this computer. The second half tests the time spent in the
    // background.
    void slaapEnAchtergrond() {
        m_boek->vorm = [](Leerkracht& l) {
            metSlot(l);
            l.codeslot = QMap<QString, bool>{{u"mac"_s, false}};
        };
        toon();
        QVERIFY(!m_poort->slot.dicht()); // nobody signed in: opened
        emit m_signalen->slaaptIn();
        QVERIFY(!m_poort->slot.dicht()); // the sign-in screen has nothing to guard

        meldAan();
        emit m_signalen->slaaptIn();
        QVERIFY(m_poort->slot.dicht());
        QVERIFY(!m_poort->slotscherm.getoond()); // no lock on this computer: nothing shown
        // Switching the lock on while working opens the lock first: no lock screen at that moment.
        wacht(m_sessie->bewaarSlot(true, Omgeving::mac));
        QVERIFY(!m_poort->slot.dicht());
        QVERIFY(!m_poort->slotscherm.getoond());

        emit m_signalen->naarAchtergrond();
        // The limit includes its end: 299 on the clock leaves the window open, 300 brings the lock
        // screen. The clock is moved between leaving and returning, because the time is judged on
        // return.
        m_klok->verzet(299);
        emit m_signalen->weerActief();
        QVERIFY(!m_poort->slotscherm.getoond());
        emit m_signalen->naarAchtergrond();
        m_klok->verzet(300);
        emit m_signalen->weerActief();
        QVERIFY(m_poort->slotscherm.getoond());
    }

    // While the sign-in runs, a turning wheel says what happens; it stops once the page is left.
    void bezigMetEenWoord_data() {
        QTest::addColumn<bool>("nieuwAccount");
        QTest::addColumn<QString>("woord");
        QTest::newRow("aanmelden") << false << u"Aanmelden\u2026"_s;
        QTest::newRow("nieuw account") << true << u"Account aanmaken\u2026"_s;
    }
    void bezigMetEenWoord() {
        QFETCH(bool, nieuwAccount);
        QFETCH(QString, woord);
        // Holds the sign-in open until finish() is called, so the busy page stays up long enough
        // to be examined.
        m_dienst->poort = nieuwePoort();
        toon();
        Aanmeldscherm* scherm = poort().aanmeldscherm();
        if (nieuwAccount)
            QTest::mouseClick(scherm->wisselknop(), Qt::LeftButton);
        QTest::keyClicks(scherm->emailveld(), u"an@x.be"_s);
        QTest::keyClicks(scherm->wachtwoordveld(), u"geheim1"_s);
        QTest::mouseClick(scherm->hoofdknop(), Qt::LeftButton);
        QCOMPARE(getoond(), u"bezig"_s);
        Draaiwiel* wiel = poort().voortgang();
        QCOMPARE(wiel->tekst(), woord);
        // The step is read once and then polled for a change, which proves that the wheel turns
        // without depending on its speed.
        const int stap = wiel->stap();
        QTRY_VERIFY(wiel->stap() != stap);
        m_dienst->poort->finish();
        QTRY_VERIFY(m_sessie->status().leerkracht().has_value());
        QVERIFY(!wiel->draait());
    }

    // Two windows share one session and one Poort, and the second opens while the first is still
    // restoring. The current user must be asked for once, not once per window.
    void tweeVenstersEenHerstel() {
        m_dienst->huidige = Aanmelding::Gebruiker{u"u1"_s, u"an@x.be"_s, {}};
        m_dienst->poort = nieuwePoort(); // holds nothing of the restore; only counted
        // Keeps the record from arriving, so the restore is still running when the second window
        // shows.
        m_boek->poort = nieuwePoort();
        toon();
        Toegangspoort tweede(*m_sessie, *m_poort, *m_voorkeuren);
        tweede.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tweede));
        QCOMPARE(getoond(), u"bezig"_s);
        m_boek->poort->finish();
        QTRY_VERIFY(m_sessie->status().magWerken());
        QCOMPARE(m_dienst->huidigeGevraagd, 1);
    }

    // A second click while the mail is on its way sends nothing more; its success is confirmed with
    // the trimmed address, and the next attempt removes the confirmation.
    void wachtwoordmail() {
        toon();
        Aanmeldscherm* scherm = poort().aanmeldscherm();
        QTest::keyClicks(scherm->emailveld(), u" an@x.be\t"_s);
        // Holds the first mail request open; without it that request could be finished before the
        // second click, and the test would not cover clicking twice.
        m_dienst->mailPoort = nieuwePoort();
        m_dienst->mailLukt = true;
        QTest::mouseClick(scherm->vergetenknop(), Qt::LeftButton);
        QTest::mouseClick(scherm->vergetenknop(), Qt::LeftButton);
        m_dienst->mailPoort->finish();
        QTRY_COMPARE(scherm->formulier().bericht(), u"We stuurden een mail naar an@x.be."_s);
        QCOMPARE(m_dienst->mails, QStringList{u"an@x.be"_s});
        // Asking for a password mail leaves the session signed out, so the sign-in below starts
        // from the normal state.
        QVERIFY(m_sessie->status().isNietAangemeld());
        QTest::keyClicks(scherm->wachtwoordveld(), u"geheim1"_s);
        QTest::mouseClick(scherm->hoofdknop(), Qt::LeftButton);
        QVERIFY(scherm->formulier().bericht().isEmpty());
    }

    // A sign-out that left writes unsent says so on the sign-in screen; one that sent all says nothing.
    void afmeldenMetOnverzondenWijzigingen_data() {
        QTest::addColumn<bool>("allesVerzonden");
        QTest::newRow("alles verzonden") << true;
        QTest::newRow("niet alles verzonden") << false;
    }
    void afmeldenMetOnverzondenWijzigingen() {
        QFETCH(bool, allesVerzonden);
        m_dienst->allesVerzonden = allesVerzonden;
        toon();
        meldAan();
        m_sessie->meldAf();
        // The sign-out was started without waiting for it, so its arrival at the service is
        // polled.
        QTRY_COMPARE(m_dienst->afgemeld, 1);
        Aanmeldscherm* scherm = poort().aanmeldscherm();
        QTRY_COMPARE(scherm->formulier().bericht(),
                     allesVerzonden ? QString() : Aanmeldformulier::nietVerzondenBericht());
        // Visibility is asked relative to the sign-in screen, so the answer does not depend on
        // whether the window around it is showing.
        QCOMPARE(scherm->bevestiging()->isVisibleTo(scherm), !allesVerzonden);
    }

    // A failed attempt keeps what was typed; a teacher coming in empties it.
    void invoerBlijftTotAanmelding() {
        toon();
        Aanmeldscherm* scherm = poort().aanmeldscherm();
        QTest::keyClicks(scherm->emailveld(), u"an@x.be"_s);
        QTest::keyClicks(scherm->wachtwoordveld(), u"geheim1"_s);
        // Makes the fake refuse the attempt; it stays in force until it is reset below.
        m_dienst->fout = Aanmeldfout(Aanmeldfout::Soort::onbekendeCombinatie);
        QTest::mouseClick(scherm->hoofdknop(), Qt::LeftButton);
        QTRY_VERIFY(m_sessie->status().isMislukt());
        QCOMPARE(getoond(), u"aanmelden"_s);
        QCOMPARE(scherm->emailveld()->text(), u"an@x.be"_s);
        m_dienst->fout.reset();
        // Nothing is typed between the two clicks, so this success also shows that the form still
        // held what it needed after the failure.
        QTest::mouseClick(scherm->hoofdknop(), Qt::LeftButton);
        QTRY_VERIFY(m_sessie->status().magWerken());
        m_sessie->meldAf();
        QCOMPARE(getoond(), u"aanmelden"_s);
        // The fields were emptied as the teacher came in. They are checked after signing out, when
        // the same screen is back in view and old input would show.
        QVERIFY(scherm->emailveld()->text().isEmpty());
        QVERIFY(scherm->wachtwoordveld()->text().isEmpty());
    }
};

// Slots ending in _data supply the rows for the slot of the same name, so a pair has to be renamed
// together. The class is declared in a .cpp file, so its moc output is included after it.
QTEST_MAIN(ToegangspoortTest)
#include "ToegangspoortTest.moc"
