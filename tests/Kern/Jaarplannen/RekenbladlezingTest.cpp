/*
 * Bytes of several files go through Rekenbladlezing::lees(), and the outcome is compared as one
 * line of text. Since uitslag() turns each kind of outcome into such a line, a single table can
 * hold successful readings, messages of either reader, refusals and unrecognised files side by
 * side.
 */
#include "Vreemdebestanden.h"

#include "Kern/Jaarplannen/Rekenbladlezing.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Which reader took the file, and what it gave: "sjablonen: n", "doelen: n", or the message.
QString uitslag(const Rekenbladlezing::Uitkomst& uitkomst) {
    // std::get_if gives null when the variant holds another alternative, so the checks fall
    // through until one fits.
    if (const auto* s = std::get_if<Jaarplansjabloonbestand::Inlezing>(&uitkomst))
        return u"sjablonen: "_s + QString::number(s->sjablonen.size());
    // first() needs a list that is not empty, so this relies on a successful reading holding at
    // least one goal.
    if (const auto* d = std::get_if<Eigendoelenbestand::Inlezing>(&uitkomst))
        return u"doelen: "_s + QString::number(d->doelen.size()) + u", eerste "_s + d->doelen.first().code;
    if (const auto* fout = std::get_if<Jaarplansjabloonbestand::Fout>(&uitkomst))
        return Jaarplansjabloonbestand::beschrijving(*fout);
    if (const auto* fout = std::get_if<Eigendoelenbestand::Fout>(&uitkomst))
        return Eigendoelenbestand::beschrijving(*fout);
    if (const auto* weigering = std::get_if<Lijstweigering>(&uitkomst))
        return weigering->melding();
    // std::get throws when the variant holds something else, so an outcome without a branch above
    // fails the test instead of passing unseen.
    return std::get<OnbekendRekenblad>(uitkomst).melding();
}

} // namespace

// Any spreadsheet the teacher reads in: templates, else own goals, else not recognised.
class RekenbladlezingTest : public QObject {
    Q_OBJECT

private slots:
    void herkent_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("uitslag");
        // The app's own example must stay readable by its own reader, and keep yielding two
        // templates.
        QTest::newRow("sjablonen") << Jaarplansjabloonbestand::voorbeeldtekst().toUtf8() << u"sjablonen: 2"_s;
        QTest::newRow("eigen doelen")
            << QByteArray("Graad;Code;Tekst\n2;E1;Zelf een stuk kiezen\n") << u"doelen: 1, eerste E1"_s;
        // A template file without names is not read as goals, even with goal columns.
        QTest::newRow("sjablonen zonder naam")
            << QByteArray("Sjabloon;Graad;Tekst\n;2;Iets\n") << u"Er staan geen sjablonen in dit bestand."_s;
        // Bytes that are no list are refused before either reader looks for its columns.
        QTest::newRow("foto") << Vreemdebestanden::beeld("jpeg")
                              << u"Dit bestand is geen tekstlijst: er staat iets anders in, zoals een foto. "
                                 u"Open je lijst in Excel of LibreOffice Calc en bewaar ze als CSV; daarna "
                                 u"lukt het wel."_s;
        QTest::newRow("twee tekensets")
            << QByteArray(
                   "Sjabloon;Item\nPiano 2.1;No\xC3\xA9ls lied\nPiano 2.1;Chlo\xEB \xE2\x80\x93 etude\n")
            << u"In regel 3 staan letters in twee tekensets door elkaar (UTF-8 en Windows-1252), zodat niet "
               u"zeker is hoe de namen gespeld zijn; er is niets gelezen. Kijk de letters met accenten in "
               u"die regel na, bewaar de lijst als CSV (UTF-8) en kies ze opnieuw."_s;
        // Neither reader finds its columns here, so the message names those of both.
        QTest::newRow("onbekend")
            << QByteArray("Naam;Adres\nAn;Gent\n")
            << u"De app herkent dit rekenblad niet. Een bestand met sjablonen heeft een kolom "
               u"Sjabloon, een bestand met eigen leerplandoelen de kolommen Graad en Tekst. Begin "
               u"van een voorbeeldrekenblad: daar staan de kolommen al in."_s;
    }

    void herkent() {
        QFETCH(QByteArray, bytes);
        const Doelenbron bron;
        QTEST(uitslag(Rekenbladlezing::lees(bytes, bron)), "uitslag");
    }
};

QTEST_GUILESS_MAIN(RekenbladlezingTest)
#include "RekenbladlezingTest.moc"
