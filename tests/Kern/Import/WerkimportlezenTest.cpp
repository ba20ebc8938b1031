// Reading a works list: which rows become new works or updates, what each cell does to its field,
// numbering, the list names, refused and unsafe ids, and the export read back.
#include "Kern/Basis/Csvtekst.h"
#include "Kern/Import/Werkimport.h"

#include <QTest>

#include <algorithm>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

using Graad = Werk::Graad;
using L = Bibliotheekinstellingen::Lijst;

// Three works with numbers in two grades; the sonata has every field filled in.
QList<Werk> werkimportbibliotheek() {
    // Clearing a cell needs an old value to report, which is why this work has a value for every
    // column of the list.
    Werk sonate;
    sonate.id = u"L1"_s;
    sonate.titel = u"Sonate"_s;
    sonate.componist = u"Clementi"_s;
    sonate.arrangeur = u"Roos"_s;
    sonate.categorie = u"Werken"_s;
    sonate.graad = Graad::derde;
    sonate.nummer = 3;
    sonate.tags = {u"Examen"_s};
    sonate.opsomming = {u"Allegro"_s, u"Adagio"_s};
    sonate.instrumenten = {u"Piano"_s};
    sonate.favoriet = true;
    Werk etude;
    etude.id = u"L2"_s;
    etude.titel = u"Etude"_s;
    etude.componist = u"Czerny"_s;
    etude.graad = Graad::derde;
    // The highest number in derde, so the next one given out there is 18.
    etude.nummer = 17;
    Werk menuet;
    menuet.id = u"L3"_s;
    menuet.titel = u"Menuet"_s;
    menuet.componist = u"Bach"_s;
    menuet.graad = Graad::tweede;
    // The highest number in tweede, so that grade goes on at 41, whatever derde holds.
    menuet.nummer = 40;
    return {sonate, etude, menuet};
}

// The library's own categories, tags and instruments are all listed here, so reading back its
// export finds no new names. Imported names take over the spelling used in these lists.
Bibliotheekinstellingen werkimportinstellingen() {
    Bibliotheekinstellingen instellingen;
    instellingen.categorieen = {u"Werken"_s, u"Methodes"_s};
    instellingen.tags = {u"Examen"_s};
    instellingen.instrumenten = {u"Piano"_s, u"Trompet"_s};
    return instellingen;
}

// The text as a file whose first line is its header, every column it names assigned.
Werkimport::Resultaat leesMetKop(const QString& tekst, const QList<Werk>& werken = werkimportbibliotheek(),
                                 const QSet<QString>& geleend = {}) {
    const QList<QStringList> rijen = csvRijen(tekst);
    // value(0) gives an empty header row for an empty text, where indexing would be out of range.
    const QList<qsizetype> toewijzing =
        Leerlingimport::voorgesteldeToewijzing(rijen.value(0), Werkimport::kolommen());
    return Werkimport::lees(rijen.mid(1), toewijzing, werken, werkimportinstellingen(), 2, geleend);
}

// Puts grade and range in one comparable text: "derde tweede..derde" is grade derde with that
// range, "derde" alone has no range, and a dash means no grade. The range shows only when both
// ends are set.
QString graadvorm(const Werk& w) {
    QString uit = w.graad ? Werk::ruweWaarde(*w.graad) : u"-"_s;
    if (w.vanGraad && w.totGraad)
        uit += u' ' + Werk::ruweWaarde(*w.vanGraad) + u".."_s + Werk::ruweWaarde(*w.totGraad);
    return uit;
}

} // namespace

