// The band under the library table: its texts by the selection, the delete question and the deletion,
// export and privacy of the own works, and the take-over of borrowed works one after the other.
#include "Kastopstelling.h"

#include "Tarsendo/Bibliotheek/Selectiebalk.h"

#include <QCoro/QCoroTask>

#include <QTest>

namespace {

// List order is kept, so comparing the result also checks the order of the works. A borrowed work
// gives its bare id: the key U2|G1 comes out as G1, so works of two owners with the same id look
// alike here.
QStringList idsVan(const QList<Kastwerk>& werken) {
    QStringList uit;
    for (const Kastwerk& werk : werken)
        uit.append(werk.id());
    return uit;
}

// Turns a row's list into the set the model takes. Order and duplicates are lost, so a row that
// named an id twice would select it once.
QSet<QString> set(const QStringList& ids) {
    return QSet<QString>(ids.cbegin(), ids.cend());
}

} // namespace

// Tests that need a library build their own Kastopstelling, so a deletion or a take-over in one
// row can't reach the next. In it k.m is the model that holds the selection and the open
// questions, and k.a holds the works themselves.
class SelectiebalkTest : public QObject {
    Q_OBJECT

private slots:
    // An empty expected text stands for a button that is absent, because inhoud() reads the
    // optional texts with value_or(QString()).
    void inhoud_data() {
        QTest::addColumn<QStringList>("selectie");
        QTest::addColumn<QString>("aantal");
        QTest::addColumn<QString>("overnemen");
        QTest::addColumn<QString>("repertoire");
        QTest::addColumn<QString>("prive");
        QTest::newRow("één eigen") << QStringList{u"E1"_s} << u"1 geselecteerd"_s << QString()
                                   << u"Op het repertoire zetten van…"_s << u"Privé maken"_s;
        QTest::newRow("één geleend, één eigen")
            << QStringList{u"U2|G1"_s, u"E1"_s} << u"2 geselecteerd"_s << u"1 geleende overnemen"_s
            << u"2 werken op het repertoire zetten van…"_s << u"Privé maken"_s;
        // E2 is the one own work in this selection and it is already private, so the offer turns
        // round to "Weer delen". The borrowed works have no say in it.
        QTest::newRow("twee geleend, één eigen privé")
            << QStringList{u"U2|G1"_s, u"U2|G2"_s, u"E2"_s} << u"3 geselecteerd"_s
            << u"2 geleende overnemen"_s << u"3 werken op het repertoire zetten van…"_s << u"Weer delen"_s;
        QTest::newRow("alleen geleend")
            << QStringList{u"U2|G1"_s, u"U2|G2"_s} << u"2 geselecteerd"_s
            << u"Overnemen in mijn bibliotheek"_s << u"2 werken op het repertoire zetten van…"_s << QString();
        // The duplicate is not offered: no second copy of a work the teacher already has.
        QTest::newRow("geleend dubbel") << QStringList{u"U2|G3"_s} << u"1 geselecteerd"_s << QString()
                                        << u"Op het repertoire zetten van…"_s << QString();
        QTest::newRow("geleend en dubbel")
            << QStringList{u"U2|G1"_s, u"U2|G3"_s} << u"2 geselecteerd"_s << u"1 geleende overnemen"_s
            << u"2 werken op het repertoire zetten van…"_s << QString();
        // X9 belongs to no work, yet both counts say 3: they follow the selected keys, not the
        // works found for them. The privacy text looks at E2 and E3 only, and one work that isn't
        // private is enough for "Privé maken".
        QTest::newRow("verdwenen id telt mee")
            << QStringList{u"X9"_s, u"E2"_s, u"E3"_s} << u"3 geselecteerd"_s << QString()
            << u"3 werken op het repertoire zetten van…"_s << u"Privé maken"_s;
    }
    void inhoud() {
        QFETCH(QStringList, selectie);
        QFETCH(QString, aantal);
        QFETCH(QString, overnemen);
        QFETCH(QString, repertoire);
        QFETCH(QString, prive);
        Kastopstelling k;
        k.m->zetSelectie(set(selectie));
        const Selectiebalk::Inhoud inhoud = Selectiebalk(*k.m).inhoud();
        QCOMPARE(inhoud.aantal, aantal);
        QCOMPARE(inhoud.overnemen.value_or(QString()), overnemen);
        QCOMPARE(inhoud.repertoire, repertoire);
        QCOMPARE(inhoud.prive.value_or(QString()), prive);
        // Export and deletion need an own work, just as the privacy button does, so the privacy
        // text serves as the expected value for all three. A row with only borrowed works expects
        // false here.
        QCOMPARE(inhoud.exporteren, !prive.isEmpty());
        QCOMPARE(inhoud.verwijderen, !prive.isEmpty());
        QCOMPARE(inhoud.allePrive, prive == u"Weer delen"_s);
    }

