/*
 * Tests the model behind the pupil table without any widget: which pupils are visible, in what
 * order, and what the count, messages, selection and menu say. Tabel fills a store and puts a
 * LeerlingentabelModel on it. A test then changes filters, sorting or selection on the model, or
 * data in the store, and reads the outcome back from the model. The model must follow store
 * changes by itself, since no test asks it to refresh. Opening a pupil's record goes out through a
 * callback, which Tabel notes in fiches.
 */
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Leerlingen/LeerlingactiesModel.h"
#include "Tarsendo/Leerlingen/LeerlingentabelModel.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Toon = LeerlingentabelModel::Toon;
using Kolom = LeerlingentabelModel::Kolom;

namespace {

// Shorthand for an enrolment, by default for a child in 2025. Without a leerjaar the enrolment has
// no grade. The doelgroep shows in the grade text: Leerjaar{3, 2} reads "3.2" for a child and
// "3.2V" for "volwassenen".
Inschrijving vak(const QString& id, const QString& leerlingId, const QString& instrument,
                 std::optional<Leerjaar> leerjaar, const QString& doelgroep = u"kind"_s, qint64 jaar = 2025) {
    Inschrijving i = inschrijving(id, leerlingId, jaar, instrument);
    i.leerjaar = leerjaar;
    i.doelgroep = doelgroep;
    return i;
}

// 2025–2026 at Noord (A1) and Zuid (A2). Active, in name order: Ann (A1, Piano 3.2), Bart (A1, Piano
// 2.1 and Samenspel 3.1), Céline (A1, Viool without a grade), Dirk (A2, not enrolled), Frank (A2, an
// adult in 3.2 on gitaar) and a pupil without a name (A1, Cello S.1). Eva (A1, Harp 2.1) is archived.
struct Tabel {
    // Members are destroyed in reverse order, so the model goes first, while the store and the
    // list its callback writes to still exist.
    Opstelling o;
    QStringList fiches;
    std::unique_ptr<LeerlingentabelModel> model;

    Tabel() {
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A1"_s, u"Noord"_s), academie(u"A2"_s, u"Zuid"_s)});
        Leerling eva = leerling(u"E"_s, u"A1"_s, u"Eva"_s, u"Janssens"_s);
        eva.actief = false;
        // Frank comes first on purpose of the checks: the name order the tests expect has to come
        // from the model, not from the order in the store.
        a.zetLeerlingen({leerling(u"F"_s, u"A2"_s, u"Frank"_s, u"Wouters"_s), leerling(u"A"_s, u"A1"_s),
                         leerling(u"B"_s, u"A1"_s, u"Bart"_s, u"Claes"_s),
                         leerling(u"C"_s, u"A1"_s, u"Céline"_s, u"Dubois"_s),
                         leerling(u"D"_s, u"A2"_s, u"Dirk"_s, u"Maes"_s), eva,
                         leerling(u"N"_s, u"A1"_s, QString(), QString())});
        // The last enrolment, Dirk's Fluit in 4.1, is for 2024. It must not count in 2025: he
        // stays not enrolled, and neither "4.1" nor "Fluit" appears among the filter values.
        a.zetInschrijvingen({vak(u"IA"_s, u"A"_s, u"Piano"_s, Leerjaar{3, 2}),
                             vak(u"IB1"_s, u"B"_s, u"Piano"_s, Leerjaar{2, 1}),
                             vak(u"IB2"_s, u"B"_s, u"Samenspel"_s, Leerjaar{3, 1}),
                             vak(u"IC"_s, u"C"_s, u"Viool"_s, std::nullopt),
                             vak(u"IF"_s, u"F"_s, u"gitaar"_s, Leerjaar{3, 2}, u"volwassenen"_s),
                             vak(u"IE"_s, u"E"_s, u"Harp"_s, Leerjaar{2, 1}),
                             vak(u"IN"_s, u"N"_s, u"Cello"_s, Leerjaar{5, 1}),
                             vak(u"oud"_s, u"D"_s, u"Fluit"_s, Leerjaar{4, 1}, u"kind"_s, 2024)});
        // The callback captures this, so a Tabel has to stay where it was built.
        model = std::make_unique<LeerlingentabelModel>(a, [this](const QString& id) { fiches.append(id); });
    }
    Administratie& a() { return *o.store; }
    LeerlingentabelModel& m() { return *model; }
};

} // namespace

