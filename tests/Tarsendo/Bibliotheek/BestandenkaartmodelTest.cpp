// The files card of the work editor: which dropped files a work takes (extension table, unreadable
// and oversized files, a running upload), the folded store before the upload, the watcher that takes
// finished files into the working copy (never one deleted here), the panel and menu texts, the kind
// and deletion at once, and fetching a file to open it elsewhere or to save a copy.
#include "../../Kern/Nepbestandsopslag.h"
#include "../../Kern/Opstelling.h"
#include "Wachten.h"

#include "Kern/Bibliotheek/Bestandstypen.h"
#include "Tarsendo/Bibliotheek/Bestandenkaartmodel.h"
#include "Tarsendo/Bibliotheek/Werkbladmodel.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <coroutine>

using namespace Qt::StringLiterals;

using Soort = Werk::Bestand::Soort;

// Each transfer waits until the test lets it through.
class Trageopslag : public Nepbestandsopslag {
public:
    using Nepbestandsopslag::Nepbestandsopslag;
    // Checked as a transfer starts, so it must be set before the files are dropped.
    bool traag = false;
    // Waiting transfers in the order they began. The handles do not own their coroutines, and
    // resuming one twice is undefined, hence the takeFirst() in laatDoor().
    QList<std::coroutine_handle<>> wachtend;

    // What laadOp() awaits to stop: it reports not ready, so the coroutine suspends and leaves its
    // handle with the storage, which has to outlive the wait.
    struct Wacht {
        Trageopslag* opslag;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { opslag->wachtend.append(h); }
        void await_resume() const noexcept {}
    };
    // Resumes the oldest waiting transfer and returns when the events this caused have run. The
    // check inside ends this function alone: with nothing waiting the failure is recorded, but the
    // calling test goes on.
    void laatDoor() {
        QVERIFY(!wachtend.isEmpty());
        // From the event loop, as a real transfer ends.
        QTimer::singleShot(0, [h = wachtend.takeFirst()] { h.resume(); });
        // Fires the zero timer; without it the transfer would still be waiting when the test looks
        // at the result.
        QCoreApplication::processEvents();
    }
    // Takes its arguments by value, so they stay valid in the coroutine's frame during the wait.
    // With `traag` off it passes straight on to the fake storage.
    QCoro::Task<> laadOp(QByteArray data, QString p, QString mime, Voortgang v) override {
        if (traag)
            co_await Wacht{this};
        // Made first and awaited apart: GCC 12 destroys temporaries of an awaited call twice.
        QCoro::Task<> opladen =
            Nepbestandsopslag::laadOp(std::move(data), std::move(p), std::move(mime), std::move(v));
        co_await std::move(opladen);
    }
};

namespace {

// The folder need not exist: the reader that Kaart hands to the model looks at the file name and
// never touches the disk.
QUrl lokaal(const QString& naam) {
    return QUrl::fromLocalFile(u"/schijf/"_s + naam);
}

// One stored work with two parts, a repertoire item that uses the first of them, and a files card
// on the editor model. Disk, storage and opening elsewhere are all replaced, so a test decides
// what can be read and sees what was asked for.
struct Kaart : Opstelling {
    std::shared_ptr<Trageopslag> opslag;
    Administratie* a = nullptr;
    QMap<QString, qint64> groottes; // a name without a size cannot be read
    // Names whose content was asked for, in order. Asking for a size leaves no trace here, which
    // is how a test sees that a file was refused before it was read.
    QStringList gelezen;
    std::unique_ptr<Werkbladmodel> blad;
    // Declared after `blad`, which it refers to, so that it is destroyed first.
    std::unique_ptr<Bestandenkaartmodel> kaart;
    QStringList geopend;

