// The mailto: address for the own mail program: only what is one address becomes a recipient, and no
// text adds a field of its own.
#include "Kern/Ouderportaal/Mailtoadres.h"

#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

// ontvangers runs maak() over the rows of ontvangers_data and takes the address apart again with
// QUrl and QUrlQuery, so it checks what a reader of the URL finds; the last slot compares the
// encoded bytes.
class MailtoadresTest : public QObject {
    Q_OBJECT

private slots:
    void ontvangers_data() {
        QTest::addColumn<QStringList>("naar");
        QTest::addColumn<QStringList>("bcc");
        QTest::addColumn<QString>("pad");
        QTest::addColumn<QString>("blind");
        QTest::newRow("twee adressen")
            << QStringList{u" a@x.be\n"_s, u"b@x.be"_s} << QStringList{} << u"a@x.be,b@x.be"_s << QString();
        QTest::newRow("vraagteken") << QStringList{u"a@x.be?bcc=y@z.be"_s} << QStringList{u"c@x.be"_s}
                                    << QString() << u"c@x.be"_s;
        QTest::newRow("en-teken en hekje")
            << QStringList{u"a@x.be&bcc=y@z.be"_s, u"a@x.be#subject=x"_s, u"o@x.be"_s} << QStringList{}
            << u"o@x.be"_s << QString();
        // A display name around the address or a trailing comma is refused too, so both lists end
        // up empty.
        QTest::newRow("komma en regeleinde")
            << QStringList{u"a@x.be,y@z.be"_s, u"a@x.be\r\nBcc: y@z.be"_s}
            << QStringList{u"Mama <b@x.be>"_s, u"b@x.be,"_s} << QString() << QString();
    }
    void ontvangers() {
        QFETCH(QStringList, naar);
        QFETCH(QStringList, bcc);
        QFETCH(QString, pad);
        QFETCH(QString, blind);
        const QUrl url = Mailtoadres::maak(naar, u"Over Mila\r\nBcc: y@z.be"_s, u"Dag"_s, bcc);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), u"mailto"_s);
        QCOMPARE(url.path(QUrl::FullyDecoded), pad);
        QVERIFY(!url.hasFragment());
        const QUrlQuery vraag(url);
        QStringList namen;
        for (const auto& [naam, waarde] : vraag.queryItems())
            namen.append(naam);
        // The order of the fields is fixed, and without a blind recipient the bcc key is absent,
        // not empty.
        QCOMPARE(namen, blind.isEmpty() ? QStringList({u"subject"_s, u"body"_s})
                                        : QStringList({u"bcc"_s, u"subject"_s, u"body"_s}));
        QCOMPARE(vraag.queryItemValue(u"bcc"_s, QUrl::FullyDecoded), blind);
        QCOMPARE(vraag.queryItemValue(u"subject"_s, QUrl::FullyDecoded), u"Over Mila  Bcc: y@z.be"_s);
    }

    // A share link's mail holds a body only, as the system's share menu leaves it.
    void zonderOntvangerEnOnderwerp() {
        const QUrl url = Mailtoadres::maak({}, u" \n"_s, u"https://palvaro.be/d/A?x=1#y"_s);
        // The "?", "=" and "#" of the link are percent-encoded; left bare, "#" would end the query
        // and start a fragment. A subject of blanks gives no field at all.
        QCOMPARE(url.toEncoded(), QByteArray("mailto:?body=https%3A%2F%2Fpalvaro.be%2Fd%2FA%3Fx%3D1%23y"));
    }
};

QTEST_GUILESS_MAIN(MailtoadresTest)
#include "MailtoadresTest.moc"
