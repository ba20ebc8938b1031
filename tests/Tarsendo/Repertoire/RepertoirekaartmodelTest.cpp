// The repertoire card's decisions: the filter kept per place, the rows, summary and buttons of a lesson,
// a record and a group, the drop of works into the lesson, removal and the lesson mail's works.
#include "../../Kern/Repertoireopstelling.h"

#include "Kern/Basis/Zoekvorm.h"
#include "Tarsendo/Repertoire/Repertoirekaartmodel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

using Plaats = Repertoirekaartmodel::Plaats;

namespace {

// Pupil P with Piano in 2025 (P25) and Viool in 2025 (V25).
struct Kaartopstelling : Repertoireopstelling {
    // The tests read this field after a drop or a removal to see what the card wrote back. It
    // starts on enrolment P25 with the empty id lists that drops() expects.
    Les lesson = les(u"les1"_s, u"P25"_s);

    // Must run before a card is asked for, because the factories below dereference store. The
    // pupil has two enrolments in one year, so a test can tell a lesson's card, bound to P25, from
    // the record, which spans both subjects.
    Administratie& school() {
        Administratie& a = maak();
        a.zetAcademies({academie(u"A1"_s)});
        a.zetLeerlingen({leerling(u"P"_s, u"A1"_s)});
        a.zetInschrijvingen({inschrijving(u"P25"_s, u"P"_s, 2025, u"Piano"_s),
                             inschrijving(u"V25"_s, u"P"_s, 2025, u"Viool"_s)});
        return a;
    }

    // The getter hands out a copy and the setter replaces the whole lesson. Both capture the
    // fixture by this, so a card must not outlive it; the tests declare the fixture first, so it
    // is destroyed last.
    Lesbinding binding() {
        return {[this] { return lesson; }, [this](Les l) { lesson = std::move(l); }};
    }

    std::unique_ptr<Repertoirekaartmodel> lesblad() {
        return std::make_unique<Repertoirekaartmodel>(*store, voorkeuren, u"P"_s,
                                                      store->inschrijvingMetId(u"P25"_s), true, binding(),
                                                      false, std::nullopt, Plaats::les);
    }
    // Has no lesson binding, so a drop here has no lesson to follow it. Passing nullopt builds the
    // record without an enrolment, the case in which nothing can be added.
    std::unique_ptr<Repertoirekaartmodel> fiche(std::optional<QString> inschrijvingId = u"P25"_s) {
        return std::make_unique<Repertoirekaartmodel>(
            *store, voorkeuren, u"P"_s,
            inschrijvingId ? store->inschrijvingMetId(*inschrijvingId) : std::nullopt, true, std::nullopt,
            true, std::nullopt, Plaats::fiche);
    }
    // The hour is looked up while the card is being built, so groepsuur() has to come first. There
    // is no pupil and no enrolment: the group alone decides whose pieces are listed.
    std::unique_ptr<Repertoirekaartmodel> groepsles(const QString& lesuurId) {
        return std::make_unique<Repertoirekaartmodel>(*store, voorkeuren, QString(), std::nullopt, true,
                                                      binding(), false, store->lesuurMetId(lesuurId),
                                                      Plaats::les);
    }

