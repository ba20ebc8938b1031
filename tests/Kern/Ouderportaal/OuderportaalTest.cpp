/*
 * Checks that the portal's records survive storage, that reading refuses documents without their
 * required keys, and that the values derived from them come out right: reply links, display names,
 * ids and usage totals. The helpers at the top build a message or a work with just the fields a
 * test varies, all on one fixed moment, so results don't depend on the clock. The storage tests go
 * through Opslag, which turns records into documents and back; the others call the records
 * directly. The slots share no changing state and can run in any order.
 */
#include "Kern/Account/Gebruik.h"
#include "Kern/Account/Toestel.h"
#include "Kern/Basis/Leesfout.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Materiaal/Materiaalmap.h"
#include "Kern/Materiaal/Materiaalstuk.h"
#include "Kern/Ouderportaal/Ouderbericht.h"
#include "Kern/Ouderportaal/Ouderkeuze.h"
#include "Kern/Ouderportaal/Ouderportaalinstelling.h"
#include "Opslag.h"

#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

const QDateTime moment(QDate(2025, 3, 3), QTime(15, 0), QTimeZone::utc());

// The last two fields are the optional times and stay empty, so the message counts as unanswered
// until a test sets `beantwoordOp`.
Ouderbericht bericht(const QString& tekst) {
    return Ouderbericht{u"M1"_s, u"L1"_s, u"Mila Peeters"_s, u"ouder@thuis.be"_s, tekst, moment, {}, {}};
}

// The message must yield a link, as the optional is dereferenced unchecked. The query is split
// while still encoded and decoded afterwards, so a "&" inside the text can't be taken for a
// separator.
QString antwoordtekst(const Ouderbericht& b) {
    return QUrlQuery(b.antwoordlink()->query()).queryItemValue(u"body"_s, QUrl::FullyDecoded);
}

// Makes one file per entry in `groottes`; std::nullopt stands for a file whose size is unknown.
// The id is new on every call, so two works with equal contents still differ.
Werk werk(QStringList instrumenten, QList<std::optional<qint64>> groottes) {
    Werk w;
    w.id = nieuweUuid();
    w.instrumenten = std::move(instrumenten);
    for (const std::optional<qint64>& grootte : groottes)
        w.bestanden.append(
            Werk::Bestand{u"B"_s, u"b.pdf"_s, Werk::Bestand::Soort::solo, u"p"_s, std::nullopt, grootte});
    return w;
}

} // namespace

// The portal records, own material and the usage figures of the account.
class OuderportaalTest : public QObject {
    Q_OBJECT

private slots:
    void heenEnTerug() {
        // With both optional times filled in, and in the next check with both empty, a field that
        // is lost on one side of the conversion shows up as a difference.
        const Ouderbericht volledig{u"M1"_s,  u"L1"_s, u"Mila"_s,          u"o@t.be"_s,
                                    u"Dag"_s, moment,  moment.addSecs(60), moment.addDays(1)};
        QCOMPARE(Opslag::heenEnTerug(volledig), volledig);
        QCOMPARE(Opslag::heenEnTerug(bericht(u"x"_s)), bericht(u"x"_s));
        const Ouderkeuze keuze = Ouderkeuze::maak({}, u"o@t.be"_s, u"L1"_s, true, moment);
        QCOMPARE(Opslag::heenEnTerug(keuze), keuze);
        const Materiaalstuk stuk{u"S1"_s, QString(), u"audio/mp4"_s, u"M1"_s, moment, 12.5};
        QCOMPARE(Opslag::heenEnTerug(stuk), stuk);
        const Materiaalmap map{u"M1"_s, u"Etudes"_s};
        QCOMPARE(Opslag::heenEnTerug(map), map);
        const Toestel toestel{u"T1"_s, u"werkplek"_s, u"Mac"_s, u"1.2"_s, moment};
        QCOMPARE(Opslag::heenEnTerug(toestel), toestel);
        const Gebruik gebruik = Gebruik::bereken(moment, {werk({u"Piano"_s}, {100})}, 3, 1, 4);
        QCOMPARE(Opslag::heenEnTerug(gebruik), gebruik);
    }

