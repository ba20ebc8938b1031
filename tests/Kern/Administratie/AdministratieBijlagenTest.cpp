// Attachment files of lessons, year plans and templates: the size limit, the record that follows the
// upload, the folder each lives in, and a file that goes again when its owner is gone.
#include "Nepbestandsopslag.h"
#include "Opstelling.h"
#include "Wachten.h"
#include "Wachtopslag.h"

#include "Kern/Jaarplannen/Jaarplanbijlagefout.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Used both as the lesson's id and as the folder argument for its attachments, so the expected
// paths are built from it too.
const QString lesId = u"I1_20251013"_s;

// One enrolment I1, one lesson of it and one template T: an owner of each kind that can hold
// attachments.
struct Opzet {
    Opstelling o;
    // Built from o.g, so o has to be declared before it. Sharing o.g puts the uploads and
    // deletions in the same log as the record writes, which lets a test check their order.
    std::shared_ptr<Wachtopslag> opslag = std::make_shared<Wachtopslag>(o.g);
    // Does not own the object; it points at the one that o.maak() hands out by reference, so it is
    // valid as long as o is.
    Administratie* a = nullptr;

    Opzet() {
        // Has to be set before maak() builds the Administratie, which is to work with this store.
        o.bestanden = opslag;
        a = &o.maak();
        a->zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s)});
        Les l = les(lesId, u"I1"_s);
        a->zetLessen({l});
        Jaarplansjabloon sjabloon;
        sjabloon.id = u"T"_s;
        sjabloon.naam = u"Eerste jaar"_s;
        a->zetJaarplansjablonen({sjabloon});
        o.g->log.clear();
    }
    // Picks log lines by the text "laadOp ", which the expected entries have in front of the path.
    QStringList opladingen() const { return o.g->log.filter(u"laadOp "_s); }
    QStringList wissingen() const { return o.g->log.filter(u"wis "_s); }
    // Gives a copy of the lesson as held now, so call it again after a change. It needs at least
    // one lesson to be present.
    Les les0() const { return a->lessen().first(); }
};

// A record made by hand, without any upload: a test that wants a file behind it has to put that in
// the store itself.
Les::Bijlage pdf(const QString& id) {
    return Les::Bijlage{id, u"Etude"_s, u"application/pdf"_s, dagInBrussel(2025, 10, 13), std::nullopt};
}

// The text of the thrown error, or nothing when the task gave a record.
template <typename Taak>
std::optional<QString> fout(Taak taak, std::optional<Les::Bijlage>* uit = nullptr) {
    // Only Jaarplanbijlagefout is turned into a text; another exception passes through and makes
    // the test fail. On an error uit is left as it was, so callers check the returned text before
    // they use the record.
    try {
        const Les::Bijlage b = wacht(std::move(taak));
        if (uit)
            *uit = b;
    } catch (const Jaarplanbijlagefout& f) {
        return f.melding();
    }
    return std::nullopt;
}

} // namespace

class AdministratieBijlagenTest : public QObject {
    Q_OBJECT

private slots:
    void grens_data() {
        QTest::addColumn<qsizetype>("grootte");
        QTest::addColumn<bool>("bewaard");
        QTest::newRow("leeg") << qsizetype(0) << true;
        QTest::newRow("net eronder") << qsizetype(26'214'399) << true;
        // The limit itself is already refused: 25 × 1024 × 1024 = 26,214,400 bytes, while one byte
        // less still goes through. An empty file is accepted as well.
        QTest::newRow("precies 25 MiB") << qsizetype(26'214'400) << false;
    }

