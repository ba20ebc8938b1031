// The works import sheet without a display: the pasted list and its line count, a file that fills the
// editor, the header check box both ways, choosing columns, the column step's warnings, and the
// template and the export it offers for saving.
#include "Tarsendo/Importeren/WerkeninlezenModel.h"

#include "../../Kern/Opstelling.h"
#include "Kern/Basis/Csvtekst.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Stap = WerkeninlezenModel::Stap;

constexpr qsizetype titelveld = 0;
constexpr qsizetype componistveld = 1;
constexpr qsizetype graadveld = 3;

Werk inleesWerk(const QString& id, const QString& titel, const QString& componist) {
    Werk w;
    w.id = id;
    w.titel = titel;
    w.componist = componist;
    return w;
}

} // namespace

class WerkeninlezenModelTest : public QObject {
    Q_OBJECT

    Opstelling o;

private slots:
    void init() { o.maak(); }

    void regeltelling_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("telling");
        QTest::addColumn<bool>("kanVerder");
        QTest::newRow("leeg") << QString() << u"Nog geen regels"_s << false;
        QTest::newRow("spaties en regeleinden") << u"  \n\t\r\n \u2028"_s << u"Nog geen regels"_s << false;
        QTest::newRow("een regel en lege") << u"Etude;Czerny\n\n   \n"_s << u"1 regel ingevuld"_s << true;
        QTest::newRow("crlf, cr en scheiding")
            << u"a\r\nb\rc\u2029d\u0085e"_s << u"5 regels ingevuld"_s << true;
        QTest::newRow("alleen scheidingstekens") << u";;;"_s << u"1 regel ingevuld"_s << true;
    }

    void regeltelling() {
        QFETCH(QString, tekst);
        QFETCH(QString, telling);
        QFETCH(bool, kanVerder);
        WerkeninlezenModel m(*o.store);
        m.zetTekst(tekst);
        QCOMPARE(m.regeltelling(), telling);
        QCOMPARE(m.kanKolommenToewijzen(), kanVerder);
    }

    // "Kolommen toewijzen" reads the text with any separator, guesses the header and proposes columns;
    // a text without rows stays in the source step with the message.
    void kolommenToewijzen_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("kopregel");
        QTest::addColumn<QString>("gevonden");
        QTest::newRow("puntkomma") << u"Titel;Componist;Graad\nEtude;Czerny;3\n"_s << true
                                   << u"1 rij, 3 kolommen"_s;
        QTest::newRow("tab") << u"Werk\tAuteur\nEtude\tCzerny\nMenuet\tBach"_s << true
                             << u"2 rijen, 2 kolommen"_s;
        QTest::newRow("komma zonder kop")
            << u"Etude,Czerny\nMenuet,Bach,2"_s << false << u"2 rijen, 3 kolommen"_s;
    }

    void kolommenToewijzen() {
        QFETCH(QString, tekst);
        QFETCH(bool, kopregel);
        QFETCH(QString, gevonden);
        WerkeninlezenModel m(*o.store);
        m.zetTekst(tekst);
        m.verwerkTekst();
        QCOMPARE(m.stap(), Stap::kolommen);
        QCOMPARE(m.kopregel(), kopregel);
        QCOMPARE(m.gevonden(), gevonden);
        QCOMPARE(m.toewijzing().size(), Werkimport::kolommen().size());
        QCOMPARE(m.gekozenKolom(titelveld), kopregel ? 0 : -1);
        QCOMPARE(m.gekozenKolom(componistveld), kopregel ? 1 : -1);
        QCOMPARE(m.kanNaarVoorbeeld(), kopregel);
        QCOMPARE(m.resultaat().nieuwe.size(), kopregel ? m.gegevensrijen().size() : 0);

        WerkeninlezenModel leeg(*o.store);
        leeg.zetTekst(u";;;\n"_s);
        leeg.verwerkTekst();
        QCOMPARE(leeg.stap(), Stap::bron);
        QCOMPARE(leeg.fout(), u"Er staan geen rijen in deze lijst."_s);
    }

    // Only titles: ticked, nothing to import; unticked, every choice cleared; ticked again, proposed.
    void kopregelBeideKanten() {
        WerkeninlezenModel m(*o.store);
        m.zetTekst(u"Titel;Componist"_s);
        m.verwerkTekst();
        QVERIFY(m.kopregel());
        QCOMPARE(m.gevonden(), u"0 rijen, 2 kolommen"_s);
        QCOMPARE(m.meldingen(),
                 QStringList{u"Geen gegevensrijen gevonden. Staat de kopregel misschien aangevinkt "
                             u"terwijl er alleen titels zijn?"_s});
        QVERIFY(!m.kanNaarVoorbeeld());
        m.zetKopregel(false);
        QCOMPARE(m.gevonden(), u"1 rij, 2 kolommen"_s);
        QCOMPARE(m.toewijzing(), Werkimport::Toewijzing(11, -1));
        QVERIFY(m.ontbreekt(titelveld) && m.ontbreekt(componistveld) && !m.ontbreekt(graadveld));
        QCOMPARE(m.meldingen(), QStringList{u"Wijs nog een kolom toe aan: Titel, Componist."_s});
        QCOMPARE(m.keuzetekst(titelveld, true), u"\u2014 kies een kolom \u2014"_s);
        QCOMPARE(m.keuzetekst(graadveld, false), u"\u2014 niet importeren \u2014"_s);
        m.zetKopregel(true);
        QCOMPARE(m.gekozenKolom(titelveld), 0);
        QCOMPARE(m.keuzetekst(componistveld, true), u"Kolom 2: Componist"_s);
    }

    // A file column moves to the field that chooses it; "Terug" and a new press behave as the sheet says.
    void kiesKolom() {
        WerkeninlezenModel m(*o.store);
        m.zetTekst(u"Titel;Componist;Graad\nEtude;Czerny;3\n"_s);
        m.verwerkTekst();
        m.kiesKolom(0, componistveld);
        QCOMPARE(m.gekozenKolom(componistveld), 0);
        QCOMPARE(m.gekozenKolom(titelveld), -1);
        QVERIFY(!m.kanNaarVoorbeeld());
        QCOMPARE(m.meldingen(), QStringList{u"Wijs nog een kolom toe aan: Titel."_s});
        QCOMPARE(m.resultaat().ongeldig.size(), 1);
        m.kiesKolom(1, titelveld);
        m.kiesKolom(-1, graadveld);
        QCOMPARE(m.gekozenKolom(graadveld), -1);
        QVERIFY(m.kanNaarVoorbeeld());
        QCOMPARE(m.resultaat().nieuwe.value(0).werk.titel, u"Czerny"_s);
        m.kiesKolom(2, 99); // no such field
        QCOMPARE(m.gekozenKolom(graadveld), -1);

        m.terug();
        QCOMPARE(m.stap(), Stap::bron);
        QCOMPARE(m.gekozenKolom(titelveld), 1); // going back clears nothing
        m.verwerkTekst();
        QCOMPARE(m.gekozenKolom(titelveld), 0); // a new press proposes again
        m.naarVoorbeeld();
        QCOMPARE(m.stap(), Stap::voorbeeld);
        QCOMPARE(m.sectie(), WerkeninlezenModel::Sectie::nieuw);
        m.terug();
        QCOMPARE(m.stap(), Stap::kolommen);
    }

    // Menu labels: a long header cut at 30 characters, an empty header named by the value below it.
    void kolomnamen() {
        WerkeninlezenModel m(*o.store);
        const QString lang = QString(40, u'x');
        m.zetTekst(u"Titel;;"_s + lang + u";Componist\nEtude;Vol;;Czerny\n"_s);
        m.verwerkTekst();
        QCOMPARE(m.kolomkeuzenaam(0), u"Kolom 1: Titel"_s);
        QCOMPARE(m.kolomkeuzenaam(1), u"Kolom 2: Vol"_s);
        QCOMPARE(m.kolomkeuzenaam(2), u"Kolom 3: "_s + QString(30, u'x'));
        m.zetKopregel(false);
        m.kiesKolom(0, titelveld);
        QCOMPARE(m.kolomkeuzenaam(2), u"Kolom 3: "_s + QString(30, u'x'));
        QCOMPARE(m.keuzetekst(titelveld, true), u"Kolom 1: Titel"_s);
        WerkeninlezenModel leeg(*o.store);
        leeg.zetTekst(u"Titel;;Componist\nEtude;;Czerny"_s);
        leeg.verwerkTekst();
        QCOMPARE(leeg.kolomkeuzenaam(1), u"Kolom 2"_s);
    }

    void dubbelmelding_data() {
        QTest::addColumn<int>("extra");
        QTest::addColumn<QString>("melding");
        QTest::newRow("een") << 1 << u"1 rij wordt overgeslagen: die staat meermaals in de lijst."_s;
        QTest::newRow("vier") << 4 << u"4 rijen worden overgeslagen: die staan meermaals in de lijst."_s;
    }

    void dubbelmelding() {
        QFETCH(int, extra);
        QFETCH(QString, melding);
        QString tekst = u"Titel;Componist\nEtude;Czerny\n"_s;
        for (int i = 0; i < extra; ++i)
            tekst += u"etude;CZERNY\n"_s;
        WerkeninlezenModel m(*o.store);
        m.zetTekst(tekst);
        m.verwerkTekst();
        QCOMPARE(m.meldingen(), QStringList{melding});
        QVERIFY(m.kanNaarVoorbeeld());
    }

    // A file fills the editor and names itself, without going on; what cannot be read says why.
    void leesBestand() {
        QTemporaryDir map;
        const auto schrijf = [&](const QString& naam, const QByteArray& inhoud) {
            QFile f(map.filePath(naam));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhoud);
        };
        schrijf(u"werken.TXT"_s, "\xEF\xBB\xBFTitel;Componist\r\n\xC3\x89tude;Czerny\r\n");
        schrijf(u"lijst.XLSX"_s, "PK");
        schrijf(u"lijst"_s, "x");
        WerkeninlezenModel m(*o.store);
        m.zetTekst(u"getypt"_s);
        QSignalSpy tekst(&m, &WerkeninlezenModel::tekstGewijzigd);
        QVERIFY(m.leesBestand(QUrl::fromLocalFile(map.filePath(u"werken.TXT"_s))));
        QCOMPARE(tekst.size(), 1);
        QCOMPARE(m.tekst(), u"Titel;Componist\r\n\u00C9tude;Czerny\r\n"_s);
        QCOMPARE(m.bestandsregel(), u"Gelezen uit werken.TXT."_s);
        QCOMPARE(m.regeltelling(), u"2 regels ingevuld"_s);
        QCOMPARE(m.stap(), Stap::bron);
        QVERIFY(m.raster().isEmpty());
        QVERIFY(!m.fout());
        m.zetTekst(QString());
        QCOMPARE(m.regeltelling(), u"Nog geen regels"_s);
        QCOMPARE(m.bestandsregel(), u"Gelezen uit werken.TXT."_s);

        const QString uitleg =
            u"-bestand kan de app niet lezen. Open het in Excel of LibreOffice Calc en bewaar het als "
            u"CSV; daarna lukt het wel."_s;
        QVERIFY(!m.leesBestand(QUrl::fromLocalFile(map.filePath(u"lijst.XLSX"_s))));
        QCOMPARE(m.fout(), u"Een .xlsx"_s + uitleg);
        QVERIFY(!m.leesBestand(QUrl::fromLocalFile(map.filePath(u"lijst"_s))));
        QCOMPARE(m.fout(), u"Een ."_s + uitleg);
        QVERIFY(!m.leesBestand(QUrl::fromLocalFile(map.filePath(u"weg.csv"_s))));
        QCOMPARE(m.fout(), u"Het bestand kon niet geopend worden."_s);
        QCOMPARE(m.bestandsregel(), u"Gelezen uit werken.TXT."_s);
        QVERIFY(m.tekst().isEmpty());
    }

    // The template with its two sample works; the export of the own works only, by title, with their Ids.
    void sjabloonEnExport() {
        WerkeninlezenModel m(*o.store);
        QVERIFY(!m.kanExporteren());
        m.bewaarSjabloon();
        QVERIFY(m.bewaren());
        QCOMPARE(m.bestandsnaamVoorstel(), u"bibliotheek-sjabloon"_s);
        const QList<QStringList> sjabloon = csvRijen(bestandstekst(m.teBewaren()->alsUitvoerbestand().data));
        QCOMPARE(sjabloon.size(), 3);
        QCOMPARE(sjabloon[0].size(), 10);
        QCOMPARE(sjabloon[1][0], u"Concertino"_s);
        m.zetBewaren(false);
        QVERIFY(!m.teBewaren());

        o.store->zetWerken(QList<Werk>{inleesWerk(u"W2"_s, u"Menuet"_s, u"Bach"_s),
                                       inleesWerk(u"W1"_s, u"Etude"_s, u"Czerny"_s)});
        o.store->zetGeleend(
            Administratie::WerkenPerEigenaar{{u"collega"_s, {inleesWerk(u"G1"_s, u"Aria"_s, u"Handel"_s)}}});
        QVERIFY(m.kanExporteren());
        m.exporteerBibliotheek();
        QCOMPARE(m.bestandsnaamVoorstel(), u"bibliotheek"_s);
        const QList<QStringList> rijen = csvRijen(bestandstekst(m.teBewaren()->alsUitvoerbestand().data));
        QCOMPARE(rijen.size(), 3);
        QCOMPARE(rijen[1].first(), u"Etude"_s);
        QCOMPARE(rijen[1].last(), u"W1"_s);
        QCOMPARE(rijen[2].last(), u"W2"_s);

        // The export read back updates the same works; a colleague's work is refused.
        m.zetTekst(bestandstekst(m.teBewaren()->alsUitvoerbestand().data) + u"\r\nAria;Handel;;;;;;;;;G1"_s);
        m.verwerkTekst();
        QCOMPARE(m.resultaat().bijwerkingen.size(), 2);
        QCOMPARE(m.resultaat().ongeldig.size(), 1);
        QVERIFY(m.resultaat().nieuwe.isEmpty());
    }
};

QTEST_GUILESS_MAIN(WerkeninlezenModelTest)
#include "WerkeninlezenModelTest.moc"
