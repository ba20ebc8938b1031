// The library in the store: removing a work or one of its files, matching borrowed works with own
// ones, and the pieces of a lesson that a lesson mail can carry.
#include "Nepbestandsopslag.h"
#include "Opstelling.h"

#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDeeldienst.h"
#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"
#include "Kern/Basis/NepWekker.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Bibliotheek/Deelstukken.h"
#include "Kern/Lessen/Lesmailstuk.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The name follows from the id but the path is given separately, so a test can put a file outside
// the teacher's own tree.
Werk::Bestand bestand(const QString& id, const QString& pad,
                      Werk::Bestand::Soort soort = Werk::Bestand::Soort::solo) {
    Werk::Bestand b;
    b.id = id;
    b.naam = id + u".pdf"_s;
    b.soort = soort;
    b.opslagPad = pad;
    return b;
}

// The base class is initialised first, so g exists when the file storage is built on it. Store
// writes and file deletions end up in the same g->log, which lets the tests check their order
// relative to each other.
struct Bibliotheekopstelling : Opstelling {
    std::shared_ptr<Nepbestandsopslag> opslag = std::make_shared<Nepbestandsopslag>(g);
    // The file storage is handed to the base before a test calls maak, so the store made
    // afterwards works with it.
    Bibliotheekopstelling() { bestanden = opslag; }
    // Signed in, with the library settings read.
    Administratie& maakIngelogd() {
        Administratie& a = maak(record<Leerkracht>([&](Leerkracht& r) { r.id = u"L1"_s; }));
        a.neemMomentopnameOver(Administratie::Momentopname{});
        return a;
    }
};

} // namespace

