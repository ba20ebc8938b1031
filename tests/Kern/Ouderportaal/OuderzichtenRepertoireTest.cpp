// The repertoire a family sees: the pupil's items of this year and the works of its group lessons,
// titles as families read them, the files the teacher shares and the order.
#include "Opstelling.h"

#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Ouderportaal/Ouderzichten.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Soort = Werk::Bestand::Soort;

// Every kind in `soorten` becomes one file whose id is the work's id plus the kind's raw value, so
// W9 with a solo part holds "W9solo". All files of a work share the path "werken/" plus its id; a
// work without kinds has no files.
Werk kastwerk(const QString& id, const QString& titel, std::optional<QString> componist = std::nullopt,
              QList<Soort> soorten = {}) {
    Werk w;
    w.id = id;
    w.titel = titel;
    w.componist = std::move(componist);
    for (Soort soort : soorten)
        w.bestanden.append(Werk::Bestand{id + Werk::Bestand::ruweWaarde(soort), u"f"_s, soort,
                                         u"werken/"_s + id, std::nullopt, std::nullopt});
    return w;
}

// `inschrijvingId` is taken as it is and may also be a group key such as "groep-G". The work need
// not exist in the store: "weg" is used below for a work that is gone.
RepertoireItem stukVan(const QString& id, const QString& inschrijvingId, const QString& werkId,
                       qint64 jaar = 2025) {
    RepertoireItem r = repertoireItem(id, inschrijvingId, jaar);
    r.werkId = werkId;
    return r;
}

// The lesson hangs on the key "groep-G" instead of on an enrolment, so it reaches P1 only through
// hour G, which the choir enrolment names.
Les groepsles(const QString& id, QStringList werkIds, qint64 jaar = 2025) {
    Les l = les(id, u"groep-G"_s, jaar);
    l.werkIds = std::move(werkIds);
    return l;
}

// P1 learns Piano (IP) and sings in the choir (IG, group hour G). Own works W9, W10, WD, WG, WG2;
// WL is borrowed from colleague c2.
void vulRepertoire(Administratie& a) {
    // 2025 is the year the views are asked for; the item Roud and the lesson Loud carry 2024 and
    // have to stay out.
    a.zetSchooljaar(Schooljaar{2025});
    Academie school = academie(u"A"_s);
    school.instrumenten = {{u"Piano"_s, u"Instrument"_s}, {u"Koor"_s, Academie::Instrument::groepsvakken}};
    a.zetAcademies({school});
    a.zetLeerlingen({leerling(u"P1"_s, u"A"_s)});
    Inschrijving piano = inschrijving(u"IP"_s, u"P1"_s, 2025, u"Piano"_s);
    Inschrijving koor = inschrijving(u"IG"_s, u"P1"_s, 2025, u"Koor"_s);
    koor.lesuurIds = {u"G"_s};
    a.zetInschrijvingen({piano, koor});
    Lesuur groep = lesuur(u"G"_s, u"A"_s);
    // The hour spells the subject in lower case, the academy and the enrolment write "Koor". The
    // pieces are still expected under "Koor", as a group subject.
    groep.vak = u"koor"_s;
    a.zetLesuren({groep});
    Werk metDelen = kastwerk(u"W10"_s, u"Etude 10"_s);
    // The work's own order of parts. It decides how chosen parts are listed, whatever order an
    // item stores them in.
    metDelen.opsomming = {u"I"_s, u"II"_s, u"III"_s};
    a.zetWerken(
        {kastwerk(u"W9"_s, u"Etude 9"_s, u" \tCzerny\t "_s, {Soort::solo, Soort::begeleiding, Soort::opname}),
         metDelen, kastwerk(u"WD"_s, u"Duet"_s), kastwerk(u"WG"_s, u"Canon"_s, u" Pachelbel"_s),
         kastwerk(u"WG2"_s, u"aria"_s)});
    a.zetGeleend({{u"c2"_s, {kastwerk(u"WL"_s, u"Lied"_s, u"Schubert"_s, {Soort::solo, Soort::opname})}}});

    RepertoireItem afgewerkt = stukVan(u"R10"_s, u"IP"_s, u"W10"_s);
    afgewerkt.status = RepertoireStatus::afgewerkt;
    afgewerkt.delen = {u"III"_s, u"I"_s};
    // No work and a title of only white space leave nothing to show, so RX must be missing from
    // the list.
    RepertoireItem zonderTitel = stukVan(u"RX"_s, u"IP"_s, u"weg"_s);
    zonderTitel.titel = u" \n"_s;
    // The work is gone too, but here the item's own title and composer keep the piece on the list,
    // without files.
    RepertoireItem eigen = stukVan(u"RT"_s, u"IP"_s, u"weg"_s);
    eigen.titel = u"Eigen stuk"_s;
    eigen.componist = u"Ann"_s;
    // Of these eight items five remain: RT, R9, R10 and RL for Piano, RG for the choir. Roud is of
    // last year, RX has no title, and Rgroepsleutel hangs on a group key where an enrolment's id
    // belongs.
    a.zetRepertoire({stukVan(u"R9"_s, u"IP"_s, u"W9"_s), afgewerkt,
                     stukVan(u"Roud"_s, u"IP"_s, u"W9"_s, 2024), stukVan(u"RL"_s, u"IP"_s, u"WL"_s),
                     stukVan(u"RG"_s, u"IG"_s, u"WD"_s), zonderTitel, eigen,
                     stukVan(u"Rgroepsleutel"_s, u"groep-G"_s, u"W9"_s)});
    // WD is already the choir's piece on the repertoire; WG is noted twice; "onbekend" is no work.
    a.zetLessen({groepsles(u"L1"_s, {u"WD"_s, u"WG"_s, u"WG"_s, u"onbekend"_s}),
                 groepsles(u"L2"_s, {u"WG2"_s, u"WG"_s}), groepsles(u"Loud"_s, {u"W10"_s}, 2024)});
}

