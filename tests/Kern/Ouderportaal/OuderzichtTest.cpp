// The parent view's signed document: its exact JSON form and signature, strict reading, identity
// and the files of a lesson as families get them.
#include "Kern/Ouderportaal/Ouderzicht.h"
#include "Kern/Basis/Leesfout.h"
#include "Kern/Lessen/Les.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

// Registers Les as a metatype, so that a test row can carry a whole lesson as a column value. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Les)

namespace {

// Takes milliseconds while the JSON holds seconds. The zone affects only how the time is
// displayed; the instant written is the same.
QDateTime sinds1970(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone("Europe/Brussels"));
}

// One record of each kind, with optionals absent and present, texts with "/" and a quote.
Ouderzicht vastZicht() {
    Ouderzicht z;
    z.leerkrachtId = u"t1"_s;
    z.leerlingId = u"p7"_s;
    z.adressen = {u"ouder@thuis.be"_s};
    z.voornaam = u"Mila"_s;
    z.familienaam = u"Peeters"_s;
    z.leerkracht = u"An"_s;
    z.school = u"Academie/Gent"_s;
    z.schooljaar = 2025;
    z.vakken = {{u"Piano"_s, {u"Dinsdag \u00B7 16:30\u201317:20"_s}, false}};
    Ouderzicht::Lesverslag verslag;
    verslag.id = u"L1"_s;
    verslag.datum = sinds1970(1760000000000);
    // The half second is deliberate input for the JSON form: 1760003000500 ms has to come out as
    // 1760003000.5, while whole seconds are written without a fraction.
    verslag.zichtbaarVanaf = sinds1970(1760003000500);
    verslag.vak = u"Piano"_s;
    verslag.bericht = u"Goed \"gewerkt\"\n"_s;
    verslag.gewerktAan = {u"C-groot"_s};
    z.lessen = {verslag};
    Ouderzicht::Komendeles komend;
    komend.begin = sinds1970(0);
    komend.einde = sinds1970(60000);
    komend.vak = u"Piano"_s;
    komend.lokaal = u"A/1"_s;
    z.komend = {komend};
    Ouderzicht::Activiteitregel regel;
    regel.id = u"A1"_s;
    regel.soort = u"Toonmoment"_s;
    regel.titel = u"Klasconcert"_s;
    regel.datum = sinds1970(120000);
    regel.programmaId = u"P"_s;
    // An empty list set on purpose: it is written as "bijlagen":[], whereas an optional without a
    // value gets no key.
    regel.bijlagen = QList<Ouderzicht::Programmabijlage>();
    z.activiteiten = {regel};
    z.repertoire = {{u"R1"_s,
                     u"Sonatine"_s,
                     u"Clementi"_s,
                     u"In studie"_s,
                     {{u"B1"_s, u"solo.pdf"_s, u"Solopartij"_s, u"werken/w1/solo.pdf"_s, u"t1"_s}},
                     u"Piano"_s,
                     false}};
    return z;
}