class AdministratieBibliotheekTest : public QObject {
    Q_OBJECT

private slots:
    // Score files go up one by one and join the work as each is stored; a failed transfer stops the
    // rest and stays in the list, a finished upload leaves it after five seconds.
    void bestandenOpladen() {
        // A file storage that refuses one particular content, so that a transfer can fail halfway
        // through a series.
        struct Opslag : Nepbestandsopslag {
            using Nepbestandsopslag::Nepbestandsopslag;
            // Without co_await or co_return this is a plain function: the exception leaves at the
            // call itself and not when the task is awaited. Other data goes on to the base class.
            QCoro::Task<> laadOp(QByteArray data, QString pad, QString soort, Voortgang voortgang) override {
                if (data == "kapot")
                    throw Nepfout("opladen mislukt");
                return Nepbestandsopslag::laadOp(std::move(data), std::move(pad), std::move(soort),
                                                 std::move(voortgang));
            }
        };
        // The store is put together by hand because this test needs its own file storage and a
        // wake-up clock it can move forward itself.
        Opstelling o;
        NepWekker wekker;
        auto opslag = std::make_shared<Opslag>(o.g);
        Administratie a(std::make_shared<Nepbewaarplaats>(o.g),
                        record<Leerkracht>([&](Leerkracht& r) { r.id = u"L1"_s; }), opslag,
                        std::make_shared<GeenDeeldienst>(), std::make_shared<GeenDelingsdienst>(),
                        std::make_shared<GeenLesmomentvraagdienst>(), std::make_shared<GeenAgendadienst>(),
                        &o.doelen, o.klok, o.voorkeuren, wekker);
        Werk werk = record<Werk>([&](Werk& r) {
            r.id = u"W"_s;
            r.titel = u"Sonatine"_s;
        });
        // The work starts with one file, so the counts below are this one plus what was uploaded.
        werk.bestanden = {bestand(u"f0"_s, u"leerkrachten/L1/werken/W/f0.pdf"_s)};
        a.zetWerken({werk});
        const auto stuk = [](const QString& naam, const QByteArray& data,
                             Werk::Bestand::Soort soort = Werk::Bestand::Soort::solo) {
            return Bestandsoplading::Stuk{naam, data, u"application/pdf"_s, soort};
        };

        const auto gelukt = a.laadBestandenOp(
            {stuk(u"Solo.PDF"_s, "abc"), stuk(u"Opname"_s, "xy", Werk::Bestand::Soort::opname)}, werk);
        // The upload runs on in the event loop. QTRY_VERIFY keeps that loop going until the upload
        // reports that it is finished; the checks after it rely on that.
        QTRY_VERIFY(gelukt->klaar());
        QCOMPARE(gelukt->fout(), std::nullopt);
        QCOMPARE(gelukt->toegevoegd().size(), 2);
        const QList<Werk::Bestand> bestanden = a.werkMetId(u"W"_s)->bestanden;
        QCOMPARE(bestanden.size(), 3);
        QCOMPARE(bestanden[1].naam, u"Solo.PDF"_s);
        QCOMPARE(bestanden[1].bytes, std::optional<qint64>(3));
        // The path uses the new file's id and a lower-case extension, while the name the teacher
        // sees stays "Solo.PDF".
        QCOMPARE(bestanden[1].opslagPad, u"leerkrachten/L1/werken/W/"_s + bestanden[1].id + u".pdf"_s);
        QCOMPARE(bestanden[2].soort, Werk::Bestand::Soort::opname);
        // "Opname" has no extension of its own, and this piece was offered as application/pdf: the
        // path still ends in .pdf.
        QCOMPARE(bestanden[2].opslagPad, u"leerkrachten/L1/werken/W/"_s + bestanden[2].id + u".pdf"_s);
        QVERIFY(opslag->bestanden.contains(bestanden[2].opslagPad));
        // Two files give two saves of the work: it is stored after each file and not once at the
        // end.
        QCOMPARE(o.schrijfacties(), (QStringList{u"bewaarWerk W"_s, u"bewaarWerk W"_s}));
        // A finished upload no longer counts as running for the work, but it can still be found as
        // the latest one.
        QCOMPARE(a.lopendeOplading(u"W"_s), nullptr);
        QCOMPARE(a.laatsteOplading(), gelukt);

        const auto mislukt = a.laadBestandenOp(
            {stuk(u"goed.pdf"_s, "a"), stuk(u"kapot.pdf"_s, "kapot"), stuk(u"later.pdf"_s, "b")},
            *a.werkMetId(u"W"_s));
        QTRY_VERIFY(mislukt->klaar());
        const QString reden = u"Het bestand kon niet opgeladen worden: opladen mislukt"_s;
        // The reason is kept on the upload itself and also as the store's load error.
        QCOMPARE(mislukt->fout(), std::optional<QString>(reden));
        QCOMPARE(a.laadfout(), std::optional<QString>(reden));
        QCOMPARE(mislukt->toegevoegd().size(), 1); // the first stays, the last is not sent
        // Three files were there and only goed.pdf joined them. The failure does not undo the file
        // that was stored before it.
        QCOMPARE(a.werkMetId(u"W"_s)->bestanden.size(), 4);

        // A work that is not in the own library (a borrowed one) gets nothing.
        a.wisLaadfout();
        const auto geleend =
            a.laadBestandenOp({stuk(u"x.pdf"_s, "x")}, record<Werk>([](Werk& r) { r.id = u"G"_s; }));
        QTRY_VERIFY(geleend->klaar());
        QCOMPARE(geleend->fout(), std::optional<QString>(u"Het opladen lukte niet."_s));

        // A score that could not be downloaded again is not sent.
        const auto groot = a.laadBestandenOp({stuk(u"Groot.pdf"_s, QByteArray(26'214'401, 'x'))}, werk);
        QTRY_VERIFY(groot->klaar());
        const QString teGroot = u"\u201CGroot.pdf\u201D is groter dan 25 MB en kon niet opgeladen worden."_s;
        QCOMPARE(groot->fout(), std::optional<QString>(teGroot));
        QCOMPARE(a.laadfout(), std::optional<QString>(teGroot));
        QCOMPARE(a.werkMetId(u"W"_s)->bestanden.size(), 4);
        // Exactly on the limit is still accepted.
        const auto precies = a.laadBestandenOp({stuk(u"Precies.pdf"_s, QByteArray(26'214'400, 'x'))}, werk);
        QTRY_VERIFY(precies->klaar());
        QCOMPARE(precies->fout(), std::nullopt);

        // After five seconds the two successful uploads, gelukt and precies, have left the list.
        // The three failures remain in the order in which they were started.
        wekker.verzet(5s);
        QCOMPARE(a.opladingen(), (Administratie::Opladingen{mislukt, geleend, groot}));
        // A failed upload leaves the list when it is removed explicitly.
        a.verwijderOplading(mislukt);
        QCOMPARE(a.opladingen(), (Administratie::Opladingen{geleend, groot}));
    }

