// A lesson item's file: fetched, put as a copy on a coming lesson (file first, record after, and
// on the lesson as it is once the file is stored), copied into the own material, or a piece of own
// material put on a lesson.
#include "Nepbestandsopslag.h"
#include "Opstelling.h"
#include "Wachten.h"
#include "Wachtopslag.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A lesson's id is its enrolment, an underscore and its day. Enrolment I1 on 13 October 2025 gives
// I1_20251013. voegToeAanLes is given only a Lesdag, so its lesson for maandag must turn up under
// doel.
const QString bron = u"I1_20251013"_s;
const QString doel = u"I1_20251020"_s;
const Administratie::Lesdag maandag{u"I1"_s, dagInBrussel(2025, 10, 20, 0), std::nullopt};

// The id B1 and the pdf type must match the path filled in by Opzet, or the file is not found. The
// moment is 13 October, so a copy stamped with the clock's time can be told from the original.
Les::Bijlage pdf(const QString& naam = u"Etude"_s) {
    return Les::Bijlage{u"B1"_s, naam, u"application/pdf"_s, dagInBrussel(2025, 10, 13), 7.0};
}

// The recording carries its own name, length and type, which lets a test check that a copy keeps
// them while its id and moment are new.
Les::Opname opname() {
    return Les::Opname{u"O1"_s, 31.5, dagInBrussel(2025, 10, 13), u"Menuet"_s, u"audio/mp4"_s};
}

// Wraps one content in a piece of lesson bron. Enrolment and date stay those of 13 October even
// when another lesId is passed, so a test can spoil the lesson id alone. An empty naam matters
// too: error texts then fall back on a word for the kind, such as "Tekening".
Lesstuk stukVan(Lesstuk::Inhoud inhoud, const QString& naam = {}, const QString& lesId = bron) {
    return Lesstuk{lesId, u"I1"_s, dagInBrussel(2025, 10, 13, 0), std::move(inhoud), naam};
}

// A world with one enrolment and one stored lesson that has a drawing, an attachment and a
// recording, each with its file. The member order counts: opslag is built from o.g, so o has to
// come first. The pointer a does not own what it points at.
struct Opzet {
    Opstelling o;
    std::shared_ptr<Wachtopslag> opslag = std::make_shared<Wachtopslag>(o.g);
    Administratie* a = nullptr;

    Opzet() {
        // The store is handed over before maak() runs, because the tests look in this same opslag
        // for what the Administratie reads and uploads.
        o.bestanden = opslag;
        a = &o.maak();
        a->zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s)});
        // The leading colons are needed: the new variable les already hides the function les
        // inside its own initialiser.
        Les les = ::les(bron, u"I1"_s);
        les.tekeningIds = {u"T1"_s};
        les.bijlagen = {pdf()};
        les.opnames = {opname()};
        a->zetLessen({les});
        // Every file has different contents, so a result also shows which path was read. The ids
        // T1, B1 and O1 repeat those in the lesson's record.
        opslag->bestanden.insert(opslag->tekeningpad(bron, u"T1"_s), "inkt");
        opslag->bestanden.insert(opslag->bijlagepad(bron, u"B1"_s, u"pdf"_s), "pdf");
        opslag->bestanden.insert(opslag->opnamepad(bron, u"O1"_s), "klank");
        // The log starts empty for the test itself, so that a check such as log.isEmpty() speaks
        // only of the calls made after the set-up.
        o.g->log.clear();
    }

    // A drawing and a pdf of the own material, with their files.
    void metMateriaal() {
        // Own material uses the fixed word eigen-materiaal where a lesson's file has the lesson
        // id. Only files are added here, no records: the tests pass the Materiaalstuk themselves,
        // with the ids M1 and M2.
        opslag->bestanden.insert(opslag->tekeningpad(u"eigen-materiaal"_s, u"M1"_s), "eigen inkt");
        opslag->bestanden.insert(opslag->bijlagepad(u"eigen-materiaal"_s, u"M2"_s, u"pdf"_s), "eigen pdf");
    }

    // Gives a copy of the stored lesson as it is at this moment; later changes in the store do not
    // reach it. An unknown id gives nullopt, so callers use * only where the lesson must be there.
    std::optional<Les> lesMetId(const QString& id) const {
        for (const Les& l : a->lessen())
            if (l.id == id)
                return l;
        return std::nullopt;
    }
    // Keeps the log entries that contain "laadOp ", one for an upload, with the path behind it.
    QStringList opladingen() const { return o.g->log.filter(u"laadOp "_s); }
};

} // namespace