// The expected bytes for vastZicht(): keys in alphabetical order at every level, no white space
// between them, "/" written as "\/", and the middle dot and dash as plain UTF-8. The signature
// field is present but empty, because this view is unsigned. A new field in the record, or a
// changed value in vastZicht(), has to be added here at its sorted place.
const QByteArray vasteJson =
    "{\"activiteiten\":[{\"bijlagen\":[],\"datum\":120,\"datumVolgt\":false,\"heleDag\":false,"
    "\"id\":\"A1\",\"plaats\":\"\",\"programma\":[],\"programmaId\":\"P\",\"programmanotitie\":\"\","
    "\"soort\":\"Toonmoment\",\"titel\":\"Klasconcert\"}],\"adressen\":[\"ouder@thuis.be\"],"
    "\"familienaam\":\"Peeters\",\"handtekening\":\"\",\"komend\":[{\"begin\":0,\"einde\":60,"
    "\"extra\":false,\"lokaal\":\"A\\/1\",\"vak\":\"Piano\"}],\"leerkracht\":\"An\",\"leerkrachtId\":\"t1\","
    "\"leerlingId\":\"p7\",\"lessen\":[{\"afwezig\":false,\"bericht\":\"Goed \\\"gewerkt\\\"\\n\","
    "\"bestanden\":[],\"datum\":1760000000,\"gewerktAan\":[\"C-groot\"],\"groep\":false,"
    "\"id\":\"L1\",\"notitie\":\"\",\"opdrachten\":\"\",\"vak\":\"Piano\",\"zichtbaarVanaf\":1760003000.5}],"
    "\"repertoire\":[{\"bestanden\":[{\"eigenaarId\":\"t1\",\"id\":\"B1\",\"naam\":\"solo.pdf\","
    "\"pad\":\"werken\\/w1\\/solo.pdf\",\"soort\":\"Solopartij\"}],\"componist\":\"Clementi\","
    "\"groep\":false,\"id\":\"R1\",\"status\":\"In studie\",\"titel\":\"Sonatine\",\"vak\":\"Piano\"}],"
    "\"school\":\"Academie\\/"
    "Gent\",\"schooljaar\":2025,\"vakken\":[{\"groep\":false,\"lesmomenten\":[\"Dinsdag · 16:30–17:20\"],"
    "\"naam\":\"Piano\"}],\"voornaam\":\"Mila\"}";

// The view must be writable: naarJson() is dereferenced without a check, so an invalid time in `z`
// would be undefined behaviour here.
QJsonObject alsObject(const Ouderzicht& z) {
    return QJsonDocument::fromJson(*z.naarJson()).object();
}

// The id and the invalid time are filler; the rows vary only the name, kind and duration, from
// which lesbestanden() derives its texts.
Les::Opname opname(const QString& naam, const QString& soort, double duur) {
    return Les::Opname{u"o"_s, duur, QDateTime(), naam, soort};
}

// Unlike a recording, an attachment may lack a duration, and then the file shows an empty one.
Les::Bijlage bijlage(const QString& naam, const QString& soort, std::optional<double> duur = std::nullopt) {
    return Les::Bijlage{u"b"_s, naam, soort, QDateTime(), duur};
}

} // namespace

// Starts from one fixed view, vastZicht(), and changes a copy of it per case: first the written
// bytes and the signature, then reading back, then documents with one wrong value. The last slots
// stand apart and check the id and the list of lesson files, with rows that pair a lesson with the
// names, file names and durations expected. No slot leaves state behind for another.
class OuderzichtTest : public QObject {
    Q_OBJECT

private slots:
    void vasteVormEnHandtekening() {
        const Ouderzicht z = vastZicht();
        // Compared as bytes, not as parsed JSON: another key order or escape would parse to the
        // same document but be a different text to sign.
        QCOMPARE(*z.naarJson(), vasteJson);
        const Ouderzicht getekend = z.ondertekend();
        // A pinned value. Comparing two freshly made signatures would not reveal a change in the
        // written form or the signing that affects both alike.
        QCOMPARE(getekend.handtekening,
                 u"1a535393d70683b08456af975b9bb9e0c06802bfc5058eceb6ed75592508f036"_s);
        // ondertekend() returns a signed copy and leaves the view it is called on as it was.
        QVERIFY(z.handtekening.isEmpty());

        // Signed again, or over another signature: the same.
        QCOMPARE(getekend.ondertekend().handtekening, getekend.handtekening);
        Ouderzicht ander = z;
        // A signature already present has no influence on the new one. The comparison operator
        // does include it, which is why `ander` and `z` differ below.
        ander.handtekening = u"ff"_s;
        QCOMPARE(ander.ondertekend().handtekening, getekend.handtekening);
        QVERIFY(ander != z);

        // Any other change shows.
        Ouderzicht naam = z;
        naam.voornaam = u"Mile"_s;
        QVERIFY(naam.ondertekend().handtekening != getekend.handtekening);
        Ouderzicht seconde = z;
        // One second is enough to change the signature, although the day and the text of the
        // lesson stay the same.
        seconde.lessen[0].datum = seconde.lessen[0].datum.addSecs(1);
        QVERIFY(seconde.ondertekend().handtekening != getekend.handtekening);
        Ouderzicht volgorde = z;
        Ouderzicht::Lesverslag tweede = z.lessen[0];
        tweede.id = u"L2"_s;
        // The same two lessons in either order give different signatures: the order of a list is
        // part of what is signed, so a caller must keep it stable.
        volgorde.lessen = {z.lessen[0], tweede};
        Ouderzicht omgekeerd = z;
        omgekeerd.lessen = {tweede, z.lessen[0]};
        QVERIFY(volgorde.ondertekend().handtekening != omgekeerd.ondertekend().handtekening);
    }