    // A test can pass a blank composer to get a work that may not take files yet.
    explicit Kaart(const QString& componist = u"Clementi"_s) {
        opslag = std::make_shared<Trageopslag>(g);
        bestanden = opslag;
        a = &maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
        Werk w;
        w.id = u"W1"_s;
        w.titel = u"Sonatine"_s;
        w.componist = componist;
        // Two parts, of which the repertoire item below has "Allegro". Renaming part 0 must
        // therefore reach that item as well.
        w.opsomming = {u"Allegro"_s, u"Rondo"_s};
        a->zetWerken({w});
        RepertoireItem r;
        r.id = u"R1"_s;
        r.werkId = u"W1"_s;
        r.delen = {u"Allegro"_s};
        a->zetRepertoire({r});
        // A small size for the names that count as present. "groot.pdf", "kapot.pdf" and "weg.pdf"
        // are left out and so cannot be read, unless a test gives them a size. The 3 serves the
        // size check and is not the length of the bytes returned.
        for (const QString& naam : {u"a.pdf"_s, u"b.txt"_s, u"c.mp3"_s, u"d.flac"_s, u"e.pdf"_s, u"f.pdf"_s,
                                    u"tekst.pdf"_s, u"tekst.mp3"_s})
            groottes.insert(naam, 3);
        blad = std::make_unique<Werkbladmodel>(*a, w, Werkbladmodel::Buur(), Werkbladmodel::Ga(), nullptr);
        maakKaart();
        // Lets the setup finish before the log is cleared, so that schrijfacties() and opgeladen()
        // tell of the test's own work.
        QCoreApplication::processEvents();
        g->log.clear();
    }
    // Builds the card on the current `blad`; a test that replaces `blad` calls it again. The
    // callbacks hold `this`, so a Kaart must stay where it was made.
    void maakKaart() {
        Bestandenkaartmodel::Lezer lezer{
            [this](const QString& pad) -> std::optional<qint64> {
                const QString naam = QFileInfo(pad).fileName();
                // No size means unreadable, which is different from a size of zero.
                return groottes.contains(naam) ? std::optional(groottes.value(naam)) : std::nullopt;
            },
            [this](const QString& pad) -> std::optional<QByteArray> {
                const QString naam = QFileInfo(pad).fileName();
                gelezen.append(naam);
                if (naam.startsWith(u"kapot"_s))
                    return std::nullopt;
                // The first bytes of the kind the name says, but for a text.
                if (naam.startsWith(u"tekst"_s))
                    return naam.toUtf8();
                // "c.mp3" gives "ID3c.mp3" and "a.pdf" gives "%PDF-1.4 a.pdf", so name and content
                // agree; the names that begin with "tekst" were returned above without such an
                // opening.
                return (Bestandstypen::isGeluid(naam) ? "ID3" : "%PDF-1.4 ") + naam.toUtf8();
            }};
        kaart = std::make_unique<Bestandenkaartmodel>(*blad, lezer);
        // Notes the path instead of starting a program.
        kaart->zetOpener([this](const QString& pad) { geopend.append(pad); });
    }
    QStringList opgeladen() const {
        QStringList uit;
        for (const QString& regel : std::as_const(g->log))
            if (regel.startsWith(u"laadOp "_s))
                uit.append(regel);
        return uit;
    }
    // The files in the editor's working copy. The stored work is read through werkMetId(), and
    // tests compare the two because an upload has to reach both.
    QStringList namenInKopie() const {
        QStringList uit;
        for (const Werk::Bestand& b : blad->werk().bestanden)
            uit.append(b.naam);
        return uit;
    }
};

Werk::Bestand bestand(const QString& id, const QString& naam, Soort soort = Soort::solo) {
    Werk::Bestand b;
    b.id = id;
    b.naam = naam;
    b.soort = soort;
    b.opslagPad = u"leerkrachten/L1/werken/W1/"_s + id + u".pdf"_s;
    return b;
}

} // namespace

