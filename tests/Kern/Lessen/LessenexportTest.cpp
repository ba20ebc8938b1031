// The lessons export: which lessons it takes, in which order, the 18 cells of a row with their
// fallbacks, the CSV text and the proposed file name.
#include "Metatypen.h"
#include "Opstelling.h"

#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Lessenexport.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Fixed to Brussels time, so the expected days do not depend on the time zone of the machine.
// Summer time starts on 30 March 2025, so moments on 31 March and 1 April have another UTC offset
// than the earlier ones.
QDateTime opMoment(int maand, int dag, int uur, int minuut = 0) {
    return QDateTime(QDate(2025, maand, dag), QTime(uur, minuut), QTimeZone("Europe/Brussels"));
}

// Clears the content that les() may have filled in, since content decides whether a lesson is
// exported. Each test then adds just the fields it is about. An invalid datum is allowed and gives
// a lesson without a moment.
Les exportles(const QString& id, const QString& inschrijvingId, const QDateTime& datum) {
    Les l = les(id, inschrijvingId, 2024);
    l.datum = datum;
    l.lesinhoud.clear();
    return l;
}

// Two academies; "anna" and "Bert" at the first, a pupil who left with a cached name and one without.
// Group hour U1 of the first academy, "  notenleer ".
Lessenbron exportbron() {
    // Built anew at each call and returned by value, so no test can change the data of another.
    // Lessons from two calls are equal by value, which selectieEnVolgorde() uses to look up their
    // places.
    Lessenbron bron;
    bron.academies = {academie(u"A1"_s, u"Academie Brugge"_s), academie(u"A2"_s, u"Kunstacademie"_s)};
    bron.leerlingen = {leerling(u"P1"_s, u"A1"_s, u"anna"_s, u"Aerts"_s),
                       leerling(u"P2"_s, u"A1"_s, u"Bert"_s, u"Bosmans"_s),
                       leerling(u"P3"_s, u"A2"_s, u""_s, u""_s)};
    Inschrijving volwassen = inschrijving(u"I1"_s, u"P1"_s, 2024, u"Piano"_s);
    // Together with the adult group below this gives the cell "3.2V": the two numbers joined by a
    // point, then the V.
    volwassen.leerjaar = Leerjaar{3, 2};
    volwassen.doelgroep = u"Volwassenen"_s;
    // The pupil id "weg" is not among the pupils, so the name has to come from the enrolment. I4
    // points to the same missing pupil without a cached name and ends as "?", while I5 has a pupil
    // whose names are empty and becomes "Naamloze leerling".
    Inschrijving weg = inschrijving(u"I3"_s, u"weg"_s, 2024, u"Cello"_s);
    weg.leerlingnaam = u"Oud Leerling"_s;
    bron.inschrijvingen = {volwassen, inschrijving(u"I2"_s, u"P2"_s, 2024, u"Viool"_s), weg,
                           inschrijving(u"I4"_s, u"weg"_s, 2024), inschrijving(u"I5"_s, u"P3"_s, 2024)};
    Lesuur groep = lesuur(u"U1"_s, u"A1"_s, 2024);
    // The blanks and the small letter must be gone in the export: "Notenleer" fills both the pupil
    // and the subject cell of a group lesson.
    groep.vak = u"  notenleer "_s;
    bron.lesuren = {groep};
    // Gives "Sonate · II" in the repertoire cell: the title found through W1, then the part.
    RepertoireItem item = repertoireItem(u"R1"_s, u"I1"_s, 2024);
    item.werkId = u"W1"_s;
    item.delen = {u"II"_s};
    bron.repertoire = {item};
    // The blanks around Rondo are intended: a work that a lesson names directly keeps its title as
    // typed, so the cell holds " Rondo ".
    bron.werktitels = {{u"W1"_s, u"Sonate"_s}, {u"W2"_s, u" Rondo "_s}};

    // The enrolment id "groep-U1" leads to the group hour U1 instead of an enrolment. The moment
    // lies late on the last day of maart(), after the hour at which that period ends, and must
    // still count.
    Les groepsles = exportles(u"G"_s, u"groep-U1"_s, opMoment(3, 31, 23, 30));
    // I3 has blanks and a line break alone, so no line is made for it. The space after "vandaag"
    // must survive in the cell.
    groepsles.notities = {
        {u"I2"_s, u"Goed geoefend"_s}, {u"I1"_s, u"Stil\nvandaag "_s}, {u"I3"_s, u" \n "_s}};
    // Comes out as "Bert Bosmans, anna Aerts": in plain order a capital goes before a small
    // letter, whatever order the ids have here.
    groepsles.afwezig = {u"I1"_s, u"I2"_s};
    // Midnight of 1 March lies before the noon at which maart() begins, but on the same day, so
    // the lesson belongs to the period. It has no content at all; the cancellation is enough to
    // export it.
    Les afgelast = exportles(u"C"_s, u"I1"_s, opMoment(3, 1, 0));
    afgelast.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::leerlingZiek);
    Les eigenReden = exportles(u"E"_s, u"I2"_s, opMoment(3, 10, 17));
    // The empty string is a present own reason, so the cell stays empty and no text for the
    // holiday takes its place. The lesson remains cancelled and keeps its row.
    eigenReden.afgelast = Les::Afgelasting{Les::Afgelasting::Reden::vakantie, u""_s, {}, {}};
    // The first moment after March: left out with the period, and the last row without it.
    Les volgendeDag = exportles(u"N"_s, u"I2"_s, opMoment(4, 1, 0));
    volgendeDag.opTeVolgen = u"Na de periode"_s;
    // Scales, technique and a mail text do not make a lesson worth a row, not even together. That
    // is why the nine lessons give eight rows.
    Les alleenToonladders = exportles(u"S"_s, u"I1"_s, opMoment(3, 12, 17));
    alleenToonladders.toonladders = {u"C"_s};
    alleenToonladders.techniek = {u"Staccato"_s};
    alleenToonladders.mailbericht = u"Mail"_s;
    // Same moment as eigenReden, which stands earlier in the list. In the rows anna Aerts must
    // still precede Bert Bosmans, so the name decides there.
    Les vol = exportles(u"V"_s, u"I1"_s, opMoment(3, 10, 17));
    vol.lesinhoud = u"Sonate\nII"_s;
    // The leading equals sign stays as it is in the cells of rij(); the CSV text alone puts a tab
    // before it.
    vol.opdrachten = u"=oefen"_s;
    vol.opTeVolgen = u"Pols"_s;
    vol.herinnering = u"Boek mee"_s;
    vol.mailbericht = u"Flink"_s;
    vol.toonladders = {u"C"_s, u"G"_s};
    vol.techniek = {u"Legato"_s};
    // An id without a record is dropped without a trace: "weg" here and "onbekend" among the
    // works. What is left is one line per piece, repertoire items before works: "Sonate · II" and
    // then " Rondo ".
    vol.repertoireIds = {u"weg"_s, u"R1"_s};
    vol.werkIds = {u"onbekend"_s, u"W2"_s};
    // The last one only waits in the outbox: "Gemaild" is the one before it.
    vol.mails = {record<Les::Verstuurd>([](Les::Verstuurd& m) { m.op = opMoment(3, 10, 23, 30); }),
                 record<Les::Verstuurd>([](Les::Verstuurd& m) { m.op = opMoment(3, 11, 8); }),
                 record<Les::Verstuurd>([](Les::Verstuurd& m) {
                     m.op = opMoment(3, 12, 8);
                     // Because of this flag 12 March does not count as mailed. The cell shows
                     // 2025-03-11, the latest of the two mails that did go out.
                     m.klaargezet = true;
                 })};
    Les vertrokken = exportles(u"X"_s, u"I3"_s, opMoment(2, 3, 17));
    // A reminder alone is enough for a row. This lesson and the two after it share one moment, so
    // their order depends on the names.
    vertrokken.herinnering = u"Afscheid"_s;
    Les onbekend = exportles(u"O"_s, u"I4"_s, opMoment(2, 3, 17));
    onbekend.herinnering = u"?"_s;
    Les naamloos = exportles(u"Z"_s, u"I5"_s, opMoment(2, 3, 17));
    naamloos.lesinhoud = u"Eerste les"_s;
    // Deliberately not in date order: the group lesson of 31 March comes first, the February
    // lessons last. This separates rijen(), which sorts by moment, from lessen(), which keeps this
    // order.
    bron.lessen = {groepsles, afgelast,   eigenReden, volgendeDag, alleenToonladders,
                   vol,       vertrokken, onbekend,   naamloos};
    return bron;
}

