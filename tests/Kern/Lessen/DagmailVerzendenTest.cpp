// The daily mail's run: the ready rows one after another, each recorded as sent, waiting or failed
// with its reason; links and drawing images made for the chosen pieces.
#include "Nepbestandsopslag.h"
#include "Nepdeeldienst.h"
#include "Opstelling.h"

#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"
#include "Kern/Basis/NepWekker.h"
#include "Kern/Lessen/Dagmail.h"

#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// 13 October 2025 is a Monday, and the tests build each Dagmail for 09:00 Brussels time on it. The
// lessons from lesOp fall at 14:00 the same day, so moving one date without the other leaves the
// daily mail without rows.
const QDateTime maandag = dagInBrussel(2025, 10, 13, 9);

// The address goes in twice, as first and as last argument, so two contacts with different
// addresses also differ in the first.
Contactgegeven mail(const QString& adres) {
    return contactgegeven(adres, Contactgegeven::Soort::email, adres);
}

// The academy is fixed to A1, which the check on a job's academieId relies on.
Leerling pupil(const QString& id, const QString& voornaam, const QList<Contactgegeven>& contact) {
    Leerling l = leerling(id, u"A1"_s, voornaam);
    l.contact = contact;
    return l;
}

// Replaces the hours of the enrolment by one: U1 for the individual pupils, G1 for the group.
Inschrijving lid(const QString& id, const QString& leerlingId, const QString& uur) {
    Inschrijving i = inschrijving(id, leerlingId);
    i.lesuurIds = {uur};
    return i;
}

// The second argument is an enrolment id such as I1 for a pupil's lesson, or "groep-G1" for a
// lesson of the whole group hour. An empty message makes the mail depend on its notes, homework or
// chosen pieces.
Les lesOp(const QString& id, const QString& inschrijvingId, const QString& bericht) {
    Les l = les(id, inschrijvingId);
    l.datum = dagInBrussel(2025, 10, 13, 14);
    l.mailbericht = bericht;
    return l;
}

Leerkracht leerkracht() {
    Leerkracht l;
    l.id = u"L1"_s;
    return l;
}

// Counts the share links written.
class Linkbewaarplaats : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    int links = 0;
    // Counts and finishes without calling the base class, so a link leaves no other trace here
    // than the higher count.
    QCoro::Task<> bewaarDeellink(Deellink) override {
        ++links;
        co_return;
    }
};

// A signed-in teacher with three pupils on Monday's hour and a group hour (Dina with a note, Eva).
struct Run {
    // Must stay the first member: the initialisers below read o.g, and the Administratie takes
    // parts of o, one by address. Members are built in the order of declaration and destroyed in
    // reverse, so the Administratie goes before what it was built from.
    Opstelling o;
    NepWekker wekker;
    // Shared with the Administratie: a test scripts answers, delay and site through this pointer
    // and reads back the jobs that arrived.
    std::shared_ptr<Nepdeeldienst> delen = std::make_shared<Nepdeeldienst>();
    std::shared_ptr<Nepbestandsopslag> bestanden = std::make_shared<Nepbestandsopslag>(o.g);
    std::shared_ptr<Linkbewaarplaats> bewaarplaats = std::make_shared<Linkbewaarplaats>(o.g);
    Administratie a{bewaarplaats,
                    leerkracht(),
                    bestanden,
                    delen,
                    std::make_shared<GeenDelingsdienst>(),
                    std::make_shared<GeenLesmomentvraagdienst>(),
                    std::make_shared<GeenAgendadienst>(),
                    &o.doelen,
                    o.klok,
                    o.voorkeuren,
                    wekker};