    // The works come in the order the table shows them (by title), never in the set's hash order.
    void inToonvolgorde() {
        Kastopstelling k;
        // The keys are given out of order on purpose, with two that belong to no work, X9 and A0.
        k.m->zetSelectie({u"X9"_s, u"U2|G1"_s, u"E3"_s, u"E1"_s, u"U2|G2"_s, u"E2"_s, u"A0"_s});
        const Selectiebalk balk(*k.m);
        QCOMPARE(idsVan(balk.gekozenEigen()), (QStringList{u"E2"_s, u"E3"_s, u"E1"_s}));
        QCOMPARE(idsVan(balk.gekozenGeleende()), (QStringList{u"G1"_s, u"G2"_s}));
        // Own and borrowed works are mixed by title. Keys without a work come last, A0 before X9,
        // although the selection named X9 first.
        QCOMPARE(k.m->inToonvolgorde(k.m->selectie()),
                 (QStringList{u"U2|G1"_s, u"E2"_s, u"U2|G2"_s, u"E3"_s, u"E1"_s, u"A0"_s, u"X9"_s}));
        // A filter that hides rows keeps their works, after the shown ones in shelf order.
        k.m->zetVanFilter(u""_s);
        // The borrowed keys now follow the three own ones instead of standing between them, but
        // still come before the keys that have no work at all.
        QCOMPARE(k.m->inToonvolgorde(k.m->selectie()),
                 (QStringList{u"E2"_s, u"E3"_s, u"E1"_s, u"U2|G1"_s, u"U2|G2"_s, u"A0"_s, u"X9"_s}));
        // Borrowed works stay part of what the bar acts on after the filter is set, and keep their
        // order among themselves.
        QCOMPARE(idsVan(balk.gekozenGeleende()), (QStringList{u"G1"_s, u"G2"_s}));
    }