    void werkVerwijderen() {
        Bibliotheekopstelling o;
        Administratie& a = o.maakIngelogd();
        Werk werk = record<Werk>([&](Werk& r) {
            r.id = u"W"_s;
            r.titel = u"Sonatine"_s;
            r.componist = u"Clementi"_s;
        });
        // The path of f4 begins with the teacher's own folder but climbs out of it through "..",
        // so comparing the beginning of the path is not enough to call a file one's own.
        werk.bestanden = {bestand(u"f1"_s, u"leerkrachten/L1/werken/W/f1.pdf"_s),
                          bestand(u"f2"_s, u"leerkrachten/L1/werken/W/f2.pdf"_s),
                          // not in the teacher's own tree: never deleted
                          bestand(u"f3"_s, u"leerkrachten/L2/werken/W/f3.pdf"_s),
                          bestand(u"f4"_s, u"leerkrachten/L1/../L2/werken/W/f4.pdf"_s)};
        // The work was taken over from L9, where it is called W9. That origin gives the key
        // "L9|W9" in the hidden list below; without it the colleague's work would be offered again
        // as a borrowed one after the removal.
        werk.overgenomenVan = Werk::Herkomst{u"L9"_s, u"W9"_s, u"Collega"_s};
        // W is in the list twice, so the test also shows that a removal takes out each entry with
        // that id.
        a.zetWerken({werk, record<Werk>([&](Werk& r) { r.id = u"X"_s; }), werk});
        // Two repertoire items point to the work. Once it is gone they can no longer look up its
        // title and composer there, so the removal has to copy these into the items.
        RepertoireItem r1 = repertoireItem(u"r1"_s, u"I"_s);
        r1.werkId = u"W"_s;
        RepertoireItem r2 = repertoireItem(u"r2"_s, u"J"_s);
        r2.werkId = u"W"_s;
        a.zetRepertoire({r1, r2});
        // Taken after the set-up, so that the difference counts only the steps of the removal.
        const qint64 versie = a.bibliotheekversie();
        a.verwijderWerk(u"W"_s);

        QCOMPARE(ids(a.werken()), QStringList{u"X"_s});
        for (const RepertoireItem& item : a.repertoire()) {
            QCOMPARE(item.titel, std::optional<QString>(u"Sonatine"_s));
            QCOMPARE(item.componist, std::optional<QString>(u"Clementi"_s));
        }
        QCOMPARE(a.bibliotheeklijsten().verborgenGeleend, QStringList{u"L9|W9"_s});
        QCOMPARE(a.bibliotheekversie(), versie + 4); // two items, the hidden list, the removal
        // The document goes first; only then the teacher's own files.
        QCOMPARE(o.g->log, (QStringList{u"bewaarRepertoireItem r1"_s, u"bewaarRepertoireItem r2"_s,
                                        u"bewaarBibliotheekinstellingen L9|W9"_s, u"verwijderWerk W"_s,
                                        u"wis leerkrachten/L1/werken/W/f1.pdf"_s,
                                        u"wis leerkrachten/L1/werken/W/f2.pdf"_s}));
    }

    void mislukteVerwijderingLaatDeBestandenStaan() {
        Bibliotheekopstelling o;
        Administratie& a = o.maakIngelogd();
        Werk werk = record<Werk>([&](Werk& r) {
            r.id = u"W"_s;
            r.titel = u"Sonatine"_s;
        });
        werk.bestanden = {bestand(u"f1"_s, u"leerkrachten/L1/werken/W/f1.pdf"_s)};
        a.zetWerken({werk});
        // Switched on only after the set-up, so it is the deletion of the document that fails.
        o.g->schrijvenFaalt = true;
        a.verwijderWerk(u"W"_s);
        // The attempt is logged, but no file is wiped after it: a work that still exists in the
        // storage keeps its files.
        QCOMPARE(o.g->log, QStringList{u"verwijderWerk W"_s});

        // Without a signed-in teacher there is no own tree: nothing is deleted.
        Bibliotheekopstelling zonder;
        // maak without a teacher, as opposed to maakIngelogd. The path names L1, but there is
        // nobody it could belong to.
        Administratie& b = zonder.maak();
        b.zetWerken({werk});
        b.verwijderWerk(u"W"_s);
        QCOMPARE(zonder.g->log, QStringList{u"verwijderWerk W"_s});

        // An id that is not in the library still asks for the deletion.
        Bibliotheekopstelling leeg;
        Administratie& c = leeg.maakIngelogd();
        const qint64 versie = c.bibliotheekversie();
        c.verwijderWerk(u"weg"_s);
        // Nothing left the list and yet the version goes up by one.
        QCOMPARE(c.bibliotheekversie(), versie + 1);
        QCOMPARE(leeg.g->log, QStringList{u"verwijderWerk weg"_s});
    }

