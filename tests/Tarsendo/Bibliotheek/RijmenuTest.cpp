// The library's row menu: what it offers by count, own and borrowed works, what its entries set or
// call, the file menus, and the double click.
#include "Kastopstelling.h"

#include "Tarsendo/Bibliotheek/Rijmenu.h"

#include <QTest>

namespace {

// The menu as lines: "-" for a divider, "[uit]" after a disabled entry, a submenu's entries after ":".
QStringList regels(const QList<Rijmenu::Item>& items) {
    // Flattening the menu lets a test compare its titles, order, dividers and disabled entries in
    // one step. A disabled "Staat al in je bibliotheek" with a divider before it becomes two
    // lines: "-" and the title with " [uit]".
    QStringList uit;
    for (const Rijmenu::Item& item : items) {
        if (item.scheidingErvoor)
            uit.append(u"-"_s);
        QString regel = item.titel;
        if (!item.aan)
            regel += u" [uit]"_s;
        // Of a submenu only the titles are kept, so a divider or a disabled entry inside one would
        // not show up in the comparison.
        if (!item.submenu.isEmpty()) {
            QStringList sub;
            for (const Rijmenu::Item& deel : item.submenu)
                sub.append(deel.titel);
            regel += u": "_s + sub.join(u"; "_s);
        }
        uit.append(regel);
    }
    return uit;
}

// Finds the first entry with exactly this title at the top level, without looking into submenus.
// The pointer refers into the given list: a temporary list lasts to the end of the calling
// statement, so its entry may be used there but not kept.
const Rijmenu::Item* zoek(const QList<Rijmenu::Item>& items, const QString& titel) {
    for (const Rijmenu::Item& item : items)
        if (item.titel == titel)
            return &item;
    return nullptr;
}

// A set drops duplicates and the order of the rows, so the expected menus cannot depend on the
// order in which ids are listed.
QSet<QString> set(const QStringList& ids) {
    return QSet<QString>(ids.cbegin(), ids.cend());
}

} // namespace

