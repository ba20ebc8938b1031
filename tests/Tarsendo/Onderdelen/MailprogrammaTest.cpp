// A mail handed to the own mail program: what the program receives reads as the teacher wrote it,
// whatever characters it holds, and opening it says nothing on the log.
#include "Tarsendo/Onderdelen/Mailprogramma.h"
#include "Kern/Ouderportaal/Mailtoadres.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

// Stands in for the mail program.
class Mailontvanger : public QObject {
    Q_OBJECT

public:
    QList<QUrl> ontvangen;

public slots:
    void open(const QUrl& adres) { ontvangen.append(adres); }
};

class MailprogrammaTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QDesktopServices::setUrlHandler(u"mailto"_s, &m_ontvanger, "open"); }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(u"mailto"_s); }

    void tekensBlijven_data() {
        QTest::addColumn<QString>("onderwerp");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("gewoon") << u"Piano van 14 oktober \u2014 Lotte"_s << u"Dag Lotte,"_s;
        QTest::newRow("scheidingstekens")
            << u"Do & re? #1 = 100% + meer"_s << u"a=b&subject=x?bcc=y@z.be#top,c@d.be"_s;
        QTest::newRow("procent en plus") << u"%20 is geen spatie, + ook niet"_s << u"%0D%0A+%2B%"_s;
        QTest::newRow("regeleinden") << u"Les"_s << u"Dag Lotte,\n\nOpdrachten:\r\n\u2022 Etude\rTot dan"_s;
        QTest::newRow("accenten") << u"Eén étude voor Zoë"_s << u"Ça va? Één, twee \u2014 drie \U0001F3B9"_s;
    }
    void tekensBlijven() {
        QFETCH(QString, onderwerp);
        QFETCH(QString, tekst);
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        m_ontvanger.ontvangen.clear();
        const QUrl adres = Mailtoadres::maak({u"ouder@thuis.be"_s}, onderwerp, tekst);

        QVERIFY(Mailprogramma::open(adres));
        QCOMPARE(m_ontvanger.ontvangen.size(), 1);
        // The program is handed the address in its encoded form, and reads it back.
        const QUrl gelezen = QUrl::fromEncoded(m_ontvanger.ontvangen.constFirst().toEncoded());
        QCOMPARE(gelezen.path(QUrl::FullyDecoded), u"ouder@thuis.be"_s);
        QVERIFY(!gelezen.hasFragment());
        const QUrlQuery vraag(gelezen);
        QCOMPARE(vraag.queryItems().size(), 2);
        QCOMPARE(vraag.queryItemValue(u"subject"_s, QUrl::FullyDecoded), onderwerp);
        QString regels = tekst;
        regels.replace(QRegularExpression(u"\r\n|\r|\n"_s), u"\r\n"_s);
        QCOMPARE(vraag.queryItemValue(u"body"_s, QUrl::FullyDecoded), regels);
    }

private:
    Mailontvanger m_ontvanger;
};

QTEST_MAIN(MailprogrammaTest)
#include "MailprogrammaTest.moc"