    void bestandVanWerkVerwijderen() {
        Bibliotheekopstelling o;
        Administratie& a = o.maakIngelogd();
        Werk werk = record<Werk>([&](Werk& r) {
            r.id = u"W"_s;
            r.titel = u"Sonatine"_s;
        });
        const Werk::Bestand dubbel = bestand(u"f1"_s, u"leerkrachten/L1/werken/W/f1.pdf"_s);
        // The same file is listed twice around f2. Removing it takes out both entries but wipes
        // the stored file only once.
        werk.bestanden = {dubbel, bestand(u"f2"_s, u"leerkrachten/L1/werken/W/f2.pdf"_s), dubbel};
        a.zetWerken({werk});
        a.verwijderBestand(dubbel, u"W"_s);
        QCOMPARE(ids(a.werkMetId(u"W"_s)->bestanden), QStringList{u"f2"_s});
        // The work is saved without the file before the file is wiped. The other way round, a
        // failed save would leave a work that points to a file that is gone.
        QCOMPARE(o.g->log, (QStringList{u"bewaarWerk W"_s, u"wis leerkrachten/L1/werken/W/f1.pdf"_s}));

        // The work is not saved: the file stays.
        o.g->log.clear();
        // From here on saving fails; the only trace is the attempt to save the work.
        o.g->schrijvenFaalt = true;
        a.verwijderBestand(bestand(u"f2"_s, u"leerkrachten/L1/werken/W/f2.pdf"_s), u"W"_s);
        QCOMPARE(o.g->log, QStringList{u"bewaarWerk W"_s});

        // A work that is not in the library (a borrowed one): nothing at all.
        o.g->log.clear();
        a.verwijderBestand(dubbel, u"geleend"_s);
        QVERIFY(o.g->log.isEmpty());
    }

    void geleendeWerkenKoppelen() {
        Opstelling o;
        Administratie& a = o.maak();
        Werk suite = record<Werk>([&](Werk& r) {
            r.id = u"E1"_s;
            r.titel = u"Kleine Suite"_s;
            r.componist = u"Anoniem"_s;
        });
        // Differs from E1 only in capitals, so the two share one matching key. This shows which of
        // them is picked later on.
        Werk tweede = record<Werk>([&](Werk& r) {
            r.id = u"E2"_s;
            r.titel = u"kleine suite"_s;
            r.componist = u"anoniem"_s;
        });
        Werk overgenomen = record<Werk>([&](Werk& r) {
            r.id = u"E3"_s;
            r.titel = u"Eigen titel"_s;
        });
        // Taken over from work G2 of C, under a different title. Only this origin can link the
        // two, not the title.
        overgenomen.overgenomenVan = Werk::Herkomst{u"C"_s, u"G2"_s, u"Collega"_s};
        a.zetWerken({suite, tweede, overgenomen});
        // Capitals and the full stop at the end do not count in the matching key, so this one
        // matches E1 and E2.
        Werk geleendSuite = record<Werk>([&](Werk& r) {
            r.id = u"G1"_s;
            r.titel = u"KLEINE SUITE."_s;
            r.componist = u"anoniem"_s;
        });
        Werk geleendAnders = record<Werk>([&](Werk& r) {
            r.id = u"G2"_s;
            r.titel = u"Andere titel"_s;
        });
        Werk geleendOnbekend = record<Werk>([&](Werk& r) {
            r.id = u"G3"_s;
            r.titel = u"Nergens"_s;
        });
        a.zetGeleend({{u"C"_s, {geleendSuite, geleendAnders, geleendOnbekend}}});
        Deling deling;
        deling.eigenaarId = u"C"_s;
        deling.ontvangerId = u"L1"_s;
        a.zetGedeeldMetMij({deling});

        // G2 was taken over, so it is not offered among the borrowed works.
        QStringList alle;
        for (const Kastwerk& k : Bibliotheekgegevens::alleWerken(a))
            alle.append(k.id());
        QCOMPARE(alle, (QStringList{u"E1"_s, u"E2"_s, u"E3"_s, u"G1"_s, u"G3"_s}));

        // G1 is the only pair: G2 is no longer offered, and no own work has the title of G3.
        const auto paren = Bibliotheekgegevens::dubbeleGeleendeWerken(a);
        QCOMPARE(paren.size(), 1);
        QCOMPARE(paren[0].first.id(), u"G1"_s);
        QCOMPARE(paren[0].second.id, u"E1"_s); // the first own work of that key

        // The origin is enough for a match: E3 is found although the titles differ.
        QCOMPARE(Bibliotheekgegevens::eigenWerkVoor(a, Kastwerk{geleendAnders, u"C"_s, std::nullopt})->id,
                 u"E3"_s);
        // The same work id at another owner is a different work. Owner and id count together.
        QCOMPARE(Bibliotheekgegevens::eigenWerkVoor(a, Kastwerk{geleendAnders, u"D"_s, std::nullopt}),
                 std::nullopt);
        // Without an owner it is not a borrowed work, so no own counterpart is sought, even though
        // E1 has the same title and composer.
        QCOMPARE(Bibliotheekgegevens::eigenWerkVoor(a, Kastwerk{geleendSuite, std::nullopt, std::nullopt}),
                 std::nullopt);
        QCOMPARE(dubbelsleutel(geleendSuite), u"kleine suite|anoniem"_s);
        // A missing composer and an empty one must give the same key, or equal works would not be
        // recognised as such.
        QCOMPARE(dubbelsleutel(record<Werk>([&](Werk& r) { r.titel = u"A"_s; })),
                 dubbelsleutel(record<Werk>([&](Werk& r) {
                     r.titel = u"A"_s;
                     r.componist = u""_s;
                 })));

        // Hidden borrowed works are left out.
        Bibliotheekinstellingen lijsten;
        // Hidden works are kept as owner and id with a bar between them. Of the five works above,
        // G3 now drops out and four remain.
        lijsten.verborgenGeleend = {u"C|G3"_s};
        a.zetBibliotheeklijsten(lijsten);
        QCOMPARE(Bibliotheekgegevens::alleWerken(a).size(), 4);
    }

