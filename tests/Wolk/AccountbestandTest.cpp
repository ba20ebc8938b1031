#include "Wolk/Accountbestand.h"

#include "Wolk/Wolkfout.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Accountbestand::Account account(const QString& email) {
    return {email, "zout", "sleutel-" + email.toUtf8(), 1000, QDateTime::currentDateTimeUtc()};
}

} // namespace

class AccountbestandTest : public QObject {
    Q_OBJECT

    QByteArray bytes(const QTemporaryDir& map) const {
        QFile bestand(map.filePath(u"accounts.cbor"_s));
        return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
    }

private slots:
    void adresVanEenAnderAccount_data() {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("geweigerd");
        // The file, written by another copy, holds "an" and "bert"; this copy knows only "an".
        QTest::newRow("nieuw account, adres van een ander") << u"nieuw"_s << u"bert@voorbeeld.be"_s << true;
        QTest::newRow("gewijzigd adres, van een ander") << u"an"_s << u"bert@voorbeeld.be"_s << true;
        QTest::newRow("nieuw account, vrij adres") << u"nieuw"_s << u"carla@voorbeeld.be"_s << false;
        QTest::newRow("eigen adres") << u"an"_s << u"an@voorbeeld.be"_s << false;
    }

    // Two copies check an address only against their own accounts, each before a slow key
    // derivation: under the lock an address the file holds under another uid is refused with the code
    // of an address in use and nothing is written; the other copy's account always stays.
    void adresVanEenAnderAccount() {
        QFETCH(QString, uid);
        QFETCH(QString, email);
        QFETCH(bool, geweigerd);
        QTemporaryDir map;
        const Accountbestand bestand(map.path());
        bestand.bewaar({{{u"an"_s, account(u"an@voorbeeld.be"_s)}}, u"an"_s, {}}, {u"an"_s}, {});
        const Accountbestand::Bestandsinhoud ander =
            bestand.bewaar({{{u"bert"_s, account(u"bert@voorbeeld.be"_s)}}, u"bert"_s, {}}, {u"bert"_s}, {});
        QCOMPARE(ander.accounts.size(), 2);
        const QByteArray voor = bytes(map);

        Accountbestand::Bestandsinhoud eigen{{{u"an"_s, account(u"an@voorbeeld.be"_s)}}, uid, {}};
        eigen.accounts.insert(uid, account(email));
        int code = 0;
        try {
            const Accountbestand::Bestandsinhoud samen = bestand.bewaar(eigen, {uid}, {});
            QCOMPARE(samen.accounts.value(uid).email, email);
            QCOMPARE(samen.accounts.value(u"bert"_s).email, u"bert@voorbeeld.be"_s);
        } catch (const Wolkfout& fout) {
            code = fout.code();
            QCOMPARE(fout.melding(), u"Er bestaat al een account met dit e-mailadres."_s);
        }
        QCOMPARE(code, geweigerd ? int(Wolkfout::adresInGebruik) : 0);
        QCOMPARE(bytes(map) == voor, geweigerd);
        QCOMPARE(bestand.lees()->accounts.value(u"bert"_s).email, u"bert@voorbeeld.be"_s);
    }

    // Two accounts of one address that the file already holds are left as they are: a change to
    // one of them that keeps its address is written.
    void bestaandPaarBlijftSchrijfbaar() {
        QTemporaryDir map;
        const Accountbestand bestand(map.path());
        bestand.bewaar(
            {{{u"an"_s, account(u"an@voorbeeld.be"_s)}, {u"an2"_s, account(u"an@voorbeeld.be"_s)}}, {}, {}},
            {}, {});
        Accountbestand::Bestandsinhoud eigen = *bestand.lees();
        eigen.accounts[u"an"_s].sleutel = "nieuwe sleutel";
        QCOMPARE(bestand.bewaar(eigen, {u"an"_s}, {}).accounts.value(u"an"_s).sleutel,
                 QByteArray("nieuwe sleutel"));
    }

    // Readable by the user alone, also when the file was left wider.
    void alleenVoorDeGebruiker() {
        QTemporaryDir map;
        const Accountbestand bestand(map.path());
        const QString pad = map.filePath(u"accounts.cbor"_s);
        const auto prive = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        bestand.bewaar({{{u"an"_s, account(u"an@voorbeeld.be"_s)}}, {}, {}}, {u"an"_s}, {});
        QCOMPARE(QFile::permissions(pad) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), prive);
        QVERIFY(QFile::setPermissions(pad, prive | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        bestand.bewaar(*bestand.lees(), {}, {});
        QCOMPARE(QFile::permissions(pad) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), prive);
    }
};

QTEST_GUILESS_MAIN(AccountbestandTest)
#include "AccountbestandTest.moc"