    // `aantal` works w1… on P25, begun on day 1, 2, …; the first `etudes` of them in category "Etude".
    void stukken(int aantal, int etudes = 0, const QString& inschrijvingId = u"P25"_s) {
        QList<Werk> werken;
        QList<RepertoireItem> items;
        // Counting from 1 keeps id, title and start day equal, so the highest number is the newest
        // piece. stukken(5, 1) gives r1 to r5 with only w1 an Etude: the hidden works are the
        // oldest ones, and r5 stays the first row under the filter.
        for (int i = 1; i <= aantal; ++i) {
            Werk w = repertoirewerk(u"w"_s + QString::number(i), u"Werk "_s + QString::number(i));
            if (i <= etudes)
                w.categorie = u"Etude"_s;
            werken.append(w);
            items.append(repertoirestuk(u"r"_s + QString::number(i), inschrijvingId, w.id, i));
        }
        store->zetWerken(werken);
        store->zetRepertoire(items);
    }
};

// Keeps the order of the rows, so comparing the result checks the sorting as well as the content.
QStringList itemIds(const QList<Repertoireregel>& regels) {
    QStringList uit;
    for (const Repertoireregel& r : regels)
        uit.append(r.item.id);
    return uit;
}

QStringList itemIds(const QList<RepertoireItem>& items) {
    QStringList uit;
    for (const RepertoireItem& r : items)
        uit.append(r.id);
    return uit;
}

Repertoirefilter zonderEtudes() {
    Repertoirefilter f;
    // The filter holds categories in their search form, so the name goes through zoekvorm here
    // instead of being stored as typed.
    f.verborgen = {zoekvorm(u"Etude")};
    return f;
}

} // namespace

class RepertoirekaartmodelTest : public QObject {
    Q_OBJECT

private slots:
    // The keys are spelled out because saved filters are found under these exact strings; a
    // changed key would leave an earlier choice unread. Reading a place back is strict about case:
    // "Les" gives no place.
    void plaatsEnSleutel() {
        QCOMPARE(Repertoirekaartmodel::filtersleutel(Plaats::les), u"repertoirefilter.les"_s);
        QCOMPARE(Repertoirekaartmodel::filtersleutel(Plaats::fiche), u"repertoirefilter.fiche"_s);
        QCOMPARE(Repertoirekaartmodel::plaatsUit(u"fiche"_s), std::optional(Plaats::fiche));
        QCOMPARE(Repertoirekaartmodel::plaatsUit(u"Les"_s), std::nullopt);
    }

    // Two cards of one place read and write one stored filter and hear each other's changes; the
    // other place keeps its own.
    void filterPerPlaats() {
        Kaartopstelling o;
        o.school();
        auto een = o.lesblad();
        auto twee = o.lesblad();
        auto record = o.fiche();
        QCOMPARE(een->filter(), Repertoirefilter::alles());
        // The spies are attached before the change and their counts are exact: one signal for the
        // other lesson card, none for the record. A doubled signal would fail the test too.
        QSignalSpy tweeHoort(twee.get(), &Repertoirekaartmodel::gewijzigd);
        QSignalSpy recordHoort(record.get(), &Repertoirekaartmodel::gewijzigd);

        Repertoirefilter inStudie;
        inStudie.status = RepertoireStatus::inStudie;
        een->zetFilter(inStudie);
        QCOMPARE(twee->filter(), inStudie);
        QCOMPARE(tweeHoort.size(), 1);
        QCOMPARE(o.voorkeuren.tekst(u"repertoirefilter.les"_s), std::optional(inStudie.tekst()));
        QCOMPARE(record->filter(), Repertoirefilter::alles());
        QCOMPARE(recordHoort.size(), 0);

        twee->toonAlles();
        QCOMPARE(een->filter(), Repertoirefilter::alles());
        // Showing everything again is stored as a choice of its own; the key is not removed from
        // the preferences.
        QVERIFY(o.voorkeuren.bevat(u"repertoirefilter.les"_s));
    }