// Each run of a test has its own Kaart. Most checks look at the stored work, the working copy and
// the log side by side, since a change can reach one and miss another.
class BestandenkaartmodelTest : public QObject {
    Q_OBJECT

private slots:
    void verwerken_data() {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<qint64>("grootte"); // of "groot.pdf"
        QTest::addColumn<bool>("genomen");
        QTest::addColumn<QStringList>("werknamen"); // the stored work's files afterwards
        QTest::addColumn<QString>("fout");
        QTest::addColumn<QStringList>("gelezen");
        // The order of the drop is kept. The .txt and the .flac are passed over without being
        // read, and without an error, because other files were taken.
        QTest::newRow("gemengd, in volgorde")
            << QStringList{u"a.pdf"_s, u"b.txt"_s, u"c.mp3"_s, u"d.flac"_s} << qint64(0) << true
            << QStringList{u"a.pdf"_s, u"c.mp3"_s} << QString() << QStringList{u"a.pdf"_s, u"c.mp3"_s};
        // A name without an extension counts as unusable too. Nothing is read, and the general
        // message appears.
        QTest::newRow("niets bruikbaar")
            << QStringList{u"b.txt"_s, u"Sonate"_s, u"d.flac"_s} << qint64(0) << false << QStringList{}
            << Bestandenkaartmodel::alleenPdfEnGeluid << QStringList{};
        // One bad file does not hold back the rest: "a.pdf" goes up while the message about
        // "kapot.pdf" stays. The missing size is enough to refuse it, so its content is not asked
        // for.
        QTest::newRow("één onleesbaar")
            << QStringList{u"kapot.pdf"_s, u"a.pdf"_s} << qint64(0) << true << QStringList{u"a.pdf"_s}
            << u"“kapot.pdf” kon niet gelezen worden."_s << QStringList{u"a.pdf"_s};
        // With two refusals the message names the last one.
        QTest::newRow("niets leesbaar")
            << QStringList{u"kapot.pdf"_s, u"weg.pdf"_s} << qint64(0) << false << QStringList{}
            << u"“weg.pdf” kon niet gelezen worden."_s << QStringList{};
        // The right extension is not enough: the content is read and its opening bytes must suit
        // the name. Both text files are thus read and then refused, and the last refusal gives the
        // message.
        QTest::newRow("tekst als pdf en als mp3")
            << QStringList{u"tekst.pdf"_s, u"a.pdf"_s, u"tekst.mp3"_s} << qint64(0) << true
            << QStringList{u"a.pdf"_s} << u"“tekst.mp3” is geen geluidsbestand, al heet het zo."_s
            << QStringList{u"tekst.pdf"_s, u"a.pdf"_s, u"tekst.mp3"_s};
        QTest::newRow("alleen tekst")
            << QStringList{u"tekst.pdf"_s} << qint64(0) << false << QStringList{}
            << u"“tekst.pdf” is geen pdf, al heet het zo."_s << QStringList{u"tekst.pdf"_s};
        // One byte over the limit of 25 × 1024 × 1024 = 26,214,400. The size is judged first, so
        // the file is missing from the names read.
        QTest::newRow("te groot, niet gelezen")
            << QStringList{u"groot.pdf"_s, u"a.pdf"_s} << qint64(26'214'401) << true
            << QStringList{u"a.pdf"_s} << u"“groot.pdf” is groter dan 25 MB en kon niet opgeladen worden."_s
            << QStringList{u"a.pdf"_s};
        // Exactly at the limit is still allowed.
        QTest::newRow("precies 25 MiB")
            << QStringList{u"groot.pdf"_s} << qint64(26'214'400) << true << QStringList{u"groot.pdf"_s}
            << QString() << QStringList{u"groot.pdf"_s};
    }
    void verwerken() {
        QFETCH(QStringList, namen);
        QFETCH(qint64, grootte);
        QFETCH(bool, genomen);
        QFETCH(QStringList, werknamen);
        QFETCH(QString, fout);
        Kaart k;
        // A row with 0 does not use "groot.pdf" and leaves it without a size.
        if (grootte > 0)
            k.groottes.insert(u"groot.pdf"_s, grootte);
        k.gelezen.clear();
        QList<QUrl> urls;
        for (const QString& naam : std::as_const(namen))
            urls.append(lokaal(naam));
        // The answer tells whether at least one file was taken, not whether the whole drop was.
        QCOMPARE(k.kaart->verwerkBestanden(urls), genomen);
        // The uploads finish in the event loop; the stored work would not have the files before
        // this.
        QCoreApplication::processEvents();
        QCOMPARE(k.blad->fout().value_or(QString()), fout);
        // Compares with the column of the same name: what was read, and in which order.
        QTEST(k.gelezen, "gelezen");
        QStringList opgeslagen;
        const std::optional<Werk> werk = k.a->werkMetId(u"W1"_s);
        QVERIFY(werk);
        for (const Werk::Bestand& b : werk->bestanden)
            opgeslagen.append(b.naam);
        QCOMPARE(opgeslagen, werknamen);
        if (!genomen)
            QCOMPARE(k.schrijfacties(), QStringList()); // nothing stored, nothing sent
        // What went up is in the working copy too.
        QCOMPARE(k.namenInKopie(), werknamen);
    }

