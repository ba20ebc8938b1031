// Saving a lesson keeps it only while it holds something; deleting one takes its document, its
// files and its place in that day's one-off hours; a drawing is uploaded before it is known.
#include "Nepbestandsopslag.h"
#include "Opstelling.h"
#include "Wachten.h"

#include "Kern/Materiaal/Tekenomzetter.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A lesson of enrolment I on Monday 13 October 2025 that holds only what `inhoud` names.
Les lesMet(const QString& inhoud, const QString& id = u"I_20251013"_s) {
    Les l = les(id, u"I"_s);
    // The lesson helper may fill in content, and that alone would be enough to keep the lesson.
    // Cleared, an empty `inhoud` gives a lesson that holds nothing.
    l.lesinhoud.clear();
    if (inhoud == u"letter")
        l.lesinhoud = u"a"_s;
    else if (inhoud == u"bijlage")
        l.bijlagen = {record<Les::Bijlage>([](auto& b) {
            b.id = u"B"_s;
            b.soort = u"application/pdf"_s;
        })};
    else if (inhoud == u"mailbericht")
        l.mailbericht = u"Tot dinsdag"_s;
    else if (inhoud == u"mails")
        l.mails = {record<Les::Verstuurd>([](auto& v) { v.id = u"M"_s; })};
    else if (inhoud == u"vorigeKeerVerborgen")
        l.vorigeKeerVerborgen = true;
    else if (inhoud == u"afgelast")
        l.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::leerlingZiek);
    return l;
}

// The participants are ids of enrolments, the same ones a lesson refers to, which is how a lesson
// and its one-off hour are matched.
Lesuur eenmaligOp(const QString& id, const QDateTime& op, const QStringList& deelnemers) {
    Lesuur u = lesuur(id, u"A"_s);
    u.eenmaligOp = op;
    u.deelnemers = deelnemers;
    return u;
}

// Fails every upload whose path ends in `faaltOpEinde`.
class Oplaadopslag : public Nepbestandsopslag {
public:
    using Nepbestandsopslag::Nepbestandsopslag;
    // Empty means that no upload fails.
    QString faaltOpEinde;
    QStringList soorten; // the content type of each upload

    using Nepbestandsopslag::laadOp;
    // Overriding one overload hides the others of the base class, so the using line above is
    // needed to keep them callable on this type.
    QCoro::Task<> laadOp(QByteArray data, QString p, QString soort, Voortgang voortgang) override {
        // Noted before a possible failure, so the length of the list counts attempts and not
        // successes.
        soorten.append(soort);
        // Every path ends in an empty string, hence the first test. Matching the end keeps the
        // files of one drawing apart: ".tekening" hits the drawing but not its ".tekening.json".
        if (!faaltOpEinde.isEmpty() && p.endsWith(faaltOpEinde)) {
            // The base class is not reached on a failure, so the attempt is logged here in the
            // same form.
            g->log.append(u"laadOp "_s + p);
            throw LeesbareNepfout();
        }
        return Nepbestandsopslag::laadOp(std::move(data), std::move(p), std::move(soort),
                                         std::move(voortgang));
    }
};

} // namespace