class LeerlingentabelModelTest : public QObject {
    Q_OBJECT

private slots:
    void filters_data() {
        // Each column must have the same name and type as its QFETCH in filters(). An empty text
        // means no filter, and toon travels as an int that is cast back there.
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QString>("academie");
        QTest::addColumn<QString>("leerjaar");
        QTest::addColumn<QString>("vak");
        QTest::addColumn<int>("toon");
        QTest::addColumn<QStringList>("ids");
        const int actief = int(Toon::actief);
        QTest::newRow("alles") << u""_s << u""_s << u""_s << u""_s << actief
                               << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"F"_s, u"N"_s};
        // The search also looks in subjects and ignores case. It finds Ann and Bart, who both have
        // Piano.
        QTest::newRow("zoek vak, hoofdletters")
            << u"PIANO"_s << u""_s << u""_s << u""_s << actief << QStringList{u"A"_s, u"B"_s};
        QTest::newRow("zoek naam") << u"claes"_s << u""_s << u""_s << u""_s << actief << QStringList{u"B"_s};
        // The leading space is part of the search, so " ann" does not find Ann.
        QTest::newRow("zoek niet bijgesneden")
            << u" ann"_s << u""_s << u""_s << u""_s << actief << QStringList{};
        // The pupil without a name is found by the name shown in its place.
        QTest::newRow("zoek naamloos")
            << u"naamloze"_s << u""_s << u""_s << u""_s << actief << QStringList{u"N"_s};
        QTest::newRow("academie") << u""_s << u"A2"_s << u""_s << u""_s << actief
                                  << QStringList{u"D"_s, u"F"_s};
        // Grade filters compare the whole text: "3.2" gives Ann but not Frank, whose grade reads
        // "3.2V".
        QTest::newRow("leerjaar zonder V")
            << u""_s << u""_s << u"3.2"_s << u""_s << actief << QStringList{u"A"_s};
        QTest::newRow("leerjaar met V")
            << u""_s << u""_s << u"3.2V"_s << u""_s << actief << QStringList{u"F"_s};
        // Bart's first enrolment is Piano 2.1. He passes on his second, which fits both filters,
        // so a pupil's later enrolments count too.
        QTest::newRow("tweede inschrijving")
            << u""_s << u""_s << u"3.1"_s << u"Samenspel"_s << actief << QStringList{u"B"_s};
        // Unlike the search, the subject filter is case-sensitive: "piano" does not match "Piano".
        QTest::newRow("vak exact") << u""_s << u""_s << u""_s << u"piano"_s << actief << QStringList{};
        QTest::newRow("gearchiveerd")
            << u""_s << u""_s << u""_s << u""_s << int(Toon::gearchiveerd) << QStringList{u"E"_s};
        // Bart and the archived Eva both have 2.1, so this row shows that alle mixes active and
        // archived pupils.
        QTest::newRow("alle") << u""_s << u""_s << u"2.1"_s << u""_s << int(Toon::alle)
                              << QStringList{u"B"_s, u"E"_s};
    }
    void filters() {
        QFETCH(QString, zoek);
        QFETCH(QString, academie);
        QFETCH(QString, leerjaar);
        QFETCH(QString, vak);
        QFETCH(int, toon);
        // The filters take nullopt for "no filter", while the search takes the empty text as it
        // is.
        const auto optie = [](const QString& t) { return t.isEmpty() ? std::nullopt : std::optional(t); };
        Tabel t;
        t.m().zetToon(Toon(toon));
        t.m().zetZoek(zoek);
        t.m().zetAcademieFilter(optie(academie));
        t.m().zetLeerjaarFilter(optie(leerjaar));
        t.m().zetInstrumentFilter(optie(vak));
        // QTEST compares with the "ids" column of the current data row, order included.
        QTEST(t.m().zichtbareIds(), "ids");
    }

    void filterkeuzes() {
        Tabel t;
        // Plain code-point order for grades; the file manager's order for subjects.
        QCOMPARE(t.m().leerjaarwaarden(), (QStringList{u"2.1"_s, u"3.1"_s, u"3.2"_s, u"3.2V"_s, u"S.1"_s}));
        // "gitaar" stands between Cello and Harp, so case does not count here; by code point it
        // would come last. Harp is Eva's, so archived pupils contribute values even while only
        // active ones are shown.
        QCOMPARE(t.m().vakwaarden(),
                 (QStringList{u"Cello"_s, u"gitaar"_s, u"Harp"_s, u"Piano"_s, u"Samenspel"_s, u"Viool"_s}));
        // The added first choice, "Alle", carries an invalid QVariant, which tells it apart from a
        // real value.
        const QList<Keuze> keuzes = LeerlingentabelModel::filterkeuzes({u"3.2"_s});
        QCOMPARE(keuzes, (QList<Keuze>{{u"Alle"_s, QVariant()}, {u"3.2"_s, u"3.2"_s}}));
        // The values belong to the current school year, and nobody is enrolled in 2030.
        t.a().zetSchooljaar(Schooljaar{2030});
        QVERIFY(t.m().leerjaarwaarden().isEmpty());
        QVERIFY(t.m().vakwaarden().isEmpty());
    }

    void tellingEnLeegtekst() {
        Tabel t;
        QCOMPARE(t.m().telling(), u"6 leerlingen"_s);
        QCOMPARE(t.m().leegtekst(), std::nullopt);
        t.m().zetZoek(u"piano"_s);
        // With a filter on, the count reads "visible van total". The total follows toon: 6 active
        // pupils here, 1 archived pupil further down.
        QCOMPARE(t.m().telling(), u"2 van 6"_s);
        t.m().zetToon(Toon::gearchiveerd);
        t.m().zetZoek(u"xyz"_s);
        QVERIFY(t.m().filterActief());
        QCOMPARE(t.m().leegtekst(), std::optional(u"Niets gevonden met deze filters."_s));
        QCOMPARE(t.m().telling(), u"0 van 1"_s);
        t.m().zetLeerjaarFilter(u"2.1"_s);
        // Clears the search and the grade filter but leaves toon alone, so the one archived pupil
        // is back in view.
        t.m().wisFilters();
        QVERIFY(!t.m().filterActief());
        QCOMPARE(t.m().toon(), Toon::gearchiveerd);
        QCOMPARE(t.m().telling(), u"1 leerling"_s);

        // No filter is active now, so the empty text speaks of having no pupils rather than of
        // finding none.
        t.a().zetLeerlingen({});
        QCOMPARE(t.m().telling(), u"0 leerlingen"_s);
        QCOMPARE(t.m().leegtekst(), std::optional(u"Nog geen leerlingen."_s));
    }

    void naamcel() {
        Tabel t;
        // The rows are kept in a local list because dirk refers into it. In name order index 0 is
        // Ann, 3 is Dirk and 5 the pupil without a name.
        const QList<Leerlingrij> rijen = t.m().rijen();
        const Leerlingrij& dirk = rijen[3];
        QCOMPARE(dirk.id, u"D"_s);
        QCOMPARE(LeerlingentabelModel::naamOpaciteit(dirk), 0.45);
        QCOMPARE(t.m().naamTooltip(dirk), u"Niet ingeschreven voor 2025–2026"_s);
        QCOMPARE(LeerlingentabelModel::naamOpaciteit(rijen[0]), 1.0);
        QCOMPARE(t.m().naamTooltip(rijen[0]), QString());
        QVERIFY(LeerlingentabelModel::naamGedimd(rijen[5]));
        QVERIFY(t.m().iemandNietIngeschreven());
        // Dirk is the only active pupil without an enrolment and belongs to A2. Filtering on A1
        // hides him, so the answer depends on the visible rows and not on the whole store.
        t.m().zetAcademieFilter(u"A1"_s);
        QVERIFY(!t.m().iemandNietIngeschreven());
    }

    void volgorde() {
        Tabel t;
        // Equal grade texts keep the name order; "Naamloze leerling" sorts among the N's.
        t.m().klikKop(Kolom::leerjaar);
        // Céline and Dirk have no grade text and come first, then Bart (2.1), Ann (3.2), Frank
        // (3.2V) and the nameless pupil (S.1).
        QCOMPARE(t.m().zichtbareIds(), (QStringList{u"C"_s, u"D"_s, u"B"_s, u"A"_s, u"F"_s, u"N"_s}));
        // A second click on the same header turns the order round. Céline still precedes Dirk, so
        // ties are not reversed along with the rest.
        t.m().klikKop(Kolom::leerjaar);
        QCOMPARE(t.m().volgorde().constFirst(), (LeerlingentabelModel::Sortering{Kolom::leerjaar, false}));
        QCOMPARE(t.m().zichtbareIds(), (QStringList{u"N"_s, u"F"_s, u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
        // A click on another header starts ascending again, although the grade column was
        // descending.
        t.m().klikKop(Kolom::naam);
        QCOMPARE(t.m().zichtbareIds(), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"F"_s, u"N"_s}));
    }

    void volgordeBlijftStaan() {
        Tabel t;
        t.m().klikKop(Kolom::vak);
        // Dirk has no subject and comes first, followed by Cello, gitaar, Piano twice (Ann before
        // Bart) and Viool.
        const QStringList gesorteerd{u"D"_s, u"N"_s, u"F"_s, u"A"_s, u"B"_s, u"C"_s};
        QCOMPARE(t.m().zichtbareIds(), gesorteerd);
        // New values with the same pupils visible: every row stays where it was.
        Bulkwijziging w;
        w.instrument = u"Accordeon"_s;
        // Accordeon would place Céline right after Dirk, but the same six pupils stay visible, so
        // she keeps index 5 while her row does show the new subject.
        t.a().wijzigInschrijvingenInBulk({u"C"_s}, w);
        QCOMPARE(t.m().zichtbareIds(), gesorteerd);
        QCOMPARE(t.m().rijen()[5].instrument, u"Accordeon"_s);
        // A pupil hidden by a search and shown again: sorted anew.
        t.m().zetZoek(u"Bart"_s);
        QCOMPARE(t.m().zichtbareIds(), QStringList{u"B"_s});
        // The set of visible pupils changes again, so the sort runs anew and Céline now moves up
        // to second place.
        t.m().zetZoek(QString());
        QCOMPARE(t.m().zichtbareIds(), (QStringList{u"D"_s, u"C"_s, u"N"_s, u"F"_s, u"A"_s, u"B"_s}));
    }

    // A search stays on while the store changes: the rows it picks from are the new ones.
    void zoekenVolgtDeWinkel() {
        Tabel t;
        // Nobody plays Accordeon yet. The search is not set again after the bulk change, so Céline
        // can only turn up if the model searches the new rows itself.
        t.m().zetZoek(u"Accordeon"_s);
        QVERIFY(t.m().zichtbareIds().isEmpty());
        Bulkwijziging w;
        w.instrument = u"Accordeon"_s;
        t.a().wijzigInschrijvingenInBulk({u"C"_s}, w);
        QCOMPARE(t.m().zichtbareIds(), QStringList{u"C"_s});
        QCOMPARE(t.m().telling(), u"1 van 6"_s);
        t.a().zetLeerlingen({});
        QVERIFY(t.m().zichtbareIds().isEmpty());
        QCOMPARE(t.m().totaal(), 0);
    }

    void selectieEnBalk() {
        Tabel t;
        QStringList meldingen;
        // Both callbacks hold t by reference, so t has to be declared before acties and outlive
        // it.
        LeerlingactiesModel acties(
            t.a(), [&t] { t.m().klaar(); }, [&t](const QString& tekst) { t.m().meld(tekst); });
        t.m().zetSelectie({u"E"_s, u"A"_s, u"B"_s});
        // Hidden ids stay selected and are still acted on.
        QCOMPARE(t.m().selectietekst(), u"3 geselecteerd"_s);
        // Eva is hidden while only active pupils are shown, yet her being in the selection is
        // enough to offer putting back.
        QVERIFY(t.m().terugzettenGetoond());
        // Ann and Bart were already active, so the message counts 1 of the 3 selected. The
        // selection is emptied afterwards.
        t.m().terugzetten(acties);
        QCOMPARE(t.m().melding(), std::optional(u"1 leerling teruggezet"_s));
        QVERIFY(t.m().selectie().isEmpty());
        QVERIFY(t.a().leerlingMetId(u"E"_s)->actief);

        // An id that no pupil has does not count as archived, so nothing is offered.
        t.m().zetSelectie({u"A"_s, u"zomaar"_s});
        QVERIFY(!t.m().terugzettenGetoond());
        t.m().zetZoek(u"Bart"_s);
        // Selects the visible pupils in place of the old selection: Ann and the unknown id are
        // dropped.
        t.m().allesSelecteren();
        QCOMPARE(t.m().selectie(), QSet<QString>{u"B"_s});
        QCOMPARE(t.m().selectietekst(), u"1 geselecteerd"_s);
    }

    void menuEnBewerken() {
        Tabel t;
        using Soort = LeerlingentabelModel::Menuitem::Soort;
        const auto soorten = [](const QList<LeerlingentabelModel::Menuitem>& items) {
            QList<Soort> uit;
            for (const auto& i : items)
                uit.append(i.soort);
            return uit;
        };
        // With nothing selected the request is ignored and the bulk editor stays closed.
        t.m().vraagBewerken();
        QVERIFY(!t.m().bulkBewerken());
        t.m().zetSelectie({u"A"_s, u"B"_s, u"C"_s});
        // On an unselected row: that row only, with its record.
        QCOMPARE(t.m().menuIds(u"D"_s), QStringList{u"D"_s});
        const auto een = LeerlingentabelModel::menuitems({u"D"_s});
        QCOMPARE(soorten(een), (QList<Soort>{Soort::toonFiche, Soort::bewerk}));
        QCOMPARE(een[1].titel, u"Bewerk deze leerling…"_s);
        // Choosing toonFiche goes out through the callback, so the id arrives in fiches.
        t.m().kies(een[0], {u"D"_s});
        QCOMPARE(t.fiches, QStringList{u"D"_s});
        // On a selected row: the whole selection, and no record.
        const QStringList drie = t.m().menuIds(u"B"_s);
        // Compared as sets, because the order of the ids of a selection is not fixed here.
        QCOMPARE(QSet<QString>(drie.cbegin(), drie.cend()), (QSet<QString>{u"A"_s, u"B"_s, u"C"_s}));
        const auto items = LeerlingentabelModel::menuitems(drie);
        QCOMPARE(soorten(items), QList<Soort>{Soort::bewerk});
        QCOMPARE(items[0].titel, u"Bewerk 3 leerlingen…"_s);
        QVERIFY(LeerlingentabelModel::menuitems({}).isEmpty());
        // The primary action opens a record for a single pupil only. With three ids fiches keeps
        // its one entry.
        t.m().primaireActie(drie);
        QCOMPARE(t.fiches.size(), 1);

        // Editing from the menu first makes the menu's ids the selection, so Dirk replaces the
        // three pupils selected before.
        t.m().kies(een[1], {u"D"_s});
        QCOMPARE(t.m().selectie(), QSet<QString>{u"D"_s});
        QVERIFY(t.m().bulkBewerken());
        t.m().sluitBulk();
        t.m().bijgewerkt(1);
        QCOMPARE(t.m().melding(), std::optional(u"1 leerling bijgewerkt"_s));
        t.m().bijgewerkt(0);
        QCOMPARE(t.m().melding(), std::optional(u"0 leerlingen bijgewerkt"_s));
        // The editor opens again, which needs a selection, so Dirk is still selected after closing
        // and after the messages.
        t.m().vraagBewerken();
        QVERIFY(t.m().bulkBewerken());
    }

    void toonwaarden() {
        QCOMPARE(LeerlingentabelModel::uitRuweWaarde(u"gearchiveerd"_s), std::optional(Toon::gearchiveerd));
        // "Alle" with a capital is not a raw value. It gives nullopt and does not fall back on a
        // default.
        QCOMPARE(LeerlingentabelModel::uitRuweWaarde(u"Alle"_s), std::nullopt);
        QCOMPARE(LeerlingentabelModel::toonkeuzes().size(), 3);
    }
};

// Makes a QCoreApplication without a GUI, so no test in this class may create a widget.
QTEST_GUILESS_MAIN(LeerlingentabelModelTest)
#include "LeerlingentabelModelTest.moc"
