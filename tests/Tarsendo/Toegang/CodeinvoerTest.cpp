/*
 * Feeds keys to a Codeinvoer without a display and checks what they leave behind: digits, message,
 * stored count, lock and sign-outs. The input object gets the lock and the preferences by
 * reference and reaches the account and the sign-out through two callbacks. The count of wrong
 * codes lives in the preferences under the account's id, so a new input object carries on where an
 * earlier one stopped.
 */
#include "Tarsendo/Toegang/Codeinvoer.h"

#include "Kern/Account/Ontgrendelcode.h"
#include "Kern/Account/Slot.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/VasteKlok.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// The digits typed on the unlock keypad: the check at the fourth digit, the count of wrong codes
// kept per account across screens and restarts, its messages and the sign-out at the fifth.
class CodeinvoerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Geheugenvoorkeuren> m_voorkeuren;
    std::unique_ptr<VasteKlok> m_klok;
    std::unique_ptr<Slot> m_slot;
    std::optional<Leerkracht> m_account;
    int m_afgemeld = 0;

    // The first callback reads m_account at the moment of the call, so a test can change or remove
    // the account while the input object lives. The second only counts, so the account stays in
    // place after a sign-out.
    std::unique_ptr<Codeinvoer> nieuweInvoer() {
        return std::make_unique<Codeinvoer>(
            *m_slot, *m_voorkeuren, [this] { return m_account; }, [this] { ++m_afgemeld; });
    }