// The hours are off on purpose: noon on the first day and nine o'clock on the last. Only the days
// may count, so a lesson at 00:00 on 1 March and one at 23:30 on 31 March are both in.
Lessenexport::Periode maart() {
    return {opMoment(3, 1, 12), opMoment(3, 31, 9)};
}

} // namespace

// The tests share nothing but the constant calendar; each builds its own source, so they can run
// in any order.
class LessenexportTest : public QObject {
    Q_OBJECT

    const Kalender kalender = belgischeKalender();

private slots:
    void selectieEnVolgorde_data() {
        QTest::addColumn<std::optional<QString>>("academieId");
        QTest::addColumn<bool>("inMaart");
        QTest::addColumn<QStringList>("namen");

        // At one moment the names go in the localized order: "?" and "Naamloze leerling" and "Oud
        // Leerling"; the scales-only lesson never comes.
        QTest::newRow("alles") << std::optional<QString>() << false
                               << QStringList{u"?"_s,          u"Naamloze leerling"_s, u"Oud Leerling"_s,
                                              u"anna Aerts"_s, u"anna Aerts"_s,        u"Bert Bosmans"_s,
                                              u"Notenleer"_s,  u"Bert Bosmans"_s};
        // The first day from its midnight, the last one to its end, the next midnight not.
        QTest::newRow("maart") << std::optional<QString>() << true
                               << QStringList{u"anna Aerts"_s, u"anna Aerts"_s, u"Bert Bosmans"_s,
                                              u"Notenleer"_s};
        // Lessons whose academy cannot be found stay out once one is chosen.
        QTest::newRow("eerste academie") << std::optional<QString>(u"A1"_s) << false
                                         << QStringList{u"anna Aerts"_s, u"anna Aerts"_s, u"Bert Bosmans"_s,
                                                        u"Notenleer"_s, u"Bert Bosmans"_s};
        // The one lesson of the second academy, that of I5, is on 3 February. Academy and period
        // must both hold, so nothing is left.
        QTest::newRow("tweede academie in maart") << std::optional<QString>(u"A2"_s) << true << QStringList();
    }
    void selectieEnVolgorde() {
        QFETCH(std::optional<QString>, academieId);
        QFETCH(bool, inMaart);
        QFETCH(QStringList, namen);
        const std::optional<Lessenexport::Periode> periode = inMaart ? std::optional(maart()) : std::nullopt;
        QStringList gekregen;
        // Cell 2 is the pupil, or the subject for a group lesson.
        for (const QStringList& rij : Lessenexport::rijen(exportbron(), academieId, periode, kalender))
            gekregen.append(rij.at(2));
        QCOMPARE(gekregen, namen);
        // The lessons themselves in the source's order.
        const QList<Les> lessen = Lessenexport::lessen(exportbron(), academieId, periode, kalender);
        // The same selection must apply to both functions, so the counts agree even though the
        // order differs.
        QCOMPARE(lessen.size(), namen.size());
        // Each lesson is looked up by value in a fresh source and compared by its place there. A
        // lesson that is not found gets place 9, just past the nine lessons.
        QVERIFY(std::is_sorted(lessen.cbegin(), lessen.cend(), [](const Les& a, const Les& b) {
            const QList<Les> volgorde = exportbron().lessen;
            const auto plaats = [&](const Les& l) {
                return std::find(volgorde.cbegin(), volgorde.cend(), l) - volgorde.cbegin();
            };
            return plaats(a) < plaats(b);
        }));
    }

