// The pupils' context menu: its items and their order, the years that follow today's date, restoring
// at once or archiving after a question, and the real menu over a host.
#include "../../Kern/Opstelling.h"
#include "Afdruk.h"

#include "Tarsendo/Leerlingen/Leerlingacties.h"
#include "Tarsendo/Leerlingen/Leerlingmenu.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Soort = Leerlingmenu::Item::Soort;

// Ann (L1) and Bert (L2) are active; Chris (L3) and Dirk (L4) archived.
struct Menu {
    Opstelling o;
    Administratie& a = o.maak();
    QStringList meldingen;
    int klaar = 0;
    // Declared last because it is built from a, and its callbacks write to meldingen and klaar.
    // They capture this, so a Menu must stay where it was made.
    LeerlingactiesModel model{a, [this] { ++klaar; }, [this](const QString& m) { meldingen.append(m); }};

    Menu() {
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academieMetGraden()});
        Leerling chris = leerling(u"L3"_s, u"A1"_s, u"Chris"_s);
        chris.actief = false;
        Leerling dirk = leerling(u"L4"_s, u"A1"_s, u"Dirk"_s);
        dirk.actief = false;
        a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s), leerling(u"L2"_s, u"A1"_s, u"Bert"_s), chris, dirk});
        // Set by hand to match Chris and Dirk; restoring both has to bring it down to 0.
        a.zetAantalGearchiveerd(2);
    }

    // The titles top to bottom, a divider as "—".
    QStringList titels(const QStringList& ids) const {
        QStringList uit;
        for (const Leerlingmenu::Item& item : Leerlingmenu::items(a, ids))
            uit.append(item.soort == Soort::scheiding ? u"—"_s : item.titel);
        return uit;
    }

    // Runs the first item of the kind and stops there. Enrolling and asking for lesson moments
    // each have two items, this year's before next year's, so kies() picks this year's. QFAIL
    // marks the test as failed but returns from this function only; the calling test goes on.
    void kies(const QStringList& ids, Soort soort) {
        for (const Leerlingmenu::Item& item : Leerlingmenu::items(a, ids))
            if (item.soort == soort)
                return item.actie(model);
        QFAIL("no such item");
    }
};

// The full menu in order, ten entries with the two dividers. The years come from jaar: 2025 gives
// 2025–2026 and 2026–2027. The caller supplies the parts that depend on the pupils: the enrol
// wording and the archive or restore title.
QStringList verwacht(const QString& inschrijven, const QString& laatste, qint64 jaar = 2025) {
    const QString dit = Schooljaar{jaar}.label();
    const QString volgend = Schooljaar{jaar + 1}.label();
    return {inschrijven + u" voor "_s + dit + u"…"_s,
            inschrijven + u" voor "_s + volgend + u"…"_s,
            u"—"_s,
            u"Lesmomenten ingeven voor "_s + dit + u"…"_s,
            u"Lesmomenten ingeven voor "_s + volgend + u"…"_s,
            u"Lesmomenten opvragen voor "_s + dit + u"…"_s,
            u"Lesmomenten opvragen voor "_s + volgend + u"…"_s,
            u"—"_s,
            laatste,
            u"Verwijderen…"_s};
}

} // namespace