    // Fills the store with everything but lessons. Each test sets its own, and does so before it
    // makes the Dagmail whose rows it reads.
    Run() {
        Lesuur groep = lesuur(u"G1"_s, u"A1"_s, 2025, Weekdag::maandag, 900);
        groep.vak = u"Notenleer"_s;
        a.zetAcademies({academie(u"A1"_s)});
        a.zetLesuren({lesuur(u"U1"_s, u"A1"_s), groep});
        a.zetLeerlingen({pupil(u"L1"_s, u"Ann"_s, {mail(u"ann@x.be"_s)}),
                         pupil(u"L2"_s, u"Bert"_s, {mail(u"bert@x.be"_s)}),
                         pupil(u"L3"_s, u"Cas"_s, {mail(u"cas@x.be"_s)}),
                         pupil(u"L4"_s, u"Dina"_s, {mail(u"dina@x.be"_s)}),
                         pupil(u"L5"_s, u"Eva"_s, {mail(u"eva@x.be"_s)})});
        a.zetInschrijvingen({lid(u"I1"_s, u"L1"_s, u"U1"_s), lid(u"I2"_s, u"L2"_s, u"U1"_s),
                             lid(u"I3"_s, u"L3"_s, u"U1"_s), lid(u"I4"_s, u"L4"_s, u"G1"_s),
                             lid(u"I5"_s, u"L5"_s, u"G1"_s)});
    }

    // The lessons in the order the rows come, so the n-th answer belongs to the n-th row.
    QStringList rijen(const Dagmail& d) const {
        QStringList ids;
        // Read from the Dagmail itself, so a test that indexes this list does not depend on the
        // order in which the lessons were set.
        for (const Dagmail::Regel& r : d.regels())
            ids.append(r.id());
        return ids;
    }
    // Reads the lesson in the store and not the Dagmail, so it shows that a send was really
    // recorded there. An unknown lesson also gives an empty list, so a size of 0 does not prove
    // that the lesson exists.
    QList<Les::Verstuurd> mails(const QString& id) const {
        for (const Les& l : a.lessen())
            if (l.id == id)
                return l.mails;
        return {};
    }
    // One lesson for each pupil on hour U1, all with a message, so that the three rows are ready
    // without further choices.
    void pupilLessen() {
        a.zetLessen({lesOp(u"een"_s, u"I1"_s, u"Goed"_s), lesOp(u"twee"_s, u"I2"_s, u"Goed"_s),
                     lesOp(u"drie"_s, u"I3"_s, u"Goed"_s)});
    }
};

// Stands for a renderer that cannot make the image. It suits tests in which no drawing is chosen;
// a row with a chosen drawing would fail on it.
QCoro::Task<std::optional<QByteArray>> geenBeeld(QString, QString) {
    co_return std::nullopt;
}

} // namespace

// Each test makes its own Run and drives the coroutine with QCoro::waitFor. It then compares up to
// three sides of one send: the state the Dagmail shows, the jobs the fake service received and the
// records on the lessons.
class DagmailVerzendenTest : public QObject {
    Q_OBJECT

private slots:
    void zonderKlareRegelGebeurtNiets() {
        Run r;
        r.pupilLessen();
        Dagmail d(r.a, maandag);
        for (const Dagmail::Regel& regel : d.regels())
            d.zetGaatMee(regel, false);
        // A result and progress are planted as if left by an earlier run. A run that cleared them
        // before finding that no row is ready would be caught by the two comparisons below.
        d.zetUitslag(Dagmail::Uitslag{1, 0, 0});
        d.zetVoortgang({1, 1});
        QCoro::waitFor(d.verstuur(geenBeeld));
        QCOMPARE(d.uitslag(), std::optional(Dagmail::Uitslag{1, 0, 0}));
        QCOMPARE(d.voortgang(), (Dagmail::Voortgang{1, 1}));
        QVERIFY(r.delen->opdrachten.isEmpty());
    }

