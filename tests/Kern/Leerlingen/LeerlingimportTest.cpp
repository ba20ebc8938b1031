// The pupil file's columns: the proposal over headers as schools' files carry them, the header
// test, the help texts, the sample text, the template and the address line.
#include "Kern/Leerlingen/Leerlingimport.h"
#include "Kern/Basis/Csvtekst.h"

#include <QTest>
#include <QVariantMap>

using namespace Qt::StringLiterals;
using namespace Leerlingimport;

namespace {

// Keeps the order of the columns, so comparing the result checks the order as well as the names.
QStringList sleutels(const QList<Kolomveld>& lijst) {
    QStringList uit;
    for (const Kolomveld& k : lijst)
        uit.append(k.sleutel);
    return uit;
}

// The proposal as "key → file column" for the columns that got one.
QVariantMap toegewezen(const QList<qsizetype>& toewijzing) {
    // A negative entry means that no file column was found, and it is left out here; the expected
    // maps then name only the columns that got one. Entry k belongs to kolommen()[k], so the list
    // may not be longer than kolommen().
    QVariantMap uit;
    for (qsizetype k = 0; k < toewijzing.size(); ++k) {
        if (toewijzing[k] >= 0)
            uit.insert(kolommen()[k].sleutel, toewijzing[k]);
    }
    return uit;
}

} // namespace

// The mapping, header and address tests are tables of small cases. The tests of the columns, the
// sample and the template check texts that must agree with each other, since users copy them and
// the import has to recognise them.
class LeerlingimportTest : public QObject {
    Q_OBJECT

private slots:
    void kolommenEnSjabloonkolommen() {
        const QStringList alle{
            u"Academie"_s, u"Familienaam"_s, u"Voornaam"_s, u"Geboortedatum"_s,  u"Vak"_s,
            u"Leerjaar"_s, u"Doelgroep"_s,   u"Optie"_s,    u"E-mailadressen"_s, u"Telefoonnummers"_s,
            u"Straat"_s,   u"Nummer"_s,      u"Postcode"_s, u"Gemeente"_s,       u"Vereniging"_s,
            u"Notitie"_s,  u"Id"_s};
        QCOMPARE(sleutels(kolommen()), alle);
        // The template has the first 16 of the 17 columns: Id, the last one, is left out.
        QCOMPARE(sleutels(sjabloonkolommen()), alle.first(16));
        QStringList verplicht;
        for (const Kolomveld& k : kolommen()) {
            if (k.verplicht)
                verplicht.append(k.sleutel);
            QVERIFY2(!uitleg(k.sleutel).isEmpty(), qPrintable(k.sleutel));
        }
        // These six are also exactly the header of the sample text, in the same order.
        QCOMPARE(verplicht, (QStringList{u"Academie"_s, u"Familienaam"_s, u"Voornaam"_s, u"Vak"_s,
                                         u"Leerjaar"_s, u"Doelgroep"_s}));
        // Help is looked up by the exact key, so a lower-case "academie" finds nothing.
        QCOMPARE(uitleg(u"academie"_s), QString());
        // Parts of the address share one help text, which shows the whole line that the cells are
        // joined into.
        QCOMPARE(uitleg(u"Gemeente"_s), uitleg(u"Straat"_s));
        QVERIFY(uitleg(u"Straat"_s).contains(u"\u201CDorpsstraat 7, 9999 Voorbeeldegem\u201D"_s));
    }