    void verplichteSleutels() {
        // An id that looks like an address isn't enough to read a choice: the other required keys
        // are missing.
        QVERIFY_THROWS_EXCEPTION(Leesfout, Opslag::gelezen<Ouderkeuze>(QCborMap{{u"id"_s, u"o@t.be"_s}}));
        QVERIFY_THROWS_EXCEPTION(Leesfout, Opslag::gelezen<Ouderbericht>(
                                               Opslag::met(bericht(u"x"_s).naarDocument(), u"op"_s, {})));
        const QCborMap stuk = Materiaalstuk{u"S1"_s, u"n"_s, u"image/png"_s, {}, moment, {}}.naarDocument();
        // Absent optionals are left out of the document instead of being written as null, so the
        // folder and the duration have no key here.
        QCOMPARE(stuk.keys(), (QList<QCborValue>{u"id"_s, u"naam"_s, u"soort"_s, u"gemaaktOp"_s}));
        QVERIFY_THROWS_EXCEPTION(Leesfout,
                                 Opslag::gelezen<Materiaalstuk>(Opslag::met(stuk, u"gemaaktOp"_s, {})));
        QVERIFY_THROWS_EXCEPTION(Leesfout, Opslag::gelezen<Materiaalmap>(QCborMap{{u"id"_s, u"M"_s}}));
        // For an optional time, null reads the same as a missing key, where a required one such as
        // `op` makes reading fail.
        const Ouderbericht ongelezen = Opslag::gelezen<Ouderbericht>(
            Opslag::met(bericht(u"x"_s).naarDocument(), u"gelezenOp"_s, QCborValue(QCborValue::Null)));
        QCOMPARE(ongelezen.gelezenOp, std::nullopt);
    }

    void portaalinstelling() {
        // An empty document gives the defaults: the first setting on, the second off.
        QCOMPARE(Opslag::gelezen<Ouderportaalinstelling>(QCborMap()), (Ouderportaalinstelling{true, false}));
        // Two things are tolerated here: `aan` is ignored although it is false, and the text "nee"
        // where a boolean belongs falls back to the default true. Only `partiturenDelen` is taken
        // over.
        const Ouderportaalinstelling vreemd = Opslag::gelezen<Ouderportaalinstelling>(
            QCborMap{{u"aan"_s, false}, {u"berichtPerMail"_s, u"nee"_s}, {u"partiturenDelen"_s, true}});
        QCOMPARE(vreemd, (Ouderportaalinstelling{true, true}));
        const QCborMap document = Ouderportaalinstelling{false, true}.naarDocument();
        // `aan` is written as true whatever the settings are, even with the first one off, and
        // plays no part in reading back.
        QCOMPARE(document.value(u"aan"_s), QCborValue(true));
        QCOMPARE(Opslag::gelezen<Ouderportaalinstelling>(document), (Ouderportaalinstelling{false, true}));
    }

    void ouderkeuze() {
        // Without a pupil the choice covers the address as a whole: the address itself becomes the
        // id, `adres` stays empty and mailadres() falls back on the id.
        const Ouderkeuze alle = Ouderkeuze::maak({}, u"o@t.be"_s, {}, true, {});
        QCOMPARE(alle.id, u"o@t.be"_s);
        QCOMPARE(alle.adres, std::nullopt);
        QCOMPARE(alle.mailadres(), u"o@t.be"_s);
        const Ouderkeuze een = Ouderkeuze::maak({}, u"o@t.be"_s, u"L1"_s, false, {});
        // With a pupil the id is address, "|" and pupil id, so one parent can hold a separate
        // choice per child; mailadres() still returns the bare address.
        QCOMPARE(een.id, u"o@t.be|L1"_s);
        QCOMPARE(een.mailadres(), u"o@t.be"_s);
        const Ouderkeuze metId = Ouderkeuze::maak(u"X"_s, u"a@b.be"_s, {}, false, {});
        QCOMPARE(metId.id, u"X"_s);
        QCOMPARE(metId.mailadres(), u"X"_s);
    }