    // The same limit for lessons, year plans and templates; a refused file is not uploaded.
    void grens() {
        // Offers the same bytes to all three kinds of owner. The lesson variant answers a refusal
        // with an empty result and a text in laadfout(), the other two throw an error that names
        // the file.
        QFETCH(qsizetype, grootte);
        QFETCH(bool, bewaard);
        Opzet z;
        const QByteArray data(grootte, 'x');
        const std::optional<Les::Bijlage> b =
            wacht(z.a->bewaarBijlage(data, lesId, u"Les.pdf"_s, u"application/pdf"_s, 12.0));
        QCOMPARE(b.has_value(), bewaard);
        QCOMPARE(fout(z.a->bewaarJaarplanbijlage(data, u"I1"_s, u"Les.pdf"_s, u"application/pdf"_s)),
                 bewaard ? std::nullopt : std::optional(u"\u201CLes.pdf\u201D is groter dan 25 MB."_s));
        QCOMPARE(fout(z.a->bewaarSjabloonbijlage(data, u"T"_s, u"Les.pdf"_s, u"application/pdf"_s)),
                 bewaard ? std::nullopt : std::optional(u"\u201CLes.pdf\u201D is groter dan 25 MB."_s));
        // One upload for each kind of owner, or none at all, which shows that the size is checked
        // before anything is sent.
        QCOMPARE(z.opladingen().size(), bewaard ? 3 : 0);
        if (!bewaard) {
            QCOMPARE(z.a->laadfout(), u"De bijlage is groter dan 25 MB en kon niet bewaard worden."_s);
            return;
        }
        // The id is made during the save, so it is taken from the result itself. The time can be
        // compared exactly because it comes from the clock of the set-up.
        QCOMPARE(*b, (Les::Bijlage{b->id, u"Les.pdf"_s, u"application/pdf"_s, z.o.klok.nu(), 12.0}));
        QCOMPARE(z.opslag->bestanden.value(z.opslag->bijlagepad(lesId, b->id, u"pdf"_s)).size(), grootte);
        // The lesson is the caller's.
        QVERIFY(z.les0().bijlagen.isEmpty());
        QVERIFY(!z.a->laadfout());
    }

    // The store refuses the upload. The reason it gives ends up in both messages, and as the
    // record follows the upload, neither a record nor a write may remain.
    void opladenMislukt() {
        Opzet z;
        z.opslag->weigert = true;
        QCOMPARE(wacht(z.a->bewaarBijlage("pdf", lesId, u"Les.pdf"_s, u"application/pdf"_s, {})),
                 std::nullopt);
        QCOMPARE(z.a->laadfout(), u"De bijlage kon niet bewaard worden: opladen mislukt"_s);
        QCOMPARE(fout(z.a->bewaarJaarplanbijlage("pdf", u"I1"_s, u"Les.pdf"_s, u"application/pdf"_s)),
                 u"\u201CLes.pdf\u201D kon niet bewaard worden: opladen mislukt"_s);
        QVERIFY(z.a->inschrijvingMetId(u"I1"_s)->jaarplan.bijlagen.isEmpty());
        QVERIFY(z.o.schrijfacties().isEmpty());
    }

    // Added once to the lesson held by then; a lesson that is gone gets nothing and loses the file.
    void toevoegen() {
        Opzet z;
        const std::optional<Les::Bijlage> b =
            wacht(z.a->bewaarBijlage("pdf", lesId, u"Les.pdf"_s, u"application/pdf"_s, {}));
        QVERIFY(b);
        QVERIFY(z.a->voegBijlageToe(*b, lesId));
        // The second call also answers true, since the attachment is there, but it adds no second
        // entry and causes no second write.
        QVERIFY(z.a->voegBijlageToe(*b, lesId));
        QCOMPARE(z.les0().bijlagen, QList{*b});
        QCOMPARE(z.o.schrijfacties(), QStringList{u"bewaarLes "_s + lesId});

        // No lesson has the id "weg", so the file is put at its path by hand. The call then
        // answers false and deletes that file, as nothing would refer to it any more.
        const QString pad = z.opslag->bijlagepad(u"weg"_s, b->id, u"pdf"_s);
        z.opslag->bestanden.insert(pad, "pdf");
        QVERIFY(!z.a->voegBijlageToe(*b, u"weg"_s));
        QCOMPARE(z.o.schrijfacties(), (QStringList{u"bewaarLes "_s + lesId, u"wis "_s + pad}));
        QVERIFY(!z.opslag->bestanden.contains(pad));
    }