    void toewijzing_data() {
        QTest::addColumn<QStringList>("kop");
        QTest::addColumn<QVariantMap>("verwacht");
        QTest::newRow("synoniemen") << QStringList{u"Naam"_s, u"Voornaam"_s, u"GSM"_s, u"E-mail"_s,
                                                   u"School"_s}
                                    << QVariantMap{{u"Familienaam"_s, 0},
                                                   {u"Voornaam"_s, 1},
                                                   {u"Telefoonnummers"_s, 2},
                                                   {u"E-mailadressen"_s, 3},
                                                   {u"Academie"_s, 4}};
        // Three spellings of one header: an underscore counts as a space or hyphen would, and
        // capitals and outer spaces make no difference.
        for (const QString& kop : {u"E-mail ouder"_s, u"E_mail_ouder"_s, u"e-mail ouder "_s})
            QTest::newRow(qPrintable(kop)) << QStringList{kop} << QVariantMap{{u"E-mailadressen"_s, 0}};
        // No key or synonym has to match in full here: a header that merely contains a known piece
        // is enough for a proposal.
        QTest::newRow("bevat geb") << QStringList{u"Geb. datum"_s} << QVariantMap{{u"Geboortedatum"_s, 0}};
        QTest::newRow("bevat naam") << QStringList{u"Naam leerling"_s} << QVariantMap{{u"Familienaam"_s, 0}};
        // Telefoonnummers comes before Nummer in kolommen() and also accepts the header "Nummer",
        // so it takes file column 1. That column is then used up, and Nummer gets nothing.
        QTest::newRow("nummer eerst van de telefoon")
            << QStringList{u"Straat"_s, u"Nummer"_s, u"Telefoon"_s}
            << QVariantMap{{u"Straat"_s, 0}, {u"Telefoonnummers"_s, 1}};
        // With the phone first, Telefoonnummers takes column 1 and leaves column 2 for Nummer.
        QTest::newRow("telefoon vooraan")
            << QStringList{u"Straat"_s, u"Telefoon"_s, u"Nummer"_s}
            << QVariantMap{{u"Straat"_s, 0}, {u"Telefoonnummers"_s, 1}, {u"Nummer"_s, 2}};
        // Both headers mean Vak, but a field gets one file column, the first that fits; the second
        // stays unused.
        QTest::newRow("kolom maar een keer")
            << QStringList{u"Vak"_s, u"Instrument"_s} << QVariantMap{{u"Vak"_s, 0}};
        // Thirteen headers and twelve proposals: "Graad/jaar" is left over because "Studiejaar"
        // already went to Leerjaar.
        QTest::newRow("uit een leerlingenadministratie")
            << QStringList{u"Naam"_s,       u"Voornaam"_s,   u"Geboortedatum"_s, u"Hoofdinstrument"_s,
                           u"Studiejaar"_s, u"Categorie"_s,  u"E-mail ouders"_s, u"GSM ouders"_s,
                           u"Adres"_s,      u"Postnummer"_s, u"Woonplaats"_s,    u"Opmerkingen"_s,
                           u"Graad/jaar"_s}
            << QVariantMap{{u"Familienaam"_s, 0},    {u"Voornaam"_s, 1},
                           {u"Geboortedatum"_s, 2},  {u"Vak"_s, 3},
                           {u"Leerjaar"_s, 4},       {u"Doelgroep"_s, 5},
                           {u"E-mailadressen"_s, 6}, {u"Telefoonnummers"_s, 7},
                           {u"Straat"_s, 8},         {u"Postcode"_s, 9},
                           {u"Gemeente"_s, 10},      {u"Notitie"_s, 11}};
        // A blank header matches nothing, not even as part of a longer name.
        QTest::newRow("lege koppen") << QStringList{QString(), u"  "_s} << QVariantMap{};
        QTest::newRow("geen kop") << QStringList{} << QVariantMap{};
    }

    void toewijzing() {
        QFETCH(QStringList, kop);
        QFETCH(QVariantMap, verwacht);
        const QList<qsizetype> t = voorgesteldeToewijzing(kop, kolommen());
        // There is an entry for every known column, also when the file has no header at all.
        // Checking the size first keeps the indexing in toegewezen within range.
        QCOMPARE(t.size(), kolommen().size());
        QCOMPARE(toegewezen(t), verwacht);
    }

    void toewijzingZonderKolommen() { QCOMPARE(voorgesteldeToewijzing({u"Naam"_s}, {}), QList<qsizetype>{}); }

    void kopregel_data() {
        QTest::addColumn<QStringList>("rij");
        QTest::addColumn<bool>("kop");
        // One cell that equals a synonym makes the row a header, so a pupil's row with the subject
        // "koor" counts as one too.
        QTest::newRow("synoniem in gegevens") << QStringList{u"Peeters"_s, u"koor"_s} << true;
        QTest::newRow("sleutel in andere vorm") << QStringList{u"x"_s, u" E_MAILADRESSEN "_s} << true;
        QTest::newRow("gegevens") << QStringList{u"Peeters"_s, u"Lotte"_s, u"03/04/2010"_s, u"Trompet"_s}
                                  << false;
        // The same header does get a proposal in the mapping test. Here a partial match is not
        // enough, since names and remarks in ordinary rows could easily contain such a piece.
        QTest::newRow("alleen bevat") << QStringList{u"Naam leerling"_s} << false;
        QTest::newRow("leeg") << QStringList{} << false;
    }