class WerkimportlezenTest : public QObject {
    Q_OBJECT

private slots:
    // A range keeps the stored grade it contains; an unknown text warns and changes nothing.
    void graad_data() {
        QTest::addColumn<QString>("titel"); // "Sonate" is the library's derde work
        QTest::addColumn<QString>("voor");  // the library work's grade before, when not derde
        QTest::addColumn<QString>("cel");
        QTest::addColumn<QString>("na");
        QTest::addColumn<QString>("waarschuwing");
        // With no stored grade to keep, a range sets the grade to its lower end.
        QTest::newRow("nieuw bereik")
            << u"Nieuw"_s << QString() << u"2e-3e graad"_s << u"tweede tweede..derde"_s << QString();
        // The stored vierde lies outside tweede..derde, so the grade moves to the lower end of the
        // range.
        QTest::newRow("bereik zonder vierde")
            << u"Sonate"_s << u"vierde"_s << u"2e-3e graad"_s << u"tweede tweede..derde"_s << QString();
        // The stored derde lies inside the range, so the grade stays and only the range is added.
        QTest::newRow("bereik houdt derde")
            << u"Sonate"_s << QString() << u"2e-3e graad"_s << u"derde tweede..derde"_s << QString();
        // Starts from tweede with range tweede..vierde; a single grade replaces both.
        QTest::newRow("een graad wist bereik")
            << u"Sonate"_s << u"bereik"_s << u"3e graad"_s << u"derde"_s << QString();
        QTest::newRow("zoals de export") << u"Nieuw"_s << QString() << u"4e graad \u2013 Conservatorium"_s
                                         << u"vierde vierde..conservatorium"_s << QString();
        QTest::newRow("tot") << u"Nieuw"_s << QString() << u"2 tot 4"_s << u"tweede tweede..vierde"_s
                             << QString();
        // The ends are put in order, so 3-2 reads the same as 2-3.
        QTest::newRow("omgekeerd") << u"Nieuw"_s << QString() << u"3-2"_s << u"tweede tweede..derde"_s
                                   << QString();
        // The first letter is enough here: cello is read as conservatorium, without a warning.
        QTest::newRow("begint met c")
            << u"Nieuw"_s << QString() << u"cello"_s << u"conservatorium"_s << QString();
        // A text that is not recognised leaves the stored derde in place; the new work in the next
        // row has no grade to fall back on and stays without one.
        QTest::newRow("eerste graad") << u"Sonate"_s << QString() << u"1e graad"_s << u"derde"_s
                                      << u"\u201C1e graad\u201D herkennen we niet als graad"_s;
        QTest::newRow("vijfde") << u"Nieuw"_s << QString() << u"5e"_s << u"-"_s
                                << u"\u201C5e\u201D herkennen we niet als graad"_s;
        // Empty is not the same as unrecognised: it clears the grade together with its range and
        // gives no warning.
        QTest::newRow("leeg wist alles") << u"Sonate"_s << u"bereik"_s << QString() << u"-"_s << QString();
    }

    void graad() {
        QFETCH(QString, titel);
        QFETCH(QString, voor);
        QFETCH(QString, cel);
        QFETCH(QString, na);
        QFETCH(QString, waarschuwing);
        QList<Werk> werken = werkimportbibliotheek();
        if (voor == u"vierde"_s)
            werken[0].graad = Graad::vierde;
        if (voor == u"bereik"_s) {
            werken[0].graad = Graad::tweede;
            werken[0].zetGraadbereik(Graad::tweede, Graad::vierde);
        }
        // With the title Sonate the row matches L1 and updates it; with Nieuw it matches nothing
        // and adds a work.
        const Werkimport::Resultaat r =
            leesMetKop(u"Titel;Componist;Graad\n"_s + titel + u";Clementi;"_s + cel, werken);
        // Exactly one of the two lists has an entry, which the index 0 below depends on.
        QCOMPARE(r.nieuwe.size() + r.bijwerkingen.size(), 1);
        const bool nieuw = !r.nieuwe.isEmpty();
        QCOMPARE(nieuw, titel == u"Nieuw"_s);
        const Werk& werk = nieuw ? r.nieuwe[0].werk : r.bijwerkingen[0].werk;
        QCOMPARE(graadvorm(werk), na);
        const QStringList waarschuwingen =
            nieuw ? r.nieuwe[0].waarschuwingen : r.bijwerkingen[0].waarschuwingen;
        QCOMPARE(waarschuwingen, waarschuwing.isEmpty() ? QStringList() : QStringList{waarschuwing});
    }