    // Each row lists the 18 cells in column order, empty ones included, so that a shifted column
    // shows at once. A new column needs a cell in every row here, and moves the indexes used in
    // the other tests.
    void rijen_data() {
        QTest::addColumn<QString>("lesId");
        QTest::addColumn<QStringList>("cellen");

        // Covers the cells with several values: scales joined by a comma and a space, repertoire
        // by line breaks. Content with a line break stays one cell, and "Ging niet door" is empty
        // because the lesson took place.
        QTest::newRow("volle les") << u"V"_s
                                   << QStringList{u"2025-03-10"_s,
                                                  u"2024\u20132025"_s,
                                                  u"anna Aerts"_s,
                                                  u"Piano"_s,
                                                  u"3.2V"_s,
                                                  u"Academie Brugge"_s,
                                                  u""_s,
                                                  u"Sonate\nII"_s,
                                                  u"=oefen"_s,
                                                  u"Pols"_s,
                                                  u"Boek mee"_s,
                                                  u"Flink"_s,
                                                  u"C, G"_s,
                                                  u"Legato"_s,
                                                  u"Sonate · II\n Rondo "_s,
                                                  u""_s,
                                                  u""_s,
                                                  u"2025-03-11"_s};
        // Notes in the localized order, absences in plain order; a blank note is left out, a written
        // one kept as typed.
        QTest::newRow("groepsles") << u"G"_s
                                   << QStringList{
                                          u"2025-03-31"_s,
                                          u"2024\u20132025"_s,
                                          u"Notenleer"_s,
                                          u"Notenleer"_s,
                                          u""_s,
                                          u"Academie Brugge"_s,
                                          u""_s,
                                          u""_s,
                                          u""_s,
                                          u""_s,
                                          u""_s,
                                          u""_s,
                                          u""_s,
                                          u""_s,
                                          u""_s,
                                          u"anna Aerts: Stil\nvandaag \nBert Bosmans: Goed geoefend"_s,
                                          u"Bert Bosmans, anna Aerts"_s,
                                          u""_s};
        // Belongs to the same enrolment as the full lesson, so apart from the date the first six
        // cells are equal. The fixed reason gives its own text, "Leerling ziek".
        QTest::newRow("afgelast") << u"C"_s
                                  << QStringList{u"2025-03-01"_s,
                                                 u"2024\u20132025"_s,
                                                 u"anna Aerts"_s,
                                                 u"Piano"_s,
                                                 u"3.2V"_s,
                                                 u"Academie Brugge"_s,
                                                 u"Leerling ziek"_s,
                                                 u""_s,
                                                 u""_s,
                                                 u""_s,
                                                 u""_s,
                                                 u""_s,
                                                 u""_s,
                                                 u""_s,
                                                 u""_s,
                                                 u""_s,
                                                 u""_s,
                                                 u""_s};
        // An own reason that is present wins, even empty; a pupil who left keeps the enrolment's name
        // and has no academy.
        QTest::newRow("eigen reden") << u"E"_s
                                     << QStringList{u"2025-03-10"_s,
                                                    u"2024\u20132025"_s,
                                                    u"Bert Bosmans"_s,
                                                    u"Viool"_s,
                                                    u""_s,
                                                    u"Academie Brugge"_s,
                                                    u""_s,
                                                    u""_s,
                                                    u""_s,
                                                    u""_s,
                                                    u""_s,
                                                    u""_s,
                                                    u""_s,
                                                    u""_s,
                                                    u""_s,
                                                    u""_s,
                                                    u""_s,
                                                    u""_s};
        // The enrolment still supplies the name and the subject "Cello", while the academy stays
        // empty.
        QTest::newRow("vertrokken") << u"X"_s
                                    << QStringList{u"2025-02-03"_s,
                                                   u"2024\u20132025"_s,
                                                   u"Oud Leerling"_s,
                                                   u"Cello"_s,
                                                   u""_s,
                                                   u""_s,
                                                   u""_s,
                                                   u""_s,
                                                   u""_s,
                                                   u""_s,
                                                   u"Afscheid"_s,
                                                   u""_s,
                                                   u""_s,
                                                   u""_s,
                                                   u""_s,
                                                   u""_s,
                                                   u""_s,
                                                   u""_s};
    }
    void rijen() {
        QFETCH(QString, lesId);
        QFETCH(QStringList, cellen);
        const Lessenbron bron = exportbron();
        // No academy and no period, so no filter hides the lesson that is looked up.
        const QList<QStringList> rijen = Lessenexport::rijen(bron, std::nullopt, std::nullopt, kalender);
        // The id must exist in exportbron(): otherwise the place equals the number of lessons and
        // the at() below goes out of range.
        const qsizetype plaats = std::find_if(bron.lessen.cbegin(), bron.lessen.cend(),
                                              [&](const Les& l) { return l.id == lesId; }) -
                                 bron.lessen.cbegin();
        const Les& les = bron.lessen.at(plaats);
        // rij() takes the name from its caller, here straight from the expected cells, so
        // comparing the result says nothing about cell 2.
        const QStringList rij = Lessenexport::rij(les, cellen.at(2), bron, kalender);
        QCOMPARE(rij, cellen);
        // This does check the name: the full export works it out itself and must contain exactly
        // the same row.
        QVERIFY(rijen.contains(rij));
        // Ties the headings to the rows, which have 18 cells each.
        QCOMPARE(Lessenexport::kolommen().size(), 18);
    }