// Each test builds its own Opzet, so nothing carries over between tests or data rows. wacht runs a
// coroutine to its end and gives its result. An action is then judged on several sides: the value
// returned, the text in laadfout, the lessons or material in memory, and the files and log of the
// store.
class AdministratieLesbestandenTest : public QObject {
    Q_OBJECT

private slots:
    // Reads each kind of piece through the one entry haalLesstukOp, which has to pick the right
    // path for the kind.
    void ophalen() {
        Opzet z;
        QCOMPARE(wacht(z.a->haalLesstukOp(stukVan(Lesstuk::Inhoud::tekening(u"T1"_s)))),
                 std::optional<QByteArray>("inkt"));
        QCOMPARE(wacht(z.a->haalLesstukOp(stukVan(Lesstuk::Inhoud::bijlage(pdf())))),
                 std::optional<QByteArray>("pdf"));
        QCOMPARE(wacht(z.a->haalLesstukOp(stukVan(Lesstuk::Inhoud::opname(opname())))),
                 std::optional<QByteArray>("klank"));
        // A file that is gone gives nothing and no text.
        QCOMPARE(wacht(z.a->haalLesstukOp(stukVan(Lesstuk::Inhoud::tekening(u"weg"_s)))), std::nullopt);
        // Reading a missing drawing stays silent. Putting that same missing drawing on a lesson
        // does give a text, as mislukkingMaaktGeenLes shows.
        QCOMPARE(z.a->laadfout(), std::nullopt);
    }