    void lijst_data() {
        QTest::addColumn<int>("plaats"); // 0 lesson, 1 record, 2 group
        QTest::addColumn<int>("aantal");
        QTest::addColumn<int>("verborgen");
        QTest::addColumn<int>("rijen");
        // An empty string in this column and the next stands for "no value", because lijst() turns
        // a missing text into an empty one before comparing.
        QTest::addColumn<QString>("samenvatting");
        QTest::addColumn<QString>("tabelknop");
        // A lesson shows at most three rows. With five visible pieces the summary names both
        // numbers and the button offers the full five.
        QTest::newRow("les, vijf") << 0 << 5 << 0 << 3 << u"De 3 recentste van 5."_s
                                   << u"Alle 5 tonen\u2026"_s;
        QTest::newRow("les, drie") << 0 << 3 << 0 << 3 << QString() << u"In een tabel\u2026"_s;
        QTest::newRow("les, vier waarvan twee verborgen")
            << 0 << 4 << 2 << 2 << u"2 stukken verborgen door de filter."_s << u"Alle 4 tonen\u2026"_s;
        // Summary and button count differently. Of five pieces one is hidden, so the summary
        // speaks of the 3 newest of the 4 visible ones, while the button still counts all 5.
        QTest::newRow("les, vijf waarvan een verborgen")
            << 0 << 5 << 1 << 3 << u"De 3 recentste van 4. 1 stuk verborgen door de filter."_s
            << u"Alle 5 tonen\u2026"_s;
        // With everything hidden the summary stays away, although two pieces are filtered out;
        // gefilterdtekst() speaks for the card then.
        QTest::newRow("les, alles verborgen") << 0 << 2 << 2 << 0 << QString() << u"In een tabel\u2026"_s;
        QTest::newRow("fiche, drie") << 1 << 3 << 0 << 3 << QString() << u"In een tabel\u2026"_s;
        // The record has room for five rows where a lesson has three, so seven pieces give "5 van
        // 7".
        QTest::newRow("fiche, zeven")
            << 1 << 7 << 0 << 5 << u"De 5 recentste van 7."_s << u"Alle 7 tonen\u2026"_s;
        // A group's card has no row limit in these cases: twelve pieces give twelve rows, without
        // a summary or a table button.
        QTest::newRow("groep, twaalf") << 2 << 12 << 0 << 12 << QString() << QString();
        QTest::newRow("groep, een verborgen")
            << 2 << 4 << 1 << 3 << u"1 stuk verborgen door de filter."_s << QString();
    }

    void lijst() {
        QFETCH(int, plaats);
        QFETCH(int, aantal);
        QFETCH(int, verborgen);
        Kaartopstelling o;
        o.school();
        std::unique_ptr<Repertoirekaartmodel> m;
        if (plaats == 2) {
            o.groepsuur(u"G"_s, {u"P25"_s});
            o.stukken(aantal, verborgen);
            // stukken() makes plain items of P25. They count as the group's only once they carry
            // its hour id, so the list is read, tagged and put back before the card is built.
            QList<RepertoireItem> items = o.store->repertoire();
            for (RepertoireItem& item : items)
                item.groepsuurId = u"G"_s;
            o.store->zetRepertoire(items);
            m = o.groepsles(u"G"_s);
        } else {
            o.stukken(aantal, verborgen);
            m = plaats == 0 ? o.lesblad() : o.fiche();
        }
        // Set in each case, also when nothing is an Etude; with verborgen at 0 the filter has
        // nothing to hide and the counts stay equal.
        m->zetFilter(zonderEtudes());

        // Three stages narrow the list: stukken() ignores the filter, zichtbaar() applies it and
        // rijen() also cuts to the place's limit. For "les, vijf waarvan een verborgen" that is 5,
        // then 4, then 3.
        QCOMPARE(m->stukken().size(), aantal);
        QCOMPARE(m->zichtbaar().size(), aantal - verborgen);
        // QTEST fetches the column by the type of its first argument, so the size is cast to int
        // to match the column declared as int.
        QTEST(int(m->rijen().size()), "rijen");
        QTEST(m->samenvatting().value_or(QString()), "samenvatting");
        QTEST(m->tabelknop().value_or(QString()), "tabelknop");
        // The newest started piece first.
        if (!m->rijen().isEmpty())
            QCOMPARE(m->rijen().first().item.id, u"r"_s + QString::number(aantal));
        // The filter's message belongs to the case where pieces exist and all of them are hidden.
        // The empty text needs a list without pieces, which no row here has.
        QCOMPARE(m->gefilterdtekst().has_value(), aantal == verborgen);
        QCOMPARE(m->leegtekst(), std::nullopt);
    }