    // The second of three fails: all are tried, the others are recorded; a second run sends only it.
    void eenMisluktDeRestGaat() {
        Run r;
        r.pupilLessen();
        Dagmail d(r.a, maandag);
        const QStringList rijen = r.rijen(d);
        // Two answers for three rows: the fake uses them up in order and accepts what comes after.
        // So the third row succeeds now, and the retry of the second row succeeds too.
        r.delen->antwoorden = {Verzendantwoord::vertrokken(), Verzendantwoord::mislukt(u"kapot"_s)};
        QCoro::waitFor(d.verstuur(geenBeeld));
        QCOMPARE(d.voortgang(), (Dagmail::Voortgang{3, 3}));
        // The figures are accepted, failed and waiting: rows one and three went, row two did not.
        // Progress still reaches 3 of 3, because it counts rows tried.
        QCOMPARE(d.uitslag(), std::optional(Dagmail::Uitslag{2, 1, 0}));
        QVERIFY(!d.bezigMet());
        QCOMPARE(d.fouten(), (QMap<QString, QString>{{rijen.at(1), u"Versturen lukte niet: kapot"_s}}));
        // Compared as sets, since just the rows matter here and not their order in the map.
        QCOMPARE(QSet<QString>(d.verstuurd().keyBegin(), d.verstuurd().keyEnd()),
                 (QSet<QString>{rijen.at(0), rijen.at(2)}));
        QVERIFY(d.wachtOpInternet().isEmpty());
        QCOMPARE(r.mails(rijen.at(0)).size(), 1);
        QCOMPARE(r.mails(rijen.at(1)).size(), 0);
        QCOMPARE(r.delen->opdrachten.size(), 3);
        const Nepdeeldienst::Opdracht& eerste = r.delen->opdrachten.first();
        QCOMPARE(eerste.naar, d.verstuurd().value(rijen.at(0)));
        QCOMPARE(eerste.academieId, std::optional<QString>(u"A1"_s));
        // A copy, not a reference: mails() returns a temporary list that is gone at the end of
        // this statement.
        const Les::Verstuurd record = r.mails(rijen.at(0)).first();
        QCOMPARE(record.naar, eerste.naar);
        QCOMPARE(record.onderwerp, eerste.onderwerp);
        QCOMPARE(record.tekst, eerste.tekst);
        // The time comes from the injected clock, which must stand still between the send and this
        // comparison.
        QCOMPARE(record.op, r.o.klok.nu());
        QCOMPARE(d.knoptekst(), u"Verstuur 1 mail"_s);

        QCoro::waitFor(d.verstuur(geenBeeld));
        // Three jobs from the first run plus one for the failed row. Rows already sent are
        // skipped, otherwise this would be 6.
        QCOMPARE(r.delen->opdrachten.size(), 4);
        QVERIFY(d.fouten().isEmpty());
        // The result covers the latest run alone and is not added to the 2 sent before.
        QCOMPARE(d.uitslag(), std::optional(Dagmail::Uitslag{1, 0, 0}));
        QCOMPARE(d.knoptekst(), u"Alles verstuurd"_s);
    }

    // Without a connection every accepted row waits: put ready, never "verstuurd".
    void zonderInternetKlaargezet() {
        Run r;
        r.pupilLessen();
        Dagmail d(r.a, maandag);
        r.delen->antwoorden = {Verzendantwoord::klaargezet(), Verzendantwoord::klaargezet(),
                               Verzendantwoord::klaargezet()};
        QCoro::waitFor(d.verstuur(geenBeeld));
        // Waiting rows are counted within the accepted ones: three rows give 3 accepted, 0 failed
        // and 3 waiting, not 0 accepted.
        QCOMPARE(d.uitslag(), std::optional(Dagmail::Uitslag{3, 0, 3}));
        QCOMPARE(d.wachtOpInternet().size(), 3);
        QCOMPARE(d.uitslag()->tekst(), u"3 mails klaargezet — ze vertrekken zodra er internet is"_s);
        QCOMPARE(d.knoptekst(), u"Alles klaargezet"_s);
        // The flag is also on the lesson's own record, so the difference between sent and waiting
        // outlives this Dagmail.
        QVERIFY(r.mails(r.rijen(d).first()).first().klaargezet);
    }