class AdministratieLessenTest : public QObject {
    Q_OBJECT

private slots:
    void bewaren_data() {
        QTest::addColumn<bool>("bewaard");
        QTest::addColumn<QString>("inhoud");
        QTest::addColumn<bool>("erin");
        QTest::addColumn<QStringList>("schrijfacties");
        const QStringList bewaar{u"bewaarLes I_20251013"_s};
        const QStringList wis{u"verwijderLes I_20251013"_s};
        // A new lesson without content leaves no trace: no entry, no signal and no write.
        QTest::newRow("nieuw en leeg") << false << u""_s << false << QStringList();
        QTest::newRow("nieuw, één letter") << false << u"letter"_s << true << bewaar;
        QTest::newRow("nieuw, enkel een bijlage") << false << u"bijlage"_s << true << bewaar;
        QTest::newRow("nieuw, enkel een mailbericht") << false << u"mailbericht"_s << true << bewaar;
        QTest::newRow("nieuw, enkel een verstuurde mail") << false << u"mails"_s << true << bewaar;
        QTest::newRow("nieuw, enkel vorige keer verborgen")
            << false << u"vorigeKeerVerborgen"_s << true << bewaar;
        QTest::newRow("nieuw, enkel afgelast") << false << u"afgelast"_s << true << bewaar;
        QTest::newRow("bewaard en gewijzigd") << true << u"letter"_s << true << bewaar;
        // Emptying a stored lesson amounts to deleting it, so the expected write is a removal and
        // not a save.
        QTest::newRow("bewaard en leeggemaakt") << true << u""_s << false << wis;
    }
    void bewaren() {
        QFETCH(bool, bewaard);
        QFETCH(QString, inhoud);
        QFETCH(bool, erin);
        QFETCH(QStringList, schrijfacties);
        Opstelling o;
        Administratie& a = o.maak();
        if (bewaard)
            a.zetLessen({les(u"ander"_s, u"J"_s), les(u"I_20251013"_s, u"I"_s)});
        const Les gegeven = lesMet(inhoud);
        int wijzigingen = 0;
        // Connected after the lessons were set, so that preparation does not count as a change.
        connect(&a, &Administratie::lessenGewijzigd, this, [&] { ++wijzigingen; });
        a.bewaarLes(gegeven);
        QCOMPARE(a.lessen().contains(gegeven), erin);
        // The bystander, if there is one, plus the saved lesson if it is kept. Emptying a stored
        // lesson gives 1 + 0, so the old entry must be gone and not merely replaced.
        QCOMPARE(a.lessen().size(), (bewaard ? 1 : 0) + (erin ? 1 : 0));
        QCOMPARE(wijzigingen, schrijfacties.isEmpty() ? 0 : 1);
        QCOMPARE(o.schrijfacties(), schrijfacties);
    }

    // Of two entries with one id, saving replaces or removes the first only; deleting takes both.
    void dubbeleId() {
        Opstelling o;
        Administratie& a = o.maak();
        Les eerste = les(u"L"_s, u"I"_s);
        Les tweede = eerste;
        tweede.lesinhoud = u"tweede"_s;
        a.zetLessen({eerste, tweede});
        Les nieuw = eerste;
        nieuw.lesinhoud = u"nieuw"_s;
        a.bewaarLes(nieuw);
        QCOMPARE(a.lessen(), (QList<Les>{nieuw, tweede}));
        // Starts from the same id; the entry it removes is `nieuw`, which now stands first.
        Les leeg = eerste;
        leeg.lesinhoud.clear();
        a.bewaarLes(leeg);
        QCOMPARE(a.lessen(), QList<Les>{tweede});
        a.zetLessen({eerste, tweede});
        a.verwijderLes(u"L"_s);
        QVERIFY(a.lessen().isEmpty());
        // The deletion that took two entries wrote just one removal, as both share a single
        // document.
        QCOMPARE(o.schrijfacties(),
                 (QStringList{u"bewaarLes L"_s, u"verwijderLes L"_s, u"verwijderLes L"_s}));
    }

