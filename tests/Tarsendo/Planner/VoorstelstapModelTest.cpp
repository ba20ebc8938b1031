#include "Voorstelschool.h"

#include "Tarsendo/Planner/ToewijzingModel.h"
#include "Tarsendo/Planner/VoorstelstapModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Actie = VoorstelstapModel::Menuitem::Actie;
using Reden = Roosterplanner::Reden;

namespace {

// The sheet's model and the step's, on the school.
struct Stap {
    Voorstelschool s;
    ToewijzingModel toewijzing{s.a, s.o.voorkeuren, {}, {}, s.o.klok};
    VoorstelstapModel m{s.a, toewijzing};
};

QStringList ledenVan(const VoorstelstapModel& m, const QString& uur) {
    return ids(m.ledenVanUur(uur));
}

} // namespace

class VoorstelstapModelTest : public QObject {
    Q_OBJECT

private slots:
    // Before the first run the button makes a proposal, clearing is off and the note shows; after it
    // the button updates, clearing is on and the note is gone. The option is the sheet's `herschik`.
    void werkbalk() {
        Stap t;
        t.s.a.wisVoorstel(u"A1"_s);
        VoorstelstapModel& m = t.m;
        QCOMPARE(m.verdeelknop().tekst, u"Maak voorstel"_s);
        QCOMPARE(m.verdeelknop().symbool, u"sparkles"_s);
        QCOMPARE(m.verdeelknop().hulp, u"De app verdeelt iedereen met lesmomenten over de lesuren"_s);
        QCOMPARE(m.meer(),
                 (QList<VoorstelstapModel::Menuitem>{{u"Opnieuw van nul"_s, Actie::opnieuw, false, true},
                                                     {u"Voorstel wissen"_s, Actie::wis, true, false}}));
        QVERIFY(
            m.notitie().value().startsWith(u"Nog geen voorstel: dit is het rooster zoals het nu staat."_s));
        QCOMPARE(m.uitslagtekst(), u"2 geplaatst · 0 op voorkeur · 4 niet geplaatst"_s);

        QSignalSpy gewijzigd(&m, &VoorstelstapModel::gewijzigd);
        m.zetHerschik(true);
        QVERIFY(t.toewijzing.herschik());
        QVERIFY(m.herschik());
        QVERIFY(!gewijzigd.isEmpty());
        m.zetHerschik(false);

        m.verdeel(false);
        QCOMPARE(m.verdeelknop().tekst, u"Werk voorstel bij"_s);
        QCOMPARE(
            m.verdeelknop().hulp,
            u"Wat je zelf verzette blijft staan; nieuwe leerlingen en gewijzigde lesmomenten komen erbij"_s);
        QVERIFY(m.meer().at(1).aan);
        QCOMPARE(m.notitie(), std::nullopt);
        // Dirk, no longer pinned, finds his only hour full.
        QCOMPARE(t.toewijzing.melding(), std::optional(u"1 leerling heeft geen plaats."_s));
        QCOMPARE(m.uitslagtekst(), u"5 geplaatst · 3 op voorkeur · 1 niet geplaatst"_s);
    }

    // A run with pupils who fit nowhere: the bottom bar and the result line count them alike, and
    // their reasons are kept for the unplaced box.
    void uitslag_data() {
        QTest::addColumn<int>("vol");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QString>("uitslag");
        QTest::newRow("iedereen past")
            << 0 << u"Iedereen heeft een plaats."_s << u"6 geplaatst · 3 op voorkeur · 0 niet geplaatst"_s;
        QTest::newRow("een") << 1 << u"1 leerling heeft geen plaats."_s
                             << u"6 geplaatst · 3 op voorkeur · 1 niet geplaatst"_s;
        QTest::newRow("twee") << 2 << u"2 leerlingen hebben geen plaats."_s
                              << u"6 geplaatst · 3 op voorkeur · 2 niet geplaatst"_s;
    }
    void uitslag() {
        QFETCH(int, vol);
        QFETCH(QString, melding);
        QFETCH(QString, uitslag);
        Stap t;
        t.s.voegVolleToe(vol);
        t.toewijzing.zetRedenen({{u"e1"_s, Reden::geenLesmomenten}});
        t.m.verdeel(false);
        QCOMPARE(t.toewijzing.melding(), std::optional(melding));
        QCOMPARE(t.m.uitslagtekst(), uitslag);
        QCOMPARE(t.toewijzing.redenen().size(), vol);
        for (const QString& id : t.toewijzing.redenen().keys())
            QCOMPARE(t.toewijzing.redenen().value(id), Reden::allesVol);
        const QList<NietgeplaatstvakModel::Regel> regels = t.m.nietgeplaatstvak().regels();
        QCOMPARE(regels.size(), vol);
        for (const NietgeplaatstvakModel::Regel& regel : regels)
            QCOMPARE(regel.reden, std::optional(u"de opgegeven lesmomenten zitten vol"_s));
    }