    // A second run while one goes returns at once; the first goes on, holding the daily mail when
    // the main window lets go of it.
    void eenRunTegelijk() {
        Run r;
        r.a.zetLessen({lesOp(u"een"_s, u"I1"_s, u"Goed"_s)});
        // Held by a shared pointer, unlike in the other tests, because this one lets go of its own
        // reference halfway. The weak pointer then shows whether the run still holds the object.
        auto d = std::make_shared<Dagmail>(r.a, maandag);
        const std::weak_ptr<Dagmail> zwak = d;
        // The delay makes the fake service suspend. Without it the first run could be over before
        // the second is started.
        r.delen->vertraging = 30;
        // A QCoro task starts running when it is called, not when it is awaited. It has therefore
        // reached the delayed send by the next line, and bezigMet already names the lesson.
        QCoro::Task<> eerste = d->verstuur(geenBeeld);
        QCOMPARE(d->bezigMet(), std::optional<QString>(u"een"_s));
        // Returns while the first job is still open: the count stays at 1 and the row in progress
        // stays "een".
        QCoro::waitFor(d->verstuur(geenBeeld));
        QCOMPARE(r.delen->opdrachten.size(), 1);
        QCOMPARE(d->bezigMet(), std::optional<QString>(u"een"_s));
        d.reset();
        // The test's reference is gone, so what keeps the object alive now is the run itself.
        QVERIFY(!zwak.expired());
        QCoro::waitFor(eerste);
        // Once the run ends it must release the object too; a lasting reference would keep the
        // Dagmail alive for good.
        QVERIFY(zwak.expired());
        QCOMPARE(r.mails(u"een"_s).size(), 1);
    }

    // Links only for chosen pieces with a file; a drawing is rendered and stored first. The first
    // failure ends the row and sends nothing; what was stored before it stays.
    void linksEnBeelden() {
        Run r;
        Les l = lesOp(u"een"_s, u"I1"_s, u"Goed"_s);
        // Two drawings of which the renderer below knows one: T1 gets an image and T2 does not.
        // This gives a failure after a first success within one row.
        l.tekeningIds = {u"T1"_s, u"T2"_s};
        Les::Opname opname;
        opname.id = u"O1"_s;
        opname.naam = u"Etude"_s;
        l.opnames = {opname};
        l.opdrachten = u"Toonladder"_s;
        r.a.zetLessen({l});
        // The lambda captures nothing and takes its strings by value. A coroutine copies such
        // parameters into its own frame, so they remain valid after a suspension.
        const auto beeld = [](QString lesId, QString id) -> QCoro::Task<std::optional<QByteArray>> {
            if (lesId == u"een"_s && id == u"T1"_s)
                co_return QByteArray("png");
            co_return std::nullopt;
        };
        // Asked from the storage itself, so the test looks under the very path that the run uses.
        const QString pad = r.bestanden->tekeningbeeldpad(u"een"_s, u"T1"_s);

        Dagmail d(r.a, maandag);
        const Dagmail::Regel regel = d.regels().first();
        // The title of a drawing is made by the Dagmail, so it is looked up and not written out;
        // the error has to quote that same title.
        QString titel2;
        for (const Lesmailstuk& stuk : d.stukken(regel))
            if (stuk.id == u"T2"_s)
                titel2 = stuk.titel;
        d.zetStukGaatMee(u"T1"_s, regel, true);
        d.zetStukGaatMee(u"T2"_s, regel, true);
        QCoro::waitFor(d.verstuur(beeld));
        QCOMPARE(d.fouten().value(u"een"_s), u"Van “"_s + titel2 + u"” kon geen beeld gemaakt worden."_s);
        // T1 was stored before T2 failed, and its image is not removed again.
        QCOMPARE(r.bestanden->bestanden.value(pad), QByteArray("png"));
        QVERIFY(r.delen->opdrachten.isEmpty());

        d.zetStukGaatMee(u"T2"_s, regel, false);
        // T1 is now the one chosen piece and its upload is refused. The error appears although the
        // image of the previous run is still there, so a new run stores the image again and does
        // not reuse the old one.
        r.bestanden->faaltOp = {pad};
        QCoro::waitFor(d.verstuur(beeld));
        QVERIFY(d.fouten().value(u"een"_s).endsWith(u"” kon niet klaargezet worden: opladen mislukt"_s));

        // Without a site address no link can be formed.
        d.zetStukGaatMee(u"T1"_s, regel, false);
        d.zetStukGaatMee(u"O1"_s, regel, true);
        // An absent site address differs from the geenSite reason used in mailMetEnZonderSite:
        // here the row fails, there the mail leaves with the pieces named without a link.
        r.delen->site.reset();
        QCoro::waitFor(d.verstuur(beeld));
        QCOMPARE(d.fouten().value(u"een"_s), u"Er kon geen link gemaakt worden voor “Etude”."_s);
        QVERIFY(r.delen->opdrachten.isEmpty());

        r.delen->site = u"https://portaal.test/link/"_s;
        // The earlier failures did not mark the row as sent, so it is tried again. The refused
        // path no longer matters, because T1 is not chosen any more.
        QCoro::waitFor(d.verstuur(beeld));
        QVERIFY(d.fouten().isEmpty());
        QCOMPARE(r.delen->opdrachten.size(), 1);
        const Nepdeeldienst::Opdracht& job = r.delen->opdrachten.first();
        QCOMPARE(job.linkIds.size(), 1);
        // A link is the site address followed directly by the link id, which is why the address
        // set above ends in a slash.
        QVERIFY(job.tekst.contains(u"https://portaal.test/link/"_s + job.linkIds.first()));
        QVERIFY(job.metOpdrachten); // "opdrachten" is ticked by default
    }