    void gefilterdEnLeeg() {
        Kaartopstelling o;
        o.school();
        auto m = o.lesblad();
        QCOMPARE(m->leegtekst(), std::optional(u"Sleep een werk uit de bibliotheek hierheen"_s));
        QCOMPARE(m->gefilterdtekst(), std::nullopt);
        QVERIFY(m->kanToevoegen());
        QVERIFY(m->neemtAan());

        // The pieces arrive after the card was built, and the same card has to pick them up from
        // the store.
        o.stukken(2);
        Repertoirefilter afgewerkt;
        afgewerkt.status = RepertoireStatus::afgewerkt;
        m->zetFilter(afgewerkt);
        QCOMPARE(m->gefilterdtekst(), std::optional(u"Niets dat aan de filter voldoet."_s));
        Repertoirefilter inStudie;
        inStudie.status = RepertoireStatus::inStudie;
        // Both pieces become finished first, so that the filter on pieces in study again matches
        // nothing. Its message names the status, whereas the filter on finished pieces gets the
        // general wording.
        o.store->zetRepertoirestatus(RepertoireStatus::afgewerkt, {u"r1"_s, u"r2"_s});
        m->zetFilter(inStudie);
        QCOMPARE(m->gefilterdtekst(), std::optional(u"Niets in studie dat aan de filter voldoet."_s));
        QCOMPARE(m->samenvatting(), std::nullopt);
        m->toonAlles();
        QCOMPARE(m->rijen().size(), 2);

        // A record of a pupil without enrolment takes nothing.
        o.store->zetRepertoire({});
        auto zonder = o.fiche(std::nullopt);
        QCOMPARE(zonder->leegtekst(), std::optional(u"Nog geen repertoire."_s));
        QVERIFY(!zonder->kanToevoegen());
        QVERIFY(!zonder->neemtAan());
        // The work w1 is still in the store, since only the repertoire was emptied, so the refusal
        // comes from the missing enrolment and not from an unknown id.
        QVERIFY(!zonder->neemWerken({u"w1"_s}));
    }

    void achtergrond() {
        Kaartopstelling o;
        o.school();
        QVERIFY(!o.lesblad()->warm());
        QVERIFY(!o.fiche()->warm()); // all subjects
        // Built by hand because the factories pass true for the fifth argument, and the record
        // factory also for the seventh.
        Repertoirekaartmodel eenVak(*o.store, o.voorkeuren, u"P"_s, std::nullopt, false, std::nullopt, false,
                                    std::nullopt, Plaats::fiche);
        QVERIFY(eenVak.warm());
        QVERIFY(eenVak.symboolInVlak());
        QVERIFY(!eenVak.neemtAan());
    }

    // The record lists every subject and takes a drop only while it accepts one (the library shown).
    void ficheAlleVakken() {
        Kaartopstelling o;
        o.school();
        o.store->zetWerken({repertoirewerk(u"a"_s), repertoirewerk(u"b"_s)});
        // The Viool piece starts a day later and so leads on the record; the lesson's card leaves
        // it out because it belongs to V25.
        o.store->zetRepertoire(
            {repertoirestuk(u"rp"_s, u"P25"_s, u"a"_s, 1), repertoirestuk(u"rv"_s, u"V25"_s, u"b"_s, 2)});
        auto record = o.fiche();
        QCOMPARE(itemIds(record->stukken()), (QStringList{u"rv"_s, u"rp"_s}));
        QCOMPARE(itemIds(o.lesblad()->stukken()), QStringList{u"rp"_s});
        record->zetAanvaardt(false);
        QVERIFY(!record->neemtAan());
        // Another year shown on the record without an enrolment: nothing to add to.
        record->zetAanvaardt(true);
        // Accepting was switched on again just before, so the refusal below can only come from the
        // missing enrolment. The list itself goes by the pupil and keeps both pieces.
        record->zetInschrijving(std::nullopt);
        QVERIFY(!record->neemtAan());
        QVERIFY(!record->neemWerken({u"a"_s}));
        QCOMPARE(record->stukken().size(), 2);
    }