    void onschrijfbaarWordtNietOndertekend() {
        Ouderzicht z = vastZicht();
        // An invalid time has no number to write. naarJson() then returns nothing, and
        // ondertekend() hands back the view with an empty signature instead of signing part of it.
        z.komend[0].einde = QDateTime();
        QVERIFY(!z.naarJson());
        QVERIFY(z.ondertekend().handtekening.isEmpty());
    }

    void leestTerugWatHetSchrijft() {
        Ouderzicht z = vastZicht().ondertekend();
        // The second activity starts as a copy of the first and then loses its two optionals, so
        // one document holds both the present and the absent case.
        z.activiteiten.append(z.activiteiten[0]);
        z.activiteiten[1].bijlagen.reset();
        z.activiteiten[1].programmaId.reset();
        const Ouderzicht gelezen = Ouderzicht::lees(alsObject(z));
        // The signature dates from before the second activity was added; reading takes it over as
        // it stands, so the views are equal in that field too.
        QCOMPARE(gelezen, z);
        // Equal views must have equal hashes, or a QHash or QSet would not find them again.
        QCOMPARE(qHash(gelezen), qHash(z));
        // Present and empty stays apart from absent.
        QVERIFY(gelezen.activiteiten[0].bijlagen.has_value());
        QVERIFY(gelezen.activiteiten[0].bijlagen->isEmpty());
        QVERIFY(!gelezen.activiteiten[1].bijlagen.has_value());
        QVERIFY(!alsObject(z).value(u"activiteiten"_s)[1].toObject().contains(u"bijlagen"_s));

        // Null is absent; keys the record lacks are ignored.
        QJsonObject object = alsObject(z);
        // toObject() returns a copy, so the changed lesson has to be put back in a new array and
        // inserted again; without that, `object` would keep the old one.
        QJsonObject les = object[u"komend"_s][0].toObject();
        les.insert(u"lokaal"_s, QJsonValue::Null);
        les.insert(u"onbekend"_s, 3);
        object.insert(u"komend"_s, QJsonArray{les});
        object.insert(u"nieuw"_s, u"x"_s);
        QVERIFY(!Ouderzicht::lees(object).komend[0].lokaal);
    }