    void namenOpZelfdeMoment() {
        // At one moment "Anna" before "bert" (localized); absences "Anna, bert" but "Bert, anna" (plain).
        Lessenbron bron;
        // The family names are empty, so a full name is just the first name, without a trailing
        // space.
        bron.leerlingen = {
            leerling(u"P1"_s, u"A"_s, u"bert"_s, u""_s), leerling(u"P2"_s, u"A"_s, u"Anna"_s, u""_s),
            leerling(u"P3"_s, u"A"_s, u"anna"_s, u""_s), leerling(u"P4"_s, u"A"_s, u"Bert"_s, u""_s)};
        bron.inschrijvingen = {inschrijving(u"I1"_s, u"P1"_s), inschrijving(u"I2"_s, u"P2"_s),
                               inschrijving(u"I3"_s, u"P3"_s), inschrijving(u"I4"_s, u"P4"_s)};
        Les eerste = exportles(u"1"_s, u"I1"_s, opMoment(3, 3, 17));
        // Absences alone also count as content: neither lesson has anything else, and both get a
        // row.
        eerste.afwezig = {u"I1"_s, u"I2"_s};
        Les tweede = exportles(u"2"_s, u"I2"_s, opMoment(3, 3, 17));
        // I3 is "anna" and I4 is "Bert". Plain order turns them round to "Bert, anna", where the
        // localized order would put anna first.
        tweede.afwezig = {u"I3"_s, u"I4"_s};
        bron.lessen = {eerste, tweede};
        const QList<QStringList> rijen = Lessenexport::rijen(bron, std::nullopt, std::nullopt, kalender);
        QCOMPARE(rijen.size(), 2);
        // The lesson of bert is first in the source, but that of Anna comes out first. Row 0 is
        // therefore tweede, with the absences of I3 and I4.
        QCOMPARE(rijen.at(0).at(2), u"Anna"_s);
        QCOMPARE(rijen.at(0).at(16), u"Bert, anna"_s);
        QCOMPARE(rijen.at(1).at(2), u"bert"_s);
        QCOMPARE(rijen.at(1).at(16), u"Anna, bert"_s);
    }