    // The mail as it leaves, with and without a web site for the links: without one (no cloud account)
    // each chosen piece is named without an address, the mail says nothing of how long links last nor of
    // the portal, and no link or drawing image is made; the preview is the mail that leaves. With a site
    // the links, their validity and the portal note stay.
    void mailMetEnZonderSite_data() {
        // An empty reason means that there is a site; a filled one is handed to the fake service
        // as its ground for having none.
        QTest::addColumn<QString>("geenSite");
        QTest::addColumn<QString>("opdrachten");
        QTest::addColumn<bool>("groep");
        const QString reden =
            u"Deze link opent nog niets: zonder cloudaccount staat de pagina niet online."_s;
        QTest::newRow("met site, met opdrachten") << QString() << u"Toonladder"_s << false;
        QTest::newRow("met site, alleen stukken") << QString() << QString() << false;
        QTest::newRow("met site, groep") << QString() << u"Toonladder"_s << true;
        QTest::newRow("zonder site, met opdrachten") << reden << u"Toonladder"_s << false;
        QTest::newRow("zonder site, alleen stukken") << reden << QString() << false;
        QTest::newRow("zonder site, groep") << reden << u"Toonladder"_s << true;
    }
    void mailMetEnZonderSite() {
        QFETCH(QString, geenSite);
        QFETCH(QString, opdrachten);
        QFETCH(bool, groep);
        Run r;
        if (!geenSite.isEmpty())
            r.delen->geenSite = geenSite;
        // Ann's family and Dina's (in the group) use the parent portal.
        QList<Leerling> leerlingen = r.a.leerlingen();
        // The loop changes a copy of the list, so the store sees the portal flag after
        // zetLeerlingen below. Calling first() is allowed because each pupil in Run has one
        // contact.
        for (Leerling& l : leerlingen)
            if (l.id == u"L1"_s || l.id == u"L4"_s)
                l.contact.first().portaal = true;
        r.a.zetLeerlingen(leerlingen);
        const QString lesId = groep ? u"groep"_s : u"een"_s;
        // The message stays empty, so in the rows without homework the chosen pieces alone must be
        // enough to make the mail ready.
        Les l = lesOp(lesId, groep ? u"groep-G1"_s : u"I1"_s, {});
        l.tekeningIds = {u"T1"_s};
        Les::Opname opname;
        opname.id = u"O1"_s;
        opname.naam = u"Etude"_s;
        l.opnames = {opname};
        l.opdrachten = opdrachten;
        r.a.zetLessen({l});
        const auto beeld = [](QString, QString) -> QCoro::Task<std::optional<QByteArray>> {
            co_return QByteArray("png");
        };
        const QString pad = r.bestanden->tekeningbeeldpad(lesId, u"T1"_s);

        Dagmail d(r.a, maandag);
        const Dagmail::Regel regel = d.regels().first();
        QCOMPARE(regel.isGroep(), groep);
        d.zetStukGaatMee(u"T1"_s, regel, true);
        d.zetStukGaatMee(u"O1"_s, regel, true);
        // Builds the lines expected in a mail without links: bullet, title, dash, description.
        // Entries of stukken without a deelstuk are skipped, which leaves T1 and O1.
        QStringList genoemd;
        for (const Lesmailstuk& stuk : d.stukken(regel))
            if (stuk.deelstuk)
                genoemd.append(u"\u2022 "_s + stuk.deelstuk->titel + u" \u2014 "_s +
                               stuk.deelstuk->omschrijving);
        QCOMPARE(genoemd.size(), 2);
        // Taken before the run, while the row is still unsent, so that it can be laid beside the
        // mail that leaves.
        const QString voorbeeld = d.voorbeeld(regel).tekst;
        QCoro::waitFor(d.verstuur(beeld));
        QCOMPARE(d.fouten(), (QMap<QString, QString>{}));
        QCOMPARE(r.delen->opdrachten.size(), 1);
        const Nepdeeldienst::Opdracht& job = r.delen->opdrachten.first();
        QCOMPARE(job.soort, groep ? u"groepslesmail"_s : u"lesmail"_s);
        const bool site = geenSite.isEmpty();
        // The heading has two forms. With a site and homework it reads "Uit de les van 13 oktober
        // stuur ik ook mee:"; in the other cases the colon follows the date directly.
        const QString kop = u"Uit de les van 13 oktober"_s +
                            (site && !opdrachten.isEmpty() ? u" stuur ik ook mee:"_s : u":"_s) + u'\n';
        QVERIFY2(job.tekst.contains(kop), qPrintable(job.tekst));
        // Comparing with site tests both directions: the sentence must be there with a site and
        // must be missing without one.
        QCOMPARE(job.tekst.contains(u"Deze links blijven geldig tot en met "_s), site);
        QCOMPARE(
            job.tekst.contains(u"PS: Alle lessen, het lesrooster en het repertoire staan ook online: "_s),
            site);
        QCOMPARE(job.tekst.contains(u"Opdrachten voor volgende week:\nToonladder"_s), !opdrachten.isEmpty());
        if (site) {
            QCOMPARE(job.linkIds.size(), 2);
            // The count from Linkbewaarplaats shows that both links were also stored, not just
            // written in the text.
            QCOMPARE(r.bewaarplaats->links, 2);
            for (const QString& id : job.linkIds)
                QVERIFY(job.tekst.contains(u"\n  https://portaal.test/link/"_s + id));
            QCOMPARE(r.bestanden->bestanden.value(pad), QByteArray("png"));
            // A link is first made during the send, so the preview can hold no more than this
            // placeholder.
            QVERIFY(voorbeeld.contains(u"(de link komt erbij bij het versturen)"_s));
        } else {
            QVERIFY(job.linkIds.isEmpty());
            QCOMPARE(r.bewaarplaats->links, 0);
            QVERIFY(!r.bestanden->bestanden.contains(pad));
            // The match runs from the heading through both pieces to the greeting, so an extra
            // sentence between them, such as one on validity, would break it.
            QVERIFY2(job.tekst.contains(kop + genoemd.join(u'\n') + u"\n\nVriendelijke groeten"_s),
                     qPrintable(job.tekst));
            QVERIFY(!job.tekst.contains(u"http"_s));
            QCOMPARE(voorbeeld, job.tekst);
        }
        QCOMPARE(job.metOpdrachten, !opdrachten.isEmpty());
    }