    void kopregel() {
        QFETCH(QStringList, rij);
        QFETCH(bool, kop);
        QCOMPARE(lijktOpKopregel(rij, kolommen()), kop);
    }

    void voorbeeldEnSjabloon() {
        const QString tekst = voorbeeld();
        // The sample has no byte order mark and plain line feeds, unlike the template, which is
        // built as a file with a mark and CRLF.
        QVERIFY(!tekst.startsWith(QChar(0xFEFF)));
        QVERIFY(!tekst.endsWith(u'\n'));
        QVERIFY(!tekst.contains(u'\r'));
        const QStringList regels = tekst.split(u'\n');
        QCOMPARE(regels.size(), 3);
        QCOMPARE(regels[0], u"Academie;Familienaam;Voornaam;Vak;Leerjaar;Doelgroep"_s);
        const QList<QStringList> rijen = csvRijen(tekst);
        QCOMPARE(rijen.size(), 3);
        QCOMPARE(rijen[1].size(), 6);
        QCOMPARE(rijen[1][3], u"Trompet"_s);
        QCOMPARE(rijen[2][3], u"Piano"_s);
        QCOMPARE(rijen[1][0], rijen[2][0]);

        const QString s = sjabloon();
        QVERIFY(s.startsWith(QChar(0xFEFF)));
        // One line ending for two rows: it separates the header from the example and doesn't
        // follow the last row.
        QCOMPARE(s.count(u"\r\n"_s), 1);
        const QList<QStringList> tabel = csvRijen(bestandstekst(s.toUtf8()));
        QCOMPARE(tabel.size(), 2);
        QCOMPARE(tabel[0], sleutels(sjabloonkolommen()));
        QCOMPARE(tabel[1].size(), 16);
        // Cells 8 and 9 are the e-mail addresses and phone numbers. Their "; " contains the column
        // separator, so they come back whole only if the template quotes them.
        QVERIFY(tabel[1][8].contains(u"; "_s));
        QVERIFY(tabel[1][9].contains(u"; "_s));
        QCOMPARE(tabel[1][3], u"03/04/2010"_s);
        QVERIFY(tabel[1][0].endsWith(tabel[1][13]));
        // Read back, every column of the template finds itself.
        QList<qsizetype> elk;
        for (qsizetype i = 0; i < 16; ++i)
            elk.append(i);
        // The seventeenth column, Id, isn't in the template and so stays without a file column.
        elk.append(-1);
        QCOMPARE(voorgesteldeToewijzing(tabel[0], kolommen()), elk);
    }

    void adres_data() {
        QTest::addColumn<QStringList>("cellen");
        QTest::addColumn<QString>("regel");
        QTest::addColumn<bool>("heeftAdres");
        // Street and number are joined by a space, postcode and town likewise, and the two halves
        // by a comma and a space.
        QTest::newRow("alles") << QStringList{u"Dorpsstraat"_s, u"7"_s, u"9999"_s, u"Voorbeeldegem"_s}
                               << u"Dorpsstraat 7, 9999 Voorbeeldegem"_s << true;
        // A half with one filled cell gets no stray space or comma.
        QTest::newRow("alleen nummer")
            << QStringList{QString(), u"7"_s, QString(), QString()} << u"7"_s << true;
        QTest::newRow("straat en gemeente")
            << QStringList{u"Dorpsstraat"_s, QString(), QString(), u"Voorbeeldegem"_s}
            << u"Dorpsstraat, Voorbeeldegem"_s << true;
        QTest::newRow("niets") << QStringList{QString(), QString(), QString(), QString()} << QString()
                               << false;
    }

    void adres() {
        QFETCH(QStringList, cellen);
        QFETCH(QString, regel);
        QFETCH(bool, heeftAdres);
        const std::optional<QString> uit = adresregel(cellen[0], cellen[1], cellen[2], cellen[3]);
        // Tested apart from the text, because value_or below makes a missing address look the same
        // as an empty one.
        QCOMPARE(uit.has_value(), heeftAdres);
        QCOMPARE(uit.value_or(QString()), regel);
    }
};

QTEST_GUILESS_MAIN(LeerlingimportTest)
#include "LeerlingimportTest.moc"