    // An empty number continues its grade across the library and the rows above; a number kept stays.
    void nummering() {
        // Rows are numbered in file order. In derde, A gets 17 + 1 = 18, C brings 25, D goes on at
        // 26 and F, whose text has no digits, takes 27. B counts for tweede only. E has no grade
        // and therefore no number; G has no grade either but keeps the 12 it brings.
        const Werkimport::Resultaat r = leesMetKop(u"Titel;Componist;Graad;Kastnummer\n"
                                                   u"A;X;3;\n"
                                                   u"B;X;2;5\n"
                                                   u"C;X;3;A-25\n"
                                                   u"D;X;3;\n"
                                                   u"E;X;;\n"
                                                   u"F;X;3;geen\n"
                                                   u"G;X;;12b\n"
                                                   u"Etude;Czerny;3;\n"_s);
        QCOMPARE(r.nieuwe.size(), 7);
        QList<std::optional<qint64>> nummers;
        for (const Werkimport::Ingelezen& rij : r.nieuwe)
            nummers.append(rij.werk.nummer);
        QCOMPARE(nummers, (QList<std::optional<qint64>>{18, 5, 25, 26, std::nullopt, 27, 12}));
        QCOMPARE(r.nieuwe[5].waarschuwingen, QStringList{u"\u201Cgeen\u201D is geen nummer"_s});
        QCOMPARE(r.bijwerkingen.size(), 1);
        // Etude already has a number, so the empty cell does not give it a new one. A row that
        // changes nothing is still listed as an update.
        QCOMPARE(r.bijwerkingen[0].werk.nummer, std::optional<qint64>(17));
        QVERIFY(r.bijwerkingen[0].veranderingen.isEmpty());

        // Past the largest number there is none to give, and the count does not wrap.
        QList<Werk> vol = werkimportbibliotheek();
        // Menuet is the library's work in tweede, so the grade both new rows ask for has reached
        // its end.
        vol[2].nummer = std::numeric_limits<qint64>::max();
        const Werkimport::Resultaat einde =
            leesMetKop(u"Titel;Componist;Graad\nA;X;2e graad\nB;X;2\n"_s, vol);
        // The works are still accepted, only without a number.
        QCOMPARE(einde.nieuwe.size(), 2);
        QCOMPARE(einde.nieuwe[0].werk.nummer, std::nullopt);
        QCOMPARE(einde.nieuwe[1].werk.nummer, std::nullopt);
    }

    // An assigned empty cell clears its field (not the number); an unassigned column changes nothing.
    void leegmaken_data() {
        QTest::addColumn<QString>("kolom");
        QTest::addColumn<QString>("van"); // the change's old text, none when empty
        QTest::addColumn<QString>("naar");
        QTest::newRow("Arrangeur") << u"Arrangeur"_s << u"Roos"_s << QString();
        QTest::newRow("Graad") << u"Graad"_s << u"3e graad"_s << QString();
        QTest::newRow("Categorie") << u"Categorie"_s << u"Werken"_s << QString();
        QTest::newRow("Tags") << u"Tags"_s << u"Examen"_s << QString();
        QTest::newRow("Opsomming") << u"Opsomming"_s << u"Allegro, Adagio"_s << QString();
        QTest::newRow("Instrumenten") << u"Instrumenten"_s << u"Piano"_s << QString();
        QTest::newRow("Favoriet") << u"Favoriet"_s << u"ja"_s << u"nee"_s;
        QTest::newRow("Kastnummer blijft") << u"Kastnummer"_s << QString() << QString();
        QTest::newRow("niet toegewezen") << QString() << QString() << QString();
    }

    void leegmaken() {
        QFETCH(QString, kolom);
        QFETCH(QString, van);
        QFETCH(QString, naar);
        // Without a column name the row below still has a third, empty cell; no header claims it,
        // so it changes nothing.
        const QString kop = kolom.isEmpty() ? u"Titel;Componist"_s : u"Titel;Componist;"_s + kolom;
        const Werkimport::Resultaat r = leesMetKop(kop + u"\nSonate;Clementi;\n"_s);
        QCOMPARE(r.bijwerkingen.size(), 1);
        // An empty van means that no change is expected. Otherwise there is exactly one, with both
        // sides in the form the export writes, such as "Allegro, Adagio" or "3e graad".
        const QList<Leerlingimport::Verandering> verwacht =
            van.isEmpty() ? QList<Leerlingimport::Verandering>()
                          : QList<Leerlingimport::Verandering>{{kolom, van, naar}};
        QCOMPARE(r.bijwerkingen[0].veranderingen, verwacht);
        // The number survives in each case, even where the grade it was counted in is cleared.
        QCOMPARE(r.bijwerkingen[0].werk.nummer, std::optional<qint64>(3));
    }