    // E1 is on the repertoire of two pupils, E2 of one and E3 of nobody. That gives 2 + 1 + 0 = 3
    // for the row with all three, where the borrowed U2|G1 adds neither a work nor a pupil.
    void verwijdervraag_data() {
        QTest::addColumn<QStringList>("selectie");
        QTest::addColumn<QString>("titel");
        QTest::newRow("één werk van niemand")
            << QStringList{u"E3"_s} << u"Het werk \u201CMenuet\u201D verwijderen?"_s;
        QTest::newRow("één werk bij twee leerlingen")
            << QStringList{u"E1"_s}
            << u"Het werk \u201CSonate\u201D, die bij 2 leerlingen op het repertoire staan verwijderen?"_s;
        QTest::newRow("twee werken, één bij één leerling")
            << QStringList{u"E2"_s, u"E3"_s}
            << u"2 werken, dat bij 1 leerling op het repertoire staat verwijderen?"_s;
        QTest::newRow("drie werken bij drie leerlingen, geleende niet")
            << QStringList{u"E1"_s, u"E2"_s, u"E3"_s, u"U2|G1"_s}
            << u"3 werken, die bij 3 leerlingen op het repertoire staan verwijderen?"_s;
        // The title holds markup characters and must come back from titel() exactly as typed,
        // without escaping.
        QTest::newRow("titel met opmaak blijft tekst")
            << QStringList{u"E9"_s} << u"Het werk \u201C<b>Vet</b> & zo\u201D verwijderen?"_s;
    }
    void verwijdervraag() {
        QFETCH(QStringList, selectie);
        QFETCH(QString, titel);
        Kastopstelling k;
        // E9 is added for every row, though only the last one selects it. The list is read,
        // extended and set back whole, so the works of the set-up stay.
        QList<Werk> werken = k.a.werken();
        werken.append(kastwerk(u"E9"_s, u"<b>Vet</b> & zo"_s, u"Iemand"_s));
        k.a.zetWerken(werken);
        k.m->zetSelectie(set(selectie));
        Selectiebalk(*k.m).vraagVerwijderen();
        // A failed check leaves the test here, before the lines below dereference the question.
        QVERIFY(k.m->verwijdering());
        QCOMPARE(k.m->verwijdering()->titel(), titel);
        QCOMPARE(k.m->verwijdering()->uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
        QCOMPARE(k.m->verwijdering()->knop, u"Verwijder"_s);
    }

    void zonderEigenWerkGeenVraag() {
        Kastopstelling k;
        // One key is a colleague's work and the other matches nothing, so there is nothing the
        // teacher could delete and no question may open.
        k.m->zetSelectie({u"U2|G1"_s, u"X9"_s});
        Selectiebalk(*k.m).vraagVerwijderen();
        QVERIFY(!k.m->verwijdering());
    }

    // The question deletes the works it was asked about, whatever was selected meanwhile.
    void verwijderen_data() {
        QTest::addColumn<QStringList>("selectie");
        QTest::addColumn<QString>("melding");
        QTest::newRow("één") << QStringList{u"E3"_s} << u"1 werk verwijderd"_s;
        QTest::newRow("twee") << QStringList{u"E1"_s, u"E3"_s, u"U2|G1"_s} << u"2 werken verwijderd"_s;
    }
    void verwijderen() {
        QFETCH(QStringList, selectie);
        QFETCH(QString, melding);
        Kastopstelling k;
        k.m->zetSelectie(set(selectie));
        Selectiebalk(*k.m).vraagVerwijderen();
        // The question is copied before the selection changes, and carried out from that copy. If
        // uitvoeren() read the selection at that moment, it would delete E2, which neither row
        // asked about.
        const Verwijdering vraag = *k.m->verwijdering();
        k.m->zetSelectie({u"E2"_s});
        vraag.uitvoeren();
        QCOMPARE(k.melding(), melding);
        QVERIFY(!k.bezig());
        // E2 was selected when the deletion ran and still exists, so the selection is emptied as a
        // whole, not just stripped of the deleted ids.
        QVERIFY(k.m->selectie().isEmpty());
        QVERIFY(k.a.werkMetId(u"E2"_s));
        for (const QString& id : selectie)
            QVERIFY(!k.a.werkMetId(id));
    }

    void prive_data() {
        QTest::addColumn<QStringList>("selectie");
        QTest::addColumn<bool>("prive");
        // The expected value is the state after the press. With E2 as the only own work, and
        // private, pressing shares it again; in the next row E1 isn't private, so all three end up
        // private, E2 included.
        QTest::newRow("alle privé: weer delen") << QStringList{u"E2"_s, u"U2|G1"_s} << false;
        QTest::newRow("één niet privé: privé maken") << QStringList{u"E1"_s, u"E2"_s, u"E3"_s} << true;
    }
    void prive() {
        QFETCH(QStringList, selectie);
        QFETCH(bool, prive);
        Kastopstelling k;
        k.m->zetSelectie(set(selectie));
        const Selectiebalk balk(*k.m);
        // The argument is the present state, not the wanted one: true means that all are private
        // now, and makes them shared. Passing the wanted value would turn the button round.
        balk.zetGekozenPrive(balk.inhoud().allePrive);
        for (const Kastwerk& werk : balk.gekozenEigen())
            QCOMPARE(k.a.werkMetId(werk.id())->prive, prive);
        QCOMPARE(k.m->selectie(), set(selectie));
    }

    void exporteerSelectie() {
        Kastopstelling k;
        k.m->zetSelectie({u"U2|G1"_s, u"E3"_s, u"E2"_s});
        Selectiebalk(*k.m).exporteerSelectie();
        QVERIFY(k.m->exporteren());
        const QString csv = k.m->teBewaren().value_or(QString());
        // Position 0 doesn't count as found either, so something has to stand before the first
        // title. The next check then holds the works to title order, and the one after it keeps a
        // borrowed title out of the export.
        QVERIFY(csv.indexOf(u"Etude"_s) > 0);
        QVERIFY(csv.indexOf(u"Menuet"_s) > csv.indexOf(u"Etude"_s));
        QVERIFY(!csv.contains(u"Czardas"_s));
        QCOMPARE(k.m->selectie().size(), 3);
    }

    void naarRepertoire() {
        Kastopstelling k;
        k.m->zetSelectie({u"U2|G1"_s, u"X9"_s, u"E1"_s});
        Selectiebalk(*k.m).naarRepertoire();
        // Unlike deletion and export, this step accepts borrowed works. X9 drops out because no
        // work belongs to it, but it stays in the selection, which keeps its three keys.
        QCOMPARE(idsVan(k.m->naarRepertoire()->werken), (QStringList{u"G1"_s, u"E1"_s}));
        QCOMPARE(k.m->selectie().size(), 3);
    }

    // The bar takes over only what the menu would: the duplicate G3 is left alone.
    void overnemenUitDeBalk() {
        Kastopstelling k;
        k.m->zetSelectie({u"U2|G2"_s, u"U2|G3"_s, u"E1"_s});
        Selectiebalk(*k.m).overnemen();
        // The selection is empty as soon as the call returns, while the copy is still to finish.
        // That is why the message below is waited for and this is checked directly.
        QVERIFY(k.m->selectie().isEmpty());
        QTRY_COMPARE(k.melding(), u"Overgenomen"_s);
        // Four is the three own works plus one copy, of G2. A copy of G3 would make it five.
        QCOMPARE(k.a.werken().size(), 4);
        QCOMPARE(k.a.werken().constLast().overgenomenVan->werkId, u"G2"_s);
    }

    // An own work and a colleague's with the same id: selected, counted and acted on apart.
    void gelijkeId() {
        Kastopstelling k;
        k.metGelijkeId();
        // One bar is used for all the selections below, which works only because it asks the model
        // again at each call and keeps no works of its own.
        const Selectiebalk balk(*k.m);
        // Titles are compared here because the ids can't tell the two apart: both works are called
        // E3, the own one Menuet and the colleague's Wals.
        const auto titels = [](const QList<Kastwerk>& werken) {
            QStringList uit;
            for (const Kastwerk& werk : werken)
                uit.append(werk.werk.titel);
            return uit;
        };
        k.m->zetSelectie({u"U2|E3"_s});
        QCOMPARE(titels(balk.gekozenGeleende()), QStringList{u"Wals"_s});
        QVERIFY(balk.gekozenEigen().isEmpty());
        QCOMPARE(balk.inhoud().overnemen, std::optional(u"Overnemen in mijn bibliotheek"_s));
        QVERIFY(!balk.inhoud().verwijderen);
        balk.vraagVerwijderen();
        QVERIFY(!k.m->verwijdering());

        k.m->zetSelectie({u"E3"_s});
        QCOMPARE(titels(balk.gekozenEigen()), QStringList{u"Menuet"_s});
        QVERIFY(balk.gekozenGeleende().isEmpty());
        QVERIFY(!balk.inhoud().overnemen);

        k.m->zetSelectie({u"E3"_s, u"U2|E3"_s});
        const Selectiebalk::Inhoud inhoud = balk.inhoud();
        QCOMPARE(inhoud.aantal, u"2 geselecteerd"_s);
        QCOMPARE(inhoud.overnemen, std::optional(u"1 geleende overnemen"_s));
        QCOMPARE(inhoud.repertoire, u"2 werken op het repertoire zetten van…"_s);
        balk.naarRepertoire();
        // The identity joins the full keys, owner included, in table order. With bare ids both
        // parts would read E3.
        QCOMPARE(k.m->naarRepertoire()->identiteit(), u"E3,U2|E3"_s);
        balk.vraagVerwijderen();
        QCOMPARE(k.m->verwijdering()->titel(), u"Het werk \u201CMenuet\u201D verwijderen?"_s);
        // False says that not all chosen works are private yet, so the call makes them private.
        balk.zetGekozenPrive(false);
        QVERIFY(k.a.werkMetId(u"E3"_s)->prive);

        balk.overnemen();
        QTRY_COMPARE(k.melding(), u"Overgenomen"_s);
        QCOMPARE(k.a.werken().size(), 4);
        const Werk kopie = k.a.werken().constLast();
        QCOMPARE(kopie.titel, u"Wals"_s);
        QCOMPARE(kopie.overgenomenVan->eigenaarId, u"U2"_s);
        QCOMPARE(kopie.overgenomenVan->werkId, u"E3"_s);
        // The copy must not take the place of the own work with the same id: E3 is still Menuet
        // after Wals has been added.
        QCOMPARE(k.a.werkMetId(u"E3"_s)->titel, u"Menuet"_s);
    }

    // The first column is the number attempted, not the number that succeeded: 3 attempted with
    // one failed title gives "2 van 3". A single failed work gets its own sentence, without a
    // count.
    void overnamemelding_data() {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QStringList>("mislukt");
        QTest::addColumn<QString>("melding");
        QTest::newRow("één") << 1 << QStringList{} << u"Overgenomen"_s;
        QTest::newRow("drie") << 3 << QStringList{} << u"3 werken overgenomen"_s;
        QTest::newRow("één mislukt") << 1 << QStringList{u"Czardas"_s}
                                     << u"\u201CCzardas\u201D kon niet overgenomen worden"_s;
        QTest::newRow("twee van drie")
            << 3 << QStringList{u"Czardas"_s}
            << u"2 van 3 werken overgenomen; niet overgenomen: \u201CCzardas\u201D"_s;
    }
    void overnamemelding() {
        QFETCH(int, aantal);
        QFETCH(QStringList, mislukt);
        QFETCH(QString, melding);
        QCOMPARE(Selectiebalk::overnamemelding(aantal, mislukt), melding);
    }

    // One after the other, in the list's order; a work the colleague no longer lends is named, not
    // counted as done.
    void voerOvernameUit() {
        Kastopstelling k;
        Kastwerk weg{kastwerk(u"U2|G8"_s, u"Weg"_s, u"Niemand"_s), u"U2"_s, u"Bart"_s};
        // The failing work stands in the middle, to show that the one after it is still taken
        // over. G2 goes before G1, against the title order, so a take-over that sorted the works
        // would be noticed.
        const QList<Kastwerk> werken = k.m->kastwerkenMetSleutels({u"U2|G2"_s}) + QList<Kastwerk>{weg} +
                                       k.m->kastwerkenMetSleutels({u"U2|G1"_s});
        // Runs an event loop until the task has finished, so the message and the works can be
        // compared at once.
        QCoro::waitFor(Selectiebalk::voerOvernameUit(&k.a, werken));
        QCOMPARE(k.melding(), u"2 van 3 werken overgenomen; niet overgenomen: \u201CWeg\u201D"_s);
        QStringList herkomst;
        // The administration lists the copies in the order they were added. Own works have no
        // origin and are skipped.
        for (const Werk& werk : k.a.werken())
            if (werk.overgenomenVan)
                herkomst.append(werk.overgenomenVan->werkId);
        QCOMPARE(herkomst, (QStringList{u"G2"_s, u"G1"_s}));
    }
};

// No widgets are made here, as the bar is tested through its model, so an application without a
// GUI is enough.
QTEST_GUILESS_MAIN(SelectiebalkTest)
#include "SelectiebalkTest.moc"