    // Fetched from and deleted at the path of the record's present type.
    void ophalenEnWissen() {
        // Places a file by hand and walks through fetching, deleting and fetching again, then
        // tries ids that must be refused.
        Opzet z;
        const QString pad = z.opslag->bijlagepad(lesId, u"B"_s, u"pdf"_s);
        z.opslag->bestanden.insert(pad, "pdf");
        QCOMPARE(wacht(z.a->haalBijlageOp(pdf(u"B"_s), lesId)), std::optional<QByteArray>("pdf"));
        // Same id, other type: the type decides the extension in the path, so the lookup goes to
        // another file and finds nothing.
        Les::Bijlage alsBeeld = pdf(u"B"_s);
        alsBeeld.soort = u"image/png"_s;
        QCOMPARE(wacht(z.a->haalBijlageOp(alsBeeld, lesId)), std::nullopt);
        z.a->verwijderBijlagebestand(pdf(u"B"_s), lesId);
        QCOMPARE(z.wissingen(), QStringList{u"wis "_s + pad});
        QCOMPARE(wacht(z.a->haalBijlageOp(pdf(u"B"_s), lesId)), std::nullopt);
        // A file that is not there gives an empty result but no error text; the two failed lookups
        // above left none.
        QCOMPARE(z.a->laadfout(), std::nullopt);
        // Ids that are no plain segment build no path.
        z.o.g->log.clear();
        // "../x" would lead out of the folder. It is tried as the attachment's id and as the
        // owner's id, for fetching and deleting, and the empty log shows that no call got as far
        // as the store.
        QCOMPARE(wacht(z.a->haalBijlageOp(pdf(u"../x"_s), lesId)), std::nullopt);
        z.a->verwijderBijlagebestand(pdf(u"B"_s), u"../x"_s);
        QCOMPARE(wacht(z.a->haalJaarplanbijlageOp(pdf(u"B"_s), u"../x"_s)), std::nullopt);
        QVERIFY(z.o.g->log.isEmpty());
        QCOMPARE(wacht(z.a->bewaarBijlage("pdf", u"../x"_s, u"Les.pdf"_s, u"application/pdf"_s, {})),
                 std::nullopt);
        QVERIFY(z.opladingen().isEmpty());
    }

    // A template's files lie in a folder of their own: the bare template id finds nothing.
    void sjabloonmap() {
        Opzet z;
        std::optional<Les::Bijlage> b;
        QCOMPARE(fout(z.a->bewaarSjabloonbijlage("pdf", u"T"_s, u"Les.pdf"_s, u"application/pdf"_s), &b),
                 std::nullopt);
        QVERIFY(b);
        // The folder is the template id behind "sjabloon-", so T becomes sjabloon-T. That keeps a
        // template apart from an enrolment with the same id.
        QCOMPARE(z.opladingen(),
                 QStringList{u"laadOp "_s + z.opslag->jaarplanbijlagepad(u"sjabloon-T"_s, b->id, u"pdf"_s)});
        QCOMPARE(z.a->jaarplansjablonen().first().bijlagen, QList{*b});
        QCOMPARE(wacht(z.a->haalSjabloonbijlageOp(*b, u"T"_s)), std::optional<QByteArray>("pdf"));
        // Reaches the same file through the year plan's route by giving the folder name in full,
        // which confirms where it lies.
        QCOMPARE(wacht(z.a->haalJaarplanbijlageOp(*b, u"sjabloon-T"_s)), std::optional<QByteArray>("pdf"));
        QCOMPARE(wacht(z.a->haalJaarplanbijlageOp(*b, u"T"_s)), std::nullopt);

        // Lists the attachment a second time and links it to a goal, so that the removal has to
        // clear two entries and a link while deleting the file once.
        Jaarplansjabloon s = z.a->jaarplansjablonen().first();
        s.bijlagen.append(*b);
        s.bijlagedoelen.insert(b->id, {u"D1"_s});
        z.a->zetJaarplansjablonen({s});
        z.a->verwijderSjabloonbijlage(*b, u"T"_s);
        QVERIFY(z.a->jaarplansjablonen().first().bijlagen.isEmpty());
        QVERIFY(z.a->jaarplansjablonen().first().bijlagedoelen.isEmpty());
        QCOMPARE(z.wissingen(),
                 QStringList{u"wis "_s + z.opslag->jaarplanbijlagepad(u"sjabloon-T"_s, b->id, u"pdf"_s)});
    }

