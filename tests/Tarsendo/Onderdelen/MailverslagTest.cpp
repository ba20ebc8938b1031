// The mailed mark and the mail record: shown only once mailed, the last mail's time in the tooltip,
// the record newest first with its "Aan  " lines and notices, stored texts shown literally.
#include "Tarsendo/Onderdelen/Mailverslag.h"

#include "../Afdruk.h"
#include "Tarsendo/Onderdelen/Gemaildvinkje.h"
#include "Tarsendo/Onderdelen/GemaildvinkjeModel.h"
#include "Tarsendo/Onderdelen/MailverslagModel.h"

#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

Kalender brussel() {
    return Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s));
}

QDateTime om(int maand, int dag, int uur, int minuut) {
    return QDateTime(QDate(2025, maand, dag), QTime(uur, minuut), QTimeZone("Europe/Brussels"));
}

Les::Verstuurd mail(const QString& id, const QDateTime& op, QStringList naar, const QString& onderwerp,
                    const QString& tekst) {
    return Les::Verstuurd{id, op, std::move(naar), onderwerp, tekst};
}

// Three mails in the order they were sent.
QList<Les::Verstuurd> drieMails() {
    return {
        mail(u"een"_s, om(10, 6, 16, 5), {u"ouder@voorbeeld.be"_s}, u"Les van maandag"_s, u"Goed gewerkt."_s),
        mail(u"twee"_s, om(10, 13, 9, 30), {}, u"Les van 13 oktober"_s, QString()),
        mail(u"drie"_s, om(10, 20, 17, 45), {u"mama@voorbeeld.be"_s, u"papa@voorbeeld.be"_s}, QString(),
             u"Vergeet je boek niet."_s)};
}

// What a label shows, whether it holds plain or (escaped) rich text.
QString getoond(const QLabel* label) {
    if (label->textFormat() == Qt::PlainText)
        return label->text();
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText();
}

} // namespace