    // A lesson that no longer points to its replacement hour frees its pupil there first; the hour,
    // left empty, goes before the lesson is written.
    void vervanguurLosgelaten() {
        Opstelling o;
        Administratie& a = o.maak();
        Les verplaatst = les(u"L"_s, u"I"_s);
        // Moved to 16 October, with hour E as the replacement. This id is the link that the store
        // has to undo later.
        verplaatst.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::lesverplaatsing, std::nullopt,
                                                     dagInBrussel(2025, 10, 16), u"E"_s);
        a.zetLesuren({eenmaligOp(u"E"_s, dagInBrussel(2025, 10, 16), {u"I"_s})});
        a.zetLessen({verplaatst});
        // Saving with the link intact must not touch the hour, so the log gains one line here.
        a.bewaarLes(verplaatst); // still pointing to it
        Les terug = verplaatst;
        // Dropping the cancellation drops the link with it; the store can see this by comparing
        // with the lesson it held.
        terug.afgelast.reset();
        a.bewaarLes(terug);
        QCOMPARE(a.lessen(), QList<Les>{terug});
        QCOMPARE(a.lesuurMetId(u"E"_s), std::nullopt);
        // The first line is the save with the link intact. Then hour E is written without its
        // pupil, removed because nobody is left, and last comes the lesson. With the lesson
        // written first, a break halfway could leave a pupil in an hour no lesson refers to.
        QCOMPARE(o.schrijfacties(), (QStringList{u"bewaarLes L"_s, u"bewaarLesuur E"_s,
                                                 u"verwijderLesuur E"_s, u"bewaarLes L"_s}));
    }

    void verwijderenMetBestanden_data() {
        QTest::addColumn<QString>("faalt");
        QTest::newRow("alles lukt") << QString();
        // The very first file of the row fails, so everything after it shows whether the deletion
        // carries on.
        QTest::newRow("de eerste tekening faalt") << u"leerkrachten/L1/tekeningen/L/T1.tekening"_s;
    }
    void verwijderenMetBestanden() {
        QFETCH(QString, faalt);
        Opstelling o;
        auto opslag = std::make_shared<Nepbestandsopslag>(o.g);
        if (!faalt.isEmpty())
            opslag->faaltOp.insert(faalt);
        // Has to be set before `maak`, which builds the store with the storage it finds here.
        o.bestanden = opslag;
        Administratie& a = o.maak();
        Les l = les(u"L"_s, u"I"_s);
        l.tekeningIds = {u"T1"_s, u"T2"_s};
        l.bijlagen = {record<Les::Bijlage>([](auto& b) {
            b.id = u"B"_s;
            b.soort = u"application/pdf"_s;
        })};
        l.opnames = {record<Les::Opname>([](auto& r) { r.id = u"R"_s; })};
        a.zetLessen({les(u"ander"_s, u"J"_s), l});
        a.verwijderLes(u"L"_s);
        QCOMPARE(ids(a.lessen()), QStringList{u"ander"_s});
        // The drawing's image here is its path with ".png", the same file as an older image: once.
        const QString t = u"wis leerkrachten/L1/tekeningen/L/"_s;
        // The same list for both rows: a file that cannot be removed is still tried and does not
        // stop the others. The document goes first, then the drawings, attachments and recordings.
        // The other lesson's files are not touched.
        QCOMPARE(o.g->log,
                 (QStringList{u"verwijderLes L"_s, t + u"T1.tekening"_s, t + u"T1.tekening.png"_s,
                              t + u"T1.tekening.json"_s, t + u"T2.tekening"_s, t + u"T2.tekening.png"_s,
                              t + u"T2.tekening.json"_s, u"wis leerkrachten/L1/bijlagen/L/B.pdf"_s,
                              u"wis leerkrachten/L1/opnames/L/R.m4a"_s}));
    }

    void verwijderenUitEenmaligeUren() {
        Opstelling o;
        Administratie& a = o.maak();
        const QDateTime avond = dagInBrussel(2025, 10, 13, 18); // the lesson's day
        a.zetLesuren({eenmaligOp(u"samen"_s, avond, {u"I"_s, u"J"_s, u"I"_s}),
                      eenmaligOp(u"alleen"_s, avond, {u"I"_s}),
                      eenmaligOp(u"andere-dag"_s, dagInBrussel(2025, 10, 14), {u"I"_s}),
                      eenmaligOp(u"zonder"_s, avond, {u"J"_s}), lesuur(u"wekelijks"_s, u"A"_s)});
        a.zetLessen({les(u"L"_s, u"I"_s)});
        a.verwijderLes(u"L"_s);
        QCOMPARE(a.lesuurMetId(u"samen"_s)->deelnemers, QStringList{u"J"_s});
        QVERIFY(!a.lesuurMetId(u"alleen"_s));
        QCOMPARE(a.lesuurMetId(u"andere-dag"_s)->deelnemers, QStringList{u"I"_s});
        // The hours that did not change are not written. "alleen" is saved empty first and then
        // removed, the same two steps as for a released replacement hour.
        QCOMPARE(o.schrijfacties(), (QStringList{u"verwijderLes L"_s, u"bewaarLesuur samen"_s,
                                                 u"bewaarLesuur alleen"_s, u"verwijderLesuur alleen"_s}));

        // An id that is not there: nothing, not even the document.
        o.g->log.clear();
        a.verwijderLes(u"L"_s);
        QVERIFY(o.schrijfacties().isEmpty());
    }

    void tekening_data() {
        QTest::addColumn<QString>("faaltOp");
        QTest::addColumn<QByteArray>("codec"); // what the codec makes of the drawing; empty: no codec
        QTest::addColumn<bool>("wit");
        QTest::addColumn<bool>("bewaard");
        QTest::addColumn<QStringList>("opgeladen"); // path ends, {naam} the new name
        QTest::addColumn<QByteArray>("tweeling");   // the stored twin, empty when none
        const QString tekening = u"laadOp leerkrachten/L1/tekeningen/L/{naam}.tekening"_s;
        const QString streken = u"laadOp leerkrachten/L1/tekeningen/L/{naam}.tekening.json"_s;
        const QByteArray uitCodec =
            R"({"versie": 2, "streken": [{"punten": [], "kleur": "#FFD60A80", "gereedschap": "stift"}]})";
        // Starts without its opening brace, because the rows put either "{" or the paper in front.
        // Sorted, the keys run papier, streken, versie, while the codec above gives versie first.
        const QByteArray geschreven =
            R"("streken":[{"gereedschap":"stift","kleur":"#FFD60A80","punten":[]}],"versie":2})";
        QTest::newRow("zonder omzetter")
            << QString() << QByteArray() << true << true << QStringList{tekening} << QByteArray();
        // Keys sorted, the paper only for a white sheet.
        QTest::newRow("notenbalk") << QString() << uitCodec << false << true << QStringList{tekening, streken}
                                   << "{" + geschreven;
        QTest::newRow("wit blad") << QString() << uitCodec << true << true << QStringList{tekening, streken}
                                  << R"({"papier":"wit",)" + geschreven;
        // Output that is not JSON is dropped without an upload; the drawing itself is still kept.
        QTest::newRow("codec geeft geen streken")
            << QString() << QByteArray("geen json") << true << true << QStringList{tekening} << QByteArray();
        // The twin is an extra: its upload is tried and fails, yet the drawing counts as saved and
        // no error is shown.
        QTest::newRow("streken falen")
            << u".json"_s << uitCodec << true << true << QStringList{tekening, streken} << QByteArray();
        // Without the drawing there is nothing to accompany, so the twin is not even tried.
        QTest::newRow("tekening faalt")
            << u".tekening"_s << uitCodec << true << false << QStringList{tekening} << QByteArray();
    }

    void tekening() {
        QFETCH(QString, faaltOp);
        QFETCH(QByteArray, codec);
        QFETCH(bool, wit);
        QFETCH(bool, bewaard);
        QFETCH(QStringList, opgeladen);
        QFETCH(QByteArray, tweeling);
        Opstelling o;
        auto opslag = std::make_shared<Oplaadopslag>(o.g);
        opslag->faaltOpEinde = faaltOp;
        o.bestanden = opslag;
        Administratie& a = o.maak();
        QByteArrayList omgezet;
        // Left unset for an empty codec, which is the case of a build without a converter.
        if (!codec.isEmpty())
            Tekenomzetter::naarStreken = [&](const QByteArray& data) -> std::optional<QByteArray> {
                omgezet.append(data);
                return codec;
            };
        // The converter is shared by the whole program and this one refers to local variables. The
        // guard clears it even when a failing check leaves the test early, and before those
        // variables are gone.
        const auto leeg = qScopeGuard([] { Tekenomzetter::naarStreken = nullptr; });
        const std::optional<QString> naam = wacht(a.bewaarTekening("inkt", u"L"_s, wit));
        QCOMPARE(naam.has_value(), bewaard);
        // The name is new on every run. If saving failed it is taken from the first log line: from
        // ".../L/abc.tekening" the part after the last slash, up to the first dot, gives "abc".
        const QString n = naam.value_or(o.g->log.value(0).section(u'/', -1).section(u'.', 0, 0));
        QCOMPARE(o.g->log, opgeladen.replaceInStrings(u"{naam}"_s, n));
        if (bewaard) {
            QCOMPARE(a.witteBladen, (QMap<QString, bool>{{n, wit}}));
            QVERIFY(!a.laadfout());
            QCOMPARE(opslag->bestanden.value(u"leerkrachten/L1/tekeningen/L/"_s + n + u".tekening"_s),
                     QByteArray("inkt"));
            QCOMPARE(omgezet, codec.isEmpty() ? QByteArrayList() : QByteArrayList{"inkt"});
        } else {
            // A drawing that never arrived must not be known to the store either.
            QVERIFY(a.witteBladen.isEmpty());
            QCOMPARE(a.laadfout(),
                     std::optional<QString>(
                         u"De tekening kon niet bewaard worden: Geen verbinding met de opslag."_s));
        }
        // A missing file reads as an empty array, so the rows without a twin also prove that none
        // was stored.
        QCOMPARE(opslag->bestanden.value(u"leerkrachten/L1/tekeningen/L/"_s + n + u".tekening.json"_s),
                 tweeling);
    }

    // The image of a drawing goes beside it as PNG; failures only come back as the result.
    void tekeningbeeld() {
        Opstelling o;
        auto opslag = std::make_shared<Oplaadopslag>(o.g);
        o.bestanden = opslag;
        Administratie& a = o.maak();
        const QString beeld = u"leerkrachten/L1/tekeningen/L/t.tekening.png"_s;
        // No value means success here, as the result is an error text; with `bewaarTekening` no
        // value means failure.
        QCOMPARE(wacht(a.bewaarTekeningbeeld("png", u"L"_s, u"t"_s)), std::nullopt);
        QCOMPARE(opslag->bestanden.value(beeld), QByteArray("png"));
        QCOMPARE(opslag->soorten, QStringList{u"image/png"_s});

        opslag->faaltOpEinde = u".png"_s;
        QCOMPARE(wacht(a.bewaarTekeningbeeld("png", u"L"_s, u"t"_s)),
                 std::optional<QString>(u"Geen verbinding met de opslag."_s));
        opslag->faaltOpEinde.clear();
        // The result holds an error text for an id that would leave its folder or contains a
        // backslash.
        QVERIFY(wacht(a.bewaarTekeningbeeld("png", u"../L2"_s, u"t"_s)));
        QVERIFY(wacht(a.bewaarTekeningbeeld("png", u"L"_s, u"a\\b"_s)));
        // The upload that worked and the one that was refused.
        QCOMPARE(opslag->soorten.size(), 2); // nothing went up for the unusable ids
        QVERIFY(!a.laadfout());

        // From the stored drawing through the renderer; none is set until drawings can be drawn.
        opslag->bestanden.insert(u"leerkrachten/L1/tekeningen/L/u.tekening"_s, "inkt");
        // The drawing exists but there is no renderer, which is reported as an error in the
        // result.
        QVERIFY(wacht(a.bewaarTekeningbeeld(u"L"_s, u"u"_s)));
        // Puts the paper into the bytes, so the stored image tells which value the store passed
        // on.
        a.tekeningbeeldmaker = [](const QByteArray& tekening, bool witBlad) -> std::optional<QByteArray> {
            return tekening + (witBlad ? "-wit" : "-balk") + "-als-png";
        };
        // The store knows nothing about sheet u, and an unknown sheet is drawn as staff paper.
        QCOMPARE(wacht(a.bewaarTekeningbeeld(u"L"_s, u"u"_s)), std::nullopt);
        QCOMPARE(opslag->bestanden.value(u"leerkrachten/L1/tekeningen/L/u.tekening.png"_s),
                 QByteArray("inkt-balk-als-png"));
        // The paper comes from the store's white sheets.
        a.witteBladen.insert(u"u"_s, true);
        QCOMPARE(wacht(a.bewaarTekeningbeeld(u"L"_s, u"u"_s)), std::nullopt);
        QCOMPARE(opslag->bestanden.value(u"leerkrachten/L1/tekeningen/L/u.tekening.png"_s),
                 QByteArray("inkt-wit-als-png"));
        QVERIFY(wacht(a.bewaarTekeningbeeld(u"L"_s, u"weg"_s))); // no such drawing
        QVERIFY(!a.laadfout());

        // A new drawing needs a folder key that is one plain segment.
        QCOMPARE(wacht(a.bewaarTekening("inkt", u".."_s, false)), std::nullopt);
        // Here the failure does appear in `laadfout`, unlike the failures of images above.
        QVERIFY(a.laadfout());
        // Two more than before, both from the renderer; the missing drawing and the unusable
        // folder key uploaded nothing.
        QCOMPARE(opslag->soorten.size(), 4);
    }

    // A span takes its begin and not its end, keeps the store's order and follows the lessons as
    // they change, written whole or in place.
    void lessenTussen() {
        Opstelling o;
        Administratie& a = o.maak();
        const QDateTime maandag = dagInBrussel(2025, 10, 13, 0);
        const QDateTime dinsdag = dagInBrussel(2025, 10, 14, 0);
        const auto op = [](const QString& id, const QDateTime& datum) {
            Les l = les(id, u"I"_s);
            l.datum = datum;
            return l;
        };
        // The store returns positions, which are valid for the list as it is now, so they are
        // turned into ids at once.
        const auto tussen = [&a](const QDateTime& begin, const QDateTime& einde) {
            QStringList ids;
            for (const qsizetype plaats : a.plaatsenVanLessenTussen(begin, einde))
                ids.append(a.lessen().at(plaats).id);
            return ids;
        };
        // The edges are tested to the millisecond: "middernacht" falls exactly on the begin,
        // "dinsdag" exactly on the end and "zondag" one millisecond too early. "zonder" has no
        // valid date.
        a.zetLessen({op(u"avond"_s, maandag.addSecs(20 * 3600)), op(u"dinsdag"_s, dinsdag),
                     op(u"zonder"_s, QDateTime()), op(u"middernacht"_s, maandag),
                     op(u"zondag"_s, maandag.addMSecs(-1))});
        QCOMPARE(tussen(maandag, dinsdag), (QStringList{u"avond"_s, u"middernacht"_s}));
        // An invalid begin gives nothing, not everything up to the end.
        QVERIFY(tussen(QDateTime(), dinsdag).isEmpty());
        // Position 2 is "zonder", which now falls on Monday at one o'clock. Anything the store
        // remembers about dates has to be renewed after a change in place.
        a.wijzigLessen([&](QList<Les>& lessen) { lessen[2].datum = maandag.addSecs(3600); });
        QCOMPARE(tussen(maandag, dinsdag), (QStringList{u"avond"_s, u"zonder"_s, u"middernacht"_s}));
        a.zetLessen({op(u"dinsdag"_s, dinsdag), op(u"maandag"_s, maandag)});
        // Tuesday comes before Monday because the list has them that way; the result is not sorted
        // by date.
        QCOMPARE(tussen(maandag, dinsdag.addDays(1)), (QStringList{u"dinsdag"_s, u"maandag"_s}));
    }
};

QTEST_GUILESS_MAIN(AdministratieLessenTest)
#include "AdministratieLessenTest.moc"
