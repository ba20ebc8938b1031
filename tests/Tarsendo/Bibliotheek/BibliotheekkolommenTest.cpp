// The library table's columns: their defaults, the toggles of "Kolommen" and the layout kept in the
// preferences.
#include "Tarsendo/Bibliotheek/Bibliotheekkolommen.h"

#include "Kern/Basis/Geheugenvoorkeuren.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Z = Bibliotheekkolommen::Zichtbaarheid;

// Each slot builds its own layout and preferences, so the slots share no state and can run alone
// or in any order.
class BibliotheekkolommenTest : public QObject {
    Q_OBJECT

private slots:
    void definities() {
        QStringList ids;
        for (const auto& d : Bibliotheekkolommen::definities())
            ids.append(d.id);
        // The order counts here: it is the column order a fresh layout starts from. The extra
        // parentheses keep the commas of the braced list from splitting the macro's arguments.
        QCOMPARE(ids, (QStringList{u"titel"_s, u"componist"_s, u"arrangeur"_s, u"graad"_s, u"nummer"_s,
                                   u"van"_s, u"categorie"_s, u"tags"_s, u"opsomming"_s, u"favoriet"_s,
                                   u"instrumenten"_s, u"partituren"_s, u"repertoire"_s, u"meer"_s}));
        // Compared as a set, so the order in which the hidden ids are given is free.
        QCOMPARE(Bibliotheekkolommen::standaardVerborgenKolommen(),
                 (QSet<QString>{u"arrangeur"_s, u"nummer"_s, u"van"_s, u"categorie"_s, u"tags"_s,
                                u"instrumenten"_s, u"repertoire"_s}));
        const auto* graad = Bibliotheekkolommen::definitie(u"graad"_s);
        QCOMPARE(graad->sorteerveld, u"graadOrde"_s);
        QCOMPARE(graad->minimum, 58);
        QCOMPARE(graad->ideaal, 95);
        QCOMPARE(Bibliotheekkolommen::definitie(u"nummer"_s)->titel, u"Kastnummer"_s);
        QCOMPARE(Bibliotheekkolommen::definitie(u"meer"_s)->sorteerveld, QString());
        QCOMPARE(Bibliotheekkolommen::definitie(u"meer"_s)->titel, QString());
    }

    // A fresh layout shows exactly the default columns; the menu offers all but title and menu.
    void standaard() {
        const Bibliotheekkolommen kolommen = Bibliotheekkolommen::standaard();
        QStringList zichtbaar;
        // Walking the order and keeping what is visible checks both at once: 14 columns less the
        // seven hidden by default leave seven, in table order.
        for (const QString& id : kolommen.volgorde())
            if (kolommen.zichtbaar(id))
                zichtbaar.append(id);
        QCOMPARE(zichtbaar, (QStringList{u"titel"_s, u"componist"_s, u"graad"_s, u"opsomming"_s,
                                         u"favoriet"_s, u"partituren"_s, u"meer"_s}));
        QStringList labels;
        QStringList aan;
        for (const auto& s : Bibliotheekkolommen::schakelaars()) {
            labels.append(s.label);
            if (kolommen.schakelaarAan(s.id))
                aan.append(s.label);
        }
        // Labels are not ids: `partituren` is offered as "Bestanden" and `repertoire` as "Op
        // repertoire".
        QCOMPARE(labels, (QStringList{u"Componist"_s, u"Arrangeur"_s, u"Graad"_s, u"Kastnummer"_s, u"Van"_s,
                                      u"Categorie"_s, u"Tags"_s, u"Opsomming"_s, u"Favoriet"_s,
                                      u"Instrumenten"_s, u"Bestanden"_s, u"Op repertoire"_s}));
        QCOMPARE(aan,
                 (QStringList{u"Componist"_s, u"Graad"_s, u"Opsomming"_s, u"Favoriet"_s, u"Bestanden"_s}));
        QCOMPARE(kolommen.breedte(u"meer"_s), 28);
    }

    // On and off again leaves an explicit value, never automatic.
    void schakelaars() {
        Bibliotheekkolommen kolommen = Bibliotheekkolommen::standaard();
        kolommen.zetSchakelaar(u"nummer"_s, true);
        QVERIFY(kolommen.zichtbaar(u"nummer"_s));
        // By default this column is hidden too, so only the state, not the visibility, tells an
        // explicit choice from an untouched column.
        kolommen.zetSchakelaar(u"nummer"_s, false);
        QCOMPARE(kolommen.zichtbaarheid(u"nummer"_s), Z::verborgen);
        kolommen.zetSchakelaar(u"componist"_s, false);
        QVERIFY(!kolommen.zichtbaar(u"componist"_s));
        kolommen.zetSchakelaar(u"componist"_s, true);
        QCOMPARE(kolommen.zichtbaarheid(u"componist"_s), Z::zichtbaar);
        // The title has no toggle, so switching it off is ignored: it stays visible and its state
        // stays automatic.
        kolommen.zetSchakelaar(u"titel"_s, false);
        QVERIFY(kolommen.zichtbaar(u"titel"_s));
        QCOMPARE(kolommen.zichtbaarheid(u"titel"_s), Z::automatisch);
    }