    // Ids that cannot serve as one part of a path: nothing at all, the two dot names, both kinds
    // of slash and a NUL character.
    void onveiligeIdWordtNietGebruikt_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("leeg") << QString();
        QTest::newRow("punt") << u"."_s;
        QTest::newRow("twee punten") << u".."_s;
        QTest::newRow("schuine streep") << u"../andere/I1"_s;
        QTest::newRow("backslash") << u"a\\b"_s;
        // The _s literal knows its length, so the NUL stays inside the string. The id really has
        // three characters and does not end after the a.
        QTest::newRow("nul") << u"a\0b"_s;
    }

    // The bad id is tried in each place where it would become part of a path: as the id of an
    // attachment or recording, and as the id of the lesson around a drawing.
    void onveiligeIdWordtNietGebruikt() {
        QFETCH(QString, id);
        Opzet z;
        Les::Bijlage b = pdf();
        b.id = id;
        QCOMPARE(wacht(z.a->haalLesstukOp(stukVan(Lesstuk::Inhoud::bijlage(b)))), std::nullopt);
        QCOMPARE(wacht(z.a->haalLesstukOp(stukVan(Lesstuk::Inhoud::tekening(u"T1"_s), {}, id))),
                 std::nullopt);
        QCOMPARE(wacht(z.a->haalOpnameOp(bron, id)), std::nullopt);
        QCOMPARE(wacht(z.a->haalTekeningOp(id, u"T1"_s)), std::nullopt);
        // The whole log is still empty, so the four reads were turned away before the store was
        // called at all.
        QVERIFY(z.o.g->log.isEmpty());
        // Saving differs from reading: it also returns nothing, but leaves a text for the user.
        // From here only the uploads are checked.
        QCOMPARE(wacht(z.a->bewaarOpnamebestand("klank", id, u"audio/mp4"_s)), std::nullopt);
        QCOMPARE(z.a->laadfout(), u"De opname kon niet bewaard worden: de les heeft geen bruikbare id"_s);
        QVERIFY(z.opladingen().isEmpty());
    }

    // Here the source piece is fine and the target is not. The lesson id would be built from the
    // enrolment id, so a bad enrolment id would end up in the path of the new file.
    void onveiligeDoellesWordtGeweigerd() {
        Opzet z;
        // The enrolment is stored under this id, so the refusal comes from the id and not from an
        // unknown enrolment.
        z.a->zetInschrijvingen({inschrijving(u"../I1"_s, u"P1"_s)});
        const Administratie::Lesdag dag{u"../I1"_s, maandag.datum, std::nullopt};
        QVERIFY(!wacht(z.a->voegToeAanLes(stukVan(Lesstuk::Inhoud::bijlage(pdf())), dag)));
        QCOMPARE(z.a->laadfout(), u"De bijlage kon niet bewaard worden: de les heeft geen bruikbare id"_s);
        QVERIFY(!wacht(z.a->voegToeAanLes(stukVan(Lesstuk::Inhoud::tekening(u"T1"_s)), dag)));
        QCOMPARE(z.a->laadfout(), u"De tekening kon niet bewaard worden: de les heeft geen bruikbare id"_s);
        QVERIFY(z.opladingen().isEmpty());
        QCOMPARE(z.a->lessen().size(), 1);
    }

    // The limit is 25 × 1024 × 1024 = 26,214,400 bytes and is itself too large: a file of
    // 26,214,399 bytes is kept, one byte more is refused. The casts are needed because a data row
    // must have exactly the type of its column.
    void bijlagegrens_data() {
        QTest::addColumn<qsizetype>("grootte");
        QTest::addColumn<bool>("bewaard");
        QTest::newRow("net eronder") << qsizetype(26'214'399) << true;
        QTest::newRow("precies 25 MiB") << qsizetype(26'214'400) << false;
    }

    void bijlagegrens() {
        QFETCH(qsizetype, grootte);
        QFETCH(bool, bewaard);
        Opzet z;
        // Replaces the small pdf at the same path, so the record of B1 stays the same and only the
        // size of its file varies.
        z.opslag->bestanden.insert(z.opslag->bijlagepad(bron, u"B1"_s, u"pdf"_s), QByteArray(grootte, 'x'));
        QCOMPARE(wacht(z.a->voegToeAanLes(stukVan(Lesstuk::Inhoud::bijlage(pdf()), u"Etude"_s), maandag)),
                 bewaard);
        const std::optional<Les> nieuw = z.lesMetId(doel);
        QCOMPARE(nieuw.has_value(), bewaard);
        if (!bewaard) {
            QCOMPARE(z.a->laadfout(), u"De bijlage is groter dan 25 MB en kon niet bewaard worden."_s);
            QVERIFY(z.opladingen().isEmpty());
            return;
        }
        // A new id and the present moment; name, type and length of the original.
        QCOMPARE(nieuw->bijlagen.size(), 1);
        // The new id cannot be predicted, so it is read from the result and put into the expected
        // value. The line below first makes sure that it is not the old one.
        const Les::Bijlage b = nieuw->bijlagen.first();
        QVERIFY(b.id != u"B1"_s);
        QCOMPARE(b, (Les::Bijlage{b.id, u"Etude"_s, u"application/pdf"_s, z.o.klok.nu(), 7.0}));
        QCOMPARE(nieuw->inschrijvingId, u"I1"_s);
        // A lesson made for it holds only the new file.
        QVERIFY(nieuw->lesinhoud.isEmpty() && nieuw->tekeningIds.isEmpty() && nieuw->opnames.isEmpty());
        // The file went up before the lesson was written.
        const QString pad = z.opslag->bijlagepad(doel, b.id, u"pdf"_s);
        QCOMPARE(z.opslag->bestanden.value(pad).size(), grootte);
        QCOMPARE(z.o.schrijfacties().size(), 1);
        // Both searches look for a whole log entry. The order matters because a lesson written
        // first would point at a file that is not there if the upload then failed.
        QVERIFY(z.o.g->log.indexOf(u"laadOp "_s + pad) < z.o.g->log.indexOf(u"bewaarLes "_s + doel));
        // The original stays as it was.
        QCOMPARE(z.lesMetId(bron)->bijlagen, QList<Les::Bijlage>{pdf()});
    }

    // Two ways to fail, before and after the file has been fetched. With weigert false the source
    // file is missing; with weigert true the source is there and the store refuses the upload.
    void mislukkingMaaktGeenLes_data() {
        QTest::addColumn<Lesstuk>("stuk");
        QTest::addColumn<bool>("weigert");
        QTest::addColumn<QString>("fout");
        QTest::newRow("tekening weg") << stukVan(Lesstuk::Inhoud::tekening(u"weg"_s)) << false
                                      << u"\u201CTekening\u201D kon niet opgehaald worden."_s;
        QTest::newRow("opname weg") << stukVan(Lesstuk::Inhoud::opname(
                                           Les::Opname{u"weg"_s, 1, {}, {}, u"audio/mp4"_s}))
                                    << false << u"\u201CVoorgespeeld\u201D kon niet opgehaald worden."_s;
        // A failed fetch names the piece in quotes, a failed upload names its kind. That is why
        // the name Etude does not appear in this text.
        QTest::newRow("bijlage niet opgeladen")
            << stukVan(Lesstuk::Inhoud::bijlage(pdf()), u"Etude"_s) << true
            << u"De bijlage kon niet bewaard worden: opladen mislukt"_s;
        QTest::newRow("tekening niet opgeladen") << stukVan(Lesstuk::Inhoud::tekening(u"T1"_s)) << true
                                                 << u"De tekening kon niet bewaard worden: opladen mislukt"_s;
        QTest::newRow("opname niet opgeladen") << stukVan(Lesstuk::Inhoud::opname(opname())) << true
                                               << u"De opname kon niet bewaard worden: opladen mislukt"_s;
    }

    void mislukkingMaaktGeenLes() {
        QFETCH(Lesstuk, stuk);
        QFETCH(bool, weigert);
        QFETCH(QString, fout);
        Opzet z;
        z.opslag->weigert = weigert;
        QVERIFY(!wacht(z.a->voegToeAanLes(stuk, maandag)));
        QCOMPARE(z.a->laadfout(), fout);
        // The lesson of 20 October did not exist before, and is made only once its file is stored.
        // A failure on the way therefore leaves no empty lesson behind.
        QCOMPARE(z.lesMetId(doel), std::nullopt);
        QVERIFY(z.o.schrijfacties().isEmpty());
    }

    // Guards against writing back a copy of the lesson taken before the upload. Such a copy would
    // still have no assignments and would wipe out "Ladder in G".
    void lesGewijzigdTijdensOpladen() {
        Opzet z;
        Les bestaand = les(doel, u"I1"_s);
        bestaand.datum = maandag.datum;
        z.a->wijzigLessen([&](QList<Les>& l) { l.append(bestaand); });
        // Another window writes the assignments while the file goes up.
        z.opslag->tijdensOpladen = [&] {
            z.a->wijzigLessen([&](QList<Les>& lijst) {
                for (Les& l : lijst)
                    if (l.id == doel)
                        l.opdrachten = u"Ladder in G"_s;
            });
        };
        QVERIFY(wacht(z.a->voegToeAanLes(stukVan(Lesstuk::Inhoud::opname(opname()), u"Menuet"_s), maandag)));
        const Les na = *z.lesMetId(doel);
        QCOMPARE(na.opdrachten, u"Ladder in G"_s);
        // The lesson existed already, so its content must survive: only the recording is added.
        QCOMPARE(na.lesinhoud, bestaand.lesinhoud);
        QCOMPARE(na.opnames.size(), 1);
        const Les::Opname o = na.opnames.first();
        QCOMPARE(o, (Les::Opname{o.id, 31.5, z.o.klok.nu(), u"Menuet"_s, u"audio/mp4"_s}));
        QCOMPARE(z.opslag->bestanden.value(z.opslag->opnamepad(doel, o.id)), QByteArray("klank"));
    }

    void tekeningen() {
        Opzet z;
        // Whether a drawing is a white sheet is kept apart from the lesson, by drawing id. The
        // copy has a new id, so the mark has to be copied to that id as well.
        z.a->witteBladen.insert(u"T1"_s, true);
        // Onto the very lesson that holds it: a second drawing beside the first, with the name.
        const Administratie::Lesdag zelfde{u"I1"_s, dagInBrussel(2025, 10, 13, 0), std::nullopt};
        // The date 13 October leads back to the id of bron, so this adds to the stored lesson and
        // makes no second one.
        QVERIFY(wacht(z.a->voegToeAanLes(stukVan(Lesstuk::Inhoud::tekening(u"T1"_s), u"Ladder"_s), zelfde)));
        const Les les = *z.lesMetId(bron);
        QCOMPARE(les.tekeningIds.size(), 2);
        const QString nieuw = les.tekeningIds.last();
        QCOMPARE(les.tekeningIds.first(), u"T1"_s);
        // Only the copy is in the map of names. T1 had no name and does not get one.
        QCOMPARE(les.tekeningnamen, (QMap<QString, QString>{{nieuw, u"Ladder"_s}}));
        QCOMPARE(z.a->witteBladen.value(nieuw), true);
        QCOMPARE(z.opslag->bestanden.value(z.opslag->tekeningpad(bron, nieuw)), QByteArray("inkt"));
        // Without a name no name is recorded.
        QVERIFY(wacht(z.a->voegToeAanLes(stukVan(Lesstuk::Inhoud::tekening(u"T1"_s)), maandag)));
        QVERIFY(z.lesMetId(doel)->tekeningnamen.isEmpty());
        QCOMPARE(z.lesMetId(doel)->tekeningIds.size(), 1);
    }

    // Copies to the own material get a new id and the clock's moment, just like copies to a
    // lesson. An attachment keeps its type; a drawing has the word tekening in that place.
    void naarEigenMateriaal() {
        Opzet z;
        const std::optional<Materiaalstuk> kopie =
            wacht(z.a->kopieerNaarEigenMateriaal(stukVan(Lesstuk::Inhoud::bijlage(pdf()), u"Etude"_s)));
        QVERIFY(kopie);
        QCOMPARE(*kopie,
                 (Materiaalstuk{kopie->id, u"Etude"_s, u"application/pdf"_s, {}, z.o.klok.nu(), 7.0}));
        QCOMPARE(z.a->materiaal(), QList<Materiaalstuk>{*kopie});
        QCOMPARE(z.opslag->bestanden.value(z.opslag->bijlagepad(u"eigen-materiaal"_s, kopie->id, u"pdf"_s)),
                 QByteArray("pdf"));

        const std::optional<Materiaalstuk> tekening =
            wacht(z.a->kopieerNaarEigenMateriaal(stukVan(Lesstuk::Inhoud::tekening(u"T1"_s))));
        QVERIFY(tekening);
        QCOMPARE(tekening->soort, u"tekening"_s);
        QCOMPARE(tekening->naam, QString());
        // The pdf was copied earlier, yet the drawing is first: the newest piece goes to the front
        // of the list.
        QCOMPARE(z.a->materiaal().first(), *tekening);
        QCOMPARE(z.opslag->bestanden.value(z.opslag->tekeningpad(u"eigen-materiaal"_s, tekening->id)),
                 QByteArray("inkt"));
        // The lesson keeps its own files.
        QCOMPARE(z.lesMetId(bron)->tekeningIds, QStringList{u"T1"_s});
    }

    void naarEigenMateriaalZonderLes() {
        Opzet z;
        // Only the record of the lesson goes; its three files are still in the store. Whatever
        // comes back empty below does so because the lesson is missing, not the file.
        z.a->zetLessen({});
        // A recording needs no lesson; a drawing or an attachment gives nothing, without a text.
        QVERIFY(wacht(z.a->kopieerNaarEigenMateriaal(stukVan(Lesstuk::Inhoud::opname(opname())))));
        QCOMPARE(wacht(z.a->kopieerNaarEigenMateriaal(stukVan(Lesstuk::Inhoud::tekening(u"T1"_s)))),
                 std::nullopt);
        QCOMPARE(wacht(z.a->kopieerNaarEigenMateriaal(stukVan(Lesstuk::Inhoud::bijlage(pdf())))),
                 std::nullopt);
        QCOMPARE(z.a->laadfout(), std::nullopt);
        // The one piece is the recording; the two refused copies left nothing.
        QCOMPARE(z.a->materiaal().size(), 1);
    }

    // An empty data column stands for a file that is not there. The other rows do have a file, so
    // there the type or the size alone decides.
    void eigenMateriaalWeigert_data() {
        QTest::addColumn<Les::Bijlage>("bijlage");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("fout");
        Les::Bijlage word = pdf(u"Verslag"_s);
        word.soort = u"application/msword"_s;
        QTest::newRow("soort")
            << word << QByteArray("doc")
            << u"\u201CVerslag\u201D kan er niet bij: een afbeelding, een pdf of geluid kan wel."_s;
        QTest::newRow("te groot") << pdf() << QByteArray(26'214'400, 'x')
                                  << u"De bijlage is groter dan 25 MB en kon niet bewaard worden."_s;
        QTest::newRow("weg") << pdf() << QByteArray() << u"De bijlage kon niet opgehaald worden."_s;
    }

    void eigenMateriaalWeigert() {
        QFETCH(Les::Bijlage, bijlage);
        QFETCH(QByteArray, data);
        QFETCH(QString, fout);
        Opzet z;
        // The path follows the extension belonging to the attachment's type, so the file of the
        // Word row is stored where a lookup would search for it.
        const QString pad = z.opslag->bijlagepad(bron, bijlage.id, bijlage.bestandsextensie());
        if (data.isEmpty())
            z.opslag->bestanden.remove(z.opslag->bijlagepad(bron, u"B1"_s, u"pdf"_s));
        else
            z.opslag->bestanden.insert(pad, data);
        QCOMPARE(wacht(z.a->bijlageNaarEigenMateriaal(bijlage, *z.lesMetId(bron))), std::nullopt);
        QCOMPARE(z.a->laadfout(), fout);
        QVERIFY(z.a->materiaal().isEmpty());
        // All three cases end before anything is uploaded, so no file is left without a record.
        QVERIFY(z.opladingen().isEmpty());
    }
    void materiaalNaarLes() {
        Opzet z;
        z.metMateriaal();
        // The spaces around Ladder are part of the test: the name on the lesson has to come out
        // trimmed.
        const Materiaalstuk tekening{u"M1"_s, u" Ladder "_s, u"tekening"_s, {}, z.o.klok.nu(), {}};
        const Materiaalstuk blad{u"M2"_s, u"Etude 2"_s, u"application/pdf"_s, {}, z.o.klok.nu(), {}};
        // A working copy with edits of its own: the stored version gets the piece, the edits stay out.
        Les werkkopie = *z.lesMetId(bron);
        // Changed in this copy only. The stored lesson still has empty assignments, and that is
        // what the result must show.
        werkkopie.opdrachten = u"nog niet bewaard"_s;
        const auto metTekening = wacht(z.a->kopieerMateriaalNaarLes(tekening, werkkopie));
        QVERIFY(metTekening);
        // The result is a pair: the lesson as it was stored, and the id given to the new file.
        // Both names refer into metTekening, which has to stay alive as long as they are used.
        const auto& [les, tekeningId] = *metTekening;
        QCOMPARE(les.tekeningIds, (QStringList{u"T1"_s, tekeningId}));
        QCOMPARE(les.tekeningnamen.value(tekeningId), u"Ladder"_s);
        QCOMPARE(les.opdrachten, QString());
        QCOMPARE(*z.lesMetId(bron), les);
        QCOMPARE(z.opslag->bestanden.value(z.opslag->tekeningpad(bron, tekeningId)),
                 QByteArray("eigen inkt"));

        // A lesson not stored yet is saved with the attachment.
        Les nieuw = ::les(doel, u"I1"_s);
        const auto metBlad = wacht(z.a->kopieerMateriaalNaarLes(blad, nieuw));
        QVERIFY(metBlad);
        // value(0) gives an empty attachment when the list is empty, so a missing one fails the
        // comparison below instead of reading outside the list.
        const Les::Bijlage bijlage = metBlad->first.bijlagen.value(0);
        QCOMPARE(bijlage,
                 (Les::Bijlage{metBlad->second, u"Etude 2"_s, u"application/pdf"_s, z.o.klok.nu(), {}}));
        QCOMPARE(*z.lesMetId(doel), metBlad->first);
        QCOMPARE(z.opslag->bestanden.value(z.opslag->bijlagepad(doel, bijlage.id, u"pdf"_s)),
                 QByteArray("eigen pdf"));
        QCOMPARE(z.a->laadfout(), std::nullopt);
    }

    // A lesson deleted while the copy went up is not brought back, and keeps no orphan file.
    void materiaalNaarVerwijderdeLes_data() {
        QTest::addColumn<bool>("tekening");
        QTest::newRow("tekening") << true;
        QTest::newRow("bijlage") << false;
    }

    // Unlike the unsaved lesson in materiaalNaarLes, this one was stored when the copy began. That
    // it is gone afterwards means it was deleted, so it must not be saved again.
    void materiaalNaarVerwijderdeLes() {
        QFETCH(bool, tekening);
        Opzet z;
        z.metMateriaal();
        const Materiaalstuk stuk =
            tekening ? Materiaalstuk{u"M1"_s, u"Ladder"_s, u"tekening"_s, {}, z.o.klok.nu(), {}}
                     : Materiaalstuk{u"M2"_s, u"Etude 2"_s, u"application/pdf"_s, {}, z.o.klok.nu(), {}};
        const Les les = *z.lesMetId(bron);
        // Runs in the middle of the upload, after the copy has started with a lesson that still
        // existed.
        z.opslag->tijdensOpladen = [&] { z.a->zetLessen({}); };
        const auto voor = z.opslag->bestanden;
        QCOMPARE(wacht(z.a->kopieerMateriaalNaarLes(stuk, les)), std::nullopt);
        QCOMPARE(z.a->laadfout(), stuk.naam + u" kon niet bij de les: de les bestaat niet meer"_s);
        QVERIFY(z.a->lessen().isEmpty());
        QVERIFY(z.o.schrijfacties().filter(u"bewaar"_s).isEmpty());
        // The upload did take place, so the same set of files as before means that the new file
        // was removed again.
        QCOMPARE(z.opslag->bestanden, voor);
    }

    // The word in geval tells the test which single thing to spoil; the text shows which step
    // stopped the copy.
    void materiaalNaarLesMislukt_data() {
        QTest::addColumn<QString>("geval");
        QTest::addColumn<QString>("fout");
        QTest::newRow("weg") << u"weg"_s << u"\u201CEtude 2\u201D kon niet opgehaald worden."_s;
        QTest::newRow("te groot") << u"groot"_s
                                  << u"De bijlage is groter dan 25 MB en kon niet bewaard worden."_s;
        QTest::newRow("opladen") << u"opladen"_s << u"De bijlage kon niet bewaard worden: opladen mislukt"_s;
        QTest::newRow("onveilige les")
            << u"les"_s << u"Etude 2 kon niet bij de les: de les heeft geen bruikbare id"_s;
    }

    void materiaalNaarLesMislukt() {
        QFETCH(QString, geval);
        QFETCH(QString, fout);
        Opzet z;
        z.metMateriaal();
        const QString pad = z.opslag->bijlagepad(u"eigen-materiaal"_s, u"M2"_s, u"pdf"_s);
        // Each case changes one thing and leaves the rest in order, so no other check can be the
        // one that refuses.
        if (geval == u"weg")
            z.opslag->bestanden.remove(pad);
        if (geval == u"groot")
            z.opslag->bestanden.insert(pad, QByteArray(26'214'400, 'x'));
        z.opslag->weigert = geval == u"opladen";
        // For the case "les" the lesson's own id is unusable. The other cases use the stored
        // lesson.
        const Les les = geval == u"les" ? ::les(u"../I1"_s, u"I1"_s) : *z.lesMetId(bron);
        const Les voor = *z.lesMetId(bron);
        const Materiaalstuk blad{u"M2"_s, u"Etude 2"_s, u"application/pdf"_s, {}, z.o.klok.nu(), {}};
        QCOMPARE(wacht(z.a->kopieerMateriaalNaarLes(blad, les)), std::nullopt);
        QCOMPARE(z.a->laadfout(), fout);
        // Whatever the cause, the stored lesson is unchanged and no second one has appeared.
        QCOMPARE(*z.lesMetId(bron), voor);
        QCOMPARE(z.a->lessen().size(), 1);
        QVERIFY(z.o.schrijfacties().isEmpty());
    }
};

// Runs the tests with a core application only, without windows. The moc include below is needed
// because a class with Q_OBJECT is defined in this source file itself.
QTEST_GUILESS_MAIN(AdministratieLesbestandenTest)
#include "AdministratieLesbestandenTest.moc"
