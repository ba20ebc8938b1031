// The lesson mail's subject, body and mail-program address.
#include "Kern/Lessen/Lesmail.h"

#include <QTest>
#include <QTimeZone>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

// Makes Lesmail usable as a column type in the test tables. The macro specialises a template of
// Qt, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Lesmail)

namespace {

// The year is always 2025. The default of noon keeps a date away from midnight, so only rows that
// pass an hour test the edge of a day.
QDateTime inBrussel(int maand, int dag, int uur = 12) {
    return QDateTime(QDate(2025, maand, dag), QTime(uur, 0), QTimeZone("Europe/Brussels"));
}

// Lotte's piano lesson of Tuesday 14 October.
Lesmail lotte() {
    // The starting point of most rows: it has a greeting, a date and a signature, but nothing that
    // counts as content. A row adds just the fields it is about.
    Lesmail m;
    m.voornaam = u"Lotte"_s;
    m.vak = u"piano"_s;
    m.datum = inBrussel(10, 14);
    m.ondertekening = u"Els"_s;
    return m;
}

const Lesmail::Verwijzing etude{u"Etude"_s, u"Solopartij"_s, u"https://palvaro.be/p/A"_s};
// Has no second text, to show what the line of a link looks like then.
const Lesmail::Verwijzing opname{u"Voorgespeeld"_s, u""_s, u"https://palvaro.be/p/B"_s};

} // namespace

class LesmailTest : public QObject {
    Q_OBJECT

private slots:
    void datumtekst_data() {
        QTest::addColumn<QDateTime>("datum");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("14 oktober") << inBrussel(10, 14) << u"14 oktober"_s;
        // 23:00 in Brussels on the 31st is 22:00 UTC, so the day is the same in both.
        QTest::newRow("laatste dag") << inBrussel(10, 31, 23) << u"31 oktober"_s;
        // Midnight in Brussels is still the evening before in UTC.
        QTest::newRow("eerste dag, UTC nog de vorige") << inBrussel(11, 1, 0).toUTC() << u"1 november"_s;
        // The day is written without a leading zero and the month as a Dutch word.
        QTest::newRow("zonder voorloopnul") << inBrussel(3, 5) << u"5 maart"_s;
    }
    void datumtekst() {
        QFETCH(QDateTime, datum);
        QFETCH(QString, verwacht);
        Lesmail m;
        m.datum = datum;
        QCOMPARE(m.datumtekst(), verwacht);
    }

    void onderwerp_data() {
        QTest::addColumn<QString>("vak");
        QTest::addColumn<QString>("voornaam");
        QTest::addColumn<QString>("verwacht");
        // The subject name starts the line and gets a capital; the first name follows after a
        // dash.
        QTest::newRow("leerling") << u"piano"_s << u"Lotte"_s << u"Piano van 14 oktober \u2014 Lotte"_s;
        // Without a first name the dash goes too, so the line does not end in a loose separator.
        QTest::newRow("groep") << u"notenleer"_s << u""_s << u"Notenleer van 14 oktober"_s;
        // A subject name of nothing but white space is replaced by "Les", and the first name is
        // trimmed.
        QTest::newRow("leeg vak") << u" \t "_s << u" Lotte\t"_s << u"Les van 14 oktober \u2014 Lotte"_s;
        // Only the first letter is raised. The others stay as typed, so "bAS" becomes "BAS" and
        // not "Bas".
        QTest::newRow("rest blijft") << u" bAS "_s << u"  "_s << u"BAS van 14 oktober"_s;
        // The subject is one header line: a line break in a name becomes a space.
        QTest::newRow("regeleinde voor het vak") << u"\npiano"_s << u""_s << u"piano van 14 oktober"_s;
        // The carriage return and the line feed each become a space, hence the two spaces after
        // Ann. The text after them stays within the subject and does not start a header of its
        // own.
        QTest::newRow("regeleinde in de voornaam")
            << u"piano"_s << u"Ann\r\nBcc: x@y.be"_s << u"Piano van 14 oktober \u2014 Ann  Bcc: x@y.be"_s;
        // U+2028 and U+0085 also break a line in some programs, so they are replaced in the same
        // way, inside the subject name as well as in the first name.
        QTest::newRow("regelscheiding en C1")
            << u"pi\u2028ano"_s << u"Ann\u0085x"_s << u"Pi ano van 14 oktober \u2014 Ann x"_s;
    }
    void onderwerp() {
        QFETCH(QString, vak);
        QFETCH(QString, voornaam);
        QFETCH(QString, verwacht);
        Lesmail m = lotte();
        m.vak = vak;
        m.voornaam = voornaam;
        QCOMPARE(m.onderwerp(), verwacht);
    }