    void bewaren() {
        Bibliotheekkolommen kolommen = Bibliotheekkolommen::standaard();
        kolommen.zetSchakelaar(u"tags"_s, true);
        kolommen.zetSchakelaar(u"graad"_s, false);
        kolommen.zetBreedte(u"titel"_s, 300);
        // Below the minimum: 10 is raised to 80.
        kolommen.zetBreedte(u"componist"_s, 10);
        // This width is fixed: 90 is ignored and 28 stays.
        kolommen.zetBreedte(u"meer"_s, 90);
        // A partial order is allowed. The named columns come first and the others keep their
        // places behind them, so `componist` becomes third.
        kolommen.zetVolgorde({u"graad"_s, u"titel"_s});
        QCOMPARE(kolommen.breedte(u"componist"_s), 80);
        QCOMPARE(kolommen.breedte(u"meer"_s), 28);
        QCOMPARE(kolommen.volgorde().mid(0, 3), (QStringList{u"graad"_s, u"titel"_s, u"componist"_s}));

        Geheugenvoorkeuren voorkeuren;
        // Preferences without a stored layout give the default one.
        QCOMPARE(Bibliotheekkolommen::uit(voorkeuren), Bibliotheekkolommen::standaard());
        kolommen.bewaarIn(voorkeuren);
        // Ties the key and the spelling of the stored text, compact JSON with the state as a word;
        // changing either makes layouts already stored unreadable.
        QVERIFY(voorkeuren.tekst(u"bibliotheekkolommen3"_s)->contains(u"\"zichtbaarheid\":\"verborgen\""_s));
        QCOMPARE(Bibliotheekkolommen::uit(voorkeuren), kolommen);
    }

    // Every row is a text that must be refused as a whole: one bad column entry is enough, even
    // where the rest could be read.
    void beschadigd_data() {
        QTest::addColumn<QString>("tekst");
        QTest::newRow("geen JSON") << u"{kolommen"_s;
        QTest::newRow("geen lijst") << u"{\"kolommen\":3}"_s;
        QTest::newRow("onbekende kolom") << u"{\"kolommen\":[{\"id\":\"x\",\"zichtbaarheid\":\"zichtbaar\","
                                            "\"volgorde\":0}]}"_s;
        // The same id twice is refused rather than letting the first or last entry win.
        QTest::newRow("dubbel")
            << u"{\"kolommen\":[{\"id\":\"van\",\"zichtbaarheid\":\"zichtbaar\",\"volgorde\":0},"
               "{\"id\":\"van\",\"zichtbaarheid\":\"verborgen\",\"volgorde\":1}]}"_s;
        QTest::newRow("onbekende zichtbaarheid")
            << u"{\"kolommen\":[{\"id\":\"van\",\"zichtbaarheid\":\"ja\",\"volgorde\":0}]}"_s;
        QTest::newRow("breedte als tekst")
            << u"{\"kolommen\":[{\"id\":\"van\",\"zichtbaarheid\":\"zichtbaar\",\"volgorde\":0,\"breedte\":\"9\"}]}"_s;
    }
    void beschadigd() {
        QFETCH(QString, tekst);
        QVERIFY(!Bibliotheekkolommen::lees(tekst));
        Geheugenvoorkeuren voorkeuren;
        // Written straight under the key, past `bewaarIn`, to get a text there that a layout would
        // not write itself.
        voorkeuren.zet(u"bibliotheekkolommen3"_s, tekst);
        QCOMPARE(Bibliotheekkolommen::uit(voorkeuren), Bibliotheekkolommen::standaard());
    }

    // A text naming some columns puts them first, by their stored place; the rest follow.
    void deelsBewaard() {
        // Stored places only rank the named columns: 1 puts `tags` before `van` at 5, and the gap
        // between them means nothing. `tags` is automatic, so its default keeps it hidden despite
        // its stored width.
        const auto kolommen = Bibliotheekkolommen::lees(
            u"{\"kolommen\":[{\"id\":\"van\",\"zichtbaarheid\":\"zichtbaar\",\"volgorde\":5},"
            "{\"id\":\"tags\",\"zichtbaarheid\":\"automatisch\",\"volgorde\":1,\"breedte\":200}]}"_s);
        QVERIFY(kolommen);
        QCOMPARE(kolommen->volgorde().mid(0, 3), (QStringList{u"tags"_s, u"van"_s, u"titel"_s}));
        QVERIFY(kolommen->zichtbaar(u"van"_s));
        QVERIFY(!kolommen->zichtbaar(u"tags"_s));
        QCOMPARE(kolommen->breedte(u"tags"_s), 200);
        QCOMPARE(kolommen->volgorde().size(), 14);
    }
};

QTEST_GUILESS_MAIN(BibliotheekkolommenTest)
#include "BibliotheekkolommenTest.moc"