    void drops() {
        Kaartopstelling o;
        Administratie& a = o.school();
        a.zetWerken({repertoirewerk(u"eigen"_s, u"Menuet"_s)});
        a.zetGedeeldMetMij({leendeling(u"C"_s, u"Collega"_s)});
        a.zetGeleend({{u"C"_s, {repertoirewerk(u"geleend"_s, u"Gavotte"_s)}}});
        auto m = o.lesblad();

        // Unknown ids are skipped; a drop of nothing known is refused.
        QVERIFY(!m->neemWerken({u"onbekend"_s}));
        QVERIFY(a.repertoire().isEmpty());
        QVERIFY(o.lesson.repertoireIds.isEmpty());

        QVERIFY(m->neemWerken({u"onbekend"_s, u"eigen"_s}));
        QCOMPARE(a.repertoire().size(), 1);
        QCOMPARE(a.repertoire().first().inschrijvingId, u"P25"_s);
        QCOMPARE(o.lesson.repertoireIds, QStringList{u"eigen"_s});

        // Again: no second item, the id stays once.
        QVERIFY(m->neemWerken({u"eigen"_s}));
        QCOMPARE(a.repertoire().size(), 1);
        QCOMPARE(o.lesson.repertoireIds, QStringList{u"eigen"_s});

        // A colleague's work, dropped by its row key, goes in as the own copy, twice dropped or not.
        QVERIFY(m->neemWerken({u"C|geleend"_s}));
        QVERIFY(m->neemWerken({u"C|geleend"_s}));
        // The copy gets an id of its own, so it is found through its origin, overgenomenVan. The
        // lambda returns the work by value, and the check below comes before the dereference.
        const std::optional<Werk> kopie = [&]() -> std::optional<Werk> {
            for (const Werk& w : a.werken())
                if (w.overgenomenVan && w.overgenomenVan->werkId == u"geleend"_s)
                    return w;
            return std::nullopt;
        }();
        QVERIFY(kopie);
        QCOMPARE(o.lesson.repertoireIds, (QStringList{u"eigen"_s, kopie->id}));
        QCOMPARE(a.repertoire().size(), 2);
        // On a pupil's lesson a dropped work goes to the repertoire list; the mail's works are
        // left alone.
        QVERIFY(o.lesson.werkIds.isEmpty());

        // A colleague's work with the id of an own work goes in as itself, not as the own one.
        a.zetGeleend(
            {{u"C"_s, {repertoirewerk(u"geleend"_s, u"Gavotte"_s), repertoirewerk(u"eigen"_s, u"Wals"_s)}}});
        // The prefix before the bar names the colleague, so "C|eigen" is the Wals, while a bare
        // "eigen" is the own Menuet. The new copy's id is appended last, which is where the next
        // lines look for it.
        QVERIFY(m->neemWerken({u"C|eigen"_s}));
        QCOMPARE(a.repertoire().size(), 3);
        const QString wals = o.lesson.repertoireIds.constLast();
        QCOMPARE(a.werkMetId(wals)->titel, u"Wals"_s);
        QCOMPARE(a.werkMetId(wals)->overgenomenVan->werkId, u"eigen"_s);
    }