    void tekst_data() {
        QTest::addColumn<Lesmail>("mail");
        QTest::addColumn<QString>("verwacht");

        // The closing words are followed by the signature on its own line; a blank signature
        // leaves out that second line, as the group row shows.
        const QString groet = u"Vriendelijke groeten,\nEls"_s;
        const QString ps = u"PS: Alle lessen, het lesrooster en het repertoire staan ook online: "
                           u"https://palvaro.be/ouders\nDaar kun je ook aangeven dat je liever geen "
                           u"lesmails meer krijgt."_s;
        // Each link takes two lines: a bullet with the title and second text, then the indented
        // address. When the second text is empty the dash and the space after it remain, so the
        // expected text has a space before the line break.
        const QString links = u"\u2022 Etude \u2014 Solopartij\n  https://palvaro.be/p/A\n"
                              u"\u2022 Voorgespeeld \u2014 \n  https://palvaro.be/p/B"_s;

        // Fields without content leave no heading and no extra blank line.
        QTest::newRow("alleen groet") << lotte() << u"Dag Lotte,\n\n"_s + groet;

        Lesmail alles = lotte();
        // White space around the message is dropped; with it the mail would have uneven gaps
        // between its parts.
        alles.bericht = u"\n  Goed gewerkt!  \n"_s;
        alles.notitie = u"Let op de pols."_s;
        // Only the outside is trimmed: the tab and the last line break go, the break between the
        // two tasks stays.
        alles.opdrachten = u"\tToonladder G\nEtude 3\n"_s;
        alles.links = {etude, opname};
        alles.vervaltOp = inBrussel(10, 21);
        alles.portaal = u"https://palvaro.be/ouders"_s;
        // Fixes the order of the parts, with one blank line between them: message, note, tasks,
        // links, expiry, greeting, PS. The links are introduced with "stuur ik ook mee" here,
        // where tasks go before them, and more briefly in the group row, which has none.
        QTest::newRow("alles")
            << alles
            << u"Dag Lotte,\n\nGoed gewerkt!\n\nOver Lotte in deze les:\nLet op de pols.\n\n"
               u"Opdrachten voor volgende week:\nToonladder G\nEtude 3\n\n"
               u"Uit de les van 14 oktober stuur ik ook mee:\n"_s +
                   links +
                   u"\n\nDeze links blijven geldig tot en met dinsdag 21 oktober. Daarna werken ze niet "
                   u"meer.\n\n"_s +
                   groet + u"\n\n"_s + ps;

        Lesmail groep = lotte();
        // A blank first name counts as none: the mail opens with "Hallo," and the note is headed
        // "Persoonlijk:" instead of naming a pupil.
        groep.voornaam = u" \t"_s;
        groep.notitie = u"Samen sterk."_s;
        groep.links = {etude};
        groep.ondertekening = u" \n "_s;
        QTest::newRow("groep, links zonder opdrachten of einddatum")
            << groep
            << u"Hallo,\n\nPersoonlijk:\nSamen sterk.\n\nUit de les van 14 oktober:\n"
               u"\u2022 Etude \u2014 Solopartij\n  https://palvaro.be/p/A\n\nVriendelijke groeten,"_s;

        Lesmail zonderLinks = lotte();
        zonderLinks.bericht = u" \n\t "_s;
        // An expiry date says something about links, so without links the sentence is left out
        // although the date is set.
        zonderLinks.vervaltOp = inBrussel(10, 21);
        zonderLinks.portaal = u""_s;
        QTest::newRow("einddatum zonder links, leeg portaal")
            << zonderLinks
            << u"Dag Lotte,\n\n"_s + groet +
                   u"\n\nPS: Alle lessen, het lesrooster en het repertoire staan ook online: \n"
                   u"Daar kun je ook aangeven dat je liever geen lesmails meer krijgt."_s;

        // Link fields stand as given; the expiry is told around a month end.
        Lesmail maandeinde = lotte();
        maandeinde.datum = inBrussel(10, 28);
        maandeinde.links = {{u" Take "_s, u"x"_s, u"a"_s}};
        // A week after 28 October is 4 November; weekday, day and month must all come from the
        // expiry date and not from the lesson.
        maandeinde.vervaltOp = inBrussel(11, 4);
        QTest::newRow("maandeinde")
            << maandeinde
            << u"Dag Lotte,\n\nUit de les van 28 oktober:\n\u2022  Take  \u2014 x\n  a\n\n"
               u"Deze links blijven geldig tot en met dinsdag 4 november. Daarna werken ze niet meer.\n\n"_s +
                   groet;
    }
    void tekst() {
        QFETCH(Lesmail, mail);
        QFETCH(QString, verwacht);
        QCOMPARE(mail.tekst(), verwacht);
    }

