/*
 * Checks the teacher's account document, the code lock settings, the acceptance of the terms and
 * the access status that carries the teacher. Two sample teachers serve most tests: a filled one
 * for the round trip and one with only the fields of a first sign-in. Required keys must be
 * present, optional ones may be missing, and a key with a value of the wrong type is refused in
 * both cases.
 */
#include "Kern/Account/Leerkracht.h"
#include "Kern/Account/Toegangsstatus.h"
#include "Kern/Account/Voorwaarden.h"
#include "Kern/Basis/Leesfout.h"
#include "Opslag.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Fixed and in UTC, so that the comparisons do not depend on the clock or the zone of the
// computer.
const QDateTime moment(QDate(2026, 3, 2), QTime(8, 30), QTimeZone::utc());

// The values are given by position, so a field added or moved in Leerkracht shifts the ones after
// it and this list has to change along.
Leerkracht volledig() {
    return Leerkracht{
        u"U1"_s,           u"an@school.be"_s, u"An Peeters"_s, moment,
        moment.addDays(3), u"ab12"_s,         false,           QMap<QString, bool>{{u"mac"_s, true}},
        u"2026-10-24"_s,   moment.addDays(1)};
}

// Only what a first sign-in writes.
Leerkracht nieuw() {
    Leerkracht l;
    l.id = u"U1"_s;
    l.aangemeldOp = moment;
    return l;
}

using Sloten = std::optional<QMap<QString, bool>>;

// The stored counterpart of nieuw. The e-mail address and the name are empty but present: their
// keys are required, their text may be empty.
QCborMap minimaal() {
    return QCborMap{{u"id"_s, u"U1"_s},
                    {u"email"_s, QString()},
                    {u"naam"_s, QString()},
                    {u"aangemeldOp"_s, QCborValue(moment)}};
}

} // namespace

// The teacher's account document, its lock settings and the access status built on it.
class LeerkrachtTest : public QObject {
    Q_OBJECT

private slots:
    void heenEnTerug() {
        QCOMPARE(Opslag::heenEnTerug(volledig()), volledig());
        const QCborMap document = nieuw().naarDocument();
        // Settings that were never chosen are left out of the document instead of being written as
        // null. The order of the keys is compared too.
        QCOMPARE(document.keys(), (QList<QCborValue>{u"id"_s, u"email"_s, u"naam"_s, u"aangemeldOp"_s}));
    }