    // A run writes only the proposals it changes: the teacher's pin stays, pupils with an hour stay
    // where they are, pupils without lesson moments are left alone, and a choice of an hour that is
    // gone is cleaned first. The same run again writes nothing.
    void maken() {
        Stap t;
        t.s.a.wijzigInschrijvingen(
            [](QList<Inschrijving>& l) { l[1].lesmomenten.append(lesmomentkeuze(u"weg"_s)); });
        t.s.vergeet();
        t.m.verdeel(false);
        // Ann twice: cleaned, then placed.
        QCOMPARE(t.s.bewaard(), (QStringList{u"e1"_s, u"e1"_s, u"e2"_s, u"e3"_s}));
        QCOMPARE(t.s.in(u"e1"_s).lesmomenten.size(), 1);
        QCOMPARE(t.s.voorstel(u"e1"_s), (Lesuurvoorstel{u"M1"_s, false}));
        QCOMPARE(t.s.voorstel(u"e2"_s), (Lesuurvoorstel{u"M2"_s, false}));
        QCOMPARE(t.s.voorstel(u"e3"_s), (Lesuurvoorstel{u"D1"_s, false}));
        QCOMPARE(t.s.voorstel(u"e4"_s), (Lesuurvoorstel{u"M2"_s, true}));
        for (const QString& id : {u"e5"_s, u"e6"_s, u"e7"_s})
            QCOMPARE(t.s.voorstel(id), std::nullopt);

        t.s.vergeet();
        t.m.verdeel(false);
        QCOMPARE(t.s.bewaard(), QStringList());
    }

    // Updating keeps the pins, also a pupil pinned as not placed; starting over forgets them, here
    // leaving Dirk without a place because his only hour is full.
    void bijwerkenEnOpnieuw() {
        Stap t;
        t.m.verdeel(false);
        // The board redraws on the store's change.
        QSignalSpy gewijzigd(&t.m, &VoorstelstapModel::gewijzigd);
        QCOMPARE(t.toewijzing.melding(), std::optional(u"Iedereen heeft een plaats."_s));
        t.m.nietgeplaatstvak().ontvang({u"inschrijving:e2"_s});
        QVERIFY(!gewijzigd.isEmpty());
        // The bottom bar and the board's count say the same of the pupil moved out.
        QCOMPARE(t.toewijzing.melding(), std::optional(u"1 leerling heeft geen plaats."_s));
        QVERIFY(t.m.uitslagtekst().endsWith(u" · 1 niet geplaatst"_s));
        t.m.verdeel(false);
        QCOMPARE(t.s.voorstel(u"e2"_s), (Lesuurvoorstel{std::nullopt, true}));
        QCOMPARE(t.s.voorstel(u"e4"_s), (Lesuurvoorstel{u"M2"_s, true}));
        QCOMPARE(ids(t.m.ongeplaatsten()), QStringList{u"e2"_s});

        t.m.kies(Actie::opnieuw);
        QCOMPARE(t.s.voorstel(u"e4"_s), std::nullopt);
        QCOMPARE(t.s.voorstel(u"e2"_s), (Lesuurvoorstel{u"M2"_s, false}));
        QCOMPARE(t.toewijzing.redenen(), (QMap<QString, Reden>{{u"e4"_s, Reden::allesVol}}));
        QCOMPARE(t.toewijzing.melding(), std::optional(u"1 leerling heeft geen plaats."_s));
        QCOMPARE(ids(t.m.ongeplaatsten()), QStringList{u"e4"_s});
    }