    // A group row whose bcc mail has no content sends and records only the personal mail.
    void groepZonderBccInhoud() {
        Run r;
        Les groep = lesOp(u"groep"_s, u"groep-G1"_s, {});
        // Dina's note gives her a personal mail. The lesson has no message, homework or pieces, so
        // nothing is left to tell Eva by bcc.
        groep.notities = {{u"I4"_s, u"Mooi gespeeld"_s}};
        r.a.zetLessen({groep});
        Dagmail d(r.a, maandag);
        QCoro::waitFor(d.verstuur(geenBeeld));
        // The row counts as sent in full, although Eva got nothing.
        QCOMPARE(d.uitslag(), std::optional(Dagmail::Uitslag{1, 0, 0}));
        QCOMPARE(d.verstuurd().value(u"groep"_s), QStringList{u"dina@x.be"_s});
        QCOMPARE(r.delen->opdrachten.size(), 1);
        QCOMPARE(r.mails(u"groep"_s).size(), 1);
        QCOMPARE(r.mails(u"groep"_s).first().naar, QStringList{u"dina@x.be"_s});
    }

    // A refused bcc mail after the personal one: the personal mail is recorded; the retry sends
    // only the bcc mail.
    void groepOpnieuwZonderDubbel() {
        Run r;
        Les groep = lesOp(u"groep"_s, u"groep-G1"_s, u"Hallo"_s);
        groep.notities = {{u"I4"_s, u"Mooi gespeeld"_s}};
        r.a.zetLessen({groep});
        Dagmail d(r.a, maandag);
        // The answers follow the order of sending within the row: the first is for Dina's personal
        // mail, the second for the bcc mail.
        r.delen->antwoorden = {Verzendantwoord::vertrokken(), Verzendantwoord::mislukt(u"vol"_s)};
        QCoro::waitFor(d.verstuur(geenBeeld));
        QCOMPARE(d.fouten().value(u"groep"_s), u"Versturen lukte niet: vol"_s);
        // The row failed as a whole, yet its first mail is on record. The retry depends on that
        // record to leave Dina out.
        QCOMPARE(r.mails(u"groep"_s).size(), 1);
        QCOMPARE(r.delen->opdrachten.size(), 2);

        QCoro::waitFor(d.verstuur(geenBeeld));
        QCOMPARE(r.delen->opdrachten.size(), 3);
        QCOMPARE(r.delen->opdrachten.last().soort, u"groepslesmail"_s);
        QCOMPARE(r.delen->opdrachten.last().naar, QStringList{u"eva@x.be"_s});
        // The addresses add up over both runs, while the retry itself went to Eva alone.
        QCOMPARE(d.verstuurd().value(u"groep"_s), (QStringList{u"dina@x.be"_s, u"eva@x.be"_s}));
        QCOMPARE(r.mails(u"groep"_s).size(), 2);
    }