    // A group's drop reaches every member and goes to the lesson's mail works, never to its pieces.
    void groepsdrop() {
        Kaartopstelling o;
        Administratie& a = o.school();
        o.groepsuur(u"G"_s, {u"I1"_s, u"I2"_s});
        a.zetWerken({repertoirewerk(u"eigen"_s)});
        auto m = o.groepsles(u"G"_s);
        QVERIFY(m->neemWerken({u"eigen"_s}));
        QVERIFY(m->neemWerken({u"eigen"_s}));
        // Two drops on two members still give two items: the second drop finds the work present
        // for both.
        QCOMPARE(a.repertoire().size(), 2);
        for (const RepertoireItem& item : a.repertoire())
            QCOMPARE(item.groepsuurId, std::optional(u"G"_s));
        QCOMPARE(o.lesson.werkIds, QStringList{u"eigen"_s});
        QVERIFY(o.lesson.repertoireIds.isEmpty());
        // The members' items share one row, and idsVoorRij() gives back both ids behind it, so
        // that an action on the row can reach each member.
        QCOMPARE(m->rijen().size(), 1);
        QCOMPARE(m->idsVoorRij(m->rijen().first()).size(), 2);
        QCOMPARE(m->viaGroep(m->rijen().first()), std::nullopt);
    }

    void verwijderen() {
        Kaartopstelling o;
        Administratie& a = o.school();
        o.stukken(2);
        // The work is listed twice and also stands among the mail's works, so the removal has to
        // clear each copy from both lists and leave w1 in place.
        o.lesson.repertoireIds = {u"w2"_s, u"w1"_s, u"w2"_s};
        o.lesson.werkIds = {u"w2"_s};
        auto m = o.lesblad();
        // The newest piece comes first, so this row is r2 with "Werk 2".
        const Repertoireregel regel = m->rijen().first();
        Verwijdering vraag = m->vraagVerwijdering(regel);
        QCOMPARE(vraag.titel(), u"Het werk \u201cWerk 2\u201d van het repertoire verwijderen?"_s);
        QCOMPARE(vraag.knop, u"Verwijder"_s);
        QCOMPARE(a.repertoire().size(), 2); // only the confirmation removes
        vraag.uitvoeren();
        QCOMPARE(itemIds(m->stukken()), QStringList{u"r1"_s});
        QCOMPARE(o.lesson.repertoireIds, QStringList{u"w1"_s});
        QVERIFY(o.lesson.werkIds.isEmpty());
    }

    void verwijderenInGroep() {
        Kaartopstelling o;
        Administratie& a = o.school();
        o.groepsuur(u"G"_s, {u"I1"_s, u"I2"_s});
        a.zetWerken({repertoirewerk(u"w"_s, u"Canon"_s)});
        // Without the hour id this item is the pupil's own. The drop therefore adds an item for I2
        // alone, 1 + 1 = 2, and removing the work from the group must leave this one standing.
        RepertoireItem eigen = repertoirestuk(u"eigen"_s, u"I1"_s, u"w"_s, 1); // not through the group
        a.zetRepertoire({eigen});
        auto m = o.groepsles(u"G"_s);
        QVERIFY(m->neemWerken({u"w"_s}));
        QCOMPARE(a.repertoire().size(), 2); // I1 had it already
        const Repertoireregel regel = m->rijen().first();
        Verwijdering vraag = m->vraagVerwijdering(regel);
        QCOMPARE(vraag.wat, u"Het werk \u201cCanon\u201d van het repertoire van de hele groep"_s);
        vraag.uitvoeren();
        QCOMPARE(itemIds(a.repertoire()), QStringList{u"eigen"_s});
        QVERIFY(o.lesson.werkIds.isEmpty());
    }

