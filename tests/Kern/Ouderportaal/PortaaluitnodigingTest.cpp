// The invitation mail to the parent portal, word for word, with and without a name and a signature.
#include "Kern/Ouderportaal/Portaaluitnodiging.h"
#include "Kern/Basis/Productsite.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The invitation is a plain value of a first name and a signature, so these tests need no store.
// One pins the full text, the other varies the two fields and looks only at the places they reach.
class PortaaluitnodigingTest : public QObject {
    Q_OBJECT

private slots:
    void tekst() {
        // The link comes from the same function the mail's text is compared with, so only its
        // ending is fixed here.
        const QString a = Productsite::portaallink();
        QVERIFY(a.endsWith(u"/ouders"_s));
        // The white space around the signature must not reach the mail: the text below ends right
        // after "Jan Claes".
        const Portaaluitnodiging ann{u"Ann"_s, u"  Jan Claes\n"_s};
        QCOMPARE(ann.onderwerp(), u"Volg de lessen van Ann online"_s);
        QCOMPARE(
            ann.tekst(),
            u"Dag Ann,\n\n"
            u"Vanaf nu kun je de lessen van Ann ook online volgen, op het ouderportaal: "_s +
                a +
                u"\n\n"
                u"Je ziet er per les de opdrachten en wat er in de les gebeurde, het lesrooster met "
                u"verplaatste en afgelaste lessen, de toonmomenten en repetities, en het repertoire met "
                u"de partituren om te downloaden. Je kunt er ook een bericht sturen.\n\n"
                u"Zo meld je je aan:\n1. Ga naar "_s +
                a +
                u"\n2. Tik het e-mailadres in waarop je deze mail kreeg.\n3. Je krijgt een mail met een "
                u"aanmeldlink. Klik erop en je bent binnen. Op dat toestel blijf je daarna aangemeld.\n\n"
                u"Je hebt geen wachtwoord nodig. Ben je afgemeld of is de link verlopen, vraag dan gewoon "
                u"een nieuwe aan door je e-mailadres opnieuw in te tikken.\n\n"
                u"Liever geen lesmails meer? Dat kun je op het portaal zelf aangeven, en altijd weer "
                u"terugzetten.\n\n"
                u"Vriendelijke groeten,\nJan Claes"_s);
    }

    // `kind` is the phrase in the second paragraph that names the child, with "van je kind" when
    // there is no name. The row with a line break expects it to become a space in the subject,
    // while the body keeps it.
    void naamEnOndertekening_data() {
        QTest::addColumn<QString>("voornaam");
        QTest::addColumn<QString>("ondertekening");
        QTest::addColumn<QString>("onderwerp");
        QTest::addColumn<QString>("aanhef");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("groet");
        QTest::newRow("geen naam") << QString() << QString() << u"Volg de lessen online"_s << u"Hallo,"_s
                                   << u"van je kind"_s << u"Vriendelijke groeten,"_s;
        // Only white space counts as empty, for the name as well as the signature; the closing
        // then stands without a line below it.
        QTest::newRow("spaties") << u"   "_s << u" \n "_s << u"Volg de lessen online"_s << u"Hallo,"_s
                                 << u"van je kind"_s << u"Vriendelijke groeten,"_s;
        QTest::newRow("bijgesneden") << u"  Ann "_s << u"Jan"_s << u"Volg de lessen van Ann online"_s
                                     << u"Dag Ann,"_s << u"van Ann"_s << u"Vriendelijke groeten,\nJan"_s;
        // A line break in a typed name never starts a header line of its own.
        QTest::newRow("regeleinde") << u"Ann\nBcc: x@y.be"_s << QString()
                                    << u"Volg de lessen van Ann Bcc: x@y.be online"_s
                                    << u"Dag Ann\nBcc: x@y.be,"_s << u"van Ann\nBcc: x@y.be"_s
                                    << u"Vriendelijke groeten,"_s;
    }

    void naamEnOndertekening() {
        QFETCH(QString, voornaam);
        QFETCH(QString, ondertekening);
        const Portaaluitnodiging u{voornaam, ondertekening};
        QTEST(u.onderwerp(), "onderwerp");
        // Blank lines separate the paragraphs. The numbered steps, the signature and a line break
        // inside a name use a single newline and so don't add one: greeting, link, contents,
        // steps, password, mails and closing make seven.
        const QStringList alineas = u.tekst().split(u"\n\n"_s);
        QCOMPARE(alineas.size(), 7);
        QTEST(alineas.first(), "aanhef");
        QFETCH(QString, kind);
        // The paragraph has to end on the link itself, with no full stop behind it.
        QCOMPARE(alineas[1], u"Vanaf nu kun je de lessen "_s + kind +
                                 u" ook online volgen, op het ouderportaal: "_s + Productsite::portaallink());
        QTEST(alineas.last(), "groet");
    }
};

// Runs the tests with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(PortaaluitnodigingTest)
#include "PortaaluitnodigingTest.moc"
