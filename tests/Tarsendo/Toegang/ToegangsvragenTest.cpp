// The three questions before the main window as drawn: the code sheet of the account page with its keys,
// the dimmed code fields with nothing ticked, the name field's start and trim, the terms heading and
// "Afmelden" while an acceptance waits.
#include "Diensten/Sessie.h"
#include "Tarsendo/Onderdelen/Foutblok.h"
#include "Tarsendo/Onderdelen/Merkknop.h"
#include "Tarsendo/Toegang/Codevraag.h"
#include "Tarsendo/Toegang/Naamvraag.h"
#include "Tarsendo/Toegang/Voorwaardenvraag.h"

#include "Afdruk.h"
#include "Metatypen.h"
#include "Nepsessie.h"
#include "Wachten.h"

#include <QCheckBox>
#include <QDialog>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// An account book whose acceptance waits for the test.
class Wachtboek : public NepBoek {
public:
    // Null lets an acceptance finish at once; a test that sets a gate here holds it open until it
    // calls finish() on the gate.
    std::shared_ptr<QPromise<void>> aanvaardpoort;
    int aanvaard = 0;
    QCoro::Task<> bewaarAanvaarding(QString, QString) override {
        // Counted before the wait, so a call that still hangs on the gate is already in the
        // number.
        ++aanvaard;
        if (aanvaardpoort) {
            // The future is a local of the coroutine and so lives on in its frame while the call
            // is suspended.
            QFuture<void> f = aanvaardpoort->future();
            co_await f;
        }
    }
};

// Looks through all descendants for a label whose whole text equals `tekst`. Hidden labels count
// too, so a match proves that the text is there, not that it can be seen.
bool heeftLabel(QWidget* w, const QString& tekst) {
    for (auto* label : w->findChildren<QLabel*>())
        if (label->text() == tekst)
            return true;
    return false;
}

// Pictures of a question at the large screen's size and at its least size.
void afdrukkenVanVraag(QWidget& vraag, const QString& naam) {
    // Events are processed after each resize so that the layout has settled before the picture is
    // taken. The question keeps its least size afterwards, so a case that needs the large size
    // must set it again.
    vraag.resize(1440, 900);
    QCoreApplication::processEvents();
    afdruk(vraag, naam);
    vraag.resize(vraag.minimumSizeHint());
    QCoreApplication::processEvents();
    afdruk(vraag, naam + u"-klein"_s);
}

} // namespace

class ToegangsvragenTest : public QObject {
    Q_OBJECT

    std::shared_ptr<NepAanmelding> m_dienst;
    // Kept by its own type beside the session, so that a case can set the gate and read what the
    // session wrote.
    std::shared_ptr<Wachtboek> m_boek;
    std::unique_ptr<Sessie> m_sessie;

    // Puts the shaping function in the book before signing in, so the account comes back in the
    // state the case needs. The sign-in must succeed, since the teacher is dereferenced without a
    // check. The result is a copy: later changes in the session do not reach it.
    Leerkracht meldAan(std::function<void(Leerkracht&)> vorm) {
        m_boek->vorm = std::move(vorm);
        wacht(m_sessie->meldAanMetEmail(u"an@x.be"_s, u"geheim1"_s));
        return *m_sessie->status().leerkracht();
    }
    // Fills in the terms version, the name and the lock on this computer, so that only the code is
    // left to ask. The iPad lock stays as it was; a case that needs it sets it afterwards.
    static void voorbijVoorwaarden(Leerkracht& l) {
        l.voorwaardenVersie = u"2026-10-24"_s;
        l.naam = u"An Peeters"_s;
        l.codeslot = QMap<QString, bool>{{u"mac"_s, true}};
    }

private slots:
    void init() {
        // Qt Test runs this before each case and each data row. The book therefore starts without
        // writes, and the exact counts of codes, names and acceptances below depend on that.
        m_dienst = std::make_shared<NepAanmelding>();
        m_boek = std::make_shared<Wachtboek>();
        m_sessie = std::make_unique<Sessie>(m_dienst, m_boek);
    }
    // Runs after the case has returned, when the questions on its stack, which were built on this
    // session, are already gone.
    void cleanup() { m_sessie.reset(); }