    void meesturen() {
        Kaartopstelling o;
        Administratie& a = o.school();
        Werk metBestand = repertoirewerk(u"m"_s, u"Met"_s);
        metBestand.bestanden = {
            Werk::Bestand{u"b1"_s, u"Sonate.pdf"_s, Werk::Bestand::Soort::solo, u"pad"_s, {}, {}}};
        a.zetWerken({metBestand, repertoirewerk(u"z"_s, u"Zonder"_s)});
        a.zetRepertoire(
            {repertoirestuk(u"rm"_s, u"P25"_s, u"m"_s, 2), repertoirestuk(u"rz"_s, u"P25"_s, u"z"_s, 1)});
        // Holds a duplicate and an id the store does not know. Switching on drops both copies of m
        // and appends one, giving x, m; switching off leaves x untouched.
        o.lesson.werkIds = {u"m"_s, u"x"_s, u"m"_s};
        auto m = o.lesblad();
        const QList<Repertoireregel> rijen = m->rijen();
        QCOMPARE(m->meesturen(rijen[0]), std::optional(true));
        // No value differs from false: without files there is nothing to send along, so there is
        // no choice to show.
        QCOMPARE(m->meesturen(rijen[1]), std::nullopt); // no files
        m->zetMeesturen(rijen[0], true);
        QCOMPARE(o.lesson.werkIds, (QStringList{u"x"_s, u"m"_s}));
        m->zetMeesturen(rijen[0], false);
        QCOMPARE(o.lesson.werkIds, QStringList{u"x"_s});
        QCOMPARE(m->meesturen(rijen[0]), std::optional(false));
        // Neither on the record (no lesson) nor on a group.
        QCOMPARE(o.fiche()->meesturen(rijen[0]), std::nullopt);
        o.groepsuur(u"G"_s, {u"P25"_s});
        QCOMPARE(o.groepsles(u"G"_s)->meesturen(rijen[0]), std::nullopt);
    }

    void viaGroep() {
        Kaartopstelling o;
        Administratie& a = o.school();
        o.groepsuur(u"G"_s, {u"P25"_s});
        a.zetWerken({repertoirewerk(u"w"_s)});
        RepertoireItem viaUur = repertoirestuk(u"r1"_s, u"P25"_s, u"w"_s, 1);
        viaUur.groepsuurId = u"G"_s;
        RepertoireItem weg = repertoirestuk(u"r2"_s, u"P25"_s, u"w"_s, 2);
        weg.groepsuurId = u"onbekend"_s;
        a.zetRepertoire({viaUur, weg, repertoirestuk(u"r3"_s, u"P25"_s, u"w"_s, 3)});
        auto m = o.lesblad();
        // The newest comes first, so the indexes run against the ids: rijen[0] is r3, rijen[1] is
        // r2 and rijen[2] is r1.
        const QList<Repertoireregel> rijen = m->stukken();
        QCOMPARE(m->viaGroep(rijen[2]), std::optional(a.groepsuurnaam(a.lesuurMetId(u"G"_s))));
        // The hour of r2 cannot be found, so the text falls back to "Piano", the subject of the
        // enrolment.
        QCOMPARE(m->viaGroep(rijen[1]), std::optional(u"Piano"_s));
        QCOMPARE(m->viaGroep(rijen[0]), std::nullopt);
        QCOMPARE(m->idsVoorRij(rijen[2]), QStringList{u"r1"_s});
    }

    void rijacties() {
        Kaartopstelling o;
        Administratie& a = o.school();
        o.groepsuur(u"G"_s, {u"I1"_s, u"I2"_s});
        a.zetWerken({repertoirewerk(u"w"_s, u"Suite"_s, {u"Prelude"_s, u"Gigue"_s})});
        auto m = o.groepsles(u"G"_s);
        QVERIFY(m->neemWerken({u"w"_s}));
        // The row is taken once and used for both changes, so the second call works with a row
        // read before the first. Year and status must each reach the items of both members.
        const Repertoireregel regel = m->rijen().first();
        m->zetJaar(regel, Schooljaar{2024});
        m->zetStatus(regel, RepertoireStatus::afgewerkt);
        for (const RepertoireItem& item : a.repertoire()) {
            QCOMPARE(item.schooljaar, Schooljaar{2024});
            QCOMPARE(item.status, RepertoireStatus::afgewerkt);
        }
    }
};

// Runs on a QCoreApplication, so no display is needed. The class with Q_OBJECT lives in this
// source file, which is why its moc output is included below.
QTEST_GUILESS_MAIN(RepertoirekaartmodelTest)
#include "RepertoirekaartmodelTest.moc"