    void antwoordlink() {
        const Ouderbericht b = bericht(u"Lijn een\n\nLijn drie\n"_s);
        const QUrl link = *b.antwoordlink();
        QCOMPARE(link.scheme(), u"mailto"_s);
        QCOMPARE(link.path(), u"ouder@thuis.be"_s);
        QCOMPARE(QUrlQuery(link.query()).queryItemValue(u"subject"_s, QUrl::FullyDecoded),
                 u"Over Mila Peeters"_s);
        // The text splits at its three line feeds into four pieces: "Lijn een", an empty one,
        // "Lijn drie" and an empty one after the last feed. Every piece gets "> " in front and
        // they are joined with CRLF, the line break for mail bodies; two empty lines above leave
        // room for the answer.
        QCOMPARE(antwoordtekst(b), u"\r\n\r\n> Lijn een\r\n> \r\n> Lijn drie\r\n> "_s);
        // An empty message still counts as one line, so one bare "> " remains.
        QCOMPARE(antwoordtekst(bericht(QString())), u"\r\n\r\n> "_s);
        // A "&" or "=" in the text stays text.
        QCOMPARE(antwoordtekst(bericht(u"a&b=c"_s)), u"\r\n\r\n> a&b=c"_s);
        QCOMPARE(bericht(u"x"_s).beantwoordTekst(), std::nullopt);
        Ouderbericht beantwoord = bericht(u"x"_s);
        beantwoord.beantwoordOp = moment;
        // The locale is passed in, so the month's short name doesn't depend on the machine; just
        // the start of the sentence is fixed here.
        QVERIFY(beantwoord.beantwoordTekst(QLocale(u"nl_BE"_s))->startsWith(u"Beantwoord op 3 mrt"_s));
    }

    // What the portal stored as sender or name never adds a recipient or a header line: a sender that
    // is not one address is left out.
    void antwoordlinkZonderExtraKoppen_data() {
        QTest::addColumn<QString>("van");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("adres");
        QTest::newRow("gewoon") << u"ouder@thuis.be"_s << u"Mila"_s << u"ouder@thuis.be"_s;
        QTest::newRow("vraagteken") << u"a@b.be?bcc=x@y.be"_s << u"Mila"_s << QString();
        QTest::newRow("en-teken") << u"a@b.be&bcc=x@y.be"_s << u"Mila"_s << QString();
        QTest::newRow("hekje") << u"a@b.be#subject=x"_s << u"Mila"_s << QString();
        QTest::newRow("komma") << u"a@b.be,x@y.be"_s << u"Mila"_s << QString();
        QTest::newRow("regeleinde in de naam")
            << u"ouder@thuis.be"_s << u"Mila\r\nBcc: x@y.be"_s << u"ouder@thuis.be"_s;
    }

    void antwoordlinkZonderExtraKoppen() {
        QFETCH(QString, van);
        QFETCH(QString, naam);
        QFETCH(QString, adres);
        Ouderbericht b = bericht(u"Dag"_s);
        b.van = van;
        b.leerlingnaam = naam;
        const QUrl link = *b.antwoordlink();
        const QString gecodeerd = QString::fromLatin1(link.toEncoded());
        const QString ontvanger = gecodeerd.section(u'?', 0, 0);
        // Recipient, one "?" and the query together make up the full length. A fragment would add
        // characters and break the sum.
        QCOMPARE(ontvanger.size() + 1 + link.query(QUrl::FullyEncoded).size(), gecodeerd.size());
        for (const QChar teken : {u'?', u'&', u'#', u','})
            QVERIFY2(!ontvanger.contains(teken), qPrintable(ontvanger));
        // Parsed again from the encoded form, so the check covers what leaves the program and not
        // just what QUrl holds in memory.
        QCOMPARE(QUrl::fromEncoded(link.toEncoded()).path(QUrl::FullyDecoded), adres);
        const QUrlQuery vraag(link.query());
        // Subject and body, nothing else: a third item would mean that some text had opened a
        // field of its own.
        QCOMPARE(vraag.queryItems().size(), 2);
        const QString onderwerp = vraag.queryItemValue(u"subject"_s, QUrl::FullyDecoded);
        QVERIFY(!onderwerp.contains(u'\n') && !onderwerp.contains(u'\r'));
        QVERIFY(onderwerp.startsWith(u"Over Mila"_s));
    }