    void heeftInhoud_data() {
        QTest::addColumn<Lesmail>("mail");
        QTest::addColumn<bool>("verwacht");
        Lesmail kaal = lotte();
        // Portal, expiry date and a message of white space together still do not make a mail worth
        // sending.
        kaal.portaal = u"https://palvaro.be/ouders"_s;
        kaal.bericht = u" \n\t"_s;
        kaal.vervaltOp = inBrussel(10, 21);
        QTest::newRow("groet, handtekening en portaal") << kaal << false;
        Lesmail m = kaal;
        m.opdrachten = u"Etude"_s;
        QTest::newRow("opdrachten") << m << true;
        // Each case starts again from kaal, so that exactly one field gives the mail its content.
        m = kaal;
        m.bericht = u"Hoi"_s;
        QTest::newRow("bericht") << m << true;
        m = kaal;
        m.notitie = u"\nNoot\n"_s;
        QTest::newRow("notitie") << m << true;
        m = kaal;
        m.links = {opname};
        QTest::newRow("één link") << m << true;
    }
    void heeftInhoud() {
        QFETCH(Lesmail, mail);
        QFETCH(bool, verwacht);
        QCOMPARE(mail.heeftInhoud(), verwacht);
        // A mail without content gives no link at all, even with a good address, so both answers
        // must agree.
        QCOMPARE(mail.mailtoLink({u"a@x.be"_s}).has_value(), verwacht);
    }