// Returns a reference into the list passed in, so that list has to outlive it. An id that isn't
// there gives an empty piece, which makes a comparison fail on its value instead of reading past
// the end.
const Ouderzicht::Stuk& stukMetId(const QList<Ouderzicht::Stuk>& stukken, const QString& id) {
    for (const Ouderzicht::Stuk& s : stukken)
        if (s.id == id)
            return s;
    static const Ouderzicht::Stuk geen;
    return geen;
}

QStringList soortenVan(const QList<Ouderzicht::Bestand>& bestanden) {
    QStringList uit;
    for (const Ouderzicht::Bestand& b : bestanden)
        uit.append(b.soort);
    return uit;
}

} // namespace

// Each test builds its own store and fills it with `vulRepertoire`, so a setting or loan changed
// in one test never reaches the next.
class OuderzichtenRepertoireTest : public QObject {
    Q_OBJECT

private slots:
    void stukkenEnVolgorde() {
        Opstelling o;
        Administratie& a = o.maak();
        vulRepertoire(a);
        const std::optional<Ouderzichten::Invoer> invoer = Ouderzichten::invoer(
            a, a.leerlingen()[0], u"t1"_s, dagInBrussel(2025, 10, 15), belgischeKalender());
        // Five items plus two works from the group lessons make seven pieces: L1 adds WG once and
        // L2 adds WG2, while WD, the repeated WG and "onbekend" add nothing.
        const QList<Ouderzicht::Stuk> stukken = Ouderzichten::repertoire(a, *invoer);

        QStringList titels, vakken;
        for (const Ouderzicht::Stuk& s : stukken) {
            titels.append(s.titel);
            // The group flag is folded into the subject's text, so one comparison checks both for
            // each piece and in order.
            vakken.append(s.vak + (s.groep ? u" (groep)"_s : QString()));
        }
        // Individual pieces first, each run as file names sort: 9 before 10, case aside.
        QCOMPARE(titels, (QStringList{u"Eigen stuk"_s, u"Etude 9"_s, u"Etude 10 \u00B7 I, III"_s, u"Lied"_s,
                                      u"aria"_s, u"Canon"_s, u"Duet"_s}));
        QCOMPARE(vakken, (QStringList{u"Piano"_s, u"Piano"_s, u"Piano"_s, u"Piano"_s, u"Koor (groep)"_s,
                                      u"Koor (groep)"_s, u"Koor (groep)"_s}));
        // A work known only from lessons gets the group key and its own id as id. That Duet is
        // listed as RG, and not as "groep-G-WD", shows that the repertoire item wins over the
        // lesson.
        QCOMPARE(ids(stukken), (QStringList{u"RT"_s, u"R9"_s, u"R10"_s, u"RL"_s, u"groep-G-WG2"_s,
                                            u"groep-G-WG"_s, u"RG"_s}));

        // The composer is stored with spaces and tabs around it and comes out trimmed.
        QCOMPARE(stukMetId(stukken, u"R9"_s).componist, u"Czerny"_s);
        QCOMPARE(stukMetId(stukken, u"RT"_s).componist, u"Ann"_s);
        QCOMPARE(stukMetId(stukken, u"groep-G-WG"_s).componist, u"Pachelbel"_s);
        QCOMPARE(stukMetId(stukken, u"R10"_s).status, u"Afgewerkt"_s);
        QCOMPARE(stukMetId(stukken, u"R9"_s).status, u"In studie"_s);
        // A work from a lesson has no item to take a status from and counts as being studied.
        QCOMPARE(stukMetId(stukken, u"groep-G-WG"_s).status, u"In studie"_s);
        QVERIFY(stukMetId(stukken, u"RT"_s).bestanden.isEmpty());
    }