    // Checked again at its turn: an address unticked while the run goes sends nothing; a lesson
    // deleted elsewhere is not written back.
    void regelBijZijnBeurt() {
        Run r;
        r.a.zetLessen({lesOp(u"een"_s, u"I1"_s, u"Goed"_s), lesOp(u"twee"_s, u"I2"_s, u"Goed"_s),
                       lesOp(u"drie"_s, u"I3"_s, u"Goed"_s)});
        Dagmail d(r.a, maandag);
        const QStringList rijen = r.rijen(d);
        // The delay holds the run at the first row, which leaves time to change the second and
        // third before their turn.
        r.delen->vertraging = 20;
        QCoro::Task<> run = d.verstuur(geenBeeld);
        const Dagmail::Regel tweede = d.regels().at(1);
        // Unticking each address leaves the second row without recipients, though it was ready
        // when the run began.
        for (const QString& adres : d.naar().value(tweede.id()))
            d.zetOntvangerGaatMee(adres, tweede, false);
        QList<Les> lessen = r.a.lessen();
        lessen.removeIf([&](const Les& l) { return l.id == rijen.at(2); });
        r.a.zetLessen(lessen);
        QCoro::waitFor(run);
        QCOMPARE(d.fouten().value(rijen.at(1)), u"Er staat bij niemand een e-mailadres."_s);
        // Jobs went out for the first and third row. The mail of the third does leave and counts
        // as sent; what is left out is the record on its lesson, since that no longer exists.
        QCOMPARE(r.delen->opdrachten.size(), 2);
        QVERIFY(d.verstuurd().contains(rijen.at(2)));
        QCOMPARE(r.a.lessen().size(), 2);
    }
};

// Runs the tests with a QCoreApplication and no GUI; its event loop is what QCoro::waitFor and the
// delays need. The moc include below is required because the Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(DagmailVerzendenTest)
#include "DagmailVerzendenTest.moc"
