// The account page as drawn: only "Je bent niet aangemeld." without a teacher; the six cards with their
// anchors; a checkbox that follows the record rather than the click; the reset mail under way and
// failed; the hints card; the sign-in methods one to a row with their symbols, a line between rows,
// a long address cut in the middle.
#include "Tarsendo/Instellingen/MijnAccount.h"
#include "Diensten/Sessie.h"
#include "Diensten/Verbinding.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Instellingen/Instellingsanker.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"

#include "Afdruk.h"
#include "Gebeurtenissen.h"
#include "Nepsessie.h"
#include "Wachten.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A hint's name as long as a sentence of three lines: it has no title of its own, so its key is its name.
const QString langeHint = u"een uitleg met een naam die zo lang is dat ze in de kaart niet op een regel past "
                          u"en zelfs niet op twee regels, want er komt nog meer tekst achter de komma"_s;

// Signs in with the methods the test sets.
class Methodendienst : public NepAanmelding {
public:
    Aanmeldmethoden methoden{false, false, QStringLiteral("a@b.be")};
    QCoro::Task<Aanmeldmethoden> aanmeldmethoden() override {
        // Nothing is awaited here, so the answer is whatever the test put in the field by the time
        // of the call; set it before signing in.
        Aanmeldmethoden m = methoden;
        co_return m;
    }
};

} // namespace

// Lets the struct serve as a column type in addColumn and QFETCH. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(Aanmeldmethoden)

class MijnAccountTest : public QObject {
    Q_OBJECT

    std::shared_ptr<Methodendienst> m_dienst;
    std::shared_ptr<NepBoek> m_boek;
    std::unique_ptr<Sessie> m_sessie;
    // Unlike the session, its service and its book, these plain members are not rebuilt by init(),
    // so a key stored in one test is still there in the next. pagina() takes its hints back on the
    // page itself.
    Geheugenvoorkeuren m_voorkeuren;
    NepWekker m_wekker;
    Verbinding m_verbinding;

    // Compares the whole text of a label, not a part of it, and skips labels that are hidden
    // themselves or sit in a hidden parent, so leftovers of an earlier state of the page do not
    // count.
    static bool toontTekst(QWidget* w, const QString& tekst) {
        for (auto* label : w->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == tekst)
                return true;
        return false;
    }

private slots:
    // Runs before every test function and every data row, so gates, methods and record shape set
    // on the fakes do not leak into the next one.
    void init() {
        m_dienst = std::make_shared<Methodendienst>();
        m_boek = std::make_shared<NepBoek>();
        m_sessie = std::make_unique<Sessie>(m_dienst, m_boek);
    }
    // The pages hold a bare pointer to the session, but they are locals of the test functions and
    // are gone before this runs.
    void cleanup() { m_sessie.reset(); }

