// One row of a lesson's attachments block: titles and kinds, the time of a sound, the menu per kind,
// one player for the block, renaming a drawing, deleting after the lesson without the file is saved,
// the private copy a PDF is opened from, and keeping a file in the own material.
#include "../../Kern/Nepbestandsopslag.h"
#include "../../Kern/Opstelling.h"
#include "../../Wachten.h"

#include "Geluid/StilleSpeler.h"
#include "Kern/Basis/Bestandsfout.h"
#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Bijlagen/LesbijlagenModel.h"
#include "Tarsendo/Bijlagen/LesbijlagerijModel.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Materiaal/Materiaalstappen.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Runs each test against a fresh Blok: one lesson dated maandag, given both to an in-memory
// administration and to the sheet state the block's model works on. A test lays file data in the
// fake store, asks for a row by id, waits for a click or menu action to finish, and then reads the
// outcome from the row, the block's model, the player or the log. Store and administration write
// to the same log, so the order of saving and erasing can be compared. Row models are made on
// request over that one model, which is how two rows come to share a player.
const QDateTime maandag = dagInBrussel(2025, 10, 20, 14);
const QString lesId = u"I1_20251020"_s;
using Regel = LesbijlagenModel::Regel;
using Actie = LesbijlagerijModel::Actie;

Les::Bijlage stuk(const QString& id, const QString& naam, const QString& soort,
                  std::optional<double> duur = std::nullopt) {
    return Les::Bijlage{id, naam, soort, dagInBrussel(2025, 10, 1), duur};
}

// The members are declared in the order they depend on each other, and C++ destroys them in
// reverse: stappen and model go first, then the sheet state, the clock, the store and the
// administration's set-up. Moving a field up or down changes that order.
struct Blok {
    Opstelling o;
    std::shared_ptr<Nepbestandsopslag> opslag = std::make_shared<Nepbestandsopslag>(o.g);
    NepWekker wekker;
    Administratie* a = nullptr;
    std::unique_ptr<Lesbladstaat> staat;
    StilleSpeler* speler = new StilleSpeler;
    std::unique_ptr<LesbijlagenModel> model;
    std::unique_ptr<Materiaalstappen> stappen;
    LesbijlagenModel::Bestanden bestanden = LesbijlagenModel::Bestanden::schijf();

    // vul fills in the lesson before anything sees it; pas replaces file functions before the
    // model receives them. Both default to an empty std::function, which throws when called, hence
    // the tests before each call.
    explicit Blok(const std::function<void(Les&)>& vul = {},
                  const std::function<void(LesbijlagenModel::Bestanden&)>& pas = {}) {
        // The store has to be in place before maak builds the administration, so that its
        // transfers end up in opslag, where leg puts the data.
        o.bestanden = opslag;
        a = &o.maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
        a->zetSchooljaar(Schooljaar{2025});
        a->zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s)});
        Les l = les(lesId, u"I1"_s);
        l.datum = maandag;
        if (vul)
            vul(l);
        a->zetLessen({l});
        // The sheet state starts from the same l that was just put in the administration, so the
        // two agree until a test changes something.
        staat = std::make_unique<Lesbladstaat>(*a, u"I1"_s, maandag, l, nullptr, nullptr, wekker);
        if (pas)
            pas(bestanden);
        model = std::make_unique<LesbijlagenModel>(*a, *staat, speler, bestanden);
        stappen = std::make_unique<Materiaalstappen>(*a);
        // Setting up may log lines too. Clearing last lets a test claim that something did not
        // happen, as openen does for "haalOp".
        o.g->log.clear();
    }
    // The row of the drawing or file with this id.
    std::unique_ptr<LesbijlagerijModel> rij(const QString& id) {
        // Rows come from the model's current list, so ask again after a change that adds or
        // removes one. The first match wins for a drawing listed twice, and an unknown id gives
        // null, which callers that dereference at once must rule out.
        for (const Regel& r : model->regels())
            if (r.tekeningId == id || (r.bijlage && r.bijlage->id == id))
                return std::make_unique<LesbijlagerijModel>(*model, *stappen, r, false);
        return nullptr;
    }
    void leg(const Les::Bijlage& b, const QByteArray& data) {
        // The key is made from the lesson, the attachment's id and the extension for its kind, so
        // an attachment of another lesson would not be found here. Laying data twice for one
        // attachment replaces the first, which openen uses; not calling this leaves the file
        // missing.
        opslag->bestanden.insert(opslag->bijlagepad(lesId, b.id, b.bestandsextensie()), data);
    }
    // Where in the log the first line beginning with `begin` stands; -1 when none does.
    qsizetype plek(const QString& begin) const {
        for (qsizetype i = 0; i < o.g->log.size(); ++i)
            if (o.g->log.at(i).startsWith(begin))
                return i;
        return -1;
    }
};