    // The type follows from the extension, whatever its case, and the content "d" plays no part in
    // it. The chosen kind applies to the PDF but not to sound.
    void soortEnMime() {
        Kaart k;
        k.kaart->zetSoort(Soort::begeleiding);
        const Bestandsoplading::Stuk pdf = k.kaart->maakStuk(u"x.PDF"_s, "d");
        QCOMPARE(pdf.mime, u"application/pdf"_s);
        QCOMPARE(pdf.soort, Soort::begeleiding);
        const Bestandsoplading::Stuk mp4 = k.kaart->maakStuk(u"x.mp4"_s, "d");
        QCOMPARE(mp4.mime, u"audio/mp4"_s);
        QCOMPARE(mp4.soort, Soort::opname); // sound is always a recording
        // The extension would do, but a web address is not a file on this computer, so it is
        // refused.
        QVERIFY(!Bestandenkaartmodel::isWerkbestand(QUrl(u"https://voorbeeld.be/a.pdf"_s)));
        QVERIFY(Bestandenkaartmodel::isWerkbestand(lokaal(u"a.aiff"_s)));
    }

    // A composer of blanks counts as none. The drop is refused with the request to fill in the
    // title details first, and nothing is saved or sent.
    void zonderComponist() {
        Kaart k(u"  "_s);
        QVERIFY(!k.kaart->kanToevoegen());
        QVERIFY(!k.kaart->verwerkBestanden({lokaal(u"a.pdf"_s)}));
        QCOMPARE(k.blad->fout(), Bestandenkaartmodel::eerstTitel);
        QCOMPARE(k.schrijfacties(), QStringList());
    }

    // Parts renamed in the editor go to the store folded, with the rename carried into the repertoire,
    // before the upload starts; the editor's own copy stays as typed, and its later save does not
    // rename a second time.
    void eerstBewaard() {
        Kaart k;
        // The blanks around the name are there to show the difference: the store gets it trimmed,
        // the working copy keeps it.
        k.blad->zetDeelnaam(0, u" Allegro vivace "_s);
        QVERIFY(k.kaart->verwerkBestanden({lokaal(u"a.pdf"_s)}));
        QCoreApplication::processEvents();
        const QStringList acties = k.schrijfacties();
        // The repertoire item comes before the work.
        QCOMPARE(acties.first(), u"bewaarRepertoireItem R1"_s);
        // Checked apart, because indexOf() gives -1 for a missing line and the comparison below
        // would then pass for the wrong reason.
        QVERIFY(k.g->log.indexOf(u"bewaarWerk W1"_s) >= 0);
        QVERIFY(k.g->log.indexOf(u"bewaarWerk W1"_s) < k.g->log.indexOf(k.opgeladen().value(0)));
        QCOMPARE(k.a->werkMetId(u"W1"_s)->opsomming, (QStringList{u"Allegro vivace"_s, u"Rondo"_s}));
        QCOMPARE(k.a->repertoire().first().delen, QStringList{u"Allegro vivace"_s});
        QCOMPARE(k.blad->werk().opsomming, (QStringList{u" Allegro vivace "_s, u"Rondo"_s}));
        k.g->log.clear();
        // The store now says "Allegro vivace", so this rename must be reckoned from there.
        // Reckoned from the first "Allegro", it would no longer find the part in the repertoire.
        k.blad->zetDeelnaam(0, u"Presto"_s);
        QVERIFY(k.blad->bewaar(true));
        QCOMPARE(k.a->repertoire().first().delen, QStringList{u"Presto"_s});
        // The later save must not lose the file that the upload added in the meantime.
        QCOMPARE(k.a->werkMetId(u"W1"_s)->bestanden.size(), 1);
    }