    // A pupil dragged off the board into the unplaced box stands there and is counted there, by the
    // result line and the bottom bar alike, with or without lesson moments, also through an update.
    void uitHetBord_data() {
        QTest::addColumn<QString>("wie");
        QTest::newRow("met lesmomenten") << u"e2"_s;
        QTest::newRow("zonder lesmomenten") << u"e5"_s;
    }
    void uitHetBord() {
        QFETCH(QString, wie);
        Stap t;
        t.m.verdeel(false);
        QVERIFY(t.m.uitslagtekst().endsWith(u" · 0 niet geplaatst"_s));
        QVERIFY(t.m.nietgeplaatstvak().ontvang({u"inschrijving:"_s + wie}));
        for (int run = 0; run < 2; ++run) {
            QCOMPARE(ids(t.m.ongeplaatsten()), QStringList{wie});
            QCOMPARE(t.m.nietgeplaatstvak().titel(), u"Niet geplaatst \u2014 1"_s);
            QCOMPARE(ids(t.m.zonderKeuzes()), QStringList{u"e6"_s});
            QVERIFY(t.m.uitslagtekst().endsWith(u" · 1 niet geplaatst"_s));
            QCOMPARE(t.toewijzing.melding(), std::optional(u"1 leerling heeft geen plaats."_s));
            t.m.verdeel(false);
        }
    }

    // Without the option a pupil with an hour is not the planner's to move, preferences elsewhere or
    // not; with it, Gus is handed to the planner.
    void herschikken_data() {
        QTest::addColumn<bool>("herschik");
        QTest::newRow("uit") << false;
        QTest::newRow("aan") << true;
    }
    void herschikken() {
        QFETCH(bool, herschik);
        Stap t;
        t.m.zetHerschik(herschik);
        t.m.verdeel(false);
        const bool verdeeld = t.s.voorstel(u"e7"_s).has_value() || t.toewijzing.redenen().contains(u"e7"_s);
        QCOMPARE(verdeeld, herschik);
        if (!herschik)
            QCOMPARE(ledenVan(t.m, u"D1"_s), (QStringList{u"e3"_s, u"e7"_s}));
    }

    // Clearing removes every proposal, pins included, and the reasons; the bottom bar goes on counting
    // from the board. The pupils show at their own hours again, or without one in the box.
    void wissen() {
        Stap t;
        t.s.voegVolleToe(1);
        t.m.verdeel(false);
        QVERIFY(!t.toewijzing.redenen().isEmpty());
        t.s.vergeet();
        t.m.kies(Actie::wis);
        QCOMPARE(t.s.bewaard(), (QStringList{u"e1"_s, u"e2"_s, u"e3"_s, u"e4"_s}));
        QVERIFY(!t.s.a.heeftVoorstel(u"A1"_s));
        QVERIFY(t.toewijzing.redenen().isEmpty());
        QCOMPARE(t.toewijzing.melding(), std::optional(u"5 leerlingen hebben geen plaats."_s));
        QCOMPARE(ids(t.m.ongeplaatsten()), (QStringList{u"e1"_s, u"e2"_s, u"e3"_s, u"e4"_s, u"e8"_s}));
        QCOMPARE(ledenVan(t.m, u"D1"_s), QStringList{u"e7"_s});
        QVERIFY(t.m.notitie().has_value());

        // Disabled without a proposal: the menu item does nothing.
        t.toewijzing.zetRedenen({{u"e1"_s, Reden::allesVol}});
        t.m.kies(Actie::wis);
        QCOMPARE(t.toewijzing.redenen().size(), 1);
    }

    // The board: a column per weekday with the academy's hours by begin time, the members of each
    // hour by name, and the pupils the board leaves out of the hours.
    void bord() {
        Stap t;
        const QList<VoorstelstapModel::Kolom> kolommen = t.m.kolommen();
        QCOMPARE(kolommen.size(), 2);
        QCOMPARE(kolommen.at(0).naam, u"Maandag"_s);
        QCOMPARE(ids(kolommen.at(0).uren), (QStringList{u"M1"_s, u"M2"_s}));
        QCOMPARE(kolommen.at(1).naam, u"Dinsdag"_s);
        QCOMPARE(ids(kolommen.at(1).uren), (QStringList{u"D1"_s, u"D2"_s}));

        t.m.verdeel(false);
        QCOMPARE(ledenVan(t.m, u"M2"_s), (QStringList{u"e2"_s, u"e4"_s}));
        const UurkaartModel kaart = t.m.uurkaart(t.s.uur(u"M2"_s));
        QCOMPARE(ids(kaart.leden()), (QStringList{u"e2"_s, u"e4"_s}));
        QCOMPARE(kaart.telling(), u"2/2"_s);
        QCOMPARE(ledenVan(t.m, u"D2"_s), QStringList{u"e5"_s});
        QVERIFY(t.m.nietgeplaatstvak().leden().isEmpty());

        // All academies: B1's weekday joins the board.
        t.toewijzing.zetAcademieId(std::nullopt);
        QCOMPARE(t.m.kolommen().size(), 3);
    }