private slots:
    void init() {
        m_voorkeuren = std::make_unique<Geheugenvoorkeuren>();
        m_klok = std::make_unique<VasteKlok>(QDateTime::currentDateTimeUtc());
        // A new Slot is already closed: the rows that expect it shut never call vergrendel().
        m_slot = std::make_unique<Slot>(*m_klok);
        Leerkracht l;
        l.id = u"u1"_s;
        l.email = u"an@x.be"_s;
        // The id goes into the hash, so a test that changes the id has to hash the code again.
        l.ontgrendelcode = Ontgrendelcode::hash(u"2468"_s, l.id);
        m_account = l;
        m_afgemeld = 0;
    }

    // Keys as typed: "<" is Backspace, "x" Delete, "r" a repeated "1", "a" a letter, "٣" an
    // Arabic-Indic three, "⏎" Return.
    void toetsen_data() {
        QTest::addColumn<QString>("toetsen");
        QTest::addColumn<int>("opgeslagen"); // wrong codes stored before
        QTest::addColumn<bool>("metAccount");
        QTest::addColumn<int>("aantal"); // digits left typed
        QTest::addColumn<QString>("fout");
        QTest::addColumn<int>("pogingen"); // stored after; 0: none
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("afgemeld");
        QTest::addColumn<int>("onbehandeld"); // keys passed on

        const QString vier = u"Verkeerde code. Nog 4 pogingen."_s;
        const QString een = u"Verkeerde code. Nog 1 poging, daarna word je afgemeld."_s;
        QTest::newRow("drie cijfers") << u"123"_s << 0 << true << 3 << QString() << 0 << false << 0 << 0;
        QTest::newRow("juist") << u"2468"_s << 0 << true << 0 << QString() << 0 << true << 0 << 0;
        QTest::newRow("juist na fouten wist de telling")
            << u"2468"_s << 3 << true << 0 << QString() << 0 << true << 0 << 0;
        QTest::newRow("eerste fout") << u"1111"_s << 0 << true << 0 << vier << 1 << false << 0 << 0;
        // Eight digits make two wrong codes: the stored 1 becomes 3, and 5 - 3 leaves 2 attempts.
        QTest::newRow("derde fout") << u"11111111"_s << 1 << true << 0 << u"Verkeerde code. Nog 2 pogingen."_s
                                    << 3 << false << 0 << 0;
        QTest::newRow("vierde fout, na een herstart")
            << u"0000"_s << 3 << true << 0 << een << 4 << false << 0 << 0;
        // 4 + 1 reaches five: one sign-out, no message, and the count is gone, so the next sign-in
        // starts afresh.
        QTest::newRow("vijfde fout meldt af")
            << u"0000"_s << 4 << true << 0 << QString() << 0 << false << 1 << 0;
        QTest::newRow("al meer dan vijf") << u"0000"_s << 7 << true << 0 << QString() << 0 << false << 1 << 0;
        // The fourth 1 completes a wrong code and empties the input; the 5 starts a new code and
        // removes the message, while the stored count stays 1.
        QTest::newRow("een cijfer wist de melding")
            << u"11115"_s << 0 << true << 1 << QString() << 1 << false << 0 << 0;
        // 246 shrinks to 2 and grows to 2468, so erased digits take no part in the check.
        QTest::newRow("wissen en opnieuw")
            << u"246<<468"_s << 0 << true << 0 << QString() << 0 << true << 0 << 0;
        QTest::newRow("Delete en wissen zonder cijfers")
            << u"x<x1"_s << 0 << true << 1 << QString() << 0 << false << 0 << 0;
        // Only the first 1 is taken. The repeated 1, the letter, the Arabic-Indic three and Return
        // are the four keys passed on.
        QTest::newRow("herhaling, letters, Return en ander schrift")
            << u"1ra٣⏎"_s << 0 << true << 1 << QString() << 0 << false << 0 << 4;
        // With no account there is no code to check, so four digits stay. The 5 and 6 are dropped
        // but still count as handled.
        QTest::newRow("zonder account blijven de vier staan")
            << u"123456"_s << 0 << false << 4 << QString() << 0 << false << 0 << 0;
        QTest::newRow("zonder account: wissen maakt weer plaats")
            << u"1234<9"_s << 0 << false << 4 << QString() << 0 << false << 0 << 0;
    }
    void toetsen() {
        QFETCH(QString, toetsen);
        QFETCH(int, opgeslagen);
        QFETCH(bool, metAccount);
        QFETCH(int, aantal);
        QFETCH(QString, fout);
        QFETCH(int, pogingen);
        QFETCH(bool, open);
        QFETCH(int, afgemeld);
        QFETCH(int, onbehandeld);
        // Writes the count straight to the preferences before the input object exists, as an
        // earlier run would have left it.
        for (int i = 0; i < opgeslagen; ++i)
            Slot::telPoging(*m_voorkeuren, u"u1"_s);
        if (!metAccount)
            m_account.reset();
        // A new screen reads the stored count: the one of a previous run or layer.
        const auto invoer = nieuweInvoer();
        int doorgegeven = 0;
        // Ordinary characters go in with key 0, so their text alone decides whether they count as
        // a digit.
        for (const QChar c : std::as_const(toetsen)) {
            bool behandeld = false;
            if (c == u'<')
                behandeld = invoer->toetsIngedrukt(Qt::Key_Backspace, {}, false);
            else if (c == u'x')
                behandeld = invoer->toetsIngedrukt(Qt::Key_Delete, {}, false);
            else if (c == u'r')
                behandeld = invoer->toetsIngedrukt(Qt::Key_1, u"1"_s, true);
            else if (c == u'⏎')
                behandeld = invoer->toetsIngedrukt(Qt::Key_Return, u"\r"_s, false);
            else
                behandeld = invoer->toetsIngedrukt(0, QString(c), false);
            doorgegeven += behandeld ? 0 : 1;
        }
        QCOMPARE(invoer->aantal(), aantal);
        QCOMPARE(invoer->fout(), fout);
        QCOMPARE(invoer->regel(), fout.isEmpty() ? u" "_s : fout);
        // A missing count and a stored 0 look alike here; tellingPerAccount checks that the entry
        // is really gone.
        QCOMPARE(m_voorkeuren->geheel(u"slot.pogingen.u1"_s).value_or(0), qint64(pogingen));
        QCOMPARE(!m_slot->dicht(), open);
        QCOMPARE(m_afgemeld, afgemeld);
        QCOMPARE(doorgegeven, onbehandeld);
    }

    // The count is the account's: another teacher starts at five attempts, and a confirmed sign-out
    // clears the count of the one signed out.
    void tellingPerAccount() {
        auto invoer = nieuweInvoer();
        for (const QChar c : u"00001111"_s)
            invoer->tik(c);
        QCOMPARE(m_voorkeuren->geheel(u"slot.pogingen.u1"_s), std::optional<qint64>(2));
        // The same input object goes on with another account: its first wrong code leaves 4
        // attempts, although u1 already has 2 wrong ones.
        m_account->id = u"u2"_s;
        m_account->ontgrendelcode = Ontgrendelcode::hash(u"2468"_s, u"u2"_s);
        for (const QChar c : u"0000"_s)
            invoer->tik(c);
        QCOMPARE(invoer->fout(), u"Verkeerde code. Nog 4 pogingen."_s);
        invoer->meldAfBevestigd();
        QCOMPARE(m_afgemeld, 1);
        QCOMPARE(m_voorkeuren->geheel(u"slot.pogingen.u2"_s), std::nullopt);
        QCOMPARE(m_voorkeuren->geheel(u"slot.pogingen.u1"_s), std::optional<qint64>(2));
    }

    // A right code clears the count before the lock opens, so whoever the opening wakes sees none.
    void juisteCodeWistVoorHetOpenen() {
        Slot::telPoging(*m_voorkeuren, u"u1"_s);
        // Neither the stored 1 nor an absent value, so the comparison below also fails if the
        // signal never comes.
        std::optional<qint64> bijOpenen = qint64(-1);
        connect(m_slot.get(), &Slot::dichtGewijzigd, this,
                [&] { bijOpenen = m_voorkeuren->geheel(u"slot.pogingen.u1"_s); });
        m_slot->vergrendel();
        auto invoer = nieuweInvoer();
        QSignalSpy verkeerd(invoer.get(), &Codeinvoer::verkeerd);
        for (const QChar c : u"2468"_s)
            invoer->tik(c);
        QVERIFY(!m_slot->dicht());
        QCOMPARE(bijOpenen, std::nullopt);
        QCOMPARE(verkeerd.size(), 0);
    }
};

QTEST_GUILESS_MAIN(CodeinvoerTest)
#include "CodeinvoerTest.moc"