    void lopendeOplading() {
        Kaart k;
        // Set before the drop, so that the first transfer stops and the panel can be looked at.
        k.opslag->traag = true;
        const QStringList drie{u"a.pdf"_s, u"e.pdf"_s, u"f.pdf"_s};
        QVERIFY(k.kaart->verwerkBestanden({lokaal(drie[0]), lokaal(drie[1]), lokaal(drie[2])}));
        QVERIFY(!k.kaart->kanToevoegen());
        QCOMPARE(k.kaart->paneel()->regel, u"“a.pdf” opladen…"_s);
        QCOMPARE(k.kaart->paneel()->teller, u"1 van 3"_s);
        QCOMPARE(Bestandenkaartmodel::achtergrondtekst, u"Je mag dit venster sluiten: het opladen loopt op "
                                                        u"de achtergrond verder, en bovenaan het venster "
                                                        u"zie je wanneer het bestand erbij staat."_s);
        // A further drop is refused without a word.
        QVERIFY(!k.kaart->verwerkBestanden({lokaal(u"c.mp3"_s)}));
        QCOMPARE(k.blad->fout(), std::nullopt);

        // The first file is in, and its place in the working copy does not wait for the other two.
        // The counter moves on to the file now going up.
        k.opslag->laatDoor();
        QCOMPARE(k.namenInKopie(), QStringList{u"a.pdf"_s});
        QCOMPARE(k.kaart->paneel()->teller, u"2 van 3"_s);
        // Deleted while the others still go up: it never comes back.
        const Werk::Bestand eerste = k.blad->werk().bestanden.first();
        k.kaart->verwijderBestand(eerste);
        QVERIFY(k.namenInKopie().isEmpty());
        k.opslag->laatDoor();
        k.opslag->laatDoor();
        // Each finished upload makes the editor look at the stored files again, which is when a
        // deleted one could slip back in.
        QCOMPARE(k.namenInKopie(), (QStringList{u"e.pdf"_s, u"f.pdf"_s}));
        QCOMPARE(k.kaart->paneel(), std::nullopt);
        QVERIFY(k.kaart->kanToevoegen());
        QStringList opgeslagen;
        const std::optional<Werk> werk = k.a->werkMetId(u"W1"_s);
        QVERIFY(werk);
        for (const Werk::Bestand& b : werk->bestanden)
            opgeslagen.append(b.naam);
        // The same holds for the store: saving the later files must not restore the first.
        QCOMPARE(opgeslagen, (QStringList{u"e.pdf"_s, u"f.pdf"_s}));
    }

    void teller() {
        Kaart k;
        k.opslag->traag = true;
        QVERIFY(k.kaart->verwerkBestanden({lokaal(u"c.mp3"_s)}));
        QCOMPARE(k.kaart->paneel()->regel, u"“c.mp3” opladen…"_s);
        QCOMPARE(k.kaart->paneel()->teller, std::nullopt); // one file: no counter
        k.opslag->laatDoor();
        QCOMPARE(k.kaart->paneel(), std::nullopt);
    }

