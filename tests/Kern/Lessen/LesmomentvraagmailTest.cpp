/*
 * Checks the subject and body of the mail that asks when a pupil can come to lessons, comparing
 * whole texts character by character. The table rows vary the parts that come from people, while
 * two constants hold the sentences that stay the same in each body. Deadline and school year are
 * fixed in the builder, so the expected dates hold whatever the day. The calendar is passed in at
 * the last step, because it decides on which day the deadline falls.
 */
#include "Kern/Lessen/Lesmomentvraagmail.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Tuesday 9 September 2025, late in the evening in Brussels: already the 10th nowhere yet.
const QDateTime termijn(QDate(2025, 9, 9), QTime(23, 30), QTimeZone("Europe/Brussels"));

// Takes the parts in another order than the struct, whose aggregate initialisation goes by
// position; a new or moved field there has to be followed here.
Lesmomentvraagmail vraagmail(const QString& voornaam, const QStringList& vakken, const QString& school,
                             const std::optional<QUrl>& link, const QString& bericht,
                             const QString& ondertekening) {
    return Lesmomentvraagmail{voornaam, vakken,  Schooljaar{2025}, school,
                              link,     termijn, bericht,          ondertekening};
}

// Starts with the question mark because it closes a sentence that may or may not end in a list of
// subjects between brackets.
const QString vraagregel = u"? Dat kun je doen via deze link, zonder aan te melden:\n\n"_s;
const QString termijnregel = u"\n\nGraag ten laatste op dinsdag 9 september.\n\n"_s;

} // namespace

// The request mail's subject and text, with their trims, lists and leave-outs.
class LesmomentvraagmailTest : public QObject {
    Q_OBJECT

private slots:
    // In the last row the carriage return and the line feed each become a space in the subject,
    // hence the two spaces there. The body keeps both characters.
    void mail_data() {
        QTest::addColumn<Lesmomentvraagmail>("mail");
        QTest::addColumn<QString>("onderwerp");
        QTest::addColumn<QString>("tekst");

        // Surrounding blanks, tabs and line breaks are trimmed from the name, subjects, school,
        // message and signature, but the line break inside the message stays. Subjects are put in
        // lower case.
        QTest::newRow("alles")
            << vraagmail(u"\tLena "_s, {u"Piano"_s, u" Gitaar "_s}, u" Academie Noord "_s,
                         QUrl(u"https://palvaro.be/m/AB12"_s), u"\n Tot dan!\nGroetjes  \n"_s,
                         u"An Peeters\n"_s)
            << u"Wanneer kan Lena les volgen in 2025–2026?"_s
            << u"Dag Lena,\n\nIk maak het lesrooster van Academie Noord voor 2025–2026 op. "
               u"Wil je aanduiden wanneer Lena les kan volgen (piano en gitaar)"_s +
                   vraagregel + u"https://palvaro.be/m/AB12"_s + termijnregel +
                   u"Tot dan!\nGroetjes\n\nVriendelijke groeten,\nAn Peeters"_s;
        // Blank counts as missing: the name becomes "je kind", the greeting loses its name, and
        // school, subject list and message disappear with the words around them. A missing link
        // leaves a placeholder, and an empty signature leaves the closing line alone.
        QTest::newRow("niets")
            << vraagmail(u"  "_s, {u" "_s, QString()}, u" \t"_s, std::nullopt, u" \n "_s, u"\n"_s)
            << u"Wanneer kan je kind les volgen in 2025–2026?"_s
            << u"Hallo,\n\nIk maak het lesrooster voor 2025–2026 op. Wil je aanduiden wanneer "
               u"je kind les kan volgen"_s +
                   vraagregel + u"[de link komt hier]"_s + termijnregel + u"Vriendelijke groeten,"_s;
        // The blank subject is skipped before the list is joined, so three remain: commas between
        // them and "en" before the last.
        QTest::newRow("drie vakken")
            << vraagmail(u"Mila"_s, {u"Piano"_s, u""_s, u"VIOOL"_s, u"Zang"_s}, QString(), std::nullopt,
                         QString(), u"An"_s)
            << u"Wanneer kan Mila les volgen in 2025–2026?"_s
            << u"Dag Mila,\n\nIk maak het lesrooster voor 2025–2026 op. Wil je aanduiden "
               u"wanneer Mila les kan volgen (piano, viool en zang)"_s +
                   vraagregel + u"[de link komt hier]"_s + termijnregel + u"Vriendelijke groeten,\nAn"_s;
        // The subject is one header line; the greeting keeps the name as it stands.
        QTest::newRow("regeleinde in de voornaam")
            << vraagmail(u"Mila\r\nBcc: x@y.be"_s, {}, QString(), std::nullopt, QString(), QString())
            << u"Wanneer kan Mila  Bcc: x@y.be les volgen in 2025–2026?"_s
            << u"Dag Mila\r\nBcc: x@y.be,\n\nIk maak het lesrooster voor 2025–2026 op. Wil je aanduiden "
               u"wanneer Mila\r\nBcc: x@y.be les kan volgen"_s +
                   vraagregel + u"[de link komt hier]"_s + termijnregel + u"Vriendelijke groeten,"_s;
    }

    void mail() {
        QFETCH(Lesmomentvraagmail, mail);
        QTEST(mail.onderwerp(), "onderwerp");
        QTEST(mail.tekst(belgischeKalender()), "tekst");
    }

    // 23:30 in Brussels is 21:30 UTC on the same day, but 06:30 the next morning in Tokyo.
    void naamEnDag() {
        const Lesmomentvraagmail m = vraagmail(u" \t"_s, {}, QString(), std::nullopt, QString(), QString());
        QCOMPARE(m.naam(), u"je kind"_s);
        QCOMPARE(m.uitersteDag(belgischeKalender()), u"dinsdag 9 september"_s);
        // The day is the one where the computer is.
        QCOMPARE(m.uitersteDag(Kalender(QTimeZone::utc(), QLocale(QLocale::Dutch, QLocale::Belgium))),
                 u"dinsdag 9 september"_s);
        // Day and month names stay Dutch although the calendar has an English locale; only its
        // time zone has an effect here.
        QCOMPARE(m.uitersteDag(Kalender(QTimeZone("Asia/Tokyo"), QLocale(QLocale::English))),
                 u"woensdag 10 september"_s);
    }
};

QTEST_GUILESS_MAIN(LesmomentvraagmailTest)
#include "LesmomentvraagmailTest.moc"
