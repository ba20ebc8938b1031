// The preview of one mail: its coded form, which reads back equal and lacks no key, and its equality.
#include "Kern/Lessen/Mailvoorbeeld.h"
#include "Kern/Basis/Leesfout.h"

#include <QCborArray>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets the type be used in test columns and QFETCH. It must stand at global scope, so outside the
// anonymous namespace.
Q_DECLARE_METATYPE(Mailvoorbeeld)

namespace {

// Reads through the same entry that gives reading errors their form; a wrong document leaves here
// as a Leesfout.
Mailvoorbeeld lees(const QCborMap& map) {
    return Documentlezer::lees(QCborValue(map), &Mailvoorbeeld::lees);
}

} // namespace

class MailvoorbeeldTest : public QObject {
    Q_OBJECT

private slots:
    void terugGelezen_data() {
        QTest::addColumn<Mailvoorbeeld>("voorbeeld");
        QTest::newRow("leeg") << Mailvoorbeeld{};
        QTest::newRow("groep") << Mailvoorbeeld{u"Notenleer"_s,
                                                {u"a@b.be"_s, u"c@d.be"_s},
                                                u"Les van 14 oktober"_s,
                                                u"Dag allemaal,\n\ntot volgende week"_s,
                                                true};
    }
    // All five keys are expected even for the empty preview: empty fields are written too, since
    // reading back fails on a missing key. Equal values must also hash equally.
    void terugGelezen() {
        QFETCH(Mailvoorbeeld, voorbeeld);
        const QCborMap document = voorbeeld.naarDocument();
        QCOMPARE(document.keys().size(), 5);
        QCOMPARE(lees(document), voorbeeld);
        QCOMPARE(qHash(lees(document)), qHash(voorbeeld));
    }

    void elkeSleutelIsNodig_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QCborValue>("waarde"); // undefined: the key is left out
        for (const QString& sleutel : {u"titel"_s, u"naar"_s, u"onderwerp"_s, u"tekst"_s, u"bcc"_s})
            QTest::addRow("zonder %s", qPrintable(sleutel)) << sleutel << QCborValue();
        QTest::newRow("bcc als tekst") << u"bcc"_s << QCborValue(u"true"_s);
        QTest::newRow("naar als tekst") << u"naar"_s << QCborValue(u"a@b.be"_s);
        // One wrong element rejects the whole document; the number is not skipped or turned into
        // text.
        QTest::newRow("naar met een getal") << u"naar"_s << QCborValue(QCborArray{u"a@b.be"_s, 3});
    }
    void elkeSleutelIsNodig() {
        QFETCH(QString, sleutel);
        QFETCH(QCborValue, waarde);
        QCborMap document =
            Mailvoorbeeld{u"Ann"_s, {u"a@b.be"_s}, u"Piano"_s, u"Tekst"_s, false}.naarDocument();
        // An undefined value means taking the key out. Inserting it instead would leave the key in
        // the map and test a wrong type, not a missing key.
        if (waarde.isUndefined())
            document.remove(sleutel);
        else
            document.insert(sleutel, waarde);
        QVERIFY_THROWS_EXCEPTION(Leesfout, lees(document));
    }

    // A key that the reader does not know is passed over, so a document with more fields can still
    // be read.
    void andereSleutelsTellenNiet() {
        QCborMap document = Mailvoorbeeld{u"Ann"_s, {}, {}, {}, false}.naarDocument();
        document.insert(u"extra"_s, 1);
        QCOMPARE(lees(document).titel, u"Ann"_s);
    }

    // Equality compares the addresses as a list: the same two in another order make another
    // preview.
    void volgordeVanDeAdressenTelt() {
        const Mailvoorbeeld ab{u"Ann"_s, {u"a@b.be"_s, u"c@d.be"_s}, {}, {}, false};
        Mailvoorbeeld ba = ab;
        ba.naar = {u"c@d.be"_s, u"a@b.be"_s};
        QVERIFY(ab != ba);
    }

    // The JSON form keeps the field order, reads back equal, and needs every key with its type.
    void json() {
        // The title has quotes, the text a line break and a letter outside ASCII, and the
        // addresses stand out of alphabetical order, so both escaping and kept order are put to
        // the test.
        const Mailvoorbeeld v{
            u"Ann \"Peeters\""_s, {u"b@x.be"_s, u"a@x.be"_s}, u"Les"_s, u"Regel\nén"_s, true};
        const QByteArray json = v.naarJson();
        // The start and the end are compared literally, which fixes the order of the fields. How
        // the text is escaped in between is left to the round trip below.
        QVERIFY(json.startsWith(
            "{\"titel\":\"Ann \\\"Peeters\\\"\",\"naar\":[\"b@x.be\",\"a@x.be\"],\"onderwerp\":\"Les\","));
        QVERIFY(json.endsWith("\"bcc\":true}"));
        QCOMPARE(Mailvoorbeeld::leesJson(json), std::optional(v));
        const Mailvoorbeeld leeg{{}, {}, {}, {}, false};
        QCOMPARE(Mailvoorbeeld::leesJson(leeg.naarJson()), std::optional(leeg));

        // Where the CBOR reader throws, this one answers with an empty optional: for a missing
        // key, a wrong type, a wrong element in the list, a top level that is no object, and input
        // that is no JSON.
        const QList<QByteArray> fout{
            "{\"titel\":\"T\",\"naar\":[],\"onderwerp\":\"O\",\"tekst\":\"X\"}",
            "{\"titel\":\"T\",\"naar\":[],\"onderwerp\":\"O\",\"tekst\":\"X\",\"bcc\":\"ja\"}",
            "{\"titel\":\"T\",\"naar\":[1],\"onderwerp\":\"O\",\"tekst\":\"X\",\"bcc\":true}",
            "{\"titel\":1,\"naar\":[],\"onderwerp\":\"O\",\"tekst\":\"X\",\"bcc\":true}",
            "{\"naar\":[],\"onderwerp\":\"O\",\"tekst\":\"X\",\"bcc\":true}",
            "[]",
            "geen json"};
        for (const QByteArray& tekst : fout)
            QVERIFY2(!Mailvoorbeeld::leesJson(tekst), tekst.constData());
        // An unknown key does no harm in JSON either.
        QVERIFY(Mailvoorbeeld::leesJson(
            "{\"titel\":\"T\",\"naar\":[],\"onderwerp\":\"O\",\"tekst\":\"X\",\"bcc\":false,\"x\":1}"));
    }
};

// Runs without any application object; nothing in these tests needs an event loop.
QTEST_APPLESS_MAIN(MailvoorbeeldTest)
#include "MailvoorbeeldTest.moc"