    void materiaal_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("weergave");
        QTest::addColumn<bool>("mag");
        // A name of blanks counts as no name, so the kind supplies the display name.
        QTest::newRow("opname zonder naam") << u"  "_s << u"audio/mp4"_s << u"Voorgespeeld"_s << true;
        QTest::newRow("beeld") << QString() << u"image/jpeg"_s << u"Beeld"_s << true;
        QTest::newRow("pdf") << QString() << u"application/pdf"_s << u"Pdf"_s << true;
        // A drawing has a display name of its own, yet magSoort() refuses it: being known by name
        // and being allowed are separate questions.
        QTest::newRow("tekening") << QString() << u"tekening"_s << u"Tekening"_s << false;
        QTest::newRow("tekst") << QString() << u"text/plain"_s << u"Bestand"_s << false;
        // Kinds are compared exactly. Other capitals, or a parameter after the type as in the next
        // row, make it an unknown kind.
        QTest::newRow("hoofdletters") << QString() << u"AUDIO/MP4"_s << u"Bestand"_s << false;
        QTest::newRow("pdf met parameter") << QString() << u"application/pdf; x=y"_s << u"Bestand"_s << false;
        QTest::newRow("naam getrimd") << u"  Toonladder \n"_s << u"image/png"_s << u"Toonladder"_s << true;
    }

    void materiaal() {
        QFETCH(QString, naam);
        QFETCH(QString, soort);
        const Materiaalstuk stuk{u"S"_s, naam, soort, {}, moment, {}};
        QTEST(stuk.weergavenaam(), "weergave");
        QTEST(Eigenmateriaal::magSoort(soort), "mag");
        QCOMPARE(stuk.alsBijlage().id, u"S"_s);
    }

    void gebruikscijfers() {
        const QList<Werk> werken = {werk({u"Piano"_s, u"viool"_s}, {100, std::nullopt}),
                                    werk({u"Viool"_s, u"Piano"_s}, {50})};
        const Gebruik g = Gebruik::bereken(moment, werken, 10, 2, 7);
        // Of the three files one has no known size: it counts as a file but adds nothing, so the
        // total is 100 + 50 = 150 bytes.
        QCOMPARE(g.aantalWerken, 2);
        QCOMPARE(g.aantalPartituren, 3);
        QCOMPARE(g.bytes, 150);
        // Names are merged only when they are exactly equal: "Piano" occurs twice and is listed
        // once, while "Viool" and "viool" both stay, capitals first.
        QCOMPARE(g.instrumenten, (QStringList{u"Piano"_s, u"Viool"_s, u"viool"_s}));
        QVERIFY(g.verschiltVan(std::nullopt));
        // Neither a later moment nor another order of the works counts as a difference; a changed
        // figure, as with `aantalLesuren` below, does.
        Gebruik later = Gebruik::bereken(moment.addDays(1), {werken[1], werken[0]}, 10, 2, 7);
        QVERIFY(!later.verschiltVan(g));
        later.aantalLesuren = 8;
        QVERIFY(later.verschiltVan(g));

        // Code point order: a letter beyond the basic plane comes after U+FB01, though its UTF-16 is smaller.
        const Gebruik ruim =
            Gebruik::bereken(moment, {werk({u"\U0001D4D0"_s, u"\uFB01del"_s, u"Alt"_s}, {})}, 0, 0, 0);
        // U+1D4D0 is stored as the pair D835 DCD0. Compared by UTF-16 unit, D835 would come before
        // FB01 and swap the last two names.
        QCOMPARE(ruim.instrumenten, (QStringList{u"Alt"_s, u"\uFB01del"_s, u"\U0001D4D0"_s}));
    }
};

QTEST_GUILESS_MAIN(OuderportaalTest)
#include "OuderportaalTest.moc"
