// The list editor of the library's managed lists: its rows (stored names, then names only works
// carry), adding with duplicates by search form, the removal question, and what "Bewaar" hands the
// store (renames, names as typed) with the store's effect on the own works.
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Bibliotheek/Lijstbeheermodel.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

using Lijst = Bibliotheekinstellingen::Lijst;

namespace {

// Runs the list editor's model against a real store filled with three own works and one borrowed
// work. Each test builds its own store and model, calls laad() to fill the rows, edits them, and
// looks at the rows or at what bewaar() left in the store. Edits stay inside the model until
// bewaar(), so the write log is the proof of what reached storage. The fixture empties that log
// after its own setup; what a test finds there comes from the test itself.
Werk maakWerk(const QString& id, std::optional<QString> categorie, QStringList tags = {}) {
    Werk w;
    w.id = id;
    w.titel = id;
    w.componist = u"Bach"_s;
    w.categorie = std::move(categorie);
    w.tags = std::move(tags);
    return w;
}

// The row names in display order, which lets one comparison check content, order and the absence
// of duplicates.
QStringList namen(const Lijstbeheermodel& m) {
    QStringList uit;
    for (const Lijstbeheermodel::Regel& r : m.regels())
        uit.append(r.naam);
    return uit;
}

// Keywords jazz and Étude stored; works carry JAZZ, an unlisted "Lip bindingen" and "aria".
struct Beheer : Opstelling {
    Administratie& a = maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
    Beheer() {
        Administratie::Momentopname opname;
        opname.bibliotheeklijstenGelezen = true;
        opname.bibliotheeklijsten.tags = {u"jazz"_s, u"Étude"_s};
        opname.bibliotheeklijsten.categorieen = {u"Methode"_s, u"Stuk"_s};
        opname.bibliotheeklijsten.instrumenten = {};
        a.neemMomentopnameOver(opname);
        a.zetWerken({maakWerk(u"W1"_s, u"Methode"_s, {u"JAZZ"_s, u"Lip bindingen"_s}),
                     maakWerk(u"W2"_s, u"methode"_s, {u"jazz"_s, u"aria"_s}),
                     maakWerk(u"W3"_s, std::nullopt)});
        Werk geleend = maakWerk(u"G1"_s, u"Methode"_s, {u"jazz"_s});
        a.zetGeleend({{u"U2"_s, {geleend}}});
        // Events still queued by the setup run first; cleared earlier, the log could receive their
        // writes later and a test would count them as its own.
        QCoreApplication::processEvents();
        g->log.clear();
    }
    // Runs the queued events before reading the log, so a write that waits for the event loop is
    // not missed and an empty result really means no write.
    QStringList werkschrijfacties() {
        QCoreApplication::processEvents();
        return schrijfacties();
    }
};

} // namespace