    void bestandenVolgenDeInstelling() {
        Opstelling o;
        Administratie& a = o.maak();
        vulRepertoire(a);
        // Sharing scores is off until the teacher turns it on; until then W9 gives families its
        // recording but neither the solo part nor the accompaniment.
        QVERIFY(!a.ouderportaalPartituren());
        QCOMPARE(soortenVan(Ouderzichten::stukbestanden(a, u"W9"_s, u"t1"_s)), QStringList{u"Opname"_s});
        a.zetOuderportaalPartituren(true);
        const QList<Ouderzicht::Bestand> eigen = Ouderzichten::stukbestanden(a, u"W9"_s, u"t1"_s);
        QCOMPARE(soortenVan(eigen), (QStringList{u"Solopartij"_s, u"Begeleiding"_s, u"Opname"_s}));
        QCOMPARE(eigen[0],
                 (Ouderzicht::Bestand{u"W9solo"_s, u"f"_s, u"Solopartij"_s, u"werken/W9"_s, u"t1"_s}));
        // A borrowed work's files lie in the colleague's store.
        const QList<Ouderzicht::Bestand> geleend = Ouderzichten::stukbestanden(a, u"WL"_s, u"t1"_s);
        // The size is checked first because a failed comparison leaves the test, which keeps the
        // two indexes below in range.
        QCOMPARE(geleend.size(), 2);
        QCOMPARE(geleend[0].eigenaarId, u"c2"_s);
        QCOMPARE(geleend[1].eigenaarId, u"c2"_s);
        QVERIFY(Ouderzichten::stukbestanden(a, u"weg"_s, u"t1"_s).isEmpty());
        // A colleague who lends a work of the same id does not own the teacher's own files.
        a.zetGeleend({{u"c2"_s, {kastwerk(u"W9"_s, u"Etude 9"_s, std::nullopt, {Soort::opname})}}});
        for (const Ouderzicht::Bestand& bestand : Ouderzichten::stukbestanden(a, u"W9"_s, u"t1"_s))
            QCOMPARE(bestand.eigenaarId, u"t1"_s);
    }

    void titelVoorOuders_data() {
        QTest::addColumn<QString>("werkId");
        QTest::addColumn<std::optional<QString>>("eigenTitel");
        // No value means the item has no title of its own; in the column `titel` it means there is
        // nothing to show families at all.
        QTest::addColumn<QStringList>("delen");
        QTest::addColumn<std::optional<QString>>("titel");
        // The work's current title goes before the one kept on the item, so "Oud" is not shown.
        QTest::newRow("eigen werk") << u"W9"_s << std::optional(u"Oud"_s) << QStringList()
                                    << std::optional(u"Etude 9"_s);
        QTest::newRow("geleend werk")
            << u"WL"_s << std::optional<QString>() << QStringList() << std::optional(u"Lied"_s);
        QTest::newRow("werk weg, eigen titel bijgesneden") << u"weg"_s << std::optional(u"\n Oud stuk \t"_s)
                                                           << QStringList() << std::optional(u"Oud stuk"_s);
        // A title that trims to nothing gives no value, not an empty string.
        QTest::newRow("niets over") << u"weg"_s << std::optional(u" \n"_s) << QStringList()
                                    << std::optional<QString>();
        // Parts alone don't make a title.
        QTest::newRow("geen titel") << u"weg"_s << std::optional<QString>() << QStringList{u"I"_s}
                                    << std::optional<QString>();
        QTest::newRow("met delen in de volgorde van het werk")
            << u"W10"_s << std::optional<QString>() << QStringList{u"III"_s, u"II"_s}
            << std::optional(u"Etude 10 \u00B7 II, III"_s);
    }
    void titelVoorOuders() {
        QFETCH(QString, werkId);
        QFETCH(std::optional<QString>, eigenTitel);
        QFETCH(QStringList, delen);
        QFETCH(std::optional<QString>, titel);
        Opstelling o;
        Administratie& a = o.maak();
        vulRepertoire(a);
        RepertoireItem item = stukVan(u"R"_s, u"IP"_s, werkId);
        // Set after the builder, so that a row without a title really clears the field.
        item.titel = eigenTitel;
        item.delen = delen;
        QCOMPARE(Ouderzichten::titelVoorOuders(a, item), titel);
    }
};

QTEST_GUILESS_MAIN(OuderzichtenRepertoireTest)
#include "OuderzichtenRepertoireTest.moc"