    void verplichteSleutels_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QCborValue>("waarde");
        // In these rows the undefined value stands for a key that is missing from the document.
        for (const QString& sleutel : {u"id"_s, u"email"_s, u"naam"_s, u"aangemeldOp"_s})
            QTest::newRow(qPrintable(sleutel + u" ontbreekt"_s)) << sleutel << QCborValue();
        QTest::newRow("aangemeldOp als tekst") << u"aangemeldOp"_s << QCborValue(u"2026-03-02"_s);
        // An optional key may be absent, but with a value of the wrong type it is an error and not
        // treated as a choice never made. The next row shows the same for a value inside the map.
        QTest::newRow("ipadSlot als tekst") << u"ipadSlot"_s << QCborValue(u"ja"_s);
        QTest::newRow("codeslot met tekst") << u"codeslot"_s << QCborValue(QCborMap{{u"mac"_s, u"ja"_s}});
    }

    void verplichteSleutels() {
        QFETCH(QString, sleutel);
        QFETCH(QCborValue, waarde);
        QVERIFY_THROWS_EXCEPTION(Leesfout,
                                 Opslag::gelezen<Leerkracht>(Opslag::met(minimaal(), sleutel, waarde)));
    }

    void minimaalDocument() {
        const Leerkracht l = Opslag::gelezen<Leerkracht>(minimaal());
        // Reading the four required keys gives a teacher with the remaining settings unset, equal
        // to one built by hand.
        QCOMPARE(l, nieuw());
    }

    void codeslot_data() {
        QTest::addColumn<std::optional<bool>>("ipad");
        QTest::addColumn<Sloten>("sloten");
        QTest::addColumn<bool>("ipadAan");
        QTest::addColumn<bool>("macAan");
        QTest::addColumn<bool>("wil");
        using Kaart = Sloten;
        // Without any choice the lock is on for the iPad and off for the Mac. The last column is
        // true as soon as one of the two is on, so it is true here and false in the next row.
        QTest::newRow("niets gekozen") << std::optional<bool>() << Kaart() << true << false << true;
        QTest::newRow("beide uit") << std::optional<bool>(false)
                                   << Kaart(QMap<QString, bool>{{u"mac"_s, false}}) << false << false
                                   << false;
        QTest::newRow("alleen mac") << std::optional<bool>(false)
                                    << Kaart(QMap<QString, bool>{{u"mac"_s, true}}) << false << true << true;
        // The iPad lock is decided by ipadSlot alone. Here that is false while the map says true
        // for the iPad, and the lock stays off.
        QTest::newRow("ipad-sleutel in codeslot telt niet")
            << std::optional<bool>(false) << Kaart(QMap<QString, bool>{{u"ipad"_s, true}}) << false << false
            << false;
    }

    void codeslot() {
        QFETCH(std::optional<bool>, ipad);
        // The alias is needed because QFETCH is a macro: the comma in the full map type would
        // split it into two arguments.
        QFETCH(Sloten, sloten);
        Leerkracht l = nieuw();
        l.ipadSlot = ipad;
        l.codeslot = sloten;
        // QTEST compares with the column of the given name, so these three columns need no QFETCH.
        QTEST(l.codeslotAan(Omgeving::ipad), "ipadAan");
        QTEST(l.codeslotAan(Omgeving::mac), "macAan");
        QTEST(l.wilCodeslot(), "wil");
    }

    void voorwaarden() {
        QVERIFY(!Voorwaarden::isAanvaard(std::nullopt));
        QVERIFY(!Voorwaarden::isAanvaard(QString()));
        // An accepted version older than the current one no longer counts, while the current one
        // and any later one, as in the last but one check, do.
        QVERIFY(!Voorwaarden::isAanvaard(u"2026-10-23"_s));
        QVERIFY(Voorwaarden::isAanvaard(Voorwaarden::versie()));
        QVERIFY(Voorwaarden::isAanvaard(u"2027-01-01"_s));
        QVERIFY(volledig().voorwaardenAanvaard());
    }

    void omgeving() {
        QCOMPARE(Omgevingen::uitRuweWaarde(u"mac"_s), Omgeving::mac);
        QCOMPARE(Omgevingen::uitRuweWaarde(u"Mac"_s), std::nullopt);
        // The stored value differs from the name on screen: iPad is what naam gives, and it cannot
        // be read back as an environment.
        QCOMPARE(Omgevingen::uitRuweWaarde(u"iPad"_s), std::nullopt);
        QCOMPARE(Omgevingen::naam(Omgeving::ipad), u"iPad"_s);
    }

    void toegangsstatus() {
        Leerkracht later = volledig();
        later.laatstGezien = moment.addDays(9);
        // Both teachers have the same id and differ only in the time last seen, so the status
        // compares the whole teacher, and a refreshed account counts as a change.
        QVERIFY(Toegangsstatus::toegelaten(volledig()) != Toegangsstatus::toegelaten(later));
        QVERIFY(Toegangsstatus::mislukt(u"fout"_s) == Toegangsstatus::mislukt(u"fout"_s));
        QVERIFY(Toegangsstatus::mislukt(u"fout"_s) != Toegangsstatus::mislukt(u"ander"_s));
        QVERIFY(Toegangsstatus::bezig() != Toegangsstatus::nietAangemeld());
        QCOMPARE(Toegangsstatus::toegelaten(volledig()).leerkracht(), volledig());
        QVERIFY(Toegangsstatus::toegelaten(volledig()).magWerken());
        // A status without a teacher gives no value, so a caller has to test for one before using
        // it.
        QCOMPARE(Toegangsstatus::bezig().leerkracht(), std::nullopt);
        QVERIFY(!Toegangsstatus::mislukt(u"x"_s).magWerken());
    }
};

QTEST_GUILESS_MAIN(LeerkrachtTest)
#include "LeerkrachtTest.moc"