class MailverslagTest : public QObject {
    Q_OBJECT

private slots:
    void mailtijd_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("uur");
        QTest::newRow("Brussel") << u"nl_BE"_s << u"Europe/Brussels"_s << u"Gemaild op 20 oktober "_s
                                 << u"17:45"_s;
        // The same moment in another zone is another hour, on another day.
        QTest::newRow("Tokio") << u"nl_BE"_s << u"Asia/Tokyo"_s << u"Gemaild op 21 oktober "_s << u"00:45"_s;
        QTest::newRow("12 uur") << u"en_US"_s << u"Europe/Brussels"_s << u"Gemaild op 20 October "_s
                                << u"PM"_s;
    }
    void mailtijd() {
        QFETCH(QString, locale);
        QFETCH(QString, zone);
        QFETCH(QString, begin);
        QFETCH(QString, uur);
        const QString tekst = GemaildvinkjeModel::mailtijd(
            om(10, 20, 17, 45), Kalender(QTimeZone(zone.toUtf8()), QLocale(locale)));
        QVERIFY2(tekst.startsWith(begin), qPrintable(tekst));
        QVERIFY2(tekst.contains(uur), qPrintable(tekst));
        QVERIFY2(!tekst.contains(u"2025"_s), qPrintable(tekst));
    }

    // Newest first, a line before all but the first, "Aan  " only with addresses, and the notice in
    // place of the card (subject too) when the text is gone.
    void verslagNieuwsteEerst() {
        const QList<MailverslagModel::Regel> regels = MailverslagModel(drieMails(), brussel()).regels();
        QCOMPARE(regels.size(), 3);
        QCOMPARE(regels[0].id, u"drie"_s);
        QCOMPARE(regels[1].id, u"twee"_s);
        QCOMPARE(regels[2].id, u"een"_s);
        QCOMPARE(regels[0].lijnErvoor, false);
        QCOMPARE(regels[1].lijnErvoor, true);
        QCOMPARE(regels[2].lijnErvoor, true);
        QCOMPARE(regels[0].tijd, u"Gemaild op 20 oktober 17:45"_s);
        QCOMPARE(regels[0].naar, u"mama@voorbeeld.be, papa@voorbeeld.be"_s);
        QCOMPARE(regels[1].naar, std::nullopt);
        QCOMPARE(regels[0].bewaard, true);
        QCOMPARE(regels[0].onderwerp, QString());
        QCOMPARE(regels[1].bewaard, false);
        QCOMPARE(regels[1].onderwerp, QString());
        QCOMPARE(regels[2].onderwerp, u"Les van maandag"_s);
        QCOMPARE(MailverslagModel::aan, u"Aan  "_s);
    }

    void vinkje_data() {
        QTest::addColumn<bool>("klikbaar");
        QTest::addColumn<bool>("klaargezet");
        QTest::addColumn<std::optional<QString>>("wachtreden");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("verslag");
        const QString gemaild = u"Gemaild op 20 oktober 17:45"_s;
        const std::optional<QString> geen;
        const std::optional<QString> zonderServer = u"versturen kan pas met een cloudaccount"_s;
        QTest::newRow("vast") << false << false << geen << gemaild << gemaild;
        QTest::newRow("klikbaar") << true << false << geen << gemaild + u". Toon wat er gemaild is."_s
                                  << gemaild;
        // A sent mail is mailed, whatever the service says of queued ones.
        QTest::newRow("verstuurd zonder server")
            << true << false << zonderServer << gemaild + u". Toon wat er gemaild is."_s << gemaild;
        const QString wacht = u"Klaargezet op 20 oktober 17:45 — wacht in het postvak"_s;
        QTest::newRow("wacht op internet") << false << true << geen << wacht << wacht;
        QTest::newRow("wacht, klikbaar")
            << true << true << geen << wacht + u". Toon wat er klaargezet is."_s << wacht;
        const QString postvak = wacht + u": versturen kan pas met een cloudaccount"_s;
        QTest::newRow("wacht zonder server")
            << true << true << zonderServer << postvak + u". Toon wat er klaargezet is."_s << postvak;
    }
    // The tooltip names the last mail added, and whether it left or waits in the outbox; only a
    // clickable mark opens the record; the record words each mail alike.
    void vinkje() {
        QFETCH(bool, klikbaar);
        QFETCH(bool, klaargezet);
        QFETCH(std::optional<QString>, wachtreden);
        QFETCH(QString, tooltip);
        QFETCH(QString, verslag);
        QList<Les::Verstuurd> mails = drieMails();
        mails.last().klaargezet = klaargezet;
        GemaildvinkjeModel model(mails, 12, klikbaar, brussel());
        model.zetWachtreden(wachtreden);
        QVERIFY(model.zichtbaar());
        QCOMPARE(model.wacht(), klaargezet);
        QCOMPARE(GemaildvinkjeModel::symbool(model.wacht()),
                 klaargezet ? u"clock.fill"_s : u"checkmark.circle.fill"_s);
        QCOMPARE(model.tooltip(), tooltip);
        const MailverslagModel::Regel eerste =
            MailverslagModel(mails, brussel(), wachtreden).regels().first();
        QCOMPARE(eerste.tijd, verslag);
        QCOMPARE(eerste.klaargezet, klaargezet);
        model.klik();
        QCOMPARE(model.toont(), klikbaar);
        model.klik();
        QVERIFY(!model.toont());
    }

    // Without mails: no mark and no room, and no record however it is clicked; the first mail shows it.
    void zonderMailsNiets() {
        QWidget rij;
        auto* vink = new Gemaildvinkje({}, 12, true, brussel(), &rij);
        rij.show();
        QVERIFY(vink->isHidden());
        QCOMPARE(vink->sizeHint(), QSize(0, 0));
        vink->model().klik();
        QVERIFY(!vink->model().toont());
        vink->zetMails(drieMails().mid(0, 1));
        QVERIFY(!vink->isHidden());
        QCOMPARE(vink->toolTip(), u"Gemaild op 6 oktober 16:05. Toon wat er gemaild is."_s);

        // Made before it has a place, it does not open as a window of its own.
        Gemaildvinkje los(drieMails(), 12, false, brussel());
        QVERIFY(!los.isVisible());
    }

    // A click on a clickable mark opens the record; a mail sent meanwhile joins it at the top; closing
    // the popover resets the mark.
    void klikOpentVerslag() {
        QWidget rij;
        rij.resize(200, 40);
        auto* vink = new Gemaildvinkje(drieMails().mid(0, 2), 12, true, brussel(), &rij);
        vink->move(20, 10);
        rij.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rij));
        QTest::mouseClick(vink, Qt::LeftButton);
        QVERIFY(vink->model().toont());
        QVERIFY(vink->verslag());
        QCOMPARE(vink->verslag()->width(), Mailverslag::breedte);
        vink->zetMails(drieMails());
        QList<QLabel*> tijden = vink->verslag()->findChildren<QLabel*>(u"tijd"_s);
        QCOMPARE(tijden.size(), 3);
        QCOMPARE(tijden.first()->text(), u"Gemaild op 20 oktober 17:45"_s);
        vink->verslag()->window()->close();
        QVERIFY(!vink->model().toont());
        QVERIFY(!vink->verslag());
    }

    void nietKlikbaarOpentNooit() {
        QWidget rij;
        auto* vink = new Gemaildvinkje(drieMails(), 13, false, brussel(), &rij);
        rij.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rij));
        QTest::mouseClick(vink, Qt::LeftButton);
        QTest::keyClick(vink, Qt::Key_Space);
        QVERIFY(!vink->model().toont());
        QVERIFY(!vink->verslag());
    }

    // Addresses, subjects and texts are shown as typed, never read as markup.
    void tekstenLetterlijk() {
        const QString html = u"<b>x</b> & <i>y</i>"_s;
        Mailverslag verslag(
            {mail(u"m"_s, om(10, 6, 16, 5), {u"<a href=x>ouder</a>"_s}, html, html + u"\nregel 2"_s)},
            brussel());
        QCOMPARE(verslag.findChild<QLabel*>(u"aan"_s)->text(), u"Aan  "_s);
        QCOMPARE(getoond(verslag.findChild<QLabel*>(u"naar"_s)), u"<a href=x>ouder</a>"_s);
        QCOMPARE(getoond(verslag.findChild<QLabel*>(u"onderwerp"_s)), html);
        QCOMPARE(getoond(verslag.findChild<QLabel*>(u"tekst"_s)), html + u"\nregel 2"_s);
        QVERIFY(!verslag.findChild<QLabel*>(u"nietBewaard"_s));
    }

    // A record with only an empty text shows the italic notice and no card, subject or "Aan  ".
    void nietBewaard() {
        Mailverslag verslag({mail(u"m"_s, om(10, 6, 16, 5), {}, u"Onderwerp"_s, QString())}, brussel());
        QLabel* niet = verslag.findChild<QLabel*>(u"nietBewaard"_s);
        QVERIFY(niet);
        QVERIFY(niet->font().italic());
        QCOMPARE(niet->text(), u"Wat er in deze mail stond, is niet meer bewaard."_s);
        QVERIFY(!verslag.findChild<QWidget*>(u"kaart"_s));
        QVERIFY(!verslag.findChild<QLabel*>(u"aan"_s));
    }

    // Grows with its content up to 520, then scrolls; always 420 wide.
    void langeMailsRollen() {
        Mailverslag kort({mail(u"m"_s, om(10, 6, 16, 5), {}, QString(), u"Kort."_s)}, brussel());
        kort.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kort));
        QVERIFY(kort.height() < Mailverslag::hoogste);

        QList<Les::Verstuurd> veel;
        for (int i = 0; i < 12; ++i)
            veel.append(mail(QString::number(i), om(10, 1 + i, 10, 0), {u"a@b.be"_s}, u"Les"_s,
                             QString(u"Een lange tekst die over meerdere regels loopt. "_s).repeated(6)));
        QWidget houder;
        auto* verslag = new Mailverslag(veel, brussel(), std::nullopt, &houder);
        houder.adjustSize();
        houder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&houder));
        QCOMPARE(verslag->width(), Mailverslag::breedte);
        QCOMPARE(verslag->height(), Mailverslag::hoogste);
        QVERIFY(verslag->verticalScrollBar()->maximum() > 0);
    }

    // A mail that only waits in the outbox is listed as such, with why it waits; the others as mailed.
    void wachtendeMailInHetVerslag() {
        QList<Les::Verstuurd> mails = drieMails();
        mails.last().klaargezet = true;
        Mailverslag verslag(mails, brussel(), u"versturen kan pas met een cloudaccount"_s);
        verslag.show();
        QVERIFY(QTest::qWaitForWindowExposed(&verslag));
        const QList<QLabel*> tijden = verslag.findChildren<QLabel*>(u"tijd"_s);
        QCOMPARE(tijden.size(), 3);
        QCOMPARE(getoond(tijden.first()),
                 u"Klaargezet op 20 oktober 17:45 — wacht in het postvak: versturen kan "
                 u"pas met een cloudaccount"_s);
        QCOMPARE(getoond(tijden.last()), u"Gemaild op 6 oktober 16:05"_s);
        QCOMPARE(verslag.findChildren<QLabel*>(u"klaargezet"_s).size(), 1);
        QCOMPARE(verslag.findChildren<QLabel*>(u"gemaild"_s).size(), 2);
        afdruk(verslag, u"mailverslag-klaargezet"_s);
    }
};

QTEST_MAIN(MailverslagTest)
#include "MailverslagTest.moc"