// Ids without a bar are own works, such as E1. A borrowed work is named by owner and work
// together, such as U2|G1. Each test starts from its own Kastopstelling, so changes made by one
// entry do not reach another test.
class RijmenuTest : public QObject {
    Q_OBJECT

private slots:
    void menu_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("menu");
        const QString priveMaken = u"Privé maken"_s;
        // With two files, viewing and sharing each become a submenu that names the file and its
        // role.
        QTest::newRow("eigen werk met een partituur en een opname")
            << QStringList{u"E1"_s}
            << QStringList{u"Bewerken…"_s,
                           u"Partituur bekijken: sonate.pdf \u2014 Solopartij; sonate.mp3 \u2014 Opname"_s,
                           u"Partituur delen…: sonate.pdf \u2014 Solopartij; sonate.mp3 \u2014 Opname"_s,
                           u"Als favoriet markeren"_s,
                           u"-"_s,
                           u"Op het repertoire zetten van…"_s,
                           u"-"_s,
                           priveMaken,
                           u"Verwijderen…"_s};
        // Without files the view and share entries disappear altogether, and a work that is
        // already a favourite offers to lose its star.
        QTest::newRow("eigen favoriet zonder bestanden")
            << QStringList{u"E3"_s} << QStringList{u"Bewerken…"_s,   u"Ster weghalen"_s,
                                                   u"-"_s,           u"Op het repertoire zetten van…"_s,
                                                   u"-"_s,           u"Privé maken"_s,
                                                   u"Verwijderen…"_s};
        // A single file needs no choice, so both file entries act directly and have no submenu.
        QTest::newRow("geleend werk met één partituur") << QStringList{u"U2|G1"_s}
                                                        << QStringList{u"Bekijken…"_s,
                                                                       u"Partituur bekijken"_s,
                                                                       u"Partituur delen…"_s,
                                                                       u"-"_s,
                                                                       u"Op het repertoire zetten van…"_s,
                                                                       u"-"_s,
                                                                       u"Overnemen in mijn bibliotheek"_s,
                                                                       u"Verbergen"_s};
        // The take-over entry gives way to a disabled line that says why, while hiding stays
        // possible.
        QTest::newRow("geleend werk dat al in de kast staat")
            << QStringList{u"U2|G3"_s} << QStringList{u"Bekijken…"_s,
                                                      u"-"_s,
                                                      u"Op het repertoire zetten van…"_s,
                                                      u"-"_s,
                                                      u"Staat al in je bibliotheek [uit]"_s,
                                                      u"Verbergen"_s};
        // Each group counts its own works: 3 for the repertoire, 1 borrowed, which drops the
        // number, and 2 own. The entries for a single work are gone, but the divider before the
        // repertoire remains and so opens the menu.
        QTest::newRow("één geleend en twee eigen") << QStringList{u"U2|G2"_s, u"E1"_s, u"E3"_s}
                                                   << QStringList{u"-"_s,
                                                                  u"3 werken op het repertoire zetten van…"_s,
                                                                  u"-"_s,
                                                                  u"Overnemen in mijn bibliotheek"_s,
                                                                  u"Verbergen"_s,
                                                                  u"-"_s,
                                                                  u"2 werken privé maken"_s,
                                                                  u"Verwijderen…"_s};
        // U2|G3 is already in the library, so 2 of the 3 can be taken over while all 3 can be
        // hidden.
        QTest::newRow("drie geleende, één al dubbel in de kast")
            << QStringList{u"U2|G1"_s, u"U2|G2"_s, u"U2|G3"_s}
            << QStringList{u"-"_s, u"3 werken op het repertoire zetten van…"_s, u"-"_s,
                           u"2 werken overnemen"_s, u"3 werken verbergen"_s};
        // The entry turns into sharing again only when every own work in the menu is private, as
        // E2 is here.
        QTest::newRow("alle eigen privé")
            << QStringList{u"E2"_s} << QStringList{u"Bewerken…"_s,   u"Als favoriet markeren"_s,
                                                   u"-"_s,           u"Op het repertoire zetten van…"_s,
                                                   u"-"_s,           u"Weer delen"_s,
                                                   u"Verwijderen…"_s};
        // X9 belongs to no work. The repertoire entry counts the ids and says 2, but the own group
        // finds only E2 and uses the singular.
        QTest::newRow("een id zonder werk telt mee, maar alleen daar")
            << QStringList{u"X9"_s, u"E2"_s}
            << QStringList{u"-"_s, u"2 werken op het repertoire zetten van…"_s, u"-"_s, u"Weer delen"_s,
                           u"Verwijderen…"_s};
        // With no work found, the groups for own and borrowed works are both absent.
        QTest::newRow("alleen een id zonder werk")
            << QStringList{u"X9"_s} << QStringList{u"-"_s, u"Op het repertoire zetten van…"_s};
        // An empty choice gives an empty menu, without even a divider.
        QTest::newRow("geen ids") << QStringList{} << QStringList{};
    }
    void menu() {
        QFETCH(QStringList, ids);
        QFETCH(QStringList, menu);
        Kastopstelling k;
        QCOMPARE(regels(Rijmenu(*k.m).items(set(ids))), menu);
    }

    // Borrowed works the teacher already has (a duplicate by title and composer) are not offered.
    void staanAlInJeBibliotheek() {
        Kastopstelling k;
        QList<Werk> werken = k.a.werken();
        // U2|G3 already has a duplicate in the library. Adding this one gives U2|G1 a duplicate
        // too, so both borrowed works are taken and the text becomes plural.
        werken.append(kastwerk(u"E4"_s, u"Czardas"_s, u"Monti"_s));
        k.a.zetWerken(werken);
        const QStringList menu = regels(Rijmenu(*k.m).items({u"U2|G1"_s, u"U2|G3"_s}));
        // mid(3) skips the divider, the repertoire entry and the second divider, leaving the
        // borrowed group.
        QCOMPARE(menu.mid(3), (QStringList{u"Staan al in je bibliotheek [uit]"_s, u"2 werken verbergen"_s}));
        // The disabled entry carries no action at all, so there is nothing to call.
        QVERIFY(!zoek(Rijmenu(*k.m).items({u"U2|G1"_s, u"U2|G3"_s}), u"Staan al in je bibliotheek"_s)->actie);
    }

    void hulpteksten() {
        Kastopstelling k;
        // One borrowed and one own work bring both groups into the same menu. The list is kept in
        // a variable because zoek returns pointers into it.
        const QList<Rijmenu::Item> items = Rijmenu(*k.m).items({u"U2|G1"_s, u"E1"_s});
        QCOMPARE(
            zoek(items, u"Verbergen"_s)->hulp,
            u"Uit je kast, maar niet bij je collega. Terughalen kan bij Meer \u203A Dubbels/Verborgen…"_s);
        QCOMPARE(
            zoek(items, u"Privé maken"_s)->hulp,
            u"Wie je bibliotheek meeleest, ziet een privé werk niet. Wie het al overnam, houdt de eigen kopie."_s);
        QVERIFY(zoek(items, u"Verwijderen…"_s)->destructief);
    }

    // Each entry sets the state its sheet opens on, or calls the store.
    void acties() {
        Kastopstelling k;
        Rijmenu menu(*k.m);
        zoek(menu.items({u"E1"_s}), u"Bewerken…"_s)->actie();
        QCOMPARE(k.m->bewerken()->id, u"E1"_s);
        zoek(menu.items({u"U2|G1"_s}), u"Bekijken…"_s)->actie();
        QCOMPARE(k.m->bekijken()->eigenaarId, std::optional(u"U2"_s));

        const QList<Rijmenu::Item> eigen = menu.items({u"E1"_s});
        // The second file of the submenu is the recording, F2. An own work leaves the owner empty,
        // whereas a borrowed one passes it on with the file, as the share entry below does with
        // U2.
        zoek(eigen, u"Partituur bekijken"_s)->submenu[1].actie();
        QCOMPARE(k.m->kijken()->bestand.id, u"F2"_s);
        QCOMPARE(k.m->kijken()->eigenaarId, std::nullopt);
        // U2|G1 has one file, so the action sits on the entry itself and not in a submenu.
        zoek(menu.items({u"U2|G1"_s}), u"Partituur delen…"_s)->actie();
        QCOMPARE(k.m->delen()->bestand.id, u"F3"_s);
        QCOMPARE(k.m->delen()->eigenaarId, std::optional(u"U2"_s));

        // Reuses the list made earlier; the outcome is read from the administration, because the
        // entries in that list are not rebuilt.
        zoek(eigen, u"Als favoriet markeren"_s)->actie();
        QVERIFY(k.a.werkMetId(u"E1"_s)->favoriet);

        zoek(menu.items({u"U2|G2"_s, u"E3"_s}), u"2 werken op het repertoire zetten van…"_s)->actie();
        // The ids went in as a set, which has no order, yet the identity lists them sorted, so the
        // same choice can be recognised again.
        QCOMPARE(k.m->naarRepertoire()->identiteit(), u"E3,U2|G2"_s);

        // The works are selected first, so that the last check can show that hiding them also
        // empties the selection.
        k.m->zetSelectie({u"U2|G1"_s, u"U2|G2"_s});
        zoek(menu.items({u"U2|G1"_s, u"U2|G2"_s}), u"2 werken verbergen"_s)->actie();
        QCOMPARE(k.a.bibliotheeklijsten().verborgenGeleend, (QStringList{u"U2|G1"_s, u"U2|G2"_s}));
        QVERIFY(k.m->selectie().isEmpty());
    }

    void privacy_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<bool>("prive");
        // One shared work is enough to offer making private. E2 already is, but it still counts in
        // the 2 and must stay private.
        QTest::newRow("gemengd wordt privé")
            << QStringList{u"E1"_s, u"E2"_s} << u"2 werken privé maken"_s << true;
        QTest::newRow("alle privé worden weer gedeeld") << QStringList{u"E2"_s} << u"Weer delen"_s << false;
    }
    void privacy() {
        QFETCH(QStringList, ids);
        QFETCH(QString, titel);
        QFETCH(bool, prive);
        Kastopstelling k;
        const QList<Rijmenu::Item> items = Rijmenu(*k.m).items(set(ids));
        const Rijmenu::Item* item = zoek(items, titel);
        // Stops the test with a clear failure when the title is missing, before the null pointer
        // would be used.
        QVERIFY(item);
        item->actie();
        for (const QString& id : ids)
            QCOMPARE(k.a.werkMetId(id)->prive, prive);
    }

    // Deleting from the menu first selects the menu's works, then asks about the own ones among them.
    void verwijderenVanuitMenu() {
        Kastopstelling k;
        // A different work is selected beforehand, to show that the menu's works replace the
        // selection and are not added to it.
        k.m->zetSelectie({u"E3"_s});
        zoek(Rijmenu(*k.m).items({u"E1"_s, u"U2|G1"_s}), u"Verwijderen…"_s)->actie();
        QCOMPARE(k.m->selectie(), (QSet<QString>{u"E1"_s, u"U2|G1"_s}));
        QVERIFY(k.m->verwijdering());
        // Two works are selected, but the question speaks of one: the borrowed U2|G1 is left out
        // and only E1 would be deleted.
        QCOMPARE(k.m->verwijdering()->titel(),
                 u"Het werk \u201CSonate\u201D, die bij 2 leerlingen op het repertoire staan verwijderen?"_s);
    }

    void overnemen() {
        Kastopstelling k;
        // The selection holds other works than the one in the menu, and taking over still clears
        // it.
        k.m->zetSelectie({u"U2|G1"_s, u"E1"_s});
        zoek(Rijmenu(*k.m).items({u"U2|G2"_s}), u"Overnemen in mijn bibliotheek"_s)->actie();
        QVERIFY(k.m->selectie().isEmpty());
        // No files to fetch: the take-over is done before the busy notice could be seen.
        QTRY_COMPARE(k.melding(), u"Overgenomen"_s);
        QVERIFY(!k.bezig());
        // The copy is added at the end of the own works and remembers which work it came from.
        QCOMPARE(k.a.werken().constLast().overgenomenVan->werkId, u"G2"_s);
    }

    // An own work and a colleague's with the same id are two rows; each row's menu acts on its own
    // work, and both together count as two.
    void gelijkeId() {
        Kastopstelling k;
        // Gives colleague U2 a work that is also called E3: theirs is titled Wals and has file F4,
        // while the own E3 is Menuet. An entry that looked only at the part after the bar would
        // pick the wrong one.
        k.metGelijkeId();
        Rijmenu menu(*k.m);
        const QList<Rijmenu::Item> geleend = menu.items({u"U2|E3"_s});
        QCOMPARE(regels(geleend), (QStringList{u"Bekijken…"_s, u"Partituur bekijken"_s, u"Partituur delen…"_s,
                                               u"-"_s, u"Op het repertoire zetten van…"_s, u"-"_s,
                                               u"Overnemen in mijn bibliotheek"_s, u"Verbergen"_s}));
        zoek(geleend, u"Bekijken…"_s)->actie();
        QCOMPARE(k.m->bekijken()->werk.titel, u"Wals"_s);
        zoek(geleend, u"Partituur bekijken"_s)->actie();
        QCOMPARE(k.m->kijken()->bestand.id, u"F4"_s);
        QCOMPARE(k.m->kijken()->eigenaarId, std::optional(u"U2"_s));
        // Clears the card that the menu entry opened, so that the next check can only pass if
        // openRij itself opens it.
        k.m->zetBekijken(std::nullopt);
        menu.openRij({u"U2|E3"_s});
        QCOMPARE(k.m->bekijken()->werk.titel, u"Wals"_s);
        QVERIFY(!k.m->bewerken());
        // Without the owner before the bar the same id leads to the own work, and so to the
        // editor.
        menu.openRij({u"E3"_s});
        QCOMPARE(k.m->bewerken()->titel, u"Menuet"_s);

        const QList<Rijmenu::Item> eigen = menu.items({u"E3"_s});
        QCOMPARE(regels(eigen).constFirst(), u"Bewerken…"_s);
        QVERIFY(!zoek(eigen, u"Verbergen"_s));
        zoek(eigen, u"Ster weghalen"_s)->actie();
        QVERIFY(!k.a.werkMetId(u"E3"_s)->favoriet);

        // Counted as two for the repertoire, but each group holds just one of them, so the other
        // entries keep the singular.
        QCOMPARE(regels(menu.items({u"E3"_s, u"U2|E3"_s})),
                 (QStringList{u"-"_s, u"2 werken op het repertoire zetten van…"_s, u"-"_s,
                              u"Overnemen in mijn bibliotheek"_s, u"Verbergen"_s, u"-"_s, u"Privé maken"_s,
                              u"Verwijderen…"_s}));
        // Hiding records the key with its owner, which leaves the own work with the same id
        // untouched.
        zoek(menu.items({u"E3"_s, u"U2|E3"_s}), u"Verbergen"_s)->actie();
        QCOMPARE(k.a.bibliotheeklijsten().verborgenGeleend, QStringList{u"U2|E3"_s});
        QVERIFY(k.a.werkMetId(u"E3"_s));
    }

    // An empty column means that this sheet must stay closed. Each row checks both, so opening the
    // wrong one fails as well.
    void openRij_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("bewerken");
        QTest::addColumn<QString>("bekijken");
        QTest::newRow("eigen werk in de editor") << QStringList{u"E2"_s} << u"E2"_s << QString();
        QTest::newRow("geleend werk op zijn kaart") << QStringList{u"U2|G2"_s} << QString() << u"U2|G2"_s;
        // A double click opens something only when it concerns one row; for two there is no single
        // work to show.
        QTest::newRow("twee rijen: niets") << QStringList{u"E1"_s, u"E2"_s} << QString() << QString();
        QTest::newRow("geen werk: niets") << QStringList{u"X9"_s} << QString() << QString();
    }
    void openRij() {
        QFETCH(QStringList, ids);
        QFETCH(QString, bewerken);
        QFETCH(QString, bekijken);
        Kastopstelling k;
        Rijmenu(*k.m).openRij(set(ids));
        // Turns "nothing open" into an empty string, which matches the empty columns without
        // dereferencing an empty optional.
        QCOMPARE(k.m->bewerken() ? k.m->bewerken()->id : QString(), bewerken);
        // Compares the full key and not the bare id, so the owner has to be right too: U2|G2, not
        // G2.
        QCOMPARE(k.m->bekijken() ? k.m->bekijken()->sleutel() : QString(), bekijken);
    }
};

// Runs without a GUI application, so these tests must not create widgets. There is still an event
// loop for the checks that wait.
QTEST_GUILESS_MAIN(RijmenuTest)
#include "RijmenuTest.moc"