    // Refused rows, duplicates by folded text or by Id, and which work a row matches.
    void rijen() {
        const Werkimport::Resultaat r = leesMetKop(u"Titel;Componist;Id\n"
                                                   u";;L9\n"
                                                   u"Rondo;;\n"
                                                   u"Ave Maria;Schubert;\n"
                                                   u"AVE-MARIA.;Sch\u00FCbert;\n"
                                                   u"Wals;Chopin;X1\n"
                                                   u"Wals 2;Chopin;X1\n"
                                                   u"Ave Maria;Schubert;X2\n"
                                                   u"sonate;Clementi;\n"
                                                   u"Iets;Iemand;L1\n"_s);
        QVERIFY(r.heeftIdKolom);
        // A refused row is labelled with what it does hold: its Id where the title is missing, its
        // title where the composer is missing.
        QCOMPARE(r.ongeldig, (QList<Leerlingimport::Overgeslagen>{{2, u"L9"_s, u"geen titel"_s},
                                                                  {3, u"Rondo"_s, u"geen componist"_s}}));
        QCOMPARE(r.dubbels, (QList<Leerlingimport::Overgeslagen>{
                                {5, u"AVE-MARIA. \u2014 Sch\u00FCbert"_s, u"staat meermaals in de lijst"_s},
                                {7, u"Wals 2 \u2014 Chopin"_s, u"staat meermaals in de lijst"_s}}));
        QCOMPARE(r.nieuwe.size(), 3);
        QCOMPARE(r.nieuwe[0].regelnummer, 4);
        // A row without an Id gets a generated one: 36 characters, the length of a UUID without
        // braces, in capitals.
        QCOMPARE(r.nieuwe[0].werk.id.size(), 36);
        QCOMPARE(r.nieuwe[0].werk.id, r.nieuwe[0].werk.id.toUpper());
        QVERIFY(!r.nieuwe[0].werk.favoriet);
        QCOMPARE(r.nieuwe[1].werk.id, u"X1"_s);
        QCOMPARE(r.nieuwe[2].werk.id, u"X2"_s);
        // Matched by folded text and by Id: two updates of one work, title and composer as the row has them.
        QCOMPARE(r.bijwerkingen.size(), 2);
        QCOMPARE(r.bijwerkingen[0].werk.id, u"L1"_s);
        QCOMPARE(r.bijwerkingen[0].veranderingen,
                 (QList<Leerlingimport::Verandering>{{u"Titel"_s, u"Sonate"_s, u"sonate"_s}}));
        QCOMPARE(r.bijwerkingen[1].werk.id, u"L1"_s);
        QCOMPARE(r.bijwerkingen[1].veranderingen,
                 (QList<Leerlingimport::Verandering>{{u"Titel"_s, u"Sonate"_s, u"Iets"_s},
                                                     {u"Componist"_s, u"Clementi"_s, u"Iemand"_s}}));
        // This file has no Favoriet column, so the stored value stays.
        QVERIFY(r.bijwerkingen[1].werk.favoriet);
        QVERIFY(r.nieuweNamen.isEmpty());
        // The Id flag counts refused rows too.
        QVERIFY(leesMetKop(u"Titel;Componist;Id\n;;L9\n"_s).heeftIdKolom);
        // The Id column is there but holds nothing, and that does not set the flag.
        QVERIFY(!leesMetKop(u"Titel;Componist;Id\nA;B;\n"_s).heeftIdKolom);
    }