    void eersteRecordVanEenId() {
        // A source may hold an id twice: the first record describes the lessons, as a search from the
        // start finds it, for the pupil, the enrolment, the hour, the academy and the repertoire item.
        Lessenbron bron;
        bron.academies = {academie(u"A"_s, u"Eerste academie"_s), academie(u"A"_s, u"Tweede academie"_s)};
        // The second record has academy B. Were it used, the lessons of this pupil would disappear
        // once academy A is chosen, so the number of rows already shows the choice.
        bron.leerlingen = {leerling(u"P"_s, u"A"_s, u"Eerste"_s, u"Leerling"_s),
                           leerling(u"P"_s, u"B"_s, u"Tweede"_s, u"Leerling"_s)};
        bron.inschrijvingen = {inschrijving(u"I"_s, u"P"_s, 2024, u"Piano"_s),
                               inschrijving(u"I"_s, u"X"_s, 2024, u"Viool"_s)};
        // The source has no work titles, so the item's own title is shown and tells the two
        // records apart.
        RepertoireItem eerste = repertoireItem(u"R"_s, u"I"_s, 2024);
        eerste.titel = u"Eerste stuk"_s;
        RepertoireItem tweede = repertoireItem(u"R"_s, u"I"_s, 2024);
        tweede.titel = u"Tweede stuk"_s;
        bron.repertoire = {eerste, tweede};
        Lesuur uur = lesuur(u"U"_s, u"A"_s, 2024);
        uur.vak = u"notenleer"_s;
        // Differs in subject and in academy: picking this record would give another name or drop
        // the group lesson from the export of A.
        Lesuur ander = lesuur(u"U"_s, u"B"_s, 2024);
        ander.vak = u"koor"_s;
        bron.lesuren = {uur, ander};
        Les eigen = exportles(u"1"_s, u"I"_s, opMoment(3, 3, 17));
        // A repertoire item is enough content for a row; the lesson has nothing else.
        eigen.repertoireIds = {u"R"_s};
        Les groep = exportles(u"2"_s, u"groep-U"_s, opMoment(3, 3, 17));
        groep.lesinhoud = u"Ritme"_s;
        // Without a moment it comes before every dated lesson.
        Les zonderMoment = exportles(u"3"_s, u"I"_s, QDateTime());
        zonderMoment.lesinhoud = u"Zonder datum"_s;
        bron.lessen = {eigen, groep, zonderMoment};

        // With A chosen all three lessons remain, which needs the first pupil and the first hour.
        // No period is given, so the lesson without a date is not tested against one.
        const QList<QStringList> rijen = Lessenexport::rijen(bron, u"A"_s, std::nullopt, kalender);
        QCOMPARE(rijen.size(), 3);
        QCOMPARE(rijen.at(0).at(7), u"Zonder datum"_s);
        // Cells 2 to 5: name, subject, year of study and academy. This row precedes the group
        // lesson of the same moment because "Eerste Leerling" sorts before "Notenleer".
        QCOMPARE(rijen.at(1).mid(2, 4),
                 (QStringList{u"Eerste Leerling"_s, u"Piano"_s, u""_s, u"Eerste academie"_s}));
        QCOMPARE(rijen.at(1).at(14), u"Eerste stuk"_s);
        QCOMPARE(rijen.at(2).mid(2, 4),
                 (QStringList{u"Notenleer"_s, u"Notenleer"_s, u""_s, u"Eerste academie"_s}));
    }