QStringList teksten(const QList<LesbijlagerijModel::Menupunt>& menu) {
    QStringList uit;
    // An item without an action is a separator and becomes a dash; a destructive one gets " !"
    // behind its text. A whole menu, order and marks included, thus compares as one list of
    // strings.
    for (const LesbijlagerijModel::Menupunt& p : menu)
        uit.append(p.actie ? p.tekst + (p.destructief ? u" !"_s : QString()) : u"—"_s);
    return uit;
}

QByteArray inhoud(const QString& pad) {
    QFile f(pad);
    // A file that cannot be opened reads as empty, so compare with text that is not empty to prove
    // the copy exists.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class LesbijlagerijModelTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_tijdelijk;

private slots:
    void initTestCase() {
        QVERIFY(m_tijdelijk.isValid());
        // On Linux, Qt derives the cache folder from this variable. It is set before the first
        // test runs, so that copies of PDFs land in the temporary folder, which QTemporaryDir
        // removes afterwards, and not in the user's own cache.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_tijdelijk.path() + u"/cache"_s));
    }

    void titels_data() {
        QTest::addColumn<QString>("soort"); // "" for a drawing
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("ondertitel");
        // A drawing's name is trimmed before it is shown, and one that is blank after trimming
        // falls back to the kind. Attachments differ: the last row keeps a single space as its
        // title.
        QTest::newRow("tekening") << QString() << u" Toonladder \n"_s << u"Toonladder"_s << u"Tekening"_s;
        QTest::newRow("tekening zonder naam") << QString() << QString() << u"Tekening"_s << u"Tekening"_s;
        QTest::newRow("tekening met spaties") << QString() << u"   "_s << u"Tekening"_s << u"Tekening"_s;
        QTest::newRow("afbeelding") << u"image/jpeg"_s << u"Houding"_s << u"Houding"_s << u"Afbeelding"_s;
        QTest::newRow("afbeelding zonder naam")
            << u"image/jpeg"_s << QString() << u"Afbeelding"_s << u"Afbeelding"_s;
        QTest::newRow("pdf") << u"application/pdf"_s << u"Etude 4"_s << u"Etude 4"_s << u"PDF"_s;
        QTest::newRow("pdf zonder naam") << u"application/pdf"_s << QString() << u"Pdf"_s << u"PDF"_s;
        // Only exactly the PDF type is a PDF; the rest is shown as an image.
        QTest::newRow("pdf met parameter")
            << u"application/pdf; x=1"_s << QString() << u"Afbeelding"_s << u"Afbeelding"_s;
        QTest::newRow("geluid") << u"audio/mpeg"_s << u"Begeleiding"_s << u"Begeleiding"_s << u"Geluid"_s;
        QTest::newRow("geluid zonder naam")
            << u"audio/mp4"_s << QString() << u"Geluidsbestand"_s << u"Geluid"_s;
        // A name is shown as stored: spaces are characters.
        QTest::newRow("naam van spaties") << u"audio/mp4"_s << u" "_s << u" "_s << u"Geluid"_s;
    }
    void titels() {
        QFETCH(QString, soort);
        QFETCH(QString, naam);
        QFETCH(QString, titel);
        QFETCH(QString, ondertitel);
        Blok z([&](Les& l) {
            if (soort.isEmpty()) {
                l.tekeningIds = {u"T1"_s};
                // Without a name no entry is made at all, so the nameless row tests a missing key;
                // the row with spaces tests a stored blank.
                if (!naam.isEmpty())
                    l.tekeningnamen.insert(u"T1"_s, naam);
            } else {
                l.bijlagen = {stuk(u"B1"_s, naam, soort)};
            }
        });
        auto rij = z.rij(soort.isEmpty() ? u"T1"_s : u"B1"_s);
        QVERIFY(rij);
        QCOMPARE(rij->titel(), titel);
        QCOMPARE(rij->ondertitel(), ondertitel);
    }

    // A negative number stands for none.
    void tijdtekst_data() {
        QTest::addColumn<double>("duur");
        QTest::addColumn<double>("positie");
        QTest::addColumn<QString>("tekst"); // "" for none
        // 65.5 seconds rounds to 66, which is 1:06. In the next row 3725 is 62 times 60 plus 5:
        // minutes run on past the hour.
        QTest::newRow("afgerond") << 65.5 << -1.0 << u"1:06"_s;
        QTest::newRow("zonder uren") << 3725.0 << -1.0 << u"62:05"_s;
        // The time played is cut, the length rounded.
        QTest::newRow("speelt") << 65.5 << 61.9 << u"1:01 / 1:06"_s;
        // A position alone gives no text: without a length there is nothing to show it against.
        QTest::newRow("zonder lengte") << -1.0 << 3.0 << QString();
    }
    void tijdtekst() {
        QFETCH(double, duur);
        QFETCH(double, positie);
        QFETCH(QString, tekst);
        // The test table holds plain doubles, so -1 stands in for an absent value and is turned
        // into nullopt here. Zero is a real value and passes through.
        const auto waarde = [](double x) { return x < 0 ? std::nullopt : std::optional(x); };
        QCOMPARE(LesbijlagerijModel::tijdtekst(waarde(duur), waarde(positie)).value_or(QString()), tekst);
    }

    void menu_data() {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QStringList>("punten");
        QTest::newRow("tekening") << QString()
                                  << QStringList{u"Verder tekenen"_s, u"Naam wijzigen…"_s,
                                                 u"Bewaren in Eigen materiaal"_s, u"—"_s,
                                                 u"Tekening verwijderen… !"_s};
        // The kinds of attachment share this menu but for its first item. Here "Openen" is
        // followed by a separator, while the drawing's "Verder tekenen" is not.
        const QStringList bijlage{u"Openen"_s,
                                  u"—"_s,
                                  u"Naam wijzigen…"_s,
                                  u"Bewaren in Eigen materiaal"_s,
                                  u"—"_s,
                                  u"Bijlage verwijderen… !"_s};
        QTest::newRow("afbeelding") << u"image/png"_s << bijlage;
        QTest::newRow("pdf") << u"application/pdf"_s << bijlage;
        QStringList geluid = bijlage;
        // Writing to the copy detaches it from bijlage, as Qt's lists share their data only until
        // one is changed.
        geluid[0] = u"Afspelen"_s;
        QTest::newRow("geluid") << u"audio/mpeg"_s << geluid;
    }
    void menu() {
        QFETCH(QString, soort);
        QFETCH(QStringList, punten);
        // The lesson holds a drawing and an attachment at once, so the menu must follow the row's
        // own kind and not what else the lesson contains.
        Blok z([&](Les& l) {
            l.tekeningIds = {u"T1"_s};
            l.bijlagen = {stuk(u"B1"_s, u"Etude"_s, soort.isEmpty() ? u"image/png"_s : soort)};
        });
        QCOMPARE(teksten(z.rij(soort.isEmpty() ? u"T1"_s : u"B1"_s)->menu()), punten);
    }

    // One player for the block: the playing sound offers to pause and shows its time, the other
    // offers to play, and playing it stops the first.
    void eenSpelerVoorHetBlok() {
        Blok z([](Les& l) {
            l.bijlagen = {stuk(u"A"_s, u"Eerste"_s, u"audio/mpeg"_s, 65.5),
                          stuk(u"B"_s, u"Tweede"_s, u"audio/mpeg"_s, 3725.0)};
        });
        // The two files differ in content so that the bytes the player received tell which of them
        // was loaded.
        z.leg(z.model->les().bijlagen[0], "klank A");
        z.leg(z.model->les().bijlagen[1], "klank B");
        auto a = z.rij(u"A"_s);
        auto b = z.rij(u"B"_s);
        wacht(a->klik());
        QVERIFY(a->speelt());
        QCOMPARE(z.speler->gekregen, "klank A");
        // The fake player's time moves only when set. 61.9 is cut to 1:01, while the length of
        // 65.5 is rounded to 1:06.
        z.speler->zetPositie(61.9);
        QCOMPARE(a->tijdtekst(), u"1:01 / 1:06"_s);
        QCOMPARE(a->menu().first().tekst, u"Pauzeren"_s);
        QCOMPARE(b->menu().first().tekst, u"Afspelen"_s);
        QCOMPARE(b->tijdtekst(), u"62:05"_s);
        // The same action plays and pauses, depending on whether this row's sound is the one
        // playing. Here it starts B; repeated further down, it pauses B.
        wacht(b->voer(Actie::speel));
        QVERIFY(!a->speelt());
        QVERIFY(b->speelt());
        // The position belongs to the sound that plays, so the first row falls back to its length
        // alone once the second takes over.
        QCOMPARE(a->tijdtekst(), u"1:06"_s);
        QCOMPARE(z.speler->gekregen, "klank B");
        // Pausing clears what plays: the menu offers to play again.
        wacht(b->voer(Actie::speel));
        QVERIFY(!b->speelt());
        QCOMPARE(b->menu().first().tekst, u"Afspelen"_s);
    }

    // "Openen" enlarges an image and previews a PDF, which is fetched anew each time.
    void openen() {
        // The slash in "Les 3/4" would split the path into an extra folder, so the copy's file
        // name must carry a dash in its place.
        Blok z([](Les& l) {
            l.bijlagen = {stuk(u"F"_s, u"Foto"_s, u"image/jpeg"_s),
                          stuk(u"P"_s, u"Les 3/4"_s, u"application/pdf"_s)};
        });
        const Les::Bijlage pdf = z.model->les().bijlagen[1];
        z.leg(pdf, "%PDF eerste");
        // No data was laid for the image: enlarging only notes which attachment is meant, and the
        // log must show no fetch by this action.
        wacht(z.rij(u"F"_s)->voer(Actie::openen));
        QCOMPARE(z.model->vergroot()->id, u"F"_s);
        QCOMPARE(z.plek(u"haalOp"_s), -1);
        QVERIFY(!z.model->bekijken());
        auto rij = z.rij(u"P"_s);
        wacht(rij->klik());
        QVERIFY(z.model->bekijken());
        // Copied, not referenced, because the second opening sets the preview again and the two
        // paths are compared.
        const QString pad = *z.model->bekijken();
        // The preview learns the attachment's name and kind.
        QCOMPARE(z.model->bekeken(), pdf);
        // In the private cache, never the shared temporary folder.
        QVERIFY2(pad.startsWith(m_tijdelijk.path() + u"/cache/"_s), qPrintable(pad));
        QVERIFY2(pad.endsWith(u"/Lesbijlagen/P/Les 3-4.pdf"_s), qPrintable(pad));
        QCOMPARE(inhoud(pad), "%PDF eerste");
        QVERIFY(!rij->haaltOp());
        QVERIFY(!z.model->haaltOp());
        // New data under the same key shows whether opening fetches again: reusing the earlier
        // copy would still read "%PDF eerste". The path stays the same, so the old copy is
        // overwritten and not joined by a second.
        z.leg(pdf, "%PDF tweede");
        wacht(rij->voer(Actie::openen));
        QCOMPARE(*z.model->bekijken(), pad);
        QCOMPARE(inhoud(pad), "%PDF tweede");
        // The folder is checked, not just the file: group and others may not even list the names
        // in it.
        QCOMPARE(QFile(QFileInfo(pad).path()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    }

    void pdfNaamloos() {
        // A missing name gives the copy the same fallback as the row's title, "Pdf", so the file
        // is never called just ".pdf".
        Blok z([](Les& l) { l.bijlagen = {stuk(u"P"_s, QString(), u"application/pdf"_s)}; });
        z.leg(z.model->les().bijlagen[0], "%PDF");
        wacht(z.rij(u"P"_s)->klik());
        QVERIFY(z.model->bekijken() && z.model->bekijken()->endsWith(u"/Lesbijlagen/P/Pdf.pdf"_s));
    }

    // What fails shows one message and no preview; only a missing or empty file blames the
    // connection.
    void pdfMislukt_data() {
        QTest::addColumn<bool>("opgeslagen");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("schrijftNiet");
        QTest::addColumn<QString>("melding");
        const QString verbinding = u"De pdf kon niet geopend worden. Controleer de verbinding."_s;
        QTest::newRow("ontbreekt") << false << QByteArray() << false << verbinding;
        // Here the file exists in the store but has no bytes; it counts as not fetched, the same
        // as a missing one.
        QTest::newRow("leeg") << true << QByteArray() << false << verbinding;
        // The download succeeds and writing the copy fails. The message then carries the reason
        // from the Bestandsfout and does not send the user to the connection.
        QTest::newRow("schrijven") << true << QByteArray("%PDF") << true
                                   << u"De pdf kon niet geopend worden. de schijf is vol"_s;
    }
    void pdfMislukt() {
        QFETCH(bool, opgeslagen);
        QFETCH(QByteArray, data);
        QFETCH(bool, schrijftNiet);
        QFETCH(QString, melding);
        Blok z([](Les& l) { l.bijlagen = {stuk(u"P"_s, u"Etude"_s, u"application/pdf"_s)}; },
               [&](LesbijlagenModel::Bestanden& b) {
                   if (schrijftNiet)
                       b.bewaarKopie = [](const Les::Bijlage&, const QByteArray&) -> QString {
                           throw Bestandsfout(u"/kopie"_s, u"de schijf is vol"_s);
                       };
               });
        if (opgeslagen)
            z.leg(z.model->les().bijlagen[0], data);
        wacht(z.rij(u"P"_s)->klik());
        QCOMPARE(z.model->melding(), melding);
        QVERIFY(!z.model->bekijken());
        // The fetching state has to end on the failing path as well, or the block would go on
        // showing a download that is over.
        QVERIFY(!z.model->haaltOp());
    }

    // A blank name takes the drawing's name away: the row is "Tekening" again.
    void tekeningHernoemen() {
        Blok z([](Les& l) {
            l.tekeningIds = {u"T1"_s};
            l.tekeningnamen.insert(u"T1"_s, u"Toonladder"_s);
        });
        auto rij = z.rij(u"T1"_s);
        // The menu action only marks which drawing is being renamed; the name itself changes
        // through noemTekening.
        wacht(rij->voer(Actie::hernoem));
        QCOMPARE(z.model->hernoemtTekening(), u"T1"_s);
        z.model->noemTekening(u"T1"_s, u"  Akkoorden \n"_s);
        // This row was made before the rename, so its title has to come from the lesson as it is
        // now and not from the state at its construction.
        QCOMPARE(rij->titel(), u"Akkoorden"_s);
        z.model->noemTekening(u"T1"_s, u" \n "_s);
        // The entry is removed and not kept as an empty string, so the lesson equals one whose
        // drawing was never named.
        QVERIFY(!z.model->les().tekeningnamen.contains(u"T1"_s));
        QCOMPARE(rij->titel(), u"Tekening"_s);
    }

    // Confirmed, a playing sound stops first; the stored files go only after the lesson without
    // them was saved. Dismissed, nothing changes.
    void verwijderen_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("wat");
        QTest::addColumn<QString>("wis");
        // The expected line names the teacher, the lesson and the file, with the extension taken
        // from the kind: audio/mpeg gives mp3.
        QTest::newRow("geluid") << u"G"_s << u"deze bijlage"_s
                                << u"wis leerkrachten/L1/bijlagen/"_s + lesId + u"/G.mp3"_s;
        QTest::newRow("tekening") << u"T1"_s << u"deze tekening"_s
                                  << u"wis leerkrachten/L1/tekeningen/"_s + lesId + u"/T1.tekening"_s;
    }
    void verwijderen() {
        QFETCH(QString, id);
        QFETCH(QString, wat);
        QFETCH(QString, wis);
        Blok z([](Les& l) {
            // A drawing listed twice leaves entirely.
            l.tekeningIds = {u"T1"_s, u"T2"_s, u"T1"_s};
            l.tekeningnamen.insert(u"T1"_s, u"Toonladder"_s);
            l.bijlagen = {stuk(u"A"_s, u"Eerste"_s, u"image/png"_s),
                          stuk(u"G"_s, u"Lied"_s, u"audio/mpeg"_s, 9.0),
                          stuk(u"Z"_s, u"Laatste"_s, u"image/png"_s)};
        });
        z.leg(z.model->les().bijlagen[1], "klank");
        // The sound plays in both rows of the table: deleting it must stop it, deleting a drawing
        // must leave it playing.
        wacht(z.rij(u"G"_s)->klik());
        QVERIFY(z.speler->speelt());
        const Les voor = z.model->les();
        auto rij = z.rij(id);
        wacht(rij->voer(Actie::verwijder));
        QVERIFY(z.model->verwijdering());
        // Copied before the question is dismissed below, because its uitvoeren is still called
        // after the model has let go of it.
        const Verwijdering vraag = *z.model->verwijdering();
        QCOMPARE(vraag.wat, wat);
        QCOMPARE(vraag.knop, u"Verwijder"_s);
        QCOMPARE(vraag.werkwoord, u"verwijderen"_s);
        QCOMPARE(vraag.uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
        z.model->zetVerwijdering(std::nullopt);
        QCOMPARE(z.model->les(), voor);
        // Lines from before the confirmation must not count, or an earlier save could pass for the
        // one that has to precede the erasing.
        z.o.g->log.clear();
        vraag.uitvoeren();
        const Les na = z.model->les();
        if (id == u"G"_s) {
            QVERIFY(!z.speler->speelt());
            // The sound stood in the middle, so this also checks that its neighbours stay and keep
            // their order.
            QCOMPARE(na.bijlagen.size(), 2);
            QCOMPARE(na.bijlagen[0].id, u"A"_s);
            QCOMPARE(na.bijlagen[1].id, u"Z"_s);
        } else {
            QVERIFY(z.speler->speelt());
            QCOMPARE(na.tekeningIds, QStringList{u"T2"_s});
            QVERIFY(na.tekeningnamen.isEmpty());
        }
        // The lesson has changed as soon as uitvoeren returns, but saving and erasing go on in the
        // event loop, so the log is polled.
        QTRY_VERIFY(z.plek(wis) >= 0);
        const qsizetype bewaard = z.plek(u"bewaar"_s);
        // The first half matters: a save that never happened gives -1, which would also count as
        // lying before the erasing.
        QVERIFY2(bewaard >= 0 && bewaard < z.plek(wis), qPrintable(z.o.g->log.join(u'\n')));
        QCOMPARE(z.a->lessen().first(), na);
    }

    // Where the copy went, or the store's reason, else the general text.
    void eigenMateriaal_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("bestand");
        QTest::addColumn<QString>("melding");
        QTest::newRow("bijlage")
            << u"P"_s << true << u"“Etude” staat in je eigen materiaal, onder Bibliotheek in de zijbalk."_s;
        QTest::newRow("niet opgehaald") << u"P"_s << false << u"De bijlage kon niet opgehaald worden."_s;
    }
    void eigenMateriaal() {
        QFETCH(QString, id);
        QFETCH(bool, bestand);
        QFETCH(QString, melding);
        Blok z([](Les& l) { l.bijlagen = {stuk(u"P"_s, u"Etude"_s, u"application/pdf"_s)}; });
        // Without this the attachment is in the lesson but its file is not in the store, so
        // fetching it fails and no material may be added.
        if (bestand)
            z.leg(z.model->les().bijlagen[0], "%PDF");
        const Les voor = z.model->les();
        wacht(z.rij(id)->voer(Actie::bewaar));
        QCOMPARE(z.stappen->melding(), melding);
        QVERIFY(!z.stappen->bezig());
        // Keeping a file makes a copy: the lesson stays exactly as it was, whether the copy
        // succeeded or not.
        QCOMPARE(z.model->les(), voor);
        QCOMPARE(z.a->materiaal().size(), bestand ? 1 : 0);
    }
};

QTEST_MAIN(LesbijlagerijModelTest)
#include "LesbijlagerijModelTest.moc"