class LijstbeheermodelTest : public QObject {
    Q_OBJECT

private slots:
    // The list travels as an int and is cast back in the test, so the enum needs no registration
    // as a meta type.
    void teksten_data() {
        QTest::addColumn<int>("welke");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("plaatshouder");
        QTest::addColumn<QString>("vraag");
        // Two works, since "Methode" on W1 and "methode" on W2 both count for the row; the
        // borrowed work with the same category does not.
        QTest::newRow("categorieën") << int(Lijst::categorieen) << u"Categorieën"_s << u"Etudeboek"_s
                                     << u"De categorie “Methode”, die bij 2 werken staat verwijderen?"_s;
        QTest::newRow("trefwoorden") << int(Lijst::tags) << u"Trefwoorden"_s << u"Lipbindingen"_s
                                     << u"Het trefwoord “jazz”, die bij 2 werken staat verwijderen?"_s;
        QTest::newRow("instrumenten")
            << int(Lijst::instrumenten) << u"Instrumenten"_s << u"Bugel"_s << QString();
    }
    void teksten() {
        QFETCH(int, welke);
        QFETCH(QString, vraag);
        Beheer b;
        Lijstbeheermodel m(b.a, Lijst(welke));
        QTEST(m.titel(), "titel");
        QTEST(m.plaatshouder(), "plaatshouder");
        QVERIFY(!m.hulptekst().isEmpty());
        m.laad();
        // An empty question marks the list without rows: the fixture stores no instruments and
        // gives no work one, so there is nothing to remove.
        if (vraag.isEmpty()) {
            QVERIFY(m.regels().isEmpty()); // "Deze lijst is leeg. …"
            return;
        }
        m.haalWeg(0);
        QVERIFY(m.verwijdering());
        QCOMPARE(m.verwijdering()->titel(), vraag);
        QCOMPARE(m.verwijdering()->knop, u"Verwijder"_s);
        QCOMPARE(m.verwijdering()->uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
    }

    void regels() {
        Beheer b;
        Lijstbeheermodel m(b.a, Lijst::tags);
        QVERIFY(m.regels().isEmpty()); // empty until shown
        m.laad();
        // Stored names first, then those only works carry, sorted, each in the form first met.
        QCOMPARE(namen(m), (QStringList{u"jazz"_s, u"Étude"_s, u"aria"_s, u"Lip bindingen"_s}));
        // Rows that only works carry also get an original name, just like the stored ones. A later
        // rename is measured against it, so those names can be renamed on the works too.
        for (const Lijstbeheermodel::Regel& r : m.regels())
            QCOMPARE(r.origineel, std::optional(r.naam));
        QCOMPARE(m.aantaltekst(m.regels()[0]), u"2"_s); // JAZZ and jazz; the borrowed work does not count
        QCOMPARE(m.aantalhulp(m.regels()[0]), u"Staat bij 2 werken"_s);
        QCOMPARE(m.aantaltekst(m.regels()[1]), u"—"_s);
        QCOMPARE(m.aantalhulp(m.regels()[2]), u"Staat bij 1 werk"_s);
        // The count is that of the name as it opened.
        m.zetNaam(0, u"iets anders"_s);
        QCOMPARE(m.aantaltekst(m.regels()[0]), u"2"_s);
        // Loading and typing write nothing.
        QCOMPARE(b.g->log, QStringList());
    }

    void toevoegen_data() {
        QTest::addColumn<QString>("nieuwe");
        QTest::addColumn<bool>("erbij");
        QTest::addColumn<QString>("veldNa");
        QTest::newRow("nieuw, bijgesneden") << u"  Toonladders\t"_s << true << QString();
        QTest::newRow("dubbel op zoekvorm") << u"ETUDE "_s << false << QString();
        // The duplicate is "Lip bindingen", which is not in the stored list but comes from W1: the
        // check covers all rows, and a hyphen equals a space.
        QTest::newRow("dubbel met streepje") << u"lip-bindingen"_s << false << QString();
        // Nothing to add, so the field keeps its spaces, whereas a refused duplicate does clear
        // it.
        QTest::newRow("enkel spaties") << u"   "_s << false << u"   "_s;
    }
    void toevoegen() {
        QFETCH(QString, nieuwe);
        QFETCH(bool, erbij);
        Beheer b;
        Lijstbeheermodel m(b.a, Lijst::tags);
        m.laad();
        m.zetNieuwe(nieuwe);
        // Only an empty name blocks adding. A duplicate such as "ETUDE " may be submitted and is
        // dropped by voegToe() itself.
        QCOMPARE(m.kanToevoegen(), !nieuwe.trimmed().isEmpty());
        m.voegToe();
        QCOMPARE(m.regels().size(), erbij ? 5 : 4);
        QTEST(m.nieuwe(), "veldNa");
        if (erbij) {
            QCOMPARE(m.regels().last().naam, u"Toonladders"_s);
            // Without an original name there is nothing to rename on works, and the row can be
            // removed without a question.
            QCOMPARE(m.regels().last().origineel, std::nullopt);
        }
    }

    void weghalen() {
        Beheer b;
        Lijstbeheermodel m(b.a, Lijst::tags);
        m.laad();
        // A row added here goes at once.
        m.zetNieuwe(u"Nieuw"_s);
        m.voegToe();
        // The new row is appended after the four loaded ones, so it has index 4.
        m.haalWeg(4);
        QCOMPARE(m.regels().size(), 4);
        QVERIFY(!m.verwijdering());
        m.haalWeg(9); // outside: nothing
        m.haalWeg(-1);
        QVERIFY(!m.verwijdering());
        // A stored row always asks; without works, no ", die bij".
        m.haalWeg(1);
        QCOMPARE(m.verwijdering()->titel(), u"Het trefwoord “Étude” verwijderen?"_s);
        QCOMPARE(m.regels().size(), 4); // nothing yet
        // The action is copied out before the question is cleared, because clearing destroys the
        // original. It must still work after that, as when a dialog closes before its answer is
        // carried out.
        const auto uitvoeren = m.verwijdering()->uitvoeren;
        m.zetVerwijdering(std::nullopt);
        uitvoeren();
        QCOMPARE(namen(m), (QStringList{u"jazz"_s, u"aria"_s, u"Lip bindingen"_s}));
        QCOMPARE(b.werkschrijfacties(), QStringList()); // the works change on "Bewaar"
    }

    void bewaarZonderWijziging() {
        Beheer b;
        Lijstbeheermodel m(b.a, Lijst::tags);
        m.laad();
        m.bewaar();
        // The names only works carried are now in the list; no work changed.
        QCOMPARE(b.a.bibliotheeklijsten().tags,
                 (QStringList{u"jazz"_s, u"Étude"_s, u"aria"_s, u"Lip bindingen"_s}));
        // A single write for the list and no "bewaarWerk": taking carried names into the list
        // leaves the works as they are.
        QCOMPARE(b.werkschrijfacties(), QStringList{u"bewaarBibliotheekinstellingen "_s});
    }

    void bewaren() {
        Beheer b;
        Lijstbeheermodel m(b.a, Lijst::tags);
        QSignalSpy bewaard(&m, &Lijstbeheermodel::bewaard);
        m.laad();
        m.zetNaam(0, u" Jazz "_s); // capitals only: a rename, trimmed
        m.zetNaam(2, u"étude"_s);  // onto another row: merged
        m.zetNaam(3, QString());   // cleared: dropped without a question
        m.zetNieuwe(u"Toonladders"_s);
        m.voegToe();
        // Keys are the names as opened, values the trimmed new ones. The untouched row 1, the
        // cleared row 3 and the added row have no entry.
        QCOMPARE(m.hernoemingen(), (QMap<QString, QString>{{u"jazz"_s, u"Jazz"_s}, {u"aria"_s, u"étude"_s}}));
        // Here the names are still raw, with spaces, an empty one and two forms of "étude". Saving
        // trims them, drops the empty one and keeps the first of two equal forms, which leaves
        // three.
        QCOMPARE(m.namen(), (QStringList{u" Jazz "_s, u"Étude"_s, u"étude"_s, QString(), u"Toonladders"_s}));
        m.bewaar();
        QCOMPARE(b.a.bibliotheeklijsten().tags, (QStringList{u"Jazz"_s, u"Étude"_s, u"Toonladders"_s}));
        // W1 carried "JAZZ", which follows the rename of "jazz" although the capitals differ. Its
        // "Lip bindingen" is gone because that row was cleared.
        QCOMPARE(b.a.werkMetId(u"W1"_s)->tags, QStringList{u"Jazz"_s});
        // "aria" becomes "étude" as typed in the row, not the "Étude" that the list kept after
        // merging.
        QCOMPARE(b.a.werkMetId(u"W2"_s)->tags, (QStringList{u"Jazz"_s, u"étude"_s}));
        // A colleague's work keeps its old keyword; a rename touches own works only.
        QCOMPARE(b.a.geleend().value(u"U2"_s).first().tags, QStringList{u"jazz"_s});
        // The settings first, then each changed work.
        QCOMPARE(b.werkschrijfacties(),
                 (QStringList{u"bewaarBibliotheekinstellingen "_s, u"bewaarWerk W1"_s, u"bewaarWerk W2"_s}));
        QCOMPARE(bewaard.size(), 1);
    }

    // Removing a category clears it on the works in either spelling, "Methode" and "methode", and
    // leaves their keywords alone.
    void categorieWeg() {
        Beheer b;
        Lijstbeheermodel m(b.a, Lijst::categorieen);
        m.laad();
        m.haalWeg(0);
        m.verwijdering()->uitvoeren();
        m.bewaar();
        QCOMPARE(b.a.werkMetId(u"W1"_s)->categorie, std::nullopt);
        QCOMPARE(b.a.werkMetId(u"W2"_s)->categorie, std::nullopt);
        QCOMPARE(b.a.werkMetId(u"W1"_s)->tags, (QStringList{u"JAZZ"_s, u"Lip bindingen"_s}));
    }

    // Cancelling has no call of its own: the model goes out of scope without bewaar(), and a
    // rename, a removal and an added row vanish with it.
    void annuleren() {
        Beheer b;
        {
            Lijstbeheermodel m(b.a, Lijst::tags);
            m.laad();
            m.zetNaam(0, u"Blues"_s);
            m.haalWeg(1);
            m.verwijdering()->uitvoeren();
            m.zetNieuwe(u"X"_s);
            m.voegToe();
        }
        QCOMPARE(b.a.bibliotheeklijsten().tags, (QStringList{u"jazz"_s, u"Étude"_s}));
        QCOMPARE(b.werkschrijfacties(), QStringList());
    }
};

QTEST_GUILESS_MAIN(LijstbeheermodelTest)
#include "LijstbeheermodelTest.moc"