    void csvTekst() {
        // The text opens with a byte order mark, by which spreadsheet programs recognise Unicode.
        // Columns are separated by semicolons.
        const QString kop =
            u"\uFEFFDatum;Schooljaar;Leerling;Vak;Leerjaar;Academie;Ging niet door;Lesinhoud;"
            u"Opdrachten;Op te volgen;Niet vergeten;Woordje voor de mail;Toonladders;Techniek;"
            u"Repertoire;Notities;Afwezig;Gemaild"_s;
        // Without lessons just the heading remains, with no line end after it.
        QCOMPARE(Lessenexport::csv(exportbron(), u"A2"_s, maart(), kalender), kop);
        const QString tekst = Lessenexport::csv(exportbron(), u"A1"_s, maart(), kalender);
        QVERIFY(tekst.startsWith(kop + u"\r\n"_s));
        // Multi-line and formula-like cells stay one cell each.
        QVERIFY(tekst.contains(u";\"Sonate\nII\";\"\t=oefen\";Pols;"_s));
        // A heading and four lessons, with a line end between them and none at the end: four in
        // total. The line break inside "Sonate\nII" is a bare \n and does not count.
        QCOMPARE(tekst.count(u"\r\n"_s), 4);
    }

    void bestandsnaam_data() {
        QTest::addColumn<int>("jaar"); // 0: every school year
        QTest::addColumn<std::optional<QString>>("academienaam");
        QTest::addColumn<bool>("metPeriode");
        QTest::addColumn<QString>("naam");

        // The second year is shortened to two digits: 2024 gives 2024-25.
        QTest::newRow("een jaar") << 2024 << std::optional<QString>() << false << u"lessen-2024-25"_s;
        QTest::newRow("alle jaren") << 0 << std::optional<QString>() << false << u"lessen-alle-jaren"_s;
        // The days of the period take the place of the school year, and the academy goes in as
        // "ab". The hours of maart() do not show.
        QTest::newRow("academie en periode") << 2024 << std::optional<QString>(u"Academie Brugge"_s) << true
                                             << u"lessen-ab-2025-03-01-tot-2025-03-31"_s;
        // An academy with an empty name adds no part and no extra hyphen, just as if none were
        // chosen.
        QTest::newRow("lege afkorting")
            << 0 << std::optional<QString>(u""_s) << false << u"lessen-alle-jaren"_s;
        // Names typed or received may not reach another folder or break the name.
        QTest::newRow("schuine streep")
            << 2024 << std::optional<QString>(u"A/B"_s) << false << u"lessen-a--2024-25"_s;
        // The literal holds two backslashes. Each becomes a hyphen, and with the separators before
        // and after that makes four in a row.
        QTest::newRow("terugstreep") << 2024 << std::optional<QString>(u"\\\\"_s) << false
                                     << u"lessen----2024-25"_s;
        // The _s literal takes its length from the compiler, so the NUL does not cut it short.
        // Both characters arrive and each becomes a space.
        QTest::newRow("nul en stuurteken")
            << 2024 << std::optional<QString>(u"\u0000\u001F"_s) << false << u"lessen-  -2024-25"_s;
    }
    void bestandsnaam() {
        QFETCH(int, jaar);
        QFETCH(std::optional<QString>, academienaam);
        QFETCH(bool, metPeriode);
        QFETCH(QString, naam);
        // Keeps two cases apart: no academy chosen, and an academy whose name is empty.
        const std::optional<Academie> gekozen =
            academienaam ? std::optional(academie(u"A"_s, *academienaam)) : std::nullopt;
        // Year 0 in the data stands for nullopt, which leads to "alle-jaren" as long as no period
        // is given.
        QCOMPARE(Lessenexport::bestandsnaam(jaar ? std::optional(Schooljaar{jaar}) : std::nullopt, gekozen,
                                            metPeriode ? std::optional(maart()) : std::nullopt, kalender),
                 naam);
    }
};

QTEST_GUILESS_MAIN(LessenexportTest)
#include "LessenexportTest.moc"
