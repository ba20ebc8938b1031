// The printed recital as values: what it takes from the store, its blocks in print order, and how
// the blocks are spread over pages.
#include "Opstelling.h"

#include "Kern/Activiteiten/Toonmomentafdruk.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Both the dates in the store and the times in the expected lines are read in this zone.
const Kalender brussel = belgischeKalender();

// The slash in the title matters to the file name test. The id T is what repetitie() points at,
// and the tests can call this function again to get an equal activity.
Activiteit toonmoment() {
    Activiteit a;
    a.id = u"T"_s;
    a.titel = u"Lente/zomer"_s;
    a.soort = Activiteit::Soort::toonmoment;
    a.datum = dagInBrussel(2026, 3, 20, 19);
    a.schooljaar = Schooljaar{2025};
    return a;
}

// A rehearsal is an activity of its own. It belongs to the recital through toonmomentId, not
// through its title or date.
Activiteit repetitie(const QString& id, int dag, const QString& plaats, QList<Repetitieuur> uren) {
    Activiteit a;
    a.id = id;
    a.soort = Activiteit::Soort::pianorepetitie;
    a.toonmomentId = u"T"_s;
    a.titel = u"Pianorepetitie"_s;
    a.datum = dagInBrussel(2026, 3, dag, 14);
    a.schooljaar = Schooljaar{2025};
    a.plaats = plaats;
    a.uren = std::move(uren);
    return a;
}

// The id comes from the starting hour, so hours within one rehearsal must start at different hours
// to have different ids. Each lasts twenty minutes: 15 gives 15:00 – 15:20. The day has to be
// passed again, since it is not taken from the rehearsal.
Repetitieuur uur(int dag, int begin, const QStringList& deelnemers) {
    const QDateTime van = dagInBrussel(2026, 3, dag, begin);
    return Repetitieuur{u"U"_s + QString::number(begin), van, van.addSecs(1200), deelnemers};
}

// Pages as "[0 1][2]".
QString alsTekst(const QList<QList<qsizetype>>& paginas) {
    // A page without blocks still leaves its brackets, so one empty page reads [] and differs from
    // no pages at all, which gives an empty string.
    QString uit;
    for (const QList<qsizetype>& pagina : paginas) {
        QStringList indexen;
        for (const qsizetype i : pagina)
            indexen.append(QString::number(i));
        uit += u'[' + indexen.join(u' ') + u']';
    }
    return uit;
}

// Pages as "[0 1:0-600][1:600-1000]": a whole block by its index, a cut with its range.
QString alsTekst(const QList<QList<Toonmomentafdruk::Deel>>& paginas, const QList<qreal>& hoogtes) {
    // Exact comparison of the heights works because an uncut block ends at its own height, the
    // same value that was passed in. For a block of 1000, the part from 0 to 600 is written with
    // its range, and 0 to 1000 as the index alone.
    QString uit;
    for (const QList<Toonmomentafdruk::Deel>& pagina : paginas) {
        QStringList delen;
        for (const Toonmomentafdruk::Deel& d : pagina)
            delen.append(d.van == 0 && d.tot == hoogtes[d.blok]
                             ? QString::number(d.blok)
                             : u"%1:%2-%3"_s.arg(d.blok).arg(d.van).arg(d.tot));
        uit += u'[' + delen.join(u' ') + u']';
    }
    return uit;
}

// Stops below the total, because the end of a block is not a cut: 1000 gives 100 up to 900.
QList<qreal> elkeHonderd(qreal tot) {
    QList<qreal> uit;
    for (qreal y = 100; y < tot; y += 100)
        uit.append(y);
    return uit;
}

} // namespace