    // Over the account page: only the code, "Annuleer" on Escape without a write, "Bewaren" on Return.
    void codeblad() {
        const Leerkracht leerkracht = meldAan(&ToegangsvragenTest::voorbijVoorwaarden);
        QWidget pagina;
        pagina.resize(1440, 900);
        pagina.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pagina));

        // Cancelling comes first because both rounds share one book: the count must still be 0
        // after Escape and become 1 after Return. In the other order the Escape round would find
        // the code already written.
        for (bool bewaren : {false, true}) {
            // A guarded pointer, because the sheet may be deleted once it closes; the wait at the
            // end of the round accepts either a deleted or a hidden sheet.
            QPointer<QDialog> blad = Codevraag::openBlad(&pagina, *m_sessie, leerkracht);
            QVERIFY(QTest::qWaitForWindowExposed(blad));
            auto* vraag = blad->findChild<Codevraag*>();
            QCOMPARE(blad->width(), Codevraag::bladbreedte);
            QVERIFY(blad->findChildren<QCheckBox*>().isEmpty());
            QVERIFY(heeftLabel(blad, u"Je code wijzigen"_s));
            QVERIFY(heeftLabel(blad, u"4 CIJFERS"_s));
            QVERIFY(heeftLabel(blad, u"Aangemeld als an@x.be"_s));
            QCOMPARE(vraag->tweedeknop()->text(), u"Annuleer"_s);
            QCOMPARE(vraag->hoofdknop()->text(), u"Bewaren"_s);
            QVERIFY(!vraag->hoofdknop()->isEnabled());
            // Both rounds type the same matching code, so only the closing key decides whether
            // anything is saved.
            QTest::keyClicks(vraag->codeveld(), u"1357"_s);
            QTest::keyClicks(vraag->herhaalveld(), u"1357"_s);
            if (!bewaren) {
                QCoreApplication::processEvents();
                // Grabs the whole screen, with the sheet lying over its page, and only when the
                // folder is set in the environment; the picture after it is of the sheet alone.
                if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
                    blad->screen()->grabWindow(0).save(qEnvironmentVariable("PALVARO_AFDRUKMAP") +
                                                       u"/codeblad-over-pagina.png"_s);
                afdruk(*blad, u"codeblad"_s);
                QTest::keyClick(vraag->herhaalveld(), Qt::Key_Escape);
            } else {
                QTest::keyClick(vraag->herhaalveld(), Qt::Key_Return);
            }
            QTRY_VERIFY(!blad || !blad->isVisible());
            QCOMPARE(m_boek->codes.size(), bewaren ? 1 : 0);
        }
        // Saving a new code leaves the lock on this computer on, as it was at sign-in.
        QVERIFY(m_sessie->status().leerkracht()->codeslotAan(Omgeving::mac));
    }

    // At the gate with both devices unticked the code group is off and faded; ticking one brings it back.
    void codevraagZonderVinkjes() {
        // The teacher has the lock on for both devices, so the case can start from a question with
        // its code group in use.
        const Leerkracht leerkracht = meldAan([](Leerkracht& l) {
            voorbijVoorwaarden(l);
            l.ipadSlot = true;
        });
        Codevraag vraag(*m_sessie, leerkracht);
        vraag.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vraag));
        QCOMPARE(vraag.vinkje(Omgeving::ipad)->text(), u"Op een tablet"_s);
        QCOMPARE(vraag.vinkje(Omgeving::mac)->text(), u"Op deze computer"_s);
        QVERIFY(heeftLabel(&vraag, u"Kies een code"_s));
        QVERIFY(heeftLabel(&vraag, u"JE NIEUWE CODE"_s));
        QCOMPARE(vraag.tweedeknop()->text(), u"Afmelden"_s);
        QCOMPARE(vraag.hoofdknop()->text(), u"Aan de slag"_s);
        afdrukkenVanVraag(vraag, u"codevraag"_s);
        // The cast has no run-time check: the code group must carry an opacity effect from the
        // start. The same pointer is read again after the ticks change, so the question has to
        // keep this one effect and change its opacity, not replace it.
        auto* doorzicht = static_cast<QGraphicsOpacityEffect*>(vraag.codegroep()->graphicsEffect());
        for (Omgeving omgeving : Omgevingen::alle())
            vraag.vinkje(omgeving)->setChecked(false);
        // Read straight after the ticks without running the event loop, so the group must be
        // switched off and faded at once, not by an animation.
        QVERIFY(!vraag.codegroep()->isEnabled());
        QCOMPARE(doorzicht->opacity(), 0.4);
        // Without a ticked device no code is needed, so the button works although both fields are
        // empty. Ticking one below makes the empty fields count again and switches the button off.
        QVERIFY(vraag.hoofdknop()->isEnabled());
        QVERIFY(vraag.foutblok()->isHidden());
        afdrukkenVanVraag(vraag, u"codevraag-niets-aangevinkt"_s);
        vraag.vinkje(Omgeving::mac)->setChecked(true);
        QVERIFY(vraag.codegroep()->isEnabled());
        QCOMPARE(doorzicht->opacity(), 1.0);
        QVERIFY(!vraag.hoofdknop()->isEnabled());
    }

    // The field takes the stored name when it shows; a name of only line breaks cannot be saved, since
    // the session would store nothing and the gate ask again.
    void naamvraag_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<bool>("kan");
        QTest::newRow("regeleinden") << u"\n\u2028\r\n"_s << false;
        // The no-break space U+00A0 counts as blank too, next to the plain space and the tab.
        QTest::newRow("spaties en tabs") << u" \t\u00a0"_s << false;
        // Blanks around the name do not block saving; they are cut off, so " An \n" is stored as
        // "An".
        QTest::newRow("een naam") << u" An \n"_s << true;
    }
    void naamvraag() {
        QFETCH(QString, getypt);
        QFETCH(bool, kan);
        // The stored name is itself only blanks: the field shows it unchanged, yet it is not
        // enough to save.
        const Leerkracht leerkracht = meldAan([](Leerkracht& l) {
            l.voorwaardenVersie = u"2026-10-24"_s;
            l.naam = u" \t"_s;
        });
        Naamvraag vraag(*m_sessie, leerkracht);
        QVERIFY(vraag.naamveld()->text().isEmpty());
        vraag.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vraag));
        QCOMPARE(vraag.naamveld()->text(), u" \t"_s);
        QVERIFY(!vraag.hoofdknop()->isEnabled());
        if (kan)
            afdrukkenVanVraag(vraag, u"naamvraag"_s);
        vraag.naamveld()->setText(getypt);
        QCOMPARE(vraag.hoofdknop()->isEnabled(), kan);
        // Return is pressed in every row, so the blank rows also prove that the key cannot get
        // past the disabled button. For those the count of 0 holds at the first look; for a real
        // name the check waits until the write arrives.
        QTest::keyClick(vraag.naamveld(), Qt::Key_Return);
        QTRY_COMPARE(m_boek->namen.size(), kan ? 1 : 0);
        if (kan)
            QCOMPARE(m_boek->namen.first(), u"An"_s);
        QVERIFY(vraag.foutblok()->isHidden());
    }

    void voorwaardenkop_data() {
        // An optional without a value means that no version was ever stored, which gives the plain
        // heading. Any stored version that is not the current one gives "Nieuwe voorwaarden", even
        // an empty string.
        QTest::addColumn<std::optional<QString>>("versie");
        QTest::addColumn<QString>("titel");
        QTest::newRow("nooit aanvaard") << std::optional<QString>() << u"Voorwaarden"_s;
        QTest::newRow("lege versie") << std::optional<QString>(QString()) << u"Nieuwe voorwaarden"_s;
        QTest::newRow("oudere versie") << std::optional<QString>(u"2025-01-01"_s) << u"Nieuwe voorwaarden"_s;
    }
    // The heading by the stored version; while the acceptance waits Return does nothing more and
    // "Afmelden" still signs out at once.
    void voorwaardenkop() {
        QFETCH(std::optional<QString>, versie);
        QFETCH(QString, titel);
        const Leerkracht leerkracht = meldAan([&](Leerkracht& l) { l.voorwaardenVersie = versie; });
        Voorwaardenvraag vraag(*m_sessie, leerkracht);
        vraag.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vraag));
        QVERIFY(heeftLabel(&vraag, titel));
        if (!versie)
            afdrukkenVanVraag(vraag, u"voorwaardenvraag"_s);
        // Set after the sign-in and before the first Return, so that the acceptance started by
        // that key stays pending.
        m_boek->aanvaardpoort = nieuwePoort();
        vraag.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&vraag));
        QTest::keyClick(&vraag, Qt::Key_Return);
        QVERIFY(vraag.bezig());
        // The second Return meets a question that is still busy, so the book must have been called
        // once, not twice.
        QTest::keyClick(&vraag, Qt::Key_Return);
        QCOMPARE(m_boek->aanvaard, 1);
        QVERIFY(!vraag.akkoordknop()->isEnabled());
        QVERIFY(vraag.afmeldknop()->isEnabled());
        QTest::mouseClick(vraag.afmeldknop(), Qt::LeftButton);
        QVERIFY(m_sessie->status().isNietAangemeld());
        // Only now does the pending acceptance go on, with the teacher already signed out. Its
        // late end must neither sign her in again nor show an error.
        m_boek->aanvaardpoort->finish();
        QTRY_VERIFY(!vraag.bezig());
        QVERIFY(m_sessie->status().isNietAangemeld());
        QVERIFY(vraag.foutblok()->isHidden());
    }
};

// Makes a full QApplication, which the widgets in these cases need.
QTEST_MAIN(ToegangsvragenTest)
#include "ToegangsvragenTest.moc"
