/*
 * Runs a storage client on a temporary folder, together with a sign-in client on the same folder
 * that decides whose objects may be reached. A new folder, account and pair of clients are made
 * before each test function and each data row, so no test sees another's objects. Expected
 * failures are compared as error codes.
 */
#include "Wolk/Opslagclient.h"
#include "Wolk/Aanmeldclient.h"

#include "Foutcode.h"
#include "Wachten.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class OpslagclientTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_map;
    std::unique_ptr<Aanmeldclient> m_aanmelding;
    std::unique_ptr<Opslagclient> m_opslag;
    QString m_uid;

    // Builds a path in the tree of the account made in init. It keeps pointing there after another
    // account signs in, which the access test relies on.
    QString eigen(const QString& pad) const { return u"leerkrachten/"_s + m_uid + u'/' + pad; }

private slots:
    void init() {
        m_map = std::make_unique<QTemporaryDir>();
        m_aanmelding = std::make_unique<Aanmeldclient>(m_map->path(), 1000);
        // Making the account also signs it in; the uploads below need no separate step.
        m_uid = wacht(m_aanmelding->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s)).uid;
        m_opslag = std::make_unique<Opslagclient>(m_map->path(), m_aanmelding.get());
    }

    // Bytes go up with progress and come back the same, with their content type; a new upload
    // replaces the old one whole.
    void opladenEnOphalen() {
        // 700 KiB of a pattern that runs through all 256 byte values, zero included, so text
        // handling or a cut would show.
        QByteArray inhoud(700 * 1024, Qt::Uninitialized);
        for (qsizetype i = 0; i < inhoud.size(); ++i) {
            inhoud[i] = char(i * 7);
        }
        const auto ref = m_opslag->verwijzing(eigen(u"werken/w1/b1.pdf"_s));
        QList<QPair<qint64, qint64>> voortgang;
        wacht(ref.laadOp(inhoud, u"application/pdf"_s, [&](qint64 klaar, qint64 totaal) {
            voortgang.append({klaar, totaal});
        }));
        // At least two reports: one at 0 before any byte and one at the full size.
        QVERIFY(voortgang.size() >= 2);
        QCOMPARE(voortgang.first(), (QPair<qint64, qint64>{0, inhoud.size()}));
        QCOMPARE(voortgang.last(), (QPair<qint64, qint64>{inhoud.size(), inhoud.size()}));
        QCOMPARE(wacht(ref.haalOp(26'214'400)), inhoud);
        QCOMPARE(wacht(ref.inhoudstype()), u"application/pdf"_s);

        wacht(ref.laadOp("kort", u"text/plain"_s));
        QCOMPARE(wacht(ref.haalOp(26'214'400)), QByteArray("kort"));
        QCOMPARE(wacht(ref.inhoudstype()), u"text/plain"_s);
        // The argument of haalOp is a size limit in bytes: 3 is below the 4 bytes of "kort".
        QCOMPARE(opslagcode(ref.haalOp(3)), int(Wolkfout::downloadTeGroot));

        wacht(ref.verwijder());
        QCOMPARE(opslagcode(ref.haalOp(100)), int(Wolkfout::objectNietGevonden));
        // Deleting twice is an error, not a silent success.
        QCOMPARE(opslagcode(ref.verwijder()), int(Wolkfout::objectNietGevonden));
    }

    void ongeldigPadWordtGeweigerd_data() {
        QTest::addColumn<QString>("deel");
        QTest::newRow("terug naar boven") << u".."_s;
        QTest::newRow("huidige map") << u"."_s;
        QTest::newRow("leeg") << u""_s;
        // Holds no forward slash, so it is a single segment between slashes, yet it must be
        // refused too.
        QTest::newRow("schuine streep terug") << u"..\\..\\x"_s;
    }

    void ongeldigPadWordtGeweigerd() {
        QFETCH(QString, deel);
        const QString pad = eigen(u"bijlagen/"_s + deel + u"/b.pdf"_s);
        try {
            // The refusal comes from making the reference itself, before any task runs, hence the
            // try block instead of opslagcode.
            m_opslag->verwijzing(pad);
            QFAIL("niet geweigerd");
        } catch (const Wolkfout& fout) {
            QCOMPARE(fout.code(), int(Wolkfout::opslagOngeldigArgument));
        }
        // Nothing was written outside the account's folder.
        QVERIFY(!QDir(m_map->path()).exists(u"b.pdf"_s));
    }

    void anderAccountWordtGeweigerd() {
        const auto ref = m_opslag->verwijzing(eigen(u"fotos/a/b.jpg"_s));
        wacht(ref.laadOp("foto", u"image/jpeg"_s));
        m_aanmelding->meldAf();
        // Access is judged at each call, not when the reference was made: the same ref first fails
        // for want of a sign-in, then because another account is signed in.
        QCOMPARE(opslagcode(ref.haalOp(100)), int(Wolkfout::opslagNietAangemeld));
        wacht(m_aanmelding->maakAccount(u"bert@voorbeeld.be"_s, u"geheim456"_s));
        QCOMPARE(opslagcode(ref.haalOp(100)), int(Wolkfout::opslagGeenToegang));
        QCOMPARE(opslagcode(ref.laadOp("ander", u"image/jpeg"_s)), int(Wolkfout::opslagGeenToegang));
        QCOMPARE(opslagcode(ref.verwijder()), int(Wolkfout::opslagGeenToegang));
        // A path outside the accounts' tree is well formed, so the reference is made and the
        // upload is what fails.
        QCOMPARE(opslagcode(m_opslag->verwijzing(u"elders/x.pdf"_s).laadOp("x", u"application/pdf"_s)),
                 int(Wolkfout::opslagGeenToegang));
    }
};

QTEST_GUILESS_MAIN(OpslagclientTest)
#include "OpslagclientTest.moc"