    void leesfouten_data() {
        QTest::addColumn<QString>("pad");
        QTest::addColumn<QJsonValue>("waarde");
        // Undefined is the mark for "remove this key"; null, as in the next row, is written into
        // the document as a value.
        QTest::newRow("handtekening ontbreekt") << u"handtekening"_s << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("verplichte tekst null") << u"voornaam"_s << QJsonValue(QJsonValue::Null);
        QTest::newRow("schooljaar als tekst") << u"schooljaar"_s << QJsonValue(u"2025"_s);
        // A number alone isn't enough: the year must be whole, and 2025.5 is refused rather than
        // rounded.
        QTest::newRow("schooljaar met breuk") << u"schooljaar"_s << QJsonValue(2025.5);
        QTest::newRow("adressen geen lijst") << u"adressen"_s << QJsonValue(u"a@b.be"_s);
        QTest::newRow("adres geen tekst") << u"adressen"_s << QJsonValue(QJsonArray{1});
        QTest::newRow("les geen map") << u"lessen"_s << QJsonValue(QJsonArray{u"L1"_s});
        QTest::newRow("datum als tekst") << u"lessen/datum"_s << QJsonValue(u"2025-10-13"_s);
        QTest::newRow("groep ontbreekt") << u"vakken/groep"_s << QJsonValue(QJsonValue::Undefined);
        // Optional means absent or null. A value of another type is still an error and isn't read
        // as absent.
        QTest::newRow("optioneel van verkeerd soort") << u"komend/lokaal"_s << QJsonValue(4);
        QTest::newRow("bijlagen geen lijst") << u"activiteiten/bijlagen"_s << QJsonValue(u"x"_s);
        QTest::newRow("bestand zonder pad")
            << u"repertoire/bestanden/pad"_s << QJsonValue(QJsonValue::Undefined);
    }
    void leesfouten() {
        QFETCH(QString, pad);
        QFETCH(QJsonValue, waarde);
        // `pad` names a key of the document or of the first element of its lists, level by level.
        const std::function<QJsonObject(QJsonObject, QStringList)> zet = [&](QJsonObject object,
                                                                             QStringList delen) {
            // Takes one name off the path per level. With "repertoire/bestanden/pad" the first
            // call opens `repertoire`, the second opens `bestanden` within its first item, and the
            // third finds no names left after `pad` and changes that key.
            const QString sleutel = delen.takeFirst();
            if (delen.isEmpty()) {
                if (waarde.isUndefined())
                    object.remove(sleutel);
                else
                    object.insert(sleutel, waarde);
                return object;
            }
            // Arrays and objects are copies here, so each level puts its changed part back into
            // its parent on the way out.
            QJsonArray lijst = object[sleutel].toArray();
            // Needs a first element to exist. vastZicht() fills the lists that the rows pass
            // through; emptying one of them there would break these rows.
            lijst[0] = zet(lijst[0].toObject(), delen);
            object.insert(sleutel, lijst);
            return object;
        };
        const QJsonObject object = zet(alsObject(vastZicht()), pad.split(u'/'));
        // One wrong value deep in a list makes the whole reading fail; there is no view with the
        // rest filled in.
        QVERIFY_THROWS_EXCEPTION(Leesfout, Ouderzicht::lees(object));
    }

    void identiteit_data() {
        QTest::addColumn<QString>("leerkracht");
        QTest::addColumn<QString>("leerling");
        QTest::addColumn<QString>("id");
        QTest::newRow("gewoon") << u"t1"_s << u"p7"_s << u"t1_p7"_s;
        // The underscore joins the two parts, so neither may contain one: "a_b" with "c" and "a"
        // with "b_c" would both give "a_b_c", and two families would share an id. Such a pair gets
        // no id.
        QTest::newRow("liggend streepje bij de leerkracht") << u"a_b"_s << u"c"_s << QString();
        QTest::newRow("liggend streepje bij de leerling") << u"a"_s << u"b_c"_s << QString();
    }
    void identiteit() {
        QFETCH(QString, leerkracht);
        QFETCH(QString, leerling);
        QFETCH(QString, id);
        Ouderzicht z;
        z.leerkrachtId = leerkracht;
        z.leerlingId = leerling;
        // An absent id is compared as empty text. The member and the static function have to agree
        // on every row.
        QCOMPARE(z.id().value_or(QString()), id);
        QCOMPARE(Ouderzicht::idVoor(leerkracht, leerling).value_or(QString()), id);
    }