    // Removing an attachment listed twice drops both entries and its goal links, and the file.
    void jaarplanbijlageVerwijderen() {
        Opzet z;
        std::optional<Les::Bijlage> b;
        QCOMPARE(fout(z.a->bewaarJaarplanbijlage("pdf", u"I1"_s, u"Les.pdf"_s, u"application/pdf"_s), &b),
                 std::nullopt);
        Inschrijving i = *z.a->inschrijvingMetId(u"I1"_s);
        QCOMPARE(i.jaarplan.bijlagen, QList{*b});
        // Another attachment with its own link stands next to the doubled one. It has to survive,
        // which shows that the removal goes by id and does not empty the lists.
        i.jaarplan.bijlagen = {pdf(u"ander"_s), *b, *b};
        i.jaarplan.bijlagedoelen = {{b->id, {u"D1"_s}}, {u"ander"_s, {u"D2"_s}}};
        z.a->zetInschrijvingen({i});
        z.a->verwijderJaarplanbijlage(*b, u"I1"_s);
        const Jaarplan plan = z.a->inschrijvingMetId(u"I1"_s)->jaarplan;
        QCOMPARE(plan.bijlagen, QList{pdf(u"ander"_s)});
        QCOMPARE(plan.bijlagedoelen, (QMap<QString, QStringList>{{u"ander"_s, {u"D2"_s}}}));
        // One deletion, although the attachment was listed twice.
        QCOMPARE(z.wissingen(),
                 QStringList{u"wis "_s + z.opslag->jaarplanbijlagepad(u"I1"_s, b->id, u"pdf"_s)});
    }

    // An owner removed while its file went up: no record, the file goes again and the caller hears so.
    void eigenaarWegTijdensOpladen_data() {
        QTest::addColumn<bool>("sjabloon");
        QTest::newRow("jaarplan") << false;
        QTest::newRow("sjabloon") << true;
    }

    // The owner is there when the save starts and gone when the upload returns, so a check made
    // beforehand is not enough: the owner has to be looked up again afterwards.
    void eigenaarWegTijdensOpladen() {
        QFETCH(bool, sjabloon);
        Opzet z;
        // Called by the store in the middle of the upload. It captures z by reference, so z has to
        // outlive the save; here both end within the test.
        z.opslag->tijdensOpladen = [&] {
            if (sjabloon)
                z.a->zetJaarplansjablonen({});
            else
                z.a->zetInschrijvingen({});
        };
        const std::optional<QString> melding =
            sjabloon ? fout(z.a->bewaarSjabloonbijlage("pdf", u"T"_s, u"Les.pdf"_s, u"application/pdf"_s))
                     : fout(z.a->bewaarJaarplanbijlage("pdf", u"I1"_s, u"Les.pdf"_s, u"application/pdf"_s));
        // The test on melding comes first, as a save that succeeded would leave it empty. Just the
        // start of the text is checked, not the reason after the colon.
        QVERIFY(melding && melding->startsWith(u"\u201CLes.pdf\u201D kon niet bewaard worden: "_s));
        // One deletion and an empty store together show that the file deleted is the one just
        // uploaded.
        QCOMPARE(z.wissingen().size(), 1);
        QVERIFY(z.opslag->bestanden.isEmpty());
        // No record may be written either, since that could bring the removed owner back into the
        // store.
        QVERIFY(z.o.schrijfacties().filter(u"bewaar"_s).isEmpty());
    }
};

QTEST_GUILESS_MAIN(AdministratieBijlagenTest)
#include "AdministratieBijlagenTest.moc"