    void opdrachtensamenvatting_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("verwacht");
        // 89 letters plus one accented letter: exactly on the limit of 90, so it must come through
        // uncut.
        const QString negentig = QString(89, u'a') + u"é"_s;
        QTest::newRow("eerste regel met tekst")
            << u"\n\nOefen de toonladder\nEn de etude"_s << u"Oefen de toonladder"_s;
        // A text of exactly 90 characters gets no ellipsis.
        QTest::newRow("precies 90") << negentig << negentig;
        // 87 letters, two spaces and "bcd" make 92 characters. The first 88 end in a space, which
        // is trimmed before the ellipsis is added, so 87 letters and the ellipsis remain.
        QTest::newRow("langer dan 90: 88 en …")
            << QString(87, u'a') + u"  bcd"_s << QString(87, u'a') + u"\u2026"_s;
        // A decomposed accent is one character.
        QTest::newRow("tekens, geen codes")
            << QString(89, u'a') + u"e\u0301"_s << QString(89, u'a') + u"e\u0301"_s;
        // When no line holds any text, the input comes back unchanged instead of an empty summary.
        QTest::newRow("geen regels") << u"\n\n"_s << u"\n\n"_s;
    }
    void opdrachtensamenvatting() {
        QFETCH(QString, tekst);
        QFETCH(QString, verwacht);
        // The leading :: is needed: inside the class the name refers to this test method, which
        // hides the free function.
        QCOMPARE(::opdrachtensamenvatting(tekst), verwacht);
    }

    // What a lesson's own file is called and where it lies; ids that are not one plain segment give
    // no path.
    void deelstukVanLesbestand_data() {
        // The first four columns are the input. The other four are the expected title, file name,
        // description and storage path.
        QTest::addColumn<QString>("soort"); // "opname", "bijlage" or "tekening"
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("mime");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("bestandsnaam");
        QTest::addColumn<QString>("omschrijving");
        QTest::addColumn<QString>("pad");
        const QString opname = u"Opname uit de les van 14 oktober"_s;
        const QString bijlage = u"Bijlage bij de les van 14 oktober"_s;
        const QString opnames = u"leerkrachten/L1/opnames/L/o.m4a"_s;
        // Without a name, the title is made from the lesson's date, and the file name is that
        // title plus an extension.
        QTest::newRow("opname zonder naam")
            << u"opname"_s << u""_s << u"audio/mp4"_s << u"o"_s << u"Opname van 14 oktober"_s
            << u"Opname van 14 oktober.m4a"_s << opname << opnames;
        // The MIME type decides the extension of the file name only; the storage path of a
        // recording ends in .m4a here as well.
        QTest::newRow("mp3") << u"opname"_s << u"Take"_s << u"audio/mpeg"_s << u"o"_s << u"Take"_s
                             << u"Take.mp3"_s << opname << opnames;
        // A slash would split the file name into folders, so it becomes a hyphen there. The title
        // keeps it.
        QTest::newRow("schuine streep") << u"opname"_s << u"Etude 3/4"_s << u""_s << u"o"_s << u"Etude 3/4"_s
                                        << u"Etude 3-4.m4a"_s << opname << opnames;
        // An extension that is already there is not added a second time.
        QTest::newRow("extensie al aanwezig") << u"opname"_s << u"Take.m4a"_s << u""_s << u"o"_s
                                              << u"Take.m4a"_s << u"Take.m4a"_s << opname << opnames;
        // That comparison is case-sensitive: .M4A is not recognised as .m4a, so the extension is
        // added after it.
        QTest::newRow("extensie in hoofdletters") << u"opname"_s << u"Take.M4A"_s << u""_s << u"o"_s
                                                  << u"Take.M4A"_s << u"Take.M4A.m4a"_s << opname << opnames;
        // An id of ".." would lead out of the lesson's folder. Only the path stays empty; title,
        // file name and description are filled in as usual.
        QTest::newRow("opname met onveilige id")
            << u"opname"_s << u""_s << u""_s << u".."_s << u"Opname van 14 oktober"_s
            << u"Opname van 14 oktober.m4a"_s << opname << QString();
        // For an attachment without a name the MIME type chooses both the word in the title and
        // the extension: Pdf with .pdf, Geluid with .m4a, Scan with .png.
        QTest::newRow("pdf zonder naam")
            << u"bijlage"_s << u""_s << u"application/pdf"_s << u"b"_s << u"Pdf van 14 oktober"_s
            << u"Pdf van 14 oktober.pdf"_s << bijlage << u"leerkrachten/L1/bijlagen/L/b.pdf"_s;
        QTest::newRow("geluid zonder naam")
            << u"bijlage"_s << u""_s << u"audio/mp4"_s << u"b"_s << u"Geluid van 14 oktober"_s
            << u"Geluid van 14 oktober.m4a"_s << bijlage << u"leerkrachten/L1/bijlagen/L/b.m4a"_s;
        QTest::newRow("scan met naam")
            << u"bijlage"_s << u"Blad 1/2"_s << u"image/png"_s << u"b"_s << u"Blad 1/2"_s << u"Blad 1-2.png"_s
            << bijlage << u"leerkrachten/L1/bijlagen/L/b.png"_s;
        // A backslash counts as a separator too, so this id gives no path either.
        QTest::newRow("bijlage met backslash in de id")
            << u"bijlage"_s << u""_s << u"image/png"_s << u"a\\b"_s << u"Scan van 14 oktober"_s
            << u"Scan van 14 oktober.png"_s << bijlage << QString();
        QTest::newRow("tekening") << u"tekening"_s << u""_s << u""_s << u"t"_s << u"Tekening"_s
                                  << u"tekening.png"_s << u"Getekend in de les van 14 oktober"_s
                                  << u"leerkrachten/L1/tekeningen/L/t.tekening.png"_s;
        // A name changes the title of a drawing but not its file name, unlike recordings and
        // attachments.
        QTest::newRow("tekening met naam")
            << u"tekening"_s << u"Greep"_s << u""_s << u"t"_s << u"Greep"_s << u"tekening.png"_s
            << u"Getekend in de les van 14 oktober"_s << u"leerkrachten/L1/tekeningen/L/t.tekening.png"_s;
    }
    void deelstukVanLesbestand() {
        QFETCH(QString, soort);
        QFETCH(QString, naam);
        QFETCH(QString, mime);
        QFETCH(QString, id);
        QFETCH(QString, titel);
        QFETCH(QString, bestandsnaam);
        QFETCH(QString, omschrijving);
        QFETCH(QString, pad);
        Bibliotheekopstelling o;
        Administratie& a = o.maakIngelogd();
        Les l = les(u"L"_s, u"I"_s);
        l.datum = dagInBrussel(2025, 10, 14);
        Deelstuk stuk;
        if (soort == u"opname"_s) {
            Les::Opname opname;
            opname.id = id;
            opname.naam = naam;
            opname.soort = mime;
            stuk = Deelstukken::deelstukVanOpname(a, opname, l);
        } else if (soort == u"bijlage"_s) {
            Les::Bijlage bijlage;
            bijlage.id = id;
            bijlage.naam = naam;
            bijlage.soort = mime;
            stuk = Deelstukken::deelstukVanBijlage(a, bijlage, l);
        } else {
            // A lesson holds only the ids of its drawings, with the names in a separate map. A
            // drawing without a name gets no entry there, not an empty one.
            l.tekeningIds = {id};
            if (!naam.isEmpty())
                l.tekeningnamen.insert(id, naam);
            stuk = Deelstukken::deelstukVanTekening(a, id, l, 1);
        }
        // The key is the id of the lesson, not that of the file, so pieces of one lesson share it.
        QCOMPARE(stuk.sleutel, u"L"_s);
        QCOMPARE(stuk.titel, titel);
        QCOMPARE(stuk.bestandsnaam, bestandsnaam);
        QCOMPARE(stuk.omschrijving, omschrijving);
        QCOMPARE(stuk.opslagPad, pad);
        // No owner is filled in for the teacher's own lesson files.
        QCOMPARE(stuk.eigenaarId, std::nullopt);
    }

    void lesmailstukken() {
        Bibliotheekopstelling o;
        Administratie& a = o.maakIngelogd();
        Werk eigen = record<Werk>([&](Werk& r) {
            r.id = u"W1"_s;
            r.titel = u"Menuet"_s;
            r.componist = u"Bach"_s;
        });
        eigen.bestanden = {
            bestand(u"s"_s, u"leerkrachten/L1/werken/W1/s.pdf"_s),
            bestand(u"x"_s, u"leerkrachten/L1/werken/W1/x.pdf"_s, Werk::Bestand::Soort::anders)};
        Werk tweede = record<Werk>([&](Werk& r) {
            r.id = u"W2"_s;
            r.titel = u"Gavotte"_s;
            r.componist = u""_s;
        });
        // The first file has the same id and path as one of W1. It must not go into the mail
        // twice, so only b is left for W2 below.
        tweede.bestanden = {
            bestand(u"s"_s, u"leerkrachten/L1/werken/W1/s.pdf"_s),
            bestand(u"b"_s, u"leerkrachten/L1/werken/W2/b.pdf"_s, Werk::Bestand::Soort::begeleiding)};
        a.zetWerken({eigen, tweede});
        Werk geleend = record<Werk>([&](Werk& r) {
            r.id = u"G"_s;
            r.titel = u"Geleend"_s;
        });
        geleend.bestanden = {
            bestand(u"o"_s, u"leerkrachten/L2/werken/G/o.pdf"_s, Werk::Bestand::Soort::opname)};
        // W2 is the teacher's own and also in the colleague's library: the colleague owns its files.
        a.zetGeleend({{u"L2"_s, {geleend, record<Werk>([](Werk& r) { r.id = u"W2"_s; })}}});

        Les l = les(u"I_20250305"_s, u"I"_s);
        l.datum = dagInBrussel(2025, 3, 5);
        // The first line holds only spaces and is skipped; the summary becomes "Toonladder G".
        l.opdrachten = u"  \nToonladder G\n"_s;
        Les::Opname opname;
        opname.id = u"o1"_s;
        // 64.6 seconds is rounded to 65 and shown as 1:05. Cutting off the fraction would give
        // 1:04.
        opname.duur = 64.6;
        l.opnames = {opname};
        Les::Bijlage geluid;
        geluid.id = u"b1"_s;
        geluid.soort = u"audio/mp4"_s;
        geluid.duur = 65;
        l.bijlagen = {geluid};
        l.tekeningIds = {u"t1"_s, u"t2"_s, u"t3"_s};
        // Only the second drawing has a name, and the spaces around it are trimmed in the title.
        l.tekeningnamen = {{u"t2"_s, u" Vingerzetting "_s}};
        // W1 is listed twice and gives its files once, "weg" exists nowhere and gives nothing, and
        // G is found among the borrowed works.
        l.werkIds = {u"W1"_s, u"W2"_s, u"W1"_s, u"weg"_s, u"G"_s};

        const QList<Lesmailstuk> stukken = Deelstukken::lesmailstukkenVanLes(a, l);
        QStringList titels;
        for (const Lesmailstuk& s : stukken)
            titels.append(s.id + u'=' + s.titel + u'|' + s.omschrijving);
        // The order is fixed: assignments, recordings, attachments, drawings, then the files of
        // each work in the lesson's order. A work's piece has the work id and the file id as its
        // id, and the composer follows the kind only when there is one: W2 has an empty composer
        // and shows just "Begeleiding".
        QCOMPARE(titels, (QStringList{
                             u"opdrachten=Opdrachten voor volgende week|Toonladder G"_s,
                             u"o1=Voorgespeeld|1:05 \u00B7 opgenomen op 5 maart"_s,
                             u"b1=Geluidsbestand|1:05 \u00B7 geluid bij de les van 5 maart"_s,
                             u"t1=Tekening (1)|Getekend in de les van 5 maart"_s,
                             u"t2=Vingerzetting|Getekend in de les van 5 maart"_s,
                             u"t3=Tekening (3)|Getekend in de les van 5 maart"_s,
                             u"W1-s=Menuet|Solopartij \u00B7 Bach"_s,
                             u"W1-x=Menuet|Bijlage \u00B7 Bach"_s,
                             u"W2-b=Gavotte|Begeleiding"_s,
                             u"G-o=Geleend|Opname"_s,
                         }));
        // The drawings are marked as still to be drawn. The loop further down checks that no other
        // kind of piece is.
        QVERIFY(stukken[3].moetGetekendWorden);
        QCOMPARE(stukken[3].deelstuk->bestandsnaam, u"tekening-1.png"_s);
        QCOMPARE(stukken[3].deelstuk->opslagPad, u"leerkrachten/L1/tekeningen/I_20250305/t1.tekening.png"_s);
        // A named drawing keeps its name as title, but its file is numbered all the same.
        QCOMPARE(stukken[4].deelstuk->bestandsnaam, u"tekening-2.png"_s);
        // Assignments are text in the mail itself, so they have no file to share.
        QCOMPARE(stukken[0].deelstuk, std::nullopt);
        QCOMPARE(stukken[0].id, Lesmailstuk::opdrachtenId);
        // A score file is filed under its work, like every link of that work.
        QCOMPARE(stukken[6].deelstuk->sleutel, u"W1"_s);
        QCOMPARE(stukken[6].deelstuk->bestandsnaam, u"s.pdf"_s);
        QCOMPARE(stukken[6].deelstuk->opslagPad, u"leerkrachten/L1/werken/W1/s.pdf"_s);
        // W1 occurs only in the own library and so gets no separate owner, unlike W2 and G below.
        QCOMPARE(stukken[6].deelstuk->eigenaarId, std::nullopt);
        QCOMPARE(stukken[8].deelstuk->sleutel, u"W2"_s);
        QCOMPARE(stukken[8].deelstuk->eigenaarId, std::optional<QString>(u"L2"_s));
        QCOMPARE(stukken[9].deelstuk->eigenaarId, std::optional<QString>(u"L2"_s));
        for (const Lesmailstuk& s : stukken)
            QCOMPARE(s.moetGetekendWorden, s.soort == Lesmailstuk::Soort::tekening);
        // A set drops equal elements, so the same size means that no two pieces are equal.
        QCOMPARE(QSet<Lesmailstuk>(stukken.cbegin(), stukken.cend()).size(), stukken.size());
        // The mail calls this recording "Voorgespeeld", but the file itself is named after the
        // date so that it can be told apart once it has been downloaded.
        QCOMPARE(stukken[1].deelstuk->bestandsnaam, u"Opname van 5 maart.m4a"_s);

        // Blank assignments give no piece; unnamed attachments by their kind; one unnamed drawing is
        // "Tekening".
        Les kaal = les(u"K"_s, u"I"_s);
        kaal.datum = dagInBrussel(2025, 10, 14);
        // Spaces, a line break and a tab: not empty, but without any text.
        kaal.opdrachten = u" \n\t"_s;
        Les::Bijlage pdf;
        pdf.id = u"p"_s;
        pdf.soort = u"application/pdf"_s;
        Les::Bijlage scan;
        scan.id = u"s"_s;
        scan.soort = u"image/jpeg"_s;
        kaal.bijlagen = {pdf, scan};
        kaal.tekeningIds = {u"t"_s};
        const QList<Lesmailstuk> enkel = Deelstukken::lesmailstukkenVanLes(a, kaal);
        QStringList kale;
        // Each piece left here has a file, so deelstuk may be read without a check. If blank
        // assignments did give a piece, this would read an empty optional.
        for (const Lesmailstuk& s : enkel)
            kale.append(s.titel + u'|' + s.omschrijving + u'|' + s.deelstuk->bestandsnaam);
        // The title in the mail is just the kind, while the file name also carries the date.
        // image/jpeg gives the extension .jpg.
        QCOMPARE(kale, (QStringList{u"Pdf|pdf bij de les van 14 oktober|Pdf van 14 oktober.pdf"_s,
                                    u"Scan|beeld bij de les van 14 oktober|Scan van 14 oktober.jpg"_s,
                                    u"Tekening|Getekend in de les van 14 oktober|tekening.png"_s}));
        // A lesson with nothing in it gives an empty list and not a piece with empty text.
        QVERIFY(Deelstukken::lesmailstukkenVanLes(a, les(u"N"_s, u"I"_s)).isEmpty());

        // An owner that is passed in ends up in the piece as it is, although the work is the
        // teacher's own. The description names only the kind here; the composer is added for the
        // mail alone.
        const Deelstuk werkstuk = Deelstukken::deelstukVanWerkbestand(a, eigen.bestanden[1], eigen, u"L7"_s);
        QCOMPARE(werkstuk.sleutel, u"W1"_s);
        QCOMPARE(werkstuk.omschrijving, u"Bijlage"_s);
        QCOMPARE(werkstuk.eigenaarId, std::optional<QString>(u"L7"_s));
    }
};

QTEST_GUILESS_MAIN(AdministratieBibliotheekTest)
#include "AdministratieBibliotheekTest.moc"