class LeerlingmenuTest : public QObject {
    Q_OBJECT

private slots:
    void titels_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("titels");
        // A single pupil gets the bare verb, without a number in front.
        QTest::newRow("een actieve") << QStringList{u"L1"_s} << verwacht(u"Inschrijven"_s, u"Archiveren…"_s);
        // L3 is archived, but one active pupil among the chosen is enough to offer archiving
        // instead of restoring.
        QTest::newRow("drie") << QStringList{u"L1"_s, u"L2"_s, u"L3"_s}
                              << verwacht(u"3 leerlingen inschrijven"_s, u"Archiveren…"_s);
        QTest::newRow("twee gearchiveerd")
            << QStringList{u"L3"_s, u"L4"_s} << verwacht(u"2 leerlingen inschrijven"_s, u"Terugzetten"_s);
        // An unknown id is not an archived pupil.
        QTest::newRow("gearchiveerd en onbekend")
            << QStringList{u"L3"_s, u"weg"_s} << verwacht(u"2 leerlingen inschrijven"_s, u"Archiveren…"_s);
        // With no ids "all are archived" would hold by default, so the empty choice needs its own
        // row: it must not offer restoring.
        QTest::newRow("geen") << QStringList() << verwacht(u"0 leerlingen inschrijven"_s, u"Archiveren…"_s);
    }
    void titels() {
        QFETCH(QStringList, ids);
        QFETCH(QStringList, titels);
        Menu m;
        QCOMPARE(m.titels(ids), titels);
        // One ellipsis character, never three dots; only deleting is destructive.
        for (const Leerlingmenu::Item& item : Leerlingmenu::items(m.a, ids)) {
            QVERIFY(!item.titel.contains(u"..."_s));
            // Compares in both directions: deleting must be marked and the other kinds must not
            // be.
            QCOMPARE(item.destructief, item.soort == Soort::verwijderen);
        }
    }

    // The years follow today's date: on 1 September both move on.
    void jarenVolgenVandaag() {
        Menu m;
        // 23:00 on 31 August 2026 in Brussels still falls in school year 2025; an hour later it is
        // 2026. The store's own school year stays at 2025 throughout, so the titles must follow
        // the clock.
        m.o.klok.zet(dagInBrussel(2026, 8, 31, 23));
        QCOMPARE(m.titels({u"L1"_s}), verwacht(u"Inschrijven"_s, u"Archiveren…"_s, 2025));
        m.o.klok.zet(dagInBrussel(2026, 9, 1, 0));
        QCOMPARE(m.titels({u"L1"_s}), verwacht(u"Inschrijven"_s, u"Archiveren…"_s, 2026));
    }

    // Each item sets what its title says, for the ids in the host's order.
    void itemsZettenDeVraag() {
        Menu m;
        // Bert before Ann, the reverse of the store's order, so a menu that sorted the ids would
        // fail the comparisons below.
        const QStringList ids{u"L2"_s, u"L1"_s};
        m.kies(ids, Soort::inschrijven);
        QCOMPARE(*m.model.openVraag(), Leerlingvraag::inschrijven(ids, Schooljaar{2025}));
        m.kies(ids, Soort::opvragen);
        QCOMPARE(*m.model.openVraag(), Leerlingvraag::opvragen(ids, Schooljaar{2025}));
        m.kies({u"L1"_s, u"L3"_s}, Soort::archiveren); // one active, one archived
        QCOMPARE(*m.model.openVraag(), Leerlingvraag::archiveren({u"L1"_s, u"L3"_s}));
        m.kies(ids, Soort::verwijderen);
        QCOMPARE(m.model.titel(), u"2 leerlingen, met hun inschrijvingen en lessen verwijderen?"_s);
        QVERIFY(m.meldingen.isEmpty());
        QCOMPARE(m.klaar, 0);
        // Choosing an item has so far only set a question: no notice, no klaar and nothing
        // written.
        QVERIFY(m.o.schrijfacties().isEmpty());
    }

    // Restoring two archived pupils needs no question: both are back, one notice, then `klaar`.
    void terugzettenZonderVraag() {
        Menu m;
        // Checked right after the call without waiting, so restoring must be complete when the
        // item's action returns. The archived count goes from 2 to 0.
        m.kies({u"L3"_s, u"L4"_s}, Soort::terugzetten);
        QCOMPARE(m.model.dialoog(), LeerlingactiesModel::Dialoog::geen);
        QVERIFY(m.a.leerlingMetId(u"L3"_s)->actief);
        QVERIFY(m.a.leerlingMetId(u"L4"_s)->actief);
        QCOMPARE(m.a.aantalGearchiveerd(), 0);
        QCOMPARE(m.meldingen, QStringList{u"2 leerlingen teruggezet"_s});
        QCOMPARE(m.klaar, 1);
    }

    // Deleting from the menu notifies and runs `klaar` only once confirmed.
    void verwijderenNaBevestiging() {
        Menu m;
        m.kies({u"L1"_s}, Soort::verwijderen);
        // Closing the question unanswered must leave no trace; the same item is then chosen again
        // and confirmed.
        m.model.sluit();
        QVERIFY(m.meldingen.isEmpty());
        QCOMPARE(m.klaar, 0);
        m.kies({u"L1"_s}, Soort::verwijderen);
        // No event loop runs between this call and the checks, so the deletion, the notice and
        // klaar must all be done by the time the task is returned.
        QCoro::Task<> taak = m.model.bevestig();
        QVERIFY(!m.a.leerlingMetId(u"L1"_s));
        QCOMPARE(m.meldingen, QStringList{u"1 leerling verwijderd"_s});
        QCOMPARE(m.klaar, 1);
    }

    // The real menu over a host: the same titles in order, and "Archiveren…" asks first.
    void menuOverEenHost() {
        Menu m;
        QWidget host;
        host.resize(400, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QStringList meldingen;
        int klaar = 0;
        // This object gets its own counter and list, so the checks below do not mix with those of
        // the fixture's model.
        Leerlingacties acties(
            m.a, &host, [&klaar] { ++klaar; }, [&meldingen](const QString& t) { meldingen.append(t); });
        QMenu menu(&host);
        const QStringList ids{u"L1"_s, u"L2"_s};
        Leerlingmenu::vul(menu, ids, acties);
        QStringList titels;
        QAction* archiveren = nullptr;
        for (QAction* actie : menu.actions()) {
            titels.append(actie->isSeparator() ? u"—"_s : actie->text());
            // Matched on the exact text, including the single ellipsis character; three dots would
            // leave the pointer null and fail the check further down.
            if (actie->text() == u"Archiveren…"_s)
                archiveren = actie;
        }
        QCOMPARE(titels, verwacht(u"2 leerlingen inschrijven"_s, u"Archiveren…"_s));
        // The item carries its destructive mark as a dynamic property on the action, and deleting
        // is the last one.
        QVERIFY(menu.actions().constLast()->property("destructief").toBool());
        // popup() returns at once, where exec() would wait for a choice; the test hides the menu
        // itself.
        menu.popup(host.mapToGlobal(QPoint(20, 20)));
        afdruk(menu, u"leerlingmenu"_s);
        menu.hide();

        QVERIFY(archiveren);
        archiveren->trigger();
        // The box exists as soon as the action has run but may appear a little later, hence the
        // wait for it to be visible.
        QMessageBox* venster = acties.vraagvenster();
        QVERIFY(venster);
        QTRY_VERIFY(venster->isVisible());
        QCOMPARE(venster->text(), u"2 leerlingen archiveren?"_s);
        afdruk(*venster, u"archiveervraag"_s);
        QVERIFY(meldingen.isEmpty());
        for (QAbstractButton* knop : venster->buttons())
            if (knop->text() == u"Archiveer"_s)
                knop->click();
        QCOMPARE(meldingen, QStringList{u"2 leerlingen gearchiveerd"_s});
        QCOMPARE(klaar, 1);
        QVERIFY(!m.a.leerlingMetId(u"L1"_s)->actief);
        // Confirming also clears up: neither the box nor the pending question is left for the next
        // action.
        QVERIFY(!acties.vraagvenster());
        QVERIFY(!acties.openVraag());
    }
};

QTEST_MAIN(LeerlingmenuTest)
#include "LeerlingmenuTest.moc"