    // An Id from the file names a document only when it is a short plain path segment; a colleague's
    // work cannot be imported into the own library; an own work keeps its id.
    void ids_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("uitkomst");
        QTest::newRow("gewoon") << u"werk-7"_s << u"eigen id"_s;
        // The length limit from both sides: 64 characters is still accepted, 65 is not.
        QTest::newRow("64 tekens") << QString(64, u'a') << u"eigen id"_s;
        QTest::newRow("65 tekens") << QString(65, u'a') << u"nieuw id"_s;
        QTest::newRow("map hoger") << u".."_s << u"nieuw id"_s;
        QTest::newRow("schuine streep") << u"a/b"_s << u"nieuw id"_s;
        QTest::newRow("achterwaartse streep") << u"a\\b"_s << u"nieuw id"_s;
        QTest::newRow("geleend") << u"G1"_s << u"geweigerd"_s;
        // L2 is an own work and also in the borrowed set passed below; the own library wins, so
        // the row is an update and not refused.
        QTest::newRow("eigen gaat voor") << u"L2"_s << u"bijgewerkt"_s;
    }

    void ids() {
        QFETCH(QString, id);
        QFETCH(QString, uitkomst);
        // Etude by Czerny is already in the library as L2, yet an unknown Id gives a new work: a
        // filled-in Id rules out matching by text, even when it turns out to be unusable.
        const Werkimport::Resultaat r =
            leesMetKop(u"Titel;Componist;Graad;Id\nEtude;Czerny;3;"_s + id + u"\n"_s, werkimportbibliotheek(),
                       {u"G1"_s, u"L2"_s});
        QVERIFY(r.heeftIdKolom);
        if (uitkomst == u"geweigerd"_s) {
            // The label joins the row's filled cells with middle dots, so the teacher can find the
            // row again.
            QCOMPARE(r.ongeldig,
                     (QList<Leerlingimport::Overgeslagen>{{2, u"Etude \u00B7 Czerny \u00B7 3 \u00B7 G1"_s,
                                                           u"het Id hoort bij een werk van een collega"_s}}));
            QVERIFY(r.nieuwe.isEmpty() && r.bijwerkingen.isEmpty());
            return;
        }
        if (uitkomst == u"bijgewerkt"_s) {
            QCOMPARE(r.bijwerkingen.size(), 1);
            QCOMPARE(r.bijwerkingen[0].werk.id, id);
            return;
        }
        QCOMPARE(r.nieuwe.size(), 1);
        const Werkimport::Ingelezen& rij = r.nieuwe[0];
        // The stored Etude holds 17 in derde and is not touched, so the new work takes 18.
        QCOMPARE(rij.werk.nummer, std::optional<qint64>(18));
        if (uitkomst == u"eigen id"_s) {
            QCOMPARE(rij.werk.id, id);
            QVERIFY(rij.waarschuwingen.isEmpty());
        } else {
            // An unusable Id does not cost the teacher the row: the work comes in under a
            // generated Id, with a warning.
            QCOMPARE(rij.werk.id.size(), 36);
            QVERIFY(rij.werk.id != id);
            QCOMPARE(rij.waarschuwingen,
                     QStringList{u"\u201C"_s + id +
                                 u"\u201D is geen bruikbaar Id; het werk krijgt een nieuw Id"_s});
        }
    }

    // Names take the list's spelling, else the first one met; only accepted rows add new names.
    void lijstnamen() {
        // The row with Ander has no title and is refused, so Ander must not turn up among the new
        // names. Row B comes after A and takes over A's spelling of samenspel, Solo and Bugel.
        const Werkimport::Resultaat r =
            leesMetKop(u"Titel;Componist;Categorie;Tags;Instrumenten;Opsomming\n"
                       u"A;X;samenspel;examen, Solo;trompet, Bugel;Deel 1, deel 1\n"
                       u";X;Ander;Ander;Ander;\n"
                       u"B;X;SAMENSPEL;solo;BUGEL;\n"
                       u"C;X;werken;;;\n"_s);
        QCOMPARE(r.nieuwe.size(), 3);
        QCOMPARE(r.nieuwe[0].werk.categorie, u"samenspel"_s);
        QCOMPARE(r.nieuwe[0].werk.tags, (QStringList{u"Examen"_s, u"Solo"_s}));
        QCOMPARE(r.nieuwe[0].werk.instrumenten, (QStringList{u"Trompet"_s, u"Bugel"_s}));
        // The parts in Opsomming are free text without a settings list, so both spellings stay as
        // written.
        QCOMPARE(r.nieuwe[0].werk.opsomming, (QStringList{u"Deel 1"_s, u"deel 1"_s}));
        QCOMPARE(r.nieuwe[1].werk.categorie, u"samenspel"_s);
        QCOMPARE(r.nieuwe[1].werk.tags, QStringList{u"Solo"_s});
        QCOMPARE(r.nieuwe[1].werk.instrumenten, QStringList{u"Bugel"_s});
        // This spelling comes from the settings, so Werken is not among the new names below.
        QCOMPARE(r.nieuwe[2].werk.categorie, u"Werken"_s);
        QCOMPARE(r.nieuweNamen, (Werkimport::Nieuwenamen{{L::categorieen, {u"samenspel"_s}},
                                                         {L::tags, {u"Solo"_s}},
                                                         {L::instrumenten, {u"Bugel"_s}}}));
    }

    // The library's export, read back with its header, updates every work and changes nothing.
    void exportTerugLezen() {
        const QList<Werk> werken = werkimportbibliotheek();
        // The text goes through UTF-8 bytes as a file would. The byte order mark must not stick to
        // the first header, or Titel would go unrecognised and the rows would be refused for want
        // of a title.
        const Werkimport::Resultaat r =
            leesMetKop(bestandstekst(Werkimport::exporttekst(werken).toUtf8()), werken);
        QVERIFY(r.heeftIdKolom);
        QVERIFY(r.nieuwe.isEmpty() && r.dubbels.isEmpty() && r.ongeldig.isEmpty());
        QCOMPARE(r.bijwerkingen.size(), 3);
        for (const Werkimport::Bijwerking& b : r.bijwerkingen) {
            QVERIFY2(b.veranderingen.isEmpty(), qPrintable(b.werk.titel));
            QVERIFY(b.waarschuwingen.isEmpty());
            // The export is ordered by title and the library list is not, so the original is
            // looked up by id. Comparing the whole work also catches a field that changed without
            // being reported.
            QCOMPARE(b.werk, *std::find_if(werken.begin(), werken.end(),
                                           [&](const Werk& w) { return w.id == b.werk.id; }));
        }
        QVERIFY(r.nieuweNamen.isEmpty());
    }

    // The template's two works come in as new ones, numbered after their grades.
    void sjabloonTerugLezen() {
        // The default library is used, so the numbers follow its highest ones: 17 + 1 = 18 in
        // derde and 40 + 1 = 41 in tweede.
        const Werkimport::Resultaat r = leesMetKop(bestandstekst(Werkimport::sjabloon().toUtf8()));
        QVERIFY(!r.heeftIdKolom);
        QCOMPARE(r.nieuwe.size(), 2);
        const Werk& eerste = r.nieuwe[0].werk;
        const Werk& tweede = r.nieuwe[1].werk;
        QCOMPARE(eerste.titel, u"Concertino"_s);
        QVERIFY(eerste.favoriet);
        QCOMPARE(eerste.graad, Graad::derde);
        QCOMPARE(eerste.nummer, std::optional<qint64>(18));
        QCOMPARE(eerste.tags, (QStringList{u"Examen"_s, u"Met pianobegeleiding"_s}));
        QVERIFY(!tweede.favoriet);
        QCOMPARE(tweede.graad, Graad::tweede);
        QCOMPARE(tweede.nummer, std::optional<qint64>(41));
        QCOMPARE(tweede.opsomming, (QStringList{u"Eerste studies"_s, u"Intervallen"_s, u"Toonladders"_s}));
        // Empty cells and fields without a column leave the new work's optional values unset.
        QVERIFY(!tweede.arrangeur && tweede.bestanden.isEmpty() && !tweede.prive && !tweede.overgenomenVan);
        // Examen is used by the first work but missing here, because the settings already hold it.
        QCOMPARE(r.nieuweNamen,
                 (Werkimport::Nieuwenamen{{L::tags, {u"Met pianobegeleiding"_s, u"Technische proef"_s}},
                                          {L::instrumenten, {u"Bugel"_s}}}));
    }
};

QTEST_GUILESS_MAIN(WerkimportlezenTest)
#include "WerkimportlezenTest.moc"