    void ondertitel_data() {
        QTest::addColumn<int>("soort");
        QTest::addColumn<qint64>("bytes"); // -1: unknown
        QTest::addColumn<QString>("tekst");
        // Without a known size the line is the kind alone, with no separator.
        QTest::newRow("onbekend") << int(Soort::solo) << qint64(-1) << u"Solopartij"_s;
        QTest::newRow("nul") << int(Soort::anders) << qint64(0) << u"Bijlage · Nul bytes"_s;
        // Counted in millions: 1,500,000 / 1,000,000 = 1.5, written with a decimal comma.
        QTest::newRow("megabytes") << int(Soort::opname) << qint64(1'500'000) << u"Opname · 1,5 MB"_s;
    }
    void ondertitel() {
        QFETCH(int, soort);
        QFETCH(qint64, bytes);
        Werk::Bestand b = bestand(u"F"_s, u"x.pdf"_s, Soort(soort));
        // Zero passes this test and is set, so an empty file and an unknown size stay apart.
        if (bytes >= 0)
            b.bytes = bytes;
        QTEST(Bestandenkaartmodel::bestandOndertitel(b), "tekst");
    }

    // The menu depends on the file's name: the first entry is about viewing or listening, and the
    // second is switched off for an extension the program does not know.
    void menu() {
        Kaart k;
        using A = Bestandenkaartmodel::Menupunt::Actie;
        const auto pdf = k.kaart->menu(bestand(u"F"_s, u"x.pdf"_s));
        QCOMPARE(pdf.size(), 6);
        QCOMPARE(pdf[0].tekst, u"Partituur bekijken"_s);
        QCOMPARE(pdf[1].tekst, u"Openen in een ander programma"_s);
        QCOMPARE(pdf[2].tekst, u"Downloaden…"_s);
        QCOMPARE(pdf[3].tekst, u"Delen met een leerling…"_s);
        QCOMPARE(pdf[4].actie, A::label);
        QCOMPARE(pdf[5].tekst, u"Verwijderen…"_s);
        QVERIFY(pdf[1].aan);
        QCOMPARE(k.kaart->menu(bestand(u"F"_s, u"x.m4a"_s))[0].tekst, u"Opname beluisteren"_s);
        // A name outside the table (a colleague's copy may hold anything) is not opened elsewhere.
        const auto vreemd = k.kaart->menu(bestand(u"F"_s, u"x.sh"_s));
        // The entry stays in its place but is disabled, so the positions of the others do not
        // shift.
        QVERIFY(!vreemd[1].aan);
        QCOMPARE(vreemd[0].tekst, u"Partituur bekijken"_s);
    }