    void mailtoLink_data() {
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QStringList>("naar");
        QTest::addColumn<QStringList>("bcc");
        // pad is the expected list of recipients after decoding, and blind the expected bcc; an
        // empty blind means that the link has no bcc item.
        QTest::addColumn<QString>("pad");
        QTest::addColumn<QString>("blind");

        QTest::newRow("één adres") << u"Etude"_s << QStringList{u" ouder@x.be \n"_s} << QStringList{}
                                   << u"ouder@x.be"_s << QString();
        // The title ends up in the body. Its &, =, #, + and ? have a meaning in a URL and must
        // arrive as plain text, and %41 must arrive as those three characters, not as the letter
        // A.
        QTest::newRow("vijandige titel")
            << u"Sonate &bcc=vreemde@y.be&cc=z@y.be #1 + ?x=1 %41"_s << QStringList{u"ouder@x.be"_s}
            << QStringList{} << u"ouder@x.be"_s << QString();
        QTest::newRow("vreemde adressen, volgorde en dubbels blijven")
            << u"Etude"_s << QStringList{u"b@x.be"_s,        u"geenadres"_s, u"a@x.be, c@x.be"_s,
                                         u"d@x.be;e@x.be"_s, u"b@x.be"_s,    u"f&cc=g@x.be"_s}
            << QStringList{} << u"b@x.be,b@x.be,f&cc=g@x.be"_s << QString();
        // Without a usable address there is still a link, so the recipient can be filled in within
        // the mail program.
        QTest::newRow("geen adres over: leeg pad")
            << u"Etude"_s << QStringList{u"geenadres"_s, u" "_s} << QStringList{} << QString() << QString();
        QTest::newRow("bcc eerst") << u"Etude"_s << QStringList{}
                                   << QStringList{u" a@x.be"_s, u"nee"_s, u"b@x.be"_s} << QString()
                                   << u"a@x.be,b@x.be"_s;
        // When none of the bcc entries is usable the whole item is left out, not added with an
        // empty value.
        QTest::newRow("bcc zonder bruikbaar adres") << u"Etude"_s << QStringList{u"o@x.be"_s}
                                                    << QStringList{u"x;y@z.be"_s} << u"o@x.be"_s << QString();
        // What the outbox would refuse stays out of the mail program too.
        QTest::newRow("geen twee adressen in een")
            << u"Etude"_s
            << QStringList{u"a@x.be\r\nBcc: y@z.be"_s, u"a@x.be y@z.be"_s, u"Mama <a@x.be>, <y@z.be>"_s,
                           u"<a@x.be>"_s, u"o@x.be"_s}
            << QStringList{u"Mama <b@x.be>"_s, u"b@x.be,"_s, u"c@x.be"_s} << u"o@x.be"_s << u"c@x.be"_s;
    }
    void mailtoLink() {
        QFETCH(QString, titel);
        QFETCH(QStringList, naar);
        QFETCH(QStringList, bcc);
        QFETCH(QString, pad);
        QFETCH(QString, blind);

        Lesmail m = lotte();
        // The second text and the address of the link also hold URL characters, so the body is
        // tested with them in every row.
        m.links = {{titel, u"a=b&c"_s, u"https://palvaro.be/p/A?x=1#y"_s}};
        // Brings in letters outside ASCII, a plus sign, a percent sign and a line break that is
        // already CRLF.
        m.bericht = u"Eén + één = twee; 100% & meer?\r\nNieuwe regel"_s;
        const std::optional<QUrl> url = m.mailtoLink(naar, bcc);
        // Checks for a value first, as the lines below read the link directly.
        QVERIFY(url && url->isValid());
        QCOMPARE(url->scheme(), u"mailto"_s);
        QCOMPARE(url->path(QUrl::FullyDecoded), pad);
        // An unescaped # in the title or an address would cut off the rest of the body as a
        // fragment.
        QVERIFY(!url->hasFragment());

        const QUrlQuery query(*url);
        QStringList namen;
        for (const auto& [naam, waarde] : query.queryItems(QUrl::FullyDecoded))
            namen.append(naam);
        // The names are compared as a complete, ordered list, so an & that slipped through would
        // show up as an extra item. The bcc comes before subject and body.
        QCOMPARE(namen, blind.isEmpty() ? QStringList({u"subject"_s, u"body"_s})
                                        : QStringList({u"bcc"_s, u"subject"_s, u"body"_s}));
        QCOMPARE(query.queryItemValue(u"subject"_s, QUrl::FullyDecoded), m.onderwerp());
        // Line breaks go as CRLF, as mailto: asks.
        QString regels = m.tekst();
        // Goes through plain line feeds first. Replacing them directly would turn the CRLF in the
        // message into two carriage returns and a line feed.
        regels.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', u"\r\n"_s);
        QCOMPARE(query.queryItemValue(u"body"_s, QUrl::FullyDecoded), regels);
        QCOMPARE(query.queryItemValue(u"bcc"_s, QUrl::FullyDecoded), blind);
        // What the mail program receives decodes to the same.
        for (const QUrl& terug : {QUrl::fromEncoded(url->toEncoded()), QUrl(url->toString())}) {
            // The link is read back from its encoded bytes and from its text form, so neither way
            // of handing it on may change the body, the bcc or the recipients.
            const QUrlQuery gelezen(terug);
            QCOMPARE(gelezen.queryItemValue(u"body"_s, QUrl::FullyDecoded), regels);
            QCOMPARE(gelezen.queryItemValue(u"bcc"_s, QUrl::FullyDecoded), blind);
            QCOMPARE(terug.path(QUrl::FullyDecoded), pad);
        }
    }
};

// Needs no window system, as the link is only built and read here, not opened.
QTEST_GUILESS_MAIN(LesmailTest)
#include "LesmailTest.moc"