// Three layers are tested apart: reading from the store, turning the values into blocks, and
// dividing heights over pages. The last needs only numbers, so no text has to be measured.
class ToonmomentafdrukTest : public QObject {
    Q_OBJECT

private slots:
    // Rehearsals by date whatever the store's order; hours in their stored order; the day line
    // capitalised word by word with the place as typed.
    void uitDeAdministratie() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetLeerlingen({leerling(u"P1"_s, u"A"_s, u"Ann"_s, u"Peeters"_s),
                         leerling(u"P2"_s, u"A"_s, u"Bo"_s, u"Aerts"_s)});
        a.zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s), inschrijving(u"I2"_s, u"P2"_s)});
        // R2 on the 17th is stored before R1 on the 14th, and within R1 the hour of 16:00 before
        // that of 15:00. The first order must be turned around in the result, the second must
        // survive.
        a.zetActiviteiten({toonmoment(), repetitie(u"R2"_s, 17, QString(), {uur(17, 15, {})}),
                           repetitie(u"R1"_s, 14, u"zaal de Singel"_s,
                                     {uur(14, 16, {u"I2"_s, u"I1"_s}), uur(14, 15, {u"I1"_s})})});

        const Toonmomentafdruk afdruk = Toonmomentafdruk::van(toonmoment(), a, brussel);
        QCOMPARE(afdruk.titel, u"Lente/zomer"_s);
        QCOMPARE(afdruk.schooljaar, u"2025–2026"_s);
        QCOMPARE(afdruk.voettekst(), u"Lente/zomer · 2025–2026"_s);
        // A slash would separate folders in a path, so the file name gets a hyphen in its place,
        // while the title and the footer keep the slash.
        QCOMPARE(afdruk.bestandsnaam(), u"Lente-zomer 2025–2026.pdf"_s);
        // The names follow the order of ids in the hour, so Bo comes before Ann. Without a place
        // the day line has no separator, and an hour without participants says so instead of
        // staying blank.
        const QList<Repetitiedag> verwacht{
            {u"Zaterdag 14 maart · zaal de Singel"_s,
             {{u"16:00 – 16:20"_s, u"Bo Aerts, Ann Peeters"_s}, {u"15:00 – 15:20"_s, u"Ann Peeters"_s}}},
            {u"Dinsdag 17 maart"_s, {{u"15:00 – 15:20"_s, u"Nog niemand"_s}}}};
        QCOMPARE(afdruk.repetities, verwacht);
    }

    void blokken_data() {
        QTest::addColumn<bool>("deelnemers");
        QTest::addColumn<bool>("repetities");
        QTest::addColumn<QStringList>("verwacht"); // per block its kind, a * when kept with the next

        // Without participants the heading has no count, and a grey sentence takes the place of
        // the list. The heading is kept with the next block here too, so it cannot end a page by
        // itself.
        QTest::newRow("niemand, geen repetities")
            << false << false << QStringList{u"kop"_s, u"Programma*"_s, u"Nog niemand doet mee."_s};
        QTest::newRow("twee deelnemers")
            << true << false << QStringList{u"kop"_s, u"Programma · 2 deelnemers*"_s, u"Ann"_s, u"Bo"_s};
        // The rehearsals add a heading without a count, followed by a block for the day.
        QTest::newRow("met repetities")
            << true << true << QStringList{u"kop"_s, u"Programma · 2 deelnemers*"_s, u"Ann"_s,
                                           u"Bo"_s,  u"Pianorepetities*"_s,          u"Maandag"_s};
    }

    void blokken() {
        QFETCH(bool, deelnemers);
        QFETCH(bool, repetities);
        QFETCH(QStringList, verwacht);
        // Filled directly, so this test covers only the step from values to blocks and needs no
        // store.
        Toonmomentafdruk afdruk;
        afdruk.titel = u"Lenteconcert"_s;
        afdruk.schooljaar = u"2025–2026"_s;
        if (deelnemers)
            afdruk.deelnemers = {{u"Ann"_s, {}, {u"Wals"_s}}, {u"Bo"_s, {}, {}}};
        if (repetities)
            afdruk.repetities = {{u"Maandag"_s, {}}};
        QStringList soorten;
        for (const Toonmomentafdruk::Blok& blok : afdruk.blokken()) {
            // Reduces the variant in each block to one short text, so that the whole sequence can
            // be compared as a list of strings.
            const QString soort = std::visit(
                [](const auto& inhoud) -> QString {
                    using T = std::decay_t<decltype(inhoud)>;
                    // The parameter is a const reference, so the type has to be decayed before it
                    // can match. The last branch takes whatever alternative remains and expects a
                    // dag in it; a new alternative without one stops the build here.
                    if constexpr (std::is_same_v<T, Toonmomentkop>)
                        return u"kop"_s;
                    else if constexpr (std::is_same_v<T, Afdrukkop>)
                        return inhoud.titel +
                               (inhoud.aantal ? u' ' + QString::number(*inhoud.aantal) : QString()) +
                               (inhoud.telling ? u" \u00B7 "_s + *inhoud.telling : QString());
                    else if constexpr (std::is_same_v<T, Afdrukgrijs>)
                        return inhoud.tekst;
                    else if constexpr (std::is_same_v<T, Deelnemerafdruk>)
                        return inhoud.deelnemer.naam;
                    else
                        return inhoud.dag.dag;
                },
                blok.inhoud);
            soorten.append(soort + (blok.bijVolgende ? u"*"_s : QString()));
        }
        QCOMPARE(soorten, verwacht);
        // Copies the heading out of the block, so it stays valid after the list is gone.
        const auto kop = std::get<Toonmomentkop>(afdruk.blokken().first().inhoud);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(kop, (Toonmomentkop{u"Lenteconcert"_s, u"2025–2026"_s, QString()}));
    }

    void paginas_data() {
        QTest::addColumn<QList<qreal>>("hoogtes");
        QTest::addColumn<QList<bool>>("bijVolgende");
        QTest::addColumn<QString>("verwacht");

        // Even with nothing to print there is one page.
        QTest::newRow("geen blokken: één lege pagina") << QList<qreal>{} << QList<bool>{} << u"[]"_s;
        QTest::newRow("alles op één pagina")
            << QList<qreal>{100, 100, 100} << QList<bool>{false, false, false} << u"[0 1 2]"_s;
        // Blocks on the same page are 8 apart, so 362 + 8 + 362 fills the 732 of a page exactly.
        // In the next row half a point more pushes the second block on.
        QTest::newRow("precies 732 blijft")
            << QList<qreal>{362, 362} << QList<bool>{false, false} << u"[0 1]"_s;
        QTest::newRow("net meer dan 732")
            << QList<qreal>{362, 362.5} << QList<bool>{false, false} << u"[0][1]"_s;
        // The heading itself would fit, at 700 + 8 + 10 = 718, but with the block it belongs to
        // the page would reach 756. Both move, so the heading is not left at the bottom.
        QTest::newRow("kop gaat mee met zijn eerste blok")
            << QList<qreal>{700, 10, 30} << QList<bool>{false, true, false} << u"[0][1 2]"_s;
        // Only the next block would fit (600 + 8 + 10 + 8 + 10), the whole chain does not.
        QTest::newRow("een keten van precies 728 past nog")
            << QList<qreal>{600, 10, 102} << QList<bool>{false, true, false} << u"[0 1 2]"_s;
        // 600 + 8 + 10 + 8 + 112 = 738, six more than a page holds.
        QTest::newRow("een keten van 738 gaat naar de volgende pagina")
            << QList<qreal>{600, 10, 112} << QList<bool>{false, true, false} << u"[0][1 2]"_s;
        QTest::newRow("de hele keten telt")
            << QList<qreal>{600, 10, 10, 100} << QList<bool>{false, true, true, false} << u"[0][1 2 3]"_s;
        // Together these blocks need 826, more than any page has. Block 1 would fit under block 0,
        // at 418, but the chain that starts with it takes 808, so it opens a new page, and block 2
        // no longer fits below it.
        QTest::newRow("keten langer dan een pagina breekt waar het niet meer past")
            << QList<qreal>{10, 400, 400} << QList<bool>{true, true, false} << u"[0][1][2]"_s;
        // This paginator does not cut, so a block that fits nowhere is placed whole. Asking for
        // yet another page would not help it.
        QTest::newRow("te groot blok op een lege pagina")
            << QList<qreal>{800} << QList<bool>{false} << u"[0]"_s;
        QTest::newRow("te groot blok begint een nieuwe pagina")
            << QList<qreal>{100, 800, 100} << QList<bool>{false, false, false} << u"[0][1][2]"_s;
        // The mark on the last block has no next block to refer to and has no effect.
        QTest::newRow("laatste blok bij volgende")
            << QList<qreal>{100, 100} << QList<bool>{false, true} << u"[0 1]"_s;
    }

    // The two lists run in parallel, with one mark per height.
    void paginas() {
        QFETCH(QList<qreal>, hoogtes);
        QFETCH(QList<bool>, bijVolgende);
        QFETCH(QString, verwacht);
        QCOMPARE(alsTekst(Toonmomentafdruk::paginas(hoogtes, bijVolgende)), verwacht);
        // Without cut positions the cutting paginator is the same one.
        QCOMPARE(alsTekst(Toonmomentafdruk::verdeel(hoogtes, bijVolgende, {}), hoogtes), verwacht);
    }

    // A block taller than a page, cut where it may be, every 100 points.
    void verdeel_data() {
        QTest::addColumn<QList<qreal>>("hoogtes");
        QTest::addColumn<QList<bool>>("bijVolgende");
        QTest::addColumn<QString>("verwacht");

        // Block 0 and the gap use 108, which leaves 624. The last cut within that is 600, and the
        // remaining 400 go to the next page.
        QTest::newRow("vult de rest van de pagina")
            << QList<qreal>{100, 1000} << QList<bool>{false, false} << u"[0 1:0-600][1:600-1000]"_s;
        // Each page takes the last cut within 732 of where the previous part ended: 700, then
        // 1400, since 1432 is the limit there.
        QTest::newRow("op een lege pagina")
            << QList<qreal>{1800} << QList<bool>{false} << u"[0:0-700][0:700-1400][0:1400-1800]"_s;
        // The heading would end at 728, leaving no room for even the first stretch of the tall
        // block. On the new page heading and gap take 28, so 704 remain and the cut falls at 700.
        QTest::newRow("kop blijft bij het begin")
            << QList<qreal>{700, 20, 1000} << QList<bool>{false, true, false}
            << u"[0][1 2:0-700][2:700-1000]"_s;
        // After 680 + 8 only 44 are left, less than the first cut at 100, so the block starts on a
        // fresh page instead of leaving an empty part behind.
        QTest::newRow("geen snede past meer: nieuwe pagina")
            << QList<qreal>{680, 1000} << QList<bool>{false, false} << u"[0][1:0-700][1:700-1000]"_s;
        // The last part is 300 high and counts as an ordinary block, so the next one follows at
        // the usual distance.
        QTest::newRow("volgend blok sluit aan")
            << QList<qreal>{1000, 100} << QList<bool>{false, false} << u"[0:0-700][0:700-1000 1]"_s;
    }

    void verdeel() {
        QFETCH(QList<qreal>, hoogtes);
        QFETCH(QList<bool>, bijVolgende);
        QFETCH(QString, verwacht);
        QList<QList<qreal>> snedes;
        // One list of cuts per block, in the same order. Blocks that fit on a page get an empty
        // list, which keeps the indexes aligned and those blocks whole.
        for (const qreal h : hoogtes)
            snedes.append(h > Toonmomentafdruk::bladhoogte ? elkeHonderd(h) : QList<qreal>());
        QCOMPARE(alsTekst(Toonmomentafdruk::verdeel(hoogtes, bijVolgende, snedes), hoogtes), verwacht);
    }

    // One stretch between two cuts taller than a page stays whole.
    void verdeelZonderPassendeSnede() {
        // The only cut lies at 900, beyond the 732 of a page. The first stretch is therefore
        // placed whole, too tall as it is, and the cut is still used for the last 100.
        QCOMPARE(alsTekst(Toonmomentafdruk::verdeel({1000}, {false}, {{900}}), {1000}),
                 u"[0:0-900][0:900-1000]"_s);
    }
};

// Runs with a core application only, so the tests need no screen.
QTEST_GUILESS_MAIN(ToonmomentafdrukTest)
#include "ToonmomentafdrukTest.moc"