    void soortEnVerwijderen() {
        Kaart k;
        Werk w = *k.a->werkMetId(u"W1"_s);
        const Werk::Bestand x = bestand(u"F1"_s, u"x.pdf"_s, Soort::anders);
        w.bestanden = {x, bestand(u"F2"_s, u"y.pdf"_s)};
        k.a->zetWerken({w});
        // The editor has its own copy of the work, taken when it is made, so the files just stored
        // would not show in the old one.
        k.blad =
            std::make_unique<Werkbladmodel>(*k.a, w, Werkbladmodel::Buur(), Werkbladmodel::Ga(), nullptr);
        k.maakKaart();
        k.opslag->bestanden.insert(x.opslagPad, "pdf");
        k.g->log.clear();

        // A new kind goes to the store at once, without waiting for a save of the editor.
        k.blad->zetSoortVan(x, Soort::verzameling);
        QCOMPARE(k.blad->soortVan(x), Soort::verzameling);
        QCOMPARE(k.a->werkMetId(u"W1"_s)->bestanden.first().soort, Soort::verzameling);
        // Back to the first kind, since the question below calls the file by it: "De bijlage".
        k.blad->zetSoortVan(x, Soort::anders);

        // This only prepares the question with its texts; the deletion happens in uitvoeren().
        k.kaart->vraagBestandWeg(k.blad->werk().bestanden.first());
        QCOMPARE(k.kaart->verwijdering()->titel(), u"De bijlage “x.pdf” verwijderen?"_s);
        QCOMPARE(k.kaart->verwijdering()->knop, u"Verwijder"_s);
        QCOMPARE(k.kaart->verwijdering()->uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
        k.kaart->verwijdering()->uitvoeren();
        QCoreApplication::processEvents();
        QCOMPARE(k.namenInKopie(), QStringList{u"y.pdf"_s});
        QCOMPARE(k.a->werkMetId(u"W1"_s)->bestanden.size(), 1);
        // The stored bytes must go as well as the entry in the work.
        QVERIFY(k.g->log.contains(u"wis "_s + x.opslagPad));
        // The editor's later save keeps both changes.
        k.blad->bewaar(true);
        QCOMPARE(k.a->werkMetId(u"W1"_s)->bestanden.size(), 1);
    }

    void openInAnderProgramma() {
        Kaart k;
        // A name may hold a path; just its last part is used, so "../x.pdf" does not climb out of
        // the folder.
        const QString pad = Bestandenkaartmodel::tijdelijkPad(u"../x.pdf"_s);
        QCOMPARE(QFileInfo(pad).fileName(), u"x.pdf"_s);
        const QFileInfo map(QFileInfo(pad).absolutePath());
        // The copy goes in a folder of its own, not straight into the shared temporary folder.
        QVERIFY(map.absoluteFilePath() != QFileInfo(QDir::tempPath()).absoluteFilePath());
        // None of these rights may be set: no reading by the group, and nothing at all for others.
        QCOMPARE(map.permissions() &
                     (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());

        Werk::Bestand b = bestand(u"F1"_s, u"../x.pdf"_s);
        k.opslag->bestanden.insert(b.opslagPad, "eerste");
        wacht(k.kaart->openInAnderProgramma(b));
        QCOMPARE(k.geopend, QStringList{pad});
        QFile f(pad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("eerste"));
        // Closed so that the same QFile can be opened again below; open() fails on one that is
        // already open.
        f.close();
        // The same name again overwrites the first copy.
        k.opslag->bestanden.insert(b.opslagPad, "tweede");
        wacht(k.kaart->openInAnderProgramma(b));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("tweede"));
        QVERIFY(!k.kaart->bezig());

        // A name outside the table is never handed on.
        wacht(k.kaart->openInAnderProgramma(bestand(u"F2"_s, u"x.desktop"_s)));
        // Still the two openings of "x.pdf".
        QCOMPARE(k.geopend.size(), 2);

        // Nothing was put in the storage for F3, so fetching fails. The reason is added to the
        // message and no path is handed on.
        wacht(k.kaart->openInAnderProgramma(bestand(u"F3"_s, u"weg.pdf"_s)));
        QCOMPARE(k.blad->fout(), u"Het bestand kon niet opgehaald worden: ophalen mislukt"_s);
        QCOMPARE(k.geopend.size(), 2);
    }

    void downloaden() {
        Kaart k;
        QTemporaryDir map;
        const Werk::Bestand b = bestand(u"F1"_s, u"x.pdf"_s);
        k.opslag->bestanden.insert(b.opslagPad, "inhoud");
        const QString doel = map.filePath(u"kopie.pdf"_s);
        wacht(k.kaart->downloadBestand(b, doel));
        QFile f(doel);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("inhoud"));
        QCOMPARE(k.blad->fout(), std::nullopt);

        // The folder does not exist, so writing fails after the fetch. Just the start of the
        // message is compared, because the rest depends on the system.
        wacht(k.kaart->downloadBestand(b, map.filePath(u"bestaat/niet/kopie.pdf"_s)));
        QVERIFY(k.blad->fout()->startsWith(u"Het bestand kon niet bewaard worden: "_s));
        // Cleared so that the next check cannot pass on an old message.
        k.blad->zetFout(std::nullopt);
        wacht(k.kaart->downloadBestand(bestand(u"F2"_s, u"weg.pdf"_s), doel));
        QCOMPARE(k.blad->fout(), u"Het bestand kon niet bewaard worden: ophalen mislukt"_s);
    }
};

// Makes a QCoreApplication and no GUI, which is enough for the models; a test that needs a widget
// does not belong here.
QTEST_GUILESS_MAIN(BestandenkaartmodelTest)
#include "BestandenkaartmodelTest.moc"