    void lesbestanden_data() {
        QTest::addColumn<Les>("les");
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QStringList>("bestandsnamen");
        QTest::addColumn<QStringList>("duren");
        const auto metOpname = [](Les::Opname o) {
            Les l;
            l.opnames = {o};
            return l;
        };
        // 187.4 seconds is rounded to 187, which is 3 minutes and 7 seconds. Without a name the
        // recording gets a fixed one, and the kind decides the extension.
        QTest::newRow("naamloze mp3")
            << metOpname(opname({}, u"audio/mpeg"_s, 187.4)) << QStringList{u"Voorgespeeld"_s}
            << QStringList{u"Voorgespeeld.mp3"_s} << QStringList{u"3:07"_s};
        // Rounding comes before splitting into minutes: 59.5 becomes 60 and so 1:00, never 0:60.
        // The "/" stays in the name shown but becomes "-" in the file name, where it would
        // separate folders.
        QTest::newRow("mp4 met schuine streep")
            << metOpname(opname(u"Toonladders/C"_s, u"audio/mp4"_s, 59.5)) << QStringList{u"Toonladders/C"_s}
            << QStringList{u"Toonladders-C.m4a"_s} << QStringList{u"1:00"_s};
        QTest::newRow("extensie al aanwezig")
            << metOpname(opname(u"les.m4a"_s, u"audio/x-m4a"_s, 0.49)) << QStringList{u"les.m4a"_s}
            << QStringList{u"les.m4a"_s} << QStringList{u"0:00"_s};
        // The extension is compared with regard to capitals, so ".M4A" doesn't count and ".m4a" is
        // added. Long recordings have no hours part: 3600 seconds is 60:00.
        QTest::newRow("extensie in andere kast")
            << metOpname(opname(u"les.M4A"_s, u"audio/mp4"_s, 3600)) << QStringList{u"les.M4A"_s}
            << QStringList{u"les.M4A.m4a"_s} << QStringList{u"60:00"_s};
        // Only an empty name is replaced for a recording; two spaces are kept. "audio/MPEG" in
        // capitals isn't recognised as mp3 and gets the extension m4a.
        QTest::newRow("spaties zijn een naam")
            << metOpname(opname(u"  "_s, u"audio/MPEG"_s, 1)) << QStringList{u"  "_s}
            << QStringList{u"  .m4a"_s} << QStringList{u"0:01"_s};
        // A duration that isn't finite can't be turned into minutes, so the text stays empty and
        // the file is still listed.
        QTest::newRow("geen eindig getal")
            << metOpname(opname(u"a"_s, u"audio/mp4"_s, std::numeric_limits<double>::quiet_NaN()))
            << QStringList{u"a"_s} << QStringList{u"a.m4a"_s} << QStringList{QString()};
        QTest::newRow("oneindig") << metOpname(opname(u"a"_s, u"audio/mp4"_s,
                                                      std::numeric_limits<double>::infinity()))
                                  << QStringList{u"a"_s} << QStringList{u"a.m4a"_s} << QStringList{QString()};

        Les bijlagen;
        // For an attachment the kind supplies both the missing name and the extension. Just the
        // sound file has a duration: 61 seconds, so 1:01.
        bijlagen.bijlagen = {bijlage({}, u"audio/mpeg"_s, 61), bijlage({}, u"application/pdf"_s),
                             bijlage({}, u"image/jpeg"_s), bijlage(u"Blad 1/2"_s, u"application/pdf"_s)};
        QTest::newRow("naamloze bijlagen")
            << bijlagen << QStringList{u"Geluidsbestand"_s, u"Pdf"_s, u"Scan"_s, u"Blad 1/2"_s}
            << QStringList{u"Geluidsbestand.mp3"_s, u"Pdf.pdf"_s, u"Scan.jpg"_s, u"Blad 1-2.pdf"_s}
            << QStringList{u"1:01"_s, QString(), QString(), QString()};

        Les een;
        // A single nameless drawing gets no number; numbering begins when the lesson has more than
        // one.
        een.tekeningIds = {u"t1"_s};
        QTest::newRow("een naamloze tekening")
            << een << QStringList{u"Tekening"_s} << QStringList{u"Tekening.png"_s} << QStringList{QString()};
        Les drie;
        drie.tekeningIds = {u"t1"_s, u"t2"_s, u"t3"_s};
        // The number is the position among all drawings, not among the nameless ones: the third is
        // "(3)" although the second has a name. Names are trimmed first, so a name of blanks
        // counts as none, and ".png" isn't added twice.
        drie.tekeningnamen = {{u"t2"_s, u"  Schets.png\n"_s}, {u"t3"_s, u" \t"_s}};
        QTest::newRow("drie tekeningen")
            << drie << QStringList{u"Tekening (1)"_s, u"Schets.png"_s, u"Tekening (3)"_s}
            << QStringList{u"Tekening (1).png"_s, u"Schets.png"_s, u"Tekening (3).png"_s}
            << QStringList{QString(), QString(), QString()};

        Les alles;
        // Filled in the reverse of the expected order, to show that recordings come first, then
        // attachments, then drawings, however the lesson was built.
        alles.tekeningIds = {u"t"_s};
        alles.bijlagen = {bijlage(u"b"_s, u"application/pdf"_s)};
        alles.opnames = {opname(u"o"_s, u"audio/mp4"_s, 2)};
        QTest::newRow("opnames, bijlagen, tekeningen")
            << alles << QStringList{u"o"_s, u"b"_s, u"Tekening"_s}
            << QStringList{u"o.m4a"_s, u"b.pdf"_s, u"Tekening.png"_s}
            << QStringList{u"0:02"_s, QString(), QString()};
    }
    void lesbestanden() {
        QFETCH(Les, les);
        QFETCH(QStringList, namen);
        QFETCH(QStringList, bestandsnamen);
        QFETCH(QStringList, duren);
        const QList<Ouderzicht::Lesbestand> bestanden = Ouderzicht::lesbestanden(les);
        // Name, file name and duration are gathered into three lists and compared one by one, so a
        // failure tells which of them is off. A missing or extra file fails as well, by the
        // length.
        QStringList n, b, d;
        for (const Ouderzicht::Lesbestand& bestand : bestanden) {
            n.append(bestand.naam);
            b.append(bestand.bestandsnaam);
            d.append(bestand.duur);
        }
        QCOMPARE(n, namen);
        QCOMPARE(b, bestandsnamen);
        QCOMPARE(d, duren);
    }

