// The share entries of a work: none, one or a submenu; recordings known by their extension only, and
// a colleague's recordings never offered.
#include "Tarsendo/Repertoire/Deelkeuze.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Id and path are derived from the name, so "a.mp3" gets "id-a.mp3" and "pad/a.mp3". The kind
// defaults to solo, whatever the extension, which lets a row set the two against each other.
Werk::Bestand bestand(const QString& naam, Werk::Bestand::Soort soort = Werk::Bestand::Soort::solo) {
    return {u"id-"_s + naam, naam, soort, u"pad/"_s + naam, {}, {}};
}

// The fixed id "w" returns in what kies() expects.
Werk werkMet(QList<Werk::Bestand> bestanden) {
    Werk w;
    w.id = u"w"_s;
    w.titel = u"Sonate"_s;
    w.bestanden = std::move(bestanden);
    return w;
}

} // namespace

class DeelkeuzeTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the files, whether the work is a colleague's, and the expected shape, title
    // and labels. The title is not compared in rows whose shape is niets.
    void vormEnTitel_data() {
        using S = Werk::Bestand::Soort;
        QTest::addColumn<QList<Werk::Bestand>>("bestanden");
        QTest::addColumn<bool>("collega");
        // The shape travels as int; QFETCH needs the column's exact type, so the test fetches and
        // casts to int as well.
        QTest::addColumn<int>("vorm");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("geen") << QList<Werk::Bestand>{} << false << int(Deelkeuze::Vorm::niets) << u""_s
                              << QStringList{};
        // The extension decides the title, while the label still names the kind: a solo .m4a is
        // shared as "Opname" but labelled "Solopartij".
        QTest::newRow("een opname van soort solo")
            << QList{bestand(u"Etude.m4a"_s)} << false << int(Deelkeuze::Vorm::knop)
            << u"Opname delen\u2026"_s << QStringList{u"Etude.m4a \u2014 Solopartij"_s};
        QTest::newRow("een pdf van soort opname")
            << QList{bestand(u"Etude.pdf"_s, S::opname)} << false << int(Deelkeuze::Vorm::knop)
            << u"Partituur delen\u2026"_s << QStringList{u"Etude.pdf \u2014 Opname"_s};
        QTest::newRow("zonder extensie")
            << QList{bestand(u"Etude"_s)} << false << int(Deelkeuze::Vorm::knop) << u"Partituur delen\u2026"_s
            << QStringList{u"Etude \u2014 Solopartij"_s};
        // One file that is no recording is enough for "Partituur" in the title, even beside two
        // recordings. The labels keep the order of the files.
        QTest::newRow("twee opnames en een pdf")
            << QList{bestand(u"a.mp3"_s, S::opname), bestand(u"b.wav"_s, S::opname),
                     bestand(u"Uitleg.pdf"_s, S::anders)}
            << false << int(Deelkeuze::Vorm::submenu) << u"Partituur delen\u2026"_s
            << QStringList{u"a.mp3 \u2014 Opname"_s, u"b.wav \u2014 Opname"_s,
                           u"Uitleg.pdf \u2014 Bijlage"_s};
        QTest::newRow("drie opnames")
            << QList{bestand(u"a.aiff"_s), bestand(u"b.caf"_s), bestand(u"c.aac"_s, S::begeleiding)} << false
            << int(Deelkeuze::Vorm::submenu) << u"Opname delen\u2026"_s
            << QStringList{u"a.aiff \u2014 Solopartij"_s, u"b.caf \u2014 Solopartij"_s,
                           u"c.aac \u2014 Begeleiding"_s};
        // The shape counts what is left after filtering: of three files the two recordings drop
        // out, so one button remains instead of a submenu.
        QTest::newRow("van een collega")
            << QList{bestand(u"a.mp3"_s), bestand(u"Sonate.pdf"_s), bestand(u"b.m4a"_s)} << true
            << int(Deelkeuze::Vorm::knop) << u"Partituur delen\u2026"_s
            << QStringList{u"Sonate.pdf \u2014 Solopartij"_s};
        QTest::newRow("van een collega, enkel opnames")
            << QList{bestand(u"a.mp3"_s)} << true << int(Deelkeuze::Vorm::niets) << u"Partituur delen\u2026"_s
            << QStringList{};
    }

    void vormEnTitel() {
        QFETCH(QList<Werk::Bestand>, bestanden);
        QFETCH(bool, collega);
        // The callback stays empty because nothing is shared here; a filled third member marks the
        // work as a colleague's.
        Deelkeuze keuze{werkMet(bestanden), {}, collega ? std::optional(u"C"_s) : std::nullopt};
        QTEST(int(keuze.vorm()), "vorm");
        if (keuze.vorm() != Deelkeuze::Vorm::niets)
            QTEST(keuze.titel(), "titel");
        QStringList labels;
        for (const Werk::Bestand& b : keuze.bestanden())
            labels.append(Deelkeuze::label(b));
        // Compared for niets too, where the list must be empty.
        QTEST(labels, "labels");
    }

    void kies() {
        QStringList gedeeld;
        const Deelkeuze keuze{
            werkMet({bestand(u"a.pdf"_s), bestand(u"b.pdf"_s)}),
            [&](const Werk& w, const Werk::Bestand& b) { gedeeld.append(w.id + u':' + b.naam); },
            {}};
        // Picking the second file shows that the chosen one reaches the callback, not simply the
        // first.
        keuze.kies(keuze.bestanden().at(1));
        QCOMPARE(gedeeld, QStringList{u"w:b.pdf"_s});
    }
};

QTEST_GUILESS_MAIN(DeelkeuzeTest)
#include "DeelkeuzeTest.moc"