    // The box lists pupils with lesson moments outside the academy's hours, in an hour of another
    // academy or not placed, and every pupil pinned as not placed, lesson moments or not. Pupils
    // without lesson moments and without an hour have their own list, whose rows open the availability
    // picker.
    void ongeplaatstenEnZonderKeuzes() {
        Stap t;
        t.s.a.wijzigInschrijvingen([](QList<Inschrijving>& l) {
            for (Inschrijving& i : l) {
                if (i.id == u"e1"_s)
                    i.lesuurIds = {u"B1"_s};
                if (i.id == u"e5"_s)
                    i.voorstel = Lesuurvoorstel{std::nullopt, true};
            }
        });
        t.m.nietgeplaatstvak().ontvang({u"inschrijving:e3"_s});
        QCOMPARE(ids(t.m.ongeplaatsten()), (QStringList{u"e1"_s, u"e2"_s, u"e3"_s, u"e5"_s}));
        QCOMPARE(ids(t.m.zonderKeuzes()), QStringList{u"e6"_s});
        QCOMPARE(t.m.zonderKeuzesTitel(), std::optional(u"Zonder lesmomenten — 1"_s));
        QCOMPARE(t.m.nietgeplaatstvak().titel(), u"Niet geplaatst — 4"_s);
        const NaamregelModel rij = t.m.naamregel(t.s.in(u"e6"_s));
        QCOMPARE(rij.uurId(), std::nullopt);
        QCOMPARE(rij.naam(), u"Fien Fox"_s);
        t.m.geefLesmomentenIn(u"e6"_s);
        QCOMPARE(t.toewijzing.kiezerVoor(), std::optional(u"e6"_s));

        t.s.a.wijzigInschrijvingen([](QList<Inschrijving>& l) {
            l.removeIf([](const Inschrijving& i) { return i.lesmomenten.isEmpty(); });
        });
        QCOMPARE(t.m.zonderKeuzesTitel(), std::nullopt);
    }

    // "op voorkeur" counts a pupil only when a choice of exactly its hour is preferred.
    void opVoorkeur() {
        Stap t;
        t.s.a.wijzigInschrijvingen([](QList<Inschrijving>& l) {
            for (Inschrijving& i : l) {
                i.voorstel.reset();
                if (i.id == u"e2"_s) // preferred M2, placed in D1
                    i.voorstel = Lesuurvoorstel{u"D1"_s, false};
                if (i.id == u"e3"_s) // D1 chosen twice, once preferred
                    i.lesmomenten = {lesmomentkeuze(u"D1"_s), lesmomentkeuze(u"D1"_s, true)};
                if (i.id == u"e3"_s)
                    i.voorstel = Lesuurvoorstel{u"D1"_s, true};
            }
        });
        QCOMPARE(t.m.uitslagtekst(), u"4 geplaatst · 1 op voorkeur · 2 niet geplaatst"_s);
    }

    // Grades 2, 3, 4, specialisation and 1 with their colours, then the marks of the cards and rows.
    void legende() {
        Stap t;
        const QList<VoorstelstapModel::Legenderegel> regels = t.m.legende();
        QStringList teksten;
        for (const auto& regel : regels)
            teksten.append(regel.tekst);
        QCOMPARE(teksten,
                 (QStringList{u"2e graad"_s, u"3e graad"_s, u"4e graad"_s, u"specialisatie"_s, u"1e graad"_s,
                              u"op voorkeur"_s, u"door jou verzet"_s, u"kan niet op dit uur"_s}));
        QCOMPARE(regels.at(0).kleur, std::optional(Graadkleur::teal));
        QCOMPARE(regels.at(3).kleur, std::optional(Graadkleur::roze));
        QCOMPARE(regels.at(4).kleur, std::optional(Graadkleur::grijs));
        QCOMPARE(regels.at(5).teken, std::optional(NaamregelModel::opVoorkeur));
        QCOMPARE(regels.at(6).teken->symbool, u"lock.fill"_s);
        QCOMPARE(regels.at(7).teken, std::optional(NaamregelModel::nietGekozen));
        QCOMPARE(VoorstelstapModel::legendetitel, u"Legende"_s);
    }
};

QTEST_GUILESS_MAIN(VoorstelstapModelTest)
#include "VoorstelstapModelTest.moc"
