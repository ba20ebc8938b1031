// The rule for what typed text may put into a mail's header: one line for a subject, one address
// per recipient, and the sentence that names what is refused.
#include "Kern/Ouderportaal/Mailkop.h"

#include <QCborArray>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs Mailkop without a fixture: the slots hand it texts or a CBOR map and compare what comes
// back. onderwerp and adresfout take their rows from the _data slot of the same name, which Qt
// Test calls first; keur shows the same two rules at work inside a whole mail document.
class MailkopTest : public QObject {
    Q_OBJECT

private slots:
    void onderwerp_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("regel");
        QTest::newRow("gewoon") << u"Piano van 13 oktober \u2014 Ann"_s
                                << u"Piano van 13 oktober \u2014 Ann"_s;
        // CR and LF each become a space, which leaves two spaces, and "Bcc:" stays inside the
        // subject line.
        QTest::newRow("CRLF") << u"Ann\r\nBcc: y@z.be"_s << u"Ann  Bcc: y@z.be"_s;
        QTest::newRow("C0 en DEL") << u"a\u0000b\u0007c\u001Bd\u007Fe"_s << u"a b c d e"_s;
        QTest::newRow("C1 en volgende regel") << u"a\u0080b\u0085c\u009Fd"_s << u"a b c d"_s;
        QTest::newRow("regel- en alineascheiding") << u"a\u2028b\u2029c"_s << u"a b c"_s;
        QTest::newRow("tab binnenin") << u"a\tb"_s << u"a b"_s;
        // At the ends, line breaks and the no-break space vanish instead of leaving spaces.
        QTest::newRow("einden bijgesneden") << u"\r\n\u00A0Ann\u2028"_s << u"Ann"_s;
        // Letters of other planes and invisible format characters are no line break.
        QTest::newRow("andere tekens blijven") << u"\U0001D11E \u200Bx"_s << u"\U0001D11E \u200Bx"_s;
    }
    void onderwerp() {
        QFETCH(QString, tekst);
        QFETCH(QString, regel);
        QCOMPARE(Mailkop::onderwerp(tekst), regel);
    }

    void adresfout_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<QString>("fout");
        QTest::newRow("een adres") << u"an@school.be"_s << QString();
        QTest::newRow("bijgesneden") << u" an@school.be\r\n"_s << QString();
        QTest::newRow("regeleinde getoond op een regel")
            << u"a@x.be\r\nBcc: y@z.be"_s << u"\u201Ca@x.be  Bcc: y@z.be\u201D is geen geldig e-mailadres."_s;
        QTest::newRow("leeg") << u" \n"_s << u"Een leeg adres is geen geldig e-mailadres."_s;
    }
    void adresfout() {
        QFETCH(QString, adres);
        QFETCH(QString, fout);
        QCOMPARE(Mailkop::adresfout(adres), fout.isEmpty() ? std::nullopt : std::optional(fout));
        // The list form reports the first refused address. For a good `adres` that is "nee" at the
        // end; for a refused one it is `adres`, which stands before "nee".
        QCOMPARE(Mailkop::adresfout(QStringList{u"b@x.be"_s, adres, u"nee"_s}),
                 Mailkop::adresfout(fout.isEmpty() ? u"nee"_s : adres));
    }

    // Header texts and addresses are found at every depth; other texts stay as they are.
    void keur() {
        // `tekst` is body text and keeps its line breaks, while the other texts here go into the
        // header.
        const QCborMap inhoud{
            {u"vragen"_s, QCborArray{QCborMap{{u"onderwerp"_s, u"Wanneer kan Ann\nles volgen?"_s},
                                              {u"tekst"_s, u"Dag Ann,\n\nTot dan"_s},
                                              {u"adressen"_s, QCborArray{u" a@x.be\n"_s}}}}},
            {u"naar"_s, u"b@x.be "_s},
            {u"leerkracht"_s, u"Els\r\nBcc: y@z.be"_s}};
        const Mailkop::Keuring goed = Mailkop::keur(inhoud, u"Vraag\u2028voor Ann"_s);
        QCOMPARE(goed.fout, std::nullopt);
        QCOMPARE(goed.omschrijving, u"Vraag voor Ann"_s);
        const QCborMap vraag = goed.inhoud.value(u"vragen"_s).toArray().first().toMap();
        QCOMPARE(vraag.value(u"onderwerp"_s).toString(), u"Wanneer kan Ann les volgen?"_s);
        QCOMPARE(vraag.value(u"tekst"_s).toString(), u"Dag Ann,\n\nTot dan"_s);
        QCOMPARE(vraag.value(u"adressen"_s).toArray(), QCborArray{u"a@x.be"_s});
        QCOMPARE(goed.inhoud.value(u"naar"_s).toString(), u"b@x.be"_s);
        QCOMPARE(goed.inhoud.value(u"leerkracht"_s).toString(), u"Els  Bcc: y@z.be"_s);
        // Cleaning touches values only: the keys and their order stay.
        QCOMPARE(goed.inhoud.keys(), inhoud.keys());

        QCborMap slecht = inhoud;
        // The second and third entries are both refused; the message names the second, the first
        // one met.
        slecht.insert(u"bcc"_s, QCborArray{u"c@x.be"_s, u"d@x.be, e@x.be"_s, u"f"_s});
        QCOMPARE(Mailkop::keur(slecht, u"Les"_s).fout,
                 std::optional(u"\u201Cd@x.be, e@x.be\u201D is geen geldig e-mailadres."_s));
        QCOMPARE(Mailkop::keur({{u"naar"_s, 3}}, u"Les"_s).fout,
                 std::optional(u"Een ontvanger van de mail is geen e-mailadres."_s));
    }
};

QTEST_GUILESS_MAIN(MailkopTest)
#include "MailkopTest.moc"