    // One page is taken through signed out, signed in, lock switch, hints, reset mail and signed
    // out again. The steps build on each other: the hint counts, for example, depend on the keys
    // stored near the start.
    void pagina() {
        MijnAccount pagina(m_sessie.get(), m_voorkeuren, m_verbinding, m_wekker);
        pagina.resize(1440, 900);
        pagina.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pagina));
        QVERIFY(toontTekst(&pagina, u"Je bent niet aangemeld."_s));
        afdruk(pagina, u"mijnaccount-afgemeld"_s);

        m_voorkeuren.zet(u"hint.weg.lesmail"_s, true);
        m_voorkeuren.zet(u"hint.weg.weekrooster"_s, true);
        m_voorkeuren.zet(u"hint.weg."_s + langeHint, true);
        // Shapes the teacher record, so it is set before the sign-in. It leaves the code locks
        // alone, which is why the checkboxes further on show their defaults.
        m_boek->vorm = [](Leerkracht& l) {
            l.naam = u"An Peeters"_s;
            l.voorwaardenVersie = u"2026-10-24"_s;
        };
        wacht(m_sessie->meldAanMetEmail(u"an@x.be"_s, u"geheim1"_s));
        // There is no name field while nobody is signed in, so its appearance tells that the page
        // has switched over.
        QTRY_VERIFY(pagina.naamveld());
        // Appearing again with the teacher already present must fill the name field from the
        // record.
        pagina.hide();
        pagina.show();
        QTRY_COMPARE(pagina.naamveld()->text(), u"An Peeters"_s);
        for (const QString& anker : {u"account.naam"_s, u"account.aanmelden"_s, u"account.code"_s,
                                     u"account.uitleg"_s, u"account.voorwaarden"_s, u"account.verwijderen"_s})
            QVERIFY2(Instellingsanker::zoek(&pagina, anker), qPrintable(anker));
        QTRY_VERIFY(toontTekst(&pagina, u"Code van 4 cijfers"_s));
        QVERIFY(toontTekst(&pagina, u"Nog geen code"_s));
        QVERIFY(toontTekst(&pagina, u"Met e-mailadres en wachtwoord: a@b.be"_s));
        QVERIFY(toontTekst(&pagina, u"Vink aan wat je terug wil zien."_s));
        // With no lock stored in the record the tablet asks for a code and the computer does not.
        QVERIFY(pagina.vinkje(Omgeving::ipad)->isChecked());
        QVERIFY(!pagina.vinkje(Omgeving::mac)->isChecked());
        verwerkGebeurtenissen();
        afdruk(pagina, u"mijnaccount"_s);
        // Prints the widget inside the scroll area, so the cards below the visible part are in the
        // picture too.
        if (auto* rol = pagina.findChild<QScrollArea*>())
            afdruk(*rol->widget(), u"mijnaccount-heel"_s);
        afdruk(*Instellingsanker::zoek(&pagina, u"account.uitleg"_s), u"mijnaccount-uitleg"_s);

        // The box changes once the session has stored the switch.
        m_boek->slotpoort = nieuwePoort();
        pagina.vinkje(Omgeving::mac)->click();
        // Checked without waiting: a plain checkbox would have flipped on the click, while the
        // write is still held by the gate. The other box is off as well, so a second switch cannot
        // start in the meantime.
        QVERIFY(!pagina.vinkje(Omgeving::mac)->isChecked());
        QVERIFY(!pagina.vinkje(Omgeving::ipad)->isEnabled());
        m_boek->slotpoort->finish();
        QTRY_VERIFY(pagina.vinkje(Omgeving::mac)->isChecked());
        QVERIFY(pagina.vinkje(Omgeving::ipad)->isEnabled());

        // "Alles" ticks both hidden hints, then reads "Niets"; "Opnieuw tonen" brings them back.
        const auto knopMet = [&pagina](const QString& tekst) {
            // Searches afresh on every call, because the page may replace its buttons between two
            // steps; a pointer kept from before could dangle.
            for (QAbstractButton* b : pagina.findChildren<QAbstractButton*>())
                if (b->isVisible() && b->text() == tekst)
                    return b;
            // The cast gives both returns the same type; a bare nullptr would make the lambda's
            // return type ambiguous.
            return static_cast<QAbstractButton*>(nullptr);
        };
        QTRY_VERIFY(knopMet(u"Alles"_s));
        // A name too long for the card wraps onto two lines at most; a click on it ticks its box.
        pagina.resize(520, 700);
        const auto langeRij = [&pagina] {
            for (QWidget* rij : pagina.findChildren<QWidget*>(u"hint:hint.weg."_s + langeHint))
                if (rij->isVisible())
                    return rij;
            return static_cast<QWidget*>(nullptr);
        };
        QTRY_VERIFY(langeRij());
        QLabel* naam = langeRij()->findChild<QLabel*>();
        // The height is exactly two lines, and the next check shows the text would need more at
        // this width. Together they prove that the name is capped, not that it happens to fit.
        QTRY_COMPARE(naam->height(), 2 * naam->fontMetrics().lineSpacing());
        QVERIFY(naam->heightForWidth(naam->width()) > naam->height());
        QTest::mouseClick(naam, Qt::LeftButton);
        QVERIFY(pagina.model().terughalen().contains(u"hint.weg."_s + langeHint));
        // The row is looked up again and tested for null, since ticking may rebuild the list.
        QTRY_VERIFY(langeRij() && langeRij()->findChild<QCheckBox*>()->isChecked());
        // The second click takes the tick away again. The checks below need that empty start:
        // "Opnieuw tonen" disabled and "Alles" on offer.
        QTest::mouseClick(langeRij()->findChild<QLabel*>(), Qt::LeftButton);
        QVERIFY(pagina.model().terughalen().isEmpty());
        QTRY_VERIFY(langeRij() && !langeRij()->findChild<QCheckBox*>()->isChecked());
        pagina.resize(1440, 900);
        QTRY_VERIFY(knopMet(u"Opnieuw tonen"_s));
        QVERIFY(!knopMet(u"Opnieuw tonen"_s)->isEnabled());
        knopMet(u"Alles"_s)->click();
        QTRY_VERIFY(knopMet(u"Niets"_s));
        // The two short keys and the long one stored at the start.
        QCOMPARE(pagina.model().terughalen().size(), 3);
        QVERIFY(knopMet(u"Opnieuw tonen"_s)->isEnabled());
        knopMet(u"Opnieuw tonen"_s)->click();
        QTRY_VERIFY(toontTekst(&pagina, u"Er is geen uitleg verborgen. Wat je onder een veld of achter een ⓘ "
                                        u"wegklikt, komt hier te staan."_s));
        // Showing a hint again removes its key from the preferences instead of storing false.
        QVERIFY(!m_voorkeuren.bevat(u"hint.weg.lesmail"_s));

        // While the reset mail is asked for: the button off, the progress shown; a failure in the card.
        const auto mailknop = [&knopMet] { return knopMet(u"Wachtwoord wijzigen…"_s); };
        QTRY_VERIFY(mailknop());
        // The gate holds the request open, so the state in between can be seen; finishing it lets
        // the request end, here with the failure text.
        m_dienst->mailPoort = nieuwePoort();
        mailknop()->click();
        QTRY_VERIFY(pagina.findChild<QWidget*>(u"stuurt"_s) &&
                    pagina.findChild<QWidget*>(u"stuurt"_s)->isVisible());
        QVERIFY(!mailknop()->isEnabled());
        m_dienst->mailPoort->finish();
        QTRY_VERIFY(toontTekst(&pagina, u"geen mail"_s));
        QTRY_VERIFY(mailknop() && mailknop()->isEnabled());
        // Either outcome is fine: the progress widget may be removed or just hidden.
        QVERIFY(!pagina.findChild<QWidget*>(u"stuurt"_s) ||
                !pagina.findChild<QWidget*>(u"stuurt"_s)->isVisible());

        m_sessie->meldAf();
        QTRY_VERIFY(toontTekst(&pagina, u"Je bent niet aangemeld."_s));
    }

    void aanmeldmethoden_data() {
        QTest::addColumn<Aanmeldmethoden>("methoden");
        // Each entry is the row's text, a bar and its symbol name, in the order Apple, Google,
        // e-mail, whichever of them are present.
        QTest::addColumn<QStringList>("rijen");
        // The button follows the address alone: with one it offers to change the password, without
        // one to add address and password, even when there is no method at all.
        QTest::addColumn<QString>("knop");
        const QString adres = u"Met e-mailadres en wachtwoord: a@b.be"_s;
        QTest::newRow("Apple") << Aanmeldmethoden{true, false, std::nullopt}
                               << QStringList{u"Met Apple"_s + u"|apple.logo"_s}
                               << u"E-mailadres en wachtwoord toevoegen…"_s;
        QTest::newRow("Google en wachtwoord")
            << Aanmeldmethoden{false, true, u"a@b.be"_s}
            << QStringList{u"Met Google|g.circle"_s, adres + u"|envelope"_s} << u"Wachtwoord wijzigen…"_s;
        QTest::newRow("alle drie") << Aanmeldmethoden{true, true, u"a@b.be"_s}
                                   << QStringList{u"Met Apple|apple.logo"_s, u"Met Google|g.circle"_s,
                                                  adres + u"|envelope"_s}
                                   << u"Wachtwoord wijzigen…"_s;
        QTest::newRow("geen") << Aanmeldmethoden{false, false, std::nullopt} << QStringList{}
                              << u"E-mailadres en wachtwoord toevoegen…"_s;
    }
    void aanmeldmethoden() {
        QFETCH(Aanmeldmethoden, methoden);
        QFETCH(QStringList, rijen);
        QFETCH(QString, knop);
        m_dienst->methoden = methoden;
        MijnAccount pagina(m_sessie.get(), m_voorkeuren, m_verbinding, m_wekker);
        pagina.resize(900, 900);
        pagina.show();
        wacht(m_sessie->meldAanMetEmail(u"an@x.be"_s, u"geheim1"_s));
        QTRY_VERIFY(pagina.naamveld());
        // The methods arrive asynchronously after the sign-in; reading the rows before the model
        // has them would compare an unfinished page.
        QTRY_COMPARE(pagina.model().methoden(), methoden);
        verwerkGebeurtenissen();
        QStringList getoond;
        QList<bool> lijnen;
        for (QWidget* rij : pagina.findChildren<QWidget*>(u"methode"_s)) {
            if (!rij->isVisible())
                continue;
            auto* tekst = rij->findChild<Afkaplabel*>();
            QLabel* symbool = nullptr;
            for (QLabel* l : rij->findChildren<QLabel*>())
                if (l->objectName().startsWith(u"symbool:"_s))
                    symbool = l;
            QVERIFY(tekst && symbool);
            // The prefix "symbool:" is 8 characters long, so "symbool:apple.logo" gives
            // "apple.logo" and the entry becomes "Met Apple|apple.logo".
            getoond << tekst->text() + u'|' + symbool->objectName().mid(8);
            // The dividing line is looked for inside the row it belongs to, so three rows should
            // give false, true, true.
            lijnen << (rij->findChild<QWidget*>(u"scheiding"_s) != nullptr);
        }
        QCOMPARE(getoond, rijen);
        // A line above every row but the first.
        for (qsizetype i = 0; i < lijnen.size(); ++i)
            QCOMPARE(lijnen[i], i > 0);
        bool knopGetoond = false;
        for (QAbstractButton* b : pagina.findChildren<QAbstractButton*>())
            knopGetoond = knopGetoond || (b->isVisible() && b->text() == knop);
        QVERIFY2(knopGetoond, qPrintable(knop));
        // Words for any device shared with colleagues, not for one maker's tablet and its account.
        for (const QLabel* label : pagina.findChildren<QLabel*>())
            if (label->isVisible())
                QVERIFY2(!label->text().contains(u"iPad"_s) && !label->text().contains(u"Apple Account"_s),
                         qPrintable(label->text()));
        // The data tag keeps the prints of the four rows apart.
        afdruk(pagina, u"mijnaccount-methoden-"_s + QString::fromUtf8(QTest::currentDataTag()));
    }

    // An address too long for the card stays on one line, cut in the middle: its start and its domain show.
    void langAdres() {
        // 120 letters before the domain do not fit in a page 700 wide, so the label has to shorten
        // them.
        const QString adres = QString(120, u'a') + u"@muziekacademie-voorbeeld.be"_s;
        m_dienst->methoden = Aanmeldmethoden{false, false, adres};
        MijnAccount pagina(m_sessie.get(), m_voorkeuren, m_verbinding, m_wekker);
        pagina.resize(700, 900);
        pagina.show();
        wacht(m_sessie->meldAanMetEmail(u"an@x.be"_s, u"geheim1"_s));
        QTRY_VERIFY(pagina.findChild<QWidget*>(u"methode"_s));
        verwerkGebeurtenissen();
        auto* tekst = pagina.findChild<QWidget*>(u"methode"_s)->findChild<Afkaplabel*>();
        QVERIFY(tekst);
        QTRY_VERIFY(tekst->getoond().contains(u'…'));
        QVERIFY(tekst->getoond().startsWith(u"Met e-mailadres"_s));
        QVERIFY(tekst->getoond().endsWith(u"voorbeeld.be"_s));
        // text() keeps the full address while getoond() gives the shortened form on screen; the
        // cut must not reach the stored text.
        QCOMPARE(tekst->text(), u"Met e-mailadres en wachtwoord: "_s + adres);
        auto* rol = pagina.findChild<QScrollArea*>();
        QVERIFY(rol);
        // The contents must not be wider than the visible area: a label that demanded its full
        // width would stretch the whole page sideways.
        QVERIFY(rol->widget()->width() <= rol->viewport()->width());
    }
};

// Real widgets need a QApplication, which this macro creates; the guiless variant would not do
// here.
QTEST_MAIN(MijnAccountTest)
#include "MijnAccountTest.moc"