    void soortenVanLesbestanden() {
        Les les;
        les.opnames = {opname(u"o"_s, u"audio/mpeg"_s, 2)};
        les.bijlagen = {bijlage(u"b"_s, u"image/png"_s)};
        les.tekeningIds = {u"t"_s};
        const QList<Ouderzicht::Lesbestand> bestanden = Ouderzicht::lesbestanden(les);
        QCOMPARE(bestanden.size(), 3);
        // Whole records are compared here, including the id, the sort of file and the media type,
        // which the rows above leave out.
        QCOMPARE(bestanden[0], (Ouderzicht::Lesbestand{u"o"_s, u"o"_s, u"opname"_s, u"audio/mpeg"_s,
                                                       u"o.mp3"_s, u"0:02"_s}));
        QCOMPARE(bestanden[1], (Ouderzicht::Lesbestand{u"b"_s, u"b"_s, u"bijlage"_s, u"image/png"_s,
                                                       u"b.png"_s, QString()}));
        // A lesson holds just an id for a drawing; that id becomes the file's id, and the media
        // type is image/png throughout.
        QCOMPARE(bestanden[2], (Ouderzicht::Lesbestand{u"t"_s, u"Tekening"_s, u"tekening"_s, u"image/png"_s,
                                                       u"Tekening.png"_s, QString()}));
        QVERIFY(Ouderzicht::lesbestanden(Les()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(OuderzichtTest)
#include "OuderzichtTest.moc"
